// Prints inside a step: the mantissa-exponent form, the intermediate results
// block after an elastic unloading and the pivots node by node.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "platform/units.h"
#include "print/intermediate_results.h"
#include "print/step_results.h"
#include "support/element_model.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

TEST(MantissaExponentForm, AccuracyAndDeterminant) {
  struct Case {
    double value;
    std::string text;
  };
  const Case accuracy[] = {
      {0.0025, " 2.500*E-00003"},
      {0.01, "10.000*E-00003"},  // 1 is subtracted at a whole power of ten too
      {1.0e-12, "10.000*E-00013"},
      {5300.0, " 5.300*E 00003"},
      {-5300.0, "-5.300*E 00003"},
      {-0.0025, "-2.500*E-00003"},
      {0.0, " 0.000*E 00000"},
  };
  for (const Case& c : accuracy) EXPECT_EQ(accuracy_form(c.value), c.text) << c.value;

  struct Det {
    double log;
    int pivots;
    std::string text;
  };
  const Det det[] = {
      {3.2, 3, "-1.585*E 00003"},
      {3.2, 2, " 1.585*E 00003"},
      {-0.5, 0, " 3.162*E-00001"},
      {-2.0, 0, "10.000*E-00003"},
  };
  for (const Det& d : det) EXPECT_EQ(determinant_form(d.log, d.pivots), d.text) << d.log;
}

class IntermediatePrint : public TerminalTest {
 protected:
  void SetUp() override {
    saved_ = process_records();
    unitcm().LPU = kUnitTerminalOut;
    StepState& s = stpcom();
    s.ILCOMB = 2;
    s.ICSTEP = 17;
    s.CURLOD = 1.25;
    s.DETERM = 3.2;
    s.ITKDS = 3;
  }
  void TearDown() override { process_records() = saved_; }
  ProcessRecords saved_;
};

TEST_F(IntermediatePrint, BlockByPrintLevel) {
  const std::string heading[4] = {"FIRST TITLE", "SECOND", "THIRD", "STATIC"};
  const std::string pad72(72, ' ');
  const std::string numbers =
      "\n"
      "               ZANTO load combination no              =     2\n"
      "               Load step no.                          =    17\n"
      "               Elastic unloading detected.             \n"
      "               System stiffness reassembled.           \n"
      "\n"
      "               Load level                             =    1.250\n"
      "               Current stiffness parameter            =   -0.500\n"
      "\n"
      "               Solution accuracy parameter            =  2.500*E-00003\n"
      "               Determinant of tangential matrix       = -1.585*E 00003\n";
  const std::string top =
      "1\n\n\n\n  ========     I N T E R M E D I A T E        R E S U L T S         ========\n";
  const std::string titles = "\n        FIRST TITLE" + std::string(61, ' ') + "\n        SECOND" +
                             std::string(66, ' ') + "\n        THIRD" + std::string(67, ' ') +
                             "\n";
  struct Case {
    int level;
    std::string text;
  };
  const Case cases[] = {
      {0, ""},
      {1, top + "\n\n" + numbers},
      {2, top + titles + "\n\n" + numbers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    sizcom().IPRIN2 = c.level;
    PRIINT(heading, 0.0025, -0.5, 99.0);
    EXPECT_EQ(printed(), c.text);
  }
}

class PivotPrint : public ElementModel {
 protected:
  void SetUp() override {
    ElementModel::SetUp();
    extra_sizes_.push_back({"NWSOL", 20});
  }
  void adjust_sizes(ModelSizes& z) override { z.NTK = 20; }
  std::string run(int mode, int lpu = kLpu) {
    const auto dir = std::filesystem::temp_directory_path() /
                     "zanto_pivot_print";
    std::filesystem::create_directories(dir);
    OpenSpec spec;
    spec.file = (dir / "pivots.txt").string();
    EXPECT_EQ(unit_open(99, spec), 0);
    PRIPIV(iw(), rw(), lpu, mode);
    const std::string text = print_file_closed(99, dir / "pivots.txt");
    std::filesystem::remove_all(dir);
    return text;
  }
};

// Node 1 fully fixed; node 2 with equations 1-6; node 3 with equations 7-9
// on its translations.
TEST_F(PivotPrint, PivotsAndDiagonalTermsNodeByNode) {
  build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {0, 0, 8}, {6, 0, 8}}, 1);
  stpcom().ILCOMB = 1;
  stpcom().ICSTEP = 4;
  std::int32_t* meqn = ints("MEQN");
  for (int k = 0; k < 18; ++k) meqn[k] = 0;
  for (int k = 0; k < 6; ++k) meqn[6 + k] = k + 1;
  for (int k = 0; k < 3; ++k) meqn[12 + k] = 7 + k;
  double* du = reals("DU");
  for (int k = 0; k < 9; ++k) du[k] = 1.5 * (k + 1);
  std::int32_t* msol = ints("MSOL");
  double* tk = reals("TK");
  for (int k = 0; k < 9; ++k) {
    msol[k] = 2 * (k + 1);
    tk[2 * k + 1] = -250.0 * (k + 1);
  }
  const std::string fixed = "   99E+25   ";
  const std::string header = "      LOAD COMBINATION   1   LOAD STEP   4\n"
                             "   NP          UX          UY          UZ          RX          RY          RZ\n\n";
  const std::string node1 = "   1/  4    1    " + fixed + fixed + fixed + fixed + fixed + fixed + "\n";
  EXPECT_EQ(run(2),
            "\n\n\n **   P I V O T S   O F   S O L V E D   E Q U A T I O N S   **\n" + header +
                node1 +
                "   1/  4    2       1.500E+00   3.000E+00   4.500E+00   6.000E+00   7.500E+00   9.000E+00\n"
                "   1/  4    3       1.050E+01   1.200E+01   1.350E+01" + fixed + fixed + fixed + "\n");
  EXPECT_EQ(run(1),
            "\n\n\n **   D I A G O N A L   T E R M S   O F   S T I F F N E S S   M A T R I X   **\n" +
                header + node1 +
                "   1/  4    2      -2.500E+02  -5.000E+02  -7.500E+02  -1.000E+03  -1.250E+03  -1.500E+03\n"
                "   1/  4    3      -1.750E+03  -2.000E+03  -2.250E+03" + fixed + fixed + fixed + "\n");
  // Without a print unit nothing is written.
  EXPECT_EQ(run(2, 0), "");
}

}  // namespace
}  // namespace zanto
