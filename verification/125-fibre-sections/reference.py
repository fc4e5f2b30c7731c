"""End rotation of a cantilever bent by a tip moment M: M L / (E I)
(constant moment; beam theory), I of the deck's sections by hand: the
I-section tw (h - 2tf)^3 / 12 + 2 (bf tf^3 / 12 + bf tf ((h - tf) / 2)^2),
the box (b h^3 - (b - 2tw)(h - 2tf)^3) / 12. The plastic moments fy Zp
with the plastic moduli of plastic section theory: the I-section
Zp = bf tf (h - tf) + tw (h - 2tf)^2 / 4, the box
Zp = b h^2 / 4 - (b - 2tw)(h - 2tf)^2 / 4; printed as load levels of the
deck's tip moment.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

L = 5.0
s = read_deck("ipro_structure.fem")
e = s["MISOIEP"][0][1]
m = s["NODELOAD"][0][6]
h, tw, bf, tf = s["IHPROFIL"][0][1:5]
i = tw * (h - 2 * tf) ** 3 / 12 + 2 * (bf * tf ** 3 / 12 + bf * tf * ((h - tf) / 2) ** 2)
print("ipro_rotation", m * L / (e * i))
fy = s["MISOIEP"][0][3]
print("ipro_plastic_level", fy * (bf * tf * (h - tf) + tw * (h - 2 * tf) ** 2 / 4) / m)
b_ = read_deck("box_structure.fem")
h, tw, tf, _, b = b_["BOX"][0][1:6]
i = (b * h ** 3 - (b - 2 * tw) * (h - 2 * tf) ** 3) / 12
print("box_rotation", m * L / (e * i))
print("box_plastic_level", fy * (b * h ** 2 / 4 - (b - 2 * tw) * (h - 2 * tf) ** 2 / 4) / m)
