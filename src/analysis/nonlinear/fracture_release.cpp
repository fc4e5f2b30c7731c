#include "analysis/nonlinear/fracture_release.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "analysis/nonlinear/load_vectors.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "data/node_value_scaling.h"
#include "data/pointer_lists.h"
#include "elements/shells/shell_workers.h"
#include "loads/accidental/load_control_insertion.h"
#include "model/axis_transformations.h"
#include "numerics/dense_primitives.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kReleaseShell4 = 24;
constexpr int kReleaseKeepType = 25;
// The iteration-mode word of the solution control: no iteration mode of the
// load control is built, so it is always 0 here.
constexpr int kReleaseIterationMode = 0;

int release_parameter(const std::int32_t* mstru, std::string_view name, int& ierr) {
  int st = 0;
  const int v = GTSTRU(mstru, name, kUnitPrint, st);
  if (st != 0) ierr = st < 0 ? -st : st;
  return v;
}

// The applied load vector RNO (in equations) with what turns a nodal vector
// into it.
struct LoadVectorMap {
  int nnp = 0;
  double* rno = nullptr;
  const std::int32_t *mpar = nullptr, *madof = nullptr, *meqn = nullptr, *mpmceq = nullptr,
                     *mmceq = nullptr, *mnt = nullptr;
  const double *ttcc = nullptr, *trot = nullptr;
  // rno += sign x nodal; false on failure.
  bool add(const double* nodal, double sign, int lpu) const {
    int st = 0;
    NV2EQ(nnp, nodal, rno, 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, sign, lpu, st);
    return st == 0;
  }
};

// False when the run has no applied load vector (no equations numbered).
bool load_vector_map(const WorkArrays& a, LoadVectorMap& m) {
  if (sizcom().NEQ <= 0) return false;
  m.nnp = sizcom().NNP;
  m.rno = a.reals("RNO");
  m.mpar = a.ints("MPAR");
  m.madof = a.ints("MADOF");
  m.meqn = a.ints("MEQN");
  m.ttcc = a.reals("TTCC");
  m.mpmceq = a.ints("MPMCEQ");
  m.mmceq = a.ints("MMCEQ");
  m.mnt = a.ints("MNT");
  m.trot = a.reals("TROT");
  return m.rno != nullptr && m.mpar != nullptr && m.madof != nullptr && m.meqn != nullptr &&
         m.mnt != nullptr;
}

}  // namespace

void Frac_ToDamage(int nel, int, const std::int32_t*, std::int32_t* mfract, std::int32_t* mfract2,
                   int, int& ierr) {
  ierr = 0;
  for (Index i = 0; i < nel; ++i) {
    if (mfract[i] >= 0) continue;
    mfract2[i] = -mfract[i];
    mfract[i] = 0;
  }
}

void Frac_RelForce(double* rv, int n1, int n2, double* f, const double* t, int iecc1, int iecc2,
                   const double* ecc, int nnp, int, double* reac, int itmode, int ifracsw, int,
                   int& ierr) {
  ierr = 0;
  double g[12];
  const double* e1 = iecc1 != 0 ? ecc + 9 * Index(iecc1 - 1) : nullptr;
  const double* e2 = iecc2 != 0 ? ecc + 9 * Index(iecc2 - 1) : nullptr;
  TRAFM6(iecc1, iecc2, t, e1, e2, f, g);
  PUTSUB(rv, g, 6, nnp, 6, 1, 1, n1, 2);
  PUTSUB(rv, g + 6, 6, nnp, 6, 1, 1, n2, 2);
  for (double& x : g) x = -x;
  PUTSUB(reac, g, 6, nnp, 6, 1, 1, n1, 2);
  PUTSUB(reac, g + 6, 6, nnp, 6, 1, 1, n2, 2);
  if (!(itmode != 0 && ifracsw != 0)) std::fill_n(f, 12, 0.0);
}

bool fractures_released(const std::int32_t* mstru, int lpu, int& ierr) {
  int st = 0;
  const int ipfpfrac = GTSTRU(mstru, "IPFPFRAC", lpu, st);
  if (st != 0) {
    ierr = -1;
    return false;
  }
  return ipfpfrac > 0 || sizcom().IFRASW > 0 || sizcom().ITFRSW > 0;
}

