// Load types 9 and 12: grid wave files.
#include "loads/waves/grid_wave_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <array>
#include <cstdint>
#include <span>
#include <vector>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "input/record_readers.h"
#include "loads/waves/grid_file_key.h"
#include "loads/waves/load_type_common.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "base/message_store.h"
#include "base/views.h"
#include "input/file_prompts.h"
#include "input/free_format_reader.h"
#include "loads/waves/grid_wave_kinematics.h"
#include "loads/waves/binary_grid_wave_data.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

// Turns gridded wave files into load records of type 9 (text) and 12 (binary), in two passes. The
// sizing pass reads the counts, works out the record's length and files a Kept entry whose index
// goes to load_type_keep; the "INIT" pass fetches that entry, rebuilds the same offsets and fills
// the blocks, so it fails if no sizing came first. Type 9 reads its file again through LOAI09a,
// while type 12 works from a copy of the work area that Loai12a filled. Offsets and lengths must
// change together, since the length is computed separately from grid_offsets.
void say_grid_wave_files(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

}  // namespace

namespace {

using gwf_i64 = std::int64_t;

// Values the sizing pass of a grid-wave record keeps for its "INIT", per
// record (load_type_keep holds the index into these lists): several records
// of one type each keep their own file and counts.
struct KeptTextGrid {
  std::string name;
  // icode holds the content flags as four decimal digits in the order elevation, velocity,
  // acceleration, pressure, which is not the order used in the file.
  int nstep = 0, nx = 0, ny = 0, nz = 0, icode = 0;
  gwf_i64 size = 0;
};
struct KeptBinaryGrid {
  std::string name;
  // nstep is the step count in the file and nstepwl the possibly smaller one the record holds;
  // block sizes follow nstepwl.
  gwf_i64 nstep = 0, nstepwl = 0, nx = 0, ny = 0, nz = 0, ielev = 0, ivelo = 0, iacc = 0,
          ipress = 0, igrdtyp = 0, adjusted = 0, size = 0;
  std::vector<std::int32_t> area;  // the first `adjusted` words of the work area
};
// Entries are appended and not removed, so an index handed to load_type_keep stays valid for the
// run.
std::vector<KeptTextGrid>& kept_text_grids() {
  static std::vector<KeptTextGrid> kept;
  return kept;
}
std::vector<KeptBinaryGrid>& kept_binary_grids() {
  static std::vector<KeptBinaryGrid> kept;
  return kept;
}

// Offsets of the sub-blocks of a grid-wave record (relative to item j),
// 1-based like the record: 7 velocity, 8 acceleration, 9 pressure, 10
// times, 11..13 the axes, 14 the first word after them.
struct GridOffsets {
  gwf_i64 off[16] = {};
};
// A block whose flag is 0 gets no words and shares its offset with the next block. For ns = 2, nx
// = 3, ny = 2, nz = 1 with elevation and velocity, n = 12: velocity starts at 91 + 12 = 103,
// acceleration, pressure and times at 139, the axes at 141, 145 and 148, and the first free word
// is 150.
GridOffsets grid_offsets(gwf_i64 ns, gwf_i64 nx, gwf_i64 ny, gwf_i64 nz, int ielev, int ivelo,
                         int iacc, int ipress) {
  GridOffsets o;
  const gwf_i64 n = nx * ny * nz * ns;
  const gwf_i64 base[7] = {0, 1, 21, 71, 76, 79, 91};
  for (int k = 1; k <= 6; ++k) o.off[k] = base[k];
  o.off[7] = 91 + ns * nx * ny * ielev;
  o.off[8] = o.off[7] + 3 * n * ivelo;
  o.off[9] = o.off[8] + 3 * n * iacc;
  o.off[10] = o.off[9] + n * ipress;
  o.off[11] = o.off[10] + ns;
  // The axes get one word more than their nodes, so the two values of a CON axis fit even when it
  // has a single node.
  o.off[12] = o.off[11] + nx + 1;
  o.off[13] = o.off[12] + ny + 1;
  o.off[14] = o.off[13] + nz + 1;
  return o;
}

// The 22 input values of a grid-wave record, with their labels.
void grid_input_values(int lto, const double* v) {
  say_grid_wave_files(lto, Edit("GridWave T1 and T2:").e(v[0], 14, 6).e(v[1], 14, 6).str());
  say_grid_wave_files(lto, Edit("GridWave Min Coord:").e(v[2], 14, 6).e(v[3], 14, 6).e(v[4], 14, 6).str());
  say_grid_wave_files(lto, Edit("GridWave Max Coord:").e(v[5], 14, 6).e(v[6], 14, 6).e(v[7], 14, 6).str());
  say_grid_wave_files(lto, Edit("GridWave TimeZone :").e(v[8], 14, 6).str());
  for (int p = 0; p < 4; ++p) {
    say_grid_wave_files(lto, Edit("GridWave Trans ").i(p + 1, 1).a("  :").e(v[9 + 3 * p], 14, 6)
                                 .e(v[10 + 3 * p], 14, 6).e(v[11 + 3 * p], 14, 6).str());
  }
  say_grid_wave_files(lto, Edit("GridWave dTMax    :").e(v[21], 14, 6).str());
}

// Writes the fixed words of a grid-wave record: items j + 0..14 (15 for
// type 12), 21..41, 71..74, 79..90; zeroes j + 42..48.
void grid_record_head(double* w, int j, const GridOffsets& o, gwf_i64 m, int last, const double* in,
                      const int* flags) {
  // The raw input occupies items j to j + 21, which the length and the offsets overwrite from here
  // on. The caller must therefore have copied it to `in` beforehand.
  auto r = v1(w);
  r(j) = static_cast<double>(m);
  for (int k = 1; k <= last; ++k) r(j + k) = static_cast<double>(o.off[k]);
  // The first 21 inputs move to j + 21 on; the last one, dTMax, is written by the callers at j +
  // 48 with the counts.
  for (int k = 0; k < 21; ++k) r(j + 21 + k) = in[k];
  for (int k = 0; k < 4; ++k) r(j + 71 + k) = flags[k];
  // The four transformation triples are stored a second time, as a block of their own at offset
  // 79.
  for (int k = 0; k < 12; ++k) r(j + 79 + k) = in[9 + k];
  // Counts stay zero until the data are in place, so a record whose generation fails part way
  // shows no steps or nodes.
  for (int k = 42; k <= 48; ++k) r(j + k) = 0.0;
}

}  // namespace

