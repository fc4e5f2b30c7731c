// Cross-section integration points of the fibre beams (see section_points.h).
#include "elements/beam/fibre/section_points.h"

#include <cmath>

#include "base/error_reporter.h"
#include "model/section_properties.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Default point counts of the section parts.
constexpr int kPipePoints = 8;
constexpr int kPartPoints = 3;
constexpr int kGeneralPoints = 5;
constexpr int kPlatePoints = 1;

// k is the running count shared by the part routines: each call appends one triple, and the final
// k is the section's point count.
void section_points_put(double* points, int& k, double y, double z, double area) {
  points[3 * k] = y;
  points[3 * k + 1] = z;
  points[3 * k + 2] = area;
  ++k;
}

// nf points of a flange strip of width b and thickness t at height z.
void section_points_flange(double* points, int& k, int nf, double b, double t, double z) {
  // Equal strips from +y to -y, each represented by its centre. For b = 0.3 and nf = 3 the points
  // lie at 0.1, 0 and -0.1, and their areas add up to b t.
  const double d = b / nf;
  for (int i = 1; i <= nf; ++i) section_points_put(points, k, (b - d) / 2.0 - (i - 1) * d, z, d * t);
}

// nw points of a web of height hw and thickness tw at y, the first one
// Delta/2 below z_top.
void section_points_web(double* points, int& k, int nw, double hw, double tw, double y,
                        double z_top) {
  const double d = hw / nw;
  for (int j = 1; j <= nw; ++j) section_points_put(points, k, y, z_top - d / 2.0 - (j - 1) * d, tw * d);
}

int section_points_count(std::int32_t given, int fallback) { return given == 0 ? fallback : given; }

}  // namespace

// Chooses the point rule by section type t and replaces zero counts by defaults. An unknown type
// sets ierr to -1 with nis already set but nip and points untouched; success leaves ierr as it
// was.
void Beam3D_Int(const std::int32_t* w, const double* g, const double* p, int t, int& nis,
                int& nip, double* points, int lpu, int& ierr) {
  nis = w[0] == 0 ? 3 : w[0];
  switch (t) {
    case 1:
      nip = section_points_count(w[1], kPipePoints);
      Beam3D_Pipe(g[1], g[2], nip, points);
      return;
    case 2:
      // The record gives the web count before the flange count, while the section routines take
      // flanges first.
      Beam3D_IPro(g, section_points_count(w[2], kPartPoints),
                  section_points_count(w[1], kPartPoints), nip, points);
      return;
    case 3:
      Beam3D_Box(g, section_points_count(w[2], kPartPoints),
                 section_points_count(w[1], kPartPoints), nip, points);
      return;
    case 4:
      // Five points are written whatever the record asks: the count says so.
      nip = kGeneralPoints;
      Beam10c(p[0], p[2], p[3], p[4], p[5], nip, points);
      return;
    case 5:
      Beam3D_LSec(g, section_points_count(w[2], kPartPoints),
                  section_points_count(w[1], kPartPoints), nip, points);
      return;
    case 9:
      ARBSEG(g, nip, section_points_count(w[1], kPlatePoints), points);
      return;
    default:
      if (lpu > 0) unit_write_line(lpu, error_in_line("Beam3D_Int"));
      ierr = -1;
      return;
  }
}

void Beam3D_Pipe(double d, double t, int n, double* points) {
  const double inner = d - 2.0 * t;
  // Mean radius of the wall: d = 0.5 and t = 0.02 give inner = 0.46 and r = 0.24. The first point
  // lies on +z, and all carry the same area.
  const double r = (inner + d) / 4.0;
  const double area = ANNARE(d, inner);
  const double step = 6.283185308 / n;
  int k = 0;
  for (int i = 1; i <= n; ++i) {
    const double theta = (i - 1) * step;
    section_points_put(points, k, r * std::sin(theta), r * std::cos(theta), area / n);
  }
}

