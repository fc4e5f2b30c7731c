// Result records of the joint connections after a converged step: the
// connection's identification and, for a spring joint, the state on its
// axial characteristic, the capacities, peak deformations, forces,
// displacements and the positive branch of the axial characteristic.
#pragma once

#include <cstdint>

namespace zanto {

// Connection records of all connections into CONNRES (mxconres reals each).
void Jnt_Res01(int nconnect, int mxconres, double* connres, const std::int32_t* mjcd,
               const std::int32_t* mpmjcd, const std::int32_t* melmat, const double* tmapa,
               int mxmapr, const std::int32_t* matyp, const double* tfle, const double* ul,
               const std::int32_t* mpevec, const double* relpa, int mxelre,
               const std::int32_t* melex, const std::int32_t* mnpex, int nel,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, int lpu, int& ierr);

// The record of a spring joint of material m: words 1 and 4 onward, words 2
// and 3 set to 0. ul and force: the joint element's displacement and end
// force vectors (12 reals); relpa: its result record.
void Jnt_ResSpring(double* rec, const double* tmapa, int mxmapr, int m, const double* ul,
                   const double* force, const double* relpa, int lpu, int& ierr);

}  // namespace zanto
