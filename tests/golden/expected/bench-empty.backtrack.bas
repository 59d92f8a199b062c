FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

