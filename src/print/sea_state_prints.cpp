// The sea-state part of the input print: per load case with wave or current
// records the wave and current table, the current profile and the spool
// search; then the water levels, the element hydrodynamic parameters with
// the kinematics corrections and the drag areas; always the hydrodynamic
// masses.
#include "print/sea_state_prints.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "loads/waves/current_velocity.h"
#include "loads/waves/sea_surface_motion.h"
#include "loads/waves/wave_record_services.h"
#include "loads/waves/wave_records.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "print/environment_prints.h"
#include "print/input_print_context.h"
#include "print/input_topic_prints.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// The wave that the kinematics corrections are printed for; it stays from
// one input print to the next when the first record is neither a regular
// nor a spectral wave.
struct SeaStateKinematicsWave {
  // 1 for a regular wave, the count from Spect_Layout for a spectral one, 0 until a wave has been
  // seen.
  int ncomp = 0;
  Index block = 0;  // start of the component block in WALOPR (0-based)
  // Set for a regular wave only; a spectral wave stores 0 here.
  double period = 0.0;
};

// One object for the whole process, created on first use, so calls of PRIWDA share it.
SeaStateKinematicsWave& sea_state_kinematics_wave() {
  static SeaStateKinematicsWave wave;
  return wave;
}

const std::string kSeaStateStars(47, '*');

// Parameters of the store, 0 when absent.
int sea_state_int(const std::int32_t* mstru, std::string_view name, int lpu) {
  // The status is dropped, so callers can't tell a missing parameter from a stored 0.
  int st = 0;
  return mstru != nullptr ? GTSTRU(mstru, name, lpu, st) : 0;
}

double sea_state_real(const std::int32_t* mstru, std::string_view name, int lpu) {
  int st = 0;
  return mstru != nullptr ? GTTSTR(mstru, name, lpu, st) : 0.0;
}

std::string_view sea_state_criterion(int code) {
  switch (code) {
    case 1:
      return "BaseShear";
    case 2:
      return "OverTurn";
    case 3:
      return "Elevation";
    case 4:
      return "Cycle_Height";
    default:
      return "";
  }
}

// The spool line for the order (1 largest peak, -1 lowest trough, ...).
std::string sea_state_spool_line(int order, double before) {
  Edit e;
  e.x(10).a("  Spool to").f(before, 8, 1);
  // The sign of the order picks peak or trough and its size the rank: order -2 with 30 seconds
  // reads "30.0s before  2'nd lowest trough". Order 0 does not get here, as PriWDA_4 returns on
  // it.
  const int n = std::abs(order);
  const std::string_view what = order > 0 ? "largest peak" : "lowest trough";
  if (n == 1) return e.a("s before ").a(what).str();
  const std::string_view suffix = n == 2 ? "'nd " : n == 3 ? "'rd " : "'th ";
  return e.a("s before").i(n, 3).a(suffix).a(what).str();
}

}  // namespace

void Pri_Current(int n, const std::int32_t* positions, const double* walopr, double currbloc,
                 int lc, int /*count*/, int lpu, int& /*ierr*/) {
  const PrintLines out{lpu};
  bool printed = false;
  for (int k = 0; k < n; ++k) {
    const double* rec = walopr + (positions[k] - 1);
    // Other record types are passed over. A load case without a type 1001 record prints nothing at
    // all, not even the blockage box.
    if (nint(rec[0]) != 1001) continue;
    printed = true;
    out.blank(2);
    out(Edit().x(10).a("  Load                                       Surf    Depth"));
    out(Edit().x(10).a("  Case   Type    Speed          Dir          Level        "));
    out(Edit()
            .x(10)
            .i(lc, 5)
            .x(3)
            .a("Currnt")
            .x(2)
            .f(rec[1], 6, 1)
            .x(6)
            .i(nint(rec[3]), 7)
            .x(7)
            .f(rec[5], 8, 2)
            .f(rec[6], 8, 2));
    // A profile needs at least two points; with fewer, the row above stands alone.
    const int np = nint(rec[7]);
    if (np < 2) continue;
    out.blank();
    out(Edit().x(54).a("   [Profile]"));
    out(Edit().x(54).a("Depth   Factor "));
    // The depth and factor pairs start at rec[8] and are printed from last to first: with three
    // points the first line shows rec[12] and rec[13].
    for (int p = np; p >= 1; --p) out(Edit().x(52).f(rec[6 + 2 * p], 8, 2).f(rec[7 + 2 * p], 8, 2));
  }
  // The blockage box follows once after all the records, and a factor up to 0.01 counts as none.
  if (!printed || currbloc <= 0.01) return;
  out.blank(2);
  out(Edit().x(12).a(kSeaStateStars));
  out(Edit().x(12).a("****** Current Blockage Factor     =").f(currbloc, 5, 2).a(" *****"));
  out(Edit().x(12).a(kSeaStateStars));
  out.blank();
}

