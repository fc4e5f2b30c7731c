"""The tip of a Timoshenko cantilever under a tip load P (Timoshenko & Gere
1972, Mechanics of Materials; shear area A / 2 of a thin tube):
deflection P L^3 / (3 E I) + P L / (G As), rotation P L^2 / (2 E I); the
support's moment P L by statics. Lengths 5 m (the mirrored beam) and 10 m
(the stretched one).
"""
import math

e, nu, d, t, p = 2.1e11, 0.3, 0.5, 0.02, 1.0e4
di = d - 2 * t
area = math.pi / 4 * (d ** 2 - di ** 2)
inertia = math.pi / 64 * (d ** 4 - di ** 4)
gas = e / (2 * (1 + nu)) * area / 2
for name, length in (("mirrored", 5.0), ("stretched", 10.0)):
    print("%s_deflection %.12g" % (name, p * length ** 3 / (3 * e * inertia) + p * length / gas))
    print("%s_rotation %.12g" % (name, p * length ** 2 / (2 * e * inertia)))
    print("%s_moment %.12g" % (name, p * length))
    print("%s_length %.12g" % (name, length))
