// Element damping matrices and the system damping matrix (see
// spring_dampers.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_mass.h"
#include "analysis/dynamics/dynamic_work_arrays.h"
#include "analysis/dynamics/spring_dampers.h"
#include "base/message_store.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_copy.h"
#include "elements/beam/classic/element_transformations.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "loads/load_combination_services.h"
#include "model/axis_transformations.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

void damping_store_line(int lpu, const std::string& text) { MSGSTO(lpu, -1, text, "Store"); }

}  // namespace

void DMPDSH(double* ec, double cval, int k, int ndof, int /*lpu*/, int& /*ierr*/) {
  const auto EC = m1(ec, ndof);
  EC(k, k) = cval;
  if (ndof >= 12) {
    EC(k + 6, k + 6) = cval;
    EC(k, k + 6) = -cval;
    EC(k + 6, k) = -cval;
  }
}

void DMPRAY(const double* ek, const double* em, double* ec, const double* coef12, int ndof,
            int /*lpu*/, int& /*ierr*/) {
  double a[7] = {}, b[7] = {};
  for (int k = 1; k <= 6; ++k) {
    a[k] = coef12[2 * (k - 1)];
    b[k] = coef12[2 * (k - 1) + 1];
  }
  for (const auto& [p, q] : {std::pair{2, 6}, std::pair{3, 5}}) {
    a[p] = a[q] = 0.5 * (a[p] + a[q]);
    b[p] = b[q] = 0.5 * (b[p] + b[q]);
  }
  const auto EC = m1(ec, ndof);
  const auto EM = m1(em, ndof);
  const auto EK = m1(ek, ndof);
  const bool two = ndof >= 12;
  const auto put = [&](int i, int j, int pair) { EC(i, j) = a[pair] * EM(i, j) + b[pair] * EK(i, j); };
  for (int k = 1; k <= 6; ++k) {
    put(k, k, k);
    if (two) {
      put(k + 6, k + 6, k);
      put(k, k + 6, k);
      put(k + 6, k, k);
    }
  }
  for (const auto& [p, q] : {std::pair{2, 6}, std::pair{3, 5}}) {
    const int rows[2] = {p, p + 6}, cols[2] = {q, q + 6};
    const int n = two ? 2 : 1;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        put(rows[r], cols[c], p);
        put(cols[c], rows[r], p);
      }
    }
  }
}

void Dyn151(const double* eskel, const double* eskel0, const double* em, double* ec,
            int /*mxsprdmp*/, double* rec, int ndof, double time, const std::int32_t* mpdmpdep,
            double* dampdep, const double* ulel, const double* velel, const double* trotel,
            int lpu, int& ierr) {
  const int type = nint(rec[0]);
  if (type < 1 || ndof < 1) return;
  const int n = ndof / 6;
  const auto failure = [&] {
    damping_store_line(lpu, "*** ERROR IN Dyn151       ***");
    ierr = -1;
  };
  // 1. Velocities in element axes.
  std::vector<double> vl(velel, velel + ndof);
  std::array<double, 3> w{};
  for (int k = 0; k < 2 * n; ++k) {
    std::int32_t st = 0;
    VECTRA(trotel, vl.data(), w.data(), ndof, 3, 3 * k + 1, 1, lpu, st);
    if (st != 0) return failure();
  }
  // 2. Relative motion and the dependency factor of each dof.
  double v[6] = {}, u[6] = {}, fac[6] = {};
  for (int k = 1; k <= 6; ++k) {
    v[k - 1] = n == 1 ? vl[k - 1] : vl[k + 5] - vl[k - 1];
    u[k - 1] = n == 1 ? ulel[k - 1] : ulel[k + 5] - ulel[k - 1];
    fac[k - 1] = 1.0;
    const int dep = nint(rec[12 + k]);
    if (rec[12 + k] >= 1.0) {
      int st = 0;
      fac[k - 1] = DampDep01(dampdep + (mpdmpdep[dep - 1] - 1), u[k - 1], v[k - 1], time, lpu, st);
      if (st != 0) return failure();
    }
  }
  const Index nn = Index(ndof) * ndof;
  switch (type) {
    case 1:
      for (int k = 1; k <= 6; ++k) {
        const double c = rec[k] * fac[k - 1];
        int st = 0;
        DMPDSH(ec, c, k, ndof, lpu, st);
        rec[18 + k] = c * v[k - 1] * v[k - 1];
      }
      return;
    case 11:
    case 21: {
      const double* k = type == 11 ? eskel : eskel0;
      if (k == nullptr) return failure();
      const double am = fac[0] * rec[1], ak = fac[0] * rec[2];
      for (Index i = 0; i < nn; ++i) ec[i] = am * em[i] + ak * k[i];
      return;
    }
    case 12:
    case 22: {
      const double* k = type == 12 ? eskel : eskel0;
      if (k == nullptr) return failure();
      double coef[12];
      for (int d = 1; d <= 6; ++d) {
        coef[2 * (d - 1)] = fac[d - 1] * rec[2 * d - 1];
        coef[2 * (d - 1) + 1] = fac[d - 1] * rec[2 * d];
      }
      int st = 0;
      DMPRAY(k, em, ec, coef, ndof, lpu, st);
      return;
    }
    default:
      damping_store_line(lpu, "*** ERROR IN Dyn151 ***  ");
      damping_store_line(lpu, " Illegal Element Damp Type:" + edit_i(type, 6));
      ierr = -1;
  }
}

