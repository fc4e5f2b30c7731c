// The print of a converged step (OUTPT1): its row of the analysis results
// table on the terminal, and on the print file, on the steps of the print
// interval, either the same row (print level 0) or the full step print:
// heading, step-scaling message, hinge limitations, the numbers of the step,
// interaction function values, distances to the bounding surface, total
// displacements and reactions; then the explanation of negative pivots.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "linalg/solver_interface.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "print/intermediate_results.h"
#include "print/results_table.h"
#include "print/step_print.h"
#include "print/step_results.h"

namespace zanto {

namespace {

constexpr int kStepPrintTitleWidth = 72;
constexpr int kStepPrintLabelWidth = 18;
constexpr double kTimeFloor = 1.0e-10;
constexpr double kStepPrintWideTime = 1.0e4;
constexpr int kBeam = 15;
constexpr int kMembrane = 9;
constexpr int kSpudcan = 181;
constexpr int kSpringToGround = 18;
constexpr int kJointFlexibility = 20;
// Fy above which an element row is shown at print levels 1 and 2.
constexpr double kListLevel1 = -0.2;
constexpr double kListLevel2 = -0.5;
constexpr double kBoundFloor = 0.001;
const std::string kIndent(15, ' ');

int int_param(const std::int32_t* mstru, std::string_view name) {
  int err = 0;
  const int v = GTSTRU(mstru, name, 0, err);
  return err == 0 ? v : 0;
}

std::string step_print_heading_line(std::span<const std::string> heading_lines, std::size_t k) {
  return k < heading_lines.size() ? heading_lines[k] : std::string();
}

void step_print_error_line(int lpu) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "  *** ERROR IN OUTPT1 ***");
}

// The arrays of the step print, found by name.
struct StepArrays {
  std::int32_t* mstru = nullptr;
  std::int32_t* mevent = nullptr;
  std::int32_t* melex = nullptr;
  std::int32_t* meltyp = nullptr;
  std::int32_t* melpas = nullptr;
  std::int32_t* melso = nullptr;
  std::int32_t* mmfail = nullptr;
  std::int32_t* mmfc = nullptr;
  std::int32_t* mnpex = nullptr;
  std::int32_t* npso = nullptr;
  std::int32_t* mcnodi = nullptr;
  double* relpa = nullptr;
  double* dinit = nullptr;
  double* dcur = nullptr;
  double* u = nullptr;

  bool find(std::int32_t* iwa, double* rwa, int lpu) {
    std::int32_t st = 0;
    const auto in = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
    const auto re = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
    mstru = in("MSTRU"), mevent = in("MEVENT"), melex = in("MELEX"), meltyp = in("MELTYP");
    melpas = in("MELPAS"), melso = in("MELSO"), mmfail = in("MMFAIL"), mmfc = in("MMFC");
    mnpex = in("MNPEX"), npso = in("NPSO"), mcnodi = in("MCNODI");
    relpa = re("RELPA"), dinit = re("DINIT"), dcur = re("DCUR"), u = re("U");
    return st == 0;
  }
};

// ---- Texts of the step print ------------------------------------------------------

// The two lines of the step-scaling message of a code (empty outside 1-16)
// and whether the second ends with the governing element.
struct ScalingMessage {
  const char* first;
  const char* second;
};

const ScalingMessage* scaling_message(int code) {
  static constexpr ScalingMessage kMessages[16] = {
      {"Load increment scaled by new", "plastic hinge at first node of element"},
      {"Load increment scaled by new", "plastic hinge at second node of element"},
      {"Load increment scaled by new", "plastic hinge at midspan of element"},
      {"Load increment scaled to", "minimum step length"},
      {"Load increment scaled to", "maximum displacement increment"},
      {"Load increment scaled to", "maximum exceedance of yield surface"},
      {"Load increment scaled to", "maximum load level"},
      {"Load increment scaled to", "maximum force increment"},
      {"Load increment scaled by", "maximum exceedance of yield surface"},
      {"Load increment scaled due to drift-off", "from yield surface by element no"},
      {"Load increment scaled to", "maximum impact energy"},
      {"Load increment scaled to", "maximum ship impact load"},
      {"Load increment scaled due to", "fracture in element"},
      {"Load increment scaled to", "maximum total displacement"},
      {"Load increment scaled due to change in", "stiffness for NONLINEAR SPRING element"},
      {"Load increment scaled due to", "plastification of SPUDCAN element"},
  };
  if (code < 1 || code > 16) return nullptr;
  return &kMessages[code - 1];
}

