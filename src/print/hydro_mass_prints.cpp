// The hydrodynamic masses of the sea-state print: the added mass of each
// submerged beam in local and global axes, its internal-fluid and
// marine-growth masses, the totals with the nodal added masses, and the
// concentrated mass coefficients of nodes.
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "loads/environment/environment_print_values.h"
#include "loads/hydro/hydro_mass_values.h"
#include "platform/edit.h"
#include "print/input_print_context.h"
#include "print/sea_state_prints.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;
using Vec3 = std::array<double, 3>;

// The argument of the filling ratio that the masses are evaluated at.
constexpr double kHydroMassFloodTime = 10.0;
// Load points of an element without a count of its own.
constexpr int kHydroMassDefaultPoints = 2;

// One beam's masses: local added mass per length and global added mass,
// internal fluid and marine growth per length and in total.
struct HydroMassElement {
  int iel = 0;
  bool hydro = false;  // with hydrodynamic data (else user added mass)
  Vec3 local{}, global{};
  double mi = 0.0, mg = 0.0, length = 0.0;
};

void hydro_mass_banner(const PrintLines& out) {
  out.blank(3);
  out(Edit().x(15).a("--------------------------------------------------------"));
  out(Edit().x(15).a("----            H Y D R O  -  M A S S E S           ----"));
  out(Edit().x(15).a("--------------------------------------------------------"));
}

// The masses of element e; false when a service fails, `counted` false when
// the element adds nothing.
bool hydro_mass_element(const HydroMassModel& m, int e, HydroMassElement& r, bool& counted) {
  counted = false;
  r = HydroMassElement{};
  r.iel = e;
  if (m.mel2pi != nullptr && m.mel2pi[2 * Index(e - 1)] != 0) return true;
  if (NENTRY(e, m.mpmnpc) != 2 || m.meltyp[e - 1] != 15) return true;
  const int lpu = m.lpu;
  double d = 0.0;
  std::array<double, kDragTableLength> table{};
  int st = 0;
  if (m.twlhyd != nullptr) {
    LOA_2023(e, m.twlhyd, m.mxhydp, m.elmcoeff, m.mxcoefpr, d, table.data(), lpu, st);
    if (st != 0) return false;
  }
  const double* adma = m.adma != nullptr ? m.adma + Index(m.mxadpr) * (e - 1) : nullptr;
  std::array<double, 6> x{};
  if (d > 1e-9) {
    const double* col = m.twlhyd + Index(m.mxhydp) * (e - 1);
    int np = std::abs(col[6]) < 1e6 ? nint(col[6]) : 0;
    if (np < 1) np = kHydroMassDefaultPoints;
    std::vector<double> z(static_cast<std::size_t>(np), 0.0);
    LOA_1099(e, m.surlev, m.mnpc, m.mpmnpc, m.melecc, m.tcoord, m.ecc, np, x.data(), z.data(), lpu,
             st);
    if (st != 0) return false;
    double ma = 0.0;
    LOA_1098(e, 15, kHydroMassFloodTime, m.rhowat, m.twlhyd, m.mxhydp, m.adma, m.mxadpr, r.mi, ma,
             r.mg, z.data(), np, m.trot + 9 * Index(e - 1), m.timhst, m.mxthst, lpu, st);
    if (st != 0) return false;
    r.hydro = true;
    r.local = {0.0, ma, ma};
  } else if (adma != nullptr && adma[0] + adma[1] + adma[2] > 1e-9) {
    LOA_1099(e, m.surlev, m.mnpc, m.mpmnpc, m.melecc, m.tcoord, m.ecc, 0, x.data(), nullptr, lpu,
             st);
    if (st != 0) return false;
    r.local = {adma[0], adma[1], adma[2]};
  } else {
    return true;
  }
  r.length = std::sqrt((x[3] - x[0]) * (x[3] - x[0]) + (x[4] - x[1]) * (x[4] - x[1]) +
                       (x[5] - x[2]) * (x[5] - x[2]));
  // The added mass is a tensor, diagonal in the member's axes: in global
  // axes it is T' M T, whose diagonal is the mass the member adds to a
  // motion along each global axis, sum_j T(j,i)^2 M(j) (a tube rising 30
  // degrees along x adds a quarter of its transverse mass along x, three
  // quarters along z). Turning the diagonal as a vector would give the
  // direction cosines themselves (a half and 0.87 of it).
  const double* t = m.trot + 9 * Index(e - 1);
  for (int i = 0; i < 3; ++i) {
    double g = 0.0;
    for (int j = 0; j < 3; ++j)
      g += t[3 * i + j] * t[3 * i + j] * r.local[static_cast<std::size_t>(j)];
    r.global[static_cast<std::size_t>(i)] = std::abs(g * r.length);
  }
  counted = true;
  return true;
}

}  // namespace