void Dyn150(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  DynamicArrays a{iwa, rwa, lpu};
  const auto failure = [&] {
    damping_store_line(lpu, "*** ERROR IN Dyn150         ***");
    ierr = -1;
  };
  const int isysdamp = a.get("iSysDamp");
  const int nweldamp = a.get("NwElDamp");
  const int mxsprdmp = a.get("MXSPRDMP");
  if (!a.ok()) return failure();
  if (isysdamp < 1 || nweldamp < 1) return;
  const ModelSizes& z = sizcom();
  // 1. Nodal velocities.
  double* velnp = a.reals("VELNP");
  const double* dynv = a.reals("DYNV");
  const double* ttcc = a.reals("TTCC");
  const std::int32_t* mpmceq = a.ints("MPMCEQ");
  const std::int32_t* mmceq = a.ints("MMCEQ");
  const std::int32_t* meqn = a.ints("MEQN");
  if (!a.ok()) return failure();
  std::fill_n(velnp, 6 * z.NNP, 0.0);
  GETEVC(dynv, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, 6 * z.NNP, velnp);
  // 2. The damped elements.
  const std::int32_t* melact = a.ints("MELACT");
  const std::int32_t* mfract = a.ints("MFRACT");
  const std::int32_t* melpas = a.ints("MELPAS");
  const std::int32_t* meldamp = a.ints("MELDAMP");
  const std::int32_t* mpesel = a.ints("MPESEL");
  const std::int32_t* mpeldamp = a.ints("MPELDAMP");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const std::int32_t* mnpc = a.ints("MNPC");
  const std::int32_t* mpdmpdep = a.ints("MPDMPDEP");
  const double* eskel = a.reals("ESKEL");
  const double* rmass = a.reals("RMASS");
  double* eldamp = a.reals("ELDAMP");
  double* sprdmp = a.reals("SPRDMP");
  double* dampdep = a.reals("DAMPDEP");
  const double* ul = a.reals("UL");
  const double* trot = a.reals("TROT");
  if (!a.ok()) return failure();
  const double* eskel0 = optional_real_array(iwa, rwa, "ESKEL0");
  const double time = stpcom().TIME;
  std::vector<double> vel;
  for (int iel = 1; iel <= z.NEL; ++iel) {
    if (melact[iel - 1] != 0 || mfract[iel - 1] != 0 || melpas[iel - 1] == 1 ||
        meldamp[iel - 1] == 0) {
      continue;
    }
    const int first = mpmnpc[iel - 1], n = mpmnpc[iel] - first;
    vel.assign(6 * static_cast<std::size_t>(n), 0.0);
    for (int j = 0; j < n; ++j) {
      std::copy_n(velnp + 6 * Index(mnpc[first - 1 + j] - 1), 6, vel.begin() + 6 * j);
    }
    const Index at = mpesel[iel - 1] - 1;
    int st = 0;
    Dyn151(eskel + at, eskel0 != nullptr ? eskel0 + at : nullptr, rmass + at,
           eldamp + (mpeldamp[iel - 1] - 1), mxsprdmp, sprdmp + Index(iel - 1) * mxsprdmp, 6 * n,
           time, mpdmpdep, dampdep, ul + 12 * Index(iel - 1), vel.data(), dyn_matrix3(trot, iel),
           lpu, st);
    if (st != 0) return failure();
  }
}

void Dyn251(int iel, const double* ec, double* ecg, const double* trot, const std::int32_t* mnt,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* ecc,
            const std::int32_t* melecc, int lpu, int& ierr) {
  const int first = mpmnpc[iel - 1], n = mpmnpc[iel] - first;
  const auto failure = [&] {
    damping_store_line(lpu, "*** ERROR IN Dyn251         ***");
    ierr = -1;
  };
  if (n == 2) {
    const int e1 = std::max(melecc[first - 1], 0), e2 = std::max(melecc[first], 0);
    TRA12U(e1, e2, dyn_matrix3(trot, iel), e1 > 0 ? dyn_matrix3(ecc, e1) : nullptr,
           e2 > 0 ? dyn_matrix3(ecc, e2) : nullptr, ec, ecg);
    const int t1 = mnt[mnpc[first - 1] - 1], t2 = mnt[mnpc[first] - 1];
    if (t1 > 0 || t2 > 0) {
      int st = 0;
      TGSM01(t1, t2, ecg, dyn_matrix3(trot, std::max(t1, 1)), dyn_matrix3(trot, std::max(t2, 1)),
             st);
      if (st != 0) return failure();
    }
  } else if (n == 1) {
    std::copy_n(ec, 36, ecg);
    int st = 0;
    TRAMLG(6, 1, melecc + (first - 1), dyn_matrix3(trot, iel), ecc, ecg, lpu, st);
    if (st != 0) return failure();
  } else {
    failure();
  }
}

