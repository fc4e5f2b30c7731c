// The shell model's export as a QAF structural file (see
// superelement_qaf_export.h).
#include "elements/superelement/superelement_qaf_export.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "formats/qaf/qaf_model_writer.h"
#include "input/keyword_records.h"
#include "model/member_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Element types of the end beams, of beams and of line springs.
constexpr int kEndBeam = 16;
constexpr int kBeam = 15;

const std::string kBlank38(38, ' ');
const std::string kRule = "======================================";

void banner(std::string_view middle) {
  for (std::string_view line : {std::string_view(kBlank38), std::string_view(kRule), middle,
                                std::string_view(kRule), std::string_view(kBlank38)})
    write_line(kUnitTerminalOut, line);
}

}  // namespace

void MOD_0029(const double* x_ini, int nnp, double* tcoord, int lpu, int& ierr) {
  auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_0029         ***", "Store");
    ierr = -1;
  };
  // The member's axes from its two end points, without a reference vector.
  const std::int32_t melloc[1] = {0};
  double t12[12] = {};
  int st = 0;
  BTRAN1(1, melloc, nullptr, x_ini, t12, lpu, st);
  if (st != 0) return fail();
  double w[3];
  for (int i = 0; i < nnp; ++i) {
    double* x = tcoord + 3 * static_cast<std::ptrdiff_t>(i);
    std::int32_t vt = 0;
    VECTRA(t12, x, w, 3, 3, 1, 2, lpu, vt);
    if (vt != 0) return fail();
    for (int k = 0; k < 3; ++k) x[k] += x_ini[k];
  }
}

