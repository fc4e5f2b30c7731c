"""The first buckling mode of a pin-ended column of length L is the half
sine sin(pi x / L), its buckling load the Euler load Pcr = pi^2 E I / L^2
(Timoshenko and Gere 1961, Theory of Elastic Stability, 2nd ed., 2.1 and
2.2). A column with an initial bow a0 sin(pi x / L) under an axial force P
bows to a0 / (1 - P / Pcr) (ibid., 1.11, eq. 1-38): the added bow at
mid-height is a0 (P / Pcr) / (1 - P / Pcr). Length, section, modulus and
load unit come from the structure deck."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("column_structure.fem")
length = d["NODE"][-1][1] - d["NODE"][0][1]
e = d["MISOIEP"][0][1]
dia, wall = d["PIPE"][0][1], d["PIPE"][0][2]
inertia = math.pi / 64.0 * (dia ** 4 - (dia - 2.0 * wall) ** 4)
euler = math.pi ** 2 * e * inertia / length ** 2
print("length", length)
print("euler", euler)
print("unit_load", abs(d["NODELOAD"][0][2]))
