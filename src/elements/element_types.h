// Element type codes, element model codes and the routes they select.
//
// Every element carries a type code (MELTYP) and a model code (MELMOD).
// Model code 0 takes the classic route: a routine chosen by the type code
// alone. Model code 1 or more takes the element layer: one of four handlers,
// chosen by the type code, which then dispatches on the model code.
//
// Logical results are -1 (true) and 0 (false).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zanto {

// ----------------------------------------------------------- element types

inline constexpr int kElemMembrane = 9;
inline constexpr int kElemBeam = 15;
inline constexpr int kElemSpringToGround = 18;
inline constexpr int kElemJointFlex = 20;
inline constexpr int kElemShell4 = 24;
inline constexpr int kElemShell3 = 25;
inline constexpr int kElemNlSpringToGround = 48;
inline constexpr int kElemNlSpring2 = 49;
inline constexpr int kElemGeneralMatrix = 70;
// A floating body on one node (kind 1); its loads come with the wave load
// case, its spring with the structure.
inline constexpr int kElemFloatingBody = 111;
inline constexpr int kElemSpudCan = 181;
inline constexpr int kElemFricSpring1 = 484;
inline constexpr int kElemNlSpring2b = 491;
inline constexpr int kElemFricSpring2 = 494;
inline constexpr int kElemBearing2 = 495;

// The supported element types, in the order XELCLS searches them.
inline constexpr std::array<std::int32_t, 22> ELTLST = {
    15, 18, 9, 24, 25, 70, 48, 49, 491, 181, 20,
    241, 494, 484, 495, 120, 496, 485, 497, 498, 112, 486};

// -1 when type is one of ELTLST (the first match ends the search), else 0.
// Every solution driver skips an element whose type gives 0.
int XELCLS(int type);

// The name that element error reports print for a type: "Membrane", "Beam",
// ..., and "Unknown / illegal" for a type without a name (70 and the unnamed
// spring kinds among them).
std::string_view element_type_name(int type);

// The routine that computes an element of model code 0.
enum class ClassicRoutine {
  None,  // the element contributes no stiffness on the classic route
  PLATE,
  EL01ST,
  EL02ST,
  EL03ST,
  ELNULL,
  EL04ST,
  EL05ST,
  GEMAEL,
  SPUCEL,
};
ClassicRoutine classic_routine(int type);

// The element-layer handler of an element of model code 1 or more.
enum class ElementHandler {
  None,  // no handler: the element's model code is set to 0 at initiation
  BEAM,
  Spring00,
  QuadSh,
  TRISH,
};
ElementHandler element_handler(int type);

// ----------------------------------------------------------- model codes

inline constexpr int kModelClassic = 0;
// Beam models known to BEAM.
inline constexpr int kBeamModelSuperelement = 2;  // beam replaced by a shell super-element
inline constexpr int kBeamModelGlobal = 10;       // stiffness formed in global axes
// The floating hydrodynamic body among the models of Spring00.
inline constexpr int kSpringModelFloatingBody = 102;

// -1 when BEAM has routines for the model code (1 to 6, 10), else 0.
int beam_model_known(int model);
// -1 when Spring00 has routines for the model code (1 to 10, 102), else 0.
int spring_model_known(int model);

}  // namespace zanto
