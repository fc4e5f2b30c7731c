// Spring model 3, the four-node joint spring (see four_node_joint_spring.h).
#include "elements/springs/four_node_joint_spring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/springs/spring_models.h"
#include "joints/line_spring_section.h"
#include "model/axis_transformations.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kFourNodeLength = 154;
// Marks formulation values not yet set. Spring3_f2 recognises it by testing for more than 1.0e20,
// which its flags of 0 and 1 cannot reach.
constexpr double kFourNodeUnset = 3.4028234663852886e38;  // the largest single-precision number
// History words (1-based).
constexpr int kFourNodeNodes = 10, kFourNodeK1 = 15, kFourNodeK2 = 16, kFourNodeCode = 17,
              kFourNodeMat = 27, kFourNodeGeo = 37, kFourNodeF = 47, kFourNodeFCom = 51,
              kFourNodeWork = 55, kFourNodeCom = 105, kFourNodeQ = 57, kFourNodeK = 73;
constexpr int kFourNodeStarts[8] = {17, 27, 37, 47, 51, 55, 105, 155};
// Formulation 2 words of the working state.
constexpr int kFourNodeYield = 95, kFourNodeFail = 96, kFourNodeFac = 97;
// Stands in for zero force and stiffness after failure. Spring3_u2 skips terms that are exactly
// zero, so a term of this size still enters the element matrix.
constexpr double kFourNodeTiny = 1.0e-12;

double& four_node_word(double* hist, int w) { return hist[w - 1]; }
// Working-state word w of a block starting at word 55.
double& four_node_work(double* work, int w) { return work[w - kFourNodeWork]; }

// The generalised deformations of the local displacements ul (4 nodes of 6):
// q1 = -(uy2 - uy1), q2 = rx2 - rx1, q3 = -(uy3 - uy4), q4 = rx3 - rx4. The
// coefficients of node k's dof i in q_j.
double four_node_b(int j, int node, int dof) {
  // (node, dof, sign) pairs of each deformation.
  static constexpr int kTerms[4][2][3] = {{{1, 2, 1}, {2, 2, -1}},
                                          {{2, 4, 1}, {1, 4, -1}},
                                          {{4, 2, 1}, {3, 2, -1}},
                                          {{3, 4, 1}, {4, 4, -1}}};
  // The same coefficients form the deformations, the element forces and the matrix, which keeps
  // the three consistent; a changed sign here changes them together. With uy1 = 0.3 and uy2 = 0.1,
  // q1 is 0.3 - 0.1 = 0.2.
  for (const auto& t : kTerms[j - 1]) {
    if (t[0] == node && t[1] == dof) return t[2];
  }
  return 0.0;
}

// The linear springs: k1 on the relative translations x and z, k2 on the
// relative rotations about y and z of both node pairs.
double four_node_linear(int dof, double k1, double k2) {
  // Degrees of freedom 2 and 4 get no linear spring because the generalised deformations already
  // carry them.
  if (dof == 1 || dof == 3) return k1;
  if (dof == 5 || dof == 6) return k2;
  return 0.0;
}

void four_node_error(std::string_view routine, int lpu) {
  unit_write_line(lpu, "**** ERROR IN ROUTINE - " + std::string(routine) + "    ");
}

// The element's nodes (1-based internal numbers).
std::array<int, 4> four_node_nodes(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  const std::int32_t* n = mnpc + (mpmnpc[iel - 1] - 1);
  return {n[0], n[1], n[2], n[3]};
}

const double* four_node_point(const double* tcoord, int node) { return tcoord + 3 * (node - 1); }

