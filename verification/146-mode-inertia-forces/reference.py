"""Two lumped masses on a massless cantilever (m1 at a = L/2, m2 at the tip
L), by hand.

Bending: the flexibility of a cantilever with shear deformation
(Timoshenko beam; Timoshenko & Gere 1972, Mechanics of Materials, the
cantilever's deflection under a point load): the deflection at x <= a of a
unit load at a is x^2 (3 a - x) / (6 E I) + x / (G As), As = A / 2 for a
thin tube. The 2 x 2 flexibility F gives omega^2 as the roots of
det(F M - 1/omega^2 I) = 0, and the mode (phi1, phi2).
Axial: two bars of stiffness k = E A / a in series, K = [[2k, -k], [-k, k]].

The inertia force of a mode is M phi. Printed: omega^2 of the first
bending and of the two axial modes; the ratio of the inertia forces at
mid-length and tip, m1 phi1 / (m2 phi2), of each.
"""
import math

e, nu, d, t, length = 2.1e11, 0.3, 0.5, 0.02, 10.0
m1, m2 = 20000.0, 10000.0
a = length / 2
di = d - 2 * t
area = math.pi / 4 * (d ** 2 - di ** 2)
inertia = math.pi / 64 * (d ** 4 - di ** 4)
gas = e / (2 * (1 + nu)) * area / 2


def w(x, at):
    x, at = min(x, at), max(x, at)
    return x ** 2 * (3 * at - x) / (6 * e * inertia) + x / gas


f11, f12, f22 = w(a, a), w(a, length), w(length, length)


def modes(k11, k12, k22):
    """omega^2 and the ratio phi1/phi2 of K phi = omega^2 M phi."""
    # det(K - l M) = 0: m1 m2 l^2 - (k11 m2 + k22 m1) l + (k11 k22 - k12^2) = 0
    b = k11 * m2 + k22 * m1
    c = k11 * k22 - k12 ** 2
    disc = math.sqrt(b * b - 4 * m1 * m2 * c)
    out = []
    for lam in ((b - disc) / (2 * m1 * m2), (b + disc) / (2 * m1 * m2)):
        out.append((lam, -k12 / (k11 - lam * m1)))  # phi1 / phi2 from row 1
    return out


det = f11 * f22 - f12 ** 2
bend = modes(f22 / det, -f12 / det, f11 / det)
k = e * area / a
axial = modes(2 * k, -k, k)
print("bend1_omega2 %.12g" % bend[0][0])
print("bend1_force_ratio %.12g" % (m1 * bend[0][1] / m2))
print("bend2_omega2 %.12g" % bend[1][0])
print("axial1_omega2 %.12g" % axial[0][0])
print("axial1_force_ratio %.12g" % (m1 * axial[0][1] / m2))
print("axial2_omega2 %.12g" % axial[1][0])
print("axial2_force_ratio %.12g" % (m1 * axial[1][1] / m2))
