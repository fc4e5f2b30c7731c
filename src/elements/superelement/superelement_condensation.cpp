// Equation structure and stiffness phase of a super element's local model
// (see superelement_condensation.h).
#include "elements/superelement/superelement_condensation.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/views.h"
#include "data/element_history_pointers.h"
#include "data/named_array_copy.h"
#include "data/named_arrays_on_file.h"
#include "data/pointer_lists.h"
#include "elements/beam/beam_models.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/superelement/superelement_end_beam.h"
#include "elements/superelement/superelement_frames.h"
#include "elements/superelement/superelement_loads.h"
#include "elements/superelement/superelement_local_views.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "linalg/system_setup.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Boundary codes of the local model.
constexpr int kTiedNode = 3;
// Code of a degree of freedom that is kept as a super node unknown in the condensation.
constexpr int kSuperNodeDof = 4;
// Equations and their words of one tied node.
constexpr int kTieEquations = 6;
// Super nodes of a beam: the hand-over holds two nodes' 12 values.
constexpr int kBeamSuperNodes = 2;
// Six degrees of freedom at each of two nodes, 12 in all; KMBL2S sizes its buffers with it.
constexpr int kCondensedSize = 6 * kBeamSuperNodes;
// Stands in when the local model's TOL is zero or negative.
constexpr double kDefaultTolerance = 1.0e-20;

void error_line(int lpu, std::string_view routine) {
  unit_write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
}

}  // namespace

// Writes six equations that tie a node to its master through a rigid arm (0, dy, dz). The
// translations follow u + r x arm: the first is u1 + dz r5 - dy r6, the second u2 - dz r4 and the
// third u3 + dy r4. The rotations are copied. On entry mpmceq[count] must already hold the start
// of the next equation.
void KMB_RigLink(int node, int master, int& count, std::int32_t* mpmceq, std::int32_t* mmceq,
                 double* ttcc, const std::int32_t* madof, double dy, double dz, int lpu,
                 int& ierr) {
  (void)lpu;
  (void)ierr;
  // madof gives the node's first degree of freedom counted from 1, so k = 2 at node 3 with madof
  // 13 is 14.
  auto dof = [&](int n, int k) { return madof[n - 1] + k - 1; };
  struct Term {
    int k;
    double c;
  };
  // Per dependent dof of the node: its masters at the master node.
  const std::array<std::array<Term, 3>, 6> masters = {{
      {{{1, 1.0}, {5, dz}, {6, -dy}}},
      {{{2, 1.0}, {4, -dz}, {0, 0.0}}},
      {{{3, 1.0}, {4, dy}, {0, 0.0}}},
      {{{4, 1.0}, {0, 0.0}, {0, 0.0}}},
      {{{5, 1.0}, {0, 0.0}, {0, 0.0}}},
      {{{6, 1.0}, {0, 0.0}, {0, 0.0}}},
  }};
  for (int k = 1; k <= 6; ++k) {
    int p = mpmceq[count];
    // An equation opens with its dependent degree of freedom and the constant term, here zero; the
    // master terms follow with their coefficients.
    mmceq[p - 1] = dof(node, k);
    ttcc[p - 1] = 0.0;
    ++p;
    for (const Term& t : masters[k - 1]) {
      // A k of zero only pads the table to three terms.
      if (t.k == 0) continue;
      mmceq[p - 1] = dof(master, t.k);
      ttcc[p - 1] = t.c;
      ++p;
    }
    ++count;
    // The closing pointer is also the start of the next equation. One node takes 16 entries of
    // mmceq and ttcc: 4 + 3 + 3 + 2 + 2 + 2.
    mpmceq[count] = p;
  }
}

