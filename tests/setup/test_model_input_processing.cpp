// The model input processing driver INPPRO on a portal frame read, sized and
// booked as the main routine leaves it: the QAF path with its load buffers,
// the MERLA path, the order of the steps and the failure rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/array_start_index.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/control_parameters.h"
#include "setup/model_array_allocation.h"
#include "setup/model_input_processing.h"
#include "setup/sizing_pass.h"
#include "support/portal_input_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using Calls = std::vector<std::string>;

// Stand-ins that record their calls: each writes the status given for it
// into its last argument when that is a status, and returns the value given
// for it.
Calls& calls() {
  // Function-local so that the list exists before the first recorder runs and is shared by all of
  // them. It keeps growing over repeated runs inside one test, which is why the loops below clear
  // it between cases.
  static Calls c;
  return c;
}
// A name missing from this map leaves the caller's status untouched, so a step fails only when a
// test names it here.
std::map<std::string, int>& statuses() {
  static std::map<std::string, int> s;
  return s;
}
// A name without an entry yields 0, because the recorder looks it up with the inserting subscript.
// Tests that need another result, such as a unit length from DEFULN, have to set it before the
// run.
std::map<std::string, double>& returns() {
  static std::map<std::string, double> r;
  return r;
}

// The name is a template argument, so every recorded step gets its own function and a plain
// function pointer can still tell which step was called.
template <const char* Name, class R, class... A>
R recorder(A... args) {
  calls().push_back(Name);
  // Without this guard the index sizeof...(A) - 1 would wrap round for a step without arguments,
  // and the tuple lookup would not compile.
  if constexpr (sizeof...(A) > 0) {
    using Last = std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>;
    // The parameter types are given explicitly by record(), so a reference parameter is still int&
    // here. A last argument passed as a plain int or as a pointer is not taken for a status.
    if constexpr (std::is_same_v<Last, int&>) {
      auto&& last = std::get<sizeof...(A) - 1>(std::forward_as_tuple(args...));
      if (statuses().count(Name) != 0) last = statuses()[Name];
    }
  }
  // Values are held as double and cast to the result type of the step, so the same map serves
  // integer results such as that of MEMCHK and real ones such as that of DEFULN.
  if constexpr (!std::is_void_v<R>) return static_cast<R>(returns()[Name]);
}

// R and A are deduced from the table entry itself, so the recorder takes the exact signature of
// the step and a changed signature needs no edit in the lists below.
template <const char* Name, class R, class... A>
void record(R (*&entry)(A...)) {
  entry = &recorder<Name, R, A...>;
}

// The macro expects a variable p that refers to the processor table. The name array is static
// because a template argument needs static storage, and the block gives each use an array of its
// own.
#define RECORD(name)                       \
  do {                                     \
    static constexpr char kName[] = #name; \
    record<kName>(p.name);                 \
  } while (false)

// Declared ahead because record_every_step ends by calling it, so that one call replaces both
// halves.
void record_every_later_step();

// Every processor of the first half replaced by a recorder.
void record_every_step() {
  // The table is global. What is put in here stays for later runs until reset_input_processors is
  // called in TearDown.
  InputProcessors& p = input_processors();
  RECORD(PART_000);
  RECORD(DSHKEY);
  RECORD(MEMCHK);
  RECORD(QAFSTR);
  RECORD(PROAMD);
  RECORD(CPYSLO);
  RECORD(Pro_CombLoad);
  RECORD(MASNOD);
  RECORD(REDMRL);
  RECORD(ZanLoa_MEX);
  RECORD(Pro_WeldLine);
  RECORD(MOD_4010);
  RECORD(MOD_4030);
  RECORD(MKELNP);
  RECORD(Pro_NodeSet);
  RECORD(Pro_Name_nSet);
  RECORD(SETLEN);
  RECORD(QafLoa_nSet);
  RECORD(Pro_ChgBou);
  RECORD(FIXJNT);
  RECORD(DEFULN);
  RECORD(UNITFR);
  RECORD(ZANMAT);
  RECORD(ELAYLD);
  RECORD(PRODEP);
  RECORD(PROTDP);
  RECORD(GBMORD);
  RECORD(PROGE2);
  RECORD(PROTHI);
  RECORD(Pro_TimDepMat);
  RECORD(ZANLOA);
  RECORD(ELMX2I);
  RECORD(Pro_IceLoad);
  RECORD(MRLFIX);
  RECORD(QAFFIX);
  RECORD(PRODSH);
  RECORD(Pro_ElmTrans);
  RECORD(Pro_LocNMass);
  RECORD(Pro_SpriType);
  RECORD(ELM_0100);
  RECORD(CHKNOD);
  RECORD(CHKELM);
  RECORD(PROT2I);
  RECORD(PROLCT);
  RECORD(PROUFR);
  RECORD(PROEPR);
  RECORD(ProSI);
  RECORD(PROCUS);
  RECORD(ENDTIM);
  RECORD(Chk_LoaHst);
  RECORD(Chk_GravAcc);
  RECORD(PROITR);
  RECORD(PRODYN);
  RECORD(PROCOM);
  RECORD(Pro_Eigen);
  RECORD(QAFIMP);
  RECORD(PROIND);
  RECORD(PROJNT);
  RECORD(Pro_JntGap);
  RECORD(PROSHE);
  RECORD(TYP15M);
  RECORD(GRDLOC);
  RECORD(Pro_SprFrc);
  RECORD(Pro_SprDmp);
  RECORD(MPEMAT);
  RECORD(PROICO);
  RECORD(QAFIVE);
  RECORD(Pro_Invis);
  RECORD(PROKMB);
  RECORD(Mk_MpEres);
  RECORD(Mk_ICERES);
  RECORD(Mk_ICNRES);
  RECORD(Pro_BLINDP2);
  RECORD(SurfImp_Chk01);
  RECORD(PROHIN);
  RECORD(PILEMAN);
  RECORD(PROCNO);
  RECORD(PROPDI);
  RECORD(FDIMAN);
  RECORD(PDIHST);
  RECORD(Pro_SpriDisp);
  RECORD(PDI_DefCode);
  RECORD(JNT_Size);
  RECORD(JNT_MkMPs);
  RECORD(Jnt_UpdEcc);
  RECORD(JNTEXP);
  RECORD(Pro_JntOpt);
  record_every_later_step();
}

