FUNCTION Sum%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Product% THEN
        WHILE Sum2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Sum2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Product% THEN
              Add 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Product% THEN
              Subtract 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Product%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Factor% THEN
        WHILE Product2%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Product2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "*" THEN
        GetWord
        IF Factor% THEN
              Multiply 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "/" THEN
        GetWord
        IF Factor% THEN
              Divide 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Factor%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Factor% THEN
              Negate 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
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
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Number% THEN
        Push VAL(NumberText$) 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

