' The start FUNCTION of expr.txt, for host.bas.
FUNCTION StartRule%
  StartRule% = Expression%
END FUNCTION
