// Load types 20 and 21: wind fields.
#include "loads/wind/wind_field_sizes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cctype>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "input/file_prompts.h"
#include "input/record_readers.h"
#include "loads/waves/grid_file_key.h"
#include "loads/waves/load_type_common.h"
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
constexpr int kHeaderBytes = 4 * kHeaderReals;

// The record length is checked as a 64-bit value before it is narrowed to the int of the open
// specification. A grid without points would give length 0 and is refused here. Returns true when
// the unit is open.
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
  // Sub-types that wind_shift_up treats need 11 words plus the number of values moved: -31 moves
  // 5, hence 16. The default of 0 stands for an unknown sub-type, but -3 gets it too, so a caller
  // has to deal with -3 itself.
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

// Values of the sizing pass kept for "INIT". One run uses one field file of
// each kind: a second record whose file differs is refused in "SIZE".
struct Wind20Kept {
  // Set at the end of a successful "SIZE"; "INIT" and wind_record_words refuse to use the other
  // fields without it.
  bool sized = false;
  std::string file;  // blank without a dynamic analysis
  bool dynamic = false;
  bool acceleration = false;
  // nw counts the words from W(k) on, k = 2 m + 9, and not those before it. ny and nz are 0
  // without a dynamic analysis.
  int nw = 0, ny = 0, nz = 0;
};
struct Wind21Kept {
  bool sized = false;
  std::string file;
  // icode is read digit by digit: a tens digit of 1 means a mean field, a units digit of 1 a time
  // series. 11 has both, 10 the mean field alone.
  int nstep = 0, nx = 0, ny = 0, nz = 0, icode = 0;
};
// The object lives as long as the program and is shared by all type-20 records; this is how "INIT"
// gets the answers given in "SIZE" without asking again.
Wind20Kept& wind20_kept() {
  static Wind20Kept k;
  return k;
}
Wind21Kept& wind21_kept() {
  static Wind21Kept k;
  return k;
}

// The nodal work file beside the results: "<prefix>_winnodes.bin".
std::string wind_nodes_file() { return file_prefix() + "_winnodes.bin"; }

// The refusal of a second field file: both names.
void wind_file_differs(const LoadTypeCall& call, int lpu, const std::string& first,
                       const std::string& second) {
  call.fail("Only one wind field file of a kind per run. Earlier file : " +
            (first.empty() ? std::string("(none)") : first));
  say_wind_field_sizes(lpu, "                                  This file : " +
                                (second.empty() ? std::string("(none)") : second));
}

}  // namespace

// Needed before another set of records is sized in the same process: with the old names still
// kept, "SIZE" refuses a different field file.
void wind_field_forget_kept() {
  wind20_kept() = Wind20Kept{};
  wind21_kept() = Wind21Kept{};
}

// Rotation about the axis (rx, ry, rz) by the vector's length in degrees. Read by columns, r is
// the rotation itself; read by rows, as in NODEWIND, it takes global components to the turned
// axes. For (0, 0, 90), r[1] = 1 and r[3] = -1, so the first turned axis points along global y.
void Wind_RotMat(double rx, double ry, double rz, double* r) {
  const double theta = std::sqrt(rx * rx + ry * ry + rz * rz);
  for (int i = 0; i < 9; ++i) r[i] = (i % 4 == 0) ? 1.0 : 0.0;
  // The identity set above stays for a turn below 0.01 degrees, which also keeps a zero vector out
  // of the divisions that follow.
  if (theta < 0.01) return;
  const double n1 = rx / theta, n2 = ry / theta, n3 = rz / theta;
  const double a = theta * 0.01745329277777778;
  const double c = std::cos(a), s = std::sin(a), d = 1.0 - c;
  r[0] = n1 * n1 * d + c;
  r[1] = d * n1 * n2 + s * n3;
  r[2] = d * n1 * n3 - s * n2;
  r[3] = d * n1 * n2 - s * n3;
  r[4] = n2 * n2 * d + c;
  r[5] = d * n2 * n3 + s * n1;
  r[6] = d * n1 * n3 + s * n2;
  r[7] = d * n2 * n3 - s * n1;
  r[8] = n3 * n3 * d + c;
}

