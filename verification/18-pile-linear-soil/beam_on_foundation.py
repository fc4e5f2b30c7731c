"""Head deflection and rotation of the pile of pile_structure.fem as a long
beam on an elastic (Winkler) foundation of modulus k (force per unit length
per unit deflection), free at its head and loaded there by the shear H:
y0 = 2 H beta / k, theta0 = 2 H beta^2 / k, beta = (k / (4 E I))^(1/4)
(Hetenyi, Beams on Elastic Foundation, 1946). k is the slope of the deck's
soil curve (its first pair, force per unit length over displacement); the
pile is long (beta L = 7.3: terms of e^(-beta L) = 7e-4 of the head
values)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import zanto_results as zr  # noqa: E402


def _deck():
    deck = zr.read_deck(os.path.join(HERE, "pile_structure.fem"))
    E = deck["MATERIAL"][0][2]
    D, t = deck["PILEGEO"][0][2], deck["PILEGEO"][0][3]
    inertia = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    curve = deck["ELPLCURV"][0]
    k = curve[1] / curve[2]
    H = deck["NODELOAD"][0][2]
    beta = (k / (4 * E * inertia)) ** 0.25
    return H, k, beta, curve[-1]


def head_deflection(level):
    H, k, beta, _ = _deck()
    return 2 * level * H * beta / k


def head_rotation(level):
    H, k, beta, _ = _deck()
    return 2 * level * H * beta ** 2 / k


def last_curve_point():
    return _deck()[3]
