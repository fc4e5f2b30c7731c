// The corotated shell kernel entries: element codes, rigid motion, and the
// consistency of internal force and tangent with the element's energy.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "elements/shells/corotated/beam_kernels.h"
#include "elements/shells/corotated/corotated_frame.h"
#include "elements/shells/corotated/kernel_entries.h"
#include "elements/shells/corotated_test_support.h"

namespace zanto {
namespace {

using EntryMat3 = std::array<double, 9>;  // by rows

EntryMat3 entry_matmul(const double* a, const double* b) {
  EntryMat3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int m = 0; m < 3; ++m) c[3 * i + j] += a[3 * i + m] * b[3 * m + j];
  return c;
}

void entry_matvec(const double* a, const double* x, double* y) {
  for (int i = 0; i < 3; ++i) y[i] = a[3 * i] * x[0] + a[3 * i + 1] * x[1] + a[3 * i + 2] * x[2];
}

// One element and the state of its nodes. The kernel sees the connection
// points: initial position x0 + offset, translation u + (T - I) offset.
struct EntryElement {
  int elcode = 20;
  int matcode = 1;
  int n = 2;
  std::vector<double> x0, u, t, offsets;
  std::vector<int> ecc, trans;
  std::vector<EntryMat3> nodesys;
  std::vector<double> props = {1000.0, 400.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  std::vector<double> sec = {2.0, 1.5, 1.2, 0.8, 0.3, 0.5};
  std::array<double, 3> vref = {0.0, 0.0, 1.0};
  // Outputs and state arrays (large enough for any code).
  EntryMat3 frame{};
  std::vector<double> f, k, mat_state, stored_nm, stored_strains, temps;

  EntryElement(int code, std::vector<double> pos) : elcode(code), x0(std::move(pos)) {
    n = static_cast<int>(x0.size()) / 3;
    u.assign(3 * n, 0.0);
    offsets.assign(3 * n, 0.0);
    t.assign(9 * n, 0.0);
    for (int m = 0; m < n; ++m) t[9 * m] = t[9 * m + 4] = t[9 * m + 8] = 1.0;
    ecc.assign(n, 0);
    trans.assign(n, 0);
    nodesys.assign(n, EntryMat3{1, 0, 0, 0, 1, 0, 0, 0, 1});
    mat_state.assign(5 * 15, 0.0);
    stored_nm.assign(6 * 5, 0.0);
    stored_strains.assign(8 * 5, 0.0);
    temps.assign(n, 0.0);
  }

  std::vector<double> connection_x0() const {
    std::vector<double> c(3 * n);
    for (int i = 0; i < 3 * n; ++i) c[i] = x0[i] + offsets[i];
    return c;
  }
  std::vector<double> connection_u() const {
    std::vector<double> c(3 * n);
    for (int m = 0; m < n; ++m) {
      double te[3];
      entry_matvec(&t[9 * m], &offsets[3 * m], te);
      for (int i = 0; i < 3; ++i) c[3 * m + i] = u[3 * m + i] + te[i] - offsets[3 * m + i];
    }
    return c;
  }

  bool stiffened = false;  // through StfPan_00
  int thermal = 0;
  double efac = 1.0, yfac = 1.0, alphafac = 1.0;

  void run() {
    const int nd = 6 * n;
    f.assign(nd, 0.0);
    k.assign(nd * nd, 0.0);
    std::vector<const double*> sys(n);
    for (int m = 0; m < n; ++m) sys[m] = nodesys[m].data();
    const auto xc = connection_x0();
    const auto uc = connection_u();
    auto entry = stiffened ? StfPan_00 : corElement;
    entry(0, elcode, matcode, ecc.data(), trans.data(), props.data(), sec.data(), vref.data(),
          xc.data(), offsets.data(), uc.data(), t.data(), sys.data(), frame.data(),
          mat_state.data(), stored_nm.data(), stored_strains.data(), f.data(), k.data(), thermal,
          efac, yfac, alphafac, temps.data());
  }

  // Moves free parameter j (node j / 6, freedom j % 6, in the node's own
  // system where it has one) by h: translations add, rotations turn the
  // node's matrix by a spin about global axes.
  void perturb(int j, double h) {
    const int m = j / 6, i = j % 6;
    double dir[3] = {0, 0, 0};
    dir[i % 3] = h;
    double g[3];
    if (trans[m] == 1)
      entry_matvec(nodesys[m].data(), dir, g);
    else
      for (int a = 0; a < 3; ++a) g[a] = dir[a];
    if (i < 3) {
      for (int a = 0; a < 3; ++a) u[3 * m + a] += g[a];
    } else {
      const EntryMat3 r = corotated_rotation(g);
      const EntryMat3 nt = entry_matmul(r.data(), &t[9 * m]);
      for (int a = 0; a < 9; ++a) t[9 * m + a] = nt[a];
    }
  }

  // Strain energy of a beam code: d^T K d / 2 with the local deformations.
  double beam_energy() const {
    const auto xc = connection_x0();
    const auto uc = connection_u();
    double e[9], xl0[6], xl[6], d[12], nv[6];
    corot_data(2, xc.data(), uc.data(), t.data(), vref.data(), e, xl0, xl, d, nv);
    double kl[144];
    if (elcode == 20)
      k_beam_lin(props[0], props[1], sec.data(), xl0[3] - xl0[0], kl);
    else
      k_beam_red(props[0], props[1], sec.data(), xl0[3] - xl0[0], kl);
    double s = 0.0;
    for (int a = 0; a < 12; ++a)
      for (int b = 0; b < 12; ++b) s += d[a] * kl[12 * a + b] * d[b];
    return 0.5 * s;
  }
};

// Elements of every accepted code in their initial state: a skew beam, a
// tilted triangle and a warped, tilted quadrilateral.
struct EntryKind {
  const char* what;
  int code;
  bool stiffened;
};

const EntryKind kEntryKinds[] = {
    {"linear beam", 20, false},         {"reduced-integration beam", 21, false},
    {"triangle", 30, false},            {"linear-elastic triangle", 31, false},
    {"quadrilateral", 40, false},       {"stiffened-panel quadrilateral", 40, true},
    {"beam through StfPan_00", 20, true},
};

// The quadrilateral is warped and of general shape, or (parallelogram) a
// flat parallelogram, whose connection points stay a parallelogram under a
// common offset (the tangent cases with eccentric nodes).
EntryElement initial_element(const EntryKind& kind, bool parallelogram = false) {
  std::vector<double> pos;
  if (kind.code < 30)
    pos = {0.5, -0.2, 0.3, 2.5, 0.6, 1.1};
  else if (kind.code < 40)
    pos = {0.0, 0.0, 0.0, 2.0, 0.5, 0.3, 0.4, 1.5, 1.0};
  else if (parallelogram)
    pos = {0.0, 0.0, 0.0, 2.0, 0.2, 0.1, 1.9, 1.7, 0.55, -0.1, 1.5, 0.45};
  else
    pos = {0.0, 0.0, 0.0, 2.0, 0.2, 0.1, 2.2, 1.8, 0.6, -0.1, 1.5, 0.45};
  EntryElement el(kind.code, pos);
  el.stiffened = kind.stiffened;
  el.vref = {0.2, 0.1, 1.0};
  if (kind.code >= 30) el.props = {1000.0, 0.3, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                   0.0, 0.0, 0.0, 0.0, 0.0};
  if (kind.code >= 30) el.sec = {0.1, 0.0, 0.0, 0.0, 0.0, 0.0};
  return el;
}

// The element turned rigidly by a large rotation, then deformed by node
// translations and rotations of size s.
EntryElement deformed_element(const EntryKind& kind, double s, bool parallelogram = true) {
  EntryElement el = initial_element(kind, parallelogram);
  const double w0[3] = {0.6, -0.3, 0.9};
  const EntryMat3 r0 = corotated_rotation(w0);
  const double dw[4][3] = {{1.0, -0.5, 2.0}, {-1.5, 1.2, 0.8}, {0.3, 0.9, -1.1}, {-0.7, -0.4, 0.5}};
  const double du[4][3] = {{0.5, 1.0, -2.0}, {-1.0, 0.4, 1.5}, {0.8, -0.6, 0.2}, {-0.3, 0.7, -0.9}};
  for (int m = 0; m < el.n; ++m) {
    double rx[3];
    entry_matvec(r0.data(), &el.x0[3 * m], rx);
    const double w[3] = {s * dw[m][0], s * dw[m][1], s * dw[m][2]};
    const EntryMat3 r = corotated_rotation(w);
    const EntryMat3 tm = entry_matmul(r.data(), r0.data());
    for (int a = 0; a < 3; ++a) el.u[3 * m + a] = rx[a] - el.x0[3 * m + a] + 0.3 + s * du[m][a];
    for (int a = 0; a < 9; ++a) el.t[9 * m + a] = tm[a];
  }
  return el;
}

struct TangentCase {
  EntryKind kind;
  bool shear;
  bool eccentric;
  bool node_systems;
};

EntryElement tangent_element(const TangentCase& c, double s) {
  EntryElement el = deformed_element(c.kind, s);
  if (c.shear) el.sec[1] = el.sec[2] = -0.9;
  if (c.eccentric) {
    el.ecc.assign(el.n, 1);
    // The quadrilateral's connection points stay a parallelogram: one offset.
    const double off[12] = {0.0, 0.3, -0.2, 0.1, -0.25, 0.15, 0.05, 0.1, 0.2, -0.1, 0.0, 0.1};
    const double one[12] = {0.1, -0.2, 0.15, 0.1, -0.2, 0.15, 0.1, -0.2, 0.15, 0.1, -0.2, 0.15};
    el.offsets.assign(el.n == 4 ? one : off, (el.n == 4 ? one : off) + 3 * el.n);
  }
  if (c.node_systems) {
    el.trans.assign(el.n, 1);
    const double a[4][3] = {{0.3, 0.4, -0.5}, {-1.0, 0.2, 0.1}, {0.0, 0.6, 0.6}, {2.0, 0.1, 0.0}};
    for (int m = 0; m < el.n; ++m) el.nodesys[m] = corotated_rotation(a[m]);
  }
  el.run();
  return el;
}

// The largest difference between the kernel's tangent and the central
// differences of its force.
double tangent_error(const EntryElement& el) {
  const double h = 1e-6;
  const int nd = 6 * el.n;
  double err = 0.0;
  for (int j = 0; j < nd; ++j) {
    EntryElement p = el, m = el;
    p.perturb(j, h);
    m.perturb(j, -h);
    p.run();
    m.run();
    for (int i = 0; i < nd; ++i)
      err = std::max(err, std::fabs((p.f[i] - m.f[i]) / (2 * h) - el.k[nd * i + j]));
  }
  return err;
}

double entry_max(const std::vector<double>& v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

const TangentCase kTangentCases[] = {
    {kEntryKinds[0], false, false, false},
    {kEntryKinds[0], true, false, false},
    {kEntryKinds[1], false, false, false},
    {kEntryKinds[0], false, true, false},
    {kEntryKinds[1], false, false, true},
    {kEntryKinds[0], true, true, true},
    {kEntryKinds[2], false, false, false},
    {kEntryKinds[3], false, true, true},
    {kEntryKinds[4], false, false, false},
    {kEntryKinds[4], false, true, true},
    {kEntryKinds[5], false, false, false},
};

std::string tangent_case_name(const TangentCase& c) {
  std::string s = c.kind.what;
  if (c.shear) s += ", shear-flexible";
  if (c.eccentric) s += ", eccentric nodes";
  if (c.node_systems) s += ", node systems";
  return s;
}

TEST(CorotatedKernelEntry, BeamForceIsTheDerivativeOfItsEnergy) {
  // f = dPi/dq by central differences, Pi = d^T K d / 2 with the local
  // deformations, through every step of the kernel: spin variables,
  // projection, global axes, eccentric offsets and node systems.
  for (const auto& c : kTangentCases) {
    if (c.kind.code >= 30) continue;
    const EntryElement el = tangent_element(c, 0.05);
    const double fmax = entry_max(el.f);
    ASSERT_GT(fmax, 10.0) << tangent_case_name(c);  // the state is really deformed
    const double h = 1e-6;
    for (int j = 0; j < 12; ++j) {
      EntryElement p = el, m = el;
      p.perturb(j, h);
      m.perturb(j, -h);
      EXPECT_NEAR((p.beam_energy() - m.beam_energy()) / (2 * h), el.f[j], 1e-8 * fmax)
          << tangent_case_name(c) << " force " << j;
    }
  }
}

TEST(CorotatedKernelEntry, TangentIsTheDerivativeOfTheForceToFirstOrderInTheStrains) {
  // The projection's tangent leaves out the change of the projector acting
  // on the local force's unbalance about the current nodes, which is of
  // second order in the local deformations: halving them quarters the
  // difference to the central differences of the force. A wrong or missing
  // geometric term (of first order, the size of the force) only halves it.
  for (const auto& c : kTangentCases) {
    const EntryElement big = tangent_element(c, 0.01);
    const EntryElement small = tangent_element(c, 0.005);
    const double eb = tangent_error(big), es = tangent_error(small);
    EXPECT_GT(eb / es, 3.3) << tangent_case_name(c);
    EXPECT_LT(eb / es, 4.7) << tangent_case_name(c);
    EXPECT_LT(es, 2e-3 * entry_max(small.f)) << tangent_case_name(c);
  }
}

TEST(CorotatedKernelEntry, TangentIsTheDerivativeOfTheForceOnDistortedElements) {
  // The warped quadrilateral of general shape (no two sides parallel) and
  // the tilted triangle, moved rigidly through a large rotation, with no
  // deformation and with deformations of size 1e-4 (strains of that order):
  // the kernel's tangent against the central differences of its force,
  // relative to the largest stiffness entry. (The terms the tangent leaves
  // out are of second order in the deformations, 1e-8 here.)
  const EntryKind kinds[] = {kEntryKinds[2], kEntryKinds[4], kEntryKinds[5]};
  for (const auto& kind : kinds)
    for (double s : {0.0, 1e-4}) {
      EntryElement el = deformed_element(kind, s, false);
      el.run();
      const double kmax = entry_max(el.k);
      if (s > 0.0) {
        EXPECT_GT(entry_max(el.f), 5e-5 * kmax) << kind.what;  // deformed indeed
      }
      EXPECT_LT(tangent_error(el), 1e-6 * kmax) << kind.what << ", deformation " << s;
    }
}

TEST(CorotatedKernelEntry, RigidMotionGivesNoForceAndTurnsTheStiffness) {
  const double w[3] = {0.9, -1.7, 0.4};
  const EntryMat3 r = corotated_rotation(w);
  const double about[3] = {-3.0, 1.0, 2.0};
  for (const auto& kind : kEntryKinds) {
    EntryElement el = initial_element(kind);
    el.run();
    const int nd = 6 * el.n;
    const EntryMat3 e0 = el.frame;
    const std::vector<double> k0 = el.k;
    const double kmax = entry_max(k0);
    for (double v : el.f) EXPECT_NEAR(v, 0.0, 1e-12 * kmax) << kind.what;
    // Every node turned by R about a point and translated.
    for (int m = 0; m < el.n; ++m) {
      double rel[3], rot[3];
      for (int a = 0; a < 3; ++a) rel[a] = el.x0[3 * m + a] - about[a];
      entry_matvec(r.data(), rel, rot);
      for (int a = 0; a < 3; ++a) el.u[3 * m + a] = about[a] + rot[a] - el.x0[3 * m + a] + 0.7 * (a + 1);
      for (int a = 0; a < 9; ++a) el.t[9 * m + a] = r[a];
    }
    el.run();
    for (double v : el.f) EXPECT_NEAR(v, 0.0, 1e-11 * kmax) << kind.what;
    // Frame E0 R^T; stiffness R K0 R^T blockwise.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double s = 0.0;
        for (int m = 0; m < 3; ++m) s += e0[3 * i + m] * r[3 * j + m];
        EXPECT_NEAR(el.frame[3 * i + j], s, 1e-14) << kind.what;
      }
    for (int bi = 0; bi < 2 * el.n; ++bi)
      for (int bj = 0; bj < 2 * el.n; ++bj)
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int a = 0; a < 3; ++a)
              for (int b = 0; b < 3; ++b)
                s += r[3 * i + a] * k0[nd * (3 * bi + a) + 3 * bj + b] * r[3 * j + b];
            EXPECT_NEAR(el.k[nd * (3 * bi + i) + 3 * bj + j], s, 1e-12 * kmax) << kind.what;
          }
  }
}

