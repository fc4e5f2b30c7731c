// The surface exchange of the fluid-structure coupling (load type 10): the
// coupling store built from the fluid solver's surface geometry file, the
// ties of its surface nodes to the beam elements, and the transfer table
// that turns the structure's displacements into surface displacements.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/environment/environmental_options.h"
#include "loads/hydro/fluid_structure_coupling.h"
#include "loads/hydro/surface_geometry_files.h"
#include "loads/waves/later_wave_routines.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "numerics/dense_inversion.h"
#include "numerics/list_unique.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The surface nodes of one beam: at most this many.
constexpr int kFsiMaxBeamNodes = 500;

void fsi_surface_fail(std::string_view name, int lpu, int& ierr) {
  if (lpu > 0) write_error_in(lpu, name);
  ierr = -1;
}

// Books an array of the coupling store (class "STRU"); false on failure.
bool fsi_book(std::int32_t* iw, std::string_view name, int len, std::string_view type, int lpu) {
  std::int32_t pos = 0, st = 0;
  ARBOOK(iw, name, pos, len, "STRU", type, lpu, st);
  return st == 0;
}

// Arrays of the coupling store; nullptr when not booked.
std::int32_t* fsi_ints(std::int32_t* iw, std::string_view name) {
  std::int32_t st = 0;
  return int_array_at(iw, name, 0, st);
}
double* fsi_reals(std::int32_t* iw, double* rw, std::string_view name) {
  std::int32_t st = 0;
  return real_array_at(iw, rw, name, 0, st);
}

std::int32_t* fsi_store(std::int32_t* iw) { return fsi_ints(iw, "MSTRU"); }

int fsi_get(std::int32_t* iw, std::string_view name) {
  int st = 0;
  const std::int32_t* s = fsi_store(iw);
  return s != nullptr ? GTSTRU(s, name, 0, st) : 0;
}
void fsi_put(std::int32_t* iw, std::string_view name, int value) {
  int st = 0;
  std::int32_t* s = fsi_store(iw);
  if (s != nullptr) PTSTRU(s, name, value, 0, st);
}

}  // namespace

void FSII01(int mode, int nel, int npart, const std::int32_t* mpart, std::int32_t* mpmfsc,
            std::int32_t* mmfsc, int& nwmfsc, int lpu, int& ierr) {
  if (nel < npart) return fsi_surface_fail("FSII01", lpu, ierr);
  auto part = v1(mpart);
  if (mode == 1) {
    // The segment of structural element j lists the surface elements of
    // part j.
    nwmfsc = 0;
    for (int j = 1; j <= npart; ++j) nwmfsc += std::max(0, part(2 * j) - part(2 * j - 1) + 1);
    return;
  }
  auto mp = v1(mpmfsc);
  mp(1) = 1;
  for (int j = 1; j <= nel; ++j) {
    int next = mp(j);
    if (j <= npart) {
      for (int s = part(2 * j - 1); s <= part(2 * j); ++s) mmfsc[next++ - 1] = s;
    }
    mp(j + 1) = next;
  }
}

void FSII02(const double* xe, const double* t, const double* point, double* local, int lpu,
            int& ierr) {
  const double L = std::sqrt((xe[3] - xe[0]) * (xe[3] - xe[0]) + (xe[4] - xe[1]) * (xe[4] - xe[1]) +
                             (xe[5] - xe[2]) * (xe[5] - xe[2]));
  double v[3] = {point[0] - xe[0], point[1] - xe[1], point[2] - xe[2]};
  double work[3];
  std::int32_t st = 0;
  VECTRA(t, v, work, 3, 3, 1, 1, lpu, st);
  if (st != 0 || L <= 0.0) return fsi_surface_fail("FSII02", lpu, ierr);
  local[0] = v[0] / L;
  local[1] = v[1];
  local[2] = v[2];
}

