// Damage control by kind of definition (row MDAMDEF(e) of DAMDEF): the two
// damage values a and b of an element (ELMDAMG) raised by load level, time
// history, state measure, dent curve or length, the fracture switch of
// nonlinear springs followed by a gradual loss, and the progressive damage
// of fractured elements handed over to damage control.
#include "loads/accidental/damage_control_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "input/small_utilities.h"
#include "model/element_geometry.h"
#include "numerics/spring_curves.h"
#include "numerics/time_history_functions.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Sets the two damage factors of one element per call, from a measure such as load level, time,
// length, force or displacement. The routines that take DamageTables look up the element's
// definition in mdamdef, where 0 means none and a negative number a completed one, and mark the
// element in meldamg once damage acts. The two spring kinds share a helper that waits for fracture
// and then lets the first factor fade over later calls. DamCtr_Prog needs no definition: it raises
// the factors step by step and finally sets the element's fracture word. Routines with iact set it
// to 1 when they change a factor and otherwise leave it alone, so the caller must clear it.
constexpr double kDamageCap = 0.95;
// Measures up to this size count as zero; it is also the slack in the comparison with the cap.
constexpr double kDamageTiny = 1e-10;

const double* damage_definition(const DamageTables& d, int def) {
  return d.damdef + Index(d.mxdamdef) * (def - 1);
}
double* damage_values(const DamageTables& d, int iel) {
  return d.elmdamg + Index(d.mxdamgpr) * (iel - 1);
}
int damage_kind(const double* row) { return nint(row[0]); }

void damage_error(int lpu, const char* routine) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + routine + " ***", "Store");
}

// The curve material named by word j of material mat: its slot, or nullptr
// when it is no curve material (type 2).
const double* damage_curve_slot(const double* tmapa, int mxmapr, const std::int32_t* matyp,
                                int mat, int j) {
  const int k = nint(tmapa[Index(mxmapr) * (mat - 1) + (j - 1)]);
  if (k < 1 || matyp[k - 1] != 2) return nullptr;
  return tmapa + Index(mxmapr) * (k - 1);
}

// The state after a spring fracture: a = 1 - r at the fracture, then
// a := (1 - r) a per step until it falls below 0.001 and the definition is
// finished. fractured(): the fracture test of the kind while undamaged.
template <class Test>
void damage_spring_decay(int iel, const DamageTables& d, int def, double r, int& iact, Test fractured,
                         int& ierr) {
  double* v = damage_values(d, iel);
  std::int32_t& state = d.meldamg[iel - 1];
  if (state == 0) {
    // The test runs only in state 0, so once the spring has fractured, a later drop in
    // displacement or force cannot undo it. A failing test leaves the state at 0.
    if (!fractured(ierr) || ierr != 0) return;
    state = 1;
    v[0] = 1.0 - r;
    v[1] = 0.0;
    iact = 1;
    return;
  }
  if (state < 0) return;
  // With r = 0.5 the factor is 0.5 at fracture, then 0.25, 0.125 and so on; the tenth call,
  // counting the fracture, gives 0.00098 and completes the definition.
  v[0] *= 1.0 - r;
  iact = 1;
  if (v[0] >= 0.001) return;
  unit_write_line(kUnitTerminalOut, " Damage Completed. fac=" + edit_e(v[0], 13, 5));
  v[0] = 0.0;
  // The minus sign makes later calls return at their def <= 0 test, while the definition number
  // can still be recovered.
  d.mdamdef[iel - 1] = -def;
}

// The spring kinds act on nonlinear two-node springs of a spring material.
bool damage_spring_element(int iel, const std::int32_t* meltyp, const std::int32_t* melmat,
                           const std::int32_t* matyp) {
  const int t = meltyp[iel - 1];
  return (t == 49 || t == 491) && matyp[melmat[iel - 1] - 1] == 3;
}

}  // namespace

void DamCtr_Level(int iel, int ilcomb, double curlod, const DamageTables& d, int& iact, int,
                  int& ierr) {
  ierr = 0;
  const int def = d.mdamdef[iel - 1];
  if (def <= 0) return;
  const double* row = damage_definition(d, def);
  if (damage_kind(row) != 1) {
    ierr = -1;
    return;
  }
  // Nothing changes under another load combination, or before the load level reaches the threshold
  // in row[2].
  if (d.meldamg[iel - 1] < 0 || nint(row[1]) != ilcomb || row[2] > curlod) return;
  double* v = damage_values(d, iel);
  const double ta = row[3], tb = row[4], rate = row[5];
  if (v[0] < ta || v[1] < tb) {
    // Each call closes the fraction rate of the distance to 1, limited by the target and the cap.
    // With rate 0.1 and target 0.5, the factor runs 0.1, 0.19, 0.271 and so on. A factor that
    // arrives first is held at its target until the other one gets there.
    v[0] = std::min({v[0] + (1.0 - v[0]) * rate, ta, kDamageCap});
    v[1] = std::min({v[1] + (1.0 - v[1]) * rate, tb, kDamageCap});
    d.meldamg[iel - 1] = 1;
    iact = 1;
    return;
  }
  // Both targets are met: the factors stay as they are, and iact is not set.
  d.mdamdef[iel - 1] = -def;
}

