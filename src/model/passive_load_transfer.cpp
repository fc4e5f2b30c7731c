// Passive parts and the transfer of their loads (see passive_load_transfer.h).
#include "model/passive_load_transfer.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "model/beam_load_to_nodes.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "model/searches_and_tables.h"
#include "model/section_measures.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kMaxRegionNodes = 1000;
const double kBand = sp(0.0001);

void write(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

const double* point_passive_load_transfer(const double* tcoord, int node) {
  return tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1);
}

// The end load of one beam moved to its nodes: the twelve end values of its
// line load (six values, zeroed here), with the moment of each end force
// about its node (offsets e1, e2 of the ends), added to the node loads.
void beam_load_to_nodes(double* load, const double* xa, const double* xb, const double* e1,
                        const double* e2, double* node_a, double* node_b, int lpu) {
  double d[3];
  for (int c = 0; c < 3; ++c) d[c] = (xb[c] + e2[c]) - (xa[c] + e1[c]);
  double f[12];
  int st = 0;
  WSUM35(d[0], d[1], d[2], load, f, lpu, st);
  for (int i = 0; i < 6; ++i) load[i] = 0.0;
  const double* ends[2] = {e1, e2};
  double* nodes[2] = {node_a, node_b};
  for (int end = 0; end < 2; ++end) {
    const double* e = ends[end];
    const double* fe = f + 6 * end;
    double* n = nodes[end];
    for (int c = 0; c < 3; ++c) n[c] += fe[c];
    n[3] += fe[3] + e[1] * fe[2] - e[2] * fe[1];
    n[4] += fe[4] + e[2] * fe[0] - e[0] * fe[2];
    n[5] += fe[5] + e[0] * fe[1] - e[1] * fe[0];
  }
}

// The beams of one load block selected by `moved`, with the offsets of each
// end from `offset`: their loads moved to the nodes; returns their number.
template <class Selected, class Offset>
int move_beam_block(int nel, const std::int32_t* melecc, const std::int32_t* meltyp,
                    const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                    double* dblock, double* cblock, Selected moved, Offset offset, int lpu) {
  int count = 0;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != 15 || !moved(e)) continue;
    ++count;
    const int first = mpmnpc[e - 1];
    const int na = mnpc[first - 1], nb = mnpc[first];
    double e1[3] = {0, 0, 0}, e2[3] = {0, 0, 0};
    offset(melecc[first - 1], e1);
    offset(melecc[first], e2);
    beam_load_to_nodes(dblock + 6 * static_cast<std::ptrdiff_t>(e - 1),
                       point_passive_load_transfer(tcoord, na),
                       point_passive_load_transfer(tcoord, nb), e1, e2,
                       cblock + 6 * static_cast<std::ptrdiff_t>(na - 1),
                       cblock + 6 * static_cast<std::ptrdiff_t>(nb - 1), lpu);
  }
  return count;
}

