"""Tip deflection and twist of a thin-walled box cantilever (the decks'
BOX, MISOIEP, node positions and NODELOAD) by beam theory of its mid-line
section, the section the shell mesh represents: height h and width b
between the wall mid-lines, walls of thickness t_w (sides), t_b and t_t
(flanges).

Bending (tip force P across, z): Timoshenko beam
  w = P L^3 / (3 E I) + P L / (k G A),
  I = t_w h^3 / 6 + (t_b + t_t) b (h/2)^2 (sides and flanges, flange
  self-inertia neglected as thin), A = 2 h t_w + b (t_b + t_t), and the
  shear coefficient of the thin-walled box by Cowper (1966), J. Appl.
  Mech. 33, table 1: with m = b t_f / (h t_w), n = b / h,
  k = 10 (1 + nu) (1 + 3 m)^2 / [12 + 72 m + 150 m^2 + 90 m^3
      + nu (11 + 66 m + 135 m^2 + 90 m^3) + 10 n^2 ((3 + nu) m + 3 m^2)].
Torsion (tip moment T about x): Saint-Venant torsion of the closed thin
wall (Bredt 1896), J = 4 A_m^2 / (sum s/t), A_m = b h, twist T L / (G J).
A square box with equal walls does not warp, so the end restraint adds
nothing.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402


def tip(name):
    s = read_deck(name)
    e, nu = s["MISOIEP"][0][1:3]
    g = e / (2 * (1 + nu))
    H, tw, tb, tt, B = s["BOX"][0][1:6]
    h, b = H - (tb + tt) / 2, B - tw
    length = max(n[1] for n in s["NODE"]) - min(n[1] for n in s["NODE"])
    load = s["NODELOAD"][0]
    inertia = tw * h ** 3 / 6 + (tb + tt) * b * (h / 2) ** 2
    area = 2 * h * tw + b * (tb + tt)
    m = b * (tb + tt) / 2 / (h * tw)
    n = b / h
    k = 10 * (1 + nu) * (1 + 3 * m) ** 2 / (
        12 + 72 * m + 150 * m ** 2 + 90 * m ** 3 + nu * (11 + 66 * m + 135 * m ** 2 + 90 * m ** 3)
        + 10 * n ** 2 * ((3 + nu) * m + 3 * m ** 2))
    p = abs(load[4])
    w = p * length ** 3 / (3 * e * inertia) + p * length / (k * g * area)
    j = 4 * (b * h) ** 2 / (2 * h / tw + b / tb + b / tt)
    torque = abs(load[5]) if len(load) > 5 else 0.0
    return w, torque * length / (g * j)


for name in sorted(f for f in os.listdir(".") if f.endswith("_structure.fem")):
    w, twist = tip(name)
    key = name[: -len("_structure.fem")]
    print(key + "_w", w)
    print(key + "_twist", twist)
