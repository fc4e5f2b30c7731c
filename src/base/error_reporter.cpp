// The common reporter ZANERR, the numbered reporter of the results-file
// layer NPMERR, the boxed notice ERRBOX and the "ERROR IN" line with which a
// routine opens its own report.
#include "base/error_reporter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Every printed line of ZANERR and NPMERR starts with one blank column.
Edit report_line(std::string_view start) {
  Edit l(" ");
  l.a(start);
  return l;
}

void report_write(int lpu, const Edit& line) { unit_write_line(lpu, line.str()); }

void report_empty(int lpu) { unit_write_line(lpu, ""); }

void report_detected_by(int lpu, std::string_view routine, int label) {
  Edit l = report_line("    Detected by routine -");
  l.a(routine).a("-");
  if (label != 0) l.a(" called at or near label ").i(label, 6);
  report_write(lpu, l);
}

void report_illegal_number(int lpu, std::int64_t code) {
  report_write(lpu, report_line("    Illegal warning/error number ... ").i(code, 6));
}

constexpr std::string_view kWarningHead = " ** WARNING FROM THE   Z A N T O - A M **";
constexpr std::string_view kErrorHead = "*** ERROR FROM THE   Z A N T O - A M ***";

// The first value of a list, 0 when the list is empty.
double first(std::span<const double> v) { return v.empty() ? 0.0 : v.front(); }

// "   " followed by the first n values of the list in E(w) fields, `per_line`
// to a line; continuation lines start the same way. With no values one line
// of the three blanks is written. Values beyond the list are never read.
void real_lines(int lpu, std::span<const double> values, int n, int per_line, int w) {
  const std::size_t count =
      std::min<std::size_t>(n > 0 ? static_cast<std::size_t>(n) : 0, values.size());
  std::size_t k = 0;
  do {
    Edit l = report_line("   ");
    for (int j = 0; j < per_line && k < count; ++j, ++k) l.e(values[k], w, 3);
    report_write(lpu, l);
  } while (k < count);
}

// Writes the message of one code; false (and nothing written) when the code
// has no message.
bool zanerr_message(int code, int ival1, int ival2, double rval1, std::span<const double> rval2,
                    std::string_view text, int lpu) {
  const double r2 = first(rval2);
  auto title = [&](std::string_view s) { report_write(lpu, report_line(s)); };
  auto text_line = [&]() { return report_line("   ").a(text); };

  switch (code) {
    case 50:
      title("    Error in restart specification");
      report_write(lpu,
                   report_line("    Cannot find load step : ").i(ival1, 3).a(" /").i(ival2, 3));
      return true;
    case 51: title("    Illegal restart spesification"); return true;
    case 60:
      title("    Illegal element properties");
      report_write(lpu, text_line());
      return true;
    case 61:
    case 62:
    case 63: {
      report_write(lpu, report_line("    Illegal element properties for element ").i(ival1, 8));
      Edit l = text_line();
      if (code == 62) l.i(ival2, 8);
      if (code == 63) l.e(rval1, 12, 3);
      report_write(lpu, l);
      return true;
    }
    case 80:
      title("    Error in material model");
      report_write(lpu, text_line());
      return true;
    case 100:
    case 101:
    case 102:
    case 103:
    case 104: {
      title("    Element data error");
      Edit l = text_line();
      if (code == 101 || code == 102) l.e(rval1, 12, 3);
      if (code == 102) l.a(" / ").e(r2, 12, 3);
      report_write(lpu, l);
      if (code == 103) {
        report_write(
            lpu,
            report_line("    Element number =").i(ival1, 8).a("   Failure mode =").i(ival2, 4));
      }
      if (code == 104) real_lines(lpu, rval2, ival1, 3, 15);
      return true;
    }
    case 110:
    case 111:
    case 112:
    case 113: {
      title("    Error in SHIP IMPACT definition");
      Edit l = text_line();
      if (code == 111) l.i(ival1, 4);
      if (code == 112 || code == 113) l.e(rval1, 12, 3);
      if (code == 113) l.a(" / ").e(r2, 12, 3);
      report_write(lpu, l);
      return true;
    }
    case 115:
      title("    Error in SHIP IMPACT calculation");
      report_write(lpu, text_line().i(ival1, 4));
      return true;
    case 117:
    case 118:
    case 119: {
      title("    Error in SHIP's load-indentation definition");
      Edit l = text_line();
      if (code == 117) l.i(ival1, 4);
      if (code == 118) l.e(rval1, 11, 3);
      report_write(lpu, l);
      if (code == 119) real_lines(lpu, rval2, ival1, 5, 13);
      return true;
    }
    case 200:
      report_write(lpu, report_line("    Error return from routine  -").a(text).a("-"));
      title("    Analysis aborted ");
      return true;
    case 201:
      report_write(
          lpu, report_line("    Internal error situation").a(" inside routine -").a(text).a("-"));
      return true;
    case 202:
      title("    Error in iteration procedure");
      report_write(lpu, text_line().e(rval1, 12, 3));
      return true;
    case 203:
      title("    Error in iteration procedure");
      report_write(lpu, text_line());
      return true;
    default: return false;
  }
}

