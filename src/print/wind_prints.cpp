// The wind part of the input print: the global wind block of every load
// case with wind records (field type, speeds, wind coordinate system, air
// density and the parameters of the gust or rotor model), the profile
// table of profile winds, the wind time histories and the wind drag areas.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "loads/environment/environment_print_values.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "print/environment_prints.h"
#include "print/input_print_context.h"
#include "print/input_topic_prints.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Load type in word 0 of a WILOPR record. Records of other types may stand in the same list and
// are passed over.
constexpr int kWindLoadType = 21;

// The 14-character label field keeps its text between records and calls.
std::string wind_print_label(14, ' ');

// A field type given as one of the profile variants reads as the height
// profile -2.
int wind_print_mapped(int code) { return code == -21 || code == -22 || code == -23 ? -2 : code; }

// Expects the code as it was read, before wind_print_mapped, because -21 and -23 have labels that
// -2 does not. An empty result tells the caller to keep the text of the label field.
std::string_view wind_print_label_of(int code) {
  switch (code) {
    case -1:
      return "Constant";
    case -2:
      return "Z_Profile";
    case -3:
      return "GWF_3";
    case -21:
      return "NWP";
    // -22 has no label of its own: it takes the label of the profile it
    // stands for.
    case -22:
      return "Z_Profile";
    case -23:
      return "RWP";
    case -11:
      return "EWP";
    case -31:
      return "Mexican Hat";
    case -32:
      return "EDC (extr dir)";
    case -33:
      return "ECD (gust+dir)";
    case -34:
      return "EWS (XtrShear)";
    case -35:
      return "Static Rel";
    case -36:
      return "North Sea";
    default:
      return "";
  }
}

// One line of a layout group: a blank line before it or not, the label and
// what follows it.
enum class WindPrintValue { Value, Only, RefHeight, Direction, Integer };
// A layout is a list of these lines, so a field type is described by data and wind_print_line
// stays the same for all of them. The member at is a 0-based offset and is not used for the kinds
// Only and RefHeight.
struct WindPrintLine {
  bool blank;
  std::string_view label;
  WindPrintValue kind;
  int at;  // offset from the record's load type
};

// These shared labels are all 24 characters long, which puts the 12-wide numbers after them in one
// column. A new label should keep that length.
constexpr std::string_view kWindPrintA1 = " Ref. Height, Glob Coo :";
constexpr std::string_view kWindPrintA2 = "     ....     Loc  Coo :";
constexpr std::string_view kWindPrintB0 = " Wind Speed at zRef    :";
constexpr std::string_view kWindPrintBX = "            X-comp.    :";
constexpr std::string_view kWindPrintBY = "            Y-comp.    :";
constexpr std::string_view kWindPrintBZ = "            Z-comp.    :";
constexpr std::string_view kWindPrintC1 = " Origo of wind coordsys:";
constexpr std::string_view kWindPrintC2 = " Lowest Z for windcalc :";
constexpr std::string_view kWindPrintC3 = " (wind coord sys)       ";
constexpr std::string_view kWindPrintD = " Air Density           :";
constexpr std::string_view kWindPrintE = " Power for Z_Variation :";

// The lines of the profile layout up to the air density; the event models
// put a blank line before it.
#define ZANTO_WIND_PROFILE_HEAD(blank_before_d)                                        \
  {true, kWindPrintA1, WindPrintValue::RefHeight, 10}, {false, kWindPrintA2, WindPrintValue::Value, 10}, {true, kWindPrintB0, WindPrintValue::Only, 0},  \
      {false, kWindPrintBX, WindPrintValue::Value, 2}, {false, kWindPrintBY, WindPrintValue::Value, 3}, {false, kWindPrintBZ, WindPrintValue::Value, 4}, \
      {true, kWindPrintC1, WindPrintValue::Value, 5}, {false, kWindPrintC2, WindPrintValue::Value, 6}, {false, kWindPrintC3, WindPrintValue::Only, 0},   \
      {blank_before_d, kWindPrintD, WindPrintValue::Value, 7}, {                                             \
    false, kWindPrintE, WindPrintValue::Value, 8                                                             \
  }

