// Dynamic-result series: the value of every series at a converged step,
// collected row by row into the pack and written pack by pack to the
// ".dyn" file (see dynamic_results.h).
#include "results/dynamic_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "input/keyword_records.h"
#include "numerics/time_history_functions.h"
#include "platform/edit.h"
#include "results/dynamic_series_quantities.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using Vec3 = std::array<double, 3>;

// m (3 x 3, by columns, rows the local axes) times g.
Vec3 dynamic_results_turn(const double* m, const double* g) {
  Vec3 out{};
  for (int i = 0; i < 3; ++i)
    out[static_cast<std::size_t>(i)] = m[i] * g[0] + m[3 + i] * g[1] + m[6 + i] * g[2];
  return out;
}

// Component d (1..6) of a six-vector turned by m: translations 1-3 and
// rotations 4-6 separately.
double dynamic_results_local(const double* m, const double* six, int d) {
  const Vec3 t = dynamic_results_turn(m, six + (d <= 3 ? 0 : 3));
  return t[static_cast<std::size_t>((d - 1) % 3)];
}

}  // namespace

// ---------------------------------------------------------------- MSC_0043

void MSC_0043(int iel, int iref, const i32* mnpc, const i32* mpmnpc, const double* u,
              const double* trot, double* out, int lpu, int& ierr) {
  const i32 first = mpmnpc[iel - 1];
  if (iref < 1 || mpmnpc[iel] - first < 2) {
    MSGSTO(lpu, -1, "*** ERROR IN MSC_0043         ***", "Store");
    ierr = -1;
    return;
  }
  const std::ptrdiff_t n1 = mnpc[first - 1], n2 = mnpc[first];
  const double d[3] = {u[6 * (n2 - 1)] - u[6 * (n1 - 1)], u[6 * (n2 - 1) + 1] - u[6 * (n1 - 1) + 1],
                       u[6 * (n2 - 1) + 2] - u[6 * (n1 - 1) + 2]};
  const Vec3 t = dynamic_results_turn(trot + 9 * std::ptrdiff_t{iref - 1}, d);
  for (int k = 0; k < 3; ++k) out[k] = t[static_cast<std::size_t>(k)];
}

// ---------------------------------------------------------------- WriDynRes2

