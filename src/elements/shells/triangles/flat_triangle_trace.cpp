// Trace and error lines of the flat-triangle formulation routines.
#include "elements/shells/triangles/flat_triangle_trace.h"

#include <string>

#include "elements/shells/triangles/flat_triangle_library.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The name is only a prefix for the corner number, so "H" labels the values H1, H2 and H3; v must
// hold three entries.
std::string corner_values_line(const char* name, const double* v) {
  return "     " + std::string(name) + "1 =" + edit_e0(v[0], 14, 6) + "    " + name + "2 =" +
         edit_e0(v[1], 14, 6) + "    " + name + "3 =" + edit_e0(v[2], 14, 6);
}

}  // namespace

void flat_triangle_blank(int lpu, int n) {
  for (int k = 0; k < n; ++k) unit_write_line(lpu, "");
}

// Both h and z may be null. The thickness t is read only when h is null, which is why TEBA31 can
// pass 0.0 beside its corner thicknesses.
void flat_triangle_entry_trace(const char* name, int iel, const double* h, double t,
                               const double* x, const double* y, const double* z,
                               const double* d, int lpu) {
  flat_triangle_blank(lpu, 3);
  unit_write_line(lpu, std::string(" ENTERING ") + name + " FOR ELEMENT " + edit_i(iel, 5) + " :");
  flat_triangle_blank(lpu, 1);
  if (h) {
    unit_write_line(lpu, "     CORNER THICKNESSES :");
    unit_write_line(lpu, corner_values_line("H", h));
  } else {
    unit_write_line(lpu, "     ELEMENT THICKNESS :" + edit_e0(t, 14, 6));
  }
  flat_triangle_blank(lpu, 1);
  unit_write_line(lpu, "     CORNER COORDINATES :");
  unit_write_line(lpu, corner_values_line("X", x));
  unit_write_line(lpu, corner_values_line("Y", y));
  if (z) unit_write_line(lpu, corner_values_line("Z", z));
  flat_triangle_blank(lpu, 1);
  unit_write_line(lpu, "     ELASTICITY MATRIX  :");
  // D is stored by columns, so a printed row steps by 3: row 0 takes entries 0, 3 and 6.
  for (int i = 0; i < 3; ++i)
    unit_write_line(lpu, "     " + edit_e0(d[i], 14, 6) + edit_e0(d[i + 3], 14, 6) +
                             edit_e0(d[i + 6], 14, 6));
}

// A zero flag drops the flag line together with its blank line, while the element line is still
// written.
void flat_triangle_error_lines(const char* name, int flag, int iel, int lpu) {
  flat_triangle_blank(lpu, 3);
  unit_write_line(lpu, std::string(" *** ERROR RETURN FROM ") + name + " ***");
  if (flag != 0) {
    flat_triangle_blank(lpu, 1);
    unit_write_line(lpu, "     ERROR FLAG =" + edit_i(flag, 3));
  }
  flat_triangle_blank(lpu, 1);
  unit_write_line(lpu, "     ELEMENT " + edit_i(iel, 5) + "   IN ERROR");
}

// The matrix s is read only from trace 3 on. HLST31 and TEBA31 cap the trace at 2 after a failure,
// because s has not been filled then; the leaving line still appears.
void flat_triangle_exit_trace(const char* name, const double* s, int n, int iel, int lpu,
                              int trace) {
  if (trace >= 3) {
    flat_triangle_blank(lpu, 1);
    unit_write_line(lpu, "     ELEMENT STIFFNESS MATRIX :");
    PRMT31(s, n, n, lpu);
  }
  if (trace >= 2) {
    flat_triangle_blank(lpu, 3);
    unit_write_line(lpu, std::string(" LEAVING ") + name + " FOR ELEMENT " + edit_i(iel, 5));
  }
}

}  // namespace zanto
