" rdgen grammars, coloured as the language server's semantic tokens cut
" them: the header line, comments, terminals, actions, names, operators.
" Where two items start at one place, the one defined later wins.
if exists('b:current_syntax')
  finish
endif

syntax match rdgenName /[^[:space:]":|;%()?+*'{}]\+/
syntax match rdgenOperator /[|;()?+*%:]/
syntax match rdgenOperator /\%(^\|\s\)\@<==\%(\s\|$\)\@=/
syntax match rdgenDefinition /[^[:space:]":|;%()?+*'{}]\+\ze\s*=\%([[:space:]"(]\|$\)/
" An action runs from its brace to the next "}", over lines.
syntax region rdgenAction start=/[{}]/ end=/}/
" A terminal runs to its closing quote, over lines too.
syntax region rdgenTerminal start=/"/ end=/"/
syntax match rdgenComment /'.*$/
syntax match rdgenHeader /^\s*%token\>.*$/

highlight default link rdgenHeader PreProc
highlight default link rdgenComment Comment
highlight default link rdgenTerminal String
highlight default link rdgenAction Special
highlight default link rdgenDefinition Function
highlight default link rdgenName Identifier
highlight default link rdgenOperator Operator

let b:current_syntax = 'rdgen'
