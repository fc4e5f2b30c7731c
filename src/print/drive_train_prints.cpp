/*
 * Formats three print sections from flat tables in which counts, codes and references are stored
 * as reals, so they are rounded with nint before they serve as integers. Stored positions are
 * 1-based, and many references are internal numbers that are turned into external ones while a
 * line is built. Pri_Magnet and Pri_EngCtrl both read columns of the control table and share
 * dtpri_builtin_block for the parameter block of a built-in controller. Pri_EngCtrl hands turbine
 * controllers to dtpri_turbine and stops at the first version mismatch. Print lines go through
 * PrintLines, error texts through MSGSTO.
 */
#include "print/drive_train_prints.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "control/controllers.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

// The parameter block of a built-in controller: the SWAP section of the
// controller column (its start in entry 6), which must hold the printed
// part of the block (263 entries) within the column.
void dtpri_builtin_block(const double* col, int mxctrlpr, int lpu) {
  // With mxctrlpr = 400 the last start accepted is 138, since 138 + 262 = 400. A start out of
  // range leaves st at 0, so the message test has to look at inside as well.
  const int block = nint(col[5]);
  const bool inside = block >= 1 && block + 262 <= mxctrlpr;
  int st = 0;
  if (inside) Pri_UlsAls(col + (block - 1), lpu, st);
  if (st != 0 || !inside) MSGSTO(lpu, -1, "", "Store");
}

// The external number of an internal number held in a real.
int dtpri_external(const std::int32_t* table, double internal) {
  // Rounding rather than truncating means a stored 6.9999999 is looked up as 7.
  return external_number(table, nint(internal));
}

// Up to five external node numbers a line, each line 20 blanks in.
void dtpri_wheel_nodes(const PrintLines& out, const std::int32_t* mnpex, const double* nodes,
                       int count) {
  // A count of 12 gives lines of 5, 5 and 2 nodes; a count of zero or less gives none. The caller
  // must supply a list of at least count values.
  for (int k = 0; k < count; k += 5) {
    Edit e;
    e.x(20);
    for (int j = k; j < std::min(count, k + 5); ++j) e.i(dtpri_external(mnpex, nodes[j]), 8);
    out(e);
  }
}

// Code 11 selects entry 0 and code 24 entry 13; codes outside 1 to 24 give blanks. The labels are
// all 25 characters wide, which keeps the trigger label after them in its column.
std::string_view dtpri_event_label(int sub) {
  static constexpr std::string_view kEvents[] = {
      " Start of Extreme Wind   ", " Grid Loss               ", " Torque Loss             ",
      " Power                   ", " Generator Speed         ", " Brake                   ",
      " Stuck                   ", " ShutDown                ", " After                   ",
      " RunAway                 ", " StartUp                 ", " Pitch Diff btw blades   ",
      " Pitch Diff Dem-Measured ", " Short Circuit           "};
  if (sub >= 11 && sub <= 24) return kEvents[sub - 11];
  if (sub >= 1 && sub <= 10) return " ---- Undefined -----    ";
  return std::string_view("                         ");
}

// Codes 0 to 11 index the table directly, and 241 to 243 are the cases for which Pri_Occur prints
// extra lines. The label for 241 ends in NP= because the caller puts the point count right after
// it.
std::string_view dtpri_trigger_label(int sub) {
  static constexpr std::string_view kTriggers[] = {
      " .. Undef ..", " Time       ", " dTime      ", " Minimum    ", " Maximum    ",
      " ON         ", " OFF        ", " Blade      ", " Angle      ", " Speed      ",
      " .. UnDef ..", " Azimuth    "};
  if (sub >= 0 && sub <= 11) return kTriggers[sub];
  if (sub >= 12 && sub <= 29) return " .. UnDef ..";
  if (sub == 241) return " Curve,  NP=";
  if (sub == 242) return " 2-Phase    ";
  if (sub == 243) return " 3-Phase    ";
  return std::string_view("            ");
}

// np (time, value) pairs from values[0] on.
void dtpri_time_values(const PrintLines& out, const double* values, int np) {
  // The caller must pass an np whose 2 * np values lie inside the row; Pri_Occur clamps it first.
  // With np = 0 the heading stands alone.
  out.blank();
  out(Edit().a("                                      ").a("              OccTime       Value "));
  for (int k = 0; k < np; ++k) out(Edit().x(47).f(values[2 * k], 12, 3).e(values[2 * k + 1], 14, 3));
}

void dtpri_label_real(const PrintLines& out, std::string_view label, double v) {
  out(Edit().x(23).a(label).e(v, 12, 3));
}

