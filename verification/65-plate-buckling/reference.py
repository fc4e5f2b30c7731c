"""Elastic buckling of a simply supported plate in uniaxial compression
(Bryan 1891; Timoshenko & Gere 1961, art. 9.2): sigma_cr = k pi^2 E /
(12 (1 - nu^2)) (t / b)^2 with k = (m b / a + a / (m b))^2, 4 for the square
plate (one half-wave each way, m = 1). Printed: the stress and the load
sigma_cr t b, and the load of the deck at level 1 (its edge forces), so
that the level at which the plate buckles is their ratio.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("plate_structure.fem")
e, nu = d["MISOIEP"][0][1], d["MISOIEP"][0][2]
t = d["PLTHICK"][0][1]
a = max(r[1] for r in d["NODE"])
b = max(r[2] for r in d["NODE"])
k = min((m * b / a + a / (m * b)) ** 2 for m in range(1, 6))
sigma = k * math.pi ** 2 * e / (12 * (1 - nu * nu)) * (t / b) ** 2
print("k %.12e" % k)
print("sigma_cr %.12e" % sigma)
print("load_cr %.12e" % (sigma * t * b))
print("deck_load %.12e" % -sum(r[2] for r in d["NODELOAD"]))
