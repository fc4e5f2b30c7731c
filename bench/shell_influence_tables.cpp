// Generator of influence tables A, B and Q of the tubular-joint shell
// library from our own shell solution (cylinder_influence.h), and their
// comparison with the values the library's tables are known to hold.
//
// What the tables hold, read from how the library uses them:
//   - The library assembles the point flexibility F = [[A, B^T], [B, Q]] of
//     all footprint points, first components before second ones, rotates
//     each point's pair (first, second) by the angle between the point and
//     its curve centre about the chord axis, and projects the first
//     components on the brace's axial motion. A pair that rotates with the
//     angle about the axis is a displacement vector in the cross-section:
//     first = radial displacement w, second = circumferential displacement
//     v; the loads are the radial and the circumferential point load (B
//     serves both off-diagonal blocks, which is Maxwell's reciprocity).
//   - B odd in the angle and Q, A even in it fit that reading (v to a
//     radial load is odd; w to a radial load and v to a circumferential
//     load are even).
//   - The element matrix is the library's dimensionless stiffness times
//     E R (translations) and E R^3 (rotations, with R^2 from the lever
//     arms), so the tables are displacement times E R / P.
//   - A response that vanishes at five radii for every slenderness (the
//     known values are below 0.011 there, while a long tube's ovalising
//     harmonic n = 2 at D/T = 165 still has thousands at that distance)
//     points to a shell of finite length, or to a cut-off of the tables.
//   - Q under the load is finite only for a load spread over a patch (a
//     point load in the shell's plane has a logarithmic displacement).
//
// Known values (D/T = 10, X = 0 unless said): A(0) = 28.6567, A(0.866) =
// 2.608, A(3.14) = -3.304, B(0.866) = -11.532, Q(0) = 33.3074; at D/T =
// 164.99: A(0) = 22163.75, Q(0) = 3280.257; at D/T = 30, X = 0.5, phi =
// 0.4, through the tables' trilinear interpolation: A = 174.04, B =
// -104.24, Q = 144.77.
//
// Where it stands: neither model reaches those values, so the program does
// not carry tables made here and still refuses a "SHELL" joint. The long
// Fluegge cylinder (beam and torsion left to the chord) gives A(0) = 27.65
// at D/T = 10 (3.5 % low) but the wrong shape round the circumference
// (A(0.866) = -5.4, A(3.14) = +11.7: no beam-like motion of the far wall)
// and 33781 at D/T = 165 (52 % high, and 11280 still at X = 5). The finite
// cylinder of length 10 R with shear-diaphragm ends meets X = 5 exactly but
// gives 68.3 at D/T = 10 (its beam bending, 33 of it) and 26194 at D/T =
// 165 (18 % high). Clamped ends at X = +-5 (a one-dimensional solution per
// harmonic, tried beside this tool) come closest in shape (A = 44.7, 5.47,
// -5.21; B = -21.0) and give 19790 at D/T = 165; no single choice of ends,
// length, theory or patch met all the values within 1 %.
//
// Usage: zanto_shell_tables [long|finite] [flugge|donnell] [nmax]
//        [patch] [half-length] [output-file]
// Without an output file it prints the comparison only.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cylinder_influence.h"

