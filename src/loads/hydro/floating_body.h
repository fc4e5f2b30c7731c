// The floating hydrodynamic body element (spring model code 102), driven by
// the spring handler Spring00: initiation, stiffness and update. hist is the
// element's history record (hl reals); ek the element stiffness, a 12 x 12
// matrix in global axes; fe the element force vector. Every routine reports
// on lpu and returns a non-zero ierr on failure.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the data of the floating body of one type-111 element into its
// history words (hist: the first of them) from its material row (TMAPA,
// MXMAPR values), the wave-load records, the file table ICFILE and unit
// lwave3. ierr non-zero on failure.
void Hyd_Body_Ini01(double* hist, const double* walopr, const std::int32_t* icfile,
                    const double* tmapa_row, std::int32_t* mstru, int lwave3, int lpu, int& ierr);

void Hyd_Body_Ini02(int iel, double* hist, int hl, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* tcoord, const double* tmapa,
                    int mxmapr, const std::int32_t* melmat, const std::int32_t* melecc,
                    const double* ecc, const double* trot, std::int32_t* meltrans, int lpu,
                    int& ierr);
void Hyd_Body_Stf02(int iel, double* hist, double* ek, const double* trot, int lpu, int& ierr);
// Mass matrix em (12 x 12, global axes) of the floating body of element
// iel from its history record hist and the axes trot.
void Hyd_Body_Mas02(int iel, double* hist, double* em, const double* trot, int lpu, int& ierr);
void Hyd_Body_Upd02(int iel, double* hist, double* fe, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* u, const double* trot, int lpu,
                    int& ierr);

}  // namespace zanto
