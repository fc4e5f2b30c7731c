// Load histories of the pile-soil springs after a converged step: loading
// direction and curve scaling, cyclic degradation and strain-rate effect of
// each spring's soil curve.
#pragma once

#include <cstdint>

namespace zanto {

// Loading direction of the step and relaxed curve scaling of the pile-soil
// spring iel (material mat). Status -1 on failure.
void SoilHist_01(int iel, const double* tfle, const std::int32_t* mpevec, int mat, double* tmapa,
                 int mxmapr, std::int32_t* msoilmat, int lpu, int& ierr);

// Position (from 1) of the first record of mpile (20 integers a record, n
// records) whose word 1 is key; 0 when there is none.
int SoilHist_Find(int key, const std::int32_t* mpile, int n);

// Cyclic degradation of the pile-soil spring iel after the step. Status -1
// on failure.
void SoilHist_02(int iel, const double* tfle, const std::int32_t* mpevec, int mat, double* tmapa,
                 int mxmapr, std::int32_t* msoilmat, const double* soilcyc, int mxpilopt,
                 int ipile, const std::int32_t* mpile, const double* tdfle, const double* dupl,
                 const double* lambac, double* elmdamg, int mxdamgpr, int lpu, int& ierr);

// Strain-rate effect and its damage on the pile-soil spring iel after the
// step of length tdelta. Status -1 on failure.
void SoilHist_04(int iel, const double* ul, const std::int32_t* mpmnpc, int mat, double* tmapa,
                 int mxmapr, std::int32_t* msoilmat, const double* soilrate, int mxpilopt,
                 int ipile, const std::int32_t* mpile, double tdelta, double* elmdamg,
                 int mxdamgpr, int lpu, int& ierr);

}  // namespace zanto
