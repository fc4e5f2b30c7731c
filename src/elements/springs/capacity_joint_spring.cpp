// Spring model 2, the capacity-interaction joint spring (see
// capacity_joint_spring.h).
#include "elements/springs/capacity_joint_spring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/springs/fracture_spring_kernel.h"
#include "numerics/spring_curves.h"
#include "elements/springs/spring_models.h"
#include "joints/joint_records.h"
#include "joints/joint_sections.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kJointSpringLength = 182;
constexpr int kJointSpringScratch = 1000;
constexpr int kJointSpringNv = 25;
// History words (1-based).
constexpr int kJointSpringCur = 22, kJointSpringCom = 97, kJointSpringExps = 172,
              kJointSpringForces = 177, kJointSpringIdofs = 9, kJointSpringLin = 12;
// Words of a state block.
constexpr int kJointXMult = 1, kJointXFract = 2, kJointXYield = 3, kJointXFlag = 4,
              kJointXResidual = 10, kJointXTangent = 11, kJointXForces = 20;
constexpr int kJointSpringDofs[3] = {1, 5, 6};

// X(i) of the block starting at word b.
double& joint_x(double* hist, int b, int i) { return hist[b + i - 2]; }
// Group word w of interacting degree of freedom j (1-based) of a block.
int joint_group(int j, int w) { return 5 + kJointSpringNv * (j - 1) + w - 1; }

const double* joint_slot(const double* tmapa, int mxmapr, int c) {
  return tmapa + static_cast<std::ptrdiff_t>(c - 1) * mxmapr;
}
int joint_curve_of(const double* tmapa, int mxmapr, int mat, int dof) {
  return nint(joint_slot(tmapa, mxmapr, mat)[dof - 1]);
}
// K0 of a curve slot.
double joint_k0(const double* slot) { return slot[nint(slot[6]) - 1]; }

// The copies of the three interacting curves and their plastic curves, in
// fixed scratch storage.
struct JointSpringCurves {
  std::array<double, 3 * kJointSpringScratch> copy{}, plastic{};
  double ke[9] = {}, kdiag[3] = {}, s[3] = {};
  int np2[3] = {}, slot[3] = {};
};

JointSpringCurves& joint_spring_scratch() {
  static JointSpringCurves c;
  return c;
}

// Copies the curves of the element's interacting degrees of freedom; false
// when one has no curve or does not fit the scratch.
bool joint_spring_load(const double* tmapa, int mxmapr, int mat, JointSpringCurves& c) {
  std::fill(c.ke, c.ke + 9, 0.0);
  for (int j = 0; j < 3; ++j) {
    const int slot = joint_curve_of(tmapa, mxmapr, mat, kJointSpringDofs[j]);
    if (slot < 1) return false;
    c.slot[j] = slot;
    double* copy = c.copy.data() + j * kJointSpringScratch;
    std::copy_n(joint_slot(tmapa, mxmapr, slot), std::min(mxmapr, kJointSpringScratch), copy);
    const int k = nint(copy[6]);
    if (k < 1 || k + 2 > kJointSpringScratch) return false;
    c.kdiag[j] = copy[k - 1];
    c.s[j] = copy[k];
    c.np2[j] = nint(copy[k + 1]);
    if (c.np2[j] < 0 || k + 2 + 2 * c.np2[j] > kJointSpringScratch) return false;
    c.ke[4 * j] = c.kdiag[j];
    Crv_PlastShift(c.kdiag[j], c.s[j], copy + k + 2, c.plastic.data() + j * kJointSpringScratch,
                   c.np2[j]);
  }
  return true;
}

FractureCurveSet joint_curve_set(int n, const double* curves, const int* np2, int size) {
  FractureCurveSet set;
  for (int j = 0; j < n; ++j) {
    set.c[j] = curves + j * size;
    set.np[j] = np2[j];
  }
  return set;
}

// The size refusal of Spring21d and Spring22.
bool joint_size_refused(std::string_view routine, int mxmapr, int lpu) {
  if (mxmapr <= kJointSpringScratch) return false;
  unit_write_line(lpu, "**** ERROR IN ROUTINE - " + std::string(routine));
  unit_write_line(lpu, "   MxMaPr exceeds Local Size.      ");
  unit_write_line(lpu, Edit("   Local Size                    : ").i(kJointSpringScratch, 10));
  unit_write_line(lpu, Edit("   Global Size                   : ").i(mxmapr, 10));
  return true;
}

