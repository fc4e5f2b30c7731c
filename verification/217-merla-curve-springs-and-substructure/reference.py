"""The tip stiffness of a cantilever, by hand.

A straight prismatic beam of length L fixed at x = 0: the tip's
flexibility in each plane is that of Timoshenko's beam (shear area As, for
a thin tube A / 2),
    w = F L^3 / (3 EI) + F L / (G As) + M L^2 / (2 EI),  theta = F L^2 / (2 EI) + M L / EI,
with the signs of the right-handed axes (a force along y turns the tip
about +z, a force along z about -y); axial L / EA, torsion L / (G J),
J = 2 I of a tube. The stiffness of the tip is the inverse of this 6 x 6
flexibility. Printed: K_i_j for i, j = 1..6.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("cantilever_structure.fem")
e, nu = d["MISOSEL"][0][1], d["MISOSEL"][0][2]
di, do, t = d["GPIPE"][0][1:4]
length = d["GCOORD"][-1][1] - d["GCOORD"][0][1]
area = math.pi / 4 * (do ** 2 - di ** 2)
inertia = math.pi / 64 * (do ** 4 - di ** 4)
g = e / (2 * (1 + nu))
bend = length ** 3 / (3 * e * inertia) + length / (g * area / 2)
couple = length ** 2 / (2 * e * inertia)
turn = length / (e * inertia)
f = [[0.0] * 6 for _ in range(6)]
f[0][0] = length / (e * area)
f[3][3] = length / (g * 2 * inertia)
f[1][1] = f[2][2] = bend
f[4][4] = f[5][5] = turn
f[1][5] = f[5][1] = couple
f[2][4] = f[4][2] = -couple


def inverse(a):
    n = len(a)
    m = [row[:] + [1.0 if i == j else 0.0 for j in range(n)] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        piv = m[c][c]
        m[c] = [x / piv for x in m[c]]
        for r in range(n):
            if r != c and m[r][c] != 0.0:
                fac = m[r][c]
                m[r] = [x - fac * y for x, y in zip(m[r], m[c])]
    return [row[n:] for row in m]


k = inverse(f)
for i in range(6):
    for j in range(6):
        print("K_%d_%d %.10e" % (i + 1, j + 1, k[i][j]))
