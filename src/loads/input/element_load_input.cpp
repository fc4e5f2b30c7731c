// Element-load input into the per-load-case load arrays.
#include "loads/input/element_load_input.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/load_case_numbering.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/element_temperature_input.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kElementLoadInputBeam = 15;
constexpr int kPipe = 1;

}  // namespace

void ZANLOA(int NLDCS, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            const std::int32_t* MELEX, const std::int32_t* MELTYP, const std::int32_t* MELGEO,
            const std::int32_t* MELMAT, int NELLOA, int MXTPEL, const std::int32_t* MGETYP,
            const std::int32_t*, int NGE, const std::int32_t* MEXMAT, int NMA,
            const std::int32_t* MEXSHP, int NSHIP, std::int32_t* MEXLOA, double* TEMPI,
            double* PRESSI, std::int32_t* MIMPCT, double* TIMPCT, std::int32_t* MLOTYP,
            double* PFPANG, int lpu, int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  int used = used_load_cases(MEXLOA, NLDCS);
  const auto bad_case = [&] {
    say(lpu, " * ERROR   IN ROUTINE ZANLOA - INCORRECT LOAD CASE NO. IN LOAD INPUT");
    ierr = -1;
  };
  const auto routine_line = [&] {
    say(lpu, " * ERROR   IN ROUTINE ZANLOA -");
    say(lpu, "");
    ierr = -1;
  };
  // The internal number of an external load case, appended when new; 0 for
  // a number below 1 or beyond the NLDCS load cases.
  const auto load_case = [&](int ext) {
    if (ext < 1) return 0;
    const int k = IPOSIN(ext, MEXLOA, used);
    if (k != 0) return k;
    if (used >= NLDCS) return 0;
    MEXLOA[used++] = ext;
    return used;
  };
  const auto element = [&](int ext) { return IPOSIN(ext, MELEX, NELLOA); };
  const auto type = v1(MELTYP);
  const std::ptrdiff_t nel = NELLOA;
  const auto temp = [&](int k, int e, int j) -> double& {
    return TEMPI[(k - 1) * nel * MXTPEL + static_cast<std::ptrdiff_t>(e - 1) * MXTPEL + j - 1];
  };
  const auto press = [&](int k, int e) -> double& { return PRESSI[(k - 1) * nel + e - 1]; };
  const auto lotyp = [&](int k, int e) -> std::int32_t& { return MLOTYP[(k - 1) * nel + e - 1]; };
  const auto too_few = [&](std::string_view keyword, int ext) {
    routine_line();
    say(lpu, " * Error DURING READ OF *" + keyword8(keyword) + "* INPUT        :");
    say(lpu, int_line("   Too few parameters given for loadcase no. :", ext));
  };

  const int slots[5] = {keyword_slot("NOADDLOA"), keyword_slot("BELTEMP"),
                        keyword_slot("ELEMTEMP"), keyword_slot("BELPRESS"),
                        keyword_slot("COROLOAD")};
  const int impact_slot = keyword_slot("BIMPACT");
  for (int s : slots) {
    if (s == 0) return routine_line();
  }
  if (impact_slot == 0) return routine_line();
  const bool add = records_of(slots[0], ifirst, ilast, rwa).empty();

  for (InputRecord r : records_of(slots[1], ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.n() < 2) return too_few("BELTEMP", r.iv(1));
    const int e = element(r.iv(2));
    if (e == 0) {
      const std::string line = int_line("   Skipping BELTEMP for nonexistent Element  :", r.iv(2));
      say(kUnitTerminalOut, line);
      say(lpu, line);
      continue;
    }
    const int k = load_case(r.iv(1));
    if (k == 0) return bad_case();
    const auto put = [&](int j, double value) {
      if (add) {
        temp(k, e, j) += value;
      } else {
        temp(k, e, j) = value;
      }
    };
    for (int j = 1; j <= 3 && j <= MXTPEL; ++j) put(j, r.v(j + 2));
    if (r.n() >= 6) v1(PFPANG)(e) = r.v(6);
    if (r.n() >= 7 && MXTPEL >= 4) {
      for (int j = 4; j <= r.n() - 3 && j <= MXTPEL; ++j) put(j, r.v(j + 3));
    }
  }
  place.clear();

  if (!records_of(slots[2], ifirst, ilast, rwa).empty()) {
    int err = 0;
    Pro_ElemTemp(rwa, ifirst, ilast, NLDCS, NELLOA, MXTPEL, MELEX, MEXLOA, TEMPI, 0, add ? 1 : 0,
                 MELMAT, MEXMAT, NMA, lpu, err);
    if (err != 0) return routine_line();
    used = used_load_cases(MEXLOA, NLDCS);
  }

  for (InputRecord r : records_of(slots[3], ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.n() < 2) return too_few("BELPRESS", r.iv(1));
    const int k = load_case(r.iv(1));
    if (k == 0) return bad_case();
    const double p = r.v(2);
    if (r.n() == 2) {
      for (int e = 1; e <= NELLOA; ++e) {
        if (type(e) == kElementLoadInputBeam) press(k, e) += p;
      }
      continue;
    }
    for (int j = 3; j <= r.n(); ++j) {
      const int e = element(r.iv(j));
      if (e == 0) {
        say(lpu, " * ERROR   IN ROUTINE ZANLOA - Incorrect elem number:");
        say(lpu, int_line("   Loadcase number                           :", r.iv(1)));
        say(lpu, int_line("   Element number ( external )               :", r.iv(j)));
        say(lpu, int_line("   Total number of elements                  :", NELLOA));
        ierr = -1;
        return;
      }
      if (type(e) == kElementLoadInputBeam) press(k, e) += p;
    }
  }
  place.clear();

  for (InputRecord r : records_of(slots[4], ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.n() == 0) {
      for (int k = 1; k <= NLDCS; ++k) {
        for (int e = 1; e <= NELLOA; ++e) lotyp(k, e) = 1;
      }
      break;
    }
    const int ext = r.iv(1);
    const int k = ext >= 1 ? IPOSIN(ext, MEXLOA, used) : 0;
    if (k == 0) {
      routine_line();
      say(lpu, " * Error DURING READ OF *COROLOAD* INPUT        :");
      say(lpu, int_line("   Nonexistent Load Case ID                  :", ext));
      return;
    }
    if (r.n() == 1) {
      for (int e = 1; e <= NELLOA; ++e) lotyp(k, e) = 1;
      continue;
    }
    for (int j = 2; j <= r.n(); ++j) {
      const int e = element(r.iv(j));
      if (e == 0) {
        say(lpu, " * ERROR   IN ROUTINE ZANLOA / COROLOAD");
        say(lpu, "   Nonexisting Element Number specified");
        say(lpu, int_line("   Loadcase number                           :", ext));
        say(lpu, int_line("   Element number ( external )               :", r.iv(j)));
        ierr = -1;
        return;
      }
      lotyp(k, e) = 1;
    }
  }
  place.clear();

  auto mimp = m1(MIMPCT, 3);
  auto timp = m1(TIMPCT, 7);
  for (InputRecord r : records_of(impact_slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (r.n() < 9) return too_few("BIMPACT", r.iv(1));
    const int iexloa = r.iv(1), impelx = r.iv(2), ipos = r.iv(3), iship = r.iv(9);
    const double energy = r.v(4), extent = r.v(5);
    const auto report = [&](int code, int ival, double rval, std::string_view text, int label) {
      ZANERR("ZANLOA", code, ival, 0, rval, 0.0, text, label, lpu);
      ierr = code;
    };
    if (impelx < 0)
      return report(-111, impelx, 0.0, " Negative element numbers are not allowed : IMPELX = ",
                    7710);
    if (ipos != 1 && ipos != 2)
      return report(-111, ipos, 0.0, " Impact specified at illegal position : IPOS = ", 7730);
    if (energy < 0.0)
      return report(-112, 0, energy, " Negative impact energy is illegal : ENERGY = ", 7740);
    if (extent < 0.0)
      return report(-112, 0, extent, " Negative extension of impact load is illegal : EXTENT = ",
                    7750);
    if (iship < 0)
      return report(-111, iship, 0.0, " Negative load-indentation no. is illegal  : ISHIP = ",
                    7760);
    const int ship = iship > 0 ? IPOSIN(iship, MEXSHP, NSHIP) : 0;
    if (iship > 0 && ship == 0)
      return report(-111, iship, 0.0, " Undefined ship load-indentation curve  : ISHIP = ", 7770);
    const int e = element(impelx);
    if (e == 0)
      return report(-111, impelx, 0.0, " Specified element does not exist : IMPELX = ", 7720);
    const int g = v1(MELGEO)(e);
    if (g < 1 || g > NGE || v1(MGETYP)(g) != kPipe) {
      say(lpu, " * ERROR   IN ROUTINE ZANLOA / BIMPACT");
      say(lpu, "   Available for Pipe cross section only");
      say(lpu, int_line("   Loadcase number                           :", iexloa));
      say(lpu, int_line("   Element number ( external )               :", impelx));
      ierr = -1;
      return;
    }
    // The load case is checked before its column is read: a new one needs
    // a free internal number.
    int k = iexloa >= 1 ? IPOSIN(iexloa, MEXLOA, used) : 0;
    if (k == 0 && (iexloa < 1 || used >= NLDCS))
      return report(-111, iexloa, 0.0, " Illegal load case number specified : IEXLOA = ", 7520);
    if (k > 0 && mimp(1, k) > 0) {
      say(lpu, " * ERROR   IN ROUTINE ZANLOA / BIMPACT");
      say(lpu, "   Impact loadcase already defined.");
      say(lpu, "   Only one element per impact loadcase.");
      say(lpu, "   Error occured for :");
      say(lpu, int_line("    - Loadcase number                        :", iexloa));
      say(lpu, int_line("    - Element number ( external )            :", impelx));
      ierr = -1;
      return;
    }
    if (k == 0) k = load_case(iexloa);
    mimp(1, k) = e;
    mimp(2, k) = ipos;
    mimp(3, k) = ship;
    timp(1, k) = 0.0;
    timp(2, k) = extent;
    timp(3, k) = 0.0;
    timp(4, k) = energy;
    timp(5, k) = r.v(6);
    timp(6, k) = r.v(7);
    timp(7, k) = r.v(8);
  }
}

}  // namespace zanto
