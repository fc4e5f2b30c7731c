// Load type 6 and the surface geometry, pressure and VTF files.
#include "loads/environment/surface_geometry_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "loads/environment/load_type_common.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i64 = std::int64_t;

void say_surface_geometry_files(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// Values of a free-format file read one after the other across lines
// (blanks, tabs and commas separate them), as a list-directed read does.
class ValueReader {
 public:
  explicit ValueReader(int unit) : unit_(unit) {}
  // The next value as text; false at the end of the file.
  bool next(std::string& token) {
    for (;;) {
      while (pos_ < line_.size() && is_sep(line_[pos_])) ++pos_;
      if (pos_ < line_.size()) {
        const std::size_t start = pos_;
        while (pos_ < line_.size() && !is_sep(line_[pos_])) ++pos_;
        token = line_.substr(start, pos_ - start);
        return true;
      }
      if (unit_read_line(unit_, line_) != 0) return false;
      pos_ = 0;
    }
  }
  bool next_int(std::int32_t& v) {
    std::string t;
    if (!next(t)) return false;
    char* end = nullptr;
    errno = 0;
    const long long x = std::strtoll(t.c_str(), &end, 10);
    if (end == t.c_str() || *end != '\0' || errno != 0 || x < std::numeric_limits<std::int32_t>::min() ||
        x > std::numeric_limits<std::int32_t>::max()) {
      return false;
    }
    v = static_cast<std::int32_t>(x);
    return true;
  }
  bool next_real(double& v) {
    std::string t;
    if (!next(t)) return false;
    for (char& c : t) {
      if (c == 'd' || c == 'D') c = 'E';
    }
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return end != t.c_str() && *end == '\0' && std::isfinite(v);
  }

 private:
  static bool is_sep(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }
  int unit_;
  std::string line_;
  std::size_t pos_ = 0;
};

void rdmgeo_error(int lpu, int& ierr) {
  say_surface_geometry_files(lpu, error_in_line("RDMGEO"));
  ierr = -1;
}

// ---- VTF file: items of a record and the counting reads

struct VtfItem {
  int kind = 0;  // 1 integer, 2 real, 3 word
  double value = 0.0;
  std::string word;  // upper case
};

// One record of a VTF file: the items of the next line. Count -1 at the end
// of the file. An item that begins with "#", an apostrophe or "!" ends the
// record (a comment).
int vtf_record(int unit, std::vector<VtfItem>& items, std::string* raw = nullptr) {
  items.clear();
  std::string line;
  if (unit_read_line(unit, line) != 0) return -1;
  if (raw != nullptr) *raw = line;
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == ',' || line[pos] == '\r')) ++pos;
    if (pos >= line.size()) break;
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != ',' && line[pos] != '\r') ++pos;
    std::string t = line.substr(start, pos - start);
    if (t[0] == '#' || t[0] == '\'' || t[0] == '!') break;
    VtfItem it;
    char* end = nullptr;
    errno = 0;
    const long long iv = std::strtoll(t.c_str(), &end, 10);
    if (end != t.c_str() && *end == '\0' && errno == 0 && std::llabs(iv) < 2147483648LL) {
      it.kind = 1;
      it.value = static_cast<double>(iv);
    } else {
      const double rv = std::strtod(t.c_str(), &end);
      if (end != t.c_str() && *end == '\0' && std::isfinite(rv)) {
        it.kind = 2;
        it.value = rv;
      } else {
        it.kind = 3;
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        it.word = t;
      }
    }
    items.push_back(it);
  }
  return static_cast<int>(items.size());
}

bool starts(const std::string& word, std::string_view key) { return word.compare(0, key.size(), key) == 0; }

// The number behind the first item, when there is one.
bool number_after(const std::vector<VtfItem>& items, std::int32_t& out) {
  if (items.size() < 2 || items[1].kind == 3 || !(std::fabs(items[1].value) < 2147483647.5)) return false;
  out = static_cast<std::int32_t>(std::lround(items[1].value));
  return true;
}

void vtf_error(int lpu) { say_surface_geometry_files(lpu, error_in_line("Vtf_rGeo")); }

