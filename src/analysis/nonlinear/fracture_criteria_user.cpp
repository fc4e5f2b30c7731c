// User-defined fracture criteria ("USERFRAC" records, one row of TUSFRA
// each): the elements of a record fracture at a time, a load level or step
// of a combination, a utilisation, an axial force or stress, or a strain.
// A fracture is marked in MFRACT (minus the location), counted among the
// step's new fractures and logged as a fracture event.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/nonlinear/fracture_criteria.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/event_list.h"
#include "joints/member_code_checks.h"
#include "loads/accidental/result_triples.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kUserFracBeam = 15;
constexpr int kUserFracEvent = 6;
constexpr int kUserFracWhole = 3;

void ufrac_error(int lpu, std::string_view routine, std::string_view detail) {
  unit_write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  if (!detail.empty()) unit_write_line(lpu, detail);
}

// One user record with the arrays every check writes.
struct UserRecord {
  WorkArrays a;
  std::string_view name;
  int lpu;
  const double* rec = nullptr;
  std::int32_t *mfract = nullptr, *mevent = nullptr;
  const std::int32_t *melex = nullptr, *mfract2 = nullptr, *meltyp = nullptr;

  UserRecord(std::int32_t* iwa, double* rwa, std::string_view routine, int idef, int unit)
      : a{iwa, rwa}, name(routine), lpu(unit) {
    const double* tusfra = a.reals("TUSFRA");
    if (tusfra != nullptr) rec = tusfra + Index(sizcom().MXUFPR) * (idef - 1);
    mfract = a.ints("MFRACT");
    mevent = a.ints("MEVENT");
    melex = a.ints("MELEX");
    mfract2 = a.ints("MFRACT2");
    meltyp = a.ints("MELTYP");
  }
  int entry(int k) const { return nint(rec[k - 1]); }
  double value(int k) const { return rec[k - 1]; }

  // False (with the message) when an array is missing or entry 2 is not
  // the check's type (type -1: any).
  bool usable(int type, int& ierr) const {
    if (rec == nullptr || !mfract || !mevent || !melex || !meltyp) {
      ufrac_error(lpu, name, "");
      ierr = -1;
      return false;
    }
    if (type >= 0 && entry(2) != type) {
      ufrac_error(lpu, name, "   Illegal user fract type:  " + edit_i(entry(2), 5));
      ierr = -1;
      return false;
    }
    return true;
  }

  // Marks element e fractured at `location` and logs the event.
  bool fracture(int e, int location, int& ierr) const {
    ++sizcom().NEWFRA;
    mfract[e - 1] = -location;
    UPEVEN(step_iteration_state().NEV, mevent, melex[e - 1], kUserFracEvent, location, lpu, ierr);
    if (ierr == 0) return true;
    ufrac_error(lpu, name, "   Error return from *UPEVEN*");
    ierr = -1;
    return false;
  }

  // Runs test(e) -> location (0: intact) over the record's elements: the
  // single element of a positive entry 1, else the list from entry `first`.
  template <class Test>
  void each(int first, bool beams_only, Test test, int& ierr) const {
    const int n = entry(1);
    const int count = n > 0 ? 1 : -n;
    for (int j = 0; j < count; ++j) {
      const int e = n > 0 ? n : entry(first + j);
      if (e < 1 || e > sizcom().NEL) continue;
      if (mfract2 != nullptr && mfract2[e - 1] != 0) continue;
      if (beams_only && meltyp[e - 1] != kUserFracBeam) continue;
      const int location = test(e, ierr);
      if (ierr != 0) return;
      if (location != 0 && !fracture(e, location, ierr)) return;
    }
  }
};

// Location of an axial check: a at end 1, b at end 2, their maximum m.
int ufrac_axial_location(double a, double b, double m) {
  if ((a + b) / 2.0 > 0.999999 * m) return 3;
  return a > 0.999999 * m ? 1 : 2;
}

// Types 6 and 7: the axial force (or stress) at either end beyond |F|, in
// tension, or in compression for a negative limit.
void ufrac_axial(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr, int type,
                 std::string_view routine) {
  ierr = 0;
  const UserRecord r(iwa, rwa, routine, idef, lpu);
  if (!r.usable(type, ierr)) return;
  const double* tfle = r.a.reals("TFLE");
  const std::int32_t* mpevec = r.a.ints("MPEVEC");
  const std::int32_t* melgeo = r.a.ints("MELGEO");
  const double* tgepa = r.a.reals("TGEPA");
  if (!tfle || !mpevec || (type == 7 && (!melgeo || !tgepa))) {
    ufrac_error(lpu, routine, "");
    ierr = -1;
    return;
  }
  const double limit = r.value(3);
  const double f = limit < 0.0 ? -1.0 : 1.0;
  r.each(4, true, [&](int e, int&) {
    const double* v = tfle + (mpevec[e - 1] - 1);
    double n1 = v[0], n2 = v[6];
    if (type == 7) {
      const double area = tgepa[Index(maxcom().MXGEPR) * (melgeo[e - 1] - 1)];
      n1 /= area;
      n2 /= area;
    }
    const double a = -f * n1, b = f * n2, m = std::max(a, b);
    if (!(m > std::fabs(limit))) return 0;
    return ufrac_axial_location(a, b, m);
  }, ierr);
}

}  // namespace

