#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while, all at once, each from
# its seed corpus tests/fuzz/<target>/ (new inputs go to a temporary corpus,
# the seeds stay as they are). An input that breaks a target is kept as
# <build>/artifacts/<target>-crash-... and named with the command that
# replays it. Usage: run.sh <fuzz build directory> [seconds per target]
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 <fuzz build directory> [seconds]" >&2
  exit 2
fi
BUILD=$(realpath "$1")
SECONDS_EACH=${2:-5}
SEEDS=$(realpath "$(dirname "$0")")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kugelfix-fuzz-run.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$BUILD/artifacts"

pids=()
names=()
for binary in "$BUILD"/fuzz_*; do
  name=${binary##*/fuzz_}
  mkdir -p "$WORK/$name"
  "$binary" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$BUILD/artifacts/$name-" "$WORK/$name" "$SEEDS/$name" >"$WORK/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
[ ${#pids[@]} -gt 0 ] || { echo "no fuzz targets in $BUILD" >&2; exit 1; }

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz $name: $(grep -Eo '#[0-9]+ +DONE.*' "$WORK/$name.log" || grep -Eo 'Done [0-9]+ runs.*' "$WORK/$name.log" | tail -1)"
  else
    failed=1
    echo "FAIL: fuzz target $name" >&2
    tail -n 40 "$WORK/$name.log" >&2
    grep -o "Test unit written to .*" "$WORK/$name.log" | sed "s|Test unit written to |replay: $BUILD/fuzz_$name |" >&2 || true
  fi
done
exit $failed
