"""The energies of a massless cantilever with a tip mass under a pulse of
tip load: the single-degree-of-freedom oscillator m x'' + c x' + k x =
P f(t), with the Rayleigh damping c = a1 m + a2 k of the deck, integrated
by the classical fourth-order Runge-Kutta method together with its
energies, from the decks' numbers.

The tip stiffness of the tube, bending and shear (Timoshenko's shear area
of a thin tube, A / 2): k = 1 / (L^3 / 3EI + L / (G A/2)); m the tip mass,
P the tip load, f(t) the point table of the control deck. Along with x and
v the integration carries the external work W = integral of P f v dt and
the damping work D = integral of c v^2 dt; the kinetic energy is m v^2 / 2
and the elastic energy k x^2 / 2, so that W = m v^2 / 2 + k x^2 / 2 + D
(the energy equation of the oscillator, its equation of motion times v).
The integration runs segment by segment between the table's points in
steps of at most 10 microseconds, to the deck's end time; printed are the
four energies at the end and the external work at the end of the pulse.
(With the beams massless the cantilever is this oscillator exactly: its
inner degrees of freedom follow the tip statically, also under the
stiffness-proportional damping.)
"""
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
m = s["NODEMASS"][0][1]
p = -s["NODELOAD"][0][4]
print("stiffness", k)


def table(points, x):
    for (t0, f0), (t1, f1) in zip(points, points[1:]):
        if x <= t1:
            return f0 + (f1 - f0) * (x - t0) / (t1 - t0)
    (t0, f0), (t1, f1) = points[-2], points[-1]
    return f0 + (f1 - f0) * (x - t0) / (t1 - t0)


def energies(points, c, end, hmax=1e-5):
    """(x, v, W, D) at the end and W at the end of the pulse."""
    def f(x, y):
        u, v = y[0], y[1]
        force = p * table(points, x)
        return (v, (force - c * v - k * u) / m, force * v, c * v * v)

    y = [0.0, 0.0, 0.0, 0.0]
    x = 0.0
    off = points[max(i for i, (_, fp) in enumerate(points) if fp != 0.0) + 1][0]
    w_off = None
    corners = sorted({q for q, _ in points if 0.0 < q < end} | {end})
    for q in corners:
        n = max(1, int(math.ceil((q - x) / hmax)))
        h = (q - x) / n
        for _ in range(n):
            k1 = f(x, y)
            k2 = f(x + h / 2, [a + h / 2 * b for a, b in zip(y, k1)])
            k3 = f(x + h / 2, [a + h / 2 * b for a, b in zip(y, k2)])
            k4 = f(x + h, [a + h * b for a, b in zip(y, k3)])
            y = [a + h / 6 * (b1 + 2 * b2 + 2 * b3 + b4) for a, b1, b2, b3, b4 in zip(y, k1, k2, k3, k4)]
            x += h
        if abs(q - off) < 1e-12:
            w_off = y[2]
    return y, w_off


for run in ("undamped", "damped"):
    d = read_deck(run + "_control.fem")
    values = d["TIMEHIST"][0][2:]
    points = list(zip(values[0::2], values[1::2]))
    a1, a2 = d["RAYLDAMP"][0][:2] if "RAYLDAMP" in d else (0.0, 0.0)
    c = a1 * m + a2 * k
    (x, v, w, dw), w_off = energies(points, c, d["DYNAMIC"][0][0])
    print("%s_external" % run, w)
    print("%s_external_pulse" % run, w_off)
    print("%s_kinetic" % run, 0.5 * m * v * v)
    print("%s_elastic" % run, 0.5 * k * x * x)
    print("%s_mechanical" % run, 0.5 * m * v * v + 0.5 * k * x * x)
    print("%s_damping" % run, dw)
    print("%s_balance" % run, (w - 0.5 * m * v * v - 0.5 * k * x * x - dw) / w)

# The first step of the HHT-alpha run (Hilber, Hughes and Taylor 1977; the
# program's default parameters alpha -0.1, beta 0.3025, gamma 0.6), from
# rest to the end of the pulse's first ramp, where the load reaches P: the
# scheme's own energies after the step, m a1 + (1 + alpha) k d1 = (1 +
# alpha) P with d1 = beta h^2 a1 and v1 = gamma h a1, against the external
# work P d1 / 2 (trapezoidal). The scheme gives the mass more kinetic
# energy than the work done, by about gamma^2 (1 + alpha) / beta - 1 = 7 %:
# the share of the external work the energies leave over is negative.
alpha, beta, gamma = -0.1, 0.3025, 0.6
d = read_deck("hht_control.fem")
h = d["TIMEHIST"][0][4]
a1 = (1 + alpha) * p / (m + (1 + alpha) * k * beta * h * h)
d1, v1 = beta * h * h * a1, gamma * h * a1
work = 0.5 * p * d1
print("hht_first_left", (work - 0.5 * m * v1 * v1 - 0.5 * k * d1 * d1) / work)
print("hht_first_numerical", work - 0.5 * m * v1 * v1 - 0.5 * k * d1 * d1)

