// The coefficient input: named coefficient curves ("W_COEFFS") and their
// assignment to elements ("ELMCOEFF").
#include "loads/wind/coefficient_tables.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "model/section_measures.h"

namespace zanto {

namespace {

// The element-record buffer of the assembly holds this many words.
constexpr int kCoefBufferWords = 9999;

int coef_whole(double x) { return static_cast<int>(std::lround(x)); }

// The reference dimension of the last kind-6 section with a known shape;
// a kind-6 section of another shape takes it.
double& coef_last_blade_width() {
  static double width = 0.0;
  return width;
}

// The failure report of the coefficient input: the routine line, the
// keyword line and the detail lines.
struct CoefFailure {
  int lpu;
  int& ierr;
  void operator()(std::string_view keyword, std::string_view label, std::int64_t value,
                  std::string_view label2 = {}, std::int64_t value2 = 0) const {
    say(lpu, "*** ERROR IN Pro_Coeffs ***");
    say(lpu, star_read_line(keyword));
    say(lpu, int_line(label, value));
    if (!label2.empty()) say(lpu, int_line(label2, value2));
    ierr = -1;
  }
};

// Refuses a curve whose abscissa at value k of record r does not rise above
// the one at value k - step: a repeated or unordered angle (or key) leaves
// the interpolation between them without a width.
bool coef_rising(const InputRecord& r, int k, int step, int id, const CoefFailure& fail) {
  const double before = r.v(k - step), here = r.v(k);
  if (here > before) return true;
  say(fail.lpu, "*** ERROR IN Pro_Coeffs ***");
  say(fail.lpu, star_read_line("W_COEFFS"));
  say(fail.lpu, Edit("   Illegal value no").i(k, 4).a("           : ").e(here, 14, 6).str());
  say(fail.lpu, Edit("   not above value no").i(k - step, 4).a("         : ").e(before, 14, 6).str());
  say(fail.lpu, "   The angles (and the keys of a table) must rise from one to the next");
  say(fail.lpu, int_line("   For Coefficient ID            : ", id));
  const std::string where = record_place_line(r.pos, k);
  if (!where.empty()) say(fail.lpu, where);
  fail.ierr = -1;
  return false;
}

constexpr std::string_view kTooFew = "   Too few parameters given      : ";
constexpr std::string_view kTooMany = "   Too many parameters given     : ";
constexpr std::string_view kForId = "   For Coefficient ID            : ";
constexpr std::string_view kIllegalId = "   Illegal Coefficient ID        : ";

// Reads "W_COEFFS" into COEFFS; false on an input error.
bool coef_read_curves(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                      double* coeffs, int room, int mxcoefpr, int& ncoeff, const CoefFailure& fail) {
  auto word = [&](int j, int w) -> double& { return coeffs[(j - 1) * mxcoefpr + w - 1]; };
  constexpr std::string_view kw = "W_COEFFS";
  for (InputRecord r : records_of(keyword_slot(kw), ifirst, ilast, rwa)) {
    const int n = r.n(), id = r.iv(1), code = r.iv(2);
    if (n < 3) return fail(kw, kTooFew, n, kForId, id), false;
    if (n > mxcoefpr - 4) return fail(kw, kTooMany, n, kForId, id), false;
    if (id < 1) return fail(kw, kIllegalId, id), false;
    for (int j = 1; j <= ncoeff; ++j) {
      if (coef_whole(word(j, 1)) == id)
        return fail(kw, "   Cofficient Doubly Defined     : ", id), false;
    }
    if (code < 1 || code > 8)
      return fail(kw, "   Illegal Coefficient Type      : ", code, kForId, id), false;
    // COEFFS holds one record per "W_COEFFS" record counted when sizing.
    if (ncoeff >= room) return fail(kw, kTooMany, ncoeff + 1, kForId, id), false;
    const int j = ncoeff + 1;
    std::fill(&word(j, 1), &word(j, 1) + mxcoefpr, 0.0);
    word(j, 1) = id;
    word(j, 2) = code;
    if (code == 6) {
      word(j, 3) = n - 2;
      for (int k = 3; k <= n; ++k) {
        const int cid = r.iv(k);
        int found = 0;
        for (int i = 1; i <= j && found == 0; ++i) {
          if (coef_whole(word(i, 1)) == cid) found = i;
        }
        if (found == 0) {
          return fail(kw, "   Nonexistent Coefficient ID    : ", cid,
                      "   Specified under Combine ID    : ", id),
                 false;
        }
        word(j, 4 + k - 3) = found;
      }
    } else if (code == 7 || code == 8) {
      const int a = r.iv(3), b = r.iv(4), c = code == 7 ? 3 : 4;
      const long long need = static_cast<long long>(a) * (c * static_cast<long long>(b) + 1);
      const long long have = n - 4;
      if (have < need) return fail(kw, kTooFew, n, kForId, id), false;
      if (have > need) return fail(kw, kTooMany, n, kForId, id), false;
      // Per row a key, then b groups of c values led by the angle.
      const int row = 1 + c * b;
      for (int i = 0; i < a; ++i) {
        const int key = 5 + i * row;
        if (i > 0 && !coef_rising(r, key, row, id, fail)) return false;
        for (int q = 2; q <= b; ++q) {
          if (!coef_rising(r, key + 1 + (q - 1) * c, c, id, fail)) return false;
        }
      }
      word(j, 3) = a;
      word(j, 4) = b;
      for (int k = 5; k <= n; ++k) word(j, k) = r.v(k);
    } else {
      const int p = (n - 2) / 2;
      if (p < 1) return fail(kw, kTooFew, n, kForId, id), false;
      for (int q = 2; q <= p; ++q) {
        if (!coef_rising(r, 1 + 2 * q, 2, id, fail)) return false;
      }
      word(j, 3) = p;
      for (int k = 3; k <= 2 * p + 2; ++k) word(j, k + 1) = r.v(k);
    }
    ncoeff = j;
  }
  return true;
}

// The elements an "ELMCOEFF" record names (list type and list values 3 to
// n); false on an input error.
bool coef_element_list(const double* rwa, const InputRecord& r, const CoefficientModel& m,
                       std::vector<int>& out, const CoefFailure& fail) {
  constexpr std::string_view kw = "ELMCOEFF";
  const int n = r.n(), type = r.iv(2);
  out.clear();
  if (type == 0) return true;
  if (type < 0) {
    if (type < -5) return fail(kw, "   Illegal List Type             : ", type), false;
    // Room for every element once per identifier: a material or geometry
    // given twice names its elements twice.
    const std::size_t room =
        static_cast<std::size_t>(std::max(m.nel, 1)) * static_cast<std::size_t>(std::max(n - 2, 1));
    std::vector<std::int32_t> list(room, 0);
    int count = 0, st = 0;
    Pro_IDs2Elm(rwa, -type, r.pos + 4, std::max(n - 2, 0), "Pro_Coeffs", m.nel, m.nge, m.nma,
                m.nelgrp, m.melgeo, m.mexgeo, m.melmat, m.mexmat, m.melex, m.mpmegr, m.megr,
                m.mpmgrp, m.mmgrup, std::span<std::int32_t>(list), count, fail.lpu, st,
                r.pos);
    if (st != 0) {
      say(fail.lpu, "*** ERROR IN Pro_Coeffs ***");
      fail.ierr = -1;
      return false;
    }
    out.assign(list.begin(), list.begin() + std::min<std::size_t>(count, room));
    return true;
  }
  auto add_geometry = [&](int g) {
    for (int e = 1; e <= m.nel; ++e) {
      if (m.melgeo[e - 1] == g) out.push_back(e);
    }
  };
  if (n == 2) {
    for (int g = 1; g <= m.nge; ++g) {
      if (m.msutyp[g - 1] == type) add_geometry(g);
    }
    return true;
  }
  for (int k = 3; k <= n; ++k) {
    const int gid = r.iv(k);
    const int g = gid >= 1 ? IPOSIN(gid, m.mexgeo, m.nge) : 0;
    if (g < 1) return fail(kw, "   Nonexistent Geometry    ID    : ", gid), false;
    add_geometry(g);
  }
  return true;
}

// Assembles the element record of coefficient record j (words 1 to 7 and
// the curves) into rec; false when the curves do not fit an ELMCOEFF record.
bool coef_assemble(const double* coeffs, int j, int mxcoefpr, std::vector<double>& rec,
                   const CoefFailure& fail) {
  auto word = [&](int i, int w) { return coeffs[(i - 1) * mxcoefpr + w - 1]; };
  std::vector<double> curve[6];  // pairs of the single-curve codes 1 to 5
  auto take = [&](int i) {
    const int code = coef_whole(word(i, 2));
    if (code < 1 || code > 5) return;
    const int p = coef_whole(word(i, 3));
    curve[code].assign(&coeffs[(i - 1) * mxcoefpr + 3], &coeffs[(i - 1) * mxcoefpr + 3 + 2 * p]);
  };
  std::fill(rec.begin(), rec.end(), 0.0);
  const int code = coef_whole(word(j, 2));
  int counts[4] = {0, 0, 0, 0};  // tangential, drag, lift, moment
  if (code == 6) {
    for (int k = 1; k <= coef_whole(word(j, 3)); ++k) take(coef_whole(word(j, 3 + k)));
  } else if (code == 7 || code == 8) {
    const int b = coef_whole(word(j, 4));
    counts[1] = counts[2] = b;
    counts[3] = code == 8 ? b : 0;
  } else {
    take(j);
  }
  if (code != 7 && code != 8) {
    // A "Mass" curve (code 3) is kept in the table but carries no element load.
    const int order[4] = {5, 1, 2, 4};
    for (int k = 0; k < 4; ++k) counts[k] = static_cast<int>(curve[order[k]].size() / 2);
  }
  const int needed = 7 + 2 * (counts[0] + counts[1] + counts[2] + counts[3]);
  if (needed > mxcoefpr || needed > kCoefBufferWords) {
    say(fail.lpu, "*** ERROR IN Pro_Coeffs ***");
    say(fail.lpu, "   Local Buffer too small               ");
    say(fail.lpu, int_line("   Buffer Size                   : ", std::min(mxcoefpr, kCoefBufferWords)));
    say(fail.lpu, int_line("   Needed Size                   : ", needed));
    fail.ierr = -1;
    return false;
  }
  for (int k = 0; k < 4; ++k) rec[3 + k] = counts[k];
  if (code != 7 && code != 8) {
    std::size_t at = 7;
    for (int c : {5, 1, 2, 4}) {
      std::copy(curve[c].begin(), curve[c].end(), rec.begin() + static_cast<long>(at));
      at += curve[c].size();
    }
  }
  return true;
}

}  // namespace

void Pro_Coeffs4(const double* row, int b, int c, int k, double w, double* pairs, int lpu,
                 int& ierr) {
  if (k > c) {
    say(lpu, "*** ERROR IN Pro_Coeffs4 ***");
    ierr = -1;
    return;
  }
  for (int i = 0; i < b; ++i) {
    pairs[2 * i] = row[i * c];
    pairs[2 * i + 1] = w * row[i * c + k - 1];
  }
}

void Coef_PackAt(double t, const double* pack, double* record, int lpu, int& ierr) {
  const int code = coef_whole(pack[1]);
  const int a = coef_whole(pack[2]), b = coef_whole(pack[3]);
  const int c = code == 8 ? 4 : 3;
  const int row_words = c * b + 1;
  auto key = [&](int r) { return pack[4 + (r - 1) * row_words]; };
  auto points = [&](int r) { return pack + 4 + (r - 1) * row_words + 1; };
  int lower = 1, upper = 1;
  double w = 0.0;
  if (a >= 1 && t >= key(a)) {
    lower = upper = a;
  } else if (a >= 1 && t > key(1)) {
    upper = 2;
    while (upper < a && !(t <= key(upper))) ++upper;
    lower = upper - 1;
    w = (t - key(lower)) / (key(upper) - key(lower));
  }
  std::fill(record, record + 7, 0.0);
  record[4] = b;
  record[5] = b;
  record[6] = code == 8 ? b : 0;
  std::vector<double> low(2 * static_cast<std::size_t>(std::max(b, 0)));
  std::vector<double> high(low.size());
  double* out = record + 7;
  // Drag (column 3), lift (column 2), then for code 8 the moment (column 4).
  for (int column : {3, 2, 4}) {
    if (column > c) break;
    int st = 0;
    Pro_Coeffs4(points(lower), b, c, column, 1.0 - w, low.data(), lpu, st);
    Pro_Coeffs4(points(upper), b, c, column, w, high.data(), lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    for (int i = 0; i < b; ++i) {
      out[2 * i] = low[2 * i];
      out[2 * i + 1] = low[2 * i + 1] + high[2 * i + 1];
    }
    out += 2 * b;
  }
}

void Coef_ElmRec(int e, double* elmcoeff, const double* record, const std::int32_t* msutyp,
                 const double* tsugeo, int mxgepr, const std::int32_t* melgeo,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                 int mxcoefpr, int, int&) {
  double* col = elmcoeff + static_cast<std::size_t>(e - 1) * mxcoefpr;
  std::copy(record, record + mxcoefpr, col);
  const int g = melgeo[e - 1];
  const int kind = g >= 1 ? msutyp[g - 1] : 0;
  const double* p = g >= 1 ? tsugeo + static_cast<std::size_t>(g - 1) * mxgepr : nullptr;
  auto par = [&](int i) { return p[i - 1]; };
  double d1 = 0.0, d2 = 0.0;
  switch (kind) {
    case 1: d1 = d2 = par(2); break;
    case 2: d1 = par(1), d2 = par(3); break;
    case 3: d1 = par(1), d2 = par(5); break;
    case 5: d1 = par(5), d2 = par(1) + par(2); break;
    case 6: {
      const int shape = coef_whole(par(2));
      double& width = coef_last_blade_width();
      if (shape == 1) {
        width = par(3);
      } else if (shape == 2) {
        const int n1 = mnpc[mpmnpc[e - 1] - 1], n2 = mnpc[mpmnpc[e - 1]];
        double l2 = 0.0;
        for (int i = 0; i < 3; ++i) {
          const double d = tcoord[3 * (n2 - 1) + i] - tcoord[3 * (n1 - 1) + i];
          l2 += d * d;
        }
        width = par(3) + 0.5 * par(4) * std::sqrt(l2);
      }
      d1 = d2 = width;
      break;
    }
    case 9: {
      double wy = 0.0, hz = 0.0;
      SECBOX(p, wy, hz);
      d1 = hz;
      d2 = wy;
      break;
    }
    default: break;
  }
  col[0] = kind;
  col[1] = d1;
  col[2] = d2;
}

void Pro_Coeffs(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                const CoefficientModel& m, double* coeffs, int ncoeff_room, int mxcoefpr,
                int& ncoeff, double* elmcoeff, std::int32_t* mscra, int lpu, int& ierr) {
  (void)mscra;
  ncoeff = 0;
  if (mxcoefpr < 1) return;
  if (mxcoefpr >= 10000) {
    say(lpu, "*** ERROR IN Pro_Coeffs ***");
    say(lpu, "   Local Buffer too small               ");
    say(lpu, int_line("   Buffer Size                   : ", kCoefBufferWords));
    say(lpu, int_line("   Needed Size                   : ", mxcoefpr));
    ierr = -1;
    return;
  }
  coef_last_blade_width() = 0.0;
  const CoefFailure fail{lpu, ierr};
  // Every element record starts as the wind parameters of its geometry.
  // A description of kind 0 to 10 (the kind, the point counts of the
  // tangential, drag, lift and moment curves, two further values, then the
  // points) becomes the element's record as an assignment makes it: the
  // counts and the curves in their words, the section's kind and
  // reference dimensions in words 1 to 3. A section without a description
  // keeps a zero record: no wind load.
  std::fill(elmcoeff, elmcoeff + static_cast<std::size_t>(mxcoefpr) * std::max(m.nel, 0), 0.0);
  const int nwin = std::min(mxcoefpr, m.mxwipr);
  std::vector<double> start(static_cast<std::size_t>(mxcoefpr), 0.0);
  for (int e = 1; e <= m.nel && m.winpar != nullptr; ++e) {
    const int g = m.melgeo[e - 1];
    if (g < 1) continue;
    const double* w = m.winpar + static_cast<std::size_t>(g - 1) * m.mxwipr;
    double* col = elmcoeff + static_cast<std::size_t>(e - 1) * mxcoefpr;
    const int kind = coef_whole(w[0]);
    const bool given = std::any_of(w, w + m.mxwipr, [](double x) { return x != 0.0; });
    if (!given) continue;
    if (kind < 0 || kind > 10 || m.mxwipr < 7 || mxcoefpr < 7) {
      std::copy(w, w + nwin, col);
      continue;
    }
    std::fill(start.begin(), start.end(), 0.0);
    std::copy(w + 1, w + 5, start.begin() + 3);
    std::copy(w + 7, w + nwin, start.begin() + 7);
    int st = 0;
    Coef_ElmRec(e, elmcoeff, start.data(), m.msutyp, m.tsugeo, m.mxgepr, m.melgeo, m.mnpc,
                m.mpmnpc, m.tcoord, mxcoefpr, lpu, st);
  }
  if (!coef_read_curves(rwa, ifirst, ilast, coeffs, ncoeff_room, mxcoefpr, ncoeff, fail)) return;

  constexpr std::string_view kw = "ELMCOEFF";
  std::vector<double> rec(static_cast<std::size_t>(mxcoefpr), 0.0);
  std::vector<int> elements;
  for (InputRecord r : records_of(keyword_slot(kw), ifirst, ilast, rwa)) {
    const int n = r.n(), id = r.iv(1);
    if (n < 2) return fail(kw, kTooFew, n, kForId, id);
    int j = 0;
    for (int i = 1; i <= ncoeff && j == 0 && id >= 1; ++i) {
      if (coef_whole(coeffs[(i - 1) * mxcoefpr]) == id) j = i;
    }
    if (j == 0) return fail(kw, kIllegalId, id);
    if (!coef_assemble(coeffs, j, mxcoefpr, rec, fail)) return;
    if (!coef_element_list(rwa, r, m, elements, fail)) return;
    const double* pack = coeffs + static_cast<std::size_t>(j - 1) * mxcoefpr;
    const int code = coef_whole(pack[1]);
    for (int e : elements) {
      if (code == 7 || code == 8) {
        // A pack is resolved at the blade parameter of a rotor-blade element;
        // any other element has none.
        const int blade = m.mel2blad != nullptr ? m.mel2blad[e - 1] : 0;
        if (blade < 1 || m.tblade == nullptr || m.mptblade == nullptr) {
          return fail(kw, "   Not a rotor-blade element     : ", m.melex[e - 1], kForId, id);
        }
        int st = 0;
        Coef_PackAt(m.tblade[m.mptblade[blade - 1] - 1 + 2], pack, rec.data(), lpu, st);
        if (st != 0) return fail(kw, kIllegalId, id);
      }
      int st = 0;
      Coef_ElmRec(e, elmcoeff, rec.data(), m.msutyp, m.tsugeo, m.mxgepr, m.melgeo, m.mnpc,
                  m.mpmnpc, m.tcoord, mxcoefpr, lpu, st);
    }
  }
}

void Pro_Coeffs(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpu, int& ierr) {
  auto failed = [&]() {
    say(lpu, "*** ERROR IN Pro_Coeffs ***");
    ierr = -1;
  };
  int st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return failed();
  auto ip = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, st); };
  CoefficientModel m;
  m.nel = ip("NEL"), m.nge = ip("NGE"), m.nma = ip("NMA"), m.nelgrp = ip("NELGRP");
  m.mxgepr = ip("MXGEPR"), m.mxwipr = ip("MXWIPR");
  const int mxcoefpr = ip("MxCoefPr"), room = ip("nCoeff");
  if (st != 0) return failed();
  if (mxcoefpr < 1) return;
  auto I = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  auto R = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  m.melgeo = I("MELGEO"), m.msutyp = I("MSUTYP"), m.mexgeo = I("MEXGEO"), m.melex = I("MELEX");
  m.melmat = I("MELMAT"), m.mexmat = I("MEXMAT"), m.mnpc = I("MNPC"), m.mpmnpc = I("MPMNPC");
  m.tsugeo = R("TSUGEO"), m.tcoord = R("TCOORD");
  double* elmcoeff = R("ELMCOEFF");
  if (st != 0 || elmcoeff == nullptr) return failed();
  double* coeffs = optional_real_array(iwa, rwa, "COEFFS");
  m.mpmegr = optional_int_array(iwa, "MPMEGR"), m.megr = optional_int_array(iwa, "MEGR");
  m.mpmgrp = optional_int_array(iwa, "MPMGRP"), m.mmgrup = optional_int_array(iwa, "MMGRUP");
  m.winpar = optional_real_array(iwa, rwa, "WINPAR");
  m.tblade = optional_real_array(iwa, rwa, "TBLADE");
  m.mptblade = optional_int_array(iwa, "MPTBLADE");
  m.mel2blad = optional_int_array(iwa, "MEL2BLAD");
  if (m.winpar == nullptr) m.mxwipr = 0;
  std::vector<std::int32_t> scratch(static_cast<std::size_t>(std::max(m.nel, 1)), 0);
  int ncoeff = 0;
  Pro_Coeffs(rwa, ifirst, ilast, m, coeffs, coeffs != nullptr ? room : 0, mxcoefpr, ncoeff,
             elmcoeff, scratch.data(), lpu, st);
  if (st != 0) ierr = -1;
}

}  // namespace zanto
