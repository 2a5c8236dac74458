# Every way out hands the terminal back to the shell: the prompt the shell
# writes next is in its default colours, the cursor is shown, lines wrap
# again, and the screen the program left stays whole above it. Checked for
# the normal end, a run-time error, the fatal signals and Ctrl-Z, on 80x25 and
# on 80x24, where the line under the screen is a fresh one scrolled in.
source "$(dirname "$0")/lib.sh" "$@"

mkdir "$ROOT/empty"  # a folder without the archive: run-time error 2 at once
edge="╚$(printf '═%.0s' {1..78})╝"

# The program run from an interactive shell whose prompt shows the last exit
# code; waits for the start screen (or, for the run-time error, the end).
run_from_shell() {
  start "ulimit -c 0; PS1='PROMPT(\$?) ' exec bash --norc --noprofile -i"
  wait_for "PROMPT(0) "
  keys -l "cd $(printf '%q' "$1") && $(printf '%q' "$KUGELFIX")"
  keys Enter
}

program_pid() {
  local pid
  pid=$(ps -o pid= --ppid "$(pane '#{pane_pid}')" | tr -d ' ')
  [ -n "$pid" ] || fail "no program process under the pane's shell"
  echo "$pid"
}

# The prompt after the way out: from column 1 in default colours (a line
# captured alone carries an escape code before each cell whose colours are
# not the default; the program's cells after the prompt may have them), the
# cursor shown behind it, line wrap on.
expect_plain_prompt() {
  local way=$1 status=$2 keep_edge=$3 at line
  wait_for "PROMPT($status) "
  at=$(screen | grep -n -F "PROMPT(" | tail -n 1 | cut -d: -f1)
  line=$(tmx capture-pane -p -e -N -t "$PANE" -S $((at - 1)) -E $((at - 1)))
  [[ "$line" == "PROMPT($status) "* ]] || fail "$way on $ROWS rows: the prompt is not plain: $(printf '%q' "$line")"
  [ "$(pane '#{cursor_flag}')" = 1 ] || fail "$way on $ROWS rows: the cursor is hidden"
  [ "$(pane '#{cursor_y}')" = $((at - 1)) ] || fail "$way on $ROWS rows: the cursor is not on the prompt's row"
  [ "$(pane '#{wrap_flag}')" = 1 ] || fail "$way on $ROWS rows: line wrap is still off"
  if [ "$keep_edge" = edge ]; then
    screen | grep -x -F "$edge" >/dev/null || fail "$way on $ROWS rows: the frame's bottom edge is not whole"
  fi
  tmx kill-session -t "$PANE"
}

for ROWS in 25 24; do
  export ROWS

  run_from_shell "$WORK"
  wait_for "Taste  =  Weiter"
  keys x
  wait_for " Vorauswahl - Menü "
  keys Escape
  expect_plain_prompt "the normal end" 0 no

  run_from_shell "$ROOT/empty"
  wait_for "Runtime error 2"
  expect_plain_prompt "a run-time error" 2 edge

  for case in INT:130 TERM:143 HUP:129 QUIT:131 SEGV:139 ABRT:134; do
    signal=${case%:*}
    run_from_shell "$WORK"
    wait_for "Taste  =  Weiter"
    kill -"$signal" "$(program_pid)"
    expect_plain_prompt "SIG$signal" "${case#*:}" edge
  done

  run_from_shell "$WORK"
  wait_for "Taste  =  Weiter"
  pid=$(program_pid)
  keys C-z
  wait_for "Stopped"
  expect_plain_prompt "Ctrl-Z" 148 edge
  kill -KILL "$pid" 2>/dev/null || true
done
echo "PASS"
