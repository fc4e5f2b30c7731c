"""Hot-spot stress of a strip pulled by a unit force, from the deck's
numbers: far from the load (the root is ten widths from the tip), the
strip carries the force as the uniform stress P / A, A = b t, across the
weld lines at its root; with nu = 0 the clamped root adds no stress along
the weld. A weld line of one plate (no junction: no element behind the weld
element to extrapolate from) takes the membrane stress across the weld
times the stress scale: 1.12 by default (method 11), the given scale with
method 12.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("strip_structure.fem")
t = d["PLTHICK"][0][1]
shells = [r for r in d["NODE"] if r[0] < 900]
width = max(r[2] for r in shells) - min(r[2] for r in shells)
print("nominal %.12e" % (1.0 / (width * t)))
print("scale_default 1.12")
