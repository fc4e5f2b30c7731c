"""Tip deflections of the tube cantilever under the outside solver's node
forces, by hand from the structure deck and the solver's files: a force P
at distance x from the fixed end moves the tip by
    P x^2 (3 L - x) / (6 E I) + P x / (G As)
(bending and shear; I = pi/64 (D^4 - d^4), G = E / (2 (1 + nu)), As = A/2,
Timoshenko's shear area of a thin tube), and the forces add. The file
exchange gives the forces of solver_forces.txt (one line per node); the
message interface's test signal (solver_signal.txt: period T, amplitudes
a1..a3, offsets b1..b3) gives every node a3 sin(2 pi t / T) + b3 along z
at the time t of the step; the fixed node's share goes to its support."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("files_structure.fem")
E, nu = d["MISOIEP"][0][1], d["MISOIEP"][0][2]
D, t = d["PIPE"][0][1], d["PIPE"][0][2]
xs = [n[1] for n in d["NODE"]]
L = xs[-1] - xs[0]
I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
A = math.pi / 4 * (D ** 2 - (D - 2 * t) ** 2)
G = E / (2 * (1 + nu))


def tip(P, x):
    return P * x * x * (3 * L - x) / (6 * E * I) + P * x / (G * A / 2)


forces = [[float(v) for v in line.split()] for line in open("solver_forces.txt") if line.strip()]
print("files_tip %.10g" % sum(tip(f[2], x - xs[0]) for f, x in zip(forces, xs)))
T, a1, a2, a3, b1, b2, b3 = [float(v) for v in open("solver_signal.txt").read().split()]
unit = sum(tip(1.0, x - xs[0]) for x in xs[1:])  # the free nodes
for step in (1, 2, 3):
    print("signal_tip_%d %.10g" % (step, (a3 * math.sin(2 * math.pi * step / T) + b3) * unit))
