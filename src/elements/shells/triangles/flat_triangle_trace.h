// The trace and error lines shared by the flat-triangle formulation
// routines.
#pragma once

namespace zanto {

// n empty lines on unit lpu.
void flat_triangle_blank(int lpu, int n);
// Three blank lines, " ENTERING <name> FOR ELEMENT " with the element and
// " :", the thickness (the corner thicknesses when h is given, else the one
// thickness t), the corner coordinates (z only when given) and the rows of D.
void flat_triangle_entry_trace(const char* name, int iel, const double* h, double t,
                               const double* x, const double* y, const double* z,
                               const double* d, int lpu);
// " *** ERROR RETURN FROM <name> ***", the error flag (when flag is not 0)
// and the element in error, each after the blank lines of its layout.
void flat_triangle_error_lines(const char* name, int flag, int iel, int lpu);
// The matrix (trace 3 on) and " LEAVING <name> FOR ELEMENT " (trace 2 on).
void flat_triangle_exit_trace(const char* name, const double* s, int n, int iel, int lpu,
                              int trace);

}  // namespace zanto
