// Exports of the "dynres" tool: KVELDORAN time-series file, plot files and
// the Vandrix value and key files.
#include "tools/dynres_exports.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "input/file_prompts.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/time_series_file.h"
#include "platform/units.h"
#include "tools/dynres_series.h"
#include "tools/dynres_tool.h"

namespace zanto {

namespace {

using i32 = std::int32_t;

// Notices about uneven time steps go to the terminal, like the tool's other
// messages.
constexpr int kDynResNotices = kUnitTerminalOut;

// Words of a KVELDORAN series header.
constexpr int kSeriesHeaderWords = 10;

void export_error(int lpu, std::string_view routine, int& ierr) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "  *** ERROR IN " + std::string(routine) + "   ***");
  ierr = -1;
}

// prefix + ext as a file name (ADDEXT on a 256-character field).
std::string export_file(std::string_view prefix, std::string_view ext) {
  std::string name = pad_to(prefix, 256);
  ADDEXT(name, ext);
  return std::string(trim_right(name));
}

const float* series_column(const float* allts, int k, int nstep) {
  return allts + static_cast<std::ptrdiff_t>(k) * nstep;
}

bool open_text_file(int unit, const std::string& name) {
  OpenSpec spec;
  spec.file = name;
  return unit_open(unit, spec) == 0;
}

std::vector<float>& value_buffer() {
  static std::vector<float> buffer;
  return buffer;
}

}  // namespace

std::string dynres_plot_name(std::string_view heading) {
  std::string name(heading);
  const std::size_t first = name.find_first_not_of(' ');
  const std::size_t last = name.find_last_not_of(' ');
  if (first == std::string::npos) return name;
  for (std::size_t i = first; i < last; ++i)
    if (name[i] == ' ') name[i] = '_';
  return name;
}

void Dynres22b(i32* slot, int ncol, std::string& text, int lpu, int& ierr) {
  const int width = std::min(ncol, 256);
  text.assign(256, ' ');
  if (width >= 1) dynres_reduce_blanks(slot, width);
  int e = 0;
  INT2CH(text, slot, width, lpu, e);
  if (e != 0) {
    unit_write_line(lpu, "  *** ERROR IN Dynres22b ***");
    ierr -= 1;
    return;
  }
  text.resize(static_cast<std::size_t>(std::max(width, 0)));
}

void DynRes22a(i32* slot, i32* head, int ncol, int& nhead, int lpu, int& ierr) {
  nhead = kSeriesHeaderWords;
  std::string text;
  Dynres22b(slot, ncol, text, lpu, ierr);
  const std::string first40 = pad_to(text, 40);
  std::memcpy(head, first40.data(), 40);
}

void DynRes22(int nser, int nstep, const float* allts, i32* icdynr, int ncol, std::string_view prefix,
              int lun, int lpu, int& ierr) {
  const auto fail = [&] { export_error(lpu, "DynRes22", ierr); };
  // A series needs two rows for its step.
  if (nstep > kDynResMaxRows || nstep < 2) return fail();
  const float* t = allts;
  // The step of an evenly stepped file from its 11th interval; a file too
  // short for that has its first interval.
  float dt = nstep >= 12 ? t[11] - t[10] : t[1] - t[0];
  int nvalues = nstep;
  float dteq = 0.0f;
  int neq = 0;
  DynRes_DtRange(t, nstep, dteq, neq);
  const bool uneven = neq + 1 < nstep;
  if (uneven) {
    nvalues = neq;
    dt = dteq;
    unit_write_line(kDynResNotices, " UnEven dT ");
    unit_write_line(kDynResNotices, Edit(" nDRStep  :").i(nstep, 10).str());
    unit_write_line(kDynResNotices, Edit(" nEqStep  :").i(neq, 10).str());
    unit_write_line(kDynResNotices, Edit(" dT       :").f(dteq, 10, 4).str());
    unit_write_line(kDynResNotices, Edit(" dTEqual  :").f(dteq, 10, 4).str());
  }
  std::string name = export_file(prefix, "_Kveldoran.ts");
  int e = 0;
  OPNTSF(lun, name, 1, lpu, e);
  if (e != 0) return fail();
  const std::array<i32, 10> identification{};
  TSFINI(lun, 10, identification.data(), lpu, e);
  if (e != 0) return fail();
  if (!open_text_file(kDynResListUnit, export_file(prefix, "_Kveldoran_Contents.txt"))) return fail();
  unit_write_line(kDynResListUnit, " ==== Contents of Kveldoran plot file ====");
  unit_write_line(kDynResListUnit, "");
  std::vector<float>& buffer = value_buffer();
  buffer.assign(static_cast<std::size_t>(nstep), 0.0f);
  i32 value_word = 0;
  std::memcpy(&value_word, &dt, sizeof value_word);
  for (int i = 1; i <= nser; ++i) {
    i32* slot = icdynr + static_cast<std::ptrdiff_t>(i - 1) * ncol;
    std::string text;
    int he = 0;
    Dynres22b(slot, ncol, text, lpu, he);
    if (he != 0) {
      unit_close(kDynResListUnit);
      return fail();
    }
    unit_write_line(kDynResListUnit, Edit().i(i, 6).a(": ").a(trim_right(text)).str());
    std::array<i32, kSeriesHeaderWords> head{};
    int nhead = 0;
    DynRes22a(slot, head.data(), ncol, nhead, lpu, he);
    DynRes_Sign(series_column(allts, i, nstep), buffer.data(), nstep, 1);
    if (uneven) DynRes_Pair(buffer.data(), t, nstep, dteq, neq, kDynResNotices, he);
    if (he == 0)
      WTS(lun, i, 1, nhead, nvalues, value_word, head.data(),
          reinterpret_cast<const i32*>(buffer.data()), lpu, e);
    if (he != 0 || e != 0) {
      unit_close(kDynResListUnit);
      return fail();
    }
  }
  CLSTSF(lun, 1, lpu, e);
  unit_write_line(kDynResListUnit, "");
  unit_write_line(kDynResListUnit, " =============== E O F ===================");
  unit_close(kDynResListUnit);
  if (e != 0) fail();
}

