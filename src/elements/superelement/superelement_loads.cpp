// Loads of a super element's local model (see superelement_loads.h).
#include "elements/superelement/superelement_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/views.h"
#include "data/named_array_copy.h"
#include "elements/superelement/superelement_local_views.h"
#include "linalg/element_assembly.h"
#include "linalg/equation_system.h"
#include "model/passive_load_transfer.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// A node whose six load values have a smaller norm is not loaded.
constexpr double kLoadedNorm = 1.0e-10;
// A geometry slot whose first value is smaller is free.
constexpr double kFreeSlot = 1.0e-10;
// Kinds of load record, told apart by the sixth word.
constexpr int kPatchLoad = 1;
constexpr int kNodalLoads = 101;
// Type number written to MGETYP for the geometry made by KMB_ThickGeo.
constexpr int kThickenedGeometry = 10;
// Words of a load record before the nodal entries, and of one entry.
constexpr int kNodalHead = 6;
// A node number followed by its six load values.
constexpr int kNodalEntry = 7;

void loa01_error(int lpu) { unit_write_line(lpu, " * ERROR   IN ROUTINE KMB_Loa01 *"); }

}  // namespace

// Gives the elements that lie wholly within the loaded nodes one new geometry with a thickness
// raised by factor. The old geometry stays untouched, as elements outside the patch may still use
// it.
void KMB_ThickGeo(const std::int32_t* nodes, int n, double factor, double* tcrgeo,
                  std::int32_t* mgetyp, int mxgepr, int nge, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, std::int32_t* melgeo, int nel) {
  // The nodes of element e are at positions mpmnpc[e-1] to mpmnpc[e] - 1, counted from 1. One node
  // outside the list is enough to exclude the element, and an element without nodes is excluded by
  // the last line.
  auto inside = [&](int e) {
    for (int p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p)
      if (std::find(nodes, nodes + n, mnpc[p - 1]) == nodes + n) return false;
    return mpmnpc[e] > mpmnpc[e - 1];
  };
  int newgeo = 0;
  for (int e = 1; e <= nel; ++e) {
    if (!inside(e)) continue;
    // The slot is made once, when the first element qualifies, so no slot is used up if none does.
    // Later elements share it and take the first one's thickness times factor: 20 with factor 1.5
    // gives 30 for all of them.
    if (newgeo == 0) {
      int slot = 0;
      for (int g = 1; g <= nge && slot == 0; ++g)
        if (tcrgeo[static_cast<long>(g - 1) * mxgepr] < kFreeSlot) slot = g;
      if (slot == 0) return;  // no free slot: nothing changes
      const int old = melgeo[e - 1];
      // TCRGEO holds mxgepr values per geometry, the thickness first. That same first value marks
      // a free slot, so writing it below also takes the slot.
      const double thick = tcrgeo[static_cast<long>(old - 1) * mxgepr];
      mgetyp[slot - 1] = kThickenedGeometry;
      tcrgeo[static_cast<long>(slot - 1) * mxgepr] = factor * thick;
      newgeo = slot;
      unit_write_line(kUnitTerminalOut,
                      Edit(" NGE & IELGEO & IGENEW:").i(nge, 8).i(old, 8).i(slot, 8).str());
      unit_write_line(kUnitTerminalOut, Edit(" Thick                :").e(thick, 12, 4).str());
      unit_write_line(kUnitTerminalOut,
                      Edit(" Thick  New           :").e(factor * thick, 12, 4).str());
    }
    melgeo[e - 1] = newgeo;
    unit_write_line(kUnitTerminalOut, Edit(" New Geo for element:").i(e, 8).str());
  }
}

