// State, results and results file of a super element's local model (see
// superelement_results.h).
#include "elements/superelement/superelement_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_array_copy.h"
#include "data/named_arrays_on_file.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/shells/shell_result_record.h"
#include "elements/superelement/superelement_local_views.h"
#include "input/file_prompts.h"
#include "model/result_column_tables.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// "No value yet" of the result tables: the largest single-precision value.
constexpr double kNoResult = static_cast<double>(std::numeric_limits<float>::max());
constexpr int kHeading = 40;
constexpr int kSecondTableRows = 10;
// Global-result arrays of the stand-alone run.
constexpr int kGlobalWords = 15;
constexpr int kGlobalSteps = 200;
constexpr int kKeyDataRafUnit = 22;
constexpr int kRafArrays = 10000;
// Kinds of result blocks that a pass may spread onto the nodes.
constexpr int kSpringFracture = 241;

int result_at_least(int v, int low) { return v < low ? low : v; }

// Walks an element-result block: for every kind found among the n kinds of
// `kinds` (position p, 1-based) and every element node j (0-based), its
// value (one value per node, or a single one for all). A block of a step
// below 2 holds no values; a kind not kept is skipped.
template <class Visit>
void for_each_result_kind(const double* block, int nodes, const std::int32_t* kinds, int n,
                          Visit visit) {
  const int nkinds = nint(block[0]), step = nint(block[1]);
  if (step < 2) return;
  const bool single = step - 1 < nodes;
  for (int g = 0; g < nkinds; ++g) {
    const double* group = block + 2 + static_cast<long>(g) * step;
    const int p = static_cast<int>(std::find(kinds, kinds + n, nint(group[0])) - kinds) + 1;
    if (p > n) continue;
    for (int j = 0; j < nodes; ++j) visit(p, j, group[1 + (single ? 0 : j)]);
  }
}

// The arrays the spring handler finds by name and the shell model has no
// other use for, booked for a model with line springs: the end
// displacements of each element and their increments, total and plastic
// (12 each), the initial element rotations (9 each), the fracture marks,
// and empty joint-code, vessel and auxiliary-element lists. Arrays already
// booked are kept.
void book_spring_arrays(LocalArea& a, int nel) {
  auto missing = [&](std::string_view n) { return optional_int_array(a.iw, n) == nullptr; };
  struct Booking {
    std::string_view name;
    int len;
    std::string_view type;
  };
  const Booking bookings[] = {
      {"UL", 12 * nel, "RE"},   {"DUL", 12 * nel, "RE"},   {"UPL", 12 * nel, "RE"},
      {"DUPL", 12 * nel, "RE"}, {"TROT_INI", 9 * nel, "RE"}, {"MFRACT", nel, "IN"},
      {"MJCD", 1, "IN"},        {"MPMJCD", nel + 1, "IN"}, {"RAORW", 1, "RE"},
      {"MPRAORW", nel + 1, "IN"}, {"MVESSNOD", 1, "IN"},   {"MVESSELM", 1, "IN"},
      {"VESSDIR", 1, "RE"},     {"M_AUXELM", 1, "IN"},     {"T_AUXELM", 1, "RE"},
  };
  for (const Booking& b : bookings) {
    if (!missing(b.name)) continue;
    a.book(b.name, b.len, b.name == "MFRACT" ? "POST" : "SCRA", b.type);
    if (!a.ok()) return;
    ARZERO(a.iw, b.name, a.lpu, a.st);
  }
  // Empty lists: every element's slice starts at word 1.
  for (std::string_view n : {"MPMJCD", "MPRAORW"}) {
    std::int32_t* mp = a.i(n);
    if (mp == nullptr) return;
    std::fill(mp, mp + nel + 1, 1);
  }
}

}  // namespace

