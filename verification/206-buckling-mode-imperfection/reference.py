"""The first buckling mode of a pin-ended column of length L is the half
sine sin(pi x / L) (Timoshenko and Gere 1961, Theory of Elastic
Stability, 2nd ed., 2.1). The length comes from the structure deck."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

d = read_deck("column_structure.fem")
print("length", d["NODE"][-1][1] - d["NODE"][0][1])
