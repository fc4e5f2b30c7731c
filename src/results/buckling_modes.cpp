// The buckling-mode imperfection (see buckling_modes.h). It sits with the
// result storage because it writes the updated-coordinates model file.
#include "results/buckling_modes.h"

#include <cstddef>
#include <string_view>

#include "analysis/dynamics/eigen_analyses.h"
#include "analysis/nonlinear/iteration_setup.h"
#include "base/error_reporter.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "elements/element_drivers.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "results/model_dumps.h"

namespace zanto {

void BuckMode(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  auto failed = [&]() {
    write_error_in(lpu, "BuckMode");
    ierr = -1;
  };
  ierr = 0;
  ModelArrays m(iwa, rwa, lpu);
  // The constraint-equation arrays are empty in a model without
  // constraint equations.
  for (std::string_view name : {"MSTRU", "TK", "TEIVEC", "TEIVNO", "MSOL", "MEQN", "TCOORD"}) {
    if (!m.booked(name)) return failed();
  }
  const int nnp = m.get("NNP");
  const int neq = m.get("NEQ");
  const int mxeig = m.get("MXEIG");
  const int mode = m.get("IBUCMODE");
  const int lunraf = m.get("LUNRAF");
  const double bucfac = m.getr("BUCFAC");
  const int ndof = 6 * nnp;
  int neval = m.get("NEVAL");
  int st = 0;
  Bifurc2(iwa, rwa, m.R("TK"), m.I("MSOL"), m.R("TEIVEC"), m.R("TEIVNO"), mxeig, neval,
          optional_real_array(iwa, rwa, "TTCC"), optional_int_array(iwa, "MPMCEQ"),
          optional_int_array(iwa, "MMCEQ"), m.I("MEQN"), nnp, neq, ndof,
          optional_int_array(iwa, "MADOF"), lpu, st);
  if (st != 0) return failed();
  if (mode < 1 || mode > neval) {
    write_error_in(lpu, "BuckMode");
    if (lpu >= 1) {
      unit_write_line(lpu, Edit("     Buckling mode").i(mode, 6).a(" requested, but").i(neval, 6)
                               .a(" modes were found"));
    }
    ierr = -1;
    return;
  }
  double* tcoord = m.R("TCOORD");
  const double* phi = m.R("TEIVNO") + static_cast<std::ptrdiff_t>(mode - 1) * ndof;
  for (int n = 0; n < nnp; ++n) {
    for (int c = 0; c < 3; ++c) tcoord[3 * n + c] += bucfac * phi[6 * n + c];
  }
  ARSTO1(iwa, rwa, "TCOORD", 0, lunraf, lpu, st);
  if (st != 0) return failed();
  WriUpdCoo(iwa, rwa, lpu, st);
  if (st != 0) return failed();
  X_Initiate(iwa, rwa, lpu, st);
  if (st != 0) return failed();
  STIFMA(iwa, rwa, 0, 0, 0, st);
  if (st != 0) return failed();
}

}  // namespace zanto
