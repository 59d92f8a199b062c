FUNCTION Rule_0%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_02%
  WEND
  Rule_0%
  IF Rule_03% THEN
        IF Rule_0% THEN
              IF Rule_05% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_07% THEN
        WHILE Rule_0%
        WEND
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        IF Rule_09% THEN
              IF Rule_015% THEN
                    IF Rule_0% THEN
                          IF Word$ = "then" THEN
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

FUNCTION Rule_02%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_03%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_04%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_04%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_05%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_06%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_06%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_07%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_08%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_08%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_09%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_010% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Rule_011% THEN
                    IF Rule_013% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_010%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        IF Rule_0% THEN
              WHILE Rule_0%
              WEND
              Found% = 0
              WHILE Rule_0%
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_011%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_012%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_012%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_013%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_014%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_014%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_015%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_016%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_016%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Rule_0% THEN
                    IF Rule_0% THEN
                          WHILE Rule_0%
                          WEND
                          Rule_0%
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "+"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_0% THEN
              IF Rule_0% THEN
                    IF Rule_12% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_12%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_13%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_13%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_22% THEN
              IF Rule_1% THEN
                    IF Rule_24% THEN
                          IF Rule_0% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        Found% = 0
        WHILE Rule_28%
              Found% = 1
        WEND
        IF Found% THEN
              IF Word$ = "-" THEN
                    GetWord
                    Found% = 0
                    WHILE Rule_215%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          Count = Count + 1 
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_218% THEN
        IF Rule_1% THEN
              WHILE Word$ = ")"
                    GetWord
              WEND
              WHILE Word$ = ";"
                    GetWord
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Rule_0% THEN
              IF Rule_220% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_22%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_23%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_23%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_24%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_25%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_25%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_26%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_27%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_27%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_28%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Rule_1%
  WEND
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              IF Rule_210% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_212%
  IF Rule_213% THEN
        IF Rule_214% THEN
              IF Word$ = "if" THEN
                    GetWord
                    Count = Count + 1 
                    WHILE Word$ = "+"
                          GetWord
                    WEND
                    IF Rule_1% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_29%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_210%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_211%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_211%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_212%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        IF Rule_1% THEN
              IF Rule_1% THEN
                    IF Rule_0% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_213%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_1%
  IF Rule_1% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_214%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_0% THEN
              WHILE Word$ = "end"
                    GetWord
              WEND
              Rule_1%
              WHILE Word$ = "if"
                    GetWord
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_215%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Rule_0%
  WEND
  IF Word$ = "(" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              IF Rule_216% THEN
                    Found% = 0
                    WHILE Rule_0%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          WHILE Rule_0%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_216%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_217%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_217%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_218%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_219%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_219%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_220%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_221%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_221%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_2%
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_4%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_0% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        WHILE Word$ = "x"
              GetWord
        WEND
        IF Rule_42% THEN
              IF Rule_44% THEN
                    IF Word$ = "x" THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_49% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_42%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        WHILE Rule_43%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_43%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_44%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_45% THEN
        Rule_0%
        IF Rule_0% THEN
              IF Rule_2% THEN
                    Found% = 0
                    WHILE Word$ = "end"
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Rule_2% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              IF Rule_47% THEN
                    IF Rule_0% THEN
                          IF Rule_1% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_45%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_46%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_46%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_47%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_48%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_48%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_49%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_410%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_410%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_0% THEN
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        IF Rule_3% THEN
              IF Word$ = "," THEN
                    GetWord
                    Rule_3%
                    IF Rule_1% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_6%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_0% THEN
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_7%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_72% THEN
        Rule_74%
        IF Word$ = "+" THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    IF Rule_0% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_711% THEN
        IF Rule_2% THEN
              IF Rule_713% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_72%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_73%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_73%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_74%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_75% THEN
              Count = Count + 1 
              IF Rule_2% THEN
                    IF Word$ = "," THEN
                          GetWord
                          Found% = 0
                          WHILE Rule_5%
                                Found% = 1
                          WEND
                          IF Found% THEN
                                IF Rule_76% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        Count = Count + 1 
        IF Rule_78% THEN
              IF Word$ = "(" THEN
                    GetWord
                    IF Identifier% THEN
                          GetWord
                          IF Rule_4% THEN
                                IF Rule_79% THEN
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

FUNCTION Rule_75%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_4%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_3% THEN
              WHILE Rule_0%
              WEND
              Found% = 0
              WHILE Rule_1%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_5% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_76%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_77%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_77%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_78%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "+"
        GetWord
  WEND
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = "+" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    IF Word$ = "end" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Identifier%
        GetWord
  WEND
  IF Rule_1% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Rule_2% THEN
                    WHILE Rule_4%
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_79%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        WHILE Rule_710%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_712%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_712%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_713%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        WHILE Rule_714%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_714%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_3% THEN
        IF Rule_82% THEN
              IF Rule_4% THEN
                    IF Rule_7% THEN
                          IF Rule_84% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_86% THEN
              Found% = 0
              WHILE Rule_7%
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_3%
  IF Rule_88% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_82%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_83%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_83%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_84%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_85%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_85%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_86%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_87%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_87%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_88%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_89%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_89%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Word$ = ","
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        Found% = 0
        WHILE Rule_92%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_93% THEN
                    IF Word$ = "then" THEN
                          GetWord
                          IF Rule_4% THEN
                                Count = Count + 1 
                                IF Rule_7% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              WHILE Rule_6%
              WEND
              IF Rule_95% THEN
                    Rule_7%
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_92%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        Found% = 0
        WHILE Rule_3%
              Found% = 1
        WEND
        IF Found% THEN
              Found% = 0
              WHILE Word$ = ")"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_93%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        WHILE Rule_94%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_94%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_95%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        WHILE Rule_96%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_96%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_10%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_102% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        WHILE Identifier%
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "end"
        GetWord
  WEND
  IF Word$ = "-" THEN
        GetWord
        Rule_8%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        IF Rule_0% THEN
              IF Rule_105% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        Rule_4%
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_103% THEN
        Count = Count + 1 
        IF Word$ = "+" THEN
              GetWord
              IF Rule_9% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        WHILE Rule_104%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_7% THEN
        WHILE Rule_106%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_6% THEN
        IF Rule_112% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_114% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    IF Word$ = "-" THEN GetWord
                    WHILE Word$ = "("
                          GetWord
                    WEND
                    IF Word$ = "," THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        WHILE Rule_113%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        WHILE Rule_115%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_12%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_122% THEN
              IF Rule_124% THEN
                    IF Rule_5% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_126% THEN
        IF Rule_2% THEN
              IF Word$ = "if" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_123%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_125%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_13%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_8%
  WEND
  IF Rule_3% THEN
        Found% = 0
        WHILE Rule_132%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_2% THEN
                    Rule_138%
                    IF Rule_1312% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        IF Rule_133% THEN
              Found% = 0
              WHILE Rule_135%
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_136% THEN
              IF Rule_11% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_134%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        WHILE Rule_137%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        IF Rule_5% THEN
              IF Rule_139% THEN
                    IF Word$ = ")" THEN
                          GetWord
                          IF Rule_1310% THEN
                                Found% = 0
                                WHILE Rule_1311%
                                      Found% = 1
                                WEND
                                IF Found% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        Found% = 0
        WHILE Rule_7%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_1% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_9% THEN
        Found% = 0
        WHILE Rule_4%
              Found% = 1
        WEND
        IF Found% THEN
              WHILE Rule_0%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1310%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        Count = Count + 1 
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1311%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        IF Word$ = "if" THEN GetWord
        IF Word$ = ";" THEN
              GetWord
              WHILE Rule_12%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1312%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_1313%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1313%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "end" THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_16%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN GetWord
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_162% THEN
        IF Rule_13% THEN
              IF Rule_15% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    IF Identifier% THEN GetWord
                    IF Rule_164% THEN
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

FUNCTION Rule_162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_7% THEN
        WHILE Rule_163%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_165% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        WHILE Rule_166%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_172%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_173% THEN
              Count = Count + 1 
              IF Word$ = "then" THEN
                    GetWord
                    IF Word$ = "-" THEN
                          GetWord
                          IF Rule_176% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "end"
        GetWord
  WEND
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_174% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_11% THEN
        IF Rule_13% THEN
              Found% = 0
              WHILE Rule_15%
                    Found% = 1
              WEND
              IF Found% THEN
                    WHILE Rule_3%
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_175%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        WHILE Rule_177%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_3% THEN
              WHILE Rule_182%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_19%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_16%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_6% THEN
              Found% = 0
              WHILE Word$ = "-"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Word$ = "-" THEN
                          GetWord
                          IF Word$ = "-" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_20%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_3% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_11% THEN
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    IF Word$ = "end" THEN
                          GetWord
                          IF Word$ = "-" THEN
                                GetWord
                                IF Identifier% THEN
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
END FUNCTION

FUNCTION Rule_21%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_14% THEN
        IF Word$ = "end" THEN
              GetWord
              Found% = 0
              WHILE Identifier%
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_11% THEN
                          IF Rule_12% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "x"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Identifier% THEN
              GetWord
              IF Rule_17% THEN
                    IF Rule_9% THEN
                          IF Word$ = "if" THEN
                                GetWord
                                IF Word$ = ";" THEN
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
  IF Rule_10% THEN
        IF Rule_212% THEN
              IF Rule_214% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_8%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_212%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_213%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_213%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_214%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_13% THEN
        WHILE Rule_215%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_215%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_13% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_22%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_222% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_226% THEN
        IF Word$ = "-" THEN GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Rule_14% THEN
                    IF Rule_4% THEN
                          WHILE Word$ = "-"
                                GetWord
                          WEND
                          IF Rule_1% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_222%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_223% THEN
        IF Rule_13% THEN
              Rule_225%
              IF Word$ = "+" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_223%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_7% THEN
        WHILE Rule_224%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_224%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_225%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        Found% = 0
        WHILE Identifier%
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_17% THEN
                    WHILE Rule_2%
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_226%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_227%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_227%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_23%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_232% THEN
        IF Word$ = "end" THEN GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_232%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_233%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_233%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_24%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        Found% = 0
        WHILE Rule_8%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_4% THEN
                    IF Rule_7% THEN
                          IF Rule_242% THEN
                                IF Word$ = "," THEN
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
  IF Identifier% THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = ")" THEN GetWord
              IF Rule_244% THEN
                    WHILE Rule_2%
                    WEND
                    IF Word$ = ")" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_246% THEN
        IF Rule_9% THEN
              IF Word$ = "then" THEN GetWord
              IF Word$ = "," THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_242%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_243%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_243%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_244%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        WHILE Rule_245%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_245%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_246%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN GetWord
  Found% = 0
  WHILE Word$ = "("
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_22% THEN
              Rule_22%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_25%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_252% THEN
        Found% = 0
        WHILE Word$ = "end"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_255% THEN
                    IF Rule_258% THEN
                          IF Word$ = "end" THEN GetWord
                          IF Rule_2510% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_2513% THEN
        Found% = 0
        WHILE Word$ = "x"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_3% THEN
                    WHILE Identifier%
                          GetWord
                    WEND
                    IF Word$ = "then" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_14%
  IF Rule_11% THEN
        IF Word$ = "," THEN
              GetWord
              Rule_5%
              IF Word$ = "if" THEN
                    GetWord
                    IF Word$ = ")" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_252%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_253% THEN
        IF Word$ = "end" THEN
              GetWord
              IF Word$ = "-" THEN
                    GetWord
                    Rule_21%
                    IF Word$ = "," THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_253%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_17% THEN
        WHILE Rule_254%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_254%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_17% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_255%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Word$ = ";" THEN GetWord
        Found% = 0
        WHILE Rule_22%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_7% THEN
                    Rule_22%
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        IF Identifier% THEN
              GetWord
              IF Rule_256% THEN
                    IF Rule_8% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_256%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        WHILE Rule_257%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_257%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_258%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        WHILE Rule_259%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_259%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2510%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2511% THEN
        Count = Count + 1 
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2511%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_2512%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2512%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2513%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN GetWord
  IF Word$ = "then" THEN
        GetWord
        Rule_16%
        IF Rule_5% THEN
              IF Rule_3% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_16% THEN
        IF Rule_2514% THEN
              IF Rule_1% THEN
                    IF Rule_2515% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2514%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        IF Rule_10% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_14%
  IF Rule_11% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Word$ = ";" THEN
                    GetWord
                    IF Rule_14% THEN
                          IF Rule_9% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2515%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_11% THEN
        WHILE Rule_2516%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2516%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_11% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_26%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "-" THEN
        GetWord
        WHILE Word$ = "x"
              GetWord
        WEND
        WHILE Word$ = "+"
              GetWord
        WEND
        IF Rule_262% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        WHILE Word$ = ";"
              GetWord
        WEND
        IF Word$ = "end" THEN
              GetWord
              Found% = 0
              WHILE Word$ = "x"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_265% THEN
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

FUNCTION Rule_262%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Identifier% THEN GetWord
        IF Rule_263% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_263%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_19% THEN
        WHILE Rule_264%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_264%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_265%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_266%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_266%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_27%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_28%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN GetWord
  IF Rule_7% THEN
        IF Rule_282% THEN
              IF Rule_283% THEN
                    IF Word$ = "," THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        WHILE Word$ = "x"
              GetWord
        WEND
        IF Rule_285% THEN
              IF Word$ = "-" THEN
                    GetWord
                    IF Word$ = "x" THEN
                          GetWord
                          IF Rule_2812% THEN
                                Count = Count + 1 
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        IF Rule_13% THEN
              Rule_8%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_282%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_283%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        WHILE Rule_284%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_284%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_285%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_286% THEN
        IF Rule_288% THEN
              IF Rule_2810% THEN
                    IF Rule_2811% THEN
                          WHILE Rule_23%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_286%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        WHILE Rule_287%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_287%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_288%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        WHILE Rule_289%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_289%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Word$ = ","
              GetWord
        WEND
        IF Rule_19% THEN
              IF Rule_13% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2811%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_4% THEN
        IF Word$ = ";" THEN
              GetWord
              Rule_8%
              WHILE Word$ = "+"
                    GetWord
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2812%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_19% THEN
        WHILE Rule_2813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2813%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_29%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_292% THEN
        IF Word$ = "if" THEN
              GetWord
              WHILE Rule_0%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_296%
  IF Rule_299% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        IF Word$ = "," THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "-"
        GetWord
  WEND
  IF Rule_2911% THEN
        WHILE Rule_2914%
        WEND
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_292%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_293% THEN
              IF Word$ = "-" THEN
                    GetWord
                    IF Rule_294% THEN
                          IF Rule_19% THEN
                                IF Word$ = "end" THEN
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
END FUNCTION

FUNCTION Rule_293%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        Found% = 0
        WHILE Rule_10%
              Found% = 1
        WEND
        IF Found% THEN
              Found% = 0
              WHILE Identifier%
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_14% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              IF Rule_21% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_294%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_11% THEN
        WHILE Rule_295%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_295%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_11% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_296%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "end"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_25% THEN
              IF Rule_297% THEN
                    IF Rule_24% THEN
                          IF Word$ = "," THEN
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

