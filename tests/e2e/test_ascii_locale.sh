# In the C locale every cell is one ASCII character: the frame in look-alikes,
# an umlaut as its letter, each in its own column.
source "$(dirname "$0")/lib.sh" "$@"

start "LC_ALL=C LANG=C $(printf '%q' "$KUGELFIX")"
wait_for "Taste  =  Weiter"
[ "$(row 1)" = "+$(printf '=%.0s' {1..78})+" ] || fail "row 1 is \"$(row 1)\", expected the frame in ASCII"
[[ "$(row 5)" == "|      fur Normal-Lotto und Vollsystem ohne Bankzahlen sowie Vew-System        |" ]] ||
  fail "row 5 is \"$(row 5)\""
screen | LC_ALL=C grep -q -P '[^\x00-\x7F]' && fail "a character outside ASCII on the screen"
echo "PASS"