// Every processor of the later stages replaced by a recorder as well.
void record_every_later_step() {
  InputProcessors& p = input_processors();
  RECORD(OPTNOD);
  RECORD(QAFSUR);
  RECORD(QafSu2Ge);
  RECORD(QafGe2Su);
  RECORD(Pro_DragLoad);
  RECORD(PROWIP);
  RECORD(Pro_Wave);
  RECORD(Pro_Wind);
  RECORD(Pro_MillDat);
  RECORD(Pro_HubCoord);
  RECORD(Pro_CFDSect);
  RECORD(FSII10);
  RECORD(Pro_LoadElem);
  RECORD(ProIntG);
  RECORD(Pro_BeamType);
  RECORD(BMMOD4);
  RECORD(ELAMAT);
  RECORD(Pro_Illegal);
  RECORD(MAPLST);
  RECORD(CHDTMP);
  RECORD(UPKEY2);
  RECORD(EXPADA);
  RECORD(Reac_Nodes);
  RECORD(Pro_Fatigue);
  RECORD(NSTPLC);
  RECORD(ProDynRes3);
  RECORD(SPRTR1);
  RECORD(MPKNOD);
  RECORD(MPKSQR);
  RECORD(MKMNOD);
  RECORD(MKMPEH);
  RECORD(MkMpStra);
  RECORD(MkMpIpPar);
  RECORD(JIMPTR);
  RECORD(KMBPAR);
  RECORD(KMB000);
  RECORD(Pro_Grup);
  RECORD(Pro_Terminate);
  RECORD(PROACT);
  RECORD(Pro_ChgProp);
  RECORD(CONREF);
  RECORD(MKPASS);
  RECORD(Pro_NonStru);
  RECORD(Pro_Grout);
  RECORD(GRTMAS);
  RECORD(Jnt_Grout00);
  RECORD(Pro_BImpData);
  RECORD(Pro_Weight);
  RECORD(Pro_PipeFlow);
  RECORD(Pro_Hydro_and_Aero);
  RECORD(Prodl2nl);
  RECORD(CHKGEO);
  RECORD(Pro_DamDef);
  RECORD(DamCtr_Ini_00);
  RECORD(pro_elmpar);
  RECORD(ISOAUX);
  RECORD(BuckInfo_Ini);
  RECORD(Pro_PushDown);
  RECORD(Pro_Initemp);
  RECORD(BUCMAT);
  RECORD(FireChk);
  RECORD(JNTSGY);
  RECORD(Pass00);
  RECORD(Pro_F2S);
  RECORD(Pro_Magnet);
  RECORD(Pro_AccField);
  RECORD(Pro_PH00);
  RECORD(Pro_Occurrence);
  RECORD(Pro_RaoRW);
  RECORD(Pile_Nodes);
  RECORD(FIXDOF);
  RECORD(Pro_ChgModel);
  RECORD(Pro_HydMass);
  RECORD(Pro_HydDrag);
  RECORD(ChkElm2);
  RECORD(Inp_2051);
  RECORD(Wri_LDep);
  RECORD(MOD_0021);
  RECORD(MSC_0045);
  RECORD(Pro_MembImp);
  RECORD(MembImp00);
  RECORD(MPACUP);
  RECORD(MKNDBO);
  RECORD(CHKHIN);
  RECORD(Pro_Part);
  RECORD(Pro_Part_IpRes);
  RECORD(Part_100);
}

// The expected calls of a QAF run without joints, with DEFULN returning a length other than zero.
// MEMCHK, ProSI and MKELNP stand here twice because the driver calls them twice. Tests address
// this list by position, so a step inserted or removed shifts kJointSteps and the offsets used
// there.
const Calls kFirstSteps = {
    "PART_000",      "DSHKEY",       "MEMCHK",       "QAFSTR",   "CPYSLO",    "MEMCHK",
    "MASNOD",        "ZanLoa_MEX",   "MKELNP",       "DEFULN",   "UNITFR",    "ZANMAT",
    "ELAYLD",        "PRODEP",       "PROTDP",       "GBMORD",   "PROGE2",    "PROTHI",
    "Pro_TimDepMat", "ZANLOA",       "ELMX2I",       "MRLFIX",   "QAFFIX",    "PRODSH",
    "Pro_ElmTrans",  "Pro_LocNMass", "Pro_SpriType", "ELM_0100", "CHKNOD",    "CHKELM",
    "PROT2I",        "PROLCT",       "PROUFR",       "PROEPR",   "ProSI",     "ProSI",
    "PROCUS",        "ENDTIM",       "Chk_GravAcc",  "PROITR",   "PRODYN",    "PROCOM",
    "Pro_Eigen",     "PROIND",       "TYP15M",       "PROICO",   "Mk_MpEres", "Mk_ICERES",
    "Pro_BLINDP2",   "PROHIN",       "PILEMAN",      "PROCNO",   "PROPDI",    "PDIHST",
    "MKELNP",        "PDI_DefCode"};
// The steps of the later stages that run for every model.
const Calls kLaterSteps = {
    "QAFSUR",       "QafSu2Ge",    "QafGe2Su",           "Pro_DragLoad",  "Pro_Wave",
    "Pro_Wind",     "Pro_MillDat", "Pro_CFDSect",        "Pro_LoadElem",  "ProIntG",
    "Pro_BeamType", "BMMOD4",      "ELAMAT",             "Pro_Illegal",   "OPTNOD",
    "Reac_Nodes",   "Reac_Nodes",  "SPRTR1",             "MPKNOD",        "MPKSQR",
    "MKMNOD",       "MKMPEH",      "MkMpStra",           "MkMpIpPar",     "MkMpIpPar",
    "Pro_Grup",     "PROACT",      "Pro_ChgProp",        "Pro_NonStru",   "Pro_Grout",
    "GRTMAS",       "Pro_BImpData", "Pro_Weight",        "Pro_Hydro_and_Aero", "CHKGEO",
    "Pro_DamDef",   "DamCtr_Ini_00", "pro_elmpar",       "ISOAUX",        "Pro_Part",
    "Pro_Part_IpRes", "Pro_Initemp", "BUCMAT",           "FIXDOF",        "ChkElm2",
    "Inp_2051",     "MOD_0021",    "MPACUP",             "MKNDBO"};
// The first list is taken by value, so the constant passed in stays unchanged while the copy is
// extended.
Calls joined(Calls first, const Calls& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}
// Namespace-scope objects of one source file are initialised in the order they are defined, so
// this line has to stay below both lists it joins.
const Calls kQafSteps = joined(kFirstSteps, kLaterSteps);
// Where the steps of the joints and spring options begin.
constexpr std::ptrdiff_t kJointSteps = 44;