// Uses words 2 to 7 only: speed components, origin, lowest Z and air density. It has no reference
// height, since the speed does not vary with one.
const WindPrintLine kWindPrintConstant[] = {{true, " Wind Speed X-comp.    :", WindPrintValue::Value, 2},
                              {false, kWindPrintBY, WindPrintValue::Value, 3},
                              {false, kWindPrintBZ, WindPrintValue::Value, 4},
                              {true, kWindPrintC1, WindPrintValue::Value, 5},
                              {false, kWindPrintC2, WindPrintValue::Value, 6},
                              {false, kWindPrintC3, WindPrintValue::Only, 0},
                              {false, kWindPrintD, WindPrintValue::Value, 7}};
// The head alone, covering words 2 to 8 and 10; word 9 is not printed. The wind profile table
// follows it through LOA_2149 in Pri_Wind_2.
const WindPrintLine kWindPrintProfile[] = {ZANTO_WIND_PROFILE_HEAD(false)};
// The speed words 2 to 4 are left out because the speeds come from tables; the other words keep
// their usual places.
const WindPrintLine kWindPrintTables[] = {{false, " Wind Speed is taken from tables", WindPrintValue::Only, 0},
                            {true, kWindPrintC1, WindPrintValue::Value, 5},
                            {false, kWindPrintC2, WindPrintValue::Value, 6},
                            {false, kWindPrintC3, WindPrintValue::Only, 0},
                            {false, kWindPrintD, WindPrintValue::Value, 7}};
// From word 11 on, the meaning of a word depends on the field type. Here word 14 is a wind speed,
// while the coherent gust has its rotation direction there and the shear model its Beta.
const WindPrintLine kWindPrintGust[] = {ZANTO_WIND_PROFILE_HEAD(true),
                          {true, " Turb Intensity Ref.   :", WindPrintValue::Value, 11},
                          {false, " Start of Gust         :", WindPrintValue::Value, 12},
                          {false, " Gust Duration         :", WindPrintValue::Value, 13},
                          {false, " Extreme Hub WindSpeed :", WindPrintValue::Value, 14},
                          {false, " Rotor Diameter        :", WindPrintValue::Value, 15}};
const WindPrintLine kWindPrintDirection[] = {ZANTO_WIND_PROFILE_HEAD(true),
                               {true, " Turb Intensity Ref.   :", WindPrintValue::Value, 11},
                               {false, " Start of Dir Change   :", WindPrintValue::Value, 12},
                               {false, " Duration of Change    :", WindPrintValue::Value, 13},
                               {false, " Extreme Hub WindSpeed :", WindPrintValue::Value, 14},
                               {false, " Rotor Diameter        :", WindPrintValue::Value, 15},
                               {false, " Rotation Direction    :", WindPrintValue::Direction, 16}};
// This model has no turbulence intensity and no rotor diameter, so its direction stands at word 14
// and not at 16 as in the direction and shear models.
const WindPrintLine kWindPrintCoherent[] = {ZANTO_WIND_PROFILE_HEAD(true),
                              {true, " Extreme Gust          :", WindPrintValue::Value, 11},
                              {false, " Start of Coherent Gust:", WindPrintValue::Value, 12},
                              {false, " Gust Duration         :", WindPrintValue::Value, 13},
                              {false, " Rotation Direction    :", WindPrintValue::Direction, 14}};
const WindPrintLine kWindPrintShear[] = {ZANTO_WIND_PROFILE_HEAD(true),
                           {true, " Turb Intensity Ref.   :", WindPrintValue::Value, 11},
                           {false, " Start of Extreme Shear:", WindPrintValue::Value, 12},
                           {false, " Duration of XtrShear  :", WindPrintValue::Value, 13},
                           {false, " Beta                  :", WindPrintValue::Value, 14},
                           {false, " Rotor Diameter        :", WindPrintValue::Value, 15},
                           {false, " Shear Direction       :", WindPrintValue::Direction, 16}};
