// Start-up defaults SETDEF.
#include "driver/startup_defaults.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/process_records.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The first n entries of a table (all of it when n is larger, none when n is
// not positive).
template <class T>
std::span<T> first(std::span<T> table, int n) {
  const std::size_t k = n > 0 ? std::min(table.size(), static_cast<std::size_t>(n)) : 0;
  return table.first(k);
}

void blank_all(std::span<std::string> texts, int length) {
  for (std::string& t : texts) t.assign(static_cast<std::size_t>(length), ' ');
}

// File extension of units 1..25; units not listed have none (blanks).
struct UnitExtension {
  int unit;
  std::string_view ext;
};
constexpr std::array<UnitExtension, 10> kUnitExtensions = {{
    {7, "fem"}, {8, "fem"}, {9, "fem"}, {10, "raf"}, {11, "dat"},
    {12, "bif"}, {15, "dat"}, {16, "dsp"}, {17, "out"}, {18, "com"},
}};

void set_unit_numbers(UnitNumbers& u) {
  u.LTO = 6;
  u.LPU = kUnitPrint;
  u.LUNRAF = 10;
  u.LRUFEM = 7;
  u.LRUFEM2 = 8;
  u.LRUFEM3 = 9;
  u.LTI = 5;
  u.LUNAUX = 15;
  u.LUNSTF = 11;
  u.LUNBIF = 12;
}

// MXARPR, MXNAMS, NEIG, NEWLTY, NLOHST and NTHIST have no start value here.
void set_limits(CapacityLimits& m) {
  m.MXNPEL = 2;
  m.MXELIE = 2;
  m.MXELRE = 24;
  m.MXELRX = 606;
  m.MXMAPR = 83;
  m.MXGEPR = 20;
  m.MXLCMB = 128;
  m.MXLDS = 250;
  m.MXCNDS = 128;
  m.MXSTEP = 2048;
  m.MXLSPC = 128;
  m.MXELHI = 24;
  m.MXRSCP = 12;
  m.MXEIG = 18;
  m.MXGLPR = 37;
  m.MXLDPR = 5;
  m.MXHIPR = 120;
  m.MXFARR = 100 * m.MXSTEP + 50;
  m.MXHAPR = 31;
  m.MXADPR = 3;
  m.MXAMPR = 50;
  m.MXDPPR = 51;
  m.MXTHPR = 10;
  m.MXZYB = 6;
  m.MXWLPR = 1;
  m.MXSTA1 = 10;
  m.MXSTA2 = 10;
  m.MXSTA3 = 10;
  m.MXTHST = 2002;
  m.MXDNPR = 25;
}

// The fields the control-parameter reader sets later (IDYNSW and on) are
// left alone.
void set_switches(AnalysisSwitches& s) {
  s.PCOLP3 = sp(0.01);
  s.PCOLP2 = 1.0;
  s.SHFLEV = sp(0.05);
  s.SPBCST = 999.0;
  s.EPSSUR = sp(0.1);
  s.EPSSOL = sp(1.0e-20);
  s.NPCSTP = 5;
  s.ISHAPE = 2;
  s.MXUNLR = 5;
  s.IUNFAL = 0;
  s.DENTSW = 1;
  s.ISURF1 = 0;
  s.IMPCSW = 0;
  s.IDETSW = 1;
  s.IBIFSW = 0;
  s.unnamed_words.fill(0);
}

