FUNCTION Expression%()
  IF Term% THEN
        WHILE Expression2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Expression2%()
  IF Expression3% THEN
        IF Term% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Expression3%()
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Term%()
  IF Factor% THEN
        WHILE Term2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Term2%()
  IF Term3% THEN
        IF Factor% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Term3%()
  IF Word$ = "*" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "/" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Factor%()
  Factor2%
  IF Primary% THEN
        Factor3%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Factor2%()
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Factor3%()
  IF Word$ = "^" THEN
        GetWord
        IF Factor% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Primary%()
  IF Number% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Identifier% THEN
        GetWord
        Primary2%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "(" THEN
        GetWord
        IF Expression% THEN
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Primary2%()
  IF Word$ = "(" THEN
        GetWord
        Arguments%
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Arguments%()
  IF Arguments2% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Arguments2%()
  IF Expression% THEN
        WHILE Arguments3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Arguments3%()
  IF Word$ = "," THEN
        GetWord
        IF Expression% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