FUNCTION Rule_297%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_28% THEN
        WHILE Rule_298%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_298%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_28% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_299%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_22% THEN
        WHILE Rule_2910%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2910%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_22% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2911%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_13% THEN
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_2912% THEN
                    Rule_2913%
                    IF Word$ = ";" THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2912%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_16% THEN
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2913%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_24%
  IF Rule_28% THEN
        IF Rule_3% THEN
              IF Word$ = ";" THEN
                    GetWord
                    IF Word$ = "then" THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2914%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_18% THEN
              Found% = 0
              WHILE Rule_8%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_2915% THEN
                          Rule_6%
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2915%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_21% THEN
        WHILE Rule_2916%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2916%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_30%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "if" THEN GetWord
  IF Rule_20% THEN
        IF Rule_12% THEN
              IF Rule_9% THEN
                    IF Rule_22% THEN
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
END FUNCTION

FUNCTION Rule_31%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_312% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_312%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_16% THEN
        WHILE Rule_313%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_313%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_16% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_32%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_3% THEN
              WHILE Rule_25%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_322% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_21%
  IF Word$ = "x" THEN
        GetWord
        IF Rule_22% THEN
              IF Word$ = "end" THEN
                    GetWord
                    Found% = 0
                    WHILE Rule_17%
                          Found% = 1
                    WEND
                    IF Found% THEN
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
END FUNCTION

FUNCTION Rule_322%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_3% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_33%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  WHILE Rule_332%
  WEND
  Found% = 0
  WHILE Rule_31%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_332%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_34%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        Found% = 0
        WHILE Rule_12%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_4% THEN
                    IF Rule_342% THEN
                          WHILE Rule_5%
                          WEND
                          IF Word$ = "then" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_14%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_342%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        WHILE Rule_343%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_343%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_35%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_9% THEN
        IF Rule_352% THEN
              IF Rule_359% THEN
                    IF Rule_1% THEN
                          IF Rule_3511% THEN
                                IF Rule_32% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_11% THEN
        IF Rule_3517% THEN
              Found% = 0
              WHILE Word$ = "if"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    Found% = 0
                    WHILE Rule_28%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Rule_34% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_3519% THEN
              Rule_27%
              Rule_29%
              Rule_33%
              IF Rule_34% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN GetWord
  IF Rule_18% THEN
        IF Rule_3521% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_352%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Identifier% THEN GetWord
        IF Rule_353% THEN
              IF Word$ = "+" THEN
                    GetWord
                    IF Rule_22% THEN
                          Count = Count + 1 
                          IF Rule_28% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_354% THEN
        IF Rule_356% THEN
              Count = Count + 1 
              IF Word$ = "," THEN
                    GetWord
                    IF Rule_357% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_353%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Rule_14%
  WEND
  Found% = 0
  WHILE Rule_14%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_13% THEN
              IF Word$ = "x" THEN
                    GetWord
                    IF Word$ = ")" THEN
                          GetWord
                          IF Word$ = "then" THEN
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

FUNCTION Rule_354%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_355%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_355%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_356%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_357%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_358%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_358%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_359%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_3510%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3510%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3511%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3512% THEN
        IF Rule_30% THEN
              IF Word$ = ")" THEN
                    GetWord
                    IF Rule_3513% THEN
                          IF Rule_3515% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3512%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        Rule_8%
        IF Word$ = "x" THEN
              GetWord
              IF Rule_25% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3513%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_21% THEN
        WHILE Rule_3514%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3514%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3515%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        WHILE Rule_3516%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3516%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3517%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_34% THEN
        WHILE Rule_3518%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3518%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_34% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3519%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_16% THEN
        WHILE Rule_3520%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3520%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_16% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3521%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_36%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "," THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_37%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_17% THEN
        IF Rule_11% THEN
              IF Word$ = "+" THEN
                    GetWord
                    IF Word$ = "if" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_38%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_37% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Rule_9% THEN
                    IF Word$ = "-" THEN
                          GetWord
                          IF Rule_382% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_384% THEN
        IF Rule_385% THEN
              Found% = 0
              WHILE Rule_387%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_22% THEN
                          IF Rule_3811% THEN
                                Rule_3814%
                                Count = Count + 1 
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Identifier% THEN
        GetWord
        IF Rule_3817% THEN
              IF Word$ = ")" THEN
                    GetWord
                    IF Rule_34% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_382%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        WHILE Rule_383%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_383%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_384%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_36% THEN
        IF Rule_29% THEN
              IF Identifier% THEN
                    GetWord
                    IF Identifier% THEN GetWord
                    IF Word$ = "end" THEN
                          GetWord
                          WHILE Word$ = "if"
                                GetWord
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_7% THEN
        WHILE Word$ = ","
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_385%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_28% THEN
        WHILE Rule_386%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_386%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_28% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_387%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_388% THEN
        WHILE Rule_3810%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "x" THEN
                    GetWord
                    Rule_17%
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_388%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_36% THEN
        WHILE Rule_389%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_389%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        WHILE Word$ = "end"
              GetWord
        WEND
        IF Word$ = "(" THEN
              GetWord
              IF Rule_29% THEN
                    Count = Count + 1 
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        IF Rule_30% THEN
              IF Rule_25% THEN
                    IF Rule_10% THEN
                          WHILE Word$ = "-"
                                GetWord
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3811%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3812% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Rule_31% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3812%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_3813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3813%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3814%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Word$ = ","
        GetWord
  WEND
  IF Rule_3815% THEN
        IF Rule_31% THEN
              IF Rule_30% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_13% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Word$ = ")" THEN
                    GetWord
                    IF Rule_7% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3815%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_21% THEN
        WHILE Rule_3816%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3816%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3817%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        WHILE Rule_3818%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3818%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_39%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_33%
  IF Rule_392% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Rule_395% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_397% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Rule_1% THEN
                    IF Word$ = "(" THEN
                          GetWord
                          Found% = 0
                          WHILE Word$ = ","
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_34% THEN
        IF Rule_22% THEN
              WHILE Rule_2%
              WEND
              WHILE Rule_24%
              WEND
              IF Rule_4% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_399% THEN
        Found% = 0
        WHILE Word$ = "end"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_10% THEN
                    IF Rule_3911% THEN
                          Rule_4%
                          IF Rule_30% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_392%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN GetWord
  IF Identifier% THEN
        GetWord
        IF Rule_9% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_20% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_393% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_393%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        WHILE Rule_394%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_394%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_395%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_396%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_396%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_397%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Identifier%
        GetWord
  WEND
  IF Word$ = "-" THEN
        GetWord
        IF Word$ = "x" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN GetWord
  IF Rule_5% THEN
        IF Rule_37% THEN
              IF Rule_398% THEN
                    Rule_24%
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_398%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_22% THEN
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "then" THEN
              GetWord
              IF Rule_25% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          IF Rule_13% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_399%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_3910%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3910%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3911%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_3912%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_3912%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_40%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_18% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    IF Word$ = "then" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_41%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_412% THEN
        Count = Count + 1 
        IF Word$ = ";" THEN
              GetWord
              Found% = 0
              WHILE Word$ = "+"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_412%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_16% THEN
        WHILE Rule_413%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_413%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_16% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_42%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        Rule_1%
        IF Identifier% THEN
              GetWord
              IF Rule_422% THEN
                    IF Word$ = ";" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_424% THEN
        IF Word$ = "-" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN GetWord
  Count = Count + 1 
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_422%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_423%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_423%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_424%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_425% THEN
        WHILE Word$ = "then"
              GetWord
        WEND
        IF Word$ = ")" THEN
              GetWord
              Found% = 0
              WHILE Word$ = ")"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Word$ = ")" THEN
                          GetWord
                          IF Rule_39% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_425%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_426%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_426%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_43%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_22% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_36% THEN
        Count = Count + 1 
        IF Rule_28% THEN
              IF Rule_22% THEN
                    IF Identifier% THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_44%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "-" THEN GetWord
  IF Word$ = "end" THEN
        GetWord
        IF Rule_25% THEN
              IF Rule_442% THEN
                    IF Word$ = "," THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_444% THEN
        WHILE Rule_446%
        WEND
        IF Word$ = ";" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    IF Rule_13% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_442%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_20% THEN
        WHILE Rule_443%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_443%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_20% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_444%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_24% THEN
        WHILE Rule_445%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_445%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_24% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_446%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        Found% = 0
        WHILE Word$ = ";"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_447% THEN
                    IF Rule_448% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_447%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              IF Rule_12% THEN
                    IF Identifier% THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_448%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_21% THEN
        WHILE Rule_449%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_449%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_45%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_452% THEN
        IF Rule_454% THEN
              Rule_27%
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_452%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_44% THEN
        WHILE Rule_453%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_453%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_44% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_454%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              Count = Count + 1 
              IF Word$ = ")" THEN
                    GetWord
                    IF Rule_455% THEN
                          Rule_36%
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_20% THEN
        WHILE Word$ = "then"
              GetWord
        WEND
        IF Rule_22% THEN
              IF Rule_457% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_455%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_19% THEN
        WHILE Rule_456%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_456%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_457%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_41% THEN
        IF Rule_26% THEN
              IF Rule_36% THEN
                    IF Rule_29% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_46%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_462% THEN
              IF Word$ = "(" THEN
                    GetWord
                    IF Rule_464% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_462%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_463%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_463%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_464%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        WHILE Rule_465%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_465%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_47%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_3% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        WHILE Word$ = ")"
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_48%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "end" THEN GetWord
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "-"
        GetWord
  WEND
  IF Word$ = "x" THEN
        GetWord
        IF Rule_482% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_482%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_9% THEN
        WHILE Rule_483%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_483%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_9% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_49%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_492% THEN
        IF Rule_494% THEN
              IF Word$ = "if" THEN
                    GetWord
                    IF Rule_496% THEN
                          IF Rule_48% THEN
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
END FUNCTION

FUNCTION Rule_492%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_47% THEN
        WHILE Rule_493%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_493%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_47% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_494%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_41% THEN
        WHILE Rule_495%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_495%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_41% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_496%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_24%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    IF Rule_497% THEN
                          IF Rule_48% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_499% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_497%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_498%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_498%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_499%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        WHILE Rule_4910%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_4910%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_50%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_502% THEN
        Found% = 0
        WHILE Word$ = ","
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_504% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          IF Word$ = "then" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_506%
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_22% THEN
        IF Rule_5011% THEN
              IF Rule_5013% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_44% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_502%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Rule_503%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_503%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_504%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_505%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_505%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_506%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_507% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Rule_509% THEN
                    IF Rule_20% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_507%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_24% THEN
        WHILE Rule_508%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_508%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_24% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_509%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_31% THEN
        WHILE Rule_5010%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5010%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5011%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_31% THEN
        WHILE Rule_5012%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5012%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5013%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        WHILE Rule_5014%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5014%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_51%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_512% THEN
        IF Rule_514% THEN
              IF Rule_516% THEN
                    IF Rule_12% THEN
                          IF Word$ = "+" THEN
                                GetWord
                                IF Identifier% THEN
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
  IF Rule_7% THEN
        WHILE Word$ = "x"
              GetWord
        WEND
        IF Rule_49% THEN
              Rule_0%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_518% THEN
        WHILE Rule_0%
        WEND
        IF Rule_519% THEN
              Rule_5111%
              IF Word$ = "x" THEN
                    GetWord
                    IF Rule_27% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_512%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        WHILE Rule_513%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_513%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_514%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_44% THEN
        WHILE Rule_515%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_515%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_44% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_516%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_517%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_517%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_518%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_27% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "(" THEN
                    GetWord
                    IF Word$ = "+" THEN
                          GetWord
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
  Found% = 0
  WHILE Word$ = ")"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_519%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        WHILE Rule_5110%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_13% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_52%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "if" THEN GetWord
  IF Rule_522% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Rule_17% THEN
                    Count = Count + 1 
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_522%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_22% THEN
        WHILE Rule_523%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_523%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_22% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_53%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_532% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Rule_34% THEN
                    IF Word$ = ")" THEN
                          GetWord
                          IF Rule_5% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_534% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_45% THEN
        WHILE Word$ = "+"
              GetWord
        WEND
        IF Word$ = ")" THEN
              GetWord
              IF Rule_536% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_532%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_20% THEN
        WHILE Rule_533%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_533%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_20% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_534%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_50% THEN
        WHILE Rule_535%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_535%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_50% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_536%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_537%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_537%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_54%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Word$ = ")"
        GetWord
  WEND
  IF Rule_542% THEN
        IF Rule_546% THEN
              IF Rule_548% THEN
                    IF Rule_2% THEN
                          IF Rule_5410% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_5412%
  Rule_31%
  IF Rule_5420% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Identifier% THEN
                    GetWord
                    IF Rule_13% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ","
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        Count = Count + 1 
        IF Rule_5422% THEN
              IF Rule_22% THEN
                    IF Rule_52% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_5424% THEN
              IF Word$ = "-" THEN
                    GetWord
                    IF Rule_26% THEN
                          IF Rule_13% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_542%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_0%
  IF Rule_40% THEN
        IF Rule_4% THEN
              Found% = 0
              WHILE Rule_27%
                    Found% = 1
              WEND
              IF Found% THEN
                    WHILE Identifier%
                          GetWord
                    WEND
                    IF Rule_31% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        Found% = 0
        WHILE Rule_51%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_543% THEN
                    IF Rule_544% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_543%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_48% THEN
        IF Rule_32% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        Found% = 0
        WHILE Rule_53%
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_544%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        WHILE Rule_545%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_545%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_546%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_547%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_547%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_548%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_29% THEN
        WHILE Rule_549%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_549%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5410%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        WHILE Rule_5411%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5411%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5412%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_5413% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = ";" THEN
        GetWord
        IF Rule_5414% THEN
              IF Rule_5416% THEN
                    IF Rule_5418% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5413%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_42% THEN
        IF Word$ = "end" THEN
              GetWord
              WHILE Identifier%
                    GetWord
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5414%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_44% THEN
        WHILE Rule_5415%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5415%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_44% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5416%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_5417%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5417%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5418%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_31% THEN
        WHILE Rule_5419%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5419%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5420%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_43% THEN
        WHILE Rule_5421%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5421%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_43% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5422%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_34% THEN
        WHILE Rule_5423%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5423%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_34% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5424%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_5425% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_5427% THEN
        WHILE Rule_38%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5425%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_35% THEN
        WHILE Rule_5426%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5426%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5427%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  WHILE Word$ = "then"
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_24%
  WEND
  IF Rule_53% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_55%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              IF Identifier% THEN
                    GetWord
                    Count = Count + 1 
                    IF Rule_552% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_25% THEN
        WHILE Rule_42%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        IF Identifier% THEN
              GetWord
              IF Word$ = ")" THEN
                    GetWord
                    Count = Count + 1 
                    IF Rule_49% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_552%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_19% THEN
        WHILE Rule_553%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_553%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_56%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_48%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_11% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Rule_562% THEN
              IF Word$ = "," THEN
                    GetWord
                    IF Word$ = ";" THEN
                          GetWord
                          IF Word$ = "if" THEN GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_564%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_566% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        IF Word$ = "+" THEN
              GetWord
              Found% = 0
              WHILE Word$ = "x"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_562%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_28% THEN
        IF Rule_55% THEN
              IF Rule_54% THEN
                    IF Word$ = "+" THEN GetWord
                    IF Rule_27% THEN
                          IF Rule_10% THEN
                                Count = Count + 1 
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_51%
  Rule_16%
  IF Rule_563% THEN
        Found% = 0
        WHILE Rule_2%
              Found% = 1
        WEND
        IF Found% THEN
              IF Word$ = "if" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_563%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "+" THEN
        GetWord
        IF Rule_46% THEN
              IF Rule_6% THEN
                    IF Word$ = "x" THEN
                          GetWord
                          IF Word$ = ")" THEN
                                GetWord
                                Rule_1%
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_36%
  WEND
  Rule_34%
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_564%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_565% THEN
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        WHILE Rule_23%
        WEND
        IF Word$ = "," THEN
              GetWord
              IF Rule_51% THEN
                    IF Word$ = "-" THEN
                          GetWord
                          IF Word$ = "x" THEN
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

