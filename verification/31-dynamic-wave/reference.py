"""Steady response of a tube with a top mass to a regular wave, as one
degree of freedom: the tip displacement q of an all but massless
cantilever (length L from the bed, tip flexibility 1/K = L^3/(3EI) +
L/(G A/2), bending and Timoshenko shear of a thin tube) carrying a mass M
at its top obeys
    M q'' + alpha M q' + K q = F(t),   F(t) = int f(s, t) phi(s) ds,
where phi is the deflection shape under a tip load, normalised to 1 at
the tip, phi(s) = (s^2 (3L - s)/(6EI) + s/(G A/2)) K (s from the bed):
by reciprocity the load f(s) at s moves the tip as phi(s) f(s) / K. The
load is Morison's inertia force with Cm = 1 (Froude-Krylov alone, so the
water adds no mass), f = rho Cm (pi D^2/4) du/dt, of an Airy wave (amplitude
a, period T, depth d, k from the dispersion relation by bisection), taken
up to the moving surface with the still-water kinematics held above the
still-water level, times the rise of the load history, sin(pi/2 t/40)
over the first 40 s. The equation is solved by the classic Runge-Kutta
scheme in steps of 0.01 s (steps of 0.005 s change the amplitude by
under 1e-4, the sampling of its peaks); printed are the amplitude (max - min)/2 and the mean (max + min)/2 of q over the last
wave period, 90 to 100 s, and the linear steady state of the first
harmonic, F1/K / sqrt((1 - r^2)^2 + (2 zeta r)^2), r = T_n/T, T_n =
2 pi sqrt(M/K), zeta = alpha T_n / (4 pi), alpha the mass-proportional
Rayleigh factor of the control deck."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402
from linear_waves import wave_number  # noqa: E402

G, RHO = 9.81, 1025.0


def deck(name):
    return read_deck(name + ".fem")


r = deck("tube_structure")
alpha = deck("wave_control")["RAYLDAMP"][0][0]
E, nu = r["MISOIEP"][0][1], r["MISOIEP"][0][2]
D, t = r["PIPE"][0][1], r["PIPE"][0][2]
Cm = r["HYDROPAR"][0][1]
z0, ztop = r["NODE"][0][3], r["NODE"][-1][3]
L = ztop - z0
M = r["NODEMASS"][0][1]
_, _, H, T, _, _, _, d = r["WAVEDATA"][0]
a, om = H / 2.0, 2.0 * math.pi / T
I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
A = math.pi / 4 * (D ** 2 - (D - 2 * t) ** 2)
Gs = E / (2 * (1 + nu))
K = 1.0 / (L ** 3 / (3 * E * I) + L / (Gs * A / 2))
phi = lambda s: (s * s * (3 * L - s) / (6 * E * I) + s / (Gs * A / 2)) * K
k = wave_number(om, d, G)
Ah = math.pi * D * D / 4.0


def simpson(f, x0, x1, n):
    h = (x1 - x0) / n
    s = f(x0) + f(x1)
    for i in range(1, n):
        s += (4 if i % 2 else 2) * f(x0 + i * h)
    return s * h / 3.0


def force(time):
    """The generalised wave force at time (crest at the tube at t = 0)."""
    eta = a * math.cos(om * time)
    top = eta

    def f(z):
        F = math.cosh(k * (min(z, 0.0) + d)) / math.sinh(k * d)
        return RHO * Cm * Ah * (-om * om * a * F * math.sin(om * time)) * phi(z - z0)

    return simpson(f, -d, min(top, 0.0), 200) + (simpson(f, 0.0, top, 20) if top > 0 else 0.0)


rise = lambda time: math.sin(math.pi / 2 * time / 40.0) if time < 40.0 else 1.0
# The force over a period, tabulated once (it repeats with T); the rise
# multiplies it.
nt = 2000
table = [force(T * i / nt) for i in range(nt + 1)]


def F(time):
    x = (time % T) / T * nt
    i = int(x)
    return rise(time) * (table[i] + (x - i) * (table[min(i + 1, nt)] - table[i]))


def solve(dt):
    q, v, time, out = 0.0, 0.0, 0.0, []
    acc = lambda tt, qq, vv: (F(tt) - K * qq) / M - alpha * vv
    while time < 100.0 - 1e-9:
        k1q, k1v = v, acc(time, q, v)
        k2q, k2v = v + dt / 2 * k1v, acc(time + dt / 2, q + dt / 2 * k1q, v + dt / 2 * k1v)
        k3q, k3v = v + dt / 2 * k2v, acc(time + dt / 2, q + dt / 2 * k2q, v + dt / 2 * k2v)
        k4q, k4v = v + dt * k3v, acc(time + dt, q + dt * k3q, v + dt * k3v)
        q += dt / 6 * (k1q + 2 * k2q + 2 * k3q + k4q)
        v += dt / 6 * (k1v + 2 * k2v + 2 * k3v + k4v)
        time += dt
        if time >= 90.0 - 1e-9:
            out.append(q)
    return (max(out) - min(out)) / 2.0, (max(out) + min(out)) / 2.0


amp, mean = solve(0.01)
amp2, mean2 = solve(0.005)
assert abs(amp2 - amp) < 1e-4 * abs(amp)
assert abs(mean2 - mean) < 1e-4 * abs(amp)
print("tip_amplitude %.10g" % amp)
print("tip_mean %.10g" % mean)
# The first harmonic of the force and its linear steady state.
c1 = sum(table[i] * math.cos(2 * math.pi * i / nt) for i in range(nt)) * 2 / nt
s1 = sum(table[i] * math.sin(2 * math.pi * i / nt) for i in range(nt)) * 2 / nt
Tn = 2 * math.pi * math.sqrt(M / K)
print("natural_period %.10g" % Tn)
zeta = alpha * Tn / (4 * math.pi)
ratio = Tn / T
print("damping_ratio %.10g" % zeta)
print("harmonic_amplitude %.10g" % (math.hypot(c1, s1) / K
                                    / math.hypot(1 - ratio ** 2, 2 * zeta * ratio)))
