// Services of the joint-shell expansion (see joint_shell_services.h).
#include "elements/shells/joint_shell_services.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "input/keyword_records.h"
#include "model/plane_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Element types that may meet a joint node as braces or chords: beams.
constexpr int kBeamType = 15;
constexpr int kBeam491Type = 491;
// Reals per eccentricity record.
constexpr int kJointEccWords = 9;
// Band around the chord radius within which an overlap brace must lie.
constexpr double kRadiusLow = 0.98;
constexpr double kRadiusHigh = 1.02;
// External number base of the joint elements.
constexpr int kJointElementBase = 9900000;

// MSHEBR(is, g, w) of a joint table of nshell joints and mxg groups.
struct GroupTable {
  // View only; the table belongs to the caller.
  std::int32_t* p;
  int nshell, mxg;
  std::int32_t& operator()(int is, int g, int w) const {
    // The joint index runs fastest, then the group, then the word. Word 1 is the number of braces
    // in the group and the following words are their element numbers. With 2 joints and 3 groups,
    // (2, 1, 2) lies at offset 1 + 0 + 6 = 7.
    return p[(is - 1) + static_cast<std::ptrdiff_t>(nshell) * (g - 1) +
             static_cast<std::ptrdiff_t>(nshell) * mxg * (w - 1)];
  }
};
// The const is cast away so that readers and ADDKEY can share one view; ADDKEY is the only routine
// here that writes through it.
GroupTable group_table(const std::int32_t* mshebr, int nshell, int mxg) {
  return GroupTable{const_cast<std::int32_t*>(mshebr), nshell, mxg};
}

void error_head(int lpu, std::string_view routine) {
  write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
}

// The report of a failing called routine.
void return_from(int lpu, std::string_view routine, std::string_view callee) {
  error_head(lpu, routine);
  write_line(lpu, "ERROR RETURN FROM " + std::string(callee));
  write_line(lpu, "LEAVING " + std::string(routine));
}

// A brace of which neither end is the joint node.
void brace_off_joint(int lpu, std::string_view routine, int node, int n1, int n2) {
  error_head(lpu, routine);
  write_line(lpu, "BRACE IS NOT CONNECTED TO ACTUAL CHORD-NODE");
  write_line(lpu, detail_i10("     CHORD NODE  = ", node));
  write_line(lpu, detail_i10("     BRACE END 1 = ", n1));
  write_line(lpu, detail_i10("     BRACE END 2 = ", n2));
  write_line(lpu, "LEAVING " + std::string(routine));
}

// The position in MNPC of the end of two-node element e at `node`; 0 when
// neither end is.
int end_at(int e, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  // MPMNPC is 1-based, so mnpc[p - 1] is the first end and mnpc[p] the second.
  const int p = mpmnpc[e - 1];
  if (mnpc[p - 1] == node) return p;
  if (mnpc[p] == node) return p + 1;
  return 0;
}

// A count beyond the room of a table: the routine's report and the joint.
void beyond_room(int lpu, std::string_view routine, std::string_view what, int joint, int value,
                 std::string_view limit_name, int limit) {
  error_head(lpu, routine);
  write_line(lpu, std::string("   ") + std::string(what));
  write_line(lpu, detail_i10("   SHELL joint no.                       : ", joint));
  write_line(lpu, detail_i10("   Required                              : ", value));
  write_line(lpu, detail_i10(Edit("   ").a(limit_name, 38).a(": ").str(), limit));
}

}  // namespace

