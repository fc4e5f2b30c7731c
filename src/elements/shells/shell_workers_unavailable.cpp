// Placeholders of the shell workers of model code 2 (stiffened-panel
// quadrilateral, six-node triangle) until they are built: each reports that it is not available in this build
// and fails; its outputs are left untouched.
#include "base/error_reporter.h"
#include "elements/shells/shell_workers.h"

namespace zanto {

namespace {

// Shared by all the workers below: each passes its own name, so the report identifies the one
// called, and hands on its caller's unit and status. ierr becomes -1 whatever it held before, so a
// stale 0 cannot pass for success.
void shell_worker_unavailable(const char* name, int lpu, int& ierr) {
  report_unavailable(name, lpu);
  ierr = -1;
}

}  // namespace

// Only lpu and ierr are named because nothing else is read. The parameter types must still match
// shell_workers.h one for one: a differing list would compile as a separate overload and leave the
// declared function without a body.
void QuadSh20(int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
              const std::int32_t*, const std::int32_t*, const double*, const double*, int,
              const double*, int, const double*, const double*, const double*, int, double,
              const double*, int, int, int, const std::int32_t*, const std::int32_t*, int, int,
              double*, int, int lpu, int& ierr) {
  shell_worker_unavailable("QuadSh20", lpu, ierr);
}
// ek, fcorr and fe keep whatever the caller had in them, so ierr must be tested before they are
// used.
void QuadSh21(int, double*, double*, const std::int32_t*, const std::int32_t*, const double*,
              double*, const double*, double*, const double*, int, const double*, int,
              const std::int32_t*, const double*, int lpu, int& ierr) {
  shell_worker_unavailable("QuadSh21", lpu, ierr);
}
void QuadSh22(int, const std::int32_t*, const std::int32_t*, const double*, double*,
              const double*, double*, const double*, int, const std::int32_t*, const double*,
              int lpu, int& ierr) {
  shell_worker_unavailable("QuadSh22", lpu, ierr);
}
// No step is committed and fe receives no result list, so after ierr = -1 fe must not be read as
// one.
void QuadSh23(double*, double*, double*, double, int lpu, int& ierr) {
  shell_worker_unavailable("QuadSh23", lpu, ierr);
}
void TriSh20(int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
             const std::int32_t*, const double*, int, const double*, int, const double*,
             const std::int32_t*, const std::int32_t*, int, int, double*, int, int lpu,
             int& ierr) {
  shell_worker_unavailable("TriSh20", lpu, ierr);
}
void TriSh21(int, double*, const std::int32_t*, const std::int32_t*, const double*, double*,
             double*, int lpu, int& ierr) {
  shell_worker_unavailable("TriSh21", lpu, ierr);
}
void TriSh22(int, const std::int32_t*, const std::int32_t*, const double*, double*, double*,
             int lpu, int& ierr) {
  shell_worker_unavailable("TriSh22", lpu, ierr);
}

}  // namespace zanto