// Fixture that runs the driver on the deck set up by the base class and reads the results back by
// array or parameter name. A test calls prepare first, then replaces steps or changes counts, then
// calls run. Preparing again inside a loop starts the next case from a freshly read model.
class InputProcessing : public PortalInputDeck {
 protected:
  // The recorders and their lists are global and would leak into the next test, so they are reset
  // here, before the base class clears up its own part.
  void TearDown() override {
    reset_input_processors();
    calls().clear();
    statuses().clear();
    returns().clear();
    PortalInputDeck::TearDown();
  }

  // The flag starts at a value no test expects, so a driver that returned without setting it would
  // not pass for a successful run with 0.
  int run() {
    int flag = -99;
    INPPRO(iwa(), rwa(), first(), last(), nocc(), store_start(), flag);
    return flag;
  }
  // Gives a copy of the first n values, or an empty vector when the name is not found, so that a
  // missing array shows up as a failed comparison and not as a null access. The length is not
  // checked against the booking; n must lie within it.
  IV ints(std::string_view name, int n) {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwa(), name, 0, e);
    return p == nullptr ? IV{} : IV(p, p + n);
  }
  // As ints, but starting at the zero-based offset from, which lets a test look at a later block
  // of the array.
  std::vector<double> reals(std::string_view name, int from, int n) {
    std::int32_t e = 0;
    const double* p = real_array_at(iwa(), rwa(), name, 0, e);
    return p == nullptr ? std::vector<double>{} : std::vector<double>(p + from, p + from + n);
  }
  double real_param(std::string_view name) {
    int e = 0;
    return GTTSTR(mstru(), name, 0, e);
  }
  // Both conditions are needed for an array to count as in use: status 3 and a size above zero. A
  // failed lookup therefore reads as not booked.
  bool booked(std::string_view name) {
    std::int32_t e = 0;
    return ArStat(iwa(), name, -1, e) == 3 && ARSIZE(iwa(), name, -1, e) > 0;
  }
};

