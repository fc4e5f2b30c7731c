// Element local systems of the data generation and the element error report.
#include "model/element_systems.h"

#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

std::string_view element_type_name(int type) {
  switch (type) {
    case 9: return "   Membrane           ";
    case 15: return "   Beam               ";
    case 18: return "   Spring to ground   ";
    case 20: return "   JointFlex          ";
    case 24: return "   Shell-4            ";
    case 25: return "   Shell-3            ";
    case 48: return "   NL spring to ground";
    case 49:
    case 491: return "   2-nod NL spring    ";
    case 181: return "   SpudCan            ";
    case 484: return "   1-nod Fric Spring  ";
    case 494: return "   2-nod Fric Spring  ";
    case 495: return "   2-nod Bearing      ";
    default: return "   Unknown / illegal  ";
  }
}

// One line of the report: the label in 36 columns, then the value.
Edit report_line(std::string_view label) { return Edit(pad_to(label, 36)); }

// Entry i (1-based) of a list of n, 0 outside it.
int entry_or_zero(const std::int32_t* list, int n, int i) {
  return (i >= 1 && i <= n) ? list[i - 1] : 0;
}

void cross_element_systems(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// v / |v|; false (v unchanged) when |v| < 1e-20.
bool normalise(double* v) {
  const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (len < 1.0e-20) return false;
  for (int c = 0; c < 3; ++c) v[c] /= len;
  return true;
}

constexpr std::string_view kZeroLength = " Element has zero length                ";
constexpr std::string_view kIllegalZAxis = " Element has illegal Z-axis definition  ";
constexpr std::string_view kDtgendFailure = " * ERROR   IN ROUTINE DTGEND *";
constexpr std::string_view kNotInOrder = " Illegal element in processing order    ";

bool gets_system(int type) {
  switch (type) {
    case 15:
    case 112:
    case 120:
    case 491:
    case 494:
    case 496:
    case 498: return true;
    default: return false;
  }
}

}  // namespace

void ERRELM(std::string_view caller, std::string_view message, std::int32_t* iwa, double* rwa,
            int iel, int option, int lpu) {
  (void)rwa;  // the report reads integer arrays only
  int st = 0;
  auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  auto size = [&](std::string_view name) { return ARSIZE(iwa, name, lpu, st); };
  const std::int32_t* melex = ia("MELEX");
  const std::int32_t* meltyp = ia("MELTYP");
  const std::int32_t* melmat = ia("MELMAT");
  const std::int32_t* mexmat = ia("MEXMAT");
  const std::int32_t* melgeo = ia("MELGEO");
  const std::int32_t* mexgeo = ia("MEXGEO");
  const std::int32_t* melloc = ia("MELLOC");
  const std::int32_t* mnpc = ia("MNPC");
  const std::int32_t* mpmnpc = ia("MPMNPC");
  const std::int32_t* mnpex = ia("MNPEX");
  // The number of elements bounds the element number (the arrays may be
  // booked longer than the model).
  const std::int32_t* mstru = ia("MSTRU");
  if (st != 0) return;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int nmat = size("MEXMAT");
  const int ngeo = size("MEXGEO");
  const int nnode = size("MNPEX");
  if (st != 0) return;

  ERRBOX("ERRELM", caller, message, lpu);
  if (option == 1000) return;
  // An element number beyond the element arrays is as illegal as one below
  // 1: reading its data would run past the arrays.
  if (iel < 1 || iel > nel) {
    unit_write_line(lpu, Edit(" Illegal internal elem number: ").i(iel, 10));
    return;
  }
  const int type = meltyp[iel - 1];
  const int mat = melmat[iel - 1];
  const int geo = melgeo[iel - 1];
  unit_write_line(lpu, report_line(" Element type                      :").a(element_type_name(type)));
  unit_write_line(lpu, report_line(" Element type number               :").i(type, 10));
  unit_write_line(lpu, report_line(" Internal elem number              :").i(iel, 10));
  unit_write_line(lpu, report_line(" External elem number              :").i(melex[iel - 1], 10));
  unit_write_line(lpu, report_line(" Material reference ( external )   :")
                           .i(entry_or_zero(mexmat, nmat, mat), 10));
  unit_write_line(lpu, report_line(" Material reference ( internal )   :").i(mat, 10));
  unit_write_line(lpu, report_line(" Geometry reference ( external )   :")
                           .i(entry_or_zero(mexgeo, ngeo, geo), 10));
  unit_write_line(lpu, report_line(" Geometry reference ( internal )   :").i(geo, 10));
  unit_write_line(lpu, report_line(" Local coordinate definition number:").i(melloc[iel - 1], 10));
  if (option <= 0) return;
  const int first = mpmnpc[iel - 1];
  const int n = mpmnpc[iel] - first;
  unit_write_line(lpu, "  ");
  unit_write_line(lpu, Edit(" Element is connected to").i(n, 3).a(" node(s)"));
  for (int j = 1; j <= n; ++j) {
    const int node = mnpc[first - 1 + j - 1];
    unit_write_line(lpu, Edit(" Element node").i(j, 3).a("   : ").i(entry_or_zero(mnpex, nnode, node), 10));
  }
}

