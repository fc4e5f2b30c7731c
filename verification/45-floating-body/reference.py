"""A floating body of kind 1 on its spring, by hand from the decks.

The body's spring K (the same in all six directions) holds the node of
mass m: a single-degree-of-freedom oscillator of period T = 2 pi sqrt(m/K).
A load P raised linearly over a whole number of periods brings it to rest
at the offset P / K (the swing a ramp leaves is proportional to
sin(pi t_r / T), zero for t_r = 2 T); held there, it stays; released, it
swings freely about the spring's rest position with the amplitude P / K,
undamped: neither growing nor decaying. The trapezoidal rule lengthens the
period by (omega dt)^2 / 12 (Newmark's average-acceleration scheme) and
keeps the amplitude.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("body_structure.fem")
c = read_deck("release_control.fem")
k = s["HBODYDAT"][0][2]  # the spring along x (the third value of the record)
m = s["NODEMASS"][0][1]
p = s["NODELOAD"][0][2]
dt = c["DYNAMIC"][0][1]
omega = math.sqrt(k / m)
print("offset", p / k)
print("period", 2 * math.pi / omega)
print("period_trapezoidal", 2 * math.pi / omega * (1 + (omega * dt) ** 2 / 12))
