"""The shallow two-bar truss (half-span a, rise h, pinned bars of axial
stiffness EA) under an apex load P a load level (von Mises truss; Bazant
and Cedolin 1991, Stability of Structures, 2.4): with the apex w below its
start each bar has length l(w) = sqrt(a^2 + (h - w)^2) and force N = EA
(l - l0) / l0, and the load level that holds the apex there is
lam(w) = -2 N (h - w) / (l P). Its limit point (largest lam before the
snap) is found by golden-section search over 0 < w < h."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("truss_structure.fem")
a = d["NODE"][1][1] - d["NODE"][0][1]
h = d["NODE"][1][3] - d["NODE"][0][3]
dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
ea = d["MISOIEP"][0][1] * math.pi / 4 * (dd ** 2 - (dd - 2 * t) ** 2)
p = abs(d["NODELOAD"][0][4])
l0 = math.hypot(a, h)


def level(w):
    l = math.hypot(a, h - w)
    return -2 * ea * (l - l0) / l0 * (h - w) / (l * p)


lo, hi, g = 0.0, h, (math.sqrt(5) - 1) / 2
for _ in range(200):
    x1, x2 = hi - g * (hi - lo), lo + g * (hi - lo)
    if level(x1) < level(x2):
        lo = x1
    else:
        hi = x2
print("limit_level", level(0.5 * (lo + hi)))