// Mode 1 delivers the counts and the content code and leaves the array arguments alone; mode 2
// takes those counts and the code as input and fills the blocks. Another mode just prepares the
// reader.
void LOAI09a(int mode, int& icode, int& nstep, int& nx, int& ny, int& nz, double* elev,
             double* velo, double* acc, double* press, double* times, int& igrdtyp, double* x,
             double* y, double* z, int lunit, int lpu, int& ierr) {
  int kinds[3] = {0, 0, 0};
  igrdtyp = 0;
  unit_write_line(kUnitTerminalOut, Edit(" Entering Loai09a with IOP=").i(mode, 3).str());
  auto error = [&](std::string_view detail) {
    say_grid_wave_files(lpu, error_in_line("LOAI09a"));
    if (!detail.empty()) say_grid_wave_files(lpu, detail);
    ierr -= 1;
  };
  int status = 0;
  INIFII(lunit, lpu, status);
  if (status != 0) return error("");
  if (mode == 1) {
    int code = 0;
    const GridKeyRules rules{"LOAI09a", 132, 2000000, false};
    // A file code of 1101 (velocity, acceleration, no pressure, elevation) becomes 1 * 1000 + 110
    // = 1110. Without a key record the outputs keep what the caller put in them.
    if (read_grid_key(rules, nx, ny, nz, nstep, code, lpu, ierr)) {
      // The code d1 d2 d3 d4 (velocity, acceleration, pressure, elevation)
      // is kept as d4 d1 d2 d3.
      icode = (code % 10) * 1000 + code / 10;
    }
    return;
  }
  if (mode != 2) return;
  // Mode 2: the counts and the kept code of the sizing pass bound the blocks.
  const int flag_elev = icode / 1000 % 10, flag_velo = icode / 100 % 10, flag_acc = icode / 10 % 10,
            flag_press = icode % 10;
  // Widened before multiplying, because three times the node count and the room derived from it
  // are compared and allocated in 64 bits.
  const gwf_i64 nodes = gwf_i64{nx} * ny * nz;
  // Counts the TIM records met so far; a data record belongs to the step of the latest one, so the
  // order of records in the file matters.
  int step = 0;
  double now = 0.0;
  std::vector<int> itype(8);
  std::vector<double> rval(8);
  std::vector<std::string> cval(8);
  std::string cnext(16, ' ');
  // After a coordinate-count line the error line stands already.
  auto wrong_count = [&](std::string_view word, bool opened = false) {
    // With `opened` set, error() has already written the error line and lowered ierr, and calling
    // it again would count the same error twice.
    if (opened) {
      say_grid_wave_files(lpu, Edit("Too few/many data specified for data type : ").a(word).str());
    } else {
      error(Edit("Too few/many data specified for data type : ").a(word).str());
    }
    say_grid_wave_files(lpu, Edit("Occurs at time                            : ").e(now, 14, 6).str());
  };
  for (;;) {
    FIIREC();
    if (FIISTA() != 0) return error("");
    if (FIIEOF()) break;
    // The keyword is taken from the raw line first, because the buffers for the full read have to
    // be sized by it.
    const std::vector<std::string> head = grid_line_words();
    if (head.empty() || head[0] != "GWF") continue;
    const std::string key = head.size() > 1 ? head[1].substr(0, 3) : std::string();
    // Only the records of this pass are read whole; room for a data record
    // is its expected count and a little more.
    gwf_i64 room = 64;
    if (key == "GRI") room = std::max<gwf_i64>({nx, ny, nz}) + 8;
    // Two items precede the values, so this leaves two spare. A record that is slightly too long
    // then shows up as a wrong npar, and a longer one as a status from GEN_RDMIX; both end in
    // wrong_count.
    if (key == "ELE") room = gwf_i64{nx} * ny + 4;
    if (key == "VEL" || key == "ACC") room = 3 * nodes + 4;
    if (key == "PRE") room = nodes + 4;
    // Cleared for each record, so items the record does not give cannot keep values of the
    // previous one.
    itype.assign(static_cast<std::size_t>(room), 0);
    rval.assign(static_cast<std::size_t>(room), 0.0);
    const bool data = key == "ELE" || key == "VEL" || key == "ACC" || key == "PRE";
    // Data records hold numbers only: no room is taken for their texts.
    cval.assign(static_cast<std::size_t>(room), data ? std::string() : std::string(16, ' '));
    // Goes back over the line FIIREC took, so that GEN_RDMIX reads the record from GWF on and npar
    // counts GWF and the keyword as items 1 and 2.
    FIIBAK();
    int npar = 1;
    status = 0;
    GEN_RDMIX(npar, itype, rval, cval, cnext, -1, status);
    // Noted before the step back below, since moving the reader could change what FIIEOF reports.
    const bool at_end = FIIEOF();
    // The first line of the next record was read to end this one.
    if (!at_end && cnext.find_first_not_of(' ') != std::string::npos) FIIBAK();
    if (status != 0) {
      // Data records have a known length, so an overflow there is reported as a wrong count with
      // the time at which it occurs.
      if (data) return wrong_count(key);
      return error(Edit("Too many parameters in record     : ").a(key).str());
    }
    if (npar < 0) break;
    // Item type 3 marks a text; items are counted from 1 and the arrays from 0.
    auto num = [&](int item) { return npar >= item && itype[static_cast<std::size_t>(item - 1)] != 3; };
    // Yields an empty string for an item that is absent or numeric, so the callers can compare
    // prefixes without testing npar.
    auto word = [&](int item) {
      if (npar < item || itype[static_cast<std::size_t>(item - 1)] != 3) return std::string();
      std::string t = cval[static_cast<std::size_t>(item - 1)];
      for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return t;
    };
    if (key == "END") break;
    if (key == "TYP") {
      const double v = num(3) ? rval[2] : 0.0;
      if (!(std::fabs(v - 132.0) < 0.5)) {
        return error(Edit("Illegal Load Type           : ").i(std::fabs(v) < 2e9 ? std::lround(v) : 0, 10).str());
      }
      unit_write_line(kUnitTerminalOut, Edit(" iGWFTyp = ").i(132, 3).str());
    } else if (key == "KEY") {
      if (word(3).compare(0, 3, "SIZ") != 0) continue;
      if (npar < 8) return error(Edit("Too few parameters specified under KeyData: ").i(npar, 10).str());
      for (int k = 4; k <= 8; ++k) {
        if (!num(k)) return error(Edit("Illegal Keydata parameter number          : ").i(k, 10).str());
      }
      // The blocks were sized from the sizing pass: the file must not have changed.
      if (std::lround(rval[3]) != nx || std::lround(rval[4]) != ny || std::lround(rval[5]) != nz ||
          std::lround(rval[6]) != nstep) {
        return error("Grid counts differ from those of the sizing pass");
      }
    } else if (key == "GRI") {
      const std::string axis = word(3);
      const int a = axis.empty() ? -1 : axis[0] == 'X' ? 0 : axis[0] == 'Y' ? 1 : axis[0] == 'Z' ? 2 : -1;
      const std::string how = word(4).substr(0, 3);
      // An unknown axis letter or spacing keyword skips the record, and that axis keeps kind 0.
      if (a < 0 || (how != "CON" && how != "FRE")) continue;
      const int n = a == 0 ? nx : a == 1 ? ny : nz;
      double* dest = a == 0 ? x : a == 1 ? y : z;
      const int given = npar - 4;
      // CON stores its first two numbers as they stand and ignores further ones, whereas FRE must
      // list exactly one coordinate per node.
      if (how == "CON") {
        if (given < 2 || !num(5) || !num(6)) {
          error(Edit("Too few/many coords in direction : ").a(trim_right_copy(axis)).str());
          return wrong_count("GRI", true);
        }
        kinds[a] = 1;
        dest[0] = rval[4];
        dest[1] = rval[5];
      } else {
        if (given != n) {
          error(Edit("Too few/many coords in direction : ").a(trim_right_copy(axis)).str());
          return wrong_count("GRI", true);
        }
        kinds[a] = 2;
        for (int k = 0; k < n; ++k) dest[k] = rval[static_cast<std::size_t>(4 + k)];
      }
    } else if (key == "TIM") {
      // A time step beyond those sized has no room in the record.
      if (step + 1 > nstep) return error(Edit("More TIM records than time steps          : ").i(nstep, 10).str());
      ++step;
      // Kept beyond this record because wrong_count reports it as the time of a faulty record.
      now = num(3) ? rval[2] : 0.0;
      times[step - 1] = now;
    } else if (data) {
      // The flags come from the sizing pass, not from this read, because they decided which blocks
      // have room in the record.
      const int flag = key == "ELE" ? flag_elev : key == "VEL" ? flag_velo : key == "ACC" ? flag_acc : flag_press;
      const gwf_i64 want = key == "ELE" ? gwf_i64{nx} * ny : key == "PRE" ? nodes : 3 * nodes;
      if (npar - 2 != want) return wrong_count(key);
      // Data of a block the file's code leaves out, or before the first
      // time step, have no room in the record.
      if (flag != 1) return error(Edit("Data for a block not in the content code  : ").a(key).str());
      if (step < 1) return error(Edit("Data record before the first TIM record   : ").a(key).str());
      // Skips GWF and the keyword; the count check above has made sure that exactly `want` numbers
      // follow.
      const double* values = &rval[2];
      if (key == "ELE") GWF_StoElev(step, values, elev, nx, ny);
      if (key == "VEL") GWF_StoKin(step, values, 3, velo, nx, ny, nz);
      if (key == "ACC") GWF_StoKin(step, values, 3, acc, nx, ny, nz);
      if (key == "PRE") GWF_StoKin(step, values, 1, press, nx, ny, nz);
    }
    if (at_end) break;
  }
  // One decimal digit per axis, x first: CON for x and y with FRE for z gives 112, and 0 stands
  // for an axis without a usable GRI record.
  igrdtyp = 100 * kinds[0] + 10 * kinds[1] + kinds[2];
}

