#include "model/model_array_completion.h"

#include <cmath>
#include <string>

#include "base/error_reporter.h"
#include "base/views.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kBeam = 15;
constexpr int kPipe = 1;

}  // namespace

void GRDLOC(int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* melloc, const std::int32_t* mnpex) {
  auto typ = v1(meltyp);
  auto loc = v1(melloc);
  for (int e = 1; e <= nel; ++e) {
    if ((typ(e) == 18 || typ(e) == 48) && loc(e) == 0) {
      const int node = v1(mnpc)(v1(mpmnpc)(e));
      loc(e) = -v1(mnpex)(node);
    }
  }
}

void BMMOD4(int nel, std::int32_t* melmod, const std::int32_t* meltyp, const std::int32_t* melmat,
            const double* tmapa, int mxmapr) {
  for (int e = 1; e <= nel; ++e) {
    if (v1(meltyp)(e) != kBeam || v1(melmod)(e) != 0) continue;
    const int m = v1(melmat)(e);
    if (m < 1) continue;
    if (NINTDP(tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr) == -4) v1(melmod)(e) = 1;
  }
}

void ELAMAT(int nma, int mxmapr, const double* tmapa, std::int32_t* matyp, int nel,
            const std::int32_t* melmat, const std::int32_t* melmod, const std::int32_t* meltyp,
            const std::int32_t* mexmat, int lterm) {
  auto mapa = m1(tmapa, mxmapr);
  for (int m = 1; m <= nma; ++m) {
    if (v1(matyp)(m) != 1 || mxmapr < 3) continue;
    if (LRELEQ(mapa(1, m), mapa(3, m), 1.0e-9) == 0) continue;
    bool plastic_beam = false;
    for (int e = 1; e <= nel && !plastic_beam; ++e) {
      plastic_beam = v1(meltyp)(e) == kBeam && v1(melmod)(e) == 0 && v1(melmat)(e) == m;
    }
    if (plastic_beam) continue;
    v1(matyp)(m) = 10;
    unit_write_line(lterm,
                    Edit("   Elastic material                     : ").i(v1(mexmat)(m), 10).str());
  }
}

void CHDTMP(int nel, int nldcs, const std::int32_t* mparnt, double* tempi, int mxtpel,
            int nelblk) {
  const std::ptrdiff_t block = static_cast<std::ptrdiff_t>(nelblk) * mxtpel;
  for (int l = 1; l <= nldcs; ++l) {
    auto t = m1(tempi + (l - 1) * block, mxtpel);
    for (int e = 1; e <= nel && e <= nelblk; ++e) {
      const int p = v1(mparnt)(e);
      if (p < 1 || p > nelblk) continue;
      for (int k = 1; k <= mxtpel; ++k) t(k, e) = t(k, p);
    }
  }
}

void CONREF(int nel, const std::int32_t* mparnt, int& nge, std::int32_t* melgeo,
            std::int32_t* mgetyp, double* tcrgeo, int mxgepr, std::int32_t* mexgeo,
            const std::int32_t* meltyp, std::int32_t* msutyp, double* tsugeo, int iaddex,
            std::int32_t* scratch, int lpu, int& ierr) {
  (void)meltyp;
  const int room = nge;
  int used = room;
  for (int g = 1; g <= room; ++g) {
    if (v1(mexgeo)(g) == 0) {
      used = g - 1;
      break;
    }
  }
  auto parent = v1(mparnt);
  auto done = v1(scratch);
  for (int e = 1; e <= nel; ++e) done(e) = 0;
  auto geo = m1(tcrgeo, mxgepr);
  auto sgeo = m1(tsugeo, mxgepr);
  for (int c = 1; c <= nel; ++c) {
    const int p = parent(c);
    if (p < 1 || p > nel || done(p) != 0) continue;
    done(p) = 1;
    const int gp = v1(melgeo)(p);
    if (gp < 1 || gp > used || v1(mgetyp)(gp) != kPipe || mxgepr < 6) continue;
    const double d0 = geo(2, gp);
    const double d1 = geo(6, gp);
    if (d1 <= 1.0e-6 || LRELEQ(d1, d0, 1.0e-9) != 0) continue;
    int m = 1;
    for (int e = 1; e <= nel; ++e) {
      if (e != p && parent(e) == p) ++m;
    }
    if (used + m > room) {
      write_error_in(lpu, "CONREF");
      unit_write_line(lpu, Edit("   No room for refined geometries: ").i(used + m, 10).str());
      ierr = -1;
      nge = used;
      return;
    }
    const double step = (d1 - d0) / m;
    const double t = geo(3, gp);
    const double g4 = geo(4, gp);
    const double g5 = geo(5, gp);
    int k = 0;
    auto give = [&](int e) {
      ++k;
      const double d = d0 + (k - 1) * step;
      const int g = ++used;
      const double values[6] = {d - 2.0 * t, d, t, g4, g5, d + step};
      for (int i = 1; i <= mxgepr; ++i) {
        geo(i, g) = i <= 6 ? values[i - 1] : 0.0;
        sgeo(i, g) = geo(i, g);
      }
      v1(mgetyp)(g) = kPipe;
      v1(msutyp)(g) = kPipe;
      v1(mexgeo)(g) = iaddex + g;
      v1(melgeo)(e) = g;
    };
    give(p);
    for (int e = 1; e <= nel; ++e) {
      if (e != p && parent(e) == p) give(e);
    }
  }
  nge = used;
}

