# A text on standard error carries no control sequence: a printer setting or
# a fee setting that would set the terminal title is named with the glyphs of
# its control bytes.
binary=$1
# The glyphs below are UTF-8: the message is written in the locale's codeset.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
fail() { echo "FAIL: $*"; exit 1; }

message=$(KUGELFIX_PRINTER=$'x\e]0;PWNED\a' "$binary" 2>&1 >/dev/null </dev/null)
status=$?
[ "$status" = 1 ] || fail "exit code $status, expected 1"
[[ "$message" != *$'\e'* && "$message" != *$'\a'* ]] || fail "control bytes on standard error: $(printf %q "$message")"
[[ "$message" == "KUGELFIX_PRINTER=x←]0;PWNED•: "* ]] || fail "message is \"$message\""
message=$(KUGELFIX_GEBUEHR=$'25\e]0;PWNED\a' "$binary" 2>&1 >/dev/null </dev/null)
status=$?
[ "$status" = 1 ] || fail "fee: exit code $status, expected 1"
[ "$message" = "KUGELFIX_GEBUEHR=25←]0;PWNED•: erlaubt ist die Gebühr je Spielschein und Ziehung in Cent, 0 bis 999999" ] ||
  fail "fee: message is \"$message\""
echo "PASS"