// The axis direction is stored as a real like the rest of the record, and is rounded and printed
// as an integer.
const WindPrintLine kWindPrintRotor[] = {ZANTO_WIND_PROFILE_HEAD(false),
                           {true, " X-Coord to Rot Center :", WindPrintValue::Value, 11},
                           {false, " Y-Coord to Rot Center :", WindPrintValue::Value, 12},
                           {false, " Z-Coord to Rot Center :", WindPrintValue::Value, 13},
                           {false, " Rotor Speed  [RPM]    :", WindPrintValue::Value, 14},
                           {false, " Rotor Axis Direction  :", WindPrintValue::Integer, 15}};
// Word 8 is a duration here, where the profile layouts have the power of the height variation. The
// reference height is fixed in the label, so word 10 is not read.
const WindPrintLine kWindPrintNorthSea[] = {{true, " Wind Speed at z=10    :", WindPrintValue::Only, 0},
                              {false, kWindPrintBX, WindPrintValue::Value, 2},
                              {false, kWindPrintBY, WindPrintValue::Value, 3},
                              {false, kWindPrintBZ, WindPrintValue::Value, 4},
                              {true, kWindPrintC1, WindPrintValue::Value, 5},
                              {false, kWindPrintC2, WindPrintValue::Value, 6},
                              {false, kWindPrintC3, WindPrintValue::Only, 0},
                              {false, kWindPrintD, WindPrintValue::Value, 7},
                              {false, " Duration [min]        :", WindPrintValue::Value, 8}};
#undef ZANTO_WIND_PROFILE_HEAD

// The line count is taken from the array type, so a line can be added to a layout without changing
// a number elsewhere. The span points into the constant arrays, which live as long as the program.
template <std::size_t N>
std::span<const WindPrintLine> wind_print_span(const WindPrintLine (&lines)[N]) {
  return std::span<const WindPrintLine>(lines, N);
}

// Takes the mapped code: -21, -22 and -23 have no case here and would give the empty span, which
// Pri_Wind_2 treats as a failure.
std::span<const WindPrintLine> wind_print_layout(int code) {
  switch (code) {
    case -1:
      return wind_print_span(kWindPrintConstant);
    case -2:
      return wind_print_span(kWindPrintProfile);
    case -3:
      return wind_print_span(kWindPrintTables);
    case -31:
      return wind_print_span(kWindPrintGust);
    case -32:
      return wind_print_span(kWindPrintDirection);
    case -33:
      return wind_print_span(kWindPrintCoherent);
    case -34:
      return wind_print_span(kWindPrintShear);
    case -35:
      return wind_print_span(kWindPrintRotor);
    case -36:
      return wind_print_span(kWindPrintNorthSea);
    default:
      return {};
  }
}

// Reads the record at the offset of the line without a range check, so the record must be as long
// as its layout requires: up to word 16 for the direction and shear models.
void wind_print_line(const PrintLines& out, const WindPrintLine& l, const double* r) {
  if (l.blank) out.blank();
  Edit e(l.label);
  switch (l.kind) {
    case WindPrintValue::Value:
      e.f(r[l.at], 12, 3);
      break;
    case WindPrintValue::Only:
      break;
    case WindPrintValue::RefHeight:
      // The height is stored relative to the wind coordinate system, and adding the Z of its
      // origin gives the global one. With word 10 = 90 and word 5 = -10 this line shows 80, and
      // the next line of the layout shows 90.
      e.f(r[10] + r[5], 12, 3);
      break;
    case WindPrintValue::Direction:
      // Only the sign is shown, and zero counts as positive. The text is padded to 14 characters,
      // the width of the field type label.
      e.x(5).a(pad_to(r[l.at] >= 0.0 ? "Positive" : "Negative", 14));
      break;
    case WindPrintValue::Integer:
      e.i(nint(r[l.at]), 12);
      break;
  }
  out(e);
}

}  // namespace

