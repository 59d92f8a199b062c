FUNCTION Program%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Declaration%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Declaration2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        WHILE Declaration3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Declaration3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Datatype%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "integer" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "string" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Statement%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Assignment% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "return" THEN
        GetWord
        Expression%
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Statement2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Expression% THEN
        WHILE Statement3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Statement3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Expression% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Statement4%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Assignment%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Assignment2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Condition%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Expression% THEN
        IF Condition2% THEN
              IF Expression% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Condition2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "=" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "<" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ">" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "<>" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Expression%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Operand% THEN
        WHILE Expression2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Expression2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Expression3% THEN
        IF Operand% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Expression3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "*" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "/" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Operand%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Number% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Text% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