void FRCH22(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr) {
  ierr = 0;
  const UserRecord r(iwa, rwa, "FRCH22", idef, lpu);
  if (!r.usable(0, ierr)) return;
  const int e = r.entry(1);
  if (e < 1 || e > sizcom().NEL) {
    ufrac_error(lpu, "FRCH22", "   Illegal element number :  " + edit_i(e, 8));
    ierr = -1;
    return;
  }
  if (r.mfract2 != nullptr && r.mfract2[e - 1] != 0) return;
  r.fracture(e, kUserFracWhole, ierr);
}

void FRCH23(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr) {
  ierr = 0;
  const UserRecord r(iwa, rwa, "FRCH23", idef, lpu);
  if (!r.usable(1, ierr)) return;
  if (step_iteration_state().TIME < r.value(3)) return;
  r.each(4, false, [](int, int&) { return kUserFracWhole; }, ierr);
}

void FRCH24(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr) {
  ierr = 0;
  const UserRecord r(iwa, rwa, "FRCH24", idef, lpu);
  if (!r.usable(2, ierr)) return;
  const StepIterationState& s = step_iteration_state();
  if (s.ILCOMB != r.entry(3) || s.CURLOD < r.value(4)) return;
  r.each(5, false, [](int, int&) { return kUserFracWhole; }, ierr);
}

void FRCH25(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr) {
  ierr = 0;
  const UserRecord r(iwa, rwa, "FRCH25", idef, lpu);
  if (!r.usable(3, ierr)) return;
  const double* relpa = r.a.reals("RELPA");
  if (relpa == nullptr) {
    ufrac_error(lpu, "FRCH25", "");
    ierr = -1;
    return;
  }
  const double limit = r.value(3);
  r.each(4, true, [&](int e, int&) {
    const double* row = relpa + Index(maxcom().MXELRE) * (e - 1);
    const double v[3] = {row[10] + 1.0, row[11] + 1.0, row[12] + 1.0};
    const double m = std::max({v[0], v[1], v[2]});
    if (!(m > limit)) return 0;
    if (v[0] > 0.99999 * m) return 1;
    return v[1] > 0.99999 * m ? 2 : 3;
  }, ierr);
}

void FRCH27(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr) {
  ierr = 0;
  const UserRecord r(iwa, rwa, "FRCH27", idef, lpu);
  if (!r.usable(5, ierr)) return;
  const StepIterationState& s = step_iteration_state();
  if (s.ILCOMB != r.entry(3) || s.ICSTEP < r.entry(4)) return;
  r.each(5, false, [](int, int&) { return kUserFracWhole; }, ierr);
}

void FrCh06(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr) {
  ufrac_axial(iwa, rwa, idef, lpu, ierr, 6, "FrCh06");
}

void FrCh07(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr) {
  ufrac_axial(iwa, rwa, idef, lpu, ierr, 7, "FrCh07");
}

void FrChWS(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr) {
  ierr = 0;
  const UserRecord r(iwa, rwa, "FrChWS", idef, lpu);
  if (!r.usable(-1, ierr)) return;
  int option = 0;
  switch (r.entry(2)) {
    case 4: option = 1; break;
    case 8: option = 4; break;
    case 9: option = 2; break;
    case 10: option = 3; break;
    default:
      ufrac_error(lpu, "FrChWS", "   Illegal user fract type:  " + edit_i(r.entry(2), 5));
      ierr = -1;
      return;
  }
  const WorkArrays& a = r.a;
  const std::int32_t *mpstra = a.ints("MPSTRA"), *mgetyp = a.ints("MGETYP"),
                     *melgeo = a.ints("MELGEO"), *melmat = a.ints("MELMAT"),
                     *mpevec = a.ints("MPEVEC");
  const double *elstra = a.reals("ELSTRA"), *tcrgeo = a.reals("TCRGEO"),
               *tgepa = a.reals("TGEPA"), *tmapa = a.reals("TMAPA"), *tfle = a.reals("TFLE");
  if (!mpstra || !mgetyp || !melgeo || !melmat || !mpevec || !elstra || !tcrgeo || !tgepa ||
      !tmapa || !tfle) {
    ufrac_error(lpu, "FrChWS", "");
    ierr = -1;
    return;
  }
  const double eps = r.value(3);
  r.each(4, true, [&](int e, int& st) {
    double triple[3] = {};
    Res_Triple(e, mpstra, elstra, option, triple, lpu, st);
    if (st != 0) {
      ufrac_error(lpu, "FrChWS", "");
      st = -1;
      return 0;
    }
    double m = -1e10;
    int location = 0;
    for (int k = 0; k < 3; ++k) {
      if (triple[k] > m) {
        m = triple[k];
        location = k + 1;
      }
    }
    if (!(m > eps)) return 0;
    const int geo = melgeo[e - 1];
    double s[5] = {};
    FIBSTR(mgetyp[geo - 1], geo, location, tfle + (mpevec[e - 1] - 1), tcrgeo, tgepa,
           maxcom().MXGEPR, s, st);
    if (st != 0) {
      ufrac_error(lpu, "FrChWS", "   Error return from *FIBSTR*");
      st = -1;
      return 0;
    }
    const double fy = tmapa[Index(maxcom().MXMAPR) * (melmat[e - 1] - 1) + 2];
    const double c = -s[4] / fy;
    if (c > 0.0 && m < std::max(eps * c / 0.1, eps)) return 0;
    return location;
  }, ierr);
}

}  // namespace zanto
