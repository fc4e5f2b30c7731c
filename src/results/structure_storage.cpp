// Structure storage at the start of an analysis: the model sizes mirrored
// into MSTRU, the history row of the run, the load-set rows, the
// text arrays and the structure and control classes on the results file.
#include "results/structure_storage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "platform/text_conversion.h"
#include "platform/units.h"
#include "results/load_case_store.h"

namespace zanto {

namespace {

// Element type of the two-node bearing spring.
constexpr int kBearingSpring = 495;
// Lengths of the text arrays on the results file.
constexpr int kHeadingLength = 72;
constexpr int kFileNameChars = 256;
// A row fills 2 + 8 + 5 + 9 + 48 = 72 columns, so four blanks are left at the end; an elapsed time
// of 1000 hours or more takes from these.
constexpr int kHistoryLength = 76;
constexpr int kRunTextLength = 48;

struct SizeEntry {
  std::string_view name;
  int value;
};

// Two digits with a leading zero (three for the hours of the elapsed time).
std::string digits(long v, int n) {
  // Only fills up on the left and never cuts: 7 with n = 2 gives "07", while 1234 with n = 3 stays
  // "1234" and makes the text longer.
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < n) s.insert(0, static_cast<std::size_t>(n) - s.size(), '0');
  return s;
}

// Gives exactly n characters: a longer text loses its end, a shorter one gets blanks. The
// fixed-length texts of this file depend on that.
std::string padded(std::string_view text, std::size_t n) {
  std::string s(text.substr(0, std::min(text.size(), n)));
  s.resize(n, ' ');
  return s;
}

// Puts the model sizes and limits into MSTRU, in the order a restart reads
// them. Returns the number of puts that failed.
int put_sizes(std::int32_t* mstru, int lpu) {
  const ModelSizes& s = sizcom();
  const CapacityLimits& m = maxcom();
  const AnalysisSwitches& w = swtcom();
  const StepState& t = stpcom();
  int err = 0;
  // NWSOL is read from MSTRU itself rather than from the size records, so the put below writes the
  // value found there back at its place in the order.
  const int nwsol = GTSTRU(mstru, "NWSOL", lpu, err);
  // The size entries are integers, so the tolerance is kept in units of 1.0e-8: an EPSIT of 1.0e-5
  // becomes 1000, and one below 0.5e-8 becomes 0.
  const int iepsit = static_cast<int>(std::lround(t.EPSIT * 1.0e8));
  // The order of the entries is part of the data layout. A new size must not be slipped in or
  // moved without regard to the restart that reads them.
  const SizeEntry sizes[] = {
      {"NNP", s.NNP},       {"NEL", s.NEL},       {"NBEAM", s.NBEAM},   {"NSPRNG", s.NSPRNG},
      {"NSHELL", s.NSHELL}, {"NDAMEL", s.NDAMEL}, {"NDEL", s.NDEL},     {"NIMPG", s.NIMPG},
      {"NMA", s.NMA},       {"NGE", s.NGE},       {"NLDCS", s.NLDCS},   {"NLC", s.NLC},
      {"NTRANS", s.NTRANS}, {"NROT", s.NROT},     {"NECC", s.NECC},     {"NLDP", s.NLDP},
      {"NCEQ", s.NCEQ},     {"NMMCEQ", s.NMMCEQ}, {"NTOTBR", s.NTOTBR}, {"NOLGRP", s.NOLGRP},
      {"NOLBRA", s.NOLBRA}, {"NSURNP", s.NSURNP}, {"NLOADS", s.NLOADS}, {"NCNODS", s.NCNODS},
      {"NLCOMB", s.NLCOMB}, {"NEQ", s.NEQ},       {"NTK", s.NTK},       {"NBW", s.NBW},
      {"NSHSIZ", s.NSHSIZ}, {"MXELNP", s.MXELNP}, {"MXLDCS", s.MXLDCS}, {"MX2DEL", s.MX2DEL},
      {"NEWFRA", s.NEWFRA}, {"NFRACT", s.NFRACT}, {"NEWSTR", s.NEWSTR}, {"NJOINT", s.NJOINT},
      {"NJNTNP", s.NJNTNP}, {"NWMNPC", s.NWMNPC}, {"NQUAD", s.NQUAD},   {"NSHIP", s.NSHIP},
      {"NSHPCH", s.NSHPCH}, {"MXARPR", m.MXARPR}, {"MXNAMS", m.MXNAMS}, {"NTRAN1", s.NTRAN1},
      {"NLDCS1", s.NLDCS1}, {"NTEMP1", s.NTEMP1}, {"NLC1", s.NLC1},     {"MXNPEL", m.MXNPEL},
      {"MXELIE", m.MXELIE}, {"MXMAPR", m.MXMAPR}, {"MXHAPR", m.MXHAPR}, {"MXGEPR", m.MXGEPR},
      {"MXELRE", m.MXELRE}, {"MXELRX", m.MXELRX}, {"MXSTEP", m.MXSTEP}, {"MXLSPC", m.MXLSPC},
      {"MXGLPR", m.MXGLPR}, {"MXLDPR", m.MXLDPR}, {"MXHIPR", m.MXHIPR}, {"MXFARR", m.MXFARR},
      {"MXELHI", m.MXELHI}, {"MXRSCP", m.MXRSCP}, {"MXZYB", m.MXZYB},   {"MXEIG", m.MXEIG},
      {"MXTPEL", s.MXTPEL}, {"MXLDS", m.MXLDS},   {"MXCNDS", m.MXCNDS}, {"MXLCMB", m.MXLCMB},
      {"ISOLVR", t.ISOLVR}, {"NWSOL", nwsol},     {"NEIG", m.NEIG},     {"MXTHPR", m.MXTHPR},
      {"MXDPPR", m.MXDPPR}, {"MXSTA1", m.MXSTA1}, {"MXSTA2", m.MXSTA2}, {"MXSTA3", m.MXSTA3},
      {"ITMAX", w.ITMAX},   {"IEPSIT", iepsit},   {"MXWLPR", m.MXWLPR}, {"NEWLTY", m.NEWLTY},
      {"DENTSW", w.DENTSW}, {"MXTHST", m.MXTHST}, {"NPASS", s.NPASS},   {"NDEPCY", s.NDEPCY},
      {"NTHIST", m.NTHIST}, {"MXTHST", m.MXTHST}, {"NLOHST", m.NLOHST},
  };
  // A failed put does not end the loop: the remaining sizes are still tried, and the caller needs
  // only to know whether the count is 0.
  int failed = 0;
  for (const SizeEntry& e : sizes) {
    int perr = 0;
    PTSTRU(mstru, e.name, e.value, lpu, perr);
    if (perr != 0) ++failed;
  }
  return failed;
}

}  // namespace

