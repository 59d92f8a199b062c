FUNCTION args%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF args2% THEN
        n = n + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION args2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Expr% THEN
        WHILE args3%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION args3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Expr% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

