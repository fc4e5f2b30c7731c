// Spring-displacement load cases (see spring_displacement_loads.h); the
// work-array form is declared with the other step loads.
#include "loads/spring_displacement_loads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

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

namespace {

// The spring types whose law reads no prescribed-displacement block: the
// linear spring to ground and the curve springs.
constexpr int kLinearSpringToGround = 18;
constexpr int kLinearNodeSpring = 486;

bool is_curve_spring(int type) { return type == 48 || type == 49 || type == 491; }

}  // namespace

void Load_SprDis_Classic(int e, const double* rec, const std::int32_t* MELTYP,
                         const std::int32_t* MELMAT, const double* TMAPA, int MXMAPR,
                         const std::int32_t* MELLOC, const double* RNTRAN, const std::int32_t* MNPC,
                         const std::int32_t* MPMNPC, double* cload, int lpu, int& ierr) {
  const int type = MELTYP[e - 1];
  const int mat = MELMAT[e - 1];
  if ((type != kLinearSpringToGround && !is_curve_spring(type)) || mat < 1)
    return spring_displacement_fail(lpu, ierr);
  const double* m = TMAPA + static_cast<std::ptrdiff_t>(mat - 1) * MXMAPR;
  // The spring's local stiffness, column by column: the full matrix of a
  // linear spring, the initial stiffness of each curve of a curve spring.
  double k[36] = {};
  if (type == kLinearSpringToGround) {
    std::copy_n(m, 36, k);
  } else {
    for (int j = 0; j < 6; ++j) k[j + 6 * j] = m[20 + j];
  }
  const std::int32_t code = nint(rec[1]);
  double d[6] = {};
  int v = 0;
  std::int32_t scale = 100000000;
  for (int j = 0; j < 6; ++j, scale /= 10) {
    if ((code / scale) % 10 == 1) d[j] = rec[2 + v++];
  }
  if (v == 0) return spring_displacement_fail(lpu, ierr);
  double f[6] = {};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) f[i] += k[i + 6 * j] * d[j];
  // A spring with its own axes: local values are T u, so the nodal force is
  // T^T f for the translations and for the rotations.
  const int loc = MELLOC != nullptr ? MELLOC[e - 1] : 0;
  double g[6];
  if (loc >= 1 && RNTRAN != nullptr) {
    const double* t = RNTRAN + 9 * static_cast<std::ptrdiff_t>(loc - 1);
    for (int b = 0; b < 6; b += 3)
      for (int i = 0; i < 3; ++i)
        g[b + i] = t[3 * i] * f[b] + t[3 * i + 1] * f[b + 1] + t[3 * i + 2] * f[b + 2];
  } else {
    std::copy_n(f, 6, g);
  }
  const int node = MNPC[MPMNPC[e - 1] - 1];
  for (int j = 0; j < 6; ++j) cload[6 * static_cast<std::ptrdiff_t>(node - 1) + j] += g[j];
}

