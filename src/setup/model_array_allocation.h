// Model-array allocation: NEWMAN books, from one fixed table, every named
// array that holds the model, its loads and the state of the analysis, sized
// from the counts that the sizing pass left in the named-parameter store
// MSTRU and in the shared size and limit records. MEMCHK is the memory check
// of the input stage: the named arrays must stay below the read-in store,
// which occupies the upper part of the work array while the input is
// processed.
//
// The table has 489 rows in booking order: rows 1..390 are the first group
// (model and input arrays, booked right after the sizing pass), rows
// 391..489 the second (arrays whose sizes are known only after the data
// generation, such as the number of equations). Mode 1 books the first
// group, mode 4 the second, any other mode (11, restart) both. The arrays lie
// in the work array in table order, and that order is also the order of
// first booking that places each array within its group on the results file.
//
// While it books, NEWMAN lets seven shared counts hold allocation values
// (NNP = NNPSIZ, NEL = NELSIZ, NECC = NECSIZ, NTRANS = NTRSIZ, NLC = NLCSIZ,
// NMA = NMASIZ plus the fire-check and push-down additions, NGE = NGESIZ plus
// the plate-edge and push-down additions) and puts the model counts back when
// it ends, whatever the outcome.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/step_state.h"  // rextra_cursor(), which NEWMAN sets
#include "data/memory_check.h"

namespace zanto {

// Every count a length or class rule of the table reads, under its own name.
// During booking NNP, NEL, NMA, NGE, NECC, NTRANS and NLC hold the
// allocation values; NwLoArr and NwTLoa hold the load-list sizes of the
// current call (the room added).
struct ModelArrayCounts {
  using I = std::int64_t;
  // Named parameters of MSTRU, in the order in which NEWMAN reads them.
  I NELZON = 0, NELPIL = 0, NPILE = 0, NSOIL = 0, MXSOIL = 0, MXPILG = 0;
  I MXPLDT = 0, NPILDT = 0, NELSUB = 0, MXDNPR = 0, NBLFIX = 0, NWMPPD = 0;
  I NWPRDI = 0, NWMPWL = 0, NWWALO = 0, NPDOF = 0, MXWIPR = 0, MXHYDP = 0;
  I NEL70 = 0, NNOD70 = 0, NAMD = 0, MXENGP = 0, NDYNRES = 0, NWMDYNR = 0;
  I NWRWDYNR = 0, NWRWL = 0, NWRWL2 = 0, MXESUB = 0, NSI = 0, NSIKEY = 0;
  I NWMMMST = 0, NWMMSLV = 0, NELRES = 0, NNPRES = 0, nConnect = 0, NwMJCD = 0;
  I NwTJPD = 0, MXSIREC = 0, MXEVREC = 0, MXEVTPR = 0, nSprDamp = 0, nSprForc = 0;
  I MxSprDmp = 0, MXSPRFRC = 0, NSKIPNOD = 0, MXICEGPR = 0, MXGRUP = 0, NwMMGRUP = 0;
  I NwMMGNOD = 0, NwMEGR = 0, NMOVAVG = 0, MXSIRCPR = 0, IFLUINT = 0, NKMM = 0;
  I NpReac = 0, nFatNp = 0, NKMBLOA = 0, MXKMBLOA = 0, IFIRECHK = 0, NwHydCof = 0;
  I nHydCof = 0, nSoilSu = 0, nGapSpec = 0, NwELSTRA = 0, LabLen = 0, NwBoImpD = 0;
  I nCFDSect = 0, nRiser = 0, NwLoArr = 0, NwTLoa = 0, iWavMax = 0, iWinMax = 0;
  I IceMax = 0, MxJntOpt = 0, nUsrPart = 0, NIPRES = 0, NwMIpPar = 0, NwTIpRes = 0;
  I iSysDamp = 0, NwElDamp = 0, nCoeff = 0, MxCoefPr = 0, NwMpWiLo = 0, NwWILO = 0;
  I iDispMod = 0, nBladElm = 0, MXMILLPR = 0, NpMBlade = 0, NpTBlade = 0, MxEResTy = 0;
  I nDampDep = 0, MxDmpDep = 0, MxCtrlPr = 0, nControl = 0, nIceLoad = 0, NwIceLoa = 0;
  I MxElIce = 0, nEResIce = 0, iSkipWav = 0, nWeldLin = 0, MXWLDLIN = 0, nF2Sdata = 0;
  I NwF2Sdat = 0, nBoatImp = 0, nSurfImp = 0, nDmpData = 0, MxDmpDat = 0, NwMWLELM = 0;
  I nWghPack = 0, MxWghtPr = 0, nMag = 0, NwMagDat = 0, nAccFld = 0, MxAccFld = 0;
  I nOccurs = 0, MxOccPr = 0, iSyrpAcc = 0, nTS_Wave = 0, nStoHist = 0, nStorNNP = 0;
  I nMembImp = 0, MxBucInf = 0, nPileOpt = 0, MxPilOpt = 0, iNonStru = 0, MxSoilXD = 0;
  I iReDepCd = 0, MxConRes = 0, nRAOPack = 0, NwRAORW = 0, nVessel = 0, nInTDep = 0;
  I NwPrsHst = 0, NwMpPHst = 0, iPlatEdg = 0, MxBrace = 0, MxReaRes = 0, MxPilInf = 0;
  I MxDamgPr = 0, MxDamDef = 0, nDamDef = 0, iPushDwn = 0, NwKinCor = 0, nKinCorr = 0;
  I nWavFreq = 0, MxSrfImp = 0, MxAuxElm = 0, NwRwDrag = 0, MxFlowPr = 0, MxElFlow = 0;
  I NwAccUp = 0, MxPrElFo = 0, nUsrTerm = 0, MxUsrTrm = 0, nNSet = 0, NwMNSET = 0;
  I nHydMDef = 0, nHydXtra = 0, nInPil = 0, NwMpSpDi = 0, NwSprDis = 0, iForDisp = 0;
  I NelFdi = 0, nIntPart = 0, MxTWNMAS = 0, nKinPlot = 0, nWavData = 0, MxTWNDRG = 0;
  I MxTWNDMP = 0, NELSIZ = 0, NNPSIZ = 0, NGESIZ = 0, NMASIZ = 0, NECSIZ = 0;
  I NTRSIZ = 0, NLCSIZ = 0, NGPSIZ = 0;
  // Sizes of the element stiffness and element vector stores (second group).
  I NWESEL = 0, NWEVEC = 0;

