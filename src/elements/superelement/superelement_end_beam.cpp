// Element initiation of the local model and its end beam (see
// superelement_end_beam.h).
#include "elements/superelement/superelement_end_beam.h"

#include <array>
#include <cmath>

#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/beam/beam_models.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "joints/capacity/joint_tube_utilities.h"
#include "model/plane_axes.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Gives each element of the local model its initial history and supplies the linear beam used at
// the model's ends. KMB_Ini_Elhi finds the named arrays, then hands each element its stretch of
// ELHIST through the handler for its type. For an end beam KMB_Ini_Beam stores the stiffness there
// in beam axes. KMB_Beam later reads it back, turns it to global axes with Mk_CoRo_T and
// KMB_TraStf12 and multiplies by the displacements, so initiation must come first.
constexpr double kCoincident = 1.0e-10;
constexpr int kHistoryHead = 1;  // word 1: the history length
constexpr int kPipe = 1;

// K(i, j), 1-based, of a 12 x 12 matrix column by column.
double& at12(double* k, int i, int j) { return k[(j - 1) * 12 + (i - 1)]; }

}  // namespace

void Mk_CoRo_T(const double* x1, const double* x2, double* t, int lpu, int& ierr) {
  const double dx = x2[0] - x1[0], dy = x2[1] - x1[1], dz = x2[2] - x1[2];
  // The tolerance is absolute, in the units of the coordinates, and applies to each component
  // separately.
  const bool nox = std::abs(dx) <= kCoincident, noy = std::abs(dy) <= kCoincident;
  if (nox && noy && std::abs(dz) <= kCoincident) {
    unit_write_line(lpu, "*** ERROR IN Mk_CoRo_T ***");
    ierr = -1;
    return;
  }
  // Reference direction global Z; global Y for a chord along Z.
  std::array<double, 3> ref = {x1[0], x1[1], x1[2]};
  // NODTRA takes a point, not a direction, so the offset is added to x1. A chord (0, 0, 5) moves
  // y, a chord (3, 0, 5) moves z; a point on the chord itself would define no plane.
  ref[nox && noy ? 1 : 2] += 1.0;
  int st = 0;
  NODTRA(x1, x2, ref.data(), t, 0, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN Mk_CoRo_T ***");
    ierr = -1;
  }
}

void KMB_TraStf12(const double* t, const double* kl, double* kg) {
  // Tb = diag(T, T, T, T); kg = Tb' kl Tb.
  std::array<double, 144> tb{}, tmp{};
  // T is stored column by column like the large matrix. With b = 2, j = 1, i = 0, t[3] goes to
  // tb[90], which is row 7, column 8.
  for (int b = 0; b < 4; ++b)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) tb[(3 * b + j) * 12 + 3 * b + i] = t[3 * j + i];
  MPRDAB(kl, tb.data(), tmp.data(), 12, 12, 12, 0);
  MPRDTA(tb.data(), tmp.data(), kg, 12, 12, 12, 0);
}

