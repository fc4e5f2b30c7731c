// Spring materials of the joint elements (see joint_element_springs.h).
#include "joints/joint_element_springs.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/views.h"
#include "input/record_processing.h"
#include "joints/joint_records.h"
#include "joints/joint_spring_materials.h"
#include "numerics/number_utilities.h"
#include "numerics/spring_curves.h"

namespace zanto {

namespace {

// Material types of a spring material set and of a point-wise curve.
constexpr int kElemSprSetType = 3;
constexpr int kElemSprCurveType = 2;
// Word 1 of a point-wise curve written here.
constexpr double kElemSprCurveWord1 = 2.0;
// Reals of a joint curve.
constexpr int kElemSprCurveLen = 100;

void elem_spr_error(int lpu, std::string_view routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

// The material of freedom word w of the joint element's material.
double* elem_spr_freedom(double* tmapa, int mxmapr, int m, int w) {
  // Freedom words are 1-based material numbers stored as reals, hence the rounding before they are
  // used as a column index.
  const int k = nint(tmapa[static_cast<std::ptrdiff_t>(m - 1) * mxmapr + w - 1]);
  return tmapa + static_cast<std::ptrdiff_t>(k - 1) * mxmapr;
}

// The joint element of connection i and its material.
int elem_spr_material(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                      const std::int32_t* melmat) {
  const int e = Jnt_CnJntEl(i, mjcd, mpmjcd);
  // 0 stands for a connection without a joint element; callers test for m < 1 before they index
  // the material table.
  return e >= 1 ? melmat[e - 1] : 0;
}

}  // namespace

void JntSprCrvAs(double* record, double u, double ft, double fc, double r, double y, double q,
                 double p, double c) {
  if (y < 1e-10) y = sp(0.001);
  if (q < 1e-10) q = sp(0.01);
  if (p < 1e-10) p = sp(0.05);
  if (c < 1e-10) c = sp(0.1);
  // Unequal first-yield forces on the two sides would put the straight line
  // between them off the origin, a force without deformation: the origin
  // becomes a point of its own between them.
  const bool origin = ft != fc;
  // Points run from the most negative to the most positive deformation. With u = 2, ft = fc = 100,
  // r = 0.6 and y = 0.001, the inner pair is (-60, -0.002) and (60, 0.002).
  const double pts[11][2] = {{0.0, -(c + 1.0) * u}, {0.0, -c * u},   {-fc, -p * u},
                             {-fc, -q * u},         {-r * fc, -y * u}, {0.0, 0.0},
                             {r * ft, y * u},       {ft, q * u},       {ft, p * u},
                             {0.0, c * u},          {0.0, (c + 1.0) * u}};
  record[0] = kElemSprCurveWord1;
  int n = 0;
  for (int k = 0; k < 11; ++k) {
    // Point 5 is the origin. It is dropped for equal capacities, which leaves ten points; n counts
    // the points kept, so no gap arises in the record.
    if (k == 5 && !origin) continue;
    record[8 + 2 * n] = pts[k][0];
    record[9 + 2 * n] = pts[k][1];
    ++n;
  }
  record[7] = n;
}

void JntSprCrv(double* record, double u, double F, double r, double y, double q, double p,
               double c) {
  JntSprCrvAs(record, u, F, F, r, y, q, p, c);
}

void jnt_linear_record(double* record, double s) {
  record[0] = kElemSprCurveWord1;
  record[7] = 2.0;
  record[8] = -s;
  record[9] = -1.0;
  record[10] = s;
  record[11] = 1.0;
}

void JntSprMdl1(const JointModel& d, int e1, int& matcount, int nb, double srsjnt, double dchord,
                int lpu, int& ierr) {
  double pair = srsjnt, s1 = 0.0, s2 = 0.0;
  CPXPAR(pair, s1, s2, 2);
  // r times the capacity gives first yield at s1: with s1 = 1.0 and s2 = 1.25, r is 0.8, the axial
  // capacity is 1.25 fy P1 and first yield comes at 1.0 fy P1.
  const double r = s1 / s2;
  for (int k = 1; k <= nb; ++k) {
    const int e = e1 + k - 1;
    const int K = matcount;
    // Checked before the first write of a brace; sets made for earlier braces stay, and matcount
    // already includes them.
    if (K + 5 > d.nma) {
      elem_spr_error(lpu, "JntSprMdl1");
      write_line(lpu, int_line("      Joint materials exceed NMA : ", K + 5));
      ierr = -1;
      return;
    }
    // The yield stress must be read before melmat is redirected to the new set below, since it
    // comes from the element's present material.
    const double fy = d.mat(d.melmat[e - 1])[2];
    const double* prop = d.prop(d.melgeo[e - 1]);
    const double p1 = prop[0], p5 = prop[4], p6 = prop[5];
    double* set = d.mat(K + 1);
    // Words 2 to 4 share the linear record K + 5, so a change to that record acts on all three
    // freedoms.
    const int words[6] = {K + 2, K + 5, K + 5, K + 5, K + 3, K + 4};
    for (int w = 0; w < 6; ++w) set[w] = words[w];
    set[9] = fy;
    d.matyp[K] = kElemSprSetType;
    for (int m = K + 2; m <= K + 5; ++m) d.matyp[m - 1] = kElemSprCurveType;
    d.melmat[e - 1] = K + 1;
    JntSprCrv(d.mat(K + 2), dchord, fy * p1 * s2, r, 0, 0, 0, 0);
    JntSprCrv(d.mat(K + 3), 1.0, fy * p5 * s2, r, 0, 0, 0, 0);
    JntSprCrv(d.mat(K + 4), 1.0, fy * p6 * s2, r, 0, 0, 0, 0);
    jnt_linear_record(d.mat(K + 5), 1000.0 * fy * p1 * s2 / dchord);
    matcount += 5;
  }
}

void JNT_IniSpr(const JointModel& d, int& matcount, int e1, int nb, int, int code,
                const double* extra, int lpu, int& ierr) {
  // Codes -4 and -6 to -11 take the values 1, 0, 2, 2, 1; the others, -5 among them, take 1.75, 0,
  // 1, 1, 1.
  const bool code_setter = code == -4 || (code <= -6 && code >= -11);
  const double defaults[5] = {code_setter ? 1.0 : sp(1.75), 0.0, code_setter ? 2.0 : 1.0,
                              code_setter ? 2.0 : 1.0, 1.0};
  for (int k = 1; k <= nb; ++k) {
    const int m = matcount + 1;
    if (m + 5 > d.nma) {
      elem_spr_error(lpu, "JNT_IniSpr");
      write_line(lpu, int_line("      Joint materials exceed NMA : ", m + 5));
      ierr = -1;
      return;
    }
    double* set = d.mat(m);
    // Words 2 and 3 share m + 4, while word 4 has m + 5 of its own, so its stiffness can be set
    // apart from theirs.
    const int words[6] = {m + 1, m + 4, m + 4, m + 5, m + 2, m + 3};
    for (int w = 0; w < 6; ++w) set[w] = words[w];
    for (int w = 0; w < 5; ++w) set[40 + w] = defaults[w];
    d.matyp[m - 1] = kElemSprSetType;
    for (int c = m + 1; c <= m + 5; ++c) {
      d.matyp[c - 1] = kElemSprCurveType;
      // The curves m + 1 to m + 3 get no points here, just their first word; Jnt_UsrSpri_2 and
      // Jnt_UsrSpri_USP reach them later through words 1, 5 and 6 of the set.
      d.mat(c)[0] = kElemSprCurveWord1;
    }
    // Zero stiffness gives well-formed two-point records that carry no force until a stiffness is
    // written into them.
    for (int c = m + 4; c <= m + 5; ++c) jnt_linear_record(d.mat(c), 0.0);
    d.melmat[e1 + k - 2] = m;
    matcount += 6;
  }
  // Needs nb of at least 1, as it goes through the material just given to element e1. An extra
  // value of 0 keeps the default.
  double* first = d.mat(d.melmat[e1 - 1]);
  for (int w = 0; w < 5; ++w) {
    if (extra[w] > 1e-6) first[40 + w] = extra[w];
  }
}

void JNTSPR(const JointModel& d, int e1, int nb, const double* usjoin, const std::int32_t* braces,
            double fy, int lpu, int& ierr) {
  auto fail = [&](std::string_view text) {
    elem_spr_error(lpu, "JNTSPR");
    write_line(lpu, "      " + std::string(text));
    write_line(lpu, "      LEAVING JNTSPR");
    ierr = -1;
  };
  for (int k = 1; k <= nb; ++k) {
    const int b = braces[2 * (k - 1)];
    int slot = 0;
    for (int s = 1; s <= d.mxbrace; ++s) {
      // The scan goes on after a match so that a second slot for the same brace is found and
      // refused.
      if (nint(usjoin[kJntUserSlotWords * (s - 1)]) != b) continue;
      if (slot != 0) return fail("USER-JOINT braces doubly defined");
      slot = s;
    }
    if (slot == 0) return fail("USER-JOINT data missing");
    const double* w = usjoin + kJntUserSlotWords * (slot - 1);
    const int m = nint(w[2]);
    // The range of m is tested ahead of the matyp lookup, which short-circuit evaluation keeps
    // from indexing outside the table.
    if (nint(w[1]) != 3 || m < 1 || m > d.nma || d.matyp[m - 1] != kElemSprSetType)
      return fail("Illegal definition of BRACE spring model");
    // The element refers to the user's material itself, not to a copy, so braces naming the same
    // material share it and the yield stress stored in it.
    d.melmat[e1 + k - 2] = m;
    d.mat(m)[10] = fy;
  }
}

void Jnt_UsrSpri_3(const double* R, double* cv, std::string_view branch, int lpu, int& ierr) {
  const int np = nint(R[7]);
  // Rows of four reals, columns 0 and 1 for the compression branch and 2 and 3 for tension. The
  // added row keeps row 0 readable when the record has no points.
  std::vector<double> tab(4 * (static_cast<std::size_t>(std::max(np, 0)) + 1), 0.0);
  int nneg = 0, npos = 0, st = 0;
  SPREOR(np, nneg, npos, R + 8, tab.data(), lpu, st);
  if (st != 0) {
    write_line(lpu, "*** ERROR IN Jnt_UsrSpri_3 ***");
    return;
  }
  const bool tension = !branch.empty() && (branch[0] == 'T' || branch[0] == 't');
  const int q = tension ? npos : nneg;
  const int c = tension ? 2 : 0;
  // Twelve points end at index 26 of the curve, three leading words and 24 reals, within the 100
  // reals the callers give each curve.
  if (q - 1 > kJntUserBranchPoints) {
    elem_spr_error(lpu, "Jnt_UsrSpri_3");
    write_line(lpu, int_line("      Points in the user spring branch  : ", q - 1));
    write_line(lpu, int_line("      A joint characteristic takes      : ", kJntUserBranchPoints));
    ierr = -1;
    return;
  }
  auto row = [&](int k, int col) { return tab[4 * static_cast<std::size_t>(k) + c + col]; };
  // Magnitudes make both branches positive. The first row sets stiffness and force scale: a first
  // row of (-0.002, -60) gives stiffness 30000 and scale 60, and a later force of -100 is stored
  // as 1.667. Deformations are not scaled. A zero first deformation or force yields 0 rather than
  // a division by zero.
  const double d0 = std::abs(row(0, 0)), f0 = std::abs(row(0, 1));
  cv[0] = d0 > 0.0 ? f0 / d0 : 0.0;
  cv[1] = f0;
  cv[2] = q - 1;
  for (int k = 1; k <= q - 1; ++k) {
    cv[3 + 2 * (k - 1)] = std::abs(row(k - 1, 0));
    cv[4 + 2 * (k - 1)] = f0 > 0.0 ? std::abs(row(k - 1, 1)) / f0 : 0.0;
  }
}

void Jnt_UsrSpri_2(int i, double mi, double mo, double na, double ea, double f, double s,
                   const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                   const std::int32_t* melmat, double* tmapa, int mxmapr, int lpu, int& ierr) {
  if (f <= 1e-8) f = sp(0.6);
  if (s <= 1e-8) s = 1.0;
  const double y = sp(0.001), q = sp(0.01), p = sp(0.05), c = sp(0.2);
  // 28 reals are exactly eight leading words and ten pairs. That fits the symmetric curve; the
  // eleven points of unequal capacities would need 30.
  std::vector<double> rec(28, 0.0), curves(4 * kElemSprCurveLen, 0.0);
  double* c1 = curves.data();
  double* c2 = c1 + kElemSprCurveLen;
  double* c3 = c2 + kElemSprCurveLen;
  double* c4 = c3 + kElemSprCurveLen;
  // Dividing f by s cancels the scale at first yield: f = 0.6, s = 1.5 and na = 100 give capacity
  // 150, r = 0.4 and first yield 60. The capacity scale thus raises the plateau alone.
  JntSprCrv(rec.data(), ea, s * na, f / s, y, q, p, c);
  Jnt_UsrSpri_3(rec.data(), c1, "C", lpu, ierr);
  Jnt_UsrSpri_3(rec.data(), c2, "T", lpu, ierr);
  // rec is reused, so the axial branches must be extracted before this call overwrites them.
  JntSprCrv(rec.data(), 1.0, s * mi, f / s, y, q, p, c);
  Jnt_UsrSpri_3(rec.data(), c3, "T", lpu, ierr);
  JntSprCrv(rec.data(), 1.0, s * mo, f / s, y, q, p, c);
  Jnt_UsrSpri_3(rec.data(), c4, "T", lpu, ierr);
  const int m = elem_spr_material(i, mjcd, mpmjcd, melmat);
  if (m < 1) {
    elem_spr_error(lpu, "Jnt_UsrSpri_2");
    ierr = -1;
    return;
  }
  Jnt_CurveMat(c1, elem_spr_freedom(tmapa, mxmapr, m, 1), 1.0, mxmapr, lpu, ierr);
  Jnt_CurveMat(c3, elem_spr_freedom(tmapa, mxmapr, m, 5), 1.0, mxmapr, lpu, ierr);
  Jnt_CurveMat(c4, elem_spr_freedom(tmapa, mxmapr, m, 6), 1.0, mxmapr, lpu, ierr);
  // The linear springs are 100 times as stiff as the first part of the axial and in-plane curves.
  // In a set from JNT_IniSpr word 3 names the same record as word 2, so it follows along.
  Jnt_LinMat(100.0 * c1[0], elem_spr_freedom(tmapa, mxmapr, m, 2), 1.0);
  Jnt_LinMat(100.0 * c3[0], elem_spr_freedom(tmapa, mxmapr, m, 4), 1.0);
}

void Jnt_UsrSpri_USP(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                     const std::int32_t* melmat, double* tmapa, int mxmapr, int lpu, int& ierr) {
  const int m = elem_spr_material(i, mjcd, mpmjcd, melmat);
  const int u = mjcd[mpmjcd[i - 1] + 4];
  if (m < 1 || u < 1) {
    elem_spr_error(lpu, "Jnt_UsrSpri_USP");
    ierr = -1;
    return;
  }
  // Same lookup as for the joint element, but starting from the user's material u, so the user's
  // set must name its freedom materials in the same word order.
  auto user = [&](int w) { return elem_spr_freedom(tmapa, mxmapr, u, w); };
  std::vector<double> curves(5 * kElemSprCurveLen, 0.0);
  double* c1 = curves.data();
  double* c3 = c1 + kElemSprCurveLen;
  double* c4 = c3 + kElemSprCurveLen;
  double* c2 = c4 + kElemSprCurveLen;
  double* c5 = c2 + kElemSprCurveLen;
  Jnt_UsrSpri_3(user(1), c1, "C", lpu, ierr);
  Jnt_UsrSpri_3(user(5), c3, "T", lpu, ierr);
  Jnt_UsrSpri_3(user(6), c4, "T", lpu, ierr);
  Jnt_UsrSpri_3(user(2), c2, "T", lpu, ierr);
  Jnt_UsrSpri_3(user(4), c5, "T", lpu, ierr);
  // Nothing has been written to the joint's materials yet, so a refused branch leaves them as they
  // were. ierr must be 0 on entry, because an earlier failure would also stop here.
  if (ierr != 0) return;
  Jnt_CurveMat(c1, elem_spr_freedom(tmapa, mxmapr, m, 1), 1.0, mxmapr, lpu, ierr);
  Jnt_CurveMat(c3, elem_spr_freedom(tmapa, mxmapr, m, 5), 1.0, mxmapr, lpu, ierr);
  Jnt_CurveMat(c4, elem_spr_freedom(tmapa, mxmapr, m, 6), 1.0, mxmapr, lpu, ierr);
  // For words 2 and 4 just the initial stiffness of the user's curve is used; its further points
  // have no effect.
  Jnt_LinMat(c2[0], elem_spr_freedom(tmapa, mxmapr, m, 2), 1.0);
  Jnt_LinMat(c5[0], elem_spr_freedom(tmapa, mxmapr, m, 4), 1.0);
}

}  // namespace zanto
