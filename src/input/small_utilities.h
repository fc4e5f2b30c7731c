// Small numeric and list utilities shared by many parts of the program:
// lookups in pointer lists, table interpolation, tolerant real comparison,
// ordering of identifiers and values, digit codes, cross-section sizes and a
// few checks of real arrays.
//
// Pointer list: a pointer array MP of n+1 integers and an entry array L;
// segment i (i = 1..n) is L(MP(i)) .. L(MP(i+1)-1), so MP(n+1)-1 is the total
// number of entries (for example the nodes of each element, MPMNPC / MNPC).
// All indexes passed in and returned are 1-based as the model stores them;
// arrays are passed by a pointer to their first item.
//
// Logical results are -1 (true) and 0 (false) where a routine is described as
// logical; integer flags are 1 and 0. A whole number held in a real is read as
// the nearest integer, halves away from zero.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// ---------------------------------------------------------------- pointer lists

// L(MP(i)+j-1), the j-th entry of segment i; 0 when i or j is not positive.
std::int32_t SEGVAL(int i, int j, const std::int32_t* mp, const std::int32_t* l);
// ipos := MP(i)+j-1; iwpos := 2*ipos-1, the first integer word of a double
// kept at that position.
void SEGADR(int i, const std::int32_t* mp, int j, int& iwpos, int& ipos);
// The place (1, 2, ...) of the first entry equal to v within segment i; 0 when
// i <= 0, v <= 0, the segment is empty or v is not in it.
int IPOSSG(int i, int v, const std::int32_t* l, const std::int32_t* mp);
// The number of entries equal to v in segments 1..n together; 0 when the
// segments hold no entry (or n <= 0).
int NOCCSG(int v, int n, const std::int32_t* l, const std::int32_t* mp);
// list := every segment k (1..n), in increasing order and once per entry
// equal to v; count := their number. list must have room for them.
void ELMOFN(int v, int n, const std::int32_t* l, const std::int32_t* mp, int& count,
            std::int32_t* list);
// As ELMOFN, only for the segments k with types(k) == type.
void ELMOFT(int v, int n, const std::int32_t* l, const std::int32_t* mp, int& count,
            std::int32_t* list, const std::int32_t* types, int type);
// For the k-th node p of the element's segment: elem((k-1)*nv+1 .. k*nv) :=
// nodal((p-1)*nv+1 .. p*nv). An element number <= 0 prints the error line on
// lpu, lowers ierr by 1 and leaves elem unchanged.
void NODVAL(int element, const std::int32_t* l, const std::int32_t* mp, const double* nodal,
            double* elem, int nv, int lpu, int& ierr);
// The position of the first of list(1..n) equal to value; 0 when none or n <= 0.
int IPOSIN(int value, const std::int32_t* list, int n);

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

// ---------------------------------------------------------------- messages

// Prints " *ERROR* in routine " and the 6-character name, the caller's text,
// and " Illegal value     =" with the value in 10 columns, on lpu. Changes
// no status.
void ERRVAL(std::string_view routine, std::string_view text, int value, int lpu);

// ---------------------------------------------------------------- digit codes

// nd <= 0 is taken as 6 and nd > 10 as 10 (nd is changed in place).
// mode 1: value := sum of digits(k)*10^(nd-k), digits(1) most significant;
// mode 2: digits(1..nd) := the decimal digits of value, most significant
// first (a larger value leaves its leading part in digits(1), a negative value
// gives zeros); other modes nothing.
void IDIGIT(std::int32_t* digits, int& value, int mode, int& nd);
// list(1..6) := 0, then the non-zero digits among the 6 decimal places of
// code, most significant first; count := their number. lpu and ierr are not
// used.
void DOFLST(int code, int& count, std::int32_t* list, int lpu, int& ierr);
// The print or store interval test of a step: interval > 0: hit when step is
// a multiple of it; 0: no hit; < 0: hit when mode is 7 or a == b, otherwise
// when step is a multiple of |interval|. force == 1 always hits.
void STPHIT(int interval, int& hit, int step, int a, int mode, int force, int b);

// ---------------------------------------------------------------- cross sections

// The characteristic size of a cross-section record of the given type; -9.9999e23
// for an unknown type.
double GEODIA(const double* g, int type);
// The smallest characteristic dimension over n records of `length` reals
// (word 3 of type 1, word 4 of types 2 and 3, word 1 of type 10; other types
// take no part); 1e20 when none takes part, and at least 1e-10.
double GEOMIN(const std::int32_t* types, const double* records, int n, int length);
// The extents (maximum minus minimum) of the points of an arbitrary-plate
// outline in its two coordinates; -2e20 for both when there are no points.
void SECBOX(const double* g, double& width, double& height);
// The number of the points (3 x n reals) inside the box record (code +-1,
// corners at values 2-4 and 5-7, faces included); 0 for any other code.
int NINBOX(const double* box, const double* points, int n);
// The alignment test of two adjoining beam elements (-1 true, 0 false): true
// when both are beams (type 15), their far nodes differ and the distance
// between the far nodes divided by the sum of the two eccentric lengths
// exceeds tol. A length that cannot be formed gives false and lowers ierr.
int MEMGAP(int e1, int e2, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
           const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
           const double* ecc, int nwecc, double tol, int lpu, int& ierr);

}  // namespace zanto
