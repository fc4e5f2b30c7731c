// End forces and stiffness of the fibre beam to the nodes (see
// end_transformations.h).
#include "elements/beam/fibre/end_transformations.h"

#include "elements/beam/fibre/section_traces.h"
#include "numerics/matrix_print.h"

namespace zanto {

namespace {

// v (3 values, stride `inc`) := T^T v.
void end_transformations_rotate(const double* t, double* v, int inc) {
  // The three values are copied first because the result overwrites them. Column i of T starts at
  // t[3 * i], which makes the sum component i of T^T v. A stride of 1 walks down a matrix column,
  // a stride of 12 along a row.
  const double a = v[0], b = v[inc], c = v[2 * inc];
  for (int i = 0; i < 3; ++i) v[i * inc] = t[3 * i] * a + t[3 * i + 1] * b + t[3 * i + 2] * c;
}

// m (3 values, stride `inc`) += e x f (3 values, stride `inc`).
void end_transformations_link(const double* e, const double* f, double* m, int inc) {
  // The force f is only read, and m must be a different triple. An eccentricity (0, 0, 0.1) with a
  // force (100, 0, 0) adds (0, 10, 0) to the moment.
  m[0] += e[1] * f[2 * inc] - e[2] * f[inc];
  m[inc] += e[2] * f[0] - e[0] * f[2 * inc];
  m[2 * inc] += e[0] * f[inc] - e[1] * f[0];
}

void end_transformations_inputs(int lpu, const int* iecc, const double* ecc1, const double* ecc2,
                                const double* t) {
  section_trace_inputs(lpu);
  section_trace_values(lpu, {trace_int("IECC1", iecc[0]), trace_int("IECC2", iecc[1])});
  section_trace_list(lpu, "ECC1", ecc1, 3);
  section_trace_list(lpu, "ECC2", ecc2, 3);
  PRMAT9(t, 3, 3, "T", lpu);
}

}  // namespace

void TBEF3D(const int* iecc, int ipri, int lpu, const double* ecc1, const double* ecc2,
            const double* t, double* f, int& ierr) {
  if (ipri >= 3) section_trace_entering(lpu, "TBEF3D");
  if (ipri >= 4) {
    end_transformations_inputs(lpu, iecc, ecc1, ecc2, t);
    section_trace_list(lpu, "F", f, 12);
  }
  ierr = 0;
  // All four triples are turned before the links are applied, so the eccentricities must be given
  // in global components to match the forces.
  for (int b = 0; b < 4; ++b) end_transformations_rotate(t, f + 3 * b, 1);
  if (iecc[0] == 1) end_transformations_link(ecc1, f, f + 3, 1);
  if (iecc[1] == 1) end_transformations_link(ecc2, f + 6, f + 9, 1);
  if (ipri >= 4) section_trace_leaving(lpu, "TBEF3D", 2);
  if (ipri >= 5) {
    section_trace_outputs(lpu);
    section_trace_list(lpu, "F", f, 12);
    section_trace_values(lpu, {trace_int("IERR", ierr)});
  }
}

void TBES3D(const int* iecc, int ipri, int lpu, const double* ecc1, const double* ecc2,
            const double* t, double* ek, int& ierr) {
  if (ipri >= 3) section_trace_entering(lpu, "TBES3D");
  if (ipri >= 4) {
    end_transformations_inputs(lpu, iecc, ecc1, ecc2, t);
    PRMAT9(ek, 12, 12, "S", lpu);
  }
  ierr = 0;
  constexpr int n = 12;
  // T^T B T of every block: the columns of each block, then its rows.
  for (int c = 0; c < n; ++c)
    for (int b = 0; b < 4; ++b) end_transformations_rotate(t, ek + 3 * b + n * c, 1);
  // With stride n the same routine acts on three neighbouring columns of a row, which multiplies
  // each block by T from the right.
  for (int r = 0; r < n; ++r)
    for (int b = 0; b < 4; ++b) end_transformations_rotate(t, ek + r + n * 3 * b, n);
  // The six blocks above the diagonal are replaced here, so their input values do not matter. The
  // diagonal 3 x 3 blocks must come in complete, because the rotation mixes their upper and lower
  // entries before this copy.
  for (int i = 0; i < n - 1; ++i)
    for (int j = i + 1; j < n; ++j) ek[i + n * j] = ek[j + n * i];
  // Each column is treated like a force vector in TBEF3D: its moment rows gain ECCk x its force
  // rows.
  for (int c = 0; c < n; ++c) {
    if (iecc[0] == 1) end_transformations_link(ecc1, ek + n * c, ek + 3 + n * c, 1);
    if (iecc[1] == 1) end_transformations_link(ecc2, ek + 6 + n * c, ek + 9 + n * c, 1);
  }
  // This pass reads the moment rows changed by the previous one, which brings in the quadratic
  // term. An axial stiffness of 100 with ECC1 = (0, 0, 0.1) gives 10 in the two coupling entries
  // and adds 0.1 * 10 = 1 to the rotational one.
  for (int r = 0; r < n; ++r) {
    if (iecc[0] == 1) end_transformations_link(ecc1, ek + r, ek + r + 3 * n, n);
    if (iecc[1] == 1) end_transformations_link(ecc2, ek + r + 6 * n, ek + r + 9 * n, n);
  }
  if (ipri >= 4) section_trace_leaving(lpu, "TBES3D", 2);
  if (ipri >= 5) {
    section_trace_outputs(lpu);
    section_trace_values(lpu, {trace_int("IERR", ierr)});
    PRMAT9(ek, 12, 12, "S", lpu);
  }
}

}  // namespace zanto