FUNCTION Rule_565%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Rule_41%
  WEND
  IF Word$ = "," THEN
        GetWord
        IF Rule_24% THEN
              IF Rule_41% THEN
                    IF Word$ = ";" THEN
                          GetWord
                          Count = Count + 1 
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_566%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        WHILE Rule_567%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_567%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_57%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_35%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "," THEN
              GetWord
              WHILE Rule_572%
              WEND
              IF Rule_32% THEN
                    IF Word$ = "if" THEN
                          GetWord
                          IF Rule_34% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_572%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_573% THEN
              IF Rule_574% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_573%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Word$ = "," THEN GetWord
        IF Word$ = "then" THEN
              GetWord
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        Rule_49%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_574%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_575%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_575%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_58%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_582% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_10%
  IF Rule_24% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Word$ = "+" THEN
              GetWord
              IF Rule_584% THEN
                    IF Rule_588% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_582%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_32% THEN
        WHILE Rule_583%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_583%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_32% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_584%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_585% THEN
        Found% = 0
        WHILE Word$ = ")"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_587%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_585%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_20% THEN
        WHILE Rule_586%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_586%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_20% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_587%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_14% THEN
              IF Rule_7% THEN
                    WHILE Rule_14%
                    WEND
                    WHILE Word$ = "then"
                          GetWord
                    WEND
                    IF Rule_10% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_588%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_589%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_589%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_59%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_592% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_594% THEN
        IF Rule_596% THEN
              IF Rule_13% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          IF Word$ = "then" THEN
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
  IF Rule_6% THEN
        IF Rule_598% THEN
              IF Word$ = "+" THEN
                    GetWord
                    IF Word$ = ";" THEN
                          GetWord
                          IF Word$ = "x" THEN
                                GetWord
                                IF Word$ = ";" THEN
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
  IF Rule_5910% THEN
        IF Rule_33% THEN
              IF Rule_5912% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_592%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_593%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_593%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_594%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_58% THEN
        WHILE Rule_595%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_595%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_596%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_597%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_597%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_598%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        WHILE Rule_599%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_599%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5910%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        WHILE Rule_5911%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5911%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_5912%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Rule_29% THEN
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

FUNCTION Rule_60%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_15%
  WEND
  IF Word$ = "+" THEN
        GetWord
        IF Rule_53% THEN
              IF Rule_2% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_61%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_34% THEN
              IF Rule_612% THEN
                    Found% = 0
                    WHILE Rule_1%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Rule_614% THEN
                                IF Rule_615% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_41% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_59% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_612%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_25% THEN
        WHILE Rule_613%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_613%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_25% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_614%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Rule_18%
  WEND
  IF Word$ = "(" THEN
        GetWord
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_615%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_35% THEN
        WHILE Rule_616%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_616%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_62%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = "x" THEN
              GetWord
              Rule_622%
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_622%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_21% THEN
              IF Rule_3% THEN
                    IF Rule_4% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_63%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_30%
  IF Identifier% THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "x" THEN GetWord
  IF Rule_632% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "then"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_637% THEN
              Count = Count + 1 
              IF Identifier% THEN GetWord
              IF Word$ = "(" THEN
                    GetWord
                    IF Rule_18% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        Found% = 0
        WHILE Word$ = "if"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_632%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_633% THEN
        IF Rule_635% THEN
              IF Word$ = "then" THEN
                    GetWord
                    IF Word$ = "if" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_633%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_634%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_634%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_635%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_49% THEN
        WHILE Rule_636%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_636%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_637%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_638% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_60% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_638%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_28% THEN
        WHILE Rule_639%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_639%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_28% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_64%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_44% THEN
        IF Word$ = "(" THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_65%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_652% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_652%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        WHILE Rule_653%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_653%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_66%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              Rule_662%
              IF Word$ = "end" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_59% THEN
        Count = Count + 1 
        IF Word$ = "-" THEN
              GetWord
              IF Rule_44% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "end" THEN
              GetWord
              IF Rule_34% THEN
                    IF Rule_31% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_55% THEN
              IF Rule_665% THEN
                    IF Rule_57% THEN
                          Count = Count + 1 
                          IF Word$ = "," THEN
                                GetWord
                                IF Word$ = "," THEN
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
END FUNCTION

FUNCTION Rule_662%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "-"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_663% THEN
              WHILE Rule_53%
              WEND
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_663%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_25% THEN
        WHILE Rule_664%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_664%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_25% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_665%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        WHILE Rule_666%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_666%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_67%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_12% THEN
        IF Word$ = "(" THEN
              GetWord
              Rule_36%
              IF Rule_672% THEN
                    Rule_676%
                    IF Word$ = "if" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_56% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_672%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_673% THEN
        Count = Count + 1 
        Found% = 0
        WHILE Rule_4%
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
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_674% THEN
        Rule_675%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_673%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_18% THEN
        WHILE Word$ = "if"
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_674%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_38% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_675%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Rule_39% THEN
              IF Rule_64% THEN
                    IF Rule_8% THEN
                          IF Rule_49% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_57% THEN
              IF Rule_17% THEN
                    IF Identifier% THEN
                          GetWord
                          WHILE Identifier%
                                GetWord
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_676%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_677% THEN
        IF Rule_679% THEN
              IF Rule_6711% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_64%
  WEND
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              IF Word$ = "-" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_677%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_30% THEN
        WHILE Rule_678%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_678%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_679%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_30% THEN
        WHILE Rule_6710%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_6710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_6711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_63%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_6%
  IF Rule_2% THEN
        IF Rule_2% THEN
              IF Word$ = "end" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_68%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              WHILE Word$ = "-"
                    GetWord
              WEND
              WHILE Word$ = "-"
                    GetWord
              WEND
              IF Identifier% THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_682% THEN
        WHILE Rule_56%
        WEND
        IF Rule_28% THEN
              IF Rule_25% THEN
                    IF Rule_684% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_38% THEN
        IF Rule_686% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_57%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "-" THEN GetWord
        IF Word$ = "," THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_682%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_9% THEN
        WHILE Rule_683%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_683%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_9% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_684%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_53% THEN
        WHILE Rule_685%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_685%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_53% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_686%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_38% THEN
        WHILE Rule_687%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_687%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_38% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_69%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_692% THEN
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_34% THEN
        IF Rule_694% THEN
              Rule_696%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_697% THEN
        WHILE Rule_699%
        WEND
        Rule_12%
        IF Word$ = "x" THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        IF Rule_56% THEN
              IF Rule_8% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_692%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_62% THEN
        WHILE Rule_693%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_693%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_62% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_694%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_695%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_695%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_696%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = "," THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_697%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_37% THEN
        WHILE Rule_698%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_698%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_699%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6910% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_6912% THEN
        IF Word$ = "," THEN GetWord
        IF Rule_6914% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_6910%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_68% THEN
        WHILE Rule_6911%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_6911%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_68% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_6912%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_67% THEN
        WHILE Rule_6913%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_6913%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_67% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_6914%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        WHILE Rule_59%
        WEND
        IF Rule_34% THEN
              IF Identifier% THEN
                    GetWord
                    IF Word$ = "x" THEN
                          GetWord
                          IF Rule_54% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        IF Rule_5% THEN
              IF Rule_37% THEN
                    IF Rule_8% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_70%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_47% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_53% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_702% THEN
        IF Rule_704% THEN
              IF Word$ = ")" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_702%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_60% THEN
        WHILE Rule_703%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_703%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_60% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_704%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_58% THEN
        WHILE Rule_705%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_705%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_71%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_15%
  IF Word$ = "(" THEN
        GetWord
        IF Rule_712% THEN
              IF Word$ = ";" THEN
                    GetWord
                    IF Rule_715% THEN
                          IF Rule_39% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_717% THEN
        WHILE Word$ = ";"
              GetWord
        WEND
        IF Rule_719% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_712%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_65% THEN
              IF Rule_713% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_713%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_36% THEN
        WHILE Rule_714%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_714%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_715%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_37% THEN
        WHILE Rule_716%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_716%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_717%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        WHILE Rule_718%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_718%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_719%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_7110%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_7110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_72%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_44% THEN
        IF Rule_18% THEN
              IF Word$ = "+" THEN GetWord
              IF Rule_33% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    IF Rule_22% THEN
                          IF Word$ = "(" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_2%
  WEND
  IF Word$ = ")" THEN
        GetWord
        IF Rule_722% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_55% THEN
        IF Rule_726% THEN
              WHILE Rule_21%
              WEND
              IF Rule_10% THEN
                    Rule_63%
                    IF Rule_63% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_722%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_723% THEN
        IF Word$ = "then" THEN
              GetWord
              Rule_7%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_724% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_723%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_48% THEN
        IF Identifier% THEN
              GetWord
              IF Word$ = "-" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_724%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_54% THEN
        WHILE Rule_725%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_725%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_54% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_726%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_62% THEN
        WHILE Rule_727%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_727%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_62% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_73%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_35%
  Rule_71%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_74%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "," THEN
        GetWord
        IF Rule_742% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_746% THEN
        IF Word$ = "end" THEN
              GetWord
              Rule_67%
              IF Word$ = "then" THEN
                    GetWord
                    Found% = 0
                    WHILE Rule_28%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Rule_748% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    IF Rule_43% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_52% THEN
              IF Word$ = ";" THEN
                    GetWord
                    IF Identifier% THEN
                          GetWord
                          Count = Count + 1 
                          Found% = 0
                          WHILE Rule_43%
                                Found% = 1
                          WEND
                          IF Found% THEN
                                Rule_7%
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_742%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "x" THEN
              GetWord
              IF Rule_743% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_744% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_743%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_34% THEN
        WHILE Rule_29%
        WEND
        IF Identifier% THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    IF Rule_72% THEN
                          IF Rule_21% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_744%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_36% THEN
        WHILE Rule_745%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_745%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_746%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_32% THEN
        WHILE Rule_747%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_747%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_32% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_748%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_57% THEN
        IF Rule_749% THEN
              IF Rule_7411% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_749%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_22% THEN
        WHILE Rule_7410%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_7410%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_22% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_7411%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_51% THEN
        IF Identifier% THEN
              GetWord
              IF Rule_42% THEN
                    IF Word$ = "-" THEN
                          GetWord
                          IF Word$ = "-" THEN GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = ")" THEN GetWord
              IF Word$ = "x" THEN GetWord
              Found% = 0
              WHILE Word$ = "if"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_75%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_3% THEN
        Found% = 0
        WHILE Rule_45%
              Found% = 1
        WEND
        IF Found% THEN
              IF Word$ = "end" THEN
                    GetWord
                    IF Rule_752% THEN
                          IF Word$ = "," THEN
                                GetWord
                                IF Rule_754% THEN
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

FUNCTION Rule_752%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_753%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_753%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_754%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_39% THEN
        WHILE Rule_755%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_755%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_39% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_76%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = "x" THEN
              GetWord
              IF Rule_29% THEN
                    IF Rule_43% THEN
                          IF Identifier% THEN
                                GetWord
                                IF Rule_67% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_35%
  WEND
  IF Rule_762% THEN
        Rule_764%
        IF Word$ = "+" THEN
              GetWord
              IF Rule_43% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_42% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_766% THEN
        IF Rule_768% THEN
              IF Rule_7610% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_762%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_59% THEN
        WHILE Rule_763%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_763%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_59% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_764%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    IF Rule_0% THEN
                          IF Rule_765% THEN
                                IF Word$ = "-" THEN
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
END FUNCTION

FUNCTION Rule_765%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_34% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Rule_34% THEN
                    IF Rule_8% THEN
                          IF Rule_65% THEN
                                IF Rule_67% THEN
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

FUNCTION Rule_766%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_50% THEN
        WHILE Rule_767%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_767%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_50% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_768%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_42% THEN
        WHILE Rule_769%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_769%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_42% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_7610%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_7611% THEN
        IF Identifier% THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    Rule_34%
                    IF Rule_7613% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    Found% = 0
                    WHILE Rule_48%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          Rule_40%
                          IF Word$ = "if" THEN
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

FUNCTION Rule_7611%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        WHILE Rule_7612%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_7612%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_7613%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_63% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        IF Rule_62% THEN
              Count = Count + 1 
              IF Rule_47% THEN
                    Found% = 0
                    WHILE Rule_55%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          Found% = 0
                          WHILE Word$ = ";"
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                IF Rule_48% THEN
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

FUNCTION Rule_77%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_33% THEN
              IF Rule_772% THEN
                    WHILE Rule_29%
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_774% THEN
        IF Rule_51% THEN
              IF Word$ = "x" THEN
                    GetWord
                    IF Word$ = "+" THEN GetWord
                    IF Rule_2% THEN
                          IF Word$ = "x" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_16% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Rule_24% THEN
                    IF Word$ = "-" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_4%
        Found% = 1
  WEND
  IF Found% THEN
        WHILE Rule_45%
        WEND
        IF Rule_775% THEN
              IF Rule_7710% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_772%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_61% THEN
        WHILE Rule_773%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_773%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_61% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_774%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_66% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "," THEN
              GetWord
              IF Rule_3% THEN
                    IF Word$ = ";" THEN
                          GetWord
                          Found% = 0
                          WHILE Rule_49%
                                Found% = 1
                          WEND
                          IF Found% THEN
                                IF Rule_76% THEN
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

FUNCTION Rule_775%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_776% THEN
        IF Rule_777% THEN
              WHILE Rule_21%
              WEND
              Rule_16%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_779% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_776%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        WHILE Rule_64%
        WEND
        IF Word$ = "+" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_777%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_9% THEN
        WHILE Rule_778%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_778%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_9% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_779%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_6% THEN
              IF Rule_61% THEN
                    IF Rule_36% THEN
                          Count = Count + 1 
                          Found% = 0
                          WHILE Word$ = "-"
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              IF Rule_40% THEN
                    IF Word$ = "," THEN
                          GetWord
                          IF Word$ = ";" THEN
                                GetWord
                                IF Word$ = ")" THEN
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
END FUNCTION

FUNCTION Rule_7710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_59% THEN
        WHILE Rule_7711%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_7711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_59% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_78%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_782% THEN
        WHILE Word$ = ","
              GetWord
        WEND
        IF Rule_2% THEN
              Found% = 0
              WHILE Rule_42%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_49% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_782%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_52% THEN
        WHILE Rule_783%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_783%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_52% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_79%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_792% THEN
        IF Rule_62% THEN
              Count = Count + 1 
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_792%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_53% THEN
        WHILE Rule_793%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_793%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_53% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_80%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_802% THEN
              IF Rule_27% THEN
                    IF Word$ = "+" THEN
                          GetWord
                          IF Word$ = "x" THEN
                                GetWord
                                IF Rule_804% THEN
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

