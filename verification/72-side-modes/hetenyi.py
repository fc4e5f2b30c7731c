"""Head deflection of the pile of pile_structure on the soil of
make_tervol.py, as a long beam on an elastic (Winkler) foundation of
modulus k = D K_PY (force per unit length per unit deflection), loaded at
its head by the shear H and the moment M = H h of the column of height h
above it: y0 = 2 H beta / k + 2 M beta^2 / k, beta = (k / (4 E I))^(1/4)
(Hetenyi, Beams on Elastic Foundation, 1946). The pile is long: beta L =
6.4, so that its tip does not matter (terms of e^(-beta L) = 0.002 of the
head deflection, both signs). The deflection stays on the straight part
of the curves (below 20 mm) at the loads checked."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import zanto_results as zr  # noqa: E402
import make_tervol  # noqa: E402


def head_deflection(force):
    deck = zr.read_deck(os.path.join(HERE, "pile_structure.fem"))
    E = deck["MATERIAL"][0][2]
    D, t = deck["PIPE"][0][1], deck["PIPE"][0][2]
    nodes = {int(r[0]): r[1:4] for r in deck["NODE"]}
    h = nodes[3][2] - nodes[1][2]
    inertia = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    k = make_tervol.D * make_tervol.K_PY
    beta = (k / (4 * E * inertia)) ** 0.25
    return 2 * force * beta / k + 2 * force * h * beta ** 2 / k
