"""Writes the deck of a quarter of a square plate under pressure:
python3 make_decks.py KIND SUPPORT N prints it (KIND quad, tri, tri6 or
panel; SUPPORT simple or clamped; N the elements, or squares of two
triangles, along a side of the whole plate, even).

The plate is 1 x 1 x 0.01, E = 2.1e11, nu = 0.3, under 1000 Pa. The deck
models the quarter 0 <= x, y <= 0.5: the edges x = 0 and y = 0 are supported,
x = 0.5 and y = 0.5 are lines of symmetry (on x = 0.5: u = 0 and no rotation
about y or z; on y = 0.5: v = 0 and no rotation about x or z). The centre of
the plate is the corner (0.5, 0.5). The triangles' diagonals run towards
the centre (the whole plate's mesh is symmetric about its centre lines).
"""
import sys

kind, support, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
a, t = 1.0, 0.01
h = a / n
q = n // 2
label = {"quad": "four-node shells", "tri": "squares of two three-node shells",
         "tri6": "squares of two six-node triangles", "panel": "stiffened-panel shells (model code 2)"}[kind]
out = ["' Quarter of a square plate %g x %g x %g, E = 2.1e11, nu = 0.3, %s along" % (a, a, t, "simply supported" if support == "simple" else "clamped"),
       "' its edges x = 0 and y = 0, symmetric about x = 0.5 and y = 0.5; %d x %d %s" % (q, q, label),
       "' (a mesh of %d x %d on the whole plate); load case 1: a uniform pressure of" % (n, n),
       "' 1000 Pa; written by make_decks.py"]
def corner(i, j): return j * (q + 1) + i + 1
nodes = {}
for j in range(q + 1):
    for i in range(q + 1):
        nodes[corner(i, j)] = (i * h, j * h, "corner", (i, j))
elems, mid = [], {}
def midside(p, r):
    k = (min(p, r), max(p, r))
    if k not in mid:
        m = 10000 + len(mid) + 1
        mid[k] = m
        (ip, jp), (ir, jr) = nodes[p][3], nodes[r][3]
        nodes[m] = ((nodes[p][0] + nodes[r][0]) / 2, (nodes[p][1] + nodes[r][1]) / 2, "mid",
                    ((ip + ir) / 2, (jp + jr) / 2))
    return mid[k]
for j in range(q):
    for i in range(q):
        c1, c2, c3, c4 = corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)
        if kind in ("quad", "panel"):
            elems.append(("QUADSHEL", (c1, c2, c3, c4)))
            continue
        for p, r, s in ((c1, c2, c3), (c1, c3, c4)):
            elems.append(("TRISHELL", (p, r, s)) if kind == "tri" else
                         ("TRISH6", (p, r, s, midside(r, s), midside(s, p), midside(p, r))))
for k, (x, y, role, (i, j)) in sorted(nodes.items()):
    fix = [0] * 6
    support_edge = i == 0 or j == 0
    if role == "corner":
        if support_edge:
            fix[2] = 1
            if support == "clamped":
                fix = [1] * 6
        if i == q:
            fix[0] = fix[4] = fix[5] = 1
        if j == q:
            fix[1] = fix[3] = fix[5] = 1
        if kind == "tri6":
            fix[3] = fix[4] = fix[5] = 1
    else:
        # a midside node carries the slope along its edge: held on a clamped
        # edge and on a line of symmetry (where the slope across it is 0)
        fix[0] = fix[1] = fix[2] = 1
        if (support_edge and support == "clamped") or i == q or j == q:
            fix[3] = fix[4] = 1
    code = " ".join(str(f) for f in fix) if any(fix) else ""
    out.append(("NODE %6d %9.6f %9.6f 0.0   %s" % (k, x, y, code)).rstrip())
for e, (key, con) in enumerate(elems):
    out.append("%-8s %4d " % (key, e + 1) + " ".join("%5d" % c for c in con) + "  1  1")
if kind == "panel":
    out.append("MATERIAL 1 22 2.1E+11 0.3 3.55E+08 7850.0 0.0 0.0 0.0 0.5")
    out.append("GEOMETRY 1 18 %g" % t)
else:
    out.append("MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0")
    out.append("PLTHICK  1    %g" % t)
out.append("SHELPRES 1  2  -1000.0  1")
print("\n".join(out))
