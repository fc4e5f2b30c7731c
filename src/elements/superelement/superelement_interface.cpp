// The interface of the shell super-element module to the beam element and
// the module's driver (see superelement_interface.h and
// superelement_module.h).
#include "elements/superelement/superelement_interface.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/views.h"
#include "data/named_array_copy.h"
#include "data/named_arrays_on_file.h"
#include "data/pointer_lists.h"
#include "data/work_array_reports.h"
#include "data/work_array_store.h"
#include "elements/superelement/superelement_condensation.h"
#include "elements/superelement/superelement_end_beam.h"
#include "elements/superelement/superelement_frames.h"
#include "elements/superelement/superelement_loads.h"
#include "elements/superelement/superelement_local_views.h"
#include "elements/superelement/superelement_mesh.h"
#include "elements/superelement/superelement_module.h"
#include "elements/superelement/superelement_program.h"
#include "elements/superelement/superelement_results.h"
#include "elements/superelement/superelement_transfer.h"
#include "elements/superelement/superelement_update.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Array slots and named arrays of the exchange area and of IWL2.
constexpr int kExchangeSlots = 33;
constexpr int kExchangeArrays = 30;
constexpr int kResultArrays = 20;
// Margins kept behind the used words of IWL and IWL2.
constexpr int kLocalMargin = 1009000;
constexpr int kResultMargin = 2000;
constexpr int kStandAloneRaf = 22;
constexpr std::string_view kCopyResults = "**Copy result data    **";

// What the driver keeps from its last set-up call.
struct KombraRecord {
  int lto = kUnitTerminalOut;
  int ishootsw = 0;
  int idumpw = 0;
  int lpudmp = 0;
};
KombraRecord& kombra_record() {
  static KombraRecord r;
  return r;
}

void kombra_banner(int lpu, int lto, std::string_view first, std::string_view second) {
  for (int unit : {lpu, lto}) {
    if (unit <= 0) continue;
    for (int k = 0; k < 3; ++k) unit_write_line(unit, "");
    unit_write_line(unit, "  " + std::string(first));
    unit_write_line(unit, "  " + std::string(second));
  }
}

void size_lines(int niw, int niwl, int niwl2) {
  unit_write_line(kUnitTerminalOut, Edit(" Size of  IW    : ").i(niw, 12).str());
  unit_write_line(kUnitTerminalOut, Edit(" Size of  IWL   : ").i(niwl, 12).str());
  unit_write_line(kUnitTerminalOut, Edit(" Size of  IWL2  : ").i(niwl2, 12).str());
}

void shrink_line(std::string_view text, int value) {
  unit_write_line(kUnitTerminalOut, Edit(text).i(value, 12).str());
}

}  // namespace

void IniDMS2(std::int32_t* iwa2, int nwiwa2, int narr, int lpu, int& ierr) {
  std::int32_t st = 0;
  DMSOPN_32(iwa2, nwiwa2, -(narr + 3), 0, lpu, st);
  if (st == 0) ARINIT(iwa2, std::span<const std::string_view>{}, 8, narr, 1, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "***        ERROR IN IniDMS2       ***");
    ierr = -1;
  }
}

void KMB_Shrink_IW(std::int32_t* iwl, int& niwl, std::int32_t* iwl2, int& niwl2, int lpu,
                   int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMB_Shrink_IW **** ");
    ierr = -1;
  };
  // The total of the area as it came: both passes keep at most its words
  // less one.
  const int max = DMSINF(iwl, 5);
  auto local_size = [&] {
    int n = (DMSINF(iwl, 4) / 1000) * 1000 + kLocalMargin;
    if (n > max) n = max - 1;
    return n;
  };
  auto result_size = [&] {
    // Never more than the words the area was opened with.
    const int n = (DMSINF(iwl2, 4) / 1000) * 1000 + kResultMargin;
    return std::min(n, DMSINF(iwl2, 5));
  };
  shrink_line("Used Space of Local IW       : ", DMSINF(iwl, 4));
  shrink_line("Max size   of Local IW       : ", max);
  niwl = local_size();
  DMSUPD(iwl, niwl);
  if (DMSERR(iwl) != 0) return fail();
  shrink_line("Size of Local IW  before move: ", niwl);
  niwl2 = result_size();
  shrink_line("Size of Local IW2 before move: ", niwl2);
  std::int32_t st = 0;
  ArMove_2(iwl, iwl2, kCopyResults, lpu, st);
  if (st != 0) return fail();
  niwl = local_size();
  DMSUPD(iwl, niwl);
  if (DMSERR(iwl) != 0) return fail();
  shrink_line("Size of Local IW  after  move: ", niwl);
  niwl2 = result_size();
  DMSUPD(iwl2, niwl2);
  if (DMSERR(iwl2) != 0) return fail();
  shrink_line("Size of Local IW2 after  move: ", niwl2);
}

