# Without the Saturday archive the program ends at once with "Runtime error 2"
# and exit code 2, the message left visible.
source "$(dirname "$0")/lib.sh" "$@"

find "$WORK" -maxdepth 1 -iname szahlen.dat -delete
[ -z "$(find "$WORK" -maxdepth 1 -iname szahlen.dat)" ] || fail "szahlen.dat still there"

start_kugelfix
wait_ended
wait_for "Runtime error 2"
[ "$(exit_status)" = 2 ] || fail "exit code $(exit_status), expected 2"
echo "PASS"