void LOAI09(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI09", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 9, msg, size);
  if (m == LoadTypeMessage::Other) return;
  const int lti = ctx[0], lto = ctx[1], lwave1 = ctx[2];
  if (m == LoadTypeMessage::Init) {
    gwf_i64 index = -1;
    // The index is checked against the list as well, so a record that was not sized by this type
    // ends in an error and not in a read outside the list.
    if (!load_type_kept(9, index) || index < 0 || index >= static_cast<gwf_i64>(kept_text_grids().size())) {
      return call.fail("Special data space of the record not sized");
    }
    const KeptTextGrid& g = kept_text_grids()[static_cast<std::size_t>(index)];
    const int flags[4] = {g.icode / 1000 % 10, g.icode / 100 % 10, g.icode / 10 % 10, g.icode % 10};
    const GridOffsets o = grid_offsets(g.nstep, g.nx, g.ny, g.nz, flags[0], flags[1], flags[2], flags[3]);
    auto r = v1(w);
    const int j = LOASPW(w);
    double in[22];
    // Taken now because grid_record_head writes its offsets over these same items.
    for (int k = 0; k < 22; ++k) in[k] = r(j + k);
    grid_input_values(lto, in);
    grid_record_head(w, j, o, g.size, 14, in, flags);
    // The file of this record, opened again: another record of the type may
    // have used the unit since the sizing pass.
    int status = 0;
    OPNNAM(g.name, lwave1, 1, status);
    if (status != 0) return call.fail("*** ERROR Opening File: " + g.name);
    int icode = g.icode, nstep = g.nstep, nx = g.nx, ny = g.ny, nz = g.nz, kind = 0;
    // Turns an offset number into an address in the record; the offsets are relative to item j,
    // not to the start of w.
    auto at = [&](int k) { return &r(j + static_cast<int>(o.off[k])); };
    LOAI09a(2, icode, nstep, nx, ny, nz, &r(j + 91), at(7), at(8), at(9), at(10), kind, at(11),
            at(12), at(13), lwave1, lpu, status);
    // Closed before the status is tested, so a failed read does not leave the unit open.
    unit_close(lwave1);
    if (status != 0) return call.fail();
    // Items j + 42 to j + 48: steps, nx, ny, nz, axis kinds, a zero and dTMax. They replace the
    // zeros of grid_record_head once the data have been read.
    const double tail[7] = {double(nstep), double(nx), double(ny), double(nz), double(kind), 0.0, in[21]};
    for (int k = 0; k < 7; ++k) r(j + 42 + k) = tail[k];
    say_grid_wave_files(lto, "Special Data generated for GWF Wave");
    return;
  }
  std::string name;
  if (!load_type_ask_open(lto, lti, "Give Grid Wave File (GWF)           :  ", lwave1, name)) return call.fail();
  unit_rewind(lwave1);
  int icode = 0, nstep = 0, nx = 0, ny = 0, nz = 0, kind = 0;
  int status = 0;
  // Null arrays are fine here, as mode 1 returns before it touches them.
  LOAI09a(1, icode, nstep, nx, ny, nz, nullptr, nullptr, nullptr, nullptr, nullptr, kind, nullptr,
          nullptr, nullptr, lwave1, lpu, status);
  if (status != 0) return call.fail();
  // The kept code's digits are the content flags, elevation first.
  const int ielev = icode / 1000 % 10;
  const int ivelo = icode / 100 % 10;
  const int iacc = icode / 10 % 10;
  const int ipress = icode % 10;
  const std::pair<std::string_view, int> lines[] = {
      {" nStep  : ", nstep}, {" nX     : ", nx},    {" nY     : ", ny},
      {" nZ     : ", nz},    {" iCode  : ", icode}, {" iElev  : ", ielev},
      {" iVelo  : ", ivelo}, {" iAcc   : ", iacc},  {" iPress : ", ipress}};
  for (const auto& [label, value] : lines) {
    unit_write_line(kUnitTerminalOut, Edit(label).i(value, 6).str());
  }
  // Multiplied as long double, so that huge counts reach the limit test below instead of
  // overflowing on the way.
  const long double n = static_cast<long double>(nx) * ny * nz * nstep;
  // The sum comes to off[14] + 100. For the 2-step grid of 3 by 2 by 1 nodes with elevation and
  // velocity it is 12 + 36 + 2 + 3 + 2 + 1 + 194 = 250, against an offset of 150.
  const long double words = static_cast<long double>(nstep) * nx * ny * ielev + 3.0L * n * ivelo +
                            3.0L * n * iacc + n * ipress + nstep + nx + ny + nz + 194.0L;
  if (words > std::numeric_limits<std::int32_t>::max()) {
    return call.too_large(static_cast<double>(words));
  }
  size = static_cast<int>(words);
  // Filed after the last check that can fail, so a refused file leaves no entry behind. The index
  // kept is that of the entry just added.
  kept_text_grids().push_back({name, nstep, nx, ny, nz, icode, size});
  load_type_keep(9, static_cast<gwf_i64>(kept_text_grids().size()) - 1);
  wave_size_line(lto, 9, size, ":", 12);
}

