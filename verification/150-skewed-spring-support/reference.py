"""The tip of a cantilever on a skewed spring, by hand.

The tip of a Timoshenko cantilever (free to turn) has the stiffness
k_x = E A / L along its axis and k_z = 1 / (L^3 / (3 E I) + L / (G As))
across it (Timoshenko & Gere 1972, Mechanics of Materials; As = A / 2 of a
thin tube). A spring of stiffness k along the unit vector n = (cos 30,
sin 30) in the x-z plane adds k n n^T. The tip displacement solves the
2 x 2 system K u = P with P = (0, -10 N); the spring's force is
k n . u (negative: compressed).
"""
import math

e, nu, d, t, length, k = 2.1e11, 0.3, 0.5, 0.02, 10.0, 5.0e6
di = d - 2 * t
area = math.pi / 4 * (d ** 2 - di ** 2)
inertia = math.pi / 64 * (d ** 4 - di ** 4)
g = e / (2 * (1 + nu))
kx = e * area / length
kz = 1.0 / (length ** 3 / (3 * e * inertia) + length / (g * area / 2))
c, s = math.cos(math.radians(30.0)), math.sin(math.radians(30.0))
k11, k12, k22 = kx + k * c * c, k * c * s, kz + k * s * s
det = k11 * k22 - k12 * k12
px, pz = 0.0, -10.0
ux = (k22 * px - k12 * pz) / det
uz = (k11 * pz - k12 * px) / det
print("ux %.12g" % ux)
print("uz %.12g" % uz)
print("spring_force %.12g" % (k * (c * ux + s * uz)))
print("uz_without_spring %.12g" % (pz / kz))
