"""References of the strip cases, from the decks' own numbers.

End moment: the elastica of a pure moment is a circular arc of curvature
M / EI; at level lam the tip has turned by t = lam M L / EI and lies at
(L sin t / t, L (1 - cos t) / t) from the root; M = 2 pi EI / L closes the
circle at level 1.

Tip force across the plane: the elastica of a cantilever under a tip force
P that keeps its direction, EI theta'' = -P cos theta, theta(0) = 0,
theta'(L) = 0, solved here by shooting (fourth-order Runge-Kutta, 2000
steps, bisection on theta'(0)) for k = P L^2 / EI at levels 0.5 and 1; the
tip's shortening and deflection over L and its turn. (Bisshopp & Drucker
1945 tabulate for k = 10 a deflection of 0.8106 L and a shortening of
0.5550 L.)

Tip force in the plane: small (a deflection of 1/2000 of L, a fortieth of
the force that would turn the strip sideways in lateral buckling), so
linear: the bending P L^3 / (3 E I) about the strong axis and the shear
P L / (kappa G A) of a Timoshenko beam, kappa = 5/6, G = E / 2 (nu = 0).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402


def elastica(k, n=2000):
    def f(st):
        return (st[1], -k * math.cos(st[0]), math.cos(st[0]), math.sin(st[0]))

    def run(c):
        h = 1.0 / n
        st = (0.0, c, 0.0, 0.0)
        for _ in range(n):
            k1 = f(st)
            k2 = f(tuple(a + h / 2 * d for a, d in zip(st, k1)))
            k3 = f(tuple(a + h / 2 * d for a, d in zip(st, k2)))
            k4 = f(tuple(a + h * d for a, d in zip(st, k3)))
            st = tuple(a + h / 6 * (d1 + 2 * d2 + 2 * d3 + d4)
                       for a, d1, d2, d3, d4 in zip(st, k1, k2, k3, k4))
        return st

    lo, hi = 0.0, k
    for _ in range(60):
        mid = (lo + hi) / 2
        if run(mid)[1] > 0:
            hi = mid
        else:
            lo = mid
    st = run((lo + hi) / 2)
    return 1 - st[2], st[3], st[0]  # shortening / L, deflection / L, turn


def strip(name):
    d = read_deck(name + "_structure.fem")
    e = d["MISOIEP"][0][1]
    t = d["PLTHICK"][0][1]
    xs = [r[1] for r in d["NODE"]]
    ys = [r[2] for r in d["NODE"]]
    length, width = max(xs), max(ys)
    tip = [int(r[0]) for r in d["NODE"] if abs(r[1] - length) < 1e-9]
    return d, e, t, length, width, tip


for kind in ("quad", "tri"):
    d, e, t, length, width, tip = strip(kind + "_moment")
    ei = e * width * t ** 3 / 12
    print("%s_moment_length %.12e" % (kind, length))
    print("%s_moment_ei %.12e" % (kind, ei))
    print("%s_moment_moment %.12e" % (kind, abs(sum(r[6] for r in d["NODELOAD"]))))
    print("%s_moment_tip %d" % (kind, tip[0]))

    d, e, t, length, width, tip = strip(kind + "_out")
    ei = e * width * t ** 3 / 12
    p = abs(sum(r[4] for r in d["NODELOAD"]))
    print("%s_out_length %.12e" % (kind, length))
    print("%s_out_tip %d" % (kind, tip[0]))
    for level in (0.5, 1.0):
        short, defl, turn = elastica(level * p * length ** 2 / ei)
        tag = "%s_out_%02d" % (kind, round(10 * level))
        print("%s_shortening %.12e" % (tag, short * length))
        print("%s_deflection %.12e" % (tag, defl * length))
        print("%s_turn %.12e" % (tag, turn))

    d, e, t, length, width, tip = strip(kind + "_in")
    p = sum(r[3] for r in d["NODELOAD"])
    ei = e * t * width ** 3 / 12
    ga = 5.0 / 6.0 * e / 2 * width * t
    print("%s_in_deflection %.12e" % (kind, p * length ** 3 / (3 * ei) + p * length / ga))
    print("%s_in_tip %d" % (kind, sorted(tip)[len(tip) // 2]))
