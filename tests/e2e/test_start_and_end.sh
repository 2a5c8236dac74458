# Start, choose Saturday, leave both menus with Esc: exit code 0, and the end
# screen stays on the terminal with the cursor on row 20.
source "$(dirname "$0")/lib.sh" "$@"

start_kugelfix
wait_for "Taste  =  Weiter"
[[ "$(row 23)" == *"Taste  =  Weiter"* ]] || fail "start screen: no \"Taste  =  Weiter\" on row 23"
keys x
wait_for " Vorauswahl - Menü "
keys 1
wait_for " Hauptmenü "
[[ "$(row 4)" == *"Samstags Lotto"* ]] || fail "main menu: no draw day on row 4"
keys Escape
wait_for " Vorauswahl - Menü "
keys Escape
wait_ended

[ "$(exit_status)" = 0 ] || fail "exit code $(exit_status), expected 0"
first=$(row 1)
[ "${first:31:17}" = " Kugelfix Ende ! " ] || fail "row 1 is \"$first\", expected \" Kugelfix Ende ! \" from column 32"
others=$(screen | sed -n '2,25p' | tr -d ' \n')
[ -z "$others" ] || fail "the end screen holds more than its one line"
[ "$(pane '#{cursor_y}')" = 19 ] || fail "cursor on row $(($(pane '#{cursor_y}') + 1)), expected 20"
echo "PASS"