void Beam3D_IPro(const double* g, int nf, int nw, int& nip, double* points) {
  const double h = g[0], tw = g[1], bt = g[2], tt = g[3], bb = g[4], tb = g[5];
  const double hw = h - tt - tb;
  const double at = bt * tt, ab = bb * tb, aw = hw * tw;
  // Height of the centroid above the bottom edge. Points are placed relative to it, so their first
  // moment of area about y vanishes. For h = 0.3 with equal 0.2 x 0.02 flanges, zc is 0.15 and the
  // flange points lie at z = 0.14 and -0.14.
  const double zc = ((h - tt / 2.0) * at + (tb / 2.0) * ab + (tb + hw / 2.0) * aw) / (at + ab + aw);
  int k = 0;
  section_points_flange(points, k, nf, bt, tt, h - zc - tt / 2.0);
  section_points_flange(points, k, nf, bb, tb, tb / 2.0 - zc);
  section_points_web(points, k, nw, hw, tw, 0.0, tb + hw - zc);
  nip = k;
}

void Beam3D_Box(const double* g, int nf, int nw, int& nip, double* points) {
  const double h = g[0], tw = g[1], tb = g[2], tt = g[3], b = g[4];
  const double hw = h - tb - tt;
  const double zc = ((h - tt / 2.0) * b * tt + (tb / 2.0) * b * tb + (tb + hw / 2.0) * 2.0 * tw * hw) /
                    (b * tt + b * tb + 2.0 * hw * tw);
  int k = 0;
  section_points_flange(points, k, nf, b, tt, h - zc - tt / 2.0);
  section_points_flange(points, k, nf, b, tb, tb / 2.0 - zc);
  section_points_web(points, k, nw, hw, tw, (b - tw) / 2.0, tb + hw - zc);
  section_points_web(points, k, nw, hw, tw, -(b - tw) / 2.0, tb + hw - zc);
  nip = k;
}

void Beam3D_LSec(const double* g, int nf, int nw, int& nip, double* points) {
  double s = 1.0, lf = 0.0, c = 0.0;
  // s mirrors the section in y. The flange strip runs from c down to c - lf and the web is centred
  // at c + g[6] / 2, so they touch at c without overlapping.
  if (g[1] > g[0]) {
    lf = g[1] + g[6] / 2.0;
    c = g[8];
  } else {
    s = -1.0;
    lf = g[0] + g[6] / 2.0;
    c = lf - g[8];
  }
  int k = 0;
  const double df = lf / nf;
  for (int i = 1; i <= nf; ++i)
    section_points_put(points, k, s * (c - df / 2.0 - (i - 1) * df), g[5] / 2.0 - g[9], df * g[5]);
  section_points_web(points, k, nw, g[4], g[6], s * (c + g[6] / 2.0), g[4] - g[9]);
  nip = k;
}

void Beam10c(double a, double iy, double iz, double wy, double wz, int, double* points) {
  // Four corner points and one at the centre reproduce area, inertias and, where possible, section
  // moduli. With a = 0.01, iy = 1e-4 and wy = 8e-4, corner is 1.6e-3, centre 3.6e-3 and hz 0.25,
  // which gives back iy = corner * hz * hz.
  double corner = wy * wy / (4.0 * iy);
  double centre = a - 4.0 * corner;
  if (centre < 0.0) {
    // Keeps a small positive centre area, about 0.25 % of a, when the corners would need more than
    // the whole.
    corner = a / 4.01;
    centre = a - 4.0 * corner;
  }
  double hy = wz / (2.0 * corner), hz = wy / (2.0 * corner);
  const double hy2 = 2.0 * std::sqrt(iz / (4.0 * corner));
  const double hz2 = 2.0 * std::sqrt(iy / (4.0 * corner));
  // If either spacing from the moduli disagrees with the one from the inertias, both are taken
  // from the inertias: iy and iz are then kept exactly, at the expense of wy and wz.
  if (!(LRELEQ(hy, hy2, 0.03) != 0 && LRELEQ(hz, hz2, 0.03) != 0)) {
    hy = hy2;
    hz = hz2;
  }
  int k = 0;
  section_points_put(points, k, hy / 2.0, hz / 2.0, corner);
  section_points_put(points, k, hy / 2.0, -hz / 2.0, corner);
  section_points_put(points, k, -hy / 2.0, -hz / 2.0, corner);
  section_points_put(points, k, -hy / 2.0, hz / 2.0, corner);
  section_points_put(points, k, 0.0, 0.0, centre);
}

}  // namespace zanto
