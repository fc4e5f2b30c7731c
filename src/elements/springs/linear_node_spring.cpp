// Spring model 10, the linear node spring to ground (see
// linear_node_spring.h and spring_models.h).
//
// History record, 89 words: 1 its length; 2-11 the block starts; 12 the
// spring code; 13-18 the stiffnesses; 19-21 the node's coordinates and 22-30
// the element's rotation matrix at initiation; 42-47 the current forces,
// 48-53 the committed ones; 54-59 / 60-65 a current and a committed block;
// 66-71 spare; 72-77 the reference displacements; 78-83 / 84-89 two blocks,
// the second a copy of the first at each final update.
#include "elements/springs/linear_node_spring.h"

#include <algorithm>
#include <cstddef>

#include "base/message_store.h"
#include "base/views.h"
#include "elements/springs/spring_models.h"

namespace zanto {

namespace {

constexpr int kLinearNodeSpringWords = 89;
constexpr int kLinearNodeSpringStarts[10] = {12, 42, 48, 54, 60, 66, 72, 78, 90, 90};

void linear_node_spring_fail(const char* routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + routine + " ***", "Store");
  ierr = -1;
}

// Word w (1-based) of the record.
double* linear_node_spring_word(double* hist, int w) { return hist + (w - 1); }

// The six global displacements of the element's node.
const double* linear_node_spring_u(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                                   const double* u) {
  const int node = mnpc[mpmnpc[iel - 1] - 1];
  return u + 6 * static_cast<std::ptrdiff_t>(node - 1);
}

}  // namespace

void Spring_x10_Law(std::string_view instr, int n, int code, const double* k, const double* u0,
                    const double* /*coords*/, const double* /*rot*/, const double* u1, double* em,
                    double* force, const double* /*committed*/, const double* /*block54*/,
                    const double* /*block78*/, int /*step*/, int /*lpu*/, int& ierr) {
  if (instr == "INI") return;
  if (instr == "STF") {
    std::fill(em, em + n * n, 0.0);
    if (code == 1)
      for (int i = 0; i < n; ++i) em[i * n + i] = k[i];
    return;
  }
  if (instr == "UPD") {
    for (int i = 0; i < n; ++i) force[i] = (u1[i] - u0[i]) * k[i];
    return;
  }
  ierr = -1;
}

void Spring_x10_0(int iel, double* hist, int hl, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tcoord, const double* tmapa, int mxmapr,
                  const std::int32_t* melmat, const double* trot, int lpu, int& ierr) {
  if (hl != kLinearNodeSpringWords) return linear_node_spring_fail("Spring_x10_0", lpu, ierr);
  hist[0] = kLinearNodeSpringWords;
  for (int b = 0; b < 10; ++b) hist[1 + b] = kLinearNodeSpringStarts[b];
  const double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[iel - 1] - 1) * mxmapr;
  *linear_node_spring_word(hist, 12) = nint(mat[0]);
  for (int i = 0; i < 6; ++i) *linear_node_spring_word(hist, 13 + i) = mat[1 + i];
  const int node = mnpc[mpmnpc[iel - 1] - 1];
  for (int c = 0; c < 3; ++c)
    *linear_node_spring_word(hist, 19 + c) = tcoord[3 * static_cast<std::ptrdiff_t>(node - 1) + c];
  for (int c = 0; c < 9; ++c)
    *linear_node_spring_word(hist, 22 + c) = trot[9 * static_cast<std::ptrdiff_t>(iel - 1) + c];
  std::fill(linear_node_spring_word(hist, 42), hist + kLinearNodeSpringWords, 0.0);
}

void Spring_x10_1(int iel, double* hist, double* ek, int it, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* u, int lpu, int& ierr) {
  std::fill(ek, ek + 36, 0.0);
  int st = 0;
  Spring_x10_Law("STF", 6, nint(hist[11]), hist + 12, hist + 71, hist + 18, hist + 21,
                 linear_node_spring_u(iel, mnpc, mpmnpc, u), ek, hist + 41, hist + 47, hist + 53,
                 hist + 77, it, lpu, st);
  if (st != 0) linear_node_spring_fail("Spring_x10_1", lpu, ierr);
}

void Spring_x10_2(int iel, double* hist, double* fe, int it, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* /*tnrot*/, const double* u, int lpu,
                  int& ierr) {
  double em[36];
  int st = 0;
  Spring_x10_Law("UPD", 6, nint(hist[11]), hist + 12, hist + 71, hist + 18, hist + 21,
                 linear_node_spring_u(iel, mnpc, mpmnpc, u), em, hist + 41, hist + 47, hist + 53,
                 hist + 77, it, lpu, st);
  if (st != 0) return linear_node_spring_fail("Spring_x10_2", lpu, ierr);
  std::copy(hist + 41, hist + 47, fe);
}

void Spring_x10_3(double* hist, int /*lpu*/, int& /*ierr*/) {
  std::copy(hist + 41, hist + 47, hist + 47);
  std::copy(hist + 53, hist + 59, hist + 59);
  std::copy(hist + 77, hist + 83, hist + 83);
}

}  // namespace zanto
