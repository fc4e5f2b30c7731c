"""Pieces the verification references share: the linear dispersion
relation and Simpson's rule. They stand outside the program (plain
Python from the textbook forms) so that a reference computed with them is
independent of it."""

import math


def wave_number(omega, d, g=9.81):
    """The wave number k of omega^2 = g k tanh(k d), by bisection to
    rounding (Dean & Dalrymple 1991, eq. 3.34)."""
    lo, hi = 1e-9, 10.0
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if g * mid * math.tanh(mid * d) < omega * omega:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def simpson(f, a, b, n=20000):
    """The integral of f from a to b by Simpson's rule on n (even)
    intervals."""
    h = (b - a) / n
    s = f(a) + f(b)
    for i in range(1, n):
        s += (4 if i % 2 else 2) * f(a + i * h)
    return s * h / 3.0
