// The classic-route springs (see classic_springs.h): the linear spring to
// ground (type 18) and the curve springs to ground (48) and between two
// nodes (49, 491).
#include "elements/springs/classic_springs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/beam/classic/element_transformations.h"
#include "elements/springs/spring_curve_forces.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// The arrays the classic springs read, found afresh on every call.
struct ClassicSpringArrays {
  std::int32_t *mstru = nullptr, *melmat = nullptr, *matyp = nullptr, *mpesel = nullptr;
  std::int32_t *mpmnpc = nullptr, *mnpc = nullptr, *melecc = nullptr, *mnt = nullptr;
  std::int32_t *mpevec = nullptr, *mpelhi = nullptr, *mfract = nullptr, *melloc = nullptr;
  std::int32_t *meldamg = nullptr, *meltyp = nullptr, *meltrans = nullptr;
  double *tmapa = nullptr, *eskel = nullptr, *ecc = nullptr, *trot = nullptr, *ul = nullptr;
  double *elhist = nullptr, *rntran = nullptr, *elmdamg = nullptr, *dql = nullptr;
  double* tfle = nullptr;
  int mxmapr = 0, mxdamgpr = 0;
};

bool classic_spring_arrays(std::int32_t* iwa, double* rwa, int lpu, ClassicSpringArrays& a) {
  std::int32_t st = 0;
  a.mstru = int_array_at(iwa, "MSTRU", lpu, st);
  a.melmat = int_array_at(iwa, "MELMAT", lpu, st);
  a.matyp = int_array_at(iwa, "MATYP", lpu, st);
  a.mpesel = int_array_at(iwa, "MPESEL", lpu, st);
  a.mpmnpc = int_array_at(iwa, "MPMNPC", lpu, st);
  a.mnpc = int_array_at(iwa, "MNPC", lpu, st);
  a.mpevec = int_array_at(iwa, "MPEVEC", lpu, st);
  a.tmapa = real_array_at(iwa, rwa, "TMAPA", lpu, st);
  a.eskel = real_array_at(iwa, rwa, "ESKEL", lpu, st);
  a.ul = real_array_at(iwa, rwa, "UL", lpu, st);
  if (st != 0) return false;
  a.melecc = optional_int_array(iwa, "MELECC");
  a.mnt = optional_int_array(iwa, "MNT");
  a.mpelhi = optional_int_array(iwa, "MPELHI");
  a.mfract = optional_int_array(iwa, "MFRACT");
  a.melloc = optional_int_array(iwa, "MELLOC");
  a.meldamg = optional_int_array(iwa, "MELDAMG");
  a.meltyp = optional_int_array(iwa, "MELTYP");
  a.meltrans = optional_int_array(iwa, "MELTRANS");
  a.ecc = optional_real_array(iwa, rwa, "ECC");
  a.trot = optional_real_array(iwa, rwa, "TROT");
  a.elhist = optional_real_array(iwa, rwa, "ELHIST");
  a.rntran = optional_real_array(iwa, rwa, "RNTRAN");
  a.elmdamg = optional_real_array(iwa, rwa, "ELMDAMG");
  a.dql = optional_real_array(iwa, rwa, "DQL");
  a.tfle = optional_real_array(iwa, rwa, "TFLE");
  int pst = 0;
  a.mxmapr = GTSTRU(a.mstru, "MXMAPR", lpu, pst);
  if (pst != 0) return false;
  int dst = 0;
  a.mxdamgpr = GTSTRU(a.mstru, "MxDamgPr", 0, dst);
  if (dst != 0) a.mxdamgpr = 0;
  return true;
}

void classic_spring_line(int lpu, std::string_view routine, std::string_view what) {
  unit_write_line(lpu, "*** " + std::string(routine) + " : " + std::string(what));
}

// The local 12 x 12 matrix kl in global axes: rotation t (nullptr: none)
// with the end eccentricities, then the special axes of the element's nodes
// (two_nodes: both ends, else the first only); the leading nedof x nedof
// block goes to ek. False when the node transformation fails (st its
// status).
bool classic_spring_global(const ClassicSpringArrays& a, int iel, bool two_nodes, const double* t,
                           const double* kl, int nedof, double* ek, int& st) {
  std::array<double, 144> kg{};
  const int first = a.mpmnpc[iel - 1];
  if (t != nullptr) {
    const int e1 = a.melecc != nullptr ? std::max(a.melecc[first - 1], 0) : 0;
    const int e2 = two_nodes && a.melecc != nullptr ? std::max(a.melecc[first], 0) : 0;
    TRA12U(e1, e2, t, e1 > 0 ? a.ecc + 9 * Index(e1 - 1) : nullptr,
           e2 > 0 ? a.ecc + 9 * Index(e2 - 1) : nullptr, kl, kg.data());
  } else {
    std::copy(kl, kl + 144, kg.begin());
  }
  if (a.mnt != nullptr && a.trot != nullptr) {
    const int t1 = a.mnt[a.mnpc[first - 1] - 1];
    const int t2 = two_nodes ? a.mnt[a.mnpc[first] - 1] : 0;
    if (t1 > 0 || t2 > 0) {
      st = 0;
      TGSM01(t1, t2, kg.data(), a.trot + 9 * Index(std::max(t1, 1) - 1),
             a.trot + 9 * Index(std::max(t2, 1) - 1), st);
      if (st != 0) return false;
    }
  }
  for (int j = 0; j < nedof; ++j)
    for (int i = 0; i < nedof; ++i) ek[i + nedof * j] = kg[i + 12 * j];
  return true;
}

