"""Fenton's fifth-order Stokes theory (J. D. Fenton 1985, "A fifth-order
Stokes theory for steady waves", J. Waterway, Port, Coastal and Ocean Eng.
111(2), 216-234), written from the paper's coefficient table for a wave
with no mean Eulerian current: the expansion parameter e = k H / 2, the
surface

    k eta = e cos t + e^2 B22 cos 2t + e^3 B31 (cos t - cos 3t)
          + e^4 (B42 cos 2t + B44 cos 4t)
          + e^5 (-(B53 + B55) cos t + B53 cos 3t + B55 cos 5t),

the velocity potential C0 sqrt(g / k^3) sum_i e^i sum_j A_ij cosh(j k y)
sin(j k x) (y above the bed), and the dispersion relation
omega / sqrt(g k) = C0 + e^2 C2 + e^4 C4. S = sech(2 k d)."""
import math


def coefficients(kd):
    S = 1.0 / math.cosh(2.0 * kd)
    sh, cth = math.sinh(kd), 1.0 / math.tanh(kd)
    m = 1.0 - S
    A = {
        (1, 1): 1.0 / sh,
        (2, 2): 3.0 * S * S / (2.0 * m ** 2),
        (3, 1): (-4.0 - 20.0 * S + 10.0 * S ** 2 - 13.0 * S ** 3) / (8.0 * sh * m ** 3),
        (3, 3): (-2.0 * S ** 2 + 11.0 * S ** 3) / (8.0 * sh * m ** 3),
        (4, 2): (12.0 * S - 14.0 * S ** 2 - 264.0 * S ** 3 - 45.0 * S ** 4 - 13.0 * S ** 5)
        / (24.0 * m ** 5),
        (4, 4): (10.0 * S ** 3 - 174.0 * S ** 4 + 291.0 * S ** 5 + 278.0 * S ** 6)
        / (48.0 * (3.0 + 2.0 * S) * m ** 5),
        (5, 1): (-1184.0 + 32.0 * S + 13232.0 * S ** 2 + 21712.0 * S ** 3 + 20940.0 * S ** 4
                 + 12554.0 * S ** 5 - 500.0 * S ** 6 - 3341.0 * S ** 7 - 670.0 * S ** 8)
        / (64.0 * sh * (3.0 + 2.0 * S) * (4.0 + S) * m ** 6),
        (5, 3): (4.0 * S + 105.0 * S ** 2 + 198.0 * S ** 3 - 1376.0 * S ** 4 - 1302.0 * S ** 5
                 - 117.0 * S ** 6 + 58.0 * S ** 7) / (32.0 * sh * (3.0 + 2.0 * S) * m ** 6),
        (5, 5): (-6.0 * S ** 3 + 272.0 * S ** 4 - 1552.0 * S ** 5 + 852.0 * S ** 6
                 + 2029.0 * S ** 7 + 430.0 * S ** 8)
        / (64.0 * sh * (3.0 + 2.0 * S) * (4.0 + S) * m ** 6),
    }
    B = {
        (2, 2): cth * (1.0 + 2.0 * S) / (2.0 * m),
        (3, 1): -3.0 * (1.0 + 3.0 * S + 3.0 * S ** 2 + 2.0 * S ** 3) / (8.0 * m ** 3),
        (4, 2): cth * (6.0 - 26.0 * S - 182.0 * S ** 2 - 204.0 * S ** 3 - 25.0 * S ** 4
                       + 26.0 * S ** 5) / (6.0 * (3.0 + 2.0 * S) * m ** 4),
        (4, 4): cth * (24.0 + 92.0 * S + 122.0 * S ** 2 + 66.0 * S ** 3 + 67.0 * S ** 4
                       + 34.0 * S ** 5) / (24.0 * (3.0 + 2.0 * S) * m ** 4),
        (5, 3): 9.0 * (132.0 + 17.0 * S - 2216.0 * S ** 2 - 5897.0 * S ** 3 - 6292.0 * S ** 4
                       - 2687.0 * S ** 5 + 194.0 * S ** 6 + 467.0 * S ** 7 + 82.0 * S ** 8)
        / (128.0 * (3.0 + 2.0 * S) * (4.0 + S) * m ** 6),
        (5, 5): 5.0 * (300.0 + 1579.0 * S + 3176.0 * S ** 2 + 2949.0 * S ** 3 + 1188.0 * S ** 4
                       + 675.0 * S ** 5 + 1326.0 * S ** 6 + 827.0 * S ** 7 + 130.0 * S ** 8)
        / (384.0 * (3.0 + 2.0 * S) * (4.0 + S) * m ** 6),
    }
    C0 = math.sqrt(math.tanh(kd))
    C2 = C0 * (2.0 + 7.0 * S ** 2) / (4.0 * m ** 2)
    C4 = C0 * (4.0 + 32.0 * S - 116.0 * S ** 2 - 400.0 * S ** 3 - 71.0 * S ** 4
               + 146.0 * S ** 5) / (32.0 * m ** 5)
    return A, B, (C0, C2, C4)


