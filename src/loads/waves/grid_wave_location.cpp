// Grid wave files (load types 9 and 12) and the visualisation grid (load
// type 11): where a point of the structure lies in the grid, in space and in
// time, and the surface elevation there.
#include <cstdint>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "input/small_utilities.h"
#include "loads/waves/grid_axis_location.h"
#include "loads/waves/grid_wave_kinematics.h"
#include "loads/waves/wave_data_routines.h"
#include "numerics/dense_inversion.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// local = R (point - origin), R column-major in trans[0..8], origin in
// trans[9..11].
bool grid_local_point(const double* trans, const double* point, double* local, int lpu) {
  for (int c = 0; c < 3; ++c) local[c] = point[c] - trans[9 + c];
  double work[3];
  std::int32_t st = 0;
  VECTRA(trans, local, work, 3, 3, 1, 1, lpu, st);
  return st == 0;
}

// The location shared by the type-9 and type-12 grids.
void grid_locate(int want, std::string_view name, double t, double* record, const double* point,
                 int& inside, int& nt, int& nx, int& ny, int& nz, int& node, int& i, int& j,
                 int& k, int& i1, int& i2, double& r, int mode, double* trans, double* corners,
                 double* local, int lpu, int& ierr) {
  inside = 0;
  node = i = j = k = i1 = i2 = 0;
  r = 0.0;
  if (!wave_record_type_ok(record, want, name, lpu, ierr)) return;
  auto w = v1(record);
  const int o = LOASPW(record);
  const int h0 = o + nint(w(o + 2)) - 1;  // header word n is w(h0 + n)
  auto hw = [&](int n) -> double& { return w(h0 + n); };
  for (int c = 0; c < 12; ++c) trans[c] = hw(10 + c);

  // Every bound is inclusive: a point on a face, or a time at either end,
  // is inside.
  bool in = hw(1) <= t && t <= hw(2);
  for (int c = 0; c < 3 && in; ++c) in = hw(3 + c) <= point[c] && point[c] <= hw(6 + c);
  double tt = t;
  const double* axes[3] = {nullptr, nullptr, nullptr};
  int flags[3] = {0, 0, 0};
  if (in) {
    nt = nint(hw(22));
    nx = nint(hw(23));
    ny = nint(hw(24));
    nz = nint(hw(25));
    tt = t + hw(9);
    const double* times = &w(o + nint(w(o + 10)));
    in = nt >= 1 && times[0] <= tt && tt <= times[nt - 1];
    if (in && !grid_local_point(trans, point, local, lpu)) {
      write_error_in(lpu, name);
      ierr -= 1;
      in = false;
    }
    if (in) {
      std::int32_t digits[3] = {0, 0, 0};
      int code = nint(hw(26)), nd = 3;
      IDIGIT(digits, code, 2, nd);
      const int counts[3] = {nx, ny, nz};
      for (int c = 0; c < 3 && in; ++c) {
        axes[c] = &w(o + nint(w(o + 11 + c)));
        flags[c] = digits[c] == 1 ? 1 : 0;
        if (counts[c] < 1) {
          in = false;
          break;
        }
        const double last = flags[c] == 1 ? axes[c][1] : axes[c][counts[c] - 1];
        in = axes[c][0] <= local[c] && local[c] <= last;
      }
    }
    if (in) {
      GWF_Locate(tt, times, nt, i1, i2, r);
      const double gap = hw(28);
      if (gap > 1e-10 && times[i2 - 1] - times[i1 - 1] > gap) in = false;
    }
    if (in) {
      if (mode == 1) {
        GWF_Cell(local, flags, axes[0], axes[1], axes[2], nx, ny, nz, i, j, k, node, corners);
      } else {
        GWF_Kin(local, flags, axes[0], axes[1], axes[2], nx, ny, nz, i, j, k, node);
      }
    }
  }
  if (in) {
    inside = 1;
  } else {
    hw(27) = 1.0;
  }
}