// More than a print: the first spectral wave that can be spooled is changed in WALOPR and its
// drift offset is stored in MSTRU. Whatever reads the wave afterwards sees the spooled one, so the
// place of this call in PRIWDA matters.
void PriWDA_4(int n, const std::int32_t* positions, double* walopr, const double* /*tcoord*/,
              std::int32_t* mstru, int lpu, int& ierr) {
  const int order = sea_state_int(mstru, "iSpoolOr", lpu);
  const int criterion = sea_state_int(mstru, "iSpoolCr", lpu);
  const int dump = sea_state_int(mstru, "iDmpElev", lpu);
  const int doppler_off = sea_state_int(mstru, "iDoppOff", lpu);
  const double before = sea_state_real(mstru, "SpoBefor", lpu);
  const double dt = sea_state_real(mstru, "SpooldT", lpu);
  const double length = sea_state_real(mstru, "SpoolET", lpu);
  const double zdrift = sea_state_real(mstru, "ZCurDopp", lpu);
  const double px = sea_state_real(mstru, "XCoSpool", lpu);
  const double py = sea_state_real(mstru, "YCoSpool", lpu);
  // Criteria 1 and 2 have a name in sea_state_criterion but no search here, so they leave without
  // printing.
  if (order == 0 || (criterion != 3 && criterion != 4)) return;
  const PrintLines out{lpu};
  const auto fail = [&] {
    out.blank();
    out("  *** ERROR IN PriWDA_4 ***");
    // Counts down from the caller's value. PRIWDA passes 0 and tests for anything other than 0, so
    // it sees -1.
    ierr -= 1;
  };
  // The positions count from 1, hence the shift before they are used as offsets into WALOPR.
  const auto record = [&](int k) { return walopr + (positions[k] - 1); };
  // The drift of the search point by the first current of the load case,
  // looked up when the load case has a spectral wave to search.
  double drift[3] = {0.0, 0.0, 0.0};
  bool drift_known = false;
  const double point[4] = {px, py, 0.0, 0.0};
  for (int k = 0; k < n; ++k) {
    double* rec = record(k);
    if (nint(rec[0]) != 8) continue;
    if (!drift_known) {
      // Set before the search, so a load case without a current is not searched again for its next
      // spectral wave.
      drift_known = true;
      // With iDoppOff set the loop does not run and the drift stays zero, which makes every shift
      // below vanish.
      for (int j = 0; j < n && doppler_off == 0; ++j) {
        if (record(j)[0] <= 1000.0) continue;
        // The current is read at the level ZCurDopp on the vertical through the origin, not at the
        // search point, and at the fixed time 100.
        const double at[3] = {0.0, 0.0, zdrift};
        int st = 0;
        CURR01(record(j), at, 100.0, drift, lpu, st);
        if (st < 0) return fail();
        // Only the first current counts; later ones in the load case add nothing to the drift.
        break;
      }
    }
    out.blank(3);
    out("     ---------  S P O O L   W A W E   T O   P E A K  ----------");
    out.blank();
    out.blank();
    out(sea_state_spool_line(order, before));
    out.blank();
    out(Edit().x(10).a("  Time Increment during search  : ").f(dt, 8, 2));
    out(Edit().x(10).a("  Wave Simulation Length        : ").f(length, 8, 2));
    out(Edit()
            .x(10)
            .a("  Search Criterion              : ")
            .a(pad_to(sea_state_criterion(criterion), 22)));
    out(Edit().x(10).a("  X-Coordinate for search point : ").f(px, 8, 2));
    out(Edit().x(10).a("  Y-Coordinate for search point : ").f(py, 8, 2));
    // A cycle height has no trough counterpart: nothing is searched, so no
    // result is reported and the wave stays as it is.
    if (criterion == 4 && order < 0) continue;
    if (dump == 1) {
      out.blank(2);
      out(Edit().x(10).a("  -------    Dump  of  Elevations  -------"));
      out.blank();
      out(Edit().x(19).a("    Time       Elev   "));
    }
    int st = 0;
    double found = 0.0, height = 0.0;
    if (criterion == 3 && order > 0) {
      found = GtMxElev(0.0, length, dt, rec, dump, drift, point, order, lpu, st);
    } else if (criterion == 3) {
      // The search takes a positive rank, so the sign that selected the trough is removed: order
      // -2 asks for rank 2.
      found = GtMinElev(0.0, length, dt, rec, dump, drift, point, -order, lpu, st);
    } else {
      // Gives back the time and the height through its arguments, whereas the other two searches
      // return the time.
      GtMxCyc(0.0, length, dt, rec, dump, drift, found, height, point, order, lpu, st);
    }
    // Closed before the status is tested, so a dump gets its end line even when the search fails.
    if (dump == 1) {
      out.blank(2);
      out(Edit().x(10).a("  -----  End Dump  of  Elevations  -------"));
      out.blank(2);
    }
    if (st != 0) return fail();
    // The point is moved back against the drift by the time found: a drift of 0.5 in x and a time
    // of 200 put it at px - 100. The elevation printed is the one at this moved point.
    const double at[4] = {px - found * drift[0], py - found * drift[1], 0.0, 0.0};
    const double elevation = SEALEV(found, rec, at, lpu, st);
    if (st != 0) return fail();
    if (order > 0) {
      out(Edit().x(10).a("  Actual Peak found at time     : ").f(found, 8, 2));
      out(Edit().x(10).a("  Peak Elevation                : ").f(elevation, 8, 2));
      if (criterion == 4)
        out(Edit().x(10).a("  Max Trough-Crest (\"height\")   : ").f(height, 8, 2));
    } else {
      out(Edit().x(10).a("  Actual trough found at time   : ").f(found, 8, 2));
      out(Edit().x(10).a("  Extreme Trough                : ").f(elevation, 8, 2));
    }
    const double start = found - before;
    // A peak closer to the start than the wanted lead time can't be spooled to. The wave stays as
    // it is and the loop goes on to the next record. With a peak at 250 and a lead of 60, start is
    // 190.
    if (start <= 0.0) continue;
    out.blank();
    out(Edit().x(10).a("  Selected time to spool forward: ").f(start, 8, 2));
    Loai08g(start, rec, lpu, st);
    if (st != 0) return fail();
    out.blank();
    out(Edit().x(10).a("  Spooling Completed...           "));
    // Stores how far the drift carries over the spooled time: 190 at a drift of 0.5 gives 95. This
    // comes after the spooling has succeeded, so a failure there leaves the old offsets.
    PTTSTR(mstru, "dX_Spool", start * drift[0], lpu, st);
    PTTSTR(mstru, "dY_Spool", start * drift[1], lpu, st);
    if (st != 0) return fail();
    // One wave is spooled per call; later spectral records of the load case are not looked at.
    return;
  }
}

