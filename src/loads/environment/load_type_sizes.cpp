// Load-type routines of the wave types whose special data are small or are
// sized from the context alone: 1 Airy, 2 Stokes, 3 user defined, 4 stream
// function, 7 irregular wave, 8 spectral sea, 10 fluid-structure coupling,
// 11 VTK grid files.
#include "loads/environment/load_type_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "loads/environment/load_type_common.h"
#include "loads/environment/surface_geometry_files.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i64 = std::int64_t;
constexpr i64 kLoadTypeSizesIntMax = std::numeric_limits<std::int32_t>::max();

void say_load_type_sizes(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// A size that does not fit a 32-bit word is refused.
bool size_fits(const LoadTypeCall& call, i64 size) {
  if (size >= 0 && size <= kLoadTypeSizesIntMax) return true;
  call.too_large(size);
  return false;
}

// A whole number of the built record, refused when it is none.
bool record_whole(const LoadTypeCall& call, double value, std::int32_t& out) {
  if (load_type_whole(value, out)) return true;
  call.fail(Edit("Illegal Value                   :").e(value, 14, 6).str());
  return false;
}

// Size routines of the types with a fixed size.
void fixed_size(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu,
                int& ierr, int type, std::string_view routine, int words) {
  if (!LoadTypeCall(routine, lpu, ierr).size_requested(w, type, msg, size)) return;
  size = words;
  wave_size_line(ctx[1], type, size, ": ", 6);
}

}  // namespace

void LOAI01(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  fixed_size(w, msg, size, ctx, lpu, ierr, 1, "LOAI01", 0);
}

void LOAI02(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  fixed_size(w, msg, size, ctx, lpu, ierr, 2, "LOAI02", 30);
}

void LOAI03(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  fixed_size(w, msg, size, ctx, lpu, ierr, 3, "LOAI03", 30);
}

void LOAI04(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI04", lpu, ierr);
  if (!call.size_requested(w, 4, msg, size)) return;
  const i64 order = ctx[8] > 0 ? ctx[8] : 10;
  const i64 words = 123 * order + 451;
  if (!size_fits(call, words)) return;
  size = static_cast<int>(words);
  say_load_type_sizes(ctx[1],
                      Edit("Stream Function Order                        :").i(order, 7).str());
  wave_size_line(ctx[1], 4, size, ": ", 6);
}

void Loai07_Pow2(int& n, int lunit) {
  if (n < 1) return;
  // The smallest power of two not below n, found exactly in integers.
  int p = 0;
  while (p < 31 && (i64{1} << p) < n) ++p;
  if ((i64{1} << p) == n) return;
  const double x = std::log(static_cast<double>(n)) / 0.6931471805599453;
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

void LOAI07(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI07", lpu, ierr);
  if (!call.size_requested(w, 7, msg, size)) return;
  std::int32_t elements = 0, steps = 0, work = 0, grid = 0;
  if (!record_whole(call, w[1], elements) || !record_whole(call, w[3], steps) ||
      !record_whole(call, w[4], work) || !record_whole(call, w[5], grid)) {
    return;
  }
  int s = steps;
  Loai07_Pow2(s, ctx[1]);
  if (grid <= 0) grid = 33;
  const long double wanted = 20.0L * elements * s + static_cast<long double>(s) * (elements + static_cast<long double>(grid) * grid) + 100000.0L;
  const i64 quarter = work / 4;
  const i64 words = wanted < static_cast<long double>(quarter) ? static_cast<i64>(wanted) : quarter;
  if (!size_fits(call, words)) return;
  size = static_cast<int>(words);
  wave_size_line(ctx[1], 7, size, ": ", 8);
}

void LOAI08(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* /*icfile*/, int lpu, int& ierr) {
  if (!LoadTypeCall("LOAI08", lpu, ierr).size_requested(w, 8, msg, size)) return;
  size = 202220;
  if (ctx[9] == 1) {
    size = 8202220;
    say_load_type_sizes(
        ctx[1], Edit("Required extra data due to 2nd order wave      : ").i(8000000, 8).str());
  }
  wave_size_line(ctx[1], 8, size, ": ", 6);
}

void LOAI10(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI10", lpu, ierr);
  if (!call.size_requested(w, 10, msg, size)) return;
  std::int32_t option = 0;
  if (!record_whole(call, w[3], option)) return;
  if (option == 1) {
    size = 10;
    wave_size_line(ctx[1], 10, size, ": ", 6);
    return;
  }
  std::string name;
  if (!load_type_ask_open(ctx[1], ctx[0], "Give Surface Geometry File Name     :  ", ctx[2], name)) {
    return call.fail();
  }
  int np = 0, nn = 0, ng = 0, nc = 0;
  int status = 0;
  RDMGEO(nullptr, nullptr, np, nn, nullptr, ng, nc, 1, nullptr, ctx[2], lpu, status);
  if (status != 0) return call.fail();
  const i64 words = 110 * i64{np} + 130 * i64{nn} + 120 * i64{ng} + 10 * i64{nc} + 10010;
  if (!size_fits(call, words)) return;
  size = static_cast<int>(words);
  wave_size_line(ctx[1], 10, size, ": ", 6);
}

void LOAI11(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* /*icfile*/, int lpu, int& ierr) {
  if (!LoadTypeCall("LOAI11", lpu, ierr).size_requested(w, 11, msg, size)) return;
  size = 2463;
  say_load_type_sizes(ctx[1], Edit("  VTK_FLAG : ").i(ctx[10], 10).str());
  wave_size_line(ctx[1], 11, size, ": ", 6);
}

}  // namespace zanto
