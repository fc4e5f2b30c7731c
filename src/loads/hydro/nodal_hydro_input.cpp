// Nodal hydrodynamic masses, drag and damping.
#include "loads/hydro/nodal_hydro_input.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/file_prompts.h"
#include "input/record_processing.h"
#include "loads/hydro/rao_vessel_data.h"
#include "loads/waves/later_wave_routines.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void nodal_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

struct NodalSets {
  int nnp;
  const std::int32_t *mnpex, *mpmnset, *mnset, *mexnset;
  int nnset;
};

// The nodes of a record's list (type 7 node IDs, 47 node-set IDs) from
// value `from`, repeats removed; false with the error lines written.
bool nodal_list(const InputRecord& r, int type, int from, const NodalSets& s,
                std::string_view routine, std::string_view keyword, int lpu,
                std::vector<int>& nodes) {
  auto fail = [&](std::string_view reason, std::int64_t v, bool detail) {
    nodal_say(lpu, routine);
    nodal_say(lpu, quoted_read_line(keyword));
    if (detail) say(lpu, int_line(reason, v));
    return false;
  };
  nodes.clear();
  if (type != 7 && type != 47) return fail("   Illegal Input Format Type             : ", type, true);
  for (int q = from; q <= r.n(); ++q) {
    const int id = r.iv(q);
    if (type == 7) {
      const int p = id >= 1 ? IPOSIN(id, s.mnpex, s.nnp) : 0;
      if (p < 1) return fail("   Nonexistent Node ID                   : ", id, true);
      nodes.push_back(p);
    } else {
      const int k = id >= 1 ? IPOSIN(id, s.mexnset, s.nnset) : 0;
      if (k < 1) return fail("   Illegal Node Set                      : ", id, true);
      for (int j = s.mpmnset[k - 1]; j < s.mpmnset[k]; ++j) nodes.push_back(s.mnset[j - 1]);
    }
    if (static_cast<int>(nodes.size()) > s.nnp) return fail("", 0, false);
  }
  std::vector<int> unique;
  for (int n : nodes) {
    if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(n);
  }
  nodes = unique;
  return true;
}

// The slot of node n (added at the end when new); 0 when no slot is left.
int nodal_slot(int n, std::int32_t* list, int& count, int nnp, bool& added) {
  added = false;
  const int p = IPOSIN(n, list, count);
  if (p >= 1) return p;
  if (count >= nnp) return 0;
  list[count++] = n;
  added = true;
  return count;
}

}  // namespace

void Pro_HydMass(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
                 const std::int32_t* mnpex, int nnset, const std::int32_t* mpmnset,
                 const std::int32_t* mnset, const std::int32_t* mexnset, int& nnpwnmas,
                 std::int32_t* mwnmas, double* twnmas, int mxtwnmas, std::int32_t*, int lpu,
                 int& ierr) {
  constexpr std::string_view kLine = "*** ERROR IN Pro_HydMass ***";
  const NodalSets sets{nnp, mnpex, mpmnset, mnset, mexnset, nnset};
  nnpwnmas = 0;
  std::fill(mwnmas, mwnmas + nnp, 0);
  std::fill(twnmas, twnmas + static_cast<std::ptrdiff_t>(nnp) * mxtwnmas, 0.0);
  auto t = m1(twnmas, mxtwnmas);
  // The wet factor (word 13) starts unset: the first load evaluation takes
  // the node's wetness as it is, so a node under water from the start has
  // its whole mass in the first step instead of a tenth of it.
  if (mxtwnmas >= 13) {
    for (int n = 1; n <= nnp; ++n) t(13, n) = kWetFactorUnset;
  }
  std::vector<int> nodes;
  for (InputRecord r : records_of(keyword_slot("HYDMASS"), ifirst, ilast, rwa)) {
    if (r.n() < 4) {
      nodal_say(lpu, kLine);
      say(lpu, quoted_read_line("HYDMASS"));
      say(lpu, int_line("   Too few parameters specified          : ", r.n() - 1));
      ierr = -1;
      return;
    }
    if (!nodal_list(r, r.iv(4), 5, sets, kLine, "HYDMASS", lpu, nodes)) {
      ierr = -1;
      return;
    }
    const int k = r.iv(2);
    const double m = r.v(3);
    double vec[9] = {};
    std::vector<int> words;
    switch (k) {
      case 1: case 2: case 3: case 4: case 5: case 6: words = {k}; break;
      case 12: words = {1, 2}; break;
      case 13: words = {1, 3}; break;
      case 123: words = {1, 2, 3}; break;
      case 456: words = {4, 5, 6}; break;
      case 1001: case 1002: case 1003: words = {k - 994}; break;
      case 1123: words = {7, 8, 9}; break;
      default: break;
    }
    for (int w : words) vec[w - 1] = m;
    const int lo = k > 1000 ? 7 : 1;
    for (int n : nodes) {
      bool added = false;
      const int slot = nodal_slot(n, mwnmas, nnpwnmas, nnp, added);
      if (slot == 0) {
        nodal_say(lpu, kLine);
        ierr = -1;
        return;
      }
      for (int w = lo; w < lo + (k > 1000 ? 3 : 6); ++w) {
        if (added || t(w, slot) < 1e-10) t(w, slot) = vec[w - 1];
      }
    }
  }
}

