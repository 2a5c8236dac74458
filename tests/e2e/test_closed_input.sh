# Standard input closed (<&-) is taken as an input at its end, as /dev/null
# is: the program ends on its first key with "Die Tastatureingabe ist zu
# Ende." and run-time error 100 instead of waiting forever.
source "$(dirname "$0")/lib.sh" "$@"

for input in "<&-" "</dev/null"; do
  rm -f "$ROOT/status"
  start "$(printf '%q' "$KUGELFIX") $input 2>$(printf '%q' "$ROOT/err"); echo \$? >$(printf '%q' "$ROOT/status")"
  wait_ended
  [ "$(exit_status)" = 100 ] || fail "$input: exit code $(exit_status), expected 100"
  [ "$(cat "$ROOT/err")" = "$(printf '%s\n' "Die Tastatureingabe ist zu Ende." "Runtime error 100 at ReadKey")" ] ||
    fail "$input: standard error: $(cat "$ROOT/err")"
  tmx kill-session -t "$PANE"
done
echo "PASS"
