// Capacity drivers of the joint formulation codes. The six newer codes share
// one driver that differs only in the capacity and chord-stress routines and
// in the name its messages carry; the older API and the MSL drivers differ
// in their strength levels and in the steps they make.
#include "joints/capacity_drivers.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "base/views.h"
#include "input/keyword_records.h"
#include "joints/capacity/chord_stress_factors.h"
#include "joints/capacity/joint_capacity_formulas.h"
#include "joints/capacity/joint_curves.h"
#include "joints/capacity/joint_deformation_parameters.h"
#include "joints/joint_records.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using CapacityRoutine = void (*)(std::string_view, double, double, double, double, double, double,
                                 double, double, double, double, double, double, double&, double&,
                                 double&, double&, int, int&);
using FamilyQfRoutine = void (*)(std::string_view, double, double, double, double, double, double,
                                 double, double, double, double, double, double, double, double,
                                 double, double&, double&, double&, int, int&);

// Both name lists follow one order, axial compression, axial tension, in-plane, out-of-plane:
// index c picks cap[c], the six table rows from 6 * c + 1 and curve c. Reordering one list alone
// would pair names with the wrong values.
constexpr std::array<std::string_view, 4> kCapDofNames = {"axC", "axT", "ipb", "opb"};
constexpr std::array<std::string_view, 4> kCapCurveNames = {"axc", "axt", "ipb", "opb"};
// Distance between curve starts when the caller passes a curve_len of 0 or less.
constexpr int kCapCurveStride = 100;

// The values of one classification entry that the formulation routines take.
struct CapEntry {
  std::string_view type;
  int partner = 0;
  double g = 0.0;
  double D = 0.0, T = 0.0, fy = 0.0;
  double n1 = 0.0, mi1 = 0.0, mo1 = 0.0, n2 = 0.0, mi2 = 0.0, mo2 = 0.0;
  double pc = 0.0, mp = 0.0;
  double d = 0.0, t = 0.0, theta = 0.0, nb = 0.0, fyb = 0.0, lc = 0.0, tn = 0.0;
  double dp = 0.0, tp = 0.0, thetap = 0.0, fybp = 0.0;
};

// Position and column are one-based and the braces lie one after another: with nv 30, brace 2,
// column 7 is element (2 - 1) * 30 + 6 = 36.
double cap_brace(const double* braces, int nv, int k, int col) {
  return braces[(k - 1) * nv + (col - 1)];
}

// u, taken as 1 when it was not set.
double cap_unit_factor(const double* joint) { return joint[9] < 1e-20 ? 1.0 : joint[9]; }

// Entry e is one-based and owns two values in each list: entry 2 reads codes[2], codes[3] and the
// gap values[3]. Its fraction values[2] is not taken here; it reaches the combination routine
// through the whole list.
CapEntry cap_gather(const double* joint, const double* braces, int nv, int jb, int e,
                    const std::int32_t* codes, const double* values) {
  static constexpr std::string_view kTypes[] = {"K", "X", "Y"};
  CapEntry v;
  const int type = codes[2 * (e - 1)];
  v.type = (type >= 1 && type <= 3) ? kTypes[type - 1] : std::string_view("?");
  v.partner = codes[2 * (e - 1) + 1];
  v.g = values[2 * (e - 1) + 1];
  v.D = joint[0];
  v.T = joint[1];
  v.fy = joint[2];
  v.n1 = joint[3];
  v.mi1 = joint[4];
  v.mo1 = joint[5];
  v.pc = joint[6];
  v.mp = joint[7];
  v.n2 = joint[14];
  v.mi2 = joint[15];
  v.mo2 = joint[16];
  v.d = cap_brace(braces, nv, jb, 1);
  v.t = cap_brace(braces, nv, jb, 2);
  v.theta = cap_brace(braces, nv, jb, 3);
  v.nb = cap_brace(braces, nv, jb, 7);
  v.fyb = cap_brace(braces, nv, jb, 8);
  v.lc = cap_brace(braces, nv, jb, 24);
  v.tn = cap_brace(braces, nv, jb, 27);
  // This runs before the driver tests the partner, so an index below 1 must not be looked up here;
  // the partner fields then stay 0.
  if (v.partner >= 1) {
    v.dp = cap_brace(braces, nv, v.partner, 1);
    v.tp = cap_brace(braces, nv, v.partner, 2);
    v.thetap = cap_brace(braces, nv, v.partner, 3);
    v.fybp = cap_brace(braces, nv, v.partner, 8);
  }
  return v;
}

