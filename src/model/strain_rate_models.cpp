// Strain-rate models of the materials (see strain_rate_models.h).
#include "model/strain_rate_models.h"

#include <array>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"

namespace zanto {

namespace {

using Params = std::array<double, 3>;

// Row 0 is the default; rows 1..6 belong to the grade codes below.
const Params kRows[7] = {
    Params{sp(1.3), sp(0.15), 20.0},  Params{sp(1.39), sp(0.20), 20.0},
    Params{sp(1.35), sp(0.17), 15.0}, Params{sp(1.30), sp(0.15), 10.0},
    Params{sp(1.20), sp(0.12), 8.0},  Params{sp(1.15), sp(0.10), 5.0},
    Params{sp(1.10), sp(0.10), 5.0}};
constexpr int kGrades[6] = {-235, -310, -355, -420, -460, -1001};

constexpr std::string_view kKey = "STRAINMO";

}  // namespace

void Pro_StrainMod(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                   const std::int32_t* /*matyp*/, const std::int32_t* mexmat, int nma, int mxhapr,
                   double* thapa, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  auto h = [&](int j) { return thapa + static_cast<std::ptrdiff_t>(j - 1) * mxhapr; };
  for (int j = 1; j <= nma; ++j) {
    h(j)[24] = 3.0;
    for (int k = 0; k < 3; ++k) h(j)[25 + k] = kRows[0][static_cast<std::size_t>(k)];
  }
  Params user = kRows[0];
  const ReadErrorReport fail("*** ERROR IN Pro_StrainMod ***", false, lpu, ierr);
  int slot = 0;
  if (!fail.slot(kKey, slot)) return;
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n();
    const int kind = rec.ir(1);
    // What the record writes: at `first` (1-based in H) `count` values.
    int first = 25, selector_at = 2;
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    int count = 4;
    if (kind == 100) {
      const int d = rec.ir(2);
      if (d != 0 && d != 101) return fail(kKey, "   Illegal Strain Rate Model             : ", d);
      first = 29;
      count = 3;
      values[0] = d;
      if (d == 101) {
        values[1] = rec.r(3);
        values[2] = rec.r(4);
      }
      selector_at = d == 0 ? 3 : 5;
    } else if (kind == 1) {
      const int which = rec.ir(2);
      if (which >= -3 && which <= -1) user[static_cast<std::size_t>(-which - 1)] = rec.r(3);
      values[0] = -1.0;
      for (int k = 0; k < 3; ++k) values[k + 1] = user[static_cast<std::size_t>(k)];
      selector_at = 4;
    } else {
      // Grade codes; any other kind (0, a positive one other than 1 and 100,
      // or an unknown negative code) is refused.
      int row = 0;
      for (int g = 0; g < 6; ++g)
        if (kGrades[g] == kind) row = g + 1;
      if (row == 0) return fail(kKey, "   Illegal Material Type  (code)         : ", kind);
      values[0] = row;
      for (int k = 0; k < 3; ++k) values[k + 1] = kRows[row][static_cast<std::size_t>(k)];
    }
    auto apply = [&](int j) {
      for (int k = 0; k < count; ++k) h(j)[first - 1 + k] = values[k];
    };
    const int selector = rec.ir(selector_at);
    if (selector == 4 || (selector == 2 && n <= selector_at)) {
      for (int j = 1; j <= nma; ++j) apply(j);
    } else if (selector == 2) {
      if (n - selector_at > nma)
        return fail(kKey, "   Too many parameters specified         : ", n - 1);
      for (int k = selector_at + 1; k <= n; ++k) {
        const int id = rec.ir(k);
        if (id < 1) return fail(kKey, "   Illegal Material ID          : ", id);
        const int j = IPOSIN(id, mexmat, nma);
        if (j == 0) return fail(kKey, "   Nonexsisting Material ID     : ", id);
        apply(j);
      }
    } else {
      return fail(kKey, "   Illegal Input Format Type             : ", kind);
    }
  }
}

}  // namespace zanto