FUNCTION Rule_802%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_803%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_803%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_804%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_29% THEN
        WHILE Rule_805%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_805%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_81%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_82%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Identifier%
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_822% THEN
              WHILE Rule_27%
              WEND
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_67% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_71% THEN
                    IF Word$ = "if" THEN
                          GetWord
                          Rule_44%
                          IF Rule_824% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_822%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_80% THEN
        WHILE Rule_823%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_823%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_80% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_824%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_825% THEN
        Count = Count + 1 
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_825%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        Rule_66%
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = "," THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_83%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              IF Rule_832% THEN
                    WHILE Rule_3%
                    WEND
                    IF Word$ = "(" THEN
                          GetWord
                          IF Rule_833% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        IF Rule_81% THEN
              IF Rule_0% THEN
                    IF Rule_24% THEN
                          IF Word$ = "(" THEN
                                GetWord
                                IF Rule_76% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = "then" THEN
              GetWord
              IF Rule_29% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_832%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_31% THEN
              IF Rule_3% THEN
                    IF Rule_62% THEN
                          WHILE Rule_4%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_833%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_834% THEN
        IF Rule_836% THEN
              IF Rule_838% THEN
                    IF Rule_50% THEN
                          IF Word$ = "if" THEN
                                GetWord
                                Rule_839%
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_8310% THEN
              IF Rule_15% THEN
                    Rule_34%
                    IF Word$ = "then" THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_834%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_57% THEN
        WHILE Rule_835%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_835%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_57% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_836%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_19% THEN
        WHILE Rule_837%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_837%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_838%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_79% THEN
        IF Word$ = "," THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    IF Rule_5% THEN
                          IF Rule_25% THEN
                                IF Word$ = "+" THEN GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_69%
  Rule_36%
  Rule_12%
  IF Rule_48% THEN
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_839%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "if"
        GetWord
  WEND
  WHILE Word$ = "then"
        GetWord
  WEND
  IF Rule_61% THEN
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8310%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_67% THEN
        WHILE Rule_8311%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8311%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_67% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_84%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = "x" THEN
              GetWord
              IF Rule_73% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_85%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        Found% = 0
        WHILE Word$ = "end"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              WHILE Word$ = ";"
                    GetWord
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_852% THEN
        Rule_855%
        IF Rule_61% THEN
              IF Word$ = "x" THEN
                    GetWord
                    IF Word$ = "," THEN
                          GetWord
                          IF Rule_34% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_20% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "if"
        GetWord
  WEND
  IF Rule_856% THEN
        Rule_83%
        Count = Count + 1 
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_852%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_853% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_853%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_27% THEN
        WHILE Rule_854%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_854%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_27% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_855%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Rule_49%
  WEND
  Count = Count + 1 
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_29%
  IF Word$ = "," THEN
        GetWord
        IF Identifier% THEN
              GetWord
              IF Rule_9% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_856%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_81% THEN
        WHILE Rule_857%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_857%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_81% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_86%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  WHILE Word$ = "if"
        GetWord
  WEND
  IF Rule_862% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Rule_85% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  Found% = 0
  WHILE Rule_8%
        Found% = 1
  WEND
  IF Found% THEN
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_862%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        WHILE Rule_863%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_863%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_87%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_21% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Rule_872% THEN
              IF Word$ = ";" THEN
                    GetWord
                    IF Word$ = "if" THEN
                          GetWord
                          IF Rule_878% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_67% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_8710% THEN
                    IF Rule_8715% THEN
                          IF Rule_24% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_40%
  WEND
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_872%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_873% THEN
        Rule_43%
        IF Word$ = "(" THEN GetWord
        IF Rule_874% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        WHILE Word$ = "("
              GetWord
        WEND
        IF Rule_876% THEN
              Found% = 0
              WHILE Word$ = "if"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_873%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_54% THEN
        IF Word$ = "end" THEN
              GetWord
              Rule_27%
              IF Word$ = "+" THEN
                    GetWord
                    IF Rule_47% THEN
                          IF Word$ = ";" THEN GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_874%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_36% THEN
        WHILE Rule_875%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_875%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_876%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_877%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_877%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_878%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_46% THEN
        WHILE Rule_879%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_879%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_46% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8711% THEN
        IF Rule_8713% THEN
              Found% = 0
              WHILE Rule_30%
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_19% THEN
        WHILE Rule_8712%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8712%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8713%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_49% THEN
        WHILE Rule_8714%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8714%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8715%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_21% THEN
        WHILE Rule_8716%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8716%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_88%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_882% THEN
        Found% = 0
        WHILE Rule_53%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_884% THEN
                    IF Word$ = "x" THEN
                          GetWord
                          IF Rule_886% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        Rule_887%
        IF Rule_38% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_882%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_883%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_883%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_884%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_60% THEN
        WHILE Rule_885%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_885%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_60% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_886%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_10%
  IF Word$ = "-" THEN
        GetWord
        Found% = 0
        WHILE Word$ = "+"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              WHILE Word$ = "if"
                    GetWord
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_887%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_66% THEN
              Found% = 0
              WHILE Word$ = ";"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_20% THEN
                          IF Rule_888% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_889% THEN
        IF Rule_55% THEN
              IF Rule_77% THEN
                    Count = Count + 1 
                    IF Rule_8811% THEN
                          IF Rule_21% THEN
                                IF Rule_15% THEN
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

FUNCTION Rule_888%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_80%
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "-" THEN
              GetWord
              IF Rule_26% THEN
                    Found% = 0
                    WHILE Rule_45%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Rule_74% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_889%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_31% THEN
        WHILE Rule_8810%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8811%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_13% THEN
        WHILE Rule_8812%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_8812%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_13% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_89%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Rule_79% THEN
              IF Word$ = "+" THEN
                    GetWord
                    WHILE Rule_892%
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_895% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_898% THEN
        IF Rule_1% THEN
              IF Word$ = ";" THEN
                    GetWord
                    IF Word$ = "then" THEN
                          GetWord
                          WHILE Word$ = "x"
                                GetWord
                          WEND
                          IF Word$ = ")" THEN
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

FUNCTION Rule_892%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = "(" THEN GetWord
              IF Word$ = "x" THEN
                    GetWord
                    Found% = 0
                    WHILE Word$ = "("
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_26% THEN
              IF Rule_38% THEN
                    IF Rule_893% THEN
                          IF Rule_12% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_893%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_31% THEN
        WHILE Rule_894%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_894%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_895%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_78% THEN
              IF Rule_54% THEN
                    IF Rule_896% THEN
                          IF Rule_1% THEN
                                WHILE Identifier%
                                      GetWord
                                WEND
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_896%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_70% THEN
        WHILE Rule_897%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_897%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_70% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_898%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_16% THEN
        WHILE Rule_899%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_899%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_16% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_90%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_54%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_50% THEN
        IF Rule_902% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_905% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  Found% = 0
  WHILE Identifier%
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_46% THEN
              IF Rule_2% THEN
                    WHILE Rule_907%
                    WEND
                    IF Rule_50% THEN
                          IF Rule_64% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_902%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_71% THEN
        IF Rule_903% THEN
              Found% = 0
              WHILE Word$ = "+"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_78% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_904%
        Found% = 1
  WEND
  IF Found% THEN
        WHILE Word$ = ";"
              GetWord
        WEND
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_903%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_83% THEN
        IF Word$ = "end" THEN
              GetWord
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_904%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_63% THEN
        IF Word$ = ")" THEN GetWord
        IF Word$ = "," THEN
              GetWord
              IF Rule_68% THEN
                    IF Identifier% THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_26%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_43% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_905%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_906%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_906%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_907%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_908% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_9010% THEN
                    IF Rule_9011% THEN
                          Found% = 0
                          WHILE Word$ = ";"
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                IF Rule_44% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_49% THEN
        IF Rule_9012% THEN
              IF Rule_83% THEN
                    Found% = 0
                    WHILE Rule_46%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          Found% = 0
                          WHILE Identifier%
                                GetWord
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
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_908%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_82% THEN
        WHILE Rule_909%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_909%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_82% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9010%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_86% THEN
        IF Rule_19% THEN
              IF Rule_12% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9011%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_28% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Rule_72% THEN
                    IF Identifier% THEN
                          GetWord
                          IF Rule_78% THEN
                                IF Rule_30% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_68% THEN
        IF Rule_44% THEN
              IF Rule_13% THEN
                    IF Rule_28% THEN
                          WHILE Rule_85%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9012%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_18% THEN
        WHILE Rule_9013%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9013%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_91%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_912% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    Found% = 0
                    WHILE Word$ = ";"
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          Found% = 0
                          WHILE Word$ = "if"
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_912%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_51% THEN
        WHILE Rule_913%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_913%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_92%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_79% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        Found% = 0
        WHILE Rule_56%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_91% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN GetWord
  IF Rule_922% THEN
        WHILE Word$ = "end"
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_922%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_42% THEN
        WHILE Rule_923%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_923%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_42% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_93%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_27% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_77% THEN
        IF Rule_84% THEN
              IF Word$ = "(" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_94%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_942% THEN
        IF Rule_75% THEN
              IF Rule_76% THEN
                    Rule_40%
                    Found% = 0
                    WHILE Rule_36%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Word$ = "-" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_77% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_942%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_943% THEN
        IF Rule_24% THEN
              IF Rule_54% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_943%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_85% THEN
        WHILE Rule_944%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_944%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_85% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_95%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        Found% = 0
        WHILE Rule_952%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_957% THEN
                    Found% = 0
                    WHILE Rule_57%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Word$ = "then" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_959% THEN
        IF Rule_9510% THEN
              IF Rule_9512% THEN
                    IF Rule_9514% THEN
                          IF Word$ = ")" THEN
                                GetWord
                                IF Rule_9516% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_71% THEN
              IF Rule_9518% THEN
                    IF Word$ = "+" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_952%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_953% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Rule_82% THEN
                    IF Rule_955% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ")"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_953%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_65% THEN
        WHILE Rule_954%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_954%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_65% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_955%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_37% THEN
        WHILE Rule_956%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_956%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_957%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_67% THEN
        WHILE Rule_958%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_958%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_67% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_959%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "x" THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        Rule_22%
        IF Rule_33% THEN
              IF Word$ = "end" THEN
                    GetWord
                    IF Rule_56% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9510%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_79% THEN
        WHILE Rule_9511%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9511%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9512%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_84% THEN
        WHILE Rule_9513%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9513%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_84% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9514%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        WHILE Rule_9515%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9515%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9516%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_42% THEN
        WHILE Rule_9517%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9517%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_42% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9518%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_10%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_96%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "+"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        WHILE Rule_962%
        WEND
        IF Rule_963% THEN
              Found% = 0
              WHILE Word$ = "-"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    Found% = 0
                    WHILE Word$ = "("
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Rule_965% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_962%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_22% THEN
        IF Rule_21% THEN
              IF Rule_25% THEN
                    IF Word$ = "(" THEN
                          GetWord
                          WHILE Word$ = ";"
                                GetWord
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        Rule_77%
        WHILE Rule_85%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_963%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_9% THEN
        WHILE Rule_964%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_964%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_9% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_965%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_48% THEN
        WHILE Rule_966%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_966%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_48% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_97%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_972% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_974% THEN
        IF Rule_976% THEN
              IF Rule_23% THEN
                    IF Rule_73% THEN
                          IF Rule_17% THEN
                                IF Rule_978% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_77% THEN
        IF Rule_9710% THEN
              IF Rule_62% THEN
                    IF Rule_19% THEN
                          WHILE Rule_9712%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_972%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        WHILE Rule_973%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_973%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_974%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_81% THEN
        WHILE Rule_975%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_975%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_81% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_976%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_69% THEN
        WHILE Rule_977%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_977%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_69% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_978%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_57% THEN
        WHILE Rule_979%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_979%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_57% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_47% THEN
        WHILE Rule_9711%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_47% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_9712%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_29% THEN
        Rule_85%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_98%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_30% THEN
        IF Rule_982% THEN
              IF Word$ = "," THEN
                    GetWord
                    WHILE Rule_10%
                    WEND
                    IF Rule_984% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = ","
        GetWord
  WEND
  IF Rule_15% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "("
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_986% THEN
              Found% = 0
              WHILE Rule_68%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_55% THEN
                          IF Rule_34% THEN
                                WHILE Rule_39%
                                WEND
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_982%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_983%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_983%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_984%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        WHILE Rule_985%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_985%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_986%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_29% THEN
        WHILE Rule_987%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_987%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_99%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_992% THEN
        Rule_49%
        IF Rule_52% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_994% THEN
        IF Rule_995% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_50% THEN
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_997% THEN
              IF Rule_37% THEN
                    IF Identifier% THEN
                          GetWord
                          IF Identifier% THEN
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

