// Element templates and joint nodes of the super-element module's mesh.
#include "elements/superelement/superelement_mesh_joints.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "input/keyword_records.h"
#include "model/element_geometry.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kJointMark = 333333;
constexpr int kJointLineSpringKind = 241;
constexpr int kJointShellKind = 100;

std::ptrdiff_t joint_row(int row, int width) {
  return static_cast<std::ptrdiff_t>(row - 1) * width;
}

int joint_template_count(int type, const double* g) {
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 13: return 3;
    case 5: return 2;
    case 9: return nint(g[1]);
    case 14: return 12;
    default: return 1;
  }
}

// Relative position of the node at position p of an element of type t.
double joint_node_position(int t, int p) {
  if (t == 15) return p - 1;
  if (t == 9) return p;
  if (t == 28) return (p + 1) / 2;
  return -1000.0;
}

}  // namespace

void KMB_TmpGeoPnt(int nge, const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr,
                   std::int32_t* mpgeo) {
  mpgeo[0] = 1;
  for (int g = 1; g <= nge; ++g)
    mpgeo[g] = mpgeo[g - 1] + joint_template_count(mgetyp[g - 1], tcrgeo + joint_row(g, mxgepr));
}

void KMB_EtaNodes(int iel, int iloc, int ityp, int nmovnp, const std::int32_t* mastel,
                  const double* eta, int& count, std::int32_t* list, int room, int lpu,
                  int& ierr) {
  count = 0;
  const double r = joint_node_position(ityp, iloc);
  for (int n = 1; n <= nmovnp; ++n) {
    if (mastel[n - 1] != iel) continue;
    const double e = eta[n - 1];
    const bool at = r == 0.0 ? e == 0.0 : (sp(0.99) * r <= e && e <= sp(1.01) * r);
    if (!at) continue;
    if (count == room) {
      write_line(lpu, "*** ERROR IN KMB_EtaNodes ***");
      write_line(lpu, detail_i10(" Mesh nodes at the element node : ", count + 1));
      write_line(lpu, detail_i10(" Room in the node list          : ", room));
      ierr = -1;
      return;
    }
    list[count++] = n;
  }
}

void lib_LIB_JNTNOD(int inp, const std::int32_t* meltyp, const std::int32_t* mnpc,
                    const std::int32_t* mpmnpc, int mxelnp, const std::int32_t* mnelnp,
                    const std::int32_t* melnp, int nmovnp, const std::int32_t* mastel,
                    const double* eta, std::int32_t* nodes, std::int32_t* ptr, int lpu,
                    int& ierr) {
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN lib_LIB_JNTNOD ***");
    ierr = -1;
  };
  const int nelnp = mnelnp[inp - 1];
  ptr[0] = 1;
  if (nelnp > kJointElementsMost) {
    fail();
    write_line(lpu, detail_i10(" Elements at the input node : ", nelnp));
    write_line(lpu, detail_i10(" Most elements at a node    : ", kJointElementsMost));
    return;
  }
  for (int k = 1; k <= nelnp; ++k) {
    const int iel = melnp[joint_row(inp, mxelnp) + k - 1];
    const int first = mpmnpc[iel - 1], last = mpmnpc[iel] - 1;
    int iloc = 0;
    for (int p = first; p <= last && iloc == 0; ++p)
      if (mnpc[p - 1] == inp) iloc = p - first + 1;
    if (iloc == 0) {
      auto line = [](std::string_view text, int v) { return Edit(text).i(v, 10).str(); };
      write_line(kUnitTerminalOut, line(" INP    : ", inp));
      write_line(kUnitTerminalOut, line(" NELNP  : ", nelnp));
      write_line(kUnitTerminalOut, line(" NMOVNP : ", nmovnp));
      write_line(kUnitTerminalOut, line(" IELNP  : ", k));
      write_line(kUnitTerminalOut, line(" IEL    : ", iel));
      write_line(kUnitTerminalOut, line(" IELTYP : ", meltyp[iel - 1]));
      write_line(kUnitTerminalOut, line(" ILOCNP : ", iloc));
      return fail();
    }
    int count = 0, st = 0;
    const int used = ptr[k - 1] - 1;
    KMB_EtaNodes(iel, iloc, meltyp[iel - 1], nmovnp, mastel, eta, count, nodes + used,
                 kJointNodesMost - used, lpu, st);
    if (st != 0) return fail();
    ptr[k] = ptr[k - 1] + count;
  }
}

