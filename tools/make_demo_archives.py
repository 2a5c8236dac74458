#!/usr/bin/env python3
"""Writes the demo draw archives data/szahlen.dat and data/mzahlen.dat.

Demo data only: uniformly random valid draws from a fixed seed, not real draws.
Each line is "*", the six numbers ascending and the additional number, each
right-aligned in two characters, "*", CR LF. Wednesday has two lines per day,
draw A first, then draw B. Run from anywhere: python3 tools/make_demo_archives.py
"""

import pathlib
import random

SATURDAY_DRAWS = 400
WEDNESDAYS = 200  # two lines each
SEED = 4949


def draw_line(rng: random.Random) -> bytes:
    numbers = rng.sample(range(1, 50), 7)
    six, extra = sorted(numbers[:6]), numbers[6]
    return ("*" + "".join(f"{n:2d}" for n in six) + f"{extra:2d}" + "*\r\n").encode("ascii")


def main() -> None:
    data = pathlib.Path(__file__).resolve().parent.parent / "data"
    rng = random.Random(SEED)
    (data / "szahlen.dat").write_bytes(b"".join(draw_line(rng) for _ in range(SATURDAY_DRAWS)))
    (data / "mzahlen.dat").write_bytes(b"".join(draw_line(rng) for _ in range(2 * WEDNESDAYS)))


if __name__ == "__main__":
    main()
