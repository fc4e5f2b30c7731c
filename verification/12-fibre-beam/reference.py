"""The fibre section of a tube, by hand: eight fibres of area A / 8 on the
mean circle of radius R = (D - t) / 2 at 45 degree spacing, two of them on
the axis of bending, the others at R cos 45 and at R from it. With
uniaxial elastic-perfectly-plastic fibres (E, fy) and no axial force the
neutral axis stays at the centre, and at curvature k

    M(k) = sum over the fibres of (A / 8) z sigma(k z),
    sigma(e) = E e limited to +-fy,

elastic up to k1 = fy / (E R) with EI = E A R^2 / 2, fully plastic from
k2 = fy / (E R cos 45) on at the section's own plastic moment

    Mp8 = fy (A / 8) R (2 + 4 cos 45) = fy A R (1 + sqrt 2) / 4,

5.2 % below the plastic moment fy (D^3 - d^3) / 6 of the continuous wall
(a section of eight fibres is fully plastic at a finite curvature; a
continuous wall only as the curvature grows without bound). The moment
curvature function itself is evaluated in case.txt from the values here.

A cantilever under an end moment M bends into a circular arc of curvature
M / EI (the elastica of a pure moment); EI here is that of the fibres.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

for name, deckname in (("", "moment_structure.fem"), ("circle_", "circle_structure.fem")):
    d = read_deck(deckname)
    e, fy = d["MISOIEP"][0][1], d["MISOIEP"][0][3]
    dd, t = d["PIPE"][0][1], d["PIPE"][0][2]
    di = dd - 2 * t
    area = math.pi / 4 * (dd ** 2 - di ** 2)
    r = (dd - t) / 2
    print(name + "e", e)
    print(name + "fy", fy)
    print(name + "area", area)
    print(name + "radius", r)
    print(name + "ei", e * area * r * r / 2)
    print(name + "mp8", fy * area * r * (1 + math.sqrt(2)) / 4)
    print(name + "mp_wall", fy * (dd ** 3 - di ** 3) / 6)
    print(name + "length", d["NODE"][-1][1] - d["NODE"][0][1])
    print(name + "moment", abs(d["NODELOAD"][0][6]))
