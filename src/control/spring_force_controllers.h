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

// force := the controlled spring force of element iel under the turbine
// driven (CTR_1300) or further (CTR_1400) control definition `row`, given
// the component's previous force, the time and the step's time increment.
// Status -1 on failure.
void CTR_1300(int iel, double& force, const double* row, double previous, double time, double dt,
              int lpu, int& ierr);
void CTR_1400(int iel, double& force, const double* row, double previous, double time, double dt,
              int lpu, int& ierr);

}  // namespace zanto