// Columns lie one after another and both indices are one-based: with 24 rows, row 10 of column 2
// is element 24 + 9 = 33. The result is a reference, used for writing as well as reading.
double& cap_cell(double* table, int row, int col) {
  return table[(col - 1) * kJntTableRows + (row - 1)];
}

// The driver's own name with a lower-case first letter, as its error line
// carries it.
std::string cap_lower_first(std::string_view name) {
  std::string s(name);
  // "JntMSL00" becomes "jntMSL00"; "jntAPI00" and an empty name pass unchanged.
  if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
  return s;
}

void cap_error_line(int lpu, std::string_view driver) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + cap_lower_first(driver) + " ***");
}

// A partner index below 1 cannot be looked up: the driver stops.
bool cap_partner_rotten(const CapEntry& v, int e, std::string_view driver, int lpu, int& ierr) {
  // X and Y entries are held to this test as well as K entries. True makes the driver return at
  // once, with the columns of earlier entries written but no combination or curves.
  if (v.partner >= 1) return false;
  write_line(kUnitTerminalOut, " *** Error in " + std::string(driver) + "  *** ");
  write_line(kUnitTerminalOut, " Rotten iBrace2:" + edit_i(v.partner, 18));
  write_line(kUnitTerminalOut, " iMatch        =" + edit_i(e, 18));
  cap_error_line(lpu, driver);
  ierr = -1;
  return true;
}

// Short-can factor of an X or Y entry with a can: applied to both axial
// capacities when it reduces them; column 30 of the brace receives the
// general factor.
void cap_short_can(const CapEntry& v, bool msl_rule, double* braces, int nv, int jb,
                   std::array<double, 4>& cap) {
  // Leaving here also leaves column 30 as it was, so it can still hold the factor of an earlier
  // entry.
  if (v.type == "K" || v.lc <= 1e-6) return;
  const double general = Jnt_ShortCanFac(v.D, v.T, v.d, v.tn, v.lc);
  // The MSL rule changes the applied factor for Y entries alone. Should the general factor be 0.8
  // and the MSL one 0.9, the axial capacities are scaled by 0.9 while column 30 receives 0.8.
  const double f = (msl_rule && v.type == "Y") ? Jnt_ShortCanMSL(v.D, v.T, v.d, v.tn, v.lc) : general;
  if (f < 1.0) {
    cap[0] *= f;
    cap[1] *= f;
  }
  braces[(jb - 1) * nv + 29] = general;
}

void cap_write_qf(double* table, int col, double qfax, double qfip, double qfop) {
  cap_cell(table, 4, col) = qfax;
  cap_cell(table, 10, col) = qfax;
  cap_cell(table, 16, col) = qfip;
  cap_cell(table, 22, col) = qfop;
}

// Each direction c owns six rows: 1 capacity, 2 the a value, 3 the slope, 4 the chord-stress
// factor, 5 the stiffness, 6 du. Row 2, for instance, puts x into rows 2, 8, 14 and 20. jntAPI00
// itself writes rows 1, 4 and 6 of each block.
void cap_write_rows(double* table, int col, int row, const std::array<double, 4>& x) {
  for (int c = 0; c < 4; ++c) cap_cell(table, 6 * c + row, col) = x[c];
}

// Column 1 from the entries: a copy of the only entry, else the code's
// combination.
template <class Combine>
void cap_combine(int n, double* table, Combine combine) {
  // A single entry needs no weighting, and its fraction is not looked at; the whole column is
  // copied, stiffness and du included.
  if (n <= 1) {
    for (int r = 1; r <= kJntTableRows; ++r) cap_cell(table, r, 1) = cap_cell(table, r, 2);
  } else {
    combine();
  }
}

// Builds the four curves; a non-zero status after a curve stops with the
// curve's name.
template <class Build>
void cap_build_curves(double* curves, int curve_len, std::string_view driver, int lpu, int& status,
                      int& ierr, Build build) {
  // With curve_len 50 the curves start at 0, 50, 100 and 150; the buffer must hold four strides.
  const int stride = curve_len > 0 ? curve_len : kCapCurveStride;
  for (int c = 0; c < 4; ++c) {
    build(c, curves + static_cast<std::ptrdiff_t>(c) * stride);
    // The entry loops do not test the status, so a failure kept from a formulation or combination
    // routine also ends the work here, after the first curve and under its name, unless a later
    // call has reset it.
    if (status != 0) {
      cap_error_line(lpu, driver);
      write_line(lpu, "      jntDOF   =     " + std::string(kCapCurveNames[c]));
      ierr = -1;
      return;
    }
  }
}

