// Load type 11: VTK grid files.
#include "loads/waves/vtk_grid_files.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "loads/waves/load_type_common.h"
#include "loads/waves/load_type_sizes.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::array<std::string_view, 5> kVtkKinds = {"Suffix", "Path", "vFracN", "VeloNa", "PressN"};
constexpr std::array<std::string_view, 5> kVtkLabels = {"VTK_Grid Suffix: ", "VTK_Grid Path  : ",
                                                        "VTK_Grid vFrac : ", "VTK_Grid Velo  : ",
                                                        "VTK_Grid Press : "};
constexpr int kVtkWords = 2463;

void say_vtk(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The VTK option of the sizing pass (context word 11), kept for "INIT".
int& vtk_option() {
  static int option = 0;
  return option;
}

void names_block(int unit, std::string_view title, const std::string* names) {
  say_vtk(unit, title);
  for (std::size_t i = 0; i < kVtkLabels.size(); ++i) say_vtk(unit, std::string(kVtkLabels[i]) + names[i]);
}

}  // namespace

void INP_0220(const std::int32_t* icfile, int lunit, std::string_view keyword,
              std::string_view kind, std::string& name, int lpu, int& ierr) {
  name.clear();
  if (blank(keyword) || blank(kind)) return;
  if (!load_file_from_input(icfile, lunit, keyword, name, kind)) {
    MSGSTO(lpu, -1, "*** ERROR IN INP_0220 ***", "Store");
    ierr = -1;
  }
}

void VTKF_INI(const std::string* names, int /*lpu*/, int& /*ierr*/) {
  names_block(kUnitTerminalOut, " --- Dump from VTKF_INI -----", names);
}

void LOAI11(double* w, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr) {
  const LoadTypeCall call("LOAI11", lpu, ierr);
  const LoadTypeMessage m = call.opened(w, 11, msg, size);
  if (m == LoadTypeMessage::Other) return;
  if (m == LoadTypeMessage::Size) vtk_option() = ctx[10];
  say_vtk(ctx[1], Edit("  VTK_FLAG : ").i(vtk_option(), 10).str());
  wave_size_line(ctx[1], 11, kVtkWords, ": ", 6);
  if (m == LoadTypeMessage::Size) {
    size = kVtkWords;
    return;
  }
  auto r = v1(w);
  const int j = LOASPW(w);
  double in[13];
  for (int i = 0; i < 13; ++i) in[i] = r(j + i);
  for (int p = 0; p < 4; ++p) {
    say_vtk(ctx[1], Edit("VTK_Grid Trans ").i(p + 1, 1).a("  :").e(in[3 * p], 14, 6)
                        .e(in[3 * p + 1], 14, 6).e(in[3 * p + 2], 14, 6).str());
  }
  say_vtk(ctx[1], Edit("TimeZone          :").e(in[12], 14, 6).str());
  const double head[] = {kVtkWords, 1, 21, 71, 83, 1363, 2363};
  for (int i = 0; i < 7; ++i) r(j + i) = head[i];
  r(j + 21) = in[12];
  for (int i = 0; i < 12; ++i) r(j + 71 + i) = in[i];
  std::string names[5];
  int st = 0;
  for (std::size_t i = 0; i < kVtkKinds.size(); ++i) {
    INP_0220(icfile, ctx[2], "VTK_GRID", kVtkKinds[i], names[i], lpu, st);
  }
  if (st != 0) return call.fail();
  names_block(ctx[1], "File names read from FEM file:", names);
  for (int i = 0; i < 5; ++i) {
    for (int k = 0; k < 256; ++k) {
      const auto pos = static_cast<std::size_t>(k);
      r(j + 83 + 256 * i + k) = pos < names[i].size() ? static_cast<unsigned char>(names[i][pos]) : 0.0;
    }
  }
  r(j + 1363) = 1000.0;
  VTKF_INI(names, lpu, st);
  say_vtk(ctx[1], "Special Data generated for VTK_Grid file");
  // The names as the element routines will find them in the record.
  std::string back[5];
  for (int i = 0; i < 5; ++i) {
    for (int k = 0; k < 256; ++k) {
      const int code = nint(r(j + 83 + 256 * i + k));
      if (code <= 0) break;
      back[i] += static_cast<char>(code);
    }
  }
  names_block(ctx[1], "File names read from WALOPR  :", back);
}

}  // namespace zanto
