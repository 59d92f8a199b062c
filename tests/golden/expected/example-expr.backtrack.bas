FUNCTION Expression%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Term% THEN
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
        IF Term% THEN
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
END FUNCTION

FUNCTION Term%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Factor% THEN
        WHILE Term2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Term2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Term3% THEN
        IF Factor% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Term3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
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

FUNCTION Factor%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Factor2%
  IF Primary% THEN
        Factor3%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Factor2%()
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
END FUNCTION

FUNCTION Factor3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "^" THEN
        GetWord
        IF Factor% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Primary%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Number% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        Primary2%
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

FUNCTION Primary2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        Arguments%
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Arguments%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Arguments2% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Arguments2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Expression% THEN
        WHILE Arguments3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Arguments3%()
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

