# The real history into the shipped data folder: `kugelfix import --replace`
# with the sample of the public archive keeps the demo archive as backup;
# then the program's frequency count over all Saturday draws shows how often
# each number was drawn in the sample's weekly draws (every record that is no
# Wednesday), most drawn first, equal counts in the order of the numbers.
source "$(dirname "$0")/lib.sh" "$@"
HISTORY=$(realpath "$(dirname "$0")/../fixtures/archive-sample.json")

(cd "$WORK" && "$KUGELFIX" import --replace "$HISTORY") >"$ROOT/out" 2>"$ROOT/err" ||
  fail "import: exit code $?, $(cat "$ROOT/err")"
[ ! -s "$ROOT/err" ] || fail "import: standard error: $(cat "$ROOT/err")"
grep -q "^szahlen.dat: neu geschrieben mit 29 Ziehungen" "$ROOT/out" || fail "import said: $(cat "$ROOT/out")"
grep -q "^Übersprungen: 15 Mittwochsziehungen" "$ROOT/out" || fail "import said: $(cat "$ROOT/out")"
cmp -s "$DATA/szahlen.dat" "$WORK/SZAHLEN.BAK" || fail "the demo archive is not kept as SZAHLEN.BAK"
cmp -s "$DATA/mzahlen.dat" "$WORK/mzahlen.dat" || fail "mzahlen.dat changed"

# The counts from the sample itself: the numbers of its weekly records.
weekly=$(jq -r '.data[] | "\(.date) \(.Lottozahl | join(" "))"' "$HISTORY" | while read -r date numbers; do
  [ "$(date -d "${date:6:4}-${date:3:2}-${date:0:2}" +%u)" = 3 ] || echo "$numbers"
done)
[ "$(wc -l <<<"$weekly")" = 29 ] || fail "the sample should hold 29 weekly draws"
mapfile -t grid < <(for n in $(seq 1 49); do
  printf '%d %d\n' "$(tr ' ' '\n' <<<"$weekly" | grep -cx "$n")" "$n"
done | sort -k1,1nr -k2,2n)

open_saturday_main_menu
[[ "$(row 4)" == *"Samstags Lotto"* ]] || fail "no draw day on row 4"
keys 3
wait_for " Eingabe - Ausgabe "
keys 2
wait_for "ab Ziehung"
keys Enter
wait_for "bis Ziehung"
keys Enter
wait_for " wurden alle 49 Zahlen so oft, wie folgt gezogen "
# Place k of the sorted table: column 4 + 11 * ((k-1) div 7), row 12 + (k-1) mod 7,
# the number in two places, "=>" and the count in three.
for k in $(seq 1 49); do
  read -r count number <<<"${grid[$((k - 1))]}"
  column=$((4 + 11 * ((k - 1) / 7)))
  line=$(row $((12 + (k - 1) % 7)))
  want=$(printf '%2d=>%3d' "$number" "$count")
  [ "${line:$((column - 1)):7}" = "$want" ] || fail "place $k: \"${line:$((column - 1)):7}\", expected \"$want\""
done
keys Escape
wait_for " Eingabe - Ausgabe "
keys Escape
leave_from_main_menu
echo "PASS"