void FSII03(int iel, const std::int32_t* mpmfsc, const std::int32_t* mmfsc,
            const std::int32_t* mpmenc, const std::int32_t* mmenc, std::int32_t* nodes, int& count,
            int lpu, int& ierr) {
  std::vector<std::int32_t> all;
  for (int p = mpmfsc[iel - 1]; p < mpmfsc[iel]; ++p) {
    const int s = mmfsc[p - 1];
    for (int q = mpmenc[s - 1]; q < mpmenc[s]; ++q) all.push_back(mmenc[q - 1]);
  }
  std::vector<std::int32_t> distinct(all.size() + 1);
  int n = 0;
  Lst_Unique(all.data(), static_cast<int>(all.size()), distinct.data(), n);
  if (n > kFsiMaxBeamNodes) {
    fsi_surface_fail("FSII03", lpu, ierr);
    if (lpu > 0) {
      unit_write_line(lpu, Edit("   Surface nodes of the beam : ").i(n, 8).str());
      unit_write_line(lpu, Edit("   Maximum                   : ").i(kFsiMaxBeamNodes, 8).str());
    }
    return;
  }
  std::copy_n(distinct.data(), n, nodes);
  count = n;
}

void FSII05(double xi, int lpu, int& ierr) {
  if (xi >= -0.05 && xi <= 1.05) return;
  if (lpu > 0) {
    write_error_in(lpu, "FSII05");
    unit_write_line(lpu, "   Distance from beam_end to load");
    unit_write_line(lpu, "   is greater than the beam_length");
    unit_write_line(lpu, "   or negative !!!");
    unit_write_line(lpu, Edit("   Distance from beam end ( x/L ) :").e(xi, 12, 5).str());
  }
  ierr -= 1;
}

int FSI_Owner(int item, const std::int32_t* mp, const std::int32_t* list, int n) {
  for (int g = 1; g <= n; ++g) {
    for (int p = mp[g - 1]; p < mp[g]; ++p) {
      if (list[p - 1] == item) return g;
    }
  }
  return 0;
}

void FSI_SortAx(const double* xi, std::int32_t* order, int n) { SRTIDX(xi, order, n, n, -1); }

void FSI_RowTWC2(int a, int b, int c, double xi, std::int32_t* dof, double* weight) {
  for (int k = 1; k <= 6; ++k) {
    dof[k - 1] = 6 * (a - 1) + k;
    weight[k - 1] = k == c ? 1.0 - xi : 0.0;
    dof[5 + k] = 6 * (b - 1) + k;
    weight[5 + k] = k == c ? xi : 0.0;
  }
}

double FSI_WgtDot(const std::int32_t* dof, const double* weight, int n, const double* u) {
  double s = 0.0;
  for (int k = 0; k < n; ++k) {
    if (dof[k] >= 1) s += weight[k] * u[dof[k] - 1];
  }
  return s;
}

void FSIOPN(std::int32_t* area, int nel, int nnp, const std::int32_t* ctx, int lpu, int& ierr) {
  auto* rw = reinterpret_cast<double*>(area);
  auto fail = [&]() { fsi_surface_fail("FSIOPN", lpu, ierr); };
  std::int32_t pos = 0, st = 0;
  ARBOOK(area, "MSTRU", pos, 85, "STRU", "IN", lpu, st);
  if (st != 0) return fail();
  int pst = 0;
  STROPN(area + (pos - 1), 85, 1, 1, lpu, pst);
  if (pst != 0) return fail();
  const int lwave1 = ctx[2];
  int nsel = 0, nsnp = 0, npart = 0, nwmenc = 0, gst = 0;
  RDMGEO(nullptr, nullptr, nsel, nsnp, nullptr, npart, nwmenc, 1, nullptr, lwave1, lpu, gst);
  if (gst != 0) return fail();
  if (!fsi_book(area, "MPMENC", nsel + 1, "IN", lpu) || !fsi_book(area, "MMENC", nwmenc, "IN", lpu) ||
      !fsi_book(area, "TCOORD", 3 * nsnp, "RE", lpu) || !fsi_book(area, "MPART", 2 * npart, "IN", lpu))
    return fail();
  RDMGEO(fsi_ints(area, "MMENC"), fsi_ints(area, "MPMENC"), nsel, nsnp, fsi_ints(area, "MPART"),
         npart, nwmenc, 2, fsi_reals(area, rw, "TCOORD"), lwave1, lpu, gst);
  if (gst != 0) return fail();
  int nwmfsc = 0, fst = 0;
  FSII01(1, nel, npart, fsi_ints(area, "MPART"), nullptr, nullptr, nwmfsc, lpu, fst);
  if (fst != 0) return fail();
  if (!fsi_book(area, "MPMFSC", nel + 1, "IN", lpu) || !fsi_book(area, "MMFSC", nwmfsc, "IN", lpu))
    return fail();
  FSII01(2, nel, npart, fsi_ints(area, "MPART"), fsi_ints(area, "MPMFSC"), fsi_ints(area, "MMFSC"),
         nwmfsc, lpu, fst);
  if (fst != 0) return fail();
  const std::pair<std::string_view, int> params[] = {
      {"NEL", nel},       {"NNP", nnp},       {"NSEL", nsel},     {"NSNP", nsnp},
      {"NWMENC", nwmenc}, {"NWMFSC", nwmfsc}, {"NWTWC1", 0},      {"LTI", ctx[0]},
      {"LTO", ctx[1]},    {"LWAVE1", ctx[2]}, {"LWAVE2", ctx[3]}, {"LWAVE3", ctx[4]}};
  for (const auto& [name, value] : params) fsi_put(area, name, value);
}