bool names_element(int code) {
  switch (code) {
    case 1: case 2: case 3: case 9: case 10: case 13: case 15: case 16: return true;
    default: return false;
  }
}

// The description of an event type, at its printed length (17 blanks for a
// type outside 1-20).
std::string event_description(int type) {
  static constexpr const char* kTexts[20] = {
      "Plastic hinge at ",  "Element Buckling ",  "Tension failure mode", "Unloading at ",
      "Yield at ",          "Fracture at ",       "Capacity lim. at ",    "Yielding in plate",
      "Still sleeping   ",  "Element Stabilizing", "Local Buckling at ",  "Cyc.mat.param. at ",
      "Yield in Pile at ",  "Yield in Soil at ",  "Element Impact    ",   "Element Detach    ",
      "Strain limit at   ", "Fract in Pile at  ", "PanCake Fail at   ",   ".................."};
  if (type < 1 || type > 20) return std::string(17, ' ');
  return kTexts[type - 1];
}

// The place of an event, 7 characters.
std::string event_place(int type, int position) {
  static constexpr const char* kPlaces[10] = {"end 1  ", "end 2  ", "midspan", " ",
                                              "joint 1", "joint 2", "spudcan", "PileTip",
                                              ".......", "......."};
  if (type == 2 || type == 3) return "";
  if (position < 0 && (type == 13 || type == 14 || type == 18)) {
    return "Layer" + edit_i(-static_cast<std::int64_t>(position), 2, 2);
  }
  if (position < 1 || position > 10) return std::string(7, ' ');
  return kPlaces[position - 1];
}

std::string pictogram(int es) {
  switch (es) {
    case 1: return "O---+---+";
    case 2: return "+---+---O";
    case 3: return "O---+---O";
    case 4: return "+---O---+";
    case 5: return "O---O---+";
    case 6: return "+---O---O";
    case 7: return "O---O---O";
    case 8: return "O- -O- -O";
    case -4: return "+---*---+";
    case -5: return "O---*---+";
    case -6: return "+---*---O";
    case -7: return "O---*---O";
    default: return std::string(9, ' ');
  }
}

// The energy in the mantissa-exponent form: E > 0 and E < 0 by the accuracy
// rule on |E| with its sign, 0.000 with exponent -1 for E = 0.
std::string energy_form(double e) {
  if (e == 0.0) return edit_f(0.0, 6, 3) + "*E" + edit_i(-1, 6, 5);
  return accuracy_form(e);
}

// ---- The parts of the step print ------------------------------------------------------

void fracture_frame(int state, int lpu) {
  const std::string rule = kIndent + std::string(44, '-') + " ";
  const auto box = [&](std::initializer_list<const char*> lines) {
    for (int unit : {static_cast<int>(kUnitTerminalOut), lpu}) {
      unit_write_line(unit, "");
      unit_write_line(unit, rule);
      for (const char* l : lines) unit_write_line(unit, kIndent + l);
      unit_write_line(unit, rule);
      unit_write_line(unit, "");
    }
  };
  const char* removing = "! REMOVING FORCES IN FRACTURED ELEMENT(S)  ! ";
  switch (state) {
    case 1: box({removing, "!           S T A R T E D                  ! "}); break;
    case 2: box({removing, "!         CAUSES NEW FRACTURE(S)           ! "}); break;
    case 3:
      box({removing, "!         C O M P L E T E D                ! "});
      box({"!         C O N T I N U E                  ! ",
           "!                                          ! ",
           "!     E X T E R N A L   L O A D            ! "});
      break;
    default: break;
  }
}

class StepPrint {
 public:
  StepPrint(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
            std::int32_t* mglres, double* tglres, int nsteps, int lpu)
      : iwa_(iwa), rwa_(rwa), heading_lines_(heading_lines), mglres_(mglres), tglres_(tglres),
        nsteps_(nsteps), lpu_(lpu) {}

