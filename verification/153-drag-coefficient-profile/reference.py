"""A uniform current on a vertical tube whose drag coefficient follows the
elevation, by hand: Morison's drag per unit length (Morison, O'Brien,
Johnson & Schaaf 1950) f(z) = 1/2 rho Cd(z) D U^2 with Cd(z) linear from
0.6 at the still-water level to 1.2 at the bed, integrated in closed form
over the wet length (-30 < z < 0): the force and its moment about the
tube's held top at z = 5.
"""
rho, dia, u, depth, top = 1025.0, 0.15, 1.0, 30.0, 5.0
c0, slope = 0.6, -0.02  # Cd = c0 + slope z
q = 0.5 * rho * dia * u * u


def integral(f, a, b):
    """Simpson on one interval: exact for the quadratic integrands here."""
    m = (a + b) / 2
    return (b - a) / 6 * (f(a) + 4 * f(m) + f(b))


cd = lambda z: c0 + slope * z
force = q * integral(cd, -depth, 0.0)
moment = q * integral(lambda z: cd(z) * (z - top), -depth, 0.0)
print("force %.12g" % force)
print("moment %.12g" % moment)
print("force_constant_cd %.12g" % (q * 0.7 * depth))
