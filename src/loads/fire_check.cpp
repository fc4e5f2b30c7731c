// The fire check of the model input.
#include "loads/fire_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "loads/accidental/heated_tube_capacity.h"
#include "model/temperature_reduction.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// iFireChk naming the load case by its time.
constexpr int kFireCheckTimeMarker = -98765;
constexpr int kFireCheckSteel = 1;
constexpr double kFireCheckTolerance = 0.0001;
// Formulation code whose T(7) and T(9) are stresses.
constexpr int kFireCheckStressFormulation = -3;

void fire_check_error(int lpu, const std::string& detail) {
  if (lpu < 1) return;
  unit_write_line(lpu, "");
  unit_write_line(lpu, "  *** ERROR IN FireChk ***");
  if (detail.empty()) return;
  unit_write_line(lpu, "");
  unit_write_line(lpu, detail);
}

}  // namespace

int Pass01(double t, const double* timelc, int mxldcx) {
  for (int i = 1; i <= mxldcx; ++i) {
    if (LRELEQ(t, v1(timelc)(i), kFireCheckTolerance) != 0) return i;
  }
  return 0;
}

void FireChk(std::int32_t* iwa, double* rwa, const std::int32_t*, const std::int32_t*, int lpu,
             int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const int ifirechk = m.get("iFireChk");
  if (ifirechk == 0) return;
  auto fail = [&](const std::string& detail) {
    fire_check_error(lpu, detail);
    ierr = -1;
  };
  const int nel = m.get("NEL"), nldcs = m.get("NLDCS"), mxldcx = m.get("MXLDCX");
  const int mxtpel = m.get("MXTPEL"), mxmapr = m.get("MXMAPR"), mxhapr = m.get("MXHAPR");
  const int mxthpr = m.get("MXTHPR"), mxdppr = m.get("MXDPPR");
  int nma = m.get("NMA"), npass = m.get("NPASS");
  const std::int32_t* mexloa = m.I("MEXLOA");
  const double* timelc = m.R("TIMELC");
  if (!m.ok()) return fail("");
  // The materials can grow up to the count their arrays were booked for.
  const int nmaalloc = std::min({m.get("NmaAlloc"), m.size("MEXMAT"), m.size("MATYP")});
  double firetime = m.getr("FireTime");
  bool maximum = false;
  int lcase = 0;
  if (ifirechk == kFireCheckTimeMarker) {
    if (firetime < 0.0) {
      maximum = true;
      firetime = std::abs(firetime);
    }
    lcase = Pass01(firetime, timelc, std::min(mxldcx, m.size("TIMELC")));
    if (lcase == 0 || IPOSIN(lcase, mexloa, nldcs) == 0) {
      return fail(Edit("   Illegal FireTime               : ").f(firetime, 12, 3).str());
    }
  } else {
    lcase = std::abs(ifirechk);
    if (IPOSIN(lcase, mexloa, nldcs) == 0) {
      return fail(Edit("   Illegal loadcase number        : ").i(lcase, 10).str());
    }
    if (lcase <= m.size("TIMELC")) firetime = v1(timelc)(lcase);
    maximum = ifirechk < 0;
  }
  const int icase = IPOSIN(lcase, mexloa, nldcs);
  double fce = m.getr("FireChkE"), fcy = m.getr("FireChkY"), fct = m.getr("FireChkT");
  if (fcy < 0.001) fcy = 0.02;
  if (fce < 0.001) fce = 0.02;
  if (fct < 0.001) fct = 1200.0;
  m.putr("FireChkY", fcy);
  m.putr("FireChkE", fce);
  m.putr("FireChkT", fct);
  m.putr("FireTime", firetime);
  const int iburst = m.get("iBurstCh");
  double* chktmp = m.R("CHKTMP");
  const double* tempi = m.R("TEMPI");
  std::int32_t* melmat = m.I("MELMAT");
  std::int32_t* matyp = m.I("MATYP");
  std::int32_t* mexmat = m.I("MEXMAT");
  double* tmapa = m.R("TMAPA");
  std::int32_t* melpas = m.I("MELPAS");
  const std::int32_t* melex = m.I("MELEX");
  if (!m.ok()) return fail("");
  // Tables a model may lack: hardening, temperature curves.
  double* thapa = optional_real_array(iwa, rwa, "THAPA");
  std::int32_t* matdep = optional_int_array(iwa, "MATDEP");
  const double* tmpdep = optional_real_array(iwa, rwa, "TMPDEP");
  // Temperature loads: one block of NEL x MXTPEL values per load case after
  // the leading block.
  const std::ptrdiff_t block = static_cast<std::ptrdiff_t>(nel) * mxtpel;
  const double* tempi1 = tempi + block;
  auto finish = [&] {
    m.put("NMA", nma);
    m.put("NPASS", npass);
  };
  for (int e = 1; e <= nel; ++e) {
    const int mat = v1(melmat)(e);
    if (mat < 1 || v1(matyp)(mat) != kFireCheckSteel) continue;
    double* w = chktmp + static_cast<std::ptrdiff_t>(e - 1) * mxtpel;
    double highest = 0.0;
    int lmax = 0;
    for (int lc = 1; lc <= icase; ++lc) {
      const double* load = tempi1 + (lc - 1) * block + static_cast<std::ptrdiff_t>(e - 1) * mxtpel;
      const double x = w[0] + load[0];
      if (!maximum) {
        w[0] = x;
      } else {
        if (x > highest) highest = x, lmax = lc;
        w[0] = highest;
      }
      for (int j = 2; j <= mxtpel; ++j) w[j - 1] += load[j - 1];
    }
    if (maximum) {
      for (int j = 2; j <= mxtpel; ++j) {
        w[j - 1] = 0.0;
        for (int lc = 1; lc <= lmax; ++lc) {
          w[j - 1] += tempi1[(lc - 1) * block + static_cast<std::ptrdiff_t>(e - 1) * mxtpel + j - 1];
        }
      }
    }
    const double t = w[0];
    if (t < 0.001) continue;
    int st = 0;
    const double fe = TMPRED("EMOD", t, mat, mxthpr, mxdppr, matdep, tmpdep, lpu, st);
    const double fy = st == 0 ? TMPRED("YIELD", t, mat, mxthpr, mxdppr, matdep, tmpdep, lpu, st) : 1.0;
    if (st != 0) {
      finish();
      ierr = -1;
      return;
    }
    if (fe > sp(0.99) && fy > sp(0.99)) continue;
    const double* old = tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
    if (fe < fce || fy < fcy || t > fct) {
      // An element already passive is not counted again.
      if (v1(melpas)(e) != 1) ++npass;
      v1(melpas)(e) = 1;
      unit_write_line(kUnitTerminalOut, Edit(" Melted Element : ").i(v1(melex)(e), 10).str());
      continue;
    }
    if (iburst == 1) {
      double ratio = 0.0;
      LOA_0131(e, m.R("BURSTDAT"), firetime, optional_real_array(iwa, rwa, "TIMHST"),
               m.get("MXTHST"), m.R("PRESSI") + nel, m.I("MELGEO"), m.R("TCRGEO"),
               m.get("MXGEPR"), m.I("MGETYP"), fy * old[2], ratio, nel, lpu, st);
      if (st != 0 || !m.ok()) {
        finish();
        ierr = -1;
        return;
      }
    }
    const int n = nma + 1;
    if (n > nmaalloc) {
      finish();
      return fail("");
    }
    v1(melmat)(e) = n;
    v1(matyp)(n) = v1(matyp)(mat);
    v1(mexmat)(n) = -n;
    double* neu = tmapa + static_cast<std::ptrdiff_t>(n - 1) * mxmapr;
    std::copy(old, old + mxmapr, neu);
    if (thapa != nullptr) {
      std::copy_n(thapa + static_cast<std::ptrdiff_t>(mat - 1) * mxhapr, mxhapr,
                  thapa + static_cast<std::ptrdiff_t>(n - 1) * mxhapr);
    }
    if (matdep != nullptr) {
      std::copy_n(matdep + static_cast<std::ptrdiff_t>(mat - 1) * mxthpr, mxthpr,
                  matdep + static_cast<std::ptrdiff_t>(n - 1) * mxthpr);
    }
    neu[0] = fe * old[0];
    neu[2] = fy * old[2];
    if (mxmapr >= 9 && std::abs(old[5]) < 10.0 && nint(old[5]) == kFireCheckStressFormulation) {
      neu[6] = fy * old[6];
      neu[8] = fy * old[8];
    }
    nma = n;
  }
  finish();
}

}  // namespace zanto
