// The CFD sections and riser end nodes of the coupled CFD program.
#include <cstdint>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/keyword_records.h"
#include "input/record_processing.h"
#include "loads/environment/environmental_input.h"
#include "platform/units.h"

namespace zanto {

// Reads two kinds of keyword record and stores the internal positions of the one or two nodes
// named in them, by section or by riser. A small table drives one loop, so both kinds share the
// same checks and differ in the limit, the message and the output array. The first bad record ends
// the whole call with ierr = -1, and what earlier records stored stays in place.
void Pro_CFDSect(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int ncfdsect, int nriser, int nnp, const std::int32_t* mnpex,
                 std::int32_t* mrisnode, double* cfdsect, int lpu, int& ierr) {
  auto fail = [&]() {
    write_line(lpu, error_in_line("Pro_CFDSect"));
    ierr = -1;
  };
  auto refuse = [&](std::string_view kw, std::string_view reason, std::int64_t v) {
    fail();
    write_line(lpu, quote_read_line(kw));
    write_line(lpu, int_line(reason, v));
  };
  struct Kind {
    std::string_view keyword;
    int count;
    std::string_view outside;
  };
  const Kind kinds[2] = {{"CFD_SECT", ncfdsect, "   Illegal CFD section number    : "},
                         {"RISERNOD", nriser, "   Illegal riser number          : "}};
  for (const Kind& k : kinds) {
    const int slot = keyword_slot(k.keyword);
    if (slot <= 0) return fail();
    for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
      const int n = r.n();
      if (n < 2) return refuse(k.keyword, "   Too few parameters specified          : ", n);
      // A number without a column in its array would be written outside it.
      const int s = r.iv(1);
      if (s < 1 || s > k.count) return refuse(k.keyword, k.outside, s);
      // The second node is optional: a record with two values leaves node[1] at 0, and that 0 is
      // stored too.
      int node[2] = {0, 0};
      for (int i = 0; i < 2 && i + 2 <= n; ++i) {
        const int id = r.iv(i + 2);
        node[i] = IPOSIN(id, mnpex, nnp);
        if (node[i] == 0) return refuse(k.keyword, "   Nonexsisting Node ID     : ", id);
      }
      for (int i = 0; i < 2; ++i) {
        // Columns are ten words apart: number 3 fills words 20 and 21. A repeated number
        // overwrites the earlier pair.
        const std::int64_t word = 10 * static_cast<std::int64_t>(s - 1) + i;
        if (k.keyword == "CFD_SECT") {
          cfdsect[word] = node[i];
        } else {
          mrisnode[word] = node[i];
        }
      }
    }
  }
}

}  // namespace zanto
