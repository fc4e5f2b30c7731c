"""Two vertical tubes from the sea bed through the still-water level, held at
their tops (z = 5), in 30 m of water: the hydrodynamic loads by hand.

Tube A, in a uniform current U along x: Morison's drag per unit length
(Morison, O'Brien, Johnson & Schaaf 1950) f = 1/2 rho Cd D U^2 over the
wet length d = 30 m: the force f d and its moment about the top,
integral of f (z - 5) dz over -30 < z < 0. Its buoyancy (Archimedes) is
the weight of the displaced water, rho g (pi D^2 / 4) d, scaled by the
buoyancy history at the step's time (linear from 0 at t = 0 to 1 at
t = 25 s). Tube B is non-hydrodynamic: no load at all.
"""
import math

rho, g, cd, dia, depth, top = 1025.0, 9.81, 0.7, 0.15, 30.0, 5.0
u, t = 1.0, 10.0
f = 0.5 * rho * cd * dia * u * u
print("drag_force %.12g" % (f * depth))
print("drag_moment %.12g" % (f * ((0 - top) ** 2 - (-depth - top) ** 2) / 2))
print("buoyancy %.12g" % (rho * g * math.pi * dia ** 2 / 4 * depth * min(1.0, t / 25.0)))
