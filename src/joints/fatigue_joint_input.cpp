// The "FATIGUE" input and the preparation of every fatigue joint: chord and
// brace identification, the joint axes with the braces too flat on the chord
// dropped, and the connection records and joint-record headers of the
// fatigue data set (see fatigue_joints.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "data/work_array_store.h"
#include "input/keyword_records.h"
#include "input/record_processing.h"
#include "joints/chord_end_eccentricities.h"
#include "joints/fatigue_joints.h"
#include "joints/joint_input.h"
#include "joints/joint_records.h"
#include "joints/joint_shell_geometry.h"
#include "model/plane_axes.h"
#include "model/section_measures.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Formulation code that marks a connection whose fatigue code is not yet
// written.
constexpr int kFatPendingCode = -4;
// Slope below which a brace counts as too flat on the chord, on the first
// pass and on the pass over the braces kept.
constexpr double kFatSlopeFirst = 0.17;
// Lower than the first limit, so a brace that passed the first time is not lost to the second
// pass: slope 0.2 passes both, while 0.12 is already gone after the first.
constexpr double kFatSlopeKept = 0.1;
// Relative size below which a brace counts as perpendicular to the chord.
constexpr double kFatPerpendicular = 1e-5;
// The right angle that the brace inclination is measured from.
constexpr double kFatRightAngle = 1.570796;
// Reals per eccentricity entry.
constexpr int kFatEccWords = 9;
// Terminal unit of the warnings.
constexpr int kFatTerminal = 6;
// Array slots of the fatigue data set's store.
constexpr int kFatDataSetSlots = 28;

void fat_error(int lpu, std::string_view routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

}  // namespace

int Elm_AllOfGeoType(const std::int32_t* list, int n, const std::int32_t* melgeo,
                     const std::int32_t* mgetyp, int itype) {
  // An empty list gives 1. The index tests stand before the look-up they guard, so an element or
  // geometry number below 1 gives 0 without being used as an index.
  for (int k = 0; k < n; ++k) {
    const int e = list[k];
    if (e < 1 || melgeo[e - 1] < 1 || mgetyp[melgeo[e - 1] - 1] != itype) return 0;
  }
  return 1;
}

// Takes the largest tube diameter as the mark of the chord, looks for an element in line with a
// tube of that size, and calls the remaining elements braces, in their list order.
void ProFat_02(int node, const JointModel& d, int& chord1, int& chord2, std::int32_t* braces,
               int& nb, int lpu, int& ierr) {
  const int count = d.mnelnp[node - 1];
  const std::int32_t* at = d.melnp + static_cast<std::ptrdiff_t>(node - 1) * d.mxelnp;
  auto node_line = [&] {
    write_line(lpu, int_line("   Node number (external)          : ", d.mnpex[node - 1]));
  };
  auto fail = [&](std::initializer_list<std::string_view> before, bool breaking = false) {
    fat_error(lpu, "ProFat_02");
    for (std::string_view s : before) write_line(lpu, s);
    node_line();
    if (breaking) write_line(lpu, "   are breaking in the joint         ");
    ierr = -1;
  };
  if (Elm_AllOfGeoType(at, count, d.melgeo, d.mgetyp, 1) == 0) {
    return fail({"   Non_Tube elements connected to "});
  }
  // The start value is below any real diameter, so a node without elements, which passes the tube
  // test, is caught right after the loop.
  double dmax = -1.0;
  for (int k = 0; k < count; ++k) dmax = std::max(dmax, d.cross(d.melgeo[at[k] - 1])[1]);
  if (dmax < 0.0) return fail({});
  std::vector<int> cand;
  for (int k = 0; k < count; ++k) {
    if (RELEQU(d.cross(d.melgeo[at[k] - 1])[1], dmax, 1e-6) == 1) cand.push_back(at[k]);
  }
  auto in_line = [&](int a, int b) {
    int st = 0;
    return MEMGAP(a, b, d.mnpc, d.mpmnpc, d.meltyp, d.melecc, d.tcoord, d.ecc, kFatEccWords,
                  sp(0.99), lpu, st) == -1;
  };
  chord1 = chord2 = 0;
  // One largest tube: its partner may be thinner, and the first element in line wins. With
  // diameters 1.0, 0.8 and 0.5, the 1.0 tube is chord1 and the others are tried in list order, not
  // by size.
  if (cand.size() == 1) {
    chord1 = cand[0];
    for (int k = 0; k < count && chord2 == 0; ++k) {
      if (at[k] != chord1 && in_line(chord1, at[k])) chord2 = at[k];
    }
    if (chord2 == 0) return fail({"   Only ONE Chord Element Connected to "});
  } else {
    // Several tubes of that size: the first pair in line, in list order, becomes the chord, and a
    // further tube of equal diameter ends up among the braces.
    for (std::size_t a = 0; a < cand.size() && chord2 == 0; ++a) {
      for (std::size_t b = a + 1; b < cand.size() && chord2 == 0; ++b) {
        if (in_line(cand[a], cand[b])) {
          chord1 = cand[a];
          chord2 = cand[b];
        }
      }
    }
    // No pair of the largest tubes in line: the chord breaks at the joint,
    // whatever the number of candidates.
    if (chord2 == 0) return fail({"   The two Chord Element Connected to "}, true);
  }
  nb = 0;
  for (int k = 0; k < count; ++k) {
    if (at[k] == chord1 || at[k] == chord2) continue;
    if (nb == kFatMaxBraces) {
      fat_error(lpu, "ProFat_02");
      write_line(lpu, int_line("   Too many braces, max                : ", kFatMaxBraces));
      node_line();
      ierr = -1;
      return;
    }
    braces[nb++] = at[k];
  }
}

