#!/usr/bin/env bash
# Installs the build into a temporary prefix, then runs the installed binary
# and reads the installed manual page.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

"$prefix/bin/rdgen" --version | grep -q '^rdgen [0-9]'
"$prefix/bin/rdgen" --help | head -1 | grep -qx 'Syntax: InFile \[/BackTrack\]'
for example in expr.txt stmt.txt broken.txt expr.bas stmt.bas stmt.sample \
    stmt-broken.sample; do
  test -f "$prefix/share/doc/rdgen/examples/$example"
done
test -f "$prefix/share/doc/rdgen/README.md"

work="$(mktemp -d)"
trap 'rm -rf "$prefix" "$work"' EXIT
cp "$prefix/share/doc/rdgen/examples/expr.txt" "$work/"
"$prefix/bin/rdgen" "$work/expr.txt"
cmp "$work/expr.bas" "$prefix/share/doc/rdgen/examples/expr.bas"
# The README's --try session, run where the installed examples are.
(cd "$prefix/share/doc/rdgen" &&
  "$prefix/bin/rdgen" --try examples/stmt.txt examples/stmt.sample >/dev/null)

page="$prefix/share/man/man1/rdgen.1"
manual="$(MANWIDTH=80 man --warnings -P cat -l "$page" 2>"$work/man.err")"
if [ -s "$work/man.err" ]; then
  echo "man reports problems with the page:"
  cat "$work/man.err"
  exit 1
fi
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "GRAMMAR NOTATION" \
    "HOST FRAMEWORK" CHECKS "EXIT STATUS" EXAMPLE; do
  grep -q "^$heading" <<<"$manual" || { echo "manual lacks $heading"; exit 1; }
done
grep -q -- '--diagram' <<<"$manual"
echo "install test: passed"