// Rebuilds a type-20 record in place from the input values in W(5) on. It expects nw from the
// sizing pass, k = 2 m + 9 and, with idyn set, the field file open on ctx[2]. Any change of a
// block length here has to be made in the size formula of LOAI20 as well.
void LOAD20inib(double* w, int& nw, int k, int npoint, int m, int ppe, int npar, int ppe_table,
                int ny, int nz, float* header, int iacc, int idyn, const std::int32_t* ctx,
                int lpu, int& ierr) {
  auto W = v1(w);
  if (W(4) > 100) {
    say_wind_field_sizes(lpu, error_in_line("LOAD20inib"));
    ierr -= 1;
    return;
  }
  const std::int64_t nel = ctx[5];
  // Without a field these values keep df at 1, so the divisions by df below stay defined.
  double umean = 0.0, dy = 0.0, dz = 0.0, fmin = 0.0, fmax = 1.0;
  std::int32_t nsteps = 0;
  if (idyn != 0) {
    const std::size_t bytes = 12 * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
    // The header is record 1 and is read at the full record length of the field, so the buffer
    // must hold 3 ny nz reals and not just the 22 that are used.
    if (unit_read_direct(ctx[2], 1, header, bytes) != 0 ||
        !load_type_whole(header[21], nsteps)) {
      say_wind_field_sizes(lpu, error_in_line("LOAD20inib"));
      ierr -= 1;
      return;
    }
    umean = header[0], dy = header[17], dz = header[18], fmin = header[19], fmax = header[20];
  }
  const int nvals = nint(W(4));
  // The input is copied out first because the words from W(4) on are overwritten below; the pairs,
  // for instance, move down from W(17) to W(9).
  std::vector<double> v(static_cast<std::size_t>(std::max(nvals, 12)) + 1, 0.0);
  for (int j = 1; j <= nvals; ++j) v[j] = W(4 + j);  // v[j] is input value v(j + 1)
  for (int j = k + 1; j <= k + nw - 1; ++j) W(j) = 0.0;
  W(4) = 2.0;
  W(5) = v[1];
  W(6) = v[2];
  W(7) = -1.0;
  W(8) = m;
  for (int j = 1; j <= 2 * m; ++j) W(8 + j) = v[12 + j];
  // Block pointers (word numbers of the record).
  const std::int64_t b3 = k + 1 + npoint + 4 + npar;
  // The index has three 32-bit integers per element, packed two to a real and rounded up: 3
  // elements need 9 integers, or 5 reals.
  const std::int64_t b4 = b3 + (3 * nel + 1) / 2;
  const std::int64_t b5 = b4 + 6 * ppe * nel;
  const std::int64_t b6 = b5 + (2 + 3 * ppe_table) * nel;
  const std::int64_t b8 = b6 + 35 * ppe * nel;
  const std::int64_t ptr[10] = {k + 1 + npoint, k + 1 + npoint + 4, b3, b4, b5, b6, 0, b8, 0, 0};
  for (int j = 0; j < npoint; ++j) W(k + 1 + j) = static_cast<double>(ptr[j]);
  const std::int64_t b1 = ptr[0];
  W(b1) = 0.0, W(b1 + 1) = 1.0, W(b1 + 2) = 1.0, W(b1 + 3) = 1.0;
  auto P = [&](int j) -> double& { return W(ptr[1] + j - 1); };
  const double df = fmax - fmin;
  P(1) = sp(v[3]);
  P(2) = sp(v[4]);
  P(4) = sp(v[5]);
  // The field's step is the inverse of its frequency range and its duration N - 1 steps: fmin = 0,
  // fmax = 2 and N = 1201 give a step of 0.5 and a duration of 600.
  P(7) = 1.0 / df;
  P(8) = (nsteps - 1) / df;
  P(9) = nsteps, P(10) = fmin, P(11) = fmax;
  for (int j = 0; j < 3; ++j) P(12 + j) = sp(v[6 + j]);
  double r[9];
  Wind_RotMat(v[9], v[10], v[11], r);
  for (int j = 0; j < 9; ++j) P(15 + j) = r[j];
  for (int j = 0; j < 3; ++j) P(25 + j) = v[9 + j];
  P(28) = ny, P(29) = nz, P(30) = dy, P(31) = dz;
  P(38) = ppe_table;
  P(40) = 24.0 * static_cast<double>(nel);
  // Bytes per record of the nodal work file (two nodes of three 4-byte reals per element) and,
  // next, of the field file. They match the lengths with which LOAI20 opens the two files.
  P(41) = 12.0 * ny * nz;
  if (idyn != 0) P(42) = umean;
  P(46) = iacc;
  P(50) = idyn;
}

