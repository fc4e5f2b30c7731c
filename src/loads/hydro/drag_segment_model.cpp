// The drag-load model of line segments: sub-model, ties, element quantities
// at one time and the inertia force of the fluid acceleration.
#include "loads/hydro/drag_segment_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/message_store.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/hydro/element_load_steps.h"
#include "loads/hydro/morison_force.h"
#include "model/node_merging.h"
#include "model/node_selections.h"
#include "model/passive_load_transfer.h"
#include "model/section_measures.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void segment_say(int unit, const std::string& line) {
  if (unit > 0) unit_write_line(unit, line);
}

// The line on the print unit and the terminal (once when they are one).
void segment_say_both(int lpu, const std::string& line) {
  segment_say(kUnitTerminalOut, line);
  if (lpu != kUnitTerminalOut) segment_say(lpu, line);
}

const double* segment_node(const double* x, int node) { return x + 3 * std::ptrdiff_t{node - 1}; }

}  // namespace

void LOA_1237(int& nnpsg, int nelsg, std::int32_t* mnpexsg, const std::int32_t* msegmid,
              std::int32_t* mnpcsg, std::int32_t* mpmnpcsg, double* tcoordsg,
              std::int32_t* mnskip, std::int32_t* mnpmrg, int mxsegmpr, const double* segmdata,
              int lpu, int& ierr) {
  const auto fail = [&] {
    segment_say(lpu, "*** ERROR IN LOA_1237    ***");
    ierr = -1;
  };
  const int capacity = nnpsg;
  double shortest = 1e10;
  mpmnpcsg[0] = 1;
  for (int k = 1; k <= nelsg; ++k) {
    if (capacity < 2 * k) return fail();
    const double* s = segmdata + std::ptrdiff_t{k - 1} * mxsegmpr;
    if (msegmid[k - 1] <= 0) segment_say_both(lpu, Edit(" Skipping Segm:").i(k, 6).str());
    for (int c = 0; c < 3; ++c) {
      tcoordsg[6 * (k - 1) + c] = s[c];
      tcoordsg[6 * (k - 1) + 3 + c] = s[3 + c];
    }
    mnpcsg[2 * (k - 1)] = 2 * k - 1;
    mnpcsg[2 * (k - 1) + 1] = 2 * k;
    mnpexsg[2 * (k - 1)] = 2 * k - 1;
    mnpexsg[2 * (k - 1) + 1] = 2 * k;
    mpmnpcsg[k] = mpmnpcsg[k - 1] + 2;
    const double len = std::sqrt((s[3] - s[0]) * (s[3] - s[0]) + (s[4] - s[1]) * (s[4] - s[1]) +
                                 (s[5] - s[2]) * (s[5] - s[2]));
    shortest = std::min(shortest, len);
  }
  const int nnp = 2 * nelsg;
  for (int i = nnp; i < capacity; ++i) mnpexsg[i] = 0;
  const double tol = std::max(0.9 * shortest, 1e-6);
  const std::string dashes(60, '-');
  segment_say_both(lpu, dashes);
  segment_say_both(lpu, Edit("  Merging Nodes with dist <").e(tol, 12, 4).str());
  segment_say_both(lpu, dashes);
  if (nnp == 0) {
    nnpsg = 0;
    return;
  }
  int st = 0, kept = 0;
  std::fill_n(mnskip, nnp, 0);
  MKSKIP(tcoordsg, 1, nnp, tol, std::span<std::int32_t>(mnskip, static_cast<std::size_t>(nnp)),
         lpu, st);
  if (st == 0) UPDNPC(mnpcsg, mpmnpcsg, nelsg, nnp, mnskip, mnpmrg, lpu, st);
  if (st == 0) UPNORE(tcoordsg, 3, nnp, mnskip, kept, lpu, st);
  if (st != 0) return fail();
  nnpsg = kept;
}

