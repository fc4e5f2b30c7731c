// The files of the linear-mode analysis for the fatigue program Kep64: the
// force-to-stress and acceleration-to-stress tables and the command package
// that names them and describes the substructure, its hot spots and its load
// points (see lin_steps.h). The layouts are fixed record by record.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "results/linear_mode/lin_steps.h"

namespace zanto {

namespace {

// Rows of the tables: at most this many values on one line.
constexpr int kPkgValuesPerLine = 300;
// Hot spots, and force elements with acceleration points, that a package
// describes at most.
constexpr int kPkgMaxHotSpots = 100000;
constexpr int kPkgMaxIds = 100000;
// Terminal unit of the force-code report.
constexpr int kPkgTerminal = 6;

// Text shorter than the width is padded with blanks, and longer text is written whole. An empty
// string therefore gives a line of 80 blanks, not an empty line.
void pkg_fixed(int unit, std::string_view text, std::size_t width = 80) {
  std::string line(text);
  if (line.size() < width) line.resize(width, ' ');
  unit_write_line(unit, line);
}

// Both rules are static, so the returned reference stays valid after the call; pkg_header and
// pkg_trailer rely on that when they keep views of them. Any character other than '=' selects the
// dashed rule.
const std::string& pkg_rule(char c) {
  static const std::string eq = "! " + std::string(70, '=');
  static const std::string dash = "! " + std::string(70, '-');
  return c == '=' ? eq : dash;
}

// A list in five-per-line layout: 13 blanks, then up to five fields per
// line; an empty list is one line of 13 blanks.
void pkg_list(int unit, const std::vector<std::string>& fields) {
  std::string line(13, ' ');
  for (std::size_t i = 0; i < fields.size(); ++i) {
    line += fields[i];
    // A line goes out after every fifth field and after the last one. Seven fields give lines of 5
    // and 2; with ten, both conditions meet at the last field, so no blank line follows.
    if ((i + 1) % 5 == 0 || i + 1 == fields.size()) {
      unit_write_line(unit, line);
      line.assign(13, ' ');
    }
  }
  if (fields.empty()) unit_write_line(unit, line);
}

// Each number takes ten columns, so a full line of pkg_list is 13 + 5 * 10 = 63 characters wide.
std::vector<std::string> pkg_ints(const std::vector<int>& values) {
  std::vector<std::string> f;
  for (int v : values) f.push_back(edit_i(v, 10));
  return f;
}

void pkg_comment(int unit, std::string_view text = "") {
  unit_write_line(unit, "'" + std::string(text));
}

// One table file: the header, a row per hot spot and attribute (a outer,
// h inner) with its ncol values, the closing line.
void pkg_table(int ncol, int nhot, const double* table, int natt, int unit,
               std::string_view label) {
  unit_write_line(unit, "#");
  // The row count covers every pair of hot spot and attribute, since each pair gets its own row:
  // 40 hot spots with 3 attributes give 120. The product is formed in 64 bits.
  unit_write_line(unit, Edit("nHot       ").i(static_cast<std::int64_t>(nhot) * natt, 6).str());
  unit_write_line(unit, Edit(label).i(ncol, 6).str());
  unit_write_line(unit, "#");
  std::string line;
  for (int a = 1; a <= natt; ++a) {
    for (int h = 1; h <= nhot; ++h) {
      // The right-hand side runs fastest in the table, so the values of one row are contiguous.
      // With ncol = 4 and nhot = 3, hot spot 2 of attribute 2 starts at 4 * (1 + 3 * 1) = 16.
      const double* row =
          table + static_cast<std::ptrdiff_t>(ncol) * ((h - 1) + static_cast<std::ptrdiff_t>(nhot) * (a - 1));
      line.clear();
      for (int j = 1; j <= ncol; ++j) {
        line += edit_e(row[j - 1], 12, 4);
        // The test j < ncol leaves the last piece to the write after the loop. 300 values make one
        // line, 301 make lines of 300 and 1, and 600 make two full lines without an empty third.
        if (j % kPkgValuesPerLine == 0 && j < ncol) {
          unit_write_line(unit, line);
          line.clear();
        }
      }
      unit_write_line(unit, line);
    }
  }
  unit_write_line(unit, "#");
}

// The header is written in two lists because the record between them is padded to 40 columns
// instead of 80.
void pkg_header(int unit) {
  const std::string& dash = pkg_rule('-');
  const std::vector<std::string_view> head = {
      "!", pkg_rule('='), "!     Command Packages for Kep64", "!     Version 869,  2013-10-27",
      dash, "!", dash, "!     Analysis Heading", dash, "!", " BeginHeading",
      "   Insert your heading", " EndHeading", "!", " BeginKep64_Gen", dash,
      "!     K e p 6 4  -  G e n e r a l   D a t a", dash, "!", " TimFst    10", "!",
      " iMaxTime   1   ! Use Max Time and uneven nTS", "!"};
  for (std::string_view s : head) pkg_fixed(unit, s);
  pkg_fixed(unit, " nCaseTot   3", 40);
  // The list below holds views, not copies, so this text needs a named string that lives until the
  // loop has written it.
  const std::string sn = "!" + std::string(47, ' ') + "- Define Default SN_Curve";
  const std::vector<std::string_view> rest = {
      " nTSAvg    10", "!", " Cases         FILE    drfile.txt", "!",
      " Probabilities FILE    probfile.txt", "!", " MaxDamPrint 10 0", "!", " EndKep64_Gen", "!",
      " BeginKep64_SN", dash, "!     K e p 6 4  -  S N   D a t a", dash, "!", sn,
      " SN_Curve  NORSOK  D   AIR        All", "!", " EndKep64_SN", "!"};
  for (std::string_view s : rest) pkg_fixed(unit, s);
}

void pkg_trailer(int unit) {
  const std::string& dash = pkg_rule('-');
  const std::string eof = "! " + std::string(33, '-') + " E O F " + std::string(26, '-');
  // The two empty strings at the end are records too: they close the package with two lines of 80
  // blanks.
  const std::vector<std::string_view> tail = {
      "!", " BeginKep64_A2S", "!", " EndKep64_A2S", "!", " BeginKep64_SCF", dash,
      "!     K e p 6 4  -  Stress Concentration Factors", dash, "!", " DEFSCF   1.0", "!",
      " EndKep64_SCF", eof, "", ""};
  for (std::string_view s : tail) pkg_fixed(unit, s);
}

// Only trailing blanks are dropped; leading and inner ones stay. A name made up of blanks has no
// last non-blank character and becomes an empty string.
std::string pkg_trim(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1));
}

}  // namespace

