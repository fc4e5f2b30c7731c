// Analysis control records into the load-control tables.
#include "input/record_places.h"
#include "input/analysis_control_records.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_processing.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Fixed identifier slots of the control records.
constexpr int kSlotCZANTO = 2;
constexpr int kSlotCCOMB = 3;
constexpr int kSlotCICYQOR = 13;
constexpr int kSlotCDYNAMIC = 75;

constexpr double kZero = 1.0e-20;

void procus_head(int lpu) { say(lpu, "*** ERROR IN PROCUS ***"); }

// One control record's groups into MLOADI/MLOADR. width 5 (CZANTO) or 6.
// Returns false after printing the error.
bool store_groups(InputRecord r, int kind, int NLOADS, std::int32_t* MLOADI, double* MLOADR,
                  int NLCOMB, int MXLDCS, int lpu) {
  const int width = kind == kSlotCZANTO ? 5 : 6;
  const std::string_view keyword =
      kind == kSlotCZANTO ? "CZANTO" : kind == kSlotCICYQOR ? "CICYQOR" : "CDYNAMIC";
  // The value of the record that is refused, with its line.
  const auto name_value = [&](std::string_view text, int value, int k) {
    std::string named = "   " + std::string(text);
    named.resize(15, ' ');
    std::string quoted = "\"" + std::string(keyword) + "\"";
    quoted.resize(10, ' ');
    say(lpu, int_line(named + " given in " + quoted + " :", value, 8));
    if (const std::string where = record_place_line(r.pos, k); !where.empty()) say(lpu, where);
  };
  const int groups = std::max(0, (r.n() - 4) / width);
  if (groups > NLOADS || groups > maxcom().MXLDS) {
    say(lpu, " * ERROR   IN ROUTINE PROCUS - NO. OF LOAD CASES EXCEEDS LIMIT");
    name_value("Load cases", groups, 0);
    return false;
  }
  auto li = m1(MLOADI, 2);
  auto lr = m1(MLOADR, 5);
  for (int k = 1; k <= groups; ++k) {
    const int b = 4 + (k - 1) * width;
    const auto g = [&](int j) { return r.v(b + j); };
    const auto gi = [&](int j) { return r.iv(b + j); };
    const int comb = gi(1);
    bool bad_comb = comb <= 0;
    if (kind == kSlotCDYNAMIC) bad_comb = comb < 0 || comb > (NLCOMB == 0 ? MXLDCS : NLCOMB);
    if (bad_comb) {
      say(lpu, " * ERROR   IN ROUTINE PROCUS - INCORRECT LOAD COMBINATION NO.");
      name_value("Combination", comb, b + 1);
      return false;
    }
    const int steps = kind == kSlotCICYQOR ? gi(5) : gi(4);
    if (kind != kSlotCICYQOR && steps < 0) {
      say(lpu, " * ERROR   IN ROUTINE PROCUS - INCORRECT NO. OF LOAD STEPS");
      name_value("Load steps", steps, b + 4);
      return false;
    }
    li(1, k) = comb;
    li(2, k) = steps;
    lr(1, k) = g(2);
    lr(2, k) = g(3);
    if (kind == kSlotCZANTO) {
      lr(3, k) = g(5);
      lr(4, k) = 0.0;
    } else if (kind == kSlotCICYQOR) {
      lr(3, k) = g(6);
      lr(4, k) = g(4);
    } else {
      lr(3, k) = g(5);
      lr(4, k) = 0.0;
      lr(5, k) = g(6);
    }
  }
  return true;
}

struct Period {
  double words[10];
};

}  // namespace

