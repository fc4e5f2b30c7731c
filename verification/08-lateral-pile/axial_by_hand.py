"""The stiff pile of axial_structure pushed down: capacity and load-settlement
path by hand from the API RP 2A-WSD (21st edition, 2000) rules for clay.

Unit skin friction f = alpha c, alpha = 0.5 psi^-0.5 (psi <= 1) or
0.5 psi^-0.25 (psi > 1), at most 1, psi = c / p0', p0' = gamma' X at the
middle of each 1 m layer (section 6.4.2); end bearing q = 9 c on the plugged
tip area pi D^2 / 4 (section 6.4.3). Capacity = skin friction + tip.
The pile stays straight, so every layer slips by the settlement w and the
load is the sum of the t-z curves (Figure 6.7.2-1, clay: z/D 0.0016, 0.0031,
0.0057, 0.008, 0.01, 0.02 at t/tmax 0.30, 0.50, 0.75, 0.90, 1.00, and the
residual ratio of the deck beyond) times the layer thickness, plus the Q-z
curve of the tip (Figure 6.7.3-1: z/D 0.002, 0.013, 0.042, 0.073, 0.10 at
Q/Qp 0.25, 0.50, 0.75, 0.90, 1.00). Printed: the capacity, and the load-settlement
curve at the corners of its pieces (it is piecewise linear in the settlement,
every t-z and Q-z curve being so), as pairs path_w_i, path_p_i.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402


def interp(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


d = read_deck("axial_structure.fem")
dd = d["PIPE"][0][1]
soil = d["API_SOIL"][0]
gam, c, tres = soil[3], soil[5], soil[8]
layers = d["SOILCHAR"][0][6:]
skin = []
for k in range(len(layers) // 3):
    top, bot = layers[3 * k], layers[3 * k + 1]
    x = -(top + bot) / 2
    psi = c / (gam * x)
    alpha = min(1.0, 0.5 * psi ** -0.5 if psi <= 1 else 0.5 * psi ** -0.25)
    skin.append(alpha * c * math.pi * dd * (top - bot))
qp = 9 * c * math.pi * dd ** 2 / 4
tz = [(0, 0), (0.0016, 0.3), (0.0031, 0.5), (0.0057, 0.75), (0.008, 0.9), (0.01, 1.0),
      (0.02, tres), (1e9, tres)]
qz = [(0, 0), (0.002, 0.25), (0.013, 0.5), (0.042, 0.75), (0.073, 0.9), (0.1, 1.0), (1e9, 1.0)]


def load(w):
    return sum(s * interp(tz, w / dd) for s in skin) + qp * interp(qz, w / dd)


print("axial_capacity", sum(skin) + qp)
print("axial_skin", sum(skin))
print("axial_tip", qp)
corners = sorted({a * dd for a, _ in tz[:-1] + qz[:-1]})
for i, w in enumerate(corners):
    print("path_w_%d %.9g" % (i, w))
    print("path_p_%d %.9g" % (i, load(w)))