# The whole HHT-alpha run stepped on the oscillator (the massless inner
# degrees of freedom of the cantilever follow the tip statically in this
# scheme too: their equations keep their equilibrium from step to step):
# at each step m a1 + (1 + alpha) k u1 - alpha k u0 = (1 + alpha) F1 -
# alpha F0 with the Newmark relations u1 = u0 + h v0 + h^2 ((1/2 - beta)
# a0 + beta a1), v1 = v0 + h ((1 - gamma) a0 + gamma a1), the load the
# table's value at the step's end. The energy the scheme takes out of the
# motion is the work of the load (trapezoidal, as the program books it)
# less the kinetic and elastic energy at the end (Hughes 1987, The Finite
# Element Method, sec. 9.3: the dissipation of the HHT-alpha method).
values = d["TIMEHIST"][0][2:]
points = list(zip(values[0::2], values[1::2]))
end = d["DYNAMIC"][0][0]
h = d["DYNAMIC"][0][1]
u0 = v0 = a0 = f0 = 0.0
w = 0.0
steps = int(round(end / h))
for n in range(1, steps + 1):
    f1 = p * table(points, n * h)
    # m a1 + (1 + alpha) k (u0 + h v0 + h^2 (1/2 - beta) a0 + h^2 beta a1)
    #   = (1 + alpha) f1 - alpha f0 + alpha k u0
    rhs = (1 + alpha) * f1 - alpha * f0 + alpha * k * u0 - (1 + alpha) * k * (u0 + h * v0 + h * h * (0.5 - beta) * a0)
    a1 = rhs / (m + (1 + alpha) * k * beta * h * h)
    u1 = u0 + h * v0 + h * h * ((0.5 - beta) * a0 + beta * a1)
    v1 = v0 + h * ((1 - gamma) * a0 + gamma * a1)
    w += 0.5 * (f0 + f1) * (u1 - u0)
    u0, v0, a0, f0 = u1, v1, a1, f1
print("hht_external", w)
print("hht_numerical", w - 0.5 * m * v0 * v0 - 0.5 * k * u0 * u0)

# The run started with a velocity of its tip mass: the kinetic energy
# m v0^2 / 2 it starts with, the energy given to it before any load acts.
sv = read_deck("velocity_structure.fem")
v0 = math.sqrt(sum(x * x for x in sv["INI_VELO"][0][3:6]))
print("initial_kinetic", 0.5 * sv["NODEMASS"][0][1] * v0 * v0)

# Tubes raised by their buoyancy and brought to rest: the elastic energy of
# the static state. Buoyancy a metre q = rho g pi D^2 / 4 (Archimedes;
# sea water 1025 kg/m3 and g 9.81 m/s2, the program's defaults, which the
# decks keep). The tube standing on the sea bed, fixed there and free at
# its top, under the uniform axial load q: N(x) = q (L - x), U = integral
# N^2 / (2 EA) = q^2 L^3 / (6 EA). The horizontal cantilever under the
# uniform load q across it: M(x) = q (L - x)^2 / 2, V(x) = q (L - x), U =
# integral M^2 / (2 EI) + V^2 / (2 G As) = q^2 L^5 / (40 EI) + q^2 L^3 /
# (6 G As), As = A / 2 (a thin tube, as above).
rho_water, gravity = 1025.0, 9.81
for run, deck in (("standing", "buoyant_structure.fem"), ("lying", "submerged_structure.fem")):
    sd = read_deck(deck)
    e, nu = sd["MISOIEP"][0][1], sd["MISOIEP"][0][2]
    dd, t = sd["PIPE"][0][1], sd["PIPE"][0][2]
    di = dd - 2 * t
    area = math.pi / 4 * (dd ** 2 - di ** 2)
    inertia = math.pi / 64 * (dd ** 4 - di ** 4)
    g = e / (2 * (1 + nu))
    first, end = sd["NODE"][0], sd["NODE"][-1]
    length = math.dist(first[1:4], end[1:4])
    q = rho_water * gravity * math.pi / 4 * dd ** 2
    if run == "standing":
        u = q * q * length ** 3 / (6 * e * area)
    else:
        u = q * q * length ** 5 / (40 * e * inertia) + q * q * length ** 3 / (6 * g * area / 2)
    print("%s_buoyancy" % run, q * length)
    print("%s_elastic" % run, u)