// For each joint it completes the brace groups in MSHEBR, then rewrites the element lists of the
// joint node and of its key nodes. counter gives the OVERLAP groups only and is not updated, so
// later routines learn of the added groups from MSHEBR alone.
void ADDKEY(int nel, int nshell, int nnp, int nsurnp, std::int32_t* mshebr,
            const std::int32_t* mchelm, const std::int32_t* counter, std::int32_t* mnelnp,
            std::int32_t* melnp, int mxelnp, int mxg, const std::int32_t* meltyp, int, int lpu,
            int& ierr) {
  auto fail = [&] { ierr = -1; };
  if (mxg > kMaxJointGroups) {
    error_head(lpu, "ADDKEY");
    write_line(lpu, "   Too many brace groups per SHELL joint");
    write_line(lpu, detail_i10("   MXG                                   : ", mxg));
    write_line(lpu, detail_i10("   Limit                                 : ", kMaxJointGroups));
    return fail();
  }
  const GroupTable shebr = group_table(mshebr, nshell, mxg);
  auto chelm = m1(mchelm, nshell);
  auto elnp = [&](int node, int k) -> std::int32_t& {
    return melnp[static_cast<std::ptrdiff_t>(node - 1) * mxelnp + k - 1];
  };
  // Runs on across the joints, so key nodes are numbered joint by joint and, within a joint, group
  // by group. UPMNPC numbers them in the same order.
  int key = nnp - nsurnp;
  for (int i = 1; i <= nshell; ++i) {
    const int node = chelm(i, 1), c1 = chelm(i, 2), c2 = chelm(i, 3);
    const int joint_element = nel - nshell + i;
    int groups = counter[i - 1];
    if (groups > mxg) {
      beyond_room(lpu, "ADDKEY", "Too many OVERLAP groups at a SHELL joint", i, groups, "MXG",
                  mxg);
      return fail();
    }
    // The elements already accounted for: the braces of the OVERLAP groups and the two chord
    // elements. Without the chords in it, the loop below would make them brace groups.
    std::vector<int> known;
    for (int g = 1; g <= groups; ++g)
      for (int b = 1; b <= shebr(i, g, 1); ++b) known.push_back(shebr(i, g, 1 + b));
    known.push_back(c1);
    known.push_back(c2);
    for (int k = 1; k <= mxelnp; ++k) {
      const int e = elnp(node, k);
      // A zero ends the node's element list.
      if (e == 0) break;
      // Tested ahead of the known elements, so chords and OVERLAP braces at the node must be beams
      // as well.
      if (meltyp[e - 1] != kBeamType && meltyp[e - 1] != kBeam491Type) {
        error_head(lpu, "ADDKEY");
        write_line(lpu, "   Error during processing  \"SHELL  \" input");
        write_line(lpu, "   A non-beam element connected to a SHELL node");
        write_line(lpu, detail_i10("   Input node number (internal no)       : ", node));
        return fail();
      }
      bool is_known = false;
      for (int k2 : known) is_known = is_known || k2 == e;
      if (is_known) continue;
      // Every other beam at the node is a brace group of its own; the
      // group table holds mxg groups.
      if (++groups > mxg) {
        beyond_room(lpu, "ADDKEY", "Too many brace groups at a SHELL joint", i, groups, "MXG",
                    mxg);
        return fail();
      }
      // Added groups follow the OVERLAP groups without a gap, which the loops that stop at the
      // first empty group rely on.
      shebr(i, groups, 1) = 1;
      shebr(i, groups, 2) = e;
    }
    // The old list may be cleared only now that its braces have been sorted into groups. The joint
    // node keeps the two chord elements and the joint element; the braces move to the key nodes.
    for (int k = 1; k <= mxelnp; ++k) elnp(node, k) = 0;
    elnp(node, 1) = c1;
    elnp(node, 2) = c2;
    elnp(node, 3) = joint_element;
    mnelnp[node - 1] = 3;
    for (int g = 1; g <= groups; ++g) {
      ++key;
      // A key node beyond the node arrays would overwrite what follows
      // them: the reserved node count is too small.
      if (key > nnp) {
        unit_write_line(kUnitTerminalOut, Edit(" INP gt NNP! ishell=").i(i, 12).str());
        beyond_room(lpu, "ADDKEY", "Key node numbered beyond the nodes reserved", i, key, "NNP",
                    nnp);
        return fail();
      }
      // A key node carries the joint element and the braces of its group, so a group of 3 needs 4
      // places in the list.
      const int count = shebr(i, g, 1);
      if (1 + count > mxelnp) {
        beyond_room(lpu, "ADDKEY", "Too many elements at a key node", i, 1 + count, "MXELNP",
                    mxelnp);
        return fail();
      }
      for (int k = 1; k <= mxelnp; ++k) elnp(key, k) = 0;
      elnp(key, 1) = joint_element;
      for (int b = 1; b <= count; ++b) elnp(key, 1 + b) = shebr(i, g, 1 + b);
      mnelnp[key - 1] = 1 + count;
    }
  }
}

