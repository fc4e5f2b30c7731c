"""The balanced K joint of case 07 with a given gap, by hand from the code.

API RP 2A-WSD, 21st edition, Supplement 3 (2007), section 4.3 (the safety
factor taken as 1), balanced K joint under brace axial load:
    Pa = Qu Qf Fy T^2 / sin(theta),
    Qu = (16 + 1.2 gamma) beta^1.2 Qg, at most 40 beta^1.2 Qg,
    Qg = 1 + 0.2 (1 - 2.8 g / D)^3 (g / D >= 0.05), at least 1,
with beta = d / D, gamma = D / (2 T) and the gap g between the braces'
footprints. The chord is fixed at both ends and the braces' axial
components split into +-P cos(theta) in its two halves (mean 0): Qf = 1.
The gap is the deck's JOINTGAP value. Printed: the load level of the
capacity (brace load / 10 MN) and Qg for each deck.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

for name in ("gap006", "gap012"):
    d = read_deck(name + "_structure.fem")
    fy = d["MISOIEP"][0][3]
    dc, tc = d["PIPE"][0][1:3]
    db = d["PIPE"][1][1]
    gap = d["JOINTGAP"][0][0]
    load = d["NODELOAD"][0][2]
    theta = math.pi / 4  # brace 3 along x, chord along (1, 0, -1) / sqrt(2)
    beta, gamma = db / dc, dc / (2 * tc)
    assert gap / dc >= 0.05
    qg = max(1 + 0.2 * (1 - 2.8 * gap / dc) ** 3, 1.0)
    qu = min((16 + 1.2 * gamma) * beta ** 1.2 * qg, 40 * beta ** 1.2 * qg)
    print("%s_qg" % name, qg)
    print("%s_level" % name, qu * fy * tc ** 2 / math.sin(theta) / load)
# The gap of the geometry, D / tan(theta) - d / sin(theta), for comparison.
print("geometry_gap", dc / math.tan(math.pi / 4) - db / math.sin(math.pi / 4))