void MKSHL3(int npoly, int, int mxgepr, int nnp, int, int mxelnp, int mxtgeo, int mxtpar,
            const std::int32_t* mpgeo, const std::int32_t* melgeo, const std::int32_t* mgetyp,
            std::int32_t* mtmpel, const double* expcoo, const std::int32_t* mnpcex,
            const std::int32_t* mpnpcx, const std::int32_t* mastel, const double* vrtxpr,
            int mxvxpr, const double* yzloc, int nmovnp, const double* tcrgeo, double* tmpgeo,
            std::int32_t* mtboun, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* melnp, const std::int32_t* mnelnp,
            const double* eta, const std::int32_t*, int& nceq, int& nmmceq, int lpu, int& ierr) {
  auto prop = [&](int n) { return vrtxpr[joint_row(n, mxvxpr)]; };
  // Templates.
  for (int i = 1; i <= npoly; ++i) {
    const int first = mpnpcx[i - 1], last = mpnpcx[i] - 1;
    if (last - first < 2) continue;
    const int c1 = mnpcex[first - 1], c2 = mnpcex[first], c4 = mnpcex[last - 1];
    const double d12 = DIST2P(expcoo + joint_row(c1, 3), expcoo + joint_row(c2, 3));
    const double d14 = DIST2P(expcoo + joint_row(c1, 3), expcoo + joint_row(c4, 3));
    const int v = nint(prop(c1));
    const int av = v < 0 ? -v : v;
    const double z = yzloc[joint_row(c1, 2) + 1];
    const int kind =
        (v < 0 && nint(prop(c2)) < 0 && nint(prop(c4)) < 0) ? kJointLineSpringKind : kJointShellKind;
    const int m = mastel[c1 - 1];
    const int g = melgeo[m - 1];
    int tmpl = 0;
    double thick = 0.0;
    if (g >= 1) {
      const int b = mpgeo[g - 1];
      const double* w = tcrgeo + joint_row(g, mxgepr) - 1;  // w[k]: word k
      auto word = [&](int k) { return k <= mxgepr ? w[k] : 0.0; };
      tmpl = b;
      switch (mgetyp[g - 1]) {
        case 1: {
          const bool zones = word(7) > 1e-12 && word(8) > 1e-12 && word(8) < 1.0;
          if (zones && v == 2) {
            tmpl = b + 1;
            thick = word(10);
          } else if (zones && v == 3) {
            tmpl = b + 2;
            thick = word(11);
          } else {
            // The wall thickness: a pipe section holds (inner diameter,
            // diameter, wall thickness) in its first three words and
            // nothing in the fourth.
            thick = word(3);
          }
          break;
        }
        case 2:
        case 3: {
          // The plate thicknesses of the section record: an I-profile holds
          // (height, web, top width, top flange, bottom width, bottom
          // flange), a box (height, side walls, bottom flange, top flange,
          // width). |v| = 2 marks the web or side walls, |v| = 3 a flange,
          // the bottom one below the axis (z < 0).
          const bool i_profile = mgetyp[g - 1] == 2;
          if (av == 2) {
            tmpl = b + 2;
            thick = word(2);
          } else if (av == 3 && z < 0.0) {
            tmpl = b + 1;
            thick = word(i_profile ? 6 : 3);
          } else {
            thick = word(4);
          }
          break;
        }
        case 4: {
          // A section given by its properties: the area in word 1, made
          // the wall of the thin tube of that area.
          const double area = word(1);
          const double r = std::sqrt(area / sp(3.14));
          thick = r > 0.0 ? area / (sp(6.28) * r) : 0.0;
          break;
        }
        case 5:
          // An angle is kept as a general section record (flange parts 1
          // to 4, height, top flange, web, bottom flange): |v| = 2 marks
          // the web, |v| = 3 the flange.
          if (av == 2) {
            tmpl = b + 1;
            thick = word(7);
          } else {
            thick = word(6);
          }
          break;
        case 9: {
          double packed = prop(c1), t = 0.0, k = 0.0;
          CPXPAR(packed, t, k, 2);
          const int plate = nint(k);
          if (plate >= 1 && plate <= mpgeo[g] - b) tmpl = b + plate - 1;
          thick = t;
          break;
        }
        case 10: thick = word(1); break;  // a plate thickness record
        default: break;
      }
    }
    std::int32_t* rec = mtmpel + joint_row(i, mxtpar);
    rec[0] = kind;
    rec[1] = m;
    rec[2] = tmpl;
    if (tmpl >= 1) {
      double* tg = tmpgeo + joint_row(tmpl, mxtgeo);
      tg[1] = thick;
      tg[2] = d12;
      tg[3] = d14;
    }
  }
  // Joint nodes.
  std::fill(mtboun, mtboun + nmovnp, 0);
  nceq = 0;
  nmmceq = 0;
  std::vector<std::int32_t> nodes(kJointNodesMost, 0), ptr(kJointElementsMost + 1, 0);
  for (int k = 1; k <= nnp; ++k) {
    std::fill(nodes.begin(), nodes.end(), 0);
    int st = 0;
    lib_LIB_JNTNOD(k, meltyp, mnpc, mpmnpc, mxelnp, mnelnp, melnp, nmovnp, mastel, eta,
                   nodes.data(), ptr.data(), lpu, st);
    if (st != 0) {
      write_line(lpu, "*** ERROR IN MKSHL3 ***");
      ierr = -1;
      return;
    }
    for (int j = 0; j < kJointNodesMost && nodes[static_cast<std::size_t>(j)] >= 1; ++j) {
      nceq += 6;
      nmmceq += 16;
      mtboun[nodes[static_cast<std::size_t>(j)] - 1] = kJointMark;
    }
  }
}

