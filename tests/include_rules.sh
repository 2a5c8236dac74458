# Who may include whom in src/: every #include "..." of every file is checked
# against the layers, from the bottom up. A broken rule names the file, the
# line and the include, and fails the test.
#   bash tests/include_rules.sh SRC_DIR
set -u
src=${1:?usage: include_rules.sh SRC_DIR}

# What a part of the tree may include besides its own folder: the layers
# below it. What two areas both need moves down a layer.
allowed() {
  case $1 in
    platform | systems) echo "" ;;
    screen) echo "platform" ;;
    archive) echo "platform systems" ;;
    program.h) echo "platform screen archive" ;;
    determine | evaluate | stats) echo "program.h platform systems screen archive" ;;
    shell) echo "determine evaluate stats program.h platform systems screen archive" ;;
    main.cpp) echo "shell determine evaluate stats program.h platform systems screen archive" ;;
    *) return 1 ;;
  esac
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
    echo "$file:$line: includes \"$included\": $from/ may include ${rules:-nothing of ours} only" >&2
    broken=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

[ "$broken" = 0 ] && echo "include rules hold"
exit "$broken"
