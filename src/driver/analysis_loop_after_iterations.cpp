// The work of the analysis loop after the iterations of a step: the final
// update, the checks of the step, the energies, the stored results and
// the print (see analysis_loop_class.h).
#include "driver/analysis_loop_class.h"

#include "analysis/nonlinear/classic_beam_hinge_update.h"

namespace zanto::analysis_loop_internal {

// The reactions of a static step balance the applied load: the sums the
// end of the step stored (reactions and applied loads along X, Y, Z)
// within the tolerance of the largest load of the run; else a warning
// names the step.
void Loop::reaction_balance() {
  int st = 0;
  const auto real = [&](std::string_view name) { return GTTSTR(mstru(), name, lpu(), st); };
  const double reac[3] = {real("ReacXdir"), real("ReacYdir"), real("ReacZdir")};
  const double appl[3] = {real("AppXdir"), real("AppYdir"), real("AppZdir")};
  if (st != 0) return;
  // In a step iterated to equilibrium the sums differ by the unbalance
  // left at the free nodes, which the equilibrium test has judged: the
  // warning is for a difference beyond it.
  double left[3] = {0.0, 0.0, 0.0};
  if (ws_.iterate_through_region_changes) free_node_unbalance(left);
  // The scale: the largest of the sums and of the applied load vector
  // (which holds the moments too: a structure loaded by moments alone has
  // force sums of round-off).
  double scale = 0.0, off = 0.0;
  for (int c = 0; c < 3; ++c) {
    scale = std::max({scale, std::abs(reac[c]), std::abs(appl[c])});
    off = std::max(off, std::abs(reac[c] + appl[c] - left[c]));
  }
  if (const double* rno = r(a_.RNO); rno != nullptr && neq() > 0)
    scale = std::max(scale, std::sqrt(DOTSTR(rno, rno, 1, 1, neq())));
  // The forces at the supports count too: a structure held at nodes whose
  // motion is prescribed, without loads, has sums of round-off against
  // support forces of any size.
  // So do the moments at the supports, as the forces of a couple across
  // the structure's extent: a structure whose supports are turned (a
  // prescribed rotation, no load) carries moments only, and its force
  // sums are round-off of forces of that size.
  if (const double* reac = r(a_.REAC); reac != nullptr) {
    double moment = 0.0;
    for (int k = 0; k < sizcom().NNP; ++k) {
      for (int c = 0; c < 3; ++c) {
        scale = std::max(scale, std::abs(reac[6 * std::size_t(k) + c]));
        moment = std::max(moment, std::abs(reac[6 * std::size_t(k) + 3 + c]));
      }
    }
    const double extent = model_extent();
    if (extent > 0.0) scale = std::max(scale, moment / extent);
  }
  // The sums are kept to six digits of the forces in the structure, which
  // may be far larger than the load of a step that brings the load back
  // to about nothing: the largest scale of the run so far counts too.
  st_.run_balance_scale = std::max(st_.run_balance_scale, scale);
  if (!(off > std::max(ws_.EPSIT, 1e-5) * st_.run_balance_scale)) return;
  for (const int unit : {lpu(), lto()}) {
    unit_write_line(unit, " *** WARNING *** Step" + edit_i(ws_.ICSTEP, 6) +
                              " of load combination" + edit_i(ws_.ILCOMB, 4) +
                              ": the reactions do not balance the applied load");
    unit_write_line(unit, "     applied load X, Y, Z :" + edit_e(appl[0], 12, 4) +
                              edit_e(appl[1], 12, 4) + edit_e(appl[2], 12, 4));
    unit_write_line(unit, "     reactions    X, Y, Z :" + edit_e(reac[0], 12, 4) +
                              edit_e(reac[1], 12, 4) + edit_e(reac[2], 12, 4));
  }
}

// The largest span of the nodes' coordinates along X, Y or Z (0 without
// coordinates).
double Loop::model_extent() {
  const double* x = r(a_.TCOORD);
  const int n = sizcom().NNP;
  if (x == nullptr || n < 1) return 0.0;
  double extent = 0.0;
  for (int c = 0; c < 3; ++c) {
    double lo = x[c], hi = x[c];
    for (int k = 1; k < n; ++k) {
      lo = std::min(lo, x[3 * std::size_t(k) + c]);
      hi = std::max(hi, x[3 * std::size_t(k) + c]);
    }
    extent = std::max(extent, hi - lo);
  }
  return extent;
}

// The sums along X, Y, Z of the unbalance (applied nodal loads less
// internal forces) at the free force components of the nodes.
void Loop::free_node_unbalance(double* sum) {
  const double* reac = r(a_.REAC);
  const double* cloadt = r(a_.CLOADT);
  const std::int32_t* nboun = i(a_.NBOUN);
  if (reac == nullptr || cloadt == nullptr || nboun == nullptr) return;
  for (int k = 0; k < sizcom().NNP; ++k) {
    for (int c = 0; c < 3; ++c) {
      const std::size_t j = 6 * std::size_t(k) + std::size_t(c);
      if (nboun[j] == 0) sum[c] += cloadt[j] - reac[j];
    }
  }
}

Flow Loop::post_step() {
  const int u = lpu();
  StepState& s = stpcom();
  put("ITFLAG", ws_.ITFLAG);
  put_real("dRMin", ws_.dRMin);
  put("NEV", s.NEV);
  if (IERR != 0) return Flow::kEndOfRun;
  // The section values of the classic beams whose evaluations the last
  // update passed over, before the step's results are formed.
  classic_beam_hinge_refresh(WorkArrays{iwa_, rwa_}, u, IERR);
  if (IERR != 0) return Flow::kEndOfRun;
  ph_.Final_Update(iwa_, rwa_, u, IERR);
  if (!phase_ok()) return Flow::kEndOfRun;
  if (!results_finite()) return Flow::kEndOfRun;
  s.NEV = get("NEV");
  if (IERR != 0) return Flow::kEndOfRun;
  if (swtcom().IDYNSW == 0) reaction_balance();
  ph_.Event_Record00(iwa_, rwa_, s.NEV, st_.pass_counter, ws_.TIME, u, IERR);
  if (!phase_ok()) return Flow::kEndOfRun;
  if (st_.nUsrTerm > 0) {
    ph_.TermCtr_00(iwa_, rwa_, maxcom().NEWLTY, ws_.ILCOMB, ws_.ILDENT, ws_.IESTEP, ws_.TIME,
                   sizcom().NLOADS, 0, IERR);
    if (!phase_ok()) return Flow::kEndOfRun;
  }

  Flow f = energies();
  if (f != Flow::kOn) return f;

  if (swtcom().IDYNSW > 0 && !dyn("DYNAMIC RN")) return Flow::kEndOfRun;
  if (st_.load_control_mode == 0 && ws_.CURLOD > ws_.max_load_level) {
    ws_.max_load_level = ws_.CURLOD;
  }

  // Fluid-structure coupling.
  const int ipfsi = get("IPFSI");
  if (IERR != 0) return Flow::kEndOfRun;
  if (ipfsi > 0) {
    const std::int32_t tnrot = lookup("TNROT");
    if (IERR != 0) return Flow::kEndOfRun;
    double* w = a_.WALOPR > 0 ? r(a_.WALOPR) + (ipfsi - 1) : nullptr;
    double* t = tnrot > 0 ? r(tnrot) + 9 * sizcom().NNP : nullptr;
    ph_.FSID00(w, r(a_.U), r(a_.DU), t, mstru(), u, IERR);
    if (IERR != 0) return Flow::kEndOfRun;
  }

  f = output();
  if (f != Flow::kOn) return f;

  // Fracture update.
  const int ipfpfrac = get("IPFPFRAC");
  if (IERR != 0) return Flow::kEndOfRun;
  if (ipfpfrac > 0 || sizcom().IFRASW > 0 || sizcom().ITFRSW > 0) {
    record("F R A C");
    int stop = 0;
    int status = 0;
    ph_.Frac_StepUpd(iwa_, rwa_, stop, status);
    if (status > 0) {
      st_.IRET = status;
      report_phase_failure(st_, ws_.recorded_phase);
      return Flow::kEndOfRun;
    }
    if (stop > 0) return Flow::kFracture;
  }
  if (st_.IWRUPC > 0 && st_.IWRUPC == st_.pass_counter) {
    ph_.WriUpdCoo(iwa_, rwa_, u, IERR);
    if (!phase_ok()) return Flow::kEndOfRun;
  }
  return Flow::kOn;
}

// A step whose results hold a value that is not a finite number is not
// stored: the run ends as a failure, naming the node or element.
bool Loop::results_finite() {
  const NonFiniteResult bad = first_non_finite_result(step_result_arrays(iwa_, rwa_));
  if (!bad) return true;
  const bool node = bad.kind == NonFiniteResult::Kind::kNode;
  const std::string what = std::string(" a ") + std::string(bad.quantity) +
                           (node ? " of node" : " of element") + edit_i(bad.number, 8) +
                           " is not a finite number:" + edit_e(bad.value, 12, 4);
  for (const int unit : {lpu(), lto()}) {
    unit_write_line(unit, "");
    unit_write_line(unit, " *** ERROR *** Step" + edit_i(ws_.ICSTEP, 6) +
                              " of load combination" + edit_i(ws_.ILCOMB, 4) + ":");
    unit_write_line(unit, "    " + what);
  }
  non_finite_ = true;
  if (IERR == 0) IERR = -1;
  return false;
}

// Energies of the finished step, the impact energy and the energy
// bookkeeping of a time-controlled run.
Flow Loop::energies() {
  const int u = lpu();
  const int itmax = swtcom().ITMAX;
  ws_.CTLOLD = ws_.CTLDEF;
  const StepEnergies e = step_energies(itmax, ws_.applied_factor, ws_.ARCRED, ws_.DRMIN0,
                                       r(a_.DUI), r(a_.DR2), r(a_.RLOINC), r(a_.R), neq());
  ws_.DWEXT = e.external;
  ws_.CTLDEF = e.displacement;
  st_.Wi += e.internal - e.external;

  const int impcsw = swtcom().IMPCSW;
  if (impcsw != 0) {
    double* timpfo = r(a_.TIMPFO);
    const double fa = timpfo ? timpfo[5] : 0.0;
    const double fb = timpfo ? timpfo[6] : 0.0;
    st_.Wi += fa + fb;
    StepEnergies t;
    if (impact(a_.DUI) != nullptr) {
      t = impact_step_terms(itmax, ws_.applied_factor, ws_.ARCRED, ws_.DRMIN0,
                            impact(a_.DUI), impact(a_.DR2), impact(a_.RLOINC), impact(a_.R));
    }
    ws_.impact_energy += t.internal - t.external + fa + fb;
    ph_.ImpEng_Sto(ws_.impact_node, r(a_.REAC), r(a_.U), impcsw, timpfo, ws_.impact_energy,
                   t.internal, t.external, mstru(), u, IERR);
    if (IERR != 0) return Flow::kEndOfRun;
  }

  if (maxcom().NEWLTY > 0) {
    ph_.ENG000(iwa_, rwa_, u, IERR);
    if (!phase_ok()) return Flow::kEndOfRun;
    if (st_.NDYNRES > 0) {
      const Flow f = dynamic_results();
      if (f != Flow::kOn) return f;
    }
    st_.Wi = get_real("Wi");
    if (IERR != 0) return Flow::kEndOfRun;
  }
  // The step's row of the global results and its print take the energy
  // absorbed from the step state.
  stpcom().Wi = st_.Wi;
  return Flow::kOn;
}

// The dynamic results of the step (or, at the end of the run, the last
// pack of them).
Flow Loop::dynamic_results() {
  const std::int32_t rwdynr = lookup("RWDYNR");
  const std::int32_t tnrot = lookup("TNROT");
  const std::int32_t tfleloc = lookup("TFLELOC");
  const std::int32_t ures = st_.INI_TIME == 2 ? lookup("URES") : 0;
  const std::int32_t reac_fdi = st_.nFdiNod > 0 ? lookup("REAC_FDI") : 0;
  if (IERR != 0) return Flow::kEndOfRun;
  ph_.WriDynRes3(st_.NDYNRES, r(rwdynr), i(a_.MEQN), st_.INI_TIME == 2 ? r(ures) : r(a_.U),
                 r(a_.DYNV), r(a_.DYNA), mstru(), r(a_.UL), r(tfleloc), i(a_.MPEVEC),
                 maxcom().MXTHST, r(a_.TIMHST), st_.nFdiNod > 0 ? r(reac_fdi) : r(a_.REAC),
                 r(a_.TCOORD), r(a_.TROT), r(tnrot), lpu(), IERR);
  return phase_ok() ? Flow::kOn : Flow::kEndOfRun;
}

// The step on the results file and in the print, or its line in the
// results table on the terminal.
Flow Loop::output() {
  const int u = lpu();
  const int to_file = ph_.SCySto(mstru(), "File", u, IERR);
  if (IERR != 0) return Flow::kEndOfRun;
  if (to_file == 1) {
    put("ITER", st_.ITER);
    put("DENTSW", swtcom().DENTSW);
    if (IERR != 0) return Flow::kEndOfRun;
    record("STORES");
    ph_.STORES(iwa_, rwa_, st_.Sp, st_.E1, st_.determinant, ws_.IEVELM, ws_.IEVCOD,
               IERR);
    if (!phase_ok()) return Flow::kEndOfRun;
    if (!setptr()) return Flow::kEndOfRun;
    // (A run that asks for no restart data still has them at its first
    // row; it keeps its memory and file room for the full state.)
    restart_stored_ = restart_data_stored() && get("INCRST") != 0;
    if (IERR != 0) return Flow::kEndOfRun;
    record("OUTPT1");
    ph_.OUTPT1(iwa_, rwa_, headings(), i(a_.MGLRES), r(a_.TGLRES), st_.pass_counter,
               st_.loop_state_word, st_.ITER, IERR);
    return phase_ok() ? Flow::kOn : Flow::kEndOfRun;
  }
  if (maxcom().NEWLTY != 1) return Flow::kOn;
  const int to_terminal = ph_.SCySto(mstru(), "TermPri", u, IERR);
  if (IERR != 0) return Flow::kEndOfRun;
  if (to_terminal != 1) return Flow::kOn;
  const StepState& s = stpcom();
  const int iprin3 = sizcom().IPRIN3;
  if (iprin3 > 0) ws_.events_shown = s.NEV;
  if (iprin3 == 0) ws_.events_shown = 0;
  const double ctl =
      ph_.CTLDSP(sizcom().NCNODS, i(a_.MCNODI), r(a_.MCNODR), r(a_.U), ws_.CTLDEF);
  ph_.PRIRES(headings(), ws_.TIME, st_.pass_counter, maxcom().NEWLTY, ws_.CURLOD, st_.Sp, ctl,
             st_.Wi, ws_.ILCOMB, ws_.ICSTEP, ws_.events_shown, i(a_.MEVENT), ws_.IEVCOD,
             lto(), IERR);
  return IERR == 0 ? Flow::kOn : Flow::kEndOfRun;
}

// Whether the step's row of the global results record says that its
// restart data went to the results file.
bool Loop::restart_data_stored() {
  const int row = stpcom().LSTSTO;
  const std::int32_t* mglres = i(a_.MGLRES);
  if (mglres == nullptr || row < 1 || row > maxcom().MXSTEP) return false;
  return mglres[static_cast<std::ptrdiff_t>(row - 1) * maxcom().MXGLPR + 8] == 1;
}

void Loop::restart_state_message(int row) {
  for (const int unit : {lpu(), lto()}) {
    unit_write_line(unit, "");
    unit_write_line(unit, Edit(" *** ERROR: the state of restart row").i(row, 6)
                              .a(" could not be written to the results file")
                              .str());
  }
  st_.IERR = -200;
}

// Bad-step judgement of a finished static step.
void Loop::judge_finished_step() {
  const AnalysisSwitches& sw = swtcom();
  const StepJudgement j = judge_step(st_.Sp, sw.SPBCST, ph_.STPSGN(sw.IDETSW, ws_.ITKDS));
  ws_.NPCCNT = next_bad_step_count(ws_.NPCCNT, j);
  if (j.unstable) {
    ws_.last_unstable_negative_energy = j.negative_energy;
    ws_.last_unstable_not_positive_definite = j.not_positive_definite;
  }
}

}  // namespace zanto::analysis_loop_internal
