// Surface impacts from the SURFIMP records (see surface_impact_input.h).
#include "loads/accidental/surface_impact_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/accidental/surface_impact_update.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "model/section_measures.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

constexpr int kSurfImpBeam = 15;
constexpr int kSurfImpPipe = 1;
constexpr int kSurfImpEccWords = 9;
constexpr int kCurvePoints = 7;
constexpr int kDentRowLength = 3 + 2 * kCurvePoints;
constexpr double kTwoPi = 6.283185307179586;

std::int32_t& surf_int(SurfImpModel& m, int e, int word) {
  return m.msurfimp[static_cast<std::ptrdiff_t>(e - 1) * m.mxsrfimp + word - 1];
}
double& surf_real(SurfImpModel& m, int e, int word) {
  return m.tsurfimp[static_cast<std::ptrdiff_t>(e - 1) * m.mxsrfimp + word - 1];
}

// Pipe section of element e: diameter and wall (false for other sections).
bool surf_pipe(const SurfImpModel& m, int e, double& d, double& t) {
  const int g = m.melgeo[e - 1];
  if (g < 1 || m.mgetyp[g - 1] != kSurfImpPipe) return false;
  const double* row = m.tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * m.mxgepr;
  d = row[1];
  t = row[2];
  return true;
}

bool surf_gap(const SurfImpModel& m, int e1, int e2, double tol, int lpu) {
  int st = 0;
  return MEMGAP(e1, e2, m.mnpc, m.mpmnpc, m.meltyp, m.melecc, m.tcoord, m.ecc, kSurfImpEccWords,
                tol, lpu, st) == -1 &&
         st == 0;
}

// A contact element of an earlier record (E1, marked -1, or the E2 that
// follows it on the same nodes): never a struck member.
bool surf_contact(SurfImpModel& m, int e) {
  if (surf_int(m, e, 1) == -1) return true;
  if (e < 2 || surf_int(m, e - 1, 1) != -1) return false;
  const std::int32_t* a = m.mnpc + m.mpmnpc[e - 2] - 1;
  const std::int32_t* b = m.mnpc + m.mpmnpc[e - 1] - 1;
  return a[0] == b[0] && a[1] == b[1];
}

// The end points of beam e (false when they cannot be formed).
bool surf_ends(const SurfImpModel& m, int e, double* x, int lpu) {
  int st = 0;
  ELMCOO(e, x, m.mnpc, m.mpmnpc, m.meltyp, m.melecc, m.tcoord, m.ecc, kSurfImpEccWords, lpu, st);
  return st == 0;
}

int surf_new_node(SurfImpModel& m, int base, const double* x) {
  const int n = ++*m.nnp;
  m.mnpex[n - 1] = base + n;
  for (int c = 0; c < 3; ++c) m.tcoord[3 * static_cast<std::ptrdiff_t>(n - 1) + c] = x[c];
  return n;
}

// A new beam (type 15) from node a to node b with material mat.
int surf_new_element(SurfImpModel& m, int base, int a, int b, int mat, int geo, int loc, int ecc2) {
  const int e = ++*m.nel;
  const int p = m.mpmnpc[e - 1];
  m.mnpc[p - 1] = a;
  m.mnpc[p] = b;
  m.melecc[p - 1] = 0;
  m.melecc[p] = ecc2;
  m.mpmnpc[e] = p + 2;
  m.melex[e - 1] = base + e;
  m.meltyp[e - 1] = kSurfImpBeam;
  m.melmat[e - 1] = mat;
  m.melgeo[e - 1] = geo;
  m.melloc[e - 1] = loc;
  return e;
}

void surf_error(int lpu, std::string_view routine, std::string_view detail, int value) {
  say(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  say(lpu, int_line(detail, value));
}

}  // namespace

double SurfImp_DentRes(double d, double t, double fy, double a, double s, double e, double axial,
                       double, double w) {
  double n = axial / ((d - t) * fy * t);
  n = std::fmin(std::fmax(n, -0.5), 0.99);
  const double rc = fy * t * t / 4.0 * std::sqrt((d - t) / t);
  double r = rc * (22.0 + 1.2 * a) * std::pow(w / (d - t), 1.925 / (3.5 + a)) *
             std::sqrt(1.333 * (1.0 - 0.25 * std::pow(1.0 - n, 3)));
  if (s > 1e-9) r *= 1.0 + std::pow(s / t, e < 1e-9 ? 1.5 : e);
  return r;
}

