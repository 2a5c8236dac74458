# SIGTERM, SIGINT and SIGHUP while the program runs in raw mode: the terminal
# is sane again afterwards (stty shows icanon and echo, the cursor is shown),
# and the program died of the signal.
source "$(dirname "$0")/lib.sh" "$@"

modes() { stty -a -F "$(pane '#{pane_tty}')"; }
has_word() { grep -E "(^|[ ;])$1([ ;]|\$)" >/dev/null; }

for case in TERM:143 INT:130 HUP:129; do
  signal=${case%:*} status=${case#*:}
  start "$(printf '%q' "$KUGELFIX"); echo \"status=\$?\"; stty -a; sleep 60"  # the pane stays alive to be looked at
  wait_for "Taste  =  Weiter"
  modes | has_word -icanon || fail "not in raw mode while running: $(modes)"
  modes | has_word -echo || fail "echo still on while running"
  [ "$(pane '#{cursor_flag}')" = 0 ] || fail "the cursor is shown while the program runs"

  program=$(ps -o pid= --ppid "$(pane '#{pane_pid}')" | tr -d ' ')
  [ -n "$program" ] || fail "no program process under the pane's shell"
  kill -"$signal" "$program"

  wait_for "status=$status"
  wait_for "icanon"
  screen | has_word icanon || fail "SIG$signal: stty in the pane does not show icanon"
  screen | has_word echo || fail "SIG$signal: stty in the pane does not show echo"
  [ "$(pane '#{cursor_flag}')" = 1 ] || fail "SIG$signal: the cursor is still hidden"
  tmx kill-session -t "$PANE"
done
echo "PASS"