  void run(int frac_state, int& ierr) {
    const ModelSizes& z = sizcom();
    width_ = maxcom().MXGLPR;
    row_ = stpcom().LSTSTO;
    if (!a_.find(iwa_, rwa_, lpu_) || width_ < 13 || row_ < 1 || row_ > maxcom().MXSTEP) {
      step_print_error_line(lpu_);
      ierr = -1;
      return;
    }
    const auto mg = m1(mglres_, width_);
    nev_ = mg(4, row_);

    {
      const int nconnect = int_param(a_.mstru, "nConnect");
      const std::int32_t* mjcd = nconnect >= 1 ? optional_int_array(iwa_, "MJCD") : nullptr;
      const std::int32_t* mpmjcd = nconnect >= 1 ? optional_int_array(iwa_, "MPMJCD") : nullptr;
      const std::int32_t* mnpc = optional_int_array(iwa_, "MNPC");
      const std::int32_t* mpmnpc = optional_int_array(iwa_, "MPMNPC");
      const bool joints = mjcd != nullptr && mpmjcd != nullptr && mnpc != nullptr &&
                          mpmnpc != nullptr;
      JNINFO(nev_, a_.mevent, z.NEL, a_.melex, mnpc, mpmnpc, joints ? nconnect : 0, mjcd, mpmjcd,
             lpu_, ierr);
    }
    if (ierr != 0) return fail(ierr);
    const int npile = int_param(a_.mstru, "NPILE");
    if (npile >= 1) {
      std::int32_t st = 0;
      const std::int32_t* mel2pi = int_array_at(iwa_, "MEL2PI", lpu_, st);
      PileInfo(npile, nev_, a_.mevent, z.NEL, a_.melex, a_.meltyp, mel2pi, lpu_, ierr);
      if (ierr != 0) return fail(ierr);
    }
    if (z.IFRASW > 0 || z.ITFRSW > 0) fracture_frame(frac_state, lpu_);

    const bool reprint = restart_reprint();
    if (!table_rows(kUnitTerminalOut, reprint, ierr)) return;

    const int code = mg(6, row_);
    if (INCCHK(a_.mstru, "INCPRI", code, steps_of_entry()) < 1) return;

    level_ = z.IPRIN2;
    if (level_ <= 0) {
      table_rows(lpu_, reprint, ierr);
      return;
    }
    full_print();
    if (level_ >= 2) negative_pivots();
    if (status_ != 0) ierr = status_;
  }

 private:
  void fail(int& ierr) {
    if (ierr >= 0) ierr = -1;
  }

  // Whether the rows of earlier stored steps are shown before this one: on
  // the first step of this execution when earlier steps exist (step
  // schedule), once after a restart (time schedule).
  bool restart_reprint() {
    if (row_ <= 1) return false;
    StepState& s = stpcom();
    if (maxcom().NEWLTY == 1) {
      if (s.restart_indicator != 1) return false;
      s.restart_indicator = 2;
      return true;
    }
    return nsteps_ == 1;
  }

  // The steps of the current load-control entry (0: unlimited).
  int steps_of_entry() {
    const StepState& s = stpcom();
    std::int32_t st = 0;
    const std::int32_t* mloadi = int_array_at(iwa_, "MLOADI", 0, st);
    if (st != 0 || mloadi == nullptr || s.ILDENT < 1) return 0;
    return mloadi[2 * (s.ILDENT - 1) + 1];
  }

  // The results-table rows on unit: with reprint first those of the earlier
  // stored steps, each with its events recalled from the results file, the
  // current event list kept aside meanwhile; then the current step's row.
  bool table_rows(int unit, bool reprint, int& ierr) {
    const auto mg = m1(mglres_, width_);
    if (reprint) {
      std::vector<std::int32_t> current(a_.mevent, a_.mevent + 3 * std::max(nev_, 0));
      const int lunraf = unitcm().LUNRAF;
      for (int r = 1; r < row_; ++r) {
        if (mg(10, r) != 1) continue;
        std::int32_t ptr = 0, err = 0;
        ARREC1(iwa_, rwa_, "MEVENT", ptr, r, lunraf, lpu_, err);
        if (err != 0) {
          step_print_error_line(lpu_);
          ierr = -1;
          return false;
        }
        PRIGLB(heading_lines_, kStepPrintTitleWidth, width_, mglres_, tglres_, iwa_ + (ptr - 1), r, unit,
               ierr);
      }
      std::int32_t st = 0;
      a_.mevent = int_array_at(iwa_, "MEVENT", lpu_, st);
      if (st != 0 || a_.mevent == nullptr) {
        step_print_error_line(lpu_);
        ierr = -1;
        return false;
      }
      std::copy(current.begin(), current.end(), a_.mevent);
    }
    PRIGLB(heading_lines_, kStepPrintTitleWidth, width_, mglres_, tglres_, a_.mevent, row_, unit, ierr);
    return true;
  }

