// The module's stand-alone run (see superelement_program.h).
#include "elements/superelement/superelement_program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/superelement/superelement_condensation.h"
#include "elements/superelement/superelement_input.h"
#include "elements/superelement/superelement_keywords.h"
#include "elements/superelement/superelement_loads.h"
#include "elements/superelement/superelement_results.h"
#include "elements/superelement/superelement_setup_area.h"
#include "elements/superelement/superelement_update.h"
#include "input/identifier_vocabulary.h"
#include "input/keyword_records.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "model/searches_and_tables.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The print unit of a stand-alone run.
constexpr int kStandAlonePrint = 17;
// The most load steps of a stand-alone run and the share of load case 1
// each step applies.
constexpr int kMaxLoadSteps = 10;
constexpr double kStepLoadFactor = 0.5;
// Loads below this sum of magnitudes do not load a node.
constexpr double kLoadedNode = 1e-10;
// Array slots of the module's own input area.
constexpr int kInputAreaArrays = 200;
// The store of the module's own input holds the counts the sizing pass of
// a whole QAF structure puts (some hundreds of names): it is as large as the
// analysis's own store, where 610 words (200 names) would overflow.
constexpr int kStoreWords = 6010;
constexpr int kPrefixWords = 256;
constexpr int kTextWords = 2560;

// The result prefix kept from the input area between "Read Data" and
// "Transfer KeyData".
struct KeptPrefix {
  std::array<std::int32_t, kPrefixWords> words{};
};
KeptPrefix& kept_prefix() {
  static KeptPrefix k;
  return k;
}

// Keeps the result prefix of the area iw.
void keep_prefix(std::int32_t* iw, int lpu, int& st) {
  std::int32_t e = 0;
  const std::int32_t* icrpre = int_array_at(iw, "ICRPRE", lpu, e);
  if (icrpre == nullptr) {
    st = -1;
    return;
  }
  std::copy(icrpre, icrpre + kPrefixWords, kept_prefix().words.begin());
}

// Whether instr begins with text.
bool begins(std::string_view instr, std::string_view text) {
  return instr.substr(0, text.size()) == text;
}

bool all_zero(const std::int32_t* codes) {
  return std::all_of(codes, codes + 6, [](std::int32_t c) { return c == 0; });
}

double load_magnitude(const double* loads) {
  double s = 0.0;
  for (int k = 0; k < 6; ++k) s += std::fabs(loads[k]);
  return s;
}

// Points one record of mxkmbloa values holds: values 7k..7k+6 must fit.
int points_per_record(int mxkmbloa) { return std::max(0, (mxkmbloa - 6) / 7); }

}  // namespace

// ---------------------------------------------------------------- load records

int kmb_load_records_needed(int nnp, int nldcs, const double* conloa, int mxkmbloa) {
  const int per = points_per_record(mxkmbloa);
  int records = 0;
  for (int lc = 0; lc < nldcs; ++lc) {
    int points = 0;
    for (int i = 0; i < nnp; ++i)
      if (load_magnitude(conloa + 6 * (static_cast<std::ptrdiff_t>(lc) * nnp + i)) >= kLoadedNode)
        ++points;
    if (points > 0 && per > 0) records += (points + per - 1) / per;
  }
  return records;
}

void KmbPgm_Loa(int nnp, int nldcs, const std::int32_t* mexloa, const double* conloa, int npts,
                int& nrec, int mxkmbloa, double* kmbloa, const double* xnode, const double* xpts,
                int lpu, int& ierr) {
  nrec = 0;
  const int per = points_per_record(mxkmbloa);
  if (per < 1) {
    write_line(lpu, "*** ERROR IN KmbPgm_Loa ***");
    write_line(lpu, detail_i10("   Values per load record too few : ", mxkmbloa));
    ierr = -1;
    return;
  }
  for (int lc = 0; lc < nldcs; ++lc) {
    double* rec = nullptr;
    int k = 0;
    for (int i = 0; i < nnp; ++i) {
      const double* loads = conloa + 6 * (static_cast<std::ptrdiff_t>(lc) * nnp + i);
      if (load_magnitude(loads) < kLoadedNode) continue;
      if (rec == nullptr || k == per) {
        rec = kmbloa + static_cast<std::ptrdiff_t>(nrec) * mxkmbloa;
        std::fill(rec, rec + mxkmbloa, 0.0);
        ++nrec;
        k = 0;
        rec[0] = mexloa[lc];
        rec[5] = 101.0;
      }
      ++k;
      rec[1] = k;
      rec[7 * k - 1] = NEARPT(xnode + 3 * static_cast<std::ptrdiff_t>(i), xpts, npts);
      for (int j = 0; j < 6; ++j) rec[7 * k + j] = loads[j];
    }
  }
}

