// Initialisation of one joint (see joint_initialisation.h).
#include "joints/joint_initialisation.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/views.h"
#include "input/record_processing.h"
#include "joints/joint_element_springs.h"
#include "joints/joint_older_rules.h"
#include "joints/joint_records.h"
#include "joints/joint_shell_geometry.h"
#include "model/joint_cans.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Geometry type of a pipe.
constexpr int kIniPipe = 1;
// Values per brace row and joint values of a joint record.
constexpr int kIniRowLen = 40;
// Can lengths that mark chords of different diameter and no can found.
constexpr double kIniChordsDiffer = -9876.0;
// Jnt_CanBrc also uses this value when the chord beyond the can is as thick as the can, so it does
// not prove that no element was found.
constexpr double kIniNoCan = -19876.0;

void ini_error(int lpu, std::string_view routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

// The position (1 or 2) of node n in the node list of element e; 0 when
// absent.
int ini_end(const JointModel& d, int e, int n) {
  // Unlike a test of two ends, this goes through the whole node list, so elements with more nodes
  // are handled too.
  for (int k = 1; k <= d.node_count(e); ++k)
    if (d.node_of(e, k) == n) return k;
  return 0;
}

// The tolerance is relative to a alone; when a is zero, only an exactly zero b is close.
bool ini_close(double a, double b) { return std::abs(a - b) <= 1e-6 * std::abs(a); }

// Brace row k and joint values of the joint record at p (1-based).
double& ini_row(const JointModel& d, int p, int nb, int k, int c) {
  // A record has three leading words, nb element numbers, nb rows of 40 values and then the joint
  // values. With nb = 2, row 2 starts at word 46 and the joint values at word 86. A wrong nb would
  // therefore shift every access.
  return d.tjpd[p - 1 + 3 + nb + (k - 1) * kIniRowLen + c - 1];
}
double& ini_joint(const JointModel& d, int p, int nb, int v) {
  return d.tjpd[p - 1 + 3 + nb + nb * kIniRowLen + v - 1];
}

}  // namespace

// Completes the connection records of one joint. Joint, node and code must already be in words 1,
// 2 and 5; a mismatch means that iconn points at another joint's records, and the step stops
// before writing to that one.
void JNT_Ini_MJCD(int j, int nb, int iconn, int node, std::int32_t* mjcd,
                  const std::int32_t* mpmjcd, int e1, int code, int end1, int c1, int endc1,
                  int lpu, int& ierr) {
  for (int k = 1; k <= nb; ++k) {
    std::int32_t* w = mjcd + (mpmjcd[iconn + k - 1] - 1);
    if (w[0] != j || w[1] != node || w[4] != code) {
      ini_error(lpu, "JNT_Ini_MJCD");
      ierr = -1;
      return;
    }
    w[2] = e1 + k - 1;
    w[3] = k;
    w[5] = end1;
    w[6] = c1;
    w[7] = endc1;
    w[8] = 0;
    w[9] = 0;
  }
}

