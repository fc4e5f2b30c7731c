// Push-down and linear-mode input.
#include "loads/input/push_down_and_linear_mode_input.h"

#include <string>
#include <string_view>

#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "input/small_utilities.h"
#include "loads/input/load_input_messages.h"
#include "loads/input/load_option_input.h"
#include "loads/input/load_reader_frames.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kFireAtTime = -98765;
constexpr std::string_view kPushDownTooFew = "   Too few parameters given      : ";

}  // namespace

void Pro_PushDown(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* mstru, double* burstdat, const std::int32_t* mexhst,
                  const std::int32_t* mexloa, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kRoutine = "Pro_PushDown";
  constexpr std::string_view kKeyword = "PUSHDOWN";
  int st = 0;
  if (GTSTRU(mstru, "iPushDwn", lpu, st) == 0 && st == 0) return;
  const int nldcs = GTSTRU(mstru, "NLDCS", lpu, st);
  const int nthist = GTSTRU(mstru, "NTHIST", lpu, st);
  double firetime = GTTSTR(mstru, "FireTime", lpu, st);
  const auto fail = [&] {
    load_routine_line(lpu, kRoutine);
    ierr = -1;
  };
  const auto refuse = [&](std::string_view text, int value) {
    load_read_refusal(lpu, kRoutine, kKeyword, text, value);
    ierr = -1;
  };
  const auto no_load_case = [&] {
    load_read_refusal(lpu, kRoutine, kKeyword);
    say(lpu, "   Load Case is not defined.");
    ierr = -1;
  };
  const int slot = keyword_slot(kKeyword);
  if (st != 0 || slot == 0) return fail();
  int ifirechk = 0, iburst = 0;
  double fire_y = 0.001, fire_e = 0.001, fire_t = 2000.0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 1) return refuse(kPushDownTooFew, n);
    const bool value = n >= 2;
    switch (r.iv(1)) {
      case 1:
        if (value) ifirechk = r.iv(2);
        break;
      case -1:
        ifirechk = value ? -r.iv(2) : -ifirechk;
        break;
      case 2:
        if (value) fire_y = r.v(2);
        break;
      case 3:
        if (value) fire_e = r.v(2);
        break;
      case 4:
        if (value) fire_t = r.v(2);
        break;
      case 5:
      case -5:
        if (value) firetime = r.iv(1) == 5 ? r.v(2) : -r.v(2);
        ifirechk = kFireAtTime;
        break;
      case 6: {
        if (n < 4) return refuse(kPushDownTooFew, n);
        const int hid = r.iv(3);
        const int history = hid >= 1 ? IPOSIN(hid, mexhst, nthist) : 0;
        if (history == 0) return refuse("   Illegal History  ID number : ", hid);
        const int lid = r.iv(4);
        const int lcase = lid >= 1 ? IPOSIN(lid, mexloa, nldcs) : 0;
        if (lcase == 0) return no_load_case();
        burstdat[0] = r.v(2);
        burstdat[1] = history;
        burstdat[2] = lcase;
        burstdat[3] = 0.0;
        iburst = 1;
        break;
      }
      default:
        break;
    }
  }
  place.clear();
  if (ifirechk == 0) return no_load_case();
  PTSTRU(mstru, "iFireChk", ifirechk, lpu, st);
  PTSTRU(mstru, "iBurstCh", iburst, lpu, st);
  PTTSTR(mstru, "FireChkY", fire_y, lpu, st);
  PTTSTR(mstru, "FireChkE", fire_e, lpu, st);
  PTTSTR(mstru, "FireChkT", fire_t, lpu, st);
  PTTSTR(mstru, "FireTime", firetime, lpu, st);
  if (st != 0) return fail();
}