std::string_view dtpri_drive_label(int kind) {
  switch (kind) {
    case 1: return " Predefined Time Dependent    ";
    case 2: return " Displacement Dependent       ";
    case 3: return " Wind Turbine Control (DISCON)";
    case 4: return " General Turbine Control      ";
    default: return " ..... Undefined .....        ";
  }
}

// Engine-control lines: 10 blanks, the label and the value.
struct DtPriLines {
  // Held by reference, so the PrintLines object must outlive this one; Pri_EngCtrl declares both
  // in one scope, out first.
  const PrintLines& out;
  void i(std::string_view label, int v) const { out(Edit().x(10).a(label).i(v, 10)); }
  void e(std::string_view label, double v) const { out(Edit().x(10).a(label).e(v, 12, 3)); }
  void f(std::string_view label, double v) const { out(Edit().x(10).a(label).f(v, 12, 3)); }
};

// Count and (x, y) pairs of a controller table: a count at the first value,
// the pairs after it; printed only when there is more than one point.
void dtpri_points(const PrintLines& out, const double* table, bool torque) {
  // A count of 3 takes seven values: the count in table[0] and the pairs in table[1] to table[6].
  const int n = nint(table[0]);
  if (n <= 1) return;
  out(Edit().x(15).a(" Points:"));
  for (int k = 0; k < n; ++k) {
    Edit e;
    e.x(20).f(table[1 + 2 * k], 15, 3);
    if (torque)
      e.e(table[2 + 2 * k], 12, 3);
    else
      e.f(table[2 + 2 * k], 15, 3);
    out(e);
  }
}

