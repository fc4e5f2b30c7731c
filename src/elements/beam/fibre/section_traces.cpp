// Trace lines of the fibre beam's section family (see section_traces.h).
#include "elements/beam/fibre/section_traces.h"

#include <string>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Each trace function builds its text as one string and hands it to section_traces_write, the
// single place where the print unit is tested. Callers can therefore trace without checking the
// unit themselves, though a line is formatted even when it is then dropped.
void section_traces_write(int lpu, std::string_view line) {
  if (lpu > 0) unit_write_line(lpu, line);
}

// The label left-aligned in six columns (a longer one kept whole).
std::string section_traces_label(std::string_view label) {
  std::string s(label);
  // The size test matters because resize would otherwise cut a label longer than six characters.
  if (s.size() < 6) s.resize(6, ' ');
  return "     " + s;
}

std::string section_traces_item(const SectionTraceValue& v) {
  std::string s = section_traces_label(v.label) + " = ";
  // The value was stored as a double by trace_int, which holds every 32-bit integer exactly, so
  // the cast back loses nothing.
  if (v.integer) return s + edit_i(static_cast<long long>(v.value), 12);
  return s + edit_e(v.value, 14, 6);
}

}  // namespace

void section_trace_entering(int lpu, std::string_view name) {
  section_traces_write(lpu, " ENTERING SUBROUTINE " + std::string(name));
}

void section_trace_leaving(int lpu, std::string_view name, int gap) {
  // The gap must not be negative, since it becomes an unsigned repeat count.
  section_traces_write(lpu, " LEAVING SUBROUTINE" + std::string(gap, ' ') + std::string(name));
}

void section_trace_inputs(int lpu) { section_traces_write(lpu, "     WITH INPUT PARAMETERS:"); }

void section_trace_outputs(int lpu) { section_traces_write(lpu, "     WITH OUTPUT PARAMETERS:"); }

void section_trace_values(int lpu, std::initializer_list<SectionTraceValue> values) {
  std::string line;
  int on_line = 0;
  for (const SectionTraceValue& v : values) {
    line += section_traces_item(v);
    if (++on_line == 2) {
      section_traces_write(lpu, line);
      line.clear();
      on_line = 0;
    }
  }
  // Flushes an odd last value: three values give a line of two and a line of one. An empty list
  // writes nothing.
  if (on_line > 0) section_traces_write(lpu, line);
}

void section_trace_list(int lpu, std::string_view label, const double* values, int n) {
  std::string line = section_traces_label(label) + " =";
  // With n of 0 or less the label and the equals sign are still written.
  for (int i = 0; i < n; ++i) line += edit_e(values[i], 14, 6);
  section_traces_write(lpu, line);
}

void section_trace_error(int lpu, std::string_view name, int flag) {
  section_traces_write(lpu, " *** ERROR RETURN FROM " + std::string(name));
  section_traces_write(lpu, Edit("     ERROR FLAG = ").i(flag, 5).str());
}

void section_trace_dashes(int lpu) { section_traces_write(lpu, std::string(100, '-')); }

}  // namespace zanto
