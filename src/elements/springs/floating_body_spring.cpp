// The two-node floating body (see the header).
#include "elements/springs/floating_body_spring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "elements/springs/four_node_joint_spring.h"
#include "model/element_geometry.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Unit of the element force print.
constexpr int kBodyForceUnit = 40;
// Word of the key data, of the stiffness and of the mass pointers.
constexpr int kBodyKeyData = 101, kBodyStiffPtr = 7, kBodyMassPtr = 8, kBodyAddedPtr = 10;

// Integers such as pointers and the length are stored as reals, so they are rounded to the nearest
// integer; a plain cast would turn 236.9999 into 236.
int body_word(const double* hist, int k) { return static_cast<int>(std::lround(hist[k - 1])); }

// The 6 x 6 matrix at pointer word k of the record, or null when the
// record was never initiated or the pointer leaves it.
const double* body_matrix(const double* hist, int k) {
  // The pointer table ends at word 12, so a shorter length cannot hold it. A matrix fills words at
  // to at + 35: with at = 237 its last word is 272, which must not exceed the length in word 1.
  const int at = body_word(hist, k), hl = body_word(hist, 1);
  if (hl < 12 || at < 1 || at + 35 > hl) return nullptr;
  return hist + at - 1;
}

// Lowers ierr instead of setting it, so failures of several elements add up in the caller's count.
void body_ini_fail(int lpu, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN Hyd_Body_Ini02 ***");
  ierr -= 1;
}

// s := the 6 x 6 matrix m of the record turned to global axes (T^T m T for
// both 3 x 3 blocks of the element's axes); false when the turn fails.
bool body_global_matrix(int iel, const double* m, const double* trot, double* s, int lpu) {
  if (m == nullptr || trot == nullptr) return false;
  // The turn works in place, so it is done on a copy; the record keeps its matrix in the element's
  // axes and can be turned again at the next call.
  std::copy_n(m, 36, s);
  const double* t = trot + 9 * static_cast<std::ptrdiff_t>(iel - 1);
  double work[6];
  std::int32_t st = 0;
  MATTRA(t, s, work, 6, 3, 1, lpu, st);
  // The first call turns the rows and columns from 1, the second those from 4. It is skipped after
  // a failure so that st keeps the first error.
  if (st == 0) MATTRA(t, s, work, 6, 3, 4, lpu, st);
  return st == 0;
}

// The 12 x 12 element matrix with s on the rows and columns of node 1.
void body_element_matrix(const double* s, double* e) {
  // Rows and columns 7 to 12 stay zero, so the second node receives no stiffness or mass from this
  // element.
  std::fill_n(e, 144, 0.0);
  for (int j = 0; j < 6; ++j) {
    for (int i = 0; i < 6; ++i) e[12 * j + i] = s[6 * j + i];
  }
}

// Shared by the stiffness and the update phase, so that the forces come from the same matrix the
// solver was given. On failure ek is left untouched.
bool body_stiffness(int iel, const double* hist, double* ek, const double* trot, int lpu) {
  double s[36];
  if (!body_global_matrix(iel, body_matrix(hist, kBodyStiffPtr), trot, s, lpu)) {
    return false;
  }
  body_element_matrix(s, ek);
  return true;
}

void body_store_fail(const char* line, int lpu, int& ierr) {
  MSGSTO(lpu, -1, line, "Store");
  ierr = -1;
}

}  // namespace

