"""Writes the structure decks of the case: the tube cantilever of case 73
(D 0.8 m, t 25 mm, 10 m, fixed at node 1) made one shell super element at
the default mesh of 10 divisions along and 8 around, under an axial tip
force, a transverse tip force, a tip torque or a uniform line load (the
line load also at 20 x 24). Run once by hand; the decks are kept beside
it. The export deck (export_m8_structure.fem, the bending deck with the
export switched on) and the records put before the exported file
(readback_head.fem) are written by hand."""

LOADS = {
    "tension": "1.0E+06  0.0  0.0",
    "bending": "0.0  0.0  -1.0E+04",
    "torsion": "0.0  0.0  0.0  1.0E+05  0.0  0.0",
    "lineload": "0.0  0.0  -2.0E+04",
}
WHAT = {"tension": "an axial force of 1 MN", "bending": "a force of 10 kN along -z",
        "torsion": "a torque of 100 kNm about x",
        "lineload": "a line load of 20 kN/m along -z"}
MESHES = {"m8": (10, 8), "m24": (20, 24)}

for load, values in LOADS.items():
    for mesh, (along, around) in MESHES.items():
        if mesh == "m24" and load != "lineload":
            continue
        record = "BEAMLOAD 1    1" if load == "lineload" else "NODELOAD 1    2"
        at = "" if load == "lineload" else " at node 2"
        with open("%s_%s_structure.fem" % (load, mesh), "w") as f:
            f.write("""' Tube cantilever along x, fixed at node 1, free at node 2, under
' %s%s; the beam is a shell super element of
' %d divisions along and %d around
NODE     1    0.0  0.0  0.0   1 1 1 1 1 1
NODE     2   10.0  0.0  0.0
BEAM     1    1    2    1    1
MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0
PIPE     1    0.8  0.025
%s    %s
SUBSHELL 1
MESHPIPE %-4d %-4d 1
""" % (WHAT[load], at, along, around, record, values, along, around))
