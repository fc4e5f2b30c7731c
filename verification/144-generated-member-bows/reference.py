"""A pin-ended column of length L with an initial half-sine bow of
amplitude e0 = 0.001 L (the size the decks ask the program to generate)
under an axial load P (Timoshenko and Gere 1961, Theory of Elastic
Stability, 1.12 and 2.17):
- buckling load with shear deformation (Engesser's formula),
      Pcr = Pe / (1 + Pe / (G As)),  Pe = pi^2 E I / L^2,
  with the shear area As = A / 2 of a thin tube and G = E / (2 (1 + nu));
- the bow grows to e0 / (1 - P / Pcr) at mid-height.
The numbers come from the deck.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck(os.path.join(HERE, "banana_structure.fem"))
e, nu = d["MISOIEP"][0][1], d["MISOIEP"][0][2]
dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
di = dd - 2 * t
area = math.pi / 4 * (dd ** 2 - di ** 2)
inertia = math.pi / 64 * (dd ** 4 - di ** 4)
g = e / (2 * (1 + nu))
length = d["NODE"][-1][1] - d["NODE"][0][1]
pe = math.pi ** 2 * e * inertia / length ** 2
print("pcr %.12g" % (pe / (1 + pe / (g * area / 2))))
print("e0 %.12g" % (d["BANANA"][0][0] * length))
print("length %.12g" % length)
print("load %.12g" % -d["NODELOAD"][0][2])