// The turbine control of one slot (kinds 3 and 4). False on a version the
// built-in controller does not have.
bool dtpri_turbine(const DtPriLines& l, int kind, const double* col, int mxctrlpr,
                   const std::int32_t* melex, const std::int32_t* mnpex, int lpu) {
  const PrintLines& out = l.out;
  // p is the 1-based start of the parameter block, while P counts from zero: with p = 10, P(0) is
  // col[9] and P(22) is col[31].
  const int p = nint(col[1]);
  const auto P = [&](int k) { return col[p + k - 1]; };
  // The control input file: character codes, one a word, from value 3 on.
  std::string name(256, ' ');
  const int at = nint(col[2]);
  // A start outside the column leaves the name blank and stores no message.
  if (at >= 1 && at <= mxctrlpr) {
    int st = 0;
    const auto* codes = reinterpret_cast<const std::int32_t*>(col + (at - 1));
    // A real spans two 32-bit codes, so the length is limited to what the column has left. With
    // mxctrlpr = 400 and at = 301, 100 reals remain and at most 200 characters are asked for.
    INT2CH(name, codes, std::min(256, 2 * (mxctrlpr - at + 1)), lpu, st);
    if (st != 0) MSGSTO(lpu, -1, "", "Store");
  }
  // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased and the text for old controls is printed.
  name.erase(name.find_last_not_of(' ') + 1);
  out(Edit().x(10).a(" Control InputFile: ").a(name.empty() ? " not stored for old control" : name));
  int index = nint(P(22));
  // An index outside 1 to 4 falls to the Undefined entry, which keeps both table lookups below in
  // range.
  if (index <= 0 || index > 4) index = 4;
  static constexpr std::string_view kNames[] = {" DISCON   ", " ULSALS   ", " DISCON_2 ", " Undefined"};
  static constexpr int kVersions[] = {100, 100, 102, 0};
  const std::string_view cname = kind == 4 ? kNames[index - 1] : std::string_view("          ");
  // Kind 3 ignores the index: its name stays blank and its built version is 0, so the check at the
  // end passes it only when P(48) rounds to 0.
  const int built = kind == 4 ? kVersions[index - 1] : 0;
  out(Edit().x(10).a(" Control Type     :").a(dtpri_drive_label(kind)).x(2).a(cname));
  l.i(" Version  (build) :", built);
  l.i(" Specified Version:", nint(P(48)));
  const int nblades = nint(P(0));
  l.i(" Number of Blades :", nblades);
  Edit pitch;
  pitch.x(10).a(" Pitch Elements   :");
  // The count is printed in full above, but at most three elements follow, because P(4) is already
  // the yaw count.
  for (int k = 1; k <= std::min(nblades, 3); ++k) pitch.i(dtpri_external(melex, P(k)), 10);
  out(pitch);
  const int nyaw = nint(P(4));
  l.i(" Number of Yaw Elm:", nyaw);
  if (nyaw > 0) {
    Edit yaw;
    yaw.x(10).a(" Yaw   Element(s) :");
    // The cap of three ends the list at P(7), just before the nacelle node in P(8).
    for (int k = 5; k < 5 + std::min(nyaw, 3); ++k) yaw.i(dtpri_external(melex, P(k)), 10);
    out(yaw);
  }
  l.i(" Nacelle Node     :", dtpri_external(mnpex, P(8)));
  l.i(" Generator Elem   :", dtpri_external(melex, P(9)));
  l.i(" Speed measure end:", nint(P(62)));
  l.i(" Axle      Elem   :", dtpri_external(melex, P(15)));
  l.i(" Torq measure end :", nint(P(28)));
  l.e(" Pitch Stiffness  :", P(17));
  l.e(" Max Pitch per stp:", P(18));
  l.f(" Generator Gear   :", P(19));
  l.f(" Generator MinDamp:", P(20));
  l.f(" Time Lag         :", P(21));
  l.f(" Comm interval    :", P(23));
  l.f(" Min speed generat:", P(24));
  l.f(" Max speed generat:", P(30));
  l.f(" Rat speed generat:", P(25));
  l.e(" Maximum  Torque  :", P(29));
  // Within kind 4, indices 3 and 2 have extra lines; other combinations go straight to the version
  // check.
  if (kind == 4 && index == 3) {
    l.f(" Min Pitch Angle  :", P(31));
    l.f(" Max Pitch Angle  :", P(32));
    l.f(" Min Pitch Rate   :", P(33));
    l.f(" Max Pitch Rate   :", P(34));
    l.e(" Opt Mode Gain    :", P(35));
    l.e(" Discon ini time  :", P(47));
    l.i(" No of U_P points :", nint(P(114)));
    // The address passed is that of P(114), so dtpri_points finds the count there and the pairs
    // from P(115) on.
    dtpri_points(out, &col[p + 114 - 1], false);
  } else if (kind == 4 && index == 2) {
    l.f(" Min Pitch Angle  :", P(31));
    l.f(" Max Pitch Angle  :", P(32));
    dtpri_builtin_block(col, mxctrlpr, lpu);
    l.i(" No of U_P points :", nint(P(114)));
    dtpri_points(out, &col[p + 114 - 1], false);
    out(Edit().x(10).a(" No of Torq vs RPM points :").i(nint(P(63)), 10));
    // With its count in P(63), this table has P(64) to P(113), 50 values or 25 pairs, before the
    // count of the other table.
    dtpri_points(out, &col[p + 63 - 1], true);
  }
  const int asked = nint(P(48));
  // The check comes after the print, so the input of a refused controller still stands above the
  // messages. The match is exact: index 3 needs 102, indices 1 and 2 need 100.
  if (asked == built) return true;
  MSGSTO(lpu, -1, "*** ERROR IN Pro_SprFrc ***", "Store");
  MSGSTO(lpu, -1, Edit("    Illegal  Controller Version Specified:").i(asked, 8).str(), "Store");
  MSGSTO(lpu, -1, Edit("    Built-In Controller Version          :").i(built, 8).str(), "Store");
  return false;
}

}  // namespace

