"""Grout-filled tube stub, by hand from the structure deck.

Steel ring As = pi/4 (D^2 - d^2) with d = D - 2t, grout core Ac = pi/4 d^2.

Elastic shortening per unit load level, the transformed section (the
grout by the modular ratio Eg / Es, both materials elastic and bonded):
    u = P L / (Es As + Eg Ac).

Plastic resistance to compression of a concrete-filled circular hollow
section, EN 1994-1-1 (2004), 6.7.3.2 (1), equation (6.30) with the
characteristic strengths (no partial factors), the coefficient 0.85 on the
core replaced by 1.0 as that clause allows for concrete-filled sections, and
without the confinement effect of 6.7.3.2 (6):
    Npl = As fy + Ac fc.
The deck's grout has its compression reduction factor at 1.0, the same
coefficient. In tension the grout carries nothing: the resistance is the
steel's, As fy (with the deck's tension factor of 1.0).

The dented stubs' squash loads come from dented_section.py (the
section's stress blocks integrated fibre by fibre).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("grouted_structure.fem")
es, fy = d["MISOIEP"][0][1], d["MISOIEP"][0][3]
grout = d["MATERIAL"][0]  # number, kind, then modulus, strength, ...
eg, fc = grout[2], grout[3]
dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
di = dd - 2 * t
steel = math.pi / 4 * (dd ** 2 - di ** 2)
core = math.pi / 4 * di ** 2
p = abs(d["NODELOAD"][0][2])
length = d["NODE"][1][1] - d["NODE"][0][1]
print("shortening_per_level", p * length / (es * steel + eg * core))
print("squash_level", (steel * fy + core * fc) / p)
print("tension_level", steel * fy / p)


import dented_section  # noqa: E402

dented_section.report()
