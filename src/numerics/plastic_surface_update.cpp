#include "numerics/plastic_surface_update.h"

#include <string_view>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"

namespace zanto {

namespace {

constexpr double kMinRatio = sp(1e-20);
constexpr double kReleaseRecord = sp(0.001);
constexpr double kNoRelease = 111111.0;
// Failure mode whose mid-span point carries the axial component only.
constexpr int kAxialMode = 8;

}  // namespace

void SUROF(const double* f, double drmin, double ratio, int mode, int state, double* dbso,
           double* dyso, int gtyp, double* bso, double* yso, int& ierr) {
  ierr = 0;
  if (state == 0) return;
  const bool one_surface = swtcom().ISURF1 == 1;
  const auto fail = [&](int status, std::string_view text) {
    ierr = status;
    // The common reporter's message for an iteration error carries the text
    // and the surface ratio.
    ZANERR("SUROF", -202, status, state, ratio, 0.0, text, 0, unitcm().LPU);
  };
  if (one_surface && state == 1) return fail(-2, " ILLEGAL CROSS SECTION FAILURE MODE");
  if (mode == kAxialMode) {
    dyso[0] *= drmin, yso[0] += dyso[0];
    dbso[0] *= drmin, bso[0] += dbso[0];
    return;
  }
  // A bounding-surface point of the two-surface model needs a ratio; without
  // one the point is left as it was.
  if (!one_surface && state == 2 && ratio < kMinRatio) return fail(-1, " ILLEGAL RZYB ");
  if (state == 1 || state == 2) {
    for (int i = 0; i < 6; ++i) dbso[i] *= drmin, bso[i] += dbso[i];
  }
  if (!one_surface) {
    if (state == 1) {
      for (int i = 0; i < 6; ++i) dyso[i] *= drmin, yso[i] += dyso[i];
    } else if (state == 2) {
      for (int i = 0; i < 6; ++i) yso[i] = ((1.0 / ratio - 1.0) * f[i] + bso[i]) * ratio;
    }
  } else {
    for (int i = 0; i < 6; ++i) yso[i] = bso[i];
  }
  if (gtyp == 1 || gtyp == 4) {
    yso[1] = 0.0, yso[2] = 0.0;
  } else if (gtyp == 2) {
    yso[1] = 0.0, yso[2] = 0.0, yso[3] = 0.0;
  }
}

void HALFFX(int mode, std::string_view side, int n, const double* source, double* half) {
  if (mode <= 3 || half[17] < kReleaseRecord) return;
  if (side.substr(0, static_cast<std::size_t>(n > 0 ? n : 0)) == "Left") {
    half[17] = source[17];
    half[18] = kNoRelease;
  } else {
    half[17] = kNoRelease;
    half[18] = source[18];
  }
}

}  // namespace zanto
