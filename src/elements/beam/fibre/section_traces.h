// The trace lines of the fibre beam's section family (station table, section
// core, current frame, end transformations, linear fibre law): entering and
// leaving lines, labelled scalars two to a line, and the opening lines of an
// error dump. Nothing is written on a print unit below 1.
#pragma once

#include <initializer_list>
#include <string_view>

namespace zanto {

// One labelled scalar of a trace: an integer or a real.
struct SectionTraceValue {
  std::string_view label;
  double value;
  bool integer;
};

inline SectionTraceValue trace_int(std::string_view label, int value) {
  return {label, static_cast<double>(value), true};
}
inline SectionTraceValue trace_real(std::string_view label, double value) {
  return {label, value, false};
}

// " ENTERING SUBROUTINE <name>".
void section_trace_entering(int lpu, std::string_view name);
// " LEAVING SUBROUTINE <gap><name>": the gap is one or two blanks.
void section_trace_leaving(int lpu, std::string_view name, int gap);
// "     WITH INPUT PARAMETERS:" or "     WITH OUTPUT PARAMETERS:".
void section_trace_inputs(int lpu);
void section_trace_outputs(int lpu);
// The values, two to a line: "     <label> = <value>", the label in six
// columns, an integer in twelve, a real in exponent form (1PE14.6).
void section_trace_values(int lpu, std::initializer_list<SectionTraceValue> values);
// A labelled list of reals on one line: "     <label> =" and the values.
void section_trace_list(int lpu, std::string_view label, const double* values, int n);
// The opening of an error dump: " *** ERROR RETURN FROM <name>" and
// "     ERROR FLAG = <flag>".
void section_trace_error(int lpu, std::string_view name, int flag);
// The closing line of 100 dashes.
void section_trace_dashes(int lpu);

}  // namespace zanto
