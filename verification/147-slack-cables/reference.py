"""A node held by three straight members in the x-z plane, by hand.

Small-displacement statics of a pin-jointed node (the stiffness method of
a plane truss: K = sum EA/L e e^T over the members, e the unit vector from
the node to the member's support; Timoshenko & Young 1965, Theory of
Structures): the node's displacement u = K^-1 P and each member's
tension N = EA/L times its elongation, -e.u.
- members that carry tension and compression: all three members;
- cables (tension only): member 3 would be shortened, so it goes slack and
  members 1 and 2 alone hold the load, a statically determinate pair
  whose tensions follow from the equilibrium of the node alone.
"""
import math

e_mod = 2.1e11
area = math.pi / 4 * (0.06 ** 2 - 0.04 ** 2)
supports = {1: (-3.0, 4.0), 2: (3.0, 4.0), 3: (1.0, -5.0)}
load = (2.0e4, -1.0e5)


def unit(b):
    x, z = supports[b]
    length = math.hypot(x, z)
    return x / length, z / length, length


def solve(bars):
    k = [[0.0, 0.0], [0.0, 0.0]]
    for b in bars:
        ex, ez, length = unit(b)
        s = e_mod * area / length
        k[0][0] += s * ex * ex
        k[0][1] += s * ex * ez
        k[1][0] += s * ez * ex
        k[1][1] += s * ez * ez
    det = k[0][0] * k[1][1] - k[0][1] * k[1][0]
    ux = (k[1][1] * load[0] - k[0][1] * load[1]) / det
    uz = (k[0][0] * load[1] - k[1][0] * load[0]) / det
    tension = {}
    for b in supports:
        ex, ez, length = unit(b)
        tension[b] = e_mod * area / length * -(ux * ex + uz * ez)
    return ux, uz, tension


for name, bars in (("bars", (1, 2, 3)), ("cables", (1, 2))):
    ux, uz, tension = solve(bars)
    print("%s_ux %.12g" % (name, ux))
    print("%s_uz %.12g" % (name, uz))
    for b in (1, 2, 3):
        print("%s_n%d %.12g" % (name, b, tension[b] if b in bars else 0.0))
    # member 3's shortening, had it stayed in the cables' solution
    print("%s_short3 %.12g" % (name, -tension[3] / (e_mod * area / unit(3)[2])))
# The cables' pair by the node's equilibrium alone: N1 e1 + N2 e2 = -P.
(a1, c1, _), (a2, c2, _) = unit(1), unit(2)
det = a1 * c2 - a2 * c1
print("statics_n1 %.12g" % ((-load[0] * c2 + load[1] * a2) / det))
print("statics_n2 %.12g" % ((-load[1] * a1 + load[0] * c1) / det))
