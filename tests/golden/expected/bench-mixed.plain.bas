FUNCTION Rule_0%()
  IF Word$ = "then" THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  IF Rule_07% THEN
        WHILE Rule_0%
        WEND
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_02%()
  IF Rule_0% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_0% THEN
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_03%()
  IF Rule_0% THEN
        WHILE Rule_04%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_04%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_05%()
  IF Rule_0% THEN
        WHILE Rule_06%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_06%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_07%()
  IF Rule_0% THEN
        WHILE Rule_08%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_08%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_09%()
  IF Rule_0% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_010%()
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
END FUNCTION

FUNCTION Rule_011%()
  IF Rule_0% THEN
        WHILE Rule_012%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_012%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_013%()
  IF Rule_0% THEN
        WHILE Rule_014%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_014%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_015%()
  IF Rule_0% THEN
        WHILE Rule_016%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_016%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1%()
  IF Identifier% THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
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
END FUNCTION

FUNCTION Rule_12%()
  IF Rule_0% THEN
        WHILE Rule_13%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_13%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2%()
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
  IF Word$ = "(" THEN
        GetWord
        IF Rule_0% THEN
              IF Rule_220% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_22%()
  IF Rule_0% THEN
        WHILE Rule_23%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_23%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_24%()
  IF Rule_1% THEN
        WHILE Rule_25%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_25%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_26%()
  IF Rule_1% THEN
        WHILE Rule_27%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_27%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_28%()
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
END FUNCTION

FUNCTION Rule_29%()
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_210%()
  IF Rule_1% THEN
        WHILE Rule_211%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_211%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_212%()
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
END FUNCTION

FUNCTION Rule_213%()
  Rule_1%
  IF Rule_1% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_214%()
  IF Rule_1% THEN
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_215%()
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
END FUNCTION

FUNCTION Rule_216%()
  IF Rule_1% THEN
        WHILE Rule_217%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_217%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_218%()
  IF Rule_1% THEN
        WHILE Rule_219%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_219%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_220%()
  IF Rule_0% THEN
        WHILE Rule_221%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_221%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3%()
  Rule_2%
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_4%()
  IF Rule_0% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
  IF Rule_49% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_42%()
  IF Rule_2% THEN
        WHILE Rule_43%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_43%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_44%()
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
END FUNCTION

FUNCTION Rule_45%()
  IF Rule_0% THEN
        WHILE Rule_46%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_46%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_47%()
  IF Rule_3% THEN
        WHILE Rule_48%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_48%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_49%()
  IF Rule_3% THEN
        WHILE Rule_410%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_410%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5%()
  IF Rule_0% THEN
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_6%()
  IF Rule_0% THEN
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_7%()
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
  IF Rule_711% THEN
        IF Rule_2% THEN
              IF Rule_713% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_72%()
  IF Rule_1% THEN
        WHILE Rule_73%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_73%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_74%()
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
END FUNCTION

FUNCTION Rule_75%()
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
  IF Rule_4% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_76%()
  IF Rule_3% THEN
        WHILE Rule_77%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_77%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_78%()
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
END FUNCTION

FUNCTION Rule_79%()
  IF Rule_6% THEN
        WHILE Rule_710%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_710%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_711%()
  IF Rule_4% THEN
        WHILE Rule_712%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_712%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_713%()
  IF Rule_6% THEN
        WHILE Rule_714%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_714%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_8%()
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
  Rule_3%
  IF Rule_88% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_82%()
  IF Rule_4% THEN
        WHILE Rule_83%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_83%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_84%()
  IF Rule_4% THEN
        WHILE Rule_85%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_85%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_86%()
  IF Rule_1% THEN
        WHILE Rule_87%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_87%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_88%()
  IF Rule_3% THEN
        WHILE Rule_89%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_89%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9%()
  WHILE Word$ = ","
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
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
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_92%()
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
END FUNCTION

FUNCTION Rule_93%()
  IF Rule_2% THEN
        WHILE Rule_94%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_94%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_95%()
  IF Rule_6% THEN
        WHILE Rule_96%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_96%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_10%()
  IF Rule_102% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "," THEN
        GetWord
        WHILE Identifier%
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  WHILE Word$ = "end"
        GetWord
  WEND
  IF Word$ = "-" THEN
        GetWord
        Rule_8%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_5% THEN
        IF Rule_0% THEN
              IF Rule_105% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_102%()
  IF Word$ = "(" THEN
        GetWord
        Rule_4%
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_103%()
  IF Rule_6% THEN
        WHILE Rule_104%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_104%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_105%()
  IF Rule_7% THEN
        WHILE Rule_106%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_106%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_11%()
  IF Rule_6% THEN
        IF Rule_112% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_112%()
  IF Rule_6% THEN
        WHILE Rule_113%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_113%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_114%()
  IF Rule_5% THEN
        WHILE Rule_115%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_115%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_12%()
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
  IF Rule_126% THEN
        IF Rule_2% THEN
              IF Word$ = "if" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_122%()
  IF Rule_8% THEN
        WHILE Rule_123%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_123%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_124%()
  IF Rule_8% THEN
        WHILE Rule_125%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_125%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_126%()
  IF Rule_2% THEN
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_13%()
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
END FUNCTION

FUNCTION Rule_132%()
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
END FUNCTION

FUNCTION Rule_133%()
  IF Rule_3% THEN
        WHILE Rule_134%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_134%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_135%()
  IF Rule_6% THEN
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_136%()
  IF Rule_10% THEN
        WHILE Rule_137%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_137%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_138%()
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
END FUNCTION

FUNCTION Rule_139%()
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
END FUNCTION

FUNCTION Rule_1310%()
  IF Word$ = "-" THEN
        GetWord
        Count = Count + 1 
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1311%()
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
END FUNCTION

FUNCTION Rule_1312%()
  IF Rule_3% THEN
        WHILE Rule_1313%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1313%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_14%()
  IF Word$ = "end" THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_15%()
  Count = Count + 1 
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_16%()
  IF Word$ = "then" THEN GetWord
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_162% THEN
        IF Rule_13% THEN
              IF Rule_15% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_162%()
  IF Rule_7% THEN
        WHILE Rule_163%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_163%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_164%()
  IF Rule_165% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_165%()
  IF Rule_15% THEN
        WHILE Rule_166%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_166%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_17%()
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
END FUNCTION

FUNCTION Rule_172%()
  WHILE Word$ = "end"
        GetWord
  WEND
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_173%()
  IF Rule_174% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_174%()
  IF Rule_8% THEN
        WHILE Rule_175%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_175%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_176%()
  IF Rule_2% THEN
        WHILE Rule_177%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_177%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_18%()
  IF Identifier% THEN
        GetWord
        IF Rule_3% THEN
              WHILE Rule_182%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_182%()
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_19%()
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
  IF Rule_1% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_20%()
  IF Rule_3% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  Count = Count + 1 
  IF Rule_11% THEN
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_21%()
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
  IF Rule_10% THEN
        IF Rule_212% THEN
              IF Rule_214% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  WHILE Rule_8%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_212%()
  IF Rule_0% THEN
        WHILE Rule_213%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_213%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_214%()
  IF Rule_13% THEN
        WHILE Rule_215%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_215%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_13% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_22%()
  IF Rule_222% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_226% THEN
        IF Word$ = "-" THEN GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_222%()
  IF Rule_223% THEN
        IF Rule_13% THEN
              Rule_225%
              IF Word$ = "+" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_223%()
  IF Rule_7% THEN
        WHILE Rule_224%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_224%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_225%()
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
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_226%()
  IF Rule_0% THEN
        WHILE Rule_227%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_227%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_23%()
  IF Rule_232% THEN
        IF Word$ = "end" THEN GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_232%()
  IF Rule_3% THEN
        WHILE Rule_233%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_233%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_24%()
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
END FUNCTION

FUNCTION Rule_242%()
  IF Rule_3% THEN
        WHILE Rule_243%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_243%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_244%()
  IF Rule_23% THEN
        WHILE Rule_245%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_245%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_246%()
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
END FUNCTION

FUNCTION Rule_25%()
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
END FUNCTION

FUNCTION Rule_252%()
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_253%()
  IF Rule_17% THEN
        WHILE Rule_254%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_254%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_17% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_255%()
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
END FUNCTION

FUNCTION Rule_256%()
  IF Rule_10% THEN
        WHILE Rule_257%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_257%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_258%()
  IF Rule_10% THEN
        WHILE Rule_259%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_259%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2510%()
  IF Rule_2511% THEN
        Count = Count + 1 
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2511%()
  IF Rule_12% THEN
        WHILE Rule_2512%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2512%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2513%()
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
END FUNCTION

FUNCTION Rule_2514%()
  IF Rule_12% THEN
        IF Rule_10% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_2515%()
  IF Rule_11% THEN
        WHILE Rule_2516%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2516%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_11% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_26%()
  IF Word$ = "end" THEN
        GetWord
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_262%()
  IF Word$ = "+" THEN
        GetWord
        IF Identifier% THEN GetWord
        IF Rule_263% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_263%()
  IF Rule_19% THEN
        WHILE Rule_264%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_264%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_265%()
  IF Rule_1% THEN
        WHILE Rule_266%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_266%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_27%()
  IF Word$ = "+" THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_28%()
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
  IF Rule_23% THEN
        IF Rule_13% THEN
              Rule_8%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_282%()
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_283%()
  IF Rule_10% THEN
        WHILE Rule_284%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_284%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_285%()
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
END FUNCTION

FUNCTION Rule_286%()
  IF Rule_5% THEN
        WHILE Rule_287%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_287%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_288%()
  IF Rule_14% THEN
        WHILE Rule_289%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_289%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2810%()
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
END FUNCTION

FUNCTION Rule_2811%()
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
END FUNCTION

FUNCTION Rule_2812%()
  IF Rule_19% THEN
        WHILE Rule_2813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2813%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_29%()
  IF Rule_292% THEN
        IF Word$ = "if" THEN
              GetWord
              WHILE Rule_0%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  IF Rule_14% THEN
        IF Word$ = "," THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_292%()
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
END FUNCTION

