// Element records of the structural file format (see qaf_element_writer.h).
#include "formats/qaf/qaf_element_writer.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/member_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// How a group's records are laid out.
enum class ElementRecord {
  Beam, ZeroBeam, SpringToGround, Membrane, QuadShell, EightNodeShell, TriShell, Solid,
  Super, BuoyElem, BuoyElem4, Vessel, ZeroSpring, Equip4, Equip1, Equip2
};

struct ElementGroup {
  std::initializer_list<int> types;
  ElementRecord record;
  std::string_view titles;
};

constexpr std::string_view kBeamTitles =
    "            Elem ID     np1      np2   material   geom    lcoor    ecc1    ecc2";
constexpr std::string_view kShellTitles =
    "            Elem ID     np1      np2      np3      np4    mater   geom      ec1    ec2    "
    "ec3    ec4 ";

const ElementGroup kElementGroups[] = {
    {{15, 491}, ElementRecord::Beam, kBeamTitles},
    {{-15}, ElementRecord::ZeroBeam, kBeamTitles},
    {{18, 48}, ElementRecord::SpringToGround,
     "            Elem ID     np1   material    lcoor   ecc1  "},
    {{9}, ElementRecord::Membrane, kShellTitles},
    {{24, 134}, ElementRecord::QuadShell, kShellTitles},
    {{28}, ElementRecord::EightNodeShell, kShellTitles},
    {{25, 133}, ElementRecord::TriShell,
     "            Elem ID    np1     np2     np3  mater geom ec1 ec2 ec3 "},
    {{26}, ElementRecord::TriShell,
     "            Elem ID    np1     np2     np3  mater geom ec1 ec2 ec3 "},
    {{21}, ElementRecord::Solid,
     "       Elem ID     np1    np2    np3    np4    np5    np6    np7    np8   mater"},
    {{70}, ElementRecord::Super, "            Elem ID     nnod       np1 .... np_nnod"},
    {{101}, ElementRecord::BuoyElem, "            Elem ID     np1   material    Geo           "},
    {{104}, ElementRecord::BuoyElem4,
     "            Elem ID     np1      np2      np3      np4      mater   geom "},
    {{120}, ElementRecord::Vessel, "            Elem ID     np1      np2   material   geom   "},
    {{49, 495, 498}, ElementRecord::ZeroSpring, kBeamTitles},
    {{150}, ElementRecord::Equip4,
     "            Elem ID     np1      np2      np3      np4      mater   geom "},
    {{151}, ElementRecord::Equip1, "            Elem ID     np1   material    Geo           "},
    {{152}, ElementRecord::Equip2, "            Elem ID     np1      np2   material   geom "},
};

// Types that are counted as known though no group writes them.
constexpr int kUnwrittenTypes[] = {9999};

bool qaf_element_writer_in(std::initializer_list<int> types, int t) {
  for (int u : types)
    if (u == t) return true;
  return false;
}

void qaf_element_writer_heading(int lpu, std::string_view titles) {
  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'" + std::string(titles));
}

// A line of integers, each with its width.
struct Fields {
  Edit line;
  explicit Fields(std::string_view start) : line(start) {}
  Fields& put(std::initializer_list<std::int32_t> values, int width) {
    for (std::int32_t v : values) line.i(v, width);
    return *this;
  }
};

// The model arrays an element record reads.
struct ElementSource {
  const std::int32_t *meltyp, *melmat, *melgeo, *melecc, *melloc, *mnpc, *mpmnpc, *melex,
      *mnpex, *mexgeo, *mexmat, *mexecc, *mexloc, *mextra;

