// Model-array allocation: every array of the model-array table booked with
// the type, store class and length its rule gives for the model's counts
// (the expected lengths are computed here from the rules as the table writes
// them), the load-list room, the mid-span hinge room, the initial contents,
// the allocation report, the closing steps, the memory check of the input
// stage, and the pointer check after both groups.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "input/identifier_vocabulary.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "setup/model_array_allocation.h"
#include "support/store_parameters.h"

namespace zanto {
namespace {

using I = std::int64_t;
using Lines = std::vector<std::string>;
using Values = std::map<std::string, I, std::less<>>;

std::vector<std::string> words_of(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// ---- Length and class rules as the table writes them ----------------------
//
//   rule       := sum [ "when" condition ", else" sum ]
//   condition  := comparison { ("and" | "or") comparison }
//   comparison := sum (">" | "≠") sum
//   sum        := product { "+" product }
//   product    := atom { "×" atom }
//   atom       := number | name | "(" sum ")" | "max(" sum "," sum ")"
// "the input has a full-results record" stands for FULL > 0.
class Rule {
 public:
  Rule(std::string_view text, const Values& values) : values_(values) {
    text_ = std::string(text);
    const std::string phrase = "the input has a full-results record";
    if (const auto at = text_.find(phrase); at != std::string::npos)
      text_.replace(at, phrase.size(), "FULL > 0");
  }

  I length() {
    const I v = rule();
    end();
    return v;
  }

  // A class rule: CLASS [ "when" condition ", else" CLASS ].
  std::string store_class() {
    class_ = true;
    const std::string first = name();
    if (!word("when")) {
      end();
      return first;
    }
    class_ = false;
    const bool c = condition();
    expect(",");
    expect_word("else");
    class_ = true;
    const std::string second = name();
    end();
    return c ? first : second;
  }

 private:
  I rule() {
    const I a = sum();
    if (!word("when")) return a;
    const bool c = condition();
    expect(",");
    expect_word("else");
    const I b = sum();
    return c ? a : b;
  }
  bool condition() {
    bool r = comparison();
    for (;;) {
      if (word("and")) {
        const bool c = comparison();
        r = r && c;
      } else if (word("or")) {
        const bool c = comparison();
        r = r || c;
      } else {
        return r;
      }
    }
  }
  bool comparison() {
    const I a = sum();
    if (symbol(">")) return a > sum();
    if (symbol("≠")) return a != sum();
    fail("comparison");
    return false;
  }
  I sum() {
    I r = product();
    while (symbol("+")) r += product();
    return r;
  }
  I product() {
    I r = atom();
    while (symbol("×")) r *= atom();
    return r;
  }
  I atom() {
    if (symbol("(")) {
      const I r = sum();
      expect(")");
      return r;
    }
    if (word("max")) {
      expect("(");
      const I a = sum();
      expect(",");
      const I b = sum();
      expect(")");
      return std::max(a, b);
    }
    skip();
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      I r = 0;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
        r = r * 10 + (text_[pos_++] - '0');
      return r;
    }
    const std::string n = name();
    const auto it = values_.find(n);
    if (it == values_.end()) {
      fail("count " + n);
      return 0;
    }
    return it->second;
  }

  // Store classes such as "S+RS" hold a plus sign; counts never do.
  bool name_char(char ch) const {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || (class_ && ch == '+');
  }
  void skip() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  std::string name() {
    skip();
    const std::size_t from = pos_;
    while (pos_ < text_.size() && name_char(text_[pos_])) ++pos_;
    if (pos_ == from) fail("name");
    return text_.substr(from, pos_ - from);
  }
  bool symbol(std::string_view s) {
    skip();
    if (std::string_view(text_).substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  bool word(std::string_view w) {
    skip();
    if (std::string_view(text_).substr(pos_, w.size()) != w) return false;
    if (pos_ + w.size() < text_.size() && name_char(text_[pos_ + w.size()])) return false;
    pos_ += w.size();
    return true;
  }
  void expect(std::string_view s) {
    if (!symbol(s)) fail(std::string(s));
  }
  void expect_word(std::string_view w) {
    if (!word(w)) fail(std::string(w));
  }
  void end() {
    skip();
    if (pos_ != text_.size()) fail("end");
  }
  void fail(const std::string& what) {
    ADD_FAILURE() << "rule \"" << text_ << "\": expected " << what << " at " << pos_;
    pos_ = text_.size();
  }

  std::string text_;
  const Values& values_;
  std::size_t pos_ = 0;
  bool class_ = false;
};

// ---- The model-array table ----------------------------------------------------

struct TableRow {
  const char* names;   // arrays that share the row
  const char* type;    // data type
  const char* cls;     // store class rule
  const char* length;  // length rule, in items
};

const TableRow kTable[] = {
    // Nodes (1 to 16).
    {"MNPEX MNELNP MNELNP_0 NPSO MNT MOPTNP MLOCNMAS", "IN", "STRU", "NNP"},
    {"MXAFNP", "IN", "CTRL", "NNP"},
    {"MELNP MELNP_0", "IN", "STRU", "MXELNP × NNP"},
    {"MEQN", "IN", "STRU", "6 × NNP"},
    {"MADOF", "IN", "STRU", "NNP + 1"},
    {"MPDOFS", "IN", "STRU", "NPDOF"},
    {"MNKEEP MSOILN", "IN", "SKIP", "NNP"},
    {"MFATNP", "IN", "SKIP", "nFatNp"},
    // Element identity, topology pointers and damage (17 to 35).
    {"MELEX MELTYP MELMAT MELLOC MELGEO MELMOD MPIRRW", "IN", "STRU", "NEL + 1"},
    {"MELADD MELGROUT MELTRANS MELDAMP MDAMDEF", "IN", "STRU", "NEL"},
    {"MELBUC MELDIV", "IN", "REST", "NEL"},
    {"MDL2NL", "IN", "SCRA", "NEL"},
    {"MELINT", "IN", "STRU", "3 × NEL"},
    {"MELDAMG", "IN", "POST", "NEL"},
    {"ELMDAMG", "RE", "POST", "MxDamgPr × NEL"},
    {"DAMDEF", "RE", "STRU",
     "MxDamDef × (nDamDef + 1) when nBoatImp + nSurfImp > 0, else MxDamDef × nDamDef"},
    // Node masses, connectivity, substructures, fixations, material inversion (36 to 46).
    {"MPMASS", "IN", "STRU", "NNP"},
    {"MNPC MNPC_0 MELECC MELFIX", "IN", "STRU", "NWMNPC"},
    {"MPSUB MPSUB2", "IN", "STRU", "NELSUB + 1"},
    {"MELSUB", "IN", "STRU", "NELSUB"},
    {"TELSUB", "RE", "SCRA", "MXESUB × NELSUB"},
    {"MEXFIX", "IN", "STRU", "NBLFIX"},
    {"MATINV", "IN", "STRU", "NMA"},
    // Ship impact and event records (47 to 53).
    {"MSI", "IN", "STRU", "4 × NSI + 4"},
    {"MHITFO", "IN", "STRU", "2 × NNP when NSI > 0, else 0"},
    {"HITFOR", "RE", "STRU", "12 × NNP when NSI > 0, else 0"},
    {"MSIREC", "IN", "GLOB", "MXSIREC when NSI > 0, else 0"},
    {"TSIREC", "RE", "GLOB", "MXSIRCPR × MXSIREC when NSI > 0, else 0"},
    {"MEVREC", "IN", "GLOB", "MXEVREC × MXEVTPR"},
    {"TEVREC", "RE", "GLOB", "MXEVREC × MXEVTPR"},
    // Element and node groups, node sets (54 to 67).
    {"PFPANG", "RE", "STRU", "NEL"},
    {"ICGRUP ICEGR", "IN", "STRU", "MXGRUP × MXICEGPR"},
    {"MEGR", "IN", "STRU", "NwMEGR"},
    {"MMGNOD", "IN", "STRU", "NwMMGNOD"},
    {"MMGRUP", "IN", "STRU", "NwMMGRUP"},
    {"MPMEGR MPMGRP MPGNOD", "IN", "STRU", "MXGRUP + 1"},
    {"ICNSET", "IN", "STRU", "9 × nNSet + 73"},
    {"MNSET", "IN", "STRU", "NwMNSET"},
    {"SETLENGT", "RE", "STRU", "NwMNSET"},
    {"MEXNSET", "IN", "STRU", "nNSet"},
    {"MPMNSET", "IN", "STRU", "nNSet + 1"},
    // Result selections (68 to 74).
    {"TELRES", "RE", "POST", "NELRES × NWMNPC"},
    {"MELRES", "IN", "STRU", "NELRES"},
    {"ICERES", "IN", "STRU", "40 × NELRES"},
    {"MPERES", "IN", "STRU", "MxEResTy + 1"},
    {"TNPRES", "RE", "POST", "NNPRES × NNP"},
    {"MNPRES", "IN", "STRU", "NNPRES"},
    {"ICNRES", "IN", "STRU", "40 × NNPRES"},
    // Spring damping and forcing, controllers, weights, magnets, buckling (75 to 88).
    {"SPRDMP", "RE", "SKIP", "MxSprDmp × NEL when nSprDamp + NELPIL > 0, else 0"},
    {"MPDMPDEP", "IN", "STRU", "nDampDep + 1"},
    {"DAMPDEP", "RE", "STRU", "MxDmpDep × nDampDep"},
    {"DAMPDATA", "RE", "STRU", "MxDmpDat × nDmpData"},
    {"MEXDAMP", "IN", "STRU", "nDmpData"},
    {"SPRFRC", "RE", "SKIP", "MXSPRFRC × NEL when nSprForc + nControl > 0, else 0"},
    {"CTRLDATA", "RE", "STRU", "MxCtrlPr × nControl"},
    {"WGHTDATA", "RE", "STRU", "MxWghtPr × nWghPack"},
    {"TMOVMASS", "RE", "POST", "12 × nWghPack"},
    {"MMOVMASS", "IN", "POST", "2 × nWghPack"},
    {"TMAGDAT", "RE", "STRU", "NwMagDat"},
    {"MEXMAG", "IN", "STRU", "nMag"},
    {"MPMAGDAT", "IN", "STRU", "nMag + 1"},
    {"BUCKINFO", "RE", "STRU", "MxBucInf × NEL"},
    // Element state flags (89 to 98).
    {"MELHIN", "IN", "POST when the input has a full-results record, else CTRL", "3 × NEL"},
    {"MELIMP MELSO MELPAS", "IN", "STRU", "NEL"},
    {"MPMNPC MPMNPC_0", "IN", "STRU", "NEL + 1"},
    {"MELACT MELPRS MELNOD", "IN", "CTRL", "NEL"},
    {"MEMBIMP", "IN", "STRU", "nMembImp"},
    // Materials, time-dependent properties, load control, time histories (99 to 110).
    {"MATYP MEXMAT MASORT", "IN", "STRU", "NMA"},
    {"MEXSHP MSHPSO", "IN", "STRU", "NSHPCH"},
    {"MPTAMD", "IN", "STRU", "NAMD × NEL70"},
    {"MEXDEP", "IN", "STRU", "NDEPCY + nInTDep"},
    {"MATDEP", "IN", "STRU", "MXTHPR × NMA"},
    {"CTRLOA", "RE", "CTRL", "10 × MXLDS"},
    {"LOAHST", "IN", "CTRL", "2 × MXLDS"},
    {"TIMHST", "RE", "STRU", "MXTHST × NTHIST"},
    {"MEXHST", "IN", "STRU", "NTHIST"},
    // Geometries, boundary conditions, constraints, combinations, eccentricities, local axes (111
    // to 126).
    {"MGETYP MSUTYP MEXGEO MGESOR", "IN", "STRU", "NGE"},
    {"NBOUN", "IN", "STRU", "6 × NNP"},
    {"MNODBOU", "IN", "STRU", "7 × NNP"},
    {"MTCEQ", "IN", "STRU", "8 × NLDP"},
    {"MMCEQ", "IN", "STRU", "NMMCEQ"},
    {"MPMCEQ", "IN", "STRU", "NCEQ + 1"},
    {"MCOMB", "IN", "CTRL", "4 × MXLCMB"},
    {"MLOADI", "IN", "CTRL", "2 × MXLDS"},
    {"MCNODI", "IN", "CTRL", "2 × MXCNDS"},
    {"IEXNP MEXECC", "IN", "STRU", "NECC"},
    {"MEXLOC", "IN", "STRU", "NLC"},
    {"MEXTRA", "IN", "STRU", "NTRANS"},
    // Load-case bookkeeping, environmental loads, vessels, acceleration fields (127 to 157).
    {"MEXLOA MPMPPD MPMPWL MPMPWILO MPMPPH MPMPSPDI", "IN", "STRU", "NLDCS + 1"},
    {"MLOTYP", "IN", "STRU", "NEL × NLDCS"},
    {"ICLOTY", "IN", "STRU", "LabLen × NLDCS"},
    {"MPPRDI", "IN", "STRU", "NWMPPD"},
    {"MPWALO", "IN", "STRU", "NWMPWL"},
    {"MPWILO", "IN", "STRU", "NwMpWiLo"},
    {"MPPHST", "IN", "STRU", "NwMpPHst"},
    {"MPSPRDIS", "IN", "STRU", "NwMpSpDi + 1"},
    {"MPDYNR", "IN", "STRU", "NDYNRES + 1"},
    {"MDYNR", "IN", "STRU", "NWMDYNR"},
    {"RWDYNR", "DP", "SCRA", "NWRWDYNR"},
    {"MXWAMXLO MXWIMXLO MPDTYP MACCF_LC", "IN", "STRU", "NLDCS"},
    {"MPRAORW", "IN", "STRU", "nRAOPack + 1"},
    {"MVESSNOD MVESSELM", "IN", "STRU", "nVessel"},
    {"VESSDIR", "RE", "STRU", "nVessel"},
    {"VESSPOS", "RE", "STRU", "6 × nVessel"},
    {"RAORW", "RE", "STRU", "NwRAORW"},
    {"ACCFIELD", "RE", "STRU", "MxAccFld × nAccFld"},
    {"OCCURS", "RE", "STRU", "MxOccPr × nOccurs"},
    // The packed occurrence records of the active set follow a header column
    // (the pack is empty in a model without occurrences).
    {"OCC_PACK", "RE", "STRU", "MxOccPr × (nOccurs + 1)"},
    {"TERMCTR", "RE", "STRU", "MxUsrTrm × nUsrTerm"},
    {"MCHKTERM", "IN", "STRU", "NEL"},
    // Imperfections, foundation nodes, node transformations, fixed-size parameter arrays (158 to
    // 167).
    {"MEXIMP MIMPTY", "IN", "STRU", "NIMPG"},
    {"MIMPCT", "IN", "STRU", "3 × MXLDCS + 3"},
    {"MFDINOD", "IN", "SKIP", "NELPIL × iForDisp + NelFdi × iForDisp"},
    {"FDI_LOAT", "RE", "SKIP", "6 × NELPIL × iForDisp + 6 × NelFdi × iForDisp"},
    {"REAC_FDI CLT_FDI", "RE", "SKIP", "6 × NNP × iForDisp"},
    {"NDTRAN", "IN", "STRU", "NNP"},
    {"MPAR", "IN", "STRU", "25"},
    {"EIGENPAR", "RE", "STRU", "100"},
    // Shells, braces and tubular joints (168 to 182).
    {"MSHPAR MCHELM", "IN", "STRU", "3 × NSHELL"},
    {"MBRGRP", "IN", "STRU", "NTOTBR"},
    {"MPBRDA", "IN", "STRU", "NSHELL"},
    {"MSHEBR", "IN", "STRU", "10 × MxBrace × NSHELL"},
    {"MNENOD", "IN", "STRU", "2 × NSHELL"},
    {"MJNTFORM", "IN", "STRU", "NJOINT"},
    {"MJNTDA", "IN", "STRU", "5 × NJOINT"},
    {"MJNGAP", "IN", "STRU", "3 × nGapSpec"},
    {"MJNTOPT", "IN", "STRU", "MxJntOpt × NJOINT"},
    {"MPJIM MPDIV", "IN", "STRU", "NJOINT + 1"},
    {"TJIM", "RE", "STRU", "100 × NJOINT"},
    {"TDIV TRC", "RE", "STRU", "10 × NJOINT"},
    // Element failure, fracture, events, parts, result control (183 to 207).
    {"MNFNP", "IN", "STRU", "NNP"},
    {"MEVENT", "IN", "POST", "12 × NEL"},
    {"MMFAIL MFRACT", "IN", "POST", "NEL"},
    {"MPXTRA MMFOLD MNUNLO", "IN", "REST", "NEL"},
    {"MMFC MMFCO", "IN", "POST", "3 × NEL"},
    {"MCYCL", "IN", "POST", "6 × NEL"},
    {"MFRACT2", "IN", "SKIP", "NEL"},
    {"MPESEL", "IN", "REST", "NEL + 1"},
    {"MPEVEC MPELHI MPSTRA MELPART MPMIPPAR MPTIPRES MPELDAMP", "IN", "STRU", "NEL + 1"},
    {"MPARTINF", "IN", "STRU", "10 × nIntPart + 10 × nUsrPart"},
    {"ICPARTID", "IN", "STRU", "40 × nIntPart + 40 × nUsrPart"},
    {"ICIRES", "IN", "STRU", "40 × NIPRES"},
    {"MSC", "IN", "SKIP", "6 × NNP"},
    {"MLSPEC", "IN", "CTRL", "MXLDPR × MXLSPC"},
    {"MGLRES", "IN", "GLOB", "MXGLPR × MXSTEP"},
    // Coordinates and property tables, coefficients, blades, ice, welds (208 to 239).
    {"TCOORD", "RE", "STRU", "3 × NNP"},
    {"TCOORD_0", "RE", "SCRA", "3 × NNP"},
    {"YLOC", "RE", "S+PO", "3 × NEL"},
    {"TMAPA", "RE", "STRU", "MXMAPR × NMA"},
    {"TAMD", "RE", "STRU", "MXAMPR × NAMD"},
    {"THAPA", "RE", "STRU", "MXHAPR × NMA"},
    {"FRACPA", "RE", "STRU", "8 × NMA"},
    {"TSHPCH", "RE", "STRU", "5 × NSHPCH"},
    {"TMPDEP", "RE", "STRU", "MXDPPR × NDEPCY + MXDPPR × nInTDep"},
    {"TGEPA", "RE", "STRU", "MXGEPR × NGE"},
    {"TZYB", "RE", "STRU", "MXZYB × NGE"},
    {"TCRGEO TSUGEO", "DP", "STRU", "MXGEPR × NGE"},
    {"WINPAR", "RE", "SCRA", "MXWIPR × NGE"},
    {"COEFFS", "RE", "STRU", "MxCoefPr × nCoeff"},
    {"ELMCOEFF", "RE", "POST when iReDepCd > 0, else STRU", "MxCoefPr × NEL"},
    {"MBLADE", "IN", "STRU", "NpMBlade × nBladElm"},
    {"MPMBLADE MPTBLADE", "IN", "STRU", "nBladElm + 1"},
    {"MEL2BLAD MELWELD", "IN", "STRU", "NEL"},
    {"TBLADE", "RE", "POST", "NpTBlade × nBladElm"},
    {"WMILLDAT", "RE", "STRU", "MXMILLPR"},
    {"MPMPICLO", "IN", "STRU", "NLDCS + 1"},
    {"MPICELOA", "IN", "STRU", "nIceLoad + 1"},
    {"TICELOAD", "RE", "STRU", "NwIceLoa"},
    {"ELICEHIT", "RE", "STRU", "MxElIce × NEL when nEResIce > 0, else 0"},
    {"MWELDLIN", "IN", "STRU", "MXWLDLIN × nWeldLin"},
    {"MPF2SDAT", "IN", "STRU", "nF2Sdata + 1"},
    {"F2SDATA", "RE", "STRU", "NwF2Sdat"},
    {"MWLELM", "IN", "STRU", "NwMWLELM"},
    {"MPMWLELM", "IN", "STRU", "NEL + 1"},
    // Eccentricity and transformation values, applied loads, wave and wind loads, prescribed
    // motion, imperfection data (240 to 272).
    {"ECC", "RE", "S+RS", "9 × NECC"},
    {"ZLOC", "RE", "STRU", "3 × max(NTRANS, NLC)"},
    {"RNTRAN", "RE", "STRU", "9 × NTRANS"},
    {"CLOADI", "RE", "SKIP", "6 × MXLDCS × NNP + 12 × NNP"},
    {"DLOADI", "RE", "SKIP", "6 × MXLDCS × NEL + 6 × NEL"},
    {"GLOADI", "RE", "SKIP", "3 × MXLDCS"},
    {"TEMPI", "RE", "SKIP", "MXLDCS × MXTPEL × NEL + MXTPEL × NEL"},
    {"PRESSI", "RE", "SKIP", "MXLDCS × NEL + NEL"},
    {"TIMELC", "RE", "STRU", "NLCOMB"},
    {"TIMPCT", "RE", "STRU", "7 × MXLDCS + 7"},
    {"WALOPR", "DP", "SKIP when iSkipWav > 0, else STRU", "NWWALO"},
    {"WILOPR", "DP", "STRU", "NwWILO"},
    {"PRSHST", "RE", "STRU", "NwPrsHst"},
    {"TWLHYD", "RE", "S+PO", "MXHYDP × NEL"},
    {"HYCOTB", "RE", "STRU", "NwHydCof × nHydCof"},
    {"MEXHYC", "IN", "STRU", "nHydCof"},
    {"PREDIS", "RE", "STRU", "NWPRDI"},
    {"DRPDIS RPDIS DRPD RPVEL RPACC", "RE", "SKIP", "NPDOF"},
    {"PRELFO", "RE", "SKIP", "MxPrElFo × NEL"},
    {"SPRDIS", "RE", "STRU", "NwSprDis"},
    {"TIMPER", "RE", "STRU", "5 × NIMPG"},
    {"RINDEF", "RE", "STRU", "12 × NEL"},
    {"RSCPAR", "RE", "STRU", "MXRSCP × NEL"},
    {"MLOADR", "RE", "CTRL", "5 × MXLDS"},
    {"MCNODR", "RE", "CTRL", "MXCNDS"},
    {"TLCOMB", "RE", "CTRL", "5 × MXLCMB"},
    {"KMBLC", "RE", "SKIP", "2 × MXLCMB + 1"},
    {"BRDATA", "RE", "STRU", "5 × NTOTBR"},
    {"SHEDAT", "RE", "STRU", "4 × NSHELL"},
    // Element load, stress and displacement state (273 to 308).
    {"CLOADT", "RE", "POST", "6 × NNP"},
    {"TRLA", "RE", "SKIP", "54 × NEL"},
    {"DINIT DCUR", "RE", "REST", "3 × NEL"},
    {"TCORRKIN", "RE", "STRU", "6 × nKinCorr × nWavFreq"},
    {"MPKINCOR", "IN", "STRU", "nKinCorr + 1"},
    {"TKINCORR", "RE", "STRU", "NwKinCor"},
    {"MSURFIMP", "IN", "STRU", "MxSrfImp × NEL"},
    {"TSURFIMP", "RE", "STRU", "MxSrfImp × NEL"},
    {"M_AUXELM", "IN", "STRU", "MxAuxElm × NEL"},
    {"T_AUXELM", "RE", "STRU", "MxAuxElm × NEL"},
    {"WAVLOFOR", "RE", "POST", "4 × nKinPlot"},
    {"MEL2KIN", "IN", "STRU", "NEL when nWavData > 0, else 1"},
    {"TEL2KIN", "RE", "STRU", "NEL when nWavData > 0, else 1"},
    {"MNP2KIN", "IN", "STRU", "2 × NNP when nWavData > 0, else 2"},
    {"TNP2KIN", "RE", "STRU", "2 × NNP when nWavData > 0, else 2"},
    {"MHINLIM", "IN", "STRU", "2 × NEL"},
    {"BSO YSO", "RE", "POST when the input has a full-results record, else REST", "12 × NEL"},
    {"DBSO DYSO DUL EKH", "RE", "SKIP", "12 × NEL"},
    {"LAMBDA LAMINC LAMBPRE", "RE", "SKIP", "3 × NEL"},
    {"LAMBAC", "RE", "POST", "3 × NEL"},
    {"TTCC", "RE", "SKIP", "NMMCEQ"},
    {"TROT TROT_INI", "RE", "STRU", "9 × NROT"},
    {"TNROT", "RE", "POST when iDispMod > 0, else SKIP", "18 × NNP when IFLUINT > 0, else 9 × NNP"},
    {"TNROTMNT", "RE", "SKIP", "9 × NNP"},
    {"UL", "RE", "POST", "12 × NEL"},
    {"ULPRE UPLPRE", "RE", "REST", "12 × NEL"},
    {"DULENG", "RE", "SCRA", "12 × NEL"},
    // Masses and dynamic history storage (309 to 338).
    {"DYNWA", "RE", "POST", "6 × NNP when IDYNSW > 0, else 0"},
    {"VELINI", "RE", "SCRA", "7 × NNP when IDYNSW > 0, else 0"},
    {"ADMA", "RE", "STRU", "MXADPR × NEL"},
    {"TNMASS USERMASS", "RE", "STRU", "6 × NNP"},
    {"ELMBUOY", "RE", "POST", "4 × NEL"},
    {"COGMASS", "RE", "SKIP", "4 × NNP"},
    {"THYDMA", "RE", "SKIP", "6 × NNP"},
    {"MHYDMA", "IN", "SKIP", "NNP"},
    {"X_ELMASS", "RE", "STRU", "NEL"},
    {"TWNMAS", "RE", "STRU", "MxTWNMAS × NNP when nHydMDef > 0, else 0"},
    {"MWNMAS", "IN", "STRU", "NNP when nHydMDef > 0, else 0"},
    {"TWNDRG", "RE", "STRU", "MxTWNDRG × NNP when nHydXtra > 0, else 0"},
    {"TWNDMP", "RE", "STRU", "MxTWNDMP × NNP when nHydXtra > 0, else 0"},
    {"MWNDRG MWNDMP", "IN", "STRU", "NNP when nHydXtra > 0, else 0"},
    {"AVGVEL", "RE", "SKIP", "6 × NNP when NMOVAVG > 0, else 0"},
    {"TMVAVG", "RE", "SKIP", "NMOVAVG"},
    {"UMVAVG", "RE", "SKIP", "6 × NMOVAVG × NNP"},
    {"MSWAP", "IN", "SKIP", "NMOVAVG"},
    {"STORVEL STORACC HISTVEL HISTACC", "RE", "STRU", "6 × nStoHist × nStorNNP"},
    {"STORTIME STORWAVE HISTTIME HISTWAVE", "RE", "STRU", "nStoHist"},
    {"MSTOSWAP", "IN", "STRU", "nStoHist"},
    {"MSTORNNP", "IN", "STRU", "nStorNNP"},
    // Element loads and results, dents, joint data (339 to 353).
    {"RELPA", "RE", "POST", "MXELRE × NEL"},
    {"DLOADT", "RE", "REST", "6 × NEL"},
    {"CUMDLO", "RE", "POST", "6 × NEL"},
    {"TEMPT", "RE", "POST", "MXTPEL × NEL"},
    {"PRESST", "RE", "POST", "NEL"},
    {"CHKTMP", "RE", "SKIP", "MXTPEL × NEL when IFIRECHK + iPushDwn ≠ 0, else 0"},
    {"DUPL", "RE", "SKIP", "12 × NEL"},
    {"UPL", "RE", "POST", "12 × NEL"},
    {"TDENT", "RE",
     "POST when the input has a full-results record or nBoatImp + nSurfImp > 0, else REST",
     "MXDNPR × NEL"},
    {"TIMPFO", "RE", "REST", "17"},
    {"TSEADA", "RE", "REST", "5"},
    {"TUSFRA", "RE", "CTRL", "MXUFPR × NUSFRA"},
    {"USJOIN", "RE", "STRU", "10 × MxBrace × NJOINT"},
    {"XDATAJNT", "RE", "STRU", "100 × NJOINT"},
    {"BOIMPDAT", "RE", "STRU", "NwBoImpD"},
    // Piles and soil (354 to 376).
    {"MPILE", "IN", "STRU", "20 × NPILE + 20 × nInPil"},
    {"MEL2PI", "IN", "STRU", "2 × NEL"},
    {"PILGEO", "RE", "STRU", "MXPILG × NGPSIZ"},
    {"PIL_DT", "RE", "STRU", "MXPLDT × NPILDT"},
    {"SOILSU", "RE", "STRU", "MXPLDT × nSoilSu"},
    {"SOILDA", "RE", "STRU", "MXSOIL × NSOIL"},
    {"PILGRDAT", "RE", "STRU", "50 × NSOIL"},
    {"MPILEX", "IN", "SCRA", "NPILE + nInPil"},
    {"MNP2PI", "IN", "SCRA", "NNP"},
    {"PILREA", "RE", "SCRA", "6 × NPILE + 6 × nInPil"},
    {"PILEOPT", "RE", "STRU", "MxPilOpt × nPileOpt"},
    {"MPILEOPT MSOILCYC MSOILRAT", "IN", "STRU", "nPileOpt"},
    {"PILECAP", "RE", "STRU", "2 × NPILE + 2 × nInPil"},
    {"SOILCYC SOILRATE", "RE", "STRU", "3 × MxPilOpt × nPileOpt"},
    {"REACRES", "RE", "POST", "MxReaRes × NPILE + MxReaRes × nInPil + 10 × MxReaRes"},
    {"MPILEHD", "IN", "STRU", "MXPILG × NPILE + MXPILG × nInPil"},
    {"PILEINFO", "RE", "STRU", "MxPilInf × NPILE + MxPilInf × nInPil"},
    {"X_SOILDA", "RE", "STRU", "MxSoilXD × NSOIL"},
    {"MSOILMAT", "IN", "STRU", "NMA"},
    {"MINPILE", "IN", "STRU", "20 × nInPil"},
    // Other input data (377 to 390).
    {"KMBLOA", "RE", "STRU", "MXKMBLOA × NKMBLOA"},
    {"MRISNODE", "IN", "STRU", "10 × nRiser"},
    {"CFDSECT", "RE", "STRU", "10 × nCFDSect"},
    {"ICERRFIL", "IN", "STRU", "256"},
    {"VQZ_RDIS", "RE", "POST", "NEL"},
    {"STRUMASS BURSTDAT", "RE", "STRU", "10"},
    {"RWDRAG", "DP", "SKIP", "NwRwDrag"},
    {"MPMPDRAG MPFLOWLO", "IN", "STRU", "NLDCS + 1"},
    {"MELFLOW", "IN", "STRU", "MxElFlow × MxFlowPr"},
    {"FLOWDATA", "RE", "STRU", "MxElFlow × MxFlowPr"},
    {"MFLOWMAS", "IN", "STRU", "2 × MxElFlow"},
    {"FLOWMASS", "RE", "STRU", "2 × MxElFlow"},
    // Second group: super-element interfaces, joint classification, reactions, solver and work
    // vectors (391 to 407).
    {"MMMST", "IN", "STRU", "NWMMMST"},
    {"MMSLV", "IN", "STRU", "NWMMSLV"},
    {"TSIKEY", "RE", "STRU", "NSIKEY"},
    {"MJCD", "IN", "STRU", "NwMJCD"},
    {"MPMJCD", "IN", "STRU", "nConnect + 1"},
    {"MPTJPD", "IN", "STRU", "NJOINT + 1"},
    {"TJPD", "RE", "STRU", "NwTJPD"},
    {"MPTJCR", "IN", "SKIP", "nConnect + 1"},
    {"SCALEJNT", "RE", "STRU", "10 × nConnect"},
    {"REACNP", "RE", "STRU", "4 × NpReac"},
    {"MIPPAR", "IN", "STRU", "NwMIpPar"},
    {"RWL", "DP", "STRU", "NWRWL"},
    {"RWL2", "DP", "POST", "NWRWL2"},
    {"MSN2KN", "IN", "STRU", "2 × NSKIPNOD"},
    {"MSOL", "IN", "STRU", "NWSOL"},
    {"MPACCUP", "IN", "STRU", "NEL + 1"},
    {"TACCUP", "RE", "POST", "NwAccUp"},
    // Second group: element histories, element stiffness and mass data, element vectors, nodal
    // displacements, equation vectors, load lists (408 to 448).
    {"ELHIST", "RE", "S+RS", "MXELHI"},
    {"ELSTRA", "RE", "POST", "NwELSTRA"},
    {"TIPRES", "RE", "POST", "NIPRES × NwTIpRes"},
    {"ESKEL", "RE", "STRU when NEL70 + NSHELL > 0, else SKIP", "NWESEL"},
    {"RMASS", "RE", "STRU", "NWESEL when IDYNSW > 0, else 0"},
    {"ESKEL0", "RE", "SKIP", "NWESEL when NwElDamp > 0 and IDYNSW > 0, else 0"},
    {"ELDAMP", "RE", "SKIP", "NwElDamp"},
    {"DQL QL TDFLE TFLELOC", "RE", "SKIP", "NWEVEC"},
    {"TFLE", "RE", "POST", "NWEVEC"},
    {"TFLPRE", "RE", "REST", "NWEVEC"},
    {"TDULE TDUPLE", "RE", "SKIP", "NWEVEC when NNOD70 + s ≠ 0, else 0"},
    {"TULE TUPLE", "RE", "POST", "NWEVEC when NNOD70 + s ≠ 0, else 0"},
    {"DU DREAC", "RE", "SKIP", "6 × NNP"},
    {"U REAC", "RE", "POST", "6 × NNP"},
    {"UPRE PREAC", "RE", "REST", "6 × NNP"},
    {"URES U_REAL", "RE", "SCRA", "6 × NNP"},
    {"TBSO TYSO", "RE", "REST", "18 × NSHL3 + 24 × NSHL4"},
    {"TDBSO TDYSO", "RE", "SKIP", "18 × NSHL3 + 24 × NSHL4"},
    {"DR DR2 DRDAMP DRNO", "RE", "SKIP", "NEQ"},
    {"R RNO", "RE", "REST", "NEQ"},
    {"MPLOADS", "IN", "STRU", "NLDCS + 1"},
    // The load lists take the sizes of the current call; MPTLOA is their
    // pointer list, one entry longer than the list it points into.
    {"MLOANOS MLOADTYP", "IN", "STRU", "NwLoArr"},
    {"MPTLOA", "IN", "STRU", "NwLoArr + 1"},
    {"TLOA", "RE", "STRU", "NwTLoa"},
    {"CONNRES", "DP", "POST", "MxConRes × nConnect"},
    // Second group: dynamics, iteration vectors, eigenmodes, global results, mid-span hinges,
    // stiffness, restart state (449 to 489).
    {"UBALNP", "RE", "POST when the input has a full-results record, else SKIP", "6 × NNP"},
    {"VELNP ACCNP", "RE", "POST when the input has a full-results record, else SKIP",
     "6 × NNP when IDYNSW > 0, else 0"},
    {"DYNA DYNV DYNAN DREFF TOTLOA", "RE", "REST", "NEQ when IDYNSW > 0, else 0"},
    {"DYNA_AVG", "RE", "REST", "NEQ when IDYNSW > 0 and iSyrpAcc > 0, else 0"},
    {"DYNVPRE", "RE", "SKIP", "NEQ when IDYNSW > 0, else 0"},
    {"SMASS TKBCK TKPRE", "RE", "SKIP", "NTK when IDYNSW > 0, else 0"},
    {"RDIINC RLOINC RDITRY RNOINC DUI", "RE", "SKIP", "NEQ"},
    {"WAVE_TS", "RE", "SKIP", "nTS_Wave"},
    {"TEIVEC", "RE", "SKIP", "MXEIG × NEQ"},
    {"TEIVNO", "RE", "SKIP", "6 × MXEIG × NNP"},
    {"TLSPEC", "RE", "CTRL", "MXLDPR × MXLSPC"},
    {"TGLRES", "RE", "GLOB", "MXGLPR × MXSTEP"},
    {"ACMENG", "RE", "GLOB", "MXENGP × MXSTEP"},
    {"STATUS", "RE", "GLOB", "MXSTA1 × MXSTA2 × MXSTA3"},
    {"TMIDU TMIDPL TMIDFO", "RE", "POST", "6 × NEL"},
    {"TMIDYS TMIDBS", "RE", "POST when the input has a full-results record, else SKIP", "6 × NEL"},
    {"REXTRA", "RE", "SKIP", "MXELRX × MX2DEL"},
    {"EIGPER", "RE", "EXCL", "MXEIG"},
    {"EIGMOD", "RE", "EXCL", "6 × MXEIG × NNP"},
    {"SKIE SMIE SCIE", "RE", "SKIP", "6 × NNP × NPDOF"},
    {"TK", "RE", "SKIP", "NTK"},
    {"C0DAMP C0DMPPRE", "RE", "SKIP", "NTK when IDYNSW > 0 and iSysDamp > 0, else 0"},
    {"THIRES", "RE", "REST", "1"},
    {"RSTATE", "IN", "REST", "1"},
};

// The booking order, ten arrays a line.
const char* const kBookingOrder[] = {
    "MNPEX MXAFNP MNELNP MNELNP_0 MELNP MELNP_0 MEQN NPSO MADOF MNT",
    "MOPTNP MPDOFS MNKEEP MFATNP MSOILN MLOCNMAS MELEX MELTYP MELMAT MELLOC",
    "MELGEO MELMOD MELADD MPIRRW MELBUC MELDIV MDL2NL MELINT MELGROUT MELTRANS",
    "MELDAMP MELDAMG MDAMDEF ELMDAMG DAMDEF MPMASS MNPC MNPC_0 MELECC MPSUB",
    "MPSUB2 MELSUB TELSUB MELFIX MEXFIX MATINV MSI MHITFO HITFOR MSIREC",
    "TSIREC MEVREC TEVREC PFPANG ICGRUP ICEGR MEGR MMGNOD MMGRUP MPMEGR",
    "MPMGRP MPGNOD ICNSET MNSET SETLENGT MEXNSET MPMNSET TELRES MELRES ICERES",
    "MPERES TNPRES MNPRES ICNRES SPRDMP MPDMPDEP DAMPDEP DAMPDATA MEXDAMP SPRFRC",
    "CTRLDATA WGHTDATA TMOVMASS MMOVMASS TMAGDAT MEXMAG MPMAGDAT BUCKINFO MELHIN MELIMP",
    "MELSO MPMNPC MPMNPC_0 MELPAS MELACT MELPRS MELNOD MEMBIMP MATYP MEXMAT",
    "MASORT MEXSHP MSHPSO MPTAMD MEXDEP MATDEP CTRLOA LOAHST TIMHST MEXHST",
    "MGETYP MSUTYP MEXGEO MGESOR NBOUN MNODBOU MTCEQ MMCEQ MPMCEQ MCOMB",
    "MLOADI MCNODI IEXNP MEXECC MEXLOC MEXTRA MEXLOA MLOTYP ICLOTY MPMPPD",
    "MPPRDI MPMPWL MPMPWILO MPMPPH MPWALO MPWILO MPPHST MPMPSPDI MPSPRDIS MPDYNR",
    "MDYNR RWDYNR MXWAMXLO MXWIMXLO MPDTYP MPRAORW MVESSNOD MVESSELM VESSDIR VESSPOS",
    "RAORW ACCFIELD MACCF_LC OCCURS OCC_PACK TERMCTR MCHKTERM MEXIMP MIMPTY MIMPCT",
    "MFDINOD FDI_LOAT REAC_FDI CLT_FDI NDTRAN MPAR EIGENPAR MSHPAR MBRGRP MPBRDA",
    "MSHEBR MCHELM MNENOD MJNTFORM MJNTDA MJNGAP MJNTOPT MPJIM MPDIV TJIM",
    "TDIV TRC MNFNP MEVENT MMFAIL MPXTRA MMFOLD MMFC MMFCO MCYCL",
    "MFRACT MFRACT2 MNUNLO MPESEL MPEVEC MPELHI MPSTRA MELPART MPARTINF ICPARTID",
    "MPMIPPAR MPTIPRES ICIRES MPELDAMP MSC MLSPEC MGLRES TCOORD TCOORD_0 YLOC",
    "TMAPA TAMD THAPA FRACPA TSHPCH TMPDEP TGEPA TZYB TCRGEO TSUGEO",
    "WINPAR COEFFS ELMCOEFF MBLADE MPMBLADE MPTBLADE MEL2BLAD TBLADE WMILLDAT MPMPICLO",
    "MPICELOA TICELOAD ELICEHIT MWELDLIN MELWELD MPF2SDAT F2SDATA MWLELM MPMWLELM ECC",
    "ZLOC RNTRAN CLOADI DLOADI GLOADI TEMPI PRESSI TIMELC TIMPCT WALOPR",
    "WILOPR PRSHST TWLHYD HYCOTB MEXHYC PREDIS DRPDIS RPDIS DRPD RPVEL",
    "RPACC PRELFO SPRDIS TIMPER RINDEF RSCPAR MLOADR MCNODR TLCOMB KMBLC",
    "BRDATA SHEDAT CLOADT TRLA DINIT DCUR TCORRKIN MPKINCOR TKINCORR MSURFIMP",
    "TSURFIMP M_AUXELM T_AUXELM WAVLOFOR MEL2KIN TEL2KIN MNP2KIN TNP2KIN MHINLIM BSO",
    "DBSO YSO DYSO LAMBDA LAMINC LAMBAC LAMBPRE TTCC TROT TROT_INI",
    "TNROT TNROTMNT DUL UL ULPRE UPLPRE DULENG EKH DYNWA VELINI",
    "ADMA TNMASS USERMASS ELMBUOY COGMASS THYDMA MHYDMA X_ELMASS TWNMAS MWNMAS",
    "TWNDRG TWNDMP MWNDRG MWNDMP AVGVEL TMVAVG UMVAVG MSWAP STORVEL STORACC",
    "STORTIME STORWAVE MSTOSWAP MSTORNNP HISTVEL HISTACC HISTTIME HISTWAVE RELPA DLOADT",
    "CUMDLO TEMPT PRESST CHKTMP DUPL UPL TDENT TIMPFO TSEADA TUSFRA",
    "USJOIN XDATAJNT BOIMPDAT MPILE MEL2PI PILGEO PIL_DT SOILSU SOILDA PILGRDAT",
    "MPILEX MNP2PI PILREA PILEOPT MPILEOPT PILECAP SOILCYC MSOILCYC SOILRATE MSOILRAT",
    "REACRES MPILEHD PILEINFO X_SOILDA MSOILMAT MINPILE KMBLOA MRISNODE CFDSECT ICERRFIL",
    "VQZ_RDIS STRUMASS RWDRAG MPMPDRAG MPFLOWLO MELFLOW FLOWDATA BURSTDAT MFLOWMAS FLOWMASS",
    "MMMST MMSLV TSIKEY MJCD MPMJCD MPTJPD TJPD MPTJCR SCALEJNT REACNP",
    "MIPPAR RWL RWL2 MSN2KN MSOL MPACCUP TACCUP ELHIST ELSTRA TIPRES",
    "ESKEL RMASS ESKEL0 ELDAMP DQL QL TDFLE TFLE TFLPRE TFLELOC",
    "TDULE TULE TDUPLE TUPLE DU U UPRE URES U_REAL TBSO",
    "TDBSO TYSO TDYSO DR DR2 DRDAMP R DRNO RNO REAC",
    "DREAC PREAC MPLOADS MLOANOS MLOADTYP MPTLOA TLOA CONNRES UBALNP VELNP",
    "ACCNP DYNA DYNA_AVG DYNV DYNVPRE DYNAN DREFF TOTLOA SMASS RDIINC",
    "RLOINC RDITRY RNOINC WAVE_TS DUI TEIVEC TEIVNO TLSPEC TGLRES ACMENG",
    "STATUS TMIDU TMIDPL TMIDFO TMIDYS TMIDBS REXTRA EIGPER EIGMOD SKIE",
    "SMIE SCIE TK TKBCK TKPRE C0DAMP C0DMPPRE THIRES RSTATE",
};

std::vector<std::string> booking_order() {
  std::vector<std::string> out;
  for (const char* line : kBookingOrder)
    for (std::string& n : words_of(line)) out.push_back(std::move(n));
  return out;
}

// ---- The model ------------------------------------------------------------------

// The named parameters that the sizing pass leaves in MSTRU, for a model of
// 11 nodes and 8 elements (allocation sizes) with every option switched on.
const std::pair<const char*, I> kParameters[] = {
    {"NELZON", 2},    {"NELPIL", 2},    {"NPILE", 2},     {"NSOIL", 19},    {"MXSOIL", 36},
    {"MXPILG", 16},   {"MXPLDT", 33},   {"NPILDT", 13},   {"NELSUB", 30},   {"MXDNPR", 6},
    {"NBLFIX", 10},   {"NWMPPD", 27},   {"NWPRDI", 7},    {"NWMPWL", 24},   {"NWWALO", 4},
    {"NPDOF", 21},    {"MXWIPR", 38},   {"MXHYDP", 18},   {"NEL70", 1},     {"NNOD70", 2},
    {"NAMD", 2},      {"MXENGP", 35},   {"NDYNRES", 15},  {"NWMDYNR", 32},  {"NWRWDYNR", 12},
    {"NWRWL", 29},    {"NWRWL2", 9},    {"MXESUB", 26},   {"NSI", 2},       {"NSIKEY", 6},
    {"NWMMMST", 23},  {"NWMMSLV", 3},   {"NELRES", 20},   {"NNPRES", 37},   {"nConnect", 17},
    {"NwMJCD", 34},   {"NwTJPD", 14},   {"MXSIREC", 31},  {"MXEVREC", 11},  {"MXEVTPR", 28},
    {"nSprDamp", 1},  {"nSprForc", 1},  {"MxSprDmp", 8},  {"MXSPRFRC", 25}, {"NSKIPNOD", 5},
    {"MXICEGPR", 22}, {"MXGRUP", 2},    {"NwMMGRUP", 19}, {"NwMMGNOD", 36}, {"NwMEGR", 16},
    {"NMOVAVG", 2},   {"MXSIRCPR", 33}, {"IFLUINT", 1},   {"NKMM", 1},      {"NpReac", 13},
    {"nFatNp", 30},   {"NKMBLOA", 10},  {"MXKMBLOA", 27}, {"IFIRECHK", 1},  {"NwHydCof", 7},
    {"nHydCof", 24},  {"nSoilSu", 4},   {"nGapSpec", 21}, {"NwELSTRA", 38}, {"LabLen", 8},
    {"NwBoImpD", 18}, {"nCFDSect", 35}, {"nRiser", 15},   {"NwLoArr", 30},  {"NwTLoa", 200},
    {"iWavMax", 1},   {"iWinMax", 1},   {"IceMax", 1},    {"MxJntOpt", 32}, {"nUsrPart", 12},
    {"NIPRES", 29},   {"NwMIpPar", 9},  {"NwTIpRes", 26}, {"iSysDamp", 1},  {"NwElDamp", 5},
    {"nCoeff", 6},    {"MxCoefPr", 23}, {"NwMpWiLo", 3},  {"NwWILO", 20},   {"iDispMod", 1},
    {"nBladElm", 37}, {"MXMILLPR", 17}, {"NpMBlade", 34}, {"NpTBlade", 14}, {"MxEResTy", 31},
    {"nDampDep", 11}, {"MxDmpDep", 28}, {"MxCtrlPr", 8},  {"nControl", 2},  {"nIceLoad", 25},
    {"NwIceLoa", 5},  {"MxElIce", 22},  {"nEResIce", 1},  {"iSkipWav", 1},  {"nWeldLin", 2},
    {"MXWLDLIN", 19}, {"nF2Sdata", 36}, {"NwF2Sdat", 16}, {"nBoatImp", 1},  {"nSurfImp", 1},
    {"nDmpData", 33}, {"MxDmpDat", 13}, {"NwMWLELM", 30}, {"nWghPack", 10}, {"MxWghtPr", 27},
    {"nMag", 7},      {"NwMagDat", 24}, {"nAccFld", 2},   {"MxAccFld", 4},  {"nOccurs", 21},
    {"MxOccPr", 38},  {"iSyrpAcc", 1},  {"nTS_Wave", 18}, {"nStoHist", 35}, {"nStorNNP", 15},
    {"nMembImp", 32}, {"MxBucInf", 12}, {"nPileOpt", 29}, {"MxPilOpt", 9},  {"iNonStru", 1},
    {"MxSoilXD", 26}, {"iReDepCd", 1},  {"MxConRes", 6},  {"nRAOPack", 23}, {"NwRAORW", 3},
    {"nVessel", 20},  {"nInTDep", 37},  {"NwPrsHst", 17}, {"NwMpPHst", 34}, {"iPlatEdg", 1},
    {"MxBrace", 14},  {"MxReaRes", 31}, {"MxPilInf", 11}, {"MxDamgPr", 28}, {"MxDamDef", 8},
    {"nDamDef", 25},  {"iPushDwn", 1},  {"NwKinCor", 5},  {"nKinCorr", 22}, {"nWavFreq", 2},
    {"MxSrfImp", 19}, {"MxAuxElm", 36}, {"NwRwDrag", 16}, {"MxFlowPr", 33}, {"MxElFlow", 13},
    {"NwAccUp", 30},  {"MxPrElFo", 10}, {"nUsrTerm", 27}, {"MxUsrTrm", 7},  {"nNSet", 24},
    {"NwMNSET", 4},   {"nHydMDef", 1},  {"nHydXtra", 1},  {"nInPil", 21},   {"NwMpSpDi", 38},
    {"NwSprDis", 18}, {"iForDisp", 1},  {"NelFdi", 35},   {"nIntPart", 15}, {"MxTWNMAS", 32},
    {"nKinPlot", 12}, {"nWavData", 1},  {"MxTWNDRG", 29}, {"MxTWNDMP", 9},  {"NELSIZ", 8},
    {"NNPSIZ", 11},   {"NGESIZ", 5},    {"NMASIZ", 4},    {"NECSIZ", 3},    {"NTRSIZ", 4},
    {"NLCSIZ", 2},    {"NGPSIZ", 2},    {"NWESEL", 120},  {"NWEVEC", 96},
};

// Options switched off for the plain model.
const char* const kOptions[] = {
    "IFLUINT",  "IFIRECHK", "iWavMax",  "iWinMax",  "IceMax",   "iSysDamp", "iDispMod", "iSkipWav",
    "iSyrpAcc", "iNonStru", "iReDepCd", "iPlatEdg", "iPushDwn", "iForDisp", "NSI",      "nSprDamp",
    "nSprForc", "nControl", "NELPIL",   "nEResIce", "nBoatImp", "nSurfImp", "nHydMDef", "nHydXtra",
    "NMOVAVG",  "nWavData", "nAccFld",  "NwElDamp", "NEL70",    "NNOD70",
};

// The shared size and limit words of the same model (NNP ... NLC are the
// model counts, which the allocation values replace while NEWMAN books).
const std::pair<const char*, I> kShared[] = {
    {"NNP", 9},    {"NEL", 7},    {"NMA", 3},      {"NGE", 2},     {"NECC", 1},    {"NTRANS", 2},
    {"NLC", 1},    {"NBEAM", 6},  {"NSPRNG", 3},   {"NSHELL", 1},  {"NIMPG", 2},   {"NLDCS", 3},
    {"NROT", 5},   {"NLDP", 2},   {"NCEQ", 2},     {"NMMCEQ", 6},  {"NWMNPC", 16}, {"NSHL3", 1},
    {"NSHL4", 2},  {"NDEPCY", 2}, {"NTOTBR", 3},   {"NLCOMB", 2},  {"NEQ", 48},    {"NTK", 300},
    {"MXELNP", 4}, {"MXLDCS", 5}, {"MXTPEL", 3},   {"NJOINT", 2},  {"NSHPCH", 2},  {"NUSFRA", 2},
    {"MXUFPR", 3}, {"NTHIST", 2}, {"MXTHST", 6},   {"MXMAPR", 11}, {"MXGEPR", 13}, {"MXLCMB", 4},
    {"MXLDS", 6},  {"MXCNDS", 5}, {"MXSTEP", 7},   {"MXLSPC", 3},  {"MXELHI", 50}, {"MXRSCP", 4},
    {"MXEIG", 2},  {"MXGLPR", 9}, {"MXLDPR", 5},   {"MXHAPR", 6},  {"MXZYB", 3},   {"MXTHPR", 4},
    {"MXDPPR", 5}, {"MXELRE", 7}, {"MXELRX", 606}, {"MXADPR", 3},  {"MXAMPR", 50}, {"MXSTA1", 2},
    {"MXSTA2", 3}, {"MXSTA3", 4}, {"IDYNSW", 1},
};

// The words of the shared records that hold those counts.
std::vector<std::pair<std::string, std::int32_t*>> shared_words() {
  ModelSizes& s = sizcom();
  CapacityLimits& m = maxcom();
  return {
      {"NNP", &s.NNP},       {"NEL", &s.NEL},       {"NMA", &s.NMA},
      {"NGE", &s.NGE},       {"NECC", &s.NECC},     {"NTRANS", &s.NTRANS},
      {"NLC", &s.NLC},       {"NBEAM", &s.NBEAM},   {"NSPRNG", &s.NSPRNG},
      {"NSHELL", &s.NSHELL}, {"NIMPG", &s.NIMPG},   {"NLDCS", &s.NLDCS},
      {"NROT", &s.NROT},     {"NLDP", &s.NLDP},     {"NCEQ", &s.NCEQ},
      {"NMMCEQ", &s.NMMCEQ}, {"NWMNPC", &s.NWMNPC}, {"NSHL3", &s.NSHL3},
      {"NSHL4", &s.NSHL4},   {"NDEPCY", &s.NDEPCY}, {"NTOTBR", &s.NTOTBR},
      {"NLCOMB", &s.NLCOMB}, {"NEQ", &s.NEQ},       {"NTK", &s.NTK},
      {"MXELNP", &s.MXELNP}, {"MXLDCS", &s.MXLDCS}, {"MXTPEL", &s.MXTPEL},
      {"NJOINT", &s.NJOINT}, {"NSHPCH", &s.NSHPCH}, {"NUSFRA", &s.NUSFRA},
      {"MXUFPR", &s.MXUFPR}, {"NTHIST", &m.NTHIST}, {"MXTHST", &m.MXTHST},
      {"MXMAPR", &m.MXMAPR}, {"MXGEPR", &m.MXGEPR}, {"MXLCMB", &m.MXLCMB},
      {"MXLDS", &m.MXLDS},   {"MXCNDS", &m.MXCNDS}, {"MXSTEP", &m.MXSTEP},
      {"MXLSPC", &m.MXLSPC}, {"MXELHI", &m.MXELHI}, {"MXRSCP", &m.MXRSCP},
      {"MXEIG", &m.MXEIG},   {"MXGLPR", &m.MXGLPR}, {"MXLDPR", &m.MXLDPR},
      {"MXHAPR", &m.MXHAPR}, {"MXZYB", &m.MXZYB},   {"MXTHPR", &m.MXTHPR},
      {"MXDPPR", &m.MXDPPR}, {"MXELRE", &m.MXELRE}, {"MXELRX", &m.MXELRX},
      {"MXADPR", &m.MXADPR}, {"MXAMPR", &m.MXAMPR}, {"MXSTA1", &m.MXSTA1},
      {"MXSTA2", &m.MXSTA2}, {"MXSTA3", &m.MXSTA3}, {"IDYNSW", &swtcom().IDYNSW},
  };
}

// A model: the parameters of MSTRU, the shared words, and the input records
// that choose store classes.
struct Model {
  Values parameters;
  Values shared;
  I full_results = 0;   // XQORFULL records
  I spud_records = 0;   // MSPUD records
  I solver_words = 37;  // NWSOL, put by the solver set-up

  static Model with_every_option() {
    Model m;
    for (const auto& [name, value] : kParameters) m.parameters[name] = value;
    for (const auto& [name, value] : kShared) m.shared[name] = value;
    m.full_results = 1;
    m.spud_records = 2;
    return m;
  }
  static Model plain_static() {
    Model m = with_every_option();
    for (const char* name : kOptions) m.parameters[name] = 0;
    m.shared["IDYNSW"] = 0;
    m.shared["NSHELL"] = 0;
    m.full_results = 0;
    m.spud_records = 0;
    return m;
  }

  static Model plain_static_with_records() {
    Model m = plain_static();
    m.full_results = 2;
    m.spud_records = 1;
    return m;
  }

  I p(const char* name) const { return parameters.at(name); }
  I sh(const char* name) const { return shared.at(name); }

  // The load-list room one call adds, by the allocation values.
  std::pair<I, I> load_list_room() const {
    const I nnp = p("NNPSIZ");
    const I a = p("NELSIZ") + nnp;
    I items = p("iWavMax") > 0 ? a * 3 : a;
    I values = p("iWavMax") > 0 ? 18 * a : 6 * a;
    if (p("iWinMax") > 0) items += a, values += 6 * a;
    if (p("IceMax") > 0) items += a, values += 6 * a;
    if (p("nAccFld") > 0) items += 6 * nnp * p("nAccFld"), values += 6 * nnp * p("nAccFld");
    if (p("iNonStru") > 0) items += 6 * nnp, values += 6 * nnp;
    return {items, values};
  }

  // Every value a rule reads while the arrays are booked: the allocation
  // values in place of the seven model counts, the load-list sizes with the
  // room added once, the mid-span hinge count and the input records.
  Values rule_values(I mx2del) const {
    Values v = parameters;
    for (const auto& [name, value] : shared) v[name] = value;
    v["NNP"] = p("NNPSIZ");
    v["NEL"] = p("NELSIZ");
    v["NECC"] = p("NECSIZ");
    v["NTRANS"] = p("NTRSIZ");
    v["NLC"] = p("NLCSIZ");
    v["NMA"] = p("NMASIZ") + (p("IFIRECHK") != 0 ? p("NELSIZ") : 0) +
               (p("iPushDwn") != 0 ? p("NELSIZ") : 0);
    v["NGE"] = p("NGESIZ") + (p("iPlatEdg") > 0 ? sh("NBEAM") : 0) +
               (p("iPushDwn") != 0 ? p("NELZON") + sh("NBEAM") : 0);
    const auto [items, values] = load_list_room();
    v["NwLoArr"] = p("NwLoArr") + items;
    v["NwTLoa"] = p("NwTLoa") + values;
    v["NWSOL"] = solver_words;
    v["MX2DEL"] = mx2del;
    v["FULL"] = full_results;
    v["s"] = spud_records > 0 ? sh("NSPRNG") : 0;
    return v;
  }
};

// ---- The work array as the main routine sets it up ---------------------------------

class ModelArrayAllocation : public ::testing::Test {
 protected:
  static constexpr int kUnit = 74;
  static constexpr std::int32_t kWords = 2500000;

  void SetUp() override {
    saved_records_ = process_records();
    saved_cursor_ = rextra_cursor();
    path_ = (std::filesystem::temp_directory_path() /
             ("zanto_model_arrays_" + std::to_string(::getpid()) + ".txt"))
                .string();
    std::filesystem::remove(path_);
    ASSERT_EQ(unit_open(kUnit, OpenSpec{path_, OpenStatus::New}), 0);
    unitcm().LPU = kUnit;
    for (const char* keyword : {"XQORFULL", "MSPUD", "SPUDMAT"}) {
      int slot = 0, flag = 0;
      GTIDEN(keyword, slot, 0, flag);
      ASSERT_GT(slot, 0) << keyword;
      slots_[keyword] = slot;
    }
  }
  void TearDown() override {
    arpnts() = ArrayStartIndexes{};
    process_records() = saved_records_;
    rextra_cursor() = saved_cursor_;
    unit_close(kUnit, true);
  }

  std::int32_t* w() { return iwa_.data(); }
  double* rw() { return reinterpret_cast<double*>(iwa_.data()); }
  std::int32_t* mstru() { return w() + (arpnts().MSTRU - 1); }

  // Start-up of a run: the store with 1000 slots (data area kept as it is),
  // the register over the catalogue, the control arrays, the parameter store
  // with the work-array size and the read-in share, and a filler of `filler`
  // words in front of the model arrays.
  void start(std::int32_t words = kWords, I read_in_share = 90, std::int32_t filler = 0,
             std::int32_t dirt = 0) {
    arpnts() = ArrayStartIndexes{};
    iwa_.assign(static_cast<std::size_t>(words), dirt);
    std::int32_t ierr = 0;
    DMSOPN_32(w(), words, -1000, 0, kUnit, ierr);
    ARINIT(w(), kArrayCatalogue, 8, MXNAMS, 0, kUnit, ierr);
    ARPOIN(w(), "NUMRAF", arpnts().NUMRAF, kUnit, ierr);
    ARPOIN(w(), "KEYRAF", arpnts().KEYRAF, kUnit, ierr);
    ARBOOK(w(), "MSTRU", arpnts().MSTRU, 6010, "CTRL", "IN", kUnit, ierr);
    ARBOOK(w(), "ICTEXT", arpnts().ICTEXT, 5120, "CTRL", "IN", kUnit, ierr);
    std::int32_t p = 0;
    ARBOOK(w(), "ICRPRE", p, 256, "STRU", "IN", kUnit, ierr);
    ARBOOK(w(), "ICFILE", p, 2560, "STRU", "IN", kUnit, ierr);
    ARBOOK(w(), "XWL", p, 100000, "STRU", "DP", kUnit, ierr);
    ARBOOK(w(), "ICGRES", p, 40 * 37, "STRU", "IN", kUnit, ierr);
    if (filler > 0) ARBOOK(w(), "MSCRA", p, filler, "SCRA", "IN", kUnit, ierr);
    ASSERT_EQ(ierr, 0);
    STROPN(mstru(), 6010, 1, 1, kUnit, ierr);
    PTSTRU(mstru(), "NIWORK", words, kUnit, ierr);
    PTSTRU(mstru(), "iIWFrac", static_cast<int>(read_in_share), kUnit, ierr);
    ASSERT_EQ(ierr, 0);
    occurrences_.fill(0);
  }

  // What the sizing pass and the input reading leave for NEWMAN.
  void give(const Model& m) {
    int ierr = 0;
    for (const auto& [name, value] : m.parameters)
      PTSTRU(mstru(), name, static_cast<int>(value), kUnit, ierr);
    PTSTRU(mstru(), "NWSOL", static_cast<int>(m.solver_words), kUnit, ierr);
    ASSERT_EQ(ierr, 0);
    for (const auto& [name, word] : shared_words())
      *word = static_cast<std::int32_t>(m.sh(name.c_str()));
    occurrences_[static_cast<std::size_t>(slots_["XQORFULL"] - 1)] =
        static_cast<std::int32_t>(m.full_results);
    occurrences_[static_cast<std::size_t>(slots_["MSPUD"] - 1)] =
        static_cast<std::int32_t>(m.spud_records);
  }

  std::int32_t newman(std::int32_t mode) {
    std::int32_t ierr = 99;
    NEWMAN(w(), rw(), occurrences_.data(), mode, ierr);
    return ierr;
  }

  I parameter(std::string_view name) { return param_int(mstru(), name, kUnit); }

  struct Booked {
    std::int32_t len = -1;
    std::string cls, type;
  };
  Booked booked(std::string_view name) {
    Booked b;
    std::int32_t slot = 0, itype = 0, nwpi = 0, iclass = 0, s1 = 0, s2 = 0, s3 = 0, single = 0;
    std::int32_t ierr = 0;
    ARKEYS(w(), name, 0, slot, itype, nwpi, b.len, iclass, s1, s2, s3, single, b.cls, b.type, kUnit,
           ierr);
    if (ierr != 0) b.len = -1;
    return b;
  }
  // Word 10 of the array's register record: its position / 100, 0 for
  // scratch arrays.
  std::int32_t position_word(std::string_view name) {
    std::int32_t num = 0, ierr = 0;
    ARNUMB(w(), name, num, kUnit, ierr);
    return w()[arpnts().KEYRAF - 1 + (num - 1) * 10 + 9];
  }
  // Start word of an array in the store (-1 when it is not defined).
  std::int32_t start_word(std::string_view name) { return DMSIFN(w(), name, 3); }
  bool has_storage(std::string_view name) { return start_word(name) > 0; }

  // The first free word just before REXTRA was booked: the word after the
  // last array booked before it (an empty array takes one word).
  I free_word_before_rextra() {
    const I start = start_word("TMIDBS");
    const I len = DMSIFN(w(), "TMIDBS", 1);
    return start + (len > 0 ? 2 * len : 1);
  }
  static I mid_span_hinges(I niwork, I first_free, I mxelrx, I beams) {
    I m = (niwork - first_free) / mxelrx / 2 / 2;
    if (m < 0) m = 0;
    return std::max<I>(10, std::min(beams, m));
  }

  Lines take() {
    unit_flush(kUnit);
    Lines all;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())), all.end());
    seen_ = all.size();
    return fresh;
  }

