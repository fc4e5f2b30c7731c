// The drag-load input (see drag_load_input.h).
#include "formats/drag_load_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "formats/qaf/load_record_writers.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/hydro/drag_load_file.h"
#include "loads/hydro/drag_load_setup.h"
#include "loads/hydro/element_drag_loads.h"
#include "model/element_groups.h"
#include "model/section_measures.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kDragLoadWriteUnit = 39;

// Where the values of one drag record of kinds 2, 3, 12 and 13 lie: the
// three coefficients, the direction and the first value of the pairs, and
// the least number of values the record must have.
struct DragPattern {
  int cd;     // position of CdPipe; CdBox and Ct follow
  int dir;    // position of the direction (three values)
  int pairs;  // position of the first pair
  int least;  // the values the kind needs
};

bool drag_pattern_of(int kind, DragPattern& p) {
  switch (kind) {
    case 2: p = {3, 6, 9, 8}; return true;
    case 3: p = {10, 13, 16, 15}; return true;
    case 12: p = {7, 10, 13, 12}; return true;
    case 13: p = {14, 17, 20, 19}; return true;
    default: return false;
  }
}

// True when load case lc is one whose loads the environment builds (a
// record of WAVEDATA, FLUIDINT, WINDFIEL, WINDDATA, ICELOAD or PRESSHIS
// names it).
bool drag_case_is_environmental(const double* rwa, const std::int32_t* ifirst,
                                const std::int32_t* ilast, int lc) {
  for (const char* key : {"WAVEDATA", "FLUIDINT", "WINDFIEL", "WINDDATA", "ICELOAD", "PRESSHIS"}) {
    for (InputRecord r : records_of(keyword_slot(key), ifirst, ilast, rwa)) {
      if (r.n() >= 1 && r.iv(1) == lc) return true;
    }
  }
  return false;
}

}  // namespace

