// Spring model 6, the vessel spring (see vessel_spring.h and
// spring_models.h).
//
// History record, 185 words: 1 its length; 2-11 the block starts; 12 the
// material code; 13-15, 16-18 the coordinates of nodes 1 and 2 and 19-27 the
// element rotation matrix at initiation; 78-113, 114-149, 150-185 the 6 x 6
// stiffness, mass and damping in element axes.
#include "elements/springs/vessel_spring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "elements/springs/spring_models.h"
#include "model/element_geometry.h"
#include "model/pile_and_vessel_springs.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

constexpr int kVesselWords = 185;
// First words of the record's ten blocks. The matrices at 78, 114 and 150 take 36 words each and
// end at word 185; the two starts of 186 lie just past the end and mark empty blocks.
constexpr int kVesselStarts[10] = {12, 42, 54, 66, 72, 78, 114, 150, 186, 186};

// Returns nothing, so that a caller can report and leave in one return statement.
void vessel_fail(const char* routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + routine + " ***", "Store");
  ierr = -1;
}

double* vessel_word(double* hist, int w) { return hist + (w - 1); }

// em (12 x 12) := the 6 x 6 matrix of the record from word w in global axes
// (T^T A T on both node blocks of the element's TROT) at node 1.
void vessel_global(int iel, double* hist, int w, double* em, const double* trot, int lpu,
                   int& ierr) {
  double a[36], s[3];
  // Works on a copy, so the record keeps its matrix in element axes and can be turned again with a
  // later rotation.
  std::copy(vessel_word(hist, w), vessel_word(hist, w + 36), a);
  const double* t = trot + 9 * static_cast<std::ptrdiff_t>(iel - 1);
  std::int32_t st = 0;
  // Positions 1 and 4 address the translations and the rotations of the node; both triples turn
  // with the same matrix T.
  MATTRA(t, a, s, 6, 3, 1, lpu, st);
  MATTRA(t, a, s, 6, 3, 4, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  std::fill(em, em + 144, 0.0);
  // Both matrices are stored column by column, but with different column lengths: a[8], row 3 of
  // column 2, goes to em[14]. Rows and columns 7 to 12, those of node 2, stay zero.
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) em[12 * j + i] = a[6 * j + i];
}

}  // namespace

void Spring60(int iel, double* hist, int hl, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, const double* tmapa, int mxmapr, const std::int32_t* melmat,
              const double* raorw, const std::int32_t* mpraorw, const std::int32_t* mvesselm,
              int nvessel, const std::int32_t* melecc, const double* ecc, const double* trot,
              std::int32_t* meltrans, int lpu, int& ierr) {
  // The length must match exactly, because the block starts are fixed numbers and not derived from
  // hl.
  if (hl != kVesselWords) return vessel_fail("Spring60", lpu, ierr);
  hist[0] = kVesselWords;
  for (int b = 0; b < 10; ++b) hist[1 + b] = kVesselStarts[b];
  const double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  *vessel_word(hist, 12) = nint(mat[2]);
  double ends[27];
  int st = 0;
  COOELM(iel, ends, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 9, lpu, st);
  if (st != 0) return vessel_fail("Spring60", lpu, ierr);
  // Clears from word 13 on, so it must come before the coordinates, rotation and matrices are
  // stored and leaves words 1 to 12 alone.
  std::fill(vessel_word(hist, 13), hist + kVesselWords, 0.0);
  const int first = mpmnpc[iel - 1];
  const int nnod = mpmnpc[iel] - first;
  for (int a = 0; a < 2; ++a) {
    // A one-node element repeats its node.
    const std::ptrdiff_t node = mnpc[first - 1 + std::min(a, nnod - 1)];
    // The coordinates are taken straight from tcoord, without eccentricities. For a one-node
    // element words 16 to 18 equal words 13 to 15.
    for (int c = 0; c < 3; ++c) *vessel_word(hist, 13 + 3 * a + c) = tcoord[3 * (node - 1) + c];
  }
  const double* t = trot + 9 * static_cast<std::ptrdiff_t>(iel - 1);
  std::copy(t, t + 9, vessel_word(hist, 19));
  meltrans[iel - 1] = mnpc[first - 1];
  int v = 0;
  // Finds the vessel by its element number; the first match wins and v stays 0 when there is none.
  for (int i = 0; i < nvessel && v == 0; ++i)
    if (mvesselm[i] == iel) v = i + 1;
  if (v == 0) return vessel_fail("Spring60", lpu, ierr);
  // The vessel's record holds its own store of named arrays.
  double* rec = const_cast<double*>(raorw) + (mpraorw[v - 1] - 1);
  double mass[36], stiff[36], damp[36];
  int rerr = 0;
  // The same storage is passed as integers and as reals. Note the order: RAOMAT delivers mass
  // before stiffness, while the record holds stiffness first.
  RAOMAT(reinterpret_cast<std::int32_t*>(rec), rec, mass, stiff, damp, lpu, rerr);
  if (rerr != 0) return vessel_fail("Spring60", lpu, ierr);
  std::copy(stiff, stiff + 36, vessel_word(hist, 78));
  std::copy(mass, mass + 36, vessel_word(hist, 114));
  std::copy(damp, damp + 36, vessel_word(hist, 150));
}

