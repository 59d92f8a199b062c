" rdgen grammars: the file type of the language server and every editor.
autocmd BufRead,BufNewFile *.rdgen,*.rdg setfiletype rdgen
