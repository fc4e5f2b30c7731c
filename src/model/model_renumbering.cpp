#include "model/model_renumbering.h"

#include <algorithm>
#include <cstdint>

#include "base/views.h"
#include "linalg/node_renumbering.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i64 = std::int64_t;

constexpr int kDofPerNode = 6;
constexpr int kWordsPerDependency = 8;
constexpr int kWordsPerControlNode = 2;

void scratch_short(std::string_view kind, i64 need, i64 have, int lpu, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN OPTNOD ***");
  unit_write_line(lpu, Edit("    ").a(kind).a(" SCRATCH AREA NEEDED = ").i(need, 8));
  unit_write_line(lpu, Edit("    AVAILABLE SCRATCH AREA      = ").i(have, 8));
  ierr = -1;
}

// v := MOPTNP(v) for a stored node number; anything else stays.
void renumber(std::int32_t& v, const std::int32_t* moptnp, int nnp) {
  if (v >= 1 && v <= nnp) v = v1(moptnp)(v);
}

// Sum over the elements of n (n - 1) for n nodes: the adjacency room the
// renumbering needs before it removes repeated neighbours.
i64 pair_bound(const std::int32_t* mpmnpc, int nel) {
  i64 bound = 0;
  for (int e = 1; e <= nel; ++e) {
    const i64 n = i64{v1(mpmnpc)(e + 1)} - v1(mpmnpc)(e);
    bound += n * (n - 1);
  }
  return bound;
}

}  // namespace

void OPTNOD(int nnp, int mxelnp, int nldcs, int nel, int nldp, int ncnods, int nmass,
            std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* iscratch, int& isize,
            double* rscratch, int& rsize, std::int32_t* mnpex, std::int32_t* mxafnp,
            std::int32_t* mnelnp, std::int32_t* melnp, std::int32_t* npso, std::int32_t* nboun,
            std::int32_t* mtceq, std::int32_t* mcnodi, std::int32_t* mpmass,
            std::int32_t* ndtran, std::int32_t* moptnp, double* tcoord, double* cloadi,
            double* tnmass, std::int32_t* msoiln, int lpu, int& ierr) {
  const int deps = std::max(nldp, 0);
  // Scratch needs, all checked before anything is changed: a check after
  // the renumbering would leave the element lists in the new order and the
  // node tables in the old one.
  const i64 real_need = i64{kDofPerNode} * nnp * (i64{nldcs} + 1);
  const i64 list_words = i64{v1(mpmnpc)(nel + 1)} - 1;
  const i64 copy_list = deps > 0 ? list_words + 4 * i64{deps} : 0;
  const i64 copy_words = deps > 0 ? copy_list + nel + 1 + 2 * i64{deps} : 0;
  // Each dependency adds two two-node couplings of 2 pairs each.
  const i64 renumber_words = 12 * i64{nnp} + 4 + pair_bound(mpmnpc, nel) + 4 * i64{deps};
  const i64 move_words = i64{std::max(kDofPerNode, mxelnp)} * nnp;
  const i64 int_need = std::max(move_words, copy_words + renumber_words);
  if (rsize < real_need) {
    scratch_short("REAL   ", real_need, rsize, lpu, ierr);
    return;
  }
  if (isize < int_need) {
    scratch_short("INTEGER", int_need, isize, lpu, ierr);
    return;
  }

  std::int32_t* list = mnpc;
  std::int32_t* pointers = mpmnpc;
  std::int32_t* work = iscratch;
  i64 lwork = isize;
  int nel_graph = nel;
  if (deps > 0) {
    list = iscratch;
    pointers = iscratch + copy_list;
    std::copy_n(mnpc, list_words, list);
    std::copy_n(mpmnpc, nel + 1, pointers);
    int st = 0;
    MKNGRF(nel_graph, deps, list, pointers, mtceq, lpu, st);
    if (st != 0) {
      ierr = st;
      return;
    }
    work = iscratch + copy_words;
    lwork -= copy_words;
  }
  std::int32_t ipct = 100;
  std::int32_t ipctref = 100;
  std::int32_t st = 0;
  OPTMAN(moptnp, ipct, ipctref, 0, list, pointers, work, nel_graph, nnp,
         static_cast<std::int32_t>(lwork), 2, kDofPerNode, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN OPTNOD ***");
    unit_write_line(lpu, "    Error return from *OPTMAN*   ");
    ierr = -1;
    return;
  }
  isize = static_cast<int>(int_need);
  rsize = static_cast<int>(real_need);
  if (ipct >= ipctref) {
    for (int i = 1; i <= nnp; ++i) v1(moptnp)(i) = i;
    return;
  }
  if (deps > 0) std::copy_n(list, list_words, mnpc);

  // The new order is a permutation of 1..NNP, so no move can be refused.
  std::int32_t* is = iscratch;
  double* rs = rscratch;
  for (std::int32_t* table : {mnpex, mxafnp, mnelnp, npso, ndtran, msoiln}) {
    PRMNIA(1, nnp, moptnp, table, is, lpu, st);
  }
  PRMNIA(mxelnp, nnp, moptnp, melnp, is, lpu, st);
  PRMNIA(kDofPerNode, nnp, moptnp, nboun, is, lpu, st);
  PRMNRA(3, nnp, moptnp, tcoord, rs, lpu, st);
  PRMNR3(kDofPerNode, nnp, nldcs + 1, moptnp, cloadi, rs, lpu, st);
  if (nmass >= 1) PRMNRA(kDofPerNode, nnp, moptnp, tnmass, rs, lpu, st);

  for (int d = 0; d < deps; ++d) {
    renumber(mtceq[std::ptrdiff_t(d) * kWordsPerDependency], moptnp, nnp);
  }
  for (int c = 0; c < ncnods; ++c) {
    renumber(mcnodi[std::ptrdiff_t(c) * kWordsPerControlNode], moptnp, nnp);
  }
  RNMLST(nmass, mpmass, moptnp, nnp, lpu, st);
}

