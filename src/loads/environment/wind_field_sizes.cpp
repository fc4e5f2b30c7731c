// Load types 20 and 21: wind fields.
#include "loads/environment/wind_field_sizes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "base/error_reporter.h"
#include "input/file_prompts.h"
#include "input/record_readers.h"
#include "loads/environment/grid_file_key.h"
#include "loads/environment/load_type_common.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i64 = std::int64_t;

void say_wind_field_sizes(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

constexpr i64 kIntMax = std::numeric_limits<std::int32_t>::max();

// Header record of a pre-generated wind field file: 22 four-byte reals.
constexpr int kHeaderReals = 22;
// 4 * 22 = 88 bytes.
constexpr int kHeaderBytes = 4 * kHeaderReals;

// The record length stays 64-bit until its range is checked, so a large product is refused rather
// than cut off by the cast. A length of 0 is refused too, which makes a dynamic LOAI20 call with
// nel 0 fail at its 24 * nel file.
bool open_direct(int unit, const std::string& file, OpenStatus status, i64 recl) {
  if (recl < 1 || recl > kIntMax) return false;
  OpenSpec spec;
  spec.file = file;
  spec.status = status;
  spec.access = OpenAccess::Direct;
  spec.form = OpenForm::Unformatted;
  spec.recl = static_cast<int>(recl);
  return unit_open(unit, spec) == 0;
}

// The wind-field sub-types and their sizes (sub-type -3 is sized from its file).
int analytic_size(int subtype) {
  // The 0 for any other value is a signal, not a size: LOAI21 refuses the sub-type on it, after it
  // has dealt with -3.
  switch (subtype) {
    case -1: case -2: case -21: case -22: case -23: case -36:
      return 11;
    case -31: case -35:
      return 16;
    case -32: case -34:
      return 17;
    case -33:
      return 15;
    default:
      return 0;
  }
}

}  // namespace

// A static analysis needs only the base size. A dynamic one opens the wind file twice, first with
// the header's record length to learn the grid, then with the length that follows from that grid.
// On success both wind units stay open for the caller.
void LOAI20(double* w, std::string_view msg, int& nw, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI20", lpu, ierr);
  // Messages other than "SIZE" and "INIT" are ignored.
  if (!call.size_requested(w, 20, msg, nw,
                           {.type_label = "Illegal Load Type      :", .other_ignored = true})) {
    return;
  }
  const int lti = ctx[0], lto = ctx[1], lwind1 = ctx[2], lwind2 = ctx[3];
  std::int32_t nel = 0;
  if (!load_type_whole(w[1], nel) || nel < 0) return call.fail();
  std::string answer;
  if (!load_type_ask(lto, lti, "Dynamic Wind Analysis,      (y/n)   :  ", answer)) return call.fail();
  // An empty answer, or one that does not begin with y or Y, means static.
  const bool dynamic = !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
  // The middle term is half of 3 * nel rounded up, so nel 3 gives 5. For nel 10 the base is 960 +
  // 15 + 65 = 1040.
  const i64 base = 96 * i64{nel} + (3 * i64{nel} + 1) / 2 + 65;
  i64 words = base;
  if (dynamic) {
    std::string name;
    if (!load_type_ask(lto, lti, "Give Pre_Generated Wind File Name   :  ", name)) return call.fail();
    float header[kHeaderReals] = {};
    if (!open_direct(lwind1, name, OpenStatus::Old, kHeaderBytes)) {
      say_wind_field_sizes(lto, "*** ERROR Opening File: " + name);
      return call.fail();
    }
    unsigned char bytes[kHeaderBytes] = {};
    const int rc = unit_read_direct(lwind1, 1, bytes, kHeaderBytes);
    // Closed before rc is tested, so a failed read does not leave the unit open, and because the
    // file is opened again below with another record length.
    unit_close(lwind1);
    if (rc != 0) return call.fail();
    // The bytes are taken as floats without conversion, so the file must have this machine's byte
    // order.
    std::memcpy(header, bytes, kHeaderBytes);
    std::int32_t ny = 0, nz = 0, nsteps = 0;
    if (!load_type_whole(header[15], ny) || !load_type_whole(header[16], nz) ||
        !load_type_whole(header[21], nsteps) || ny < 0 || nz < 0) {
      return call.fail();
    }
    const i64 points = i64{ny} * nz;
    // A record of the reopened file holds 3 * points four-byte reals and must not be shorter than
    // the 22 of the header: 7 points give 21 and are refused, 8 give 24.
    if (3 * points < 22) {
      return call.fail(
          "WINDFIELD requier that ny*nz in the pregenerated          wind file is equal to or greater than 8.");
    }
    say_wind_field_sizes(lto, " Some characteristic data from the file  :");
    say_wind_field_sizes(lto, Edit(" Umean : ").f(header[0], 12, 4).str());
    say_wind_field_sizes(lto, Edit(" ny    : ").i(ny, 12).str());
    say_wind_field_sizes(lto, Edit(" nz    : ").i(nz, 12).str());
    say_wind_field_sizes(lto, Edit(" dy    : ").f(header[17], 12, 4).str());
    say_wind_field_sizes(lto, Edit(" dz    : ").f(header[18], 12, 4).str());
    say_wind_field_sizes(lto, Edit(" fmin  : ").f(header[19], 12, 4).str());
    say_wind_field_sizes(lto, Edit(" fmax  : ").f(header[20], 12, 4).str());
    say_wind_field_sizes(lto, Edit(" N     : ").i(nsteps, 12).str());
    // The answer decides the acceleration switch of the generation.
    if (!load_type_ask(lto, lti, "Use Acc. to predict wind load ? (y/n)  ", answer)) return call.fail();
    // The work area is the larger of two needs, and the grid decides once points exceeds 2 * nel.
    // With nel 10 and a 5 by 5 grid it is max(120, 135), so words is 1040 + 135 = 1175. The answer
    // just read does not change the size.
    words = base - 65 + std::max(12 * i64{nel}, 3 * (points + 2 * i64{nel})) + 65;
    if (!open_direct(lwind1, name, OpenStatus::Old, 12 * points) ||
        !open_direct(lwind2, "winnodes.bin", OpenStatus::Unknown, 24 * i64{nel})) {
      return call.fail();
    }
  }
  if (words > kIntMax) return call.too_large(words);
  nw = static_cast<int>(words);
  say_wind_field_sizes(
      lto, Edit("Required special Data space for Wind Load").i(20, 4).a(": ").i(nw, 6).str());
}