double distance_passive_load_transfer(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

int INSLAB(const double* region, const double* c, int lpu, int& ierr) {
  const auto R = v1(region);
  int st = 0;
  const double dist = P3DIST(region + 1, region + 4, region + 7, c, lpu, st);
  if (st != 0) {
    ierr = -1;
    return 0;
  }
  return std::abs(dist) <= R(11) ? 1 : 0;
}

int ELMDEF(const double* region, int iel, int lpu, int& ierr) {
  const auto R = v1(region);
  const int n = nint(R(2));
  if (n < 0) {
    write(lpu, "*** ERROR IN ELMDEF ***");
    ierr = -1;
    return 0;
  }
  for (int i = 1; i <= n; ++i)
    if (nint(R(2 + i)) == iel) return 1;
  return 0;
}

int INCYLR(const double* region, const double* c) {
  const auto R = v1(region);
  const double r = TRIHGT(region + 1, region + 4, c);
  const double s = GTXHIT(region + 1, region + 4, c);
  return (r >= R(8) - kBand && r <= R(9) + kBand && s > -kBand && s < 1.0 + kBand) ? 1 : 0;
}

int SECTIN(const double* region, const double* c) {
  const auto R = v1(region);
  if (c[0] < R(2) || c[0] > R(3)) return 0;
  double theta = std::atan2(c[1], c[2]) * sp(57.29578);
  if (theta < 0.0) theta += 360.0;
  double a1 = R(4), a2 = R(5);
  if (a1 < 0.0) a1 += 360.0;
  if (a2 < 0.0) a2 += 360.0;
  if (a1 < a2) return (theta >= a1 && theta <= a2) ? 1 : 0;
  return (theta >= a1 || theta <= a2) ? 1 : 0;
}

int INCONE(const double* region, const double* c) {
  const auto R = v1(region);
  const double s = GTXHIT(region + 1, region + 4, c);
  if (!(s > -kBand && s < 1.0 + kBand)) return 0;
  return TRIHGT(region + 1, region + 4, c) <= R(8) + s * (R(9) - R(8)) + kBand ? 1 : 0;
}

int INSPHR(const double* region, const double* c) {
  const auto R = v1(region);
  return distance_passive_load_transfer(c, region + 1) <= R(5) + kBand ? 1 : 0;
}

void MKSKP2(const double* region, int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melecc, const double* tcoord, const double* ecc,
            std::int32_t* flag, int lpu, int& ierr) {
  const int k = nint(region[0]);
  for (int e = 0; e < nel; ++e) flag[e] = k >= 0 ? 1 : 0;
  const int mark = k >= 1 ? 0 : 1;
  auto fail = [&] {
    write(lpu, "");
    write(lpu, "");
    write(lpu, "   Error in *EXTREL*  ");
    ierr = -1;
  };
  std::vector<double> x(3 * kMaxRegionNodes);
  for (int e = 1; e <= nel; ++e) {
    const int n = mpmnpc[e] - mpmnpc[e - 1];
    if (n > kMaxRegionNodes) return fail();
    const int code = std::abs(k);
    if (code < 1 || code > 7) return fail();
    if (n < 1) continue;
    int st = 0;
    COOELM(e, x.data(), mnpc, mpmnpc, melecc, tcoord, ecc, 9, kMaxRegionNodes, lpu, st);
    if (st != 0) return fail();
    double c[3] = {0, 0, 0};
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < 3; ++i) c[i] += x[static_cast<std::size_t>(3 * j + i)] / n;
    int inside = 0;
    switch (code) {
      case 1: inside = NINBOX(region, c, 1) > 0 ? 1 : 0; break;
      case 2: inside = INSLAB(region, c, lpu, st); break;
      case 3: inside = ELMDEF(region, e, lpu, st); break;
      case 4: inside = INCYLR(region, c); break;
      case 5: inside = SECTIN(region, c); break;
      case 6: inside = INCONE(region, c); break;
      default: inside = INSPHR(region, c); break;
    }
    if (st != 0) return fail();
    if (inside == 1) flag[e - 1] = mark;
  }
}

void NSTLOA(int nel, int nnp, int nldcs, int nexp, const std::int32_t* melecc,
            const std::int32_t* mdl2nl, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, const double* ecc, double* dloadi,
            double* cloadi, int iskip, int lpu, int&) {
  if (nexp == 0) return;
  // The offset stands in the matrix form of the entry (values 8, 3, 4).
  auto offset = [&](int entry, double* e) {
    if (entry <= 0) return;
    const double* m = ecc + 9 * static_cast<std::ptrdiff_t>(entry - 1);
    e[0] = m[7], e[1] = m[2], e[2] = m[3];
  };
  auto moved = [&](int e) { return mdl2nl[e - 1] == 1; };
  int count = 0;
  for (int lc = iskip + 1; lc <= iskip + nldcs; ++lc) {
    count = move_beam_block(nel, melecc, meltyp, mnpc, mpmnpc, tcoord,
                            dloadi + 6 * static_cast<std::ptrdiff_t>(lc - 1) * nel,
                            cloadi + 6 * static_cast<std::ptrdiff_t>(lc - 1) * nnp, moved, offset,
                            lpu);
  }
  if (nldcs >= 1 && count != nexp) {
    const std::string line = Edit("***Warning. Only ")
                                 .i(count, 6)
                                 .a(" of ")
                                 .i(nexp, 6)
                                 .a(" nonstructural element loads moved to nodes.")
                                 .str();
    write(lpu, line);
    if (lpu != kUnitTerminalOut) write(kUnitTerminalOut, line);
  }
}