// Reads the heading line; false (with the messages) when it is not a VTF file.
bool vtf_heading(int unit, int lpu) {
  unit_rewind(unit);
  std::string line;
  if (unit_read_line(unit, line) != 0) line.clear();
  if (line.compare(0, 9, "*VTF-1.00") == 0) return true;
  vtf_error(lpu);
  say_surface_geometry_files(lpu, "   Illegal File Heading: " + line);
  return false;
}

void vtf_geometry_conflict(int lpu, std::string_view line, std::int32_t number) {
  vtf_error(lpu);
  say_surface_geometry_files(lpu, "   Error during read of \"*INDEXEDFACESET\" input ");
  say_surface_geometry_files(lpu, Edit(line).i(number, 10).str());
}

}  // namespace

// Mode 1 counts the nodes, panels, connectivity entries and parts of a VTF
// file; mode 2 also fills the tables, which the caller sized for the counts
// it passes in.
void Vtf_rGeo(int mode, int lunit, std::int32_t* mnpex, std::int32_t* melex, int& nn, double* coords,
              std::int32_t& node_block, std::int32_t* /*unused*/, int& np, std::int32_t* mmenc,
              std::int32_t* mpmenc, int& nc, int& ng, std::int32_t* mpart, std::string_view,
              std::string_view, std::string_view, std::string_view, int lpu, int& ierr) {
  const bool fill = mode == 2;
  const i64 cap_nn = nn, cap_np = np, cap_nc = nc, cap_ng = ng;
  auto fail = [&] { ierr = -1; };
  auto too_many = [&] {
    // The file holds more than the tables were sized for.
    vtf_error(lpu);
    fail();
  };
  if (fill) {
    std::fill_n(mnpex, std::max<i64>(cap_nn, 0), 0);
    std::fill_n(melex, std::max<i64>(cap_np, 0), 0);
    std::fill_n(coords, 3 * std::max<i64>(cap_nn, 0), 0.0);
    std::fill_n(mmenc, std::max<i64>(cap_nc, 0), 0);
    std::fill_n(mpmenc, std::max<i64>(cap_np, 0) + 1, 0);
    std::fill_n(mpart, 2 * std::max<i64>(cap_ng, 0), 0);
    mpmenc[0] = 1;
  }
  if (!vtf_heading(lunit, lpu)) return fail();
  std::vector<VtfItem> items;
  bool in_parts = false;
  i64 nodes = 0, panels = 0, entries = 0, parts = 0;
  for (;;) {
    const int n = vtf_record(lunit, items);
    if (n < 0) break;
    if (n == 0) continue;
    const VtfItem& first = items[0];
    if (!in_parts) {
      if (first.kind == 3 && starts(first.word, "*INDEX")) {
        in_parts = true;  // the same record starts the part block
      } else {
        if (first.kind == 3) {
          std::int32_t id = 0;
          if (first.word == "*NODES" && number_after(items, id)) node_block = id;
          continue;
        }
        if (fill) {
          if (nodes >= cap_nn) return too_many();
          if (!(std::fabs(first.value) < 2147483647.5)) return too_many();
          mnpex[nodes] = static_cast<std::int32_t>(std::lround(first.value));
          for (int c = 1; c < 4 && c < n; ++c) {
            if (items[c].kind != 3) coords[3 * nodes + c - 1] = items[c].value;
          }
        }
        ++nodes;
        continue;
      }
    }
    if (first.kind == 3) {
      if (starts(first.word, "*GLVIEW")) break;
      if (starts(first.word, "*INDEXEDFACESET")) {
        std::int32_t id = 0;
        if (!number_after(items, id)) continue;
        ++parts;
        if (id != parts) {
          vtf_geometry_conflict(lpu, "   Part ID vs counted parts conflict for ID:", id);
          return fail();
        }
        if (fill) {
          if (parts > cap_ng) return too_many();
          if (parts > 1) mpart[2 * (parts - 2) + 1] = static_cast<std::int32_t>(panels);
          mpart[2 * (parts - 1)] = static_cast<std::int32_t>(panels + 1);
        }
      }
      continue;
    }
    const int k = n - 1;
    if (k < 2) {
      vtf_geometry_conflict(lpu, "   Illegal Elemet Type specified under part:", static_cast<std::int32_t>(parts));
      return fail();
    }
    if (fill) {
      if (panels >= cap_np || entries + k > cap_nc) return too_many();
      melex[panels] = static_cast<std::int32_t>(std::lround(first.value));
      mpmenc[panels + 1] = static_cast<std::int32_t>(mpmenc[panels] + k);
      for (int c = 1; c <= k; ++c) {
        // The internal number is the position of the first node with this
        // external number.
        const double ext = items[c].value;
        const std::int32_t* end = mnpex + nodes;
        const std::int32_t* at = end;
        if (items[c].kind != 3 && std::fabs(ext) < 2147483647.5) {
          at = std::find(static_cast<const std::int32_t*>(mnpex), end, static_cast<std::int32_t>(std::lround(ext)));
        }
        if (at == end) {
          vtf_error(lpu);
          say_surface_geometry_files(lpu, "   Error during read of \"NODE\" input ");
          std::string text = "   Node not defined in the node block: ";
          text += items[c].kind == 3 ? items[c].word : Edit("").i(static_cast<std::int32_t>(std::lround(ext)), 10).str();
          say_surface_geometry_files(lpu, text);
          return fail();
        }
        mmenc[entries + c - 1] = static_cast<std::int32_t>(at - mnpex + 1);
      }
    }
    ++panels;
    entries += k;
  }
  if (nodes > std::numeric_limits<std::int32_t>::max() || entries > std::numeric_limits<std::int32_t>::max()) {
    return too_many();
  }
  if (fill && parts > 0) mpart[2 * (parts - 1) + 1] = static_cast<std::int32_t>(panels);
  nn = static_cast<int>(nodes);
  np = static_cast<int>(panels);
  nc = static_cast<int>(entries);
  ng = static_cast<int>(parts);
}