std::string history_row(int irunno, double runtim, std::string_view run_text) {
  // The clock text is used by position: characters 0 to 7 are the date and 11 to 15 the hours and
  // minutes; those between are dropped.
  std::string date(19, ' ');
  DATTXT(date, 10);
  const float elapsed = static_cast<float>(runtim);
  const long hours = static_cast<long>(elapsed / 3600.0f);
  // Whole minutes of the total less those already in the hours. For 3725 seconds: 1 hour, 62 - 60
  // = 2 minutes and 5 seconds, giving "001:02:05".
  const long minutes = static_cast<long>(elapsed / 60.0f) - 60 * hours;
  const long seconds = std::lround(elapsed - 3600.0f * static_cast<float>(hours) -
                                   60.0f * static_cast<float>(minutes));
  std::string run = std::to_string(irunno);
  // The counter has two columns, so a run number of 100 or more shows as "**" instead of shifting
  // the columns behind it.
  if (run.size() > 2) run = "**";
  std::string row = std::string(2 - run.size(), ' ') + run + date.substr(0, 8) + date.substr(11, 5) +
                    digits(hours, 3) + ":" + digits(minutes, 2) + ":" + digits(seconds, 2) +
                    padded(run_text, kRunTextLength);
  return padded(row, kHistoryLength);
}

