// Test support for the "dynres" tool: a ".dyn" file written through the
// results-file library the way the analysis writes it (a register of the
// series work area with MSTRU, MPDYNR, MDYNR, ICDYNR and the pack DYNRES,
// the control and structure data once, then one stored version of DYNRES per
// pack), and a terminal whose answers come from a text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/work_array_store.h"
#include "platform/units.h"

namespace zanto::dyn_fixture {

// rows(i) = {time, value of series 1, ...}; headings one per series.
struct DynSeries {
  std::vector<std::string> headings;
  std::vector<std::vector<float>> rows;
  int pack = 8;  // rows per pack (0: a file without packs, one row a version)
  // When set, changes the parameter store MSTRU (310 words) after the last
  // pack, and the changed store is what the file keeps as its control data:
  // a file damaged in a way the results-file library cannot notice.
  std::function<void(std::int32_t* store)> damage;
};

// Writes the file `path` (with ".dyn") from the series. True on success.
inline bool write_dyn_file(const std::string& path, const DynSeries& s) {
  constexpr int kUnit = 88;
  const int nser = static_cast<int>(s.headings.size());
  const int nrows = static_cast<int>(s.rows.size());
  const int npack = s.pack == 0 ? 1 : s.pack;
  std::vector<std::int32_t> area(400000 + 2 * static_cast<std::size_t>((nser + 1) * npack), 0);
  auto* iwd = area.data();
  auto* rwd = reinterpret_cast<double*>(iwd);
  std::int32_t e = 0;
  DMSOPN_32(iwd, static_cast<std::int32_t>(area.size()), -33, 0, 0, e);
  ARINIT(iwd, std::span<const std::string_view>{}, 8, 30, 1, 0, e);
  std::int32_t pos = 0;
  ARBOOK(iwd, "MSTRU", pos, 310, "CTRL", "IN", 0, e);
  ARBOOK(iwd, "MPDYNR", pos, nser + 1, "STRU", "IN", 0, e);
  ARBOOK(iwd, "MDYNR", pos, 4 * nser, "STRU", "IN", 0, e);
  ARBOOK(iwd, "ICDYNR", pos, 80 * nser, "STRU", "IN", 0, e);
  ARBOOK(iwd, "DYNRES", pos, (nser + 1) * npack, "POST", "SP", 0, e);
  if (e != 0) return false;
  for (std::string_view name : {"MSTRU", "MPDYNR", "MDYNR", "ICDYNR", "DYNRES"}) ARZERO(iwd, name, 0, e);
  std::int32_t* store = int_array_at(iwd, "MSTRU", 0, e);
  int se = 0;
  STROPN(store, 310, 1, 1, 0, se);
  PTSTRU(store, "nDynRes", nser, 0, se);
  PTSTRU(store, "nDRpack", s.pack, 0, se);
  PTSTRU(store, "nCol", 80, 0, se);
  CH2INT(s.headings.data(), int_array_at(iwd, "ICDYNR", 0, e), 80, nser, 0, se);
  if (se != 0 || e != 0) return false;
  INIRAF("NEW", path + ".dyn", 400, kUnit, 0, 0, e);
  if (e != 0) return false;
  ARSTOR(iwd, rwd, "**Overwrite control data*", 0, kUnit, 0, e);
  ARSTOR(iwd, rwd, "**Store structure data **", 0, kUnit, 0, e);
  int loadst = 0;
  for (int first = 0; first < nrows; first += npack) {
    ARZERO(iwd, "DYNRES", 0, e);
    auto* pack = reinterpret_cast<float*>(int_array_at(iwd, "DYNRES", 0, e));
    for (int r = first; r < nrows && r < first + npack; ++r)
      for (int j = 0; j <= nser; ++j)
        pack[(r - first) * (nser + 1) + j] = s.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)];
    store = int_array_at(iwd, "MSTRU", 0, e);
    PTSTRU(store, "LOADST", ++loadst, 0, se);
    PTSTRU(store, "nDRstep", std::min(nrows, first + npack), 0, se);
    ARSTOR(iwd, rwd, "**Store result data    **", loadst, kUnit, 0, e);
    ARSTOR(iwd, rwd, "**Overwrite control data*", 0, kUnit, 0, e);
  }
  if (s.damage) {
    s.damage(int_array_at(iwd, "MSTRU", 0, e));
    ARSTOR(iwd, rwd, "**Overwrite control data*", 0, kUnit, 0, e);
  }
  RAFCLS(kUnit, e);
  return e == 0 && se == 0;
}

// A folder of the test's own, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_tools_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string operator/(const std::string& name) const { return (dir_ / name).string(); }
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// Runs `call` with the answers on the terminal input; returns what it wrote
// on the terminal.
inline std::string with_answers(const std::string& answers, const std::function<void()>& call) {
  std::istringstream in(answers);
  std::ostringstream out;
  set_terminal_streams(&in, &out);
  call();
  unit_flush(kUnitTerminalOut);
  set_terminal_streams(nullptr, nullptr);
  return out.str();
}

inline std::vector<std::string> file_lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string s; std::getline(in, s);) lines.push_back(s);
  return lines;
}

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace zanto::dyn_fixture
