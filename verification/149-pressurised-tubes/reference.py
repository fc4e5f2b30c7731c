"""A straight tube under an internal pressure p, by the elastic solution of
the thick-walled cylinder (Lame; Timoshenko & Goodier 1951, Theory of
Elasticity, 2nd ed.): with a = p ri^2 / (ro^2 - ri^2) the radial and hoop
stresses are a (1 -+ ro^2 / r^2), so sigma_r + sigma_theta = 2 a at
every radius, and the axial strain of plane sections is
    eps = (sigma_z - nu 2 a) / E,
    open ends, free:   sigma_z = 0        ->  eps = -2 nu a / E,
    closed ends, free: sigma_z = a        ->  eps = (1 - 2 nu) a / E,
    open ends, held:   eps = 0            ->  sigma_z = 2 nu a, N = sigma_z A.
Printed: the elongation of the 10 m tube in the two free cases and the
axial force of the held one.
"""
import math

e, nu, d, t, p, length = 2.1e11, 0.3, 0.5, 0.005, 1.0e5, 10.0
ro, ri = d / 2, d / 2 - t
a = p * ri ** 2 / (ro ** 2 - ri ** 2)
area = math.pi * (ro ** 2 - ri ** 2)
print("open_elongation %.12g" % (-2 * nu * a / e * length))
print("closed_elongation %.12g" % ((1 - 2 * nu) * a / e * length))
print("held_force %.12g" % (2 * nu * a * area))