void SurfImp_GapCrv(int m1, double g, double k, double* rows, std::int32_t* types,
                    std::int32_t* lengths, int rowlen) {
  double* ref = rows;
  double* gap = rows + rowlen;
  for (int j = 0; j < rowlen; ++j) ref[j] = gap[j] = 0.0;
  ref[0] = m1 + 1;
  gap[0] = 2.0;
  gap[7] = 4.0;
  const double pairs[8] = {-k, -(g + 1.0), 0.0, -g, 0.0, 0.0, 0.0, 1.0};
  for (int j = 0; j < 8; ++j) gap[8 + j] = pairs[j];
  types[0] = 3;
  types[1] = 2;
  lengths[0] = 6;
  lengths[1] = 16;
}

void SurfImp_Curv1(double d, double t, double fy, double, double, double axial, double a,
                   double* rows, std::int32_t* types, std::int32_t* lengths, int nopt, double* opt,
                   int rowlen, int nma, int kind, int lpu, int& ierr) {
  const double o1 = nopt >= 1 ? opt[0] : 0.0, o2 = nopt >= 2 ? opt[1] : 0.0;
  const double o3 = nopt >= 3 ? opt[2] : 0.0, o4 = nopt >= 4 ? opt[3] : 0.0;
  // A tube without wall or diameter (or a row too short) has no curve.
  if (!(t > 0.0) || !(d - 2.0 * t > 0.0) || !(fy > 0.0) || rowlen < kDentRowLength) {
    say(lpu, "*** ERROR IN SurfImp_Curv1 ***");
    ierr = -1;
    return;
  }
  const bool ring = o1 * o2 > 1e-9;
  const double s = ring ? o2 : 0.0, e = ring ? o4 : 0.0;
  const double fraction[kCurvePoints] = {0.0, 0.025, 0.2, 0.4, 0.6, 0.9, 1.0};
  double curve[2 * kCurvePoints];
  for (int k = 0; k < kCurvePoints; ++k) {
    const double w = fraction[k] * d;
    curve[2 * k + 1] = w;
    curve[2 * k] = k == 0 ? 0.0 : SurfImp_DentRes(d, t, fy, a, s, e, axial, 0.0, w);
  }
  curve[2 * (kCurvePoints - 1)] = 1.01 * curve[2 * (kCurvePoints - 2)];
  if (kind == 1 && nopt >= 8) {
    double scale = opt[7];
    int points = 0;
    SurfImp_Scale(opt[4], opt[5], curve, opt[6], opt[7], scale, points, lpu, ierr);
    if (ierr != 0) return;
    opt[7] = scale;
  }
  double* row = rows;
  for (int j = 0; j < rowlen; ++j) row[j] = 0.0;
  row[0] = 1.0;
  row[1] = curve[2] / curve[3];
  row[2] = kCurvePoints;
  for (int j = 0; j < 2 * kCurvePoints; ++j) row[3 + j] = curve[j];
  if (!std::isfinite(row[1])) {
    say(lpu, "*** ERROR IN SurfImp_Curv1 ***");
    ierr = -1;
    return;
  }
  if (kind != 0) return;
  double g = 0.7 * (d - 2.0 * t);
  if (ring) g = std::lround(o3) == 1 ? o1 - 2.0 * o2 : d - 2.0 * t - 2.0 * o2;
  SurfImp_GapCrv(nma + 1, g, 10.0 * row[1], rows + rowlen, types + 1, lengths + 1, rowlen);
  types[0] = 23;
  lengths[0] = kDentRowLength;
}

double SurfImp_Angle(const double* dir, const double* axes) {
  double v[3] = {dir[0], dir[1], dir[2]};
  const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (!(len > 0.0)) return -9999.0;
  for (double& c : v) c /= len;
  double w[3];
  std::int32_t st = 0;
  VECTRA(axes, v, w, 3, 3, 1, 1, 0, st);
  const double r = std::sqrt(v[1] * v[1] + v[2] * v[2]);
  if (st != 0 || !(r > 1e-10)) return -9999.0;
  double angle = v[2] >= 0.0 ? M_PI + std::asin(v[1] / r) : -std::asin(v[1] / r);
  if (angle < 0.0) angle += kTwoPi;
  return angle;
}