// Finds where each brace axis meets the chord surface and packs the braces kept to the front of
// the work arrays; kept never exceeds k, so no brace is overwritten before it is read. Each brace
// is treated in its own axes; foot is then given in the joint's axes, those of the first brace
// examined.
void ProFat_CooShe(FatigueJointWork& w, const JointModel& d, double tolerance, int ipri,
                   int lpu, int& ierr) {
  auto leave = [&](std::string_view from) {
    fat_error(lpu, "ProFat_CooShe");
    write_line(lpu, "  ERROR RETURN FROM " + std::string(from));
    write_line(lpu, "  LEAVING ProFat_CooShe");
    ierr = -1;
  };
  if (w.d < 0.0) {
    const double* g = d.cross(d.melgeo[w.chord1 - 1]);
    w.d = g[1];
    w.t = g[2];
  }
  const double r = w.d / 2.0;
  const int cend = fatigue_end_at(d, w.chord1, w.node);
  if (cend == 0) {
    fat_error(lpu, "ProFat_CooShe");
    write_line(lpu, "CHORD-ELEMENT NOT CONNECTED TO ACTUAL CHORD-NODE  ");
    const bool two = w.chord1 >= 1 && d.node_count(w.chord1) >= 2;
    write_line(lpu, int_line("     CHORD-NODE  = ", w.node, 6));
    write_line(lpu, int_line("     CHORD END 1 = ", two ? d.node_of(w.chord1, 1) : 0, 6));
    write_line(lpu, int_line("     CHORD END 2 = ", two ? d.node_of(w.chord1, 2) : 0, 6));
    ierr = -1;
    return;
  }
  const int chord_far = d.node_of(w.chord1, 3 - cend);
  auto coords = [&](int n, double* p) {
    for (int c = 0; c < 3; ++c) p[c] = d.tcoord[3 * (n - 1) + c];
  };
  int kept = 0;
  for (int k = 0; k < w.nb; ++k) {
    double bn[3], bf[3], cn[3], cf[3];
    // Fresh copies for each brace, the chord's too: CHCKEC adds the offsets into the points, and
    // the shift to the origin changes them again.
    coords(w.node, bn);
    coords(w.far_nodes[k], bf);
    coords(w.node, cn);
    coords(chord_far, cf);
    int st = 0;
    // Flag 0 leaves the MELECC entries in place; clearing them would lose the offsets for the next
    // brace and for the second pass.
    CHCKEC(w.braces[k], w.node, w.far_nodes[k], bn, bf, d.mnpc, d.mpmnpc, d.melecc, d.ecc,
           w.node, 0, -99, lpu, st);
    if (st == 0)
      CHCKEC(w.chord1, w.node, chord_far, cn, cf, d.mnpc, d.mpmnpc, d.melecc, d.ecc, w.node, 0,
             -99, lpu, st);
    if (st != 0) return leave("CHCKEC");
    // The chord-side joint point is the origin.
    for (int c = 0; c < 3; ++c) {
      bn[c] -= cn[c];
      bf[c] -= cn[c];
      cf[c] -= cn[c];
    }
    const double origin[3] = {0.0, 0.0, 0.0};
    double t[9];
    NODTRA(origin, cf, bf, t, ipri, lpu, st);
    if (st != 0) return leave("NODTRA");
    // Set before the slope test, so the axes may come from a brace that is then dropped; the
    // second pass in ProFat_01 replaces them.
    if (k == 0) std::copy(t, t + 9, w.axes);
    auto tm = m1(t, 3);
    auto local = [&](const double* p, int axis) {
      return tm(axis, 1) * p[0] + tm(axis, 2) * p[1] + tm(axis, 3) * p[2];
    };
    // Inclination: the angle between chord and brace less a right angle.
    double dot = 0.0, lc = 0.0, lb = 0.0;
    for (int c = 0; c < 3; ++c) {
      const double bv = bf[c] - bn[c];
      dot += cf[c] * bv;
      lc += cf[c] * cf[c];
      lb += bv * bv;
    }
    // Rounding can push the cosine just past 1, where acos has no result. A brace square to the
    // chord gives about 0, one at 45 degrees to it 0.7854 - 1.5708 = -0.7854, and one leaning away
    // from the chord's far end a positive angle.
    const double cosang = std::clamp(dot / std::sqrt(lc * lb), -1.0, 1.0);
    const double alpha = std::acos(cosang) - sp(kFatRightAngle);
    const double x0 = local(bn, 1), z0 = local(bn, 3);
    const double x1 = local(bf, 1), z1 = local(bf, 3);
    double x = 0.0;
    if (std::abs(x1 - x0) >= kFatPerpendicular * r) {
      const double s = (z1 - z0) / (x1 - x0);
      if (std::abs(s) < tolerance) continue;  // too flat: dropped
      // The axis line is followed up to height r: with r 0.5, x0 0, z0 0.1 and slope 1, x is (0.5
      // - 0.1) / 1 = 0.4.
      x = (r - (z0 - s * x0)) / s;
    }
    // The footprint (x, 0, r) in the brace's axes, in global coordinates
    // (from the joint node) and in the joint's axes.
    double g[3];
    // The matrix rows are the brace's axes, so its transpose leads back to global directions; y is
    // 0, and the second axis drops out.
    for (int c = 1; c <= 3; ++c) g[c - 1] = tm(1, c) * x + tm(3, c) * r;
    auto ja = m1(w.axes, 3);
    w.braces[kept] = w.braces[k];
    w.far_nodes[kept] = w.far_nodes[k];
    w.alpha[kept] = alpha;
    for (int c = 1; c <= 3; ++c) {
      w.foot_global[kept][c - 1] = d.tcoord[3 * (w.node - 1) + c - 1] + g[c - 1];
      w.foot[kept][c - 1] = ja(c, 1) * g[0] + ja(c, 2) * g[1] + ja(c, 3) * g[2];
    }
    ++kept;
  }
  w.nb = kept;
}

