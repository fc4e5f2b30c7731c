#include "loads/hydro/hydro_aero_input.h"

#include <string_view>

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

// The keywords of the hydrodynamic and aerodynamic element input.
constexpr std::string_view kKeywords[] = {
    "BUOYANCY", "BUOYFORM", "BUOYHIST", "CURRBLOC", "DRY_ELEM", "FLOODED",  "HYDROCOE", "HYDROPAR",
    "HYDRO_CD", "HYDRO_CM", "HYD_CDCM", "INTFLUID", "M_GROWTH", "NET_DRAG", "NONHYDRO", "SPOOLWAV",
    "VTFPRESS", "WAVE_INT", "WAVE_KRF", "WET_ELEM", "WINMXSCL", "WKINCORR", "ELMCOEFF", "W_COEFFS"};

}  // namespace

void Pro_Hydro_and_Aero(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                        const std::int32_t* ilast, int lpu, int& ierr) {
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) {
    say(lpu, "*** ERROR IN Pro_Hydro_and_Aero ***");
    ierr = -1;
    return;
  }
  bool input = GTSTRU(mstru, "nWavData", lpu, st) >= 1 || GTSTRU(mstru, "nPipFlow", lpu, st) >= 1 ||
               GTSTRU(mstru, "nKinCorr", lpu, st) >= 1 || GTSTRU(mstru, "IRRWSW", lpu, st) == 1;
  for (std::string_view kw : kKeywords) input = input || any_records({kw}, ifirst, ilast, rwa);
  if (st != 0) {
    say(lpu, "*** ERROR IN Pro_Hydro_and_Aero ***");
    ierr = -1;
    return;
  }
  if (input) {
    report_unavailable("Pro_Hydro_and_Aero", lpu);
    ierr = -1;
  }
}

}  // namespace zanto
