// The water kinematics at a corner node of a loaded panel, for the load
// type of the wave record: velocity and acceleration (global axes) into
// kin(1..6), the node's height relative to the instantaneous surface into
// word 10 of the hydrodynamic record H (negative below). curr is the
// current record (six reals) at the node.
#pragma once

namespace zanto {

void panel_water_kinematics(int load_type, double t, const double* W, const double* point,
                            double* kin, double* H, const double* curr, int iel, int lpu,
                            int& ierr);

}  // namespace zanto
