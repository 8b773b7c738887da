#!/usr/bin/env python3
"""Compares the engine fingerprint of one build (another architecture) with a reference one.

Each line of a fingerprint is one solve: its number, the method, the outcome, the input flags
and sixteen numbers in C's %La form. Reports every line whose outcome or input flags differ,
and for the numbers of lines with the same outcome how far apart they are in units in the last
place of a 64-bit significand (the x87 extended format's): exactly, from the hex digits, so
that a 113-bit binary128 value is compared without rounding it first.

A distance is counted in the units of the larger of the two numbers, so a number that is the
small difference of large ones (an angle near 0 after (pi - x) - y) can be many units apart
while the inputs that made it are one unit apart.

Usage: compare-fingerprints.py [--same-outcomes | --outcomes-differ-at=N,...] REFERENCE OTHER
       [ULPS]
Prints how many numbers are identical, within 1, within ULPS (default 4) units and beyond.
Exit status 1 when the files do not match line for line; with --same-outcomes when an outcome
or the input flags of a solve differ; with --outcomes-differ-at when they differ in other
solves than those numbered, or not in all of them.
"""
import re
import sys
from fractions import Fraction

HEX = re.compile(r"^(-?)0x([0-9a-f]+)(?:\.([0-9a-f]*))?p([+-]\d+)$")
MIN_EXPONENT = -16382  # of the smallest normal number in both formats
SIGNIFICAND_BITS = 64


def parse(text):
    """The exact value of a %La number, or the text itself for an infinity or a NaN."""
    match = HEX.match(text)
    if not match:
        return text
    sign, whole, fraction, exponent = match.groups()
    fraction = fraction or ""
    digits = int(whole + fraction, 16)
    value = Fraction(digits) * Fraction(2) ** (int(exponent) - 4 * len(fraction))
    return -value if sign else value


def exponent_of(value):
    """floor(log2(|value|)) of a non-zero exact value."""
    value = abs(value)
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** exponent > value:
        exponent -= 1
    return exponent


def ulps_apart(a, b):
    if isinstance(a, str) or isinstance(b, str):
        return 0 if a == b else float("inf")
    if a == b:
        return 0
    larger = max(abs(a), abs(b))
    ulp = Fraction(2) ** (max(exponent_of(larger), MIN_EXPONENT) - (SIGNIFICAND_BITS - 1))
    return float(abs(a - b) / ulp)


def split(line):
    fields = line.split()
    return fields[0], " ".join(fields[1:4]), fields[4:]


def main(arguments):
    expected = None  # the solves whose outcomes may and must differ; None: not checked
    if arguments[:1] == ["--same-outcomes"]:
        expected, arguments = set(), arguments[1:]
    elif arguments and arguments[0].startswith("--outcomes-differ-at="):
        listed = arguments[0].split("=", 1)[1]
        expected, arguments = set(filter(None, listed.split(","))), arguments[1:]
    reference_path, other_path = arguments[0], arguments[1]
    limit = float(arguments[2]) if len(arguments) > 2 else 4
    with open(reference_path) as reference, open(other_path) as other:
        reference_lines = reference.read().splitlines()
        other_lines = other.read().splitlines()
    if len(reference_lines) != len(other_lines):
        print(f"different number of solves: {len(reference_lines)} and {len(other_lines)}")
        return 1
    outcome_differences = []
    numbers = identical = within_one = beyond = 0
    largest, largest_at = 0.0, None
    for left, right in zip(reference_lines, other_lines):
        number, left_outcome, left_values = split(left)
        _, right_outcome, right_values = split(right)
        if left_outcome != right_outcome:
            outcome_differences.append(
                (number, f"  solve {number}: {left_outcome}  |  {right_outcome}"))
            continue
        for index, (a, b) in enumerate(zip(left_values, right_values)):
            distance = ulps_apart(parse(a), parse(b))
            numbers += 1
            identical += distance == 0
            within_one += 0 < distance <= 1
            beyond += distance > limit
            if distance > largest:
                largest, largest_at = distance, f"solve {number}, number {index + 1}: {a} | {b}"
    print(f"solves: {len(reference_lines)}, outcome or input flags different: "
          f"{len(outcome_differences)}")
    for _, line in outcome_differences:
        print(line)
    print(f"numbers of the solves with the same outcome: {numbers}; identical: {identical}, "
          f"1 ulp (64-bit significand) apart or less: {within_one}, "
          f"more than {limit:g} ulps apart: {beyond}")
    print(f"largest distance: {largest:.3g} ulps" + (f" ({largest_at})" if largest_at else ""))
    differing = {number for number, _ in outcome_differences}
    if expected is not None and differing != expected:
        print(f"outcomes expected to differ in solves {sorted(expected, key=int) or 'none'}, "
              f"differ in {sorted(differing, key=int) or 'none'}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
