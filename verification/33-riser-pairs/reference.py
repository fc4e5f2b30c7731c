"""Forces on the risers of the three structure decks in the uniform
current, from the decks and the coefficient file, by hand.

Every riser is a vertical tube of diameter D, wholly under water and above
the sea bed, fixed at both ends; the current U is the same at every depth,
so the load per metre is constant and the two end reactions of a riser
carry it all: in-line (x) q Cd L and cross-flow (y) q CL L, with
q = 1/2 rho D U^2 and rho = 1025 kg/m3, the sea-water density of the riser
model. The oscillating parts of the coefficient file are nil, so the mean
coefficients are the whole load.

Coefficients: a riser paired with none, or a pair beyond the wake
boundary (|y/D| above the boundary line), takes the isolated riser's
line (the last line of the first cylinder). In a pair the upstream riser
(the one further up the current) reads cylinder 1 and the downstream one
cylinder 2, at x/D, |y/D| of the downstream riser from the upstream one:
on a tabulated position that line, between positions the inverse-distance
mean of the four nearest lines (weights 1/distance, normalised); the lift
changes sign when the downstream riser lies at negative y."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

RHO = 1025.0


def coefficient_file(path):
    """Cylinders (lists of lines of numbers) and the boundary points."""
    cylinders, boundary = [], []
    for line in open(path):
        words = line.split()
        if not words or words[0][0] in "'!#":
            continue
        head = words[0].upper()
        if head.startswith("CYL"):
            cylinders.append([])
        elif head.startswith("BOU"):
            v = [float(w) for w in words[1:]]
            boundary = list(zip(v[0::2], v[1::2]))
        elif head[0].isdigit() or head[0] in "+-.":
            cylinders[-1].append([float(w) for w in words])
    return cylinders, boundary


def boundary_at(points, x):
    """The boundary line at x (linear between points, constant outside)."""
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def inverse_distance(lines, x, y):
    """Cd0 and CL0 at (x, y) from the four nearest tabulated lines."""
    near = sorted(lines, key=lambda l: math.hypot(x - l[0], y - l[1]))[:4]
    dist = [math.hypot(x - l[0], y - l[1]) for l in near]
    for d, l in zip(dist, near):
        if d < 1e-10:
            return l[2], l[5]
    w = [1.0 / d for d in dist]
    s = sum(w)
    return (sum(wi * l[2] for wi, l in zip(w, near)) / s,
            sum(wi * l[5] for wi, l in zip(w, near)) / s)


cylinders, boundary = coefficient_file("riser_coefficients.hdb")
isolated = cylinders[0][-1]

for name in ("between", "ontable", "outside"):
    d = read_deck(name + "_structure.fem")
    D = d["PIPE"][0][1]
    U = d["CURRENT"][0][1]
    q = 0.5 * RHO * D * U * U
    nodes = {int(n[0]): n[1:4] for n in d["NODE"]}
    # Risers: A nodes 1-5, B 6-10, C 11-15; length from the end nodes.
    ends = {"A": (1, 5), "B": (6, 10), "C": (11, 15)}
    L = {r: abs(nodes[b][2] - nodes[a][2]) for r, (a, b) in ends.items()}
    xa, ya = nodes[1][0], nodes[1][1]
    xb, yb = nodes[6][0], nodes[6][1]
    # The current runs along +x: A (smaller x) is upstream.
    dx, dy = (xb - xa) / D, (yb - ya) / D
    coef = {"C": (isolated[2], isolated[5])}
    if abs(dy) > boundary_at(boundary, abs(dx)):
        coef["A"] = coef["B"] = coef["C"]
    else:
        sign = -1.0 if dy < 0 else 1.0
        for riser, cyl in (("A", 0), ("B", 1)):
            cd, cl = inverse_distance(cylinders[cyl], dx, abs(dy))
            coef[riser] = (cd, sign * cl)
    for riser in "ABC":
        cd, cl = coef[riser]
        print("%s_%s_drag %.10g" % (name, riser, q * cd * L[riser]))
        print("%s_%s_lift %.10g" % (name, riser, q * cl * L[riser]))
