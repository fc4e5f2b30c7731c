// Test support for the element layer: a work array as start-up leaves it,
// with every model array booked by the model-array allocation (NEWMAN) for a
// small model given element by element, the element and node arrays filled
// from that description, and helpers to read and write named arrays and
// parameters. Messages of the code under test go to the terminal (unit 6),
// which the fixture captures (printed()).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "platform/units.h"
#include "setup/model_array_allocation.h"
#include "support/store_parameters.h"
#include "support/terminal_capture.h"

namespace zanto {

// One element of the model: type code, model code and node numbers.
struct ModelElement {
  int type = 15;
  int model = 0;
  std::vector<int> nodes;
};

using ModelPoint = std::array<double, 3>;

class ElementModel : public TerminalTest {
 protected:
  static constexpr int kWords = 600000;
  static constexpr int kLpu = kUnitTerminalOut;
  // Unit of the allocation report, a scratch file.
  static constexpr int kAllocationUnit = 88;
  // Record lengths of the model.
  static constexpr int kMxMaPr = 83, kMxGePr = 20, kMxHaPr = 31, kMxDpPr = 51, kMxThPr = 5;
  static constexpr int kMxElRe = 10, kMxTpEl = 3, kMxElHi = 10, kMxPrElFo = 18;

  void SetUp() override {
    saved_records_ = process_records();
    saved_cursor_ = rextra_cursor();
    OpenSpec scratch;
    scratch.status = OpenStatus::Scratch;
    ASSERT_EQ(unit_open(kAllocationUnit, scratch), 0);
  }

  void TearDown() override {
    arpnts() = ArrayStartIndexes{};
    process_records() = saved_records_;
    rextra_cursor() = saved_cursor_;
    unit_close(kAllocationUnit);
  }

  // Books the model arrays for the elements and node coordinates given, with
  // nldcs load cases, and fills the element and node arrays: types, model
  // codes, external numbers (100 + internal), material and geometry 1,
  // node lists, external node numbers (10 + internal), coordinates, and the
  // element-vector and kept-stiffness pointers (6n and (6n)^2 values per
  // element of n nodes). The parameters NEL, NNP, MXLDCS, NLDCS and the
  // record lengths are put into MSTRU; NXELEM is the number of elements of a
  // non-zero model code.
  // Further sizing parameters the allocation reads can be given in `extra`.
  void build(const std::vector<ModelElement>& elements, const std::vector<ModelPoint>& points,
             int nldcs = 1, const std::vector<std::pair<const char*, int>>& extra = {}) {
    elements_ = elements;
    const int nel = static_cast<int>(elements.size());
    const int nnp = static_cast<int>(points.size());
    int nwmnpc = 0, nwevec = 0, nwesel = 0, nxelem = 0;
    for (const ModelElement& e : elements) {
      const int n = static_cast<int>(e.nodes.size());
      nwmnpc += n;
      nwevec += 6 * n;
      nwesel += 36 * n * n;
      if (e.model != 0) ++nxelem;
    }

    arpnts() = ArrayStartIndexes{};
    process_records() = ProcessRecords{};
    unitcm().LPU = kAllocationUnit;
    mem_.assign(kWords / 2, 0.0);
    std::int32_t err = 0;
    DMSOPN_32(iw(), kWords, -1000, 0, kAllocationUnit, err);
    ARINIT(iw(), kArrayCatalogue, 8, MXNAMS, 0, kAllocationUnit, err);
    ARPOIN(iw(), "NUMRAF", arpnts().NUMRAF, kAllocationUnit, err);
    ARPOIN(iw(), "KEYRAF", arpnts().KEYRAF, kAllocationUnit, err);
    ARBOOK(iw(), "MSTRU", arpnts().MSTRU, 6010, "CTRL", "IN", kAllocationUnit, err);
    ASSERT_EQ(err, 0);
    int ierr = 0;
    STROPN(mstru(), 6010, 1, 1, kAllocationUnit, ierr);
    ASSERT_EQ(ierr, 0);

    const std::pair<const char*, int> sizes[] = {
        {"NIWORK", kWords}, {"iIWFrac", 90},      {"NELSIZ", nel},     {"NNPSIZ", nnp},
        {"NGESIZ", 1},      {"NMASIZ", 1},        {"NECSIZ", 1},       {"NTRSIZ", 1},
        {"NLCSIZ", 1},      {"NWESEL", nwesel},   {"NWEVEC", nwevec},  {"MxPrElFo", kMxPrElFo},
        {"NEL", nel},       {"NNP", nnp},         {"MXLDCS", nldcs},   {"NLDCS", nldcs},
        {"MXMAPR", kMxMaPr}, {"MXGEPR", kMxGePr}, {"MXHAPR", kMxHaPr}, {"MXDPPR", kMxDpPr},
        {"MXTHPR", kMxThPr}, {"MXELRE", kMxElRe}, {"MXTPEL", kMxTpEl}, {"NXELEM", nxelem},
    };
    for (const auto& [name, value] : sizes) put(name, value);
    for (const auto& [name, value] : extra) put(name, value);
    for (const auto& [name, value] : extra_sizes_) put(name, value);

    ModelSizes& s = sizcom();
    s.NNP = nnp, s.NEL = nel, s.NMA = 1, s.NGE = 1, s.NECC = 1, s.NTRANS = 1, s.NLC = 1;
    s.NLDCS = nldcs, s.MXLDCS = nldcs, s.NWMNPC = nwmnpc, s.NROT = nel + 1, s.MXELNP = 4;
    s.MXTPEL = kMxTpEl, s.NBEAM = nel;
    CapacityLimits& m = maxcom();
    m.MXMAPR = kMxMaPr, m.MXGEPR = kMxGePr, m.MXHAPR = kMxHaPr, m.MXDPPR = kMxDpPr;
    m.MXTHPR = kMxThPr, m.MXELRE = kMxElRe, m.MXELHI = kMxElHi, m.MXLCMB = 4, m.MXRSCP = 12;
    m.MXELRX = mxelrx_;
    adjust_sizes(s);

    std::vector<std::int32_t> occurrences(kIdentifierTableSize, 0);
    std::int32_t nerr = 0;
    NEWMAN(iw(), rw(), occurrences.data(), 11, nerr);
    ASSERT_EQ(nerr, 0);

    int at = 1, vec = 1, kept = 1;
    for (int i = 1; i <= nel; ++i) {
      const ModelElement& e = elements[static_cast<std::size_t>(i - 1)];
      const int n = static_cast<int>(e.nodes.size());
      ints("MELTYP")[i - 1] = e.type;
      ints("MELMOD")[i - 1] = e.model;
      ints("MELEX")[i - 1] = 100 + i;
      ints("MELMAT")[i - 1] = 1;
      ints("MELGEO")[i - 1] = 1;
      ints("MPMNPC")[i - 1] = at;
      ints("MPEVEC")[i - 1] = vec;
      ints("MPESEL")[i - 1] = kept;
      for (int node : e.nodes) ints("MNPC")[at++ - 1] = node;
      vec += 6 * n;
      kept += 36 * n * n;
    }
    for (int i = 1; i <= nel + 1; ++i) {
      ints("MPELHI")[i - 1] = 1;  // no history records
      ints("MPSTRA")[i - 1] = 1;  // no strain records
    }
    ints("MPMNPC")[nel] = at;
    ints("MPEVEC")[nel] = vec;
    ints("MPESEL")[nel] = kept;
    for (int k = 1; k <= nnp; ++k) {
      ints("MNPEX")[k - 1] = 10 + k;
      for (int c = 0; c < 3; ++c)
        reals("TCOORD")[3 * (k - 1) + c] = points[static_cast<std::size_t>(k - 1)][c];
    }
    for (int c = 1; c <= nldcs; ++c) ints("MEXLOA")[c - 1] = c;
    printed();
  }

  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rw() { return mem_.data(); }
  std::int32_t* mstru() { return iw() + (arpnts().MSTRU - 1); }

