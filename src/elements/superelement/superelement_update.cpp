// The update phase of a super element (see superelement_update.h).
#include "elements/superelement/superelement_update.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_array_copy.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/superelement/superelement_condensation.h"
#include "elements/superelement/superelement_end_beam.h"
#include "elements/superelement/superelement_frames.h"
#include "elements/superelement/superelement_loads.h"
#include "elements/superelement/superelement_local_views.h"
#include "elements/superelement/superelement_results.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "numerics/rotation_updates.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Sizes the fixed buffers of 6 reals per super node, 60 in all. KMB_Retrack refuses a model with
// more super nodes, and KMBS2L one with more than 60 super node equations, so these two limits
// must move with the buffers.
constexpr int kUpdateMaxSuperNodes = 10;
// Stands in when the stored TOL is zero or negative.
constexpr double kExpansionTolerance = 1.0e-20;
// The balance of a local model whose input asks neither for local
// iterations nor for the equilibrium correction: at most this many local
// iterations, ended when the residual at the internal degrees of freedom is
// this small against the forces at the super nodes.
constexpr int kBalanceMaxIterations = 12;
constexpr double kBalanceTolerance = 1.0e-6;
// Keeps the ratio finite when the super nodes carry no force. The internal residual is then
// divided by 1.0e-6, so it must fall to 1.0e-12 before the model counts as balanced.
constexpr double kBalanceForceFloor = 1.0e-6;

// The residual of the local model as it stands, the cumulative load less
// the element forces assembled into column 1 of SYSVEC (which the update
// no longer needs): its norm over the internal degrees of freedom (the
// first NEQ1 equations) against that over the super nodes (the last
// NEQ2, where the element forces are the forces the beam receives). A
// negative status on a failed look-up.
double local_residual_ratio(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  LocalArea a(iwl, rwl, lpu);
  const int neq = a.get("NEQ"), neq1 = a.get("NEQ1"), nnp = a.get("NNP"), nel = a.get("NEL");
  const int nlonotot = a.get("nLoNoTot");
  if (!a.ok()) {
    ierr = -1;
    return 0.0;
  }
  // SYSVEC still holds the solution of the last expansion, which must not enter the residual.
  ARZERO(iwl, "SYSVEC", lpu, a.st);
  double* sysvec = a.r("SYSVEC");
  if (!a.ok()) {
    ierr = -1;
    return 0.0;
  }
  // Zeros, 6 per node, take the place of a load increment, so the residual is measured against the
  // cumulative load alone.
  const std::vector<double> no_increment(static_cast<std::size_t>(6 * nnp), 0.0);
  int st = 0;
  KMBLoa11(sysvec, neq, 1, no_increment.data(), a.i("MLOTOT"), nlonotot, a.r("CUMLOA"),
           a.r("TTCC"), a.i("MPAR"), a.i("MADOF"), a.i("MEQN"), a.i("MPMCEQ"), a.i("MMCEQ"),
           a.i("MNPC"), a.i("MPMNPC"), a.i("MPEVEC"), nel, a.r("TFLE"), lpu, st);
  if (st != 0 || !a.ok()) {
    ierr = -1;
    return 0.0;
  }
  double inner = 0.0, super = 0.0;
  for (int k = 0; k < neq1; ++k) inner += sysvec[k] * sysvec[k];
  for (int k = neq1; k < neq; ++k) super += sysvec[k] * sysvec[k];
  // With an internal norm of 0.002 and a super node norm of 5000 the ratio is 4.0e-7, which is
  // below kBalanceTolerance and asks for no iteration.
  return std::sqrt(inner) / std::max(std::sqrt(super), kBalanceForceFloor);
}

void update_error(int lpu, std::string_view routine) {
  unit_write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
}

}  // namespace

// Adds f times the step's nodal loads to the cumulative loads, in place, for the nodes listed in
// mlotot. Node numbers count from 1, so node 3 owns reals 12 to 17; entries below 1 are skipped. A
// node listed twice would be added twice, and a second call for the same step would count its load
// again.
void KMB_CumLoa(const double* cloadi, const std::int32_t* mlotot, int nlonotot, double* cumloa,
                double f) {
  for (int i = 0; i < nlonotot; ++i) {
    const int node = mlotot[i];
    if (node < 1) continue;
    for (int k = 0; k < 6; ++k) cumloa[6 * (node - 1) + k] += f * cloadi[6 * (node - 1) + k];
  }
}

