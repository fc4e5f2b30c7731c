// The element lists of the status report: utilisation, first yield, plastic
// hinge and fracture, each element once, at the first step it qualified.
#include "print/status_tallies.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kBeam = 15;
constexpr int kPlasticHinge = 1;
constexpr int kYield = 5;
constexpr int kFracture = 6;

// Where the element goes in its list: the number of the first free entry; 0
// when the element is listed already; -1 when the list is full.
int entry_for(const M1<double>& list, int mxsta2, int element) {
  for (int k = 1; k <= mxsta2; ++k) {
    if (list(1, k) == element) return 0;
    if (list(1, k) == 0.0) return k;
  }
  return -1;
}

void store(const M1<double>& list, int k, int element, int istep, double utilisation,
           int position) {
  list(1, k) = element;
  list(2, k) = istep;
  list(3, k) = utilisation;
  list(4, k) = position;
}

int internal_element(const std::int32_t* melex, int nel, int external) {
  for (int el = 1; el <= nel; ++el) {
    if (melex[el - 1] == external) return el;
  }
  return 0;
}

// The tally of one event type. Yield takes beams only and skips unknown
// elements; a plastic hinge off the three places of the element ends the
// tally of the step; yield and fracture off them store utilisation 0.
void event_tally(std::string_view routine, int type, int nev, const std::int32_t* mevent,
                 const std::int32_t* melex, int nel, const std::int32_t* meltyp,
                 const double* relpa, int mxelre, double* status_slice, int mxsta1, int mxsta2,
                 int istep, int lpu, int& ierr) {
  const auto ev = m1(mevent, 3);
  const auto list = m1(status_slice, mxsta1);
  const auto res = m1(relpa, mxelre);
  for (int e = 1; e <= nev; ++e) {
    if (ev(3, e) != type) continue;
    const int el = internal_element(melex, nel, ev(1, e));
    if (el == 0) {
      if (type == kYield) continue;
      unit_write_line(lpu, "");
      unit_write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
      ierr -= 1;
      return;
    }
    if (type == kYield && meltyp[el - 1] != kBeam) continue;
    const int k = entry_for(list, mxsta2, el);
    if (k < 0) return;
    if (k == 0) continue;
    const int p = ev(2, e);
    double utilisation = 0.0;
    if (p >= 1 && p <= 3) {
      utilisation = res(10 + p, el) + 1.0;
    } else if (type == kPlasticHinge) {
      return;
    }
    store(list, k, el, istep, utilisation, p);
  }
}

}  // namespace

void STAT02(int nel, const std::int32_t* meltyp, double threshold, const double* relpa,
            int mxelre, double* status_slice, int mxsta1, int mxsta2, int istep) {
  const auto list = m1(status_slice, mxsta1);
  const auto res = m1(relpa, mxelre);
  for (int el = 1; el <= nel; ++el) {
    if (meltyp[el - 1] != kBeam) continue;
    const double f1 = res(11, el), f2 = res(12, el), fm = res(13, el);
    const double g = std::max({f1, f2, fm});
    if (g < threshold) continue;
    const int k = entry_for(list, mxsta2, el);
    if (k < 0) return;
    if (k == 0) continue;
    const int position = (f1 >= f2 && f1 >= fm) ? 1 : (f2 >= f1 && f2 >= fm) ? 2 : 3;
    store(list, k, el, istep, g + 1.0, position);
  }
}

void STAT03(int nev, const std::int32_t* mevent, const std::int32_t* melex, int nel,
            const std::int32_t* meltyp, const double* relpa, int mxelre, double* status_slice,
            int mxsta1, int mxsta2, int istep, int lpu, int& ierr) {
  event_tally("STAT03", kYield, nev, mevent, melex, nel, meltyp, relpa, mxelre, status_slice,
              mxsta1, mxsta2, istep, lpu, ierr);
}

void STAT04(int nev, const std::int32_t* mevent, const std::int32_t* melex, int nel,
            const std::int32_t* meltyp, const double* relpa, int mxelre, double* status_slice,
            int mxsta1, int mxsta2, int istep, int lpu, int& ierr) {
  event_tally("STAT04", kPlasticHinge, nev, mevent, melex, nel, meltyp, relpa, mxelre,
              status_slice, mxsta1, mxsta2, istep, lpu, ierr);
}

void STAT05(int nev, const std::int32_t* mevent, const std::int32_t* melex, int nel,
            const std::int32_t* meltyp, const double* relpa, int mxelre, double* status_slice,
            int mxsta1, int mxsta2, int istep, int lpu, int& ierr) {
  event_tally("STAT05", kFracture, nev, mevent, melex, nel, meltyp, relpa, mxelre,
              status_slice, mxsta1, mxsta2, istep, lpu, ierr);
}

}  // namespace zanto
