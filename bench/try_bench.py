"""The --try rows of the benchmark: a statement language over the
expressions of examples/expr.txt, random valid samples of 1 to 100 MB, and
the same language as a parser that Peggy generates, run side by side."""
import os
import random
import shutil
import statistics
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PEGGY_DIR = os.path.join(HERE, "..", "build", "bench-peggy")

GRAMMAR = r"""' Statements over the expressions of examples/expr.txt.
program    = statement* ;
statement  = "let" identifier "=" expression ";"
           | "print" expression% ";"
           | "if" comparison "then" statement* ( "else" statement* )? "end"
           | "while" comparison "do" statement* "end" ;
comparison = expression ( ( "<" | ">" | "=" ) expression )? ;
expression = term ( ( "+" | "-" ) term )* ;
term       = factor ( ( "*" | "/" ) factor )* ;
factor     = ( "+" | "-" )? primary ( "^" factor )? ;
primary    = number
           | identifier ( "(" arguments? ")" )?
           | "(" expression ")" ;
arguments  = expression% ;
"""

# The same language, words cut as rdgen's scanner cuts them: a keyword is
# never an identifier, and a longer identifier is never a keyword. Each
# statement's result is dropped, so that the parser is a recogniser as
# --try is, and its memory stays within node's heap on large samples.
PEGGY = r"""
program    = _ statement*
statement  = ( LET identifier "=" _ expression ";" _
             / PRINT expression ("," _ expression)* ";" _
             / IF comparison THEN statement* (ELSE statement*)? END
             / WHILE comparison DO statement* END ) { return null; }
comparison = expression ([<>=] _ expression)?
expression = term ([+-] _ term)*
term       = factor ([*/] _ factor)*
factor     = ([+-] _)? primary ("^" _ factor)?
primary    = number
           / identifier ("(" _ arguments? ")" _)?
           / "(" _ expression ")" _
arguments  = expression ("," _ expression)*
identifier = !keyword [a-zA-Z] [a-zA-Z0-9_]* _
number     = [0-9]+ ("." [0-9]+)? _
keyword    = ("let" / "print" / "if" / "then" / "else" / "end" / "while" / "do") ![a-zA-Z0-9_]
LET   = "let" ![a-zA-Z0-9_] _
PRINT = "print" ![a-zA-Z0-9_] _
IF    = "if" ![a-zA-Z0-9_] _
THEN  = "then" ![a-zA-Z0-9_] _
ELSE  = "else" ![a-zA-Z0-9_] _
END   = "end" ![a-zA-Z0-9_] _
WHILE = "while" ![a-zA-Z0-9_] _
DO    = "do" ![a-zA-Z0-9_] _
_     = [ \t\r\n]*
"""

PEGGY_MAIN = r"""
const fs = require("fs");
const parser = require("./statements.js");
const text = fs.readFileSync(process.argv[2], "latin1");
parser.parse(text);
console.log("accepted");
"""

NAMES = ["i", "total", "count", "x1", "rate_2", "value", "n", "letter", "doit"]


class Sample:
    """Random valid programs, from a fixed seed."""

    def __init__(self, seed=19):
        self.rng = random.Random(seed)

    def expression(self, depth=0):
        parts = [self.factor(depth)]
        for _ in range(self.rng.randrange(3)):
            parts.append(self.rng.choice("+-*/"))
            parts.append(self.factor(depth))
        return " ".join(parts)

    def factor(self, depth):
        sign = self.rng.choice(["", "", "", "-"])
        kind = self.rng.random()
        if kind < 0.4:
            primary = str(self.rng.randrange(1000)) + (
                ".5" if self.rng.random() < 0.2 else "")
        elif kind < 0.75 or depth > 2:
            primary = self.rng.choice(NAMES)
        elif kind < 0.9:
            arguments = ", ".join(self.expression(depth + 1)
                                  for _ in range(self.rng.randrange(3)))
            primary = "%s(%s)" % (self.rng.choice(NAMES), arguments)
        else:
            primary = "(" + self.expression(depth + 1) + ")"
        if self.rng.random() < 0.05:
            primary += " ^ 2"
        return sign + primary

    def statement(self, depth=0):
        kind = self.rng.random()
        if kind < 0.5 or depth > 2:
            return "let %s = %s;" % (self.rng.choice(NAMES), self.expression())
        if kind < 0.75:
            return "print %s;" % ", ".join(
                self.expression() for _ in range(1 + self.rng.randrange(3)))
        comparison = "%s %s %s" % (self.expression(), self.rng.choice("<>="),
                                   self.expression())
        body = "\n".join("  " + self.statement(depth + 1)
                         for _ in range(1 + self.rng.randrange(3)))
        if kind < 0.9:
            rest = ""
            if self.rng.random() < 0.5:
                rest = "\nelse\n" + "  " + self.statement(depth + 1)
            return "if %s then\n%s%s\nend" % (comparison, body, rest)
        return "while %s do\n%s\nend" % (comparison, body)

    def write(self, megabytes, path):
        pool = [self.statement() + "\n" for _ in range(3000)]
        goal = int(megabytes * 1e6)
        with open(path, "w", newline="") as f:
            size = 0
            while size < goal:
                chunk = "".join(self.rng.choice(pool) for _ in range(100))
                f.write(chunk)
                size += len(chunk)


