FUNCTION Long_0%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Long_1%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Long_2%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Long_3%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Long_4%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Long_5%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Long_6%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Long_7%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

