// Load-type routines of the wave types whose special data are small or are
// sized from the context alone: 1 Airy, 2 Stokes, 3 user defined, 4 stream
// function, 7 irregular wave, 10 fluid-structure coupling (8, the spectral
// sea, is in spectral_wave_input.cpp, 11, the VTK grid files, in
// vtk_grid_files.cpp).
#include "loads/waves/load_type_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "loads/waves/load_type_common.h"
#include "loads/waves/special_data_generation.h"
#include "loads/waves/stokes_wave.h"
#include "loads/waves/stream_function_wave.h"
#include "loads/waves/later_wave_routines.h"
#include "numerics/number_utilities.h"
#include "loads/hydro/surface_geometry_files.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i64 = std::int64_t;
// Held in 64 bits, so that sizes are compared with the limit before they are narrowed to int.
constexpr i64 kLoadTypeSizesIntMax = std::numeric_limits<std::int32_t>::max();

void say_load_type_sizes(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// A size that does not fit a 32-bit word is refused.
bool size_fits(const LoadTypeCall& call, i64 size) {
  // A negative size is refused along with one that is too large, which makes the later casts to
  // int exact.
  if (size >= 0 && size <= kLoadTypeSizesIntMax) return true;
  call.too_large(size);
  return false;
}

// A whole number of the built record, refused when it is none.
bool record_whole(const LoadTypeCall& call, double value, std::int32_t& out) {
  // Rounds to the nearest integer; NaN and values beyond the 32-bit range are refused and reported
  // here, so callers just return.
  if (load_type_whole(value, out)) return true;
  call.fail(Edit("Illegal Value                   :").e(value, 14, 6).str());
  return false;
}

}  // namespace

// The size stays at the 0 that opened() set. "INIT" must run once per record, since a second call
// would turn the phase again.
void LOAI01(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI01", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 1, msg, size);
  if (m == LoadTypeMessage::Size) {
    wave_size_line(ctx[1], 1, 0, ": ", 6);
  } else if (m == LoadTypeMessage::Init) {
    auto r = v1(w);
    // The item is still written although there are no special data: it holds the number of words,
    // here 0.
    r(LOASPW(w)) = 0.0;
    r(5) -= 1.570796;
    say_load_type_sizes(ctx[1], Edit("No Special Data generated   for Wave Load").i(1, 4).str());
  }
}

void LOAI02(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI02", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 2, msg, size);
  if (m == LoadTypeMessage::Size) {
    size = 30;
    wave_size_line(ctx[1], 2, size, ": ", 6);
  } else if (m == LoadTypeMessage::Init) {
    auto r = v1(w);
    const int j = LOASPW(w);
    // Layout of the block: item j the count, j + 1 the deep-water flag, from j + 2 on the
    // coefficients. LOA02A reads the flag and the coefficients at these same offsets, so both must
    // change together.
    r(j) = 30.0;
    int deep = 0, st = 0;
    Stokes5_Coef(r(7), r(3), r(2), r(5), deep, &r(j + 2), st);
    // Status -2 has an explanation of its own to print; other failures give the error line alone.
    if (st == -2) return call.fail(Stokes5_NoSolution(r(7), r(3), r(2)));
    if (st != 0) return call.fail();
    // Stored only after a successful solution.
    r(j + 1) = deep;
    say_load_type_sizes(ctx[1], "Special Data generated for Stoke 5th order ");
  }
}

void LOAI03(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI03", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 3, msg, size);
  if (m == LoadTypeMessage::Size) {
    size = 30;
    wave_size_line(ctx[1], 3, size, ": ", 6);
  } else if (m == LoadTypeMessage::Init) {
    // Only the count in item j is written; the rest of the block keeps what it held.
    v1(w)(LOASPW(w)) = 30.0;
    say_load_type_sizes(ctx[1], "Special Data generated for User defined Load ");
  }
}

