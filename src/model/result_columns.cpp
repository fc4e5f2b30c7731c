// Column counts of the optional element results and the member result count.
#include "model/result_columns.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "base/message_store.h"
#include "data/named_parameters.h"
#include "input/record_cursor.h"
#include "input/record_places.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kResultColumnsHeadingWords = 40;

using Headings = std::initializer_list<std::string_view>;

const Headings kRotorBlade = {
    " Twist Angle  [deg]",        " Pitch angle  [deg]",          " WinInd-X    [GlbSys]",
    " WinInd-Y    [GlbSys]",      " WinInd-Z    [GlbSys]",        " FLong (notimp)",
    " FDrag     [Wind Dir]",      " FLift [Norm to wind]",        " Alfa         [deg]",
    " RelWind-X   [LocSys]",      " RelWind-Y   [LocSys]",        " RelWind-Z   [LocSys]",
    " RelWind-X   [GlbSys]",      " RelWind-Y   [GlbSys]",        " RelWind-Z   [GlbSys]",
    " AbsWind-X   [GlbSys]",      " AbsWind-Y   [GlbSys]",        " AbsWind-Z   [GlbSys]",
    " Flow_Ang     [deg]",        " dX_Point     [ m ]",          " AeroOffset   [deg]",
    " Ct (Not Impl.)",            " Cd (actual used)",            " Cl (actual used)",
    " Cm (actual used)",          " Azimuth angle [deg]",         " Demanded pitch angle [deg]",
    " Measured generator speed [rad/s]", " Measured generator torque [Nm]",
    " Demanded Generator Torque [Nm]",   " Measured Yaw Error [deg]",
    " Measured Yaw position [deg]",      " Tower top fore-aft acceleration",
    " Wind speed at HUB       [m/s]",    " Wind direction at HUB   [deg]",
    " Skew Angle [deg]",                 " RotDiff: P_Elm-BldElm"};
const Headings kDamper = {" X-Power      [ W ]", " Y-Power      [ W ]", " Z-Power      [ W ]",
                          " Mx-Power     [ W ]", " My-Power     [ W ]", " Mz-Power     [ W ]"};
const Headings kControlForce = {" X-Force      [ N ]", " Y-Force      [ N ]",
                                " Z-Force      [ N ]", " Mx-Torque    [ Nm]",
                                " My-Moment    [ Nm]", " Mz-Moment    [ Nm]"};
const Headings kLocalIce = {" Local Ice Force X-Comp [ N ]",
                            " Local Ice Force Y-Comp [ N ]",
                            " Local Ice Force Z-Comp [ N ]",
                            " Local (average) Ice Pressure  [MPa]",
                            " Relative Ice Velocity, Normal [m/s]",
                            " Relative Ice Velocity, Tang   [m/s]",
                            " Relative Ice Velocity, Totalp [m/s]"};
const Headings kDent = {" Dent Depth (curr)"};
const Headings kShell = {" Plastic Utilization",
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

// One 40-word heading slot from a text.
bool put_heading(std::int32_t* slot, std::string_view text, int lpu) {
  const std::string t(text);
  int err = 0;
  CH2INT(&t, slot, kResultColumnsHeadingWords, 1, lpu, err);
  return err == 0;
}

// The protocol of a kind routine: "SIZ" sizes, "INI" writes the headings
// from column MPERES(kind) on.
void kind_routine(std::string_view routine, int kind, const Headings& headings,
                  std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
                  int& ncol, int lpu, int& ierr) {
  const int count = static_cast<int>(headings.size());
  const std::string_view key = option.substr(0, std::min<std::size_t>(option.size(), 3));
  if (key == "SIZ") {
    ncol = count;
    return;
  }
  if (key == "INI" && ncol == count) {
    std::int32_t* slot =
        iceres + static_cast<std::ptrdiff_t>(mperes[kind - 1] - 1) * kResultColumnsHeadingWords;
    bool ok = true;
    for (std::string_view h : headings) {
      ok = ok && put_heading(slot, h, lpu);
      slot += kResultColumnsHeadingWords;
    }
    if (ok) return;
  }
  MSGSTO(lpu, -1, Edit("*** ERROR IN ").a(routine).a(" ***").str(), "Store");
  ierr = -1;
}

}  // namespace

int Cnt_Member(const double* rwa, int ipos, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  int columns = 0;
  RecordCursor walk = RecordCursor::whole_store(rwa, ipos);
  int got = 0;
  while ((got = walk.next(lpu)) > 0) {
    place.at(walk.pos());
    if (!walk.is("MEMBER")) continue;
    if (walk.n() >= 3 && walk.iv(1) == 1 && walk.iv(3) == 5) columns += walk.n() - 3;
  }
  place.clear();
  if (got < 0) ierr = -1;
  return columns;
}

void LOA_2001(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
              int& ncol, int lpu, int& ierr) {
  kind_routine("LOA_2001", 2, kRotorBlade, iceres, mperes, option, ncol, lpu, ierr);
}

void DMP_2001(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
              int& ncol, int lpu, int& ierr) {
  kind_routine("DMP_2001", 3, kDamper, iceres, mperes, option, ncol, lpu, ierr);
}

void CTR_2001(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
              int& ncol, int lpu, int& ierr) {
  kind_routine("CTR_2001", 4, kControlForce, iceres, mperes, option, ncol, lpu, ierr);
}

void LOA_3002(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
              int& ncol, int lpu, int& ierr) {
  kind_routine("LOA_3002", 5, kLocalIce, iceres, mperes, option, ncol, lpu, ierr);
}

void ICEres_Zan(std::int32_t* iceres, const std::int32_t* mperes, std::string_view option,
                int& ncol, int lpu, int& ierr) {
  kind_routine("ICEres_Zan", 6, kDent, iceres, mperes, option, ncol, lpu, ierr);
}

void Result_Text(std::int32_t* head, int n, int lpu, int& ierr) {
  if (n < 1 || n > static_cast<int>(kShell.size()) ||
      !put_heading(head, *(kShell.begin() + (n - 1)), lpu)) {
    unit_write_line(lpu, " * ERROR   IN ROUTINE Result_Text *");
    ierr -= 1;
  }
}

}  // namespace zanto
