"""The stiff pile pushed down: capacity and load-settlement path by hand
from the API RP 2A-WSD (21st edition, 2000) rules, in clay
(axial_structure) and in sand (sand_axial_structure).

Clay: unit skin friction f = alpha c, alpha = 0.5 psi^-0.5 (psi <= 1) or
0.5 psi^-0.25 (psi > 1), at most 1, psi = c / p0' (section 6.4.2); end
bearing q = 9 c (section 6.4.3).
Sand (section 6.4.3): f = K p0' tan(delta), K = 1.0 for a plugged pile,
at most the limiting unit skin friction of Table 6.4.3-1 for delta (81.3
kPa at 25 degrees); end bearing q = Nq p0' at most the limiting unit end
bearing (both given in the deck here: Nq 20 and 4.8 MPa, the table's values
for delta 25 degrees).
p0' = gamma' X at the middle of each 1 m layer; the tip is plugged (area
pi D^2 / 4). Capacity = skin friction + tip.
The pile stays straight, so every layer slips by the settlement w and the
load is the sum of the t-z curves (Figure 6.7.2-1: clay z/D 0.0016,
0.0031, 0.0057, 0.008, 0.01, 0.02 at t/tmax 0.30, 0.50, 0.75, 0.90, 1.00,
and the residual ratio of the deck beyond; sand t = tmax from z = 0.1 in,
linear before) times the layer thickness, plus the Q-z curve of the tip
(Figure 6.7.3-1: z/D 0.002, 0.013, 0.042, 0.073, 0.10 at Q/Qp 0.25, 0.50,
0.75, 0.90, 1.00). Printed: the capacity, and the load-settlement curve at
the corners of its pieces (it is piecewise linear in the settlement,
every t-z and Q-z curve being so), as pairs path_w_i, path_p_i (clay) and
sand_path_w_i, sand_path_p_i (sand).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

QZ = [(0, 0), (0.002, 0.25), (0.013, 0.5), (0.042, 0.75), (0.073, 0.9), (0.1, 1.0), (1e9, 1.0)]


def interp(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


def layers_of(d):
    """(depth of the middle, thickness) of every soil layer."""
    v = d["SOILCHAR"][0][6:]
    return [(-(v[3 * k] + v[3 * k + 1]) / 2, v[3 * k] - v[3 * k + 1]) for k in range(len(v) // 3)]


def clay(deck):
    d = read_deck(deck)
    dd = d["PIPE"][0][1]
    soil = d["API_SOIL"][0]
    gam, c, tres = soil[3], soil[5], soil[8]
    skin = []
    for x, th in layers_of(d):
        psi = c / (gam * x)
        alpha = min(1.0, 0.5 * psi ** -0.5 if psi <= 1 else 0.5 * psi ** -0.25)
        skin.append(alpha * c * math.pi * dd * th)
    tz = [(0, 0), (0.0016, 0.3), (0.0031, 0.5), (0.0057, 0.75), (0.008, 0.9), (0.01, 1.0),
          (0.02, tres), (1e9, tres)]
    return dd, skin, [(a * dd, b) for a, b in tz], 9 * c * math.pi * dd ** 2 / 4


def sand(deck, fmax=81.3e3):
    d = read_deck(deck)
    dd = d["PIPE"][0][1]
    soil = d["API_SOIL"][0]
    gam, delta, nq, qlim = soil[3], soil[6], soil[7], soil[8]
    skin = [min(1.0 * gam * x * math.tan(math.radians(delta)), fmax) * math.pi * dd * th
            for x, th in layers_of(d)]
    tip_depth = -d["SOILCHAR"][0][-2]  # the bottom of the last layer, the pile's tip
    q = min(nq * gam * tip_depth, qlim)
    return dd, skin, [(0, 0), (0.1 * 0.0254, 1.0), (1e9, 1.0)], q * math.pi * dd ** 2 / 4


def report(prefix, dd, skin, tz, qp):
    def load(w):
        return sum(s * interp(tz, w) for s in skin) + qp * interp(QZ, w / dd)

    print("%saxial_capacity %.15g" % (prefix, sum(skin) + qp))
    print("%saxial_skin %.15g" % (prefix, sum(skin)))
    print("%saxial_tip %.15g" % (prefix, qp))
    corners = sorted({a for a, _ in tz[:-1]} | {a * dd for a, _ in QZ[:-1]})
    for i, w in enumerate(corners):
        print("%spath_w_%d %.9g" % (prefix, i, w))
        print("%spath_p_%d %.9g" % (prefix, i, load(w)))


if __name__ == "__main__":
    report("", *clay("axial_structure.fem"))
    report("sand_", *sand("sand_axial_structure.fem"))
