#!/usr/bin/env python3
"""Compares kelvora-solve's CSV batch output of the x87 build with that of a binary128 build.

Each writes every number as the shortest text that reads back as its own long double, so where
binary128 keeps more of a value its text is longer. The two files must have the same rows and
columns, the same text in every cell that is not a number (empty cells, methods, messages), and
in every cell where the numbers differ the binary128 text must be at least as long and its value
within 8 units in the last place of a 64-bit significand of the x87 one: each x87 operation
rounds to such a unit, and a measure comes from a chain of a few of them (the triangles here are
well conditioned). At least one number must differ, or the difference this check describes is
gone.

Usage: csv_digits.py X87_CSV BINARY128_CSV
"""
import csv
import sys
from fractions import Fraction

Units = 8


def number(text):
    try:
        return Fraction(text)
    except (ValueError, ZeroDivisionError):
        return None


def ulp64(value):
    """One unit in the last place of a 64-bit significand at the value's binary exponent."""
    value = abs(value)
    if value == 0:
        return Fraction(0)
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** exponent > value:
        exponent -= 1
    return Fraction(2) ** (exponent - 63)


def main():
    with open(sys.argv[1], newline="", encoding="utf-8") as x87_file:
        x87 = list(csv.reader(x87_file))
    with open(sys.argv[2], newline="", encoding="utf-8") as wide_file:
        wide = list(csv.reader(wide_file))
    problems = []
    if [len(row) for row in x87] != [len(row) for row in wide]:
        problems.append(f"rows and columns differ: {len(x87)} and {len(wide)} rows")
    differing = 0
    worst = Fraction(0)
    for r, (x87_row, wide_row) in enumerate(zip(x87, wide), start=1):
        for c, (a, b) in enumerate(zip(x87_row, wide_row), start=1):
            if a == b:
                continue
            va, vb = number(a), number(b)
            where = f"row {r}, column {x87[0][c - 1]}"
            if va is None or vb is None:
                problems.append(f"{where}: '{a}' and '{b}' differ and are not both numbers")
                continue
            differing += 1
            if len(b) < len(a):
                problems.append(f"{where}: the binary128 text '{b}' is shorter than '{a}'")
            distance = abs(va - vb) / ulp64(max(abs(va), abs(vb)))
            worst = max(worst, distance)
            if distance > Units:
                problems.append(f"{where}: '{a}' and '{b}' are {float(distance):.3g} units apart")
    if differing == 0:
        problems.append("no number differs")
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    if not problems:
        print(f"{differing} numbers longer on binary128, at most {float(worst):.3g} units "
              f"of a 64-bit significand from the x87 ones")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