// Lays out the records of joints j to nj afresh from connection c, each start following from the
// previous end; mpmjcd[c] and mptjpd[j - 1] must therefore be valid on entry. c comes back as the
// count of connections laid out.
void JNT_MkMps02(int nj, const std::int32_t* mscra, const std::int32_t* mjntda,
                 std::int32_t* mjcd, std::int32_t* mpmjcd, std::int32_t* mptjpd, double* tjpd,
                 int j, int& c, int nconnect, int nwmjcd, int nwtjpd, int lpu, int& ierr) {
  auto fail = [&] {
    fat_error(lpu, "JNT_MkMps02");
    ierr = -1;
  };
  for (int k = j; k <= nj; ++k) {
    const int node = mjntda[k - 1];
    // Two of the node's elements are the chord, so 5 elements leave 3 connections. Exactly 2
    // elements make kind 2 with both as connections, and fewer fail.
    int n = mscra[node - 1] - 2;
    if (n < 0) return fail();
    int kind = 1;
    if (n == 0) {
      kind = 2;
      n = 2;
    }
    if (c + n > nconnect) return fail();
    for (int i = 0; i < n; ++i) {
      const int at = mpmjcd[c];
      if (at < 1 || at + 9 > nwmjcd) return fail();
      std::int32_t* rec = mjcd + (at - 1);
      rec[0] = k;
      rec[1] = node;
      rec[2] = 0;
      rec[3] = 0;
      rec[4] = kFatPendingCode;
      mpmjcd[c + 1] = at + 10;
      ++c;
    }
    const int p = mptjpd[k - 1];
    // The joint's record takes 41 * n + 33 reals: 3 connections from start 1 fill 1 to 156, and
    // the next joint starts at 157.
    if (p < 1 || p - 1 + 41 * n + 33 > nwtjpd) return fail();
    tjpd[p - 1] = kind;
    tjpd[p] = n;
    tjpd[p + 1] = 40;
    mptjpd[k] = p + 41 * n + 33;
  }
}