FUNCTION Rule_293%()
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
END FUNCTION

FUNCTION Rule_294%()
  IF Rule_11% THEN
        WHILE Rule_295%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_295%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_11% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_296%()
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
END FUNCTION

FUNCTION Rule_297%()
  IF Rule_28% THEN
        WHILE Rule_298%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_298%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_28% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_299%()
  IF Rule_22% THEN
        WHILE Rule_2910%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2910%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_22% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2911%()
  IF Rule_13% THEN
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_2912%()
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_16% THEN
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2913%()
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
END FUNCTION

FUNCTION Rule_2914%()
  IF Word$ = "if" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_2915%()
  IF Rule_21% THEN
        WHILE Rule_2916%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2916%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_30%()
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
END FUNCTION

FUNCTION Rule_31%()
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
END FUNCTION

FUNCTION Rule_312%()
  IF Rule_16% THEN
        WHILE Rule_313%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_313%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_16% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_32%()
  IF Word$ = ";" THEN
        GetWord
        IF Rule_3% THEN
              WHILE Rule_25%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = ";" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_322% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_322%()
  Count = Count + 1 
  IF Rule_3% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_33%()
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
END FUNCTION

FUNCTION Rule_332%()
  IF Rule_14% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_34%()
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
  WHILE Rule_14%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_342%()
  IF Rule_23% THEN
        WHILE Rule_343%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_343%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_35%()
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
  IF Word$ = "," THEN GetWord
  IF Rule_18% THEN
        IF Rule_3521% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_352%()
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
END FUNCTION

FUNCTION Rule_353%()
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
END FUNCTION

FUNCTION Rule_354%()
  IF Rule_3% THEN
        WHILE Rule_355%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_355%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_356%()
  IF Rule_3% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_357%()
  IF Rule_26% THEN
        WHILE Rule_358%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_358%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_359%()
  IF Rule_1% THEN
        WHILE Rule_3510%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3510%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3511%()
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
END FUNCTION

FUNCTION Rule_3512%()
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
END FUNCTION

FUNCTION Rule_3513%()
  IF Rule_21% THEN
        WHILE Rule_3514%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3514%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3515%()
  IF Rule_5% THEN
        WHILE Rule_3516%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3516%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3517%()
  IF Rule_34% THEN
        WHILE Rule_3518%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3518%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_34% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3519%()
  IF Rule_16% THEN
        WHILE Rule_3520%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3520%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_16% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3521%()
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_36%()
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
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_3% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Word$ = "," THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_37%()
  IF Word$ = "(" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_38%()
  IF Word$ = ";" THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_382%()
  IF Rule_14% THEN
        WHILE Rule_383%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_383%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_384%()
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
  IF Rule_7% THEN
        WHILE Word$ = ","
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_385%()
  IF Rule_28% THEN
        WHILE Rule_386%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_386%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_28% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_387%()
  IF Rule_388% THEN
        WHILE Rule_3810%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_388%()
  IF Rule_36% THEN
        WHILE Rule_389%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_389%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3810%()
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
END FUNCTION

FUNCTION Rule_3811%()
  IF Rule_3812% THEN
        IF Word$ = "+" THEN
              GetWord
              IF Rule_31% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3812%()
  IF Rule_1% THEN
        WHILE Rule_3813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3813%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3814%()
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
END FUNCTION

FUNCTION Rule_3815%()
  IF Rule_21% THEN
        WHILE Rule_3816%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3816%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3817%()
  IF Rule_5% THEN
        WHILE Rule_3818%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3818%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_39%()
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
END FUNCTION

FUNCTION Rule_392%()
  IF Word$ = ";" THEN GetWord
  IF Identifier% THEN
        GetWord
        IF Rule_9% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_20% THEN
        IF Word$ = "if" THEN
              GetWord
              IF Rule_393% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_393%()
  IF Rule_6% THEN
        WHILE Rule_394%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_394%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_6% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_395%()
  IF Rule_4% THEN
        WHILE Rule_396%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_396%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_397%()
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
END FUNCTION

FUNCTION Rule_398%()
  IF Rule_22% THEN
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_399%()
  IF Rule_8% THEN
        WHILE Rule_3910%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3910%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_3911%()
  IF Rule_12% THEN
        WHILE Rule_3912%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_3912%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_40%()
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
END FUNCTION

FUNCTION Rule_41%()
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
END FUNCTION

FUNCTION Rule_412%()
  IF Rule_16% THEN
        WHILE Rule_413%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_413%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_16% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_42%()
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
  IF Rule_424% THEN
        IF Word$ = "-" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "," THEN GetWord
  Count = Count + 1 
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_422%()
  IF Rule_26% THEN
        WHILE Rule_423%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_423%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_424%()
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
END FUNCTION

FUNCTION Rule_425%()
  IF Rule_0% THEN
        WHILE Rule_426%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_426%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_43%()
  Count = Count + 1 
  IF Rule_22% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_44%()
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
END FUNCTION

FUNCTION Rule_442%()
  IF Rule_20% THEN
        WHILE Rule_443%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_443%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_20% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_444%()
  IF Rule_24% THEN
        WHILE Rule_445%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_445%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_24% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_446%()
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
END FUNCTION

FUNCTION Rule_447%()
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
END FUNCTION

FUNCTION Rule_448%()
  IF Rule_21% THEN
        WHILE Rule_449%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_449%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_45%()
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
END FUNCTION

FUNCTION Rule_452%()
  IF Rule_44% THEN
        WHILE Rule_453%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_453%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_44% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_454%()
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
END FUNCTION

FUNCTION Rule_455%()
  IF Rule_19% THEN
        WHILE Rule_456%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_456%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_457%()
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
END FUNCTION

FUNCTION Rule_46%()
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
END FUNCTION

FUNCTION Rule_462%()
  IF Rule_1% THEN
        WHILE Rule_463%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_463%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_464%()
  IF Rule_5% THEN
        WHILE Rule_465%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_465%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_47%()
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
  IF Rule_15% THEN
        WHILE Word$ = ")"
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_48%()
  IF Word$ = "end" THEN GetWord
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_482%()
  IF Rule_9% THEN
        WHILE Rule_483%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_483%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_9% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_49%()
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
END FUNCTION

FUNCTION Rule_492%()
  IF Rule_47% THEN
        WHILE Rule_493%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_493%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_47% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_494%()
  IF Rule_41% THEN
        WHILE Rule_495%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_495%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_41% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_496%()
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
  IF Rule_499% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_497%()
  IF Rule_3% THEN
        WHILE Rule_498%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_498%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_499%()
  IF Rule_40% THEN
        WHILE Rule_4910%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_4910%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_50%()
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
  Rule_506%
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_22% THEN
        IF Rule_5011% THEN
              IF Rule_5013% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_502%()
  IF Rule_0% THEN
        WHILE Rule_503%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_503%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_0% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_504%()
  IF Rule_12% THEN
        WHILE Rule_505%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_505%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_506%()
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
END FUNCTION

FUNCTION Rule_507%()
  IF Rule_24% THEN
        WHILE Rule_508%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_508%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_24% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_509%()
  IF Rule_31% THEN
        WHILE Rule_5010%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5010%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5011%()
  IF Rule_31% THEN
        WHILE Rule_5012%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5012%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5013%()
  IF Rule_14% THEN
        WHILE Rule_5014%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5014%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_51%()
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
END FUNCTION

FUNCTION Rule_512%()
  IF Rule_10% THEN
        WHILE Rule_513%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_513%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_514%()
  IF Rule_44% THEN
        WHILE Rule_515%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_515%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_44% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_516%()
  IF Rule_1% THEN
        WHILE Rule_517%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_517%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_518%()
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
END FUNCTION

FUNCTION Rule_519%()
  IF Rule_10% THEN
        WHILE Rule_5110%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5110%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5111%()
  IF Word$ = "end" THEN
        GetWord
        IF Rule_13% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_52%()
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
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "," THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_522%()
  IF Rule_22% THEN
        WHILE Rule_523%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_523%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_22% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_53%()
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
  IF Rule_534% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_532%()
  IF Rule_20% THEN
        WHILE Rule_533%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_533%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_20% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_534%()
  IF Rule_50% THEN
        WHILE Rule_535%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_535%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_50% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_536%()
  IF Rule_26% THEN
        WHILE Rule_537%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_537%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_54%()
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
END FUNCTION

FUNCTION Rule_542%()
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
END FUNCTION

FUNCTION Rule_543%()
  IF Rule_48% THEN
        IF Rule_32% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_544%()
  IF Rule_14% THEN
        WHILE Rule_545%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_545%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_546%()
  IF Rule_12% THEN
        WHILE Rule_547%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_547%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_548%()
  IF Rule_29% THEN
        WHILE Rule_549%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_549%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5410%()
  IF Rule_40% THEN
        WHILE Rule_5411%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5411%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5412%()
  IF Rule_5413% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_5413%()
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
END FUNCTION

FUNCTION Rule_5414%()
  IF Rule_44% THEN
        WHILE Rule_5415%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5415%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_44% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5416%()
  IF Rule_4% THEN
        WHILE Rule_5417%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5417%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5418%()
  IF Rule_31% THEN
        WHILE Rule_5419%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5419%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5420%()
  IF Rule_43% THEN
        WHILE Rule_5421%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5421%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_43% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5422%()
  IF Rule_34% THEN
        WHILE Rule_5423%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5423%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_34% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5424%()
  IF Word$ = ")" THEN
        GetWord
        IF Rule_5425% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_5427% THEN
        WHILE Rule_38%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5425%()
  IF Rule_35% THEN
        WHILE Rule_5426%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5426%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5427%()
  Count = Count + 1 
  WHILE Word$ = "then"
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  WHILE Rule_24%
  WEND
  IF Rule_53% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_55%()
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
  IF Rule_25% THEN
        WHILE Rule_42%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_552%()
  IF Rule_19% THEN
        WHILE Rule_553%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_553%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_56%()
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
END FUNCTION

