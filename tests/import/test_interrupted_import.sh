#!/usr/bin/env bash
# An import whose write is cut short between writing the new file and putting
# it in place (the rename fails, or the process is killed there) leaves the
# archive and its backup as they were; the next import puts it right.
# Usage: test_interrupted_import.sh <kugelfix binary> <rename_failure library> <history file> <data folder>
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 <kugelfix binary> <rename_failure library> <history file> <data folder>" >&2
  exit 2
fi
KUGELFIX=$(realpath "$1")
SHIM=$(realpath "$2")
HISTORY=$(realpath "$3")
DATA=$(realpath "$4")
ROOT=$(mktemp -d "${TMPDIR:-/tmp}/kugelfix-import.XXXXXX")
trap 'rm -rf "$ROOT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The folder's files with their checksums, one per line.
snapshot() { (cd "$1" && find . -type f | sort | xargs -d '\n' sha256sum); }

for mode in fail kill; do
  for replace in "" --replace; do
    work="$ROOT/$mode$replace"
    cp -r "$DATA" "$work"
    # Without --replace: an archive holding the first two weekly draws, so that the import appends.
    [ -n "$replace" ] || printf '* 31213162341 0*\r\n* 31218303249 0*\r\n' >"$work/szahlen.dat"
    before=$(snapshot "$work")
    status=0
    (cd "$work" && KUGELFIX_RENAME=$mode LD_PRELOAD="$SHIM" "$KUGELFIX" import $replace "$HISTORY") \
      >"$ROOT/out" 2>"$ROOT/err" || status=$?
    [ "$status" != 0 ] || fail "$mode $replace: exit code 0"
    if [ "$mode" = fail ]; then
      [ "$status" = 1 ] || fail "$mode $replace: exit code $status, expected 1"
      grep -q "kugelfix import: szahlen.\(dat\|bak\) konnte nicht geschrieben werden" "$ROOT/err" ||
        fail "$mode $replace: standard error: $(cat "$ROOT/err")"
      [ ! -s "$ROOT/out" ] || fail "$mode $replace: a summary after a failed write: $(cat "$ROOT/out")"
      [ "$(snapshot "$work")" = "$before" ] || fail "$mode $replace: the folder changed"
    else
      # A killed run leaves its temporary file beside the archive, nothing else changed.
      (cd "$work" && ls | grep -q '\.tmp\.') || fail "$mode $replace: no temporary file left"
      [ "$(snapshot "$work" | grep -v '\.tmp\.')" = "$before" ] || fail "$mode $replace: the folder changed"
    fi
    (cd "$work" && "$KUGELFIX" import $replace "$HISTORY") >"$ROOT/out" 2>"$ROOT/err" ||
      fail "$mode $replace: the import again: $(cat "$ROOT/err")"
    ! (cd "$work" && ls | grep -q '\.tmp\.') || fail "$mode $replace: a temporary file is left"
    [ "$(grep -c . "$work/szahlen.dat")" = 29 ] || fail "$mode $replace: szahlen.dat has not the 29 weekly draws"
  done
done
echo "PASS"
