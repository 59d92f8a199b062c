FUNCTION Program%()
  IF Word$ = "program" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              IF Word$ = ";" THEN
                    GetWord
                    WHILE Declaration%
                    WEND
                    Found% = 0
                    WHILE Statement%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Word$ = "end" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Declaration%()
  IF Word$ = "var" THEN
        GetWord
        IF Declaration2% THEN
              IF Word$ = ":" THEN
                    GetWord
                    IF Datatype% THEN
                          IF Word$ = ";" THEN
                                GetWord
                                Declared = Declared + 1 
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Declaration2%()
  IF Identifier% THEN
        GetWord
        WHILE Declaration3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Declaration3%()
  IF Word$ = "," THEN
        GetWord
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Datatype%()
  IF Word$ = "integer" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "string" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "array" THEN
        GetWord
        IF Word$ = "[" THEN
              GetWord
              IF Number% THEN
                    IF Word$ = "]" THEN
                          GetWord
                          IF Word$ = "of" THEN
                                GetWord
                                IF Datatype% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Statement%()
  IF Assignment% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "print" THEN
        GetWord
        IF Statement2% THEN
              IF Word$ = ";" THEN
                    GetWord
                    Printed = Printed + 1 
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Word$ = "if" THEN
        GetWord
        IF Condition% THEN
              IF Word$ = "then" THEN
                    GetWord
                    Found% = 0
                    WHILE Statement%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          Statement4%
                          IF Word$ = "end" THEN
                                GetWord
                                IF Word$ = "if" THEN
                                      GetWord
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  IF Word$ = "while" THEN
        GetWord
        IF Condition% THEN
              IF Word$ = "do" THEN
                    GetWord
                    WHILE Statement%
                    WEND
                    IF Word$ = "end" THEN
                          GetWord
                          IF Word$ = "while" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  IF Word$ = "return" THEN
        GetWord
        Expression%
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Statement2%()
  IF Expression% THEN
        WHILE Statement3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Statement3%()
  IF Word$ = "," THEN
        GetWord
        IF Expression% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Statement4%()
  IF Word$ = "else" THEN
        GetWord
        Found% = 0
        WHILE Statement%
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Assignment%()
  IF Identifier% THEN
        GetWord
        Assignment2%
        IF Word$ = ":=" THEN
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
END FUNCTION

FUNCTION Assignment2%()
  IF Word$ = "[" THEN
        GetWord
        IF Expression% THEN
              IF Word$ = "]" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Condition%()
  IF Expression% THEN
        IF Condition2% THEN
              IF Expression% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Condition2%()
  IF Word$ = "=" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "<" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = ">" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "<>" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Expression%()
  IF Operand% THEN
        WHILE Expression2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Expression2%()
  IF Expression3% THEN
        IF Operand% THEN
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

FUNCTION Operand%()
  IF Number% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Text% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Identifier% THEN
        GetWord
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

