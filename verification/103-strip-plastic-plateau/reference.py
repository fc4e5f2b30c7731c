"""References of the plastic strips, from the decks' numbers.

A strip of width b and thickness t bent about its width by an end moment,
its section without hardening, carries at most the plastic moment of the
fully plastic rectangle, Mp = fy b t^2 / 4 (the stress block +-fy over the
two halves of the thickness); below first yield it is elastic, its end
turning by M L / (E I), I = b t^3 / 12 (the strip's free edges let it bend
as a beam). Printed per deck: Mp, EI, the length, the prescribed turn and
the two tip nodes.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

for name in sorted(f for f in os.listdir(".") if f.endswith("_structure.fem")):
    s = read_deck(name)
    key = name[: -len("_structure.fem")]
    e, fy = s["MISOIEP"][0][1], s["MISOIEP"][0][3]
    t = s["PLTHICK"][0][1]
    xs = [n[1] for n in s["NODE"]]
    ys = [n[2] for n in s["NODE"]]
    length, b = max(xs) - min(xs), max(ys) - min(ys)
    tips = [int(n[0]) for n in s["NODE"] if n[1] == max(xs)]
    print(key + "_mp", fy * b * t ** 2 / 4)
    print(key + "_ei", e * b * t ** 3 / 12)
    print(key + "_length", length)
    print(key + "_turn", -s["NODEDISP"][0][3])
    print(key + "_tip1", tips[0])
    print(key + "_tip2", tips[1])
