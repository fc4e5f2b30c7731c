// Buoyancy load of one beam element: sectional-area method, pressure
// integration over the member surface, end-pressure method.
#include "loads/hydro/buoyancy_element_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "loads/hydro/buoyancy_sections.h"
#include "loads/hydro/cylinder_fill.h"
#include "loads/hydro/flooding.h"
#include "loads/hydro/integration_points.h"
#include "loads/hydro/member_pressure_surface.h"
#include "loads/hydro/panel_pressure.h"
#include "loads/hydro/wave_pressure.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "numerics/time_history_functions.h"
#include "numerics/weighted_points.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kBuoyMaxPoints = 99;
constexpr int kBuoyRecordWords = 999;

// The hydrodynamic record as the pressure evaluations see it: a copy whose
// inertia coefficient is cleared, so that they give no dynamic amplification.
std::array<double, kBuoyRecordWords>& buoy_record_copy() {
  static std::array<double, kBuoyRecordWords> copy{};
  return copy;
}

// Sectional-area method: buoyancy per length at each integration point,
// turned into the end intensities of a linear line load.
void buoy_sectional(int nip, const double* zsurf, const double* hrec, const double* twlhyd,
                    const double* T, const double* points, double L, double tf, double* endint,
                    double& total, int lpu, int& ierr) {
  static std::array<double, 3 * kBuoyMaxPoints> q{};
  const double dx = L / nip;
  // The vertical extent a point's section is averaged over: the height
  // between two points, or with a single point the height the member
  // rises over its length (L times the vertical component of its axis;
  // nothing for a horizontal member, whose every section lies at one depth).
  // The height is the points' own: a point at or below the sea floor has
  // no height against the surface (it is marked far below it), and a
  // member standing on the sea floor would average its sections over that
  // mark.
  const double dz = nip < 2 ? L * std::abs(T[6]) : points[5] - points[2];
  for (int i = 0; i < nip; ++i) {
    const double qi = Buoy_SecArea(zsurf[i], T, twlhyd[4], hrec[5], hrec[6], dz) * tf;
    total += qi * dx;
    q[3 * i] = 0.0;
    q[3 * i + 1] = 0.0;
    q[3 * i + 2] = qi;
  }
  int st = 0;
  Int2EndVal(points, nip, q.data(), lpu, st);
  if (st < 0) {
    ierr = -1;
    return;
  }
  for (int k = 0; k < 6; ++k) endint[k] = q[k];
}

// The lower and upper end of a member (end 1 when z1 < z2) and whether the
// lower one is end 1.
struct BuoyEnds {
  const double* lower;
  const double* upper;
  bool lower_is_1;
};

BuoyEnds buoy_ends(const double* X) {
  const bool one = X[2] < X[5];
  return {one ? X : X + 3, one ? X + 3 : X, one};
}

// The pressures on the two end faces of area A as forces along the member
// axis, pushing up at the lower end and down at the upper end, in global
// axes at the two end nodes of fnod. Their local x is taken from end 1 to
// end 2, so the sign turns when end 2 is the lower one.
void buoy_end_faces(double t, const double* W, const double* hcopy, const double* T,
                    const BuoyEnds& e, double A, const double* cur, double* fnod, int lpu,
                    int& ierr) {
  const double g = hcopy[6];
  const double pl[4] = {e.lower[0], e.lower[1], e.lower[2], g};
  const double pu[4] = {e.upper[0], e.upper[1], e.upper[2], g};
  int st = 0;
  const double plow = WavPres(t, W, pl, hcopy, cur, lpu, st);
  const double pup = WavPres(t, W, pu, hcopy, cur, lpu, st);
  if (st < 0) {
    ierr = -1;
    return;
  }
  const double sign = e.lower_is_1 ? 1.0 : -1.0;
  double vl[3] = {sign * A * plow, 0.0, 0.0};
  double vu[3] = {-sign * A * pup, 0.0, 0.0};
  double w[3];
  std::int32_t vst = 0;
  VECTRA(T, vl, w, 3, 3, 1, 2, lpu, vst);
  VECTRA(T, vu, w, 3, 3, 1, 2, lpu, vst);
  double* nl = e.lower_is_1 ? fnod : fnod + 6;
  double* nu = e.lower_is_1 ? fnod + 6 : fnod;
  for (int k = 0; k < 3; ++k) {
    nl[k] = vl[k];
    nu[k] = vu[k];
  }
}

// Angle of the member from the vertical (radians); status -1 for a
// degenerate member.
double buoy_angle_from_vertical(const BuoyEnds& e, int& ierr) {
  const double up[3] = {e.lower[0], e.lower[1], e.lower[2] + 10.0};
  int nerr = 0;
  const double a = LINANG(e.lower, e.upper, e.lower, up, nerr);
  if (nerr != 0) ierr = -1;
  return a;
}

