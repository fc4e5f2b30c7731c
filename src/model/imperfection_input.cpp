// Imperfection and initial-velocity input (see imperfection_input.h).
#include "model/imperfection_input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

void store_error_imperfection_input(int lpu, std::string_view text) {
  MSGSTO(lpu, -1, text, "Store");
}

}  // namespace

void QAFIMP(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nimpg,
            std::int32_t* meximp, std::int32_t* mimpty, double* timper,
            const std::int32_t* melex, std::int32_t* melimp, int nel, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  for (int e = 0; e < nel; ++e) melimp[e] = 0;
  constexpr double kPreset[5] = {0.0, 0.0015, 0.001, 0.001, 0.001};
  for (int g = 0; g < nimpg; ++g) {
    mimpty[g] = meximp[g] = 0;
    for (int p = 0; p < 5; ++p) timper[5 * g + p] = kPreset[p];
  }
  auto fail = [&](std::string_view key) {
    say(lpu, "*** ERROR IN QAFIMP ***");
    say(lpu, star_read_line(key));
    ierr = -1;
  };
  int k = 0;
  for (InputRecord r : records_of(keyword_slot("GIMPER"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (k >= nimpg) break;
    const int n = r.n();
    if (n < 4) {
      fail("GIMPER");
      return say(lpu, int_line("   Too few parameters given      : ", n));
    }
    const int id = r.iv(1);
    if (id < 1) {
      fail("GIMPER");
      return say(lpu, int_line("   Illegal Imperfection ID number : ", id));
    }
    if (IPOSIN(id, meximp, k) != 0) {
      fail("GIMPER");
      return say(lpu, int_line("   Imperfection is doubly defined    : ", id));
    }
    meximp[k] = id;
    mimpty[k] = r.iv(2);
    for (int p = 1; p <= std::min(n - 2, 5); ++p) timper[5 * k + p - 1] = r.v(2 + p);
    ++k;
  }
  place.clear();
  for (InputRecord r : records_of(keyword_slot("GELIMP"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 2) {
      fail("GELIMP");
      return say(lpu, int_line("   Too few parameters given      : ", n));
    }
    const int ext = r.iv(1), id = r.iv(2);
    if (id < 1) {
      fail("GELIMP");
      return say(lpu, int_line("   Illegal Imperfection ID number : ", id));
    }
    const int g = IPOSIN(id, meximp, nimpg);
    if (g == 0) {
      fail("GELIMP");
      say(lpu, int_line("   Nonexisiting imperfection         : ", id));
      return say(lpu, int_line("   is assigned to element            : ", ext));
    }
    const int e = IPOSIN(ext, melex, nel);
    if (e == 0) {
      fail("GELIMP");
      say(lpu, int_line("   Nonexisiting element              : ", ext));
      return say(lpu, int_line("   is assigned to imperfection group : ", id));
    }
    melimp[e - 1] = g;
  }
}

void MSC_0106(const double* a, const double* b, double* t, int lpu, int& ierr) {
  const double ends[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
  const std::int32_t no_reference = 0;
  double t12[12];
  int st = 0;
  BTRAN1(1, &no_reference, nullptr, ends, t12, lpu, st);
  if (st != 0) {
    store_error_imperfection_input(lpu, "*** ERROR IN MSC_0106         ***");
    ierr = -1;
    return;
  }
  std::copy(t12, t12 + 9, t);
}

void MSC_0105(const double* a, const double* b, const double* x, double omega, double* v6,
              int lpu, int& ierr) {
  std::fill(v6, v6 + 6, 0.0);
  auto fail = [&] {
    store_error_imperfection_input(lpu, "*** ERROR IN MSC_0105            ***");
    store_error_imperfection_input(lpu, "*** Problems with transformation ***");
    ierr = -1;
  };
  if (DIST2P(a, b) < 1.0e-30) return fail();
  double t[9];
  int st = 0;
  MSC_0106(a, b, t, lpu, st);
  if (st != 0) return fail();
  double r[3] = {x[0] - a[0], x[1] - a[1], x[2] - a[2]};
  double w[3];
  std::int32_t vt = 0;
  VECTRA(t, r, w, 3, 3, 1, 1, lpu, vt);
  double vel[3] = {0.0, -omega * r[2], omega * r[1]};
  double rot[3] = {omega, 0.0, 0.0};
  VECTRA(t, vel, w, 3, 3, 1, 2, lpu, vt);
  VECTRA(t, rot, w, 3, 3, 1, 2, lpu, vt);
  if (vt != 0) return fail();
  std::copy(vel, vel + 3, v6);
  std::copy(rot, rot + 3, v6 + 3);
}

void QAFIVE(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            double* dynwa, int nnp, int nel, int nma, const std::int32_t* melmat,
            const std::int32_t* mexmat, const std::int32_t* mnpex, const std::int32_t*,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, double* velini,
            const double* tcoord, std::int32_t*, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  auto head = [&] {
    say(lpu, "*** ERROR IN QAFIVE ***");
    ierr = -1;
  };
  auto fail = [&](std::string_view detail, int value) {
    head();
    say(lpu, star_read_line("INI_VELO"));
    say(lpu, int_line(detail, value));
  };
  auto mp = v1(mpmnpc);
  auto nodes = v1(mnpc);
  for (InputRecord r : records_of(keyword_slot("INI_VELO"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 8) return fail("   Too few parameters given      : ", n);
    const int type = r.iv(1);
    if (type != 1 && type != 2 && type != 11 && type != 12)
      return fail("   Illegal Init-Velocity  Type : ", type);
    const double time = r.v(2);
    const bool later = std::fabs(time) > 1.0e-20;
    const bool rotation = type >= 11;
    double given[6] = {0, 0, 0, 0, 0, 0};
    double axis_a[3] = {0, 0, 0}, axis_b[3] = {0, 0, 0};
    double omega = 0.0;
    if (rotation) {
      omega = r.v(3);
      for (int c = 0; c < 3; ++c) {
        axis_a[c] = r.v(4 + c);
        axis_b[c] = r.v(7 + c);
      }
    } else {
      for (int c = 0; c < 6; ++c) given[c] = r.v(3 + c);
    }
    // Sets the velocity of one node; false when the rotation failed.
    auto set = [&](int node) {
      double v[6];
      if (rotation) {
        int st = 0;
        MSC_0105(axis_a, axis_b, tcoord + 3 * (node - 1), omega, v, lpu, st);
        if (st != 0) return false;
      } else {
        std::copy(given, given + 6, v);
      }
      if (later) {
        double* row = velini + 7 * (node - 1);
        row[0] = time;
        std::copy(v, v + 6, row + 1);
      } else {
        std::copy(v, v + 6, dynwa + 6 * (node - 1));
      }
      return true;
    };
    const int first_id = rotation ? 10 : 9;
    const bool by_material = type == 2 || type == 12;
    if (n == first_id - 1) {
      // No identifications: every node.
      for (int node = 1; node <= nnp; ++node)
        if (!set(node)) return head();
      continue;
    }
    for (int k = first_id; k <= n; ++k) {
      const int id = r.iv(k);
      if (!by_material) {
        if (id < 1) return fail("   Illegal Node  ID number : ", id);
        const int node = IPOSIN(id, mnpex, nnp);
        if (node == 0) return fail("   Nonexisiting  Node ID number : ", id);
        if (!set(node)) return head();
        continue;
      }
      if (id < 1) return fail("   Illegal Material ID number : ", id);
      const int m = IPOSIN(id, mexmat, nma);
      if (m == 0) return fail("   Nonexisiting  Material ID number : ", id);
      for (int e = 1; e <= nel; ++e) {
        if (melmat[e - 1] != m) continue;
        for (int p = mp(e); p < mp(e + 1); ++p)
          if (!set(nodes(p))) return head();
      }
    }
  }
}

}  // namespace zanto
