# Without the Saturday archive the program ends at once with "Runtime error 2"
# and exit code 2, the message left visible under the start screen: on a line
# of its own, under the line that tells how a data folder is made, the frame's
# bottom edge whole above them.
source "$(dirname "$0")/lib.sh" "$@"

find "$WORK" -maxdepth 1 -iname szahlen.dat -delete
[ -z "$(find "$WORK" -maxdepth 1 -iname szahlen.dat)" ] || fail "szahlen.dat still there"

start_kugelfix
wait_ended
wait_for "Runtime error 2"
[ "$(exit_status)" = 2 ] || fail "exit code $(exit_status), expected 2"
at=$(screen | grep -n -F "Runtime error 2" | cut -d: -f1)
[[ "$(row "$at")" == "Runtime error 2 at "* ]] || fail "the message does not start in column 1: \"$(row "$at")\""
hint='Hier fehlt szahlen.dat; einen Datenordner legt "kugelfix --init" an.'
[ "$(row $((at - 1)) | sed 's/ *$//')" = "$hint" ] || fail "above the message: \"$(row $((at - 1)))\", expected the hint"
edge="╚$(printf '═%.0s' {1..78})╝"
[ "$(row $((at - 2)))" = "$edge" ] || fail "above the hint: \"$(row $((at - 2)))\", expected the frame's bottom edge"
echo "PASS"