namespace {

using zanto::bench::CylinderShell;
using zanto::bench::PointResponse;
using zanto::bench::ShellTheory;

struct Setup {
  bool finite = false;
  ShellTheory theory = ShellTheory::flugge;
  int nmax = 400;
  double patch = 0.02;
  double half_length = 5.0;
};

// The tables' grids: D/T_i = 10 (1.2^i - 1) / 0.2, X_j = 0.09773434 (1.1^(j-1)
// - 1) / 0.1, phi_k = 0.11224314 (1.1^(k-1) - 1) / 0.1.
double dt_point(int i) { return 10.0 * (std::pow(1.2, i) - 1.0) / 0.2; }
double x_point(int j) { return 0.09773434 * (std::pow(1.1, j - 1) - 1.0) / 0.1; }
double phi_point(int k) { return 0.11224314 * (std::pow(1.1, k - 1) - 1.0) / 0.1; }

PointResponse response(const Setup& s, double dt, double x, double phi) {
  CylinderShell shell;
  shell.r_over_t = dt / 2.0;
  shell.theory = s.theory;
  if (s.finite)
    return zanto::bench::finite_cylinder_response(shell, s.half_length, x, phi, s.nmax,
                                                  40 * s.nmax + 1, s.patch);
  // The long cylinder's harmonics of the last slenderness asked for.
  static std::unique_ptr<zanto::bench::LongCylinder> cached;
  static double cached_dt = -1.0;
  if (!cached || cached_dt != dt) {
    cached = std::make_unique<zanto::bench::LongCylinder>(shell, s.nmax);
    cached_dt = dt;
  }
  return cached->response(x, phi, s.patch);
}

void line(const char* what, double ours, double known) {
  std::printf("  %-28s %14.4f %14.4f %8.1f %%\n", what, ours, known,
              100.0 * (ours - known) / std::abs(known));
}

void compare(const Setup& s) {
  std::printf("  %-28s %14s %14s %9s\n", "value", "computed", "known", "diff");
  const PointResponse p0 = response(s, 10.0, 0.0, 0.0);
  const PointResponse p7 = response(s, 10.0, 0.0, phi_point(7));
  const PointResponse p15 = response(s, 10.0, 0.0, phi_point(15));
  const PointResponse t0 = response(s, dt_point(8), 0.0, 0.0);
  line("A  D/T 10, phi 0", p0.a, 28.6567);
  line("A  D/T 10, phi 0.866", p7.a, 2.608);
  line("A  D/T 10, phi 3.14", p15.a, -3.304);
  line("B  D/T 10, phi 0.866", p7.b, -11.532);
  line("Q  D/T 10, phi 0", p0.q, 33.3074);
  line("A  D/T 165, phi 0", t0.a, 22163.75);
  line("Q  D/T 165, phi 0", t0.q, 3280.257);
  // The reference query D/T = 30, X = 0.5, phi = 0.4: the cell (2, 5, 4)
  // with weights 0.5556, 0.3244, 0.1906.
  const double wd = 0.5556, wx = 0.3244, wp = 0.1906;
  PointResponse ref;
  for (int di = 0; di < 2; ++di)
    for (int xi = 0; xi < 2; ++xi)
      for (int pi = 0; pi < 2; ++pi) {
        const double w = (di ? wd : 1 - wd) * (xi ? wx : 1 - wx) * (pi ? wp : 1 - wp);
        const PointResponse r = response(s, dt_point(2 + di), x_point(5 + xi), phi_point(4 + pi));
        ref.a += w * r.a;
        ref.b += w * r.b;
        ref.q += w * r.q;
      }
  line("A  D/T 30, X 0.5, phi 0.4", ref.a, 174.04);
  line("B  D/T 30, X 0.5, phi 0.4", ref.b, -104.24);
  line("Q  D/T 30, X 0.5, phi 0.4", ref.q, 144.77);
  const PointResponse f = response(s, dt_point(8), 5.0, 0.0);
  std::printf("  at X = 5, D/T 165: A %.4g B %.4g Q %.4g (known: below 0.011)\n", f.a, f.b, f.q);
}

int write_tables(const Setup& s, const char* path) {
  std::vector<float> a(2400), b(2400), q(2400);
  for (int i = 1; i <= 8; ++i)
    for (int k = 1; k <= 15; ++k)
      for (int j = 1; j <= 20; ++j) {
        const PointResponse r = response(s, dt_point(i), x_point(j), phi_point(k));
        const int at = (k - 1) * 160 + (j - 1) * 8 + (i - 1);
        a[at] = static_cast<float>(r.a);
        b[at] = static_cast<float>(k == 1 ? 0.0 : r.b);
        q[at] = static_cast<float>(r.q);
      }
  std::FILE* out = std::fopen(path, "w");
  if (!out) {
    std::fprintf(stderr, "cannot open %s\n", path);
    return 1;
  }
  std::fprintf(out, "# shell influence tables: model %s, theory %s, nmax %d, patch %g, half-length %g\n",
               s.finite ? "finite" : "long", s.theory == ShellTheory::flugge ? "flugge" : "donnell",
               s.nmax, s.patch, s.half_length);
  for (const auto* t : {&a, &b, &q}) {
    std::fprintf(out, "%s\n", t == &a ? "A" : t == &b ? "B" : "Q");
    for (int v = 0; v < 2400; ++v) std::fprintf(out, "%.7g%s", (*t)[v], v % 8 == 7 ? "\n" : " ");
  }
  std::fclose(out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Setup s;
  if (argc > 1) s.finite = std::strcmp(argv[1], "finite") == 0;
  if (argc > 2) s.theory = std::strcmp(argv[2], "donnell") == 0 ? ShellTheory::donnell
                                                                 : ShellTheory::flugge;
  if (argc > 3) s.nmax = std::atoi(argv[3]);
  if (argc > 4) s.patch = std::atof(argv[4]);
  if (argc > 5) s.half_length = std::atof(argv[5]);
  std::printf("model %s, theory %s, harmonics 0..%d, circumferential patch +-%g rad%s\n",
              s.finite ? "finite (shear-diaphragm ends)" : "long",
              s.theory == ShellTheory::flugge ? "Fluegge" : "Donnell", s.nmax, s.patch,
              s.finite ? (", half-length " + std::to_string(s.half_length)).c_str() : "");
  compare(s);
  if (argc > 6) return write_tables(s, argv[6]);
  return 0;
}