// A magnet is reached through 1-based positions: mpmagdat gives the header h, T(h + 1) the
// geometry g, T(h + 2) the dependency d, and T(h + 3) and T(h + 4) the two wheel node lists. With
// h = 5 the type is in tmagdat[4] and d comes from tmagdat[6].
void Pri_Magnet(int nmag, const std::int32_t* mpmagdat, const double* tmagdat,
                const std::int32_t* mnpex, const std::int32_t*, const std::int32_t* mexmag,
                int mxctrlpr, const double* ctrldata, const std::int32_t* mexhst, int lpu, int&) {
  const PrintLines out{lpu};
  out.blank(2);
  out(Edit().x(5).a("----      M A G N E T       D A T A       ").a("         -----"));
  const auto T = [&](int k) { return tmagdat[k - 1]; };
  for (int m = 1; m <= nmag; ++m) {
    const int h = mpmagdat[m - 1];
    const int g = nint(T(h + 1));
    const int d = nint(T(h + 2));
    // Another type skips the geometry lines, but its torque dependency is still printed below.
    if (nint(T(h)) == 11) {
      out.blank();
      out(Edit().a("  Magnet Type                    ID    ").a("                                       "));
      out(Edit().x(1).a(" Dual Wheel Magnet        ").i(mexmag[m - 1], 8));
      out(" ");
      out(Edit().x(1).a(" Center Node,     Wheel-1:").i(dtpri_external(mnpex, T(g)), 8));
      out(Edit().x(1).a(" Center Node,     Wheel-2:").i(dtpri_external(mnpex, T(g + 1)), 8));
      const int n1 = nint(T(g + 2)), n2 = nint(T(g + 3));
      out(Edit().x(1).a(" Number of points Wheel-1:").i(n1, 8));
      out(Edit().x(1).a(" Number of points Wheel-2:").i(n2, 8));
      out(" ");
      out(Edit().x(1).a(" Wheel-1  Nodes          :"));
      dtpri_wheel_nodes(out, mnpex, &tmagdat[nint(T(h + 3)) - 1], n1);
      out(" ");
      out(Edit().x(1).a(" Wheel-2  Nodes          :"));
      dtpri_wheel_nodes(out, mnpex, &tmagdat[nint(T(h + 4)) - 1], n2);
      out(" ");
      out(Edit().x(1).a(" Initial Magnet Gap      :").f(T(g + 4), 10, 3));
    }
    const int dep = nint(T(d));
    if (dep == 21) {
      out.blank();
      out("  Dependency Type             Torque     History ");
      out(Edit().x(1).a(" Fixed Torque             ").e(T(d + 1), 12, 3)
              .i(dtpri_external(mexhst, T(d + 2)), 8));
      out(" ");
    } else if (dep == 22) {
      out.blank();
      out("  Dependency Type             ControlRef         ");
      const int c = nint(T(d + 2));
      out(Edit().x(1).a(" Controlled               ").i(c, 12));
      out(" ");
      // A reference below 1 names no control column, so the magnet ends here, before a column
      // address is formed from it.
      if (c < 1) continue;
      const double* col = ctrldata + static_cast<std::size_t>(c - 1) * mxctrlpr;
      const int p = nint(col[1]);
      // This is the value that dtpri_turbine reads as P(22), and index 2 is the one that prints
      // the block there too. The guard keeps the read inside the column: with mxctrlpr = 400, p
      // may be at most 378.
      if (p >= 1 && p + 22 <= mxctrlpr && nint(col[p + 22 - 1]) == 2) {
        dtpri_builtin_block(col, mxctrlpr, lpu);
      }
    }
  }
}

// Values 1 to 4 of a row are the identifier, a type that must be 2, the event code and the trigger
// code; what the values from 5 on mean depends on the trigger. Every matching row is printed, and
// the heading appears even when none matches.
void Pri_Occur(int noccurs, int iactocc, const double* occurs, int mxoccpr, int lpu, int&) {
  if (iactocc <= 0) return;
  const PrintLines out{lpu};
  out.blank(2);
  out(Edit().x(5).a("----      O C C U R R E N C E             ").a("         -----"));
  out.blank();
  out(Edit().a("  Occur_ID  OccType     Sub-1         ").a("           Sub-2            Value "));
  for (int r = 0; r < noccurs; ++r) {
    const double* o = occurs + static_cast<std::size_t>(r) * mxoccpr;
    const auto V = [&](int k) { return o[k - 1]; };
    if (nint(V(1)) != iactocc || nint(V(2)) != 2) continue;
    const int sub2 = nint(V(4));
    Edit row;
    row.i(iactocc, 8).x(3).a(" Turbine    ").a(dtpri_event_label(nint(V(3))))
        .a(dtpri_trigger_label(sub2));
    if (sub2 == 241) {
      // The pairs start at value 6, so a row with mxoccpr = 20 holds (20 - 5) / 2 = 7 of them and
      // a larger count is cut to 7. The inner max keeps the upper limit from going below zero, as
      // std::clamp needs ordered limits. The row itself shows the stored count.
      const int np = std::clamp(nint(V(5)), 0, std::max((mxoccpr - 5) / 2, 0));
      out(row.i(nint(V(5)), 12));
      dtpri_time_values(out, &o[5], np);
    } else if (sub2 == 242) {
      // Value positions differ between 242 and 243: the brake torque is value 11 here and value 9
      // there, and value 8 is a torque here but a decay time there.
      out(row);
      out.blank();
      dtpri_label_real(out, " Short Circuit Torque, Stationary  :", V(5));
      dtpri_label_real(out, " Short Circuit Torque, Xtra Peak   :", V(8));
      dtpri_label_real(out, " Healthy Torque                    :", V(10));
      dtpri_label_real(out, " Brake   Torque                    :", V(11));
      dtpri_label_real(out, " Freq (Hz) for peak ShC Torq       :", V(6));
      dtpri_label_real(out, " Ratio between Mag and Rotor Freqs :", V(7));
      dtpri_label_real(out, " Time for Xtra peak                :", V(9));
    } else if (sub2 == 243) {
      out(row);
      out.blank();
      dtpri_label_real(out, " Short Circuit Torque, Peak        :", V(5));
      dtpri_label_real(out, " Decay Time                        :", V(8));
      dtpri_label_real(out, " Freq (Hz) for peak ShC Torq       :", V(6));
      dtpri_label_real(out, " Ratio between Mag and Rotor Freqs :", V(7));
      dtpri_label_real(out, " Brake   Torque                    :", V(9));
      out(Edit().x(23).a(" Number of Torq-Time points        :").i(nint(V(10)), 12));
      // Ten values precede the pairs in this case, so a row of 20 holds at most (20 - 10) / 2 = 5
      // pairs.
      const int np = std::clamp(nint(V(10)), 0, std::max((mxoccpr - 10) / 2, 0));
      dtpri_time_values(out, &o[10], np);
    } else {
      out(row.f(V(5), 12, 3));
    }
  }
}