// Prints the records of one load case. The positions are 1-based places in WILOPR, and a position
// of 51 makes r point at wilopr[50]. The first failure ends the call, so later records of the case
// are neither printed nor have their field type mapped.
void Pri_Wind_2(int n, const std::int32_t* positions, double* wilopr, int lc, int count, int lpu,
                int& ierr) {
  const PrintLines out{lpu};
  // The heading belongs to the first load case the caller counts, so count must start at 1 and
  // grow with each call.
  if (count == 1) {
    out.blank(3);
    out(" --------------  G L O B A L   W I N D         ------------");
    out.blank();
  }
  const auto fail = [&] {
    out.blank();
    out("  *** ERROR IN Pri_Wind_2 ***");
    ierr -= 1;
  };
  for (int j = 0; j < n; ++j) {
    double* r = wilopr + (positions[j] - 1);
    if (nint(r[0]) != kWindLoadType) continue;
    out.blank();
    out(Edit(" Load Case no          :").i(lc, 6));
    const int code = nint(r[1]);
    const std::string_view label = wind_print_label_of(code);
    // A code without a label leaves the text of the record before it, even when that came from an
    // earlier call, because the field is shared by the whole file.
    if (!label.empty()) wind_print_label = pad_to(label, 14);
    const int mapped = wind_print_mapped(code);
    // This changes the model data, not just the print: a record read as -21 holds -2 afterwards.
    // The label has to be chosen before this, and a second print of the same record shows
    // Z_Profile in place of NWP.
    r[1] = mapped;
    out(Edit(" Wind Field Type       :").x(5).a(wind_print_label));
    const std::span<const WindPrintLine> layout = wind_print_layout(mapped);
    // The load case and field type lines are already out by now, so the error message appears
    // directly under the record that caused it.
    if (layout.empty()) return fail();
    for (const WindPrintLine& l : layout) wind_print_line(out, l, r);
    // These two types are followed by a table. The call comes after the field type is written
    // back, so the record passed on carries the mapped type.
    if (mapped == -2 || mapped == -36) {
      int st = 0;
      LOA_2149(r, lpu, lpu, st);
      if (st != 0) return fail();
    }
  }
}

// Makes the same change of field type as Pri_Wind_2 but prints nothing, so the records end up
// alike whether or not the wind print is run. Repeating it does no harm, as -2 maps to itself. Run
// before the print, it costs the labels NWP and RWP, because the original codes are gone.
void normalise_wind_field_types(std::int32_t* iwa, double* rwa) {
  const int nldcs = sizcom().NLDCS;
  const std::int32_t* mpmpwilo = optional_int_array(iwa, "MPMPWILO");
  const std::int32_t* mpwilo = optional_int_array(iwa, "MPWILO");
  double* wilopr = optional_real_array(iwa, rwa, "WILOPR");
  // A model without these arrays has no wind records, which is no error, so the call returns
  // quietly.
  if (mpmpwilo == nullptr || mpwilo == nullptr || wilopr == nullptr) return;
  for (int i = 1; i <= nldcs; ++i) {
    for (int j = 0; j < NENTRY(i, mpmpwilo); ++j) {
      // Two 1-based pointers are followed: the load case gives a place in MPWILO, and that gives a
      // place in WILOPR. If the case starts at 4, its first record position is mpwilo[3].
      double* r = wilopr + (mpwilo[mpmpwilo[i - 1] - 1 + j] - 1);
      if (nint(r[0]) == kWindLoadType) r[1] = wind_print_mapped(nint(r[1]));
    }
  }
}

