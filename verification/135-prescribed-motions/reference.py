"""A massless tube cantilever whose tip follows a prescribed velocity
v0 h(t), h the deck's history (0 at t = 0, 1 from t1 = 0.1 s on, linear
between): the tip displacement is the integral of the motion, for t >= t1
    u = v0 (t - t1 / 2),
and, the beam being massless, the support carries the static force K u of
the tip stiffness K = 1 / (L^3 / 3EI + L / (G A/2)) (beam theory with the
thin tube's shear area). Printed at t = 0.5 s and 1 s.

A prescribed tip displacement delta of the same cantilever (a boundary
motion of the MERLA file) takes the tip force P = K delta and moves the
middle by P (L/2)^2 (3L - L/2) / (6EI) + P (L/2) / (G A/2).

The same tip at a prescribed acceleration a0 h(t), h the same ramp: the
velocity is a0 (t - t1/2) and the displacement, for t >= t1,
    u = a0 (t^2 / 2 - t1 t / 2 + t1^2 / 6).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("velocity_structure.fem")
e, nu = s["MISOIEP"][0][1:3]
d, t = s["PIPE"][0][1:3]
i = math.pi / 64 * (d ** 4 - (d - 2 * t) ** 4)
a = math.pi / 4 * (d ** 2 - (d - 2 * t) ** 2)
L = 10.0
k = 1.0 / (L ** 3 / (3 * e * i) + L / (e / (2 * (1 + nu)) * a / 2))
v0 = s["NODEVELO"][0][3]
t1 = 0.1
print("stiffness", k)
for tt in (0.5, 1.0):
    print("velocity_u_%g %.12g" % (tt, v0 * (tt - t1 / 2)))

a0 = read_deck("acceleration_structure.fem")["NODEACC"][0][3]
for tt in (0.5, 1.0):
    print("acceleration_u_%g %.12g" % (tt, a0 * (tt * tt / 2 - t1 * tt / 2 + t1 * t1 / 6)))

b = read_deck("bndispl_structure.fem")
delta = b["BNDISPL"][0][8]
p = k * delta
print("boundary_tip", delta)
print("boundary_middle", p * (L / 2) ** 2 * (3 * L - L / 2) / (6 * e * i) + p * (L / 2) / (e / (2 * (1 + nu)) * a / 2))
print("boundary_force", -p)
