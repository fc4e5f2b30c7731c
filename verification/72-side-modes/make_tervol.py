"""Writes the soil file pile.tv of the soil program TERVOL into the folder
given as the argument, in its new layout (unformatted sequential records,
each framed by its length in 4 bytes before and after it): 70 layers of
1 m below the mudline, one pile diameter D = 1 m, and in every layer the
same linear curves through the origin, 23 points from -0.044 m to
0.044 m: a p-y curve of P = K_PY delta (a pressure: the converter makes it
a force per unit pile length by D P, so that the soil's modulus is
k = D K_PY), and t-z and q-z curves of the same form."""

import os
import struct
import sys

NLAY, D, K_PY, K_TZ, K_QZ = 70, 1.0, 1.0e6, 1.0e6, 1.0e6
DELTAS = [0.004 * (i - 12) for i in range(1, 24)]


def record(out, fmt, *values):
    body = struct.pack("<" + fmt, *values)
    out.write(struct.pack("<i", len(body)) + body + struct.pack("<i", len(body)))


def pressure(k, d):
    """The curve's value at displacement d."""
    return k * d


def curve(k):
    return [x for d in DELTAS for x in (pressure(k, d), d)]


def write(path):
    with open(path, "wb") as out:
        record(out, "80s", b"Linear soil for the pile case".ljust(80))
        record(out, "3i", NLAY, 0, 1)
        for layer in range(1, NLAY + 1):
            record(out, "i11d", layer, 1.0 * layer, *([0.0] * 10))
            record(out, "8i", 0, 0, 23, 23, 23, 12, 12, 12)
            record(out, "92d", *(curve(K_PY) + curve(K_TZ)))
            record(out, "55d", *(curve(K_QZ) + [0.0] * 9))
        record(out, "19d", 0.0, D, *([0.0] * 14), 1.0e7, 0.0, 0.3)


if __name__ == "__main__":
    write(os.path.join(sys.argv[1], "pile.tv"))
