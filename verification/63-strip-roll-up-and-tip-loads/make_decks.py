"""Writes a cantilever strip deck: python3 make_decks.py KIND LOAD NX NY [P]
prints it. KIND quad or tri (each square of the mesh two three-node
shells); LOAD moment (the end moment 2 pi EI / L about -y that rolls the
strip into a full circle at level 1), out (a tip force P across the plane,
-z) or in (a tip force P in the plane, +y, shared over the tip nodes as the
parabolic shear of a beam section); NX x NY elements or squares.

The strip is 2 x 0.2 x 0.02, E = 2.1e11, nu = 0 (so that it bends as a
beam), clamped along x = 0; its yield stress is put out of reach.
"""
import math
import sys

kind, load, nx, ny = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
force = float(sys.argv[5]) if len(sys.argv) > 5 else 0.0
L, b, t, E = 2.0, 0.2, 0.02, 2.1e11
what = {"moment": "rolled up by an end moment about -y of 2 pi EI / L at level 1",
        "out": "under a tip force of %g N across its plane (-z)" % force,
        "in": "under a tip force of %g N in its plane (+y), a parabolic shear over the tip" % force}[load]
out = ["' Cantilever strip %g x %g x %g, E = 2.1e11, nu = 0, clamped along x = 0, of" % (L, b, t),
       "' %d x %d %s; %s" % (nx, ny, "four-node shells" if kind == "quad" else "squares of two three-node shells", what),
       "' (written by make_decks.py)"]


def nid(i, j):
    return i * (ny + 1) + j + 1


for i in range(nx + 1):
    for j in range(ny + 1):
        fix = "   1 1 1 1 1 1" if i == 0 else ""
        out.append("NODE %5d %8.4f %8.4f 0.0%s" % (nid(i, j), L * i / nx, b * j / ny, fix))
e = 0
for i in range(nx):
    for j in range(ny):
        a, bb, c, d = nid(i, j), nid(i + 1, j), nid(i + 1, j + 1), nid(i, j + 1)
        if kind == "quad":
            e += 1
            out.append("QUADSHEL %4d %5d %5d %5d %5d  1  1" % (e, a, bb, c, d))
        else:
            e += 1
            out.append("TRISHELL %4d %5d %5d %5d  1  1" % (e, a, bb, c))
            e += 1
            out.append("TRISHELL %4d %5d %5d %5d  1  1" % (e, a, c, d))
out.append("MISOIEP  1    2.1E+11  0.0  3.55E+15  7850.0")
out.append("PLTHICK  1    %g" % t)
# Shares of the tip nodes: a uniform edge load (moment, out) or the
# parabolic shear 1.5 P / b (1 - (2 y / b - 1)^2) (in), each edge piece
# shared by its two nodes with linear shape functions (Gauss, 2 points on
# 10 sub-pieces).
share = [0.0] * (ny + 1)
for j in range(ny):
    y0, y1 = b * j / ny, b * (j + 1) / ny
    for k in range(10):
        for s in (0.5 - 0.5 / math.sqrt(3), 0.5 + 0.5 / math.sqrt(3)):
            y = y0 + (y1 - y0) * (k + s) / 10
            q = (1.5 / b * (1 - (2 * y / b - 1) ** 2) if load == "in" else 1.0 / b) * (y1 - y0) / 20
            r = (y - y0) / (y1 - y0)
            share[j] += q * (1 - r)
            share[j + 1] += q * r
moment = 2 * math.pi * E * b * t ** 3 / 12 / L
for j in range(ny + 1):
    n = nid(nx, j)
    if load == "moment":
        out.append("NODELOAD 1 %5d 0.0 0.0 0.0 0.0 %.10E 0.0" % (n, -moment * share[j]))
    elif load == "out":
        out.append("NODELOAD 1 %5d 0.0 0.0 %.10E" % (n, -force * share[j]))
    else:
        out.append("NODELOAD 1 %5d 0.0 %.10E 0.0" % (n, force * share[j]))
print("\n".join(out))