// Order matters within an entry: the short-can reduction comes before the capacities are stored
// and passed on, and the slope in row 3 before the stiffness that reads it. Routine failures
// collect in the local status; ierr changes only through the partner test and the curve builder.
void cap_family(std::string_view driver, CapacityRoutine capacity, FamilyQfRoutine qf,
                const double* joint, double* braces, int jb, int n, const std::int32_t* codes,
                const double* values, double* table, double* curves, int curve_len, int nv,
                int lpu, int& ierr) {
  int status = 0;
  // Values below 1e-20, negative ones included, give 1, so the slope division by u never meets a
  // zero.
  const double u = cap_unit_factor(joint);
  std::array<double, 4> fdef{};
  for (int c = 0; c < 4; ++c) fdef[c] = cap_brace(braces, nv, jb, 20 + c);
  double g = 0.0;
  for (int e = 1; e <= n; ++e) {
    const CapEntry v = cap_gather(joint, braces, nv, jb, e, codes, values);
    if (cap_partner_rotten(v, e, driver, lpu, ierr)) return;
    // Overwritten by each entry: the curves are built once, with the gap of the last one.
    g = v.g;
    const int col = e + 1;
    std::array<double, 4> cap{}, a{}, b{}, mean{};
    capacity(v.type, v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp, v.thetap,
             cap[0], cap[1], cap[2], cap[3], lpu, status);
    cap_short_can(v, false, braces, nv, jb, cap);
    JNTNORAB(v.type, v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp, v.thetap,
             a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], lpu, status);
    cap_write_rows(table, col, 1, cap);
    cap_write_rows(table, col, 2, a);
    JNTMSL(v.type, "mean", v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp,
           v.thetap, mean[0], mean[1], mean[2], mean[3], lpu, status);
    // The slope b / u is divided by the ratio of the code's capacity to the mean MSL one: with b
    // 3, u 1, cap 80 and mean 100 it becomes 3 / 0.8 = 3.75. Here cap already carries the
    // short-can factor, mean does not.
    for (int c = 0; c < 4; ++c) cap_cell(table, 6 * c + 3, col) = (b[c] / u) / (cap[c] / mean[c]);
    double qfax = 0.0, qfip = 0.0, qfop = 0.0;
    qf(v.type, v.D, v.g, v.d, v.dp, v.theta, v.thetap, v.n1, v.mi1, v.mo1, v.pc, v.mp, v.n2, v.mi2,
       v.mo2, v.nb, qfax, qfip, qfop, lpu, status);
    cap_write_qf(table, col, qfax, qfip, qfop);
    for (int c = 0; c < 4; ++c) {
      cap_cell(table, 6 * c + 5, col) = jntMSLstiff(kCapDofNames[c], v.D, v.fy, 1.0, cap[c], a[c],
                                                    cap_cell(table, 6 * c + 3, col), lpu, status);
    }
    std::array<double, 4> du{};
    // The six codes take the deformations at the fixed level "fcra"; the custom value in joint[12]
    // is not consulted in this driver.
    JNTMSLDU(v.type, "fcra", 0.0, v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp,
             v.thetap, cap[0], cap[1], cap[2], cap[3], du[0], du[1], du[2], du[3], lpu, status);
    cap_write_rows(table, col, 6, du);
  }
  cap_combine(n, table, [&] {
    JNTMSLCMB(joint[11], n, joint[0], joint[1], joint[2], codes, values, table, lpu, status);
  });
  cap_build_curves(curves, curve_len, driver, lpu, status, ierr, [&](int c, double* curve) {
    Jnt_Mk_Curv(kCapCurveNames[c], joint[0], joint[2], g, table, curve, u, fdef[c], lpu, status);
  });
}

// The strength level of the MSL driver, kept from one call to the next for a
// joint value that names none.
std::string cap_msl_level = "mean";

}  // namespace

