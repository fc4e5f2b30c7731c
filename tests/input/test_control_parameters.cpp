// Control-parameter reader: control files are read into the input-record
// store exactly as the input phase does (work array with MSTRU, SETDEF, then
// RDINPF), CTRPAR runs over the store, and the shared records, the named
// parameters, the output arguments and the printed messages are checked.
#include "input/control_parameters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/raf/results_file_internals.h"
#include "data/work_array_store.h"
#include "driver/startup_defaults.h"
#include "input/input_record_store.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/store_parameters.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kControlParametersPrintUnit = kUnitPrint;  // LPU after SETDEF
constexpr int kControlParametersInUnit = 41;
constexpr std::int32_t kWords = 400000;
constexpr int kMstruWords = 6010;
constexpr int kReadStart = 100001;  // first real word of the read-in store
constexpr int kVocabulary = 570;

// ---- Fixture: work array, parameter store and input-record store ------------

class ControlParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("zanto_ctrpar_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::create_directories(dir_);
    set_terminal_streams(nullptr, &terminal_);
    ASSERT_EQ(unit_open(kControlParametersPrintUnit,
                        OpenSpec{(dir_ / "run.out").string(), OpenStatus::Unknown}),
              0);
    open_work_array(1);
    ctrpar_new_run();
  }

  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    process_records() = ProcessRecords{};
    input_phase_tables() = InputPhaseTables{};
    arpnts() = ArrayStartIndexes{};
    raf_library() = RafLibrary{};
    ctrpar_new_run();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The work array as at start-up: MSTRU opened (auto-add as given), the
  // start-up defaults taken, an empty store.
  void open_work_array(int auto_add) {
    arpnts() = ArrayStartIndexes{};
    iwa_.assign(kWords, 0);
    std::int32_t err = 0;
    DMSOPN_32(iwa_.data(), kWords, -1000, 0, kControlParametersPrintUnit, err);
    ARINIT(iwa_.data(), kArrayCatalogue, 8, MXNAMS, 0, kControlParametersPrintUnit, err);
    ARPOIN(iwa_.data(), "NUMRAF", arpnts().NUMRAF, kControlParametersPrintUnit, err);
    ARPOIN(iwa_.data(), "KEYRAF", arpnts().KEYRAF, kControlParametersPrintUnit, err);
    ARBOOK(iwa_.data(), "MSTRU", arpnts().MSTRU, kMstruWords, "CTRL", "IN",
           kControlParametersPrintUnit, err);
    ASSERT_EQ(err, 0);
    int serr = 0;
    STROPN(mstru(), kMstruWords, 1, 1, kControlParametersPrintUnit, serr);
    ASSERT_EQ(serr, 0);
    InputPhaseTables& t = input_phase_tables();
    SETDEF(iwa_.data(), rwa(), kVocabulary, 5, 3, 128, t.occurrences, t.first_positions,
           t.last_positions, t.file_units, t.wide_text, t.UNIEXT, t.long_texts, t.heading_lines,
           t.file_names, t.short_text);
    if (auto_add == 0) {
      // The same store, refusing names it does not hold.
      std::int32_t* table = mstru() + mstru()[1];
      table[4] = 0;
    }
    rdinpf_new_run();
    pos_ = kReadStart;
    surfplot_.fill(-5.0);
    print_file();
    terminal();
  }

  double* rwa() { return reinterpret_cast<double*>(iwa_.data()); }
  std::int32_t* mstru() { return iwa_.data() + (arpnts().MSTRU - 1); }

  // Reads a control text into the store behind what is there, as a file.
  void read(const std::string& text) {
    const fs::path file = dir_ / ("input" + std::to_string(++files_) + ".fem");
    std::ofstream(file, std::ios::binary) << text;
    read_file(file.string());
  }
  void read_fixture(const std::string& name) {
    read_file(std::string(ZANTO_FIXTURES) + "/control/" + name);
  }
  void read_file(const std::string& file) {
    ASSERT_EQ(unit_open(kControlParametersInUnit, OpenSpec{file, OpenStatus::Old}), 0);
    InputPhaseTables& t = input_phase_tables();
    int nlines = 0;
    int err = 0;
    RDINPF("control.fem", t.occurrences.data(), t.first_positions.data(), t.last_positions.data(),
           pos_, std::span<double>(rwa(), static_cast<std::size_t>(kWords / 2)), 1, nlines, 6,
           kControlParametersPrintUnit, kControlParametersInUnit, err);
    unit_close(kControlParametersInUnit);
    ASSERT_EQ(err, 0);
  }

  int ctrpar() {
    InputPhaseTables& t = input_phase_tables();
    int ierr = -99;
    CTRPAR(t.occurrences.data(), t.first_positions.data(), rwa(), surfplot_.data(), mstru(),
           t.last_positions.data(), irest2_, irest1_, t.heading_lines, t.short_text, ierr);
    return ierr;
  }

  int geti(const std::string& name) {
    return param_int(mstru(), name, kControlParametersPrintUnit, true);
  }
  double getr(const std::string& name) {
    return param_real(mstru(), name, kControlParametersPrintUnit, true);
  }

  std::string print_file() {
    return print_file_since(kControlParametersPrintUnit, dir_ / "run.out", print_seen_);
  }
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = terminal_.str();
    terminal_.str("");
    return s;
  }

  fs::path dir_;
  int files_ = 0;
  std::vector<std::int32_t> iwa_;
  int pos_ = kReadStart;
  std::array<double, kSurfacePlotValues> surfplot_{};
  int irest1_ = -99;
  int irest2_ = -99;
  std::ostringstream terminal_;
  std::size_t print_seen_ = 0;
};

