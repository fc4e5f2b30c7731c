// Load types 9 and 12: grid wave files.
#include "loads/environment/grid_wave_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "input/record_readers.h"
#include "loads/environment/grid_file_key.h"
#include "loads/environment/load_type_common.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void say_grid_wave_files(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

}  // namespace

void LOAI09a(int mode, int& icode, int& nstep, int& nx, int& ny, int& nz, double* /*elev*/,
             double* /*velo*/, double* /*acc*/, double* /*press*/, double* /*times*/, int& igrdtyp,
             double* /*x*/, double* /*y*/, double* /*z*/, int lunit, int lpu, int& ierr) {
  igrdtyp = 0;
  unit_write_line(kUnitTerminalOut, Edit(" Entering Loai09a with IOP=").i(mode, 3).str());
  if (mode != 1) {
    say_grid_wave_files(lpu, error_in_line("LOAI09a"));
    say_grid_wave_files(lpu, "Reading the grid wave data (mode 2) is not available in this build");
    ierr -= 1;
    return;
  }
  int status = 0;
  INIFII(lunit, lpu, status);
  if (status != 0) {
    say_grid_wave_files(lpu, error_in_line("LOAI09a"));
    ierr -= 1;
    return;
  }
  int code = 0;
  const GridKeyRules rules{"LOAI09a", 132, 2000000, false};
  if (read_grid_key(rules, nx, ny, nz, nstep, code, lpu, ierr)) {
    // The code d1 d2 d3 d4 (velocity, acceleration, pressure, elevation) is
    // kept as d4 d1 d2 d3.
    icode = (code % 10) * 1000 + code / 10;
  }
}

void LOAI09(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI09", lpu, ierr);
  if (!call.size_requested(w, 9, msg, size)) return;
  const int lti = ctx[0], lto = ctx[1], lwave1 = ctx[2];
  std::string name;
  if (!load_type_ask_open(lto, lti, "Give Grid Wave File (GWF)           :  ", lwave1, name)) return call.fail();
  unit_rewind(lwave1);
  int icode = 0, nstep = 0, nx = 0, ny = 0, nz = 0, kind = 0;
  int status = 0;
  LOAI09a(1, icode, nstep, nx, ny, nz, nullptr, nullptr, nullptr, nullptr, nullptr, kind, nullptr,
          nullptr, nullptr, lwave1, lpu, status);
  if (status != 0) return call.fail();
  // The kept code's digits are the content flags, elevation first.
  const int ielev = icode / 1000 % 10;
  const int ivelo = icode / 100 % 10;
  const int iacc = icode / 10 % 10;
  const int ipress = icode % 10;
  const std::pair<std::string_view, int> lines[] = {
      {" nStep  : ", nstep}, {" nX     : ", nx},    {" nY     : ", ny},
      {" nZ     : ", nz},    {" iCode  : ", icode}, {" iElev  : ", ielev},
      {" iVelo  : ", ivelo}, {" iAcc   : ", iacc},  {" iPress : ", ipress}};
  for (const auto& [label, value] : lines) {
    unit_write_line(kUnitTerminalOut, Edit(label).i(value, 6).str());
  }
  const long double n = static_cast<long double>(nx) * ny * nz * nstep;
  const long double words = static_cast<long double>(nstep) * nx * ny * ielev + 3.0L * n * ivelo +
                            3.0L * n * iacc + n * ipress + nstep + nx + ny + nz + 194.0L;
  if (words > std::numeric_limits<std::int32_t>::max()) {
    return call.too_large(static_cast<double>(words));
  }
  size = static_cast<int>(words);
  wave_size_line(lto, 9, size, ":", 12);
}

namespace {

// The work area of the binary grid wave file: 1,000,000 four-byte words,
// kept from the sizing pass for the generation of the data.
constexpr std::int32_t kGwfWords = 1000000;
std::vector<std::int32_t>& gwf_work_area() {
  static std::vector<std::int32_t> area;
  if (area.empty()) area.assign(kGwfWords, 0);
  return area;
}

// The register names of a binary grid wave file, in order.
const std::array<std::string_view, 30> kGwfNames = {
    "",      "",     "",     "",     "",     "",      "",     "",    "",      "",
    "MSTRU", "TIMS", "XCOO", "YCOO", "ZCOO", "ELEV",  "VELO", "ACC", "PRESS", "",
    "MSCRA", "ICGWFBIN", "", "",     "",     "",      "",     "",    "",      ""};

void loai12a_error(int lpu, int& ierr) {
  say_grid_wave_files(lpu, error_in_line("Loai12a", {.gap = 2}));
  ierr = -1;
}

}  // namespace