  // Shared size, limit and switch words.
  I NNP = 0, NEL = 0, NMA = 0, NGE = 0, NECC = 0, NTRANS = 0;
  I NLC = 0, NBEAM = 0, NSPRNG = 0, NSHELL = 0, NIMPG = 0, NLDCS = 0;
  I NROT = 0, NLDP = 0, NCEQ = 0, NMMCEQ = 0, NWMNPC = 0, NSHL3 = 0;
  I NSHL4 = 0, NDEPCY = 0, NTOTBR = 0, NLCOMB = 0, NEQ = 0, NTK = 0;
  I MXELNP = 0, MXLDCS = 0, MXTPEL = 0, NJOINT = 0, NSHPCH = 0, NUSFRA = 0;
  I MXUFPR = 0, NTHIST = 0, MXTHST = 0, MXMAPR = 0, MXGEPR = 0, MXLCMB = 0;
  I MXLDS = 0, MXCNDS = 0, MXSTEP = 0, MXLSPC = 0, MXELHI = 0, MXRSCP = 0;
  I MXEIG = 0, MXGLPR = 0, MXLDPR = 0, MXHAPR = 0, MXZYB = 0, MXTHPR = 0;
  I MXDPPR = 0, MXELRE = 0, MXELRX = 0, MXADPR = 0, MXAMPR = 0, MXSTA1 = 0;
  I MXSTA2 = 0, MXSTA3 = 0, NIWORK = 0, IDYNSW = 0, NWSOL = 0;

  // Derived while booking: beams with room for mid-span hinge data, the
  // number of full-results records of the input, and the spring count that
  // the spud-can records bring into the element vectors (NSPRNG when the
  // input has an MSPUD or SPUDMAT record, else 0).
  I MX2DEL = 0, nFullRes = 0, nSpudSpr = 0;
};

// Initial contents of a booked array other than zeros.
enum class ModelArrayFill {
  kZero,      // zero-filled by the store
  kOnes,      // every integer entry 1
  kFirstOne,  // entry 1 is 1 (a pointer array whose lists are empty)
  k1e20,      // every real entry 1.0e20
};

// One row of the model-array table.
struct ModelArrayRow {
  using LengthRule = std::int64_t (*)(const ModelArrayCounts&);
  using ClassRule = std::string_view (*)(const ModelArrayCounts&);
  std::string_view name;  // array name (a name of the array catalogue)
  std::string_view type;  // "IN", "RE" or "DP"
  std::string_view cls;   // store class, when it does not depend on the input
  ClassRule cls_rule;     // else the rule that chooses it
  LengthRule length;      // length in items of the type
  ModelArrayFill fill = ModelArrayFill::kZero;

  std::string_view store_class(const ModelArrayCounts& c) const {
    return cls_rule != nullptr ? cls_rule(c) : cls;
  }
};

inline constexpr std::int32_t kModelArrayRows = 489;
inline constexpr std::int32_t kFirstGroupRows = 390;

// The 489 rows in booking order (row r is element r - 1).
std::span<const ModelArrayRow> model_array_table();

// Books the model arrays. nocc is the occurrence table of the input-record
// store (records per identifier slot, slot 1 first); mode 1 first group,
// 4 second group, otherwise both. ierr is set to 0 at entry and is negative
// after a failure (the services that failed have reported it; a first group
// that reaches into the read-in store gives -1 after MEMCHK's message).
// NIWORK (the work-array size) and NWSOL (the solver's index words) are
// read from MSTRU. The load-list sizes NwLoArr and NwTLoa get the room of
// the call added once: a size that still holds the sum an earlier call put
// (kept in MSTRU as NwLoPut / NwTLPut with the room as NwLoRoom / NwTLRoom)
// gets the earlier room taken off first.
// Each of the 200 rows that are fields of the start-index record (arpnts())
// writes its field; the others are found by name. Messages and the
// allocation report go to the print unit of the unit record.
void NEWMAN(std::int32_t* iwa, double* rwa, const std::int32_t* nocc, std::int32_t mode,
            std::int32_t& ierr);


}  // namespace zanto