// LIN_1400 and LIN_1410 differ only in their column count and label. The labels are padded to 11
// characters, like that of the hot-spot count, so that the numbers line up.
void LIN_1400(int nforrhs, int nhot, const double* f2s, int natt, int lpuf2s) {
  pkg_table(nforrhs, nhot, f2s, natt, lpuf2s, "nSumFDof   ");
}

void LIN_1410(int naccrhs, int nhot, const double* a2s, int natt, int lpua2s) {
  pkg_table(naccrhs, nhot, a2s, natt, lpua2s, "nADof      ");
}

void LIN_1500(int nf2sdata, const std::int32_t* mpf2sdat, const double* f2sdata, int if2s_id,
              const std::int32_t* melex, const std::int32_t* mnpex, int nhot,
              const std::int32_t* mhot, int natt, const std::int32_t* melgeo, int mxgepr,
              const double* tcrgeo, std::string_view f2sname, std::string_view a2sname,
              int if2s_str, int lpuk64, int lpu, int& ierr) {
  (void)mnpex;
  // Stores the error line, with the detail on a second line if there is one, and sets the status.
  // It returns nothing, so the checks below can leave the routine with "return fail(...)".
  auto fail = [&](std::string_view detail) {
    std::string text = "*** ERROR IN LIN_1500 ***";
    if (!detail.empty()) text += "\n" + std::string(detail);
    MSGSTO(lpu, -1, text, "Store");
    ierr = -1;
  };
  if (nhot > kPkgMaxHotSpots) return fail("*** Max HotSpots (Max=100000) Exceeded");
  auto size = [&](int k) { return mpf2sdat[k] - mpf2sdat[k - 1]; };
  // Value i of record k, counted from 1, rounded to the nearest integer; 0 when the record is
  // shorter. MPF2SDAT holds starts counted from 1, so a record starting at 5 has its third value
  // at index 5 + 3 - 2 = 6.
  auto value = [&](int k, int i) {
    return i >= 1 && i <= size(k) ? nint(f2sdata[mpf2sdat[k - 1] + i - 2]) : 0;
  };
  // The force elements, their code and ends, and the acceleration records.
  std::vector<int> force_ids, ends(static_cast<std::size_t>(std::max(nf2sdata, 0)), 0),
      record_ids(ends.size(), 0);
  int fdofcode = 0, nacc = 0, node_id = 0, accdofcode = 0;
  bool acc_codes_differ = false, any_end = false;
  // This pass only collects and checks. Empty records and kinds other than 1 and 2 are skipped,
  // but keep their place in the arrays indexed by record.
  for (int k = 1; k <= nf2sdata; ++k) {
    if (size(k) < 1) continue;
    const int kind = value(k, 1);
    if (kind == 2) {
      // Force elements and acceleration records share one limit: together 100000 pass and one more
      // fails. The counter is raised inside the test, so this record is already included.
      if (force_ids.size() + ++nacc > static_cast<std::size_t>(kPkgMaxIds))
        return fail("*** Max IDs      (Max=100000) Exceeded");
      const int code = value(k, 2);
      // The first acceleration record sets the code the others are compared with, whereas the node
      // is taken from the last one. A difference is only noted here and acted on while the package
      // is being written.
      if (nacc == 1) accdofcode = code;
      if (code != accdofcode) acc_codes_differ = true;
      node_id = value(k, 3);
      continue;
    }
    if (kind != 1) continue;
    if (force_ids.size() + nacc + 1 > static_cast<std::size_t>(kPkgMaxIds))
      return fail("*** Max IDs      (Max=100000) Exceeded");
    const int code = value(k, 3);
    // The package has a single field for the force code, so every force record must carry the code
    // of the first. Both codes are reported before the failure, which stores no detail of its own.
    if (force_ids.empty()) {
      fdofcode = code;
    } else if (code != fdofcode) {
      unit_write_line(kPkgTerminal, "  Cannot use different Force-Codes");
      unit_write_line(kPkgTerminal, Edit("  First Dof Code:").i(fdofcode, 6).str());
      unit_write_line(kPkgTerminal, Edit("  Next  Dof Code:").i(code, 6).str());
      return fail("");
    }
    const int iel = value(k, 2);
    const int id = iel >= 1 ? melex[iel - 1] : 0;
    force_ids.push_back(id);
    // FORCE_IDS is a compact list of the force elements, while RECORD_IDS and ENDS keep the record
    // number as index, so the element-end lines can pair an end with its element later.
    record_ids[static_cast<std::size_t>(k - 1)] = id;
    // The end is optional. A record without a fourth value keeps end 0 and gets no element-end
    // line.
    if (size(k) >= 4) {
      ends[static_cast<std::size_t>(k - 1)] = value(k, 4);
      any_end = any_end || value(k, 4) > 0;
    }
  }
  std::vector<int> hot_ids;
  std::vector<std::string> thick;
  // MHOT gives internal element numbers, counted from 1, and MELEX turns them into the
  // identifications written out. The thickness is the first of the MXGEPR values of the element's
  // geometry: geometry 3 with MXGEPR = 10 reads index 20.
  for (int h = 1; h <= nhot; ++h) {
    const int e = mhot[h - 1];
    hot_ids.push_back(melex[e - 1]);
    thick.push_back(
        edit_f(tcrgeo[static_cast<std::ptrdiff_t>(melgeo[e - 1] - 1) * mxgepr], 10, 3));
  }
  const int unit = lpuk64;
  const std::int64_t nrows = static_cast<std::int64_t>(nhot) * natt;

  // The checks on limits and force codes come before this first write, so those failures leave the
  // unit untouched.
  pkg_header(unit);
  unit_write_line(unit, "! F2S options");
  unit_write_line(unit, "!");
  unit_write_line(unit, Edit(" iF2S_Str").i(if2s_str, 6).str());
  unit_write_line(unit, Edit(" nF2S_Att").i(natt, 6).str());
  unit_write_line(unit, "!");

  pkg_comment(unit);
  unit_write_line(unit, " BeginKep64_FatigueCheck");
  pkg_comment(unit);
  pkg_comment(unit, "                nHot  nFDofCode  SubStruID   nForceElem");
  unit_write_line(unit, Edit("  SubStructure")
                            .i(nrows, 6)
                            .i(fdofcode, 10)
                            .x(2)
                            .i(if2s_id, 10)
                            .i(static_cast<std::int64_t>(force_ids.size()), 10)
                            .str());
  pkg_comment(unit);
  pkg_comment(unit, "                Elem_1    Elem_2 ....");
  pkg_list(unit, pkg_ints(force_ids));
  pkg_comment(unit);
  pkg_comment(unit, "                HotID_1   HotID_2   HotID_3 .....");
  // The identifications are repeated once per attribute, to match the NROWS entries announced
  // above and the row order of the tables: all hot spots of attribute 1, then those of attribute
  // 2.
  for (int a = 1; a <= natt; ++a) pkg_list(unit, pkg_ints(hot_ids));
  pkg_comment(unit);
  pkg_comment(unit);
  pkg_comment(unit, "                SubStruID   nHot      ");
  unit_write_line(unit, Edit("  HotAttributes")
                            .i(if2s_id, 10)
                            .i(nrows, 8)
                            .a("    !  Side of Shell elem ")
                            .str());
  pkg_comment(unit);
  pkg_comment(unit, "                HotAt_1   HotAt_2   HotAt_3 .....");
  // The attribute list runs parallel to the identification list, with attribute a repeated for
  // each hot spot. Two hot spots and three attributes give 1 1, 2 2 and 3 3, each on a new line.
  for (int a = 1; a <= natt; ++a)
    pkg_list(unit, pkg_ints(std::vector<int>(static_cast<std::size_t>(nhot), a)));
  pkg_comment(unit);
  pkg_comment(unit);
  if (nacc > 0) {
    // Differing acceleration codes end the package here.
    if (acc_codes_differ) return fail("");
    pkg_comment(unit, "                NodeID     accDofs SubStruID");
    unit_write_line(unit,
                    Edit("  AccData    ").i(node_id, 10).i(accdofcode, 10).i(if2s_id, 10).str());
    pkg_comment(unit);
    pkg_comment(unit);
  }
  pkg_comment(unit);
  unit_write_line(unit, " EndKep64_FatigueCheck");
  pkg_comment(unit);

  pkg_comment(unit);
  unit_write_line(unit, " BeginKep64_F2S");
  pkg_comment(unit);
  pkg_comment(unit, "                SubStruID");
  unit_write_line(unit,
                  Edit("  GeneralF2S  ").i(if2s_id, 10).a("   File   ").a(pkg_trim(f2sname)).str());
  pkg_comment(unit);
  pkg_comment(unit, "                SubStruID");
  unit_write_line(unit, Edit("  GeneralThick").i(if2s_id, 10).str());
  // The thickness does not depend on the attribute, but it is repeated so that there is one value
  // for each table row.
  for (int a = 1; a <= natt; ++a) pkg_list(unit, thick);
  pkg_comment(unit);
  pkg_comment(unit);
  if (any_end) {
    pkg_comment(unit);
    pkg_comment(unit, "                 End     Elem_1    Elem_2 ....");
    // The records are read in their original order, and end 0 marks those without an end,
    // including the empty and acceleration records.
    for (int k = 1; k <= nf2sdata; ++k) {
      const int end = ends[static_cast<std::size_t>(k - 1)];
      if (end > 0)
        unit_write_line(unit, Edit("  ElementEnd  ")
                                  .i(end, 6)
                                  .i(record_ids[static_cast<std::size_t>(k - 1)], 10)
                                  .str());
    }
  }
  pkg_comment(unit);
  unit_write_line(unit, " EndKep64_F2S");
  pkg_comment(unit);

  if (nacc > 0) {
    pkg_comment(unit);
    unit_write_line(unit, " BeginKep64_A2S");
    pkg_comment(unit);
    pkg_comment(unit, "                SubStruID");
    unit_write_line(
        unit, Edit("  GeneralA2S  ").i(if2s_id, 10).a("   File   ").a(pkg_trim(a2sname)).str());
    pkg_comment(unit);
    unit_write_line(unit, " EndKep64_A2S");
    pkg_comment(unit);
  }
  pkg_trailer(unit);
}

}  // namespace zanto
