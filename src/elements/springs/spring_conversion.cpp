// Conversions shared by the spring models: local tangent to element
// stiffness in global axes, node-system transformation, relative
// displacement.
#include "elements/springs/spring_conversion.h"

#include <algorithm>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "elements/element_instructions.h"
#include "model/axis_transformations.h"
#include "numerics/dense_inversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The prefix that marks an instruction which forms a new matrix.
constexpr std::string_view kCalculatePrefix = "**Calculate";

}  // namespace

void SpringU1(std::string_view instr, int instr_len, int iel, const double* kloc, double* eskel,
              double* s, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* ecc, const double* trot,
              const std::int32_t* mnt, int lpu, int& ierr) {
  const int len = std::clamp(instr_len, 0, static_cast<int>(instr.size()));
  const std::string_view text = instr.substr(0, static_cast<std::size_t>(len));
  const int nenod = NENTRY(iel, mpmnpc);
  const int nedof = 6 * nenod;
  // A spring has one or two nodes; the stored matrix of any other count
  // would not be defined.
  if (nenod < 1 || nenod > 2) {
    write_error_in(lpu, "SpringU1");
    ierr = -1;
    return;
  }

  if (instruction_is(text, kCalculatePrefix)) {
    auto K = m1(kloc, 6);
    auto S = m1(eskel, nedof);
    for (int j = 1; j <= 6; ++j) {
      for (int i = 1; i <= 6; ++i) {
        const double k = K(i, j);
        S(i, j) = k;
        if (nenod == 2) {
          S(i + 6, j + 6) = k;
          S(i + 6, j) = -k;
          S(i, j + 6) = -k;
        }
      }
    }
  }

  std::copy(eskel, eskel + nedof * nedof, s);

  const int first = mpmnpc[iel - 1];
  std::int32_t iecc[2] = {0, 0};
  for (int k = 1; k <= nenod; ++k) iecc[k - 1] = melecc[first + k - 2];
  int st = 0;
  TRAMLG(nedof, nenod, iecc, trot + 9 * (iel - 1), ecc, s, lpu, st);
  if (st == 0) TGSMAT(iel, mnpc, mpmnpc, mnt, trot, s, lpu, st);
  if (st != 0) {
    write_error_in(lpu, "SpringU1");
    ierr = -1;
  }
}

void TGSMAT(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* mnt,
            const double* trot, double* s, int lpu, int& ierr) {
  const int nenod = NENTRY(iel, mpmnpc);
  const int nedof = 6 * nenod;
  const int first = mpmnpc[iel - 1];
  for (int i = 1; i <= nenod; ++i) {
    const int node = mnpc[first + i - 2];
    const int t = mnt[node - 1];
    if (t <= 0) continue;
    // The congruence G^T S G with G holding R^T turns the node's rows and
    // columns into its own axes (the rows of R are those axes).
    auto R = m1(trot + 9 * (t - 1), 3);
    double rt[9];
    auto RT = m1(rt, 3);
    for (int a = 1; a <= 3; ++a) {
      for (int b = 1; b <= 3; ++b) RT(a, b) = R(b, a);
    }
    double work[3];
    int st = 0;
    MATTRA(rt, s, work, nedof, 3, 6 * i - 5, lpu, st);
    if (st == 0) MATTRA(rt, s, work, nedof, 3, 6 * i - 2, lpu, st);
    if (st != 0) {
      write_error_in(lpu, "TGSMAT");
      ierr -= 1;
      return;
    }
  }
}

void Spring_RelDisp(const double* row, int nenod, double* d) {
  if (nenod == 1) {
    for (int i = 0; i < 6; ++i) d[i] = row[i];
  } else if (nenod == 2) {
    for (int i = 0; i < 6; ++i) d[i] = row[i + 6] - row[i];
  }
}

}  // namespace zanto