void Pro_F2S(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             int nf2sdata, std::int32_t* mpf2sdat, double* f2sdata, int nel,
             const std::int32_t* melex, std::int32_t* mstru, int nge, int nma, int nelgrp,
             const std::int32_t* melgeo, const std::int32_t* mexgeo, const std::int32_t* melmat,
             const std::int32_t* meltyp, const std::int32_t* mexmat, const std::int32_t* mpmegr,
             const std::int32_t* megr, const std::int32_t* mpmgrp, const std::int32_t* mmgrup,
             std::span<std::int32_t> scratch, std::int32_t* melweld, int nweldlin, int lpu,
             int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kRoutine = "Pro_F2S";
  constexpr std::string_view kKeyword = "F2S";
  const auto fail = [&] {
    load_routine_line(lpu, kRoutine);
    ierr = -1;
  };
  const auto refuse = [&](std::string_view text, int value) {
    load_read_refusal(lpu, kRoutine, kKeyword, text, value);
    ierr = -1;
  };
  const auto illegal_type = [&](int value) {
    load_quote_refusal(lpu, kRoutine, kKeyword, "   Illegal ID List Type                  : ",
                             value);
    ierr = -1;
  };
  const int slot = keyword_slot(kKeyword);
  if (slot == 0) return fail();
  int sw = 0, nrhs = 0, nfor = 0, nacc = 0, id = 0, natt = 3, method = 11, angle = 0, stress = 0;
  double scale = 1.12;
  int dof_status = 0;
  // The number of degrees of freedom of a dof code.
  const auto dofs = [&](int code) {
    int count = 0;
    std::int32_t list[6];
    DOFLST(code, count, list, lpu, dof_status);
    return count;
  };
  mpf2sdat[0] = 1;
  int k = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    ++k;
    const int n = r.n();
    if (n < 1) return refuse(kPushDownTooFew, n);
    if (k > nf2sdata) return fail();
    const int p = mpf2sdat[k - 1];
    double* w = f2sdata + (p - 1);
    const int type = r.iv(1);
    // Types 3 to 5 take their setting from field 2.
    if (type >= 3 && type <= 5 && n < 2) return refuse(kPushDownTooFew, n);
    switch (type) {
      case 1:
        w[0] = -1.0;
        mpf2sdat[k] = p + 1;
        sw = 1;
        if (n >= 2) id = r.iv(2);
        if (n >= 3) natt = r.iv(3);
        break;
      case 2: {
        const int kind = r.iv(2);
        if (kind == 1) {
          if (n < 4) return refuse(kPushDownTooFew, n);
          const int eid = r.iv(3);
          if (eid < 1) return refuse("   Illegal Elem  ID        : ", eid);
          const int e = IPOSIN(eid, melex, nel);
          if (e == 0) return refuse("   Nonexisiting  Elem ID        : ", eid);
          mpf2sdat[k] = p + n - 1;
          w[0] = 1.0;
          w[1] = e;
          w[2] = r.iv(4);
          if (n >= 5) {
            w[3] = r.v(5);
            if (r.v(5) > 2.0) return fail();
          }
          const int d = dofs(r.iv(4));
          nrhs += d;
          nfor += d;
        } else if (kind == 2) {
          if (n < 3) return refuse(kPushDownTooFew, n);
          mpf2sdat[k] = p + 3;
          w[0] = 2.0;
          w[1] = r.iv(3);
          w[2] = n >= 4 ? r.v(4) : 0.0;
          const int d = dofs(r.iv(3));
          nrhs += d;
          nacc += d;
        } else {
          return illegal_type(kind);
        }
        break;
      }
      case 3:
        method = r.iv(2);
        if (n >= 3 && method == 12) scale = r.v(3);
        mpf2sdat[k] = p;
        break;
      case 4:
        angle = r.iv(2);
        mpf2sdat[k] = p;
        break;
      case 5: {
        if (r.iv(2) != 21) return fail();
        stress = 1;
        if (n >= 3 && nweldlin == 0) {
          int count = 0, st = 0;
          Pro_IDs2Elm(rwa, r.iv(3), r.pos + 5, n - 3, kKeyword, nel, nge, nma, nelgrp, melgeo,
                      mexgeo, melmat, mexmat, melex, mpmegr, megr, mpmgrp, mmgrup, scratch, count,
                      lpu, st, r.pos);
          if (st != 0) {
            place.clear();
            return fail();
          }
          for (int j = 0; j < count; ++j) {
            const int e = scratch[static_cast<std::size_t>(j)];
            if (meltyp[e - 1] == 24 || meltyp[e - 1] == 25) melweld[e - 1] = 1;
          }
        }
        mpf2sdat[k] = p;
        break;
      }
      default:
        return illegal_type(type);
    }
  }
  place.clear();
  if (dof_status != 0) return fail();
  int st = 0;
  PTSTRU(mstru, "iF2S_SW", sw, lpu, st);
  PTSTRU(mstru, "nRHside", nrhs, lpu, st);
  PTSTRU(mstru, "nForRHS", nfor, lpu, st);
  PTSTRU(mstru, "nAccRHS", nacc, lpu, st);
  PTSTRU(mstru, "iF2S_ID", id, lpu, st);
  PTSTRU(mstru, "nF2S_Att", natt, lpu, st);
  PTSTRU(mstru, "iF2SMeth", method, lpu, st);
  PTSTRU(mstru, "iF2SAng", angle, lpu, st);
  PTSTRU(mstru, "iF2S_Str", stress, lpu, st);
  PTTSTR(mstru, "F2SStScl", scale, lpu, st);
  if (st != 0) return fail();
  say(kUnitTerminalOut, Edit(" nF2Sdata        : ").i(nf2sdata, 12).str());
  say(kUnitTerminalOut, Edit(" nRHSide         : ").i(nrhs, 12).str());
  say(kUnitTerminalOut, Edit(" F2S  Method     : ").i(method, 12).str());
  say(kUnitTerminalOut, Edit(" F2S  ScaleFact  : ").f(scale, 12, 3).str());
}