namespace {

// The number of steps of the results of a VTF file: the last step number of
// the vector results, which must agree with that of the scalar results when
// both exist. At most `limit` steps per vector result.
bool vtf_count_steps(int unit, int limit, int& nsteps, int lpu) {
  nsteps = 0;
  if (!vtf_heading(unit, lpu)) return false;
  std::vector<VtfItem> items;
  int part = 1;  // 1 vector lists, 2 scalar lists
  std::int32_t current[3] = {0, 0, 0};
  std::int32_t last_step[3] = {0, 0, 0};
  std::int32_t results[3] = {0, 0, 0};
  for (;;) {
    const int n = vtf_record(unit, items);
    if (n < 0) break;
    if (n == 0 || items[0].kind != 3) continue;
    const std::string& word = items[0].word;
    std::int32_t k = 0;
    if (starts(word, "*GLVIEWVECTOR")) {
      if (part == 1 && number_after(items, k)) current[1] = results[1] = k;
    } else if (starts(word, "*GLVIEWSCALAR")) {
      part = 2;
      if (number_after(items, k)) current[2] = results[2] = k;
    } else if (starts(word, "%STEPNAME")) {
      // The step time belongs to the generation of the data.
    } else if (starts(word, "%STEP")) {
      if (current[part] <= 0 || !number_after(items, k)) continue;
      if (part == 1 && k > limit) {
        vtf_error(lpu);
        say_surface_geometry_files(
            lpu, Edit("   Max number of Steps Exceeded ! Limit is :").i(limit, 10).str());
        return false;
      }
      last_step[part] = k;
    }
  }
  if (results[1] > 0 && results[2] > 0 && last_step[1] != last_step[2]) {
    vtf_error(lpu);
    say_surface_geometry_files(lpu, "   Different number of steps for vec/scl ");
    say_surface_geometry_files(
        lpu, Edit("   No of steps specified for vectors    :").i(last_step[1], 10).str());
    say_surface_geometry_files(
        lpu, Edit("   No of steps specified for scalar     :").i(last_step[2], 10).str());
    return false;
  }
  nsteps = last_step[1];
  return true;
}

}  // namespace

