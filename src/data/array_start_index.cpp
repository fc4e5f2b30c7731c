// Start-index record ARPNTS, the pointer check SETPTR and its comparison
// ARCHCK.
#include "data/array_start_index.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/work_array_store.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Length of a KEYRAF record; word 10 of a record holds the array's position
// divided by the register's position unit.
constexpr std::int32_t kArrayStartIndexRecordLength = 10;
constexpr std::int32_t kPositionWord = 10;
// Header words of NUMRAF read by the check.
constexpr std::int32_t kNumrafRecordLength = 7;
constexpr std::int32_t kNumrafNumbers = 8;
constexpr std::int32_t kNumrafPositionUnit = 11;
// Slots of the check table; slots above MXNAMS stay 0.
constexpr std::int32_t kCheckSlots = 1000;

#define F(n) ArrayStartIndexField{#n, &ArrayStartIndexes::n}
constexpr std::array kFields = {
    // First group.
    F(MNPEX), F(MXAFNP), F(MNELNP),
    F(MELNP), F(MEQN), F(NPSO),
    F(MADOF), F(MNT), F(MELEX),
    F(MELTYP), F(MELMAT), F(MELLOC),
    F(MELGEO), F(MELHIN), F(MELIMP),
    F(MELSO), F(MPMNPC), F(MNPC),
    F(MELECC), F(MELPAS), F(MATYP),
    F(MEXMAT), F(MASORT), F(MGETYP),
    F(MEXGEO), F(MGESOR), F(NBOUN),
    F(MTCEQ), F(MMCEQ), F(MPMCEQ),
    F(MCOMB), F(MLOADI), F(MCNODI),
    F(IEXNP), F(MEXECC), F(MIMPCT),
    F(MEXIMP), F(MIMPTY), F(NDTRAN),
    F(MPAR), F(MSHPAR), F(MBRGRP),
    F(MPBRDA), F(MSHEBR), F(MCHELM),
    F(MNENOD), F(MJNTDA), F(MNFNP),
    F(MEVENT), F(MMFAIL), F(MPXTRA),
    F(MMFOLD), F(MMFC), F(MFRACT),
    F(MPESEL), F(MLSPEC), F(MGLRES),
    F(TCOORD), F(YLOC), F(ELHIST),
    F(TMAPA), F(THAPA), F(FRACPA),
    F(TGEPA), F(TZYB), F(TCRGEO),
    F(ECC), F(ZLOC), F(RNTRAN),
    F(CLOADI), F(DLOADI), F(GLOADI),
    F(TEMPI), F(TIMPCT), F(TUSFRA),
    F(TIMPER), F(RINDEF), F(RSCPAR),
    F(MLOADR), F(MCNODR), F(TLCOMB),
    F(BRDATA), F(SHEDAT), F(CLOADT),
    F(TRLA), F(DINIT), F(DCUR),
    F(BSO), F(DBSO), F(YSO),
    F(DYSO), F(LAMBDA), F(TTCC),
    F(TROT), F(MCYCL), F(MMFCO),
    F(MNUNLO), F(LAMINC), F(LAMBAC),
    F(MELADD), F(MPMASS), F(MELPRS),
    F(MPTAMD), F(MPEVEC), F(MELNOD),
    F(MEXDEP), F(TMPDEP), F(MATDEP),
    F(MEXLOC), F(MEXLOA), F(MEXTRA),
    F(MELDIV),
    // Second group.
    F(DUL), F(UL), F(DQL),
    F(QL), F(EKH), F(RELPA),
    F(DLOADT), F(TEMPT), F(DUPL),
    F(UPL), F(TDENT), F(TIMPFO),
    F(ESKEL), F(DU), F(U),
    F(DR), F(DR2), F(R),
    F(DRNO), F(RNO), F(REAC),
    F(DREAC), F(RDIINC), F(RLOINC),
    F(RDITRY), F(RNOINC), F(TK),
    F(DUI), F(TLSPEC), F(TGLRES),
    F(THIRES), F(DYNA), F(DYNV),
    F(PRESSI), F(PRESST), F(TIMELC),
    F(DYNAN), F(DYNWA), F(DREFF),
    F(TOTLOA), F(RMASS), F(ADMA),
    F(SMASS), F(TNMASS), F(WALOPR),
    F(NUMRAF), F(REXTRA), F(KEYRAF),
    F(EIGMOD), F(EIGPER), F(TEIVEC),
    F(TEIVNO), F(MOPTNP), F(USJOIN),
    F(MELACT), F(MEXSHP), F(MSHPSO),
    F(TSHPCH), F(TSEADA), F(TAMD),
    F(TDULE), F(TULE), F(TDFLE),
    F(TFLE), F(MELBUC), F(TMIDU),
    F(TMIDPL), F(TMIDFO), F(TMIDYS),
    F(TMIDBS), F(TDUPLE), F(TUPLE),
    F(MSC), F(MSTRU), F(STATUS),
    F(VELNP), F(ACCNP), F(UBALNP),
    F(MSOL), F(ICTEXT), F(TYSO),
    F(TDYSO), F(TBSO), F(TDBSO),
    F(CTRLOA), F(LOAHST), F(TIMHST),
    F(MEXHST), F(MELSUB), F(MPSUB),
    F(RWL), F(MPELHI),
};
#undef F
static_assert(kFields.size() == 204);
static_assert(sizeof(ArrayStartIndexes) == 204 * sizeof(std::int32_t));

