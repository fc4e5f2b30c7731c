// Capacity drivers of the joint formulation codes: for each classification
// entry of a brace, the capacities, chord-stress factors and deformation
// parameters of the code; the combination of the entries into the brace's
// set (column 1 of the capacity table); the four characteristic curves of
// the brace's joint spring.
//
// Common arguments:
//   joint    the 30 joint values; braces  the brace rows (nv reals each;
//            column 30 of brace jb receives the short-can factor)
//   jb       brace position; sign  force sign (not used); n  entry count
//   codes    per entry (type 1 K, 2 X, 3 Y; partner brace)
//   values   per entry (fraction; gap)
//   table    capacity table, 24 rows, column 1 combined, column e + 1 entry e
//   curves   four curves of curve_len reals (axial compression, axial
//            tension, in-plane, out-of-plane bending)
//   ierr     set to -1 on failure, never cleared
#pragma once

#include <cstdint>

namespace zanto {

// code -1, older API rule
void jntAPI00(const double* joint, double* braces, int jb, int sign, int n,
              const std::int32_t* codes, const double* values, double* table, double* curves,
              int curve_len, int nv, int lpu, int& ierr);
// code -4, MSL
void JntMSL00(const double* joint, double* braces, int jb, int sign, int n,
              const std::int32_t* codes, const double* values, double* table, double* curves,
              int curve_len, int nv, int lpu, int& ierr);
// code -6, NORSOK rev. 2
void JntNOR00(const double* joint, double* braces, int jb, int sign, int n,
              const std::int32_t* codes, const double* values, double* table, double* curves,
              int curve_len, int nv, int lpu, int& ierr);
// code -7, API RP2A-WSD 21st edition
void JntWSD00(const double* joint, double* braces, int jb, int sign, int n,
              const std::int32_t* codes, const double* values, double* table, double* curves,
              int curve_len, int nv, int lpu, int& ierr);
// code -8, ISO 19902 (2007)
void JntISO00(const double* joint, double* braces, int jb, int sign, int n,
              const std::int32_t* codes, const double* values, double* table, double* curves,
              int curve_len, int nv, int lpu, int& ierr);
// code -9, NORSOK rev. 3
void JntNR300(const double* joint, double* braces, int jb, int sign, int n,
              const std::int32_t* codes, const double* values, double* table, double* curves,
              int curve_len, int nv, int lpu, int& ierr);
// code -10, ISO 19902 (2020)
void JntIS200(const double* joint, double* braces, int jb, int sign, int n,
              const std::int32_t* codes, const double* values, double* table, double* curves,
              int curve_len, int nv, int lpu, int& ierr);
// code -11, NORSOK (2021)
void JntNR400(const double* joint, double* braces, int jb, int sign, int n,
              const std::int32_t* codes, const double* values, double* table, double* curves,
              int curve_len, int nv, int lpu, int& ierr);

}  // namespace zanto