void LSPADD(const std::int32_t* mloadi, const double* mloadr, std::int32_t* mlspec,
            double* tlspec, int& ierr) {
  ierr = 0;
  // An empty load set is no error: the tables stay as they are and ierr is 0.
  const int nloads = sizcom().NLOADS;
  if (nloads <= 0) return;
  const int rows = maxcom().MXLSPC;
  const int width = maxcom().MXLDPR;
  // Row numbers count from 1. Both tables are tested together, since a load occupies the same row
  // number in each.
  const auto empty = [&](int row) {
    const std::int32_t* mi = mlspec + static_cast<std::ptrdiff_t>(row - 1) * width;
    const double* tr = tlspec + static_cast<std::ptrdiff_t>(row - 1) * width;
    for (int k = 0; k < 3; ++k)
      if (mi[k] != 0) return false;
    for (int k = 0; k < 4; ++k)
      if (tr[k] != 0.0) return false;
    return true;
  };
  // When no row is empty, first ends at rows + 1, and the check below then refuses even a single
  // load.
  int first = 1;
  while (first <= rows && !empty(first)) ++first;
  // Checked before the first write, so a set is stored whole or not at all. With first = 9 and
  // three loads the last row is 11: a table of 11 rows takes them, one of 10 does not. The width
  // of 5 covers the five words written to a row.
  if (width < 5 || first + nloads - 1 > rows) {
    ierr = -1;
    return;
  }
  const int irunno = stpcom().IRUNNO;
  for (int i = 1; i <= nloads; ++i) {
    // Offset of row first + i - 1, counted from 0; load 1 goes to the first empty row itself.
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(first + i - 2) * width;
    std::int32_t* mi = mlspec + at;
    double* tr = tlspec + at;
    mi[0] = irunno;
    mi[1] = mloadi[2 * (i - 1)];
    mi[2] = mloadi[2 * (i - 1) + 1];
    mi[3] = 0;
    mi[4] = 0;
    // MLOADR holds five reals a load, MLOADI two integers. The fifth real is not carried over; its
    // column in TLSPEC gets 0.
    for (int k = 0; k < 4; ++k) tr[k] = mloadr[5 * (i - 1) + k];
    tr[4] = 0.0;
  }
}

// PUTFIX uses codes 13, 14 and 15, which give arrays 3, 4 and 5. The large negative results and
// the 0 for an unlisted code are not array numbers.
int RESTYP(int code) {
  switch (code) {
    case 1: return 15;
    case 12: return 2;
    case 13: return 3;
    case 14: return 4;
    case 15: return 5;
    case 20: return 10;
    case 2: case 3: case 4: case 5: return -10000000;
    case 11: case 16: case 17: case 18: case 19: return -1000000;
    default: return 0;
  }
}

// Writes the three groups in turn and stops at the first failure, so groups before the failing one
// are already on the file. The label in the message tells which group it was.
void PUTFIX(std::int32_t*, double*, std::span<const std::string> heading_lines,
            std::span<const std::string> file_names, std::span<const std::string> history_lines,
            int nhead, int nfile, int nhist, int lunraf, int lpu, int& ierr) {
  ierr = 0;
  struct Piece {
    std::span<const std::string> texts;
    int count;
    std::size_t length;
    int code;
    std::string_view text;
    int label;
  };
  const Piece pieces[] = {
      {heading_lines, nhead, kHeadingLength, 13, "Store subarray CHEAD", 903},
      {file_names, nfile, kFileNameChars, 14, "Store subarray CFILES", 904},
      {history_lines, nhist, kHistoryLength, 15, "Store subarray CHHIST", 905},
  };
  for (const Piece& p : pieces) {
    std::vector<std::string> texts;
    // Limits the count to the texts really passed, so the loop cannot read past the span. Fewer
    // texts than announced count as a failure, and nothing of that group is written.
    const int n = std::max(0, std::min<int>(p.count, static_cast<int>(p.texts.size())));
    for (int i = 0; i < n; ++i) texts.push_back(padded(p.texts[static_cast<std::size_t>(i)], p.length));
    std::int32_t rerr = n < p.count ? -1 : 0;
    if (rerr == 0) RAFPCH(texts.data(), n, RESTYP(p.code), lunraf, rerr);
    if (rerr != 0) {
      NPMERR("PUTFIX", -48, 0, 0, p.text, p.label, lpu);
      ierr = -48;
      return;
    }
  }
}

