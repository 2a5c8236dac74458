# Random numbers for Normal-Lotto saved twice to a new file: the file holds the
# shown combination twice, each line "*", six numbers in two characters, "*",
# CR LF; Esc then climbs back through every menu to the orderly end.
source "$(dirname "$0")/lib.sh" "$@"

[ -z "$(find "$WORK/NORMAL" -iname 'zufallsz.z6')" ] || fail "ZUFALLSZ.Z6 exists before the test"

open_saturday_main_menu
keys 1
wait_for "1. Normal Lotto Zahlen ermitteln"
keys 1
wait_for "1. Zufällige Zahlen ermitteln"
keys 1
wait_for "Kombination Nr     1"
keys S
wait_for "Zufallsz"
keys Enter
wait_for "1 = Gespeichert"
keys S
wait_for "2 = Gespeichert"

# The shown combination: three numbers on row 9 and three on row 11 from column 32.
row9=$(row 9)
row11=$(row 11)
shown="${row9:31:15} ${row11:31:15}"
read -r -a numbers <<<"$shown"
[ "${#numbers[@]}" = 6 ] || fail "not six numbers on rows 9 and 11: \"$shown\""
previous=0
for n in "${numbers[@]}"; do
  [[ "$n" =~ ^[0-9]+$ ]] && ((n > previous && n <= 49)) || fail "the numbers $shown are not ascending within 1..49"
  previous=$n
done
line=$(printf '*%2d%2d%2d%2d%2d%2d*' "${numbers[@]}")

file="$WORK/NORMAL/ZUFALLSZ.Z6"
[ -f "$file" ] || fail "no NORMAL/ZUFALLSZ.Z6: $(ls "$WORK/NORMAL")"
expected=$(printf '%s\r\n%s\r\n' "$line" "$line" | od -An -c)
actual=$(od -An -c "$file")
[ "$actual" = "$expected" ] || fail "the file holds
$actual
expected
$expected"

keys Escape
wait_for "1. Zufällige Zahlen ermitteln"
keys Escape
wait_for "1. Normal Lotto Zahlen ermitteln"
keys Escape
leave_from_main_menu
echo "PASS"
