// Tubular-joint interaction of the force update (see
// tubular_joint_interaction.h).
#include "analysis/nonlinear/tubular_joint_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/views.h"
#include "numerics/dense_primitives.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kJointSpringType = 491;
constexpr int kJointSpringMaterial = 3;
constexpr int kJointCurvePoints = 10;
constexpr double kJointMeasureMax = sp(0.999);

void joint_interaction_error(int lpu, std::string_view routine) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     *** ERROR  IN " + std::string(routine) + "  *** ");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
}

// The joint springs at the node of joint j, in the order of its element
// list: visit(element, k) for the k-th one; false stops the walk. Returns
// the number of joint springs met, -1 when the walk was stopped.
template <typename Visit>
int joint_interaction_springs(int node, int mxelnp, const std::int32_t* mnelnp,
                              const std::int32_t* melnp, const std::int32_t* meltyp,
                              Visit visit) {
  int k = 0;
  if (node < 1) return 0;
  for (int m = 1; m <= mnelnp[node - 1]; ++m) {
    const int iel = melnp[Index(node - 1) * mxelnp + (m - 1)];
    if (iel < 1 || meltyp[iel - 1] != kJointSpringType) continue;
    ++k;
    if (!visit(iel, k)) return -1;
  }
  return k;
}

const double* joint_interaction_record(const double* tmapa, int mxmapr, int m) {
  return tmapa + Index(m - 1) * mxmapr;
}

}  // namespace

double JNTRAT(double d, const double* curve) {
  if (nint(curve[7]) != kJointCurvePoints) return -1.0;
  // The deformation of point i is word 8 + 2i.
  const double e8 = curve[7 + 16], e9 = curve[7 + 18];
  return (std::abs(d) - e8) / (e9 - e8);
}

void JNTRED(double r, double* curve) {
  const int n = nint(curve[7]);
  for (int i = 1; i <= n; ++i) curve[8 + 2 * (i - 1)] *= 1.0 - r;
}

void Jim_Check(int njoint, const std::int32_t* mjntda, const std::int32_t* mpjim, double* tjim,
               const std::int32_t* mpdiv, double* tdiv, double* trc, const std::int32_t* melmat,
               int mxmapr, double* tmapa, const std::int32_t* matyp, const std::int32_t* meltyp,
               int mxelnp, const std::int32_t* mnelnp, const std::int32_t* melnp,
               const double* ul, std::int32_t* mfract, int lpu, int& ierr) {
  for (int j = 1; j <= njoint; ++j) {
    const int first = mpdiv[j - 1];
    const int count = mpdiv[j] - first;
    const int found = joint_interaction_springs(
        mjntda[j - 1], mxelnp, mnelnp, melnp, meltyp, [&](int iel, int k) {
          double measure = 1.0;
          if (mfract[iel - 1] < 1) {
            const int mat = melmat[iel - 1];
            if (matyp[mat - 1] != kJointSpringMaterial) return false;
            const double* spring = joint_interaction_record(tmapa, mxmapr, mat);
            const double* u = ul + 12 * Index(iel - 1);
            measure = -1.0;
            for (int dof = 1; dof <= 6; ++dof) {
              const int c = nint(spring[dof - 1]);
              if (c == 0) continue;
              const double* curve = joint_interaction_record(tmapa, mxmapr, c);
              measure = std::max(measure, JNTRAT(u[dof + 5] - u[dof - 1], curve));
            }
            measure = std::clamp(measure, 0.0, kJointMeasureMax);
          }
          // Springs beyond the joint's count are caught below.
          if (k <= count) tdiv[first - 1 + k - 1] = measure;
          return true;
        });
    if (found != count) {
      joint_interaction_error(lpu, "Jim_Check");
      ierr = -1;
      return;
    }
    if (count < 1) continue;
    MPRDAB(tjim + (mpjim[j - 1] - 1), tdiv + (first - 1), trc + (first - 1), count, count, 1, 0);
  }
}

void Jim_Update(int njoint, const std::int32_t* mjntda, const std::int32_t* mpdiv,
                const double* /*tdiv*/, double* trc, const std::int32_t* melmat, int mxmapr,
                double* tmapa, const std::int32_t* matyp, const std::int32_t* meltyp, int mxelnp,
                const std::int32_t* mnelnp, const std::int32_t* melnp, std::int32_t* mfract,
                int lpu, int& ierr) {
  for (int j = 1; j <= njoint; ++j) {
    const int first = mpdiv[j - 1];
    const int count = mpdiv[j] - first;
    const int found = joint_interaction_springs(
        mjntda[j - 1], mxelnp, mnelnp, melnp, meltyp, [&](int iel, int k) {
          if (mfract[iel - 1] != 0 || k > count) return true;
          const int mat = melmat[iel - 1];
          if (matyp[mat - 1] != kJointSpringMaterial) return false;
          const double r = trc[first - 1 + k - 1];
          const double* spring = joint_interaction_record(tmapa, mxmapr, mat);
          bool curves = false;
          for (int dof = 1; dof <= 6; ++dof) {
            const int c = nint(spring[dof - 1]);
            if (c == 0) continue;
            curves = true;
            JNTRED(r, tmapa + Index(c - 1) * mxmapr);
          }
          if (curves && r > kJointMeasureMax) mfract[iel - 1] = 3;
          return true;
        });
    if (found != count) {
      joint_interaction_error(lpu, "Jim_Update");
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
