// Spring model 10: a one-node spring to ground with six uncoupled linear
// springs on the node's global displacements. The phases Spring_x10_0 ..
// Spring_x10_3 are declared with the other spring models (spring_models.h);
// this header declares the element law they call.
#pragma once

#include <string_view>

namespace zanto {

// The law of model 10 for the instruction "INI" (nothing), "STF" (em, n x n,
// becomes diag(k) for spring code 1, else zero) or "UPD" (force_i =
// (u1_i - u0_i) k_i, whatever the code). Another instruction sets ierr -1.
// coords, rot, committed, block54, block78 and step are carried for the
// record and not read.
void Spring_x10_Law(std::string_view instr, int n, int code, const double* k, const double* u0,
                    const double* coords, const double* rot, const double* u1, double* em,
                    double* force, const double* committed, const double* block54,
                    const double* block78, int step, int lpu, int& ierr);

}  // namespace zanto
