FUNCTION a%()
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

FUNCTION r%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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
END FUNCTION