void JNT_Ini_JPD(const JointModel& d, int j, int nb, int c1, int c2, double par3, double level,
                 double par2, const JointBraceData& b, int lpu, int& ierr) {
  const int p = d.mptjpd[j - 1];
  // The brace count stored in the record must equal nb, since the offsets of ini_row and ini_joint
  // depend on it.
  if (nint(d.tjpd[p - 1]) != 1 || nint(d.tjpd[p]) != nb) {
    ini_error(lpu, "JNT_Ini_JPD");
    ierr = -1;
    return;
  }
  // A positive third option of the joint overrides the geometry of the first chord.
  const int gchord = d.jntopt(3, j) > 0 ? d.jntopt(3, j) : d.melgeo[c1 - 1];
  const double D = d.cross(gchord)[1], T = d.cross(gchord)[2];
  int lender = 0;
  // Finds the first pipe brace. Braces with other sections borrow its diameter and thickness
  // below, so a joint without a pipe brace is an error.
  for (int k = 1; k <= nb && lender == 0; ++k) {
    const int e = b.braces[2 * (k - 1)];
    if (d.mgetyp[d.melgeo[e - 1] - 1] == kIniPipe) lender = e;
  }

  if (lender == 0) {
    ini_error(lpu, "JNT_Ini_JPD");
    write_line(lpu, int_line("      No pipes attached to Joint    : ", d.mnpex[d.jntda(j, 1) - 1]));
    write_line(lpu, "      Comment out CHJOINT ");
    ierr = -1;
    return;
  }
  const int node = d.jntda(j, 1);
  for (int k = 1; k <= nb; ++k) {
    const int e = b.braces[2 * (k - 1)];
    const int geo = d.mgetyp[d.melgeo[e - 1] - 1] == kIniPipe ? d.melgeo[e - 1]
                                                               : d.melgeo[lender - 1];
    const double* g = d.cross(geo);
    const double* bm = d.mat(d.melmat[e - 1]);
    const double* bd = b.data + kShellGeoBraceWords * (k - 1);
    d.tjpd[p - 1 + 3 + k - 1] = e;
    // Cleared first, so that values not set here or by Jnt_CanGeo2 do not keep old contents.
    for (int c = 1; c <= kIniRowLen; ++c) ini_row(d, p, nb, k, c) = 0.0;
    ini_row(d, p, nb, k, 1) = g[1];
    ini_row(d, p, nb, k, 2) = g[2];
    // Turns the stored angle into the one between brace and chord, without its sign: 0 gives
    // 1.5708 (square to the chord), and 0.5236 or -0.5236 gives 1.0472, about 60 degrees.
    ini_row(d, p, nb, k, 3) = sp(1.5708) - std::abs(bd[0]);
    for (int c = 0; c < 3; ++c) ini_row(d, p, nb, k, 4 + c) = bd[1 + c];
    ini_row(d, p, nb, k, 8) = bm[2];
    ini_row(d, p, nb, k, 9) = bm[0];
    ini_row(d, p, nb, k, 19) = GTPAIR(node, e, d.mjngap, d.ngapspec);
    // Starting values with the same thickness for can and nominal chord. When ishrtcan is at least
    // 1, Jnt_CanGeo2 replaces words 25 to 27 and so has to run after this loop.
    ini_row(d, p, nb, k, 25) = D;
    ini_row(d, p, nb, k, 26) = T;
    ini_row(d, p, nb, k, 27) = T;
    ini_row(d, p, nb, k, 28) = g[1];
    ini_row(d, p, nb, k, 29) = g[2];
  }
  const double fy = d.mat(d.melmat[c1 - 1])[2];
  const double di = D - 2.0 * T;
  double values[30] = {};
  values[0] = D;
  values[1] = T;
  values[2] = fy;
  // Yield force and plastic moment of the chord tube. For D = 1.0 and T = 0.05 the inner diameter
  // is 0.9, which gives fy times 0.1492 and fy times 0.0452.
  values[6] = D > di ? fy * (D * D - di * di) * sp(3.1415927) / 4.0 : 0.0;
  values[7] = fy * (D * D * D - di * di * di) / 6.0;
  values[8] = c1;
  // Factor that brings the yield stress to MPa, chosen by its size: 355, 355000 and 3.55e8 all
  // come out as 355. Jnt_ValidityWarn relies on it.
  values[9] = fy < 1000.0 ? 1.0 : (fy < 1e6 ? 0.001 : 1e-6);
  values[10] = c2;
  values[11] = par3;
  values[12] = level;
  values[13] = par2;
  for (int v = 1; v <= 30; ++v) ini_joint(d, p, nb, v) = values[v - 1];
  if (d.ishrtcan >= 1) {
    int st = 0;
    Jnt_CanGeo2(d, j, nb, node, c1, c2, b.braces, lpu, st);
    if (st != 0) {
      ini_error(lpu, "JNT_Ini_JPD");
      ierr = -1;
    }
  }
}