  std::vector<std::int32_t> iwa_;
  std::array<std::int32_t, kIdentifierTableSize> occurrences_{};
  std::map<std::string, int> slots_;
  ProcessRecords saved_records_;
  std::int32_t saved_cursor_ = 0;
  std::string path_;
  std::size_t seen_ = 0;
};

// ---- Every array of the table ------------------------------------------------------

TEST_F(ModelArrayAllocation, BooksEveryArrayWithTheTypeClassAndLengthOfItsRule) {
  struct Case {
    const char* what;
    Model model;
    std::vector<std::int32_t> modes;
  };
  const Case cases[] = {
      {"dynamic model with every option, new run", Model::with_every_option(), {1, 4}},
      {"static model without options, new run", Model::plain_static(), {1, 4}},
      {"dynamic model with every option, restart", Model::with_every_option(), {11}},
      {"static model without options, restart", Model::plain_static(), {11}},
      {"static model with spud-can and full-results records",
       Model::plain_static_with_records(),
       {1, 4}},
  };
  const std::vector<std::string> order = booking_order();
  ASSERT_EQ(order.size(), 489u);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    give(c.model);
    for (std::int32_t mode : c.modes) ASSERT_EQ(newman(mode), 0) << "mode " << mode;

    const I mx2del = mid_span_hinges(kWords, free_word_before_rextra(), c.model.sh("MXELRX"),
                                     c.model.sh("NBEAM") - c.model.p("NKMM"));
    const Values values = c.model.rule_values(mx2del);
    std::map<std::string, const TableRow*> row_of;
    for (const TableRow& row : kTable)
      for (const std::string& name : words_of(row.names)) {
        EXPECT_EQ(row_of.count(name), 0u) << name << " in two rows";
        row_of[name] = &row;
      }
    EXPECT_EQ(row_of.size(), 489u);

    std::int32_t previous_start = 0;
    int recorded = 0;
    for (const std::string& name : order) {
      SCOPED_TRACE(name);
      ASSERT_EQ(row_of.count(name), 1u);
      const TableRow& row = *row_of[name];
      const Booked b = booked(name);
      EXPECT_EQ(b.len, Rule(row.length, values).length());
      // The register keeps scratch arrays under class code 0, which it
      // reports as "SKIP", and keeps no position for them.
      const std::string cls = Rule(row.cls, values).store_class();
      EXPECT_EQ(b.cls, cls == "SCRA" ? "SKIP" : cls);
      if (cls == "SCRA") {
        EXPECT_EQ(position_word(name), 0);
      } else {
        EXPECT_GT(position_word(name), 0);
      }
      EXPECT_EQ(b.type, row.type);
      // Booked one after the other at the first free word: in table order.
      EXPECT_GT(start_word(name), previous_start);
      previous_start = start_word(name);
      // Recorded arrays have their start index in the record.
      for (const ArrayStartIndexField& f : arpnts_fields())
        if (f.name == name) {
          ++recorded;
          std::int32_t ierr = 0;
          EXPECT_EQ(arpnts().*f.field, ARGTIP(w(), name, 0, ierr));
        }
    }
    EXPECT_EQ(recorded, 200);
    // The model counts are back, and the sizes of the current call are in MSTRU.
    for (const auto& [name, word] : shared_words())
      EXPECT_EQ(*word, c.model.sh(name.c_str())) << name;
    EXPECT_EQ(sizcom().MX2DEL, mx2del);
    EXPECT_EQ(parameter("NMAALLOC"), values.at("NMA"));
    EXPECT_EQ(parameter("NwLoArr"), values.at("NwLoArr"));
    EXPECT_EQ(parameter("NwTLoa"), values.at("NwTLoa"));
    EXPECT_EQ(sizcom().NEL70, c.model.p("NEL70"));
    EXPECT_EQ(sizcom().NNOD70, c.model.p("NNOD70"));
    EXPECT_EQ(sizcom().NAMD, c.model.p("NAMD"));
    EXPECT_EQ(maxcom().MXDNPR, c.model.p("MXDNPR"));
  }
}

