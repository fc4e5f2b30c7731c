"""Plate buckling and stiffened-panel collapse.

Elastic buckling of a simply supported plate in uniaxial compression
(Bryan 1891; Timoshenko & Gere 1961, art. 9.2): sigma_cr = k pi^2 E /
(12 (1 - nu^2)) (t / b)^2 with k = (m b / a + a / (m b))^2, 4 for the square
plate (one half-wave each way, m = 1). Printed: the stress and the load
sigma_cr t b, and the load of the deck at level 1 (its edge forces), so
that the level at which the plate buckles is their ratio.

Collapse of the stiffened panel (make_panel.py), by Faulkner's method
(Faulkner 1975): the plating between the stiffeners is effective over the
width b_e = b (2 / beta - 1 / beta^2), beta = (b / t) sqrt(fy / E); the
stiffener with its effective plating is a column between the frames of
slenderness lambda = (a / (pi r_e)) sqrt(fy / E), r_e the radius of
gyration of that section, which fails at the Johnson-Ostenfeld stress
sigma_c = fy (1 - fy / (4 sigma_E)) (sigma_E = fy / lambda^2 above fy / 2,
else sigma_E); the panel carries sigma_c A_e over its gross section A:
sigma_u / fy = sigma_c A_e / (fy A). The panel's numbers are those of
make_panel.py (the web stands on the plate's mid-surface).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("plate_structure.fem")
e, nu = d["MISOIEP"][0][1], d["MISOIEP"][0][2]
t = d["PLTHICK"][0][1]
a = max(r[1] for r in d["NODE"])
b = max(r[2] for r in d["NODE"])
k = min((m * b / a + a / (m * b)) ** 2 for m in range(1, 6))
sigma = k * math.pi ** 2 * e / (12 * (1 - nu * nu)) * (t / b) ** 2
print("k %.12e" % k)
print("sigma_cr %.12e" % sigma)
print("load_cr %.12e" % (sigma * t * b))
print("deck_load %.12e" % -sum(r[2] for r in d["NODELOAD"]))

# The stiffened panel of make_panel.py.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
panel = {}
with open("make_panel.py") as f:
    for line in f:
        if line.startswith(("a, b, t =", "hw, tw =", "E, nu, fy =")):
            exec(line.split("#")[0], panel)
a, b, t, hw, tw, e, fy = (panel[k] for k in ("a", "b", "t", "hw", "tw", "E", "fy"))
beta = b / t * math.sqrt(fy / e)
be = b * (2 / beta - 1 / beta ** 2)


def section(width):
    area = width * t + hw * tw
    zc = hw * tw * hw / 2 / area
    inertia = width * t ** 3 / 12 + width * t * zc ** 2 + tw * hw ** 3 / 12 + hw * tw * (hw / 2 - zc) ** 2
    return area, math.sqrt(inertia / area)


area_e, r_e = section(be)
area, _ = section(b)
lam = a / (math.pi * r_e) * math.sqrt(fy / e)
sigma_e = fy / lam ** 2
sigma_c = fy * (1 - fy / (4 * sigma_e)) if sigma_e > fy / 2 else sigma_e
print("panel_beta %.12e" % beta)
print("panel_effective_width %.12e" % (be / b))
print("panel_lambda %.12e" % lam)
print("panel_strength %.12e" % (sigma_c * area_e / (fy * area)))
