// The outside turbine-controller library is not part of this program; its
// four operations are fixed stubs that say so and fail.
#include "control/turbine_library.h"

#include "platform/units.h"

namespace zanto {

namespace {

void library_unavailable(int& ierr) {
  unit_write_line(kUnitTerminalOut, " *** ERROR.   Control Unavailable ! ");
  ierr = -1;
}

}  // namespace

void CtrlSysCreateInstance(int&, int&, int&, int&, int& ierr, std::string&) {
  unit_write_line(kUnitTerminalOut, " *** ERROR in CtrlSysCreateInstance ");
  unit_write_line(kUnitTerminalOut, " ***          Control Unavailable ! ");
  ierr = -1;
}

void CtrlSysInitialise(int&, double*, int&, std::string&, double*, int& ierr, std::string&) {
  library_unavailable(ierr);
}

void CtrlSysStep(int&, double&, double*, int&, double*, int&, int&, double*, int& ierr,
                 std::string&) {
  library_unavailable(ierr);
}

void CtrlSysExchange(float*, int& fail, std::string&, std::string&, std::string&) {
  library_unavailable(fail);
}

}  // namespace zanto
