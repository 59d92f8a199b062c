#!/usr/bin/env python3
"""Times build/rdgen on synthetic grammars against `cp` of its own output."""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import lsp_bench
import try_bench

HERE = os.path.dirname(os.path.abspath(__file__))
RDGEN = os.path.join(HERE, "..", "build", "rdgen")
MAKE = os.path.join(HERE, "make_grammar.py")
QUICK = "--quick" in sys.argv
ONLY_TRY = "--try" in sys.argv
ONLY_LSP = "--lsp" in sys.argv
ONLY_WEB = "--web" in sys.argv
ONLY_SMALL = "--small" in sys.argv
RUNS = 3 if QUICK else 7


def make(kind, megabytes, path, yacc=False):
    args = [sys.executable, MAKE, kind, str(megabytes), path]
    subprocess.run(args + (["--yacc"] if yacc else []), check=True)


def timed(command, cwd):
    """Wall time and peak resident KiB of one run of `command`, measured by
    /usr/bin/time so that the child's memory is its own."""
    report = os.path.join(cwd, "time.txt")
    start = time.perf_counter()
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + command,
                   cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    with open(report) as f:
        peak = int(f.read().split()[-1])
    return elapsed, peak


def median_run(command, cwd):
    runs = [timed(command, cwd) for _ in range(RUNS)]
    return statistics.median(t for t, _ in runs), max(m for _, m in runs)


def row(label, grammar, work):
    """One grammar: rdgen with -j 1 and with its default number of threads,
    each against cp of the output."""
    bas = os.path.splitext(grammar)[0] + ".bas"
    name = os.path.basename(grammar)
    serial, serial_peak = median_run([RDGEN, name, "-j", "1"], work)
    seconds, peak = median_run([RDGEN, name], work)
    copy = os.path.join(work, "copy.bas")
    cp_seconds, _ = median_run(["cp", bas, copy], work)
    os.remove(copy)
    size_in = os.path.getsize(grammar) / 1e6
    size_out = os.path.getsize(bas) / 1e6
    os.remove(bas)
    print("| %-25s | %7.1f | %8.1f | %7.3f | %7.3f | %7.3f | %8.0f | %7.2f | %7.2f | %8.1f | %8.1f |" % (
        label, size_in, size_out, serial, seconds, cp_seconds,
        size_out / seconds, serial / cp_seconds, seconds / cp_seconds,
        serial_peak / 1024, peak / 1024))
    sys.stdout.flush()
    return seconds / size_in


