// Prints of the state inside a step: the intermediate results after an
// elastic unloading (PRIINT) and the diagonal terms or pivots of the
// equations node by node (PRIPIV).
#include "print/intermediate_results.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "print/step_results.h"

namespace zanto {

namespace {

// PRIPIV writes here whatever the print unit; nothing opens this unit, so it
// goes to the file of an unopened unit.
constexpr int kPivotUnit = 99;

std::string form(double mantissa, int exponent) {
  return edit_f(mantissa, 6, 3) + "*E" + edit_i(exponent, 6, 5);
}

// A missing heading line comes out as blanks and a fourth or later one is ignored, so the block is
// three lines high in every case.
void write_titles(int lpu, std::span<const std::string> heading_lines) {
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string line = k < heading_lines.size() ? heading_lines[k] : std::string();
    unit_write_line(lpu, edit_x(8) + pad_to(line, kHeadingLineLength));
  }
}

}  // namespace

// 0.0025 has logarithm -2.602, truncated to -2 and lowered to -3, so the mantissa is 10^0.398 and
// the text is 2.500*E-00003. An exact power of ten below 1 gets mantissa 10: 0.01 prints
// 10.000*E-00003.
std::string accuracy_form(double a) {
  // The logarithm of zero is minus infinity, and converting a non-finite value to int is
  // undefined, so these values leave early with exponent 0.
  if (a == 0.0 || !std::isfinite(a)) return form(a == 0.0 ? 0.0 : a, 0);
  const double l = std::log10(std::fabs(a));
  int e = static_cast<int>(std::trunc(l));
  if (std::fabs(a) < 1.0) e -= 1;
  return form(std::copysign(std::pow(10.0, l - e), a), e);
}

// Works from the logarithm because the determinant of a large system can pass the range of a
// double. With log10_abs 350.3 and 3 negative pivots the exponent is 350 and the mantissa 10^0.3 =
// 1.995, which the odd count turns into -1.995.
std::string determinant_form(double log10_abs, int negative_pivots) {
  int e = static_cast<int>(std::trunc(log10_abs));
  if (log10_abs < 0.0) e -= 1;
  const double m = std::pow(10.0, log10_abs - e);
  return form(negative_pivots % 2 != 0 ? -m : m, e);
}

void PRIINT(std::span<const std::string> heading_lines, double accuracy, double curstf,
            double /*unused*/) {
  const int lpu = unitcm().LPU;
  const int level = sizcom().IPRIN2;
  if (lpu <= 0 || level < 1) return;
  const StepState& s = stpcom();
  unit_write_line(lpu, "1");
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, "  ========     I N T E R M E D I A T E      "
                       "  R E S U L T S         ========");
  if (level >= 2) {
    unit_write_line(lpu, "");
    write_titles(lpu, heading_lines);
  }
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "               ZANTO load combination no              =  " +
                           edit_i(s.ILCOMB, 4));
  unit_write_line(lpu, "               Load step no.                          =  " +
                           edit_i(s.ICSTEP, 4));
  unit_write_line(lpu, "               Elastic unloading detected.             ");
  unit_write_line(lpu, "               System stiffness reassembled.           ");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "               Load level                             = " +
                           edit_f(s.CURLOD, 8, 3));
  unit_write_line(lpu, "               Current stiffness parameter            = " +
                           edit_f(curstf, 8, 3));
  unit_write_line(lpu, "");
  unit_write_line(lpu, "               Solution accuracy parameter            = " +
                           accuracy_form(accuracy));
  unit_write_line(lpu, "               Determinant of tangential matrix       = " +
                           determinant_form(s.DETERM, s.ITKDS));
}

// lpu decides whether to print and goes to the array lookups; the table itself goes to kPivotUnit.
// A mode other than 1 or 2 gets no title and lists the same TK terms as mode 1.
void PRIPIV(std::int32_t* iwa, double* rwa, int lpu, int mode) {
  if (lpu <= 0) return;
  const StepState& s = stpcom();
  const int u = kPivotUnit;
  for (int k = 0; k < 3; ++k) unit_write_line(u, "");
  if (mode == 1) {
    unit_write_line(u, " **   D I A G O N A L   T E R M S   O F   "
                       "S T I F F N E S S   M A T R I X   **");
  } else if (mode == 2) {
    unit_write_line(u, " **   P I V O T S   O F   S O L V E D   E Q U A T I O N S   **");
  }
  unit_write_line(u, "      LOAD COMBINATION " + edit_i(s.ILCOMB, 3) + "   LOAD STEP " +
                         edit_i(s.ICSTEP, 3));
  std::string head = "   NP";
  for (const char* dof : {"UX", "UY", "UZ", "RX", "RY", "RZ"}) head += edit_x(10) + dof;
  unit_write_line(u, head);
  unit_write_line(u, "");

  std::int32_t st = 0;
  const std::int32_t* meqn = int_array_at(iwa, "MEQN", lpu, st);
  const double* values =
      mode == 2 ? real_array_at(iwa, rwa, "DU", lpu, st) : real_array_at(iwa, rwa, "TK", lpu, st);
  // MSOL gives for each equation the 1-based position of its diagonal term in TK. Mode 2 reads DU
  // by equation number directly and leaves it null.
  const std::int32_t* msol = mode == 2 ? nullptr : int_array_at(iwa, "MSOL", lpu, st);
  // The title and column heads are already written here, so a failed lookup leaves a table without
  // rows.
  if (st != 0 || meqn == nullptr || values == nullptr) return;
  const auto eq = m1(meqn, 6);
  const auto val = v1(values);
  const int nnp = sizcom().NNP;
  for (int node = 1; node <= nnp; ++node) {
    Edit line;
    line.x(1).i(s.ILCOMB, 3).a("/").i(s.ICSTEP, 3).x(1).i(node, 4).x(4);
    for (int dof = 1; dof <= 6; ++dof) {
      // Zero or a negative number means this freedom has no equation to show; the filler is 12
      // characters wide like a value, which keeps the columns in line.
      const std::int32_t n = eq(dof, node);
      if (n <= 0) {
        line.a("   99E+25   ");
      } else {
        // For equation 7 with msol[6] = 120 this prints entry 120 of TK, or in mode 2 entry 7 of
        // DU.
        line.e(mode == 2 ? val(n) : val(msol[n - 1]), 12, 3);
      }
    }
    unit_write_line(u, line);
  }
}

}  // namespace zanto
