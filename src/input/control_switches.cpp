// Control switches (SWITCHES records) and the maximum-step command (DYNAMIC
// and STATIC interval records).
#include "input/control_switches.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "input/identifier_vocabulary.h"
#include "input/record_cursor.h"
#include "input/record_places.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// The slot of a keyword of the vocabulary; 0 when it has none (nothing is
// printed: the callers report the failure in their own words).
int slot_of(std::string_view ident, int lpu) {
  int slot = 0;
  int iflag = 0;
  GTIDEN(ident, slot, -std::abs(lpu), iflag);
  return iflag == 0 ? slot : 0;
}

int occurrences(std::string_view ident, const std::int32_t* nocc, int lpu) {
  const int slot = slot_of(ident, lpu);
  return slot > 0 ? nocc[slot - 1] : 0;
}

std::string padded8(std::string_view ident) {
  std::string s(ident.substr(0, 8));
  s.resize(8, ' ');
  return s;
}

void error_heading(int lpu, std::string_view routine) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("  *** ERROR IN ").a(routine).a("  ***").str());
}

void read_error_lines(int lpu, std::string_view ident) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("   Error during read of *").a(padded8(ident)).a("*  input: ").str());
}

// The line and file of the record at pos, when they are known.
void write_switch_record_place(int lpu, int pos) {
  if (const std::string where = record_place_line(pos, 0); !where.empty())
    unit_write_line(lpu, where);
}

// ---- Interval records ---------------------------------------------------------

enum class IntervalRead { kDone, kTableFull, kFailed };

// Appends the records of one interval identifier to the table.
IntervalRead read_intervals(std::string_view ident, const double* rwa, const std::int32_t* ifirst,
                            const std::int32_t* ilast, std::vector<double>& table, int& rows,
                            std::vector<int>& row_pos, bool& found, int lpu) {
  const int slot = slot_of(ident, lpu);
  if (slot <= 0) {
    error_heading(lpu, "Pro_MaxStep");
    return IntervalRead::kFailed;
  }
  RecordCursor r = RecordCursor::of_slot(slot, ifirst, ilast, rwa);
  while (r.next(lpu) > 0) {
    found = true;
    if (r.n() < 2) {
      error_heading(lpu, "Pro_MaxStep");
      read_error_lines(lpu, ident);
      unit_write_line(lpu, Edit("   Too few parameters given     : ").i(r.n(), 10).str());
      write_switch_record_place(lpu, r.pos());
      return IntervalRead::kFailed;
    }
    if (rows == kIntervalRows) return IntervalRead::kTableFull;
    CPYRVS(r.values_from(1), table.data() + static_cast<std::ptrdiff_t>(rows) * kIntervalRowValues,
           std::min(r.n(), kIntervalValuesTaken), 1, 0);
    row_pos.push_back(r.pos());
    ++rows;
  }
  return IntervalRead::kDone;
}

}  // namespace

void Pro_MaxStep(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int& MXSTEP, const std::int32_t* nocc, int IDYNSW, int LPU, int& ierr) {
  (void)nocc;  // the records are walked through the first- and last-position tables
  std::vector<double> table(static_cast<std::size_t>(kIntervalRows) * kIntervalRowValues);
  SETRVA(table.data(), kIntervalRows, kIntervalRowValues, 0.0);
  int rows = 0;
  std::vector<int> row_pos;  // the record of each row of the table
  bool dynamic_found = false;
  switch (read_intervals("DYNAMIC", rwa, ifirst, ilast, table, rows, row_pos, dynamic_found,
                         LPU)) {
    case IntervalRead::kFailed:
      ierr = -1;
      return;
    case IntervalRead::kTableFull:
      return;
    case IntervalRead::kDone:
      break;
  }
  if (!dynamic_found) return;
  bool static_found = false;
  switch (read_intervals("STATIC", rwa, ifirst, ilast, table, rows, row_pos, static_found,
                         LPU)) {
    case IntervalRead::kFailed:
      ierr = -1;
      return;
    case IntervalRead::kTableFull:
      return;
    case IntervalRead::kDone:
      break;
  }
  if (IDYNSW >= 1) {
    int status = 0;
    int refused_row = -1;
    const int k = DTRCHK(table.data(), LPU, status, &refused_row);
    if (status != 0) {
      // The result time step is value 3 of its record.
      if (refused_row >= 0 && refused_row < static_cast<int>(row_pos.size())) {
        if (const std::string where =
                record_place_line(row_pos[static_cast<std::size_t>(refused_row)], 3);
            !where.empty())
          unit_write_line(LPU, where);
      }
      error_heading(LPU, "Pro_MaxStep");
      ierr = -1;
      return;
    }
    if (MXSTEP != k) {
      MXSTEP = RecordCursor::clip(100 * ((11 * static_cast<std::int64_t>(k) / 10) / 100) + 100);
    }
  }
}

