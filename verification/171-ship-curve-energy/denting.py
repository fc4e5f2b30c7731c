"""The denting resistance of a tube struck sideways, as published in NORSOK
N-004 (2004), Annex A.3.5 (after Amdahl's ring tests), for a tube without
axial force:

    R / Rc = c1 (d / D)^c2,   Rc = fy t^2 / 4 sqrt(D / t),
    c1 = 22 + 1.2 b / D,      c2 = 1.925 / (3.5 + b / D),

R the impact force, d the dent depth, b the width of the struck area, D the
outer diameter and t the wall thickness. The energy the dent absorbs is
the integral of R over the dent depth,

    E(d) = Rc c1 D (d / D)^(1 + c2) / (1 + c2).

The numbers come from the deck (PIPE, MISOIEP, BIMPACT records)."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import zanto_results as zr  # noqa: E402

_deck = zr.read_deck(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ship_structure.fem"))
D, t = _deck["PIPE"][0][1], _deck["PIPE"][0][2]
E, nu, fy = _deck["MISOIEP"][0][1], _deck["MISOIEP"][0][2], _deck["MISOIEP"][0][3]
b = _deck["BIMPACT"][0][4]
Rc = fy * t * t / 4.0 * math.sqrt(D / t)
c1 = 22.0 + 1.2 * b / D
c2 = 1.925 / (3.5 + b / D)


def depth(force):
    """The dent depth at the impact force (the law inverted)."""
    return D * (abs(force) / Rc / c1) ** (1.0 / c2)


def energy(force):
    """The energy absorbed by the dent up to the impact force."""
    return Rc * c1 * D * (depth(force) / D) ** (1.0 + c2) / (1.0 + c2)


def midspan_stiffness():
    """Force per unit midspan deflection of the tube, between ends held in
    rotation, in bending (192 E I / L^3) and shear (4 G As / L, the
    thin-tube shear area As = A / 2), Timoshenko beam."""
    L = _deck["NODE"][-1][1] - _deck["NODE"][0][1]
    inertia = math.pi / 64.0 * (D ** 4 - (D - 2 * t) ** 4)
    area = math.pi / 4.0 * (D ** 2 - (D - 2 * t) ** 2)
    G = E / (2.0 * (1.0 + nu))
    return 1.0 / (L ** 3 / (192.0 * E * inertia) + L / (4.0 * G * area / 2.0))
