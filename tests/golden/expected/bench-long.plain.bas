FUNCTION Long_0%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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

FUNCTION Long_1%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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

FUNCTION Long_2%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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

FUNCTION Long_3%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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

FUNCTION Long_4%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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

FUNCTION Long_5%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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

FUNCTION Long_6%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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

FUNCTION Long_7%()
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
  WEND
  WHILE a%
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

