"""Tip displacements of the round-tube cantilever of the decks as a beam:
axial P L / (E A), transverse P L^3 / (3 E I) + P L / (k G A) (Timoshenko,
with Cowper's (1966) shear coefficient of a thin-walled tube,
k = 2 (1 + nu) / (4 + 3 nu)), twist T L / (G J) with J = 2 I of the round
tube (Saint-Venant); under its own weight q L^4 / (8 E I) + q L^2 / (2 k G A).
Section and material from the deck (PIPE, MISOIEP), the length from its
nodes, the load from its NODELOAD or GRAVITY record."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import zanto_results as zr  # noqa: E402


def tip(name):
    """(axial, transverse along the load, twist) of the deck's tip load."""
    d = zr.read_deck(os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".fem"))
    D, t = d["PIPE"][0][1], d["PIPE"][0][2]
    E, nu = d["MISOIEP"][0][1], d["MISOIEP"][0][2]
    L = d["NODE"][1][1] - d["NODE"][0][1]
    load = d["NODELOAD"][0][2:] + [0.0] * 6
    fx, fz, mx = load[0], load[2], load[3]
    A = math.pi / 4 * (D ** 2 - (D - 2 * t) ** 2)
    I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    G = E / (2 * (1 + nu))
    k = 2 * (1 + nu) / (4 + 3 * nu)
    return (fx * L / (E * A), fz * L ** 3 / (3 * E * I) + fz * L / (k * G * A),
            mx * L / (G * 2 * I))


def weight_tip(name):
    """Tip deflection of the cantilever under its own weight, the load
    q = rho g A per unit length: q L^4 / (8 E I) + q L^2 / (2 k G A)."""
    d = zr.read_deck(os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".fem"))
    D, t = d["PIPE"][0][1], d["PIPE"][0][2]
    E, nu, rho = d["MISOIEP"][0][1], d["MISOIEP"][0][2], d["MISOIEP"][0][4]
    g = d["GRAVITY"][0][3]
    L = d["NODE"][1][1] - d["NODE"][0][1]
    A = math.pi / 4 * (D ** 2 - (D - 2 * t) ** 2)
    I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    G = E / (2 * (1 + nu))
    k = 2 * (1 + nu) / (4 + 3 * nu)
    q = rho * g * A
    return q * L ** 4 / (8 * E * I) + q * L ** 2 / (2 * k * G * A)
