"""Morison loads on a fixed vertical tube of diameter D from the sea bed
(z = -d) to above the crest, summed over its height: base shear S and
overturning moment M about the bed (Morison et al. 1950; linear wave
theory, Dean & Dalrymple 1991). The wave is an Airy wave of amplitude a,
period T, in depth d, with the kinematics of the still-water level held
above it up to the surface (the deck's wave type 1); k solves omega^2 =
g k tanh(k d) by bisection, F(z) = cosh(k (z + d)) / sinh(k d).

Under the crest (eta = a, pure drag):
  S = 1/2 rho Cd D (omega a)^2 [ d/2 + sinh(2 k d) / (4 k) ) / sinh^2(k d)
                                 + a coth^2(k d) ]
At the zero crossing (eta = 0, pure inertia):
  S = rho Cm (pi D^2 / 4) omega^2 a / k
  M = rho Cm (pi D^2 / 4) omega^2 a [ d / k - (cosh(k d) - 1) / (k^2 sinh(k d)) ]
A current alone, U(z) = U0 + (U0 - Ub) z / d (U0 at the still-water
level, Ub at the bed):
  S = 1/2 rho Cd D (U0^3 - Ub^3) / (3 (U0 - Ub) / d)
The wave on a uniform current U, at the crest: the wave field drifts with
the current (its period is the one seen moving with the current, so the
crest returns to the tube after 2 pi / (omega + k U)), and the drag takes
the sum of the velocities, U + omega a F(z) (held above the still-water
level), up to the crest a; the inertia is nil at the crest.
The crest moment, the current moment and the wave-on-current loads are
integrals of the same loads
times (z + d), by Simpson's rule on 20000 intervals per stretch (their
closed forms are longer than the rule is wrong, 1e-12)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402
from linear_waves import simpson, wave_number  # noqa: E402

G, RHO = 9.81, 1025.0


def deck(name):
    return read_deck(name + ".fem")


r = deck("tube_structure")
D = r["PIPE"][0][1]
Cd, Cm = r["HYDROPAR"][0][:2]
Ar = math.pi * D * D / 4.0
_, _, H, T, _, _, _, d = r["WAVEDATA"][0]
a, om = H / 2.0, 2.0 * math.pi / T
k = wave_number(om, d, G)
sh = math.sinh(k * d)


def crest_load(z):
    if z > a:
        return 0.0
    F = math.cosh(k * (min(z, 0.0) + d)) / sh
    return 0.5 * RHO * Cd * D * (om * a * F) ** 2


S = 0.5 * RHO * Cd * D * (om * a) ** 2 * ((d / 2.0 + math.sinh(2 * k * d) / (4 * k)) / sh ** 2
                                            + a / math.tanh(k * d) ** 2)
print("crest_shear %.10g" % S)
print("crest_moment %.10g" % (simpson(lambda z: crest_load(z) * (z + d), -d, 0.0)
                              + simpson(lambda z: crest_load(z) * (z + d), 0.0, a)))
print("crossing_shear %.10g" % (RHO * Cm * Ar * om * om * a / k))
print("crossing_moment %.10g" % (RHO * Cm * Ar * om * om * a
                                 * (d / k - (math.cosh(k * d) - 1.0) / (k * k * sh))))
cur = r["CURRENT"][0]
U0, Ub = cur[1] * cur[6], cur[1] * cur[8]
b = (U0 - Ub) / d
print("current_shear %.10g" % (0.5 * RHO * Cd * D * (U0 ** 3 - Ub ** 3) / (3.0 * b)))
print("current_moment %.10g" % simpson(lambda z: 0.5 * RHO * Cd * D * (U0 + b * z) ** 2 * (z + d),
                                       -d, 0.0))

wc = r["CURRENT"][1]
U = wc[1] * wc[6]


def crest_current_load(z):
    F = math.cosh(k * (min(z, 0.0) + d)) / sh
    return 0.5 * RHO * Cd * D * (U + om * a * F) ** 2


print("wavecurrent_shear %.10g" % (simpson(crest_current_load, -d, 0.0)
                                   + simpson(crest_current_load, 0.0, a)))
print("wavecurrent_moment %.10g" % (simpson(lambda z: crest_current_load(z) * (z + d), -d, 0.0)
                                    + simpson(lambda z: crest_current_load(z) * (z + d), 0.0, a)))
print("wavecurrent_time %.10g" % (2.0 * math.pi / (om + k * U)))
