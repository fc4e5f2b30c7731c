"""The four-legged jacket of the deck, by an independent linear calculation.

Weight: steel density times g times the sum over the beams of the tube's
area pi / 4 (D^2 - d^2) times the member length between its nodes, plus the
deck loads of load case 1 (their vertical components).

Lateral sway: the space-frame solver of space_frame.py (Timoshenko tube
members, written here). The push of load case 2 is applied to the jacket
standing under load case 1 (self weight and deck) in two ways:
- linear, small displacements: u = K^-1 F2;
- with the axial forces N of the linear solution of load case 1 in the
  members' geometric stiffness: u = (K + KG)^-1 F2, which the nonlinear
  run's first lateral step should follow.
Printed: the mean sway in x of the load's nodes per unit load level of
load case 2, both ways; the weight.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402
from space_frame import Frame  # noqa: E402

jacket = Frame(read_deck(os.path.join(HERE, "fixed_structure.fem")))
weight = jacket.steel_weight()
print("weight", weight + jacket.deck_load(1))
print("steel_weight", weight)

pushed = jacket.pushed_nodes(2)
f2 = jacket.loads(2)
elastic = jacket.assemble([0.0] * len(jacket.beams))
u = jacket.solve(elastic, f2)
print("sway_linear", sum(jacket.value(u, n, 0) for n in pushed) / len(pushed))
u1 = jacket.solve(elastic, jacket.loads(1))
stressed = jacket.assemble(jacket.axial_forces(u1))
u = jacket.solve(stressed, f2)
print("sway_under_gravity", sum(jacket.value(u, n, 0) for n in pushed) / len(pushed))