FUNCTION Rule_992%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_44% THEN
        WHILE Rule_993%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_993%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_44% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_994%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  Rule_68%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_995%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_996%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_996%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_997%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        WHILE Rule_998%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_998%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_100%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1002% THEN
        Found% = 0
        WHILE Rule_50%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_1005% THEN
                    IF Rule_97% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_20% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        IF Rule_1009% THEN
              IF Rule_65% THEN
                    WHILE Identifier%
                          GetWord
                    WEND
                    IF Word$ = "if" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1002%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_1003% THEN
              IF Rule_23% THEN
                    IF Rule_1004% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1003%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_35% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_82% THEN
                    IF Rule_24% THEN
                          IF Word$ = "then" THEN
                                GetWord
                                Rule_11%
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_56%
  WEND
  IF Rule_86% THEN
        IF Rule_22% THEN
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1004%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_62% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Word$ = "(" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1005%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN GetWord
  IF Rule_69% THEN
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1006% THEN
        IF Rule_3% THEN
              IF Rule_1007% THEN
                    IF Word$ = "," THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1006%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              IF Rule_13% THEN
                    Count = Count + 1 
                    Found% = 0
                    WHILE Rule_73%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Identifier% THEN
                                GetWord
                                IF Word$ = ")" THEN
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
  IF Word$ = "(" THEN GetWord
  IF Word$ = "x" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1007%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_46% THEN
        WHILE Rule_1008%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1008%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_46% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1009%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        WHILE Rule_84%
        WEND
        IF Word$ = "," THEN
              GetWord
              IF Rule_10010% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_10010%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_14% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_24% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Identifier% THEN
                    GetWord
                    IF Identifier% THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_101%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_41% THEN
        IF Rule_30% THEN
              IF Rule_32% THEN
                    IF Rule_14% THEN
                          IF Rule_63% THEN
                                IF Rule_93% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_1012% THEN
              Count = Count + 1 
              IF Rule_1014% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1012%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_43% THEN
        WHILE Rule_1013%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1013%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_43% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1014%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_93% THEN
        WHILE Rule_1015%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1015%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_93% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_102%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_9%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              IF Rule_1022% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1022%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_7% THEN
              IF Rule_32% THEN
                    Found% = 0
                    WHILE Word$ = "x"
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Rule_1023% THEN
                                IF Word$ = "end" THEN GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1023%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_72% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_103%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_104%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_6% THEN
        IF Word$ = "," THEN
              GetWord
              Count = Count + 1 
              IF Rule_1042% THEN
                    IF Word$ = ";" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1043%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_68% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1042%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_92% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Rule_21% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1043%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1044% THEN
        IF Rule_61% THEN
              IF Rule_31% THEN
                    IF Rule_21% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1045% THEN
        IF Rule_1047% THEN
              IF Rule_1049% THEN
                    Count = Count + 1 
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1044%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        IF Rule_7% THEN
              IF Word$ = "then" THEN
                    GetWord
                    Count = Count + 1 
                    IF Word$ = "+" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1045%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_18% THEN
        WHILE Rule_1046%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1046%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1047%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_58% THEN
        WHILE Rule_1048%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1048%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1049%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_54% THEN
        IF Rule_74% THEN
              IF Rule_85% THEN
                    WHILE Identifier%
                          GetWord
                    WEND
                    IF Rule_53% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_46% THEN
        IF Rule_77% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_105%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_75%
  WEND
  Count = Count + 1 
  IF Identifier% THEN
        GetWord
        IF Word$ = "then" THEN
              GetWord
              IF Rule_98% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_106%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "if" THEN GetWord
  IF Rule_72% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_107%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1072% THEN
        IF Rule_1075% THEN
              WHILE Word$ = "("
                    GetWord
              WEND
              IF Rule_1077% THEN
                    Rule_94%
                    Rule_101%
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        WHILE Rule_6%
        WEND
        WHILE Rule_10710%
        WEND
        Rule_75%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1072%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_1073% THEN
              IF Rule_1074% THEN
                    IF Word$ = "," THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1073%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_25% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              Rule_41%
              Rule_91%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1074%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_23%
  IF Rule_14% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_9% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1075%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_33% THEN
        WHILE Rule_1076%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1076%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_33% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1077%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_6%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_1078% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1078%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_24% THEN
        WHILE Rule_1079%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1079%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_24% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_10710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "if"
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_49% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_108%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_28% THEN
        IF Rule_1082% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_106% THEN
        IF Rule_1083% THEN
              IF Rule_1087% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1082%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_3% THEN
              Found% = 0
              WHILE Identifier%
                    GetWord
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1083%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_63%
  IF Word$ = ";" THEN GetWord
  IF Rule_44% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_1084% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Rule_1086% THEN
                    WHILE Word$ = "end"
                          GetWord
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1084%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_81% THEN
        WHILE Rule_1085%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1085%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_81% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1086%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Rule_22% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1087%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_100% THEN
        WHILE Rule_1088%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1088%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_100% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_109%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1092% THEN
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1092%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_82% THEN
        WHILE Rule_1093%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1093%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_82% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_110%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Rule_1102% THEN
              IF Rule_1104% THEN
                    IF Word$ = "if" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              IF Rule_1105% THEN
                    IF Rule_102% THEN
                          IF Word$ = "+" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1107% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1109% THEN
        Count = Count + 1 
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_66% THEN
        WHILE Rule_1103%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_66% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN GetWord
  IF Word$ = "," THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              Rule_29%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_1106%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_39% THEN
        WHILE Rule_1108%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_39% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_35% THEN
        WHILE Rule_11010%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11010%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_111%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1112% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Rule_83% THEN
                    Found% = 0
                    WHILE Rule_70%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_1113%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_112%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_16%
  IF Word$ = "end" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1122% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "(" THEN GetWord
              IF Word$ = "," THEN
                    GetWord
                    IF Rule_44% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_1123% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Rule_44% THEN
              IF Rule_34% THEN
                    IF Rule_101% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_66% THEN
              IF Word$ = ")" THEN GetWord
              Rule_44%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_113%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_83%
  WEND
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_20% THEN
        WHILE Rule_78%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_114%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1142% THEN
        IF Rule_1144% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1146% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "if"
        GetWord
  WEND
  IF Word$ = ";" THEN
        GetWord
        IF Rule_21% THEN
              IF Word$ = "-" THEN
                    GetWord
                    IF Rule_57% THEN
                          IF Rule_62% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_108% THEN
        WHILE Rule_1143%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_108% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_72% THEN
        WHILE Rule_1145%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_72% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_78% THEN
        WHILE Rule_1147%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_78% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_115%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_87% THEN
        IF Rule_57% THEN
              WHILE Rule_33%
              WEND
              WHILE Rule_114%
              WEND
              IF Rule_1152% THEN
                    IF Rule_40% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_11% THEN
        IF Rule_102% THEN
              IF Word$ = "then" THEN
                    GetWord
                    IF Identifier% THEN
                          GetWord
                          IF Word$ = "x" THEN
                                GetWord
                                IF Identifier% THEN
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
END FUNCTION

FUNCTION Rule_1152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_83% THEN
        WHILE Rule_1153%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_83% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_116%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Word$ = "then"
        GetWord
  WEND
  IF Word$ = "-" THEN
        GetWord
        Found% = 0
        WHILE Rule_9%
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              IF Identifier% THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1162% THEN
        IF Rule_11611% THEN
              IF Rule_68% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_11613% THEN
              IF Word$ = "+" THEN
                    GetWord
                    Count = Count + 1 
                    IF Rule_71% THEN
                          IF Word$ = "-" THEN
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

FUNCTION Rule_1162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1163%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_16% THEN
              IF Rule_1164% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1165% THEN
        IF Rule_13% THEN
              IF Word$ = "-" THEN
                    GetWord
                    WHILE Word$ = "end"
                          GetWord
                    WEND
                    IF Rule_1167% THEN
                          IF Rule_1169% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_39% THEN
        Rule_8%
        IF Word$ = "x" THEN
              GetWord
              IF Rule_81% THEN
                    IF Word$ = ")" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Rule_40% THEN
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

FUNCTION Rule_1164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Rule_34%
  WEND
  IF Rule_77% THEN
        IF Rule_36% THEN
              Rule_17%
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_109% THEN
        IF Identifier% THEN
              GetWord
              WHILE Rule_68%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_79% THEN
        WHILE Rule_1166%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_60% THEN
        WHILE Rule_1168%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_60% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_34% THEN
        WHILE Rule_11610%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11610%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_34% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11611%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_73% THEN
        WHILE Rule_11612%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11612%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_73% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11613%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_90% THEN
        WHILE Rule_11614%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11614%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_90% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_117%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1172% THEN
        IF Rule_1174% THEN
              IF Word$ = "+" THEN
                    GetWord
                    IF Rule_47% THEN
                          IF Rule_1178% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_11710% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_106% THEN
        IF Rule_109% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_89% THEN
        WHILE Rule_1173%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_89% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1175% THEN
        IF Rule_1177% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_78% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_12% THEN
                    IF Rule_49% THEN
                          IF Identifier% THEN
                                GetWord
                                IF Word$ = "x" THEN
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
END FUNCTION

FUNCTION Rule_1175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_35% THEN
        WHILE Rule_1176%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_82% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "end" THEN
                    GetWord
                    Found% = 0
                    WHILE Rule_12%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_41% THEN
        WHILE Rule_1179%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_41% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_73% THEN
        WHILE Rule_11711%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_11711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_73% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_118%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Word$ = ","
        GetWord
  WEND
  IF Rule_70% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    IF Word$ = "if" THEN
                          GetWord
                          WHILE Identifier%
                                GetWord
                          WEND
                          Count = Count + 1 
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              WHILE Rule_1182%
              WEND
              IF Rule_90% THEN
                    IF Rule_88% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1183% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Word$ = "then" THEN
                    GetWord
                    IF Word$ = "then" THEN
                          GetWord
                          IF Rule_1185% THEN
                                Found% = 0
                                WHILE Rule_94%
                                      Found% = 1
                                WEND
                                IF Found% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_110% THEN
        IF Rule_102% THEN
              IF Rule_91% THEN
                    WHILE Rule_79%
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_75% THEN
        WHILE Rule_1184%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_75% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        WHILE Word$ = ";"
              GetWord
        WEND
        IF Word$ = "+" THEN
              GetWord
              IF Rule_87% THEN
                    IF Rule_98% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_119%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_110% THEN
        Count = Count + 1 
        IF Word$ = "if" THEN
              GetWord
              IF Rule_1192% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_22%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = "if" THEN GetWord
              IF Rule_1197% THEN
                    IF Word$ = "+" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_105% THEN
        IF Rule_14% THEN
              IF Word$ = "x" THEN
                    GetWord
                    IF Word$ = "(" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_21% THEN
        IF Rule_1193% THEN
              IF Rule_1195% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          IF Word$ = "," THEN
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

FUNCTION Rule_1193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_18% THEN
        WHILE Rule_1194%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_95% THEN
        WHILE Rule_1196%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_95% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Word$ = ","
        GetWord
  WEND
  IF Rule_1198% THEN
        IF Rule_5% THEN
              IF Word$ = "-" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        Rule_62%
        Found% = 0
        WHILE Word$ = ")"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_50% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_51% THEN
        WHILE Rule_1199%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_120%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_42%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_121%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_43%
        Found% = 1
  WEND
  IF Found% THEN
        Count = Count + 1 
        IF Rule_1212% THEN
              IF Identifier% THEN
                    GetWord
                    IF Word$ = "if" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1212%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_1213%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1213%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_122%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              IF Word$ = ")" THEN GetWord
              IF Rule_1222% THEN
                    IF Rule_57% THEN
                          IF Rule_40% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_109%
  IF Rule_1224% THEN
        IF Word$ = "x" THEN GetWord
        IF Rule_57% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1226% THEN
        IF Rule_46% THEN
              IF Rule_50% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_1228%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1222%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_1223%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1223%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1224%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_77% THEN
        WHILE Rule_1225%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1225%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_77% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1226%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_94% THEN
        WHILE Rule_1227%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1227%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_94% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1228%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "then"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_75% THEN
              WHILE Word$ = ","
                    GetWord
              WEND
              WHILE Rule_1229%
              WEND
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1229%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_111% THEN
        IF Rule_97% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_90% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = "end" THEN
                    GetWord
                    Found% = 0
                    WHILE Rule_81%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_123%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              IF Rule_1232% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_20%
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "+" THEN GetWord
        IF Rule_119% THEN
              Rule_8%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1232%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_65% THEN
        WHILE Rule_1233%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1233%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_65% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_124%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_103% THEN
        IF Rule_70% THEN
              Found% = 0
              WHILE Rule_12%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_1242% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1242%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_86% THEN
        WHILE Rule_1243%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1243%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_86% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_125%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_123%
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_126%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1262% THEN
        IF Rule_11% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_29% THEN
              IF Identifier% THEN
                    GetWord
                    IF Word$ = "," THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1266% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Rule_80% THEN
                    IF Word$ = ";" THEN
                          GetWord
                          IF Rule_1268% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        Rule_36%
        IF Rule_12610% THEN
              IF Rule_92% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1262%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_41% THEN
        IF Rule_1263% THEN
              IF Rule_52% THEN
                    IF Rule_1265% THEN
                          Count = Count + 1 
                          Rule_102%
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1263%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_36% THEN
        WHILE Rule_1264%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1264%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1265%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        Found% = 0
        WHILE Rule_30%
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_42% THEN
              IF Word$ = "x" THEN
                    GetWord
                    WHILE Word$ = "+"
                          GetWord
                    WEND
                    IF Rule_22% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1266%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_110% THEN
        WHILE Rule_1267%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1267%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_110% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1268%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_21% THEN
        WHILE Rule_1269%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1269%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_12610%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_73% THEN
        WHILE Rule_12611%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_12611%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_73% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_127%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_9% THEN
        IF Word$ = "(" THEN GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_117% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Rule_21% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1272% THEN
        IF Rule_1274% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1272%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_48% THEN
        WHILE Rule_1273%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1273%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_48% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1274%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_35%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_4%
  WEND
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_128%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_41%
  IF Rule_1282% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_104% THEN
                    WHILE Rule_66%
                    WEND
                    IF Rule_49% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1287% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1282%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1283% THEN
        IF Rule_79% THEN
              IF Rule_73% THEN
                    IF Rule_1285% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1283%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_55% THEN
        WHILE Rule_1284%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1284%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_55% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1285%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_118% THEN
        WHILE Rule_1286%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1286%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_118% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1287%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        Found% = 0
        WHILE Rule_1288%
              Found% = 1
        WEND
        IF Found% THEN
              WHILE Word$ = "then"
                    GetWord
              WEND
              IF Word$ = ")" THEN
                    GetWord
                    IF Rule_1289% THEN
                          IF Rule_12810% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1288%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_120% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1289%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_12810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Identifier% THEN
              GetWord
              IF Rule_22% THEN
                    IF Rule_111% THEN
                          IF Rule_27% THEN
                                WHILE Rule_91%
                                WEND
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_129%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_25% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_101% THEN
              IF Word$ = "x" THEN
                    GetWord
                    IF Rule_39% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_1292% THEN
              IF Word$ = "x" THEN
                    GetWord
                    IF Rule_117% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_5%
  WHILE Rule_60%
  WEND
  WHILE Rule_65%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1292%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_1293%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1293%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_130%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1302% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_118% THEN
                    IF Rule_49% THEN
                          IF Word$ = "end" THEN
                                GetWord
                                IF Rule_32% THEN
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

FUNCTION Rule_1302%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_37% THEN
        WHILE Rule_1303%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1303%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_131%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1312% THEN
        IF Identifier% THEN GetWord
        IF Rule_92% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1312%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_18% THEN
        WHILE Rule_1313%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1313%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_132%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "+" THEN
        GetWord
        IF Rule_1322% THEN
              IF Word$ = ";" THEN
                    GetWord
                    IF Rule_18% THEN
                          IF Rule_52% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1322%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_4% THEN
        WHILE Rule_1323%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1323%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_133%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_134%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_34% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1342% THEN
        IF Rule_75% THEN
              IF Word$ = "," THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        Found% = 0
        WHILE Rule_16%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_1343% THEN
                    IF Rule_1345% THEN
                          IF Identifier% THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1347% THEN
        WHILE Word$ = "+"
              GetWord
        WEND
        IF Word$ = "if" THEN
              GetWord
              WHILE Word$ = "("
                    GetWord
              WEND
              Found% = 0
              WHILE Rule_1349%
                    Found% = 1
              WEND
              IF Found% THEN
                    Found% = 0
                    WHILE Word$ = "+"
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1342%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN GetWord
  IF Word$ = "if" THEN GetWord
  WHILE Word$ = ","
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_53% THEN
        IF Word$ = "if" THEN
              GetWord
              Found% = 0
              WHILE Word$ = "x"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1343%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_1344%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1344%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1345%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_62% THEN
        WHILE Rule_1346%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1346%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_62% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1347%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_99% THEN
        WHILE Rule_1348%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1348%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_99% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1349%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        Found% = 0
        WHILE Rule_53%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_13410% THEN
                    IF Rule_13412% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_13410%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_85% THEN
        WHILE Rule_13411%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_13411%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_85% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_13412%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  Rule_89%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Rule_121% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_135%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_9% THEN
              IF Word$ = "x" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_11%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_1352% THEN
              IF Rule_86% THEN
                    IF Rule_1353% THEN
                          IF Rule_1355% THEN
                                Rule_50%
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1352%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_86%
  Rule_128%
  IF Rule_83% THEN
        IF Rule_57% THEN
              IF Rule_28% THEN
                    IF Rule_99% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1353%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_1354%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1354%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1355%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_129% THEN
        WHILE Rule_1356%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1356%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_129% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_136%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1362% THEN
        IF Rule_64% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              IF Rule_1364% THEN
                    Count = Count + 1 
                    IF Rule_1366% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_1368% THEN
              IF Rule_84% THEN
                    IF Word$ = "," THEN
                          GetWord
                          IF Rule_13611% THEN
                                IF Word$ = "-" THEN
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
END FUNCTION