// The stiffness or update step shared by Spring31 and Spring32: the axes,
// the deformations, the formulation and the element force vector (and the
// matrix when ek is given).
bool four_node_step(int iel, double* hist, double* ek, double* fe, const double* tcoord,
                    double* trot, const std::int32_t* melecc, const double* ecc,
                    const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* u,
                    bool evaluate, int lpu) {
  // Both signs of the length are accepted, since the sign tells whether a stiffness call has been
  // made. A cleared record has 0 here and is refused.
  if (std::abs(hist[0]) != kFourNodeLength) return false;
  // Points into the caller's array, so the element's nine axis values in trot are renewed at each
  // call that gets this far.
  double* t = trot + 9 * (iel - 1);
  int st = 0;
  const int nb = nint(four_node_word(hist, kFourNodeNodes));
  const int c1 = nint(four_node_word(hist, kFourNodeNodes + 1));
  const int c2 = nint(four_node_word(hist, kFourNodeNodes + 2));
  TRAN3P(four_node_point(tcoord, nb), four_node_point(tcoord, c1), four_node_point(tcoord, c2), t,
         lpu, st);
  if (st != 0) return false;

  const std::array<int, 4> nodes = four_node_nodes(iel, mnpc, mpmnpc);
  double ug[24], ul[24];
  for (int k = 0; k < 4; ++k) std::copy_n(u + 6 * (nodes[k] - 1), 6, ug + 6 * k);
  // The eccentricity list runs parallel to the node list and uses the same start pointer.
  const std::int32_t* iecc = melecc + (mpmnpc[iel - 1] - 1);
  TRAVGL(4, 6, iecc, t, ecc, ug, ul, lpu, st);
  if (st != 0) return false;

  double* work = hist + (kFourNodeWork - 1);
  double* q = hist + (kFourNodeQ - 1);
  double dq[4];
  for (int j = 1; j <= 4; ++j) {
    // The deformations are rebuilt from the total displacements, so repeated iterations do not add
    // up.
    q[j - 1] = 0.0;
    for (int node = 1; node <= 4; ++node) {
      for (int dof = 1; dof <= 6; ++dof) {
        q[j - 1] += four_node_b(j, node, dof) * ul[6 * (node - 1) + dof - 1];
      }
    }
    // The increment is measured from the committed copy, which lies 50 words after the working
    // state: word 57 is compared with word 107.
    dq[j - 1] = q[j - 1] - four_node_word(hist, kFourNodeCom + 2 + j - 1);
  }
  const int code = nint(four_node_word(hist, kFourNodeCode));
  double* f = hist + (kFourNodeF - 1);
  double* k = hist + (kFourNodeK - 1);
  // Without evaluation the forces and the tangent stored by the last evaluated call are used
  // again, while the deformations above are still renewed.
  if (evaluate) {
    // The results go to local arrays first, so the forces in words 47 to 50 change only when the
    // formulation succeeds.
    double fn[4] = {}, kn[16] = {};
    const double* m = hist + (kFourNodeMat - 1);
    const double* g = hist + (kFourNodeGeo - 1);
    const double* fcom = hist + (kFourNodeFCom - 1);
    const double* com = hist + (kFourNodeCom - 1);
    if (code == 1) {
      Spring3_u1(m, g, dq, fcom, com, work, fn, kn, lpu, st);
    } else if (code == 2) {
      Spring3_f2(m, g, dq, fcom, com, work, fn, kn, lpu, st);
    } else {
      // A record with another code passes initiation but fails here at its first evaluation.
      st = -1;
    }
    if (st != 0) return false;
    std::copy(fn, fn + 4, f);
    std::copy(kn, kn + 16, k);
  }
  if (hist[0] < 0.0) {
    // First stiffness call: the linear springs from the first tangent.
    hist[0] = kFourNodeLength;
    // Parameter 5 of the material block scales half of the first tangent. With r = 0.01 and k(1,1)
    // = 2.0e6, k1 = 0.01 * 2.0e6 * 0.5 = 1.0e4. Later stiffness calls keep these values even when
    // the tangent changes.
    const double r = four_node_word(hist, kFourNodeMat + 4);
    four_node_word(hist, kFourNodeK1) = r * k[0] * 0.5;
    four_node_word(hist, kFourNodeK2) = r * k[15] * 0.5;
  }
  double k1 = four_node_word(hist, kFourNodeK1), k2 = four_node_word(hist, kFourNodeK2);
  // The bending factor is applied to the local copies; the record keeps the unreduced k1 and k2,
  // otherwise the factor would compound from call to call.
  if (code == 2) {
    k1 *= four_node_work(work, kFourNodeFac);
    k2 *= four_node_work(work, kFourNodeFac);
  }
  // The forces are put together in the element's axes and then turned to global axes with the same
  // eccentricities used for the displacements, so that forces and displacements stay matched.
  double fl[24];
  Spring3_fv(f, k1, k2, ul, fl);
  TRAVLG(4, 6, iecc, t, ecc, fl, fe, lpu, st);
  if (ek != nullptr) {
    Spring3_u2(k, k1, k2, ek);
    TRAMLG(24, 4, iecc, t, ecc, ek, lpu, st);
  }
  return st == 0;
}

}  // namespace

