"""Three piles in cyclically degraded soft clay, solved independently of the
program.

Each pile is the Timoshenko beam of case 08 on Matlock's (1970) cyclic
soft-clay p-y curves as API RP 2A-WSD (21st ed., 2000, Table 6.8.2-1)
tabulates them (reference.py there, Newton's method), every curve's force
scaled by the degradation factor of its soil after N cycles.

The degradation factor is the program's own rule, for which no publication
could be named; it is computed here by hand as a check of its application:
    plasticity index below 30:   0.72 + 0.28 exp(-N / 10),
    plasticity index 30 or more: 0.40 + 0.60 exp(-N / 10).
Its long-run limit below a plasticity index of 30, 0.72, is the ratio of
the cyclic to the static plateau of Matlock's curves (Matlock 1970; API
RP 2A-WSD Table 6.8.2-1: 0.72 pu against pu).

Printed as "name value" lines: the factors, and the head deflection and
largest moment of each pile at load levels 2, 5 and 8 (100 kN a level).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "08-lateral-pile"))
import reference as single_pile  # noqa: E402  (the Winkler beam of case 08)

DECK = os.path.join(HERE, "degraded_structure.fem")
LEVELS = (2.0, 5.0, 8.0)


def factor(cycles, plasticity):
    decay = math.exp(-cycles / 10.0)
    return 0.72 + 0.28 * decay if plasticity < 30.0 else 0.40 + 0.60 * decay



for name, cycles, plasticity in (("n5_pi20", 5, 20.0), ("n5_pi40", 5, 40.0),
                                 ("n100_pi20", 100, 20.0)):
    f = factor(cycles, plasticity)
    print("%s_factor %.9g" % (name, f))
    res = single_pile.solve(DECK, True, LEVELS, f)
    for lv in LEVELS:
        print("%s_head_%g %.9g" % (name, lv, res[lv][0]))
        print("%s_mmax_%g %.9g" % (name, lv, res[lv][1]))
