FUNCTION Sum%()
  IF Product% THEN
        WHILE Sum2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Sum2%()
  IF Word$ = "+" THEN
        GetWord
        IF Product% THEN
              Add 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "-" THEN
        GetWord
        IF Product% THEN
              Subtract 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Product%()
  IF Factor% THEN
        WHILE Product2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Product2%()
  IF Word$ = "*" THEN
        GetWord
        IF Factor% THEN
              Multiply 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "/" THEN
        GetWord
        IF Factor% THEN
              Divide 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Factor%()
  IF Word$ = "-" THEN
        GetWord
        IF Factor% THEN
              Negate 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "(" THEN
        GetWord
        IF Sum% THEN
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Number% THEN
        Push VAL(NumberText$) 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

