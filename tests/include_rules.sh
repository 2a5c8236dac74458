# Who may include whom in src/: every #include "..." of every file is checked
# against the layers, from the bottom up. A broken rule names the file, the
# line and the include, and fails the test.
#   bash tests/include_rules.sh SRC_DIR
set -u
src=${1:?usage: include_rules.sh SRC_DIR}

# What a part of the tree may include besides its own folder.
allowed() {
  case $1 in
    platform) echo "" ;;
    systems) echo "platform" ;;
    screen) echo "platform" ;;
    archive) echo "platform systems" ;;
    program.h) echo "platform screen archive" ;;
    dialogues) echo "program.h platform systems screen archive" ;;
    determine | evaluate | stats) echo "dialogues program.h platform systems screen archive" ;;
    shell) echo "determine evaluate stats dialogues program.h platform systems screen archive" ;;
    main.cpp) echo "shell program.h platform" ;;
    *) return 1 ;;
  esac
}

# Includes that still break a rule and are known to: the widgets and the pure
# archive pieces reach Program until they take a Screen or the data they work on.
pending() {
  case "$1 $2" in
    "screen/"*" program.h") return 0 ;;
    "archive/append_draw.cpp program.h" | "archive/append_draw.cpp screen/text.h") return 0 ;;
    "archive/draw_files.cpp program.h") return 0 ;;
  esac
  return 1
}

# The part of the tree a path below src/ belongs to: its folder, or the file itself at the top.
part() { case $1 in */*) echo "${1%%/*}" ;; *) echo "$1" ;; esac; }

broken=0
cd "$src" || exit 1
while IFS= read -r file; do
  file=${file#./}
  from=$(part "$file")
  if ! rules=$(allowed "$from"); then
    echo "$file: a part of the tree the include rules do not name" >&2
    broken=1
    continue
  fi
  while IFS=: read -r line text; do
    included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
    to=$(part "$included")
    [ "$to" = "$from" ] && continue
    [[ " $rules " == *" $to "* ]] && continue
    pending "$file" "$included" && continue
    echo "$file:$line: includes \"$included\": $from/ may include ${rules:-nothing of ours} only" >&2
    broken=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

[ "$broken" = 0 ] && echo "include rules hold"
exit "$broken"
