"""The mid-plane section of an angle as its shell mesh represents it, from
the deck's LSECTION (height H, web thickness tw, flange width B, flange
thickness tf, the web at the flange's right end, or at its left end when
the section is mirrored): the flange's mid-plane
half its thickness below the top face, from the free edge to the web's
centre line, and the web on its centre line from the flange's mid-plane to
the bottom. Section coordinates y (from the flange's left edge) and z (down
from the top face); the member's local axes point along -y and +z.

Second moments of the two rectangles by the parallel-axis theorem (Gere &
Timoshenko, Mechanics of Materials, 4th ed. 1997, sections 12.5 and 12.8),
principal moments and axes by Mohr's circle (section 12.9); the shear
centre of a thin angle is the meeting point of its legs' mid-lines
(Timoshenko & Gere, Theory of Elastic Stability, 2nd ed. 1961, section 5.3).
The shear deflection by the strain energy of the thin-walled shear flow,
q(s) = V Q(s) / I along the path from the flange's free edge over the
corner to the web's free edge (Timoshenko & Gere 1997, section 9.11):
w_s = V L / G * integral Q^2 / (I^2 t) ds.
"""
import math


def angle(h, tw, b, tf, mirrored=False):
    # section coordinates of the legs' meeting point; a mirrored angle has
    # its web at the flange's left end
    corner = (tw / 2 if mirrored else b - tw / 2, tf / 2)
    # Each leg as (start, end, thickness), from the free edges to the corner.
    flange = ((b if mirrored else 0.0, tf / 2), corner, tf)
    web = ((corner[0], h), corner, tw)
    legs = (flange, web)

    def local(p):  # section point -> member axes (y along -y_s, z along +z_s)
        return (-p[0], p[1])

    area = sum(math.dist(s, e) * t for s, e, t in legs)
    cy = sum(math.dist(s, e) * t * (local(s)[0] + local(e)[0]) / 2 for s, e, t in legs) / area
    cz = sum(math.dist(s, e) * t * (local(s)[1] + local(e)[1]) / 2 for s, e, t in legs) / area
    iyy = izz = iyz = 0.0  # integrals of y^2, z^2 and yz about the centroid
    for s, e, t in legs:
        n = math.dist(s, e)
        (y1, z1), (y2, z2) = local(s), local(e)
        dy, dz = (y2 - y1) / n, (z2 - z1) / n  # along the leg
        my, mz = (y1 + y2) / 2 - cy, (z1 + z2) / 2 - cz
        # the rectangle n x t about its own axes, then moved to the centroid
        along, across = t * n ** 3 / 12, n * t ** 3 / 12
        iyy += along * dy * dy + across * dz * dz + n * t * my * my
        izz += along * dz * dz + across * dy * dy + n * t * mz * mz
        iyz += (along - across) * dy * dz + n * t * my * mz
    # the tensor [[int y^2, int yz], [int yz, int z^2]]: E I u'''' = q
    mean, half = (iyy + izz) / 2, math.hypot((iyy - izz) / 2, iyz)
    principal = []
    for i in (mean + half, mean - half):
        # eigenvector of the tensor for eigenvalue i
        v = (iyz, i - iyy) if abs(iyz) > 1e-30 else ((1.0, 0.0) if abs(i - iyy) < abs(i - izz) else (0.0, 1.0))
        m = math.hypot(*v)
        principal.append((i, (v[0] / m, v[1] / m)))
    sc = local(corner)
    return {"area": area, "centroid": (cy, cz), "principal": principal,
            "shear_centre": (sc[0] - cy, sc[1] - cz), "legs": legs, "local": local}


def shear_integral(sec, direction, inertia, steps=4000):
    """integral of Q^2 / (I^2 t) ds along flange then web, the load along
    `direction` (Q the first moment of the coordinate along it)."""
    flange, web = sec["legs"]
    cy, cz = sec["centroid"]
    path = [(flange[0], flange[1], flange[2]), (web[1], web[0], web[2])]
    q, total = 0.0, 0.0
    for s, e, t in path:
        n = math.dist(s, e)
        ds = n / steps
        for k in range(steps):
            f0, f1 = k / steps, (k + 1) / steps
            pm = [s[j] + (e[j] - s[j]) * (f0 + f1) / 2 for j in range(2)]
            y, z = sec["local"](pm)
            eta = (y - cy) * direction[0] + (z - cz) * direction[1]
            qm = q + eta * t * ds / 2  # first moment at the middle of the piece
            total += qm ** 2 / (inertia ** 2 * t) * ds
            q += eta * t * ds
    return total


def real_centroid(h, tw, b, tf, mirrored=False):
    """The centroid of the angle's own rectangles (flange b x tf at the top,
    the web below it at the flange's right end, or its left end when
    mirrored), in member axes."""
    a_f, a_w = b * tf, (h - tf) * tw
    y = (a_f * b / 2 + a_w * (tw / 2 if mirrored else b - tw / 2)) / (a_f + a_w)
    z = (a_f * tf / 2 + a_w * (tf + h) / 2) / (a_f + a_w)
    return (-y, z)