// ---- What a check may name ----------------------------------------------------

// Fields of the shared records, by name; every other name is a named
// parameter of MSTRU (a real one when listed in kRealParameters).
const std::map<std::string, std::function<double()>>& record_fields() {
  static const std::map<std::string, std::function<double()>> fields = {
      {"EPSSOL", [] { return swtcom().EPSSOL; }},   {"EPSSUR", [] { return swtcom().EPSSUR; }},
      {"ISHAPE", [] { return swtcom().ISHAPE; }},   {"SHFLEV", [] { return swtcom().SHFLEV; }},
      {"MXUNLR", [] { return swtcom().MXUNLR; }},   {"DENTSW", [] { return swtcom().DENTSW; }},
      {"SPBCST", [] { return swtcom().SPBCST; }},   {"ISURF1", [] { return swtcom().ISURF1; }},
      {"IDETSW", [] { return swtcom().IDETSW; }},   {"NPCSTP", [] { return swtcom().NPCSTP; }},
      {"PCOLP2", [] { return swtcom().PCOLP2; }},   {"PCOLP3", [] { return swtcom().PCOLP3; }},
      {"IBIFSW", [] { return swtcom().IBIFSW; }},   {"IDYNSW", [] { return swtcom().IDYNSW; }},
      {"ISUBSW", [] { return swtcom().ISUBSW; }},   {"ICORSP", [] { return swtcom().ICORSP; }},
      {"IPRSSW", [] { return swtcom().IPRSSW; }},   {"IUNFAL", [] { return swtcom().IUNFAL; }},
      {"NLOADS", [] { return sizcom().NLOADS; }},   {"NCNODS", [] { return sizcom().NCNODS; }},
      {"NLCOMB", [] { return sizcom().NLCOMB; }},   {"NUSFRA", [] { return sizcom().NUSFRA; }},
      {"INCRST", [] { return sizcom().INCRST; }},   {"INCRES", [] { return sizcom().INCRES; }},
      {"IRSTRT", [] { return sizcom().IRSTRT; }},   {"IFRASW", [] { return sizcom().IFRASW; }},
      {"ITFRSW", [] { return sizcom().ITFRSW; }},   {"IPRIN1", [] { return sizcom().IPRIN1; }},
      {"IPRIN2", [] { return sizcom().IPRIN2; }},   {"IPRIN3", [] { return sizcom().IPRIN3; }},
      {"IDUMPW", [] { return sizcom().IDUMPW; }},   {"MXSTEP", [] { return maxcom().MXSTEP; }},
      {"MXFARR", [] { return maxcom().MXFARR; }},   {"MXEIG", [] { return maxcom().MXEIG; }},
      {"NEIG", [] { return maxcom().NEIG; }},       {"NEWLTY", [] { return maxcom().NEWLTY; }},
      {"MXLDS", [] { return maxcom().MXLDS; }},     {"MXLCMB", [] { return maxcom().MXLCMB; }},
      {"MXCNDS", [] { return maxcom().MXCNDS; }},   {"MXSTA2", [] { return maxcom().MXSTA2; }},
      {"ISOLVR", [] { return stpcom().ISOLVR; }},   {"IEIGV1", [] { return stpcom().IEIGV1; }},
      {"IEIGV2", [] { return stpcom().IEIGV2; }},   {"ITMAX", [] { return swtcom().ITMAX; }},
      {"ISUBOP", [] { return swtcom().ISUBOP; }},
  };
  return fields;
}

const std::set<std::string> kRealParameters = {
    "WAVMXDT", "WAVMXET", "WAVSCAL", "dTIceMax", "ETIceMax", "rIceScal", "EqcMax",
    "EqcMin",  "TMPINI",  "T_INI",   "BUCFAC",   "FIRECHKY", "FIRECHKE", "FIRECHKT",
    "EigFoFac", "TOLMRG"};

struct Check {
  const char* name;
  double value;
};

struct Case {
  const char* text;  // the control records
  std::vector<Check> checks;
};

// ---- One row per control command --------------------------------------------

