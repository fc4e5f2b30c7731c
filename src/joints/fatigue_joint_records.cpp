// The records of a fatigue joint: its connection words, the brace rows and
// joint values of its joint record with the nominal-stress coefficients of
// braces and chord, and a joint-type code per brace (see fatigue_joints.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "input/keyword_records.h"
#include "joints/capacity/joint_tube_utilities.h"
#include "joints/fatigue_joints.h"
#include "joints/joint_older_rules.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "model/section_properties.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

// Values of a brace row and of the joint part of a joint record.
constexpr int kFatRecRowLen = 40;
// ProFat_05 clears this many joint values without checking the record's booked length, so a joint
// record must have room for them after its brace rows.
constexpr int kFatRecJointLen = 30;
// The right angle that a brace's inclination on the chord is taken from.
constexpr double kFatRecRightAngle = 1.5708;
// pi / 64 of the section modulus of an annulus.
constexpr double kFatRecPiBy64 = 0.049087345600128174;
// Room of a section property record.
constexpr int kFatRecPropRoom = 100;

// "  *** ERROR IN <text>***" after an empty line; the text carries the
// routine's name and its blanks.
void rec_error(int lpu, std::string_view text) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(text) + "***");
}

// Geometry numbers count from 1; the test on geo comes first so that a number of 0 gives false
// instead of reading before the start of mgetyp.
bool rec_is_pipe(const JointModel& d, int geo) { return geo >= 1 && d.mgetyp[geo - 1] == 1; }

// Area and elastic modulus (mean of the two section moduli) of geometry
// record g of type `type` through the section properties.
bool rec_section(const double* g, int mxgepr, int type, double& area, double& modulus,
                 int lpu) {
  // The buffer has at least kFatRecPropRoom values and is zero beyond those copied, so a shorter
  // geometry record reads as padded with zeros. Area and modulus are set even when the call fails,
  // so callers must test the result before using them.
  std::vector<double> input(static_cast<std::size_t>(std::max(mxgepr, kFatRecPropRoom)), 0.0);
  std::copy(g, g + std::min(mxgepr, kFatRecPropRoom), input.begin());
  std::vector<double> prop(input.size(), 0.0);
  int st = 0;
  GEO2CR(input.data(), prop.data(), type, lpu, st);
  area = prop[0];
  modulus = 0.5 * (prop[4] + prop[5]);
  return st == 0;
}

// The 3 x 3 axes of beam e from its end nodes and reference vector ref.
bool rec_axes(const JointModel& d, int e, const double* ref, double* t, int lpu) {
  double xe[6];
  for (int k = 1; k <= 2; ++k) {
    for (int c = 0; c < 3; ++c) xe[3 * (k - 1) + c] = d.tcoord[3 * (d.node_of(e, k) - 1) + c];
  }
  const std::int32_t one = 1;
  // BTRAN1 is given twelve values of room, of which only the first nine, the 3 x 3 axes, go back
  // to the caller.
  double t12[12] = {};
  int st = 0;
  BTRAN1(1, &one, ref, xe, t12, lpu, st);
  std::copy(t12, t12 + 9, t);
  return st == 0;
}

// The reference vector of beam e: its own, or (0, 1, 0) for a vertical and
// (0, 0, 1) for any other member.
void rec_reference(const JointModel& d, int e, double* ref) {
  const int loc = d.melloc != nullptr ? d.melloc[e - 1] : 0;
  if (loc >= 1 && d.zloc != nullptr) {
    // loc counts from 1 in groups of three: loc 2 takes zloc[3] to zloc[5]. A vector of
    // practically zero length gives no direction and falls through to the default below.
    const double* z = d.zloc + 3 * (loc - 1);
    if (std::abs(z[0]) + std::abs(z[1]) + std::abs(z[2]) >= 1e-10) {
      std::copy(z, z + 3, ref);
      return;
    }
  }
  const double* a = d.tcoord + 3 * (d.node_of(e, 1) - 1);
  const double* b = d.tcoord + 3 * (d.node_of(e, 2) - 1);
  // Vertical means that x and y agree at both ends. Such a member runs along z, so (0, 0, 1) would
  // be parallel to it and could not fix its axes; hence the switch to y.
  const bool vertical = LRELEQ(a[0], b[0], sp(1e-4)) == -1 && LRELEQ(a[1], b[1], sp(1e-4)) == -1;
  ref[0] = 0.0;
  ref[1] = vertical ? 1.0 : 0.0;
  ref[2] = vertical ? 0.0 : 1.0;
}

}  // namespace

