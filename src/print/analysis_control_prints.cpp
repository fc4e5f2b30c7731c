/*
 * Writes parts of the input listing as fixed-column text, taking the values from raw arrays whose
 * rows or columns are found by one-based numbers. A function either opens a PrintLines on the unit
 * number it is given or uses the one in the print context, then builds its lines with Edit. The
 * functions do not call one another and keep no state between calls. The context-based sections
 * take their row counts from the smaller of a program limit and the allocated array size. PRITHI
 * alone reports a status, and it stops at the first history it cannot find.
 */
#include "print/analysis_control_prints.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"

namespace zanto {

namespace {

constexpr std::string_view kSkipped = "         ** Print is Skipped due to size **   ";

// The box is 45 characters wide. The line with the number keeps that width because 24 characters
// of text, a 7-column integer and 14 closing characters add up to 45, so a change to one part
// needs a matching change in another.
void warning_box(int mxstep, const PrintLines& out) {
  const std::string_view rule = "---------------------------------------------";
  const std::string_view side = "---                                       ---";
  out.blank(2);
  out.at(16, rule);
  out.at(16, rule);
  out.at(16, side);
  out.at(16, "---       ****  W A R N I N G  ****       ---");
  out.at(16, side);
  out(Edit().x(15).a("---  cMaxStep is set to ").i(mxstep, 7).a(" steps.    ---"));
  out.at(16, "---  This will slow down performance and  ---");
  out.at(16, "---  increase memory and disc usage.      ---");
  out.at(16, side);
  out.at(16, "---         Try to keep cMaxStep          ---");
  out.at(16, "---         on a reasonable level.        ---");
  out.at(16, side);
  out.at(16, rule);
  out.at(16, rule);
  out.blank(2);
}

// The external number of history index h (0 when h is outside 1..n).
int history_number(const std::int32_t* mexhst, int n, int h) {
  // The range test comes before the read, so an operand number that matches no history prints as 0
  // and never indexes outside mexhst.
  return h >= 1 && h <= n ? mexhst[h - 1] : 0;
}

}  // namespace

void print_step_limit_warning(int mxstep, int lto, int lpu) {
  if (mxstep <= 10000) return;
  warning_box(mxstep, PrintLines{lto});
  warning_box(mxstep, PrintLines{lpu});
}

void print_dynamic_parameters(int idynsw, int mdflt, double alpha, double beta, double gamma,
                              double rotmas, int lpu, int&) {
  const PrintLines out{lpu};
  out.blank();
  // Any other idynsw leaves out the scheme line while the parameters are still printed; mdflt
  // works the same way for the mass line.
  if (idynsw == 1) out.at(16, "Implisitt time domain integration ,     ");
  if (idynsw == 2) out.at(16, "Predictor-Corrector time domain integr.,");
  out(Edit().x(15).a("parameters: num. dissipation   alpha   =").e(alpha, 10, 2));
  out(Edit().x(15).a("                               beta    =").e(beta, 10, 2));
  out(Edit().x(15).a("                               gamma   =").e(gamma, 10, 2));
  if (mdflt == 1) out(Edit().x(15).a("Lumped mass approach,          mdflt   =").i(mdflt, 4));
  if (mdflt == 2) out(Edit().x(15).a("Consistent mass approach,      mdflt   =").i(mdflt, 4));
  out(Edit().x(15).a("Rotational mass factor,        rotmas  =").e(rotmas, 10, 2));
}

// The values are read through a one-based view, so v(1) is eigenpar[0]. Unless v(1) is below -1.0,
// the array must hold at least 20 values, since v(20) is read as well.
void PRICUS(const double* eigenpar, int lpu, int&) {
  const auto v = v1(eigenpar);
  if (v(1) < -1.0) return;
  const PrintLines out{lpu};
  out.blank(2);
  out.at(6, "----      E I G E N V A L U E       D A T A             -----");
  out.blank();
  const int code = nint(v(3));
  std::string_view name = " ..... Undefined .....";
  if (code == 1) name = " Subspace Iteration";
  if (code == 2) name = " Lanczos";
  // The name is filled up to 30 characters: " Lanczos" has 8, so 22 blanks follow. A longer name
  // added above must stay within 30 for the count to remain positive.
  out(Edit().x(14).a(" Eigenvalue Algorithm   :").a(name).a(edit_x(30 - static_cast<int>(name.size()))));
  const auto fix = [&](std::string_view label, double x) {
    out(Edit().x(14).a(label).f(x, 12, 3));
  };
  const auto sci = [&](std::string_view label, double x) {
    out(Edit().x(14).a(label).e(x, 12, 3));
  };
  // Counts and codes are stored as reals in the same array, so they are rounded to the nearest
  // integer before editing; 7.9999 prints as 8.
  const auto num = [&](std::string_view label, double x) {
    out(Edit().x(14).a(label).i(nint(x), 10));
  };
  fix(" Time For Eigenval Calc :", v(1));
  num(" Max number of Vectors  :", v(2));
  sci(" Tolerance no 1         :", v(4));
  sci(" Tolerance no 2         :", v(5));
  fix(" Shift Value            :", v(7));
  num(" KSA, Storage code A    :", v(8));
  num(" KSB, Storage code B    :", v(9));
  num(" KSR, Start Vector Code :", v(10));
  num(" MIP(4), See ZUR manual :", v(11));
  num(" MIP(5), See ZUR manual :", v(12));
  num(" MIP(6), See ZUR manual :", v(13));
  num(" Max Iterations (SubSp) :", v(14));
  num(" Max Lanczos Vectors    :", v(15));
  // A factor of zero, a negative one or one up to 1.0e-6 counts as not given and prints as
  // Default.
  if (v(20) > 1.0e-6) {
    fix(" Scaling factor for Mode:", v(20));
  } else {
    out(Edit().x(14).a(" Scaling factor for Mode:").a("   Default "));
  }
}

void print_load_control_data(int nloads, const double* ctrloa, const std::int32_t* loahst,
                             const std::int32_t* mexhst, int nlohst, int lpu, int&) {
  const PrintLines out{lpu};
  for (int k = 1; k <= nloads; ++k) {
    // The heading is written on the first pass of the loop, so a call without load records prints
    // no empty table. The history table below does the same.
    if (k == 1) {
      out.blank(3);
      out.at(6, "------    L O A D    C O N T R O L    D A T A     ------");
      out.blank();
      out.at(11, "  Load      End      Delta    dTime     dTime   Max.     Max.   Min. ");
      out.at(11, "  Type      Time     Time     Result   TermPri accum.   no. of  load ");
      out.at(11, std::string(46, ' ') + " displ.   steps   step ");
    }
    const double* r = ctrloa + 10 * (k - 1);
    Edit e;
    e.x(10);
    // The tenth real of a record tells the two kinds apart: 0 after rounding is static, anything
    // else dynamic. A dynamic row ends after its four time values.
    if (nint(r[9]) == 0) {
      e.a("Static  ");
      for (int j = 0; j < 4; ++j) e.f(r[j], 9, 3);
      // The minimum load step is shown as at least 0.001, so a stored 0 prints as 0.001.
      e.f(r[4], 8, 3).i(nint(r[5]), 8).f(std::max(r[6], 0.001), 8, 3);
    } else {
      e.a("Dynamic ");
      for (int j = 0; j < 4; ++j) e.f(r[j], 9, 3);
    }
    out(e);
  }
  for (int k = 1; k <= nlohst; ++k) {
    if (k == 1) {
      out.blank(3);
      out.at(6, "------    L O A D    H I S T O R Y    D A T A     ------");
      out.blank();
      out.at(11, "  Load        Time                                      ");
      out.at(11, "  Case       History                                    ");
      out.blank();
    }
    // The entries come in pairs of load case and internal history index; for k = 2 they are
    // elements 2 and 3. The index is turned into the external number through mexhst, and a value
    // below 1 prints as 0.
    const int hist = loahst[2 * k - 1];
    out(Edit().x(10).i(loahst[2 * k - 2], 5).x(4).i(hist >= 1 ? mexhst[hist - 1] : 0, 9));
  }
}

// Each rank is turned into a history index h, whose column in timhst holds the type code first and
// then values whose meaning depends on that type. ierr is written only on failure, so the caller
// sets it beforehand.
void PRITHI(int nthist, int mxthst, const std::int32_t* mexhst, const double* timhst, int lpu,
            int& ierr) {
  if (nthist < 1) return;
  const PrintLines out{lpu};
  out.blank(2);
  out.at(6, "-----     T I M E   H I S T O R Y    D E F I N I T I O N S    -----");
  for (int rank = 1; rank <= nthist; ++rank) {
    const int h = IRANKP(mexhst, nthist, rank);
    // A missing rank ends the whole section: histories already printed stay in the listing and
    // later ones are not tried.
    if (h < 1) {
      out.blank();
      out.at(3, "*** ERROR IN PRITHI ***");
      ierr = -1;
      return;
    }
    // The cast widens the product before it is formed, so large tables do not overflow int. With
    // mxthst = 100, history 3 starts at offset 200.
    const auto s = v1(timhst + static_cast<std::ptrdiff_t>(mxthst) * (h - 1));
    const int id = mexhst[h - 1];
    const int type = nint(s(1));
    // A power below 1 prints as 2; a stored 0 gives 2 and a stored 3 stays 3.
    const auto power = [](double x) { return nint(x) < 1 ? 2 : nint(x); };
    switch (type) {
      case 1: {
        const int n = nint(s(2));
        out.blank(2);
        out.at(6, "           History    Number of ");
        out.at(6, "             no        points   ");
        out(Edit().x(11).i(id, 10).i(n, 10));
        out.blank();
        // The limit applies to points times histories, so 500 points with 20 histories are already
        // skipped. The product is taken in long long to avoid overflow, and the break leaves only
        // the switch, so the next history still follows.
        if (static_cast<long long>(n) * nthist >= 10000) {
          out.at(6, kSkipped);
          break;
        }
        out.at(6, "            Time       Factor   ");
        // Time and factor alternate from s(3) on. The second condition keeps the factor inside the
        // column: with mxthst = 10 at most four pairs are read, whatever n says.
        for (int i = 0; i < n && 4 + 2 * i <= mxthst; ++i)
          out(Edit().x(11).e(s(3 + 2 * i), 12, 3).e(s(4 + 2 * i), 12, 3));
        break;
      }
      case 2:
        out.blank(2);
        out.at(16, " History    Ampl   Period   Phase    Start   Numb of   Numb of");
        out.at(16, "   no                                Time    Periodes  Points  ");
        out(Edit().x(11).i(id, 10).x(2).f(s(2), 9, 3).f(s(3), 9, 3).f(s(4), 8, 3)
                .f(s(5), 9, 3).i(nint(s(6)), 7).i(nint(s(7)), 8));
        break;
      case 3:
        out.blank(2);
        out.at(16, " History   Time    Scaling  Start  ");
        out.at(16, "   no    interval  Factor   Time   ");
        out.blank();
        out(Edit().x(11).i(id, 10).x(1).f(s(2), 9, 3).f(s(3), 9, 3).f(s(4), 8, 3));
        break;
      case 4:
        out.blank(2);
        // A factor below -1.0e20 is shown as 1.0, so that marker value does not appear in the
        // table.
        out.at(16, " History   Type       T1      T2      Fac    Power");
        out(Edit().x(11).i(id, 10).x(4).a("S_Curve ").f(s(2), 8, 3).f(s(3), 8, 3)
                .f(s(4) < -1.0e20 ? 1.0 : s(4), 9, 4).i(power(s(5)), 5));
        break;
      case 6: {
        const int n = nint(s(2));
        out.blank(2);
        out.at(6, "           History    Number of   Time      ");
        out.at(6, "             no        points    Increment  ");
        out.blank();
        out(Edit().x(11).i(id, 10).i(n, 10).x(1).f(s(3), 12, 5));
        // Here the limit looks at this history's own point count, not at the product used for type
        // 1.
        if (n >= 10000) {
          out.blank();
          out.at(6, kSkipped);
        } else if (n >= 2) {
          // Values start at s(4) and go five to a line. With n = 12 the lines begin at i = 0, 5
          // and 10, the last holding two values, provided the column is long enough.
          for (int i = 0; i < n && 4 + i <= mxthst; i += 5) {
            Edit e;
            e.x(10);
            for (int j = i; j < std::min(n, i + 5) && 4 + j <= mxthst; ++j) e.e(s(4 + j), 12, 4);
            out(e);
          }
          // The first point lies at time zero, so n points span n - 1 increments: 101 points at
          // 0.5 end at 50.0.
          out(Edit().a("' Last Time in current history : ").f((n - 1) * s(3), 12, 3));
        }
        break;
      }
      case 7:
        out.blank(2);
        out.at(16, " History   Type       T1      T2     Fac1     Fac2    Power");
        out(Edit().x(11).i(id, 10).x(4).a("TwoLevel").f(s(2), 8, 3).f(s(3), 8, 3)
                .f(s(4), 9, 4).f(s(5), 9, 4).i(power(s(6)), 5));
        break;
      case 8:
        out.blank(2);
        out.at(16, " History   Type       T1      T2      Add    Power");
        // The added term s(5) is printed ahead of the power s(4), so the columns do not follow
        // storage order. The power is printed as stored, without the default of 2 used for types 4
        // and 7.
        out(Edit().x(11).i(id, 10).x(4).a("XSine   ").f(s(2), 8, 3).f(s(3), 8, 3)
                .f(s(5), 9, 4).i(nint(s(4)), 5));
        out.blank();
        out.at(16, "            Ampl   Period   Phase    Start   ");
        out(Edit().x(23).f(s(6), 9, 3).f(s(7), 9, 3).f(s(8), 8, 3).f(s(9), 9, 3));
        break;
      case 9: {
        out.blank(2);
        out.at(16, " History   Type     Operation      Hist1     Hist2");
        std::string_view op = "unknown ";
        switch (nint(s(2))) {
          case 1: op = "Add     "; break;
          case 2: op = "Mult    "; break;
          case -1: op = "Subtract"; break;
          case -2: op = "Divide  "; break;
          default: break;
        }
        // The operands are stored as internal indexes and are printed as external numbers, like
        // the history's own id.
        out(Edit().x(11).i(id, 10).x(4).a("Combine ").x(3).a(op)
                .i(history_number(mexhst, nthist, nint(s(3))), 10)
                .i(history_number(mexhst, nthist, nint(s(4))), 10));
        break;
      }
      // Other type codes, 5 among them, print nothing and leave ierr unchanged.
      default:
        break;
    }
  }
}

void print_combination_load_control(const InputPrintContext& c) {
  const std::int32_t* mloadi = c.ia("MLOADI");
  const double* mloadr = c.ra("MLOADR");
  if (mloadi == nullptr || mloadr == nullptr) return;
  std::int32_t st = 0;
  // Each row takes two integers of MLOADI, hence the division: a length of 50 gives at most 25
  // rows.
  const int rows = std::min(maxcom().MXLSPC, ARSIZE(c.iw, "MLOADI", c.lpu, st) / 2);
  const PrintLines& out = c.out;
  out.blank(3);
  out.at(6, "------    L O A D    C O N T R O L    D A T A     ------");
  out.blank();
  out.at(11, "ZANTO    Load      Max.       Max.       Max.     Min. ");
  out.at(11, "load    scaling    load      accum.     no. of    load ");
  out.at(11, "comb.    factor    level   displacem.    steps    step ");
  for (int k = 1; k <= rows; ++k) {
    // The first combination number below 1 ends the list, so used rows must stand at the front
    // without gaps.
    if (mloadi[2 * k - 2] < 1) break;
    const double* r = mloadr + 5 * (k - 1);
    // The printed order differs from storage: r[3] and the integer step count come before r[2].
    out(Edit().x(5).i(mloadi[2 * k - 2], 8).x(4).f(r[0], 7, 3).x(3).f(r[1], 7, 3)
            .e(r[3], 13, 3).x(4).i(mloadi[2 * k - 1], 4).x(3).f(r[2], 7, 3));
  }
}

void print_load_combinations(const InputPrintContext& c) {
  const std::int32_t* mcomb = c.ia("MCOMB");
  if (mcomb == nullptr) return;
  std::int32_t st = 0;
  // MCOMB holds four integers per row, of which the first three are tested and printed.
  const int rows = std::min(c.ip("nCCOMB"), ARSIZE(c.iw, "MCOMB", c.lpu, st) / 4);
  const PrintLines& out = c.out;
  out.blank(3);
  out.at(6, "------    L O A D     C O M B I N A T I O N S     ------");
  out.blank();
  out.at(16, "ZANTO       Input    Input    Input");
  out.at(16, "load         load     load     load");
  out.at(16, "comb.        case     case     case");
  out.blank();
  for (int k = 1; k <= rows; ++k) {
    const std::int32_t* r = mcomb + 4 * (k - 1);
    // Empty rows are skipped but still counted, so k remains the combination number; with row 2
    // empty the list shows 1 and 3.
    if (r[0] == 0 && r[1] == 0 && r[2] == 0) continue;
    out(Edit().x(10).i(k, 8).x(5).i(r[0], 8).i(r[1], 9).i(r[2], 9));
  }
}

void print_displacement_control(const InputPrintContext& c) {
  const std::int32_t* mcnodi = c.ia("MCNODI");
  const double* mcnodr = c.ra("MCNODR");
  const std::int32_t* mnpex = c.ia("MNPEX");
  if (mcnodi == nullptr || mcnodr == nullptr || mnpex == nullptr) return;
  std::int32_t st = 0;
  // MCNODR has one real per row, so its length is the row count without a division, while MCNODI
  // is read in pairs.
  const int rows = std::min(maxcom().MXCNDS, ARSIZE(c.iw, "MCNODR", c.lpu, st));
  const PrintLines& out = c.out;
  out.blank(3);
  out.at(6, "------    D I S P L A C E M E N T    C O N T R O L    ------");
  out.blank();
  out.at(18, "External     Global     Displacement");
  out.at(18, " node     displacement     weight   ");
  out.at(18, "  no.       direction      factor   ");
  out.blank();
  constexpr std::string_view kDirections = "XYZ456";
  for (int k = 1; k <= rows; ++k) {
    const int node = mcnodi[2 * k - 2];
    if (node == 0) break;
    const int dof = mcnodi[2 * k - 1];
    // Directions 1 to 3 print as X, Y and Z, 4 to 6 as their digit, and any other value as a
    // blank.
    const char d = dof >= 1 && dof <= 6 ? kDirections[static_cast<std::size_t>(dof - 1)] : ' ';
    // The node range is tested before mnpex is read; a node outside 1..NNP prints as 0 and the
    // list goes on, whereas node 0 has already ended it.
    out(Edit().x(13).i(node >= 1 && node <= sizcom().NNP ? mnpex[node - 1] : 0, 8).x(12)
            .a(std::string(1, d)).x(1).f(mcnodr[k - 1], 15, 6));
  }
}

}  // namespace zanto