// Reports only: neither the record nor an error status changes, and JNT_Ini_00 carries on whatever
// the result. Reads the values JNT_Ini_JPD has stored, so it must follow that step.
bool Jnt_ValidityWarn(const JointModel& d, int j, int nb, int code, int lpu) {
  const bool formulas = code == -1 || code == -4 || (code <= -6 && code >= -11);
  if (!formulas || nb < 1) return false;
  const int p = d.mptjpd[j - 1];
  const double D = ini_joint(d, p, nb, 1), T = ini_joint(d, p, nb, 2);
  const double fy = ini_joint(d, p, nb, 3) * ini_joint(d, p, nb, 10);  // MPa
  const double degrees = 180.0 / 3.141592653589793;
  std::vector<std::string> lines;
  // Stops at the first brace outside the range, so one line may stand for several braces. A chord
  // diameter of zero gives beta 0 and is reported as well.
  for (int k = 1; k <= nb; ++k) {
    const double beta = D > 0.0 ? ini_row(d, p, nb, k, 1) / D : 0.0;
    if (beta < 0.2 || beta > 1.0) {
      const int e = nint(d.tjpd[p - 1 + 3 + k - 1]);
      lines.push_back("      beta  = " + edit_f(beta, 10, 3) + " (brace" + edit_i(d.melex[e - 1], 8) +
                      "), range      0.200 to      1.000");
      break;
    }
  }
  // For D = 1.0 and T = 0.025 this is 20. A zero thickness gives 0, which falls below the range
  // and is reported.
  const double gamma = T > 0.0 ? D / (2.0 * T) : 0.0;
  if (gamma < 10.0 || gamma > 50.0) {
    lines.push_back("      gamma = " + edit_f(gamma, 10, 3) + ", range     10.000 to     50.000");
  }
  for (int k = 1; k <= nb; ++k) {
    const double theta = ini_row(d, p, nb, k, 3) * degrees;
    // The angle is held from pi/2 in single precision (1.5708, 90.0002
    // degrees for a brace square to the chord).
    if (theta < 30.0 || theta > 90.01) {
      const int e = nint(d.tjpd[p - 1 + 3 + k - 1]);
      lines.push_back("      theta = " + edit_f(theta, 10, 3) + " degrees (brace" +
                      edit_i(d.melex[e - 1], 8) + "), range 30 to 90 degrees");
      break;
    }
  }
  if (fy > 500.0) {
    lines.push_back("      Fy    = " + edit_f(fy, 10, 3) + " MPa, at most 500 MPa");
  }
  if (lines.empty()) return false;
  write_line(lpu, "");
  write_line(lpu, "  *** WARNING: joint capacity formulas outside their validity range ***");
  write_line(lpu, "      Joint node" + edit_i(d.mnpex[d.jntda(j, 1) - 1], 10) +
                      ", formulation code" + edit_i(code, 6));
  for (const std::string& line : lines) write_line(lpu, line);
  return true;
}

// Runs the steps in order, each only if those before it succeeded. It follows JNMNPC, because the
// end positions are looked up in the new connectivity.
void JNT_Ini_00(const JointModel& d, int j, int nb, int& iconn, int e1, const JointBraceData& b,
                int& matcount, int model, int lpu, int& ierr) {
  const int node = d.jntda(j, 1), c1 = d.jntda(j, 2), c2 = d.jntda(j, 3), code = d.jntda(j, 5);
  const double* x = d.xdatajnt + static_cast<std::ptrdiff_t>(j - 1) * kJntExtraValueRoom;
  // Defaults that a given value replaces only when its size exceeds 1e-10. An entered zero
  // therefore counts as not given.
  double level = code == -4 ? -3.0 : -1.0, par2 = 1.0, par3 = 1.0;
  if (std::abs(x[0]) > 1e-10) level = x[0];
  if (std::abs(x[1]) > 1e-10) par2 = x[1];
  if (std::abs(x[2]) > 1e-10) par3 = x[2];
  const double extra[5] = {x[3], x[4], x[5], x[6], x[7]};
  int st = 0;
  JNT_Ini_MJCD(j, nb, iconn, node, d.mjcd, d.mpmjcd, e1, code, ini_end(d, e1, node), c1,
               ini_end(d, c1, node), lpu, st);
  if (st == 0) JNT_Ini_JPD(d, j, nb, c1, c2, par3, level, par2, b, lpu, st);
  if (st == 0) Jnt_ValidityWarn(d, j, nb, code, lpu);
  if (st == 0 && model == 3) JNT_IniSpr(d, matcount, e1, nb, model, code, extra, lpu, st);
  if (st != 0) {
    ini_error(lpu, "JNT_Ini_00");
    ierr = -1;
    return;
  }
  // Moves past this joint's connection records for the next joint; after an error it stays where
  // it was.
  iconn += nb;
}

