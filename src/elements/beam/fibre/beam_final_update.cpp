// Final update of the beam models 1, 3, 4, 5 and 6.
#include "elements/beam/fibre/beam_final_update.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/beam/beam_models.h"
#include "elements/beam/fibre/fibre_beam_records.h"
#include "model/strain_rate_factor.h"
#include "platform/units.h"

namespace zanto {
namespace {

using i64 = std::int64_t;

// Word 6 of a point record: the total mechanical strain.
constexpr int kFinalUpdateStrain = 5;

// The common steps; ul is model 4's local displacements (else null).
void beam_final_update_run(std::string_view routine, int model, double* hist, double* relpa,
                           double* elstra, double* ul, double tdelta, int lpu, int& ierr) {
  FibreBeamLayout l;
  if (hist[0] < 0.0 || !fibre_beam_layout(hist, model, l) || l.ns < 1) {
    if (lpu > 0) unit_write_line(lpu, error_in_line(routine));
    ierr = -1;
    return;
  }
  const i64 first = 6 * l.ns;  // first point record within a state
  if (model != 5 && tdelta > 1e-20) {
    BeamRateLaw(l.ns, l.nip, tdelta, hist, l.nrwmat, hist + (l.ib - 1 + first));
  }
  std::copy(hist + (l.ib - 1), hist + (l.iff - 1), hist + (l.id - 1));
  const double* prev = hist + (l.id - 1 + first);
  const double* ptable = hist + (l.ip - 1);
  if (model == 1 || model == 6) {
    BeamStrainStations(l.ns, l.nip, l.nrwmat, prev, elstra, hist[38], ptable);
  } else {
    double top = 0.0;
    BeamMaxStrain(l.ns, l.nip, l.nrwmat, prev, top);
    elstra[0] = elstra[1] = elstra[2] = top;
  }
  double u1 = 0.0, un = 0.0;
  BeamMeanUtil(l.nip, l.nrwmat, ptable, prev, u1);
  BeamMeanUtil(l.nip, l.nrwmat, ptable, prev + i64{l.ns - 1} * l.nip * l.nrwmat, un);
  const double mean = ((u1 - 1.0) + (un - 1.0)) / 2.0;
  const double values[6] = {u1 - 1.0, un - 1.0, mean, u1 - 1.0, un - 1.0, mean};
  std::copy_n(values, 6, relpa + 7);
  if (ul != nullptr) {
    ul[0] = 0.0;
    ul[6] = hist[37];  // the elongation
  }
}

// The point number p of a decoded extreme-point code, or 0 outside 1..nip.
int beam_final_update_point(long long code, long long unit, int nip) {
  const int p = static_cast<int>((code / unit) % 100);
  return p >= 1 && p <= nip ? p : 0;
}

}  // namespace

void Beam13(double* hist, double* relpa, double* elstra, double tdelta, int lpu, int& ierr) {
  beam_final_update_run("Beam13", 1, hist, relpa, elstra, nullptr, tdelta, lpu, ierr);
}

void Beam33(double* hist, double* relpa, double* elstra, double tdelta, int lpu, int& ierr) {
  beam_final_update_run("Beam33", 3, hist, relpa, elstra, nullptr, tdelta, lpu, ierr);
}

void Beam43(double* hist, double* relpa, double* elstra, double* ul, double tdelta, int lpu,
            int& ierr) {
  beam_final_update_run("Beam43", 4, hist, relpa, elstra, ul, tdelta, lpu, ierr);
}

void Beam53(double* hist, double* relpa, double* elstra, int lpu, int& ierr) {
  beam_final_update_run("Beam53", 5, hist, relpa, elstra, nullptr, 0.0, lpu, ierr);
}

void Beam63(double* hist, double* relpa, double* elstra, double tdelta, int lpu, int& ierr) {
  beam_final_update_run("Beam63", 6, hist, relpa, elstra, nullptr, tdelta, lpu, ierr);
}

void BeamRateLaw(int ns, int nip, double tdelta, const double* hist, int nrwmat, double* points) {
  if (nrwmat < 20) return;
  const int code = nint(hist[41]);
  if (code != 101) return;
  const i64 n = i64{ns} * nip;
  for (i64 p = 0; p < n; ++p) PointRateLaw(points + p * nrwmat, tdelta, code, hist[42], hist[43]);
}

void PointRateLaw(double* rec, double tdelta, int code, double c1, double c2) {
  if (code != 101 || tdelta <= 1e-20) return;
  const double eps = rec[7];
  const double rate = std::fabs(eps - rec[10]) / tdelta;
  const double r = (rec[11] + rate) / 2.0;
  rec[10] = eps;
  rec[11] = r;
  rec[12] = SHFAC1(r, c1, c2);
}

void BeamStrainStations(int ns, int nip, int nrwmat, const double* points, double* elstra,
                        double code, const double* ptable) {
  std::fill_n(elstra, 9, 0.0);
  if (nrwmat < 20) return;
  std::vector<double> s(static_cast<std::size_t>(std::max(nip, 1)), 0.0);
  for (int d = 1; d <= ns; ++d) {
    double top = 0.0;
    for (int j = 0; j < nip; ++j) {
      s[static_cast<std::size_t>(j)] =
          points[(i64{d - 1} * nip + j) * nrwmat + kFinalUpdateStrain];
      top = std::max(top, s[static_cast<std::size_t>(j)]);
    }
    elstra[d - 1] = top;
    ExtPtStrain(d, nip, ptable, code, s.data(), elstra + 3);
  }
}

void ExtPtStrain(int d, int nip, const double* ptable, double code, const double* s, double* e4) {
  const long long c = std::llround(code);
  const int p1 = beam_final_update_point(c, 1000000, nip);
  const int p2 = beam_final_update_point(c, 10000, nip);
  const int p3 = beam_final_update_point(c, 100, nip);
  const int p4 = beam_final_update_point(c, 1, nip);
  double* out = e4 + 3 * (d - 1);
  out[0] = out[1] = out[2] = 0.0;
  if (p1 == 0 || p2 == 0 || p3 == 0 || p4 == 0) return;
  auto y = [&](int p) { return ptable[3 * (p - 1)]; };
  auto z = [&](int p) { return ptable[3 * (p - 1) + 1]; };
  auto st = [&](int p) { return s[p - 1]; };
  out[0] = (st(p1) + st(p2) + st(p3) + st(p4)) / 4.0;
  const double dy = y(p2) - y(p1), dz = z(p4) - z(p3);
  out[1] = dy != 0.0 ? (st(p2) - st(p1)) / dy : 0.0;
  out[2] = dz != 0.0 ? (st(p4) - st(p3)) / dz : 0.0;
}

void BeamMaxStrain(int ns, int nip, int nrwmat, const double* points, double& result) {
  result = 0.0;
  if (nrwmat < 20) return;
  const i64 n = i64{ns} * nip;
  for (i64 p = 0; p < n; ++p) result = std::max(result, points[p * nrwmat + kFinalUpdateStrain]);
}

void BeamMeanUtil(int nip, int nrwmat, const double* ptable, const double* points,
                  double& result) {
  result = 0.0;
  if (nrwmat < 20) return;
  double sum = 0.0, area = 0.0;
  for (int j = 0; j < nip; ++j) {
    const double a = ptable[3 * j + 2];
    sum += a * points[i64{j} * nrwmat];
    area += a;
  }
  if (area != 0.0) result = sum / area;
}

}  // namespace zanto