namespace {

// Steps beyond which a run in time is a long one, worth a word before its
// first step.
constexpr double kManyTimeSteps = 1.0e5;

// Says before the first step how many steps the periods ask for (from time
// 0, each period to its end time in its time step) when they are more than
// the step limit or than kManyTimeSteps: a time step given far too small
// would otherwise run for hours without a word.
void procus_step_count_note(const std::vector<Period>& periods, int lpu) {
  double steps = 0.0, from = 0.0;
  for (const Period& p : periods) {
    const double end = p.words[0], dt = p.words[1];
    if (end > from && dt > 0.0) steps += std::ceil((end - from) / dt * (1.0 - 1.0e-12));
    from = std::max(from, end);
  }
  const double limit = maxcom().MXSTEP;
  if (!(steps > kManyTimeSteps || (limit > 0.0 && steps > limit))) return;
  std::vector<std::string> lines;
  Edit first(" *** NOTE: the time periods (STATIC, DYNAMIC) ask for");
  if (steps < 1.0e12) {
    first.i(static_cast<std::int64_t>(steps), 13);
  } else {
    first.e(steps, 11, 4);
  }
  lines.push_back(first.a(" steps to time").e(from, 11, 4).str());
  if (limit > 0.0 && steps > limit) {
    lines.push_back(Edit("     the step limit of").i(maxcom().MXSTEP, 9)
                        .a(" steps (CMAXSTEP) ends the run before that time").str());
  } else {
    lines.push_back("     a run of that many steps takes long: a longer time step shortens it");
  }
  for (const int unit : {lpu, static_cast<int>(kUnitTerminalOut)}) {
    if (unit <= 0) continue;
    unit_write_line(unit, "");
    for (const std::string& l : lines) unit_write_line(unit, l);
  }
}

}  // namespace

