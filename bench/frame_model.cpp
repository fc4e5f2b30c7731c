// Benchmark frames: generation, element-file reading, assembly of the lower
// triangle and the symmetric product used for residuals.
#include "frame_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

namespace bench {

TubeSection tube_section() {
  const double D = 0.8, t = 0.03, d = D - 2 * t;
  const double pi = std::numbers::pi;
  TubeSection s;
  s.area = pi / 4 * (D * D - d * d);
  s.inertia = pi / 64 * (D * D * D * D - d * d * d * d);
  // By the perpendicular axis theorem the polar moment is the sum of the two bending moments, and
  // these are equal for a circular tube.
  s.polar = 2 * s.inertia;
  return s;
}

double beam_axes(const double* a, const double* b, double (&R)[3][3]) {
  double ex[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double L = std::sqrt(ex[0] * ex[0] + ex[1] * ex[1] + ex[2] * ex[2]);
  // The points a and b must differ, because the direction is divided by the length.
  for (double& e : ex) e /= L;
  double ref[3] = {0, 0, 1};
  // A reference nearly parallel to the beam would leave the cross product ey close to zero. A
  // column has ex = (0, 0, 1), so the reference becomes global x and ey = (0, -1, 0), ez = (1, 0,
  // 0). A brace going 6 across and 4 up has ex[2] = 0.55 and keeps global z.
  if (std::fabs(ex[2]) > 0.9) {
    ref[0] = 1;
    ref[2] = 0;
  }
  double ey[3] = {ref[1] * ex[2] - ref[2] * ex[1], ref[2] * ex[0] - ref[0] * ex[2],
                  ref[0] * ex[1] - ref[1] * ex[0]};
  // The reference is not in general perpendicular to ex, so ey needs scaling. ez is the product of
  // two perpendicular unit vectors and needs none.
  const double n = std::sqrt(ey[0] * ey[0] + ey[1] * ey[1] + ey[2] * ey[2]);
  for (double& e : ey) e /= n;
  const double ez[3] = {ex[1] * ey[2] - ex[2] * ey[1], ex[2] * ey[0] - ex[0] * ey[2],
                        ex[0] * ey[1] - ex[1] * ey[0]};

  for (int q = 0; q < 3; ++q) {
    R[0][q] = ex[q];
    R[1][q] = ey[q];
    R[2][q] = ez[q];
  }
  return L;
}

void beam_to_global(const double* local, const double (&R)[3][3], double* global) {
  double T[12][12];
  std::memset(T, 0, sizeof T);
  for (int blk = 0; blk < 4; blk++)
    for (int p = 0; p < 3; p++)
      for (int q = 0; q < 3; q++) T[3 * blk + p][3 * blk + q] = R[p][q];
  // Working in two steps, local * T and then T^T * tmp, avoids a double sum for each entry. As
  // global is written only after local has been read in full, both may be the same array.
  double tmp[12][12];
  for (int p = 0; p < 12; p++)
    for (int q = 0; q < 12; q++) {
      double s = 0;
      for (int r = 0; r < 12; r++) s += local[12 * p + r] * T[r][q];
      tmp[p][q] = s;
    }
  for (int p = 0; p < 12; p++)
    for (int q = 0; q < 12; q++) {
      double s = 0;
      for (int r = 0; r < 12; r++) s += T[r][p] * tmp[r][q];
      global[12 * p + q] = s;
    }
}

namespace {

struct Point {
  double x, y, z;
};

// Global 12x12 stiffness of an Euler-Bernoulli tube from A to B (row by
// row).
void beam_stiffness(const Point& pa, const Point& pb, double* kg) {
  const double E = 2.1e11, G = 8.1e10;
  const TubeSection tube = tube_section();
  const double A = tube.area, I = tube.inertia, J = tube.polar;
  const double a[3] = {pa.x, pa.y, pa.z}, b[3] = {pb.x, pb.y, pb.z};
  double R[3][3];
  const double L = beam_axes(a, b, R);

  double k[12][12];
  // Only the coupled entries are assigned below, the rest must already be zero.
  std::memset(k, 0, sizeof k);
  const double EA = E * A / L, GJ = G * J / L, a12 = 12 * E * I / (L * L * L),
               a6 = 6 * E * I / (L * L), a4 = 4 * E * I / L, a2 = 2 * E * I / L;
  // Each node has three translations followed by three rotations, so the second node starts at 6.
  // Stretching couples 0 with 6 and twisting couples 3 with 9.
  k[0][0] = k[6][6] = EA;
  k[0][6] = k[6][0] = -EA;
  k[3][3] = k[9][9] = GJ;
  k[3][9] = k[9][3] = -GJ;
  // Bending about the local z axis (v, rz) and about the local y axis
  // (w, ry, with the opposite sign of the coupling terms).
  const int bz[4] = {1, 5, 7, 11};
  const double kz[4][4] = {
      {a12, a6, -a12, a6}, {a6, a4, -a6, a2}, {-a12, -a6, a12, -a6}, {a6, a2, -a6, a4}};
  const int by[4] = {2, 4, 8, 10};
  const double ky[4][4] = {
      {a12, -a6, -a12, -a6}, {-a6, a4, a6, a2}, {-a12, a6, a12, a6}, {-a6, a2, a6, a4}};
  for (int p = 0; p < 4; p++) {
    for (int q = 0; q < 4; q++) {
      // The index sets bz and by are disjoint, so nothing is overwritten. For p = 0, q = 1 the
      // coupling a6 goes to k[1][5] and -a6 to k[2][4].
      k[bz[p]][bz[q]] = kz[p][q];
      k[by[p]][by[q]] = ky[p][q];
    }
  }
  beam_to_global(&k[0][0], R, kg);
}

}  // namespace

FrameModel make_frame(int nx, int ny, int nz) {
  FrameModel m;
  m.name = std::to_string(nx) + "x" + std::to_string(ny) + "x" + std::to_string(nz);
  m.nodes = nx * ny * nz;
  // Numbering runs along x, then y, then z, so the bottom layer takes the first nx * ny numbers,
  // as FrameModel::equation needs.
  m.fixed = nx * ny;
  m.xyz.reserve(3 * std::size_t(m.nodes));
  for (int n = 0; n < m.nodes; ++n) {
    // Inverse of nid below. In a 2x3x2 frame n = 9 gives i = 1, j = 1, k = 1, and nid returns (1 *
    // 3 + 1) * 2 + 1 = 9.
    const int i = n % nx, j = (n / nx) % ny, k = n / (nx * ny);
    m.xyz.insert(m.xyz.end(), {6.0 * i, 6.0 * j, 4.0 * k});
  }
  auto nid = [&](int i, int j, int k) { return (k * ny + j) * nx + i; };  // 0-based
  auto at = [&](int n) {
    const int i = n % nx, j = (n / nx) % ny, k = n / (nx * ny);
    return Point{6.0 * i, 6.0 * j, 4.0 * k};
  };
  auto beam = [&](int a, int b) {
    m.ends.push_back(a + 1);
    m.ends.push_back(b + 1);
    double k[144];
    beam_stiffness(at(a), at(b), k);
    // Grid coordinates are small whole numbers, so beams of equal direction and length get
    // bit-identical matrices and a byte comparison finds them. There are at most seven distinct
    // ones, three grid directions and four diagonals, which keeps the linear search short.
    const std::size_t distinct = m.stiffness.size() / 144;
    std::size_t d = 0;
    while (d < distinct && std::memcmp(k, m.stiffness.data() + 144 * d, sizeof k) != 0) ++d;
    if (d == distinct) m.stiffness.insert(m.stiffness.end(), k, k + 144);
    m.matrix_of.push_back(static_cast<std::int32_t>(d));
  };
  for (int k = 0; k < nz; k++)
    for (int j = 0; j < ny; j++)
      for (int i = 0; i < nx; i++) {
        const int n = nid(i, j, k);
        // Beams go only to the next node in each direction, so none is made twice.
        if (i + 1 < nx) beam(n, nid(i + 1, j, k));
        if (j + 1 < ny) beam(n, nid(i, j + 1, k));
        if (k + 1 < nz) {
          beam(n, nid(i, j, k + 1));
          // With ny == 1 both tests name the same plane, which is still braced once. A 2x2x2 frame
          // gets 12 grid beams and 8 braces.
          if (i + 1 < nx && (j == 0 || j == ny - 1)) {
            beam(n, nid(i + 1, j, k + 1));
            beam(nid(i + 1, j, k), nid(i, j, k + 1));
          }
          if (j + 1 < ny && (i == 0 || i == nx - 1)) {
            beam(n, nid(i, j + 1, k + 1));
            beam(nid(i, j + 1, k), nid(i, j, k + 1));
          }
        }
      }
  return m;
}

bool read_element_file(const std::string& path, FrameModel& model, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::string line;
  std::string w1, w2, w3;
  long nodes = 0, fixed = 0, dofs = 0;
  if (!std::getline(in, line)) {
    error = path + ": empty file";
    return false;
  }
  {
    std::istringstream head(line);
    // At the upper node limit, six dofs per node give 1.8e9 equations, which still fits the 32-bit
    // result of equations().
    if (!(head >> w1 >> nodes >> w2 >> fixed >> w3 >> dofs) || w1 != "nodes" || w2 != "fixed" ||
        w3 != "dofs" || dofs != 6 || nodes < 1 || fixed < 0 || fixed > nodes ||
        nodes > 300000000) {
      error = path + ": line 1 is not \"nodes N fixed F dofs 6\"";
      return false;
    }
  }
  // Built apart from the caller's model, which stays untouched if a later line is rejected.
  // matrix_of stays empty, so beam b uses matrix b.
  FrameModel m;
  // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, giving the whole path.
  m.name = path.substr(path.find_last_of('/') + 1);
  m.nodes = static_cast<std::int32_t>(nodes);
  m.fixed = static_cast<std::int32_t>(fixed);
  long lineno = 1;
  while (std::getline(in, line)) {
    ++lineno;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const char* p = line.c_str();
    char* end = nullptr;
    const long a = std::strtol(p, &end, 10);
    if (end == p) goto bad;
    p = end;
    {
      // The nested block ends the scope of b before the label, since a goto may not jump past an
      // initialisation into its scope.
      const long b = std::strtol(p, &end, 10);
      if (end == p || a < 1 || b < 1 || a > nodes || b > nodes || a == b) goto bad;
      p = end;
      m.ends.push_back(static_cast<std::int32_t>(a));
      m.ends.push_back(static_cast<std::int32_t>(b));
      for (int q = 0; q < 144; ++q) {
        const double v = std::strtod(p, &end);
        // A short line stops here with nothing left to convert. strtod also accepts "inf" and
        // "nan", hence the finite test.
        if (end == p || !std::isfinite(v)) goto bad;
        m.stiffness.push_back(v);
        p = end;
      }
      while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
      // Anything but white space after the last entry, such as a 145th number, rejects the line.
      if (*p != '\0') goto bad;
    }
    continue;
  bad:
    error = path + ": line " + std::to_string(lineno) + " is not a beam (2 nodes, 144 reals)";
    return false;
  }
  model = std::move(m);
  return true;
}

LowerCsc assemble_lower(const FrameModel& model) {
  struct Entry {
    std::uint64_t key;  // column in the high word, row in the low word
    double v;
  };
  std::vector<Entry> t;
  // 78 = 12 * 13 / 2 is the size of one element's lower triangle, an upper bound as fixed dofs and
  // zeros are skipped.
  t.reserve(std::size_t(model.beams()) * 78);
  for (std::int32_t b = 0; b < model.beams(); ++b) {
    const double* k = model.beam_matrix(b);
    const std::int32_t node[2] = {model.ends[2 * b], model.ends[2 * b + 1]};
    // The lower triangle of the element matrix, each entry placed in the
    // lower triangle of the global matrix.
    for (int p = 0; p < 12; ++p) {
      const std::int64_t ep = model.equation(node[p / 6], p % 6);
      if (ep < 0) continue;
      for (int q = 0; q <= p; ++q) {
        const std::int64_t eq = model.equation(node[q / 6], q % 6);
        if (eq < 0) continue;
        const double v = k[12 * p + q];
        // If the first node has the higher number, the entry falls in the global upper triangle
        // and is mirrored. With no fixed nodes and a beam from 5 to 2, p = 6 and q = 0 give
        // equations 6 and 24, stored as row 24, column 6.
        const std::uint64_t r = std::uint64_t(std::max(ep, eq)), c = std::uint64_t(std::min(ep, eq));
        if (v != 0.0) t.push_back({(c << 32) | r, v});
      }
    }
  }
  // Stable, so that duplicates are summed in element order, as the
  // element-by-element assembly of the solver sums them.
  std::stable_sort(t.begin(), t.end(),
                   [](const Entry& x, const Entry& y) { return x.key < y.key; });
  LowerCsc a;
  a.n = model.equations();
  a.colptr.assign(a.n + 1, 0);
  for (std::size_t i = 0; i < t.size(); ++i) {
    // A value already stored implies i > 0, so t[i - 1] exists.
    if (!a.values.empty() && t[i].key == t[i - 1].key) {
      a.values.back() += t[i].v;
      continue;
    }
    a.rowind.push_back(std::int64_t(t[i].key & 0xffffffffu));
    a.values.push_back(t[i].v);
    // Entries are counted one place ahead, so that the running sum below turns them into column
    // starts: counts 3, 2, 1 become 0, 3, 5, 6.
    ++a.colptr[(t[i].key >> 32) + 1];
  }
  for (std::int64_t j = 0; j < a.n; ++j) a.colptr[j + 1] += a.colptr[j];
  return a;
}

void symmetric_product(const LowerCsc& a, const double* x, double* y) {
  // y is cleared before x is read, so the two must not overlap.
  std::fill(y, y + a.n, 0.0);
  for (std::int64_t j = 0; j < a.n; ++j) {
    const double xj = x[j];
    double yj = 0.0;
    for (std::int64_t p = a.colptr[j]; p < a.colptr[j + 1]; ++p) {
      const std::int64_t i = a.rowind[p];
      if (i == j) {
        yj += a.values[p] * xj;
      } else {
        // One stored entry serves both a(j,i) and a(i,j), while the diagonal counts once. For the
        // matrix (4 1; 1 3) and x = (1, 2), column 0 gives y[0] = 6 and y[1] = 1, and column 1
        // adds 6 to y[1], making 7.
        yj += a.values[p] * x[i];
        y[i] += a.values[p] * xj;
      }
    }
    // Added, not assigned, because earlier columns have already contributed to y[j].
    y[j] += yj;
  }
}

double relative_residual(const LowerCsc& a, const double* x, const double* b) {
  std::vector<double> r(a.n);
  symmetric_product(a, x, r.data());
  double rr = 0.0, bb = 0.0;
  for (std::int64_t i = 0; i < a.n; ++i) {
    rr += (r[i] - b[i]) * (r[i] - b[i]);
    bb += b[i] * b[i];
  }
  // For a zero right-hand side the absolute norm is returned, avoiding a division by zero.
  return bb > 0.0 ? std::sqrt(rr / bb) : std::sqrt(rr);
}

}  // namespace bench