void KmbPgm_Bou(int n1, const std::int32_t* iboun1, const double* x1, int n2,
                std::int32_t* iboun2, const double* x2, int, int&) {
  for (int i = 0; i < n1; ++i) {
    const std::int32_t* codes = iboun1 + 6 * static_cast<std::ptrdiff_t>(i);
    if (all_zero(codes)) continue;
    const int j = NEARPT(x1 + 3 * static_cast<std::ptrdiff_t>(i), x2, n2);
    if (j < 1) continue;
    std::copy(codes, codes + 6, iboun2 + 6 * static_cast<std::ptrdiff_t>(j - 1));
  }
  for (int j = 0; j < n2; ++j) {
    std::int32_t* codes = iboun2 + 6 * static_cast<std::ptrdiff_t>(j);
    if (all_zero(codes)) continue;
    for (int k = 0; k < 6; ++k)
      if (codes[k] == 4) codes[k] = 0;
  }
}

// ---------------------------------------------------------------- input

void KMBPGM_Par(std::int32_t* iw, double* rw, int lpu, int& ierr) {
  ModelArrays m(iw, rw, lpu);
  const int nnp = m.get("NNP");
  bool ok = m.ok() && m.book("TRANS0", 12, "STRU", "RE") &&
            m.book("X_INI", 3 * nnp, "STRU", "RE") && m.book("BEAMPR", 9, "SKIP", "RE");
  if (ok) {
    const double* tcoord = m.R("TCOORD");
    double* x_ini = m.R("X_INI");
    double* trans0 = m.R("TRANS0");
    ok = m.ok();
    if (ok) {
      std::copy(tcoord, tcoord + 3 * nnp, x_ini);
      std::fill(trans0, trans0 + 12, 0.0);
      trans0[0] = trans0[4] = trans0[8] = 1.0;
    }
  }
  if (!ok) {
    write_line(lpu, " * ERROR   IN ROUTINE KMBPGM_Par *");
    --ierr;
  }
}