const Case kCases[] = {
    // No control records at all.
    {"", {{"EPSSUR", 0.10000000149011612}, {"EPSSOL", 9.999999682655225e-21}, {"ISOLVR", 2},
          {"NLOADS", 0}, {"MXEIG", 0}, {"IRSTRT", 0}, {"NEWLTY", 0}, {"IDYNSW", 0},
          {"MXSTEP", 2048}, {"MXFARR", 204850}, {"INCRST", 0}, {"INCRES", -10}, {"INCPRI", 1},
          {"IEIGENSW", 0}, {"IDNTYP", 0}, {"ITLOCO", 0}, {"MXUTIL", 1100}, {"IPRSSW", 0},
          {"iCCombSW", 0}, {"iXQorFul", 0}}},
    // Solver accuracies, shape function and element switches.
    {"CPROPAR 1.0E-10\n",
     {{"EPSSOL", 1.0e-10}, {"EPSSUR", 0.009999999776482582}, {"ISHAPE", 2},
      {"SHFLEV", 0.05000000074505806}, {"MXUNLR", 5}, {"DENTSW", 1}, {"SPBCST", 999.0},
      {"ISURF1", 0}, {"IDETSW", 1}}},
    {"CPROPAR 1.0E-12 0.05 3 0.2 7 0 500.0 0 0\n",
     {{"EPSSOL", 1.0e-12}, {"EPSSUR", 0.05}, {"ISHAPE", 3}, {"SHFLEV", 0.2}, {"MXUNLR", 7},
      {"DENTSW", 0}, {"SPBCST", 500.0}, {"ISURF1", 0}, {"IDETSW", 0}}},
    // Values outside their accepted sets are ignored; 0.01 typed is above the
    // single-precision threshold and taken, 0.005 is not.
    {"CPROPAR 0 0.01 4 0.1 0 2 0 2 3\n",
     {{"EPSSOL", 9.999999682655225e-21}, {"EPSSUR", 0.01}, {"ISHAPE", 2}, {"MXUNLR", 5},
      {"DENTSW", 1}, {"SPBCST", 999.0}, {"ISURF1", 0}, {"IDETSW", 1}}},
    {"CPROPAR 0 0.005\n", {{"EPSSUR", 0.009999999776482582}}},
    {"DENT_OFF\n", {{"DENTSW", 0}}},
    {"SURF2OFF\n", {{"ISURF1", 1}}},
    {"DETEROFF\n", {{"IDETSW", 0}}},
    {"DETER_ON\n", {{"IDETSW", 2}}},
    {"DENT_TYP 3\n", {{"IDNTYP", 3}}},
    {"DENT_TYP\n", {{"IDNTYP", 0}}},
    // Load control: groups of 5 (CZANTO) or 6 (CICYQOR) values after four.
    {"CZANTO 2 20 0.5 0.005 1 1 .1 .05 10 2 1 .1 .05 10\n",
     {{"NLOADS", 2}, {"NPCSTP", 20}, {"PCOLP2", 0.5}, {"PCOLP3", 0.009999999776482582},
      {"MXLDS", 250}}},
    {"CZANTO 300 20000 2.0 0.5\n",
     {{"NLOADS", 0}, {"NPCSTP", 10000}, {"PCOLP2", 2.0}, {"PCOLP3", 0.5}, {"MXLDS", 300}}},
    {"CZANTO 1 3\n", {{"NPCSTP", 5}, {"NLOADS", 0}}},
    {"CZANTO 1 1 0 0 1 1 .1 .05 10\nCICYQOR 1 8 0 0 1 1 .1 .05 10 0 2 1 .1 .05 10 0\n",
     {{"NLOADS", 2}, {"NPCSTP", 8}}},
    // The classic dynamic control: its groups counted as the cyclic one's,
    // and the run made dynamic (a static run would refuse its groups).
    {"CDYNAMIC 2 0 0.0 0.0 1 1.0 1.0 1 .001 .01 1 0.0 1.0 200 .001 .01\n",
     {{"NLOADS", 2}, {"IDYNSW", 1}, {"NEWLTY", 0}}},
    {"CZANTO 1 0 0 0 1 1 .1 .05 10\n", {{"IDYNSW", 0}}},
    // Time-domain runs.
    {"DYNAMIC 10.0 0.01 0.05\n",
     {{"NEWLTY", 1}, {"IDYNSW", 1}, {"NPCSTP", 100000}, {"PCOLP2", 1.0},
      {"PCOLP3", 0.009999999776482582}, {"MXSTEP", 300}, {"MXFARR", 30050}, {"INCRST", 0},
      {"INCRES", 1}, {"INCPRI", 1}}},
    {"STATIC 1.0 0.1 0.1\n",
     {{"NEWLTY", 1}, {"IDYNSW", 0}, {"NPCSTP", 100000}, {"MXSTEP", 2048}, {"MXFARR", 204850}}},
    {"POSTCOLL 12 0.7 0.02\n", {{"NPCSTP", 12}, {"PCOLP2", 0.7}, {"PCOLP3", 0.02}}},
    {"XQORFULL\n", {{"iXQorFul", 1}}},
    // Eigenvalue requests.
    {"EIGENVAL 3 4 6\n",
     {{"IEIGV1", 3}, {"IEIGV2", 4}, {"NEIG", 6}, {"IBIFSW", -2}, {"MXEIG", 20},
      {"IEIGENSW", 0}, {"ISOLVR", 1}}},
    {"EIGENVAL 3 4 30\n", {{"NEIG", 30}, {"MXEIG", 30}}},
    {"EIGENVAL -0.5\n", {{"IEIGENSW", 1}, {"MXEIG", 20}, {"IBIFSW", 0}, {"NEIG", 0}}},
    // -0.1 typed is not below the single-precision -0.1.
    {"EIGENVAL -0.1\n", {{"IEIGENSW", 0}, {"IBIFSW", -2}, {"IEIGV1", 0}}},
    {"EIGENVAL 0.25\nSTATIC 1.0 0.1 0.1\n", {{"IEIGV1", 2510}, {"IBIFSW", -2}, {"MXEIG", 20}}},
    {"EIGENVAL 0.5 15\nDYNAMIC 10.0 0.01 0.05\n",
     {{"IBIFSW", -1}, {"IEIGV1", 5000}, {"NEIG", 15}, {"MXEIG", 30}}},
    // Substructure, contact nodes, intervals and restart.
    {"SUBSTRU\n", {{"ISUBSW", 1}, {"ISUBOP", 1}, {"ISOLVR", 1}}},
    {"SUBSTRU 3\n", {{"ISUBSW", 1}, {"ISUBOP", 3}}},
    // One control node per triplet (node, degree of freedom, weight).
    {"CNODES 1 2 3\n", {{"NCNODS", 1}, {"MXCNDS", 128}}},
    {"CNODES 1 2 3 4 5 6\n", {{"NCNODS", 2}}},
    {"CNODES 1 2 3 4 5 6 7 8 9\n", {{"NCNODS", 3}}},
    {"CSAVE 5 0 2\n", {{"INCRST", 5}, {"INCRES", -1000}, {"INCPRI", 2}}},
    {"CSAVE 5 0 2\nDYNAMIC 10.0 0.01 0.05\n", {{"INCRST", 1}, {"INCRES", 1}, {"INCPRI", 1}}},
    {"CSAVE 0 0 0\nSTATIC 1.0 0.1 0.1\n", {{"INCRST", 0}, {"INCRES", 1}, {"INCPRI", 0}}},
    {"CRESTART 3 12\n", {{"IRSTRT", 1}}},
    {"CRESTART -1 12\n", {{"IRSTRT", 0}}},
    // Fracture, solver choice.
    {"CFRACT\n", {{"IFRASW", 1}, {"ITFRSW", 0}, {"ISOLVR", 2}}},
    {"CTFRACT\n", {{"ITFRSW", 1}, {"ISOLVR", 1}}},
    {"USERFRAC 1 2\nUSERFRAC 3 4\n", {{"NUSFRA", 2}, {"IFRASW", 1}}},
    {"SPARSE\n", {{"ISOLVR", 2}}},
    {"SKYSOL\n", {{"ISOLVR", 1}}},
    {"SPARSE\nSKYSOL\n", {{"ISOLVR", 1}}},
    // Print levels, combinations, unloading, array dump.
    {"CPRINT 6 0 0\n", {{"IPRIN1", 6}, {"IPRIN2", 0}, {"IPRIN3", 0}}},
    {"CPRINT -1 3\n", {{"IPRIN1", 1}, {"IPRIN2", 3}, {"IPRIN3", 1}}},
    {"CCOMB 1\nCCOMB 2\nCCOMB 3\n", {{"NLCOMB", 3}, {"iCCombSW", 1}, {"MXLCMB", 128}}},
    {"CUNFAL 2 9\n", {{"IUNFAL", 2}, {"MXUNLR", 9}}},
    {"CUNFAL -1 0\n", {{"IUNFAL", 0}, {"MXUNLR", 5}}},
    {"DUMPWORK -4\n", {{"IDUMPW", -4}}},
    // Step limit and results-database capacity.
    {"CMAXSTEP 100\n", {{"MXSTEP", 512}, {"MXFARR", 51250}}},
    {"CMAXSTEP 200000\n", {{"MXSTEP", 100000}, {"MXFARR", 10000050}}},
    {"CMAXSTEP 3000\n", {{"MXSTEP", 3000}, {"MXFARR", 300050}}},
    {"CMAXSTEP 3000\nCRESTART 3 12\n", {{"MXSTEP", 2048}, {"MXFARR", 204850}}},
    {"CMAXSTEP 3000\nDYNAMIC 10.0 0.01 0.05\n", {{"MXSTEP", 300}, {"MXFARR", 30050}}},
    // Load-control time stepping, bifurcation, utilisation, pressure.
    {"TMPLOCON\n", {{"ITLOCO", 1}, {"MXLDS", 5000}}},
    {"TMPLOCON 2\n", {{"ITLOCO", 2}}},
    {"CBIFURC\n",
     {{"IBIFSW", 1}, {"MXEIG", 20}, {"IEIGV1", 1}, {"IEIGV2", 1}, {"ISOLVR", 1}}},
    {"CBIFURC 3 4 1\n", {{"IBIFSW", 2}, {"IEIGV1", 3}, {"IEIGV2", 4}}},
    {"CBIFURC 3 4 0\n", {{"IBIFSW", 1}}},
    {"UTILFLAG 1.2345\n", {{"MXUTIL", 1234}}},
    {"COROSPRI\n", {{"ICORSP", 1}}},
    {"BELPRESS\n", {{"IPRSSW", 1}}},
    {"BELPRESS\nPRESSDAT 3\n", {{"IPRSSW", 3}}},
    // Simple options: absent, bare, with values.
    {"", {{"IWYKOD", 0}, {"LC_WAV", 0}, {"IWLTOT", 0}, {"IWAVMAX", 0}, {"WAVMXDT", 0.0},
          {"WAVMXET", 0.0}, {"IWRWLOA", 0}, {"IWLFORM", 0}, {"WAVSCAL", 1.0}, {"ICEMAX", 0},
          {"dTIceMax", 0.0}, {"ETIceMax", 0.0}, {"IceWrite", 0}, {"LC_ICE", 0}, {"ICELFORM", 0},
          {"iICEflag", 0}, {"rIceScal", 1.0}, {"IQUASI", 1}, {"NMOVAVG", 0}, {"IMPDYN", 0},
          {"IMULTIMP", 0}, {"IEQCOR", 0}, {"EqcMax", 1.0}, {"EqcMin", -0.01}, {"IDPROG", 0},
          {"ITPCAP", 0}, {"JNTFORM", 0}, {"JIM", 0}, {"ISPRMOD", 1}, {"IPILMOD", 0},
          {"ISOILUNL", 1}, {"JNTFRA", 0}, {"IWRUPC", 0}, {"TMPINI", 0.0}, {"NMAINV", 0},
          {"JntClass", 1}, {"MXITUNLO", 1}, {"MXSIREC", 10000}, {"NSIREC", 0},
          {"MXEVREC", 10000}, {"NEVREC", 0}, {"ICODCHCK", 0}, {"IHYDMASS", 0}, {"IBEABUOY", 0},
          {"ITERSKIP", 0}, {"MxSkpDly", 0}, {"iPrItSkp", 0}, {"IBUCMODE", 0}, {"BUCFAC", 1.0},
          {"IFIRECHK", 0}, {"FIRECHKY", 0.0}, {"FIRECHKE", 0.0}, {"FIRECHKT", 0.0},
          {"iPushDwn", 0}, {"EigFoFac", 0.0}, {"iCOBflag", 0}, {"iCOGflag", 0}, {"iBIMflag", 0},
          {"iDispMod", 1}, {"iLineViz", 1}, {"iSysDamp", 0}, {"IADDEX", 0}, {"TOLMRG", 0.0},
          {"iChgChld", 1}, {"ITMAX", 0}}},
    {"WYKODRAP\n", {{"IWYKOD", 99999999}}},
    {"WYKODRAP 7\n", {{"IWYKOD", -7}}},
    {"WYKODRAP 1.5 20\nDYNAMIC 10.0 0.01 0.05\n", {{"IWYKOD", -20000150}}},
    {"WAVCASE1\n", {{"LC_WAV", -1}, {"IWLTOT", 0}}},
    {"WAVCASE1 3 2\n", {{"LC_WAV", -3}, {"IWLTOT", 2}}},
    {"MAXWAVE\n",
     {{"IWAVMAX", 1}, {"WAVMXDT", 0.5}, {"WAVMXET", 40.0}, {"IWRWLOA", 0}, {"LC_WAV", 0},
      {"IWLFORM", 0}}},
    {"MAXWAVE 2 0.25 30 1 4 2\n",
     {{"IWAVMAX", 2}, {"WAVMXDT", 0.25}, {"WAVMXET", 30.0}, {"IWRWLOA", 1}, {"LC_WAV", 4},
      {"IWLFORM", 2}}},
    {"MAXWAVE 2 0.25\n", {{"IWAVMAX", 2}, {"WAVMXDT", 0.25}, {"WAVMXET", 40.0}}},
    {"MAXWAVE 0 0.25 30\n", {{"IWAVMAX", 1}, {"WAVMXDT", 0.5}, {"WAVMXET", 40.0}}},
    {"WAVCASE1 3\nMAXWAVE\n", {{"LC_WAV", 0}}},
    {"WAVMXSCL 2.5\n", {{"WAVSCAL", 2.5}}},
    {"MAXICE\n",
     {{"ICEMAX", 1}, {"dTIceMax", 0.5}, {"ETIceMax", 100.0}, {"IceWrite", 0}, {"LC_ICE", 0},
      {"ICELFORM", 0}, {"iICEflag", 0}}},
    {"MAXICE 3 0.1 50 1 2 3\nICELOAD 1\n",
     {{"ICEMAX", 3}, {"dTIceMax", 0.1}, {"ETIceMax", 50.0}, {"IceWrite", 1}, {"LC_ICE", 2},
      {"ICELFORM", 3}, {"iICEflag", 0}}},
    {"ICELOAD 1\n", {{"iICEflag", 1}, {"ICEMAX", 0}}},
    {"REL_VELO\n", {{"IQUASI", 0}, {"NMOVAVG", 0}}},
    {"REL_VELO 5\n", {{"IQUASI", 0}, {"NMOVAVG", 5}}},
    {"DYNIMPCT\n", {{"IMPDYN", 1}}},
    {"MULT_IMP\n", {{"IMULTIMP", 2}}},
    {"MULT_IMP 4\n", {{"IMULTIMP", 4}}},
    {"EQ_CORR\n", {{"IEQCOR", 1}, {"EqcMax", 1.0}, {"EqcMin", -0.01}}},
    {"EQ_CORR 2 3.0 -0.5\n", {{"IEQCOR", 2}, {"EqcMax", 3.0}, {"EqcMin", -0.5}}},
    {"EQ_CORR 2\nCITER\n", {{"IEQCOR", 0}}},
    {"TEMPCAP 4\n", {{"ITPCAP", 4}}},
    {"JNT_FORM 2\n", {{"JNTFORM", 2}, {"JIM", 0}}},
    {"JNT_FORM 2\nJIM 1\nJIM 2\n", {{"JIM", 2}, {"JNTFORM", 1}}},
    {"JNTFRACT\n", {{"JNTFRA", 0}}},
    {"JNTFRACT\nJIM 1\n", {{"JNTFRA", 1}}},
    {"SPRI_MOD 2 3\n", {{"ISPRMOD", 2}, {"IPILMOD", 3}, {"ISOILUNL", 0}}},
    {"SPRI_MOD 2 3\nPILE 1\n", {{"ISOILUNL", -1}, {"ITMAX", 1}}},
    {"SPRI_MOD 0\nSOILUNLO 2\n", {{"ISPRMOD", 0}, {"ISOILUNL", 2}}},
    {"WRUPDCOO 3\n", {{"IWRUPC", 3}}},
    {"INITEMP 12.5\n", {{"TMPINI", 12.5}}},
    {"INVISIBL 1 2 3\n", {{"NMAINV", 2}}},
    {"INVISIBL\n", {{"NMAINV", -1}}},
    {"JNTCLASS 2\n", {{"JntClass", 2}, {"MXITUNLO", 1}}},
    {"JNTCLASS 0\n", {{"JntClass", 0}, {"MXITUNLO", 0}}},
    {"MAXIMPAC 500\n", {{"MXSIREC", 500}, {"NSIREC", 0}}},
    {"MAXIMPAC\n", {{"MXSIREC", 0}}},
    {"MAXEVENT 700\n", {{"MXEVREC", 700}, {"NEVREC", 0}}},
    {"INI_TIME 2.5\n", {{"INI_TIME", 1}, {"T_INI", 2.5}}},
    {"INI_TIME\n", {{"INI_TIME", 1}, {"T_INI", 0.0}}},
    {"CODCHECK 1\nHYDMASS 2\nBEAMBUOY 3\n", {{"ICODCHCK", 1}, {"IHYDMASS", 2}, {"IBEABUOY", 3}}},
    {"ITERSKIP 3 4 5\n", {{"ITERSKIP", 3}, {"MxSkpDly", 4}, {"iPrItSkp", 5}}},
    {"BUCKMODE 2 1.5\n", {{"IBUCMODE", 2}, {"BUCFAC", 1.5}, {"MXEIG", 20}, {"ISOLVR", 1}}},
    {"FIRECHK 1 2 3 4\n",
     {{"IFIRECHK", 1}, {"FIRECHKY", 2.0}, {"FIRECHKE", 3.0}, {"FIRECHKT", 4.0}}},
    {"PUSHDOWN\n", {{"iPushDwn", 1}}},
    {"EIGFORCE 0.3\n", {{"EigFoFac", 0.3}}},
    {"WAVEDATA 1 2\n", {{"iCOBflag", 1}, {"iCOGflag", 1}}},
    {"BIMPACT\n", {{"iBIMflag", 1}}},
    {"DISPMODE -99\n", {{"iDispMod", 0}, {"iLineViz", 1}}},
    {"DISPMODE 0\n", {{"iDispMod", 1}}},
    {"DISPMODE 3 2\n", {{"iDispMod", 3}, {"iLineViz", 2}}},
    {"SYSDAMP\n", {{"iSysDamp", 1}}},
    {"SYSDAMP 2\n", {{"iSysDamp", 2}}},
    {"ID_ADD 1000\n", {{"IADDEX", 1000}}},
    {"TOLMERGE 0.001\n", {{"TOLMRG", 0.001}}},
    {"CHGCHILD 0\n", {{"iChgChld", 0}}},
    // Version-dependent defaults and the step-26 adjustments.
    {"CHJOINT 1\n", {{"ITMAX", 1}}},
    {"SPRITYPE 8\n", {{"ITMAX", 1}}},
    {"SPRITYPE 7\n", {{"ITMAX", 0}}},
    {"SWITCHES 2 21 850\nPILE 1\n",
     {{"ITMAX", 0}, {"ISPRMOD", 0}, {"JntClass", 0}, {"MXITUNLO", 0}}},
    {"SWITCHES 41 1 25\n", {{"MXSTA2", 25}}},
};