FUNCTION Rule_562%()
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
END FUNCTION

FUNCTION Rule_563%()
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
  WHILE Rule_36%
  WEND
  Rule_34%
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_564%()
  IF Rule_565% THEN
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_565%()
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
END FUNCTION

FUNCTION Rule_566%()
  IF Rule_15% THEN
        WHILE Rule_567%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_567%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_57%()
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
END FUNCTION

FUNCTION Rule_572%()
  IF Word$ = ";" THEN
        GetWord
        IF Rule_573% THEN
              IF Rule_574% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_573%()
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
  IF Rule_26% THEN
        Rule_49%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_574%()
  IF Rule_1% THEN
        WHILE Rule_575%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_575%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_58%()
  IF Rule_582% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  Rule_10%
  IF Rule_24% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_582%()
  IF Rule_32% THEN
        WHILE Rule_583%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_583%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_32% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_584%()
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
  Rule_587%
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_585%()
  IF Rule_20% THEN
        WHILE Rule_586%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_586%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_20% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_587%()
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
END FUNCTION

FUNCTION Rule_588%()
  IF Rule_1% THEN
        WHILE Rule_589%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_589%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_59%()
  IF Rule_592% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
  IF Rule_5910% THEN
        IF Rule_33% THEN
              IF Rule_5912% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_592%()
  IF Rule_4% THEN
        WHILE Rule_593%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_593%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_594%()
  IF Rule_58% THEN
        WHILE Rule_595%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_595%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_596%()
  IF Rule_12% THEN
        WHILE Rule_597%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_597%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_598%()
  IF Rule_15% THEN
        WHILE Rule_599%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_599%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5910%()
  IF Rule_5% THEN
        WHILE Rule_5911%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_5911%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_5912%()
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
END FUNCTION

FUNCTION Rule_60%()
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
END FUNCTION

FUNCTION Rule_61%()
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
  IF Rule_41% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_59% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_612%()
  IF Rule_25% THEN
        WHILE Rule_613%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_613%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_25% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_614%()
  WHILE Rule_18%
  WEND
  IF Word$ = "(" THEN
        GetWord
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_615%()
  IF Rule_35% THEN
        WHILE Rule_616%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_616%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_62%()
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
END FUNCTION

FUNCTION Rule_622%()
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
END FUNCTION

FUNCTION Rule_63%()
  Rule_30%
  IF Identifier% THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  Count = Count + 1 
  IF Word$ = "x" THEN GetWord
  IF Rule_632% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_632%()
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
END FUNCTION

FUNCTION Rule_633%()
  IF Rule_26% THEN
        WHILE Rule_634%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_634%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_635%()
  IF Rule_49% THEN
        WHILE Rule_636%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_636%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_637%()
  IF Rule_638% THEN
        IF Word$ = "," THEN
              GetWord
              IF Rule_60% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_638%()
  IF Rule_28% THEN
        WHILE Rule_639%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_639%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_28% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_64%()
  IF Rule_44% THEN
        IF Word$ = "(" THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_65%()
  IF Rule_652% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_652%()
  IF Rule_40% THEN
        WHILE Rule_653%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_653%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_66%()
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
END FUNCTION

FUNCTION Rule_662%()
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
END FUNCTION

FUNCTION Rule_663%()
  IF Rule_25% THEN
        WHILE Rule_664%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_664%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_25% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_665%()
  IF Rule_40% THEN
        WHILE Rule_666%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_666%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_67%()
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
  IF Rule_56% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_672%()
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
  IF Rule_674% THEN
        Rule_675%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_673%()
  IF Rule_18% THEN
        WHILE Word$ = "if"
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_674%()
  IF Rule_26% THEN
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_675%()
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
END FUNCTION

FUNCTION Rule_676%()
  IF Rule_677% THEN
        IF Rule_679% THEN
              IF Rule_6711% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_677%()
  IF Rule_30% THEN
        WHILE Rule_678%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_678%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_679%()
  IF Rule_30% THEN
        WHILE Rule_6710%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_6710%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_6711%()
  Rule_63%
  FUNCTION = 1
  EXIT FUNCTION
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
END FUNCTION

FUNCTION Rule_68%()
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
  IF Rule_38% THEN
        IF Rule_686% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_682%()
  IF Rule_9% THEN
        WHILE Rule_683%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_683%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_9% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_684%()
  IF Rule_53% THEN
        WHILE Rule_685%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_685%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_53% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_686%()
  IF Rule_38% THEN
        WHILE Rule_687%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_687%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_38% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_69%()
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
  IF Rule_34% THEN
        IF Rule_694% THEN
              Rule_696%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_697% THEN
        WHILE Rule_699%
        WEND
        Rule_12%
        IF Word$ = "x" THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_14% THEN
        IF Rule_56% THEN
              IF Rule_8% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_692%()
  IF Rule_62% THEN
        WHILE Rule_693%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_693%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_62% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_694%()
  IF Rule_3% THEN
        WHILE Rule_695%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_695%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_696%()
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = "," THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_697%()
  IF Rule_37% THEN
        WHILE Rule_698%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_698%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_699%()
  IF Rule_6910% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_6912% THEN
        IF Word$ = "," THEN GetWord
        IF Rule_6914% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_6910%()
  IF Rule_68% THEN
        WHILE Rule_6911%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_6911%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_68% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_6912%()
  IF Rule_67% THEN
        WHILE Rule_6913%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_6913%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_67% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_6914%()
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
END FUNCTION

FUNCTION Rule_70%()
  IF Rule_47% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_53% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_702% THEN
        IF Rule_704% THEN
              IF Word$ = ")" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_702%()
  IF Rule_60% THEN
        WHILE Rule_703%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_703%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_60% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_704%()
  IF Rule_58% THEN
        WHILE Rule_705%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_705%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_71%()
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
  IF Rule_717% THEN
        WHILE Word$ = ";"
              GetWord
        WEND
        IF Rule_719% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_712%()
  IF Word$ = ")" THEN
        GetWord
        IF Rule_65% THEN
              IF Rule_713% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_713%()
  IF Rule_36% THEN
        WHILE Rule_714%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_714%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_715%()
  IF Rule_37% THEN
        WHILE Rule_716%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_716%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_717%()
  IF Rule_40% THEN
        WHILE Rule_718%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_718%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_719%()
  IF Rule_4% THEN
        WHILE Rule_7110%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_7110%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_72%()
  IF Rule_44% THEN
        IF Rule_18% THEN
              IF Word$ = "+" THEN GetWord
              IF Rule_33% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
  WHILE Rule_2%
  WEND
  IF Word$ = ")" THEN
        GetWord
        IF Rule_722% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_722%()
  IF Rule_723% THEN
        IF Word$ = "then" THEN
              GetWord
              Rule_7%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_724% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_723%()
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
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_724%()
  IF Rule_54% THEN
        WHILE Rule_725%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_725%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_54% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_726%()
  IF Rule_62% THEN
        WHILE Rule_727%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_727%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_62% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_73%()
  Rule_35%
  Rule_71%
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_74%()
  Count = Count + 1 
  IF Word$ = "," THEN
        GetWord
        IF Rule_742% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_742%()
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
END FUNCTION

FUNCTION Rule_743%()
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
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_744%()
  IF Rule_36% THEN
        WHILE Rule_745%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_745%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_746%()
  IF Rule_32% THEN
        WHILE Rule_747%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_747%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_32% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_748%()
  IF Rule_57% THEN
        IF Rule_749% THEN
              IF Rule_7411% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_749%()
  IF Rule_22% THEN
        WHILE Rule_7410%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_7410%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_22% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_7411%()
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
END FUNCTION

FUNCTION Rule_75%()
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
END FUNCTION

FUNCTION Rule_752%()
  IF Rule_8% THEN
        WHILE Rule_753%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_753%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_754%()
  IF Rule_39% THEN
        WHILE Rule_755%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_755%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_39% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_76%()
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
  IF Rule_766% THEN
        IF Rule_768% THEN
              IF Rule_7610% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_762%()
  IF Rule_59% THEN
        WHILE Rule_763%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_763%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_59% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_764%()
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
END FUNCTION

FUNCTION Rule_765%()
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
END FUNCTION

FUNCTION Rule_766%()
  IF Rule_50% THEN
        WHILE Rule_767%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_767%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_50% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_768%()
  IF Rule_42% THEN
        WHILE Rule_769%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_769%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_42% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_7610%()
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
END FUNCTION

FUNCTION Rule_7611%()
  IF Rule_23% THEN
        WHILE Rule_7612%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_7612%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_7613%()
  IF Rule_63% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_77%()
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
END FUNCTION

FUNCTION Rule_772%()
  IF Rule_61% THEN
        WHILE Rule_773%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_773%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_61% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_774%()
  IF Word$ = "then" THEN
        GetWord
        IF Rule_66% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_775%()
  IF Rule_776% THEN
        IF Rule_777% THEN
              WHILE Rule_21%
              WEND
              Rule_16%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_779% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_776%()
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
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_777%()
  IF Rule_9% THEN
        WHILE Rule_778%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_778%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_9% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_779%()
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
END FUNCTION

FUNCTION Rule_7710%()
  IF Rule_59% THEN
        WHILE Rule_7711%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_7711%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_59% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_78%()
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
END FUNCTION

FUNCTION Rule_782%()
  IF Rule_52% THEN
        WHILE Rule_783%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_783%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_52% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_79%()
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
END FUNCTION

FUNCTION Rule_792%()
  IF Rule_53% THEN
        WHILE Rule_793%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_793%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_53% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_80%()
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
END FUNCTION

FUNCTION Rule_802%()
  IF Rule_8% THEN
        WHILE Rule_803%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_803%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_804%()
  IF Rule_29% THEN
        WHILE Rule_805%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_805%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_81%()
  IF Word$ = ";" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_82%()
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
END FUNCTION

