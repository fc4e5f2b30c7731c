// Loads of pontoon elements: buoyancy of integration stations, and the box
// model of a rectangular pontoon with inertia, damping, drag and added mass.
#include "loads/hydro/pontoon_loads.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "loads/hydro/wave_case_loads.h"
#include "loads/waves/current_velocity.h"
#include "loads/waves/point_kinematics.h"
#include "loads/waves/sea_surface_motion.h"
#include "model/member_axes.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "numerics/time_history_functions.h"
#include "numerics/weighted_points.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kPontMaxStations = 4;
constexpr int kPontMaxTable = 500;
constexpr double kPontRho = 1025.0;  // sea water of the box model
constexpr double kPontG = 9.81;
// A submergence not above this counts as dry: the damping term divides by it.
constexpr double kPontDry = 1e-9;

// Submerged volume of a sphere of radius r whose lowest point is d below
// the surface, summed in slices between the centre plane and the surface.
double pont_sphere_volume(double r, double d) {
  const double V = 12.5663708 * r * r * r / 3.0;
  if (d <= 0.0) return 0.0;
  if (d >= 2.0 * r) return V;
  const double h = std::abs(r - d);
  const int n = nint(100.0 * h / r);
  double S = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double y = (k - 0.5) * h / n;
    const double rk = r * std::cos(std::asin(y / r));
    S += 3.1415927 * rk * rk * h / n;
  }
  return d < r ? V / 2.0 - S : V / 2.0 + S;
}

// local := T global (T column-major, rows the local axes); back := T^T.
void pont_to_local(const double* T, const double* g, double* l) {
  for (int i = 0; i < 3; ++i) l[i] = T[i] * g[0] + T[i + 3] * g[1] + T[i + 6] * g[2];
}
void pont_to_global(const double* T, const double* l, double* g) {
  for (int j = 0; j < 3; ++j) g[j] = T[3 * j] * l[0] + T[3 * j + 1] * l[1] + T[3 * j + 2] * l[2];
}

bool pont_instruction(std::string_view instr, int len, std::string_view word) {
  std::string_view s = instr.substr(0, std::min<std::size_t>(std::max(len, 0), instr.size()));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.size() != word.size()) return false;
  std::string lower(word), upper(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s == word || s == lower || s == upper;
}

void pont_fail(int lpu, int& ierr) {
  std::string line = error_in_line("Pontoon00");
  MSGSTO(lpu, -1, line, "S");
  ierr = -1;
}

}  // namespace

void Gt_HydroCoeff(std::string_view kind, const double* tab, double* coef, int lpu, int& ierr) {
  const int dim = nint(tab[0]);
  const int k = nint(tab[1]);
  const double* v = tab + k + 2;
  if (kind == "2DFixed" && dim == 2) {
    Mat_Transp(v, 3, 3, coef);
  } else if (kind == "3DFixed" && dim == 3) {
    for (int i = 0; i < 18; ++i) coef[i] = v[i];
  } else {
    write_error_in(lpu, "Gt_HydroCoeff");
    ierr -= 1;
  }
}

void Pont_Station(double zrel, const double* hcoef, const double* redtab, double rho, double g,
                  double* out, int kind) {
  const double H = hcoef[4];
  const double d = H / 2.0 - zrel;
  if (zrel > H / 2.0) {
    out[2] = 0.0;
    return;
  }
  double fr = 1.0;
  const int n = redtab ? std::min(nint(redtab[0]), kPontMaxTable) : 0;
  if (n >= 2) {
    // Stored as (factor, submergence) pairs; interpolated by submergence.
    std::array<double, 2 * kPontMaxTable> xy{};
    for (int i = 0; i < n; ++i) {
      xy[2 * i] = redtab[2 + 2 * i];
      xy[2 * i + 1] = redtab[1 + 2 * i];
    }
    fr = XYINTP(d, xy.data(), n);
  }
  double A = 0.0;
  if (kind == 1) {
    A = pont_sphere_volume(H / 2.0, d);
  } else if (kind == 4) {
    const double B = hcoef[3];
    A = d <= 0.0 ? 0.0 : (d < H ? B * d : B * H);
  }
  out[2] = fr * rho * g * A;
}

