"""The largest base shear of a fixed vertical tube in an Airy wave over a
period, and its time, from the Morison load integrated over the wetted
height at each instant (the surface moving with the wave; still-water
kinematics held above the still-water level, the deck's wave type 1):
S(t) = int_{-d}^{eta(t)} [1/2 rho Cd D u|u| + rho Cm (pi D^2/4) du/dt] dz,
u = omega a F(z) cos(omega t'), du/dt = -omega^2 a F(z) sin(omega t'), with
t' the time from the crest, F = cosh(k (z + d)) / sinh(k d), k from the
dispersion relation by bisection. Searched on a 0.001 s grid around the
crest and refined by golden section.

Without the crest above the still-water level (the wetted height held
at d) the search has a closed form (drag amplitude F_D, inertia amplitude
F_I, F_I < 2 F_D): the maximum F_D + F_I^2 / (4 F_D) at sin(omega t') =
-F_I / (2 F_D) before the crest (Sarpkaya & Isaacson 1981). It is printed
for comparison: 3285 N at 9.77 s against 4026 N at 9.80 s, the crest of
this wave carrying a fifth of the shear."""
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


def shear(t):
    eta = a * math.cos(om * t)

    def f(z):
        F = math.cosh(k * (min(z, 0.0) + d)) / sh
        u = om * a * F * math.cos(om * t)
        ud = -om * om * a * F * math.sin(om * t)
        return 0.5 * RHO * Cd * D * abs(u) * u + RHO * Cm * Ar * ud

    return simpson(f, -d, min(eta, 0.0), 2000) + (simpson(f, 0.0, eta, 200) if eta > 0 else 0.0)


# The maximum lies just before the crest (t = T): scan, then golden section.
ts = [T - 1.0 + 0.01 * i for i in range(101)]
t0 = max(ts, key=shear)
x1, x2 = t0 - 0.01, t0 + 0.01
gr = (math.sqrt(5.0) - 1.0) / 2.0
for _ in range(60):
    c1, c2 = x2 - gr * (x2 - x1), x1 + gr * (x2 - x1)
    if shear(c1) > shear(c2):
        x2 = c2
    else:
        x1 = c1
tmax = 0.5 * (x1 + x2)
print("max_shear %.10g" % shear(tmax))
print("max_time %.10g" % tmax)
FD = 0.5 * RHO * Cd * D * (om * a) ** 2 * (d / 2.0 + math.sinh(2 * k * d) / (4 * k)) / sh ** 2
FI = RHO * Cm * Ar * om * om * a / k
print("closed_form_max %.10g" % (FD + FI * FI / (4.0 * FD)))
print("closed_form_time %.10g" % (T - math.asin(FI / (2.0 * FD)) / om))