def interleaved(commands, cwd, runs):
    """Median wall time of each of `commands` (shell lines), the runs of all
    of them taken in turn, so that a change in the machine's load falls on
    each alike."""
    times = [[] for _ in commands]
    for _ in range(runs):
        for i, command in enumerate(commands):
            start = time.perf_counter()
            subprocess.run(command, shell=True, cwd=cwd, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times[i].append(time.perf_counter() - start)
    return [statistics.median(t) for t in times]


def small_rows(work):
    """What a run costs beyond its work: the default translation against
    writing the same bytes with head -c (goal: at most 1.5 x at 1 MB, 1.0 x
    from 10 MB up) and, on a tiny grammar, against cp of its output (goal:
    1.5 x); the peak of -j 1 on grammars just under 256 KiB, which are
    searched for hangs after their translation (goal: 8 MiB); and the peak
    of -j 1000 into a reader that takes its time (goal: 64 MiB)."""
    print("Small runs: the default translation's time against writing the same")
    print("bytes (interleaved medians), and the peaks of the bounded runs.")
    print()
    print("| grammar              | rdgen s | head -c s | cp s    | ratio  | goal |")
    print("|----------------------|---------|-----------|---------|--------|------|")
    runs = 15 if QUICK else 41
    tiny = os.path.join(work, "tiny.txt")
    with open(tiny, "w", newline="") as f:
        f.write('sum = term ( "+" term )* ;\r\nterm = "x" ;\r\n')
    cases = [("tiny", tiny, "cp", 1.5)]
    for megabytes, goal in [(1, 1.5), (10, 1.0)]:
        path = os.path.join(work, "small%d.txt" % megabytes)
        make("mixed", megabytes, path)
        cases.append(("mixed %d MB" % megabytes, path, "head", goal))
    for label, path, against, goal in cases:
        name = os.path.basename(path)
        out = os.path.splitext(name)[0] + ".bas"
        subprocess.run([RDGEN, name], cwd=work, check=True,
                       stderr=subprocess.DEVNULL)
        size = os.path.getsize(os.path.join(work, out))
        rdgen, head, cp = interleaved(
            ["%s %s" % (RDGEN, name),
             "head -c %d %s > same.bas" % (size, out),
             "cp %s copy.bas" % out], work, runs)
        base = cp if against == "cp" else head
        print("| %-20s | %7.4f | %9.4f | %7.4f | %6.2f | %4.1f |" % (
            label, rdgen, head, cp, rdgen / base, goal))
    print()
    print("| peak of                                  | MiB   | goal |")
    print("|------------------------------------------|-------|------|")
    for kind in ["mixed", "long", "groups", "actions", "empty"]:
        path = os.path.join(work, "under256-%s.txt" % kind)
        make(kind, 0.25, path)
        _, peak = median_run([RDGEN, os.path.basename(path), "-j", "1",
                              "-o", "out.bas"], work)
        print("| %-40s | %5.1f |    8 |" % ("-j 1, %s, 250 KB" % kind, peak / 1024))
    reader = ("import sys, time\n"
              "while sys.stdin.buffer.read(1 << 20):\n"
              "    time.sleep(0.003)\n")
    report = os.path.join(work, "time.txt")
    subprocess.run("/usr/bin/time -f %%M -o %s %s small10.txt -j 1000 -o - "
                   "| %s -c '%s'" % (report, RDGEN, sys.executable, reader),
                   shell=True, cwd=work, check=True, stderr=subprocess.DEVNULL)
    with open(report) as f:
        peak = int(f.read().split()[-1])
    print("| %-40s | %5.1f |   64 |" % ("-j 1000, mixed 10 MB, slow reader",
                                         peak / 1024))


def pathological_grammars():
    """Grammars that once made --check or --diagram super-linear: chains of
    30,000 and 100,000 rules each calling the one before first (checked from
    the end, so that every rule is reached), a chain of
    empty rules, many calls of similar names that have no rule, one line of
    10,000 rules, a 32,000-byte terminal quoted in 3,000 warnings, 20,000
    rules that call round a ring first, a knot of 3,000 rules each calling
    the next ten first; checked with /BackTrack, rules of 120
    alternatives, and an optional item that reaches its one word through 100
    rules of 100 alternatives; 2,000 rules that each call the head of a
    chain of 20,000 rules twice at one word (2,000 repeated-call warnings);
    and two rules with 10 MB of blank and comment lines between them, which
    no mode may hold."""
    def chain(rules):
        return ['r1 = "t1" ;'] + ['r%d = r%d | "t%d" ;' % (k, k - 1, k)
                                  for k in range(2, rules + 1)]
    empty = ["r1 = ;"] + ["r%d = r%d ;" % (k, k - 1) for k in range(2, 100001)]
    undefined = ["a%05d = b%05d ;" % (k, k) for k in range(10000)]
    wide = ["top = a00000 ;",
            " ".join("a%05d = b%05d ;" % (k, k) for k in range(10000))]
    terminal = '"' + "x" * 32000 + '"'
    quoted = (["top = r1 ;"] + ["t%d = %s ;" % (k, terminal) for k in range(1, 5)]
              + ["r%d = t1 | t2 | t3 | t4 ;" % k for k in range(1, 1001)])
    ring = ['r%d = r%d "x" | "y" ;' % (k, (k + 1) % 20000) for k in range(20000)]
    knot = ["r%d = %s | \"y\" ;" % (k, " | ".join('r%d "x"' % ((k + step) % 3000)
                                                 for step in range(1, 11)))
            for k in range(3000)]
    alternatives = ["r%d = %s ;" % (r, " | ".join('"a%d" "b"' % i for i in range(120)))
                    for r in range(600)]
    calls_down = (['r = a0? "t" ;']
                  + ["a%d = %s ;" % (k, " | ".join(["a%d" % (k + 1)] * 100))
                     for k in range(100)]
                  + ['a100 = "t" ;'])
    blank = ["a = x ;"] + [""] * 4000000 + ["' a comment"] * 200000 + ["b = a ;"]
    repeats = (['h%d = r0 "x" | r0 "y" ;' % j for j in range(2000)]
               + ['r%d = r%d "a" | r%d "b" ;' % (k, k + 1, k + 1)
                  for k in range(20000)] + ['r20000 = "z" ;'])
    return [("left-call chain of 30,000", chain(30000), "r30000", False),
            ("left-call chain of 100,000", chain(100000), "r100000", False),
            ("chain of 100,000 empty", empty, None, False),
            ("10,000 undefined names", undefined, None, False),
            ("10,000 rules on a line", wide, None, False),
            ("long terminal quoted", quoted, None, False),
            ("ring of 20,000 rules", ring, None, False),
            ("knot of 3,000 rules", knot, None, False),
            ("120 alternatives, /BT", alternatives, None, True),
            ("one word 100 calls, /BT", calls_down, None, True),
            ("2,000 heads, 20,000 repeats", repeats, None, False),
            ("2 rules, 10 MB blank between", blank, "b", False)]


def analysis_row(label, grammar, work, start=None, back_track=False):
    """--check (with /BackTrack if asked) and --diagram on a grammar: time and
    peak memory against its size; --check's time against the one-thread
    translation's, --diagram's against cp of the page it writes."""
    name = os.path.basename(grammar)
    size_in = os.path.getsize(grammar) / 1e6
    serial, _ = median_run_any([RDGEN, name, "-j", "1", "-o", "out.bas"], work)
    os.remove(os.path.join(work, "out.bas"))
    # The --check and --diagram goals are measured without the search,
    # whose own cost has a table of its own.
    check = [RDGEN, "--check", name, "--search-budget", "0"]
    if back_track:
        check.append("/BackTrack")
    if start:
        check += ["--start", start]
    diagram = [RDGEN, "--diagram", name, "-o", "page.html",
               "--search-budget", "0"]
    if back_track:
        diagram.append("/BackTrack")
    if start:
        diagram += ["--start", start]
    cells = []
    for command in [check, diagram]:
        seconds, peak = median_run_any(command, work)
        if command is check:
            relative = seconds / serial
        else:
            cp_seconds, _ = median_run(["cp", "page.html", "copy.html"], work)
            relative = seconds / cp_seconds
            os.remove(os.path.join(work, "copy.html"))
            os.remove(os.path.join(work, "page.html"))
        cells += ["%9.3f" % seconds, "%9.1f" % (peak / 1024),
                  "%7.1f" % (peak / 1024 / (size_in / 1.048576)), "%8.1f" % relative]
    print("| %-26s | %7.2f | %s |" % (label, size_in, " | ".join(cells)))
    sys.stdout.flush()


def search_shapes(work):
    """Grammars whose search once cost far more than their check: 825 rules
    of 120 terminals each, all distinct (1 MB), a chain of 22,500 rules, and
    5,000 entry rules of a 5,000-rule grammar. Each as a file and the
    options of its check."""
    terminals = ["r%d = %s ;" % (r, " | ".join('"w%d"' % (r * 120 + t)
                                                for t in range(120)))
                 for r in range(825)]
    chain = ['r1 = "t1" ;'] + ['r%d = r%d | "t%d" ;' % (k, k - 1, k)
                               for k in range(2, 22501)]
    entries = (['r%d = "a%d" r%d | "b" ;' % (k, k, k + 1) for k in range(5000)]
               + ['r5000 = "z" ;'])
    shapes = []
    for name, lines, options in [
            ("825 rules, 99,000 terminals", terminals, []),
            ("chain of 22,500 rules", chain, []),
            ("5,000 --start options", entries,
             sum((["--start", "r%d" % k] for k in range(5000)), []))]:
        path = os.path.join(work, "shape%d.txt" % len(shapes))
        with open(path, "w", newline="") as f:
            f.write("".join(line + "\r\n" for line in lines))
        shapes.append((path, name, options))
    return shapes


def search_rows(work):
    """What the search of --check adds, at its default budget, on the
    published grammars of tests/grammars/ in both modes, on chains of 20
    and 24 rules that each call the next twice at one word, on the mixed
    1 and 10 MB grammars and on the shapes of search_shapes: seconds with
    the search less seconds without it, the peak memory with it, and the
    findings."""
    print("The search of --check for disagreements (default budget): seconds")
    print("added to --check, peak memory with it, findings (goal: at most")
    print("0.2 s added on each published grammar; within 2 s on the")
    print("exponential chains, whose runs the step limits cut short).")
    print()
    print("| grammar                   | mode       | added s | peak MiB | findings |")
    print("|---------------------------|------------|---------|----------|----------|")
    published = os.path.join(HERE, "..", "tests", "grammars")
    grammars = [(os.path.join(published, name), name, [])
                for name in sorted(os.listdir(published)) if name.endswith(".txt")]
    # The recogniser's time doubles with each rule of this chain: the
    # search ends within its steps instead of in minutes.
    exponential = []
    for rules in (20, 24):
        path = os.path.join(work, "exponential%d.txt" % rules)
        with open(path, "w") as f:
            for k in range(rules - 1):
                f.write('r%d = r%d "b0" | r%d "b1" ;\n' % (k, k + 1, k + 1))
            f.write('r%d = "z" ;\n' % (rules - 1))
        exponential.append(path)
        grammars.append((path, "exponential, %d rules" % rules, []))
    mixed = []
    for megabytes in (1, 10):
        mixed.append(os.path.join(work, "mixed%d.txt" % megabytes))
        make("mixed", megabytes, mixed[-1])
        grammars.append((mixed[-1], "mixed %d MB" % megabytes, []))
    shapes = search_shapes(work)
    for path, label, options in grammars + shapes:
        for mode in ([], ["/BackTrack"]):
            command = [RDGEN, "--check", os.path.abspath(path)] + mode + options
            with_search, peak = median_run_any(command, work)
            without, _ = median_run_any(command + ["--search-budget", "0"], work)
            report = subprocess.run(command, cwd=work, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.PIPE).stderr.decode("latin1")
            findings = report.count("[-Wrecogniser-")
            print("| %-25s | %-10s | %7.3f | %8.1f | %8d |" % (
                label, "/BackTrack" if mode else "plain",
                max(0.0, with_search - without), peak / 1024, findings))
            sys.stdout.flush()
    for path in mixed + exponential + [shape[0] for shape in shapes]:
        os.remove(path)


def median_run_any(command, cwd):
    """As median_run, for a command whose exit status reports findings."""
    runs = []
    for _ in range(RUNS):
        report = os.path.join(cwd, "time.txt")
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + command,
                       cwd=cwd, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        with open(report) as f:
            runs.append((elapsed, int(f.read().split()[-1])))
    return statistics.median(t for t, _ in runs), max(m for _, m in runs)


def web_figures():
    """The page's figures in headless Chromium, as tests/web/run measures
    them: the load, each published grammar's outputs after a key typed, a
    pasted 10 MB grammar. Needs emscripten and chromium (tools/install_deps
    web); left out with a note without them."""
    root = os.path.join(HERE, "..")
    if not shutil.which("emcc") or not shutil.which("chromium"):
        print("page: left out: emscripten or chromium is not installed "
              "(tools/install_deps web installs them)")
        return
    env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    for step in (["cmake", "--preset", "web"], ["cmake", "--build", "--preset", "web"]):
        subprocess.run(step, cwd=root, env=env, check=True, stdout=subprocess.DEVNULL)
    run = subprocess.run([os.path.join(root, "tests", "web", "run"), RDGEN,
                          os.path.join(root, "build-web")],
                         cwd=root, capture_output=True, text=True)
    for line in run.stdout.splitlines():
        if line.startswith("page: ") and "passed" not in line:
            print(line)
    if run.returncode not in (0, 77):
        print("page: its test failed:\n" + run.stdout[-2000:] + run.stderr[-2000:])


def main():
    work = tempfile.mkdtemp(prefix="rdgen-bench-")
    try:
        print("rdgen benchmark, %s, %d cores, median of %d runs" % (
            time.strftime("%Y-%m-%d"), os.cpu_count(), RUNS))
        print()
        if ONLY_TRY:
            try_bench.compare_try(RDGEN, work, QUICK, RUNS)
            return
        if ONLY_LSP:
            lsp_bench.lsp_figures(RDGEN, lambda mb, path: make("mixed", mb, path),
                                  work, QUICK)
            return
        if ONLY_WEB:
            web_figures()
            return
        if ONLY_SMALL:
            small_rows(work)
            return
        print("| grammar                   | in MB   | out MB   | -j 1 s  | rdgen s | cp s    | out MB/s | ratio -j 1 | ratio | peak MiB -j 1 | peak MiB |")
        print("|---------------------------|---------|----------|---------|---------|---------|----------|---------|---------|----------|----------|")
        per_mb = {}
        sizes = [1, 10] if QUICK else [1, 10, 100]
        for megabytes in sizes:
            path = os.path.join(work, "mixed%d.txt" % megabytes)
            make("mixed", megabytes, path)
            per_mb[megabytes] = row("mixed %d MB" % megabytes, path, work)
            os.remove(path)
        for kind, label in [("long", "2,000-token rules"), ("groups", "200-group rules"),
                            ("actions", "32,000-byte actions"), ("empty", "empty rules"),
                            ("blank", "2 rules, blank between")]:
            path = os.path.join(work, kind + ".txt")
            make(kind, 10, path)
            per_mb[kind] = row("%s 10 MB" % label, path, work)
            os.remove(path)
        print()
        print("time per input MB relative to mixed 10 MB: " + ", ".join(
            "%s %.2f" % (key, value / per_mb[10]) for key, value in per_mb.items()))
        print()
        small_rows(work)
        print()
        print("Analyses: seconds, peak memory, peak per input byte; --check's time")
        print("divided by the one-thread translation's (goal: at most 10), and")
        print("--diagram's by that of cp of its page (goal: at most 5).")
        print()
        heads = ["check s", "peak MiB", "/ input", "÷ -j 1",
                 "diagram s", "peak MiB", "/ input", "÷ cp"]
        widths = [9, 9, 7, 8] * 2
        print("| %-26s | %-7s | %s |" % ("--check, --diagram", "in MB", " | ".join(
            h.ljust(w) for h, w in zip(heads, widths))))
        print("|%s|%s|%s|" % ("-" * 28, "-" * 9, "|".join("-" * (w + 2) for w in widths)))
        for megabytes in sizes:
            path = os.path.join(work, "mixed%d.txt" % megabytes)
            make("mixed", megabytes, path)
            analysis_row("mixed %d MB" % megabytes, path, work)
            os.remove(path)
        for label, lines, start, back_track in pathological_grammars():
            path = os.path.join(work, "pathological.txt")
            with open(path, "w", newline="") as f:
                f.write("".join(line + "\r\n" for line in lines))
            analysis_row(label, path, work, start, back_track)
            os.remove(path)
        print()
        search_rows(work)
        print()
        compare_with_yacc(work)
        print()
        try_bench.compare_try(RDGEN, work, QUICK, RUNS)
        print()
        lsp_bench.lsp_figures(RDGEN, lambda mb, path: make("mixed", mb, path),
                              work, QUICK)
        print()
        web_figures()
    finally:
        shutil.rmtree(work)


def compare_with_yacc(work):
    tools = [t for t in ("byacc", "bison") if shutil.which(t)]
    print("| plain BNF rules | rdgen s | " + " | ".join("%s s" % t for t in tools) + " |")
    print("|-----------------|---------|" + "|".join("-" * (len(t) + 4) for t in tools) + "|")
    for rules in (2000, 20000):
        ours = os.path.join(work, "bnf.txt")
        theirs = os.path.join(work, "bnf.y")
        make("bnf", rules, ours)
        make("bnf", rules, theirs, yacc=True)
        times = [median_run([RDGEN, "bnf.txt"], work)[0]]
        for tool in tools:
            command = {"byacc": ["byacc", "-o", "out.c", "bnf.y"],
                       "bison": ["bison", "-o", "out.c", "bnf.y"]}[tool]
            times.append(median_run(command, work)[0])
        print("| %15d | " % rules + " | ".join("%7.3f" % t for t in times) + " |")


if __name__ == "__main__":
    main()
