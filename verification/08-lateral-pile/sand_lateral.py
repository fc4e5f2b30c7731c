"""The laterally loaded pile in sand of sand_lateral_structure.fem, solved
independently of the program on the continuous soil.

The column and the pile are one elastic Timoshenko beam (E, nu of the deck,
shear area of a thin tube A / 2) from the column top, where the load H
acts, down to the pile tip; the soil begins at the mudline (the soil
table's level) and resists a lateral deflection y at the depth X below it
by the sand p-y curve of API RP 2A-WSD (21st edition, 2000, section 6.8.6,
static load):
    p = A pu tanh(k X y / (A pu)),   A = 3 - 0.8 X / D, at least 0.9,
    pu = min(pus, pud),  pus = (C1 X + C2 D) gamma' X,  pud = C3 D gamma' X,
with the coefficients of Reese, Cox & Koop (1974), as the code gives them
(its commentary), alpha = phi / 2, beta = 45 deg + phi / 2, K0 = 0.4,
Ka = tan^2(45 deg - phi / 2):
    C1 = tan^2 beta tan alpha / tan(beta - phi)
         + K0 (tan phi sin beta / (cos alpha tan(beta - phi))
               + tan beta (tan phi sin beta - tan alpha)),
    C2 = tan beta / tan(beta - phi) - Ka,
    C3 = Ka (tan^8 beta - 1) + K0 tan phi tan^4 beta.
The initial modulus k is published only as a chart (the code's Figure
6.8.7-1); the deck's sand (phi 35 degrees, below the water table) is
given K_LB_IN3 = 88.9 lb/in^3, the value the program reads for it
(1 lb/in^3 = 4.448222 N / 0.0254^3 m^3 = 271447 N/m^3).

The beam is cut into elements of length h (exact two-node Timoshenko
elements), the soil's resistance lumped at the nodes by the trapezoidal
rule, and the load raised in increments, each solved by Newton's method on
the exact tangent of the curve. The solution is made on the grids h, h/2
and h/4; the finest two must agree (the discretisation converges as h^2),
and the result is their Richardson extrapolation. Results: the deflection
of the pile head (node 1) and the largest bending moment in the pile.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

K_LB_IN3 = 88.9
LB_IN3 = 4.448222 / 0.0254 ** 3


def reese_cox_koop(phi_deg):
    phi = math.radians(phi_deg)
    a, b = phi / 2, math.radians(45.0) + phi / 2
    k0, ka = 0.4, math.tan(math.radians(45.0) - phi / 2) ** 2
    tb, tbp, tp, ta = math.tan(b), math.tan(b - phi), math.tan(phi), math.tan(a)
    c1 = tb ** 2 * ta / tbp + k0 * (tp * math.sin(b) / (math.cos(a) * tbp) + tb * (tp * math.sin(b) - ta))
    c2 = tb / tbp - ka
    c3 = ka * (tb ** 8 - 1) + k0 * tp * tb ** 4
    return c1, c2, c3


class Pile:
    def __init__(self, deck):
        d = read_deck(os.path.join(HERE, deck))
        self.e, nu = d["MATERIAL"][0][2], d["MATERIAL"][0][3]
        self.dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
        di = self.dd - 2 * t
        self.ei = self.e * math.pi / 64 * (self.dd ** 4 - di ** 4)
        self.ga = self.e / (2 * (1 + nu)) * math.pi / 4 * (self.dd ** 2 - di ** 2) / 2
        soil = d["API_SOIL"][0]
        if int(soil[1]) != 3 or int(soil[2]) != 1:
            sys.exit("sand_lateral: the deck's soil is not static sand")
        gamma, self.phi = soil[3], soil[5]
        self.gprime = gamma if gamma < 15000.0 else gamma - 9810.0
        self.c1, self.c2, self.c3 = reese_cox_koop(self.phi)
        self.k = K_LB_IN3 * LB_IN3
        nodes = {int(n[0]): n[1:4] for n in d["NODE"]}
        self.top, self.head, self.tip = nodes[3][2], nodes[1][2], nodes[2][2]
        self.mudline = d["SOILCHAR"][0][2]
        self.h_load = d["NODELOAD"][0][2]

    def curve(self, depth, y):
        """p and dp/dy of the p-y curve at the depth below the mudline."""
        if depth <= 0.0:
            return 0.0, 0.0
        pu = min((self.c1 * depth + self.c2 * self.dd) * self.gprime * depth,
                 self.c3 * self.dd * self.gprime * depth)
        apu = max(3.0 - 0.8 * depth / self.dd, 0.9) * pu
        kx = self.k * depth
        th = math.tanh(kx * y / apu)
        return apu * th, kx * (1.0 - th * th)

    def solve_grid(self, h, levels):
        length = self.top - self.tip
        n = int(round(length / h))
        z = [self.top - length * i / n for i in range(n + 1)]  # levels of the nodes
        weight = [h] * (n + 1)
        weight[0] = weight[-1] = h / 2
        head = min(range(n + 1), key=lambda i: abs(z[i] - self.head))
        if abs(z[head] - self.head) > 1e-9:
            sys.exit("sand_lateral: the grid misses the pile head")
        ndof = 2 * (n + 1)
        bw = 3
        phi = 12 * self.ei / (self.ga * h * h)
        f = self.ei / (h ** 3 * (1 + phi))
        ke = [[12, 6 * h, -12, 6 * h],
              [6 * h, (4 + phi) * h * h, -6 * h, (2 - phi) * h * h],
              [-12, -6 * h, 12, -6 * h],
              [6 * h, (2 - phi) * h * h, -6 * h, (4 + phi) * h * h]]
        band = [[0.0] * (bw + 1) for _ in range(ndof)]  # band[i][j]: K(i, i + j)
        for a in range(n):
            for p in range(4):
                for q in range(p, 4):
                    band[2 * a + p][q - p] += f * ke[p][q]

        def soil(u):
            out = []
            for i in range(n + 1):
                p, k = self.curve(self.mudline - z[i], u[2 * i])
                out.append((p * weight[i], k * weight[i]))
            return out

        def solve_band(kb, r):
            m = len(r)
            a = [row[:] for row in kb]
            b = r[:]
            for i in range(m):
                for j in range(1, bw + 1):
                    if i + j >= m or a[i][j] == 0.0:
                        continue
                    fac = a[i][j] / a[i][0]
                    for c in range(j, bw + 1):
                        a[i + j][c - j] -= fac * a[i][c]
                    b[i + j] -= fac * b[i]
            x = [0.0] * m
            for i in reversed(range(m)):
                s = b[i] - sum(a[i][j] * x[i + j] for j in range(1, bw + 1) if i + j < m)
                x[i] = s / a[i][0]
            return x

        def times(u):
            out = [0.0] * ndof
            for i in range(ndof):
                out[i] += band[i][0] * u[i]
                for j in range(1, bw + 1):
                    if i + j < ndof:
                        out[i] += band[i][j] * u[i + j]
                        out[i + j] += band[i][j] * u[i]
            return out

        u = [0.0] * ndof
        result = {}
        lam = 0.0
        for target in sorted(levels):
            while lam < target - 1e-12:
                lam = min(lam + 0.5, target)
                for _ in range(50):
                    s = soil(u)
                    ku = times(u)
                    r = [-v for v in ku]
                    r[0] += lam * self.h_load
                    kt = [row[:] for row in band]
                    for i, (p, k) in enumerate(s):
                        r[2 * i] -= p
                        kt[2 * i][0] += k
                    if math.sqrt(sum(v * v for v in r)) < 1e-9 * self.h_load:
                        break
                    du = solve_band(kt, r)
                    u = [a + b for a, b in zip(u, du)]
                else:
                    sys.exit("sand_lateral: no convergence at level %g" % lam)
            # moments at the nodes from statics: the load above less the
            # soil forces above, times their lever arms
            s = soil(u)
            mmax, moment, shear = 0.0, 0.0, lam * self.h_load
            for i in range(1, n + 1):
                moment += shear * (z[i - 1] - z[i])
                shear -= s[i][0]
                if z[i] <= self.head + 1e-9:
                    mmax = max(mmax, abs(moment))
            result[target] = (u[2 * head], mmax)
        return result

    def solve(self, levels, h=0.25):
        grids = [self.solve_grid(h / 2 ** j, levels) for j in range(3)]
        out = {}
        for lv in levels:
            values = []
            for q in range(2):
                coarse, fine = grids[1][lv][q], grids[2][lv][q]
                if abs(fine - coarse) > 2e-3 * abs(fine):
                    sys.exit("sand_lateral: the grids h/2 and h/4 differ at level %g" % lv)
                values.append(fine + (fine - coarse) / 3.0)
            out[lv] = tuple(values)
        return out


LEVELS = (2.0, 5.0, 8.0)
if __name__ == "__main__":
    res = Pile("sand_lateral_structure.fem").solve(LEVELS)
    for lv in LEVELS:
        print("sand_head_%g %.9g" % (lv, res[lv][0]))
        print("sand_mmax_%g %.9g" % (lv, res[lv][1]))
