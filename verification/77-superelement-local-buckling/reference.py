"""Local-buckling strength of the thin-walled tube of the decks in axial
compression, by the design rules for fabricated steel tubes:

API RP 2A-WSD (2000), 3.2.2b: the inelastic local buckling stress for
D/t > 60, F_xc = F_y (1.64 - 0.23 (D/t)^(1/4)), not above the elastic
F_xe = 2 C E t / D with C = 0.3 (which allows for the imperfections of a
fabricated tube; the classical value is 0.6).

ISO 19902 (2007), 13.2.3.3 (the same form as NORSOK N-004): with the
elastic f_xe = 2 C_x E t / D, C_x = 0.3, f_xc = f_y for f_y / f_xe up to
0.170 and f_xc = (1.047 - 0.274 f_y / f_xe) f_y beyond.

The strength is f_xc times the area of the round tube; the squash load of
the tube A f_y and that of the 24-wall octagon the mesh represents
(A = n s t, s = 2 R sin(pi/n), R = (D - t)/2), 0.9971 of the round one,
are printed beside them. Section and material from the decks."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import zanto_results as zr  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))
d = zr.read_deck(os.path.join(here, "superelement_structure.fem"))
D, t = d["PIPE"][0][1], d["PIPE"][0][2]
E, fy = d["MISOIEP"][0][1], d["MISOIEP"][0][3]
n = int(d["MESHPIPE"][0][1])
A = math.pi * (D * D - (D - 2 * t) ** 2) / 4
R = (D - t) / 2
A_facet = n * 2 * R * math.sin(math.pi / n) * t
fxe = 2 * 0.3 * E * t / D
api = min(fy * (1.64 - 0.23 * (D / t) ** 0.25), fxe) if D / t > 60 else fy
iso = fy if fy / fxe <= 0.170 else (1.047 - 0.274 * fy / fxe) * fy
print("api_strength %.8g" % (api * A))
print("iso_strength %.8g" % (iso * A))
print("squash_round %.8g" % (A * fy))
print("squash_faceted %.8g" % (A_facet * fy))
b = zr.read_deck(os.path.join(here, "beam_structure.fem"))
print("beam_squash_level %.8g" % (A * fy / abs(b["NODELOAD"][0][2])))
