"""Tip deflection of the angle cantilevers (the decks' LSECTION, MISOIEP,
node positions and NODELOAD) by beam theory of the mid-plane section the
shell mesh represents (section.py): a force V through the shear centre
along a principal axis of second moment I bends the member in the force's
own direction without twist,
  w = V L^3 / (3 E I) + V L / G * integral Q^2 / (I^2 t) ds,
the second term the shear deflection of the thin-walled shear flow.
Printed per deck: the deflection along the force, the force's direction
(its y and z components in the member axes, global y and z here), and the
twist the force would give at the centroid (V e L / (G J), Saint-Venant)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zanto_results import read_deck  # noqa: E402
import section  # noqa: E402

for name in sorted(f for f in os.listdir(".") if f.endswith("_structure.fem")):
    s = read_deck(name)
    e, nu = s["MISOIEP"][0][1:3]
    g = e / (2 * (1 + nu))
    h, tw, b, tf = s["LSECTION"][0][1:5]
    mirrored = len(s["LSECTION"][0]) > 5 and s["LSECTION"][0][5] != 0
    length = max(n[1] for n in s["NODE"]) - min(n[1] for n in s["NODE"])
    load = s["NODELOAD"][0]
    fy, fz = load[3], load[4]
    v = math.hypot(fy, fz)
    d = (fy / v, fz / v)
    sec = section.angle(h, tw, b, tf, mirrored)
    # the principal axis the force lies along
    inertia, axis = max(sec["principal"], key=lambda p: abs(p[1][0] * d[0] + p[1][1] * d[1]))
    assert abs(abs(axis[0] * d[0] + axis[1] * d[1]) - 1) < 1e-9, name
    w = v * length ** 3 / (3 * e * inertia) + v * length / g * section.shear_integral(sec, d, inertia)
    key = name[: -len("_structure.fem")]
    print(key + "_w", w)
    print(key + "_dy", d[0])
    print(key + "_dz", d[1])
    print(key + "_force", v)
    # the twist of the same force at the centroid: the torque of its offset
    # from the shear centre over the Saint-Venant stiffness of the legs
    cy, cz = section.real_centroid(h, tw, b, tf, mirrored)
    sy = sec["shear_centre"][0] + sec["centroid"][0] - cy
    sz = sec["shear_centre"][1] + sec["centroid"][1] - cz
    j = sum(math.dist(p, q) * t ** 3 / 3 for p, q, t in sec["legs"])
    print(key + "_free_twist", abs(sy * fz - sz * fy) * length / (g * j))