// Counts the groups up to the first empty one. A joint with two groups gets 3 nodes, the joint
// node and two key nodes.
void CNENOD(int mxg, int nel, int nshell, const std::int32_t* mshebr, std::int32_t* mnenod, int,
            int, int&) {
  const GroupTable shebr = group_table(mshebr, nshell, mxg);
  auto nenod = m1(mnenod, nshell);
  for (int i = 1; i <= nshell; ++i) {
    int groups = 0;
    while (groups < mxg && shebr(i, groups + 1, 1) != 0) ++groups;
    nenod(i, 1) = nel - nshell + i;
    nenod(i, 2) = 1 + groups;
  }
}

// Places the key node of an overlap group on the chord surface. The brace points are turned into
// the joint frame, their axial positions and their angles about the chord are averaged, and the
// mean point is set at the chord radius and turned back. The eccentricities are then the brace
// points minus that key point.
void COMNOD(int first, int nbrace, int group, int count, const double* frame,
            const double* points, double* eccv, double* key, const double* x0, double radius, int,
            int, int lpu, int& ierr) {
  // The group must lie wholly within the joint's braces: first = 3 and count = 2 reach brace 4 and
  // fail when the joint has 3.
  if (first < 1 || count < 1 || first + count - 1 > nbrace) {
    beyond_room(lpu, "COMNOD", "Overlap group beyond the braces of the joint", group,
                first + count - 1, "NBRACE", nbrace);
    ierr = -1;
    return;
  }
  // v turned into the joint frame (mode 1) or back (mode 2).
  auto turn = [&](double* v, int mode) {
    double w[3];
    int st = 0;
    VECTRA(frame, v, w, 3, 3, 1, mode, lpu, st);
    if (st != 0) {
      return_from(lpu, "COMNOD", "VECTRA");
      ierr = -1;
    }
    return st == 0;
  };
  double mean_x = 0.0, mean_turn = 0.0, angle1 = 0.0;
  for (int b = first; b < first + count; ++b) {
    double v[3];
    for (int c = 0; c < 3; ++c) v[c] = points[3 * (b - 1) + c] - x0[c];
    if (!turn(v, 1)) return;
    const double r = std::sqrt(v[1] * v[1] + v[2] * v[2]);
    // The distance from the chord axis must agree with the chord radius within 2 percent: a radius
    // of 0.5 accepts 0.49 to 0.51.
    if (r < kRadiusLow * radius || r > kRadiusHigh * radius) {
      error_head(lpu, "COMNOD");
      write_line(lpu, "CALC. RADIUS DIFFERENT FROM INPUT RADIUS");
      write_line(lpu, Edit("     RADIUS INPUT  = ").e0(radius, 13, 5).str());
      write_line(lpu, Edit("     RADIUS CALC.  = ").e0(r, 13, 5).str());
      --ierr;
      return;
    }
    // The angle about the chord axis from the local z axis towards y, on
    // either side of the chord; turns are taken from the first brace so
    // that a group across +-180 degrees keeps its mean between them.
    const double angle = std::atan2(v[1], v[2]);
    if (b == first) angle1 = angle;
    // remainder brings the difference into -180 to 180 degrees. For braces at 170 and -170 degrees
    // the turns are 0 and 20, so the mean is 170 + 10 = 180; averaging the angles directly would
    // give 0, the opposite side of the chord.
    mean_turn += std::remainder(angle - angle1, 2.0 * std::numbers::pi);
    mean_x += v[0];
  }
  mean_x /= count;
  const double mean_angle = angle1 + mean_turn / count;
  // Sine goes with y and cosine with z because the angle was measured from z towards y.
  double k[3] = {mean_x, radius * std::sin(mean_angle), radius * std::cos(mean_angle)};
  if (!turn(k, 2)) return;
  // The frame only rotates, so the joint node's position, taken off above, is added again here.
  for (int c = 0; c < 3; ++c) key[c] = k[c] + x0[c];
  for (int b = first; b < first + count; ++b)
    for (int c = 0; c < 3; ++c) eccv[3 * (b - 1) + c] = points[3 * (b - 1) + c] - key[c];
}

