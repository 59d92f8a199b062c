FUNCTION a%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

