// Prescribed displacements per step, their place in the linear-dependency
// equations, and the element state carried into a new load combination.
#include "loads/prescribed_displacements.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/record_processing.h"
#include "loads/hydro/rao_vessel_motion.h"
#include "loads/load_combination_services.h"
#include "loads/waves/current_velocity.h"
#include "loads/waves/sea_surface_motion.h"
#include "platform/edit.h"

namespace zanto {

namespace {

constexpr int kCurrent = 1001;
constexpr double kGravity = 9.81;
// Degrees per radian of the vessel heading, as its axes are turned.
constexpr double kDegreesPerRadian = 57.29578;

// Digit k (1 = most significant) of a nine-digit stored code.
int digit(std::int32_t code, int k) {
  static constexpr std::int32_t kPow[9] = {100000000, 10000000, 1000000, 100000, 10000,
                                           1000,      100,      10,      1};
  return static_cast<int>((code / kPow[k - 1]) % 10);
}

}  // namespace

int PDI_DofNode(int dof, const std::int32_t* MADOF, int NNP) {
  if (dof <= 0 || NNP < 1 || dof >= MADOF[NNP]) return 0;
  // MADOF ascends: the last node whose first dof is not beyond dof.
  const std::int32_t* at = std::upper_bound(MADOF, MADOF + NNP, dof);
  const int node = static_cast<int>(at - MADOF);
  return node >= 1 ? node : 0;
}

int PDI_DofLoc(int dof, const std::int32_t* MADOF, int NNP) {
  const int node = PDI_DofNode(dof, MADOF, NNP);
  return node == 0 ? 0 : dof - MADOF[node - 1] + 1;
}

int PDI_Type(int nrec, const std::int32_t* records, const double* PREDIS) {
  if (nrec < 1) return 0;
  return digit(nint(PREDIS[records[nrec - 1] - 1 + 1]), 7);
}

void GTPDOF(int nrec, const std::int32_t* records, const double* PREDIS,
            const std::int32_t* MADOF, int& count, std::int32_t* dofs, double* values, int lpu,
            int& ierr) {
  count = 0;
  for (int r = 0; r < nrec; ++r) {
    const int p = records[r];
    const int m = records[r + 1] - p - 2;
    const int node = nint(PREDIS[p - 1]);
    const std::int32_t code = nint(PREDIS[p]);
    int used = 0;
    for (int dof = MADOF[node - 1], k = 1; dof < MADOF[node] && k <= 6; ++dof, ++k) {
      if (digit(code, k) != 1) continue;
      if (used < m) {
        dofs[count] = dof;
        values[count] = PREDIS[p + 1 + used];
        ++count;
      }
      ++used;
    }
    if (used != m) {
      say(lpu, "");
      say(lpu, "  *** ERROR IN GTPDOF ***");
      say(lpu, "  Number of data in *PREDIS* missing ! ");
      say(lpu, Edit("  Number of data              :  ").i(m, 6).str());
      Edit six("  6 Digit Code                :  ");
      for (int k = 1; k <= 6; ++k) six.i(digit(code, k), 1);
      say(lpu, six.str());
      ierr = -1;
      return;
    }
  }
}

void PDi000(double t, double T, int i, double a, const std::int32_t* MPMPPD,
            const std::int32_t* MPPRDI, const double* PREDIS, const std::int32_t* MADOF,
            const std::int32_t* MPMPWL, const std::int32_t* MPWALO, const double* WALOPR,
            const std::int32_t* MPDOFS, double* DRPDIS, int NPDOF, int NNP, const double* TCOORD,
            std::int32_t* mscra, double* tscra, double* RAORW, const std::int32_t* MPRAORW,
            const std::int32_t* MVESSNOD, int nVessel, const double* VESSDIR, double* VESSPOS,
            int first_wave_step, int lpu, int& ierr) {
  const auto fail = [&] {
    say(lpu, "");
    say(lpu, "  *** ERROR IN PDi000 ***");
    ierr -= 1;
  };
  const int first = MPMPPD[i - 1];
  const int m = MPMPPD[i] - first;
  if (m <= 0) return;
  const int w = MPMPWL == nullptr ? 0 : MPMPWL[i] - MPMPWL[i - 1];
  const auto wave = [&](int j) { return WALOPR + (MPWALO[MPMPWL[i - 1] - 1 + j] - 1); };

  int st = 0;
  double c[3] = {0.0, 0.0, 0.0};
  for (int j = 0; j < w; ++j) {
    const double* rec = wave(j);
    if (nint(rec[0]) != kCurrent) continue;
    const double level[3] = {0.0, 0.0, rec[5]};
    CURR01(rec, level, T, c, lpu, st);
    if (st != 0) return fail();
  }

  // The records' values must fit the scratch lists.
  const std::int32_t* records = MPPRDI + (first - 1);
  if (records[m] - records[0] - 2 * m > NPDOF) return fail();
  int count = 0;
  GTPDOF(m, records, PREDIS, MADOF, count, mscra, tscra, lpu, st);
  if (st != 0) return fail();
  const int type = PDI_Type(m, records, PREDIS);
  // The wave record that drives the vessels: the first regular or spectral
  // one (the first record when there is none; the motion routine refuses
  // it).
  const double* vessel_wave = w >= 1 ? wave(0) : nullptr;
  for (int j = w - 1; j >= 0; --j) {
    const int lt = nint(wave(j)[0]);
    if (lt == 1 || lt == 8) vessel_wave = wave(j);
  }
  std::vector<double> vessel_steps(6 * static_cast<std::size_t>(std::max(nVessel, 0)), 0.0);
  std::vector<bool> vessel_done(static_cast<std::size_t>(std::max(nVessel, 0)), false);

  for (int k = 0; k < count; ++k) {
    const int dof = mscra[k];
    double v = tscra[k];
    if (w >= 1) {
      const int node = PDI_DofNode(dof, MADOF, NNP);
      const int loc = PDI_DofLoc(dof, MADOF, NNP);
      const double* x = TCOORD + 3 * static_cast<std::ptrdiff_t>(node - 1);
      if (type == 4) {
        int iv = 0;
        for (int q = 1; q <= nVessel && iv == 0; ++q) {
          if (MVESSNOD[q - 1] == node) iv = q;
        }
        if (iv == 0 || RAORW == nullptr || MPRAORW == nullptr || VESSDIR == nullptr ||
            VESSPOS == nullptr) {
          return fail();
        }
        // The vessel's six motions are worked out once a step, at its
        // first prescribed dof (whichever it is), and its other dofs take
        // theirs: asking for dof 1 again would advance the motion twice.
        double* store = RAORW + (MPRAORW[iv - 1] - 1);
        std::int32_t* istore = reinterpret_cast<std::int32_t*>(store);
        double* uprev = VESSPOS + 6 * static_cast<std::ptrdiff_t>(iv - 1);
        // The response tables give the motion about the vessel's mean
        // position, where the wave's phase is taken: the node's coordinates
        // (which follow its motion) less the motion so far, kept in the
        // vessel's axes.
        const double h = VESSDIR[iv - 1] / kDegreesPerRadian;
        const double p[4] = {x[0] - (std::cos(h) * uprev[0] - std::sin(h) * uprev[1]),
                             x[1] - (std::sin(h) * uprev[0] + std::cos(h) * uprev[1]),
                             x[2] - uprev[2], kGravity};
        double* duall = &vessel_steps[6 * static_cast<std::size_t>(iv - 1)];
        if (!vessel_done[iv - 1]) {
          double du = 0.0;
          RAO_Motion(istore, store, vessel_wave, 1, 0.0, T, p, VESSDIR[iv - 1], du, uprev, duall,
                     lpu, st);
          if (st != 0) return fail();
          vessel_done[iv - 1] = true;
        }
        if (loc < 1 || loc > 6) return fail();
        v *= duall[loc - 1];
      } else if (loc == 3) {
        double now = 0.0, before = 0.0;
        for (int j = 0; j < w; ++j) {
          const double at_T[4] = {x[0] - c[0] * T, x[1] - c[1] * T, x[2], 0.0};
          const double at_t[4] = {x[0] - c[0] * t, x[1] - c[1] * t, x[2], 0.0};
          now += SEALEV(T, wave(j), at_T, lpu, st);
          before += SEALEV(t, wave(j), at_t, lpu, st);
          if (st != 0) return fail();
        }
        v *= first_wave_step == 1 ? now : now - before;
      }
    }
    v *= a;
    const std::int32_t* at = std::find(MPDOFS, MPDOFS + NPDOF, dof);
    if (at == MPDOFS + NPDOF) return fail();
    DRPDIS[at - MPDOFS] += v;
  }
}

// The load-step set-up's form: the tables found in the work array, for the
// load case at position kcase of MEXLOA with factor d. Its load steps carry
// no time: a load case with wave records takes the elevation at time 0.
void PDi000(std::int32_t* iwa, double* rwa, int kcase, double d, double* drpdis,
            std::int32_t* mscra, double* tscra, int lpu, int& ierr) {
  PDi000(iwa, rwa, kcase, d, drpdis, mscra, tscra, 0.0, 0.0, 1, lpu, ierr);
}

void PDi000(std::int32_t* iwa, double* rwa, int kcase, double d, double* drpdis,
            std::int32_t* mscra, double* tscra, double t, double T, int first_wave_step,
            int lpu, int& ierr) {
  int st = 0;
  const auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  const auto ra = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  std::int32_t* mstru = ia("MSTRU");
  const std::int32_t* mpmppd = ia("MPMPPD");
  const std::int32_t* mpprdi = ia("MPPRDI");
  const double* predis = ra("PREDIS");
  const std::int32_t* madof = ia("MADOF");
  const std::int32_t* mpdofs = ia("MPDOFS");
  const double* tcoord = ra("TCOORD");
  if (st != 0) {
    say(lpu, "");
    say(lpu, "  *** ERROR IN PDi000 ***");
    ierr -= 1;
    return;
  }
  const int npdof = GTSTRU(mstru, "NPDOF", lpu, st);
  const int nnp = GTSTRU(mstru, "NNP", lpu, st);
  const int nvessel = GTSTRU(mstru, "nVessel", lpu, st);
  // Optional tables: wave records and vessels exist only in models that
  // use them.
  const auto maybe_int = [&](std::string_view name) { return optional_int_array(iwa, name); };
  const auto maybe_real = [&](std::string_view name) {
    return optional_real_array(iwa, rwa, name);
  };
  const std::int32_t* mpmpwl = maybe_int("MPMPWL");
  const std::int32_t* mpwalo = maybe_int("MPWALO");
  const double* walopr = maybe_real("WALOPR");
  if (mpwalo == nullptr || walopr == nullptr) mpmpwl = nullptr;
  PDi000(t, T, kcase, d, mpmppd, mpprdi, predis, madof, mpmpwl, mpwalo, walopr, mpdofs, drpdis,
         npdof, nnp, tcoord, mscra, tscra, maybe_real("RAORW"), maybe_int("MPRAORW"),
         maybe_int("MVESSNOD"), nvessel, maybe_real("VESSDIR"), maybe_real("VESSPOS"),
         first_wave_step, lpu, ierr);
}

void PDICEQ(double* list, double* ttcc, int nceq, int npdof, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, const std::int32_t* mpdofs, int option, int lpu,
            int& ierr) {
  if (option != 1 && option != -1) {
    say(lpu, "");
    say(lpu, Edit("  *** ERROR IN PDICEQ AT LABEL ").i(900, 4).str() + " ***");
    say(lpu, "   Illegal option flag ");
    ierr = -1;
    return;
  }
  if (npdof <= 0) return;
  for (int e = 1; e <= nceq; ++e) {
    const int p = mpmceq[e - 1];
    const std::int32_t dof = mmceq[p - 1];
    const std::int32_t* at = std::find(mpdofs, mpdofs + npdof, dof);
    if (at == mpdofs + npdof) continue;
    double& value = list[at - mpdofs];
    if (option == 1) {
      ttcc[p - 1] = value;
    } else {
      value = ttcc[p - 1];
    }
  }
}

void LDC_ElmAct(int nel, std::int32_t* mfract, std::int32_t* mfract2, double* tfle,
                const std::int32_t* mpevec, int, int&) {
  for (int e = 1; e <= nel; ++e) {
    if (mfract[e - 1] != 0 || mfract2[e - 1] == 0) continue;
    mfract[e - 1] = mfract2[e - 1];
    std::fill(tfle + (mpevec[e - 1] - 1), tfle + (mpevec[e] - 1), 0.0);
  }
}

}  // namespace zanto
