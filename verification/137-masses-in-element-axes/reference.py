"""A massless tube cantilever along y with a tip mass given in the beam's
axes (m_axial along it, m_across across it), from the deck's numbers: the
two bending modes swing the mass across the tube on the tip stiffness
K = 1 / (L^3 / 3EI + L / (G A/2)) (beam theory with the thin tube's shear
area), omega^2 = K / m_across; the third mode moves it along the tube on
the axial stiffness E A / L, omega^2 = E A / (L m_axial).

skew_structure: a point mass on a ground spring of kx, ky, kz with its
masses m_along along a line at 30 degrees to x in the xy plane and m_across
across it: in global axes M = m_along e e^T + m_across (I - e e^T) couples
x and y, and det(K - omega^2 M) = 0 is a quadratic in omega^2 (the plane
modes); the z mode is kz / m_across.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("y_structure.fem")
e, nu = s["MISOIEP"][0][1:3]
d, t = s["PIPE"][0][1:3]
i = math.pi / 64 * (d ** 4 - (d - 2 * t) ** 4)
a = math.pi / 4 * (d ** 2 - (d - 2 * t) ** 2)
L = 10.0
k = 1.0 / (L ** 3 / (3 * e * i) + L / (e / (2 * (1 + nu)) * a / 2))
m_axial, m_across = s["NODEMASS"][0][1], s["NODEMASS"][0][2]
print("bending", k / m_across)
print("axial", e * a / L / m_axial)
print("bending_global", k / m_axial)

sk = read_deck("skew_structure.fem")
kx, ky, kz = sk["SPRIDIAG"][0][1:4]
m_along, m_across = sk["NODEMASS"][0][1], sk["NODEMASS"][0][2]
(x2, y2), (x3, y3) = [n[1:3] for n in sk["NODE"] if n[0] in (2, 3)]
ang = math.atan2(y3 - y2, x3 - x2)
c, s_ = math.cos(ang), math.sin(ang)
mxx = m_along * c * c + m_across * s_ * s_
myy = m_along * s_ * s_ + m_across * c * c
mxy = (m_along - m_across) * c * s_
qa = mxx * myy - mxy ** 2
qb = -(kx * myy + ky * mxx)
qc = kx * ky
root = math.sqrt(qb * qb - 4 * qa * qc)
print("skew_low", (-qb - root) / (2 * qa))
print("skew_high", (-qb + root) / (2 * qa))
print("skew_z", kz / m_across)
