#include "model/joint_spring_blocks.h"

#include <cstring>
#include <vector>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kJointSpring = 491;
constexpr int kValuesPerJoint = 100;

void report(int lpu, long long need, std::string_view what, long long have, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN JIMPTR ***");
  unit_write_line(lpu, Edit("   Coupling values needed    : ").i(need, 10));
  unit_write_line(lpu, Edit(what).i(have, 10));
  ierr = -1;
}

}  // namespace

void JIMPTR(int njoint, const std::int32_t* mjntda, std::int32_t* mpjim, double* tjim,
            std::int32_t* mpdiv, int mxelnp, const std::int32_t* mnelnp,
            const std::int32_t* melnp, const std::int32_t* meltyp, int lpu, int& ierr) {
  const auto elements = m1(melnp, mxelnp);
  v1(mpdiv)(1) = 1;
  v1(mpjim)(1) = 1;
  for (int j = 1; j <= njoint; ++j) {
    const int node = v1(mjntda)(j);
    int c = 0;
    for (int k = 1; k <= v1(mnelnp)(node); ++k) {
      if (v1(meltyp)(elements(k, node)) == kJointSpring) ++c;
    }
    v1(mpdiv)(j + 1) = v1(mpdiv)(j) + c;
    v1(mpjim)(j + 1) = v1(mpjim)(j) + c * c;
  }
  const long long need = v1(mpjim)(njoint + 1) - 1;
  if (need < 1) return;
  const long long room = static_cast<long long>(kValuesPerJoint) * njoint;
  if (need > room) {
    report(lpu, need, "   Room for coupling values  : ", room, ierr);
    return;
  }
  if (!unit_is_open(kUnitJointCoupling)) {
    // No coupling values given: no spring weakens another.
    for (int j = 1; j <= njoint; ++j) {
      const int c = v1(mpdiv)(j + 1) - v1(mpdiv)(j);
      double* block = tjim + (v1(mpjim)(j) - 1);
      for (int k = 0; k < c * c; ++k) block[k] = k % (c + 1) == 0 ? 1.0 : 0.0;
    }
    return;
  }
  std::vector<unsigned char> record;
  int rc = unit_rewind(kUnitJointCoupling);
  if (rc == 0) rc = unit_read_record(kUnitJointCoupling, record);
  const long long got = rc == 0 ? static_cast<long long>(record.size() / sizeof(double)) : 0;
  if (got < need) {
    report(lpu, need, "   Values given with JIM     : ", got, ierr);
    return;
  }
  std::memcpy(tjim, record.data(), static_cast<std::size_t>(need) * sizeof(double));
}

}  // namespace zanto