// Only iop 1, which reads the key with the grid dimensions, is served, so LOAI21 can pass null for
// the arrays. Errors lower ierr instead of setting it, so it should be 0 on entry.
void LOAI21a(int iop, int& icode, int& nstep, int& nx, int& ny, int& nz, double* /*mean*/,
             double* /*wind*/, double* /*t*/, double* /*times*/, int& igridty, double* /*x*/,
             double* /*y*/, double* /*z*/, int lunit, int lpu, int& ierr) {
  unit_write_line(kUnitTerminalOut, Edit(" Entering LOAI21a with IOP=").i(iop, 3).str());
  igridty = 0;
  if (iop != 1) {
    say_wind_field_sizes(lpu, error_in_line("LOAI21a"));
    say_wind_field_sizes(lpu, "Reading the grid wind data (IOP 2) is not available in this build");
    ierr -= 1;
    return;
  }
  int status = 0;
  INIFII(lunit, lpu, status);
  if (status != 0) {
    say_wind_field_sizes(lpu, error_in_line("LOAI21a"));
    ierr -= 1;
    return;
  }
  const GridKeyRules rules{"LOAI21a", 33, 10000, true};
  // No unit is passed here; the reader must already have been set to lunit by INIFII.
  read_grid_key(rules, nx, ny, nz, nstep, icode, lpu, ierr);
}

void LOAI21(double* w, std::string_view msg, int& ndata, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI21", lpu, ierr);
  if (!call.size_requested(w, 21, msg, ndata)) return;
  const int lti = ctx[0], lto = ctx[1], lwind1 = ctx[2], lwind2 = ctx[3];
  std::int32_t subtype = 0;
  // A value that is not whole becomes the lowest integer, which matches no sub-type, so it ends in
  // the refusal at the bottom.
  if (!load_type_whole(w[1], subtype)) subtype = std::numeric_limits<std::int32_t>::min();
  i64 words = analytic_size(subtype);
  if (subtype == -3) {
    std::string name;
    if (!load_file_from_input(icfile, lwind2, "Wind", name)) return call.fail();
    // The terminal is asked only when the input gave no file name.
    if (name.empty() && !load_type_ask(lto, lti, "Give Grid Wind File (GWF)           : ", name)) {
      return call.fail();
    }
    int status = 0;
    OPNNAM(name, lwind1, 1, status);
    if (status != 0) {
      say_wind_field_sizes(lto, "*** ERROR Opening File: " + name);
      return call.fail();
    }
    unit_rewind(lwind1);
    int icode = 0, nstep = 0, nx = 0, ny = 0, nz = 0, kind = 0;
    LOAI21a(1, icode, nstep, nx, ny, nz, nullptr, nullptr, nullptr, nullptr, kind, nullptr, nullptr,
            nullptr, lwind1, lpu, status);
    if (status != 0) return call.fail();
    // The code is read by decimal digits: 213 gives imean 1 from the tens and iwinvec 3 from the
    // units, and the hundreds are ignored.
    const int imean = icode / 10 % 10;
    const int iwinvec = icode % 10;
    const std::pair<std::string_view, int> lines[] = {
        {" nStep  : ", nstep}, {" nX     : ", nx},    {" nY     : ", ny},   {" nZ     : ", nz},
        {" iCode  : ", icode}, {" iMean  : ", imean}, {" iWinVec: ", iwinvec}};
    for (const auto& [label, value] : lines) {
      unit_write_line(kUnitTerminalOut, Edit(label).i(value, 10).str());
    }
    const i64 n = i64{nx} * ny * nz;  // at most 10000 grid points
    // Either digit being 0 drops its whole term. A 10 by 5 by 4 grid has n 200; with nstep 100 and
    // icode 11 the total is 600 + 60000 + 100 + 19 + 182 = 60901. Long double keeps a large nstep
    // from overflowing before the test below.
    const long double total = 3.0L * n * imean + 3.0L * n * nstep * iwinvec + nstep + nx + ny + nz + 182.0L;
    if (total > kIntMax) return call.too_large(static_cast<double>(total));
    words = static_cast<i64>(total);
  } else if (words == 0) {
    // A sub-type without a wind model of its own is refused here, before any
    // load is evaluated with it.
    return call.fail(Edit("Illegal Wind Field Sub-type     : ").i(subtype, 10).str());
  }
  // The cast cannot overflow: the file size was tested against kIntMax and the fixed sizes are at
  // most 17.
  ndata = static_cast<int>(words);
  say_wind_field_sizes(
      lto,
      Edit("Required special Data space for GWF Type ").i(subtype, 4).a(": ").i(ndata, 10).str());
}

}  // namespace zanto