void DynRes23(int nser, int nstep, const float* allts, i32* icdynr, int ncol, std::string_view prefix,
              int lun, int lpu, int& ierr) {
  const auto fail = [&] { export_error(lpu, "DynRes23", ierr); };
  for (int k = 1; k <= nser; ++k) {
    std::string text;
    int he = 0;
    Dynres22b(icdynr + static_cast<std::ptrdiff_t>(k - 1) * ncol, ncol, text, lpu, he);
    if (he != 0) return fail();
    const std::string plot = dynres_plot_name(trim_right(text));
    if (!open_text_file(lun, export_file(prefix, "_" + plot + ".plo"))) return fail();
    const float* values = series_column(allts, k, nstep);
    for (int i = 0; i < nstep; ++i)
      unit_write_line(lun, Edit().f(allts[i], 18, 8).a("\t").e(values[i], 18, 8).str());
  }
}

void DynRes24(int nser, int nstep, const float* allts, i32* icdynr, int ncol, std::string_view prefix,
              int lun, int lpu, int& ierr) {
  const auto fail = [&] { export_error(lpu, "DynRes24", ierr); };
  if (nstep > kVandrixMaxRows || nstep < 1) return fail();
  OpenSpec values;
  values.file = export_file(prefix, "_vandrix.ts");
  values.access = OpenAccess::Direct;
  values.form = OpenForm::Unformatted;
  values.recl = 16 * nstep;
  if (unit_open(lun, values) != 0) return fail();
  if (!open_text_file(kDynResListUnit, export_file(prefix, "_vandrix.key"))) {
    unit_close(lun);
    return fail();
  }
  const auto stop = [&] {
    unit_close(lun);
    unit_close(kDynResListUnit);
    fail();
  };
  unit_write_line(kDynResListUnit, "TIME");
  const i32 counts[2] = {nstep, nser + 2};
  const std::size_t bytes = sizeof(float) * static_cast<std::size_t>(nstep);
  if (unit_write_direct(lun, 1, counts, sizeof counts) != 0) return stop();
  if (unit_write_direct(lun, 2, allts, bytes) != 0) return stop();
  for (int k = 1; k <= nser; ++k) {
    std::string text;
    int he = 0;
    Dynres22b(icdynr + static_cast<std::ptrdiff_t>(k - 1) * ncol, ncol, text, lpu, he);
    if (he != 0) return stop();
    unit_write_line(kDynResListUnit, " " + std::string(trim(dynres_plot_name(text))));
    if (unit_write_direct(lun, k + 2, series_column(allts, k, nstep), bytes) != 0) return stop();
  }
  int e = 0;
  CLSTSF(lun, 1, lpu, e);
  unit_write_line(kDynResListUnit, "END");
  unit_close(kDynResListUnit);
  if (e != 0) fail();
}

}  // namespace zanto
