"""Closed forms of the cosine-power spreading function of a short-crested
sea, D(t) = C(n) cos^n(t - t0) for |t - t0| <= pi/2 (0 beyond), with the
normalisation C(n) = Gamma(1 + n/2) / (sqrt(pi) Gamma(1/2 + n/2)) that
makes its integral 1 (DNV-RP-C205, 2010, 3.5.8, the directional
distribution of wind sea; the integral of cos^n over a half period is
the Beta-function integral, Gradshteyn & Ryzhik, 7th ed., 3.621).

Printed, as "name value" lines, for the two exponents of the case:
  c_N        the density at the main direction, C(n)
  half_N     the density 45 degrees off, C(n) 2^(-n/2)
  cum45_N    the probability of a direction within -pi/2 .. 45 degrees
             of the main direction, by the reduction formula of the
             integral of cos^n (Gradshteyn & Ryzhik, 7th ed., 2.51)
  cos2_N     the mean of cos^2(t - t0), the share of the wave energy
             that runs along the main direction: (n + 1) / (n + 2)
"""
import math


def c(n):
    return math.gamma(1 + n / 2) / (math.sqrt(math.pi) * math.gamma(0.5 + n / 2))


def int_cos_power(n, a, b):
    """Integral of cos^n over (a, b) by the reduction formula
    I_n = cos^(n-1) sin / n + (n-1)/n I_(n-2)."""
    if n == 0:
        return b - a
    if n == 1:
        return math.sin(b) - math.sin(a)
    f = lambda x: math.cos(x) ** (n - 1) * math.sin(x) / n
    return f(b) - f(a) + (n - 1) / n * int_cos_power(n - 2, a, b)


for n in (2, 10):
    print("c_%d %.12g" % (n, c(n)))
    print("half_%d %.12g" % (n, c(n) * 2 ** (-n / 2)))
    print("cum45_%d %.12g" % (n, c(n) * int_cos_power(n, -math.pi / 2, math.pi / 4)))
    print("cos2_%d %.12g" % (n, (n + 1) / (n + 2)))
    # The same mean by the integral of the normalised density (a second,
    # independent route to the same closed form).
    print("cos2int_%d %.12g" % (n, c(n) * int_cos_power(n + 2, -math.pi / 2, math.pi / 2)))
