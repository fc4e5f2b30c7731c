/*
 * Prints the joint capacity tables and the capacity scaling factors, connection by connection,
 * with connections numbered from 1. Pri_JntOpt first runs through all connections to check them
 * and to learn which factor tables are needed, then makes a new pass for each table and fetches
 * the connection data afresh each time. A table writes a new joint heading whenever the node
 * differs from that of the row before, so the connections of a joint must stand next to each other
 * to share one heading. Pri_JntScale works on its own from the scale factors and does not depend
 * on that first check.
 */
#include "print/joint_capacity_prints.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "joints/joint_records.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

// Jnt_JpdRow and Jnt_JpdJoint get only a bare pointer, so these sizes must cover all they write.
// The prints here read up to brace value 36 and joint value 11.
constexpr int kJntPriBraceValues = 40;
constexpr int kJntPriJointValues = 30;

// Formulation labels of the capacity codes; a code outside the table gets
// thirteen blanks.
std::string_view jntpri_rule_label(int code) {
  // Every label is 13 characters wide, so the yield value printed after it keeps its column; a new
  // label needs the same width.
  switch (code) {
    case -1: return "    oldAPI   ";
    case -2: return "    oldDoE   ";
    case -3: return "       USER  ";
    case -4: return "       MSL   ";
    case -5: return "      Ulmox  ";
    case -6: return " Norsok N-004";
    case -7: return " API RP2A-WSD";
    case -8: return "      OLD ISO";
    case -9: return " NOR,N-004,R3";
    case -10: return "     ISO 2020";
    case -11: return " NOR,N-004,R4";
    case -101: return "     UserSpri";
    case -1001: return "     Grouted ";
    default: return "             ";
  }
}

// The angle matters only for code 1, where exactly 90 whole degrees gives T and anything else Y.
// The caller has already rounded it and folded it to at most 90.
std::string_view jntpri_geometry_label(int code, int angle) {
  switch (code) {
    case 1: return angle == 90 ? "   T  " : "   Y  ";
    case 2: return "   K  ";
    case 3: return "  KT  ";
    case 4: return "   X  ";
    case 0:
    case -99: return "NoChk ";
    default: return "      ";
  }
}

// Excludes the two codes labelled NoChk. Any other code counts as classified, even one that has no
// label and prints blanks.
bool jntpri_classified(int code) { return code != 0 && code != -99; }

void jntpri_banner(const PrintLines& out, std::string_view middle) {
  out.blank(2);
  out.at(6, "---------------------------------------------------");
  out.at(6, middle);
  out.at(6, "---------------------------------------------------");
}

// What one connection shows: its joint, node, brace element and the brace
// and joint values.
struct JntPriConnection {
  int joint = 0;
  int node = 0;
  int brace = 0;
  int form = 0;
  std::array<double, kJntPriBraceValues> row{};
  std::array<double, kJntPriJointValues> jv{};
  // b and j take value numbers counted from 1, so b(31) reads row[30]. The index must stay within
  // 1 to 40 for b and 1 to 30 for j.
  double b(int k) const { return row[k - 1]; }
  double j(int k) const { return jv[k - 1]; }
};

// False when the connection names no joint or no brace row.
bool jntpri_fetch(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nel,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tjpd,
                  const std::int32_t* mptjpd, JntPriConnection& c) {
  c.joint = Jnt_CnJoint(i, mjcd, mpmjcd);
  const int k = Jnt_CnBrcIdx(i, mjcd, mpmjcd);
  // Leaves before the brace row is read, because k selects that row. The node, brace and values of
  // c then keep their initial zeros.
  if (c.joint < 1 || k < 1) return false;
  c.node = Jnt_CnNode(i, mjcd, mpmjcd);
  c.form = Jnt_CnForm(i, mjcd, mpmjcd);
  c.brace = Jnt_CnNextEl(i, mjcd, mpmjcd, nel, mnpc, mpmnpc);
  Jnt_JpdRow(c.joint, k, c.row.data(), tjpd, mptjpd);
  Jnt_JpdJoint(c.joint, c.jv.data(), tjpd, mptjpd);
  return true;
}

// The 22-character gap field of a connection.
std::string jntpri_gap(const JntPriConnection& c, int geo) {
  const double gap = c.b(19);
  // A gap of -1000 or less is a marker and not a length, so it is turned into text before any
  // number is edited.
  if (gap <= -1000.0)
    return jntpri_classified(geo) ? "     Autom            " : "      N/A             ";
  std::string field = "      N/A             ";
  if (geo == 2 || geo == 3) {
    // Only K and KT connections show a number: 10 columns and 12 blanks, with one decimal when the
    // chord thickness j(2) is above 0.5. An overlap replaces the last 10 blanks, so the field
    // stays 22 wide: gap -25.4 with thickness 16 gives -25.4 followed by (overlap).
    field = edit_f(gap, 10, c.j(2) > 0.5 ? 1 : 3) + std::string(12, ' ');
    if (gap < 0.0) field.replace(12, 10, " (overlap)");
  }
  return field;
}