FUNCTION Rule_822%()
  IF Rule_80% THEN
        WHILE Rule_823%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_823%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_80% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_824%()
  IF Rule_825% THEN
        Count = Count + 1 
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_825%()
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
END FUNCTION

FUNCTION Rule_83%()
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
END FUNCTION

FUNCTION Rule_832%()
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
END FUNCTION

FUNCTION Rule_833%()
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
END FUNCTION

FUNCTION Rule_834%()
  IF Rule_57% THEN
        WHILE Rule_835%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_835%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_57% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_836%()
  IF Rule_19% THEN
        WHILE Rule_837%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_837%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_838%()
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
END FUNCTION

FUNCTION Rule_839%()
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
END FUNCTION

FUNCTION Rule_8310%()
  IF Rule_67% THEN
        WHILE Rule_8311%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_8311%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_67% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_84%()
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
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_85%()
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
  Count = Count + 1 
  IF Rule_20% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_852%()
  IF Word$ = "+" THEN
        GetWord
        IF Rule_853% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_853%()
  IF Rule_27% THEN
        WHILE Rule_854%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_854%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_27% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_855%()
  WHILE Rule_49%
  WEND
  Count = Count + 1 
  FUNCTION = 1
  EXIT FUNCTION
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
END FUNCTION

FUNCTION Rule_856%()
  IF Rule_81% THEN
        WHILE Rule_857%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_857%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_81% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_86%()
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
END FUNCTION

FUNCTION Rule_862%()
  IF Rule_23% THEN
        WHILE Rule_863%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_863%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_87%()
  IF Word$ = ";" THEN
        GetWord
        IF Rule_21% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  WHILE Rule_40%
  WEND
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_872%()
  IF Rule_873% THEN
        Rule_43%
        IF Word$ = "(" THEN GetWord
        IF Rule_874% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_873%()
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
END FUNCTION

FUNCTION Rule_874%()
  IF Rule_36% THEN
        WHILE Rule_875%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_875%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_876%()
  IF Rule_26% THEN
        WHILE Rule_877%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_877%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_878%()
  IF Rule_46% THEN
        WHILE Rule_879%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_879%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_46% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_8710%()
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
END FUNCTION

FUNCTION Rule_8711%()
  IF Rule_19% THEN
        WHILE Rule_8712%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_8712%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_19% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_8713%()
  IF Rule_49% THEN
        WHILE Rule_8714%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_8714%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_8715%()
  IF Rule_21% THEN
        WHILE Rule_8716%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_8716%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_88%()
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
  IF Word$ = ";" THEN
        GetWord
        Rule_887%
        IF Rule_38% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_882%()
  IF Rule_26% THEN
        WHILE Rule_883%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_883%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_884%()
  IF Rule_60% THEN
        WHILE Rule_885%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_885%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_60% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_886%()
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
END FUNCTION

FUNCTION Rule_887%()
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
END FUNCTION

FUNCTION Rule_888%()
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
END FUNCTION

FUNCTION Rule_889%()
  IF Rule_31% THEN
        WHILE Rule_8810%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_8810%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_8811%()
  IF Rule_13% THEN
        WHILE Rule_8812%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_8812%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_13% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_89%()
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
  IF Rule_895% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_892%()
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
END FUNCTION

FUNCTION Rule_893%()
  IF Rule_31% THEN
        WHILE Rule_894%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_894%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_895%()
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
END FUNCTION

FUNCTION Rule_896%()
  IF Rule_70% THEN
        WHILE Rule_897%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_897%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_70% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_898%()
  IF Rule_16% THEN
        WHILE Rule_899%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_899%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_16% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_90%()
  Found% = 0
  WHILE Rule_54%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_50% THEN
        IF Rule_902% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = ";" THEN
        GetWord
        IF Rule_905% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_902%()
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
END FUNCTION

FUNCTION Rule_903%()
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
END FUNCTION

FUNCTION Rule_904%()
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
END FUNCTION

FUNCTION Rule_905%()
  IF Rule_26% THEN
        WHILE Rule_906%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_906%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_907%()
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
END FUNCTION

FUNCTION Rule_908%()
  IF Rule_82% THEN
        WHILE Rule_909%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_909%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_82% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9010%()
  IF Rule_86% THEN
        IF Rule_19% THEN
              IF Rule_12% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9011%()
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
END FUNCTION

FUNCTION Rule_9012%()
  IF Rule_18% THEN
        WHILE Rule_9013%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_9013%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_91%()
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
END FUNCTION

FUNCTION Rule_912%()
  IF Rule_51% THEN
        WHILE Rule_913%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_913%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_92%()
  IF Rule_79% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  IF Word$ = "-" THEN GetWord
  IF Rule_922% THEN
        WHILE Word$ = "end"
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_922%()
  IF Rule_42% THEN
        WHILE Rule_923%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_923%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_42% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_93%()
  IF Rule_27% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_77% THEN
        IF Rule_84% THEN
              IF Word$ = "(" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_94%()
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
  IF Rule_77% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_942%()
  IF Rule_943% THEN
        IF Rule_24% THEN
              IF Rule_54% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_943%()
  IF Rule_85% THEN
        WHILE Rule_944%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_944%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_85% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_95%()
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
END FUNCTION

FUNCTION Rule_952%()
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
END FUNCTION

FUNCTION Rule_953%()
  IF Rule_65% THEN
        WHILE Rule_954%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_954%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_65% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_955%()
  IF Rule_37% THEN
        WHILE Rule_956%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_956%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_957%()
  IF Rule_67% THEN
        WHILE Rule_958%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_958%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_67% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_959%()
  Count = Count + 1 
  IF Word$ = "x" THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_9510%()
  IF Rule_79% THEN
        WHILE Rule_9511%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_9511%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9512%()
  IF Rule_84% THEN
        WHILE Rule_9513%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_9513%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_84% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9514%()
  IF Rule_23% THEN
        WHILE Rule_9515%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_9515%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9516%()
  IF Rule_42% THEN
        WHILE Rule_9517%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_9517%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_42% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9518%()
  Found% = 0
  WHILE Rule_10%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_96%()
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
END FUNCTION

FUNCTION Rule_962%()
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
  IF Word$ = "end" THEN
        GetWord
        Rule_77%
        WHILE Rule_85%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_963%()
  IF Rule_9% THEN
        WHILE Rule_964%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_964%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_9% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_965%()
  IF Rule_48% THEN
        WHILE Rule_966%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_966%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_48% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_97%()
  IF Rule_972% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_972%()
  IF Rule_40% THEN
        WHILE Rule_973%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_973%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_974%()
  IF Rule_81% THEN
        WHILE Rule_975%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_975%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_81% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_976%()
  IF Rule_69% THEN
        WHILE Rule_977%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_977%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_69% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_978%()
  IF Rule_57% THEN
        WHILE Rule_979%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_979%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_57% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9710%()
  IF Rule_47% THEN
        WHILE Rule_9711%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_9711%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_47% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_9712%()
  IF Rule_29% THEN
        Rule_85%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_98%()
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
  WHILE Word$ = ","
        GetWord
  WEND
  IF Rule_15% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_982%()
  IF Rule_8% THEN
        WHILE Rule_983%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_983%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_984%()
  IF Rule_15% THEN
        WHILE Rule_985%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_985%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_986%()
  IF Rule_29% THEN
        WHILE Rule_987%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_987%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_99%()
  IF Rule_992% THEN
        Rule_49%
        IF Rule_52% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_994% THEN
        IF Rule_995% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_50% THEN
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_992%()
  IF Rule_44% THEN
        WHILE Rule_993%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_993%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_44% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_994%()
  Count = Count + 1 
  Rule_68%
  FUNCTION = 1
  EXIT FUNCTION
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_995%()
  IF Rule_1% THEN
        WHILE Rule_996%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_996%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_997%()
  IF Rule_40% THEN
        WHILE Rule_998%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_998%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_100%()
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
  IF Word$ = ")" THEN
        GetWord
        IF Rule_20% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1002%()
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
END FUNCTION

FUNCTION Rule_1003%()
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
END FUNCTION

FUNCTION Rule_1004%()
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
END FUNCTION

FUNCTION Rule_1005%()
  IF Word$ = "-" THEN GetWord
  IF Rule_69% THEN
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1006%()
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
  IF Word$ = "(" THEN GetWord
  IF Word$ = "x" THEN
        GetWord
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1007%()
  IF Rule_46% THEN
        WHILE Rule_1008%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1008%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_46% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1009%()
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
END FUNCTION

FUNCTION Rule_10010%()
  Count = Count + 1 
  IF Rule_14% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_101%()
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1012%()
  IF Rule_43% THEN
        WHILE Rule_1013%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1013%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_43% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1014%()
  IF Rule_93% THEN
        WHILE Rule_1015%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1015%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_93% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_102%()
  Found% = 0
  WHILE Rule_9%
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1022%()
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
END FUNCTION

FUNCTION Rule_1023%()
  IF Rule_72% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_103%()
  IF Word$ = "," THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_104%()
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
END FUNCTION

FUNCTION Rule_1042%()
  IF Rule_92% THEN
        IF Word$ = ")" THEN
              GetWord
              IF Rule_21% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1043%()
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
  IF Rule_1045% THEN
        IF Rule_1047% THEN
              IF Rule_1049% THEN
                    Count = Count + 1 
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1044%()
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
END FUNCTION

FUNCTION Rule_1045%()
  IF Rule_18% THEN
        WHILE Rule_1046%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1046%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1047%()
  IF Rule_58% THEN
        WHILE Rule_1048%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1048%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1049%()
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
  IF Rule_46% THEN
        IF Rule_77% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_105%()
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
END FUNCTION

FUNCTION Rule_106%()
  IF Word$ = "if" THEN GetWord
  IF Rule_72% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_107%()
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
END FUNCTION

FUNCTION Rule_1072%()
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
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1073%()
  IF Rule_25% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1074%()
  IF Identifier% THEN
        GetWord
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1075%()
  IF Rule_33% THEN
        WHILE Rule_1076%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1076%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_33% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1077%()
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
END FUNCTION

