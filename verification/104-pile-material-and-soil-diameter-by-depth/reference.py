"""A laterally loaded pile whose material and whose soil diameter change
with depth, solved independently of the program.

The pile of case 148 (D 1 m, a wall of 60 mm down to 4.5 m and 30 mm below,
under a 5 m column; soft clay, Matlock's static p-y curves) as an elastic
Timoshenko beam (shear area of a thin tube A / 2) with a lateral soil
spring at the middle of every 1 m soil layer; each spring carries p(y)
times the layer thickness, where p(y) is Matlock's (1970) soft-clay p-y
curve as API RP 2A-WSD (21st ed., 2000, section 6.8.2, Table 6.8.2-1)
tabulates it:
    pu = 3 c + gamma' X + J c X / D (X < XR), 9 c (X >= XR),
    XR = 6 D / (gamma' D / c + J), yc = 2.5 eps50 D, P = pu D,
    p / pu at y / yc: 0 0, 0.1 0.23, 0.3 0.33, 1 0.5, 3 0.72, 8 1.0.
Two variants:
- material: the beam elements from the mudline to 10 m below it take
  E = 70 GPa (steel's 210 GPa below);
- diameter: the springs of the top 4 m carry the forces of the curve on the
  soil table's reference diameter (1 m) times 1.5 / 1 (the soil diameter of
  1.5 m given there over the reference one); the springs below, the curve
  as it is.
Newton's method on the assembled tangent stiffness with load increments.
The printed values are the mudline deflection and the largest bending
moment at load levels 2 and 5 (100 kN a level).
"""
import math

E1, E2, NU = 2.1e11, 7.0e10, 0.3
C, GAM, EPS50, J = 40.0e3, 8000.0, 0.01, 0.5
H = 1.0e5
D = 1.0


def wall(depth):
    return 0.06 if depth < 4.5 else 0.03


VARIANT = {"name": None}


def modulus(depth):
    # The softer material from the mudline to 10 m below it (the beam
    # whose middle lies at 10 m included: the range holds its ends).
    if VARIANT["name"] == "material" and depth <= 10.0 + 1e-9:
        return E2
    return E1


def soil_factor(depth):
    # The soil curves of the top 4 m on a diameter of 1.5 m: the curves of
    # the soil table's reference diameter (1 m) with their forces times
    # D / D_ref, as the pile's soil springs take any diameter that differs
    # from the reference one.
    if VARIANT["name"] == "diameter" and depth < 4.0:
        return 1.5 / D
    return 1.0


def section(dd, t, e):
    di = dd - 2 * t
    ei = e * math.pi / 64 * (dd ** 4 - di ** 4)
    ga = e / (2 * (1 + NU)) * math.pi / 4 * (dd ** 2 - di ** 2) / 2
    return ei, ga


def py_curve(x, d):
    xr = 6 * d / (GAM * d / C + J)
    pu = 3 * C + GAM * x + J * C * x / d if x < xr else 9 * C
    yc = 2.5 * EPS50 * d
    pts = [(0, 0), (0.1, 0.23), (0.3, 0.33), (1, 0.5), (3, 0.72), (8, 1.0)]
    return [(a * yc, b * pu * d) for a, b in pts]


def spring(pts, y):
    s = 1.0 if y >= 0 else -1.0
    ya = abs(y)
    for (y0, p0), (y1, p1) in zip(pts, pts[1:]):
        if ya <= y1:
            k = (p1 - p0) / (y1 - y0)
            return s * (p0 + k * (ya - y0)), k
    return s * pts[-1][1], 0.0


def gauss(a, b):
    m = len(b)
    a = [row[:] + [b[i]] for i, row in enumerate(a)]
    for i in range(m):
        piv = max(range(i, m), key=lambda r: abs(a[r][i]))
        a[i], a[piv] = a[piv], a[i]
        for r in range(i + 1, m):
            f = a[r][i] / a[i][i]
            if f:
                for cc in range(i, m + 1):
                    a[r][cc] -= f * a[i][cc]
    x = [0.0] * m
    for i in range(m - 1, -1, -1):
        x[i] = (a[i][m] - sum(a[i][cc] * x[cc] for cc in range(i + 1, m))) / a[i][i]
    return x


def solve(levels):
    mids = [-(k + 0.5) for k in range(30)]
    z = [5.0, 0.0] + mids + [-30.0]
    n = len(z)
    ndof = 2 * n
    curves = {i + 2: [(y, soil_factor(-m) * p) for y, p in py_curve(-m, D)]
              for i, m in enumerate(mids)}
    kb = [[0.0] * ndof for _ in range(ndof)]
    for a in range(n - 1):
        le = z[a] - z[a + 1]
        depth = -(z[a] + z[a + 1]) / 2
        ei, ga = section(1.0, 0.05, E1) if a == 0 else section(D, wall(depth), modulus(depth))
        phi = 12 * ei / (ga * le * le)
        f = ei / (le ** 3 * (1 + phi))
        ke = [[12, 6 * le, -12, 6 * le],
              [6 * le, (4 + phi) * le * le, -6 * le, (2 - phi) * le * le],
              [-12, -6 * le, 12, -6 * le],
              [6 * le, (2 - phi) * le * le, -6 * le, (4 + phi) * le * le]]
        idx = [2 * a, 2 * a + 1, 2 * a + 2, 2 * a + 3]
        for p in range(4):
            for q in range(4):
                kb[idx[p]][idx[q]] += f * ke[p][q]
    u = [0.0] * ndof
    out = {}
    lam = 0.0
    while lam < max(levels) - 1e-9:
        lam = min(lam + 0.05, max(levels))
        for _ in range(200):
            r = [-sum(kb[i][k] * u[k] for k in range(ndof)) for i in range(ndof)]
            r[0] += lam * H
            kt = [row[:] for row in kb]
            for node, pts in curves.items():
                p, k = spring(pts, u[2 * node])
                r[2 * node] -= p
                kt[2 * node][2 * node] += k
            if math.sqrt(sum(x * x for x in r)) < 1e-6 * H:
                break
            du = gauss(kt, r)
            u = [a + b for a, b in zip(u, du)]
        else:
            raise SystemExit("no convergence at level %g" % lam)
        for lv in levels:
            if abs(lam - lv) < 1e-9:
                mmax = 0.0
                for a in range(1, n):
                    m = lam * H * (z[0] - z[a])
                    for node, pts in curves.items():
                        if node < a:
                            m -= spring(pts, u[2 * node])[0] * (z[node] - z[a])
                    mmax = max(mmax, abs(m))
                out[lv] = (u[2], mmax)
    return out


for variant in ("material", "diameter"):
    VARIANT["name"] = variant
    for lv, (head, mmax) in solve((2.0, 5.0)).items():
        print("head_%s_%g %.9g" % (variant, lv, head))
        print("mmax_%s_%g %.9g" % (variant, lv, mmax))