TEST_F(ControlParameters, EveryCommandSetsItsSwitchesLimitsAndParameters) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("records: ") + c.text);
    TearDown();
    SetUp();
    read(c.text);
    ASSERT_EQ(ctrpar(), 0);
    for (const Check& k : c.checks) {
      const auto field = record_fields().find(k.name);
      if (field != record_fields().end()) {
        // Values a float holds exactly (the single-precision constants, whole
        // numbers) must match bit for bit; decimal fractions typed in the
        // input keep the reader's last-digit rounding.
        if (k.value == sp(k.value)) {
          EXPECT_EQ(field->second(), k.value) << k.name;
        } else {
          EXPECT_NEAR(field->second(), k.value, 1.0e-14 * std::fabs(k.value)) << k.name;
        }
      } else if (kRealParameters.count(k.name) != 0) {
        EXPECT_NEAR(getr(k.name), k.value, 1.0e-6 * std::max(1.0, std::fabs(k.value))) << k.name;
      } else {
        EXPECT_EQ(geti(k.name), k.value) << k.name;
      }
    }
    EXPECT_EQ(print_file(), "");
  }
}

// ---- Restart values, heading lines, surface plot ------------------------------

TEST_F(ControlParameters, RestartValuesFollowTheKindOfRun) {
  struct RestartCase {
    const char* text;
    int irest1, irest2, irstrt;
  };
  const RestartCase cases[] = {
      {"", 0, 0, 0},
      {"CRESTART 3 12\n", 3, 12, 1},
      {"CRESTART -1 12\n", -1, 12, 0},
      {"CRESTART 3\n", 3, 0, 1},
      {"CRESTART 2.5 7\nDYNAMIC 10.0 0.01 0.05\n", -2500, 0, 1},
  };
  for (const RestartCase& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    read(c.text);
    ASSERT_EQ(ctrpar(), 0);
    EXPECT_EQ(irest1_, c.irest1);
    EXPECT_EQ(irest2_, c.irest2);
    EXPECT_EQ(sizcom().IRSTRT, c.irstrt);
  }
}

