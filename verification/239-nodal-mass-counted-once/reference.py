"""First bending period of a uniform cantilever with a mass at its tip,
from the deck's own numbers. The frequency equation of the clamped-free
beam with a tip mass M (no rotary inertia; Laura, Pombo & Susemihl 1974,
J. Sound Vib. 37, 161-168):
    1 + cos(l) cosh(l) + l mu (cos(l) sinh(l) - sin(l) cosh(l)) = 0,
mu = M / (m L), omega = l^2 sqrt(E I / (m L^4)); without the tip mass it is
the plain cantilever's (l = 1.87510407, Blevins 1979, table 8-1). The
mass per length m is the steel's, the internal water's (the tube flooded)
and the added mass (Cm - 1) rho pi/4 D^2 of the water outside (Sarpkaya &
Isaacson 1981); M is the node's hydrodynamic mass. The period with the
node's mass counted twice (2 M) is printed too."""
import math

E, RHO_S, RHO_W = 2.1e11, 7850.0, 1025.0
D, T, L, CM = 0.5, 0.02, 10.0, 2.0
M_TIP = 2000.0

d = D - 2.0 * T
I = math.pi / 64.0 * (D ** 4 - d ** 4)
m = RHO_S * math.pi / 4.0 * (D * D - d * d) + RHO_W * math.pi / 4.0 * (d * d + (CM - 1.0) * D * D)


def root(mu):
    f = lambda l: 1.0 + math.cos(l) * math.cosh(l) + l * mu * (
        math.cos(l) * math.sinh(l) - math.sin(l) * math.cosh(l))
    lo, hi = 0.1, 1.8751041
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if f(lo) * f(mid) <= 0.0:
            hi = mid
        else:
            lo = mid
    return 0.5 * (lo + hi)


def period(tip):
    lam = root(tip / (m * L))
    return 2.0 * math.pi / (lam ** 2 * math.sqrt(E * I / (m * L ** 4)))


print("period %.10g" % period(M_TIP))
print("period_twice %.10g" % period(2.0 * M_TIP))
print("period_rayleigh %.10g" % (2.0 * math.pi * math.sqrt((M_TIP + 0.2357 * m * L) * L ** 3 / (3.0 * E * I))))
