// Dense matrix and vector primitives used by every numeric part of the
// program: fills, copies, scaling, sums, strided dot products and updates,
// matrix products with and without transposition, sub-matrix copies,
// gathering, extreme values, sorting and skyline expansion.
//
// Storage: matrices are double-precision arrays stored column by column with
// the number of rows as leading dimension; element (i,j) of an M-row matrix
// is entry i + (j-1)*M, counting from 1. A strided vector with stride INC
// holds its k-th value at entry 1 + (k-1)*INC from the pointer given.
//
// Sign option ISIGN of the products: 0 replaces the result, positive adds
// the product to it, negative subtracts it. Copies and sums: ISIGN not
// negative copies or adds, negative negates or subtracts.
//
// None of these routines allocates or prints. A call with a non-positive
// size does nothing. The result of a product must not share storage with
// its factors; element-wise routines may work in place.
#pragma once

#include <cstdint>

namespace zanto {

// All M*N reals of A set to VALUE.
void SETRVA(double* a, std::int32_t m, std::int32_t n, double value);
// All M*N integers of IA set to IVALUE.
void SETIVA(std::int32_t* ia, std::int32_t m, std::int32_t n, std::int32_t ivalue);
// B = A (ISIGN not negative) or B = -A (negative), M*N reals.
void CPYRVS(const double* a, double* b, std::int32_t m, std::int32_t n, std::int32_t isign);
// B (n x m) := transpose of A (m x n), both column-major.
void Mat_Transp(const double* A, int m, int n, double* B);
// IB = IA, N integers.
void CPYIVA(const std::int32_t* ia, std::int32_t* ib, std::int32_t n);
// B = X*A, M*N reals; A and B may be the same array.
void SCLRMA(const double* a, double* b, std::int32_t m, std::int32_t n, double x);
// R = A + X*B, M*N reals.
void AXPYMA(const double* a, const double* b, double* r, std::int32_t m, std::int32_t n, double x);
// R = A + B (ISIGN not negative) or R = A - B (negative), M*N reals.
void ADDRMA(const double* a, const double* b, double* r, std::int32_t m, std::int32_t n,
            std::int32_t isign);

// Sum over k = 1..N of A(1+(k-1)*IA) * B(1+(k-1)*IB), accumulated in
// increasing k; 0 when N < 1.
double DOTSTR(const double* a, const double* b, std::int32_t ia, std::int32_t ib, std::int32_t n);
// Y(1+(k-1)*INCY) += A*X(1+(k-1)*INCX), k = 1..N; nothing when A is 0.
void AXPYST(double* y, const double* x, std::int32_t incy, std::int32_t incx, double a,
            std::int32_t n);

// R(M,N) op A(M,K) * B(K,N).
void MPRDAB(const double* a, const double* b, double* r, std::int32_t m, std::int32_t k,
            std::int32_t n, std::int32_t isign);
// R(M,N) op A(K,M)-transposed * B(K,N).
void MPRDTA(const double* a, const double* b, double* r, std::int32_t m, std::int32_t k,
            std::int32_t n, std::int32_t isign);
// R(M,N) op A(M,K) * B(N,K)-transposed.
void MPRDAT(const double* a, const double* b, double* r, std::int32_t m, std::int32_t k,
            std::int32_t n, std::int32_t isign);
// R(N,N) op A(N,K) * A-transposed; both triangles written.
void SYRKUP(const double* a, double* r, std::int32_t n, std::int32_t k, std::int32_t isign);

// B(MB,NB) = the block of A(MA,NA) whose first element is A(IR,IC) (1-based).
// Nothing when a size or position is not positive or the block does not fit.
void GETSUB(const double* a, double* b, std::int32_t ma, std::int32_t na, std::int32_t mb,
            std::int32_t nb, std::int32_t ir, std::int32_t ic);
// The block of A(MA,NA) starting at A(IR,IC) set to B(MB,NB) (IOP 1) or
// increased by it (IOP 2). Nothing for another IOP, a size or position that
// is not positive, or a block that does not fit.
void PUTSUB(double* a, const double* b, std::int32_t ma, std::int32_t na, std::int32_t mb,
            std::int32_t nb, std::int32_t ir, std::int32_t ic, std::int32_t iop);

// OUT = the stretches RV(IP(k)) .. RV(IP(k+1)-1) of the items
// k = LIST(IPE(IEL)) .. LIST(IPE(IEL+1)-1), one after the other; NOUT is the
// number of values written. IP, IPE and LIST hold 1-based positions.
void GATHCL(const double* rv, const std::int32_t* ip, const std::int32_t* ipe,
            const std::int32_t* list, std::int32_t iel, double* out, std::int32_t& nout);

// V(1..N) divided by its Euclidean length (IOP at least 1) or by its first
// element of largest magnitude, sign included (IOP below 1). IERR 0, or -1
// when N < 1 or the divisor is 0 (V unchanged).
void NRMVEC(double* v, std::int32_t n, std::int32_t iop, std::int32_t& ierr);
// The same normalisation under the name the geometry routines call.
void NORVEC(double* v, std::int32_t n, std::int32_t iop, std::int32_t& ierr);
// 1-based index of the extreme element of V(I..N): MODE 1 smallest value,
// 2 smallest magnitude, 3 largest value, 4 largest magnitude; the first of
// equal extremes wins. 0 when N < I, I < 1 or MODE is not 1 to 4.
std::int32_t IXTREM(const double* v, std::int32_t i, std::int32_t n, std::int32_t mode);
// Sorts V(1..N) in place: MODE 1 increasing value, 2 increasing magnitude,
// 3 decreasing value, 4 decreasing magnitude. Equal keys may change order.
void SRTVEC(double* v, std::int32_t n, std::int32_t mode);
// FULL(N,N) = the symmetric matrix held in skyline form in SKY with the
// 1-based diagonal positions MSKY (MSKY(1) = 1); with IFORM 2 SKY holds only
// the N diagonal values.
void SKYFUL(const double* sky, const std::int32_t* msky, double* full, std::int32_t n,
            std::int32_t iform);
// Machine constants: ICODE 3 gives the number of significant decimal digits
// of a double-precision real (15). Any other code gives 0.
std::int32_t MACHCO(std::int32_t icode);

}  // namespace zanto
