// The time-dependent load cases (pressure histories, drag, pipe flow) and
// the ship-impact contribution of a time step; the physics of the element
// loads and of the impact contact belongs to the hydrodynamic and the
// accidental-load routines they call.
#include "loads/step_load_generators.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/accidental/ship_impact_contact.h"
#include "loads/hydro/drag_segment_model.h"
#include "loads/hydro/element_drag_loads.h"
#include "loads/hydro/field_face_loads.h"
#include "loads/hydro/pipe_flow_loads.h"
#include "loads/input/load_input_messages.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

// An empty line and "  <line>", the status lowered by 1.
void step_generator_fail(int lpu, std::string_view line, int& ierr) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "  " + std::string(line));
  ierr -= 1;
}

int step_generator_param(std::int32_t* iwa, std::string_view name, int lpu, int& st) {
  std::int32_t ast = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  if (ast != 0 || mstru == nullptr) {
    st = -1;
    return 0;
  }
  return GTSTRU(mstru, name, lpu, st);
}

}  // namespace

void Load_PH(std::int32_t* iwa, double* rwa, int icase, double t, double T, double* cload,
             int lpu, int& ierr) {
  const auto fail = [&] { step_generator_fail(lpu, "*** ERROR IN Load_PH  ***", ierr); };
  int pst = 0;
  const int nnp = step_generator_param(iwa, "NNP", lpu, pst);
  std::int32_t ast = 0;
  const std::int32_t* mpmpph = int_array_at(iwa, "MPMPPH", lpu, ast);
  const std::int32_t* mpphst = int_array_at(iwa, "MPPHST", lpu, ast);
  const double* prshst = real_array_at(iwa, rwa, "PRSHST", lpu, ast);
  if (pst != 0 || ast != 0) return fail();
  std::fill_n(cload, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  // The face-pressure routine may book arrays: the case's records are held
  // as indexes, and the record table is found afresh after every call.
  std::vector<std::int32_t> starts(mpphst + (mpmpph[icase - 1] - 1), mpphst + (mpmpph[icase] - 1));
  for (const std::int32_t start : starts) {
    const double* rec = prshst + (start - 1);
    const int len = nint(rec[0]), n = nint(rec[1]);
    const int pairs = (len - 2 * n - 2) / 2;
    const double* table = rec + 2 + 2 * n;
    const double dp = XYINTP(T, table, pairs) - XYINTP(t, table, pairs);
    for (int k = 0; k < n; ++k) {
      const int e = nint(rec[2 + k]);
      const double s = rec[2 + n + k];
      if (e < 1) continue;  // removed from the hit set
      int st = 0;
      LOA_0405(e, dp * s, cload, iwa, rwa, lpu, st);
      if (st != 0) return fail();
      prshst = real_array_at(iwa, rwa, "PRSHST", lpu, ast);
      if (ast != 0) return fail();
      rec = prshst + (start - 1);
    }
  }
}

void Load_Drag(std::int32_t* iwa, double* rwa, int /*icase*/, double t, double T, double* cload,
               double* dload, int lpu, int& ierr) {
  const auto fail = [&] { step_generator_fail(lpu, "*** ERROR IN Load_Drag***", ierr); };
  int pst = 0;
  const int nnp = step_generator_param(iwa, "NNP", lpu, pst);
  const int nel = step_generator_param(iwa, "NEL", lpu, pst);
  std::int32_t ast = 0;
  double* rwdrag = real_array_at(iwa, rwa, "RWDRAG", lpu, ast);
  if (pst != 0 || ast != 0) return fail();
  std::fill_n(cload, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  std::fill_n(dload, 6 * static_cast<std::ptrdiff_t>(nel), 0.0);
  // RWDRAG holds one drag record, that of the last drag input record: the
  // case index counts records, it is no position in RWDRAG.
  double* record = rwdrag;
  const int kind = nint(record[0]);
  int st = 0;
  if (kind == 3 || kind == 12 || kind == 13) {
    // A drag pattern (words 101 on) switched on in time: by the history of
    // the front record in words 2-8 (kind 3) or by the pulse of words 2-12.
    const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, ast);
    const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, ast);
    const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, ast);
    if (ast != 0) return fail();
    if (kind == 3) {
      record[9] += 1.0;
      const double* timhst = optional_real_array(iwa, rwa, "TIMHST");
      const int mxthst = step_generator_param(iwa, "MXTHST", lpu, pst);
      if (pst != 0 || timhst == nullptr) return fail();
      Drag_SegInc(record + 100, dload, nel, T, t, mxthst, timhst, record + 1, mnpc, mpmnpc, tcoord,
                  lpu, st);
    } else {
      record[19] += 1.0;
      LOA_1260(nel, record + 100, dload, kind, T, t, record, mnpc, mpmnpc, tcoord, lpu, st);
    }
  } else {
    // A drag-load file: the record is the drag store of the line segments,
    // with its own parameter store.
    std::int32_t* diw = reinterpret_cast<std::int32_t*>(record);
    std::int32_t* dstru = int_array_at(diw, "MSTRU", lpu, ast);
    if (ast != 0) return fail();
    const double first = GTTSTR(dstru, "TimeFst", lpu, pst);
    const double last = GTTSTR(dstru, "TimeLst", lpu, pst);
    const double zone = GTTSTR(dstru, "TimeZone", lpu, pst);
    const int mxdragpr = GTSTRU(dstru, "MxDragPr", lpu, pst);
    const int mxstep = GTSTRU(dstru, "MxStep", lpu, pst);
    if (pst != 0) return fail();
    const double tau = t - zone;
    if (!(first <= tau && tau < last)) return;
    const std::int32_t* mpms25 = int_array_at(diw, "MPMS25", lpu, ast);
    const std::int32_t* ms25 = int_array_at(diw, "MS25", lpu, ast);
    const double* ts25 = real_array_at(diw, record, "TS25", lpu, ast);
    const double* dragdata = real_array_at(diw, record, "DRAGDATA", lpu, ast);
    const double* accfield = real_array_at(diw, record, "ACCFIELD", lpu, ast);
    if (ast != 0) return fail();
    // Per element the change of the mean segment force and of the inertia
    // force of the fluid acceleration between the previous time t and the
    // new time T (both on the series' clock, shifted by TimeZone), on both
    // end triples.
    for (int e = 1; e <= nel && st == 0; ++e) {
      if (mpms25[e] == mpms25[e - 1]) continue;  // no tied segment
      double fn[6], vn[6], an[6], fp[6], vp[6], ap[6], rn = 0.0, rp = 0.0;
      Drag_TimInt(T - zone, e, mpms25, ms25, ts25, mxdragpr, mxstep, dragdata, fn, vn, rn, an, accfield,
                  lpu, st);
      Drag_TimInt(t - zone, e, mpms25, ms25, ts25, mxdragpr, mxstep, dragdata, fp, vp, rp, ap, accfield,
                  lpu, st);
      double in[3] = {0, 0, 0}, ip[3] = {0, 0, 0};
      if (st == 0) LOA_1249(0.0, iwa, rwa, e, an, ap, rn, rp, in, ip, lpu, st);
      for (int c = 0; c < 3; ++c) {
        const double d = (fn[c] - fp[c]) + (in[c] - ip[c]);
        dload[6 * std::ptrdiff_t{e - 1} + c] += d;
        dload[6 * std::ptrdiff_t{e - 1} + 3 + c] += d;
      }
    }
  }
  if (st == 0) LOA_1246(iwa, rwa, cload, dload, lpu, st);
  if (st != 0) fail();
}