void LOAI04(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI04", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 4, msg, size);
  if (m == LoadTypeMessage::Other) return;
  // Context word 9 is the order, and 0 or a negative value selects 10.
  const i64 order = ctx[8] > 0 ? ctx[8] : 10;
  // An order above the solver's limit is refused here already: no record
  // could be solved in the space it would reserve.
  if (order > kStrFunMaxOrder) {
    say_load_type_sizes(ctx[1], "THE THEORY ORDER CAN NOT EXCEED 50");
    return call.fail(Edit("Stream Function Order                        :").i(order, 7).str());
  }
  // Order 10 gives 1230 + 451 = 1681 words. Both messages use this one formula, so the count
  // stored by "INIT" equals the space reserved by "SIZE" as long as context word 9 is the same in
  // both calls.
  const i64 words = 123 * order + 451;
  if (m == LoadTypeMessage::Size) {
    if (!size_fits(call, words)) return;
    size = static_cast<int>(words);
    say_load_type_sizes(ctx[1],
                        Edit("Stream Function Order                        :").i(order, 7).str());
    wave_size_line(ctx[1], 4, size, ": ", 6);
    return;
  }
  auto r = v1(w);
  const int j = LOASPW(w);
  r(j) = static_cast<double>(words);
  int st = 0;
  // The solution starts right behind the count, at item j + 1, where LOA04A hands it to
  // StrFun_Elev.
  StrFun_Front(w, &r(j + 1), 0.0, 0.0, static_cast<int>(order), kStrFunPoints, ctx[1], st);
  // A wave that could not be solved is a failure, not a record to use.
  if (st != 0) return call.fail();
  say_load_type_sizes(ctx[1], "Special Data generated for Stream Function Wave ");
}

void Loai07_Pow2(int& n, int lunit) {
  // Also spares the logarithm below a zero or negative argument.
  if (n < 1) return;
  // The smallest power of two not below n, found exactly in integers.
  int p = 0;
  while (p < 31 && (i64{1} << p) < n) ++p;
  if ((i64{1} << p) == n) return;
  // Serves the warning only. For n = 1000 it prints 9.9658, while the power found above is 10 and
  // n becomes 1024.
  const double x = std::log(static_cast<double>(n)) / 0.6931471805599453;
  // A power of 31 is reached when n is above 2^30, and 2^31 does not fit the 32-bit n, hence the
  // 0.
  const i64 steps = p >= 31 ? 0 : (i64{1} << p);
  if (lunit >= 1) {
    unit_write_line(lunit, "**Warning from Loai07 *********");
    unit_write_line(lunit, "  Specified  Steps not a power of 2");
    unit_write_line(lunit, Edit("  Specified  Steps:").i(n, 10).str());
    unit_write_line(lunit, Edit("  Calculated Power:").f(x, 10, 4).str());
    unit_write_line(lunit, Edit("  Increased  Power:").i(p, 10).str());
    unit_write_line(lunit, Edit("  Increased  Steps:").i(steps, 10).str());
  }
  n = static_cast<int>(steps);
}

// "SIZE" has to come before "INIT" under the same record key, because "INIT" takes the length of
// its work area from the kept size and does not compute it again.
void LOAI07(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI07", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 7, msg, size);
  if (m == LoadTypeMessage::Init) {
    i64 kept = 0;
    if (!load_type_kept(7, kept)) return call.fail("Special data space of the record not sized");
    auto r = v1(w);
    const int j = LOASPW(w);
    std::int32_t k = 0;
    // Until it is overwritten below, item j holds the number of input values, itself included.
    if (!record_whole(call, r(j), k)) return;
    // The count covers itself, the number of time steps and the time step
    // at least: without them there is no wave to simulate.
    if (k < 3) {
      return call.fail(Edit("Irregular wave: count of its values (3 to 6):").i(k, 12).str());
    }
    // At most six values are taken, even when the count is larger.
    std::vector<double> values(static_cast<std::size_t>(std::clamp(k, 0, 6)), 0.0);
    // The values must be copied before the next step: item j is about to be overwritten, and the
    // work area is laid over the items from j + 1 on.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = r(j + static_cast<int>(i));
    // The kept size counts 4-byte words and the record holds 8-byte reals, so 200000 kept words
    // make a count of 100000.
    r(j) = static_cast<double>(kept / 2);
    int st = 0;
    auto* area = reinterpret_cast<std::int32_t*>(&r(j + 1));
    AROPEN(area, static_cast<int>(kept), "      ", 6, 30, 1, lpu, st);
    // Runs only when the area was opened. A failure of either step is reported once, below.
    if (st == 0) LOAI07a(area, values.data(), w, ctx, lpu, st);
    if (st != 0) return call.fail();
    say_load_type_sizes(ctx[1], "Irregular Wave Control Arrays Initiated");
    return;
  }
  if (m != LoadTypeMessage::Size) return;
  // Here w is the short list of the sizing pass. Its third value, the node count, does not enter
  // the size and is not read.
  std::int32_t elements = 0, steps = 0, work = 0, grid = 0;
  if (!record_whole(call, w[1], elements) || !record_whole(call, w[3], steps) ||
      !record_whole(call, w[4], work) || !record_whole(call, w[5], grid)) {
    return;
  }
  int s = steps;
  Loai07_Pow2(s, ctx[1]);
  if (grid <= 0) grid = 33;
  // Computed in long double because a product of three 32-bit numbers can exceed 64 bits. With 100
  // elements, 1000 steps raised to 1024 and a grid of 33 it gives 2048000 + 1217536 + 100000 =
  // 3365536.
  const long double wanted = 20.0L * elements * s + static_cast<long double>(s) * (elements + static_cast<long double>(grid) * grid) + 100000.0L;
  const i64 quarter = work / 4;
  // The cast happens only when the wanted size is below the quarter, so it cannot overflow. With
  // NIWORK 8000000 the example above is capped at 2000000. A negative NIWORK leads to a negative
  // size, which size_fits refuses.
  const i64 words = wanted < static_cast<long double>(quarter) ? static_cast<i64>(wanted) : quarter;
  if (!size_fits(call, words)) return;
  size = static_cast<int>(words);
  // Kept only once the size has passed the test.
  load_type_keep(7, words);
  wave_size_line(ctx[1], 7, size, ": ", 8);
}

