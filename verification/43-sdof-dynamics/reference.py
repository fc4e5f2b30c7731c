"""A massless cantilever with a tip mass, by hand and by the published
time-integration schemes, from the decks' numbers.

The tip stiffness of the tube, bending and shear (Timoshenko's shear area
of a thin tube, A / 2): K = 1 / (L^3 / 3EI + L / (G A/2)); with the tip
mass m the cantilever is a single-degree-of-freedom oscillator of period
T = 2 pi sqrt(m / K). A tip load P applied suddenly deflects it by up to
2 P / K (dynamic amplification 2) about its static deflection u_s = P / K.

Time integration: the HHT-alpha scheme (Hilber, Hughes and Taylor 1977),
    m a1 + (1 + alpha)(c v1 + K d1) - alpha (c v0 + K d0)
        = (1 + alpha) F1 - alpha F0,
    d1 = d0 + dt v0 + dt^2 ((1/2 - beta) a0 + beta a1),
    v1 = v0 + dt ((1 - gamma) a0 + gamma a1),
alpha = 0, beta 1/4, gamma 1/2 being the trapezoidal rule. Stepped from
rest with the load ramped over the first step it gives the scheme's own
displacement at every step. Its amplification matrix A (the map of
(d, v, a) over one free step) has a complex pair of eigenvalues
rho exp(+-i phi): the scheme's period is 2 pi dt / phi (its elongation
against T) and the swing decays per cycle by rho^(2 pi / phi).

Rayleigh damping c = a1 m + a2 K: damping ratio zeta = a1 / (2 omega) +
a2 omega / 2, logarithmic decrement 2 pi zeta / sqrt(1 - zeta^2).
"""
import cmath
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("cantilever_structure.fem")
e, nu = s["MISOIEP"][0][1], s["MISOIEP"][0][2]
dd, t = s["PIPE"][0][1], s["PIPE"][0][2]
di = dd - 2 * t
length = s["NODE"][-1][1] - s["NODE"][0][1]
inertia = math.pi / 64 * (dd ** 4 - di ** 4)
area = math.pi / 4 * (dd ** 2 - di ** 2)
g = e / (2 * (1 + nu))
k = 1 / (length ** 3 / (3 * e * inertia) + length / (g * area / 2))
m = s["NODEMASS"][0][3]
p = -s["NODELOAD"][0][4]
omega = math.sqrt(k / m)
us = p / k
print("stiffness", k)
print("static", us)
print("period", 2 * math.pi / omega)
print("step_peak", 2 * us)


def scheme(control):
    """alpha, beta, gamma, dt, end time and Rayleigh factors of a control
    deck (the defaults of the program's HHT scheme where none is given)."""
    c = read_deck(control + ".fem")
    alpha, beta, gamma = -0.1, 0.3025, 0.6
    if "CDYNPAR" in c:
        alpha = c["CDYNPAR"][0][0]
        beta, gamma = (1 - alpha) ** 2 / 4, (1 - 2 * alpha) / 2
    a1, a2 = c["RAYLDAMP"][0][:2] if "RAYLDAMP" in c else (0.0, 0.0)
    return alpha, beta, gamma, c["DYNAMIC"][0][1], c["DYNAMIC"][0][0], a1, a2


def step(state, f0, f1, alpha, beta, gamma, dt, c):
    d, v, a = state
    dp = d + dt * v + dt * dt * (0.5 - beta) * a
    vp = v + dt * (1 - gamma) * a
    rhs = (1 + alpha) * f1 - alpha * f0 - (1 + alpha) * (c * vp + k * dp) + alpha * (c * v + k * d)
    a1 = rhs / (m + (1 + alpha) * (c * gamma * dt + k * beta * dt * dt))
    return (dp + beta * dt * dt * a1, vp + gamma * dt * a1, a1)


def eigen(alpha, beta, gamma, dt, c):
    """The complex eigenvalue of the amplification matrix (upper half)."""
    cols = [step(u, 0.0, 0.0, alpha, beta, gamma, dt, c)
            for u in ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))]
    a = [[cols[j][i] for j in range(3)] for i in range(3)]
    tr = a[0][0] + a[1][1] + a[2][2]
    minors = (a[0][0] * a[1][1] - a[0][1] * a[1][0] + a[0][0] * a[2][2] - a[0][2] * a[2][0]
              + a[1][1] * a[2][2] - a[1][2] * a[2][1])
    det = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
           - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
           + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
    poly = lambda x: ((x - tr) * x + minors) * x - det  # noqa: E731
    # The real (spurious) root lies in [-1, 1]: bisection on a bracket.
    lo, hi = -1.0, 1.0
    xs = [lo + (hi - lo) * i / 2000 for i in range(2001)]
    for x0, x1 in zip(xs, xs[1:]):
        if poly(x0) * poly(x1) <= 0:
            lo, hi = x0, x1
            break
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if poly(lo) * poly(mid) > 0 else (lo, mid)
    r = (lo + hi) / 2
    # Deflate: x^2 + b x + q with the remaining pair.
    b = r - tr
    q = det / r if abs(r) > 1e-12 else minors - r * b
    return (-b + cmath.sqrt(b * b - 4 * q)) / 2


for run in ("step", "hht20", "hht10", "rayleigh"):
    alpha, beta, gamma, dt, end, a1, a2 = scheme(run + "_control")
    c = a1 * m + a2 * k
    lam = eigen(alpha, beta, gamma, dt, c)
    rho, phi = abs(lam), cmath.phase(lam)
    print("%s_period" % run, 2 * math.pi * dt / phi)
    print("%s_period_ratio" % run, 2 * math.pi * dt / phi * omega / (2 * math.pi))
    print("%s_decay" % run, rho ** (2 * math.pi / phi))
    state, f0 = (0.0, 0.0, 0.0), 0.0
    for n in range(1, int(round(end / dt)) + 1):
        state = step(state, f0, p, alpha, beta, gamma, dt, c)
        f0 = p
        print("%s_u_%d" % (run, n), -state[0])
    if c > 0:
        zeta = a1 / (2 * omega) + a2 * omega / 2
        print("rayleigh_zeta", zeta)
        print("rayleigh_log_decrement", 2 * math.pi * zeta / math.sqrt(1 - zeta ** 2))
