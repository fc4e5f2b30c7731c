// Pile options (see pile_options.h).
#include "soil/pile_options.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kPileOptHub = -9876.0;

// The error lines of the option readers: the head, the keyword line and the
// detail line.
struct PileOptError {
  std::string_view head;
  std::string_view key;
  int lpu;
  int& ierr;
  void fail(bool too_few, std::string_view detail, std::int64_t value) const {
    unit_write_line(lpu, head);
    const std::string k = keyword8(key);
    unit_write_line(lpu, too_few ? "   Error during read of *" + k + "*  input: "
                                 : "   Error during read of \"" + k + "\" input");
    unit_write_line(lpu, detail_i10(detail, value));
    ierr = -1;
  }
  void alone() const {
    unit_write_line(lpu, head);
    ierr = -1;
  }
};

int pileopt_find(const std::int32_t* ids, int n, int id) {
  for (int k = 1; k <= n; ++k) {
    if (ids[k - 1] == id) return k;
  }
  return 0;
}

// Pile options: the column of a new option (word 1 mxpilopt, block 1 at
// word 11 without pairs yet).
double* pileopt_column(double* pileopt, int mxpilopt, int col) {
  return pileopt + static_cast<std::ptrdiff_t>(col - 1) * mxpilopt;
}

// Writes the n pairs of the record (from value 4) at word s of col; in
// reverse order when reversed. False when they do not fit in mxpilopt words.
bool pileopt_pairs(double* col, int s, const KeywordRecords& rec, int mxpilopt, bool reversed) {
  const int n = (rec.n() - 3) / 2;
  if (s + 2 * n > mxpilopt) return false;
  col[s - 1] = n;
  for (int i = 0; i < n; ++i) {
    const int j = reversed ? n - 1 - i : i;
    col[s + 2 * i] = rec.r(4 + 2 * j);
    col[s + 2 * i + 1] = rec.r(5 + 2 * j);
  }
  return true;
}

// Start of block b of an option column, laying out the blocks before it
// with 0 pairs when they are not set.
int pileopt_start(double* col, int b) {
  if (b == 1) return 11;
  int s = nint(col[b]);
  if (s > 0) return s;
  const int prev = pileopt_start(col, b - 1);
  s = prev + 2 * nint(col[prev - 1]) + 1;
  col[b] = s;
  col[s - 1] = 0.0;
  return s;
}

// Assigns option index idx to every pile listed from value 4: false after
// the error lines for an unknown pile.
bool pileopt_assign(const KeywordRecords& rec, std::int32_t* mpile, int npile, int word, int idx,
                    const PileOptError& err) {
  for (int k = 4; k <= rec.n(); ++k) {
    const int id = rec.ir(k);
    int ip = 0;
    for (int p = 1; p <= npile && ip == 0; ++p) {
      if (mpile[20 * (p - 1)] == id) ip = p;
    }
    if (ip == 0) {
      err.fail(false, "   Nonexistent    ID                     : ", id);
      return false;
    }
    mpile[20 * (ip - 1) + word - 1] = idx;
  }
  return true;
}

}  // namespace