TEST_F(ModelArrayAllocation, DynamicArraysAreEmptyInAStaticRun) {
  start();
  give(Model::plain_static());
  ASSERT_EQ(newman(1), 0);
  ASSERT_EQ(newman(4), 0);
  for (const char* name :
       {"DYNWA",  "VELINI",   "VELNP",  "ACCNP",  "DYNA",   "DYNV",  "DYNVPRE", "DYNAN",
        "DREFF",  "TOTLOA",   "SMASS",  "RMASS",  "TKBCK",  "TKPRE", "C0DAMP",  "C0DMPPRE",
        "ESKEL0", "DYNA_AVG", "MHITFO", "HITFOR", "MSIREC", "TSIREC"}) {
    EXPECT_EQ(booked(name).len, 0) << name;
    EXPECT_TRUE(has_storage(name)) << name;  // booked all the same
  }
  // Without full results the classes of the full-results rows fall back.
  const std::pair<const char*, const char*> fallbacks[] = {
      {"MELHIN", "CTRL"}, {"BSO", "REST"},    {"YSO", "REST"},
      {"TDENT", "REST"},  {"UBALNP", "SKIP"}, {"VELNP", "SKIP"},
      {"ACCNP", "SKIP"},  {"TMIDYS", "SKIP"}, {"TMIDBS", "SKIP"},
  };
  for (const auto& [name, cls] : fallbacks) EXPECT_EQ(booked(name).cls, cls) << name;
}