void KMB_QafExport(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  ModelArrays m(iwl, rwl, lpu);
  auto fail = [&] { ierr = -1; };
  banner("====  Writing  QAF  File ...      ====");
  // Outside numbers of everything from IdAdd + 1.
  const int nel = m.get("NEL"), nnp = m.get("NNP"), nma = m.get("NMA"), nge = m.get("NGE");
  const int necc = m.get("NECC"), nlc = m.get("NLC"), ntrans = m.get("NTRANS");
  const int idadd = m.get("IdAdd"), iopqaf = m.get("IOPQAF"), itranfem = m.get("iTranFEM");
  const int id_nod1 = m.get("Id_Nod1"), id_nod2 = m.get("Id_Nod2"), idmaster = m.get("IdMaster");
  const int nspring = m.get("nSpring"), lpuqaf = m.get("LPUQAF");
  if (!m.ok()) return fail();
  struct Numbering {
    const char* name;
    int count;
  };
  const Numbering numbering[] = {{"MELEX", nel},  {"MNPEX", nnp},  {"MEXMAT", nma},
                                 {"MEXGEO", nge}, {"MEXECC", necc}, {"MEXLOC", nlc},
                                 {"MEXTRA", ntrans}};
  // An array the model holds at least as long is used as it is; a new one
  // is booked for the export only.
  auto have = [&](const char* name, int length, std::string_view type) {
    std::string upper(name);
    if (ARXIST(iwl, upper) == -1 && m.size(name) >= length) return true;
    return m.book(name, length, "SKIP", type);
  };
  for (const Numbering& n : numbering) {
    if (!have(n.name, n.count, "IN")) return fail();
    if (n.count == 0) continue;
    std::int32_t* a = m.I(n.name);
    if (!m.ok()) return fail();
    for (int k = 1; k <= n.count; ++k) a[k - 1] = idadd + k;
  }
  if (!have("RNTRAN", 9 * ntrans, "RE")) return fail();
  // The frame's node numbers at the member's ends.
  std::int32_t* mnpex = m.I("MNPEX");
  if (!m.ok()) return fail();
  if (iopqaf == 2 && id_nod1 > 0 && id_nod2 > 0 && nnp >= 2) {
    auto numbered = [&](int id) { return std::find(mnpex, mnpex + nnp, id) != mnpex + nnp; };
    if (!numbered(id_nod1)) mnpex[nnp - 2] = id_nod1;
    if (!numbered(id_nod2)) mnpex[nnp - 1] = id_nod2;
  }
  // The frame's system.
  if (itranfem == 1) {
    int st = 0;
    const double* x_ini = m.R("X_INI");
    double* tcoord = m.R("TCOORD");
    if (!m.ok()) return fail();
    MOD_0029(x_ini, nnp, tcoord, lpu, st);
    if (st != 0) return fail();
  }
  // The file's prefix.
  unit_write_prompt(kUnitTerminalOut, "QAF structural file prefix        :  ");
  std::string answer;
  if (unit_read_line(kUnitTerminalIn, answer, 80) < 0) {
    write_line(kUnitTerminalOut, "");
    write_line(lpu, " *** No QAF file prefix given at the terminal");
    return fail();
  }
  answer.resize(256, ' ');
  int st = 0;
  std::int32_t* icrpre = m.I("ICRPRE");
  if (!m.ok()) return fail();
  CH2INT(&answer, icrpre, 256, 1, lpu, st);
  if (st != 0) return fail();
  // End beams: beams of the file, or left out behind line springs.
  std::int32_t* meltyp = m.I("MELTYP");
  if (!m.ok()) return fail();
  const int end_beams =
      static_cast<int>(std::count(meltyp, meltyp + nel, static_cast<std::int32_t>(kEndBeam)));
  if (nspring == 0) {
    std::replace(meltyp, meltyp + nel, static_cast<std::int32_t>(kEndBeam),
                 static_cast<std::int32_t>(kBeam));
  } else {
    m.put("NEL", nel - end_beams);
  }
  // No boundary codes in the file.
  std::int32_t* nboun = m.I("NBOUN");
  if (!m.ok()) return fail();
  std::fill(nboun, nboun + 6 * static_cast<std::ptrdiff_t>(nnp), 0);
  // The model, and the closing records.
  std::string title(216, ' ');
  const std::string line2 = "  KMB model transferred to FEM_model        ";
  title.replace(72, line2.size(), line2);
  int wst = 0;
  QAFWRI(iwl, rwl, title, lpu, wst);
  if (wst == 0 && iopqaf == 2) {
    const std::string q33 = "'" + std::string(33, ' ');
    write_line(lpuqaf, q33);
    write_line(lpuqaf, "'        ---   misc info ------   ");
    write_line(lpuqaf, q33);
    write_line(lpuqaf, " Switches  NodeData   DoublyDef  ON");
    const std::int32_t* mexgeo = m.I("MEXGEO");
    const std::int32_t* mexmat = m.I("MEXMAT");
    const double* tcrgeo = m.R("TCRGEO");
    const int mxgepr = m.get("MXGEPR");
    if (!m.ok() || nge < 1 || nma < 2) {
      wst = -1;
    } else {
      const double t = tcrgeo[static_cast<std::ptrdiff_t>(nge - 1) * mxgepr + 1] / 100.0;
      write_line(lpuqaf, "'");
      write_line(lpuqaf,
                 Edit(" SurfPipe   ").i(mexgeo[nge - 1], 10).f(t, 15, 5).f(sp(t / 10.0), 15, 5).str());
      write_line(lpuqaf, "'");
      write_line(lpuqaf, Edit(" BeamType   Riser  Material  ").i(mexmat[1], 10).str());
      write_line(lpuqaf, "'");
      write_line(lpuqaf, Edit(" NonStru   Element  ").i(idmaster, 10).str());
      write_line(lpuqaf, "'");
      write_line(lpuqaf, "'        ---      e o f    ----   ");
    }
  }
  unit_close(lpuqaf);
  banner(wst == 0 ? "====         Completed            ====" : "====     Completed with error     ====");
  if (wst != 0) ierr = -1;
}

}  // namespace zanto
