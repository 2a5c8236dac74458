# What the program writes outside the screen (help, import summary) is in
# the locale's codeset, as the screen is.
binary=$1
data=$2
fail() { echo "FAIL: $*"; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

help=$(LC_ALL=de_DE.ISO-8859-1 "$binary" --help | LC_ALL=C od -An -tx1 -v | tr -s ' \n' ' ')
[[ "$help" == *" fc 62 65 72 6e 69 6d 6d 74 "* ]] || fail "--help has no \"übernimmt\" in ISO-8859-1"
[[ "$help" != *" c3 "* ]] || fail "--help holds UTF-8 in an ISO-8859-1 locale"

cp "$data"/*.set "$folder"
summary=$(cd "$folder" && LC_ALL=C "$binary" import "$data/../tests/fixtures/archive-sample.json")
[ $? = 0 ] || fail "import failed"
LC_ALL=C grep -q -P '[^\x00-\x7F]' <<<"$summary" && fail "a character outside ASCII in the C locale: $summary"
[[ "$summary" == *"Ubersprungen: 15 Mittwochsziehungen"* ]] || fail "summary is \"$summary\""

summary=$(cd "$folder" && LC_ALL=de_DE.ISO-8859-1 "$binary" import "$data/../tests/fixtures/archive-sample.json" |
  LC_ALL=C od -An -tx1 -v | tr -s ' \n' ' ')
[[ "$summary" == *" dc 62 65 72 73 70 72 75 "* && "$summary" != *" c3 "* ]] || fail "the summary is not in ISO-8859-1"
echo "PASS"
