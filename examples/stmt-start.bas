' The start FUNCTION of stmt.txt, for host.bas.
FUNCTION StartRule%
  StartRule% = Program%
END FUNCTION