// The coupling geometry set-up receives the special data of the record from
// its count word on; the coupling store starts one real word later.
void FSII04(std::int32_t* iw, double* /*rw*/, int iel, int type, int pass, const double* x,
            const double* t, int lpu, int& ierr) {
  if (type != 15) return;
  std::int32_t* area = iw + 2;
  auto* rw = reinterpret_cast<double*>(area);
  auto fail = [&]() { fsi_surface_fail("FSII04", lpu, ierr); };
  const std::int32_t* mpmfsc = fsi_ints(area, "MPMFSC");
  const std::int32_t* mmfsc = fsi_ints(area, "MMFSC");
  const std::int32_t* mpmenc = fsi_ints(area, "MPMENC");
  const std::int32_t* mmenc = fsi_ints(area, "MMENC");
  const double* scoord = fsi_reals(area, rw, "TCOORD");
  if (mpmfsc == nullptr || mmfsc == nullptr || mpmenc == nullptr || mmenc == nullptr ||
      scoord == nullptr)
    return fail();
  const int nel = fsi_get(area, "NEL");
  if (iel < 1 || iel > nel) return fail();
  std::vector<std::int32_t> nodes(kFsiMaxBeamNodes);
  int count = 0, st = 0;
  FSII03(iel, mpmfsc, mmfsc, mpmenc, mmenc, nodes.data(), count, lpu, st);
  if (st != 0) return fail();
  // Local position of every node along the beam, sorted along its axis.
  std::vector<double> xi(count), yz(2 * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    double local[3];
    FSII02(x, t, scoord + 3 * (nodes[i] - 1), local, lpu, st);
    if (st != 0) return fail();
    xi[i] = local[0];
    yz[2 * i] = local[1], yz[2 * i + 1] = local[2];
  }
  std::vector<std::int32_t> order(static_cast<std::size_t>(std::max(count, 1)));
  if (count > 0) FSI_SortAx(xi.data(), order.data(), count);
  if (pass == 0) {
    fsi_put(area, "NWTWC1", fsi_get(area, "NWTWC1") + 2 * count);
    return;
  }
  if (optional_int_array(area, "MPTWC1") == nullptr) {
    const int nw = std::max(fsi_get(area, "NWTWC1"), 1);
    if (!fsi_book(area, "MPTWC1", nel + 1, "IN", lpu) || !fsi_book(area, "MMSNOD", nw, "IN", lpu) ||
        !fsi_book(area, "TTWC1", nw, "RE", lpu))
      return fail();
    fsi_put(area, "NUTWC1", 0);
  }
  std::int32_t* mp = fsi_ints(area, "MPTWC1");
  std::int32_t* mm = fsi_ints(area, "MMSNOD");
  double* tt = fsi_reals(area, rw, "TTWC1");
  int used = fsi_get(area, "NUTWC1");
  if (used + 2 * count > std::max(fsi_get(area, "NWTWC1"), 1)) return fail();
  // Per node (in axial order) its weights on the beam's two ends.
  mp[iel - 1] = used + 1;
  for (int i = 0; i < count; ++i) {
    const int k = order[i] - 1;
    FSII05(xi[k], lpu, st);
    if (st != 0) return fail();
    mm[used] = nodes[k], tt[used] = 1.0 - xi[k];
    mm[used + 1] = nodes[k], tt[used + 1] = xi[k];
    used += 2;
  }
  mp[iel] = used + 1;
  fsi_put(area, "NUTWC1", used);
}

