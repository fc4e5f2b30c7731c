// Load type 6 and the surface geometry, pressure and VTF files.
#include "loads/hydro/surface_geometry_files.h"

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
#include "loads/waves/load_type_common.h"
#include "loads/waves/special_data_generation.h"
#include "loads/waves/wave_data_sets.h"
#include "numerics/number_utilities.h"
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

// One record of a VTF file as items; -1 at the end of the file, -2 after a
// reader error (its line written).
int vtf_record(int unit, std::vector<VtfItem>& items, int lpu) {
  int count = 0, status = 0;
  std::vector<int> kinds;
  std::vector<double> values;
  std::vector<std::string> words;
  // Words are kept whole: a step time travels in one.
  Vtf_RdMix(count, kinds, values, words, 0, unit, lpu, status);
  items.clear();
  if (status != 0) return -2;
  for (int k = 0; k < count; ++k) items.push_back(VtfItem{kinds[k], values[k], words[k]});
  return count;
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
    const int n = vtf_record(lunit, items, lpu);
    if (n < -1) return fail();
    if (n < 0) break;
    if (n == 0) continue;
    const VtfItem& first = items[0];
    if (!in_parts) {
      if (first.kind == 3 && starts(first.word, "*INDEX")) {
        in_parts = true;  // the same record starts the part block
      } else {
        if (first.kind == 3) {
          std::int32_t id = 0;
          if (starts(first.word, "*NODES") && number_after(items, id)) node_block = id;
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

namespace {

// The file open on `unit` (blank when none).
std::string pressure_set_file(int unit) {
  UnitInquiry u;
  return unit_inquire(unit, u) && u.opened ? u.file : std::string();
}

// Opens `file` on `unit` unless it is open there already.
bool pressure_set_reopen(int unit, const std::string& file) {
  if (pressure_set_file(unit) == file) return true;
  OpenSpec spec;
  spec.file = file;
  spec.status = OpenStatus::Old;
  return unit_open(unit, spec) == 0;
}

// What the sizing pass of one type-6 record found: its files (the
// geometry or VTF file, and in format 1 the pressure file after a line
// feed) and the format, nn, np, nc, ng, nT and the size. Each record keeps
// its own (load_type_keep holds the index into this list), so that records
// with different files share the units.
struct PressureSetKept {
  std::string files;
  std::vector<std::int64_t> counts;
};

std::vector<PressureSetKept>& kept_pressure_sets() {
  static std::vector<PressureSetKept> kept;
  return kept;
}

// "INIT" of a type-6 record: the work area of the data set, booked and
// filled by LOAI06a from the files and counts its sizing pass kept.
void pressure_set_init(double* w, const std::int32_t* ctx, const LoadTypeCall& call, int lpu) {
  std::int64_t index = -1;
  const auto& sets = kept_pressure_sets();
  if (!load_type_kept(6, index) || index < 0 || index >= static_cast<std::int64_t>(sets.size())) {
    return call.fail("Special data space of the record not sized");
  }
  const std::string files = sets[static_cast<std::size_t>(index)].files;
  const std::vector<std::int64_t> c = sets[static_cast<std::size_t>(index)].counts;
  const int format = static_cast<int>(c[0]), nn = static_cast<int>(c[1]), np = static_cast<int>(c[2]),
            nc = static_cast<int>(c[3]), ng = static_cast<int>(c[4]), nt = static_cast<int>(c[5]);
  const std::int64_t S = c[6];
  const std::size_t cut = files.find('\n');
  const std::string first = files.substr(0, cut);
  if (!pressure_set_reopen(ctx[2], first)) return call.fail("*** ERROR Opening File: " + first);
  if (format == 1) {
    const std::string second = cut == std::string::npos ? std::string() : files.substr(cut + 1);
    if (!pressure_set_reopen(ctx[3], second)) return call.fail("*** ERROR Opening File: " + second);
  }
  unit_rewind(ctx[2]);
  if (format == 1) unit_rewind(ctx[3]);
  // Item j holds the size; the work area follows it and stays inside the
  // S items the sizing pass reserved.
  const int j = LOASPW(w);
  w[j - 1] = static_cast<double>(S);
  double* rarea = w + j;
  auto* iarea = reinterpret_cast<std::int32_t*>(rarea);
  int st = 0;
  AROPEN(iarea, static_cast<int>(2 * (S - 1)), "", 8, 30, 1, lpu, st);
  if (st != 0) return call.fail();
  std::vector<double> times(static_cast<std::size_t>(std::max(nt, 1)));
  const std::int32_t fmt[1] = {format};
  LOAI06a(iarea, rarea, np, nn, nt, ng, nc, times.data(), fmt, ctx, lpu, st);
  if (st != 0) return call.fail();
  if (ctx[1] > 0) unit_write_line(ctx[1], "Special Data generated for FSI Pressure Loading");
}

}  // namespace

void LOAI06(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI06", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 6, msg, size);
  if (m == LoadTypeMessage::Init) return pressure_set_init(w, ctx, call, lpu);
  if (m != LoadTypeMessage::Size) return;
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
    int nvec = 0, nscl = 0;
    std::vector<std::int32_t> vec_steps, scl_steps;
    std::vector<double> times;
    if (status == 0) {
      Vtf_rRes(nvec, nullptr, vec_steps, nscl, nullptr, scl_steps, nn, nt, times, 1000, nullptr, 1, lwave1, lpu,
               status);
    }
    if (status != 0) return call.fail();
    unit_rewind(lwave1);
  }
  const long double s = 7.0L * nn * nt + nt + 5.0L * np + nc + 4.0L * nn + 2.0L * ng + 10001.0L;
  if (s > std::numeric_limits<std::int32_t>::max()) return call.too_large(static_cast<double>(s));
  size = static_cast<int>(s);
  std::string files = pressure_set_file(lwave1);
  if (format == 1) files += "\n" + pressure_set_file(lwave2);
  kept_pressure_sets().push_back({files, {format, nn, np, nc, ng, nt, size}});
  load_type_keep(6, static_cast<std::int64_t>(kept_pressure_sets().size()) - 1);
  wave_size_line(lto, 6, size, ": ", 8);
}

namespace {

void vtf_steps_exceeded(int lpu, int limit) {
  vtf_error(lpu);
  say_surface_geometry_files(lpu, Edit("   Max number of Steps Exceeded ! Limit is :").i(limit, 10).str());
}

// The step time of a "%STEPNAME" record: its second item is a quoted name
// beginning with TIME, its third the time with the closing quote behind it.
bool vtf_step_time(const std::vector<VtfItem>& items, double& t) {
  if (items.size() < 3 || items[1].kind != 3 || items[1].word.compare(1, 4, "TIME") != 0) return false;
  std::string text;
  if (items[2].kind == 3) {
    text = items[2].word.substr(0, items[2].word.empty() ? 0 : items[2].word.size() - 1);
  } else {
    return false;  // a bare number has no closing quote
  }
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  t = v;
  return true;
}

// Mode 1 of Vtf_rRes: the step lists of the vector and scalar results.
bool vtf_step_lists(int& nvec, std::vector<std::int32_t>& vec_steps, int& nscl,
                    std::vector<std::int32_t>& scl_steps, int& nt, std::vector<double>& times, int limit,
                    int lunit, int lpu) {
  nvec = nscl = nt = 0;
  vec_steps.clear();
  scl_steps.clear();
  times.assign(static_cast<std::size_t>(std::max(limit, 0)), 0.0);
  if (!vtf_heading(lunit, lpu)) return false;
  std::vector<VtfItem> items;
  int part = 1;  // 1 vector lists, 2 scalar lists
  std::int32_t current[3] = {0, 0, 0};
  std::int32_t step[3] = {0, 0, 0};
  std::vector<std::int32_t>* tables[3] = {nullptr, &vec_steps, &scl_steps};
  for (;;) {
    const int n = vtf_record(lunit, items, lpu);
    if (n < -1) return false;
    if (n < 0) break;
    if (n == 0) continue;
    if (items[0].kind != 3) {
      // The results block of the current step.
      if (current[part] <= 0 || step[part] <= 0) continue;
      std::vector<std::int32_t>& table = *tables[part];
      const std::size_t at = static_cast<std::size_t>(current[part] - 1) * limit + (step[part] - 1);
      if (table.size() <= at) table.resize(static_cast<std::size_t>(current[part]) * limit, 0);
      if (std::fabs(items[0].value) < 2147483647.5) table[at] = static_cast<std::int32_t>(std::lround(items[0].value));
      continue;
    }
    const std::string& word = items[0].word;
    std::int32_t k = 0;
    if (starts(word, "*GLVIEWVECTOR")) {
      if (part == 1 && number_after(items, k)) current[1] = nvec = k;
    } else if (starts(word, "*GLVIEWSCALAR")) {
      part = 2;
      if (number_after(items, k)) current[2] = nscl = k;
    } else if (starts(word, "%STEPNAME")) {
      double t = 0.0;
      if (part == 1 && current[1] > 0 && step[1] > 0 && vtf_step_time(items, t)) times[step[1] - 1] = t;
    } else if (starts(word, "%STEP")) {
      if (current[part] <= 0 || !number_after(items, k)) continue;
      // The tables hold `limit` steps per result, scalar lists included.
      if (k > limit) {
        vtf_steps_exceeded(lpu, limit);
        return false;
      }
      step[part] = k;
    }
  }
  if (nvec > 0 && nscl > 0 && step[1] != step[2]) {
    vtf_error(lpu);
    say_surface_geometry_files(lpu, "   Different number of steps for vec/scl ");
    say_surface_geometry_files(lpu, Edit("   No of steps specified for vectors    :").i(step[1], 10).str());
    say_surface_geometry_files(lpu, Edit("   No of steps specified for scalar     :").i(step[2], 10).str());
    return false;
  }
  nvec = std::max(nvec, 0);
  nscl = std::max(nscl, 0);
  vec_steps.resize(static_cast<std::size_t>(nvec) * limit, 0);
  scl_steps.resize(static_cast<std::size_t>(nscl) * limit, 0);
  // A file of scalar results alone takes its steps from them, so that its
  // pressures are not dropped.
  nt = std::max<std::int32_t>(nvec > 0 ? step[1] : step[2], 0);
  return true;
}

// The (result, step) of results block k in a step table of nt steps per
// result; false when no step names it.
bool vtf_block_at(const std::vector<std::int32_t>& table, int nt, std::int32_t k, int& result, int& step) {
  for (std::size_t i = 0; nt > 0 && i < table.size(); ++i) {
    if (table[i] == k) {
      result = static_cast<int>(i / nt) + 1;
      step = static_cast<int>(i % nt) + 1;
      return true;
    }
  }
  return false;
}

// Mode 2 of Vtf_rRes: the values of the results blocks.
bool vtf_fill_results(int nvec, double* vectors, const std::vector<std::int32_t>& vec_steps, int nscl,
                      double* scalars, const std::vector<std::int32_t>& scl_steps, int nn, int nt,
                      const std::int32_t* mnpex, int lunit, int lpu) {
  if (scalars != nullptr) std::fill_n(scalars, i64{nn} * nt * nscl, 0.0);
  if (vectors != nullptr) std::fill_n(vectors, 3 * i64{nn} * nt * nvec, 0.0);
  if (!vtf_heading(lunit, lpu)) return false;
  std::vector<VtfItem> items;
  bool in_block = false;
  std::int32_t block = 0;
  int dim = 0, result = 0, step = 0;
  bool placed = false;
  for (;;) {
    const int n = vtf_record(lunit, items, lpu);
    if (n < -1) return false;
    if (n < 0) break;
    if (n == 0) continue;
    const VtfItem& first = items[0];
    if (first.kind == 3) {
      std::int32_t k = 0;
      if (starts(first.word, "*GLVIEWVECTOR")) break;
      if (starts(first.word, "*RESULTS") && number_after(items, k)) {
        in_block = true;
        block = k;
        dim = 0;
        placed = false;
      } else if (in_block && starts(first.word, "%DIM") && number_after(items, k)) {
        dim = k;
        placed = (dim == 1 && scalars != nullptr && vtf_block_at(scl_steps, nt, block, result, step) &&
                  result <= nscl) ||
                 (dim == 3 && vectors != nullptr && vtf_block_at(vec_steps, nt, block, result, step) &&
                  result <= nvec);
      }
      continue;
    }
    if (!in_block) continue;  // nodes and panels of the geometry
    if (!placed) {
      vtf_error(lpu);
      return false;
    }
    const std::int32_t* end = mnpex + nn;
    const std::int32_t* at = end;
    if (std::fabs(first.value) < 2147483647.5) {
      at = std::find(mnpex, end, static_cast<std::int32_t>(std::lround(first.value)));
    }
    if (at == end) {
      vtf_error(lpu);
      say_surface_geometry_files(
          lpu, Edit("   Nonexisting Node no Speficied: ").i(static_cast<std::int32_t>(std::lround(first.value)), 10).str());
      return false;
    }
    const i64 node = at - mnpex;
    const i64 slot = node + i64{nn} * ((step - 1) + i64{nt} * (result - 1));
    if (dim == 1) {
      scalars[slot] = n > 1 && items[1].kind != 3 ? items[1].value : 0.0;
    } else {
      for (int c = 0; c < 3; ++c) vectors[3 * slot + c] = c + 1 < n && items[c + 1].kind != 3 ? items[c + 1].value : 0.0;
    }
  }
  return true;
}

}  // namespace

void Vtf_rRes(int& nvec, double* vectors, std::vector<std::int32_t>& vec_steps, int& nscl, double* scalars,
              std::vector<std::int32_t>& scl_steps, int nn, int& nt, std::vector<double>& times, int limit,
              const std::int32_t* mnpex, int mode, int lunit, int lpu, int& ierr) {
  if (mode == 1) {
    if (!vtf_step_lists(nvec, vec_steps, nscl, scl_steps, nt, times, limit, lunit, lpu)) ierr = -1;
    return;
  }
  // The step lists compacted from `limit` to nt steps per result.
  if (nt < limit) {
    PACKLD(vec_steps.data(), vec_steps.data(), limit, nt, nvec);
    PACKLD(scl_steps.data(), scl_steps.data(), limit, nt, nscl);
    vec_steps.resize(static_cast<std::size_t>(nt) * nvec);
    scl_steps.resize(static_cast<std::size_t>(nt) * nscl);
    times.resize(static_cast<std::size_t>(std::max(nt, 0)));
  }
  if (!vtf_fill_results(nvec, vectors, vec_steps, nscl, scalars, scl_steps, nn, nt, mnpex, lunit, lpu)) ierr = -1;
}

void Vtf_RdMix(int& count, std::vector<int>& kinds, std::vector<double>& values, std::vector<std::string>& words,
               int word_length, int lunit, int lpu, int& ierr) {
  count = 0;
  kinds.clear();
  values.clear();
  words.clear();
  if (lunit <= 0) return;
  std::string line;
  const int rc = unit_read_line(lunit, line);
  if (rc == -1) {
    count = -1;
    return;
  }
  if (rc != 0) {
    say_surface_geometry_files(lpu, "*** ERROR IN Vtf_RdMix");
    ierr -= 1;
    count = -1;
    return;
  }
  std::size_t pos = 0;
  auto sep = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
  for (;;) {
    while (pos < line.size() && sep(line[pos])) ++pos;
    if (pos >= line.size()) break;
    const std::size_t start = pos;
    while (pos < line.size() && !sep(line[pos])) ++pos;
    std::string t = line.substr(start, pos - start);
    // An item beginning with "#", an apostrophe or "!" starts a comment.
    if (t[0] == '#' || t[0] == '\'' || t[0] == '!') break;
    int kind = 3;
    double value = 0.0;
    char* end = nullptr;
    errno = 0;
    const long long iv = std::strtoll(t.c_str(), &end, 10);
    if (end != t.c_str() && *end == '\0' && errno == 0 && std::llabs(iv) < 2147483648LL) {
      kind = 1;
      value = static_cast<double>(iv);
    } else {
      const double rv = std::strtod(t.c_str(), &end);
      if (end != t.c_str() && *end == '\0' && std::isfinite(rv)) {
        kind = 2;
        value = rv;
      }
    }
    std::string word;
    if (kind == 3) {
      for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      word = word_length > 0 ? t.substr(0, static_cast<std::size_t>(word_length)) : t;
    }
    kinds.push_back(kind);
    values.push_back(value);
    words.push_back(std::move(word));
  }
  count = static_cast<int>(kinds.size());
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
