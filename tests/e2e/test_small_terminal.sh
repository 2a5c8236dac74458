# A terminal shrunk below 80x25 shows the request to enlarge it; grown again
# it shows the program's screen as it stands, and the program goes on.
source "$(dirname "$0")/lib.sh" "$@"

start_kugelfix
wait_for "Taste  =  Weiter"
tmx resize-window -t "$PANE" -x 70 -y 20
wait_for "Bitte das Terminal auf mindestens 80x25 Zeichen vergrößern"
screen | grep -F "Taste  =  Weiter" >/dev/null && fail "the screen is still shown on the small terminal"
tmx resize-window -t "$PANE" -x 80 -y 25
wait_for "Taste  =  Weiter"
wait_for "Kugelfix ist ein Programm zur Ermittlung und Auswertung der Lottozahlen"
screen | grep -F "Bitte das Terminal" >/dev/null && fail "the request is still shown"
keys x
wait_for " Vorauswahl - Menü "
echo "PASS"
