// Damage control before each load step: every element with a damage
// definition has the routine of the definition's kind raise its damage or
// switch its fracture on; fracture-released elements get their damage
// completed progressively. While a load-level definition or a progressive
// completion is active the arc-length correction is held off.
#pragma once

#include <cstdint>

#include "loads/accidental/damage_control_kinds.h"

namespace zanto {

// Damage control of the step.
//   ilcomb   current load combination
//   curlod   current load level
//   time     analysis time
//   iarcbc   in/out: arc-length word of the step; set to 0 (its value kept
//            under "iArcSave", "iDamCtrl" 1) while some element is active,
//            restored from "iArcSave" once none is
//   ierr     out: -1 on failure ("*** ERROR IN DamCtr_00 ***" in the message
//            store); the loop stops at the failing element
void DamCtr_00(std::int32_t* iwa, double* rwa, int ilcomb, double curlod, double time, int& iarcbc,
               int lpu, int& ierr);

// ---- Kind routines ------------------------------------------------------------------
//
// The routines DamCtr_00 calls, one pointer each, starting with the real
// routine; a test replaces entries to steer them and puts the real routines
// back with reset_damage_kind_routines().
#define ZANTO_DAMAGE_KIND(name) decltype(&::zanto::name) name = &::zanto::name
struct DamageKindRoutines {
  ZANTO_DAMAGE_KIND(DamCtr_Prog);
  ZANTO_DAMAGE_KIND(DamCtr_Level);
  ZANTO_DAMAGE_KIND(DamCtr_02);
  ZANTO_DAMAGE_KIND(DamCtr_01);
  ZANTO_DAMAGE_KIND(DamCtr_Hist);
  ZANTO_DAMAGE_KIND(DamCtr_05);
  ZANTO_DAMAGE_KIND(DamCtr_Curve);
  ZANTO_DAMAGE_KIND(DamCtr_01b);
};
#undef ZANTO_DAMAGE_KIND

DamageKindRoutines& damage_kind_routines();
void reset_damage_kind_routines();

}  // namespace zanto