void KMBPGM_ReadIn(std::int32_t* iw, double* rw, int niw, int& lpu, int& ierr) {
  lpu = kStandAlonePrint;
  const int print = lpu;
  auto fail = [&] {
    write_line(print, "*** ERROR IN KMBPGM_ReadIn ***");
    --ierr;
  };
  std::int32_t e = 0;
  // 1. The area, its store, the prefix and the text area.
  DMSOPN_32(iw, niw, -(kInputAreaArrays + 3), 0, lpu, e);
  if (e != 0) return fail();
  ARINIT(iw, std::span<const std::string_view>(), 8, kInputAreaArrays, 1, lpu, e);
  std::int32_t at = 0;
  ARBOOK(iw, "MSTRU", at, kStoreWords, "STRU", "IN", lpu, e);
  if (e != 0) return fail();
  int s = 0;
  STROPN(iw + (at - 1), kStoreWords, 1, 1, lpu, s);
  ARBOOK(iw, "ICRPRE", at, kPrefixWords, "SKIP", "IN", lpu, e);
  ARZERO(iw, "ICRPRE", lpu, e);
  ARBOOK(iw, "ICTEXT", at, kTextWords, "STRU", "IN", lpu, e);
  ARZERO(iw, "ICTEXT", lpu, e);
  if (e != 0 || s != 0) return fail();
  iw[at - 1] = 256;
  iw[at] = 10;
  auto mstru = [&] { return int_array_at(iw, "MSTRU", lpu, e); };
  const int nwscra = (niw / 2) / 3;
  PTSTRU(mstru(), "NWIW", niw, lpu, s);
  PTSTRU(mstru(), "NWSCRA", nwscra, lpu, s);
  // 2. The input-record store.
  for (const char* name : {"MNUMB", "MFIRST", "MLAST"}) {
    ARBOOK(iw, name, at, kIdentifierSlots, "SKIP", "IN", lpu, e);
    ARZERO(iw, name, lpu, e);
  }
  std::int32_t first = 0;
  ARBOOK(iw, "SCRTCH", first, nwscra, "SKIP", "RE", lpu, e);
  if (e != 0 || s != 0) return fail();
  // 3. Title lines and default units.
  std::array<std::string, kKmbTitleLines> header;
  PTSTRU(mstru(), "NHDLIN", kKmbTitleLines, lpu, s);
  int st = 0;
  INIKMB(mstru(), header, lpu, st);
  if (st != 0 || s != 0) return fail();
  const int lto = GTSTRU(mstru(), "LTO", lpu, s);
  // 4-5. Banner, files and control keywords, print-file banner.
  KMB_Banner("03-02-15", "0.9", 1, lto);
  auto arrays_ok = [&](std::int32_t*& mnumb, std::int32_t*& mfirst, std::int32_t*& mlast) {
    mnumb = int_array_at(iw, "MNUMB", lpu, e);
    mfirst = int_array_at(iw, "MFIRST", lpu, e);
    mlast = int_array_at(iw, "MLAST", lpu, e);
    return e == 0;
  };
  std::int32_t *mnumb = nullptr, *mfirst = nullptr, *mlast = nullptr;
  if (!arrays_ok(mnumb, mfirst, mlast)) return fail();
  first = ARGTIP(iw, "SCRTCH", lpu, e);
  KMBINP(mstru(), mnumb, mfirst, mlast, int_array_at(iw, "ICRPRE", lpu, e), rw, first, header,
         lpu, st);
  if (st != 0 || e != 0) return fail();
  KMB_Banner("03-02-15", "0.9", 2, lpu);
  // 6. Sizing, model arrays, structure, mesh parameters, the added arrays.
  if (!arrays_ok(mnumb, mfirst, mlast)) return fail();
  KMBKEY(mstru(), mnumb, rw, mfirst, mlast, lpu, st);
  if (st != 0) return fail();
  KMBMAN(iw, rw, mstru(), lpu, st);
  if (st != 0) return fail();
  if (!arrays_ok(mnumb, mfirst, mlast)) return fail();
  KMBSTR(iw, rw, mfirst, mlast, rw, mstru(), lpu, st);
  if (st != 0) return fail();
  if (!arrays_ok(mnumb, mfirst, mlast)) return fail();
  KMBPAR(iw, rw, mfirst, mlast, mstru(), lpu, st);
  if (st != 0) return fail();
  KMBPGM_Par(iw, rw, lpu, st);
  if (st != 0) return fail();
  // 7. The store is no longer needed.
  for (const char* name : {"SCRTCH", "MLAST", "MFIRST", "MNUMB"}) ARFREE(iw, name, "NOCLEAN", lpu, e);
  PTSTRU(mstru(), "NWSCRA", 0, lpu, s);
  if (e != 0 || s != 0) return fail();
}

void KMBPGM_Lev1Inp_2(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  ModelArrays m(iwl, rwl, lpu);
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN KMBPGM_Lev1Inp_2 ***");
    ierr = -1;
  };
  const int nnp = m.get("NNP") + m.get("NNPZON"), nldcs = m.get("NLDCS");
  if (!m.ok()) return fail();
  const int needed = kmb_load_records_needed(nnp, nldcs, m.R("CONLOA"), kKmbLoadRecordLength);
  if (!m.ok() ||
      !m.book("KMBLOA", kKmbLoadRecordLength * std::max(nldcs, needed), "STRU", "RE") ||
      !m.book("KMBLC", kKmbLoadListLength, "SKIP", "RE"))
    return fail();
  int nrec = 0, st = 0;
  const double* tcoord = m.R("TCOORD");
  KmbPgm_Loa(nnp, nldcs, m.I("MEXLOA"), m.R("CONLOA"), nnp, nrec, kKmbLoadRecordLength,
             m.R("KMBLOA"), tcoord, tcoord, lpu, st);
  if (st != 0 || !m.ok()) return fail();
  m.put("NKMBLOA", nrec);
  m.put("MXKMBLOA", kKmbLoadRecordLength);
  m.put("NWKMBLC", kKmbLoadListLength);
  double* conloa = m.R("CONLOA");
  if (!m.ok()) return fail();
  std::fill(conloa, conloa + 6 * static_cast<std::ptrdiff_t>(nnp) * nldcs, 0.0);
}