// Catalogued arrays whose check-table slot stays 0: scratch arrays (their
// register record holds no position) and arrays that routines book only for
// a while.
constexpr std::array<std::string_view, 80> kExemptNames = {
    "KMBSCR", "WAVMX", "MDL2NL", "MPILEX", "PILREA", "RWDYNR", "SRSJNT", "HAPJNT",
    "VELINI", "HYDGEO", "MPETMP", "MSORT", "DULENG", "MESHPR", "TELSUB", "XUL",
    "XUS", "XDUL1", "XUL1", "XDUL2", "XUL2", "XDFL1", "XFL1", "XDFL2",
    "XFL2", "XDQ1", "XQ1", "XDQ2", "XQ2", "XEK1", "XEK2", "XEKA",
    "XEKB", "XDUPS", "XUPS", "XROTL", "XROTR", "XDEF1", "XDEF2", "XBSOM",
    "XDBSO", "XYSOM", "XDYSOM", "XEKHM", "MPARNT", "MNP2PI", "MSCRA", "TSCRA",
    "TDIAG", "TSSSI", "TSCRA2", "CONLOA", "DISLOA", "SURLOA", "VOLMLO", "ELK",
    "WALOTO", "WINPAR", "TJCR", "URES", "WILOTO", "TICELOTO", "WINMX", "MPF2S",
    "F2S", "RHSIDE", "MPA2S", "A2S", "MHOT", "MPMEDC", "MEDC", "MLINP",
    "MNELED", "MELED", "TNROTBCK", "TCOORD_0", "U_REAL", "ENVLOTOT", "ENERGYST", "ADMAUSR",
};

// How each catalogue slot is filled, built once from the catalogue, the
// record's fields and the exempt list.
struct CheckPlan {
  std::array<PointerCheckClass, MXNAMS> cls{};
  std::array<std::int32_t ArrayStartIndexes::*, MXNAMS> field{};
};

CheckPlan build_check_plan() {
  CheckPlan plan;
  for (std::int32_t j = 1; j <= MXNAMS; ++j) {
    const bool named = catalogue_name(j).find_first_not_of(' ') != std::string_view::npos;
    plan.cls[static_cast<std::size_t>(j - 1)] =
        named ? PointerCheckClass::LookedUp : PointerCheckClass::Blank;
  }
  for (std::string_view name : kExemptNames) {
    const std::int32_t j = catalogue_slot(name);
    if (j > 0) plan.cls[static_cast<std::size_t>(j - 1)] = PointerCheckClass::Exempt;
  }
  for (const ArrayStartIndexField& f : kFields) {
    const std::int32_t j = catalogue_slot(f.name);
    if (j > 0) {
      plan.cls[static_cast<std::size_t>(j - 1)] = PointerCheckClass::Recorded;
      plan.field[static_cast<std::size_t>(j - 1)] = f.field;
    }
  }
  return plan;
}

