"""Linear (Airy) wave kinematics at the probes of the three decks, from
the linear theory alone: the wave number solves the dispersion relation
omega^2 = g k tanh(k d) by bisection to rounding, in every depth, and the
particle motion under a crest passing x = 0 at t = 0 (elevation a cos(omega
t - k x)) is, at a point z below the still-water level,

    u  =  omega a cosh(k(z + d)) / sinh(k d) cos(theta)
    w  = -omega a sinh(k(z + d)) / sinh(k d) sin(theta)
    du/dt = -omega^2 a cosh(k(z + d)) / sinh(k d) sin(theta)
    dw/dt = -omega^2 a sinh(k(z + d)) / sinh(k d) cos(theta)

with theta = omega t - k x (Dean & Dalrymple 1991, ch. 4). Printed per deck
and probe: the wave length, the horizontal velocity and vertical
acceleration under the crest, the horizontal acceleration and vertical
velocity at the zero crossing, and the Morison force 1/2 rho Cd D u|u| +
rho Cm pi D^2/4 du/dt per metre (|u| the speed across the probe, of
(u, 0, w)) on the probe at 2.125 wave lengths, where
the phase is 45 degrees and the force turns with any error of k times x.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402
from linear_waves import wave_number  # noqa: E402

G, RHO = 9.81, 1025.0


def deck(name):
    return read_deck(name + ".fem")


for name in ("shallow", "intermediate", "deep"):
    r = deck(name + "_structure")
    _, _, H, T, _, _, _, d = r["WAVEDATA"][0]
    D = r["PIPE"][0][1]
    Cd, Cm = r["HYDROPAR"][0][:2]
    a, omega = H / 2.0, 2.0 * math.pi / T
    k = wave_number(omega, d, G)
    print("%s_length %.10g" % (name, 2.0 * math.pi / k))
    fixed = [n for n in r["NODE"] if len(n) > 4]
    t = 10.0  # the time of the control deck's step
    for j, n in enumerate(fixed, 1):
        x, z = n[1], n[3]
        th = omega * t - k * x
        F = math.cosh(k * (z + d)) / math.sinh(k * d)
        Gz = math.sinh(k * (z + d)) / math.sinh(k * d)
        u, w = omega * a * F * math.cos(th), -omega * a * Gz * math.sin(th)
        ud, wd = -omega * omega * a * F * math.sin(th), -omega * omega * a * Gz * math.cos(th)
        print("%s_u%d %.10g" % (name, j, u))
        print("%s_w%d %.10g" % (name, j, w))
        print("%s_ud%d %.10g" % (name, j, ud))
        print("%s_wd%d %.10g" % (name, j, wd))
        # The drag takes the speed across the probe, of (u, 0, w).
        speed = math.hypot(u, w)
        print("%s_fx%d %.10g" % (name, j, 0.5 * RHO * Cd * D * speed * u
                                 + RHO * Cm * math.pi * D * D / 4.0 * ud))