// Looks along both chords for the element beyond the can and returns the side that governs this
// brace. With none on either side, beyond and distance are 0 and the direction is that of the
// first chord.
void MSC_0092(const JointModel& d, int node, int c1, int c2, int brace, int gc, double bdiam,
              double* direction, int& chord, double& distance, int& beyond, int lpu,
              int& ierr) {
  const double* g = d.cross(gc);
  const double D = g[1], Tc = g[2];
  double ap[6], vap[6], bp[6], vbp[6], arest = 0.0, brest = 0.0;
  int afar = 0, bfar = 0, st = 0;
  MSC_0091(node, c1, c2, brace, d.mnpc, d.mpmnpc, d.melecc, d.ecc, d.tcoord, D / 2.0, ap, vap,
           afar, arest, bp, vbp, bfar, brest, lpu, st);
  if (st != 0) {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN MSC_0092  ***");
    ierr = -1;
    return;
  }
  int ea = 0, eb = 0;
  double la = 0.0, lb = 0.0;
  CANBRC(c1, afar, d.mnpc, d.mpmnpc, d.meltyp, d.melgeo, d.tcrgeo, d.mxgepr, d.mgetyp, d.tcoord,
         d.nel, gc, ea, la, lpu);
  CANBRC(c2, bfar, d.mnpc, d.mpmnpc, d.meltyp, d.melgeo, d.tcrgeo, d.mxgepr, d.mgetyp, d.tcoord,
         d.nel, gc, eb, lb, lpu);
  // Distance from the joint to the end of the can: the rest MSC_0091 leaves on the chord element
  // plus the length CANBRC adds.
  const double sa = arest + la, sb = brest + lb;
  auto tn = [&](int e) { return d.cross(d.melgeo[e - 1])[2]; };
  int side = 0;
  if (ea != 0 && eb == 0) side = 1;
  if (ea == 0 && eb != 0) side = 2;
  if (ea != 0 && eb != 0) {
    // With an end on both sides, the side with the smaller capacity factor counts, and equal
    // factors choose the first chord. The can length passed is twice the one-sided distance, as if
    // the can were symmetric.
    const double fa = Jnt_ShortCanFac(D, Tc, bdiam, tn(ea), 2.0 * sa);
    const double fb = Jnt_ShortCanFac(D, Tc, bdiam, tn(eb), 2.0 * sb);
    side = fb >= fa ? 1 : 2;
  }
  const double* v = side == 2 ? vbp : vap;
  for (int c = 0; c < 3; ++c) direction[c] = v[3 + c] - v[c];
  chord = side == 2 ? c2 : c1;
  beyond = side == 0 ? 0 : (side == 1 ? ea : eb);
  distance = side == 0 ? 0.0 : (side == 1 ? sa : sb);
}

