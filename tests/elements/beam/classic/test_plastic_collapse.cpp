// Plastic collapse of small frames of classic pipe beams, hinge by hinge:
// the frame is solved under a reference load with the hinges found so far
// (each element matrix from the classic beam driver with its hinge code and
// its end forces as the driver reads them), the load is raised until the
// next section's force point reaches the interaction surface, a hinge is
// put there, and so on. The system must stay regular until the hinges form
// the mechanism and become singular exactly then, at the collapse load of
// rigid-plastic theory (Mp = fy times the plastic modulus of the section).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "elements/beam/classic/classic_beam_driver.h"
#include "elements/beam/classic/section_plasticity.h"
#include "linalg/element_assembly.h"
#include "linalg/equation_system.h"
#include "linalg/solver_interface.h"
#include "linalg/system_setup.h"
#include "support/classic_beam_model.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using PlasticCollapseIVec = std::vector<I32>;
using PlasticCollapseVec = std::vector<double>;

constexpr I32 kPlasticCollapseLpu = 6;
constexpr double kPlasticCollapsePi = std::numbers::pi;
constexpr int kPipe = 1;

I32 dof_plastic_collapse(int node, int k) { return 6 * (node - 1) + k; }

// A pipe of mean diameter 0.48 and wall 0.02.
struct Pipe {
  double dm = 0.48, t = 0.02;
  double area() const { return kPlasticCollapsePi * dm * t; }
  double inertia() const { return kPlasticCollapsePi * dm * dm * dm * t / 8.0; }
  double plastic() const { return dm * dm * t; }
};

class PlasticCollapse : public ClassicBeamTest {
 protected:
  void SetUp() override {
    ClassicBeamTest::SetUp();
    swtcom().DENTSW = 0;
  }
};

// Gives every element the pipe section (shear areas large enough that
// neither shear deformation nor the shear capacity play a part), no
// hardening and a yield surface of its own size around the origin.
void plastic_pipe_model(ClassicBeamModel& m, const Pipe& p) {
  BeamSection s;
  s.area = p.area();
  s.torsion = 2.0 * p.inertia();
  s.iy = s.iz = p.inertia();
  s.shear_y = s.shear_z = 100.0 * p.area();
  m.set_section(s);
  m.set_geometry_type(kPipe);
  m.re("TGEPA", 5) = m.re("TGEPA", 6) = p.plastic();
  m.re("TGEPA", 9) = p.area() * p.dm / 2.0;
  m.re("TGEPA", 10) = p.dm;
  m.re("TGEPA", 11) = p.t;
  m.re("TZYB", 1) = 1.0;
  for (int e = 1; e <= m.nel(); ++e)
    for (int k = 1; k <= 3; ++k) m.re("DINIT", 3 * (e - 1) + k) = 1.0;
}

// One solution of the frame under the nodal loads: the displacements and
// whether the factorisation found the system singular (a rejected or
// negative pivot, or a pivot ratio at rounding level).
struct PlasticCollapseSolution {
  bool singular = false;
  PlasticCollapseVec u;
};

PlasticCollapseSolution solve_plastic_collapse(ClassicBeamModel& m,
                                               const PlasticCollapseIVec& fixed,
                                               const PlasticCollapseVec& loads) {
  PlasticCollapseSolution s;
  const I32 nnp = m.nnp(), nel = m.nel(), ndof = 6 * nnp, isolvr = 1;
  PlasticCollapseIVec madof, msc(ndof, 1), mpmceq{1}, mmceq{0}, meqn(ndof, 0), mpar(25, 0);
  PlasticCollapseVec ttcc{0.0};
  for (I32 n = 0; n <= nnp; ++n) madof.push_back(6 * n + 1);
  for (I32 d : fixed) msc[d - 1] = 0;
  mpar[0] = nnp, mpar[1] = nel, mpar[2] = ndof;
  PlasticCollapseIVec msol(std::size_t(400) * ndof + 2000, 0);
  I32 length = I32(msol.size()), ierr = 0;
  MPRASS(isolvr, msol.data(), length, m.ia("MNPEX"), madof.data(), m.ia("MPMNPC"), m.ia("MNPC"),
         msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), kPlasticCollapseLpu,
         ierr);
  EXPECT_EQ(ierr, 0);
  const I32 neq = mpar[10];
  PlasticCollapseVec sm(mpar[11], 0.0), b(neq, 0.0);
  for (int e = 1; e <= nel; ++e) {
    int nd = 0, err = 0;
    std::array<double, 144> ek{};
    EL01ST(m.iw(), m.rw(), e, 1, 1, nd, ek.data(), err);
    EXPECT_EQ(err, 0) << "element " << e;
    MADDEM(isolvr, ek.data(), ttcc.data(), mpar.data(), madof.data(), meqn.data(), m.ia("MPMNPC"),
           m.ia("MNPC"), mpmceq.data(), mmceq.data(), msol.data(), e, 12, kPlasticCollapseLpu, 0,
           sm.data(), b.data(), ierr);
  }
  for (I32 n = 1; n <= nnp; ++n)
    ADDNV(&loads[6 * (n - 1)], ttcc.data(), mpar.data(), madof.data(), meqn.data(), mpmceq.data(),
          mmceq.data(), n, kPlasticCollapseLpu, b.data(), ierr);
  EXPECT_EQ(ierr, 0);
  PlasticCollapseVec rwork(std::max(MSOLWS(isolvr, msol.data()), 0) + 1);
  const double eps = 1e-20;
  I32 ieqerr = 0, kount = 0;
  double ratio = 0.0, detlog = 0.0;
  MSOLVE(isolvr, 3, msol.data(), ieqerr, sm.data(), b.data(), rwork.data(), &eps, neq, neq, 1,
         kount, ratio, detlog, 0, ierr);
  s.singular = ierr != 0 || kount > 0 || ratio < 1e-12;
  s.u.assign(ndof, 0.0);
  if (ierr == 0)
    GETEVC(b.data(), ttcc.data(), mpmceq.data(), mmceq.data(), meqn.data(), 1.0, 1.0, ndof,
           s.u.data());
  return s;
}

