// Topology, axes and generated node positions of one tubular joint, shared
// by the beam-joint expansion and the joint-shell expansion (see
// joint_shell_geometry.h).
#include "joints/joint_shell_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/views.h"
#include "input/record_processing.h"
#include "model/element_geometry.h"
#include "model/plane_axes.h"
#include "model/searches_and_tables.h"

namespace zanto {

namespace {

// Reals per eccentricity entry.
constexpr int kShellGeoEccWords = 9;
// Relative size below which a brace counts as perpendicular to the chord.
constexpr double kShellGeoPerpendicular = 1e-5;
// The right angle that the brace angle is measured from.
constexpr double kShellGeoRightAngle = 1.570796;

void shell_geo_error(int lpu, std::string_view routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

// The two end points of element e, eccentricities included, the end at
// `node` first; false when neither end is the node.
bool shell_geo_ends(int e, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                    const std::int32_t* melecc, const double* ecc, const double* tcoord,
                    double* near_end, double* far_end, int lpu) {
  if (e < 1 || mpmnpc[e] - mpmnpc[e - 1] != 2) return false;
  double x[6] = {};
  int st = 0;
  COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, kShellGeoEccWords, 2, lpu, st);
  if (st != 0) return false;
  const int first = mnpc[mpmnpc[e - 1] - 1], second = mnpc[mpmnpc[e - 1]];
  const int at = first == node ? 0 : (second == node ? 1 : -1);
  if (at < 0) return false;
  for (int c = 0; c < 3; ++c) {
    near_end[c] = x[3 * at + c];
    far_end[c] = x[3 * (1 - at) + c];
  }
  return true;
}

}  // namespace

void CSHTOP(int is, int nshell, int& nbrace, int& ncurve, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* mshebr, const std::int32_t* mchelm,
            std::int32_t* braces, int, int mxbrace, int lpu, int& ierr) {
  auto chelm = m1(mchelm, nshell);
  auto shebr = [&](int g, int w) {
    return mshebr[(is - 1) + static_cast<std::ptrdiff_t>(nshell) * (g - 1) +
                  static_cast<std::ptrdiff_t>(nshell) * mxbrace * (w - 1)];
  };
  const int node = chelm(is, 1);
  nbrace = 0;
  ncurve = 0;
  for (int g = 1; g <= mxbrace; ++g) {
    const int count = shebr(g, 1);
    if (count == 0) break;
    ++ncurve;
    for (int b = 1; b <= count; ++b) {
      const int e = shebr(g, 1 + b);
      const bool two = e >= 1 && mpmnpc[e] - mpmnpc[e - 1] == 2;
      const int n1 = two ? mnpc[mpmnpc[e - 1] - 1] : 0, n2 = two ? mnpc[mpmnpc[e - 1]] : 0;
      if (!two || (n1 != node && n2 != node)) {
        shell_geo_error(lpu, "CSHTOP");
        write_line(lpu, "      BRACE-ELEMENT NOT CONNECTED TO ACTUAL CHORD-NODE  ");
        write_line(lpu, int_line("      Chord node    : ", node));
        write_line(lpu, int_line("      Brace element : ", e));
        write_line(lpu, int_line("      Brace end 1   : ", n1));
        write_line(lpu, int_line("      Brace end 2   : ", n2));
        ierr = -1;
        return;
      }
      braces[2 * nbrace] = e;
      braces[2 * nbrace + 1] = n1 == node ? n2 : n1;
      ++nbrace;
    }
  }
}

void COOSHE(int is, int nshell, int nbrace, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mchelm, const std::int32_t* braces, const std::int32_t* melecc,
            const double* ecc, const std::int32_t* melgeo, const double* tcrgeo,
            const double* tcoord, int, int, int, int, int mxgepr, int, double* coords,
            double* brace_data, double* shedat, const std::int32_t*, double inclination_limit,
            int, int lpu, int& ierr) {
  auto chelm = m1(mchelm, nshell);
  auto dat = m1(shedat, nshell);
  const int node = chelm(is, 1), chord1 = chelm(is, 2);
  if (dat(is, 1) < 0.0 && chord1 >= 1) {
    const double* g = tcrgeo + static_cast<std::ptrdiff_t>(melgeo[chord1 - 1] - 1) * mxgepr;
    dat(is, 1) = g[1];
    dat(is, 2) = g[2];
  }
  const double r = dat(is, 1) / 2.0;
  double origin[3], xpoint[3];
  if (!shell_geo_ends(chord1, node, mnpc, mpmnpc, melecc, ecc, tcoord, origin, xpoint, lpu)) {
    shell_geo_error(lpu, "COOSHE");
    write_line(lpu, "      CHORD-ELEMENT NOT CONNECTED TO ACTUAL CHORD-NODE  ");
    write_line(lpu, int_line("      Chord node    : ", node));
    ierr = -1;
    return;
  }
  // The joint's axes are those of the first brace: every brace's position is
  // written in them, so that braces on opposite sides of the chord (an X
  // joint) or out of plane get positions the classification can tell apart.
  double joint_axes[9] = {};
  for (int k = 1; k <= nbrace; ++k) {
    const int b = braces[2 * (k - 1)];
    double p1[3], p2[3], t[9];
    int st = 0;
    if (!shell_geo_ends(b, node, mnpc, mpmnpc, melecc, ecc, tcoord, p1, p2, lpu)) st = -1;
    if (st == 0) NODTRA(origin, xpoint, p2, t, 0, lpu, st);
    if (st != 0) {
      shell_geo_error(lpu, "COOSHE");
      write_line(lpu, int_line("      Chord node    : ", node));
      write_line(lpu, int_line("      Brace number  : ", b));
      ierr = -1;
      return;
    }
    auto tm = m1(t, 3);
    auto local = [&](const double* p, int axis) {
      double s = 0.0;
      for (int c = 1; c <= 3; ++c) s += tm(axis, c) * (p[c - 1] - origin[c - 1]);
      return s;
    };
    const double x1 = local(p1, 1), z1 = local(p1, 3);
    const double dx = local(p2, 1) - x1, dz = local(p2, 3) - z1;
    double x = 0.0;
    if (std::abs(dx) >= kShellGeoPerpendicular * r) {
      const double s = dz / dx;
      if (std::abs(s) < inclination_limit) {
        shell_geo_error(lpu, "COOSHE");
        write_line(lpu, "      The angle of inclination of actual brace is too small");
        write_line(lpu, int_line("      Chord node    : ", node));
        write_line(lpu, int_line("      Brace number  : ", b));
        ierr = -1;
        return;
      }
      x = (r - (z1 - s * x1)) / s;
    }
    if (k == 1) std::copy(t, t + 9, joint_axes);
    auto ja = m1(joint_axes, 3);
    double* node_at = coords + 3 * (k - 1);
    for (int c = 1; c <= 3; ++c) node_at[c - 1] = origin[c - 1] + tm(1, c) * x + tm(3, c) * r;
    double* bd = brace_data + kShellGeoBraceWords * (k - 1);
    bd[0] = std::atan2(dz, dx) - kShellGeoRightAngle;
    // The generated node's offset from the chord node in the joint's axes:
    // (x, 0, R) for the first brace, (x, 0, -R) for one opposite it.
    for (int a = 1; a <= 3; ++a) {
      double s = 0.0;
      for (int c = 1; c <= 3; ++c) s += ja(a, c) * (node_at[c - 1] - origin[c - 1]);
      bd[a] = s;
    }
  }
}

void ADDCOO(int& node_counter, int nnp, int ncurve, const double* coords, double* tcoord, int,
            int lpu, int& ierr) {
  if (node_counter + ncurve > nnp) {
    shell_geo_error(lpu, "ADDCOO");
    write_line(lpu, int_line("      Generated nodes exceed NNP : ", node_counter + ncurve));
    ierr = -1;
    return;
  }
  for (int k = 1; k <= ncurve; ++k) {
    for (int c = 0; c < 3; ++c) tcoord[3 * (node_counter + k - 1) + c] = coords[3 * (k - 1) + c];
  }
  node_counter += ncurve;
}

}  // namespace zanto