FUNCTION Rule_1078%()
  IF Rule_24% THEN
        WHILE Rule_1079%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1079%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_24% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_10710%()
  WHILE Word$ = "if"
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  IF Rule_49% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_108%()
  IF Rule_28% THEN
        IF Rule_1082% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_106% THEN
        IF Rule_1083% THEN
              IF Rule_1087% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1082%()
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
END FUNCTION

FUNCTION Rule_1083%()
  Rule_63%
  IF Word$ = ";" THEN GetWord
  IF Rule_44% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1084%()
  IF Rule_81% THEN
        WHILE Rule_1085%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1085%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_81% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1086%()
  IF Word$ = "(" THEN
        GetWord
        IF Rule_22% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1087%()
  IF Rule_100% THEN
        WHILE Rule_1088%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1088%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_100% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_109%()
  IF Rule_1092% THEN
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1092%()
  IF Rule_82% THEN
        WHILE Rule_1093%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1093%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_82% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_110%()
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
  IF Rule_1107% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_1109% THEN
        Count = Count + 1 
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1102%()
  IF Rule_66% THEN
        WHILE Rule_1103%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1103%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_66% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1104%()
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
END FUNCTION

FUNCTION Rule_1105%()
  IF Rule_1% THEN
        WHILE Rule_1106%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1106%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1107%()
  IF Rule_39% THEN
        WHILE Rule_1108%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1108%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_39% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1109%()
  IF Rule_35% THEN
        WHILE Rule_11010%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_11010%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_111%()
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
END FUNCTION

FUNCTION Rule_1112%()
  IF Rule_12% THEN
        WHILE Rule_1113%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1113%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_112%()
  Rule_16%
  IF Word$ = "end" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_1122% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1122%()
  IF Rule_4% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  Count = Count + 1 
  IF Rule_1123% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1123%()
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
  IF Word$ = "-" THEN
        GetWord
        IF Rule_66% THEN
              IF Word$ = ")" THEN GetWord
              Rule_44%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_113%()
  WHILE Rule_83%
  WEND
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_20% THEN
        WHILE Rule_78%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_114%()
  IF Rule_1142% THEN
        IF Rule_1144% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_1146% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1142%()
  IF Rule_108% THEN
        WHILE Rule_1143%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1143%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_108% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1144%()
  IF Rule_72% THEN
        WHILE Rule_1145%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1145%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_72% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1146%()
  IF Rule_78% THEN
        WHILE Rule_1147%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1147%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_78% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_115%()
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
END FUNCTION

FUNCTION Rule_1152%()
  IF Rule_83% THEN
        WHILE Rule_1153%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1153%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_83% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_116%()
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
  IF Rule_1162% THEN
        IF Rule_11611% THEN
              IF Rule_68% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1162%()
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
END FUNCTION

FUNCTION Rule_1163%()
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
END FUNCTION

FUNCTION Rule_1164%()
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
  IF Rule_109% THEN
        IF Identifier% THEN
              GetWord
              WHILE Rule_68%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1165%()
  IF Rule_79% THEN
        WHILE Rule_1166%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1166%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1167%()
  IF Rule_60% THEN
        WHILE Rule_1168%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1168%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_60% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1169%()
  IF Rule_34% THEN
        WHILE Rule_11610%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_11610%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_34% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_11611%()
  IF Rule_73% THEN
        WHILE Rule_11612%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_11612%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_73% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_11613%()
  IF Rule_90% THEN
        WHILE Rule_11614%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_11614%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_90% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_117%()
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
  IF Rule_11710% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_106% THEN
        IF Rule_109% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1172%()
  IF Rule_89% THEN
        WHILE Rule_1173%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1173%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_89% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1174%()
  IF Rule_1175% THEN
        IF Rule_1177% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1175%()
  IF Rule_35% THEN
        WHILE Rule_1176%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1176%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1177%()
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
END FUNCTION

FUNCTION Rule_1178%()
  IF Rule_41% THEN
        WHILE Rule_1179%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1179%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_41% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_11710%()
  IF Rule_73% THEN
        WHILE Rule_11711%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_11711%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_73% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_118%()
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
END FUNCTION

FUNCTION Rule_1182%()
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
END FUNCTION

FUNCTION Rule_1183%()
  IF Rule_75% THEN
        WHILE Rule_1184%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1184%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_75% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1185%()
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
END FUNCTION

FUNCTION Rule_119%()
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
END FUNCTION

FUNCTION Rule_1192%()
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
END FUNCTION

FUNCTION Rule_1193%()
  IF Rule_18% THEN
        WHILE Rule_1194%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1194%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1195%()
  IF Rule_95% THEN
        WHILE Rule_1196%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1196%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_95% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1197%()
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
END FUNCTION

FUNCTION Rule_1198%()
  IF Rule_51% THEN
        WHILE Rule_1199%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1199%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_120%()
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
END FUNCTION

FUNCTION Rule_121%()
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
END FUNCTION

FUNCTION Rule_1212%()
  IF Rule_4% THEN
        WHILE Rule_1213%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1213%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_122%()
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
  Rule_109%
  IF Rule_1224% THEN
        IF Word$ = "x" THEN GetWord
        IF Rule_57% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_1226% THEN
        IF Rule_46% THEN
              IF Rule_50% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  WHILE Rule_1228%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_1222%()
  IF Rule_8% THEN
        WHILE Rule_1223%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1223%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1224%()
  IF Rule_77% THEN
        WHILE Rule_1225%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1225%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_77% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1226%()
  IF Rule_94% THEN
        WHILE Rule_1227%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1227%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_94% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1228%()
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
END FUNCTION

FUNCTION Rule_1229%()
  IF Rule_111% THEN
        IF Rule_97% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_123%()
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
END FUNCTION

FUNCTION Rule_1232%()
  IF Rule_65% THEN
        WHILE Rule_1233%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1233%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_65% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_124%()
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
END FUNCTION

FUNCTION Rule_1242%()
  IF Rule_86% THEN
        WHILE Rule_1243%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1243%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_86% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_125%()
  Rule_123%
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_126%()
  IF Rule_1262% THEN
        IF Rule_11% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1262%()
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
END FUNCTION

FUNCTION Rule_1263%()
  IF Rule_36% THEN
        WHILE Rule_1264%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1264%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1265%()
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
END FUNCTION

FUNCTION Rule_1266%()
  IF Rule_110% THEN
        WHILE Rule_1267%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1267%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_110% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1268%()
  IF Rule_21% THEN
        WHILE Rule_1269%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1269%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_21% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_12610%()
  IF Rule_73% THEN
        WHILE Rule_12611%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_12611%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_73% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_127%()
  IF Rule_9% THEN
        IF Word$ = "(" THEN GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "(" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_117% THEN
        IF Word$ = "(" THEN
              GetWord
              IF Rule_21% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Rule_1272% THEN
        IF Rule_1274% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1272%()
  IF Rule_48% THEN
        WHILE Rule_1273%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1273%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_48% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1274%()
  Rule_35%
  FUNCTION = 1
  EXIT FUNCTION
  WHILE Rule_4%
  WEND
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_128%()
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
  IF Rule_1287% THEN
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1282%()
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
END FUNCTION

FUNCTION Rule_1283%()
  IF Rule_55% THEN
        WHILE Rule_1284%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1284%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_55% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1285%()
  IF Rule_118% THEN
        WHILE Rule_1286%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1286%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_118% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1287%()
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1288%()
  IF Rule_120% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1289%()
  IF Word$ = "then" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_12810%()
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
END FUNCTION

FUNCTION Rule_129%()
  IF Word$ = "then" THEN
        GetWord
        IF Rule_25% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  Rule_5%
  WHILE Rule_60%
  WEND
  WHILE Rule_65%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_1292%()
  IF Rule_3% THEN
        WHILE Rule_1293%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1293%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_130%()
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
END FUNCTION

FUNCTION Rule_1302%()
  IF Rule_37% THEN
        WHILE Rule_1303%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1303%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_131%()
  IF Rule_1312% THEN
        IF Identifier% THEN GetWord
        IF Rule_92% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1312%()
  IF Rule_18% THEN
        WHILE Rule_1313%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1313%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_132%()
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
END FUNCTION

FUNCTION Rule_1322%()
  IF Rule_4% THEN
        WHILE Rule_1323%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1323%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_133%()
  IF Word$ = "x" THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_134%()
  IF Rule_34% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_1342% THEN
        IF Rule_75% THEN
              IF Word$ = "," THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1342%()
  IF Word$ = "then" THEN GetWord
  IF Word$ = "if" THEN GetWord
  WHILE Word$ = ","
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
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
END FUNCTION

FUNCTION Rule_1343%()
  IF Rule_1% THEN
        WHILE Rule_1344%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1344%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1345%()
  IF Rule_62% THEN
        WHILE Rule_1346%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1346%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_62% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1347%()
  IF Rule_99% THEN
        WHILE Rule_1348%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1348%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_99% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1349%()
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
END FUNCTION

FUNCTION Rule_13410%()
  IF Rule_85% THEN
        WHILE Rule_13411%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_13411%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_85% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_13412%()
  Count = Count + 1 
  Rule_89%
  FUNCTION = 1
  EXIT FUNCTION
  IF Word$ = "if" THEN
        GetWord
        IF Rule_121% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_135%()
  IF Word$ = "-" THEN
        GetWord
        IF Rule_9% THEN
              IF Word$ = "x" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  WHILE Rule_11%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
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
END FUNCTION

FUNCTION Rule_1352%()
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
END FUNCTION

