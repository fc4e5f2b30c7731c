// The steps of the linear-mode analysis: the unit right-hand sides (member-end
// forces and moments, unit accelerations), one factorisation and solution
// for all of them, and per solution the element update and the hot-spot
// stresses (see lin_steps.h).
#include "results/linear_mode/lin_steps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "analysis/nonlinear/element_update_dispatch.h"
#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/load_vectors.h"
#include "analysis/nonlinear/solution_diagnostics.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/result_tables.h"
#include "input/small_utilities.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "numerics/dense_inversion.h"
#include "numerics/rotation_updates.h"
#include "results/weld_line_output.h"

namespace zanto {

namespace {

// Shell element types that carry hot spots.
constexpr int kLinQuadShell = 24;
constexpr int kLinTriShell = 25;

// Returns nothing, so that a step can store its line, set the status and leave in one statement.
// The status is written only on failure; a successful step leaves the caller's value as it was.
void lin_fail(int lpu, std::string_view routine, int& ierr) {
  MSGSTO(lpu, -1, "*** ERROR IN " + std::string(routine) + " ***", "Store");
  ierr = -1;
}

// LIN_1310 uses this one test both to count the hot spots and to number them, so the two cannot
// disagree. Element numbers count from 1.
bool lin_is_hot_spot(int e, const std::int32_t* meltyp, const std::int32_t* melweld) {
  return (meltyp[e - 1] == kLinQuadShell || meltyp[e - 1] == kLinTriShell) &&
         melweld[e - 1] >= 1;
}

// Values of F2S record k: its value count and value i (the nearest integer;
// 0 beyond the count).
int lin_record_size(int k, const std::int32_t* mpf2sdat) { return mpf2sdat[k] - mpf2sdat[k - 1]; }
// MPF2SDAT holds starts counted from 1, hence the - 2: for a record starting at 9, value 1 is at
// index 8. Missing trailing values read as 0, so callers that need another default test the size
// first.
int lin_record_value(int k, int i, const std::int32_t* mpf2sdat, const double* f2sdata) {
  if (i < 1 || i > lin_record_size(k, mpf2sdat)) return 0;
  return nint(f2sdata[mpf2sdat[k - 1] + i - 2]);
}

}  // namespace

void LIN_0010(double* elhist, const std::int32_t* mpelhi, int nel, int lpu, int& ierr) {
  if (nel < 1) return lin_fail(lpu, "LIN_0010", ierr);
  for (int e = 1; e <= nel; ++e) {
    // Equal starts mean an element without history. With starts 1, 5, 5, 9 element 2 has none, and
    // without this test its turn would change the first value of element 3.
    if (mpelhi[e] > mpelhi[e - 1]) {
      double& first = elhist[mpelhi[e - 1] - 1];
      first = std::abs(first);
    }
  }
}

void LIN_1010(int iel, int idof, int node, int neq, const std::int32_t* mpar,
              const std::int32_t* madof, const std::int32_t* meqn, const double* ttcc,
              const std::int32_t* mpmceq, const std::int32_t* mmceq, const std::int32_t* mnt,
              const double* trot, double* rhs, int lpu, int& ierr) {
  (void)neq;
  double v[6] = {}, w[3];
  // The direction must lie in 1..6, which LIN_1000 checks before the call. Directions 1 to 3 are
  // the force components and 4 to 6 the moments.
  v[idof - 1] = 1.0;
  int st = 0;
  // Element axes to global axes, then into the node's own axes.
  const double* te = trot + 9 * static_cast<std::ptrdiff_t>(iel - 1);
  // VECTRA turns three components at a time, so the forces (from 1) and the moments (from 4) need
  // a call each. TROT holds 9 reals per matrix: the one of element 3 starts at 18.
  VECTRA(te, v, w, 6, 3, 1, 2, lpu, st);
  VECTRA(te, v, w, 6, 3, 4, 2, lpu, st);
  // A node outside the model has no axes of its own; the assembly below
  // refuses it.
  const bool in_model = node >= 1 && node <= mpar[0];
  // MNT above 0 is the number of the node's own matrix in TROT; otherwise the vector stays in
  // global axes. The last flag but two is 1 here and 2 above, because this turn goes into the
  // local axes and not out of them.
  if (in_model && mnt[node - 1] > 0) {
    const double* tn = trot + 9 * static_cast<std::ptrdiff_t>(mnt[node - 1] - 1);
    VECTRA(tn, v, w, 6, 3, 1, 1, lpu, st);
    VECTRA(tn, v, w, 6, 3, 4, 1, lpu, st);
  }
  // A vector whose rotation failed is not added to the right-hand side.
  if (st == 0) ADDNV(v, ttcc, mpar, madof, meqn, mpmceq, mmceq, node, lpu, rhs, st);
  if (st != 0) lin_fail(lpu, "LIN_1010", ierr);
}

void LIN_AccLoad(int idof, int nnp, int neq, const std::int32_t* mpar, const std::int32_t* madof,
                 const std::int32_t* meqn, const double* ttcc, const std::int32_t* mpmceq,
                 const std::int32_t* mmceq, const std::int32_t* mnt, const double* trot,
                 const double* tnmass, double* work, double* rhs, int lpu, int& ierr) {
  (void)neq;
  // The work vector is shared by all acceleration directions, so it is cleared to remove the
  // masses of the direction before. Direction 3 of node 2 then lands at 6 * 1 + 3 - 1 = 8.
  std::fill(work, work + 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  for (int n = 1; n <= nnp; ++n) {
    const std::ptrdiff_t at = 6 * static_cast<std::ptrdiff_t>(n - 1) + idof - 1;
    work[at] = tnmass[at];
  }
  int st = 0;
  NV2EQ(nnp, work, rhs, 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, 1.0, lpu, st);
  // No error line is stored here; LIN_1000 sees the status and stores its own.
  if (st != 0) ierr = -1;
}

void LIN_1000(int nel, int nnp, int neq, int nrhside, int nf2sdata, const std::int32_t* mpf2sdat,
              const double* f2sdata, const std::int32_t* mpar, const std::int32_t* madof,
              const std::int32_t* meqn, const double* ttcc, const std::int32_t* mpmceq,
              const std::int32_t* mmceq, const std::int32_t* mnt, const double* trot,
              const std::int32_t* mpmnpc, const std::int32_t* mnpc, const double* tnmass,
              double* tscra2, double* rhside, int lpu, int& ierr) {
  // The column number runs on through both passes and is advanced once per direction, not per
  // record. LIN_1300 relies on the result: columns up to nForRHS belong to F2S, the rest to A2S.
  int irhs = 0;
  auto column = [&] { return rhside + static_cast<std::ptrdiff_t>(irhs - 1) * neq; };
  // Force right-hand sides first, then the accelerations, whatever the
  // order of the records.
  for (int pass = 1; pass <= 2; ++pass) {
    for (int k = 1; k <= nf2sdata; ++k) {
      if (lin_record_size(k, mpf2sdat) < 1) continue;
      const int kind = lin_record_value(k, 1, mpf2sdat, f2sdata);
      if (kind != pass) continue;
      int code = 0, node = 0, iel = 0;
      if (kind == 1) {
        iel = lin_record_value(k, 2, mpf2sdat, f2sdata);
        code = lin_record_value(k, 3, mpf2sdat, f2sdata);
        // A record without a fourth value loads end 1. An end that is given must lie within the
        // element's own node count, which is the difference of two MPMNPC starts.
        const int end =
            lin_record_size(k, mpf2sdat) >= 4 ? lin_record_value(k, 4, mpf2sdat, f2sdata) : 1;
        // An element or end outside the model cannot be loaded.
        if (iel < 1 || iel > nel || end < 1 || end > mpmnpc[iel] - mpmnpc[iel - 1])
          return lin_fail(lpu, "LIN_1000", ierr);
        node = mnpc[mpmnpc[iel - 1] + end - 2];
      } else {
        // Acceleration records name no element, so their code is the second value and not the
        // third.
        code = lin_record_value(k, 2, mpf2sdat, f2sdata);
      }
      int count = 0, st = 0;
      std::int32_t list[6] = {};
      // One code can stand for several directions. A record whose code gives three of them fills
      // three consecutive columns.
      DOFLST(code, count, list, lpu, st);
      if (st != 0) return lin_fail(lpu, "LIN_1000", ierr);
      for (int i = 0; i < count; ++i) {
        // The counter is raised before the test, so a surplus direction fails before anything is
        // written beyond the last column.
        if (++irhs > nrhside || list[i] > 6) return lin_fail(lpu, "LIN_1000", ierr);
        if (kind == 1) {
          LIN_1010(iel, list[i], node, neq, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot,
                   column(), lpu, st);
        } else {
          LIN_AccLoad(list[i], nnp, neq, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot,
                      tnmass, tscra2, column(), lpu, st);
        }
        if (st != 0) return lin_fail(lpu, "LIN_1000", ierr);
      }
    }
  }
  // Too few right-hand sides fail as well, since the remaining columns would be solved without a
  // load.
  if (irhs != nrhside) lin_fail(lpu, "LIN_1000", ierr);
}

void LIN_1100(int isolvr, double epssol, int neq, int nrhside, std::int32_t* msol, double* tk,
              double* rhside, double* tscra, std::int32_t* madof, std::int32_t* meqn, int mxelnp,
              int nnp, std::int32_t* mnpex, std::int32_t* melex, std::int32_t* melnp,
              std::int32_t* mnelnp, int lpu, int& ierr) {
  std::int32_t ieqerr = 0, kount = 0, st = 0;
  double ratio = 0.0, detlog = 0.0;
  const double eps[1] = {epssol};
  MSOLVE(isolvr, 3, msol, ieqerr, tk, rhside, tscra, eps, neq, neq, nrhside, kount, ratio, detlog,
         lpu, st);
  // Only a negative status is a failure. The solutions then stand in RHSIDE, in the place of the
  // loads.
  if (st >= 0) return;
  // A failed equation is named with its node, freedom and elements first;
  // any other solver failure fails as well.
  if (st <= -2 && ieqerr >= 1) {
    // The report has a status of its own, so its outcome cannot affect the failure stored below.
    int e2 = 0;
    ERRSOL(ieqerr, nnp, 6 * nnp, meqn, madof, mnpex, melex, mnelnp, melnp, mxelnp, lpu, e2);
  }
  lin_fail(lpu, "LIN_1100", ierr);
}

void LIN_1200(std::int32_t* iwa, double* rwa, const double* rhs, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const int nnp = m.get("NNP");
  const std::int32_t* madof = m.I("MADOF");
  const std::int32_t* meqn = m.I("MEQN");
  const std::int32_t* mpmceq = m.I("MPMCEQ");
  const std::int32_t* mmceq = m.I("MMCEQ");
  const double* ttcc = m.R("TTCC");
  double* du = m.R("DU");
  double* u = m.R("U");
  double* tfle = m.R("TFLE");
  double* tnrot = m.R("TNROT");
  const double* backup = m.R("TNROTBCK");
  std::int32_t* mevent = m.I("MEVENT");
  // MADOF holds the first freedom of each node, counted from 1, with one entry past the last node:
  // ten nodes of six freedoms end in 61, which gives 60. It is read only when all the lookups
  // succeeded.
  const int ndof = m.ok() ? madof[nnp] - 1 : 0;
  if (!m.ok() || m.size("DU") < ndof || m.size("U") < ndof || m.size("TNROTBCK") < 9 * nnp ||
      m.size("TNROT") < 9 * nnp)
    return lin_fail(lpu, "LIN_1200", ierr);
  std::fill(du, du + m.size("DU"), 0.0);
  GETEVC(rhs, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, ndof, du);
  // The total displacements are replaced and not added to, which keeps the solution of each
  // right-hand side independent of the ones before.
  std::copy(du, du + ndof, u);
  std::fill(tfle, tfle + m.size("TFLE"), 0.0);
  // Every right-hand side starts from the node rotations of the state
  // before the first.
  std::copy(backup, backup + 9 * static_cast<std::ptrdiff_t>(nnp), tnrot);
  int st = 0;
  // The rotations must be restored before this update and be up to date before X_ELEM, which works
  // on the new state. A failure at any stage stops the sequence.
  UpdateTrot00(nnp, du, tnrot, lpu, st);
  if (st != 0) return lin_fail(lpu, "LIN_1200", ierr);
  int nev = 0;
  X_ELEM(iwa, rwa, nev, mevent, 1.0, 0, lpu, st);
  if (st != 0) return lin_fail(lpu, "LIN_1200", ierr);
  Final_Update(iwa, rwa, lpu, st);
  if (st != 0) lin_fail(lpu, "LIN_1200", ierr);
}

void LIN_1310(int j, int ncol, int nhot, int nel, double* target, int neresshl,
              const double* telres, int nwmnpc, const std::int32_t* melweld,
              const std::int32_t* melex, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
              int if2s_str, int natt, int lpu, int& ierr) {
  int count = 0;
  for (int e = 1; e <= nel; ++e) count += lin_is_hot_spot(e, meltyp, melweld) ? 1 : 0;
  if (count != nhot) return lin_fail(lpu, "LIN_1310", ierr);
  // Attribute a reads column first + a - 1, so three attributes use columns 6, 7, 8 or 21, 22, 23.
  const int first = if2s_str == 1 ? 6 : 21;
  int st = 0;
  for (int a = 1; a <= natt; ++a) {
    int h = 0;
    for (int e = 1; e <= nel; ++e) {
      if (!lin_is_hot_spot(e, meltyp, melweld)) continue;
      int inode = 1, gst = 0;
      const double value = GTERES(melex[e - 1], inode, first + a - 1, melex, mpmnpc, telres,
                                  neresshl, nel, nwmnpc, lpu, gst);
      // A failed lookup is remembered but does not stop the loop; the table is filled to the end
      // and the step fails afterwards.
      if (gst != 0) st = gst;
      if (++h > nhot) return lin_fail(lpu, "LIN_1310", ierr);
      // The right-hand side runs fastest, as pkg_table expects when it writes the file. With ncol
      // = 4 and nhot = 3, value (2, 3, 2) goes to 1 + 4 * (2 + 3 * 1) = 21.
      target[(j - 1) + static_cast<std::ptrdiff_t>(ncol) * ((h - 1) + static_cast<std::ptrdiff_t>(nhot) * (a - 1))] = value;
    }
    if (h != nhot) return lin_fail(lpu, "LIN_1310", ierr);
  }
  if (st != 0) lin_fail(lpu, "LIN_1310", ierr);
}

void LIN_1300(std::int32_t* iwa, double* rwa, int irhs, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  int natt = m.get("nF2S_Att");
  // An attribute count outside 1..3 is taken as 3, and the size check below uses the corrected
  // value.
  if (natt < 1 || natt > 3) natt = 3;
  const int nel = m.get("NEL"), nhot = m.get("nHot"), nforrhs = m.get("nForRHS");
  const int naccrhs = m.get("nAccRHS"), nwmnpc = m.get("NWMNPC"), if2s_str = m.get("iF2S_Str");
  int st = 0;
  WldLin00(iwa, rwa, irhs, 1.0, lpu, st);
  if (st != 0) return lin_fail(lpu, "_LIN_1300", ierr);
  const bool force = irhs <= nforrhs;
  double* target = m.R(force ? "F2S" : "A2S");
  const double* telres = m.R("TELRES");
  const std::int32_t* melweld = m.I("MELWELD");
  const std::int32_t* melex = m.I("MELEX");
  const std::int32_t* meltyp = m.I("MELTYP");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const int ncol = force ? nforrhs : naccrhs;
  // These checks come before TELRES or the target is used. They also make sure that NWMNPC is at
  // least 1 before it divides, and that the target has room for all attributes.
  if (!m.ok() || nwmnpc < 1 || irhs < 1 || irhs > nforrhs + naccrhs ||
      m.size(force ? "F2S" : "A2S") < ncol * nhot * natt)
    return lin_fail(lpu, "_LIN_1300", ierr);
  // The result columns that TELRES holds.
  const int ncolres = m.size("TELRES") / nwmnpc;
  // Acceleration rows start again from 1 in their own table: with 12 force right-hand sides,
  // number 13 becomes row 1 of A2S.
  LIN_1310(force ? irhs : irhs - nforrhs, ncol, nhot, nel, target, ncolres,
           telres, nwmnpc, melweld, melex, meltyp, mpmnpc, if2s_str, natt, lpu, st);
  if (st != 0) lin_fail(lpu, "_LIN_1300", ierr);
}

}  // namespace zanto