// A table of four brace values per connection (ductility or stiffness).
void jntpri_factor_table(const PrintLines& out, std::string_view middle, int first, int nconnect,
                         const std::int32_t* mnpex, const std::int32_t* melex,
                         const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nel,
                         const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                         const double* tjpd, const std::int32_t* mptjpd) {
  // first is the number of the first of four consecutive brace values: 20 takes values 20 to 23
  // and 33 takes 33 to 36. The result of the fetch is not looked at, since Pri_JntOpt has already
  // turned away connections that fail it.
  jntpri_banner(out, middle);
  int last_node = -1;
  for (int i = 1; i <= nconnect; ++i) {
    JntPriConnection c;
    jntpri_fetch(i, mjcd, mpmjcd, nel, mnpc, mpmnpc, tjpd, mptjpd, c);
    if (c.node != last_node) {
      last_node = c.node;
      out.blank(2);
      out.at(6, "  -----------------------------  ");
      out(Edit().x(10).a(" Joint      :").i(external_number(mnpex, c.node), 10));
      out(Edit().x(10).a(" Connection      Brace    Comp  Tens  IPB   OPB "));
    }
    // Four fields of 6 columns start as "def"; a field that Pri_JntCapLin does not overwrite keeps
    // that text. Of the 80 characters only the first 30 are printed.
    std::string line = "   def   def   def   def";
    line.resize(80, ' ');
    Pri_JntCapLin(line, 6, 4, 1, 2, c.row.data() + first - 1);
    out(Edit().x(10).i(i, 6).x(7).i(external_number(melex, c.brace), 10).x(1).a(line.substr(0, 30)));
  }
}

}  // namespace

void Pri_JntOpt(int nconnect, const std::int32_t* mnpex, const std::int32_t* melex,
                const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel,
                const std::int32_t* mjcd, const std::int32_t* mpmjcd, const double* tjpd,
                const std::int32_t* mptjpd, int lpu, int& ierr) {
  const PrintLines out{lpu};
  jntpri_banner(out, "-----     J O I N T   C A P A C I T I E S     -----");

  // Every connection must name its joint and brace row before any table.
  bool ductility = false, stiffness = false;
  for (int i = 1; i <= nconnect; ++i) {
    JntPriConnection c;
    if (!jntpri_fetch(i, mjcd, mpmjcd, nel, mnpc, mpmnpc, tjpd, mptjpd, c)) {
      ierr = -1;
      MSGSTO(lpu, -1, "*** ERROR IN Pri_JntOpt  ***", "Store");
      return;
    }
    // One value above 0.0001 in a single connection is enough to print the factor table, which
    // then lists all connections.
    for (int k = 20; k <= 23; ++k) ductility = ductility || c.b(k) > 0.0001;
    for (int k = 33; k <= 36; ++k) stiffness = stiffness || c.b(k) > 0.0001;
  }

  // Joint capacities.
  int last_node = -1;
  for (int i = 1; i <= nconnect; ++i) {
    JntPriConnection c;
    jntpri_fetch(i, mjcd, mpmjcd, nel, mnpc, mpmnpc, tjpd, mptjpd, c);
    const int geo = nint(c.b(31));
    // Radians become whole degrees, and an obtuse angle is replaced by its supplement: 2.0944
    // becomes 120 and then 60. Because of the rounding, 89.6 degrees also counts as 90 and is
    // labelled T.
    int angle = nint(c.b(3) * 180.0 / 3.14159);
    if (angle > 90) angle = 180 - angle;
    if (c.node != last_node) {
      last_node = c.node;
      out.blank(2);
      out.at(5, " -----------------------------  ");
      out(Edit().x(4).a(" Joint  :").i(external_number(mnpex, c.node), 10).a(" , Rule:")
              .a(jntpri_rule_label(c.form)).a(", Yield:").e(c.j(3), 10, 3));
      out(Edit().x(4).a(" Chord-1:").i(external_number(melex, nint(c.j(9))), 10));
      out(Edit().x(4).a(" Chord-2:").i(external_number(melex, nint(c.j(11))), 10));
      out.blank();
      out.at(5, " Connect  Brace    Geom      Angle         Gap");
      out.at(5, "  no       ID     (Shape)    (deg)            ");
    }
    out(Edit().x(4).i(i, 4).i(external_number(melex, c.brace), 10).x(5)
            .a(jntpri_geometry_label(geo, angle)).i(angle, 7).x(5).a(jntpri_gap(c, geo)));
  }

  // Connection data actually used by the capacity check.
  bool started = false;
  // Drops to 1 at the first listed connection with a chord thickness above 0.5 and keeps that
  // value for the rest of the table, whereas the gap field decides for each connection by itself.
  int decimals = 3;
  last_node = -1;
  for (int i = 1; i <= nconnect; ++i) {
    JntPriConnection c;
    jntpri_fetch(i, mjcd, mpmjcd, nel, mnpc, mpmnpc, tjpd, mptjpd, c);
    double code = 0.0;
    Jnt_JpdVal(code, i, 31, mjcd, mpmjcd, tjpd, mptjpd);
    const int geo = nint(code);
    // Skipping before the banner and the joint heading means that neither appears unless a
    // classified connection follows; with none at all the whole section is left out.
    if (!jntpri_classified(geo)) continue;
    if (!started) {
      started = true;
      out.blank(2);
      for (std::string_view l :
           {"===================================================",
            "-----                                           ---",
            "-----          A c t u a l   U s e d            ---",
            "-----      C o n n e c t i o n   D a t a        ---",
            "----- (based on FE-model and/or additional data)---",
            "-----                                           ---",
            "---------------------------------------------------"})
        out.at(6, l);
    }
    if (c.node != last_node) {
      last_node = c.node;
      out.blank(2);
      out.at(5, " -----------------------------  ");
      out(Edit().x(4).a(" Joint  :").i(external_number(mnpex, c.node), 10));
      out(Edit().x(4).a(" Connect  Brace  Can_Lc  D_Chord ").a("T_Chord  T_Nom  ")
              .a("d_Brace t_Brace ").a(" (CanRed)"));
    }
    if (c.j(2) > 0.5) decimals = 1;
    const double lc = c.b(24), dc = c.j(1), tc = c.j(2), tn = c.b(27), db = c.b(1);
    // The order must match the column heads Can_Lc, D_Chord, T_Chord, T_Nom, d_Brace and t_Brace.
    // The six fields of 8 columns start as N/A.
    const double values[6] = {lc, dc, tc, tn, db, c.b(2)};
    std::string line;
    for (int k = 0; k < 6; ++k) line += "     N/A";
    line.resize(80, ' ');
    Pri_JntCapLin(line, 8, 6, 1, decimals, values);
    std::string reduction(8, ' ');
    // Without a can length the reduction stays blank. T and Y use the MSL factor under rule -4 and
    // the general one otherwise, and X uses the general one. Other shapes print the factor in 4
    // columns and -1.0 in the next 4, so 0.85 gives "0.85-1.0", again 8 wide.
    if (lc > 0.0001) {
      const double f = Jnt_ShortCanFac(dc, tc, db, tn, lc);
      if (geo == 1)
        reduction = edit_f(c.form == -4 ? Jnt_ShortCanMSL(dc, tc, db, tn, lc) : f, 8, 3);
      else if (geo == 4)
        reduction = edit_f(f, 8, 3);
      else
        reduction = edit_f(f, 4, 2) + edit_f(-1.0, 4, 1);
    }
    out(Edit().x(4).i(i, 4).i(external_number(melex, c.brace), 10).x(1).a(line.substr(0, 50))
            .a(reduction));
  }

  if (ductility)
    jntpri_factor_table(out, "-----     D u c t i l i t y   F a c t o r s   -----", 20, nconnect,
                        mnpex, melex, mjcd, mpmjcd, nel, mnpc, mpmnpc, tjpd, mptjpd);
  if (stiffness)
    jntpri_factor_table(out, "-----     S t i f f n e s s   F a c t o r s   -----", 33, nconnect,
                        mnpex, melex, mjcd, mpmjcd, nel, mnpc, mpmnpc, tjpd, mptjpd);
}