// Prepares joint j and hands it to ProFat_04 together with c, the connection count reached so far.
// Joints must come in rising order, since dropping braces lays out this joint and those after it
// anew.
void ProFat_01(int j, int& c, JointModel& d, std::int32_t* mscra, int nwmjcd, int nwtjpd, int lpu,
               int& ierr) {
  auto fail = [&] {
    fat_error(lpu, "ProFat_01");
    ierr = -1;
  };
  if (d.mxbrace > kFatMaxBraces) return fail();
  FatigueJointWork w;
  w.node = d.jntda(j, 1);
  const int p = d.mptjpd[j - 1];
  const int kind = nint(d.tjpd[p - 1]);
  const int ext = d.mnpex[w.node - 1];
  int st = 0;
  // Two elements and no brace: both are entered as chord and as brace, and the search for a chord
  // in line and the footprints are skipped.
  if (kind == 2 && mscra[w.node - 1] == 2) {
    const std::int32_t* at = d.melnp + static_cast<std::ptrdiff_t>(w.node - 1) * d.mxelnp;
    w.chord1 = at[0];
    w.chord2 = at[1];
    d.jntda(j, 2) = w.chord1;
    d.jntda(j, 3) = w.chord2;
    d.jntda(j, 4) = d.melgeo[w.chord1 - 1];
    w.nb = 2;
    w.braces[0] = w.chord1;
    w.braces[1] = w.chord2;
  } else {
    ProFat_02(w.node, d, w.chord1, w.chord2, w.braces, w.nb, lpu, st);
    if (st != 0) return fail();
    const int geo = d.melgeo[w.chord1 - 1];
    if (d.mgetyp[geo - 1] != 1) {
      fat_error(lpu, "ProFat_01");
      write_line(lpu, Edit(" Elem").i(w.chord1, 10).a(" is of Illegal Type. ").str());
      ierr = -1;
      return;
    }
    // MJNTDA holds, for joint j, the node in column 1, the chord elements in 2 and 3, the geometry
    // of the first in 4 and the formulation code in 5.
    d.jntda(j, 2) = w.chord1;
    d.jntda(j, 3) = w.chord2;
    d.jntda(j, 4) = geo;
    w.d = d.cross(geo)[1];
    w.t = d.cross(geo)[2];
    // The joint topology: every brace with its far node.
    auto topology = [&] {
      const int nb0 = w.nb;
      // Column-wise table of nb0 rows and ten columns; column 1 is set to 1 and column 2 to the
      // brace element. The pairs of brace and far node that CSHTOP returns replace both lists
      // together, so they stay matched. A minimum of one row keeps the vectors non-empty.
      std::vector<std::int32_t> table(10 * static_cast<std::size_t>(std::max(nb0, 1)), 0);
      for (int k = 1; k <= nb0; ++k) {
        table[k - 1] = 1;
        table[nb0 + k - 1] = w.braces[k - 1];
      }
      const std::int32_t chelm[3] = {w.node, w.chord1, w.chord2};
      std::vector<std::int32_t> pairs(2 * static_cast<std::size_t>(std::max(nb0, 1)), 0);
      int nbrace = 0, ncurve = 0;
      CSHTOP(1, 1, nbrace, ncurve, d.mnpc, d.mpmnpc, table.data(), chelm, pairs.data(), 0,
             std::max(nb0, 1), lpu, st);
      for (int k = 0; k < nbrace && st == 0; ++k) {
        w.braces[k] = pairs[2 * k];
        w.far_nodes[k] = pairs[2 * k + 1];
      }
    };
    topology();
    if (st != 0) return fail();
    const int before = w.nb;
    ProFat_CooShe(w, d, sp(kFatSlopeFirst), -99, lpu, st);
    if (st != 0) return fail();
    const int dropped = before - w.nb;
    if (dropped > 0) {
      write_line(kFatTerminal, Edit(" *** Warning! ")
                                   .i(dropped, 2)
                                   .a(" Brace(s) removed from Joint:")
                                   .i(ext, 10)
                                   .str());
      if (w.nb == 0) {
        write_line(kFatTerminal,
                   int_line(" *** Error!    All Braces Removed for  Joint:", ext));
        return fail();
      }
      mscra[w.node - 1] -= dropped;
      // A copy, because JNT_MkMps02 runs its count on to the last joint while c must still point
      // at this joint's first connection.
      int cj = c;
      // Fewer braces shorten this joint's records and pull the later ones forward: one brace less
      // moves their starts by 10 integers and 41 reals. The lowered count in mscra has to be in
      // place by now.
      JNT_MkMps02(d.njoint, mscra, d.mjntda, d.mjcd, d.mpmjcd, d.mptjpd, d.tjpd, j, cj,
                  d.nconnect, nwmjcd, nwtjpd, lpu, st);
      if (st != 0) return fail();
      d.tjpd[p] = w.nb;
      // The braces kept, again from the topology, with the joint axes of
      // the first of them.
      FatigueJointWork kept;
      kept.node = w.node;
      kept.chord1 = w.chord1;
      kept.chord2 = w.chord2;
      kept.d = w.d;
      kept.t = w.t;
      kept.nb = w.nb;
      std::copy(w.braces, w.braces + w.nb, kept.braces);
      w = kept;
      topology();
      if (st != 0) return fail();
      ProFat_CooShe(w, d, sp(kFatSlopeKept), -99, lpu, st);
      if (st != 0) return fail();
    }
  }
  ProFat_04(j, w, c, d, lpu, st);
  if (st != 0) return fail();
}

