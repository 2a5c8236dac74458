# The command line of the real binary in an empty folder: the short options,
# wrong calls refused with exit code 2 and nothing made, and an answer that
# cannot be written as an error.
set -uo pipefail
binary=$(realpath "$1")
data=$(realpath "$2")
fail() { echo "FAIL: $*"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# arguments (one word each, separated by "|") | exit code | what standard output begins with | what standard error holds
cases=(
  "-h|0|Aufruf: kugelfix |"
  "--help|0|Aufruf: kugelfix |"
  "-V|0|kugelfix |"
  "--version|0|kugelfix |"
  "--init|--bogus|2||kugelfix --init: unbekannte Option --bogus"
  "--init|neu|-x|2||kugelfix --init: unbekannte Option -x"
  "--bogus|2||kugelfix: unbekannte Option --bogus"
  "-x|2||kugelfix: unbekannte Option -x"
  "-h|-V|2||kugelfix --help: Option -V gehört nicht hierher"
  "--version|neu|2||kugelfix --version: falscher Aufruf"
  "import|--bogus|x.json|2||kugelfix import: unbekannte Option --bogus"
  "import|-h|2||kugelfix import: Option -h gehört nicht hierher"
  "import|2||kugelfix import: falscher Aufruf"
  "check|--json|2||kugelfix check: keine Spieldatei angegeben"
  "check|--days|so|NORMAL/A.Z6|2||kugelfix check: --days nimmt mi, sa oder mi,sa, nicht \"so\""
)
for case in "${cases[@]}"; do
  IFS="|" read -r -a fields <<<"$case|"  # the closing "|" keeps an empty last field
  count=${#fields[@]}
  want_err=${fields[count - 1]}
  want_out=${fields[count - 2]}
  want_code=${fields[count - 3]}
  arguments=("${fields[@]:0:count-3}")
  folder="$root/case"
  rm -rf "$folder" && mkdir "$folder"
  # Standard input at its end: a screen program started by mistake ends at once.
  (cd "$folder" && "$binary" "${arguments[@]}" </dev/null >"$root/out" 2>"$root/err")
  code=$?
  [ "$code" -eq "$want_code" ] || fail "${arguments[*]}: exit code $code, not $want_code ($(cat "$root/err"))"
  [[ "$(cat "$root/out")" == "$want_out"* ]] || fail "${arguments[*]}: standard output \"$(cat "$root/out")\""
  [ -n "$want_out" ] || [ ! -s "$root/out" ] || fail "${arguments[*]}: standard output \"$(cat "$root/out")\""
  if [ -n "$want_err" ]; then
    grep -qF "$want_err" "$root/err" || fail "${arguments[*]}: standard error \"$(cat "$root/err")\""
    grep -q "^Aufruf: kugelfix " "$root/err" || fail "${arguments[*]}: no usage on standard error"
  else
    [ ! -s "$root/err" ] || fail "${arguments[*]}: standard error \"$(cat "$root/err")\""
  fi
  ! grep -q $'\e' "$root/out" "$root/err" || fail "${arguments[*]}: a control sequence on the terminal"
  [ -z "$(ls -A "$folder")" ] || fail "${arguments[*]}: made $(ls -A "$folder")"
done

# An answer that cannot be written is an error, said on standard error.
folder="$root/case"
rm -rf "$folder" && mkdir "$folder" && cp "$data"/*.set "$folder"
for output in /dev/full closed; do
  for arguments in "--help" "--version" "import --dry-run $data/../tests/fixtures/archive-sample.json"; do
    if [ "$output" = closed ]; then
      # shellcheck disable=SC2086
      (cd "$folder" && "$binary" $arguments </dev/null >&- 2>"$root/err")
    else
      # shellcheck disable=SC2086
      (cd "$folder" && "$binary" $arguments </dev/null >"$output" 2>"$root/err")
    fi
    code=$?
    [ "$code" -eq 1 ] || fail "$arguments to $output: exit code $code"
    grep -q "^kugelfix: Die Ausgabe ließ sich nicht schreiben: " "$root/err" ||
      fail "$arguments to $output: standard error \"$(cat "$root/err")\""
  done
done
echo "PASS"
