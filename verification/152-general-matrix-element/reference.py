"""The tip of an Euler-Bernoulli cantilever under a tip load P, by hand
(Timoshenko & Gere 1972, Mechanics of Materials, the cantilever with a
concentrated load at its end): deflection P L^3 / (3 E I), rotation
P L^2 / (2 E I); the support's reactions by statics, the force P and the
moment P L. The deck's matrix is the stiffness of that beam in one element
(Przemieniecki 1968, Theory of Matrix Structural Analysis), which is
exact for it.
"""
import math

e, d, t, length, p = 2.1e11, 0.5, 0.02, 10.0, 1.0e4
inertia = math.pi / 64 * (d ** 4 - (d - 2 * t) ** 4)
print("tip_deflection %.12g" % (-p * length ** 3 / (3 * e * inertia)))
print("tip_rotation %.12g" % (p * length ** 2 / (2 * e * inertia)))
print("reaction_force %.12g" % p)
print("reaction_moment %.12g" % (-p * length))