// Builds the joint frame, stores each brace's position in it, and replaces the footprints in
// coords by one key-node point per group. The braces must be numbered in group order, since each
// group takes the next count points.
void CHCKOL(int is, int nshell, int nbrace, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mchelm, const std::int32_t* mshebr, const double* shedat,
            const double* tcoord, int mxg, double* coords, double* brace_data, double* eccv,
            double* frame, int trace, int lpu, int& ierr) {
  auto chelm = m1(mchelm, nshell);
  const GroupTable shebr = group_table(mshebr, nshell, mxg);
  const int node = chelm(is, 1), c1 = chelm(is, 2);
  if (nbrace < 1) return;
  const double* x0 = tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1);
  // The test on c1 keeps an element number below 1 from indexing in front of MPMNPC.
  const int at = c1 >= 1 ? end_at(c1, node, mnpc, mpmnpc) : 0;
  int st = 0;
  if (at == 0) {
    error_head(lpu, "CHCKOL");
    write_line(lpu, "CHORD-ELEMENT NOT CONNECTED TO ACTUAL CHORD-NODE");
    write_line(lpu, detail_i10("     CHORD NODE  = ", node));
    ierr = -1;
    return;
  }
  // at is a 1-based position, so mnpc[at] is the entry after it and mnpc[at - 2] the one before.
  // For a chord starting at 7, at = 7 takes the 8th entry and at = 8 the 7th.
  const int far = at == mpmnpc[c1 - 1] ? mnpc[at] : mnpc[at - 2];
  // The third point is the first brace's footprint, which fixes the x-z plane of the frame.
  NODTRA(x0, tcoord + 3 * static_cast<std::ptrdiff_t>(far - 1), coords, frame, 0, lpu, st);
  if (st != 0) {
    return_from(lpu, "CHCKOL", "NODTRA");
    ierr = -1;
    return;
  }
  // A copy, because key points are written into coords. For group 1 the key point lands on brace
  // 1's footprint before COMNOD has formed that brace's eccentricity, which would then come out as
  // zero.
  const std::vector<double> points(coords, coords + 3 * nbrace);
  for (int b = 1; b <= nbrace; ++b) {
    // Words 5 to 7 of the brace data receive the position relative to the joint node in the joint
    // frame; TUBDAT reads them for x0 and phi0.
    double* local = brace_data + kJointBraceWords * (b - 1) + 4;
    double w[3];
    for (int c = 0; c < 3; ++c) local[c] = points[3 * (b - 1) + c] - x0[c];
    VECTRA(frame, local, w, 3, 3, 1, 1, lpu, st);
  }
  const double radius = m1(shedat, nshell)(is, 1) / 2.0;
  int b = 1;
  for (int g = 1; g <= mxg; ++g) {
    const int count = shebr(is, g, 1);
    if (count == 0 || b > nbrace) break;
    double* key = coords + 3 * (g - 1);
    // A lone brace keeps its own footprint as key node. Its entry in eccv is not written, and
    // ADDECC does not read it.
    if (count == 1) {
      for (int c = 0; c < 3; ++c) key[c] = points[3 * (b - 1) + c];
    } else {
      COMNOD(b, nbrace, g, count, frame, points.data(), eccv, key, x0, radius, trace, mxg, lpu,
             st);
      if (st < 0) {
        return_from(lpu, "CHCKOL", "COMNOD");
        ierr = -1;
        return;
      }
    }
    b += count;
  }
}