// Rounds up to the next thousand and adds 10000: 12345 becomes 13000 + 10000 = 23000, and an exact
// 2000 becomes 13000. The result is even, so halving it into eight-byte words loses nothing.
std::int64_t gwf_adjusted_words(std::int64_t used) { return (used / 1000 + 1) * 1000 + 10000; }

// Returns the length found by the sizing pass, or -1 when the record has no kept entry or the type
// is neither 9 nor 12.
std::int64_t grid_wave_kept_size(int type) {
  std::int64_t index = -1;
  if (!load_type_kept(type, index) || index < 0) return -1;
  if (type == 9 && index < static_cast<std::int64_t>(kept_text_grids().size())) {
    return kept_text_grids()[static_cast<std::size_t>(index)].size;
  }
  if (type == 12 && index < static_cast<std::int64_t>(kept_binary_grids().size())) {
    return kept_binary_grids()[static_cast<std::size_t>(index)].size;
  }
  return -1;
}

namespace {

// The work area of the binary grid wave file: 1,000,000 four-byte words,
// kept from the sizing pass for the generation of the data.
constexpr std::int32_t kGwfWords = 1000000;
// Allocated on first use and shared by the type-12 records: the next sizing pass refills it, which
// is why a record keeps a copy of its own part.
std::vector<std::int32_t>& gwf_work_area() {
  static std::vector<std::int32_t> area;
  if (area.empty()) area.assign(kGwfWords, 0);
  return area;
}

// The register names of a binary grid wave file, in order.
const std::array<std::string_view, 30> kGwfNames = {
    "",      "",     "",     "",     "",     "",      "",     "",    "",      "",
    "MSTRU", "TIMS", "XCOO", "YCOO", "ZCOO", "ELEV",  "VELO", "ACC", "PRESS", "",
    "MSCRA", "ICGWFBIN", "", "",     "",     "",      "",     "",    "",      ""};

// Sets ierr to -1 outright, unlike the text reader, which lowers it by 1.
void loai12a_error(int lpu, int& ierr) {
  say_grid_wave_files(lpu, error_in_line("Loai12a", {.gap = 2}));
  ierr = -1;
}

}  // namespace

