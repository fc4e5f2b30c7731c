// The QAF structure reading at driver level: the bundled portal frame read
// into the input-record store, sized (PROPAR), booked (NEWMAN) and read by
// QAFSTR with external element references, as the model input processing
// leaves it; then the start-index record passes its check.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "formats/qaf/qaf_structure.h"
#include "input/control_parameters.h"
#include "setup/model_array_allocation.h"
#include "setup/sizing_pass.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class QafStructure : public SizingDeck {
 protected:
  // Reads the control deck and the structure text, sizes and books the
  // model, books the load buffers and runs QAFSTR; its status.
  // qaf_input: the structure file is named as QAF input (INPUFO 1), which
  // the hinge-to-element switch needs.
  int run(const std::string& structure, int ntherm = 0, bool qaf_input = false) {
    const std::string ex = ZANTO_EXAMPLES;
    // The read-in store in the upper part of the work array, as the main
    // routine places it, so that the model arrays do not cover it.
    start_ = next_ = (kWords / 2 / 100) * 90;
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
    read(file_text(ex + "/portal_control.fem"));
    int irest2 = 0, irest1 = 0, ierr = 0;
    std::vector<double> surfplot(kSurfacePlotValues, 0.0);
    std::vector<std::string> heading(4, std::string(72, ' '));
    CTRPAR(nocc(), first(), rwa(), surfplot.data(), mstru(), last(), irest2, irest1, heading, "",
           ierr);
    EXPECT_EQ(ierr, 0) << print_file();
    read(structure);
    if (qaf_input) set_param("INPUFO", 1);
    CTRPAR(nocc(), first(), rwa(), surfplot.data(), mstru(), last(), irest2, irest1, heading, "",
           ierr);
    // The main routine books the names of the global results after INPUT.
    std::int32_t icgres = 0, nerr = 0;
    ARBOOK(iwa(), "ICGRES", icgres, 40, "STRU", "IN", kPrint, nerr);
    PROPAR(nocc(), first(), last(), mstru(), iwa(), rwa(), store_start(), ierr);
    EXPECT_EQ(ierr, 0) << print_file();
    NEWMAN(iwa(), rwa(), nocc(), 11, nerr);
    EXPECT_EQ(nerr, 0) << print_file();
    // The load buffers, scratch arrays: six reals per node and per element
    // of the load arrays, three per load case.
    const int nldcs = param("NLDCS"), nnploa = param("NNPLOA"), nelloa = param("NELLOA");
    std::int32_t ptr = 0;
    ARBOOK(iwa(), "CONLOA", ptr, 6 * nnploa * nldcs, "SCRA", "RE", kPrint, nerr);
    ARBOOK(iwa(), "DISLOA", ptr, 6 * nelloa * nldcs, "SCRA", "RE", kPrint, nerr);
    ARBOOK(iwa(), "SURLOA", ptr, 6 * nelloa * nldcs, "SCRA", "RE", kPrint, nerr);
    ARBOOK(iwa(), "VOLMLO", ptr, 3 * nldcs, "SCRA", "RE", kPrint, nerr);
    EXPECT_EQ(nerr, 0) << print_file();
    print_file();
    if (ntherm > 0) set_param("NTHERM", ntherm);
    ierr = 0;
    QAFSTR(iwa(), rwa(), first(), last(), rwa(), mstru(), 0, kPrint, ierr);
    return ierr;
  }
  IV ints(std::string_view name, int n) {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwa(), name, 0, e);
    return p == nullptr ? IV{} : IV(p, p + n);
  }
  std::vector<double> reals(std::string_view name, int n) {
    std::int32_t e = 0;
    const double* p = real_array_at(iwa(), rwa(), name, 0, e);
    return p == nullptr ? std::vector<double>{} : std::vector<double>(p, p + n);
  }
};

