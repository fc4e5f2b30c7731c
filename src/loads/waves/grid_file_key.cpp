// The key-data read of the grid wave and grid wind files.
#include "loads/waves/grid_file_key.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "input/free_format_reader.h"
#include "input/record_readers.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Finds and checks the record that gives a grid file's counts, so that callers can size their
// storage before reading data. read_grid_key searches for GWF lines, lets grid_line_words pick the
// keyword from the current line, and reads a record in full just for the TYP and KEY keywords.
// Other records are stepped over, and the counts are handed out as soon as a SIZ record passes its
// checks.
void say_grid_file_key(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

std::string upper_grid_file_key(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Items a TYP or KEY record may hold.
constexpr int kItems = 64;

}  // namespace

std::vector<std::string> grid_line_words() {
  // The text starts at index 1 of WLINE; a negative LEND counts as an empty line.
  const std::string_view line(FIIBLK.WLINE + 1, static_cast<std::size_t>(std::max(FIIBLK.LEND, 0)));
  std::vector<std::string> words;
  std::string cur;
  for (char c : line) {
    if (c == ' ' || c == ',' || c == '\t') {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
      // Two words are enough, so a long data line is not split to its end.
      if (words.size() == 2) break;
    } else {
      cur += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  if (!cur.empty() && words.size() < 2) words.push_back(cur);
  return words;
}

bool read_grid_key(const GridKeyRules& rules, int& nx, int& ny, int& nz, int& nstep, int& code,
                   int lpu, int& ierr) {
  auto error = [&](std::string_view detail) {
    say_grid_file_key(lpu, error_in_line(rules.routine));
    say_grid_file_key(lpu, detail);
    ierr -= 1;
    return false;
  };
  std::vector<int> itype(kItems);
  std::vector<double> rval(kItems);
  std::vector<std::string> cval(kItems, std::string(16, ' '));
  std::string cnext(16, ' ');
  for (;;) {
    int nchar = 3;
    int status = 0;
    FIIFND("GWF", nchar, "Forward", -1, status);
    // Running out of GWF lines is no error here: the result is false and ierr stays as it was.
    if (status != 0 || nchar == 0) return false;
    FIIREC();
    if (FIISTA() != 0 || FIIEOF()) return false;
    const std::vector<std::string> words = grid_line_words();
    const std::string key = words.size() >= 2 ? words[1] : std::string();
    const bool typ = key.compare(0, 3, "TYP") == 0;
    const bool keydata = key.compare(0, 3, "KEY") == 0;
    if (!typ && !keydata) {
      // Step past the record's first line; the search goes on from the next.
      FIIREC();
      if (FIISTA() != 0 || FIIEOF()) return false;
      continue;
    }
    // FIIREC has consumed the record's first line, so the reader goes back for GEN_RDMIX to see
    // the record from its first item.
    FIIBAK();
    int npar = 1;
    status = 0;
    GEN_RDMIX(npar, itype, rval, cval, cnext, -1, status);
    const bool at_end = FIIEOF();
    if (status != 0) return error(Edit("Too many parameters in record     : ").a(key).str());
    if (npar < 0) return false;
    if (typ) {
      const double v = npar >= 3 && itype[2] != 3 ? rval[2] : 0.0;
      // The negated comparison makes a NaN fail too; a missing or text item counts as 0.
      if (!(std::fabs(v - rules.file_type) < 0.5)) {
        return error(Edit("Illegal Load Type           : ").i(npar >= 3 && std::fabs(v) < 2e9 ? std::lround(v) : 0, 10).str());
      }
      unit_write_line(kUnitTerminalOut, Edit(" iGWFTyp = ").i(rules.file_type, 3).str());
    } else {
      const std::string sub =
          npar >= 3 && itype[2] == 3 ? upper_grid_file_key(cval[2]) : std::string();
      const bool size_record = sub.compare(0, 3, "SIZ") == 0;
      const bool coord_record = rules.check_coordinates && sub.compare(0, 3, "COO") == 0;
      if (size_record || coord_record) {
        // Items count from GWF as 1, so the numbers start at item 4: five of them for SIZ, twelve
        // for COO.
        const int need = size_record ? 8 : 15;
        if (npar < need) {
          return error(Edit("Too few parameters specified under KeyData: ").i(npar, 10).str());
        }
        for (int k = 4; k <= need; ++k) {
          // The bound keeps the rounded value within 32 bits: 2147483647.4 still rounds to
          // 2147483647.
          if (itype[k - 1] == 3 || (size_record && !(std::fabs(rval[k - 1]) < 2147483647.5))) {
            return error(Edit("Illegal Keydata parameter number          : ").i(k, 10).str());
          }
        }
        if (size_record) {
          std::int64_t v[5];
          for (int k = 0; k < 5; ++k) {
            v[k] = std::lround(rval[3 + k]);
            if (v[k] < 0) return error(Edit("Illegal Keydata parameter number          : ").i(k + 4, 10).str());
          }
          // Three counts near 2^31 would overflow a 64-bit product, hence the long double. With
          // max_points = 2000000 a grid of 200 by 100 by 100 just passes.
          const long double points = static_cast<long double>(v[0]) * v[1] * v[2];
          if (3.0L * points > 3.0L * rules.max_points) {
            return error(Edit("Too many gridpoints (nX*nY*nZ). Max is    : ").i(rules.max_points, 10).str());
          }
          nx = static_cast<int>(v[0]);
          ny = static_cast<int>(v[1]);
          nz = static_cast<int>(v[2]);
          nstep = static_cast<int>(v[3]);
          code = static_cast<int>(v[4]);
          return true;
        }
      }
    }
    if (at_end) return false;
  }
}

}  // namespace zanto
