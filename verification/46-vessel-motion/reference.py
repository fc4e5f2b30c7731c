"""The motion of a vessel node from its response amplitude operators in a
regular wave, written from the usual definition of the RAO and the decks'
numbers.

The Airy wave of the deck (height H, period T, direction 0, input phase 0)
has its elevation eta(t, x) = a cos(omega t - k x), a = H / 2, with a crest
at x = 0 at t = 0. A response amplitude operator gives, per degree of
freedom, the amplitude |X| per metre of wave amplitude and the phase by
which the response leads the elevation at the vessel's origin:
    x(t) = |X| a cos(omega t - k x0 + phi),
the case evaluates it at the time of each stored step with |X| a and phi
printed here; |X| and phi read from the tables at the wave's heading relative to the
vessel (here 0 degrees: the table column of heading 0) and interpolated
linearly in the period between the tabled periods. Rotations are tabled in
degrees per metre. The vessel node is at x0 = 0.

The strut from the vessel node up to the fixed node 3 (length L, two
beams) is shortened by the heave w: its axial force EA w / L reaches the
support (the bending from surge and pitch does not change it to first
order).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("vessel_structure.fem")
wave = s["WAVEDATA"][0]
a, period = wave[2] / 2, wave[3]
omega = 2 * math.pi / period
nodes = {int(n[0]): n[1:4] for n in s["NODE"]}
x0 = nodes[1][0]
g = 9.81
k = omega ** 2 / g  # deep water (depth 100 m against a wave length of 156 m)


def tables(path):
    """The RAO blocks of the file: name -> rows (period, [(amp, phase) per
    heading])."""
    out, name = {}, None
    with open(path) as f:
        for line in f:
            w = line.split()
            if not w or line.startswith("'"):
                continue
            if w[0].startswith("BEGIN"):
                name = w[0][5:]
                out[name] = []
                continue
            if w[0].startswith("END"):
                name = None
                continue
            if name is not None:
                try:
                    out[name].append([float(v) for v in w])
                except ValueError:
                    out[name].append(w)
    return out


rao = tables("vessel.rao")
headings = rao["DIRECTIONS"][0]
column = headings.index(0.0)


def at_period(name):
    rows = rao[name]
    (t1, *r1), (t2, *r2) = rows[0], rows[1]
    f = (period - t1) / (t2 - t1)
    amp = r1[2 * column] + f * (r2[2 * column] - r1[2 * column])
    phase = r1[2 * column + 1] + f * (r2[2 * column + 1] - r1[2 * column + 1])
    return amp, phase


for name, label, scale in (("RAO_SURGE", "surge", 1.0), ("RAO_HEAVE", "heave", 1.0),
                           ("RAO_PITCH", "pitch", math.pi / 180)):
    amp, phase = at_period(name)
    print("%s_amplitude" % label, amp * a * scale)
    print("%s_phase" % label, phase)

e = s["MISOIEP"][0][1]
d, tw = s["PIPE"][0][1], s["PIPE"][0][2]
area = math.pi / 4 * (d ** 2 - (d - 2 * tw) ** 2)
length = nodes[3][2] - nodes[1][2]
print("strut_axial_per_heave", e * area / length)