// Handles a record in two passes. "SIZE" asks the questions, opens the files and returns nw;
// "INIT" then builds the record from the kept answers and relies on the files still being open on
// their units.
void LOAI20(double* w, std::string_view msg, int& nw, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI20", lpu, ierr);
  if (load_type_message(msg) == LoadTypeMessage::Init) {
    std::int32_t type = 0;
    if (!load_type_whole(w[0], type) || type != 20) {
      return call.fail(Edit("Illegal Load Type      :").i(type, 10).str());
    }
    const Wind20Kept& kept = wind20_kept();
    auto W = v1(w);
    // Fewer than 13 values leave no room for the fixed values and a negative
    // pair count: refused.
    if (!kept.sized || W(4) < 12.0) return call.fail();
    nw = kept.nw;
    // The first 12 values are fixed and the rest are pairs, so an odd remainder is refused. 16
    // values give m = 2 and k = 13, with the pairs in W(9) to W(12).
    const int extra = nint(W(4)) - 12;
    if (extra % 2 != 0) return call.fail();
    const int m = extra / 2;
    const int k = 2 * m + 9;
    if (3 * std::int64_t{kept.ny} * kept.nz > 2100) {
      return call.fail(
          "WINDFIELD requier that ny*nz in the pregenerated          wind file is less than 700.");
    }
    std::vector<float> header(std::max<std::size_t>(22, 3 * std::size_t(kept.ny) * kept.nz), 0.0f);
    int st = 0;
    LOAD20inib(w, nw, k, 10, m, 2, 50, 4, kept.ny, kept.nz, header.data(), kept.acceleration ? 1 : 0,
               kept.dynamic ? 1 : 0, ctx, lpu, st);
    if (st != 0) return call.fail();
    // LOAD20inib clears from W(k + 1) on and fills the pairs up to W(k - 1), so the size goes into
    // the one word it leaves alone.
    W(k) = nw;
    return;
  }
  // Messages other than "SIZE" and "INIT" are ignored.
  if (!call.size_requested(w, 20, msg, nw,
                           {.type_label = "Illegal Load Type      :", .other_ignored = true})) {
    return;
  }
  const int lti = ctx[0], lto = ctx[1], lwind1 = ctx[2], lwind2 = ctx[3];
  std::int32_t nel = 0;
  if (!load_type_whole(w[1], nel) || nel < 0) return call.fail();
  std::string answer;
  // The answers are taken in a fixed order: dynamic or not, then, only for a dynamic analysis, the
  // file name and the use of accelerations. Prepared input has to follow it.
  if (!load_type_ask(lto, lti, "Dynamic Wind Analysis,      (y/n)   :  ", answer)) return call.fail();
  // Only the first character counts, so "yes" switches the analysis on, and an empty answer means
  // no.
  const bool dynamic = !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
  Wind20Kept& kept = wind20_kept();
  // 96 words per element are 12 for the node table, 14 for the element table and 70 for two
  // coefficient records; the 65 are the size word, 10 pointers, 4 words and 50 parameters. 10
  // elements need 960 + 15 + 65 = 1040.
  const i64 base = 96 * i64{nel} + (3 * i64{nel} + 1) / 2 + 65;
  i64 words = base;
  if (dynamic) {
    std::string name;
    if (!load_type_ask(lto, lti, "Give Pre_Generated Wind File Name   :  ", name)) return call.fail();
    if (kept.sized && kept.file != name) return wind_file_differs(call, lpu, kept.file, name);
    float header[kHeaderReals] = {};
    // The record length depends on ny and nz, which stand in the header itself. The file is
    // therefore opened with 88-byte records, read, closed, and opened again below with 12 ny nz
    // bytes per record.
    if (!open_direct(lwind1, name, OpenStatus::Old, kHeaderBytes)) {
      say_wind_field_sizes(lto, "*** ERROR Opening File: " + name);
      return call.fail();
    }
    unsigned char bytes[kHeaderBytes] = {};
    const int rc = unit_read_direct(lwind1, 1, bytes, kHeaderBytes);
    unit_close(lwind1);
    if (rc != 0) return call.fail();
    std::memcpy(header, bytes, kHeaderBytes);
    std::int32_t ny = 0, nz = 0, nsteps = 0;
    if (!load_type_whole(header[15], ny) || !load_type_whole(header[16], nz) ||
        !load_type_whole(header[21], nsteps) || ny < 0 || nz < 0) {
      return call.fail();
    }
    const i64 points = i64{ny} * nz;
    // The 22 header reals have to fit into one field record of 3 reals per grid point: 8 points
    // give 24, 7 only 21.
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
    kept.acceleration = answer == "y" || answer == "Y";
    kept.ny = ny;
    kept.nz = nz;
    kept.file = name;
    // The dynamic analysis adds a block at b8, the larger of 12 nel and 3 (points + 2 nel). 10
    // elements and 100 grid points add max(120, 360), which makes 1040 into 1400 words.
    words = base - 65 + std::max(12 * i64{nel}, 3 * (points + 2 * i64{nel})) + 65;
    if (!open_direct(lwind1, name, OpenStatus::Old, 12 * points) ||
        !open_direct(lwind2, wind_nodes_file(), OpenStatus::Unknown, 24 * i64{nel})) {
      return call.fail();
    }
  } else if (kept.sized && !kept.file.empty()) {
    // A record without a field after one with a field is refused too, since its zero grid would
    // replace the kept sizes that the "INIT" of the earlier record needs.
    return wind_file_differs(call, lpu, kept.file, "");
  } else {
    kept.acceleration = false;
    kept.ny = kept.nz = 0;
  }
  // Tested while the size is still a 64-bit number; the cast that follows could not hold a larger
  // one.
  if (words > kIntMax) return call.too_large(words);
  nw = static_cast<int>(words);
  kept.sized = true;
  kept.dynamic = dynamic;
  kept.nw = nw;
  say_wind_field_sizes(
      lto, Edit("Required special Data space for Wind Load").i(20, 4).a(": ").i(nw, 6).str());
}