TEST_F(InputProcessing, PortalFrameIsProcessedUpToTheJoints) {
  prepare(portal("structure"));
  // These two counts set the block lengths in the load arrays and serve as offsets below.
  const int nnploa = param("NNPLOA"), nelloa = param("NELLOA");
  ASSERT_EQ(run(), 0) << print_file();
  // The thinnest wall (0.025) is below 0.1: metres and newtons.
  EXPECT_EQ(real_param("UnitLen"), 1.0);
  EXPECT_EQ(real_param("UnitFor"), 1.0);
  // The load buffers of the structure reader are in the load-case blocks
  // behind the leading block, and released.
  const std::vector<double> node2 = reals("CLOADI", 6 * nnploa + 6, 6);
  EXPECT_EQ(node2, (std::vector<double>{1.0e6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(reals("CLOADI", 0, 6 * nnploa), std::vector<double>(6 * nnploa, 0.0));
  EXPECT_EQ(reals("GLOADI", 0, 3), (std::vector<double>{0.0, 0.0, -9.81}));
  EXPECT_EQ(reals("DLOADI", 0, 6 * nelloa), std::vector<double>(6 * nelloa, 0.0));
  for (std::string_view name : {"CONLOA", "DISLOA", "SURLOA", "VOLMLO", "MSCRA", "TSCRA"})
    EXPECT_FALSE(booked(name)) << name;
  // The connectivity as read is kept.
  EXPECT_EQ(ints("MNPC_0", 6), ints("MNPC", 6));
  // Three beams need four pointers, the last one marking the end, and six node entries.
  EXPECT_EQ(ints("MPMNPC_0", 4), ints("MPMNPC", 4));
  // The processors of the material and control input have done their part.
  EXPECT_EQ(ints("MEXLOA", 1), (IV{1}));
  EXPECT_EQ(ints("MCOMB", 4), (IV{1, 0, 0, 0}));
  EXPECT_EQ(param("IPFPFRAC"), 0);
  EXPECT_EQ(param("NwMMMST"), 0);
  EXPECT_EQ(param("nSIkey"), 0);
  EXPECT_EQ(param("ITMAX"), 15);
  EXPECT_EQ(real_param("EndTime"), 0.0);
  // Joints and spring options: no springs, no damping blocks, nothing
  // non-structural.
  EXPECT_EQ(param("NELTY497"), 0);
  EXPECT_EQ(param("NWELDAMP"), 0);
  // Pointers count from 1 and the stretch of an element ends where the next begins, so four equal
  // values mean three empty stretches.
  EXPECT_EQ(ints("MPELDAMP", 4), (IV{1, 1, 1, 1}));
  EXPECT_EQ(param("NPASS"), 0);
  EXPECT_EQ(ints("MELPAS", 3), (IV{0, 0, 0}));
  // With the arrays of the analysis booked after it, the start indexes
  // agree with the register.
  std::int32_t nerr = 0;
  NEWMAN(iwa(), rwa(), nocc(), 4, nerr);
  // Stops here when the booking fails, since a comparison of start indexes would then say nothing.
  ASSERT_EQ(nerr, 0) << print_file();
  std::int32_t serr = 0;
  SETPTR(iwa(), kPrint, serr);
  EXPECT_EQ(serr, 0) << print_file();
}

TEST_F(InputProcessing, PortalFrameGetsThroughEveryStage) {
  prepare(portal("structure"));
  ASSERT_EQ(run(), 0) << print_file();
  // Both fixed bases carry reactions; their centroid is the reference point
  // and each reaction node is kept with its offset from it.
  EXPECT_EQ(param("NPREAC"), 2);
  // The bases stand at x = 0 and x = 15, so the centroid is (0 + 15) / 2 = 7.5.
  EXPECT_EQ(real_param("ReacXCoo"), 7.5);
  EXPECT_EQ(real_param("ReacYCoo"), 0.0);
  EXPECT_EQ(real_param("ReacZCoo"), 0.0);
  // Four values per reaction node: its number stored as a real, then the offset from the reference
  // point. Node 1 gives 0 - 7.5 = -7.5 and node 4 gives 15 - 7.5 = 7.5.
  EXPECT_EQ(reals("REACNP", 0, 8), (std::vector<double>{1, -7.5, 0, 0, 4, 7.5, 0, 0}));
  // Three two-node beams: 12 degrees of freedom, a 12 x 12 matrix each.
  const int nel = param("NEL");
  ASSERT_EQ(nel, 3);
  EXPECT_EQ(param("NWEVEC"), 3 * 12);
  EXPECT_EQ(param("NWESEL"), 3 * 144);
  // The largest single element matrix, 12 * 12 = 144, as opposed to the sum over the elements in
  // NWESEL.
  EXPECT_EQ(param("MXWELK"), 144);
  EXPECT_EQ(param("MXELHI"), 21);
  EXPECT_EQ(param("NwELSTRA"), 201);
  EXPECT_EQ(param("NwMIpPar"), 0);
  EXPECT_EQ(param("NXELEM"), 0);
  EXPECT_EQ(param("NPASS"), 0);
  EXPECT_EQ(param("NLDCSUse"), 1);
  EXPECT_EQ(param("NwAccUp"), 3 * 9);
  // Nine words per element give starts at 1, 10 and 19. The closing pointer 28 is one past the
  // total of 27.
  EXPECT_EQ(ints("MPACCUP", 4), (IV{1, 10, 19, 28}));
  EXPECT_EQ(param("nNodwBou"), 2);
  // Seven integers per node with a boundary condition: the node number followed by its six codes,
  // here for nodes 1 and 4.
  EXPECT_EQ(ints("MNODBOU", 14), (IV{1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(ints("MOPTNP", 4), (IV{1, 2, 3, 4}));
  // Element parameters: every beam with its defaults and factor 1.
  const int mx = param("MxAuxElm"), ibendent = param("iBenDent");
  const IV aux = ints("M_AUXELM", mx * nel);
  const std::vector<double> factors = reals("T_AUXELM", 0, mx * nel);
  // The helper returns an empty vector for a missing array, and the iterator arithmetic in the
  // loop would then run outside it.
  ASSERT_EQ(static_cast<int>(aux.size()), mx * nel);
  for (int e = 0; e < nel; ++e) {
    EXPECT_EQ(IV(aux.begin() + mx * e, aux.begin() + mx * e + 4), (IV{4, e + 1, ibendent, 0}))
        << e;
    EXPECT_EQ(factors[static_cast<std::size_t>(mx * e + 3)], 1.0) << e;
  }
  // The scratch arrays of the later stages are released.
  for (std::string_view name : {"MSCRA", "TSCRA", "MESHPR"}) EXPECT_FALSE(booked(name)) << name;
}

TEST_F(InputProcessing, ChangedLoadCaseCountEndsTheDriver) {
  prepare(portal("structure"));
  record_every_step();
  // A step that adds a load case behind the driver's back.
  static constexpr char kName[] = "MOD_0021";
  // Installed after record_every_step, which would otherwise overwrite it. The lambda captures
  // nothing, as it must to become a plain function pointer, and uses the static name instead. It
  // leaves the status alone, so the run ends through the driver's own comparison of the load case
  // counts.
  input_processors().MOD_0021 = [](int, const std::int32_t*, const std::int32_t*,
                                   const std::int32_t*, const std::int32_t*, const std::int32_t*,
                                   const std::int32_t*, const std::int32_t*, int, int, int&) {
    calls().push_back(kName);
    ++sizcom().NLDCS;
  };
  EXPECT_EQ(run(), 1);
  // MPACUP and MKNDBO would follow in a normal run; their absence shows that the count is compared
  // directly after this step.
  EXPECT_EQ(calls().back(), "MOD_0021");
  EXPECT_EQ(print_file(),
            " * ERROR   IN ROUTINE INPPRO - Load Cases Changed\n"
            "   NLDCS at enter :          1\n"
            "   NLDCS at leave :          2\n");
  // The count is a global that the replaced step raised from 1 to 2, so it is put back.
  --sizcom().NLDCS;
}

// Read together, the cases give the rule: no renumbering when iReNumNP is 0, or when solver 2
// meets impact definitions or fatigue nodes together with joints. Fatigue nodes without joints do
// not block it, and neither do impact definitions with solver 1.
TEST_F(InputProcessing, RenumberingRunsUnlessSwitchedOffOrTheSparseSolverKeepsOrder) {
  struct Case {
    const char* what;
    int irenum, isolvr, nsi, nfatnp, njoint;
    bool renumbered;
  };
  const Case cases[] = {
      {"skyline solver", 1, 1, 0, 0, 0, true},
      {"switched off", 0, 1, 0, 0, 0, false},
      {"sparse solver alone", 1, 2, 0, 0, 0, true},
      {"sparse solver with impact definitions", 1, 2, 1, 0, 0, false},
      {"skyline solver with impact definitions", 1, 1, 1, 0, 0, true},
      {"sparse solver, joints with fatigue nodes", 1, 2, 0, 1, 1, false},
      {"sparse solver, fatigue nodes without joints", 1, 2, 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    prepare(portal("structure"));
    record_every_step();
    // TearDown runs after the last case only, so the list is emptied here; otherwise the OPTNOD
    // count would include earlier cases.
    calls().clear();
    returns()["DEFULN"] = 1.0;
    set_param("iReNumNP", c.irenum);
    set_param("NSI", c.nsi);
    set_param("NFATNP", c.nfatnp);
    sizcom().NJOINT = c.njoint;
    stpcom().ISOLVR = c.isolvr;
    std::int32_t e = 0;
    std::int32_t* moptnp = int_array_at(iwa(), "MOPTNP", 0, e);
    ASSERT_NE(moptnp, nullptr);
    // Filled with a value that is not the identity order, so the check below can pass only if the
    // driver writes 1 to 4 itself.
    std::fill(moptnp, moptnp + 4, 9);
    EXPECT_EQ(run(), 0) << c.what << print_file();
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "OPTNOD"), c.renumbered ? 1 : 0)
        << c.what;
    // The recorded OPTNOD writes no order, so the contents are checked only where the driver has
    // to supply the identity.
    if (!c.renumbered) {
      EXPECT_EQ(ints("MOPTNP", 4), (IV{1, 2, 3, 4})) << c.what;
    }
    EXPECT_FALSE(booked("MSCRA")) << c.what;
    EXPECT_FALSE(booked("TSCRA")) << c.what;
  }
}

TEST_F(InputProcessing, RenumberingCarriesTheSavedConnectivityAlong) {
  prepare(portal("structure"));
  set_param("iReNumNP", 1);
  // A new order that reverses the four nodes.
  input_processors().OPTNOD = [](int nnp, int, int, int, int, int, int, std::int32_t*,
                                 std::int32_t*, std::int32_t*, int&, double*, int&, std::int32_t*,
                                 std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
                                 std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*,
                                 std::int32_t*, std::int32_t* moptnp, double*, double*, double*,
                                 std::int32_t*, int, int&) {
    // With four nodes this writes 4, 3, 2, 1, so node 1 becomes 4 and node 2 becomes 3.
    for (int i = 0; i < nnp; ++i) moptnp[i] = nnp - i;
  };
  // MXELNP is the row length of MELNP_0: the elements at node n start at (n - 1) * MXELNP.
  const int mxelnp = sizcom().MXELNP;
  ASSERT_EQ(run(), 0) << print_file();
  // Beams 1-2, 2-3, 3-4 in the new numbers 4-3, 3-2, 2-1; node 1 of the
  // input (now 4) is on beam 1 alone, node 2 (now 3) on beams 1 and 2.
  EXPECT_EQ(ints("MNPC_0", 6), (IV{4, 3, 3, 2, 2, 1}));
  EXPECT_EQ(ints("MNELNP_0", 4), (IV{1, 2, 2, 1}));
  const IV melnp = ints("MELNP_0", 4 * mxelnp);
  // Row 3 belongs to new node 4, the former node 1, and names beam 1. The two checks after it read
  // row 2, new node 3, with beams 1 and 2.
  EXPECT_EQ(melnp[static_cast<std::size_t>(3 * mxelnp)], 1);
  EXPECT_EQ(melnp[static_cast<std::size_t>(2 * mxelnp)], 1);
  EXPECT_EQ(melnp[static_cast<std::size_t>(2 * mxelnp + 1)], 2);
}

TEST_F(InputProcessing, ReactionPointDynamicResultsAndWaveSteps) {
  // The fields up to dt_wave are input, the last three are expected. A coordinate of -1e19 counts
  // as not given and is replaced by the centroid 7.5, while -0.99e19 is kept. A wave step of 0.5
  // over an end time of 10 gives 10 / 0.5 = 20 intervals and an expected count of 22; a zero or
  // negative step gives 0.
  struct Case {
    const char* what;
    double reac_x;
    int nsi;
    double dt_wave;
    double x;
    int mxdrst, nts_wave;
  };
  // The control table holds 10 steps (end 10, increment 1).
  const Case cases[] = {
      {"coordinate not given", -1e19, 0, 0.5, 7.5, 10, 22},
      {"coordinate given", -0.99e19, 0, -0.5, -0.99e19, 10, 0},
      {"impact definitions", 2.0, 1, 0.0, 2.0, 100, 0},
  };
  for (const Case& c : cases) {
    prepare(portal("structure"));
    int e = 0;
    PTTSTR(mstru(), "ReacXCoo", c.reac_x, 0, e);
    PTTSTR(mstru(), "dT_WavTS", c.dt_wave, 0, e);
    // These counts are set by hand with no matching records in the deck, so ProSI and ProDynRes3
    // are replaced below and need not find any.
    set_param("NSI", c.nsi);
    set_param("NDYNRES", 1);
    set_param("nBodyDat", 1);
    InputProcessors& p = input_processors();
    RECORD(ProDynRes3);
    RECORD(ProSI);
    // EndTime and the step count of the control table.
    p.ENDTIM = [](const double*, int) { return 10.0; };
    p.NSTPLC = [](const double*, int) { return 10; };
    ASSERT_EQ(run(), 0) << c.what << print_file();
    // Compared in single precision, which is enough to tell 7.5, 2.0 and -0.99e19 apart.
    EXPECT_FLOAT_EQ(real_param("ReacXCoo"), c.x) << c.what;
    EXPECT_EQ(param("MXDRST"), c.mxdrst) << c.what;
    EXPECT_EQ(param("nTS_Wave"), c.nts_wave) << c.what;
  }
}

// The third case shows that this is not a count of filled slots: with 0 in the first slot the
// result is 0 although the second holds 7.
TEST_F(InputProcessing, UsedLoadCasesEndAtTheFirstEmptySlot) {
  prepare(portal("structure"));
  record_every_step();
  const int nldcs = sizcom().NLDCS;
  sizcom().NLDCS = 2;
  struct Case {
    IV mexloa;
    int used;
  };
  const Case cases[] = {{{5, 7}, 2}, {{5, 0}, 1}, {{0, 7}, 0}};
  for (const Case& c : cases) {
    std::int32_t e = 0;
    std::int32_t* mexloa = int_array_at(iwa(), "MEXLOA", 0, e);
    // Two values are written through the raw pointer next, so the array must hold at least two.
    ASSERT_GE(ARSIZE(iwa(), "MEXLOA", 0, e), 2);
    std::copy(c.mexloa.begin(), c.mexloa.end(), mexloa);
    ASSERT_EQ(run(), 0) << print_file();
    EXPECT_EQ(param("NLDCSUse"), c.used);
  }
  // Gives the global count back the value saved before it was set to 2.
  sizcom().NLDCS = nldcs;
}

TEST_F(InputProcessing, LongMaterialRecordsWithJointsAreNoted) {
  prepare(portal("structure"));
  record_every_step();
  returns()["DEFULN"] = 1.0;
  sizcom().NJOINT = 1;
  // The two values straddle the limit: 100 gives no note, 101 does.
  for (int mxmapr : {100, 101}) {
    std::ostringstream terminal;
    set_terminal_streams(nullptr, &terminal);
    maxcom().MXMAPR = mxmapr;
    EXPECT_EQ(run(), 0) << mxmapr;
    // Flushed before the text is compared, so that output still held by the unit reaches the
    // stream.
    unit_flush(kUnitTerminalOut);
    // The stream is local to this pass of the loop, so the unit must let go of it before it is
    // destroyed.
    set_terminal_streams(nullptr, nullptr);
    EXPECT_EQ(terminal.str(), mxmapr > 100 ? " ****  MXMAPR  =        101 ****\n" : "") << mxmapr;
  }
}

TEST_F(InputProcessing, StepsRunInTheirOrderOnEitherStructureFormat) {
  prepare(portal("structure"));
  record_every_step();
  returns()["DEFULN"] = 1.0;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(calls(), kQafSteps);

  // The same model given as a MERLA file: the reader of that format in place
  // of the QAF-only steps, and the imperfection records read at the end.
  calls().clear();
  // The deck is not read again; the switch alone sends the driver down the MERLA path with the
  // model already in place.
  set_param("INPQAF", 0);
  int e = 0;
  // The first run stored the length 1.0 from DEFULN. It is put back to zero so that the second run
  // starts from an unset unit, and DEFULN and UNITFR are expected again.
  PTTSTR(mstru(), "UnitLen", 0.0, 0, e);
  ASSERT_EQ(run(), 0);
  Calls merla = {"PART_000", "DSHKEY", "REDMRL"};
  // Position 7 is ZanLoa_MEX, so REDMRL stands in for the five entries MEMCHK, QAFSTR, CPYSLO,
  // MEMCHK and MASNOD. The copy stops before position 43, PROIND, which puts QAFIMP between
  // Pro_Eigen and PROIND.
  merla.insert(merla.end(), kQafSteps.begin() + 7, kQafSteps.begin() + kJointSteps - 1);
  merla.push_back("QAFIMP");
  merla.insert(merla.end(), kQafSteps.begin() + kJointSteps - 1, kQafSteps.end());
  EXPECT_EQ(calls(), merla);
}

TEST_F(InputProcessing, OptionalStepsRunForTheirRecords) {
  std::string control = portal("control");
  // Takes the combination record out of the control text. If the deck had no CCOMB, find would
  // give npos and replace would throw, so the test could not pass unnoticed with the record still
  // there.
  control.replace(control.find("CCOMB"), 12, "");
  prepare(portal("structure") + "COMBLOAD 5 1 1.5\n", control);
  record_every_step();
  returns()["DEFULN"] = 1.0;
  ASSERT_EQ(run(), 0);
  Calls expected = kQafSteps;
  // Position 5 is the second MEMCHK, so the combined loads come after CPYSLO and before that
  // memory check.
  expected.insert(expected.begin() + 5, "Pro_CombLoad");
  EXPECT_EQ(calls(), expected);
}

TEST_F(InputProcessing, JointsAddTheirInputAndCapacityData) {
  prepare(portal("structure"));
  record_every_step();
  returns()["DEFULN"] = 1.0;
  // Set after prepare, so the deck itself has no joint records; the recorded steps do not look for
  // any.
  sizcom().NJOINT = 1;
  ASSERT_EQ(run(), 0) << print_file();
  Calls expected = kFirstSteps;
  // Inserted before TYP15M, the entry at position 44. The remaining joint steps follow PDI_DefCode
  // at the end of the first half, with a further MEMCHK among them.
  expected.insert(expected.begin() + kJointSteps, "PROJNT");
  for (const char* step : {"JNT_Size", "JNT_MkMPs", "JNTEXP", "MEMCHK", "Pro_JntOpt"})
    expected.push_back(step);
  // Grouted joints after the grout of the elements.
  Calls later = kLaterSteps;
  later.insert(std::find(later.begin(), later.end(), "GRTMAS") + 1, "Jnt_Grout00");
  expected = joined(expected, later);
  EXPECT_EQ(calls(), expected);
  // The joint arrays stay booked, the scratch arrays of the expansion not.
  std::int32_t e = 0;
  for (std::string_view name : {"MJCD", "MPMJCD", "MPTJPD", "TJPD", "SCALEJNT"})
    EXPECT_EQ(ArStat(iwa(), name, -1, e), 3) << name;
  for (std::string_view name : {"TJCR", "MSCRA", "TSCRA"}) EXPECT_FALSE(booked(name)) << name;
}

// Each named step gets status -3, yet the flag is 1: apart from PROUFR, tested on its own below,
// the size of the status is not passed on.
TEST_F(InputProcessing, AFailingStepEndsTheDriverWithFlagOne) {
  prepare(portal("structure"));
  for (const std::string step :
       {"PART_000", "QAFSTR", "ZANMAT", "ZANLOA", "CHKELM", "ProSI", "PROCUS", "PROIND"}) {
    record_every_step();
    calls().clear();
    // A status left from the step before would end the run too early, at the wrong place.
    statuses().clear();
    returns()["DEFULN"] = 1.0;
    statuses()[step] = -3;
    // The scratch arrays of a failing step stay booked: the run ends.
    for (std::string_view name : {"MSCRA", "TSCRA"}) {
      std::int32_t e = 0;
      // An earlier pass can leave these booked, so they are freed before the driver books them
      // again.
      if (booked(name)) ARFREE(iwa(), name, "CLEAN", 0, e);
    }
    EXPECT_EQ(run(), 1) << step;
    ASSERT_FALSE(calls().empty());
    // The failing step being the last one recorded proves that nothing was called after it.
    EXPECT_EQ(calls().back(), step);
  }
  // The status of the dynamic, combination and eigenvalue input is judged
  // after the last of them.
  calls().clear();
  statuses().clear();
  // PRODYN fails, but PROCOM and Pro_Eigen still run before the driver stops.
  statuses()["PRODYN"] = -1;
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(calls().back(), "Pro_Eigen");
  // A failing memory check stops before the structure is read.
  calls().clear();
  statuses().clear();
  // MEMCHK reports through its return value and not through a status argument, so the failure is
  // set in the other map.
  returns()["MEMCHK"] = 1;
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(calls(), (Calls{"PART_000", "DSHKEY", "MEMCHK"}));
}

TEST_F(InputProcessing, AFailingLaterStepEndsTheDriverWithFlagOne) {
  prepare(portal("structure"));
  for (const std::string step :
       {"QAFSUR", "Pro_DragLoad", "Pro_Wave", "Pro_BeamType", "Pro_Illegal", "OPTNOD", "SPRTR1",
        "MKMPEH", "Pro_Grup", "PROACT", "Pro_NonStru", "Pro_Weight", "CHKGEO", "pro_elmpar",
        "ISOAUX", "Pro_Part", "BUCMAT", "ChkElm2", "Inp_2051", "MOD_0021"}) {
    record_every_step();
    calls().clear();
    statuses().clear();
    returns()["DEFULN"] = 1.0;
    // OPTNOD is among the failing steps and would not be reached with renumbering switched off.
    set_param("iReNumNP", 1);
    statuses()[step] = -3;
    for (std::string_view name : {"MSCRA", "TSCRA"}) {
      std::int32_t e = 0;
      if (booked(name)) ARFREE(iwa(), name, "CLEAN", 0, e);
    }
    EXPECT_EQ(run(), 1) << step;
    ASSERT_FALSE(calls().empty());
    EXPECT_EQ(calls().back(), step);
  }
  // The integration-point and beam-type input are judged together after
  // both.
  calls().clear();
  statuses().clear();
  // ProIntG fails, yet Pro_BeamType is still called before the status is looked at.
  statuses()["ProIntG"] = -1;
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(calls().back(), "Pro_BeamType");
}

TEST_F(InputProcessing, UserCriteriaFailureGivesItsStatusSize) {
  prepare(portal("structure"));
  record_every_step();
  for (int status : {-1, -2}) {
    calls().clear();
    statuses()["PROUFR"] = status;
    // Status -1 gives flag 1 and -2 gives flag 2, unlike the other failing steps, which end with 1
    // whatever their status.
    EXPECT_EQ(run(), -status);
    EXPECT_EQ(calls().back(), "PROUFR");
  }
}

// The recorder still returns 1000 when DEFULN fails, so the stored 0 shows that the returned value
// is dropped along with the failure. With no length known, UNITFR is not called. When UNITFR
// fails, the length of 1000 stays and only the force unit becomes 0.
TEST_F(InputProcessing, FailingUnitDefaultsAreToleratedAsUnitZero) {
  prepare(portal("structure"));
  struct Case {
    const char* failing;
    double unitlen, unitfor;
    bool unitfr_runs;
  };
  const Case cases[] = {{"DEFULN", 0.0, 0.0, false}, {"UNITFR", 1000.0, 0.0, true}};
  for (const Case& c : cases) {
    record_every_step();
    calls().clear();
    statuses().clear();
    returns().clear();
    returns()["DEFULN"] = 1000.0;
    returns()["UNITFR"] = 1.0;
    statuses()[c.failing] = -1;
    EXPECT_EQ(run(), 0) << c.failing;
    EXPECT_EQ(real_param("UnitLen"), c.unitlen) << c.failing;
    EXPECT_EQ(real_param("UnitFor"), c.unitfor) << c.failing;
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "UNITFR"), c.unitfr_runs ? 1 : 0);
  }
}

TEST_F(InputProcessing, AnyPressureFractionSetsTheSwitch) {
  prepare(portal("structure"));
  record_every_step();
  returns()["DEFULN"] = 1.0;
  for (double value : {1e-10, 2e-10}) {
    std::int32_t e = 0;
    double* pfpang = real_array_at(iwa(), rwa(), "PFPANG", 0, e);
    ASSERT_NE(pfpang, nullptr);
    // Only the last element is given a value, so the switch can be set only if the search reaches
    // the end of the array. The limit is strict: 1e-10 itself leaves the switch at 0, 2e-10 sets
    // it.
    pfpang[param("NEL") - 1] = value;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(param("IPFPFRAC"), value > 1e-10 ? 1 : 0) << value;
  }
}

TEST_F(InputProcessing, SpringTypeFailureHasItsOwnLine) {
  prepare(portal("structure"));
  record_every_step();
  statuses()["TYP15M"] = -2;
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(calls().back(), "TYP15M");
  // The whole output is compared, including the blank before the line end. The text says SPRTYP
  // although the step in the table is TYP15M.
  EXPECT_EQ(print_file(), " * ERROR RETURN FROM SPRTYP * \n");
}

// Mode -1 takes a list of element numbers, with 3.7 cut to 3; mode 0 takes triples of first, last
// and step. The record 0 1 3 2 therefore marks elements 1 and 3. NPASS counts selections and not
// marked elements, so naming element 2 twice marks one element and gives 2.
TEST_F(InputProcessing, NonStructuralElementsByListOrRange) {
  struct Case {
    std::string records;
    IV melpas;
    int npass;
  };
  const Case cases[] = {
      {"", {0, 0, 0}, 0},
      {"NONSTRU -1 1 3.7\n", {1, 0, 1}, 2},
      {"NONSTRU 0 1 3 2\n", {1, 0, 1}, 2},
      // An element named twice counts twice.
      {"NONSTRU -1 2 2\n", {0, 1, 0}, 2},
      {"NONSTRU 0 1 1 1 2 3 1\n", {1, 1, 1}, 3},
      // A range that runs backwards selects nothing; other modes are skipped.
      {"NONSTRU 0 3 1 1\nNONSTRU 4 1 2\n", {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    prepare(portal("structure") + c.records);
    // The count of the records themselves: the group-wise input of the
    // non-structural elements and the passive-element set-up stand aside.
    InputProcessors& p = input_processors();
    RECORD(Pro_NonStru);
    RECORD(Pass00);
    EXPECT_EQ(run(), 0) << c.records << print_file();
    EXPECT_EQ(ints("MELPAS", 3), c.melpas) << c.records;
    EXPECT_EQ(param("NPASS"), c.npass) << c.records;
  }
}

TEST_F(InputProcessing, BadNonStructuralElementsEndTheDriver) {
  // The fixed part of the message, up to the place where the element number follows in ten
  // columns.
  const std::string pair =
      " * ERROR   IN ROUTINE INPPRO - ILLEGAL NONSTRUCTURAL\n ELEMENT NUMBER =";
  struct Case {
    std::string records;
    std::string element;
  };
  const Case cases[] = {
      {"NONSTRU -1 1 7\n", "         7"},
      // Not whole triples: the last element handled before.
      {"NONSTRU -1 2\nNONSTRU 0 1 3\n", "         2"},
      // A step of 0 selects no range.
      {"NONSTRU 0 1 3 0\n", "         1"},
  };
  for (const Case& c : cases) {
    prepare(portal("structure") + c.records);
    EXPECT_EQ(run(), 1) << c.records;
    const std::string out = print_file();
    // Only the tail is compared, since other output may come before it: the fixed text plus 11
    // characters, ten for the number and one for the line end.
    EXPECT_EQ(out.substr(out.size() - pair.size() - 11), pair + c.element + "\n") << out;
  }
}

TEST_F(InputProcessing, BadCombinationRecordEndsTheDriver) {
  // No step is replaced here, so the failure has to come from the real PROCOM and be passed on by
  // the driver.
  prepare(portal("structure"), portal("control") + "CCOMB   1 9\n");
  EXPECT_EQ(run(), 1);
  const std::string out = print_file();
  EXPECT_NE(out.find(" * ERROR   IN ROUTINE PROCOM"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// Calls the heading routine directly, without fixture or model. A count of 0 is accepted and
// writes nothing, 1 writes a heading, and 11 is refused with -1.
TEST(PartResultHeadings, HeadingsComeFromTheTableOfTen) {
  // Zeroed at the start, so that a change in the first word shows that a heading was written.
  std::int32_t icires[11 * 40] = {};
  int ierr = 0;
  Pro_Part_IpRes(0, icires, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(icires[0], 0);
  Pro_Part_IpRes(1, icires, 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NE(icires[0], 0);
  // More headings than the table holds: refused.
  Pro_Part_IpRes(11, icires, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST_F(InputProcessing, JointGapsInvisibleMaterialsAndLinearDependencies) {
  std::string control = portal("control") + "SWITCHES 61 62 1\n";
  prepare(portal("structure") + "JOINTGAP 0.0125 2 1 2\nINVISIBL 1 1\nBLINDP2 4 2 1 1 1\n",
          control);
  ASSERT_EQ(run(), 0) << print_file();
  // The gap is held as an integer in millionths: 0.0125 * 1,000,000 = 12500. One JOINTGAP record
  // gives a triple for each of its last two values, 1 and 2.
  EXPECT_EQ(ints("MJNGAP", 6), (IV{12500, 2, 1, 12500, 2, 2}));
  EXPECT_EQ(param("NMAINV"), 1);
  EXPECT_EQ(ints("MATINV", 1), (IV{1}));
  // The fixed base becomes dependent in its translations, free in its
  // rotations.
  EXPECT_EQ(ints("MTCEQ", 8), (IV{4, 2, 1, 1, 1, 0, 0, 0}));
  const IV nboun = ints("NBOUN", 24);
  // Six codes per node put node 4 at offset 18. Its translations change from 1 to 3 and its
  // rotations from 1 to 0.
  EXPECT_EQ(IV(nboun.begin() + 18, nboun.end()), (IV{3, 3, 3, 0, 0, 0}));
  // The dependency as a zero-length spring to the nearer master node (3,
  // 12 m away), with its tolerance.
  const std::vector<std::string> text = lines_of(dir_ / "stray_unit78.txt");
  // The checks below index back from the end of the file, which needs at least four lines.
  ASSERT_GE(text.size(), 4u) << print_file();
  // The tolerance 12.12 is 1.01 times the 12 m distance to the master node.
  EXPECT_EQ(text[text.size() - 4], " ElmTrans   Tolerance   1.212E+01");
  EXPECT_NE(std::find(text.begin(), text.end(),
                      " BEAM       7700001        4        3  7700001  7700000"),
            text.end());
}


// The records build on one another. CHG_MAT gives element 2 material 2, and CHG_GEO and NONSTRU
// then select by that material, so they find element 2 only if the material has been changed
// before them.
TEST_F(InputProcessing, PropertyEditsChangeTheModelArrays) {
  // A second material; element 2 takes it, then the geometry of material 2's
  // elements, passive by material, grouted by element.
  prepare(portal("structure") +
          "MATERIAL 2    1    2.1E+11  0.3  4.20E+08  7850.0\n"
          "CHG_MAT 2 1 2\nCHG_GEO 1 2 2\nNONSTRU 2 2\nGROUTED 2 1 3\n");
  InputProcessors& p = input_processors();
  // Replaced so that the passive-element set-up does not run on the element marked by NONSTRU.
  RECORD(Pass00);
  EXPECT_EQ(run(), 0) << print_file();
  EXPECT_EQ(ints("MELMAT", 3), (IV{1, 2, 1}));
  EXPECT_EQ(ints("MELGEO", 3), (IV{1, 1, 1}));
  EXPECT_EQ(ints("MELPAS", 3), (IV{0, 1, 0}));
  EXPECT_EQ(param("NPASS"), 1);
  // The grout number 2 is stored at the element it was given for, element 3; zero means no grout.
  EXPECT_EQ(ints("MELGROUT", 3), (IV{0, 0, 2}));
}

TEST_F(InputProcessing, NodeSetsOfTheStructureFile) {
  // The two top nodes and, by the x plane, the left column; repeated nodes once.
  prepare(portal("structure") + "NODESET 1 5 7 2 3 2\nNODESET 1 6 11 0.0\n");
  EXPECT_EQ(run(), 0) << print_file();
  EXPECT_EQ(ints("MEXNSET", 2), (IV{5, 6}));
  // Pointers count from 1: set 5 holds entries 1 and 2 of MNSET, set 6 entries 3 and 4, and the
  // closing 5 is one past the end. The second mention of node 2 in set 5 takes no entry.
  EXPECT_EQ(ints("MPMNSET", 3), (IV{1, 3, 5}));
  EXPECT_EQ(ints("MNSET", 4), (IV{2, 3, 1, 2}));
  EXPECT_EQ(param("NwMnSet"), 4);
  // Running lengths along each set: the beam span 15, the column height 12.
  EXPECT_EQ(reals("SETLENGT", 0, 4), (std::vector<double>{0.0, 15.0, 0.0, 12.0}));
}

TEST_F(InputProcessing, NodeSetBoundaryChangeGroupsAndPropertyEditsTogether) {
  // The top nodes in set 5 get free rotations; group 10 holds the columns,
  // group 20 the elements of geometry 2 (the beam); the columns take
  // material 2 by their group and become non-structural by that material.
  prepare(portal("structure") +
          "MATERIAL 2    1    2.1E+11  0.3  4.20E+08  7850.0\n"
          "NODESET 1 5 7 2 3\nCHG_BOUN 1 1 1 0 0 0 41 5\n"
          "GROUPDEF 10 1 1 3\nGROUPDEF 20 3 2\nCHG_MAT 2 5 10\nNONSTRU 2 2\n");
  EXPECT_EQ(run(), 0) << print_file();
  EXPECT_EQ(param("NELGRP"), 2);
  // Group 10 owns entries 1 and 2 of MEGR, the columns 1 and 3, and group 20 owns entry 3, the
  // beam.
  EXPECT_EQ(ints("MPMEGR", 3), (IV{1, 3, 4}));
  EXPECT_EQ(ints("MEGR", 3), (IV{1, 3, 2}));
  // The nodes of the groups are kept the same way: four for the two columns, then nodes 2 and 3
  // for the beam, which appear in both groups.
  EXPECT_EQ(ints("MPGNOD", 3), (IV{1, 5, 7}));
  EXPECT_EQ(ints("MMGNOD", 6), (IV{1, 2, 3, 4, 2, 3}));
  // Selection by group reaches the columns only, so the beam keeps material 1. NONSTRU then
  // selects by material 2, which again means elements 1 and 3 and depends on the groups and the
  // material change being handled first.
  EXPECT_EQ(ints("MELMAT", 3), (IV{2, 1, 2}));
  EXPECT_EQ(ints("MELPAS", 3), (IV{1, 0, 1}));
  EXPECT_EQ(param("NPASS"), 2);
  // The expected codes are put together node by node: the bases 1 and 4 keep six fixed codes,
  // while nodes 2 and 3 from set 5 get the codes of the CHG_BOUN record.
  const IV fixed(6, 1), pinned = {1, 1, 1, 0, 0, 0};
  IV nboun = fixed;
  nboun.insert(nboun.end(), pinned.begin(), pinned.end());
  nboun.insert(nboun.end(), pinned.begin(), pinned.end());
  nboun.insert(nboun.end(), fixed.begin(), fixed.end());
  EXPECT_EQ(ints("NBOUN", 24), nboun);
}

}  // namespace
}  // namespace zanto