  // The external number of a positive internal reference, else the value.
  static std::int32_t ext(const std::int32_t* list, std::int32_t ref) {
    return ref > 0 ? list[ref - 1] : ref;
  }
  int first(int iel) const { return mpmnpc[iel - 1]; }
  int nodes(int iel) const { return NENTRY(iel, mpmnpc); }
  std::int32_t node(int iel, int k) const { return mnpex[mnpc[first(iel) + k - 2] - 1]; }
  std::int32_t ecc(int iel, int k) const { return ext(mexecc, melecc[first(iel) + k - 2]); }
  std::int32_t mat(int iel) const { return mexmat[melmat[iel - 1] - 1]; }
  std::int32_t mat_if_positive(int iel) const { return ext(mexmat, melmat[iel - 1]); }
  std::int32_t geo(int iel) const { return mexgeo[melgeo[iel - 1] - 1]; }
  std::int32_t loc(int iel) const { return ext(mexloc, melloc[iel - 1]); }
  std::int32_t tra(int iel) const { return ext(mextra, melloc[iel - 1]); }
};

// True when an element needs the wide (I10) fields.
bool qaf_element_writer_wide(const ElementSource& s, int iel) {
  if (s.melex[iel - 1] >= 100000000) return true;
  for (int k = 1; k <= s.nodes(iel); ++k) {
    if (s.node(iel, k) >= 100000000) return true;
    const std::int32_t e = s.melecc[s.first(iel) + k - 2];
    if (e > 0 && s.mexecc[e - 1] >= 1000000) return true;
  }
  const int t = s.meltyp[iel - 1];
  const std::int32_t m = s.melmat[iel - 1], g = s.melgeo[iel - 1], l = s.melloc[iel - 1];
  if (m > 0 && s.mexmat[m - 1] >= 1000000) return true;
  if (g > 0 && s.mexgeo[g - 1] >= 1000000) return true;
  if (l > 0 && (t == 18 || t == 48 ? s.mextra : s.mexloc)[l - 1] >= 1000000) return true;
  return false;
}

// Eccentricities of nodes 1..n of an element, and whether any is set.
std::vector<std::int32_t> qaf_element_writer_eccs(const ElementSource& s, int iel, int n,
                                                  bool& any) {
  std::vector<std::int32_t> e;
  std::int64_t sum = 0;
  for (int k = 1; k <= n; ++k) {
    e.push_back(s.ecc(iel, k));
    sum += e.back();
  }
  any = sum != 0;
  return e;
}