void joint_routine_line(std::string_view text, int lpu) { unit_write_line(lpu, text); }

// The joint algorithm limit on one unit.
void joint_limit_message(int unit, const std::string& joint, const std::string& brace, int dof,
                         double u0, double dlast) {
  unit_write_line(unit, "     -----     JOINT ALGORITHM LIMIT      -----");
  unit_write_line(unit, "     Excessive chord ovalisation.");
  unit_write_line(unit, "     Joint element shortening exceeds chord radius");
  unit_write_line(unit, Edit("     Joint").a(joint).a("       Brace").a(brace).a("     DOF ").i(dof, 1));
  unit_write_line(unit, Edit("     Joint deformation =").e(u0, 12, 3));
  unit_write_line(unit, Edit("     Max   deformation =").e(dlast, 12, 3).a(" x 0.9"));
  unit_write_line(unit, "");
  unit_write_line(unit, "     Use different joint formulation (JNT_FORM) ");
  unit_write_line(unit, "     if results are required beyond this point");
}

}  // namespace

double Crv_LastDisp(const double* slot) {
  const int np = nint(slot[7]);
  return slot[7 + 2 * np];
}

int Spr2_FindConn(int iel, const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nconnect) {
  for (int i = 1; i <= nconnect; ++i) {
    if (mpmjcd[i - 1] >= mpmjcd[i]) return 0;
    if (Jnt_CnJntEl(i, mjcd, mpmjcd) == iel) return i;
  }
  return 0;
}

void Spr2_YieldFn(int mode, int n, const double* f, const double* exps, const double* s,
                  const double* cap, double& yield, double* g, double* dfdcap, int& ierr,
                  int lpu) {
  // The capacity force is S cap: the kernel's reference force S times the
  // normalised capacity cap.
  Spring9_Gam(mode, n, f, exps, s, cap, yield, g, dfdcap, lpu, ierr);
}

void SPRINGSTF(int /*iel*/, int /*mat*/, int n, int state, const double* curves,
               const double* exps, const int* np2, const double* ke, const double* s, int size,
               const double* f, const double* up, double* kt, double* /*hist*/, double& yield,
               int& ierr, int lpu) {
  if (state != 0 && state != 1) {
    unit_write_line(lpu, "**** ERROR IN ROUTINE - SPRINGSTF  ");
    ierr = -1;
    return;
  }
  int st = 0;
  fracture_spring_tangent(n, state, exps, ke, f, up, kt, s, joint_curve_set(n, curves, np2, size),
                          yield, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "**** ERROR IN ROUTINE - SPRINGSTF  ");
    ierr = -1;
  }
}

void Spr2_SubStep(int /*iel*/, int /*mat*/, const double* du, const double* up, const double* f,
                  int n, const double* curves, const double* exps, int& state, const int* np2,
                  const double* ke, const double* s, int size, double& lambda, double* dup,
                  double* df, double* /*hist*/, double& yield, int /*step*/, int& refine,
                  int /*external*/, int& ierr, int lpu) {
  fracture_spring_substep(kJointSpringRule, n, refine, state, exps, ke, f, up, lambda, du, dup, df,
                          s, joint_curve_set(n, curves, np2, size), yield, lpu, ierr);
}

void Spr2_PlasPred(int /*iel*/, int /*mat*/, const double* du, const double* up, const double* f,
                   int n, const double* curves, const double* exps, int& /*state*/,
                   const int* np2, const double* ke, const double* s, int size, double& lambda,
                   double* dup, double* df, double* /*hist*/, double& /*yield*/, int /*step*/,
                   int& refine, int /*external*/, int& ierr, int lpu) {
  refine = 0;
  fracture_spring_predictor(kJointSpringRule, n, exps, ke, f, up, lambda, du, dup, df, s,
                            joint_curve_set(n, curves, np2, size), lpu, ierr);
}