int DTRCHK(const double* table, int LPU, int& ierr, int* refused_row) {
  std::int64_t sum = 0;
  for (int row = 0; row < kIntervalRows; ++row) {
    const double time = table[static_cast<std::ptrdiff_t>(row) * kIntervalRowValues];
    if (!(time >= 1.0e-20)) break;
    const double dtres = table[static_cast<std::ptrdiff_t>(row) * kIntervalRowValues + 2];
    if (dtres < 1.0e-35) {
      unit_write_line(LPU, "");
      unit_write_line(LPU, "");
      unit_write_line(LPU, Edit("*** Too Small dtRes: ").e0(dtres, 12, 4).str());
      unit_write_line(LPU, Edit("   Interval record no          : ").i(row + 1, 10).str());
      if (refused_row != nullptr) *refused_row = row;
      ierr = -1;
      return 0;
    }
    // A step count beyond the integer range counts as the largest integer.
    const double q = time / dtres;
    const std::int64_t steps = q < static_cast<double>(kIntMax) ? std::llround(q) : kIntMax;
    sum = std::min(sum + steps + 1, kIntMax);
  }
  return static_cast<int>(sum);
}

// ---- Switches -----------------------------------------------------------------

namespace {

// The switch parameters, in the order in which they are put.
namespace sw {
enum Parameter {
  xIndfLim, xIndfMax, iVerDefs, iSkipWav, iDoppOff, iHydAccu, nStoHist, dTStoHst, dTWavCal,
  SyrupAcc, TidalLev, SeaDimX, SeaDimY, nOrdStrm, i2ndOrdr, ZCurDopp, iViz2wav, VizTime1,
  VizTime2, iKCCDDpt, iVtkFlag, iEresUSW, iDoubNod, MXSTA2, ARCLIM, iRLFCalc, iWriStru,
  iWrIDadd, Wri_Time, iWriCase, iWriStep, iWriLDep, iWriDrag, iWriPrss, iRotErr, MxFraRep,
  iFracSW, iRisEcc, iPlatEdg, PlatEdge, UnLoFact, iUpAxSpr, iChkRott, iReNumNP, iElongCr,
  iSpriOTM, iHingLim, iPanCake, iNoRemFr, InclDent, iAlgStrn, iVizStrn, iEqAcStr, nEresShl,
  ReacXCoo, ReacYCoo, ReacZCoo, iReDepCd, TimeLoop, iTranGWF, iQuakDly, QuakDly, iQuakStr,
  QuakStr, iEqDrift, iForDisp, iShrtCan, iJntEcc, EyeLift, iJntFire, VizPYfac, VizTZfac,
  iQZModel, iSDmpCof, HingStif, RLSStiff, IdAddH2E, iCrazyRg, CrazyRig, CrazySft, iThinSW,
  iSoftSW, iShootSW, iBenDent, iConRefn, iSyrpAcc, iHin2Elm, Z_OvtMom,
  kCount
};
}  // namespace sw

struct ParameterDef {
  std::string_view name;
  bool real;
  double start;
};

// Name, kind and default of each parameter, in the order of sw::Parameter.
constexpr std::array<ParameterDef, sw::kCount> kParameters = {{
    {"xIndfLim", true, 0.0005},   {"xIndfMax", true, 0.01},     {"iVerDefs", false, 870},
    {"iSkipWav", false, 0},       {"iDoppOff", false, 0},       {"iHydAccu", false, 1},
    {"nStoHist", false, 0},       {"dTStoHst", true, 1.0},      {"dTWavCal", true, 0.0},
    {"SyrupAcc", true, 0.0},      {"TidalLev", true, 0.0},      {"SeaDimX", true, 0.0},
    {"SeaDimY", true, 0.0},       {"nOrdStrm", false, 10},      {"i2ndOrdr", false, 0},
    {"ZCurDopp", true, 0.0},      {"iViz2wav", false, 0},       {"VizTime1", true, 0.0},
    {"VizTime2", true, 1000000.0}, {"iKCCDDpt", false, 1},      {"iVtkFlag", false, 0},
    {"iEresUSW", false, 0},       {"iDoubNod", false, 0},       {"MXSTA2", false, 10},
    {"ARCLIM", true, 0.0},        {"iRLFCalc", false, -1},      {"iWriStru", false, 0},
    {"iWrIDadd", false, -1},      {"Wri_Time", true, 0.0},      {"iWriCase", false, 0},
    {"iWriStep", false, 0},       {"iWriLDep", false, 0},       {"iWriDrag", false, 0},
    {"iWriPrss", false, 0},       {"iRotErr", false, 0},        {"MxFraRep", false, 10},
    {"iFracSW", false, 0},        {"iRisEcc", false, 0},        {"iPlatEdg", false, 0},
    {"PlatEdge", true, 0.0},      {"UnLoFact", true, 0.02},     {"iUpAxSpr", false, 0},
    {"iChkRott", false, 0},       {"iReNumNP", false, 1},       {"iElongCr", false, 0},
    {"iSpriOTM", false, 0},       {"iHingLim", false, -1},      {"iPanCake", false, 0},
    {"iNoRemFr", false, 0},       {"InclDent", false, 1},       {"iAlgStrn", false, 2},
    {"iVizStrn", false, 0},       {"iEqAcStr", false, 1},       {"nEresShl", false, 5},
    {"ReacXCoo", true, -1.0e20},  {"ReacYCoo", true, -1.0e20},  {"ReacZCoo", true, -1.0e20},
    {"iReDepCd", false, 0},       {"TimeLoop", true, 0.0},      {"iTranGWF", false, 0},
    {"iQuakDly", false, 0},       {"QuakDly", true, 0.0},       {"iQuakStr", false, 0},
    {"QuakStr", true, 1.0},       {"iEqDrift", false, 1},       {"iForDisp", false, 0},
    {"iShrtCan", false, 0},       {"iJntEcc", false, 0},        {"EyeLift", true, 0.0},
    {"iJntFire", false, 1},       {"VizPYfac", true, 1.0},      {"VizTZfac", true, 100.0},
    {"iQZModel", false, 0},       {"iSDmpCof", false, 0},       {"HingStif", true, 0.0},
    {"RLSStiff", true, 0.0},      {"IdAddH2E", false, 0},       {"iCrazyRg", false, 0},
    {"CrazyRig", true, 0.0},      {"CrazySft", true, 0.0},      {"iThinSW", false, 0},
    {"iSoftSW", false, 1},        {"iShootSW", false, 1},       {"iBenDent", false, 0},
    {"iConRefn", false, 0},       {"iSyrpAcc", false, 0},       {"iHin2Elm", false, 0},
    {"Z_OvtMom", true, 0.0},
}};
static_assert(kParameters.size() == 88);

// The working values of one call: every parameter (integers held as whole
// reals), the hinge flag of switch 151.151 and which version-dependent
// parameters a switch gave.
struct SwitchState {
  std::array<double, sw::kCount> value{};
  int hinge_flag = 0;
  bool hyd_accu_given = false;
  bool alg_strain_given = false;
  int newlty = 0;
};

enum class SwitchResult { kOk, kTooFew, kBadValue, kRlfInDynamic };

// A value that is 1 for x = 1 and -1 for x = 0; other values leave it.
void one_or_minus_one(double& target, int x) {
  if (x == 1) target = 1;
  if (x == 0) target = -1;
}

// Acts on one SWITCHES record with at least the group number.
SwitchResult apply_switch(const RecordCursor& r, SwitchState& s) {
  using namespace sw;
  auto& v = s.value;
  const int group = r.ix(1);
  // A record of group 21 without a switch number counts as switch 0.
  if (!r.given(2) && group != 21) return SwitchResult::kOk;
  const int number = r.given(2) ? r.ix(2) : 0;
  const bool x3 = r.given(3);
  const bool x4 = r.given(4);
  const bool x5 = r.given(5);
  // Switches whose short records are refused.
  const auto required = [&](bool present) {
    return present ? SwitchResult::kOk : SwitchResult::kTooFew;
  };

  switch (group) {
    case 1:
      if (number == 101 && x3) {
        v[xIndfLim] = r.v(3);
        if (x4) v[xIndfMax] = r.v(4);
      }
      return SwitchResult::kOk;
    case 2:
      if (number == 21 && x3) v[iVerDefs] = r.ix(3);
      return SwitchResult::kOk;
    case 11:
      switch (number) {
        case 1: v[iSkipWav] = 1; break;
        case 2: v[iDoppOff] = x3 ? (r.v(3) != 0.0 ? 1 : 0) : 1; break;
        case 4:
          if (x3) {
            v[iHydAccu] = r.ix(3);
            s.hyd_accu_given = true;
          }
          break;
        case 5:
          if (!x4) return SwitchResult::kTooFew;
          if (r.ix(3) == 10) v[nStoHist] = r.ix(4);
          if (r.ix(3) == 11) v[dTStoHst] = r.v(4);
          break;
        case 11: if (x3) v[dTWavCal] = r.v(3); break;
        case 12: if (x3) v[SyrupAcc] = r.v(3); break;
        case 13: if (x3) v[TidalLev] = r.v(3); break;
        case 14:
          if (x3) {
            v[SeaDimX] = r.v(3);
            v[SeaDimY] = x4 ? r.v(4) : r.v(3);
          }
          break;
        case 15: if (x3) v[nOrdStrm] = r.ix(3); break;
        case 16: if (x3) v[i2ndOrdr] = r.ix(3); break;
        case 17: if (x3) v[ZCurDopp] = r.v(3); break;
        case 18:
          if (x3) {
            v[iViz2wav] = r.ix(3);
            if (x4) v[VizTime1] = r.v(4);
            if (x5) v[VizTime2] = r.v(5);
          }
          break;
        case 19: if (x3) v[iKCCDDpt] = r.ix(3); break;
        case -11: if (x3) v[iVtkFlag] = r.ix(3); break;
        default: break;
      }
      return SwitchResult::kOk;
    case 21:
      v[iEresUSW] = number == 1 ? 0 : 1;
      return SwitchResult::kOk;
    case 31:
      if (number == 1) v[iDoubNod] = x3 ? r.ix(3) : 1;
      return SwitchResult::kOk;
    case 41:
      if (number != 1) return SwitchResult::kOk;
      if (!x3) return SwitchResult::kTooFew;
      v[MXSTA2] = r.ix(3);
      return SwitchResult::kOk;
    case 51:
      if (number == -1) {
        if (!x3) return SwitchResult::kTooFew;
        v[ARCLIM] = r.v(3);
      } else if (number == -2) {
        if (!x3) return SwitchResult::kTooFew;
        one_or_minus_one(v[iRLFCalc], r.ix(3));
        if (r.ix(3) == 1 && s.newlty == 1) return SwitchResult::kRlfInDynamic;
      }
      return SwitchResult::kOk;
    case 61:
      if (!x3) return SwitchResult::kOk;
      switch (number) {
        case 61:
          v[iWriStru] = 1;
          v[iWrIDadd] = r.ix(3);
          if (s.newlty == 1) {
            if (x4) v[Wri_Time] = r.v(4);
          } else {
            if (x4) v[iWriCase] = r.ix(4);
            if (x5) v[iWriStep] = r.ix(5);
          }
          break;
        case 62: v[iWriLDep] = r.ix(3); break;
        case 63: v[iWriDrag] = r.ix(3); break;
        case 64: v[iWriPrss] = r.ix(3); break;
        default: break;
      }
      return SwitchResult::kOk;
    case 71:
      switch (number) {
        case 71:
          if (!x3) return SwitchResult::kTooFew;
          if (r.ix(3) == 1) v[iRotErr] = 1;
          if (r.ix(3) == 0) v[iRotErr] = 0;
          break;
        case 72: if (!x3) return SwitchResult::kTooFew; v[MxFraRep] = r.ix(3); break;
        case 73: if (!x3) return SwitchResult::kTooFew; v[iFracSW] = r.ix(3); break;
        case 74: if (!x3) return SwitchResult::kTooFew; v[iRisEcc] = r.ix(3); break;
        case 75:
          if (x3) {
            v[iPlatEdg] = r.ix(3);
            v[PlatEdge] = x4 ? r.v(4) : 2.0;
          }
          break;
        case 76: if (x4 && r.ix(3) == 71) v[UnLoFact] = r.v(4); break;
        case 77: if (x3) v[iUpAxSpr] = r.ix(3); break;
        case 78: if (x3) v[iChkRott] = r.ix(3); break;
        case 79: if (x3) v[iReNumNP] = r.ix(3); break;
        case 1080: if (x3) v[iElongCr] = r.ix(3); break;
        case 1081: if (x3) v[iSpriOTM] = r.ix(3); break;
        case 1082: if (x3) v[iHingLim] = r.ix(3); break;
        case 1083: if (x3) v[iPanCake] = r.ix(3); break;
        case 1084:
          if (!x3) return SwitchResult::kTooFew;
          if (r.ix(3) == 10841) v[iNoRemFr] = 1;
          break;
        default: break;
      }
      return SwitchResult::kOk;
    case 81:
      if (number < 81 || number > 84) return SwitchResult::kOk;
      if (!x3) return SwitchResult::kTooFew;
      if (number == 81 && (r.ix(3) == 0 || r.ix(3) == 1)) v[InclDent] = r.ix(3);
      if (number == 82) {
        v[iAlgStrn] = r.ix(3);
        s.alg_strain_given = true;
      }
      if (number == 83) v[iVizStrn] = r.ix(3);
      if (number == 84) v[iEqAcStr] = r.ix(3);
      return SwitchResult::kOk;
    case 91:
      if (number != 91 && number != 92) return SwitchResult::kOk;
      if (!x3) return SwitchResult::kTooFew;
      if (number == 91) {
        v[nEresShl] = RecordCursor::truncated(r.v(3));
      } else {
        v[ReacXCoo] = r.v(3);
        if (x4) v[ReacYCoo] = r.v(4);
        if (x5) v[ReacZCoo] = r.v(5);
      }
      return SwitchResult::kOk;
    case 111:
      if (number < 111 || number > 113) return SwitchResult::kOk;
      if (!x3) return SwitchResult::kTooFew;
      if (number == 111) one_or_minus_one(v[iReDepCd], r.ix(3));
      if (number == 112) v[TimeLoop] = r.v(3);
      if (number == 113 && r.ix(3) == 1) v[iTranGWF] = 1;
      return SwitchResult::kOk;
    case 121:
      if (number < 121 || number > 124) return SwitchResult::kOk;
      if (!x3) return SwitchResult::kTooFew;
      if (number == 121) {
        v[iQuakDly] = 1;
        v[QuakDly] = r.v(3);
      }
      if (number == 122) {
        v[iQuakStr] = 1;
        v[QuakStr] = r.v(3);
      }
      if (number == 123) v[iEqDrift] = r.ix(3);
      if (number == 124) v[iForDisp] = r.ix(3);
      return SwitchResult::kOk;
    case 131:
      if (number < 131 || number > 134) return SwitchResult::kOk;
      if (!x3) return SwitchResult::kTooFew;
      if (number == 131) one_or_minus_one(v[iShrtCan], r.ix(3));
      if (number == 132) one_or_minus_one(v[iJntEcc], r.ix(3));
      if (number == 133) v[EyeLift] = r.v(3);
      if (number == 134 && (r.ix(3) == 0 || r.ix(3) == 1)) v[iJntFire] = r.ix(3);
      return SwitchResult::kOk;
    case 141:
      if (number == 141) {
        if (!x4) return SwitchResult::kTooFew;
        v[VizPYfac] = r.v(3);
        v[VizTZfac] = r.v(4);
      } else if (number == 142 || number == 143) {
        if (!x3) return SwitchResult::kTooFew;
        v[number == 142 ? iQZModel : iSDmpCof] = r.ix(3);
      }
      return SwitchResult::kOk;
    case 151:
      if (number == 151) {
        if (!x3) return SwitchResult::kTooFew;
        const int option = r.ix(3);
        if (option == 0) s.hinge_flag = -1;
        if (option == 1) s.hinge_flag = 1;
        if (option == 151 || option == 152 || option == 153) {
          if (!x4) return SwitchResult::kTooFew;
          if (option == 151) v[HingStif] = r.v(4);
          if (option == 152) v[RLSStiff] = r.v(4);
          if (option == 153) v[IdAddH2E] = r.ix(4);
        }
      } else if (number == 152) {
        if (!x3) return SwitchResult::kTooFew;
        if (r.ix(3) == 154) {
          if (!x4) return SwitchResult::kTooFew;
          v[iCrazyRg] = 1;
          v[CrazyRig] = r.v(4);
          if (x5) v[CrazySft] = r.v(5);
        }
      }
      return SwitchResult::kOk;
    case 161:
      if (number < 161 || number > 163) return SwitchResult::kOk;
      if (!x3) return SwitchResult::kTooFew;
      v[number == 161 ? iThinSW : number == 162 ? iSoftSW : iShootSW] = r.ix(3);
      return SwitchResult::kOk;
    case 171:
      if (number != 171) return SwitchResult::kOk;
      if (!x3) return SwitchResult::kTooFew;
      v[iBenDent] = r.ix(3);
      return SwitchResult::kOk;
    case 200:
      if (number >= 201 && number <= 206) return required(x3);
      if (number == 207 && x3 && r.ix(3) <= 200) return SwitchResult::kBadValue;
      return SwitchResult::kOk;
    case 300:
      if (number >= 301 && number <= 307) return required(x3);
      if (number == 308) {
        if (!x3) return SwitchResult::kTooFew;
        v[iConRefn] = r.ix(3);
      }
      return SwitchResult::kOk;
    case 400:
      if (number == 401) return required(x3);
      return SwitchResult::kOk;
    default:
      return SwitchResult::kOk;
  }
}

}  // namespace