void qaf_element_writer_record(int lpu, const ElementSource& s, ElementRecord r, int iel,
                               bool wide) {
  const std::int32_t id = s.melex[iel - 1];
  const int w = wide ? 10 : 9;
  switch (r) {
    case ElementRecord::Beam:
    case ElementRecord::ZeroBeam: {
      const std::string_view key = r == ElementRecord::Beam ? " BEAM     " : "#BEAM     ";
      const std::int32_t lcoor = s.loc(iel), e1 = s.ecc(iel, 1), e2 = s.ecc(iel, 2);
      Fields f(key);
      f.put({id, s.node(iel, 1), s.node(iel, 2), s.mat(iel), s.geo(iel)}, w);
      if (lcoor + e1 + e2 == 0) {
      } else if (e1 + e2 == 0 && lcoor > 0) {
        f.put({lcoor}, wide ? 10 : 8);
      } else {
        f.put({lcoor, e1, e2}, wide ? 10 : 8);
      }
      unit_write_line(lpu, f.line.str());
      break;
    }
    case ElementRecord::SpringToGround: {
      const std::int32_t lcoor = s.tra(iel), e1 = s.ecc(iel, 1);
      Fields f(" SPRNG2GR ");
      f.put({id, s.node(iel, 1), s.mat(iel)}, w);
      if (lcoor + e1 == 0) {
      } else if (e1 == 0 && lcoor > 0) {
        f.put({lcoor}, w);
      } else {
        f.put({lcoor, e1}, w);
      }
      unit_write_line(lpu, f.line.str());
      break;
    }
    case ElementRecord::Membrane:
    case ElementRecord::QuadShell:
    case ElementRecord::TriShell: {
      const int n = r == ElementRecord::TriShell ? 3 : 4;
      const std::string_view key = r == ElementRecord::Membrane ? " MEMBRANE "
                                   : n == 4                     ? " QUADSHEL "
                                                                : " TRISHELL ";
      Fields f(key);
      f.put({id}, w);
      for (int k = 1; k <= n; ++k) f.put({s.node(iel, k)}, w);
      f.put({s.mat(iel), s.geo(iel)}, w);
      bool any = false;
      const std::vector<std::int32_t> e = qaf_element_writer_eccs(s, iel, n, any);
      if (any && (wide || r == ElementRecord::Membrane)) {
        for (std::int32_t v : e) f.put({v}, wide ? 10 : 7);
        unit_write_line(lpu, f.line.str());
      } else {
        unit_write_line(lpu, f.line.str());
        if (any) {
          Fields c("");
          c.line.x(44);
          for (std::int32_t v : e) c.put({v}, 9);
          unit_write_line(lpu, c.line.str());
        }
      }
      break;
    }
    case ElementRecord::EightNodeShell: {
      Fields f(" QUADSHEL ");
      f.put({id, s.node(iel, 1), s.node(iel, 3), s.node(iel, 5), s.node(iel, 7), s.mat(iel),
             s.geo(iel)},
            9);
      unit_write_line(lpu, f.line.str());
      // Each corner keeps its own eccentricity: the entries of nodes 1, 3,
      // 5 and 7, in the order the corners are written.
      const std::vector<std::int32_t> e = {s.ecc(iel, 1), s.ecc(iel, 3), s.ecc(iel, 5),
                                           s.ecc(iel, 7)};
      const bool any = e[0] + e[1] + e[2] + e[3] != 0;
      if (any) {
        Fields c("");
        c.line.x(44);
        for (std::int32_t v : e) c.put({v}, 9);
        unit_write_line(lpu, c.line.str());
      }
      break;
    }
    case ElementRecord::Solid: {
      Fields f(" SOLID8 ");
      f.put({id}, 8);
      for (int k = 1; k <= 8; ++k) f.put({s.node(iel, k)}, 7);
      f.put({s.mat(iel)}, 8);
      unit_write_line(lpu, f.line.str());
      break;
    }
    case ElementRecord::Super: {
      const int n = s.nodes(iel);
      unit_write_line(lpu, Fields(" SUPERELM ").put({id, n}, 9).line.str());
      for (int k = 1; k <= n; k += 4) {
        Fields c("");
        c.line.x(30);
        for (int j = k; j <= n && j < k + 4; ++j) c.put({s.node(iel, j)}, 9);
        unit_write_line(lpu, c.line.str());
      }
      unit_write_line(lpu, "'            Mater. ID ");
      Fields m("");
      m.line.x(10);
      unit_write_line(lpu, m.put({s.mat_if_positive(iel)}, 9).line.str());
      break;
    }
    case ElementRecord::BuoyElem:
    case ElementRecord::Equip1:
      unit_write_line(lpu, Fields(r == ElementRecord::BuoyElem ? " BUOYELEM " : " Equip_1N ")
                               .put({id, s.node(iel, 1), s.mat_if_positive(iel), s.geo(iel)}, 9)
                               .line.str());
      break;
    case ElementRecord::BuoyElem4:
    case ElementRecord::Equip4:
      unit_write_line(lpu, Fields(r == ElementRecord::BuoyElem4 ? " BUOYELM4 " : " Equip_4N ")
                               .put({id, s.node(iel, 1), s.node(iel, 2), s.node(iel, 3),
                                     s.node(iel, 4), s.mat_if_positive(iel), s.geo(iel)},
                                    9)
                               .line.str());
      break;
    case ElementRecord::Vessel:
    case ElementRecord::Equip2:
      unit_write_line(lpu, Fields(r == ElementRecord::Vessel ? " VESSEL   " : " Equip_2N ")
                               .put({id, s.node(iel, 1), s.node(iel, 2), s.mat_if_positive(iel),
                                     s.geo(iel)},
                                    9)
                               .line.str());
      break;
    case ElementRecord::ZeroSpring: {
      const std::int32_t e1 = s.ecc(iel, 1), e2 = s.ecc(iel, 2);
      Fields f(" BEAM     ");
      f.put({id, s.node(iel, 1), s.node(iel, 2), s.mat(iel), s.geo(iel)}, w);
      if (e1 + e2 != 0) f.put({0, e1, e2}, wide ? 10 : 8);
      unit_write_line(lpu, f.line.str());
      break;
    }
  }
}

