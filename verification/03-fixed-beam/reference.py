"""A beam of span L fixed at both ends under a central load P (a load
level), by hand:
- elastic: end and mid-span moments are both P L / 8; the mid-span
  deflection is P L^3 / (192 E I) from bending plus P L / (4 G As) from
  shear (each half carries P / 2 over L / 2), with As = A / 2 for a thin
  tube;
- plastic: the end and mid-span moments reach Mp = fy (D^3 - d^3) / 6
  together, so the three hinges form at once and the beam collapses at
  P = 8 Mp / L (the mechanism: virtual work 4 Mp theta = P theta L / 2).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("beam_structure.fem")
e, nu, fy = d["MISOIEP"][0][1], d["MISOIEP"][0][2], d["MISOIEP"][0][3]
dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
di = dd - 2 * t
p = -d["NODELOAD"][0][4]
span = d["NODE"][-1][1] - d["NODE"][0][1]
i = math.pi / 64 * (dd ** 4 - di ** 4)
a = math.pi / 4 * (dd ** 2 - di ** 2)
g = e / (2 * (1 + nu))
per_level = p * span ** 3 / (192 * e * i) + p * span / (4 * g * a / 2)
mp = fy * (dd ** 3 - di ** 3) / 6
collapse = 8 * mp / span / p
print("deflection_per_level", per_level)
print("collapse_level", collapse)
