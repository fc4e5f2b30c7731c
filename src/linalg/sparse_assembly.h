// Assembly of element matrices into the sparse solver's factor storage and
// the product of the assembled (not yet factorised) matrix with vectors.
#pragma once

#include <cstdint>
#include <vector>

namespace zanto {

// Adds the NEDOF x NEDOF element matrix EK (by columns, symmetric) of
// element IEL into SM, in the supernodal layout of the factorisation
// (entries NEQ+1 onward), and moves the known parts of constrained DOFs to
// the right-hand sides SV (NEQ rows per column). Contributions of dependent
// DOFs go to their masters, so that after all elements SM holds the lower
// triangle of T'KT and SV holds -T'Kc. NSV: 0 matrix only; 1 matrix and one
// right-hand side; MPAR(9) matrix and one column per prescribed DOF; -1 and
// -MPAR(9) the right-hand sides alone. IWORK holds MSPAR(39) words.
// IERR: 0; -1 bad element number or IWORK too short; -2 bad NSV; -3 DOF
// count differs from NEDOF. Nothing is added on failure.
void SPRADM(const double* ek, const double* ttcc, const std::int32_t* mpar,
            const std::int32_t* mspar, const std::int32_t* madof, const std::int32_t* meqn,
            const std::int32_t* mpmnpc, const std::int32_t* mnpc, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, const std::int32_t* msica, const std::int32_t* mtrees,
            const std::int32_t* msifa, const std::int32_t* meqmap, double* sm, double* sv,
            std::int32_t* iwork, std::int32_t iel, std::int32_t nedof, std::int32_t lpu,
            std::int32_t nsv, std::int32_t& ierr);

// Places every element's vertex blocks in the factor storage once, for
// SPRADM: appends to MSIFA (behind its MSPAR(3) words) a pointer per
// element and each element's block record (its vertices' first equations,
// equation counts and column steps, and the factor position of every pair
// of its vertex blocks), sets MSPAR(49) to the start of that table and
// raises MSPAR(3) by its length. Needs the final equation numbers (MEQN),
// MEQMAP and the factor structure. When the table would exceed ROOM words,
// or a vertex pair is missing from the structure, MSPAR(3) is left as it
// was (words behind MSIFA within ROOM may have been written), MSPAR(49) is
// 0 and false is returned: SPRADM then places each element's blocks itself,
// with the same result.
bool spr_element_blocks(std::int32_t* mspar, const std::int32_t* msica,
                        const std::int32_t* mtrees, std::int32_t* msifa,
                        const std::int32_t* meqn, const std::int32_t* meqmap, std::int64_t room);

// The block record of element IEL as spr_element_blocks stores it (of
// spr_element_block_record_words(NV) words for its NV vertices), computed
// from the control structures, whose lists must lie within their sections
// and counts; false when the structures hold none for it (a vertex without
// an equation, or a vertex pair missing from the factor structure).
std::int64_t spr_element_block_record_words(std::int32_t nv);
bool spr_element_block_record(const std::int32_t* mspar, const std::int32_t* msica,
                              const std::int32_t* mtrees, const std::int32_t* msifa,
                              const std::int32_t* meqn, const std::int32_t* meqmap,
                              std::int32_t iel, std::vector<std::int32_t>& rec);

// Lists, once, the factor position of every entry an element adds, for
// SPRADM: appends to MSIFA (behind its MSPAR(3) words) a pointer per element
// and per element its list: the number of positions, then for each pair
// i <= j of its DOFs with positive equations (DOFs in node order, j the
// outer loop) the factor position of that pair's entry. An element of more
// than 48 such DOFs, or one that names an equation twice, gets an empty
// list. Needs the block records of spr_element_blocks (MSPAR(49)); sets
// MSPAR(50) to the start of the table and raises MSPAR(3) by its length.
// When there are no block records, the table would exceed ROOM words or an
// equation lies outside its element's vertices, MSPAR(3) is left as it was
// (words behind MSIFA within ROOM may have been written), MSPAR(50) is 0 and
// false is returned: SPRADM then adds each element from its block record,
// with the same result. Like the block records, the lists hold for the
// equation numbers (MEQN) of the set-up; SPRADM checks only that a list's
// length fits the element.
bool spr_element_positions(std::int32_t* mspar, const std::int32_t* msica,
                           std::int32_t* msifa, const std::int32_t* meqn,
                           const std::int32_t* madof, const std::int32_t* mpmnpc,
                           const std::int32_t* mnpc, std::int64_t room);

// An element that SPRADM would add from its position list alone (every
// check passed, no DOF constrained, NSV >= 0): its COUNT positions and
// which of its NEDOF DOFs have equations.
struct SprListedElement {
  const std::int32_t* positions = nullptr;
  std::int32_t count = 0;
  std::uint64_t free = 0;  // bit d: DOF d + 1 has an equation
  std::int32_t nedof = 0;
};

// Whether element IEL, given as to SPRADM, is such an element; fills E when
// it is. It reads the same control structures as SPRADM and writes none:
// threads may ask at once.
bool spr_listed_element(const std::int32_t* mpar, const std::int32_t* mspar,
                        const std::int32_t* madof, const std::int32_t* meqn,
                        const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                        const std::int32_t* msica, const std::int32_t* msifa, std::int32_t iel,
                        std::int32_t nedof, std::int32_t nsv, SprListedElement& e);

// The entries of the matrix EK of the listed element E that SPRADM adds,
// in the order of its positions (E.count values).
void spr_pack_listed(const SprListedElement& e, const double* ek, double* values);

// Adds the packed VALUES of the listed element E into SM: the additions
// SPRADM makes for its matrix, in the same order, without its checks and
// look-ups.
void spr_add_packed(const std::int32_t* mspar, double* sm, const SprListedElement& e,
                    const double* values);

// Requests the cache lines of SM that spr_add_packed of E will add to, so
// that they arrive while other elements are added.
void spr_prefetch_listed(const std::int32_t* mspar, const double* sm,
                         const SprListedElement& e);

// Y(M,N) from the symmetric matrix A (SM from entry NEQ+1 on when KSA >= 1;
// a diagonal of NEQ values when KSA < 1) and X(M,N). IFLAG 1: Y = A X;
// -1: Y = -A X; 2: Y = Y + A X; -2: Y = Y - A X; 88 (N = 1 only): W = A X,
// Y untouched. W: NEQ reals of work. Rows NEQ+1..M of Y are not touched.
// IERR: 0; -1 status word negative; -2 bad IFLAG/N; -3 M < NEQ; on a
// failure the status word becomes -9 and Y is untouched.
void SPRPRM(const double* a, const double* x, double* y, double* w, std::int32_t* mspar,
            const std::int32_t* mtrees, const std::int32_t* msifa, std::int32_t m,
            std::int32_t n, std::int32_t ksa, std::int32_t iflag, std::int32_t lpu,
            std::int32_t& ierr);

// The stored entries of a symmetric matrix in the factor-storage layout (A
// as SPRPRM takes it with KSA >= 1) that are not zero, column by column in
// the order SPRPRM visits them, for repeated products with the same matrix:
// a matrix of the assembled pattern (a mass) leaves most of the factor
// storage, the fill, zero.
struct SprNonzeros {
  std::vector<std::int32_t> column;   // equation of each column
  std::vector<double> diagonal;       // its diagonal entry
  std::vector<std::int64_t> start;    // its entries: start[c] .. start[c+1]-1
  std::vector<std::int32_t> row;      // equation of each entry
  std::vector<double> value;
};

// The nonzero entries of A (SM from entry NEQ+1 on).
void spr_gather_nonzeros(const double* a, const std::int32_t* mspar, const std::int32_t* mtrees,
                         const std::int32_t* msifa, SprNonzeros& nz);

// W(1..NEQ) = A X(1..NEQ) from the kept entries: the additions of SPRPRM
// (IFLAG 1) in the same order without those of the zero entries. For a
// finite X these add a zero to a sum that is never a negative zero (every
// sum starts at +0 or at the diagonal term, which is added to one that
// does), so the result is the same to the bit.
void spr_nonzero_product(const SprNonzeros& nz, const double* x, double* w, std::int32_t neq);

}  // namespace zanto