void LOAI10(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI10", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 10, msg, size);
  if (m == LoadTypeMessage::Other) return;
  std::int32_t option = 0;
  // Read before the messages part, as the option decides the layout for both "SIZE" and "INIT".
  if (!record_whole(call, w[3], option)) return;
  auto r = v1(w);
  if (m == LoadTypeMessage::Init) {
    const int j = LOASPW(w);
    if (option == 1) {
      r(j) = 10.0;
      // The three file units LWAVE1 to LWAVE3 are stored as reals behind the count.
      r(j + 1) = ctx[2], r(j + 2) = ctx[3], r(j + 3) = ctx[4];
    } else {
      i64 kept = 0;
      if (!load_type_kept(10, kept)) return call.fail("Special data space of the record not sized");
      // The kept number is twice the size in words, so half of it is exactly the size that "SIZE"
      // returned.
      r(j) = static_cast<double>(kept / 2);
      int st = 0;
      auto* area = reinterpret_cast<std::int32_t*>(&r(j + 1));
      AROPEN(area, static_cast<int>(kept), "      ", 6, 30, 1, lpu, st);
      if (st == 0) FSIOPN(area, nint(r(2)), nint(r(3)), ctx, lpu, st);
      if (st != 0) return call.fail();
    }
    say_load_type_sizes(ctx[1], "Special Data generated for FSI Loading");
    return;
  }
  if (option == 1) {
    size = 10;
    wave_size_line(ctx[1], 10, size, ": ", 6);
    return;
  }
  std::string name;
  // Opened on LWAVE1, the unit from which RDMGEO reads below. The routine fails when the terminal
  // input ends first.
  if (!load_type_ask_open(ctx[1], ctx[0], "Give Surface Geometry File Name     :  ", ctx[2], name)) {
    return call.fail();
  }
  int np = 0, nn = 0, ng = 0, nc = 0;
  int status = 0;
  // No arrays are passed, as only the four counts are needed at this stage.
  RDMGEO(nullptr, nullptr, np, nn, nullptr, ng, nc, 1, nullptr, ctx[2], lpu, status);
  if (status != 0) return call.fail();
  // Each count is widened first, since 130 * nn would overflow an int above about 16.5 million.
  // Counts of 100, 200, 50 and 10 give 11000 + 26000 + 6000 + 100 + 10010 = 53110 words.
  const i64 words = 110 * i64{np} + 130 * i64{nn} + 120 * i64{ng} + 10 * i64{nc} + 10010;
  // The doubled size must fit as well, because "INIT" narrows it to int when it opens the area.
  if (!size_fits(call, words) || !size_fits(call, 2 * words)) return;
  size = static_cast<int>(words);
  load_type_keep(10, 2 * words);
  wave_size_line(ctx[1], 10, size, ": ", 6);
}

}  // namespace zanto