void LDTNOD_2(int nel, int nnp, int nldcs, int nexp, const std::int32_t* melecc,
              const std::int32_t* flag, const std::int32_t* meltyp, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const double* ecc,
              double* dloadi, double* cloadi, int iskip, int lpu, int& ierr) {
  auto offset = [&](int entry, double* e) {
    if (entry <= 0) return;
    ECCXYZ(ecc + 9 * static_cast<std::ptrdiff_t>(entry - 1), 9, e[0], e[1], e[2]);
  };
  auto moved = [&](int e) { return flag[e - 1] == 1; };
  for (int lc = iskip + 1; lc <= iskip + nldcs; ++lc) {
    const int count = move_beam_block(nel, melecc, meltyp, mnpc, mpmnpc, tcoord,
                                      dloadi + 6 * static_cast<std::ptrdiff_t>(lc - 1) * nel,
                                      cloadi + 6 * static_cast<std::ptrdiff_t>(lc - 1) * nnp,
                                      moved, offset, lpu);
    if (count != nexp) {
      ierr = -1;
      ZANERR("LDTNOD_2", -1, nexp, count, 0.0, 0.0, "ILLEGAL NO. OF NONSTRU ELEMENTS ", 0, lpu);
      return;
    }
  }
}

void LDCON1(int nldcs, double* cloadi, double* dloadi, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* melecc, const std::int32_t* flag,
            const double* tcoord, const double* ecc, int nnp, int nel, const std::int32_t* mlotyp,
            int lpu, int& ierr) {
  constexpr int kMaxNodes = 20;
  for (int lc = 1; lc <= nldcs; ++lc) {
    for (int e = 1; e <= nel; ++e) {
      const int f = flag[e - 1];
      if (f != 9 && f != 24 && f != 25) continue;
      double* load = dloadi + 6 * (static_cast<std::ptrdiff_t>(lc - 1) * nel + (e - 1));
      if (std::abs(load[0]) + std::abs(load[1]) + std::abs(load[2]) + std::abs(load[3]) < 1e-20)
        continue;
      double t[9], xloc[3 * kMaxNodes];
      std::int32_t nodes[kMaxNodes];
      int n = 0, st = 0;
      // The node count is checked before the plane system fills its points.
      GTELNP(e, mnpc, mpmnpc, n, nodes, kMaxNodes, lpu, st);
      if (st == 0) QTRANS(e, melecc, tcoord, ecc, mpmnpc, mnpc, t, xloc, lpu, st);
      if (st != 0) {
        write(lpu, "*** ERROR IN LDCON1 ***");
        ierr = -1;
        return;
      }
      const double a = POLARE(n, xloc) / n;
      const bool pressure = mlotyp[static_cast<std::ptrdiff_t>(lc - 1) * nel + (e - 1)] != 0;
      double g[3] = {load[0], load[1], load[2]};
      double p[6];
      for (int i = 0; i < 6; ++i) p[i] = load[i], load[i] = 0.0;
      for (int k = 0; k < n; ++k) {
        double force[3];
        if (pressure) {
          // Local normal force a p_k turned to global axes: T^T (0, 0, a p_k).
          const double fz = k < 6 ? a * p[k] : 0.0;
          for (int j = 0; j < 3; ++j) force[j] = t[3 * j + 2] * fz;
        } else {
          for (int j = 0; j < 3; ++j) force[j] = a * g[j];
        }
        double* node = cloadi + 6 * (static_cast<std::ptrdiff_t>(lc - 1) * nnp + (nodes[k] - 1));
        for (int j = 0; j < 3; ++j) node[j] += force[j];
      }
    }
  }
}

void Mk_MSN2KN(const std::int32_t* mpmnpc, const std::int32_t* mnpc, const double* tcoord, int nnp,
               const std::int32_t* keep, int& nmap, std::int32_t* map, std::int32_t* list,
               int nelg, int lpu, int& ierr) {
  nmap = 0;
  for (int d = 1; d <= nnp; ++d) {
    if (keep[d - 1] == 1) continue;
    const double* xd = point_passive_load_transfer(tcoord, d);
    int nlist = 0, first = 0;
    for (int e = FSTSEG(d, mpmnpc, mnpc, 1, nelg); e > 0; e = FSTSEG(d, mpmnpc, mnpc, e + 1, nelg)) {
      if (first == 0) first = e;
      for (int j = mpmnpc[e - 1]; j < mpmnpc[e]; ++j) list[nlist++] = mnpc[j - 1];
      if (e >= nelg) break;
    }
    int target = 0;
    if (nlist == 0) {
      target = NEARFL(xd, tcoord, nnp, keep);
    } else {
      double best = 1e35;
      for (int i = 0; i < nlist; ++i) {
        const int n = list[i];
        if (keep[n - 1] == 0) continue;
        const double dist =
            distance_passive_load_transfer(xd, point_passive_load_transfer(tcoord, n));
        if (dist < best) best = dist, target = n;
      }
      if (target == 0) {
        write(kUnitTerminalOut, "");
        write(kUnitTerminalOut, "Warning ");
        write(kUnitTerminalOut, Edit("No Kept nodes found for group").i(first, 3));
        write(kUnitTerminalOut, "Starts Search among all nodes");
        target = NEARFL(xd, tcoord, nnp, keep);
      }
    }
    if (target == 0) {
      write(lpu, "*** ERROR IN Mk_MSN2KN ***");
      ierr = -1;
      return;
    }
    map[2 * nmap] = d;
    map[2 * nmap + 1] = target;
    ++nmap;
  }
}

