// The analysis results table: the control displacement of a step, the table
// header, the row of a step and the lines of its events, written from values
// (PRIRES) or from the per-step global result records (PRIGLB).
#include "print/results_table.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "print/step_results.h"

namespace zanto {

namespace {

constexpr int kTitleWidth = 72;
constexpr int kLabelWidth = 18;
constexpr int kReasonWidth = 18;
// A step at or below this time counts as load-controlled.
constexpr double kStaticTime = 1.0e-10;

// Time above which the step-only row of PRIGLB drops a decimal.
constexpr double kWideTime = 99999.99;

// The three kinds of row: load-controlled, time with load combination, time
// with the step only (time schedule on).
enum class RowKind { kLoad, kTimeWithCombination, kTimeStepOnly };

// The time decides first, so newlty has no effect on a load-controlled row. PRIRES and PRIGLB both
// use this result for the header and the row, which keeps the headings and the values in step.
RowKind row_kind(double time, int newlty) {
  if (time <= kStaticTime) return RowKind::kLoad;
  return newlty == 0 ? RowKind::kTimeWithCombination : RowKind::kTimeStepOnly;
}

// A missing line reads as empty, so a caller may pass fewer than four heading lines.
std::string heading_line(std::span<const std::string> heading_lines, std::size_t k) {
  return k < heading_lines.size() ? heading_lines[k] : std::string();
}

void write_header(int lpu, std::span<const std::string> heading_lines, RowKind kind) {
  // The label is taken from the fourth heading line (index 3). Its trailing blanks are stripped so
  // that the title text follows it closely.
  const std::string label(
      trim_right(pad_to(heading_line(heading_lines, 3), kLabelWidth)));
  // The form feed starts the table on a new page.
  unit_write_line(lpu, "\f");
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, "  ========    " + label + "    A N A L Y S I S" +
                           "     R E S U L T S      ========");
  unit_write_line(lpu, "");
  for (std::size_t k = 0; k < 3; ++k) {
    unit_write_line(lpu, edit_x(8) + pad_to(heading_line(heading_lines, k), kTitleWidth));
  }
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  const std::string tail2 = "    Energy       Elem.  Event  Event";
  const std::string tail3 = "    absorb.       no.   type    pos.";
  switch (kind) {
    case RowKind::kLoad:
      unit_write_line(lpu, "  ZANTO");
      unit_write_line(lpu, "  load   Load     Load   Current    Control" + tail2);
      unit_write_line(lpu, "  comb.  step    level    stiff.     displ." + tail3);
      break;
    case RowKind::kTimeWithCombination:
      unit_write_line(lpu, "  ZANTO");
      unit_write_line(lpu, "  load   Load     Time   Current    Control" + tail2);
      unit_write_line(lpu, "  comb.  step    ( s )    stiff.     displ." + tail3);
      break;
    case RowKind::kTimeStepOnly:
      // This blank line stands where the other two kinds print a title, so the header has the same
      // height for all three.
      unit_write_line(lpu, edit_x(7));
      unit_write_line(lpu, "         Load     Time   Current    Control" + tail2);
      unit_write_line(lpu, "         step    ( s )    stiff.     displ." + tail3);
      break;
  }
  unit_write_line(lpu, "");
}

// The end of a row from the current stiffness on; a load-controlled row with
// scaling code 0 ends in a single blank.
void put_row_tail(Edit& row, RowKind kind, double curstf, double ctldsp, double energy,
                  int code) {
  // Both callers have filled 23 columns by now, for example 3+3+1+5+3+8 in PRIRES and 6+1+5+3+8 in
  // PRIGLB. A change of width in one of them shifts its columns against the shared header.
  row.x(1).f(curstf, 7, 3).x(2).e(ctldsp, 10, 3).x(2).e(energy, 10, 3).x(6);
  if (kind == RowKind::kLoad && code == 0) {
    row.a(" ");
  } else {
    // In a time row code 0 gives 18 blanks, not the single blank of a load-controlled row.
    row.a(scaling_reason_text(code));
  }
}

void write_events(int lpu, int nev, const std::int32_t* mevent) {
  if (mevent == nullptr) return;
  // Each event is a triple: the number printed under the element heading, the position code and
  // the event type. The type is the third word, although the text functions take it first.
  const auto ev = m1(mevent, 3);
  for (int k = 1; k <= nev; ++k) {
    Edit line;
    line.x(55).i(ev(1, k), 9).x(3).a(event_type_name(ev(3, k))).x(3).a(
        event_position_text(ev(3, k), ev(2, k)));
    unit_write_line(lpu, line);
  }
}

}  // namespace