const CheckPlan& check_plan() {
  static const CheckPlan plan = build_check_plan();
  return plan;
}

std::string_view trimmed(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

}  // namespace

ArrayStartIndexes& arpnts() {
  static ArrayStartIndexes record;
  return record;
}

std::span<const ArrayStartIndexField> arpnts_fields() { return kFields; }

PointerCheckClass pointer_check_class(std::int32_t slot) {
  if (slot < 1 || slot > MXNAMS) return PointerCheckClass::Blank;
  return check_plan().cls[static_cast<std::size_t>(slot - 1)];
}

void SETPTR(std::int32_t* iwa, std::int32_t lpu, std::int32_t& ierr) {
  const ArrayStartIndexes& rec = arpnts();
  // The register's header and records are read through their record fields;
  // without them there is nothing to compare against.
  if (rec.NUMRAF < 1 || rec.KEYRAF < 1) {
    write_error_in(lpu, "SETPTR", {.indent = 1});
    unit_write_line(lpu, "     Start index of NUMRAF or KEYRAF not set");
    ierr = -1;
    return;
  }

  std::array<std::int32_t, kCheckSlots> pntref;
  SETIVA(pntref.data(), kCheckSlots, 1, 0);

  const CheckPlan& plan = check_plan();
  for (std::int32_t j = 1; j <= MXNAMS; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    switch (plan.cls[k]) {
      case PointerCheckClass::Recorded:
        pntref[k] = rec.*plan.field[k];
        break;
      case PointerCheckClass::LookedUp:
        pntref[k] = KP(iwa, trimmed(catalogue_name(j)));
        break;
      case PointerCheckClass::Blank:
      case PointerCheckClass::Exempt:
        break;
    }
  }

  const std::int32_t* numraf = iwa + (rec.NUMRAF - 1);
  const std::int32_t* keyraf = iwa + (rec.KEYRAF - 1);
  const std::int32_t krecl = numraf[kNumrafRecordLength - 1];
  // The register's record length is a limit kept with the others.
  maxcom().MXARPR = krecl;
  const std::int32_t iunit = numraf[kNumrafPositionUnit - 1];
  // KEYRAF holds records for array numbers 1..NUMRAF(8) only.
  const std::int32_t mxnams = std::min(MXNAMS, numraf[kNumrafNumbers - 1]);

  // An exempt array is never compared: a scratch array booked as "SKIP"
  // leaves its position in its record, booked or released, and the check
  // takes that position as agreed.
  for (std::int32_t j = 1; j <= mxnams; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    if (plan.cls[k] != PointerCheckClass::Exempt) continue;
    pntref[k] = keyraf[(j - 1) * krecl + kPositionWord - 1] * iunit;
  }

  std::int32_t islot = 0;
  ARCHCK(keyraf, mxnams, krecl, iunit, pntref.data(), islot, ierr);
  if (ierr != 0 && islot > 0) ARCHCK_Msg(islot, keyraf, pntref.data(), lpu);
}

void ARCHCK(const std::int32_t* keyraf, std::int32_t mxnams, std::int32_t krecl,
            std::int32_t iunit, const std::int32_t* pntref, std::int32_t& islot,
            std::int32_t& ierr) {
  islot = 0;
  if (mxnams <= 0) return;
  for (std::int32_t i = 1; i <= mxnams; ++i) {
    const std::int32_t stored = keyraf[(i - 1) * krecl + kPositionWord - 1];
    if (pntref[i - 1] / iunit != stored) {
      islot = i;
      ierr = -1;
      return;
    }
  }
}

void ARCHCK_Msg(std::int32_t islot, const std::int32_t* keyraf, const std::int32_t* pntref,
                std::int32_t lpu) {
  const std::int32_t stored =
      keyraf[(islot - 1) * kArrayStartIndexRecordLength + kPositionWord - 1];
  unit_write_line(lpu, "***E R R O R   IN  ARCHCK***");
  unit_write_line(lpu, std::string("POINTER ERROR : ") + std::string(catalogue_name(islot)));
  unit_write_line(lpu, Edit("STORED POINTER: ").i(stored, 10));
  unit_write_line(lpu, Edit("COMMON POINTER: ").i(pntref[islot - 1], 10));
}

}  // namespace zanto