def install_peggy():
    """Peggy's command, installed from npm into the build tree; None with a
    message when npm or the registry cannot be reached."""
    peggy = os.path.join(PEGGY_DIR, "node_modules", ".bin", "peggy")
    if os.path.exists(peggy):
        return peggy
    if not shutil.which("npm") or not shutil.which("node"):
        print("note: node and npm are not installed; skipping the Peggy row")
        return None
    os.makedirs(PEGGY_DIR, exist_ok=True)
    try:
        installed = subprocess.run(
            ["npm", "install", "--prefix", PEGGY_DIR, "--no-audit", "--no-fund",
             "--fetch-retries=1", "--fetch-timeout=30000", "peggy@5"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
        failed = installed.returncode != 0
    except subprocess.TimeoutExpired:
        failed = True
    if failed or not os.path.exists(peggy):
        print("note: npm could not install Peggy; skipping the Peggy row")
        return None
    return peggy


def peggy_parser(work):
    """The command that runs the Peggy parser of the language on a file."""
    peggy = install_peggy()
    if not peggy:
        return None
    with open(os.path.join(work, "statements.peggy"), "w") as f:
        f.write(PEGGY)
    with open(os.path.join(work, "peggy_main.js"), "w") as f:
        f.write(PEGGY_MAIN)
    subprocess.run([peggy, "--format", "commonjs", "-o", "statements.js",
                    "statements.peggy"], cwd=work, check=True)
    return ["node", "--stack-size=65500", "peggy_main.js"]


def timed(command, cwd, stdin=None):
    """Wall time, peak resident KiB and standard output of one run."""
    report = os.path.join(cwd, "time.txt")
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + command,
                          cwd=cwd, stdin=stdin, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    with open(report) as f:
        peak = int(f.read().split()[-1])
    return elapsed, peak, (done.stdout + done.stderr).decode("latin1")


def median(command, cwd, runs, stdin_path=None):
    results = []
    for _ in range(runs):
        if stdin_path:
            with open(stdin_path, "rb") as f:
                results.append(timed(command, cwd, f))
        else:
            results.append(timed(command, cwd))
    seconds = statistics.median(r[0] for r in results)
    return seconds, max(r[1] for r in results), results[-1][2]


def outcome(text):
    first = text.strip().splitlines()[:1]
    if first and "accepted" in first[0]:
        return "accepted"
    return "FAILED: " + (first[0][:60] if first else "no output")


def compare_try(rdgen, work, quick, runs):
    print("--try on random valid programs of a statement language over the")
    print("expressions of examples/expr.txt, against a parser that Peggy 5")
    print("generates for the same language (node %s); peak memory per sample MB" %
          (subprocess.run(["node", "--version"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL).stdout.decode().strip()
           if shutil.which("node") else "absent"))
    print("(and beyond the sample's own size) and the bound: sample size + 16 MiB.")
    print()
    grammar = os.path.join(work, "statements.txt")
    with open(grammar, "w", newline="") as f:
        f.write(GRAMMAR)
    peggy = peggy_parser(work)
    print("| sample                | MB    | rdgen s | MB/s  | peak MiB | MiB / MB | over MiB   | in bound | Peggy s | Peggy / rdgen |")
    print("|-----------------------|-------|---------|-------|----------|----------|------------|----------|---------|---------------|")
    sizes = [(1, False), (10, False)] if quick else [
        (1, False), (10, False), (50, False), (100, False), (100, True)]
    for megabytes, from_stdin in sizes:
        path = os.path.join(work, "sample.txt")
        Sample().write(megabytes, path)
        size = os.path.getsize(path) / 1e6
        if from_stdin:
            command = [rdgen, "--try", "statements.txt", "-"]
            seconds, peak, text = median(command, work, 1, path)
        else:
            command = [rdgen, "--try", "statements.txt", "sample.txt"]
            seconds, peak, text = median(command, work, runs)
        result = outcome(text)
        peak_mib = peak / 1024
        bound = size / 1.048576 + 16
        peggy_cell, ratio_cell = "", ""
        if peggy and megabytes <= 50 and not from_stdin:
            peggy_seconds, _, peggy_text = median(peggy + ["sample.txt"], work,
                                                  runs)
            if outcome(peggy_text) == "accepted":
                peggy_cell = "%7.3f" % peggy_seconds
                ratio_cell = "%.2f" % (peggy_seconds / seconds)
            else:
                peggy_cell = "failed"
        label = "%d MB%s" % (megabytes, " from stdin" if from_stdin else "")
        if result != "accepted":
            label += " " + result
        print("| %-21s | %5.1f | %7.3f | %5.1f | %8.1f | %8.2f | %10.1f | %-8s | %7s | %13s |" % (
            label[:60], size, seconds, size / seconds, peak_mib,
            peak_mib / (size / 1.048576), peak_mib - size / 1.048576,
            "yes" if peak_mib <= bound else "no", peggy_cell, ratio_cell))
        os.remove(path)
    print()
    hard_cases(rdgen, work, runs)
    grammar_answer_rows(rdgen, work, quick, runs)
    grammar_shape_rows(rdgen, work, quick, runs)


def hard_cases(rdgen, work, runs):
    """Runs that once took gigabytes or nine times the work: --tree and
    --trace of a chain of 4,000 rules over one 10 MB word, and a host tried
    by nine alternatives under /BackTrack against one alternative."""
    chain = "".join("r%d = r%d ;\n" % (k, k + 1) for k in range(4000))
    chain += "r4000 = identifier ;\n"
    with open(os.path.join(work, "chain.txt"), "w") as f:
        f.write(chain)
    with open(os.path.join(work, "word.txt"), "w") as f:
        f.write("a" * 10_000_000 + "\n")
    nine = "s = item* ;\nitem = " + " | ".join(
        'w "%d"' % k for k in range(1, 10)) + " ;\n"
    with open(os.path.join(work, "nine.txt"), "w") as f:
        f.write(nine)
    with open(os.path.join(work, "one.txt"), "w") as f:
        f.write('s = item* ;\nitem = w "9" ;\n')
    rng = random.Random(9)
    with open(os.path.join(work, "words.txt"), "w") as f:
        size = 0
        while size < 10_000_000:
            line = " ".join("".join(rng.choice("abcdefgh") for _ in range(6)) +
                            " 9" for _ in range(10)) + "\n"
            f.write(line)
            size += len(line)
    host = ["--host", "w=[a-z]+"]
    cases = [("4,000-rule chain, --tree", ["chain.txt", "word.txt", "--tree"]),
             ("4,000-rule chain, --trace", ["chain.txt", "word.txt", "--trace"]),
             ("host in 9 alternatives, /BT", ["nine.txt", "words.txt", "/BackTrack"] + host),
             ("host in 1 alternative, /BT", ["one.txt", "words.txt", "/BackTrack"] + host)]
    print("| hard case                   | sample MB | s       | peak MiB |")
    print("|-----------------------------|-----------|---------|----------|")
    for label, arguments in cases:
        seconds, peak, text = median([rdgen, "--try"] + arguments, work, runs)
        size = os.path.getsize(os.path.join(work, arguments[1])) / 1e6
        print("| %-27s | %9.1f | %7.3f | %8.1f |" % (label, size, seconds, peak / 1024))
    print()


def grammar_answer_rows(rdgen, work, quick, runs):
    """What the grammar's own answer adds to --try: the reference recogniser
    over the words of the same programs, by default up to 256 KiB and past
    that with --grammar-limit."""
    print("The grammar's answer of --try (the reference recogniser): seconds")
    print("added and peak memory, per sample MB (goal: at most 3 times the")
    print("recogniser's own run).")
    print()
    print("| sample   | MB    | run s   | added s | added / run | peak MiB | MiB / MB |")
    print("|----------|-------|---------|---------|-------------|----------|----------|")
    for megabytes in ([0.25, 1] if quick else [0.25, 1, 10]):
        path = os.path.join(work, "sample.txt")
        Sample().write(megabytes, path)
        size = os.path.getsize(path) / 1e6
        base = [rdgen, "--try", "statements.txt", "sample.txt"]
        run, _, _ = median(base + ["--grammar-limit", "0"], work, runs)
        both, peak, text = median(base + ["--grammar-limit", str(10**12)],
                                  work, runs)
        label = ("%g MB" % megabytes) + (
            "" if "the grammar derives" in text else " FAILED")
        print("| %-8s | %5.2f | %7.3f | %7.3f | %11.2f | %8.1f | %8.1f |" % (
            label, size, run, both - run, (both - run) / run, peak / 1024,
            peak / 1024 / (size / 1.048576)))
        os.remove(path)
    print()


# Grammars whose chart outgrows its sample without Leo's items (right
# recursion) or whatever the algorithm (ambiguity), each with the sample
# it is tried on: the lists of the first in lines of 1,500 items, so that
# the recogniser's calls stay within their depth.
def list_lines(size):
    line = " , ".join(["a"] * 1500) + " ;\n"
    return line * max(1, size // len(line))


def words_of_a(size):
    return "a " * (size // 2) + "\n"


SHAPES = [
    ("right recursion", 's = ( l ";" )* ;\nl = "a" ( "," l )? ;\n',
     list_lines, [16_000, 64_000, 260_000]),
    ("right rec. in a loop", 's = v* ;\nv = "a" | "a" v ;\n', words_of_a,
     [16_000, 64_000, 260_000]),
    ("ambiguous", 's = "a" s s | ;\n', words_of_a, [4_000, 8_000]),
]


def grammar_shape_rows(rdgen, work, quick, runs):
    """The grammar's answer on the shapes that once took the square or the
    cube of the sample: the run alone, and the run with the grammar's
    answer at the default settings (the samples stay within the default
    limit of 256 KiB)."""
    print("The grammar's answer on right recursion and ambiguity (goal: at")
    print("most 3 times the recogniser's run, peak at most the sample + 16")
    print("MiB; `s = v* ; v = \"a\" | \"a\" v ;` and `s = \"a\" s s | ;` are")
    print("ambiguous, and their answer stops at its steps).")
    print()
    print("| grammar              | words   | KB    | run s   | added s | added / run | peak MiB | over MiB | answer         |")
    print("|----------------------|---------|-------|---------|---------|-------------|----------|----------|----------------|")
    for label, text, sample, sizes in SHAPES:
        with open(os.path.join(work, "shape.txt"), "w") as f:
            f.write(text)
        for size in sizes:
            path = os.path.join(work, "sample.txt")
            with open(path, "w") as f:
                f.write(sample(size))
            size = os.path.getsize(path)
            with open(path) as f:
                words = len(f.read().split())
            base = [rdgen, "--try", "shape.txt", "sample.txt"]
            run, _, _ = median(base + ["--grammar-limit", "0"], work, runs)
            both, peak, out = median(base, work, runs)
            answer = ("derives" if "the grammar derives" in out else
                      "not worked out" if "not worked out" in out else
                      "does not" if "does not derive" in out else
                      "no answer")
            print("| %-20s | %7d | %5.0f | %7.3f | %7.3f | %11.2f | %8.1f | %8.1f | %-14s |" % (
                label, words, size / 1000, run, both - run,
                (both - run) / run, peak / 1024, peak / 1024 - size / 1048576,
                answer))
            os.remove(path)
    print()