void PROCUS(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int& NLOADS, std::int32_t* MLOADI, double* MLOADR, int NLCOMB, int MXLDCS,
            double* CTRLOA, std::int32_t* LOAHST, const std::int32_t* MEXHST, int NTHIST,
            int NEWLTY, int lpu, int& ierr) {
  ierr = 0;
  const int capacity = maxcom().MXLDS;
  if (NEWLTY != 1) {
    int present = 0;
    int given_at[3] = {};  // the record of each kind given
    for (int slot : {kSlotCZANTO, kSlotCICYQOR, kSlotCDYNAMIC}) {
      const InputRecord r = records_of(slot, ifirst, ilast, rwa).first();
      if (r.pos == 0) continue;
      given_at[present] = r.pos;
      ++present;
      if (!store_groups(r, slot, NLOADS, MLOADI, MLOADR, NLCOMB, MXLDCS, lpu)) {
        ierr = -1;
        return;
      }
    }
    if (present == 0) {
      procus_head(lpu);
      say(lpu,
          " * ERROR   IN ROUTINE PROCUS - CONTROL RECORDS \"CZANTO\" OR \"CICYQOR\" OR "
          "\"CDYNAMIC\" MISSING  *");
      ierr = -1;
      return;
    }
    if (present > 1) {
      procus_head(lpu);
      say(lpu, "   Use either *CZANTO*, *CICYQOR* or *CDYNAMIC* ! ");
      // Where each of the records was given.
      for (int pos : given_at) {
        if (pos == 0) continue;
        if (const std::string where = record_place_line(pos, 0); !where.empty()) say(lpu, where);
      }
      ierr = -1;
      return;
    }
  }

  const int hist_slot = keyword_slot("LOADHIST");
  const int dyn_slot = keyword_slot("DYNAMIC");
  const int sta_slot = keyword_slot("STATIC");
  if (hist_slot == 0 || dyn_slot == 0 || sta_slot == 0) {
    procus_head(lpu);
    ierr = -1;
    return;
  }
  // The record being read (0: none), whose line ends the refusal.
  int at = 0;
  const auto fail = [&](std::string_view keyword, std::initializer_list<std::string> lines) {
    procus_head(lpu);
    say(lpu, star_read_line(keyword));
    for (const std::string& l : lines) say(lpu, l);
    if (const std::string where = record_place_line(at, 0); !where.empty()) say(lpu, where);
    ierr = -1;
  };

  auto pairs = m1(LOAHST, 2);
  int npairs = 0;
  for (InputRecord r : records_of(hist_slot, ifirst, ilast, rwa)) {
    at = r.pos;
    if (r.n() < 2) return fail("LOADHIST", {int_line("   Too few parameters given     : ", r.n())});
    const int comb = r.iv(1);
    if (comb < 1 || comb > NLCOMB)
      return fail("LOADHIST", {int_line("   Illegal LoadCase Number      : ", comb)});
    const int id = r.iv(2);
    if (id <= 0) return fail("LOADHIST", {int_line("   Illegal Time Histroy ID      : ", id)});
    const int h = IPOSIN(id, MEXHST, NTHIST);
    if (h == 0)
      return fail("LOADHIST", {int_line("   Nonexisiting  Time History ID      : ", id)});
    for (int i = 1; i <= npairs; ++i) {
      if (pairs(1, i) == comb && pairs(2, i) == h)
        return fail("LOADHIST", {"   Doubly defined LOADHIST              ",
                                 int_line("   Loadcase No                          ", comb),
                                 int_line("   History  No                          ", id)});
    }
    if (npairs >= capacity)
      return fail("LOADHIST", {int_line("   Number of records exceeds limit of   : ", capacity)});
    ++npairs;
    pairs(1, npairs) = comb;
    pairs(2, npairs) = h;
  }
  at = 0;
  if (NEWLTY == 1 && npairs == 0)
    return fail("LOADHIST", {"   No LOADHIST defined.                 "});
  if (NEWLTY == 0) return;

  std::vector<Period> periods;
  for (int slot : {dyn_slot, sta_slot}) {
    const std::string_view keyword = slot == dyn_slot ? "DYNAMIC" : "STATIC";
    for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
      at = r.pos;
      if (r.n() < 2) return fail(keyword, {int_line("   Too few parameters given     : ", r.n())});
      if (static_cast<int>(periods.size()) >= capacity)
        return fail(keyword, {int_line("   Number of records exceeds limit of   : ", capacity)});
      // The end time and the time step reach the divisions and the time
      // of the steps of the period: an end time that is not a number or
      // beyond kLargestTime, and a time step that is not positive or longer
      // than a period that ends after time 0, are refused at the record.
      constexpr double kLargestTime = 1.0e30;
      const double end = r.v(1), step = r.v(2);
      if (!(std::abs(end) <= kLargestTime))
        return fail(keyword, {Edit("   Illegal end time             : ").e(end, 12, 4).str()});
      if (!(step > 0.0 && step <= kLargestTime) || (end > 0.0 && step > end))
        return fail(keyword, {Edit("   Illegal time step            : ").e(step, 12, 4).str(),
                              Edit("   End time of the period       : ").e(end, 12, 4).str()});
      Period p{};
      for (int j = 1; j <= std::min(r.n(), 8); ++j) p.words[j - 1] = r.v(j);
      p.words[8] = slot == dyn_slot ? 1.0 : 0.0;
      p.words[9] = r.pos;
      periods.push_back(p);
    }
  }
  NLOADS = static_cast<int>(periods.size());
  std::stable_sort(periods.begin(), periods.end(),
                   [](const Period& a, const Period& b) { return a.words[9] < b.words[9]; });
  if (NLOADS > 100) {
    procus_head(lpu);
    say(lpu, int_line("   Periods (STATIC, DYNAMIC) given, at most 100 : ", NLOADS, 8));
    // The first period beyond the hundredth, in input order.
    const int pos = static_cast<int>(periods[100].words[9]);
    if (const std::string where = record_place_line(pos, 0); !where.empty()) say(lpu, where);
    ierr = -1;
    return;
  }
  std::vector<double> ends(periods.size());
  std::vector<std::int32_t> order(periods.size() + 1, 0);
  for (std::size_t p = 0; p < periods.size(); ++p) ends[p] = periods[p].words[0];
  SRTIDX(ends.data(), order.data(), NLOADS, NLOADS, -1);
  auto table = m1(CTRLOA, 10);
  for (int p = 1; p <= NLOADS; ++p) {
    for (int j = 1; j <= 10; ++j) table(j, p) = periods[p - 1].words[j - 1];
  }
  for (int p = 1; p <= NLOADS; ++p) {
    if (order[p - 1] != p) {
      procus_head(lpu);
      say(lpu, "   Specified Analysis Time is not given ");
      say(lpu, "   with increasing End_Time !!!         ");
      // The first period (in input order) that ends before the one before
      // it: its end time and record.
      std::size_t q = static_cast<std::size_t>(p - 1);
      for (std::size_t i = 1; i < periods.size(); ++i) {
        if (periods[i].words[0] < periods[i - 1].words[0]) {
          q = i;
          break;
        }
      }
      const int pos = static_cast<int>(periods[q].words[9]);
      say(lpu, Edit("   End time of ").a(periods[q].words[8] != 0.0 ? "DYNAMIC" : "STATIC ")
                   .a("         : ").e(periods[q].words[0], 12, 4).str());
      if (const std::string where = record_place_line(pos, 1); !where.empty()) say(lpu, where);
      ierr = -1;
      return;
    }
  }
  for (int p = 1; p <= NLOADS; ++p) {
    table(10, p) = table(9, p);
    table(9, p) = 0.0;
  }
  procus_step_count_note(periods, lpu);
}

