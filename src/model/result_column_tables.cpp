#include "model/result_column_tables.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "model/result_columns.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kHeadingWords = 40;

// The kind routines of groups 2 to 6.
using Kind = void (*)(std::int32_t*, const std::int32_t*, std::string_view, int&, int, int&);
constexpr Kind kKinds[5] = {LOA_2001, DMP_2001, CTR_2001, LOA_3002, ICEres_Zan};

}  // namespace

void Mk_MpEres(std::int32_t* mperes, int mxty, const std::int32_t* counts, int nelres, int lpu,
               int& ierr) {
  auto p = v1(mperes);
  auto c = v1(counts);
  if (mxty < 6) {
    MSGSTO(lpu, -1, "*** ERROR IN Mk_MpEres ***", "Store");
    ierr = -1;
    return;
  }
  p(1) = 1;
  p(2) = std::max(c(1), 0) + 1;
  for (int k = 2; k <= 6; ++k) {
    int n = 0;
    if (c(k) > 0) {
      int st = 0;
      kKinds[k - 2](nullptr, nullptr, "SIZE", n, lpu, st);
      if (st != 0) {
        MSGSTO(lpu, -1, "*** ERROR IN Mk_MpEres ***", "Store");
        ierr = -1;
        return;
      }
    }
    p(k + 1) = p(k) + n;
  }
  if (p(7) - 1 != nelres) {
    MSGSTO(lpu, -1, "*** ERROR IN Mk_MpEres ***", "Store");
    ierr = -1;
  }
}

void Mk_ICERES(std::int32_t* melres, int nelres, std::int32_t* iceres,
               const std::int32_t* mperes, int mxty, int lpu, int& ierr) {
  const auto fail = [&] {
    unit_write_line(lpu, " * ERROR   IN ROUTINE Mk_ICERES *");
    ierr -= 1;
  };
  std::fill_n(iceres, static_cast<std::ptrdiff_t>(kHeadingWords) * std::max(nelres, 0), 0);
  if (mxty < 6) return fail();
  auto p = v1(mperes);
  auto m = v1(melres);
  int st = 0;
  for (int c = 1; c <= p(2) - p(1); ++c) {
    m(c) = c;
    Result_Text(iceres + static_cast<std::ptrdiff_t>(c - 1) * kHeadingWords, c, lpu, st);
    if (st != 0) return fail();
  }
  for (int k = 2; k <= 6; ++k) {
    int n = p(k + 1) - p(k);
    if (n <= 0) continue;
    for (int i = 1; i <= n; ++i) m(p(k) + i - 1) = i;
    kKinds[k - 2](iceres, mperes, "INIT", n, lpu, st);
    if (st != 0) return fail();
  }
}

void Mk_ICNRES(std::int32_t* mnpres, int nnpres, std::int32_t* icnres, int lpu, int& ierr) {
  std::fill_n(icnres, static_cast<std::ptrdiff_t>(kHeadingWords) * std::max(nnpres, 0), 0);
  int st = 0;
  for (int i = 1; i <= nnpres; ++i) {
    mnpres[i - 1] = i;
    Result_Text(icnres + static_cast<std::ptrdiff_t>(i - 1) * kHeadingWords, i, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, " * ERROR   IN ROUTINE Mk_ICNRES *");
      ierr -= 1;
      return;
    }
  }
}

void Mk_ICIRES(int nipres, std::int32_t* icires, int lpu, int& ierr) {
  static const std::array<std::string, 10> kPoint = {
      " Integration point strain", " Integration point value 2",
      " Integration point value 3", " Integration point value 4",
      " Generator Effect [kW]",     std::string(40, ' '),
      std::string(40, ' '),         std::string(40, ' '),
      std::string(40, ' '),         std::string(40, ' ')};
  int st = 0;
  if (nipres > static_cast<int>(kPoint.size())) {
    st = -1;
  } else if (nipres > 0) {
    CH2INT(kPoint.data(), icires, kHeadingWords, nipres, lpu, st);
  }
  if (st != 0) {
    unit_write_line(lpu, " * ERROR   IN ROUTINE Mk_ICIRES *");
    ierr -= 1;
  }
}

}  // namespace zanto