// In an element record s[0] is the kind, s[1] to s[6] are the basic forces of the six slots and
// s[13] to s[18] their references. A reference is a history number for kind 1 and a 1-based
// control column for kinds 2 to 4. ierr is written only on a version mismatch, so the caller must
// set it beforehand.
void Pri_EngCtrl(int nel, const std::int32_t* melex, const std::int32_t* melso, int mxsprfrc,
                 const double* sprfrc, const std::int32_t* mexhst, const std::int32_t* mnpex,
                 int mxctrlpr, const double* ctrldata, int lpu, int& ierr) {
  const auto column = [&](int e) { return sprfrc + static_cast<std::size_t>(e - 1) * mxsprfrc; };
  int driven = 0;
  // Counting first means that a model without driven elements gets no heading.
  for (int e = 1; e <= nel; ++e) driven += nint(column(e)[0]) >= 1 ? 1 : 0;
  if (driven == 0) return;
  const PrintLines out{lpu};
  const DtPriLines l{out};
  out.blank(2);
  out(Edit().x(5).a("----      E N G I N E    C O N T R O L    ").a("         -----"));
  for (int k = 0; k < nel; ++k) {
    const int e = melso[k];
    const double* s = column(e);
    const int kind = nint(s[0]);
    if (kind < 1 || kind > 4) continue;
    for (int slot = 1; slot <= 6; ++slot) {
      const int ref = nint(s[13 + slot - 1]);
      // Skipping the slot also keeps ref - 1 from going negative in the column address below.
      if (ref < 1) continue;
      out.blank();
      l.i(" Element No       :", melex[e - 1]);
      l.i(" Degree of Freedom:", slot);
      if (kind == 1) {
        out(Edit().x(10).a(" Control Type     :").a(dtpri_drive_label(kind)));
        l.e(" Basic Force      :", s[slot]);
        l.i(" History ID       :", external_number(mexhst, ref));
        continue;
      }
      const double* col = ctrldata + static_cast<std::size_t>(ref - 1) * mxctrlpr;
      if (kind == 2) {
        const int type = nint(col[4]);
        out(Edit().x(10).a(" Control Type     :").a(dtpri_drive_label(kind)));
        out(Edit().x(10).a(" Displacement type:").a(type == 1   ? " Absolute Displacement        "
                                                        : type == 2 ? " Relative Displacement        "
                                                                    : " ..... Undefined .....        "));
        // Type 1 has one node and degree of freedom, with the factor in col[7]; type 2 has two
        // such pairs, which moves the factor to col[9].
        if (type == 1) {
          l.i(" Sensor Node      :", nint(col[5]));
          l.i(" Sensor D.O.F     :", nint(col[6]));
          l.e(" Disp-to-force fac:", col[7]);
        } else if (type == 2) {
          l.i(" Sensor Node 1    :", nint(col[5]));
          l.i(" D.O.F  1         :", nint(col[6]));
          l.i(" Sensor Node 2    :", nint(col[7]));
          l.i(" D.O.F  2         :", nint(col[8]));
          l.e(" Disp-to-force fac:", col[9]);
        }
        continue;
      }
      if (!dtpri_turbine(l, kind, col, mxctrlpr, melex, mnpex, lpu)) {
        // A mismatch ends the whole section, so later slots and elements are not printed.
        ierr = -1;
        return;
      }
    }
  }
}

}  // namespace zanto