void SurfImp_Aux3(int n, const std::int32_t* list, const SurfImpModel& m, int& count,
                  std::int32_t* struck, int lpu) {
  count = 0;
  if (n < 1) return;
  if (n == 1) {
    count = 1;
    struck[0] = list[0];
    return;
  }
  if (n == 2 && surf_gap(m, list[0], list[1], 0.001, lpu)) {
    count = 2;
    struck[0] = list[0];
    struck[1] = list[1];
    return;
  }
  // Pipes by diameter, largest first; members of other sections have no
  // diameter and follow in input order.
  std::vector<double> diameter;
  std::vector<std::int32_t> pipes, order;
  for (int k = 0; k < n; ++k) {
    double d = 0.0, t = 0.0;
    if (surf_pipe(m, list[k], d, t)) {
      diameter.push_back(d);
      pipes.push_back(list[k]);
    }
  }
  const int np = static_cast<int>(pipes.size());
  std::vector<std::int32_t> idx(np, 0);
  if (np >= 1) SRTIDX(diameter.data(), idx.data(), np, np, 1);
  for (int k = 0; k < np && idx[k] >= 1; ++k) order.push_back(pipes[idx[k] - 1]);
  for (int k = 0; k < n; ++k)
    if (std::find(pipes.begin(), pipes.end(), list[k]) == pipes.end()) order.push_back(list[k]);
  count = 1;
  struck[0] = order[0];
  if (surf_gap(m, order[0], order[1], 0.001, lpu)) {
    count = 2;
    struck[1] = order[1];
  }
}

void SurfImp_Aux2(int n, const std::int32_t* list, const double* dir, const SurfImpModel& m,
                  int& count, std::int32_t* struck, int lpu) {
  count = 0;
  if (n <= 2) {
    for (int k = 0; k < n; ++k) struck[count++] = list[k];
    return;
  }
  // Members that are not along the impact.
  std::vector<std::int32_t> kept;
  for (int k = 0; k < n; ++k) {
    double x[6];
    int st = 0;
    ELMCOO(list[k], x, m.mnpc, m.mpmnpc, m.meltyp, m.melecc, m.tcoord, m.ecc, kSurfImpEccWords, lpu,
           st);
    const double axis[3] = {x[3] - x[0], x[4] - x[1], x[5] - x[2]};
    int nerr = 0;
    const double angle = VECANG(dir, axis, nerr);
    if (st == 0 && nerr == 0 && angle > 0.1) kept.push_back(list[k]);
  }
  const int nk = static_cast<int>(kept.size());
  if (nk == 0) return;
  if (nk >= 3) return SurfImp_Aux3(nk, kept.data(), m, count, struck, lpu);
  count = 1;
  struck[0] = kept[0];
  if (nk == 2 && surf_gap(m, kept[0], kept[1], 0.998, lpu)) {
    count = 2;
    struck[1] = kept[1];
  }
}