void PriWda_8(const HydroMassModel& m, int& ierr) {
  const PrintLines out{m.lpu};
  const auto fail = [&] {
    out.blank();
    out("  *** ERROR IN PriWda_8  ***");
    ierr = -1;
  };
  const bool tables = m.level >= 2;
  Vec3 added{}, fluid{}, growth{}, nodal{};
  std::vector<HydroMassElement> counted_elements;
  bool banner = false;
  for (int e = 1; e <= m.nel; ++e) {
    HydroMassElement r;
    bool counted = false;
    if (!hydro_mass_element(m, e, r, counted)) return fail();
    if (!counted) continue;
    const double mi = std::abs(r.mi * r.length), mg = std::abs(r.mg * r.length);
    for (std::size_t i = 0; i < 3; ++i) {
      added[i] += r.global[i];
      fluid[i] += mi;
      growth[i] += mg;
    }
    counted_elements.push_back(r);
    if (!tables) continue;
    if (!banner) {
      banner = true;
      hydro_mass_banner(out);
      out.blank(3);
      out(Edit().x(15).a("----      H  y d r o D y n.     A d d e d  M a s s     ---"));
      out.blank();
      out(Edit()
              .x(10)
              .a("    Elem   LocX      LocY      LocZ")
              .a("      GlbX      GlbY      GlbZ"));
      out(Edit()
              .x(10)
              .a("          [kg/m]    [kg/m]    [kg/m]")
              .a("     [ kg ]    [ kg ]    [ kg ]"));
    }
    Edit row;
    row.x(8).i(m.melex[e - 1], 10);
    for (double v : r.local) row.e(v, 10, 2);
    for (double v : r.global) row.e(v, 10, 2);
    out(row);
  }
  if (tables) {
    bool heading = false;
    for (const HydroMassElement& r : counted_elements) {
      if (!r.hydro) continue;
      if (!heading) {
        heading = true;
        out.blank(3);
        out(Edit().x(15).a("----    I n t e r n a l  and  M a r i n e  G r o w t h  --"));
        out.blank();
        out(Edit().x(10).a("    Elem      Internal Fluid         ").a("    Marine Growth        "));
        out(Edit().x(10).a("            Distributed    Total   ").a("   Distributed   Total   "));
        out(Edit().x(10).a("             [kg/m]        [ kg ]").a("      [kg/m]       [ kg ]"));
      }
      out(Edit()
              .x(8)
              .i(m.melex[r.iel - 1], 10)
              .e(r.mi, 13, 3)
              .e(r.mi * r.length, 13, 3)
              .e(r.mg, 13, 3)
              .e(r.mg * r.length, 13, 3));
    }
  }
  if (counted_elements.empty()) return;
  for (int r = 0; r < m.nnpwnmas && m.twnmas != nullptr; ++r) {
    const double* row = m.twnmas + Index(m.mxtwnmas) * r;
    for (std::size_t i = 0; i < 3; ++i) nodal[i] += row[i];
  }
  if (!banner) hydro_mass_banner(out);
  out.blank(3);
  out(Edit().x(15).a("----    T O T A L    H Y D R O  -  M A S S E S     ----"));
  out.blank();
  out(Edit().x(10).a("  Mass item            ").a("      GlbX        GlbY        GlbZ "));
  out(Edit().x(10).x(23).a("     [ kg ]      [ kg ]      [ kg ]"));
  const auto total_line = [&](std::string_view label, const Vec3& v) {
    out(Edit().x(10).a(label).e(v[0], 12, 3).e(v[1], 12, 3).e(v[2], 12, 3));
  };
  total_line("  HydroDyn Added Mass :", added);
  total_line("  Internal Fluid Mass :", fluid);
  total_line("  Marine Growth  Mass :", growth);
  total_line("  Nodal Added    Mass :", nodal);
  out.blank();
  Vec3 total{};
  for (std::size_t i = 0; i < 3; ++i) total[i] = added[i] + fluid[i] + growth[i] + nodal[i];
  total_line("  Total               :", total);
  bool heading = false;
  for (int r = 0; r < m.nnpwnmas && m.twnmas != nullptr; ++r) {
    const double* row = m.twnmas + Index(m.mxtwnmas) * r;
    if (row[6] + row[7] + row[8] <= 1e-9) continue;
    if (!heading) {
      heading = true;
      out.blank(3);
      out(Edit().x(15).a("----  C o n c e n t r a t e d   M a s s  C o e f  ----"));
      out.blank();
      out(Edit().x(10).a("  Node                 ").a(" CmX         CmY         CmZ  "));
    }
    out(Edit()
            .x(4)
            .i(external_number(m.mnpex, m.mwnmas[r]), 12)
            .x(10)
            .e(row[6], 13, 3)
            .e(row[7], 13, 3)
            .e(row[8], 13, 3));
  }
}

}  // namespace zanto
