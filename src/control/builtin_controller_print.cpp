// Print of the parameter block of a built-in turbine controller.
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "control/controllers.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Highest entry of the parameter block that the print reads (the last user value).
constexpr int kPrintedLength = 263;
// User values at or below this are "not given".
constexpr double kNotGiven = -5e19;

// Binds the output unit once, so the print below passes only text and values; the length error
// goes through MSGSTO instead.
struct UlsPrint {
  int lpu;
  void line(const Edit& e) const { unit_write_line(lpu, e.str()); }
  void blank() const { unit_write_line(lpu, ""); }
  // A labelled value with its unit.
  void value(std::string_view label, double v, std::string_view unit) const {
    line(Edit().x(5).a(label).fe(v, 14, 4).x(2).a(unit));
  }
};

}  // namespace

// Reads A without changing it. ierr is written only on failure, so the caller sets it to 0
// beforehand, as CTR_4200 does with its st.
void Pri_UlsAls(const double* A, int lpu, int& ierr) {
  const auto a = v1(A);
  const UlsPrint p{lpu};
  p.blank();
  p.line(Edit().x(5).a("----      U L S A L S    S P E C I A L    ").a("D A T A  -----"));
  const int length = nint(a(1));
  // A(1) holds the array's length and is checked before any higher entry is read: 263 passes, 262
  // stores three lines and returns -1. The heading is already printed by then.
  if (length < kPrintedLength) {
    MSGSTO(lpu, -1, "*** ERROR IN Pri_UlsAls ***", "Store");
    MSGSTO(lpu, -1, Edit("*** Insufficient space:").i(length, 8).str(), "Store");
    MSGSTO(lpu, -1, Edit("*** Required     space:").i(kPrintedLength, 8).str(), "Store");
    ierr = -1;
    return;
  }
  // Indexed by scenario - 1; the undefined entries keep scenario 4 at index 3.
  static constexpr const char* kNames[] = {"User Defined Blade Pitching", "QJ_CTR Control",
                                           "..... Undefined .....", "Magnet Torque Control",
                                           "..... Undefined ....."};
  const int scenario = nint(a(2));
  // Keeps the table index in range. An unknown scenario ends the print here without an error, and
  // the user values are not listed either.
  if (scenario < 1 || scenario > 5) return;
  p.blank();
  std::string name = kNames[scenario - 1];
  name.resize(30, ' ');
  p.line(Edit().x(5).a("Selected Load Scenario       :").a(name));
  p.blank();
  const int version = nint(a(60));
  if (scenario == 1) {
    p.value("StartUp Time              :", a(3), "[  s  ]");
    p.value("..vac.. Time              :", a(4), "[  -  ]");
    p.value("..vac.. Time              :", a(5), "[  -  ]");
    p.blank();
    const char* const groups[3][3] = {
        {"Demanded Pitch Idling  bl1:", "Demanded Pitch Idling  bl2:", "Demanded Pitch Idling  bl3:"},
        {"Demanded Pitch Normal  bl1:", "Demanded Pitch Normal  bl2:", "Demanded Pitch Normal  bl3:"},
        {"Demanded Pitch StartUp bl1:", "Demanded Pitch StartUp bl2:",
         "Demanded Pitch StartUp bl3:"}};
    for (int g = 0; g < 3; ++g) {
      // Same layout as Cmd_Read62 stores: three blades per group from A(6), so g = 1, k = 2 reads
      // A(11), the normal pitch of blade 3.
      for (int k = 0; k < 3; ++k) p.value(groups[g][k], a(6 + 3 * g + k), "[ deg ]");
      p.blank();
    }
    p.value("Maximum   Generator Speed :", a(15), "[rad/s]");
    p.value("Minimin   Generator Speed :", a(19), "[rad/s]");
    p.value("Optimum   Generator Speed :", a(20), "[rad/s]");
    p.value("Demanded  Generator Speed :", a(21), "[rad/s]");
    p.blank();
  } else if (scenario == 2) {
    p.line(Edit().x(5).a("Routine Version           :").i(version, 14));
    p.blank();
  } else if (scenario == 4) {
    p.value("StartUp Time              :", a(3), "[  s  ]");
    p.value("Magnet Engine Torque      :", a(17), "[ Nm  ]");
    p.blank();
  }
  if (scenario == 1 || (scenario == 2 && version == 4)) {
    const int nt = nint(a(64));
    // With fewer than two points there is no curve to list, so the constant torque A(22) is shown.
    if (nt < 2) {
      p.value("Demanded Generator Torque :", a(22), "[ Nm  ]");
    } else {
      p.line(Edit().x(5).a("Number of Torq-RPM points :").i(nt, 14));
      p.line(Edit().x(5).a("    RPM         Torq   "));
      // Speed and torque alternate from A(65): i = 2 reads A(69) and A(70). The reader's cap of 25
      // points ends the pairs at A(114), just before the pitch-curve count in A(115).
      for (int i = 0; i < nt; ++i) p.line(Edit().x(5).fe(a(65 + 2 * i), 10, 2).fe(a(66 + 2 * i), 14, 2));
    }
    p.blank();
  }
  bool any = false;
  // A first pass over the 99 user values decides which heading fits. Zero lies above the limit, so
  // it counts as given.
  for (int k = 165; k <= 263; ++k) any = any || a(k) > kNotGiven;
  if (!any) {
    p.line(Edit().x(5).a("----   No User Defined Input  ------"));
    return;
  }
  p.line(Edit().x(5).a("----   User Defined Input  ------"));
  // User value k sits at A(164 + k), so number 3 is A(167); the printed numbers match those in the
  // zero-divisor messages of Cmd_Read62.
  for (int k = 1; k <= 99; ++k)
    if (a(164 + k) > kNotGiven) p.line(Edit().x(5).a(" UserData no").i(k, 4).a(" :").fe(a(164 + k), 14, 4));
}

}  // namespace zanto