void RNMLST(int n, std::int32_t* list, const std::int32_t* moptnp, int nnp, int /*lpu*/,
            int& /*ierr*/) {
  for (int k = 1; k <= n; ++k) renumber(v1(list)(k), moptnp, nnp);
}

void RNMLS2(int n, std::int32_t* list, const std::int32_t* moptnp, int nnp, int lpu, int& ierr) {
  RNMLST(n, list, moptnp, nnp, lpu, ierr);
}

void RNMPLS(int n, const std::int32_t* mp, std::int32_t* list, const std::int32_t* moptnp,
            int nnp, int lpu, int& ierr) {
  if (n <= 0) return;
  RNMLST(v1(mp)(n + 1) - 1, list, moptnp, nnp, lpu, ierr);
}

void RNMTRN(int nel, std::int32_t* meltrans, const std::int32_t* moptnp, int nnp, int lpu,
            int& ierr) {
  // Negative entries are not node references and are left by the rule of
  // the family.
  RNMLST(nel, meltrans, moptnp, nnp, lpu, ierr);
}

void RNMWLD(int n, int stride, std::int32_t* mweldlin, const std::int32_t* moptnp, int nnp,
            int /*lpu*/, int& /*ierr*/) {
  const auto rec = m1(mweldlin, stride);
  for (int w = 1; w <= n; ++w) {
    renumber(rec(1, w), moptnp, nnp);
    renumber(rec(2, w), moptnp, nnp);
  }
}

void RNMSIM(int nel, int stride, std::int32_t* msurfimp, const std::int32_t* moptnp, int nnp,
            int /*lpu*/, int& /*ierr*/) {
  const auto rec = m1(msurfimp, stride);
  for (int e = 1; e <= nel; ++e) {
    if (rec(1, e) > 0) renumber(rec(3, e), moptnp, nnp);
  }
}

void RNMPDI(int nldcs, const std::int32_t* mpmppd, const std::int32_t* mpprdi, double* predis,
            const std::int32_t* moptnp, int nnp, int /*lpu*/, int& /*ierr*/) {
  for (int lc = 1; lc <= nldcs; ++lc) {
    for (int r = v1(mpmppd)(lc); r < v1(mpmppd)(lc + 1); ++r) {
      double& node = v1(predis)(v1(mpprdi)(r));
      std::int32_t v = nint(node);
      if (v < 1 || v > nnp) continue;
      renumber(v, moptnp, nnp);
      node = v;
    }
  }
}

void RNMJCD(int n, const std::int32_t* mpmjcd, std::int32_t* mjcd, const std::int32_t* moptnp,
            int nnp, int /*lpu*/, int& /*ierr*/) {
  for (int c = 1; c <= n; ++c) renumber(v1(mjcd)(v1(mpmjcd)(c) + 1), moptnp, nnp);
}

}  // namespace zanto
