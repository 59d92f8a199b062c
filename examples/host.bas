' An example host framework for rdgen's recognisers: a main program that
' reads a sample file, the word scanner, and the routines and host
' FUNCTIONs that the emitted code calls. It serves expr.txt, stmt.txt and
' calc.txt; expr-start.bas, stmt-start.bas and calc-start.bas name their
' start FUNCTIONs (calc-start.bas also holds the SUBs of its actions).
'
' A program is the declarations, this file, the start file and the
' recogniser, in that order (stmt.txt is translated with /BackTrack):
'   rdgen --declares stmt.txt /BackTrack > stmt.bi
'   rdgen stmt.txt /BackTrack
'   cat stmt.bi host.bas stmt-start.bas stmt.bas > statements.bas
' Run it with the name of a sample file; it says whether the start FUNCTION
' accepts the whole sample, or where the furthest word it read stands.
'
' The scanner cuts words as rdgen --try does: blanks, TABs and line ends
' separate words, and a word is the longest of a terminal of the grammar
' (the DATA lines of the declarations), an identifier (a letter, then
' letters, digits or "_"), a number (digits with an optional fraction) and
' a double-quoted string, or else one character.

DECLARE FUNCTION StartRule% ()
DECLARE FUNCTION IsSeparator% (C$)
DECLARE FUNCTION IsLetter% (C$)
DECLARE FUNCTION IsDigit% (C$)
DECLARE FUNCTION TerminalLength% (T$, At%)
DECLARE FUNCTION IdentifierLength% (T$, At%)
DECLARE FUNCTION NumberLength% (T$, At%)
DECLARE FUNCTION StringLength% (T$, At%)
DECLARE FUNCTION IsTerminal% (W$)
DECLARE FUNCTION Place$ (At%)

' The reading state: the whole sample, where the scanner goes on (just
' after Word$), and the current word, "" once the words are used up.
DIM SHARED Source$, WordPos%, Word$
' The furthest place a word was read at, and that word.
DIM SHARED FurthestAt%, FurthestWord$
' The text of the last number that Number% consumed, for the actions.
DIM SHARED NumberText$

' The variables that the grammars' actions use. An action is a line of the
' FUNCTION it stands in, so a variable not declared DIM SHARED would be a
' local of that FUNCTION, new on every call. DIM SHARED is module-level
' code, which comes before the first SUB or FUNCTION: here, not in the
' start file or the recogniser, which follow this file's procedures.
' stmt.txt counts its declarations and PRINT statements:
DIM SHARED Declared, Printed
' calc.txt keeps the values it has computed on a stack (calc-start.bas):
DIM SHARED Stack&(100), StackTop%
' The grammar's terminals, longest first, from the DATA lines.
DIM SHARED TerminalCount%
READ TerminalCount%
REDIM SHARED Terminal$(0 TO TerminalCount%)
FOR I% = 1 TO TerminalCount%
  READ Terminal$(I%)
NEXT I%

FileName$ = LTRIM$(RTRIM$(COMMAND$))
IF FileName$ = "" THEN
  PRINT "usage: give the name of a sample file"
  END
END IF
OPEN FileName$ FOR BINARY AS #1
Source$ = SPACE$(LOF(1))
GET #1, , Source$
CLOSE #1

WordPos% = 1
FurthestAt% = 0
GetWord
IF StartRule% THEN
  IF Word$ = "" THEN
    PRINT FileName$ + ": accepted"
    END
  END IF
END IF
IF FurthestWord$ = "" THEN
  Got$ = "the end of the input"
ELSE
  Got$ = CHR$(34) + FurthestWord$ + CHR$(34)
END IF
PRINT FileName$ + ":" + Place$(FurthestAt%) + ": error: rejected at " + Got$
END

' Moves on to the next word. At the end of the input Word$ is "" and the
' scanner stays just after the last word, so that a further GetWord (the
' recogniser may call it there) changes nothing.
SUB GetWord
  At% = WordPos%
  WHILE At% <= LEN(Source$) AND IsSeparator%(MID$(Source$, At%, 1))
    At% = At% + 1
  WEND
  IF At% > LEN(Source$) THEN
    Word$ = ""
    At% = WordPos%
  ELSE
    Length% = 1
    L% = TerminalLength%(Source$, At%)
    IF L% > Length% THEN Length% = L%
    L% = IdentifierLength%(Source$, At%)
    IF L% > Length% THEN Length% = L%
    L% = NumberLength%(Source$, At%)
    IF L% > Length% THEN Length% = L%
    L% = StringLength%(Source$, At%)
    IF L% > Length% THEN Length% = L%
    Word$ = MID$(Source$, At%, Length%)
    WordPos% = At% + Length%
  END IF
  IF At% > FurthestAt% THEN
    FurthestAt% = At%
    FurthestWord$ = Word$
  END IF
END SUB

' Called where a rule body holds a stray "=".
SUB Errormsg (Message$)
  PRINT "grammar error" + Message$
END SUB

