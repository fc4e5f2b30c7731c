// Element type codes, element model codes and the routes they select.
#include "elements/element_types.h"

namespace zanto {

// A type missing from ELTLST, such as 111, gives 0. A type added to the switches below must also
// be entered in that list, or the drivers skip its elements.
int XELCLS(int type) {
  for (std::int32_t code : ELTLST) {
    if (code == type) return -1;
  }
  return 0;
}

std::string_view element_type_name(int type) {
  switch (type) {
    case 9: return "Membrane";
    case 15: return "Beam";
    case 18: return "Spring to ground";
    case 20: return "JointFlex";
    case 24: return "Shell-4";
    case 25: return "Shell-3";
    case 48: return "NL spring to ground";
    case 49:
    case 491: return "2-nod NL spring";
    case 181: return "SpudCan";
    case 484: return "1-nod Fric Spring";
    case 494: return "2-nod Fric Spring";
    case 495: return "2-nod Bearing";
    default: return "Unknown / illegal";
  }
}

ClassicRoutine classic_routine(int type) {
  switch (type) {
    case 9: return ClassicRoutine::PLATE;
    case 15: return ClassicRoutine::EL01ST;
    case 18: return ClassicRoutine::EL02ST;
    case 20: return ClassicRoutine::EL03ST;
    case 24:
    case 25: return ClassicRoutine::ELNULL;
    case 48: return ClassicRoutine::EL04ST;
    case 49:
    case 491: return ClassicRoutine::EL05ST;
    case 70: return ClassicRoutine::GEMAEL;
    case 181: return ClassicRoutine::SPUCEL;
    // Types 484, 494 and 495 have a printed name but end here, so with model code 0 they add no
    // stiffness.
    default: return ClassicRoutine::None;
  }
}

ElementHandler element_handler(int type) {
  switch (type) {
    case 15: return ElementHandler::BEAM;
    case 24: return ElementHandler::QuadSh;
    case 25: return ElementHandler::TRISH;
    case 48:
    case 49:
    case 491:
    case 484:
    case 494:
    case 495:
    case 112:
    case 120:
    case 241:
    case 485:
    case 486:
    case 496:
    case 497:
    case 498: return ElementHandler::Spring00;
    // Types 9, 18, 20, 70 and 181 are in ELTLST but have only a classic routine.
    default: return ElementHandler::None;
  }
}

int beam_model_known(int model) {
  // Codes 7 to 9 give 0. True is -1, so compare the result with 0, not with 1.
  return ((model >= 1 && model <= 6) || model == kBeamModelGlobal) ? -1 : 0;
}

int spring_model_known(int model) {
  // Model 102 lies outside the range and needs its own test; 11 to 101 give 0.
  return ((model >= 1 && model <= 10) || model == kSpringModelFloatingBody) ? -1 : 0;
}

}  // namespace zanto