void STOKMB(std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, " * ERROR   IN ROUTINE STOKMB *");
    ierr -= 1;
  };
  LocalArea a(iw, rw, lpu);
  a.put("MXGLPR", 15);
  a.put("MXSTEP", 2);
  a.book("MGLRES", 30, "STRU", "IN");
  a.book("TGLRES", 30, "STRU", "RE");
  a.book("WALOPR", 1, "STRU", "RE");
  a.book("NPSO", 1, "STRU", "IN");
  a.book("MELSO", 1, "STRU", "IN");
  a.book("TGEPA", 1, "STRU", "RE");
  a.book("TMIDFO", 1, "POST", "RE");
  if (!a.ok()) return fail();
  ARZERO(iw, "MGLRES", lpu, a.st);
  ARZERO(iw, "TGLRES", lpu, a.st);
  std::int32_t* mglres = a.i("MGLRES");
  double* walopr = a.r("WALOPR");
  if (!a.ok()) return fail();
  for (int w : {1, 2, 3, 9, 10}) mglres[w - 1] = 1;
  walopr[0] = 0.0;
  std::int32_t st = 0;
  INIRAF("NEW", "kombra.raf", 10000, kStandAloneRaf, lpu, lpu, st);
  if (st != 0) return fail();
  ARSTOR(iw, rw, "**Store structure data **", 0, kStandAloneRaf, lpu, st);
  if (st == 0) ARSTOR(iw, rw, "**Store result data    **", 1, kStandAloneRaf, lpu, st);
  unit_close(kStandAloneRaf);
  if (st != 0) return fail();
}

int KOMBRA(std::int32_t* iw, double* rw, int& niw, std::int32_t* iwl, double* rwl, int& niwl,
           std::int32_t* iwl2, double* rwl2, int& niwl2, int phase) {
  (void)rwl2;
  KombraRecord& rec = kombra_record();
  int lpu = kUnitPrint;
  int ierr = 0;
  bool level1 = false;
  auto failed = [&] {
    kombra_banner(lpu, rec.lto, "========  K O M B R A    A N A L Y S I S",
                  "    F A I L E D    ========");
    if (phase == kKombraStandAlone) kombra_stand_alone_end(-1, lpu, rec.lto);
    return -1;
  };
  if (phase == kKombraSetUp) {
    unit_write_line(kUnitTerminalOut, " ------- Entering KOMBRA -------- ");
    size_lines(niw, niwl, niwl2);
  }
  if (phase == kKombraStandAlone) {
    kombra_stand_alone_input(iw, rw, niw, iwl, rwl, niwl, level1, ierr);
    if (ierr != 0) return failed();
    if (level1) rec.lto = kUnitTerminalOut;
  }
  if (phase <= kKombraSetUp) {
    if (!level1) {
      LocalArea in(iw, rw, lpu);
      lpu = in.get("LPU");
      rec.lto = in.get("LTO");
      rec.ishootsw = in.get("iShootSW");
      rec.idumpw = in.get("IDUMPW");
      rec.lpudmp = in.get("LPUDMP");
      if (!in.ok()) {
        lpu = kUnitPrint;
        return failed();
      }
      MKSHLL(iw, rw, lpu, ierr);
      int nwl = niwl;
      if (ierr == 0) MKSHL4(iw, rw, iwl, rwl, nwl, lpu, ierr);
      if (ierr != 0) return failed();
    }
    SUPERMAN(iwl, rwl, 1, lpu, ierr);
    if (ierr == 0) KMBASM(iwl, rwl, lpu, ierr);
    if (ierr == 0) SUPERMAN(iwl, rwl, 2, lpu, ierr);
    if (ierr == 0) KMB_Ini_LocCoo(iwl, rwl, lpu, ierr);
    if (ierr == 0) KMB_ini_load(iwl, rwl, lpu, ierr);
    if (ierr == 0) {
      LocalArea local(iwl, rwl, lpu);
      local.put("iShootSW", rec.ishootsw);
      if (!local.ok()) ierr = -1;
    }
    if (ierr == 0) KMB_Ini_Elhi(iwl, rwl, lpu, ierr);
    if (ierr == 0) IniDMS2(iwl2, niwl2, kResultArrays, lpu, ierr);
    if (ierr != 0) return failed();
    if (phase == kKombraStandAlone) {
      kombra_stand_alone_solve(iw, rw, niw, iwl, rwl, lpu, ierr);
      if (ierr != 0) return failed();
      kombra_stand_alone_end(0, lpu, rec.lto);
      return 0;
    }
    KMB_Shrink_IW(iwl, niwl, iwl2, niwl2, lpu, ierr);
    if (ierr != 0) return failed();
    if (phase == kKombraSetUp) {
      unit_write_line(kUnitTerminalOut, " ------- Leaving  KOMBRA -------- ");
      size_lines(niw, niwl, niwl2);
    }
    return 0;
  }
  if (phase <= 200) {
    // The stiffness phase writes its own lines.
    KMBGlStf(iwl, rwl, iw, rw, lpu, ierr);
    return ierr == 0 ? 0 : -1;
  }
  if (phase <= 300) {
    KMB_Retrack(iwl, rwl, iw, rw, lpu, ierr);
    std::int32_t st = 0;
    if (ierr == 0) ArMove_2(iwl, iwl2, kCopyResults, lpu, st);
    if (ierr != 0 || st != 0) return failed();
    return 0;
  }
  // The dump step.
  if (rec.idumpw != 0) {
    ARSETN(iwl, 11, -1);
    std::int32_t st = 0;
    ARDUMP(iwl, rwl, "**Dump all arrays      **", 0, rec.lpudmp, st);
    if (st != 0) return failed();
  }
  return 0;
}

