// Restart from the results file, third step (see restart_recovery.h): the
// global results record, the restart row and the stored step, and the cut
// of the file back to that step.
#include "results/restart_recovery.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "elements/element_types.h"
#include "results/global_results.h"
#include "results/restart_checks.h"
#include "results/step_storage.h"

namespace zanto {

namespace {

// Labels of the failures of RECRES.
constexpr int kRecresGlobalLabel = 901;
constexpr int kRecresResultLabel = 902;
constexpr int kRecresRestartLabel = 903;
constexpr int kRecresHingeLabel = 904;
constexpr int kRecresDeleteLabel = 905;
constexpr int kRecresShrinkLabel = 906;
constexpr int kRecresUpdateLabel = 907;
constexpr int kRecresIllegalLabel = 910;

}  // namespace

void RECRES(std::int32_t* iwa, double* rwa, int irest1, int irest2, double& curstf,
            double& enrgy1, double& tol, int& ievelm, int& ievcod, int& restart_row,
            int& bad_steps, int& ierr) {
  ierr = 0;
  const int lpu = unitcm().LPU;
  const int lunraf = unitcm().LUNRAF;
  const auto fail = [&](std::string_view text, int label) {
    NPMERR("RECRES", -48, 0, 0, text, label, lpu);
    ierr = -48;
  };

  // 1. The global results record.
  std::int32_t st = 0;
  ARRECL(iwa, rwa, "**Recall global data   **", 0, lunraf, lpu, st);
  if (st != 0) return fail("Restore global data", kRecresGlobalLabel);

  // 2. The restart row and the step state.
  std::int32_t* mcomb = int_array_at(iwa, "MCOMB", lpu, st);
  double* tlcomb = real_array_at(iwa, rwa, "TLCOMB", lpu, st);
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  std::int32_t* mcnodi = int_array_at(iwa, "MCNODI", lpu, st);
  double* mcnodr = real_array_at(iwa, rwa, "MCNODR", lpu, st);
  double* u = real_array_at(iwa, rwa, "U", lpu, st);
  std::int32_t* mglres = int_array_at(iwa, "MGLRES", lpu, st);
  double* tglres = real_array_at(iwa, rwa, "TGLRES", lpu, st);
  const double* timelc = real_array_at(iwa, rwa, "TIMELC", lpu, st);
  if (st != 0) return fail("Restore global data", kRecresGlobalLabel);
  int ires = 0, irst = 0, gerr = 0;
  GLORES(2, irest2, irest1, ires, curstf, enrgy1, tol, irst, ievelm, ievcod, restart_row,
         bad_steps, mcomb, tlcomb, mstru, mcnodi, mcnodr, u, mglres, tglres, timelc, gerr);
  if (gerr != 0) {
    ierr = -51;
    ZANERR("RECRES", -51, 0, 0, 0.0, 0.0, " ", kRecresIllegalLabel, lpu);
    return;
  }
  // The rows of the accepted steps up to the restart row are numbers: the
  // run that wrote them stopped at a step whose results were not finite, so
  // a word that reads as NaN or an infinity there is damage, which would
  // carry into the continued run's load levels and peaks.
  if (restart_row > 0) {
    const int mxglpr = maxcom().MXGLPR;
    const std::int64_t words = static_cast<std::int64_t>(mxglpr) * restart_row;
    for (std::int64_t k = 0; k < words && tglres != nullptr; ++k) {
      const double x = tglres[k];
      if (std::isfinite(x)) continue;
      DamagedWord& d = restart_damage();
      d = DamagedWord{};
      d.array = "TGLRES";
      d.position = k + 1;
      d.value_text = std::isnan(x) ? "not a number" : x > 0 ? "+Infinity" : "-Infinity";
      d.expected = "a finite real of the stored step " + std::to_string(k / mxglpr + 1);
      ierr = kDamagedRestartStatus;
      return;
    }
  }
  StepState& s = stpcom();
  // The continued run is the next run on the file: its history row and its
  // load-record rows follow those of the runs before it.
  s.IRUNNO += 1;
  // The continued run counts its steps on from the restart row, and its
  // next stored step is the row after it.
  int perr = 0;
  PTSTRU(mstru, "ITOTST", s.LSTSTO, lpu, perr);
  PTSTRU(mstru, "LSTSTO", s.LSTSTO, lpu, perr);

  // 3. The result and restart data of the restart row.
  if (s.LSTSTO > 0) {
    ARRECL(iwa, rwa, "**Recall result data   **", s.LSTSTO, lunraf, lpu, st);
    if (st != 0) return fail("Restore result data", kRecresResultLabel);
    std::int32_t thires = 0;
    if (!book_hinge_rows(iwa, s.NELXTR, lpu, thires, st))
      return fail("Create temp. hinge result data", kRecresHingeLabel);
    ARRECL(iwa, rwa, "**Recall restart data  **", s.LSTSTO, lunraf, lpu, st);
    if (st != 0) return fail("Restore restart data", kRecresRestartLabel);
    const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, st);
    const std::int32_t* mpxtra = int_array_at(iwa, "MPXTRA", lpu, st);
    double* thires_at = real_array_at(iwa, rwa, "THIRES", lpu, st);
    double* rextra = optional_real_array(iwa, rwa, "REXTRA");
    if (st != 0) return fail("Create temp. hinge result data", kRecresHingeLabel);
    const CapacityLimits& m = maxcom();
    int row = 0;
    for (int i = 1; i <= sizcom().NEL; ++i) {
      const int type = meltyp[i - 1];
      const int k = mpxtra[i - 1];
      if ((type != kElemBeam && type != kElemSpringToGround) || k == 0) continue;
      ++row;
      if (rextra == nullptr || row > s.NELXTR || k < 1)
        return fail("Create temp. hinge result data", kRecresHingeLabel);
      int herr = 0;
      HINPAK(2, rextra + static_cast<std::ptrdiff_t>(m.MXELRX) * (k - 1),
             thires_at + static_cast<std::ptrdiff_t>(m.MXHIPR) * (row - 1), herr);
    }
  }

