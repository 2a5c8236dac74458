#!/usr/bin/env bash
# The program as a user gets it: configured alone without any test package,
# built and installed by `make install` into a temporary DESTDIR, and the
# installed binary run there.
# Usage: test_install.sh <source folder>
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <source folder>" >&2
  exit 2
fi
SOURCE=$(realpath "$1")
ROOT=$(mktemp -d "${TMPDIR:-/tmp}/kugelfix-install.XXXXXX")
trap 'rm -rf "$ROOT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The program alone configures with the test packages out of reach.
cmake -S "$SOURCE" -B "$ROOT/alone" -DKUGELFIX_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON >"$ROOT/configure.log" 2>&1 ||
  fail "the program alone does not configure: $(tail -n 20 "$ROOT/configure.log")"
targets=$(cmake --build "$ROOT/alone" --target help)
grep -qx '\.\.\. kugelfix' <<<"$targets" || fail "no target kugelfix: $targets"
! grep -q 'kugelfix_tests\|_bench' <<<"$targets" || fail "the program alone has test targets: $targets"

# Installed by `make install` under /usr/local in DESTDIR, from the build
# folder of the program alone.
DEST="$ROOT/dest"
make -C "$SOURCE" install BUILD="$ROOT/alone" DESTDIR="$DEST" PREFIX=/usr/local >"$ROOT/install.log" 2>&1 ||
  fail "make install: $(tail -n 20 "$ROOT/install.log")"
PREFIX="$DEST/usr/local"
[ -x "$PREFIX/bin/kugelfix" ] || fail "no bin/kugelfix"
# Stripped: no symbol table, no debugging information.
sections=$(readelf -S -W "$PREFIX/bin/kugelfix")
! grep -qE '\.(symtab|debug_[a-z]+) ' <<<"$sections" || fail "the installed binary is not stripped"
size=$(stat -c %s "$PREFIX/bin/kugelfix")
[ "$size" -lt 2000000 ] || fail "the installed binary has $size bytes"
diff -r "$SOURCE/data" "$PREFIX/share/kugelfix" || fail "share/kugelfix differs from the shipped data"
[ -f "$PREFIX/share/man/man1/kugelfix.1" ] || fail "no manual page man1/kugelfix.1"
if command -v groff >/dev/null; then
  warnings=$(groff -k -man -Tutf8 -ww -z "$PREFIX/share/man/man1/kugelfix.1" 2>&1)
  [ -z "$warnings" ] || fail "the manual page: $warnings"
fi
KUGELFIX="$PREFIX/bin/kugelfix"

# --version and --help answer on plain standard output, without a control
# sequence that would switch the terminal's screen mode.
version=$("$KUGELFIX" --version </dev/null 2>"$ROOT/stderr")
[[ "$version" =~ ^kugelfix\ [0-9]+\.[0-9]+$ ]] || fail "--version says \"$version\""
help=$("$KUGELFIX" --help </dev/null 2>>"$ROOT/stderr")
[[ "$help" == "Aufruf: kugelfix "* && "$help" == *"--init [ORDNER]"* ]] || fail "--help says \"$help\""
[[ "$version$help" != *$'\e'* ]] || fail "control sequences in the answers"
[ ! -s "$ROOT/stderr" ] || fail "standard error: $(cat "$ROOT/stderr")"

# --init takes the installed data, beside the binary: a mark in the installed
# manual shows up in the new folder.
echo "installed" >>"$PREFIX/share/kugelfix/hilfe.hlp"
(cd "$ROOT" && "$KUGELFIX" --init neu >"$ROOT/init.out") || fail "--init failed"
diff -r "$PREFIX/share/kugelfix" "$ROOT/neu" || fail "the new data folder differs from share/kugelfix"
grep -q "Datenordner neu angelegt" "$ROOT/init.out" || fail "--init says \"$(cat "$ROOT/init.out")\""

# Without its share/kugelfix the installed binary finds no data: it never
# takes them from the source or build tree it was made from.
mv "$PREFIX/share/kugelfix" "$PREFIX/share/kugelfix.away"
set +e
(cd "$ROOT" && "$KUGELFIX" --init ohne >"$ROOT/init.out" 2>"$ROOT/init.err")
code=$?
set -e
mv "$PREFIX/share/kugelfix.away" "$PREFIX/share/kugelfix"
[ "$code" -eq 1 ] || fail "--init without the installed data gave exit code $code ($(cat "$ROOT/init.out"))"
[ ! -e "$ROOT/ohne" ] || fail "--init without the installed data made a folder"
grep -qF "Die mitgelieferten Daten fehlen (gesucht in $PREFIX/share/kugelfix)." "$ROOT/init.err" ||
  fail "message: $(cat "$ROOT/init.err")"

# The binary of the build tree takes the data of the source tree.
(cd "$ROOT" && "$ROOT/alone/kugelfix" --init gebaut >/dev/null) || fail "--init of the build tree's binary failed"
diff -r "$SOURCE/data" "$ROOT/gebaut" || fail "the build tree's binary did not copy the source tree's data"

# A second --init into it leaves the archive alone.
echo "own draws" >"$ROOT/neu/szahlen.dat"
set +e
"$KUGELFIX" --init "$ROOT/neu" >/dev/null 2>"$ROOT/init.err"
code=$?
set -e
[ "$code" -eq 1 ] || fail "--init over an archive gave exit code $code"
grep -q "gibt es schon das Archiv szahlen.dat" "$ROOT/init.err" || fail "message: $(cat "$ROOT/init.err")"
[ "$(cat "$ROOT/neu/szahlen.dat")" = "own draws" ] || fail "the archive was overwritten"
echo "PASS"