void KMB101(std::int32_t* iw, double* rw, int iel, int iflag, const double* ul, const double* dul,
            const double* du, const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* a5,
            double* a6, double* a7, double* a8, double* a9, const double* u, const double* tnrot,
            int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMB101 ***");
    ierr -= 1;
  };
  LocalArea x(iw, rw, lpu, false);
  for (std::string_view n : {"U", "DU", "UL", "DUL"}) x.book(n, 12, "SKIP", "RE");
  x.book("TNROT", 18, "SKIP", "RE");
  if (iflag == 1) {
    const int n = std::max(nint(a8[0]), 0);
    x.book("KMBLC", 2 * n + 1, "SKIP", "RE");
  }
  const std::int32_t nkmblc = ARSIZE(iw, "KMBLC", lpu, x.st);
  x.book("BEAMPR", 9, "SKIP", "RE");
  x.book("ESKEL", 144, "SKIP", "RE");
  x.book("TFLE", 12, "SKIP", "RE");
  x.book("S0", 12, "SKIP", "RE");
  x.book("TRANSI", 9, "SKIP", "RE");
  x.book("MPESEL", 2, "SKIP", "IN");
  x.book("MPEVEC", 2, "SKIP", "IN");
  if (!x.ok() || nkmblc < 1) return fail();
  if (iflag == 1) {
    std::int32_t* mpesel = x.i("MPESEL");
    std::int32_t* mpevec = x.i("MPEVEC");
    double* xu = x.r("U");
    double* xdu = x.r("DU");
    double* xul = x.r("UL");
    double* xdul = x.r("DUL");
    double* xt = x.r("TNROT");
    double* kmblc = x.r("KMBLC");
    double* beampr = x.r("BEAMPR");
    if (!x.ok()) return fail();
    mpesel[0] = 1, mpesel[1] = 145;
    mpevec[0] = 1, mpevec[1] = 13;
    const int first = mpmnpc[iel - 1];
    for (int end = 0; end < 2; ++end) {
      const int node = mnpc[first - 1 + end];
      std::copy_n(u + 6 * (node - 1), 6, xu + 6 * end);
      std::copy_n(du + 6 * (node - 1), 6, xdu + 6 * end);
      std::copy_n(tnrot + 9 * (node - 1), 9, xt + 9 * end);
    }
    std::copy_n(ul + 12 * (iel - 1), 12, xul);
    std::copy_n(dul + 12 * (iel - 1), 12, xdul);
    std::copy_n(a8, nkmblc, kmblc);
    std::copy_n(a9, 9, beampr);
  } else if (iflag == 2 || iflag == 3) {
    const double* beampr = x.r("BEAMPR");
    const double* tfle = x.r("TFLE");
    const double* eskel = x.r("ESKEL");
    const double* s0 = x.r("S0");
    const double* transi = x.r("TRANSI");
    if (!x.ok()) return fail();
    if (iflag == 2) {
      std::copy_n(eskel, 144, a5);
      std::copy_n(s0, 12, a7);
    } else {
      std::copy_n(transi, 9, a5);
    }
    std::copy_n(tfle, 12, a6);
    std::copy_n(beampr, 9, a9);
  }
}