void Pri_WatLevel(const std::int32_t* mstru, int lpu, int& /*ierr*/) {
  const PrintLines out{lpu};
  const double dt = sea_state_real(mstru, "dTWavCal", lpu);
  const double tidal = sea_state_real(mstru, "TidalLev", lpu);
  const double level = sea_state_real(mstru, "SurLev", lpu);
  const double bottom = sea_state_real(mstru, "Z_Botm", lpu);
  const double rho = sea_state_real(mstru, "RhoWat", lpu);
  const double g = sea_state_real(mstru, "g", lpu);
  out.blank(2);
  out(Edit().x(12).a(kSeaStateStars));
  // A zero or missing interval means that the waves are calculated at every step.
  if (dt > 1.0e-8) {
    out(Edit().x(12).a("**** Time Between Wave Calculation: ").f(dt, 6, 4).a(" ****"));
  } else {
    out(Edit().x(12).a("**** Wave Calculation Every Analysis Step *****"));
  }
  out(Edit().x(12).a(kSeaStateStars));
  out.blank();
  const std::string equals(47, '=');
  out.blank(2);
  out(Edit().x(12).a(equals));
  const auto row = [&](std::string_view label, double v, int d) {
    out(Edit().x(12).a(label).f(v, 8, d).a("   --"));
  };
  // The stored level includes the tide, so the mean values take it off again. With level 102, tide
  // 2 and bottom -50 the mean level is 100, the mean depth 150 and the actual depth 152.
  row("--   Mean Water Level (MWL)     : ", level - tidal, 1);
  row("--   Mean Water Depth           : ", level - tidal - bottom, 1);
  row("--   Tidal Level                : ", tidal, 1);
  row("--   Actual Water Level         : ", level, 1);
  row("--   Actual Water Depth         : ", level - bottom, 1);
  row("--   Z_coord for Bottom         : ", bottom, 1);
  row("--   Density of SeaWater        : ", rho, 1);
  row("--   Gravity Constant           : ", g, 2);
  out(Edit().x(12).a(equals));
  out.blank();
}

