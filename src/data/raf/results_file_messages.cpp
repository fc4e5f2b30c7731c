// Message writer of the results-file library.
#include "data/raf/results_file_messages.h"

#include <array>
#include <cstdlib>
#include <string>

#include "data/raf/results_file_internals.h"
#include "platform/clock.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::int32_t kFirstCode = 1000;
constexpr std::int32_t kLastCode = 1079;

struct Defined {
  std::int32_t code;
  RafSeverity severity;
  int form;
  const char* text;
};

constexpr RafSeverity I = RafSeverity::Info;
constexpr RafSeverity W = RafSeverity::Warning;
constexpr RafSeverity E = RafSeverity::Error;
constexpr RafSeverity F = RafSeverity::Fatal;

constexpr Defined kDefined[] = {
    {1000, I, 0, "RAFLIB version 1.0 - Random Access File LIBrary"},
    {1001, I, 1, "RAFLIB file opened"},
    {1002, I, 1, "RAFLIB file initialized"},
    {1003, I, 4, "Array read from file"},
    {1004, I, 4, "Array written to file"},
    {1010, W, 1, "File converted from RAFLIB revision <A>"},
    {1011, W, 1, "File converted from computer type <A>"},
    {1012, W, 1, "No RAFLIB file open with this number"},
    {1020, E, 1, "File is not a RAFLIB file"},
    {1021, E, 1, "RAFLIB file generated on another computer (<A>)"},
    {1022, E, 1, "No RAFLIB open/initialize routine called for this file"},
    {1023, E, 1, "File is read locked"},
    {1024, E, 1, "File is write locked"},
    {1025, E, 4, "Array type mismatch"},
    {1026, E, 4, "Array length mismatch (too few elements specified)"},
    {1027, E, 4, "Array length mismatch (too many elements specified)"},
    {1028, E, 1, "Too old RAFLIB file (version <A>)"},
    {1029, E, 1, "Too new RAFLIB file (version <A>) - update program"},
    {1030, E, 4, "Corrupt MFP: Negative file address"},
    {1031, E, 4, "Corrupt MFP: Negative file address"},
    {1032, E, 4, "Corrupt MFP: Unknown datatype no (<I>)"},
    {1033, E, 4, "Corrupt MFP: Negative no of elements (<I>)"},
    {1034, E, 1, "Cannot open file - Computer's error flag = <I>"},
    {1035, E, 4, "Cannot write to file - Computer's error flag = <I>"},
    {1036, E, 4, "Cannot read from file - Computer's error flag = <I>"},
    {1037, E, 0, "File no already in use for another RAFLIB file"},
    {1038, E, 0, "Attempt to open more than <I> RAFLIB files simultanously"},
    {1039, E, 0, "Attempt to reinitialize the file without close and reopen"},
    {1040, E, 0, "Illegal file status code (Not NEW, OLD or UNKNOWN)"},
    {1041, E, 4, "Illegal file no in FFILE"},
    {1042, E, 4, "Illegal operation code in FFILE"},
    {1043, E, 4, "Negative file address in FFILE"},
    {1045, E, 4, "Negative word count in FFILE"},
    {1046, E, 0, "Attempt to define max no of arrays in file as zero or negative"},
    {1047, E, 4, "Attempt to allocate an already allocated array"},
    {1048, E, 4, "Attempt to read a non-allocated array"},
    {1049, E, 0, "Illegal array numbers (or wrong order) specified for delete"},
    {1050, F, 1, "Core copy of CHKEY corrupted (overwritten) during execution"},
    {1060, E, 1, "Inconsistent CHKEY: MFPADR = <I> is illegal"},
    {1061, E, 1, "Inconsistent CHKEY: MFPMAX = <I> is illegal"},
    {1062, E, 1, "Inconsistent CHKEY: MFPCUR = <I> is illegal"},
    {1063, E, 1, "Inconsistent CHKEY: MFPNXT = <I> is illegal"},
    {1064, E, 0, "Inconsistent CHKEY: Decode error - Computer's error flag=<I>"},
    {1065, E, 0, "Cannot open internal scratchfile - Computer's error flag=<I>"},
    {1066, E, 0, "Cannot write internal scratchfile - Computer's error flag=<I>"},
    {1067, E, 0, "Cannot read internal scratchfile - Computer's error flag=<I>"},
    {1069, E, 4, "Attempt to access an array outside allocated MFP range"},
    {1070, E, 1, "Cannot read files generated on <A>"},
    {1071, E, 1, "Cannot generate files for <A>"},
    {1072, E, 0, "Inconsistent CHKEY: directory holds array <I> beyond MFPCUR"},
};