// Common start of the end-pressure methods: fnod cleared; false when the
// geometry type gives no load or the member is degenerate (status -1).
bool buoy_end_setup(const char* name, int geotyp, const double* X, double* fnod, BuoyEnds& e,
                    double& alpha, int lpu, int& ierr) {
  for (int k = 0; k < 12; ++k) fnod[k] = 0.0;
  if (geotyp != 1 && geotyp != 3) return false;
  e = buoy_ends(X);
  int st = 0;
  alpha = buoy_angle_from_vertical(e, st);
  if (st < 0) {
    write_error_in(lpu, name);
    ierr = -1;
    return false;
  }
  return true;
}

}  // namespace

void Buoy_ElLoad(int eltyp, int nip, double t, const double* W, const double* zsurf,
                 const double* hrec, const double* twlhyd, const double* T,
                 const double* timhst, int mxthst, const double* geo, int geotyp, int ld,
                 const double* points, const double* X, double* endint, double* fnod,
                 double& total, int& idist, int& inod, double* centre, const double* cur,
                 double dt, int lpu, int& ierr) {
  total = 0.0;
  ierr = 0;
  if (eltyp != 15) {
    ierr = -1;
    return;
  }
  // The pressure integrations read a copy of the record with word 3
  // cleared; the sectional method reads the record itself, so the copy is
  // made only where it is read.
  const auto record_copy = [&]() -> const double* {
    auto& hcopy = buoy_record_copy();
    std::copy_n(hrec, kBuoyRecordWords, hcopy.begin());
    hcopy[2] = 0.0;
    return hcopy.data();
  };
  const int m = nint(twlhyd[14]);
  const int h = nint(twlhyd[7]);
  const double L = DIST2P(X, X + 3);
  Pnt_Mean(X, 2, centre);

  double tf = 1.0;
  if (h >= 1) {
    int st = 0;
    tf = TIMFUN(t, timhst + static_cast<std::ptrdiff_t>(h - 1) * mxthst, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
  }

  if (m <= 0 || twlhyd[4] <= 1e-9) {
    // The sectional method needs at least one point, and its point loads
    // are kept for at most the points an element can have.
    if (nip < 1 || nip > kBuoyMaxPoints) {
      write_error_in(lpu, "Buoy_ElLoad");
      ierr = -1;
      return;
    }
    buoy_sectional(nip, zsurf, hrec, twlhyd, T, points, L, tf, endint, total, lpu, ierr);
    if (ierr < 0) return;
    idist = 1;
    inod = 0;
  } else if (m <= 4) {
    const int mode = nint(twlhyd[16]);
    double f = 0.0;
    if (mode == 2) {
      f = Flood_Lag1(dt, zsurf, nip, twlhyd);
    } else if (mode == 4) {
      f = Flood_Lag0(dt, zsurf, nip, twlhyd);
    } else {
      int st = 0;
      f = Flood_Ratio(t, twlhyd, timhst, mxthst, lpu, st);
      if (st != 0 || f < -0.1) {
        ierr = -1;
        return;
      }
    }
    if (f > 1.0) f = 1.0;
    Buoy_PresInt(m - 1, nip, t, W, record_copy(), geo, geotyp, ld, T, X, f, twlhyd[15], cur,
                 fnod, lpu, ierr);
    if (ierr < 0) {
      ierr = -1;
      return;
    }
    SCLRMA(fnod, fnod, 12, 1, tf);
    total = fnod[2] + fnod[8];
    idist = 0;
    inod = 1;
  } else if (m == 6) {
    Buoy_EndPres(t, W, record_copy(), T, geo, geotyp, X, cur, fnod, lpu, ierr);
    if (ierr < 0) {
      ierr = -1;
      return;
    }
    SCLRMA(fnod, fnod, 12, 1, tf);
    total = fnod[2] + fnod[8];
    idist = 0;
    inod = 1;
  }
  Buoy_Centre(zsurf, nip, X, centre);
}

void Buoy_MeshSize(int nip, int& nax, int& ncirc) {
  nax = nip;
  ncirc = 16;
  if ((nax + 2) * ncirc + 2 <= 1000) return;
  const int k = 100000 / ((nip + 2) * 16 + 2);
  nax = nip * k / 80;
  ncirc = 16 * k / 80;
  nax -= nax % 2;
  ncirc -= ncirc % 2;
  if (ncirc < 8) {
    nax = 122;
    ncirc = 8;
  }
  if (nax < 2) {
    nax = 2;
    ncirc = 248;
  }
}

void Buoy_PresInt(int mm, int nip, double t, const double* W, const double* hcopy,
                  const double* geo, int geotyp, int ld, const double* T, const double* X,
                  double f, double rhoi, const double* cur, double* fnod, int lpu, int& ierr) {
  for (int k = 0; k < 12; ++k) fnod[k] = 0.0;
  if (mm != 1 && mm != 3) return;
  // The surface mesh and its node values, kept between calls.
  static std::vector<std::int32_t> list(kSurfMaxList), ptr(kSurfMaxPanels + 1),
      kinds(kSurfMaxNodes);
  static std::vector<double> xyz(3 * kSurfMaxNodes), xi(kSurfMaxNodes), yz(2 * kSurfMaxNodes),
      p(kSurfMaxNodes), fn(6 * kSurfMaxNodes);
  int nax = 0, ncirc = 0;
  Buoy_MeshSize(nip, nax, ncirc);
  int nnode = 0, npanel = 0, st = 0;
  WavPres_MkSurf(X, geo, ld, geotyp, mm, nax, ncirc, nnode, npanel, list.data(), ptr.data(),
                 xyz.data(), T, kinds.data(), xi.data(), yz.data(), 3, lpu, st);
  if (st < 0) {
    ierr = -1;
    return;
  }
  if (nint(hcopy[43]) == 1) {
    // Debugging switch: the generated surface as a structure file, then stop.
    constexpr int kSurfDumpUnit = 89;
    Surf_Dump(npanel, nnode, xyz.data(), list.data(), ptr.data(), kSurfDumpUnit, lpu, st);
    unit_close(kSurfDumpUnit);
    stop_run(0);
  }
  for (int n = 0; n < nnode; ++n) {
    const double pt[4] = {xyz[3 * n], xyz[3 * n + 1], xyz[3 * n + 2], hcopy[6]};
    p[n] = WavPres(t, W, pt, hcopy, cur, lpu, st);
  }
  if (st < 0) {
    ierr = -1;
    return;
  }
  if (mm == 1) {
    // Internal fluid at the fill ratio, acting against the outside pressure.
    Cyl_FluidPres(X, geo[1], (geo[1] - geo[0]) / 2.0, f, rhoi, 9.81, nnode, xyz.data(),
                  p.data(), -1.0, lpu, st);
    if (st < 0) {
      ierr = -1;
      return;
    }
  }
  for (int k = 0; k < 6 * nnode; ++k) fn[k] = 0.0;
  PanPres_Int(npanel, list.data(), ptr.data(), xyz.data(), p.data(), fn.data(), lpu, st);
  if (st < 0) {
    ierr = -1;
    return;
  }
  Surf_Transfer(nnode, xi.data(), fn.data(), xyz.data(), X, T, mm, geotyp, fnod, lpu, st);
  if (st < 0) ierr = -1;
}

void Buoy_EndPres(double t, const double* W, const double* hcopy, const double* T,
                  const double* geo, int geotyp, const double* X, const double* cur,
                  double* fnod, int lpu, int& ierr) {
  BuoyEnds e{};
  double alpha = 0.0;
  if (!buoy_end_setup("Buoy_EndPres", geotyp, X, fnod, e, alpha, lpu, ierr)) return;
  if (std::abs(alpha * 57.29578) > 5.0) {
    Buoy_EndPresIncl(t, W, hcopy, T, geo, geotyp, X, cur, fnod, lpu, ierr);
    return;
  }
  const double De = EQVDIA(geo, geotyp);
  buoy_end_faces(t, W, hcopy, T, e, De * De * 3.14159 / 4.0, cur, fnod, lpu, ierr);
}

void Buoy_EndPresIncl(double t, const double* W, const double* hcopy, const double* T,
                      const double* geo, int geotyp, const double* X, const double* cur,
                      double* fnod, int lpu, int& ierr) {
  BuoyEnds e{};
  double alpha = 0.0;
  if (!buoy_end_setup("Buoy_EndPresIncl", geotyp, X, fnod, e, alpha, lpu, ierr)) return;
  const double De = EQVDIA(geo, geotyp);
  const double A = De * De * 3.14159 * 0.25;
  const double phi = 1.570795 - alpha;
  double ends[12] = {};
  buoy_end_faces(t, W, hcopy, T, e, A, cur, ends, lpu, ierr);
  if (ierr < 0) return;

  // The hydrostatic pressure difference across the member, over 10 segments,
  // shared between the two ends by the segment's distance from the lower end.
  const double L = DIST2P(X, X + 3);
  const double ds = L / 10.0;
  const double G = 3.14159 * De / 8.0;
  const double off[3] = {G * std::sin(phi), G * std::sin(phi), G * std::cos(phi)};
  const double g = hcopy[6];
  double flow = 0.0, fup = 0.0;
  for (int j = 1; j <= 10; ++j) {
    double pp[4], pm[4];
    for (int k = 0; k < 3; ++k) {
      const double c = e.lower[k] + (j - 0.5) / 10.0 * (e.upper[k] - e.lower[k]);
      pp[k] = c + off[k];
      pm[k] = c - off[k];
    }
    pp[3] = pm[3] = g;
    int pst = 0;
    const double pplus = WavPres_Hydro(t, W, pp, hcopy, cur, lpu, pst);
    const double pminus = WavPres_Hydro(t, W, pm, hcopy, cur, lpu, pst);
    if (pst < 0) {
      ierr = -1;
      return;
    }
    const double fj = std::cos(phi) * ds * De * (pminus - pplus);
    const double xi = (ds / 2.0 + (j - 1) * ds) / L;
    flow += (1.0 - xi) * fj;
    fup += xi * fj;
  }
  const double f1 = e.lower_is_1 ? flow : fup;
  const double f2 = e.lower_is_1 ? fup : flow;
  fnod[2] = f1 + ends[2];
  fnod[8] = f2 + ends[8];
}

}  // namespace zanto
