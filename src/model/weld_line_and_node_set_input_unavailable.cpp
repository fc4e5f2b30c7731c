// Placeholder of the node-set and boundary-change input until it is built.
// Every routine of this file reports that it is not available in this build
// and returns a failing status; the model input processing calls them only
// for a model with such records.
#include "base/error_reporter.h"
#include "model/weld_line_and_node_set_input.h"

namespace zanto {

void Pro_NodeSet(const double*, const std::int32_t*, const std::int32_t*, std::int32_t*, double*,
                 int&, std::int32_t*, int lpu, int& ierr) {
  report_unavailable("Pro_NodeSet", lpu);
  ierr = -1;
}

void Pro_Name_nSet(std::int32_t*, double*, int lpu, int& ierr) {
  report_unavailable("Pro_Name_nSet", lpu);
  ierr = -1;
}

}  // namespace zanto
