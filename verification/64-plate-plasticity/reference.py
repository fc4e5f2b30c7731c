"""References of the plate plasticity cases, from the decks' numbers.

Strip: a shell section without hardening carries at most the plastic
moment Mp = fy t^2 / 4 per unit width (the fully plastic rectangle);
below it the strip is elastic, its tip turning by M L / EI.

Clamped square plate under a uniform pressure:
- elastic start: the centre deflection 0.00126532 p a^4 / D of the thin
  plate (the Ritz value of 62-square-plate-pressure; Timoshenko &
  Woinowsky-Krieger 1959 tabulate 0.00126);
- bending collapse: the yield-line upper bound of the mechanism of the
  two diagonals with hinges along the four clamped edges (Johansen). With
  mp = fy t^2 / 4 and the centre deflection rate 1, each of the four
  triangular panels turns by 2/a about its edge; the hinge lines dissipate
  mp times the turn jump times their length: the four edges a (2/a) mp
  each, 8 mp, and the four half-diagonals (across which the neighbouring
  panels turn by 2 sqrt2 / a relative to each other, over a length of
  2 sqrt2 a in all) another 8 mp, 16 mp in all; the load does p a^2 / 3
  (the pyramid's volume): p_yl = 48 mp / a^2. The exact limit
  load of the square yield criterion (Fox 1974) is 42.85 mp / a^2, 11 %
  below it;
- membrane stiffening: once the deflection is a few thicknesses, the plate
  carries the pressure as a plastic membrane, its tension N0 = fy t in all
  directions (the equal-biaxial point of the yield surface):
  N0 (w,xx + w,yy) = -p with w = 0 on the edges, the centre deflection
  c p a^2 / N0 with c = 16 / pi^4 times the sum over odd m, n of
  (-1)^((m + n)/2 - 1) / (m n (m^2 + n^2)) (the series of Saint-Venant's
  torsion of a square bar), c = 0.0736714; the bending the hinge lines
  still carry adds of the order of (t/W)^2 / 12 to it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("strip_structure.fem")
e, nu, fy = d["MISOIEP"][0][1], d["MISOIEP"][0][2], d["MISOIEP"][0][3]
t = d["PLTHICK"][0][1]
xs = [r[1] for r in d["NODE"]]
length, width = max(xs), max(r[2] for r in d["NODE"])
print("strip_mp %.12e" % (fy * width * t * t / 4))
print("strip_ei %.12e" % (e * width * t ** 3 / 12))
print("strip_length %.12e" % length)
print("strip_turn %.12e" % abs(d["NODEDISP"][0][3]))
tips = [int(r[1]) for r in d["NODEDISP"]]
print("strip_tip1 %d" % tips[0])
print("strip_tip2 %d" % tips[1])

d = read_deck("plate_structure.fem")
e, nu, fy = d["MISOIEP"][0][1], d["MISOIEP"][0][2], d["MISOIEP"][0][3]
t = d["PLTHICK"][0][1]
half = max(r[1] for r in d["NODE"])
a = 2 * half
q = abs(d["SHELPRES"][0][2])
mp = fy * t * t / 4
series = sum((-1) ** ((m + n) // 2 - 1) / (m * n * (m * m + n * n))
             for m in range(1, 1201, 2) for n in range(1, 1201, 2))
centre = [int(r[0]) for r in d["NODE"] if abs(r[1] - half) < 1e-9 and abs(r[2] - half) < 1e-9]
print("plate_t %.12e" % t)
print("plate_centre %d" % centre[0])
print("plate_pressure %.12e" % q)
print("plate_yield_line %.12e" % (48 * mp / a ** 2))
print("plate_elastic %.12e" % (0.00126532 * a ** 4 * 12 * (1 - nu * nu) / (e * t ** 3)))
print("plate_membrane %.12e" % (16 / math.pi ** 4 * series * a ** 2 / (fy * t)))