class Wave:
    def __init__(self, g, T, d, H):
        self.g, self.T, self.d, self.H = g, T, d, H
        w = 2.0 * math.pi / T

        def f(k):
            _, _, (c0, c2, c4) = coefficients(k * d)
            e = 0.5 * k * H
            return c0 + e * e * c2 + e ** 4 * c4 - w / math.sqrt(g * k)

        # The linear wave number, then upwards from half of it to the first
        # change of sign, then bisection.
        lo, hi = 1e-9, 10.0
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            lo, hi = (mid, hi) if g * mid * math.tanh(mid * d) < w * w else (lo, mid)
        klin = lo
        lo = hi = 0.5 * klin
        while f(hi) < 0.0:
            lo, hi = hi, hi + 1e-3 * klin
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            lo, hi = (mid, hi) if f(mid) < 0.0 else (lo, mid)
        self.k = 0.5 * (lo + hi)
        self.L = 2.0 * math.pi / self.k
        self.e = 0.5 * self.k * H
        self.A, self.B, self.C = coefficients(self.k * d)
        self.c = w / self.k

    def eta(self, th):
        e, B = self.e, self.B
        return (e * math.cos(th) + e ** 2 * B[2, 2] * math.cos(2 * th)
                + e ** 3 * B[3, 1] * (math.cos(th) - math.cos(3 * th))
                + e ** 4 * (B[4, 2] * math.cos(2 * th) + B[4, 4] * math.cos(4 * th))
                + e ** 5 * (-(B[5, 3] + B[5, 5]) * math.cos(th) + B[5, 3] * math.cos(3 * th)
                            + B[5, 5] * math.cos(5 * th))) / self.k

    def velocity(self, th, z):
        """(u, w) at phase th and height z above the mean level."""
        k, y = self.k, z + self.d
        s = self.C[0] * math.sqrt(self.g / k)
        u = w = 0.0
        for (i, j), a in self.A.items():
            u += s * self.e ** i * j * a * math.cosh(j * k * y) * math.cos(j * th)
            w += s * self.e ** i * j * a * math.sinh(j * k * y) * math.sin(j * th)
        return u, w

    def acceleration(self, th, z):
        """du/dt at a fixed point (local derivative), th = k x - omega t."""
        k, y = self.k, z + self.d
        s = self.C[0] * math.sqrt(self.g / k)
        om = 2.0 * math.pi / self.T
        ud = 0.0
        for (i, j), a in self.A.items():
            ud += s * self.e ** i * j * a * math.cosh(j * k * y) * j * om * math.sin(j * th)
        return ud

    def bernoulli_spread(self, n=64):
        """The spread of (u - c)^2/2 + w^2/2 + g eta along the surface (zero
        for an exact solution; of order e^6 for a fifth-order one)."""
        vals = []
        for i in range(n):
            th = 2.0 * math.pi * i / n
            z = self.eta(th)
            u, w = self.velocity(th, z)
            vals.append(0.5 * ((u - self.c) ** 2 + w * w) + self.g * z)
        return (max(vals) - min(vals)) / (self.g * self.H)


def streamline_spread(wave, n=64):
    """The spread of psi - c y along the surface, in the frame of the wave
    (zero when the surface is a streamline), over c H."""
    k, s = wave.k, wave.C[0] * math.sqrt(wave.g / wave.k ** 3)
    vals = []
    for i in range(n):
        th = 2.0 * math.pi * i / n
        y = wave.d + wave.eta(th)
        psi = sum(s * wave.e ** i_ * a * math.sinh(j * k * y) * math.cos(j * th)
                  for (i_, j), a in wave.A.items())
        vals.append(psi - wave.c * y)
    return (max(vals) - min(vals)) / (wave.c * wave.H)
