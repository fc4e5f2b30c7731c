"""Two elastic cantilevers, 5 m long, by hand from the QAF deck's numbers.

The tube whose tip load acts at the end of a rigid arm e = 1 m across its
axis: the arm carries the load to the tube's end with the torque P e, so
the tube's end twists by P e L / (G J), J = 2 I of a round tube, and the
support takes the torque P e; its end slope is P L^2 / (2 E I) (beam
theory, Timoshenko and Gere, Mechanics of Materials, 1973). The tip node
moves along the load by the end's deflection, bending and shear (the
thin tube's shear area A / 2), plus the arm's turn: the twist times the
arm, P e^2 L / (G J). A moment M about the tube's axis at the tip node
twists the tube by M L / (G J) and moves the node along z by that twist
times the arm (the same figure per unit load as the twist under the
load along z: Maxwell-Betti reciprocity).

The I-section whose local-axis vector lies along global y (its web along
y): a load along global z bends it about its weak axis, one along y
about its strong axis, each P L^3 / (3 E I) + P L / (G As), with the shear
area of the flanges (5/6 of their area) across the web and Cowper's
(1966, J. Appl. Mech. 33, Table 1) coefficient of the I-section along it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("qaf_structure.fem")
e, nu = s["MISOIEP"][0][1], s["MISOIEP"][0][2]
g = e / (2 * (1 + nu))
L, P = 5.0, 1000.0
arm = abs(s["ECCENT"][0][2])
dd, t = s["PIPE"][0][1:3]
i_t = math.pi / 64 * (dd ** 4 - (dd - 2 * t) ** 4)
print("tube_twist", P * arm * L / (g * 2 * i_t))
print("tube_slope", P * L ** 2 / (2 * e * i_t))
print("tube_torque", P * arm)
area_t = math.pi / 4 * (dd ** 2 - (dd - 2 * t) ** 2)
print("tube_tip_node", P * L ** 3 / (3 * e * i_t) + P * L / (g * area_t / 2) + P * arm ** 2 * L / (g * 2 * i_t))
print("tube_node_under_torque", P * L / (g * 2 * i_t) * arm)

h, tw, bf, tf = s["IHPROFIL"][0][1:5]
iy = tw * (h - 2 * tf) ** 3 / 12 + 2 * (bf * tf ** 3 / 12 + bf * tf * ((h - tf) / 2) ** 2)
iz = 2 * tf * bf ** 3 / 12 + (h - 2 * tf) * tw ** 3 / 12
area = 2 * bf * tf + (h - 2 * tf) * tw
hc = h - tf
m, n = 2 * bf * tf / (hc * tw), bf / hc
k = 10 * (1 + nu) * (1 + 3 * m) ** 2 / (
    (12 + 72 * m + 150 * m ** 2 + 90 * m ** 3) + nu * (11 + 66 * m + 135 * m ** 2 + 90 * m ** 3)
    + 30 * n ** 2 * (m + m ** 2) + 5 * nu * n ** 2 * (8 * m + 9 * m ** 2))
print("i_weak", P * L ** 3 / (3 * e * iz) + P * L / (g * 2 * bf * tf * 5 / 6))
print("i_strong", P * L ** 3 / (3 * e * iy) + P * L / (g * k * area))
