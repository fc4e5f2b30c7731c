"""Writes the deck of a stiffened panel in compression:
python3 make_panel.py NX NY NZ prints it.

One bay of a continuous steel panel between two transverse frames, a = 2 m,
with flat-bar stiffeners 150 x 12 mm at a spacing b = 0.6 m on a plate
t = 12 mm (E = 2.1e11, nu = 0.3, fy = 355 MPa, no hardening). The model
holds one stiffener and the plate to midway to its neighbours, and half the
bay (x from the frame to mid-bay): the long edges y = -b/2, b/2 and the
mid-bay section are planes of symmetry; at the frame the plate is held in
w and the web sideways. NX elements along the half bay, NY across the
plate, NZ up the web (which stands on the plate's mid-surface). The
initial shape carries the average imperfections of Smith et al. (1988):
the plate 0.1 beta^2 t in m = a/b half-waves along the bay and one across
between the stiffeners, the whole panel 0.0015 a in one half-wave over the
bay. Load case 1 is a compressive stress fy over the end section at the
frame.
"""
import math
import sys

a, b, t = 2.0, 0.6, 0.012          # bay length, stiffener spacing, plate thickness
hw, tw = 0.15, 0.012               # flat-bar web height (from the plate's mid-surface) and thickness
E, nu, fy = 2.1e11, 0.3, 3.55e8
nx, ny, nz = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
beta = b / t * math.sqrt(fy / E)
Ap = 0.1 * beta ** 2 * t           # plate imperfection (Smith et al. 1988, average)
Ac = 0.0015 * a                    # column imperfection
m = max(1, round(a / b))           # half-waves of the plate along the bay
half = a / 2
nodes, out = {}, []
def pid(i, j): return i * (ny + 1) + j + 1
npl = (nx + 1) * (ny + 1)
def wid(i, k): return npl + i * nz + k   # k = 1..nz above the plate
for i in range(nx + 1):
    x = half * i / nx
    for j in range(ny + 1):
        y = -b / 2 + b * j / ny
        w = Ap * math.sin(m * math.pi * x / a) * abs(math.sin(math.pi * y / b)) + Ac * math.sin(math.pi * x / a)
        fix = [0] * 6
        if i == 0: fix[2] = 1                       # supported end: w = 0
        if i == nx: fix[0] = fix[4] = fix[5] = 1    # mid-bay symmetry: u = 0, no turn about y, z
        if j in (0, ny):                            # symmetry midway between stiffeners
            fix[3] = fix[5] = 1
            fix[1] = 1
        nodes[pid(i, j)] = (x, y, w, fix)
    for k in range(1, nz + 1):
        z = hw * k / nz
        fix = [0] * 6
        if i == 0: fix[1] = 1                       # the frame holds the web sideways
        if i == nx: fix[0] = fix[4] = fix[5] = 1
        nodes[wid(i, k)] = (x, 0.0, z + Ac * math.sin(math.pi * x / a), fix)
for n, (x, y, z, fix) in sorted(nodes.items()):
    code = " ".join(map(str, fix)) if any(fix) else ""
    out.append(("NODE %5d %9.5f %9.5f %10.7f   %s" % (n, x, y, z, code)).rstrip())
e = 0
for i in range(nx):
    for j in range(ny):
        e += 1; out.append("QUADSHEL %4d %5d %5d %5d %5d  1  1" % (e, pid(i, j), pid(i + 1, j), pid(i + 1, j + 1), pid(i, j + 1)))
    jc = ny // 2
    col = [pid(i, jc)] + [wid(i, k) for k in range(1, nz + 1)]
    col2 = [pid(i + 1, jc)] + [wid(i + 1, k) for k in range(1, nz + 1)]
    for k in range(nz):
        e += 1; out.append("QUADSHEL %4d %5d %5d %5d %5d  1  1" % (e, col[k], col2[k], col2[k + 1], col[k + 1]))
out.append("MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0  0.0  -3  3.55E+08  0.2  3.55E+08  0.3  0.6")
out.append("PLTHICK  1    %g" % t)
# Load case 1: a uniform compressive stress of fy over the end section x = 0
# (plate b t and web hw tw), shared by the nodes by their tributary lengths.
load = {}
for j in range(ny + 1):
    w = b / ny * (0.5 if j in (0, ny) else 1.0)
    load[pid(0, j)] = load.get(pid(0, j), 0) + fy * t * w
for k in range(0, nz + 1):
    h = hw / nz * (0.5 if k in (0, nz) else 1.0)
    n = pid(0, ny // 2) if k == 0 else wid(0, k)
    load[n] = load.get(n, 0) + fy * tw * h
for n in sorted(load):
    out.append("NODELOAD 1 %5d %.10E 0.0 0.0" % (n, load[n]))
head = ["' One bay of a stiffened panel in compression (written by make_panel.py):",
        "' plate %g x %g x %g, flat bar %g x %g, half the bay of %d x %d plate and %d x %d web" % (a, b, t, hw, tw, nx, ny, nx, nz),
        "' four-node shells, imperfections %.4f (plate) and %.4f (column); load case 1: fy" % (Ap, Ac),
        "' over the end section"]
print("\n".join(head + out))
