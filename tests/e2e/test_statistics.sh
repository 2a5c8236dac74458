# Saturday, "Ein / Ausgabe": search the number 7 in all draws, then the colour
# setup steps the frame colour and saves it; Esc back through every menu to
# the end with exit code 0.
source "$(dirname "$0")/lib.sh" "$@"

# The first Saturday draw holding 7 among its six numbers, as its list row:
# draw number in 4, Z1 in 8, Z2..Z6 in 7, ZZ in 8.
expected=$(awk '{
  for (i = 0; i < 6; i++) if (substr($0, 2 + 2 * i, 2) + 0 == 7) {
    v = ""
    for (j = 0; j < 7; j++) v = v " " (substr($0, 2 + 2 * j, 2) + 0)
    print NR v
    exit
  }
}' "$WORK/szahlen.dat" | { read -r n a b c d e f z; printf '%4d%8d%7d%7d%7d%7d%7d%8d' "$n" "$a" "$b" "$c" "$d" "$e" "$f" "$z"; })
[ -n "$expected" ] || fail "the demo archive holds no 7"

open_saturday_main_menu
keys 3
wait_for " Eingabe - Ausgabe "

keys 5
wait_for "Geben Sie ein welche Zahl von 1 bis 49 Sie heraussuchen möchten"
[[ "$(row 5)" == *" Zahlen filtern "* ]] || fail "search: no title on row 5"
keys 7 Enter
wait_for "Ab welcher Ziehung sollen die Zahlen gesucht werden ?"
keys Enter
wait_for "Bis zu welcher Ziehung sollen die Zahlen gesucht werden ?"
keys Enter
wait_for "Leertaste = Nochmal"
line=$(row 9)
[ "${line:6:61}" = "Ziehung Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ" ] || fail "search: header \"$line\""
line=$(row 11)
[ "${line:12:55}" = "$expected" ] || fail "search: row 11 is \"${line:12:55}\", expected \"$expected\""
keys Escape
wait_for " Eingabe - Ausgabe "

keys 6
wait_for "An diesem Text sehen Sie welche Farbe Sie als Textfarbe einstellen"
[[ "$(row 5)" == *" Farbeinstellungen "* ]] || fail "colour setup: no title on row 5"
keys 1 9  # frame colour 4 -> 5, then save
keys Escape
wait_for " Eingabe - Ausgabe "
keys Escape
leave_from_main_menu
saved=$(od -An -c "$WORK/sset.set" | tr -s ' \n' ' ')
want=$(printf ' 7\r\n14\r\n 7\r\n14\r\n 5\r\n 7\r\n 0\r\n' | od -An -c | tr -s ' \n' ' ')
[ "$saved" = "$want" ] || fail "sset.set holds \"$saved\", expected \"$want\""
echo "PASS"
