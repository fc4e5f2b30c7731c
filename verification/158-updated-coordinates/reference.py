"""The deflected shape of a Timoshenko cantilever under a tip load P
(Timoshenko & Gere 1972, Mechanics of Materials; shear area A / 2 of a
thin tube): w(x) = P x^2 (3 L - x) / (6 E I) + P x / (G As). Printed for
the load after the first step, half of 20 kN, at mid-length and at the
tip.
"""
import math

e, nu, d, t, length, p = 2.1e11, 0.3, 0.5, 0.02, 10.0, 0.5 * 2.0e4
di = d - 2 * t
area = math.pi / 4 * (d ** 2 - di ** 2)
inertia = math.pi / 64 * (d ** 4 - di ** 4)
gas = e / (2 * (1 + nu)) * area / 2
w = lambda x: p * x ** 2 * (3 * length - x) / (6 * e * inertia) + p * x / gas
print("mid_z %.12g" % -w(5.0))
print("tip_z %.12g" % -w(10.0))