void SUPERMAN(std::int32_t* iwl, double* rwl, int instr, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN SUPERMAN ***");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  if (!a.ok() || (instr != 1 && instr != 2)) return fail();
  DMSOPT(iwl, 0);
  const int nnp = a.get("NNP"), nel = a.get("NEL"), nnpsup = a.get("NNPSUP");
  if (instr == 1) {
    const int mxelre = a.get("MXELRE"), mxnstr = a.get("MXNSTR"), nldcs = a.get("NLDCS");
    const int nwmnpc = a.get("NWMNPC"), neres = a.get("nEresShl"), nma = a.get("NMA");
    int mxthpr = a.get("MXTHPR"), mxdppr = a.get("MXDPPR"), mxtpel = a.get("MXTPEL");
    int ndepcy = a.get("NDEPCY");
    if (!a.ok()) return fail();
    for (std::string_view n : {"MPESEL", "MPEVEC", "MPELHI"}) a.book(n, nel + 1, "STRU", "IN");
    a.book("RELPA", mxelre * nel, "POST", "RE");
    a.book("ICNRES", kHeading * neres, "STRU", "IN");
    a.book("MNPRES", neres, "STRU", "IN");
    a.book("TNPRES", nnp * neres, "POST", "RE");
    a.book("ICERES", kHeading * neres, "STRU", "IN");
    a.book("MELRES", neres, "STRU", "IN");
    a.book("TELRES", nwmnpc * neres, "POST", "RE");
    a.book("ICERES2", kHeading * kSecondTableRows, "STRU", "IN");
    a.book("TELRES2", nwmnpc * kSecondTableRows, "POST", "RE");
    std::int32_t at = 0;
    ARBOOK(iwl, "ICEGR", at, 0, "STRU", "IN", lpu, a.st);
    ARBOOK(iwl, "MPMEGR", at, 1, "STRU", "IN", lpu, a.st);
    ARBOOK(iwl, "MEGR", at, 0, "STRU", "IN", lpu, a.st);
    a.book("TNSTRS", nnp * mxnstr, "POST", "RE");
    a.book("U", 6 * nnp, "POST", "RE");
    a.book("DU", 6 * nnp, "SCRA", "RE");
    a.book("T_CORO", 9, "SCRA", "RE");
    for (std::string_view n : {"DUSUP", "USUP", "USUPPR", "SuSint"})
      a.book(n, 6 * nnpsup, "SCRA", "RE");
    a.book("UGSUP1", 6, "POST", "RE");
    a.book("TNROTS", 9 * nnpsup, "SCRA", "RE");
    a.book("SUPCOO", 3 * nnpsup, "SCRA", "RE");
    a.book("TNROT", 9 * nnp, "SCRA", "RE");
    a.book("CONLOA", 6 * nnp * nldcs, "STRU", "RE");
    a.book("CLOADI", 6 * nnp, "STRU", "RE");
    a.book("CUMLOA", 6 * nnp, "STRU", "RE");
    a.book("MEXLOA", nldcs, "STRU", "IN");
    a.book("MPLODN", nldcs + 1, "STRU", "IN");
    a.book("MLODNO", nldcs * nnp, "STRU", "IN");
    a.book("MLOTOT", nnp, "STRU", "IN");
    if (!a.ok()) return fail();
    // The identity as the rotation of the frame.
    double* tc = a.r("T_CORO");
    if (tc == nullptr) return fail();
    for (int j = 0; j < 9; ++j) tc[j] = (j % 4 == 0) ? 1.0 : 0.0;
    // Result kinds and the "no value yet" mark.
    std::int32_t* mnpres = a.i("MNPRES");
    if (!a.ok()) return fail();
    for (int k = 0; k < neres; ++k) mnpres[k] = k + 1;
    for (std::string_view n : {"TNPRES", "TELRES", "TELRES2"}) {
      double* t = a.r(n);
      const std::int32_t len = ARSIZE(iwl, n, lpu, a.st);
      if (!a.ok()) return fail();
      std::fill(t, t + len, kNoResult);
    }
    // Temperature arrays with their least sizes.
    mxthpr = mxthpr < 1 ? 3 : mxthpr;
    mxdppr = mxdppr < 1 ? 6 : mxdppr;
    mxtpel = result_at_least(mxtpel, 1);
    ndepcy = result_at_least(ndepcy, 1);
    a.put("MXTHPR", mxthpr);
    a.put("MXDPPR", mxdppr);
    a.put("MXTPEL", mxtpel);
    a.put("NDEPCY", ndepcy);
    a.book("TEMPT", nel * mxtpel, "SCRA", "RE");
    a.book("TEMPI", nel * mxtpel, "SCRA", "RE");
    a.book("TMPDEP", mxdppr * ndepcy, "SCRA", "RE");
    a.book("MATDEP", nma * mxthpr, "SCRA", "IN");
    if (!a.ok()) return fail();
    double* tmpdep = a.r("TMPDEP");
    std::int32_t* matdep = a.i("MATDEP");
    if (!a.ok()) return fail();
    const std::array<double, 6> curve = {0.0, 2.0, 0.0, 1.0, 1000.0, 1.0};
    std::copy_n(curve.begin(), std::min(6, mxdppr * ndepcy), tmpdep);
    std::fill(matdep, matdep + std::max(nma * mxthpr, 1), 1);
    // The result-table sizes of the pass, when the transfer left them open.
    if (a.get("NNPRES") < 1) a.put("NNPRES", neres);
    if (a.get("NELRES") < 1) a.put("NELRES", neres);
    if (a.get("NELRES2") < 1) a.put("NELRES2", kSecondTableRows);
  } else {
    const int nwevec = a.get("NWEVEC"), nwesel = a.get("NWESEL"), nesky = a.get("NESKY");
    const int neq = a.get("NEQ"), mxelhi = a.get("MXELHI");
    if (!a.ok()) return fail();
    for (std::string_view n : {"TFLE", "TDFLE", "TUPLE", "TDUPLE"})
      a.book(n, nwevec, "SCRA", "RE");
    a.book("ESKEL", nwesel, "SCRA", "RE");
    for (std::string_view n : {"SYSSTF", "SYSSTG", "STFBCK"}) a.book(n, nesky, "SCRA", "RE");
    a.book("SYSVEC", 2 * neq, "SCRA", "RE");
    a.book("VECBCK", 2 * neq, "SCRA", "RE");
    a.book("UNBALQ", neq, "SCRA", "RE");
    a.book("ERRNRM", 5, "SCRA", "RE");
    a.book("ELHIST", mxelhi, "SCRA", "RE");
    a.book("TROT", 9 * nel, "SCRA", "RE");
    a.book("MNT", nnp, "SCRA", "IN");
    if (a.ok() && a.get("nSpring") >= 1) book_spring_arrays(a, nel);
  }
  a.put("NWIWL", ARUSED(iwl));
  a.put("NERR", 5);
  a.put("NELGRP", 0);
  DMSOPT(iwl, 1);
  if (!a.ok()) return fail();
}

