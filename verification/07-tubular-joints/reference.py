"""Y joint of the API RP2A-WSD rule pushed through its brace, by hand.

API RP 2A-WSD, 21st edition, Supplement 3 (2007), section 4.3 (the same
equations as ISO 19902:2007, 14.3): the capacity of a T/Y joint under brace
axial compression is
    Pa = Qu Qf Fy T^2 / sin(theta),
    Qu = 2.8 + (20 + 0.8 gamma) beta^1.6, at most 2.8 + 36 beta^1.6,
    Qf = 1 + C1 (Pc / Py) - C2 (Mc / Mp) - C3 A^2,
    A^2 = (Pc / Py)^2 + (Mc / Mp)^2,   C1, C2, C3 = 0.3, 0, 0.8 (T/Y, axial),
with beta = d / D, gamma = D / (2 T), Py = A Fy and Mp = Fy (D^3 - (D -
2T)^3) / 6 of the chord, and the safety factor taken as 1 (a collapse
analysis). The chord carries no axial force; the brace load P at the
middle of the chord fixed at both ends (length L) bends it at the joint by
Mc = P L / 8. Pa is solved as the fixed point P = Pa(P).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("y_structure.fem")
fy = d["MISOIEP"][0][3]
dc, tc = d["PIPE"][0][1], d["PIPE"][0][2]
db = d["PIPE"][1][1]
length = d["NODE"][2][3] - d["NODE"][0][3]
load = -d["NODELOAD"][0][2]
beta, gamma = db / dc, dc / (2 * tc)
qu = min(2.8 + (20 + 0.8 * gamma) * beta ** 1.6, 2.8 + 36 * beta ** 1.6)
mp = fy * (dc ** 3 - (dc - 2 * tc) ** 3) / 6
p = qu * fy * tc ** 2
for _ in range(50):
    qm = p * length / 8 / mp
    qf = 1 - 0.8 * qm ** 2
    p = qu * qf * fy * tc ** 2
print("qu", qu)
print("qf_at_peak", qf)
print("peak_level", p / load)
