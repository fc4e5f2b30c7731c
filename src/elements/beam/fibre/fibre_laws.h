// Uniaxial material laws of the fibres of the fibre beams: from the
// mechanical strain of one cross-section point, its stress SF and tangent
// modulus CT, with the point's record REC (NRWMAT words) as state.
//
// MAT is the material record (1 E, 2 Poisson's ratio, 3 yield stress,
// 6 the kind code, then the law's own words from 7). T is the fibre's
// temperature: below 20 degrees nothing is reduced; from 20 on the yield
// stress and the modulus follow TMPRED_2 ("YIELD", "EMOD") with the curve
// numbers CURVES and the curve records of TABLE (NPAR reals each).
// The laws leave IERR alone on success and set -1 on failure.
#pragma once

#include <cstdint>

namespace zanto {

// Kind -1: elasto-plastic with two nonlinear kinematic back stresses
// (gamma1, Q1 in words 7, 8; gamma2, Q2 in 9, 10) and two isotropic terms
// (b1, R1inf in 11, 12; b2, R2inf in 13, 14), by return mapping from the
// converged record REC0 of the same point. The record holds: 1 the
// utilisation |sigma / sigma_y|, 5 the temperature of the last plastic
// update, 6 the strain, 8 the signed accumulated plastic strain, 9 the
// thermal strain (never touched here), 13 the strength factor (read from
// REC0), 14 the plastic multiplier, 15 the accumulated plastic strain,
// 16 the stress, 17 the first back stress, 10 and 18 to 20 carried over.
// An elastic step copies the history words from REC0. With TEMP_FLAG 0 the
// previous stress follows a change of the modulus since REC0. A return
// mapping that has not converged in 20 steps gives the stress of its last
// step and CT = 1e-6 E, the record unwritten. Fails (with its error line)
// on a failing TMPRED_2, a kind code other than -1 ("Illegal Material
// Type :") and a record shorter than 20 words.
void Mat_Point_01(double* rec, int nrwmat, const double* mat, double t, double eps, double& ct,
                  double& sf, int npar, const std::int32_t* curves, const double* table,
                  int station, int point, int temp_flag, const double* rec0, int lpu, int& ierr);

// Kind -3: trilinear with rupture: elastic to the yield stress (word 3),
// on to (eps2, sigma2) (words 8, 7; slope E/10000 when sigma2 is below the
// yield stress), then to (eps_u, sigma_u) (words 10, 9); at eps_u the point
// ruptures (record word 2 := 1) and carries 1e-10 in tension from then on.
// Word 1 of the record is the utilisation.
void Mat_Point_03(double* rec, int nrwmat, const double* mat, double t, int npar,
                  const std::int32_t* curves, const double* table, double eps, double& ct,
                  double& sf, int lpu, int& ierr);

// Kind -4: nonlinear elastic stress-strain curve of n points (word 7) from
// word 8 as (strain, stress) pairs, interpolated and extrapolated linearly;
// the tangent is the slope of its segment. A curve of fewer than two points
// fails.
void Mat_Point_04(double* rec, int nrwmat, const double* mat, double t, int npar,
                  const std::int32_t* curves, const double* table, double eps, double& ct,
                  double& sf, int lpu, int& ierr);

// Kind -5: parabolic start to the final modulus Ef (word 7) with the
// compression limit x0 (word 8; 1e-4 Ef when not given); no temperature
// dependence. Zero strain gives zero stress and the tangent 0.2 Ef.
void Mat_Point_05(double* rec, int nrwmat, const double* mat, double t, int npar,
                  const std::int32_t* curves, const double* table, double eps, double& ct,
                  double& sf, int lpu, int& ierr);

// The strain at which a power law of exponent n starting with the slope
// d E at zero stress reaches the slope E: ((n x)^(n-1) / (d^n E^(n-1)))^(1/(n-1)).
double Mat_PowTrans(double n, double e, double x, double d);

// The power law K t^n - x0 of the shifted strain t = eps + (x0 / K)^(1/n),
// K = Ef / (n r^(n-1)), linear with slope Ef beyond t = r and -x0 below
// t = 0. n below 1e-9 means 2; r below 1e-9 means Mat_PowTrans(n, Ef, x0, 0.2).
void Mat_PowLaw(double n, double eps, double ef, double r, double x0, double& sf, double& ct);

// Linear law by code MTYP for the material record starting at word MADDR of
// PMAT_ALL: 10 linear elastic (ELAS1D); any other code fails with IERR -2.
// IERR is 0 on success; -1 after a failing ELAS1D. A failure prints its
// error dump whatever the print level.
void CONS1D(int ipri, int lpu, int maddr, int mtyp, double ef, const double* pmat_all,
            double* rec, int nrwmat, double& ct, double& sf, int& ierr);

// Linear elastic: CT = E (word 1 of PMAT); for E > 0 SF = E EF and the
// record holds the strain (word 1) and the stress (word 2); E <= 0 fails
// with IERR -1 and its error dump, SF and the record unwritten.
void ELAS1D(int ipri, int lpu, double ef, const double* pmat, double* rec, int nrwmat,
            double& ct, double& sf, int& ierr);

}  // namespace zanto
