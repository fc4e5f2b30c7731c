// The least form of the part names of the model files until the NAME-record
// reader of the model generation is built: a model without part names runs;
// a model file with a NAME record for a part reports that the reader is not
// available in this build and fails.
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "model/element_parts.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The i-th file name (1..5) of ICFILE: 256 character codes, ending at the
// first code outside 1..255, trailing blanks removed.
std::string file_name(const std::int32_t* icfile, int i) {
  std::string name;
  const std::int32_t* codes = icfile + static_cast<std::ptrdiff_t>(i - 1) * 256;
  for (int k = 0; k < 256 && codes[k] > 0 && codes[k] <= 255; ++k)
    name += static_cast<char>(codes[k]);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The first two words of a line.
void first_words(const std::string& line, std::string& a, std::string& b) {
  std::size_t p = line.find_first_not_of(" \t");
  std::size_t q = p == std::string::npos ? p : line.find_first_of(" \t", p);
  a = p == std::string::npos ? "" : line.substr(p, q - p);
  p = q == std::string::npos ? q : line.find_first_not_of(" \t", q);
  q = p == std::string::npos ? p : line.find_first_of(" \t", p);
  b = p == std::string::npos ? "" : line.substr(p, q - p);
}

}  // namespace

void Pro_Name_Part(int, std::int32_t*, std::span<const std::int32_t>, const std::int32_t* icfile,
                   int lrufem, int lpu, int& ierr) {
  if (icfile == nullptr || lrufem < 1) return;
  bool named = false;
  for (int i = 1; i <= 3 && !named; ++i) {
    const std::string file = file_name(icfile, i);
    if (file.size() < 3 || file.compare(file.size() - 3, 3, "fem") != 0) continue;
    OpenSpec spec;
    spec.file = file;
    spec.status = OpenStatus::Old;
    if (unit_open(lrufem, spec) != 0) continue;
    std::string line, a, b;
    while (!named && unit_read_line(lrufem, line) == 0) {
      first_words(line, a, b);
      named = upper_ascii(a) == "NAME" && upper_ascii(b) == "PART";
    }
    unit_close(lrufem);
  }
  if (!named) return;
  report_unavailable("Pro_Name_Part", lpu);
  ierr = -1;
}

}  // namespace zanto
