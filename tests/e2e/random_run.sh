# The real binary in a real terminal under random bytes: keys, Alt and
# function keys in their terminal forms, broken escape sequences and odd
# bytes, on data folders of several kinds (as shipped, full archives of 3000
# draws, empty archives, archives with bad lines, odd game-number files).
# Each run must end with exit code 0 or the run-time error its folder allows
# (201 for a bad archive line), leave well-formed files and hand back the
# terminal with the cursor shown, line wrap on and the attributes reset.
# Everything follows from the seed: seeds 1..KUGELFIX_RANDOM_SEEDS (default
# 5, one of each folder kind), or the single seed KUGELFIX_RANDOM_SEED. A failure names the seed and
# the bytes sent. Usage: random_run.sh <kugelfix binary> <data directory>
source "$(dirname "$0")/lib.sh" "$@"

KEYS_PER_RUN=${KUGELFIX_RANDOM_KEYS:-250}
VARIANTS=5
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# The generator: a 31-bit linear congruential one, the same in every bash.
state=1
next() {
  state=$(((state * 1103515245 + 12345) & 0x7FFFFFFF))
  value=$(((state >> 8) % $1))
}

# Key forms as hex bytes for send-keys -H; "%d" stands for a random digit.
KEY_FORMS=(
  "0d" "1b" "7f" "08" "20" "73" "53" "64" "6c" "6a" "6e" "61" "78" "09"
  "1b 5b 41" "1b 5b 42" "1b 5b 43" "1b 5b 44" "1b 4f 41" "1b 4f 42"  # arrows, normal and application mode
  "1b 5b 48" "1b 5b 46" "1b 5b 31 7e" "1b 5b 34 7e" "1b 5b 35 7e" "1b 5b 36 7e" "1b 5b 32 7e" "1b 5b 33 7e"
  "1b 4f 50" "1b 4f 51" "1b 4f 52" "1b 4f 53" "1b 5b 31 31 7e" "1b 5b 31 35 7e" "1b 5b 32 34 7e"  # F1..F4, F1, F5, F12
  "1b 5b 31 3b 35 41" "1b 5b 31 3b 32 50" "1b 5b 31 35 3b 35 7e" "1b 5b 31 3b 33 43"  # modified keys
  "1b 78" "1b 32" "1b 35" "1b 71" "1b 1b" "1b 0d"  # Alt+x, Alt+2, Alt+5, Alt+q, Esc Esc, Alt+Return
  "1b 5b" "1b 4f" "1b 5b 31 3b" "1b 5b 39 39 39 39 39 39 39 39 39 39 7e" "1b 5d 30 3b 78 07" "1b 50 71 1b 5c"  # broken and odd sequences
  "c3 a4" "c3 9f" "c3" "e2 82 ac" "ff" "80" "00" "01" "07" "1f"  # UTF-8, cut UTF-8, odd bytes
)

# Appends one key to the run's bytes: digits and numbers most, as every menu
# takes them, then the forms above.
add_key() {
  next 10
  if ((value < 4)); then
    next 10
    keys_hex+=" 3$value"
  elif ((value < 6)); then
    next 50
    local digit
    for digit in $(printf '%d' "$value" | sed 's/./& /g'); do keys_hex+=" 3$digit"; done
    keys_hex+=" 0d"
  else
    next ${#KEY_FORMS[@]}
    keys_hex+=" ${KEY_FORMS[$value]}"
  fi
}

# Archive lines of random draws (six ascending numbers and a different ZZ),
# from the run's generator state: the count given.
draw_lines() {
  awk -v count="$1" -v state="$state" 'BEGIN {
    state = state % 2147483646 + 1
    for (line = 0; line < count; line++) {
      delete taken
      for (k = 0; k < 7; k++) {
        do { state = (state * 16807) % 2147483647; n = state % 49 + 1 } while (n in taken)
        taken[n] = 1
        draw[k] = n
      }
      for (i = 1; i < 6; i++) for (j = i; j > 0 && draw[j - 1] > draw[j]; j--) { t = draw[j]; draw[j] = draw[j - 1]; draw[j - 1] = t }
      printf "*%2d%2d%2d%2d%2d%2d%2d*\r\n", draw[0], draw[1], draw[2], draw[3], draw[4], draw[5], draw[6]
    }
  }'
}

# The data folder of the run's kind; sets allowed to the exit codes it may end with.
prepare_folder() {
  rm -rf "$WORK" "$ROOT/original"
  cp -r "$DATA" "$WORK"
  allowed="0"
  case $1 in
    0) kind="as shipped" ;;
    1)
      kind="full archives"
      draw_lines 3000 >"$WORK/szahlen.dat"
      head -n 2999 "$WORK/szahlen.dat" >"$WORK/mzahlen.dat"
      ;;
    2)
      kind="empty archives"
      : >"$WORK/szahlen.dat"
      : >"$WORK/mzahlen.dat"
      ;;
    3)
      kind="bad archive lines"
      printf '* 3 11 19 27 30 50 8*\r\n' >>"$WORK/szahlen.dat"
      printf 'Kaffee\r\n' >>"$WORK/mzahlen.dat"
      allowed="0 201"
      ;;
    4)
      kind="odd game-number files"
      printf '* 1 2 3\r\nxx\r\n*49 0 -1 99 7 8*\r\n* 1 2 3 4 5 6*' >"$WORK/NORMAL/ODD.Z6"
      printf '\x1a* 1 2 3 4 5 6 7*\r\n' >"$WORK/VOLL/LEER.Z7"
      rm -rf "$WORK/VEW"
      ;;
  esac
  cp -r "$WORK" "$ROOT/original"
}

