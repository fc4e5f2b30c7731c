// The controllers of controlled spring forces: displacement feedback, the
// turbine controller run through the avrSWAP exchange, and the spring that
// follows the pitch demands of a turbine controller.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "control/spring_force_control_swap.h"
#include "control/spring_force_controllers.h"
#include "control/turbine_record.h"
#include "data/pointer_lists.h"
#include "input/file_prompts.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Each entry point turns one control row into the force of one spring and reports trouble through
// ierr. CTR_1200 reads nodal displacements and keeps no state. CTR_1300 and CTR_1400 view the row
// as a CtrRecord and end in Ctr_PitchMoment, with measured pitch in k(2..4) and demanded pitch in
// k(17..19). CTR_1400 takes the demands as it finds them, while CTR_1300 renews them through
// CTR_3010 every k(27)-th step and keeps its counters in the same row, which must therefore
// persist between steps.
void spring_ctrl_store(int lpu, std::string_view line) { MSGSTO(lpu, -1, line, "Store"); }

// An empty `what` drops the detail line, so that a caller can store a line of its own after the
// heading, as CTR_1200 does for its pair of codes.
void spring_ctrl_refuse(int lpu, std::string_view routine, std::string_view what, int value,
                        int& ierr) {
  spring_ctrl_store(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  if (!what.empty()) spring_ctrl_store(lpu, std::string(what) + edit_i(value, 8));
  ierr = -1;
}

// The blade (1..m0, at most 3) whose pitch element is element iel; 0 when
// the element is none of them.
int spring_ctrl_blade(const CtrRecord& r, int iel) {
  // The cap of 3 keeps k(16 + b) within the demands k(17..19); k(20) holds a different output. A
  // blade count of 0 gives 0, and an element listed twice belongs to the lower blade number.
  const int blades = std::min(3, nint(r.m(0)));
  for (int b = 1; b <= blades; ++b)
    if (nint(r.m(b)) == iel) return b;
  return 0;
}

// The names the avrSWAP controller was given at its first call.
struct SpringCtrlNames {
  std::string parfile;
  std::string outname;
};

// One set of names for the whole process: a first call overwrites it, and CTR_1300 hands it to
// CTR_3010 at every exchange.
SpringCtrlNames& spring_ctrl_names() {
  static SpringCtrlNames names;
  return names;
}

// First call of the avrSWAP controller: the names, the SWAP parameter file,
// the initialisation exchange and the control step. False on failure.
bool spring_ctrl_first_call(const CtrRecord& r, double dt, int lpu) {
  SpringCtrlNames& names = spring_ctrl_names();
  std::string swapfile;
  if (!swap_terminal_answer("Give discon input  file             :  ", 256, names.parfile) ||
      !swap_terminal_answer("Give discon output file             :  ", 1024, names.outname) ||
      !swap_terminal_answer("Give SWAP parameter file            :  ", 256, swapfile))
    return false;
  // Asks until a file opens; an empty name counts as a failed opening. The end of the terminal
  // input leaves the loop, which would otherwise never finish in an unattended run.
  for (;;) {
    int opened = 0;
    if (!swapfile.empty()) OPNNAM(swapfile, kSwapParameterUnit, 1, opened);
    if (!swapfile.empty() && opened == 0) break;
    unit_write_line(kUnitTerminalOut, "*** ERROR Opening File:" + swapfile);
    unit_write_line(kUnitTerminalOut, "      Try once more !");
    if (!swap_terminal_answer("Give SWAP parameter file            :  ", 256, swapfile)) return false;
  }
  int n = 0, st = 0;
  std::vector<int> index;
  std::vector<double> value;
  CTR_3011(n, index, value, kSwapParameterUnit, lpu, st);
  // Closed before the status is looked at, so the unit is free after a failed read too.
  unit_close(kSwapParameterUnit);
  if (st != 0) return false;
  double specified = 0.0;
  std::string msg;
  // With nout = 0 no output index is read, hence the null pointer. `specified` receives avrSWAP
  // entry 3, the controller step, after the file's pairs have been written.
  CTR_3010(n, index.data(), value.data(), 0, nullptr, &specified, names.parfile, msg,
           names.outname, lpu, st);
  if (st != 0) return false;
  // The controller step becomes a whole number of analysis steps, at least one. With dt = 0.03 and
  // 0.1 specified, 3.33 rounds to skip = 3 and used = 0.09; a delay m(21) of 0.2 then gives 2.22,
  // so lag = 2.
  double used = std::max(specified, dt);
  const int skip = dt > 0.0 ? std::max(1, nint(used / dt)) : 1;
  if (dt > 0.0) used = skip * dt;
  const int lag = used > 0.0 ? nint(r.m(21) / used) : 0;
  // The record is a view, so these writes land in the caller's row although r is const. A k(27) of
  // at least 1 also marks the record as initialised for CTR_1300.
  r.k(27) = skip;
  r.k(28) = 0.0;
  r.k(29) = used;
  r.k(30) = lag;
  // Clears 1 + lag / 2 entries from s4 on, but none beyond D(38), the same limit that CTR_1300
  // passes to ctr_lag_outputs.
  const int p = r.s4 + 1 + std::max(0, lag) / 2;
  for (int e = r.s4; e < p && e <= nint(r.D(38)); ++e) r.D(e) = 0.0;
  unit_write_line(kUnitTerminalOut, Edit(" Specified  dTContr   :").e(specified, 14, 5).str());
  unit_write_line(kUnitTerminalOut, Edit(" Computed   dTContr   :").e(used, 14, 5).str());
  unit_write_line(kUnitTerminalOut, Edit(" nSkpCall             :").i(skip, 8).str());
  unit_write_line(kUnitTerminalOut, Edit(" nLag                 :").i(lag, 8).str());
  return true;
}

}  // namespace