void Spr2_LinStiff(int mat, const double* lin, const double* tmapa, int mxmapr, double* k) {
  const int count = nint(lin[0]);
  for (int i = 1; i <= count; ++i) {
    const int d = nint(lin[i]);
    const int c = joint_curve_of(tmapa, mxmapr, mat, d);
    if (c > 0) k[7 * (d - 1)] = joint_k0(joint_slot(tmapa, mxmapr, c));
  }
}

void Spr2_LinForce(int mat, const double* lin, const double* tmapa, int mxmapr, const double* u,
                   double* f6) {
  const int count = nint(lin[0]);
  for (int i = 1; i <= count; ++i) {
    const int d = nint(lin[i]);
    const int c = joint_curve_of(tmapa, mxmapr, mat, d);
    if (c > 0) f6[d - 1] = joint_k0(joint_slot(tmapa, mxmapr, c)) * u[d - 1];
  }
}

void Spring20(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, int lpu, int& ierr) {
  if (hl != kJointSpringLength) {
    unit_write_line(lpu, "*** Error in Spring20 ***");
    ierr -= 1;
    return;
  }
  std::fill(hist, hist + hl, 0.0);
  const double head[16] = {182, 7, 22, 97, 172, 177, 25, 3, 1, 5, 6, 3, 2, 3, 4, 0};
  std::copy(head, head + 16, hist);
  const double* mat = joint_slot(tmapa, mxmapr, melmat[iel - 1]);
  std::copy(mat + 40, mat + 45, hist + (kJointSpringExps - 1));
}

void Spring21d(int /*iel*/, int mat, int mxmapr, const double* tmapa, double* hist, double* k,
               int lpu, int& ierr) {
  if (joint_size_refused("Spring21d   ", mxmapr, lpu)) {
    ierr = -1;
    return;
  }
  JointSpringCurves& c = joint_spring_scratch();
  int state = nint(joint_x(hist, kJointSpringCom, kJointXFlag));
  // A spring that unloaded in the last update takes the elastic stiffness.
  if (state == 1 && nint(joint_x(hist, kJointSpringCur, kJointXFlag)) == 0) state = 0;
  double f[3], up[3], kt[9] = {}, yield = 0.0;
  for (int j = 1; j <= 3; ++j) {
    up[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 3));
    f[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 4));
  }
  int st = 0;
  if (!joint_spring_load(tmapa, mxmapr, mat, c)) {
    st = -1;
  } else {
    SPRINGSTF(0, mat, 3, state, c.plastic.data(), hist + (kJointSpringExps - 1), c.np2, c.ke, c.s,
              kJointSpringScratch, f, up, kt, hist, yield, st, lpu);
  }
  if (st != 0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spring21d   ", lpu);
    ierr = -1;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      k[(kJointSpringDofs[i] - 1) + 6 * (kJointSpringDofs[j] - 1)] = kt[i + 3 * j];
    }
  }
  std::copy(kt, kt + 9, &joint_x(hist, kJointSpringCur, kJointXTangent));
}

void Spring21_frac(int /*nv*/, const double* block3, int count, const double* idofs,
                   const double* /*ldofs*/, double* k, int lpu, int& ierr) {
  if (block3[kJointXFract - 1] == 0.0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spring21_frac   ", lpu);
    ierr = -1;
    return;
  }
  const double r = block3[kJointXResidual - 1];
  const double* kt = block3 + (kJointXTangent - 1);
  for (int j = 0; j < count; ++j) {
    const int d = nint(idofs[j]);
    k[7 * (d - 1)] = r * kt[4 * j];
  }
}

void Spring21(int iel, int mat, int mxmapr, const double* tmapa, double* hist, double* k,
              double* /*relpa*/, int lpu, int& ierr) {
  std::fill(k, k + 36, 0.0);
  int st = 0;
  if (joint_x(hist, kJointSpringCom, kJointXFract) == 0.0) {
    Spring21d(iel, mat, mxmapr, tmapa, hist, k, lpu, st);
  } else {
    Spring21_frac(kJointSpringNv, hist + (kJointSpringCom - 1), 3, hist + (kJointSpringIdofs - 1),
                  hist + kJointSpringLin, k, lpu, st);
  }
  if (st != 0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spring21    ", lpu);
    ierr = -1;
    return;
  }
  Spr2_LinStiff(mat, hist + (kJointSpringLin - 1), tmapa, mxmapr, k);
}

