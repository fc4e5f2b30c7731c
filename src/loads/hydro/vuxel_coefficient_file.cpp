// Load type 5: the Vuxel coefficient file and its size.
#include "loads/hydro/vuxel_coefficient_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "input/file_prompts.h"
#include "input/free_format_reader.h"
#include "input/record_readers.h"
#include "loads/waves/load_type_common.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i64 = std::int64_t;

void say_vuxel_coefficient_file(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// Items a record of the file may hold.
constexpr int kMaxItems = 2000;

std::string upper_vuxel_coefficient_file(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

void inconsistent(int lto, i64 cylinder, i64 line, int& ierr) {
  say_vuxel_coefficient_file(lto, error_in_line("LOAI05a"));
  say_vuxel_coefficient_file(lto, "Inconsistent Data ");
  say_vuxel_coefficient_file(lto, Edit(" Cylinder no    : ").i(cylinder, 6).str());
  say_vuxel_coefficient_file(lto, Edit(" Line     no    : ").i(line, 6).str());
  ierr -= 1;
}

}  // namespace
void LOAI05a(double* table, double* blocks, std::string_view msg, int& nlin, int& nv, int& ncyl,
             int& nblk, int& nb, double* bou, int lunit, int lto, int& ierr) {
  const LoadTypeMessage m = load_type_message(msg);
  if (m == LoadTypeMessage::Other) return load_type_illegal_message("LOAI05a", msg, lto, ierr);
  const bool init = m == LoadTypeMessage::Init;
  int status = 0;
  INIFII(lunit, lto, status);
  if (status != 0) {
    ierr += status;
    return;
  }
  FIIREW();
  std::vector<int> itype(kMaxItems);
  std::vector<double> rval(kMaxItems);
  std::vector<std::string> cval(kMaxItems, std::string(80, ' '));
  i64 blocks_seen = 0, cyl_in_block = 0, cylinders = 0, line = 0, most_lines = 0, pairs = 0;
  i64 values = 0;
  i64 first_cylinder_lines = 0;
  bool remembered = false;
  // "INIT" writes within the counts of the sizing read: a file that grew
  // since is refused rather than written beyond the special data.
  auto block = [&](i64 k) { return blocks + 10 * (k - 1); };
  for (;;) {
    int npar = 0;
    int st = 0;
    RDMIX(npar, itype, rval, cval, lunit, lto, st);
    if (st != 0) {
      ierr += st;
      return;
    }
    if (npar < 0) break;
    if (npar == 0) continue;
    if (itype[0] == 3) {
      const std::string word = upper_vuxel_coefficient_file(cval[0]);
      if (word.compare(0, 5, "COEFF") == 0) {
        ++blocks_seen;
        cyl_in_block = 0;
        if (init) {
          if (blocks_seen > nblk) return inconsistent(lto, cylinders, line, ierr);
          const bool strake = npar >= 3 && itype[2] == 3 &&
                              upper_vuxel_coefficient_file(cval[2]).compare(0, 5, "STRAK") == 0;
          block(blocks_seen)[0] = npar >= 2 && itype[1] != 3 ? rval[1] : 1.0;
          block(blocks_seen)[1] = strake ? 1.0 : 0.0;
        }
      } else if (word.compare(0, 3, "CYL") == 0) {
        if (blocks_seen == 0) blocks_seen = 1;
        ++cyl_in_block;
        ++cylinders;
        const double c = npar >= 2 && itype[1] != 3 ? rval[1] : 0.0;
        if (!(std::fabs(c - static_cast<double>(cyl_in_block)) < 0.5)) {
          inconsistent(lto, cylinders, line, ierr);
          return;
        }
        if (init && (cylinders > ncyl || blocks_seen > nblk)) {
          return inconsistent(lto, cylinders, line, ierr);
        }
        if (cyl_in_block == 2) {
          first_cylinder_lines = line;
          remembered = true;
        }
        line = 0;
      } else if (word.compare(0, 3, "BOU") == 0) {
        pairs = (npar - 1) / 2;
        if (init) {
          if (pairs > nb) return inconsistent(lto, cylinders, line, ierr);
          bou[0] = static_cast<double>(pairs);
          for (i64 k = 1; k <= 2 * pairs; ++k) bou[k] = rval[static_cast<std::size_t>(k)];
        }
      }
      continue;
    }
    // A data line of the current cylinder; one before any cylinder has no
    // place in the table.
    ++line;
    most_lines = std::max(most_lines, line);
    if (values == 0) values = npar;
    if (npar != values || cylinders == 0) {
      inconsistent(lto, cylinders, line, ierr);
      return;
    }
    if (init) {
      if (line > nlin || values != nv) return inconsistent(lto, cylinders, line, ierr);
      // T(line, value, cylinder), the line index fastest.
      for (i64 k = 1; k <= values; ++k) {
        table[(line - 1) + static_cast<i64>(nlin) * ((k - 1) + static_cast<i64>(nv) * (cylinders - 1))] =
            rval[static_cast<std::size_t>(k - 1)];
      }
      block(blocks_seen)[2] = static_cast<double>(line);
      block(blocks_seen)[3] = static_cast<double>(cyl_in_block);
    }
  }
  if (init) {
    // Blocks without a usable value stand for the whole table.
    for (i64 k = 1; k <= nblk; ++k) {
      double* b = block(k);
      if (static_cast<float>(b[0]) < 0.999f) {
        b[0] = 1.0;
        b[1] = 0.0;
        b[2] = static_cast<double>(nlin);
        b[3] = static_cast<double>(cyl_in_block);
      }
    }
    return;
  }
  // Every cylinder of a block has as many lines as its first one. A file
  // whose blocks hold one cylinder each has no such count and is accepted.
  if (remembered && first_cylinder_lines != line) {
    inconsistent(lto, cylinders, line, ierr);
    return;
  }
  nlin = static_cast<int>(most_lines);
  nv = static_cast<int>(values);
  ncyl = static_cast<int>(cylinders);
  nblk = static_cast<int>(blocks_seen);
  nb = static_cast<int>(pairs);
}

namespace {

// The special-data words m of a record: nLin nv nCyl + 30 N + 2 h + 10 nBlk +
// 2 nb + 20 with h = (10 N + 1)/2 + 1, which is also the "SIZE" answer.
long double vuxel_words(const std::vector<i64>& c, i64 n) {
  return static_cast<long double>(c[0]) * c[1] * c[2] + 30.0L * n + 2.0L * ((10 * n + 1) / 2 + 1) +
         10.0L * c[3] + 2.0L * c[4] + 20.0L;
}

// "INIT": the header words, the offsets, and the table, block records and BOU
// block from the file that the sizing read kept (reopened on LWAVE1 when
// another file has taken the unit since).
void vuxel_init(double* w, const std::int32_t* ctx, const LoadTypeCall& call) {
  std::string file;
  std::vector<i64> c;
  if (!load_type_kept_file(5, file, c)) return call.fail("Special data space of the record not sized");
  const int lto = ctx[1], lwave1 = ctx[2];
  UnitInquiry u;
  if (!unit_inquire(lwave1, u) || u.file != file) {
    OpenSpec spec;
    spec.file = file;
    spec.status = OpenStatus::Old;
    if (unit_open(lwave1, spec) != 0) return call.fail("*** ERROR Opening File: " + file);
  }
  const i64 n = ctx[5];
  const i64 nlin = c[0], nv = c[1], ncyl = c[2], nblk = c[3], nb = c[4];
  const i64 h = (10 * n + 1) / 2 + 1;
  const i64 o3 = 21 + nlin * nv * ncyl, o4 = o3 + 30 * n, o5 = o4 + h, o6 = o5 + h;
  const i64 o7 = o6 + 10 * nblk, o8 = o7 + 1 + 2 * nb;
  const int j = LOASPW(w);
  // Offset o names item j + o - 1.
  auto at = [&](i64 o) -> double& { return w[j + o - 2]; };
  at(1) = static_cast<double>(vuxel_words(c, n));
  const i64 offsets[9] = {11, 21, o3, o4, o5, o6, o7, o8, o8};
  for (int k = 0; k < 9; ++k) at(2 + k) = static_cast<double>(offsets[k]);
  const double head[10] = {double(ctx[2]), double(ctx[3]), double(ctx[4]), double(n),
                           double(nlin),   double(nv),     double(ncyl),   0.1,
                           double(nblk),   0.0};
  for (int k = 0; k < 10; ++k) at(11 + k) = head[k];
  int lin = static_cast<int>(nlin), val = static_cast<int>(nv), cyl = static_cast<int>(ncyl);
  int blk = static_cast<int>(nblk), pairs = static_cast<int>(nb);
  int st = 0;
  LOAI05a(&at(21), &at(o6), "INIT", lin, val, cyl, blk, pairs, &at(o7), lwave1, lto, st);
  if (st != 0) return call.fail();
  say_vuxel_coefficient_file(lto, "Special Data generated for Vuxel Loading");
}

}  // namespace

std::int64_t vuxel_special_words(std::int64_t n) {
  std::string file;
  std::vector<i64> c;
  if (!load_type_kept_file(5, file, c)) return -1;
  return static_cast<std::int64_t>(vuxel_words(c, n));
}

void LOAI05(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI05", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 5, msg, size);
  if (m == LoadTypeMessage::Init) return vuxel_init(w, ctx, call);
  if (m != LoadTypeMessage::Size) return;
  const int lti = ctx[0], lto = ctx[1], lwave1 = ctx[2];
  // The coefficient file beside the program, else the one named on the terminal.
  int status = 0;
  OPNHOM("$(ZANTO_HOME)", "/etc/Vorpa.hdb", 0, lwave1, status);
  if (status != 0) {
    std::string name;
    if (!load_type_ask_open(lto, lti, "Give Vuxel Coefficients File Name   :  ", lwave1, name)) {
      // No answer can come: the run cannot go on without the coefficients.
      return call.fail("Vuxel Coefficients File could not be opened: " +
                       (name.empty() ? std::string("Vorpa.hdb beside the program") : name));
    }
  }
  UnitInquiry opened;
  unit_inquire(lwave1, opened);
  // All records of the type share the counts of one file: a record naming
  // another file than an earlier one is refused.
  std::string kept_file;
  std::vector<i64> kept;
  if (load_type_kept_file(5, kept_file, kept) && kept_file != opened.file) {
    return call.fail("Vuxel Coefficients File differs from an earlier record's: " + opened.file);
  }
  int nlin = 0, nv = 0, ncyl = 0, nblk = 0, nb = 0;
  status = 0;
  LOAI05a(nullptr, nullptr, "SIZE", nlin, nv, ncyl, nblk, nb, nullptr, lwave1, lto, status);
  if (status != 0) return call.fail("Vuxel Coefficients File is inconsistent: " + opened.file);
  // A file without a data line of a cylinder (an empty file, or one of
  // other words only) has no table for the riser loads to read.
  if (ncyl < 1 || nlin < 1) {
    return call.fail("Vuxel Coefficients File holds no coefficient table: " + opened.file);
  }
  // Every line begins with the position x/D, y/D that the interpolation
  // measures its distances from.
  if (nv < 2) {
    return call.fail("Vuxel Coefficients File lines hold no position x/D, y/D: " + opened.file);
  }
  const std::vector<i64> counts = {nlin, nv, ncyl, nblk, nb};
  const long double words = vuxel_words(counts, ctx[5]);
  if (words > std::numeric_limits<std::int32_t>::max() || words < 0) {
    return call.too_large(static_cast<double>(words));
  }
  size = static_cast<int>(words);
  load_type_keep_file(5, opened.file, counts);
  wave_size_line(lto, 5, size, ": ", 6);
}

}  // namespace zanto