// Adds one load record to the load block of its load case. Values are added, never set, so several
// records of one case sum up and the block must be zero before the first.
void KMB_Loa01(const double* rec, double* conloa, int nnp, const double* tcoord,
               std::int32_t* nodes, const double* trans0, double* tcrgeo, std::int32_t* mgetyp,
               int mxgepr, int nge, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               std::int32_t* melgeo, int nel, int nkmbloa, int lpu, int& ierr) {
  const int kind = nint(rec[5]);
  if (kind == kNodalLoads) {
    const int n = nint(rec[1]);
    for (int j = 0; j < n; ++j) {
      // Entries follow the six leading words, seven words apart: the second entry (j = 1) starts
      // at rec[13].
      const double* entry = rec + kNodalHead + kNodalEntry * j;
      const int v = nint(entry[0]);
      if (v < 1 || v > nnp) {
        loa01_error(lpu);
        ierr -= 1;
        return;
      }
      // A node named twice receives the sum. These values go in as given; the turn into the beam
      // frame below applies to the patch force alone.
      for (int k = 0; k < 6; ++k) conloa[6 * (v - 1) + k] += entry[1 + k];
    }
    return;
  }
  if (kind != kPatchLoad) {
    loa01_error(lpu);
    ierr -= 1;
    return;
  }
  // The force into the beam frame.
  std::array<double, 3> f = {rec[2], rec[3], rec[4]}, w{};
  std::int32_t st = 0;
  // The turned force is used from f further down, with w as work space.
  VECTRA(trans0, f.data(), w.data(), 3, 3, 1, 1, lpu, st);
  if (st != 0) {
    loa01_error(lpu);
    ierr -= 1;
    return;
  }
  const double factor = rec[10];
  unit_write_line(kUnitTerminalOut, Edit(" Thick Fac =").e(factor, 12, 4).str());
  // Taken from the second and third coordinates of the first node, so the patch assumes a model
  // whose nodes all lie at this radius from the local x axis.
  const double radius = std::hypot(tcoord[1], tcoord[2]);
  // Word 10 is the patch width as an arc length on the radius: its half
  // angle, in degrees like the node angles it is compared with.
  double half = radius > 0.0 ? rec[9] / (2.0 * radius) * 180.0 / std::numbers::pi : 360.0;
  // With radius 500 and width 200 the half angle is 200 / 1000 * 180 / pi, about 11.46 degrees.
  const double theta0 = rec[7], x0 = rec[6], length = rec[8];
  std::array<double, 5> region = {0.0, x0 - length / 2.0, x0 + length / 2.0, theta0 - half,
                                  theta0 + half};
  // A full circle is set directly, because wrapping would collapse it: theta0 = 0 with half = 180
  // would turn both limits into 180.
  if (half >= 180.0) {
    region[3] = 0.0;
    region[4] = 360.0;
  } else {
    // Brings both limits into 0 to 360. A patch across the zero angle then has a start above its
    // end: theta0 = 5 with half = 11.46 gives 353.54 and 16.46, and SECTIN receives it in that
    // form.
    for (int k : {3, 4}) {
      while (region[k] >= 360.0) region[k] -= 360.0;
      while (region[k] < 0.0) region[k] += 360.0;
    }
  }
  int n = 0;
  for (int v = 1; v <= nnp; ++v)
    if (SECTIN(region.data(), tcoord + 3 * (v - 1)) == 1) nodes[n++] = v;
  // Also keeps the division by n below from meeting zero.
  if (n == 0) {
    loa01_error(lpu);
    ierr -= 1;
    return;
  }
  // Equal shares whatever the spacing of the nodes: a force of 1000 on four nodes gives 250 each.
  // The three moment values are not changed.
  for (int j = 0; j < n; ++j)
    for (int k = 0; k < 3; ++k) conloa[6 * (nodes[j] - 1) + k] += f[k] / n;
  if (factor > 1.0) {
    // The thickening changes the geometry of the whole model, not that of one load case, so it is
    // accepted only when there is a single record.
    if (nkmbloa < 2) {
      KMB_ThickGeo(nodes, n, factor, tcrgeo, mgetyp, mxgepr, nge, mnpc, mpmnpc, melgeo, nel);
    } else {
      loa01_error(lpu);
      unit_write_line(lpu, " * Rigid Load available if only one kmbloa is specified");
      unit_write_line(lpu, Edit("   Thickness factor :").e(factor, 12, 4).str());
      unit_write_line(lpu, Edit("   Number of KMbLoa :").i(nkmbloa, 8).str());
      ierr -= 1;
    }
  }
}

// Writes the loaded nodes of case m at positions mplodn[m-1] to mplodn[m] - 1 and sets the start
// of the next case. The cases must therefore be done in order from 1, with mplodn[0] = 1. If case
// 1 loads nodes 4 and 9, mplodn[1] becomes 3.
void KMB_Loa03(const double* conloa, int nnp, std::int32_t* mplodn, std::int32_t* mlodno,
               int m) {
  int p = mplodn[m - 1];
  for (int v = 1; v <= nnp; ++v) {
    const double* c = conloa + 6 * (v - 1);
    double s = 0.0;
    for (int k = 0; k < 6; ++k) s += c[k] * c[k];
    if (std::sqrt(s) >= kLoadedNorm) mlodno[p++ - 1] = v;
  }
  mplodn[m] = p;
}

// Collects the loaded nodes of all cases once each, in order of first appearance: 4, 9 for one
// case and 9, 2 for the next give 4, 9, 2. KMB_Loa05 adds a node's whole load for each entry, so a
// duplicate would load that node twice.
void KMB_Loa04(int nldcs, const std::int32_t* mplodn, const std::int32_t* mlodno, int& count,
               std::int32_t* mlotot) {
  count = 0;
  for (int p = mplodn[0]; p < mplodn[nldcs]; ++p) {
    const int v = mlodno[p - 1];
    if (std::find(mlotot, mlotot + count, v) == mlotot + count) mlotot[count++] = v;
  }
}