void SprDis_Column(std::int32_t* iwa, double* rwa, int icase, int lext, double* column, int lpu,
                   int& ierr) {
  const std::int32_t* mpmpspdi = optional_int_array(iwa, "MPMPSPDI");
  if (mpmpspdi == nullptr || mpmpspdi[icase] <= mpmpspdi[icase - 1]) return;
  std::int32_t ast = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  const std::int32_t* mpsprdis = int_array_at(iwa, "MPSPRDIS", lpu, ast);
  const double* sprdis = real_array_at(iwa, rwa, "SPRDIS", lpu, ast);
  const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, ast);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, ast);
  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, ast);
  const std::int32_t* melmat = int_array_at(iwa, "MELMAT", lpu, ast);
  const double* tmapa = real_array_at(iwa, rwa, "TMAPA", lpu, ast);
  const std::int32_t* melloc = optional_int_array(iwa, "MELLOC");
  const double* rntran = optional_real_array(iwa, rwa, "RNTRAN");
  int pst = 0;
  const int nnp = ast == 0 ? GTSTRU(mstru, "NNP", lpu, pst) : 0;
  const int mxmapr = ast == 0 ? GTSTRU(mstru, "MXMAPR", lpu, pst) : 0;
  if (ast != 0 || pst != 0) return spring_displacement_fail(lpu, ierr);
  const std::ptrdiff_t n = 6 * static_cast<std::ptrdiff_t>(nnp);
  std::vector<double> forces(static_cast<std::size_t>(n), 0.0);
  for (int r = mpmpspdi[icase - 1]; r < mpmpspdi[icase]; ++r) {
    const double* rec = sprdis + (mpsprdis[r - 1] - 1);
    const int e = nint(rec[0]);
    if (meltyp[e - 1] == kLinearNodeSpring) {
      unit_write_line(lpu, "");
      unit_write_line(lpu, "  *** ERROR IN Load_SprDis***");
      unit_write_line(lpu, "  Load case " + std::to_string(lext) +
                               " deforms a linear node spring (SPRIDISP): its deformation");
      unit_write_line(lpu, "  follows a time history; give the load in time periods with LOADHIST");
      ierr -= 1;
      return;
    }
    int st = 0;
    Load_SprDis_Classic(e, rec, meltyp, melmat, tmapa, mxmapr, melloc, rntran, mnpc, mpmnpc,
                        forces.data(), lpu, st);
    if (st != 0) {
      ierr += st;
      return;
    }
  }
  // As at a time step: the column is the forces alone, written once and
  // found unchanged later; one that holds other nodal loads of the case is
  // refused rather than run without them.
  const bool empty = std::all_of(column, column + n, [](double v) { return v == 0.0; });
  if (!empty && !std::equal(column, column + n, forces.begin())) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  *** ERROR IN Load_SprDis***");
    unit_write_line(lpu, "  Load case " + std::to_string(lext) +
                             " holds nodal loads beside its spring deformations (SPRIDISP):");
    unit_write_line(lpu, "  give them in a load case of their own");
    ierr -= 1;
    return;
  }
  std::copy(forces.begin(), forces.end(), column);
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
  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, ast);
  const std::int32_t* melmat = int_array_at(iwa, "MELMAT", lpu, ast);
  const double* tmapa = real_array_at(iwa, rwa, "TMAPA", lpu, ast);
  const std::int32_t* melloc = optional_int_array(iwa, "MELLOC");
  const double* rntran = optional_real_array(iwa, rwa, "RNTRAN");
  int pst = 0;
  const int nnp = ast == 0 ? GTSTRU(mstru, "NNP", lpu, pst) : 0;
  const int mxmapr = ast == 0 ? GTSTRU(mstru, "MXMAPR", lpu, pst) : 0;
  if (ast != 0 || pst != 0) return spring_displacement_fail(lpu, ierr);
  // The records of a linear node spring carry their targets in the spring's
  // own record; every other spring takes its deformation as the nodal force
  // k d at its first node, a fixed vector that the load case's history
  // scales like any other.
  int own = 0, classic = 0;
  for (int r = mpmpspdi[icase - 1]; r < mpmpspdi[icase]; ++r) {
    const int e = nint(sprdis[mpsprdis[r - 1] - 1]);
    ++(meltyp[e - 1] == kLinearNodeSpring ? own : classic);
  }
  // The two kinds build the case's vector differently (a change since the
  // last step against a fixed vector): one load case holds one kind.
  if (own > 0 && classic > 0) return spring_displacement_fail(lpu, ierr);
  if (own > 0) {
    Load_SprDis(lext, swtcom().ITMAX, nnp, loahst, maxcom().NLOHST, timhst, maxcom().MXTHST,
                mpmpspdi, mpsprdis, sprdis, icase, elhist, mpelhi, a, mnpc, mpmnpc, T, cload, lpu,
                ierr);
    return;
  }
  // The case's vector is the spring forces k d alone: built once, it is
  // found again unchanged at every later step. A vector holding anything
  // else holds nodal loads of the same load case, which the forces would
  // overwrite: such a case is refused rather than run without them.
  const std::ptrdiff_t n = 6 * static_cast<std::ptrdiff_t>(nnp);
  std::vector<double> forces(static_cast<std::size_t>(n), 0.0);
  for (int r = mpmpspdi[icase - 1]; r < mpmpspdi[icase]; ++r) {
    const double* rec = sprdis + (mpsprdis[r - 1] - 1);
    int st = 0;
    Load_SprDis_Classic(nint(rec[0]), rec, meltyp, melmat, tmapa, mxmapr, melloc, rntran, mnpc,
                        mpmnpc, forces.data(), lpu, st);
    if (st != 0) {
      ierr += st;
      return;
    }
  }
  const bool empty = std::all_of(cload, cload + n, [](double v) { return v == 0.0; });
  if (!empty && !std::equal(cload, cload + n, forces.begin())) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  *** ERROR IN Load_SprDis***");
    unit_write_line(lpu, "  Load case " + std::to_string(lext) +
                             " holds nodal loads beside its spring deformations (SPRIDISP):");
    unit_write_line(lpu, "  give them in a load case of their own");
    ierr -= 1;
    return;
  }
  std::copy(forces.begin(), forces.end(), cload);
}

}  // namespace zanto
