FUNCTION Program%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Statement%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Statement%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Statement2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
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
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Expression%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Expression% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Term% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Term% THEN
        IF Term% THEN
              Errormsg ": not allowed !"
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Factor% THEN
        WHILE Expression2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Expression2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "*" THEN
        GetWord
        IF Factor% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Term%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Number% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Factor%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Number% THEN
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
  IF Word$ = "-" THEN
        GetWord
        IF Factor% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