void FSII11(std::int32_t* iw, double* /*rw*/, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* melloc, const double* zloc,
            const std::int32_t* meltyp, const double* tcoord, const std::int32_t* melecc,
            const double* ecc, int lpu, int& ierr) {
  std::int32_t* area = iw + 2;
  auto* rw = reinterpret_cast<double*>(area);
  auto fail = [&]() { fsi_surface_fail("FSII11", lpu, ierr); };
  const int nsnp = fsi_get(area, "NSNP"), nsel = fsi_get(area, "NSEL");
  const int nstore = fsi_get(area, "NEL");
  if (optional_int_array(area, "MPTWC2") == nullptr &&
      !fsi_book(area, "MPTWC2", 3 * nsnp + 1, "IN", lpu))
    return fail();
  // The owning beam of every surface node (0: not a beam).
  std::vector<int> owner(static_cast<std::size_t>(nsnp) + 1, 0);
  {
    const std::int32_t* mpmenc = fsi_ints(area, "MPMENC");
    const std::int32_t* mmenc = fsi_ints(area, "MMENC");
    const std::int32_t* mpmfsc = fsi_ints(area, "MPMFSC");
    const std::int32_t* mmfsc = fsi_ints(area, "MMFSC");
    std::int32_t* mp = fsi_ints(area, "MPTWC2");
    if (mpmenc == nullptr || mmenc == nullptr || mpmfsc == nullptr || mmfsc == nullptr)
      return fail();
    mp[0] = 1;
    for (int k = 1; k <= nsnp; ++k) {
      const int s = FSI_Owner(k, mpmenc, mmenc, nsel);
      const int j = s > 0 ? FSI_Owner(s, mpmfsc, mmfsc, std::min(nel, nstore)) : 0;
      if (j == 0) {
        fail();
        if (lpu > 0) unit_write_line(lpu, Edit("   Surface node without an owner : ").i(k, 8).str());
        return;
      }
      int entries = 0;
      if (meltyp[j - 1] == 15) {
        owner[k] = j;
        entries = 6 * (mpmnpc[j] - mpmnpc[j - 1]);
      }
      for (int c = 1; c <= 3; ++c) {
        const int i = 3 * (k - 1) + c;
        mp[i] = mp[i - 1] + entries;
      }
    }
  }
  const int nw = std::max(fsi_ints(area, "MPTWC2")[3 * nsnp] - 1, 1);
  if (!fsi_book(area, "MMFDOF", nw, "IN", lpu) || !fsi_book(area, "TTWC2", nw, "RE", lpu))
    return fail();
  const std::int32_t* mp = fsi_ints(area, "MPTWC2");
  std::int32_t* dof = fsi_ints(area, "MMFDOF");
  double* w = fsi_reals(area, rw, "TTWC2");
  const double* scoord = fsi_reals(area, rw, "TCOORD");
  for (int k = 1; k <= nsnp; ++k) {
    const int j = owner[k];
    if (j == 0) continue;
    double x[9] = {};
    double t[12] = {};
    int st = 0;
    COOELM(j, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 3, lpu, st);
    if (st == 0) BTRAN1(j, melloc, zloc, x, t, lpu, st);
    double local[3];
    if (st == 0) FSII02(x, t, scoord + 3 * (k - 1), local, lpu, st);
    if (st != 0) return fail();
    const int a = mnpc[mpmnpc[j - 1] - 1], b = mnpc[mpmnpc[j] - 2];
    for (int c = 1; c <= 3; ++c) {
      const int i = 3 * (k - 1) + c;
      FSI_RowTWC2(a, b, c, local[0], dof + (mp[i - 1] - 1), w + (mp[i - 1] - 1));
    }
  }
}

}  // namespace zanto
