// Plastic-hinge modification of the classic beam element (see
// plastic_hinge_stiffness.h).
#include "elements/beam/classic/plastic_hinge_stiffness.h"

#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/beam/classic/hinge_sections.h"
#include "elements/beam/classic/section_plasticity.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Position of the section-extension position in the element record.
constexpr int kPlasticHingeStiffnessExtensionSlot = 17;
// Geometry type of the box, whose buckling state enters the shared record.
constexpr int kBox = 3;
// Geometry type of the pipe, whose dent state value is kept.
constexpr int kPipe = 1;
// Residual-strength mode handed to the section evaluation: evaluate.
constexpr int kEvaluateResidual = 1;

// "**** EL01S2 : ERROR RETURN FROM " and the label of the failing step.
void report_return_plastic_hinge_stiffness(int lpu, std::string_view label) {
  if (lpu <= 0) return;
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     **** EL01S2 : ERROR RETURN FROM " + std::string(label));
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
}

// What one active hinge section contributes.
struct Hinge {
  double n[6] = {};   // outward normal of the yield surface
  double z = 0.0;     // yield-function value
  double e = 0.0;     // correction value, in units of the function
  double kp[12] = {}; // K P
  double phi = 0.0;   // distance of the corrected force point from the surface
  double a = 0.0;     // plastic stiffness term n . (K P) + hardening
};

struct SectionInput {
  int s = 1;                 // 1 or 2: the end of the (half) element
  int dent = 1;              // the section's number in the dent record
  const double* thapa = nullptr;
  double tzyb = 0.0;
  const double* yso = nullptr;
  double dinit = 0.0, dcur = 0.0;
  int iloc = 1;              // 1 an end section, 0 the midspan
};

}  // namespace

