"""Tip of a cantilever under a uniform line load q, by the elastica.

Inextensible Euler-Bernoulli elastica (Bernoulli-Euler bending, large
rotations; e.g. Timoshenko & Gere 1961, Theory of Elastic Stability, the
elastica) of a cantilever of length L clamped at s = 0, with theta(s) the
angle of its axis t = (cos theta, sin theta) in the x-z plane and F(s) the
resultant of the load on the part beyond s, M(s) the moment of that load
about the section (counter-clockwise positive):

    EI theta' = M,  M' = -(t x F),  F' = -q n(theta),

with F(L) = 0, M(L) = 0, theta(0) = 0. A follower load keeps to the
normal of the deformed axis, n = (sin theta, -cos theta); a dead load
keeps its direction, n = (0, -1). Solved by shooting on theta(L) (secant
method) with fourth-order Runge-Kutta from the tip to the clamp, then the
tip position from r' = t (Simpson's rule). Values from
follower_structure.fem.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("follower_structure.fem")
xs = [n[1] for n in d["NODE"]]
length = max(xs) - min(xs)
e = d["MISOIEP"][0][1]
dd, tt = d["PIPE"][0][1], d["PIPE"][0][2]
ei = e * math.pi / 64 * (dd ** 4 - (dd - 2 * tt) ** 4)
q = -d["BEAMLOAD"][0][4]
STEPS = 4000


def rhs(y, follower):
    th, m, fx, fz = y
    c, s = math.cos(th), math.sin(th)
    nx, nz = (s, -c) if follower else (0.0, -1.0)
    return (m / ei, -(c * fz - s * fx), -q * nx, -q * nz)


def integrate(th_tip, follower):
    """From the tip to the clamp: the angles at the nodes of the grid."""
    h = -length / STEPS
    y = (th_tip, 0.0, 0.0, 0.0)
    ths = [th_tip]
    for _ in range(STEPS):
        k1 = rhs(y, follower)
        k2 = rhs(tuple(a + h / 2 * b for a, b in zip(y, k1)), follower)
        k3 = rhs(tuple(a + h / 2 * b for a, b in zip(y, k2)), follower)
        k4 = rhs(tuple(a + h * b for a, b in zip(y, k3)), follower)
        y = tuple(a + h / 6 * (b1 + 2 * b2 + 2 * b3 + b4)
                  for a, b1, b2, b3, b4 in zip(y, k1, k2, k3, k4))
        ths.append(y[0])
    return ths


def tip(follower):
    a, b = -0.1, -0.2
    fa, fb = integrate(a, follower)[-1], integrate(b, follower)[-1]
    for _ in range(60):
        c = b - fb * (b - a) / (fb - fa)
        a, fa = b, fb
        b, fb = c, integrate(c, follower)[-1]
        if abs(fb) < 1e-13:
            break
    ths = integrate(b, follower)[::-1]  # clamp to tip
    h = length / STEPS
    # Simpson's rule over the grid for x = int cos theta, z = int sin theta
    wx = sum((1 if i in (0, STEPS) else 4 if i % 2 else 2) * math.cos(t) for i, t in enumerate(ths))
    wz = sum((1 if i in (0, STEPS) else 4 if i % 2 else 2) * math.sin(t) for i, t in enumerate(ths))
    return h / 3 * wx - length, h / 3 * wz, b


for name, follower in (("follower", True), ("dead", False)):
    ux, uz, th = tip(follower)
    print("%s_ux %.10g" % (name, ux))
    print("%s_uz %.10g" % (name, uz))
    print("%s_rotation %.10g" % (name, th))
print("small_deflection %.10g" % (-q * length ** 4 / (8 * ei)))