// Each text is padded to 18 characters, the width of the blank default. A new text should keep
// that width.
std::string scaling_reason_text(int code) {
  switch (code) {
    case 4: return "MIN   STEP  LENGTH";
    case 5: return "MAX   DISPL   INCR";
    case 8: return "MAX   FORCE   INCR";
    case 11: return "MAX  IMPACT ENERGY";
    case 12: return "MAX   SHIP   FORCE";
    case 14: return "MAX   TOTAL  DISPL";
    case 15: return "Nonlinear Spring  ";
    case 16: return "SPUDCAN           ";
    default: return std::string(kReasonWidth, ' ');
  }
}

std::string event_type_name(int type) {
  // Indexed by type - 1, and the order is fixed by the event codes: types 5 and 8 both read YIELD.
  // A new name goes at the end, together with the upper limit in the test below.
  static constexpr const char* kNames[20] = {
      "PLAST", "BUCKL", "AXIAL", "UNLOD", "YIELD", "FRACT", "JOINT", "YIELD", "SLEEP", "STABL",
      "LocBu", "CYCL ", "Pile ", "Soil ", "Impct", "Dtach", "Stran", "PilFr", "pCake", "dummy"};
  if (type < 1 || type > 20) return std::string(5, ' ');
  return kNames[type - 1];
}

std::string event_position_text(int type, int position) {
  static constexpr const char* kTexts[10] = {"END1", "END2", " MID", "    ", "JNT1",
                                             "JNT2", "SPUD", "Tip ", "....", "...."};
  // Must come before the range test, which would turn every negative position into blanks. Type 13
  // with position -3 gives "Lay03".
  if (position < 0 && (type == 13 || type == 14 || type == 18)) {
    // Widened to 64 bits before the sign change, since the lowest 32-bit value has no positive
    // counterpart.
    return "Lay" + edit_i(-static_cast<std::int64_t>(position), 2, 2);
  }
  if (position < 1 || position > 10) return std::string(4, ' ');
  return kTexts[position - 1];
}

void PRIRES(std::span<const std::string> heading_lines, double time, int nsteps, int newlty,
            double curlod, double curstf, double ctldsp, double wi, int ilcomb, int icstep,
            int nev, std::int32_t* mevent, int ievcod, int lto, int& /*ierr*/) {
  const RowKind kind = row_kind(time, newlty);
  // The header is written only on step count 1, so a caller that starts at another count gets rows
  // without headings.
  if (nsteps == 1) write_header(lto, heading_lines, kind);
  Edit row;
  if (kind == RowKind::kTimeStepOnly) {
    row.x(4).i(icstep, 8).x(3).f(time, 8, 3);
  } else {
    // Load level and time share one field of the same width, and the header names the one in use.
    row.x(3).i(ilcomb, 3).x(1).i(icstep, 5).x(3).f(kind == RowKind::kLoad ? curlod : time, 8,
                                                   3);
  }
  put_row_tail(row, kind, curstf, ctldsp, wi, ievcod);
  unit_write_line(lto, row);
  write_events(lto, nev, mevent);
}

void PRIGLB(std::span<const std::string> heading_lines, int /*line_length*/, int mxglpr,
            const std::int32_t* mglres, const double* tglres, const std::int32_t* mevent,
            int step_index, int lpu, int& /*ierr*/) {
  // Both records are read with word and column counted from 1. The highest word used is 13, the
  // time, so mxglpr must be at least 13 for TGLRES and 12 for MGLRES.
  const auto mg = m1(mglres, mxglpr);
  const auto tg = m1(tglres, mxglpr);
  const int i = step_index;
  const double time = tg(13, i);
  // Word 12 of MGLRES plays the part that newlty has in PRIRES.
  const RowKind kind = row_kind(time, mg(12, i));
  if (i == 1) write_header(lpu, heading_lines, kind);
  Edit row;
  if (kind == RowKind::kTimeStepOnly) {
    row.x(3).i(mg(3, i), 9).x(2);
    // 99999.99 with three decimals fills the 9 columns exactly. A longer time takes 10 columns
    // with two decimals, which moves the rest of that row one column to the right.
    if (time > kWideTime) {
      row.f(time, 10, 2);
    } else {
      row.f(time, 9, 3);
    }
  } else {
    row.i(mg(2, i), 6).x(1).i(mg(3, i), 5).x(3).f(kind == RowKind::kLoad ? tg(1, i) : time, 8,
                                                  3);
  }
  put_row_tail(row, kind, tg(2, i), tg(3, i), tg(4, i), mg(6, i));
  unit_write_line(lpu, row);
  write_events(lpu, mg(4, i), mevent);
}

}  // namespace zanto