void PONTOONLOAD01(std::string_view instr, int len, double* stations, const double* prec,
                   const double* X, const double* vs, const double* as, const double* kin,
                   const double* cur, double* am, double* F, const double* tab, int ntab, int lpu,
                   int& ierr) {
  const bool init = pont_instruction(instr, len, "Init");
  const bool load = pont_instruction(instr, len, "Load");
  if (!init && !load) return;

  double T[9];
  int st = 0;
  TRAN3P(X, X + 3, X + 9, T, lpu, st);
  if (st < 0) {
    write_error_in(lpu, "PONTOONLOAD01");
    ierr = -1;
    return;
  }
  double loc[12];
  for (int j = 0; j < 4; ++j) pont_to_local(T, X + 3 * j, loc + 3 * j);
  const double Lx = loc[3] - loc[0];
  const double Ly = loc[10] - loc[1];
  const double H = prec[1];

  if (init) {
    const double l[3] = {Lx / 2.0, Ly / 2.0, -H};
    double g[3];
    pont_to_global(T, l, g);
    for (int k = 0; k < 3; ++k) stations[k] = stations[3 + k] = X[k] + g[k];
    return;
  }

  // Coefficients per direction: (inertia, damping, drag) of x, y, z.
  double c[9] = {0.72, 1.0, 1.2, 0.58, 1.0, 1.2, 2.0, 1.0, 1.2};
  if (ntab >= 1) {
    int cst = 0;
    Gt_HydroCoeff("2DFixed", tab, c, lpu, cst);
    if (cst < 0) {
      write_error_in(lpu, "PONTOONLOAD01");
      ierr = -1;
      return;
    }
  }
  for (int k = 0; k < 12; ++k) F[k] = 0.0;
  for (int k = 0; k < 24; ++k) am[k] = 0.0;

  double vsg[3] = {}, asg[3] = {}, zmean = 0.0;
  for (int j = 0; j < 4; ++j) {
    for (int k = 0; k < 3; ++k) {
      vsg[k] += vs[6 * j + k] / 4.0;
      asg[k] += as[6 * j + k] / 4.0;
    }
    zmean += X[3 * j + 2] / 4.0;
  }
  double vsl[3], asl[3], u1[3], u2[3], a1[3];
  pont_to_local(T, vsg, vsl);
  pont_to_local(T, asg, asl);
  pont_to_local(T, kin, u1);
  pont_to_local(T, kin + 6, u2);
  pont_to_local(T, kin + 3, a1);
  const double dv[3] = {u1[0] - vsl[0], u1[1] - vsl[1], u2[2] - vsl[2]};
  const double da[3] = {a1[0] - asl[0], a1[1] - asl[1], a1[2] - asl[2]};
  // The flow of the drag: the wave's and the current's, relative to the box.
  double c1[3] = {0.0, 0.0, 0.0}, c2[3] = {0.0, 0.0, 0.0};
  if (cur != nullptr) {
    pont_to_local(T, cur, c1);
    pont_to_local(T, cur + 3, c2);
  }
  const double dd[3] = {dv[0] + c1[0], dv[1] + c1[1], dv[2] + c2[2]};

  const double s = (prec[2] + prec[3]) - (zmean - H);
  if (s <= kPontDry) return;
  const double d = s <= H ? s : H;
  const double m = Lx * Ly * d * kPontRho;

  double b[4] = {0.25, 0.25, 0.25, 0.25};
  if (nint(prec[8]) == 1) {
    double sj[4], sum = 0.0;
    for (int j = 0; j < 4; ++j) {
      sj[j] = std::clamp(prec[2] + prec[4 + j] - (X[3 * j + 2] - H), 0.0, H);
      sj[j] = std::pow(sj[j], 0.33);
      sum += sj[j];
    }
    if (sum > 0.0) {
      for (int j = 0; j < 4; ++j) b[j] = sj[j] / sum;
    } else {
      unit_write_line(kUnitTerminalOut, "dry ");
    }
  }

  // Drag 1/2 rho Cd A v|v| on the area the flow meets: the wetted side
  // Ly d across x, Lx d across y, the bottom Lx Ly across z.
  const double vabs = std::sqrt(dd[0] * dd[0] + dd[1] * dd[1] + dd[2] * dd[2]);
  const double q = 0.5 * kPontRho * vabs;
  const double fl[3] = {
      c[0] * m * da[0] + c[1] * m * std::sqrt(19.62 / d) * dv[0] + c[2] * Ly * d * q * dd[0],
      c[3] * m * da[1] + c[4] * m * std::sqrt(19.62 / d) * dv[1] + c[5] * Lx * d * q * dd[1],
      c[6] * m * da[2] + c[7] * m * std::sqrt(19.62 / Ly) * dv[2] + c[8] * Lx * Ly * q * dd[2]};
  double fg[3];
  pont_to_global(T, fl, fg);
  for (int j = 0; j < 4; ++j) {
    F[3 * j] = fg[0] / 4.0;
    F[3 * j + 1] = fg[1] / 4.0;
    F[3 * j + 2] = fg[2] / 4.0 + m * kPontG * b[j];
    am[6 * j] = c[0] * m * b[j];
    am[6 * j + 1] = c[3] * m * b[j];
    am[6 * j + 2] = c[6] * m * b[j];
  }
}

