// The coefficient table COEFFS ("W_COEFFS" records) and the element
// coefficient table ELMCOEFF ("ELMCOEFF" assignments) of the model.
#pragma once

#include <cstdint>

namespace zanto {

// The model tables the coefficient input reads (1-based contents, as
// booked). The rotor-blade tables may be absent (nullptr) in a model
// without blade elements.
struct CoefficientModel {
  int nel = 0, nge = 0, nma = 0, nelgrp = 0, mxgepr = 0, mxwipr = 0;
  const std::int32_t* melgeo = nullptr;
  const std::int32_t* msutyp = nullptr;
  const std::int32_t* mexgeo = nullptr;
  const std::int32_t* melex = nullptr;
  const std::int32_t* melmat = nullptr;
  const std::int32_t* mexmat = nullptr;
  const std::int32_t* mnpc = nullptr;
  const std::int32_t* mpmnpc = nullptr;
  const std::int32_t* mpmegr = nullptr;
  const std::int32_t* megr = nullptr;
  const std::int32_t* mpmgrp = nullptr;
  const std::int32_t* mmgrup = nullptr;
  const double* winpar = nullptr;  // MXWIPR words per geometry (may be nullptr)
  const double* tsugeo = nullptr;
  const double* tcoord = nullptr;
  const double* tblade = nullptr;
  const std::int32_t* mptblade = nullptr;
  const std::int32_t* mel2blad = nullptr;
};

// Processes every "W_COEFFS" record of the input-record store (rwa, ifirst,
// ilast) into COEFFS (ncoeff_room records of mxcoefpr words), then every
// "ELMCOEFF" record into ELMCOEFF (one record of mxcoefpr words per
// element). ncoeff: the number of coefficients defined. mscra: NEL integers
// of scratch. ierr 0 or -1.
void Pro_Coeffs(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                const CoefficientModel& m, double* coeffs, int ncoeff_room, int mxcoefpr,
                int& ncoeff, double* elmcoeff, std::int32_t* mscra, int lpu, int& ierr);

// The same, with the model's tables found by name in the work array.
void Pro_Coeffs(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpu, int& ierr);

// The element record curves of a lift-drag(-moment) pack (code 7 or 8
// record `pack`) at blade parameter t, into `record` (words 1 to 7 and the
// curves from word 8).
void Coef_PackAt(double t, const double* pack, double* record, int lpu, int& ierr);

// Writes b pairs (angle, w * column k) of the pack row whose first point is
// `row` (points c words apart) into `pairs`; fails when k > c.
void Pro_Coeffs4(const double* row, int b, int c, int k, double w, double* pairs, int lpu,
                 int& ierr);

// Stores the assembled record (mxcoefpr words) as element e's ELMCOEFF
// record and writes its section kind and reference dimensions D1, D2 in
// words 1 to 3.
void Coef_ElmRec(int e, double* elmcoeff, const double* record, const std::int32_t* msutyp,
                 const double* tsugeo, int mxgepr, const std::int32_t* melgeo,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                 int mxcoefpr, int lpu, int& ierr);

}  // namespace zanto
