"""A massless tube cantilever with a tip mass under a rectangular pulse of
tip load, as an elastic-perfectly-plastic single-degree-of-freedom system,
from the decks' numbers.

The tip stiffness of the tube, bending and shear (Timoshenko's shear area
of a thin tube, A / 2): k = 1 / (L^3 / 3EI + L / (G A/2)). The base
reaches its plastic moment Mp = fy (D^3 - (D - 2t)^3) / 6 at the tip force
Rp = Mp / L. The tip mass m moves as m x'' + R(x) = F(t), R the
elastic-perfectly-plastic resistance (k x up to +-Rp, unloading with k), F
the deck's history (linear between its points) times the load case,
integrated by the classical fourth-order Runge-Kutta scheme with a step of
1e-5 s (the plastic offset returned onto the limit after each step).

Measures, the same as the case's: the first peak (largest tip deflection
in the first 0.35 s), the rebound (smallest deflection in the 0.35 s after
the peak) and the residual displacement (the centre of the free vibration
after the peak, (peak + rebound) / 2).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("cantilever_structure.fem")
e, nu, fy = s["MISOIEP"][0][1], s["MISOIEP"][0][2], s["MISOIEP"][0][3]
dd, t = s["PIPE"][0][1], s["PIPE"][0][2]
di = dd - 2 * t
length = s["NODE"][-1][1] - s["NODE"][0][1]
inertia = math.pi / 64 * (dd ** 4 - di ** 4)
area = math.pi / 4 * (dd ** 2 - di ** 2)
g = e / (2 * (1 + nu))
k = 1 / (length ** 3 / (3 * e * inertia) + length / (g * area / 2))
m = s["NODEMASS"][0][1]
case = -s["NODELOAD"][0][4]
rp = fy * (dd ** 3 - di ** 3) / 6 / length
print("stiffness", k)
print("plastic_force", rp)

c = read_deck("pulse_control.fem")
pts = c["TIMEHIST"][0][2:]
pairs = list(zip(pts[0::2], pts[1::2]))
tend = c["DYNAMIC"][0][0]


def load(tt):
    for (t0, f0), (t1, f1) in zip(pairs, pairs[1:]):
        if t0 <= tt <= t1:
            return case * (f0 + (f1 - f0) * (tt - t0) / (t1 - t0))
    return 0.0


h = 1e-5
u = v = up = 0.0
series = []


def acc(tt, u, v):
    return (load(tt) - max(-rp, min(rp, k * (u - up)))) / m


for i in range(int(round(tend / h))):
    tt = i * h
    a1 = acc(tt, u, v)
    a2 = acc(tt + h / 2, u + h / 2 * v, v + h / 2 * a1)
    a3 = acc(tt + h / 2, u + h / 2 * (v + h / 2 * a1), v + h / 2 * a2)
    a4 = acc(tt + h, u + h * (v + h / 2 * a2), v + h * a3)
    u += h * (v + h / 6 * (a1 + a2 + a3))
    v += h / 6 * (a1 + 2 * a2 + 2 * a3 + a4)
    r = k * (u - up)
    if r > rp:
        up = u - rp / k
    elif r < -rp:
        up = u + rp / k
    series.append(((i + 1) * h, u))

peak = max((p for p in series if p[0] < 0.35), key=lambda p: p[1])
rebound = min((p for p in series if peak[0] < p[0] < peak[0] + 0.35), key=lambda p: p[1])
print("peak", peak[1])
print("rebound", rebound[1])
print("residual", (peak[1] + rebound[1]) / 2)