// ---- Load-list room ------------------------------------------------------------------

TEST_F(ModelArrayAllocation, LoadListRoomFollowsTheLoadOptions) {
  struct Case {
    const char* what;
    I wave, wind, ice, fields, non_structural;
    I items, values;  // room for 11 nodes and 8 elements (a = 19)
  };
  const Case cases[] = {
      {"no environmental loads", 0, 0, 0, 0, 0, 19, 6 * 19},
      {"wave maxima", 1, 0, 0, 0, 0, 3 * 19, 18 * 19},
      {"wind and ice maxima", 0, 1, 1, 0, 0, 3 * 19, 18 * 19},
      {"two acceleration fields", 0, 0, 0, 2, 0, 19 + 6 * 11 * 2, 6 * 19 + 6 * 11 * 2},
      {"non-structural masses", 0, 0, 0, 0, 1, 19 + 6 * 11, 6 * 19 + 6 * 11},
      {"everything", 1, 1, 1, 2, 1, 5 * 19 + 12 * 11 + 6 * 11, 30 * 19 + 12 * 11 + 6 * 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m = Model::plain_static();
    m.parameters["iWavMax"] = c.wave;
    m.parameters["iWinMax"] = c.wind;
    m.parameters["IceMax"] = c.ice;
    m.parameters["nAccFld"] = c.fields;
    m.parameters["iNonStru"] = c.non_structural;
    ASSERT_EQ(m.load_list_room(), std::make_pair(c.items, c.values));
    start();
    give(m);
    ASSERT_EQ(newman(1), 0);
    EXPECT_EQ(parameter("NwLoArr"), 30 + c.items);
    EXPECT_EQ(parameter("NwTLoa"), 200 + c.values);
  }
}

TEST_F(ModelArrayAllocation, RepeatedPassesAddTheLoadListRoomOnce) {
  const Model m = Model::with_every_option();
  const auto [items, values] = m.load_list_room();

  // First and second group of a new run, nothing rewriting the sizes in
  // between: the lists get the sizes plus the room once.
  start();
  give(m);
  ASSERT_EQ(newman(1), 0);
  EXPECT_EQ(parameter("NwLoArr"), 30 + items);
  EXPECT_EQ(parameter("NwTLoa"), 200 + values);
  ASSERT_EQ(newman(4), 0);
  EXPECT_EQ(parameter("NwLoArr"), 30 + items);
  EXPECT_EQ(parameter("NwTLoa"), 200 + values);
  EXPECT_EQ(booked("MLOANOS").len, 30 + items);
  EXPECT_EQ(booked("MLOADTYP").len, 30 + items);
  EXPECT_EQ(booked("MPTLOA").len, 31 + items);
  EXPECT_EQ(booked("TLOA").len, 200 + values);

  // The input processing counts the lists afresh between the groups: the
  // room goes on top of the new counts, once.
  start();
  give(m);
  ASSERT_EQ(newman(1), 0);
  int ierr = 0;
  PTSTRU(mstru(), "NwLoArr", 45, kUnit, ierr);
  PTSTRU(mstru(), "NwTLoa", 270, kUnit, ierr);
  ASSERT_EQ(newman(4), 0);
  EXPECT_EQ(parameter("NwLoArr"), 45 + items);
  EXPECT_EQ(parameter("NwTLoa"), 270 + values);
  EXPECT_EQ(booked("MLOANOS").len, 45 + items);

  // A restart recalls MSTRU as it was stored and books both groups again.
  const std::vector<std::int32_t> stored(mstru(), mstru() + 6010);
  start();
  give(m);
  std::copy(stored.begin(), stored.end(), mstru());
  ASSERT_EQ(newman(11), 0);
  EXPECT_EQ(parameter("NwLoArr"), 45 + items);
  EXPECT_EQ(parameter("NwTLoa"), 270 + values);
  EXPECT_EQ(booked("MLOANOS").len, 45 + items);
  EXPECT_EQ(booked("TLOA").len, 270 + values);
}

// ---- Mid-span hinge room ------------------------------------------------------------

TEST_F(ModelArrayAllocation, MidSpanHingeRoomFromTheFreeWordsAndTheBeams) {
  // The first free word before REXTRA does not depend on NIWORK: learn it.
  Model m = Model::plain_static();
  start();
  give(m);
  ASSERT_EQ(newman(11), 0);
  const I f = free_word_before_rextra();
  const I x = 606;  // MXELRX

  struct Case {
    const char* what;
    I niwork, beams, kmm, mx2del;
  };
  const Case cases[] = {
      {"room for 13, 40 beams", f + 4 * x * 13 + 5, 40, 1, 13},
      {"room for 13 and a word less", f + 4 * x * 13 - 1, 40, 1, 12},
      {"room for many, 25 beams less 3", f + 4 * x * 500, 25, 3, 22},
      {"fewer than 10 beams", f + 4 * x * 500, 8, 0, 10},
      {"room for 3", f + 4 * x * 3, 40, 0, 10},
      {"work array smaller than the first free word", f - 5000, 40, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(mid_span_hinges(c.niwork, f, x, c.beams - c.kmm), c.mx2del);
    start();
    m.shared["NBEAM"] = c.beams;
    m.parameters["NKMM"] = c.kmm;
    give(m);
    int ierr = 0;
    PTSTRU(mstru(), "NIWORK", static_cast<int>(c.niwork), kUnit, ierr);
    ASSERT_EQ(newman(11), 0);
    ASSERT_EQ(free_word_before_rextra(), f);
    EXPECT_EQ(sizcom().MX2DEL, c.mx2del);
    EXPECT_EQ(booked("REXTRA").len, x * c.mx2del);
    EXPECT_EQ(rextra_cursor(), arpnts().REXTRA);
  }
}

TEST_F(ModelArrayAllocation, RextraCursorAfterEachGroup) {
  start();
  give(Model::with_every_option());
  ASSERT_EQ(newman(1), 0);
  EXPECT_EQ(rextra_cursor(), DMSINF(w(), 4) / 2 + 1);
  ASSERT_EQ(newman(4), 0);
  EXPECT_GT(arpnts().REXTRA, 0);
  EXPECT_EQ(rextra_cursor(), arpnts().REXTRA);
}

// ---- Initial contents ---------------------------------------------------------------

TEST_F(ModelArrayAllocation, ArraysStartZeroedExceptTheirInitialContents) {
  // The data area keeps what was there before (the store is opened without
  // clearing it): every array must still start as the table says.
  const Model m = Model::with_every_option();
  start(kWords, 90, 0, 0x5A5A5A5A);
  give(m);
  ASSERT_EQ(newman(1), 0);
  ASSERT_EQ(newman(4), 0);

  const I nnp = m.p("NNPSIZ"), nel = m.p("NELSIZ"), nldcs = m.sh("NLDCS");
  for (const std::string& name : booking_order()) {
    SCOPED_TRACE(name);
    const I start = start_word(name), len = DMSIFN(w(), name, 1), width = DMSIFN(w(), name, 2);
    ASSERT_GT(start, 0);
    std::vector<std::int32_t> words(w() + start - 1, w() + start - 1 + len * width);
    std::vector<std::int32_t> expected(words.size(), 0);
    if (name == "MNKEEP") {
      ASSERT_EQ(len, nnp);
      std::fill(expected.begin(), expected.end(), 1);
    } else if (name == "MPFLOWLO") {
      ASSERT_EQ(len, nldcs + 1);
      std::fill(expected.begin(), expected.end(), 1);
    } else if (name == "MPSUB" || name == "MPSUB2" || name == "MPMEGR" || name == "MPMGRP" ||
               name == "MPGNOD") {
      ASSERT_GE(len, 2);
      expected[0] = 1;
    } else if (name == "VQZ_RDIS") {
      ASSERT_EQ(len, nel);
      for (I k = 0; k < len; ++k) {
        const double big = 1.0e20;
        std::memcpy(&expected[static_cast<std::size_t>(2 * k)], &big, sizeof big);
      }
    }
    EXPECT_EQ(words, expected);
  }
  // TDENT carries its dimension record: MXDNPR x 10000 + 0 in record word 9.
  std::int32_t num = 0, ierr = 0;
  ARNUMB(w(), "TDENT", num, kUnit, ierr);
  EXPECT_EQ(w()[arpnts().KEYRAF - 1 + (num - 1) * 10 + 8], m.p("MXDNPR") * 10000);
}

// ---- Modes, report and closing ----------------------------------------------------

TEST_F(ModelArrayAllocation, EachModeBooksItsGroupAndOnlyTheSecondReports) {
  const std::vector<std::string> order = booking_order();
  start();
  give(Model::with_every_option());
  take();

  ASSERT_EQ(newman(1), 0);
  EXPECT_TRUE(take().empty());
  for (std::size_t r = 0; r < order.size(); ++r)
    EXPECT_EQ(has_storage(order[r]), r < 390) << order[r];

  const std::int32_t used_before = DMSINF(w(), 4);
  ASSERT_EQ(newman(4), 0);
  for (const std::string& name : order) EXPECT_TRUE(has_storage(name)) << name;
  // The first group stayed where it was.
  EXPECT_GT(start_word(order[390]), used_before - 1);
  const std::int32_t used = DMSINF(w(), 4);
  const Lines report = {
      "",
      "",
      "",
      "     ------    A L L O C A T E D    D A T A    S P A C E    ------",
      "",
      std::string(55, ' '),
      std::string(55, ' '),
      "",
      "               Total  (mill)          2.5",
      "               Used   (mill)     " + edit_f(used / 1.0e6, 8, 1),
      "",
      "               Max no. of elements to develop     ",
      "               plastic hinges at mid-span is          10",
  };
  EXPECT_EQ(take(), report);
}

TEST_F(ModelArrayAllocation, AFailedBookingStopsAtTheNextStatusTestAndTheClosingStillRuns) {
  // Arrays too long for the work array: the booking is refused, the rows
  // after it are booked up to the next status test, and the model counts,
  // the zero switch and the frozen results-file layout are put right all the
  // same.
  struct Case {
    const char* what;
    const char* count;
    bool shared;
    I value;
    const char* last_booked;  // the row before the status test that stops
    const char* not_booked;   // the row after it
  };
  const Case cases[] = {
      {"node connections", "NWMNPC", true, 3000000, "BUCKINFO", "MELHIN"},
      {"combined load data beyond 32 bits", "MXKMBLOA", false, 2000000000, "FLOWMASS", "MMMST"},
      {"element stiffness store", "NWESEL", false, 3000000, "CONNRES", "UBALNP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m = Model::with_every_option();
    (c.shared ? m.shared : m.parameters)[c.count] = c.value;
    start();
    give(m);
    ASSERT_EQ(DMSINF(w(), 3), 1);
    EXPECT_LT(newman(11), 0);
    EXPECT_TRUE(has_storage(c.last_booked));
    EXPECT_FALSE(has_storage(c.not_booked));
    for (const auto& [name, word] : shared_words()) EXPECT_EQ(*word, m.sh(name.c_str())) << name;
    EXPECT_EQ(DMSINF(w(), 3), 1);
    const std::int32_t* numraf = w() + (arpnts().NUMRAF - 1);
    EXPECT_EQ(numraf[11], 1);  // frozen again
    for (int k = 0; k < 3; ++k) EXPECT_EQ(numraf[3 + k], numraf[k]) << "group " << k + 1;
  }
}

// ---- Memory check of the input stage --------------------------------------------

TEST_F(ModelArrayAllocation, MemoryCheckRefusesTheFirstWordOfTheReadInStore) {
  // A store of 2 million words with 90 % for the named arrays: the read-in
  // store begins at real word (1000000 / 100) x 90 = 900000, integer words
  // 1799999 and 1800000. Counting in whole millions (1 used, 1 available)
  // would let the arrays run into it.
  struct Case {
    const char* what;
    std::int32_t words;
    I share;       // iIWFrac
    I first_word;  // first integer word of the read-in store
  };
  const Case cases[] = {
      {"share 90", 2000000, 90, 1799999},
      {"share 0 counts as 90", 2000000, 0, 1799999},
      {"share 150 counts as 90", 2000000, 150, 1799999},
      {"share 50", 2000000, 50, 999999},
      {"work array below a million words", 600000, 90, 539999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.words, c.share);
    take();
    std::int32_t ierr = 0, p = 0;
    // Named arrays up to the word before the read-in store: accepted.
    const std::int32_t fill = static_cast<std::int32_t>(c.first_word - 1) - DMSINF(w(), 4) + 1;
    ARBOOK(w(), "MSCRA", p, fill, "SCRA", "IN", kUnit, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(DMSINF(w(), 6), c.first_word - 1);
    EXPECT_EQ(MEMCHK(w(), kUnit), 0);
    EXPECT_TRUE(take().empty());
    // One word more: refused.
    ARBOOK(w(), "MHOT", p, 1, "SCRA", "IN", kUnit, ierr);
    ASSERT_EQ(DMSINF(w(), 6), c.first_word);
    EXPECT_EQ(MEMCHK(w(), kUnit), 1);
    const I share = c.share == 0 || c.share > 100 ? 90 : c.share;
    const I total = c.words / 1000000;
    const Lines message = {
        "",
        "",
        "** More than " + edit_i(share, 2) + "% of available memory is used **",
        "** before input processing is completed !    **",
        "",
        "   Used data space                 : " + edit_i(c.first_word / 1000000, 10) + " mill ",
        "   Available space (during read-in): " + edit_i(share * total / 100, 10) + " mill ",
        "   Total     space (after  read-in): " + edit_i(total, 10) + " mill ",
    };
    EXPECT_EQ(take(), message);
  }
}

TEST_F(ModelArrayAllocation, FirstGroupThatReachesTheReadInStoreFailsTheRun) {
  // Learn the extent of the first group, then put a filler in front of it so
  // that the group ends exactly below the read-in store, and two words
  // further.
  const Model m = Model::with_every_option();
  constexpr std::int32_t kSize = 2000000;
  const I last_free = 1799998;  // the word before the read-in store (share 90)
  start(kSize);
  give(m);
  ASSERT_EQ(newman(1), 0);
  const I extent = DMSINF(w(), 6);
  ASSERT_EQ(extent % 2, 0);

  struct Case {
    I filler;
    std::int32_t ierr;
  };
  for (const Case c : {Case{last_free - extent, 0}, Case{last_free - extent + 2, -1}}) {
    SCOPED_TRACE(c.filler);
    start(kSize, 90, static_cast<std::int32_t>(c.filler));
    give(m);
    take();
    EXPECT_EQ(newman(11), c.ierr);
    const Lines lines = take();
    if (c.ierr == 0) {
      EXPECT_TRUE(has_storage("THIRES"));
      continue;
    }
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "** More than 90% of available memory is used **");
    // Nothing of the second group is booked; the counts are back.
    EXPECT_FALSE(has_storage("MMMST"));
    EXPECT_EQ(sizcom().NNP, m.sh("NNP"));
  }
}

// ---- Pointer check ---------------------------------------------------------------

TEST_F(ModelArrayAllocation, PointerCheckPassesAfterBothGroups) {
  start();
  give(Model::with_every_option());
  ASSERT_EQ(newman(1), 0);
  ASSERT_EQ(newman(4), 0);
  take();
  std::int32_t ierr = 0;
  SETPTR(w(), kUnit, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace zanto