  void line(std::string_view text) { unit_write_line(lpu_, text); }
  void blank(int n = 1) {
    for (int k = 0; k < n; ++k) line("");
  }
  void titles() {
    for (std::size_t k = 0; k < 3; ++k) {
      line(edit_x(8) + pad_to(step_print_heading_line(heading_lines_, k), kStepPrintTitleWidth));
    }
  }

  int external_element(int e) const {
    return e >= 1 && e <= sizcom().NEL ? a_.melex[e - 1] : e;
  }

  void full_print() {
    const auto mg = m1(mglres_, width_);
    const auto tg = m1(tglres_, width_);
    const int comb = mg(2, row_), step = mg(3, row_), code = mg(6, row_);

    // 1. Heading.
    const std::string load_step = "  Load step " + edit_i(comb, 3) + " /" + edit_i(step, 6);
    if (nsteps_ == 1) {
      line("\f");
      line(load_step);
      blank(3);
      const std::string label(
          trim_right(pad_to(step_print_heading_line(heading_lines_, 3), kStepPrintLabelWidth)));
      line("  ========     " + label + "     A N A L Y S I S" + "     R E S U L T S      ========");
      blank();
      titles();
      blank(2);
    } else {
      line(load_step);
      blank(3);
      line("  ========     I N C R E M E N T A L        S O L U T I O N         ========");
      blank();
      if (level_ >= 2) {
        titles();
        blank(2);
      } else {
        blank();
      }
    }

    // 2. Combination and step.
    blank();
    line("               ZANTO load combination no              =  " + edit_i(comb, 8));
    line("               Load step no.                          =  " + edit_i(step, 8));

    // 3. Step-scaling message.
    if (const ScalingMessage* m = scaling_message(code)) {
      line(kIndent + pad_to(m->first, 40));
      std::string second = kIndent + pad_to(m->second, 40);
      if (names_element(code)) second += edit_i(external_element(mg(5, row_)), code == 1 ? 10 : 8);
      line(second);
      if (names_element(code)) events_scaled_to(code, external_element(mg(5, row_)));
    }

    // 4. Hinge limitations.
    const int nhinglim = int_param(a_.mstru, "nHingLim");
    if (nhinglim >= 1) hinge_limitations(nhinglim);

    // 5. Numbers of the step.
    const StepState& s = stpcom();
    const auto number = [&](std::string_view label, const std::string& value) {
      blank();
      line(kIndent + std::string(label) + value);
    };
    number("Load increment                         = ",
           edit_f(s.load_increment * s.applied_factor, 10, 3));
    number("New load level                         = ", edit_f(tg(1, row_), 10, 3));
    number("Current stiffness parameter            = ", edit_f(tg(2, row_), 10, 3));
    number("Solution accuracy parameter            = ", accuracy_form(tg(5, row_)));
    number("Determinant of tangential matrix       = ", determinant_form(tg(6, row_), mg(8, row_)));
    number("Number of Negative Pivot Element       = ", edit_i(mg(8, row_), 8));
    number("Total energy absorbtion                = ", energy_form(tg(4, row_)));

    // 6. Time.
    const double t = tg(13, row_);
    if (t > kTimeFloor && t < kStepPrintWideTime) {
      number("Time                                   = ", edit_f(t, 8, 3));
    } else if (t > kStepPrintWideTime) {
      number("Time                                   = ", edit_f(t, 9, 2));
    }

    energy_balance();
    ship_impact(s);
    interaction_values();
    if (level_ >= 3) distances_to_bound();
    displacements();
    int err = 0;
    Reac_Pri(iwa_, rwa_, lpu_, err);
    if (err != 0 && status_ == 0) status_ = err;
  }

