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
  IF r2% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r2%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r3% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r3%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r4% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r4%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r5% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r5%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r6% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r6%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r7% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r7%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r8% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r8%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r9% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r9%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r10% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r10%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r11% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r11%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r12% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r12%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r13% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r13%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r14% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r14%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r15% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r15%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r16% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r16%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r17% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r17%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r18% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r18%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r19% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r19%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r20% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r20%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r21% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r21%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r22% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r22%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r23% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r23%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r24% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r24%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r25% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r25%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r26% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r26%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r27% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r27%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r28% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r28%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r29% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r29%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r30% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r30%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r31% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r31%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r32% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r32%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r33% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r33%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r34% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r34%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r35% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r35%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r36% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r36%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r37% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r37%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r38% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r38%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r39% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r39%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r40% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r40%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r41% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r41%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r42% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r42%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r43% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r43%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r44% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r44%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r45% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r45%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r46% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r46%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r47% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r47%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r48% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r48%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r49% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r49%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r50% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r50%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r51% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r51%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r52% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r52%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r53% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r53%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r54% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r54%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r55% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r55%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r56% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r56%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r57% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r57%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r58% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r58%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r59% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r59%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r60% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r60%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r61% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r61%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r62% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r62%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r63% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r63%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r64% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r64%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r65% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r65%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r66% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r66%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r67% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r67%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r68% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r68%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r69% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r69%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r70% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r70%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r71% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r71%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r72% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r72%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r73% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r73%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r74% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r74%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r75% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r75%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r76% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r76%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r77% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r77%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r78% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r78%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r79% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r79%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r80% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r80%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r81% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r81%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r82% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r82%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r83% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r83%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r84% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r84%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r85% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r85%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r86% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r86%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r87% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r87%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r88% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r88%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r89% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r89%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r90% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r90%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r91% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r91%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r92% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r92%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r93% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r93%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r94% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r94%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r95% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r95%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r96% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r96%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r97% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r97%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r98% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r98%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r99% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r99%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r100% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r100%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r101% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r101%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r102% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r102%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r103% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r103%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r104% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r104%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r105% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r105%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r106% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r106%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r107% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r107%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r108% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r108%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r109% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r109%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r110% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r110%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r111% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r111%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r112% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r112%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r113% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r113%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r114% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r114%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r115% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r115%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r116% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r116%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r117% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r117%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r118% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r118%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r119% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r119%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r120% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r120%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r121% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r121%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r122% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r122%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r123% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r123%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r124% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r124%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r125% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r125%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r126% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r126%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r127% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r127%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r128% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r128%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r129% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r129%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r130% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r130%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r131% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r131%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r132% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r132%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r133% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r133%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r134% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r134%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r135% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r135%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r136% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r136%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r137% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r137%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r138% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r138%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r139% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r139%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r140% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r140%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r141% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r141%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r142% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r142%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r143% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r143%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r144% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r144%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r145% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r145%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r146% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r146%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r147% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r147%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r148% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r148%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r149% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r149%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r150% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r150%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r151% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r151%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r152% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r152%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r153% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r153%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r154% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r154%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r155% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r155%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r156% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r156%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r157% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r157%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r158% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r158%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r159% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r159%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r160% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r160%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r161% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r161%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r162% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r162%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r163% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r163%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r164% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r164%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r165% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r165%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r166% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r166%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r167% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r167%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r168% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r168%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r169% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r169%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r170% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r170%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r171% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r171%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r172% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r172%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r173% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r173%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r174% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r174%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r175% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r175%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r176% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r176%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r177% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r177%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r178% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r178%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r179% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r179%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r180% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r180%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r181% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r181%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r182% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r182%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r183% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r183%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r184% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r184%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r185% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r185%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r186% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r186%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r187% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r187%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r188% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r188%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r189% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r189%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r190% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r190%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r191% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r191%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r192% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r192%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r193% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r193%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r194% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r194%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r195% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r195%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r196% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r196%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r197% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r197%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r198% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r198%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r199% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r199%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF r200% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

FUNCTION r200%()
  StoreBeginning Word2$, WordPos2%,NextWord2$
  IF a% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  BackTrack Word2$, WordPos2%,NextWord2$
END FUNCTION

