"""Ice crushing on a vertical tube, by hand from the decks' numbers.

The crushing load of a floe of thickness h on a tube of width w (its
diameter) is F = p w h, the pressure p by the formula the ice material
names:
- model 2, the global ice pressure of ISO 19906 (2010, clause A.8.2.4.3.2):
  p = C_R (h / h1)^n (w / h)^m, m = -0.16, with the deck's n (for h < 1 m
  the standard's n = -0.5 + h / 5);
- model 1, the power form p = C_R a h^b (w / h)^m with the deck's a, b, m.
The load acts over the ice band at the water line (z = 0), 30 m above the
sea bed: overturning moment about the sea bed F (0 - z_bed).

A floe (diameter D, centre x0 upstream, drift v) is against the tube while
the tube's axis is within its disc, |x0 + v t| < D / 2: from t1 = (-D/2 -
x0) / v to t2 = (D/2 - x0) / v. The largest base shear over the passage is
F; the search of instants t = 0, 1, ... finds it first at the first instant
after t1, and a run in steps of 1 s carries it from the first step after
t1 to the last before t2.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402


def crushing(deck, model):
    d = read_deck(deck)
    w = d["PIPE"][0][1]
    mat = d["MATERIAL"][0]
    ice = d["ICELOAD"][0]
    x0, diam, h, v = ice[5], ice[8], ice[9], ice[10]
    zbed = min(n[3] for n in d["NODE"])
    cr = mat[3]
    if model == 2:
        a, h1, n = mat[4], mat[5], mat[6]
        print("iso_n_of_the_standard", -0.5 + h / 5)
        p = cr * 1e6 * a * (h / h1) ** n * (w / h) ** -0.16
    else:
        a, b, m = mat[4], mat[5], mat[6]
        p = cr * 1e6 * a * h ** b * (w / h) ** m
    force = p * w * h
    return force, force * (0.0 - zbed), (-diam / 2 - x0) / v, (diam / 2 - x0) / v


f, m, t1, t2 = crushing("iso_structure.fem", 2)
print("iso_force", f)
print("iso_moment", m)
print("iso_first_instant", math.floor(t1) + 1.0)
f, m, t1, t2 = crushing("power_structure.fem", 1)
print("power_force", f)
print("power_moment", m)
print("power_contact_start", t1)
print("power_contact_end", t2)
# The steps of 1 s in contact: the first after t1, the last before t2.
print("power_first_step_in_contact", math.floor(t1) + 1.0)
print("power_last_step_in_contact", math.ceil(t2) - 1.0)
