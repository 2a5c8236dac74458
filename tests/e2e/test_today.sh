# `kugelfix heute`: straight into the main menu of the dated archive, a draw
# with its date entered and saved at its end, a game file evaluated by
# today's rules over the archive with the fee of KUGELFIX_GEBUEHR, the list
# showing the draw with its date; Esc in the main menu ends with exit code 0.
source "$(dirname "$0")/lib.sh" "$@"

printf '%s\r\n' "30.04.2025 Mi  1  5 17 22 34 40 3  -" "03.05.2025 Sa  2  9 11 23 38 47 7  -" >"$WORK/dzahlen.dat"
# Listed after BEISPIEL.Z6, so the chooser offers it first.
printf '%s\r\n' "* 81516293344*" "* 1 51740 2 9*" >"$WORK/NORMAL/ZHEUTE.Z6"
export KUGELFIX_GEBUEHR=20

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

# The ticket with Superzahl 3 over the three draws as offered (from
# 04.05.2013 to the last, both days): line 1 is 6 + SZ on 07.05.2025, line 2
# 4 + SZ on 30.04.2025, neither with a known quota. Stake: 2 fields x 3 x
# 1,20 + 3 x 0,20 fee.
keys 1
wait_for "3. Normal Lotto Gewinnermittlung seit es Lotto gibt"
keys 3
wait_for "ZHEUTE.Z6"
keys Enter
wait_for " Bitte geben Sie die Superzahl Ihres Spielscheins ein (0 bis 9) "
keys 3 Enter Enter Enter Enter
wait_for "Auswertung fertig"
expect_row() {  # row, first column, text
  local line
  line=$(row "$1")
  [ "${line:$(($2 - 1)):${#3}}" = "$3" ] || fail "row $1 is \"$line\", expected \"$3\" from column $2"
}
expect_row 10 4 "Kl. 1  6 Richtige + SZ =>          1"
expect_row 14 4 "Kl. 5  4 Richtige + SZ =>          1"
expect_row 11 44 "Einsatz    =>              7,80 EUR"
expect_row 13 44 "ohne Quote =>                 2"
expect_row 14 44 "Bilanz     =>             -7,80 EUR"
expect_counters 2 2 3
keys Escape
wait_for "1. Normal Lotto Gewinnermittlung heute"
keys Escape
wait_for "1. Normal Lotto Zahlen auswerten"
[ "$(od -An -c "$WORK/SUPERZ.DAT")" = "$(printf '3 NORMAL\\ZHEUTE.Z6\r\n' | od -An -c)" ] ||
  fail "SUPERZ.DAT holds: $(od -An -c "$WORK/SUPERZ.DAT")"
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