// Brings the binary file into the work area: prepare the area, open the file, set up the array
// names, then recall the contents. MSTRU can be looked up just after that, since it arrives with
// the recalled data.
void Loai12a(std::int32_t* iwgwf, double* rwgwf, int nwords, std::string_view name, int lunit,
             int lpu, int& ierr) {
  int status = 0;
  // iwgwf and rwgwf are two views of the same memory, as integers and as reals, so preparing the
  // first prepares both.
  DMSOPN_32(iwgwf, nwords, -33, 0, lpu, status);
  if (status != 0) return loai12a_error(lpu, ierr);
  unit_write_line(kUnitTerminalOut, Edit("  LUNRAF =  ").i(lunit, 10).str());
  unit_write_line(kUnitTerminalOut, "  ChGWF  =  " + std::string(name));
  INIRAF("OLD", name, 2000, lunit, lpu, lpu, status);
  if (status != 0) return loai12a_error(lpu, ierr);
  ARINI1(iwgwf, std::span<const std::string_view>(kGwfNames), 8, 30, lunit, lpu, status);
  if (status != 0) return loai12a_error(lpu, ierr);
  ARRECL(iwgwf, rwgwf, "**Recall structure data**", 1, lunit, lpu, status);
  ARRECL(iwgwf, rwgwf, "**Recall result data   **", 1, lunit, lpu, status);
  std::int32_t ptr = 0;
  ARPOIN(iwgwf, "MSTRU", ptr, lpu, status);
  if (status != 0 || ptr <= 0) return loai12a_error(lpu, ierr);
  // The pointer counts four-byte words from 1, hence the step back by one; a value of 0 or less
  // has been refused above.
  std::int32_t* mstru = iwgwf + (ptr - 1);
  PTSTRU(mstru, "LUNRAF", lunit, lpu, status);
  const std::pair<std::string_view, std::string_view> lines[] = {
      {"nStep", " nStep : "}, {"nX", " nX    : "},       {"nY", " nY    : "},     {"nZ", " nZ    : "},
      {"iElev", " iElev   "}, {"iVelo", " iVelo   "}, {"iAcc", " iAcc    "}, {"iPress", " iPress  "}};
  for (const auto& [param, label] : lines) {
    const int v = GTSTRU(mstru, param, lpu, status);
    unit_write_line(kUnitTerminalOut, Edit(label).i(v, 6).str());
  }
  if (status != 0) loai12a_error(lpu, ierr);
}