// nceq goes in as the number of equations there is room for and comes back as the number written.
// It keeps its input value on failure.
void KMBCEQ(int& nceq, std::int32_t* mmceq, std::int32_t* mpmceq, double* ttcc,
            std::int32_t* msc, std::int32_t* madof, int nnp, const std::int32_t* nboun,
            const double* ceqdat, int lpu, int& ierr) {
  // One start more than there are nodes, so the last node's range is closed as well.
  for (int i = 1; i <= nnp + 1; ++i) madof[i - 1] = 6 * (i - 1) + 1;
  for (int d = 0; d < 6 * nnp; ++d) {
    switch (nboun[d]) {
      case 0:
      case 5: msc[d] = 1; break;
      // Status 2 marks the unknowns to be kept, status 1 the ordinary free ones and 0 those that
      // get no equation of their own.
      case kSuperNodeDof: msc[d] = 2; break;
      default: msc[d] = 0; break;  // suppressed or dependent
    }
  }
  const int capacity = nceq;
  int count = 0;
  mpmceq[0] = 1;
  for (int s = 1; s <= nnp; ++s) {
    // The code of the node's first degree of freedom decides for the whole node, as a tie covers
    // all six.
    if (nboun[6 * (s - 1)] != kTiedNode) continue;
    const double* c = ceqdat + 3 * (s - 1);
    const int master = nint(c[0]);
    // ceqdat holds master, dy and dz for each node. Without a valid master no equations are
    // written, though the node's status words remain zero.
    if (master < 1) continue;
    // Refused before anything is written beyond the capacity.
    if (count + kTieEquations > capacity) {
      error_line(lpu, "KMBCEQ");
      ierr = -1;
      return;
    }
    KMB_RigLink(s, master, count, mpmceq, mmceq, ttcc, madof, c[1], c[2], lpu, ierr);
  }
  nceq = count;
}

// Builds the equation numbering first and the element pointers after it, and leaves the sizes that
// KMBSTF and KMBL2S read as named values. Must run before either of them.
void KMBASM(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  auto fail = [&] {
    error_line(lpu, "KMBASM");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nnp = a.get("NNP"), nel = a.get("NEL"), nceq_cap = a.get("NCEQ");
  const int nmmceq = a.get("NMMCEQ"), isolvr = a.get("ISOLVR");
  if (!a.ok() || nnp < 1) return fail();
  DMSOPT(iwl, 0);
  a.book("MADOF", nnp + 1, "STRU", "IN");
  a.book("MSC", 6 * nnp, "STRU", "IN");
  a.book("MPMCEQ", nceq_cap + 1, "STRU", "IN");
  a.book("MMCEQ", nmmceq, "STRU", "IN");
  a.book("TTCC", nmmceq, "STRU", "RE");
  a.book("MPAR", 25, "STRU", "IN");
  a.book("MEQN", 6 * nnp, "STRU", "IN");
  if (!a.ok()) return fail();
  // Passed as the capacity; MPMCEQ was booked with one entry more for the closing pointer.
  int nceq = nceq_cap;
  int cst = 0;
  KMBCEQ(nceq, a.i("MMCEQ"), a.i("MPMCEQ"), a.r("TTCC"), a.i("MSC"), a.i("MADOF"), nnp,
         a.i("NBOUN"), a.r("CEQDAT"), lpu, cst);
  if (cst != 0 || !a.ok()) return fail();

  // The size of MSOL is not known beforehand, so it takes all the free space and is cut back after
  // MPRASS. Nothing can be booked in between.
  std::int32_t nwsol = ARFREW(iwl) - 1;
  a.book("MSOL", nwsol, "STRU", "IN");
  if (!a.ok()) return fail();
  std::int32_t* mpar = a.i("MPAR");
  if (mpar == nullptr) return fail();
  // The counts of nodes, elements, degrees of freedom and constraint equations have to be in MPAR
  // before MPRASS reads it.
  mpar[0] = nnp;
  mpar[1] = nel;
  mpar[2] = 6 * nnp;
  mpar[6] = nceq;
  std::int32_t mst = 0;
  MPRASS(isolvr, a.i("MSOL"), nwsol, a.i("MNPEX"), a.i("MADOF"), a.i("MPMNPC"), a.i("MNPC"),
         a.i("MSC"), a.i("MPMCEQ"), a.i("MMCEQ"), mpar, a.i("MEQN"), lpu, mst);
  if (mst != 0 || !a.ok()) return fail();
  ArShri(iwl, "MSOL", std::max(nwsol, 1), lpu, a.st);
  // Looked up again after the area has been changed by the shrinking.
  mpar = a.i("MPAR");
  if (!a.ok()) return fail();
  a.put("NEQ", mpar[10]);
  a.put("NEQ1", mpar[3]);
  a.put("NEQ2", mpar[4]);
  a.put("NESKY", mpar[11]);
  a.put("NDOF", 6 * nnp);
  a.put("NCEQ", nceq);
  // The pointer behind the last equation, which is one more than the entries used: 17 after one
  // tied node, 1 with none.
  a.put("NMMCEQ", a.i("MPMCEQ")[nceq]);
  // The tie data are no longer needed once KMBCEQ has turned them into equations.
  if (ArStat(iwl, "CEQDAT", lpu, a.st) == 3) ARFREE(iwl, "CEQDAT", "NOCLEAN", lpu, a.st);
  if (!a.ok()) return fail();

  // Element pointer arrays.
  a.book("MPEVEC", nel + 1, "STRU", "IN");
  a.book("MPESEL", nel + 1, "STRU", "IN");
  a.book("MPELHI", nel + 1, "STRU", "IN");
  a.book("MELINT", 3 * nel, "STRU", "IN");
  if (!a.ok()) return fail();
  int pst = 0;
  MPKNOD(a.i("MPMNPC"), nel, a.i("MPEVEC"), 6, lpu, pst);
  MPKSQR(a.i("MPMNPC"), nel, a.i("MPESEL"), 6, lpu, pst);
  std::int32_t* melint = a.i("MELINT");
  if (!a.ok()) return fail();
  std::fill(melint, melint + 3 * nel, 0);
  // Sets the third of each element's three integers to 1 before MKMPEH reads them.
  for (int e = 1; e <= nel; ++e) melint[3 * (e - 1) + 2] = 1;
  MKMPEH(nel, a.i("MPELHI"), a.i("MELTYP"), a.i("MELMAT"), a.i("MELGEO"), a.i("MGETYP"),
         melint, a.i("MELMOD"), a.i("MATYP"), lpu, pst);
  if (pst != 0 || !a.ok()) return fail();
  const std::int32_t* mpesel = a.i("MPESEL");
  const std::int32_t* mpevec = a.i("MPEVEC");
  const std::int32_t* mpelhi = a.i("MPELHI");
  if (!a.ok()) return fail();
  // Largest element matrix in words; KMBSTF books its single work matrix ELK with this size.
  int mxwelk = 0;
  for (int e = 1; e <= nel; ++e) mxwelk = std::max(mxwelk, mpesel[e] - mpesel[e - 1]);
  // The pointers count from 1, so the entry behind the last element less one is the total length.
  const int nwesel = mpesel[nel] - 1, nwevec = mpevec[nel] - 1, mxelhi = mpelhi[nel] - 1;
  a.put("NWESEL", nwesel);
  a.put("NWEVEC", nwevec);
  a.put("MXELHI", mxelhi);
  a.put("MXWELK", mxwelk);

  // Every node and super node starts with the identity rotation.
  const int nnpsup = a.get("NNPSUP");
  if (!a.ok()) return fail();
  auto identity = [](double* t, int n) {
    // Nine values per matrix; j = 0, 4 and 8 are the diagonal.
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < 9; ++j) t[9 * k + j] = (j % 4 == 0) ? 1.0 : 0.0;
  };
  a.book("TNROTS", 9 * nnpsup, "SCRA", "RE");
  a.book("TNROT", 9 * nnp, "SCRA", "RE");
  a.book("T_CORO", 9, "SCRA", "RE");
  if (!a.ok()) return fail();
  identity(a.r("TNROTS"), nnpsup);
  identity(a.r("TNROT"), nnp);
  identity(a.r("T_CORO"), 1);
  a.put("I_CORO", 1);
  if (!a.ok()) return fail();
}