  // The energy balance of a dynamic run up to the step: the external work,
  // the kinetic, elastic, plastic and damping energies, the energy the time
  // integration's numerical damping took out, and what the external work
  // leaves over beyond their sum, also as a share of it.
  void energy_balance() {
    if (swtcom().IDYNSW < 1 || maxcom().NEWLTY < 1 || row_ != stpcom().LSTSTO) return;
    const auto real = [&](std::string_view name) {
      int err = 0;
      const double v = GTTSTR(a_.mstru, name, 0, err);
      return err == 0 ? v : 0.0;
    };
    const double wext = real("Wext"), wk = real("Wk"), we = real("We"), wp = real("Wp");
    const double wd = real("Wd"), wn = real("Wn");
    const double rest = wext - (wk + we + wp + wd + wn);
    const auto value = [&](std::string_view label, double v) {
      line(kIndent + std::string(label) + edit_e(v, 10, 3));
    };
    blank();
    line(kIndent + "Energy balance up to this step");
    value("External work                          = ", wext);
    value("Kinetic energy                         = ", wk);
    value("Elastic energy                         = ", we);
    value("Plastic (dissipated) energy            = ", wp);
    value("Damping energy                         = ", wd);
    value("Numerical damping energy               = ", wn);
    std::string last = kIndent + "External work less the energies        = " + edit_e(rest, 10, 3);
    if (std::fabs(wext) > 0.0) last += " (" + edit_f(100.0 * rest / std::fabs(wext), 8, 3) + " %)";
    line(last);
  }

  // The impact of the step: dent and ship deformation and energies, from the
  // impact force record TIMPFO and the accumulated impact energy. After the
  // impact case has ended (mode -2) the block is shown once more.
  void ship_impact(const StepState& s) {
    int& mode = swtcom().IMPCSW;
    if (mode != 1 && mode != -2) return;
    if (mode == -2) mode = 2;
    std::int32_t st = 0;
    const double* timpfo = real_array_at(iwa_, rwa_, "TIMPFO", 0, st);
    const double zero[7] = {};
    if (timpfo == nullptr) timpfo = zero;
    const double dent = timpfo[3], ship = timpfo[4], total = s.impact_energy;
    const auto value = [&](std::string_view label, double v) {
      line(kIndent + std::string(label) + edit_e(v, 10, 3));
    };
    blank();
    value("Denting of the tube wall               = ", timpfo[1]);
    value("Ship indentation                       = ", timpfo[2]);
    value("Dent      deformation energy           = ", dent);
    value("Ship      deformation energy           = ", ship);
    value("Structure deformation energy           = ", total - dent - ship);
    value("Total Absorbed Ship Impact Energy      = ", total);
  }

  // The events of the step's event list that the step was scaled to, one
  // line each, where they are other than the fixed message says: that
  // message names a plastic hinge for every beam position that reaches its
  // surface, while the list tells a first yield (or an unloading) from a
  // hinge. For the codes of a beam position the events at that position of
  // the governing element, for the other codes that name an element all of
  // its events.
  void events_scaled_to(int code, int ext) {
    constexpr int kHingeEvent = 1, kFractureEvent = 6, kFractureCode = 13;
    const auto ev = m1(a_.mevent, 3);
    for (int k = 1; k <= nev_; ++k) {
      if (ev(1, k) != ext) continue;
      if (code >= 1 && code <= 3 && (ev(2, k) != code || ev(3, k) == kHingeEvent)) continue;
      if (code == kFractureCode && ev(3, k) == kFractureEvent) continue;
      const std::string event(
          trim_right(event_description(ev(3, k)) + event_place(ev(3, k), ev(2, k))));
      if (event.empty()) continue;
      std::string text = "Event scaled to: " + event + " of element";
      if (text.size() < 40) text = pad_to(text, 40);
      line(kIndent + text + edit_i(ext, 8));
    }
  }

  void hinge_limitations(int nhinglim) {
    std::int32_t st = 0;
    const auto in = [&](std::string_view name) { return int_array_at(iwa_, name, lpu_, st); };
    std::int32_t* mhinlim = in("MHINLIM");
    const std::int32_t* mnpc = in("MNPC");
    const std::int32_t* mpmnpc = in("MPMNPC");
    const std::int32_t* melgeo = in("MELGEO");
    const std::int32_t* mgetyp = in("MGETYP");
    const double* tcrgeo = real_array_at(iwa_, rwa_, "TCRGEO", lpu_, st);
    const double* tcoord = real_array_at(iwa_, rwa_, "TCOORD", lpu_, st);
    if (st != 0) {
      step_print_error_line(lpu_);
      status_ = -1;
      return;
    }
    PRIHLM(nhinglim, mhinlim, a_.melex, a_.mmfail, mnpc, mpmnpc, melgeo, mgetyp, tcrgeo,
           maxcom().MXGEPR, tcoord, lpu_);
  }