void DamCtr_02(int iel, double time, const double* timhst, const DamageTables& d, int mxthst,
               int lpu, int& ierr) {
  ierr = 0;
  const int def = d.mdamdef[iel - 1];
  if (def <= 0) return;
  const double* row = damage_definition(d, def);
  if (damage_kind(row) != 2) {
    ierr = -1;
    return;
  }
  const int h = nint(row[1]);
  int st = 0;
  // A function number below 1 gives f = 0 and so no damage, but a valid number without a history
  // table is an error.
  const double f =
      (h >= 1 && timhst != nullptr) ? TIMFUN(time, timhst + Index(mxthst) * (h - 1), st) : 0.0;
  if (st != 0 || (h >= 1 && timhst == nullptr)) {
    damage_error(lpu, "DamCtr_02");
    ierr = -1;
    return;
  }
  // Written as a negation so that a NaN also returns here. The factors then keep the values of the
  // last call that set them.
  if (!(f > kDamageTiny)) return;
  double* v = damage_values(d, iel);
  // The factors follow f directly and can fall again when it does, unlike the stepwise growth of
  // DamCtr_Level.
  v[0] = std::min(row[2] * f, kDamageCap);
  v[1] = std::min(row[3] * f, kDamageCap);
  d.meldamg[iel - 1] = 1;
}

double DamCtr_Ratio(int iel, const std::int32_t* melmat, const std::int32_t* melgeo, int mxmapr,
                    const double* tmapa, const double* lambac, int mxgepr, const double* tgepa) {
  const double* g = tgepa + Index(mxgepr) * (melgeo[iel - 1] - 1);
  const double fy = tmapa[Index(mxmapr) * (melmat[iel - 1] - 1) + 2];
  const double p = std::max(g[4], g[5]) * fy;
  // Avoids a division by almost nothing; DamCtr_Hist takes the 0 as no load and leaves the element
  // alone.
  if (p < 1e-20) return 0.0;
  const double* l = lambac + 3 * Index(iel - 1);
  return std::max({l[0], l[1], l[2]}) / p;
}

void DamCtr_Hist(int iel, const double* lambac, const DamageTables& d, const double* tgepa,
                 const std::int32_t* melgeo, int mxgepr, const double* tmapa,
                 const std::int32_t* melmat, int mxmapr, int lpu, int& ierr) {
  ierr = 0;
  const int def = d.mdamdef[iel - 1];
  if (def <= 0) return;
  const double* row = damage_definition(d, def);
  const double x = DamCtr_Ratio(iel, melmat, melgeo, mxmapr, tmapa, lambac, mxgepr, tgepa);
  if (!(x > kDamageTiny)) return;
  int st = 0;
  // TIMFUN is evaluated at the load ratio x instead of a time, with its function read from a
  // material slot. A number below 1 gives 0, so either factor may go without a function.
  const auto function = [&](double number) {
    const int f = nint(number);
    return f < 1 ? 0.0 : TIMFUN(x, tmapa + Index(mxmapr) * (f - 1), st);
  };
  const double fa = function(row[1]), fb = function(row[2]);
  if (st != 0) {
    damage_error(lpu, "DamCtr_Hist");
    ierr = -1;
    return;
  }
  double* v = damage_values(d, iel);
  v[0] = std::min(fa, kDamageCap);
  v[1] = std::min(fb, kDamageCap);
  d.meldamg[iel - 1] = 1;
}

