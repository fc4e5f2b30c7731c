#include "analysis/nonlinear/beam_elongation.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "analysis/nonlinear/end_of_step_updates.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/message_store.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/named_parameters.h"
#include "elements/beam/classic/hinge_sections.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kBeam = 15;
constexpr int kBoxSection = 3;

std::int32_t* model_store(std::int32_t* iwa) { return iwa + (arpnts().MSTRU - 1); }

}  // namespace

void Update_UL_01(int iel, const double* tcoord, const double* tcoord_0, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, double* ul, int lpu, int& ierr) {
  const int first = mpmnpc[iel - 1];
  if (mpmnpc[iel] - first != 2) {
    MSGSTO(lpu, -1, "*** ERROR IN Update_UL_01         ***", "Store");
    ierr = -1;
    return;
  }
  const int a = mnpc[first - 1], b = mnpc[first];
  const auto at = [](const double* x, int n) { return x + 3 * Index(n - 1); };
  ul[0] = 0.0;
  ul[6] = DIST2P(at(tcoord, a), at(tcoord, b)) - DIST2P(at(tcoord_0, a), at(tcoord_0, b));
}

void Update_UL_00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN Update_UL_00 ***");
    ierr = -1;
  };
  std::int32_t* mstru = model_store(iwa);
  int st = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int ielongcr = GTSTRU(mstru, "iElongCr", lpu, st);
  if (st != 0) return fail();
  const WorkArrays a{iwa, rwa};
  const std::int32_t* melact = a.ints("MELACT");
  const std::int32_t* meltyp = a.ints("MELTYP");
  const std::int32_t* melmod = a.ints("MELMOD");
  const std::int32_t* mmfail = a.ints("MMFAIL");
  if (!melact || !meltyp || !melmod || !mmfail) return fail();
  for (int i = 1; i <= nel; ++i) {
    if (melact[i - 1] != 0 || meltyp[i - 1] != kBeam) continue;
    if (melmod[i - 1] == 0 && !(ielongcr == 1 && mmfail[i - 1] == 0)) continue;
    const double* tcoord = a.reals("TCOORD");
    const double* tcoord_0 = a.reals("TCOORD_0");
    const std::int32_t* mnpc = a.ints("MNPC");
    const std::int32_t* mpmnpc = a.ints("MPMNPC");
    double* ul = a.reals("UL");
    if (!tcoord || !tcoord_0 || !mnpc || !mpmnpc || !ul) return fail();
    Update_UL_01(i, tcoord, tcoord_0, mnpc, mpmnpc, ul + 12 * Index(i - 1), lpu, st);
    if (st != 0) return fail();
  }
}

