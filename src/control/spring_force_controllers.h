// The controllers behind controlled spring forces and the set-up of their
// control columns: the column layout and command file of a control of type
// 4, and the force of one component under a control definition of type 2
// (displacement driven), 3 (turbine driven) or 4.
#pragma once

#include <cstdint>
#include <string_view>

#include "control/turbine_command_file.h"

namespace zanto {

// force := the controlled spring force of the displacement-driven control
// definition `row` (its CTRLDATA column). Status -1 on an invalid
// definition.
void CTR_1200(double& force, const double* row, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* mnpex, const double* u,
              const double* tcoord, int nnp, int lpu, int& ierr);

// force := the pitching moment of spring element iel under the controller
// record `row`, from the spring's base force `previous`, the time and the
// step's time increment; 0 for a spring that is no pitch element of the
// record. CTR_1300 runs a type-3 controller through the avrSWAP exchange
// (and keeps its running state in the record); CTR_1400 follows the pitch
// demands of a type-4 controller. Status -1 on failure.
void CTR_1300(int iel, double& force, double* row, double previous, double time, double dt,
              int lpu, int& ierr);
void CTR_1400(int iel, double& force, const double* row, double previous, double time, double dt,
              int lpu, int& ierr);

// moment := base - stiffness * d, d = demanded - measured limited to
// +-largest (the two unused arguments keep the call's order).
void Ctr_PitchMoment(double& moment, double measured, double demanded, double base, double unused1,
                     double unused2, double stiffness, double largest, int lpu, int& ierr);

}  // namespace zanto
