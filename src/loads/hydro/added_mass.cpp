// Added mass, internal fluid and marine growth mass per length of beam
// elements, and the node masses of pontoons and floating bodies.
#include "loads/hydro/added_mass.h"

#include <cstddef>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/hydro/flooding.h"
#include "loads/hydro/section_submergence.h"
#include "model/element_geometry.h"
#include "numerics/time_history_functions.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void added_mass_fail(int lpu, int& ierr) {
  write_error_in(lpu, "AddMass00");
  ierr = -1;
}

}  // namespace

void HydMass_Nodes(int iel, double* thydma, std::int32_t* mhydma, int& nnphydma,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* am) {
  const int start = mpmnpc[iel - 1];
  const int count = mpmnpc[iel] - start;
  for (int k = 0; k < count; ++k) {
    const std::int32_t node = mnpc[start - 1 + k];
    int at = 0;
    while (at < nnphydma && mhydma[at] != node) ++at;
    if (at == nnphydma) {
      mhydma[at] = node;
      for (int i = 0; i < 6; ++i) thydma[6 * at + i] = 0.0;
      ++nnphydma;
    }
    for (int i = 0; i < 6; ++i) thydma[6 * at + i] += am[6 * k + i];
  }
}

void AddMass00(int iel, int eltyp, double t, double gravacc, const double* hrec, double* twlhyd,
               int mxhydp, const double* X, double* thydma, std::int32_t* mhydma, double* adma,
               int mxadpr, const double* admusr, int& nnphydma, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               double* endint, double*, double& total, const double* am, int& idist, int&,
               int nam, const double* zsurf, int nip, const double* timhst, int mxthst,
               const double* T, double dt, int lpu, int& ierr) {
  ierr = 0;
  if (eltyp == 101 || eltyp == 104 || (eltyp >= 111 && eltyp <= 113)) {
    if (nam > 0) HydMass_Nodes(iel, thydma, mhydma, nnphydma, mnpc, mpmnpc, am);
    return;
  }
  if (eltyp != 15) return;

  double* w = twlhyd + static_cast<std::ptrdiff_t>(iel - 1) * mxhydp;
  double* row = adma + static_cast<std::ptrdiff_t>(iel - 1) * mxadpr;
  // The element's row is the user's own mass per length plus the water's:
  // the water's part is evaluated afresh, the user's is kept.
  const double* user = admusr != nullptr ? admusr + static_cast<std::ptrdiff_t>(iel - 1) * mxadpr
                                         : nullptr;
  auto write_row = [&](double axial, double transverse) {
    row[0] = axial + (user != nullptr ? user[0] : 0.0);
    row[1] = transverse + (user != nullptr ? user[1] : 0.0);
    row[2] = transverse + (user != nullptr ? user[2] : 0.0);
  };
  const int code = nint(w[22]);
  const int level = nint(w[26]);
  const bool old_mass = nint(w[29]) == 1;
  const bool old_form = level == 0 && (code == 0 || code == 1);
  if (old_form && !old_mass) return;

  const double rho = hrec[5];
  const double cm = w[2];
  const double pi = 3.14159;
  const double ah = pi / 4.0 * w[0] * w[0];
  const double ai = pi / 4.0 * w[5] * w[5];
  double amg = pi / 4.0 * ((w[4] + 2.0 * w[18]) * (w[4] + 2.0 * w[18]) - w[4] * w[4]);
  if (amg < 0.0) {
    unit_write_line(kUnitTerminalOut, "neg areaMGR: " + edit_e(amg, 14, 6));
    amg = 0.0;
  }
  if (w[4] < 1e-9 || w[0] / w[4] > 100.0) amg = 0.0;

  double ft = 1.0;
  const int h = nint(w[7]);
  if (h >= 1) {
    int st = 0;
    ft = TIMFUN(t, timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst, st);
    if (st != 0) {
      ierr = st < 0 ? st : -1;
      return;
    }
  }

  if (old_form) {
    const double mass = WetFrac_Pts(zsurf, nip, ah, rho) * (cm - 1.0);
    write_row(0.0, mass);
    return;
  }
  if (level != 0 && level != 1) return added_mass_fail(lpu, ierr);

  // The heights of the points above the surface along the member; a single
  // (mid-)point is spread to the two ends by the member's own rise, so that
  // a member cut by the surface counts its submerged length.
  const double* zs = zsurf;
  int nz = nip;
  double ends[2] = {0.0, 0.0};
  if (nip == 1 && X != nullptr) {
    const double rise = 0.5 * (X[5] - X[2]);
    ends[0] = zsurf[0] - rise;
    ends[1] = zsurf[0] + rise;
    zs = ends;
    nz = 2;
  }

  // Internal (flooding) fluid.
  double mf = 0.0;
  if (code == 1) {
    // A flooded member holds water up to the surface outside: the
    // submerged share of its bore.
    mf = ai * w[15];
    if (level == 1) mf *= SubFrac_Length(zs, nz, w[5], T);
  } else if (code == 2) {
    const int mode = nint(w[16]);
    double f = 0.0;
    if (mode == 2) {
      f = Flood_Lag1(dt, zsurf, nip, w);
    } else if (mode == 4) {
      f = Flood_Lag0(dt, zsurf, nip, w);
    } else {
      int st = 0;
      f = Flood_Ratio(t, w, timhst, mxthst, lpu, st);
      if (st != 0) f = -1.0;
    }
    if (f < -0.1) return added_mass_fail(lpu, ierr);
    w[24] = f;
    mf = ai * w[15] * f;
  } else if (code != 0) {
    return added_mass_fail(lpu, ierr);
  }

  const double ma = cm > 1.0 ? ah * rho * (cm - 1.0) : 0.0;
  const double mmg = amg * w[19];
  double m = mf + ma + mmg;
  if (level == 1) {
    if (t > 1.0 && gravacc >= 0.0)
      unit_write_line(kUnitTerminalOut,
                      " *** Warning *** Missing Gravity :" + edit_e(gravacc, 14, 6));
    // Share of the member under water: the submerged fraction of its
    // section along its length.
    const double s = SubFrac_Length(zs, nz, w[4], T);
    m = ma * s + mf + mmg;
    const int method = nint(w[14]);
    const double wmg = method >= 1 && method <= 4 ? 0.0 : mmg * gravacc;
    const double q = rho * hrec[6] * amg * s * ft + wmg + mf * gravacc;
    endint[2] += q;
    endint[5] += q;
    total += q * DIST2P(X, X + 3);
    idist = 1;
  }
  write_row(mf + mmg, m);
}

}  // namespace zanto
