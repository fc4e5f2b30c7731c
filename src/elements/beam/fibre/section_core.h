// The section core of the corotated fibre beams: one element's internal
// forces and tangent stiffness from its node motions, integrated over the
// stations along its axis and the fibres of its cross section.
#pragma once

#include <cstdint>

namespace zanto {

// Arguments in order (arrays column by column):
//   ipri, lpu        trace level and unit
//   lforce           1: the force vector goes into the error dump
//   lstiff           not 0: the tangent stiffness is formed
//   mnum, mtyp       material number; 1 selects the fibre law by the kind
//                    code in word 6 of the material record (-1, -3, -4,
//                    -5), any other code goes to CONS1D (10 linear)
//   nip, nis         section points, stations
//   al, rit          initial length, torsion constant
//   mpmat, tmat      the first word of each material record in tmat; the
//                    record holds E (1), Poisson's ratio (2), the thermal
//                    expansion (5) and the kind code (6)
//   stations         nis pairs (xi, weight), then 20 values per station
//                    (BINPOL)
//   arint            y, z and area of each section point
//   eccin1, eccin2   end eccentricities; temdat the temperature at end 1,
//                    its gradients along the axis, local y and local z
//   tc0, tnod1, tnod2, xin1, xin2, ut1, ut2   see BECO3D
//   rwmat, nrwmat    element record: 6 words a station (N, torque, the two
//                    bending resultants, the two shear estimates of three-
//                    and four-station elements), then NRWMAT words a point,
//                    stations outermost; word 5 of a point holds its
//                    temperature and word 9 its thermal strain when NRWMAT
//                    is 20 or more
//   ekt, sint        12 x 12 stiffness and 12 forces; ekt2, sint2 their
//                    transformed copies: with `transform` 1 ekt and sint
//                    are transformed too, otherwise they stay in element axes
//   npar, curves, curve_table   temperature curves (TMPRED_2)
//   temp_flag        0: the thermal strains follow the temperatures
//   rwmat0           the converged record (read by the law of kind -1)
//   ierr             0, or -1 after the error dump when the frame, a fibre
//                    law or the kind code fails.
// The frame starts from TC0, so rows that BECO3D cannot form are the
// element's own axes.
void BEAM3D(int ipri, int lpu, int lforce, int lstiff, int mnum, int mtyp, int nip, int nis,
            double al, double rit, const std::int32_t* mpmat, const double* stations,
            const double* arint, const double* eccin1, const double* eccin2, const double* tmat,
            const double* temdat, const double* tc0, const double* tnod1, const double* tnod2,
            const double* xin1, const double* xin2, const double* ut1, const double* ut2,
            double* rwmat, int nrwmat, double* ekt, double* sint, double* ekt2, double* sint2,
            int npar, const std::int32_t* curves, const double* curve_table, int transform,
            int temp_flag, const double* rwmat0, int& ierr);

}  // namespace zanto
