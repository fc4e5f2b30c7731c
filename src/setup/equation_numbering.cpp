// Equation numbering and linear dependencies (see equation_numbering.h).
#include "setup/equation_numbering.h"

#include <cmath>
#include <string_view>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "linalg/system_setup.h"
#include "model/plane_axes.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "setup/model_input_services.h"

namespace zanto {

namespace {

constexpr int kMaxRingNodes = 12;

void write(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

}  // namespace

void INLDEP(const std::int32_t* mshpar, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            std::int32_t* mmceq, std::int32_t* mpmceq, double* ttcc, const double* tcoord,
            const std::int32_t* mnt, int nshell, int nsurnp, int nceq, int nnp,
            const std::int32_t* mchelm, int nmmceq, int, int lpu, int& ierr) {
  int k0 = nceq - 3 * nsurnp;
  if (k0 == 0) mpmceq[0] = 1;
  auto x = [&](int n) { return tcoord + 3 * static_cast<std::ptrdiff_t>(n - 1); };
  for (int k = 1; k <= nshell; ++k) {
    const int r = mshpar[k - 1];
    const int h = mchelm[nshell + k - 1];
    const int itest = mpmnpc[r] - mpmnpc[r - 1];
    const int nenod = mshpar[2 * nshell + k - 1] + 1;
    if (itest != nenod) {
      write(lpu, "*** ERROR IN INLDEP ***");
      write(lpu, "CALCULATED NENOD AND NENOD FROM MPMNPC NOT EQUAL:");
      write(lpu, Edit("ITEST  = ").i(itest, 10));
      write(lpu, Edit("NENOD  = ").i(nenod, 10));
      ierr -= 1;
      return;
    }
    const int o = mnpc[mpmnpc[r - 1] - 1];
    const int h1 = mnpc[mpmnpc[h - 1] - 1], h2 = mnpc[mpmnpc[h - 1]];
    if (o != h1 && o != h2) {
      write(lpu, "*** ERROR IN INLDEP ***");
      write(lpu, "CHORD CENTER NODE MIS-MATCH WITH NODES OF CHORD-ELEM:");
      write(lpu, Edit("CHORD CENTER NODE       = ").i(o, 10));
      write(lpu, Edit("NODE 1 OF CHORD ELEMENT = ").i(h1, 10));
      write(lpu, Edit("NODE 2 OF CHORD ELEMENT = ").i(h2, 10));
      ierr -= 1;
      return;
    }
    const int far = o == h1 ? h2 : h1;
    const int nsurf = itest - 1;
    if (nsurf > kMaxRingNodes) {
      ierr -= 1;
      return;
    }
    if (mnt[o - 1] != 0) {
      write(lpu, "*** ERROR IN INLDEP ***");
      write(lpu, "CHORD CENTER NODE IS FLAGGED WITH SPECIAL COORD SYST:");
      write(lpu, Edit("CHORD CENTER NODE       = ").i(o, 10));
      ierr -= 1;
      return;
    }
    const std::int32_t* surface = mnpc + mpmnpc[r - 1];  // nodes 2 .. of the ring element
    double t[9];
    int st = 0;
    NODTRA(x(o), x(far), x(surface[0]), t, 0, lpu, st);
    if (st != 0) {
      ierr -= 1;
      return;
    }
    auto ring = [&](const double* p, double* q) {
      for (int i = 0; i < 3; ++i) q[i] = t[i] * p[0] + t[3 + i] * p[1] + t[6 + i] * p[2];
    };
    double co[3];
    ring(x(o), co);
    for (int j = 0; j < nsurf; ++j) {
      const int s = surface[j];
      if (s < 1 || s > nnp) {
        ierr -= 1;
        return;
      }
      double cs[3];
      ring(x(s), cs);
      const double e = cs[1] - co[1], f = cs[2] - co[2];
      const double rad = std::sqrt(e * e + f * f);
      const double a = e / rad, b = f / rad;
      double d[3][6] = {{1, 0, 0, 0, f, -e}, {0, b, -a, -rad, 0, 0}, {0, 0, 0, 0, a, b}};
      const int slaves[3] = {6 * s - 5, 6 * s - 4, 6 * s};
      for (int row = 0; row < 3; ++row) {
        const int eq = k0 + 1;
        const int at = mpmceq[eq - 1];
        if (at + 6 > nmmceq) {
          ierr -= 1;
          return;
        }
        mmceq[at - 1] = slaves[row];
        ttcc[at - 1] = 0.0;
        for (int blk = 0; blk < 2; ++blk)
          for (int jj = 0; jj < 3; ++jj) {
            double q = 0.0;
            for (int i = 0; i < 3; ++i) q += d[row][3 * blk + i] * t[3 * jj + i];
            mmceq[at + 3 * blk + jj] = 6 * o - 5 + 3 * blk + jj;
            ttcc[at + 3 * blk + jj] = q;
          }
        mpmceq[eq] = at + 7;
        ++k0;
      }
    }
  }
}

void PRESTF(const std::int32_t* mpmnpc, const std::int32_t* mtceq, const std::int32_t* nboun,
            const std::int32_t* mnpc, std::int32_t* meqn, std::int32_t* madof,
            std::int32_t* mmceq, std::int32_t* mnt, std::int32_t* mpar, std::int32_t* mpmceq,
            int& ierr, const std::int32_t* mshpar, double* ttcc, const double* tcoord,
            const std::int32_t* mchelm, std::int32_t* iwa, double*, std::int32_t* msc,
            const std::int32_t* mnpex) {
  ierr = 0;
  const int lpu = unitcm().LPU;
  auto fail = [&] {
    write(lpu, "*** ERROR IN PRESTF ***");
    ierr = -1;
  };
  int st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  const int nnp = GTSTRU(mstru, "NNP", lpu, st);
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  // The linear dependencies and the room for constraint equations come from
  // the model sizes, where the sizing pass and the input left them: the
  // structure store receives them only when the structure is stored, after
  // this numbering.
  const int nldp = sizcom().NLDP;
  int nceq = sizcom().NCEQ;
  const int nshell = GTSTRU(mstru, "NSHELL", lpu, st);
  const int nsurnp = GTSTRU(mstru, "NSURNP", lpu, st);
  int npdof = GTSTRU(mstru, "NPDOF", lpu, st);
  // The room of the constraint arrays as booked.
  const int room_eq = ARSIZE(iwa, "MPMCEQ", lpu, st) - 1;
  const int room_mm = ARSIZE(iwa, "MMCEQ", lpu, st);
  if (st != 0) return fail();

  mpmceq[0] = 1;
  int neq = 0;
  madof[0] = 1;
  for (int n = 0; n < nnp; ++n) mnt[n] = 0;
  for (int n = 1; n <= nnp; ++n) {
    madof[n] = madof[n - 1] + 6;
    for (int j = 0; j < 6; ++j) {
      const int code = nboun[6 * (n - 1) + j];
      int status = 0;
      if (code == 0 || code == 5) status = 1;
      else if (code == 1 || code == 2 || code == 3) status = 0;
      else if (code == 4) status = 2;
      else {
        fail();
        write(lpu, Edit("Illegal status code for node       no  : ").i(mnpex[n - 1], 10));
        return;
      }
      msc[6 * (n - 1) + j] = status;
    }
  }
  if (nshell > 0) {
    UPMSC(mshpar, mnpc, mpmnpc, msc, nshell, nel, 0, lpu, st);
    if (st != 0) {
      ierr = st;
      return;
    }
  }
  // Appends one equation with its slave; false when the arrays are full.
  int at = 1;
  auto open_equation = [&](int slave) {
    if (neq + 1 > room_eq || at > room_mm) return false;
    ++neq;
    mmceq[at - 1] = slave;
    ttcc[at - 1] = 0.0;
    ++at;
    return true;
  };
  auto close_equation = [&] { mpmceq[neq] = at; };
  if (nceq > 0) {
    for (int row = 0; row < nldp; ++row) {
      const std::int32_t* dep = mtceq + 8 * row;
      const int s = dep[0], m = dep[1];
      mnt[s - 1] = m;
      const int first = mpmnpc[m - 1];
      const int nm = mpmnpc[m] - first;
      for (int j = 1; j <= 6; ++j) {
        if (dep[1 + j] == 0) continue;
        if (!open_equation(madof[s - 1] + j - 1)) return fail();
        int masters = 0;
        for (int k = 0; k < (nm > 1 ? 2 : 1); ++k) {
          const int node = mnpc[first - 1 + k];
          for (int i = 0; i < 6; ++i) {
            const int code = nboun[6 * (node - 1) + i];
            if (code == 1 || code == 3) continue;
            if (at > room_mm) return fail();
            mmceq[at - 1] = madof[node - 1] + i;
            ++at;
            ++masters;
          }
        }
        if (masters == 0) {
          fail();
          write(lpu, Edit("Node                                   : ").i(mnpex[s - 1], 10));
          write(lpu, "is dependent on nodes with NO FREE degrees of freedom");
          return;
        }
        close_equation();
      }
    }
  }
  for (int n = 1; n <= nnp; ++n)
    for (int j = 1; j <= 6; ++j) {
      if (nboun[6 * (n - 1) + j - 1] != 2) continue;
      if (!open_equation(madof[n - 1] + j - 1)) return fail();
      close_equation();
    }
  nceq = 3 * nsurnp + neq;
  PTSTRU(mstru, "NCEQ", nceq, lpu, st);
  sizcom().NCEQ = nceq;
  if (nshell > 0) {
    INLDEP(mshpar, mnpc, mpmnpc, mmceq, mpmceq, ttcc, tcoord, mnt, nshell, nsurnp, nceq, nnp,
           mchelm, room_mm, 0, lpu, st);
    if (st != 0) {
      ierr = st;
      return;
    }
  }
  mpar[0] = nnp, mpar[1] = nel, mpar[2] = 6 * nnp, mpar[6] = nceq;

  // An MSOL that the allocation has already booked is used with its room;
  // otherwise it takes every free word.
  std::int32_t nwsol = ARFREW(iwa) - 1;
  if (ArStat(iwa, "MSOL", lpu, st) == 3) nwsol = ARSIZE(iwa, "MSOL", lpu, st);
  std::int32_t pos = 0;
  ARBOOK(iwa, "MSOL", pos, nwsol, "STRU", "IN", lpu, st);
  if (st != 0) return fail();
  std::int32_t msolve = 0;
  MPRASS(stpcom().ISOLVR, iwa + (pos - 1), nwsol, mnpex, madof, mpmnpc, mnpc, msc, mpmceq, mmceq,
         mpar, meqn, lpu, msolve);
  if (msolve != 0) return fail();
  ArShri(iwa, "MSOL", nwsol, lpu, st);
  if (st != 0) return fail();
  PTSTRU(mstru, "NWSOL", nwsol, lpu, st);
  PTSTRU(mstru, "NEQ", mpar[10], lpu, st);
  PTSTRU(mstru, "NTK", mpar[11], lpu, st);
  PTSTRU(mstru, "NBW", mpar[12], lpu, st);
  sizcom().NEQ = mpar[10], sizcom().NTK = mpar[11], sizcom().NBW = mpar[12];
  if (npdof < mpar[8]) return fail();
  npdof = mpar[8];
  PTSTRU(mstru, "NPDOF", npdof, lpu, st);
  std::int32_t* mpdofs = int_array_at(iwa, "MPDOFS", lpu, st);
  if (st != 0) return fail();
  std::int32_t kerr = 0;
  MKPDOF(meqn, mpmceq, mpar, mpdofs, lpu, kerr);
  if (kerr != 0 || st != 0) return fail();
}

}  // namespace zanto