FUNCTION Rule_1353%()
  IF Rule_3% THEN
        WHILE Rule_1354%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1354%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1355%()
  IF Rule_129% THEN
        WHILE Rule_1356%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1356%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_129% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_136%()
  IF Rule_1362% THEN
        IF Rule_64% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1362%()
  IF Rule_106% THEN
        WHILE Rule_1363%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1363%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_106% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1364%()
  IF Rule_1365% THEN
        IF Rule_35% THEN
              WHILE Rule_89%
              WEND
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1365%()
  IF Rule_71% THEN
        IF Rule_127% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1366%()
  IF Rule_101% THEN
        WHILE Rule_1367%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1367%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_101% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1368%()
  IF Word$ = "+" THEN
        GetWord
        IF Rule_53% THEN
              IF Rule_1369% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1369%()
  IF Rule_7% THEN
        WHILE Rule_13610%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_13610%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_13611%()
  IF Rule_10% THEN
        WHILE Rule_13612%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_13612%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_137%()
  IF Rule_1372% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
  IF Word$ = "x" THEN
        GetWord
        IF Rule_1% THEN
              Rule_63%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1372%()
  IF Rule_104% THEN
        WHILE Rule_1373%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1373%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_104% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_138%()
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
END FUNCTION

FUNCTION Rule_1382%()
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1383%()
  IF Rule_30% THEN
        WHILE Rule_1384%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1384%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_139%()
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
END FUNCTION

FUNCTION Rule_140%()
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1402%()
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
END FUNCTION

FUNCTION Rule_1403%()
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
END FUNCTION

FUNCTION Rule_1404%()
  IF Rule_36% THEN
        WHILE Rule_1405%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1405%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_36% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1406%()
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
END FUNCTION

FUNCTION Rule_1407%()
  Rule_136%
  FUNCTION = 1
  EXIT FUNCTION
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
END FUNCTION

FUNCTION Rule_141%()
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
END FUNCTION

FUNCTION Rule_1412%()
  IF Rule_103% THEN
        WHILE Rule_1413%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1413%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_103% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1414%()
  IF Rule_99% THEN
        IF Rule_1415% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1415%()
  IF Rule_58% THEN
        WHILE Rule_1416%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1416%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1417%()
  IF Rule_1418% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1418%()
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
END FUNCTION

FUNCTION Rule_142%()
  IF Rule_1422% THEN
        Count = Count + 1 
        IF Rule_1424% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1422%()
  IF Rule_39% THEN
        WHILE Rule_1423%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1423%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_39% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1424%()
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
END FUNCTION

FUNCTION Rule_143%()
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
  IF Rule_1432% THEN
        IF Rule_99% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1432%()
  IF Rule_61% THEN
        WHILE Word$ = ","
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1433%()
  IF Rule_1434% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1434%()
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
END FUNCTION

FUNCTION Rule_1435%()
  IF Rule_130% THEN
        WHILE Rule_1436%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1436%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_130% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_144%()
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
  IF Rule_1448% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1442%()
  IF Rule_10% THEN
        WHILE Rule_1443%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1443%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_10% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1444%()
  IF Rule_14% THEN
        WHILE Rule_1445%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1445%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_14% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1446%()
  IF Rule_115% THEN
        WHILE Rule_1447%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1447%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_115% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1448%()
  IF Rule_58% THEN
        WHILE Rule_1449%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1449%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_145%()
  IF Word$ = ")" THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_14% THEN
        IF Word$ = "," THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1452%()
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
END FUNCTION

FUNCTION Rule_1453%()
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
END FUNCTION

FUNCTION Rule_1454%()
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
END FUNCTION

FUNCTION Rule_146%()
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
  IF Rule_92% THEN
        Count = Count + 1 
        IF Word$ = "x" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_1462% THEN
        IF Rule_1466% THEN
              IF Rule_1468% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1462%()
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
END FUNCTION

FUNCTION Rule_1463%()
  IF Rule_7% THEN
        WHILE Rule_1464%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1464%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_7% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1465%()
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
  IF Rule_124% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1466%()
  IF Rule_63% THEN
        WHILE Rule_1467%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1467%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_63% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1468%()
  IF Rule_79% THEN
        WHILE Rule_1469%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1469%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_14610%()
  IF Rule_35% THEN
        WHILE Rule_14611%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_14611%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_35% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_147%()
  IF Rule_1472% THEN
        IF Word$ = "end" THEN GetWord
        IF Rule_132% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  Count = Count + 1 
  WHILE Word$ = "end"
        GetWord
  WEND
  IF Word$ = "," THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1472%()
  IF Rule_133% THEN
        WHILE Rule_1473%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1473%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_133% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1474%()
  IF Rule_145% THEN
        WHILE Rule_1475%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1475%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_145% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1476%()
  IF Rule_27% THEN
        WHILE Rule_1477%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1477%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_27% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1478%()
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
END FUNCTION

FUNCTION Rule_1479%()
  IF Rule_23% THEN
        WHILE Rule_14710%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_14710%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_14711%()
  IF Rule_130% THEN
        WHILE Rule_14712%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_14712%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_130% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_148%()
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
  IF Rule_92% THEN
        IF Word$ = "x" THEN
              GetWord
              IF Rule_1482% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
  IF Word$ = "end" THEN
        GetWord
        IF Identifier% THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1482%()
  IF Word$ = "," THEN GetWord
  IF Rule_81% THEN
        IF Rule_1483% THEN
              IF Rule_1484% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1483%()
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1484%()
  IF Rule_118% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  WHILE Word$ = "("
        GetWord
  WEND
  IF Rule_100% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1485%()
  IF Rule_125% THEN
        IF Rule_1486% THEN
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1486%()
  IF Rule_108% THEN
        WHILE Rule_1487%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1487%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_108% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1488%()
  IF Rule_118% THEN
        WHILE Rule_1489%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1489%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_118% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_14810%()
  IF Rule_125% THEN
        IF Rule_116% THEN
              IF Rule_1% THEN
                    IF Word$ = "+" THEN GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_14811%()
  IF Rule_14812% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_14812%()
  IF Rule_12% THEN
        WHILE Rule_14813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_14813%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_149%()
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
END FUNCTION

FUNCTION Rule_1492%()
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
END FUNCTION

FUNCTION Rule_1493%()
  IF Rule_26% THEN
        WHILE Rule_1494%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1494%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1495%()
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
  IF Identifier% THEN
        GetWord
        WHILE Rule_43%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_150%()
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
END FUNCTION

FUNCTION Rule_1502%()
  IF Rule_75% THEN
        WHILE Rule_1503%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1503%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_75% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1504%()
  IF Rule_18% THEN
        WHILE Rule_1505%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1505%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_18% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_151%()
  IF Rule_1512% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
  Rule_46%
  FUNCTION = 1
  EXIT FUNCTION
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1512%()
  IF Rule_38% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_152%()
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
END FUNCTION

FUNCTION Rule_1522%()
  IF Rule_140% THEN
        IF Rule_100% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_153%()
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
  WHILE Rule_1535%
  WEND
  IF Rule_1537% THEN
        IF Rule_15311% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = ")" THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_1532%()
  IF Rule_110% THEN
        WHILE Rule_1533%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1533%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_110% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1534%()
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1535%()
  IF Rule_138% THEN
        Rule_92%
        IF Word$ = "-" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1536%()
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
END FUNCTION

FUNCTION Rule_1537%()
  IF Rule_1538% THEN
        IF Rule_15310% THEN
              IF Rule_107% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1538%()
  IF Rule_129% THEN
        WHILE Rule_1539%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1539%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_129% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_15310%()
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
END FUNCTION

FUNCTION Rule_15311%()
  IF Rule_37% THEN
        WHILE Rule_15312%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_15312%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_37% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_154%()
  WHILE Rule_75%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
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
  WHILE Word$ = "+"
        GetWord
  WEND
  IF Rule_132% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1542%()
  IF Rule_15% THEN
        WHILE Rule_1543%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1543%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_155%()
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
  IF Rule_65% THEN
        IF Rule_67% THEN
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
  IF Rule_22% THEN
        IF Rule_1559% THEN
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1552%()
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1553%()
  IF Rule_2% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1554%()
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
END FUNCTION

FUNCTION Rule_1555%()
  IF Rule_33% THEN
        WHILE Rule_1556%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1556%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_33% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1557%()
  IF Rule_40% THEN
        WHILE Rule_1558%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1558%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_40% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1559%()
  IF Rule_109% THEN
        WHILE Rule_15510%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_15510%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_109% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_156%()
  IF Rule_138% THEN
        IF Rule_130% THEN
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Word$ = "(" THEN GetWord
  IF Word$ = ";" THEN
        GetWord
        IF Rule_118% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_157%()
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
END FUNCTION

FUNCTION Rule_1572%()
  IF Rule_53% THEN
        WHILE Rule_1573%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1573%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_53% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_158%()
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
  IF Rule_1587% THEN
        IF Rule_15812% THEN
              IF Rule_15814% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1582%()
  IF Rule_101% THEN
        IF Rule_110% THEN
              IF Rule_32% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1583%()
  IF Rule_69% THEN
        WHILE Rule_1584%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1584%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_69% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1585%()
  IF Rule_124% THEN
        WHILE Rule_1586%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1586%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_124% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1587%()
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
  IF Identifier% THEN
        GetWord
        IF Rule_15810% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1588%()
  IF Rule_29% THEN
        WHILE Rule_1589%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1589%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_29% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_15810%()
  IF Rule_43% THEN
        WHILE Rule_15811%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_15811%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_43% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_15812%()
  IF Rule_83% THEN
        WHILE Rule_15813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_15813%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_83% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_15814%()
  Count = Count + 1 
  IF Word$ = ")" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_97% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_159%()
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
END FUNCTION

FUNCTION Rule_1592%()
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
  IF Rule_1593% THEN
        WHILE Rule_113%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1593%()
  IF Rule_23% THEN
        WHILE Rule_1594%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1594%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_23% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1595%()
  IF Rule_153% THEN
        WHILE Rule_1596%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1596%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_153% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_160%()
  IF Rule_143% THEN
        IF Rule_7% THEN
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1602%()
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
END FUNCTION

FUNCTION Rule_1603%()
  IF Rule_51% THEN
        WHILE Rule_1604%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1604%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1605%()
  IF Rule_15% THEN
        WHILE Rule_1606%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1606%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_161%()
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  WHILE Rule_59%
  WEND
  IF Word$ = "-" THEN
        GetWord
        IF Rule_1612% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "+" THEN GetWord
  IF Rule_158% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1612%()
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
END FUNCTION

