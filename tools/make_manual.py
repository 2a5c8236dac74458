#!/usr/bin/env python3
"""Writes the operating manual data/hilfe.hlp from its UTF-8 source tools/hilfe.txt.

The viewer shows the file as it stands: code page 437, CR LF line ends, at most
200 lines of at most 78 characters, no control characters. The script refuses
a source that breaks these rules. Run from anywhere: python3 tools/make_manual.py
"""

import pathlib
import sys

MAX_LINES = 200
MAX_WIDTH = 78


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    lines = (root / "tools" / "hilfe.txt").read_text(encoding="utf-8").splitlines()
    errors = []
    if len(lines) > MAX_LINES:
        errors.append(f"{len(lines)} lines, at most {MAX_LINES}")
    for number, line in enumerate(lines, 1):
        if len(line) > MAX_WIDTH:
            errors.append(f"line {number}: {len(line)} characters, at most {MAX_WIDTH}")
        if any(ord(ch) < 32 or ord(ch) == 127 for ch in line):
            errors.append(f"line {number}: control character")
        try:
            line.encode("cp437")
        except UnicodeEncodeError as error:
            errors.append(f"line {number}: {error.object[error.start]!r} has no CP437 form")
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    (root / "data" / "hilfe.hlp").write_bytes("".join(line + "\r\n" for line in lines).encode("cp437"))
    print(f"data/hilfe.hlp: {len(lines)} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
