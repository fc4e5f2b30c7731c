// The equilibrium iterations of a load step of the analysis loop: the
// stiffness and the load, the solution, the iteration control with the
// elastic-unloading repeats and the step scaling, the updates and the
// convergence tests (see analysis_loop_class.h).
#include "driver/analysis_loop_class.h"

namespace zanto::analysis_loop_internal {

Flow Loop::dynamic_divergence(std::string_view why) {
  // (The time of the step is advanced after the updates of its first
  // iteration.)
  const double time = st_.ITER == 0 ? ws_.TIME + ws_.TDELTA : ws_.TIME;
  // The step is taken again with a smaller time step while it can be cut;
  // its last attempt ends the run (pass()).
  diverged_ = true;
  diverged_why_ = std::string(why);
  diverged_time_ = time;
  return Flow::kCloseStep;
}

// A time step whose changes of state overflow the event list (sections
// released and made plastic again attempt after attempt) is taken again
// with a shorter time step, as one that diverges; a static step that keeps
// its starting state is taken again with a cut increment, as one that
// reaches no equilibrium; kOn otherwise.
Flow Loop::event_list_overflow() {
  if (IERR == 0 || stpcom().NEV < ws_.NEVMAX) return Flow::kOn;
  if (!dynamic_iterated() && !ws_.iterate_through_region_changes) return Flow::kOn;
  IERR = 0;
  if (!dynamic_iterated()) {
    step_converged_ = false;
    events_overflowed_ = true;
    return Flow::kCloseStep;
  }
  return dynamic_divergence("its changes of state overflow the event list (" +
                            std::to_string(ws_.NEVMAX) + " entries)");
}

// The equilibrium iterations of the step: at most |ITMAX| + 1.
Flow Loop::iterations() {
  const bool z = !(st_.ITLOCO > 0 && st_.load_control_mode == 1);
  const int passes = std::abs(swtcom().ITMAX) + 1;
  for (int n = 0; n < passes; ++n) {
    bool converged = false;
    const Flow f = iteration(z, converged);
    if (f != Flow::kOn) return f;
    if (converged) break;
  }
  return Flow::kOn;
}

Flow Loop::iteration(bool z, bool& converged) {
  const int u = lpu();
  int unloading = -1;  // unloading counter: +1 per repeat
  int unloaded = 0;    // -1 when DFUL found elastic unloading
  int assembled = -1;  // events of the step at the last assembly (-1: none yet)
  const bool reassemble = reassembles_stiffness(st_.ITER, ws_.NITSTF);
  ph_.ItrCtr(iwa_, rwa_, st_.ITER, u, IERR);
  if (!phase_ok()) return Flow::kEndOfRun;

  bool redone = false;     // the time step of the step has been reduced once
  bool predictor = false;  // redo the solution from the predictor
  for (;;) {
    Flow f = Flow::kOn;
    if (!predictor) {
      // (A repeat after elastic unloading in the iterations of a time
      // step takes the released positions' stiffness whatever the
      // stiffness update interval.)
      const bool released = unloading >= 0 && dynamic_iterated() && st_.ITER > 0;
      f = assemble_and_load(reassemble || released, assembled);
      if (f != Flow::kOn) return f;
    }
    predictor = false;
    f = solution(reassemble || (unloading >= 0 && dynamic_iterated() && st_.ITER > 0));
    if (f != Flow::kOn) return f;
    f = measures(z);
    if (f != Flow::kOn) return f;
    // A time step taken shorter than planned is a whole time step of that
    // length: it is solved for the share of the load increment it reaches
    // (its effective load), and its solution moves the structure whole, as
    // the time integration books it. The updates take the step's load
    // increments (and prescribed displacements) times the step's factor
    // and the first solution times it too: the solution is handed on
    // divided by it, before the node increments are formed from it.
    if (st_.ITER == 0 && shorter_time_step()) {
      ws_.dRMin *= step_cut_;
      if (double* dr = r(a_.DR); dr != nullptr)
        for (int k = 0; k < neq(); ++k) dr[k] /= step_cut_;
    }

    // Elastic unloading: repeat the iteration from the stiffness, at most
    // MXUNLR times, then give up with the smallest step factor.
    ph_.DFUL(iwa_, rwa_, st_.ITER, unloading, unloaded, IERR);
    if (const Flow f = event_list_overflow(); f != Flow::kOn) return f;
    if (!phase_ok("DFUL")) return Flow::kEndOfRun;
    if (!setptr()) return Flow::kEndOfRun;
    if (unloaded == -1) {
      const int limit = swtcom().MXUNLR;
      if (limit != 0) {
        ++unloading;
        if (ph_.SCySto(mstru(), "File", u, IERR) == 1 &&
            ph_.INCCHK(mstru(), "INCPRI", ws_.IEVCOD, ws_.NSTLIM) > 0) {
          ph_.PRIINT(headings(), st_.determinant, st_.Sp, ws_.load_increment);
        }
        if (IERR != 0) return Flow::kEndOfRun;
        if (unloading <= limit) continue;
      }
      // (The iterations of a time step go on from the last repeat: their
      // increment is no load increment to give up.)
      if (!(dynamic_iterated() && st_.ITER > 0)) {
        ws_.IEVCOD = 10;
        ws_.dRMin = unloading_give_up(ws_.DRMLIM, ws_.dRMin);
      }
    }

    if (st_.ITER == 0) {
      const int idynsw = swtcom().IDYNSW;
      // A step scaled to the largest load level or displacement of its
      // entry ends the entry; a step taken again with a smaller increment
      // falls short of that limit and must not end it.
      std::int32_t* const step_limit = entry_step_limit();
      const std::int32_t limit_before = step_limit != nullptr ? *step_limit : 0;
      // (A time step taken shorter than planned is a whole time step of
      // its length: it is not scaled to an event again.)
      if (idynsw == 0 || (idynsw == 2 && !shorter_time_step())) {
        ph_.FMINI(iwa_, rwa_, st_.Sp, ws_.IEVCOD, ws_.IEVELM, IERR);
        if (!phase_ok("FMINI")) return Flow::kEndOfRun;
        put("iMaxDisp", ws_.IEVCOD == 14 ? 1 : 0);
        if (IERR != 0) return Flow::kEndOfRun;
      }
      if (step_cut_ < 1.0) {
        // A step taken again: the event that scaled it lies beyond it now.
        // (A shorter time step has its factor already.)
        if (!shorter_time_step()) ws_.dRMin *= step_cut_;
        if (ws_.IEVCOD != 0 && step_limit != nullptr) *step_limit = limit_before;
        if (ws_.IEVCOD == kEventLargestDisplacement) put("iMaxDisp", 0);
        ws_.IEVCOD = 0;
        ws_.IEVELM = 0;
      }
      // A static step scaled to the largest load level of its entry ends
      // at that level: its iterations keep the load (no arc-length
      // correction).
      if (keeps_load_level_ < 0 && idynsw == 0 && ws_.IEVCOD == kEventLargestLoadLevel &&
          swtcom().ITMAX != 0) {
        keeps_load_level_ = ws_.IARCBC;
        ws_.IARCBC = 0;
      }
      const double fac = ws_.dRMin;
      ws_.applied_factor = fac;
      apply_load_increment(fac, ws_.load_increment, ws_.CURLOD, ws_.PRVLOD, ws_.DWEXT,
                           ws_.impact_term1, ws_.impact_term2);
      // A dynamic step scaled to an event is solved again with the time
      // step reduced by the same factor (once; the load level goes back
      // to where the step began).
      if (idynsw == 2 && swtcom().ITMAX > 0 && fac < 1.0 && !redone && !(step_cut_ < 1.0)) {
        ws_.TDELTA = fac * entry_real(5);
        ws_.CURLOD = ws_.PRVLOD;
        redone = true;
        predictor = true;
        continue;
      }
      if (fac < 0.0 && sizcom().NFRACT > 0) return Flow::kFracture;
      add_scaled(a_.R, a_.DR2, fac);
      add_scaled(a_.RNO, a_.DRNO, fac);
    }
    break;
  }
  return updates(converged);
}

// Stiffness, the analyses that go with it, and the load vector (from the
// repeat point of an elastic-unloading repeat). The first assembly of an
// iteration computes every element matrix; a repeat recomputes only the
// elements named in the events found since the last assembly (the others
// recall theirs). `assembled` is the event count at the last assembly.
Flow Loop::assemble_and_load(bool reassemble, int& assembled) {
  const int u = lpu();
  const int idynsw = swtcom().IDYNSW;
  if (reassemble) {
    const int nev = ws_.NEV;
    const int first = assembled < 0 ? 0 : assembled + 1;
    const int last = assembled < 0 ? 0 : nev;
    ph_.STIFMA(iwa_, rwa_, st_.ITER, first, last, IERR);
    if (!phase_ok("STIFMA")) return Flow::kEndOfRun;
    assembled = nev;
  }
  const int if2s = get("iF2S_SW");
  if (IERR != 0) return Flow::kEndOfRun;
  if (if2s > 0) {
    ph_.Linear_Mode(iwa_, rwa_, u, IERR);
    return phase_ok() ? Flow::kCompleted : Flow::kEndOfRun;
  }
  // The tangent stiffness of a dynamic run is kept before the solver
  // turns it into the factor of the effective stiffness.
  if (idynsw > 0 && reassemble) arcopy_2(iwa_, "TK", "TKBCK", u, IERR);
  if (st_.element_damping_copy == 1) arcopy_2(iwa_, "ESKEL", "ESKEL0", u, IERR);
  if (IERR != 0) return Flow::kEndOfRun;
  if (!setptr()) return Flow::kEndOfRun;
  if (st_.IBUCMODE > 0) {
    ph_.BuckMode(iwa_, rwa_, u, IERR);
    if (!phase_ok()) return Flow::kEndOfRun;
    st_.IBUCMODE = -st_.IBUCMODE;
  }
  if (idynsw > 0 && reassemble) {
    if (!dyn("SYSTEM MASS")) return Flow::kEndOfRun;
    if (st_.isysDamp > 0 && (!dyn("ELEMENT DAMP") || !dyn("SYSTEM DAMP"))) {
      return Flow::kEndOfRun;
    }
  }
  const int ieigen = get("iEigenSW");
  if (IERR != 0) return Flow::kEndOfRun;
  if (ieigen > 0) {
    ph_.EIG_1000(iwa_, rwa_, ws_.TIME, st_.ITOTST, u, IERR);
    if (!phase_ok()) return Flow::kEndOfRun;
  }
  // Bifurcation request of this combination and step.
  const StepState& s = stpcom();
  if (swtcom().IBIFSW != 0 && ws_.ILCOMB == s.IEIGV1 && ws_.ICSTEP >= s.IEIGV2) {
    if (idynsw != 0 || st_.Sp > 0.0) return bifurcation();
    if (IERR < 0) return Flow::kCompleted;
  }

  ph_.LOAD(iwa_, rwa_, st_.ITER, u, IERR);
  if (!phase_ok("LOAD")) return Flow::kEndOfRun;
  copy(a_.DR, a_.DR2);
  const int ipfpfrac = get("IPFPFRAC");
  if (IERR != 0) return Flow::kEndOfRun;
  const ModelSizes& z = sizcom();
  if (ipfpfrac > 0 || z.IFRASW > 0 || z.ITFRSW > 0) {
    ph_.FRSING(z.NNP, z.NEL, i(a_.MFRACT), i(a_.MELNP), i(a_.MNELNP), z.MXELNP, i(a_.MNPEX),
               stpcom().ISOLVR, i(a_.MADOF), i(a_.MEQN), i(a_.MSOL), r(a_.TK), r(a_.DR),
               r(a_.DR2), r(a_.R), r(a_.DRNO), r(a_.RNO), r(a_.REAC), r(a_.DREAC),
               i(a_.NBOUN), idynsw, u, IERR);
    if (!phase_ok("FRSING")) return Flow::kEndOfRun;
  }
  return Flow::kOn;
}

// The bifurcation analysis of the requested step.
Flow Loop::bifurcation() {
  const int lunraf = get("LUNRAF");
  if (IERR != 0) return Flow::kEndOfRun;
  const ModelSizes& z = sizcom();
  const int lunbif = unitcm().LUNBIF;
  int neval = 0;
  record("BIFURC");
  ph_.BIFURC(r(a_.TK), r(a_.SMASS), lunraf, st_.ITOTST, nullptr, nullptr, nullptr, nullptr,
             r(a_.TEIVEC), r(a_.TEIVNO), nullptr, nullptr, maxcom().MXEIG, neval, rwa_, iwa_,
             i(a_.MSOL), r(a_.TTCC), i(a_.MPMCEQ), i(a_.MMCEQ), i(a_.MEQN), z.NNP, z.NEQ,
             6 * z.NNP, nullptr, i(a_.MOPTNP), 0, z.NLDCS, lunbif, swtcom().IDYNSW, lpu(),
             IERR);
  unit_close(lunbif);
  maxcom().NEIG = neval;
  if (!phase_ok()) return Flow::kEndOfRun;
  if (std::abs(swtcom().IBIFSW) >= 2) return Flow::kCompleted;
  swtcom().IBIFSW = 0;
  return Flow::kNextPass;
}

// Solution of the iteration (or the predictor of a dynamic run).
Flow Loop::solution(bool reassemble) {
  const int idynsw = swtcom().IDYNSW;
  if (idynsw == 2 && st_.ITER == 0) {
    if (!dyn("PREDICTOR INCREMENT")) return Flow::kEndOfRun;
    if (!setptr()) return Flow::kEndOfRun;
  } else {
    if (idynsw > 0 && (!dyn("EFFECTIVE LOAD") || !dyn("EFFECTIVE STIFFNESS"))) {
      return Flow::kEndOfRun;
    }
    const Flow f = solve(reassemble, a_.DR);
    if (f != Flow::kOn) return f;
  }
  return rotten(a_.DR) ? Flow::kInvalidDR : Flow::kOn;
}

// Solves the system for the right-hand side at `rhs` in place: factorise
// (when asked), forward and back substitution, in the solver scratch
// TSCRA booked for the calls.
Flow Loop::solve(bool factorise, std::int32_t rhs) {
  const int u = lpu();
  const std::int32_t isolvr = stpcom().ISOLVR;
  const std::int32_t n = neq();
  const std::int32_t words = std::max(1, ph_.MSOLWS(isolvr, i(a_.MSOL)));
  std::int32_t tscra = 0;
  ARBOOK(iwa_, "TSCRA", tscra, words, "SKIP", "RE", u, IERR);
  if (IERR != 0) return Flow::kEndOfRun;

  Flow outcome = Flow::kOn;
  std::int32_t& IRET = st_.IRET;
  const auto call = [&](std::int32_t mode) {
    std::int32_t ieqerr = 0;
    std::int32_t kount = ws_.ITKDS;
    double ratio = st_.determinant, detlog = ws_.DETERM;
    IRET = 0;
    ph_.MSOLVE(isolvr, mode, i(a_.MSOL), ieqerr, r(a_.TK), r(rhs), r(tscra),
               &swtcom().EPSSOL, n, n, 1, kount, ratio, detlog, u, IRET);
    st_.determinant = ratio;
    ws_.DETERM = detlog;
    ws_.ITKDS = kount;
    if (IRET == 0) return;
    if (IRET <= -2 && swtcom().IDYNSW == 0 && ws_.NPCCNT > 0) {
      // A singular system after unstable static steps: the stiffness of
      // the falling path has come down to zero, and no equilibrium exists
      // at any other load. The structure has collapsed, and the run ends
      // by the collapse rule with this step counted as unstable.
      singular_collapse_ = true;
      outcome = Flow::kBadStepLimit;
    } else if (IRET <= -2) {
      // A singular system: the failing equation is explained, the run ends.
      const ModelSizes& z = sizcom();
      int status = 0;
      ph_.ERRSOL(ieqerr, z.NNP, 6 * z.NNP, i(a_.MEQN), i(a_.MADOF), i(a_.MNPEX), i(a_.MELEX),
                 i(a_.MNELNP), i(a_.MELNP), z.MXELNP, u, status);
      if (dynamic_iterated() && accepted_steps_ > 0) {
        // The inertia of a model that has stood for a time step keeps its
        // effective system regular: a singular one belongs to an iterate
        // (or a falling state) that has left the path, not to the model.
        outcome = dynamic_divergence("its effective equations are singular");
      } else {
        singular_ = true;
        outcome = Flow::kEndOfRun;
      }
    } else if (mode == 1) {
      record("MSOLVE");
      report_phase_failure(st_, ws_.recorded_phase);
      outcome = Flow::kEndOfRun;
    } else {
      outcome = Flow::kUnableToSolve;
    }
  };
  if (factorise) {
    ws_.DETOLD = ws_.DETERM;
    ws_.ITKDSO = ws_.ITKDS;
    ws_.pivot_print[0] = ws_.pivot_print[1] = 0;
    call(1);
    // The negative pivots that the elements' condensations eliminated
    // before the solver saw the equations count as the solver's own.
    if (outcome == Flow::kOn) ws_.ITKDS += ws_.internal_negative_pivots;
    if (outcome == Flow::kOn && ws_.pivot_print[0] > 0) ph_.PRIPIV(iwa_, rwa_, u, 2);
  }
  if (outcome == Flow::kOn) call(5);
  if (outcome == Flow::kOn) call(6);

  std::int32_t status = 0;
  ARFREE(iwa_, "TSCRA", "CLEAN", u, status);
  if (status != 0 && outcome == Flow::kOn) {
    IERR = status;
    outcome = Flow::kEndOfRun;
  }
  return outcome;
}

// Energy measure, reference energy, current stiffness, direction of the
// increment and the iteration control.
Flow Loop::measures(bool z) {
  const int iter = st_.ITER;
  const int n = neq();
  if (iter > 0) {
    copy(a_.RLOINC, a_.RDITRY);
    const Flow f = solve(false, a_.RDITRY);
    if (f != Flow::kOn) return f;
    if (rotten(a_.RDITRY)) return Flow::kInvalidRDITRY;
  }
  ws_.DWEXT = solution_energy(iter, r(a_.DR), r(a_.DR2), r(a_.RDITRY), r(a_.RLOINC),
                              ws_.DRMIN0, n);
  if (swtcom().IMPCSW == 1) {
    if (iter == 0) {
      ws_.impact_term1 = solution_energy(0, impact(a_.DR), impact(a_.DR2), nullptr, nullptr,
                                         1.0, 3);
      const double* dr = impact(a_.DR);
      const double* rr = impact(a_.R);
      ws_.impact_term2 = (dr && rr) ? DOTSTR(dr, rr, 1, 1, 3) : 0.0;
    } else {
      ws_.impact_term1 = solution_energy(1, nullptr, nullptr, impact(a_.RDITRY),
                                         impact(a_.RLOINC), ws_.DRMIN0, 3);
    }
  }

  const double dlam = ws_.load_increment;
  if (takes_reference_energy(sizcom().NEWSTR, ws_.ICSTEP, ws_.CURLOD)) {
    st_.E1 = reference_energy(ws_.DWEXT, dlam, st_.E1);
  }
  const AnalysisSwitches& sw = swtcom();
  st_.Sp = load_does_no_work(iter == 0 ? r(a_.DR2) : r(a_.RLOINC), n, dlam, ws_.LONRM1,
                            ws_.DINRM1, st_.E1)
              ? 1.0
              : current_stiffness(sw.IDYNSW != 0, ws_.DWEXT, st_.E1, dlam);
  if (iter == 0) ws_.Sp0 = st_.Sp;

  const int sign = ph_.STPSGN(sw.IDETSW, ws_.ITKDS);
  // In a time-controlled run the load level is the time, which only goes
  // forward (a static period too: turning its step would run every
  // history backwards).
  const bool forward = sw.IDYNSW != 0 || maxcom().NEWLTY == 1;
  const DirectionFactor d = direction_factor(iter, forward, z, ws_.ITKDS, sw.IDETSW,
                                             st_.Sp, sw.SPBCST, sign);
  ws_.dRMin = d.drmin;
  if (d.insert_small_step) {
    ph_.TMPCON(i(a_.MLOADI), r(a_.MLOADR), sizcom().NLOADS, ws_.IESTEP, ws_.ILDENT,
               maxcom().MXLDS, st_.ITLOCO, lpu(), IERR);
    if (!phase_ok()) return Flow::kEndOfRun;
    return Flow::kCloseStep;
  }

  // The iterations of a time step go on where the tangent changes its
  // stiffness region or its negative pivots: the inertia keeps the
  // effective system regular, and a step that leaves its region
  // unconverged is no state of the motion (it is cut instead).
  ph_.Iter_Control("Stage1", ws_.ITERSKIP, ws_.ITFLAG, sw.ITMAX, iter, ws_.IARCBC, ws_.ITKDS,
                   ws_.ITKDSO, sw.IDETSW, sw.IDYNSW, st_.Sp, ws_.Sp0, sw.SPBCST, ws_.CMIN,
                   ws_.CMINEG, ws_.DITEST, ws_.EPSIT, ws_.dRMin, ws_.load_increment,
                   ws_.DRMIN0, ws_.CURLOD, ws_.CNEG, ws_.LOTEST, ws_.IEVCOD, mstru(), n,
                   ws_.ICSTEP, 0.0, ws_.DINRM1, ws_.LONRM1, ws_.ARCRED, ws_.ARCFAC, r(a_.DR),
                   r(a_.DR2), r(a_.R), r(a_.RDIINC), r(a_.RLOINC), r(a_.RDITRY), r(a_.RNO),
                   r(a_.RNOINC), r(a_.DQL), r(a_.DRNO), st_.ARCLIM, lpu(), IERR);
  if (!phase_ok()) return Flow::kEndOfRun;
  if (dynamic_iterated() && ws_.ITFLAG == -3 && ws_.IARCBC != 1) ws_.ITFLAG = 1;
  if (ws_.ITFLAG == -3) {
    // The step stops here; outside temperature load control the entry
    // keeps the number of steps it has run.
    if (!z && a_.MLOADI > 0 && ws_.ILDENT >= 1) {
      iwa_[a_.MLOADI - 1 + (ws_.ILDENT - 1) * kLoadIntsPerEntry + 1] = ws_.IESTEP;
    }
    return Flow::kCloseStep;
  }
  return Flow::kOn;
}

// The updates after the solution, the time of the step and the
// convergence test.
Flow Loop::updates(bool& converged) {
  const int u = lpu();
  const int iter = st_.ITER;
  // (Only a step that keeps its starting state can be taken again.)
  if (ws_.iterate_through_region_changes && turns_too_far()) {
    turned_too_far_ = true;
    return Flow::kCloseStep;
  }
  if (dynamic_iterated() && turns_too_far()) {
    return dynamic_divergence("a node turns by more than 3.1416 rad in one iteration");
  }
  ph_.GEONEW(iwa_, rwa_, IERR, iter);
  if (!phase_ok("GEONEW")) return Flow::kEndOfRun;
  ws_.dRMin = ws_.applied_factor;
  hinge_event_overshoot() = 0.0;
  ph_.STRNEW(iwa_, rwa_, iter, IERR);
  if (const Flow f = event_list_overflow(); f != Flow::kOn) return f;
  if (!phase_ok("STRNEW")) return Flow::kEndOfRun;
  // The step scaling brings the first solution's new yields and hinges to
  // their surfaces within the accuracy of the interaction surface; one
  // that an iteration forms farther past it shows an iterate that has left
  // the path (an overshoot of the arc length near a limit point), and the
  // step is taken again with a cut increment, at most kLeapCuts times.
  if (ws_.iterate_through_region_changes && iter > 0 && overshoot_cuts_ < kLeapCuts &&
      hinge_event_overshoot() > swtcom().EPSSUR) {
    overshot_ = true;
    return Flow::kCloseStep;
  }
  ph_.DTGENC(iwa_, rwa_, iter, u, IERR);
  if (!phase_ok("DTGENC")) return Flow::kEndOfRun;
  ph_.X_ELEM(iwa_, rwa_, stpcom().NEV, i(a_.MEVENT), ws_.dRMin, iter, u, IERR);
  if (const Flow f = event_list_overflow(); f != Flow::kOn) return f;
  if (IERR != 0) return Flow::kEndOfRun;
  if (swtcom().ITMAX != 0) {
    ph_.UNBAL(iwa_, rwa_, IERR);
    // An attempt of a time step whose element forces are no longer
    // numbers (the unbalance refuses them) is taken back and taken again
    // with a shorter time step, as one that diverges.
    if (IERR != 0 && dynamic_iterated()) {
      IERR = 0;
      return dynamic_divergence("its element forces are not finite numbers");
    }
    if (!phase_ok("UNBAL")) return Flow::kEndOfRun;
  }
  if (ws_.iterate_through_region_changes) {
    const Flow f = judge_unbalance();
    if (f != Flow::kOn) return f;
  }
  if (iter == 0) {
    ph_.TIMACC(ws_.TIME, ws_.TDELTA, ws_.CURLOD, swtcom().IDYNSW, maxcom().NEWLTY, ws_.ILCOMB,
               sizcom().NLDCS, i(a_.MGLRES), r(a_.TGLRES), maxcom().MXGLPR, r(a_.TIMELC), u,
               IERR);
    if (!phase_ok()) return Flow::kEndOfRun;
    put_real("TIME", ws_.TIME);
    if (IERR != 0) return Flow::kEndOfRun;
  }
  if (swtcom().IDYNSW > 0 && !dyn("DYNAMIC TOTALS")) return Flow::kEndOfRun;

  // The predictor of a predictor-corrector time step is no solution: the
  // step is corrected at least once (a structure at rest has a predictor
  // of nothing, which the displacement test would take for equilibrium,
  // and the run would never move).
  if (iter == 0 && swtcom().IDYNSW == 2 && swtcom().ITMAX > 0) {
    put("ITER", st_.ITER);
    if (IERR != 0) return Flow::kEndOfRun;
    ++st_.ITER;
    return Flow::kOn;
  }
  // A step that keeps its starting state is in equilibrium only when its
  // true unbalance is within the tolerance too. (Spring deformations are
  // loads or targets of the springs like any other: a step that carries
  // them is judged by the same tests, and would otherwise spend its
  // iterations and fail however well it had converged.)
  if (displacement_test() < ws_.EPSIT &&
      (!ws_.iterate_through_region_changes || ws_.LOTEST < ws_.EPSIT)) {
    converged = true;
    step_converged_ = true;
    return Flow::kOn;
  }
  if (balanced_by_force()) {
    unit_write_line(u, " Step" + edit_i(ws_.ICSTEP, 6) +
                           " is in equilibrium by its unbalance: load norm" +
                           edit_e(ws_.LOTEST, 11, 3) + ", displacement norm" +
                           edit_e(ws_.DITEST, 11, 3) + " (corrections not settled)");
    converged = true;
    step_converged_ = true;
    return Flow::kOn;
  }
  put("ITER", st_.ITER);
  if (IERR != 0) return Flow::kEndOfRun;
  ++st_.ITER;
  return Flow::kOn;
}

// A static step that has been taken again with a cut increment is in
// equilibrium by force when its iterations are spent with its correction
// smaller than its increment and its true unbalance within a fifth of the
// tolerance, or within the tolerance while its correction is more than
// ten times the tolerance. Near a limit point where several members
// buckle or yield at once the tangent has a soft mode that the load
// hardly excites: the corrections wander along it, the state staying in
// equilibrium, by a few per cent of the cut increment, so that the
// displacement test (against that increment) is never met however far
// the step is cut. (A state within the tolerance whose corrections are
// nearly settled is not taken: a step that converges slowly, as a shell
// strip rolled up by an end moment does, keeps a better path when it is
// cut further.) A step that meets the usual test within its iterations
// is not touched.
bool Loop::balanced_by_force() const {
  if (!ws_.iterate_through_region_changes || !(step_cut_ < 1.0)) return false;
  if (st_.ITER < std::max(std::abs(swtcom().ITMAX), 1)) return false;
  if (!(ws_.DITEST < 1.0)) return false;
  return ws_.LOTEST < kForceBalanceShare * ws_.EPSIT ||
         (ws_.LOTEST < ws_.EPSIT && ws_.DITEST > kWanderingCorrection * ws_.EPSIT);
}

// The displacement test of the iteration: its correction against the
// step's first solution, or, in a step that does not move the structure
// (a held load, a structure at rest: the first solution is round-off),
// against the displacement the structure has. Against a round-off
// increment the corrections, round-off too, stay near 1 and such a step
// would never converge.
double Loop::displacement_test() {
  const double* first = r(a_.RDIINC);
  const double* u = r(a_.U);
  if (first == nullptr || u == nullptr || neq() <= 0) return ws_.DITEST;
  const double step = std::sqrt(DOTSTR(first, first, 1, 1, neq()));
  const double total = std::sqrt(DOTSTR(u, u, 1, 1, 6 * sizcom().NNP));
  // A structure at rest under no load at all (its first solution and its
  // corrections all round-off) has nothing to converge.
  const double* dr = r(a_.DR);
  const double correction = dr != nullptr ? std::sqrt(DOTSTR(dr, dr, 1, 1, neq())) : 1e300;
  if (displacements_at_rest(r(a_.TCOORD), sizcom().NNP, total, step, correction)) return 0.0;
  // A time step is judged against the larger of its first solution and
  // the displacement the structure has: where the motion turns, a step
  // hardly moves the structure, and its corrections, which are round-off
  // of the forces of the whole deformation, would stay near 1 against it.
  if (dynamic_iterated() && total > step && step > 0.0)
    return std::min(ws_.DITEST, ws_.DITEST * step / total);
  if (!(total > 0.0) || step > kStillIncrement * total) return ws_.DITEST;
  return std::min(ws_.DITEST, ws_.DITEST * step / total);
}

// The equilibrium test of a static step that keeps its starting state:
// the load norm is the true unbalance of the updated state (the applied
// loads less the internal forces, without the hinge pseudo-load or the
// arc-length term) over the load of the run: the larger of the total
// applied load, the step's load increment and the largest of these of
// the steps before (so that a small load after a large one is judged
// against the forces the structure carries). The row of the iteration is
// printed here, with that norm.
Flow Loop::judge_unbalance() {
  double unbalance = 0.0, applied = 0.0;
  true_unbalance(iwa_, rwa_, unbalance, applied, lpu(), IERR);
  if (!phase_ok("TRUE_UNB")) return Flow::kEndOfRun;
  double increment = 0.0;
  if (const double* inc = r(a_.RLOINC); inc != nullptr && neq() > 0)
    increment = std::sqrt(DOTSTR(inc, inc, 1, 1, neq()));
  const double base = std::max({applied, increment, st_.run_load_scale});
  step_load_scale_ = std::max({step_load_scale_, applied, increment});
  ws_.true_unbalance = unbalance;
  ws_.LOTEST = base > 0.0 ? unbalance / base : (unbalance > 0.0 ? 1.0 : 0.0);
  // A state with a value that is not a number is never in equilibrium.
  if (!std::isfinite(ws_.LOTEST)) ws_.LOTEST = 1e30;
  if (!std::isfinite(ws_.DITEST)) ws_.DITEST = 1e30;
  if (st_.ITER == 0) first_unbalance_ = unbalance;
  const int to_file = ph_.SCySto(mstru(), "OutFile", lpu(), IERR);
  if (IERR != 0) return Flow::kEndOfRun;
  if (to_file == 1) {
    const int u = lpu();
    if (st_.ITER == 0) {
      unit_write_line(u,
                      "  =======  ITER.  LOAD LEVEL  CUR.STIFN.   LOAD NORM   DISPL.NORM   "
                      "=======");
    }
    unit_write_line(u, edit_x(9) + edit_i(st_.ITER, 7) + edit_e(ws_.CURLOD, 12, 4) +
                           edit_e(st_.Sp, 12, 4) + edit_e(ws_.LOTEST, 12, 4) +
                           edit_e(ws_.DITEST, 13, 4));
  }
  return Flow::kOn;
}

// Whether the step just converged has leapt along its path: in an
// arc-length step the iterations correct the first solution square to
// it, so that the step's displacement increment stays near that solution
// as applied; one more than kLeapFactor times as large found its
// equilibrium far off, on another branch of the path.
bool Loop::leaps() {
  // Where the structure has next to no stiffness (a plateau of its load
  // path: a pile plunging, a mechanism) a small load step moves it far
  // by nature; that is no leap to another branch.
  if (std::min(std::abs(ws_.Sp0), std::abs(st_.Sp)) < kLeapStiffness) return false;
  const int n = neq();
  const double* dui = r(a_.DUI);
  const double* first = r(a_.RDIINC);
  if (dui == nullptr || first == nullptr || n <= 0) return false;
  const double step = std::sqrt(DOTSTR(dui, dui, 1, 1, n));
  const double predictor =
      std::abs(ws_.applied_factor) * std::sqrt(DOTSTR(first, first, 1, 1, n));
  return predictor > 0.0 && step > kLeapFactor * predictor;
}

// Whether the step is a time step taken shorter than planned (cut, or the
// rest of a cut one) that is solved for its share of the load.
bool Loop::shorter_time_step() const {
  return swtcom().IDYNSW > 0 && step_cut_ < 1.0 && step_cut_ > 0.0;
}

// Whether the solution about to be applied turns a node by more than the
// rotation update takes.
bool Loop::turns_too_far() {
  const double* du = r(a_.DU);
  if (du == nullptr) return false;
  const double f = std::abs(ws_.dRMin);
  for (int k = 0; k < sizcom().NNP; ++k) {
    const double* t = du + 6 * k + 3;
    if (f * std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]) > kMaxRotationIncrement)
      return true;
  }
  return false;
}

}  // namespace zanto::analysis_loop_internal