void DamCtr_05(int iel, std::int32_t* melact, double* hist, const DamageTables& d,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
               int lpu, int& ierr) {
  ierr = 0;
  // The absolute value keeps a definition in use even when its number has been made negative.
  const int def = std::abs(d.mdamdef[iel - 1]);
  if (def == 0) return;
  const double* row = damage_definition(d, def);
  const double l0 = row[1], l1 = row[2];
  const Index p = mpmnpc[iel - 1] - 1;
  const double len = DIST2P(tcoord + 3 * Index(mnpc[p] - 1), tcoord + 3 * Index(mnpc[p + 1] - 1));
  // An active element of length l0 or more is left alone. Once shorter it is deactivated, and from
  // then on this block is skipped, so b keeps following the length even if the element grows
  // beyond l0 again.
  if (melact[iel - 1] > 0) {
    if (len >= l0) return;
    melact[iel - 1] = 0;
    if (hist != nullptr) hist[nint(hist[1]) + 10 - 1] = 0.0;
  }
  const double sw[5] = {4.0, l0, l1, 1.0, 2.0};
  int st = 0;
  const double b = TimHst_Switch(len, sw, st);
  if (st != 0) {
    damage_error(lpu, "DamCtr_05");
    ierr = -1;
    return;
  }
  double* v = damage_values(d, iel);
  v[0] = 0.0;
  v[1] = b;
  d.meldamg[iel - 1] = 1;
}

void DamCtr_Curve(int iel, const double* tdent, int mxdnpr, const DamageTables& d,
                  const double* tgepa, const std::int32_t* melgeo, int mxgepr,
                  const double* tmapa, const std::int32_t* melmat, int mxmapr,
                  const std::int32_t* mpevec, const double* tfle, const double* tcrgeo, int lpu,
                  int& ierr) {
  ierr = 0;
  const int def = d.mdamdef[iel - 1];
  if (def <= 0 || d.meldamg[iel - 1] < 0) return;
  const Index geo = melgeo[iel - 1] - 1;
  const double* dent = tdent + Index(mxdnpr) * (iel - 1);
  const double depth = std::max({dent[19], dent[20], dent[21]});
  const double fy = tmapa[Index(mxmapr) * (melmat[iel - 1] - 1) + 2];
  // Adds the deepest dent over half of geometry value 2 to the element's first force over fy times
  // geometry value 1. A dent of 10 with value 100 gives 0.2, and a force at half of its divisor
  // gives 0.5, so x = 0.7. The force enters with its sign, so a negative one lowers x.
  const double x = depth / (0.5 * tcrgeo[Index(mxgepr) * geo + 1]) +
                   tfle[mpevec[iel - 1] - 1] / (fy * tgepa[Index(mxgepr) * geo]);
  const double sw[5] = {4.0, 0.6, 0.9, 0.99, 2.0};
  int st = 0;
  const double s = std::min(TimHst_Switch(x, sw, st), 0.99);
  if (st != 0) {
    damage_error(lpu, "DamCtr_Curve");
    ierr = -1;
    return;
  }
  double* v = damage_values(d, iel);
  v[0] = v[1] = s;
  d.meldamg[iel - 1] = 1;
}

bool DamCtr_Spri01(const double* points, int np, double u, int lpu, int& ierr) {
  ierr = 0;
  // At almost zero displacement the answer is false before the curve is even checked, so a bad
  // curve is not reported then.
  if (!(std::fabs(u) > kDamageTiny)) return false;
  if (np < 1 || np > kCurveMaxPoints) {
    damage_error(lpu, "DamCtr_Spri01");
    ierr = -1;
    return false;
  }
  // Each row has four columns: displacement and force of the negative branch in 0 and 1, those of
  // the positive branch in 2 and 3. SPREOR fills them and returns the length of each branch.
  std::array<double, 4 * (kCurveMaxPoints + 1)> tab{};
  int nneg = 0, npos = 0, st = 0;
  SPREOR(np, nneg, npos, points, tab.data(), lpu, st);
  if (st != 0) {
    damage_error(lpu, "DamCtr_Spri01");
    ierr = -1;
    return false;
  }
  const bool positive = u > 0.0;
  const int n = positive ? npos : nneg;
  const int col = positive ? 2 : 0;
  const auto disp = [&](int k) { return tab[4 * Index(k - 1) + col]; };
  const auto force = [&](int k) { return std::fabs(tab[4 * Index(k - 1) + col + 1]); };
  // The test needs a neighbour on both sides, so a branch of fewer than three points never
  // fractures.
  for (int k = 2; k <= n - 1; ++k) {
    // Forces 0, 50, 0, 0 at displacements 0, 0.1, 0.2, 0.3 match at k = 3, so the spring fractures
    // once u reaches 0.2. A single zero between two loaded points does not count.
    if (!(force(k) < kDamageTiny) || !(force(k - 1) > kDamageTiny) ||
        !(force(k + 1) < kDamageTiny))
      continue;
    if (positive ? u >= disp(k) : u <= disp(k)) return true;
  }
  return false;
}

