"""The --lsp rows of the benchmark: how long after a change the server's
diagnostics arrive, and how much memory it holds with what documents open.
The server is driven through its standard input and output, one change at a
time, each answered before the next is sent."""
import json
import os
import statistics
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")


class Server:
    def __init__(self, rdgen):
        self.process = subprocess.Popen([rdgen, "--lsp"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.next_id = 0

    def send(self, message):
        body = json.dumps(dict(jsonrpc="2.0", **message)).encode()
        self.process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.process.stdin.flush()

    def receive(self):
        length = 0
        while True:
            line = self.process.stdout.readline()
            if line in (b"\r\n", b"\n"):
                break
            name, _, value = line.decode().partition(":")
            if name.lower() == "content-length":
                length = int(value)
        return json.loads(self.process.stdout.read(length))

    def request(self, method, params):
        self.next_id += 1
        self.send(dict(id=self.next_id, method=method, params=params))
        while True:
            message = self.receive()
            if message.get("id") == self.next_id and "method" not in message:
                return message

    def diagnostics(self, uri, version):
        while True:
            message = self.receive()
            if (message.get("method") == "textDocument/publishDiagnostics" and
                    message["params"]["uri"] == uri and
                    message["params"].get("version") == version):
                return message["params"]["diagnostics"]

    def resident_kib(self, field="VmRSS"):
        with open("/proc/%d/status" % self.process.pid) as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
        return 0

    def close(self):
        self.request("shutdown", None)
        self.send(dict(method="exit"))
        self.process.wait()


def open_document(server, uri, text):
    server.send(dict(method="textDocument/didOpen", params=dict(
        textDocument=dict(uri=uri, languageId="rdgen", version=1, text=text))))
    server.diagnostics(uri, 1)


def change_latencies(server, uri, text, changes):
    """Milliseconds from each change to its diagnostics: a blank typed at
    the end of the first rule's line, then taken away again."""
    line = text.split("\n")[0] if "\n" in text else text
    end = dict(line=0, character=len(line.encode("utf-16-le")) // 2)
    after = dict(line=0, character=end["character"] + 1)
    latencies = []
    for version in range(2, changes + 2):
        insert = version % 2 == 0
        change = dict(range=dict(start=end, end=end), text=" ") if insert else \
            dict(range=dict(start=end, end=after), text="")
        start = time.perf_counter()
        server.send(dict(method="textDocument/didChange", params=dict(
            textDocument=dict(uri=uri, version=version), contentChanges=[change])))
        server.diagnostics(uri, version)
        latencies.append((time.perf_counter() - start) * 1000)
    return latencies


def tokens_latency(server, uri):
    """Milliseconds for the semantic tokens right after a change, as an
    editor asks for them: every name of the grammar is looked up again."""
    start = time.perf_counter()
    server.request("textDocument/semanticTokens/full", dict(textDocument=dict(uri=uri)))
    return (time.perf_counter() - start) * 1000


def chain_grammar(rules):
    """Each rule calling the next: many FUNCTIONs, each named once more."""
    return "".join("r%d = r%d ;\n" % (k, k + 1) for k in range(rules)) + \
        'r%d = "z" ;\n' % rules


def hover_latency(server, uri, changes):
    times = []
    for _ in range(changes):
        start = time.perf_counter()
        server.request("textDocument/hover", dict(
            textDocument=dict(uri=uri), position=dict(line=0, character=1)))
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def published_grammars():
    folders = [os.path.join(ROOT, "tests", "grammars"), os.path.join(ROOT, "examples")]
    return sorted(os.path.join(folder, name) for folder in folders
                  for name in os.listdir(folder) if name.endswith(".txt"))


def typing_cuts(text, chunk=48):
    """The lengths typed before each change of the typing replay, as
    tests/lsp/typing.test.js cuts them: every `chunk` bytes, right after
    each opening quote and right before each ";" outside comments,
    terminals and actions, after each "%token" line, and the whole text."""
    cuts = set(range(chunk, len(text), chunk)) | {len(text)}
    i = 0
    while i < len(text):
        c = text[i]
        if text.startswith("%token", i) and (i == 0 or text[i - 1] == "\n"):
            end = text.find("\n", i)
            if end < 0:
                break
            cuts.add(end + 1)
            i = end
        elif c == "'":
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
        elif c in '"{':
            if c == '"':
                cuts.add(i + 1)
            end = text.find('"' if c == '"' else "}", i + 1)
            if end < 0:
                break
            i = end
        elif c == ";":
            cuts.add(i)
        i += 1
    return sorted(k for k in cuts if k > 0)


def end_position(text):
    line = text.count("\n")
    last = text[text.rfind("\n") + 1:]
    return dict(line=line, character=len(last.encode("utf-16-le")) // 2)


def typing_replay(rdgen, quick):
    """The published grammars typed into one server a piece at a time, each
    change answered before the next: milliseconds from each didChange to
    its publication, which waits for the search up to the default 50 ms,
    and the server's peak resident memory over the replay."""
    server = Server(rdgen)
    server.request("initialize", dict(capabilities={}))
    # By whether the reading stops (a finding without a check's name),
    # which leaves nothing to check or search, or reads the text whole.
    latencies = dict(stops=[], whole=[])
    grammars = published_grammars()
    for path in grammars[:3] if quick else grammars:
        with open(path, encoding="latin-1") as f:
            text = f.read()
        uri = "file:///bench/typing/" + os.path.basename(path)
        open_document(server, uri, "")
        typed = ""
        version = 1
        for length in typing_cuts(text):
            end = end_position(typed)
            piece = text[len(typed):length]
            typed = text[:length]
            version += 1
            start = time.perf_counter()
            server.send(dict(method="textDocument/didChange", params=dict(
                textDocument=dict(uri=uri, version=version),
                contentChanges=[dict(range=dict(start=end, end=end), text=piece)])))
            diagnostics = server.diagnostics(uri, version)
            took = (time.perf_counter() - start) * 1000
            stops = any("code" not in d for d in diagnostics)
            latencies["stops" if stops else "whole"].append(took)
        server.send(dict(method="textDocument/didClose", params=dict(
            textDocument=dict(uri=uri))))
    peak = server.resident_kib("VmHWM")
    server.close()
    every = latencies["stops"] + latencies["whole"]
    print("typing replay: %d grammars typed in %d changes (every 48 bytes, at each" % (
        len(grammars[:3] if quick else grammars), len(every)))
    print("opening quote, before each \";\"), ms from didChange to publication,")
    print("and the server's peak resident memory over the replay:")
    print()
    print("| changes                | count | median ms | slowest ms |")
    print("|------------------------|-------|-----------|------------|")
    for label, times in [("all", every), ("reading stops", latencies["stops"]),
                         ("read whole (searched)", latencies["whole"])]:
        if times:
            print("| %-22s | %5d | %9.2f | %10.2f |" % (
                label, len(times), statistics.median(times), max(times)))
    print()
    print("server peak over the replay: %.1f MiB resident" % (peak / 1024))


def lsp_figures(rdgen, make_mixed, work, quick):
    """`make_mixed(megabytes, path)` writes the synthetic mixed grammar."""
    changes = 10 if quick else 40
    print("rdgen --lsp: milliseconds from a change to its diagnostics (median and")
    print("slowest of %d changes, goal: at most 20 for a published grammar), the" % changes)
    print("semantic tokens after a change and a hover in ms, and the server's")
    print("resident memory once the document is open.")
    print()
    print("| grammar              | KB     | change ms | slowest ms | tokens ms | hover ms | resident MiB |")
    print("|----------------------|--------|-----------|------------|-----------|----------|--------------|")
    server = Server(rdgen)
    server.request("initialize", dict(capabilities={}))
    documents = []
    for path in published_grammars():
        with open(path, encoding="latin-1") as f:
            documents.append((os.path.basename(path), f.read()))
    documents.append(("chain of 22,500", chain_grammar(22500)))
    sizes = [1] if quick else [1, 10]
    for megabytes in sizes:
        mixed = os.path.join(work, "lsp-mixed%d.txt" % megabytes)
        make_mixed(megabytes, mixed)
        with open(mixed, encoding="latin-1") as f:
            documents.append(("mixed %d MB" % megabytes, f.read()))
        os.remove(mixed)
    for name, text in documents:
        uri = "file:///bench/" + name.replace(" ", "-")
        open_document(server, uri, text)
        latencies = change_latencies(server, uri, text,
                                     changes if len(text) < 1 << 20 else 4)
        tokens = tokens_latency(server, uri)
        hover = hover_latency(server, uri, 5)
        print("| %-20s | %6.1f | %9.2f | %10.2f | %9.2f | %8.2f | %12.1f |" % (
            name, len(text.encode("latin-1")) / 1000, statistics.median(latencies),
            max(latencies), tokens, hover, server.resident_kib() / 1024))
    peak = server.resident_kib("VmHWM")
    for name, _ in documents:
        server.send(dict(method="textDocument/didClose", params=dict(
            textDocument=dict(uri="file:///bench/" + name.replace(" ", "-")))))
    server.request("textDocument/hover", dict(
        textDocument=dict(uri="file:///none"), position=dict(line=0, character=0)))
    print()
    print("all %d documents open: peak %.1f MiB; all closed again: %.1f MiB resident" % (
        len(documents), peak / 1024, server.resident_kib() / 1024))
    server.close()
    print()
    typing_replay(rdgen, quick)