void Spring2_Aux1(const double* hist, const double* tfle, int nenod, double* fe, int lpu,
                  int& ierr) {
  if (nenod != 1 && nenod != 2) {
    write_error_in(lpu, "Spring2_Aux1");
    ierr = -1;
    return;
  }
  // The record describes itself: word 6 the start of the six local forces;
  // after the first block start the count and the list of the curve degrees
  // of freedom, then the count and the list of the linear ones.
  double f6[6];
  std::copy_n(hist + (nint(hist[5]) - 1), 6, f6);
  const int b1 = nint(hist[1]);
  const int ncurve = nint(hist[b1]);
  const int nlin = nint(hist[b1 + 1 + ncurve]);
  const double* tf = tfle + (nenod == 2 ? 6 : 0);
  for (int i = 1; i <= nlin; ++i) {
    const int d = nint(hist[b1 + 1 + ncurve + i]);
    if (d >= 1 && d <= 6) f6[d - 1] = tf[d - 1];
  }
  for (int i = 0; i < 6; ++i) {
    if (nenod == 1) {
      fe[i] = f6[i];
    } else {
      fe[i] = -f6[i];
      fe[i + 6] = f6[i];
    }
  }
}

void Spring22_frac(int /*nv*/, double* block2, const double* block3, double* f, int lpu,
                   int& ierr) {
  if (block3[kJointXFract - 1] == 0.0) {
    joint_routine_line("**** ERROR IN ROUTINE - Spring22_frac   ", lpu);
    ierr = -1;
    return;
  }
  const double r = std::max(0.9 * block3[kJointXResidual - 1], 0.001);
  block2[kJointXResidual - 1] = r;
  for (int j = 0; j < 3; ++j) f[j] = r * block3[kJointXForces - 1 + j];
}