TEST(CorotatedKernelEntry, AFreelyExpandingHeatedShellHasNoInternalForce) {
  // Nodes moved by eps (x - c) with eps = (expansion factor) alpha T: the
  // membrane strain is the thermal strain of the element temperature T, the
  // mean of the node temperatures, so nothing is left to stress.
  const double alpha = 1e-5, factor = 2.0, temp = 100.0;
  const double eps = factor * alpha * temp;
  for (const auto& kind : kEntryKinds) {
    if (kind.code < 30 || kind.code == 31) continue;  // no thermal strain there
    EntryElement el = initial_element(kind, true);
    el.props[4] = alpha;
    el.alphafac = factor;
    double c[3] = {0, 0, 0};
    for (int m = 0; m < el.n; ++m)
      for (int a = 0; a < 3; ++a) c[a] += el.x0[3 * m + a] / el.n;
    for (int m = 0; m < el.n; ++m)
      for (int a = 0; a < 3; ++a) el.u[3 * m + a] = eps * (el.x0[3 * m + a] - c[a]);
    // Node temperatures of mean T.
    for (int m = 0; m < el.n; ++m) el.temps[m] = temp + (m % 2 == 0 ? 30.0 : -30.0) * (el.n == 4);
    if (el.n == 3) el.temps = {temp - 20.0, temp + 50.0, temp - 30.0};
    el.run();
    const double cold = entry_max(el.f);
    ASSERT_GT(cold, 1e-3) << kind.what;  // without the thermal strain it is stressed
    el.thermal = 1;
    el.run();
    for (double v : el.f) EXPECT_NEAR(v, 0.0, 1e-9 * cold) << kind.what;
    // Another mean temperature leaves a force.
    for (double& tk : el.temps) tk += 10.0;
    el.run();
    EXPECT_GT(entry_max(el.f), 0.05 * cold) << kind.what;
  }
}