void LdCon2(int nldcs, double* cloadi, const double* tcoord, int nnp, const std::int32_t* keep,
            int& nmap, std::int32_t* map, int usemap, int lpu, int& ierr) {
  if (usemap == 0) {
    nmap = 0;
    for (int g = 1; g <= nnp; ++g) {
      if (keep[g - 1] == 1) continue;
      const int h = NEARFL(point_passive_load_transfer(tcoord, g), tcoord, nnp, keep);
      if (h == 0) {
        write(lpu, "*** ERROR IN LdCon2 ***");
        ierr = -1;
        return;
      }
      map[2 * nmap] = g;
      map[2 * nmap + 1] = h;
      ++nmap;
    }
  }
  for (int i = 0; i < nmap; ++i) {
    const int g = map[2 * i], h = map[2 * i + 1];
    const double* xg = point_passive_load_transfer(tcoord, g);
    const double* xh = point_passive_load_transfer(tcoord, h);
    const double d[3] = {xg[0] - xh[0], xg[1] - xh[1], xg[2] - xh[2]};
    for (int lc = 1; lc <= nldcs; ++lc) {
      double* block = cloadi + 6 * static_cast<std::ptrdiff_t>(lc - 1) * nnp;
      double* from = block + 6 * static_cast<std::ptrdiff_t>(g - 1);
      double* to = block + 6 * static_cast<std::ptrdiff_t>(h - 1);
      const double* f = from;
      to[0] += f[0], to[1] += f[1], to[2] += f[2];
      to[3] += from[3] + d[1] * f[2] - d[2] * f[1];
      to[4] += from[4] + d[2] * f[0] - d[0] * f[2];
      to[5] += from[5] + d[0] * f[1] - d[1] * f[0];
      for (int j = 0; j < 6; ++j) from[j] = 0.0;
    }
  }
}

void LdCon00(int nldcs, double* cloadi, double* dloadi_shells, double* dloadi_beams,
             const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melecc,
             const std::int32_t* meltyp, const double* tcoord, const double* ecc, int nnp, int nel,
             const std::int32_t* keep, const std::int32_t* kepel, std::int32_t* flag,
             const std::int32_t* mlotyp, int& nmap, std::int32_t* map, int lpu, int& ierr) {
  int nexp = 0;
  for (int e = 0; e < nel; ++e) {
    flag[e] = (meltyp[e] == 15 && kepel[e] == 0) ? 1 : 0;
    nexp += flag[e];
  }
  int st = 0;
  LDTNOD_2(nel, nnp, nldcs, nexp, melecc, flag, meltyp, mnpc, mpmnpc, tcoord, ecc, dloadi_beams,
           cloadi, 0, lpu, st);
  if (st == 0) {
    for (int e = 0; e < nel; ++e) {
      const int t = meltyp[e];
      flag[e] = ((t == 9 || t == 24 || t == 25) && kepel[e] == 0) ? 9 : 0;
    }
    LDCON1(nldcs, cloadi, dloadi_shells, mnpc, mpmnpc, melecc, flag, tcoord, ecc, nnp, nel, mlotyp,
           lpu, st);
  }
  if (st != 0) {
    write(lpu, "*** ERROR IN LdCon00 ***");
    ierr = -1;
    return;
  }
  LdCon2(nldcs, cloadi, tcoord, nnp, keep, nmap, map, nmap != 0 ? 1 : 0, lpu, ierr);
}

void PRISKN(int nmap, const std::int32_t* map, const std::int32_t* mnpex, int lpu) {
  const std::string indent = edit_x(20);
  write(lpu, "");
  write(lpu, "");
  write(lpu, indent + " ---------------------------------------");
  write(lpu, Edit(indent + " Number of Skipped Nodes : ").i(nmap, 10));
  write(lpu, indent);
  write(lpu, indent + "   Load on       is transferred to ");
  write(lpu, indent + "   Node          Node           ");
  for (int i = 0; i < nmap; ++i)
    write(lpu, Edit(indent).i(mnpex[map[2 * i] - 1], 10).x(6).i(mnpex[map[2 * i + 1] - 1], 10));
  write(lpu, indent + " =======================================");
}

}  // namespace zanto
