// The main analysis routine ZANTO: start-up and preparation phases (see
// main_routine.h); the loop and the end of the run are in analysis_loop.h.
#include "driver/main_routine.h"

#include "driver/step_computations.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/nonlinear/load_step_setup.h"
#include "analysis/nonlinear/substructure_run.h"
#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/program_identity.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/identifier_table.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "driver/earlier_run_files.h"
#include "driver/input_phase.h"
#include "driver/restart_continuation.h"
#include "driver/startup_defaults.h"
#include "loads/accidental/load_control_insertion.h"
#include "loads/combination_load_check.h"
#include "loads/compact_load_list.h"
#include "loads/ice/ice_floe_loads.h"
#include "formats/qaf/load_record_writers.h"
#include "loads/environment/generated_load_files.h"
#include "loads/environment/maximum_load_search.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "print/end_of_run_reports.h"
#include "print/input_print.h"
#include "results/dynamic_series_restart.h"
#include "results/restart_checks.h"
#include "results/restart_recovery.h"
#include "results/restart_state.h"
#include "results/structure_storage.h"
#include "setup/data_generation.h"
#include "setup/model_array_allocation.h"
#include "setup/model_input_processing.h"
#include "setup/restart_input.h"
#include "setup/sizing_pass.h"

namespace zanto {

namespace {

// The table with the real routine in every entry.
MainRoutinePhases real_main_routine_phases() {
  MainRoutinePhases p{};
  p.INPUT = &INPUT;
  p.STOTXT = &STOTXT;
  p.STGRES = &STGRES;
  p.PROPAR = &PROPAR;
  p.NEWMAN = &NEWMAN;
  p.INPPRO = &INPPRO;
  p.ITSKDF = &ITSKDF;
  p.OPRFIL = &OPRFIL;
  p.ZERORA = &ZERORA;
  p.DTGEND = &DTGEND;
  p.RECSTR = &RECSTR;
  p.INPRES = &INPRES;
  p.RECRES = &RECRES;
  p.RECCUT = &RECCUT;
  p.SETPTR = &SETPTR;
  p.WAVMAX = &WAVMAX;
  p.WindMax00 = &WindMax00;
  p.IceMax00 = &IceMax00;
  p.Inp_2050 = &Inp_2050;
  p.DTGENI = &DTGENI;
  p.DTGENR = &DTGENR;
  p.PRIINP = &PRIINP;
  p.STOSTR = &STOSTR;
  p.SUBSTR = &SUBSTR;
  p.analysis_loop = &analysis_loop;
  return p;
}

}  // namespace

MainRoutineState& main_routine_state() {
  static MainRoutineState state;
  return state;
}

MainRoutinePhases& main_routine_phases() {
  static MainRoutinePhases phases = real_main_routine_phases();
  return phases;
}

void reset_main_routine_phases() { main_routine_phases() = real_main_routine_phases(); }

void report_phase_failure(MainRoutineState& state, std::string_view phase) {
  state.IERR = -200;
  state.failing_phase = pad_to(phase, 8);
  ZANERR("ZANTO ", -200, 0, 0, 0.0, 0.0, state.failing_phase, 7900, state.lpu);
}

namespace {

// Texts of this program version.
constexpr std::string_view kVersion = kProgramVersion;
constexpr std::string_view kRelease = "16-12-26";

// Lengths of the control arrays booked at start-up (in items of their type).
constexpr std::int32_t kMstruWords = 6010;
constexpr std::int32_t kIctextWords = 5120;
constexpr std::int32_t kIcrpreWords = 256;
constexpr std::int32_t kIcfileWords = kFileTableSize * kFileNameLength;
constexpr std::int32_t kXwlReals = 100000;
constexpr std::int32_t kGlobalResultNameLength = 40;

// Default permanent share of the work array during read-in, percent.
constexpr std::int32_t kDefaultReadShare = 90;

// Where the start-up hands over.
enum class Next { kLoop, kCompletion, kEndOfRun, kReturn };

// Terminal output.
void say(std::string_view text) { unit_write_line(kUnitTerminalOut, text); }

// The box on the terminal that shows a memory split given on the command line.
void memory_split_box(std::int32_t share) {
  say("");
  say("");
  say(" ***************************************");
  say("   Memory Use Specified by the User    ");
  say(Edit(" - Scratch   during Read-In: ").i(100 - share, 4).a("%").str());
  say(Edit(" - Permanent during Read-In: ").i(share, 4).a("%").str());
  say(" ***************************************");
  say("");
  say("");
}

// Run options 1 to 5 without a run to continue.
void refuse_resumption(std::int32_t iopt) {
  say("");
  say(Edit(" Run option").i(iopt, 3).a(" continues an analysis left in the loop by an").str());
  say(" earlier call in this process; there is none. Use 0, -1 or 6 to 99.");
}

// The switches that the loop reads from the store once, fetched after the
// model is known (new analysis) or recalled (restart).
void fetch_kept_switches(MainRoutineState& st, const std::int32_t* mstru) {
  int& e = st.IERR;
  const int u = st.lpu;
  st.ITLOCO = GTSTRU(mstru, "ITLOCO", u, e);
  st.NDYNRES = GTSTRU(mstru, "NDYNRES", u, e);
  st.IWRUPC = GTSTRU(mstru, "IWRUPC", u, e);
  st.JNTCLASS = GTSTRU(mstru, "JNTCLASS", u, e);
  st.INI_TIME = GTSTRU(mstru, "INI_TIME", u, e);
  st.IHYDMASS = GTSTRU(mstru, "IHYDMASS", u, e);
  st.IBUCMODE = GTSTRU(mstru, "IBUCMODE", u, e);
  st.LPUJNTCL = GTSTRU(mstru, "LPUJNTCL", u, e);
  st.nCFDSect = GTSTRU(mstru, "nCFDSect", u, e);
  st.isysDamp = GTSTRU(mstru, "isysDamp", u, e);
  st.iDampSW = GTSTRU(mstru, "iDampSW", u, e);
  st.NwElDamp = GTSTRU(mstru, "NwElDamp", u, e);
  st.iRLFCalc = GTSTRU(mstru, "iRLFCalc", u, e);
  st.iWriStru = GTSTRU(mstru, "iWriStru", u, e);
  st.nSleepDf = GTSTRU(mstru, "nSleepDf", u, e);
  st.iChkRott = GTSTRU(mstru, "iChkRott", u, e);
  st.nUsrTerm = GTSTRU(mstru, "nUsrTerm", u, e);
  st.NwMpSpDi = GTSTRU(mstru, "NwMpSpDi", u, e);
  st.nFdiNod = GTSTRU(mstru, "nFdiNod", u, e);
  st.nHingLim = GTSTRU(mstru, "nHingLim", u, e);
  st.ARCLIM = GTTSTR(mstru, "ARCLIM", u, e);
}

// Names of the two halves of the structure-file digest in the parameter
// store.
constexpr std::string_view kDigestLow = "STRSUM1";
constexpr std::string_view kDigestHigh = "STRSUM2";

std::string file_name(int k) {
  return std::string(trim_right(input_phase_tables().file_names[static_cast<std::size_t>(k)]));
}

// Whether the restart's structure file is the one the results file was
// written with. A restart without a structure file, or from a results file
// that keeps no digest, is not checked.
bool same_model(const std::int32_t* mstru, std::int32_t lpu) {
  const std::uint64_t digest = input_phase_tables().structure_digest;
  int err = 0;
  const auto low = static_cast<std::uint32_t>(GTSTRU(mstru, kDigestLow, 0, err));
  const auto high = static_cast<std::uint32_t>(GTSTRU(mstru, kDigestHigh, 0, err));
  const std::uint64_t stored = (std::uint64_t{high} << 32) | low;
  if (digest == 0 || err != 0 || stored == 0 || stored == digest) return true;
  for (const int unit : {static_cast<int>(lpu), static_cast<int>(kUnitTerminalOut)}) {
    unit_write_line(unit, "");
    unit_write_line(unit, " *** ERROR: the results file " + file_name(kResultsFile));
    unit_write_line(unit, "     holds another model than the structure file " +
                              file_name(kStructureFile) + ":");
    unit_write_line(unit, "     the file differs from the one the results file was written with.");
    unit_write_line(unit, "     Restart with that structure file, or with none; the results file");
    unit_write_line(unit, "     is left as it was");
  }
  return false;
}

// A model without elements, or without a free degree of freedom, has no
// equations to solve: said here, before the solver finds them empty.
bool model_can_carry_load(std::int32_t lpu) {
  const ModelSizes& z = sizcom();
  const char* what = z.NEL <= 0   ? " *** ERROR: the model has no elements"
                     : z.NEQ <= 0 ? " *** ERROR: the model has no free degree of freedom: every"
                                    " node is fixed"
                                  : nullptr;
  if (what == nullptr) return true;
  for (const int unit : {static_cast<int>(lpu), static_cast<int>(kUnitTerminalOut)}) {
    unit_write_line(unit, "");
    unit_write_line(unit, what);
  }
  return false;
}

// A restart step that the results file holds no restart data for.
void no_restart_row_message(std::int32_t irest2, std::int32_t irest1, std::int32_t lpu) {
  const std::string asked =
      irest1 < 0 ? "time" + Edit().f(-irest1 / 1000.0, 12, 3).str()
                 : "step" + Edit().i(irest2, 6).str() + " of load combination" +
                       Edit().i(irest1, 4).str();
  for (const int unit : {static_cast<int>(lpu), static_cast<int>(kUnitTerminalOut)}) {
    unit_write_line(unit, "");
    unit_write_line(unit, " *** ERROR: the results file " + file_name(kResultsFile));
    unit_write_line(unit, "     holds no restart data at or before " + asked + ";");
    unit_write_line(unit, "     the results file is left as it was");
  }
}

// A results file whose index arrays are damaged: refused with the word.
bool refuse_damaged_file(const DamagedWord& damage, std::int32_t lpu) {
  for (const int unit : {static_cast<int>(lpu), static_cast<int>(kUnitTerminalOut)}) {
    unit_write_line(unit, "");
    for (const std::string& line : damaged_file_lines(file_name(kResultsFile), damage))
      unit_write_line(unit, line);
  }
  return false;
}

// The index arrays recalled with the structure, and those of the full state
// that the restart will put back.
bool recalled_arrays_sound(std::int32_t* iwa, const Continuation& continuation,
                           std::int32_t lpu) {
  DamagedWord damage;
  if (!check_work_array_indexes(iwa, RestartCheckScope::kStructure, damage) ||
      (continuation.present() &&
       !check_stored_state_indexes(iwa, continuation.words(), damage)))
    return refuse_damaged_file(damage, lpu);
  return true;
}

// Arrays of the restart row's state that the restarted model has in
// another size (or not at all): they keep what the restart data gave them.
void report_unrestored(const std::vector<std::string>& names, std::int32_t lpu) {
  if (names.empty()) return;
  std::string line = "     ";
  unit_write_line(lpu, " *** WARNING: the restart could not put back the stored state of:");
  for (const std::string& n : names) {
    if (line.size() + n.size() > 72) {
      unit_write_line(lpu, line);
      line = "     ";
    }
    line += " " + n;
  }
  unit_write_line(lpu, line);
  unit_write_line(lpu, "     the continued run takes them from the restart data");
}

// A restart row whose full state is not on the file (a step that ended the
// run before its state was written).
void no_continuation_note(std::int32_t row, std::int32_t lpu) {
  unit_write_line(lpu, Edit(" *** NOTE: the results file holds no full state of restart row")
                           .i(row, 6)
                           .a(":")
                           .str());
  unit_write_line(lpu, "     the run continues from its four-byte restart data");
}

// The start-up and preparation phases up to the hand-over to the loop.
Next start_up(std::int32_t* iwa, double* rwa, std::int32_t nwiwa, std::int32_t iopt,
              MainRoutineState& st) {
  const MainRoutinePhases& ph = main_routine_phases();
  InputPhaseTables& t = input_phase_tables();
  ArrayStartIndexes& rec = arpnts();
  const std::int32_t lpu = st.lpu;
  std::int32_t& IERR = st.IERR;
  std::int32_t& IRET = st.IRET;
  // A restart cuts the results file back to its row only once accepted.
  bool cut_pending = false;

  // Positions move when arrays are booked or released: the pointers into
  // the work array are formed afresh at each use.
  const auto mstru = [&] { return iwa + rec.MSTRU - 1; };
  const auto ictext = [&] { return iwa + rec.ICTEXT - 1; };
  const auto fail = [&](std::string_view phase) {
    report_phase_failure(st, phase);
    return Next::kEndOfRun;
  };
  const auto setptr = [&] {
    ph.SETPTR(iwa, lpu, IERR);
    return IERR == 0;
  };

  // The state of the restart row, kept between the two moves of a restart.
  Continuation continuation;

  // Step state.
  StepState& step = stpcom();
  step.dRMin = step.DRMLIM = step.CURLOD = step.PRVLOD = 0.0;

  // The work array as a store of named arrays; nothing of an earlier run in
  // this process is booked in it.
  rec = ArrayStartIndexes{};
  IERR = 0;
  DMSOPN_32(iwa, nwiwa, -1000, 0, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  ARINIT(iwa, kArrayCatalogue, 8, MXNAMS, 0, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  maxcom().MXNAMS = MXNAMS;

  // Control arrays.
  ARPOIN(iwa, "NUMRAF", rec.NUMRAF, lpu, IERR);
  ARPOIN(iwa, "KEYRAF", rec.KEYRAF, lpu, IERR);
  ARBOOK(iwa, "MSTRU", rec.MSTRU, kMstruWords, "CTRL", "IN", lpu, IERR);
  ARBOOK(iwa, "ICTEXT", rec.ICTEXT, kIctextWords, "CTRL", "IN", lpu, IERR);
  ARBOOK(iwa, "ICRPRE", st.ICRPRE, kIcrpreWords, "STRU", "IN", lpu, IERR);
  ARBOOK(iwa, "ICFILE", st.ICFILE, kIcfileWords, "STRU", "IN", lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  ARZERO(iwa, "ICTEXT", lpu, IERR);
  ARZERO(iwa, "ICRPRE", lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  ictext()[0] = 256;
  ictext()[1] = 20;

  // The named-parameter store of the run: names folded, a missing name reads 0.
  STROPN(mstru(), kMstruWords, 1, 1, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  ARBOOK(iwa, "XWL", st.XWL, kXwlReals, "STRU", "DP", lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  INIXWL(iwa + 2 * (st.XWL - 1), rwa + (st.XWL - 1), kXwlReals, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  PTSTRU(mstru(), "NIWORK", nwiwa, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;

  IRET = 0;
  st.surfplot.fill(0.0);

  // The input-record store keeps per-identifier tables of a fixed size.
  const int nids = NUMIDS();
  if (nids > kIdentifierTableSize) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "     Number of identifyers exceed limit ");
    unit_write_line(lpu, Edit("     Reserved space: ").i(kIdentifierTableSize, 10).str());
    unit_write_line(lpu, Edit("     Needed   space: ").i(nids, 10).str());
    IERR = -1;
    return Next::kReturn;
  }

  SETDEF(iwa, rwa, nids, kFileTableSize, kHeadingLinesCleared, kLongTextCount, t.occurrences,
         t.first_positions, t.last_positions, t.file_units, t.wide_text, t.UNIEXT, t.long_texts,
         t.heading_lines, t.file_names, t.short_text);

  // Memory split of the read-in: the input-record store takes the upper
  // part of the work array from real word S on.
  std::int32_t share = kDefaultReadShare;
  if (iopt >= 6) {
    share = std::min(iopt, 99);
    memory_split_box(share);
  }
  st.read_share = share;
  PTSTRU(mstru(), "iIWFrac", share, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  st.read_start = ((nwiwa / 2) / 100) * share;
  st.read_end = st.read_start;

  const int lpudmp = GTSTRU(mstru(), "LPUDMP", lpu, IERR);

  // Input phase.
  ph.INPUT(st.nlines, t.UNIEXT, mstru(), iwa + st.ICRPRE - 1, st.release, st.version,
           t.occurrences.data(), t.first_positions.data(), t.last_positions.data(), t.file_units,
           t.heading_lines, t.file_names, st.irest1, st.irest2, t.short_text,
           std::span<double>(rwa, static_cast<std::size_t>(st.real_words)), st.read_start,
           st.read_end, lpudmp, st.surfplot.data(), IRET);
  if (IRET != 0) return fail("INPUT");

  // The run's texts for the results file, and the names of the global results.
  CH2INT(t.file_names.data(), iwa + st.ICFILE - 1, kFileNameLength, kFileTableSize, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  ph.STOTXT(ictext(), kHeadingLinesCleared, kFileTableSize, t.heading_lines, t.file_names,
            st.version, st.release, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  ARBOOK(iwa, "ICGRES", st.ICGRES, kGlobalResultNameLength * maxcom().MXGLPR, "STRU", "IN", lpu,
         IERR);
  if (IERR != 0) return Next::kEndOfRun;
  const int icob = GTSTRU(mstru(), "iCOBflag", lpu, IERR);
  const int iice = GTSTRU(mstru(), "iICEflag", lpu, IERR);
  const int ibim = GTSTRU(mstru(), "iBIMflag", lpu, IERR);
  ph.STGRES(iwa + st.ICGRES - 1, maxcom().MXGLPR, icob, iice, ibim, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  st.completion_text = pad_to(std::string_view(t.heading_lines[3]).substr(0, 15), 15);
  st.completion_length = LENTRM(st.completion_text);

  std::int32_t* nocc = t.occurrences.data();
  std::int32_t* ifirst = t.first_positions.data();
  std::int32_t* ilast = t.last_positions.data();

  // The load-control entries this run inserts are logged from its start,
  // and the random generator of the ice pressure zones starts afresh; a
  // restart takes both from the run it continues.
  load_control_insertions().clear();
  ice_random_state() = 0;
  if (sizcom().IRSTRT == 0) {
    // New analysis: size the model, book its arrays, process the input.
    ph.PROPAR(nocc, ifirst, ilast, mstru(), iwa, rwa, st.read_start, IERR);
    if (IERR != 0) return fail("PROPAR");
    ph.NEWMAN(iwa, rwa, nocc, 1, IRET);
    if (IRET != 0) return fail("NEWMAN");
    ph.INPPRO(iwa, rwa, ifirst, ilast, nocc, st.read_start, IRET);
    if (IRET != 0) return fail("INPPRO");
    ph.ITSKDF(mstru(), lpu, IERR);
    if (IERR != 0) return Next::kEndOfRun;

    fetch_kept_switches(st, mstru());
    if (IERR != 0) return Next::kEndOfRun;
    ARPOIN(iwa, "MHINLIM", st.MHINLIM, lpu, IERR);
    if (IERR != 0) return Next::kEndOfRun;
    st.element_damping_pending = true;

    if (sizcom().NJOINT > 0 && st.JNTCLASS > 0) {
      ph.OPRFIL(ictext(), "_jntclass.jnt", st.LPUJNTCL, IERR);
      if (IERR != 0) return Next::kEndOfRun;
    }
    if (st.iRLFCalc == 0 && maxcom().NEWLTY == 0 && swtcom().ITMAX > 0) {
      st.iRLFCalc = 1;
      PTSTRU(mstru(), "iRLFCalc", 1, lpu, IERR);
    }

    // The read-in store is no longer needed. Its end is the next free word,
    // which lies beyond the work array when the store filled it.
    ph.ZERORA(iwa, rwa, st.read_start, std::min(st.read_end, st.real_words));

    ph.DTGEND(iwa, rwa, IRET);
    if (IRET != 0) return fail("DTGEND");
    if (!model_can_carry_load(lpu)) {
      IRET = 1;
      return fail("DTGEND");
    }
    ph.NEWMAN(iwa, rwa, nocc, 4, IRET);
    if (IRET != 0) return fail("NEWMAN-4");
    if (!setptr()) return Next::kEndOfRun;
    st.ITOTST = 0;
  } else {
    // Restart: recall the structure, the restart input and the stored step.
    ph.RECSTR(iwa, rwa, t.heading_lines, t.file_names, t.long_texts, nocc, kHeadingLinesCleared,
              kFileTableSize, kLongTextCount, IRET);
    if (IRET == kDamagedRestartStatus) refuse_damaged_file(restart_damage(), lpu);
    if (IRET != 0) return fail("RECSTR");
    if (!setptr()) return Next::kEndOfRun;
    if (!same_model(mstru(), lpu)) {
      IRET = 1;
      return fail("RECSTR");
    }
    // The state of the restart row at full precision, when the file holds
    // it: first the control arrays, on which the restart input is read.
    int restart_row = 0;
    if (continuation.recall(iwa, rwa, st.irest2, st.irest1, unitcm().LUNRAF, restart_row)) {
      report_unrestored(continuation.restore_control(iwa), lpu);
    } else if (continuation.damaged()) {
      refuse_damaged_file(continuation.damage(), lpu);
      IRET = 1;
      return fail("RECSTR");
    } else if (restart_row > 0) {
      no_continuation_note(restart_row, lpu);
    }
    if (!recalled_arrays_sound(iwa, continuation, lpu) ||
        (continuation.present() && !dynamic_series_file_opens(iwa, lpu))) {
      IRET = 1;
      return fail("RECSTR");
    }
    ph.INPRES(iwa, rwa, ifirst, ilast, st.irest1, st.irest2, IRET);
    if (IRET != 0) return fail("INPRES");
    if (!setptr()) return Next::kEndOfRun;
    ph.RECRES(iwa, rwa, st.irest1, st.irest2, st.Sp, st.E1, st.determinant, stpcom().IEVELM,
              stpcom().IEVCOD, st.loop_state_word, stpcom().NPCCNT, IRET);
    if (IRET != 0) {
      if (IRET == -51) no_restart_row_message(st.irest2, st.irest1, lpu);
      if (IRET == kDamagedRestartStatus) refuse_damaged_file(restart_damage(), lpu);
      return fail("RECRES");
    }
    stpcom().restart_indicator = 1;
    cut_pending = true;
    if (!setptr()) return Next::kEndOfRun;
    // The step the run continues from, as the recalled step left it.
    st.ITOTST = GTSTRU(mstru(), "ITOTST", lpu, IERR);
    // The loop reads the same switches as in a new analysis, now from the
    // recalled store.
    fetch_kept_switches(st, mstru());
    if (IERR != 0) return Next::kEndOfRun;
    ARPOIN(iwa, "MHINLIM", st.MHINLIM, lpu, IERR);
    if (IERR != 0) return Next::kEndOfRun;
  }

  // Maximum-load searches and the load-case arrays.
  const std::int32_t nldcs = sizcom().NLDCS;
  const int iwavmax = GTSTRU(mstru(), "IWAVMAX", lpu, IERR);
  if (iwavmax > 0) {
    ph.WAVMAX(iwa, rwa, nldcs, lpu, IERR);
    if (IERR != 0) return Next::kEndOfRun;
  } else {
    WavMax_WarnUnloaded(iwa, rwa, nldcs, lpu);
    WavMax_SteadyCurrents(iwa, rwa, nldcs, lpu, IERR);
    if (IERR != 0) return fail("WAVMAX");
  }
  if (GTSTRU(mstru(), "IWINMAX", lpu, IERR) > 0) {
    ph.WindMax00(iwa, rwa, nldcs, lpu, IERR);
    if (IERR != 0) return Next::kEndOfRun;
  }
  if (GTSTRU(mstru(), "ICEMAX", lpu, IERR) > 0) {
    ph.IceMax00(iwa, rwa, nldcs, lpu, IERR);
    if (IERR != 0) return Next::kEndOfRun;
  }
  if (IERR != 0) return Next::kEndOfRun;
  ph.Inp_2050(iwa, rwa, lpu, IERR);
  if (IERR != 0) return Next::kEndOfRun;
  warn_combinations_without_load(iwa, rwa, lpu);

  // Data generation: a new analysis, or a restart without a stored step,
  // starts the loop afresh.
  if (st.ITOTST == 0) {
    stpcom().NPCCNT = 0;
    st.load_control_mode = 0;
    st.load_control_entry = 0;
    st.loop_state_word = 0;
    st.Wi = 0.0;
    st.run_load_scale = st.run_balance_scale = 0.0;
    st.time_step_rest = 0.0;
    st.runaway_displacement = 0.0;
    st.runaway_steps = 0;
    ph.DTGENI(iwa, rwa, lpu, IRET);
    if (IRET != 0) return fail("DTGENI");
  } else {
    ph.DTGENR(iwa, rwa, IRET);
    if (IRET != 0) return fail("DTGENR");
    if (!setptr()) return Next::kEndOfRun;
    // The energy absorbed goes on from the restart row's.
    st.Wi = stpcom().Wi;
    // The arrays and the step state of the restart row, in place of their
    // four-byte copies and of what was derived from them.
    if (continuation.present()) {
      report_unrestored(continuation.restore_state(iwa, st), lpu);
      // The dynamic-result series go on in the file of the run, from the
      // packs of the restart row.
      if (st.NDYNRES > 0 && !reopen_dynamic_series(iwa, rwa, lpu)) {
        IRET = 1;
        return fail("RECRES");
      }
    }
    // The state the run goes on from, as put back.
    DamagedWord damage;
    if (!check_work_array_indexes(iwa, RestartCheckScope::kAll, damage)) {
      refuse_damaged_file(damage, lpu);
      IRET = 1;
      return fail("DTGENR");
    }
  }
  // The restart is accepted: the results file is cut back to its row.
  if (cut_pending) {
    ph.RECCUT(iwa, rwa, IRET);
    if (IRET != 0) return fail("RECRES");
  }
  ph.PRIINP(iwa, rwa, lpu, st.nlines, st.irest1, st.irest2, t.heading_lines, nocc, IRET);
  if (IRET != 0) return fail("PRIINP");
  // The digest of the structure file goes to the results file with the
  // control data, for the restarts from it.
  if (t.structure_digest != 0) {
    PTSTRU(mstru(), kDigestLow, static_cast<std::int32_t>(t.structure_digest & 0xFFFFFFFFu), lpu,
           IERR);
    PTSTRU(mstru(), kDigestHigh, static_cast<std::int32_t>(t.structure_digest >> 32), lpu, IERR);
    if (IERR != 0) return Next::kEndOfRun;
  }
  ph.STOSTR(iwa, rwa, t.heading_lines, t.file_names, t.long_texts, kHeadingLinesCleared,
            kFileTableSize, kLongTextCount, t.short_text, IRET);
  if (IRET != 0) return fail("STOSTR");

  // A run that only searches the maximum wave ends here.
  if (maxcom().NEWLTY == 1 && iwavmax > 0) return Next::kCompletion;

  // Units of the loop.
  UnitNumbers& u = unitcm();
  u.LTO = kUnitTerminalOut;
  u.LPU = kPrintFileUnit;
  u.LRUFEM = 13;
  u.LRUFEM2 = 16;
  u.LRUFEM3 = 12;
  u.LTI = 18;
  u.LUNAUX = 15;
  // The passes count on through a restart that put the state back, so that
  // events and coordinate dumps keep the step numbers of the run.
  if (!continuation.present()) st.pass_counter = 0;
  st.saved_itmax = swtcom().ITMAX;

  // A run that only builds a substructure.
  if (swtcom().ISUBSW > 0) {
    ph.SUBSTR(iwa, rwa, IERR);
    if (IERR == 0) return Next::kCompletion;
    IRET = std::abs(IERR);
    return fail("SUBSTR");
  }

  st.loop_ready = true;
  st.loop_work_array = iwa;
  return Next::kLoop;
}

}  // namespace

std::int32_t ZANTO(std::int32_t* iwa, double* rwa, std::int32_t nwiwa, std::int32_t& iopt) {
  MainRoutineState& st = main_routine_state();
  const MainRoutinePhases& ph = main_routine_phases();

  // Run options 1 to 5 continue a run that an earlier call left in the loop.
  if (iopt >= 1 && iopt <= 5) {
    if (st.loop_ready && st.loop_work_array == iwa)
      return ph.analysis_loop(iwa, rwa, iopt, st, LoopEntry::kLoop);
    refuse_resumption(iopt);
    return -1;
  }

  // The generated load files write their records with the writers of the
  // structural file formats, which stand above the loads.
  LoadRecordWriters& writers = load_record_writers();
  writers.UWRBLO = &UWRBLO;
  writers.UWRNLO = &UWRNLO;
  writers.MRLWBL = &MRLWBL;
  writers.MRLWNL = &MRLWNL;

  // A new run starts from a fresh state, the step state of the loop included.
  st = MainRoutineState{};
  step_iteration_state() = StepIterationState{};
  forget_stored_restart_arrays();
  st.NIWORK = nwiwa;
  st.real_words = nwiwa / 2;
  st.version = kVersion;
  st.release = kRelease;

  // A restart that got as far as the loop continues the earlier run in its
  // files; one that ends before puts them back as they were.
  EarlierRunFiles& earlier = earlier_run_files();
  const Next next = start_up(iwa, rwa, nwiwa, iopt, st);
  if (next == Next::kLoop || next == Next::kCompletion) earlier.release();
  std::int32_t status = st.IERR;
  switch (next) {
    case Next::kLoop: return ph.analysis_loop(iwa, rwa, iopt, st, LoopEntry::kLoop);
    case Next::kCompletion: return ph.analysis_loop(iwa, rwa, iopt, st, LoopEntry::kCompletion);
    case Next::kEndOfRun: status = ph.analysis_loop(iwa, rwa, iopt, st, LoopEntry::kEndOfRun); break;
    case Next::kReturn: break;
  }
  if (earlier.holding()) {
    unit_close(kPrintFileUnit);
    earlier.put_back();
  }
  return status;
}

}  // namespace zanto