void KMBPGM_Lev1Inp_1(std::int32_t* iwl, double* rwl, int niwl, int& lpu, int& ierr) {
  int st = 0;
  KMBPGM_ReadIn(iwl, rwl, niwl, lpu, st);
  ModelArrays m(iwl, rwl, lpu);
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN KMBPGM_Lev1Inp_1 ***");
    ierr = -1;
  };
  if (st != 0) return fail();
  const int nel = m.get("NEL"), nnp = m.get("NNP"), nma = m.get("NMA");
  const int mxmapr = m.get("MXMAPR"), nldcs = m.get("NLDCS");
  if (!m.ok()) return fail();
  if (!m.book("MELEDG", nel, "SCRA", "IN") || !m.book("TELEDG", nel, "SCRA", "RE") ||
      !m.book("MELMOD", nel, "STRU", "IN") || !m.book("CEQDAT", 3 * nnp, "SCRA", "RE") ||
      !m.book("TGEPA", mxmapr * nma, "STRU", "RE") ||
      !m.book("KMBLOA", kKmbLoadRecordLength * nldcs, "STRU", "RE") ||
      !m.book("KMBLC", kKmbLoadListLength, "SKIP", "RE"))
    return fail();
  // The arrays the shell elements read that the transfer of a level-2 mesh
  // books (zero-filled): element activity and transformations, hardening
  // parameters, user fracture records and the initial coordinates.
  const int mxhapr = std::max(m.get("MXHAPR"), 0);
  struct Extra {
    const char* name;
    int length;
    const char* type;
  };
  const Extra extras[] = {{"MELACT", nel, "IN"},
                          {"MELTRANS", nel, "IN"},
                          {"THAPA", nma * mxhapr, "RE"},
                          {"TUSFRA", 0, "RE"},
                          {"TCOOR0", 3 * nnp, "RE"}};
  for (const Extra& x : extras) {
    if (!m.book(x.name, x.length, "STRU", x.type)) return fail();
    std::int32_t x0 = 0;
    if (x.length > 0) ARZERO(iwl, x.name, lpu, x0);
    if (x0 != 0) return fail();
  }
  std::int32_t xc = 0;
  arcopy_2(iwl, "TCOORD", "TCOOR0", lpu, xc);
  if (xc != 0) return fail();
  const std::int32_t* meltyp = m.I("MELTYP");
  std::int32_t* melmod = m.I("MELMOD");
  if (!m.ok()) return fail();
  int nspring = 0;
  for (int e = 0; e < nel; ++e) {
    melmod[e] = meltyp[e] == 241 ? 3 : 1;
    if (meltyp[e] == 241) ++nspring;
  }
  std::int32_t x = 0;
  arcopy_2(iwl, "TCRGEO", "TGEPA", lpu, x);
  if (x != 0) return fail();
  m.put("ISOLVR", 1);
  m.put("MXELRE", 20);
  m.put("nSpring", nspring);
  if (!m.ok()) return fail();
  KMBPGM_Lev1Inp_2(iwl, rwl, lpu, st);
  if (st != 0) return fail();
}