void DamCtr_01(int iel, const DamageTables& d, const double* ul, int& iact,
               const std::int32_t* melmat, const double* tmapa, int mxmapr,
               const std::int32_t* matyp, const std::int32_t* meltyp, int lpu, int& ierr) {
  ierr = 0;
  const int def = d.mdamdef[iel - 1];
  if (def <= 0) return;
  const double* row = damage_definition(d, def);
  if (damage_kind(row) != 3) {
    ierr = -1;
    return;
  }
  // An element that is no such spring is skipped without an error, even though a definition is
  // assigned to it.
  if (!damage_spring_element(iel, meltyp, melmat, matyp)) return;
  const int j = nint(row[1]);
  // j serves twice: as the word of the spring material that names the curve, and below as the
  // displacement component tested against it.
  const double* slot =
      j >= 1 && j <= 6 ? damage_curve_slot(tmapa, mxmapr, matyp, melmat[iel - 1], j) : nullptr;
  if (slot == nullptr) {
    ierr = -1;
    return;
  }
  damage_spring_decay(iel, d, def, row[2], iact, [&](int& st) {
    // UL holds 12 values per element, and the component is taken from the second six: element 3
    // with j = 2 reads ul[31].
    const double u = ul[12 * Index(iel - 1) + 6 + (j - 1)];
    // Word 8 of the curve slot is the number of points, and the points themselves start at word 9.
    const bool yes = DamCtr_Spri01(slot + 8, nint(slot[7]), u, lpu, st);
    if (st != 0) {
      damage_error(lpu, "DamCtr_01");
      st = -1;
      return false;
    }
    if (yes) unit_write_line(kUnitTerminalOut, " Elem fract for disp = " + edit_e(u, 13, 5));
    return yes;
  }, ierr);
}

void DamCtr_01b(int iel, const DamageTables& d, const double*, int& iact,
                const std::int32_t* melmat, const double* tmapa, int mxmapr,
                const std::int32_t* matyp, const std::int32_t* meltyp,
                const std::int32_t* mpevec, const double* tfle, int, int& ierr) {
  ierr = 0;
  const int def = d.mdamdef[iel - 1];
  if (def <= 0) return;
  const double* row = damage_definition(d, def);
  if (damage_kind(row) != 7) {
    ierr = -1;
    return;
  }
  if (!damage_spring_element(iel, meltyp, melmat, matyp)) return;
  std::int32_t list[6] = {};
  int count = 0, st = 0;
  DOFLST(nint(row[1]), count, list, 0, st);
  double sum = 0.0;
  const double* f = tfle + (mpevec[iel - 1] - 1);
  // Every listed dof must have a curve, or the call fails before any damage is changed. The forces
  // combine as a root of squares, so 3 and 4 give 5 to compare with the limit.
  for (int k = 0; k < count; ++k) {
    if (damage_curve_slot(tmapa, mxmapr, matyp, melmat[iel - 1], list[k]) == nullptr) {
      ierr = -1;
      return;
    }
    sum += f[list[k] - 1] * f[list[k] - 1];
  }
  const double force = std::sqrt(sum), limit = row[2];
  damage_spring_decay(iel, d, def, row[3], iact, [&](int&) {
    if (!(force > limit)) return false;
    unit_write_line(kUnitTerminalOut, " Elem fract for force=" + edit_e(force, 13, 5));
    return true;
  }, ierr);
}

void DamCtr_Prog(int iel, std::int32_t* mfract, std::int32_t* mfract2, std::int32_t* meldamg,
                 double* elmdamg, int mxdamgpr, const std::int32_t*, double*, int& iact,
                 std::int32_t*, std::int32_t*, const std::int32_t*, double*, int,
                 const std::int32_t* melex, int, int& ierr) {
  ierr = 0;
  double* v = elmdamg + Index(mxdamgpr) * (iel - 1);
  // Only the first factor decides completion. Each call adds 2 per cent of the distance to 1: from
  // 0 it goes 0.02, 0.0396 and so on, reaching the cap on call 149, and the next call goes on to
  // the hand-over below.
  if (v[0] + kDamageTiny <= kDamageCap) {
    v[0] = std::min(v[0] + 0.02 * (1.0 - v[0]), kDamageCap);
    v[1] = std::min(v[1] + 0.02 * (1.0 - v[1]), kDamageCap);
    meldamg[iel - 1] = 1;
    iact = 1;
    return;
  }
  // The code kept in mfract2 becomes the element's fracture word; both damage factors and the
  // state word stay as the last step left them.
  mfract[iel - 1] = mfract2[iel - 1];
  unit_write_line(kUnitTerminalOut,
                  "Damage completed for fract elem:" + edit_i(melex[iel - 1], 8));
}

}  // namespace zanto
