// Local axes of a plane from points.
#include "model/plane_axes.h"

#include <cmath>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void cross(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

double length(const double* a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

void trace_vector(int lpu, std::string_view label, const double* v) {
  unit_write_line(lpu, Edit(label).e(v[0], 15, 6).e(v[1], 15, 6).e(v[2], 15, 6));
}

void trace_leaving(int ipri, int lpu, const double* t, int ierr) {
  if (ipri >= 3) {
    for (int r = 0; r < 3; ++r)
      unit_write_line(lpu, Edit(" T    :").e(t[r], 15, 6).e(t[r + 3], 15, 6).e(t[r + 6], 15, 6));
    unit_write_line(lpu, Edit(" IERR :").i(ierr, 6));
  }
  if (ipri >= 1) unit_write_line(lpu, "*****   LEAVING  ROUTINE    -    NODTRA       ");
}

void division_by_zero(int lpu, double divid) {
  write_error_in(lpu, "NODTRA", {.stars = 4, .closing = 4});
  unit_write_line(lpu, Edit("Division by zero  ; DIVID = ").e(divid, 13, 5));
}

}  // namespace

void NODTRA(const double* x1, const double* x2, const double* x3, double* t, int ipri, int lpu,
            int& ierr) {
  ierr = 0;
  if (ipri >= 1) unit_write_line(lpu, "*****   ENTERING ROUTINE    -    NODTRA       ");
  if (ipri >= 2) {
    trace_vector(lpu, " X1   :", x1);
    trace_vector(lpu, " X2   :", x2);
    trace_vector(lpu, " X3   :", x3);
  }
  double e1[3] = {x2[0] - x1[0], x2[1] - x1[1], x2[2] - x1[2]};
  const double l1 = length(e1);
  if (!(l1 > 0.0)) {
    division_by_zero(lpu, l1);
    ierr = -1;
    trace_leaving(ipri, lpu, t, ierr);
    return;
  }
  for (double& c : e1) c /= l1;

  const double d3[3] = {x3[0] - x1[0], x3[1] - x1[1], x3[2] - x1[2]};
  double w[3];
  cross(d3, e1, w);
  const double l2 = length(w);
  // A third point on the line x1-x2 leaves the second axis undefined; a
  // division by its zero length would fill T with non-numbers.
  if (!(l2 > 0.0)) {
    division_by_zero(lpu, l2);
    ierr = -1;
    trace_leaving(ipri, lpu, t, ierr);
    return;
  }
  double e2[3] = {w[0] / l2, w[1] / l2, w[2] / l2};
  double e3[3];
  cross(e1, e2, e3);
  const double l3 = length(e3);
  for (double& c : e3) c /= l3;
  if (ipri >= 5) {
    trace_vector(lpu, " E1   :", e1);
    trace_vector(lpu, " W    :", w);
    trace_vector(lpu, " E2   :", e2);
    trace_vector(lpu, " E3   :", e3);
  }

  auto tm = m1(t, 3);
  for (int j = 1; j <= 3; ++j) {
    tm(1, j) = e1[j - 1];
    tm(2, j) = e2[j - 1];
    tm(3, j) = e3[j - 1];
  }
  trace_leaving(ipri, lpu, t, ierr);
}

void TRITRA(const double* p, double* t, double* q, int lpu, int& ierr) {
  auto pc = m1(p, 3);
  auto qc = m1(q, 3);
  for (int k = 1; k <= 3; ++k)
    for (int c = 1; c <= 3; ++c) qc(c, k) = pc(c, k) - pc(c, 1);
  double n[3];
  cross(&qc(1, 2), &qc(1, 3), n);
  const double origin[3] = {0.0, 0.0, 0.0};
  NODTRA(origin, &qc(1, 2), n, t, 0, lpu, ierr);
  if (ierr != 0) return;
  double work[3];
  for (int k = 1; k <= 3; ++k) {
    VECTRA(t, &qc(1, k), work, 3, 3, 1, 1, lpu, ierr);
    if (ierr != 0) return;
  }
}

}  // namespace zanto
