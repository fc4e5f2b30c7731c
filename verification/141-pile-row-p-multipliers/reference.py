"""Three piles in soft clay on p-multiplied p-y curves, solved independently
of the program.

The p-multipliers of two piles in a line along the load come from Reese &
Van Impe (2001, "Single Piles and Pile Groups Under Lateral Loading",
Balkema, ch. 7), who fitted them to the group tests of Brown, Morrison and
Reese (1988) and others, as functions of the spacing over the diameter:
    leading pile   0.70 (s/b)^0.26   (1 from s/b = 4),
    trailing pile  0.48 (s/b)^0.38   (1 from s/b = 7).
A p-multiplier scales the force of the single pile's p-y curve at every
displacement (Brown, Morrison & Reese 1988). The third pile's multiplier
grows linearly with depth from 0.5 at the mudline to 1.0 at 10 m and stays
1.0 below.

Each pile is the Timoshenko beam on Matlock's soft-clay p-y springs of case
08 (reference.py there: API RP 2A-WSD 21st ed. 2000, Table 6.8.2-1; Newton's
method), its springs scaled by the multiplier at their depth. Printed as
"name value" lines: the multipliers, and the head deflection and largest
moment of each pile at load levels 2, 5 and 8 (100 kN a level).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "08-lateral-pile"))
import reference as single_pile  # noqa: E402  (the Winkler beam of case 08)

DECK = os.path.join(HERE, "row_structure.fem")
LEVELS = (2.0, 5.0, 8.0)
s_over_b = 3.0
leading = min(1.0, 0.70 * s_over_b ** 0.26)
trailing = min(1.0, 0.48 * s_over_b ** 0.38)
print("leading_multiplier %.9g" % leading)
print("trailing_multiplier %.9g" % trailing)

results = {"leading": single_pile.solve(DECK, False, LEVELS, leading),
           "trailing": single_pile.solve(DECK, False, LEVELS, trailing)}

# The depth-graded multiplier: the curve of each spring scaled at the
# spring's depth x (the layer middle) below the mudline.
plain_curve = single_pile.py_curve


def graded_curve(c, gam, eps50, j, d, x, cyclic, multiplier=1.0, y_factor=1.0):
    return plain_curve(c, gam, eps50, j, d, x, cyclic, min(1.0, 0.5 + 0.05 * x), y_factor)


single_pile.py_curve = graded_curve
results["graded"] = single_pile.solve(DECK, False, LEVELS)
single_pile.py_curve = plain_curve

for name, res in results.items():
    for lv in LEVELS:
        print("%s_head_%g %.9g" % (name, lv, res[lv][0]))
        print("%s_mmax_%g %.9g" % (name, lv, res[lv][1]))