void Pri_JntScale(int nconnect, const double* scalejnt, const std::int32_t* mnpex,
                  const std::int32_t* melex, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, int nel, const std::int32_t* mjcd,
                  const std::int32_t* mpmjcd, int lpu, int&) {
  const PrintLines out{lpu};
  bool printed = false;
  int last_node = -1;
  for (int i = 1; i <= nconnect; ++i) {
    // Each connection owns 10 reals, of which the first four are the factors for Comp, Tens, IPB
    // and OPB; connection 3 starts at scalejnt[20].
    const double* f = scalejnt + 10 * (i - 1);
    int ones = 0;
    for (int k = 0; k < 4; ++k) ones += RELEQU(f[k], 1.0, 0.0001);
    // Factors 1, 1, 1 and 0.9 give three matches, so the row is printed. The marker is looked for
    // in the fourth factor only. Filtering comes before the node lookup, so a joint without a
    // printed row gets no heading.
    if (ones >= 4 || nint(f[3]) == 9876) continue;
    if (!printed) {
      printed = true;
      jntpri_banner(out, "---  J O I N T  C A P A C I T Y  S C A L I N G  ---");
    }
    const int node = Jnt_CnNode(i, mjcd, mpmjcd);
    if (node != last_node) {
      last_node = node;
      out.blank(2);
      out.at(6, "  -----------------------------  ");
      out(Edit().x(10).a(" Joint      :").i(external_number(mnpex, node), 10));
      out(Edit().x(10).a(" Connection      Brace    Comp  Tens  IPB   OPB"));
    }
    const int brace = Jnt_CnNextEl(i, mjcd, mpmjcd, nel, mnpc, mpmnpc);
    Edit row;
    row.x(10).i(i, 6).x(7).i(external_number(melex, brace), 10).x(1);
    for (int k = 0; k < 4; ++k) row.f(f[k], 6, 2);
    out(row);
  }
  // With no row printed the section still leaves a banner that says there is no scaling.
  if (!printed) jntpri_banner(out, "- N O   J O I N T  C A P A C I T Y  S C A L I N G -");
}

}  // namespace zanto
