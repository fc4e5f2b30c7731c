"""A Timoshenko cantilever under tip loads (Timoshenko & Gere 1972,
Mechanics of Materials; shear area A / 2 of a thin tube): the tip
deflection P (L^3 / (3 E I) + L / (G As)); and the shortening of its chord
by the bending to second order, half the integral of w'^2 over the length
(Timoshenko & Gere 1961, Theory of Elastic Stability, the
shortening of a bent bar), with the slope w' = P (2 L x - x^2) / (2 E I)
+ g of the tip-loaded cantilever, g = P / (G As) its shear strain:
(3/5) w_b^2 / L + g w_b + g^2 L / 2, w_b = P L^3 / (3 E I) the bending
part of the tip deflection.
"""
import math

e, nu, d, t, length = 2.1e11, 0.3, 0.5, 0.02, 10.0
p1, p2 = 3.0e4, 1.0e4
di = d - 2 * t
area = math.pi / 4 * (d ** 2 - di ** 2)
inertia = math.pi / 64 * (d ** 4 - di ** 4)
gas = e / (2 * (1 + nu)) * area / 2
bend = length ** 3 / (3 * e * inertia)
print("settled_y %.12g" % -(p1 * (bend + length / gas)))
print("second_z %.12g" % -(p2 * (bend + length / gas)))


def shortening(p):
    wb, g = p * bend, p / gas
    return 0.6 * wb ** 2 / length + g * wb + g * g * length / 2


print("second_shortening %.12g" % shortening(p2))
print("settled_shortening %.12g" % shortening(p1))