TEST_F(QafStructure, PortalFrame) {
  ASSERT_EQ(run(file_text(std::string(ZANTO_EXAMPLES) + "/portal_structure.fem")), 0)
      << print_file();
  EXPECT_EQ(param("NNP"), 4);
  EXPECT_EQ(param("NEL"), 3);
  EXPECT_EQ(ints("MNPEX", 4), (IV{1, 2, 3, 4}));
  EXPECT_EQ(reals("TCOORD", 12), (std::vector<double>{0, 0, 0, 0, 0, 12, 15, 0, 12, 15, 0, 0}));
  EXPECT_EQ(ints("NBOUN", 24), (IV{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(ints("MELTYP", 3), (IV{15, 15, 15}));
  EXPECT_EQ(ints("MPMNPC", 4), (IV{1, 3, 5, 7}));
  EXPECT_EQ(ints("MNPC", 6), (IV{1, 2, 2, 3, 3, 4}));
  EXPECT_EQ(ints("MELMAT", 3), (IV{1, 1, 1}));
  EXPECT_EQ(ints("MELGEO", 3), (IV{1, 2, 1}));
  EXPECT_EQ(ints("MATYP", 1), (IV{1}));
  const std::vector<double> mat = reals("TMAPA", 4);
  EXPECT_EQ(mat[0], 2.1e11);
  EXPECT_DOUBLE_EQ(mat[1], 0.3);
  EXPECT_EQ(mat[2], 3.55e8);
  EXPECT_EQ(mat[3], 7850.0);
  EXPECT_EQ(ints("MGETYP", 2), (IV{1, 1}));
  const std::vector<double> pipe = reals("TCRGEO", 3);
  EXPECT_DOUBLE_EQ(pipe[0], 1.12);
  EXPECT_DOUBLE_EQ(pipe[1], 1.2);
  EXPECT_DOUBLE_EQ(pipe[2], 0.04);
  EXPECT_EQ(ints("MEXLOA", 1), (IV{1}));
  const std::vector<double> conloa = reals("CONLOA", 12);
  EXPECT_EQ(conloa[6], 1.0e6);
  EXPECT_EQ(conloa[7], 0.0);
  EXPECT_EQ(conloa[0], 0.0);
  EXPECT_EQ(ints("MELDIV", 3), (IV{1, 1, 1}));
  std::int32_t e = 0;
  EXPECT_NE(ArStat(iwa(), "MPARNT", -1, e), 3);
  std::int32_t serr = 0;
  SETPTR(iwa(), kPrint, serr);
  EXPECT_EQ(serr, 0) << print_file();
}

TEST_F(QafStructure, RefinedBeamCarriesItsLoadAndProperties) {
  const std::string deck = file_text(std::string(ZANTO_EXAMPLES) + "/portal_structure.fem") +
                           "REFINE 2 2\nBEAMLOAD 1 2 0 0 -5 0 0 -10\n";
  ASSERT_EQ(run(deck), 0) << print_file();
  EXPECT_EQ(param("NNP"), 5);
  EXPECT_EQ(param("NEL"), 4);
  EXPECT_EQ(ints("MNPEX", 5), (IV{1, 2, 3, 4, 201}));
  EXPECT_EQ(reals("TCOORD", 15)[12], 7.5);
  EXPECT_EQ(ints("MELEX", 4), (IV{1, 2, 3, 202}));
  EXPECT_EQ(ints("MPARNT", 4), (IV{0, 0, 0, 2}));
  EXPECT_EQ(ints("MNPC", 8), (IV{1, 2, 2, 5, 3, 4, 5, 3}));
  EXPECT_EQ(ints("MELTYP", 4), (IV{15, 15, 15, 15}));
  EXPECT_EQ(ints("MELMAT", 4), (IV{1, 1, 1, 1}));
  EXPECT_EQ(ints("MELGEO", 4), (IV{1, 2, 1, 2}));
  // The load rising from -5 to -10 along the beam, shared by its halves.
  const int nelloa = param("NELLOA");
  const std::vector<double> dis = reals("DISLOA", 6 * nelloa);
  EXPECT_EQ((std::vector<double>{dis[6 + 2], dis[6 + 5], dis[18 + 2], dis[18 + 5]}),
            (std::vector<double>{-5, -7.5, -7.5, -10}));
}

TEST_F(QafStructure, ThermalRecordsBeyondTheMaterialArraysRefused) {
  // The material arrays hold the one material the sizing pass counted.
  const std::string deck = file_text(std::string(ZANTO_EXAMPLES) + "/portal_structure.fem") +
                           "THERMPAR 4\nTHERMPAR 8\n";
  EXPECT_EQ(run(deck, 2), -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN GTEXMA ***\n"
            "   Thermal data records beyond the materials booked :          2\n"
            "*** ERROR IN QAFSTR ***\n");
}

TEST_F(QafStructure, FailingReaderLeavesItsTrace) {
  const std::string deck = file_text(std::string(ZANTO_EXAMPLES) + "/portal_structure.fem") +
                           "NODELOAD 1 9 1.0\n";
  EXPECT_EQ(run(deck), -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("   Nonexisting  Node ID number :          9\n"
                     "      in line      15 of file deck.fem\n*** ERROR IN QAFSTR ***\n"),
            std::string::npos)
      << out;
}

TEST_F(QafStructure, HingedBeamEndsBecomeSpringElements) {
  // End 2 of beam 2 released about y and z: a node at its end, a spring
  // element from node 3 to it and a bearing material, numbered from
  // 77000000; the element arrays keep external numbers.
  const std::string portal = file_text(std::string(ZANTO_EXAMPLES) + "/portal_structure.fem");
  ASSERT_EQ(run(portal + "SWITCHES 151 151 1\nBEAMHING 1 1 1 1 1 1 1 1 1 1 0 0 2\n", 0, true), 0)
      << print_file();
  ASSERT_EQ(param("NNP"), 5);
  ASSERT_EQ(param("NEL"), 4);
  EXPECT_EQ(ints("MNPEX", 5), (IV{1, 2, 3, 4, 77000005}));
  EXPECT_EQ(ints("MELEX", 4), (IV{1, 2, 3, 77000004}));
  EXPECT_EQ(ints("MNPC", 8), (IV{1, 2, 2, 5, 3, 4, 3, 5}));
  EXPECT_EQ(ints("MELFIX", 8), (IV(8, 111111)));
  EXPECT_EQ(ints("MELMAT", 4), (IV{1, 1, 1, 77000002}));
  EXPECT_EQ(ints("MELGEO", 4), (IV{1, 2, 1, 2}));
  EXPECT_EQ(ints("MATYP", 2), (IV{1, 18}));
  EXPECT_EQ(reals("TCOORD", 15)[12], 15.0);
  // 1000 A E / L of the 0.8 x 0.025 pipe, 15 long.
  const double k = 1000.0 * std::acos(-1.0) * (0.8 - 0.025) * 0.025 * 2.1e11 / 15.0;
  const int mxmapr = param("MXMAPR");
  const std::vector<double> spring = reals("TMAPA", 2 * mxmapr);
  const std::vector<double> expected = {1.0, k, k, k, k, 0.0, 0.0};
  for (int j = 0; j < 7; ++j) EXPECT_NEAR(spring[mxmapr + j], expected[j], 1e-6 * k) << j;
}

TEST_F(QafStructure, HingeConversionCountMismatchStopsTheReading) {
  // A zero-length hinged beam was counted by the sizing pass but gets no
  // spring: the counts differ and the reading stops.
  const std::string portal = file_text(std::string(ZANTO_EXAMPLES) + "/portal_structure.fem");
  ASSERT_EQ(run(portal + "NODE 5 0.0 0.0 0.0\nBEAM 4 1 5 1 1\nSWITCHES 151 151 1\n"
                         "BEAMHING 1 1 1 1 1 1 1 1 1 1 0 0 4\n",
                0, true),
            -1);
  EXPECT_NE(print_file().find("*** ERROR IN MOD_0114 ***\n"), std::string::npos) << print_file();
}

TEST_F(QafStructure, HingeConversionIdentifiersThatClashAreReported) {
  // An identifier offset of -1 gives the new node the identifier 4, the new
  // element 3 and the new material 1, which the model holds already.
  const std::string portal = file_text(std::string(ZANTO_EXAMPLES) + "/portal_structure.fem");
  EXPECT_EQ(run(portal + "SWITCHES 151 151 1\nSWITCHES 151 151 153 -1\n"
                         "BEAMHING 1 1 1 1 1 1 1 1 1 1 0 0 2\n",
                0, true),
            -1);
  const std::string out = print_file();
  for (const char* kind : {"Nodes", "Elements", "Material"})  // trailing blanks dropped
    EXPECT_NE(out.find(std::string("*** ERROR in MOD_0114   ***\n"
                                   " Conflict during genreration of IDs for: ") +
                       kind + "\n Use a different IdAdd\n"),
              std::string::npos)
        << out;
}

}  // namespace
}  // namespace zanto
