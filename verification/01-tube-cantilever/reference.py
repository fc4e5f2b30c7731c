"""Tube cantilever under a tip load, by hand from the structure deck.

Elastic tip deflection per unit load level, bending and shear:
    w = P L^3 / (3 E I) + P L / (G As),
with I = pi/64 (D^4 - d^4), G = E / (2 (1 + nu)) and the shear area of a
thin circular tube As = A / 2 (Timoshenko's shear coefficient of a thin
tube, 0.5).
Plastic hinge at the root (no axial force): Mp = fy (D^3 - d^3) / 6, the
plastic modulus of the tube; the hinge forms at load level Mp / (P L).
"""
import math
import sys
import os

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("tube_structure.fem")
e, nu, fy = d["MISOIEP"][0][1], d["MISOIEP"][0][2], d["MISOIEP"][0][3]
dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
di = dd - 2 * t
p = -d["NODELOAD"][0][4]
length = d["NODE"][-1][1] - d["NODE"][0][1]
i = math.pi / 64 * (dd ** 4 - di ** 4)
a = math.pi / 4 * (dd ** 2 - di ** 2)
g = e / (2 * (1 + nu))
print("deflection_per_level", p * length ** 3 / (3 * e * i) + p * length / (g * a / 2))
print("hinge_level", fy * (dd ** 3 - di ** 3) / 6 / (p * length))
