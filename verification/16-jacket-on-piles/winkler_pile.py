"""A vertical tube pile in a linear (Winkler) soil, condensed to the
stiffness of its head, written for the jacket on piles independently of the
program.

The pile runs from its head (x = 0, x measured down the pile) through a
free length l0 above the mudline into the soil down to its tip at
x = L = l0 + Ls. Below the mudline the soil resists a lateral deflection w
by k w and an axial displacement u by k u per unit length (the same
modulus k, force per unit length per unit displacement); the tip has no
end bearing.

Axial: N' = k u - q, u' = N / EA (N tension positive, q the pile's own
weight per length acting down the pile). With the head force P (pushing
down) and N(L) = 0 the solution is closed:
  0 <= x <= l0:  N = -P - q x;
  below:         N = N1 sinh(lam (L - x)) / sinh(lam Ls),
                 N1 = -P - q l0, lam = sqrt(k / EA);
and the head settles by P (coth(lam Ls) / (EA lam) + l0 / EA) plus a
part of the weight alone, which moves every pile alike: the axial head
stiffness is 1 / (coth(lam Ls) / (EA lam) + l0 / EA).

Lateral: a Timoshenko beam on the Winkler foundation under the axial force
N(x) (the consistent second-order term N w'^2 / 2 in the energy): with the
section's rotation psi, M = EI psi', T = GAs (w' - psi) + N w':
  w'   = psi + (T - N psi) / (GAs + N)
  psi' = M / EI
  M'   = -GAs (w' - psi)
  T'   = k(x) w,  k = 0 above the mudline.
The tip is free (M = T = 0). The two solutions started at the tip with
(w, psi) = (1, 0) and (0, 1) are integrated up to the head by the classical
Runge-Kutta method of order four; the head force and moment conjugate to
(w, psi) are (-T, -M), which gives the 2 x 2 head stiffness. The
integration is done on two grids, the second twice as fine, and the two
must agree (the method converges as h^4).
"""
import math


class Pile:
    def __init__(self, e, g_mod, d, t, k, l0, ls, q=0.0):
        di = d - 2 * t
        self.ea = e * math.pi / 4 * (d * d - di * di)
        self.ei = e * math.pi / 64 * (d ** 4 - di ** 4)
        self.gas = g_mod * math.pi / 8 * (d * d - di * di)  # As = A / 2 of a tube
        self.k, self.l0, self.ls, self.q = k, l0, ls, q
        self.lam = math.sqrt(k / self.ea)

    def axial_stiffness(self):
        return 1.0 / (1.0 / (self.ea * self.lam * math.tanh(self.lam * self.ls)) + self.l0 / self.ea)

    def axial_force(self, x, head_push):
        """N(x), tension positive, under the head force `head_push`
        (downward, positive) and the pile's weight."""
        if x <= self.l0:
            return -head_push - self.q * x
        n1 = -head_push - self.q * self.l0
        return n1 * math.sinh(self.lam * (self.l0 + self.ls - x)) / math.sinh(self.lam * self.ls)

    def _rhs(self, x, y, k, head_push):
        w, psi, m, t = y
        n = self.axial_force(x, head_push) if head_push is not None else 0.0
        shear = (t - n * psi) / (self.gas + n)  # w' - psi
        return (psi + shear, m / self.ei, -self.gas * shear, k * w)

    def _integrate(self, y, x, x_end, steps, k, head_push):
        h = (x_end - x) / steps
        for _ in range(steps):
            k1 = self._rhs(x, y, k, head_push)
            k2 = self._rhs(x + h / 2, [a + h / 2 * b for a, b in zip(y, k1)], k, head_push)
            k3 = self._rhs(x + h / 2, [a + h / 2 * b for a, b in zip(y, k2)], k, head_push)
            k4 = self._rhs(x + h, [a + h * b for a, b in zip(y, k3)], k, head_push)
            y = [a + h / 6 * (b1 + 2 * b2 + 2 * b3 + b4) for a, b1, b2, b3, b4 in zip(y, k1, k2, k3, k4)]
            x += h
        return y

    def _lateral(self, per_metre, head_push):
        length = self.l0 + self.ls
        sols = []
        for start in ((1.0, 0.0, 0.0, 0.0), (0.0, 1.0, 0.0, 0.0)):
            y = self._integrate(list(start), length, self.l0, max(1, round(per_metre * self.ls)),
                                self.k, head_push)
            if self.l0 > 0.0:
                y = self._integrate(y, self.l0, 0.0, max(4, round(per_metre * self.l0)), 0.0, head_push)
            sols.append(y)
        (wa, pa, ma, ta), (wb, pb, mb, tb) = sols
        det = wa * pb - wb * pa
        inv = ((pb / det, -wb / det), (-pa / det, wa / det))
        f = ((-ta, -tb), (-ma, -mb))
        return [[sum(f[i][m] * inv[m][j] for m in range(2)) for j in range(2)] for i in range(2)]

    def lateral_stiffness(self, head_push=None):
        """The 2 x 2 head stiffness in (w, psi), psi the rotation that
        follows dw/dx down the pile; `head_push` the head force of the axial
        load that stands in the pile (None: no axial force at all)."""
        coarse = self._lateral(50, head_push)
        fine = self._lateral(100, head_push)
        for i in range(2):
            for j in range(2):
                if abs(fine[i][j] - coarse[i][j]) > 1e-9 * abs(fine[i][j]):
                    raise RuntimeError("pile: the integration has not converged")
        return fine

    def head_matrix(self, head_push=None):
        """The 6 x 6 head stiffness in global axes (u, v, w, rx, ry, rz),
        z up. Along x the pile's slope down the pile is -du/dz = -ry, along
        y it is -dv/dz = rx; no torsion (the soil gives none)."""
        kl = self.lateral_stiffness(head_push)
        m = [[0.0] * 6 for _ in range(6)]
        for disp, rot, sign in ((0, 4, -1.0), (1, 3, 1.0)):
            m[disp][disp] = kl[0][0]
            m[disp][rot] = m[rot][disp] = sign * kl[0][1]
            m[rot][rot] = kl[1][1]
        m[2][2] = self.axial_stiffness()
        return m


def check_against_hetenyi():
    """The integration against the long beam on an elastic foundation of
    Hetenyi (1946), free head under a shear H: y0 = 2 H beta / k,
    theta0 = 2 H beta^2 / k, beta = (k / 4 EI)^(1/4), in the limit of no
    shear deformation (a very stiff shear area) and a pile long enough
    (beta L = 12) that its tip does not matter."""
    pile = Pile(2.1e11, 1e20, 1.8, 0.06, 2e7, 0.0, 100.0)
    beta = (pile.k / (4 * pile.ei)) ** 0.25
    pile.ls = 12.0 / beta
    kl = pile.lateral_stiffness()
    det = kl[0][0] * kl[1][1] - kl[0][1] ** 2
    y0, theta0 = kl[1][1] / det, -kl[0][1] / det
    for got, want in ((y0, 2 * beta / pile.k), (-theta0, 2 * beta ** 2 / pile.k)):
        if abs(got / want - 1.0) > 1e-6:
            raise RuntimeError("pile: %g against Hetenyi's %g" % (got, want))