namespace {

// "INIT" of a type-12 record from what its sizing pass kept.
void binary_grid_init(double* w, const std::int32_t* ctx, const LoadTypeCall& call, int lpu) {
  gwf_i64 index = -1;
  if (!load_type_kept(12, index) || index < 0 || index >= static_cast<gwf_i64>(kept_binary_grids().size())) {
    return call.fail("Special data space of the record not sized");
  }
  KeptBinaryGrid& g = kept_binary_grids()[static_cast<std::size_t>(index)];
  const int flags[4] = {int(g.ielev), int(g.ivelo), int(g.iacc), int(g.ipress)};
  // Uses nstepwl, the steps the record holds, as the sizing pass did; with the file's nstep the
  // blocks could run past the sized length.
  GridOffsets o = grid_offsets(g.nstepwl, g.nx, g.ny, g.nz, flags[0], flags[1], flags[2], flags[3]);
  // Two four-byte words fit one item of w, so 23000 words take 11500 items, plus one.
  o.off[15] = o.off[14] + g.adjusted / 2 + 1;
  auto r = v1(w);
  const int j = LOASPW(w);
  const int lto = ctx[1];
  double in[22];
  for (int k = 0; k < 22; ++k) in[k] = r(j + k);
  grid_input_values(lto, in);
  grid_record_head(w, j, o, g.size, 15, in, flags);
  const std::pair<std::string_view, gwf_i64> places[] = {
      {" Ip         : ", j},       {" Elev       : ", 91},         {" Velo       : ", o.off[7]},
      {" Acc        : ", o.off[8]}, {" Press      : ", o.off[9]},  {" Ip+Elev    : ", j + 91},
      {" Ip+Velo    : ", j + o.off[7]}, {" Ip+Acc     : ", j + o.off[8]}, {" Ip+Press   : ", j + o.off[9]}};
  for (const auto& [label, value] : places) unit_write_line(kUnitTerminalOut, Edit(label).i(value, 10).str());
  // Points into the entry's own copy, because the shared work area may hold another record's file
  // by now.
  std::int32_t* iw = g.area.data();
  double* rw = reinterpret_cast<double*>(iw);
  auto at = [&](int k) { return &r(j + static_cast<int>(o.off[k])); };
  double emax = 0.0;
  int st = 0;
  // Fills the elevation, kinematics, time and axis blocks from the work area and returns emax,
  // which goes into the record below.
  LOA_0523(iw, rw, &r(j + 91), at(7), at(8), at(9), at(10), at(11), at(12), at(13), emax, lpu, st);
  if (st != 0) return call.fail();
  // Same layout as for type 9, with emax added as an eighth value at j + 49.
  const double tail[8] = {double(g.nstepwl), double(g.nx), double(g.ny), double(g.nz), double(g.igrdtyp),
                          0.0, in[21], emax};
  for (int k = 0; k < 8; ++k) r(j + 42 + k) = tail[k];
  // The work area goes with the record, followed by the file name kept in it.
  std::memcpy(at(14), g.area.data(), static_cast<std::size_t>(g.adjusted) * sizeof(std::int32_t));
  std::int32_t codes[256] = {};
  // One character code per word, zero-filled; characters beyond the 256th are dropped.
  for (std::size_t k = 0; k < g.name.size() && k < 256; ++k) codes[k] = static_cast<unsigned char>(g.name[k]);
  // Must follow the head and the copy: LOA_0524 finds the work-area copy through the offset in
  // item j + 14.
  LOA_0524(codes, w, 1, lpu, st);
  if (st != 0) return call.fail();
  say_grid_wave_files(lto, "Special Data generated for GWF Wave");
}

}  // namespace

