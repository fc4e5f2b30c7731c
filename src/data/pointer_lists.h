// Pointer arrays over variable-length per-item data. A pointer array MP over
// n items has n+1 entries, MP(1) = 1, and the flat list of item i is entries
// MP(i) .. MP(i+1)-1 (for example the nodes of element i, MPMNPC / MNPC).
#pragma once

#include <cstdint>

namespace zanto {

// MP(i+1) - MP(i), the number of entries of item i (1-based).
int NENTRY(int i, const std::int32_t* mp);

// How many of l(1..n) are less than v; 0 when n <= 0.
int NBELOW(std::int32_t v, const std::int32_t* l, int n);

// The rank list r of the external numbers l(1..n), m of them negative:
// positive numbers fill positions 1, 2, ... in increasing order, negative
// numbers the positions from n-m+1 on, nearest to zero first. A zero entry is
// skipped; of equal numbers the later index wins; positions no entry reaches
// keep their contents. A rank outside 1..n (m does not match the list) is
// refused: "*** ERROR IN RNKPOS ***" on lpu, ierr -1, nothing written.
void RNKPOS(int n, int m, const std::int32_t* l, std::int32_t* r, int lpu, int& ierr);

// How many of l(1..n) equal v; 0 when n <= 0.
int CNTVAL(std::int32_t v, const std::int32_t* l, int n);

// For i = n down to 1: when m(i) != 0, l(i) := l(m(i)). Walking downwards,
// an entry whose source has a smaller index reads the source before it is
// replaced. lpu and ierr are accepted and left untouched.
void MAPLST(int n, const std::int32_t* m, std::int32_t* l, int lpu, int& ierr);

// Pointer arrays derived from MP (n items): p(1) = 1 and
// p(i+1) = p(i) + k * entries(i) (MPKNOD), or + (k * entries(i))^2 (MPKSQR):
// with k = 6, the element vectors and element matrices of six degrees of
// freedom per node. lpu and ierr are accepted and left untouched.
void MPKNOD(const std::int32_t* mp, int n, std::int32_t* p, int k, int lpu, int& ierr);
void MPKSQR(const std::int32_t* mp, int n, std::int32_t* p, int k, int lpu, int& ierr);

// Pointer array of the element damping-matrix blocks: p(1..n+1) = 1 when s
// is 0; otherwise element i adds (6 * its node count)^2 when the first value
// of its record in x (records of w reals, element i's starting at value
// (i-1) w + 1), taken as the nearest integer, is positive, and nothing
// otherwise. The element types are not used; lpu and ierr are accepted and
// left untouched.
void MPEMAT(int n, const std::int32_t* types, const std::int32_t* mp, int w, const double* x,
            std::int32_t* p, int s, int lpu, int& ierr);

// ---------------------------------------------------------------- segment lists
//
// Pointer list: a pointer array MP of n+1 integers and an entry array L;
// segment i (i = 1..n) is L(MP(i)) .. L(MP(i+1)-1), so MP(n+1)-1 is the total
// number of entries. All indexes passed in and returned are 1-based.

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

}  // namespace zanto