void Frac_StepUpd(std::int32_t* iwa, double* rwa, int& stop_flag, int& ierr) {
  ierr = 0;
  stop_flag = 0;
  ModelSizes& z = sizcom();
  if (z.NEWFRA == 0) return;
  const int lpu = kUnitPrint;
  const WorkArrays a{iwa, rwa};
  std::int32_t* mstru = a.ints("MSTRU");
  std::int32_t* mfract = a.ints("MFRACT");
  std::int32_t* mfract2 = a.ints("MFRACT2");
  const std::int32_t* meltyp = a.ints("MELTYP");
  if (!mstru || !mfract || !mfract2 || !meltyp) {
    ierr = 1;
    return;
  }
  const int ifracsw = release_parameter(mstru, "iFracSW", ierr);
  const int mxfrarep = release_parameter(mstru, "MxFraRep", ierr);
  const int inoremfr = release_parameter(mstru, "iNoRemFr", ierr);
  const int ieqcor = release_parameter(mstru, "IEQCOR", ierr);
  if (ierr != 0) return;
  const int nel = z.NEL;

  if (ifracsw >= 2) {
    int st = 0;
    Frac_ToDamage(nel, ifracsw, meltyp, mfract, mfract2, lpu, st);
    z.NFRACT = 0;
    z.NEWFRA = 0;
    if (st == 0) PTSTRU(mstru, "iFracDam", 1, lpu, st);
    if (st != 0) ierr = 1;
    return;
  }
  const int impcsw = swtcom().IMPCSW;
  if (impcsw == 1 || impcsw == 2) {
    stop_flag = 1;
    return;
  }
  const bool dynamic = swtcom().IDYNSW != 0;
  const int itmode = kReleaseIterationMode;
  const bool any = std::any_of(mfract, mfract + nel, [](std::int32_t m) { return m < 0; });
  const int nnp = z.NNP, nldcs = z.NLDCS;
  double* cloadi = a.reals("CLOADI");
  double* rv = cloadi != nullptr ? cloadi + 6 * Index(nnp) * (nldcs + 1) : nullptr;
  if (any) {
    if (rv == nullptr) {
      ierr = 1;
      return;
    }
    StepIterationState& s = step_iteration_state();
    const Index n = 6 * Index(nnp);
    if (z.NFRACT == 0) {
      std::fill_n(rv, n, 0.0);
    } else {
      const double keep = 1.0 - s.CURLOD;
      std::for_each(rv, rv + n, [keep](double& x) { x *= keep; });
    }
    if (inoremfr == 1) {
      unit_write_line(kUnitTerminalOut, " ** No removal of forces in fract elem ** ");
      std::fill_n(rv, n, 0.0);
    }
    ++z.NFRACT;
    if (z.NFRACT > mxfrarep) {
      stop_flag = 1;
      return;
    }
    if (!dynamic && itmode == 0) {
      std::int32_t* mloadi = a.ints("MLOADI");
      double* mloadr = a.reals("MLOADR");
      std::int32_t* mcomb = a.ints("MCOMB");
      std::int32_t* mexloa = a.ints("MEXLOA");
      if (!mloadi || !mloadr || !mcomb || !mexloa || s.ILDENT < 1) {
        ierr = 1;
        return;
      }
      const double rminst = mloadr[5 * Index(s.ILDENT - 1) + 2];
      int st = 0;
      FRACON(mloadi, mloadr, rminst, mcomb, nldcs, z.NLOADS, z.NLCOMB, s.IESTEP, z.NFRACT,
             s.CURLOD, s.ILDENT, maxcom().MXLDS, mexloa, maxcom().MXLCMB, lpu, st);
      if (st != 0) {
        ierr = 1;
        return;
      }
    }
  }

  // The applied load vector of a static run loses the forces released now:
  // the state the release step starts from is the structure without the
  // fractured elements under the applied loads less their forces, and the
  // release load puts those forces back as the release step goes to level
  // 1, so that the applied loads end where they were. (Without this, an
  // iterated release step would meet the whole released force as unbalance
  // and the release would add it a second time.) The release vector's
  // content before the elements are added is counted in here and taken out
  // again after them, which leaves their own forces.
  LoadVectorMap rno_map{};
  const bool adjust_applied = any && !dynamic && rv != nullptr && load_vector_map(a, rno_map);
  if (adjust_applied && !rno_map.add(rv, 1.0, lpu)) {
    ierr = 1;
    return;
  }
  // The applied nodal loads lose the same forces, at every node: a support
  // no longer carries what a fractured element brought to it, and the
  // release step gives back to the free nodes what it puts into the applied
  // loads there, so that the reactions (element forces less applied loads
  // at the supports) balance the applied loads during and after the
  // release.
  double* cloadt = any && !dynamic && rv != nullptr ? a.reals("CLOADT") : nullptr;
  const Index nodal = 6 * Index(nnp);
  if (cloadt != nullptr) {
    for (Index k = 0; k < nodal; ++k) cloadt[k] += rv[k];
  }

  const std::int32_t* melmod = a.ints("MELMOD");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const std::int32_t* mnpc = a.ints("MNPC");
  const std::int32_t* mpevec = a.ints("MPEVEC");
  const std::int32_t* mpelhi = a.ints("MPELHI");
  const std::int32_t* melecc = a.ints("MELECC");
  const std::int32_t* mmfail = a.ints("MMFAIL");
  const std::int32_t* mpxtra = a.ints("MPXTRA");
  double* tfle = a.reals("TFLE");
  double* elhist = a.reals("ELHIST");
  const double* trot = a.reals("TROT");
  const double* ecc = a.reals("ECC");
  double* reac = a.reals("REAC");
  double* rextra = a.reals("REXTRA");
  for (int e = 1; e <= nel; ++e) {
    const Index i = e - 1;
    if (mfract[i] >= 0) continue;
    mfract2[i] = -mfract[i];
    mfract[i] = (!dynamic && itmode == 0 && ifracsw == 1) ? 0 : -mfract[i];
    const int model = melmod != nullptr ? melmod[i] : 0;
    const bool left_alone = dynamic && ieqcor == -1 && model >= 1 && model <= 4;
    if (!left_alone) {
      if (!mpmnpc || !tfle) {
        ierr = 1;
        return;
      }
      const int nodes = NENTRY(e, mpmnpc);
      int st = 0;
      if (dynamic || nodes != 2) {
        if (meltyp[i] == kReleaseShell4) {
          if (!elhist || !mpelhi) {
            ierr = 1;
            return;
          }
          QuadSh14(elhist + (mpelhi[i] - 1), lpu, st);
        } else if (meltyp[i] != kReleaseKeepType && inoremfr == 0) {
          SCLNOD(e, mpmnpc, tfle, 0.0);
        }
      } else if (inoremfr == 0) {
        if (!mnpc || !mpevec || !trot || !melecc || !reac || !rv) {
          ierr = 1;
          return;
        }
        const Index p = mpmnpc[i] - 1;
        Frac_RelForce(rv, mnpc[p], mnpc[p + 1], tfle + (mpevec[i] - 1), trot + 9 * i,
                      melecc[p], melecc[p + 1], ecc, nnp, nldcs, reac, itmode, ifracsw, lpu, st);
      }
      if (st != 0) {
        ierr = st < 0 ? -st : st;
        return;
      }
    }
    if (mmfail != nullptr && mmfail[i] >= 4 && mpxtra != nullptr && rextra != nullptr &&
        mpxtra[i] >= 1) {
      double* x = rextra + Index(maxcom().MXELRX) * (mpxtra[i] - 1);
      std::fill_n(x + 72, 12, 0.0);
      std::fill_n(x + 96, 12, 0.0);
    }
  }
  if (adjust_applied && !(load_vector_map(a, rno_map) && rno_map.add(rv, -1.0, lpu))) {
    ierr = 1;
    return;
  }
  if (cloadt != nullptr) {
    for (Index k = 0; k < nodal; ++k) cloadt[k] -= rv[k];
  }
  if (dynamic) {
    z.NFRACT = 0;
    z.NEWFRA = 0;
  }
}

}  // namespace zanto