double Tube_EndDiam(int iel, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                    const double* geo) {
  // mpmnpc holds 1-based starts into mnpc: with start 5 the end nodes are mnpc[4] and mnpc[5]. An
  // element with both ends at the node counts as lying there with its first end, and value 6 is
  // read only for a second end.
  const bool second = mpmnpc[iel] - mpmnpc[iel - 1] >= 2 && mnpc[mpmnpc[iel - 1]] == node &&
                      mnpc[mpmnpc[iel - 1] - 1] != node;
  return second && geo[5] > 1e-8 ? geo[5] : geo[1];
}

double Tube_SecMod(double d_outer, double d_inner) {
  // Written as a negation so that a NaN diameter also returns 0. For D = 1.0 and d = 0.9 the
  // result is 0.0490873 * 0.3439 / 0.5 = 0.0338.
  if (!(d_outer > d_inner)) return 0.0;
  return kFatRecPiBy64 * (std::pow(d_outer, 4) - std::pow(d_inner, 4)) / (d_outer / 2.0);
}

void MSC_0080(const double* t, const double* p, double* out, int lpu, int& ierr) {
  double v[3] = {p[0], p[1], p[2]}, w[3];
  int st = 0;
  VECTRA(t, v, w, 3, 3, 1, 1, lpu, st);
  // r is the distance of the point from the member's axis. The last two results are the unit
  // vector across (v2, v3): v = (5, 3, 4) gives r = 5 and out = (1, -0.8, 0.6).
  const double r = std::sqrt(v[1] * v[1] + v[2] * v[2]);
  if (st != 0 || r <= 0.0) {
    // A point on the member's axis has no direction across it.
    MSGSTO(lpu, -1, "*** ERROR IN MSC_0080 ***", "Store");
    ierr = -1;
    return;
  }
  out[0] = 1.0;
  out[1] = -v[2] / r;
  out[2] = v[1] / r;
}

void ProFat_06(int j, const FatigueJointWork& w, int& c, int code, JointModel& d, int lpu,
               int& ierr) {
  for (int k = 1; k <= w.nb; ++k) {
    // The count moves on by one per brace and is carried from joint to joint, so joints must be
    // handled in the order in which their connections were laid out. It stays advanced when a
    // record fails.
    ++c;
    std::int32_t* rec = c <= d.nconnect ? d.mjcd + (d.mpmjcd[c - 1] - 1) : nullptr;
    // Words 1 and 2 must already hold this joint and node. A mismatch means that the count and the
    // booked records have drifted apart, and stopping here keeps another joint's record from being
    // overwritten.
    if (rec == nullptr || rec[0] != j || rec[1] != w.node) {
      rec_error(lpu, "ProFat_06  ");
      ierr = -1;
      return;
    }
    const int b = w.braces[k - 1];
    rec[2] = b;
    rec[3] = k;
    rec[4] = code;
    rec[5] = fatigue_end_at(d, b, w.node);
    rec[6] = w.chord1;
    rec[7] = fatigue_end_at(d, w.chord1, w.node);
    rec[8] = 0;
    rec[9] = 0;
  }
}