void PROCOM(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NLCOMB,
            int NLDCS, std::int32_t* MCOMB, const std::int32_t* MEXLOA, int lpu, int& ierr) {
  ierr = 0;
  auto comb = m1(MCOMB, 4);
  for (int c = 1; c <= NLCOMB; ++c) {
    comb(1, c) = c;
    comb(2, c) = comb(3, c) = comb(4, c) = 0;
  }
  for (InputRecord r : records_of(kSlotCCOMB, ifirst, ilast, rwa)) {
    const int c = r.iv(1);
    if (c < 1 || c > NLCOMB) {
      say(lpu, " * ERROR   IN ROUTINE PROCOM - INCORRECT LOAD COMBINATION NO.");
      say(lpu, int_line("   Combination given in \"CCOMB\"   :", c, 6));
      if (const std::string where = record_place_line(r.pos, 1); !where.empty()) say(lpu, where);
      ierr = -1;
      return;
    }
    std::int32_t cases[3] = {0, 0, 0};
    for (int j = 0; j < 3; ++j) {
      cases[j] = r.iv(j + 2);
      if (cases[j] > 0 && IPOSIN(cases[j], MEXLOA, NLDCS) == 0) {
        say(lpu, " * ERROR   IN ROUTINE PROCOM - ");
        say(lpu, "   Incorrect load case no. in \"CCOMB\"");
        say(lpu, int_line("   Combination                      :", c, 6));
        say(lpu, int_line("   Nonexistent Load Case ID         :", cases[j], 6));
        if (const std::string where = record_place_line(r.pos, j + 2); !where.empty())
          say(lpu, where);
        ierr = -1;
        return;
      }
    }
    comb(1, c) = cases[0];
    comb(2, c) = cases[1];
    comb(3, c) = cases[2];
    comb(4, c) = 0;
  }
}

void PROLCT(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NLDCS,
            std::span<double> TIMELC, const std::int32_t* MEXLOA, int lpu, int& ierr) {
  ierr = 0;
  std::fill(TIMELC.begin(), TIMELC.end(), 0.0);
  const int slot = keyword_slot("LCASETIM");
  int at = 0;  // the record being read, whose line ends the refusal
  const auto fail = [&](std::string_view text, int value) {
    say(lpu, "*** ERROR IN PROLCT ***");
    say(lpu, star_read_line("LCASETIM"));
    say(lpu, int_line(text, value));
    if (const std::string where = record_place_line(at, 0); !where.empty()) say(lpu, where);
    ierr = -1;
  };
  if (slot == 0) {
    say(lpu, "*** ERROR IN PROLCT ***");
    ierr = -1;
    return;
  }
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    at = r.pos;
    if (r.n() < 2) return fail("   Too few parameters given      : ", r.n());
    const int id = r.iv(1);
    // The time is kept at the external number itself, which must lie within
    // the table.
    if (IPOSIN(id, MEXLOA, NLDCS) == 0 || id < 1 || id > static_cast<int>(TIMELC.size()))
      return fail("   Illegal loadcase number        : ", id);
    TIMELC[static_cast<std::size_t>(id - 1)] = r.v(2);
  }
}

