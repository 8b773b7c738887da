#!/usr/bin/env python3
"""Expected values of the engine tests from an independent source, mpmath.

Every value is computed with 256-bit precision and rounded to nearest, ties to even, to the
extended format's 64-bit significand; a chain of operations is rounded after each operation, as
the engine's arithmetic rounds. The results are printed as hexadecimal long double literals for
the tests (CheckedMathTest.cpp, SolveTest.cpp, and the rows of FormulaTest.cpp).
Rerun: python3 tests/engine/expected_values.py (needs python3-mpmath).
"""
import itertools
import math

import mpmath

mpmath.mp.prec = 256


def ext(x):
    """x rounded to the extended format (64-bit significand, round to nearest even)."""
    with mpmath.workprec(64):
        return +mpmath.mpf(x)


def literal(x):
    x = ext(x)
    if x == 0:
        return "0.0L"
    sign = "-" if x < 0 else ""
    man, exp = abs(x).man, abs(x).exp
    shift = 64 - man.bit_length()  # a full 64-bit significand, as the format holds it
    return f"{sign}0x{man << shift:016X}p{exp - shift}L"


def mpf(x):
    return mpmath.mpf(x)


def sub(a, b):
    return ext(mpf(a) - mpf(b))


def mul(a, b):
    return ext(mpf(a) * mpf(b))


def div(a, b):
    return ext(mpf(a) / mpf(b))


def sqrt(a):
    return ext(mpmath.sqrt(mpf(a)))


def sin(a):
    return ext(mpmath.sin(mpf(a)))


def cos(a):
    return ext(mpmath.cos(mpf(a)))


def atan2(y, x):
    return ext(mpmath.atan2(mpf(y), mpf(x)))


def arccos(x):
    """The engine's arc cosine: atan2(sqrt(1 - x * x), x), each step rounded."""
    return atan2(sqrt(sub(1, mul(x, x))), x)


PI = ext(mpmath.pi)


def main():
    rows = [
        # CheckedMathTest: ordinary arguments. The decimal inputs are first rounded to the
        # extended format, as a long double literal is.
        ("sqrt of two", sqrt(2)),
        ("sqrt of 0.3", sqrt(ext("0.3"))),
        ("sin of 0.81", sin(ext("0.81"))),
        ("sin of 3", sin(3)),
        ("sin of -100", sin(-100)),
        ("cos of 1.17", cos(ext("1.17"))),
        ("cos of 2.5", cos(ext("2.5"))),
        ("arccos of 0.3", arccos(ext("0.3"))),
        ("arccos of -0.7", arccos(ext("-0.7"))),
        # SolveTest: the 3-4-5 triangle. Alpha is arccos(3/5) as the engine computes it from the
        # sides, ((AB*AB + AC*AC) - BC*BC) / ((AC*2)*AB) = 18/30 rounded; Gamma = (pi - Alpha) - pi/2.
        ("3-4-5 Alpha", arccos(div(18, 30))),
        ("3-4-5 Gamma", sub(sub(PI, arccos(div(18, 30))), div(PI, 2))),
        ("arccos(0.8) exactly", ext(mpmath.acos(mpmath.mpf(4) / 5))),
    ]
    for name, value in rows:
        print(f"{name}: {literal(value)}")
    print()
    print("FormulaTest rows:")
    for row in FORMULA_ROWS:
        print(formula_row(*row))


# FormulaTest: each method's formulas, written in the parameters' names with the grouping of
# every operation, evaluated in a chosen format. Square roots and the four arithmetic operations
# are correctly rounded on every machine; the C library's sine, cosine and arc tangent may be
# off by one in the last place, so each of their results is taken either side of the exact value.


class Format:
    """Arithmetic rounded to `prec` bits after each operation. For the library functions,
    `choices` says for each call in turn whether its result is rounded down (0) or up (1);
    without it they are rounded to nearest."""

    def __init__(self, prec, choices=None):
        self.prec = prec
        self.choices = iter(choices) if choices is not None else None
        self.calls = 0

    def round(self, x):
        with mpmath.workprec(self.prec):
            return +mpmath.mpf(x)

    def library(self, exact):
        self.calls += 1
        if self.choices is None:
            return self.round(exact)
        rounding = "f" if next(self.choices) == 0 else "c"
        with mpmath.workprec(self.prec):
            return mpmath.mpf(exact, rounding=rounding)

    def add(self, a, b):
        return self.round(mpf(a) + mpf(b))

    def sub(self, a, b):
        return self.round(mpf(a) - mpf(b))

    def mul(self, a, b):
        return self.round(mpf(a) * mpf(b))

    def div(self, a, b):
        return self.round(mpf(a) / mpf(b))

    def sqrt(self, a):
        return self.round(mpmath.sqrt(mpf(a)))

    def sin(self, a):
        return self.library(mpmath.sin(mpf(a)))

    def cos(self, a):
        return self.library(mpmath.cos(mpf(a)))

    def arccos(self, x):
        return self.library(mpmath.atan2(self.sqrt(self.sub(1, self.mul(x, x))), x))

    def pi(self):
        return self.round(mpmath.pi)


GIVEN = dict(AB="7.3", BC="5.7", AC="6.1", Alpha="0.81", Beta="0.93", Gamma="1.17",
             AX="0.3", AY="-1.1", BX="7.7", BY="-1.3", CX="4.9", CY="3.3")


