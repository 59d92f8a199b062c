#!/usr/bin/env python3
"""The reports of --check that programs read tell what the text report
tells: every line of the text report that tells a diagnostic or a note is
a record or a note of --format=json, in the same order, with the same
place, severity and message, and nothing more; the search's input and
replay, its further places of one cause and the rewrites are the ones the
notes tell; and every result of
--format=sarif is the JSON's record, with its notes as related locations.
Over the example and published grammars and a few that stop the reading;
and the README's records are real ones.

Usage: tests/report/formats_test.py RDGEN"""
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

RDGEN = os.path.abspath(sys.argv[1])
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GRAMMARS = [os.path.join(ROOT, "examples", name)
            for name in sorted(os.listdir(os.path.join(ROOT, "examples")))
            if name.endswith(".txt")]
GRAMMARS += [os.path.join(ROOT, "tests", "grammars", name)
             for name in sorted(os.listdir(os.path.join(ROOT, "tests", "grammars")))
             if name.endswith(".txt")]
# Grammars that stop the reading, or whose lines the columns count in
# characters rather than bytes.
FIXTURES = {
    "stop.txt": b'r = "a" ;\r\nx : y\r\n',
    "late-token.txt": b'r = "a" ;\n\n%token B\n',
    "no-name.txt": b'= r ;\n',
    "unclosed.txt": b'r = ( "a" ;\n',
    "non-utf8.txt": b'r = "\xe4\xe4" x\n= y ;\n',
    "utf8.txt": 'r = "äö" | "äö" q% ;\n'.encode(),
}
OPTIONS = [[], ["/BackTrack"], ["-Werror"],
           ["-Wno-undefined", "-Werror=first-conflict"]]
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what)


def run(arguments, cwd):
    done = subprocess.run([RDGEN] + arguments, cwd=cwd, capture_output=True)
    return done.returncode, done.stdout, done.stderr


def told_lines(report, label):
    """The lines of a text report that tell a diagnostic or a note."""
    head = re.compile(r"^(%s:\d+:\d+|rdgen): (error|warning|note): "
                      % re.escape(label))
    return [line for line in report.decode().split("\n") if head.match(line)]


def place(entry):
    if "line" not in entry:
        return "rdgen"
    return "%s:%d:%d" % (entry["file"], entry["line"], entry["column"])


def check_record(record, told, where):
    """The text lines that `record` tells: one of them is `told`'s next."""
    first = "%s: %s: %s" % (place(record), record["severity"], record["message"])
    if record["check"] is None:
        wanted = [first]
    else:
        wanted = [first + " [-W%s]" % record["check"],
                  first + " [-Werror=%s]" % record["check"]]
    line = told.pop(0) if told else "(nothing)"
    if line not in wanted:
        fail("%s: text %r, json %r" % (where, line, wanted[0]))
    for note in record["notes"]:
        line = told.pop(0) if told else "(nothing)"
        note_line = "%s: note: %s" % (place(note), note["message"])
        if line != note_line:
            fail("%s: text %r, json note %r" % (where, line, note_line))
    messages = [note["message"] for note in record["notes"]]
    if "input" in record:
        if "replay: " + record["replay"] not in messages:
            fail("%s: replay %r is no note" % (where, record["replay"]))
        if "`%s`" % " ".join(record["input"]) not in record["message"]:
            fail("%s: input %r not in the message" % (where, record["input"]))
    # Each further place of one cause is a note at its place, with the
    # input it quotes, followed by the note of its replay.
    placed = ["%s: %s" % (place(note), note["message"])
              for note in record["notes"]]
    for also in record.get("also", []):
        at = "%s:%d:%d" % (record["file"], also["line"], also["column"])
        quoted = "`%s`" % " ".join(also["input"])
        k = next((k for k, line in enumerate(placed)
                  if line.startswith(at + ": also here, ") and quoted in line),
                 None)
        if k is None or k + 1 >= len(placed) or \
                placed[k + 1] != "rdgen: replay: " + also["replay"]:
            fail("%s: further place %s %r is no note" % (where, at, quoted))
    for rewrite in record.get("rewrites", []):
        if not any(m.startswith("rewritten as `%s`" % rewrite["rule"])
                   for m in messages):
            fail("%s: rewrite %r is no note" % (where, rewrite["rule"]))