  // 4. The index arrays as recalled, before the file is cut back: a damaged
  // file is refused as it is. The arrays of the step are there only when a
  // step was recalled.
  const RestartCheckScope scope =
      s.LSTSTO > 0 ? RestartCheckScope::kAll : RestartCheckScope::kStructure;
  if (!check_work_array_indexes(iwa, scope, restart_damage())) {
    ierr = kDamagedRestartStatus;
    return;
  }

  // 5. The cut of the file back to the restart row waits for RECCUT, once
  // the restart is accepted: a restart refused later leaves the file as it
  // was.
}

void RECCUT(std::int32_t* iwa, double* rwa, int& ierr) {
  (void)rwa;
  ierr = 0;
  const int lpu = unitcm().LPU;
  const int lunraf = unitcm().LUNRAF;
  const auto fail = [&](std::string_view text, int label) {
    NPMERR("RECRES", -48, 0, 0, text, label, lpu);
    ierr = -48;
  };
  const StepState& s = stpcom();
  std::int32_t st = 0;
  // Every result and restart block after the restart row leaves the file.
  const std::int32_t* numraf = iwa + (arpnts().NUMRAF - 1);
  const int first = numraf[3] + numraf[9] + (numraf[4] + numraf[5]) * s.LSTSTO + 1;
  RAFDEL(lunraf, first, maxcom().MXFARR, st);
  if (st != 0) return fail("Clear RAF file", kRecresDeleteLabel);
  RAFSHR(lunraf, st);
  if (st != 0) return fail("Shrink RAF file", kRecresShrinkLabel);
  RAFUPD(lunraf, st);
  if (st != 0) return fail("Update file control data", kRecresUpdateLabel);
}

}  // namespace zanto