TEST_F(ControlParameters, HeadRecordGivesTheThreeHeadingLines) {
  input_phase_tables().heading_lines[3] = "fourth";
  read_fixture("dynamic_run.fem");
  ASSERT_EQ(ctrpar(), 0);
  const auto& h = input_phase_tables().heading_lines;
  const auto line = [](const std::string& s) { return s + std::string(72 - s.size(), ' '); };
  EXPECT_EQ(h[0], line("Jacket J-7, ship impact in storm"));
  EXPECT_EQ(h[1], line("second heading line"));
  EXPECT_EQ(h[2], line("third heading line"));
  EXPECT_EQ(h[3], "fourth");
}

TEST_F(ControlParameters, SurfacePlotValuesFillTheFrontOfTheList) {
  read("SURFPLOT 1 2 3\n");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(surfplot_[0], 1.0);
  EXPECT_EQ(surfplot_[1], 2.0);
  EXPECT_EQ(surfplot_[2], 3.0);
  for (std::size_t i = 3; i < surfplot_.size(); ++i) EXPECT_EQ(surfplot_[i], -5.0) << i;
}

// ---- Messages --------------------------------------------------------------------

const std::string kReaderMessage = "\n\n * ERROR   IN ROUTINE CTRPAR ** \n";

TEST_F(ControlParameters, OneSurfaceWarningTwiceOnTheTerminalOnceInThePrintFile) {
  read("CPROPAR 0 0 0 0 0 0 0 1\n");
  ASSERT_EQ(ctrpar(), 0);
  const std::string warning = "\n** WARNING ** One-Surface Model Defined under CPROPAR !! \n\n";
  EXPECT_EQ(terminal(), warning + warning);
  EXPECT_EQ(print_file(), warning);
  EXPECT_EQ(swtcom().ISURF1, 1);
}

