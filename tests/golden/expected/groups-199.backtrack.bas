FUNCTION a%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r%()
  StoreBeginning Word2$,WordPos2%,NextWord2$
  WHILE r2%
  WEND
  WHILE r3%
  WEND
  WHILE r4%
  WEND
  WHILE r5%
  WEND
  WHILE r6%
  WEND
  WHILE r7%
  WEND
  WHILE r8%
  WEND
  WHILE r9%
  WEND
  WHILE r10%
  WEND
  WHILE r11%
  WEND
  WHILE r12%
  WEND
  WHILE r13%
  WEND
  WHILE r14%
  WEND
  WHILE r15%
  WEND
  WHILE r16%
  WEND
  WHILE r17%
  WEND
  WHILE r18%
  WEND
  WHILE r19%
  WEND
  WHILE r20%
  WEND
  WHILE r21%
  WEND
  WHILE r22%
  WEND
  WHILE r23%
  WEND
  WHILE r24%
  WEND
  WHILE r25%
  WEND
  WHILE r26%
  WEND
  WHILE r27%
  WEND
  WHILE r28%
  WEND
  WHILE r29%
  WEND
  WHILE r30%
  WEND
  WHILE r31%
  WEND
  WHILE r32%
  WEND
  WHILE r33%
  WEND
  WHILE r34%
  WEND
  WHILE r35%
  WEND
  WHILE r36%
  WEND
  WHILE r37%
  WEND
  WHILE r38%
  WEND
  WHILE r39%
  WEND
  WHILE r40%
  WEND
  WHILE r41%
  WEND
  WHILE r42%
  WEND
  WHILE r43%
  WEND
  WHILE r44%
  WEND
  WHILE r45%
  WEND
  WHILE r46%
  WEND
  WHILE r47%
  WEND
  WHILE r48%
  WEND
  WHILE r49%
  WEND
  WHILE r50%
  WEND
  WHILE r51%
  WEND
  WHILE r52%
  WEND
  WHILE r53%
  WEND
  WHILE r54%
  WEND
  WHILE r55%
  WEND
  WHILE r56%
  WEND
  WHILE r57%
  WEND
  WHILE r58%
  WEND
  WHILE r59%
  WEND
  WHILE r60%
  WEND
  WHILE r61%
  WEND
  WHILE r62%
  WEND
  WHILE r63%
  WEND
  WHILE r64%
  WEND
  WHILE r65%
  WEND
  WHILE r66%
  WEND
  WHILE r67%
  WEND
  WHILE r68%
  WEND
  WHILE r69%
  WEND
  WHILE r70%
  WEND
  WHILE r71%
  WEND
  WHILE r72%
  WEND
  WHILE r73%
  WEND
  WHILE r74%
  WEND
  WHILE r75%
  WEND
  WHILE r76%
  WEND
  WHILE r77%
  WEND
  WHILE r78%
  WEND
  WHILE r79%
  WEND
  WHILE r80%
  WEND
  WHILE r81%
  WEND
  WHILE r82%
  WEND
  WHILE r83%
  WEND
  WHILE r84%
  WEND
  WHILE r85%
  WEND
  WHILE r86%
  WEND
  WHILE r87%
  WEND
  WHILE r88%
  WEND
  WHILE r89%
  WEND
  WHILE r90%
  WEND
  WHILE r91%
  WEND
  WHILE r92%
  WEND
  WHILE r93%
  WEND
  WHILE r94%
  WEND
  WHILE r95%
  WEND
  WHILE r96%
  WEND
  WHILE r97%
  WEND
  WHILE r98%
  WEND
  WHILE r99%
  WEND
  WHILE r100%
  WEND
  WHILE r101%
  WEND
  WHILE r102%
  WEND
  WHILE r103%
  WEND
  WHILE r104%
  WEND
  WHILE r105%
  WEND
  WHILE r106%
  WEND
  WHILE r107%
  WEND
  WHILE r108%
  WEND
  WHILE r109%
  WEND
  WHILE r110%
  WEND
  WHILE r111%
  WEND
  WHILE r112%
  WEND
  WHILE r113%
  WEND
  WHILE r114%
  WEND
  WHILE r115%
  WEND
  WHILE r116%
  WEND
  WHILE r117%
  WEND
  WHILE r118%
  WEND
  WHILE r119%
  WEND
  WHILE r120%
  WEND
  WHILE r121%
  WEND
  WHILE r122%
  WEND
  WHILE r123%
  WEND
  WHILE r124%
  WEND
  WHILE r125%
  WEND
  WHILE r126%
  WEND
  WHILE r127%
  WEND
  WHILE r128%
  WEND
  WHILE r129%
  WEND
  WHILE r130%
  WEND
  WHILE r131%
  WEND
  WHILE r132%
  WEND
  WHILE r133%
  WEND
  WHILE r134%
  WEND
  WHILE r135%
  WEND
  WHILE r136%
  WEND
  WHILE r137%
  WEND
  WHILE r138%
  WEND
  WHILE r139%
  WEND
  WHILE r140%
  WEND
  WHILE r141%
  WEND
  WHILE r142%
  WEND
  WHILE r143%
  WEND
  WHILE r144%
  WEND
  WHILE r145%
  WEND
  WHILE r146%
  WEND
  WHILE r147%
  WEND
  WHILE r148%
  WEND
  WHILE r149%
  WEND
  WHILE r150%
  WEND
  WHILE r151%
  WEND
  WHILE r152%
  WEND
  WHILE r153%
  WEND
  WHILE r154%
  WEND
  WHILE r155%
  WEND
  WHILE r156%
  WEND
  WHILE r157%
  WEND
  WHILE r158%
  WEND
  WHILE r159%
  WEND
  WHILE r160%
  WEND
  WHILE r161%
  WEND
  WHILE r162%
  WEND
  WHILE r163%
  WEND
  WHILE r164%
  WEND
  WHILE r165%
  WEND
  WHILE r166%
  WEND
  WHILE r167%
  WEND
  WHILE r168%
  WEND
  WHILE r169%
  WEND
  WHILE r170%
  WEND
  WHILE r171%
  WEND
  WHILE r172%
  WEND
  WHILE r173%
  WEND
  WHILE r174%
  WEND
  WHILE r175%
  WEND
  WHILE r176%
  WEND
  WHILE r177%
  WEND
  WHILE r178%
  WEND
  WHILE r179%
  WEND
  WHILE r180%
  WEND
  WHILE r181%
  WEND
  WHILE r182%
  WEND
  WHILE r183%
  WEND
  WHILE r184%
  WEND
  WHILE r185%
  WEND
  WHILE r186%
  WEND
  WHILE r187%
  WEND
  WHILE r188%
  WEND
  WHILE r189%
  WEND
  WHILE r190%
  WEND
  WHILE r191%
  WEND
  WHILE r192%
  WEND
  WHILE r193%
  WEND
  WHILE r194%
  WEND
  WHILE r195%
  WEND
  WHILE r196%
  WEND
  WHILE r197%
  WEND
  WHILE r198%
  WEND
  WHILE r199%
  WEND
  WHILE r200%
  WEND
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r4%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r5%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r6%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r7%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r8%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r9%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r10%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r11%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r12%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r13%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r14%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r15%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r16%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r17%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r18%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r19%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r20%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r21%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r22%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r23%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r24%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r25%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r26%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r27%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r28%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r29%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r30%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r31%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r32%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r33%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r34%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r35%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r36%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r37%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r38%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r39%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r40%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r41%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r42%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r43%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r44%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r45%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r46%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r47%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r48%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r49%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r50%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r51%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r52%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r53%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r54%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r55%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r56%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r57%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r58%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r59%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r60%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r61%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r62%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r63%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r64%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r65%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r66%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r67%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r68%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r69%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r70%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r71%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r72%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r73%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r74%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r75%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r76%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r77%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r78%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r79%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r80%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r81%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r82%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r83%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r84%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r85%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r86%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r87%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r88%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r89%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r90%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r91%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r92%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r93%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r94%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r95%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r96%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r97%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r98%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r99%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  FUNCTION = 1
  EXIT FUNCTION
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