void Pontoon00(int eltyp, double t, double* hrec, const double* timhst, int mxthst, int ihist,
               const double* S, int, const double* hcoef, const double* tmapa, int mxmapr,
               int mat, int lt, const double* wdata, const std::int32_t* list, int nlist,
               const double* X, const double* vs, const double* as, const double* cur,
               const double* hycotb, int ntab, double* endint1, double* endint2, double* F6,
               double* fnod2, int* flags, double& sumz, double* xmean, int& nmassflag,
               double* am, int lpu, int& ierr) {
  ierr = 0;
  for (int k = 0; k < 6; ++k) endint1[k] = endint2[k] = 0.0;
  for (int k = 0; k < 24; ++k) F6[k] = fnod2[k] = am[k] = 0.0;
  for (int k = 0; k < 4; ++k) flags[k] = 0;
  sumz = 0.0;
  nmassflag = 0;
  if (lt == 7 || (eltyp != 101 && eltyp != 104)) return pont_fail(lpu, ierr);

  const double* W = wdata + (list[0] - 1);
  const double H = hcoef[4];
  const double swl = W[5];
  int nis = nint(hcoef[6]);
  const int sw = nint(hcoef[12]);
  const int mode = nint(hcoef[31]);
  const int kind = nint(S[0]);
  const double rho = hrec[5], g = hrec[6];
  const int nnode = eltyp == 101 ? 1 : 4;
  Pnt_Mean(X, nnode, xmean);

  const bool box = eltyp == 104 && sw > 0;
  double pts[3 * kPontMaxStations] = {};
  if (eltyp == 104) {
    for (int k = 0; k < 12; ++k) pts[k] = X[k];
    if (box) {
      // Two stations, both at the centre of the bottom.
      int st = 0;
      const double prec_init[2] = {0.0, H};
      PONTOONLOAD01("Init", 4, pts, prec_init, X, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, 0, lpu, st);
      if (st < 0) return pont_fail(lpu, ierr);
      nis = 2;
    } else {
      for (int j = 0; j < 4; ++j) pts[3 * j + 2] -= H / 2.0;
    }
  } else {
    for (int k = 0; k < 3 * std::min(std::max(nis, 0), kPontMaxStations); ++k) pts[k] = X[k];
  }
  if (nis > kPontMaxStations) {
    pont_fail(lpu, ierr);
    MSGSTO(lpu, -1, " NIS     : " + edit_i(nis, 5), "S");
    MSGSTO(lpu, -1, " MxNIS   : " + edit_i(kPontMaxStations, 5), "S");
    return;
  }

  double zrel[kPontMaxStations] = {}, kin[6 * kPontMaxStations] = {};
  double eta = 0.0;
  for (int k = 0; k < nis; ++k) {
    int st = 0;
    WaveKin00(lt, t, wdata, list, nlist, pts + 3 * k, kin + 6 * k, hrec, cur, 0, 0, nullptr, lpu,
              st);
    if (st < 0) return pont_fail(lpu, ierr);
    zrel[k] = hrec[9];
    eta = hrec[10];
  }

  double f = 1.0;
  if (ihist >= 1) {
    int st = 0;
    f = TIMFUN(t, timhst + static_cast<std::ptrdiff_t>(ihist - 1) * mxthst, st);
    if (st != 0) return pont_fail(lpu, ierr);
  }

  // The reduction table of the material, as many pairs as its record holds.
  static std::array<double, 1 + 2 * kPontMaxTable> redtab{};
  redtab[0] = 0.0;
  if (mat >= 1) {
    const double* M = tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
    const int n = std::min({nint(M[8]), kPontMaxTable, (mxmapr - 9) / 2});
    if (n >= 2) {
      redtab[0] = n;
      for (int k = 1; k <= 2 * n; ++k) redtab[k] = M[8 + k];
    }
  }

  if (!box) {
    for (int k = 0; k < nis; ++k) {
      double out[3] = {};
      Pont_Station(zrel[k], hcoef, redtab.data(), rho, g, out, kind);
      F6[6 * k + 2] = f * out[2];
    }
  } else {
    double prec[10] = {0.0, H, swl, eta, 0, 0, 0, 0, double(mode), 0.0};
    for (int j = 0; j < 4; ++j) {
      const double p[4] = {X[3 * j], X[3 * j + 1], X[3 * j + 2] - H, g};
      int st = 0;
      prec[4 + j] = SEALEV(t, W, p, lpu, st);
      if (st < 0) return pont_fail(lpu, ierr);
    }
    // The current of the load case at the two stations.
    double uc[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const WaveCaseRecords roles = wave_case_records(wdata, list, nlist);
    if (roles.current > 0) {
      for (int k = 0; k < 2; ++k) {
        int st = 0;
        CURR01(wdata + (roles.current - 1), pts + 3 * k, t, uc + 3 * k, lpu, st);
        if (st != 0) return pont_fail(lpu, ierr);
      }
    }
    double F[12];
    int st = 0;
    PONTOONLOAD01("Load", 4, pts, prec, X, vs, as, kin, uc, am, F, hycotb, ntab, lpu, st);
    if (st < 0) return pont_fail(lpu, ierr);
    for (int j = 0; j < 4; ++j) {
      F6[6 * j] = F[3 * j];
      F6[6 * j + 1] = F[3 * j + 1];
      F6[6 * j + 2] = f * F[3 * j + 2];
    }
    nmassflag = 1;
  }
  flags[1] = 1;
  for (int k = 0; k < kPontMaxStations; ++k) sumz += F6[6 * k + 2];
}

}  // namespace zanto
