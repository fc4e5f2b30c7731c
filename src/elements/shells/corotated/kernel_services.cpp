// Small services of the corotated shell kernels.
#include "elements/shells/corotated/kernel_services.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/process.h"
#include "platform/units.h"

namespace zanto {
namespace {

// The kernel's messages and prints use C conversions (%f, %3d, %14.6e).
template <class... Args>
std::string kernel_services_text(const char* fmt, Args... args) {
  char buf[256];
  // snprintf ends the text within the buffer, so anything past 255 characters is cut.
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

// Writes text, which may hold line ends, to unit; the part after the last
// line end is kept back until more text arrives.
class KernelServicesLines {
 public:
  explicit KernelServicesLines(int unit) : unit_(unit) {}
  void put(std::string_view text) {
    for (char c : text) {
      if (c == '\n') {
        unit_write_line(unit_, line_);
        line_.clear();
      } else {
        line_ += c;
      }
    }
  }

 private:
  int unit_;
  // Carries the unfinished line from one put to the next. After "ab\ncd", "ab" has been written
  // and "cd" waits here; nothing writes it at destruction, so callers must finish with a line end.
  std::string line_;
};

// One group of three symmetric points: a is the coordinate that moves round the corners, b the
// value of the other two, w the weight of each point. Up to rounding, a + 2b = 1.
struct KernelServicesArea7 {
  double a, b, w;
};

// line(i) must return a pointer to the linelen values of row i; this is the only thing that
// differs between the two public prints.
template <class Line>
void kernel_services_print(int unit, std::string_view title, Line line, int nlines, int linelen) {
  KernelServicesLines out(unit);
  out.put(title);
  // With linelen = 14 there are two blocks of six columns and a last one of two; a multiple of six
  // leaves no short block.
  const int full = linelen / 6;
  const int rest = linelen % 6;
  auto block = [&](int first, int count, const char* number) {
    // The leading line end closes the title or the last row of the block before, since rows are
    // not closed when they are printed.
    out.put("\n   ");
    for (int j = first; j < first + count; ++j) out.put(kernel_services_text("     Col = %3d ", j + 1));
    for (int i = 0; i < nlines; ++i) {
      out.put("\n");
      out.put(kernel_services_text(number, i + 1));
      for (int j = first; j < first + count; ++j) out.put(kernel_services_text(" %14.6e", line(i)[j]));
    }
  };
  for (int b = 0; b < full; ++b) block(6 * b, 6, "%3d");
  if (rest > 0) block(6 * full, rest, "%3d  ");
  // Pushes out the last row, which would otherwise stay in the line buffer.
  out.put("\n");
}

}  // namespace

bool int_rules(std::string_view coordtype, int num_intp, double* points, double* weights) {
  if (coordtype == "area") {
    if (num_intp == 1) {
      // The centroid: the one point at which a one-point rule integrates
      // every linear function exactly.
      for (int k = 0; k < 3; ++k) points[k] = 1.0 / 3.0;
      weights[0] = 1.0;
      return true;
    }
    if (num_intp == 3) {
      // The three points are the midpoints of the triangle's edges, and the rule is exact for
      // quadratic functions.
      const double p[9] = {0.5, 0.5, 0.0, 0.0, 0.5, 0.5, 0.5, 0.0, 0.5};
      for (int k = 0; k < 9; ++k) points[k] = p[k];
      for (int k = 0; k < 3; ++k) weights[k] = 0.3333333333333333;
      return true;
    }
    if (num_intp == 7) {
      for (int k = 0; k < 3; ++k) points[k] = 0.333333333;
      weights[0] = 0.225;
      const KernelServicesArea7 groups[2] = {{0.797426985, 0.101286507, 0.125939181},
                                             {0.059715872, 0.470142064, 0.132394153}};
      // Slot 0 holds the centroid, so the groups fill slots 1 to 3 and 4 to 6. The weights add up
      // as 0.225 + 3 (0.125939181 + 0.132394153), which is 1 to within rounding.
      int n = 1;
      for (const auto& g : groups) {
        for (int perm = 0; perm < 3; ++perm, ++n) {
          for (int k = 0; k < 3; ++k) points[3 * n + k] = k == perm ? g.a : g.b;
          weights[n] = g.w;
        }
      }
      return true;
    }
  } else if (coordtype == "nat" && num_intp >= 1 && num_intp <= 5) {
    // Row num_intp - 1 holds the rule; the zeros that pad the shorter rows are never copied.
    // Points run in rising order, and quad_kernel ties its stored state slots to that order, so
    // reordering them would mix up saved states.
    static const double p[5][5] = {
        {0.0},
        {-0.577350269, 0.577350269},
        {-0.774596669, 0.0, 0.774596669},
        {-0.8611363116, -0.3399810436, 0.3399810436, 0.8611363116},
        {-0.9061798459, -0.5384693101, 0.0, 0.5384693101, 0.9061798459}};
    static const double w[5][5] = {
        {2.0},
        {1.0, 1.0},
        {0.555555556, 0.888888889, 0.555555556},
        {0.3478548451, 0.6521451549, 0.6521451549, 0.3478548451},
        {0.236926885, 0.4786286705, 0.5688888889, 0.4786286705, 0.236926885}};
    for (int k = 0; k < num_intp; ++k) {
      points[k] = p[num_intp - 1][k];
      weights[k] = w[num_intp - 1][k];
    }
    return true;
  }
  // A refused pair leaves points and weights untouched and does not end the run; the caller has to
  // test the result, as quad_kernel does.
  unit_write_line(kUnitStdErr, "**** Illigal integration in int_rules ");
  unit_write_line(kUnitStdErr, " coordtype= " + std::string(coordtype) +
                                   kernel_services_text("  num_intp=%d", num_intp));
  return false;
}

void invert2x2(const double* a, double* ainv) {
  const double det = a[0] * a[3] - a[1] * a[2];
  // NaN compares unequal to zero, so it needs its own test.
  if (det == 0.0 || std::isnan(det)) {
    unit_write_line(kUnitTerminalOut, kernel_services_text("Error from invert2x2 : det = %f", det));
    stop_run(1);
  }
  // ainv must be separate from a, because a[0] is still needed after ainv[0] has been written.
  ainv[0] = a[3] / det;
  ainv[1] = -a[1] / det;
  ainv[2] = -a[2] / det;
  ainv[3] = a[0] / det;
}

void invert3x3(const double* a, double* ainv) {
  // Cofactors; the inverse is the adjugate (transposed cofactors) over det.
  const double c11 = a[4] * a[8] - a[5] * a[7];
  // The cofactor's minus sign is already worked into the order of the products, so det below is a
  // plain sum.
  const double c12 = a[5] * a[6] - a[3] * a[8];
  const double c13 = a[3] * a[7] - a[4] * a[6];
  const double det = a[0] * c11 + a[1] * c12 + a[2] * c13;
  if (det == 0.0 || std::isnan(det)) {
    unit_write_line(kUnitTerminalOut, kernel_services_text("Error from invert3x3 : det = %f", det));
    stop_run(1);
  }
  const double c21 = a[2] * a[7] - a[1] * a[8];
  const double c22 = a[0] * a[8] - a[2] * a[6];
  const double c23 = a[1] * a[6] - a[0] * a[7];
  const double c31 = a[1] * a[5] - a[2] * a[4];
  const double c32 = a[2] * a[3] - a[0] * a[5];
  const double c33 = a[0] * a[4] - a[1] * a[3];
  // All cofactors are held in locals by now, so ainv may be the same array as a. The index swap,
  // c21 going to entry 1, is the transposition.
  ainv[0] = c11 / det;
  ainv[1] = c21 / det;
  ainv[2] = c31 / det;
  ainv[3] = c12 / det;
  ainv[4] = c22 / det;
  ainv[5] = c32 / det;
  ainv[6] = c13 / det;
  ainv[7] = c23 / det;
  ainv[8] = c33 / det;
}

void get2D_Cmat(int code, const double* props, double* cmat) {
  if (code == 1) {
    const double e = props[0];
    const double nu = props[1];
    // nu = 1 or -1 would divide by zero. For E = 200 and nu = 0.25, f is 213.33, the coupling term
    // 53.33 and the shear term 0.375 f = 80, which equals E / (2 (1 + nu)).
    const double f = e / (1.0 - nu * nu);
    for (int k = 0; k < 9; ++k) cmat[k] = 0.0;
    cmat[0] = f;
    cmat[4] = f;
    cmat[1] = nu * f;
    cmat[3] = nu * f;
    cmat[8] = (1.0 - nu) / 2.0 * f;
    return;
  }
  if (code == 4) {
    // props must hold nine entries here, taken as they are with no check of symmetry.
    for (int k = 0; k < 9; ++k) cmat[k] = props[k];
    return;
  }
  unit_write_line(kUnitStdErr, "");
  unit_write_line(kUnitStdErr, "***** Unable to form constitutive matrix in get2D_Cmat");
  stop_run(1);
}

void print_matrix(int unit, std::string_view title, const double* matrix, int nlines, int linelen) {
  kernel_services_print(
      unit, title, [&](int i) { return matrix + static_cast<long>(i) * linelen; }, nlines, linelen);
}

// Rows are reached through their own pointers, so they need not lie next to each other, but each
// must hold linelen values.
void print_matrix_cols(int unit, std::string_view title, const double* const* lines, int nlines,
                       int linelen) {
  kernel_services_print(unit, title, [&](int i) { return lines[i]; }, nlines, linelen);
}

}  // namespace zanto