TEST_F(ControlParameters, RefusalsWriteTheReaderMessageAndCountTheErrors) {
  struct Refusal {
    const char* text;
    std::string print;
    int status;
  };
  const Refusal cases[] = {
      {"SURFPLOT 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n",
       kReaderMessage + "\n\n Too many parameters specified at *SURFPLOT* :    20\n" +
           "      in line       1 of file control.fem\n", 1},
      {"FIRECHK 1\nPUSHDOWN\n",
       kReaderMessage + "\n\n Select Either FIRECHK or PUSHDOWN !           \n" +
           "      in line       2 of file control.fem\n", 1},
      // Freeze times beyond the fields of IWYKOD: the value and its line.
      {"WYKODRAP 100.0 20\nDYNAMIC 10.0 0.01 0.05\n",
       "*** ERROR IN CTRPAR ***\nError during read of *WYKODRAP*  input:\n"
       "Illegal Value no  1             :  1.000000E+02\n"
       "   The first time is at most 99.99, the second at most 999.99\n" "      in line       1 of file control.fem\n" +
           kReaderMessage,
       2},
      {"WYKODRAP 1.0\n         1000.0\nSTATIC 1.0 0.1 0.1\n",
       "*** ERROR IN CTRPAR ***\nError during read of *WYKODRAP*  input:\n"
       "Illegal Value no  2             :  1.000000E+03\n"
       "   The first time is at most 99.99, the second at most 999.99\n" "      in line       2 of file control.fem\n" +
           kReaderMessage,
       2},
      // The maximum-step reader's refusal counts as one error.
      {"DYNAMIC 10.0\n",
       "\n  *** ERROR IN Pro_MaxStep  ***\n\n\n   Error during read of *DYNAMIC *  input: \n"
       "   Too few parameters given     :          1\n"
       "      in line       1 of file control.fem\n" +
           kReaderMessage,
       2},
      {"SWITCHES 11 5 10\n",
       "\n  *** ERROR IN Pro_Switches  ***\n\n\n   Error during read of *SWITCHES*  input: \n"
       "   Too few parameters given      :          3\n"
       "      in line       1 of file control.fem\n" +
           kReaderMessage,
       2},
      // POST70 would clear the parameter store; it is refused.
      {"CPRINT 1 2 1\nPOST70\n", kReaderMessage + " Refused control record *POST70  *\n" + "      in line       2 of file control.fem\n", 1},
      // Control nodes are triplets; a record of four values counts as one
      // error.
      {"CNODES 1 2 3 4\n",
       "*** ERROR IN CTRPAR ***\nError during read of *CNODES  *  input:\n"
       "Values not in triplets of node, dof, weight :     4\n" "      in line       1 of file control.fem\n" +
           kReaderMessage,
       2},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    read(c.text);
    EXPECT_EQ(ctrpar(), c.status);
    EXPECT_EQ(print_file(), c.print);
  }
}