// A type-491 spring whose axes follow its chord carries its axial force N
// along the chord: turning the chord turns the force, which adds N / L
// (L the current distance of its nodes) to the stiffness of the
// translations across the axis, as for a bar. Added to the local matrix kl
// (12 x 12) in a run that iterates, where the force N is the element's.
void classic_spring_chord_stiffness(const ClassicSpringArrays& a, int iel, double* kl) {
  if (a.meltyp == nullptr || a.meltyp[iel - 1] != 491) return;
  if (a.meltrans != nullptr && a.meltrans[iel - 1] != 0) return;
  if (a.tfle == nullptr || a.elhist == nullptr || a.mpelhi == nullptr) return;
  const double length = a.elhist[a.mpelhi[iel - 1] - 1 + 26];
  if (!(length > 1.0e-10)) return;
  const double g = a.tfle[a.mpevec[iel - 1] - 1 + 6] / length;
  for (int i : {1, 2}) {
    kl[i + 12 * i] += g;
    kl[(i + 6) + 12 * (i + 6)] += g;
    kl[i + 12 * (i + 6)] -= g;
    kl[(i + 6) + 12 * i] -= g;
  }
}

// The curve springs of types 48 (two_nodes false, EL04ST) and 49 / 491
// (EL05ST).
void classic_curve_spring(std::int32_t* iwa, double* rwa, int iel, int iter, int icalc,
                          bool two_nodes, int& nedof, double* ek, int& ierr) {
  const std::string_view name = two_nodes ? "EL05ST" : "EL04ST";
  const int lpu = unitcm().LPU;
  ClassicSpringArrays a;
  if (!classic_spring_arrays(iwa, rwa, lpu, a)) {
    ierr = 1;
    return;
  }
  // 1. The material must be a spring material.
  const int mat = a.melmat[iel - 1];
  if (mat < 1 || a.matyp[mat - 1] != 3) {
    classic_spring_line(
        lpu, name, two_nodes ? "INCORRECT MATERIAL TYPE  *** " : "INCORRECT MATERIAL TYPE *** ");
    ierr = 1;
    return;
  }
  nedof = two_nodes ? 12 : 6;
  const int n = nedof;
  double* kept = a.eskel + (a.mpesel[iel - 1] - 1);
  const double* spring = a.tmapa + Index(mat - 1) * a.mxmapr;
  // In a run that iterates to equilibrium the forces come from the curves
  // at the total displacements (SPRFOR): the stiffness is their derivative,
  // taken afresh in every iteration.
  int pst = 0;
  const int ieqcor = GTSTRU(a.mstru, "IEQCOR", lpu, pst);
  const bool iterated = (pst == 0 ? ieqcor : 0) + swtcom().ITMAX > 0;
  if (icalc == 1) {
    // 4. A new matrix; a fractured spring has none.
    if (iter == 0) std::fill(kept, kept + n * n, 0.0);
    if (two_nodes) std::fill(ek, ek + n * n, 0.0);
    if (a.mfract != nullptr && a.mfract[iel - 1] > 0) {
      std::fill(ek, ek + n * n, 0.0);
      return;
    }
    // 5. The tangent of each curve degree of freedom.
    const double* ul = a.ul + 12 * Index(iel - 1);
    double* hist =
        a.elhist != nullptr && a.mpelhi != nullptr ? a.elhist + (a.mpelhi[iel - 1] - 1) : nullptr;
    const bool damaged = two_nodes && a.meldamg != nullptr && a.meldamg[iel - 1] >= 1;
    std::array<double, 6> kdiag{};
    bool stopped = false;
    if (iterated) {
      int st = 0;
      spring_curve_tangents(iel, a.melmat, a.tmapa, a.mxmapr, a.elhist, a.mpelhi, ul, a.meldamg,
                            a.elmdamg, a.mxdamgpr, two_nodes ? 49 : 48, kdiag.data(), lpu, st);
      if (st != 0) {
        classic_spring_line(lpu, name, "ERROR RETURN FROM SPRSTF ***");
        ierr = 1;
        return;
      }
      if (!two_nodes)
        for (int j = 0; j < 6; ++j) kept[j * 7] = kdiag[j];
    }
    for (int j = 1; j <= 6 && !iterated; ++j) {
      const int c = nint(spring[j - 1]);
      if (c <= 0) continue;
      const double d = two_nodes ? ul[j + 5] - ul[j - 1] : ul[j - 1];
      double* state = hist + 4 * (j - 1);
      if (iter > 0 && std::abs(nint(state[0])) != 3) {
        stopped = true;
        break;
      }
      const double* curve = a.tmapa + Index(c - 1) * a.mxmapr;
      const bool scaled = curve[1] > 0.0;
      double scale = scaled ? curve[2] : 0.0;
      int iflag = scaled ? nint(curve[5]) : 0;
      if (damaged) {
        scale = a.elmdamg[Index(iel - 1) * a.mxdamgpr];
        iflag = 0;
      }
      double k = 0.0;
      int st = 0;
      SPRSTF(nint(curve[7]), curve + 8, state, iflag, scale, d, k, lpu, st);
      if (st != 0) {
        classic_spring_line(lpu, name, "ERROR RETURN FROM SPRSTF ***");
        ierr = 1;
        return;
      }
      if (damaged) {
        k *= scale;
      } else if (scaled) {
        if (iflag != 1) {
          k *= scale;
        } else if (scale < 1.0e-9 && d != 0.0) {
          k = 0.0;
        }
      }
      if (two_nodes) {
        kdiag[j - 1] = k;
      } else {
        kept[(j - 1) * 7] = k;
      }
    }
    // 6. The two-node matrix [K -K; -K K].
    if (two_nodes && !stopped) {
      std::fill(kept, kept + 144, 0.0);
      for (int j = 0; j < 6; ++j) {
        kept[j * 13] = kdiag[j];
        kept[(j + 6) * 13] = kdiag[j];
        kept[(j + 6) + 12 * j] = -kdiag[j];
        kept[j + 12 * (j + 6)] = -kdiag[j];
      }
    }
  }
  // 7. The local matrix in global axes.
  std::array<double, 144> kl{};
  if (two_nodes) {
    std::copy(kept, kept + 144, kl.begin());
  } else {
    for (int j = 0; j < 6; ++j) kl[j * 13] = kept[j * 7];
  }
  if (two_nodes && iterated) classic_spring_chord_stiffness(a, iel, kl.data());
  const double* t = a.trot != nullptr ? a.trot + 9 * Index(iel - 1) : nullptr;
  int st = 0;
  if (!classic_spring_global(a, iel, two_nodes, t, kl.data(), n, ek, st)) {
    classic_spring_line(lpu, name, "ERROR RETURN FROM TGSM01 ***");
    ierr = std::abs(st);
    return;
  }
  // 8. The drift of the element from its curves into the equations.
  if (pst == 0 && ieqcor == -1) {
    const double fac = GTTSTR(a.mstru, "EqCorFac", lpu, pst);
    const int seg = a.mpevec[iel - 1] - 1;
    int type = two_nodes ? 49 : 48;
    st = 0;
    if (pst == 0)
      SPRFOR_CORR(iel, a.tfle + seg, a.melmat, a.tmapa, a.mxmapr, a.elhist, a.mpelhi,
                  a.ul + 12 * Index(iel - 1), a.meldamg, a.elmdamg, a.mxdamgpr, type, a.dql + seg,
                  lpu, st);
    if (pst != 0 || st != 0) {
      classic_spring_line(lpu, name, "ERROR RETURN FROM SPRFOR_CORR***");
      ierr = std::max(1, std::abs(st));
      return;
    }
    for (int i = 0; i < n; ++i) a.dql[seg + i] *= fac;
  }
}

}  // namespace

