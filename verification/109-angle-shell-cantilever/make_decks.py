"""Writes the structure decks of the angle cantilever: each mesh, and the
tip force along each principal direction of the mid-plane section, moved
to the shear centre by a torque about the member axis (the force acts at
the member's end node, the section's centroid); and the mirrored angle
(web at the flange's left end) about its minor axis on the finer mesh."""
import section

H, TW, B, TF = 0.3, 0.02, 0.2, 0.025
LENGTH, FORCE = 6.0, 1.0e3
MESHES = {"12x2x2": (12, 2, 2), "24x4x4": (24, 4, 4)}
DECKS = [(a, m, False) for a in ("major", "minor") for m in MESHES] + [("minor", "24x4x4", True)]

for axis, name, mirrored in DECKS:
    m1, m2, m3 = MESHES[name]
    sec = section.angle(H, TW, B, TF, mirrored)
    cy, cz = section.real_centroid(H, TW, B, TF, mirrored)
    sy, sz = (sec["shear_centre"][0] + sec["centroid"][0] - cy,
              sec["shear_centre"][1] + sec["centroid"][1] - cz)
    inertia, d = sec["principal"][0 if axis == "major" else 1]
    fy, fz = FORCE * d[0], FORCE * d[1]
    mx = sy * fz - sz * fy
    with open("%s_%s%s_structure.fem" % (axis, name, "_mirrored" if mirrored else ""), "w") as f:
        f.write("' %sngle cantilever (LSECTION %g x %g, flange %g x %g) %g m along x,\n"
                % ("Mirrored a" if mirrored else "A", H, TW, B, TF, LENGTH))
        f.write("' fixed at node 1, a force of %g N bending it about its %s axis at\n"
                % (FORCE, axis))
        f.write("' node 2 with the torque that moves it to the shear centre; one shell\n")
        f.write("' super element of %d divisions along, %d across the web, %d across\n"
                % (m1, m2, m3))
        f.write("' the flange (written by make_decks.py)\n")
        f.write("NODE     1    0.0  0.0  0.0   1 1 1 1 1 1\n")
        f.write("NODE     2    %g  0.0  0.0\n" % LENGTH)
        f.write("BEAM     1    1    2    1    1\n")
        f.write("MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0\n")
        f.write("LSECTION 1    %g  %g  %g  %g%s\n" % (H, TW, B, TF, "  1" if mirrored else ""))
        f.write("NODELOAD 1    2    0.0  %.9E  %.9E  %.9E\n" % (fy, fz, mx))
        f.write("SUBSHELL 1\n")
        f.write("MESHLSEC %d %d %d    1\n" % (m1, m2, m3))
