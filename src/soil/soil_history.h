// Load histories of the pile-soil springs after a converged step: loading
// direction and curve scaling, cyclic degradation and strain-rate effect of
// each spring's soil curve.
#pragma once

#include <cstdint>
#include <string_view>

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
                 double* lambac, double* elmdamg, int mxdamgpr, int lpu, int& ierr);

// Strain-rate effect and its damage on the pile-soil spring iel after the
// step of length tdelta. Status -1 on failure.
void SoilHist_04(int iel, const double* ul, const std::int32_t* mpmnpc, int mat, double* tmapa,
                 int mxmapr, std::int32_t* msoilmat, const double* soilrate, int mxpilopt,
                 int ipile, const std::int32_t* mpile, double tdelta, double* elmdamg,
                 int mxdamgpr, int lpu, int& ierr);

// +1.0 when the one of a and b with the larger magnitude (a on a tie) is
// positive, else -1.0.
double SGNMAX(double a, double b);

// Direction rule on the soil-history record rec: the loading direction from
// the axial force f (kept when the force is negligible), then the direction
// factor moved 5 % towards 1 or towards the direction target and the forces
// rescaled from their reference values.
void SoilHist_Dir1(double* rec, double f);
void SoilHist_Dir2(double* rec);

// Work increments w(j) = (f(j) - df(j)/2) * du(j) of the three components.
void SoilHist_Work(const double* f, const double* df, const double* du, double* w);

// Work and cycle measure of the record after a step: mode 1 the axial, mode
// 2 the lateral components of the force f, its increment df and the
// displacement increment du. lambac is the element's three words. Status -1
// for another mode.
void SoilHist_Cyc1(int mode, const double* f, const double* df, const double* du, double* rec,
                   double* lambac, int lpu, int& ierr);

// Degradation factor from the option block (word 1 the number of pairs, then
// the (x, y) pairs) at the cycle measure; forces rescaled; damg is the
// element's damage words.
void SoilHist_Cyc2(int mode, const double* block, double* rec, double* damg);

// Displacement rate of the record from the element displacements u over the
// step tdelta (mode 1 axial, 2 lateral). Status -1 for another mode.
void SoilHist_Rate1(int mode, const double* u, double tdelta, double* rec, int lpu, int& ierr);

// Rate factor from the option block at the rate; forces rescaled.
void SoilHist_Rate2(int mode, const double* block, double* rec, double* damg);

// Stores value as the step count ("COUNT") or the work reference
// ("WORKREF") of the record of the curve material whose column is given;
// the first len characters of name (at most 8) are compared in upper case.
// Other names store nothing.
void SoilHist_Set(std::string_view name, int len, double* column, double value);

// -1 when the axial or the first lateral curve of the spring material mat has
// a first record force below 1e-20 in magnitude, else 0.
int SoilHist_ZeroCap(int mat, const double* tmapa, int mxmapr);

// Clears each curve reference (words 1 to 6) of the spring material mat whose
// curve has no force. Status -1 when a reference names no curve material
// (one of the nma materials of type 2).
void Spring_rm_ZeroCap(int mat, const std::int32_t* matyp, double* tmapa, int mxmapr, int nma,
                       int lpu, int& ierr);

}  // namespace zanto