// Reads the joint list, then sizes, books and fills the fatigue store inside TSCRA before each
// joint is prepared.
void Pro_Fatigue(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int saved, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  auto fail = [&] {
    fat_error(lpu, "Pro_Fatigue");
    ierr = -1;
  };
  auto input_error = [&](std::string_view text, int value) {
    fat_error(lpu, "Pro_Fatigue");
    write_line(lpu, "");
    write_line(lpu, "");
    write_line(lpu, quoted_read_line("FATIGUE "));
    write_line(lpu, int_line(text, value));
    ierr = -1;
  };
  const int nnp = m.get("NNP");
  const int capacity = m.get("NFATNP");
  std::int32_t* list = m.I("MFATNP");
  const std::int32_t* mnpex = m.I("MNPEX");
  if (!m.ok()) return fail();

  // The joint nodes of the input and the code of the last record.
  int code = 0, nj = 0;
  for (InputRecord r : records_of(keyword_slot("FATIGUE "), ifirst, ilast, rwa)) {
    const int n = r.n();
    if (n < 1) return input_error("   Too few parameters specified          : ", n - 1);
    // Taken before the short-record test, so a record without joints can set the code too. The
    // last record decides for all joints: codes 3 and then 5 give every joint 5.
    code = r.iv(1);
    if (n <= 2) continue;
    const int format = r.iv(2);
    if (format == 4) continue;
    if (format != 1) return input_error("   Illegal Input Format Type             : ", format);
    for (int k = 3; k <= n; ++k) {
      const int v = r.iv(k);
      const int node = v < 1 ? 0 : IPOSIN(v, mnpex, nnp);
      if (node < 1 || node > nnp)
        return input_error("   Illegal external node    number       : ", v);
      if (IPOSIN(node, list, nj) > 0)
        return input_error("   Doubly defined Joint                  : ", v);
      if (nj >= capacity) return fail();
      list[nj++] = node;
    }
  }
  // Without named joints the store is not opened and ierr is untouched.
  if (nj == 0) return;

  // The model arrays; the connectivity is the saved one when the model has
  // shell or beam joints.
  JointModel d;
  d.nnp = nnp;
  d.nel = m.get("NEL");
  d.nge = m.get("NGE");
  d.mxgepr = m.get("MXGEPR");
  d.mxmapr = m.get("MXMAPR");
  d.mxelnp = m.get("MXELNP");
  d.mxbrace = m.get("MxBrace");
  d.ngapspec = m.get("nGapSpec");
  d.mnpex = m.I("MNPEX");
  d.mnpc = m.I(saved != 0 ? "MNPC_0" : "MNPC");
  d.mpmnpc = m.I(saved != 0 ? "MPMNPC_0" : "MPMNPC");
  d.mnelnp = m.I(saved != 0 ? "MNELNP_0" : "MNELNP");
  d.melnp = m.I(saved != 0 ? "MELNP_0" : "MELNP");
  d.melex = m.I("MELEX");
  d.meltyp = m.I("MELTYP");
  d.melmat = m.I("MELMAT");
  d.melgeo = m.I("MELGEO");
  d.melloc = m.I("MELLOC");
  d.melecc = m.I("MELECC");
  d.mgetyp = m.I("MGETYP");
  d.tcoord = m.R("TCOORD");
  d.ecc = m.R("ECC");
  d.zloc = m.R("ZLOC");
  d.tcrgeo = m.R("TCRGEO");
  d.tmapa = m.R("TMAPA");
  if (d.ngapspec >= 1) d.mjngap = m.I("MJNGAP");
  double* scra = m.R("TSCRA");
  const int nscra = m.size("TSCRA");
  if (!m.ok()) return fail();

  // The fatigue data set in the scratch array.
  std::int32_t* iwd = reinterpret_cast<std::int32_t*>(scra);
  std::int32_t e = 0;
  // The store is managed in 32-bit words and a real holds two of them, hence 2 * nscra: 1000 reals
  // give 2000 words.
  DMSOPN_32(iwd, 2 * nscra, -kFatDataSetSlots, 0, lpu, e);
  if (e == 0) ARINIT(iwd, std::span<const std::string_view>{}, 8, 25, 1, lpu, e);
  if (e != 0) return fail();
  ModelArrays ds(iwd, scra, lpu);
  if (!ds.book("MSTRU", 100, "CTRL", "IN")) return fail();
  int serr = 0;
  STROPN(ds.I("MSTRU"), 100, 1, 1, lpu, serr);
  if (serr != 0 || !ds.book("MJNTDA", 5 * nj, "STRU", "IN")) return fail();
  ARZERO(iwd, "MJNTDA", lpu, e);
  d.njoint = nj;
  d.mjntda = ds.I("MJNTDA");
  if (e != 0 || !ds.ok()) return fail();
  for (int j = 1; j <= nj; ++j) {
    d.jntda(j, 1) = list[j - 1];
    d.jntda(j, 5) = kFatPendingCode;
  }
  int nwmjcd = 0, nwtjpd = 0, nwtjcr = 0, maxbrace = 0, st = 0;
  JNT_Size(nj, nnp, d.mnelnp, d.mjntda, d.meltyp, d.melnp, d.mxelnp, d.mxbrace, d.nconnect,
           nwmjcd, nwtjpd, nwtjcr, maxbrace, lpu, st);
  if (st != 0) return fail();
  if (!ds.book("MJCD", nwmjcd, "STRU", "IN") ||
      !ds.book("MPMJCD", d.nconnect + 1, "STRU", "IN") ||
      !ds.book("MPTJPD", nj + 1, "STRU", "IN") || !ds.book("TJPD", nwtjpd, "STRU", "RE") ||
      !ds.book("MPTJCR", d.nconnect + 1, "STRU", "IN"))
    return fail();
  for (const std::string_view name : {"MJCD", "MPMJCD", "MPTJPD", "TJPD", "MPTJCR"})
    ARZERO(iwd, name, lpu, e);
  ds.put("nConnect", d.nconnect);
  ds.put("NwMJCD", nwmjcd);
  ds.put("NwTJPD", nwtjpd);
  // Pointers are fetched after the bookings and once more after MSCRA is booked; a booking added
  // later needs the same before they are used.
  d.mjntda = ds.I("MJNTDA");
  d.mjcd = ds.I("MJCD");
  d.mpmjcd = ds.I("MPMJCD");
  d.mptjpd = ds.I("MPTJPD");
  d.tjpd = ds.R("TJPD");
  if (e != 0 || !ds.ok()) return fail();
  JNT_MkMPs(nj, nnp, d.mnelnp, d.mjntda, d.meltyp, d.melnp, d.mxelnp, d.nconnect, nwmjcd,
            nwtjpd, d.mjcd, d.mpmjcd, d.mptjpd, d.tjpd, lpu, st);
  if (st != 0) return fail();
  for (int j = 1; j <= nj; ++j) d.jntda(j, 5) = code;

  // The working counts are scratch: an array of the structure class could
  // not be released again.
  if (!ds.book("MSCRA", nnp, "SCRA", "IN")) return fail();
  d.mjntda = ds.I("MJNTDA");
  d.mjcd = ds.I("MJCD");
  d.mpmjcd = ds.I("MPMJCD");
  d.mptjpd = ds.I("MPTJPD");
  d.tjpd = ds.R("TJPD");
  std::int32_t* mscra = ds.I("MSCRA");
  if (!ds.ok()) return fail();
  // A copy, since ProFat_01 lowers the count of a joint whose braces are dropped and the model's
  // own counts have to stay.
  std::copy(d.mnelnp, d.mnelnp + nnp, mscra);

  int c = 0;
  for (int j = 1; j <= nj; ++j) {
    ProFat_01(j, c, d, mscra, nwmjcd, nwtjpd, lpu, st);
    if (st != 0) {
      const int ext = d.mnpex[d.jntda(j, 1) - 1];
      for (int unit : {lpu, kFatTerminal}) {
        write_line(unit, "   Error return from ProFat_01           ");
        write_line(unit, int_line("   Processing Joint No                   : ", ext));
      }
      return fail();
    }
  }
  // Replaces the count from JNT_Size, which is too high once braces were dropped.
  ds.put("nConnect", c);
  if (!ds.release("MSCRA", "NOCLEAN")) return fail();
}