void ProFat_07(int c, int b, int node, const JointModel& d, double* s, double* cc, int lpu,
               int& ierr) {
  auto fail = [&] {
    rec_error(lpu, "ProFat_07  ");
    ierr = -1;
  };
  // Both elements must end at the node. This also guards the expression 3 - end below, which gives
  // the opposite end only for 1 or 2.
  if (fatigue_end_at(d, c, node) == 0 || fatigue_end_at(d, b, node) == 0) return fail();
  double ref[3], tb[9];
  rec_reference(d, b, ref);
  if (!rec_axes(d, b, ref, tb, lpu)) return fail();
  const int cfar = d.node_of(c, 3 - fatigue_end_at(d, c, node));
  double chord[3], w[3];
  for (int k = 0; k < 3; ++k) chord[k] = d.tcoord[3 * (cfar - 1) + k] - d.tcoord[3 * (node - 1) + k];
  int st = 0;
  // VECTRA leaves its result in the vector passed in, with w as work space; ref and chord are in
  // the brace's axes from here on.
  VECTRA(tb, ref, w, 3, 3, 1, 1, lpu, st);
  VECTRA(tb, chord, w, 3, 3, 1, 1, lpu, st);
  // Dropping the component along the brace leaves the projections on its cross-section, so phi is
  // the angle between the reference direction and the chord as seen along the brace.
  ref[0] = 0.0;
  chord[0] = 0.0;
  NRMVEC(ref, 3, 1, st);
  NRMVEC(chord, 3, 1, st);
  int nerr = 0;
  const double zero[3] = {0.0, 0.0, 0.0};
  const double phi = LINANG(zero, ref, zero, chord, nerr);
  if (st != 0 || nerr != 0) return fail();

  const int gb = d.melgeo[b - 1];
  const double* g = d.cross(gb);
  double area = 0.0, modulus = 0.0;
  if (rec_is_pipe(d, gb)) {
    const double db = Tube_EndDiam(b, node, d.mnpc, d.mpmnpc, g);
    const double di = db - 2.0 * g[2];
    area = ANNARE(db, di);
    modulus = Tube_SecMod(db, di);
  } else if (!rec_section(g, d.mxgepr, d.mgetyp[gb - 1], area, modulus, lpu)) {
    return fail();
  }
  // Tube_SecMod gives 0 for a tube without a wall, so this test keeps the divisions below from a
  // zero divisor.
  if (area == 0.0 || modulus == 0.0) return fail();
  // Stress per unit of axial force first, then the two bending rows of a rotation by phi, divided
  // by the modulus. With phi = 0 they become 1/W, 0, 0, 1/W, the same layout that ProFat_08 fills.
  s[0] = 1.0 / area;
  s[1] = std::cos(phi) / modulus;
  s[2] = std::sin(phi) / modulus;
  s[3] = -std::sin(phi) / modulus;
  s[4] = std::cos(phi) / modulus;

  const double* gc = d.cross(d.melgeo[c - 1]);
  const double dc = Tube_EndDiam(c, node, d.mnpc, d.mpmnpc, gc);
  const double dci = dc - 2.0 * gc[2];
  const double ac = ANNARE(dc, dci), ic = Tube_Inertia(dc, dci);
  double cref[3], tc[9], out[3];
  rec_reference(d, c, cref);
  if (!rec_axes(d, c, cref, tc, lpu)) return fail();
  const int bfar = d.node_of(b, 3 - fatigue_end_at(d, b, node));
  double v[3];
  for (int k = 0; k < 3; ++k) v[k] = d.tcoord[3 * (bfar - 1) + k] - d.tcoord[3 * (node - 1) + k];
  MSC_0080(tc, v, out, lpu, st);
  if (st != 0 || ac == 0.0 || ic == 0.0) return fail();
  cc[0] = 1.0 / ac;
  cc[1] = out[1] / ic;
  cc[2] = out[2] / ic;
}

void ProFat_08(int e, int node, const JointModel& d, double* s, double* cc, int lpu, int& ierr) {
  const int ge = d.melgeo[e - 1];
  // A copy of the record, because the diameters are changed below and the model's own geometry
  // must stay as it is.
  std::vector<double> g(static_cast<std::size_t>(kFatRecPropRoom), 0.0);
  std::copy(d.cross(ge), d.cross(ge) + std::min(d.mxgepr, kFatRecPropRoom), g.begin());
  const bool pipe = rec_is_pipe(d, ge);
  double dout = 0.0, din = 0.0;
  if (pipe) {
    din = g[0];
    dout = g[1];
    if (fatigue_end_at(d, e, node) == 2 && g[5] > 1e-8) {
      dout = g[5];
      din = g[5] - 2.0 * g[2];
    }
    // The record as seen from this end.
    g[0] = din;
    g[1] = dout;
    // With value 6 cleared, the copy describes a tube of one diameter, the one at this end, so the
    // section properties are not those of a tapered tube.
    g[5] = 0.0;
  }
  double area = 0.0, modulus = 0.0;
  if (!rec_section(g.data(), kFatRecPropRoom, d.mgetyp[ge - 1], area, modulus, lpu) ||
      area == 0.0) {
    rec_error(lpu, "ProFat_08  ");
    ierr = -1;
    return;
  }
  // A tube's modulus comes from the annulus formula, as in ProFat_07, and replaces the mean from
  // the section properties. Only a zero area is an error here; a zero modulus gives zero bending
  // coefficients.
  if (pipe) modulus = Tube_SecMod(dout, din);
  s[0] = 1.0 / area;
  s[1] = modulus != 0.0 ? 1.0 / modulus : 0.0;
  s[2] = 0.0;
  s[3] = 0.0;
  s[4] = s[1];
  cc[0] = cc[1] = cc[2] = 0.0;
}