void RDMGEO(std::int32_t* mnpc, std::int32_t* mpmnpc, int& np, int& nn, std::int32_t* groups,
            int& ng, int& nc, int mode, double* coords, int lunit, int lpu, int& ierr) {
  unit_rewind(lunit);
  ValueReader in(lunit);
  std::int32_t c[4] = {0, 0, 0, 0};  // ng, nn, np, nc
  for (std::int32_t& v : c) {
    if (!in.next_int(v)) return rdmgeo_error(lpu, ierr);
  }
  if (c[0] < 0 || c[1] < 0 || c[2] < 0 || c[3] < 0) return rdmgeo_error(lpu, ierr);
  if (mode == 1) {
    ng = c[0];
    nn = c[1];
    np = c[2];
    nc = c[3];
    return;
  }
  // The arrays were sized by the caller for the counts it passes.
  if (c[0] != ng || c[1] != nn || c[2] != np || c[3] != nc) return rdmgeo_error(lpu, ierr);
  for (i64 k = 0; k < 2 * i64{ng}; ++k) {
    if (!in.next_int(groups[k])) return rdmgeo_error(lpu, ierr);
  }
  for (i64 k = 0; k < 3 * i64{nn}; ++k) {
    if (!in.next_real(coords[k])) return rdmgeo_error(lpu, ierr);
  }
  for (i64 k = 0; k < nc; ++k) {
    if (!in.next_int(mnpc[k])) return rdmgeo_error(lpu, ierr);
  }
  // Panels end at their negative entry.
  i64 panels = 0;
  i64 in_panel = 0;
  mpmnpc[0] = 1;
  for (i64 k = 0; k < nc; ++k) {
    ++in_panel;
    if (mnpc[k] < 0) {
      mnpc[k] = -mnpc[k];
      if (panels >= np) return rdmgeo_error(lpu, ierr);
      mpmnpc[panels + 1] = static_cast<std::int32_t>(mpmnpc[panels] + in_panel);
      ++panels;
      in_panel = 0;
    }
  }
  if (panels != np || in_panel != 0 || mpmnpc[np] - 1 != nc) return rdmgeo_error(lpu, ierr);
}

void LOAI06(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI06", lpu, ierr);
  if (!call.size_requested(w, 6, msg, size)) return;
  const int lti = ctx[0], lto = ctx[1], lwave1 = ctx[2], lwave2 = ctx[3];
  std::string answer;
  if (!load_type_ask(lto, lti, "Give Format. (1: Old, 2: New)       :  ", answer)) return call.fail();
  int format = 2;
  {
    std::size_t b = answer.find_first_not_of(' ');
    if (b != std::string::npos) {
      char* end = nullptr;
      const long v = std::strtol(answer.c_str() + b, &end, 10);
      if (end != answer.c_str() + b && v == 1) format = 1;
    }
  }
  int nn = 0, np = 0, nc = 0, ng = 0, nt = 0;
  std::string name;
  if (format == 1) {
    if (!load_type_ask_open(lto, lti, "Give Surface Geometry File Name     :  ", lwave1, name)) return call.fail();
    int status = 0;
    RDMGEO(nullptr, nullptr, np, nn, nullptr, ng, nc, 1, nullptr, lwave1, lpu, status);
    unit_rewind(lwave1);
    if (status != 0) return call.fail();
    if (!load_type_ask_open(lto, lti, "Give Pressure File Name             :  ", lwave2, name)) return call.fail();
    ValueReader in(lwave2);
    std::int32_t steps = 0;
    const bool read = in.next_int(steps);
    unit_rewind(lwave2);
    if (!read || steps < 0) return call.fail();
    nt = steps;
  } else {
    if (!load_type_ask_open(lto, lti, "Give VTF Geometry & Pressure File   :  ", lwave1, name)) return call.fail();
    int status = 0;
    std::int32_t block = 0;
    Vtf_rGeo(1, lwave1, nullptr, nullptr, nn, nullptr, block, nullptr, np, nullptr, nullptr, nc, ng, nullptr, "",
             "", "", "", lpu, status);
    if (status != 0 || !vtf_count_steps(lwave1, 1000, nt, lpu)) return call.fail();
    unit_rewind(lwave1);
  }
  const long double s = 7.0L * nn * nt + nt + 5.0L * np + nc + 4.0L * nn + 2.0L * ng + 10001.0L;
  if (s > std::numeric_limits<std::int32_t>::max()) return call.too_large(static_cast<double>(s));
  size = static_cast<int>(s);
  wave_size_line(lto, 6, size, ": ", 8);
}

void PACKLD(const std::int32_t* in, std::int32_t* out, int a, int b, int n) {
  if (!(0 < b && b < a)) return;
  // Forward order: every entry moves to a lower or equal position, so a
  // table compacted in place never overwrites an entry still to be read.
  for (std::int64_t c = 0; c < n; ++c) {
    for (std::int64_t i = 0; i < b; ++i) out[c * b + i] = in[c * a + i];
  }
}

}  // namespace zanto
