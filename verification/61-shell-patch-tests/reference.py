"""Exact fields of the patch tests, at the free (inner) nodes of each deck.

Membrane: u = s (x + y/2), v = s (y + x/2), w = 0, no rotation: a constant
membrane strain (eps_x = eps_y = s, gamma_xy = s) and no rigid turn
((v,x - u,y)/2 = 0), so the drilling rotation is 0 too.
Bending: w = s (x^2 + x y + y^2) / 2, u = v = 0: a constant curvature
(kappa_x = kappa_y = s, kappa_xy = s); the rotations of the plate are
about x: w,y = s (y + x/2) and about y: -w,x = -s (x + y/2).
For the six-node triangle the midside nodes carry one slope each, the
rotation along the edge (the normal slope of the edge); its exact value is
printed for them, and the corner nodes carry the translations.

Each line "KIND_FIELD_NODE_DOF value": the exact value of freedom DOF (1..6;
for a midside node of a six-node triangle, 7 is the slope along its edge) of
an inner node. The boundary values of each deck are checked against the same
field here, so a deck that drifted from its field stops the reference.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = 1e-5


def field(name, x, y):
    if name == "membrane":
        return [s * (x + y / 2), s * (y + x / 2), 0.0, 0.0, 0.0, 0.0]
    return [0.0, 0.0, s * (x * x + x * y + y * y) / 2, s * (y + x / 2), -s * (x + y / 2), 0.0]


for kind in ("quad", "tri", "tri6", "panel"):
    for name in ("membrane", "bending"):
        path = "%s_%s_structure.fem" % (kind, name)
        if not os.path.exists(path):
            continue
        d = read_deck(path)
        xy = {int(r[0]): (r[1], r[2]) for r in d["NODE"]}
        held = set()
        for r in d["NODEDISP"]:
            n = int(r[1])
            held.add(n)
            want = field(name, *xy[n])
            assert int(r[2]) == 123456 and all(abs(a - b) <= 1e-12 for a, b in zip(r[3:9], want)), path
        # Midside nodes of six-node triangles and their edge tangents.
        tangent = {}
        for r in d.get("TRISH6", []):
            c = [int(v) for v in r[1:7]]
            for m, (i, j) in zip(c[3:], ((c[1], c[2]), (c[2], c[0]), (c[0], c[1]))):
                dx, dy = xy[j][0] - xy[i][0], xy[j][1] - xy[i][1]
                tangent[m] = (dx / math.hypot(dx, dy), dy / math.hypot(dx, dy))
        for n in sorted(set(xy) - held):
            exact = field(name, *xy[n])
            if n in tangent:
                tx, ty = tangent[n]
                print("tangent_%d_x %.12e" % (n, tx))
                print("tangent_%d_y %.12e" % (n, ty))
                print("%s_%s_%d_7 %.12e" % (kind, name, n, exact[3] * tx + exact[4] * ty))
                continue
            dofs = range(1, 4) if tangent else range(1, 7)
            for k in dofs:
                print("%s_%s_%d_%d %.12e" % (kind, name, n, k, exact[k - 1]))