// A restoring moment about the base force with a bounded pitch error. With base 100, stiffness 50,
// largest 0.1, measured 0.1 and demanded 0.3, the error 0.2 is cut to 0.1 and the moment is 95.
void Ctr_PitchMoment(double& moment, double measured, double demanded, double base, double,
                     double, double stiffness, double largest, int, int&) {
  double d = demanded - measured;
  if (std::abs(d) > largest) d = std::copysign(largest, d);
  moment = base - stiffness * d;
}

void CTR_1200(double& force, const double* row, const std::int32_t*, const std::int32_t*,
              const std::int32_t* mnpex, const double* u, const double*, int nnp, int lpu,
              int& ierr) {
  const auto d = v1(row);
  const auto refuse = [&](std::string_view what, int value) {
    spring_ctrl_refuse(lpu, "CTR_1200", what, value, ierr);
  };
  if (nint(d(1)) != 2) return refuse("*** Illegel Control Type:", nint(d(1)));
  if (nint(d(2)) != 1) return refuse("*** Illegel Algorith.   :", nint(d(2)));
  if (nint(d(3)) != 1 || nint(d(4)) != 2) {
    spring_ctrl_refuse(lpu, "CTR_1200", "", 0, ierr);
    spring_ctrl_store(lpu, "*** Illegel Inp/out control" + edit_i(nint(d(3)), 8) +
                               edit_i(nint(d(4)), 8));
    return;
  }
  const int dtype = nint(d(5));
  if (dtype != 1 && dtype != 2) return refuse("*** Illegel Disp Type   :", dtype);
  // The displacement of external node `id` in degree of freedom `dof`;
  // false (after the refusal) for a node that is not in the model.
  const auto displacement = [&](int id, int dof, double& value) {
    // Identifiers below 1 are refused without a search; otherwise the position found in mnpex is
    // the 1-based internal node number.
    const int node = id < 1 ? 0 : IPOSIN(id, mnpex, nnp);
    if (node == 0) {
      refuse("*** Illegel Node ID     :", id);
      return false;
    }
    if (dof < 1 || dof > 6) {
      refuse("*** Illegel Dof         :", dof);
      return false;
    }
    // u holds six values per node: node 3, dof 2 is u[13]. The cast widens the product before it
    // can overflow an int.
    value = u[6 * static_cast<std::ptrdiff_t>(node - 1) + dof - 1];
    return true;
  };
  // The gain is a real: force per length (or moment per rotation).
  double a = 0.0, b = 0.0;
  if (dtype == 1) {
    if (!displacement(nint(d(6)), nint(d(7)), a)) return;
    force = d(8) * a;
    return;
  }
  // The gain sits in column 10 here, because the second node and its dof take columns 8 and 9.
  // Equal displacements give no force.
  if (!displacement(nint(d(6)), nint(d(7)), a) || !displacement(nint(d(8)), nint(d(9)), b)) return;
  force = d(10) * (b - a);
}