def check_sarif(sarif, records, where):
    run_ = sarif["runs"][0]
    rules = [rule["id"] for rule in run_["tool"]["driver"]["rules"]]
    results = run_["results"]
    if len(results) != len(records):
        fail("%s: %d SARIF results, %d JSON records"
             % (where, len(results), len(records)))
    for result, record in zip(results, records):
        rule = record["check"] or "grammar-error"
        if result["ruleId"] != rule or rules[result["ruleIndex"]] != rule:
            fail("%s: rule %r for %r" % (where, result["ruleId"], rule))
        if result["level"] != record["severity"]:
            fail("%s: level %r for %r" % (where, result["level"],
                                          record["severity"]))
        if not result["message"]["text"].startswith(record["message"]):
            fail("%s: message %r" % (where, result["message"]["text"]))
        region = result["locations"][0]["physicalLocation"].get("region", {})
        if (region.get("startLine"), region.get("startColumn")) != (
                record.get("line"), record.get("column")):
            fail("%s: region %r for %r" % (where, region, place(record)))
        placed = [note for note in record["notes"] if "line" in note]
        related = result.get("relatedLocations", [])
        if [(r["physicalLocation"]["region"]["startLine"],
             r["physicalLocation"]["region"]["startColumn"],
             r["message"]["text"]) for r in related] != [
                 (n["line"], n["column"], n["message"]) for n in placed]:
            fail("%s: related locations %r" % (where, related))
        properties = result.get("properties", {})
        if properties.get("input") != record.get("input") or properties.get(
                "replay") != record.get("replay") or properties.get(
                "also") != record.get("also"):
            fail("%s: properties %r" % (where, properties))


def check_grammar(folder, label):
    for options in OPTIONS:
        where = " ".join([label] + options)
        status, _, text = run(["--check", label] + options, folder)
        json_status, out, err = run(["--check", label, "--format=json"] + options,
                                    folder)
        sarif_status, sarif, _ = run(["--check", label, "--format", "sarif"]
                                     + options, folder)
        if not (status == json_status == sarif_status) or status not in (0, 1):
            fail("%s: exit %d, json %d, sarif %d"
                 % (where, status, json_status, sarif_status))
        if err:
            fail("%s: json run wrote %r to standard error" % (where, err[:200]))
        try:
            records = json.loads(out)
            sarif = json.loads(sarif)
        except ValueError as error:
            fail("%s: not JSON: %s" % (where, error))
            continue
        told = told_lines(text, label)
        if not told and status == 1:
            fail("%s: an exit of 1 with nothing told" % where)
        for record in records:
            check_record(record, told, where)
        if told:
            fail("%s: text lines beyond the JSON: %r" % (where, told[:3]))
        check_sarif(sarif, records, where)


def check_command_line(folder):
    """--format's spellings, its default, and a value it does not take."""
    grammar = os.path.basename(GRAMMARS[0])
    plain = run(["--check", grammar], folder)
    if run(["--check", grammar, "--format=text"], folder) != plain:
        fail("--format=text is not the default report")
    if run(["--check", grammar, "--format", "json"], folder) != run(
            ["--check", "--format=json", grammar], folder):
        fail("--format json and --format=json differ")
    for bad in (["--format=xml"], ["--format", "JSON"], ["--format="],
                ["--format"]):
        status, out, err = run(["--check", grammar] + bad, folder)
        if status != 2 or out or b"usage: rdgen --check" not in err:
            fail("%r: exit %d, %r" % (bad, status, err[:200]))
        if bad[-1] != "--format" and b"(text, json, sarif)" not in err:
            fail("%r does not name the formats: %r" % (bad, err[:200]))


def check_readme(folder):
    """The README's JSON records of examples/broken.txt are real ones."""
    with open(os.path.join(ROOT, "README.md")) as f:
        readme = f.read()
    lead = "For `examples/broken.txt` the first two records are:\n\n```\n"
    at = readme.find(lead)
    if at < 0:
        fail("the README shows no JSON records of broken.txt")
        return
    shown = readme[at + len(lead):readme.find("```", at + len(lead))]
    _, out, _ = run(["--check", "broken.txt", "--format=json"], folder)
    real = out.decode().split("\n")
    for line in shown.rstrip("\n").split("\n"):
        if line not in real:
            fail("the README's %r is not in the real report" % line[:80])


def main():
    work = tempfile.mkdtemp()
    try:
        for grammar in GRAMMARS:
            shutil.copy(grammar, work)
        for name, text in FIXTURES.items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(text)
        labels = [os.path.basename(g) for g in GRAMMARS] + list(FIXTURES)
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            list(pool.map(lambda label: check_grammar(work, label), labels))
        check_command_line(work)
        check_readme(work)
    finally:
        shutil.rmtree(work)
    count = len(GRAMMARS) + len(FIXTURES)
    print("%d grammars, %d option sets: %d faults"
          % (count, len(OPTIONS), len(failures)))
    return 1 if failures else 0


sys.exit(main())
