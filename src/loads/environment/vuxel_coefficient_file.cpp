// Load type 5: the Vuxel coefficient file and its size.
#include "loads/environment/vuxel_coefficient_file.h"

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
#include "loads/environment/load_type_common.h"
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

// The cast is needed because toupper is undefined for a negative char, which a non-ASCII byte can
// be.
std::string upper_vuxel_coefficient_file(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The cylinder number runs over all blocks. The line number counts data lines within a cylinder,
// not lines of the file, and at a CYL record it is still the count of the cylinder before.
void inconsistent(int lto, i64 cylinder, i64 line, int& ierr) {
  say_vuxel_coefficient_file(lto, error_in_line("LOAI05a"));
  say_vuxel_coefficient_file(lto, "Inconsistent Data ");
  say_vuxel_coefficient_file(lto, Edit(" Cylinder no    : ").i(cylinder, 6).str());
  say_vuxel_coefficient_file(lto, Edit(" Line     no    : ").i(line, 6).str());
  ierr -= 1;
}

}  // namespace

// Makes one pass in which header words change the counting state and records that begin with a
// number are data lines. The three array arguments are not touched, so the size request may pass
// null. The counts are stored only at the end, so a failed call leaves the caller's values as they
// were.
void LOAI05a(double* /*table*/, double* /*blocks*/, std::string_view msg, int& nlin, int& nv,
             int& ncyl, int& nblk, int& nb, double* /*bou*/, int lunit, int lto, int& ierr) {
  const LoadTypeMessage m = load_type_message(msg);
  if (m == LoadTypeMessage::Init) return load_type_init_unavailable("LOAI05a", lto, ierr);
  if (m == LoadTypeMessage::Other) return load_type_illegal_message("LOAI05a", msg, lto, ierr);
  int status = 0;
  INIFII(lunit, lto, status);
  if (status != 0) {
    ierr += status;
    return;
  }
  // FIIREW takes no unit, so it has to follow INIFII, which is given lunit.
  FIIREW();
  std::vector<int> itype(kMaxItems);
  std::vector<double> rval(kMaxItems);
  std::vector<std::string> cval(kMaxItems, std::string(80, ' '));
  i64 blocks = 0, cyl_in_block = 0, cylinders = 0, line = 0, most_lines = 0, pairs = 0;
  i64 values = 0;
  i64 first_cylinder_lines = 0;
  bool remembered = false;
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
        ++blocks;
        cyl_in_block = 0;
      } else if (word.compare(0, 3, "CYL") == 0) {
        if (blocks == 0) blocks = 1;
        ++cyl_in_block;
        ++cylinders;
        // A missing number or a word counts as 0 and fails the test below, because numbering
        // starts at 1 in each block. The second cylinder of a block must carry 2; a 3 there
        // differs by 1 and is refused. The negated comparison also refuses NaN.
        const double c = npar >= 2 && itype[1] != 3 ? rval[1] : 0.0;
        if (!(std::fabs(c - static_cast<double>(cyl_in_block)) < 0.5)) {
          inconsistent(lto, cylinders, line, ierr);
          return;
        }
        // At the second header of a block, line still holds the data lines of the first cylinder,
        // so it must be saved before the reset below.
        if (cyl_in_block == 2) {
          first_cylinder_lines = line;
          remembered = true;
        }
        line = 0;
      } else if (word.compare(0, 3, "BOU") == 0) {
        // The word itself is one of the npar items: BOU with six numbers gives (7 - 1) / 2 = 3
        // pairs. An odd last number is dropped, and a later BOU record replaces the count.
        pairs = (npar - 1) / 2;
      }
      continue;
    }
    // A data line of the current cylinder.
    ++line;
    most_lines = std::max(most_lines, line);
    // Empty records were skipped above, so npar is positive here and 0 can mean "not set yet". The
    // first data line fixes the width for the whole file, not just for its cylinder.
    if (values == 0) values = npar;
    if (npar != values) {
      inconsistent(lto, cylinders, line, ierr);
      return;
    }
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
  nblk = static_cast<int>(blocks);
  nb = static_cast<int>(pairs);
}

void LOAI05(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI05", lpu, ierr);
  if (!call.size_requested(w, 5, msg, size)) return;
  const int lti = ctx[0], lto = ctx[1], lwave1 = ctx[2];
  // The coefficient file beside the program, else the one named on the terminal.
  int status = 0;
  OPNHOM("$(ZANTO_HOME)", "/etc/Vorpa.hdb", 0, lwave1, status);
  if (status != 0) {
    std::string name;
    if (!load_type_ask_open(lto, lti, "Give Vuxel Coefficients File Name   :  ", lwave1, name)) return call.fail();
  }
  int nlin = 0, nv = 0, ncyl = 0, nblk = 0, nb = 0;
  // LOAI05a adds to or subtracts from its error argument, so a status left by the failed OPNHOM
  // must be cleared first.
  status = 0;
  LOAI05a(nullptr, nullptr, "SIZE", nlin, nv, ncyl, nblk, nb, nullptr, lwave1, lto, status);
  if (status != 0) return call.fail();
  const i64 n = ctx[5];
  // Long double keeps the product from overflowing int before the range test. With nlin 10, nv 8,
  // ncyl 12, n 100, nblk 2 and nb 3 the sum is 960 + 3000 + 1000 + 20 + 6 + 22 = 5008.
  const long double words = static_cast<long double>(nlin) * nv * ncyl + 30.0L * n +
                            2.0L * ((10 * n + 1) / 2) + 10.0L * nblk + 2.0L * nb + 22.0L;
  if (words > std::numeric_limits<std::int32_t>::max() || words < 0) {
    return call.too_large(static_cast<double>(words));
  }
  size = static_cast<int>(words);
  wave_size_line(lto, 5, size, ": ", 6);
}

}  // namespace zanto