bool fatigue_input_names_joints(const std::int32_t* ifirst, const std::int32_t* ilast,
                                const double* rwa) {
  // Applies the conditions under which Pro_Fatigue reads nodes: more than two values and format 1.
  // Node numbers are not checked.
  for (InputRecord r : records_of(keyword_slot("FATIGUE "), ifirst, ilast, rwa)) {
    if (r.n() > 2 && r.iv(2) == 1) return true;
  }
  return false;
}

std::int32_t* fatigue_data_set(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                               const std::int32_t* ilast, int lpu, int& ierr) {
  // Null has two meanings, told apart by ierr: here no joints are named and ierr is unchanged; at
  // the end joints are named but the store is not there, and ierr is -1.
  if (!fatigue_input_names_joints(ifirst, ilast, rwa)) return nullptr;
  // The scratch array must hold a store opened by Pro_Fatigue with its
  // joint arrays; the header words are checked before any name is searched.
  ModelArrays m(iwa, rwa, lpu);
  double* scra = m.R("TSCRA");
  const int nscra = m.size("TSCRA");
  std::int32_t* ds = reinterpret_cast<std::int32_t*>(scra);
  // The tests run left to right: the array must be found and long enough before DMSINF reads its
  // header. The last one matches the word count that Pro_Fatigue opened the store with.
  const bool opened = m.ok() && nscra > 4 * kFatDataSetSlots &&
                      DMSINF(ds, 1) == kFatDataSetSlots && DMSINF(ds, 5) == 2 * nscra;
  if (opened) {
    bool all = true;
    for (const std::string_view name : {"MSTRU", "MJCD", "MPMJCD", "MPTJPD", "TJPD"})
      all = all && find_array_number(ds, name) > 0;
    if (all) return ds;
  }
  write_line(lpu, "   No fatigue joint records in the scratch array TSCRA");
  ierr = -1;
  return nullptr;
}

}  // namespace zanto
