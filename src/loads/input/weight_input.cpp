// Weight input: WEIGHT records into the rows of WGHTDATA, then the pack
// options (history, scale, activation) on every row of their pack.
#include "loads/input/weight_input.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_reader_frames.h"

namespace zanto {

namespace {

constexpr int kWeightFirstOption = 31;  // weight types from here on are pack options

}  // namespace

void Pro_Weight(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int nwghpack, int mxwghtpr, double* wghtdata, int nnp, const std::int32_t* mnpex,
                int nel, const std::int32_t* melex, int nge, int nma, int nelgrp,
                const std::int32_t* melgeo, const std::int32_t* mexgeo, const std::int32_t* melmat,
                const std::int32_t* mexmat, const std::int32_t* mpmegr, const std::int32_t* megr,
                const std::int32_t* mpmgrp, const std::int32_t* mmgrup, const std::int32_t* meltyp,
                std::int32_t* scratch, int nthist, const std::int32_t* mexhst, int lpu,
                int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  (void)meltyp;
  std::fill(wghtdata, wghtdata + static_cast<std::ptrdiff_t>(nwghpack) * mxwghtpr, 0.0);
  const int slot = keyword_slot("WEIGHT");
  if (slot == 0) {
    load_routine_line(lpu, "Pro_Weight");
    ierr = -1;
    return;
  }
  if (records_of(slot, ifirst, ilast, rwa).empty()) return;
  const auto star = [&](std::string_view text, int value) {
    load_read_refusal(lpu, "Pro_Weight", "WEIGHT", text, value);
    ierr = -1;
  };
  const auto quote = [&](std::string_view text, int value) {
    load_quote_refusal(lpu, "Pro_Weight", "WEIGHT", text, value);
    ierr = -1;
  };
  // The checks every record passes in both walks.
  const auto head_ok = [&](const InputRecord& r) {
    if (r.n() < 3) return star("   Too few parameters given      : ", r.n()), false;
    if (r.iv(1) != -1) {
      load_quote_refusal(lpu, "Pro_Weight", "WEIGHT");
      say(lpu, "   Illegal ID List Type                  : ");
      ierr = -1;
      return false;
    }
    return true;
  };

  int rows = 0;
  const auto add_row = [&](int kind, int item, int type, double weight, int pack) {
    if (rows + 1 > nwghpack) {
      load_read_refusal(lpu, "Pro_Weight", "WEIGHT");
      say(lpu, "   Number of Weight pack conflict. ");
      say(lpu, int_line("   Max packs                     : ", nwghpack));
      say(lpu, int_line("   Counted packs                 : ", rows + 1));
      ierr = -1;
      return false;
    }
    double* row = wghtdata + static_cast<std::ptrdiff_t>(rows) * mxwghtpr;
    const double values[7] = {static_cast<double>(kind), static_cast<double>(item),
                              static_cast<double>(type), weight, 0.0,
                              static_cast<double>(pack), 1.0};
    std::copy_n(values, std::min(7, mxwghtpr), row);
    ++rows;
    return true;
  };

  // First walk: the weights.
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (!head_ok(r)) return;
    const int n = r.n(), pack = r.iv(2), type = r.iv(3);
    if (type >= kWeightFirstOption) continue;
    const double weight = r.v(4);
    const int list_type = r.iv(5);
    if (type >= 10 && type <= 13) {
      if (list_type != -1) return quote("   Illegal ID List Type                  : ", list_type);
      for (int f = 6; f <= n; ++f) {
        const int id = r.iv(f);
        if (id < 1) return star("   Illegal Node  ID number : ", id);
        const int node = IPOSIN(id, mnpex, nnp);
        if (node == 0) return star("   Nonexisiting  Node ID number : ", id);
        if (!add_row(1, node, type, weight, pack)) return;
      }
    } else if (type == 20 || type == 21) {
      if (list_type < 1) return quote("   Illegal ID List Type                  : ", list_type);
      int count = 0, st = 0;
      Pro_IDs2Elm(rwa, list_type, r.pos + 7, std::max(n - 5, 0), "WEIGHT", nel, nge, nma, nelgrp,
                  melgeo, mexgeo, melmat, mexmat, melex, mpmegr, megr, mpmgrp, mmgrup,
                  std::span<std::int32_t>(scratch, static_cast<std::size_t>(std::max(nel, 0))),
                  count, lpu, st, r.pos);
      if (st != 0) {
        place.clear();
        load_routine_line(lpu, "Pro_Weight");
        ierr = -1;
        return;
      }
      for (int k = 0; k < count; ++k)
        if (!add_row(2, scratch[k], type, weight, pack)) return;
    } else {
      return quote("   Illegal Weight  Type                  : ", type);
    }
  }
  place.clear();

  // Second walk: the pack options, on every row of their pack.
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (!head_ok(r)) return;
    const int pack = r.iv(2), option = r.iv(3);
    if (option < kWeightFirstOption) continue;
    int word = 0;
    double value = 0.0;
    // History and scale options need their value field.
    if ((option == 50 || option == 60) && r.n() < 4)
      return star("   Too few parameters given      : ", r.n());
    if (option == 50) {
      const int id = r.iv(4);
      if (id < 1) return star("   Illegal History  ID number : ", id);
      const int h = IPOSIN(id, mexhst, nthist);
      if (h == 0) return star("   Nonexisiting  History ID : ", id);
      word = 5;
      value = h;
    } else if (option == 60) {
      word = 7;
      value = r.v(4);
    } else if (option == 70) {
      word = 8;
      value = 1.0;
    } else {
      return quote("   Illegal ID List Type                  : ", option);
    }
    bool matched = false;
    for (int k = 0; k < rows; ++k) {
      double* row = wghtdata + static_cast<std::ptrdiff_t>(k) * mxwghtpr;
      if (nint(row[5]) != pack || word > mxwghtpr) continue;
      row[word - 1] = value;
      matched = true;
    }
    if (!matched) {
      load_read_refusal(lpu, "Pro_Weight", "WEIGHT");
      say(lpu, "   Weight Option is assigned to a nonexising package. ");
      say(lpu, int_line("   Package ID : ", pack));
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
