# SIGTERM while the program runs in raw mode: the terminal is sane again
# afterwards (stty shows icanon and echo), and the program died of the signal.
source "$(dirname "$0")/lib.sh" "$@"

start "$(printf '%q' "$KUGELFIX"); echo \"status=\$?\"; stty -a"
wait_for "Taste  =  Weiter"

modes() { stty -a -F "$(pane '#{pane_tty}')"; }
has_word() { grep -E "(^|[ ;])$1([ ;]|\$)" >/dev/null; }
modes | has_word -icanon || fail "not in raw mode while running: $(modes)"
modes | has_word -echo || fail "echo still on while running"

program=$(ps -o pid= --ppid "$(pane '#{pane_pid}')" | tr -d ' ')
[ -n "$program" ] || fail "no program process under the pane's shell"
kill -TERM "$program"

wait_for "status=143"
wait_for "icanon"
screen | has_word icanon || fail "stty in the pane does not show icanon"
screen | has_word echo || fail "stty in the pane does not show echo"
echo "PASS"