// The history slot must hold at least 145 words: the length and the 144 stiffness terms. The
// length is written even when the element is then rejected.
void KMB_Ini_Beam(int iel, double* hist, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                  const std::int32_t* melmat, const std::int32_t* melgeo, const double* tmapa,
                  int mxmapr, const double* tcrgeo, int mxgepr, const std::int32_t* mgetyp,
                  const double* tcoord, int nhist, int lpu, int& ierr) {
  hist[0] = nhist;
  const int geo = melgeo[iel - 1];
  const int mat = melmat[iel - 1];
  // The geometry number is tested before it indexes mgetyp, since 0 would read ahead of the array.
  if (geo < 1 || mgetyp[geo - 1] != kPipe || mat < 1) {
    unit_write_line(lpu, "*** ERROR IN KMB_Ini_Beam ***");
    ierr -= 1;
    return;
  }
  const double* g = tcrgeo + static_cast<long>(geo - 1) * mxgepr;
  const double d = g[1], th = g[2], di = d - 2.0 * th;
  const double area = ANNARE(d, di);
  const double inertia = Tube_Inertia(d, di);
  const double* m = tmapa + static_cast<long>(mat - 1) * mxmapr;
  const double e = m[0];
  // With a single property per material there is no Poisson's ratio to read; 0 then gives a shear
  // modulus of E/2.
  const double nu = mxmapr >= 2 ? m[1] : 0.0;
  // Pointers and node numbers count from 1: a pointer of 7 takes the nodes from mnpc[6] and
  // mnpc[7].
  const int n1 = mnpc[mpmnpc[iel - 1] - 1], n2 = mnpc[mpmnpc[iel - 1]];
  const double* x1 = tcoord + 3 * (n1 - 1);
  const double* x2 = tcoord + 3 * (n2 - 1);
  const double l = std::hypot(x2[0] - x1[0], x2[1] - x1[1], x2[2] - x1[2]);
  if (l <= kCoincident) {
    unit_write_line(lpu, "*** ERROR IN KMB_Ini_Beam ***");
    ierr -= 1;
    return;
  }
  double* k = hist + kHistoryHead;
  std::fill(k, k + 144, 0.0);
  const double ei = e * inertia;
  // Slender-beam terms without shear flexibility. For EI = 1 and l = 2 they are b12 = 1.5, b6 =
  // 1.5, b4 = 2 and b2 = 1.
  const double b12 = 12.0 * ei / (l * l * l), b6 = 6.0 * ei / (l * l), b4 = 4.0 * ei / l,
               b2 = 2.0 * ei / l;
  auto sym = [&](int i, int j, double v) {
    at12(k, i, j) = v;
    at12(k, j, i) = v;
  };
  // Freedoms 1-6 belong to the first node and 7-12 to the second, translations before rotations. A
  // round tube has the same inertia in both bending planes, so y and z share these terms.
  for (int i : {2, 3, 8, 9}) at12(k, i, i) = b12;
  sym(2, 8, -b12);
  sym(3, 9, -b12);
  sym(6, 2, b6);
  sym(12, 2, b6);
  sym(6, 8, -b6);
  sym(12, 8, -b6);
  // Signs are opposite to the other plane because a positive rotation about y lowers z along the
  // beam.
  sym(5, 3, -b6);
  sym(11, 3, -b6);
  sym(5, 9, b6);
  sym(11, 9, b6);
  for (int i : {5, 6, 11, 12}) at12(k, i, i) = b4;
  sym(11, 5, b2);
  sym(12, 6, b2);
  // Axial and torsional stiffness: EA/L on the axial translations, GJ/L
  // (J = 2I of a tube) on the rotations about the axis.
  const double ea = e * area / l;
  const double gj = e / (2.0 * (1.0 + nu)) * 2.0 * inertia / l;
  at12(k, 1, 1) = ea;
  at12(k, 7, 7) = ea;
  sym(1, 7, -ea);
  at12(k, 4, 4) = gj;
  at12(k, 10, 10) = gj;
  sym(4, 10, -gj);
}

void KMB_Beam(int iel, double* elk, const double* hist, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, double* fe, const double* u,
              int lpu, int& ierr) {
  const int n1 = mnpc[mpmnpc[iel - 1] - 1], n2 = mnpc[mpmnpc[iel - 1]];
  std::array<double, 9> t{};
  int st = 0;
  Mk_CoRo_T(tcoord + 3 * (n1 - 1), tcoord + 3 * (n2 - 1), t.data(), lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN KMB_Beam ***");
    ierr -= 1;
    return;
  }
  KMB_TraStf12(t.data(), hist + kHistoryHead, elk);
  std::array<double, 12> ue{};
  for (int k = 0; k < 6; ++k) {
    // Six displacements per node: node 3 reads u[12] to u[17].
    ue[k] = u[6 * (n1 - 1) + k];
    ue[6 + k] = u[6 * (n2 - 1) + k];
  }
  // Forces come from the total displacements, not an increment, and the history is left unchanged.
  // In the failure return above, elk and fe are not set.
  MPRDAB(elk, ue.data(), fe, 12, 12, 1, 0);
}

