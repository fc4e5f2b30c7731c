"""The jacket of the decks in a regular wave as one degree of freedom: its
sway in x with the deck mass.

Stiffness: the space frame of the structure deck solved by the direct
stiffness method in this script (six degrees of freedom a node, each
member a straight Timoshenko beam with axial, torsional and bending
stiffness and shear deformation, shear area A / 2 of a thin tube,
G = E / (2 (1 + nu)), J = 2 I, small displacements; the equations in
order of height, solved by banded Gaussian elimination): the mean x
displacement of the four leg tops under a unit force in x shared equally
by them (printed as a check). The masses: the NODEMASS records of the
deck (in x, y and z) and the members' steel (all but massless, the deck's
density) half at either end; the wave's Morison force with Cm = 1 adds
no mass. The sway mode of these masses in x by inverse iteration (the
loads M phi, the displacements K^-1 M phi): the deck sways and rocks (its
leg tops move up and down by some 0.12 of the sway, which adds 1.5 % to
the deck mass in the mode); its modal stiffness K* = phi^T K phi, modal
mass M* = phi^T M phi, omega_n^2 = K* / M*, T_n = 2 pi / omega_n.

Damping: the control decks' mass-proportional Rayleigh factor alpha,
zeta = alpha / (2 omega_n).

A harmonic force of period T on the single-degree-of-freedom system
m x'' + c x' + k x = F sin(w t) has the steady amplitude F / k times the
dynamic amplification 1 / sqrt((1 - r^2)^2 + (2 zeta r)^2), r = T_n / T
(Clough and Penzien, Dynamics of Structures, 2nd ed., 1993, ch. 3, the
dynamic magnification factor of harmonic loading). The wave
load of Morison's inertia term in an Airy wave is harmonic of the wave's
period (its surface terms add small higher harmonics, which the case's
first-harmonic fit leaves out). The case compares the first harmonic of
the deck's sway in the run with the deck mass with that in the run with
a hundredth of it (so nearly quasi-static, its own amplification given
here as well): their ratio is the amplification of the one against the
other.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

deck = read_deck("jacket_structure.fem")
e, nu = deck["MISOIEP"][0][1], deck["MISOIEP"][0][2]
g = e / (2 * (1 + nu))
tubes = {}
for p in deck["PIPE"]:
    d, t = p[1], p[2]
    di = d - 2 * t
    tubes[int(p[0])] = (math.pi / 4 * (d * d - di * di), math.pi / 64 * (d ** 4 - di ** 4))
nodes = {int(n[0]): (n[1], n[2], n[3]) for n in deck["NODE"]}
fixed = {int(n[0]) for n in deck["NODE"] if len(n) > 4 and n[4] == 1}
order = sorted((n for n in nodes if n not in fixed), key=lambda n: (nodes[n][2], n))
index = {n: i for i, n in enumerate(order)}
ndof = 6 * len(order)


def local_stiffness(area, inertia, length):
    """12 x 12 stiffness of a tube in its axes (u, v, w, rx, ry, rz at
    both ends), bending with Timoshenko shear."""
    k = [[0.0] * 12 for _ in range(12)]
    ea = e * area / length
    gj = g * 2 * inertia / length
    phi = 12 * e * inertia / (g * area / 2 * length ** 2)
    b = e * inertia / (length ** 3 * (1 + phi))
    ll = length
    k[0][0] = k[6][6] = ea
    k[0][6] = k[6][0] = -ea
    k[3][3] = k[9][9] = gj
    k[3][9] = k[9][3] = -gj
    # Bending in the x-y plane (v, rz) and in the x-z plane (w, -ry).
    for (v1, r1, v2, r2, sgn) in ((1, 5, 7, 11, 1.0), (2, 4, 8, 10, -1.0)):
        dofs = (v1, r1, v2, r2)
        m = [[12 * b, 6 * b * ll * sgn, -12 * b, 6 * b * ll * sgn],
             [6 * b * ll * sgn, (4 + phi) * b * ll * ll, -6 * b * ll * sgn, (2 - phi) * b * ll * ll],
             [-12 * b, -6 * b * ll * sgn, 12 * b, -6 * b * ll * sgn],
             [6 * b * ll * sgn, (2 - phi) * b * ll * ll, -6 * b * ll * sgn, (4 + phi) * b * ll * ll]]
        for i in range(4):
            for j in range(4):
                k[dofs[i]][dofs[j]] = m[i][j]
    return k


def axes(p1, p2):
    """Rows: the member's axis and two unit vectors normal to it (a tube
    bends alike about every axis, so any pair will do)."""
    x = [b - a for a, b in zip(p1, p2)]
    length = math.sqrt(sum(c * c for c in x))
    x = [c / length for c in x]
    ref = [0.0, 0.0, 1.0] if abs(x[2]) < 0.9 else [1.0, 0.0, 0.0]
    y = [ref[1] * x[2] - ref[2] * x[1], ref[2] * x[0] - ref[0] * x[2], ref[0] * x[1] - ref[1] * x[0]]
    n = math.sqrt(sum(c * c for c in y))
    y = [c / n for c in y]
    z = [x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]]
    return [x, y, z], length


# Banded storage: row i keeps columns i - band .. i + band.
members = []
band = 0
for bm in deck["BEAM"]:
    n1, n2, sec = int(bm[1]), int(bm[2]), int(bm[4])
    members.append((n1, n2, sec))
    if n1 in index and n2 in index:
        band = max(band, abs(index[n1] - index[n2]))
band = 6 * band + 5
kmat = [dict() for _ in range(ndof)]
for n1, n2, sec in members:
    area, inertia = tubes[sec]
    rot, length = axes(nodes[n1], nodes[n2])
    kl = local_stiffness(area, inertia, length)
    # Global: T^T kl T with T block-diagonal of rot.
    t = [[0.0] * 12 for _ in range(12)]
    for blk in range(4):
        for i in range(3):
            for j in range(3):
                t[3 * blk + i][3 * blk + j] = rot[i][j]
    kt = [[sum(kl[i][p] * t[p][j] for p in range(12)) for j in range(12)] for i in range(12)]
    kg = [[sum(t[p][i] * kt[p][j] for p in range(12)) for j in range(12)] for i in range(12)]
    dofs = [(6 * index[n] + c) if n in index else None for n in (n1, n2) for c in range(6)]
    for i in range(12):
        if dofs[i] is None:
            continue
        for j in range(12):
            if dofs[j] is None:
                continue
            row = kmat[dofs[i]]
            row[dofs[j]] = row.get(dofs[j], 0.0) + kg[i][j]


def factor(rows):
    """Gaussian elimination of the banded symmetric positive definite
    matrix (no pivoting needed): the upper triangle and the multipliers."""
    n = len(rows)
    a = [dict(r) for r in rows]
    low = [dict() for _ in range(n)]
    for k in range(n):
        piv = a[k][k]
        for i in range(k + 1, min(n, k + band + 1)):
            f = a[i].get(k, 0.0)
            if f == 0.0:
                continue
            f /= piv
            low[i][k] = f
            for j, v in a[k].items():
                if j >= k:
                    a[i][j] = a[i].get(j, 0.0) - f * v
    return a, low


def substitute(fac, rhs):
    a, low = fac
    n = len(rhs)
    b = rhs[:]
    for i in range(n):
        b[i] -= sum(f * b[k] for k, f in low[i].items())
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (b[i] - sum(v * x[j] for j, v in a[i].items() if j > i)) / a[i][i]
    return x


fac = factor(kmat)
tops = [int(r[0]) for r in deck["NODEMASS"]]


def lumped_masses(structure):
    """Translational masses by node: the NODEMASS records and each
    member's steel (the deck's density) half at either end."""
    s = read_deck(structure)
    masses = {}

    def add(n, m):
        if n in index:
            masses.setdefault(n, [0.0, 0.0, 0.0])
            for c in range(3):
                masses[n][c] += m[c]
    for r in s["NODEMASS"]:
        add(int(r[0]), list(r[1:4]) if len(r) >= 4 else [r[1]] * 3)
    density = s["MISOIEP"][0][4]
    for n1, n2, sec in members:
        steel = density * tubes[sec][0] * math.dist(nodes[n1], nodes[n2]) / 2
        add(n1, [steel] * 3)
        add(n2, [steel] * 3)
    return masses


def sway_mode(structure):
    """The sway mode in x of the structure deck's lumped masses by inverse
    iteration from a unit sway of the tops: the loads M phi, the
    displacements K^-1 M phi, until the Rayleigh quotient settles. The
    start and so every iterate is symmetric about the plane y = 10 m, to
    which the torsion of the jacket is antisymmetric. Returns the stiffness
    K* = phi^T K phi and the mass M* = phi^T M phi of the mode scaled to a
    mean sway 1 of the tops, and the mode's largest vertical motion of the
    tops against their sway."""
    masses = lumped_masses(structure)
    phi = [0.0] * ndof
    for n in tops:
        phi[6 * index[n]] = 1.0
    omega2 = 0.0
    for _ in range(20):
        load = [0.0] * ndof
        for n, mm in masses.items():
            for c in range(3):
                load[6 * index[n] + c] = mm[c] * phi[6 * index[n] + c]
        u = substitute(fac, load)
        mu = [0.0] * ndof
        for n, mm in masses.items():
            for c in range(3):
                mu[6 * index[n] + c] = mm[c] * u[6 * index[n] + c]
        new = sum(a * b for a, b in zip(u, load)) / sum(a * b for a, b in zip(u, mu))
        scale = sum(u[6 * index[n]] for n in tops) / len(tops)
        phi = [x / scale for x in u]
        if abs(new - omega2) <= 1e-13 * new:
            break
        omega2 = new
    mstar = sum(mm[c] * phi[6 * index[n] + c] ** 2 for n, mm in masses.items() for c in range(3))
    rocking = max(abs(phi[6 * index[n] + 2]) for n in tops)
    return omega2 * mstar, mstar, rocking


f = [0.0] * ndof
for n in tops:
    f[6 * index[n]] = 1.0 / len(tops)
u = substitute(fac, f)
print("stiffness", 1.0 / (sum(u[6 * index[n]] for n in tops) / len(tops)))
modes = {}
for run in ("jacket", "light"):
    kstar, mstar, rocking = sway_mode(run + "_structure.fem")
    modes[run] = (kstar, mstar)
    print("%s_modal_stiffness" % run, kstar)
    print("%s_modal_mass" % run, mstar)
    print("%s_deck_mass" % run, sum(r[1] for r in read_deck(run + "_structure.fem")["NODEMASS"]))
    print("%s_top_rocking" % run, rocking)
    print("%s_omega2" % run, kstar / mstar)
    print("%s_natural_period" % run, 2 * math.pi * math.sqrt(mstar / kstar))

wave_period = deck["WAVEDATA"][0][3]


def amplification(r, zeta):
    return 1 / math.sqrt((1 - r * r) ** 2 + (2 * zeta * r) ** 2)


alpha = read_deck("wave_control.fem")["RAYLDAMP"][0][0]
for run in ("jacket", "light"):
    kstar, mstar = modes[run]
    w = math.sqrt(kstar / mstar)
    zeta = alpha / (2 * w)
    r = 2 * math.pi / w / wave_period
    print("%s_period_ratio" % run, r)
    print("%s_damping_ratio" % run, zeta)
    print("%s_amplification" % run, amplification(r, zeta))
# The ratio of the amplifications of the two runs.
amplifications = {}
for run in ("jacket", "light"):
    w = math.sqrt(modes[run][0] / modes[run][1])
    amplifications[run] = amplification(2 * math.pi / w / wave_period, alpha / (2 * w))
print("amplification_against_light", amplifications["jacket"] / amplifications["light"])
