"""Base shear of the tower in its power-law wind: the drag per unit height
of a tube across the wind is q(z) = 1/2 rho Cd D V(z)^2 (Morison's drag
term, with the air density), V(z) = Vr (z / 10)^a. The element load varies
linearly between its two end values, so the base shear is the trapezoidal
sum of q over the member ends. Values from tower_structure.fem.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("tower_structure.fem")
zs = [n[3] for n in d["NODE"]]
diam = d["PIPE"][0][1]
cd = d["W_COEFFS"][0][3]
w = d["WINDFIEL"][0]
vr, rho, a = w[2], w[7], w[8]
q = [0.5 * rho * cd * diam * (vr * (z / 10.0) ** a) ** 2 if z > 0 else 0.0 for z in zs]
print("shear", sum((z2 - z1) * (q1 + q2) / 2 for z1, z2, q1, q2 in zip(zs, zs[1:], q, q[1:])))
# The same tower with the drag coefficient of its section's wind
# description (value 10 of its WINDPAR record: the one drag point's value).
cd = read_deck("section_structure.fem")["WINDPAR"][0][9]
q = [0.5 * rho * cd * diam * (vr * (z / 10.0) ** a) ** 2 if z > 0 else 0.0 for z in zs]
print("section_shear", sum((z2 - z1) * (q1 + q2) / 2 for z1, z2, q1, q2 in zip(zs, zs[1:], q, q[1:])))