def angles_from_sides(f, w):
    w["Alpha"] = f.arccos(f.div(f.sub(f.add(f.mul(w["AB"], w["AB"]), f.mul(w["AC"], w["AC"])),
                                      f.mul(w["BC"], w["BC"])),
                                f.mul(f.mul(w["AC"], 2), w["AB"])))
    w["Beta"] = f.arccos(f.div(f.sub(f.add(f.mul(w["AB"], w["AB"]), f.mul(w["BC"], w["BC"])),
                                     f.mul(w["AC"], w["AC"])),
                               f.mul(f.mul(w["BC"], 2), w["AB"])))
    w["Gamma"] = f.sub(f.sub(f.pi(), w["Alpha"]), w["Beta"])


def side_and_two_angles(side, known, other, unknown):
    """Method 0: the third angle from the two known ones, the other sides by the sine rule."""
    def solve(f, w):
        w[unknown] = f.sub(f.sub(f.pi(), w[known[0]]), w[known[1]])
        for target, opposite in zip(other, known):
            w[target] = f.mul(f.div(f.sin(w[opposite]), f.sin(w[unknown])), w[side])
    return solve


def two_sides_and_angle(first, second, angle, third, next_angle, last_angle):
    """Method 1: the third side by the cosine rule, then one angle from the sides."""
    def solve(f, w):
        w[third] = f.sqrt(f.sub(f.add(f.mul(w[second], w[second]), f.mul(w[first], w[first])),
                                f.mul(f.cos(w[angle]), f.mul(f.mul(w[first], 2), w[second]))))
        w[next_angle] = f.arccos(f.div(f.sub(f.add(f.mul(w[third], w[third]),
                                                   f.mul(w[second], w[second])),
                                             f.mul(w[first], w[first])),
                                       f.mul(f.mul(w[second], 2), w[third])))
        w[last_angle] = f.sub(f.sub(f.pi(), w[next_angle]), w[angle])
    return solve


def three_points(f, w):
    """Method 3: the sides from the points, then the angles as from three sides."""
    for side, (p, q) in (("AB", ("A", "B")), ("BC", ("B", "C")), ("AC", ("A", "C"))):
        dy = f.sub(w[q + "Y"], w[p + "Y"])
        dx = f.sub(w[q + "X"], w[p + "X"])
        w[side] = f.sqrt(f.add(f.mul(dy, dy), f.mul(dx, dx)))
    angles_from_sides(f, w)


# name, method, defined parameters, formulas
FORMULA_ROWS = [
    ("method 0 at rotation 0", 0, "BC Beta Gamma",
     side_and_two_angles("BC", ("Gamma", "Beta"), ("AB", "AC"), "Alpha")),
    ("method 0 at rotation 4", 0, "AC Alpha Gamma",
     side_and_two_angles("AC", ("Alpha", "Gamma"), ("BC", "AB"), "Beta")),
    ("method 0 at rotation 8", 0, "AB Alpha Beta",
     side_and_two_angles("AB", ("Beta", "Alpha"), ("AC", "BC"), "Gamma")),
    ("method 1 at rotation 0", 1, "BC AC Gamma",
     two_sides_and_angle("BC", "AC", "Gamma", "AB", "Alpha", "Beta")),
    ("method 1 at rotation 4", 1, "AB AC Alpha",
     two_sides_and_angle("AC", "AB", "Alpha", "BC", "Beta", "Gamma")),
    ("method 1 at rotation 8", 1, "AB BC Beta",
     two_sides_and_angle("AB", "BC", "Beta", "AC", "Gamma", "Alpha")),
    ("method 2", 2, "AB BC AC", angles_from_sides),
    ("method 3", 3, "A B C", three_points),
]

RESULTS = ["AB", "BC", "AC", "Alpha", "Beta", "Gamma", "Perimeter", "Area", "InRadius",
           "CircumRadius"]


def evaluate(formulas, f):
    w = {name: f.round(mpmath.mpf(value)) for name, value in GIVEN.items()}
    formulas(f, w)
    w["Perimeter"] = f.add(f.add(w["AB"], w["BC"]), w["AC"])
    s = f.div(w["Perimeter"], 2)
    w["Area"] = f.sqrt(f.mul(f.mul(f.mul(f.sub(s, w["AB"]), s), f.sub(s, w["BC"])),
                             f.sub(s, w["AC"])))
    w["InRadius"] = f.div(w["Area"], s)
    w["CircumRadius"] = f.div(f.mul(f.mul(w["AB"], w["BC"]), w["AC"]), f.mul(w["Area"], 4))
    return [w[name] for name in RESULTS]


def steps(a, b):
    """How many 64-bit-significand values lie from a to b (both positive): nextafter steps."""
    def key(x):
        e = int(mpmath.floor(mpmath.log(x, 2)))
        return e * 2**63 + int(x / mpmath.ldexp(1, e - 63)) - 2**63
    return abs(key(b) - key(a))


def formula_row(name, method, defined, formulas):
    """Each result rounded to nearest with the library's results correctly rounded; the x87
    allowance is the most any choice of their last bits moves it; the binary128 allowance also
    covers that format's own rounding of the inputs and of every step."""
    nearest = evaluate(formulas, Format(64))
    calls = Format(64)
    evaluate(formulas, calls)
    choices = [evaluate(formulas, Format(64, c))
               for c in itertools.product((0, 1), repeat=calls.calls)]
    wide = evaluate(formulas, Format(113))
    lines = [f'    {{"{name}", {method}, "{defined}", {{{{']
    for i, result in enumerate(RESULTS):
        ulps = max(steps(nearest[i], choice[i]) for choice in choices)
        unit = mpmath.ldexp(1, int(mpmath.floor(mpmath.log(nearest[i], 2))) - 63)
        wide_ulps = max(ulps, math.ceil(abs(wide[i] - nearest[i]) / unit))
        lines.append(f"        {{{literal(nearest[i])}, {ulps}, {wide_ulps}}}, // {result}")
    lines.append("    }}},")
    return "\n".join(lines)


if __name__ == "__main__":
    main()
