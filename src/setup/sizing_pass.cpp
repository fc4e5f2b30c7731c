// The sizing pass PROPAR: counts the model in the input-record store into
// MSTRU, SIZCOM and MAXCOM before any model array exists.
#include "setup/sizing_pass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "formats/sizing_structure.h"
#include "input/identifier_vocabulary.h"
#include "input/input_notes.h"
#include "input/input_record_store.h"
#include "input/input_record_walk.h"
#include "loads/input/sizing_loads.h"
#include "model/result_columns.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "setup/sizing_checks.h"
#include "setup/sizing_pass_scans.h"

namespace zanto {

namespace {

constexpr std::string_view kSizingPassLeaving = "   LEAVING PROPAR";

// A size computed in 64 bits, held at the 32-bit limit when it does not fit:
// the allocation then refuses it for want of space instead of booking a
// wrapped-round length.
int fit(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

// Parameter accesses with one error count for a group of them.
struct Params {
  std::int32_t* store;
  int lpu;
  int err = 0;
  int get(std::string_view name) { return GTSTRU(store, name, lpu, err); }
  void put(std::string_view name, std::int64_t value) { PTSTRU(store, name, fit(value), lpu, err); }
};

// Keyword counts with one error count.
struct Counts {
  const std::int32_t* nocc;
  int lpu;
  int err = 0;
  int operator()(std::string_view key) { return GTNOCC(key, nocc, lpu, err); }
};

std::string value_line_sizing_pass(std::string_view text, std::int64_t value) {
  return Edit("   ").a(text).i(value, 10).str();
}

// The structure counts that MSTRU or the MERLA scan give and SIZCOM has no
// word for.
struct StructureExtras {
  int NTRI6 = 0, NBUOY = 0, NBUOY4 = 0, NBODY1 = 0, NBODY2 = 0, NBODY3 = 0, NVESSEL = 0;
  int nEquip1 = 0, nEquip2 = 0, nEquip4 = 0, NLINSP = 0;
  int NELZON = 0, NNPZON = 0, NGEZON = 0;
  int type11 = 0;
  int NBLFIX = 0, MXMADA = 0, MxBodDat = 0, nCones = 0;
};

// Keeps the material numbers of the ELASTIC records and says once, on the
// print file and the terminal, that the analysis does not use them.
void note_dropped_elastic(const std::int32_t* nocc, const std::int32_t* ifirst,
                          const std::int32_t* ilast, const double* rwa, int lpu, int lto) {
  int slot = 0, iflag = 0;
  GTIDEN("ELASTIC", slot, 0, iflag);
  if (iflag != 0 || slot < 1 || nocc[slot - 1] <= 0) return;
  int records = 0;
  int pos = 0;
  for (GTNREC(slot, ifirst, ilast, rwa, pos); pos != 0; GTNREC(slot, ifirst, ilast, rwa, pos)) {
    ++records;
    if (nint(rwa[pos]) >= 1) note_dropped_record("ELASTIC", nint(rwa[pos + 1]));
  }
  const std::string line = " ELASTIC records are not used by the analysis (" +
                           std::to_string(records) +
                           (records == 1 ? " record" : " records") +
                           "): give elastic-plastic materials (MISOIEP) instead";
  for (const int unit : {lpu, lto}) {
    if (unit > 0) unit_write_line(unit, line);
  }
}

}  // namespace

void PROPAR(std::int32_t* nocc, std::int32_t* ifirst, std::int32_t* ilast, std::int32_t* mstru,
            std::int32_t* iwa, double* rwa, int ipos, int& ierr) {
  ModelSizes& z = sizcom();
  CapacityLimits& mx = maxcom();
  const int lpu = unitcm().LPU;
  SizingTables& t = sizing_tables();
  Params p{mstru, lpu};
  Counts count{nocc, lpu};
  const auto stop = [&](std::initializer_list<std::string_view> lines) {
    propar_refuse(lpu, lines);
    ierr = -1;
  };
  // A called routine failed with its own lines: the pass's heading alone.
  const auto failed = [&](int err) {
    if (err == 0) return false;
    stop({});
    return true;
  };
  const std::span<std::int32_t> nodcon(t.node_connections);

  // 1. Run-wide words and the file names.
  const int lto = p.get("LTO");
  const int niwork = p.get("NIWORK");
  const int iVerDefs = p.get("iVerDefs");
  const int MxBrace = p.get("MxBrace");
  const int iJntEcc = p.get("iJntEcc");
  const int iConRefn = p.get("iConRefn");
  int err = 0;
  const int icfile_start = ARGTIP(iwa, "ICFILE", lpu, err);
  if (failed(p.err + err)) return;
  const std::int32_t* icfile = iwa + (icfile_start - 1);

  // 2. Counters.
  z.NLC = 0;
  z.NNOD70 = 0;
  z.LENS70 = 0;
  z.NMA = 0;
  StructureExtras x;

  // 3. Keyword counts, table 1.
  const int NBEHIN = count("BEAMHING");
  const int iFLUINT = count("FLUIDINT");
  const int IFPIPE = count("BELPRESS");
  const int iNetDrag = count("NET_DRAG");
  const int nMrlSet = count("TDSETNAM");
  const int IGROSW = count("GROUTED") + count("JNTOPTIO");
  const int nRiser = count("RISERNOD");
  const int nCFDSect = count("CFD_SECT");
  const int nCCOMB = count("CCOMB");
  const int nUsrPart = count("PARTDATA");
  const int NIPRES = count("MKIPRES");
  const int nCoeff = count("W_COEFFS");
  const int nBladElm = count("BLADELEM");
  const int nDampDep = count("DAMPDEP");
  const int nControl = count("CONTROL");
  const int nIceLoad = count("ICELOAD");
  const int nWeldLin = count("WELDLINE");
  const int nF2Sdata = count("F2S");
  const int nBoatImp = count("BIMPACT");
  const int nAccFld = count("ACCFIELD");
  const int nOccurs = count("OCCURREN");
  const int iNonStru = count("NONSTRU");
  const int nDamDef = count("DAMAGE");
  const int nWavData = count("WAVEDATA");
  const int nWKinCorr = count("WKINCORR");
  const int nSurfImp = count("SURFIMP");
  const int nPipFlow = count("PIPEFLOW");
  const int nChgMod = count("CHGMODEL");
  const int nUsrTerm = count("TERMINAT");
  const int nNSet = count("NODESET");
  const int nHydXtra = count("HYDROXTR");
  if (failed(count.err)) return;

  // 4. Kinematics correction needs a single wave.
  if (nWavData > 1 && nWKinCorr > 0) {
    stop({"   *Only one WaveData when WKinCorr is used."});
    return;
  }

  // 5.
  const int nHydMDef = count("HYDMASS");
  const int NwMpSpDi = count("SPRIDISP");
  if (failed(count.err)) return;
  const int NwSprDis = 8 * NwMpSpDi;
  const int ITIM22 = DATINT();

  // 6. Work tables. The external node numbers are cleared as well, so that
  // no number of an earlier pass can be taken for a node of this model.
  t.geometry_numbers.fill(0);
  t.node_connections.fill(0);
  t.load_cases.fill(0);
  t.joint_classes.fill(0);
  t.joint_nodes.fill(0);
  t.shell_nodes.fill(0);
  t.external_nodes.fill(0);
  t.joints = 0;
  t.shells = 0;

  // 7. ELASTIC records are invisible from here on. The user is told once,
  // and their numbers are kept, so that a material number that only such a
  // record defined is explained where it is not found.
  note_dropped_elastic(nocc, ifirst, ilast, rwa, lpu, lto);
  if (RMIDEN("ELASTIC", ifirst, nocc, lpu) != 0) {
    stop({});
    return;
  }

  // 8. Structure format.
  const int nNode = count("NODE");
  const int nGnode = count("GNODE");
  if (failed(count.err)) return;
  const bool qaf = nNode > 0;
  MerlaCounts merla;
  if (qaf) {
    if (nGnode > 0) {
      stop({"   *MERLA* format and *QAF* format are mixed! "});
      return;
    }
    p.put("INPQAF", 1);
    QAFKEY(mstru, nocc, rwa, ifirst, ilast, ipos, lpu, err);
    if (failed(err + p.err)) return;
    z.NMA = p.get("NMA");
    x.MxBodDat = p.get("MxBodDat");
    x.nCones = p.get("nCones");
  } else {
    PDISIZ(mstru, nocc, rwa, ifirst, ilast, ipos, t.load_cases.data(), kSizingLoadCaseEntries, lpu,
           err);
    if (failed(err)) return;
    RAOSIZ(mstru, nocc, rwa, ifirst, ilast, ipos, lpu, err);
    if (failed(err)) return;
    MrlLoa_Siz(mstru, nocc, rwa, ifirst, ilast, ipos, t.load_cases.data(), kSizingLoadCaseEntries,
               lpu, err);
    if (failed(err)) return;
    MRLMIX(nocc, lto, lpu, ierr);
    // 8a. MERLA counts.
    z.NIMPG = count("GIMPER") + count("BANANA");
    x.NBLFIX = count("BELFIX");
    // Every material record of the file takes a slot, the damping
    // matrices of MGDAMP as well as the stiffness and mass matrices.
    z.NMA = count("MGSPRNG") + count("MISOPL") + count("MISOSEL") + count("MGMASS") +
            count("MGDAMP");
    z.NNP = nGnode;
    z.NAMD = count("AMDSTIFF") + count("AMDLOAD");
    z.NTRANS = count("BNTRCOS");
    z.NECC = count("GECCEN");
    z.NLC = count("GUNIVEC");
    if (failed(count.err)) return;
    if (merla_structure_scan(rwa, ipos, t, merla, z.NNOD70, z.LENS70, lpu) != 0) {
      ierr = -1;
      return;
    }
    x.type11 = merla.type11;
    x.MXMADA = merla.MXMADA;
  }

  // 9. Load cases, materials and the counts of table 2.
  p.put("MXTPEL", z.MXTPEL);
  ZanLoa_Siz(mstru, nocc, rwa, ifirst, ilast, ipos, t.load_cases.data(), kSizingLoadCaseEntries,
             lpu, err);
  if (failed(err + p.err)) return;
  z.MXTPEL = p.get("MXTPEL");
  z.NMA += count("MSPUD") + count("MISOIEP") + count("MREF") + count("AMATRIX") + count("SPUDMAT");
  if (!qaf) z.NMA += count("MATERIAL");
  z.NSHELL = count("SHELL");
  z.NOLGRP = count("OVERLAP");
  z.NJOINT = count("CHJOINT");
  z.NDAMEL = count("GELIMP");
  z.NLDP = count("BLINDP2");
  z.NSHPCH = count("MSHIP");
  z.NSHIP = count("BIMPACT");
  z.NZANRA = count("USERFRAC");
  z.NDEPCY = count("TEMPDEPY") + count("TDEPFUNC");
  mx.NTHIST = count("TIMEHIST") + p.get("NTHINT");
  mx.NLOHST = count("LOADHIST");
  const int NELSUB = count("SUBSHELL");
  const int NWMPWL = count("WAVEDATA") + count("CURRENT") + count("FLUIDINT") + count("WINDFIEL") +
                     count("WINDDATA") + 1;
  const int NwMpWiLo = count("WINDDATA") + count("WINDFIEL") + 1;
  const int dyn_records =
      count("DYNRES_N") + count("DYNRES_E") + count("DYNRES_G") + count("DYNRES_X");
  const int NSI = count("SI");
  const int NSPRDAMP = count("SPRIDAMP") + count("ELEMDAMP");
  const int NSPRFORC = count("SPRIFORC");
  const int nGroupDef = count("GROUPDEF");
  const int nKMBLoa = count("KMB_LOAD");
  const int nHydCof = count("HYDROCOE");
  const int nDmpData = count("DAMPDATA");
  if (failed(count.err + p.err)) return;
  const int default_class = iVerDefs >= 860 ? 3 : 0;

  // 10. Record scan.
  RecordScan s;
  s.MXTHST = mx.MXTHST;
  s.MXEIG = mx.MXEIG;
  if (record_scan(rwa, ipos, t, default_class, s, lpu, ierr) != 0) {
    ierr = -1;
    return;
  }
  mx.MXTHST = s.MXTHST;
  mx.MXEIG = s.MXEIG;
  // The subspace solver of an eigenvalue analysis writes two vectors per
  // eigenvalue asked for: book room for them also when the deck leaves the
  // number of eigenvalues at its default, so that the run is not refused for
  // a short vector table.
  if (s.eigen_armed && s.eigen_count >= 1 && s.eigen_count <= 1000) {
    mx.MXEIG = std::max(mx.MXEIG, 2 * s.eigen_count);
  }

  // 11. Structure counts.
  if (!qaf) {
    p.put("MXMADA", x.MXMADA);
    z.NBEAM = merla.NBEAM;
    z.NSPRNG = merla.NSPRNG;
    z.NQUAD = merla.NQUAD;
    z.NEL70 = merla.NEL70;
    z.NSHL3 = merla.NSHL3;
    z.NSHL4 = merla.NSHL4;
    z.NGE = merla.NGE;
    if (failed(p.err)) return;
  } else {
    z.NIMPG = p.get("NIMPG");
    z.NAMD = p.get("NAMD");
    z.NNP = p.get("NNP");
    z.NTRANS = p.get("NTRANS");
    z.NLC = p.get("NLC");
    z.NECC = p.get("NECC");
    x.MXMADA = p.get("MXMADA");
    QAFMXX("UNITVEC", rwa, ifirst, ilast, lpu, err);
    if (failed(err + p.err)) return;
    z.NBEAM = p.get("NBEAM");
    z.NSPRNG = p.get("NSPRNG");
    z.NQUAD = p.get("NQUAD");
    z.NEL70 = p.get("NEL70");
    z.NNOD70 = p.get("NNOD70");
    z.LENS70 = p.get("LENS70");
    z.NSHL3 = p.get("NSHL3");
    z.NSHL4 = p.get("NSHL4");
    x.NTRI6 = p.get("NTRI6");
    x.NBUOY = p.get("NBUOY");
    x.NBUOY4 = p.get("NBUOY4");
    x.NBODY1 = p.get("NBODY1");
    x.NBODY2 = p.get("NBODY2");
    x.NBODY3 = p.get("NBODY3");
    x.NVESSEL = p.get("nVessel");
    x.nEquip1 = p.get("nEquip1");
    x.nEquip2 = p.get("nEquip2");
    x.nEquip4 = p.get("nEquip4");
    x.NLINSP = p.get("NLINSP");
    z.NGE = p.get("NGE");
    QAFMXX("NODTRANS", rwa, ifirst, ilast, lpu, err);
    if (failed(err + p.err)) return;
    x.NELZON = p.get("NELZON");
    x.NNPZON = p.get("NNPZON");
    if (iConRefn > 0) {
      x.NGEZON = p.get("NGEZON");
      z.NGE -= x.NGEZON;
    }
    const int iDoubNod = p.get("iDoubNod");
    if (failed(p.err)) return;
    QAFNPX(rwa, ifirst, ilast, nNode, std::span<std::int32_t>(t.external_nodes), iDoubNod, lpu,
           err);
    if (failed(err)) return;
    QAFMEL(nodcon, nocc, rwa, ifirst, ilast, ipos, kSizingNodeEntries, iDoubNod, lpu, err);
    if (failed(err)) return;
  }

  // 12. Sizes.
  const int NPDOF = p.get("NPDOF");
  z.NCEQ = NPDOF + s.constraints;
  z.NMMCEQ = fit(NPDOF + 13LL * s.constraints);
  z.NLDCS = p.get("NLDCS");
  z.MXLDCS = z.NLDCS;
  if (failed(p.err)) return;
  if (z.NLDCS < 1) {
    stop({"   No loadcases defined", "   leaving PROPAR"});
    // A load record whose keyword was misspelt was skipped.
    if (lpu > 0) {
      for (const std::string& l : skipped_line_notes()) unit_write_line(lpu, l);
    }
    return;
  }
  const int MXLDCX = p.get("MXLDCX");
  mx.MXLCMB = fit(MXLDCX + 128LL);
  z.NLCOMB = MXLDCX;
  z.NOLBRA = s.NOLBRA;
  z.NTRAN1 = z.NTRANS;
  z.NEL = fit(static_cast<std::int64_t>(z.NBEAM) + z.NSPRNG + z.NSHELL + z.NQUAD + z.NEL70 +
              z.NSHL3 + z.NSHL4 + x.NTRI6 + x.NBUOY + x.NBUOY4 + x.NLINSP + x.NBODY1 + x.NBODY2 +
              x.NBODY3 + x.NVESSEL + x.nEquip1 + x.nEquip2 + x.nEquip4 + x.type11 + nIceLoad);
  z.NNP += nIceLoad;
  z.NGE += nIceLoad;
  z.NLDCS1 = z.NLDCS;
  z.NTEMP1 = 0;
  z.NLC1 = z.NLC;

  // 13. Commands that cannot go together (and the statuses reported so far).
  Chk_MixCmd(nocc, lto, lpu, ierr);
  if (ierr != 0) {
    stop({});
    return;
  }

  // 14. Elements at one node.
  if (qaf) {
    z.MXELNP = p.get("MXELNP");
  } else {
    int most = 0;
    const int nodes = std::min(z.NNP, kSizingNodeEntries);
    for (int i = 0; i < nodes; ++i)
      most = std::max(most, t.node_connections[static_cast<std::size_t>(i)]);
    z.MXELNP = most;
  }
  if (nChgMod > 0) z.MXELNP += 10;
  if (nSurfImp > 0 || count("DYNIMPCT") > 0) {
    z.MXELNP += 1;
    DSHKEY(rwa, ifirst, ilast, z.NNP, z.NEL, z.NBEAM, z.NMA, nocc, lpu, err);
    if (failed(err + count.err)) return;
  }

  // 15. Joint checks.
  int JNTFORM = 0;
  int NMAPRJNT = p.get("NMAPRJNT");
  int nXeccJnt = 0;
  const auto internal_node = [&](int external) {
    return IPOSIN(external, t.external_nodes.data(), std::clamp(z.NNP, 0, kSizingNodeEntries));
  };
  if (z.NJOINT > 0) {
    for (int k = 0; k < t.joints; ++k) {
      const int ext = t.joint_nodes[static_cast<std::size_t>(k)];
      const int node = internal_node(ext);
      if (node == 0) {
        stop({value_line_sizing_pass("Nonexistent joint capacity check node :", ext),
              kSizingPassLeaving});
        return;
      }
      t.joint_nodes[static_cast<std::size_t>(k)] = node;
    }
    JNTFORM = p.get("JNTFORM");
    if (JNTFORM <= 0) JNTFORM = s.max_class;
    if (JNTFORM == 0 && IGROSW > 0) JNTFORM = 1;
    int failing = 0;
    JNTKEY(z.NNP, z.NBEAM, z.NEL, z.NGE, z.NROT, z.NLC, std::min(z.NJOINT, t.joints), z.NJNTNP,
           nodcon, t.joint_nodes.data(), z.NMA, IGROSW, MxBrace, failing, JNTFORM, NMAPRJNT, lpu,
           err);
    if (err != 0) {
      std::string problem;
      if (failing > 0 && failing <= kSizingNodeEntries) {
        problem = value_line_sizing_pass("Problems with joint check node no     :",
                                         t.external_nodes[static_cast<std::size_t>(failing - 1)]);
      }
      if (!problem.empty()) {
        stop({problem, "   Error return from JNTKEY", kSizingPassLeaving});
      } else {
        stop({"   Error return from JNTKEY", kSizingPassLeaving});
      }
      return;
    }
    if (iJntEcc == 1) nXeccJnt = fit(static_cast<std::int64_t>(z.MXELNP - 2) * z.NJOINT);
  }

  // 16. Shell braces.
  if (z.NSHELL > 0) {
    for (int k = 0; k < t.shells; ++k) {
      const int node = internal_node(t.shell_nodes[static_cast<std::size_t>(k)]);
      if (node == 0) {
        stop({"   Nonexistent shell node", kSizingPassLeaving});
        return;
      }
      t.shell_nodes[static_cast<std::size_t>(k)] = node;
    }
    UPKEY1(z.NNP, z.NEL, z.NECC, z.NCEQ, z.NMMCEQ, z.NROT, std::min(z.NSHELL, t.shells), z.NOLBRA,
           z.NOLGRP, z.NTOTBR, z.NSURNP, nodcon, t.shell_nodes.data(), 0, MxBrace, lpu, err);
    if (err != 0) {
      stop({"   Error return from UPKEY1", kSizingPassLeaving});
      return;
    }
  }

  // 17. Element node words and local systems.
  z.NWMNPC =
      fit(2LL * z.NBEAM + z.NSPRNG + z.NSHELL + z.NSURNP + 4LL * z.NQUAD + z.NNOD70 +
          3LL * z.NSHL3 + 4LL * z.NSHL4 + 2LL * x.NELZON + 6LL * x.NTRI6 + x.NBUOY +
          4LL * x.NBUOY4 + 4LL * x.NLINSP + x.NBODY1 + 3LL * x.NBODY3 + 2LL * x.NBODY2 +
          2LL * x.NVESSEL + x.nEquip1 + 2LL * x.nEquip2 + 4LL * x.nEquip4 + x.type11 + nIceLoad);
  z.NROT = z.NEL - z.NSHELL + z.NSURNP + x.NELZON;

  // 18. Loads.
  std::array<std::int32_t, 11> wave = {p.get("LTI"),      p.get("LTO"),     p.get("LWAVE1"),
                                       p.get("LWAVE2"),   p.get("LWAVE3"),  z.NEL + x.NELZON,
                                       z.NNP + x.NELZON,  niwork,           p.get("nOrdStrm"),
                                       p.get("i2ndOrdr"), p.get("iVtkFlag")};
  std::array<std::int32_t, 11> wind = wave;
  wind[2] = p.get("LWind1");
  wind[3] = p.get("LWind2");
  wind[4] = p.get("LWind3");
  wind[10] = 0;
  if (failed(p.err)) return;
  const int wave_words = LOASIZ(nocc, rwa, ifirst, ilast, icfile, ipos, lpu, wave.data(), err);
  if (failed(err)) return;
  const int NwWILO = LoaSiz_Wind(nocc, rwa, ifirst, ilast, icfile, ipos, lpu, wind.data(), err);
  if (failed(err)) return;
  const int NwIceLoa = LoaSiz_Ice(nocc, rwa, ifirst, ilast, ipos, lpu, wave.data(), err);
  if (failed(err)) return;
  const int NwRwDrag = LoaSiz_Drag(nocc, rwa, ifirst, ilast, icfile, ipos, lpu, wave.data(), err);
  if (failed(err)) return;
  const int NWWALO = fit(static_cast<std::int64_t>(wave_words) + 10LL * NWMPWL + NwWILO);

  // 19. Member result columns.
  const int nMembImp = Cnt_Member(rwa, ipos, lpu, err);
  if (failed(err)) return;

  // 20. Geometry-parameter limit.
  const auto raise_mxgepr = [&](int value) {
    if (mx.MXGEPR != value) {
      mx.MXGEPR = value;
      p.put("MXGEPR", value);
    }
  };
  if (x.nCones > 0) raise_mxgepr(std::max(mx.MXGEPR, 60));
  if (count("SURFARBI") > 0 || count("ARBITOPN") > 0) raise_mxgepr(1000);
  if (count("COMPOSIT") > 0) raise_mxgepr(std::max(mx.MXGEPR, 50));
  if (count("WINGPROF") > 0) raise_mxgepr(std::max(mx.MXGEPR, 25));
  if (failed(count.err + p.err)) return;

  // 21. Element-result width.
  int NXRELP = 0;
  if (p.get("ITPCAP") > 0) {
    NXRELP = 2 * mx.MXGEPR + 1;
    mx.MXELRE += NXRELP;
  }
  if (p.get("IPRSSW") > 0 && NXRELP < 7) {
    mx.MXELRE += 7 - NXRELP;
    NXRELP = 7;
  }
  if (IGROSW > 0 && NXRELP < 30) {
    mx.MXELRE += 30 - NXRELP;
    NXRELP = 30;
  }

  // 22. Material-parameter limit.
  if (count("DISCSOIL") > 0) mx.MXMAPR = std::max(mx.MXMAPR, 100);
  int m = x.MXMADA;
  if (count("API_SOIL") > 0) m = std::max(m, 40);
  mx.MXMAPR = std::max({mx.MXMAPR, 3 * (m / 4) + 2 * (m / 2) + 37, x.MxBodDat});

  // 23. Load-element counts and dynamic-result sizes.
  int NELLOA = z.NEL + x.NELZON;
  const int NNPLOA = z.NNP + x.NNPZON;
  const std::int64_t k = static_cast<std::int64_t>(z.MXELNP + 1) * s.NFATNP;
  const int NDYNRES = fit(3 * k + dyn_records + s.dyn_columns);
  const int NWMDYNR = fit(21 * k + s.dyn_words);
  const std::int64_t MXDRPACK = p.get("MXDRPACK");
  const int NWRWDYNR = fit((MXDRPACK * (NDYNRES + 1LL) + 81LL * NDYNRES + NWMDYNR + 9001) / 2 +
                           4LL * mx.MXGEPR * z.NGE + 3LL * z.NNP + 2LL * z.NEL + z.NWMNPC + 100000);

  // 24. Element result columns.
  int nEResShl = 0;
  if (NELSUB + z.NSHL3 + z.NSHL4 > 0) nEResShl = nF2Sdata > 0 ? 23 : p.get("nEResShl");
  int nEResWin = 0, nEResDmp = 0, nEResCtr = 0, nEResIce = 0, nEResZan = 0;
  if (nBladElm > 0) LOA_2001(nullptr, nullptr, "SIZE", nEResWin, lpu, err);
  if (NSPRDAMP > 0) DMP_2001(nullptr, nullptr, "SIZE", nEResDmp, lpu, err);
  if (NSPRFORC + nControl > 0) CTR_2001(nullptr, nullptr, "SIZE", nEResCtr, lpu, err);
  if (nIceLoad > 0) LOA_3002(nullptr, nullptr, "SIZE", nEResIce, lpu, err);
  if (p.get("iEresUSW") > 0) ICEres_Zan(nullptr, nullptr, "SIZE", nEResZan, lpu, err);
  if (failed(err + count.err + p.err)) return;
  const int NELRES = nEResShl + nEResWin + nEResDmp + nEResCtr + nEResIce + nEResZan;
  const int NNPRES = nEResShl;
  const int NwMWLELM =
      fit(static_cast<std::int64_t>(p.get("MaxElLin")) * p.get("MxWLELM") * nWeldLin);

  // 25. First batch.
  p.put("NELLOA", NELLOA);
  p.put("NNPLOA", NNPLOA);
  p.put("NELSUB", NELSUB);
  p.put("NBLFIX", x.NBLFIX);
  p.put("NWMPWL", NWMPWL);
  p.put("NWWALO", NWWALO);
  p.put("NLOHST", mx.NLOHST);
  p.put("MXWIPR", s.MXWIPR);
  p.put("NXRELP", NXRELP);
  p.put("NEL70", z.NEL70);
  p.put("NNOD70", z.NNOD70);
  p.put("NAMD", z.NAMD);
  p.put("MXELNP", z.MXELNP);
  p.put("MXMAPR", mx.MXMAPR);
  p.put("MXELRE", mx.MXELRE);
  p.put("NBEHIN", NBEHIN);
  p.put("NMAPRJNT", NMAPRJNT);
  p.put("NDYNRES", NDYNRES);
  p.put("NWMDYNR", NWMDYNR);
  p.put("NWRWDYNR", NWRWDYNR);
  p.put("MXLDCS", z.MXLDCS);
  if (failed(p.err)) return;

  // 26. Load-case kinds, piles and prescribed-motion springs.
  Chk_WaLo(rwa, ifirst, ilast, ipos, z.NLDCS, lpu, err);
  if (failed(err)) return;
  PILSIZ(mstru, nocc, rwa, ifirst, ilast, ipos, lpu, err);
  if (failed(err)) return;
  const int NELPIL = p.get("NELPIL");
  const int NNPPIL = p.get("NNPPIL");
  const int NGEPIL = p.get("NGEPIL");
  const int NMAPIL = p.get("NMAPIL");
  const int NECPIL = p.get("NECPIL");
  const int NTRPIL = p.get("NTRPIL");
  const int NLCPIL = p.get("NLCPIL");
  z.MXELNP = p.get("MXELNP");
  mx.MXMAPR = p.get("MXMAPR");
  const int NPILE = p.get("NPILE");
  FDISIZ(mstru, nocc, rwa, ifirst, ilast, ipos, lpu, err);
  if (failed(err + p.err)) return;
  const int NELFDI = p.get("NELFDI");
  const int NMAFDI = p.get("NMAFDI");
  NELLOA += NELFDI;
  p.put("NELLOA", NELLOA);
  if (p.get("nPileOpt") > 0) {
    z.MXELNP += 1;
    p.put("MXELNP", z.MXELNP);
  }
  if (failed(p.err)) return;

  // 27. Totals and the second batch.
  if (iConRefn > 0 && NPILE + z.NJOINT > 0) {
    stop({"   *Cone Refine cannot be used with Piles and Joints. "});
    return;
  }
  z.NWMNPC = fit(z.NWMNPC + 2LL * (NELPIL + NELFDI));
  z.NROT = fit(static_cast<std::int64_t>(z.NROT) + NELPIL + NELFDI);
  const std::int64_t NELSIZ = static_cast<std::int64_t>(x.NELZON) + z.NEL + NELPIL + NELFDI;
  const std::int64_t NNPSIZ = static_cast<std::int64_t>(x.NNPZON) + z.NNP + NNPPIL;
  const std::int64_t NGESIZ =
      static_cast<std::int64_t>(z.NGE) + NGEPIL + (iConRefn > 0 ? x.NGEZON : 0);
  const std::int64_t NMASIZ = static_cast<std::int64_t>(z.NMA) + NMAPIL + NMAFDI;
  const std::int64_t NECSIZ = static_cast<std::int64_t>(z.NECC) + NECPIL + nXeccJnt + 2LL * nChgMod;
  const std::int64_t NTRSIZ = static_cast<std::int64_t>(z.NTRANS) + NTRPIL;
  const std::int64_t NLCSIZ = static_cast<std::int64_t>(z.NLC) + NLCPIL;
  const int NGPSIZ = NGEPIL;
  const std::int64_t MXGRUP = 2LL * NECPIL + nGroupDef + nMrlSet;
  const std::int64_t NwMEGR = MXGRUP * NELSIZ;
  const std::int64_t NwMMGNOD = NNPSIZ * MXGRUP;
  const std::int64_t NwMMGRUP = static_cast<std::int64_t>(s.group_words) + nMrlSet;
  z.MXUFPR = fit(NELSIZ + 4);
  const int MxCoefPr = std::max(s.coef_b, 7 * std::max(s.coef_a, s.MXWIPR));
  const int MxDmpDep = std::max(mx.MXMAPR, mx.MXTHST) + 2;
  mx.MXLDS = std::max(mx.MXLDS, mx.NLOHST);
  const std::int64_t NwMagDat = (8LL * z.NNP + 100) * s.nMag;
  const std::int64_t nStorNNP =
      static_cast<std::int64_t>(x.NBODY1) + 3LL * x.NBODY3 + 2LL * x.NBODY2;
  const std::int64_t nWghPack = s.nWghPack + (s.weight_flag ? z.NEL : 0);
  const std::int64_t MxElFlow = nPipFlow * NELSIZ;
  const std::int64_t NwPrsHst =
      static_cast<std::int64_t>(p.get("NwPHDef")) + 2LL * p.get("nPHAssgn") * z.NEL;
  const std::int64_t NwMNset = NNPSIZ * nNSet;

  p.put("NEL", z.NEL);
  p.put("NNP", z.NNP);
  p.put("NMA", z.NMA);
  p.put("NGE", z.NGE);
  p.put("NECC", z.NECC);
  // The eccentricities of overlapping shell-joint braces, counted in NECC
  // for the joint expansion: the structure readers take NECC - NOLBRA
  // eccentricity records.
  p.put("NOLBRA", z.NOLBRA);
  p.put("NWMNPC", z.NWMNPC);
  p.put("NTRANS", z.NTRANS);
  p.put("NELSIZ", NELSIZ);
  p.put("NNPSIZ", NNPSIZ);
  p.put("NGESIZ", NGESIZ);
  p.put("NMASIZ", NMASIZ);
  p.put("NECSIZ", NECSIZ);
  p.put("NTRSIZ", NTRSIZ);
  p.put("NLCSIZ", NLCSIZ);
  p.put("NGPSIZ", NGPSIZ);
  p.put("NSI", NSI);
  p.put("NELRES", NELRES);
  p.put("NNPRES", NNPRES);
  p.put("NSPRDAMP", NSPRDAMP);
  p.put("NSPRFORC", NSPRFORC);
  p.put("MXGRUP", MXGRUP);
  p.put("NwMMGNOD", NwMMGNOD);
  p.put("NwMMGRUP", NwMMGRUP);
  p.put("NwMEGR", NwMEGR);
  p.put("iFLUINT", iFLUINT);
  p.put("IFPIPE", IFPIPE);
  p.put("iNetDrag", iNetDrag);
  p.put("IRRWSW", s.IRRWSW);
  p.put("iGWFBIN", s.iGWFBIN);
  p.put("NFATNP", s.NFATNP);
  p.put("iStoBsh", s.iStoBsh);
  p.put("nKMBLoa", nKMBLoa);
  p.put("MxKMBLoa", s.MxKMBLoa);
  p.put("NwHydCof", s.NwHydCof);
  p.put("nHydCof", nHydCof);
  p.put("ITIM22", ITIM22);
  p.put("nMrlSet", nMrlSet);
  p.put("nGapSpec", s.nGapSpec);
  p.put("NTHIST", mx.NTHIST);
  p.put("MXTHST", mx.MXTHST);
  p.put("NSHL3", z.NSHL3);
  p.put("NSHL4", z.NSHL4);
  p.put("IGROSW", IGROSW);
  p.put("NIMPG", z.NIMPG);
  p.put("NLDCS", z.NLDCS);
  p.put("JNTFORM", JNTFORM);
  p.put("NwBoImpD", s.NwBoImpD);
  p.put("nRiser", nRiser);
  p.put("nCFDSect", nCFDSect);
  p.put("nUsrPart", nUsrPart);
  p.put("NIPRES", NIPRES);
  p.put("nCoeff", nCoeff);
  p.put("MxCoefPr", MxCoefPr);
  p.put("NwMpWiLo", NwMpWiLo);
  p.put("NwWILO", NwWILO);
  p.put("nBlade", s.nBlade);
  p.put("nBladElm", nBladElm);
  p.put("nEResShl", nEResShl);
  p.put("nEResWin", nEResWin);
  p.put("nEResDmp", nEResDmp);
  p.put("nEResCtr", nEResCtr);
  p.put("nEResZan", nEResZan);
  p.put("nDampDep", nDampDep);
  p.put("MxDmpDep", MxDmpDep);
  p.put("nControl", nControl);
  p.put("nIceLoad", nIceLoad);
  p.put("NwIceLoa", NwIceLoa);
  p.put("nEResIce", nEResIce);
  p.put("MXEIG", mx.MXEIG);
  p.put("nWeldLin", nWeldLin);
  p.put("nF2Sdata", nF2Sdata);
  p.put("NwF2Sdat", s.NwF2Sdat);
  p.put("nDynrMlt", s.nDynrMlt);
  p.put("nBoatImp", nBoatImp);
  p.put("nDmpData", nDmpData);
  p.put("NwMWLELM", NwMWLELM);
  p.put("nWghPack", nWghPack);
  p.put("nMag", s.nMag);
  p.put("NwMagDat", NwMagDat);
  p.put("nAccFld", nAccFld);
  p.put("nOccurs", nOccurs);
  p.put("nCCOMB", nCCOMB);
  p.put("nStorNNP", nStorNNP);
  p.put("nMembImp", nMembImp);
  p.put("iNonStru", iNonStru);
  p.put("NwPrsHst", NwPrsHst);
  p.put("nDamDef", nDamDef);
  p.put("nXeccJnt", nXeccJnt);
  p.put("nKinCorr", s.nKinCorr);
  p.put("NwKinCor", s.NwKinCor);
  p.put("nWavFreq", s.nWavFreq);
  p.put("NwRwDrag", NwRwDrag);
  p.put("nSurfImp", nSurfImp);
  p.put("nWavData", nWavData);
  p.put("nPipFlow", nPipFlow);
  p.put("MxElFlow", MxElFlow);
  p.put("nChgMod", nChgMod);
  p.put("nUsrTerm", nUsrTerm);
  p.put("MXUFPR", z.MXUFPR);
  p.put("NZANRA", z.NZANRA);
  p.put("nNSet", nNSet);
  p.put("NwMNset", NwMNset);
  p.put("nHydMDef", nHydMDef);
  p.put("nHydXtra", nHydXtra);
  p.put("NwMpSpDi", NwMpSpDi);
  p.put("NwSprDis", NwSprDis);
  if (failed(p.err)) return;
}

}  // namespace zanto
