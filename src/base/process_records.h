// Process-wide records of an analysis run.
//
// Five records hold the settings that nearly every phase reads: the unit
// numbers (UNITCM), the capacity limits (MAXCOM), the analysis switches and
// tolerances (SWTCOM), the model sizes and control words (SIZCOM) and the
// step state (STPCOM). They live in one owner, ProcessRecords, for the whole
// run. SETDEF gives them their start values before any input is read; the
// control-parameter reader, the sizing pass and the analysis loop change them
// afterwards.
//
// Every member starts at zero when the process starts; a field that no
// routine has set yet reads 0 (0.0). Fields keep the order in which the
// system lists them; fields added later go at the end of their group.
//
// Beside the records sits the table set that the main routine holds for the
// input phase (InputPhaseTables): the per-identifier tables of the
// input-record store, the file table, the heading lines and the other texts
// that SETDEF clears and the input phase fills.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/step_state.h"

namespace zanto {

// UNITCM: unit numbers. The main routine reassigns several of them once the
// input phase is over.
struct UnitNumbers {
  std::int32_t LTO = 0;      // terminal output
  std::int32_t LPU = 0;      // print file (the result listing); the print unit of most routines
  std::int32_t LUNRAF = 0;   // results database
  std::int32_t LRUFEM = 0;   // control file
  std::int32_t LRUFEM2 = 0;  // structure file
  std::int32_t LRUFEM3 = 0;  // additional input file
  std::int32_t LTI = 0;      // terminal input
  std::int32_t LUNAUX = 0;   // auxiliary unit
  std::int32_t LUNSTF = 0;   // scratch unit handed to the stiffness assembly
  std::int32_t LUNBIF = 0;   // bifurcation file
};

// MAXCOM: capacity limits. MXFARR, the maximum number of arrays on the
// results database, is kept at 100 * MXSTEP + 50.
struct CapacityLimits {
  std::int32_t MXNPEL = 0;
  std::int32_t MXELIE = 0;
  std::int32_t MXELRE = 0;
  std::int32_t MXELRX = 0;
  std::int32_t MXMAPR = 0;
  std::int32_t MXGEPR = 0;
  std::int32_t MXLCMB = 0;
  std::int32_t MXLDS = 0;
  std::int32_t MXCNDS = 0;
  std::int32_t MXSTEP = 0;
  std::int32_t MXLSPC = 0;
  std::int32_t MXELHI = 0;
  std::int32_t MXRSCP = 0;
  std::int32_t MXEIG = 0;
  std::int32_t MXGLPR = 0;
  std::int32_t MXLDPR = 0;
  std::int32_t MXHIPR = 0;
  std::int32_t MXFARR = 0;
  std::int32_t MXHAPR = 0;
  std::int32_t MXADPR = 0;
  std::int32_t MXAMPR = 0;  // values per entry of the added-matrix table TAMD
  std::int32_t MXDPPR = 0;
  std::int32_t MXTHPR = 0;
  std::int32_t MXARPR = 0;  // record length of the named-array register (set by SETPTR)
  std::int32_t MXNAMS = 0;  // number of catalogued named arrays (set by the main routine)
  std::int32_t MXZYB = 0;
  std::int32_t NEIG = 0;
  std::int32_t MXWLPR = 0;
  std::int32_t MXSTA1 = 0;
  std::int32_t MXSTA2 = 0;
  std::int32_t MXSTA3 = 0;
  std::int32_t NEWLTY = 0;
  std::int32_t NLOHST = 0;
  std::int32_t NTHIST = 0;
  std::int32_t MXTHST = 0;
  std::int32_t MXDNPR = 0;
};

// SWTCOM: analysis switches and tolerances.
struct AnalysisSwitches {
  double PCOLP3 = 0.0;  // third post-collapse parameter
  double PCOLP2 = 0.0;  // second post-collapse parameter
  double SHFLEV = 0.0;  // load level of the combined shape function
  double SPBCST = 0.0;  // current-stiffness ratio above which elastic spring-back is introduced
  double EPSSUR = 0.0;  // numerical accuracy of the interaction surface
  double EPSSOL = 0.0;  // numerical accuracy of the equation solver
  std::int32_t NPCSTP = 0;  // number of steps in post-collapse
  std::int32_t ISHAPE = 0;  // shape function: 1 sine/cosine, 2 combined, 3 cubic polynomial
  std::int32_t MXUNLR = 0;  // maximum recalculations due to unloading
  std::int32_t IUNFAL = 0;  // unloading-failure option
  std::int32_t DENTSW = 0;  // local dent formulation: 1 used, 0 suppressed
  std::int32_t ISURF1 = 0;  // one-surface model: 1 on
  std::int32_t IMPCSW = 0;  // impact switch
  std::int32_t IDETSW = 0;  // determinant switch: 0 off, 1 default, 2 on
  std::int32_t IBIFSW = 0;  // 0 none, -2/-1 eigenvalue analysis, 1/2 bifurcation analysis
  // Three further words without names of their own; SETDEF clears them.
  std::array<std::int32_t, 3> unnamed_words{};
  // Set by the control-parameter reader; SETDEF leaves them alone.
  std::int32_t IDYNSW = 0;  // 0 static, 1 dynamic, 2 dynamic with a static first step
  std::int32_t ISUBSW = 0;  // substructure switch
  std::int32_t ICORSP = 0;
  std::int32_t IPRSSW = 0;
  std::int32_t ISUBOP = 0;  // substructure option (first value of SUBSTRU)
  std::int32_t ITMAX = 0;   // maximum equilibrium iterations per step (iteration input may change it)
};

// SIZCOM: model sizes (mirrored from MSTRU) and the control words kept with
// them.
struct ModelSizes {
  // Model counts; SETDEF sets them to 0.
  std::int32_t NNP = 0;
  std::int32_t NEL = 0;
  std::int32_t NBEAM = 0;
  std::int32_t NSPRNG = 0;
  std::int32_t NSHELL = 0;
  std::int32_t NIMPG = 0;
  std::int32_t NDEL = 0;
  std::int32_t NDAMEL = 0;
  std::int32_t NMA = 0;
  std::int32_t NGE = 0;
  std::int32_t NLDCS = 0;
  std::int32_t NLC = 0;
  std::int32_t NTRANS = 0;
  std::int32_t NROT = 0;
  std::int32_t NECC = 0;
  std::int32_t NLDP = 0;
  std::int32_t NCEQ = 0;
  std::int32_t NMMCEQ = 0;
  std::int32_t NWMNPC = 0;
  std::int32_t NQUAD = 0;
  std::int32_t NEL70 = 0;
  std::int32_t NNOD70 = 0;
  std::int32_t NAMD = 0;
  std::int32_t NDEPCY = 0;
  std::int32_t NTOTBR = 0;
  std::int32_t NOLBRA = 0;
  std::int32_t NOLGRP = 0;
  std::int32_t NSURNP = 0;
  std::int32_t NLCOMB = 0;
  std::int32_t NLOADS = 0;
  std::int32_t NCNODS = 0;
  std::int32_t NEQ = 0;
  std::int32_t NTK = 0;
  std::int32_t NBW = 0;
  std::int32_t MX2DEL = 0;
  std::int32_t NEWFRA = 0;
  std::int32_t NFRACT = 0;
  std::int32_t NJOINT = 0;
  std::int32_t NSHPCH = 0;
  std::int32_t NUSFRA = 0;
  // Three further counts without names of their own; SETDEF clears them.
  std::array<std::int32_t, 3> unnamed_counts{};
  // Sizes that SETDEF leaves alone.
  std::int32_t NSHL3 = 0;
  std::int32_t NSHL4 = 0;
  std::int32_t NSHSIZ = 0;
  std::int32_t NTRAN1 = 0;
  std::int32_t NLDCS1 = 0;
  std::int32_t NTEMP1 = 0;
  std::int32_t NLC1 = 0;
  std::int32_t NJNTNP = 0;
  std::int32_t NEWSTR = 0;
  std::int32_t NPASS = 0;
  std::int32_t NSHIP = 0;
  // Limits and control words with start values of their own.
  std::int32_t MXELNP = 0;  // maximum nodes per element
  std::int32_t MXLDCS = 0;  // maximum load cases
  std::int32_t MXUFPR = 0;  // values per user-fracture entry
  std::int32_t MXTPEL = 0;  // temperature values per element
  std::int32_t INCRST = 0;  // restart-data storing interval (0: none)
  std::int32_t IRSTRT = 0;  // restart switch (0 new analysis)
  std::int32_t IPRIN1 = 0;  // print level of the input
  std::int32_t IPRIN2 = 0;  // print level of the results
  std::int32_t IPRIN3 = 0;  // quiet switch of the input reading
  std::int32_t INCRES = 0;  // result-storing interval
  std::int32_t IDUMPW = 0;  // array-dump switch
  std::int32_t IFRASW = 0;  // fracture handling requested
  std::int32_t ITFRSW = 0;  // time-dependent fracture requested
  // Sizes set by the sizing pass.
  std::int32_t LENS70 = 0;  // stiffness words of the substructure elements
  std::int32_t NZANRA = 0;  // user-fracture definitions (USERFRAC records)
};

// STPCOM: the step state, the record of base/step_state.h. SETDEF starts it
// from its initial values.
using StepState = StepIterationState;

// The one owner of the five records.
struct ProcessRecords {
  UnitNumbers UNITCM;
  CapacityLimits MAXCOM;
  AnalysisSwitches SWTCOM;
  ModelSizes SIZCOM;
  StepState STPCOM;
};

// The process-wide instance and short accessors to its records.
ProcessRecords& process_records();
inline UnitNumbers& unitcm() { return process_records().UNITCM; }
inline CapacityLimits& maxcom() { return process_records().MAXCOM; }
inline AnalysisSwitches& swtcom() { return process_records().SWTCOM; }
inline ModelSizes& sizcom() { return process_records().SIZCOM; }
inline StepState& stpcom() { return process_records().STPCOM; }

// ---- Tables the main routine holds for the input phase -----------------------

// Sizes of the tables.
inline constexpr int kIdentifierTableSize = 1000;  // entries of each per-identifier table
inline constexpr int kFileTableSize = 5;           // NFILE: control, structure, additional, print, results
inline constexpr int kFileNameLength = 256;
inline constexpr int kHeadingLineCount = 4;    // three from the HEAD record, the fourth set by the input phase
inline constexpr int kHeadingLinesCleared = 3;  // NHEAD
inline constexpr int kHeadingLineLength = 72;
inline constexpr int kLongTextCount = 128;  // NTEXT
inline constexpr int kLongTextLength = 76;
inline constexpr int kShortTextLength = 48;
inline constexpr int kWideTextLength = 128;
inline constexpr int kExtensionUnits = 25;  // UNIEXT covers units 1..25
inline constexpr int kExtensionLength = 3;

struct InputPhaseTables {
  InputPhaseTables();

