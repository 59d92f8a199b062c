' The start FUNCTION of calc.txt, for host.bas, and the SUBs that the
' actions call. The values wait on Stack&, StackTop% values deep; host.bas
' declares both DIM SHARED, as the actions' variables must be. When the
' whole sample is one expression, its value is printed.
FUNCTION StartRule%
  StackTop% = 0
  StartRule% = Sum%
  IF StackTop% = 1 AND Word$ = "" THEN PRINT "value:" + STR$(Stack&(1))
END FUNCTION

SUB Push (Value&)
  StackTop% = StackTop% + 1
  Stack&(StackTop%) = Value&
END SUB

SUB Add
  StackTop% = StackTop% - 1
  Stack&(StackTop%) = Stack&(StackTop%) + Stack&(StackTop% + 1)
END SUB

SUB Subtract
  StackTop% = StackTop% - 1
  Stack&(StackTop%) = Stack&(StackTop%) - Stack&(StackTop% + 1)
END SUB

SUB Multiply
  StackTop% = StackTop% - 1
  Stack&(StackTop%) = Stack&(StackTop%) * Stack&(StackTop% + 1)
END SUB

SUB Divide
  StackTop% = StackTop% - 1
  Stack&(StackTop%) = Stack&(StackTop%) \ Stack&(StackTop% + 1)
END SUB

SUB Negate
  Stack&(StackTop%) = -Stack&(StackTop%)
END SUB