// Headers of the results-file layer.
constexpr std::string_view kNpmWarningHead = " ** WARNING FROM  Z A N T O   **";
constexpr std::string_view kNpmErrorHead = "*** ERROR FROM  Z A N T O   ***";

// Entry k (1-based) of an integer list, 0 when the list is shorter.
std::int32_t entry(std::span<const std::int32_t> v, std::size_t k) {
  return k <= v.size() ? v[k - 1] : 0;
}

// Writes the message of one code of the results-file layer; false (and
// nothing written) when the code has no message.
bool npmerr_message(int code, int ival1, std::span<const std::int32_t> ival2, std::string_view text,
                    int lpu) {
  // One line of a literal.
  auto one = [&](std::string_view s) { report_write(lpu, report_line(s)); };
  // One line: literal, the text, literal.
  auto around = [&](std::string_view a, std::string_view b) {
    report_write(lpu, report_line(a).a(text).a(b));
  };
  // One line: literal and an integer field.
  auto with_int = [&](std::string_view a, std::int64_t v, int w) {
    report_write(lpu, report_line(a).i(v, w));
  };
  const std::int32_t iv2 = entry(ival2, 1);

  switch (code) {
    case 1:
      report_write(lpu, report_line("    Logical file unit number ").i(ival1, 6).a(" not found"));
      return true;
    case 2: with_int("    Ambiguous logical file unit number ", ival1, 6); return true;
    case 3: around("    Fetching ", " failed"); return true;
    case 4: one("    Allocate storage failed"); return true;
    case 5: one("    Release storage failed"); return true;
    case 6: one("    Merging of text failed"); return true;
    case 7: around("    Index to ", " out of range"); return true;
    case 8: around("    Generating ", " to be processed failed"); return true;
    case 9: around("    Extracting ", " failed"); return true;
    case 10: around("    Array ", " is undefined"); return true;
    case 11: one("    Opening of HOB-DMS book-keeping system failed"); return true;
    case 12: one("    Writing of system heading failed"); return true;
    case 13: one("    Initiating of TELK command processor failed"); return true;
    case 14: one("    Defining of prompt string failed"); return true;
    case 15: one("    Storing default values failed"); return true;
    case 16: one("    Reading of new command failed"); return true;
    case 18: one("    Command sequence number outside limit"); return true;
    case 19: one("    Executing of new command failed"); return true;
    case 20: around("    ", " of PLV failed"); return true;
    case 21: one("    File handling command failed"); return true;
    case 22: around("    ", " file is not opened"); return true;
    case 23: around("    Opening of ", " file failed"); return true;
    case 24: around("    Closing of ", " file failed"); return true;
    case 25: around("    Initializing ", " file failed"); return true;
    case 26: one("    Labeling plot file failed"); return true;
    case 27: one("    Checking plot file failed"); return true;
    case 28: around("    Listing of ", " failed"); return true;
    case 29: around("    The ", " file is empty"); return true;
    case 30: around("    ", " file is not read"); return true;
    case 31: one("    Print command failed"); return true;
    case 32: around("    Printing of ", " table failed"); return true;
    case 33: one("    Reading temporary print data failed"); return true;
    case 34:
    case 38:
      if (code == 34) around("    ", " load step invalid or out of range -");
      if (code == 38) one("    Cannot find specified load step -");
      report_write(lpu, report_line("    Ldcs :").i(ival1, 6).a("   Ldst :").i(iv2, 6));
      return true;
    case 35:
      report_write(lpu, report_line("    Specified ").a(text).a("number not found :").i(ival1, 8));
      return true;
    case 36:
      one("    No such node number for specified element -");
      report_write(lpu, report_line("    Elem. no. :").i(ival1, 8).a("  Node no. :").i(iv2, 8));
      return true;
    case 37:
      report_write(lpu, report_line("    Reading print data for load case")
                            .i(ival1, 4)
                            .a(", load step")
                            .i(iv2, 4)
                            .a(" failed"));
      return true;
    case 39: one("    Table content not defined"); return true;
    case 40: one("    Specificated direction illegal"); return true;
    case 41: one("    Specification command failed"); return true;
    case 42: around("    No such device name, device: ", ""); return true;
    case 43: around("    Ambiguous device name, device: ", ""); return true;
    case 44: around("    Illegal device name length, device: ", ""); return true;
    case 45: one("    Remote device not specified"); return true;
    case 46:
      one("    Setting of page size failed");
      with_int("    columns: ", entry(ival2, 1), 3);
      with_int("    lines  : ", entry(ival2, 2), 3);
      return true;
    case 47: around("    Setting ", " failed"); return true;
    case 48: around("    ", " failed"); return true;
    case 49: with_int("    Illegal line number, line number: ", ival1, 2); return true;
    case 50: with_int("    Illegal device number, device number: ", ival1, 2); return true;
    case 51: one("    Main plot command failed"); return true;
    case 52: one("    Defining plot area failed"); return true;
    case 53: one("    Defining page coordinates failed"); return true;
    case 54:
    case 58:
    case 72:
    case 73:
    case 74:
    case 75:
      one(code == 54   ? "    Defining new picture failed"
          : code == 58 ? "    Picture identifier is out of range"
          : code == 72 ? "    Restoring picture from plot file failed"
          : code == 73 ? "    Displaying current picture failed"
          : code == 74 ? "    Storing current picture failed"
                       : "    Deleting current picture failed");
      with_int("    picture identifier: ", ival1, 6);
      return true;
    case 55: one("    Justifying frame coordinates failed"); return true;
    case 56: one("    Getting frame coordinates failed"); return true;
    case 57: one("    No current picture is specified"); return true;
    case 59:
      one("    Defining new segment in PLV failed");
      with_int("    segment identifier: ", ival1, 6);
      return true;
    case 60:
      one("    Number of segments out of range");
      with_int("    number of segments: ", ival1, 6);
      return true;
    case 61:
      one("    Fetching new segment identifier failed");
      with_int("    segment identifier: ", ival1, 6);
      return true;
    case 62: one("    Inserting of new segment failed"); return true;
    case 63: around("    Generating of ", " segment failed"); return true;
    case 64: around("    Generating of ", " plot failed"); return true;
    case 71: one("    Pseudo picture handling command failed"); return true;
    case 81: one("    Data specification command failed"); return true;
    case 82: one("    Updating matrix of set entities failed"); return true;
    case 83: around("    Updating ", " specification failed"); return true;
    case 84: with_int("    Too many entities in one set - max is :", ival1, 6); return true;
    case 85: one("    Erroneous input parameters"); return true;
    case 91: one("    Entity hierarchy command failed"); return true;
    case 92: around("    Set already defined - setname : ", ""); return true;
    case 93: around("    Set not defined - setname : ", ""); return true;
    case 94:
      report_write(lpu,
                   report_line("    No more sets available - max").i(ival1, 3).a(" sets allowed"));
      return true;
    case 101:
      report_write(lpu, report_line("    Decoding sub-command no.")
                            .i(ival1, 3)
                            .a(" in subset no.")
                            .i(iv2, 2)
                            .a(" failed"));
      return true;
    case 102:
      report_write(lpu, report_line("    Too many sub-command parts at level :")
                            .i(ival1, 2)
                            .a("  max is :")
                            .i(iv2, 3));
      return true;
    case 103:
      report_write(
          lpu,
          report_line("    Too many sub-commands in sub-command set").a(" - max is :").i(ival1, 3));
      return true;
    case 104:
      report_write(lpu, report_line("    Too many ")
                            .a(text)
                            .a("command parts specified")
                            .a(" - max is :")
                            .i(ival1, 3));
      return true;
    case 105:
      report_write(
          lpu,
          report_line("    Too long ").a(text).a("command part - max length is :").i(ival1, 3));
      return true;
    case 150:
      around("    Error recovering ", " array");
      with_int("    for load step number ", entry(ival2, 1), 5);
      with_int("    File array number            IARR = ", entry(ival2, 2), 5);
      with_int("    File address                 IADD = ", entry(ival2, 3), 5);
      with_int("    Parameter type               ITYP = ", entry(ival2, 4), 5);
      with_int("    Number of elements allocated INEA = ", entry(ival2, 5), 5);
      with_int("    Number of elements stored    INEC = ", entry(ival2, 6), 5);
      return true;
    case 151:
      // The load step is the first entry of IVAL2, as for code 150.
      around("    ", " array not allocated");
      with_int("    for load step number ", iv2, 5);
      return true;
    case 152: one("    Error in accessing result file information"); return true;
    case 201:
      report_write(lpu, report_line("    Internal error situation has occurred")
                            .a(" inside routine -")
                            .a(text)
                            .a("-"));
      return true;
    default: return false;
  }
}

}  // namespace