void Pro_Switches(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* mstru, const std::int32_t* nocc, int LPU, int& ierr) {
  using namespace sw;
  SwitchState s;
  s.newlty = GTSTRU(mstru, "NEWLTY", LPU, ierr);
  const int inpufo = GTSTRU(mstru, "INPUFO", LPU, ierr);
  for (std::size_t k = 0; k < kParameters.size(); ++k) s.value[k] = kParameters[k].start;
  auto& v = s.value;
  if (occurrences("SPOOLWAV", nocc, LPU) > 0) v[iDoppOff] = 1;
  if (occurrences("HBODYDAT", nocc, LPU) > 0) {
    v[nStoHist] = 1000;
    v[dTStoHst] = 0.1;
  }

  const int slot = slot_of("SWITCHES", LPU);
  if (slot <= 0) {
    error_heading(LPU, "Pro_Switches");
    ierr = -1;
    return;
  }
  ValueRefusal refused;
  RecordCursor r = RecordCursor::of_slot(slot, ifirst, ilast, rwa);
  r.checked_by(&refused, "SWITCHES");
  while (r.next(LPU) > 0) {
    const SwitchResult result = r.n() <= 0 ? SwitchResult::kTooFew : apply_switch(r, s);
    if (result == SwitchResult::kOk) continue;
    error_heading(LPU, "Pro_Switches");
    if (result == SwitchResult::kTooFew) {
      read_error_lines(LPU, "SWITCHES");
      unit_write_line(LPU, Edit("   Too few parameters given      : ").i(r.n(), 10).str());
      write_switch_record_place(LPU, r.pos());
    } else if (result == SwitchResult::kRlfInDynamic) {
      read_error_lines(LPU, "SWITCHES");
      unit_write_line(LPU, "   Cannot use RLF calc for Dynamic analysis ");
      write_switch_record_place(LPU, r.pos());
    }
    ierr = -1;
    return;
  }
  if (refused.any) {
    // A whole number beyond the integer range is never taken as a wrong one.
    refuse_record_value("Pro_Switches", refused, LPU);
    ierr = -1;
    return;
  }

  v[iSyrpAcc] = v[SyrupAcc] > 1.0e-10 ? 1 : 0;
  v[iHin2Elm] = inpufo == 1 ? s.hinge_flag : 0;
  const int version = nint(v[iVerDefs]);
  if (version >= 860) {
    if (!s.alg_strain_given) v[iAlgStrn] = 2;
    if (!s.hyd_accu_given) v[iHydAccu] = 1;
  } else if (version == 850) {
    if (!s.alg_strain_given) v[iAlgStrn] = 0;
    if (!s.hyd_accu_given) v[iHydAccu] = 0;
  }
  v[Z_OvtMom] = v[ReacZCoo];

  for (std::size_t k = 0; k < kParameters.size(); ++k) {
    const ParameterDef& p = kParameters[k];
    const double x = v[k];
    if (p.real) {
      PTTSTR(mstru, p.name, x, LPU, ierr);
    } else {
      PTSTRU(mstru, p.name, static_cast<int>(x), LPU, ierr);
    }
  }
}

}  // namespace zanto
