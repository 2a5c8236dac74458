# The program driven through a real terminal: Alt and function keys, which a
# menu refuses (Alt+x is no Esc); the draw list with the cursor and paging keys
# as the terminal sends them, Ctrl-Z to the shell and back with fg, a terminal
# shrunk below 80x24 and grown again; the list keeps its place throughout.
source "$(dirname "$0")/lib.sh" "$@"

draws=$(wc -l <"$WORK/szahlen.dat")
# Draw n of the Saturday archive as its list row from column 13: the number
# in 4 columns, Z1 in 8, Z2..Z6 in 7, ZZ in 8.
draw_row() {
  awk -v n="$1" 'NR == n {
    printf "%4d", NR
    for (j = 0; j < 7; j++) printf(j == 0 || j == 6 ? "%8d" : "%7d", substr($0, 2 + 2 * j, 2) + 0)
    exit
  }' "$WORK/szahlen.dat"
}
# Waits until row 9 (the highlighted bar) shows draw n.
wait_current() {
  local want deadline=$((SECONDS + TIMEOUT)) line
  want=$(draw_row "$1")
  until line=$(row 9) && [ "${line:12:55}" = "$want" ]; do
    ((SECONDS < deadline)) || fail "row 9 is \"${line:12:55}\", expected draw $1: \"$want\""
    sleep 0.05
  done
}

# A shell of its own in the pane, so that Ctrl-Z stops the program and fg goes back.
start "env PS1='$ ' bash --norc --noprofile -i"
wait_for '$'
# The terminal modes the shell runs its commands in, before and after.
keys "stty -a >$(printf '%q' "$ROOT/modes.before")" Enter
keys "$(printf '%q' "$KUGELFIX")" Enter
wait_for "Taste  =  Weiter"
keys M-x
wait_for " Vorauswahl - Menü "
keys 1
wait_for " Hauptmenü "
# Alt+2 must not leave to the draw-day menu and open Wednesday.
keys F1 M-2 C-F5 S-Up M-Home F12
keys 3
wait_for " Eingabe - Ausgabe "
screen | grep -F "Samstags Lotto" >/dev/null || fail "a function or Alt key left the Saturday main menu"
keys 1
wait_for " Gezogene Zahlen auflisten "
wait_current 1
line=$(row 10)
[ "${line:12:55}" = "$(draw_row 2)" ] || fail "row 10 does not show draw 2"

keys Down Down
wait_current 3
keys PageDown
wait_current 13
keys Up
wait_current 12
keys End
wait_current "$draws"
line=$(row 10)
[ "${line:12:65}" = "$(printf '%65s' '')" ] || fail "row 10 after the last draw is \"${line:12:65}\", not blank"
keys PageUp
wait_current $((draws - 10))
keys Home
wait_current 1
keys Up PageUp
keys PageDown PageDown
wait_current 21

keys C-z
wait_for "Stopped"
[ "$(pane '#{cursor_flag}')" = 1 ] || fail "the stopped program left the cursor hidden"
keys "stty -a >$(printf '%q' "$ROOT/modes.stopped"); echo modes taken" Enter
wait_for "modes taken"
diff "$ROOT/modes.before" "$ROOT/modes.stopped" >&2 || fail "the stopped program did not hand the terminal back as it was"
keys "fg; echo status=\$?" Enter
wait_for " Gezogene Zahlen auflisten "
wait_current 21
line=$(row 1)
[ "${line:0:3}" = "╔══" ] || fail "after fg the screen is not painted whole from row 1"
screen | grep -F "Stopped" >/dev/null && fail "after fg the shell's text is still on the screen"
keys Down
wait_current 22

tmx resize-window -t "$PANE" -x 70 -y 20
wait_for "Bitte das Terminal auf mindestens 80x24 Zeichen vergrößern"  # the list leaves row 25 free
tmx resize-window -t "$PANE" -x 80 -y 25
wait_for " Gezogene Zahlen auflisten "
wait_current 22
keys Down
wait_current 23

keys Escape
wait_for " Eingabe - Ausgabe "
keys Escape Escape Escape
wait_for "status=0"
echo "PASS"
