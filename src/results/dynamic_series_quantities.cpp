// The global quantities of the dynamic-result series (see
// dynamic_series_quantities.h).
#include "results/dynamic_series_quantities.h"

#include <array>
#include <cstddef>

namespace zanto {

namespace {

// Maps a quantity number to its heading and parameter name through a constant table and one lookup
// function. A row's position is its number: the trailing numbers are only comments, so inserting,
// removing or swapping a row renumbers the quantities behind it without a compile error. The array
// size comes from kDynamicSeriesQuantities; a surplus row fails to compile, but a missing one
// leaves an empty pair at the end, so change the constant and the rows together. Being constexpr,
// the table is ready before any run-time initialisation and is never written afterwards.
constexpr std::array<DynamicSeriesQuantity, kDynamicSeriesQuantities> dynamic_series_quantity_table = {{
    {"Internal Energy", "Wi"},  // 1
    {"External Energy", "Wext"},  // 2
    {"Plastic Work", "Wp"},  // 3
    {"Elastic Energy", "We"},  // 4
    {"Kinetic Energy", "Wk"},  // 5
    {"Total   Energy", "W"},  // 6
    {"Total Wave Load", "WaveBSH"},  // 7
    {"Wave Load Overturn Moment", "WaveOVTM"},  // 8
    {"Reaction Base Shear", "ReacBSH"},  // 9
    {"Reaction Overturn Moment", "ReacOVTM"},  // 10
    {"Surface Elevation", "WaveElev"},  // 11
    {"Reaction X-comp", "ReacXdir"},  // 12
    {"Reaction Y-comp", "ReacYdir"},  // 13
    {"Reaction Z-comp", "ReacZdir"},  // 14
    {"Reaction X-moment", "ReacXMom"},  // 15
    {"Reaction Y-moment", "ReacYMom"},  // 16
    {"Electrical Power", "ElPower"},  // 17
    {"Rotor Speed  [RPM]", "RotSpeed"},  // 18
    {"Yaw Position [deg]", "YawPosit"},  // 19
    {"Yaw Error    [Deg]", "YawError"},  // 20
    {"WindSpeed at HUB", "HUB_Wind"},  // 21
    {"Blade 1 Sum of Lift", "Bl1_Lift"},  // 22
    {"Blade 2 Sum of Lift", "Bl2_Lift"},  // 23
    {"Blade 3 Sum of Lift", "Bl3_Lift"},  // 24
    {"Blade 1 Sum of Drag", "Bl1_Drag"},  // 25
    {"Blade 2 Sum of Drag", "Bl2_Drag"},  // 26
    {"Blade 3 Sum of Drag", "Bl3_Drag"},  // 27
    {"Blade 1 Lift Moment", "Bl1_LMom"},  // 28
    {"Blade 2 Lift Moment", "Bl2_LMom"},  // 29
    {"Blade 3 Lift Moment", "Bl3_LMom"},  // 30
    {"Blade 1 Drag Moment", "Bl1_DMom"},  // 31
    {"Blade 2 Drag Moment", "Bl2_DMom"},  // 32
    {"Blade 3 Drag Moment", "Bl3_DMom"},  // 33
    {"Blade 1 Lift Mom about HUB", "Bl1_LMHU"},  // 34
    {"Blade 2 Lift Mom about HUB", "Bl2_LMHU"},  // 35
    {"Blade 3 Lift Mom about HUB", "Bl3_LMHU"},  // 36
    {"Blade 1 Drag Mom about HUB", "Bl1_DMHU"},  // 37
    {"Blade 2 Drag Mom about HUB", "Bl2_DMHU"},  // 38
    {"Blade 3 Drag Mom about HUB", "Bl3_DMHU"},  // 39
    {"Magnet Clearance", "ClearMag"},  // 40
    {"Magnet Sector for MinClear", "Sect_Mag"},  // 41
    {"Power Coefficient, Cp", "WinPowCp"},  // 42
    {"Total Wind Power", "WiPowTot"},  // 43
    {"Induced Wind Power", "WiPowInd"},  // 44
    {"Drag Power Loss", "DragLoss"},  // 45
    {"Tip Clearance Blade 1", "Bl1TipCl"},  // 46
    {"Tip Clearance Blade 2", "Bl2TipCl"},  // 47
    {"Tip Clearance Blade 3", "Bl3TipCl"},  // 48
    {"Tip Clearance", "TipClear"},  // 49
    {"Wind Dir at HUB [deg]", "HUB_WDir"},  // 50
    {"Total System Mass. X-dir", "SysMassX"},  // 51
    {"Total System Mass. Y-dir", "SysMassY"},  // 52
    {"Total System Mass. Z-dir", "SysMassZ"},  // 53
    {"Azimuth angle [deg]", "Azimuth"},  // 54
    {"Demanded Generator Torque", "DemGTorq"},  // 55
    {"Demanded Pitch, Blade-1", "DemPtch1"},  // 56
    {"Demanded Pitch, Blade-2", "DemPtch2"},  // 57
    {"Demanded Pitch, Blade-3", "DemPtch3"},  // 58
    {"Measured Pitch, Blade-1", "Pitch_1M"},  // 59
    {"Measured Pitch, Blade-2", "Pitch_2M"},  // 60
    {"Measured Pitch, Blade-3", "Pitch_3M"},  // 61
    {"Pitch Difference, Blade-1", "DifPtch1"},  // 62
    {"Pitch Difference, Blade-2", "DifPtch2"},  // 63
    {"Pitch Difference, Blade-3", "DifPtch3"},  // 64
    {"Pile Head X-Reaction", "pHeadrFx"},  // 65
    {"Pile Head Y-Reaction", "pHeadrFy"},  // 66
    {"Pile Head Z-Reaction", "pHeadrFz"},  // 67
    {"Applied Load X", "AppXdir"},  // 68
    {"Applied Load Y", "AppYdir"},  // 69
    {"Applied Load Z", "AppZdir"},  // 70
    {"Applied Load BaseShear", "BShearGL"},  // 71
    {"Applied Load OverTurn", "OvtMomGL"},  // 72
    {"Wave Load X-component", "WaveXLoa"},  // 73
    {"Wave Load Y-component", "WaveYLoa"},  // 74
}};

}  // namespace

// Returns a reference into the table itself, so nothing is copied and the result stays valid for
// the whole run; its string views point at literals, which live as long. The caller must keep q
// within 1 to kDynamicSeriesQuantities, as there is no error return for other numbers.
const DynamicSeriesQuantity& dynamic_series_quantity(int q) {
  // Numbers start at 1 and array indices at 0, hence the shift: q = 1 reads index 0, "Internal
  // Energy" with "Wi", and q = 74 reads index 73, the last row, "WaveYLoa". The subtraction is
  // done in int before the cast, and operator[] does no range check, so the range given for q has
  // to hold already.
  return dynamic_series_quantity_table[static_cast<std::size_t>(q - 1)];
}

}  // namespace zanto
