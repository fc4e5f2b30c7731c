"""The largest base shear of a fixed vertical tube in an Airy wave over a
period and its time, as in case 25: the Morison load integrated over the
wetted height at each instant (the surface moving with the wave;
still-water kinematics held above the still-water level, wave type 1):
S(t) = int_{-d}^{eta(t)} [1/2 rho Cd D u|u| + rho Cm (pi D^2/4) du/dt] dz,
u = c omega a F(z) cos(omega t'), du/dt = -c omega^2 a F(z) sin(omega t'),
F = cosh(k (z + d)) / sinh(k d), k from the dispersion relation, with c
the correction of the horizontal kinematics: 1 for the scaled run, whose
loads are then multiplied by the scale factor 1.15; and the period
factor 1.0 + (0.9 - 1.0) (T - 5) / (15 - 5) = 0.95 at T = 10 s for the
corrected run (the elevation itself is not corrected). Searched on a grid
around the crest and refined by golden section (linear wave theory;
Sarpkaya & Isaacson 1981 for the drag-inertia maximum).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402
from linear_waves import simpson, wave_number  # noqa: E402

G, RHO = 9.81, 1025.0
r = read_deck(os.path.join(HERE, "scaled_structure.fem"))
D = r["PIPE"][0][1]
Cd, Cm = r["HYDROPAR"][0][:2]
Ar = math.pi * D * D / 4.0
_, _, H, T, _, _, _, d = r["WAVEDATA"][0]
a, om = H / 2.0, 2.0 * math.pi / T
k = wave_number(om, d, G)
sh = math.sinh(k * d)


def shear(t, c):
    eta = a * math.cos(om * t)

    def f(z):
        F = math.cosh(k * (min(z, 0.0) + d)) / sh
        u = c * om * a * F * math.cos(om * t)
        ud = -c * om * om * a * F * math.sin(om * t)
        return 0.5 * RHO * Cd * D * abs(u) * u + RHO * Cm * Ar * ud

    return simpson(f, -d, min(eta, 0.0), 2000) + (simpson(f, 0.0, eta, 200) if eta > 0 else 0.0)


def largest(c):
    ts = [T - 1.0 + 0.01 * i for i in range(101)]
    t0 = max(ts, key=lambda t: shear(t, c))
    x1, x2 = t0 - 0.01, t0 + 0.01
    gr = (math.sqrt(5.0) - 1.0) / 2.0
    for _ in range(60):
        c1, c2 = x2 - gr * (x2 - x1), x1 + gr * (x2 - x1)
        if shear(c1, c) > shear(c2, c):
            x2 = c2
        else:
            x1 = c1
    t = 0.5 * (x1 + x2)
    return t, shear(t, c)


scale = 1.15
factor = 1.0 + (0.9 - 1.0) * (T - 5.0) / (15.0 - 5.0)
t1, s1 = largest(1.0)
t2, s2 = largest(factor)
print("scaled_shear %.10g" % (scale * s1))
print("scaled_time %.10g" % t1)
print("corrected_factor %.10g" % factor)
print("corrected_shear %.10g" % s2)
print("corrected_time %.10g" % t2)