FUNCTION Rule_1613%()
  IF Rule_79% THEN
        WHILE Rule_1614%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1614%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1615%()
  IF Rule_58% THEN
        WHILE Rule_1616%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1616%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_58% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_162%()
  Rule_37%
  Rule_1622%
  IF Word$ = ";" THEN
        GetWord
        IF Rule_143% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1622%()
  IF Rule_112% THEN
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_163%()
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
  IF Word$ = "then" THEN
        GetWord
        IF Rule_149% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1632%()
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = ")" THEN GetWord
        IF Rule_27% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  Count = Count + 1 
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1633%()
  IF Rule_82% THEN
        WHILE Rule_1634%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1634%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_82% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_164%()
  IF Rule_1642% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1642%()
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
END FUNCTION

FUNCTION Rule_1643%()
  IF Rule_8% THEN
        WHILE Rule_1644%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1644%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1645%()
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
END FUNCTION

FUNCTION Rule_1646%()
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
END FUNCTION

FUNCTION Rule_1647%()
  IF Rule_49% THEN
        WHILE Rule_1648%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1648%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1649%()
  IF Rule_8% THEN
        WHILE Rule_16410%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_16410%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_8% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_16411%()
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
  IF Rule_2% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_16412%()
  IF Rule_119% THEN
        WHILE Rule_16413%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_16413%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_119% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_16414%()
  IF Rule_91% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_16415%()
  IF Word$ = "," THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_165%()
  IF Word$ = "then" THEN GetWord
  WHILE Word$ = "if"
        GetWord
  WEND
  FUNCTION = 1
  EXIT FUNCTION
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
  IF Word$ = ";" THEN
        GetWord
        IF Rule_23% THEN
              IF Rule_95% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1652%()
  IF Rule_1653% THEN
        IF Word$ = "x" THEN
              GetWord
              Count = Count + 1 
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1653%()
  IF Rule_145% THEN
        WHILE Rule_1654%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1654%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_145% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1655%()
  IF Rule_116% THEN
        WHILE Rule_1656%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1656%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_116% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_166%()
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
  IF Word$ = "+" THEN
        GetWord
        IF Rule_91% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1662%()
  IF Rule_159% THEN
        WHILE Rule_1663%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1663%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_159% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1664%()
  IF Rule_84% THEN
        WHILE Rule_1665%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1665%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_84% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_167%()
  Rule_1672%
  IF Word$ = "," THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_157% THEN
        IF Word$ = "(" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1672%()
  IF Rule_145% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_168%()
  IF Rule_1682% THEN
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1682%()
  IF Rule_1% THEN
        WHILE Rule_1683%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1683%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_1% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_169%()
  Rule_140%
  FUNCTION = 1
  EXIT FUNCTION
  IF Rule_1692% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1692%()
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
END FUNCTION

FUNCTION Rule_170%()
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
  IF Rule_51% THEN
        IF Rule_1702% THEN
              IF Word$ = "+" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1702%()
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
END FUNCTION

FUNCTION Rule_1703%()
  IF Rule_76% THEN
        WHILE Rule_1704%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1704%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_76% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1705%()
  IF Rule_109% THEN
        WHILE Rule_1706%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1706%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_109% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1707%()
  IF Rule_70% THEN
        WHILE Rule_1708%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1708%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_70% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_171%()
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
  IF Rule_1713% THEN
        IF Rule_119% THEN
              IF Word$ = "then" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1712%()
  IF Identifier% THEN
        GetWord
        IF Word$ = ")" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1713%()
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
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1714%()
  IF Rule_124% THEN
        WHILE Rule_1715%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1715%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_124% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1716%()
  IF Rule_51% THEN
        WHILE Rule_1717%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1717%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1718%()
  IF Rule_68% THEN
        WHILE Rule_1719%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1719%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_68% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_17110%()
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
END FUNCTION

FUNCTION Rule_17111%()
  IF Rule_31% THEN
        WHILE Rule_17112%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_17112%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_31% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_17113%()
  IF Rule_71% THEN
        WHILE Rule_17114%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_17114%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_71% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_172%()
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
  IF Rule_17210% THEN
        IF Rule_137% THEN
              IF Rule_17212% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1722%()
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
END FUNCTION

FUNCTION Rule_1723%()
  IF Rule_73% THEN
        WHILE Rule_1724%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1724%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_73% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1725%()
  IF Rule_50% THEN
        IF Word$ = "(" THEN GetWord
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1726%()
  IF Rule_53% THEN
        WHILE Rule_1727%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1727%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_53% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1728%()
  IF Rule_30% THEN
        WHILE Rule_1729%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1729%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_17210%()
  IF Rule_139% THEN
        WHILE Rule_17211%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_17211%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_139% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_17212%()
  IF Rule_45% THEN
        WHILE Rule_17213%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_17213%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_45% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_173%()
  IF Rule_114% THEN
        IF Rule_86% THEN
              IF Word$ = ")" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Word$ = ";" THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  IF Rule_1736% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1732%()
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
END FUNCTION

FUNCTION Rule_1733%()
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
END FUNCTION

FUNCTION Rule_1734%()
  IF Rule_80% THEN
        WHILE Rule_1735%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1735%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_80% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1736%()
  IF Rule_1737% THEN
        WHILE Word$ = "+"
              GetWord
        WEND
        IF Rule_1739% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1737%()
  IF Rule_62% THEN
        WHILE Rule_1738%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1738%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_62% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1739%()
  IF Rule_71% THEN
        WHILE Rule_17310%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_17310%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_71% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_174%()
  IF Identifier% THEN
        GetWord
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "x" THEN
        GetWord
        IF Rule_98% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_175%()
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
END FUNCTION

FUNCTION Rule_1752%()
  IF Rule_157% THEN
        WHILE Rule_1753%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1753%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_157% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_176%()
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
END FUNCTION

FUNCTION Rule_177%()
  IF Identifier% THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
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
END FUNCTION

FUNCTION Rule_1772%()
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
  IF Rule_1775% THEN
        IF Rule_1776% THEN
              IF Rule_1777% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1773%()
  IF Rule_120% THEN
        WHILE Rule_1774%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1774%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_120% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1775%()
  IF Rule_28% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1776%()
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
  IF Identifier% THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1777%()
  IF Rule_154% THEN
        WHILE Rule_1778%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1778%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_154% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1779%()
  IF Rule_143% THEN
        WHILE Rule_17710%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_17710%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_143% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_178%()
  WHILE Rule_137%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  IF Rule_1782% THEN
        IF Rule_169% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1782%()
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
  IF Rule_1787% THEN
        IF Rule_13% THEN
              IF Word$ = "x" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1783%()
  IF Rule_141% THEN
        WHILE Rule_1784%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1784%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_141% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1785%()
  IF Rule_76% THEN
        IF Rule_120% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1786%()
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
END FUNCTION

FUNCTION Rule_1787%()
  IF Rule_159% THEN
        WHILE Rule_1788%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1788%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_159% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_179%()
  Count = Count + 1 
  IF Word$ = "if" THEN
        GetWord
        IF Word$ = "if" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "end" THEN
        GetWord
        IF Word$ = "," THEN
              GetWord
              IF Word$ = "+" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1792%()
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
END FUNCTION

FUNCTION Rule_1793%()
  IF Rule_27% THEN
        WHILE Rule_1794%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1794%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_27% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1795%()
  IF Rule_57% THEN
        WHILE Rule_1796%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1796%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_57% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1797%()
  IF Rule_66% THEN
        WHILE Rule_1798%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1798%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_66% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1799%()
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
END FUNCTION

FUNCTION Rule_17910%()
  IF Rule_61% THEN
        WHILE Rule_17911%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_17911%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_61% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_17912%()
  IF Rule_103% THEN
        WHILE Rule_17913%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_17913%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_103% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_180%()
  IF Word$ = "end" THEN
        GetWord
        WHILE Word$ = ";"
              GetWord
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_181%()
  Count = Count + 1 
  IF Rule_1812% THEN
        IF Word$ = ")" THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1812%()
  IF Rule_65% THEN
        WHILE Rule_1813%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1813%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_65% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1814%()
  IF Rule_21% THEN
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_182%()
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
  IF Rule_0% THEN
        Rule_107%
        IF Rule_1826% THEN
              IF Rule_18210% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
  IF Rule_18214% THEN
        IF Rule_35% THEN
              IF Rule_18216% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1822%()
  IF Rule_1823% THEN
        IF Rule_154% THEN
              IF Rule_1824% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1823%()
  IF Rule_179% THEN
        IF Rule_51% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1824%()
  IF Rule_135% THEN
        WHILE Rule_1825%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1825%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_135% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1826%()
  IF Rule_1827% THEN
        IF Rule_1828% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1827%()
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
END FUNCTION

FUNCTION Rule_1828%()
  IF Rule_5% THEN
        WHILE Rule_1829%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1829%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_18210%()
  IF Rule_162% THEN
        WHILE Rule_18211%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_18211%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_162% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_18212%()
  IF Rule_177% THEN
        WHILE Rule_18213%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_18213%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_177% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_18214%()
  IF Rule_157% THEN
        WHILE Rule_18215%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_18215%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_157% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_18216%()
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
END FUNCTION

FUNCTION Rule_18217%()
  IF Rule_137% THEN
        WHILE Rule_18218%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_18218%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_137% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_183%()
  IF Word$ = "then" THEN
        GetWord
        IF Rule_1832% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  IF Rule_122% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1832%()
  IF Rule_151% THEN
        WHILE Rule_1833%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1833%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_151% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1834%()
  IF Rule_96% THEN
        WHILE Rule_1835%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1835%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_96% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_184%()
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
END FUNCTION