// NSHL3, NSHL4, NSHSIZ, NTRAN1, NLDCS1, NTEMP1, NLC1, NJNTNP, NEWSTR, NPASS
// and NSHIP are left alone.
void set_model_sizes(ModelSizes& z) {
  for (std::int32_t ModelSizes::*count :
       {&ModelSizes::NNP,    &ModelSizes::NEL,    &ModelSizes::NBEAM,  &ModelSizes::NSPRNG,
        &ModelSizes::NSHELL, &ModelSizes::NIMPG,  &ModelSizes::NDEL,   &ModelSizes::NDAMEL,
        &ModelSizes::NMA,    &ModelSizes::NGE,    &ModelSizes::NLDCS,  &ModelSizes::NLC,
        &ModelSizes::NTRANS, &ModelSizes::NROT,   &ModelSizes::NECC,   &ModelSizes::NLDP,
        &ModelSizes::NCEQ,   &ModelSizes::NMMCEQ, &ModelSizes::NWMNPC, &ModelSizes::NQUAD,
        &ModelSizes::NEL70,  &ModelSizes::NNOD70, &ModelSizes::NAMD,   &ModelSizes::NDEPCY,
        &ModelSizes::NTOTBR, &ModelSizes::NOLBRA, &ModelSizes::NOLGRP, &ModelSizes::NSURNP,
        &ModelSizes::NLCOMB, &ModelSizes::NLOADS, &ModelSizes::NCNODS, &ModelSizes::NEQ,
        &ModelSizes::NTK,    &ModelSizes::NBW,    &ModelSizes::MX2DEL, &ModelSizes::NEWFRA,
        &ModelSizes::NFRACT, &ModelSizes::NJOINT, &ModelSizes::NSHPCH, &ModelSizes::NUSFRA}) {
    z.*count = 0;
  }
  z.unnamed_counts.fill(0);
  z.MXELNP = 10;
  z.MXLDCS = 10;
  z.MXUFPR = 10;
  z.MXTPEL = 3;
  z.INCRST = 0;
  z.IRSTRT = 0;
  z.IPRIN1 = 1;
  z.IPRIN2 = 2;
  z.IPRIN3 = 1;
  z.INCRES = -10;
  z.IDUMPW = 0;
  z.IFRASW = 0;
  z.ITFRSW = 0;
}

struct IntegerParameter {
  std::string_view name;
  std::int32_t value;
};

// Puts the default named parameters into MSTRU. Unit numbers and limits that
// the records also hold are taken from the records, so both agree.
void put_named_parameters(std::int32_t* mstru, const UnitNumbers& u, const CapacityLimits& m,
                          const ModelSizes& z) {
  const IntegerParameter integers[] = {
      {"MXGEPR", m.MXGEPR},   {"MXMAPR", m.MXMAPR},   {"MXTHPR", m.MXTHPR},
      {"MXDPPR", m.MXDPPR},   {"MXTPEL", z.MXTPEL},   {"MXDNPR", m.MXDNPR},
      {"MXHYDP", 46},         {"MXENGP", 5},          {"MxESub", 20},
      {"LTI", u.LTI},         {"LTO", u.LTO},         {"LUNRAF", u.LUNRAF},
      {"LPUDMP", 64},         {"LPUJNTCL", 65},       {"LWAVE1", 66},
      {"LWAVE2", 67},         {"LWAVE3", 68},         {"LPULOA", 69},
      {"LPUDYN", 70},         {"LPUTDC", 71},         {"LPUUPD", 72},
      {"LPUWELD", 73},        {"LPUF2S", 74},         {"LPUA2S", 75},
      {"LPUK64", 76},         {"LRURAO", 77},         {"LWind1", 86},
      {"LWind2", 87},         {"LWind3", 88},         {"NMAPRJNT", 1},
      {"MXSPRDMP", 25},       {"MXEVTPR", 3},         {"MXSIREC", 10000},
      {"MXSIRCPR", 12},       {"MXEVREC", 10000},     {"MXDRPACK", 1000},
      {"MXICEGPR", 40},       {"MXICRES", 40},        {"MXITUNLO", 0},
      {"MXCURFLD", 3},        {"ISEALUPD", 1},        {"LRUFEM", u.LRUFEM},
      {"LRUFEM2", u.LRUFEM2}, {"LRUFEM3", u.LRUFEM3}, {"MXSPRFRC", 25},
      {"LABLEN", 80},         {"MXJNTOPT", 3},        {"MXMILLPR", 50},
      {"NpMBlade", 5},        {"NpTBlade", 100},      {"MxEresTy", 6},
      {"MxElIce", 150},       {"MXADPR", m.MXADPR},   {"MXWLDLIN", 3},
      {"iEresUSW", 0},        {"MxDmpDat", 50},       {"nDmpData", 0},
      {"MaxElLin", 4},        {"MxWLELM", 2},         {"iF2SMeth", 11},
      {"MxWghtPr", 24},       {"MxCtrlpr", 3000},     {"MxAccFld", 10},
      {"MxOccPr", 20},        {"MxBucInf", 7},        {"MxPilOpt", 1000},
      {"MxSoilXD", 20},       {"MxConRes", 100},      {"nInTDep", 10},
      {"MxTWNMAS", 13},       {"nKinPlot", 100},      {"MxTWNDRG", 8},
      {"MxTWNDMP", 14},       {"MxBrace", 12},        {"MxReaRes", 20},
      {"MxPilInf", 10},       {"MxDamgPr", 2},        {"MxDamDef", 10},
      {"MxSrfImp", 10},       {"MxAuxElm", 10},       {"MxFlowPr", 10},
      {"MxPrElfo", 17},       {"MxUsrTrm", 5},        {"MXHAPR", m.MXHAPR},
      {"MxICNSET", 32},
  };
  static_assert(std::size(integers) == 85);

  // Errors cannot occur in a freshly opened store with auto-add on; if one
  // did, the store has printed it.
  int ierr = 0;
  for (const IntegerParameter& p : integers) PTSTRU(mstru, p.name, p.value, u.LPU, ierr);
  PTTSTR(mstru, "F2SStScl", 1.12, u.LPU, ierr);
  PTTSTR(mstru, "dT_WavTS", 0.1, u.LPU, ierr);
}

}  // namespace

