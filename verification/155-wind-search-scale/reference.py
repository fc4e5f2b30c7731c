"""Base shear and overturning moment of the tower in its power-law wind, in
closed form: the drag per unit height of a tube across the wind is
q(z) = 1/2 rho Cd D V(z)^2 (the drag equation with the air density),
V(z) = Vr (z / 10)^a, so that
    shear  = q0 H^(2a+1) / (2a+1),   moment = q0 H^(2a+2) / (2a+2),
q0 = 1/2 rho Cd D Vr^2 10^(-2a), H the tower's height; both multiplied by
the search's scale factor. Values from scaled_structure.fem.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck(os.path.join(HERE, "scaled_structure.fem"))
height = max(n[3] for n in d["NODE"])
diam = d["PIPE"][0][1]
cd = d["W_COEFFS"][0][3]
w = d["WINDFIEL"][0]
vr, rho, a = w[2], w[7], w[8]
scale = d["WINMXSCL"][0][0]
q0 = 0.5 * rho * cd * diam * vr ** 2 * 10.0 ** (-2 * a)
print("shear %.12g" % (scale * q0 * height ** (2 * a + 1) / (2 * a + 1)))
print("moment %.12g" % (scale * q0 * height ** (2 * a + 2) / (2 * a + 2)))
