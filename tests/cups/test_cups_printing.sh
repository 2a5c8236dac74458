#!/usr/bin/env bash
# The CUPS printer against a scheduler of this test's own: a private cupsd on
# a free port of 127.0.0.1 with its own folders, and a raw queue whose backend
# keeps the bytes of each job in a file. Every client call names that
# scheduler; the system's scheduler and queues are never touched.
# Usage: test_cups_printing.sh <printer_probe binary>
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <printer_probe binary>" >&2
  exit 2
fi
PROBE=$(realpath "$1")
export PATH="/usr/sbin:/sbin:$PATH"
for tool in cupsd lpadmin lpstat cupsenable cupsdisable cupsaccept cupsreject; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh" >&2; exit 1; }
done

ROOT=$(mktemp -d "${TMPDIR:-/tmp}/kugelfix-cups.XXXXXX")
chmod 755 "$ROOT"
CUPSD_PID=""
cleanup() {
  if [ -n "$CUPSD_PID" ]; then
    kill "$CUPSD_PID" 2>/dev/null || true
    wait "$CUPSD_PID" 2>/dev/null || true
  fi
  rm -rf "$ROOT"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- scheduler log" >&2
  cat "$ROOT/log/error_log" >&2 2>/dev/null || true
  exit 1
}

# The scheduler's folders. Its programs are the system's, seen through links,
# except for the backend folder, which holds only the capture backend.
mkdir -p "$ROOT"/{conf,spool/tmp,cache,state,log,bin/backend,jobs,home,client}
for folder in cgi-bin daemon driver filter monitor notifier; do
  [ -e "/usr/lib/cups/$folder" ] && ln -s "/usr/lib/cups/$folder" "$ROOT/bin/$folder"
done
cat >"$ROOT/bin/backend/capture" <<'EOF'
#!/bin/sh
# Keeps each job's bytes as job-<id> and its title as title-<id> in the
# folder of its URI capture:<folder>.
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Capture"'
  exit 0
fi
folder=${DEVICE_URI#capture:}
printf '%s' "$3" >"$folder/title-$1"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$folder/job-$1.part" && mv "$folder/job-$1.part" "$folder/job-$1"
EOF
# A scheduler run by root starts a backend of mode 0700 as root.
chmod 700 "$ROOT/bin/backend/capture"

free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 40000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
}

start_cupsd() {
  cat >"$ROOT/conf/cupsd.conf" <<EOF
Listen 127.0.0.1:$PORT
LogLevel info
Browsing No
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat >"$ROOT/conf/cups-files.conf" <<EOF
ServerRoot $ROOT/conf
RequestRoot $ROOT/spool
TempDir $ROOT/spool/tmp
CacheDir $ROOT/cache
StateDir $ROOT/state
ServerBin $ROOT/bin
Printcap $ROOT/state/printcap
ErrorLog $ROOT/log/error_log
AccessLog $ROOT/log/access_log
PageLog $ROOT/log/page_log
EOF
  cupsd -f -c "$ROOT/conf/cupsd.conf" -s "$ROOT/conf/cups-files.conf" &
  CUPSD_PID=$!
  for _ in $(seq 100); do
    kill -0 "$CUPSD_PID" 2>/dev/null || { wait "$CUPSD_PID" || true; CUPSD_PID=""; return 1; }
    lpstat -h "$SERVER" -r 2>/dev/null | grep -q "is running" && return 0
    sleep 0.1
  done
  return 1
}

# The clients see only the private scheduler, and no user or system default.
export HOME="$ROOT/home" CUPS_SERVERROOT="$ROOT/client"
unset LPDEST PRINTER CUPS_ENCRYPTION
started=""
for _ in 1 2 3 4 5; do  # another program may take the port first
  PORT=$(free_port)
  SERVER="127.0.0.1:$PORT"
  export CUPS_SERVER="$SERVER"
  if start_cupsd; then started=yes; break; fi
done
[ -n "$started" ] || fail "the private cupsd did not start"

QUEUE=kugelfix
lpadmin -h "$SERVER" -p "$QUEUE" -v "capture:$ROOT/jobs" -E 2>>"$ROOT/log/lpadmin" || fail "lpadmin -p"