FUNCTION Rule_1362%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_106% THEN
        WHILE Rule_1363%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1363%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_106% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1364%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1365% THEN
        IF Rule_35% THEN
              WHILE Rule_89%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_27% THEN
        WHILE Rule_26%
        WEND
        IF Rule_67% THEN
              IF Rule_122% THEN
                    IF Word$ = "-" THEN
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
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1365%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_71% THEN
        IF Rule_127% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_81% THEN
              Rule_45%
              Count = Count + 1 
              Found% = 0
              WHILE Identifier%
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1366%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_101% THEN
        WHILE Rule_1367%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1367%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_101% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1368%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_53% THEN
              IF Rule_1369% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1369%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_7% THEN
        WHILE Rule_13610%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_13610%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_13611%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        WHILE Rule_13612%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_13612%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_137%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1372% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Identifier% THEN GetWord
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = ")" THEN
                    GetWord
                    IF Rule_55% THEN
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
  IF Word$ = "x" THEN
        GetWord
        IF Rule_1% THEN
              Rule_63%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1372%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_104% THEN
        WHILE Rule_1373%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1373%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_104% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_138%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1382% THEN
        IF Rule_1% THEN
              IF Rule_95% THEN
                    IF Word$ = ";" THEN
                          GetWord
                          Found% = 0
                          WHILE Rule_75%
                                Found% = 1
                          WEND
                          IF Found% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1382%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "("
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_1383% THEN
                    Count = Count + 1 
                    IF Identifier% THEN GetWord
                    Found% = 0
                    WHILE Identifier%
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1383%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_30% THEN
        WHILE Rule_1384%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1384%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_139%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_79%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Rule_81% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_140%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1402% THEN
        IF Rule_1404% THEN
              Found% = 0
              WHILE Word$ = ";"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_1406% THEN
                          Rule_87%
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "if"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1402%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1403%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1403%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_129% THEN
              WHILE Word$ = ";"
                    GetWord
              WEND
              Found% = 0
              WHILE Rule_74%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Word$ = "-" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_7% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Word$ = "end" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1404%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_36% THEN
        WHILE Rule_1405%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1405%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1406%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_118% THEN
        IF Rule_22% THEN
              WHILE Rule_102%
              WEND
              IF Rule_1407% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1407%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_136%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_37% THEN
        IF Word$ = "," THEN
              GetWord
              Rule_13%
              Rule_137%
              WHILE Rule_127%
              WEND
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_141%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_79%
  WEND
  IF Rule_6% THEN
        WHILE Word$ = "("
              GetWord
        WEND
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_1412% THEN
              Found% = 0
              WHILE Rule_1414%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_126% THEN
                          IF Identifier% THEN
                                GetWord
                                Rule_1417%
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_39% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Rule_57% THEN
                    IF Word$ = "+" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1412%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_103% THEN
        WHILE Rule_1413%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1413%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_103% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1414%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_99% THEN
        IF Rule_1415% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1415%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_58% THEN
        WHILE Rule_1416%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1416%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1417%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1418% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1418%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_101% THEN
        Found% = 0
        WHILE Identifier%
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Word$ = "end" THEN
                    GetWord
                    IF Word$ = "," THEN
                          GetWord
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
  IF Rule_62% THEN
        IF Word$ = ")" THEN GetWord
        Rule_71%
        WHILE Identifier%
              GetWord
        WEND
        IF Word$ = ";" THEN
              GetWord
              IF Rule_68% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_142%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1422% THEN
        Count = Count + 1 
        IF Rule_1424% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1422%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_39% THEN
        WHILE Rule_1423%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1423%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_39% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1424%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        Rule_93%
        IF Word$ = "(" THEN GetWord
        WHILE Word$ = "+"
              GetWord
        WEND
        IF Rule_141% THEN
              IF Identifier% THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_143%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_127% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Identifier% THEN
                    GetWord
                    IF Rule_92% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1432% THEN
        IF Rule_99% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        Found% = 0
        WHILE Rule_1433%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_1435% THEN
                    IF Word$ = "-" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1432%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_61% THEN
        WHILE Word$ = ","
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1433%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1434% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1434%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_117% THEN
        IF Word$ = "+" THEN
              GetWord
              Found% = 0
              WHILE Word$ = "-"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_128% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1435%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_130% THEN
        WHILE Rule_1436%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1436%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_130% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_144%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = "x" THEN
              GetWord
              IF Rule_1442% THEN
                    IF Rule_1444% THEN
                          IF Word$ = "then" THEN
                                GetWord
                                IF Rule_1446% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1448% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_79%
  IF Rule_18% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = ")" THEN
                    GetWord
                    IF Identifier% THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1442%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        WHILE Rule_1443%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1443%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1444%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        WHILE Rule_1445%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1445%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1446%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_115% THEN
        WHILE Rule_1447%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1447%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_115% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1448%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_58% THEN
        WHILE Rule_1449%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1449%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_145%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_14% THEN
        IF Word$ = "," THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "+" THEN GetWord
        IF Rule_1452% THEN
              IF Rule_30% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1452%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              IF Rule_1453% THEN
                    Rule_1454%
                    IF Rule_137% THEN
                          IF Rule_9% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1453%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_93% THEN
        WHILE Rule_48%
        WEND
        IF Rule_88% THEN
              IF Rule_22% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1454%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Rule_124% THEN
              IF Word$ = "end" THEN
                    GetWord
                    IF Rule_80% THEN
                          IF Rule_10% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_146%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_117% THEN
        IF Identifier% THEN
              GetWord
              IF Identifier% THEN GetWord
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_92% THEN
        Count = Count + 1 
        IF Word$ = "x" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1462% THEN
        IF Rule_1466% THEN
              IF Rule_1468% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_14610% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Word$ = "(" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1462%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_111% THEN
        IF Rule_1463% THEN
              IF Word$ = "if" THEN
                    GetWord
                    IF Word$ = ";" THEN
                          GetWord
                          WHILE Rule_104%
                          WEND
                          IF Rule_1465% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1463%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_7% THEN
        WHILE Rule_1464%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1464%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1465%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_140% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_94% THEN
                    IF Rule_8% THEN
                          IF Identifier% THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_124% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1466%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_63% THEN
        WHILE Rule_1467%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1467%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_63% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1468%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_79% THEN
        WHILE Rule_1469%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1469%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14610%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_35% THEN
        WHILE Rule_14611%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14611%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_147%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1472% THEN
        IF Word$ = "end" THEN GetWord
        IF Rule_132% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  WHILE Word$ = "end"
        GetWord
  WEND
  IF Word$ = "," THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1474% THEN
        IF Word$ = "-" THEN
              GetWord
              WHILE Word$ = "then"
                    GetWord
              WEND
              IF Rule_1476% THEN
                    IF Rule_1478% THEN
                          IF Identifier% THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1479% THEN
        IF Rule_14% THEN
              IF Word$ = "+" THEN
                    GetWord
                    IF Rule_14711% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1472%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_133% THEN
        WHILE Rule_1473%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1473%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_133% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1474%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_145% THEN
        WHILE Rule_1475%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1475%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_145% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1476%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_27% THEN
        WHILE Rule_1477%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1477%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_27% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1478%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Rule_76% THEN
              IF Word$ = ")" THEN
                    GetWord
                    IF Rule_78% THEN
                          IF Word$ = "," THEN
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

FUNCTION Rule_1479%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        WHILE Rule_14710%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_130% THEN
        WHILE Rule_14712%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14712%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_130% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_148%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Word$ = "if"
        GetWord
  WEND
  IF Word$ = "(" THEN
        GetWord
        IF Word$ = "x" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_92% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Rule_1482% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1485%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "if" THEN GetWord
        IF Rule_33% THEN
              IF Rule_14811% THEN
                    IF Rule_130% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Identifier% THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1482%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN GetWord
  IF Rule_81% THEN
        IF Rule_1483% THEN
              IF Rule_1484% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_120% THEN
        Found% = 0
        WHILE Word$ = "-"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Word$ = "(" THEN
                    GetWord
                    IF Word$ = "if" THEN
                          GetWord
                          Found% = 0
                          WHILE Word$ = ";"
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                IF Word$ = ")" THEN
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
END FUNCTION

FUNCTION Rule_1483%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_62%
  WHILE Rule_19%
  WEND
  Rule_99%
  IF Word$ = "-" THEN GetWord
  IF Rule_142% THEN
        IF Rule_137% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1484%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_118% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "("
        GetWord
  WEND
  IF Rule_100% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1485%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_125% THEN
        IF Rule_1486% THEN
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_77% THEN
        IF Rule_1488% THEN
              IF Rule_51% THEN
                    IF Rule_14810% THEN
                          Rule_50%
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1486%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_108% THEN
        WHILE Rule_1487%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1487%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_108% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1488%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_118% THEN
        WHILE Rule_1489%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1489%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_118% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_125% THEN
        IF Rule_116% THEN
              IF Rule_1% THEN
                    IF Word$ = "+" THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14811%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_14812% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14812%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_14813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_14813%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_149%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_38% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Rule_79% THEN
                    IF Rule_135% THEN
                          WHILE Rule_1492%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1492%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_6% THEN
        IF Word$ = "if" THEN GetWord
        IF Rule_1493% THEN
              IF Word$ = "x" THEN
                    GetWord
                    Rule_97%
                    IF Rule_1495% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1493%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_1494%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1494%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1495%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_41% THEN
              IF Rule_19% THEN
                    IF Word$ = "-" THEN
                          GetWord
                          IF Rule_59% THEN
                                IF Word$ = ")" THEN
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
  IF Identifier% THEN
        GetWord
        WHILE Rule_43%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_150%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Word$ = "+" THEN
              GetWord
              IF Rule_1502% THEN
                    IF Rule_1504% THEN
                          WHILE Rule_61%
                          WEND
                          IF Rule_42% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1502%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_75% THEN
        WHILE Rule_1503%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1503%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_75% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1504%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_18% THEN
        WHILE Rule_1505%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1505%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_151%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1512% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  Found% = 0
  WHILE Word$ = ")"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_46%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1512%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_38% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_152%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        Found% = 0
        WHILE Rule_1522%
              Found% = 1
        WEND
        IF Found% THEN
              WHILE Word$ = ")"
                    GetWord
              WEND
              IF Rule_38% THEN
                    IF Rule_31% THEN
                          IF Rule_140% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1522%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_140% THEN
        IF Rule_100% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_153%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_78%
        Found% = 1
  WEND
  IF Found% THEN
        Rule_103%
        IF Rule_1532% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1534%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "," THEN
              GetWord
              WHILE Word$ = "end"
                    GetWord
              WEND
              Found% = 0
              WHILE Rule_24%
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_1535%
  WEND
  IF Rule_1537% THEN
        IF Rule_15311% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1532%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_110% THEN
        WHILE Rule_1533%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1533%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_110% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1534%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1535%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_138% THEN
        Rule_92%
        IF Word$ = "-" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_32% THEN
              WHILE Rule_23%
              WEND
              IF Rule_74% THEN
                    IF Rule_1536% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1536%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN GetWord
  IF Word$ = "if" THEN
        GetWord
        IF Rule_11% THEN
              IF Word$ = "end" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1537%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1538% THEN
        IF Rule_15310% THEN
              IF Rule_107% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1538%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_129% THEN
        WHILE Rule_1539%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1539%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_129% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15310%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_133% THEN
        IF Rule_42% THEN
              IF Word$ = "x" THEN
                    GetWord
                    IF Identifier% THEN
                          GetWord
                          Found% = 0
                          WHILE Word$ = ";"
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_48% THEN
        WHILE Rule_80%
        WEND
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = "," THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15311%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_37% THEN
        WHILE Rule_15312%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15312%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_154%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_75%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_129% THEN
              IF Word$ = "-" THEN
                    GetWord
                    IF Rule_1542% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "+"
        GetWord
  WEND
  IF Rule_132% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1542%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        WHILE Rule_1543%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1543%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_155%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_95% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Rule_1552% THEN
                    IF Rule_101% THEN
                          IF Rule_1553% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_65% THEN
        IF Rule_67% THEN
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_59% THEN
        IF Rule_1555% THEN
              IF Rule_1557% THEN
                    IF Rule_88% THEN
                          Found% = 0
                          WHILE Rule_5%
                                Found% = 1
                          WEND
                          IF Found% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_22% THEN
        IF Rule_1559% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1552%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1553%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_138% THEN
              IF Word$ = "-" THEN
                    GetWord
                    IF Rule_1554% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1554%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "-"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        WHILE Word$ = "x"
              GetWord
        WEND
        Found% = 0
        WHILE Rule_151%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_145% THEN
                    IF Word$ = ")" THEN
                          GetWord
                          Rule_82%
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1555%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_33% THEN
        WHILE Rule_1556%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1556%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_33% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1557%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        WHILE Rule_1558%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1558%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1559%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_109% THEN
        WHILE Rule_15510%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15510%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_109% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_156%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_138% THEN
        IF Rule_130% THEN
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN GetWord
  IF Word$ = ";" THEN
        GetWord
        IF Rule_118% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_157%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1572% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Rule_29% THEN
                    IF Identifier% THEN
                          GetWord
                          IF Word$ = "-" THEN
                                GetWord
                                IF Rule_142% THEN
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