// Severity of a code that has no text of its own.
RafSeverity group_severity(std::int32_t code) {
  if (code < 1010) return RafSeverity::Info;
  if (code < 1020) return RafSeverity::Warning;
  if (code >= 1050 && code < 1060) return RafSeverity::Fatal;
  return RafSeverity::Error;
}

const std::array<RafMessageDef, kLastCode - kFirstCode + 1>& table() {
  static const std::array<RafMessageDef, kLastCode - kFirstCode + 1> t = [] {
    std::array<RafMessageDef, kLastCode - kFirstCode + 1> a{};
    for (std::int32_t c = kFirstCode; c <= kLastCode; ++c) {
      a[static_cast<std::size_t>(c - kFirstCode)] = {group_severity(c), 0, "NOT YET DEFINED"};
    }
    for (const Defined& d : kDefined) {
      a[static_cast<std::size_t>(d.code - kFirstCode)] = {d.severity, d.form, d.text};
    }
    return a;
  }();
  return t;
}

std::string_view marker(RafSeverity s) {
  switch (s) {
    case RafSeverity::Info:
      return "---";
    case RafSeverity::Warning:
      return "===";
    case RafSeverity::Error:
      return "***";
    case RafSeverity::Fatal:
      return "!!!";
  }
  return "***";
}

std::string_view severity_name(RafSeverity s) {
  switch (s) {
    case RafSeverity::Info:
      return "INFO";
    case RafSeverity::Warning:
      return "WARNING";
    case RafSeverity::Error:
      return "ERROR";
    case RafSeverity::Fatal:
      return "FATAL ERROR";
  }
  return "ERROR";
}

// The unit that receives messages of a severity; 0 for none.
std::int32_t severity_unit(RafSeverity s) {
  if (s == RafSeverity::Info) return 0;
  std::int32_t u = raf_library().lpu;
  return u > 0 ? u : 0;
}

// Every run of blanks reduced to one blank.
std::string squeeze_blanks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  return out;
}

void replace_all(std::string& s, std::string_view what, std::string_view with) {
  std::size_t at = 0;
  while ((at = s.find(what, at)) != std::string::npos) {
    s.replace(at, what.size(), with);
    at += with.size();
  }
}

std::string two(int v) { return edit_i(v, 2, 2); }

}  // namespace

RafMessageDef raf_message_def(std::int32_t code) {
  std::int32_t c = code < 0 ? -code : code;
  if (c < kFirstCode || c > kLastCode) {
    return {RafSeverity::Error, 0,
            "Error no" + edit_i(c, 10) + " (No text defined for this error number)"};
  }
  return table()[static_cast<std::size_t>(c - kFirstCode)];
}

std::int32_t raf_message(std::int32_t code, std::string_view routine, std::int32_t unit,
                         std::optional<std::int64_t> ival, std::optional<std::string_view> aval) {
  std::int32_t c = code < 0 ? -code : code;
  RafMessageDef def = raf_message_def(c);
  std::int32_t result =
      (def.severity == RafSeverity::Error || def.severity == RafSeverity::Fatal) ? -c : c;
  std::int32_t out = severity_unit(def.severity);
  if (out == 0) return result;

  std::string_view mk = marker(def.severity);
  ClockReading t = clock_now();
  std::string stamp = two(t.year % 100) + "-" + two(t.month) + "-" + two(t.day) + " " +
                      two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
  std::string head = std::string(mk) + " RAFLIB " + std::string(severity_name(def.severity)) +
                     " - " + stamp + " - Routine " + std::string(routine) + ":";
  unit_write_line(out, " " + squeeze_blanks(head));

  if (def.form == 1 || def.form == 4) {
    Edit d{std::string(mk)};
    d.a(" File ").i(unit, 12);
    if (def.form == 4) {
      const RafEntry& e = raf_library().entry;
      d.a(" / Array ").i(e.iarr, 12).a(" / Address ").i(e.w[0], 12).a(" / Elements ").i(e.w[3], 12);
    }
    d.a(" / Msg_no ").i(c, 12).a(":");
    unit_write_line(out, " " + squeeze_blanks(d.str()));
  }

  std::string text = def.text;
  replace_all(text, "<I>", ival ? std::to_string(*ival) : std::string("<UNKNOWN>"));
  replace_all(text, "<A>", aval ? std::string(trim_right(*aval)) : std::string("*DUMMY*"));
  unit_write_line(out, std::string(trim_right(" " + std::string(mk) + " " + text)));
  return result;
}

void raf_trace(std::string_view routine) {
  std::int32_t out = severity_unit(RafSeverity::Error);
  if (out == 0) return;
  unit_write_line(out, "");
  unit_write_line(out, " *** Error return from " + std::string(routine));
}

}  // namespace zanto
