" rdgen grammars: a name holds "-" and ".", so words, completion and
" motions take it whole; comments run from "'" to the line end.
if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1
setlocal iskeyword=@,48-57,_,-,.,192-255
setlocal comments=:' commentstring='\ %s
let b:undo_ftplugin = 'setlocal iskeyword< comments< commentstring<'
