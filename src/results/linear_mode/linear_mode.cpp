// The linear-mode ("force to stress") analysis driver: unit load cases
// solved once on the stiffness of the first assembly, the hot-spot
// stresses of the weld-line shells collected for each, and the transfer
// tables and the fatigue command package written.
#include "results/linear_mode/linear_mode.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/program_identity.h"
#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "linalg/solver_interface.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"
#include "results/linear_mode/lin_steps.h"

namespace zanto {

namespace {

constexpr int kLinTerminal = kUnitTerminalOut;

void lm_say(std::string_view text) { unit_write_line(kLinTerminal, text); }

// A line of the banner frame: "-----" text "------", 48 characters.
std::string lm_framed(std::string_view text) {
  std::string s = "-----" + std::string(text);
  s.resize(42, ' ');
  return s + "------";
}

void lm_banner() {
  const std::string dashes(48, '-');
  lm_say("");
  lm_say("");
  for (int i = 0; i < 3; ++i) lm_say(dashes);
  lm_say("-----            V E D E - F2S            ------");
  lm_say("-----  Linear Mode analysis. F2S Calc.    ------");
  lm_say(lm_framed("  " + std::string(kProgramName) + " Version " + std::string(kProgramVersion)));
  lm_say(lm_framed("  Built " __DATE__));
  lm_say(lm_framed(""));
  for (int i = 0; i < 2; ++i) lm_say(dashes);
}

bool lm_is_hot_spot(int type, int weld) { return (type == 24 || type == 25) && weld >= 1; }

// A real table that may be empty (no storage behind its name): a word of
// the caller's then, which nothing reads.
double* lm_table(ModelArrays& m, std::string_view name, double* empty) {
  return m.size(name) > 0 ? m.R(name) : empty;
}

}  // namespace

void Linear_Mode(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  auto fail = [&]() {
    MSGSTO(lpu, -1, "*** ERROR IN Linear_Mode ***", "Store");
    ierr = -1;
  };
  lm_banner();
  ModelArrays m(iwa, rwa, lpu);
  const int nel = m.get("NEL"), nnp = m.get("NNP"), neq = m.get("NEQ");
  const int nforrhs = m.get("nForRHS"), naccrhs = m.get("nAccRHS"), nrhside = m.get("nRHside");
  const int nf2sdata = m.get("nF2SData");
  const int lpuf2s = m.get("LPUF2S"), lpua2s = m.get("LPUA2S"), lpuk64 = m.get("LPUK64");
  const int isolvr = m.get("ISOLVR"), mxelnp = m.get("MXELNP"), mxgepr = m.get("MXGEPR");
  const int if2s_id = m.get("iF2S_ID"), if2s_str = m.get("iF2S_Str");
  const double epssol = m.getr("EPSSOL");
  // The values per hot spot, as the result collection limits them.
  int natt = m.get("nF2S_Att");
  if (natt < 1 || natt > 3) natt = 3;
  // Every array the steps need must be there before anything is booked.
  const char* ints[] = {"MELEX", "MELTYP", "MELGEO", "MNPEX",  "MNPC",   "MPMNPC", "MPF2SDAT",
                        "ICRPRE", "MPELHI", "MSOL",  "MELWELD", "MPAR",  "MADOF",  "MEQN",
                        "MPMCEQ", "MMCEQ",  "MNT",   "MELNP",  "MNELNP", "MELRES"};
  const char* reals[] = {"TCRGEO", "F2SDATA", "ELHIST", "TK",    "TTCC",
                         "TROT",   "TNMASS",  "TNROT",  "TELRES"};
  for (const char* name : ints) m.I(name);
  for (const char* name : reals) m.R(name);
  if (!m.ok()) return fail();
  const std::int32_t* meltyp = m.I("MELTYP");
  const std::int32_t* melweld = m.I("MELWELD");
  int nhot = 0;
  for (int e = 1; e <= nel; ++e) nhot += lm_is_hot_spot(meltyp[e - 1], melweld[e - 1]) ? 1 : 0;
  if (nhot == 0) return;
  m.put("nHot", nhot);
  if (!m.book("TSCRA", std::max(MSOLWS(isolvr, m.I("MSOL")), 0), "SKIP", "RE")) return fail();

  lm_say(Edit(" NEQ      :").i(neq, 12).str());
  lm_say(Edit(" nRHside  :").i(nrhside, 12).str());
  lm_say(Edit(" nForRHS  :").i(nforrhs, 12).str());
  lm_say(Edit(" nAccRHS  :").i(naccrhs, 12).str());
  lm_say(Edit(" nHot     :").i(nhot, 12).str());
  lm_say(Edit(" ISOLVR   :").i(isolvr, 12).str());
  lm_say(Edit(" EPSSOL   :").e(epssol, 12, 4).str());
  lm_say(Edit(" StressOpt:").i(if2s_str, 12).str());

  if (!m.book("MPF2S", 2, "SCRA", "IN") || !m.book("F2S", nhot * natt * nforrhs, "SCRA", "RE") ||
      !m.book("MPA2S", 2, "SCRA", "IN") || !m.book("A2S", nhot * natt * naccrhs, "SCRA", "RE") ||
      !m.book("RHSIDE", neq * nrhside, "SCRA", "RE") || !m.book("TSCRA2", 6 * nnp, "SKIP", "RE") ||
      !m.book("MHOT", nhot, "SKIP", "IN") || !m.book("TNROTBCK", 9 * nnp, "SKIP", "RE"))
    return fail();
  std::int32_t st = 0;
  arcopy_2(iwa, "TNROT", "TNROTBCK", lpu, st);
  for (const char* name : {"MPF2S", "F2S", "RHSIDE", "TSCRA2", "MHOT"}) ARZERO(iwa, name, lpu, st);
  if (st != 0) return fail();
  {
    std::int32_t* mhot = m.I("MHOT");
    meltyp = m.I("MELTYP");
    melweld = m.I("MELWELD");
    if (!m.ok()) return fail();
    int h = 0;
    for (int e = 1; e <= nel; ++e) {
      if (lm_is_hot_spot(meltyp[e - 1], melweld[e - 1])) mhot[h++] = e;
    }
  }

  // Steps 1 to 3: histories, right-hand sides, one solution for all.
  int status = 0;
  double empty[1] = {0.0};
  lm_say(" Calling   LIN_0010 ");
  LIN_0010(m.R("ELHIST"), m.I("MPELHI"), nel, lpu, status);
  if (status != 0 || !m.ok()) return fail();
  lm_say(" Completed");
  lm_say(" Calling   LIN_1000 ");
  LIN_1000(nel, nnp, neq, nrhside, nf2sdata, m.I("MPF2SDAT"), m.R("F2SDATA"), m.I("MPAR"),
           m.I("MADOF"), m.I("MEQN"), m.R("TTCC"), m.I("MPMCEQ"), m.I("MMCEQ"), m.I("MNT"),
           m.R("TROT"), m.I("MPMNPC"), m.I("MNPC"), m.R("TNMASS"), m.R("TSCRA2"),
           lm_table(m, "RHSIDE", empty), lpu, status);
  if (status != 0 || !m.ok()) return fail();
  lm_say(" Completed");
  // Without right-hand sides there is nothing to solve (the solvers refuse
  // an empty set of them); the tables are still written.
  if (nrhside > 0) {
    lm_say(" Calling   LIN_1100 ");
    LIN_1100(isolvr, epssol, neq, nrhside, m.I("MSOL"), m.R("TK"), lm_table(m, "RHSIDE", empty),
             lm_table(m, "TSCRA", empty), m.I("MADOF"), m.I("MEQN"), mxelnp, nnp, m.I("MNPEX"),
             m.I("MELEX"), m.I("MELNP"), m.I("MNELNP"), lpu, status);
    if (status != 0 || !m.ok()) return fail();
    lm_say(" Completed");
  }
  if (!m.release("TSCRA", "CLEAN")) return fail();

  // Steps 4 and 5 per right-hand side; positions are looked up afresh after
  // the release.
  for (int i = 1; i <= nrhside; ++i) {
    lm_say(Edit(" Calling   LIN_1200, iRHS=").i(i, 12).str());
    const double* column = m.R("RHSIDE");
    if (!m.ok()) return fail();
    LIN_1200(iwa, rwa, column + static_cast<std::ptrdiff_t>(i - 1) * neq, lpu, status);
    if (status != 0) return fail();
    lm_say(" Completed");
    lm_say(Edit(" Calling   LIN_1300, iRHS=").i(i, 12).str());
    LIN_1300(iwa, rwa, i, lpu, status);
    if (status != 0) return fail();
    lm_say(" Completed");
  }

  // The three files: the prefix, "_elm_", the identifier and the extension.
  std::string prefix(256, ' ');
  int cst = 0;
  INT2CH(prefix, m.I("ICRPRE"), 256, lpu, cst);
  if (cst != 0 || !m.ok()) return fail();
  std::string stem(256, ' ');
  CHARIU(stem, std::string(trim(prefix)) + "_elm_", if2s_id, lpu, cst);
  if (cst != 0) return fail();
  const std::string base(trim(stem));
  const std::string f2sname = base + ".f2s", a2sname = base + ".a2s", k64name = base + ".k64";
  for (const auto& [unit, name] : {std::pair{lpuf2s, f2sname}, std::pair{lpua2s, a2sname},
                                   std::pair{lpuk64, k64name}}) {
    OpenSpec spec;
    spec.file = name;
    spec.status = OpenStatus::Unknown;
    if (unit_open(unit, spec) != 0) {
      MSGSTO(lpu, -1, "   Cannot open the file: " + name, "Store");
      return fail();
    }
  }
  lm_say(" Files opened             ");

  // Steps 6 to 8: a failing writer does not stop the next ones.
  lm_say(" Calling   LIN_1400 ");
  LIN_1400(nforrhs, nhot, lm_table(m, "F2S", empty), natt, lpuf2s);
  lm_say(Edit(" Completed, JERR=").i(status, 12).str());
  lm_say(" Calling   LIN_1410 ");
  LIN_1410(naccrhs, nhot, lm_table(m, "A2S", empty), natt, lpua2s);
  lm_say(Edit(" Completed, JERR=").i(status, 12).str());
  lm_say(" Calling   LIN_1500 ");
  LIN_1500(nf2sdata, m.I("MPF2SDAT"), m.R("F2SDATA"), if2s_id, m.I("MELEX"), m.I("MNPEX"), nhot,
           m.I("MHOT"), natt, m.I("MELGEO"), mxgepr, m.R("TCRGEO"), f2sname, a2sname, if2s_str,
           lpuk64, lpu, status);
  lm_say(Edit(" Completed, JERR=").i(status, 12).str());

  for (int unit : {lpuf2s, lpua2s, lpuk64}) unit_close(unit);
  bool released = true;
  for (const char* name : {"TSCRA2", "RHSIDE", "F2S", "MPF2S"})
    released = m.release(name, "NOCLEAN") && released;
  if (status != 0 || !released || !m.ok()) return fail();
  m.put("nWeldLin", 0);
  m.put("iF2S_SW", 0);
  lm_say("");
  lm_say("");
  lm_say("");
  lm_say(std::string("======    V E D E       A N A L Y S I S     ") +
         "    C O M P L E T E D    ======");
}

}  // namespace zanto
