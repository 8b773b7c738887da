#!/usr/bin/env python3
"""Expected texts of tst_ShortestChars, computed apart from the code under test.

Each value is an x87 extended long double (64-bit significand). Its shortest text is found by
exact rational arithmetic and plain search: for 1, 2, ... significant digits, the decimals just
below and above the value are tried, the first digit count with one that reads back as the value
(inside the half-unit interval around it, its ends included when the significand is even) wins,
and of two the nearer is taken (a tie to the even last digit). The notation is then fixed or
scientific (d.ddde+XX), whichever is shorter, fixed on a tie. Prints the test's table rows.
Rerun: python3 tests/cli/shortest_expected.py
"""
from fractions import Fraction
import math
import sys

sys.set_int_max_str_digits(0)

MIN_EXPONENT = -16445  # of the last significand bit of the smallest subnormal


def ext(x):
    """The extended long double nearest to x (round to nearest even): (significand, exponent)."""
    x = Fraction(x)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = max(math.floor(math.log2(x)) - 63 if x else MIN_EXPONENT, MIN_EXPONENT)
    while x >= Fraction(2) ** (e + 64):
        e += 1
    while e > MIN_EXPONENT and x < Fraction(2) ** (e + 63):
        e -= 1
    scaled = x / Fraction(2) ** e
    m = math.floor(scaled)
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m == 2**64:
        m, e = 2**63, e + 1
    return sign * m, e


def literal(m, e):
    sign = "-" if m < 0 else ""
    m = abs(m)
    if m == 0:
        return f"{sign}0.0L"
    return f"{sign}0x{m:016X}p{e}L"


def shortest(m, e):
    """Significant digits and exponent of the shortest text that reads back as m * 2^e."""
    m = abs(m)
    if m == 0:
        return "0", 0
    value = Fraction(m) * Fraction(2) ** e
    below = Fraction(1, 2) * Fraction(2) ** e
    if m == 2**63 and e > MIN_EXPONENT:
        below /= 2  # the next value down is half as far
    low, high = value - below, value + Fraction(1, 2) * Fraction(2) ** e
    inclusive = m % 2 == 0

    def inside(x):
        return low <= x <= high if inclusive else low < x < high

    top = len(str(value.numerator)) - len(str(value.denominator))
    while Fraction(10) ** top > value:
        top -= 1
    while Fraction(10) ** (top + 1) <= value:
        top += 1
    for count in range(1, 40):
        exponent = top - count + 1
        unit = Fraction(10) ** exponent
        down = math.floor(value / unit)
        found = [d for d in (down, down + 1) if inside(d * unit)]
        if not found:
            continue
        if len(found) == 2:
            a, b = found
            da, db = value - a * unit, b * unit - value
            found = [a if da < db or (da == db and a % 2 == 0) else b]
        digits = found[0]
        while digits % 10 == 0:
            digits //= 10
            exponent += 1
        return str(digits), exponent
    raise ValueError("no shortest text")


def notation(negative, digits, exponent):
    count = len(digits)
    sci_exp = count - 1 + exponent
    if exponent >= 0:
        fixed = digits + "0" * exponent
    elif sci_exp >= 0:
        fixed = digits[: sci_exp + 1] + "." + digits[sci_exp + 1 :]
    else:
        fixed = "0." + "0" * (-sci_exp - 1) + digits
    mantissa = digits[0] + ("." + digits[1:] if count > 1 else "")
    scientific = f"{mantissa}e{'-' if sci_exp < 0 else '+'}{abs(sci_exp):02d}"
    text = fixed if len(fixed) <= len(scientific) else scientific
    return ("-" if negative else "") + text


def row(name, m, e):
    negative = m < 0 or name.startswith("-")
    digits, exponent = shortest(m, e)
    return f'{{"{name}", {literal(m, e)}, "{notation(negative, digits, exponent)}"}},'


F = Fraction
cases = [
    ("zero", *ext(0)),
    ("3", *ext(3)),
    ("100", *ext(100)),
    ("-1.5", *ext(F(-3, 2))),
    ("0.1", *ext(F(1, 10))),
    ("0.001", *ext(F(1, 1000))),
    ("0.0001", *ext(F(1, 10000))),
    ("1/3", *ext(F(1, 3))),
    ("-2/3", *ext(F(-2, 3))),
    ("123.456", *ext(F(123456, 1000))),
    ("1e18", *ext(10**18)),
    ("1e19", *ext(10**19)),
    ("pi", *ext(F(314159265358979323846264338327950288, 10**35))),
    ("an angle of the 3-4-5 triangle", *ext(F(53130102354155978702, 10**18))),
    ("2^63 - 1", 2**63 - 1, 0),
    ("2^63 - 1/2", 2**64 - 1, -1),
    ("2^63", 2**63, 0),
    ("2^64 - 2", 2**64 - 1, 1),
    ("2^-10", 2**63, -73),
    ("21 digits", 0xF000FEB0BCE240C6, -67),
    ("smallest of the power table", 0xC000000000000000, -328),
    ("below the power table", 0xC000000000000000, -329),
    ("1e-80", *ext(F(1, 10**80))),
    ("largest", 2**64 - 1, 16384 - 64),
    ("smallest normal", 2**63, -16382 - 63),
    ("smallest subnormal", 1, MIN_EXPONENT),
    ("epsilon", 2**63, -63 - 63),
]
print('{"negative zero", -0.0L, "-0"},')
for case in cases:
    print(row(*case))
