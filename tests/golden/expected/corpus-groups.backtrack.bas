FUNCTION sign%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF sign2% THEN
        IF Number% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION sign2%()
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

FUNCTION Seq%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Seq2% THEN
        IF Seq4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Seq2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Seq3% THEN
        IF Word$ = "b" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Seq3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "a" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Seq4%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "c" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

