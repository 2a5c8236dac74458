# Saturday, "Lotto auswerten": enter a new draw, save it to the archive, then
# evaluate a game-number file "heute" with Normal-Lotto; the result table and
# the counters show each win class once, the archive has the new line at its
# end, and Esc climbs back to the end with exit code 0.
source "$(dirname "$0")/lib.sh" "$@"

# The only file of NORMAL\: one game per win class and one without a win
# against the draw 3 7 14 21 33 45, ZZ 9.
rm -f "$WORK"/NORMAL/*
printf '%s\r\n' '* 3 714213345*' '* 3 7142133 9*' '* 3 7142133 1*' '* 3 71421 1 2*' \
  '* 3 714 9 1 2*' '* 3 714 1 2 4*' '* 1 2 4 5 6 8*' >"$WORK/NORMAL/E2E.Z6"
lines_before=$(wc -l <"$WORK/szahlen.dat")

open_saturday_main_menu
enter_saturday_draw 3 7 14 21 33 45 9
keys S
wait_for "1. Normal Lotto Zahlen auswerten"
keys 1
wait_for "1. Normal Lotto Gewinnermittlung heute"
keys 1
wait_for "E2E.Z6"
keys Enter
wait_for "L = Löschen      Taste = Weiter      Esc = Ende"

line=$(row 8)
[ "${line:22:33}" = " 3    7   14   21   33   45     9" ] || fail "row 8 is \"$line\""
expect_saturday_win_table 1 1 1 1 1 1
expect_counters 7 7 1

keys Escape
wait_for "3. Normal Lotto Gewinnermittlung seit es Lotto gibt"
keys Escape
wait_for "1. Normal Lotto Zahlen auswerten"
keys Escape
leave_from_main_menu
[ -f "$WORK/NORMAL/E2E.Z6" ] || fail "the game-number file is gone after Esc at the deletion offer"
[ "$(wc -l <"$WORK/szahlen.dat")" -eq $((lines_before + 1)) ] || fail "szahlen.dat did not grow by one line"
last=$(tail -c 18 "$WORK/szahlen.dat" | od -An -c | tr -s ' \n' ' ')
want=$(printf '* 3 714213345 9*\r\n' | od -An -c | tr -s ' \n' ' ')
[ "$last" = "$want" ] || fail "the last archive line is \"$last\", expected \"$want\""
echo "PASS"
