/*
 * Runs damage control over the elements for one step and switches the arc-length word off and on
 * around it. Sizes and status words come from the MSTRU table and arrays are located by name; each
 * element not yet fractured then goes to at most one kind routine, reached through a shared
 * pointer table. Activity flags gathered over the loop are compared with a stored status word, so
 * the arc-length word changes only on a transition.
 */
#include "analysis/nonlinear/damage_control.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/process_records.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"

namespace zanto {

// The function-local static gives callers one shared table, so an entry replaced through the
// returned reference applies to later DamCtr_00 calls.
DamageKindRoutines& damage_kind_routines() {
  static DamageKindRoutines routines;
  return routines;
}

void reset_damage_kind_routines() { damage_kind_routines() = DamageKindRoutines{}; }

namespace {

// Definition kinds (real 1 of a definition).
enum Kind { kLevel = 1, kTimeHistory = 2, kDisplacement = 3, kHistories = 4, kElongation = 5,
            kCurve = 6, kForce = 7 };

// Arrays of the kind routines, looked up when present; an array the model
// did not book is passed as nullptr.
struct DamageControlArrays {
  std::int32_t* iwa;
  double* rwa;
  std::int32_t* ints(std::string_view name) {
    std::int32_t err = 0;
    if (ArStat(iwa, name, 0, err) != 3) return nullptr;
    const std::int32_t pos = ARGTIP(iwa, name, 0, err);
    // Positions count from 1, so position 101 becomes iwa + 100.
    return err == 0 && pos > 0 ? iwa + pos - 1 : nullptr;
  }
  double* reals(std::string_view name) {
    std::int32_t err = 0;
    if (ArStat(iwa, name, 0, err) != 3) return nullptr;
    const std::int32_t pos = ARGTIP(iwa, name, 0, err);
    return err == 0 && pos > 0 ? rwa + pos - 1 : nullptr;
  }
};

}  // namespace

void DamCtr_00(std::int32_t* iwa, double* rwa, int ilcomb, double curlod, double time, int& iarcbc,
               int lpu, int& ierr) {
  const auto fail = [&] {
    ierr = -1;
    MSGSTO(lpu, -1, "*** ERROR IN DamCtr_00 ***", "Store");
  };
  std::int32_t* mstru = iwa + (arpnts().MSTRU - 1);
  int err = 0;
  const auto get = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, err); };
  const int nel = get("NEL");
  const int ndamdef = get("nDamDef");
  const int mxdamdef = get("MxDamDef");
  const int mxdamgpr = get("MxDamgPr");
  const int mxthst = get("MXTHST");
  const int mxelrx = get("MXELRX");
  const int ifracdam = get("iFracDam");
  const int mxmapr = get("MXMAPR");
  const int mxgepr = get("MXGEPR");
  const int mxdnpr = get("MXDNPR");
  if (err != 0) return fail();
  // Leaves before the array checks, so a model with neither definitions nor progressive fracture
  // does not fail for lacking those arrays. ierr keeps the caller's value, as on any path that
  // does not fail.
  if (ndamdef + ifracdam == 0) return;

  DamageControlArrays a{iwa, rwa};
  DamageTables d{a.ints("MDAMDEF"), a.ints("MELDAMG"), mxdamdef, a.reals("DAMDEF"),
                 a.reals("ELMDAMG"), mxdamgpr};
  std::int32_t* mfract = a.ints("MFRACT");
  std::int32_t* mfract2 = a.ints("MFRACT2");
  if (!d.mdamdef || !d.meldamg || !mfract || !mfract2) return fail();
  const DamageKindRoutines& k = damage_kind_routines();

  bool active = false;
  for (int e = 1; e <= nel; ++e) {
    if (mfract[e - 1] >= 1) continue;
    int status = 0;
    // Progressive completion takes precedence: an element handled here does not have its own
    // definition evaluated in the same step.
    if (ifracdam == 1 && mfract2[e - 1] > 0) {
      int iact = 0;
      k.DamCtr_Prog(e, mfract, mfract2, d.meldamg, d.elmdamg, mxdamgpr, a.ints("MPEVEC"),
                    a.reals("TFLE"), iact, a.ints("MMFAIL"), a.ints("MPXTRA"), a.ints("MELTYP"),
                    a.reals("REXTRA"), mxelrx, a.ints("MELEX"), lpu, status);
      if (iact == 1) active = true;
    } else if (d.mdamdef[e - 1] != 0 || d.meldamg[e - 1] != 0) {
      const int def = d.mdamdef[e - 1];
      if (def == 0) continue;
      // A definition number beyond the table is no definition of the model.
      if (d.damdef == nullptr || std::abs(def) > ndamdef) return fail();
      // The sign of def is a state, so its absolute value selects the column of mxdamdef reals.
      // With def = -3 and mxdamdef = 10 the kind is read at offset 20.
      const int kind = static_cast<int>(
          std::lround(d.damdef[static_cast<std::ptrdiff_t>(std::abs(def) - 1) * mxdamdef]));
      if (def < 0) {
        // A completed fracture switch marks the element fractured by damage
        // control; from then on it is skipped.
        if (kind == kDisplacement || kind == kForce) {
          mfract[e - 1] = -1;
          PTSTRU(mstru, "iSpriDmg", 1, lpu, err);
          if (err != 0) return fail();
        }
        continue;
      }
      int iact = 0;
      switch (kind) {
        case kLevel:
          k.DamCtr_Level(e, ilcomb, curlod, d, iact, lpu, status);
          if (iact == 1) active = true;
          break;
        case kTimeHistory: k.DamCtr_02(e, time, a.reals("TIMHST"), d, mxthst, lpu, status); break;
        // The iact set by this kind and by kForce is not carried into active, so neither holds off
        // the arc-length correction.
        case kDisplacement:
          k.DamCtr_01(e, d, a.reals("UL"), iact, a.ints("MELMAT"), a.reals("TMAPA"), mxmapr,
                      a.ints("MATYP"), a.ints("MELTYP"), lpu, status);
          break;
        case kHistories:
          k.DamCtr_Hist(e, a.reals("LAMBAC"), d, a.reals("TGEPA"), a.ints("MELGEO"), mxgepr,
                        a.reals("TMAPA"), a.ints("MELMAT"), mxmapr, lpu, status);
          break;
        case kElongation: {
          const std::int32_t* mpelhi = a.ints("MPELHI");
          double* elhist = a.reals("ELHIST");
          // The MPELHI entry is a 1-based start in ELHIST: 41 gives elhist + 40. The routine gets
          // nullptr when either array is absent.
          double* hist = mpelhi && elhist ? elhist + mpelhi[e - 1] - 1 : nullptr;
          k.DamCtr_05(e, a.ints("MELACT"), hist, d, a.ints("MNPC"), a.ints("MPMNPC"),
                      a.reals("TCOORD"), lpu, status);
          break;
        }
        case kCurve:
          k.DamCtr_Curve(e, a.reals("TDENT"), mxdnpr, d, a.reals("TGEPA"), a.ints("MELGEO"),
                         mxgepr, a.reals("TMAPA"), a.ints("MELMAT"), mxmapr, a.ints("MPEVEC"),
                         a.reals("TFLE"), a.reals("TCRGEO"), lpu, status);
          break;
        case kForce:
          k.DamCtr_01b(e, d, a.reals("UL"), iact, a.ints("MELMAT"), a.reals("TMAPA"), mxmapr,
                       a.ints("MATYP"), a.ints("MELTYP"), a.ints("MPEVEC"), a.reals("TFLE"), lpu,
                       status);
          break;
        default: break;  // other kinds are not damage definitions of a step
      }
    }
    // Returning here skips the arc-length update below, while changes already made for earlier
    // elements stay.
    if (status != 0) return fail();
  }

  // The arc-length correction is held off while damage control works.
  const int idamctrl = get("iDamCtrl");
  // iDamCtrl carries the state between calls, so the word is saved only on the first active step;
  // saving again would overwrite it with the 0 set here. A value of 2 is stored and zeroed on that
  // step, and comes back on the first step with nothing active.
  if (active && idamctrl == 0) {
    PTSTRU(mstru, "iArcSave", iarcbc, lpu, err);
    PTSTRU(mstru, "iDamCtrl", 1, lpu, err);
    iarcbc = 0;
  } else if (!active && idamctrl == 1) {
    iarcbc = get("iArcSave");
    PTSTRU(mstru, "iDamCtrl", 0, lpu, err);
  }
  if (err != 0) fail();
}

}  // namespace zanto
