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
for example in expr.txt stmt.txt calc.txt broken.txt expr.bas stmt.bas \
    calc.bas stmt.sample stmt-broken.sample expr.sample calc.sample host.bas \
    expr-start.bas stmt-start.bas calc-start.bas; do
  test -f "$prefix/share/doc/rdgen/examples/$example"
done
test -f "$prefix/share/doc/rdgen/README.md"
# The installed README and the pages it links to lead to files that are
# installed too.
for page in README.md docs/performance.md docs/reliability.md docs/layout.md docs/search.md; do
  for link in $(grep -o '](\([^)]*\))' "$prefix/share/doc/rdgen/$page" |
      sed 's/^](//; s/)$//'); do
    target="$(dirname "$prefix/share/doc/rdgen/$page")/$link"
    test -e "$target" || { echo "$page links to $link, not installed"; exit 1; }
  done
done

work="$(mktemp -d)"
trap 'rm -rf "$prefix" "$work"' EXIT
cp "$prefix/share/doc/rdgen/examples/expr.txt" "$work/"
"$prefix/bin/rdgen" "$work/expr.txt"
cmp "$work/expr.bas" "$prefix/share/doc/rdgen/examples/expr.bas"
# The README's --try session, run where the installed examples are.
(cd "$prefix/share/doc/rdgen" &&
  "$prefix/bin/rdgen" --try examples/stmt.txt examples/stmt.sample >/dev/null)

# A project of exactly the README's CMake lines builds both recognisers
# with the installed package, rdgen not being on PATH; a grammar that
# --check finds an error in fails the build.
project="$work/project"
mkdir -p "$project"
sed -n '/^```cmake$/,/^```$/p' "$(dirname "$0")/../README.md" | sed '1d;$d' \
  >"$project/CMakeLists.txt"
grep -q rdgen_add_recogniser "$project/CMakeLists.txt"
examples="$(dirname "$0")/../examples"
cp "$examples/expr.txt" "$examples/stmt.txt" "$project/"
clean_path=/usr/bin:/bin
if PATH=$clean_path command -v rdgen >/dev/null; then
  echo "rdgen is on $clean_path, so the test cannot show the package finds it"
  exit 1
fi
PATH=$clean_path cmake -S "$project" -B "$project/build" \
  -DCMAKE_PREFIX_PATH="$prefix" >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log"; exit 1; }
PATH=$clean_path cmake --build "$project/build" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; exit 1; }
cmp "$project/build/expr.bas" "$examples/expr.bas"
cmp "$project/build/stmt.bas" "$examples/stmt.bas"
"$prefix/bin/rdgen" --declares "$examples/stmt.txt" /BackTrack |
  cmp - "$project/build/stmt.bi"
# DIALECT reaches the translation and CHECK_OPTIONS the check alone: a
# warning that -Werror makes an error fails the build.
cp "$examples/expr.txt" "$project/qb.txt"
echo 'rdgen_add_recogniser(qb_recogniser qb.txt DIALECT qb CHECK_OPTIONS -Wno-basic-name)' \
  >>"$project/CMakeLists.txt"
PATH=$clean_path cmake -S "$project" -B "$project/build" >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log"; exit 1; }
PATH=$clean_path cmake --build "$project/build" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; exit 1; }
"$prefix/bin/rdgen" "$examples/expr.txt" --dialect=qb -o - |
  cmp - "$project/build/qb.bas"
printf 'q = "a" | "a" "b" ;\n' >"$project/qb.txt"
sed -i 's/CHECK_OPTIONS -Wno-basic-name/CHECK_OPTIONS -Werror/' \
  "$project/CMakeLists.txt"
if PATH=$clean_path cmake --build "$project/build" >"$work/build.log" 2>&1; then
  echo "CHECK_OPTIONS -Werror did not fail the build on a warning"; exit 1
fi
sed -i '/qb_recogniser/d' "$project/CMakeLists.txt"
printf 'e = e "+" t | t ;\nt = number ;\n' >"$project/expr.txt"
if PATH=$clean_path cmake --build "$project/build" >"$work/build.log" 2>&1; then
  echo "a left-recursive grammar built"; exit 1
fi
grep -q 'error: left recursion' "$work/build.log"

# The package names each output as rdgen itself does (the file name up to
# its first "."), whatever the name holds; a name that CMake cannot carry
# in a build rule stops the configuration with a message that says why.
in_cmake() { # the text as a quoted CMake argument
  printf '"%s"' "$(printf '%s' "$1" | sed 's/\\/\\\\/g; s/"/\\"/g; s/\$/\\$/g')"
}
names="$work/names"
mkdir -p "$names/as-rdgen"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(names NONE)\n' \
  >"$names/CMakeLists.txt"
echo 'find_package(rdgen 1.0 REQUIRED)' >>"$names/CMakeLists.txt"
n=0
for name in .hidden.txt 'with blank.txt' 'dollar$x.txt' "quote'.txt" \
    'double".txt' 'amp&.txt' 'pct%.txt' a.b.c.txt noext; do
  printf 's = "a" ;\n' >"$names/$name"
  cp "$names/$name" "$names/as-rdgen/"
  (cd "$names/as-rdgen" && "$prefix/bin/rdgen" "$name")
  n=$((n + 1))
  echo "rdgen_add_recogniser(g$n $(in_cmake "$name"))" >>"$names/CMakeLists.txt"
done
PATH=$clean_path cmake -S "$names" -B "$names/build" \
  -DCMAKE_PREFIX_PATH="$prefix" >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log"; exit 1; }
PATH=$clean_path cmake --build "$names/build" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; exit 1; }
made=0
shopt -s dotglob
for bas in "$names/as-rdgen"/*.bas; do
  cmp "$bas" "$names/build/$(basename "$bas")"
  made=$((made + 1))
done
shopt -u dotglob
test "$made" -eq "$n"
for case in 'a;b.txt||holds a ";"; rename the grammar' \
    'hash#.txt||"#"; name the file with OUTPUT' \
    'x.txt|DECLARES "x#.bi"|"#"; name the file with DECLARES'; do
  IFS='|' read -r name arguments message <<<"$case"
  bad="$work/bad"
  rm -rf "$bad"
  mkdir -p "$bad"
  printf 's = "a" ;\n' >"$bad/$name"
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(bad NONE)\n' \
    >"$bad/CMakeLists.txt"
  printf 'find_package(rdgen 1.0 REQUIRED)\nrdgen_add_recogniser(bad %s %s)\n' \
    "$(in_cmake "$name")" "$arguments" >>"$bad/CMakeLists.txt"
  if PATH=$clean_path cmake -S "$bad" -B "$bad/build" \
      -DCMAKE_PREFIX_PATH="$prefix" >"$work/cmake.log" 2>&1; then
    echo "rdgen_add_recogniser of $name $arguments configured"; exit 1
  fi
  # CMake wraps its messages.
  tr -s ' \n' ' ' <"$work/cmake.log" | grep -qF "$message" ||
    { cat "$work/cmake.log"; exit 1; }
done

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
