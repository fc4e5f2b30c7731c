// Temperature reduction of steel material values (see temperature_reduction.h).
#include "model/temperature_reduction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Temperature above which the built-in curves take their high-temperature
// branch, and the constants of that branch.
constexpr double kBranch = 600.0;
constexpr double kOffset = 440.0;
// Coefficients of the modulus quartic, kept in single precision.
const double kE1 = sp(1.59e-4);
const double kE2 = sp(3.45e-6);
const double kE3 = sp(1.18e-8);
const double kE4 = sp(1.72e-11);
// Slope of the high-temperature branches and the smallest factor.
const double kMilli = sp(0.001);

void write_temperature_reduction(int lpu, std::string_view line) {
  if (lpu > 0) unit_write_line(lpu, line);
}

// The first line of a curve-data error: the name in a field of ten
// characters between double quotes.
std::string curve_line(std::string_view name) {
  return Edit("   Error during read of \"").a(name, 10).a("\" reduction ").str();
}

// The factor of a user curve record at temperature t: a table of points (at
// least two; one point has no slope) or a function of PREFUN (at least one
// coefficient). A record with too few values prints ROUTINE's header and the
// curve lines and gives status -1 and 1.0; a failing PREFUN gives its status
// and value, after its own lines and, with `header_after_function`,
// ROUTINE's header.
double temperature_reduction_curve(std::string_view routine, std::string_view name,
                                   const double* row, double t, bool header_after_function,
                                   int lpu, int& status) {
  const int ifunc = nint(row[0]);
  const int n = nint(row[1]);
  if (n < (ifunc == 0 ? 2 : 1)) {
    write_temperature_reduction(lpu, error_in_line(routine));
    write_temperature_reduction(lpu, curve_line(name));
    write_temperature_reduction(lpu,
                                Edit("   curve, too few parameters specified : ").i(n, 10).str());
    status = -1;
    return 1.0;
  }
  if (ifunc == 0) return XYINTP(t, row + 2, n);
  const double f = PREFUN(ifunc, t, row + 2, n, lpu, status);
  if (status != 0 && header_after_function) write_temperature_reduction(lpu, error_in_line(routine));
  return f;
}

}  // namespace

void Tmp_EmodDef(double& t, double& f) {
  if (t < 0.0) t = 0.0;
  if (t == 0.0) {
    f = 1.0;
  } else if (t <= kBranch) {
    const double t2 = t * t;
    f = 1.0 + kE1 * t - kE2 * t2 + kE3 * t2 * t - kE4 * t2 * t2;
  } else {
    f = std::max(69.0 * (1.0 - kMilli * t) / (t - kOffset), kMilli);
  }
}

void Tmp_YieldDef(double t, double& f) {
  if (t <= 0.0) {
    f = 1.0;
  } else if (t <= kBranch) {
    f = 1.0 + (t / 767.0) / std::log(t / 1750.0);
  } else {
    f = std::max(108.0 * (1.0 - kMilli * t) / (t - kOffset), kMilli);
  }
}

double PREFUN(int ifunc, double t, const double* coef, int n, int lpu, int& ierr) {
  ierr = 0;
  if (ifunc < 1) {
    write_temperature_reduction(lpu, error_in_line("PREFUN"));
    write_temperature_reduction(
        lpu, Edit(" Illegal temperature dependency curve , IFUNC = ").i(ifunc, 5).str());
    ierr = -1;
    return 0.0;
  }
  if (ifunc != 1) {
    // Only the polynomial is defined; a factor of 0 from anything else
    // would remove the property without a word.
    write_temperature_reduction(lpu, error_in_line("PREFUN"));
    write_temperature_reduction(
        lpu, Edit(" Undefined temperature dependency function , IFUNC = ").i(ifunc, 5).str());
    ierr = -1;
    return 0.0;
  }
  double value = n >= 1 ? coef[0] : 0.0;
  double power = 1.0;
  for (int i = 2; i <= n; ++i) {
    power *= t;
    value += coef[i - 1] * power;
  }
  return value;
}

namespace {

// A property name the routine does not know: its report, status -1, 1.0.
double temperature_reduction_unknown(std::string_view routine, std::string_view name, int lpu,
                                     int& status) {
  write_temperature_reduction(lpu, error_in_line(routine));
  write_temperature_reduction(
      lpu, Edit("   \"").a(name, 10).a("\" identificator not recogniced").str());
  status = -1;
  return 1.0;
}

// The factor of property KIND (1 modulus, 2 yield, 3 plastic, 4 expansion)
// by its curve number: 0 the built-in curve (none for the expansion), a
// positive number the record of TABLE (NPAR reals each), a negative one is
// reported with status -1 and gives 1.0.
double temperature_reduction_factor(std::string_view routine, std::string_view name, int kind,
                                    int curve, const double* table, int npar, double t,
                                    bool header_after_function, int lpu, int& status) {
  if (curve < 0) {
    write_temperature_reduction(lpu, error_in_line(routine));
    write_temperature_reduction(lpu, curve_line(name));
    write_temperature_reduction(lpu, Edit("   curve , illegal curve number ").i(curve, 10).str());
    status = -1;
    return 1.0;
  }
  double f = 1.0;
  if (curve == 0) {
    if (kind == 1) {
      Tmp_EmodDef(t, f);
    } else if (kind != 4) {
      Tmp_YieldDef(t, f);
    }
    return f;
  }
  const double* row = table + static_cast<std::ptrdiff_t>(curve - 1) * npar;
  return temperature_reduction_curve(routine, name, row, t, header_after_function, lpu, status);
}

}  // namespace

double TMPRED(std::string_view name, double t, int imat, int mxthpr, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr) {
  ierr = 0;
  if (t <= 0.0) return 1.0;
  int kind = 0;
  if (name.substr(0, 4) == "EMOD") {
    kind = 1;
  } else if (name.substr(0, 5) == "YIELD") {
    kind = 2;
  } else if (name.substr(0, 5) == "PLAST") {
    kind = 3;
  } else {
    return temperature_reduction_unknown("TMPRED", name, lpu, ierr);
  }
  const int curve = matdep[static_cast<std::ptrdiff_t>(imat - 1) * mxthpr + kind - 1];
  return temperature_reduction_factor("TMPRED", name, kind, curve, tmpdep, mxdppr, t, false, lpu,
                                      ierr);
}

double TMPRED_2(std::string_view name, double t, const std::int32_t* curves, const double* table,
                int npar, int lpu, int& ierr) {
  if (t <= 0.0) return 1.0;
  const std::string_view key = name.substr(0, 3);
  int kind = 0;
  if (key == "EMO") {
    kind = 1;
  } else if (key == "YIE") {
    kind = 2;
  } else if (key == "PLA") {
    kind = 3;
  } else if (key == "EXP") {
    kind = 4;
  } else {
    return temperature_reduction_unknown("TMPRED_2", name, lpu, ierr);
  }
  int status = 0;
  const double f = temperature_reduction_factor("TMPRED_2", name, kind, curves[kind - 1], table,
                                                npar, t, true, lpu, status);
  if (status != 0) ierr = -1;
  return f;
}

}  // namespace zanto
