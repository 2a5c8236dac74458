# Saturday, "Lotto auswerten": enter a draw without saving it, then evaluate a
# VEW 609 file "heute" against the shipped tab609.vew; the result table shows
# what the file's twelve games per line win, the counters three lines of
# twelve games, and Esc climbs back to the end with exit code 0.
source "$(dirname "$0")/lib.sh" "$@"

# The only file of VEW\ against the draw 3 7 14 21 33 45, ZZ 9: all six and
# ZZ; five and ZZ in another order; nothing.
rm -f "$WORK"/VEW/*
printf '%s\r\n' '* 3 714213345 9 1 2*' '*45332114 7 9101112*' '* 1 2 4 5 6 8101112*' >"$WORK/VEW/E2E.Z9"
archive_before=$(cksum <"$WORK/szahlen.dat")

open_saturday_main_menu
enter_saturday_draw 3 7 14 21 33 45 9
keys x
wait_for "2. V E W  Systeme Zahlen auswerten"
keys 2
wait_for "1. V E W  System 609 auswerten"
keys 1
wait_for "2. Vew Gewinnermittlung seit es Lotto gibt"
line=$(row 20)
[ "${line:2:16}" = "  9 Systemzahlen" ] || fail "sub-menu row 20: \"$line\""
[ "${line:60:17}" = " Systemspiele  12" ] || fail "sub-menu row 20: \"$line\""
keys 1
wait_for "E2E.Z9"
keys Enter
wait_for "L = Löschen      Taste = Weiter      Esc = Ende"

[[ "$(row 6)" == *"Vew - 609"* ]] || fail "row 6 is \"$(row 6)\""
line=$(row 8)
[ "${line:22:33}" = " 3    7   14   21   33   45     9" ] || fail "row 8 is \"$line\""
# Line 1: game 1 is the six drawn numbers, nine games hold four of them, two
# games three and ZZ. Line 2: one game five and ZZ, three four, six three and
# ZZ, one three.
expect_saturday_win_table 1 1 0 12 8 1
expect_counters 3 36 1

keys Escape
wait_for "2. Vew Gewinnermittlung seit es Lotto gibt"
keys Escape
wait_for "9. V E W  System 712 auswerten"
keys Escape
wait_for "2. V E W  Systeme Zahlen auswerten"
keys Escape
leave_from_main_menu
[ -f "$WORK/VEW/E2E.Z9" ] || fail "the game-number file is gone after Esc at the deletion offer"
[ "$(cksum <"$WORK/szahlen.dat")" = "$archive_before" ] || fail "szahlen.dat changed although the draw was not saved"
echo "PASS"