void qaf_element_writer_zero_spring_banner(int lpu) {
  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'       --------------------------------------------");
  unit_write_line(lpu, "'       ----  Z e r o  L e n g t h  S p r i n g s --");
  unit_write_line(lpu, "'       ----   (Bearing, PlastSpri or MREF)     ----");
  unit_write_line(lpu, "'       --------------------------------------------");
}

}  // namespace

void UWRELM(int nel, const std::int32_t* meltyp, const std::int32_t* melmat,
            const std::int32_t* melgeo, const std::int32_t* melecc, const std::int32_t* melloc,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melex,
            const std::int32_t* mnpex, const std::int32_t* mexgeo, const std::int32_t* mexmat,
            const std::int32_t* mexecc, const std::int32_t* mexloc, std::int32_t* ids,
            std::int32_t* iorder, int nnp, const double* tcoord, int is82q4, int iaddex,
            const std::int32_t* mextra, int lpuqaf, int& ierr) {
  ierr = 0;
  const ElementSource s{meltyp, melmat, melgeo, melecc, melloc, mnpc,   mpmnpc,
                        melex,  mnpex,  mexgeo, mexmat, mexecc, mexloc, mextra};
  auto fail = [&]() {
    write_error_in(lpuqaf, "UWRELM", {.indent = 2, .empty_line_before = true});
    ierr = -1;
  };

  // 1. Every element must belong to a known type.
  int known = 0;
  for (int iel = 1; iel <= nel; ++iel) {
    const int t = meltyp[iel - 1];
    bool found = false;
    for (int u : kUnwrittenTypes) found = found || u == t;
    for (const ElementGroup& g : kElementGroups) found = found || qaf_element_writer_in(g.types, t);
    if (found) ++known;
  }
  if (known != nel) {
    unit_write_line(lpuqaf, "");
    unit_write_line(lpuqaf, "#  WARNING from UWRELM: Elements missing !");
    unit_write_line(lpuqaf, "");
  }

  // 2. Wide fields for the whole file when one element needs them.
  bool wide = false;
  for (int iel = 1; iel <= nel && !wide; ++iel) wide = qaf_element_writer_wide(s, iel);

  // 3. The groups in their order.
  int split = 0;
  for (const ElementGroup& g : kElementGroups) {
    int n = 0;
    for (int iel = 1; iel <= nel; ++iel)
      if (qaf_element_writer_in(g.types, meltyp[iel - 1])) ids[n++] = melex[iel - 1];
    if (n == 0) continue;
    const bool wide_form =
        wide && (g.record == ElementRecord::Beam || g.record == ElementRecord::ZeroBeam ||
                 g.record == ElementRecord::SpringToGround ||
                 g.record == ElementRecord::Membrane || g.record == ElementRecord::QuadShell ||
                 g.record == ElementRecord::TriShell || g.record == ElementRecord::ZeroSpring);
    if (g.record == ElementRecord::ZeroSpring) qaf_element_writer_zero_spring_banner(lpuqaf);
    if (g.record == ElementRecord::ZeroBeam) {
      // The warning takes the place of the heading's first line.
      unit_write_line(lpuqaf, "'");
      unit_write_line(lpuqaf, "' *** Warning ! Beams with Zero Length ****");
      unit_write_line(lpuqaf, "'" + std::string(g.titles));
    } else {
      qaf_element_writer_heading(lpuqaf, g.titles);
    }

    if (g.record == ElementRecord::Super ||
        (g.record == ElementRecord::EightNodeShell && is82q4 == 1)) {
      // In internal order.
      for (int iel = 1; iel <= nel; ++iel) {
        if (!qaf_element_writer_in(g.types, meltyp[iel - 1])) continue;
        if (g.record == ElementRecord::Super) {
          qaf_element_writer_record(lpuqaf, s, g.record, iel, false);
          continue;
        }
        ++split;
        const int inew = nnp + split;
        const std::int32_t centre = inew + iaddex;
        std::int32_t iconn[16], iptr[5];
        double xc[3];
        int st = 0;
        MOD_0206(iel, inew, mnpc, mpmnpc, tcoord, iconn, iptr, xc, lpuqaf, st);
        if (st != 0) return fail();
        unit_write_line(lpuqaf, "");
        unit_write_line(lpuqaf,
                        Edit(" NODE     ").i(centre, 10).f(xc[0], 15, 3).f(xc[1], 15, 3)
                            .f(xc[2], 15, 3).str());
        unit_write_line(lpuqaf, "");
        for (int q = 0; q < 4; ++q) {
          Fields f(" QUADSHEL ");
          f.put({iaddex + 4 * (split - 1) + q + 1}, 9);
          for (int k = 0; k < 4; ++k) {
            const std::int32_t nd = iconn[4 * q + k];
            f.put({nd <= nnp ? mnpex[nd - 1] : centre}, 9);
          }
          f.put({s.mat(iel), s.geo(iel)}, 9);
          unit_write_line(lpuqaf, f.line.str());
        }
      }
      continue;
    }
    if (g.record == ElementRecord::EightNodeShell && is82q4 != 0) continue;

    for (int i = 0; i < n; ++i) iorder[i] = 0;
    int st = 0;
    RNKPOS(n, 0, ids, iorder, lpuqaf, st);
    if (st != 0) return fail();
    for (int p = 0; p < n; ++p) {
      if (iorder[p] < 1 || iorder[p] > n) return fail();
      const int iel = IPOSIN(ids[iorder[p] - 1], melex, nel);
      if (iel < 1) return fail();
      qaf_element_writer_record(lpuqaf, s, g.record, iel, wide_form);
    }
  }
}