  // The elements of the element lists, in print order: MELSO without
  // springs to ground, joint flexibilities and passive elements.
  template <class F>
  void for_listed_elements(F&& f) {
    const int nel = sizcom().NEL;
    for (int k = 1; k <= nel; ++k) {
      const int e = a_.melso[k - 1];
      if (e < 1 || e > nel) continue;
      const int type = a_.meltyp[e - 1];
      if (type == kSpringToGround || type == kJointFlexibility || a_.melpas[e - 1] == 1) continue;
      f(e, type);
    }
  }

  void interaction_values() {
    blank(3);
    line("  --------    I N T E R A C T I O N  F U N C T I O N   V A L U E S  Fb(Fy) ---");
    blank();
    line("     ELEM  ES     Node1         Midspan         Node2 ");
    blank();
    const int mxelre = maxcom().MXELRE;
    const auto rel = m1(a_.relpa, mxelre);
    const auto ev = m1(a_.mevent, 3);
    const double limit = level_ == 1 ? kListLevel1 : kListLevel2;
    // A fractured element carries nothing: it has no interaction values to
    // show (those it keeps are of the step it fractured in). The damage
    // model that takes over fractured elements keeps them in the structure.
    const std::int32_t* mfract = optional_int_array(iwa_, "MFRACT");
    const std::int32_t* mfract2 = optional_int_array(iwa_, "MFRACT2");
    std::int32_t fst = 0;
    const bool damage_model = GTSTRU(a_.mstru, "iFracSW", 0, fst) >= 2 && fst == 0;
    const auto fractured = [&](int e) {
      if (mfract != nullptr && mfract[e - 1] != 0) return true;
      return !damage_model && mfract2 != nullptr && mfract2[e - 1] != 0;
    };
    bool any_row = false;
    for_listed_elements([&](int e, int type) {
      const int ext = a_.melex[e - 1];
      for (int k = 1; k <= nev_; ++k) {
        if (ev(1, k) != ext) continue;
        line(Edit().i(ext, 9).x(47).a(event_description(ev(3, k))).a(event_place(ev(3, k),
                                                                                    ev(2, k))));
      }
      if (fractured(e)) return;
      bool shown = level_ >= 3;
      for (int v = 8; v <= 10 && !shown; ++v) shown = mxelre >= v && rel(v, e) > limit;
      if (!shown) return;
      const int es = a_.mmfail[e - 1];
      Edit row;
      row.i(ext, 9).x(2).i(es, 2).x(1);
      if (type == kBeam && mxelre >= 13) {
        const int fb[3] = {11, 13, 12}, fy[3] = {8, 10, 9};
        for (int p = 0; p < 3; ++p) {
          if (p > 0) row.x(2);
          row.f(rel(fb[p], e), 5, 2).a("(").f(rel(fy[p], e), 5, 2).a(")");
        }
        row.x(9).a(pictogram(es));
      } else if (type == kMembrane && mxelre >= 11) {
        for (int v = 8; v <= 11; ++v) row.f(rel(v, e), 5, 2);
      } else if (type == kSpudcan) {
        row.f(rel(8, e), 5, 2);
      } else {
        return;
      }
      line(row);
      any_row = true;
    });
    if (!any_row && level_ == 1) line("               No elements at 80% stress level");
    if (!any_row && level_ == 2) line("               No elements at 50% stress level");
  }

  void distances_to_bound() {
    blank(3);
    line("  --------    R E L A T I V E  D I S T A N C E  T O  B O U N D  (D/Din) ------");
    blank();
    line("     ELEM         Node1     Midspan     Node2 ");
    blank();
    bool any = false;
    for_listed_elements([&](int e, int) {
      double ratio[3];
      double sum = 0.0;
      for (int p = 0; p < 3; ++p) {
        const int k = 3 * (e - 1) + p;
        ratio[p] = a_.mmfc[k] == 1 && a_.dinit[k] > kBoundFloor ? a_.dcur[k] / a_.dinit[k] : 0.0;
        sum += ratio[p];
      }
      if (!(sum > 0.0)) return;
      line(Edit().i(a_.melex[e - 1], 9).x(5).f(ratio[0], 9, 4).x(2).f(ratio[1], 9, 4).x(2).f(
          ratio[2], 9, 4));
      any = true;
    });
    if (!any) line("               No elements in transition range");
  }

