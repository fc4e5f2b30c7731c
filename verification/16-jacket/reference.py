"""The four-legged jacket of the deck, by an independent linear calculation.

Weight: steel density times g times the sum over the beams of the tube's
area pi / 4 (D^2 - d^2) times the member length between its nodes, plus the
deck loads of load case 1 (their vertical components).

Lateral sway: a small direct-stiffness solver of space frames written here.
Each member is a straight Timoshenko beam (axial EA / L, torsion GJ / L with
J = 2 I of a tube, bending in both planes with shear deformation,
phi = 12 E I / (G As L^2), As = A / 2 of a thin tube); a tube is round, so
the orientation of the member's cross axes does not matter. The push of
load case 2 is applied to the jacket standing under load case 1 (self
weight and deck) in two ways:
- linear, small displacements: u = K^-1 F2;
- with the axial forces N of the linear solution of load case 1 in the
  members' geometric stiffness (the consistent one of a beam under axial
  force: N / L times [6/5, L / 10, 2 L^2 / 15, -L^2 / 30] in each plane,
  Przemieniecki 1968, Theory of Matrix Structural Analysis, ch. 15):
  u = (K + KG)^-1 F2, which the nonlinear run's first lateral step should
  follow.
Printed: the mean sway in x of the load's nodes per unit load level of
load case 2, both ways; the weight.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

deck = read_deck("fixed_structure.fem")
mat = deck["MISOIEP"][0]
e, nu, rho = mat[1], mat[2], mat[4]
g_mod = e / (2 * (1 + nu))
grav = deck["GRAVITY"][0]
sections = {}
for p in deck["PIPE"]:
    d, t = p[1], p[2]
    di = d - 2 * t
    a = math.pi / 4 * (d * d - di * di)
    i = math.pi / 64 * (d ** 4 - di ** 4)
    sections[int(p[0])] = (a, i)
nodes = {int(n[0]): (n[1], n[2], n[3]) for n in deck["NODE"]}
fixed = {int(n[0]): [int(v) for v in n[4:10]] for n in deck["NODE"] if len(n) >= 10}
beams = [(int(b[1]), int(b[2]), int(b[4])) for b in deck["BEAM"]]

# Equation numbers, nodes ordered by height to keep the band narrow.
order = sorted(nodes, key=lambda n: (nodes[n][2], n))
eq = {}
neq = 0
for n in order:
    for k in range(6):
        if fixed.get(n, [0] * 6)[k] == 1:
            eq[(n, k)] = -1
        else:
            eq[(n, k)] = neq
            neq += 1


def frame(n1, n2):
    """Length and direction cosines (rows: member x, y, z) of a member."""
    x1, x2 = nodes[n1], nodes[n2]
    d = [x2[k] - x1[k] for k in range(3)]
    length = math.sqrt(sum(v * v for v in d))
    ex = [v / length for v in d]
    ref = [0.0, 0.0, 1.0] if abs(ex[2]) < 0.9 else [1.0, 0.0, 0.0]
    ey = [ref[1] * ex[2] - ref[2] * ex[1], ref[2] * ex[0] - ref[0] * ex[2], ref[0] * ex[1] - ref[1] * ex[0]]
    s = math.sqrt(sum(v * v for v in ey))
    ey = [v / s for v in ey]
    ez = [ex[1] * ey[2] - ex[2] * ey[1], ex[2] * ey[0] - ex[0] * ey[2], ex[0] * ey[1] - ex[1] * ey[0]]
    return length, [ex, ey, ez]


def local_stiffness(length, a, i, axial):
    """12 x 12 in (u, v, w, rx, ry, rz) at both ends: elastic, plus the
    geometric stiffness of the axial force `axial` (tension positive)."""
    k = [[0.0] * 12 for _ in range(12)]
    l = length

    def put(r, c, v):
        k[r][c] += v

    ea = e * a / l
    for r, c, s in ((0, 0, 1), (0, 6, -1), (6, 0, -1), (6, 6, 1)):
        put(r, c, s * ea)
    gj = g_mod * 2 * i / l
    for r, c, s in ((3, 3, 1), (3, 9, -1), (9, 3, -1), (9, 9, 1)):
        put(r, c, s * gj)
    phi = 12 * e * i / (g_mod * a / 2 * l * l)
    b = e * i / (l ** 3 * (1 + phi))
    # bending in the x-y plane (v, rz) and in the x-z plane (w, -ry)
    for v1, r1, v2, r2, sg in ((1, 5, 7, 11, 1.0), (2, 4, 8, 10, -1.0)):
        idx = [v1, r1, v2, r2]
        m = [[12, 6 * l, -12, 6 * l],
             [6 * l, (4 + phi) * l * l, -6 * l, (2 - phi) * l * l],
             [-12, -6 * l, 12, -6 * l],
             [6 * l, (2 - phi) * l * l, -6 * l, (4 + phi) * l * l]]
        n = axial / l
        kg = [[6 / 5, l / 10, -6 / 5, l / 10],
              [l / 10, 2 * l * l / 15, -l / 10, -l * l / 30],
              [-6 / 5, -l / 10, 6 / 5, -l / 10],
              [l / 10, -l * l / 30, -l / 10, 2 * l * l / 15]]
        sgn = [1, sg, 1, sg]
        for p in range(4):
            for q in range(4):
                put(idx[p], idx[q], sgn[p] * sgn[q] * (b * m[p][q] + n * kg[p][q]))
    return k


def global_matrix(length, rot, a, i, axial):
    kl = local_stiffness(length, a, i, axial)
    t = [[0.0] * 12 for _ in range(12)]
    for blk in range(4):
        for r in range(3):
            for c in range(3):
                t[3 * blk + r][3 * blk + c] = rot[r][c]
    kt = [[sum(kl[p][q] * t[q][c] for q in range(12) if t[q][c] != 0.0) for c in range(12)]
          for p in range(12)]
    return [[sum(t[p][r] * kt[p][c] for p in range(12) if t[p][r] != 0.0) for c in range(12)]
            for r in range(12)]


def assemble(axial):
    kg = [dict() for _ in range(neq)]
    for m, (n1, n2, s) in enumerate(beams):
        length, rot = frame(n1, n2)
        a, i = sections[s]
        km = global_matrix(length, rot, a, i, axial[m])
        dofs = [eq[(n1, k)] for k in range(6)] + [eq[(n2, k)] for k in range(6)]
        for p in range(12):
            if dofs[p] < 0:
                continue
            row = kg[dofs[p]]
            for q in range(12):
                if dofs[q] >= 0 and km[p][q] != 0.0:
                    row[dofs[q]] = row.get(dofs[q], 0.0) + km[p][q]
    return kg


def solve(kmat, f):
    """Gaussian elimination on sparse rows (symmetric positive definite,
    no pivoting needed)."""
    rows = [dict(r) for r in kmat]
    b = list(f)
    for k in range(neq):
        piv = rows[k][k]
        for i in [c for c in rows[k] if c > k]:
            f_ik = rows[i].get(k, 0.0) / piv
            if f_ik == 0.0:
                continue
            ri = rows[i]
            for c, v in rows[k].items():
                if c >= k:
                    ri[c] = ri.get(c, 0.0) - f_ik * v
            b[i] -= f_ik * b[k]
    x = [0.0] * neq
    for k in reversed(range(neq)):
        x[k] = (b[k] - sum(v * x[c] for c, v in rows[k].items() if c > k)) / rows[k][k]
    return x


def loads(case):
    f = [0.0] * neq
    for ld in deck["NODELOAD"]:
        if int(ld[0]) != case:
            continue
        n = int(ld[1])
        for k, v in enumerate(ld[2:8]):
            if eq[(n, k)] >= 0:
                f[eq[(n, k)]] += v
    if any(int(gr[0]) == case for gr in deck.get("GRAVITY", [])):
        for n1, n2, s in beams:
            length, _ = frame(n1, n2)
            w = rho * sections[s][0] * length
            for n in (n1, n2):
                for k in range(3):
                    if eq[(n, k)] >= 0:
                        f[eq[(n, k)]] += 0.5 * w * grav[1 + k]
    return f


def axial_forces(u):
    """Axial force of each member (tension positive) from u."""
    out = []
    for n1, n2, s in beams:
        length, rot = frame(n1, n2)
        d = [0.0] * 6
        for j, n in enumerate((n1, n2)):
            for k in range(3):
                q = eq[(n, k)]
                d[3 * j + k] = u[q] if q >= 0 else 0.0
        ext = sum(rot[0][k] * (d[3 + k] - d[k]) for k in range(3))
        out.append(e * sections[s][0] / length * ext)
    return out


weight = sum(rho * sections[s][0] * frame(n1, n2)[0] for n1, n2, s in beams) * abs(grav[3])
deck_load = -sum(ld[4] for ld in deck["NODELOAD"] if int(ld[0]) == 1)
print("weight", weight + deck_load)
print("steel_weight", weight)

elastic = assemble([0.0] * len(beams))
pushed = sorted({int(ld[1]) for ld in deck["NODELOAD"] if int(ld[0]) == 2})
f2 = loads(2)
u = solve(elastic, f2)
print("sway_linear", sum(u[eq[(n, 0)]] for n in pushed) / len(pushed))
u1 = solve(elastic, loads(1))
stressed = assemble(axial_forces(u1))
u = solve(stressed, f2)
print("sway_under_gravity", sum(u[eq[(n, 0)]] for n in pushed) / len(pushed))
