Missing NonTerminal
