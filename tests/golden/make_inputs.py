#!/usr/bin/env python3
"""Writes the inputs of the golden cases whose grammars are made, not typed:
the limit grammars, deep nesting and a few synthetic grammars. Run once when
a case is added; the inputs are committed."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "cases")
ROOT = os.path.dirname(os.path.dirname(HERE))
FIRST = "a = x ;\r\n"


def write(name, text):
    with open(os.path.join(CASES, name + ".txt"), "wb") as f:
        f.write(text.encode("latin-1"))


def limits():
    write("tokens-2000", FIRST + "r = " + "a * " * 998 + "x ;\r\n")
    write("tokens-2001", FIRST + "r = " + "a * " * 998 + "x y ;\r\n")
    write("list-tokens-2001", FIRST + "r = " + "a * " * 995 + "x% ;\r\n")
    write("lookahead-2001", FIRST + "r = ( " + "a * " * 997 + "x y ;\r\n")
    write("groups-199", FIRST + "r = " + "( ) * " * 199 + ";\r\n")
    write("groups-200", FIRST + "r = " + "( ) * " * 200 + ";\r\n")
    write("list-groups-67", FIRST + "r = " + "( x% ) * " * 67 + ";\r\n")
    write("text-32750", FIRST + "r = {" + "x" * 32683 + "} ;\r\n")
    write("text-32751", FIRST + "r = {" + "x" * 32684 + "} ;\r\n")
    write("long-terminal", FIRST + "r = \"" + "x" * 32748 + "\" ;\r\n")
    write("long-name", FIRST + "r = " + "x" * 32751 + " ;\r\n")
    write("deep", "r = " + "a " * 1000 + ";\r\n")
    write("deep-plus", FIRST + "r = " + "a + " * 998 + "x ;\r\n")
    write("nested-groups", FIRST + "r = " + "( " * 199 + "a" + " )" * 199 + " ;\r\n")
    write("nested-open-groups", FIRST + "r = " + "( " * 199 + "a ;\r\n")
    write("nested-open-deep", "r = " + "( a " * 400 + ";\r\n")
    write("actions-665", FIRST + "r = " + "{}" * 665 + "x ;\r\n")


def synthetic():
    for kind in ["mixed", "long", "groups", "actions", "empty"]:
        out = os.path.join(CASES, "bench-" + kind + ".txt")
        subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_grammar.py"),
                        kind, "0.03", out], check=True)


if __name__ == "__main__":
    limits()
    synthetic()
