FUNCTION a%()
  IF x% THEN
        FUNCTION = 1
        EXIT FUNCTION
  END IF
END FUNCTION

Missing ")"