void ZANERR(std::string_view routine, int number, int ival1, int ival2, double rval1,
            std::span<const double> rval2, std::string_view text, int label, int lpu) {
  if (lpu <= 0 || number == 0) return;

  report_empty(lpu);
  report_write(lpu, report_line(number > 0 ? kWarningHead : kErrorHead));

  // The absolute value in 64 bits: the most negative 32-bit number has none in 32.
  const std::int64_t code = number < 0 ? -static_cast<std::int64_t>(number) : number;
  const bool known =
      code <= 203 && zanerr_message(static_cast<int>(code), ival1, ival2, rval1, rval2, text, lpu);
  if (!known) {
    report_empty(lpu);
    report_write(
        lpu,
        report_line("*** ERROR return from  ZANTO  error handling").a(" routine -ZANERR- ***"));
    report_illegal_number(lpu, code);
    return;
  }
  report_detected_by(lpu, routine, label);
}

void NPMERR(std::string_view routine, int number, int ival1, std::span<const std::int32_t> ival2,
            std::string_view text, int label, int lpu) {
  if (lpu <= 0 || number == 0) return;

  report_empty(lpu);
  report_write(lpu, report_line(number > 0 ? kNpmWarningHead : kNpmErrorHead));

  const std::int64_t code = number < 0 ? -static_cast<std::int64_t>(number) : number;
  const bool known = code <= 201 && npmerr_message(static_cast<int>(code), ival1, ival2, text, lpu);
  if (!known) {
    report_empty(lpu);
    report_write(lpu, report_line("*** ERROR return from routine -NPMERR- ***"));
    report_illegal_number(lpu, code);
    return;
  }
  if (number < 0) {
    report_detected_by(lpu, routine, label);
    report_empty(lpu);
  }
}