void LOA_1238(int nel, const std::int32_t* meltyp, const std::int32_t* flags,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              int nelsg, const std::int32_t* mnpcsg, const std::int32_t* mpmnpcsg,
              const double* tcoordsg, double tol, std::int32_t* ms25, std::int32_t* mpms25,
              double* ts25, int nwms25, int lpu, int& ierr) {
  mpms25[0] = 1;
  std::vector<int> cand;
  std::vector<double> mids;
  for (int e = 1; e <= nel; ++e) {
    int n = 0;
    const bool beam = flags[e - 1] == 1 && meltyp[e - 1] == 15 && mpmnpc[e] - mpmnpc[e - 1] >= 2;
    if (beam) {
      const double* p1 = segment_node(tcoord, mnpc[mpmnpc[e - 1] - 1]);
      const double* p2 = segment_node(tcoord, mnpc[mpmnpc[e - 1]]);
      cand.clear();
      mids.clear();
      int counting = 0, single = 0;
      for (int k = 1; k <= nelsg; ++k) {
        const double* a = segment_node(tcoordsg, mnpcsg[mpmnpcsg[k - 1] - 1]);
        const double* b = segment_node(tcoordsg, mnpcsg[mpmnpcsg[k - 1]]);
        const double q1 = SEGPOS(a, b, p1, tol), q2 = SEGPOS(a, b, p2, tol);
        if (q1 < -5e19 || q2 < -5e19) continue;
        cand.push_back(k);
        const double m = 0.5 * (q1 + q2);
        if (m > 0.0 && m < 1.0) {
          ++counting;
          single = k;
        }
      }
      std::vector<std::pair<int, double>> ties;
      if (counting == 1) {
        ties.emplace_back(single, 1.0);
      } else {
        for (const int k : cand) {
          const double* a = segment_node(tcoordsg, mnpcsg[mpmnpcsg[k - 1] - 1]);
          const double* b = segment_node(tcoordsg, mnpcsg[mpmnpcsg[k - 1]]);
          const double r1 = SEGPOS(p1, p2, a, tol), r2 = SEGPOS(p1, p2, b, tol);
          if (r1 < -5e19 || r2 < -5e19) continue;
          const double m = 0.5 * (r1 + r2);
          if (m > 0.0 && m < 1.0) ties.emplace_back(k, m);
        }
      }
      for (const auto& [k, v] : ties) {
        const int at = mpms25[e - 1] - 1 + n;
        // The list has room for nwms25 entries: an element tied to more
        // segments than are left is refused rather than written past it.
        if (at >= nwms25) {
          segment_say(lpu, "*** ERROR IN LOA_1238    ***");
          segment_say(lpu, Edit("   Too many segments tied to element :").i(e, 8).str());
          ierr = -1;
          return;
        }
        ms25[at] = k;
        ts25[at] = v;
        ++n;
      }
    }
    mpms25[e] = mpms25[e - 1] + n;
  }
}

void LOA_1236(std::int32_t* iw, double* rw, int nnp, int nel, const std::int32_t* meltyp,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              const std::int32_t* flags, double tol, int lpu, int& ierr) {
  int st = 0;
  LOA_1232(iw, 2, nnp, nel, lpu, st);
  std::int32_t e = 0;
  std::int32_t* mstru = st == 0 ? int_array_at(iw, "MSTRU", lpu, e) : nullptr;
  if (st == 0 && e == 0) {
    int nnpsg = GTSTRU(mstru, "NNPSG", lpu, st);
    const int nelsg = GTSTRU(mstru, "NELSG", lpu, st);
    const int nwms25 = GTSTRU(mstru, "NwMS25", lpu, st);
    const int mxsegmpr = GTSTRU(mstru, "MxSegmPr", lpu, st);
    std::int32_t* mnpexsg = int_array_at(iw, "MNPEXSG", lpu, e);
    const std::int32_t* msegmid = int_array_at(iw, "MSEGMID", lpu, e);
    std::int32_t* mnpcsg = int_array_at(iw, "MNPCSG", lpu, e);
    std::int32_t* mpmnpcsg = int_array_at(iw, "MPMNPCSG", lpu, e);
    double* tcoordsg = real_array_at(iw, rw, "TCOORDSG", lpu, e);
    std::int32_t* mnskip = int_array_at(iw, "MNSKIP", lpu, e);
    std::int32_t* mnpmrg = int_array_at(iw, "MNPMRG", lpu, e);
    const double* segmdata = real_array_at(iw, rw, "SEGMDATA", lpu, e);
    std::int32_t* ms25 = int_array_at(iw, "MS25", lpu, e);
    std::int32_t* mpms25 = int_array_at(iw, "MPMS25", lpu, e);
    double* ts25 = real_array_at(iw, rw, "TS25", lpu, e);
    if (e == 0 && st == 0) {
      LOA_1237(nnpsg, nelsg, mnpexsg, msegmid, mnpcsg, mpmnpcsg, tcoordsg, mnskip, mnpmrg,
               mxsegmpr, segmdata, lpu, st);
    }
    if (e == 0 && st == 0) PTSTRU(mstru, "NNPSG", nnpsg, lpu, st);
    if (e == 0 && st == 0) {
      LOA_1238(nel, meltyp, flags, mnpc, mpmnpc, tcoord, nelsg, mnpcsg, mpmnpcsg, tcoordsg, tol,
               ms25, mpms25, ts25, nwms25, lpu, st);
    }
  }
  if (st != 0 || e != 0) {
    segment_say(lpu, "*** ERROR IN LOA_1236    ***");
    ierr = -1;
  }
}

