"""A cantilever under an end moment M bends into a circular arc of
curvature M / EI (the elastica of a pure moment): at load level lam the tip
has turned by t = lam M L / EI and lies at (L sin t / t, L (1 - cos t) / t)
from the root. The deck's moment at level 1 is 2 pi EI / L: a full circle.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("cantilever_structure.fem")
e = d["MISOIEP"][0][1]
dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
ei = e * math.pi / 64 * (dd ** 4 - (dd - 2 * t) ** 4)
length = d["NODE"][-1][1] - d["NODE"][0][1]
moment = abs(d["NODELOAD"][0][6])
print("length", length)
print("ei", ei)
print("moment", moment)
