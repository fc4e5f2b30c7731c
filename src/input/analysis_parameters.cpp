// Iteration, eigenvalue, initial-velocity and control-node input.
#include "input/analysis_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "input/small_utilities.h"

namespace zanto {

namespace {

constexpr int kSlotCNODES = 4;
constexpr int kSlotBNINCO = 46;
constexpr int kSlotCITER = 62;

// The record of a refused iteration value and where it was read.
void itr_place(const InputRecord& r, std::string_view keyword, int k, int lpu) {
  say(lpu, " Given under identificator =  " + keyword8(keyword));
  const std::string where = record_place_line(r.pos, k);
  if (!where.empty()) say(lpu, where);
}

}  // namespace

void PROITR(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& ITMAX,
            double& CMIN, double& CMINEG, double& CNEG, int& NITSTF, double& EPSIT, int& IARCSW,
            int lpu, int& ierr) {
  ierr = 0;
  CMIN = 0.0;
  CMINEG = -0.0;
  CNEG = -2.0;
  EPSIT = sp(1.0e-4);
  NITSTF = 1;
  IARCSW = 1;
  const bool arc_off = !records_of(keyword_slot("ARC_OFF"), ifirst, ilast, rwa).empty();
  const InputRecord citer = records_of(kSlotCITER, ifirst, ilast, rwa).first();
  if (citer.pos != 0) {
    const int n = citer.n();
    ITMAX = 10;
    if (n >= 1) CMIN = citer.v(1);
    if (n >= 2) CNEG = citer.v(2);
    // ITMAX is taken only as a whole number within the integer range (the
    // iterations of a step are counted by its magnitude), and capped at 20
    // iterations either way.
    bool itmax_whole = true;
    if (n >= 3) itmax_whole = RecordCursor::whole(citer.v(3), ITMAX);
    if (n >= 4) NITSTF = citer.iv(4);
    if (n >= 5) EPSIT = citer.v(5);
    CMINEG = n >= 6 ? citer.v(6) : -CMIN;
    if (n >= 7) IARCSW = citer.iv(7);
    ITMAX = std::clamp(ITMAX, -20, 20);
    if (NITSTF <= 0) NITSTF = 1;
    const char* text = nullptr;
    double value = 0.0;
    int k = 0;  // the value's number in the record
    if (!itmax_whole) {
      text = "Illegal ITMAX-value      ", value = citer.v(3), k = 3;
    } else if (CMIN < 0.0) {
      text = "Illegal CMIN-value       ", value = CMIN, k = 1;
    } else if (CMINEG > 0.0) {
      text = "Illegal CMINEG-value     ", value = CMINEG, k = n >= 6 ? 6 : 1;
    } else if (CNEG > 0.0) {
      text = "Illegal CNEG-value       ", value = CNEG, k = 2;
    } else if (EPSIT < 0.0) {
      text = "Illegal EPSIT-value      ", value = EPSIT, k = 5;
    }
    if (text != nullptr) {
      ERRVLR("INPPRO", text, value, lpu);
      itr_place(citer, "CITER", k, lpu);
      say(lpu, "*** ERROR IN PROITR ***");
      ierr = -1;
      return;
    }
    if (arc_off) IARCSW = 0;
    return;
  }
  const InputRecord liter = records_of(keyword_slot("LITER"), ifirst, ilast, rwa).first();
  if (liter.pos != 0) {
    ITMAX = 1;
    // (As for CITER: a count beyond the integer range is refused.)
    if (liter.n() >= 1 && !RecordCursor::whole(liter.v(1), ITMAX)) {
      ERRVLR("INPPRO", "Illegal ITMAX-value      ", liter.v(1), lpu);
      itr_place(liter, "LITER", 1, lpu);
      say(lpu, "*** ERROR IN PROITR ***");
      ierr = -1;
      return;
    }
    if (liter.n() >= 2) EPSIT = liter.v(2);
    if (arc_off) IARCSW = 0;
  }
}

void Pro_Eigen(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
               std::int32_t* store, int NEWLTY, double* EIGENPAR, int lpu, int& ierr) {
  auto w = v1(EIGENPAR);
  const double m = NEWLTY != 0 ? 1.0 : 2.0;
  w(1) = sp(-1.0e20);
  w(2) = 20;
  w(3) = 1;
  w(4) = w(5) = sp(1.0e-8);
  w(7) = 0;
  w(8) = 1;
  w(9) = w(12) = w(18) = m;
  w(10) = -1;
  w(11) = 0;
  w(13) = 1;
  w(14) = w(15) = 50;
  w(16) = -1;
  w(17) = 2;
  w(20) = 0;
  // The record that set each parameter last, for the refusal of its value.
  int set_by[101] = {};
  for (InputRecord r : records_of(keyword_slot("EIGENVAL"), ifirst, ilast, rwa)) {
    if (r.n() < 2) {
      say(lpu, "*** ERROR IN Pro_Eigen  ***");
      say(lpu, star_read_line("EIGENVAL"));
      say(lpu, int_line("   Too few parameters given      : ", r.n()));
      itr_place(r, "EIGENVAL", 0, lpu);
      ierr = -1;
      return;
    }
    const int k = r.iv(1);
    if (k >= -100 && k <= -1) {
      set_by[-k] = r.pos;
      w(-k) = r.v(2);
      say(kUnitTerminalOut, Edit("iPos, Value:").i(-k, 6).e(r.v(2), 15, 6).str());
    }
  }
  // (The refusal names the parameter's value and the record that gave it.)
  const auto refuse = [&](std::string_view text, int parameter,
                          std::initializer_list<std::string> why = {}) {
    ierr -= 1;
    say(lpu, "*** ERROR IN Pro_Eigen  ***");
    std::string padded(text);
    padded.resize(30, ' ');
    say(lpu, "   Error during processing of input" + padded);
    for (const std::string& line : why) say(lpu, line);
    say(lpu, Edit("   Parameter").i(parameter, 4).a(" of EIGENVAL     :").e(w(parameter), 14, 6).str());
    if (set_by[parameter] > 0) {
      InputRecord given;
      given.pos = set_by[parameter];
      itr_place(given, "EIGENVAL", 2, lpu);
    }
  };
  const int method = InputRecord::whole(w(3));
  if (method != 1 && method != 2) return refuse("Illegal eigenvalue metod", 3);
  const int neig = InputRecord::whole(w(2));
  if (neig < 1 || neig > 1000) return refuse("Illegal no of eigenvalues", 2);
  for (int j : {14, 15}) {
    int s = InputRecord::whole(w(j));
    if (s < 10) s = 20;
    w(j) = std::max(2 * neig, s);
  }
  // The analysis waits for its analysis time; a static run without time
  // control (no "DYNAMIC" or "STATIC") keeps the time at 0, so a later time
  // would never come, and the request would pass in silence.
  if (NEWLTY == 0 && swtcom().IDYNSW == 0 && w(1) > 0.0) {
    refuse("No analysis time in this run", 1,
           {Edit("   EIGENVAL time").e(w(1), 11, 3)
                .a(" is never reached: a load-controlled static run keeps the time 0")
                .str(),
            "   (the bifurcation check CBIFURC asks by load combination and step)"});
    return;
  }
  if (w(1) > 0.0) {
    int err = 0;
    PTSTRU(store, "IEIGENSW", 1, lpu, err);
    PTSTRU(store, "MXEIG", neig, lpu, err);
    if (err != 0) {
      say(lpu, "*** ERROR IN Pro_Eigen  ***");
      ierr = -1;
    }
  }
}

void PROICO(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            double* DYNWA, int lpu, int& ierr) {
  ierr = 0;
  auto dyn = m1(DYNWA, 6);
  for (InputRecord r : records_of(kSlotBNINCO, ifirst, ilast, rwa)) {
    const int node = r.iv(3);
    const char* line = nullptr;
    if (node < 1 || node > nnp) {
      line = " * ERROR   IN ROUTINE PROICO - INCORRECT NP NO.";
    } else if (r.iv(2) != 2) {
      line = " * ERROR   IN ROUTINE PROICO - ILLEGAL INITIAL CONDITION TYPE GIVEN";
    }
    if (line != nullptr) {
      say(lpu, "*** ERROR IN PROICO ***");
      say(lpu, line);
      const int k = node < 1 || node > nnp ? 3 : 2;
      say(lpu, Edit("   Value no").i(k, 3).a(" given               :").i(r.iv(k), 12).str());
      itr_place(r, "BNINCO", k, lpu);
      ierr = -1;
      return;
    }
    for (int j = 1; j <= 6; ++j) dyn(j, node) = r.v(4 + j);
  }
}

void PROCNO(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* MCNODI, double* MCNODR, const std::int32_t* MNPEX, int nnp, int lpu,
            int& ierr) {
  ierr = 0;
  const InputRecord r = records_of(kSlotCNODES, ifirst, ilast, rwa).first();
  if (r.pos == 0) return;
  auto ci = m1(MCNODI, 2);
  auto cr = v1(MCNODR);
  const int count = r.n() / 3;
  for (int i = 1; i <= count; ++i) {
    const int ext = r.iv(3 * i - 2);
    int dof = r.iv(3 * i - 1);
    double weight = r.v(3 * i);
    if (dof < 1 || dof > 6) {
      dof = 4;
      weight = 0.0;
    }
    const int node = IPOSIN(ext, MNPEX, nnp);
    if (node == 0) {
      ERRVAL("PROCNO", "Illegal CNODE node-number", ext, lpu);
      itr_place(r, "CNODES", 3 * i - 2, lpu);
      ierr = -1;
      return;
    }
    ci(1, i) = node;
    ci(2, i) = dof;
    cr(i) = weight;
  }
  if (count >= 2) {
    double sum = 0.0;
    for (int i = 1; i <= count; ++i) sum += std::fabs(cr(i));
    if (sum > sp(1.0e-20)) {
      for (int i = 1; i <= count; ++i) cr(i) /= sum;
    }
  }
}

}  // namespace zanto
