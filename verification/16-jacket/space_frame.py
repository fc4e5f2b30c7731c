"""A small direct-stiffness solver of space frames of tube beams, written
for the jacket cases independently of the program.

Each member is a straight Timoshenko beam (axial EA / L, torsion GJ / L with
J = 2 I of a tube, bending in both planes with shear deformation,
phi = 12 E I / (G As L^2), As = A / 2 of a thin tube); a tube is round, so
the orientation of the member's cross axes does not matter. A member may
carry an axial force N in its geometric stiffness (the consistent one of a
beam under axial force: N / L times [6/5, L / 10, 2 L^2 / 15, -L^2 / 30] in
each plane, Przemieniecki 1968, Theory of Matrix Structural Analysis,
ch. 15). A node may carry a 6 x 6 stiffness of its own (a support spring in
global axes: u, v, w, rx, ry, rz). Gravity is lumped at the member ends,
half a member's weight at each.
"""
import math


class Frame:
    def __init__(self, deck):
        mat = deck["MISOIEP"][0]
        self.e, self.nu, self.rho = mat[1], mat[2], mat[4]
        self.g_mod = self.e / (2 * (1 + self.nu))
        self.grav = deck["GRAVITY"][0]
        self.deck = deck
        self.sections = {}
        for p in deck["PIPE"]:
            d, t = p[1], p[2]
            self.sections[int(p[0])] = tube(d, t)
        self.nodes = {int(n[0]): (n[1], n[2], n[3]) for n in deck["NODE"]}
        fixed = {int(n[0]): [int(v) for v in n[4:10]] for n in deck["NODE"] if len(n) >= 10}
        self.beams = [(int(b[1]), int(b[2]), int(b[4])) for b in deck["BEAM"]]
        # The frame's nodes: those that a beam joins (a deck may hold
        # further nodes, such as pile tips, that no beam of the frame uses).
        used = {n for b in self.beams for n in b[:2]}
        # Equation numbers, nodes ordered by height to keep the band narrow.
        order = sorted(used, key=lambda n: (self.nodes[n][2], n))
        self.eq = {}
        self.neq = 0
        for n in order:
            for k in range(6):
                if fixed.get(n, [0] * 6)[k] == 1:
                    self.eq[(n, k)] = -1
                else:
                    self.eq[(n, k)] = self.neq
                    self.neq += 1

    def frame(self, n1, n2):
        """Length and direction cosines (rows: member x, y, z) of a member."""
        x1, x2 = self.nodes[n1], self.nodes[n2]
        d = [x2[k] - x1[k] for k in range(3)]
        length = math.sqrt(sum(v * v for v in d))
        ex = [v / length for v in d]
        ref = [0.0, 0.0, 1.0] if abs(ex[2]) < 0.9 else [1.0, 0.0, 0.0]
        ey = cross(ref, ex)
        s = math.sqrt(sum(v * v for v in ey))
        ey = [v / s for v in ey]
        ez = cross(ex, ey)
        return length, [ex, ey, ez]

    def local_stiffness(self, length, a, i, axial):
        """12 x 12 in (u, v, w, rx, ry, rz) at both ends: elastic, plus the
        geometric stiffness of the axial force `axial` (tension positive)."""
        e, g_mod = self.e, self.g_mod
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

    def global_matrix(self, length, rot, a, i, axial):
        kl = self.local_stiffness(length, a, i, axial)
        t = [[0.0] * 12 for _ in range(12)]
        for blk in range(4):
            for r in range(3):
                for c in range(3):
                    t[3 * blk + r][3 * blk + c] = rot[r][c]
        kt = [[sum(kl[p][q] * t[q][c] for q in range(12) if t[q][c] != 0.0) for c in range(12)]
              for p in range(12)]
        return [[sum(t[p][r] * kt[p][c] for p in range(12) if t[p][r] != 0.0) for c in range(12)]
                for r in range(12)]

    def assemble(self, axial, supports=None):
        """The stiffness matrix (sparse rows) with the members' axial forces
        `axial` in their geometric stiffness and the 6 x 6 node springs
        `supports` (node: matrix)."""
        kg = [dict() for _ in range(self.neq)]

        def add(dofs, km):
            for p, dp in enumerate(dofs):
                if dp < 0:
                    continue
                row = kg[dp]
                for q, dq in enumerate(dofs):
                    if dq >= 0 and km[p][q] != 0.0:
                        row[dq] = row.get(dq, 0.0) + km[p][q]

        for m, (n1, n2, s) in enumerate(self.beams):
            length, rot = self.frame(n1, n2)
            a, i = self.sections[s]
            add([self.eq[(n1, k)] for k in range(6)] + [self.eq[(n2, k)] for k in range(6)],
                self.global_matrix(length, rot, a, i, axial[m]))
        for n, km in (supports or {}).items():
            add([self.eq[(n, k)] for k in range(6)], km)
        return kg

    def solve(self, kmat, f):
        """Gaussian elimination on sparse rows (symmetric positive definite,
        no pivoting needed)."""
        rows = [dict(r) for r in kmat]
        b = list(f)
        for k in range(self.neq):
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
        x = [0.0] * self.neq
        for k in reversed(range(self.neq)):
            x[k] = (b[k] - sum(v * x[c] for c, v in rows[k].items() if c > k)) / rows[k][k]
        return x

    def loads(self, case):
        """Nodal loads of a load case, with the frame's gravity lumped at
        the member ends when the case has gravity."""
        f = [0.0] * self.neq
        for ld in self.deck["NODELOAD"]:
            if int(ld[0]) != case:
                continue
            n = int(ld[1])
            for k, v in enumerate(ld[2:8]):
                if self.eq[(n, k)] >= 0:
                    f[self.eq[(n, k)]] += v
        if any(int(gr[0]) == case for gr in self.deck.get("GRAVITY", [])):
            for n1, n2, s in self.beams:
                length, _ = self.frame(n1, n2)
                w = self.rho * self.sections[s][0] * length
                for n in (n1, n2):
                    for k in range(3):
                        if self.eq[(n, k)] >= 0:
                            f[self.eq[(n, k)]] += 0.5 * w * self.grav[1 + k]
        return f

    def value(self, u, node, dof):
        q = self.eq[(node, dof)]
        return u[q] if q >= 0 else 0.0

    def axial_forces(self, u):
        """Axial force of each member (tension positive) from u."""
        out = []
        for n1, n2, s in self.beams:
            length, rot = self.frame(n1, n2)
            d = [self.value(u, n, k) for n in (n1, n2) for k in range(3)]
            ext = sum(rot[0][k] * (d[3 + k] - d[k]) for k in range(3))
            out.append(self.e * self.sections[s][0] / length * ext)
        return out

    def steel_weight(self):
        return sum(self.rho * self.sections[s][0] * self.frame(n1, n2)[0]
                   for n1, n2, s in self.beams) * abs(self.grav[3])

    def deck_load(self, case):
        """The vertical deck load of a load case (downward positive)."""
        return -sum(ld[4] for ld in self.deck["NODELOAD"] if int(ld[0]) == case)

    def pushed_nodes(self, case):
        return sorted({int(ld[1]) for ld in self.deck["NODELOAD"] if int(ld[0]) == case})


def tube(d, t):
    """Area and second moment of area of a tube."""
    di = d - 2 * t
    return math.pi / 4 * (d * d - di * di), math.pi / 64 * (d ** 4 - di ** 4)


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