void Hyd_Body_Ini02(int iel, double* hist, int hl, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* tcoord, const double* tmapa,
                    int mxmapr, const std::int32_t* melmat, const std::int32_t* melecc,
                    const double* ecc, const double* trot, std::int32_t* node1, int lpu,
                    int& ierr) {
  auto h = v1(hist);
  // The material table holds mxmapr words per material, one after the other, and material numbers
  // start at 1.
  const double* M = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  const int nusrinp = static_cast<int>(std::lround(M[0]));
  const int itype = static_cast<int>(std::lround(M[1]));
  const int m = static_cast<int>(std::lround(M[2]));
  // The count in M[0] leaves itself out but includes iType and m, hence the 2. With m = 6 and a
  // count of 17, 17 - 12 - 2 = 3 special values remain.
  const int nspecial = nusrinp - 2 * m - 2;
  unit_write_line(kUnitTerminalOut, " NwElHi   =" + edit_i(hl, 8));
  unit_write_line(kUnitTerminalOut, " nUsrInp  =" + edit_i(nusrinp, 8));
  unit_write_line(kUnitTerminalOut, " iType    =" + edit_i(itype, 8));
  unit_write_line(kUnitTerminalOut, " nSpecial =" + edit_i(nspecial, 8));
  h(2) = kBodyKeyData;
  if (hl < nspecial + 380) {
    body_ini_fail(lpu, ierr);
    unit_write_line(lpu, "   Insuffucuent Space.");
    unit_write_line(lpu, "   Needed Space                  : " + edit_i(nspecial + 381, 10));
    unit_write_line(lpu, "   Available Space               : " + edit_i(hl, 10));
    return;
  }
  // Matrix size, and the material words the matrices and special values
  // need: a row shorter than its own count would be read past its end.
  if ((m != 6 && m != 36) || nspecial < 0 || nusrinp + 1 > mxmapr) return body_ini_fail(lpu, ierr);
  const int first = mpmnpc[iel - 1], count = mpmnpc[iel] - first;
  if (count < 2) return body_ini_fail(lpu, ierr);
  double x[27];
  int st = 0;
  // Just the status of this lookup is used; the coordinates stored below are taken from tcoord.
  COOELM(iel, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 9, lpu, st);
  if (st != 0) return body_ini_fail(lpu, ierr);

  // Word 1 is set after the checks have passed, because body_matrix relies on it to accept a
  // record.
  h(1) = hl;
  const int pointers[11] = {101, 201, 213, 225, 231, 237, 273, 309, 345, 381, 381 + nspecial};
  for (int k = 0; k < 11; ++k) h(2 + k) = pointers[k];
  // The key data are cleared before they are filled, so the axes in words 112 to 120 are zero when
  // no trot is given.
  std::fill(&h(101), &h(121) + 1, 0.0);
  h(102) = itype, h(103) = m, h(121) = nspecial;
  const int n1 = mnpc[first - 1], n2 = mnpc[first];
  for (int c = 0; c < 3; ++c) {
    h(104 + c) = tcoord[3 * static_cast<std::ptrdiff_t>(n1 - 1) + c];
    h(107 + c) = tcoord[3 * static_cast<std::ptrdiff_t>(n2 - 1) + c];
  }
  if (trot != nullptr) std::copy_n(trot + 9 * static_cast<std::ptrdiff_t>(iel - 1), 9, &h(112));
  node1[iel - 1] = n1;

  double* A = &h(237);
  double* B = &h(273);
  std::fill_n(A, 36, 0.0);
  std::fill_n(B, 36, 0.0);
  if (m == 6) {
    // A step of 7 runs down the diagonal of a 6 x 6 matrix. The row holds six values for A from
    // M[3], then six for B from M[9].
    for (int i = 0; i < 6; ++i) A[7 * i] = M[3 + i], B[7 * i] = M[9 + i];
  } else {
    std::copy_n(M + 3, 36, A);
    std::copy_n(M + 39, 36, B);
  }
  std::copy_n(M + 2 * m + 3, nspecial, &h(381));
}

void Hyd_Body_Stf02(int iel, double* hist, double* ek, const double* trot, int lpu, int& ierr) {
  if (!body_stiffness(iel, hist, ek, trot, lpu)) {
    body_store_fail("*** ERROR IN Hyd_Body_Stf02 ***", lpu, ierr);
  }
}

void Hyd_Body_Mas02(int iel, double* hist, double* em, const double* trot, int lpu, int& ierr) {
  const double* B = body_matrix(hist, kBodyMassPtr);
  const double* X = body_matrix(hist, kBodyAddedPtr);
  double bx[36], s[36];
  if (B != nullptr && X != nullptr) {
    // The turn is linear, so B and X are added first and turned once. The sum is formed when both
    // pointers are valid, and the test below stops before reading bx otherwise.
    for (int k = 0; k < 36; ++k) bx[k] = B[k] + X[k];
  }
  if (B == nullptr || X == nullptr || !body_global_matrix(iel, bx, trot, s, lpu)) {
    return body_store_fail("*** ERROR IN Hyd_Body_Mas02 ***", lpu, ierr);
  }
  body_element_matrix(s, em);
}

void Hyd_Body_Upd02(int iel, double* hist, double* fe, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, const double* u, const double* trot, int lpu,
                    int& ierr) {
  // The forces follow from the total displacements and no state is stored, so repeating an update
  // with the same u gives the same result.
  double ek[144];
  if (!body_stiffness(iel, hist, ek, trot, lpu)) {
    return body_store_fail("*** ERROR IN Hyd_Body_Upd02 ***", lpu, ierr);
  }
  const int first = mpmnpc[iel - 1];
  double ule[12];
  for (int k = 0; k < 2; ++k) {
    const int n = mnpc[first - 1 + k];
    std::copy_n(u + 6 * static_cast<std::ptrdiff_t>(n - 1), 6, ule + 6 * k);
  }
  // Columns 7 to 12 of ek are zero, so the displacements of node 2 add nothing to fe and its own
  // six forces come out zero.
  for (int i = 0; i < 12; ++i) {
    fe[i] = 0.0;
    for (int j = 0; j < 12; ++j) fe[i] += ek[12 * j + i] * ule[j];
  }
  const std::string forces = "****  Vessel  Forces    *", disp = "****  Vessel  ULE       *";
  Spring3_u3(forces, static_cast<int>(forces.size()), fe, 12, 1, kBodyForceUnit);
  Spring3_u3(disp, static_cast<int>(disp.size()), ule, 12, 1, kBodyForceUnit);
}

}  // namespace zanto
