"""Axial tip displacement of the tube cantilever whose shell super element
is made of the member's surface (SURFPIPE), by elementary bar theory
P L / (E A) of the faceted surface tube the mesh of n panels around
represents: the regular n-gon of flat walls of thickness t whose corners
lie on the mid-surface circle of radius R = (D - t)/2, side
s = 2 R sin(pi/n), A = n s t. For comparison the same of the section the
beam is computed with (PIPE), which the shell model must not take.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402


def faceted_area(d, t, n):
    r = (d - t) / 2
    return n * 2 * r * math.sin(math.pi / n) * t


s = read_deck("tension_surface_structure.fem")
e = s["MISOIEP"][0][1]
length = max(n[1] for n in s["NODE"]) - min(n[1] for n in s["NODE"])
p = s["NODELOAD"][0][2]
n = int(s["MESHPIPE"][0][1])
print("surface", p * length / (e * faceted_area(s["SURFPIPE"][0][1], s["SURFPIPE"][0][2], n)))
print("section", p * length / (e * faceted_area(s["PIPE"][0][1], s["PIPE"][0][2], n)))
