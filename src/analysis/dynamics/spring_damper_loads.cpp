// Load_Damp: the forces of the spring dampers from the current velocities,
// added to a nodal block.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "analysis/dynamics/spring_dampers.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "linalg/element_assembly.h"
#include "loads/input/load_input_messages.h"

namespace zanto {

void Load_Damp(std::int32_t* iwa, double* rwa, double* cload, int nel, int flag, int lpu,
               int& ierr) {
  const auto fail = [&] {
    load_routine_line(lpu, "Load_Damp");
    ierr -= 1;
  };
  std::int32_t ast = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  if (ast != 0 || mstru == nullptr) return fail();
  int pst = 0;
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int mxsprdmp = GTSTRU(mstru, "MXSPRDMP", lpu, pst);
  const double time = GTTSTR(mstru, "Time", lpu, pst);
  if (pst != 0) return fail();
  double* velnp = real_array_at(iwa, rwa, "VELNP", lpu, ast);
  const double* dynv = real_array_at(iwa, rwa, "DYNV", lpu, ast);
  const std::int32_t* meqn = int_array_at(iwa, "MEQN", lpu, ast);
  const std::int32_t* mmceq = int_array_at(iwa, "MMCEQ", lpu, ast);
  const std::int32_t* mpmceq = int_array_at(iwa, "MPMCEQ", lpu, ast);
  const double* ttcc = real_array_at(iwa, rwa, "TTCC", lpu, ast);
  double* sprdmp = real_array_at(iwa, rwa, "SPRDMP", lpu, ast);
  const std::int32_t* mpdmpdep = int_array_at(iwa, "MPDMPDEP", lpu, ast);
  double* dampdep = real_array_at(iwa, rwa, "DAMPDEP", lpu, ast);
  const double* ul = real_array_at(iwa, rwa, "UL", lpu, ast);
  const double* trot = real_array_at(iwa, rwa, "TROT", lpu, ast);
  const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, ast);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, ast);
  if (ast != 0) return fail();

  // 1. Nodal velocities from the equation velocities, dependent dofs too.
  const int ndof = 6 * nnp;
  std::fill_n(velnp, ndof, 0.0);
  GETEVC(dynv, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, ndof, velnp);

  // 2. The damped elements in order.
  std::vector<double> vel;
  for (int e = 1; e <= nel; ++e) {
    double* column = sprdmp + static_cast<std::ptrdiff_t>(e - 1) * mxsprdmp;
    if (nint(column[0]) <= 0) continue;
    const int first = mpmnpc[e - 1], nodes = NENTRY(e, mpmnpc);
    vel.assign(6 * static_cast<std::size_t>(nodes), 0.0);
    for (int j = 0; j < nodes; ++j) {
      const int node = mnpc[first - 1 + j];
      std::copy_n(velnp + 6 * static_cast<std::ptrdiff_t>(node - 1), 6, vel.begin() + 6 * j);
    }
    int st = 0;
    Damp02(vel.data(), e, mnpc, mpmnpc, trot + 9 * static_cast<std::ptrdiff_t>(e - 1), cload,
           column, time, mpdmpdep, dampdep, ul + 12 * static_cast<std::ptrdiff_t>(e - 1), flag,
           lpu, st);
    if (st != 0) return fail();
  }
}

}  // namespace zanto
