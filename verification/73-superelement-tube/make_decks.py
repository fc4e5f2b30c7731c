"""Writes the structure decks of the case: a tube cantilever (D 0.8 m,
t 25 mm, 10 m, fixed at node 1) made one shell super element, under an
axial tip force, a transverse tip force or a tip torque, at two meshes
(divisions along and around the member). Run once by hand; the decks are
kept beside it."""

LOADS = {
    "tension": "1.0E+06  0.0  0.0",
    "bending": "0.0  0.0  -1.0E+04",
    "torsion": "0.0  0.0  0.0  1.0E+05  0.0  0.0",
    "weight": None,
}
WHAT = {"tension": "an axial force of 1 MN", "bending": "a force of 10 kN along -z",
        "torsion": "a torque of 100 kNm about x", "weight": "its own weight (g 9.81 along -z)"}
MESHES = {"m24": (20, 24), "m32": (20, 32)}

for load, values in LOADS.items():
    for mesh, (along, around) in MESHES.items():
        with open("%s_%s_structure.fem" % (load, mesh), "w") as f:
            f.write("""' Tube cantilever along x, fixed at node 1, free at node 2, under
' %s%s; the beam is a shell super element of
' %d divisions along and %d around
NODE     1    0.0  0.0  0.0   1 1 1 1 1 1
NODE     2   10.0  0.0  0.0
BEAM     1    1    2    1    1
MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0
PIPE     1    0.8  0.025
%sSUBSHELL 1
MESHPIPE %-4d %-4d 1
""" % (WHAT[load], "" if values is None else " at node 2", along, around,
       "GRAVITY  1    0.0  0.0  -9.81\n" if values is None else "NODELOAD 1    2    %s\n" % values,
       along, around))