TEST_F(ControlParameters, Post70LeavesTheParameterStoreAsItWas) {
  read("POST70\n");
  EXPECT_EQ(ctrpar(), 1);
  EXPECT_EQ(geti("MXSIREC"), 10000);
  EXPECT_NEAR(getr("dT_WavTS"), 0.1, 1e-12);
}

// A parameter name that the store does not hold: the store reports it, the
// reader stops at its next status test with its own message, and the status
// counts the store's error plus one.
TEST_F(ControlParameters, AParameterTheStoreRefusesEndsTheReaderWithItsFrame) {
  TearDown();
  SetUp();
  open_work_array(0);
  read("DENT_TYP 2\n");
  EXPECT_EQ(ctrpar(), 2);
  EXPECT_EQ(print_file(),
            "\n  *** ERROR IN PTSTRU ***\n      PARAMETER NOT FOUND:IDNTYP\n      LEAVING PTSTRU\n"
            "\n\n\n" +
                kReaderMessage);
}

// The values of the JIM records, in record order, are the coupling values of
// the joint springs: the reader keeps them as one unformatted record of
// reals on unit 43, rewound, for the model input to read. JIM records
// without values leave the unit closed; a later call without JIM closes it.
TEST_F(ControlParameters, JimRecordsKeepTheirCouplingValuesOnUnit43) {
  read("JIM 1.0 0.5\n 0.25 1.0\nJIM 0.75\n");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(geti("JIM"), 2);
  ASSERT_TRUE(unit_is_open(43));
  std::vector<unsigned char> rec;
  ASSERT_EQ(unit_read_record(43, rec), 0);
  std::vector<double> got(rec.size() / sizeof(double));
  std::memcpy(got.data(), rec.data(), got.size() * sizeof(double));
  const std::vector<double> want = {1.0, 0.5, 0.25, 1.0, 0.75};
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_DOUBLE_EQ(got[k], want[k]) << k;

  open_work_array(1);
  read("JIM\n");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(geti("JIM"), 1);
  EXPECT_FALSE(unit_is_open(43));
  EXPECT_EQ(print_file(), "");
}