// Turns the load records into one block of 6 * NNP values per load case in CONLOA, then derives
// the node lists that KMBLOA uses in each later load step.
void KMB_ini_load(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMB_ini_load ***");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nnp = a.get("NNP"), nldcs = a.get("NLDCS"), nkmbloa = a.get("NKMBLOA");
  const int mxkmbloa = a.get("MXKMBLOA"), mxgepr = a.get("MXGEPR"), nge = a.get("NGE");
  const int nel = a.get("NEL");
  if (!a.ok()) return fail();
  a.book("MSCRA", nnp, "SCRA", "IN");
  if (!a.ok()) return fail();
  int nfound = 0;
  for (int r = 0; r < nkmbloa; ++r) {
    const double* kmbloa = a.r("KMBLOA");
    std::int32_t* mexloa = a.i("MEXLOA");
    double* conloa = a.r("CONLOA");
    if (!a.ok()) return fail();
    const double* rec = kmbloa + static_cast<long>(r) * mxkmbloa;
    const int lc = nint(rec[0]);
    // Load case numbers get an internal index in order of appearance: records of cases 5, 8, 5
    // give m = 1, 2, 1. An unknown number yields nfound + 1, which the next test recognises.
    int m = static_cast<int>(std::find(mexloa, mexloa + nfound, lc) - mexloa) + 1;
    if (m > nfound) {
      if (nfound >= nldcs) return fail();  // more load cases than booked
      mexloa[nfound++] = lc;
    }
    int lst = 0;
    KMB_Loa01(rec, conloa + 6L * nnp * (m - 1), nnp, a.r("TCOORD"), a.i("MSCRA"), a.r("TRANS0"),
              a.r("TCRGEO"), a.i("MGETYP"), mxgepr, nge, a.i("MNPC"), a.i("MPMNPC"),
              a.i("MELGEO"), nel, nkmbloa, lpu, lst);
    if (lst != 0 || !a.ok()) return fail();
  }
  // The pointers used below are fetched after this release, so they do not depend on the arrays
  // keeping their places.
  ARFREE(iwl, "MSCRA", "NOCLEAN", lpu, a.st);
  std::int32_t* mplodn = a.i("MPLODN");
  std::int32_t* mlodno = a.i("MLODNO");
  std::int32_t* mlotot = a.i("MLOTOT");
  const double* conloa = a.r("CONLOA");
  if (!a.ok()) return fail();
  mplodn[0] = 1;
  // Runs over all booked cases; one whose block is zero gets an empty range, with equal start and
  // end.
  for (int m = 1; m <= nldcs; ++m)
    KMB_Loa03(conloa + 6L * nnp * (m - 1), nnp, mplodn, mlodno, m);
  int count = 0;
  KMB_Loa04(nldcs, mplodn, mlodno, count, mlotot);
  a.put("nLoNoTot", count);
  if (!a.ok()) return fail();
}

// Combines the load cases into cloadi by pairs of case number and factor that follow the pair
// count. {2, 5, 1.5, 8, 0.5} means 1.5 times case 5 plus 0.5 times case 8. A case number 0 ends
// the list early.
void KMBloa10(const double* kmblc, const std::int32_t* mplodn, const std::int32_t* mlodno,
              const double* conloa, const std::int32_t* mexloa, double* cloadi, int nldcs,
              int nnp, int lpu, int& ierr) {
  const int n = nint(kmblc[0]);
  for (int j = 0; j < n; ++j) {
    const int lc = nint(kmblc[1 + 2 * j]);
    if (lc == 0) break;
    const double f = kmblc[2 + 2 * j];
    const int m = static_cast<int>(std::find(mexloa, mexloa + nldcs, lc) - mexloa) + 1;
    if (m > nldcs) continue;  // no records of this load case
    for (int p = mplodn[m - 1]; p < mplodn[m]; ++p) {
      const int v = mlodno[p - 1];
      if (v < 1 || v > nnp) {
        unit_write_line(lpu, " * ERROR   IN ROUTINE KMBloa10 *");
        ierr -= 1;
        return;
      }
      // Offset of the load case block, then of the node within it.
      const double* c = conloa + 6L * nnp * (m - 1) + 6 * (v - 1);
      for (int k = 0; k < 6; ++k) cloadi[6 * (v - 1) + k] += f * c[k];
    }
  }
}

