"""The two-storey tube portal of the decks, by hand.

Elastic sway: the plane frame solved by the direct stiffness method
(three degrees of freedom a node), each member a straight Timoshenko beam
with axial, bending and shear deformation (shear area A / 2 of a thin
tube, G = E / (2 (1 + nu))), small displacements. Printed: the sway of the
first floor (node 2) and of the roof (node 3) per load level. In the
fibre deck the upper left column (element 2) is a fibre beam: eight fibres
of area A / 8 on the mean circle of radius R, so I = A R^2 / 2, bending
without shear deformation (Euler-Bernoulli, phi = 0).

Collapse, by the mechanism method (upper bounds; the least is the
collapse load when the moments of its mechanism nowhere exceed Mp):
- beam sway: hinges at both column bases and at the four beam ends,
  (2 Mc + 4 Mb) / (H1 h + H2 2 h);
- lower storey: hinges at the four ends of the lower columns,
  4 Mc / ((H1 + H2) h);
- upper storey: hinges at the foot of the upper columns and at both roof
  beam ends, (2 Mc + 2 Mb) / (H2 h), with Mc the fibre column's own
  plastic moment for that column in the fibre deck (eight fibres of area
  A / 8 on the mean circle of radius R: Mf = fy A R (1 + sqrt 2) / 4).
Mp = fy (D^3 - d^3) / 6 of a tube.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402


def solve(a, b):
    """Gaussian elimination with partial pivoting."""
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(m[i][k]))
        m[k], m[p] = m[p], m[k]
        for i in range(k + 1, n):
            f = m[i][k] / m[k][k]
            for j in range(k, n + 1):
                m[i][j] -= f * m[k][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (m[i][n] - sum(m[i][j] * x[j] for j in range(i + 1, n))) / m[i][i]
    return x


def tube(d, t):
    di = d - 2 * t
    return math.pi / 4 * (d * d - di * di), math.pi / 64 * (d ** 4 - di ** 4), (d ** 3 - di ** 3) / 6


deck = read_deck("two_storey_structure.fem")
e, nu, fy = deck["MATERIAL"][0][2], deck["MATERIAL"][0][3], deck["MATERIAL"][0][4]
g = e / (2 * (1 + nu))
pipes = {int(p[0]): tube(p[1], p[2]) for p in deck["PIPE"]}
nodes = {int(n[0]): (n[1], n[3]) for n in deck["NODE"]}
fixed = {int(n[0]) for n in deck["NODE"] if len(n) > 4 and n[4] == 1}
order = sorted(nodes)
index = {n: k for k, n in enumerate(order)}
ndof = 3 * len(order)


def sway(fibre_beams):
    """Sway of nodes 2 and 3 per load level; the elements of fibre_beams
    are fibre beams."""
    k = [[0.0] * ndof for _ in range(ndof)]
    for b in deck["BEAM"]:
        n1, n2, sec = int(b[1]), int(b[2]), int(b[4])
        area, inertia, _ = pipes[sec]
        (x1, z1), (x2, z2) = nodes[n1], nodes[n2]
        length = math.hypot(x2 - x1, z2 - z1)
        c, s = (x2 - x1) / length, (z2 - z1) / length
        if int(b[0]) in fibre_beams:
            d, t = [p for p in deck["PIPE"] if int(p[0]) == sec][0][1:3]
            inertia = area * (0.5 * (d - t)) ** 2 / 2
            phi = 0.0
        else:
            phi = 12 * e * inertia / (g * area / 2 * length ** 2)
        ea, ei = e * area / length, e * inertia / (length ** 3 * (1 + phi))
        l = length
        # local (u, w, theta) at both ends; bending in the x-z plane
        kl = [[ea, 0, 0, -ea, 0, 0],
              [0, 12 * ei, 6 * ei * l, 0, -12 * ei, 6 * ei * l],
              [0, 6 * ei * l, (4 + phi) * ei * l * l, 0, -6 * ei * l, (2 - phi) * ei * l * l],
              [-ea, 0, 0, ea, 0, 0],
              [0, -12 * ei, -6 * ei * l, 0, 12 * ei, -6 * ei * l],
              [0, 6 * ei * l, (2 - phi) * ei * l * l, 0, -6 * ei * l, (4 + phi) * ei * l * l]]
        r = [[c, s, 0], [-s, c, 0], [0, 0, 1]]
        t = [[0.0] * 6 for _ in range(6)]
        for i in range(3):
            for j in range(3):
                t[i][j] = t[i + 3][j + 3] = r[i][j]
        kg = [[sum(t[p][i] * kl[p][q] * t[q][j] for p in range(6) for q in range(6))
               for j in range(6)] for i in range(6)]
        dofs = [3 * index[n1] + i for i in range(3)] + [3 * index[n2] + i for i in range(3)]
        for i in range(6):
            for j in range(6):
                k[dofs[i]][dofs[j]] += kg[i][j]
    f = [0.0] * ndof
    for ld in deck["NODELOAD"]:
        f[3 * index[int(ld[1])]] += ld[2]
        f[3 * index[int(ld[1])] + 1] += ld[4]
    free = [i for i in range(ndof) if order[i // 3] not in fixed]
    u = dict(zip(free, solve([[k[i][j] for j in free] for i in free], [f[i] for i in free])))
    return u[3 * index[2]], u[3 * index[3]]


fibre = [2]  # the fibre deck's BEAMTYPE record: element 2 is of beam model 1
for name, beams in (("", []), ("fibre_", fibre)):
    floor, roof = sway(beams)
    print(name + "sway_floor", floor)
    print(name + "sway_roof", roof)

h = nodes[2][1] - nodes[1][1]
h1, h2 = deck["NODELOAD"][0][2], deck["NODELOAD"][1][2]
mc, mb = fy * pipes[1][2], fy * pipes[2][2]
area_c = pipes[1][0]
d_c, t_c = deck["PIPE"][0][1], deck["PIPE"][0][2]
mf = fy * area_c * 0.5 * (d_c - t_c) * (1 + math.sqrt(2)) / 4
print("beam_sway", (2 * mc + 4 * mb) / (h1 * h + h2 * 2 * h))
print("lower_storey", 4 * mc / ((h1 + h2) * h))
print("upper_storey", (2 * mc + 2 * mb) / (h2 * h))
print("upper_storey_fibre", (mc + mf + 2 * mb) / (h2 * h))