// Reorders one step from file order, where z runs fastest, then y, then x, into an array where the
// component runs fastest, then x, y, z and the step. With nc = 3, nx = 2, ny = 1 and nz = 2, the
// second triple (ix = 1, iz = 2) goes to a[6], and step 2 starts at a[12].
void Gwf_WindStore(int step, const double* values, int nc, double* a, int nx, int ny, int nz) {
  const std::int64_t per_step = std::int64_t{nc} * nx * ny * nz;
  std::int64_t q = 0;
  for (int ix = 1; ix <= nx; ++ix) {
    for (int iy = 1; iy <= ny; ++iy) {
      for (int iz = 1; iz <= nz; ++iz) {
        const std::int64_t at =
            nc * ((ix - 1) + std::int64_t{nx} * ((iy - 1) + std::int64_t{ny} * (iz - 1))) +
            per_step * (step - 1);
        for (int c = 0; c < nc; ++c) a[at + c] = values[q++];
      }
    }
  }
}

namespace {

std::string upper_wind_field_sizes(std::string_view text) {
  std::string out = trim_right_copy(text);
  // Keywords are compared in upper case, so the file may use either. The cast to unsigned char is
  // needed because toupper is undefined for negative values.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The whole read of a grid wind file (IOP 2) into the caller's blocks. The
// counts on entry are those the blocks were sized for; data beyond them are
// refused.
bool read_grid_wind_data(int nstep, int nx, int ny, int nz, int icode, double* mean, double* wind,
                         double* t, double* times, int kind[3], double* x, double* y, double* z,
                         int lpu, int& ierr) {
  auto error = [&](std::string_view detail, std::string_view second = {}) {
    say_wind_field_sizes(lpu, error_in_line("LOAI21a"));
    say_wind_field_sizes(lpu, detail);
    if (!second.empty()) say_wind_field_sizes(lpu, second);
    ierr -= 1;
    return false;
  };
  const std::int64_t points = std::int64_t{nx} * ny * nz;
  const bool has_mean = icode / 10 % 10 == 1, has_series = icode % 10 == 1;
  // A wind record has two words and three values per grid point; the other 64 places leave room
  // for records such as the 15-item coordinate key when the grid is very small.
  const std::size_t room = static_cast<std::size_t>(3 * points + 64);
  std::vector<int> itype(room);
  std::vector<double> rval(room);
  std::vector<std::string> cval(room, std::string(16, ' '));
  std::string cnext(16, ' ');
  int counter = 0;
  double time_now = 0.0;
  const int counts[3] = {nx, ny, nz};
  double* axes[3] = {x, y, z};
  // Item numbers start at 1. A missing or numeric item gives an empty string, which matches no
  // keyword, so the tests below need no check of their own.
  auto text = [&](int npar, int item) {
    return item <= npar && itype[item - 1] == 3 ? upper_wind_field_sizes(cval[item - 1])
                                                 : std::string();
  };
  for (;;) {
    int nchar = 3, status = 0;
    FIIFND("GWF", nchar, "Forward", -1, status);
    // Running out of GWF records ends the read with success, so the END record is optional.
    if (status != 0 || nchar == 0) return true;
    int npar = 1;
    status = 0;
    GEN_RDMIX(npar, itype, rval, cval, cnext, -1, status);
    if (status != 0) return error(Edit("Too many parameters in record     : ").a(text(npar, 2)).str());
    if (npar < 0) return true;
    if (npar < 2) continue;
    // Three letters decide, so WIND and WIN are the same key. Unknown keys match no branch and are
    // skipped.
    const std::string key = text(npar, 2).substr(0, 3);
    if (key == "TYP") {
      const double v = npar >= 3 && itype[2] != 3 ? rval[2] : 0.0;
      // The negated test also refuses a value that is not a number. A missing or textual type
      // counts as 0 and is refused as well.
      if (!(std::fabs(v - 33.0) < 0.5)) {
        return error(Edit("Illegal Load Type           : ").i(std::fabs(v) < 2e9 ? std::lround(v) : 0, 10).str());
      }
      unit_write_line(kUnitTerminalOut, Edit(" iGWFTyp = ").i(33, 3).str());
    } else if (key == "KEY") {
      const std::string sub = text(npar, 3).substr(0, 3);
      // SIZ is three words and 5 numbers, COO three words and 12 numbers; other sub-keys are
      // passed over.
      const int need = sub == "SIZ" ? 8 : sub == "COO" ? 15 : 0;
      if (need == 0) continue;
      if (npar < need) {
        return error(Edit("Too few parameters specified under KeyData: ").i(npar, 10).str());
      }
      for (int k = 4; k <= need; ++k) {
        if (itype[k - 1] == 3) {
          return error(Edit("Illegal Keydata parameter number          : ").i(k, 10).str());
        }
      }
      if (sub == "SIZ") {
        const double given[5] = {double(nx), double(ny), double(nz), double(nstep), double(icode)};
        for (int k = 0; k < 5; ++k) {
          // The caller's blocks were laid out from the counts of the sizing pass, so a file whose
          // counts have changed since then must not be stored into them.
          if (std::lround(rval[3 + k]) != std::lround(given[k])) {
            return error(Edit("Keydata differ from the sizing pass, number: ").i(k + 4, 10).str());
          }
        }
      } else {
        for (int k = 0; k < 12; ++k) t[k] = rval[3 + k];
      }
    } else if (key == "GRI") {
      const std::string letter = text(npar, 3).substr(0, 1);
      const int axis = letter == "X" ? 0 : letter == "Y" ? 1 : letter == "Z" ? 2 : -1;
      const std::string how = text(npar, 4).substr(0, 3);
      if (axis < 0) continue;
      if (how == "CON") {
        // This form stores two numbers whatever the count is. They fit even for a count of 1
        // because grid_wind_layout gives each axis block one word more than its count.
        if (npar < 6 || counts[axis] < 1) {
          return error(Edit("Too few/many coords in direction : ").a(text(npar, 3)).str());
        }
        axes[axis][0] = rval[4];
        axes[axis][1] = rval[5];
        kind[axis] = 1;
      } else if (how == "FRE") {
        if (npar - 4 != counts[axis]) {
          return error(Edit("Too few/many coords in direction : ").a(text(npar, 3)).str());
        }
        for (int k = 0; k < counts[axis]; ++k) axes[axis][k] = rval[4 + k];
        kind[axis] = 2;
      }
    } else if (key == "TIM") {
      // The counter is the step number under which the following wind record is stored, so the
      // order of the TIM and WIN records matters.
      ++counter;
      // More time records than the file's steps lie beyond the series.
      if (counter > nstep) {
        return error(Edit("Too many time steps, more than nStep      : ").i(nstep, 10).str());
      }
      time_now = npar >= 3 ? rval[2] : 0.0;
      times[counter - 1] = time_now;
    } else if (key == "WIN" || key == "MEA") {
      // Exactly three values per grid point are required: a 2 x 3 x 4 grid needs 72 values, or 74
      // items with the two words.
      if (npar - 2 != 3 * points) {
        return error(Edit("Too few/many data specified for data type : ").a(text(npar, 2)).str(),
                     Edit("Occurs at time                            : ").e(time_now, 12, 4).str());
      }
      if (key == "MEA") {
        // With a mean digit other than 1 the layout reserves no words for a mean field, so storing
        // one would run into the next block.
        if (!has_mean) return error("Mean wind field given, but iMean is 0");
        Gwf_WindStore(1, rval.data() + 2, 3, mean, nx, ny, nz);
      } else {
        // A wind record belongs to the time step before it.
        if (!has_series || counter < 1) {
          return error(Edit("Wind data without a time step, data type  : ").a(text(npar, 2)).str());
        }
        Gwf_WindStore(counter, rval.data() + 2, 3, wind, nx, ny, nz);
      }
    } else if (key == "END") {
      return true;
    }
  }
}

}  // namespace

// With iop 1 only the key data are read and the counts are output; the block pointers may then be
// null. With another iop the counts are input, and the data go into blocks laid out for them.
void LOAI21a(int iop, int& icode, int& nstep, int& nx, int& ny, int& nz, double* mean,
             double* wind, double* t, double* times, int& igridty, double* x, double* y,
             double* z, int lunit, int lpu, int& ierr) {
  unit_write_line(kUnitTerminalOut, Edit(" Entering LOAI21a with IOP=").i(iop, 3).str());
  igridty = 0;
  int status = 0;
  // Sets the unit that the record search of the following reads works on, so it has to come first
  // in both modes.
  INIFII(lunit, lpu, status);
  if (status != 0) {
    say_wind_field_sizes(lpu, error_in_line("LOAI21a"));
    ierr -= 1;
    return;
  }
  if (iop != 1) {
    int kind[3] = {0, 0, 0};
    read_grid_wind_data(nstep, nx, ny, nz, icode, mean, wind, t, times, kind, x, y, z, lpu, ierr);
    // One digit per axis, x first: 1 for the CON form, 2 for FRE, 0 without a grid record. CON in
    // x and y with FRE in z gives 112.
    igridty = 100 * kind[0] + 10 * kind[1] + kind[2];
    return;
  }
  const GridKeyRules rules{"LOAI21a", 33, 10000, true};
  read_grid_key(rules, nx, ny, nz, nstep, icode, lpu, ierr);
}

namespace {

// The block offsets of a grid wind record (words 11 to 21, relative to
// word 10) and its size.
std::int64_t grid_wind_layout(const Wind21Kept& k, std::int64_t off[11]) {
  // Offset 1 is word 11. For a 2 x 3 x 4 grid with 5 steps and icode 11, the mean block starts at
  // 79, the series at 151, the times at 511 and the axes at 516, 519 and 523; the size is 628. The
  // sum in LOAI21 has to give the same number.
  const std::int64_t n = std::int64_t{k.nx} * k.ny * k.nz;
  const int imean = k.icode / 10 % 10, iwinvec = k.icode % 10;
  off[0] = 1, off[1] = 21, off[2] = 71, off[3] = 76, off[4] = 79;
  off[5] = off[4] + 3 * n * imean;
  off[6] = off[5] + 3 * n * k.nstep * iwinvec;
  off[7] = off[6] + k.nstep;
  off[8] = off[7] + k.nx + 1;
  off[9] = off[8] + k.ny + 1;
  off[10] = off[9] + k.nz + 1;
  return off[10] + 100;
}

// Moves the count values from word 11 on one word up (to word 12 on).
void wind_shift_up(double* w, int count) {
  // Runs from the top down so that no value is overwritten before it has moved. Word 11 keeps its
  // old value until the caller puts the reference height there.
  for (int j = 10 + count; j >= 11; --j) w[j] = w[j - 1];
}

// Fills a grid record from the file that "SIZE" left open on this unit: it writes the offsets into
// words 11 to 21, reads the data straight into the blocks they point to, and then sets the summary
// words.
void grid_wind_init(const LoadTypeCall& call, double* w, int& ndata, int lto, int unit, int lpu) {
  const Wind21Kept& kept = wind21_kept();
  if (!kept.sized) return call.fail();
  auto W = v1(w);
  if (W(8) < 1e-9) W(8) = sp(1.293);
  std::int64_t off[11];
  const std::int64_t words = grid_wind_layout(kept, off);
  if (words > kIntMax) return call.too_large(words);
  for (int j = 0; j < 11; ++j) W(11 + j) = static_cast<double>(off[j]);
  auto block = [&](int word) { return &W(10 + static_cast<std::int64_t>(W(word))); };
  // The identity and a zero shift stay in force when the file gives no COO record.
  double t[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  int icode = kept.icode, nstep = kept.nstep, nx = kept.nx, ny = kept.ny, nz = kept.nz;
  int igridty = 0, st = 0;
  LOAI21a(2, icode, nstep, nx, ny, nz, block(15), block(16), t, block(17), igridty, block(18),
          block(19), block(20), unit, lpu, st);
  if (st != 0) return call.fail();
  const int imean = icode / 10 % 10, iwinvec = icode % 10;
  const double* times = block(17);
  const double t1 = nstep >= 1 ? times[0] : 0.0, t2 = nstep >= 1 ? times[nstep - 1] : 0.0;
  // The trace of a rotation matrix is 1 + 2 cos(angle), so 2.9999 is passed only by turns of up to
  // about 0.57 degrees. With no shift either, itrans = 0 marks that no transformation is present.
  const int itrans =
      (std::fabs(t[9]) + std::fabs(t[10]) + std::fabs(t[11]) <= 1e-6 && t[0] + t[4] + t[8] >= 2.9999)
          ? 0 : 1;
  const std::pair<std::string_view, int> lines[] = {
      {" nStep  : ", nstep}, {" nX     : ", nx},    {" nY     : ", ny},
      {" nZ     : ", nz},    {" iCode  : ", icode}, {" iMean  : ", imean},
      {" iWinVec: ", iwinvec}, {" iGridTy: ", igridty}};
  for (const auto& [label, value] : lines) {
    unit_write_line(kUnitTerminalOut, Edit(label).i(value, 10).str());
  }
  unit_write_line(kUnitTerminalOut, Edit(" T1     : ").e(t1, 12, 4).str());
  unit_write_line(kUnitTerminalOut, Edit(" T2     : ").e(t2, 12, 4).str());
  unit_write_line(kUnitTerminalOut, Edit(" iTrans : ").i(itrans, 10).str());
  const std::int64_t h = 10 + off[1];
  W(h) = t1, W(h + 1) = t2, W(h + 8) = 0.0;
  for (int j = 0; j < 12; ++j) W(h + 9 + j) = t[j];
  W(h + 21) = nstep, W(h + 22) = nx, W(h + 23) = ny, W(h + 24) = nz;
  W(h + 25) = igridty, W(h + 26) = 0.0, W(h + 27) = itrans;
  W(10 + off[2]) = imean, W(10 + off[2] + 1) = iwinvec;
  ndata = static_cast<int>(words);
  W(10) = ndata;
  say_wind_field_sizes(
      lto, Edit("Required special Data space for GWF Type ").i(-3, 4).a(": ").i(ndata, 10).str());
}

void analytic_wind_init(const LoadTypeCall& call, double* w, int subtype, int& ndata, int lto) {
  auto W = v1(w);
  if (W(8) < 1e-9) W(8) = sp(1.293);
  // Has to be taken before W(10) is overwritten with the size at the end. A height of 30 in W(10)
  // over 20 in W(6) gives 10; an entry below -1e6 selects 10 directly.
  const double zref = W(10) < -1e6 ? 10.0 : W(10) - W(6);
  // Writes W(11), so a sub-type with values from word 11 on has to call wind_shift_up first.
  auto power_law = [&]() {
    if (W(9) < 1e-9) W(9) = sp(0.14);
    W(11) = zref < 1e-9 ? 10.0 : zref;
  };
  switch (subtype) {
    case -1:
      say_wind_field_sizes(lto, Edit("No Special Data generated   for GWF Type ").i(-1, 4).str());
      break;
    case -2: power_law(); break;
    case -21: W(9) = sp(0.14), W(11) = 10.0; break;
    case -22: case -23: W(9) = sp(0.11), W(11) = 10.0; break;
    case -31: wind_shift_up(w, 5); power_law(); break;
    case -32: case -34: wind_shift_up(w, 6); power_law(); break;
    case -33:
      wind_shift_up(w, 4);
      if (W(12) < 1e-9) W(12) = 15.0;
      power_law();
      break;
    case -35:
      wind_shift_up(w, 5);
      if (W(9) < 0.0) W(9) = sp(0.14);
      W(11) = zref < 1e-9 ? 10.0 : zref;
      // Rounded to a whole number and held at 1 or more, so zero or negative input becomes 1.
      W(16) = std::max(1, nint(W(16)));
      break;
    case -36:
      if (W(9) < 1e-9) W(9) = 1.0;
      break;
    default:
      return call.fail(Edit("Illegal Wind Field Sub-type     : ").i(subtype, 10).str());
  }
  // The same table as in "SIZE", so the two passes agree on the length of the record.
  ndata = analytic_size(subtype);
  W(10) = ndata;
}

}  // namespace

// Gives the length of a whole record, or false when it cannot be told. For type 20 it must be
// asked before "INIT", which replaces the number of values in W(4) by 2. 16 values and nw = 1040
// give 4 + 9 + 1040 = 1053 words.
bool wind_record_words(const double* w, std::int64_t& words) {
  std::int32_t type = 0, sub = 0;
  if (!load_type_whole(w[0], type)) return false;
  if (type == 20) {
    const Wind20Kept& k = wind20_kept();
    if (!k.sized || w[3] < 12.0 || !load_type_whole(w[3], sub)) return false;
    words = 2 * ((sub - 12) / 2) + 9 + std::int64_t{k.nw};
    return true;
  }
  if (type != 21 || !load_type_whole(w[1], sub)) return false;
  if (sub == -3) {
    if (!wind21_kept().sized) return false;
    std::int64_t off[11];
    words = grid_wind_layout(wind21_kept(), off);
    return true;
  }
  words = analytic_size(sub);
  return words > 0;
}

void LOAI21(double* w, std::string_view msg, int& ndata, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI21", lpu, ierr);
  if (load_type_message(msg) == LoadTypeMessage::Init) {
    if (call.opened(w, 21, msg, ndata) != LoadTypeMessage::Init) return;
    std::int32_t subtype = 0;
    // A sub-type that is not a whole number is turned into a value no case matches, so it ends in
    // the same refusal as an unknown one.
    if (!load_type_whole(w[1], subtype)) subtype = std::numeric_limits<std::int32_t>::min();
    if (subtype == -3) return grid_wind_init(call, w, ndata, ctx[1], ctx[2], lpu);
    return analytic_wind_init(call, w, subtype, ndata, ctx[1]);
  }
  if (!call.size_requested(w, 21, msg, ndata)) return;
  const int lti = ctx[0], lto = ctx[1], lwind1 = ctx[2], lwind2 = ctx[3];
  std::int32_t subtype = 0;
  if (!load_type_whole(w[1], subtype)) subtype = std::numeric_limits<std::int32_t>::min();
  i64 words = analytic_size(subtype);
  if (subtype == -3) {
    std::string name;
    if (!load_file_from_input(icfile, lwind2, "Wind", name)) return call.fail();
    // The question is asked only when the input files gave no name.
    if (name.empty() && !load_type_ask(lto, lti, "Give Grid Wind File (GWF)           : ", name)) {
      return call.fail();
    }
    Wind21Kept& kept = wind21_kept();
    if (kept.sized && kept.file != name) return wind_file_differs(call, lpu, kept.file, name);
    int status = 0;
    // The unit is not closed after the sizing: "INIT" reads the grid data from it.
    OPNNAM(name, lwind1, 1, status);
    if (status != 0) {
      say_wind_field_sizes(lto, "*** ERROR Opening File: " + name);
      return call.fail();
    }
    unit_rewind(lwind1);
    int icode = 0, nstep = 0, nx = 0, ny = 0, nz = 0, kind = 0;
    // Only the key data are wanted here, and no blocks exist yet, hence the null pointers.
    LOAI21a(1, icode, nstep, nx, ny, nz, nullptr, nullptr, nullptr, nullptr, kind, nullptr, nullptr,
            nullptr, lwind1, lpu, status);
    if (status != 0) return call.fail();
    const int imean = icode / 10 % 10;
    const int iwinvec = icode % 10;
    const std::pair<std::string_view, int> lines[] = {
        {" nStep  : ", nstep}, {" nX     : ", nx},    {" nY     : ", ny},   {" nZ     : ", nz},
        {" iCode  : ", icode}, {" iMean  : ", imean}, {" iWinVec: ", iwinvec}};
    for (const auto& [label, value] : lines) {
      unit_write_line(kUnitTerminalOut, Edit(label).i(value, 10).str());
    }
    const i64 n = i64{nx} * ny * nz;  // at most 10000 grid points
    // Summed in floating point and compared with the limit before it is converted to an integer.
    // The 182 is made up of the 79 fixed words, one extra word for each axis and the 100 at the
    // end.
    const long double total = 3.0L * n * imean + 3.0L * n * nstep * iwinvec + nstep + nx + ny + nz + 182.0L;
    if (total > kIntMax) return call.too_large(static_cast<double>(total));
    words = static_cast<i64>(total);
    // Stored only once the size has been accepted, so a refused file leaves the kept values as
    // they were.
    kept = Wind21Kept{true, name, nstep, nx, ny, nz, icode};
  } else if (words == 0) {
    // A sub-type without a wind model of its own is refused here, before any
    // load is evaluated with it.
    return call.fail(Edit("Illegal Wind Field Sub-type     : ").i(subtype, 10).str());
  }
  ndata = static_cast<int>(words);
  say_wind_field_sizes(
      lto,
      Edit("Required special Data space for GWF Type ").i(subtype, 4).a(": ").i(ndata, 10).str());
}

}  // namespace zanto