void Pro_PileOpt(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int npileopt, int mxpilopt, double* pileopt, std::int32_t* mpileopt,
                 std::int32_t* mpile, int npile, std::int32_t* msoilcyc, double* soilcyc,
                 std::int32_t* msoilrat, double* soilrate, int lpu, int& ierr) {
  ierr = 0;
  const PileOptError err{"*** ERROR IN Pro_PileOpt  ***", "PILEOPT", lpu, ierr};
  RecordPlaceOnError place(lpu, ierr);
  const int slot = keyword_slot("PILEOPT");
  if (slot < 1) return;
  // The checks every record passes once, before anything is stored.
  {
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int type = rec.ir(1);
      if (rec.n() < 3 || (type == 2 && rec.n() < 4)) {
        return err.fail(true, "   Too few parameters given      : ", rec.n());
      }
      if (type < 1 || type > 5) {
        return err.fail(false, "   Illegal Keyword  Type                 : ", type);
      }
      if (type != 2 && (rec.ir(3) < 1 || rec.ir(3) > 4)) {
        return err.fail(false, "   Illegal Option                        : ", rec.ir(3));
      }
    }
  }
  int ncol = 0;
  for (int k = 0; k < npileopt; ++k) mpileopt[k] = 0;
  const auto new_column = [&](int id) -> double* {
    if (ncol >= npileopt) return nullptr;
    ++ncol;
    mpileopt[ncol - 1] = id;
    double* col = pileopt_column(pileopt, mxpilopt, ncol);
    for (int w = 0; w < mxpilopt; ++w) col[w] = 0.0;
    col[0] = mxpilopt;
    col[1] = 11.0;
    return col;
  };
  for (int pass = 1; pass <= 4; ++pass) {
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int type = rec.ir(1);
      if (type == 2 && pass == 1) {
        double* col = new_column(0);
        if (col == nullptr) return err.alone();
        col[0] = kPileOptHub;
        col[1] = 0.0;
        for (int k = 2; k <= rec.n() && k <= mxpilopt; ++k) col[k - 1] = rec.r(k);
        continue;
      }
      if ((type != 1 && type != 4) || rec.ir(3) != pass) continue;
      const int id = rec.ir(2);
      if (pass == 4) {
        const int col = pileopt_find(mpileopt, ncol, id);
        if (col == 0) return err.fail(false, "   Nonexistent    ID                     : ", id);
        if (!pileopt_assign(rec, mpile, npile, type == 1 ? 9 : 11, col, err)) return;
        continue;
      }
      double* col = nullptr;
      if (pass >= 2) {
        const int c = pileopt_find(mpileopt, ncol, id);
        if (c >= 1) col = pileopt_column(pileopt, mxpilopt, c);
      }
      if (col == nullptr) col = new_column(id);
      if (col == nullptr) return err.alone();
      const int s = pileopt_start(col, pass);
      if (!pileopt_pairs(col, s, rec, mxpilopt, true)) return err.alone();
    }
  }
  for (int c = 1; c <= ncol; ++c) {
    double* col = pileopt_column(pileopt, mxpilopt, c);
    if (col[0] == kPileOptHub) continue;
    const int s3 = pileopt_start(col, 3);
    col[4] = s3 + 2 * nint(col[s3 - 1]) + 1;
  }
  // Degradation and rate options: one index per option ID, three blocks.
  int ncyc = 0, nrat = 0;
  for (int pass = 1; pass <= 4; ++pass) {
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int type = rec.ir(1);
      if ((type != 3 && type != 5) || rec.ir(3) != pass) continue;
      const int id = rec.ir(2);
      std::int32_t* ids = type == 3 ? msoilcyc : msoilrat;
      double* table = type == 3 ? soilcyc : soilrate;
      int& count = type == 3 ? ncyc : nrat;
      int idx = pileopt_find(ids, count, id);
      if (pass == 4) {
        if (idx == 0) return err.fail(false, "   Nonexistent    ID                     : ", id);
        if (!pileopt_assign(rec, mpile, npile, type == 3 ? 10 : 12, idx, err)) return;
        continue;
      }
      if (idx == 0) {
        if (count >= npileopt) return err.alone();
        idx = ++count;
        ids[idx - 1] = id;
        double* opt = table + static_cast<std::ptrdiff_t>(idx - 1) * 3 * mxpilopt;
        for (int w = 0; w < 3 * mxpilopt; ++w) opt[w] = 0.0;
      }
      double* block = table + (static_cast<std::ptrdiff_t>(idx - 1) * 3 + pass - 1) * mxpilopt;
      if (!pileopt_pairs(block, 1, rec, mxpilopt, false)) return err.alone();
    }
  }
}

namespace {

// The depth-override reader shared by "PILEMAT" and "PILEGEO" (-9876).
void pileopt_overrides(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                       std::string_view key, std::string_view head, bool geo,
                       const std::int32_t* pile_ids, const std::int32_t* mex, int count,
                       int npile, int ntrip, double* table, int lpu, int& ierr) {
  ierr = 0;
  const PileOptError err{head, key, lpu, ierr};
  RecordPlaceOnError place(lpu, ierr);
  const int slot = keyword_slot(key);
  if (slot < 1) return;
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  const int from = geo ? 3 : 2;
  while (rec.next()) {
    place.at(rec.pos());
    if (geo && nint(rec.r(1)) != -9876) continue;
    if (rec.n() < 3) return err.fail(true, "   Too few parameters given      : ", rec.n());
    const int pile = rec.ir(from - 1);
    const int ntr = (rec.n() - from + 1) / 3;
    if (ntr > ntrip) return err.fail(false, "   Too many parameters specified         : ", rec.n());
    std::vector<double> trip(3 * static_cast<std::size_t>(ntr));
    for (int j = 0; j < ntr; ++j) {
      const int id = rec.ir(from + 3 * j + 2);
      int num = 0;
      for (int k = 1; k <= count && num == 0; ++k) {
        if (mex[k - 1] == id) num = k;
      }
      if (num == 0) {
        err.fail(false, geo ? "   Nonexistent  Geometry                 : "
                            : "   Nonexistent  Material                 : ", id);
        unit_write_line(lpu, detail_i10("   Specified for Pile                    : ", pile));
        return;
      }
      trip[3 * j] = rec.r(from + 3 * j);
      trip[3 * j + 1] = rec.r(from + 3 * j + 1);
      trip[3 * j + 2] = num;
      // The depths are levels relative to the mudline, negative below it,
      // the top first: a range whose top lies below its bottom (depths
      // given as positive downwards) would hold no beam, and the override
      // would be lost without a word.
      if (trip[3 * j] < trip[3 * j + 1]) {
        err.fail(false, "   Top depth below bottom depth, range   : ", j + 1);
        unit_write_line(lpu, "   Top depth                             : " +
                                 edit_e(trip[3 * j], 12, 4));
        unit_write_line(lpu, "   Bottom depth                          : " +
                                 edit_e(trip[3 * j + 1], 12, 4));
        unit_write_line(lpu, "   Depths below the mudline are negative, the top first.");
        unit_write_line(lpu, detail_i10("   Specified for Pile                    : ", pile));
        return;
      }
    }
    int ip = 0;
    if (pile != -987) {
      for (int p = 1; p <= npile && ip == 0; ++p) {
        if (pile_ids[p - 1] == pile) ip = p;
      }
      if (ip == 0) return err.fail(false, "   Nonexistent  Pile ID                  : ", pile);
    }
    for (int p = 1; p <= npile; ++p) {
      if (ip != 0 && p != ip) continue;
      double* t = table + static_cast<std::ptrdiff_t>(p - 1) * 3 * ntrip;
      for (int w = 0; w < 3 * ntr; ++w) t[w] = trip[w];
    }
  }
}

}  // namespace