void Spring3_u1(const double* m, const double* g, const double* dq, const double* /*fcom*/,
                const double* com, double* work, double* f, double* k, int lpu, int& ierr) {
  // Two points at (a + b)/2 -+ (b - a) 0.28867513 of the deformation range
  // of each end, through the line-spring section of the joint code.
  std::fill(f, f + 4, 0.0);
  // The contributions of both points are added into f and k, so these must start at zero.
  std::fill(k, k + 16, 0.0);
  const double ctl[5] = {sp(3.1415927), sp(-0.57735026), sp(0.57735026), 1.0, 1.0e-4};
  for (int point = 0; point < 2; ++point) {
    const double xi = point == 0 ? sp(-0.57735026) : sp(0.57735026);
    // With g[1] = 0.2 and g[2] = 0.4 the points lie at 0.3 -+ 0.0577, that is 0.242 and 0.358. The
    // floor of 0.01 keeps x above zero, and q is then held at 0.99 to match.
    const double x = std::max(sp(0.01), 0.5 * (g[1] + g[2]) + xi * 0.5 * (g[2] - g[1]));
    const double q = x <= sp(0.01) ? sp(0.99) : 1.0 - x;
    double d[4] = {}, s[2] = {}, b[8] = {}, bt[8] = {}, tt = 0.0, ki = 0.0, ctod = 0.0, j = 0.0;
    int st = 0;
    // The section starts from the committed stresses of this point and returns the new stresses s,
    // the section matrix d and the deformation matrices b and bt. Iterations within a step
    // therefore do not build on each other's stresses.
    MSLSEC(0.5, 0.5, x, x / q, q, xi, m, ctl, g[0], dq, com + 10 + 4 * point, d, s, b, bt, tt, ki,
           ctod, com[20 + point], j, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
    for (int r = 0; r < 2; ++r) {
      // The stresses go to the working state; Spring33 copies them to the committed block, from
      // where the next step reads them.
      work[10 + 4 * point + r] = s[r];
      work[20 + point] = ctod;
    }
    for (int a = 0; a < 4; ++a) {
      // Each point has weight 0.5: f sums bt s, and k sums bt d b below. bt is stored as 4 x 2 and
      // b as 2 x 4, both column by column.
      for (int c = 0; c < 2; ++c) f[a] += 0.5 * bt[a + 4 * c] * s[c];
      for (int bcol = 0; bcol < 4; ++bcol) {
        for (int r = 0; r < 2; ++r)
          for (int c = 0; c < 2; ++c)
            k[a + 4 * bcol] += 0.5 * bt[a + 4 * r] * d[r + 2 * c] * b[c + 2 * bcol];
      }
    }
  }
}

void Spring3_f2(const double* m, const double* g, const double* /*dq*/, const double* /*fcom*/,
                const double* /*com*/, double* work, double* f, double* k, int /*lpu*/,
                int& /*ierr*/) {
  std::fill(k, k + 16, 0.0);
  // This formulation works on the total deformations in the working state, not on the increments,
  // so four_node_step must store q before calling it.
  const double* q = work + (kFourNodeQ - kFourNodeWork);
  const double len = g[0];
  // Per unit of length a1 is the axial stiffness, a2 the rotational stiffness and a3 the yield
  // force; a4 is the ratio of the slope after yield to a1, negative for softening.
  const double a1 = m[0], a2 = m[1], a3 = m[2], a4 = m[3];
  const double qm = 0.5 * (q[0] + q[2]);
  // The first evaluation still finds the initiation marker and starts as unyielded and intact with
  // a factor of 1.
  if (four_node_work(work, kFourNodeYield) > 1.0e20) {
    four_node_work(work, kFourNodeYield) = 0.0;
    four_node_work(work, kFourNodeFail) = 0.0;
    four_node_work(work, kFourNodeFac) = 1.0;
  }
  // Failure is final: the return comes before the flags are written again, so later updates end
  // here too.
  if (four_node_work(work, kFourNodeFail) == 1.0) {
    k[0] = k[5] = kFourNodeTiny;
    std::fill(f, f + 4, kFourNodeTiny);
    return;
  }
  k[0] = a1 * len;
  k[5] = a2 * len;
  // Each end takes half, so the sum is the force at the mean deformation. With a1 = 1000, len = 2,
  // q1 = 0.01 and q3 = 0.03, the ends carry 10 and 30, together 1000 * 2 * 0.02 = 40.
  f[0] = a1 * len * q[0] / 2.0;
  f[2] = a1 * len * q[2] / 2.0;
  f[1] = a2 * len * q[1] / 2.0;
  f[3] = a2 * len * q[3] / 2.0;
  // A yield flag of 1 is carried over and not set back here, so the rotational terms keep their
  // last factor when the axial force drops below yield again.
  double yield = four_node_work(work, kFourNodeYield);
  double fail = 0.0;
  // The element's own bending factor unless this update is above the yield
  // force.
  double fac = four_node_work(work, kFourNodeFac);
  // The sum is signed, so yield occurs on the positive side alone; under negative force the axial
  // part stays elastic.
  if (f[0] + f[2] > a3 * len) {
    yield = 1.0;
    k[0] = a4 * a1 * len;
    // With a1 = 1000, a3 = 15, a4 = -0.5, len = 2 and qm = 0.02, yield starts at qm = 0.015 with
    // force 30, and p = 30 - 1000 * 0.005 = 25. The branch reaches zero at 0.015 + 0.03 = 0.045,
    // the limit tested below.
    double p = a3 * len + a4 * a1 * len * (qm - a3 / a1);
    if (a4 < 0.0 && qm >= a3 / a1 - a3 / (a1 * a4)) {
      // The softening branch has reached zero force.
      fail = 1.0;
      k[0] = kFourNodeTiny;
      p = kFourNodeTiny;
    }
    // After yield both ends get the same force, however the deformation is split between them. In
    // the example above each carries 12.5 and the bending factor becomes 25 / 30 = 0.833.
    f[0] = f[2] = p / 2.0;
    fac = p / (a3 * len);
  }
  if (yield == 1.0) {
    k[5] *= fac;
    f[1] *= fac;
    f[3] *= fac;
  }
  four_node_work(work, kFourNodeYield) = yield;
  four_node_work(work, kFourNodeFail) = fail;
  // The factor stays at 1 until yield, so the linear springs scaled with it in four_node_step keep
  // their full stiffness up to then.
  four_node_work(work, kFourNodeFac) = yield == 1.0 ? fac : 1.0;
}

void Spring3_u2(const double* k, double k1, double k2, double* ek) {
  std::fill(ek, ek + 576, 0.0);
  // B^T K B of the generalised deformations.
  for (int a = 1; a <= 4; ++a) {
    for (int b = 1; b <= 4; ++b) {
      const double kab = k[(a - 1) + 4 * (b - 1)];
      if (kab == 0.0) continue;
      for (int r = 0; r < 24; ++r) {
        // Row r maps to node r / 6 + 1 and degree of freedom r % 6 + 1: row 10 is node 2, degree
        // of freedom 5.
        const double ba = four_node_b(a, r / 6 + 1, r % 6 + 1);
        if (ba == 0.0) continue;
        for (int c = 0; c < 24; ++c) {
          ek[r + 24 * c] += ba * kab * four_node_b(b, c / 6 + 1, c % 6 + 1);
        }
      }
    }
  }
  // The linear springs between N1 and N2 and between N4 and N3.
  for (int dof = 1; dof <= 6; ++dof) {
    const double kl = four_node_linear(dof, k1, k2);
    if (kl == 0.0) continue;
    for (const auto& pair : {std::array<int, 2>{0, 1}, std::array<int, 2>{3, 2}}) {
      const int i = 6 * pair[0] + dof - 1, j = 6 * pair[1] + dof - 1;
      // Equal terms on the diagonal and opposite ones off it mean that a common movement of both
      // nodes causes no force.
      ek[i + 24 * i] += kl;
      ek[j + 24 * j] += kl;
      ek[i + 24 * j] -= kl;
      ek[j + 24 * i] -= kl;
    }
  }
}

void Spring3_fv(const double* f, double k1, double k2, const double* ul, double* fe) {
  for (int r = 0; r < 24; ++r) {
    fe[r] = 0.0;
    // Transposed use of the coefficients that formed q. The forces thus match the matrix of
    // Spring3_u2, and a change in one needs the same change in the other.
    for (int a = 1; a <= 4; ++a) fe[r] += four_node_b(a, r / 6 + 1, r % 6 + 1) * f[a - 1];
  }
  for (int dof = 1; dof <= 6; ++dof) {
    const double kl = four_node_linear(dof, k1, k2);
    if (kl == 0.0) continue;
    for (const auto& pair : {std::array<int, 2>{0, 1}, std::array<int, 2>{3, 2}}) {
      const int i = 6 * pair[0] + dof - 1, j = 6 * pair[1] + dof - 1;
      // The linear springs use total local displacements and keep no state. Their forces on the
      // two nodes are equal and opposite.
      const double force = kl * (ul[j] - ul[i]);
      fe[i] -= force;
      fe[j] += force;
    }
  }
}

void Spring3_res(double* upl, const double* s, const double* m, const double* g, int /*lpu*/,
                 int& /*ierr*/) {
  // One-based access to the state block, whose first value is history word 55; S(3) to S(6) are
  // the deformations q1 to q4.
  const auto S = [&](int i) { return s[i - 1]; };
  // The sizes of g[1] and m[2] pick the scale factors of the results. With g[1] = 500 and m[2] =
  // 2.0e8, s1 = 1, s2 = 1.0e-6 and c = 1.0e-6.
  const double s1 = g[1] > 1.0 ? 1.0 : sp(0.001);
  const double s2 = m[2] > 10000.0 ? 1.0e-6 : 1.0;
  const double c = s2 / std::sqrt(s1);
  upl[0] = S(3), upl[1] = S(4), upl[6] = S(5), upl[7] = S(6);
  upl[3] = c * S(12), upl[4] = s1 * S(15), upl[5] = S(17) / s1;
  upl[9] = c * S(14), upl[10] = s1 * S(16), upl[11] = S(18) / s1;
  // A point without state values (formulation 2) has no ratio to show.
  const double pi = sp(3.14159);
  upl[2] = upl[3] != 0.0 ? std::sqrt(pi * g[2]) * s2 * S(11) / upl[3] : 0.0;
  upl[8] = upl[9] != 0.0 ? std::sqrt(pi * g[3]) * s2 * S(13) / upl[9] : 0.0;
}

void Spring3_u3(std::string_view title, int tlen, const double* a, int m, int n, int lu) {
  if (m > 24 || n > 24) {
    unit_write_line(lu, " *** M & N are too big. Max=24 ***** ");
    unit_write_line(lu, Edit("     M    =   ").i(m, 5));
    unit_write_line(lu, Edit("     N    =   ").i(n, 5));
    return;
  }
  double big = 0.0;
  for (int i = 0; i < m * n; ++i) big = std::max(big, std::abs(a[i]));
  // A matrix of zeros is divided by 1 to avoid 0 / 0, while the heading still prints the true
  // largest value 0.
  const double scale = big > 0.0 ? big : 1.0;
  // The length is held between 0 and the size of the title, so a tlen that is too long or negative
  // cannot cut outside it.
  unit_write_line(lu, std::string(title.substr(0, std::max(0, std::min<int>(tlen, title.size())))));
  unit_write_line(lu, Edit("Values are divided by :").e(big, 9, 1));
  Edit head;
  head.x(4);
  for (int j = 1; j <= n; ++j) head.i(j, 12);
  unit_write_line(lu, head);
  for (int i = 1; i <= m; ++i) {
    Edit row;
    row.i(i, 4);
    for (int j = 1; j <= n; ++j) row.f(a[(i - 1) + m * (j - 1)] / scale, 12, 3);
    unit_write_line(lu, row);
  }
}

void Spring30(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const double* tcrgeo, int mxgepr,
              const std::int32_t* melgeo, const std::int32_t* /*meltyp*/, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* /*melnp*/,
              const std::int32_t* /*mnelnp*/, int /*mxelnp*/, const double* tcoord, int lpu,
              int& ierr) {
  // The block starts are fixed numbers, so any other record length is refused before a word is
  // written.
  if (hl != kFourNodeLength) {
    unit_write_line(lpu, "*** Error in Spring30 ***");
    ierr -= 1;
    return;
  }
  const double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  const double* geo = tcrgeo + static_cast<std::ptrdiff_t>(melgeo[iel - 1] - 1) * mxgepr;
  const std::array<int, 4> nodes = four_node_nodes(iel, mnpc, mpmnpc);
  const double radius = geo[2];
  // Stored below as the first geometry value, which Spring3_f2 takes as the length that multiplies
  // its stiffnesses and yield force.
  const double dist = DIST2P(four_node_point(tcoord, nodes[0]), four_node_point(tcoord, nodes[3]));
  const int code = nint(mat[0]);
  // The joint of code -99 has its far node at the brace node.
  if (code == -99 && dist > radius / 5.0) {
    unit_write_line(lpu, "*** Error in Spring30 ***");
    ierr -= 1;
    return;
  }
  std::fill(hist, hist + hl, 0.0);
  // The negative length makes the first Spring31 call evaluate the formulation and set the linear
  // springs.
  hist[0] = -kFourNodeLength;
  for (int i = 0; i < 8; ++i) hist[1 + i] = kFourNodeStarts[i];
  // The brace node and the two chord nodes of the element's axes.
  four_node_word(hist, kFourNodeNodes) = nodes[0];
  four_node_word(hist, kFourNodeNodes + 1) = nodes[1];
  four_node_word(hist, kFourNodeNodes + 2) = nodes[2];
  four_node_word(hist, kFourNodeCode) = code;
  std::copy(mat + 2, mat + 12, hist + (kFourNodeMat - 1));
  four_node_word(hist, kFourNodeGeo) = dist;
  std::copy(geo + 2, geo + 11, hist + kFourNodeGeo);
  // The marker goes into the working words 95 to 104 and their committed copies 145 to 154. It
  // must follow the general clearing, which would otherwise leave zeros that look like valid
  // flags.
  std::fill(hist + 94, hist + 104, kFourNodeUnset);
  std::fill(hist + 144, hist + 154, kFourNodeUnset);
}

void Spring31(int iel, double* hist, double* ek, double* fe, const double* tcoord, double* trot,
              const std::int32_t* melecc, const double* ecc, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* u, int lpu, int& ierr) {
  // Read before the step, which turns the sign of word 1. Later stiffness calls use the tangent
  // left by the last update.
  const bool first = hist[0] < 0.0;
  if (!four_node_step(iel, hist, ek, fe, tcoord, trot, melecc, ecc, mnpc, mpmnpc, u, first, lpu)) {
    four_node_error("Spring31", lpu);
    ierr = -1;
  }
}

void Spring32(int iel, double* hist, double* fe, const double* tcoord, double* trot,
              const std::int32_t* melecc, const double* ecc, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* u, int lpu, int& ierr) {
  // The step also marks the record when an update comes first. Putting the sign back lets the
  // first stiffness call evaluate again and set k1 and k2 from its own tangent.
  const double word1 = hist[0];
  const bool ok =
      four_node_step(iel, hist, nullptr, fe, tcoord, trot, melecc, ecc, mnpc, mpmnpc, u, true, lpu);
  if (ok) hist[0] = word1;  // only a stiffness call marks the record
  if (!ok) {
    four_node_error("Spring32", lpu);
    ierr = -1;
  }
}

void Spring33(int /*iel*/, double* hist, double* /*relpa*/, double* upl, int& /*ev*/, int lpu,
              int& ierr) {
  // Only a record that a stiffness call has marked can be committed.
  if (hist[0] != kFourNodeLength) {
    write_error_in(lpu, "Spring33");
    ierr = -1;
    return;
  }
  // Commits the forces (words 47 to 50) and then the 50 words of working state. From here on, the
  // deformation increments of the next step start at the deformations just accepted.
  std::copy(hist + (kFourNodeF - 1), hist + (kFourNodeFCom - 1), hist + (kFourNodeFCom - 1));
  std::copy(hist + (kFourNodeWork - 1), hist + (kFourNodeCom - 1), hist + (kFourNodeCom - 1));
  Spring3_res(upl, hist + (kFourNodeWork - 1), hist + (kFourNodeMat - 1),
              hist + (kFourNodeGeo - 1), lpu, ierr);
}

}  // namespace zanto