void ProFat_05(int j, int kind, const FatigueJointWork& w, JointModel& d, int lpu, int& ierr) {
  auto fail = [&] {
    rec_error(lpu, "ProFat_05  ");
    ierr = -1;
  };
  const int p = d.mptjpd[j - 1];
  double* rec = d.tjpd + (p - 1);
  // The header must be in place beforehand: the brace count and row length in it determine every
  // offset below.
  if (nint(rec[0]) != kind || nint(rec[1]) != w.nb) return fail();
  const int nv = nint(rec[2]);
  const int nb = w.nb;
  // Three header words, nb brace numbers, nb rows of nv values, then the joint values. With nb = 2
  // and nv = 40, row(2, 1) is rec[45] and joint(1) is rec[85].
  auto row = [&](int k, int col) -> double& { return rec[3 + nb + (k - 1) * nv + col - 1]; };
  auto joint = [&](int v) -> double& { return rec[3 + nb + nb * nv + v - 1]; };
  double cc[3] = {0.0, 0.0, 0.0};
  for (int k = 1; k <= nb; ++k) {
    const int b = w.braces[k - 1];
    rec[3 + k - 1] = b;
    double s[5] = {};
    int st = 0;
    if (kind == 1) {
      ProFat_07(w.chord1, b, w.node, d, s, cc, lpu, st);
    } else if (kind == 2) {
      ProFat_08(b, w.node, d, s, cc, lpu, st);
    } else {
      st = -1;
    }
    if (st != 0) return fail();
    // Clearing stops at nv so that a short row does not run into the next. It also wipes column
    // 30, so ProFat_10 has to come after this routine.
    for (int col = 1; col <= std::min(nv, kFatRecRowLen); ++col) row(k, col) = 0.0;
    const int gb = d.melgeo[b - 1];
    if (rec_is_pipe(d, gb)) {
      row(k, 1) = Tube_EndDiam(b, w.node, d.mnpc, d.mpmnpc, d.cross(gb));
      row(k, 2) = d.cross(gb)[2];
    }
    // alpha is 0 at right angles to the chord, so the stored value is the angle to the chord
    // itself: alpha = -0.5 gives 1.0708, whichever way the brace leans.
    row(k, 3) = sp(kFatRecRightAngle) - std::abs(w.alpha[k - 1]);
    for (int c = 0; c < 3; ++c) row(k, 4 + c) = w.foot[k - 1][c];
    const double* mat = d.mat(d.melmat[b - 1]);
    row(k, 8) = mat[2];
    row(k, 9) = mat[0];
    for (int i = 0; i < 5; ++i) row(k, 10 + i) = s[i];
    row(k, 19) = GTPAIR(w.node, b, d.mjngap, d.ngapspec);
  }
  for (int v = 1; v <= kFatRecJointLen; ++v) joint(v) = 0.0;
  const int c1 = w.chord1;
  // A section given for the joint itself takes precedence over that of chord-1; the yield stress
  // still comes from the material of chord-1.
  const int geo = d.jntda(j, 4) >= 1 ? d.jntda(j, 4) : d.melgeo[c1 - 1];
  const double fy = d.mat(d.melmat[c1 - 1])[2];
  double area = 0.0, plastic = 0.0;
  if (rec_is_pipe(d, geo)) {
    const double dc = Tube_EndDiam(c1, w.node, d.mnpc, d.mpmnpc, d.cross(geo));
    const double tc = d.cross(geo)[2], di = dc - 2.0 * tc;
    joint(1) = dc;
    joint(2) = tc;
    area = ANNARE(dc, di);
    // Plastic modulus of an annulus; D = 1.0 and d = 0.9 give 0.271 / 6 = 0.0452. Times the yield
    // stress it becomes the plastic moment in joint value 8.
    plastic = (dc * dc * dc - di * di * di) / 6.0;
  } else if (!rec_section(d.cross(geo), d.mxgepr, d.mgetyp[geo - 1], area, plastic, lpu)) {
    return fail();
  }
  joint(3) = fy;
  joint(7) = fy * area;
  joint(8) = fy * plastic;
  joint(9) = c1;
  // The stress unit is judged from the size of the yield stress, and the factor brings it to a
  // common scale: 355, 355000 and 3.55e8 all become 355.
  joint(10) = fy < 1000.0 ? 1.0 : (fy < 1e6 ? sp(0.001) : sp(1e-6));
  joint(11) = w.chord2;
  double length = 0.0;
  for (int c = 0; c < 3; ++c) {
    const double dx =
        d.tcoord[3 * (d.node_of(c1, 2) - 1) + c] - d.tcoord[3 * (d.node_of(c1, 1) - 1) + c];
    length += dx * dx;
  }
  joint(18) = 2.0 * std::sqrt(length);
  joint(19) = sp(0.7);
  joint(20) = fatigue_end_at(d, c1, w.node);
  // Without a second chord the number is 0, for which fatigue_end_at returns 0.
  joint(21) = fatigue_end_at(d, w.chord2, w.node);
  for (int i = 0; i < 3; ++i) joint(22 + i) = cc[i];
}