// The elevation shared by the type-9 and type-12 grids.
double grid_elevation(bool binary, double t, const double* record, const double* point, int lpu,
                      int& ierr) {
  const std::string_view name = binary ? "SEAL12" : "SEAL09";
  if (!wave_record_type_ok(record, binary ? 12 : 9, name, lpu, ierr)) return 0.0;
  // The location writes only the outside flag of the record.
  double* rec = const_cast<double*>(record);
  int inside = 0, nt = 0, nx = 0, ny = 0, nz = 0, node = 0, i = 0, j = 0, k = 0, i1 = 0, i2 = 0;
  double r = 0.0, trans[12], corners[24] = {}, local[3] = {};
  int st = 0;
  if (binary) {
    Load12b(t, rec, point, inside, nt, nx, ny, nz, node, i, j, k, i1, i2, r, 1, trans, corners,
            local, lpu, st);
  } else {
    Load09b(t, rec, point, inside, nt, nx, ny, nz, node, i, j, k, i1, i2, r, 1, trans, corners,
            local, lpu, st);
  }
  if (st != 0) {
    write_error_in(lpu, name);
    ierr -= 1;
    return 0.0;
  }
  if (inside != 1) return 0.0;
  auto w = v1(record);
  const int o = LOASPW(record);
  const double* E = &w(o + nint(w(o + 6)));
  double eta = 0.0;
  GWF_ElevT(i1, i2, r, 1, corners, local, E, nx, ny, i, j, eta);
  return eta;
}

}  // namespace

void Load09b(double t, double* record, const double* point, int& inside, int& nt, int& nx,
             int& ny, int& nz, int& node, int& i, int& j, int& k, int& i1, int& i2, double& r,
             int mode, double* trans, double* corners, double* local, int lpu, int& ierr) {
  grid_locate(9, "Load09b", t, record, point, inside, nt, nx, ny, nz, node, i, j, k, i1, i2, r,
              mode, trans, corners, local, lpu, ierr);
}

void Load12b(double t, double* record, const double* point, int& inside, int& nt, int& nx,
             int& ny, int& nz, int& node, int& i, int& j, int& k, int& i1, int& i2, double& r,
             int mode, double* trans, double* corners, double* local, int lpu, int& ierr) {
  grid_locate(12, "Load12b", t, record, point, inside, nt, nx, ny, nz, node, i, j, k, i1, i2, r,
              mode, trans, corners, local, lpu, ierr);
}

double SEAL09(double t, const double* record, const double* point, int lpu, int& ierr) {
  return grid_elevation(false, t, record, point, lpu, ierr);
}

double SEAL12(double t, const double* record, const double* point, int lpu, int& ierr) {
  return grid_elevation(true, t, record, point, lpu, ierr);
}

void Load11b(double, const double* record, const double* point, int& inside, double* trans,
             double* local, int lpu, int& ierr) {
  inside = 0;
  if (!wave_record_type_ok(record, 11, "Load11b", lpu, ierr)) return;
  auto w = v1(record);
  const int o = LOASPW(record);
  const double* block = &w(o + nint(w(o + 3)));
  for (int c = 0; c < 12; ++c) trans[c] = block[c];
  if (!grid_local_point(trans, point, local, lpu)) {
    write_error_in(lpu, "Load11b");
    ierr -= 1;
    return;
  }
  // The visualisation grid has no bounding box: every point is inside.
  inside = 1;
}

void Load11_Kin(double, const double*, const double*, double& fraction, double* vel, double* acc,
                double& second, int, int&) {
  // The visualisation grid carries no kinematics: a dry point (fraction 0)
  // gets no load from the caller.
  fraction = 0.0;
  second = 0.0;
  for (int c = 0; c < 3; ++c) vel[c] = 0.0, acc[c] = 0.0;
}

}  // namespace zanto
