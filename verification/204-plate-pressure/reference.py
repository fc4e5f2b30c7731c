"""Centre deflection of a simply supported square plate under a uniform
lateral load q: Navier's double series (Timoshenko and Woinowsky-Krieger,
Theory of Plates and Shells, 2nd ed. 1959, section 28, eq. 133 at the
centre),
    w = 16 q / (pi^6 D) sum_{m,n odd} (-1)^((m+n)/2-1) / (m n (m^2/a^2 + n^2/b^2)^2),
D = E t^3 / (12 (1 - nu^2)); summed to m, n < 400 (the terms fall as
1/(m n)^3: the rest is below 1e-9 of the sum). Their Table 8 gives
alpha = 0.00406 for a = b (w = alpha q a^4 / D), printed beside it."""
import math

E, nu, t, a, q = 2.1e11, 0.3, 0.02, 2.0, 1.0e3
D = E * t ** 3 / (12.0 * (1.0 - nu ** 2))
s = 0.0
for m in range(1, 400, 2):
    for n in range(1, 400, 2):
        sign = (-1) ** ((m + n) // 2 - 1)
        s += sign / (m * n * (m * m / a ** 2 + n * n / a ** 2) ** 2)
w = 16.0 * q / (math.pi ** 6 * D) * s
print("centre_deflection", w)
print("alpha", w * D / (q * a ** 4))
print("load", q * a * a)