// Gives each brace of an overlap group an eccentricity entry at its joint end. Groups are taken in
// order up to the first with fewer than two braces, so b keeps step with the brace numbers used by
// CHCKOL.
void ADDECC(int is, int nshell, int nbrace, int& ecc_counter, int necc,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* mshebr,
            const std::int32_t* mchelm, const double* eccv, std::int32_t* melecc, double* ecc,
            std::int32_t* mexecc, int, int mxg, int lpu, int& ierr) {
  const GroupTable shebr = group_table(mshebr, nshell, mxg);
  const int node = m1(mchelm, nshell)(is, 1);
  int b = 0;
  for (int g = 1; g <= mxg; ++g) {
    const int count = shebr(is, g, 1);
    if (count < 2) break;
    for (int j = 1; j <= count; ++j) {
      const int e = shebr(is, g, 1 + j);
      // Tested before the entry is taken, so a full table is left unchanged by the brace that
      // fails.
      if (++b > nbrace || ecc_counter + 1 > necc) {
        beyond_room(lpu, "ADDECC", "Eccentricities beyond the entries reserved", is,
                    ecc_counter + 1, "NECC", necc);
        ierr = -1;
        return;
      }
      const int p = end_at(e, node, mnpc, mpmnpc);
      if (p == 0) {
        const int q = mpmnpc[e - 1];
        brace_off_joint(lpu, "ADDECC", node, mnpc[q - 1], mnpc[q]);
        ierr = -1;
        return;
      }
      const int entry = ++ecc_counter;
      double* rec = ecc + static_cast<std::ptrdiff_t>(entry - 1) * kJointEccWords;
      for (int c = 0; c < kJointEccWords; ++c) rec[c] = c < 3 ? eccv[3 * (b - 1) + c] : 0.0;
      // A generated entry gets the negative of its own number as external number. MELECC runs
      // parallel to MNPC, so position p ties the entry to this end of the brace only.
      mexecc[entry - 1] = -entry;
      melecc[p - 1] = entry;
    }
  }
}

// Creates the joint element after the last one made and moves the brace ends from the joint node
// to the key nodes. Both counters are advanced for the caller.
void UPMNPC(int is, int nshell, int ncurve, int& elem_counter, int nel, int& node_counter, int nnp,
            std::int32_t* mnpc, std::int32_t* mpmnpc, const std::int32_t* mchelm,
            const std::int32_t* mshebr, std::int32_t* mnpex, std::int32_t* melex, int, int mxg,
            int lpu, int& ierr) {
  const GroupTable shebr = group_table(mshebr, nshell, mxg);
  const int node = m1(mchelm, nshell)(is, 1);
  // Both limits are tested before anything is changed, so a joint without room leaves the
  // connectivity as it was.
  if (elem_counter + 1 > nel || node_counter + ncurve > nnp) {
    const bool elements = elem_counter + 1 > nel;
    beyond_room(lpu, "UPMNPC", "Joint element or key nodes beyond the room reserved", is,
                elements ? elem_counter + 1 : node_counter + ncurve, elements ? "NEL" : "NNP",
                elements ? nel : nnp);
    ierr = -1;
    return;
  }
  const int e = ++elem_counter;
  const int start = mpmnpc[e - 1];
  // Sets the start of the following element, which the next joint reads as its own start. With
  // start = 201 and two curves it becomes 204.
  mpmnpc[e] = start + ncurve + 1;
  mnpc[start - 1] = node;
  for (int g = 1; g <= ncurve; ++g) {
    const int key = ++node_counter;
    mnpc[start - 1 + g] = key;
    // Generated nodes are marked by a negative external number.
    mnpex[key - 1] = -key;
    for (int j = 1; j <= shebr(is, g, 1); ++j) {
      const int brace = shebr(is, g, 1 + j);
      // The search works only while the brace still ends at the joint node. A brace listed in two
      // groups has already been moved the second time and fails, unless both its ends were at the
      // node.
      const int p = end_at(brace, node, mnpc, mpmnpc);
      if (p == 0) {
        const int q = mpmnpc[brace - 1];
        brace_off_joint(lpu, "UPMNPC", node, mnpc[q - 1], mnpc[q]);
        ierr = -1;
        return;
      }
      mnpc[p - 1] = key;
    }
  }
  // The external number is built from that of the joint node and made negative: node 123 gives
  // -9900123.
  melex[e - 1] = -(kJointElementBase + mnpex[node - 1]);
}

