#!/usr/bin/env python3
"""Writes synthetic grammars for the benchmarks, with a fixed seed.

usage: make_grammar.py KIND MEGABYTES OUT

KIND is one of
  mixed   rules of 1 to 4 alternatives of 1 to 6 items: quoted terminals,
          non-terminals, groups, the three suffixes, lists, actions, comments
  long    rules near the 2,000-token limit
  groups  rules of 199 groups each
  actions rules with a 32,000-byte action block
  empty   only empty rules `r = ;`
  bnf     plain sequences of names and terminals (no EBNF); with --yacc the
          same rules in yacc syntax
"""
import random
import sys

CRLF = "\r\n"


def name(rng, i):
    return "rule_%d" % rng.randrange(max(i, 1))


def item(rng, i, depth=0):
    kind = rng.random()
    if kind < 0.35:
        text = '"%s"' % rng.choice(["+", "-", "if", "then", "(", ")", ",", ";", "end", "x"])
    elif kind < 0.75 or depth > 1:
        text = name(rng, i) if rng.random() < 0.9 else "identifier"
    elif kind < 0.85:
        text = "( " + alternatives(rng, i, depth + 1, 2) + " )"
    else:
        return name(rng, i) + "%"
    suffix = rng.random()
    if suffix < 0.1:
        text += "?"
    elif suffix < 0.18:
        text += "*"
    elif suffix < 0.24:
        text += "+"
    return text


def sequence(rng, i, depth):
    parts = [item(rng, i, depth) for _ in range(rng.randint(1, 6))]
    if rng.random() < 0.15:
        parts.insert(rng.randrange(len(parts) + 1), "{Count = Count + 1}")
    return " ".join(parts)


def alternatives(rng, i, depth=0, most=4):
    return " | ".join(sequence(rng, i, depth) for _ in range(rng.randint(1, most)))


def mixed_rule(rng, i):
    rule = "rule_%d = %s ;" % (i, alternatives(rng, i))
    if rng.random() < 0.2:
        rule += "   ' rule %d" % i
    return rule


def long_rule(rng, i):
    # 2 + 2 * 997 + 2 = 1998 tokens; "*" keeps the indentation flat.
    return "long_%d = %s x ;" % (i, " ".join(["a *"] * 997))


def groups_rule(rng, i):
    return "grp_%d = %s ;" % (i, " ".join(['( "g" )*'] * 199))


def actions_rule(rng, i):
    return "act_%d = x {%s} ;" % (i, "A" * 32000)


def empty_rule(rng, i):
    return "r = ;"


def blank_line(rng, i):
    """Two rules far apart: blank lines and comment lines between them."""
    if i == 0:
        return "a = x ;"
    return "' a comment ; with \"quotes\"" if i % 10 == 0 else ""


def bnf_body(rng, i):
    # Every rule has a terminal-only alternative and refers only to earlier
    # rules, so that each derives a sentence, as yacc-family tools require.
    terminals = ["PLUS", "MINUS", "IF", "THEN", "X"]
    alts = [[("t", rng.choice(terminals))]]
    for _ in range(rng.randint(0, 3)):
        items = []
        for _ in range(rng.randint(1, 6)):
            if i == 0 or rng.random() < 0.4:
                items.append(("t", rng.choice(terminals)))
            else:
                items.append(("n", "rule_%d" % rng.randrange(i)))
        alts.append(items)
    return alts


def write(kind, megabytes, out, yacc=False):
    rng = random.Random(20261222)
    target = int(megabytes * 1_000_000)
    size = 0
    with open(out, "w", newline="") as f:
        def put(line):
            nonlocal size
            f.write(line + CRLF)
            size += len(line) + 2

        if yacc:
            put("%token PLUS MINUS IF THEN X")
            put("%%")
        else:
            put("%token NUMBER")
            put("%token NAME")
            put("")
        make = {"mixed": mixed_rule, "long": long_rule, "groups": groups_rule,
                "actions": actions_rule, "empty": empty_rule,
                "blank": blank_line}.get(kind)
        i = 0
        rules = int(megabytes) if kind == "bnf" else None
        while (rules is None and size < target) or (rules is not None and i < rules):
            if kind == "bnf":
                alts = bnf_body(rng, i)
                if yacc:
                    put("rule_%d : %s ;" % (i, " | ".join(
                        " ".join(v for _, v in a) for a in alts)))
                else:
                    put("rule_%d = %s ;" % (i, " | ".join(
                        " ".join('"%s"' % v if k == "t" else v for k, v in a) for a in alts)))
            else:
                put(make(rng, i))
            i += 1
        if kind == "blank":
            put("b = y ;")


if __name__ == "__main__":
    args = [a for a in sys.argv[1:] if a != "--yacc"]
    write(args[0], float(args[1]), args[2], yacc="--yacc" in sys.argv)
