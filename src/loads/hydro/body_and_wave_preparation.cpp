// Floating bodies and wave-record preparation (see
// body_and_wave_preparation.h).
#include "loads/hydro/body_and_wave_preparation.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "loads/hydro/floating_body.h"
#include "loads/waves/sea_surface_motion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kNodePairRecord = 2001;
constexpr int kBodyMaterial = 17;
constexpr std::size_t kMessageLength = 256;

void store(int lpu, std::string text) {
  text.resize(kMessageLength, ' ');
  MSGSTO(lpu, -1, text, "Store");
}

}  // namespace

void Hyd_Body_Ini(int nel, const std::int32_t* mpelhi, const std::int32_t* meltyp,
                  const double* walopr, const std::int32_t* icfile, double* elhist,
                  const double* tmapa, const std::int32_t* melmat, int mxmapr,
                  const std::int32_t* matyp, std::int32_t* mstru, int lwave3, int lpu,
                  int& ierr) {
  for (int i = 1; i <= nel; ++i) {
    const int type = meltyp[i - 1];
    if (type != 111 && type != 112 && type != 113) continue;
    double* hist = elhist + (mpelhi[i - 1] - 1);
    *hist = static_cast<double>(mpelhi[i] - mpelhi[i - 1]);
    if (type == 113) {
      unit_write_line(kUnitTerminalOut, "**Three node Body not implemented**");
      continue;
    }
    if (type != 111) continue;
    const int m = melmat[i - 1];
    int err = 0;
    if (m < 1 || matyp[m - 1] != kBodyMaterial) {
      err = -1;
    } else {
      Hyd_Body_Ini01(hist, walopr, icfile, tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr,
                     mstru, lwave3, lpu, err);
    }
    if (err != 0) {
      if (lpu > 0) unit_write_line(lpu, "*** ERROR IN Hyd_Body_Ini ***");
      --ierr;
      return;
    }
  }
}

void Hyd_Body_Size(int nel, std::int32_t* mpelhi, const std::int32_t* meltyp,
                   const std::int32_t* melmat, const std::int32_t* matyp, const double* tmapa,
                   int mxmapr, const double* walopr, const std::int32_t* icfile,
                   std::int32_t* mstru, int lwave3) {
  const auto P = v1(mpelhi);
  std::int32_t at = P(1);
  for (int e = 1; e <= nel; ++e) {
    const std::int32_t booked = P(e + 1) - P(e);
    std::int32_t length = booked;
    const int type = meltyp[e - 1];
    const int m = melmat[e - 1];
    if (type == 111 && m >= 1 && matyp[m - 1] == kBodyMaterial) {
      const long long words =
          Hyd_Body_Words(tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr, walopr, icfile,
                         mstru, lwave3);
      if (words > 0 && words < booked) length = static_cast<std::int32_t>(words);
    } else if (type == 113 && booked > 1) {
      length = 1;
    }
    // P(e + 1) is read above before P(e) is moved.
    P(e) = at;
    at += length;
  }
  P(nel + 1) = at;
}

void LOA_1310(const std::int32_t* mpmpwl, const std::int32_t* mpwalo, double* walopr, int nldcs,
              int nnp, const std::int32_t* mnpex, int lpu, int& ierr) {
  for (int k = 1; k <= nldcs; ++k) {
    if (NENTRY(k, mpmpwl) < 2) continue;
    for (int at = mpmpwl[k - 1]; at < mpmpwl[k]; ++at) {
      double* record = walopr + (mpwalo[at - 1] - 1);
      if (nint(record[0]) != kNodePairRecord) continue;
      int err = 0;
      LOA_1301(record, mnpex, nnp, lpu, err);
      if (err != 0) {
        if (lpu > 0) unit_write_line(lpu, "*** ERROR IN LOA_1310  ***");
        ierr = -1;
        return;
      }
    }
  }
}

void LOA_1301(double* record, const std::int32_t* mnpex, int nnp, int lpu, int& ierr) {
  if (nint(record[0]) != kNodePairRecord || nint(record[1]) != 1) {
    store(lpu, "*** ERROR IN LOA_1301  ***");
    ierr = -1;
    return;
  }
  const int n = nint(record[2]);
  for (int k = 0; k < n; ++k) {
    double* entry = record + 3 + 3 * k;
    const int a = nint(entry[0]), b = nint(entry[1]);
    const int ia = IPOSIN(a, mnpex, nnp);
    const int ib = ia == 0 ? 0 : IPOSIN(b, mnpex, nnp);
    if (ia == 0 || ib == 0) {
      store(lpu, "*** ERROR IN LOA_1301 ***\n" +
                     Edit("*** Illegal Node ID   :").i(ia == 0 ? a : b, 10).str() + "\n");
      ierr = -1;
      return;
    }
    entry[0] = ia;
    entry[1] = ib;
  }
}

void WAVETS(double start, double end_time, double dt, const double* walopr, const double* point,
            double* wave_ts, int& nts, int lpu, int& ierr) {
  double t = start;
  for (int k = 1; k <= nts; ++k) {
    int err = 0;
    wave_ts[k - 1] = SEALEV(t, walopr, point, lpu, err);
    if (err != 0) ierr += err;
    t += dt;
    if (!(t < end_time)) {
      nts = k;
      return;
    }
  }
}

}  // namespace zanto