void MKSHL2(std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN MKSHL2 ***");
    ierr = -1;
  };
  ModelArrays a(iw, rw, lpu);
  const int nnp = a.get("NNP"), nel = a.get("NEL"), nge = a.get("NGE");
  const int mxelnp = a.get("MXELNP"), mxgepr = a.get("MXGEPR"), mxtpar = a.get("MXTPAR");
  const int mxtgeo = a.get("MXTGEO"), nmovnp = a.get("NMOVNP"), npoly = a.get("NPOLY");
  const int mxvxpr = a.get("MXVXPR"), mxelm = a.get("MXELM");
  if (!a.book("MPGEO", nge + 1, "STRU", "IN")) return fail();
  const std::int32_t* mgetyp = a.I("MGETYP");
  const double* tcrgeo = a.R("TCRGEO");
  std::int32_t* mpgeo = a.I("MPGEO");
  if (!a.ok()) return fail();
  KMB_TmpGeoPnt(nge, mgetyp, tcrgeo, mxgepr, mpgeo);
  const int ntmpge = mpgeo[nge] - 1;
  a.put("NTMPGE", ntmpge);
  if (!a.book("MTMPEL", mxelm * mxtpar, "STRU", "IN") ||
      !a.book("TMPGEO", mxtgeo * ntmpge, "STRU", "RE") ||
      !a.book("MTBOUN", nmovnp, "STRU", "IN"))
    return fail();
  std::int32_t e = 0;
  for (std::string_view n : {"MTMPEL", "TMPGEO", "MTBOUN"}) ARZERO(iw, n, lpu, e);
  if (e != 0) return fail();
  int nceq = 0, nmmceq = 0, st = 0;
  MKSHL3(npoly, nge, mxgepr, nnp, nel, mxelnp, mxtgeo, mxtpar, a.I("MPGEO"), a.I("MELGEO"),
         a.I("MGETYP"), a.I("MTMPEL"), a.R("EXPCOO"), a.I("MNPCEX"), a.I("MPNPCX"),
         a.I("MASTEL"), a.R("VRTXPR"), mxvxpr, a.R("YZLOC"), nmovnp, a.R("TCRGEO"),
         a.R("TMPGEO"), a.I("MTBOUN"), a.I("MELTYP"), a.I("MNPC"), a.I("MPMNPC"), a.I("MELNP"),
         a.I("MNELNP"), a.R("ETA"), a.I("MPPOLY"), nceq, nmmceq, lpu, st);
  if (!a.ok() || st != 0) return fail();
  a.put("NCEQ", nceq);
  a.put("NMMCEQ", nmmceq);
  if (!a.ok()) return fail();
}

}  // namespace zanto