void PROT2I(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NLDCS,
            int NNP, int NEL, double* CLOADI, double* DLOADI, const double* GLOADI,
            double* TEMPI, int MXTPEL, const std::int32_t* MEXLOA, int lpu, int& ierr) {
  ierr = 0;
  const int slot = keyword_slot("TOTL2INC");
  if (slot == 0) {
    say(lpu, "*** ERROR IN PROT2I          ***");
    ierr = -1;
    return;
  }
  const InputRecord r = records_of(slot, ifirst, ilast, rwa).first();
  if (r.pos == 0) return;
  const int L = r.n() >= 1 ? r.iv(1) : 1;
  const int U = r.n() >= 2 ? r.iv(2) : NLDCS;
  TOT2IN(NLDCS, L, U, NEL, NNP, CLOADI, DLOADI, GLOADI, TEMPI, MXTPEL, MEXLOA, lpu, ierr);
}

void TOT2IN(int NLDCS, int L, int U, int NEL, int NNP, double* CLOADI, double* DLOADI,
            const double*, double* TEMPI, int MXTPEL, const std::int32_t* MEXLOA, int, int& ierr) {
  ierr = 0;
  const std::ptrdiff_t nodal = 6 * static_cast<std::ptrdiff_t>(NNP);
  const std::ptrdiff_t elem = 6 * static_cast<std::ptrdiff_t>(NEL);
  const std::ptrdiff_t temp = static_cast<std::ptrdiff_t>(std::max(MXTPEL, 0)) * NEL;
  const auto subtract = [](double* a, std::ptrdiff_t block, int k) {
    double* cur = a + k * block;
    const double* prev = cur - block;
    for (std::ptrdiff_t j = 0; j < block; ++j) cur[j] -= prev[j];
  };
  for (int k = NLDCS; k >= 2; --k) {
    const int id = v1(MEXLOA)(k);
    if (!(L < id && id <= U)) continue;
    subtract(CLOADI, nodal, k);
    subtract(DLOADI, elem, k);
    subtract(TEMPI, temp, k);
  }
}

void Chk_LoaHst(const std::int32_t* LOAHST, int NLOHST, const double* TIMHST, int MXTHST,
                const std::int32_t* MEXHST, int lpu, int& ierr) {
  ierr = 0;
  auto pairs = m1(LOAHST, 2);
  auto hist = m1(TIMHST, MXTHST);
  for (int i = 1; i <= NLOHST; ++i) {
    const int h = pairs(2, i);
    const int type = nint(hist(1, h));
    if (type == 1 && (hist(3, h) > kZero || std::fabs(hist(4, h)) > kZero)) {
      say(lpu, "*** ERROR IN Chk_LoaHst ***");
      say(lpu, "   Check of Time Histories used with LOADHIST");
      say(lpu, "   First point must be zero,zero. ");
      say(lpu, Edit("   Specified First Point   (time,fac)    : ")
                   .f(hist(3, h), 12, 3)
                   .f(hist(4, h), 12, 3)
                   .str());
      say(lpu, int_line("   Occured for history ID                : ", v1(MEXHST)(h)));
      ierr = -1;
      return;
    }
    if (type == 6 && std::fabs(hist(4, h)) > kZero) {
      say(lpu, "*** ERROR IN Chk_LoaHst ***");
      say(lpu, "   Check of Time Histories used with LOADHIST");
      say(lpu, "   First point must be zero. ");
      say(lpu, Edit("   Specified First Point                 : ").f(hist(4, h), 12, 3).str());
      say(lpu, int_line("   Occured for history ID                : ", v1(MEXHST)(h)));
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