void ZROFFS(int nel, const std::int32_t*, const std::int32_t* mpmnpc, std::int32_t* melecc,
            const std::int32_t* meltyp, int, int&) {
  for (int i = 1; i <= nel; ++i) {
    if (meltyp[i - 1] != kBearingSpring) continue;
    const int at = mpmnpc[i - 1];
    // The offset test uses the sum of both references, so one end is enough: 0 and 7 give 7, and
    // both are cleared. MPMNPC positions count from 1, hence at - 1 and at for the two ends.
    if (melecc[at - 1] + melecc[at] <= 0) continue;
    melecc[at - 1] = 0;
    melecc[at] = 0;
    unit_write_line(kUnitTerminalOut, " Member Offset Included in BEAM3D ...");
  }
}

// The order matters: sizes and the load set go into memory before the classes are stored, and the
// history row is made before PUTFIX writes it. The first reported failure ends the routine, with
// earlier steps left done.
void STOSTR(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
            std::span<const std::string> file_names, std::span<std::string> history_lines,
            int nhead, int nfile, int nhist, std::string_view run_text, int& ierr) {
  ierr = 0;
  const int lpu = unitcm().LPU;
  const int lunraf = unitcm().LUNRAF;
  const auto fail = [&](std::string_view text, int label) {
    NPMERR("STOSTR", -48, 0, 0, text, label, lpu);
    ierr = -48;
  };
  std::int32_t aerr = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, aerr);
  if (mstru == nullptr || put_sizes(mstru, lpu) != 0)
    return fail("Assign load spec. parameters", 901);

  StepState& t = stpcom();
  const int row = t.IRUNNO + 1;
  // Run 0 fills row 1. A run number beyond the table is skipped without an error, and the lines
  // are written as they stand.
  if (row >= 1 && row <= std::min<int>(nhist, static_cast<int>(history_lines.size())))
    history_lines[static_cast<std::size_t>(row - 1)] = history_row(t.IRUNNO, t.RUNTIM, run_text);

  const std::int32_t* mloadi = int_array_at(iwa, "MLOADI", lpu, aerr);
  const double* mloadr = real_array_at(iwa, rwa, "MLOADR", lpu, aerr);
  std::int32_t* mlspec = int_array_at(iwa, "MLSPEC", lpu, aerr);
  double* tlspec = real_array_at(iwa, rwa, "TLSPEC", lpu, aerr);
  // Starts as a failure, so an array that could not be located takes the same exit as a set
  // refused by LSPADD.
  int lerr = -1;
  if (aerr == 0) LSPADD(mloadi, mloadr, mlspec, tlspec, lerr);
  if (lerr != 0) return fail("Assign load spec. parameters", 901);

  int perr = 0;
  PUTFIX(iwa, rwa, heading_lines, file_names, history_lines, nhead, nfile, nhist, lunraf, lpu,
         perr);
  if (perr != 0) return fail("Store global ident. arrays", 905);

  // A restart skips this block and goes on to the control data, which both kinds of run store.
  if (sizcom().IRSTRT == 0) {
    std::int32_t serr = 0;
    ARSTOR(iwa, rwa, "**Store structure data **", 0, lunraf, lpu, serr);
    if (serr == 0) {
      const double* usermass = real_array_at(iwa, rwa, "USERMASS", lpu, serr);
      // TNMASS is stored from the USERMASS array, and only when that array has an address.
      if (usermass != nullptr) ArFool_R(iwa, rwa, "TNMASS", usermass, 0, lunraf, lpu, serr);
    }
    if (serr == 0 && !store_load_cases(iwa, rwa, lunraf, lpu)) serr = -1;
    if (serr != 0) return fail("Store structure data", 903);
  }

  std::int32_t cerr = 0;
  ARSTOR(iwa, rwa, "**Overwrite control data*", 0, lunraf, lpu, cerr);
  if (cerr != 0) return fail("Store control data", 904);

  // Done last, after the classes are stored, so the clearing acts on MELECC in memory and not on
  // what was already written. If an array cannot be located the step is skipped and ierr stays 0.
  std::int32_t zerr = 0;
  const std::int32_t* melmod = int_array_at(iwa, "MELMOD", lpu, zerr);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, zerr);
  std::int32_t* melecc = int_array_at(iwa, "MELECC", lpu, zerr);
  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, zerr);
  int oerr = 0;
  if (zerr == 0) ZROFFS(sizcom().NEL, melmod, mpmnpc, melecc, meltyp, lpu, oerr);
}

}  // namespace zanto
