/*
 * Turns impact records whose impact or detachment time matches the analysis time into events of
 * the step. Event_Si fetches the sizes and arrays by name and passes them to Si_Log_Event, which
 * scans the records and hands each match to UPEVEN. The caller's count nev runs through both.
 */
#include "analysis/nonlinear/impact_event_log.h"

#include <algorithm>
#include <cstdlib>

#include "data/array_start_index.h"
#include "data/event_list.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kImpactEvent = 15;
constexpr int kDetachEvent = 16;
constexpr int kNoPosition = 4;
constexpr double kTimeTolerance = 1.0e-6;

}  // namespace

void Si_Log_Event(const std::int32_t* msirec, const double* tsirec, int nsirec, int mxsirec,
                  int& nev, std::int32_t* mevent, const std::int32_t* melex, double time,
                  int mxsircpr, int lpu, int& ierr) {
  // Capping at the allocated room keeps the scan inside both arrays when the record count exceeds
  // it.
  const int n = std::min(nsirec, mxsirec);
  for (int k = 1; k <= n; ++k) {
    const int iel = msirec[k - 1];
    if (iel == 0) continue;
    const double* rec = tsirec + static_cast<std::ptrdiff_t>(k - 1) * mxsircpr;
    // The element's sign picks the time to compare, so mxsircpr must be at least 2.
    const double when = iel < 0 ? rec[0] : rec[1];
    if (LRELEQ(time, when, kTimeTolerance) == 0) continue;
    int status = 0;
    // The sign is only a state flag, so it is dropped before the lookup: -7 reads melex[6] and
    // logs code 15.
    UPEVEN(nev, mevent, melex[std::abs(iel) - 1], iel < 0 ? kImpactEvent : kDetachEvent,
           kNoPosition, lpu, status);
    if (status != 0) {
      if (lpu > 0) unit_write_line(lpu, "*** ERROR IN Si_Log_Event ***");
      --ierr;
      return;
    }
  }
}

void Event_Si(std::int32_t* iwa, double* rwa, int& nev, double time, int lpu, int& ierr) {
  const auto fail = [&] {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN Event_Si ***");
    --ierr;
  };
  const std::int32_t* mstru = iwa + (arpnts().MSTRU - 1);
  int err = 0;
  // Tested before the other lookups, so a model without impacts returns with ierr and nev
  // untouched.
  const int nsi = GTSTRU(mstru, "NSI", lpu, err);
  if (err != 0) return fail();
  if (nsi <= 0) return;
  const int nsirec = GTSTRU(mstru, "NSIREC", lpu, err);
  const int mxsirec = GTSTRU(mstru, "MXSIREC", lpu, err);
  const int mxsircpr = GTSTRU(mstru, "MXSIRCPR", lpu, err);
  if (err != 0) return fail();
  std::int32_t aerr = 0;
  std::int32_t* melex = int_array_at(iwa, "MELEX", lpu, aerr);
  std::int32_t* mevent = int_array_at(iwa, "MEVENT", lpu, aerr);
  std::int32_t* msirec = int_array_at(iwa, "MSIREC", lpu, aerr);
  double* tsirec = real_array_at(iwa, rwa, "TSIREC", lpu, aerr);
  if (aerr != 0 || !melex || !mevent || !msirec || !tsirec) return fail();
  // A separate status keeps one failure from being counted twice: Si_Log_Event lowers this one,
  // then fail() lowers ierr once.
  int status = 0;
  Si_Log_Event(msirec, tsirec, nsirec, mxsirec, nev, mevent, melex, time, mxsircpr, lpu, status);
  if (status != 0) fail();
}

}  // namespace zanto