  // Per-identifier tables of the input-record store, indexed by identifier
  // slot: number of records, position of the first and of the last record.
  std::array<std::int32_t, kIdentifierTableSize> occurrences{};
  std::array<std::int32_t, kIdentifierTableSize> first_positions{};
  std::array<std::int32_t, kIdentifierTableSize> last_positions{};
  // The run's file table: names (256 characters) and units (0: not given).
  std::array<std::string, kFileTableSize> file_names;
  std::array<std::int32_t, kFileTableSize> file_units{};
  // Heading lines of 72 characters.
  std::array<std::string, kHeadingLineCount> heading_lines;
  // Further texts handed on to the input phase: 128 texts of 76
  // characters, one of 48 and one of 128.
  std::array<std::string, kLongTextCount> long_texts;
  std::string short_text;
  std::string wide_text;
  // File extension by unit number: UNIEXT[unit - 1], 3 characters.
  std::array<std::string, kExtensionUnits> UNIEXT;
  // A digest of the lines of the structure file (0: no structure file),
  // kept with the model on the results file so that a restart can tell
  // whether it continues the model of its structure file.
  std::uint64_t structure_digest = 0;
};

// The main routine's process-wide table set. Every text starts blank-padded
// to its length and every table entry at 0.
InputPhaseTables& input_phase_tables();

}  // namespace zanto