struct WrongCode {
  int code, mat;
};

TEST(CorotatedKernelEntry, CodesWithoutAKernelEndTheRun) {
  // 31 serves only the linear-elastic material; 32 to 39 and 33 form no
  // stiffness, so they are refused like unknown codes rather than returning
  // the caller's arrays as a result.
  const WrongCode cases[] = {{41, 1}, {10, 1}, {0, 1},  {22, 1}, {31, 6}, {32, 1}, {33, 1},
                             {33, 6}, {34, 1}, {35, 6}, {36, 1}, {37, 1}, {38, 1}, {39, 1}};
  for (const bool stiffened : {false, true})
    for (const auto& c : cases) {
      CorotatedCapture cap;
      const int n = c.code / 10 >= 2 && c.code / 10 <= 4 ? c.code / 10 : 4;
      std::vector<double> pos(3 * n, 0.0);
      for (int m = 0; m < n; ++m) pos[3 * m] = m, pos[3 * m + 1] = m * m;
      EntryElement el(c.code, pos);
      el.matcode = c.mat;
      el.frame.fill(-5.0);
      el.stiffened = stiffened;
      EXPECT_EQ(corotated_stop_status([&] { el.run(); }), 1) << c.code;
      EXPECT_EQ(cap.err(), stiffened ? "**** Wrong element type in StfPan_00  ****\n"
                                     : "**** Wrong element type in corElement ****\n")
          << c.code;
      EXPECT_EQ(el.frame[0], -5.0) << c.code;
    }
}

TEST(CorotatedKernelEntry, TheFrameIsWrittenForEveryAcceptedCode) {
  for (const auto& kind : kEntryKinds) {
    EntryElement el = initial_element(kind);
    // Nodes along y (beam, reference vector x) or in the plane z = 2 with
    // the first edge along y: e1 = y, e3 = x (beam) or z (shells).
    if (kind.code < 30) {
      el.x0 = {0.0, 0.0, 0.0, 0.0, 3.0, 0.0};
      el.vref = {1.0, 0.0, 0.0};
    } else if (kind.code < 40) {
      el.x0 = {0.0, 0.0, 2.0, 0.0, 1.0, 2.0, -1.0, 0.5, 2.0};
    } else {
      el.x0 = {0.0, 0.0, 2.0, 0.0, 1.0, 2.0, -1.0, 1.0, 2.0, -1.0, 0.0, 2.0};
    }
    el.frame.fill(-5.0);
    el.run();
    const double beam[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    const double shell[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    const double* expected = kind.code < 30 ? beam : shell;
    for (int a = 0; a < 9; ++a) EXPECT_NEAR(el.frame[a], expected[a], 1e-15) << kind.what;
  }
}

}  // namespace
}  // namespace zanto