void Pro_HydDrag(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* meltyp, int nnp, const std::int32_t* mnpex,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nnset,
                 const std::int32_t* mpmnset, const std::int32_t* mnset,
                 const std::int32_t* mexnset, int& nnpwndrg, std::int32_t* mwndrg,
                 double* twndrg, int mxtwndrg, int& nnpwndmp, std::int32_t* mwndmp,
                 double* twndmp, int mxtwndmp, std::int32_t*, int lpu, int& ierr) {
  constexpr std::string_view kLine = "*** ERROR IN Pro_HydDrag ***";
  const NodalSets sets{nnp, mnpex, mpmnset, mnset, mexnset, nnset};
  nnpwndrg = nnpwndmp = 0;
  std::fill(mwndrg, mwndrg + nnp, 0);
  std::fill(mwndmp, mwndmp + nnp, 0);
  std::fill(twndrg, twndrg + static_cast<std::ptrdiff_t>(nnp) * mxtwndrg, 0.0);
  std::fill(twndmp, twndmp + static_cast<std::ptrdiff_t>(nnp) * mxtwndmp, 0.0);
  // The wet factor (word 8) starts unset: the first evaluation takes the
  // node's wetness as it is, so the smoothing does not ramp a node that is
  // under water from the start up from zero.
  for (int n = 0; n < nnp; ++n) {
    if (mxtwndrg >= 8) twndrg[static_cast<std::ptrdiff_t>(n) * mxtwndrg + 7] = kWetFactorUnset;
    if (mxtwndmp >= 8) twndmp[static_cast<std::ptrdiff_t>(n) * mxtwndmp + 7] = kWetFactorUnset;
  }
  auto too_few = [&](int n) {
    nodal_say(lpu, kLine);
    say(lpu, quoted_read_line("HYDROXTR"));
    say(lpu, int_line("   Too few parameters specified          : ", n - 1));
    ierr = -1;
  };
  // The first beam (type 15) whose node at `end` (1 or 2) is n; 0 when none.
  auto reference = [&](int n, int end) {
    for (int e = 1; e <= nel; ++e) {
      if (meltyp[e - 1] == 15 && mnpc[mpmnpc[e - 1] - 1 + end - 1] == n) return e;
    }
    return 0;
  };
  const SlotRecords recs = records_of(keyword_slot("HYDROXTR"), ifirst, ilast, rwa);
  for (InputRecord r : recs) {
    if (r.n() < 6) return too_few(r.n());
  }
  std::vector<int> nodes;
  for (int kind : {1, 2}) {
    for (InputRecord r : recs) {
      if (r.iv(1) != kind) continue;
      if (kind == 2 && r.n() < 10) return too_few(r.n());
      const int code = r.iv(2);
      if (code < 1 || code > 3) {
        nodal_say(lpu, kLine);
        say(lpu, quoted_read_line("HYDROXTR"));
        ierr = -1;
        return;
      }
      const int type = kind == 1 ? r.iv(6) : r.iv(10);
      if (!nodal_list(r, type, kind == 1 ? 7 : 11, sets, kLine, "HYDROXTR", lpu, nodes)) {
        ierr = -1;
        return;
      }
      for (int n : nodes) {
        bool added = false;
        const int slot = kind == 1 ? nodal_slot(n, mwndrg, nnpwndrg, nnp, added)
                                   : nodal_slot(n, mwndmp, nnpwndmp, nnp, added);
        if (slot == 0) {
          nodal_say(lpu, kLine);
          ierr = -1;
          return;
        }
        auto t = kind == 1 ? m1(twndrg, mxtwndrg) : m1(twndmp, mxtwndmp);
        for (int w = 1; w <= 3; ++w) t(w, slot) = r.v(2 + w);
        t(7, slot) = code == 1 ? 0 : reference(n, code - 1);
        if (kind == 2) {
          for (int w = 9; w <= 12; ++w) t(w, slot) = r.v(w - 3);
        }
      }
    }
  }
  auto t = m1(twndmp, mxtwndmp);
  for (int s = 1; s <= nnpwndmp; ++s) {
    Edit a;
    a.i(mnpex[mwndmp[s - 1] - 1], 8);
    for (int w = 1; w <= 8; ++w) a.e(t(w, s), 12, 4);
    nodal_say(6, a.str());
    Edit b;
    b.x(8);
    for (int w = 9; w <= 12; ++w) b.e(t(w, s), 12, 4);
    nodal_say(6, b.str());
  }
}

