// The corotated shells: the four-node shell (QuadSh10 to QuadSh14) and the
// three-node shell (TriSh10 to TriSh13) of model code 1, and the four-node
// stiffened-panel shell of model code 2 (QuadSh20 to QuadSh23). All keep
// their state in a history record of the same scheme (a header of block
// starts, element data from word o, a working and a converged section
// state, the stored tangent and internal force) and hand the mechanics to
// a corotated kernel; they differ in the node count, the positions of the
// element data, the kernel and the material-state words per point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/shells/corotated/kernel_entries.h"
#include "elements/shells/shell_post_step.h"
#include "elements/shells/shell_result_list.h"
#include "elements/shells/shell_workers.h"
#include "model/element_geometry.h"
#include "model/material_input.h"
#include "model/temperature_reduction.h"

namespace zanto {

namespace {

// The stresses and slopes of the material curve are kept divided by this.
constexpr double kCurveDivisor = 1.12;
// Material word 8 of a stiffened panel below this is taken as 1.0.
constexpr double kPanelTinyWord8 = 1e-20;
// A stiffness request recomputes only when the temperature moves more.
constexpr double kRecallTemperatureStep = 0.001;

// The shape of one kind's history record: the header values and the
// positions of the element data as offsets from o (history word o + k).
struct CorotatedLayout {
  ShellHistoryKind kind;
  int nodes;
  int length, u, w, v, d, points;  // header words 1, 3 to 6 and 11
  int coords, ecc_flags, offsets, props, translations;
  int release_count, release_factor;  // -1: no release
  int temp0, activation, prev_strain, rate, rate_factor, rate_code;
  int soften, s2, soften_sw, thick_factor, thickness, thin_sw, usrfrac, s3, b, e, mb, mb_sw;
  std::string_view init, stiffness, update, final_update;
  int r = 5;            // material-state words per point
  bool panel = false;   // stiffened panel: its own kernel and material curve
};

constexpr CorotatedLayout kQuadLayout = {
    ShellHistoryKind::Quad1, 4, kQuadSh1HistoryLength, 91, 186, 762, 786, 5, 6, 18, 22, 34, 45, 57, 58, 59, 60,
    61, 62, 63, 64, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78,
    "QuadSh10", "QuadSh11", "QuadSh12", "QuadSh13"};

constexpr CorotatedLayout kTriLayout = {
    ShellHistoryKind::Tri1, 3, kTriSh1HistoryLength, 81, 157, 481, 499, 4, 6, 15, 18, 27, 45, -1, -1, 38, 41,
    42, 43, 44, 54, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
    "TriSh10", "TriSh11", "TriSh12", "TriSh13"};

// The stiffened-panel shell, 930 + 10 R words: R = 5 for material types 1
// and 10, 15 for type 22. No thinning and no membrane/bending factor.
constexpr CorotatedLayout kPanelLayout5 = {
    ShellHistoryKind::Quad2, 4, 980, 191, 286, 862, 886, 5, 6, 18, 22, 80, 45, 57, 58, 59, 60,
    61, 62, 63, 64, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, -1, -1,
    "QuadSh20", "QuadSh21", "QuadSh22", "QuadSh23", 5, true};

constexpr CorotatedLayout kPanelLayout15 = {
    ShellHistoryKind::Quad2, 4, 1080, 191, 336, 912, 936, 5, 6, 18, 22, 80, 45, 57, 58, 59, 60,
    61, 62, 63, 64, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, -1, -1,
    "QuadSh20", "QuadSh21", "QuadSh22", "QuadSh23", 15, true};

// The panel's layout from its record length (word 1).
const CorotatedLayout& panel_layout(const double* hist) {
  return std::fabs(hist[0]) == kPanelLayout15.length ? kPanelLayout15 : kPanelLayout5;
}

constexpr int kDataStart = 11;  // o

// The history record seen through its header.
struct ShellRecord {
  double* h;
  double& at(int word) const { return h[word - 1]; }   // 1-based word
  double& el(int k) const { return h[o() + k - 1]; }   // word o + k
  int o() const { return nint(h[1]); }
  int u() const { return nint(h[2]); }
  int w() const { return nint(h[3]); }
  int v() const { return nint(h[4]); }
  int d() const { return nint(h[5]); }
  int p() const { return std::abs(nint(el(0))); }
  int q() const { return nint(el(1)); }
  int r() const { return nint(el(2)); }
  int state_length() const { return w() - u(); }
  double* ptr(int word) const { return h + (word - 1); }
  int release_count(const CorotatedLayout& L) const {
    return L.release_count < 0 ? 0 : nint(el(L.release_count));
  }
};

void worker_fails(std::string_view name, int lpu, int& ierr) {
  write_error_in(lpu, name);
  ierr = -1;
}

// True when the record carries the header its initiation wrote; a record
// never initiated (zeros) would send the block starts outside it.
bool record_initiated(const CorotatedLayout& L, const ShellRecord& s) {
  return std::fabs(s.at(1)) == L.length && nint(s.at(2)) == kDataStart && s.u() == L.u &&
         s.w() == L.w && s.v() == L.v && s.d() == L.d && nint(s.at(7)) == L.length + 1;
}

// Initiation shared by the four- and three-node shells; the codes are
// settled by the caller.
void corotated_initiate(const CorotatedLayout& L, int iel, const std::int32_t* mnpc,
                        const std::int32_t* mpmnpc, const std::int32_t* melmat,
                        const std::int32_t* melgeo, const std::int32_t* melecc,
                        const double* ecc, const double* tcoord, int mxmapr,
                        const double* tmapa, int mxgepr, const double* tcrgeo,
                        const double* disp, const double* temps, int activation, double usrfrac,
                        const double* thapa, int mxhapr, int ithinsw, int isoftsw,
                        int kernel_code, int section_code, double chktemp, int ishootsw,
                        double* hist) {
  const ShellRecord s{hist};
  const int first = mpmnpc[iel - 1] - 1;
  const int m = melmat[iel - 1];
  const int geo = melgeo[iel - 1];
  s.at(1) = -L.length;
  s.at(2) = kDataStart;
  s.at(3) = L.u;
  s.at(4) = L.w;
  s.at(5) = L.v;
  s.at(6) = L.d;
  for (int k = 7; k <= 10; ++k) s.at(k) = L.length + 1;
  s.el(0) = L.points;
  s.el(1) = 1;
  s.el(2) = L.r;
  s.el(3) = tcrgeo[(geo - 1) * mxgepr];
  s.el(4) = kernel_code;
  s.el(5) = section_code;

  for (int k = 0; k < L.nodes; ++k) {
    const int node = mnpc[first + k];
    for (int c = 0; c < 3; ++c) {
      s.el(L.coords + 3 * k + c) = tcoord[3 * (node - 1) + c];
      s.el(L.translations + 3 * k + c) = disp[6 * (node - 1) + c];
    }
    const int entry = melecc[first + k];
    double ex = 0.0, ey = 0.0, ez = 0.0;
    if (entry >= 1) ECCXYZ(ecc + 9 * (entry - 1), 9, ex, ey, ez);
    s.el(L.ecc_flags + k) = entry >= 1 ? 1.0 : 0.0;
    s.el(L.offsets + 3 * k) = ex;
    s.el(L.offsets + 3 * k + 1) = ey;
    s.el(L.offsets + 3 * k + 2) = ez;
  }

  // The material curve: explicit points (formulation code -3) or defaults,
  // rebuilt around a user fracture value, stretched at a high check
  // temperature, then ordered and given its slopes. The stiffened panel
  // always starts from the defaults and takes no check temperature.
  auto mat = v1(tmapa + (m - 1) * mxmapr);
  double e_mod = mat(1), fy = mat(3);
  const int formulation = !L.panel && std::fabs(mat(6)) < 10.0 ? nint(mat(6)) : 0;
  double a = 0.0, b = 0.0, e = 0.0, ca = 0.0, cb = 0.0;
  if (formulation == -3) {
    ca = mat(7), a = mat(8), cb = mat(9), b = mat(10), e = mat(11);
  } else {
    STRMDF(e_mod, fy, a, b, ca, cb, e);
  }
  Sh_CrvFrac(e_mod, fy, a, b, e, usrfrac, ca);
  if (!L.panel) Sh_CrvTemp(chktemp, a, b, e);
  double s1 = 0.0, s2 = 0.0, s3 = 0.0;
  Sh_CrvSlope(e_mod, fy, a, b, ca, cb, e, s1, s2, s3);

  double rate_code = 0.0, rate_d = 0.0, rate_q = 0.0;
  if (mxhapr >= 31) {
    auto hard = v1(thapa + (m - 1) * mxhapr);
    rate_code = nint(hard(29));
    rate_d = hard(30);
    rate_q = hard(31);
  }

  const double props[11] = {e_mod,
                            mat(2),
                            fy / kCurveDivisor,
                            s1 / kCurveDivisor,
                            mat(5),
                            ca / kCurveDivisor,
                            a,
                            cb / kCurveDivisor,
                            1.0,
                            1.0,
                            1.0};
  std::copy_n(props, 11, s.ptr(s.o() + L.props));
  // The panel's slopes beyond the first segment stay undivided.
  const double slope_divisor = L.panel ? 1.0 : kCurveDivisor;
  if (L.panel) {
    // Entries 12 to 14: material words 6 to 8 (word 8 of 0 taken as 1.0),
    // then five zeros.
    auto word = [&](int k) { return k <= mxmapr ? mat(k) : 0.0; };
    s.el(L.props + 11) = word(6);
    s.el(L.props + 12) = word(7);
    s.el(L.props + 13) = word(8) < kPanelTinyWord8 ? 1.0 : word(8);
    for (int k = 14; k <= 18; ++k) s.el(L.props + k) = 0.0;
  }
  if (L.release_count >= 0) {
    s.el(L.release_count) = 0.0;
    s.el(L.release_factor) = 0.0;
  } else {
    s.el(L.temp0 + 1) = 0.0;
    s.el(L.temp0 + 2) = 0.0;
  }
  s.el(L.temp0) = temps[0];
  s.el(L.activation) = activation;
  s.el(L.prev_strain) = 0.0;
  s.el(L.rate) = 0.0;
  s.el(L.rate_factor) = 1.0;
  s.el(L.rate_code) = rate_code;
  s.el(L.rate_code + 1) = rate_d;
  s.el(L.rate_code + 2) = rate_q;
  s.el(L.soften) = 1.0;
  s.el(L.s2) = s2 / slope_divisor;
  s.el(L.soften_sw) = isoftsw;
  s.el(L.thick_factor) = 1.0;
  s.el(L.thickness) = s.el(3);
  s.el(L.thin_sw) = ithinsw;
  s.el(L.usrfrac) = usrfrac;
  s.el(L.s3) = s3 / slope_divisor;
  s.el(L.b) = b;
  s.el(L.e) = e;
  if (L.mb >= 0) {
    s.el(L.mb) = 1.0;
    s.el(L.mb_sw) = ishootsw;
  }
}

// The kernel call of the stiffness and update phases: temperature factors,
// the element's node data and corElement. The kernel writes its tangent
// (by rows) into the stored stiffness and the internal force into fe.
void corotated_kernel_call(const CorotatedLayout& L, int commit, int iel,
                           const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                           const double* disp, const double* tnrot, const ShellRecord& s,
                           double temperature, int mxdppr, const std::int32_t* matdep,
                           const double* tmpdep, double* fe, double* frame, int lpu, int& ierr) {
  const int n = L.nodes;
  const int first = mpmnpc[iel - 1] - 1;
  const int pq = s.p() * s.q();
  const double t = s.el(3) * s.el(L.thick_factor);
  const int kernel_code = itrunc(s.el(4));
  const int section_code = itrunc(s.el(5));
  int ecc_flags[4] = {}, trans_flags[4] = {};
  double u[12] = {}, rot[36] = {}, temps[4] = {};
  for (int k = 0; k < n; ++k) {
    const int node = mnpc[first + k];
    ecc_flags[k] = nint(s.el(L.ecc_flags + k));
    for (int c = 0; c < 3; ++c)
      u[3 * k + c] = disp[6 * (node - 1) + c] - s.el(L.translations + 3 * k + c);
    std::copy_n(tnrot + 9 * (node - 1), 9, rot + 9 * k);
    temps[k] = temperature;
  }

  int st = 0;
  const double ke = TMPRED_2("EMOD", temperature, matdep, tmpdep, mxdppr, lpu, st);
  const double ky = TMPRED_2("YIELD", temperature, matdep, tmpdep, mxdppr, lpu, st);
  const double ka = TMPRED_2("EXP", temperature, matdep, tmpdep, mxdppr, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  const double mb = L.mb >= 0 ? s.el(L.mb) : 1.0;
  const double strength = ky * s.el(L.rate_factor) * s.el(L.soften) * mb;
  s.el(L.props + 9) = strength;
  s.el(L.props + 10) = ke;

  const double refvec[3] = {};
  const double* nodesys[4] = {};
  double* wa = s.ptr(s.u());
  double* wb = wa + 6 * pq;
  double* wc = wb + 8 * pq;
  // The stiffened panel has its own kernel entry (15 material words per
  // point); both take the same arguments.
  const auto kernel = L.panel ? StfPan_00 : corElement;
  kernel(commit, kernel_code, section_code, ecc_flags, trans_flags, s.ptr(s.o() + L.props), &t,
         refvec, s.ptr(s.o() + L.coords), s.ptr(s.o() + L.offsets), u, rot, nodesys, frame, wc,
         wa, wb, fe, s.ptr(s.w()), 1, ke, strength, ka, temps);
}

// The element stiffness handed to the caller: the symmetric part of the
// stored tangent (the kernel's, by rows). The kernel's tangent is
// unsymmetric in its geometric terms, and the equation system takes every
// element matrix as symmetric, reading one triangle of it; the symmetric
// part is the tangent such a system can use (the rotations of a shell bent
// far, a strip rolled past three quarters of a circle by an end moment,
// make one triangle of the unsymmetric matrix an indefinite tangent whose
// iterations diverge).
void hand_on_stiffness(const double* stored_k, int nd, double* ek) {
  for (int j = 0; j < nd; ++j)
    for (int i = 0; i < nd; ++i) ek[i + nd * j] = 0.5 * (stored_k[i + nd * j] + stored_k[j + nd * i]);
}

void copy_converged_to_working(const ShellRecord& s) {
  std::copy_n(s.ptr(s.d()), s.state_length(), s.ptr(s.u()));
}

void corotated_stiffness(const CorotatedLayout& L, int iel, double* ek, double* fcorr,
                         const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                         const double* disp, double* fe, const double* tnrot, double* hist,
                         const double* tempi, int iter, const double* temps, int mxdppr,
                         const std::int32_t* matdep, const double* tmpdep, double* trot, int lpu,
                         int& ierr) {
  const ShellRecord s{hist};
  if (!record_initiated(L, s)) return worker_fails(L.stiffness, lpu, ierr);
  const int nd = 6 * L.nodes;
  const bool is_new = s.at(1) < 0.0;
  if (is_new) s.at(1) = -s.at(1);
  double* stored_k = s.ptr(s.w());
  double* stored_f = s.ptr(s.v());

  if (!is_new && std::fabs(tempi[0]) <= kRecallTemperatureStep) {
    const int count = s.release_count(L);
    if (count >= 1 && iter == 0) {
      // A released element loses its stiffness and force step by step.
      const double f = std::fmax(1.0 - count / 20.0, 0.01);
      for (int i = 0; i < nd * nd; ++i) stored_k[i] *= f;
      for (int i = 0; i < nd; ++i) stored_f[i] *= f;
      s.el(L.release_count) = count + 1;
      s.el(L.release_factor) = f;
    }
    hand_on_stiffness(stored_k, nd, ek);
    std::copy_n(stored_f, nd, fe);
    std::fill_n(fcorr, nd, 0.0);
    return;
  }

  copy_converged_to_working(s);
  double temperature = temps[0] - s.el(L.temp0);
  if (iter == 0) temperature += tempi[0];
  double frame[9] = {};
  corotated_kernel_call(L, 0, iel, mnpc, mpmnpc, disp, tnrot, s, temperature, mxdppr, matdep,
                        tmpdep, fe, frame, lpu, ierr);
  if (ierr != 0) return;
  if (iter == 0)
    for (int i = 0; i < nd; ++i) fcorr[i] = stored_f[i] - fe[i];
  std::copy_n(fe, nd, stored_f);
  hand_on_stiffness(stored_k, nd, ek);
  if (trot != nullptr) std::copy_n(frame, 9, trot);
}

void corotated_update(const CorotatedLayout& L, int iel, const std::int32_t* mnpc,
                      const std::int32_t* mpmnpc, const double* disp, double* fe,
                      const double* tnrot, double* hist, const double* temps, int mxdppr,
                      const std::int32_t* matdep, const double* tmpdep, double* trot, int lpu,
                      int& ierr) {
  const ShellRecord s{hist};
  const int nd = 6 * L.nodes;
  if (s.at(1) < 0.0 || !record_initiated(L, s)) return worker_fails(L.update, lpu, ierr);
  copy_converged_to_working(s);
  double* stored_f = s.ptr(s.v());
  if (s.release_count(L) >= 1) {
    std::copy_n(stored_f, nd, fe);
    return;
  }
  double frame[9] = {};
  corotated_kernel_call(L, 1, iel, mnpc, mpmnpc, disp, tnrot, s, temps[0] - s.el(L.temp0),
                        mxdppr, matdep, tmpdep, fe, frame, lpu, ierr);
  if (ierr != 0) return;
  std::copy_n(fe, nd, stored_f);
  if (trot != nullptr) std::copy_n(frame, 9, trot);
}

void corotated_final_update(const CorotatedLayout& L, double* hist, double* fe, double* relpa,
                            double tdelta, int lpu, int& ierr) {
  const ShellRecord s{hist};
  if (s.at(1) < 0.0 || !record_initiated(L, s)) return worker_fails(L.final_update, lpu, ierr);
  std::copy_n(s.ptr(s.u()), s.state_length(), s.ptr(s.d()));
  const int pq = s.p() * s.q();
  double* wa = s.ptr(s.u());
  double* wb = wa + 6 * pq;
  double* wc = wb + 8 * pq;
  if (s.release_count(L) >= 1) {
    const double f = s.el(L.release_factor);
    for (int i = 0; i < 6 * pq; ++i) wa[i] *= f;
  }
  const double* props = s.ptr(s.o() + L.props);
  int st = 0;
  ShRes_List(s.p(), s.q(), s.r(), wc, wa, wb, fe, s.el(L.thickness), props, lpu, st);
  if (st != 0) return worker_fails(L.final_update, lpu, ierr);
  ShRes_RelPa(props, relpa, fe);
  ShRes_Soften(hist, fe, tdelta, L.kind);
  if (L.panel) return;
  ShRes_Thin(hist, fe, L.kind);
  ShRes_MbFac(hist, fe, L.kind);
}

}  // namespace

// ---------------------------------------------------------- material curve

void Sh_CrvFrac(double& e_mod, double& fy, double& a, double& b, double& e, double& usrfrac,
                double& ca) {
  if (usrfrac < 0.0) return;
  const double ey = fy / e_mod;
  const double slope = (ca - fy) / (a - ey);
  b = usrfrac;
  a = 2.0 * usrfrac / 3.0;
  if (ey > usrfrac) b = 2.0 * ey;
  e = 2.0 * b;
  if (a > b) a = 2.0 * b / 3.0;
  ca = fy + slope * (a - ey);
}

void Sh_CrvTemp(double& chktemp, double& a, double& b, double& e) {
  if (chktemp < 400.0) return;
  const double f = 1.0 + (chktemp - 400.0) / 800.0;
  a *= f;
  b *= f;
  e *= f;
}

void Sh_CrvSlope(double& e_mod, double& fy, double& a, double& b, double& ca, double& cb,
                 double& e, double& s1, double& s2, double& s3) {
  const double ey = fy / e_mod;
  if (a < ey) a = ey + 0.1;
  if (b < a) b = 1.5 * a;
  if (e < b) e = 2.0 * b;
  s1 = (ca - fy) / (a - ey);
  s2 = (cb - ca) / (b - a);
  s3 = (0.0 - cb) / (e - b);
}

// ------------------------------------------------------- four-node shell

void QuadSh10(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melmat, const std::int32_t* melgeo,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, int mxmapr,
              const double* tmapa, int mxgepr, const double* tcrgeo, const double* disp,
              const double* temps, int activation, double usrfrac, const double* thapa,
              int mxhapr, int ithinsw, int isoftsw, const std::int32_t* matyp,
              const std::int32_t* mgetyp, int ishelm, int ishmat, double chktemp, int ishootsw,
              double* hist, int nhist, int lpu, int& ierr) {
  (void)mgetyp;
  (void)ishelm;
  const int type = matyp[melmat[iel - 1] - 1];
  int section_code = ishmat;
  if (type == 10) section_code = 1;
  // Every four-node element goes to the kernel's only four-node code.
  const int kernel_code = 40;
  if ((type != 1 && type != 10) || nhist != kQuadLayout.length)
    return worker_fails("QuadSh10", lpu, ierr);
  corotated_initiate(kQuadLayout, iel, mnpc, mpmnpc, melmat, melgeo, melecc, ecc, tcoord, mxmapr,
                     tmapa, mxgepr, tcrgeo, disp, temps, activation, usrfrac, thapa, mxhapr,
                     ithinsw, isoftsw, kernel_code, section_code, chktemp, ishootsw, hist);
}

void QuadSh11(int iel, double* ek, double* fcorr, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* disp, double* fe, const double* tnrot,
              double* hist, const double* tempi, int iter, const double* temps, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr) {
  corotated_stiffness(kQuadLayout, iel, ek, fcorr, mnpc, mpmnpc, disp, fe, tnrot, hist, tempi,
                      iter, temps, mxdppr, matdep, tmpdep, nullptr, lpu, ierr);
}

void QuadSh12(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* disp,
              double* fe, const double* tnrot, double* hist, const double* temps, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr) {
  corotated_update(kQuadLayout, iel, mnpc, mpmnpc, disp, fe, tnrot, hist, temps, mxdppr, matdep,
                   tmpdep, nullptr, lpu, ierr);
}

void QuadSh13(double* hist, double* fe, double* relpa, double tdelta, int lpu, int& ierr) {
  corotated_final_update(kQuadLayout, hist, fe, relpa, tdelta, lpu, ierr);
}

void QuadSh14(double* hist, int lpu, int& ierr) {
  // The stiffened panel keeps its release counter at the same word.
  const ShellRecord s{hist};
  const CorotatedLayout& L =
      std::fabs(s.at(1)) == kQuadLayout.length ? kQuadLayout : panel_layout(hist);
  if (s.at(1) < 0.0 || !record_initiated(L, s)) return worker_fails("QuadSh14", lpu, ierr);
  s.el(L.release_count) = 1.0;
}

// ------------------------------------------------------ three-node shell

void TriSh10(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
             const std::int32_t* melmat, const std::int32_t* melgeo, const std::int32_t* melecc,
             const double* ecc, const double* tcoord, int mxmapr, const double* tmapa,
             int mxgepr, const double* tcrgeo, const std::int32_t* matyp,
             const std::int32_t* mgetyp, int ishelm, int ishmat, const double* disp,
             const double* temps, int activation, double usrfrac, const double* thapa,
             int mxhapr, int ithinsw, int isoftsw, double chktemp, int ishootsw, double* hist,
             int nhist, int lpu, int& ierr) {
  (void)mgetyp;
  const int type = matyp[melmat[iel - 1] - 1];
  int section_code = ishmat, kernel_code = ishelm;
  if (type == 10) section_code = 1;
  if (section_code == 6) kernel_code = 30;
  if (kernel_code == 31) section_code = 1;
  if ((type != 1 && type != 10) || nhist != kTriLayout.length)
    return worker_fails("TriSh10", lpu, ierr);
  corotated_initiate(kTriLayout, iel, mnpc, mpmnpc, melmat, melgeo, melecc, ecc, tcoord, mxmapr,
                     tmapa, mxgepr, tcrgeo, disp, temps, activation, usrfrac, thapa, mxhapr,
                     ithinsw, isoftsw, kernel_code, section_code, chktemp, ishootsw, hist);
}

void TriSh11(int iel, double* ek, double* fcorr, const std::int32_t* mnpc,
             const std::int32_t* mpmnpc, const double* disp, double* fe, const double* tnrot,
             double* hist, const double* tempi, int iter, const double* temps, int mxdppr,
             const std::int32_t* matdep, const double* tmpdep, double* trot, int lpu, int& ierr) {
  corotated_stiffness(kTriLayout, iel, ek, fcorr, mnpc, mpmnpc, disp, fe, tnrot, hist, tempi,
                      iter, temps, mxdppr, matdep, tmpdep, trot, lpu, ierr);
}

void TriSh12(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* disp,
             double* fe, const double* tnrot, double* hist, const double* temps, int mxdppr,
             const std::int32_t* matdep, const double* tmpdep, double* trot, int lpu, int& ierr) {
  corotated_update(kTriLayout, iel, mnpc, mpmnpc, disp, fe, tnrot, hist, temps, mxdppr, matdep,
                   tmpdep, trot, lpu, ierr);
}

void TriSh13(double* hist, double* fe, double* relpa, double tdelta, int lpu, int& ierr) {
  corotated_final_update(kTriLayout, hist, fe, relpa, tdelta, lpu, ierr);
}

// ------------------------------------------------- stiffened-panel shell

void QuadSh20(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melmat, const std::int32_t* melgeo,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, int mxmapr,
              const double* tmapa, int mxgepr, const double* tcrgeo, const double* disp,
              const double* temps, int activation, double usrfrac, const double* thapa,
              int mxhapr, int ithinsw, int isoftsw, const std::int32_t* matyp,
              const std::int32_t* mgetyp, int ishelm, int ishmat, double* hist, int nhist,
              int lpu, int& ierr) {
  (void)ishelm;
  const int type = matyp[melmat[iel - 1] - 1];
  if (type != 1 && type != 10 && type != 22) return worker_fails("QuadSh20", lpu, ierr);
  const int section_code = type == 10 ? 1 : ishmat + 10;
  // The stiffened-panel material takes section codes 1 and 16 only: any
  // other is refused here rather than at the first stiffness. Every
  // four-node element goes to the kernel's only four-node code.
  if (section_code != 1 && section_code != 16) return worker_fails("QuadSh20", lpu, ierr);
  const int kernel_code = 40;
  const CorotatedLayout& L = type == 22 ? kPanelLayout15 : kPanelLayout5;
  if (nhist != L.length) return worker_fails("QuadSh20", lpu, ierr);
  corotated_initiate(L, iel, mnpc, mpmnpc, melmat, melgeo, melecc, ecc, tcoord, mxmapr, tmapa,
                     mxgepr, tcrgeo, disp, temps, activation, usrfrac, thapa, mxhapr, ithinsw,
                     isoftsw, kernel_code, section_code, 0.0, 0, hist);
  // Last, a copy of the panel's geometry record (geometry type 18, at most
  // 80 words).
  const int geo = melgeo[iel - 1];
  if (mgetyp[geo - 1] != 18 || mxgepr > 80) return worker_fails("QuadSh20", lpu, ierr);
  const ShellRecord s{hist};
  s.at(110) = mxgepr;
  std::copy_n(tcrgeo + (geo - 1) * mxgepr, mxgepr, s.ptr(111));
}

void QuadSh21(int iel, double* ek, double* fcorr, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* disp, double* fe, const double* tnrot,
              double* hist, const double* tempi, int iter, const double* temps, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr) {
  corotated_stiffness(panel_layout(hist), iel, ek, fcorr, mnpc, mpmnpc, disp, fe, tnrot, hist,
                      tempi, iter, temps, mxdppr, matdep, tmpdep, nullptr, lpu, ierr);
}

void QuadSh22(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* disp,
              double* fe, const double* tnrot, double* hist, const double* temps, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr) {
  corotated_update(panel_layout(hist), iel, mnpc, mpmnpc, disp, fe, tnrot, hist, temps, mxdppr,
                   matdep, tmpdep, nullptr, lpu, ierr);
}

void QuadSh23(double* hist, double* fe, double* relpa, double tdelta, int lpu, int& ierr) {
  corotated_final_update(panel_layout(hist), hist, fe, relpa, tdelta, lpu, ierr);
}

}  // namespace zanto