void Drag_TimInt(double t, int iel, const std::int32_t* mpms25, const std::int32_t* ms25,
                 const double* ts25, int mxdragpr, int mxstep, const double* dragdata,
                 double* force, double* velocity, double& density, double* acceleration,
                 const double* accfield, int /*lpu*/, int& /*ierr*/) {
  std::fill_n(force, 6, 0.0);
  std::fill_n(velocity, 6, 0.0);
  std::fill_n(acceleration, 6, 0.0);
  density = 0.0;
  const int first = mpms25[iel - 1], n = mpms25[iel] - first;
  if (n < 1 || mxstep < 1) return;
  double f[3] = {0, 0, 0}, v[3] = {0, 0, 0}, a[3] = {0, 0, 0}, rho = 0.0;
  for (int j = 0; j < n; ++j) {
    const double s = ts25[first - 1 + j];
    if (s > 1.001 || s < 0.0) return;
    const int h = ms25[first - 1 + j];
    const double* d = dragdata + std::ptrdiff_t{h - 1} * mxdragpr * mxstep;
    const double* acc = accfield + std::ptrdiff_t{h - 1} * 3 * mxstep;
    // Steps k0 and k1 (0-based) with weight w on k1; a time before the
    // first step is a series that has not started: it adds nothing.
    if (t < d[0]) continue;
    int k0 = mxstep - 1, k1 = mxstep - 1;
    double w = 0.0;
    for (int k = 1; k < mxstep; ++k) {
      const double ta = d[std::ptrdiff_t{k - 1} * mxdragpr], tb = d[std::ptrdiff_t{k} * mxdragpr];
      if (t == ta || t == tb) {
        k0 = k1 = (t == ta ? k - 1 : k);
        break;
      }
      if (ta < t && t < tb) {
        k0 = k - 1, k1 = k;
        w = (t - ta) / (tb - ta);
        break;
      }
    }
    const double* s0 = d + std::ptrdiff_t{k0} * mxdragpr;
    const double* s1 = d + std::ptrdiff_t{k1} * mxdragpr;
    for (int c = 0; c < 3; ++c) {
      f[c] += (1.0 - w) * s0[1 + c] + w * s1[1 + c];
      v[c] += (1.0 - w) * s0[4 + c] + w * s1[4 + c];
      a[c] += (1.0 - w) * acc[3 * k0 + c] + w * acc[3 * k1 + c];
    }
    rho += (1.0 - w) * s0[7] + w * s1[7];
  }
  for (int c = 0; c < 3; ++c) {
    force[c] = force[3 + c] = f[c] / n;
    velocity[c] = velocity[3 + c] = v[c] / n;
    acceleration[c] = acceleration[3 + c] = a[c] / n;
  }
  density = rho / n;
}

