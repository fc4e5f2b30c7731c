// Cross-section checks (see section_checks.h).
#include "model/section_checks.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "input/keyword_records.h"
#include "platform/edit.h"

namespace zanto {

namespace {

using Names = std::array<std::string_view, 6>;
constexpr Names kPipeNames = {" Di", " Do", " Thickness", " SfY", " SfZ", " Diam-2"};
constexpr Names kINames = {" Height",     " T_Web",      " U_Flange_W",
                           " U_Flange_T", " L_Flange_W", " L_Flange_T"};
constexpr Names kBoxNames = {" Height", " T_Side", " T_Bottom", " T_Top", " Width", " .. vac .."};

std::string field(std::string_view s, std::size_t w) {
  std::string r(s.substr(0, w));
  r.resize(w, ' ');
  return r;
}

void check_values(const double* params, int first, int last, const Names& names,
                  std::string& text, int lpu, int& iflag) {
  int bad = 0;
  for (int i = first; i <= last && bad == 0; ++i)
    if (params[i - 1] < 1e-20) bad = i;
  if (bad == 0) return;
  const std::string name = field(names[static_cast<std::size_t>(bad - 1)], 12);
  write_line(lpu, "");
  write_line(lpu, "");
  write_line(lpu, Edit("   Illegal parameter no ").i(bad, 2).a(" : ").a(name).str());
  text = field(" Illegal Parameter : " + name, 40);
  write_line(lpu, "");
  write_line(lpu, "   Print of all parameters");
  for (int p = 1; p <= 6; ++p)
    write_line(lpu, Edit("   Par ")
                        .i(p, 3)
                        .a("  ")
                        .a(field(names[static_cast<std::size_t>(p - 1)], 12))
                        .a(" : ")
                        .f(params[p - 1], 15, 5)
                        .str());
  iflag = -1;
}

// Positions of the nine general-beam properties by layout.
constexpr std::array<int, 9> kGenOpt1 = {1, 2, 3, 4, 9, 5, 6, 7, 8};
constexpr std::array<int, 9> kGenOther = {1, 2, 3, 4, 6, 7, 8, 9, 10};

}  // namespace

void GEOUSE(const std::int32_t* melgeo, int nel, int nge, std::int32_t* flag, int& nused) {
  if (nel == 0) return;
  nused = 0;
  for (int g = 0; g < nge; ++g) flag[g] = 1;
  for (int e = 0; e < nel; ++e)
    if (melgeo[e] >= 1 && melgeo[e] <= nge) flag[melgeo[e] - 1] = 0;
  for (int g = 0; g < nge; ++g) nused += flag[g] == 0;
}

void GeoCheck(const double* params, int itype, std::string& text, int opt, int lpu, int& ierr) {
  text = field("OK  :)", 40);
  int flag = 0;
  switch (itype) {
    case 1: Check_Pipe(params, text, lpu, flag); break;
    case 2: Check_I(params, text, lpu, flag); break;
    case 3: Check_Box(params, text, lpu, flag); break;
    case 4: Check_Gen(params, text, opt, lpu, flag); break;
    default: break;
  }
  if (flag != 0) {
    write_line(lpu, "");
    write_line(lpu, "*** ERROR IN GeoCheck ***");
    --ierr;
  }
}

void Check_Pipe(const double* params, std::string& text, int lpu, int& iflag) {
  check_values(params, 2, 3, kPipeNames, text, lpu, iflag);
}
void Check_I(const double* params, std::string& text, int lpu, int& iflag) {
  check_values(params, 1, 6, kINames, text, lpu, iflag);
}
void Check_Box(const double* params, std::string& text, int lpu, int& iflag) {
  check_values(params, 1, 5, kBoxNames, text, lpu, iflag);
}

void Check_Gen(const double* params, std::string& text, int opt, int /*lpu*/, int& iflag) {
  static constexpr std::array<std::string_view, 9> kSmall = {
      " Too small Area                         ", " Too small Torsional Stiffness          ",
      " Too small Y - Rot.  Stiffness          ", " Too small Z - Rot.  Stiffness          ",
      " Too small Torsional Capacity           ", " Too small Y - Rot.  Capacity           ",
      " Too small Z - Rot.  Capacity           ", " Too small Shear Area in Y-Dir          ",
      " Too small Shear Area in Z-Dir          "};
  static constexpr std::array<std::string_view, 9> kRatio = {
      "",
      " Torsional Stiffness  / Area too small  ",
      " Y - Rot.  Stiffness  / Area too small  ",
      " Z - Rot.  Stiffness  / Area too small  ",
      " Torsional Capacity   / Area too small  ",
      " Y - Rot.  Capacity   / Area too small  ",
      " Z - Rot.  Capacity   / Area too small  ",
      " Shear Area in Y-Dir  / Area too small  ",
      " Shear Area in Z-Dir  / Area too small  "};
  const std::array<int, 9>& pos = opt == 1 ? kGenOpt1 : kGenOther;
  auto prop = [&](int i) { return params[pos[static_cast<std::size_t>(i)] - 1]; };
  text = field("OK", 40);
  int small = -1;
  for (int i = 0; i < 9 && small < 0; ++i)
    if (prop(i) < 1e-10) small = i;
  if (small < 0) return;
  text = std::string(kSmall[static_cast<std::size_t>(small)]);
  const double area = prop(0);
  for (int i = 1; i < 9; ++i) {
    // A zero area makes every positive property pass and a zero one fail.
    const double ratio = area != 0.0 ? prop(i) / area
                         : prop(i) > 0.0 ? std::numeric_limits<double>::infinity()
                                         : 0.0;
    if (ratio < 1e-10) {
      text = std::string(kRatio[static_cast<std::size_t>(i)]);
      iflag = -1;
      return;
    }
  }
  text = field("OK", 40);
}

std::vector<std::string> tube_parameter_faults(double d, double t) {
  constexpr double kSmallest = 1.0e-30;
  std::vector<std::string> lines;
  const auto value = [](std::string_view label, double v) {
    return Edit(label).e(v, 12, 4).str();
  };
  if (!(d > kSmallest)) {
    lines.push_back(value("   Outer diameter D              :", d) + "  must be positive");
  }
  if (!(t > kSmallest)) {
    lines.push_back(value("   Wall thickness t              :", t) + "  must be positive");
  }
  if (lines.empty() && !(d - 2.0 * t > 0.0)) {
    lines.push_back(value("   Wall thickness t              :", t) +
                    "  must be below half the outer diameter" + edit_e(d / 2.0, 12, 4));
  }
  return lines;
}

void GeoPrint(const double* params, int itype, int opt, int lpu, int& /*ierr*/) {
  if (itype == 4) PRIGBM(params, opt, lpu);
}

void PRIGBM(const double* params, int opt, int lpu) {
  static constexpr std::array<std::string_view, 9> kLabels = {
      " Area                :", " Torsional Stiffness :", " Y - Rot.  Stiffness :",
      " Z - Rot.  Stiffness :", " Torsional Capacity  :", " Y - Rot.  Capacity  :",
      " Z - Rot.  Capacity  :", " Shear Area in Y-Dir :", " Shear Area in Z-Dir :"};
  const std::array<int, 9>& pos = opt == 1 ? kGenOpt1 : kGenOther;
  for (std::size_t i = 0; i < 9; ++i)
    write_line(lpu, Edit(kLabels[i]).e0(params[pos[i] - 1], 12, 3).str());
}

}  // namespace zanto