void MOD_0206(int iel, int inew, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, std::int32_t* iconn, std::int32_t* iptr, double* xc, int lpu,
              int& ierr) {
  ierr = 0;
  const int first = mpmnpc[iel - 1];
  if (mpmnpc[iel] - first != 8) {
    ierr = -1;
    return;
  }
  int np[9];
  for (int k = 1; k <= 8; ++k) np[k] = mnpc[first + k - 2];
  const int nc = inew;
  const int conn[16] = {np[1], np[2], nc,    np[8], np[2], np[3], np[4], nc,
                        nc,    np[4], np[5], np[6], np[8], nc,    np[6], np[7]};
  for (int k = 0; k < 16; ++k) iconn[k] = conn[k];
  for (int k = 0; k < 5; ++k) iptr[k] = 4 * k + 1;

  auto at = [&](int k) { return tcoord + 3 * std::size_t(np[k] - 1); };
  double t[9];
  int st = 0;
  TRAN3P(at(1), at(3), at(7), t, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, 1, "*** ERROR IN MOD_0206 ***", "Store");
    ierr = -1;
    return;
  }
  // Local coordinates relative to corner 1.
  double local[9][3];
  double work[3];
  for (int k = 1; k <= 8; ++k) {
    for (int c = 0; c < 3; ++c) local[k][c] = at(k)[c] - at(1)[c];
    VECTRA(t, local[k], work, 3, 3, 1, 1, lpu, st);
  }
  double centre[3] = {0.0, 0.0, 0.0};
  for (int k : {1, 3, 5, 7})
    for (int c = 0; c < 2; ++c) centre[c] += 0.25 * local[k][c];
  const double z26 = 0.5 * (local[2][2] + local[6][2]);
  const double z48 = 0.5 * (local[4][2] + local[8][2]);
  centre[2] = std::abs(z48) > std::abs(z26) ? z48 : z26;
  VECTRA(t, centre, work, 3, 3, 1, 2, lpu, st);
  for (int c = 0; c < 3; ++c) xc[c] = centre[c] + at(1)[c];
}

}  // namespace zanto