void jntAPI00(const double* joint, double* braces, int jb, int, int n, const std::int32_t* codes,
              const double* values, double* table, double* curves, int curve_len, int nv, int lpu,
              int& ierr) {
  // A positive value means the custom level and is itself the factor: 1.25 gives "cust" with cf
  // 1.25. Rounding to -2 gives "char"; the rest, -3 included, falls to "mean".
  std::string_view level = nint(joint[12]) == -2 ? "char" : "mean";
  double cf = 0.0;
  if (joint[12] > 0.0) {
    level = "cust";
    cf = joint[12];
  }
  const double u = cap_unit_factor(joint);
  double g = 0.0;
  for (int e = 1; e <= n; ++e) {
    const CapEntry v = cap_gather(joint, braces, nv, jb, e, codes, values);
    if (cap_partner_rotten(v, e, "jntAPI00", lpu, ierr)) return;
    g = v.g;
    const int col = e + 1;
    std::array<double, 4> cap{};
    JNTAPICAP(v.type, v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp, v.thetap,
              cap[0], cap[1], cap[2], cap[3], lpu, ierr);
    cap_short_can(v, false, braces, nv, jb, cap);
    cap_write_rows(table, col, 1, cap);
    double qfax = 0.0, qfip = 0.0, qfop = 0.0;
    JNTAPIQF(v.type, joint[13], v.D, v.g, v.T, v.d, v.dp, v.theta, v.thetap, v.n1, v.mi1, v.mo1,
             v.pc, v.mp, v.n2, v.mi2, v.mo2, v.nb, qfax, qfip, qfop, lpu, ierr);
    cap_write_qf(table, col, qfax, qfip, qfop);
    std::array<double, 4> du{};
    JNTAPIDEF(v.type, level, cf, v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp,
              v.thetap, cap[0], cap[1], cap[2], cap[3], du[0], du[1], du[2], du[3], lpu, ierr);
    cap_write_rows(table, col, 6, du);
  }
  cap_combine(n, table, [&] {
    JNTAPICMB(joint[11], n, joint[0], joint[1], joint[2], codes, values, table, lpu, ierr);
  });
  // The curve status is the caller's ierr itself. A non-zero value, even one from before the call,
  // therefore stops the curves after the first unless a routine resets it.
  int& status = ierr;
  cap_build_curves(curves, curve_len, "jntAPI00", lpu, status, ierr, [&](int c, double* curve) {
    jntAPIcurv(kCapCurveNames[c], joint[0], joint[2], g, table, curve, u, lpu, status);
  });
}

void JntMSL00(const double* joint, double* braces, int jb, int, int n, const std::int32_t* codes,
              const double* values, double* table, double* curves, int curve_len, int nv, int lpu,
              int& ierr) {
  // The sign test uses the raw value, so 0.3 is custom although it rounds to 0. A value such as 0
  // matches no branch and keeps the level of the previous call, which makes the result depend on
  // call order.
  const int which = nint(joint[12]);
  double cf = 0.0;
  if (joint[12] > 0.0) {
    cap_msl_level = "cust";
    cf = joint[12];
  } else if (which == -1) {
    cap_msl_level = "mean";
  } else if (which == -2) {
    cap_msl_level = "char";
  } else if (which == -3) {
    cap_msl_level = "fcra";
  }
  // cap_level below may be a view of this string, so the copy has to outlive the entry loop.
  const std::string level = cap_msl_level;
  // The custom level scales the mean capacities.
  const std::string_view cap_level = level == "cust" ? std::string_view("mean") : level;
  const double u = cap_unit_factor(joint);
  double g = 0.0;
  for (int e = 1; e <= n; ++e) {
    const CapEntry v = cap_gather(joint, braces, nv, jb, e, codes, values);
    if (cap_partner_rotten(v, e, "JntMSL00", lpu, ierr)) return;
    g = v.g;
    const int col = e + 1;
    std::array<double, 4> cap{}, a{}, b{}, mean{};
    JNTMSL(v.type, cap_level, v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp,
           v.thetap, cap[0], cap[1], cap[2], cap[3], lpu, ierr);
    cap_short_can(v, true, braces, nv, jb, cap);
    JNTMSLAB(v.type, v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp, v.thetap,
             a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], lpu, ierr);
    // Receives cap after the short-can reduction and b as JNTMSLAB gave it, and runs before either
    // is stored or used for the slope.
    JNTMSLcust(v.type, v.g, level, cf, cap[0], cap[1], cap[2], cap[3], b[0], b[1], b[2], b[3], lpu,
               ierr);
    cap_write_rows(table, col, 1, cap);
    cap_write_rows(table, col, 2, a);
    // At "mean" and "cust" the slope is b / u as it stands and mean stays zero, unread; at "char"
    // and "fcra" it is divided by cap / mean, as in cap_family.
    const bool refer_to_mean = level == "fcra" || level == "char";
    if (refer_to_mean) {
      JNTMSL(v.type, "mean", v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp,
             v.thetap, mean[0], mean[1], mean[2], mean[3], lpu, ierr);
    }
    for (int c = 0; c < 4; ++c) {
      const double slope = b[c] / u;
      cap_cell(table, 6 * c + 3, col) = refer_to_mean ? slope / (cap[c] / mean[c]) : slope;
    }
    double qfax = 0.0, qfip = 0.0, qfop = 0.0;
    JNTMSLQF(v.type, joint[13], v.D, v.g, v.d, v.dp, v.theta, v.thetap, v.n1, v.mi1, v.mo1, v.pc,
             v.mp, v.n2, v.mi2, v.mo2, v.nb, qfax, qfip, qfop, lpu, ierr);
    cap_write_qf(table, col, qfax, qfip, qfop);
    for (int c = 0; c < 4; ++c) {
      cap_cell(table, 6 * c + 5, col) = jntMSLstiff(kCapDofNames[c], v.D, v.fy, 1.0, cap[c], a[c],
                                                    cap_cell(table, 6 * c + 3, col), lpu, ierr);
    }
    std::array<double, 4> du{};
    // Takes the real level and factor, not cap_level, so "cust" reaches the deformations as
    // itself.
    JNTMSLDU(v.type, level, cf, v.D, v.T, v.fy, v.d, v.t, v.fyb, v.theta, v.g, v.dp, v.tp, v.fybp,
             v.thetap, cap[0], cap[1], cap[2], cap[3], du[0], du[1], du[2], du[3], lpu, ierr);
    cap_write_rows(table, col, 6, du);
  }
  cap_combine(n, table, [&] {
    JNTMSLCMB(joint[11], n, joint[0], joint[1], joint[2], codes, values, table, lpu, ierr);
  });
  int& status = ierr;
  cap_build_curves(curves, curve_len, "JntMSL00", lpu, status, ierr, [&](int c, double* curve) {
    jntMSLcurv(kCapCurveNames[c], joint[0], joint[2], g, table, curve, u, level, lpu, status);
  });
}

