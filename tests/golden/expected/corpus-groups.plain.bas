FUNCTION sign%()
  IF sign2% THEN
        IF Number% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION sign2%()
  IF Word$ = "+" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
  IF Word$ = "-" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Seq%()
  IF Seq2% THEN
        IF Seq4% THEN
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Seq2%()
  IF Seq3% THEN
        IF Word$ = "b" THEN
              GetWord
              FUNCTION = 1
              EXIT FUNCTION
        END IF
  END IF
END FUNCTION

FUNCTION Seq3%()
  IF Word$ = "a" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION Seq4%()
  IF Word$ = "c" THEN
        GetWord
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