probe() { "$PROBE" "$@"; }
# The answer, and nothing on standard error: the screen is the terminal's, no
# message of the printer (nor of libcups) may be written over it.
expect_ready() {  # expected answer, printer setting (unset when missing)
  local answer
  if [ $# -ge 2 ]; then
    answer=$(KUGELFIX_PRINTER=$2 probe ready 2>"$ROOT/ready.err")
  else
    answer=$(env -u KUGELFIX_PRINTER "$PROBE" ready 2>"$ROOT/ready.err")
  fi
  [ "$answer" = "$1" ] || fail "${2-unset}: '$answer' instead of '$1'"
  [ ! -s "$ROOT/ready.err" ] || fail "${2-unset}: standard error: $(cat "$ROOT/ready.err")"
}
job_count() { find "$ROOT/jobs" -name 'job-*' ! -name '*.part' | wc -l; }
newest_job() { find "$ROOT/jobs" -name 'job-*' ! -name '*.part' | sort -V | tail -n 1; }
# The title the newest captured job came with.
newest_title() { local job; job=$(newest_job); cat "$ROOT/jobs/title-${job##*/job-}"; }
# Waits until the count of captured jobs is $1; the newest one's bytes go to stdout.
wait_for_jobs() {
  for _ in $(seq 150); do
    if [ "$(job_count)" -ge "$1" ]; then
      [ "$(job_count)" -eq "$1" ] || fail "$(job_count) jobs instead of $1"
      cat "$(newest_job)"
      return
    fi
    sleep 0.1
  done
  fail "job $1 did not arrive"
}

# Ready: the queue exists, is not stopped and accepts jobs.
expect_ready "ready" "cups:$QUEUE"
expect_ready "not ready" "cups:nosuchqueue"
expect_ready "not ready"  # no default queue yet
cupsdisable -h "$SERVER" "$QUEUE"
expect_ready "not ready" "cups:$QUEUE"
cupsenable -h "$SERVER" "$QUEUE"
expect_ready "ready" "cups:$QUEUE"
cupsreject -h "$SERVER" "$QUEUE"
expect_ready "not ready" "cups:$QUEUE"
cupsaccept -h "$SERVER" "$QUEUE"
expect_ready "ready" "cups:$QUEUE"
[ "$(job_count)" -eq 0 ] || fail "asking for readiness made a job"

# The lines of one run are one job, in UTF-8, lines ended by CR LF, under
# the run's name in UTF-8.
KUGELFIX_PRINTER="cups:$QUEUE" probe print $'Vew - 609: Zuf\x84llige Zahlen ermitteln' \
  " 1) 3  7 14 21 33 45" $'Gr\x81\xE1e \xC4\xC4 \x84' "" "     Ziehung Nr"
printf ' 1) 3  7 14 21 33 45\r\nGr\xc3\xbc\xc3\x9fe \xe2\x94\x80\xe2\x94\x80 \xc3\xa4\r\n\r\n     Ziehung Nr\r\n' >"$ROOT/expected"
wait_for_jobs 1 >"$ROOT/got"
cmp "$ROOT/expected" "$ROOT/got" || fail "job bytes differ: $(od -c "$ROOT/got" | head -n 5)"
[ "$(newest_title)" = $'Vew - 609: Zuf\xc3\xa4llige Zahlen ermitteln' ] || fail "job title \"$(newest_title)\""

# A run without text sends no job.
KUGELFIX_PRINTER="cups:$QUEUE" probe print "Samstagsziehungen 1-1"
sleep 0.5
[ "$(job_count)" -eq 1 ] || fail "an empty run made a job"

# The default queue, when the variable is unset or says cups.
lpadmin -h "$SERVER" -d "$QUEUE"
expect_ready "ready"
expect_ready "ready" "cups"
env -u KUGELFIX_PRINTER "$PROBE" print "Samstagsziehungen 7-9" "default queue"
[ "$(wait_for_jobs 2)" = $'default queue\r' ] || fail "the default queue's job"
[ "$(newest_title)" = "Samstagsziehungen 7-9" ] || fail "job title \"$(newest_title)\""

# A job the queue no longer takes is a run-time error 101.
cupsreject -h "$SERVER" "$QUEUE"
set +e
KUGELFIX_PRINTER="cups:$QUEUE" probe print "Abgewiesen" "refused" 2>"$ROOT/stderr"
code=$?
set -e
[ "$code" -eq 101 ] || fail "a refused job gave exit code $code"
grep -q "Runtime error 101 at printer cups:$QUEUE" "$ROOT/stderr" || fail "message: $(cat "$ROOT/stderr")"
cupsaccept -h "$SERVER" "$QUEUE"

# A file or device that cannot be opened: not ready, quietly too.
expect_ready "not ready" "file:$ROOT/no-such-folder/out.txt"
expect_ready "not ready" "device:$ROOT/no-such-device"

# No scheduler at all: not ready, at once.
kill "$CUPSD_PID"
wait "$CUPSD_PID" 2>/dev/null || true
CUPSD_PID=""
start=$(date +%s)
expect_ready "not ready" "cups:$QUEUE"
expect_ready "not ready"
[ $(($(date +%s) - start)) -le 5 ] || fail "the missing scheduler took too long"
set +e
KUGELFIX_PRINTER="cups:$QUEUE" probe print "Niemand" "nobody there" 2>/dev/null
code=$?
set -e
[ "$code" -eq 101 ] || fail "printing without a scheduler gave exit code $code"
[ "$(job_count)" -eq 2 ] || fail "stray jobs"
echo "CUPS printing: all passed"
