FUNCTION args%()
  IF args2% THEN
        n = n + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION args2%()
  IF Expr% THEN
        WHILE args3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION args3%()
  IF Word$ = "," THEN
        GetWord
        IF Expr% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

