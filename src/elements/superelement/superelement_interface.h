// The interface of the shell super-element module to the beam element: a
// beam of model code 2 is replaced by a local nonlinear shell model that
// condenses onto the beam's end nodes.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// instr: "**Calculate stiffness**" or "**Update**", blank-padded to 40
// characters. mat: the 12 x 12 stiffness (stiffness), or a 3 x 3 rotation
// (update). vec: the element force vector (stiffness), or a 12-value force
// buffer (update). fcorr: the element correction vector. kmblc: the
// super-element's load data. ctrl: a control array of reals (stiffness: its
// third value returns 2 when the matrix is already in global axes; update:
// the update control pair). The module runs its own solution and may book
// and move named arrays. On failure it writes its own lines and lowers ierr.
void KMB100(int iel, std::int32_t* iw, double* rw, std::string_view instr, double* mat,
            double* vec, double* fcorr, double* kmblc, double* ctrl, int lpu, int& ierr);

}  // namespace zanto
