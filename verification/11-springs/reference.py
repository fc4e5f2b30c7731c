"""Springs, by hand.

Cantilever on a spring: a tube cantilever of length L fixed at its root
whose tip rests on a linear spring to ground (stiffness kz along z, kry
about y, among others). The tip load P acts along z only, so the tip's
deflection w and rotation t about y solve the 2 x 2 system of the
shear-flexible beam's tip stiffness (phi = 12 EI / (G As L^2), As = A / 2
of a thin tube) with the springs added:
    [12 EI / (L^3 (1 + phi)) + kz     -6 EI / (L^2 (1 + phi))            ] [w]   [P]
    [-6 EI / (L^2 (1 + phi))          (4 + phi) EI / (L (1 + phi)) + kry ] [t] = [0]
Printed: w per load level.

Curve springs: the force-displacement points of the curve are read from the
deck; the path of the spring under the history of the run is worked in
case.txt from them (loading on the curve; the elastic-plastic spring
unloads and reloads along the first segment's slope through the largest
point reached, the nonlinear elastic one along its curve).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("spring_cantilever_structure.fem")
e, nu = d["MISOIEP"][0][1], d["MISOIEP"][0][2]
dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
di = dd - 2 * t
area = math.pi / 4 * (dd ** 2 - di ** 2)
ei = e * math.pi / 64 * (dd ** 4 - di ** 4)
g = e / (2 * (1 + nu))
length = d["NODE"][1][1] - d["NODE"][0][1]
k = d["SPRIDIAG"][0]
kz, kry = k[3], k[5]
phi = 12 * ei / (g * area / 2 * length ** 2)
kww = 12 * ei / (length ** 3 * (1 + phi)) + kz
kwt = -6 * ei / (length ** 2 * (1 + phi))
ktt = (4 + phi) * ei / (length * (1 + phi)) + kry
p = d["NODELOAD"][0][4]
print("tip_per_level", p * ktt / (kww * ktt - kwt * kwt))
print("tip_without_springs", p * length ** 3 / (3 * ei) + p * length / (g * area / 2))
