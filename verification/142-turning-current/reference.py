"""Drag of a steady current on a vertical tube, integrated independently of
the program.

Morison's drag per unit length (Morison, O'Brien, Johnson & Schaaf 1950)
of a current of speed U(z) in the direction theta(z):
    f(z) = 1/2 rho Cd D U(z)^2  along theta(z)
with the speed profile of the deck (1.2 m/s at the still-water level,
0.4 m/s at the bed, linear), the direction turning from 0 at the surface to
90 degrees at the bed (linear), the speed scaled by the factor of the
stations' field at the tube and by the history's factor at the step's time.
The field factor is Shepard's (1968) inverse-distance weighting of the four
nearest stations with the power 1 (weights 1/d). The resultant force (x, y)
and its moments about the tube's held top at z = 5 (about x: -integral
of f_y (z - zt), about y: integral of f_x (z - zt)) are integrated by Simpson's rule on 3000
intervals.
"""
import math

rho, cd, dia = 1025.0, 0.7, 0.15
bed, depth, top = -30.0, 30.0, 5.0
stations = [(5.0, 0.0, 1.0), (-15.0, 0.0, 0.6), (0.0, 10.0, 0.8), (0.0, -20.0, 0.7),
            (100.0, 100.0, 0.1)]
near = sorted(stations, key=lambda s: math.hypot(s[0], s[1]))[:4]
w = [1.0 / math.hypot(s[0], s[1]) for s in near]
field = sum(wi * s[2] for wi, s in zip(w, near)) / sum(w)
print("field_factor %.12g" % field)


def speed(z):
    return 1.2 * (1.0 + (1.0 - 1.0 / 3.0) * z / depth)


def theta(z):
    return math.radians(90.0 * (-z) / depth)


def loads(history):
    n = 3000
    h = depth / n
    fx = fy = mx = my = 0.0
    for k in range(n + 1):
        z = bed + k * h
        c = 1 if k in (0, n) else (4 if k % 2 else 2)
        u = speed(z) * field * history
        f = 0.5 * rho * cd * dia * u * u
        ax, ay = f * math.cos(theta(z)), f * math.sin(theta(z))
        fx += c * ax
        fy += c * ay
        my += c * ax * (z - top)
        mx -= c * ay * (z - top)
    s = h / 3.0
    return fx * s, fy * s, mx * s, my * s


for name, t in (("full", 10.0), ("rising", 4.0)):
    history = min(1.0, t / 10.0)
    fx, fy, mx, my = loads(history)
    print("%s_fx %.12g" % (name, fx))
    print("%s_fy %.12g" % (name, fy))
    print("%s_mx %.12g" % (name, mx))
    print("%s_my %.12g" % (name, my))
