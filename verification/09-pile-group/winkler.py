"""The piles of the group on their p-y springs, solved independently of the
program by the Winkler beam of case 08 (a Timoshenko beam on Matlock's
soft-clay p-y curves, Newton's method; see its reference.py), with every
curve scaled as the group method scales it: all forces by the group's
force factor (a p-multiplier in the sense of Brown, Morrison and Reese
1988) and all displacements by its displacement factor. The two factors
are those the program prints for the p-y curves ("PGLTMF=", "PGDMF="),
which the case reads from the run: it checks that the program applies
them to the piles as the method says.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "08-lateral-pile"))
import reference as single_pile  # noqa: E402  (the Winkler beam of case 08)

LEVELS = (2.0, 5.0, 8.0)


def pile(deck, force_factor, displacement_factor):
    """{load level: (head deflection, largest moment)} of one pile of the
    group under the load of its column (100 kN a level)."""
    return single_pile.solve(os.path.join(HERE, deck + ".fem"), False, LEVELS,
                             force_factor, displacement_factor)
