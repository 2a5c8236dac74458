# 80x24 is enough for the program; a terminal shrunk below it shows the
# request to enlarge it; grown again it shows the program's screen as it
# stands, and the program goes on.
source "$(dirname "$0")/lib.sh" "$@"

ROWS=24 start_kugelfix
wait_for "Taste  =  Weiter"
screen | grep -F "Bitte das Terminal" >/dev/null && fail "80x24 shows the request"
[[ "$(row 1)" == "╔"* ]] || fail "row 1 is not the frame's top edge: \"$(row 1)\""
for size in "70 24" "80 23"; do
  read -r x y <<<"$size"
  tmx resize-window -t "$PANE" -x "$x" -y "$y"
  wait_for "Bitte das Terminal auf mindestens 80x24 Zeichen vergr"
  screen | grep -F "Taste  =  Weiter" >/dev/null && fail "the screen is still shown on ${x}x$y"
  tmx resize-window -t "$PANE" -x 80 -y 24
  wait_for "Taste  =  Weiter"
  wait_for "Kugelfix ist ein Programm zur Ermittlung und Auswertung der Lottozahlen"
  screen | grep -F "Bitte das Terminal" >/dev/null && fail "the request is still shown on 80x24"
  [[ "$(row 1)" == "╔"* ]] || fail "row 1 is not the frame's top edge after growing: \"$(row 1)\""
done
keys x
wait_for " Vorauswahl - Menü "
echo "PASS"