void Load_Flow(std::int32_t* iwa, double* rwa, int icase, double t, double T, double* cload,
               double* dload, int& nflowmas, int lpu, int& ierr) {
  const auto fail = [&] { step_generator_fail(lpu, "*** ERROR IN Load_Flow***", ierr); };
  int pst = 0;
  const int nnp = step_generator_param(iwa, "NNP", lpu, pst);
  const int nel = step_generator_param(iwa, "NEL", lpu, pst);
  std::int32_t ast = 0;
  const std::int32_t* mpflowlo = int_array_at(iwa, "MPFLOWLO", lpu, ast);
  const std::int32_t* melflow = int_array_at(iwa, "MELFLOW", lpu, ast);
  double* flowdata = real_array_at(iwa, rwa, "FLOWDATA", lpu, ast);
  const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, ast);
  std::int32_t* mflowmas = int_array_at(iwa, "MFLOWMAS", lpu, ast);
  double* flowmass = real_array_at(iwa, rwa, "FLOWMASS", lpu, ast);
  if (pst != 0 || ast != 0) return fail();
  const int maxflowmas = ARSIZE(iwa, "MFLOWMAS", lpu, ast);
  const double* timhst = optional_real_array(iwa, rwa, "TIMHST");
  const std::int32_t* mpmnset = optional_int_array(iwa, "MPMNSET");
  const std::int32_t* mnset = optional_int_array(iwa, "MNSET");
  const double* setlengt = optional_real_array(iwa, rwa, "SETLENGT");
  const int mxflowpr = step_generator_param(iwa, "MxFlowPr", lpu, pst);
  const int mxthst = step_generator_param(iwa, "MXTHST", lpu, pst);
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  const double g = ast == 0 ? GTTSTR(mstru, "GravAcc", lpu, pst) : 0.0;
  if (pst != 0 || ast != 0) return fail();
  std::fill_n(cload, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  std::fill_n(dload, 6 * static_cast<std::ptrdiff_t>(nel), 0.0);
  for (int row = mpflowlo[icase - 1]; row < mpflowlo[icase]; ++row) {
    int st = 0;
    const std::int32_t* irow = melflow + static_cast<std::ptrdiff_t>(row - 1) * mxflowpr;
    double* rrow = flowdata + static_cast<std::ptrdiff_t>(row - 1) * mxflowpr;
    LOA_1241(T, t, irow, rrow, tcoord, timhst, mxthst, mpmnset, mnset, setlengt, g, mflowmas,
             flowmass, nflowmas, maxflowmas, cload, lpu, st);
    if (st != 0) return fail();
  }
}