// Fills the tables that EL03ST reads: the joint's row of MSHPAR, the material values in SHEDAT,
// five reals per brace in BRDATA, and the curve number of each brace in MBRGRP.
void TUBDAT(int is, int nshell, int element, int nbrace, int ncurve, int ntotbr, int mxgepr,
            int mxmapr, const std::int32_t* melgeo, const std::int32_t* melmat,
            const double* tcrgeo, const double* tmapa, const std::int32_t* mshebr,
            const std::int32_t* mchelm, double* shedat, const double* brace_data,
            const std::int32_t* braces, std::int32_t* mshpar, double* brdata,
            std::int32_t* mbrgrp, std::int32_t* mpbrda, int, int mxg, int lpu, int& ierr) {
  auto shpar = m1(mshpar, nshell);
  auto dat = m1(shedat, nshell);
  const GroupTable shebr = group_table(mshebr, nshell, mxg);
  // find_joint looks up the joint by this element number.
  shpar(is, 1) = element;
  shpar(is, 2) = nbrace;
  shpar(is, 3) = ncurve;
  // The chord's elastic modulus and the material value after it.
  const int c1 = m1(mchelm, nshell)(is, 2);
  const double* mat = tmapa + static_cast<std::ptrdiff_t>(melmat[c1 - 1] - 1) * mxmapr;
  dat(is, 3) = mat[0];
  dat(is, 4) = mat[1];
  // Joint 1 starts the chain and each joint sets the start of the next one, so the joints must be
  // handled in ascending order.
  if (is == 1) mpbrda[0] = 1;
  const int first = mpbrda[is - 1];
  if (first < 1 || first - 1 + nbrace > ntotbr) {
    beyond_room(lpu, "TUBDAT", "Brace records beyond the room reserved", is, first - 1 + nbrace,
                "NTOTBR", ntotbr);
    ierr = -1;
    return;
  }
  const double d_chord = dat(is, 1);
  // The first brace fixes the x-z plane of the frame, so its y is zero apart from rounding. Taking
  // it off gives that brace an angle of exactly 0 when its z is positive.
  const double y1 = nbrace >= 1 ? brace_data[5] : 0.0;
  for (int b = 1; b <= nbrace; ++b) {
    const int e = braces[2 * (b - 1)];
    const double* bd = brace_data + kJointBraceWords * (b - 1);
    const double* geo = tcrgeo + static_cast<std::ptrdiff_t>(melgeo[e - 1] - 1) * mxgepr;
    const double d = geo[1], t = geo[2];
    // Guards the divisions by the wall and by the chord diameter below.
    if (t <= 0.0 || d_chord <= 0.0) {
      error_head(lpu, "TUBDAT");
      write_line(lpu, "   Brace or chord without a tube wall thickness and diameter");
      write_line(lpu, detail_i10("   Brace element (internal no)           : ", e));
      ierr = -1;
      return;
    }
    double* rec = brdata + 5 * static_cast<std::ptrdiff_t>(first - 1 + b - 1);
    // Dividing by the chord radius is the same as 2 x / D: x = 0.25 on a chord of diameter 1.0
    // gives 0.5.
    rec[0] = 2.0 * bd[4] / d_chord;
    rec[1] = std::atan2(bd[5] - y1, bd[6]);
    // A brace with d = 0.5 and t = 0.02 on a chord of diameter 1.0 gives beta = 0.48 and d/t = 25.
    rec[2] = (d - t) / d_chord;
    rec[3] = d / t;
    rec[4] = bd[0];
  }
  // MPBRDA is written for one start per joint, so the last joint sets none after its own.
  if (is < nshell) mpbrda[is] = first + nbrace;
  int b = 0;
  for (int g = 1; g <= nbrace && g <= mxg; ++g) {
    const int count = shebr(is, g, 1);
    if (count == 0) break;
    // Writes the group number once per brace in the order of the brace records: groups of 2 and 1
    // braces give 1, 1, 2.
    for (int j = 1; j <= count && b < nbrace; ++j) mbrgrp[first - 1 + b++] = g;
  }
}

}  // namespace zanto
