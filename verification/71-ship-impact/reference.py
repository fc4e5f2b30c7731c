"""The dynamic ship impact of dynamic_structure solved beside the run: the
ship (mass m, speed v0) on its impact spring, which pushes only (it lets go
when it would pull), against the struck node's lumped mass M on the tube's
midspan stiffness kb (the tube itself weighs 0.3 kg and is left out):

    m x1'' = -ks max(x1 - x2, 0)
    M x2'' =  ks max(x1 - x2, 0) - kb x2,   x1 = x2 = 0, x1' = v0, x2' = 0,

x along the impact direction, ks = m (2 pi 10 Hz)^2 the impact spring
that gives the ship alone 10 Hz. Classical Runge-Kutta, 200 steps per
stored time step of the run. Prints, per stored step k (time k h), the
ship's and the node's displacement and velocity, and the largest spring
compression, node displacement, and the time contact ends."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import zanto_results as zr  # noqa: E402
import denting  # noqa: E402

deck = zr.read_deck("dynamic_structure.fem")
control = zr.read_deck("dynamic_control.fem")
v0, m = deck["DYNIMPCT"][0][3], deck["DYNIMPCT"][0][4]
M = deck["NODEMASS"][0][3]
ks = m * (2.0 * math.pi * 10.0) ** 2
kb = denting.midspan_stiffness()
tend, h = control["DYNAMIC"][0][0], control["DYNAMIC"][0][1]


def rate(s):
    x1, x2, u1, u2 = s
    f = ks * max(x1 - x2, 0.0)
    return (u1, u2, -f / m, (f - kb * x2) / M)


s = (0.0, 0.0, v0, 0.0)
sub = 200
dt = h / sub
steps = int(round(tend / h))
peak_c, peak_x2, t_free = 0.0, 0.0, None
for k in range(1, steps + 1):
    for _ in range(sub):
        a = rate(s)
        b = rate(tuple(x + 0.5 * dt * y for x, y in zip(s, a)))
        c = rate(tuple(x + 0.5 * dt * y for x, y in zip(s, b)))
        d = rate(tuple(x + dt * y for x, y in zip(s, c)))
        s = tuple(x + dt / 6.0 * (p + 2 * q + 2 * r + w) for x, p, q, r, w in zip(s, a, b, c, d))
        if t_free is None and s[0] - s[1] < 0.0 and peak_c > 0.0:
            t_free = (k - 1) * h + (_ + 1) * dt
        peak_c = max(peak_c, s[0] - s[1])
        peak_x2 = max(peak_x2, s[1])
    print("ship_x_%d %.10e" % (k, s[0]))
    print("node_x_%d %.10e" % (k, s[1]))
    print("ship_v_%d %.10e" % (k, s[2]))
    print("node_v_%d %.10e" % (k, s[3]))
print("peak_compression %.10e" % peak_c)
print("peak_node %.10e" % peak_x2)
print("contact_ends %.10e" % (t_free if t_free is not None else -1.0))
print("ship_energy_at_start %.10e" % (0.5 * m * v0 * v0))
