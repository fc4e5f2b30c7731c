// Prescribed motions as spring materials, pile selections and sums, and the
// vessel spring matrices.
#include "model/pile_and_vessel_springs.h"

#include <algorithm>
#include <cmath>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"

namespace zanto {

void FDIDOF(int& imat, int& nma, int inode, std::int32_t* matyp, std::int32_t* nodmat,
            double* tmapa, int mxmapr, std::int32_t* mexmat, std::int32_t* nboun, int mexoff,
            const std::int32_t* dofflag, double value, int& inew) {
  int m = nodmat[inode - 1];
  double* par = nullptr;
  if (m == 0) {
    m = ++nma;
    matyp[m - 1] = 5;
    mexmat[m - 1] = mexoff + m;
    nodmat[inode - 1] = m;
    par = tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr;
    // The whole matrix, not only its diagonal: the slot may hold old values.
    std::fill(par, par + 36, 0.0);
    inew = 1;
  } else {
    par = tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr;
    inew = 0;
  }
  for (int k = 1; k <= 6; ++k) {
    if (dofflag[k - 1] <= 0) continue;
    par[7 * (k - 1)] = value;
    nboun[6 * (inode - 1) + k - 1] = 5;
  }
  imat = m;
}

void PILSEL(int ipile, int nel, const std::int32_t* pilref, const std::int32_t* meltyp,
            std::int32_t* list1, std::int32_t* list2, int& n1, int& n2) {
  n1 = n2 = 0;
  for (int e = 1; e <= nel; ++e) {
    if (pilref[2 * e - 2] != ipile || meltyp[e - 1] == 15) continue;
    if (pilref[2 * e - 1] >= 0)
      list1[n1++] = e;
    else
      list2[n2++] = e;
  }
}

void PILNOD(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel,
            const std::int32_t* pilref, const std::int32_t* nboun, std::int32_t* nodes, int ipile,
            int& nnodes, int iexcl, int& nbeams, std::int32_t* beams,
            const std::int32_t* meltyp) {
  nnodes = nbeams = 0;
  for (int e = 1; e <= nel; ++e) {
    if (pilref[2 * e - 2] != ipile) continue;
    for (int p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) {
      const int n = mnpc[p - 1];
      if (n == iexcl) continue;
      const std::int32_t* code = nboun + 6 * (n - 1);
      if (std::find(code, code + 6, 1) != code + 6) continue;
      if (IPOSIN(n, nodes, nnodes) == 0) nodes[nnodes++] = n;
      if (meltyp[e - 1] == 15 && IPOSIN(e, beams, nbeams) == 0) beams[nbeams++] = e;
    }
  }
}

void PILSUM(int n1, int n2, const std::int32_t* list1, const std::int32_t* list2,
            const double* erec, int nwe, double& sum1, double* prec, int nwp,
            const std::int32_t* imap, double& sum2) {
  sum1 = sum2 = 0;
  for (int i = 0; i < n1; ++i) {
    const int r = imap[list1[i] - 1];
    const long r2 = std::lround(prec[static_cast<std::ptrdiff_t>(r - 1) * nwp]);
    double v1 = 0, v2 = 0;
    LSTPR2(prec + (r2 - 1) * nwp, v1, v2);
    sum1 += v1;
    sum2 += v2;
  }
  for (int j = 0; j < n2; ++j) sum2 += erec[static_cast<std::ptrdiff_t>(list2[j] - 1) * nwe + 5];
}

void LSTPR2(const double* rec, double& v1, double& v2) {
  const long k = std::lround(rec[7]);
  LSTPAR(rec + 8 + 2 * k, v1, v2);
}

void LSTPAR(const double* tab, double& v1, double& v2) {
  const long j = std::lround(tab[1]);
  v1 = -tab[2 + 2 * j];
  v2 = tab[3 + 2 * j];
}

void RAOMAT(std::int32_t* iwa, double* rwa, double* mass, double* stiff, double* damp, int lpu,
            int& ierr) {
  std::int32_t e = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, e);
  const double* rmass = real_array_at(iwa, rwa, "RMASS", lpu, e);
  const double* rdamp = real_array_at(iwa, rwa, "DAMP", lpu, e);
  const double* rstiff = real_array_at(iwa, rwa, "STIFF", lpu, e);
  if (e != 0 || !mstru || !rmass || !rdamp || !rstiff) {
    ierr = -1;
    return;
  }
  int pe = 0;
  GTSTRU(mstru, "nRAO", lpu, pe);
  if (pe != 0) {
    ierr = -1;
    return;
  }
  std::fill(mass, mass + 36, 0.0);
  std::fill(stiff, stiff + 36, 0.0);
  std::fill(damp, damp + 36, 0.0);
  for (int k = 0; k < 6; ++k) {
    mass[7 * k] = rmass[k];
    stiff[7 * k] = rstiff[k];
    damp[7 * k] = rdamp[k];
  }
}

}  // namespace zanto