void KMB_ClrNodRes(double* tnpres, const std::int32_t* mnpres, int nnp, int nnpres) {
  for (int k = 0; k < nnpres; ++k) {
    const int p = mnpres[k];
    if (p < 1 || p > nnpres) continue;
    std::fill(tnpres + static_cast<long>(nnp) * (p - 1), tnpres + static_cast<long>(nnp) * p,
              0.0);
  }
}

void Elres2Nod(int iel, const double* block, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               double* tnpres, const std::int32_t* mnpres, int nnp, int nnpres, int lpu,
               int& ierr) {
  const int first = mpmnpc[iel - 1], nodes = mpmnpc[iel] - first;
  for_each_result_kind(block, nodes, mnpres, nnpres, [&](int p, int v, double value) {
    double& slot = tnpres[static_cast<long>(nnp) * (p - 1) + mnpc[first - 1 + v] - 1];
    if (std::abs(value) > std::abs(slot)) slot = value;
  });
  (void)lpu;
  (void)ierr;
}

void Sto_ElRes3(int iel, const double* block, const std::int32_t* meltyp,
                const std::int32_t* mpmnpc, double* telres, const std::int32_t* melres,
                int nwmnpc, int nelres, int lpu, int& ierr) {
  (void)meltyp;
  (void)lpu;
  (void)ierr;
  const int first = mpmnpc[iel - 1], nodes = mpmnpc[iel] - first;
  for_each_result_kind(block, nodes, melres, nelres, [&](int p, int j, double value) {
    telres[static_cast<long>(nwmnpc) * (p - 1) + first - 1 + j] = value;
  });
}

void Sto_SprRes(int iel, const double* hist, const std::int32_t* mpmnpc, int nwmnpc,
                double* telres2, int nelres2, int lpu, int& ierr) {
  (void)lpu;
  (void)ierr;
  const int w = nint(hist[6]);
  // h(w + offset), 1-based, for positions 1-2 and 3-4 of each row.
  static constexpr std::array<std::array<int, 2>, 9> rows = {{
      {16, 17}, {14, 15}, {11, 13}, {10, 12}, {6, 8}, {7, 9}, {2, 4}, {3, 5}, {0, 1}}};
  auto h = [&](int off) { return hist[w + off - 1]; };
  const int first = mpmnpc[iel - 1], nodes = mpmnpc[iel] - first;
  for (int r = 0; r < static_cast<int>(rows.size()) && r < nelres2; ++r) {
    double* row = telres2 + static_cast<long>(nwmnpc) * r + first - 1;
    for (int j = 0; j < std::min(nodes, 4); ++j) row[j] = h(j < 2 ? rows[r][0] : rows[r][1]);
  }
}

