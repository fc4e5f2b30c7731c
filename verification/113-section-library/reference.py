"""Tip deflections of elastic cantilevers of the section library by hand,
from the decks' numbers (L = 5 m, tip loads of 100 N).

General beam (GENBEAM, GBEAMG: the properties as given): a tip load along
z deflects by P L^3 / (3 E Iy) + P L / (G Asz), along y by
P L^3 / (3 E Iz) + P L / (G Asy) (Timoshenko beam theory).

Equal angle b x b x t, legs along local y and z from the heel: the
centroidal second moments about axes parallel to the legs Iy = Iz and the
product Iyz by rectangles; a tip load along one leg bends it about both
axes (unsymmetric bending, Timoshenko and Gere, Mechanics of Materials,
1973, unsymmetric bending): along z, w = P L^3 / (3 E) Iz / (Iy Iz - Iyz^2), and across,
v = P L^3 / (3 E) |Iyz| / (Iy Iz - Iyz^2); the leg loaded in its plane
adds the shear deflection P L / (G b t).

Solid rectangular bar (GBARM, b 0.1 wide in y, h 0.2 high in z): I = b
h^3 / 12 (the program's hollow core of 2 % of each side changes it by
1.6e-7), shear area k b h with Cowper's (1966, J. Appl. Mech. 33, Table 1)
k = 10 (1 + nu) / (12 + 11 nu) of a rectangle.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("qaf_structure.fem")
e, nu = s["MISOIEP"][0][1], s["MISOIEP"][0][2]
g = e / (2 * (1 + nu))
L, P = 5.0, abs(s["NODELOAD"][0][4])

area, tors, iy, iz, wx, wy, wz, asy, asz = s["GENBEAM"][0][1:10]
print("general_z", P * L ** 3 / (3 * e * iy) + P * L / (g * asz))
print("general_y", P * L ** 3 / (3 * e * iz) + P * L / (g * asy))

b, t = s["LSECTION"][0][1:3]
rects = [(0.0, t, 0.0, b), (t, b, 0.0, t)]  # y0, y1, z0, z1
a = sum((y1 - y0) * (z1 - z0) for y0, y1, z0, z1 in rects)
yc = sum((y1 - y0) * (z1 - z0) * (y0 + y1) / 2 for y0, y1, z0, z1 in rects) / a
zc = sum((y1 - y0) * (z1 - z0) * (z0 + z1) / 2 for y0, y1, z0, z1 in rects) / a
a_iy = sum((y1 - y0) * (z1 - z0) ** 3 / 12 + (y1 - y0) * (z1 - z0) * ((z0 + z1) / 2 - zc) ** 2
           for y0, y1, z0, z1 in rects)
a_iz = sum((z1 - z0) * (y1 - y0) ** 3 / 12 + (y1 - y0) * (z1 - z0) * ((y0 + y1) / 2 - yc) ** 2
           for y0, y1, z0, z1 in rects)
a_iyz = sum((y1 - y0) * (z1 - z0) * ((y0 + y1) / 2 - yc) * ((z0 + z1) / 2 - zc)
            for y0, y1, z0, z1 in rects)
det = a_iy * a_iz - a_iyz ** 2
print("angle_along", P * L ** 3 / (3 * e) * a_iz / det + P * L / (g * b * t))
print("angle_across", P * L ** 3 / (3 * e) * abs(a_iyz) / det)

m = read_deck("merla_structure.fem")
h, w1, w2 = m["GBARM"][0][1:4]
w = (w1 + w2) / 2
k = 10 * (1 + nu) / (12 + 11 * nu)
print("bar_z", P * L ** 3 / (3 * e * w * h ** 3 / 12) + P * L / (g * k * w * h))
print("bar_y", P * L ** 3 / (3 * e * h * w ** 3 / 12) + P * L / (g * k * w * h))

# QAF solid bars (BAR): a round bar of diameter d and a rectangular bar a
# deep (along z) and b wide, each a cantilever under a tip load along z.
# The root becomes fully plastic at Mp = fy Z, Z = d^3 / 6 (circle) and
# b a^2 / 4 (rectangle). Under the tip load P the elastic tip deflects by
# delta = P L^3 / (3 E I) and moves in by u = (3/5) delta^2 / L (the
# integral of w'^2 / 2 along the cantilever's cubic), which shortens the
# arm of the load: the root is plastic at P (L - u) = Mp, solved by
# fixed-point iteration.
b_deck = read_deck("bar_structure.fem")
fy = b_deck["MISOIEP"][0][3]
pb = abs(b_deck["NODELOAD"][0][4])
for name, rec in (("round", b_deck["BAR"][0]), ("rectangular", b_deck["BAR"][1])):
    if rec[1] == 1:
        dd = rec[2]
        zp, ib = dd ** 3 / 6, math.pi * dd ** 4 / 64
    else:
        aa, bb = rec[2], rec[3]
        zp, ib = bb * aa ** 2 / 4, bb * aa ** 3 / 12
    mp = fy * zp
    p = mp / L
    for _ in range(50):
        delta = p * L ** 3 / (3 * e * ib)
        p = mp / (L - 0.6 * delta ** 2 / L)
    print("bar_%s_hinge_level" % name, p / pb)
    print("bar_%s_hinge_level_first_order" % name, mp / L / pb)