// Answers "INIT" from the kept entry alone; otherwise it reads the file and determines the length,
// and needs the whole work area for that.
void LOAI12(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI12", lpu, ierr);
  const LoadTypeMessage message = call.opened(w, 12, msg, size);
  if (message == LoadTypeMessage::Other) return;
  if (message == LoadTypeMessage::Init) return binary_grid_init(w, ctx, call, lpu);
  const int lti = ctx[0], lto = ctx[1], lwave2 = ctx[3], lwave3 = ctx[4];
  std::string name;
  if (!load_file_from_input(icfile, lwave3, "Grid", name)) return call.fail();
  // The prompt is used when the input file lookup succeeds but gives no name.
  if (name.empty() && !load_type_ask(lto, lti, "Give Grid Wave File (GWF, binary)   :  ", name)) {
    return call.fail();
  }
  std::vector<std::int32_t>& area = gwf_work_area();
  std::int32_t* iw = area.data();
  double* rw = reinterpret_cast<double*>(area.data());
  int status = 0;
  Loai12a(iw, rw, kGwfWords, name, lwave2, lpu, status);
  if (status != 0) return call.fail();

  // The used part of the work area, rounded up and with room to spare, is
  // what the record keeps of it.
  const std::int32_t used = ARUSED(iw);
  unit_write_line(kUnitTerminalOut, Edit(" Used Space in IWGWF:").i(used, 10).str());
  const std::int64_t adjusted = gwf_adjusted_words(used);
  // Tested before the new size is used, since the copy taken further down must lie inside the work
  // area. It also limits `used` to 989999.
  if (adjusted > kGwfWords) {
    return call.fail(Edit("Binary grid wave file too large for its work area:").i(used, 10).str());
  }
  DMSUPD(iw, static_cast<std::int32_t>(adjusted));
  unit_write_line(kUnitTerminalOut, Edit(" Adjusted size IWGWF:").i(adjusted, 10).str());

  // Counts, and the steps that the record keeps: at most 100, and no more
  // than the rest of the work area holds.
  std::int32_t ptr = 0;
  ARPOIN(iw, "MSTRU", ptr, lpu, status);
  if (status != 0 || ptr <= 0) return call.fail();
  std::int32_t* mstru = iw + (ptr - 1);
  auto count = [&](std::string_view p) { return std::int64_t{GTSTRU(mstru, p, lpu, status)}; };
  const std::int64_t nstep = count("nStep"), nx = count("nX"), ny = count("nY"), nz = count("nZ");
  const std::int64_t ielev = count("iElev"), ivelo = count("iVelo"), iacc = count("iAcc"),
                     ipress = count("iPress"), igrdtyp = count("iGridTyp");
  // Negative counts are refused first, and the node limit is the same 2000000 as for the text
  // file.
  if (status != 0 || nstep < 0 || nx < 0 || ny < 0 || nz < 0 || nx * ny * nz > 2000000) return call.fail();
  const std::int64_t per_step = nx * ny * ielev + 3 * nx * ny * nz * (ivelo + iacc) + nx * ny * nz * ipress;
  std::int64_t nstepwl = std::min<std::int64_t>(100, nstep);
  // With 50 by 20 by 10 nodes, elevation, velocity and acceleration, a step takes 1000 + 60000 =
  // 61000 values. If 84800 words are used, 915000 / 61000 = 15 steps are kept. A step larger than
  // the remainder gives 0 steps.
  if (per_step > 0) nstepwl = std::min(nstepwl, (999800 - std::int64_t{used}) / per_step);
  nstepwl = std::max<std::int64_t>(nstepwl, 0);
  // Stored in the structure before the area is copied, so the record's copy carries the reduced
  // step count too.
  PTSTRU(mstru, "nStepWL", static_cast<int>(nstepwl), lpu, status);
  if (status != 0) return call.fail();
  const std::pair<std::string_view, std::int64_t> lines[] = {
      {" nStep  : ", nstep}, {" nStepWL: ", nstepwl}, {" nX     : ", nx},     {" nY     : ", ny},
      {" nZ     : ", nz},    {" iElev  : ", ielev},   {" iVelo  : ", ivelo}, {" iAcc   : ", iacc},
      {" iPress : ", ipress}, {" iGrdTyp: ", igrdtyp}};
  for (const auto& [label, value] : lines) unit_write_line(kUnitTerminalOut, Edit(label).i(value, 6).str());

  const long double n = static_cast<long double>(nx) * ny * nz * nstepwl;
  // Comes to off[15] + 100: the type-9 sum plus one item and the copied work area at two words an
  // item.
  const long double words = static_cast<long double>(nstepwl) * nx * ny * ielev + 3.0L * n * ivelo +
                            3.0L * n * iacc + n * ipress + nstepwl + nx + ny + nz + 195.0L + adjusted / 2;
  if (words > std::numeric_limits<std::int32_t>::max()) {
    return call.too_large(static_cast<double>(words));
  }
  size = static_cast<int>(words);
  // The values follow the order of the fields in KeptBinaryGrid, so a new field has to be placed
  // alike in both. The vector takes the first `adjusted` words as they stand after the updates
  // above.
  KeptBinaryGrid kept{name, nstep, nstepwl, nx, ny, nz, ielev, ivelo, iacc, ipress, igrdtyp,
                      adjusted, size, std::vector<std::int32_t>(area.begin(), area.begin() + adjusted)};
  kept_binary_grids().push_back(std::move(kept));
  load_type_keep(12, static_cast<gwf_i64>(kept_binary_grids().size()) - 1);
  wave_size_line(lto, 12, size, ": ", 8);
}

// Runs LOA_0525 on the work-area copy inside a type-12 record, so the record must already have its
// offsets and that copy. codes and mode are passed through unchanged.
void LOA_0524(std::int32_t* codes, double* w, int mode, int lpu, int& ierr) {
  auto r = v1(w);
  const int j = LOASPW(w);
  int st = 0;
  // The work-area copy of the record starts at offset 14 (item j + 14 on).
  auto* iw = reinterpret_cast<std::int32_t*>(&r(j + nint(r(j + 14))));
  // The same memory seen as reals; it starts on an item of w, which gives it the alignment of a
  // double.
  auto* rw = reinterpret_cast<double*>(iw);
  LOA_0525(iw, rw, codes, mode, lpu, st);
  // A failure is put in the message store and sets ierr to -1; on success ierr is left as the
  // caller had it.
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_0524 ***", "Store");
    ierr = -1;
  }
}

}  // namespace zanto