void Mk_ICERES2(int nelres2, std::int32_t* iceres2, int lpu, int& ierr) {
  static const std::array<std::string, kSecondTableRows> headings = {
      " CTOD",  "J-integral", "Stress intensity factor (KI)",
      "T-stress", "Force",   "Moment",
      "Displacement", "Rotation", "Plastic strain", ""};
  const int n = std::min(nelres2, kSecondTableRows);
  int st = 0;
  CH2INT(headings.data(), iceres2, kHeading, n, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, " * ERROR   IN ROUTINE Mk_ICERES2 *");
    ierr -= 1;
  }
}

void KMB_RESULT(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMB_RESULT ***");
    ierr = -1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nel = a.get("NEL"), nspring = a.get("nSpring"), nnp = a.get("NNP");
  const int nnpres = a.get("NNPRES"), nelres2 = a.get("NELRES2"), nelres = a.get("NELRES");
  const int nwmnpc = a.get("NWMNPC");
  if (!a.ok()) return fail();
  double* tnpres = a.r("TNPRES");
  const std::int32_t* mnpres = a.i("MNPRES");
  if (!a.ok()) return fail();
  KMB_ClrNodRes(tnpres, mnpres, nnp, nnpres);

  // The result block of one element call (kinds x values of up to ten nodes).
  std::array<double, 2 + 64 * 11> block{};
  std::array<double, 60> fc{};
  std::array<double, 3600> ek{};
  int istep = 0, ndof = 0;
  if (local_pointer_passes(iwl, rwl, nspring, ek.data(), block.data(), lpu) != 0) return fail();

  const std::string fin = element_instruction(kInstrFinalUpdate);
  for (int iel = 1; iel <= nel; ++iel) {
    const std::int32_t* meltyp = a.i("MELTYP");
    if (!a.ok()) return fail();
    const int type = meltyp[iel - 1];
    int es = 0;
    block.fill(0.0);
    switch (type) {
      case 24:
      case 25: {
        // The shell hands its result block over in the shell result record.
        std::vector<double>& record = ELRES_BUF();
        record.clear();
        auto* handler = type == 24 ? &QuadSh : &TRISH;
        handler(iwl, rwl, fin, iel, ek.data(), block.data(), fc.data(), lpu, es);
        if (es != 0) return fail();
        if (record.size() < 2) break;
        // A record shorter than its blocks claim is refused, not read beyond.
        const long nb = std::lround(record[0]), len = std::lround(record[1]);
        if (nb < 0 || len < 0 || static_cast<long>(record.size()) < 2 + nb * len) return fail();
        Elres2Nod(iel, record.data(), a.i("MNPC"), a.i("MPMNPC"), a.r("TNPRES"), a.i("MNPRES"),
                  nnp, nnpres, lpu, es);
        Sto_ElRes3(iel, record.data(), a.i("MELTYP"), a.i("MPMNPC"), a.r("TELRES"),
                   a.i("MELRES"), nwmnpc, nelres, lpu, es);
        break;
      }
      case kSpringFracture:
      case 48:
      case 49:
      case 491: {
        // A spring fills no result block: it adds nothing to the node
        // results, only its fracture-mechanics values to the second table.
        Spring00(iwl, rwl, fin, iel, istep, ndof, ek.data(), block.data(), lpu, es);
        if (es != 0) return fail();
        if (type == kSpringFracture) {
          const std::int32_t* mpelhi = a.i("MPELHI");
          const double* elhist = a.r("ELHIST");
          if (!a.ok()) return fail();
          Sto_SprRes(iel, elhist + (mpelhi[iel - 1] - 1), a.i("MPMNPC"), nwmnpc, a.r("TELRES2"),
                     nelres2, lpu, es);
        }
        break;
      }
      default:
        break;
    }
    if (es != 0 || !a.ok()) return fail();
  }
}

