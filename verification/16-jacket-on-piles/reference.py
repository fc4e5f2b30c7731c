"""The four-legged jacket on piles of the deck, by an independent linear
calculation.

Weight: steel density times g times the sum over the jacket's beams of the
tube's area times the member length, the same for the piles (head to tip,
their tube of the pile geometry), plus the deck loads of load case 1.

Lateral sway: the space-frame solver of ../16-jacket/space_frame.py with
each leg foot on the head stiffness of its pile, a continuous Timoshenko
beam on a Winkler foundation of the deck's soil modulus (winkler_pile.py;
k is the slope of the straight soil curve, the same for the lateral and the
axial curves; no tip bearing; the pile free above the mudline). The push
of load case 2 is applied to the jacket standing under load case 1 in two
ways:
- linear, small displacements: u = K^-1 F2;
- with the axial forces of the linear solution of load case 1 in the
  geometric stiffness of the jacket's members and of the piles (each
  pile's axial force from its head force and its own weight, shed into
  the soil along it): u = (K + KG)^-1 F2, which the nonlinear run's first
  lateral step should follow.
The piles' own weight does not load the jacket: alone, it settles every
pile head alike.
Printed: the weight; the mean sway in x of the load's nodes per unit load
level of load case 2, both ways; the same jacket on fixed feet.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
sys.path.insert(0, os.path.join(HERE, "..", "16-jacket"))
from zanto_results import read_deck  # noqa: E402
from space_frame import Frame, tube  # noqa: E402
import winkler_pile  # noqa: E402

winkler_pile.check_against_hetenyi()
deck = read_deck(os.path.join(HERE, "piles_structure.fem"))
jacket = Frame(deck)

# The soil: one straight curve through the origin for every layer's
# lateral and axial curves, no tip curve, unscaled (force and length
# factors 1, reference diameter that of the piles).
soil = deck["SOILCHAR"][0]
mudline, d_ref, force_factor, length_factor = soil[2], soil[3], soil[4], soil[5]
layers = [soil[i:i + 5] for i in range(6, len(soil), 5)]
curves = {int(c) for layer in layers for c in layer[2:4]}
if len(curves) != 1 or any(layer[4] != 0 for layer in layers) or (force_factor, length_factor) != (1.0, 1.0):
    sys.exit("reference: the soil is not the one linear curve this script models")
points = {int(c[0]): c[1:] for c in deck["ELPLCURV"]}[curves.pop()]
pairs = list(zip(points[0::2], points[1::2]))
slope = max(pairs)[0] / max(pairs)[1]
if any(abs(p - slope * y) > 1e-9 * abs(slope) for p, y in pairs):
    sys.exit("reference: the soil curve is not straight")
soil_bottom = mudline + layers[-1][1]

geometry = {int(g[0]): (g[2], g[3]) for g in deck["PILEGEO"]}
piles = {}
pile_steel = 0.0
for rec in deck["PILE"]:
    head, tip, geo = int(rec[1]), int(rec[2]), int(rec[5])
    d, t = geometry[geo]
    if abs(d - d_ref) > 1e-12 or jacket.nodes[tip][2] < soil_bottom:
        sys.exit("reference: a pile this script does not model")
    z_head, z_tip = jacket.nodes[head][2], jacket.nodes[tip][2]
    area = tube(d, t)[0]
    q = jacket.rho * abs(jacket.grav[3]) * area
    piles[head] = winkler_pile.Pile(jacket.e, jacket.g_mod, d, t, slope, z_head - mudline,
                                    mudline - z_tip, q)
    pile_steel += q * (z_head - z_tip)

weight = jacket.steel_weight()
print("weight", weight + pile_steel + jacket.deck_load(1))
print("pile_weight", pile_steel)

pushed = jacket.pushed_nodes(2)
f2 = jacket.loads(2)
none = [0.0] * len(jacket.beams)


def sway(u):
    return sum(jacket.value(u, n, 0) for n in pushed) / len(pushed)


# linear
heads = {n: p.head_matrix() for n, p in piles.items()}
elastic = jacket.assemble(none, heads)
print("sway_linear", sway(jacket.solve(elastic, f2)))
# under the gravity of load case 1: the head forces push the piles down
u1 = jacket.solve(elastic, jacket.loads(1))
pushes = {n: -p.axial_stiffness() * jacket.value(u1, n, 2) for n, p in piles.items()}
print("pile_head_force", sum(pushes.values()) / len(pushes))
heads = {n: p.head_matrix(pushes[n]) for n, p in piles.items()}
stressed = jacket.assemble(jacket.axial_forces(u1), heads)
print("sway_under_gravity", sway(jacket.solve(stressed, f2)))
# the same jacket on fixed feet, for comparison
fixed = {n: [[1e20 if i == j else 0.0 for j in range(6)] for i in range(6)] for n in piles}
print("sway_fixed_feet", sway(jacket.solve(jacket.assemble(none, fixed), f2)))