void KMB_Ini_Elhi(std::int32_t* iwl, double* rwl, int lpu, int& ierr) {
  auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN KMB_Ini_Elhi ***");
    ierr = -1;
  };
  std::int32_t st = 0;
  std::int32_t* mstru = int_array_at(iwl, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  int pst = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  const int nspring = GTSTRU(mstru, "nSpring", lpu, pst);
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, pst);
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, pst);
  const int mxhapr = GTSTRU(mstru, "MXHAPR", lpu, pst);
  const int mxwelk = GTSTRU(mstru, "MXWELK", lpu, pst);
  const int irisecc = GTSTRU(mstru, "iRisEcc", lpu, pst);
  if (pst != 0) return fail();
  std::int32_t at = 0;
  ARBOOK(iwl, "ELK", at, std::max(mxwelk, 1), "SCRA", "RE", lpu, st);
  if (st != 0) return fail();
  // Element vectors of at most ten nodes; the element matrix goes to ELK.
  std::array<double, 60> fe{}, fc{};
  double* ek = real_array_at(iwl, rwl, "ELK", lpu, st);
  if (ek == nullptr) return fail();
  const std::string ptrs = element_instruction(kInstrPointers);
  int hs = 0;
  // The handlers are first called with element 0 and the pointer instruction, before any element
  // is initiated. Each call runs only if the one before succeeded, and the springs only if the
  // model has some.
  TRISH(iwl, rwl, ptrs, 0, ek, fe.data(), fc.data(), lpu, hs);
  if (hs == 0) QuadSh(iwl, rwl, ptrs, 0, ek, fe.data(), fc.data(), lpu, hs);
  int istep = 0, ndof = 0;
  if (hs == 0 && nspring >= 1)
    Spring00(iwl, rwl, ptrs, 0, istep, ndof, ek, fe.data(), lpu, hs);
  if (hs != 0) return fail();
  ARZERO(iwl, "TROT", lpu, st);
  if (st != 0) return fail();

  const std::string init = element_instruction(kInstrInitiate);
  int status = 0;
  for (int iel = 1; iel <= nel; ++iel) {
    // Positions are found again for every element: a handler may book.
    auto ia = [&](std::string_view name) { return int_array_at(iwl, name, lpu, st); };
    auto ra = [&](std::string_view name) { return real_array_at(iwl, rwl, name, lpu, st); };
    const std::int32_t* meltyp = ia("MELTYP");
    std::int32_t* mpelhi = ia("MPELHI");
    double* elhist = ra("ELHIST");
    ek = ra("ELK");
    if (st != 0 || meltyp == nullptr || mpelhi == nullptr || elhist == nullptr || ek == nullptr)
      return fail();
    // MPELHI holds starts counted from 1 and needs nel + 1 entries, as the length is the next
    // start minus this one. Starts 1 and 146 give offset 0 and 145 words.
    double* hist = elhist + (mpelhi[iel - 1] - 1);
    const int nhist = mpelhi[iel] - mpelhi[iel - 1];
    switch (meltyp[iel - 1]) {
      case 15: {
        int es = 0;
        Beam10(iel, ia("MNPC"), ia("MPMNPC"), ia("MELMAT"), ia("MELGEO"), ia("MELECC"),
               ra("ECC"), ra("TCOORD"), mxmapr, ra("TMAPA"), mxgepr, ra("TCRGEO"), ra("TGEPA"),
               ra("TEMPT"), irisecc, ia("MELACT"), ia("MATYP"), ia("MGETYP"), ia("MELINT"),
               ra("TROT"), ra("THAPA"), mxhapr, hist, nhist, lpu, es);
        // Beam and spring failures are only noted, so the remaining elements are still initiated;
        // the routine fails after the loop.
        if (es != 0) status = -1;
        break;
      }
      case 16: {
        int es = 0;
        KMB_Ini_Beam(iel, hist, ia("MNPC"), ia("MPMNPC"), ia("MELMAT"), ia("MELGEO"),
                     ra("TMAPA"), mxmapr, ra("TCRGEO"), mxgepr, ia("MGETYP"), ra("TCOORD"), nhist,
                     lpu, es);
        if (es != 0) status = -1;
        break;
      }
      case 24:
      case 25: {
        int es = 0;
        // Both shell handlers take the same arguments, so one call serves both types.
        auto* handler = meltyp[iel - 1] == 24 ? &QuadSh : &TRISH;
        handler(iwl, rwl, init, iel, ek, fe.data(), fc.data(), lpu, es);
        if (es != 0) {
          // A shell failure ends the loop at once, so ELK is released here, ahead of the normal
          // release below.
          ARFREE(iwl, "ELK", "NOCLEAN", lpu, st);
          return fail();
        }
        break;
      }
      case 48:
      case 49:
      case 241:
      case 491: {
        int es = 0;
        Spring00(iwl, rwl, init, iel, istep, ndof, ek, fe.data(), lpu, es);
        if (es != 0) status = -1;
        break;
      }
      // Other element types are passed over without error and their history is not written here.
      default:
        break;
    }
  }
  ARFREE(iwl, "ELK", "NOCLEAN", lpu, st);
  if (status != 0 || st != 0) return fail();
}

}  // namespace zanto
