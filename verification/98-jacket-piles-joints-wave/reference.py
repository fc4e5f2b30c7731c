"""Capacities of two of the jacket's tubular joints by the code's formulas,
independently of the program.

API RP 2A-WSD (22nd ed., 2014, section 5.4, Table 5.4-1; the same as the
21st edition's third errata and supplement), for a joint without chord
load (Qf = 1):
    Pa = Qu Qf Fy T^2 / sin(theta),  Ma = Qu Qf Fy T^2 d / sin(theta),
    axial compression, T/Y joints: Qu = 2.8 + (20 + 0.8 gamma) beta^1.6,
        at most 2.8 + 36 beta^1.6,
    in-plane bending:     Qu = (5 + 0.7 gamma) beta^1.2,
    out-of-plane bending: Qu = 2.5 + (4.5 + 0.2 gamma) beta^2.6,
with beta = d / D, gamma = D / (2 T), theta the angle between brace and
chord. The chord is a leg (D 1.5 m, T 50 mm, Fy 355 MPa); joint 5 (the
leg's node at 15 m) takes a diagonal brace (d 0.8 m, from (10, 0, 7.5) to
(0, 0, 15) against the vertical leg: sin theta = 0.8) and a horizontal
brace (d 0.7 m, theta 90 degrees), both Y/T joints. The printed values
are the capacities in newtons and newton metres.
"""
import math

D, T, FY = 1.5, 0.05, 355.0e6
GAMMA = D / (2 * T)


def capacities(d, sin_theta):
    beta = d / D
    qu_ax = min(2.8 + (20 + 0.8 * GAMMA) * beta ** 1.6, 2.8 + 36 * beta ** 1.6)
    qu_ipb = (5 + 0.7 * GAMMA) * beta ** 1.2
    qu_opb = 2.5 + (4.5 + 0.2 * GAMMA) * beta ** 2.6
    base = FY * T * T / sin_theta
    return qu_ax * base, qu_ipb * base * d, qu_opb * base * d


brace = (-10.0, 0.0, 7.5)
sin_diag = math.sqrt(1 - (brace[2] / math.sqrt(sum(c * c for c in brace))) ** 2)
for name, d, s in (("diagonal", 0.8, sin_diag), ("horizontal", 0.7, 1.0)):
    pa, mipb, mopb = capacities(d, s)
    print("%s_axial %.9g" % (name, pa))
    print("%s_mipb %.9g" % (name, mipb))
    print("%s_mopb %.9g" % (name, mopb))
