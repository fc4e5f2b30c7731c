// Decks with one damaged value, end to end by the built program: each run
// ends with a failure status, and its print file (or the terminal, before
// the print file is open) names the record, the value, the line and the
// file where the value was read, before any step is taken.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/test_paths.h"

namespace {

class RefusedInputRuns : public zanto::ProgramRunTest {
 protected:
  zanto::ProgramRun run_decks(const std::string& control, const std::string& structure) {
    std::ofstream(dir_ / "c.fem") << control;
    std::ofstream(dir_ / "s.fem") << structure;
    return run("4", "c\ns\n\nrun\n");
  }
};

// Twenty load steps in load control with equilibrium iterations.
const char* const kStaticControl =
    "HEAD    Refused input\n        static\n        test deck\n"
    "CZANTO  1 20 0.5 0.02\n        1  0.05 1.0 100 0.0001\n"
    "CCOMB   1  1\nCSAVE   0  1\nCPRINT  1 2 1\nCITER   0.0 -2.0 20\n";

// A T joint: a chord fixed at both ends, one brace pushed into it.
const char* const kJointStructure =
    "NODE     1    0.0  0.0  -1.0  1 1 1 1 1 1\n"
    "NODE     2    0.0  0.0   0.0\n"
    "NODE     3    0.0  0.0   1.0  1 1 1 1 1 1\n"
    "NODE     4    3.0  0.0   0.0  0 1 1 1 1 1\n"
    "BEAM     1    1    2    1    1\n"
    "BEAM     2    2    3    1    1\n"
    "BEAM     3    2    4    1    2\n"
    "MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0\n"
    "PIPE     1    1.0  0.050\n"
    "PIPE     2    0.5  0.040\n"
    "NODELOAD 1    4   -1.0E+07  0.0  0.0\n"
    "CHJOINT  2    1    2    1   -1\n";

// One static step in time with load case 1 held at factor 1.
const char* const kTimeControl =
    "HEAD    Refused input\n        static step in time\n        test deck\n"
    "STATIC  10.0  10.0  10.0\nTIMEHIST 1   1   0.0 0.0   0.01 1.0   100.0 1.0\n"
    "LOADHIST 1   1\nCSAVE   1  1\nCPRINT  1 2 1\nCMAXSTEP 5\n";

// A short tube held at one end in a stream-function wave (load case 1);
// the WAVEDATA record follows on line 6.
const char* const kWaveStructure =
    "NODE     1      0.0  0.0  -7.8   1 1 1 1 1 1\n"
    "NODE     2      0.0  1.0  -7.8\n"
    "BEAM     1     1     2    1    1\n"
    "MISOIEP  1    2.1E+14  0.3  3.55E+12  7850.0\n"
    "PIPE     1    0.1  0.010\n";

// A deck of tests/fixtures, with the first `from` replaced by `to`.
std::string fixture(const std::string& name, const std::string& from = "",
                    const std::string& to = "") {
  std::ifstream in(std::string(ZANTO_FIXTURES) + "/" + name);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!from.empty()) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << name << ": " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

struct RefusedDeck {
  const char* what;
  std::string control;
  std::string structure;
  std::vector<std::string> shown;  // texts the print file must hold
};

TEST_F(RefusedInputRuns, DamagedValueIsRefusedWithItsRecordLineAndFile) {
  const std::string joint = kJointStructure;
  const std::string wave = kWaveStructure;
  const std::string wave_end = "HYDROPAR 1.0 2.0\nWAVE_INT 2\n";
  const RefusedDeck cases[] = {
      {"integration points of an irregular sea beyond any array",
       fixture("waves/irregular_tube_control.fem"),
       fixture("waves/irregular_tube_structure.fem", "WAVE_INT 2", "WAVE_INT 999999999"),
       {"The irregular-wave table is larger than an array can hold", "WAVE_INT"}},
      {"a shell mesh of a pipe beyond any array", fixture("superelement/member_control.fem"),
       fixture("superelement/member_structure.fem", "MESHPIPE 4    7    2",
               "MESHPIPE 100000 400000    2"),
       {"MESHPIPE", "than an array can hold"}},
      {"drag table with one angle given twice", fixture("wind/tower_powerlaw_control.fem"),
       fixture("wind/tower_powerlaw_structure.fem", "W_COEFFS 1  1  0.0 0.7",
               "W_COEFFS 1  1  0.0 0.7  90.0 0.8  90.0 0.9"),
       {"*W_COEFFS*", "Illegal value no   7", "9.000000E+01", "must rise",
        "in line     170 of file s.fem"}},
      {"inertia coefficient of 1.6E6", kTimeControl,
       wave + "WAVEDATA 1  4  5.58  10.0   0.0  0.0  0.0  15.61\nHYDROPAR 1.0 1.6E6\n",
       {"*HYDROPAR*", "Illegal value no  2", "1.600000E+06", "inertia coefficient",
        "in line       7 of file s.fem"}},
      {"inertia coefficient of 1E308 for the elements of a list", kTimeControl,
       wave + "WAVEDATA 1  4  5.58  10.0   0.0  0.0  0.0  15.61\nHYDROPAR 1.0 2.0\n"
              "HYDROPAR -3 1E308 1 1\n",
       {"*HYDROPAR*", "Illegal value no  2", "inertia coefficient", "in line       8 of file s.fem"}},
      {"node mass of 1E300 under an eigenvalue run",
       fixture("../../verification/44-eigenmodes/frame_lan_sparse_control.fem"),
       fixture("../../verification/44-eigenmodes/frame_structure.fem", "NODEMASS 3    10000.0",
               "NODEMASS 3    1.0E+300"),
       {"*NODEMASS*", "Illegal Value no  2", "1.000000+300", "in line      17 of file s.fem"}},
      {"wave phase of -1E10 degrees", kTimeControl,
       wave + "WAVEDATA 1  4  5.58  10.0   0.0  -1E10  0.0  15.61\n" + wave_end,
       {"*WAVEDATA*", "Illegal value no  6", "-1.000000E+10", "in line       6 of file s.fem"}},
      {"wave phase of 1E308 degrees", kTimeControl,
       wave + "WAVEDATA 1  4  5.58  10.0   0.0  1E308  0.0  15.61\n" + wave_end,
       {"*WAVEDATA*", "Illegal value no  6", "in line       6 of file s.fem"}},
      {"still-water level of 1E308", kTimeControl,
       wave + "WAVEDATA 1  4  5.58  10.0   0.0  0.0  1E308  15.61\n" + wave_end,
       {"*WAVEDATA*", "Illegal value no  7", "in line       6 of file s.fem"}},
      {"water depth of 1E308 on a continuation line", kTimeControl,
       wave + "WAVEDATA 1  4  5.58  10.0   0.0  0.0  0.0\n        1E308\n" + wave_end,
       {"*WAVEDATA*", "Illegal value no  8", "in line       7 of file s.fem"}},
      {"gravity of 9.9E307", fixture("beam_frames/cantilever_control.fem"),
       fixture("beam_frames/cantilever_structure.fem", "GRAVITY  2    0.0  0.0  -9.81",
               "GRAVITY  2    0.0  0.0  9.9E307"),
       {"*GRAVITY *", "Illegal Value no  4", "9.900000+307", "in line       9 of file s.fem"}},
      {"soil characteristics with one extra value", fixture("piles/axial_capacity_control.fem"),
       fixture("piles/axial_capacity_structure.fem", "-10.0 -40.0 22\n", "-10.0 -40.0 22 7\n"),
       {"*SOILCHAR*", "Illegal data for Soil Char    :          5",
        "in line      18 of file s.fem"}},
      {"restart from step 0", fixture("restart/two_storey_control.fem") + "CRESTART 1 0\n",
       fixture("restart/two_storey_structure.fem"),
       {"*CRESTART*", "Illegal Value no  2", "Step 0 holds no restart data", "of file c.fem"}},
      {"restart from step 1.5", fixture("restart/two_storey_control.fem") + "CRESTART 1 1.5\n",
       fixture("restart/two_storey_structure.fem"),
       {"*CRESTART*", "Illegal Value no  2", "1.500000E+00", "whole numbers", "of file c.fem"}},
      {"restart at time 0", fixture("restart/two_storey_time_control.fem") + "CRESTART 0\n",
       fixture("restart/two_storey_time_structure.fem"),
       {"*CRESTART*", "Illegal Value no  1", "first stored step", "of file c.fem"}},
      {"restart at time -1", fixture("restart/two_storey_time_control.fem") + "CRESTART -1\n",
       fixture("restart/two_storey_time_structure.fem"),
       {"*CRESTART*", "-1.000000E+00", "first stored step", "of file c.fem"}},
      {"restart at time 0.0001",
       fixture("restart/two_storey_time_control.fem") + "CRESTART 0.0001\n",
       fixture("restart/two_storey_time_structure.fem"),
       {"*CRESTART*", "1.000000E-04", "first stored step", "of file c.fem"}},
      {"joint code -12", kStaticControl,
       fixture("joints/t_joint_structure.fem", "CHJOINT  2    1    2    1   -1",
               "CHJOINT  2    1    2    1   -12"),
       {"\"CHJOINT\"", "Illegal joint code (-1 to -11, -101)  :        -12",
        "in line      16 of file s.fem"}},
      {"joint code 1", kStaticControl,
       fixture("joints/t_joint_structure.fem", "CHJOINT  2    1    2    1   -1",
               "CHJOINT  2    1    2    1   1"),
       {"Illegal joint code (-1 to -11, -101)  :          1", "in line      16 of file s.fem"}},
      {"joint code -102", kStaticControl,
       fixture("joints/t_joint_structure.fem", "CHJOINT  2    1    2    1   -1",
               "CHJOINT  2    1    2    1   -102"),
       {"Illegal joint code (-1 to -11, -101)  :       -102", "in line      16 of file s.fem"}},
      {"joint code ULM, a rule without capacities", kStaticControl,
       fixture("joints/t_joint_structure.fem", "CHJOINT  2    1    2    1   -1",
               "CHJOINT  2    1    2    1   ULM"),
       {"\"CHJOINT\"", "Joint code without capacity formula   :         -5",
        "The rule ULM has no joint capacities", "in line      16 of file s.fem"}},
      {"node coordinate of 15.0/0", kStaticControl,
       fixture("joints/t_joint_structure.fem", "NODE     3    0.0  0.0   1.0",
               "NODE     3    15.0/0  0.0   1.0"),
       {"Not a finite number no 2    : 15.0/0", "given under identificator   : NODE",
        "in line       7 of file s.fem"}},
      {"joint model beyond 3 (the only JNT_FORM record)", kStaticControl,
       joint + "JNT_FORM 5\n",
       {"*JNT_FORM*", "5.000000E+00", "in line      13 of file s.fem"}},
      {"joint model below 0", kStaticControl, joint + "JNT_FORM -1\n",
       {"*JNT_FORM*", "-1.000000E+00", "in line      13 of file s.fem"}},
      {"joint model of a fraction", kStaticControl, joint + "JNT_FORM 1.5\n",
       {"*JNT_FORM*", "1.500000E+00", "in line      13 of file s.fem"}},
      {"joint model of a second JNT_FORM record for one joint", kStaticControl,
       joint + "JNT_FORM 1\nJNT_FORM 100  2\n",
       {"\"JNT_FORM\"", "Illegal joint model (0 to 3)", "100", "in line      14 of file s.fem"}},
  };
  for (const RefusedDeck& c : cases) {
    SCOPED_TRACE(c.what);
    const zanto::ProgramRun r = run_decks(c.control, c.structure);
    EXPECT_NE(r.status, 0) << r.terminal;
    // A refusal of the control file's first reading comes before the print
    // file is open: it stands on the terminal.
    const std::string shown = r.print_file + r.terminal;
    for (const std::string& s : c.shown) EXPECT_NE(shown.find(s), std::string::npos) << s << "\n" << shown;
    EXPECT_EQ(r.print_file.find("ITER.  LOAD LEVEL"), std::string::npos) << r.print_file;
  }
}

}  // namespace
