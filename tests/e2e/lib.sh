# Helpers of the end-to-end tests: the real binary in a tmux pane of 80x25
# (80xROWS where the caller sets ROWS), working in a temporary copy of the
# data directory. A test script sources this file with its own arguments: the
# binary and the data directory.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <kugelfix binary> <data directory>" >&2
  exit 2
fi
KUGELFIX=$(realpath "$1")
DATA=$(realpath "$2")
export LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=${TERM:-xterm}

ROOT=$(mktemp -d "${TMPDIR:-/tmp}/kugelfix-e2e.XXXXXX")
WORK="$ROOT/data"  # the program's working directory
cp -r "$DATA" "$WORK"
SOCKET="kugelfix-e2e-$$-$RANDOM"  # a tmux server of this test's own
PANE=kugelfix
TIMEOUT=${E2E_TIMEOUT:-15}  # seconds to wait for anything to appear

# The pane stays when its program ends, keeping the screen as it was left.
# The server stays when its last session is killed, so that a test starting
# the next one never meets a server on its way out.
printf '%s\n' 'set -g remain-on-exit on' 'set -g remain-on-exit-format ""' 'set -s exit-empty off' >"$ROOT/tmux.conf"

tmx() { tmux -L "$SOCKET" -f "$ROOT/tmux.conf" "$@"; }

cleanup() {
  tmx kill-server 2>/dev/null || true
  rm -rf "$ROOT"
}
trap cleanup EXIT

# The pane's rows as shown, each 80 characters with its trailing blanks.
screen() { tmx capture-pane -p -N -t "$PANE"; }
# Row n (1-based) of the pane.
row() { screen | sed -n "$1p"; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- the screen:" >&2
  screen >&2 || true
  exit 1
}

# Runs a shell command line in the pane, in the working copy.
start() { tmx new-session -d -s "$PANE" -x 80 -y "${ROWS:-25}" -c "$WORK" "$1"; }
# Runs the program in the pane, with the given arguments; its exit code is
# written to a file (what tmux reports of a dead pane is not reliable).
start_kugelfix() { start "$(printf '%q ' "$KUGELFIX" "$@"); echo \$? >$(printf '%q' "$ROOT/status")"; }

keys() { tmx send-keys -t "$PANE" "$@"; }
pane() { tmx display -p -t "$PANE" "$1"; }

# Waits until the screen shows the text (a fixed string, blanks included).
wait_for() {
  local deadline=$((SECONDS + TIMEOUT))
  until screen | grep -F -- "$1" >/dev/null; do
    ((SECONDS < deadline)) || fail "no \"$1\" on the screen after $TIMEOUT s"
    sleep 0.05
  done
}

# Waits until the program started by start_kugelfix has ended.
wait_ended() {
  local deadline=$((SECONDS + TIMEOUT))
  until [ -s "$ROOT/status" ]; do
    ((SECONDS < deadline)) || fail "the program has not ended after $TIMEOUT s"
    sleep 0.05
  done
}

exit_status() { cat "$ROOT/status"; }

# Starts the program and opens the main menu of the Saturday draw day.
open_saturday_main_menu() {
  start_kugelfix "$@"
  wait_for "Taste  =  Weiter"
  keys x
  wait_for " Vorauswahl - Menü "
  keys 1
  wait_for " Hauptmenü "
}

# From the main menu: enters today's Saturday draw (six numbers, then ZZ)
# and waits for the question whether to save it.
enter_saturday_draw() {
  keys 2
  wait_for " Bitte geben Sie die Samstags Zahlen ein "
  local number
  for number in "${@:1:6}"; do
    keys "$number" Enter
  done
  wait_for " Z.Zahl "
  keys "$7" Enter
  wait_for " Möchten Sie die Zahlen als Samstags Zahlen speichern "
}

# Checks the Saturday result table, rows 13..18 from column 28: each label
# followed by its count right-aligned in 8 places. Arguments: the six counts.
expect_saturday_win_table() {
  local labels=("6  Richtige/S.Z.? => " "5  Richtige+Z.Z.  => " "5  Richtige       => " "4  Richtige       => "
    "3  Richtige+Z.Z.  => " "3  Richtige       => ")
  local counts=("$@") i line want
  for i in 0 1 2 3 4 5; do
    line=$(row $((13 + i)))
    want=$(printf '%s%8d' "${labels[$i]}" "${counts[$i]}")
    [ "${line:27:29}" = "$want" ] || fail "row $((13 + i)) is \"${line:27:29}\", expected \"$want\""
  done
}

# Checks the counters line on row 20. Arguments: sources, games, targets.
expect_counters() {
  local line
  line=$(row 20)
  [ "${line:2:23}" = "$(printf '%11d Quellzahlen' "$1")" ] || fail "counters: \"$line\""
  [ "${line:29:18}" = "$(printf 'Spiele%12d' "$2")" ] || fail "counters: \"$line\""
  [ "${line:52:23}" = "$(printf ' Zielzahlen %11d' "$3")" ] || fail "counters: \"$line\""
}

# From the main menu: Esc to the draw-day menu and Esc to the end, which must
# come with exit code 0.
leave_from_main_menu() {
  wait_for " Hauptmenü "
  keys Escape
  wait_for " Vorauswahl - Menü "
  keys Escape
  wait_ended
  [ "$(exit_status)" = 0 ] || fail "exit code $(exit_status), expected 0"
}