void KMBPGM_Gl2Loc(std::int32_t* iw, double* rw, std::int32_t* iwl, double* rwl, int lpu,
                   int& ierr) {
  ModelArrays in(iw, rw, lpu), loc(iwl, rwl, lpu);
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN KMBPGM_Gl2Loc ***");
    ierr = -1;
  };
  const int nnp = in.get("NNP"), nldcs = in.get("NLDCS");
  const int nnpl = loc.get("NNP");
  in.get("NEL");
  loc.get("NEL");
  loc.get("NLDCS");
  if (!in.ok() || !loc.ok()) return fail();
  const int needed = kmb_load_records_needed(nnp, nldcs, in.R("CONLOA"), kKmbLoadRecordLength);
  if (!in.ok() ||
      !in.book("KMBLOA", kKmbLoadRecordLength * std::max(nldcs, needed), "STRU", "RE") ||
      !in.book("KMBLC", kKmbLoadListLength, "SKIP", "RE"))
    return fail();
  int st = 0;
  KmbPgm_Bou(nnp, in.I("NBOUN"), in.R("TCOORD"), nnpl, loc.I("NBOUN"), loc.R("TCOORD"), lpu, st);
  if (st != 0 || !in.ok() || !loc.ok()) return fail();
  int nrec = 0;
  KmbPgm_Loa(nnp, nldcs, in.I("MEXLOA"), in.R("CONLOA"), nnpl, nrec, kKmbLoadRecordLength,
             in.R("KMBLOA"), in.R("TCOORD"), loc.R("TCOORD"), lpu, st);
  if (st != 0 || !in.ok() || !loc.ok()) return fail();
  // Both stores carry the load-record counts: the input area's for the copy
  // of its records into the local model, the local model's for its loads.
  for (ModelArrays* m : {&in, &loc}) {
    m->put("NKMBLOA", nrec);
    m->put("MXKMBLOA", kKmbLoadRecordLength);
    m->put("NWKMBLC", kKmbLoadListLength);
  }
  if (!in.ok() || !loc.ok()) return fail();
}

// ---------------------------------------------------------------- solution

void KMBPGM_Solve(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  ModelArrays m(iwl, rwl, lpu);
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN KMBPGM_Solve ***");
    ierr = -1;
  };
  m.get("NESKY");
  const int neq = m.get("NEQ"), neq1 = m.get("NEQ1");
  m.get("NEQ2");
  const int ndof = m.get("NDOF"), isolvr = m.get("ISOLVR");
  double tol = m.getr("TOL");
  if (!(tol > 0.0)) tol = 1e-20;
  std::int32_t* msol = m.I("MSOL");
  if (!m.ok()) return fail();
  const int nws = MSOLWS(isolvr, msol);
  if (nws < 0 || !m.book("TSCRA", std::max(nws, 1), "SKIP", "RE")) return fail();
  std::int32_t ieqerr = 0, kount = 0, st = 0;
  double ratio = 0.0, detlog = 0.0;
  MSOLVE(isolvr, 3, m.I("MSOL"), ieqerr, m.R("SYSSTF"), m.R("SYSVEC"), m.R("TSCRA"), &tol, neq,
         neq1, 1, kount, ratio, detlog, lpu, st);
  if (!m.ok() || st != 0 || !m.release("TSCRA", "NOCLEAN")) return fail();
  double* du = m.R("DU");
  if (!m.ok()) return fail();
  std::fill(du, du + ndof, 0.0);
  GETEVC(m.R("SYSVEC"), m.R("TTCC"), m.I("MPMCEQ"), m.I("MMCEQ"), m.I("MEQN"), 1.0, 1.0, ndof, du);
  if (!m.ok()) return fail();
}

