"""The pile of soil_structure.fem in a soil that moves by delta along x,
as a long beam on an elastic (Winkler) foundation of modulus k (force per
unit length per unit deflection). Free at its head, the pile moves with
the soil, rigidly: y = delta, no rotation. Held at its head against moving
along x, it is the rigid motion delta plus the deflection of a head shear
H that takes the head back by delta: y0 = 2 H beta / k = -delta, so
H = -delta k / (2 beta) and the head rotation theta0 = 2 H beta^2 / k =
-delta beta, beta = (k / (4 E I))^(1/4) (Hetenyi, Beams on Elastic
Foundation, 1946). k is the slope of the deck's soil curve (its first pair,
force per unit length over displacement); the pile is long (beta L = 7.3:
terms of e^(-beta L) = 7e-4 of the head values)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import zanto_results as zr  # noqa: E402


def _deck():
    deck = zr.read_deck(os.path.join(HERE, "soil_structure.fem"))
    E = deck["MATERIAL"][0][2]
    D, t = deck["PILEGEO"][0][2], deck["PILEGEO"][0][3]
    inertia = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    curve = deck["ELPLCURV"][0]
    k = curve[1] / curve[2]
    delta = deck["SOILDISP"][0][4]
    beta = (k / (4 * E * inertia)) ** 0.25
    return delta, k, beta


def soil_displacement(level):
    return level * _deck()[0]


def held_head_rotation(level):
    delta, _, beta = _deck()
    return -level * delta * beta


def held_head_shear(level):
    delta, k, beta = _deck()
    return -level * delta * k / (2 * beta)