void ERRBOX(std::string_view reporter, std::string_view detector, std::string_view message,
            int lpu) {
  const std::string stars = " " + std::string(57, '*');
  const std::string msg = pad_to(message, 40);

  for (int k = 0; k < 3; ++k) unit_write_line(lpu, " ");
  unit_write_line(lpu, stars);
  unit_write_line(lpu, Edit(" ERROR  print from  ZANTO  error handling")
                           .a(" routine: ")
                           .a(pad_to(reporter, 6))
                           .str());
  unit_write_line(lpu, stars);
  unit_write_line(lpu, "");
  unit_write_line(lpu,
                  Edit(" ").a(" Error detected by the routine: ").a(pad_to(detector, 6)).str());

  if (msg.compare(0, 5, "     ") == 0) return;

  unit_write_line(lpu, "    ");
  unit_write_line(lpu, stars);
  unit_write_line(lpu, " " + msg);
  unit_write_line(lpu, stars);
  unit_write_line(lpu, "    ");
}

namespace {

// The error line around its field: the routine (and the reason).
std::string error_in_around(std::string field, const ErrorInLayout& layout) {
  std::string line(static_cast<std::size_t>(std::max(layout.indent, 0)), ' ');
  line.append(static_cast<std::size_t>(std::max(layout.stars, 0)), '*');
  line += " ERROR IN ";
  const auto width = static_cast<std::size_t>(std::max(layout.width, 0));
  if (field.size() < width) field.resize(width, ' ');
  line += field;
  if (layout.closing > 0) {
    line.append(static_cast<std::size_t>(std::max(layout.gap, 0)), ' ');
    line.append(static_cast<std::size_t>(layout.closing), '*');
  }
  return line;
}

}  // namespace

std::string error_in_line(std::string_view routine, const ErrorInLayout& layout) {
  return error_in_around(std::string(routine), layout);
}

std::string error_in_line(std::string_view routine, std::string_view reason,
                          const ErrorInLayout& layout) {
  std::string field(routine);
  field += ": ";
  field += reason;
  return error_in_around(std::move(field), layout);
}

void write_error_in(int lpu, std::string_view routine, const ErrorInLayout& layout) {
  if (layout.empty_line_before) unit_write_line(lpu, "");
  unit_write_line(lpu, error_in_line(routine, layout));
}

void report_unavailable(std::string_view routine, int lpu) {
  std::string text(routine);
  text += " is not available in this build";
  ZANERR(routine, -201, 0, 0, 0.0, 0.0, text, 0, lpu);
}

}  // namespace zanto