  // The first item of a named array (positions asked afresh on every call).
  std::int32_t* ints(std::string_view name) {
    std::int32_t err = 0;
    const std::int32_t pos = ARGTIP(iw(), name, 0, err);
    EXPECT_EQ(err, 0) << name;
    return iw() + (pos - 1);
  }
  double* reals(std::string_view name) {
    std::int32_t err = 0;
    const std::int32_t pos = ARGTIP(iw(), name, 0, err);
    EXPECT_EQ(err, 0) << name;
    return rw() + (pos - 1);
  }

  int param(std::string_view name) { return param_int(mstru(), name, kLpu); }
  double real_param(std::string_view name) { return param_real(mstru(), name, kLpu); }
  void put(std::string_view name, int value) { param_put(mstru(), name, value, kLpu, true); }
  void put_real(std::string_view name, double value) {
    int err = 0;
    PTTSTR(mstru(), name, value, kLpu, err);
    EXPECT_EQ(err, 0) << name;
  }

  // Element e's segment of an element vector (TFLE, DQL) and its kept
  // stiffness slot.
  double* element_vector(std::string_view name, int e) {
    return reals(name) + (ints("MPEVEC")[e - 1] - 1);
  }
  double* kept_stiffness(int e) { return reals("ESKEL") + (ints("MPESEL")[e - 1] - 1); }

  std::vector<ModelElement> elements_;
  // Length of the extra records of mid-node beams (REXTRA); 0 books none.
  int mxelrx_ = 0;
  // Lets a fixture change the model sizes just before the allocation.
  virtual void adjust_sizes(ModelSizes&) {}
  // Further counts put into MSTRU before the allocation.
  std::vector<std::pair<std::string_view, int>> extra_sizes_;

 private:
  std::vector<double> mem_;
  ProcessRecords saved_records_;
  std::int32_t saved_cursor_ = 0;
};

}  // namespace zanto
