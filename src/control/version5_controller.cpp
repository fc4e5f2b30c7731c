// Version-5 turbine controller (not built yet).
#include "control/version5_controller.h"

#include "base/error_reporter.h"
#include "platform/units.h"

namespace zanto {

void Ctr_Version5(double*, int& flag, std::string& msg) {
  report_unavailable("Ctr_Version5", kUnitPrint);
  msg = " ";
  flag = -1;
}

void Ctr_Version5Call(double* w, int& flag, std::string_view, std::string_view, std::string& msg,
                      int version) {
  if (version == 5) Ctr_Version5(w, flag, msg);
}

}  // namespace zanto