namespace {

// The generator's work once the struck members are known.
void surf_generate(int p, int base, double a, double* dir, SurfImpModel& m, double* load_rows,
                   int nopt, const double* opt, int flag, int nstruck, const std::int32_t* struck,
                   bool check_existing, int lpu, int& ierr) {
  constexpr std::string_view kName = "SurfImp_01";
  if (nstruck < 1) {
    surf_error(lpu, kName, "   No struck member at node    :", m.mnpex[p - 1]);
    ierr = -1;
    return;
  }
  const int b0 = struck[0];
  double d = 0.0, t = 0.0;
  // The dent curve needs the tube's wall: other sections are refused.
  if (!surf_pipe(m, b0, d, t)) {
    surf_error(lpu, kName, "   Struck member is no pipe    :", m.melex[b0 - 1]);
    ierr = -1;
    return;
  }
  const double fy = m.tmapa[static_cast<std::ptrdiff_t>(m.melmat[b0 - 1] - 1) * m.mxmapr + 2];
  const double a_scaled = a / (d - t);

  if (std::fabs(dir[0]) + std::fabs(dir[1]) + std::fabs(dir[2]) > 1e-10) {
    const double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
    for (int c = 0; c < 3; ++c) dir[c] /= len;
  }
  // The angle of the impact around each struck member, and no member struck
  // twice, before anything is added.
  double angle[2] = {0.0, 0.0};
  for (int k = 0; k < nstruck; ++k) {
    const int b = struck[k];
    double xe[6], t12[12];
    int st = 0;
    ELMCOO(b, xe, m.mnpc, m.mpmnpc, m.meltyp, m.melecc, m.tcoord, m.ecc, kSurfImpEccWords, lpu, st);
    if (st == 0) BTRAN1(b, m.melloc, m.zloc, xe, t12, lpu, st);
    angle[k] = st == 0 ? SurfImp_Angle(dir, t12) : -9999.0;
    if (angle[k] < -999.0) {
      surf_error(lpu, kName, "   Impact along the member     :", m.melex[b - 1]);
      ierr = -1;
      return;
    }
    if (check_existing && surf_int(m, b, 1) > 0) {
      MSGSTO(lpu, -1, "Surfimp already defined.", "Store");
      MSGSTO(lpu, -1, int_line("Occured for element      :", m.melex[b - 1]), "Store");
      ierr = -1;
      return;
    }
  }

  const int nma = *m.nma;
  std::vector<double> rows(3 * static_cast<std::size_t>(m.mxmapr), 0.0);
  std::int32_t types[3] = {0, 0, 0}, lengths[3] = {0, 0, 0};
  double o[4] = {0.0, 0.0, 0.0, 0.0};
  for (int k = 0; k < nopt && k < 4; ++k) o[k] = opt[k];
  SurfImp_Curv1(d, t, fy, 0.0, 0.0, 0.0, a, rows.data(), types, lengths, 4, o, m.mxmapr, nma + 1, 0,
                lpu, ierr);
  if (ierr != 0) return;

  const double* xp = m.tcoord + 3 * static_cast<std::ptrdiff_t>(p - 1);
  const double at[3] = {xp[0] - d * dir[0], xp[1] - d * dir[1], xp[2] - d * dir[2]};
  const int pn = surf_new_node(m, base, at);
  for (int k = 0; k < 3; ++k) {
    const int mat = ++*m.nma;
    m.mexmat[mat - 1] = -mat;
    m.matyp[mat - 1] = types[k];
    double* col = m.tmapa + static_cast<std::ptrdiff_t>(mat - 1) * m.mxmapr;
    for (int j = 0; j < m.mxmapr; ++j) col[j] = rows[static_cast<std::size_t>(k) * m.mxmapr + j];
  }
  const int e1 = surf_new_element(m, base, p, pn, nma + 1, 0, 0, 0);
  surf_new_element(m, base, p, pn, nma + 2, 0, 0, 0);

  if (flag == 1 && load_rows != nullptr) {
    double* row = load_rows + 6 * static_cast<std::ptrdiff_t>(pn - 1);
    for (int c = 0; c < 3; ++c) row[c] += dir[c];
  }
  for (int k = 0; k < nstruck; ++k) {
    const int b = struck[k];
    surf_int(m, b, 1) = e1;
    surf_int(m, b, 2) = m.mnpc[m.mpmnpc[b - 1] - 1] == p ? 1 : 2;
    surf_int(m, b, 3) = flag == 1 ? pn : 0;
    surf_real(m, b, 1) = a_scaled;
    surf_real(m, b, 2) = angle[k];
    surf_real(m, b, 3) = 0.0;
    surf_real(m, b, 4) = 0.0;
  }
  surf_int(m, e1, 1) = -1;
  surf_int(m, e1, 2) = struck[nstruck - 1];
  const double values[10] = {d, t, fy, a_scaled, o[0], o[1], o[2], o[3], 0.0, 1.0};
  for (int j = 0; j < 10; ++j) surf_real(m, e1, j + 1) = values[j];
}

}  // namespace

