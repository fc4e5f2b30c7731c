// Small numeric utilities shared by many parts of the program: ordering of
// identifiers and values, table interpolation and polynomial values, tolerant
// real comparison, checks of real arrays, and a few whole-number reads of
// records. Arrays are passed by a pointer to their first item; indexes passed
// in and returned are 1-based as the model stores them.
//
// Logical results are -1 (true) and 0 (false) where a routine is described as
// logical; integer flags are 1 and 0. A whole number held in a real is read as
// the nearest integer, halves away from zero.
#pragma once

#include <cstdint>

namespace zanto {

// ---------------------------------------------------------------- ordering

// a(i) := i for i = 1..n.
void INISEQ(std::int32_t* a, int n);
// The position in ids(1..n) of the entry of sort rank k: positive entries
// first in ascending order, then negative ones by increasing magnitude
// (-1, -2, ...); zero entries never match. 0 when k > n or no entry has rank k.
int IRANKP(const std::int32_t* ids, int n, int k);
// idx(1..m) := 0; then for k = 1..min(n, m): idx(k) := the index of the
// smallest (dir -1) or largest (dir +1) of a(1..n) not yet listed, the lowest
// index winning a tie. Values at or beyond +-1e35 are not ordered. Other dir
// values leave idx zero.
void SRTIDX(const double* a, std::int32_t* idx, int n, int m, int dir);
// b := a with its n blocks of m reals in reverse order, then a := b.
void REVBLK(double* a, double* b, int m, int n);

// ---------------------------------------------------------------- numbers

// Linear interpolation in the table (x1, y1, ..., xn, yn), x ascending, with
// linear extrapolation on the first and last interval; -9.99e30 when n < 2.
double XYINTP(double x, const double* table, int n);
// c0 + c1*x + ... + cn*x^n for the record (n, c0, ..., cn, m); c0 when n <= 0.
double POLVAL(const double* record, double x);
// A root of the record's polynomial near x2, searched from x2 towards x1 in
// at most m steps (the record's last value; 0 means 10).
double BUCFUN(const double* record, double x1, double x2, double tol);
// 1 when a and b are equal within the relative tolerance, else 0 (both zero,
// or both below 1e-99 in magnitude, counts as equal).
int RELEQU(double a, double b, double tol);
// -1 when RELEQU gives 1, else 0.
int LRELEQ(double a, double b, double tol);
// -1 when x >= 1e100, x <= -1e100 or x is not a number, else 0.
int BADNUM(double x);
// Checks a(1..n) with BADNUM; at the first bad value lowers ierr by 1 and
// stores the message (with the index) in the message store `lpu` (a unit
// number or a message buffer, level -1, "Store").
void Rotten_DP_Arr(const double* a, int n, std::int32_t* lpu, int& ierr);
// a(i) := (1-x)*b(i) + x*a(i), i = 1..n, when 0 <= x <= 1; otherwise ierr := -1,
// the message goes to the message store and a is unchanged.
void MSC_0030(double* a, const double* b, double x, int n, std::int32_t* lpu, int& ierr);
// The index 2*W(8)+9 of the special-data word of a load-type parameter record.
int LOASPW(const double* w);
// The nearest integer of record(6).
int NINTDP(const double* record);
// mode 1: c := the pair of single-precision reals (re, im) kept in the 8 bytes
// of c; mode 2: re, im := the two parts of c widened; other modes nothing.
void CPXPAR(double& c, double& re, double& im, int mode);
// (D*D - d*d) * 0.7853975, the area of an annulus; 0 when D <= d.
double ANNARE(double outer, double inner);

}  // namespace zanto
