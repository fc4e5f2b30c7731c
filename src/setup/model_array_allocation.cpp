// Model-array allocation (NEWMAN) and the memory check of the input stage
// (MEMCHK, data/memory_check.h). The table of arrays is in model_array_table.cpp.
#include "setup/model_array_allocation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "input/input_record_store.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using C = ModelArrayCounts;
using I = std::int64_t;
using i32 = std::int32_t;

// The named parameters that NEWMAN reads from MSTRU, in reading order; the
// last two serve only the second group.
struct ParameterCount {
  std::string_view name;
  I C::*member;
};
constexpr ParameterCount kParameterCounts[] = {
    {"NELZON", &C::NELZON},     {"NELPIL", &C::NELPIL},     {"NPILE", &C::NPILE},
    {"NSOIL", &C::NSOIL},       {"MXSOIL", &C::MXSOIL},     {"MXPILG", &C::MXPILG},
    {"MXPLDT", &C::MXPLDT},     {"NPILDT", &C::NPILDT},     {"NELSUB", &C::NELSUB},
    {"MXDNPR", &C::MXDNPR},     {"NBLFIX", &C::NBLFIX},     {"NWMPPD", &C::NWMPPD},
    {"NWPRDI", &C::NWPRDI},     {"NWMPWL", &C::NWMPWL},     {"NWWALO", &C::NWWALO},
    {"NPDOF", &C::NPDOF},       {"MXWIPR", &C::MXWIPR},     {"MXHYDP", &C::MXHYDP},
    {"NEL70", &C::NEL70},       {"NNOD70", &C::NNOD70},     {"NAMD", &C::NAMD},
    {"MXENGP", &C::MXENGP},     {"NDYNRES", &C::NDYNRES},   {"NWMDYNR", &C::NWMDYNR},
    {"NWRWDYNR", &C::NWRWDYNR}, {"NWRWL", &C::NWRWL},       {"NWRWL2", &C::NWRWL2},
    {"MXESUB", &C::MXESUB},     {"NSI", &C::NSI},           {"NSIKEY", &C::NSIKEY},
    {"NWMMMST", &C::NWMMMST},   {"NWMMSLV", &C::NWMMSLV},   {"NELRES", &C::NELRES},
    {"NNPRES", &C::NNPRES},     {"nConnect", &C::nConnect}, {"NwMJCD", &C::NwMJCD},
    {"NwTJPD", &C::NwTJPD},     {"MXSIREC", &C::MXSIREC},   {"MXEVREC", &C::MXEVREC},
    {"MXEVTPR", &C::MXEVTPR},   {"nSprDamp", &C::nSprDamp}, {"nSprForc", &C::nSprForc},
    {"MxSprDmp", &C::MxSprDmp}, {"MXSPRFRC", &C::MXSPRFRC}, {"NSKIPNOD", &C::NSKIPNOD},
    {"MXICEGPR", &C::MXICEGPR}, {"MXGRUP", &C::MXGRUP},     {"NwMMGRUP", &C::NwMMGRUP},
    {"NwMMGNOD", &C::NwMMGNOD}, {"NwMEGR", &C::NwMEGR},     {"NMOVAVG", &C::NMOVAVG},
    {"MXSIRCPR", &C::MXSIRCPR}, {"IFLUINT", &C::IFLUINT},   {"NKMM", &C::NKMM},
    {"NpReac", &C::NpReac},     {"nFatNp", &C::nFatNp},     {"NKMBLOA", &C::NKMBLOA},
    {"MXKMBLOA", &C::MXKMBLOA}, {"IFIRECHK", &C::IFIRECHK}, {"NwHydCof", &C::NwHydCof},
    {"nHydCof", &C::nHydCof},   {"nSoilSu", &C::nSoilSu},   {"nGapSpec", &C::nGapSpec},
    {"NwELSTRA", &C::NwELSTRA}, {"LabLen", &C::LabLen},     {"NwBoImpD", &C::NwBoImpD},
    {"nCFDSect", &C::nCFDSect}, {"nRiser", &C::nRiser},     {"NwLoArr", &C::NwLoArr},
    {"NwTLoa", &C::NwTLoa},     {"iWavMax", &C::iWavMax},   {"iWinMax", &C::iWinMax},
    {"IceMax", &C::IceMax},     {"MxJntOpt", &C::MxJntOpt}, {"nUsrPart", &C::nUsrPart},
    {"NIPRES", &C::NIPRES},     {"NwMIpPar", &C::NwMIpPar}, {"NwTIpRes", &C::NwTIpRes},
    {"iSysDamp", &C::iSysDamp}, {"NwElDamp", &C::NwElDamp}, {"nCoeff", &C::nCoeff},
    {"MxCoefPr", &C::MxCoefPr}, {"NwMpWiLo", &C::NwMpWiLo}, {"NwWILO", &C::NwWILO},
    {"iDispMod", &C::iDispMod}, {"nBladElm", &C::nBladElm}, {"MXMILLPR", &C::MXMILLPR},
    {"NpMBlade", &C::NpMBlade}, {"NpTBlade", &C::NpTBlade}, {"MxEResTy", &C::MxEResTy},
    {"nDampDep", &C::nDampDep}, {"MxDmpDep", &C::MxDmpDep}, {"MxCtrlPr", &C::MxCtrlPr},
    {"nControl", &C::nControl}, {"nIceLoad", &C::nIceLoad}, {"NwIceLoa", &C::NwIceLoa},
    {"MxElIce", &C::MxElIce},   {"nEResIce", &C::nEResIce}, {"iSkipWav", &C::iSkipWav},
    {"nWeldLin", &C::nWeldLin}, {"MXWLDLIN", &C::MXWLDLIN}, {"nF2Sdata", &C::nF2Sdata},
    {"NwF2Sdat", &C::NwF2Sdat}, {"nBoatImp", &C::nBoatImp}, {"nSurfImp", &C::nSurfImp},
    {"nDmpData", &C::nDmpData}, {"MxDmpDat", &C::MxDmpDat}, {"NwMWLELM", &C::NwMWLELM},
    {"nWghPack", &C::nWghPack}, {"MxWghtPr", &C::MxWghtPr}, {"nMag", &C::nMag},
    {"NwMagDat", &C::NwMagDat}, {"nAccFld", &C::nAccFld},   {"MxAccFld", &C::MxAccFld},
    {"nOccurs", &C::nOccurs},   {"MxOccPr", &C::MxOccPr},   {"iSyrpAcc", &C::iSyrpAcc},
    {"nTS_Wave", &C::nTS_Wave}, {"nStoHist", &C::nStoHist}, {"nStorNNP", &C::nStorNNP},
    {"nMembImp", &C::nMembImp}, {"MxBucInf", &C::MxBucInf}, {"nPileOpt", &C::nPileOpt},
    {"MxPilOpt", &C::MxPilOpt}, {"iNonStru", &C::iNonStru}, {"MxSoilXD", &C::MxSoilXD},
    {"iReDepCd", &C::iReDepCd}, {"MxConRes", &C::MxConRes}, {"nRAOPack", &C::nRAOPack},
    {"NwRAORW", &C::NwRAORW},   {"nVessel", &C::nVessel},   {"nInTDep", &C::nInTDep},
    {"NwPrsHst", &C::NwPrsHst}, {"NwMpPHst", &C::NwMpPHst}, {"iPlatEdg", &C::iPlatEdg},
    {"MxBrace", &C::MxBrace},   {"MxReaRes", &C::MxReaRes}, {"MxPilInf", &C::MxPilInf},
    {"MxDamgPr", &C::MxDamgPr}, {"MxDamDef", &C::MxDamDef}, {"nDamDef", &C::nDamDef},
    {"iPushDwn", &C::iPushDwn}, {"NwKinCor", &C::NwKinCor}, {"nKinCorr", &C::nKinCorr},
    {"nWavFreq", &C::nWavFreq}, {"MxSrfImp", &C::MxSrfImp}, {"MxAuxElm", &C::MxAuxElm},
    {"NwRwDrag", &C::NwRwDrag}, {"MxFlowPr", &C::MxFlowPr}, {"MxElFlow", &C::MxElFlow},
    {"NwAccUp", &C::NwAccUp},   {"MxPrElFo", &C::MxPrElFo}, {"nUsrTerm", &C::nUsrTerm},
    {"MxUsrTrm", &C::MxUsrTrm}, {"nNSet", &C::nNSet},       {"NwMNSET", &C::NwMNSET},
    {"nHydMDef", &C::nHydMDef}, {"nHydXtra", &C::nHydXtra}, {"nInPil", &C::nInPil},
    {"NwMpSpDi", &C::NwMpSpDi}, {"NwSprDis", &C::NwSprDis}, {"iForDisp", &C::iForDisp},
    {"NelFdi", &C::NelFdi},     {"nIntPart", &C::nIntPart}, {"MxTWNMAS", &C::MxTWNMAS},
    {"nKinPlot", &C::nKinPlot}, {"nWavData", &C::nWavData}, {"MxTWNDRG", &C::MxTWNDRG},
    {"MxTWNDMP", &C::MxTWNDMP}, {"NELSIZ", &C::NELSIZ},     {"NNPSIZ", &C::NNPSIZ},
    {"NGESIZ", &C::NGESIZ},     {"NMASIZ", &C::NMASIZ},     {"NECSIZ", &C::NECSIZ},
    {"NTRSIZ", &C::NTRSIZ},     {"NLCSIZ", &C::NLCSIZ},     {"NGPSIZ", &C::NGPSIZ},
    {"NWESEL", &C::NWESEL},     {"NWEVEC", &C::NWEVEC},
};

