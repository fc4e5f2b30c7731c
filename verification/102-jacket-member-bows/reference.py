"""The compressed braces of the jacket bay as pin-ended columns with an
initial bow e0 at mid-span, by the Ayrton-Perry formula of EN 1993-1-1
(2005) 6.3.1.2 with the bow as the imperfection: the generalised
imperfection eta = alpha (lambda - 0.2) of eq. (6.49) replaced by
eta = e0 A / W_pl, the bow's moment in units of the plastic moment
(EN 1993-1-1 5.3.2(11), eq. (5.10), with M_Rk = W_pl fy for a class 1
tube), so that
    Phi = (1 + eta + lambda^2) / 2,  chi = 1 / (Phi + sqrt(Phi^2 - lambda^2)),
    N_b = chi A fy,  lambda^2 = A fy / N_cr,  N_cr = pi^2 E I / L^2.
This is the load at which the bow amplified by 1 / (1 - N / N_cr) brings
the mid-span section to the linear plastic interaction N / N_pl + M / M_pl
= 1 (Perry 1886; Robertson 1925; Timoshenko and Gere 1961, 1.11). The two
braces carry the whole push: H = 2 N_b cos 45.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("bay_structure.fem")
nodes = {int(r[0]): r[1:4] for r in d["NODE"]}
beam = {int(r[0]): r for r in d["BEAM"]}[9]
p, q = nodes[int(beam[1])], nodes[int(beam[2])]
length = math.dist(p, q)
cos_a = abs(q[0] - p[0]) / length
mat = {int(r[0]): r for r in d["MISOIEP"]}[int(beam[3])]
e, fy = mat[1], mat[3]
dd, t = {int(r[0]): r for r in d["PIPE"]}[int(beam[4])][1:3]
di = dd - 2 * t
area = math.pi / 4 * (dd ** 2 - di ** 2)
inertia = math.pi / 64 * (dd ** 4 - di ** 4)
wpl = (dd ** 3 - di ** 3) / 6
npl = area * fy
ncr = math.pi ** 2 * e * inertia / length ** 2
lam2 = npl / ncr
load = sum(r[2] for r in d["NODELOAD"])  # the push of one load level


def n_b(e0):
    eta = e0 * area / wpl
    phi = (1 + eta + lam2) / 2
    return npl / (phi + math.sqrt(phi * phi - lam2))


print("lambda", math.sqrt(lam2))
print("ncr_level", 2 * ncr * cos_a / load)
for name, ratio in (("bow1000", 0.001), ("bow500", 0.002)):
    print(name + "_level", 2 * n_b(ratio * length) * cos_a / load)