// Gives the can length for one brace, or a marker or a value not above zero when no usable can
// length exists. thicknom then equals the can thickness, apart from a difference within the
// tolerance of ini_close.
void Jnt_CanBrc(const JointModel& d, int node, int c1, int c2, int brace, int gc,
                double& canlen, double& candiam, double& canthick, double& thicknom,
                double& disttoe, int lpu, int& ierr) {
  const double bdiam = d.cross(d.melgeo[brace - 1])[1];
  double dir[3] = {};
  int chord = 0, beyond = 0, st = 0;
  double L = 0.0;
  MSC_0092(d, node, c1, c2, brace, gc, bdiam, dir, chord, L, beyond, lpu, st);
  if (st != 0) {
    ini_error(lpu, "Jnt_CanBrc");
    ierr = -1;
    return;
  }
  candiam = d.cross(gc)[1];
  canthick = d.cross(gc)[2];
  disttoe = 0.0;
  if (beyond == 0) {
    canlen = kIniNoCan;
    thicknom = canthick;
    return;
  }
  if (d.mgetyp[d.melgeo[beyond - 1] - 1] != kIniPipe) {
    canlen = 0.0;
    thicknom = canthick;
    return;
  }
  thicknom = d.cross(d.melgeo[beyond - 1])[2];
  const double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
  // The first component of dir runs along the chord, so this is the sine of the brace angle. For
  // dir = (1, 1, 0) it is 0.7071, and a brace of 0.5 has a footprint of 0.7071.
  const double sine = len > 0.0 ? std::sqrt(dir[1] * dir[1] + dir[2] * dir[2]) / len : 1.0;
  const double footprint = bdiam / sine;
  disttoe = L - footprint / 2.0;
  if (ini_close(canthick, thicknom)) {
    canlen = kIniNoCan;
  } else if (disttoe > 0.0) {
    // The toe distance on both sides plus the footprint, which equals 2L: L = 1.5 and footprint
    // 0.7071 give a toe distance of 1.1464 and a can of 3.0.
    canlen = 2.0 * disttoe + footprint;
  } else {
    // The brace toe reaches the can end or lies past it, so the length is zero or negative.
    canlen = disttoe;
    thicknom = canthick;
  }
}

void Jnt_CanGeo2(const JointModel& d, int j, int nb, int node, int c1, int c2,
                 const std::int32_t* braces, int lpu, int& ierr) {
  auto fail = [&] {
    ini_error(lpu, "Jnt_CanGeo2");
    ierr = -1;
  };
  const int p = d.mptjpd[j - 1];
  if (nint(d.tjpd[p - 1]) != 1 || nint(d.tjpd[p]) != nb) return fail();
  bool differ = false;
  // When this option names a geometry, it serves for both chords; their types and diameters are
  // then not compared.
  int gc = d.jntopt(3, j);
  if (gc < 1) {
    const int g1 = d.melgeo[c1 - 1], g2 = d.melgeo[c2 - 1];
    if (d.mgetyp[g1 - 1] != kIniPipe || d.mgetyp[g2 - 1] != kIniPipe) return fail();
    differ = !ini_close(d.cross(g1)[1], d.cross(g2)[1]);
    gc = g1;
  }
  for (int k = 1; k <= nb; ++k) {
    double canlen = 0.0, candiam = 0.0, canthick = 0.0, thicknom = 0.0, disttoe = 0.0;
    int st = 0;
    Jnt_CanBrc(d, node, c1, c2, braces[2 * (k - 1)], gc, canlen, candiam, canthick, thicknom,
               disttoe, lpu, st);
    if (st != 0) return fail();
    ini_row(d, p, nb, k, 24) = canlen;
    ini_row(d, p, nb, k, 25) = candiam;
    ini_row(d, p, nb, k, 26) = canthick;
    ini_row(d, p, nb, k, 27) = thicknom;
    ini_row(d, p, nb, k, 32) = disttoe;
    // Chords of unequal diameter get the marker whatever Jnt_CanBrc found, and the can thickness
    // as nominal thickness. The toe distance in word 32 stays.
    if (differ) {
      ini_row(d, p, nb, k, 24) = kIniChordsDiffer;
      ini_row(d, p, nb, k, 27) = canthick;
    }
  }
}

}  // namespace zanto