void Pro_PileMat(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const std::int32_t* pile_ids, const std::int32_t* mexmat, int nma, int npile,
                 int ntrip, double* table, int lpu, int& ierr) {
  pileopt_overrides(rwa, ifirst, ilast, "PILEMAT", "*** ERROR IN Pro_PileMat  ***", false,
                    pile_ids, mexmat, nma, npile, ntrip, table, lpu, ierr);
}

void Pro_PileGeo(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const std::int32_t* pile_ids, const std::int32_t* mexgeo, int nge, int npile,
                 int ntrip, double* table, int lpu, int& ierr) {
  pileopt_overrides(rwa, ifirst, ilast, "PILEGEO", "*** ERROR IN Pro_PileGeo  ***", true,
                    pile_ids, mexgeo, nge, npile, ntrip, table, lpu, ierr);
}

int NEARND(int node, const double* tcoord, int nnp) {
  double best = sp(1.0e35);
  int found = 0;
  const double* p = tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1);
  for (int k = 1; k <= nnp; ++k) {
    if (k == node) continue;
    const double* q = tcoord + 3 * static_cast<std::ptrdiff_t>(k - 1);
    const double d = std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) +
                               (q[2] - p[2]) * (q[2] - p[2]));
    if (d < best) {
      best = d;
      found = k;
    }
  }
  return found;
}

void Pils31(int npileopt, int mxpilopt, const double* pileopt, const std::int32_t* melex,
            const std::int32_t* mnpex, std::int32_t* mnpc, int nel, int nnp, int nwmnpc,
            std::int32_t* melpas, const std::int32_t* mpmnpc, const double* tcoord, int lpu,
            int& ierr) {
  ierr = 0;
  constexpr int kTerm = 6;
  for (int c = 1; c <= npileopt; ++c) {
    const double* col = pileopt + static_cast<std::ptrdiff_t>(c - 1) * mxpilopt;
    if (col[0] != kPileOptHub) continue;
    int hub[2] = {0, 0}, nearest[2] = {0, 0};
    for (int h = 0; h < 2; ++h) {
      const int id = nint(col[2 + h]);
      for (int k = 1; k <= nnp && hub[h] == 0; ++k) {
        if (mnpex[k - 1] == id) hub[h] = k;
      }
      if (hub[h] == 0) {
        unit_write_line(lpu, "*** ERROR IN Pils31   ***");
        unit_write_line(lpu, detail_i10("   Nonexistent Node                      : ", id));
        ierr = -1;
        return;
      }
      nearest[h] = NEARND(hub[h], tcoord, nnp);
    }
    unit_write_line(kTerm, detail_i10(" SubShell Hub-1:", mnpex[hub[0] - 1]));
    unit_write_line(kTerm, detail_i10(" SubShell Hub-2:", mnpex[hub[1] - 1]));
    unit_write_line(kTerm, detail_i10(" Nearest  Hub-1:", nearest[0] > 0 ? mnpex[nearest[0] - 1] : 0));
    unit_write_line(kTerm, detail_i10(" Nearest  Hub-2:", nearest[1] > 0 ? mnpex[nearest[1] - 1] : 0));
    const auto holds = [&](int e, int node) {
      for (int p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) {
        if (mnpc[p - 1] == node) return true;
      }
      return false;
    };
    std::vector<int> found;
    int listed = 0;
    for (int e = 1; e <= nel && listed < 1000; ++e) {
      if (!holds(e, nearest[0])) continue;
      ++listed;
      if (holds(e, nearest[1])) found.push_back(e);
    }
    unit_write_line(kTerm, detail_i10(" nFound        :", static_cast<int>(found.size())));
    unit_write_line(kTerm, detail_i10(" MFound(1)     :", found.empty() ? 0 : melex[found[0] - 1]));
    if (found.size() != 1) {
      unit_write_line(lpu, "*** ERROR IN Pils31   ***");
      ierr = -1;
      return;
    }
    melpas[found[0] - 1] = 1;
    for (int h = 0; h < 2; ++h) {
      for (int p = 0; p < nwmnpc; ++p) {
        if (mnpc[p] == hub[h]) mnpc[p] = nearest[h];
      }
    }
  }
}

}  // namespace zanto