' The /BackTrack code saves the reading state on entry to a FUNCTION and
' puts it back before each further alternative. This scanner keeps nothing
' between words beyond Word$ and its place, so NextWord2$ stays "".
SUB StoreBeginning (Word2$, WordPos2%, NextWord2$)
  Word2$ = Word$
  WordPos2% = WordPos%
  NextWord2$ = ""
END SUB

SUB BackTrack (Word2$, WordPos2%, NextWord2$)
  Word$ = Word2$
  WordPos% = WordPos2%
END SUB

' Non-zero when the current word is an identifier and no terminal of the
' grammar; the emitted code calls GetWord after it.
FUNCTION Identifier%
  Identifier% = 0
  IF Word$ <> "" THEN
    IF IdentifierLength%(Word$, 1) = LEN(Word$) THEN
      IF IsTerminal%(Word$) = 0 THEN Identifier% = 1
    END IF
  END IF
END FUNCTION

' The host FUNCTIONs of the grammars' names without a rule: each consumes
' the word it accepts.
FUNCTION Number%
  Number% = 0
  IF Word$ <> "" THEN
    IF NumberLength%(Word$, 1) = LEN(Word$) THEN
      NumberText$ = Word$
      GetWord
      Number% = 1
    END IF
  END IF
END FUNCTION

FUNCTION Text%
  Text% = 0
  IF LEN(Word$) >= 2 THEN
    IF StringLength%(Word$, 1) = LEN(Word$) THEN
      GetWord
      Text% = 1
    END IF
  END IF
END FUNCTION

FUNCTION IsSeparator% (C$)
  IsSeparator% = 0
  IF C$ = " " OR C$ = CHR$(9) OR C$ = CHR$(13) OR C$ = CHR$(10) THEN
    IsSeparator% = 1
  END IF
END FUNCTION

FUNCTION IsLetter% (C$)
  IsLetter% = 0
  IF (C$ >= "a" AND C$ <= "z") OR (C$ >= "A" AND C$ <= "Z") THEN
    IsLetter% = 1
  END IF
END FUNCTION

FUNCTION IsDigit% (C$)
  IsDigit% = 0
  IF C$ >= "0" AND C$ <= "9" THEN IsDigit% = 1
END FUNCTION

' The length of the longest terminal that T$ holds at At%, or 0. The
' terminals come longest first, so the first that matches is the longest.
FUNCTION TerminalLength% (T$, At%)
  TerminalLength% = 0
  FOR I% = 1 TO TerminalCount%
    IF MID$(T$, At%, LEN(Terminal$(I%))) = Terminal$(I%) THEN
      TerminalLength% = LEN(Terminal$(I%))
      EXIT FUNCTION
    END IF
  NEXT I%
END FUNCTION

FUNCTION IdentifierLength% (T$, At%)
  IdentifierLength% = 0
  IF IsLetter%(MID$(T$, At%, 1)) THEN
    N% = At% + 1
    WHILE IsLetter%(MID$(T$, N%, 1)) OR IsDigit%(MID$(T$, N%, 1)) OR MID$(T$, N%, 1) = "_"
      N% = N% + 1
    WEND
    IdentifierLength% = N% - At%
  END IF
END FUNCTION

FUNCTION NumberLength% (T$, At%)
  N% = At%
  WHILE IsDigit%(MID$(T$, N%, 1))
    N% = N% + 1
  WEND
  IF N% > At% AND MID$(T$, N%, 1) = "." THEN
    IF IsDigit%(MID$(T$, N% + 1, 1)) THEN
      N% = N% + 1
      WHILE IsDigit%(MID$(T$, N%, 1))
        N% = N% + 1
      WEND
    END IF
  END IF
  NumberLength% = N% - At%
END FUNCTION

' A double-quoted string runs to the next double quote, line ends and all.
FUNCTION StringLength% (T$, At%)
  StringLength% = 0
  IF MID$(T$, At%, 1) = CHR$(34) THEN
    Quote% = INSTR(At% + 1, T$, CHR$(34))
    IF Quote% > 0 THEN StringLength% = Quote% - At% + 1
  END IF
END FUNCTION

FUNCTION IsTerminal% (W$)
  IsTerminal% = 0
  FOR I% = 1 TO TerminalCount%
    IF Terminal$(I%) = W$ THEN IsTerminal% = 1
  NEXT I%
END FUNCTION

' "line:column" of the place At% of the sample, counting a CR LF, a CR or
' an LF as one line end.
FUNCTION Place$ (At%)
  LineNo% = 1
  Column% = 1
  Previous$ = ""
  FOR I% = 1 TO At% - 1
    C$ = MID$(Source$, I%, 1)
    IF C$ = CHR$(13) OR (C$ = CHR$(10) AND Previous$ <> CHR$(13)) THEN
      LineNo% = LineNo% + 1
      Column% = 1
    ELSEIF C$ <> CHR$(10) THEN
      Column% = Column% + 1
    END IF
    Previous$ = C$
  NEXT I%
  Place$ = LTRIM$(STR$(LineNo%)) + ":" + LTRIM$(STR$(Column%))
END FUNCTION
