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

Dented stub (dented_structure.fem), squash load of the dented section by the
geometry of its flattened segment: a dent of depth d on a tube of radius
R = D/2 flattens the arc of half-angle alpha = arccos(1 - d/R), a share
alpha/pi of the wall. The flattened segment, of effective thickness
X = sqrt(t^2 + 4 b^2) - 2 b with b = (sin(alpha)/alpha - cos(alpha)) R (the
offset of the flat from the arc's centroid), carries the wall stress
q fy with q = min(80 X / D, R'/fy), R'/fy = (a + R - d)/(a + b + R - d),
a = sin(alpha) R / (pi - alpha) (the dent wall rule of the program's dent
model, typed here: the published source of that rule could not be named);
the rest of the wall carries fy. The squash load is then
    Nd = As fy (1 - (1 - q) alpha / pi).
With a dent of 0.001 D (shallow_dent_structure.fem) the same formula gives
As fy to 3e-5: the undented limit, the intact tube's squash load.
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


def dented_squash(deck):
    """Squash load level of the dented stub of the deck, by the formula above."""
    dd, t = deck["PIPE"][0][1], deck["PIPE"][0][2]
    fy = deck["MISOIEP"][0][3]
    depth = deck["GIMPER"][0][4] * dd  # the dent at end 1, a fraction of D
    r = dd / 2
    alpha = math.acos(1 - depth / r)
    b = (math.sin(alpha) / alpha - math.cos(alpha)) * r
    x = math.sqrt(t * t + 4 * b * b) - 2 * b
    a = math.sin(alpha) * r / (math.pi - alpha)
    q = min(80 * x / dd, (a + r - depth) / (a + b + r - depth))
    steel = math.pi / 4 * (dd ** 2 - (dd - 2 * t) ** 2)
    return steel * fy * (1 - (1 - q) * alpha / math.pi) / abs(deck["NODELOAD"][0][2])


print("dented_squash_level", dented_squash(read_deck("dented_structure.fem")))
print("shallow_dent_squash_level", dented_squash(read_deck("shallow_dent_structure.fem")))
