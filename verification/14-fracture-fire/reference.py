"""By hand, from the decks.

Twin bars: the cross beam at the bars' ends is symmetric about the load,
so each bar carries half the load P0 * level until bar 1 fractures: its
force passes the limit F at level 2 F / P0; the program checks the
criterion after each step, so the fracture is found in the first step of
the control (steps of 0.5) whose level exceeds 2 F / P0. Afterwards bar 2
alone carries the whole load (statics: the fractured bar carries nothing).

Heated beam: the fixed-ended tube of span L under a central load collapses
when hinges at both ends and at mid-span reach the plastic moment, at
P = 8 Mp / L, Mp = fy (D^3 - d^3) / 6. At 600 C the yield stress is
reduced by ky = 0.47 and the modulus by kE = 0.31 (EN 1993-1-2:2005,
Table 3.1, effective yield strength and slope of the linear elastic range
at 600 C), so the collapse level is 0.47 times the cold one and the elastic
mid-span deflection, P L^3 / (192 E I) + P L / (4 G As) with As = A / 2 and
G = E / (2 (1 + nu)), 1 / 0.31 times the cold one.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("twin_structure.fem")
c = read_deck("fracture_control.fem")
p0 = d["NODELOAD"][0][2]
limit = c["USERFRAC"][0][2]
step = c["CZANTO"][0][5]
hand = 2 * limit / p0
print("fracture_load_level", hand)
print("fracture_step_level", math.floor(hand / step + 1) * step)

d = read_deck("hot_beam_structure.fem")
e, nu, fy = d["MISOIEP"][0][1], d["MISOIEP"][0][2], d["MISOIEP"][0][3]
dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
di = dd - 2 * t
p = -d["NODELOAD"][0][4]
span = d["NODE"][-1][1] - d["NODE"][0][1]
ky, ke = 0.47, 0.31
i = math.pi / 64 * (dd ** 4 - di ** 4)
a = math.pi / 4 * (dd ** 2 - di ** 2)
g = e / (2 * (1 + nu))
print("hot_deflection_per_level", (p * span ** 3 / (192 * e * i) + p * span / (4 * g * a / 2)) / ke)
print("hot_collapse_level", ky * 8 * fy * (dd ** 3 - di ** 3) / 6 / span / p)