// The input keyword that asks for full results on the results file.
constexpr std::string_view kFullResultsKeyword = "XQORFULL";
// Spud-can keywords whose springs need element vectors of their own.
constexpr std::string_view kSpudKeywords[] = {"MSPUD", "SPUDMAT"};

// What the allocation itself last added as load-list room and the sums it
// put, kept in MSTRU beside the sizes so that a later call (the second
// group, or a restart that recalls MSTRU) can tell its own sum from a size
// that another phase wrote since.
constexpr std::string_view kLoadItemsRoom = "NwLoRoom";
constexpr std::string_view kLoadItemsPut = "NwLoPut";
constexpr std::string_view kLoadValuesRoom = "NwTLRoom";
constexpr std::string_view kLoadValuesPut = "NwTLPut";

// A count for a 32-bit word: values beyond its range are held at the
// nearest end, so that a booking of that length is refused for want of space
// instead of taking a wrapped-round length.
i32 to_i32(I v) {
  return static_cast<i32>(
      std::clamp<I>(v, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

// The shared size, limit and switch words that the rules read. NIWORK and
// NWSOL are taken from MSTRU, where the main routine and the solver set-up
// put them.
void read_shared_counts(const i32* mstru, i32 lpu, C& c, i32& ierr) {
  const ModelSizes& s = sizcom();
  const CapacityLimits& m = maxcom();
  c.NNP = s.NNP, c.NEL = s.NEL, c.NMA = s.NMA, c.NGE = s.NGE, c.NECC = s.NECC;
  c.NTRANS = s.NTRANS, c.NLC = s.NLC, c.NBEAM = s.NBEAM, c.NSPRNG = s.NSPRNG;
  c.NSHELL = s.NSHELL, c.NIMPG = s.NIMPG, c.NLDCS = s.NLDCS, c.NROT = s.NROT;
  c.NLDP = s.NLDP, c.NCEQ = s.NCEQ, c.NMMCEQ = s.NMMCEQ, c.NWMNPC = s.NWMNPC;
  c.NSHL3 = s.NSHL3, c.NSHL4 = s.NSHL4, c.NDEPCY = s.NDEPCY, c.NTOTBR = s.NTOTBR;
  c.NLCOMB = s.NLCOMB, c.NEQ = s.NEQ, c.NTK = s.NTK, c.MXELNP = s.MXELNP;
  c.MXLDCS = s.MXLDCS, c.MXTPEL = s.MXTPEL, c.NJOINT = s.NJOINT, c.NSHPCH = s.NSHPCH;
  c.NUSFRA = s.NUSFRA, c.MXUFPR = s.MXUFPR;
  c.NTHIST = m.NTHIST, c.MXTHST = m.MXTHST, c.MXMAPR = m.MXMAPR, c.MXGEPR = m.MXGEPR;
  c.MXLCMB = m.MXLCMB, c.MXLDS = m.MXLDS, c.MXCNDS = m.MXCNDS, c.MXSTEP = m.MXSTEP;
  c.MXLSPC = m.MXLSPC, c.MXELHI = m.MXELHI, c.MXRSCP = m.MXRSCP, c.MXEIG = m.MXEIG;
  c.MXGLPR = m.MXGLPR, c.MXLDPR = m.MXLDPR, c.MXHAPR = m.MXHAPR, c.MXZYB = m.MXZYB;
  c.MXTHPR = m.MXTHPR, c.MXDPPR = m.MXDPPR, c.MXELRE = m.MXELRE, c.MXELRX = m.MXELRX;
  c.MXADPR = m.MXADPR, c.MXAMPR = m.MXAMPR, c.MXSTA1 = m.MXSTA1, c.MXSTA2 = m.MXSTA2;
  c.MXSTA3 = m.MXSTA3;
  c.NIWORK = GTSTRU(mstru, "NIWORK", lpu, ierr);
  c.IDYNSW = swtcom().IDYNSW;
  c.NWSOL = GTSTRU(mstru, "NWSOL", lpu, ierr);
}

// The seven shared counts that hold allocation values while NEWMAN books.
struct ModelCounts {
  i32 NNP, NEL, NGE, NMA, NECC, NTRANS, NLC;
};

ModelCounts save_model_counts() {
  const ModelSizes& s = sizcom();
  return {s.NNP, s.NEL, s.NGE, s.NMA, s.NECC, s.NTRANS, s.NLC};
}

void restore_model_counts(const ModelCounts& m) {
  ModelSizes& s = sizcom();
  s.NNP = m.NNP, s.NEL = m.NEL, s.NGE = m.NGE, s.NMA = m.NMA;
  s.NECC = m.NECC, s.NTRANS = m.NTRANS, s.NLC = m.NLC;
}

// Replaces the seven shared counts (and their copies in c) by the
// allocation values.
void use_allocation_counts(C& c) {
  c.NNP = c.NNPSIZ;
  c.NEL = c.NELSIZ;
  c.NGE = c.NGESIZ;
  c.NMA = c.NMASIZ;
  c.NECC = c.NECSIZ;
  c.NTRANS = c.NTRSIZ;
  c.NLC = c.NLCSIZ;
  if (c.IFIRECHK != 0) c.NMA += c.NELSIZ;
  if (c.iPushDwn != 0) c.NMA += c.NELSIZ;
  if (c.iPlatEdg > 0) c.NGE += c.NBEAM;
  if (c.iPushDwn != 0) c.NGE += c.NELZON + c.NBEAM;
  ModelSizes& s = sizcom();
  s.NNP = to_i32(c.NNP), s.NEL = to_i32(c.NEL), s.NGE = to_i32(c.NGE), s.NMA = to_i32(c.NMA);
  s.NECC = to_i32(c.NECC), s.NTRANS = to_i32(c.NTRANS), s.NLC = to_i32(c.NLC);
}

// One load-list size: the room of this call is added to the size that MSTRU
// holds, unless that size is still the sum this allocation put there itself
// (then the room it added before is taken off first, so the room is never
// counted twice). Puts the new sum and returns it.
I add_load_list_room(i32* mstru, std::string_view name, std::string_view room_name,
                     std::string_view put_name, I held, I room, i32 lpu, i32& ierr) {
  const I last_put = GTSTRU(mstru, put_name, lpu, ierr);
  const I last_room = GTSTRU(mstru, room_name, lpu, ierr);
  const I base = held == last_put ? held - last_room : held;
  const i32 sum = to_i32(base + room);
  PTSTRU(mstru, name, sum, lpu, ierr);
  PTSTRU(mstru, put_name, sum, lpu, ierr);
  PTSTRU(mstru, room_name, to_i32(room), lpu, ierr);
  return sum;
}

// Load-list room for the element and node load lists of the wave, wind, ice,
// acceleration-field and non-structural loads; NNP and NEL are the
// allocation values.
void load_list_room(i32* mstru, C& c, i32 lpu, i32& ierr) {
  const I a = c.NEL + c.NNP;
  const I fields = c.nAccFld > 0 ? 6 * c.NNP * c.nAccFld : 0;
  const I non_structural = c.iNonStru > 0 ? 6 * c.NNP : 0;
  I items = c.iWavMax > 0 ? a * 3 : a;
  I values = c.iWavMax > 0 ? 18 * a : 6 * a;
  if (c.iWinMax > 0) items += a, values += 6 * a;
  if (c.IceMax > 0) items += a, values += 6 * a;
  items += fields + non_structural;
  values += fields + non_structural;
  c.NwLoArr = add_load_list_room(mstru, "NwLoArr", kLoadItemsRoom, kLoadItemsPut, c.NwLoArr, items,
                                 lpu, ierr);
  c.NwTLoa = add_load_list_room(mstru, "NwTLoa", kLoadValuesRoom, kLoadValuesPut, c.NwTLoa, values,
                                lpu, ierr);
}

// The start-index field of each row, or null for a row outside the record.
using Field = i32 ArrayStartIndexes::*;
const std::array<Field, kModelArrayRows>& row_fields() {
  static const std::array<Field, kModelArrayRows> fields = [] {
    std::array<Field, kModelArrayRows> f{};
    const auto rows = model_array_table();
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (const ArrayStartIndexField& rec : arpnts_fields())
        if (rec.name == rows[r].name) f[r] = rec.field;
    return f;
  }();
  return fields;
}

// MX2DEL from the first free word f just before REXTRA is booked.
I mid_span_hinge_elements(const C& c, I f) {
  I m = c.MXELRX > 0 ? (c.NIWORK - f) / c.MXELRX : 0;
  m /= 2;
  m /= 2;
  if (m < 0) m = 0;
  return std::max<I>(10, std::min(c.NBEAM - c.NKMM, m));
}

i32 count_records(std::string_view keyword, const i32* nocc, i32 lpu, i32& ierr) {
  return nocc != nullptr ? GTNOCC(keyword, nocc, lpu, ierr) : 0;
}

// Books one row and gives it its initial contents.
void book_row(i32* iwa, double* rwa, std::size_t r, const C& c, i32 lpu, i32& ierr) {
  const ModelArrayRow& row = model_array_table()[r];
  const Field field = row_fields()[r];
  i32 scratch = 0;
  i32& ptr = field != nullptr ? arpnts().*field : scratch;
  const i32 len = to_i32(row.length(c));
  const i32 before = ierr;
  ARBOOK(iwa, row.name, ptr, len, row.store_class(c), row.type, lpu, ierr);
  if (ierr != before || ptr <= 0) return;
  switch (row.fill) {
    case ModelArrayFill::kZero:
      break;
    case ModelArrayFill::kOnes:
      SETIVA(iwa + (ptr - 1), len, 1, 1);
      break;
    case ModelArrayFill::kFirstOne:
      if (len > 0) iwa[ptr - 1] = 1;
      break;
    case ModelArrayFill::k1e20:
      SETRVA(rwa + (ptr - 1), len, 1, 1.0e20);
      break;
  }
  if (row.name == "TDENT") ARDIM(iwa, "TDENT", to_i32(c.MXDNPR), 0, lpu, ierr);
}

// Books rows first..last (1-based) in order. Before the rows whose class
// depends on the full-results records, and before the element histories,
// the status is tested; false when a failure stops the booking there.
bool book_rows(i32* iwa, double* rwa, const i32* nocc, i32 first, i32 last, C& c, i32 lpu,
               i32& ierr) {
  const auto rows = model_array_table();
  for (i32 r = first; r <= last; ++r) {
    const std::string_view name = rows[static_cast<std::size_t>(r - 1)].name;
    if (name == "MELHIN" || name == "BSO" || name == "TDENT" || name == "UBALNP" ||
        name == "TMIDYS") {
      if (ierr != 0) return false;
      c.nFullRes = count_records(kFullResultsKeyword, nocc, lpu, ierr);
    } else if (name == "ELHIST") {
      if (ierr != 0) return false;
      i32 spud = 0;
      for (std::string_view k : kSpudKeywords) spud += count_records(k, nocc, lpu, ierr);
      c.nSpudSpr = spud > 0 ? c.NSPRNG : 0;
    } else if (name == "REXTRA") {
      c.MX2DEL = mid_span_hinge_elements(c, DMSINF(iwa, 4));
      sizcom().MX2DEL = to_i32(c.MX2DEL);
    }
    book_row(iwa, rwa, static_cast<std::size_t>(r - 1), c, lpu, ierr);
  }
  return true;
}

void write_allocation_report(i32 lpu, I niwork, I used, I mx2del) {
  const std::string indent(15, ' ');
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, edit_x(5) + "------    A L L O C A T E D" + edit_x(4) +
                           "D A T A    S P A C E    ------");
  unit_write_line(lpu, "");
  unit_write_line(lpu, edit_x(55));
  unit_write_line(lpu, edit_x(55));
  unit_write_line(lpu, "");
  unit_write_line(
      lpu, indent + "Total  (mill)     " + edit_f(static_cast<double>(niwork) / 1.0e6, 8, 1));
  unit_write_line(lpu,
                  indent + "Used   (mill)     " + edit_f(static_cast<double>(used) / 1.0e6, 8, 1));
  unit_write_line(lpu, "");
  unit_write_line(lpu, indent + "Max no. of elements to develop     ");
  unit_write_line(lpu, indent + "plastic hinges at mid-span is      " + edit_i(mx2del, 6));
}

// Steps of NEWMAN up to its closing; a failure returns early. `saved` holds
// the model counts once they have been replaced by the allocation values.
void allocate(i32* iwa, double* rwa, const i32* nocc, i32 mode, i32 lpu, i32& ierr,
              std::optional<ModelCounts>& saved) {
  if (arpnts().MSTRU <= 0) {  // no parameter store to size from
    ierr = -1;
    return;
  }
  i32* mstru = iwa + (arpnts().MSTRU - 1);
  C c;
  for (const ParameterCount& p : kParameterCounts) c.*p.member = GTSTRU(mstru, p.name, lpu, ierr);
  sizcom().NEL70 = to_i32(c.NEL70);
  sizcom().NNOD70 = to_i32(c.NNOD70);
  sizcom().NAMD = to_i32(c.NAMD);
  maxcom().MXDNPR = to_i32(c.MXDNPR);
  read_shared_counts(mstru, lpu, c, ierr);
  if (ierr != 0) return;

  saved = save_model_counts();
  use_allocation_counts(c);

  load_list_room(mstru, c, lpu, ierr);
  if (ierr != 0) return;
  PTSTRU(mstru, "NMAALLOC", to_i32(c.NMA), lpu, ierr);

  if (mode != 4) {
    if (!book_rows(iwa, rwa, nocc, 1, kFirstGroupRows, c, lpu, ierr) || ierr != 0) return;
    rextra_cursor() = DMSINF(iwa, 4) / 2 + 1;
    if (MEMCHK(iwa, lpu) == 1) {
      ierr = -1;
      return;
    }
    if (mode == 1) return;
  }

  if (!book_rows(iwa, rwa, nocc, kFirstGroupRows + 1, kModelArrayRows, c, lpu, ierr)) return;
  const i32 used = DMSINF(iwa, 4);
  rextra_cursor() = arpnts().REXTRA;
  write_allocation_report(lpu, c.NIWORK, used, c.MX2DEL);
}

}  // namespace

void NEWMAN(i32* iwa, double* rwa, const i32* nocc, i32 mode, i32& ierr) {
  const i32 lpu = unitcm().LPU;
  DMSOPT(iwa, 0);
  ierr = 0;
  std::optional<ModelCounts> saved;
  allocate(iwa, rwa, nocc, mode, lpu, ierr, saved);

  // Closing, whatever happened above.
  if (saved) restore_model_counts(*saved);
  DMSOPT(iwa, 1);
  ARSETN(iwa, 12, 0);
  // The override freezes the group sizes as they now stand; it reads no step.
  ARSTOR(iwa, rwa, "**Override NUMRAF backup*", 0, unitcm().LUNRAF, lpu, ierr);
}

}  // namespace zanto