void SurfImp_01(int p, int base, double a, double* dir, SurfImpModel& m, double* load_rows,
                int nopt, const double* opt, int flag, int lpu, int& ierr) {
  const int nel = *m.nel;
  std::vector<std::int32_t> list(static_cast<std::size_t>(nel) + 1, 0);
  int n = 0;
  ELMOFN(p, nel, m.mnpc, m.mpmnpc, n, list.data());
  int kept = 0;
  for (int k = 0; k < n; ++k)
    if (!surf_contact(m, list[k])) list[kept++] = list[k];
  n = kept;
  std::int32_t struck[2] = {0, 0};
  int count = 0;
  SurfImp_Aux2(n, list.data(), dir, m, count, struck, lpu);
  surf_generate(p, base, a, dir, m, load_rows, nopt, opt, flag, count, struck, true, lpu, ierr);
}

void SurfImp_02(int e, int base, double a, double* dir, SurfImpModel& m, double* load_rows,
                int nopt, const double* opt, int lpu, int& ierr) {
  if (surf_int(m, e, 1) > 0) {
    MSGSTO(lpu, -1, "Surfimp already defined.", "Store");
    MSGSTO(lpu, -1, int_line("Occured for element      :", m.melex[e - 1]), "Store");
    ierr = -1;
    return;
  }
  if (m.meltyp[e - 1] != kSurfImpBeam) {
    surf_error(lpu, "SurfImp_02", "   Element is no beam          :", m.melex[e - 1]);
    ierr = -1;
    return;
  }
  double x[6];
  if (!surf_ends(m, e, x, lpu)) {
    ierr = -1;
    return;
  }
  const double mid[3] = {(x[0] + x[3]) / 2, (x[1] + x[4]) / 2, (x[2] + x[5]) / 2};
  const int node = surf_new_node(m, base, mid);
  const int p = m.mpmnpc[e - 1];
  const int far = m.mnpc[p];
  const int far_ecc = m.melecc[p];
  m.mnpc[p] = node;
  m.melecc[p] = 0;
  surf_new_element(m, base, node, far, m.melmat[e - 1], m.melgeo[e - 1], m.melloc[e - 1], far_ecc);
  SurfImp_01(node, base, a, dir, m, load_rows, nopt, opt, 1, lpu, ierr);
}

void SurfImp_03(int e, int iend, int base, double a, double* dir, SurfImpModel& m,
                double* load_rows, int nopt, const double* opt, int lpu, int& ierr) {
  const int p = m.mnpc[m.mpmnpc[e - 1] - 1 + iend - 1];
  const std::int32_t struck[1] = {e};
  surf_generate(p, base, a, dir, m, load_rows, nopt, opt, 1, 1, struck, false, lpu, ierr);
}

void SurfImp_04(int e, int iend, int base, double a, SurfImpModel& m, int nopt, const double* opt,
                int lpu, int& ierr) {
  double x[6];
  if (!surf_ends(m, e, x, lpu)) {
    ierr = -1;
    return;
  }
  const double sign = iend == 1 ? 1.0 : -1.0;
  double dir[3];
  for (int c = 0; c < 3; ++c) dir[c] = sign * (x[c] - x[3 + c]) * 1e-8;
  const int slot = m.mpmnpc[e - 1] - 1 + iend - 1;
  const int p = m.mnpc[slot];
  m.mnpc[slot] = *m.nnp + 1;
  SurfImp_01(p, base, a, dir, m, nullptr, nopt, opt, 0, lpu, ierr);
  if (ierr != 0) m.mnpc[slot] = p;
}

