"""Equilibrium of a node on two springs in parallel (hand calculation):
the curve spring k1 scaled with 1 - lambda (SPRISCAL -1) and the linear
spring k2, under lambda P: lambda P = ((1 - lambda) k1 + k2) u, so
u = lambda P / ((1 - lambda) k1 + k2), at the step's own load level. The
stiffnesses and the load from the deck (HYPELAST's one point, SPRIDIAG,
NODELOAD)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("structure.fem")
f, d = s["HYPELAST"][0][3:5]
k1 = f / d
k2 = s["SPRIDIAG"][0][1]
p = s["NODELOAD"][0][2]
for lam in (0.1, 0.5, 0.9):
    print("u_%g" % lam, lam * p / ((1 - lam) * k1 + k2))