void Pro_RaoRW(double* raorw, std::int32_t* mpraorw, std::int32_t* mvessnod, int nel, int,
               int, const std::int32_t* meltyp, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const std::int32_t* melmat, const std::int32_t* mexmat,
               const std::int32_t* matyp, const std::int32_t* icfile, int lrufem, int lrurao,
               const double* tcoord, double* vessdir, std::int32_t* mvesselm, const double* tmapa,
               int mxmapr, int nwraorw, int lpu, int& ierr) {
  constexpr std::string_view kLine = "*** ERROR IN Pro_RaoRW  ***";
  auto fail = [&]() {
    nodal_say(lpu, kLine);
    ierr = -1;
  };
  mpraorw[0] = 1;
  int i = 0;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != 120) continue;
    const int mat = melmat[e - 1];
    if (mat < 1 || matyp[mat - 1] != 20) return fail();
    std::string name;
    int st = 0;
    INP_0206(icfile, lrufem, "RAO", mexmat[mat - 1], name, lpu, st);
    if (st != 0) return fail();
    OPNNAM(name, lrurao, 1, st);
    if (st != 0) {
      fail();
      nodal_say(lpu, "   Error during processing of RAO data.   ");
      nodal_say(lpu, "   Cannot open RAO input file      : " + name);
      return;
    }
    const double heading = MSC_0067(e, mnpc, mpmnpc, tcoord, lpu, st);
    if (st != 0) return fail();
    ++i;
    // The vessel's store takes the rest of RAORW and keeps what it used.
    double* block = raorw + (mpraorw[i - 1] - 1);
    std::int32_t* iblock = reinterpret_cast<std::int32_t*>(block);
    int size = nwraorw - mpraorw[i - 1] + 1;
    RAO_Read(iblock, block, size, lrurao, lpu, st);
    unit_close(lrurao);
    if (st != 0) {
      fail();
      nodal_say(lpu, "   Error during processing of RAO data.   ");
      return;
    }
    mpraorw[i] = mpraorw[i - 1] + size;
    mvessnod[i - 1] = mnpc[mpmnpc[e - 1] - 1];
    mvesselm[i - 1] = e;
    vessdir[i - 1] = heading;
    const double* par = tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
    const int nper = GtStru_IN(iblock, "nRAO_Per");
    const int ndir = GtStru_IN(iblock, "nRAO_Dir");
    for (int k = 0; k < 2; ++k) {
      const int given = nint(par[k]), read = k == 0 ? nper : ndir;
      if (given == read) continue;
      fail();
      nodal_say(lpu, "   Error during processing of RAO data.   ");
      say(lpu, int_line("   Check Material no               : ", mexmat[mat - 1]));
      say(lpu, int_line(k == 0 ? "   nPer given under MATERIAL       : "
                               : "   nDir given under MATERIAL       : ", given));
      say(lpu, int_line(k == 0 ? "   nPer given in RAO file          : "
                               : "   nDir given in RAO file          : ", read));
      return;
    }
  }
}

}  // namespace zanto