void WriDynRes2(int ndynres, const i32* mpdynr, const i32* mdynr, const i32* meqn,
                const double* u, const double* v, const double* a, i32* mstru, const double* ul,
                const double* fl, const i32* mpevec, float* dynres, double* rwdynr,
                const double* trot, const double* tnrot, int nrec, const double* timhst,
                const double* r, const double* xyz, const i32* mnpc, const i32* mpmnpc, int lpu,
                int& ierr) {
  const auto fail = [&] {
    write_line(lpu, "*** ERROR IN WriDynRes2 ***");
    ierr = -1;
  };
  const auto illegal = [&](int type) {
    fail();
    write_line(lpu, Edit("   Illegal Dynamic Result Type       : ").i(type, 10).str());
  };
  i32* iwd = reinterpret_cast<i32*>(rwdynr);
  i32 aerr = 0;
  i32* store = int_array_at(iwd, "MSTRU", lpu, aerr);
  if (store == nullptr) return fail();
  int serr = 0;
  int idrpack = GTSTRU(store, "iDRpack", lpu, serr);
  const int ndrpack = GTSTRU(store, "nDRpack", lpu, serr);
  int ndrstep = GTSTRU(store, "nDRstep", lpu, serr);
  const double time = GTTSTR(mstru, "Time", lpu, serr);
  const int lpudyn = GTSTRU(mstru, "LPUDYN", lpu, serr);
  const int flush = GTSTRU(mstru, "iDRflush", lpu, serr);
  if (serr != 0 || idrpack < 0 || idrpack + 1 > ndrpack) return fail();
  const std::ptrdiff_t width = std::ptrdiff_t{ndynres} + 1;

  // Writes the pack as result step LOADST with the file's store.
  const auto write_pack = [&](double last_time) {
    const int loadst = GTSTRU(store, "LOADST", lpu, serr) + 1;
    PTSTRU(store, "LOADST", loadst, lpu, serr);
    PTTSTR(store, "Time", last_time, lpu, serr);
    if (serr != 0) return fail();
    i32 e = 0;
    ARSTOR(iwd, rwdynr, "**Store result data    **", loadst, lpudyn, lpu, e);
    if (e == 0) ARSTOR(iwd, rwdynr, "**Overwrite control data*", 0, lpudyn, lpu, e);
    if (e != 0) return fail();
    std::fill_n(dynres, width * ndrpack, 0.0f);
    PTSTRU(store, "iDRpack", 0, lpu, serr);
    if (serr != 0) fail();
  };

  if (flush == 1) {
    if (idrpack == 0) return;
    return write_pack(time);
  }
  const int ini_time = GTSTRU(mstru, "INI_TIME", lpu, serr);
  if (ini_time == 1) return;
  const double t = ini_time == 2 ? time - GTTSTR(mstru, "T_INI", lpu, serr) : time;
  PTSTRU(store, "nDRstep", ++ndrstep, lpu, serr);
  if (serr != 0) return fail();

  float* row = dynres + width * idrpack;
  row[0] = static_cast<float>(t);
  for (int k = 1; k <= ndynres; ++k) {
    const i32* w = mdynr + (mpdynr[k - 1] - 1);
    const int kind = w[0], type = w[1];
    double value = 0.0;
    if (kind == 1) {
      const std::ptrdiff_t n = w[3];
      const int d = w[4];
      const auto rate = [&](const double* x, std::ptrdiff_t word) {
        const i32 eq = meqn[word];
        return eq > 0 ? x[eq - 1] : 0.0;
      };
      if (type == 1) {
        value = u[6 * (n - 1) + d - 1];
      } else if (type == 2 || type == 3) {
        value = rate(type == 2 ? v : a, 6 * (n - 1) + d - 1);
      } else if (type == 4) {
        const std::ptrdiff_t m = w[6];
        value = u[6 * (n - 1) + d - 1] - u[6 * (m - 1) + w[7] - 1];
      } else if (type == 5) {
        value = r[6 * (n - 1) + d - 1];
      } else if (type == 6) {
        const std::ptrdiff_t m = w[5];
        double s = 0.0;
        for (int c = 0; c < 3; ++c) {
          const double dx = xyz[3 * (m - 1) + c] - xyz[3 * (n - 1) + c];
          s += dx * dx;
        }
        value = std::sqrt(s);
      } else if (type >= -3 && type <= -1) {
        // The six components of the node, each rate through its own
        // equation (0 when supported), in the node's local axes.
        double six[6];
        for (int c = 0; c < 6; ++c) {
          const std::ptrdiff_t word = 6 * (n - 1) + c;
          six[c] = type == -1 ? u[word] : rate(type == -2 ? v : a, word);
        }
        value = dynamic_results_local(tnrot + 9 * (n - 1), six, d);
      } else {
        return illegal(type);
      }
    } else if (kind == 2) {
      const std::ptrdiff_t e = w[3];
      const int j = w[4], d = w[5];
      const bool referenced = mpdynr[k] - mpdynr[k - 1] >= 7;
      if (type == 1 && !referenced) {
        value = ul[12 * (e - 1) + 6 * (j - 1) + d - 1];
      } else if (type == 1) {
        double out[3];
        int merr = 0;
        MSC_0043(static_cast<int>(e), w[6], mnpc, mpmnpc, u, trot, out, lpu, merr);
        if (merr != 0 || d < 1 || d > 3) return fail();
        value = out[d - 1];
      } else if (type == 2) {
        const double* end = fl + (mpevec[e - 1] - 1) + 6 * (j - 1);
        value = referenced ? dynamic_results_local(trot + 9 * std::ptrdiff_t{w[6] - 1}, end, d)
                           : end[d - 1];
      } else {
        return illegal(type);
      }
    } else if (kind == 3) {
      if (type < 1 || type > kDynamicSeriesQuantities) return illegal(type);
      value = GTTSTR(mstru, dynamic_series_quantity(type).parameter, lpu, serr);
      if (serr != 0) return fail();
    } else if (kind == 4) {
      int herr = 0;
      value = TIMFUN(t, timhst + std::ptrdiff_t{w[3] - 1} * nrec, herr);
      if (herr != 0) return fail();
    } else {
      return illegal(kind);
    }
    row[k] = static_cast<float>(value);
  }

  if (idrpack + 1 < ndrpack) {
    PTSTRU(store, "iDRpack", idrpack + 1, lpu, serr);
    if (serr != 0) fail();
    return;
  }
  PTSTRU(store, "iDRpack", idrpack, lpu, serr);
  write_pack(t);
}

// ---------------------------------------------------------------- WriDynRes3

void WriDynRes3(int ndynres, double* rwdynr, i32* meqn, double* u, double* v, double* a,
                i32* mstru, double* ul, double* fl, i32* mpevec, int nrec, double* timhst,
                double* r, double* xyz, double* trot, double* tnrot, int lpu, int& ierr) {
  i32* iwd = reinterpret_cast<i32*>(rwdynr);
  i32 e = 0;
  const i32* mpdynr = int_array_at(iwd, "MPDYNR", lpu, e);
  const i32* mdynr = int_array_at(iwd, "MDYNR", lpu, e);
  i32* pack = int_array_at(iwd, "DYNRES", lpu, e);
  const i32* mnpc = int_array_at(iwd, "MNPC", lpu, e);
  const i32* mpmnpc = int_array_at(iwd, "MPMNPC", lpu, e);
  int werr = 0;
  if (e == 0) {
    WriDynRes2(ndynres, mpdynr, mdynr, meqn, u, v, a, mstru, ul, fl, mpevec,
               reinterpret_cast<float*>(pack), rwdynr, trot, tnrot, nrec, timhst, r, xyz, mnpc,
               mpmnpc, lpu, werr);
  }
  if (e != 0 || werr != 0) {
    write_line(lpu, "*** ERROR IN WriDynRes3 ***");
    ierr = -1;
  }
}

}  // namespace zanto
