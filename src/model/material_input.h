// Material input: the material processor ZANMAT that refines and extends the
// material slots from the material keywords of the input-record store, and
// the small material routines that other parts of the program share.
//
// Material slot j (1-based, 1..nma) has its kind in matyp(j), its external
// number in mexmat(j) (0 = free slot; slots are filled from the front), a
// column of mxmapr reals T in tmapa, mxhapr reals H in thapa and eight reals
// F in fracpa (column j starts at (j-1)*length).
//
// Kinds: 1 elasto-plastic isotropic, 2 curve material, 3 spring reference
// material, 5 spring stiffness matrix, 7 general matrix, 8 spudcan in sand,
// 9 spudcan in clay, 10 linear elastic.
//
// T of a kind-1 slot: 1 E, 2 Poisson's ratio, 3 yield stress fy, 4 density,
// 5 thermal expansion, 6 formulation type (-1..-5, held as a real), 7 on the
// formulation's parameters. H(1..12) six monotonic hardening pairs (C_k, A_k),
// H(13..24) six cyclic pairs, H(25..31) the strain-rate model
// (strain_rate_models.h). F: 1 critical CTOD, 2 ultimate stress, 3 reference
// strain, 4 hardening strain, 5 flaw size, 6 limit temperature, 7 and 8 the
// least yield-stress and modulus reduction factors.
#pragma once

#include <cstdint>
#include <span>

namespace zanto {

// Processes MISOIEP, MPLASMON, MPLASCYC, MFRACT, TFRACT, MREF, MSHIP, MSPUD
// and SPUDMAT records, derives the force unit when it is not known, and ends
// with the strain-rate models (Pro_StrainMod).
//   nma            material-slot count
//   ifirst, ilast  first- and last-record tables of the input-record store
//   rwa            real view of the work array holding the store
//   ifysw          elasto-plastic transition: 0 two-surface, 1 one-surface
//   mexshp, tshpch ship curve numbers and curves (P1, P2, P3, D1, e), one
//                  per MSHIP record in record order
//   unitlen        model length units per metre (in)
//   unitfor        newtons per model force unit (in, out)
//   ierr           lowered on failure (the ship-curve failures set it to
//                  the reporter's code -117, -118 or -119); stops at the
//                  first failure, what was stored before stays
void ZANMAT(int nma, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int ifysw, int mxmapr, int mxhapr, std::int32_t* mexmat, std::int32_t* matyp,
            double* fracpa, double* tmapa, double* thapa, std::int32_t* mexshp, double* tshpch,
            double unitlen, double& unitfor, int lpu, int& ierr);

// Type -1 defaults of one T column unless T(6) is -4 or -5 (nearest
// integer): T(6) = -1, T(7..14) the four hardening pairs (rate, saturation):
// the rates 14.545, 3.64e-8, 9.09e-8, 1.52e-9 as they are (pure numbers),
// the saturations T(3) times 0.097, 1.15e-7, 5.61e-7, 1.52e-7 (stresses).
void MATDEF(double* t);

// Fracture defaults F(1..8) and hardening defaults H(1..24) of one slot.
// ifysw 0: monotonic pairs (0.002, 125), cyclic (0.014, 60) then five times
// (0.024, 14.2); ifysw 1: H(1..12) = 0, the cyclic pairs untouched. Any other
// switch prints "*** ERROR IN ZanMat_03 ***" and lowers ierr by 1.
void ZanMat_03(const double* t, double* h, double* f, int ifysw, int lpu, int& ierr);

// Defaults of formulation type -3: s1 = 0.1, s2 = 0.15, c = 0.3,
// sy = fy + 0.002 E (0.1 - fy/E), fy2 = fy.
void STRMDF(double e, double fy, double& s1, double& s2, double& sy, double& fy2, double& c);

// Turns the curve held from T(6) on (the code and 2m values, nval = 2m + 1)
// into the type -4 layout: T(7) = m, the pairs in T(8..7+2m), T(1) the
// initial slope, T(2) 0.3 and T(3) the last stress when they are zero. The
// span is the whole T column. An even nval, or a curve that would pass the
// end of the column, sets ierr -1 and stores the error text in the message
// store `lpu` (a unit number or a message buffer); T is then unchanged.
void QAFMAT_04(std::span<double> t, int nval, std::int32_t* lpu, int& ierr);

// Initial slope of the curve of m (x, y) pairs at p: the first segment that
// reaches beyond x = 1e-20 (from the origin when that is the first pair);
// 0 when that segment has no length.
double CRVSLP(const double* p, int m);

// The model's force unit (newtons per unit) from the smallest yield stress of
// the kind-1 slots and unitlen: metres give 1, 1000 or 1.0e6; millimetres
// give 1 when the stress is below 1000; 0 when it cannot be told. ierr is
// left as it is.
double UNITFR(int nma, int mxmapr, const double* tmapa, const std::int32_t* matyp,
              double unitlen, int lpu, int& ierr);

// Turns every kind-10 slot into kind 1 with the yield stress equal to the
// modulus and the type -1 defaults, with a warning on unit lto.
void ELAYLD(int nma, int mxmapr, double* tmapa, std::int32_t* matyp, const std::int32_t* mexmat,
            int lto);

}  // namespace zanto
