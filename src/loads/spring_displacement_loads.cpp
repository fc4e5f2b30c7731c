// Spring-displacement load cases (see spring_displacement_loads.h); the
// work-array form is declared with the other step loads.
#include "loads/spring_displacement_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/step_load_generators.h"
#include "numerics/time_history_functions.h"
#include "platform/units.h"

namespace zanto {

namespace {

void spring_displacement_fail(int lpu, int& ierr) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "  *** ERROR IN Load_SprDis***");
  ierr -= 1;
}

}  // namespace

void Load_SprDis(int lext, int ITMAX, int NNP, const std::int32_t* LOAHST, int NLOHST,
                 const double* TIMHST, int MXTHST, const std::int32_t* MPMPSPDI,
                 const std::int32_t* MPSPRDIS, const double* SPRDIS, int icase, double* ELHIST,
                 const std::int32_t* MPELHI, double a, const std::int32_t* MNPC,
                 const std::int32_t* MPMNPC, double T, double* cload, int lpu, int& ierr) {
  std::fill_n(cload, 6 * static_cast<std::ptrdiff_t>(NNP), 0.0);
  int h = 0;
  for (int pair = 1; pair <= NLOHST && h == 0; ++pair) {
    if (LOAHST[2 * pair - 2] == lext) h = LOAHST[2 * pair - 1];
  }
  if (h < 1) return spring_displacement_fail(lpu, ierr);
  int st = 0;
  const double f = TIMFUN(T, TIMHST + static_cast<std::ptrdiff_t>(h - 1) * MXTHST, st);
  if (st != 0) return spring_displacement_fail(lpu, ierr);
  // A case whose step factor is zero cannot carry a force change through
  // the scaling; its forces are then left for a later step.
  const bool apply = ITMAX == 0 && std::abs(a) > 1e-30;
  for (int r = MPMPSPDI[icase - 1]; r < MPMPSPDI[icase]; ++r) {
    const double* rec = SPRDIS + (MPSPRDIS[r - 1] - 1);
    const int e = nint(rec[0]);
    const std::int32_t code = nint(rec[1]);
    int flags[6];
    int count = 0;
    std::int32_t scale = 100000000;
    for (int j = 0; j < 6; ++j, scale /= 10) {
      flags[j] = (code / scale) % 10 == 1 ? 1 : 0;
      count += flags[j];
    }
    if (count == 0) return spring_displacement_fail(lpu, ierr);
    double* hist = ELHIST + (MPELHI[e - 1] - 1);
    const auto word = [hist](int w) -> double& { return hist[w - 1]; };
    const int stiff = nint(word(2)), target = nint(word(8)), force = nint(word(9));
    const int node = MNPC[MPMNPC[e - 1] - 1];
    int v = 0;
    for (int j = 1; j <= 6; ++j) {
      if (flags[j - 1] == 0) continue;
      const double d = rec[2 + v++] * f;
      word(target + j - 1) = d;
      if (!apply) continue;
      const double fj = d * word(stiff + j);
      word(force + j - 1) = fj;
      const double df = fj - word(force + 6 + j - 1);
      cload[6 * static_cast<std::ptrdiff_t>(node - 1) + j - 1] += df / a;
    }
  }
}

void Load_SprDis(std::int32_t* iwa, double* rwa, int icase, int lext, double /*t*/, double T,
                 double a, double* cload, int lpu, int& ierr) {
  std::int32_t ast = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  const std::int32_t* loahst = int_array_at(iwa, "LOAHST", lpu, ast);
  const double* timhst = real_array_at(iwa, rwa, "TIMHST", lpu, ast);
  const std::int32_t* mpmpspdi = int_array_at(iwa, "MPMPSPDI", lpu, ast);
  const std::int32_t* mpsprdis = int_array_at(iwa, "MPSPRDIS", lpu, ast);
  const double* sprdis = real_array_at(iwa, rwa, "SPRDIS", lpu, ast);
  double* elhist = real_array_at(iwa, rwa, "ELHIST", lpu, ast);
  const std::int32_t* mpelhi = int_array_at(iwa, "MPELHI", lpu, ast);
  const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, ast);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, ast);
  int pst = 0;
  const int nnp = ast == 0 ? GTSTRU(mstru, "NNP", lpu, pst) : 0;
  if (ast != 0 || pst != 0) return spring_displacement_fail(lpu, ierr);
  Load_SprDis(lext, swtcom().ITMAX, nnp, loahst, maxcom().NLOHST, timhst, maxcom().MXTHST,
              mpmpspdi, mpsprdis, sprdis, icase, elhist, mpelhi, a, mnpc, mpmnpc, T, cload, lpu,
              ierr);
}

}  // namespace zanto