void ProFat_09(std::string& code, int nb, int k, const double (*foot)[3], const double* alpha,
               double dc) {
  int m = 0;
  for (int i = 0; i < nb; ++i) {
    if (i == k - 1) continue;
    // Another brace counts when its footprint differs by less than 2 % of the chord diameter in
    // both y and z; x, along the chord, is not compared. With dc = 1.0 an offset of 0.015 counts
    // and one of 0.03 does not.
    if (std::abs(foot[i][2] - foot[k - 1][2]) / dc < sp(0.02) &&
        std::abs(foot[i][1] - foot[k - 1][1]) / dc < sp(0.02))
      ++m;
  }
  if (m == 1) {
    code = "K1";
  } else if (m == 2) {
    code = "K2";
  } else if (m == 0) {
    code = "Y ";
    if (nb == 2) {
      const double pi = sp(3.14159);
      // Inclination to the chord in degrees: alpha = 0.5236 gives about 60.
      const double a1 = 90.0 - std::abs(alpha[0]) * 180.0 / pi;
      const double a2 = 90.0 - std::abs(alpha[1]) * 180.0 / pi;
      // Testing a2 first also keeps the ratio from dividing by zero. The test does not depend on
      // k, so both braces of such a pair get the same code.
      if (a2 > 45.0 && LRELEQ(a1 / a2, 1.0, sp(0.01)) == -1) code = "X ";
    }
  }
}

void ProFat_10(int j, int kind, const FatigueJointWork& w, JointModel& d, int lpu, int& ierr) {
  const int c1 = w.chord1;
  const int geo = d.jntda(j, 4) >= 1 ? d.jntda(j, 4) : d.melgeo[c1 - 1];
  const int p = d.mptjpd[j - 1];
  double* rec = d.tjpd + (p - 1);
  // The chord must be a tube, since the footprints are compared relative to its diameter.
  if (!rec_is_pipe(d, geo) || nint(rec[0]) != kind || nint(rec[1]) != w.nb) {
    rec_error(lpu, "ProFat_10  ");
    ierr = -1;
    return;
  }
  const double dc = Tube_EndDiam(c1, w.node, d.mnpc, d.mpmnpc, d.cross(geo));
  const int nv = nint(rec[2]);
  for (int k = 1; k <= w.nb; ++k) {
    // ProFat_09 leaves these blanks when three or more other braces share the line, which then
    // gives type 0.
    std::string code = "  ";
    ProFat_09(code, w.nb, k, w.foot, w.alpha, dc);
    const int type = code == "Y " ? 1 : code == "K1" ? 2 : code == "K2" ? 3 : code == "X " ? 4 : 0;
    rec[3 + w.nb + (k - 1) * nv + 30 - 1] = type;
  }
}

void ProFat_04(int j, const FatigueJointWork& w, int& c, JointModel& d, int lpu, int& ierr) {
  const int code = d.jntda(j, 5);
  const int kind = nint(d.tjpd[d.mptjpd[j - 1] - 1]);
  // Each step runs only if the one before succeeded, and their order matters: ProFat_05 clears the
  // rows into which ProFat_10 then writes. ierr is left alone on success, so the caller has to set
  // it beforehand.
  int st = 0;
  ProFat_06(j, w, c, code, d, lpu, st);
  if (st == 0) ProFat_05(j, kind, w, d, lpu, st);
  if (st == 0) ProFat_10(j, kind, w, d, lpu, st);
  if (st != 0) {
    rec_error(lpu, "ProFat_04 ");
    ierr = -1;
  }
}

}  // namespace zanto