// ---- The Part's examples and the two passes of a run ---------------------------

TEST_F(ControlParameters, DynamicRunFromItsControlFile) {
  read_fixture("dynamic_run.fem");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(maxcom().MXSTEP, 300);  // 201 result steps
  EXPECT_EQ(maxcom().MXFARR, 100 * 300 + 50);
  EXPECT_EQ(sizcom().INCRST, 1);
  EXPECT_EQ(sizcom().INCRES, 1);
  EXPECT_EQ(geti("INCPRI"), 1);
  EXPECT_EQ(geti("nStoHist"), 8);
  EXPECT_EQ(geti("nEresShl"), 11);
  EXPECT_EQ(geti("InclDent"), 1);
  EXPECT_EQ(print_file(), "");
}

TEST_F(ControlParameters, SecondPassSeesTheRecordsOfAllFiles) {
  read_fixture("static_pushover.fem");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(sizcom().NLOADS, 2);
  EXPECT_EQ(swtcom().NPCSTP, 20);
  EXPECT_EQ(maxcom().MXSTEP, 512);
  EXPECT_EQ(maxcom().MXFARR, 51250);
  EXPECT_EQ(stpcom().ISOLVR, 1);
  EXPECT_EQ(swtcom().ISHAPE, 3);
  EXPECT_EQ(swtcom().IBIFSW, 0);

  // The structure file's CMAXSTEP is a second record: the first one rules.
  read_fixture("structure_extra.fem");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(swtcom().IBIFSW, 1);
  EXPECT_EQ(stpcom().IEIGV1, 3);
  EXPECT_EQ(stpcom().IEIGV2, 4);
  EXPECT_EQ(maxcom().MXEIG, 20);
  EXPECT_EQ(maxcom().MXSTEP, 512);
  EXPECT_EQ(maxcom().MXFARR, 51250);
  EXPECT_EQ(sizcom().NLOADS, 2);
}

TEST_F(ControlParameters, MxfarrFollowsEveryChangeOfTheStepLimit) {
  // First pass: no interval records; second pass: a dynamic interval lowers
  // the limit; a third pass with a longer interval raises it again.
  read("CMAXSTEP 5000\n");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(maxcom().MXSTEP, 5000);
  EXPECT_EQ(maxcom().MXFARR, 500050);
  read("DYNAMIC 10.0 0.01 0.05\n");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(maxcom().MXSTEP, 300);
  EXPECT_EQ(maxcom().MXFARR, 30050);
  read("DYNAMIC 100.0 0.01 0.01\n");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(maxcom().MXSTEP, 100 * ((11 * (201 + 10001) / 10) / 100) + 100);
  EXPECT_EQ(maxcom().MXFARR, 100 * maxcom().MXSTEP + 50);
}

TEST_F(ControlParameters, OmittedValuesKeepThoseOfThePreviousCall) {
  read("MAXIMPAC 500\nMAXEVENT 600\nINI_TIME 2.5\nWYKODRAP 1.5 20\nDYNAMIC 10.0 0.01 0.05\n");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(geti("IWYKOD"), -20000150);
  // The next run of the same process, whose commands come without values.
  open_work_array(1);
  read("MAXIMPAC\nMAXEVENT\nINI_TIME\nWYKODRAP 0.5\nDYNAMIC 10.0 0.01 0.05\n");
  ASSERT_EQ(ctrpar(), 0);
  EXPECT_EQ(geti("MXSIREC"), 500);
  EXPECT_EQ(geti("MXEVREC"), 600);
  EXPECT_NEAR(getr("T_INI"), 2.5, 1e-12);
  EXPECT_EQ(geti("IWYKOD"), -(2000 * 10000 + 50));
}

}  // namespace
}  // namespace zanto

namespace zanto {
namespace {

// ---- Whole numbers beyond the integer range ------------------------------------

// A value that does not fit a 32-bit integer is never taken as a wrong one:
// the reader names the command and the value as given and stops.
TEST_F(ControlParameters, WholeNumbersBeyondTheIntegerRangeAreRefusedWithTheCommand) {
  struct Case {
    const char* deck;
    const char* routine;
    const char* keyword;
    const char* value;
  };
  const Case cases[] = {
      {"restart_time_too_large.fem", "CTRPAR", "CRESTART", "  2.147484E+06"},
      {"save_interval_too_large.fem", "CTRPAR", "CSAVE   ", "  1.000000E+10"},
      {"step_limit_too_large.fem", "CTRPAR", "CMAXSTEP", "  1.000000+300"},
      {"postcollapse_too_large.fem", "CTRPAR", "POSTCOLL", "  1.000000+300"},
      {"switch_value_too_large.fem", "Pro_Switches", "SWITCHES", "  1.000000E+12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    open_work_array(1);
    read_fixture(c.deck);
    EXPECT_GT(ctrpar(), 0);
    const std::string printed = print_file();
    EXPECT_NE(printed.find(std::string("*** ERROR IN ") + c.routine + " ***\nError during read of *" +
                           c.keyword + "*  input:\nIllegal Value                   :" + c.value +
                           "\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(kReaderMessage), std::string::npos) << printed;
  }
}

// The largest values that fit are taken as they are.
TEST_F(ControlParameters, WholeNumbersAtTheEndsOfTheIntegerRangeAreTaken) {
  read("CSAVE 2147483647 -2147483647\nDYNAMIC 10.0 0.01 0.05\nCRESTART 2147483.647\n");
  ASSERT_EQ(ctrpar(), 0) << print_file();
  EXPECT_EQ(irest1_, -2147483647);
}

}  // namespace
}  // namespace zanto