void JntNOR00(const double* joint, double* braces, int jb, int, int n, const std::int32_t* codes,
              const double* values, double* table, double* curves, int curve_len, int nv, int lpu,
              int& ierr) {
  cap_family("JntNOR00", JNTNORCAP, JNTNORQF, joint, braces, jb, n, codes, values, table, curves, curve_len, nv,
             lpu, ierr);
}

void JntWSD00(const double* joint, double* braces, int jb, int, int n, const std::int32_t* codes,
              const double* values, double* table, double* curves, int curve_len, int nv, int lpu,
              int& ierr) {
  cap_family("JntWSD00", JNTWSDCAP, JNTWSDQF, joint, braces, jb, n, codes, values, table, curves, curve_len, nv,
             lpu, ierr);
}

void JntISO00(const double* joint, double* braces, int jb, int, int n, const std::int32_t* codes,
              const double* values, double* table, double* curves, int curve_len, int nv, int lpu,
              int& ierr) {
  cap_family("JntISO00", JNTISOCAP, JNTISOQF, joint, braces, jb, n, codes, values, table, curves, curve_len, nv,
             lpu, ierr);
}

void JntNR300(const double* joint, double* braces, int jb, int, int n, const std::int32_t* codes,
              const double* values, double* table, double* curves, int curve_len, int nv, int lpu,
              int& ierr) {
  // JntNR300, JntIS200 and JntNR400 share the capacity routine JNTNR3CAP, so a change to it
  // reaches all three; they part in the chord-stress routine.
  cap_family("JntNR300", JNTNR3CAP, JNTNR3QF, joint, braces, jb, n, codes, values, table, curves, curve_len, nv,
             lpu, ierr);
}

void JntIS200(const double* joint, double* braces, int jb, int, int n, const std::int32_t* codes,
              const double* values, double* table, double* curves, int curve_len, int nv, int lpu,
              int& ierr) {
  cap_family("JntIS200", JNTNR3CAP, JNTIS2QF, joint, braces, jb, n, codes, values, table, curves, curve_len, nv,
             lpu, ierr);
}

void JntNR400(const double* joint, double* braces, int jb, int, int n, const std::int32_t* codes,
              const double* values, double* table, double* curves, int curve_len, int nv, int lpu,
              int& ierr) {
  cap_family("JntNR400", JNTNR3CAP, JNTNR4QF, joint, braces, jb, n, codes, values, table, curves, curve_len, nv,
             lpu, ierr);
}

}  // namespace zanto