void Dyn250(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  DynamicArrays a{iwa, rwa, lpu};
  const auto failure = [&] {
    damping_store_line(lpu, "*** ERROR IN Dyn250         ***");
    ierr = -1;
  };
  const int isysdamp = a.get("iSysDamp");
  if (!a.ok()) return failure();
  if (isysdamp < 1) return;
  const int npdof = a.get("NPDOF"), nceq = a.get("NCEQ"), ichk = a.get("iChkRott");
  const double c1 = a.get_real("C0ALFA1"), c2 = a.get_real("C0ALFA2");
  if (!a.ok()) return failure();
  const ModelSizes& z = sizcom();
  // 1. The constraint copy, the prescribed dofs with the unit value (the
  //    assembly then puts minus their damping columns into SCIE).
  std::int32_t pos = 0, bst = 0;
  ARBOOK(iwa, "TSCRA", pos, std::max(npdof + z.NMMCEQ, 1), "SKIP", "RE", lpu, bst);
  if (bst != 0) return failure();
  bool ok = true;
  {
    double* tscra = a.reals("TSCRA");
    const double* ttcc = z.NMMCEQ > 0 ? a.reals("TTCC") : nullptr;
    if (!a.ok()) ok = false;
    for (int k = 0; ok && k < z.NMMCEQ; ++k) tscra[npdof + k] = ttcc[k];
    if (ok && npdof > 0) {
      SETRVA(tscra, npdof, 1, 1.0);
      int pst = 0;
      PDICEQ(tscra, tscra + npdof, nceq, npdof, a.ints("MPMCEQ"), a.ints("MMCEQ"),
             a.ints("MPDOFS"), 1, lpu, pst);
      double* scie = a.reals("SCIE");
      if (pst != 0 || !a.ok()) {
        ok = false;
      } else {
        SETRVA(scie, a.size("SCIE"), 1, 0.0);
      }
    }
  }
  // 2. The Rayleigh part.
  if (ok) {
    double* c0 = a.reals("C0DAMP");
    const double* m = a.reals("SMASS");
    const double* k = a.reals("TKBCK");
    if (!a.ok()) {
      ok = false;
    } else {
      // (Each slice with the factors and pointers in its own variables.)
      system_matrix_slices(z.NTK, [=](Index from, Index to) {
        const double f1 = c1, f2 = c2;
        double* const out = c0;
        const double* const ms = m;
        const double* const ks = k;
        for (Index i = from; i < to; ++i) out[i] = f1 * ms[i] + f2 * ks[i];
      });
    }
  }
  // 3. The element damping matrices.
  if (ok) {
    const std::int32_t* melact = a.ints("MELACT");
    const std::int32_t* mfract = a.ints("MFRACT");
    const std::int32_t* melpas = a.ints("MELPAS");
    const std::int32_t* mpeldamp = a.ints("MPELDAMP");
    const std::int32_t* mpmnpc = a.ints("MPMNPC");
    if (!a.ok()) ok = false;
    std::vector<double> ecg;
    std::int32_t unit = lpu;
    for (int iel = 1; ok && iel <= z.NEL; ++iel) {
      if (melact[iel - 1] != 0 || mfract[iel - 1] != 0 || melpas[iel - 1] == 1 ||
          mpeldamp[iel] <= mpeldamp[iel - 1]) {
        continue;
      }
      const int ndof = 6 * (mpmnpc[iel] - mpmnpc[iel - 1]);
      ecg.assign(Index(ndof) * ndof, 0.0);
      int st = 0;
      Dyn251(iel, a.reals("ELDAMP") + (mpeldamp[iel - 1] - 1), ecg.data(), a.reals("TROT"),
             a.ints("MNT"), a.ints("MNPC"), mpmnpc, a.reals("ECC"), a.ints("MELECC"), lpu, st);
      if (st != 0 || !a.ok()) {
        ok = false;
        break;
      }
      if (ichk == 1) {
        Rotten_DP_Arr(ecg.data(), ndof * ndof, &unit, st);
        if (st != 0) {
          ok = false;
          break;
        }
      }
      std::int32_t ast = 0;
      MADDEM(stpcom().ISOLVR, ecg.data(), a.reals("TSCRA") + npdof, a.ints("MPAR"),
             a.ints("MADOF"), a.ints("MEQN"), mpmnpc, a.ints("MNPC"), a.ints("MPMCEQ"),
             a.ints("MMCEQ"), a.ints("MSOL"), iel, ndof, lpu, npdof, a.reals("C0DAMP"),
             npdof > 0 ? a.reals("SCIE") : nullptr, ast);
      if (ast != 0 || !a.ok()) ok = false;
    }
  }
  // 4. Release.
  std::int32_t rst = 0;
  ARFREE(iwa, "TSCRA", "NOCLEAN", lpu, rst);
  if (!ok || rst != 0) failure();
}

}  // namespace zanto
