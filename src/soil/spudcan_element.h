// The eight routines of the spud-can element (type 181) behind its handler
// SPUCEL (spud_can.h). Each works on element iel of the model in the work
// arrays; a failure writes the routine's lines on lpu and lowers ierr.
#pragma once

#include <cstdint>

namespace zanto {

// "**Calculate stiffness**": elastic (or, with iplast 1, elastic-plastic)
// stiffness in local axes, kept in ESKEL and turned into ek (6 x 6, global).
void SPDC01(std::int32_t* iwa, double* rwa, int iel, int iter, int iplast, double* ek, int lpu,
            int& ierr);
// "**Recall stiffness**": the kept matrix in global axes into ek.
void SPDC02(std::int32_t* iwa, double* rwa, int iel, double* ek, int lpu, int& ierr);
// "**Full increment**": local displacement, plastic displacement and force
// increments of the step; the force increment added to DREAC.
void SPDC03(std::int32_t* iwa, double* rwa, int iel, int iter, int iplast, int lpu, int& ierr);
// "**Scale increment**": the factor (at most 1) at which an elastic element
// reaches its yield surface.
void SPDC04(std::int32_t* iwa, double* rwa, int iel, int iplast, int iswitch, double& factor,
            int lpu, int& ierr);
// "**Update totals**": the increments scaled by factor and added to the
// totals.
void SPDC05(std::int32_t* iwa, double* rwa, int iel, int iter, double factor, int lpu, int& ierr);
// "**Internal forces**": the total forces in global axes added to fg (6).
void SPDC06(std::int32_t* iwa, double* rwa, int iel, double* fg, int lpu, int& ierr);
// "**Update material status**": iplast becomes 1 when the forces reach the
// yield surface; it never returns to 0.
void SPDC07(std::int32_t* iwa, double* rwa, int iel, int& iplast, int iter, int lpu, int& ierr);
// "**Elastic unloading ?**": iunlo := 1 when the increment points into the
// surface for the load-factor increment dlam.
void SPDC08(std::int32_t* iwa, double* rwa, int iel, int& iunlo, double dlam, int lpu, int& ierr);

}  // namespace zanto
