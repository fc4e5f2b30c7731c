"""The two-storey portal of the decks under pulses of roof load, as an
elastic-plastic single-degree-of-freedom system.

Stiffness: the plane frame solved by the direct stiffness method (three
degrees of freedom a node, each member a straight Timoshenko beam with
axial, bending and shear deformation, shear area A / 2 of a thin tube,
G = E / (2 (1 + nu))), small displacements: the roof sway per unit roof
force, k its inverse, and the bending moments at the column ends per unit
roof force. By hand, the storeys as fixed-ended columns in series,
k = 1 / (1 / k1 + 1 / k2) with ki = 2 * 12 E I / (h^3 (1 + phi)), gives
nearly the same (the floor beams are not quite rigid, the columns stretch).

Capacity: the sway mechanism of the lower storey (hinges at both ends of
both lower columns; the upper storey stays elastic), R_p = 4 M_p / h with
M_p = fy (D^3 - d^3) / 6, the least of the mechanisms of the frame (the
upper storey 4 M_p2 / h, the beam sway with the floor beams' M_p).
The first yield of the most stressed column end, M_y = fy I / (D / 2),
at R_y = M_y / m_max (m_max the largest column-end moment per unit roof
force of the elastic solution).

The portal has one mass, at the roof in the sway direction, and no mass
of its own: it moves as m x'' + R(x) = F(t), R the elastic-plastic
resistance (k x up to +-R_lim, unloading with k), F the deck's history
(linear between its points) times the deck's load case, integrated by
the classical fourth-order Runge-Kutta scheme segment by segment between
the history's corners (no step straddles one) in steps of at most 1e-5 s;
the plastic offset is returned onto the limit after each step. Run with
R_lim = R_p, with R_lim = R_y and without a limit (elastic).

The first peak after a short pulse that ends before the roof yields also
follows from the energy balance of the elasto-plastic system (Biggs,
Introduction to Structural Dynamics, 1964, ch. 2): at the end t_d of an
ideal rectangular pulse F0 the elastic system has u = F0/k (1 - cos w t_d)
and v = F0/k w sin w t_d; its energy k u^2 / 2 + m v^2 / 2 is spent on the
elastic limit x_y = R_p / k and then plastically,
x_m = x_y + (E - k x_y^2 / 2) / R_p. The deck's pulse rising and falling
over a step is taken as the ideal pulse of the same impulse and centre.

Measures, the same as the case's: the first peak (largest roof sway in the
first 0.35 s), the rebound (smallest sway in the 0.35 s after the peak) and
the residual displacement (the centre of the free vibration after the
peak, (peak + rebound) / 2).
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


deck = read_deck("portal_structure.fem")
e, nu, fy = deck["MISOIEP"][0][1], deck["MISOIEP"][0][2], deck["MISOIEP"][0][3]
g = e / (2 * (1 + nu))
tubes = {}
for p in deck["PIPE"]:
    d, t = p[1], p[2]
    di = d - 2 * t
    tubes[int(p[0])] = {"d": d, "area": math.pi / 4 * (d * d - di * di),
                        "inertia": math.pi / 64 * (d ** 4 - di ** 4),
                        "mp": fy * (d ** 3 - di ** 3) / 6}
nodes = {int(n[0]): (n[1], n[3]) for n in deck["NODE"]}
fixed = {int(n[0]) for n in deck["NODE"] if len(n) > 4 and n[4] == 1}
order = sorted(nodes)
index = {n: i for i, n in enumerate(order)}
ndof = 3 * len(order)
mass_node = int(deck["NODEMASS"][0][0])
m = deck["NODEMASS"][0][1]
load_node = int(deck["NODELOAD"][0][1])
case = deck["NODELOAD"][0][2]


def member(b):
    """Local stiffness (u, w, theta at both ends), transformation and
    section of a beam record."""
    n1, n2, sec = int(b[1]), int(b[2]), int(b[4])
    s = tubes[sec]
    (x1, z1), (x2, z2) = nodes[n1], nodes[n2]
    length = math.hypot(x2 - x1, z2 - z1)
    c, sn = (x2 - x1) / length, (z2 - z1) / length
    phi = 12 * e * s["inertia"] / (g * s["area"] / 2 * length ** 2)
    ea, ei, ll = e * s["area"] / length, e * s["inertia"] / (length ** 3 * (1 + phi)), length
    kl = [[ea, 0, 0, -ea, 0, 0],
          [0, 12 * ei, 6 * ei * ll, 0, -12 * ei, 6 * ei * ll],
          [0, 6 * ei * ll, (4 + phi) * ei * ll * ll, 0, -6 * ei * ll, (2 - phi) * ei * ll * ll],
          [-ea, 0, 0, ea, 0, 0],
          [0, -12 * ei, -6 * ei * ll, 0, 12 * ei, -6 * ei * ll],
          [0, 6 * ei * ll, (2 - phi) * ei * ll * ll, 0, -6 * ei * ll, (4 + phi) * ei * ll * ll]]
    r = [[c, sn, 0], [-sn, c, 0], [0, 0, 1]]
    t = [[0.0] * 6 for _ in range(6)]
    for i in range(3):
        for j in range(3):
            t[i][j] = t[i + 3][j + 3] = r[i][j]
    dofs = [3 * index[n1] + i for i in range(3)] + [3 * index[n2] + i for i in range(3)]
    return kl, t, dofs, sec


k_glob = [[0.0] * ndof for _ in range(ndof)]
for b in deck["BEAM"]:
    kl, t, dofs, _ = member(b)
    kg = [[sum(t[p][i] * kl[p][q] * t[q][j] for p in range(6) for q in range(6))
           for j in range(6)] for i in range(6)]
    for i in range(6):
        for j in range(6):
            k_glob[dofs[i]][dofs[j]] += kg[i][j]
free = [i for i in range(ndof) if order[i // 3] not in fixed]
f = [0.0] * ndof
f[3 * index[load_node]] = 1.0
u_free = solve([[k_glob[i][j] for j in free] for i in free], [f[i] for i in free])
u = [0.0] * ndof
for i, x in zip(free, u_free):
    u[i] = x
k = 1.0 / u[3 * index[mass_node]]

# Column-end forces per unit roof force: the first yield of the most
# stressed column end, where the axial and the bending stress together
# reach fy.
first_yield = 1e30
for b in deck["BEAM"]:
    kl, t, dofs, sec = member(b)
    (x1, _), (x2, _) = nodes[int(b[1])], nodes[int(b[2])]
    if abs(x2 - x1) > 1e-9:
        continue  # a floor beam
    ul = [sum(t[i][j] * u[dofs[j]] for j in range(6)) for i in range(6)]
    fl = [sum(kl[i][j] * ul[j] for j in range(6)) for i in range(6)]
    s = tubes[sec]
    w = s["inertia"] / (s["d"] / 2)
    for mom in (fl[2], fl[5]):
        first_yield = min(first_yield, fy / (abs(fl[0]) / s["area"] + abs(mom) / w))

h = nodes[2][1] - nodes[1][1]
height = nodes[3][1] - nodes[1][1]
span = nodes[6][0] - nodes[1][0]
lower, upper, beam = tubes[int(deck["BEAM"][0][4])], tubes[int(deck["BEAM"][1][4])], \
    tubes[int(deck["BEAM"][2][4])]
rp0 = 4 * lower["mp"] / h
mechanisms = {"lower_storey": rp0, "upper_storey": 4 * upper["mp"] / h,
              "beam_sway": (2 * lower["mp"] + 4 * beam["mp"]) / (2 * h)}
# At the mechanism the overturning moment R H is carried by the base
# moments 2 M and the couple N L of the columns' axial forces, so
# N = (R H - R h / 2) / L with M = R h / 4; the columns' plastic moment
# under that axial force (the plastic interaction of a tube,
# M / Mp = cos(pi N / (2 Np)), as in API RP 2A-WSD, 21st ed., 2000,
# eq. 3.3.1-3) then gives R_p = 4 M / h, found by fixed-point iteration.
np_lower = fy * lower["area"]
rp = rp0
for _ in range(50):
    axial = (rp * height - rp * h / 2) / span
    rp = 4 * lower["mp"] * math.cos(math.pi * axial / (2 * np_lower)) / h
ry = first_yield
omega = math.sqrt(k / m)


def storey(s):
    phi = 12 * e * s["inertia"] / (g * s["area"] / 2 * h ** 2)
    return 2 * 12 * e * s["inertia"] / (h ** 3 * (1 + phi))


print("stiffness", k)
print("stiffness_by_hand", 1 / (1 / storey(lower) + 1 / storey(upper)))
print("period", 2 * math.pi / omega)
print("plastic_force_without_axial", rp0)
print("plastic_force", rp)
print("axial_force_at_mechanism", (rp * height - rp * h / 2) / span)
print("first_yield_force", ry)
for name, value in mechanisms.items():
    print("mechanism_" + name, value)


def history(control):
    c = read_deck(control + ".fem")
    pts = c["TIMEHIST"][0][2:]
    return list(zip(pts[0::2], pts[1::2])), c["DYNAMIC"][0][0]


def table(points, x):
    for (t0, f0), (t1, f1) in zip(points, points[1:]):
        if x <= t1:
            return case * (f0 + (f1 - f0) * (x - t0) / (t1 - t0))
    return case * points[-1][1]


def sdof(points, limit, tend, hmax=1e-5):
    """Times and roof sways of the oscillator from rest."""
    state = {"up": 0.0}

    def acc(x, uu):
        r = max(-limit, min(limit, k * (uu - state["up"])))
        return (table(points, x) - r) / m
    uu = v = x = 0.0
    out = [(0.0, 0.0)]
    for c in sorted({c for c, _ in points if 0.0 < c < tend} | {tend}):
        n = max(1, int(math.ceil((c - x) / hmax)))
        hh = (c - x) / n
        for _ in range(n):
            a1 = acc(x, uu)
            a2 = acc(x + hh / 2, uu + hh / 2 * v)
            a3 = acc(x + hh / 2, uu + hh / 2 * (v + hh / 2 * a1))
            a4 = acc(x + hh, uu + hh * (v + hh / 2 * a2))
            uu, v = uu + hh * (v + hh / 6 * (a1 + a2 + a3)), v + hh / 6 * (a1 + 2 * a2 + 2 * a3 + a4)
            x += hh
            r = k * (uu - state["up"])
            if r > limit:
                state["up"] = uu - limit / k
            elif r < -limit:
                state["up"] = uu + limit / k
            out.append((x, uu))
    return out


def measures(series):
    peak = max((p for p in series if p[0] < 0.35), key=lambda p: p[1])
    rebound = min((p for p in series if peak[0] < p[0] < peak[0] + 0.35), key=lambda p: p[1])
    return peak[1], rebound[1], (peak[1] + rebound[1]) / 2


# The one- and the two-surface runs of each pulse share their deck's load.
for run, control in (("above", "above_one"), ("below", "below_one"),
                     ("above_off", "above_one_off"), ("below_off", "below_one_off")):
    control += "_control"
    points, tend = history(control)
    above = run.startswith("above")
    limits = (("plastic", rp), ("yield", ry)) if above else (("elastic", 1e30),)
    for name, limit in limits:
        pk, rb, res = measures(sdof(points, limit, tend))
        print("%s_%s_peak" % (run, name), pk)
        print("%s_%s_rebound" % (run, name), rb)
        print("%s_%s_residual" % (run, name), res)
    # Energy balance after the ideal pulse of the same impulse.
    f0 = case * max(fp for _, fp in points)
    impulse = case * sum(0.5 * (f0_ + f1_) * (t1 - t0) for (t0, f0_), (t1, f1_) in zip(points, points[1:]))
    td = impulse / f0
    ue = f0 / k * (1 - math.cos(omega * td))
    ve = f0 / k * omega * math.sin(omega * td)
    energy = k * ue ** 2 / 2 + m * ve ** 2 / 2
    xy = rp / k
    if above and ue < xy and energy > k * xy ** 2 / 2:
        print("%s_energy_peak" % run, xy + (energy - k * xy ** 2 / 2) / rp)