void CTR_1400(int iel, double& force, const double* row, double previous, double, double, int lpu,
              int& ierr) {
  const CtrRecord r(row);
  if (r.type() != 4) return spring_ctrl_refuse(lpu, "CTR_1400", "*** Illegel Control Type:", r.type(), ierr);
  force = 0.0;
  const int b = spring_ctrl_blade(r, iel);
  if (b == 0) return;
  int st = 0;
  Ctr_PitchMoment(force, r.k(1 + b), r.k(16 + b), previous, 0.0, 0.0, r.m(17), r.m(18), lpu, st);
}

void CTR_1300(int iel, double& force, double* row, double previous, double time, double dt,
              int lpu, int& ierr) {
  const CtrRecord r(row);
  if (r.type() != 3) return spring_ctrl_refuse(lpu, "CTR_1300", "*** Illegel Control Type:", r.type(), ierr);
  const auto fail = [&] { spring_ctrl_refuse(lpu, "CTR_1300", "", 0, ierr); };
  // A record whose controller has not been initialised (call flag -1, or no
  // skip count yet) starts with the first call.
  const bool first = nint(r.k(16)) == -1 || nint(r.k(27)) < 1;
  bool call = first;
  if (first) {
    if (!spring_ctrl_first_call(r, dt, lpu)) return fail();
  } else {
    // With a skip count of 3 the counter runs 1, 2 and then back to 0 with a call. On the steps
    // between, the stored demands stay in force while the moment still follows the current
    // measured pitch.
    int counter = nint(r.k(28)) + 1;
    if (counter >= nint(r.k(27))) {
      counter = 0;
      call = true;
    }
    r.k(28) = counter;
    if (!call) r.k(16) = 1.0;
  }
  if (call) {
    r.k(16) = 1.0;
    // Pairs of avrSWAP entry and record slot k. Slot 0 means no slot: entries 2 and 3 get their
    // values after the loop, so they must stay the first two pairs.
    static constexpr int kIn[][2] = {{2, 0},   {3, 0},   {4, 2},   {5, 8},   {11, 9},  {20, 10},
                                      {23, 11}, {24, 12}, {30, 5},  {31, 6},  {32, 7},  {33, 3},
                                      {34, 4},  {37, 13}, {53, 14}, {60, 1},  {115, 15}, {27, 21},
                                      {69, 22}, {70, 23}, {71, 24}, {21, 25}, {15, 26}};
    constexpr int n = static_cast<int>(std::size(kIn)) + 1;
    int index[n];
    double value[n];
    index[0] = 1;
    // Entry 1 tells the library whether this is the record's first call (0) or a later one (1).
    value[0] = first ? 0.0 : 1.0;
    for (int i = 0; i < n - 1; ++i) {
      index[i + 1] = kIn[i][0];
      value[i + 1] = kIn[i][1] > 0 ? r.k(kIn[i][1]) : 0.0;
    }
    value[1] = time;     // entry 2
    value[2] = r.k(29);  // entry 3, dTContr
    static constexpr int kOut[4] = {42, 43, 44, 47};
    double out[4] = {};
    std::string msg;
    int st = 0;
    const SpringCtrlNames& names = spring_ctrl_names();
    CTR_3010(n, index, value, 4, kOut, out, names.parfile, msg, names.outname, lpu,
             st);
    if (st != 0) {
      unit_write_line(kUnitTerminalOut, Edit(" JERR = ").i(st, 6).str());
      return fail();
    }
    if (!ctr_lag_outputs(row, 4, out, nint(r.D(38)))) return fail();
    // The four outputs go to k(17..20) as ctr_lag_outputs leaves them, so the first three line up
    // with blades 1 to 3.
    for (int k = 0; k < 4; ++k) r.k(17 + k) = out[k];
    // The first demand is also kept in k(9), which the input table sends back as entry 11 at the
    // next exchange.
    r.k(9) = out[0];
  }
  force = 0.0;
  const int b = spring_ctrl_blade(r, iel);
  if (b == 0) return;
  int st = 0;
  Ctr_PitchMoment(force, r.k(1 + b), r.k(16 + b), previous, 0.0, 0.0, r.m(17), r.m(18), lpu, st);
}

}  // namespace zanto