// Computes each element matrix into ELK and adds it to the system at once, so one work matrix
// serves all elements. Needs the sizes and pointers from KMBASM.
void KMBSTF(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  auto fail = [&] {
    error_line(lpu, "KMBSTF");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nel = a.get("NEL"), nspring = a.get("nSpring"), isolvr = a.get("ISOLVR");
  const int nsv = a.get("NSV"), mxwelk = a.get("MXWELK"), mxdppr = a.get("MXDPPR");
  const int iter = a.get("ITER");
  if (!a.ok()) return fail();
  a.book("ELK", mxwelk, "SCRA", "RE");
  if (!a.ok()) return fail();
  // Assembly adds to these arrays, so what an earlier pass left must be cleared first.
  for (std::string_view name : {"SYSSTF", "SYSVEC", "SuSint"}) ARZERO(iwl, name, lpu, a.st);
  if (!a.ok()) return fail();

  // Work space for handler arguments that this phase does not use further.
  std::array<double, 60> fcorr{};
  int hs = 0, istep = 0, ndof = 0;
  double* elk = a.r("ELK");
  if (elk == nullptr) return fail();
  const std::string ptrs = element_instruction(kInstrPointers);
  // The handlers get one call with element number 0 for the pointer instruction before any
  // stiffness is asked for. The spring handler is called only if the model has springs.
  TRISH(iwl, rwl, ptrs, 0, elk, fcorr.data(), fcorr.data(), lpu, hs);
  if (hs == 0) QuadSh(iwl, rwl, ptrs, 0, elk, fcorr.data(), fcorr.data(), lpu, hs);
  if (hs == 0 && nspring >= 1)
    Spring00(iwl, rwl, ptrs, 0, istep, ndof, elk, fcorr.data(), lpu, hs);
  if (hs != 0) return fail();

  const std::string stiff = element_instruction(kInstrCalculateStiffness);
  for (int iel = 1; iel <= nel; ++iel) {
    // Positions are found again for every element: a handler may book.
    elk = a.r("ELK");
    std::int32_t* meltyp = a.i("MELTYP");
    std::int32_t* mpmnpc = a.i("MPMNPC");
    std::int32_t* mpevec = a.i("MPEVEC");
    std::int32_t* mpelhi = a.i("MPELHI");
    double* tfle = a.r("TFLE");
    double* elhist = a.r("ELHIST");
    if (!a.ok()) return fail();
    // Both pointer arrays count from 1, hence the extra minus one.
    double* fe = tfle + (mpevec[iel - 1] - 1);
    double* hist = elhist + (mpelhi[iel - 1] - 1);
    const int nodes = mpmnpc[iel] - mpmnpc[iel - 1];
    int es = 0;
    switch (meltyp[iel - 1]) {
      case 15: {
        // The first history word is made non-negative before Beam11 gets the record.
        hist[0] = std::abs(hist[0]);
        const std::int32_t* melmat = a.i("MELMAT");
        const std::int32_t* matyp = a.i("MATYP");
        if (!a.ok()) return fail();
        int sprflag = 0;
        Beam11(iel, elk, fcorr.data(), matyp[melmat[iel - 1] - 1], a.r("TMAPA"), a.i("MNPC"),
               mpmnpc, a.r("U"), a.r("TNROT"), hist, a.r("TEMPI"), fe, a.r("TEMPT"), mxdppr,
               a.i("MATDEP"), a.r("TMPDEP"), iter, sprflag, lpu, es);
        // Beam11 must come back with sprflag equal to 1; any other value fails the element
        // whatever status it returned.
        if (sprflag != 1) es = -1;
        break;
      }
      case 16:
        KMB_Beam(iel, elk, hist, a.i("MNPC"), mpmnpc, a.r("TCOORD"), fe, a.r("U"), lpu, es);
        break;
      case 24:
        QuadSh(iwl, rwl, stiff, iel, elk, fe, fcorr.data(), lpu, es);
        break;
      case 25:
        TRISH(iwl, rwl, stiff, iel, elk, fe, fcorr.data(), lpu, es);
        break;
      case 48:
      case 49:
      case 241:
      case 491:
        Spring00(iwl, rwl, stiff, iel, istep, ndof, elk, fe, lpu, es);
        break;
      default:
        // Continues the element loop and so skips the assembly below, where ELK would still hold
        // the previous element's matrix.
        continue;  // nothing assembled
    }
    if (es != 0 || !a.ok()) return fail();
    // Looked up once more, since the handler just called may have booked space.
    elk = a.r("ELK");
    if (!a.ok()) return fail();
    std::int32_t mst = 0;
    // The element matrix has six rows per node. The constraint arrays go along so that terms of
    // tied nodes can be carried to their masters.
    MADDEM(isolvr, elk, a.r("TTCC"), a.i("MPAR"), a.i("MADOF"), a.i("MEQN"), a.i("MPMNPC"),
           a.i("MNPC"), a.i("MPMCEQ"), a.i("MMCEQ"), a.i("MSOL"), iel, 6 * nodes, lpu, nsv,
           a.r("SYSSTF"), a.r("SYSVEC"), mst);
    if (mst != 0 || !a.ok()) return fail();
  }
  ARFREE(iwl, "ELK", "NOCLEAN", lpu, a.st);
  if (!a.ok()) return fail();
}

// Reads the local model through iwl and rwl and delivers to the parent element's arrays in iw and
// rw. Those are written only at the end, so a failure before that leaves them as they were.
void KMBL2S(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    error_line(lpu, "KMBL2S");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int neq = a.get("NEQ"), neq1 = a.get("NEQ1"), neq2 = a.get("NEQ2");
  const int nnpsup = a.get("NNPSUP"), isolvr = a.get("ISOLVR");
  double tol = a.getr("TOL");
  if (!a.ok()) return fail();
  if (tol <= 0.0) tol = kDefaultTolerance;
  // The hand-over holds the 12 x 12 matrix of a beam's two super nodes.
  if (nnpsup != kBeamSuperNodes || neq2 != kCondensedSize) return fail();

  // The solver states how much scratch it wants; a negative answer is a failure.
  const std::int32_t nws = MSOLWS(isolvr, a.i("MSOL"));
  if (nws < 0 || !a.ok()) return fail();
  a.book("TSCRA", nws, "SKIP", "RE");
  if (!a.ok()) return fail();
  std::int32_t ieqerr = 0, kount = 0, mst = 0;
  double ratio = 0.0, detlog = 0.0;
  double* sysvec = a.r("SYSVEC");
  MSOLVE(isolvr, 2, a.i("MSOL"), ieqerr, a.r("SYSSTF"), sysvec, a.r("TSCRA"), &tol, neq, neq1, 2,
         kount, ratio, detlog, lpu, mst);
  // Released before the status is tested, so a failed solution does not leave the scratch array
  // booked.
  ARFREE(iwl, "TSCRA", "NOCLEAN", lpu, a.st);
  if (mst != 0 || !a.ok()) return fail();

  std::array<double, kCondensedSize * kCondensedSize> se{};
  std::array<double, kCondensedSize> va{}, vb{};
  sysvec = a.r("SYSVEC");
  if (!a.ok()) return fail();
  // Takes the 12 x 12 matrix and then the two vectors from the solved system, so it has to follow
  // MSOLVE. The second vector starts neq values after the first.
  EXSEM(a.r("SYSSTF"), a.i("MSOL"), neq, neq2, lpu, se.data(), mst);
  EXSEV(sysvec, neq, neq2, lpu, va.data(), mst);
  EXSEV(sysvec + neq, neq, neq2, lpu, vb.data(), mst);
  if (mst != 0 || !a.ok()) return fail();
  double* susint = a.r("SuSint");
  if (!a.ok()) return fail();
  // The sum is vb - va: with va 5 and vb 2 the entry is -3.
  for (int k = 0; k < kCondensedSize; ++k) susint[k] = -(va[k] - vb[k]);
  int tst = 0;
  // Comes after SuSint is formed, which therefore uses vb as extracted.
  KMB_Trans1(vb.data(), a.r("TRANS0"), 6, nnpsup, 2, lpu, tst);
  if (tst != 0 || !a.ok()) return fail();

  LocalArea x(iw, rw, lpu, false);
  double* s0 = x.r("S0");
  double* tfle = x.r("TFLE");
  double* eskel = x.r("ESKEL");
  if (!x.ok()) return fail();
  // The transformed vb becomes S0, SuSint goes to TFLE, and all 144 matrix values go to ESKEL.
  std::copy(vb.begin(), vb.end(), s0);
  std::copy(susint, susint + kCondensedSize, tfle);
  std::copy(se.begin(), se.end(), eskel);
}

// Runs the whole stiffness phase in a fixed order: KMBSTF clears and assembles the system, KMBLOA
// handles the loads and KMBL2S condenses the result. Loads placed before KMBSTF would be lost when
// it zeroes SYSVEC.
void KMBGlStf(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    error_line(lpu, "KMBGlStf");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  // KMBSTF reads this value back and hands it to Beam11 as the iteration number.
  a.put("ITER", 0);
  if (!a.ok()) return fail();
  int st = 0;
  KMBSTF(iwl, rwl, lpu, st);
  if (st != 0) return fail();
  LocalArea x(iw, rw, lpu, false);
  const double* kmblc = x.r("KMBLC");
  if (!x.ok()) return fail();
  KMBLOA(iwl, rwl, kmblc, lpu, st);
  if (st != 0) return fail();
  KMBL2S(iwl, rwl, iw, rw, lpu, st);
  if (st != 0) return fail();
  LocalArea b(iwl, rwl, lpu);
  const int icoro = b.get("I_CORO");
  double* beampr = x.r("BEAMPR");
  if (!b.ok() || !x.ok()) return fail();
  // Passes the I_CORO value of the local model, set to 1 by KMBASM, to the parent as the third
  // value of BEAMPR.
  beampr[2] = icoro;
}

}  // namespace zanto