void GRTMAS(int nel, const std::int32_t* melgrout, double* x_elmass, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* matyp, const double* tcrgeo,
            const double* tmapa, int mxgepr, int mxmapr) {
  auto geo = m1(tcrgeo, mxgepr);
  auto mapa = m1(tmapa, mxmapr);
  for (int e = 1; e <= nel; ++e) {
    const int g = v1(melgrout)(e);
    const int gg = v1(melgeo)(e);
    if (g < 1 || gg < 1) continue;
    if (v1(mgetyp)(gg) != kPipe || v1(matyp)(g) != 14) continue;
    const double d = geo(1, gg);
    v1(x_elmass)(e) += 3.14159 * d * d * 0.25 * mapa(3, g);
  }
}

void ISOAUX(int nel, int isizindf, int& icalibsw, int mxauxelm, std::int32_t* m_auxelm,
            double* t_auxelm, const std::int32_t* melgeo, const std::int32_t* mgetyp,
            const std::int32_t* meltyp, int& ierr) {
  if (isizindf != 16) return;
  auto aux = m1(m_auxelm, mxauxelm);
  auto taux = m1(t_auxelm, mxauxelm);
  for (int e = 1; e <= nel; ++e) {
    if (v1(meltyp)(e) != kBeam) continue;
    const int g = v1(melgeo)(e);
    if (g < 1 || v1(mgetyp)(g) != kPipe) continue;
    if (aux(1, e) < 4) {
      ierr = -1;
      return;
    }
    if (aux(4, e) <= 0 || aux(4, e) == 19902) {
      aux(4, e) = 19902;
      taux(4, e) = 1.0;
      icalibsw = 1;
    }
  }
}

void BUCMAT(int nel, const std::int32_t* meltyp, int mxmapr, const std::int32_t* melmat,
            const double* tmapa, double* buckinfo, int mxbucinf, int& ierr) {
  if (mxbucinf < 7) {
    bool any_beam = false;
    for (int e = 1; e <= nel && !any_beam; ++e) any_beam = v1(meltyp)(e) == kBeam;
    if (any_beam) ierr = -1;
    return;
  }
  auto mapa = m1(tmapa, mxmapr);
  auto buck = m1(buckinfo, mxbucinf);
  for (int e = 1; e <= nel; ++e) {
    const int m = v1(melmat)(e);
    if (v1(meltyp)(e) != kBeam || m < 1) continue;
    buck(7, e) = mapa(3, m);
  }
}

void MPACUP(int nelloa, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
            std::int32_t* mpaccup) {
  (void)mpmnpc;
  auto p = v1(mpaccup);
  p(1) = 1;
  for (int e = 1; e <= nelloa; ++e) p(e + 1) = p(e) + (v1(meltyp)(e) == kBeam ? 9 : 0);
}

void MKNDBO(int nnp, const std::int32_t* nboun, int& count, std::int32_t* mnodbou) {
  auto b = m1(nboun, 6);
  auto out = m1(mnodbou, 7);
  count = 0;
  for (int n = 1; n <= nnp; ++n) {
    int sum = 0;
    for (int k = 1; k <= 6; ++k) sum += b(k, n);
    if (sum <= 0) continue;
    ++count;
    out(1, count) = n;
    for (int k = 1; k <= 6; ++k) out(k + 1, count) = b(k, n);
  }
}

int NSTPLC(const double* ctrloa, int mxlds) {
  auto row = m1(ctrloa, 10);
  int steps = 0;
  for (int r = 1; r <= mxlds && row(1, r) >= 1.0e-20; ++r) {
    const double dt = row(2, r);
    if (dt < 1.0e-35) {
      unit_write_line(kUnitTerminalOut,
                      Edit("*** Too Small time Increment: ").e(dt, 12, 4).str());
      stop_run(1);
    }
    steps += nint(row(1, r) / dt);
  }
  return steps;
}

}  // namespace zanto