void RsCol_Upd(std::int32_t* iwa, double* rwa, int& ierr) {
  const int lpu = kUnitPrint;
  const int nel = sizcom().NEL;
  if (nel < 1) return;
  const ArrayStartIndexes& p = arpnts();
  const auto ints = [&](std::int32_t at) { return at > 0 ? iwa + (at - 1) : nullptr; };
  const auto reals = [&](std::int32_t at) { return at > 0 ? rwa + (at - 1) : nullptr; };
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN RsCol_Upd ***", "Store");
    ierr = -1;
  };
  const std::int32_t* melact = ints(p.MELACT);
  const std::int32_t* melgeo = ints(p.MELGEO);
  const std::int32_t* mgetyp = ints(p.MGETYP);
  const std::int32_t* meltyp = ints(p.MELTYP);
  const std::int32_t* melpas = ints(p.MELPAS);
  const std::int32_t* mfract = ints(p.MFRACT);
  const std::int32_t* mmfail = ints(p.MMFAIL);
  if (!melact || !melgeo || !mgetyp || !meltyp || !melpas || !mfract || !mmfail) return fail();
  const CapacityLimits& mx = maxcom();
  for (int i = 1; i <= nel; ++i) {
    const Index e = i - 1;
    if (melact[e] != 0 || meltyp[e] != kBeam || melpas[e] != 0 || mfract[e] != 0 ||
        mmfail[e] == 0 || melgeo[e] < 1 || mgetyp[melgeo[e] - 1] != kBoxSection) {
      continue;
    }
    double* tdent = reals(p.TDENT);
    const std::int32_t* mmfc = ints(p.MMFC);
    const double* relpa = reals(p.RELPA);
    const double* tmapa = reals(p.TMAPA);
    const std::int32_t* melmat = ints(p.MELMAT);
    const double* tgepa = reals(p.TGEPA);
    const double* upl = reals(p.UPL);
    const double* tfle = reals(p.TFLE);
    const std::int32_t* mpevec = ints(p.MPEVEC);
    if (!tdent || !mmfc || !relpa || !tmapa || !melmat || !tgepa || !upl || !tfle || !mpevec) {
      return fail();
    }
    const auto D = v1(tdent + Index(mx.MXDNPR) * e);
    const auto R = v1(relpa + Index(mx.MXELRE) * e);
    const std::int32_t* fc = mmfc + 3 * e;
    const double* sec = tgepa + Index(mx.MXGEPR) * (melgeo[e] - 1);
    const double emod = tmapa[Index(mx.MXMAPR) * (melmat[e] - 1)];
    const double* up = upl + 12 * e;
    // One segment between the hinge locations A and B (1 end 1, 2 end 2, 3
    // midspan).
    const auto segment = [&](int icall, int la, int lb, const double* dpa, const double* dpb,
                             const double* fa, const double* fb) {
      std::int32_t ifound = 0;
      RSCOL2(ifound, icall, D(la), D(lb), fc[la - 1], fc[lb - 1], D(3 + la), D(3 + lb),
             D(6 + la), D(6 + lb), dpa, dpb, fa, fb, sec, R(6), emod, R(10 + la), R(10 + lb),
             lpu, ierr);
    };
    if (std::abs(mmfail[e]) < 4) {
      const double* f = tfle + (mpevec[e] - 1);
      segment(1, 1, 2, up, up + 6, f, f + 6);
    } else {
      const std::int32_t* mpxtra = ints(p.MPXTRA);
      const double* rextra = reals(p.REXTRA);
      // A midspan hinge needs the element's extra record.
      if (!mpxtra || !rextra || mpxtra[e] < 1) return fail();
      const double* x = rextra + Index(mx.MXELRX) * (mpxtra[e] - 1) - 1;  // 1-based words
      segment(1, 1, 3, up, x + 529, x + 73, x + 79);
      if (ierr != 0) return;
      segment(2, 3, 2, x + 529, up + 6, x + 97, x + 103);
    }
    if (ierr != 0) return;
  }
}

void Hing_Lim01(int nhinglim, int nel, std::int32_t* melhin, const std::int32_t* mmfail,
                std::int32_t* mhinlim, const std::int32_t* melex, int, int&) {
  for (int k = 1; k <= nhinglim; ++k) {
    const int e = mhinlim[k - 1];
    if (e < 1 || e > nel || mmfail[e - 1] == 0) continue;
    const int m = std::abs(mmfail[e - 1]);
    std::int32_t* bar = melhin + 3 * Index(e - 1);
    const char* text = nullptr;
    if (m == 1) {
      bar[1] = bar[2] = 1;
      text = ".  Hinge in End-1 only.   ";
    } else if (m == 2) {
      bar[0] = bar[2] = 1;
      text = ".  Hinge in End-2 only.   ";
    } else if (m == 4) {
      bar[0] = bar[1] = 1;
      text = ".  Hinge at Mid Span only.";
    } else {
      continue;  // two or more hinges already: stays listed, unrestricted
    }
    mhinlim[k - 1] = -e;
    unit_write_line(kUnitTerminalOut,
                    std::string(" Hinge Restrict for elem:") + edit_i(melex[e - 1], 10) + text);
    // The restricted elements are listed behind their count, within the
    // list's 2 NEL words.
    std::int32_t& count = mhinlim[nel];
    if (nel + 1 + count + 1 <= 2 * nel) {
      ++count;
      mhinlim[nel + count] = e;
    }
  }
}

void Hing_Lim00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN Hing_Lim00 ***", "Store");
    ierr = -1;
  };
  std::int32_t* mstru = model_store(iwa);
  int st = 0;
  const int nhinglim = GTSTRU(mstru, "nHingLim", lpu, st);
  if (st != 0) return fail();
  if (nhinglim < 1) return;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  if (st != 0) return fail();
  const WorkArrays a{iwa, rwa};
  std::int32_t* melhin = a.ints("MELHIN");
  const std::int32_t* mmfail = a.ints("MMFAIL");
  std::int32_t* mhinlim = a.ints("MHINLIM");
  const std::int32_t* melex = a.ints("MELEX");
  if (!melhin || !mmfail || !mhinlim || !melex) return fail();
  Hing_Lim01(nhinglim, nel, melhin, mmfail, mhinlim, melex, lpu, ierr);
}

}  // namespace zanto