void Mk_ElmSys(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ierr = 0;
  int st = 0;
  auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  auto ra = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  const std::int32_t* mstru = ia("MSTRU");
  const std::int32_t* melso = ia("MELSO");
  const std::int32_t* meltyp = ia("MELTYP");
  const std::int32_t* melmod = ia("MELMOD");
  const std::int32_t* mnpc = ia("MNPC");
  const std::int32_t* mpmnpc = ia("MPMNPC");
  const std::int32_t* melecc = ia("MELECC");
  const std::int32_t* melloc = ia("MELLOC");
  const std::int32_t* melgeo = ia("MELGEO");
  const std::int32_t* mgetyp = ia("MGETYP");
  const double* tcoord = ra("TCOORD");
  const double* ecc = ra("ECC");
  const double* zloc = ra("ZLOC");
  const double* tgepa = ra("TGEPA");
  double* trot = ra("TROT");
  double* yloc = ra("YLOC");
  int nel = 0, mxgepr = 0;
  if (st == 0) {
    nel = GTSTRU(mstru, "NEL", lpu, st);
    mxgepr = GTSTRU(mstru, "MXGEPR", lpu, st);
  }
  if (st != 0) {
    unit_write_line(lpu, kDtgendFailure);
    ierr = 1;
    return;
  }

  auto fail = [&](int k, std::string_view text) {
    ierr = 1;
    ERRELM("DTGEND", text, iwa, rwa, k, 100, lpu);
  };

  for (int j = 1; j <= nel; ++j) {
    const int k = melso[j - 1];
    if (k < 1 || k > nel) {
      // An order list that was never filled holds zeros: the report names
      // the entry's element number before the routine's failure line.
      ERRELM("DTGEND", kNotInOrder, iwa, rwa, k, 100, lpu);
      unit_write_line(lpu, kDtgendFailure);
      ierr = 1;
      return;
    }
    const int type = meltyp[k - 1];
    if (!gets_system(type)) continue;
    const int first = mpmnpc[k - 1];
    const double* xa = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[first - 1] - 1);
    const double* xb = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[first] - 1);
    if ((type == 494 || type == 496 || type == 498) && DIST2P(xa, xb) < 1.0e-9) continue;

    double x[3] = {xb[0] - xa[0], xb[1] - xa[1], xb[2] - xa[2]};
    const int model = melmod[k - 1];
    if (model == 0 || model == 1 || model == 6) {
      for (int end = 0; end < 2; ++end) {
        const int entry = melecc[first - 1 + end];
        if (entry <= 0) continue;
        double e[3];
        ECCXYZ(ecc + 9 * static_cast<std::ptrdiff_t>(entry - 1), 9, e[0], e[1], e[2]);
        const double sign = end == 0 ? -1.0 : 1.0;
        for (int c = 0; c < 3; ++c) x[c] += sign * e[c];
      }
    }
    if (!normalise(x)) return fail(k, kZeroLength);

    double ref[3] = {0.0, 0.0, 1.0};
    const int loc = melloc[k - 1];
    if (loc >= 1) {
      for (int c = 0; c < 3; ++c) ref[c] = zloc[3 * (loc - 1) + c];
      if (!normalise(ref)) return fail(k, kIllegalZAxis);
    } else if (std::fabs(x[0]) < 1.0e-20 && std::fabs(x[1]) < 1.0e-20) {
      ref[1] = 1.0;
      ref[2] = 0.0;
    }
    double y[3], z[3];
    cross_element_systems(ref, x, y);
    if (!normalise(y)) return fail(k, kIllegalZAxis);
    cross_element_systems(x, y, z);
    if (!normalise(z)) return fail(k, kIllegalZAxis);

    double t[9];
    for (int c = 0; c < 3; ++c) {
      t[3 * c] = x[c];
      t[3 * c + 1] = y[c];
      t[3 * c + 2] = z[c];
    }
    const int geo = melgeo[k - 1];
    // An angle's beam works in its principal axes; a shell super element
    // (model 2) keeps the member's own axes, in which its shell model is
    // meshed and solved and which its updates hand back.
    if (geo >= 1 && mgetyp[geo - 1] == 5 && model != 2) {
      const double angles[3] = {tgepa[static_cast<std::ptrdiff_t>(geo - 1) * mxgepr + 11], 0.0,
                                0.0};
      int rot = 0;
      ROTRA1(angles, t, 1, lpu, rot);
      if (rot != 0) {
        ierr = -rot;
        return;
      }
    }
    double* tk = trot + 9 * static_cast<std::ptrdiff_t>(k - 1);
    for (int q = 0; q < 9; ++q) tk[q] = t[q];
    double* yk = yloc + 3 * static_cast<std::ptrdiff_t>(k - 1);
    for (int c = 0; c < 3; ++c) yk[c] = t[3 * c + 1];
  }
}

}  // namespace zanto
