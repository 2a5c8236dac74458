#!/usr/bin/env bash
# An import whose write is cut short between writing the new file and putting
# it in place (the rename fails, or the process is killed there) leaves the
# archive and its backup as they were, and one cut between two files leaves
# both archives; the next import puts it right. An import stopped there still
# holds the data folder: a second import and a start of the program are
# refused and change nothing, until it is killed.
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
importer=  # the stopped import, while it runs
cleanup() {
  if [ -n "$importer" ]; then
    kill -KILL "$importer" 2>/dev/null || true
    wait "$importer" 2>/dev/null || true
  fi
  rm -rf "$ROOT"
}
trap cleanup EXIT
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

IN_USE="Kugelfix läuft schon in diesem Datenordner; beenden Sie erst das andere."
# Runs the program in the folder; its exit code in $status.
run() {
  status=0
  (cd "$work" && "$@") </dev/null >"$ROOT/out" 2>"$ROOT/err" || status=$?
}
work="$ROOT/stop"
cp -r "$DATA" "$work"
(cd "$work" && KUGELFIX_RENAME=stop LD_PRELOAD="$SHIM" exec "$KUGELFIX" import --replace "$HISTORY") \
  </dev/null >"$ROOT/first" 2>&1 &
importer=$!
for _ in $(seq 300); do
  [[ "$(ps -o stat= -p "$importer")" != T* ]] || break
  sleep 0.05
done
[[ "$(ps -o stat= -p "$importer")" == T* ]] || fail "stop: the import did not stop: $(cat "$ROOT/first")"
(cd "$work" && ls | grep -q '\.tmp\.') || fail "stop: the stopped import has no temporary file"
before=$(snapshot "$work")
run "$KUGELFIX" import --replace "$HISTORY"
[ "$status" = 1 ] || fail "stop: second import: exit code $status, expected 1"
[ "$(cat "$ROOT/err")" = "kugelfix import: $IN_USE Nichts geschrieben." ] ||
  fail "stop: second import: standard error: $(cat "$ROOT/err")"
run "$KUGELFIX"
[ "$status" = 1 ] || fail "stop: program start: exit code $status, expected 1"
[ "$(cat "$ROOT/err")" = "$IN_USE" ] || fail "stop: program start: standard error: $(cat "$ROOT/err")"
[ "$(snapshot "$work")" = "$before" ] || fail "stop: the folder changed while the import held it"
kill -KILL "$importer"
status=0
wait "$importer" 2>/dev/null || status=$?
importer=
[ "$status" = 137 ] || fail "stop: the import ended with $status, expected 137"
run "$KUGELFIX" import --replace "$HISTORY"
[ "$status" = 0 ] || fail "stop: the import after the kill: exit code $status, $(cat "$ROOT/err")"
! (cd "$work" && ls | grep -q '\.tmp\.') || fail "stop: the killed import's temporary file is left"
cmp -s "$DATA/szahlen.dat" "$work/SZAHLEN.BAK" || fail "stop: the demo archive is not kept as SZAHLEN.BAK"

# A cut between two files (the first N renamed into place, the process killed
# at the next) leaves a folder the program starts in, for it needs both
# archives: never szahlen.dat without mzahlen.dat, and where an archive was
# there, both. The next import finishes the work, the dated archive too. The CSV table has a
# Wednesday pair for mzahlen.dat and one Saturday draw.
printf 'Datum;Ziehung;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n03.01.1990;A;1;2;3;4;5;6;7\n03.01.1990;B;8;9;10;11;12;13;14\n06.01.1990;;1;12;23;34;45;46;0\n' \
  >"$ROOT/pairs.csv"
has() { [ -n "$(find "$1" -maxdepth 1 -iname "$2")" ]; }
for start in empty saturday both; do
  for history in "$HISTORY" "$ROOT/pairs.csv"; do
    for after in 1 2 3 4; do
      work="$ROOT/cut-$start-${history##*.}-$after"
      mkdir "$work"
      case $start in
        saturday) printf '* 31213162341 0*\r\n* 31218303249 0*\r\n' >"$work/szahlen.dat" ;;
        both) cp "$DATA/szahlen.dat" "$DATA/mzahlen.dat" "$work" ;;
      esac
      case="$start ${history##*/} cut after $after renames"
      (cd "$work" && KUGELFIX_RENAME=kill KUGELFIX_RENAME_AFTER=$after LD_PRELOAD="$SHIM" \
        "$KUGELFIX" import --replace "$history") >"$ROOT/out" 2>"$ROOT/err" && break  # fewer files to write
      ! has "$work" szahlen.dat || has "$work" mzahlen.dat || fail "$case: szahlen.dat without mzahlen.dat"
      [ "$start" = empty ] || { has "$work" szahlen.dat && has "$work" mzahlen.dat; } ||
        fail "$case: an archive is missing"
      (cd "$work" && "$KUGELFIX" import --replace "$history") >"$ROOT/out" 2>"$ROOT/err" ||
        fail "$case: the import again: $(cat "$ROOT/err")"
      weekly=$([ "$history" = "$HISTORY" ] && echo 29 || echo 1)
      [ "$(grep -c . "$work"/[sS][zZ][aA][hH][lL][eE][nN].[dD][aA][tT])" = "$weekly" ] ||
        fail "$case: szahlen.dat has not the $weekly weekly draws after the import again"
      # The dated archive, written last, has every draw of both days but the pair A and B.
      dated=$([ "$history" = "$HISTORY" ] && echo 44 || echo 1)
      [ "$(grep -c . "$work"/[dD][zZ][aA][hH][lL][eE][nN].[dD][aA][tT])" = "$dated" ] ||
        fail "$case: dzahlen.dat has not the $dated dated draws after the import again"
      has "$work" mzahlen.dat || fail "$case: no mzahlen.dat after the import again"
    done
  done
done
echo "PASS"