FUNCTION Rule_1842%()
  IF Rule_164% THEN
        WHILE Rule_1843%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1843%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_164% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_185%()
  IF Word$ = "," THEN
        GetWord
        Count = Count + 1 
        Rule_62%
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_186%()
  IF Rule_1862% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
  WHILE Rule_137%
  WEND
  IF Word$ = "end" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1862%()
  IF Word$ = ")" THEN
        GetWord
        IF Rule_78% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1863%()
  IF Rule_174% THEN
        WHILE Rule_1864%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1864%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_174% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_187%()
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
  IF Word$ = "(" THEN
        GetWord
        IF Rule_55% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Rule_1876% THEN
        IF Rule_48% THEN
              IF Rule_1878% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1872%()
  IF Rule_183% THEN
        WHILE Rule_1873%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1873%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_183% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1874%()
  IF Rule_153% THEN
        WHILE Rule_1875%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1875%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_153% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1876%()
  IF Rule_34% THEN
        WHILE Rule_1877%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1877%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_34% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1878%()
  IF Rule_125% THEN
        WHILE Rule_1879%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1879%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_125% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_188%()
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
  IF Identifier% THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1882%()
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
END FUNCTION

FUNCTION Rule_1883%()
  IF Rule_2% THEN
        WHILE Rule_1884%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1884%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_2% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1885%()
  IF Rule_75% THEN
        WHILE Rule_1886%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1886%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_75% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1887%()
  IF Rule_135% THEN
        WHILE Rule_1888%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1888%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_135% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1889%()
  IF Rule_3% THEN
        WHILE Rule_18810%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_18810%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_3% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_18811%()
  IF Rule_15% THEN
        WHILE Rule_18812%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_18812%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_15% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_189%()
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
END FUNCTION

FUNCTION Rule_1892%()
  IF Rule_140% THEN
        WHILE Rule_1893%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1893%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_140% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_190%()
  IF Rule_35% THEN
        IF Identifier% THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_191%()
  Found% = 0
  WHILE Word$ = ";"
        GetWord
        Found% = 1
  WEND
  IF Found% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
  Rule_153%
  WHILE Rule_1%
  WEND
  IF Rule_1914% THEN
        Count = Count + 1 
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1912%()
  IF Rule_60% THEN
        WHILE Rule_1913%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1913%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_60% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1914%()
  IF Rule_101% THEN
        WHILE Rule_1915%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1915%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_101% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_192%()
  Count = Count + 1 
  IF Rule_20% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_193%()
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
END FUNCTION

FUNCTION Rule_1932%()
  IF Rule_26% THEN
        WHILE Rule_1933%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1933%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_26% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1934%()
  IF Rule_67% THEN
        WHILE Rule_1935%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1935%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_67% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1936%()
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
END FUNCTION

FUNCTION Rule_1937%()
  IF Rule_116% THEN
        WHILE Rule_1938%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1938%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_116% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1939%()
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
END FUNCTION

FUNCTION Rule_19310%()
  IF Rule_12% THEN
        WHILE Rule_19311%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_19311%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_19312%()
  IF Rule_112% THEN
        WHILE Rule_19313%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_19313%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_112% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_194%()
  IF Rule_1942% THEN
        IF Rule_1944% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
  IF Rule_40% THEN
        IF Rule_43% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1942%()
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
END FUNCTION

FUNCTION Rule_1943%()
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
END FUNCTION

FUNCTION Rule_1944%()
  IF Rule_150% THEN
        WHILE Rule_1945%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1945%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_150% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_195%()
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
END FUNCTION

FUNCTION Rule_1952%()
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
END FUNCTION

FUNCTION Rule_196%()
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
END FUNCTION

FUNCTION Rule_1962%()
  IF Rule_30% THEN
        WHILE Rule_1963%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1963%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_30% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_197%()
  IF Rule_1972% THEN
        IF Rule_142% THEN
              IF Word$ = "if" THEN
                    GetWord
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
  IF Rule_1974% THEN
        IF Word$ = "-" THEN
              GetWord
              IF Rule_151% THEN
                    FUNCTION = 1
                    EXIT FUNCTION
              END IF
        END IF
  END IF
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
  IF Word$ = "if" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1972%()
  IF Rule_56% THEN
        WHILE Rule_1973%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1973%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_56% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1974%()
  IF Rule_1975% THEN
        Count = Count + 1 
        IF Rule_179% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1975%()
  IF Rule_88% THEN
        WHILE Rule_1976%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1976%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_88% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1977%()
  IF Rule_92% THEN
        WHILE Rule_1978%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1978%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_92% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1979%()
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
END FUNCTION

FUNCTION Rule_19710%()
  IF Rule_158% THEN
        WHILE Rule_19711%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_19711%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_158% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_198%()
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
  IF Word$ = "if" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_1982%()
  IF Rule_68% THEN
        WHILE Rule_1983%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1983%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_68% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1984%()
  IF Rule_136% THEN
        WHILE Rule_1985%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1985%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_136% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1986%()
  IF Word$ = "+" THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1987%()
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
END FUNCTION

FUNCTION Rule_199%()
  WHILE Rule_163%
  WEND
  IF Rule_1992% THEN
        IF Rule_5% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_1992%()
  IF Rule_178% THEN
        IF Rule_1993% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  Count = Count + 1 
  IF Rule_1994% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1993%()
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
  Count = Count + 1 
  IF Word$ = "x" THEN
        GetWord
        IF Word$ = "then" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_1994%()
  IF Rule_113% THEN
        WHILE Rule_1995%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_1995%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_113% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_200%()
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
  IF Word$ = "+" THEN
        GetWord
        IF Rule_20010% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2002%()
  IF Rule_106% THEN
        WHILE Rule_2003%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2003%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_106% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2004%()
  IF Rule_78% THEN
        WHILE Rule_2005%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2005%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_78% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2006%()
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
END FUNCTION

FUNCTION Rule_2007%()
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
END FUNCTION

FUNCTION Rule_2008%()
  IF Rule_77% THEN
        WHILE Rule_2009%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2009%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_77% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_20010%()
  IF Rule_199% THEN
        WHILE Rule_20011%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_20011%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_199% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_201%()
  IF Word$ = ")" THEN
        GetWord
        IF Word$ = "end" THEN GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_2012%()
  IF Rule_2013% THEN
        IF Word$ = ";" THEN
              GetWord
              IF Word$ = "-" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2013%()
  IF Rule_174% THEN
        IF Word$ = ";" THEN GetWord
        IF Word$ = "+" THEN
              GetWord
              Rule_58%
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2014%()
  IF Rule_186% THEN
        WHILE Rule_2015%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2015%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_186% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_202%()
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
END FUNCTION

FUNCTION Rule_2022%()
  IF Rule_169% THEN
        WHILE Rule_2023%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2023%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_169% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2024%()
  IF Rule_83% THEN
        WHILE Rule_2025%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2025%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_83% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2026%()
  IF Rule_52% THEN
        WHILE Rule_2027%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2027%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_52% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2028%()
  IF Rule_98% THEN
        WHILE Rule_2029%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2029%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_98% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_203%()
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
  IF Rule_2034% THEN
        IF Rule_84% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_2032%()
  IF Rule_134% THEN
        WHILE Rule_2033%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2033%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_134% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2034%()
  IF Rule_189% THEN
        WHILE Rule_2035%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2035%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_189% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2036%()
  IF Rule_46% THEN
        WHILE Rule_2037%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2037%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_46% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_204%()
  IF Word$ = "if" THEN
        GetWord
        WHILE Rule_146%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_2042% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2042%()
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
END FUNCTION

FUNCTION Rule_2043%()
  IF Rule_82% THEN
        WHILE Rule_2044%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2044%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_82% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_205%()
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
END FUNCTION

FUNCTION Rule_206%()
  Rule_73%
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_2062% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Rule_64% THEN
        WHILE Rule_145%
        WEND
        IF Rule_2064% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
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
END FUNCTION

FUNCTION Rule_2062%()
  IF Rule_49% THEN
        WHILE Rule_2063%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2063%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_49% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2064%()
  IF Rule_184% THEN
        WHILE Rule_2065%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2065%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_184% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_207%()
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
  IF Word$ = "then" THEN
        GetWord
        IF Word$ = "," THEN
              GetWord
              IF Word$ = "-" THEN GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = "+" THEN GetWord
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_2072%()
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
END FUNCTION

FUNCTION Rule_2073%()
  IF Rule_79% THEN
        WHILE Rule_2074%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2074%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_79% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_208%()
  WHILE Rule_2082%
  WEND
  IF Rule_71% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
  IF Word$ = "x" THEN
        GetWord
        IF Rule_2089% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2082%()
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
END FUNCTION

FUNCTION Rule_2083%()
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
  WHILE Rule_16%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
END FUNCTION

FUNCTION Rule_2084%()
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
END FUNCTION

FUNCTION Rule_2085%()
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
  IF Word$ = "x" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2086%()
  IF Rule_161% THEN
        WHILE Rule_2087%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2087%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_161% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2088%()
  IF Rule_154% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "then" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2089%()
  IF Rule_153% THEN
        WHILE Rule_20810%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_20810%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_153% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_209%()
  IF Word$ = "(" THEN
        GetWord
        IF Word$ = "end" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
  IF Word$ = ";" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_210%()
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
  IF Word$ = "," THEN
        GetWord
        IF Word$ = ";" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2102%()
  IF Rule_151% THEN
        WHILE Rule_2103%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2103%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_151% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_211%()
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
  IF Rule_2118% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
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
END FUNCTION

FUNCTION Rule_2112%()
  IF Rule_12% THEN
        WHILE Rule_2113%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2113%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_12% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2114%()
  IF Rule_54% THEN
        WHILE Rule_2115%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2115%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_54% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2116%()
  IF Rule_25% THEN
        WHILE Rule_2117%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2117%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_25% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_2118%()
  IF Rule_180% THEN
        WHILE Rule_2119%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_2119%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_180% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_21110%()
  IF Rule_164% THEN
        WHILE Rule_21111%
        WEND
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Rule_21111%()
  IF Word$ = "," THEN
        GetWord
        IF Rule_164% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Rule_21112%()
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
END FUNCTION