// Interaction function of element e's end section s (1 or 2) at the end
// forces F (the element's 12).
double interaction(ClassicBeamModel& m, int e, int s, const double* f) {
  const double zero[6] = {};
  double dentst = 0.0, corr = 0.0, value = 0.0, grad[6] = {}, r[9] = {};
  int impst = 0, ierr = 0;
  const PlasticCollapseVec upl(12, 0.0);
  EL01PL(f + 6 * (s - 1), m.relpa(e), m.ra("TGEPA"), m.ra("RSCPAR"), zero, 0.0, 0.0, 0.0, dentst,
         1.0, kPipe, 0, 1, s, kPlasticCollapseLpu, 0, 0, 0, 0.0, 0.0, 0.0, corr, value, grad, impst,
         r, upl.data(), 0.0, 0, 0, m.ia("M_AUXELM"), 0, ierr);
  EXPECT_EQ(ierr, 0);
  return value;
}

// The end forces of every element (element axes) for the displacements U:
// the element's matrix as the driver left it, times its end displacements.
std::vector<PlasticCollapseVec> end_forces(ClassicBeamModel& m, const PlasticCollapseVec& u) {
  std::vector<PlasticCollapseVec> forces;
  for (int e = 1; e <= m.nel(); ++e) {
    const int first = m.in("MPMNPC", e);
    const int nodes[2] = {m.in("MNPC", first), m.in("MNPC", first + 1)};
    const double* t = m.trot(e);
    double local[12] = {};
    for (int g = 0; g < 4; ++g) {
      const double* ug = &u[6 * (nodes[g / 2] - 1) + 3 * (g % 2)];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) local[3 * g + i] += t[i + 3 * j] * ug[j];
    }
    PlasticCollapseVec f(12, 0.0);
    const double* k = m.eskel(e);
    for (int j = 0; j < 12; ++j)
      for (int i = 0; i < 12; ++i) f[i] += k[i + 12 * j] * local[j];
    forces.push_back(f);
  }
  return forces;
}

// Result of the hinge-by-hinge analysis: the load factor at which each
// hinge formed, whether the system was singular before each solution, and
// the collapse load factor.
struct Collapse {
  std::vector<double> hinge_loads;
  std::vector<bool> singular_with_hinges;  // entry k: singular with k hinges
  double load = 0.0;
};

