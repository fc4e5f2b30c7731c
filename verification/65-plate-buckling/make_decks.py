"""Writes the deck of a simply supported square plate in compression:
python3 make_decks.py N prints it (N x N four-node shells)."""
import math
import sys

n = int(sys.argv[1]); level_frac = None
a = b = 1.0; t = 0.01; E = 2.1e11; nu = 0.3
scr = 4 * math.pi ** 2 * E / (12 * (1 - nu * nu)) * (t / b) ** 2
P = scr * t * b
h = a / n
out = ["' Simply supported square plate %g x %g x %g, E = 2.1e11, nu = 0.3, elastic, of" % (a, b, t),
       "' %d x %d four-node shells, compressed along x: load case 1 puts on the edge" % (n, n),
       "' x = a the force sigma t b of the elastic buckling stress k pi^2 E / (12 (1 - nu^2))",
       "' (t/b)^2, k = 4 (%.6g N), shared over its nodes as a uniform edge load. Out of" % P,
       "' plane: w = 0 along the four edges. In plane: u = 0 along x = 0, v = 0 at the",
       "' corner (0, 0); the edges y = 0 and y = b are free to move in plane."]
def nid(i, j): return j * (n + 1) + i + 1
for j in range(n + 1):
    for i in range(n + 1):
        fix = [0] * 6
        if i in (0, n) or j in (0, n): fix[2] = 1
        if i == 0: fix[0] = 1
        if i == 0 and j == 0: fix[1] = 1
        code = " ".join(map(str, fix)) if any(fix) else ""
        out.append(("NODE %5d %9.5f %9.5f 0.0   %s" % (nid(i, j), i * h, j * h, code)).rstrip())
e = 0
for j in range(n):
    for i in range(n):
        e += 1
        out.append("QUADSHEL %4d %5d %5d %5d %5d  1  1" % (e, nid(i, j), nid(i + 1, j), nid(i + 1, j + 1), nid(i, j + 1)))
out.append("MISOIEP  1    2.1E+11  0.3  3.55E+15  7850.0")
out.append("PLTHICK  1    %g" % t)
for j in range(n + 1):
    share = P / n * (0.5 if j in (0, n) else 1.0)
    out.append("NODELOAD 1 %5d %.10E 0.0 0.0" % (nid(n, j), -share))
print("\n".join(out))