// Adds the signed six values of each listed node to the system vector through ADDNV, which gets
// the equation and constraint tables to place them.
void KMB_Loa05(const double* loads, double* sv, const std::int32_t* nodes, int n,
               const double* ttcc, const std::int32_t* mpar, const std::int32_t* madof,
               const std::int32_t* meqn, const std::int32_t* mpmceq, const std::int32_t* mmceq,
               double sign, int lpu, int& ierr) {
  std::array<double, 6> nv{};
  for (int j = 0; j < n; ++j) {
    const int v = nodes[j];
    for (int k = 0; k < 6; ++k) nv[k] = sign * loads[6 * (v - 1) + k];
    std::int32_t st = 0;
    ADDNV(nv.data(), ttcc, mpar, madof, meqn, mpmceq, mmceq, v, lpu, sv, st);
    if (st != 0) {
      unit_write_line(lpu, " * ERROR   IN ROUTINE KMB_Loa05 *");
      ierr -= 1;
      return;
    }
  }
}

// Leaves two vectors of length neq in sysvec: the right-hand side for the solution first, the
// applied loads alone behind it. The array must hold 2 * neq values.
void KMBLoa11(double* sysvec, int neq, int c, const double* cloadi, const std::int32_t* mlotot,
              int nlonotot, const double* cumloa, const double* ttcc, const std::int32_t* mpar,
              const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmceq,
              const std::int32_t* mmceq, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* mpevec, int nel, const double* tfle, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, " * ERROR   IN ROUTINE KMBLoa11 *");
    ierr -= 1;
  };
  int st = 0;
  KMB_Loa05(cloadi, sysvec, mlotot, nlonotot, ttcc, mpar, madof, meqn, mpmceq, mmceq, 1.0, lpu,
            st);
  if (st != 0) return fail();
  // Copied before the residual terms are added, so that the second half keeps the pure loads.
  std::copy(sysvec, sysvec + neq, sysvec + neq);
  if (c == 0) return;
  // For a residual the first half becomes cloadi + cumloa minus the element forces in tfle.
  KMB_Loa05(cumloa, sysvec, mlotot, nlonotot, ttcc, mpar, madof, meqn, mpmceq, mmceq, 1.0, lpu,
            st);
  if (st != 0) return fail();
  std::vector<double> ev;
  std::vector<std::int32_t> list(kMaxElementDofs);
  for (int e = 1; e <= nel; ++e) {
    // Number of force values of the element in tfle; elements without any are passed over.
    const int n = mpevec[e] - mpevec[e - 1];
    if (n < 1) continue;
    ev.assign(n, 0.0);
    for (int k = 0; k < n; ++k) ev[k] = -tfle[mpevec[e - 1] - 1 + k];
    std::int32_t ast = 0;
    ADDEV(ev.data(), ttcc, mpar, madof, meqn, mpmnpc, mnpc, mpmceq, mmceq, e, n, lpu, sysvec,
          list.data(), ast);
    if (ast != 0) return fail();
  }
}

void KMBLOA(std::int32_t* iwl, double* rwl, const double* kmblc, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMBLOA ***");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nnp = a.get("NNP"), nldcs = a.get("NLDCS"), neq = a.get("NEQ"), nel = a.get("NEL");
  const int nlonotot = a.get("nLoNoTot"), locitr = a.get("LOCITR");
  // With LOCITR = 3 and ITER = 0 the value c below is 0 and only the loads are assembled; from
  // ITER = 1 on the residual is taken. With LOCITR = 0 and IEQCOR = 1 it is taken in every call.
  const int ieqcor = a.get("IEQCOR");
  // The residual is taken in the local iterations; without them, by the
  // equilibrium correction when that is asked. A model that asks for
  // neither is balanced by local iterations of the update (see
  // KMB_Retrack), which count in ITER like the asked ones.
  const int c = locitr >= 1 || ieqcor == 0 ? a.get("ITER") : ieqcor;
  if (!a.ok()) return fail();
  // KMBloa10 adds to CLOADI, so the loads of the previous call must be cleared first.
  ARZERO(iwl, "CLOADI", lpu, a.st);
  double* cloadi = a.r("CLOADI");
  if (!a.ok()) return fail();
  int st = 0;
  KMBloa10(kmblc, a.i("MPLODN"), a.i("MLODNO"), a.r("CONLOA"), a.i("MEXLOA"), cloadi, nldcs, nnp,
           lpu, st);
  if (st != 0 || !a.ok()) return fail();
  KMBLoa11(a.r("SYSVEC"), neq, c, cloadi, a.i("MLOTOT"), nlonotot, a.r("CUMLOA"), a.r("TTCC"),
           a.i("MPAR"), a.i("MADOF"), a.i("MEQN"), a.i("MPMCEQ"), a.i("MMCEQ"), a.i("MNPC"),
           a.i("MPMNPC"), a.i("MPEVEC"), nel, a.r("TFLE"), lpu, st);
  if (st != 0 || !a.ok()) return fail();
}

}  // namespace zanto
