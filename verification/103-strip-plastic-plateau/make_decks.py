"""Writes the strip decks: python3 make_decks.py (all of them).

A cantilever strip L = 2 long, t = 0.02 thick and b = 2 t or 4 t wide
(steel, E = 2.1e11, nu = 0.3, fy = 355 MPa with no hardening: an explicit
curve that stays at fy), clamped along x = 0, of 20 x 1 four-node shells or
of 20 x 1 squares of two three-node shells; the two tip nodes turned about
-y to 2 rad at level 1."""
L, T, TURN, NX = 2.0, 0.02, 2.0, 20


def deck(kind, ratio):
    b = ratio * T
    out = ["' Cantilever strip %g x %g x %g (b/t = %g) of %d x 1 %s, clamped along" % (L, b, T, ratio, NX,
           "four-node shells" if kind == "quad" else "squares of two three-node shells"),
           "' x = 0; its two tip nodes turned about -y to %g rad at level 1 (written by" % TURN,
           "' make_decks.py)"]

    def nid(i, j):
        return 2 * i + j + 1

    for i in range(NX + 1):
        for j in range(2):
            fix = "   1 1 1 1 1 1" if i == 0 else ("   0 0 0 0 1 0" if i == NX else "")
            out.append("NODE %5d %8.4f %8.4f 0.0%s" % (nid(i, j), L * i / NX, b * j, fix))
    e = 0
    for i in range(NX):
        a, bb, c, d = nid(i, 0), nid(i + 1, 0), nid(i + 1, 1), nid(i, 1)
        if kind == "quad":
            e += 1
            out.append("QUADSHEL %4d %5d %5d %5d %5d  1  1" % (e, a, bb, c, d))
        else:
            e += 1
            out.append("TRISHELL %4d %5d %5d %5d  1  1" % (e, a, bb, c))
            e += 1
            out.append("TRISHELL %4d %5d %5d %5d  1  1" % (e, a, c, d))
    out.append("MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0  0.0  -3  3.55E+08  0.2  3.55E+08  0.3  0.6")
    out.append("PLTHICK  1    %g" % T)
    for j in range(2):
        out.append("NODEDISP 1 %5d 5 %.10E" % (nid(NX, j), -TURN))
    return "\n".join(out) + "\n"


for kind in ("quad", "tri"):
    for ratio in (2, 4):
        with open("%s_bt%d_structure.fem" % (kind, ratio), "w") as f:
            f.write(deck(kind, ratio))
