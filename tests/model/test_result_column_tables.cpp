// The pointer list and heading table of the element result columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "model/result_column_tables.h"
#include "model/result_columns.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

TEST(ResultColumnTables, PointerListOfTheColumnGroups) {
  struct Case {
    const char* what;
    I counts;  // shell columns, then rotor, damper, control, ice, extra
    int nelres;
    I mperes;
    int status;
  };
  const Case cases[] = {
      {"no special kinds", {23, 0, 0, 0, 0, 0}, 23, {1, 24, 24, 24, 24, 24, 24}, 0},
      {"no columns", {0, 0, 0, 0, 0, 0}, 0, {1, 1, 1, 1, 1, 1, 1}, 0},
      {"rotor blades and dampers", {5, 1, 2, 0, 0, 0}, 48, {1, 6, 43, 49, 49, 49, 49}, 0},
      {"every kind", {0, 1, 1, 1, 1, 1}, 57, {1, 1, 38, 44, 50, 57, 58}, 0},
      {"column count other than the sizing pass's", {5, 0, 1, 0, 0, 0}, 5, {}, -1},
  };
  for (const Case& c : cases) {
    I mperes(8, -1);
    int ierr = 0;
    Mk_MpEres(mperes.data(), 7, c.counts.data(), c.nelres, 0, ierr);
    EXPECT_EQ(ierr, c.status) << c.what;
    if (c.status == 0) {
      EXPECT_EQ(I(mperes.begin(), mperes.begin() + 7), c.mperes) << c.what;
      EXPECT_EQ(mperes[7], -1) << c.what;
    }
  }
  // Fewer than six kinds of room fails before anything is written.
  I mperes(6, -1);
  const I counts = {0, 0, 0, 0, 0, 0};
  int ierr = 0;
  Mk_MpEres(mperes.data(), 5, counts.data(), 0, 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(mperes, I(6, -1));
}

TEST(ResultColumnTables, HeadingTableWithoutColumns) {
  I melres(1, -1), iceres(40, 9);
  const I mperes = {1, 1, 1, 1, 1, 1, 1};
  int ierr = 0;
  Mk_ICERES(melres.data(), 0, iceres.data(), mperes.data(), 6, 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(iceres, I(40, 9));  // no column, nothing cleared beyond it
  TerminalCapture terminal;
  ierr = 0;
  Mk_ICERES(melres.data(), 0, iceres.data(), mperes.data(), 5, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(terminal.take(), " * ERROR   IN ROUTINE Mk_ICERES *\n");
}

// Slot k of a 40-word heading table as text: the codes up to the first 0;
// the rest of the slot must be 0.
std::string heading(const I& table, int k) {
  std::string text;
  int i = (k - 1) * 40;
  for (; i < k * 40 && table[static_cast<std::size_t>(i)] != 0; ++i)
    text += static_cast<char>(table[static_cast<std::size_t>(i)]);
  for (; i < k * 40; ++i)
    if (table[static_cast<std::size_t>(i)] != 0) return "<not zero-filled>";
  return text;
}

TEST(ResultColumnTables, HeadingsOfShellAndRotorBladeAndDamperGroups) {
  // Two shell columns, rotor blades (37) and dampers (6).
  I mperes(7, 0);
  const I counts = {2, 1, 1, 0, 0, 0};
  int ierr = 0;
  Mk_MpEres(mperes.data(), 6, counts.data(), 45, 0, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(mperes, (I{1, 3, 40, 46, 46, 46, 46}));
  I melres(45, -1), iceres(40 * 45, 7);
  Mk_ICERES(melres.data(), 45, iceres.data(), mperes.data(), 6, 6, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(melres[0], 1);
  EXPECT_EQ(melres[1], 2);
  EXPECT_EQ(melres[2], 1);
  EXPECT_EQ(melres[38], 37);
  EXPECT_EQ(melres[39], 1);
  EXPECT_EQ(melres[44], 6);
  const std::pair<int, const char*> columns[] = {
      {1, " Plastic Utilization"},   {2, " Equivalent Strain, Upper Side"},
      {3, " Twist Angle  [deg]"},    {30, " Measured generator speed [rad/s]"},
      {39, " RotDiff: P_Elm-BldElm"}, {40, " X-Power      [ W ]"},
      {45, " Mz-Power     [ W ]"}};
  for (const auto& [col, text] : columns) EXPECT_EQ(heading(iceres, col), text) << col;
}

TEST(ResultColumnTables, EveryHeadingOfEveryKind) {
  using Routine = void (*)(std::int32_t*, const std::int32_t*, std::string_view, int&, int, int&);
  struct Kind {
    const char* name;
    Routine fn;
    int kind;
    std::vector<std::string> headings;
  };
  const Kind kinds[] = {
      {"LOA_2001", LOA_2001, 2,
       {" Twist Angle  [deg]", " Pitch angle  [deg]", " WinInd-X    [GlbSys]",
        " WinInd-Y    [GlbSys]", " WinInd-Z    [GlbSys]", " FLong (notimp)",
        " FDrag     [Wind Dir]", " FLift [Norm to wind]", " Alfa         [deg]",
        " RelWind-X   [LocSys]", " RelWind-Y   [LocSys]", " RelWind-Z   [LocSys]",
        " RelWind-X   [GlbSys]", " RelWind-Y   [GlbSys]", " RelWind-Z   [GlbSys]",
        " AbsWind-X   [GlbSys]", " AbsWind-Y   [GlbSys]", " AbsWind-Z   [GlbSys]",
        " Flow_Ang     [deg]", " dX_Point     [ m ]", " AeroOffset   [deg]",
        " Ct (Not Impl.)", " Cd (actual used)", " Cl (actual used)", " Cm (actual used)",
        " Azimuth angle [deg]", " Demanded pitch angle [deg]",
        " Measured generator speed [rad/s]", " Measured generator torque [Nm]",
        " Demanded Generator Torque [Nm]", " Measured Yaw Error [deg]",
        " Measured Yaw position [deg]", " Tower top fore-aft acceleration",
        " Wind speed at HUB       [m/s]", " Wind direction at HUB   [deg]",
        " Skew Angle [deg]", " RotDiff: P_Elm-BldElm"}},
      {"DMP_2001", DMP_2001, 3,
       {" X-Power      [ W ]", " Y-Power      [ W ]", " Z-Power      [ W ]",
        " Mx-Power     [ W ]", " My-Power     [ W ]", " Mz-Power     [ W ]"}},
      {"CTR_2001", CTR_2001, 4,
       {" X-Force      [ N ]", " Y-Force      [ N ]", " Z-Force      [ N ]",
        " Mx-Torque    [ Nm]", " My-Moment    [ Nm]", " Mz-Moment    [ Nm]"}},
      {"LOA_3002", LOA_3002, 5,
       {" Local Ice Force X-Comp [ N ]", " Local Ice Force Y-Comp [ N ]",
        " Local Ice Force Z-Comp [ N ]", " Local (average) Ice Pressure  [MPa]",
        " Relative Ice Velocity, Normal [m/s]", " Relative Ice Velocity, Tang   [m/s]",
        " Relative Ice Velocity, Totalp [m/s]"}},
      {"ICEres_Zan", ICEres_Zan, 6, {" Dent Depth (curr)"}},
  };
  TerminalCapture terminal;
  for (const Kind& k : kinds) {
    const int n = static_cast<int>(k.headings.size());
    // The group starts at column 3: two columns before it stay untouched.
    I mperes(7, 3), iceres(40 * (n + 2), 5);
    int ncol = n, ierr = 0;
    k.fn(iceres.data(), mperes.data(), "INIT", ncol, 6, ierr);
    ASSERT_EQ(ierr, 0) << k.name;
    EXPECT_EQ(iceres[79], 5) << k.name;
    for (int i = 1; i <= n; ++i)
      EXPECT_EQ(heading(iceres, i + 2), k.headings[static_cast<std::size_t>(i - 1)]) << k.name;
    // Wrong count, unknown option: refused through the message store.
    for (const auto& [option, count] : {std::pair<const char*, int>{"INIT", n + 1}, {"XYZ", n}}) {
      ncol = count;
      ierr = 0;
      k.fn(iceres.data(), mperes.data(), option, ncol, 6, ierr);
      EXPECT_EQ(ierr, -1) << k.name << option;
      EXPECT_EQ(terminal.take(), std::string("*** ERROR IN ") + k.name + " ***\n") << option;
    }
    // "SIZ" alone sizes; nothing is read.
    ncol = -1;
    k.fn(nullptr, nullptr, "SIZ", ncol, 6, ierr);
    EXPECT_EQ(ncol, n) << k.name;
  }
  EXPECT_EQ(terminal.take(), "");
}

TEST(ResultColumnTables, ShellNodeAndIntegrationPointHeadings) {
  const char* shell[30] = {" Plastic Utilization",
                           " Equivalent Strain, Upper Side",
                           " Equivalent Strain, Lower Side",
                           " Von Mises  Stress, Upper Side",
                           " Von Mises  Stress, Lower Side",
                           " Sxx  Membrane",
                           " Syy  Membrane",
                           " Sxy  Membrane",
                           " Sxx  Bending",
                           " Syy  Bending",
                           " Sxy  Bending",
                           " Sxx  Upper Side",
                           " Syy  Upper Side",
                           " Sxy  Upper Side",
                           " Sxx  Lower Side",
                           " Syy  Lower Side",
                           " Sxy  Lower Side",
                           " Sig-1",
                           " Sig-2",
                           " Angle between Sig1 and WeldNormal",
                           " Sig_WLN, Upper Side",
                           " Sig_WLN, Lower Side",
                           " Sig_WLN, Mid Plane",
                           " Exx_Membrane",
                           " Eyy_Membrane",
                           " Exy_Membrane",
                           " Von Mises, Membrane",
                           " Tresca, Membrane",
                           " Ratio, Tresca/Mises",
                           " Thickness"};
  I mnpres(30, 0), icnres(40 * 30, 9);
  int ierr = 0;
  Mk_ICNRES(mnpres.data(), 30, icnres.data(), 6, ierr);
  ASSERT_EQ(ierr, 0);
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(mnpres[static_cast<std::size_t>(i - 1)], i);
    EXPECT_EQ(heading(icnres, i), shell[i - 1]) << i;
  }
  TerminalCapture terminal;
  I head(40, 0);
  Result_Text(head.data(), 31, 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(terminal.take(), " * ERROR   IN ROUTINE Result_Text *\n");
  // More node columns than shell headings.
  I more(31, 0), icnres31(40 * 31, 0);
  ierr = 0;
  Mk_ICNRES(more.data(), 31, icnres31.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(terminal.take(),
            " * ERROR   IN ROUTINE Result_Text *\n * ERROR   IN ROUTINE Mk_ICNRES *\n");

  // Integration points: ten headings at most.
  I icires(40 * 10, 9);
  ierr = 0;
  Mk_ICIRES(10, icires.data(), 6, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(heading(icires, 1), " Integration point strain");
  EXPECT_EQ(heading(icires, 5), " Generator Effect [kW]");
  EXPECT_EQ(heading(icires, 6), "");
  EXPECT_EQ(heading(icires, 10), "");
  I eleven(40 * 11, 9);
  Mk_ICIRES(11, eleven.data(), 6, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(eleven, I(40 * 11, 9));
  EXPECT_EQ(terminal.take(), " * ERROR   IN ROUTINE Mk_ICIRES *\n");
}

}  // namespace
}  // namespace zanto