report() {
  echo "FAIL: seed $seed ($kind): $*" >&2
  echo "--- the bytes sent (hex):$keys_hex" >&2
  echo "--- standard error:" >&2
  cat "$ROOT/stderr" >&2 2>/dev/null || true
  fail "replay with KUGELFIX_RANDOM_SEED=$seed"
}

# An archive line as written: "*", seven two-character fields, "*"; six
# ascending numbers 1..49 and a ZZ 1..49 not among them (0 on Saturday).
check_archive() {
  local file=$1 saturday=$2 original=$ROOT/original/$1 result=$WORK/$1 bad
  local size
  size=$(stat -c %s "$original")
  if ! head -c "$size" "$result" | cmp -s - "$original"; then
    report "$file no longer begins with what it held"
  fi
  bad=$(tail -c +$((size + 1)) "$result" | awk -v saturday="$saturday" '
    function field(k) { return substr($0, 2 + 2 * k, 2) }
    {
      if ($0 !~ /\r$/) { print "no CR LF: " $0; next }
      line = substr($0, 1, length($0) - 1)
      if (length(line) != 16 || substr(line, 1, 1) != "*" || substr(line, 16, 1) != "*") { print line; next }
      for (k = 0; k < 7; k++) {
        f = field(k)
        if (f !~ /^( [0-9]|[1-4][0-9])$/) { print line; next }
        n[k] = f + 0
      }
      for (k = 0; k < 6; k++) if (n[k] < 1 || n[k] > 49 || (k > 0 && n[k] <= n[k - 1])) { print line; next }
      if (n[6] == 0 && saturday) next
      if (n[6] < 1 || n[6] > 49) { print line; next }
      for (k = 0; k < 6; k++) if (n[k] == n[6]) { print line; next }
    }')
  [ -z "$bad" ] || report "$file holds a line not of the archive format: $bad"
  [ "$(tail -c 1 "$result" | od -An -tx1 | tr -d ' ')" = 0a ] || [ ! -s "$result" ] || report "$file does not end with CR LF"
}

# A colour file: seven lines of one value each, CR LF.
check_colours() {
  local result=$WORK/$1
  [ "$(grep -c '' "$result")" = 7 ] || report "$1 does not hold seven lines"
  grep -qvE '^ *[0-9]{1,3}'$'\r''$' "$result" && report "$1 holds a line that is not one value: $(grep -vE '^ *[0-9]{1,3}'$'\r''$' "$result" | head -1 | od -c)"
  [ "$(tail -c 1 "$result" | od -An -tx1 | tr -d ' ')" = 0a ] || report "$1 does not end with CR LF"
}

# A game-number file the run wrote or changed: what it held before (if it is
# still its beginning) followed by lines of distinct numbers 1..49 in the
# count its extension names, each "*", two characters a number, "*", CR LF.
check_game_file() {
  local relative=$1 result=$WORK/$1 original=$ROOT/original/$1 count rest
  count=${relative##*.[Zz]}
  [[ $count =~ ^[0-9]+$ ]] || report "$relative: a game-number file without its count"
  if [ -f "$original" ] && cmp -s "$original" "$result"; then return; fi
  rest=$result
  if [ -f "$original" ] && head -c "$(stat -c %s "$original")" "$result" | cmp -s - "$original"; then
    rest=$ROOT/rest
    tail -c +$(($(stat -c %s "$original") + 1)) "$result" >"$rest"
  fi
  local bad
  bad=$(awk -v count="$count" '
    {
      if ($0 !~ /\r$/) { print "no CR LF: " $0; next }
      line = substr($0, 1, length($0) - 1)
      if (line == "" && NR == 1) next  # the line end that mended an open last line
      if (length(line) != 2 * count + 2 || substr(line, 1, 1) != "*" || substr(line, length(line), 1) != "*") { print line; next }
      delete seen
      for (k = 0; k < count; k++) {
        f = substr(line, 2 + 2 * k, 2)
        if (f !~ /^( [1-9]|[1-4][0-9])$/ || f + 0 > 49 || (f + 0) in seen) { print line; next }
        seen[f + 0] = 1
      }
    }' "$rest")
  [ -z "$bad" ] || report "$relative holds a line not of the game-file format: $bad"
}

check_files() {
  check_archive szahlen.dat 1
  check_archive mzahlen.dat 0
  check_colours sset.set
  check_colours mset.set
  local folder file name
  for folder in NORMAL VEW VOLL; do
    [ -d "$ROOT/original/$folder" ] || { [ ! -e "$WORK/$folder" ] || report "the program created the folder $folder"; continue; }
    for file in "$WORK/$folder"/*; do
      [ -e "$file" ] || continue
      name=${file##*/}
      if [ ! -e "$ROOT/original/$folder/$name" ]; then
        [[ $name =~ ^[A-Z0-9_-]{1,8}\.Z[0-9]{1,2}$ ]] || report "a new game-number file with the name \"$name\""
      fi
      check_game_file "$folder/$name"
    done
  done
  ls "$WORK" | grep -q '\.tmp$' && report "a temporary file stayed behind: $(ls "$WORK" | grep '\.tmp$')"
  return 0
}

# The seed's bytes in pieces of one to six keys; between pieces a pause, so
# that a lone Esc waits out the decoder's window and is the Esc key.
make_pieces() {
  local piece="" key before
  keys_hex=""
  pieces=()
  for ((k = 0; k < KEYS_PER_RUN; k++)); do
    before=$keys_hex
    add_key
    key=${keys_hex#"$before"}
    piece+="$key"
    next 4
    if ((value == 0)) || [[ $key == " 1b" ]]; then
      pieces+=("$piece")
      piece=""
    fi
  done
  pieces+=("$piece")
}

# Sends the pieces from next_piece on until they are all sent or the program
# has ended.
send_pieces() {
  while ((next_piece < ${#pieces[@]})); do
    [ -s "$ROOT/status" ] && return 0
    # shellcheck disable=SC2086
    [ -n "${pieces[$next_piece]}" ] && keys -H ${pieces[$next_piece]}
    next_piece=$((next_piece + 1))
    sleep 0.04
  done
}

# Climbs out with Esc (and "n" for a question that takes no Esc) until the
# program has ended. The pane lives on after it (a dead pane shows no cursor).
finish() {
  local deadline=$((SECONDS + 60)) tries=0
  until [ -s "$ROOT/status" ]; do
    ((SECONDS < deadline)) || report "the program has not ended after the keys"
    if ((tries++ % 4 == 3)); then keys -H 6e; else keys -H 1b; fi
    sleep 0.15
  done
}

# One start of the program in the folder as the runs before left it: the
# pieces from next_piece on, then out with Esc; its end is checked.
run_program() {
  rm -f "$ROOT/status" "$ROOT/stderr"
  tmx kill-server 2>/dev/null || true
  start "$(printf '%q' "$KUGELFIX") 2>$(printf '%q' "$ROOT/stderr"); echo \$? >$(printf '%q' "$ROOT/status"); printf '\r\nENDMARK'; exec sleep 120"
  local deadline=$((SECONDS + TIMEOUT))
  until [ -s "$ROOT/status" ] || screen | grep -qF "Taste  =  Weiter"; do
    ((SECONDS < deadline)) || report "no start screen after $TIMEOUT s"
    sleep 0.05
  done
  send_pieces
  finish
  wait_for "ENDMARK"
  local code
  code=$(cat "$ROOT/status")
  grep -qE "AddressSanitizer|LeakSanitizer|runtime error:|terminate called" "$ROOT/stderr" && report "a sanitizer or the C++ runtime reported a fault"
  [[ " $allowed " == *" $code "* ]] || report "exit code $code, allowed: $allowed"
  if [ "$code" != 0 ]; then
    tail -n 1 "$ROOT/stderr" | grep -qE "^Runtime error $code at " || report "exit code $code without its \"Runtime error $code at\" line"
  fi
  [ "$(pane '#{cursor_flag}')" = 1 ] || report "the cursor stays hidden"
  [ "$(pane '#{wrap_flag}')" = 1 ] || report "line wrap stays off"
  [ "$(pane '#{insert_flag}')" = 0 ] || report "insert mode stays on"
  local at
  at=$(screen | grep -n -F ENDMARK | tail -1 | cut -d: -f1)
  [[ "$(tmx capture-pane -p -e -t "$PANE" -S $((at - 1)) -E $((at - 1)))" == ENDMARK* ]] ||
    report "text after the program does not come in the terminal's plain colours"
  codes+=" $code"
  check_files
}

# A seed: its folder and bytes; the program is started again with the bytes
# left until all are sent (a run that ends early would waste them).
run_seed() {
  seed=$1
  state=$seed
  prepare_folder $(((seed - 1) % VARIANTS))
  make_pieces
  next_piece=0
  codes=""
  local starts=0
  while ((next_piece < ${#pieces[@]} && starts < 8)); do
    starts=$((starts + 1))
    run_program
  done
  echo "seed $seed ($kind): $starts starts, exit codes$codes"
}

if [ -n "${KUGELFIX_RANDOM_SEED:-}" ]; then
  run_seed "$KUGELFIX_RANDOM_SEED"
else
  for ((s = 1; s <= ${KUGELFIX_RANDOM_SEEDS:-5}; s++)); do run_seed "$s"; done
fi
echo "PASS"
