#!/usr/bin/env bash
# An import holds the data folder while it writes: stopped just before it puts
# a written file in place, a second import and a start of the program in the
# same folder are refused and change nothing. Killed there, it leaves the
# folder free, and the next import writes and removes what it left.
# Usage: test_import_lock.sh <kugelfix binary> <rename_failure library> <history file> <data folder>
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
WORK="$ROOT/data"
importer=
cleanup() {
  if [ -n "$importer" ]; then
    kill -KILL "$importer" 2>/dev/null || true
    wait "$importer" 2>/dev/null || true
  fi
  rm -rf "$ROOT"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
IN_USE="Kugelfix läuft schon in diesem Datenordner; beenden Sie erst das andere."

# The folder's files with their checksums, one per line.
snapshot() { (cd "$WORK" && find . -type f | sort | xargs -d '\n' sha256sum); }
# Runs the program in the folder; its exit code in $status.
run() {
  status=0
  (cd "$WORK" && "$@") </dev/null >"$ROOT/out" 2>"$ROOT/err" || status=$?
}

cp -r "$DATA" "$WORK"
(cd "$WORK" && KUGELFIX_RENAME=stop LD_PRELOAD="$SHIM" exec "$KUGELFIX" import --replace "$HISTORY") \
  </dev/null >"$ROOT/first" 2>&1 &
importer=$!
for _ in $(seq 300); do
  [[ "$(ps -o stat= -p "$importer")" != T* ]] || break
  sleep 0.05
done
[[ "$(ps -o stat= -p "$importer")" == T* ]] || fail "the import did not stop before its rename: $(cat "$ROOT/first")"
(cd "$WORK" && ls | grep -q '\.tmp\.') || fail "the stopped import has no temporary file"
before=$(snapshot)

run "$KUGELFIX" import --replace "$HISTORY"
[ "$status" = 1 ] || fail "second import: exit code $status, expected 1"
[ "$(cat "$ROOT/err")" = "kugelfix import: $IN_USE Nichts geschrieben." ] ||
  fail "second import: standard error: $(cat "$ROOT/err")"
run "$KUGELFIX"
[ "$status" = 1 ] || fail "start during the import: exit code $status, expected 1"
[ "$(cat "$ROOT/err")" = "$IN_USE" ] || fail "start during the import: standard error: $(cat "$ROOT/err")"
[ "$(snapshot)" = "$before" ] || fail "the folder changed while the import held it"

kill -KILL "$importer"
status=0
wait "$importer" 2>/dev/null || status=$?
importer=
[ "$status" = 137 ] || fail "the stopped import ended with $status, expected 137"
run "$KUGELFIX" import --replace "$HISTORY"
[ "$status" = 0 ] || fail "import after the kill: exit code $status, $(cat "$ROOT/err")"
! (cd "$WORK" && ls | grep -q '\.tmp\.') || fail "the killed import's temporary file is left"
cmp -s "$DATA/szahlen.dat" "$WORK/SZAHLEN.BAK" || fail "the demo archive is not kept as SZAHLEN.BAK"
[ "$(grep -c . "$WORK/szahlen.dat")" = 29 ] || fail "szahlen.dat has not the 29 weekly draws"
echo "PASS"