void Spring22(int iel, int mat, int it, const double* u, int mxmapr, const double* tmapa,
              double* hist, double* /*relpa*/, const std::int32_t* melex,
              const std::int32_t* mnpex, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
              int nconnect, int& ev, int lpu, int& ierr) {
  if (joint_size_refused("Spring22   ", mxmapr, lpu)) {
    ierr = -1;
    return;
  }
  double f6[6] = {};
  ev = 0;
  bool completed = false;
  int flag = 0;
  double u0[3] = {}, f0[3] = {};
  JointSpringCurves& c = joint_spring_scratch();
  if (joint_x(hist, kJointSpringCom, kJointXFract) == 0.0) {
    const int s = nint(joint_x(hist, kJointSpringCom, kJointXFlag));
    double up0[3], du[3];
    for (int j = 1; j <= 3; ++j) {
      u0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 1));
      up0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 3));
      f0[j - 1] = joint_x(hist, kJointSpringCom, joint_group(j, 4));
      du[j - 1] = u[kJointSpringDofs[j - 1] - 1] - u0[j - 1];
    }
    int st = joint_spring_load(tmapa, mxmapr, mat, c) ? 0 : -1;
    FractureSpringStep r;
    if (st == 0) {
      r = fracture_spring_update(kJointSpringRule, 3, hist + (kJointSpringExps - 1), c.ke, f0, up0,
                                 s, du, c.s, joint_curve_set(3, c.plastic.data(), c.np2,
                                                             kJointSpringScratch),
                                 lpu, st);
    }
    if (st != 0) {
      joint_routine_line("**** ERROR IN ROUTINE - Spring22   ", lpu);
      ierr = -1;
      return;
    }
    if (r.code == 0) {
      completed = true;
      flag = r.flag;
      ev = fracture_spring_event(it, s, r.lambda);
      joint_x(hist, kJointSpringCur, kJointXMult) += r.lambda;
      joint_x(hist, kJointSpringCur, kJointXYield) = r.yield;
      joint_x(hist, kJointSpringCur, kJointXFlag) = r.flag;
      for (int j = 1; j <= 3; ++j) {
        const double fj = f0[j - 1] + r.df[j - 1];
        joint_x(hist, kJointSpringCur, joint_group(j, 1)) = u[kJointSpringDofs[j - 1] - 1];
        joint_x(hist, kJointSpringCur, joint_group(j, 3)) = up0[j - 1] + r.dup[j - 1];
        joint_x(hist, kJointSpringCur, joint_group(j, 4)) = fj;
        joint_x(hist, kJointSpringCur, kJointXForces + j - 1) = fj;
        f6[kJointSpringDofs[j - 1] - 1] = fj;
      }
    } else {
      // No sub-division settles the step: the forces start to decay.
      for (int b : {kJointSpringCur, kJointSpringCom}) {
        joint_x(hist, b, kJointXFract) = 1.0;
        joint_x(hist, b, kJointXResidual) = 1.0;
      }
      write_fracture_notice(melex[iel - 1], 0, lpu);
    }
  }
  if (!completed) {
    double f3[3];
    int st = 0;
    Spring22_frac(kJointSpringNv, hist + (kJointSpringCur - 1), hist + (kJointSpringCom - 1), f3,
                  lpu, st);
    if (st != 0) {
      joint_routine_line("**** ERROR IN ROUTINE - Spring22   ", lpu);
      ierr = -1;
      return;
    }
    for (int j = 0; j < 3; ++j) f6[kJointSpringDofs[j] - 1] = f3[j];
  }
  Spr2_LinForce(mat, hist + (kJointSpringLin - 1), tmapa, mxmapr, u, f6);
  std::copy(f6, f6 + 6, hist + (kJointSpringForces - 1));

  if (!completed || flag != 1) return;
  for (int j = 1; j <= 3; ++j) {
    const double* slot = joint_slot(tmapa, mxmapr, c.slot[j - 1]);
    const double fmax = Crv_MaxFrc(slot);
    const double dlast = Crv_LastDisp(slot);
    const double ratio = std::abs(u0[j - 1] / dlast);
    if (std::abs(f0[j - 1] / fmax) < sp(0.1) && ratio > 0.5) {
      ev = 6;
      joint_x(hist, kJointSpringCur, kJointXYield) = -1.0;
    }
    if (u0[j - 1] < 0.0 && ratio > sp(0.9)) {
      const int conn = Spr2_FindConn(iel, mjcd, mpmjcd, nconnect);
      const int node = conn > 0 ? Jnt_CnNode(conn, mjcd, mpmjcd) : 0;
      const std::string joint = Edit().i(node > 0 ? mnpex[node - 1] : 0, 8).str();
      const std::string brace = Edit().i(std::abs(melex[iel - 1] / 10), 8).str();
      joint_limit_message(lpu, joint, brace, j, u0[j - 1], dlast);
      if (lpu != kUnitTerminalOut) {
        joint_limit_message(kUnitTerminalOut, joint, brace, j, u0[j - 1], dlast);
      }
      ierr = -1;
      return;
    }
  }
}

void Spring23(int iel, double* hist, double* relpa, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* /*melex*/,
              const std::int32_t* /*mnpex*/, const std::int32_t* /*mjcd*/,
              const std::int32_t* /*mpmjcd*/, std::int32_t* mfract, int& /*ev*/, int lpu,
              int& ierr) {
  if (hist[0] < 0.0) {
    write_error_in(lpu, "Spring23");
    ierr = -1;
    return;
  }
  std::copy(hist + (kJointSpringCur - 1), hist + (kJointSpringCom - 1),
            hist + (kJointSpringCom - 1));
  double v = -1.0;
  if (mfract[iel - 1] == 0) {
    const int mat = melmat[iel - 1];
    double x[6] = {};
    bool past_peak = false;
    for (int j = 1; j <= 3; ++j) {
      const double* slot =
          joint_slot(tmapa, mxmapr, joint_curve_of(tmapa, mxmapr, mat, kJointSpringDofs[j - 1]));
      const double uj = joint_x(hist, kJointSpringCom, joint_group(j, 1));
      const double fj = joint_x(hist, kJointSpringCom, joint_group(j, 4));
      if (std::abs(uj / Crv_PeakDisp(slot)) > 1.0) past_peak = true;
      x[kJointSpringDofs[j - 1] - 1] = fj / Crv_MaxFrc(slot);
    }
    if (past_peak) {
      v = joint_x(hist, kJointSpringCur, kJointXYield);
    } else {
      int st = 0;
      v = JNTGAM(x, hist + (kJointSpringExps - 1), lpu, st);
    }
  }
  for (int w = 8; w <= 13; ++w) relpa[w - 1] = v + 1.0;
}

}  // namespace zanto