void EL01S2(const double* f, const double* relpa, const double* section, const double* thapa1,
            const double* thapa2, double tzyb1, double tzyb2, const double* bso1,
            const double* bso2, const double* tempi, const double* yso1, const double* yso2,
            double dinit1, double dinit2, double dcur1, double dcur2, int dentsw, int itype,
            double imp1, double imp2, double imp3, int iter, int igtyp, int lpu, int icase,
            int mode, double* tdent, const double* rscpar, double* trla1, double* trla2,
            double& lambda1, double& lambda2, double* k, double* q, double* kept,
            const double* upl, int idamg, const std::int32_t* m_auxelm, const double* t_auxelm,
            int& ierr) {
  (void)t_auxelm;
  ierr = 0;
  const auto K = [k](int i, int j) -> double& { return k[(i - 1) + 12 * (j - 1)]; };
  const auto Q = v1(q);
  const auto D = v1(tdent);
  const auto A = v1(m_auxelm);

  // 1. Correction vector and auxiliary switch.
  double v[12] = {};
  const int aux = A(1) >= 3 ? A(3) : 0;

  // 2. First-iteration correction of the force point.
  if (iter == 0) {
    if (idamg != 0) {
      EL01DM(idamg, mode, relpa, bso1, bso2, f, v);
    } else {
      const int p = nint(relpa[kPlasticHingeStiffnessExtensionSlot - 1]);
      int itflag = 0;
      const double* tsec = nullptr;
      const double* dtsec = nullptr;
      if (p >= 1) {
        itflag = nint(relpa[p - 1]);
        const int half = (nint(relpa[p]) - 1) / 2;
        tsec = relpa + (p + 1);
        if (p + 1 + half >= 0) dtsec = relpa + (p + 1 + half);
        if (dtsec == nullptr) itflag = 0;
      }
      EL01TP(mode, igtyp, tempi, relpa, tsec, dtsec, bso1, bso2, f, v, itflag, lpu, ierr);
      if (ierr < 0) {
        report_return_plastic_hinge_stiffness(lpu, "EL01TP");
        return;
      }
    }
  }

  // 3, 4. The yield-surface quantities of each active section.
  const bool active[2] = {mode == 1 || mode == 3, mode == 2 || mode == 3};
  SectionInput in[2];
  in[0] = {1, 1, thapa1, tzyb1, yso1, dinit1, dcur1, 1};
  in[1] = {2, icase, thapa2, tzyb2, yso2, dinit2, dcur2, 3 - icase};
  Hinge hinge[2];
  for (int s = 0; s < 2; ++s) {
    if (!active[s]) continue;
    const SectionInput& c = in[s];
    Hinge& h = hinge[s];
    const int o = 6 * s;  // offset of the section's six degrees of freedom
    int st = 0;
    auto fail = [&](std::string_view label) {
      ierr = st < 0 ? st : -1;
      report_return_plastic_hinge_stiffness(lpu, label);
    };

    EL01SH(f, relpa, section, c.thapa, c.dcur, c.dinit, c.s, kept, st);
    if (st < 0) return fail("EL01SH");

    // The section's dent values: depth, a further value, the state value
    // (kept for pipes) and the direction angle.
    const int j = c.dent;
    double shared[9] = {};
    if (igtyp == kBox) {
      shared[0] = D(j);
      shared[1] = D(j + 3);
      shared[2] = D(j + 6);
      shared[3] = D(j + 9);
    }
    double dentst = D(j + 6);
    int impst = 0;
    // The section evaluation only reads the element record.
    EL01PL(f + o, const_cast<double*>(relpa), section, rscpar, c.yso, D(j + 9), D(j + 3), D(j),
           dentst, c.tzyb, igtyp, 1, c.iloc, c.s, lpu, kEvaluateResidual, dentsw, itype, imp1,
           imp2, imp3, h.e, h.z, h.n, impst, shared, upl + o, D(13 + j), nint(D(16 + j)),
           nint(D(13)), m_auxelm, 0, st);
    if (st < 0) return fail("EL01PL");
    if (igtyp == kPipe) D(j + 6) = dentst;
    // The shear forces lower the section's capacity (the yield function
    // takes them) but make no plastic deformation: a hinge rotates and
    // stretches, it does not slip sideways. The flow, and with it the
    // gradient of the return, has no shear part, as the iterated update (the
    // element's axes along the chord of its nodes) and the two-surface
    // hardening (no shear term) have none.
    h.n[1] = h.n[2] = 0.0;

    for (int i = 1; i <= 12; ++i) {
      double sum = 0.0;
      for (int m = 1; m <= 6; ++m) sum += K(i, o + m) * h.n[m - 1];
      h.kp[i - 1] = sum;
    }
    h.phi = -h.z;
    h.a = 0.0;
    for (int m = 1; m <= 6; ++m) {
      h.phi += h.n[m - 1] * (Q(o + m) + v[o + m - 1]);
      h.a += h.n[m - 1] * h.kp[o + m - 1] + h.n[m - 1] * h.n[m - 1] * kept[o + m - 1];
    }
    // On later iterations the force point returns to the surface shifted
    // by the correction value, a value of the interaction function (never a
    // dent depth: the section evaluation gives 0 for a surface that it
    // evaluates as it stands, a dented one included).
    if (iter > 0) h.phi -= h.e;

    if (dentsw == 1) {
      EL01RS(lpu, igtyp, c.s, shared, f + o, h.n, h.a, st);
      if (st < 0) return fail("RSCSTF");
    }
    if (aux == 1) {
      CSCSTF(igtyp, c.s, shared, f + o, h.n, h.a, lpu, st);
      if (st < 0) return fail("CSCSTF");
    } else if (aux != 0) {
      return fail("SWI=2 ");
    }
  }

  // A hinge without plastic stiffness term would divide by zero.
  auto refuse = [&](double value) {
    ZANERR("EL01S2", -101, 0, 0, value, 0.0, "Hinge stiffness term is zero:  ", 0, lpu);
    ierr = -1;
  };

  double* trla[2] = {trla1, trla2};
  double* lambda[2] = {&lambda1, &lambda2};
  if (mode == 1 || mode == 2) {
    // 5. One hinge.
    const int s = mode - 1;
    const Hinge& h = hinge[s];
    if (h.a == 0.0) return refuse(h.a);
    for (int j = 1; j <= 12; ++j)
      for (int i = 1; i <= 12; ++i) K(i, j) -= h.kp[i - 1] * h.kp[j - 1] / h.a;
    const double l = -h.phi / h.a;
    for (int i = 1; i <= 12; ++i) Q(i) += l * h.kp[i - 1];
    *lambda[s] = l;
    for (int m = 0; m < 6; ++m) trla[s][m] = h.n[m];
    for (int i = 0; i < 12; ++i) trla[s][6 + i] = h.kp[i] / h.a;
  } else if (mode == 3) {
    // 6. Two hinges.
    const Hinge& h1 = hinge[0];
    const Hinge& h2 = hinge[1];
    double a12 = 0.0, a21 = 0.0;
    for (int m = 0; m < 6; ++m) {
      a12 += h1.n[m] * h2.kp[m];
      a21 += h2.n[m] * h1.kp[6 + m];
    }
    const double det = h1.a * h2.a - a12 * a21;
    if (det == 0.0) return refuse(det);
    double u1[12], u2[12];
    for (int i = 0; i < 12; ++i) {
      u1[i] = h2.a * h1.kp[i] - a12 * h2.kp[i];
      u2[i] = h1.a * h2.kp[i] - a21 * h1.kp[i];
    }
    for (int j = 1; j <= 12; ++j)
      for (int i = 1; i <= 12; ++i)
        K(i, j) -= (u1[i - 1] * h1.kp[j - 1] + u2[i - 1] * h2.kp[j - 1]) / det;
    const double l1 = -(h2.a * h1.phi - a12 * h2.phi) / det;
    const double l2 = -(h1.a * h2.phi - a21 * h1.phi) / det;
    for (int i = 1; i <= 12; ++i) Q(i) += l1 * h1.kp[i - 1] + l2 * h2.kp[i - 1];
    // 7. The state of both sections.
    lambda1 = l1;
    lambda2 = l2;
    for (int m = 0; m < 6; ++m) {
      trla1[m] = h1.n[m];
      trla2[m] = h2.n[m];
    }
    for (int i = 0; i < 12; ++i) {
      trla1[6 + i] = u1[i] / det;
      trla2[6 + i] = u2[i] / det;
    }
  }
}

}  // namespace zanto