FUNCTION Rule_1572%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_53% THEN
        WHILE Rule_1573%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1573%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_53% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_158%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_1582%
  IF Rule_1585% THEN
        Found% = 0
        WHILE Word$ = "end"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_98% THEN
        IF Rule_80% THEN
              IF Word$ = "," THEN
                    GetWord
                    IF Word$ = ")" THEN
                          GetWord
                          IF Rule_43% THEN
                                IF Word$ = ";" THEN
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
  IF Rule_1587% THEN
        IF Rule_15812% THEN
              IF Rule_15814% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1582%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_101% THEN
        IF Rule_110% THEN
              IF Rule_32% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_85% THEN
              IF Rule_1583% THEN
                    Count = Count + 1 
                    IF Word$ = "if" THEN
                          GetWord
                          IF Rule_41% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1583%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_69% THEN
        WHILE Rule_1584%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1584%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_69% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1585%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_124% THEN
        WHILE Rule_1586%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1586%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_124% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1587%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1588% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Rule_70% THEN
                    Rule_103%
                    IF Word$ = ")" THEN
                          GetWord
                          IF Word$ = "x" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_15810% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1588%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_29% THEN
        WHILE Rule_1589%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1589%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_43% THEN
        WHILE Rule_15811%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15811%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_43% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15812%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_83% THEN
        WHILE Rule_15813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15813%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_83% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_15814%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_97% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_159%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_61% THEN
        IF Rule_43% THEN
              IF Word$ = ")" THEN
                    GetWord
                    WHILE Word$ = ","
                          GetWord
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_1592% THEN
              IF Word$ = "," THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_155% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Word$ = "(" THEN
                    GetWord
                    IF Rule_1595% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1592%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        Found% = 0
        WHILE Rule_62%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_85% THEN
                    IF Identifier% THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1593% THEN
        WHILE Rule_113%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1593%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_23% THEN
        WHILE Rule_1594%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1594%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1595%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_153% THEN
        WHILE Rule_1596%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1596%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_153% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_160%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_143% THEN
        IF Rule_7% THEN
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1602% THEN
              IF Rule_1603% THEN
                    IF Rule_1605% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1602%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Rule_1% THEN
              IF Rule_80% THEN
                    WHILE Rule_22%
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1603%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_51% THEN
        WHILE Rule_1604%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1604%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1605%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        WHILE Rule_1606%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1606%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_161%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_59%
  WEND
  IF Word$ = "-" THEN
        GetWord
        IF Rule_1612% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN GetWord
  IF Rule_158% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1615% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "+" THEN GetWord
              IF Word$ = ")" THEN GetWord
              IF Word$ = ";" THEN
                    GetWord
                    IF Rule_103% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1612%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Word$ = "," THEN
              GetWord
              WHILE Rule_27%
              WEND
              Rule_80%
              Rule_21%
              IF Rule_1613% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1613%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_79% THEN
        WHILE Rule_1614%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1614%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1615%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_58% THEN
        WHILE Rule_1616%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1616%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_162%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_37%
  Rule_1622%
  IF Word$ = ";" THEN
        GetWord
        IF Rule_143% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1622%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_112% THEN
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_163%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ")"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "x" THEN
              GetWord
              WHILE Word$ = "then"
                    GetWord
              WEND
              WHILE Rule_24%
              WEND
              IF Word$ = "-" THEN
                    GetWord
                    Rule_1632%
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "end"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_125% THEN
              IF Rule_106% THEN
                    IF Rule_1633% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_149% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1632%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = ")" THEN GetWord
        IF Rule_27% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1633%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_82% THEN
        WHILE Rule_1634%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1634%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_82% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_164%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1642% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1646% THEN
        WHILE Rule_16415%
        WEND
        Found% = 0
        WHILE Rule_36%
              Found% = 1
        WEND
        IF Found% THEN
              IF Word$ = "end" THEN
                    GetWord
                    IF Word$ = "-" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1642%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_76%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_1643% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1645%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1643%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_1644%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1644%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1645%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_103% THEN
        IF Rule_31% THEN
              IF Rule_106% THEN
                    IF Word$ = "x" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1646%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1647% THEN
        IF Rule_1649% THEN
              IF Rule_16411% THEN
                    IF Rule_16412% THEN
                          IF Rule_16414% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1647%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_49% THEN
        WHILE Rule_1648%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1648%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1649%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_8% THEN
        WHILE Rule_16410%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_16410%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_16411%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_86% THEN
        IF Word$ = "(" THEN
              GetWord
              Found% = 0
              WHILE Word$ = "-"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    Found% = 0
                    WHILE Rule_147%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          IF Rule_76% THEN
                                IF Word$ = "(" THEN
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
  IF Rule_2% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_16412%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_119% THEN
        WHILE Rule_16413%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_16413%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_119% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_16414%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_91% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_16415%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_165%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN GetWord
  WHILE Word$ = "if"
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1652% THEN
        IF Rule_73% THEN
              IF Rule_1655% THEN
                    IF Word$ = "x" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_23% THEN
              IF Rule_95% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1652%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1653% THEN
        IF Word$ = "x" THEN
              GetWord
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1653%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_145% THEN
        WHILE Rule_1654%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1654%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_145% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1655%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_116% THEN
        WHILE Rule_1656%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1656%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_116% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_166%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1662% THEN
        IF Rule_81% THEN
              IF Word$ = "+" THEN
                    GetWord
                    IF Rule_76% THEN
                          Rule_118%
                          Count = Count + 1 
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1664% THEN
        Found% = 0
        WHILE Rule_56%
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_91% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1662%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_159% THEN
        WHILE Rule_1663%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1663%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_159% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1664%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_84% THEN
        WHILE Rule_1665%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1665%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_84% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_167%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_1672%
  IF Word$ = "," THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_157% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        WHILE Word$ = "if"
              GetWord
        WEND
        IF Identifier% THEN
              GetWord
              IF Word$ = "(" THEN
                    GetWord
                    IF Rule_141% THEN
                          WHILE Rule_30%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1672%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_145% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_142% THEN
        IF Word$ = "(" THEN
              GetWord
              WHILE Rule_49%
              WEND
              IF Rule_36% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_168%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1682% THEN
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1682%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1% THEN
        WHILE Rule_1683%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1683%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_169%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_140%
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1692% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1692%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN GetWord
  Found% = 0
  WHILE Rule_151%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_103% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_170%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_21% THEN
        Found% = 0
        WHILE Word$ = ","
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_37%
  Found% = 0
  WHILE Rule_131%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "+" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_51% THEN
        IF Rule_1702% THEN
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_25%
  IF Rule_45% THEN
        WHILE Rule_79%
        WEND
        IF Rule_151% THEN
              IF Rule_1707% THEN
                    IF Rule_62% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1702%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        Rule_105%
        Count = Count + 1 
        IF Word$ = ")" THEN
              GetWord
              IF Rule_1703% THEN
                    IF Rule_1705% THEN
                          IF Rule_128% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1703%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_76% THEN
        WHILE Rule_1704%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1704%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_76% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1705%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_109% THEN
        WHILE Rule_1706%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1706%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_109% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1707%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_70% THEN
        WHILE Rule_1708%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1708%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_70% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_171%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_30% THEN
        IF Rule_115% THEN
              Rule_1712%
              IF Rule_6% THEN
                    IF Word$ = "if" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1713% THEN
        IF Rule_119% THEN
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_17110% THEN
        IF Rule_17111% THEN
              IF Rule_17113% THEN
                    IF Rule_138% THEN
                          WHILE Rule_44%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1712%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1713%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_1714% THEN
              IF Rule_1716% THEN
                    IF Rule_1718% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1714%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_124% THEN
        WHILE Rule_1715%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1715%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_124% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1716%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_51% THEN
        WHILE Rule_1717%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1717%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1718%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_68% THEN
        WHILE Rule_1719%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1719%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_68% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_103% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = "end" THEN
                    GetWord
                    IF Rule_107% THEN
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

FUNCTION Rule_17111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_31% THEN
        WHILE Rule_17112%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_71% THEN
        WHILE Rule_17114%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_71% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_172%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Rule_1722% THEN
              Count = Count + 1 
              IF Rule_82% THEN
                    IF Word$ = ")" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_17210% THEN
        IF Rule_137% THEN
              IF Rule_17212% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1722%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_85% THEN
        IF Identifier% THEN
              GetWord
              IF Rule_1723% THEN
                    IF Rule_0% THEN
                          IF Rule_1725% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Rule_1726% THEN
              WHILE Word$ = "then"
                    GetWord
              WEND
              IF Word$ = ";" THEN
                    GetWord
                    IF Rule_1728% THEN
                          IF Rule_128% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1723%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_73% THEN
        WHILE Rule_1724%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1724%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_73% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1725%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_50% THEN
        IF Word$ = "(" THEN GetWord
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1726%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_53% THEN
        WHILE Rule_1727%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1727%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_53% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1728%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_30% THEN
        WHILE Rule_1729%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1729%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17210%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_139% THEN
        WHILE Rule_17211%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17211%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_139% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17212%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_45% THEN
        WHILE Rule_17213%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17213%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_45% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_173%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_114% THEN
        IF Rule_86% THEN
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "x"
        GetWord
  WEND
  IF Rule_57% THEN
        IF Rule_1732% THEN
              Found% = 0
              WHILE Word$ = "+"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1736% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1732%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1733% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_1734% THEN
                    IF Rule_35% THEN
                          IF Word$ = "x" THEN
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

FUNCTION Rule_1733%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_43%
  IF Word$ = "end" THEN
        GetWord
        IF Rule_39% THEN
              Rule_88%
              IF Word$ = ";" THEN
                    GetWord
                    IF Word$ = "x" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1734%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_80% THEN
        WHILE Rule_1735%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1735%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_80% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1736%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1737% THEN
        WHILE Word$ = "+"
              GetWord
        WEND
        IF Rule_1739% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1737%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_62% THEN
        WHILE Rule_1738%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1738%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_62% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1739%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_71% THEN
        WHILE Rule_17310%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17310%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_71% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_174%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Rule_98% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_175%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_1752% THEN
              IF Word$ = "then" THEN GetWord
              IF Identifier% THEN
                    GetWord
                    IF Rule_112% THEN
                          IF Identifier% THEN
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

FUNCTION Rule_1752%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_157% THEN
        WHILE Rule_1753%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1753%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_157% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_176%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        Found% = 0
        WHILE Rule_23%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_30% THEN
                    IF Rule_36% THEN
                          IF Word$ = ")" THEN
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

FUNCTION Rule_177%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_138% THEN
        IF Word$ = ")" THEN
              GetWord
              Found% = 0
              WHILE Rule_1772%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Word$ = "," THEN
                          GetWord
                          Count = Count + 1 
                          IF Rule_1779% THEN
                                IF Rule_132% THEN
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

FUNCTION Rule_1772%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Rule_1773% THEN
              WHILE Word$ = "-"
                    GetWord
              WEND
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1775% THEN
        IF Rule_1776% THEN
              IF Rule_1777% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1773%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_120% THEN
        WHILE Rule_1774%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1774%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_120% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1775%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_28% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1776%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_176% THEN
        IF Word$ = ";" THEN GetWord
        WHILE Word$ = ";"
              GetWord
        WEND
        IF Word$ = "+" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1777%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_154% THEN
        WHILE Rule_1778%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1778%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_154% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1779%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_143% THEN
        WHILE Rule_17710%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_143% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_178%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_137%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1782% THEN
        IF Rule_169% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1782%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        WHILE Word$ = "x"
              GetWord
        WEND
        IF Rule_101% THEN
              IF Rule_1783% THEN
                    IF Rule_1785% THEN
                          IF Rule_1786% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1787% THEN
        IF Rule_13% THEN
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1783%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_141% THEN
        WHILE Rule_1784%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1784%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_141% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1785%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_76% THEN
        IF Rule_120% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1786%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_114% THEN
        IF Rule_48% THEN
              IF Rule_167% THEN
                    IF Word$ = "(" THEN
                          GetWord
                          WHILE Identifier%
                                GetWord
                          WEND
                          IF Rule_38% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1787%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_159% THEN
        WHILE Rule_1788%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1788%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_159% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_179%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = "," THEN
              GetWord
              IF Word$ = "+" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_1792%
  WEND
  IF Rule_1797% THEN
        Found% = 0
        WHILE Rule_1799%
              Found% = 1
        WEND
        IF Found% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1792%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_118% THEN
        Found% = 0
        WHILE Identifier%
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_147% THEN
                    IF Rule_1793% THEN
                          IF Word$ = ")" THEN
                                GetWord
                                IF Rule_1795% THEN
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

FUNCTION Rule_1793%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_27% THEN
        WHILE Rule_1794%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1794%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_27% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1795%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_57% THEN
        WHILE Rule_1796%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1796%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_57% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1797%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_66% THEN
        WHILE Rule_1798%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1798%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_66% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1799%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_17910% THEN
        IF Rule_145% THEN
              IF Word$ = ")" THEN
                    GetWord
                    IF Rule_17912% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17910%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_61% THEN
        WHILE Rule_17911%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17911%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_61% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17912%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_103% THEN
        WHILE Rule_17913%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_17913%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_103% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_180%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        WHILE Word$ = ";"
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_181%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_1812% THEN
        IF Word$ = ")" THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_66% THEN
              IF Rule_1814% THEN
                    WHILE Word$ = "if"
                          GetWord
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1812%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_65% THEN
        WHILE Rule_1813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1813%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_65% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1814%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_21% THEN
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_182%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "end" THEN GetWord
  WHILE Rule_79%
  WEND
  IF Word$ = "," THEN
        GetWord
        IF Rule_1822% THEN
              IF Rule_147% THEN
                    IF Word$ = "then" THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_0% THEN
        Rule_107%
        IF Rule_1826% THEN
              IF Rule_18210% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_10% THEN
        Found% = 0
        WHILE Rule_15%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_56% THEN
                    IF Word$ = ";" THEN
                          GetWord
                          IF Rule_18212% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_18214% THEN
        IF Rule_35% THEN
              IF Rule_18216% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1822%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1823% THEN
        IF Rule_154% THEN
              IF Rule_1824% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1823%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_179% THEN
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_16%
  WEND
  Found% = 0
  WHILE Word$ = "then"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_22% THEN
                    Found% = 0
                    WHILE Rule_46%
                          Found% = 1
                    WEND
                    IF Found% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1824%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_135% THEN
        WHILE Rule_1825%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1825%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_135% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1826%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1827% THEN
        IF Rule_1828% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1827%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_33% THEN
              IF Rule_84% THEN
                    IF Rule_69% THEN
                          IF Rule_57% THEN
                                IF Word$ = "then" THEN GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_83% THEN
              IF Word$ = "(" THEN
                    GetWord
                    Rule_37%
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1828%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_5% THEN
        WHILE Rule_1829%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1829%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18210%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_162% THEN
        WHILE Rule_18211%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18211%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_162% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18212%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_177% THEN
        WHILE Rule_18213%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18213%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_177% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18214%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_157% THEN
        WHILE Rule_18215%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18215%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_157% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18216%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_139%
        Found% = 1
  WEND
  IF Found% THEN
        Count = Count + 1 
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              IF Rule_10% THEN
                    IF Rule_18217% THEN
                          IF Word$ = "(" THEN
                                GetWord
                                Count = Count + 1 
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18217%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_137% THEN
        WHILE Rule_18218%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18218%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_137% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_183%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Rule_1832% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "end"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "(" THEN
              GetWord
              Found% = 0
              WHILE Word$ = "x"
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_1834% THEN
                          IF Word$ = ")" THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_122% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1832%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_151% THEN
        WHILE Rule_1833%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1833%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_151% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1834%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_96% THEN
        WHILE Rule_1835%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1835%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_96% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_184%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_68% THEN
        IF Rule_1842% THEN
              IF Rule_111% THEN
                    IF Rule_17% THEN
                          IF Word$ = "end" THEN
                                GetWord
                                IF Rule_32% THEN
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