Collapse collapse(ClassicBeamModel& m, const PlasticCollapseIVec& fixed,
                  const PlasticCollapseVec& loads) {
  Collapse c;
  double lambda = 0.0;
  std::vector<int> hinge_nodes;
  for (int stage = 0; stage < 8; ++stage) {
    const PlasticCollapseSolution s = solve_plastic_collapse(m, fixed, loads);
    c.singular_with_hinges.push_back(s.singular);
    if (s.singular) break;
    const std::vector<PlasticCollapseVec> df = end_forces(m, s.u);
    // The smallest load step that brings a section without a hinge, at a
    // node without one, onto its surface.
    double best = 1e300;
    int best_e = 0, best_s = 0;
    for (int e = 1; e <= m.nel(); ++e) {
      for (int end = 1; end <= 2; ++end) {
        const int node = m.in("MNPC", m.in("MPMNPC", e) + end - 1);
        if (std::find(hinge_nodes.begin(), hinge_nodes.end(), node) != hinge_nodes.end())
          continue;
        const double* f0 = m.vec("TFLE", e);
        auto at = [&](double step) {
          double f[12];
          for (int i = 0; i < 12; ++i) f[i] = f0[i] + step * df[e - 1][i];
          return interaction(m, e, end, f);
        };
        double hi = 1.0;
        while (at(hi) < 0.0 && hi < 1e12) hi *= 2.0;
        if (at(hi) < 0.0) continue;
        double lo = 0.0;
        for (int it = 0; it < 200 && hi - lo > 1e-14 * hi; ++it) {
          const double mid = (lo + hi) / 2.0;
          (at(mid) < 0.0 ? lo : hi) = mid;
        }
        if (hi < best) best = hi, best_e = e, best_s = end;
      }
    }
    if (best_e == 0) break;
    lambda += best;
    for (int e = 1; e <= m.nel(); ++e) {
      double* f = m.vec("TFLE", e);
      for (int i = 0; i < 12; ++i) f[i] += best * df[e - 1][i];
    }
    I32& code = m.in("MMFAIL", best_e);
    code = code == 0 ? best_s : 3;
    hinge_nodes.push_back(m.in("MNPC", m.in("MPMNPC", best_e) + best_s - 1));
    c.hinge_loads.push_back(lambda);
  }
  c.load = lambda;
  return c;
}

PlasticCollapseIVec all_dofs(std::initializer_list<int> nodes) {
  PlasticCollapseIVec d;
  for (int n : nodes)
    for (int k = 1; k <= 6; ++k) d.push_back(dof_plastic_collapse(n, k));
  return d;
}

TEST_F(PlasticCollapse, FramesCollapseAtTheRigidPlasticLoad) {
  const Pipe pipe;
  const double span = 8.0, a = 3.0, height = 4.0, wide = 10.0;
  const double mp = BeamMaterial{}.fy * pipe.plastic();
  struct Case {
    const char* name;
    std::vector<P3> points;
    std::vector<std::vector<int>> elements;
    PlasticCollapseIVec fixed;
    std::vector<int> load_nodes;  // nodes sharing the load
    int load_dof;
    int hinges;           // hinges of the mechanism
    double rigid_plastic;  // collapse load of rigid-plastic theory
  };
  PlasticCollapseIVec propped = all_dofs({1});
  for (int k : {1, 2, 3, 4}) propped.push_back(dof_plastic_collapse(3, k));
  const Case cases[] = {
      {"fixed-fixed beam, load off the middle",
       {{0, 0, 0}, {a, 0, 0}, {span, 0, 0}},
       {{1, 2}, {2, 3}},
       all_dofs({1, 3}),
       {2},
       3,
       3,
       2.0 * mp * span / (a * (span - a))},
      {"propped cantilever, load at midspan",
       {{0, 0, 0}, {span / 2, 0, 0}, {span, 0, 0}},
       {{1, 2}, {2, 3}},
       propped,
       {2},
       3,
       2,
       6.0 * mp / span},
      // The sway load shared by the two top corners leaves the beam without
      // axial force.
      {"fixed-base portal frame, sway load at the top",
       {{0, 0, 0}, {0, 0, height}, {wide, 0, height}, {wide, 0, 0}},
       {{1, 2}, {2, 3}, {4, 3}},
       all_dofs({1, 4}),
       {2, 3},
       1,
       4,
       4.0 * mp / height},
  };
  for (const Case& c : cases) {
    ClassicBeamModel m(c.points, c.elements);
    plastic_pipe_model(m, pipe);
    PlasticCollapseVec loads(6 * m.nnp(), 0.0);
    const double share = 1.0 / double(c.load_nodes.size());
    for (int n : c.load_nodes)
      loads[dof_plastic_collapse(n, c.load_dof) - 1] = c.load_dof == 3 ? -share : share;
    const Collapse r = collapse(m, c.fixed, loads);
    // Regular with fewer hinges than the mechanism, singular with it.
    ASSERT_EQ(r.singular_with_hinges.size(), std::size_t(c.hinges + 1)) << c.name;
    for (int k = 0; k < c.hinges; ++k) EXPECT_FALSE(r.singular_with_hinges[k]) << c.name << k;
    EXPECT_TRUE(r.singular_with_hinges[c.hinges]) << c.name;
    EXPECT_NEAR(r.load / c.rigid_plastic, 1.0, 0.01) << c.name;
    // The first hinge forms at the elastic limit, below the collapse load.
    EXPECT_LT(r.hinge_loads.front(), r.load) << c.name;
  }
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zanto