void Load_SI(std::int32_t* iwa, double* rwa, double* cload, double dt, int lpu, int& ierr) {
  Load_SI(iwa, rwa, cload, dt, ShipImpactRoutines{}, lpu, ierr);
}

void Load_SI(std::int32_t* iwa, double* rwa, double* cload, double dt,
             const ShipImpactRoutines& impact, int lpu, int& ierr) {
  const auto fail = [&] { step_generator_fail(lpu, "*** ERROR IN Load_SI ***", ierr); };
  std::int32_t ast = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  if (ast != 0 || mstru == nullptr) return fail();
  int pst = 0;
  if (GTSTRU(mstru, "NSI", lpu, pst) < 1 || pst != 0) return;
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  int nhitfo = GTSTRU(mstru, "NHITFO", lpu, pst);
  int nsirec = GTSTRU(mstru, "NSIREC", lpu, pst);
  int ipentr = GTSTRU(mstru, "IPENTR", lpu, pst);
  const double previous = GTTSTR(mstru, "PentrMax", lpu, pst);
  const double time = GTTSTR(mstru, "Time", lpu, pst);
  if (pst != 0) return fail();

  // 1. The contact forces of the step start from zero.
  double* hitfor = real_array_at(iwa, rwa, "HITFOR", lpu, ast);
  std::int32_t* mhitfo = int_array_at(iwa, "MHITFO", lpu, ast);
  if (ast != 0) return fail();
  if (GTSTRU(mstru, "ISIFLG", lpu, pst) == 0) {
    PTSTRU(mstru, "ISIFLG", 1, lpu, pst);
    nhitfo = 0;
    std::fill_n(hitfor, ARSIZE(iwa, "HITFOR", lpu, ast), 0.0);
    std::fill_n(mhitfo, ARSIZE(iwa, "MHITFO", lpu, ast), 0);
  } else {
    std::fill_n(hitfor, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  }
  if (pst != 0 || ast != 0) return fail();

  // 2.-3. Contact forces and their change into the step load.
  double p = 0.0;
  int st = 0;
  const int nhitfo_prev = nhitfo;
  impact.SI_Impact(iwa, rwa, time, dt, p, nhitfo, nsirec, lpu, st);
  if (st == 0) impact.SI_LoadUpd(iwa, rwa, cload, nhitfo, nhitfo_prev, lpu, st);
  if (st != 0) return fail();
  PTSTRU(mstru, "NHITFO", nhitfo, lpu, pst);
  PTSTRU(mstru, "NSIREC", nsirec, lpu, pst);

  // 4. Contact state.
  constexpr double kContact = 1e-10;
  const std::string pad(68, ' ');
  const int before = ipentr;
  if (ipentr == 0) {
    if (p > kContact) ipentr = 1;
  } else if (p < kContact) {
    ipentr = 0;
  } else if (ipentr == 1) {
    if (p < previous) ipentr = -1;
  } else if (p > previous) {
    ipentr = 1;
  }
  if (before == 0 && ipentr != 0) unit_write_line(kUnitTerminalOut, pad + "New Contact");
  if (before != 0 && ipentr == 0) unit_write_line(kUnitTerminalOut, pad + "No  Contact");
  PTSTRU(mstru, "IPENTR", ipentr, lpu, pst);
  PTTSTR(mstru, "PentrMax", p, lpu, pst);
  if (pst != 0) return fail();

  // 5. Impact velocities.
  impact.SI_Velo(iwa, rwa, dt, lpu, st);
  if (st != 0) fail();
}

}  // namespace zanto
