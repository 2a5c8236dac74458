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

# A closed standard error stays a descriptor of its own while the program
# runs: neither the folder lock nor an archive opened later lands on 2, where
# a run-time error's message would be written into it.
start "$(printf '%q' "$KUGELFIX") 2>&-"
wait_for "Taste  =  Weiter"
program=$(ps -o pid= --ppid "$(pane '#{pane_pid}')" | tr -d ' ')
[ -n "$program" ] || program=$(pane '#{pane_pid}')
[ "$(readlink "/proc/$program/fd/2")" = /dev/null ] ||
  fail "standard error of the running program is $(readlink "/proc/$program/fd/2")"
tmx kill-session -t "$PANE"
echo "PASS"