// ek is the full 12 x 12 matrix. A failure in the rotation gets this routine's own message, as in
// Spring64 and Spring62.
void Spring61(int iel, double* hist, double* ek, const double* trot, int lpu, int& ierr) {
  int st = 0;
  vessel_global(iel, hist, 78, ek, trot, lpu, st);
  if (st != 0) vessel_fail("Spring61", lpu, ierr);
}

void Spring64(int iel, double* hist, double* em, const double* trot, int lpu, int& ierr) {
  int st = 0;
  vessel_global(iel, hist, 114, em, trot, lpu, st);
  if (st != 0) vessel_fail("Spring64", lpu, ierr);
}

// Forces are rebuilt from the total displacements of node 1 on each call, with no stored force in
// the history, so the result does not depend on earlier iterations.
void Spring62(int iel, double* hist, double* fe, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* u, const double* trot, int lpu,
              int& ierr) {
  double k[144];
  int st = 0;
  vessel_global(iel, hist, 78, k, trot, lpu, st);
  if (st != 0) return vessel_fail("Spring62", lpu, ierr);
  const int first = mpmnpc[iel - 1];
  const std::ptrdiff_t node = mnpc[first - 1];
  const double* u1 = u + 6 * (node - 1);
  std::fill(fe, fe + 12, 0.0);
  // K is stored by columns, hence 12 * j + i. The six forces of node 2 remain zero.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) fe[i] += k[12 * j + i] * u1[j];
}

void Spring63(int iel, double* hist, const std::int32_t* mvessnod, int nvessel, double* vessdir,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tnrot, int lpu,
              int& ierr) {
  // The search here goes by the element's first node, whereas Spring60 looks for the element
  // number.
  const int node = mnpc[mpmnpc[iel - 1] - 1];
  int v = 0;
  for (int i = 0; i < nvessel && v == 0; ++i)
    if (mvessnod[i] == node) v = i + 1;
  if (v == 0) return vessel_fail("Spring63", lpu, ierr);
  // Direction from node 1 to node 2 as stored at initiation, with the vertical part dropped before
  // the node's rotation is applied.
  double d[3] = {*vessel_word(hist, 16) - *vessel_word(hist, 13),
                 *vessel_word(hist, 17) - *vessel_word(hist, 14), 0.0};
  double w[3];
  std::int32_t st = 0;
  VECTRA(tnrot + 9 * static_cast<std::ptrdiff_t>(node - 1), d, w, 3, 3, 1, 2, lpu, st);
  if (st != 0) return vessel_fail("Spring63", lpu, ierr);
  // Angle in degrees from the x axis towards y; equal positive components give 45.
  vessdir[v - 1] = std::atan2(d[1], d[0]) * 180.0 / 3.14159;
}

}  // namespace zanto