void PRIWDA(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const int nldcs = sizcom().NLDCS;
  // Without load cases nothing is printed, the hydrodynamic masses included.
  if (nldcs < 1) return;
  const PrintLines out{lpu};
  const auto fail = [&] {
    out.blank();
    out("  *** ERROR IN PRIWDA ***");
    ierr = -1;
  };
  // A missing array comes back as null and is no error here: each table below tests for the arrays
  // that it needs.
  const auto ints = [&](std::string_view name) { return optional_int_array(iwa, name); };
  const auto reals = [&](std::string_view name) { return optional_real_array(iwa, rwa, name); };
  std::int32_t* mstru = ints("MSTRU");
  const auto ip = [&](std::string_view name) { return sea_state_int(mstru, name, lpu); };
  const auto rp = [&](std::string_view name) { return sea_state_real(mstru, name, lpu); };
  const double surlev = rp("SURLEV");
  const double currbloc = rp("CurrBloc");
  const double rhowat = rp("RhoWat");
  const int spool_criterion = ip("iSpoolCr");

  const std::int32_t* mpmpwl = ints("MPMPWL");
  const std::int32_t* mpwalo = ints("MPWALO");
  double* walopr = reals("WALOPR");
  const std::int32_t* mexloa = ints("MEXLOA");
  const double* tcoord = reals("TCOORD");
  // The three arrays are used together, so if one is missing all load cases count as having no
  // records.
  const bool waves = mpmpwl != nullptr && mpwalo != nullptr && walopr != nullptr;
  const auto entries = [&](int i) { return waves ? NENTRY(i, mpmpwl) : 0; };
  // Reads MPMPWL directly, so it may be called only after entries(i) has given at least 1.
  const auto first = [&](int i) { return mpwalo + (mpmpwl[i - 1] - 1); };
  int count = 0;
  for (int i = 1; i <= nldcs; ++i) {
    const int n = entries(i);
    if (n < 1) continue;
    ++count;
    int st = 0;
    // The flag is 1 for the first load case with records and 0 after that. All wave tables come
    // before the second loop, so they show the waves before any spooling.
    PriWDa_2(n, first(i), walopr, external_number(mexloa, i), count == 1 ? 1 : 0, lpu, st);
    if (st != 0) return fail();
  }
  for (int i = 1; i <= nldcs; ++i) {
    const int n = entries(i);
    if (n < 1) continue;
    // Goes on from the first loop: two load cases with records get 3 and 4 here. Pri_Current
    // ignores the number, and afterwards it only matters whether count is zero.
    ++count;
    int st = 0;
    Pri_Current(n, first(i), walopr, currbloc, external_number(mexloa, i), count, lpu, st);
    if (st != 0) return fail();
    if (spool_criterion >= 1) {
      PriWDA_4(n, first(i), walopr, tcoord, mstru, lpu, st);
      if (st != 0) return fail();
    }
  }

  const int nel = sizcom().NEL;
  const std::int32_t* mnpc = ints("MNPC");
  const std::int32_t* mpmnpc = ints("MPMNPC");
  const std::int32_t* melex = ints("MELEX");
  const std::int32_t* meltyp = ints("MELTYP");
  const std::int32_t* melso = ints("MELSO");
  const double* twlhyd = reals("TWLHYD");
  const int mxhydp = ip("MXHYDP");
  // Without these arrays neither the element tables nor the masses can be printed; the water
  // levels still are.
  const bool elements =
      mnpc != nullptr && mpmnpc != nullptr && melex != nullptr && tcoord != nullptr && nel >= 1;
  const bool hydro = elements && twlhyd != nullptr && mxhydp >= 1;
  if (count != 0) {
    int st = 0;
    // The status is not tested, because Pri_WatLevel does not set it.
    Pri_WatLevel(mstru, lpu, st);
    if (hydro && melso != nullptr) {
      PRIWDA_5(nel, melex, meltyp, mnpc, mpmnpc, tcoord, surlev, melso, twlhyd, mxhydp, lpu, st);
      if (st != 0) return fail();
    }
    const int nkincorr = ip("nKinCorr");
    if (nkincorr >= 1 && walopr != nullptr) {
      SeaStateKinematicsWave& wave = sea_state_kinematics_wave();
      // The wave is taken from the very first record in WALOPR, whichever load case it belongs to.
      const int type = nint(walopr[0]);
      if (type == 1) {
        // A regular wave is treated as one component, with its block at the start of WALOPR and
        // its period from the third word.
        wave = {1, 0, walopr[2]};
      } else if (type == 8) {
        int ncomp = 0, stride = 0, block = 0, kblock = 0, dminus = 0, dplus = 0, header = 0;
        Spect_Layout(walopr, ncomp, stride, block, kblock, dminus, dplus, header, lpu, st);
        if (st != 0) return fail();
        // Spect_Layout counts the block from 1, while the stored start is an offset from 0.
        wave = {ncomp, block - 1, 0.0};
      }
      const std::int32_t* mpkincor = ints("MPKINCOR");
      const double* tkincorr = reals("TKINCORR");
      const double* tcorrkin = reals("TCORRKIN");
      if (hydro && melso != nullptr && mpkincor != nullptr && tkincorr != nullptr &&
          tcorrkin != nullptr) {
        // Only the offset of the block is remembered, and it is applied to the WALOPR of this
        // call. The pointer itself would not be sure to hold from one input print to the next.
        Pri_WKinCorr(mpkincor, tkincorr, nkincorr, tcorrkin, wave.ncomp, walopr + wave.block,
                     wave.period, twlhyd, mxhydp, nel, melex, melso, lpu, st);
        if (st != 0) return fail();
      }
    }
    if (hydro) {
      DragAreaModel m;
      m.nel = nel;
      m.mnpc = mnpc, m.mpmnpc = mpmnpc;
      // Arrays fetched directly into the model are not tested here, so PriWda_7 may receive them
      // as null.
      m.melecc = ints("MELECC"), m.melloc = ints("MELLOC");
      m.tcoord = tcoord, m.ecc = reals("ECC"), m.zloc = reals("ZLOC");
      m.nelgrp = ip("NELGRP"), m.mxicegpr = ip("MXICEGPR");
      m.megr = ints("MEGR"), m.mpmegr = ints("MPMEGR"), m.icegr = ints("ICEGR");
      m.twlhyd = twlhyd, m.mxhydp = mxhydp;
      m.mel2pi = ints("MEL2PI");
      m.elmcoeff = reals("ELMCOEFF"), m.mxcoefpr = ip("MxCoefPr");
      m.nnpwndrg = ip("nNpwnDrg"), m.mxtwndrg = ip("MxTWNDrg");
      m.twndrg = reals("TWNDRG");
      m.nnpwndmp = ip("nNpwnDmp"), m.mxtwndmp = ip("MxTWNDmp");
      m.twndmp = reals("TWNDMP");
      m.trot = reals("TROT");
      m.lpu = lpu;
      PriWda_7(m, st);
      if (st != 0) return fail();
    }
  }

  // Reached with or without sea-state records, since the masses do not depend on count.
  if (!elements || meltyp == nullptr) return;
  HydroMassModel m;
  m.nel = nel;
  m.mnpc = mnpc, m.mpmnpc = mpmnpc, m.melecc = ints("MELECC");
  m.tcoord = tcoord, m.ecc = reals("ECC");
  // Null tells PriWda_8 that there are no hydrodynamic parameters; the mass print is still made.
  m.twlhyd = hydro ? twlhyd : nullptr, m.mxhydp = mxhydp;
  m.mel2pi = ints("MEL2PI");
  m.elmcoeff = reals("ELMCOEFF"), m.mxcoefpr = ip("MxCoefPr");
  m.surlev = surlev;
  m.melex = melex, m.meltyp = meltyp;
  m.trot = reals("TROT");
  m.adma = reals("ADMA"), m.mxadpr = ip("MXADPR");
  m.rhowat = rhowat;
  m.mxthst = ip("MXTHST"), m.timhst = reals("TIMHST");
  m.nnpwnmas = ip("nNpwnMas"), m.mwnmas = ints("MWNMAS");
  m.twnmas = reals("TWNMAS"), m.mxtwnmas = ip("MxTWNMas");
  m.mnpex = ints("MNPEX");
  m.level = sizcom().IPRIN1;
  m.lpu = lpu;
  // A model without TROT ends here quietly, with ierr unchanged.
  if (m.trot == nullptr) return;
  int st = 0;
  PriWda_8(m, st);
  // The last step, so the failure only has to set ierr; the tables printed before it stay.
  if (st != 0) fail();
}

}  // namespace zanto
