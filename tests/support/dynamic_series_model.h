// Test support for the dynamic-result series: a small model in a work array
// laid out as start-up leaves it, with the input records of a deck, the
// series set-up (ProDynRes3) run on it and the ".dyn" file read back through
// the results-file library alone.
//
// Model: nodes external 11..15 (internal 1..5); elements external 101..104:
// beams 101 (nodes 1 2) and 102 (nodes 2 3), a four-node shell 103 (nodes
// 2 3 4 5) and a three-node shell 104 (nodes 3 4 5); one time history,
// external 7.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "results/result_series_input.h"
#include "support/booked_arrays.h"
#include "support/sizing_deck.h"

namespace zanto {

class DynamicSeriesModel : public SizingDeck {
 protected:
  static constexpr int kDynUnit = 71;

  void TearDown() override {
    std::int32_t e = 0;
    RAFCLS(kDynUnit, e);
    SizingDeck::TearDown();
  }

  struct SetUpResult {
    int ierr = 0;
    int ndynres = 0;
    int noviz = 0;
    std::string print;
  };

  // Reads the deck, books the model and a series work area of nwrw words,
  // and runs the set-up with `planned` series and nwmdynr words of
  // definitions.
  SetUpResult set_up(const std::string& deck, int planned, int nwmdynr = 400,
                     int nwrw = 40000, int mxdrst = 100) {
    book_model(nwrw);
    // The input records go behind the model arrays.
    start_ = DMSINF(iwa(), 4) / 2 + 2;
    next_ = start_;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
    read(deck);
    set_param("MXDRST", mxdrst);
    SetUpResult r;
    r.ndynres = planned;
    ProDynRes3(iwa(), rwa(), first(), last(), kDynUnit, nwrw, nwmdynr, r.ndynres, r.noviz,
               kPrint, r.ierr);
    r.print = print_file();
    return r;
  }

  void book_model(int nwrw) {
    const std::vector<std::pair<const char*, std::vector<std::int32_t>>> ints = {
        {"MNPEX", {11, 12, 13, 14, 15}},
        {"MELEX", {101, 102, 103, 104}},
        {"MELTYP", {15, 15, 24, 25}},
        {"MNPC", {1, 2, 2, 3, 2, 3, 4, 5, 3, 4, 5}},
        {"MPMNPC", {1, 3, 5, 9, 12}},
        {"MEXHST", {7}},
        {"MELGEO", {1, 1, 1, 1}},
        {"MGETYP", {1}},
        {"MELLOC", {1, 2, 3, 4}},
    };
    for (const auto& [name, values] : ints) book_filled(iwa(), rwa(), name, values, 0);
    std::vector<double> coords(15, 0.0);
    for (int k = 0; k < 5; ++k) coords[static_cast<std::size_t>(3 * k)] = 2.0 * k;
    book_filled(iwa(), rwa(), "TCOORD", coords, 0);
    book_filled(iwa(), rwa(), "TCRGEO", std::vector<double>(4, 1.0), 0);
    book_filled(iwa(), rwa(), "TGEPA", std::vector<double>(4, 2.0), 0);
    book_filled(iwa(), rwa(), "ZLOC", std::vector<double>(12, 0.5), 0);
    std::int32_t pos = 0, e = 0;
    ARBOOK(iwa(), "RWDYNR", pos, nwrw / 2, "SCRA", "DP", 0, e);
    ASSERT_EQ(e, 0);
    const std::string prefix = (dir_ / "run").string();
    std::int32_t* icrpre = int_array_at(iwa(), "ICRPRE", 0, e);
    for (std::size_t k = 0; k < prefix.size(); ++k) icrpre[k] = static_cast<unsigned char>(prefix[k]);
    for (std::size_t k = prefix.size(); k < 256; ++k) icrpre[k] = ' ';
    set_param("NNP", 5);
    set_param("NEL", 4);
    set_param("NTHIST", 1);
    set_param("NGE", 1);
    set_param("MXGEPR", 4);
  }

  std::filesystem::path dyn_path() const { return dir_ / "run.dyn"; }

  // The series work area.
  std::int32_t* iwd() {
    std::int32_t e = 0;
    return reinterpret_cast<std::int32_t*>(real_array_at(iwa(), rwa(), "RWDYNR", 0, e));
  }
  double* rwd() { return reinterpret_cast<double*>(iwd()); }
  std::vector<std::int32_t> area_ints(std::string_view name, int n) {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwd(), name, 0, e);
    return p == nullptr ? std::vector<std::int32_t>{} : std::vector<std::int32_t>(p, p + n);
  }
  std::int32_t* dyn_store() {
    std::int32_t e = 0;
    return int_array_at(iwd(), "MSTRU", 0, e);
  }
  int dyn_param(std::string_view name) { return param_int(dyn_store(), name, 0); }

  // The definition records of the series in the work area, one vector each.
  std::vector<std::vector<std::int32_t>> definitions(int ndr) {
    const std::vector<std::int32_t> mp = area_ints("MPDYNR", ndr + 1);
    std::vector<std::vector<std::int32_t>> out;
    if (mp.empty()) return out;
    const std::vector<std::int32_t> m = area_ints("MDYNR", mp[static_cast<std::size_t>(ndr)] - 1);
    for (int k = 0; k < ndr; ++k)
      out.emplace_back(m.begin() + (mp[static_cast<std::size_t>(k)] - 1),
                       m.begin() + (mp[static_cast<std::size_t>(k) + 1] - 1));
    return out;
  }
};

}  // namespace zanto