void SETDEF(std::int32_t* iwa, [[maybe_unused]] double* rwa, int nids, int nfile, int nhead,
            int ntext, std::span<std::int32_t> occurrences,
            std::span<std::int32_t> first_positions, std::span<std::int32_t> last_positions,
            std::span<std::int32_t> file_units, [[maybe_unused]] std::string_view wide_text,
            std::span<std::string> uniext, std::span<std::string> long_texts,
            std::span<std::string> heading_lines, std::span<std::string> file_names,
            std::string& short_text) {
  // 1. Heading lines, file table, the 48-character text.
  blank_all(first(heading_lines, nhead), kHeadingLineLength);
  blank_all(first(file_names, nfile), kFileNameLength);
  for (std::int32_t& unit : first(file_units, nfile)) unit = 0;
  short_text.assign(kShortTextLength, ' ');

  // 2. File extensions by unit.
  blank_all(first(uniext, kExtensionUnits), kExtensionLength);
  const auto ext = v1(uniext.data());
  for (const UnitExtension& e : kUnitExtensions) {
    if (static_cast<std::size_t>(e.unit) <= uniext.size()) ext(e.unit) = std::string(e.ext);
  }

  // 3. The 76-character texts.
  blank_all(first(long_texts, ntext), kLongTextLength);

  // 4. Unit numbers; the results-file library reports on the last unit it
  // was initialised with, the bifurcation unit.
  ProcessRecords& rec = process_records();
  set_unit_numbers(rec.UNITCM);
  RAFINI(rec.UNITCM.LPU);
  RAFINI(rec.UNITCM.LUNBIF);

  // 5. Limits, switches, model sizes, step state.
  set_limits(rec.MAXCOM);
  set_switches(rec.SWTCOM);
  set_model_sizes(rec.SIZCOM);
  rec.STPCOM = StepState{};

  // 6. Per-identifier tables of the input-record store.
  for (std::span<std::int32_t> table : {occurrences, first_positions, last_positions}) {
    for (std::int32_t& entry : first(table, nids)) entry = 0;
  }

  // 7. Named parameters.
  put_named_parameters(iwa + (arpnts().MSTRU - 1), rec.UNITCM, rec.MAXCOM, rec.SIZCOM);
}

}  // namespace zanto