void LOA_1248(double D, double cm, double rho, const double* acc, const double* T, double* F,
              int lpu, int& ierr) {
  double W[6] = {0, 0, 0, acc[0], acc[1], acc[2]}, work[3];
  std::int32_t st = 0;
  VECTRA(T, W, work, 6, 3, 4, 1, lpu, st);
  const double zero[3] = {0, 0, 0};
  int mst = 0;
  if (st == 0) LOA_1003(0.0, W, zero, zero, 0, D, 0.0, cm, rho, T, F, lpu, mst);
  if (mst != 0) st = -1;
  if (st != 0) {
    MSGSTB(lpu, -1, "*** ERROR IN LOA_1248 ***", "Store");
    ierr = -1;
  }
}

void LOA_1249(double /*rhow*/, std::int32_t* iwa, double* rwa, int iel, const double* acc_new,
              const double* acc_prev, double rho_new, double rho_prev, double* f_new,
              double* f_prev, int lpu, int& ierr) {
  std::int32_t e = 0;
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, e);
  const std::int32_t* melgeo = int_array_at(iwa, "MELGEO", lpu, e);
  const std::int32_t* mgetyp = int_array_at(iwa, "MGETYP", lpu, e);
  const double* tcrgeo = real_array_at(iwa, rwa, "TCRGEO", lpu, e);
  const double* trot = real_array_at(iwa, rwa, "TROT", lpu, e);
  const int mxgepr = e == 0 ? GTSTRU(mstru, "MXGEPR", lpu, st) : 0;
  if (e == 0 && st == 0) {
    const int g = melgeo[iel - 1];
    const double D = g >= 1 ? GEODIA(tcrgeo + std::ptrdiff_t{g - 1} * mxgepr, mgetyp[g - 1]) : 0.0;
    const double* T = trot + 9 * std::ptrdiff_t{iel - 1};
    LOA_1248(D, 1.0, rho_new, acc_new, T, f_new, lpu, st);
    if (st == 0) LOA_1248(D, 1.0, rho_prev, acc_prev, T, f_prev, lpu, st);
  }
  if (e != 0 || st != 0) {
    segment_say(lpu, "*** ERROR IN LOA_1249 ***");
    ierr -= 1;
  }
}

void LOA_1246(std::int32_t* iwa, double* rwa, double* cload, double* dload, int lpu, int& ierr) {
  std::int32_t e = 0;
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, e);
  if (e != 0) {
    segment_say(lpu, "*** ERROR IN LOA_1246 ***");
    ierr -= 1;
    return;
  }
  const int ndl2nl = GTSTRU(mstru, "NDL2NL", lpu, st);
  if (st == 0 && ndl2nl >= 1) {
    const int nel = GTSTRU(mstru, "NEL", lpu, st), nnp = GTSTRU(mstru, "NNP", lpu, st);
    const int nskipnod = GTSTRU(mstru, "nSkipNod", lpu, st);
    const std::int32_t* melecc = optional_int_array(iwa, "MELECC");
    const std::int32_t* mdl2nl = optional_int_array(iwa, "MDL2NL");
    const std::int32_t* meltyp = optional_int_array(iwa, "MELTYP");
    const std::int32_t* mnpc = optional_int_array(iwa, "MNPC");
    const std::int32_t* mpmnpc = optional_int_array(iwa, "MPMNPC");
    const double* tcoord = optional_real_array(iwa, rwa, "TCOORD");
    const double* ecc = optional_real_array(iwa, rwa, "ECC");
    if (st == 0 && mdl2nl != nullptr) {
      NSTLOA(nel, nnp, 1, ndl2nl, melecc, mdl2nl, meltyp, mnpc, mpmnpc, tcoord, ecc, dload, cload,
             0, lpu, st);
    }
    if (st == 0 && nskipnod >= 1) {
      int nmap = nskipnod;
      std::int32_t* map = optional_int_array(iwa, "MSN2KN");
      const std::int32_t* keep = optional_int_array(iwa, "MNKEEP");
      if (map == nullptr || keep == nullptr) {
        st = -1;
      } else {
        LdCon2(1, cload, tcoord, nnp, keep, nmap, map, 1, lpu, st);
      }
    }
    // The loads on fixed degrees of freedom stay: the equations leave them
    // out, and the reactions must balance them.
  }
  if (st != 0) {
    segment_say(lpu, "*** ERROR IN LOA_1246 ***");
    ierr -= 1;
  }
}

}  // namespace zanto
