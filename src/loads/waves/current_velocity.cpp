// The current at a point from a current record.
#include "loads/waves/current_velocity.h"

#include <cmath>
#include <string_view>

#include "base/views.h"
#include "loads/waves/station_current.h"
#include "loads/waves/wave_records.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void current_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

void current_error(int lpu) {
  current_say(lpu, "");
  current_say(lpu, "  *** ERROR IN CURR01 ***");
}

}  // namespace

void CURR01(const double* record, const double* point, double time, double* velocity, int lpu,
            int& ierr) {
  auto r = v1(record);
  const int kind = nint(r(1));
  if (kind != 1001) {
    current_error(lpu);
    current_say(lpu, "");
    current_say(lpu, Edit("  Illegal Load Type      : ").i(kind, 10).str());
    ierr -= 1;
    return;
  }
  const double d = point[2] - r(6);
  double u = r(2);
  const int np = nint(r(8));
  if (np >= 1 && d <= r(9)) {
    u = 0.0;
  } else if (np >= 2) {
    u *= XYINTP(d, &r(9), np);
  }
  const int p2 = WaveRec_Pos(record, 2);
  const int nt = nint(r(p2));
  if (nt >= 2) u *= XYINTP(time, &r(p2 + 1), nt);
  const int p3 = WaveRec_Pos(record, 3);
  const int nf = nint(r(p3));
  if (nf >= 7) {
    const int m = nint(r(p3 + 1));
    const int na = nint(r(p3 + 2)), nb = nint(r(p3 + 3));
    double a = 0.0, b = 0.0;
    switch (m) {
      case 1: a = point[0], b = point[1]; break;
      case 2: a = point[0], b = d; break;
      case 3: a = point[1], b = d; break;
      default:
        current_error(lpu);
        ierr -= 1;
        return;
    }
    int st = 0;
    // The station data: nb records of na reals each.
    double f = 1.0;
    Curr_Near4(a, b, f, &r(p3 + 4), na, nb, lpu, st);
    if (st != 0) {
      current_error(lpu);
      ierr -= 1;
      return;
    }
    u *= f;
  }
  double theta = r(4) * 0.01745329278;
  const int p4 = WaveRec_Pos(record, 4);
  const int nd = nint(r(p4));
  // A direction profile of one point turns the current by its one offset.
  if (nd == 1) {
    theta += r(p4 + 2);
  } else if (nd >= 2) {
    theta += XYINTP(d, &r(p4 + 1), nd);
  }
  velocity[0] = u * std::cos(theta);
  velocity[1] = u * std::sin(theta);
  velocity[2] = 0.0;
}

}  // namespace zanto
