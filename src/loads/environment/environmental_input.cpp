#include "loads/environment/environmental_input.h"

#include <algorithm>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

void unavailable(std::string_view routine, int lpu, int& ierr) {
  report_unavailable(routine, lpu);
  ierr = -1;
}

// A pointer list over the load cases with no entries.
void empty_case_list(std::int32_t* mpm, int nldcs, std::int32_t* mp) {
  for (int i = 1; i <= nldcs + 1; ++i) v1(mpm)(i) = 1;
  if (mp != nullptr) v1(mp)(1) = 1;
}

constexpr double kNone = -9.9e35;

}  // namespace

void Pro_Wave(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
              const std::int32_t*, std::int32_t* mpmpwl, std::int32_t* mpwalo, double*, int, int,
              std::int32_t* mstru, const double* tcoord, const std::int32_t*, int lpu, int& ierr) {
  if (nldcs < 1) return;
  empty_case_list(mpmpwl, nldcs, mpwalo);
  if (any_records({"WAVEDATA", "CURRENT", "FLUIDINT", "CURRHIST", "CURDIROF", "CURFIELD"}, ifirst,
                  ilast, rwa)) {
    return unavailable("Pro_Wave", lpu, ierr);
  }
  int st = 0;
  const int nnp = GTSTRU(mstru, "NNP", lpu, st);
  const double z_mud = GTTSTR(mstru, "Z_MUD", lpu, st);
  const double zcurdopp = GTTSTR(mstru, "ZCurDopp", lpu, st);
  const double z_ovtmom = GTTSTR(mstru, "Z_OVTMOM", lpu, st);
  const double surlev = kNone;
  const double z_botm = 0.0;
  const double ampmax = kNone;
  const double crest = 2.0 * ampmax;
  const double h = crest > 0.1 ? crest : std::min((surlev - z_botm) / 5.0, 30.0);
  PTTSTR(mstru, "SurLev", surlev, lpu, st);
  PTTSTR(mstru, "Z_botm", z_botm, lpu, st);
  PTTSTR(mstru, "CurrDir", 0.0, lpu, st);
  PTTSTR(mstru, "AmpMax", ampmax, lpu, st);
  PTTSTR(mstru, "CrestMax", crest, lpu, st);
  PTTSTR(mstru, "WavPerMx", kNone, lpu, st);
  PTTSTR(mstru, "ZCurDopp", zcurdopp < 0.0 ? surlev + zcurdopp : surlev, lpu, st);
  PTTSTR(mstru, "CooKinLo", z_botm, lpu, st);
  PTTSTR(mstru, "CooKinHi", surlev + h, lpu, st);
  PTSTRU(mstru, "IpIrrwIW", 0, lpu, st);
  if (z_ovtmom < -1.0e19) {
    double z = 0.0;
    if (z_mud > -1.0e6) {
      z = z_mud;
    } else if (surlev > -1.0e6) {
      z = z_botm;
    } else {
      auto c = m1(tcoord, 3);
      for (int n = 1; n <= nnp; ++n) z = n == 1 ? c(3, n) : std::min(z, c(3, n));
    }
    PTTSTR(mstru, "Z_OVTMOM", z, lpu, st);
  }
  if (st != 0) ierr = -1;
}

void Pro_Wind(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
              const std::int32_t*, std::int32_t* mpmpwilo, std::int32_t* mpwilo, double*, int, int,
              std::int32_t* mstru, const std::int32_t*, int, int lpu, int& ierr) {
  if (nldcs < 1) return;
  empty_case_list(mpmpwilo, nldcs, mpwilo);
  if (any_records({"WINDFIEL", "WINDHIST"}, ifirst, ilast, rwa)) {
    return unavailable("Pro_Wind", lpu, ierr);
  }
  int st = 0;
  for (std::string_view name : {"iWinXHst", "iWinYHst", "iWinZHst", "iWindDef"}) {
    PTSTRU(mstru, name, 0, lpu, st);
  }
  PTTSTR(mstru, "ZWinLowG", 0.0, lpu, st);
  if (st != 0) ierr = -1;
}

void Pro_DragLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nldcs, int, int, const std::int32_t*, std::int32_t* mpmpdrag, double*, int,
                  std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                  const double*, const std::int32_t*, const double*, const std::int32_t*,
                  std::int32_t*, std::int32_t*, double*, double*, const std::int32_t*, int, int,
                  int lpu, int& ierr) {
  if (nldcs < 1) return;
  empty_case_list(mpmpdrag, nldcs, nullptr);
  if (any_records({"DRAGLOAD"}, ifirst, ilast, rwa)) unavailable("Pro_DragLoad", lpu, ierr);
}

void Pro_MillDat(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int,
                 const std::int32_t*, const std::int32_t*, int, const std::int32_t*,
                 const std::int32_t*, const double*, int, std::int32_t*, std::int32_t*, int,
                 double*, std::int32_t*, int nbladelm, int, int, std::int32_t*, double* wmilldat,
                 int mxmillpr, int iroterr, int, int, double*, int lpu, int& ierr) {
  if (nbladelm >= 1 || any_records({"BLADELEM", "TOWERPAR", "PITCHELM"}, ifirst, ilast, rwa)) {
    return unavailable("Pro_MillDat", lpu, ierr);
  }
  auto w = v1(wmilldat);
  for (int i = 1; i <= mxmillpr; ++i) w(i) = 3.402823466e38;
  for (int i : {1, 25, 27, 28, 31, 32, 33}) {
    if (i <= mxmillpr) w(i) = 0.0;
  }
  if (26 <= mxmillpr) w(26) = iroterr;
}

void Pro_CFDSect(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int, int,
                 int, const std::int32_t*, std::int32_t*, double*, int lpu, int& ierr) {
  if (any_records({"CFD_SECT", "RISERNOD"}, ifirst, ilast, rwa)) {
    unavailable("Pro_CFDSect", lpu, ierr);
  }
}

}  // namespace zanto
