// Strain-check measures of a beam after a converged step: the 20 x 3
// parameter table of its three evaluation points (column 1 end 1, 2 end 2,
// 3 midspan) and the measures derived from it, stored in words 55 to 63 of
// the beam's strain record (ELSTRA from MPSTRA, numbered from 0).
//
// Rows of the table: 1 axial plastic displacement, 2 and 3 the two plastic
// rotations (times the dent factor), 4 to 6 the accumulated absolute plastic
// displacements, 7 the normalised plastic work, 8 and 9 the elastic-to-
// plastic modulus ratios, 10 and 11 the half section sizes, 12 the peak
// strain, 13 the model code, 14 and 15 divisors of the current strains, 16
// the hardening divisor, 17 the buckling flag, 18 to 20 unused.
#pragma once

#include <cstdint>

namespace zanto {

inline constexpr int kStrainTableRows = 20;

// Fills the parameter table (nrow rows, 3 columns) of element iel (1-based);
// every array is the whole named array. A failing section evaluation
// reports and sets ierr to -1.
void Strain_GtPar(int iel, const std::int32_t* meltyp, const std::int32_t* mgetyp,
                  const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
                  const std::int32_t* melmat, const double* tmapa, int mxmapr,
                  const double* thapa, int mxhapr, const double* tdent, int mxdnpr,
                  int incldent, const std::int32_t* mpaccup, const double* taccup,
                  const std::int32_t* mmfail, const std::int32_t* mpstra, const double* elstra,
                  const double* tgepa, const double* lambac, const std::int32_t* melmod,
                  const double* upl, const double* tmidpl, double* table, int nrow, int lpu,
                  int& ierr);

// Derives the measures of element iel from its table and stores them:
// words 55 to 57 the measure ieqacstr chooses (0 or 1 accumulated, 2
// work-based, other values none), 58 to 60 the current-deformation measure,
// 61 to 63 the normalised plastic work; each in the order end 1, midspan,
// end 2.
void Strain_CalcnStor(const double* table, int nrow, int iel, const std::int32_t* mpstra,
                      double* elstra, int ieqacstr, int lpu, int& ierr);

// Normalised plastic work of a point: lambac / (max(tgepa 5, tgepa 6) x
// tmapa 3), 0 when the denominator is below 1e-20 (1-based record words).
double PlWork_Norm(double lambac, const double* tgepa, const double* tmapa);

// Elastic-to-plastic modulus ratios about the two axes and the two half
// section sizes (out: rows 8 to 11) of a tube, I-section or box; zeros for
// other types. A failing section evaluation is stored in the message store
// and sets ierr to -1.
void MSC_1028(int type, const double* rec, double* out, int lpu, int& ierr);

// Dent factors (1 - r)^3 of the three points of a tube, r the dent depth
// (tdent words 1 to 3) over the half diameter half_d, limited to 0 .. 1;
// 1 for other sections or when incldent is not positive.
void Dent_Fac(int type, int incldent, const double* tdent, double half_d, double* f);

// Scales the accumulated rotations (rows 5 and 6) of each column by its
// dent factor.
void Dent_Scale(const double* f, double* table, int nrow);

// The measures of one point (col: its column of the table) with the factor
// k of its plastic work: current deformation, accumulated displacements and
// plastic work.
double Strain_Cur(const double* col, double k);
double Strain_Acc(const double* col, double k);
double Strain_Work(const double* col);

// 2 x5 / ((a1 + a2) / 2) + sqrt((2 x6 / a1 c4)^2 + (2 x7 / a2 c3)^2); 0 when
// (a1 + a2) / 2 is not positive.
double Strain_Tube(double a1, double a2, double c3, double c4, double x5, double x6, double x7);

}  // namespace zanto