void KMBPGM_KeyData(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, " * ERROR   IN ROUTINE KMBPGM_KeyData *");
    ierr -= 1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int nel = a.get("NEL"), nnpres = a.get("NNPRES"), nelres = a.get("NELRES");
  const int nelres2 = a.get("NELRES2");
  if (!a.ok()) return fail();
  int st = 0;
  Mk_ICNRES(a.i("MNPRES"), nnpres, a.i("ICNRES"), lpu, st);
  a.book("MPERES", 20, "STRU", "IN");
  if (st != 0 || !a.ok()) return fail();
  constexpr int kKinds = 6;
  const std::array<std::int32_t, kKinds> counts = {nelres, 0, 0, 0, 0, 0};
  Mk_MpEres(a.i("MPERES"), kKinds, counts.data(), nelres, lpu, st);
  if (st != 0 || !a.ok()) return fail();
  Mk_ICERES(a.i("MELRES"), nelres, a.i("ICERES"), a.i("MPERES"), kKinds, lpu, st);
  if (st != 0 || !a.ok()) return fail();
  ARZERO(iwl, "ICERES2", lpu, a.st);
  Mk_ICERES2(nelres2, a.i("ICERES2"), lpu, st);
  if (st != 0 || !a.ok()) return fail();

  a.put("MXGLPR", kGlobalWords);
  a.put("MXSTEP", kGlobalSteps);
  a.put("LUNRAF", kKeyDataRafUnit);
  a.put("LTO", kUnitTerminalOut);
  a.put("MXICEGPR", kHeading);
  a.put("IDPROG", 11);
  a.put("LSTSTO", 1);
  a.book("MGLRES", kGlobalWords * kGlobalSteps, "STRU", "IN");
  a.book("TGLRES", kGlobalWords * kGlobalSteps, "STRU", "RE");
  for (std::string_view n : {"WALOPR"}) a.book(n, 1, "STRU", "RE");
  for (std::string_view n : {"NPSO", "MELSO"}) a.book(n, 1, "STRU", "IN");
  for (std::string_view n : {"TMIDFO", "UL", "TMIDU", "YLOC"})
    if (n != "UL" || optional_real_array(iwl, rwl, n) == nullptr) a.book(n, 1, "POST", "RE");
  a.book("MFRACT", nel, "POST", "IN");
  if (!a.ok()) return fail();
  ARZERO(iwl, "MGLRES", lpu, a.st);
  ARZERO(iwl, "TGLRES", lpu, a.st);
  std::int32_t* mglres = a.i("MGLRES");
  if (!a.ok()) return fail();
  for (int w : {1, 2, 3, 9, 10}) mglres[w - 1] = 1;
  Mk_ICNRES(a.i("MNPRES"), nnpres, a.i("ICNRES"), lpu, st);
  if (st != 0 || !a.ok()) return fail();

  // The results file: the result prefix, or "geo" when it is blank.
  std::string name(256, ' ');
  INT2CH(name, a.i("ICRPRE"), 256, lpu, st);
  if (st != 0 || !a.ok()) return fail();
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
  if (name.empty()) name = "geo";
  // The extension goes behind the name within the prefix's 256 characters.
  name.resize(256, ' ');
  ADDEXT(name, ".raf");
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::int32_t rst = 0;
  INIRAF("NEW", name, kRafArrays, kKeyDataRafUnit, lpu, kUnitTerminalOut, rst);
  if (rst != 0) return fail();
}

void KMBPGM_Store(std::int32_t* iwl, double* rwl, std::string_view text, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, " * ERROR   IN ROUTINE KMBPGM_Store *");
    ierr -= 1;
  };
  LocalArea a(iwl, rwl, lpu);
  const int e = a.get("LOADST"), lunraf = a.get("LUNRAF");
  std::int32_t* mglres = a.i("MGLRES");
  double* tglres = a.r("TGLRES");
  if (!a.ok() || e < 1 || e > kGlobalSteps) return fail();
  std::int32_t* mg = mglres + kGlobalWords * (e - 1);
  double* tg = tglres + kGlobalWords * (e - 1);
  for (int w : {1, 2, 9, 10}) mg[w - 1] = 1;
  mg[2] = e;
  tg[0] = e;
  tg[1] = 1.0;
  tg[2] = static_cast<double>(e) * e / 1000.0;
  tg[12] = e / 10.0;
  std::int32_t st = 0;
  if (text.starts_with("IniStore")) {
    ARSTOR(iwl, rwl, "**Store structure data **", 0, lunraf, lpu, st);
    if (st == 0) ARSTOR(iwl, rwl, "**Store result data    **", 1, lunraf, lpu, st);
  } else if (text.starts_with("ResStore")) {
    ARSTOR(iwl, rwl, "**Store result data    **", e, lunraf, lpu, st);
    a.put("LSTSTO", e);
    for (std::string_view n : {"MGLRES", "TGLRES", "MSTRU"})
      if (st == 0) ARSTO1(iwl, rwl, n, e, lunraf, lpu, st);
  } else {
    st = -1;
  }
  if (st != 0 || !a.ok()) return fail();
}

}  // namespace zanto