void Pro_DragLoad(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nldcs, int nel, int nnp, const std::int32_t* mexloa,
                  std::int32_t* mpmpdrag, double* rwdrag, int nwrwdrag, std::int32_t* mstru,
                  const std::int32_t* melex, const std::int32_t* meltyp,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                  const std::int32_t* melecc, const double* ecc, const std::int32_t* melgeo,
                  const std::int32_t* msutyp, const double* tsugeo, int mxgepr,
                  std::int32_t* flags, std::int32_t* list, double* eload, int nelloa,
                  double* nload, int nnploa, const std::int32_t* mexhst, int nthist,
                  int numbering, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  if (nldcs < 1) return;
  const auto fail = [&] {
    say(lpu, error_in_line("Pro_DragLoad"));
    ierr = -1;
  };
  const auto refuse = [&](std::string_view text, int value) {
    fail();
    say(lpu, star_read_line("DRAGLOAD"));
    say(lpu, text.size() > 0 && value != INT32_MIN ? int_line(text, value) : std::string(text));
  };
  // 1. Beams and three- and four-node shells take drag.
  for (int e = 0; e < nel; ++e) {
    flags[e] = meltyp[e] == 15 || meltyp[e] == 24 || meltyp[e] == 25 ? 1 : 0;
  }
  const int slot = keyword_slot("DRAGLOAD");

  // 2. Selection by volumes, in input order.
  bool selecting = false;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int v1 = r.iv(1);
    if (v1 != -99901 && v1 != -99902) continue;
    if (!selecting) {
      for (int e = 0; e < nel; ++e)
        if (flags[e] == 1) flags[e] = -1;
      selecting = true;
    }
    const int n = r.n();
    if (r.iv(2) != 22) return fail();
    if (n < 8) return refuse("   Differnet load types are mixed ", INT32_MIN);
    const int m = nint((n - 2) / 6.0);
    if (n < 6 * m + 2) return refuse("   Too few parameters given      : ", n);
    int count = 0, st = 0;
    MOD_0038(r.at(3), m, nel, tcoord, ecc, melecc, mnpc, mpmnpc, list, count, lpu, st);
    if (st != 0) return fail();
    for (int k = 0; k < count; ++k) {
      std::int32_t& f = flags[list[k] - 1];
      if (f != 0) f = v1 == -99901 ? 1 : -1;
    }
  }
  place.clear();
  for (int e = 0; e < nel; ++e)
    if (flags[e] == -1) flags[e] = 0;

  // 3. The case index and the context of the drag-load file.
  std::fill(mpmpdrag, mpmpdrag + nldcs + 1, 1);
  int st = 0;
  std::int32_t ctx[8] = {};
  ctx[0] = GTSTRU(mstru, "LTI", lpu, st);
  ctx[1] = GTSTRU(mstru, "LTO", lpu, st);
  ctx[2] = GTSTRU(mstru, "LWAVE1", lpu, st);
  ctx[3] = GTSTRU(mstru, "LWAVE2", lpu, st);
  ctx[4] = GTSTRU(mstru, "LWAVE3", lpu, st);
  ctx[5] = nel;
  ctx[6] = nnp;
  ctx[7] = 2 * nwrwdrag;
  const int iwridrag = GTSTRU(mstru, "iWriDrag", lpu, st);
  if (st != 0) return fail();

  // 4. The loads of each case.
  const std::ptrdiff_t eblock = 6 * std::ptrdiff_t{nelloa}, nblock = 6 * std::ptrdiff_t{nnploa};
  for (int i = 1; i <= nldcs; ++i) {
    const int lc = numbering == 0 ? mexloa[i - 1] : i;
    double* ecase = eload + eblock * (i - 1);
    double* ncase = nload + nblock * (i - 1);
    for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
      place.at(r.pos);
      if (r.iv(1) != lc) continue;
      const int n = r.n();
      const int kind = r.iv(2);
      if (n < 5) return refuse("   Too few parameters given      : ", n);
      if (kind == 1) {
        // Each kind is read only with all of its values.
        if (n < 6) return refuse("   Too few parameters given      : ", n);
        if (n >= 12) {
          const double box[7] = {1.0, r.v(7), r.v(8), r.v(9), r.v(10), r.v(11), r.v(12)};
          for (int e = 1; e <= nel; ++e) {
            if (flags[e - 1] != 1 || mpmnpc[e] - mpmnpc[e - 1] < 2) continue;
            const double* a = tcoord + 3 * std::ptrdiff_t{mnpc[mpmnpc[e - 1] - 1] - 1};
            const double* b = tcoord + 3 * std::ptrdiff_t{mnpc[mpmnpc[e - 1]] - 1};
            const double mid[3] = {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0.5 * (a[2] + b[2])};
            if (NINBOX(box, mid, 1) == 0) flags[e - 1] = 0;
          }
        }
        const double values[4] = {r.v(3), r.v(4), r.v(5), r.v(6)};
        LoaIni_Drag(rwdrag, ctx, nnp, nel, meltyp, mnpc, mpmnpc, tcoord, flags, values, lpu, st);
        auto* diw = reinterpret_cast<std::int32_t*>(rwdrag);
        if (st == 0) LW_PtTstr(diw, "TimeFst", 7, r.v(4), lpu, st);
        if (st == 0) LW_PtTstr(diw, "TimeLst", 7, r.v(5), lpu, st);
        if (st == 0) LW_PtTstr(diw, "TimeZone", 8, r.v(6), lpu, st);
        if (st != 0) return fail();
        mpmpdrag[i] += 1;
        continue;
      }
      DragPattern p;
      if (!drag_pattern_of(kind, p)) return refuse("   Illegal Load Type             : ", kind);
      if (n < p.least) return refuse("   Too few parameters given      : ", n);
      if (kind == 2 && nwrwdrag != 0) return refuse("   Differnet load types are mixed ", INT32_MIN);
      if (kind == 2 && drag_case_is_environmental(rwa, ifirst, ilast, lc)) {
        // The load vector of a wave, wind, ice or pressure-history case is
        // built afresh at each load evaluation and holds no static loads:
        // the constant drag would be lost without a word.
        refuse("   Conflict with Hydro,Aero,Ice or Press    cases", INT32_MIN);
        say(lpu, int_line("   Check Load Case               :", lc));
        return;
      }
      int hist = 0;
      if (kind == 3) {
        hist = IPOSIN(r.iv(3), mexhst, nthist);
        if (hist == 0) return refuse("   Nonexistent History           : ", r.iv(3));
      }
      if (kind == 12 || kind == 13) {
        const char* labels[6] = {"  CdPipe   : ", "  CdBox    : ", "  Ct       : ",
                                 "  Dir(1)   : ", "  Dir(2)   : ", "  Dir(3)   : "};
        unit_write_line(kUnitTerminalOut, Edit("  LoadType  :").i(kind, 10).str());
        for (int k = 0; k < 6; ++k) {
          const double v = k < 3 ? r.v(p.cd + k) : r.v(p.dir + k - 3);
          unit_write_line(kUnitTerminalOut, Edit(labels[k]).f(v, 10, 3).str());
        }
      }
      double dir[3] = {r.v(p.dir), r.v(p.dir + 1), r.v(p.dir + 2)};
      std::int32_t nst = 0;
      NRMVEC(dir, 3, 1, nst);
      if (nst != 0) return fail();
      const int npairs = (n - p.pairs + 1) / 2;
      const double* table = r.at(p.pairs);
      const double cdpipe = r.v(p.cd), cdbox = r.v(p.cd + 1), ct = r.v(p.cd + 2);
      const auto add_drag = [&](const double* d, double* el, double* nl) {
        for (int e = 1; e <= nel; ++e) {
          if (flags[e - 1] != 1) continue;
          LOA_1255(e, table, npairs, cdpipe, cdbox, ct, d, mnpc, mpmnpc, tcoord, melecc, ecc,
                   melgeo, msutyp, tsugeo, mxgepr, el, nl, lpu, st);
          if (st != 0) return false;
        }
        return true;
      };
      if (iwridrag > 0 && (kind == 2 || kind == 3)) {
        // Six unit-direction cases as beam loads on unit 39, then the run
        // ends: the user asked for these cases only.
        const double units[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                    {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
        std::vector<double> el(static_cast<std::size_t>(eblock)), nl(static_cast<std::size_t>(nblock));
        std::vector<std::int32_t> order(static_cast<std::size_t>(std::max(nel, 1)));
        for (int k = 0; k < 6; ++k) {
          std::fill(el.begin(), el.end(), 0.0);
          std::fill(nl.begin(), nl.end(), 0.0);
          if (!add_drag(units[k], el.data(), nl.data())) return fail();
          const std::int32_t lcid = iwridrag + k + 1;
          int wst = 0;
          UWRBLO(nel, 1, melex, &lcid, meltyp, el.data(), order.data(), kDragLoadWriteUnit, wst);
          if (wst != 0) return fail();
        }
        unit_close(kDragLoadWriteUnit);
        stop_run(0);
      }
      if (kind == 2) {
        if (!add_drag(dir, ecase, ncase)) return fail();
        continue;
      }
      // Kinds 3, 12, 13: the pattern is kept in RWDRAG for the load steps;
      // the case's own static loads stay as they are.
      mpmpdrag[i] += 1;
      const std::int64_t need = 6 * (std::int64_t{nel} + nnp) + 100;
      if (nwrwdrag < need) return fail();
      std::fill(rwdrag, rwdrag + need, 0.0);
      rwdrag[0] = kind;
      if (kind == 3) {
        rwdrag[1] = hist;
        for (int k = 4; k <= 9; ++k) rwdrag[k - 2] = r.v(k);
        rwdrag[9] = 0.0;
      } else {
        for (int k = 3; k <= 13; ++k) rwdrag[k - 2] = r.v(k);
        if (kind == 13) rwdrag[5] = 1.0;
        rwdrag[19] = 0.0;
      }
      std::vector<double> el(static_cast<std::size_t>(eblock)), nl(static_cast<std::size_t>(nblock));
      if (!add_drag(dir, el.data(), nl.data())) return fail();
      std::copy_n(el.begin(), 6 * std::ptrdiff_t{nel}, rwdrag + 100);
      std::copy_n(nl.begin(), 6 * std::ptrdiff_t{nnp}, rwdrag + 100 + 6 * std::ptrdiff_t{nel});
    }
    place.clear();
    // 6. Later cases start where this one ends.
    std::fill(mpmpdrag + i + 1, mpmpdrag + nldcs + 1, mpmpdrag[i]);
  }
}

}  // namespace zanto
