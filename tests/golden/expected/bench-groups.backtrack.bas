FUNCTION Grp_0%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_02%
  WEND
  WHILE Grp_03%
  WEND
  WHILE Grp_04%
  WEND
  WHILE Grp_05%
  WEND
  WHILE Grp_06%
  WEND
  WHILE Grp_07%
  WEND
  WHILE Grp_08%
  WEND
  WHILE Grp_09%
  WEND
  WHILE Grp_010%
  WEND
  WHILE Grp_011%
  WEND
  WHILE Grp_012%
  WEND
  WHILE Grp_013%
  WEND
  WHILE Grp_014%
  WEND
  WHILE Grp_015%
  WEND
  WHILE Grp_016%
  WEND
  WHILE Grp_017%
  WEND
  WHILE Grp_018%
  WEND
  WHILE Grp_019%
  WEND
  WHILE Grp_020%
  WEND
  WHILE Grp_021%
  WEND
  WHILE Grp_022%
  WEND
  WHILE Grp_023%
  WEND
  WHILE Grp_024%
  WEND
  WHILE Grp_025%
  WEND
  WHILE Grp_026%
  WEND
  WHILE Grp_027%
  WEND
  WHILE Grp_028%
  WEND
  WHILE Grp_029%
  WEND
  WHILE Grp_030%
  WEND
  WHILE Grp_031%
  WEND
  WHILE Grp_032%
  WEND
  WHILE Grp_033%
  WEND
  WHILE Grp_034%
  WEND
  WHILE Grp_035%
  WEND
  WHILE Grp_036%
  WEND
  WHILE Grp_037%
  WEND
  WHILE Grp_038%
  WEND
  WHILE Grp_039%
  WEND
  WHILE Grp_040%
  WEND
  WHILE Grp_041%
  WEND
  WHILE Grp_042%
  WEND
  WHILE Grp_043%
  WEND
  WHILE Grp_044%
  WEND
  WHILE Grp_045%
  WEND
  WHILE Grp_046%
  WEND
  WHILE Grp_047%
  WEND
  WHILE Grp_048%
  WEND
  WHILE Grp_049%
  WEND
  WHILE Grp_050%
  WEND
  WHILE Grp_051%
  WEND
  WHILE Grp_052%
  WEND
  WHILE Grp_053%
  WEND
  WHILE Grp_054%
  WEND
  WHILE Grp_055%
  WEND
  WHILE Grp_056%
  WEND
  WHILE Grp_057%
  WEND
  WHILE Grp_058%
  WEND
  WHILE Grp_059%
  WEND
  WHILE Grp_060%
  WEND
  WHILE Grp_061%
  WEND
  WHILE Grp_062%
  WEND
  WHILE Grp_063%
  WEND
  WHILE Grp_064%
  WEND
  WHILE Grp_065%
  WEND
  WHILE Grp_066%
  WEND
  WHILE Grp_067%
  WEND
  WHILE Grp_068%
  WEND
  WHILE Grp_069%
  WEND
  WHILE Grp_070%
  WEND
  WHILE Grp_071%
  WEND
  WHILE Grp_072%
  WEND
  WHILE Grp_073%
  WEND
  WHILE Grp_074%
  WEND
  WHILE Grp_075%
  WEND
  WHILE Grp_076%
  WEND
  WHILE Grp_077%
  WEND
  WHILE Grp_078%
  WEND
  WHILE Grp_079%
  WEND
  WHILE Grp_080%
  WEND
  WHILE Grp_081%
  WEND
  WHILE Grp_082%
  WEND
  WHILE Grp_083%
  WEND
  WHILE Grp_084%
  WEND
  WHILE Grp_085%
  WEND
  WHILE Grp_086%
  WEND
  WHILE Grp_087%
  WEND
  WHILE Grp_088%
  WEND
  WHILE Grp_089%
  WEND
  WHILE Grp_090%
  WEND
  WHILE Grp_091%
  WEND
  WHILE Grp_092%
  WEND
  WHILE Grp_093%
  WEND
  WHILE Grp_094%
  WEND
  WHILE Grp_095%
  WEND
  WHILE Grp_096%
  WEND
  WHILE Grp_097%
  WEND
  WHILE Grp_098%
  WEND
  WHILE Grp_099%
  WEND
  WHILE Grp_0100%
  WEND
  WHILE Grp_0101%
  WEND
  WHILE Grp_0102%
  WEND
  WHILE Grp_0103%
  WEND
  WHILE Grp_0104%
  WEND
  WHILE Grp_0105%
  WEND
  WHILE Grp_0106%
  WEND
  WHILE Grp_0107%
  WEND
  WHILE Grp_0108%
  WEND
  WHILE Grp_0109%
  WEND
  WHILE Grp_0110%
  WEND
  WHILE Grp_0111%
  WEND
  WHILE Grp_0112%
  WEND
  WHILE Grp_0113%
  WEND
  WHILE Grp_0114%
  WEND
  WHILE Grp_0115%
  WEND
  WHILE Grp_0116%
  WEND
  WHILE Grp_0117%
  WEND
  WHILE Grp_0118%
  WEND
  WHILE Grp_0119%
  WEND
  WHILE Grp_0120%
  WEND
  WHILE Grp_0121%
  WEND
  WHILE Grp_0122%
  WEND
  WHILE Grp_0123%
  WEND
  WHILE Grp_0124%
  WEND
  WHILE Grp_0125%
  WEND
  WHILE Grp_0126%
  WEND
  WHILE Grp_0127%
  WEND
  WHILE Grp_0128%
  WEND
  WHILE Grp_0129%
  WEND
  WHILE Grp_0130%
  WEND
  WHILE Grp_0131%
  WEND
  WHILE Grp_0132%
  WEND
  WHILE Grp_0133%
  WEND
  WHILE Grp_0134%
  WEND
  WHILE Grp_0135%
  WEND
  WHILE Grp_0136%
  WEND
  WHILE Grp_0137%
  WEND
  WHILE Grp_0138%
  WEND
  WHILE Grp_0139%
  WEND
  WHILE Grp_0140%
  WEND
  WHILE Grp_0141%
  WEND
  WHILE Grp_0142%
  WEND
  WHILE Grp_0143%
  WEND
  WHILE Grp_0144%
  WEND
  WHILE Grp_0145%
  WEND
  WHILE Grp_0146%
  WEND
  WHILE Grp_0147%
  WEND
  WHILE Grp_0148%
  WEND
  WHILE Grp_0149%
  WEND
  WHILE Grp_0150%
  WEND
  WHILE Grp_0151%
  WEND
  WHILE Grp_0152%
  WEND
  WHILE Grp_0153%
  WEND
  WHILE Grp_0154%
  WEND
  WHILE Grp_0155%
  WEND
  WHILE Grp_0156%
  WEND
  WHILE Grp_0157%
  WEND
  WHILE Grp_0158%
  WEND
  WHILE Grp_0159%
  WEND
  WHILE Grp_0160%
  WEND
  WHILE Grp_0161%
  WEND
  WHILE Grp_0162%
  WEND
  WHILE Grp_0163%
  WEND
  WHILE Grp_0164%
  WEND
  WHILE Grp_0165%
  WEND
  WHILE Grp_0166%
  WEND
  WHILE Grp_0167%
  WEND
  WHILE Grp_0168%
  WEND
  WHILE Grp_0169%
  WEND
  WHILE Grp_0170%
  WEND
  WHILE Grp_0171%
  WEND
  WHILE Grp_0172%
  WEND
  WHILE Grp_0173%
  WEND
  WHILE Grp_0174%
  WEND
  WHILE Grp_0175%
  WEND
  WHILE Grp_0176%
  WEND
  WHILE Grp_0177%
  WEND
  WHILE Grp_0178%
  WEND
  WHILE Grp_0179%
  WEND
  WHILE Grp_0180%
  WEND
  WHILE Grp_0181%
  WEND
  WHILE Grp_0182%
  WEND
  WHILE Grp_0183%
  WEND
  WHILE Grp_0184%
  WEND
  WHILE Grp_0185%
  WEND
  WHILE Grp_0186%
  WEND
  WHILE Grp_0187%
  WEND
  WHILE Grp_0188%
  WEND
  WHILE Grp_0189%
  WEND
  WHILE Grp_0190%
  WEND
  WHILE Grp_0191%
  WEND
  WHILE Grp_0192%
  WEND
  WHILE Grp_0193%
  WEND
  WHILE Grp_0194%
  WEND
  WHILE Grp_0195%
  WEND
  WHILE Grp_0196%
  WEND
  WHILE Grp_0197%
  WEND
  WHILE Grp_0198%
  WEND
  WHILE Grp_0199%
  WEND
  WHILE Grp_0200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_02%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_03%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_04%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_05%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_06%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_07%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_08%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_09%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_010%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_011%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_012%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_013%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_014%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_015%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_016%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_017%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_018%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_019%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_020%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_021%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_022%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_023%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_024%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_025%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_026%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_027%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_028%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_029%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_030%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_031%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_032%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_033%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_034%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_035%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_036%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_037%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_038%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_039%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_040%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_041%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_042%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_043%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_044%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_045%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_046%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_047%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_048%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_049%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_050%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_051%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_052%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_053%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_054%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_055%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_056%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_057%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_058%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_059%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_060%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_061%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_062%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_063%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_064%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_065%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_066%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_067%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_068%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_069%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_070%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_071%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_072%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_073%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_074%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_075%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_076%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_077%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_078%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_079%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_080%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_081%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_082%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_083%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_084%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_085%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_086%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_087%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_088%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_089%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_090%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_091%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_092%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_093%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_094%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_095%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_096%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_097%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_098%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_099%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_0200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_12%
  WEND
  WHILE Grp_13%
  WEND
  WHILE Grp_14%
  WEND
  WHILE Grp_15%
  WEND
  WHILE Grp_16%
  WEND
  WHILE Grp_17%
  WEND
  WHILE Grp_18%
  WEND
  WHILE Grp_19%
  WEND
  WHILE Grp_110%
  WEND
  WHILE Grp_111%
  WEND
  WHILE Grp_112%
  WEND
  WHILE Grp_113%
  WEND
  WHILE Grp_114%
  WEND
  WHILE Grp_115%
  WEND
  WHILE Grp_116%
  WEND
  WHILE Grp_117%
  WEND
  WHILE Grp_118%
  WEND
  WHILE Grp_119%
  WEND
  WHILE Grp_120%
  WEND
  WHILE Grp_121%
  WEND
  WHILE Grp_122%
  WEND
  WHILE Grp_123%
  WEND
  WHILE Grp_124%
  WEND
  WHILE Grp_125%
  WEND
  WHILE Grp_126%
  WEND
  WHILE Grp_127%
  WEND
  WHILE Grp_128%
  WEND
  WHILE Grp_129%
  WEND
  WHILE Grp_130%
  WEND
  WHILE Grp_131%
  WEND
  WHILE Grp_132%
  WEND
  WHILE Grp_133%
  WEND
  WHILE Grp_134%
  WEND
  WHILE Grp_135%
  WEND
  WHILE Grp_136%
  WEND
  WHILE Grp_137%
  WEND
  WHILE Grp_138%
  WEND
  WHILE Grp_139%
  WEND
  WHILE Grp_140%
  WEND
  WHILE Grp_141%
  WEND
  WHILE Grp_142%
  WEND
  WHILE Grp_143%
  WEND
  WHILE Grp_144%
  WEND
  WHILE Grp_145%
  WEND
  WHILE Grp_146%
  WEND
  WHILE Grp_147%
  WEND
  WHILE Grp_148%
  WEND
  WHILE Grp_149%
  WEND
  WHILE Grp_150%
  WEND
  WHILE Grp_151%
  WEND
  WHILE Grp_152%
  WEND
  WHILE Grp_153%
  WEND
  WHILE Grp_154%
  WEND
  WHILE Grp_155%
  WEND
  WHILE Grp_156%
  WEND
  WHILE Grp_157%
  WEND
  WHILE Grp_158%
  WEND
  WHILE Grp_159%
  WEND
  WHILE Grp_160%
  WEND
  WHILE Grp_161%
  WEND
  WHILE Grp_162%
  WEND
  WHILE Grp_163%
  WEND
  WHILE Grp_164%
  WEND
  WHILE Grp_165%
  WEND
  WHILE Grp_166%
  WEND
  WHILE Grp_167%
  WEND
  WHILE Grp_168%
  WEND
  WHILE Grp_169%
  WEND
  WHILE Grp_170%
  WEND
  WHILE Grp_171%
  WEND
  WHILE Grp_172%
  WEND
  WHILE Grp_173%
  WEND
  WHILE Grp_174%
  WEND
  WHILE Grp_175%
  WEND
  WHILE Grp_176%
  WEND
  WHILE Grp_177%
  WEND
  WHILE Grp_178%
  WEND
  WHILE Grp_179%
  WEND
  WHILE Grp_180%
  WEND
  WHILE Grp_181%
  WEND
  WHILE Grp_182%
  WEND
  WHILE Grp_183%
  WEND
  WHILE Grp_184%
  WEND
  WHILE Grp_185%
  WEND
  WHILE Grp_186%
  WEND
  WHILE Grp_187%
  WEND
  WHILE Grp_188%
  WEND
  WHILE Grp_189%
  WEND
  WHILE Grp_190%
  WEND
  WHILE Grp_191%
  WEND
  WHILE Grp_192%
  WEND
  WHILE Grp_193%
  WEND
  WHILE Grp_194%
  WEND
  WHILE Grp_195%
  WEND
  WHILE Grp_196%
  WEND
  WHILE Grp_197%
  WEND
  WHILE Grp_198%
  WEND
  WHILE Grp_199%
  WEND
  WHILE Grp_1100%
  WEND
  WHILE Grp_1101%
  WEND
  WHILE Grp_1102%
  WEND
  WHILE Grp_1103%
  WEND
  WHILE Grp_1104%
  WEND
  WHILE Grp_1105%
  WEND
  WHILE Grp_1106%
  WEND
  WHILE Grp_1107%
  WEND
  WHILE Grp_1108%
  WEND
  WHILE Grp_1109%
  WEND
  WHILE Grp_1110%
  WEND
  WHILE Grp_1111%
  WEND
  WHILE Grp_1112%
  WEND
  WHILE Grp_1113%
  WEND
  WHILE Grp_1114%
  WEND
  WHILE Grp_1115%
  WEND
  WHILE Grp_1116%
  WEND
  WHILE Grp_1117%
  WEND
  WHILE Grp_1118%
  WEND
  WHILE Grp_1119%
  WEND
  WHILE Grp_1120%
  WEND
  WHILE Grp_1121%
  WEND
  WHILE Grp_1122%
  WEND
  WHILE Grp_1123%
  WEND
  WHILE Grp_1124%
  WEND
  WHILE Grp_1125%
  WEND
  WHILE Grp_1126%
  WEND
  WHILE Grp_1127%
  WEND
  WHILE Grp_1128%
  WEND
  WHILE Grp_1129%
  WEND
  WHILE Grp_1130%
  WEND
  WHILE Grp_1131%
  WEND
  WHILE Grp_1132%
  WEND
  WHILE Grp_1133%
  WEND
  WHILE Grp_1134%
  WEND
  WHILE Grp_1135%
  WEND
  WHILE Grp_1136%
  WEND
  WHILE Grp_1137%
  WEND
  WHILE Grp_1138%
  WEND
  WHILE Grp_1139%
  WEND
  WHILE Grp_1140%
  WEND
  WHILE Grp_1141%
  WEND
  WHILE Grp_1142%
  WEND
  WHILE Grp_1143%
  WEND
  WHILE Grp_1144%
  WEND
  WHILE Grp_1145%
  WEND
  WHILE Grp_1146%
  WEND
  WHILE Grp_1147%
  WEND
  WHILE Grp_1148%
  WEND
  WHILE Grp_1149%
  WEND
  WHILE Grp_1150%
  WEND
  WHILE Grp_1151%
  WEND
  WHILE Grp_1152%
  WEND
  WHILE Grp_1153%
  WEND
  WHILE Grp_1154%
  WEND
  WHILE Grp_1155%
  WEND
  WHILE Grp_1156%
  WEND
  WHILE Grp_1157%
  WEND
  WHILE Grp_1158%
  WEND
  WHILE Grp_1159%
  WEND
  WHILE Grp_1160%
  WEND
  WHILE Grp_1161%
  WEND
  WHILE Grp_1162%
  WEND
  WHILE Grp_1163%
  WEND
  WHILE Grp_1164%
  WEND
  WHILE Grp_1165%
  WEND
  WHILE Grp_1166%
  WEND
  WHILE Grp_1167%
  WEND
  WHILE Grp_1168%
  WEND
  WHILE Grp_1169%
  WEND
  WHILE Grp_1170%
  WEND
  WHILE Grp_1171%
  WEND
  WHILE Grp_1172%
  WEND
  WHILE Grp_1173%
  WEND
  WHILE Grp_1174%
  WEND
  WHILE Grp_1175%
  WEND
  WHILE Grp_1176%
  WEND
  WHILE Grp_1177%
  WEND
  WHILE Grp_1178%
  WEND
  WHILE Grp_1179%
  WEND
  WHILE Grp_1180%
  WEND
  WHILE Grp_1181%
  WEND
  WHILE Grp_1182%
  WEND
  WHILE Grp_1183%
  WEND
  WHILE Grp_1184%
  WEND
  WHILE Grp_1185%
  WEND
  WHILE Grp_1186%
  WEND
  WHILE Grp_1187%
  WEND
  WHILE Grp_1188%
  WEND
  WHILE Grp_1189%
  WEND
  WHILE Grp_1190%
  WEND
  WHILE Grp_1191%
  WEND
  WHILE Grp_1192%
  WEND
  WHILE Grp_1193%
  WEND
  WHILE Grp_1194%
  WEND
  WHILE Grp_1195%
  WEND
  WHILE Grp_1196%
  WEND
  WHILE Grp_1197%
  WEND
  WHILE Grp_1198%
  WEND
  WHILE Grp_1199%
  WEND
  WHILE Grp_1200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_17%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_18%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_19%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_22%
  WEND
  WHILE Grp_23%
  WEND
  WHILE Grp_24%
  WEND
  WHILE Grp_25%
  WEND
  WHILE Grp_26%
  WEND
  WHILE Grp_27%
  WEND
  WHILE Grp_28%
  WEND
  WHILE Grp_29%
  WEND
  WHILE Grp_210%
  WEND
  WHILE Grp_211%
  WEND
  WHILE Grp_212%
  WEND
  WHILE Grp_213%
  WEND
  WHILE Grp_214%
  WEND
  WHILE Grp_215%
  WEND
  WHILE Grp_216%
  WEND
  WHILE Grp_217%
  WEND
  WHILE Grp_218%
  WEND
  WHILE Grp_219%
  WEND
  WHILE Grp_220%
  WEND
  WHILE Grp_221%
  WEND
  WHILE Grp_222%
  WEND
  WHILE Grp_223%
  WEND
  WHILE Grp_224%
  WEND
  WHILE Grp_225%
  WEND
  WHILE Grp_226%
  WEND
  WHILE Grp_227%
  WEND
  WHILE Grp_228%
  WEND
  WHILE Grp_229%
  WEND
  WHILE Grp_230%
  WEND
  WHILE Grp_231%
  WEND
  WHILE Grp_232%
  WEND
  WHILE Grp_233%
  WEND
  WHILE Grp_234%
  WEND
  WHILE Grp_235%
  WEND
  WHILE Grp_236%
  WEND
  WHILE Grp_237%
  WEND
  WHILE Grp_238%
  WEND
  WHILE Grp_239%
  WEND
  WHILE Grp_240%
  WEND
  WHILE Grp_241%
  WEND
  WHILE Grp_242%
  WEND
  WHILE Grp_243%
  WEND
  WHILE Grp_244%
  WEND
  WHILE Grp_245%
  WEND
  WHILE Grp_246%
  WEND
  WHILE Grp_247%
  WEND
  WHILE Grp_248%
  WEND
  WHILE Grp_249%
  WEND
  WHILE Grp_250%
  WEND
  WHILE Grp_251%
  WEND
  WHILE Grp_252%
  WEND
  WHILE Grp_253%
  WEND
  WHILE Grp_254%
  WEND
  WHILE Grp_255%
  WEND
  WHILE Grp_256%
  WEND
  WHILE Grp_257%
  WEND
  WHILE Grp_258%
  WEND
  WHILE Grp_259%
  WEND
  WHILE Grp_260%
  WEND
  WHILE Grp_261%
  WEND
  WHILE Grp_262%
  WEND
  WHILE Grp_263%
  WEND
  WHILE Grp_264%
  WEND
  WHILE Grp_265%
  WEND
  WHILE Grp_266%
  WEND
  WHILE Grp_267%
  WEND
  WHILE Grp_268%
  WEND
  WHILE Grp_269%
  WEND
  WHILE Grp_270%
  WEND
  WHILE Grp_271%
  WEND
  WHILE Grp_272%
  WEND
  WHILE Grp_273%
  WEND
  WHILE Grp_274%
  WEND
  WHILE Grp_275%
  WEND
  WHILE Grp_276%
  WEND
  WHILE Grp_277%
  WEND
  WHILE Grp_278%
  WEND
  WHILE Grp_279%
  WEND
  WHILE Grp_280%
  WEND
  WHILE Grp_281%
  WEND
  WHILE Grp_282%
  WEND
  WHILE Grp_283%
  WEND
  WHILE Grp_284%
  WEND
  WHILE Grp_285%
  WEND
  WHILE Grp_286%
  WEND
  WHILE Grp_287%
  WEND
  WHILE Grp_288%
  WEND
  WHILE Grp_289%
  WEND
  WHILE Grp_290%
  WEND
  WHILE Grp_291%
  WEND
  WHILE Grp_292%
  WEND
  WHILE Grp_293%
  WEND
  WHILE Grp_294%
  WEND
  WHILE Grp_295%
  WEND
  WHILE Grp_296%
  WEND
  WHILE Grp_297%
  WEND
  WHILE Grp_298%
  WEND
  WHILE Grp_299%
  WEND
  WHILE Grp_2100%
  WEND
  WHILE Grp_2101%
  WEND
  WHILE Grp_2102%
  WEND
  WHILE Grp_2103%
  WEND
  WHILE Grp_2104%
  WEND
  WHILE Grp_2105%
  WEND
  WHILE Grp_2106%
  WEND
  WHILE Grp_2107%
  WEND
  WHILE Grp_2108%
  WEND
  WHILE Grp_2109%
  WEND
  WHILE Grp_2110%
  WEND
  WHILE Grp_2111%
  WEND
  WHILE Grp_2112%
  WEND
  WHILE Grp_2113%
  WEND
  WHILE Grp_2114%
  WEND
  WHILE Grp_2115%
  WEND
  WHILE Grp_2116%
  WEND
  WHILE Grp_2117%
  WEND
  WHILE Grp_2118%
  WEND
  WHILE Grp_2119%
  WEND
  WHILE Grp_2120%
  WEND
  WHILE Grp_2121%
  WEND
  WHILE Grp_2122%
  WEND
  WHILE Grp_2123%
  WEND
  WHILE Grp_2124%
  WEND
  WHILE Grp_2125%
  WEND
  WHILE Grp_2126%
  WEND
  WHILE Grp_2127%
  WEND
  WHILE Grp_2128%
  WEND
  WHILE Grp_2129%
  WEND
  WHILE Grp_2130%
  WEND
  WHILE Grp_2131%
  WEND
  WHILE Grp_2132%
  WEND
  WHILE Grp_2133%
  WEND
  WHILE Grp_2134%
  WEND
  WHILE Grp_2135%
  WEND
  WHILE Grp_2136%
  WEND
  WHILE Grp_2137%
  WEND
  WHILE Grp_2138%
  WEND
  WHILE Grp_2139%
  WEND
  WHILE Grp_2140%
  WEND
  WHILE Grp_2141%
  WEND
  WHILE Grp_2142%
  WEND
  WHILE Grp_2143%
  WEND
  WHILE Grp_2144%
  WEND
  WHILE Grp_2145%
  WEND
  WHILE Grp_2146%
  WEND
  WHILE Grp_2147%
  WEND
  WHILE Grp_2148%
  WEND
  WHILE Grp_2149%
  WEND
  WHILE Grp_2150%
  WEND
  WHILE Grp_2151%
  WEND
  WHILE Grp_2152%
  WEND
  WHILE Grp_2153%
  WEND
  WHILE Grp_2154%
  WEND
  WHILE Grp_2155%
  WEND
  WHILE Grp_2156%
  WEND
  WHILE Grp_2157%
  WEND
  WHILE Grp_2158%
  WEND
  WHILE Grp_2159%
  WEND
  WHILE Grp_2160%
  WEND
  WHILE Grp_2161%
  WEND
  WHILE Grp_2162%
  WEND
  WHILE Grp_2163%
  WEND
  WHILE Grp_2164%
  WEND
  WHILE Grp_2165%
  WEND
  WHILE Grp_2166%
  WEND
  WHILE Grp_2167%
  WEND
  WHILE Grp_2168%
  WEND
  WHILE Grp_2169%
  WEND
  WHILE Grp_2170%
  WEND
  WHILE Grp_2171%
  WEND
  WHILE Grp_2172%
  WEND
  WHILE Grp_2173%
  WEND
  WHILE Grp_2174%
  WEND
  WHILE Grp_2175%
  WEND
  WHILE Grp_2176%
  WEND
  WHILE Grp_2177%
  WEND
  WHILE Grp_2178%
  WEND
  WHILE Grp_2179%
  WEND
  WHILE Grp_2180%
  WEND
  WHILE Grp_2181%
  WEND
  WHILE Grp_2182%
  WEND
  WHILE Grp_2183%
  WEND
  WHILE Grp_2184%
  WEND
  WHILE Grp_2185%
  WEND
  WHILE Grp_2186%
  WEND
  WHILE Grp_2187%
  WEND
  WHILE Grp_2188%
  WEND
  WHILE Grp_2189%
  WEND
  WHILE Grp_2190%
  WEND
  WHILE Grp_2191%
  WEND
  WHILE Grp_2192%
  WEND
  WHILE Grp_2193%
  WEND
  WHILE Grp_2194%
  WEND
  WHILE Grp_2195%
  WEND
  WHILE Grp_2196%
  WEND
  WHILE Grp_2197%
  WEND
  WHILE Grp_2198%
  WEND
  WHILE Grp_2199%
  WEND
  WHILE Grp_2200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_22%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_23%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_24%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_25%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_26%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_27%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_28%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_29%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_210%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_211%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_212%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_213%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_214%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_215%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_216%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_217%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_218%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_219%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_220%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_221%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_222%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_223%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_224%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_225%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_226%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_227%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_228%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_229%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_230%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_231%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_232%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_233%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_234%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_235%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_236%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_237%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_238%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_239%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_240%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_241%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_242%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_243%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_244%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_245%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_246%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_247%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_248%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_249%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_250%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_251%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_252%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_253%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_254%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_255%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_256%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_257%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_258%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_259%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_260%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_261%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_262%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_263%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_264%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_265%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_266%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_267%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_268%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_269%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_270%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_271%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_272%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_273%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_274%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_275%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_276%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_277%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_278%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_279%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_280%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_281%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_282%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_283%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_284%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_285%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_286%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_287%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_288%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_289%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_290%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_291%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_292%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_293%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_294%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_295%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_296%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_297%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_298%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_299%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_2200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_32%
  WEND
  WHILE Grp_33%
  WEND
  WHILE Grp_34%
  WEND
  WHILE Grp_35%
  WEND
  WHILE Grp_36%
  WEND
  WHILE Grp_37%
  WEND
  WHILE Grp_38%
  WEND
  WHILE Grp_39%
  WEND
  WHILE Grp_310%
  WEND
  WHILE Grp_311%
  WEND
  WHILE Grp_312%
  WEND
  WHILE Grp_313%
  WEND
  WHILE Grp_314%
  WEND
  WHILE Grp_315%
  WEND
  WHILE Grp_316%
  WEND
  WHILE Grp_317%
  WEND
  WHILE Grp_318%
  WEND
  WHILE Grp_319%
  WEND
  WHILE Grp_320%
  WEND
  WHILE Grp_321%
  WEND
  WHILE Grp_322%
  WEND
  WHILE Grp_323%
  WEND
  WHILE Grp_324%
  WEND
  WHILE Grp_325%
  WEND
  WHILE Grp_326%
  WEND
  WHILE Grp_327%
  WEND
  WHILE Grp_328%
  WEND
  WHILE Grp_329%
  WEND
  WHILE Grp_330%
  WEND
  WHILE Grp_331%
  WEND
  WHILE Grp_332%
  WEND
  WHILE Grp_333%
  WEND
  WHILE Grp_334%
  WEND
  WHILE Grp_335%
  WEND
  WHILE Grp_336%
  WEND
  WHILE Grp_337%
  WEND
  WHILE Grp_338%
  WEND
  WHILE Grp_339%
  WEND
  WHILE Grp_340%
  WEND
  WHILE Grp_341%
  WEND
  WHILE Grp_342%
  WEND
  WHILE Grp_343%
  WEND
  WHILE Grp_344%
  WEND
  WHILE Grp_345%
  WEND
  WHILE Grp_346%
  WEND
  WHILE Grp_347%
  WEND
  WHILE Grp_348%
  WEND
  WHILE Grp_349%
  WEND
  WHILE Grp_350%
  WEND
  WHILE Grp_351%
  WEND
  WHILE Grp_352%
  WEND
  WHILE Grp_353%
  WEND
  WHILE Grp_354%
  WEND
  WHILE Grp_355%
  WEND
  WHILE Grp_356%
  WEND
  WHILE Grp_357%
  WEND
  WHILE Grp_358%
  WEND
  WHILE Grp_359%
  WEND
  WHILE Grp_360%
  WEND
  WHILE Grp_361%
  WEND
  WHILE Grp_362%
  WEND
  WHILE Grp_363%
  WEND
  WHILE Grp_364%
  WEND
  WHILE Grp_365%
  WEND
  WHILE Grp_366%
  WEND
  WHILE Grp_367%
  WEND
  WHILE Grp_368%
  WEND
  WHILE Grp_369%
  WEND
  WHILE Grp_370%
  WEND
  WHILE Grp_371%
  WEND
  WHILE Grp_372%
  WEND
  WHILE Grp_373%
  WEND
  WHILE Grp_374%
  WEND
  WHILE Grp_375%
  WEND
  WHILE Grp_376%
  WEND
  WHILE Grp_377%
  WEND
  WHILE Grp_378%
  WEND
  WHILE Grp_379%
  WEND
  WHILE Grp_380%
  WEND
  WHILE Grp_381%
  WEND
  WHILE Grp_382%
  WEND
  WHILE Grp_383%
  WEND
  WHILE Grp_384%
  WEND
  WHILE Grp_385%
  WEND
  WHILE Grp_386%
  WEND
  WHILE Grp_387%
  WEND
  WHILE Grp_388%
  WEND
  WHILE Grp_389%
  WEND
  WHILE Grp_390%
  WEND
  WHILE Grp_391%
  WEND
  WHILE Grp_392%
  WEND
  WHILE Grp_393%
  WEND
  WHILE Grp_394%
  WEND
  WHILE Grp_395%
  WEND
  WHILE Grp_396%
  WEND
  WHILE Grp_397%
  WEND
  WHILE Grp_398%
  WEND
  WHILE Grp_399%
  WEND
  WHILE Grp_3100%
  WEND
  WHILE Grp_3101%
  WEND
  WHILE Grp_3102%
  WEND
  WHILE Grp_3103%
  WEND
  WHILE Grp_3104%
  WEND
  WHILE Grp_3105%
  WEND
  WHILE Grp_3106%
  WEND
  WHILE Grp_3107%
  WEND
  WHILE Grp_3108%
  WEND
  WHILE Grp_3109%
  WEND
  WHILE Grp_3110%
  WEND
  WHILE Grp_3111%
  WEND
  WHILE Grp_3112%
  WEND
  WHILE Grp_3113%
  WEND
  WHILE Grp_3114%
  WEND
  WHILE Grp_3115%
  WEND
  WHILE Grp_3116%
  WEND
  WHILE Grp_3117%
  WEND
  WHILE Grp_3118%
  WEND
  WHILE Grp_3119%
  WEND
  WHILE Grp_3120%
  WEND
  WHILE Grp_3121%
  WEND
  WHILE Grp_3122%
  WEND
  WHILE Grp_3123%
  WEND
  WHILE Grp_3124%
  WEND
  WHILE Grp_3125%
  WEND
  WHILE Grp_3126%
  WEND
  WHILE Grp_3127%
  WEND
  WHILE Grp_3128%
  WEND
  WHILE Grp_3129%
  WEND
  WHILE Grp_3130%
  WEND
  WHILE Grp_3131%
  WEND
  WHILE Grp_3132%
  WEND
  WHILE Grp_3133%
  WEND
  WHILE Grp_3134%
  WEND
  WHILE Grp_3135%
  WEND
  WHILE Grp_3136%
  WEND
  WHILE Grp_3137%
  WEND
  WHILE Grp_3138%
  WEND
  WHILE Grp_3139%
  WEND
  WHILE Grp_3140%
  WEND
  WHILE Grp_3141%
  WEND
  WHILE Grp_3142%
  WEND
  WHILE Grp_3143%
  WEND
  WHILE Grp_3144%
  WEND
  WHILE Grp_3145%
  WEND
  WHILE Grp_3146%
  WEND
  WHILE Grp_3147%
  WEND
  WHILE Grp_3148%
  WEND
  WHILE Grp_3149%
  WEND
  WHILE Grp_3150%
  WEND
  WHILE Grp_3151%
  WEND
  WHILE Grp_3152%
  WEND
  WHILE Grp_3153%
  WEND
  WHILE Grp_3154%
  WEND
  WHILE Grp_3155%
  WEND
  WHILE Grp_3156%
  WEND
  WHILE Grp_3157%
  WEND
  WHILE Grp_3158%
  WEND
  WHILE Grp_3159%
  WEND
  WHILE Grp_3160%
  WEND
  WHILE Grp_3161%
  WEND
  WHILE Grp_3162%
  WEND
  WHILE Grp_3163%
  WEND
  WHILE Grp_3164%
  WEND
  WHILE Grp_3165%
  WEND
  WHILE Grp_3166%
  WEND
  WHILE Grp_3167%
  WEND
  WHILE Grp_3168%
  WEND
  WHILE Grp_3169%
  WEND
  WHILE Grp_3170%
  WEND
  WHILE Grp_3171%
  WEND
  WHILE Grp_3172%
  WEND
  WHILE Grp_3173%
  WEND
  WHILE Grp_3174%
  WEND
  WHILE Grp_3175%
  WEND
  WHILE Grp_3176%
  WEND
  WHILE Grp_3177%
  WEND
  WHILE Grp_3178%
  WEND
  WHILE Grp_3179%
  WEND
  WHILE Grp_3180%
  WEND
  WHILE Grp_3181%
  WEND
  WHILE Grp_3182%
  WEND
  WHILE Grp_3183%
  WEND
  WHILE Grp_3184%
  WEND
  WHILE Grp_3185%
  WEND
  WHILE Grp_3186%
  WEND
  WHILE Grp_3187%
  WEND
  WHILE Grp_3188%
  WEND
  WHILE Grp_3189%
  WEND
  WHILE Grp_3190%
  WEND
  WHILE Grp_3191%
  WEND
  WHILE Grp_3192%
  WEND
  WHILE Grp_3193%
  WEND
  WHILE Grp_3194%
  WEND
  WHILE Grp_3195%
  WEND
  WHILE Grp_3196%
  WEND
  WHILE Grp_3197%
  WEND
  WHILE Grp_3198%
  WEND
  WHILE Grp_3199%
  WEND
  WHILE Grp_3200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_32%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_33%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_34%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_35%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_36%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_37%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_38%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_39%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_310%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_311%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_312%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_313%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_314%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_315%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_316%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_317%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_318%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_319%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_320%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_321%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_322%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_323%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_324%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_325%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_326%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_327%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_328%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_329%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_330%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_331%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_332%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_333%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_334%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_335%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_336%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_337%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_338%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_339%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_340%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_341%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_342%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_343%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_344%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_345%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_346%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_347%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_348%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_349%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_350%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_351%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_352%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_353%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_354%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_355%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_356%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_357%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_358%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_359%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_360%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_361%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_362%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_363%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_364%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_365%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_366%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_367%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_368%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_369%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_370%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_371%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_372%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_373%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_374%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_375%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_376%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_377%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_378%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_379%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_380%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_381%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_382%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_383%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_384%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_385%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_386%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_387%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_388%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_389%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_390%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_391%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_392%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_393%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_394%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_395%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_396%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_397%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_398%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_399%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_3200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_42%
  WEND
  WHILE Grp_43%
  WEND
  WHILE Grp_44%
  WEND
  WHILE Grp_45%
  WEND
  WHILE Grp_46%
  WEND
  WHILE Grp_47%
  WEND
  WHILE Grp_48%
  WEND
  WHILE Grp_49%
  WEND
  WHILE Grp_410%
  WEND
  WHILE Grp_411%
  WEND
  WHILE Grp_412%
  WEND
  WHILE Grp_413%
  WEND
  WHILE Grp_414%
  WEND
  WHILE Grp_415%
  WEND
  WHILE Grp_416%
  WEND
  WHILE Grp_417%
  WEND
  WHILE Grp_418%
  WEND
  WHILE Grp_419%
  WEND
  WHILE Grp_420%
  WEND
  WHILE Grp_421%
  WEND
  WHILE Grp_422%
  WEND
  WHILE Grp_423%
  WEND
  WHILE Grp_424%
  WEND
  WHILE Grp_425%
  WEND
  WHILE Grp_426%
  WEND
  WHILE Grp_427%
  WEND
  WHILE Grp_428%
  WEND
  WHILE Grp_429%
  WEND
  WHILE Grp_430%
  WEND
  WHILE Grp_431%
  WEND
  WHILE Grp_432%
  WEND
  WHILE Grp_433%
  WEND
  WHILE Grp_434%
  WEND
  WHILE Grp_435%
  WEND
  WHILE Grp_436%
  WEND
  WHILE Grp_437%
  WEND
  WHILE Grp_438%
  WEND
  WHILE Grp_439%
  WEND
  WHILE Grp_440%
  WEND
  WHILE Grp_441%
  WEND
  WHILE Grp_442%
  WEND
  WHILE Grp_443%
  WEND
  WHILE Grp_444%
  WEND
  WHILE Grp_445%
  WEND
  WHILE Grp_446%
  WEND
  WHILE Grp_447%
  WEND
  WHILE Grp_448%
  WEND
  WHILE Grp_449%
  WEND
  WHILE Grp_450%
  WEND
  WHILE Grp_451%
  WEND
  WHILE Grp_452%
  WEND
  WHILE Grp_453%
  WEND
  WHILE Grp_454%
  WEND
  WHILE Grp_455%
  WEND
  WHILE Grp_456%
  WEND
  WHILE Grp_457%
  WEND
  WHILE Grp_458%
  WEND
  WHILE Grp_459%
  WEND
  WHILE Grp_460%
  WEND
  WHILE Grp_461%
  WEND
  WHILE Grp_462%
  WEND
  WHILE Grp_463%
  WEND
  WHILE Grp_464%
  WEND
  WHILE Grp_465%
  WEND
  WHILE Grp_466%
  WEND
  WHILE Grp_467%
  WEND
  WHILE Grp_468%
  WEND
  WHILE Grp_469%
  WEND
  WHILE Grp_470%
  WEND
  WHILE Grp_471%
  WEND
  WHILE Grp_472%
  WEND
  WHILE Grp_473%
  WEND
  WHILE Grp_474%
  WEND
  WHILE Grp_475%
  WEND
  WHILE Grp_476%
  WEND
  WHILE Grp_477%
  WEND
  WHILE Grp_478%
  WEND
  WHILE Grp_479%
  WEND
  WHILE Grp_480%
  WEND
  WHILE Grp_481%
  WEND
  WHILE Grp_482%
  WEND
  WHILE Grp_483%
  WEND
  WHILE Grp_484%
  WEND
  WHILE Grp_485%
  WEND
  WHILE Grp_486%
  WEND
  WHILE Grp_487%
  WEND
  WHILE Grp_488%
  WEND
  WHILE Grp_489%
  WEND
  WHILE Grp_490%
  WEND
  WHILE Grp_491%
  WEND
  WHILE Grp_492%
  WEND
  WHILE Grp_493%
  WEND
  WHILE Grp_494%
  WEND
  WHILE Grp_495%
  WEND
  WHILE Grp_496%
  WEND
  WHILE Grp_497%
  WEND
  WHILE Grp_498%
  WEND
  WHILE Grp_499%
  WEND
  WHILE Grp_4100%
  WEND
  WHILE Grp_4101%
  WEND
  WHILE Grp_4102%
  WEND
  WHILE Grp_4103%
  WEND
  WHILE Grp_4104%
  WEND
  WHILE Grp_4105%
  WEND
  WHILE Grp_4106%
  WEND
  WHILE Grp_4107%
  WEND
  WHILE Grp_4108%
  WEND
  WHILE Grp_4109%
  WEND
  WHILE Grp_4110%
  WEND
  WHILE Grp_4111%
  WEND
  WHILE Grp_4112%
  WEND
  WHILE Grp_4113%
  WEND
  WHILE Grp_4114%
  WEND
  WHILE Grp_4115%
  WEND
  WHILE Grp_4116%
  WEND
  WHILE Grp_4117%
  WEND
  WHILE Grp_4118%
  WEND
  WHILE Grp_4119%
  WEND
  WHILE Grp_4120%
  WEND
  WHILE Grp_4121%
  WEND
  WHILE Grp_4122%
  WEND
  WHILE Grp_4123%
  WEND
  WHILE Grp_4124%
  WEND
  WHILE Grp_4125%
  WEND
  WHILE Grp_4126%
  WEND
  WHILE Grp_4127%
  WEND
  WHILE Grp_4128%
  WEND
  WHILE Grp_4129%
  WEND
  WHILE Grp_4130%
  WEND
  WHILE Grp_4131%
  WEND
  WHILE Grp_4132%
  WEND
  WHILE Grp_4133%
  WEND
  WHILE Grp_4134%
  WEND
  WHILE Grp_4135%
  WEND
  WHILE Grp_4136%
  WEND
  WHILE Grp_4137%
  WEND
  WHILE Grp_4138%
  WEND
  WHILE Grp_4139%
  WEND
  WHILE Grp_4140%
  WEND
  WHILE Grp_4141%
  WEND
  WHILE Grp_4142%
  WEND
  WHILE Grp_4143%
  WEND
  WHILE Grp_4144%
  WEND
  WHILE Grp_4145%
  WEND
  WHILE Grp_4146%
  WEND
  WHILE Grp_4147%
  WEND
  WHILE Grp_4148%
  WEND
  WHILE Grp_4149%
  WEND
  WHILE Grp_4150%
  WEND
  WHILE Grp_4151%
  WEND
  WHILE Grp_4152%
  WEND
  WHILE Grp_4153%
  WEND
  WHILE Grp_4154%
  WEND
  WHILE Grp_4155%
  WEND
  WHILE Grp_4156%
  WEND
  WHILE Grp_4157%
  WEND
  WHILE Grp_4158%
  WEND
  WHILE Grp_4159%
  WEND
  WHILE Grp_4160%
  WEND
  WHILE Grp_4161%
  WEND
  WHILE Grp_4162%
  WEND
  WHILE Grp_4163%
  WEND
  WHILE Grp_4164%
  WEND
  WHILE Grp_4165%
  WEND
  WHILE Grp_4166%
  WEND
  WHILE Grp_4167%
  WEND
  WHILE Grp_4168%
  WEND
  WHILE Grp_4169%
  WEND
  WHILE Grp_4170%
  WEND
  WHILE Grp_4171%
  WEND
  WHILE Grp_4172%
  WEND
  WHILE Grp_4173%
  WEND
  WHILE Grp_4174%
  WEND
  WHILE Grp_4175%
  WEND
  WHILE Grp_4176%
  WEND
  WHILE Grp_4177%
  WEND
  WHILE Grp_4178%
  WEND
  WHILE Grp_4179%
  WEND
  WHILE Grp_4180%
  WEND
  WHILE Grp_4181%
  WEND
  WHILE Grp_4182%
  WEND
  WHILE Grp_4183%
  WEND
  WHILE Grp_4184%
  WEND
  WHILE Grp_4185%
  WEND
  WHILE Grp_4186%
  WEND
  WHILE Grp_4187%
  WEND
  WHILE Grp_4188%
  WEND
  WHILE Grp_4189%
  WEND
  WHILE Grp_4190%
  WEND
  WHILE Grp_4191%
  WEND
  WHILE Grp_4192%
  WEND
  WHILE Grp_4193%
  WEND
  WHILE Grp_4194%
  WEND
  WHILE Grp_4195%
  WEND
  WHILE Grp_4196%
  WEND
  WHILE Grp_4197%
  WEND
  WHILE Grp_4198%
  WEND
  WHILE Grp_4199%
  WEND
  WHILE Grp_4200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_42%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_43%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_44%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_45%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_46%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_47%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_48%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_49%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_410%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_411%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_412%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_413%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_414%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_415%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_416%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_417%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_418%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_419%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_420%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_421%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_422%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_423%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_424%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_425%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_426%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_427%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_428%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_429%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_430%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_431%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_432%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_433%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_434%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_435%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_436%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_437%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_438%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_439%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_440%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_441%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_442%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_443%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_444%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_445%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_446%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_447%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_448%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_449%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_450%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_451%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_452%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_453%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_454%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_455%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_456%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_457%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_458%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_459%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_460%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_461%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_462%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_463%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_464%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_465%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_466%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_467%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_468%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_469%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_470%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_471%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_472%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_473%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_474%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_475%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_476%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_477%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_478%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_479%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_480%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_481%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_482%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_483%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_484%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_485%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_486%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_487%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_488%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_489%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_490%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_491%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_492%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_493%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_494%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_495%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_496%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_497%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_498%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_499%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_4200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_52%
  WEND
  WHILE Grp_53%
  WEND
  WHILE Grp_54%
  WEND
  WHILE Grp_55%
  WEND
  WHILE Grp_56%
  WEND
  WHILE Grp_57%
  WEND
  WHILE Grp_58%
  WEND
  WHILE Grp_59%
  WEND
  WHILE Grp_510%
  WEND
  WHILE Grp_511%
  WEND
  WHILE Grp_512%
  WEND
  WHILE Grp_513%
  WEND
  WHILE Grp_514%
  WEND
  WHILE Grp_515%
  WEND
  WHILE Grp_516%
  WEND
  WHILE Grp_517%
  WEND
  WHILE Grp_518%
  WEND
  WHILE Grp_519%
  WEND
  WHILE Grp_520%
  WEND
  WHILE Grp_521%
  WEND
  WHILE Grp_522%
  WEND
  WHILE Grp_523%
  WEND
  WHILE Grp_524%
  WEND
  WHILE Grp_525%
  WEND
  WHILE Grp_526%
  WEND
  WHILE Grp_527%
  WEND
  WHILE Grp_528%
  WEND
  WHILE Grp_529%
  WEND
  WHILE Grp_530%
  WEND
  WHILE Grp_531%
  WEND
  WHILE Grp_532%
  WEND
  WHILE Grp_533%
  WEND
  WHILE Grp_534%
  WEND
  WHILE Grp_535%
  WEND
  WHILE Grp_536%
  WEND
  WHILE Grp_537%
  WEND
  WHILE Grp_538%
  WEND
  WHILE Grp_539%
  WEND
  WHILE Grp_540%
  WEND
  WHILE Grp_541%
  WEND
  WHILE Grp_542%
  WEND
  WHILE Grp_543%
  WEND
  WHILE Grp_544%
  WEND
  WHILE Grp_545%
  WEND
  WHILE Grp_546%
  WEND
  WHILE Grp_547%
  WEND
  WHILE Grp_548%
  WEND
  WHILE Grp_549%
  WEND
  WHILE Grp_550%
  WEND
  WHILE Grp_551%
  WEND
  WHILE Grp_552%
  WEND
  WHILE Grp_553%
  WEND
  WHILE Grp_554%
  WEND
  WHILE Grp_555%
  WEND
  WHILE Grp_556%
  WEND
  WHILE Grp_557%
  WEND
  WHILE Grp_558%
  WEND
  WHILE Grp_559%
  WEND
  WHILE Grp_560%
  WEND
  WHILE Grp_561%
  WEND
  WHILE Grp_562%
  WEND
  WHILE Grp_563%
  WEND
  WHILE Grp_564%
  WEND
  WHILE Grp_565%
  WEND
  WHILE Grp_566%
  WEND
  WHILE Grp_567%
  WEND
  WHILE Grp_568%
  WEND
  WHILE Grp_569%
  WEND
  WHILE Grp_570%
  WEND
  WHILE Grp_571%
  WEND
  WHILE Grp_572%
  WEND
  WHILE Grp_573%
  WEND
  WHILE Grp_574%
  WEND
  WHILE Grp_575%
  WEND
  WHILE Grp_576%
  WEND
  WHILE Grp_577%
  WEND
  WHILE Grp_578%
  WEND
  WHILE Grp_579%
  WEND
  WHILE Grp_580%
  WEND
  WHILE Grp_581%
  WEND
  WHILE Grp_582%
  WEND
  WHILE Grp_583%
  WEND
  WHILE Grp_584%
  WEND
  WHILE Grp_585%
  WEND
  WHILE Grp_586%
  WEND
  WHILE Grp_587%
  WEND
  WHILE Grp_588%
  WEND
  WHILE Grp_589%
  WEND
  WHILE Grp_590%
  WEND
  WHILE Grp_591%
  WEND
  WHILE Grp_592%
  WEND
  WHILE Grp_593%
  WEND
  WHILE Grp_594%
  WEND
  WHILE Grp_595%
  WEND
  WHILE Grp_596%
  WEND
  WHILE Grp_597%
  WEND
  WHILE Grp_598%
  WEND
  WHILE Grp_599%
  WEND
  WHILE Grp_5100%
  WEND
  WHILE Grp_5101%
  WEND
  WHILE Grp_5102%
  WEND
  WHILE Grp_5103%
  WEND
  WHILE Grp_5104%
  WEND
  WHILE Grp_5105%
  WEND
  WHILE Grp_5106%
  WEND
  WHILE Grp_5107%
  WEND
  WHILE Grp_5108%
  WEND
  WHILE Grp_5109%
  WEND
  WHILE Grp_5110%
  WEND
  WHILE Grp_5111%
  WEND
  WHILE Grp_5112%
  WEND
  WHILE Grp_5113%
  WEND
  WHILE Grp_5114%
  WEND
  WHILE Grp_5115%
  WEND
  WHILE Grp_5116%
  WEND
  WHILE Grp_5117%
  WEND
  WHILE Grp_5118%
  WEND
  WHILE Grp_5119%
  WEND
  WHILE Grp_5120%
  WEND
  WHILE Grp_5121%
  WEND
  WHILE Grp_5122%
  WEND
  WHILE Grp_5123%
  WEND
  WHILE Grp_5124%
  WEND
  WHILE Grp_5125%
  WEND
  WHILE Grp_5126%
  WEND
  WHILE Grp_5127%
  WEND
  WHILE Grp_5128%
  WEND
  WHILE Grp_5129%
  WEND
  WHILE Grp_5130%
  WEND
  WHILE Grp_5131%
  WEND
  WHILE Grp_5132%
  WEND
  WHILE Grp_5133%
  WEND
  WHILE Grp_5134%
  WEND
  WHILE Grp_5135%
  WEND
  WHILE Grp_5136%
  WEND
  WHILE Grp_5137%
  WEND
  WHILE Grp_5138%
  WEND
  WHILE Grp_5139%
  WEND
  WHILE Grp_5140%
  WEND
  WHILE Grp_5141%
  WEND
  WHILE Grp_5142%
  WEND
  WHILE Grp_5143%
  WEND
  WHILE Grp_5144%
  WEND
  WHILE Grp_5145%
  WEND
  WHILE Grp_5146%
  WEND
  WHILE Grp_5147%
  WEND
  WHILE Grp_5148%
  WEND
  WHILE Grp_5149%
  WEND
  WHILE Grp_5150%
  WEND
  WHILE Grp_5151%
  WEND
  WHILE Grp_5152%
  WEND
  WHILE Grp_5153%
  WEND
  WHILE Grp_5154%
  WEND
  WHILE Grp_5155%
  WEND
  WHILE Grp_5156%
  WEND
  WHILE Grp_5157%
  WEND
  WHILE Grp_5158%
  WEND
  WHILE Grp_5159%
  WEND
  WHILE Grp_5160%
  WEND
  WHILE Grp_5161%
  WEND
  WHILE Grp_5162%
  WEND
  WHILE Grp_5163%
  WEND
  WHILE Grp_5164%
  WEND
  WHILE Grp_5165%
  WEND
  WHILE Grp_5166%
  WEND
  WHILE Grp_5167%
  WEND
  WHILE Grp_5168%
  WEND
  WHILE Grp_5169%
  WEND
  WHILE Grp_5170%
  WEND
  WHILE Grp_5171%
  WEND
  WHILE Grp_5172%
  WEND
  WHILE Grp_5173%
  WEND
  WHILE Grp_5174%
  WEND
  WHILE Grp_5175%
  WEND
  WHILE Grp_5176%
  WEND
  WHILE Grp_5177%
  WEND
  WHILE Grp_5178%
  WEND
  WHILE Grp_5179%
  WEND
  WHILE Grp_5180%
  WEND
  WHILE Grp_5181%
  WEND
  WHILE Grp_5182%
  WEND
  WHILE Grp_5183%
  WEND
  WHILE Grp_5184%
  WEND
  WHILE Grp_5185%
  WEND
  WHILE Grp_5186%
  WEND
  WHILE Grp_5187%
  WEND
  WHILE Grp_5188%
  WEND
  WHILE Grp_5189%
  WEND
  WHILE Grp_5190%
  WEND
  WHILE Grp_5191%
  WEND
  WHILE Grp_5192%
  WEND
  WHILE Grp_5193%
  WEND
  WHILE Grp_5194%
  WEND
  WHILE Grp_5195%
  WEND
  WHILE Grp_5196%
  WEND
  WHILE Grp_5197%
  WEND
  WHILE Grp_5198%
  WEND
  WHILE Grp_5199%
  WEND
  WHILE Grp_5200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_52%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_53%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_54%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_55%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_56%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_57%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_58%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_59%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_510%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_511%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_512%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_513%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_514%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_515%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_516%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_517%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_518%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_519%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_520%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_521%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_522%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_523%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_524%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_525%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_526%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_527%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_528%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_529%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_530%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_531%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_532%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_533%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_534%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_535%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_536%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_537%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_538%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_539%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_540%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_541%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_542%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_543%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_544%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_545%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_546%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_547%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_548%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_549%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_550%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_551%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_552%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_553%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_554%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_555%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_556%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_557%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_558%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_559%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_560%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_561%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_562%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_563%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_564%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_565%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_566%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_567%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_568%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_569%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_570%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_571%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_572%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_573%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_574%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_575%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_576%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_577%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_578%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_579%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_580%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_581%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_582%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_583%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_584%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_585%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_586%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_587%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_588%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_589%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_590%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_591%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_592%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_593%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_594%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_595%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_596%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_597%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_598%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_599%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_5200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_62%
  WEND
  WHILE Grp_63%
  WEND
  WHILE Grp_64%
  WEND
  WHILE Grp_65%
  WEND
  WHILE Grp_66%
  WEND
  WHILE Grp_67%
  WEND
  WHILE Grp_68%
  WEND
  WHILE Grp_69%
  WEND
  WHILE Grp_610%
  WEND
  WHILE Grp_611%
  WEND
  WHILE Grp_612%
  WEND
  WHILE Grp_613%
  WEND
  WHILE Grp_614%
  WEND
  WHILE Grp_615%
  WEND
  WHILE Grp_616%
  WEND
  WHILE Grp_617%
  WEND
  WHILE Grp_618%
  WEND
  WHILE Grp_619%
  WEND
  WHILE Grp_620%
  WEND
  WHILE Grp_621%
  WEND
  WHILE Grp_622%
  WEND
  WHILE Grp_623%
  WEND
  WHILE Grp_624%
  WEND
  WHILE Grp_625%
  WEND
  WHILE Grp_626%
  WEND
  WHILE Grp_627%
  WEND
  WHILE Grp_628%
  WEND
  WHILE Grp_629%
  WEND
  WHILE Grp_630%
  WEND
  WHILE Grp_631%
  WEND
  WHILE Grp_632%
  WEND
  WHILE Grp_633%
  WEND
  WHILE Grp_634%
  WEND
  WHILE Grp_635%
  WEND
  WHILE Grp_636%
  WEND
  WHILE Grp_637%
  WEND
  WHILE Grp_638%
  WEND
  WHILE Grp_639%
  WEND
  WHILE Grp_640%
  WEND
  WHILE Grp_641%
  WEND
  WHILE Grp_642%
  WEND
  WHILE Grp_643%
  WEND
  WHILE Grp_644%
  WEND
  WHILE Grp_645%
  WEND
  WHILE Grp_646%
  WEND
  WHILE Grp_647%
  WEND
  WHILE Grp_648%
  WEND
  WHILE Grp_649%
  WEND
  WHILE Grp_650%
  WEND
  WHILE Grp_651%
  WEND
  WHILE Grp_652%
  WEND
  WHILE Grp_653%
  WEND
  WHILE Grp_654%
  WEND
  WHILE Grp_655%
  WEND
  WHILE Grp_656%
  WEND
  WHILE Grp_657%
  WEND
  WHILE Grp_658%
  WEND
  WHILE Grp_659%
  WEND
  WHILE Grp_660%
  WEND
  WHILE Grp_661%
  WEND
  WHILE Grp_662%
  WEND
  WHILE Grp_663%
  WEND
  WHILE Grp_664%
  WEND
  WHILE Grp_665%
  WEND
  WHILE Grp_666%
  WEND
  WHILE Grp_667%
  WEND
  WHILE Grp_668%
  WEND
  WHILE Grp_669%
  WEND
  WHILE Grp_670%
  WEND
  WHILE Grp_671%
  WEND
  WHILE Grp_672%
  WEND
  WHILE Grp_673%
  WEND
  WHILE Grp_674%
  WEND
  WHILE Grp_675%
  WEND
  WHILE Grp_676%
  WEND
  WHILE Grp_677%
  WEND
  WHILE Grp_678%
  WEND
  WHILE Grp_679%
  WEND
  WHILE Grp_680%
  WEND
  WHILE Grp_681%
  WEND
  WHILE Grp_682%
  WEND
  WHILE Grp_683%
  WEND
  WHILE Grp_684%
  WEND
  WHILE Grp_685%
  WEND
  WHILE Grp_686%
  WEND
  WHILE Grp_687%
  WEND
  WHILE Grp_688%
  WEND
  WHILE Grp_689%
  WEND
  WHILE Grp_690%
  WEND
  WHILE Grp_691%
  WEND
  WHILE Grp_692%
  WEND
  WHILE Grp_693%
  WEND
  WHILE Grp_694%
  WEND
  WHILE Grp_695%
  WEND
  WHILE Grp_696%
  WEND
  WHILE Grp_697%
  WEND
  WHILE Grp_698%
  WEND
  WHILE Grp_699%
  WEND
  WHILE Grp_6100%
  WEND
  WHILE Grp_6101%
  WEND
  WHILE Grp_6102%
  WEND
  WHILE Grp_6103%
  WEND
  WHILE Grp_6104%
  WEND
  WHILE Grp_6105%
  WEND
  WHILE Grp_6106%
  WEND
  WHILE Grp_6107%
  WEND
  WHILE Grp_6108%
  WEND
  WHILE Grp_6109%
  WEND
  WHILE Grp_6110%
  WEND
  WHILE Grp_6111%
  WEND
  WHILE Grp_6112%
  WEND
  WHILE Grp_6113%
  WEND
  WHILE Grp_6114%
  WEND
  WHILE Grp_6115%
  WEND
  WHILE Grp_6116%
  WEND
  WHILE Grp_6117%
  WEND
  WHILE Grp_6118%
  WEND
  WHILE Grp_6119%
  WEND
  WHILE Grp_6120%
  WEND
  WHILE Grp_6121%
  WEND
  WHILE Grp_6122%
  WEND
  WHILE Grp_6123%
  WEND
  WHILE Grp_6124%
  WEND
  WHILE Grp_6125%
  WEND
  WHILE Grp_6126%
  WEND
  WHILE Grp_6127%
  WEND
  WHILE Grp_6128%
  WEND
  WHILE Grp_6129%
  WEND
  WHILE Grp_6130%
  WEND
  WHILE Grp_6131%
  WEND
  WHILE Grp_6132%
  WEND
  WHILE Grp_6133%
  WEND
  WHILE Grp_6134%
  WEND
  WHILE Grp_6135%
  WEND
  WHILE Grp_6136%
  WEND
  WHILE Grp_6137%
  WEND
  WHILE Grp_6138%
  WEND
  WHILE Grp_6139%
  WEND
  WHILE Grp_6140%
  WEND
  WHILE Grp_6141%
  WEND
  WHILE Grp_6142%
  WEND
  WHILE Grp_6143%
  WEND
  WHILE Grp_6144%
  WEND
  WHILE Grp_6145%
  WEND
  WHILE Grp_6146%
  WEND
  WHILE Grp_6147%
  WEND
  WHILE Grp_6148%
  WEND
  WHILE Grp_6149%
  WEND
  WHILE Grp_6150%
  WEND
  WHILE Grp_6151%
  WEND
  WHILE Grp_6152%
  WEND
  WHILE Grp_6153%
  WEND
  WHILE Grp_6154%
  WEND
  WHILE Grp_6155%
  WEND
  WHILE Grp_6156%
  WEND
  WHILE Grp_6157%
  WEND
  WHILE Grp_6158%
  WEND
  WHILE Grp_6159%
  WEND
  WHILE Grp_6160%
  WEND
  WHILE Grp_6161%
  WEND
  WHILE Grp_6162%
  WEND
  WHILE Grp_6163%
  WEND
  WHILE Grp_6164%
  WEND
  WHILE Grp_6165%
  WEND
  WHILE Grp_6166%
  WEND
  WHILE Grp_6167%
  WEND
  WHILE Grp_6168%
  WEND
  WHILE Grp_6169%
  WEND
  WHILE Grp_6170%
  WEND
  WHILE Grp_6171%
  WEND
  WHILE Grp_6172%
  WEND
  WHILE Grp_6173%
  WEND
  WHILE Grp_6174%
  WEND
  WHILE Grp_6175%
  WEND
  WHILE Grp_6176%
  WEND
  WHILE Grp_6177%
  WEND
  WHILE Grp_6178%
  WEND
  WHILE Grp_6179%
  WEND
  WHILE Grp_6180%
  WEND
  WHILE Grp_6181%
  WEND
  WHILE Grp_6182%
  WEND
  WHILE Grp_6183%
  WEND
  WHILE Grp_6184%
  WEND
  WHILE Grp_6185%
  WEND
  WHILE Grp_6186%
  WEND
  WHILE Grp_6187%
  WEND
  WHILE Grp_6188%
  WEND
  WHILE Grp_6189%
  WEND
  WHILE Grp_6190%
  WEND
  WHILE Grp_6191%
  WEND
  WHILE Grp_6192%
  WEND
  WHILE Grp_6193%
  WEND
  WHILE Grp_6194%
  WEND
  WHILE Grp_6195%
  WEND
  WHILE Grp_6196%
  WEND
  WHILE Grp_6197%
  WEND
  WHILE Grp_6198%
  WEND
  WHILE Grp_6199%
  WEND
  WHILE Grp_6200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_62%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_63%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_64%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_65%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_66%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_67%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_68%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_69%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_610%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_611%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_612%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_613%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_614%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_615%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_616%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_617%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_618%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_619%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_620%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_621%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_622%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_623%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_624%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_625%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_626%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_627%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_628%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_629%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_630%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_631%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_632%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_633%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_634%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_635%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_636%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_637%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_638%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_639%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_640%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_641%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_642%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_643%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_644%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_645%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_646%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_647%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_648%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_649%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_650%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_651%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_652%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_653%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_654%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_655%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_656%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_657%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_658%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_659%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_660%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_661%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_662%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_663%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_664%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_665%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_666%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_667%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_668%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_669%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_670%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_671%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_672%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_673%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_674%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_675%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_676%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_677%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_678%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_679%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_680%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_681%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_682%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_683%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_684%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_685%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_686%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_687%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_688%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_689%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_690%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_691%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_692%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_693%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_694%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_695%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_696%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_697%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_698%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_699%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_6200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_72%
  WEND
  WHILE Grp_73%
  WEND
  WHILE Grp_74%
  WEND
  WHILE Grp_75%
  WEND
  WHILE Grp_76%
  WEND
  WHILE Grp_77%
  WEND
  WHILE Grp_78%
  WEND
  WHILE Grp_79%
  WEND
  WHILE Grp_710%
  WEND
  WHILE Grp_711%
  WEND
  WHILE Grp_712%
  WEND
  WHILE Grp_713%
  WEND
  WHILE Grp_714%
  WEND
  WHILE Grp_715%
  WEND
  WHILE Grp_716%
  WEND
  WHILE Grp_717%
  WEND
  WHILE Grp_718%
  WEND
  WHILE Grp_719%
  WEND
  WHILE Grp_720%
  WEND
  WHILE Grp_721%
  WEND
  WHILE Grp_722%
  WEND
  WHILE Grp_723%
  WEND
  WHILE Grp_724%
  WEND
  WHILE Grp_725%
  WEND
  WHILE Grp_726%
  WEND
  WHILE Grp_727%
  WEND
  WHILE Grp_728%
  WEND
  WHILE Grp_729%
  WEND
  WHILE Grp_730%
  WEND
  WHILE Grp_731%
  WEND
  WHILE Grp_732%
  WEND
  WHILE Grp_733%
  WEND
  WHILE Grp_734%
  WEND
  WHILE Grp_735%
  WEND
  WHILE Grp_736%
  WEND
  WHILE Grp_737%
  WEND
  WHILE Grp_738%
  WEND
  WHILE Grp_739%
  WEND
  WHILE Grp_740%
  WEND
  WHILE Grp_741%
  WEND
  WHILE Grp_742%
  WEND
  WHILE Grp_743%
  WEND
  WHILE Grp_744%
  WEND
  WHILE Grp_745%
  WEND
  WHILE Grp_746%
  WEND
  WHILE Grp_747%
  WEND
  WHILE Grp_748%
  WEND
  WHILE Grp_749%
  WEND
  WHILE Grp_750%
  WEND
  WHILE Grp_751%
  WEND
  WHILE Grp_752%
  WEND
  WHILE Grp_753%
  WEND
  WHILE Grp_754%
  WEND
  WHILE Grp_755%
  WEND
  WHILE Grp_756%
  WEND
  WHILE Grp_757%
  WEND
  WHILE Grp_758%
  WEND
  WHILE Grp_759%
  WEND
  WHILE Grp_760%
  WEND
  WHILE Grp_761%
  WEND
  WHILE Grp_762%
  WEND
  WHILE Grp_763%
  WEND
  WHILE Grp_764%
  WEND
  WHILE Grp_765%
  WEND
  WHILE Grp_766%
  WEND
  WHILE Grp_767%
  WEND
  WHILE Grp_768%
  WEND
  WHILE Grp_769%
  WEND
  WHILE Grp_770%
  WEND
  WHILE Grp_771%
  WEND
  WHILE Grp_772%
  WEND
  WHILE Grp_773%
  WEND
  WHILE Grp_774%
  WEND
  WHILE Grp_775%
  WEND
  WHILE Grp_776%
  WEND
  WHILE Grp_777%
  WEND
  WHILE Grp_778%
  WEND
  WHILE Grp_779%
  WEND
  WHILE Grp_780%
  WEND
  WHILE Grp_781%
  WEND
  WHILE Grp_782%
  WEND
  WHILE Grp_783%
  WEND
  WHILE Grp_784%
  WEND
  WHILE Grp_785%
  WEND
  WHILE Grp_786%
  WEND
  WHILE Grp_787%
  WEND
  WHILE Grp_788%
  WEND
  WHILE Grp_789%
  WEND
  WHILE Grp_790%
  WEND
  WHILE Grp_791%
  WEND
  WHILE Grp_792%
  WEND
  WHILE Grp_793%
  WEND
  WHILE Grp_794%
  WEND
  WHILE Grp_795%
  WEND
  WHILE Grp_796%
  WEND
  WHILE Grp_797%
  WEND
  WHILE Grp_798%
  WEND
  WHILE Grp_799%
  WEND
  WHILE Grp_7100%
  WEND
  WHILE Grp_7101%
  WEND
  WHILE Grp_7102%
  WEND
  WHILE Grp_7103%
  WEND
  WHILE Grp_7104%
  WEND
  WHILE Grp_7105%
  WEND
  WHILE Grp_7106%
  WEND
  WHILE Grp_7107%
  WEND
  WHILE Grp_7108%
  WEND
  WHILE Grp_7109%
  WEND
  WHILE Grp_7110%
  WEND
  WHILE Grp_7111%
  WEND
  WHILE Grp_7112%
  WEND
  WHILE Grp_7113%
  WEND
  WHILE Grp_7114%
  WEND
  WHILE Grp_7115%
  WEND
  WHILE Grp_7116%
  WEND
  WHILE Grp_7117%
  WEND
  WHILE Grp_7118%
  WEND
  WHILE Grp_7119%
  WEND
  WHILE Grp_7120%
  WEND
  WHILE Grp_7121%
  WEND
  WHILE Grp_7122%
  WEND
  WHILE Grp_7123%
  WEND
  WHILE Grp_7124%
  WEND
  WHILE Grp_7125%
  WEND
  WHILE Grp_7126%
  WEND
  WHILE Grp_7127%
  WEND
  WHILE Grp_7128%
  WEND
  WHILE Grp_7129%
  WEND
  WHILE Grp_7130%
  WEND
  WHILE Grp_7131%
  WEND
  WHILE Grp_7132%
  WEND
  WHILE Grp_7133%
  WEND
  WHILE Grp_7134%
  WEND
  WHILE Grp_7135%
  WEND
  WHILE Grp_7136%
  WEND
  WHILE Grp_7137%
  WEND
  WHILE Grp_7138%
  WEND
  WHILE Grp_7139%
  WEND
  WHILE Grp_7140%
  WEND
  WHILE Grp_7141%
  WEND
  WHILE Grp_7142%
  WEND
  WHILE Grp_7143%
  WEND
  WHILE Grp_7144%
  WEND
  WHILE Grp_7145%
  WEND
  WHILE Grp_7146%
  WEND
  WHILE Grp_7147%
  WEND
  WHILE Grp_7148%
  WEND
  WHILE Grp_7149%
  WEND
  WHILE Grp_7150%
  WEND
  WHILE Grp_7151%
  WEND
  WHILE Grp_7152%
  WEND
  WHILE Grp_7153%
  WEND
  WHILE Grp_7154%
  WEND
  WHILE Grp_7155%
  WEND
  WHILE Grp_7156%
  WEND
  WHILE Grp_7157%
  WEND
  WHILE Grp_7158%
  WEND
  WHILE Grp_7159%
  WEND
  WHILE Grp_7160%
  WEND
  WHILE Grp_7161%
  WEND
  WHILE Grp_7162%
  WEND
  WHILE Grp_7163%
  WEND
  WHILE Grp_7164%
  WEND
  WHILE Grp_7165%
  WEND
  WHILE Grp_7166%
  WEND
  WHILE Grp_7167%
  WEND
  WHILE Grp_7168%
  WEND
  WHILE Grp_7169%
  WEND
  WHILE Grp_7170%
  WEND
  WHILE Grp_7171%
  WEND
  WHILE Grp_7172%
  WEND
  WHILE Grp_7173%
  WEND
  WHILE Grp_7174%
  WEND
  WHILE Grp_7175%
  WEND
  WHILE Grp_7176%
  WEND
  WHILE Grp_7177%
  WEND
  WHILE Grp_7178%
  WEND
  WHILE Grp_7179%
  WEND
  WHILE Grp_7180%
  WEND
  WHILE Grp_7181%
  WEND
  WHILE Grp_7182%
  WEND
  WHILE Grp_7183%
  WEND
  WHILE Grp_7184%
  WEND
  WHILE Grp_7185%
  WEND
  WHILE Grp_7186%
  WEND
  WHILE Grp_7187%
  WEND
  WHILE Grp_7188%
  WEND
  WHILE Grp_7189%
  WEND
  WHILE Grp_7190%
  WEND
  WHILE Grp_7191%
  WEND
  WHILE Grp_7192%
  WEND
  WHILE Grp_7193%
  WEND
  WHILE Grp_7194%
  WEND
  WHILE Grp_7195%
  WEND
  WHILE Grp_7196%
  WEND
  WHILE Grp_7197%
  WEND
  WHILE Grp_7198%
  WEND
  WHILE Grp_7199%
  WEND
  WHILE Grp_7200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_72%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_73%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_74%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_75%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_76%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_77%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_78%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_79%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_712%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_713%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_714%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_715%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_716%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_717%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_718%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_719%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_720%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_721%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_722%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_723%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_724%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_725%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_726%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_727%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_728%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_729%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_730%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_731%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_732%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_733%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_734%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_735%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_736%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_737%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_738%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_739%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_740%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_741%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_742%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_743%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_744%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_745%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_746%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_747%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_748%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_749%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_750%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_751%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_752%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_753%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_754%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_755%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_756%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_757%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_758%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_759%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_760%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_761%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_762%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_763%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_764%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_765%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_766%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_767%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_768%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_769%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_770%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_771%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_772%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_773%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_774%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_775%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_776%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_777%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_778%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_779%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_780%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_781%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_782%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_783%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_784%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_785%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_786%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_787%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_788%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_789%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_790%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_791%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_792%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_793%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_794%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_795%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_796%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_797%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_798%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_799%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_7200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_82%
  WEND
  WHILE Grp_83%
  WEND
  WHILE Grp_84%
  WEND
  WHILE Grp_85%
  WEND
  WHILE Grp_86%
  WEND
  WHILE Grp_87%
  WEND
  WHILE Grp_88%
  WEND
  WHILE Grp_89%
  WEND
  WHILE Grp_810%
  WEND
  WHILE Grp_811%
  WEND
  WHILE Grp_812%
  WEND
  WHILE Grp_813%
  WEND
  WHILE Grp_814%
  WEND
  WHILE Grp_815%
  WEND
  WHILE Grp_816%
  WEND
  WHILE Grp_817%
  WEND
  WHILE Grp_818%
  WEND
  WHILE Grp_819%
  WEND
  WHILE Grp_820%
  WEND
  WHILE Grp_821%
  WEND
  WHILE Grp_822%
  WEND
  WHILE Grp_823%
  WEND
  WHILE Grp_824%
  WEND
  WHILE Grp_825%
  WEND
  WHILE Grp_826%
  WEND
  WHILE Grp_827%
  WEND
  WHILE Grp_828%
  WEND
  WHILE Grp_829%
  WEND
  WHILE Grp_830%
  WEND
  WHILE Grp_831%
  WEND
  WHILE Grp_832%
  WEND
  WHILE Grp_833%
  WEND
  WHILE Grp_834%
  WEND
  WHILE Grp_835%
  WEND
  WHILE Grp_836%
  WEND
  WHILE Grp_837%
  WEND
  WHILE Grp_838%
  WEND
  WHILE Grp_839%
  WEND
  WHILE Grp_840%
  WEND
  WHILE Grp_841%
  WEND
  WHILE Grp_842%
  WEND
  WHILE Grp_843%
  WEND
  WHILE Grp_844%
  WEND
  WHILE Grp_845%
  WEND
  WHILE Grp_846%
  WEND
  WHILE Grp_847%
  WEND
  WHILE Grp_848%
  WEND
  WHILE Grp_849%
  WEND
  WHILE Grp_850%
  WEND
  WHILE Grp_851%
  WEND
  WHILE Grp_852%
  WEND
  WHILE Grp_853%
  WEND
  WHILE Grp_854%
  WEND
  WHILE Grp_855%
  WEND
  WHILE Grp_856%
  WEND
  WHILE Grp_857%
  WEND
  WHILE Grp_858%
  WEND
  WHILE Grp_859%
  WEND
  WHILE Grp_860%
  WEND
  WHILE Grp_861%
  WEND
  WHILE Grp_862%
  WEND
  WHILE Grp_863%
  WEND
  WHILE Grp_864%
  WEND
  WHILE Grp_865%
  WEND
  WHILE Grp_866%
  WEND
  WHILE Grp_867%
  WEND
  WHILE Grp_868%
  WEND
  WHILE Grp_869%
  WEND
  WHILE Grp_870%
  WEND
  WHILE Grp_871%
  WEND
  WHILE Grp_872%
  WEND
  WHILE Grp_873%
  WEND
  WHILE Grp_874%
  WEND
  WHILE Grp_875%
  WEND
  WHILE Grp_876%
  WEND
  WHILE Grp_877%
  WEND
  WHILE Grp_878%
  WEND
  WHILE Grp_879%
  WEND
  WHILE Grp_880%
  WEND
  WHILE Grp_881%
  WEND
  WHILE Grp_882%
  WEND
  WHILE Grp_883%
  WEND
  WHILE Grp_884%
  WEND
  WHILE Grp_885%
  WEND
  WHILE Grp_886%
  WEND
  WHILE Grp_887%
  WEND
  WHILE Grp_888%
  WEND
  WHILE Grp_889%
  WEND
  WHILE Grp_890%
  WEND
  WHILE Grp_891%
  WEND
  WHILE Grp_892%
  WEND
  WHILE Grp_893%
  WEND
  WHILE Grp_894%
  WEND
  WHILE Grp_895%
  WEND
  WHILE Grp_896%
  WEND
  WHILE Grp_897%
  WEND
  WHILE Grp_898%
  WEND
  WHILE Grp_899%
  WEND
  WHILE Grp_8100%
  WEND
  WHILE Grp_8101%
  WEND
  WHILE Grp_8102%
  WEND
  WHILE Grp_8103%
  WEND
  WHILE Grp_8104%
  WEND
  WHILE Grp_8105%
  WEND
  WHILE Grp_8106%
  WEND
  WHILE Grp_8107%
  WEND
  WHILE Grp_8108%
  WEND
  WHILE Grp_8109%
  WEND
  WHILE Grp_8110%
  WEND
  WHILE Grp_8111%
  WEND
  WHILE Grp_8112%
  WEND
  WHILE Grp_8113%
  WEND
  WHILE Grp_8114%
  WEND
  WHILE Grp_8115%
  WEND
  WHILE Grp_8116%
  WEND
  WHILE Grp_8117%
  WEND
  WHILE Grp_8118%
  WEND
  WHILE Grp_8119%
  WEND
  WHILE Grp_8120%
  WEND
  WHILE Grp_8121%
  WEND
  WHILE Grp_8122%
  WEND
  WHILE Grp_8123%
  WEND
  WHILE Grp_8124%
  WEND
  WHILE Grp_8125%
  WEND
  WHILE Grp_8126%
  WEND
  WHILE Grp_8127%
  WEND
  WHILE Grp_8128%
  WEND
  WHILE Grp_8129%
  WEND
  WHILE Grp_8130%
  WEND
  WHILE Grp_8131%
  WEND
  WHILE Grp_8132%
  WEND
  WHILE Grp_8133%
  WEND
  WHILE Grp_8134%
  WEND
  WHILE Grp_8135%
  WEND
  WHILE Grp_8136%
  WEND
  WHILE Grp_8137%
  WEND
  WHILE Grp_8138%
  WEND
  WHILE Grp_8139%
  WEND
  WHILE Grp_8140%
  WEND
  WHILE Grp_8141%
  WEND
  WHILE Grp_8142%
  WEND
  WHILE Grp_8143%
  WEND
  WHILE Grp_8144%
  WEND
  WHILE Grp_8145%
  WEND
  WHILE Grp_8146%
  WEND
  WHILE Grp_8147%
  WEND
  WHILE Grp_8148%
  WEND
  WHILE Grp_8149%
  WEND
  WHILE Grp_8150%
  WEND
  WHILE Grp_8151%
  WEND
  WHILE Grp_8152%
  WEND
  WHILE Grp_8153%
  WEND
  WHILE Grp_8154%
  WEND
  WHILE Grp_8155%
  WEND
  WHILE Grp_8156%
  WEND
  WHILE Grp_8157%
  WEND
  WHILE Grp_8158%
  WEND
  WHILE Grp_8159%
  WEND
  WHILE Grp_8160%
  WEND
  WHILE Grp_8161%
  WEND
  WHILE Grp_8162%
  WEND
  WHILE Grp_8163%
  WEND
  WHILE Grp_8164%
  WEND
  WHILE Grp_8165%
  WEND
  WHILE Grp_8166%
  WEND
  WHILE Grp_8167%
  WEND
  WHILE Grp_8168%
  WEND
  WHILE Grp_8169%
  WEND
  WHILE Grp_8170%
  WEND
  WHILE Grp_8171%
  WEND
  WHILE Grp_8172%
  WEND
  WHILE Grp_8173%
  WEND
  WHILE Grp_8174%
  WEND
  WHILE Grp_8175%
  WEND
  WHILE Grp_8176%
  WEND
  WHILE Grp_8177%
  WEND
  WHILE Grp_8178%
  WEND
  WHILE Grp_8179%
  WEND
  WHILE Grp_8180%
  WEND
  WHILE Grp_8181%
  WEND
  WHILE Grp_8182%
  WEND
  WHILE Grp_8183%
  WEND
  WHILE Grp_8184%
  WEND
  WHILE Grp_8185%
  WEND
  WHILE Grp_8186%
  WEND
  WHILE Grp_8187%
  WEND
  WHILE Grp_8188%
  WEND
  WHILE Grp_8189%
  WEND
  WHILE Grp_8190%
  WEND
  WHILE Grp_8191%
  WEND
  WHILE Grp_8192%
  WEND
  WHILE Grp_8193%
  WEND
  WHILE Grp_8194%
  WEND
  WHILE Grp_8195%
  WEND
  WHILE Grp_8196%
  WEND
  WHILE Grp_8197%
  WEND
  WHILE Grp_8198%
  WEND
  WHILE Grp_8199%
  WEND
  WHILE Grp_8200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_82%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_83%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_84%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_85%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_86%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_87%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_88%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_89%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_811%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_812%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_813%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_814%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_815%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_816%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_817%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_818%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_819%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_820%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_821%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_822%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_823%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_824%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_825%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_826%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_827%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_828%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_829%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_830%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_831%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_832%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_833%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_834%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_835%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_836%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_837%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_838%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_839%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_840%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_841%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_842%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_843%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_844%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_845%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_846%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_847%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_848%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_849%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_850%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_851%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_852%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_853%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_854%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_855%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_856%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_857%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_858%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_859%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_860%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_861%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_862%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_863%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_864%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_865%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_866%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_867%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_868%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_869%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_870%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_871%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_872%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_873%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_874%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_875%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_876%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_877%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_878%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_879%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_880%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_881%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_882%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_883%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_884%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_885%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_886%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_887%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_888%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_889%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_890%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_891%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_892%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_893%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_894%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_895%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_896%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_897%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_898%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_899%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_8200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_92%
  WEND
  WHILE Grp_93%
  WEND
  WHILE Grp_94%
  WEND
  WHILE Grp_95%
  WEND
  WHILE Grp_96%
  WEND
  WHILE Grp_97%
  WEND
  WHILE Grp_98%
  WEND
  WHILE Grp_99%
  WEND
  WHILE Grp_910%
  WEND
  WHILE Grp_911%
  WEND
  WHILE Grp_912%
  WEND
  WHILE Grp_913%
  WEND
  WHILE Grp_914%
  WEND
  WHILE Grp_915%
  WEND
  WHILE Grp_916%
  WEND
  WHILE Grp_917%
  WEND
  WHILE Grp_918%
  WEND
  WHILE Grp_919%
  WEND
  WHILE Grp_920%
  WEND
  WHILE Grp_921%
  WEND
  WHILE Grp_922%
  WEND
  WHILE Grp_923%
  WEND
  WHILE Grp_924%
  WEND
  WHILE Grp_925%
  WEND
  WHILE Grp_926%
  WEND
  WHILE Grp_927%
  WEND
  WHILE Grp_928%
  WEND
  WHILE Grp_929%
  WEND
  WHILE Grp_930%
  WEND
  WHILE Grp_931%
  WEND
  WHILE Grp_932%
  WEND
  WHILE Grp_933%
  WEND
  WHILE Grp_934%
  WEND
  WHILE Grp_935%
  WEND
  WHILE Grp_936%
  WEND
  WHILE Grp_937%
  WEND
  WHILE Grp_938%
  WEND
  WHILE Grp_939%
  WEND
  WHILE Grp_940%
  WEND
  WHILE Grp_941%
  WEND
  WHILE Grp_942%
  WEND
  WHILE Grp_943%
  WEND
  WHILE Grp_944%
  WEND
  WHILE Grp_945%
  WEND
  WHILE Grp_946%
  WEND
  WHILE Grp_947%
  WEND
  WHILE Grp_948%
  WEND
  WHILE Grp_949%
  WEND
  WHILE Grp_950%
  WEND
  WHILE Grp_951%
  WEND
  WHILE Grp_952%
  WEND
  WHILE Grp_953%
  WEND
  WHILE Grp_954%
  WEND
  WHILE Grp_955%
  WEND
  WHILE Grp_956%
  WEND
  WHILE Grp_957%
  WEND
  WHILE Grp_958%
  WEND
  WHILE Grp_959%
  WEND
  WHILE Grp_960%
  WEND
  WHILE Grp_961%
  WEND
  WHILE Grp_962%
  WEND
  WHILE Grp_963%
  WEND
  WHILE Grp_964%
  WEND
  WHILE Grp_965%
  WEND
  WHILE Grp_966%
  WEND
  WHILE Grp_967%
  WEND
  WHILE Grp_968%
  WEND
  WHILE Grp_969%
  WEND
  WHILE Grp_970%
  WEND
  WHILE Grp_971%
  WEND
  WHILE Grp_972%
  WEND
  WHILE Grp_973%
  WEND
  WHILE Grp_974%
  WEND
  WHILE Grp_975%
  WEND
  WHILE Grp_976%
  WEND
  WHILE Grp_977%
  WEND
  WHILE Grp_978%
  WEND
  WHILE Grp_979%
  WEND
  WHILE Grp_980%
  WEND
  WHILE Grp_981%
  WEND
  WHILE Grp_982%
  WEND
  WHILE Grp_983%
  WEND
  WHILE Grp_984%
  WEND
  WHILE Grp_985%
  WEND
  WHILE Grp_986%
  WEND
  WHILE Grp_987%
  WEND
  WHILE Grp_988%
  WEND
  WHILE Grp_989%
  WEND
  WHILE Grp_990%
  WEND
  WHILE Grp_991%
  WEND
  WHILE Grp_992%
  WEND
  WHILE Grp_993%
  WEND
  WHILE Grp_994%
  WEND
  WHILE Grp_995%
  WEND
  WHILE Grp_996%
  WEND
  WHILE Grp_997%
  WEND
  WHILE Grp_998%
  WEND
  WHILE Grp_999%
  WEND
  WHILE Grp_9100%
  WEND
  WHILE Grp_9101%
  WEND
  WHILE Grp_9102%
  WEND
  WHILE Grp_9103%
  WEND
  WHILE Grp_9104%
  WEND
  WHILE Grp_9105%
  WEND
  WHILE Grp_9106%
  WEND
  WHILE Grp_9107%
  WEND
  WHILE Grp_9108%
  WEND
  WHILE Grp_9109%
  WEND
  WHILE Grp_9110%
  WEND
  WHILE Grp_9111%
  WEND
  WHILE Grp_9112%
  WEND
  WHILE Grp_9113%
  WEND
  WHILE Grp_9114%
  WEND
  WHILE Grp_9115%
  WEND
  WHILE Grp_9116%
  WEND
  WHILE Grp_9117%
  WEND
  WHILE Grp_9118%
  WEND
  WHILE Grp_9119%
  WEND
  WHILE Grp_9120%
  WEND
  WHILE Grp_9121%
  WEND
  WHILE Grp_9122%
  WEND
  WHILE Grp_9123%
  WEND
  WHILE Grp_9124%
  WEND
  WHILE Grp_9125%
  WEND
  WHILE Grp_9126%
  WEND
  WHILE Grp_9127%
  WEND
  WHILE Grp_9128%
  WEND
  WHILE Grp_9129%
  WEND
  WHILE Grp_9130%
  WEND
  WHILE Grp_9131%
  WEND
  WHILE Grp_9132%
  WEND
  WHILE Grp_9133%
  WEND
  WHILE Grp_9134%
  WEND
  WHILE Grp_9135%
  WEND
  WHILE Grp_9136%
  WEND
  WHILE Grp_9137%
  WEND
  WHILE Grp_9138%
  WEND
  WHILE Grp_9139%
  WEND
  WHILE Grp_9140%
  WEND
  WHILE Grp_9141%
  WEND
  WHILE Grp_9142%
  WEND
  WHILE Grp_9143%
  WEND
  WHILE Grp_9144%
  WEND
  WHILE Grp_9145%
  WEND
  WHILE Grp_9146%
  WEND
  WHILE Grp_9147%
  WEND
  WHILE Grp_9148%
  WEND
  WHILE Grp_9149%
  WEND
  WHILE Grp_9150%
  WEND
  WHILE Grp_9151%
  WEND
  WHILE Grp_9152%
  WEND
  WHILE Grp_9153%
  WEND
  WHILE Grp_9154%
  WEND
  WHILE Grp_9155%
  WEND
  WHILE Grp_9156%
  WEND
  WHILE Grp_9157%
  WEND
  WHILE Grp_9158%
  WEND
  WHILE Grp_9159%
  WEND
  WHILE Grp_9160%
  WEND
  WHILE Grp_9161%
  WEND
  WHILE Grp_9162%
  WEND
  WHILE Grp_9163%
  WEND
  WHILE Grp_9164%
  WEND
  WHILE Grp_9165%
  WEND
  WHILE Grp_9166%
  WEND
  WHILE Grp_9167%
  WEND
  WHILE Grp_9168%
  WEND
  WHILE Grp_9169%
  WEND
  WHILE Grp_9170%
  WEND
  WHILE Grp_9171%
  WEND
  WHILE Grp_9172%
  WEND
  WHILE Grp_9173%
  WEND
  WHILE Grp_9174%
  WEND
  WHILE Grp_9175%
  WEND
  WHILE Grp_9176%
  WEND
  WHILE Grp_9177%
  WEND
  WHILE Grp_9178%
  WEND
  WHILE Grp_9179%
  WEND
  WHILE Grp_9180%
  WEND
  WHILE Grp_9181%
  WEND
  WHILE Grp_9182%
  WEND
  WHILE Grp_9183%
  WEND
  WHILE Grp_9184%
  WEND
  WHILE Grp_9185%
  WEND
  WHILE Grp_9186%
  WEND
  WHILE Grp_9187%
  WEND
  WHILE Grp_9188%
  WEND
  WHILE Grp_9189%
  WEND
  WHILE Grp_9190%
  WEND
  WHILE Grp_9191%
  WEND
  WHILE Grp_9192%
  WEND
  WHILE Grp_9193%
  WEND
  WHILE Grp_9194%
  WEND
  WHILE Grp_9195%
  WEND
  WHILE Grp_9196%
  WEND
  WHILE Grp_9197%
  WEND
  WHILE Grp_9198%
  WEND
  WHILE Grp_9199%
  WEND
  WHILE Grp_9200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_92%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_93%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_94%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_95%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_96%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_97%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_98%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_99%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_910%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_911%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_912%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_913%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_914%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_915%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_916%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_917%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_918%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_919%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_920%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_921%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_922%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_923%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_924%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_925%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_926%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_927%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_928%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_929%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_930%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_931%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_932%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_933%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_934%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_935%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_936%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_937%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_938%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_939%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_940%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_941%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_942%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_943%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_944%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_945%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_946%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_947%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_948%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_949%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_950%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_951%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_952%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_953%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_954%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_955%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_956%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_957%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_958%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_959%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_960%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_961%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_962%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_963%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_964%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_965%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_966%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_967%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_968%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_969%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_970%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_971%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_972%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_973%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_974%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_975%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_976%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_977%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_978%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_979%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_980%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_981%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_982%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_983%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_984%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_985%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_986%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_987%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_988%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_989%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_990%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_991%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_992%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_993%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_994%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_995%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_996%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_997%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_998%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_999%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_9200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_102%
  WEND
  WHILE Grp_103%
  WEND
  WHILE Grp_104%
  WEND
  WHILE Grp_105%
  WEND
  WHILE Grp_106%
  WEND
  WHILE Grp_107%
  WEND
  WHILE Grp_108%
  WEND
  WHILE Grp_109%
  WEND
  WHILE Grp_1010%
  WEND
  WHILE Grp_1011%
  WEND
  WHILE Grp_1012%
  WEND
  WHILE Grp_1013%
  WEND
  WHILE Grp_1014%
  WEND
  WHILE Grp_1015%
  WEND
  WHILE Grp_1016%
  WEND
  WHILE Grp_1017%
  WEND
  WHILE Grp_1018%
  WEND
  WHILE Grp_1019%
  WEND
  WHILE Grp_1020%
  WEND
  WHILE Grp_1021%
  WEND
  WHILE Grp_1022%
  WEND
  WHILE Grp_1023%
  WEND
  WHILE Grp_1024%
  WEND
  WHILE Grp_1025%
  WEND
  WHILE Grp_1026%
  WEND
  WHILE Grp_1027%
  WEND
  WHILE Grp_1028%
  WEND
  WHILE Grp_1029%
  WEND
  WHILE Grp_1030%
  WEND
  WHILE Grp_1031%
  WEND
  WHILE Grp_1032%
  WEND
  WHILE Grp_1033%
  WEND
  WHILE Grp_1034%
  WEND
  WHILE Grp_1035%
  WEND
  WHILE Grp_1036%
  WEND
  WHILE Grp_1037%
  WEND
  WHILE Grp_1038%
  WEND
  WHILE Grp_1039%
  WEND
  WHILE Grp_1040%
  WEND
  WHILE Grp_1041%
  WEND
  WHILE Grp_1042%
  WEND
  WHILE Grp_1043%
  WEND
  WHILE Grp_1044%
  WEND
  WHILE Grp_1045%
  WEND
  WHILE Grp_1046%
  WEND
  WHILE Grp_1047%
  WEND
  WHILE Grp_1048%
  WEND
  WHILE Grp_1049%
  WEND
  WHILE Grp_1050%
  WEND
  WHILE Grp_1051%
  WEND
  WHILE Grp_1052%
  WEND
  WHILE Grp_1053%
  WEND
  WHILE Grp_1054%
  WEND
  WHILE Grp_1055%
  WEND
  WHILE Grp_1056%
  WEND
  WHILE Grp_1057%
  WEND
  WHILE Grp_1058%
  WEND
  WHILE Grp_1059%
  WEND
  WHILE Grp_1060%
  WEND
  WHILE Grp_1061%
  WEND
  WHILE Grp_1062%
  WEND
  WHILE Grp_1063%
  WEND
  WHILE Grp_1064%
  WEND
  WHILE Grp_1065%
  WEND
  WHILE Grp_1066%
  WEND
  WHILE Grp_1067%
  WEND
  WHILE Grp_1068%
  WEND
  WHILE Grp_1069%
  WEND
  WHILE Grp_1070%
  WEND
  WHILE Grp_1071%
  WEND
  WHILE Grp_1072%
  WEND
  WHILE Grp_1073%
  WEND
  WHILE Grp_1074%
  WEND
  WHILE Grp_1075%
  WEND
  WHILE Grp_1076%
  WEND
  WHILE Grp_1077%
  WEND
  WHILE Grp_1078%
  WEND
  WHILE Grp_1079%
  WEND
  WHILE Grp_1080%
  WEND
  WHILE Grp_1081%
  WEND
  WHILE Grp_1082%
  WEND
  WHILE Grp_1083%
  WEND
  WHILE Grp_1084%
  WEND
  WHILE Grp_1085%
  WEND
  WHILE Grp_1086%
  WEND
  WHILE Grp_1087%
  WEND
  WHILE Grp_1088%
  WEND
  WHILE Grp_1089%
  WEND
  WHILE Grp_1090%
  WEND
  WHILE Grp_1091%
  WEND
  WHILE Grp_1092%
  WEND
  WHILE Grp_1093%
  WEND
  WHILE Grp_1094%
  WEND
  WHILE Grp_1095%
  WEND
  WHILE Grp_1096%
  WEND
  WHILE Grp_1097%
  WEND
  WHILE Grp_1098%
  WEND
  WHILE Grp_1099%
  WEND
  WHILE Grp_10100%
  WEND
  WHILE Grp_10101%
  WEND
  WHILE Grp_10102%
  WEND
  WHILE Grp_10103%
  WEND
  WHILE Grp_10104%
  WEND
  WHILE Grp_10105%
  WEND
  WHILE Grp_10106%
  WEND
  WHILE Grp_10107%
  WEND
  WHILE Grp_10108%
  WEND
  WHILE Grp_10109%
  WEND
  WHILE Grp_10110%
  WEND
  WHILE Grp_10111%
  WEND
  WHILE Grp_10112%
  WEND
  WHILE Grp_10113%
  WEND
  WHILE Grp_10114%
  WEND
  WHILE Grp_10115%
  WEND
  WHILE Grp_10116%
  WEND
  WHILE Grp_10117%
  WEND
  WHILE Grp_10118%
  WEND
  WHILE Grp_10119%
  WEND
  WHILE Grp_10120%
  WEND
  WHILE Grp_10121%
  WEND
  WHILE Grp_10122%
  WEND
  WHILE Grp_10123%
  WEND
  WHILE Grp_10124%
  WEND
  WHILE Grp_10125%
  WEND
  WHILE Grp_10126%
  WEND
  WHILE Grp_10127%
  WEND
  WHILE Grp_10128%
  WEND
  WHILE Grp_10129%
  WEND
  WHILE Grp_10130%
  WEND
  WHILE Grp_10131%
  WEND
  WHILE Grp_10132%
  WEND
  WHILE Grp_10133%
  WEND
  WHILE Grp_10134%
  WEND
  WHILE Grp_10135%
  WEND
  WHILE Grp_10136%
  WEND
  WHILE Grp_10137%
  WEND
  WHILE Grp_10138%
  WEND
  WHILE Grp_10139%
  WEND
  WHILE Grp_10140%
  WEND
  WHILE Grp_10141%
  WEND
  WHILE Grp_10142%
  WEND
  WHILE Grp_10143%
  WEND
  WHILE Grp_10144%
  WEND
  WHILE Grp_10145%
  WEND
  WHILE Grp_10146%
  WEND
  WHILE Grp_10147%
  WEND
  WHILE Grp_10148%
  WEND
  WHILE Grp_10149%
  WEND
  WHILE Grp_10150%
  WEND
  WHILE Grp_10151%
  WEND
  WHILE Grp_10152%
  WEND
  WHILE Grp_10153%
  WEND
  WHILE Grp_10154%
  WEND
  WHILE Grp_10155%
  WEND
  WHILE Grp_10156%
  WEND
  WHILE Grp_10157%
  WEND
  WHILE Grp_10158%
  WEND
  WHILE Grp_10159%
  WEND
  WHILE Grp_10160%
  WEND
  WHILE Grp_10161%
  WEND
  WHILE Grp_10162%
  WEND
  WHILE Grp_10163%
  WEND
  WHILE Grp_10164%
  WEND
  WHILE Grp_10165%
  WEND
  WHILE Grp_10166%
  WEND
  WHILE Grp_10167%
  WEND
  WHILE Grp_10168%
  WEND
  WHILE Grp_10169%
  WEND
  WHILE Grp_10170%
  WEND
  WHILE Grp_10171%
  WEND
  WHILE Grp_10172%
  WEND
  WHILE Grp_10173%
  WEND
  WHILE Grp_10174%
  WEND
  WHILE Grp_10175%
  WEND
  WHILE Grp_10176%
  WEND
  WHILE Grp_10177%
  WEND
  WHILE Grp_10178%
  WEND
  WHILE Grp_10179%
  WEND
  WHILE Grp_10180%
  WEND
  WHILE Grp_10181%
  WEND
  WHILE Grp_10182%
  WEND
  WHILE Grp_10183%
  WEND
  WHILE Grp_10184%
  WEND
  WHILE Grp_10185%
  WEND
  WHILE Grp_10186%
  WEND
  WHILE Grp_10187%
  WEND
  WHILE Grp_10188%
  WEND
  WHILE Grp_10189%
  WEND
  WHILE Grp_10190%
  WEND
  WHILE Grp_10191%
  WEND
  WHILE Grp_10192%
  WEND
  WHILE Grp_10193%
  WEND
  WHILE Grp_10194%
  WEND
  WHILE Grp_10195%
  WEND
  WHILE Grp_10196%
  WEND
  WHILE Grp_10197%
  WEND
  WHILE Grp_10198%
  WEND
  WHILE Grp_10199%
  WEND
  WHILE Grp_10200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1010%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1011%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1012%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1013%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1014%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1015%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1016%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1017%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1018%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1019%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1020%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1021%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1022%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1023%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1024%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1025%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1026%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1027%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1028%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1029%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1030%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1031%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1032%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1033%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1034%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1035%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1036%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1037%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1038%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1039%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1040%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1041%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1042%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1043%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1044%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1045%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1046%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1047%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1048%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1049%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1050%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1051%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1052%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1053%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1054%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1055%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1056%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1057%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1058%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1059%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1060%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1061%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1062%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1063%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1064%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1065%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1066%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1067%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1068%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1069%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1070%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1071%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1072%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1073%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1074%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1075%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1076%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1077%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1078%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1079%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1080%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1081%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1082%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1083%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1084%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1085%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1086%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1087%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1088%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1089%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1090%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1091%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1092%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1093%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1094%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1095%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1096%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1097%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1098%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1099%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_10200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_112%
  WEND
  WHILE Grp_113%
  WEND
  WHILE Grp_114%
  WEND
  WHILE Grp_115%
  WEND
  WHILE Grp_116%
  WEND
  WHILE Grp_117%
  WEND
  WHILE Grp_118%
  WEND
  WHILE Grp_119%
  WEND
  WHILE Grp_1110%
  WEND
  WHILE Grp_1111%
  WEND
  WHILE Grp_1112%
  WEND
  WHILE Grp_1113%
  WEND
  WHILE Grp_1114%
  WEND
  WHILE Grp_1115%
  WEND
  WHILE Grp_1116%
  WEND
  WHILE Grp_1117%
  WEND
  WHILE Grp_1118%
  WEND
  WHILE Grp_1119%
  WEND
  WHILE Grp_1120%
  WEND
  WHILE Grp_1121%
  WEND
  WHILE Grp_1122%
  WEND
  WHILE Grp_1123%
  WEND
  WHILE Grp_1124%
  WEND
  WHILE Grp_1125%
  WEND
  WHILE Grp_1126%
  WEND
  WHILE Grp_1127%
  WEND
  WHILE Grp_1128%
  WEND
  WHILE Grp_1129%
  WEND
  WHILE Grp_1130%
  WEND
  WHILE Grp_1131%
  WEND
  WHILE Grp_1132%
  WEND
  WHILE Grp_1133%
  WEND
  WHILE Grp_1134%
  WEND
  WHILE Grp_1135%
  WEND
  WHILE Grp_1136%
  WEND
  WHILE Grp_1137%
  WEND
  WHILE Grp_1138%
  WEND
  WHILE Grp_1139%
  WEND
  WHILE Grp_1140%
  WEND
  WHILE Grp_1141%
  WEND
  WHILE Grp_1142%
  WEND
  WHILE Grp_1143%
  WEND
  WHILE Grp_1144%
  WEND
  WHILE Grp_1145%
  WEND
  WHILE Grp_1146%
  WEND
  WHILE Grp_1147%
  WEND
  WHILE Grp_1148%
  WEND
  WHILE Grp_1149%
  WEND
  WHILE Grp_1150%
  WEND
  WHILE Grp_1151%
  WEND
  WHILE Grp_1152%
  WEND
  WHILE Grp_1153%
  WEND
  WHILE Grp_1154%
  WEND
  WHILE Grp_1155%
  WEND
  WHILE Grp_1156%
  WEND
  WHILE Grp_1157%
  WEND
  WHILE Grp_1158%
  WEND
  WHILE Grp_1159%
  WEND
  WHILE Grp_1160%
  WEND
  WHILE Grp_1161%
  WEND
  WHILE Grp_1162%
  WEND
  WHILE Grp_1163%
  WEND
  WHILE Grp_1164%
  WEND
  WHILE Grp_1165%
  WEND
  WHILE Grp_1166%
  WEND
  WHILE Grp_1167%
  WEND
  WHILE Grp_1168%
  WEND
  WHILE Grp_1169%
  WEND
  WHILE Grp_1170%
  WEND
  WHILE Grp_1171%
  WEND
  WHILE Grp_1172%
  WEND
  WHILE Grp_1173%
  WEND
  WHILE Grp_1174%
  WEND
  WHILE Grp_1175%
  WEND
  WHILE Grp_1176%
  WEND
  WHILE Grp_1177%
  WEND
  WHILE Grp_1178%
  WEND
  WHILE Grp_1179%
  WEND
  WHILE Grp_1180%
  WEND
  WHILE Grp_1181%
  WEND
  WHILE Grp_1182%
  WEND
  WHILE Grp_1183%
  WEND
  WHILE Grp_1184%
  WEND
  WHILE Grp_1185%
  WEND
  WHILE Grp_1186%
  WEND
  WHILE Grp_1187%
  WEND
  WHILE Grp_1188%
  WEND
  WHILE Grp_1189%
  WEND
  WHILE Grp_1190%
  WEND
  WHILE Grp_1191%
  WEND
  WHILE Grp_1192%
  WEND
  WHILE Grp_1193%
  WEND
  WHILE Grp_1194%
  WEND
  WHILE Grp_1195%
  WEND
  WHILE Grp_1196%
  WEND
  WHILE Grp_1197%
  WEND
  WHILE Grp_1198%
  WEND
  WHILE Grp_1199%
  WEND
  WHILE Grp_11100%
  WEND
  WHILE Grp_11101%
  WEND
  WHILE Grp_11102%
  WEND
  WHILE Grp_11103%
  WEND
  WHILE Grp_11104%
  WEND
  WHILE Grp_11105%
  WEND
  WHILE Grp_11106%
  WEND
  WHILE Grp_11107%
  WEND
  WHILE Grp_11108%
  WEND
  WHILE Grp_11109%
  WEND
  WHILE Grp_11110%
  WEND
  WHILE Grp_11111%
  WEND
  WHILE Grp_11112%
  WEND
  WHILE Grp_11113%
  WEND
  WHILE Grp_11114%
  WEND
  WHILE Grp_11115%
  WEND
  WHILE Grp_11116%
  WEND
  WHILE Grp_11117%
  WEND
  WHILE Grp_11118%
  WEND
  WHILE Grp_11119%
  WEND
  WHILE Grp_11120%
  WEND
  WHILE Grp_11121%
  WEND
  WHILE Grp_11122%
  WEND
  WHILE Grp_11123%
  WEND
  WHILE Grp_11124%
  WEND
  WHILE Grp_11125%
  WEND
  WHILE Grp_11126%
  WEND
  WHILE Grp_11127%
  WEND
  WHILE Grp_11128%
  WEND
  WHILE Grp_11129%
  WEND
  WHILE Grp_11130%
  WEND
  WHILE Grp_11131%
  WEND
  WHILE Grp_11132%
  WEND
  WHILE Grp_11133%
  WEND
  WHILE Grp_11134%
  WEND
  WHILE Grp_11135%
  WEND
  WHILE Grp_11136%
  WEND
  WHILE Grp_11137%
  WEND
  WHILE Grp_11138%
  WEND
  WHILE Grp_11139%
  WEND
  WHILE Grp_11140%
  WEND
  WHILE Grp_11141%
  WEND
  WHILE Grp_11142%
  WEND
  WHILE Grp_11143%
  WEND
  WHILE Grp_11144%
  WEND
  WHILE Grp_11145%
  WEND
  WHILE Grp_11146%
  WEND
  WHILE Grp_11147%
  WEND
  WHILE Grp_11148%
  WEND
  WHILE Grp_11149%
  WEND
  WHILE Grp_11150%
  WEND
  WHILE Grp_11151%
  WEND
  WHILE Grp_11152%
  WEND
  WHILE Grp_11153%
  WEND
  WHILE Grp_11154%
  WEND
  WHILE Grp_11155%
  WEND
  WHILE Grp_11156%
  WEND
  WHILE Grp_11157%
  WEND
  WHILE Grp_11158%
  WEND
  WHILE Grp_11159%
  WEND
  WHILE Grp_11160%
  WEND
  WHILE Grp_11161%
  WEND
  WHILE Grp_11162%
  WEND
  WHILE Grp_11163%
  WEND
  WHILE Grp_11164%
  WEND
  WHILE Grp_11165%
  WEND
  WHILE Grp_11166%
  WEND
  WHILE Grp_11167%
  WEND
  WHILE Grp_11168%
  WEND
  WHILE Grp_11169%
  WEND
  WHILE Grp_11170%
  WEND
  WHILE Grp_11171%
  WEND
  WHILE Grp_11172%
  WEND
  WHILE Grp_11173%
  WEND
  WHILE Grp_11174%
  WEND
  WHILE Grp_11175%
  WEND
  WHILE Grp_11176%
  WEND
  WHILE Grp_11177%
  WEND
  WHILE Grp_11178%
  WEND
  WHILE Grp_11179%
  WEND
  WHILE Grp_11180%
  WEND
  WHILE Grp_11181%
  WEND
  WHILE Grp_11182%
  WEND
  WHILE Grp_11183%
  WEND
  WHILE Grp_11184%
  WEND
  WHILE Grp_11185%
  WEND
  WHILE Grp_11186%
  WEND
  WHILE Grp_11187%
  WEND
  WHILE Grp_11188%
  WEND
  WHILE Grp_11189%
  WEND
  WHILE Grp_11190%
  WEND
  WHILE Grp_11191%
  WEND
  WHILE Grp_11192%
  WEND
  WHILE Grp_11193%
  WEND
  WHILE Grp_11194%
  WEND
  WHILE Grp_11195%
  WEND
  WHILE Grp_11196%
  WEND
  WHILE Grp_11197%
  WEND
  WHILE Grp_11198%
  WEND
  WHILE Grp_11199%
  WEND
  WHILE Grp_11200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_11200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_122%
  WEND
  WHILE Grp_123%
  WEND
  WHILE Grp_124%
  WEND
  WHILE Grp_125%
  WEND
  WHILE Grp_126%
  WEND
  WHILE Grp_127%
  WEND
  WHILE Grp_128%
  WEND
  WHILE Grp_129%
  WEND
  WHILE Grp_1210%
  WEND
  WHILE Grp_1211%
  WEND
  WHILE Grp_1212%
  WEND
  WHILE Grp_1213%
  WEND
  WHILE Grp_1214%
  WEND
  WHILE Grp_1215%
  WEND
  WHILE Grp_1216%
  WEND
  WHILE Grp_1217%
  WEND
  WHILE Grp_1218%
  WEND
  WHILE Grp_1219%
  WEND
  WHILE Grp_1220%
  WEND
  WHILE Grp_1221%
  WEND
  WHILE Grp_1222%
  WEND
  WHILE Grp_1223%
  WEND
  WHILE Grp_1224%
  WEND
  WHILE Grp_1225%
  WEND
  WHILE Grp_1226%
  WEND
  WHILE Grp_1227%
  WEND
  WHILE Grp_1228%
  WEND
  WHILE Grp_1229%
  WEND
  WHILE Grp_1230%
  WEND
  WHILE Grp_1231%
  WEND
  WHILE Grp_1232%
  WEND
  WHILE Grp_1233%
  WEND
  WHILE Grp_1234%
  WEND
  WHILE Grp_1235%
  WEND
  WHILE Grp_1236%
  WEND
  WHILE Grp_1237%
  WEND
  WHILE Grp_1238%
  WEND
  WHILE Grp_1239%
  WEND
  WHILE Grp_1240%
  WEND
  WHILE Grp_1241%
  WEND
  WHILE Grp_1242%
  WEND
  WHILE Grp_1243%
  WEND
  WHILE Grp_1244%
  WEND
  WHILE Grp_1245%
  WEND
  WHILE Grp_1246%
  WEND
  WHILE Grp_1247%
  WEND
  WHILE Grp_1248%
  WEND
  WHILE Grp_1249%
  WEND
  WHILE Grp_1250%
  WEND
  WHILE Grp_1251%
  WEND
  WHILE Grp_1252%
  WEND
  WHILE Grp_1253%
  WEND
  WHILE Grp_1254%
  WEND
  WHILE Grp_1255%
  WEND
  WHILE Grp_1256%
  WEND
  WHILE Grp_1257%
  WEND
  WHILE Grp_1258%
  WEND
  WHILE Grp_1259%
  WEND
  WHILE Grp_1260%
  WEND
  WHILE Grp_1261%
  WEND
  WHILE Grp_1262%
  WEND
  WHILE Grp_1263%
  WEND
  WHILE Grp_1264%
  WEND
  WHILE Grp_1265%
  WEND
  WHILE Grp_1266%
  WEND
  WHILE Grp_1267%
  WEND
  WHILE Grp_1268%
  WEND
  WHILE Grp_1269%
  WEND
  WHILE Grp_1270%
  WEND
  WHILE Grp_1271%
  WEND
  WHILE Grp_1272%
  WEND
  WHILE Grp_1273%
  WEND
  WHILE Grp_1274%
  WEND
  WHILE Grp_1275%
  WEND
  WHILE Grp_1276%
  WEND
  WHILE Grp_1277%
  WEND
  WHILE Grp_1278%
  WEND
  WHILE Grp_1279%
  WEND
  WHILE Grp_1280%
  WEND
  WHILE Grp_1281%
  WEND
  WHILE Grp_1282%
  WEND
  WHILE Grp_1283%
  WEND
  WHILE Grp_1284%
  WEND
  WHILE Grp_1285%
  WEND
  WHILE Grp_1286%
  WEND
  WHILE Grp_1287%
  WEND
  WHILE Grp_1288%
  WEND
  WHILE Grp_1289%
  WEND
  WHILE Grp_1290%
  WEND
  WHILE Grp_1291%
  WEND
  WHILE Grp_1292%
  WEND
  WHILE Grp_1293%
  WEND
  WHILE Grp_1294%
  WEND
  WHILE Grp_1295%
  WEND
  WHILE Grp_1296%
  WEND
  WHILE Grp_1297%
  WEND
  WHILE Grp_1298%
  WEND
  WHILE Grp_1299%
  WEND
  WHILE Grp_12100%
  WEND
  WHILE Grp_12101%
  WEND
  WHILE Grp_12102%
  WEND
  WHILE Grp_12103%
  WEND
  WHILE Grp_12104%
  WEND
  WHILE Grp_12105%
  WEND
  WHILE Grp_12106%
  WEND
  WHILE Grp_12107%
  WEND
  WHILE Grp_12108%
  WEND
  WHILE Grp_12109%
  WEND
  WHILE Grp_12110%
  WEND
  WHILE Grp_12111%
  WEND
  WHILE Grp_12112%
  WEND
  WHILE Grp_12113%
  WEND
  WHILE Grp_12114%
  WEND
  WHILE Grp_12115%
  WEND
  WHILE Grp_12116%
  WEND
  WHILE Grp_12117%
  WEND
  WHILE Grp_12118%
  WEND
  WHILE Grp_12119%
  WEND
  WHILE Grp_12120%
  WEND
  WHILE Grp_12121%
  WEND
  WHILE Grp_12122%
  WEND
  WHILE Grp_12123%
  WEND
  WHILE Grp_12124%
  WEND
  WHILE Grp_12125%
  WEND
  WHILE Grp_12126%
  WEND
  WHILE Grp_12127%
  WEND
  WHILE Grp_12128%
  WEND
  WHILE Grp_12129%
  WEND
  WHILE Grp_12130%
  WEND
  WHILE Grp_12131%
  WEND
  WHILE Grp_12132%
  WEND
  WHILE Grp_12133%
  WEND
  WHILE Grp_12134%
  WEND
  WHILE Grp_12135%
  WEND
  WHILE Grp_12136%
  WEND
  WHILE Grp_12137%
  WEND
  WHILE Grp_12138%
  WEND
  WHILE Grp_12139%
  WEND
  WHILE Grp_12140%
  WEND
  WHILE Grp_12141%
  WEND
  WHILE Grp_12142%
  WEND
  WHILE Grp_12143%
  WEND
  WHILE Grp_12144%
  WEND
  WHILE Grp_12145%
  WEND
  WHILE Grp_12146%
  WEND
  WHILE Grp_12147%
  WEND
  WHILE Grp_12148%
  WEND
  WHILE Grp_12149%
  WEND
  WHILE Grp_12150%
  WEND
  WHILE Grp_12151%
  WEND
  WHILE Grp_12152%
  WEND
  WHILE Grp_12153%
  WEND
  WHILE Grp_12154%
  WEND
  WHILE Grp_12155%
  WEND
  WHILE Grp_12156%
  WEND
  WHILE Grp_12157%
  WEND
  WHILE Grp_12158%
  WEND
  WHILE Grp_12159%
  WEND
  WHILE Grp_12160%
  WEND
  WHILE Grp_12161%
  WEND
  WHILE Grp_12162%
  WEND
  WHILE Grp_12163%
  WEND
  WHILE Grp_12164%
  WEND
  WHILE Grp_12165%
  WEND
  WHILE Grp_12166%
  WEND
  WHILE Grp_12167%
  WEND
  WHILE Grp_12168%
  WEND
  WHILE Grp_12169%
  WEND
  WHILE Grp_12170%
  WEND
  WHILE Grp_12171%
  WEND
  WHILE Grp_12172%
  WEND
  WHILE Grp_12173%
  WEND
  WHILE Grp_12174%
  WEND
  WHILE Grp_12175%
  WEND
  WHILE Grp_12176%
  WEND
  WHILE Grp_12177%
  WEND
  WHILE Grp_12178%
  WEND
  WHILE Grp_12179%
  WEND
  WHILE Grp_12180%
  WEND
  WHILE Grp_12181%
  WEND
  WHILE Grp_12182%
  WEND
  WHILE Grp_12183%
  WEND
  WHILE Grp_12184%
  WEND
  WHILE Grp_12185%
  WEND
  WHILE Grp_12186%
  WEND
  WHILE Grp_12187%
  WEND
  WHILE Grp_12188%
  WEND
  WHILE Grp_12189%
  WEND
  WHILE Grp_12190%
  WEND
  WHILE Grp_12191%
  WEND
  WHILE Grp_12192%
  WEND
  WHILE Grp_12193%
  WEND
  WHILE Grp_12194%
  WEND
  WHILE Grp_12195%
  WEND
  WHILE Grp_12196%
  WEND
  WHILE Grp_12197%
  WEND
  WHILE Grp_12198%
  WEND
  WHILE Grp_12199%
  WEND
  WHILE Grp_12200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1210%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1211%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1212%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1213%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1214%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1215%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1216%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1217%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1218%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1219%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1220%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1221%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1222%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1223%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1224%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1225%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1226%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1227%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1228%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1229%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1230%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1231%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1232%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1233%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1234%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1235%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1236%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1237%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1238%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1239%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1240%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1241%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1242%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1243%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1244%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1245%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1246%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1247%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1248%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1249%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1250%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1251%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1252%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1253%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1254%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1255%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1256%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1257%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1258%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1259%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1260%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1261%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1262%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1263%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1264%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1265%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1266%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1267%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1268%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1269%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1270%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1271%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1272%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1273%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1274%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1275%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1276%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1277%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1278%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1279%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1280%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1281%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1282%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1283%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1284%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1285%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1286%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1287%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1288%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1289%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1290%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1291%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1292%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1293%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1294%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1295%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1296%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1297%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1298%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1299%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_12200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_132%
  WEND
  WHILE Grp_133%
  WEND
  WHILE Grp_134%
  WEND
  WHILE Grp_135%
  WEND
  WHILE Grp_136%
  WEND
  WHILE Grp_137%
  WEND
  WHILE Grp_138%
  WEND
  WHILE Grp_139%
  WEND
  WHILE Grp_1310%
  WEND
  WHILE Grp_1311%
  WEND
  WHILE Grp_1312%
  WEND
  WHILE Grp_1313%
  WEND
  WHILE Grp_1314%
  WEND
  WHILE Grp_1315%
  WEND
  WHILE Grp_1316%
  WEND
  WHILE Grp_1317%
  WEND
  WHILE Grp_1318%
  WEND
  WHILE Grp_1319%
  WEND
  WHILE Grp_1320%
  WEND
  WHILE Grp_1321%
  WEND
  WHILE Grp_1322%
  WEND
  WHILE Grp_1323%
  WEND
  WHILE Grp_1324%
  WEND
  WHILE Grp_1325%
  WEND
  WHILE Grp_1326%
  WEND
  WHILE Grp_1327%
  WEND
  WHILE Grp_1328%
  WEND
  WHILE Grp_1329%
  WEND
  WHILE Grp_1330%
  WEND
  WHILE Grp_1331%
  WEND
  WHILE Grp_1332%
  WEND
  WHILE Grp_1333%
  WEND
  WHILE Grp_1334%
  WEND
  WHILE Grp_1335%
  WEND
  WHILE Grp_1336%
  WEND
  WHILE Grp_1337%
  WEND
  WHILE Grp_1338%
  WEND
  WHILE Grp_1339%
  WEND
  WHILE Grp_1340%
  WEND
  WHILE Grp_1341%
  WEND
  WHILE Grp_1342%
  WEND
  WHILE Grp_1343%
  WEND
  WHILE Grp_1344%
  WEND
  WHILE Grp_1345%
  WEND
  WHILE Grp_1346%
  WEND
  WHILE Grp_1347%
  WEND
  WHILE Grp_1348%
  WEND
  WHILE Grp_1349%
  WEND
  WHILE Grp_1350%
  WEND
  WHILE Grp_1351%
  WEND
  WHILE Grp_1352%
  WEND
  WHILE Grp_1353%
  WEND
  WHILE Grp_1354%
  WEND
  WHILE Grp_1355%
  WEND
  WHILE Grp_1356%
  WEND
  WHILE Grp_1357%
  WEND
  WHILE Grp_1358%
  WEND
  WHILE Grp_1359%
  WEND
  WHILE Grp_1360%
  WEND
  WHILE Grp_1361%
  WEND
  WHILE Grp_1362%
  WEND
  WHILE Grp_1363%
  WEND
  WHILE Grp_1364%
  WEND
  WHILE Grp_1365%
  WEND
  WHILE Grp_1366%
  WEND
  WHILE Grp_1367%
  WEND
  WHILE Grp_1368%
  WEND
  WHILE Grp_1369%
  WEND
  WHILE Grp_1370%
  WEND
  WHILE Grp_1371%
  WEND
  WHILE Grp_1372%
  WEND
  WHILE Grp_1373%
  WEND
  WHILE Grp_1374%
  WEND
  WHILE Grp_1375%
  WEND
  WHILE Grp_1376%
  WEND
  WHILE Grp_1377%
  WEND
  WHILE Grp_1378%
  WEND
  WHILE Grp_1379%
  WEND
  WHILE Grp_1380%
  WEND
  WHILE Grp_1381%
  WEND
  WHILE Grp_1382%
  WEND
  WHILE Grp_1383%
  WEND
  WHILE Grp_1384%
  WEND
  WHILE Grp_1385%
  WEND
  WHILE Grp_1386%
  WEND
  WHILE Grp_1387%
  WEND
  WHILE Grp_1388%
  WEND
  WHILE Grp_1389%
  WEND
  WHILE Grp_1390%
  WEND
  WHILE Grp_1391%
  WEND
  WHILE Grp_1392%
  WEND
  WHILE Grp_1393%
  WEND
  WHILE Grp_1394%
  WEND
  WHILE Grp_1395%
  WEND
  WHILE Grp_1396%
  WEND
  WHILE Grp_1397%
  WEND
  WHILE Grp_1398%
  WEND
  WHILE Grp_1399%
  WEND
  WHILE Grp_13100%
  WEND
  WHILE Grp_13101%
  WEND
  WHILE Grp_13102%
  WEND
  WHILE Grp_13103%
  WEND
  WHILE Grp_13104%
  WEND
  WHILE Grp_13105%
  WEND
  WHILE Grp_13106%
  WEND
  WHILE Grp_13107%
  WEND
  WHILE Grp_13108%
  WEND
  WHILE Grp_13109%
  WEND
  WHILE Grp_13110%
  WEND
  WHILE Grp_13111%
  WEND
  WHILE Grp_13112%
  WEND
  WHILE Grp_13113%
  WEND
  WHILE Grp_13114%
  WEND
  WHILE Grp_13115%
  WEND
  WHILE Grp_13116%
  WEND
  WHILE Grp_13117%
  WEND
  WHILE Grp_13118%
  WEND
  WHILE Grp_13119%
  WEND
  WHILE Grp_13120%
  WEND
  WHILE Grp_13121%
  WEND
  WHILE Grp_13122%
  WEND
  WHILE Grp_13123%
  WEND
  WHILE Grp_13124%
  WEND
  WHILE Grp_13125%
  WEND
  WHILE Grp_13126%
  WEND
  WHILE Grp_13127%
  WEND
  WHILE Grp_13128%
  WEND
  WHILE Grp_13129%
  WEND
  WHILE Grp_13130%
  WEND
  WHILE Grp_13131%
  WEND
  WHILE Grp_13132%
  WEND
  WHILE Grp_13133%
  WEND
  WHILE Grp_13134%
  WEND
  WHILE Grp_13135%
  WEND
  WHILE Grp_13136%
  WEND
  WHILE Grp_13137%
  WEND
  WHILE Grp_13138%
  WEND
  WHILE Grp_13139%
  WEND
  WHILE Grp_13140%
  WEND
  WHILE Grp_13141%
  WEND
  WHILE Grp_13142%
  WEND
  WHILE Grp_13143%
  WEND
  WHILE Grp_13144%
  WEND
  WHILE Grp_13145%
  WEND
  WHILE Grp_13146%
  WEND
  WHILE Grp_13147%
  WEND
  WHILE Grp_13148%
  WEND
  WHILE Grp_13149%
  WEND
  WHILE Grp_13150%
  WEND
  WHILE Grp_13151%
  WEND
  WHILE Grp_13152%
  WEND
  WHILE Grp_13153%
  WEND
  WHILE Grp_13154%
  WEND
  WHILE Grp_13155%
  WEND
  WHILE Grp_13156%
  WEND
  WHILE Grp_13157%
  WEND
  WHILE Grp_13158%
  WEND
  WHILE Grp_13159%
  WEND
  WHILE Grp_13160%
  WEND
  WHILE Grp_13161%
  WEND
  WHILE Grp_13162%
  WEND
  WHILE Grp_13163%
  WEND
  WHILE Grp_13164%
  WEND
  WHILE Grp_13165%
  WEND
  WHILE Grp_13166%
  WEND
  WHILE Grp_13167%
  WEND
  WHILE Grp_13168%
  WEND
  WHILE Grp_13169%
  WEND
  WHILE Grp_13170%
  WEND
  WHILE Grp_13171%
  WEND
  WHILE Grp_13172%
  WEND
  WHILE Grp_13173%
  WEND
  WHILE Grp_13174%
  WEND
  WHILE Grp_13175%
  WEND
  WHILE Grp_13176%
  WEND
  WHILE Grp_13177%
  WEND
  WHILE Grp_13178%
  WEND
  WHILE Grp_13179%
  WEND
  WHILE Grp_13180%
  WEND
  WHILE Grp_13181%
  WEND
  WHILE Grp_13182%
  WEND
  WHILE Grp_13183%
  WEND
  WHILE Grp_13184%
  WEND
  WHILE Grp_13185%
  WEND
  WHILE Grp_13186%
  WEND
  WHILE Grp_13187%
  WEND
  WHILE Grp_13188%
  WEND
  WHILE Grp_13189%
  WEND
  WHILE Grp_13190%
  WEND
  WHILE Grp_13191%
  WEND
  WHILE Grp_13192%
  WEND
  WHILE Grp_13193%
  WEND
  WHILE Grp_13194%
  WEND
  WHILE Grp_13195%
  WEND
  WHILE Grp_13196%
  WEND
  WHILE Grp_13197%
  WEND
  WHILE Grp_13198%
  WEND
  WHILE Grp_13199%
  WEND
  WHILE Grp_13200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1310%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1311%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1312%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1313%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1314%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1315%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1316%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1317%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1318%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1319%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1320%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1321%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1322%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1323%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1324%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1325%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1326%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1327%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1328%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1329%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1330%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1331%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1332%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1333%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1334%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1335%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1336%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1337%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1338%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1339%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1340%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1341%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1342%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1343%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1344%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1345%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1346%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1347%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1348%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1349%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1350%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1351%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1352%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1353%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1354%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1355%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1356%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1357%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1358%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1359%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1360%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1361%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1362%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1363%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1364%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1365%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1366%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1367%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1368%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1369%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1370%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1371%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1372%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1373%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1374%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1375%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1376%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1377%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1378%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1379%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1380%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1381%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1382%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1383%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1384%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1385%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1386%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1387%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1388%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1389%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1390%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1391%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1392%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1393%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1394%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1395%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1396%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1397%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1398%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1399%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_13200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_142%
  WEND
  WHILE Grp_143%
  WEND
  WHILE Grp_144%
  WEND
  WHILE Grp_145%
  WEND
  WHILE Grp_146%
  WEND
  WHILE Grp_147%
  WEND
  WHILE Grp_148%
  WEND
  WHILE Grp_149%
  WEND
  WHILE Grp_1410%
  WEND
  WHILE Grp_1411%
  WEND
  WHILE Grp_1412%
  WEND
  WHILE Grp_1413%
  WEND
  WHILE Grp_1414%
  WEND
  WHILE Grp_1415%
  WEND
  WHILE Grp_1416%
  WEND
  WHILE Grp_1417%
  WEND
  WHILE Grp_1418%
  WEND
  WHILE Grp_1419%
  WEND
  WHILE Grp_1420%
  WEND
  WHILE Grp_1421%
  WEND
  WHILE Grp_1422%
  WEND
  WHILE Grp_1423%
  WEND
  WHILE Grp_1424%
  WEND
  WHILE Grp_1425%
  WEND
  WHILE Grp_1426%
  WEND
  WHILE Grp_1427%
  WEND
  WHILE Grp_1428%
  WEND
  WHILE Grp_1429%
  WEND
  WHILE Grp_1430%
  WEND
  WHILE Grp_1431%
  WEND
  WHILE Grp_1432%
  WEND
  WHILE Grp_1433%
  WEND
  WHILE Grp_1434%
  WEND
  WHILE Grp_1435%
  WEND
  WHILE Grp_1436%
  WEND
  WHILE Grp_1437%
  WEND
  WHILE Grp_1438%
  WEND
  WHILE Grp_1439%
  WEND
  WHILE Grp_1440%
  WEND
  WHILE Grp_1441%
  WEND
  WHILE Grp_1442%
  WEND
  WHILE Grp_1443%
  WEND
  WHILE Grp_1444%
  WEND
  WHILE Grp_1445%
  WEND
  WHILE Grp_1446%
  WEND
  WHILE Grp_1447%
  WEND
  WHILE Grp_1448%
  WEND
  WHILE Grp_1449%
  WEND
  WHILE Grp_1450%
  WEND
  WHILE Grp_1451%
  WEND
  WHILE Grp_1452%
  WEND
  WHILE Grp_1453%
  WEND
  WHILE Grp_1454%
  WEND
  WHILE Grp_1455%
  WEND
  WHILE Grp_1456%
  WEND
  WHILE Grp_1457%
  WEND
  WHILE Grp_1458%
  WEND
  WHILE Grp_1459%
  WEND
  WHILE Grp_1460%
  WEND
  WHILE Grp_1461%
  WEND
  WHILE Grp_1462%
  WEND
  WHILE Grp_1463%
  WEND
  WHILE Grp_1464%
  WEND
  WHILE Grp_1465%
  WEND
  WHILE Grp_1466%
  WEND
  WHILE Grp_1467%
  WEND
  WHILE Grp_1468%
  WEND
  WHILE Grp_1469%
  WEND
  WHILE Grp_1470%
  WEND
  WHILE Grp_1471%
  WEND
  WHILE Grp_1472%
  WEND
  WHILE Grp_1473%
  WEND
  WHILE Grp_1474%
  WEND
  WHILE Grp_1475%
  WEND
  WHILE Grp_1476%
  WEND
  WHILE Grp_1477%
  WEND
  WHILE Grp_1478%
  WEND
  WHILE Grp_1479%
  WEND
  WHILE Grp_1480%
  WEND
  WHILE Grp_1481%
  WEND
  WHILE Grp_1482%
  WEND
  WHILE Grp_1483%
  WEND
  WHILE Grp_1484%
  WEND
  WHILE Grp_1485%
  WEND
  WHILE Grp_1486%
  WEND
  WHILE Grp_1487%
  WEND
  WHILE Grp_1488%
  WEND
  WHILE Grp_1489%
  WEND
  WHILE Grp_1490%
  WEND
  WHILE Grp_1491%
  WEND
  WHILE Grp_1492%
  WEND
  WHILE Grp_1493%
  WEND
  WHILE Grp_1494%
  WEND
  WHILE Grp_1495%
  WEND
  WHILE Grp_1496%
  WEND
  WHILE Grp_1497%
  WEND
  WHILE Grp_1498%
  WEND
  WHILE Grp_1499%
  WEND
  WHILE Grp_14100%
  WEND
  WHILE Grp_14101%
  WEND
  WHILE Grp_14102%
  WEND
  WHILE Grp_14103%
  WEND
  WHILE Grp_14104%
  WEND
  WHILE Grp_14105%
  WEND
  WHILE Grp_14106%
  WEND
  WHILE Grp_14107%
  WEND
  WHILE Grp_14108%
  WEND
  WHILE Grp_14109%
  WEND
  WHILE Grp_14110%
  WEND
  WHILE Grp_14111%
  WEND
  WHILE Grp_14112%
  WEND
  WHILE Grp_14113%
  WEND
  WHILE Grp_14114%
  WEND
  WHILE Grp_14115%
  WEND
  WHILE Grp_14116%
  WEND
  WHILE Grp_14117%
  WEND
  WHILE Grp_14118%
  WEND
  WHILE Grp_14119%
  WEND
  WHILE Grp_14120%
  WEND
  WHILE Grp_14121%
  WEND
  WHILE Grp_14122%
  WEND
  WHILE Grp_14123%
  WEND
  WHILE Grp_14124%
  WEND
  WHILE Grp_14125%
  WEND
  WHILE Grp_14126%
  WEND
  WHILE Grp_14127%
  WEND
  WHILE Grp_14128%
  WEND
  WHILE Grp_14129%
  WEND
  WHILE Grp_14130%
  WEND
  WHILE Grp_14131%
  WEND
  WHILE Grp_14132%
  WEND
  WHILE Grp_14133%
  WEND
  WHILE Grp_14134%
  WEND
  WHILE Grp_14135%
  WEND
  WHILE Grp_14136%
  WEND
  WHILE Grp_14137%
  WEND
  WHILE Grp_14138%
  WEND
  WHILE Grp_14139%
  WEND
  WHILE Grp_14140%
  WEND
  WHILE Grp_14141%
  WEND
  WHILE Grp_14142%
  WEND
  WHILE Grp_14143%
  WEND
  WHILE Grp_14144%
  WEND
  WHILE Grp_14145%
  WEND
  WHILE Grp_14146%
  WEND
  WHILE Grp_14147%
  WEND
  WHILE Grp_14148%
  WEND
  WHILE Grp_14149%
  WEND
  WHILE Grp_14150%
  WEND
  WHILE Grp_14151%
  WEND
  WHILE Grp_14152%
  WEND
  WHILE Grp_14153%
  WEND
  WHILE Grp_14154%
  WEND
  WHILE Grp_14155%
  WEND
  WHILE Grp_14156%
  WEND
  WHILE Grp_14157%
  WEND
  WHILE Grp_14158%
  WEND
  WHILE Grp_14159%
  WEND
  WHILE Grp_14160%
  WEND
  WHILE Grp_14161%
  WEND
  WHILE Grp_14162%
  WEND
  WHILE Grp_14163%
  WEND
  WHILE Grp_14164%
  WEND
  WHILE Grp_14165%
  WEND
  WHILE Grp_14166%
  WEND
  WHILE Grp_14167%
  WEND
  WHILE Grp_14168%
  WEND
  WHILE Grp_14169%
  WEND
  WHILE Grp_14170%
  WEND
  WHILE Grp_14171%
  WEND
  WHILE Grp_14172%
  WEND
  WHILE Grp_14173%
  WEND
  WHILE Grp_14174%
  WEND
  WHILE Grp_14175%
  WEND
  WHILE Grp_14176%
  WEND
  WHILE Grp_14177%
  WEND
  WHILE Grp_14178%
  WEND
  WHILE Grp_14179%
  WEND
  WHILE Grp_14180%
  WEND
  WHILE Grp_14181%
  WEND
  WHILE Grp_14182%
  WEND
  WHILE Grp_14183%
  WEND
  WHILE Grp_14184%
  WEND
  WHILE Grp_14185%
  WEND
  WHILE Grp_14186%
  WEND
  WHILE Grp_14187%
  WEND
  WHILE Grp_14188%
  WEND
  WHILE Grp_14189%
  WEND
  WHILE Grp_14190%
  WEND
  WHILE Grp_14191%
  WEND
  WHILE Grp_14192%
  WEND
  WHILE Grp_14193%
  WEND
  WHILE Grp_14194%
  WEND
  WHILE Grp_14195%
  WEND
  WHILE Grp_14196%
  WEND
  WHILE Grp_14197%
  WEND
  WHILE Grp_14198%
  WEND
  WHILE Grp_14199%
  WEND
  WHILE Grp_14200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1410%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1411%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1412%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1413%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1414%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1415%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1416%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1417%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1418%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1419%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1420%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1421%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1422%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1423%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1424%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1425%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1426%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1427%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1428%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1429%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1430%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1431%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1432%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1433%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1434%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1435%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1436%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1437%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1438%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1439%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1440%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1441%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1442%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1443%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1444%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1445%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1446%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1447%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1448%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1449%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1450%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1451%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1452%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1453%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1454%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1455%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1456%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1457%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1458%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1459%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1460%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1461%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1462%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1463%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1464%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1465%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1466%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1467%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1468%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1469%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1470%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1471%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1472%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1473%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1474%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1475%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1476%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1477%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1478%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1479%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1480%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1481%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1482%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1483%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1484%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1485%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1486%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1487%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1488%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1489%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1490%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1491%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1492%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1493%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1494%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1495%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1496%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1497%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1498%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1499%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_14200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_152%
  WEND
  WHILE Grp_153%
  WEND
  WHILE Grp_154%
  WEND
  WHILE Grp_155%
  WEND
  WHILE Grp_156%
  WEND
  WHILE Grp_157%
  WEND
  WHILE Grp_158%
  WEND
  WHILE Grp_159%
  WEND
  WHILE Grp_1510%
  WEND
  WHILE Grp_1511%
  WEND
  WHILE Grp_1512%
  WEND
  WHILE Grp_1513%
  WEND
  WHILE Grp_1514%
  WEND
  WHILE Grp_1515%
  WEND
  WHILE Grp_1516%
  WEND
  WHILE Grp_1517%
  WEND
  WHILE Grp_1518%
  WEND
  WHILE Grp_1519%
  WEND
  WHILE Grp_1520%
  WEND
  WHILE Grp_1521%
  WEND
  WHILE Grp_1522%
  WEND
  WHILE Grp_1523%
  WEND
  WHILE Grp_1524%
  WEND
  WHILE Grp_1525%
  WEND
  WHILE Grp_1526%
  WEND
  WHILE Grp_1527%
  WEND
  WHILE Grp_1528%
  WEND
  WHILE Grp_1529%
  WEND
  WHILE Grp_1530%
  WEND
  WHILE Grp_1531%
  WEND
  WHILE Grp_1532%
  WEND
  WHILE Grp_1533%
  WEND
  WHILE Grp_1534%
  WEND
  WHILE Grp_1535%
  WEND
  WHILE Grp_1536%
  WEND
  WHILE Grp_1537%
  WEND
  WHILE Grp_1538%
  WEND
  WHILE Grp_1539%
  WEND
  WHILE Grp_1540%
  WEND
  WHILE Grp_1541%
  WEND
  WHILE Grp_1542%
  WEND
  WHILE Grp_1543%
  WEND
  WHILE Grp_1544%
  WEND
  WHILE Grp_1545%
  WEND
  WHILE Grp_1546%
  WEND
  WHILE Grp_1547%
  WEND
  WHILE Grp_1548%
  WEND
  WHILE Grp_1549%
  WEND
  WHILE Grp_1550%
  WEND
  WHILE Grp_1551%
  WEND
  WHILE Grp_1552%
  WEND
  WHILE Grp_1553%
  WEND
  WHILE Grp_1554%
  WEND
  WHILE Grp_1555%
  WEND
  WHILE Grp_1556%
  WEND
  WHILE Grp_1557%
  WEND
  WHILE Grp_1558%
  WEND
  WHILE Grp_1559%
  WEND
  WHILE Grp_1560%
  WEND
  WHILE Grp_1561%
  WEND
  WHILE Grp_1562%
  WEND
  WHILE Grp_1563%
  WEND
  WHILE Grp_1564%
  WEND
  WHILE Grp_1565%
  WEND
  WHILE Grp_1566%
  WEND
  WHILE Grp_1567%
  WEND
  WHILE Grp_1568%
  WEND
  WHILE Grp_1569%
  WEND
  WHILE Grp_1570%
  WEND
  WHILE Grp_1571%
  WEND
  WHILE Grp_1572%
  WEND
  WHILE Grp_1573%
  WEND
  WHILE Grp_1574%
  WEND
  WHILE Grp_1575%
  WEND
  WHILE Grp_1576%
  WEND
  WHILE Grp_1577%
  WEND
  WHILE Grp_1578%
  WEND
  WHILE Grp_1579%
  WEND
  WHILE Grp_1580%
  WEND
  WHILE Grp_1581%
  WEND
  WHILE Grp_1582%
  WEND
  WHILE Grp_1583%
  WEND
  WHILE Grp_1584%
  WEND
  WHILE Grp_1585%
  WEND
  WHILE Grp_1586%
  WEND
  WHILE Grp_1587%
  WEND
  WHILE Grp_1588%
  WEND
  WHILE Grp_1589%
  WEND
  WHILE Grp_1590%
  WEND
  WHILE Grp_1591%
  WEND
  WHILE Grp_1592%
  WEND
  WHILE Grp_1593%
  WEND
  WHILE Grp_1594%
  WEND
  WHILE Grp_1595%
  WEND
  WHILE Grp_1596%
  WEND
  WHILE Grp_1597%
  WEND
  WHILE Grp_1598%
  WEND
  WHILE Grp_1599%
  WEND
  WHILE Grp_15100%
  WEND
  WHILE Grp_15101%
  WEND
  WHILE Grp_15102%
  WEND
  WHILE Grp_15103%
  WEND
  WHILE Grp_15104%
  WEND
  WHILE Grp_15105%
  WEND
  WHILE Grp_15106%
  WEND
  WHILE Grp_15107%
  WEND
  WHILE Grp_15108%
  WEND
  WHILE Grp_15109%
  WEND
  WHILE Grp_15110%
  WEND
  WHILE Grp_15111%
  WEND
  WHILE Grp_15112%
  WEND
  WHILE Grp_15113%
  WEND
  WHILE Grp_15114%
  WEND
  WHILE Grp_15115%
  WEND
  WHILE Grp_15116%
  WEND
  WHILE Grp_15117%
  WEND
  WHILE Grp_15118%
  WEND
  WHILE Grp_15119%
  WEND
  WHILE Grp_15120%
  WEND
  WHILE Grp_15121%
  WEND
  WHILE Grp_15122%
  WEND
  WHILE Grp_15123%
  WEND
  WHILE Grp_15124%
  WEND
  WHILE Grp_15125%
  WEND
  WHILE Grp_15126%
  WEND
  WHILE Grp_15127%
  WEND
  WHILE Grp_15128%
  WEND
  WHILE Grp_15129%
  WEND
  WHILE Grp_15130%
  WEND
  WHILE Grp_15131%
  WEND
  WHILE Grp_15132%
  WEND
  WHILE Grp_15133%
  WEND
  WHILE Grp_15134%
  WEND
  WHILE Grp_15135%
  WEND
  WHILE Grp_15136%
  WEND
  WHILE Grp_15137%
  WEND
  WHILE Grp_15138%
  WEND
  WHILE Grp_15139%
  WEND
  WHILE Grp_15140%
  WEND
  WHILE Grp_15141%
  WEND
  WHILE Grp_15142%
  WEND
  WHILE Grp_15143%
  WEND
  WHILE Grp_15144%
  WEND
  WHILE Grp_15145%
  WEND
  WHILE Grp_15146%
  WEND
  WHILE Grp_15147%
  WEND
  WHILE Grp_15148%
  WEND
  WHILE Grp_15149%
  WEND
  WHILE Grp_15150%
  WEND
  WHILE Grp_15151%
  WEND
  WHILE Grp_15152%
  WEND
  WHILE Grp_15153%
  WEND
  WHILE Grp_15154%
  WEND
  WHILE Grp_15155%
  WEND
  WHILE Grp_15156%
  WEND
  WHILE Grp_15157%
  WEND
  WHILE Grp_15158%
  WEND
  WHILE Grp_15159%
  WEND
  WHILE Grp_15160%
  WEND
  WHILE Grp_15161%
  WEND
  WHILE Grp_15162%
  WEND
  WHILE Grp_15163%
  WEND
  WHILE Grp_15164%
  WEND
  WHILE Grp_15165%
  WEND
  WHILE Grp_15166%
  WEND
  WHILE Grp_15167%
  WEND
  WHILE Grp_15168%
  WEND
  WHILE Grp_15169%
  WEND
  WHILE Grp_15170%
  WEND
  WHILE Grp_15171%
  WEND
  WHILE Grp_15172%
  WEND
  WHILE Grp_15173%
  WEND
  WHILE Grp_15174%
  WEND
  WHILE Grp_15175%
  WEND
  WHILE Grp_15176%
  WEND
  WHILE Grp_15177%
  WEND
  WHILE Grp_15178%
  WEND
  WHILE Grp_15179%
  WEND
  WHILE Grp_15180%
  WEND
  WHILE Grp_15181%
  WEND
  WHILE Grp_15182%
  WEND
  WHILE Grp_15183%
  WEND
  WHILE Grp_15184%
  WEND
  WHILE Grp_15185%
  WEND
  WHILE Grp_15186%
  WEND
  WHILE Grp_15187%
  WEND
  WHILE Grp_15188%
  WEND
  WHILE Grp_15189%
  WEND
  WHILE Grp_15190%
  WEND
  WHILE Grp_15191%
  WEND
  WHILE Grp_15192%
  WEND
  WHILE Grp_15193%
  WEND
  WHILE Grp_15194%
  WEND
  WHILE Grp_15195%
  WEND
  WHILE Grp_15196%
  WEND
  WHILE Grp_15197%
  WEND
  WHILE Grp_15198%
  WEND
  WHILE Grp_15199%
  WEND
  WHILE Grp_15200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1510%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1511%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1512%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1513%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1514%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1515%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1516%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1517%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1518%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1519%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1520%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1521%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1522%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1523%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1524%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1525%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1526%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1527%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1528%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1529%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1530%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1531%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1532%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1533%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1534%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1535%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1536%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1537%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1538%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1539%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1540%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1541%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1542%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1543%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1544%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1545%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1546%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1547%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1548%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1549%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1550%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1551%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1552%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1553%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1554%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1555%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1556%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1557%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1558%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1559%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1560%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1561%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1562%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1563%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1564%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1565%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1566%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1567%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1568%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1569%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1570%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1571%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1572%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1573%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1574%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1575%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1576%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1577%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1578%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1579%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1580%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1581%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1582%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1583%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1584%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1585%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1586%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1587%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1588%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1589%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1590%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1591%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1592%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1593%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1594%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1595%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1596%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1597%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1598%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1599%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_15200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Grp_162%
  WEND
  WHILE Grp_163%
  WEND
  WHILE Grp_164%
  WEND
  WHILE Grp_165%
  WEND
  WHILE Grp_166%
  WEND
  WHILE Grp_167%
  WEND
  WHILE Grp_168%
  WEND
  WHILE Grp_169%
  WEND
  WHILE Grp_1610%
  WEND
  WHILE Grp_1611%
  WEND
  WHILE Grp_1612%
  WEND
  WHILE Grp_1613%
  WEND
  WHILE Grp_1614%
  WEND
  WHILE Grp_1615%
  WEND
  WHILE Grp_1616%
  WEND
  WHILE Grp_1617%
  WEND
  WHILE Grp_1618%
  WEND
  WHILE Grp_1619%
  WEND
  WHILE Grp_1620%
  WEND
  WHILE Grp_1621%
  WEND
  WHILE Grp_1622%
  WEND
  WHILE Grp_1623%
  WEND
  WHILE Grp_1624%
  WEND
  WHILE Grp_1625%
  WEND
  WHILE Grp_1626%
  WEND
  WHILE Grp_1627%
  WEND
  WHILE Grp_1628%
  WEND
  WHILE Grp_1629%
  WEND
  WHILE Grp_1630%
  WEND
  WHILE Grp_1631%
  WEND
  WHILE Grp_1632%
  WEND
  WHILE Grp_1633%
  WEND
  WHILE Grp_1634%
  WEND
  WHILE Grp_1635%
  WEND
  WHILE Grp_1636%
  WEND
  WHILE Grp_1637%
  WEND
  WHILE Grp_1638%
  WEND
  WHILE Grp_1639%
  WEND
  WHILE Grp_1640%
  WEND
  WHILE Grp_1641%
  WEND
  WHILE Grp_1642%
  WEND
  WHILE Grp_1643%
  WEND
  WHILE Grp_1644%
  WEND
  WHILE Grp_1645%
  WEND
  WHILE Grp_1646%
  WEND
  WHILE Grp_1647%
  WEND
  WHILE Grp_1648%
  WEND
  WHILE Grp_1649%
  WEND
  WHILE Grp_1650%
  WEND
  WHILE Grp_1651%
  WEND
  WHILE Grp_1652%
  WEND
  WHILE Grp_1653%
  WEND
  WHILE Grp_1654%
  WEND
  WHILE Grp_1655%
  WEND
  WHILE Grp_1656%
  WEND
  WHILE Grp_1657%
  WEND
  WHILE Grp_1658%
  WEND
  WHILE Grp_1659%
  WEND
  WHILE Grp_1660%
  WEND
  WHILE Grp_1661%
  WEND
  WHILE Grp_1662%
  WEND
  WHILE Grp_1663%
  WEND
  WHILE Grp_1664%
  WEND
  WHILE Grp_1665%
  WEND
  WHILE Grp_1666%
  WEND
  WHILE Grp_1667%
  WEND
  WHILE Grp_1668%
  WEND
  WHILE Grp_1669%
  WEND
  WHILE Grp_1670%
  WEND
  WHILE Grp_1671%
  WEND
  WHILE Grp_1672%
  WEND
  WHILE Grp_1673%
  WEND
  WHILE Grp_1674%
  WEND
  WHILE Grp_1675%
  WEND
  WHILE Grp_1676%
  WEND
  WHILE Grp_1677%
  WEND
  WHILE Grp_1678%
  WEND
  WHILE Grp_1679%
  WEND
  WHILE Grp_1680%
  WEND
  WHILE Grp_1681%
  WEND
  WHILE Grp_1682%
  WEND
  WHILE Grp_1683%
  WEND
  WHILE Grp_1684%
  WEND
  WHILE Grp_1685%
  WEND
  WHILE Grp_1686%
  WEND
  WHILE Grp_1687%
  WEND
  WHILE Grp_1688%
  WEND
  WHILE Grp_1689%
  WEND
  WHILE Grp_1690%
  WEND
  WHILE Grp_1691%
  WEND
  WHILE Grp_1692%
  WEND
  WHILE Grp_1693%
  WEND
  WHILE Grp_1694%
  WEND
  WHILE Grp_1695%
  WEND
  WHILE Grp_1696%
  WEND
  WHILE Grp_1697%
  WEND
  WHILE Grp_1698%
  WEND
  WHILE Grp_1699%
  WEND
  WHILE Grp_16100%
  WEND
  WHILE Grp_16101%
  WEND
  WHILE Grp_16102%
  WEND
  WHILE Grp_16103%
  WEND
  WHILE Grp_16104%
  WEND
  WHILE Grp_16105%
  WEND
  WHILE Grp_16106%
  WEND
  WHILE Grp_16107%
  WEND
  WHILE Grp_16108%
  WEND
  WHILE Grp_16109%
  WEND
  WHILE Grp_16110%
  WEND
  WHILE Grp_16111%
  WEND
  WHILE Grp_16112%
  WEND
  WHILE Grp_16113%
  WEND
  WHILE Grp_16114%
  WEND
  WHILE Grp_16115%
  WEND
  WHILE Grp_16116%
  WEND
  WHILE Grp_16117%
  WEND
  WHILE Grp_16118%
  WEND
  WHILE Grp_16119%
  WEND
  WHILE Grp_16120%
  WEND
  WHILE Grp_16121%
  WEND
  WHILE Grp_16122%
  WEND
  WHILE Grp_16123%
  WEND
  WHILE Grp_16124%
  WEND
  WHILE Grp_16125%
  WEND
  WHILE Grp_16126%
  WEND
  WHILE Grp_16127%
  WEND
  WHILE Grp_16128%
  WEND
  WHILE Grp_16129%
  WEND
  WHILE Grp_16130%
  WEND
  WHILE Grp_16131%
  WEND
  WHILE Grp_16132%
  WEND
  WHILE Grp_16133%
  WEND
  WHILE Grp_16134%
  WEND
  WHILE Grp_16135%
  WEND
  WHILE Grp_16136%
  WEND
  WHILE Grp_16137%
  WEND
  WHILE Grp_16138%
  WEND
  WHILE Grp_16139%
  WEND
  WHILE Grp_16140%
  WEND
  WHILE Grp_16141%
  WEND
  WHILE Grp_16142%
  WEND
  WHILE Grp_16143%
  WEND
  WHILE Grp_16144%
  WEND
  WHILE Grp_16145%
  WEND
  WHILE Grp_16146%
  WEND
  WHILE Grp_16147%
  WEND
  WHILE Grp_16148%
  WEND
  WHILE Grp_16149%
  WEND
  WHILE Grp_16150%
  WEND
  WHILE Grp_16151%
  WEND
  WHILE Grp_16152%
  WEND
  WHILE Grp_16153%
  WEND
  WHILE Grp_16154%
  WEND
  WHILE Grp_16155%
  WEND
  WHILE Grp_16156%
  WEND
  WHILE Grp_16157%
  WEND
  WHILE Grp_16158%
  WEND
  WHILE Grp_16159%
  WEND
  WHILE Grp_16160%
  WEND
  WHILE Grp_16161%
  WEND
  WHILE Grp_16162%
  WEND
  WHILE Grp_16163%
  WEND
  WHILE Grp_16164%
  WEND
  WHILE Grp_16165%
  WEND
  WHILE Grp_16166%
  WEND
  WHILE Grp_16167%
  WEND
  WHILE Grp_16168%
  WEND
  WHILE Grp_16169%
  WEND
  WHILE Grp_16170%
  WEND
  WHILE Grp_16171%
  WEND
  WHILE Grp_16172%
  WEND
  WHILE Grp_16173%
  WEND
  WHILE Grp_16174%
  WEND
  WHILE Grp_16175%
  WEND
  WHILE Grp_16176%
  WEND
  WHILE Grp_16177%
  WEND
  WHILE Grp_16178%
  WEND
  WHILE Grp_16179%
  WEND
  WHILE Grp_16180%
  WEND
  WHILE Grp_16181%
  WEND
  WHILE Grp_16182%
  WEND
  WHILE Grp_16183%
  WEND
  WHILE Grp_16184%
  WEND
  WHILE Grp_16185%
  WEND
  WHILE Grp_16186%
  WEND
  WHILE Grp_16187%
  WEND
  WHILE Grp_16188%
  WEND
  WHILE Grp_16189%
  WEND
  WHILE Grp_16190%
  WEND
  WHILE Grp_16191%
  WEND
  WHILE Grp_16192%
  WEND
  WHILE Grp_16193%
  WEND
  WHILE Grp_16194%
  WEND
  WHILE Grp_16195%
  WEND
  WHILE Grp_16196%
  WEND
  WHILE Grp_16197%
  WEND
  WHILE Grp_16198%
  WEND
  WHILE Grp_16199%
  WEND
  WHILE Grp_16200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1610%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1611%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1612%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1613%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1614%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1615%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1616%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1617%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1618%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1619%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1620%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1621%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1622%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1623%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1624%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1625%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1626%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1627%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1628%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1629%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1630%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1631%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1632%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1633%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1634%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1635%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1636%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1637%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1638%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1639%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1640%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1641%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1642%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1643%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1644%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1645%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1646%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1647%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1648%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1649%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1650%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1651%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1652%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1653%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1654%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1655%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1656%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1657%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1658%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1659%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1660%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1661%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1662%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1663%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1664%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1665%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1666%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1667%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1668%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1669%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1670%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1671%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1672%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1673%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1674%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1675%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1676%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1677%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1678%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1679%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1680%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1681%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1682%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1683%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1684%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1685%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1686%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1687%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1688%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1689%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1690%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1691%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1692%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1693%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1694%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1695%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1696%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1697%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1698%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_1699%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Grp_16200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "g" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

