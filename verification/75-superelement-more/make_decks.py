"""Writes the structure decks of the case: the tube cantilever of case 73
(D 0.8 m, t 25 mm, 10 m, fixed at node 1) made one shell super element at
the default mesh of 10 divisions along and 8 around, under an axial tip
force, a transverse tip force or a tip torque. Run once by hand; the decks
are kept beside it."""

LOADS = {
    "tension": "1.0E+06  0.0  0.0",
    "bending": "0.0  0.0  -1.0E+04",
    "torsion": "0.0  0.0  0.0  1.0E+05  0.0  0.0",
}
WHAT = {"tension": "an axial force of 1 MN", "bending": "a force of 10 kN along -z",
        "torsion": "a torque of 100 kNm about x"}
ALONG, AROUND = 10, 8

for load, values in LOADS.items():
    with open("%s_m8_structure.fem" % load, "w") as f:
        f.write("""' Tube cantilever along x, fixed at node 1, free at node 2, under
' %s at node 2; the beam is a shell super element of
' %d divisions along and %d around
NODE     1    0.0  0.0  0.0   1 1 1 1 1 1
NODE     2   10.0  0.0  0.0
BEAM     1    1    2    1    1
MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0
PIPE     1    0.8  0.025
NODELOAD 1    2    %s
SUBSHELL 1
MESHPIPE %-4d %-4d 1
""" % (WHAT[load], ALONG, AROUND, values, ALONG, AROUND))