void Pro_PushDown(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                  const std::int32_t* ilast, int lpu, int& ierr) {
  ModelArrays a(iwa, rwa, lpu);
  if (a.get("iPushDwn") == 0) return;
  double* burstdat = a.R("BURSTDAT");
  const std::int32_t* mexhst = a.get("NTHIST") >= 1 ? a.I("MEXHST") : nullptr;
  const std::int32_t* mexloa = a.get("NLDCS") >= 1 ? a.I("MEXLOA") : nullptr;
  if (!a.ok()) {
    load_routine_line(lpu, "Pro_PushDown");
    ierr = -1;
    return;
  }
  Pro_PushDown(rwa, ifirst, ilast, a.mstru(), burstdat, mexhst, mexloa, lpu, ierr);
}

void Pro_F2S(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             int lpu, int& ierr) {
  ModelArrays a(iwa, rwa, lpu);
  const int nf2sdata = a.get("nF2Sdata"), nel = a.get("NEL"), nge = a.get("NGE");
  const int nma = a.get("NMA"), nelgrp = a.get("NELGRP"), nweldlin = a.get("nWeldLin");
  std::int32_t* mpf2sdat = a.I("MPF2SDAT");
  double* f2sdata = a.R("F2SDATA");
  const std::int32_t* melex = a.I("MELEX");
  const std::int32_t* melgeo = a.I("MELGEO");
  const std::int32_t* mexgeo = a.I("MEXGEO");
  const std::int32_t* melmat = a.I("MELMAT");
  const std::int32_t* meltyp = a.I("MELTYP");
  const std::int32_t* mexmat = a.I("MEXMAT");
  const bool groups = nelgrp >= 1;
  const std::int32_t* mpmegr = groups ? a.I("MPMEGR") : nullptr;
  const std::int32_t* megr = groups ? a.I("MEGR") : nullptr;
  const std::int32_t* mpmgrp = groups ? a.I("MPMGRP") : nullptr;
  const std::int32_t* mmgrup = groups ? a.I("MMGRUP") : nullptr;
  std::int32_t* scratch = a.I("MSCRA");
  std::int32_t* melweld = a.I("MELWELD");
  if (!a.ok()) {
    load_routine_line(lpu, "Pro_F2S");
    ierr = -1;
    return;
  }
  Pro_F2S(rwa, ifirst, ilast, nf2sdata, mpf2sdat, f2sdata, nel, melex, a.mstru(), nge, nma, nelgrp,
          melgeo, mexgeo, melmat, meltyp, mexmat, mpmegr, megr, mpmgrp, mmgrup,
          std::span<std::int32_t>(scratch, static_cast<std::size_t>(nel)), melweld, nweldlin, lpu,
          ierr);
}

}  // namespace zanto
