# `kugelfix heute`: straight into the main menu of the dated archive, a draw
# with its date entered and saved at its end, the list showing it with its
# date; Esc in the main menu ends with exit code 0.
source "$(dirname "$0")/lib.sh" "$@"

printf '%s\r\n' "30.04.2025 Mi  1  5 17 22 34 40 3  -" "03.05.2025 Sa  2  9 11 23 38 47 7  -" >"$WORK/dzahlen.dat"

start_kugelfix heute
wait_for "Taste  =  Weiter"
keys x
wait_for " Hauptmenü "
line=$(row 4)
[[ "$line" == *"Lotto 6 aus 49"* ]] || fail "row 4 without the caption: \"$line\""
[ "${line:2:5}" = "    1" ] || fail "row 4: Saturday count \"${line:2:5}\""
[ "${line:72:5}" = "    1" ] || fail "row 4: Wednesday count \"${line:72:5}\""

keys 2
wait_for " Bitte geben Sie die Ziehung mit ihrem Datum ein "
wait_for "=> 03.05.2025"
keys 08.05.2025 Enter
wait_for " Der 08.05.2025 ist ein Do: gezogen wird mittwochs und samstags "
keys 07.05.2025 Enter
for number in 8 15 16 29 33 44; do
  keys "$number" Enter
done
wait_for " Superzahl "
keys 3 Enter
wait_for " Möchten Sie die Ziehung vom 07.05.2025 speichern ? "
keys S
wait_for "1. Normal Lotto Zahlen auswerten"
line=$(row 4)
[ "${line:72:5}" = "    2" ] || fail "row 4: the Wednesday count is not 2: \"$line\""
keys Escape
wait_for " Hauptmenü "

keys 3
wait_for " Eingabe - Ausgabe "
keys 1
wait_for "D = Drucken"
keys End
wait_for "07.05.2025    3       8     15     16     29     33     44       0"
keys Escape
wait_for " Eingabe - Ausgabe "
keys Escape
wait_for " Hauptmenü "
keys Escape
wait_ended
[ "$(exit_status)" = 0 ] || fail "exit code $(exit_status), expected 0"
want=$(printf '%s\r\n' "30.04.2025 Mi  1  5 17 22 34 40 3  -" "03.05.2025 Sa  2  9 11 23 38 47 7  -" \
  "07.05.2025 Mi  8 15 16 29 33 44 3  -" | od -An -c)
[ "$(od -An -c "$WORK/dzahlen.dat")" = "$want" ] || fail "dzahlen.dat holds: $(od -An -c "$WORK/dzahlen.dat")"
echo "PASS"