  void displacements() {
    const ModelSizes& z = sizcom();
    const bool control_only = level_ < 4;
    if (control_only && z.NCNODS <= 0) return;
    std::vector<bool> shown(static_cast<std::size_t>(std::max(z.NNP, 0)) + 1, !control_only);
    if (control_only) {
      for (int k = 1; k <= z.NCNODS; ++k) {
        const int node = a_.mcnodi[2 * (k - 1)];
        if (node >= 1 && node <= z.NNP) shown[static_cast<std::size_t>(node)] = true;
      }
    }
    blank(3);
    line("  --------     G L O B A L   T O T A L   D I S P L A C E M E N T S     --------");
    blank();
    line("     NODE        X-dis      Y-dis      Z-dis      X-rot      Y-rot      Z-rot");
    blank();
    bool generated = false;
    for (int k = 1; k <= z.NNP; ++k) {
      const int node = a_.npso[k - 1];
      if (node < 1 || node > z.NNP || !shown[static_cast<std::size_t>(node)]) continue;
      shown[static_cast<std::size_t>(node)] = false;  // each node once
      Edit row;
      const int ext = a_.mnpex[node - 1];
      if (ext == -1) {
        row.x(5).a("   G");
        generated = true;
      } else {
        row.i(ext, 9);
      }
      row.x(4);
      for (int d = 0; d < 6; ++d) row.e(a_.u[6 * (node - 1) + d], 11, 3);
      line(row);
    }
    if (generated) {
      blank();
      line("      G  -  node generated for damaged element ");
      blank();
    }
  }

  // The equations with negative pivots, each explained when the solver
  // lists as many as the step counted.
  void negative_pivots() {
    const auto mg = m1(mglres_, width_);
    const int count = mg(8, row_);
    if (swtcom().IDETSW < 1 || count < 1) return;
    const ModelSizes& z = sizcom();
    std::int32_t st = 0;
    const auto in = [&](std::string_view name) { return int_array_at(iwa_, name, lpu_, st); };
    const std::int32_t* msol = in("MSOL");
    const double* tk = real_array_at(iwa_, rwa_, "TK", lpu_, st);
    std::int32_t* meqn = in("MEQN");
    std::int32_t* madof = in("MADOF");
    std::int32_t* mnelnp = in("MNELNP");
    std::int32_t* melnp = in("MELNP");
    std::vector<std::int32_t> list(static_cast<std::size_t>(std::max(z.NEQ, 1)), 0);
    std::int32_t kount = 0;
    if (st == 0) GETNND(stpcom().ISOLVR, msol, tk, z.NEQ, kount, list.data(), lpu_, st);
    if (st != 0) {
      step_print_error_line(lpu_);
      if (status_ == 0) status_ = -1;
      return;
    }
    if (kount != count) return;
    int err = 0;
    WRINND(list.data(), kount, z.NNP, meqn, madof, a_.mnpex, a_.melex, mnelnp, melnp, z.MXELNP,
           lpu_, err);
    if (err != 0 && status_ == 0) status_ = err;
  }

  std::int32_t* iwa_;
  double* rwa_;
  std::span<const std::string> heading_lines_;
  std::int32_t* mglres_;
  double* tglres_;
  int nsteps_;
  int lpu_;
  StepArrays a_;
  int width_ = 0;
  int row_ = 0;
  int nev_ = 0;
  int level_ = 0;
  int status_ = 0;
};

}  // namespace

void OUTPT1(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
            std::int32_t* mglres, double* tglres, int nsteps, int frac_state, int /*unused*/,
            int& ierr) {
  ierr = 0;
  const int lpu = unitcm().LPU;
  if (lpu <= 0) return;
  StepPrint(iwa, rwa, heading_lines, mglres, tglres, nsteps, lpu).run(frac_state, ierr);
}

}  // namespace zanto