void KMB100(int iel, std::int32_t* iwa, double* rwa, std::string_view instr, double* mat,
            double* vec, double* fcorr, double* kmblc, double* ctrl, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMB100 ***");
    ierr -= 1;
  };
  // The phase of the instruction.
  int phase = 0, iflag = 0;
  if (instr.substr(0, 23) == "**Calculate stiffness**") {
    phase = 200, iflag = 2;
  } else if (instr.size() >= 17 && instr.substr(0, 17) == "**Update**       ") {
    phase = 300, iflag = 3;
  } else {
    unit_write_line(lpu, "*** ERROR IN KMB100 ***");
    unit_write_line(lpu, "*** Unknown Messagee " + std::string(instr.substr(0, 17)));
    ierr -= 1;
    return;
  }
  LocalArea g(iwa, rwa, lpu);
  const int nelsub = g.get("NELSUB");
  // A model without super elements has no list of them.
  const std::int32_t* melsub = optional_int_array(iwa, "MELSUB");
  if (!g.ok() || melsub == nullptr) return fail();
  const int isub = static_cast<int>(std::find(melsub, melsub + nelsub, iel) - melsub) + 1;
  if (isub < 1 || isub > nelsub) return fail();

  // The exchange area: half of the free words.
  const std::int32_t len = ARFREW(iwa) / 4;
  g.book("KMBSCR", len, "SCRA", "RE");
  const std::int32_t at = ARGTIP(iwa, "KMBSCR", lpu, g.st);
  if (!g.ok() || at < 1) return fail();
  auto release = [&] { ARFREE(iwa, "KMBSCR", "NOCLEAN", lpu, g.st); };
  std::int32_t* xiw = iwa + (2 * at - 2);
  double* xrw = rwa + (at - 1);
  int niw = 2 * len;
  std::int32_t st = 0;
  DMSOPN_32(xiw, niw, -kExchangeSlots, 0, lpu, st);
  if (st == 0) ARINIT(xiw, std::span<const std::string_view>{}, 8, kExchangeArrays, 1, lpu, st);
  if (st != 0) {
    release();
    return fail();
  }

  const std::int32_t* mpsub = g.i("MPSUB");
  const std::int32_t* mpsub2 = g.i("MPSUB2");
  const std::int32_t s1 = ARGTIP(iwa, "RWL", lpu, g.st);
  const std::int32_t s2 = ARGTIP(iwa, "RWL2", lpu, g.st);
  if (!g.ok() || mpsub == nullptr || mpsub2 == nullptr) {
    release();
    return fail();
  }
  int w1 = 0, p1 = 0, w2 = 0, p2 = 0;
  SEGADR(isub, mpsub, s1, w1, p1);
  SEGADR(isub, mpsub2, s2, w2, p2);
  int niwl = 2 * (mpsub[isub] - mpsub[isub - 1]);
  int niwl2 = niwl;
  int kst = 0;
  KMB101(xiw, xrw, iel, 1, g.r("UL"), g.r("DUL"), g.r("DU"), g.i("MNPC"), g.i("MPMNPC"), mat, vec,
         fcorr, kmblc, ctrl, g.r("U"), g.r("TNROT"), lpu, kst);
  if (kst != 0 || !g.ok()) {
    release();
    return fail();
  }
  if (KOMBRA(xiw, xrw, niw, iwa + (w1 - 1), rwa + (p1 - 1), niwl, iwa + (w2 - 1), rwa + (p2 - 1),
             niwl2, phase) != 0) {
    release();
    return fail();
  }
  KMB101(xiw, xrw, iel, iflag, nullptr, nullptr, nullptr, nullptr, nullptr, mat, vec, fcorr,
         kmblc, ctrl, nullptr, nullptr, lpu, kst);
  release();
  if (kst != 0 || !g.ok()) return fail();
}

}  // namespace zanto
