// Per-step weights (see weight_loads.h) and Load_Weight, declared with the
// other step loads.
#include "loads/weight_loads.h"

#include <algorithm>
#include <cstddef>

#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/input/load_input_messages.h"
#include "loads/step_load_generators.h"
#include "model/element_geometry.h"
#include "numerics/time_history_functions.h"

namespace zanto {

namespace {

// Both positions count words from 1, so callers subtract 1 to get the offset; six words per node
// make the second block start at 11 + 6 = 17.
constexpr int kWeightForce1 = 11;  // first word of the first node's force
constexpr int kWeightForce2 = 17;  // first word of the second node's force

// The history factor of a weight row at T: 0 without a history.
bool weight_loads_factor(const double* rec, const double* timhst, int mxthst, double T,
                         double& a) {
  a = 0.0;
  const int h = nint(rec[4]);
  // Leaving before the table offset is formed matters, since an index below 1 would point ahead of
  // TIMHST. The factor 0 still counts as success.
  if (h < 1) return true;
  int st = 0;
  a = TIMFUN(T, timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst, st);
  return st == 0;
}

// Writes at the current count and then raises it; there is no capacity check, so the arrays must
// hold one entry per active point weight and two per active beam weight.
void weight_loads_append(int& count, std::int32_t* mmovmass, double* tmovmass, int node,
                         const double* m) {
  mmovmass[count] = node;
  std::copy(m, m + 6, tmovmass + 6 * static_cast<std::ptrdiff_t>(count));
  ++count;
}

// Adds F minus the stored force (6 words from `stored`) to node's load and
// stores F.
void weight_loads_apply(double* cload, int node, double* stored, const double* f) {
  double* at = cload + 6 * static_cast<std::ptrdiff_t>(node - 1);
  for (int k = 0; k < 6; ++k) {
    // Adding only the change keeps a repeated call from counting the weight twice: with 50 stored
    // and a new force of 80 the load grows by 30, and a second call at the same T adds 0.
    at[k] += f[k] - stored[k];
    stored[k] = f[k];
  }
}

void weight_loads_fail(const char* line, int lpu, int& ierr) {
  MSGSTO(lpu, -1, line, "Store");
  ierr = -1;
}

}  // namespace

void LOA_4101(double* rec, const double* TIMHST, int MXTHST, double T, int& count,
              std::int32_t* MMOVMASS, double* TMOVMASS, double GravAcc, double* cload, int lpu,
              int& ierr) {
  if (nint(rec[0]) != 1) return weight_loads_fail("*** ERROR IN LOA_4101 ***", lpu, ierr);
  // An inactive row leaves the load, its stored force and the mass list as they are.
  if (nint(rec[7]) != 1) return;
  double a = 0.0;
  if (!weight_loads_factor(rec, TIMHST, MXTHST, T, a))
    return weight_loads_fail("*** ERROR IN LOA_4101 ***", lpu, ierr);
  const int node = nint(rec[1]);
  const double am = a * rec[3];
  double m[6] = {0, 0, 0, 0, 0, 0};
  // An unlisted code leaves all masses at 0; the row is still appended, and its stored force is
  // taken back out of the load.
  switch (nint(rec[2])) {
    case 10: m[0] = m[1] = m[2] = am; break;
    case 11: m[0] = am; break;
    case 12: m[1] = am; break;
    case 13: m[2] = am; break;
    default: break;
  }
  weight_loads_append(count, MMOVMASS, TMOVMASS, node, m);
  // Gravity acts through the z mass alone, so directions 11 and 12 add inertia without weight. The
  // sign of GravAcc sets the sense of the force.
  const double f[6] = {0, 0, m[2] * GravAcc, 0, 0, 0};
  weight_loads_apply(cload, node, rec + kWeightForce1 - 1, f);
}

void LOA_4102(double* rec, const double* TIMHST, int MXTHST, double T, int& count,
              std::int32_t* MMOVMASS, double* TMOVMASS, double GravAcc, double* cload,
              const std::int32_t* MELTYP, const std::int32_t* MNPC, const std::int32_t* MPMNPC,
              const std::int32_t* MELECC, const double* TCOORD, const double* ECC, int lpu,
              int& ierr) {
  if (nint(rec[0]) != 2) return weight_loads_fail("*** ERROR IN LOA_4102 ***", lpu, ierr);
  if (nint(rec[7]) != 1) return;
  if (nint(rec[2]) != 20) {
    weight_loads_fail("*** ERROR IN LOA_4102 ***", lpu, ierr);
    MSGSTO(lpu, -1, "    Local Mass not available", "Store");
    return;
  }
  double a = 0.0;
  if (!weight_loads_factor(rec, TIMHST, MXTHST, T, a))
    return weight_loads_fail("*** ERROR IN LOA_4102 ***", lpu, ierr);
  const int e = nint(rec[1]);
  double len = 0.0;
  int st = 0;
  ELMLEN(e, len, MNPC, MPMNPC, MELTYP, MELECC, TCOORD, ECC, 9, lpu, st);
  if (st != 0) return weight_loads_fail("*** ERROR IN LOA_4102 ***", lpu, ierr);
  // Half of the total goes to each end: 100 per length over a length of 6 with factor 0.5 gives
  // 100 * 6 * 0.5 * 0.5 = 150 at each node.
  const double half = rec[3] * len * 0.5 * a;
  const double m[6] = {half, half, half, 0, 0, 0};
  const double f[6] = {0, 0, half * GravAcc, 0, 0, 0};
  // MPMNPC holds the position, counted from 1, of the element's first node in MNPC; a value of 7
  // reads MNPC[6] and MNPC[7].
  const int first = MPMNPC[e - 1];
  const int n1 = MNPC[first - 1], n2 = MNPC[first];
  weight_loads_append(count, MMOVMASS, TMOVMASS, n1, m);
  weight_loads_append(count, MMOVMASS, TMOVMASS, n2, m);
  weight_loads_apply(cload, n1, rec + kWeightForce1 - 1, f);
  // Each end keeps its own stored force, so the two nodal changes stay independent of each other.
  weight_loads_apply(cload, n2, rec + kWeightForce2 - 1, f);
}

void Load_Weight(std::int32_t* iwa, double* rwa, double* cload, double T, double /*dt*/, int lpu,
                 int& ierr) {
  const auto fail = [&] {
    load_routine_line(lpu, "Load_Weight");
    // Lowers the caller's status instead of setting it, so an earlier error stays visible.
    ierr -= 1;
  };
  std::int32_t ast = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  if (ast != 0 || mstru == nullptr) return fail();
  int pst = 0;
  const int mxwghtpr = GTSTRU(mstru, "MxWghtPr", lpu, pst);
  const int nwghpack = GTSTRU(mstru, "nWghPack", lpu, pst);
  const int mxthst = GTSTRU(mstru, "MXTHST", lpu, pst);
  const double grav = GTTSTR(mstru, "GravAcc", lpu, pst);
  if (pst != 0) return fail();
  double* wghtdata = real_array_at(iwa, rwa, "WGHTDATA", lpu, ast);
  std::int32_t* mmovmass = int_array_at(iwa, "MMOVMASS", lpu, ast);
  double* tmovmass = real_array_at(iwa, rwa, "TMOVMASS", lpu, ast);
  if (ast != 0) return fail();
  const double* timhst = optional_real_array(iwa, rwa, "TIMHST");
  // Lets a model without histories run: rows with a history index below 1 get factor 0 and never
  // read this array.
  static const double kNoHistory[2] = {0, 0};
  if (timhst == nullptr) timhst = kNoHistory;
  // Starting from 0 rebuilds the moving-mass list on each call, overwriting the entries of the
  // previous step.
  int count = 0;
  for (int k = 1; k <= nwghpack; ++k) {
    double* rec = wghtdata + static_cast<std::ptrdiff_t>(k - 1) * mxwghtpr;
    int st = 0;
    const int kind = nint(rec[0]);
    if (kind == 1) {
      LOA_4101(rec, timhst, mxthst, T, count, mmovmass, tmovmass, grav, cload, lpu, st);
    } else if (kind == 2) {
      // The beam arrays are looked up only when a beam row turns up, so point weights alone do not
      // depend on them.
      const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, ast);
      const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, ast);
      const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, ast);
      const std::int32_t* melecc = int_array_at(iwa, "MELECC", lpu, ast);
      const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, ast);
      const double* ecc = real_array_at(iwa, rwa, "ECC", lpu, ast);
      if (ast != 0) return fail();
      LOA_4102(rec, timhst, mxthst, T, count, mmovmass, tmovmass, grav, cload, meltyp, mnpc,
               mpmnpc, melecc, tcoord, ecc, lpu, st);
    }
    if (st != 0) return fail();
  }
  // Stored after the loop because the number of entries depends on which rows were active in this
  // step.
  PTSTRU(mstru, "nMovMass", count, lpu, pst);
  if (pst != 0) fail();
}

}  // namespace zanto