namespace {

// The load-step loop of "Solve System": each step one linear solution
// under 0.5 x load case 1 with the tangent stiffness of its start.
void solve_system(std::int32_t* iw, double* rw, std::int32_t* iwl, double* rwl, int lpu,
                  int& ierr) {
  static constexpr double kLoadList[3] = {1.0, 1.0, kStepLoadFactor};
  ModelArrays m(iwl, rwl, lpu);
  for (;;) {
    const int t = m.get("LOADST");
    const int nlonotot = m.get("nLoNoTot");
    if (!m.ok()) {
      ierr = -1;
      return;
    }
    if (t + 1 > kMaxLoadSteps) return;
    const int step = t + 1;
    m.put("ITER", 0);
    m.put("LOADST", step);
    write_line(kUnitTerminalOut, Edit(" .. Load Step: ").i(step, 5).str());
    int st = 0;
    KMBSTF(iwl, rwl, lpu, st);
    if (st == 0) KMBLOA(iwl, rwl, kLoadList, lpu, st);
    if (st == 0) KMBPGM_Solve(iwl, rwl, lpu, st);
    if (st == 0) KMBUpdSys(iwl, rwl, lpu, st);
    if (st == 0) {
      const double* cloadi = m.R("CLOADI");
      const std::int32_t* mlotot = m.I("MLOTOT");
      double* cumloa = m.R("CUMLOA");
      if (m.ok())
        KMB_CumLoa(cloadi, mlotot, nlonotot, cumloa, 1.0);
      else
        st = -1;
    }
    if (st == 0) KMBELM(iwl, rwl, iw, rw, lpu, st);
    if (st == 0) KMB_RESULT(iwl, rwl, lpu, st);
    if (st == 0) KMBPGM_Store(iwl, rwl, step == 1 ? "IniStore" : "ResStore", lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
  }
}

}  // namespace

void KMBPGM(std::int32_t* iw, double* rw, int niw, std::int32_t* iwl, double* rwl,
            std::string_view instr, int lpu, int& ierr) {
  int st = 0;
  if (begins(instr, "Read Data")) {
    int print = lpu;
    KMBPGM_ReadIn(iw, rw, niw, print, st);
    lpu = print;
    if (st == 0) keep_prefix(iw, lpu, st);
  } else if (begins(instr, "Transfer Loads, Boundary etc.")) {
    KMBPGM_Gl2Loc(iw, rw, iwl, rwl, lpu, st);
  } else if (begins(instr, "Transfer KeyData")) {
    std::int32_t e = 0;
    std::int32_t* icrpre = int_array_at(iwl, "ICRPRE", lpu, e);
    if (icrpre != nullptr)
      std::copy(kept_prefix().words.begin(), kept_prefix().words.end(), icrpre);
    else
      st = -1;
    if (st == 0) KMBPGM_KeyData(iwl, rwl, lpu, st);
  } else if (begins(instr, "Solve System")) {
    solve_system(iw, rw, iwl, rwl, lpu, st);
  } else {
    st = -1;
  }
  if (st != 0) {
    write_line(lpu, "*** ERROR IN KMBPGM ***");
    --ierr;
  }
}

// ---------------------------------------------------------------- the driver's stand-alone phase

void kombra_stand_alone_input(std::int32_t* iw, double* rw, int niw, std::int32_t* iwl,
                              double* rwl, int niwl, bool& level1, int& ierr) {
  level1 = false;
  unit_write_prompt(kUnitTerminalOut, " Type L if Level 1 analysis, else hit enter:  ");
  std::string answer;
  if (unit_read_line(kUnitTerminalIn, answer, 40) < 0) {
    write_line(kUnitTerminalOut, "");
    ierr = -1;
    return;
  }
  UPCASE(answer);
  int lpu = kStandAlonePrint, st = 0;
  if (!answer.empty() && answer[0] == 'L') {
    level1 = true;
    write_line(kUnitTerminalOut, "  Level 1 input selected.  ");
    write_line(kUnitTerminalOut, "  Specify complete FE mesh.");
    KMBPGM_Lev1Inp_1(iwl, rwl, niwl, lpu, st);
    // The result prefix of this input names the results file, as the
    // prefix of a level-2 input does.
    if (st == 0) keep_prefix(iwl, lpu, st);
  } else {
    write_line(kUnitTerminalOut, "  Level 2 input selected.  ");
    write_line(kUnitTerminalOut, "  Specify cross section data:");
    KMBPGM(iw, rw, niw, iwl, rwl, "Read Data", lpu, st);
  }
  if (st != 0) ierr = -1;
}

void kombra_stand_alone_solve(std::int32_t* iw, double* rw, int niw, std::int32_t* iwl,
                              double* rwl, int lpu, int& ierr) {
  int st = 0;
  KMBPGM(iw, rw, niw, iwl, rwl, "Transfer KeyData", lpu, st);
  if (st == 0) KMBPGM(iw, rw, niw, iwl, rwl, "Solve System", lpu, st);
  if (st != 0) ierr = -1;
}

void kombra_stand_alone_end(int status, int lpu, int lto) {
  if (status == 0) {
    for (int unit : {lpu, lto}) {
      for (int k = 0; k < 3; ++k) write_line(unit, "");
      write_line(unit, "  ========  A N A L Y S I S");
      write_line(unit, "      C O M P L E T E D    ========");
    }
  }
  unit_close(lpu);
}

}  // namespace zanto
