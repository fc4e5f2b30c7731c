"""When the ship's member of the deck touches the tube and when it leaves
it, from the geometry and the time history alone.

The outer walls are a gap g apart at the start: the axes lie z0 apart,
so g = z0 - (D1 + D2)/2 with the outer diameters of the two pipes. Both ends
of the ship's member move down by d h(t), h the triangle history (h = t up
to t = 1, then 2 - t), so the member moves as a rigid body. It touches the
unloaded tube when d h(t) = g, at t1 = g / d; on its way back the tube is
unloaded again (it is elastic, and the contact force has fallen to
nothing) when d h(t) = g once more, at t2 = 2 - g / d."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import zanto_results as zr  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))
d = zr.read_deck(os.path.join(here, "structure.fem"))
nodes = {int(r[0]): r[1:4] for r in d["NODE"]}
pipes = {int(r[0]): r[1] for r in d["PIPE"]}
z0 = nodes[4][2] - nodes[2][2]
gap = z0 - (pipes[1] + pipes[2]) / 2
motion = abs(d["NODEDISP"][0][3])
print("first_contact_time %.8g" % (gap / motion))
print("detach_time %.8g" % (2.0 - gap / motion))