// Expands the super node displacements v to the whole local model. They go into the last NEQ2
// equations of SYSVEC, MSOLVE finds the first NEQ1 from them, and GETEVC spreads the equations
// over the degrees of freedom into DU. Nothing is added to U here; KMBUpdSys does that.
void KMBS2L(std::int32_t* iwl, double* rwl, const double* v, double f, int lpu, int& ierr) {
  auto fail = [&] {
    update_error(lpu, "KMBL2S");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nesky = a.get("NESKY"), neq = a.get("NEQ"), neq1 = a.get("NEQ1");
  const int neq2 = a.get("NEQ2"), ndof = a.get("NDOF"), isolvr = a.get("ISOLVR");
  const int nlonotot = a.get("nLoNoTot");
  double tol = a.getr("TOL");
  if (!a.ok()) return fail();
  if (tol <= 0.0) tol = kExpansionTolerance;
  const std::int32_t nws = MSOLWS(isolvr, a.i("MSOL"));
  if (nws < 0 || !a.ok()) return fail();
  // TSCRA is booked before the array pointers are taken, and they are taken again once it is
  // freed, so no pointer is carried across a change of the work array.
  a.book("TSCRA", nws, "SKIP", "RE");
  if (!a.ok()) return fail();
  // The load-driven part is scaled apart when the step factor is not 1.
  const bool scaled = (f <= sp(0.999) || f >= sp(1.001)) && nlonotot != 0;
  std::int32_t ieqerr = 0, kount = 0, mst = 0;
  double ratio = 0.0, detlog = 0.0;
  const std::array<double, 6 * kUpdateMaxSuperNodes> held{};
  // INSEV is given neq2 values from held, so more equations than the buffer has reals must stop
  // here.
  if (neq2 > static_cast<int>(held.size())) return fail();
  double* sysstf = a.r("SYSSTF");
  double* sysvec = a.r("SYSVEC");
  double* stfbck = a.r("STFBCK");
  double* vecbck = a.r("VECBCK");
  std::int32_t* msol = a.i("MSOL");
  double* tscra = a.r("TSCRA");
  if (!a.ok()) return fail();
  // The extra solve runs on copies, so SYSSTF and SYSVEC reach the main solve below unchanged.
  // With zero displacements at the super nodes it gives the part of the answer that comes from the
  // load alone.
  if (scaled) {
    std::copy(sysstf, sysstf + nesky, stfbck);
    std::copy(sysvec, sysvec + neq, vecbck);
    INSEV(held.data(), neq, neq2, lpu, vecbck, mst);
    if (mst == 0)
      MSOLVE(isolvr, 6, msol, ieqerr, stfbck, vecbck, tscra, &tol, neq, neq1, 1, kount, ratio,
             detlog, lpu, mst);
  }
  if (mst == 0) INSEV(v, neq, neq2, lpu, sysvec, mst);
  if (mst == 0)
    MSOLVE(isolvr, 6, msol, ieqerr, sysstf, sysvec, tscra, &tol, neq, neq1, 1, kount, ratio,
           detlog, lpu, mst);
  ARFREE(iwl, "TSCRA", "NOCLEAN", lpu, a.st);
  if (mst != 0 || !a.ok()) return fail();
  sysvec = a.r("SYSVEC");
  vecbck = a.r("VECBCK");
  if (!a.ok()) return fail();
  if (scaled) {
    // The system is linear, so the full solution less the load part is the part driven by the
    // super nodes, and the load part alone is scaled by f. With a full value of 5, a load part of
    // 2 and f = 0.5, the driven part is 3 and the result 4.
    for (int k = 0; k < neq; ++k) {
      const double driven = sysvec[k] - vecbck[k];
      // The driven part is kept as a second column, so VECBCK must have room for 2 * NEQ reals.
      vecbck[neq + k] = driven;
      sysvec[k] = driven + f * vecbck[k];
    }
  }
  ARZERO(iwl, "DU", lpu, a.st);
  double* du = a.r("DU");
  if (!a.ok()) return fail();
  GETEVC(sysvec, a.r("TTCC"), a.i("MPMCEQ"), a.i("MMCEQ"), a.i("MEQN"), 1.0, 1.0, ndof, du);
  if (!a.ok()) return fail();
}

// Moves the local model by the increment in DU: displacements, node coordinates and nodal
// rotations together. It must run once after each KMBS2L, as a second call would apply the same
// increment again.
void KMBUpdSys(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  auto fail = [&] {
    update_error(lpu, "KMBUpdSys");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nnp = a.get("NNP"), ndof = a.get("NDOF");
  double* u = a.r("U");
  const double* du = a.r("DU");
  double* tcoord = a.r("TCOORD");
  double* tnrot = a.r("TNROT");
  if (!a.ok()) return fail();
  for (int k = 0; k < ndof; ++k) u[k] += du[k];
  // The first three of the six values of a node are translations; du[12] to du[14] move tcoord[6]
  // to tcoord[8]. The rotations cannot simply be added and go through UpdateTrot00.
  for (int v = 0; v < nnp; ++v)
    for (int k = 0; k < 3; ++k) tcoord[3 * v + k] += du[6 * v + k];
  int st = 0;
  UpdateTrot00(nnp, du, tnrot, lpu, st);
  if (st != 0) return fail();
}

// Runs the update of each element at the displacements KMBUpdSys has just stored, handing it its
// own section of TFLE for the element forces. The residual check and KMB_Sint read TFLE
// afterwards, so this must come between them and any change of the displacements.
void KMBELM(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr) {
  (void)iw;
  (void)rw;
  auto fail = [&] {
    update_error(lpu, "KMBELM");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nel = a.get("NEL"), nspring = a.get("nSpring"), mxwelk = a.get("MXWELK");
  if (!a.ok()) return fail();
  a.book("ELK", mxwelk, "SCRA", "RE");
  double* elk = a.r("ELK");
  if (!a.ok()) return fail();
  std::array<double, 60> fc{};
  int istep = 0, ndof = 0;
  if (local_pointer_passes(iwl, rwl, nspring, elk, fc.data(), lpu) != 0) return fail();
  const std::string upd = element_instruction(kInstrUpdate);
  for (int iel = 1; iel <= nel; ++iel) {
    // The pointers are looked up again for each element because the shell and spring routines
    // receive the whole work array.
    elk = a.r("ELK");
    const std::int32_t* meltyp = a.i("MELTYP");
    const std::int32_t* mpevec = a.i("MPEVEC");
    double* tfle = a.r("TFLE");
    if (!a.ok()) return fail();
    // MPEVEC holds starts that count from 1.
    double* fe = tfle + (mpevec[iel - 1] - 1);
    int es = 0;
    switch (meltyp[iel - 1]) {
      case 16: {
        const std::int32_t* mpelhi = a.i("MPELHI");
        const double* elhist = a.r("ELHIST");
        if (!a.ok()) return fail();
        KMB_Beam(iel, elk, elhist + (mpelhi[iel - 1] - 1), a.i("MNPC"), a.i("MPMNPC"),
                 a.r("TCOORD"), fe, a.r("U"), lpu, es);
        break;
      }
      case 24: QuadSh(iwl, rwl, upd, iel, elk, fe, fc.data(), lpu, es); break;
      case 25: TRISH(iwl, rwl, upd, iel, elk, fe, fc.data(), lpu, es); break;
      case 48:
      case 49:
      case 241:
      case 491: Spring00(iwl, rwl, upd, iel, istep, ndof, elk, fe, lpu, es); break;
      // Any other type also passes without error, and its section of TFLE stays as it was.
      default: break;  // type 15 changes only through its stiffness routine
    }
    if (es != 0 || !a.ok()) return fail();
  }
  ARFREE(iwl, "ELK", "NOCLEAN", lpu, a.st);
  if (!a.ok()) return fail();
}

// Sums the forces of the elements attached to each super node into susint, 6 per super node. It
// adds to what is there, so the caller clears susint first. The super nodes are the last nnpsup
// nodes: with nnp = 100 and nnpsup = 2, k = 1 is node 99.
void KMB_SintAdd(double* susint, const double* tfle, const std::int32_t* mpevec,
                 const std::int32_t* mpmnpc, const std::int32_t* mnpc, int nnpsup, int nnp,
                 const std::int32_t* melnp, const std::int32_t* mnelnp, int mxelnp) {
  for (int k = 1; k <= nnpsup; ++k) {
    const int node = nnp - nnpsup + k;
    // A node's row in melnp has room for mxelnp elements, so a larger count must not read into the
    // row of the next node.
    const int n = std::min<int>(mnelnp[node - 1], mxelnp);
    for (int j = 0; j < n; ++j) {
      const int e = melnp[static_cast<long>(mxelnp) * (node - 1) + j];
      if (e < 1) continue;
      for (int p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) {
        if (mnpc[p - 1] != node) continue;
        // The element's forces lie in the order of its node list, 6 per node; the third node's
        // begin 12 reals after the element's start.
        const double* f = tfle + (mpevec[e - 1] - 1) + 6 * (p - mpmnpc[e - 1]);
        for (int c = 0; c < 6; ++c) susint[6 * (k - 1) + c] += f[c];
        // An element counts once for a super node, at the first place the node appears in its
        // list.
        break;
      }
    }
  }
}

// Gathers the shell forces at the super nodes in SuSint and copies them to TFLE of the module's
// area, which is a different array from the local TFLE they are summed from.
void KMB_Sint(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    update_error(lpu, "KMB_Sint");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nnpsup = a.get("NNPSUP"), nnp = a.get("NNP"), mxelnp = a.get("MXELNP");
  double* susint = a.r("SuSint");
  if (!a.ok()) return fail();
  std::fill(susint, susint + 6 * nnpsup, 0.0);
  KMB_SintAdd(susint, a.r("TFLE"), a.i("MPEVEC"), a.i("MPMNPC"), a.i("MNPC"), nnpsup, nnp,
              a.i("MELNP"), a.i("MNELNP"), mxelnp);
  LocalArea x(iw, rw, lpu, false);
  double* tfle = x.r("TFLE");
  if (!a.ok() || !x.ok()) return fail();
  const std::int32_t len = ARSIZE(iw, "TFLE", lpu, x.st);
  // The copy is cut to the length of the receiving array.
  std::copy(susint, susint + std::min(6 * nnpsup, len), tfle);
}

// One full increment of the local model under super node displacements v (6 each): stiffness,
// loads, condensation, expansion, update of the geometry, element forces. The order matters, since
// KMBS2L works on SYSSTF and SYSVEC as they stand after the condensation, and KMBELM needs the
// updated displacements. The first failing step keeps the later ones from running.
void KMBINC(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, const double* v,
            int lpu, int& ierr) {
  auto fail = [&] {
    update_error(lpu, "KMBINC");
    ierr = -1;
  };
  int st = 0;
  KMBSTF(iwl, rwl, lpu, st);
  if (st != 0) return fail();
  LocalArea x(iw, rw, lpu, false);
  const double* kmblc = x.r("KMBLC");
  const double* beampr = x.r("BEAMPR");
  if (!x.ok()) return fail();
  KMBLOA(iwl, rwl, kmblc, lpu, st);
  if (st == 0) KMBL2S(iwl, rwl, iw, rw, lpu, st);
  if (st == 0) KMBS2L(iwl, rwl, v, beampr[1], lpu, st);
  if (st == 0) KMBUpdSys(iwl, rwl, lpu, st);
  if (st == 0) KMBELM(iwl, rwl, iw, rw, lpu, st);
  if (st != 0) return fail();
}

// One local iteration: an increment with zero super node displacements, so that just the internal
// nodes move. It clears KMBLC and sets the second value of BEAMPR to 1 in the module's area and
// does not restore them, so a caller must read what it needs beforehand.
void KMBITR(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    update_error(lpu, "KMBITR");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  a.put("ITER", a.get("ITER") + 1);
  LocalArea x(iw, rw, lpu, false);
  double* kmblc = x.r("KMBLC");
  double* beampr = x.r("BEAMPR");
  const std::int32_t nlc = ARSIZE(iw, "KMBLC", lpu, x.st);
  if (!a.ok() || !x.ok()) return fail();
  // The super nodes are held and no new load comes.
  std::fill(kmblc, kmblc + nlc, 0.0);
  // A factor of 1 also spares KMBS2L its second solve.
  beampr[1] = 1.0;
  const std::array<double, 6 * kUpdateMaxSuperNodes> held{};
  int st = 0;
  KMBINC(iwl, rwl, iw, rw, held.data(), lpu, st);
  if (st != 0) return fail();
}

// Brings the local model up to the beam's new displacements: the beam's increment is turned into
// super node displacements, expanded and applied, the model is iterated if needed, and the super
// node forces go back to the beam's area. The first expansion forms no new stiffness; it uses
// SYSSTF and SYSVEC as an earlier condensation left them.
void KMB_Retrack(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu,
                 int& ierr) {
  auto fail = [&] {
    update_error(lpu, "KMB_Retrack");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  LocalArea x(iw, rw, lpu, false);
  const int nlonotot = a.get("nLoNoTot"), nnp = a.get("NNP"), nnpsup = a.get("NNPSUP");
  const int icoro = a.get("I_CORO"), locitr = a.get("LOCITR"), ieqcor = a.get("IEQCOR");
  const double* xu = x.r("U");
  const double* xdu = x.r("DU");
  const double* xtnrot = x.r("TNROT");
  double* beampr = x.r("BEAMPR");
  double* xtransi = x.r("TRANSI");
  // Two super nodes are the least, because the length below is taken between the first and the
  // second.
  if (!a.ok() || !x.ok() || nnpsup < 2 || nnpsup > kUpdateMaxSuperNodes) return fail();
  // Must be read before any iteration, since KMBITR overwrites it with 1.
  const double f = beampr[1];
  double* ugsup1 = a.r("UGSUP1");
  const double* tcoord = a.r("TCOORD");
  if (!a.ok()) return fail();
  std::copy(xu, xu + 6, ugsup1);
  const double* s1 = tcoord + 3 * (nnp - nnpsup);
  const double* s2 = s1 + 3;
  // The length before this step's movement, as KMBUpdSys has not yet changed TCOORD.
  const double l = std::hypot(s2[0] - s1[0], s2[1] - s1[1], s2[2] - s1[2]);
  int st = 0;
  // Uses TRANSI as the last update left it, so this must come before the new frame is stored
  // below.
  KMB_Trans2(xdu, a.r("TRANSI"), a.r("USUPPR"), a.r("USUP"), a.r("DUSUP"), l, nnpsup, lpu, st);
  if (st != 0 || !a.ok()) return fail();
  std::array<double, 9> t{};
  const double* xini = a.r("X_INI");
  if (!a.ok()) return fail();
  KMB_UpdFrame(a.r("TRANS0"), xini, xini + 3, xtnrot, xtnrot + 9, xu, xu + 6, t.data(), lpu, st);
  double* transi = a.r("TRANSI");
  if (st != 0 || !a.ok()) return fail();
  std::copy(t.begin(), t.end(), transi);
  // The module's area gets the same frame, so that both sides agree on the member's axes.
  std::copy(t.begin(), t.end(), xtransi);
  std::array<double, 6 * kUpdateMaxSuperNodes> v{};
  const double* dusup = a.r("DUSUP");
  if (!a.ok()) return fail();
  std::copy(dusup, dusup + 6 * nnpsup, v.begin());

  // KMBITR counts up from here, so ITER ends as the number of iterations of this update.
  a.put("ITER", 0);
  if (!a.ok()) return fail();
  KMBS2L(iwl, rwl, v.data(), f, lpu, st);
  if (st == 0) KMBUpdSys(iwl, rwl, lpu, st);
  if (st == 0)
    KMB_CumLoa(a.r("CLOADI"), a.i("MLOTOT"), nlonotot, a.r("CUMLOA"), f);
  if (st == 0 && a.ok()) KMBELM(iwl, rwl, iw, rw, lpu, st);
  // A requested LOCITR is a fixed count, with no test of the residual between iterations.
  for (int i = 0; i < locitr && st == 0; ++i) KMBITR(iwl, rwl, iw, rw, lpu, st);
  // Without local iterations and without the equilibrium correction the
  // expansion alone would leave the shells' residual in the local model for
  // good, and the forces handed to the beam would be the linear prediction
  // of the step: a yielding or buckling shell model would never show in
  // the beam. Such a model is iterated with its super nodes held until its
  // internal degrees of freedom are in balance.
  // A model in balance already (an elastic one after its expansion) is
  // not iterated: a correction of round-off would be solved on the weak
  // drilling stiffness of nearly flat shell meshes.
  if (locitr < 1 && ieqcor == 0) {
    // The residual is tested before each iteration, so a balanced model gets none. Using up the
    // limit is not an error: the update goes on with the forces reached.
    for (int i = 0; i < kBalanceMaxIterations && st == 0; ++i) {
      const double ratio = local_residual_ratio(iwl, rwl, lpu, st);
      if (st != 0 || ratio <= kBalanceTolerance) break;
      KMBITR(iwl, rwl, iw, rw, lpu, st);
    }
  }
  // The forces are gathered after the last iteration, so that the beam receives those of the final
  // state.
  if (st == 0) KMB_Sint(iwl, rwl, iw, rw, lpu, st);
  if (st == 0) KMB_RESULT(iwl, rwl, lpu, st);
  if (st != 0 || !a.ok()) return fail();
  beampr = x.r("BEAMPR");
  if (!x.ok()) return fail();
  beampr[2] = icoro;
}

}  // namespace zanto
