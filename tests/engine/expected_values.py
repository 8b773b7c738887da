#!/usr/bin/env python3
"""Expected values of the engine tests from an independent source, mpmath.

Every value is computed with 256-bit precision and rounded to nearest, ties to even, to the
extended format's 64-bit significand; a chain of operations is rounded after each operation, as
the engine's arithmetic rounds. The results are printed as hexadecimal long double literals for
the tests (CheckedMathTest.cpp, SolveTest.cpp). Rerun: python3 tests/engine/expected_values.py
(needs python3-mpmath).
"""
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


if __name__ == "__main__":
    main()