void Loai12a(std::int32_t* iwgwf, double* rwgwf, int nwords, std::string_view name, int lunit,
             int lpu, int& ierr) {
  int status = 0;
  DMSOPN_32(iwgwf, nwords, -33, 0, lpu, status);
  if (status != 0) return loai12a_error(lpu, ierr);
  unit_write_line(kUnitTerminalOut, Edit("  LUNRAF =  ").i(lunit, 10).str());
  unit_write_line(kUnitTerminalOut, "  ChGWF  =  " + std::string(name));
  INIRAF("OLD", name, 2000, lunit, lpu, lpu, status);
  if (status != 0) return loai12a_error(lpu, ierr);
  ARINI1(iwgwf, std::span<const std::string_view>(kGwfNames), 8, 30, lunit, lpu, status);
  if (status != 0) return loai12a_error(lpu, ierr);
  ARRECL(iwgwf, rwgwf, "**Recall structure data**", 1, lunit, lpu, status);
  ARRECL(iwgwf, rwgwf, "**Recall result data   **", 1, lunit, lpu, status);
  std::int32_t ptr = 0;
  ARPOIN(iwgwf, "MSTRU", ptr, lpu, status);
  if (status != 0 || ptr <= 0) return loai12a_error(lpu, ierr);
  std::int32_t* mstru = iwgwf + (ptr - 1);
  PTSTRU(mstru, "LUNRAF", lunit, lpu, status);
  const std::pair<std::string_view, std::string_view> lines[] = {
      {"nStep", " nStep : "}, {"nX", " nX    : "},       {"nY", " nY    : "},     {"nZ", " nZ    : "},
      {"iElev", " iElev   "}, {"iVelo", " iVelo   "}, {"iAcc", " iAcc    "}, {"iPress", " iPress  "}};
  for (const auto& [param, label] : lines) {
    const int v = GTSTRU(mstru, param, lpu, status);
    unit_write_line(kUnitTerminalOut, Edit(label).i(v, 6).str());
  }
  if (status != 0) loai12a_error(lpu, ierr);
}

void LOAI12(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI12", lpu, ierr);
  if (!call.size_requested(w, 12, msg, size)) return;
  const int lti = ctx[0], lto = ctx[1], lwave2 = ctx[3], lwave3 = ctx[4];
  std::string name;
  if (!load_file_from_input(icfile, lwave3, "Grid", name)) return call.fail();
  if (name.empty() && !load_type_ask(lto, lti, "Give Grid Wave File (GWF, binary)   :  ", name)) {
    return call.fail();
  }
  std::vector<std::int32_t>& area = gwf_work_area();
  std::int32_t* iw = area.data();
  double* rw = reinterpret_cast<double*>(area.data());
  int status = 0;
  Loai12a(iw, rw, kGwfWords, name, lwave2, lpu, status);
  if (status != 0) return call.fail();

  // The used part of the work area, rounded up and with room to spare, is
  // what the record keeps of it.
  const std::int32_t used = ARUSED(iw);
  unit_write_line(kUnitTerminalOut, Edit(" Used Space in IWGWF:").i(used, 10).str());
  const std::int64_t adjusted = (std::int64_t{used} / 1000 + 1) * 1000 + 10000;
  if (adjusted > kGwfWords) {
    return call.fail(Edit("Binary grid wave file too large for its work area:").i(used, 10).str());
  }
  DMSUPD(iw, static_cast<std::int32_t>(adjusted));
  unit_write_line(kUnitTerminalOut, Edit(" Adjusted size IWGWF:").i(adjusted, 10).str());

  // Counts, and the steps that the record keeps: at most 100, and no more
  // than the rest of the work area holds.
  std::int32_t ptr = 0;
  ARPOIN(iw, "MSTRU", ptr, lpu, status);
  if (status != 0 || ptr <= 0) return call.fail();
  std::int32_t* mstru = iw + (ptr - 1);
  auto count = [&](std::string_view p) { return std::int64_t{GTSTRU(mstru, p, lpu, status)}; };
  const std::int64_t nstep = count("nStep"), nx = count("nX"), ny = count("nY"), nz = count("nZ");
  const std::int64_t ielev = count("iElev"), ivelo = count("iVelo"), iacc = count("iAcc"),
                     ipress = count("iPress"), igrdtyp = count("iGridTyp");
  if (status != 0 || nstep < 0 || nx < 0 || ny < 0 || nz < 0 || nx * ny * nz > 2000000) return call.fail();
  const std::int64_t per_step = nx * ny * ielev + 3 * nx * ny * nz * (ivelo + iacc) + nx * ny * nz * ipress;
  std::int64_t nstepwl = std::min<std::int64_t>(100, nstep);
  if (per_step > 0) nstepwl = std::min(nstepwl, (999800 - std::int64_t{used}) / per_step);
  nstepwl = std::max<std::int64_t>(nstepwl, 0);
  PTSTRU(mstru, "nStepWL", static_cast<int>(nstepwl), lpu, status);
  if (status != 0) return call.fail();
  const std::pair<std::string_view, std::int64_t> lines[] = {
      {" nStep  : ", nstep}, {" nStepWL: ", nstepwl}, {" nX     : ", nx},     {" nY     : ", ny},
      {" nZ     : ", nz},    {" iElev  : ", ielev},   {" iVelo  : ", ivelo}, {" iAcc   : ", iacc},
      {" iPress : ", ipress}, {" iGrdTyp: ", igrdtyp}};
  for (const auto& [label, value] : lines) unit_write_line(kUnitTerminalOut, Edit(label).i(value, 6).str());

  const long double n = static_cast<long double>(nx) * ny * nz * nstepwl;
  const long double words = static_cast<long double>(nstepwl) * nx * ny * ielev + 3.0L * n * ivelo +
                            3.0L * n * iacc + n * ipress + nstepwl + nx + ny + nz + 195.0L + adjusted / 2;
  if (words > std::numeric_limits<std::int32_t>::max()) {
    return call.too_large(static_cast<double>(words));
  }
  size = static_cast<int>(words);
  wave_size_line(lto, 12, size, ": ", 8);
}

}  // namespace zanto
