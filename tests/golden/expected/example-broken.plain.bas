FUNCTION Program%()
  Found% = 0
  WHILE Statement%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Statement%()
  IF Word$ = "let" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              IF Word$ = "=" THEN
                    GetWord
                    IF Expression% THEN
                          IF Word$ = ";" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  IF Word$ = "print" THEN
        GetWord
        IF Expresion% THEN
              IF Word$ = ";" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Word$ = "input" THEN
        GetWord
        IF Statement2% THEN
              IF Word$ = ";" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Statement2%()
  IF Identifier% THEN
        GetWord
        WHILE Statement3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Statement3%()
  IF Word$ = "," THEN
        GetWord
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Expression%()
  IF Expression% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Term% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Term% THEN
        IF Term% THEN
              Errormsg ": not allowed !"
        END IF
  END IF
  IF Factor% THEN
        WHILE Expression2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Expression2%()
  IF Word$ = "*" THEN
        GetWord
        IF Factor% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Term%()
  IF Number% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Factor%()
  IF Number% THEN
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
  IF Word$ = "-" THEN
        GetWord
        IF Factor% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