// Prints in three stages: the wind records of each load case, the history numbers, and the drag
// areas. Each stage is reached only if the one before it did not fail. The status is set to -1 on
// failure and otherwise left alone, so the caller must clear it first.
void Pri_Wind(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const int nldcs = sizcom().NLDCS;
  if (nldcs < 1) return;
  const std::int32_t* mpmpwilo = optional_int_array(iwa, "MPMPWILO");
  const std::int32_t* mpwilo = optional_int_array(iwa, "MPWILO");
  double* wilopr = optional_real_array(iwa, rwa, "WILOPR");
  if (mpmpwilo == nullptr || mpwilo == nullptr || wilopr == nullptr) return;
  const PrintLines out{lpu};
  const auto fail = [&] {
    out.blank();
    out("  *** ERROR IN Pri_Wind ***");
    ierr = -1;
  };
  int count = 0;
  for (int i = 1; i <= nldcs; ++i) {
    const int n = NENTRY(i, mpmpwilo);
    if (n < 1) continue;
    // Counts only the load cases that have records, so the heading comes out once even when the
    // first cases are empty.
    ++count;
    // A fresh status for each case keeps an earlier value in ierr from being taken for a failure
    // of this one.
    int st = 0;
    Pri_Wind_2(n, mpwilo + (mpmpwilo[i - 1] - 1), wilopr, i, count, lpu, st);
    if (st != 0) return fail();
  }
  // Without any records the histories and drag areas are left out too, even if their parameters
  // are set.
  if (count == 0) return;
  InputPrintContext c;
  c.iw = iwa;
  c.rw = rwa;
  c.lpu = lpu;
  const std::int32_t* mexhst = optional_int_array(iwa, "MEXHST");
  const auto history = [&](std::string_view name) {
    const int h = c.ip(name);
    // A positive parameter is an internal history number and is shown as its external number from
    // MEXHST. Zero, a negative value or a missing table prints the parameter as it is: a value of
    // 2 with MEXHST = {10, 20} shows 20, but without the table it shows 2.
    return h > 0 && mexhst != nullptr ? mexhst[h - 1] : h;
  };
  out.blank();
  out(" --------------  W i n d   H i s t o r i e s   ------------");
  out.blank();
  out("                           Hist ID");
  out(Edit("   X component of wind  :").i(history("iWinXHst"), 8));
  out(Edit("   Y component of wind  :").i(history("iWinYHst"), 8));
  out(Edit("   Z component of wind  :").i(history("iWinZHst"), 8));
  // The drag areas are printed only when this parameter is exactly 1; any other value ends the
  // print normally.
  if (c.ip("iWindDef") != 1) return;
  // The model only gathers pointers into the global arrays and a few parameters. Arrays that are
  // missing stay null in it, and the test further down decides which of them are required.
  DragAreaModel m;
  m.nel = sizcom().NEL;
  m.mnpc = optional_int_array(iwa, "MNPC");
  m.mpmnpc = optional_int_array(iwa, "MPMNPC");
  m.melecc = optional_int_array(iwa, "MELECC");
  m.melloc = optional_int_array(iwa, "MELLOC");
  m.tcoord = optional_real_array(iwa, rwa, "TCOORD");
  m.ecc = optional_real_array(iwa, rwa, "ECC");
  m.zloc = optional_real_array(iwa, rwa, "ZLOC");
  m.nelgrp = c.ip("NELGRP");
  m.mxicegpr = c.ip("MXICEGPR");
  m.megr = optional_int_array(iwa, "MEGR");
  m.mpmegr = optional_int_array(iwa, "MPMEGR");
  m.icegr = optional_int_array(iwa, "ICEGR");
  m.elmcoeff = optional_real_array(iwa, rwa, "ELMCOEFF");
  m.mxcoefpr = c.ip("MxCoefPr");
  m.zwinlowg = c.rp("ZWinLowG");
  m.lpu = lpu;
  // A model without coefficient tables has no wind area: every element
  // prints as unloaded.
  if (m.mnpc == nullptr || m.mpmnpc == nullptr || m.tcoord == nullptr ||
      (m.elmcoeff == nullptr && m.mxcoefpr >= 1)) {
    // The nodes, their pointers and the coordinates are always required. ELMCOEFF is required only
    // when MxCoefPr is at least 1, so a missing table with MxCoefPr = 0 goes on to the print.
    return fail();
  }
  int st = 0;
  Pri_Wind_CdA(m, st);
  if (st != 0) fail();
}

}  // namespace zanto
