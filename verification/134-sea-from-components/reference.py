"""The inertia load of linear wave components on a fixed vertical tube at
their zero crossing, by the closed forms of case 24 (Morison et al. 1950;
linear wave theory, Dean & Dalrymple 1991): each component of amplitude a
gives the base shear S = rho Cm (pi D^2 / 4) omega^2 a / k along its
direction and the overturning moment about the bed
M = rho Cm (pi D^2 / 4) omega^2 a [d / k - (cosh(k d) - 1) / (k^2 sinh(k d))],
so the lever arm M / S = d - (cosh(k d) - 1) / (k sinh(k d)) depends on the
profile of the kinematics alone; k from omega^2 = g k tanh(k d) by
bisection. Components of one period in two directions add as vectors.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from linear_waves import wave_number  # noqa: E402
from zanto_results import read_deck  # noqa: E402

rows = [[float(w) for w in line.split()] for line in open("components.txt")
        if line.strip() and line[0] not in "#%*'"]
d = 30.0
(_, a1, t1, th1, _), (_, a2, t2, th2, _) = rows
k = wave_number(2 * math.pi / t1, d, 9.81)
print("ratio", a1 / a2)
print("direction", math.degrees(math.atan2(a2 * math.sin(math.radians(th2)),
                                           a1 * math.cos(math.radians(th1)))))
print("lever_arm", d - (math.cosh(k * d) - 1.0) / (k * math.sinh(k * d)))
rho, cm, dia = 1025.0, read_deck("tube_structure.fem")["HYDROPAR"][0][1], read_deck("tube_structure.fem")["PIPE"][0][1]
w = 2 * math.pi / t1
print("shear_x", rho * cm * math.pi * dia ** 2 / 4 * w ** 2 * a1 / k)