void EL02ST(std::int32_t* iwa, double* rwa, int iel, int /*iter*/, int /*icalc*/, int& ndof,
            double* ek, int& ierr) {
  const int lpu = unitcm().LPU;
  ClassicSpringArrays a;
  if (!classic_spring_arrays(iwa, rwa, lpu, a)) {
    ierr = 1;
    return;
  }
  ndof = 6;
  const int mat = a.melmat[iel - 1];
  const double* k6 = a.tmapa + Index(mat - 1) * a.mxmapr;
  std::array<double, 144> kl{};
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) kl[i + 12 * j] = k6[i + 6 * j];
  // The kept matrix of a one-node element is its 6 x 6 block: the force
  // increments read it so, and its slot holds no more.
  std::copy(k6, k6 + 36, a.eskel + (a.mpesel[iel - 1] - 1));
  // Without a local system neither a rotation nor the eccentricities.
  const int loc = a.melloc != nullptr ? a.melloc[iel - 1] : 0;
  const double* t = loc > 0 && a.rntran != nullptr ? a.rntran + 9 * Index(loc - 1) : nullptr;
  int st = 0;
  if (!classic_spring_global(a, iel, false, t, kl.data(), 6, ek, st)) {
    classic_spring_line(lpu, "EL02ST", "ERROR RETURN FROM TGSM01 ***");
    ierr = std::abs(st);
  }
}

void EL04ST(std::int32_t* iwa, double* rwa, int iel, int iter, int icalc, int& ndof, double* ek,
            int& ierr) {
  classic_curve_spring(iwa, rwa, iel, iter, icalc, false, ndof, ek, ierr);
}

void EL05ST(std::int32_t* iwa, double* rwa, int iel, int iter, int icalc, int& ndof, double* ek,
            int& ierr) {
  classic_curve_spring(iwa, rwa, iel, iter, icalc, true, ndof, ek, ierr);
}

}  // namespace zanto
