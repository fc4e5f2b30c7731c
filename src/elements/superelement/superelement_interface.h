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

// Books the exchange arrays in (iw, rw) and moves data between the beam and
// the exchange area: iflag 1 beam to exchange area, 2 after the stiffness
// phase (a5 ESKEL, a6 TFLE, a7 S0, a9 BEAMPR), 3 after the update phase
// (a5 TRANSI, a6 TFLE, a9 BEAMPR). "*** ERROR IN KMB101 ***", ierr lowered.
void KMB101(std::int32_t* iw, double* rw, int iel, int iflag, const double* ul, const double* dul,
            const double* du, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* a5,
            double* a6, double* a7, double* a8, double* a9, const double* u, const double* tnrot,
            int lpu, int& ierr);

// Formats iwa2 (nwiwa2 words) as a work array for narr named arrays.
void IniDMS2(std::int32_t* iwa2, int nwiwa2, int narr, int lpu, int& ierr);

// Cuts the local areas back to the words in use plus a margin (IWL) and
// copies the result arrays of IWL into IWL2; niwl, niwl2 receive the sizes
// kept.
void KMB_Shrink_IW(std::int32_t* iwl, int& niwl, std::int32_t* iwl2, int& niwl2, int lpu,
                   int& ierr);

// Writes the module's model and results to "kombra.raf".
void STOKMB(std::int32_t* iw, double* rw, int lpu, int& ierr);

}  // namespace zanto
