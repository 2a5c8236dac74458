# One Kugelfix per data folder. While the program runs, a second start in the
# same folder says so on standard error and ends with exit code 1 without
# touching the terminal, and an import that would write is refused with the
# folder byte for byte as it was; the read-only commands run. After a kill -9
# the folder is free again: the import writes, the program starts.
source "$(dirname "$0")/lib.sh" "$@"
HISTORY=$(realpath "$(dirname "$0")/../fixtures/archive-sample.json")
IN_USE="Kugelfix läuft schon in diesem Datenordner; beenden Sie erst das andere."

# The folder's entries with their checksums, one per line.
snapshot() { (cd "$WORK" && find . | sort | while read -r f; do echo "$f $([ -f "$f" ] && sha256sum <"$f")"; done); }
# Runs the program in the working copy outside the pane; its exit code in $status.
run() {
  status=0
  (cd "$WORK" && "$KUGELFIX" "$@") </dev/null >"$ROOT/out" 2>"$ROOT/err" || status=$?
}

start_kugelfix
wait_for "Taste  =  Weiter"
before=$(snapshot)

run
[ "$status" = 1 ] || fail "second start: exit code $status, expected 1"
[ "$(cat "$ROOT/err")" = "$IN_USE" ] || fail "second start: standard error: $(cat "$ROOT/err")"
[ ! -s "$ROOT/out" ] || fail "second start wrote to the terminal: $(cat -v "$ROOT/out")"

for replace in "" --replace; do
  run import $replace "$HISTORY"
  [ "$status" = 1 ] || fail "import $replace: exit code $status, expected 1"
  [ "$(cat "$ROOT/err")" = "kugelfix import: $IN_USE Nichts geschrieben." ] ||
    fail "import $replace: standard error: $(cat "$ROOT/err")"
  [ ! -s "$ROOT/out" ] || fail "import $replace: standard output: $(cat "$ROOT/out")"
done
[ "$(snapshot)" = "$before" ] || fail "the refused import changed the folder"

run import --replace --dry-run "$HISTORY"
[ "$status" = 0 ] || fail "import --dry-run: exit code $status, $(cat "$ROOT/err")"
grep -q "nichts geschrieben" "$ROOT/out" || fail "import --dry-run said: $(cat "$ROOT/out")"
run --version
[ "$status" = 0 ] && grep -q "^kugelfix " "$ROOT/out" || fail "--version: exit code $status, $(cat "$ROOT/out")"
run --help
[ "$status" = 0 ] && grep -q "^Aufruf: kugelfix" "$ROOT/out" || fail "--help: exit code $status"
[ "$(snapshot)" = "$before" ] || fail "the read-only commands changed the folder"

program=$(ps -o pid= --ppid "$(pane '#{pane_pid}')" | tr -d ' ')
[ -n "$program" ] || fail "no program process under the pane's shell"
kill -KILL "$program"
wait_ended
[ "$(exit_status)" = 137 ] || fail "exit code $(exit_status) after kill -9, expected 137"
tmx kill-session -t "$PANE"

run import --replace "$HISTORY"
[ "$status" = 0 ] || fail "import after kill -9: exit code $status, $(cat "$ROOT/err")"
grep -q "^szahlen.dat: neu geschrieben" "$ROOT/out" || fail "import after kill -9 said: $(cat "$ROOT/out")"
rm "$ROOT/status"
open_saturday_main_menu
leave_from_main_menu
echo "PASS"