FUNCTION Rule_1842%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_164% THEN
        WHILE Rule_1843%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1843%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_164% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_185%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        Count = Count + 1 
        Rule_62%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_186%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1862% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1863% THEN
        IF Rule_181% THEN
              Count = Count + 1 
              Found% = 0
              WHILE Rule_172%
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_137%
  WEND
  IF Word$ = "end" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1862%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Rule_78% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1863%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_174% THEN
        WHILE Rule_1864%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1864%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_174% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_187%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        IF Rule_1872% THEN
              WHILE Word$ = "then"
                    GetWord
              WEND
              IF Rule_1874% THEN
                    WHILE Word$ = ";"
                          GetWord
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Rule_55% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1876% THEN
        IF Rule_48% THEN
              IF Rule_1878% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1872%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_183% THEN
        WHILE Rule_1873%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1873%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_183% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1874%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_153% THEN
        WHILE Rule_1875%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1875%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_153% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1876%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_34% THEN
        WHILE Rule_1877%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1877%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_34% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1878%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_125% THEN
        WHILE Rule_1879%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1879%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_125% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_188%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_58% THEN
        Rule_1882%
        IF Rule_1887% THEN
              IF Rule_40% THEN
                    IF Rule_1889% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_3% THEN
              IF Rule_125% THEN
                    IF Word$ = "," THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_163% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_18811% THEN
                    IF Rule_91% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1882%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1883% THEN
        Rule_121%
        IF Rule_1885% THEN
              Count = Count + 1 
              IF Rule_104% THEN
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

FUNCTION Rule_1883%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2% THEN
        WHILE Rule_1884%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1884%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1885%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_75% THEN
        WHILE Rule_1886%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1886%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_75% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1887%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_135% THEN
        WHILE Rule_1888%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1888%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_135% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1889%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_3% THEN
        WHILE Rule_18810%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18811%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_15% THEN
        WHILE Rule_18812%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_18812%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_189%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        Found% = 0
        WHILE Rule_49%
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_1892% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1892%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_140% THEN
        WHILE Rule_1893%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1893%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_140% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_190%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_35% THEN
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_191%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_177%
  IF Word$ = "-" THEN
        GetWord
        IF Rule_1912% THEN
              WHILE Rule_7%
              WEND
              Found% = 0
              WHILE Word$ = "("
                    GetWord
                    Found% = 1
              WEND
              IF Found% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Rule_153%
  WHILE Rule_1%
  WEND
  IF Rule_1914% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1912%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_60% THEN
        WHILE Rule_1913%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1913%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_60% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1914%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_101% THEN
        WHILE Rule_1915%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1915%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_101% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_192%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_20% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "-" THEN
        GetWord
        IF Rule_104% THEN
              Rule_2%
              IF Rule_105% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_193%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_138% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Rule_1932% THEN
                    IF Rule_128% THEN
                          IF Rule_120% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1934% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Rule_1936% THEN
                    IF Word$ = "x" THEN
                          GetWord
                          WHILE Rule_39%
                          WEND
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Rule_96% THEN
              IF Rule_113% THEN
                    Count = Count + 1 
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1932%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_26% THEN
        WHILE Rule_1933%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1933%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1934%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_67% THEN
        WHILE Rule_1935%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1935%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_67% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1936%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Rule_1937% THEN
              IF Rule_111% THEN
                    IF Word$ = "x" THEN GetWord
                    IF Word$ = "-" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_1939%
        Found% = 1
  WEND
  IF Found% THEN
        Count = Count + 1 
        IF Rule_138% THEN
              IF Rule_19310% THEN
                    IF Rule_19312% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1937%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_116% THEN
        WHILE Rule_1938%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1938%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_116% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1939%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_171% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_19310%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_19311%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_19311%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_19312%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_112% THEN
        WHILE Rule_19313%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_19313%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_112% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_194%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1942% THEN
        IF Rule_1944% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = "+"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_40% THEN
        IF Rule_43% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1942%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "-" THEN
              GetWord
              IF Rule_1943% THEN
                    IF Rule_51% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1943%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Rule_51%
  IF Word$ = "+" THEN
        GetWord
        IF Identifier% THEN GetWord
        Count = Count + 1 
        IF Rule_17% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1944%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_150% THEN
        WHILE Rule_1945%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1945%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_150% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_195%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1952% THEN
        IF Rule_80% THEN
              IF Word$ = "end" THEN GetWord
              IF Word$ = "end" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1952%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN GetWord
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = "end" THEN
                    GetWord
                    IF Rule_157% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        Count = Count + 1 
        IF Word$ = "if" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_196%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_98% THEN
        IF Rule_1962% THEN
              IF Word$ = ")" THEN
                    GetWord
                    IF Word$ = "+" THEN
                          GetWord
                          IF Rule_112% THEN
                                IF Word$ = "x" THEN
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
END FUNCTION

FUNCTION Rule_1962%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_30% THEN
        WHILE Rule_1963%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1963%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_197%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_1972% THEN
        IF Rule_142% THEN
              IF Word$ = "if" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1974% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Rule_151% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        Found% = 0
        WHILE Word$ = "then"
              GetWord
              Found% = 1
        WEND
        IF Found% THEN
              IF Rule_1979% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1972%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_56% THEN
        WHILE Rule_1973%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1973%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_56% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1974%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_1975% THEN
        Count = Count + 1 
        IF Rule_179% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_1977% THEN
        Rule_6%
        WHILE Word$ = ","
              GetWord
        WEND
        IF Word$ = "," THEN
              GetWord
              IF Rule_191% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1975%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_88% THEN
        WHILE Rule_1976%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1976%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_88% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1977%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_92% THEN
        WHILE Rule_1978%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1978%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_92% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1979%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_77% THEN
              Rule_28%
              IF Rule_19710% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_19710%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_158% THEN
        WHILE Rule_19711%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_19711%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_158% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_198%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_37% THEN
        Count = Count + 1 
        Found% = 0
        WHILE Rule_119%
              Found% = 1
        WEND
        IF Found% THEN
              IF Identifier% THEN
                    GetWord
                    IF Word$ = ")" THEN
                          GetWord
                          Found% = 0
                          WHILE Word$ = "+"
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_153% THEN
        IF Rule_1982% THEN
              IF Rule_1984% THEN
                    WHILE Rule_113%
                    WEND
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_80% THEN
        IF Rule_1986% THEN
              Found% = 0
              WHILE Rule_124%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Word$ = "end" THEN GetWord
                    IF Word$ = "then" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1982%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_68% THEN
        WHILE Rule_1983%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1983%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_68% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1984%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_136% THEN
        WHILE Rule_1985%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1985%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_136% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1986%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        Rule_105%
        IF Rule_45% THEN
              Found% = 0
              WHILE Rule_1987%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Word$ = ";" THEN
                          GetWord
                          Count = Count + 1 
                          IF Word$ = "if" THEN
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

FUNCTION Rule_1987%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_81% THEN
        IF Rule_32% THEN
              IF Rule_2% THEN
                    IF Word$ = ")" THEN
                          GetWord
                          IF Word$ = ")" THEN
                                GetWord
                                IF Word$ = "+" THEN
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
END FUNCTION

FUNCTION Rule_199%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_163%
  WEND
  IF Rule_1992% THEN
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_172% THEN
              IF Word$ = "(" THEN
                    GetWord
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

FUNCTION Rule_1992%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_178% THEN
        IF Rule_1993% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Rule_1994% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1993%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Rule_68% THEN
              IF Word$ = "," THEN
                    GetWord
                    Count = Count + 1 
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Count = Count + 1 
  IF Word$ = "x" THEN
        GetWord
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1994%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_113% THEN
        WHILE Rule_1995%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_1995%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_113% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_200%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_2002% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_2004% THEN
                    IF Word$ = ";" THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_87% THEN
        IF Rule_102% THEN
              IF Rule_2006% THEN
                    IF Rule_35% THEN
                          IF Rule_2008% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        IF Rule_20010% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2002%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_106% THEN
        WHILE Rule_2003%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2003%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_106% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2004%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_78% THEN
        WHILE Rule_2005%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2005%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_78% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2006%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        Rule_68%
        Rule_82%
        IF Word$ = ";" THEN GetWord
        IF Rule_182% THEN
              IF Rule_2007% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2007%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        Rule_69%
        IF Word$ = "+" THEN
              GetWord
              Rule_97%
              IF Word$ = "if" THEN
                    GetWord
                    IF Rule_31% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2008%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_77% THEN
        WHILE Rule_2009%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2009%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_77% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_20010%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_199% THEN
        WHILE Rule_20011%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_20011%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_199% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_201%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "end" THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_2012%
        Found% = 1
  WEND
  IF Found% THEN
        IF Rule_65% THEN
              IF Rule_2014% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2012%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_2013% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Word$ = "-" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2013%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_174% THEN
        IF Word$ = ";" THEN GetWord
        IF Word$ = "+" THEN
              GetWord
              Rule_58%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2014%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_186% THEN
        WHILE Rule_2015%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2015%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_186% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_202%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_2022% THEN
              IF Word$ = "(" THEN GetWord
              WHILE Identifier%
                    GetWord
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_94%
  WEND
  IF Word$ = "if" THEN
        GetWord
        WHILE Word$ = "+"
              GetWord
        WEND
        IF Rule_78% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_39% THEN
        Count = Count + 1 
        IF Word$ = "-" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    IF Rule_26% THEN
                          IF Rule_75% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_2024% THEN
              IF Rule_2026% THEN
                    IF Word$ = "," THEN GetWord
                    IF Rule_2028% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2022%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_169% THEN
        WHILE Rule_2023%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2023%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_169% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2024%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_83% THEN
        WHILE Rule_2025%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2025%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_83% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2026%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_52% THEN
        WHILE Rule_2027%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2027%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_52% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2028%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_98% THEN
        WHILE Rule_2029%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2029%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_98% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_203%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        IF Rule_148% THEN
              IF Rule_2032% THEN
                    Found% = 0
                    WHILE Word$ = "x"
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          Found% = 0
                          WHILE Word$ = "then"
                                GetWord
                                Found% = 1
                          WEND
                          IF Found% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_2034% THEN
        IF Rule_84% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Identifier% THEN
        GetWord
        WHILE Word$ = ";"
              GetWord
        WEND
        IF Rule_2036% THEN
              IF Rule_30% THEN
                    IF Rule_117% THEN
                          IF Rule_43% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2032%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_134% THEN
        WHILE Rule_2033%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2033%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_134% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2034%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_189% THEN
        WHILE Rule_2035%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2035%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_189% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2036%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_46% THEN
        WHILE Rule_2037%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2037%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_46% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_204%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        WHILE Rule_146%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_2042% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2042%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_149% THEN
        IF Rule_30% THEN
              IF Word$ = "if" THEN
                    GetWord
                    IF Word$ = "if" THEN
                          GetWord
                          IF Rule_2043% THEN
                                IF Word$ = "x" THEN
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
END FUNCTION

FUNCTION Rule_2043%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_82% THEN
        WHILE Rule_2044%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2044%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_82% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_205%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_195% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Rule_158% THEN
                    IF Rule_49% THEN
                          IF Rule_5% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "if" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_206%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  Rule_73%
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_2062% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_64% THEN
        WHILE Rule_145%
        WEND
        IF Rule_2064% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_140% THEN
        IF Rule_121% THEN
              IF Rule_159% THEN
                    IF Word$ = "end" THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2062%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_49% THEN
        WHILE Rule_2063%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2063%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2064%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_184% THEN
        WHILE Rule_2065%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2065%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_184% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_207%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_46% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Word$ = "+" THEN
                    GetWord
                    WHILE Rule_2072%
                    WEND
                    IF Rule_72% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  Found% = 0
  WHILE Rule_2%
        Found% = 1
  WEND
  IF Found% THEN
        IF Word$ = "," THEN
              GetWord
              IF Word$ = "(" THEN
                    GetWord
                    IF Rule_64% THEN
                          Count = Count + 1 
                          IF Rule_106% THEN
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        IF Word$ = "," THEN
              GetWord
              IF Word$ = "-" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2072%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_150% THEN
        IF Rule_98% THEN
              IF Word$ = ";" THEN
                    GetWord
                    IF Rule_2073% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2073%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_79% THEN
        WHILE Rule_2074%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2074%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_208%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE Rule_2082%
  WEND
  IF Rule_71% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Word$ = "-"
        GetWord
  WEND
  IF Rule_2085% THEN
        IF Word$ = "+" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_2086% THEN
        IF Word$ = "then" THEN
              GetWord
              IF Rule_2088% THEN
                    Rule_168%
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        IF Rule_2089% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2082%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "end" THEN GetWord
  IF Word$ = "if" THEN GetWord
  IF Identifier% THEN
        GetWord
        IF Rule_120% THEN
              Rule_2083%
              IF Word$ = "," THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "if" THEN
        GetWord
        IF Rule_2084% THEN
              IF Word$ = ")" THEN
                    GetWord
                    IF Word$ = "," THEN
                          GetWord
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2083%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "+" THEN
        GetWord
        WHILE Identifier%
              GetWord
        WEND
        IF Word$ = ";" THEN
              GetWord
              IF Rule_47% THEN
                    IF Rule_112% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  WHILE Rule_16%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2084%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_85% THEN
        WHILE Rule_167%
        WEND
        IF Word$ = "-" THEN
              GetWord
              WHILE Rule_161%
              WEND
              IF Rule_78% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2085%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  WHILE Word$ = ";"
        GetWord
  WEND
  Count = Count + 1 
  IF Word$ = "if" THEN
        GetWord
        IF Rule_176% THEN
              IF Word$ = "," THEN
                    GetWord
                    Found% = 0
                    WHILE Word$ = ","
                          GetWord
                          Found% = 1
                    WEND
                    IF Found% THEN
                          FUNCTION = 1
                          EXIT FUNCTION
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2086%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_161% THEN
        WHILE Rule_2087%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2087%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_161% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2088%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_154% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2089%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_153% THEN
        WHILE Rule_20810%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_20810%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_153% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_209%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Word$ = "(" THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_210%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_21% THEN
        IF Word$ = "-" THEN
              GetWord
              Found% = 0
              WHILE Rule_127%
                    Found% = 1
              WEND
              IF Found% THEN
                    IF Rule_85% THEN
                          IF Word$ = "then" THEN
                                GetWord
                                IF Rule_2102% THEN
                                      FUNCTION = 1
                                      EXIT FUNCTION
                                END IF
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_151% THEN
        WHILE Rule_2103%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_151% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_211%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF Rule_2112% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_2114% THEN
                    IF Word$ = "then" THEN
                          GetWord
                          WHILE Rule_154%
                          WEND
                          IF Identifier% THEN
                                GetWord
                                FUNCTION = 1
                                EXIT FUNCTION
                          END IF
                    END IF
              END IF
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_168% THEN
        IF Rule_119% THEN
              IF Rule_2116% THEN
                    IF Rule_148% THEN
                          IF Word$ = "-" THEN
                                GetWord
                                IF Word$ = ";" THEN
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
  IF Rule_2118% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
  IF Rule_75% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_21110% THEN
                    IF Rule_21112% THEN
                          IF Word$ = "+" THEN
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

FUNCTION Rule_2112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_12% THEN
        WHILE Rule_2113%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_54% THEN
        WHILE Rule_2115%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_54% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_25% THEN
        WHILE Rule_2117%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_25% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_180% THEN
        WHILE Rule_2119%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_2119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_180% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_21110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_164% THEN
        WHILE Rule_21111%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_21111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Word$ = "," THEN
        GetWord
        IF Rule_164% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION Rule_21112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF Rule_165% THEN
        IF Rule_78% THEN
              IF Word$ = "x" THEN
                    GetWord
                    IF Rule_37% THEN
                          IF Word$ = "(" THEN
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