void Pro_SurfImp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& nnp,
                 int& nel, int& nma, std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mnpc,
                 std::int32_t* mpmnpc, std::int32_t* meltyp, std::int32_t* melgeo,
                 std::int32_t* melmat, std::int32_t* melecc, std::int32_t* melloc, double* tcoord,
                 const double* ecc, const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr,
                 std::int32_t* matyp, std::int32_t* mexmat, double* tmapa, int mxmapr, int nldcs,
                 const std::int32_t* mexloa, int nnploa, double* nodal_loads, double* zloc,
                 int mxsrfimp, std::int32_t* msurfimp, double* tsurfimp, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kKey = "SURFIMP";
  constexpr int kBase = 8800000;
  const SlotRecords records = records_of(keyword_slot(kKey), ifirst, ilast, rwa);
  if (records.empty()) return;
  auto fail = [&](const std::string& detail) {
    say(lpu, "*** ERROR IN Pro_SurfImp ***");
    say(lpu, quote_read_line(kKey));
    say(lpu, detail);
    ierr = -1;
  };
  auto bad = [&](std::string_view text, int value) {
    fail(int_line("   " + std::string(text) + " ", value));
  };
  if (!records_of(keyword_slot("BIMPACT"), ifirst, ilast, rwa).empty())
    return fail("   *BIMPACT* is not allowed !!");

  SurfImpModel m;
  m.nnp = &nnp;
  m.nel = &nel;
  m.nma = &nma;
  m.mnpex = mnpex;
  m.melex = melex;
  m.mnpc = mnpc;
  m.mpmnpc = mpmnpc;
  m.meltyp = meltyp;
  m.melgeo = melgeo;
  m.melmat = melmat;
  m.melecc = melecc;
  m.melloc = melloc;
  m.tcoord = tcoord;
  m.ecc = ecc;
  m.mgetyp = mgetyp;
  m.tcrgeo = tcrgeo;
  m.mxgepr = mxgepr;
  m.matyp = matyp;
  m.mexmat = mexmat;
  m.tmapa = tmapa;
  m.mxmapr = mxmapr;
  m.zloc = zloc;
  m.mxsrfimp = mxsrfimp;
  m.msurfimp = msurfimp;
  m.tsurfimp = tsurfimp;

  for (InputRecord r : records) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 4) return fail("   Too few parameters specified");
    const int option = r.iv(1);
    if (option != 1 && option != 2) return bad("Illegal Option              :", option);
    // The fixed values of the record's form, then up to four optional ones.
    int fixed = 4;
    if (option == 1) {
      const int kind = r.iv(3);
      if (kind != 1 && kind != 2) continue;
      fixed = kind == 1 ? 8 : 9;
    }
    if (n < fixed) return fail("   Too few parameters specified");
    double opt[4] = {0.0, 0.0, 0.0, 0.0};
    const int nopt = std::min(n - fixed, 4);
    for (int k = 0; k < nopt; ++k) opt[k] = r.v(fixed + 1 + k);
    int st = 0;
    if (option == 1) {
      const int lc = r.iv(2);
      if (lc < 1) return bad("Illegal loadcase number     :", lc);
      const int k = IPOSIN(lc, mexloa, nldcs);
      if (k == 0) return bad("Nonexistent                 :", lc);
      double* rows = nodal_loads + static_cast<std::ptrdiff_t>(k - 1) * 6 * nnploa;
      if (r.iv(3) == 1) {
        const int id = r.iv(4);
        const int node = id >= 1 ? IPOSIN(id, mnpex, nnp) : 0;
        if (node == 0) return bad("Illegal Node    ID          :", id);
        double dir[3] = {r.v(6), r.v(7), r.v(8)};
        SurfImp_01(node, kBase, r.v(5), dir, m, rows, nopt, opt, 1, lpu, st);
      } else {
        const int id = r.iv(4);
        const int e = id >= 1 ? IPOSIN(id, melex, nel) : 0;
        if (e == 0) return bad("Illegal external elem number:", id);
        const int position = r.iv(5);
        double dir[3] = {r.v(7), r.v(8), r.v(9)};
        if (position == 3) {
          SurfImp_02(e, kBase, r.v(6), dir, m, rows, nopt, opt, lpu, st);
        } else if (position == 1 || position == 2) {
          SurfImp_03(e, position, kBase, r.v(6), dir, m, rows, nopt, opt, lpu, st);
        } else {
          return bad("Illegal elemnt position     :", position);
        }
      }
    } else {
      const int id = r.iv(2), end = r.iv(3);
      if (id < 1) return bad("Illegal external elem number:", id);
      if (end != 1 && end != 2) return bad("Only end-1 and 2 possible   :", end);
      const int e = IPOSIN(id, melex, nel);
      if (e == 0) return bad("Illegal external elem number:", id);
      SurfImp_04(e, end, kBase, r.v(4), m, nopt, opt, lpu, st);
    }
    if (st != 0) {
      say(lpu, "*** ERROR IN Pro_SurfImp ***");
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
