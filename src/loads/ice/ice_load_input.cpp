// The ICELOAD records: one drifting ice floe per record, stored in TICELOAD
// with a generated one-node element, its node and geometry.
#include "loads/ice/ice_load_input.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kIceRecordWords = 35;
constexpr int kIceElementType = 301;
constexpr int kIceGeometryType = 15;
constexpr int kIceNumberBase = 330000;

void ice_trace(std::string_view label, std::int64_t v) {
  unit_write_line(kUnitTerminalOut, Edit(label).i(v, 8).str());
}

// The first slot from `from` on whose external number is 0; 0 when none
// lies within the first n.
int ice_free_slot(const std::int32_t* ext, int n, int from) {
  for (int i = std::max(from, 1); i <= n; ++i) {
    if (v1(ext)(i) == 0) return i;
  }
  return 0;
}

}  // namespace

void Pro_IceLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int nldcs, const std::int32_t* mexloa, int numbering, int nel, int nnp, int nge,
                 std::int32_t* mpmpiclo, std::int32_t* mpiceloa, double* ticeload, int nIceLoad,
                 int mxelice, double* elicehit, std::int32_t* mgetyp, double* tcrgeo, int mxgepr,
                 std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mexgeo, double* tcoord,
                 std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* nboun,
                 const std::int32_t* mexmat, int nma, std::int32_t* meltyp, std::int32_t* melgeo,
                 std::int32_t* melmat, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  if (elicehit != nullptr && nel > 0 && mxelice > 0) {
    std::fill_n(elicehit, static_cast<std::ptrdiff_t>(nel) * mxelice, 0.0);
  }
  if (nldcs < 1 || nIceLoad < 1) return;
  constexpr std::string_view kw = "ICELOAD";
  auto header = [&] {
    say(lpu, error_in_line("Pro_IceLoad"));
    ierr = -1;
  };
  auto too_few = [&](int n) {
    header();
    say(lpu, star_read_line(kw));
    say(lpu, int_line("   Too few parameters given      : ", n));
  };
  auto refuse = [&](std::string_view label, std::int64_t v) {
    header();
    say(lpu, quote_read_line(kw));
    say(lpu, int_line(label, v));
  };
  auto mpm = v1(mpmpiclo);
  auto mp = v1(mpiceloa);
  for (int i = 1; i <= nldcs + 1; ++i) mpm(i) = 1;
  mp(1) = 1;
  // The generated items go to the first free slots; the sizing pass counted
  // one of each per record.
  int iel = ice_free_slot(melex, nel, 1);
  int inp = ice_free_slot(mnpex, nnp, 1);
  int ige = ice_free_slot(mexgeo, nge, 1);
  ice_trace(" NLDCS    =", nldcs);
  ice_trace(" NEL      =", nel);
  ice_trace(" NGE      =", nge);
  ice_trace(" NMA      =", nma);
  ice_trace(" NNP      =", nnp);
  ice_trace(" IEL      =", iel);
  ice_trace(" IGE      =", ige);
  ice_trace(" INP      =", inp);

  int count = 0;  // records stored so far
  const int slot = keyword_slot(kw);
  for (int i = 1; i <= nldcs; ++i) {
    const int lc = numbering == 0 ? v1(mexloa)(i) : i;
    for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
      place.at(r.pos);
      if (r.iv(1) != lc) continue;
      const int n = r.n();
      if (n < 10) return too_few(n);
      const int idmat = r.iv(3);
      const int mat = idmat >= 1 ? IPOSIN(idmat, mexmat, nma) : 0;
      if (mat == 0) return refuse("   Nonexsisting Material ID              : ", idmat);
      const int type = r.iv(2), shape = r.iv(5);
      if (type != 1 && type != 2)
        return refuse("   Illegal Load Type                     : ", type);
      if (shape != 1 && shape != 2) {
        return refuse("   Illegal Ice Shape                     : ", shape);
      }
      if (type == 2 && n < (shape == 1 ? 14 : 15)) return too_few(n);
      if (iel == 0 || inp == 0 || ige == 0) {
        // No room left for the floe's element, node or geometry.
        header();
        say(lpu, star_read_line(kw));
        say(lpu, int_line("   No free slot for the ice element : ", count + 1));
        return;
      }
      const int words = std::max(n, kIceRecordWords);
      auto w = v1(ticeload + (mp(count + 1) - 1));
      for (int k = 1; k <= words; ++k) w(k) = k <= n - 1 ? r.v(k + 1) : 0.0;
      w(2) = mat;
      if (type == 2) {
        if (shape == 1) {
          for (int k = 14; k >= 11; --k) w(k) = w(k - 1);
          w(10) = 0.0;
          w(16) = n >= 16 ? r.v(15) : 0.0;
          w(17) = n >= 16 ? r.v(16) : 0.0;
        }
        for (int k = 0; k < 3; ++k) w(24 + k) = w(11 + k);
      } else {
        for (int k = 0; k < 3; ++k) w(24 + k) = 0.0;
      }
      for (int k = 0; k < 3; ++k) w(21 + k) = w(5 + k);
      for (int k = 27; k <= kIceRecordWords; ++k) w(k) = 0.0;
      // Words 18 and 19 keep the random state of the floe's first contact.
      w(18) = w(19) = 0.0;

      // The floe's element, node and geometry.
      const int number = -(kIceNumberBase + iel);
      w(15) = iel;
      v1(meltyp)(iel) = kIceElementType;
      v1(melgeo)(iel) = ige;
      v1(melmat)(iel) = mat;
      v1(melex)(iel) = number;
      const int p0 = std::max(v1(mpmnpc)(iel), 1);
      v1(mpmnpc)(iel) = p0;
      v1(mnpc)(p0) = inp;
      v1(mpmnpc)(iel + 1) = p0 + 1;
      v1(mgetyp)(ige) = kIceGeometryType;
      v1(mexgeo)(ige) = number;
      auto g = v1(tcrgeo + static_cast<std::ptrdiff_t>(ige - 1) * mxgepr);
      const double dims[4] = {double(shape), w(8), w(9), shape == 2 ? w(10) : 0.0};
      for (int k = 1; k <= std::min(mxgepr, shape == 2 ? 4 : 3); ++k) g(k) = dims[k - 1];
      v1(mnpex)(inp) = number;
      for (int k = 0; k < 3; ++k) tcoord[3 * static_cast<std::ptrdiff_t>(inp - 1) + k] = w(5 + k);
      for (int k = 1; k <= 6; ++k) v1(nboun)(6 * (inp - 1) + k) = 1;
      ice_trace(" IEXMAT   =", idmat);
      ice_trace(" iLoTyp   =", type);
      ice_trace(" iShape   =", shape);
      ice_trace(" NPAR     =", n);

      ++count;
      mp(count + 1) = mp(count) + words;
      mpm(i + 1) = count + 1;
      iel = ice_free_slot(melex, nel, iel + 1);
      inp = ice_free_slot(mnpex, nnp, inp + 1);
      ige = ice_free_slot(mexgeo, nge, ige + 1);
    }
    place.clear();
    for (int j = i + 1; j <= nldcs + 1; ++j) mpm(j) = count + 1;
  }
}

}  // namespace zanto
