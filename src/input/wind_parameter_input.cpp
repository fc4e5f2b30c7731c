// Wind parameters per cross-section geometry (WINDPAR records) into WINPAR.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/model_input_stages.h"
#include "input/record_places.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

// Values of a record before its points in the point-list layout.
constexpr int kPointListHead = 8;
// Kinds of wind description that use the point-list layout.
constexpr int kFirstPointListKind = 0;
constexpr int kLastPointListKind = 10;

}  // namespace

void PROWIP(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr) {
  auto head = [&] {
    say(lpu, "");
    say(lpu, "*** ERROR IN PROWIP ***");
    ierr = -1;
  };
  int record_at = 0;  // the record being read, whose line ends the refusal
  auto fail = [&](std::string_view read_tail, std::initializer_list<std::string> details) {
    head();
    say(lpu, "");
    say(lpu, "");
    say(lpu, "   Error during read of *WINDPAR " + std::string(read_tail));
    for (const std::string& d : details) say(lpu, d);
    if (const std::string where = record_place_line(record_at, 0); !where.empty()) say(lpu, where);
  };
  const int slot = keyword_slot("WINDPAR");
  if (slot < 1) return head();
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return head();
  int pst = 0;
  const int nge = GTSTRU(mstru, "NGE", lpu, pst);
  const int mxwipr = GTSTRU(mstru, "MXWIPR", lpu, pst);
  const std::int32_t* mexgeo = int_array_at(iwa, "MEXGEO", lpu, st);
  double* winpar = real_array_at(iwa, rwa, "WINPAR", lpu, st);
  if (pst != 0 || mexgeo == nullptr || winpar == nullptr) return head();

  for (std::int64_t k = 0; k < static_cast<std::int64_t>(mxwipr) * nge; ++k) winpar[k] = 0.0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    const int n = r.n();
    record_at = r.pos;
    const int id = r.iv(1);
    const std::string for_id = int_line("   For geometry ID               : ", id);
    if (n < kPointListHead)
      return fail("*  input: ", {int_line("   Too few parameters given      : ", n), for_id});
    if (n > mxwipr + 1)
      return fail("*  input: ", {int_line("   Too many parameters given     : ", n), for_id});
    const int j = id >= 1 ? IPOSIN(id, mexgeo, nge) : 0;
    if (j == 0) return fail("*  input: ", {int_line("   Illegal geometry ID number    : ", id)});
    const int kind = r.iv(2);
    if (kind >= kFirstPointListKind && kind <= kLastPointListKind) {
      const std::int64_t points = static_cast<std::int64_t>(r.iv(3)) + r.iv(4) + r.iv(5) + r.iv(6);
      if (n - kPointListHead != 2 * points)
        return fail("*  input:    ", {"   Number of Points Specified inconsistent",
                                       "   with number of data given              ",
                                       int_line("   Occured for  geometry number  : ", id)});
    }
    double* column = winpar + static_cast<std::ptrdiff_t>(mxwipr) * (j - 1);
    for (int k = 2; k <= n; ++k) column[k - 2] = r.v(k);
  }
}

}  // namespace zanto
