// Model, material and load sections of the input print: their rows, the
// labels of element types, the warning of a far dependent node, the blocks
// of cross sections, the material curves and hardening values, the
// connectivity lines and the constraint equations.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "print/input_print_context.h"
#include "print/material_tables.h"
#include "print/model_data_prints.h"
#include "support/element_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Puts the line breaks back after text_lines() removed them, for failure messages and searches
// across lines.
std::string joined(const std::vector<std::string>& l) {
  std::string t;
  for (const std::string& s : l) t += s + "\n";
  return t;
}

// Blank lines stay as empty entries, so indices count printed lines. A final line break adds no
// extra entry, and empty text gives an empty list.
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// These tests hand small arrays straight to the print routines, without building a model.
class ModelDataRows : public TerminalTest {};

TEST_F(ModelDataRows, ActivatedAndGroutedElements) {
  // melso lists internal elements in print order, here 3, 1, 2, while melex gives the numbers
  // shown. Element 1 has no activation case and is skipped, so the rows are 13 and then 12.
  const std::vector<std::int32_t> melex = {11, 12, 13}, melso = {3, 1, 2};
  const std::vector<std::int32_t> melact = {0, -4, 2}, melgrout = {2, 0, 0};
  // The entry 2 of element 1 is a material rank, printed through mexmat as 9.
  const std::vector<std::int32_t> mexmat = {7, 9};
  int ierr = 0;
  PRIACT(3, melact.data(), melex.data(), melso.data(), kUnitTerminalOut, ierr);
  Pri_Grout(3, melgrout.data(), melex.data(), melso.data(), mexmat.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const std::vector<std::string> l = text_lines(printed());
  ASSERT_EQ(l.size(), 19u);
  EXPECT_EQ(l[2], "     -----     A C T I V A T E     E L E M E N T     D A T A          -----");
  // Sorted order; a negative wake-up case shows as positive.
  EXPECT_EQ(l[8], "          13            2");
  EXPECT_EQ(l[9], "          12            4");
  EXPECT_EQ(l[12], "     -----     G R O U T E D       E L E M E N T S                    -----");
  EXPECT_EQ(l[18], "            11            9");

  // No rows, no heading.
  const std::vector<std::int32_t> none = {0, 0, 0};
  // The earlier text was already fetched, so the empty result further down speaks for these two
  // calls alone.
  PRIACT(3, none.data(), melex.data(), melso.data(), kUnitTerminalOut, ierr);
  Pri_Grout(3, none.data(), melex.data(), melso.data(), mexmat.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(printed(), "");
}

TEST_F(ModelDataRows, ElementTypeLabels) {
  struct Case {
    int type, model;
    bool passive;
    const char* label;
  };
  // For type 15 the model decides: 3 and 6 have labels of their own, 0 and 7 give BEAM. The
  // passive flag outranks both type and model. The labels are seven characters wide, blanks
  // included, which keeps the table column aligned.
  const Case cases[] = {
      {15, 0, false, "   BEAM"}, {15, 6, false, "RisGlob"}, {15, 7, false, "   BEAM"},
      {15, 3, false, "  Cable"}, {48, 0, false, "NLSPRNG"}, {491, 0, false, "NLSPRNG"},
      {1001, 0, false, "  Super"}, {24, 0, false, "SHELL_4"}, {25, 0, false, "SHELL_3"},
      {18, 0, false, " SPRING"}, {112, 0, false, " SPRING"}, {494, 0, false, "FricSpr"},
      {15, 0, true, "NONSTRU"},  {7, 0, false, " Dummy "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(element_table_label(c.type, c.model, c.passive), c.label) << c.type << " " << c.model;
}

TEST_F(ModelDataRows, DependentNodeFarBeyondTheMasterIsFlagged) {
  // Master element 1 from node 1 (0,0,0) to node 2 (2,0,0); node 3 lies on
  // the axis 2.5 lengths before end 1, node 4 between the ends 1 off the axis.
  const std::vector<double> tcoord = {0, 0, 0, 2, 0, 0, -5, 0, 0, 1, 1, 0};
  const std::vector<std::int32_t> mnpex = {1, 2, 3, 4}, melex = {101};
  // mpmnpc holds 1-based starts into mnpc plus a closing entry: element 1 owns positions 1 to 2,
  // and 3 is one past its end.
  const std::vector<std::int32_t> mnpc = {1, 2}, mpmnpc = {1, 3};
  // Each record has eight values: the dependent node, the master element and six flags for the
  // coupled degrees of freedom.
  const std::vector<std::int32_t> mtceq = {3, 1, 1, 1, 1, 0, 0, 0, 4, 1, 1, 1, 1, 0, 0, 0};
  print_dependency_check(mnpex.data(), mtceq.data(), 2, tcoord.data(), melex.data(), mnpc.data(),
                         mpmnpc.data(), kUnitTerminalOut);
  const std::vector<std::string> l = text_lines(printed());
  ASSERT_EQ(l.size(), 9u);
  // The last two numbers are the distance from the axis and the position along it in element
  // lengths: -5 / 2 = -2.5 with distance 0. The position causes the warning, since node 4 is
  // farther off the axis but lies at 0.5 and gets none.
  EXPECT_EQ(l[7], "            3       101         1        2       0.000      -2.500 * Warning *");
  EXPECT_EQ(l[8], "            4       101         1        2       1.000       0.500            ");
}

TEST_F(ModelDataRows, TemperatureCurvesInTheOrderOfTheirNumbers) {
  const int mx = 8;
  // Curve 9 (kind 0, two points) and curve 4 (kind 1, not printed).
  const std::vector<std::int32_t> mexdep = {9, 4};
  // Each curve takes mx = 8 values: kind, number of points, then the pairs, with the unused rest
  // zero. Curve 9 thus holds (20, 1.0) and (400, 0.5).
  const std::vector<double> tmpdep = {0, 2, 20, 1.0, 400, 0.5, 0, 0, 1, 2, 0, 1, 100, 1, 0, 0};
  int ierr = 0;
  PRIDEP(2, mx, mexdep.data(), tmpdep.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("                   9         2"), std::string::npos) << out;
  EXPECT_NE(out.find("            2.000E+01   1.000E+00"), std::string::npos) << out;
  EXPECT_EQ(out.find("         4         "), std::string::npos) << out;

  // A rank without a curve (a zero entry) ends the print with a failure.
  const std::vector<std::int32_t> gap = {9, 0};
  // The text of the first call has been fetched, so the error message found below can only come
  // from this one.
  PRIDEP(2, mx, gap.data(), tmpdep.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(printed().find("  *** ERROR IN PRIDEP ***"), std::string::npos);
}

TEST_F(ModelDataRows, LumpedMassesInNodeOrderAndDamping) {
  // mpmass gives the internal node of each mass record, and tnmass holds six values per record.
  // The print follows npso, 2, 1, 3: node 2 has no mass and no row, so node 1 (shown as 5) comes
  // before node 3 (shown as 7), although its record is second.
  const std::vector<std::int32_t> mpmass = {3, 1}, npso = {2, 1, 3}, mnpex = {5, 6, 7};
  std::vector<double> tnmass(12, 0.0);
  tnmass[0] = 30.0;  // node 3
  tnmass[6] = 10.0;  // node 1
  print_lumped_masses(3, 2, mpmass.data(), npso.data(), mnpex.data(), tnmass.data(),
                      kUnitTerminalOut);
  print_structural_damping(0.1, 0.002, kUnitTerminalOut);
  const std::vector<std::string> l = text_lines(printed());
  ASSERT_GE(l.size(), 15u);
  // Only the node number and the first of the six mass values are compared.
  EXPECT_EQ(l[7].substr(0, 24), "        5      1.000E+01");
  EXPECT_EQ(l[8].substr(0, 24), "        7      3.000E+01");
  EXPECT_EQ(l.back(), "               1.000E-01  2.000E-03");
}

// Sections that look up their arrays: a small booked model.
class ModelDataSections : public ElementModel {
 protected:
  // The tests set the members below before build(), because array sizes must be known when the
  // model is laid out; a later change would not enlarge the arrays.
  void adjust_sizes(ModelSizes& s) override {
    s.NGE = nge_;
    s.MXELNP = mxelnp_;
    s.NLDP = nldp_, s.NCEQ = nceq_, s.NMMCEQ = nmmceq_;
  }
  // The defaults suit a model with one cross section, at most four elements at a node and no
  // constraint equations.
  int nge_ = 1, mxelnp_ = 4, nldp_ = 0, nceq_ = 0, nmmceq_ = 0;

  // Takes the arrays and unit of the built model, so it belongs after build(). The tests of the
  // numbering tables ask for level 5; the other sections are printed at level 1.
  InputPrintContext context(int level = 1) {
    InputPrintContext c;
    c.iw = iw();
    c.rw = rw();
    c.lpu = kLpu;
    c.out = PrintLines{kLpu};
    c.level = level;
    return c;
  }
};

TEST_F(ModelDataSections, CrossSectionsInBlocksOfFour) {
  nge_ = 5;
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}}, 1, {{"NGESIZ", 5}});
  // The loop below steps through TGEPA with the constant, so it must equal the record length in
  // force, or the areas would land in the wrong sections.
  ASSERT_EQ(kMxGePr, maxcom().MXGEPR);
  for (int g = 1; g <= 5; ++g) {
    ints("MGESOR")[g - 1] = g;
    ints("MGETYP")[g - 1] = 1;
    ints("MEXGEO")[g - 1] = 20 + g;
    // The area is the first value of a section's record; setting it to the section's rank shows
    // which record each column was read from.
    reals("TGEPA")[(g - 1) * kMxGePr] = g;
  }
  // Discards whatever was printed while the model was built, so that line indices count from the
  // section's own heading.
  printed();
  print_geometry_parameters(context());
  const std::vector<std::string> l = text_lines(printed());
  // Heading, then two blocks of an empty line, numbers, types and 13 rows.
  ASSERT_EQ(l.size(), 3u + 2u * 16u) << joined(l);
  EXPECT_EQ(l[4], "     Geometry number                   :     21        22        23        24   ");
  EXPECT_EQ(l[5], "     Geometry type                     :    PIPE      PIPE      PIPE      PIPE");
  EXPECT_EQ(l[6], "     Cross-sectional area              : 1.000E+00 2.000E+00 3.000E+00 4.000E+00");
  EXPECT_EQ(l[20], "     Geometry number                   :     25   ");
  EXPECT_EQ(l[22], "     Cross-sectional area              : 5.000E+00");
}

TEST_F(ModelDataSections, MaterialTablesAndPointCurves) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}}, 1);
  // The one material as a point curve of kind 4 with three points.
  ints("MASORT")[0] = 1;
  ints("MEXMAT")[0] = 8;
  ints("MATYP")[0] = 2;
  double* t = reals("TMAPA");
  // The first value is the kind of curve and the seventh the number of points.
  t[0] = 4, t[6] = 3;
  // Values 8 to 13, counted from 1, become 80 to 130, which makes the three pairs (80, 90), (100,
  // 110) and (120, 130).
  for (int k = 8; k <= 13; ++k) t[k - 1] = 10.0 * k;
  printed();
  print_material_parameters(context());
  print_hardening_parameters(context());
  print_material_curves(context());
  const std::vector<std::string> l = text_lines(printed());
  // No type-1 material: both headings and no rows.
  ASSERT_GE(l.size(), 24u) << joined(l);
  EXPECT_EQ(l[2], "     -----     M A T E R I A L    P A R A M E T E R S    -----");
  EXPECT_EQ(l[6], "");
  EXPECT_EQ(l[9], "     -----     H A R D E N I N G    P A R A M E T E R S    -----");
  EXPECT_EQ(l[13], "");
  // The curve: points from values 8 to 13.
  std::string text;
  for (const std::string& s : l) text += s + "\n";
  EXPECT_NE(text.find("ELASTO-PLASTIC PROPERTIES DEFINED BY DISCRETE POINTS"), std::string::npos);
  // The row shows the material's number 8, its type 2 and its three points.
  EXPECT_NE(text.find("        8   2          3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("       8.000E+01         9.000E+01\n"), std::string::npos) << text;
  EXPECT_NE(text.find("       1.200E+02         1.300E+02\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("HYPERELASTIC"), std::string::npos);
}

TEST_F(ModelDataSections, HardeningValuesArePairedProducts) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}}, 1);
  ints("MASORT")[0] = 1;
  ints("MEXMAT")[0] = 8;
  ints("MATYP")[0] = 1;
  double* h = reals("THAPA");
  // Each value equals its 1-based position, so a printed number tells which positions it came
  // from: 12 can be read as 4 * 3, the second product.
  for (int k = 1; k <= 24; ++k) h[k - 1] = k;
  printed();
  print_hardening_parameters(context());
  const std::vector<std::string> l = text_lines(printed());
  ASSERT_GE(l.size(), 11u);
  // C1..C6 = H1, H3, ..., H11; A1 = H2*H1, A2 = H4*H3.
  EXPECT_EQ(l[7], "       8   1    1.00E+00  3.00E+00  5.00E+00  7.00E+00  9.00E+00  1.10E+01");
  EXPECT_EQ(l[9].substr(0, 34), "                2.00E+00  1.20E+01");
}

TEST_F(ModelDataSections, ConnectivityWrapsAfterNineElements) {
  std::vector<ModelElement> elements;
  std::vector<ModelPoint> points = {{0, 0, 0}};
  for (int k = 1; k <= 10; ++k) {
    // All ten elements meet in node 1, and element k leads on to node k + 1, which needs 11
    // points.
    elements.push_back({15, 0, {1, k + 1}});
    points.push_back({static_cast<double>(k), 1, 0});
  }
  // Ten elements at one node exceed the default of four, so the limit is raised before build() and
  // checked after it.
  mxelnp_ = 12;
  build(elements, points, 1);
  ASSERT_EQ(sizcom().MXELNP, 12);
  for (int n = 1; n <= 11; ++n) {
    ints("NPSO")[n - 1] = n;
    // Overwrites the node numbers of the model so that node 1 prints as 1.
    ints("MNPEX")[n - 1] = n;
  }
  // The element list of node 1 is the first one in MELNP and needs its length here. Only this node
  // gets a list, so the rows checked are those at the top of the table.
  ints("MNELNP")[0] = 10;
  ints("MXAFNP")[0] = 10;
  for (int k = 0; k < 10; ++k) ints("MELNP")[k] = k + 1;
  printed();
  print_numbering_tables(context(5));
  const std::string out = printed();
  const std::size_t at_conn = out.find("N P     C O N N E C T I V I T Y");
  ASSERT_NE(at_conn, std::string::npos) << out;
  const std::vector<std::string> l = text_lines(out.substr(at_conn));
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[4], "        1    1   10       101     102     103     104     105     106     107     "
                  "108     109");
  // The tenth element goes to a second line, right-aligned under the first element number, 101.
  EXPECT_EQ(l[5], "                          110");
}

TEST_F(ModelDataSections, GeneratedNodesAreMarkedWithOneFootnote) {
  build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1);
  for (int n = 1; n <= 3; ++n) ints("NPSO")[n - 1] = n;
  for (int e = 1; e <= 2; ++e) ints("MELSO")[e - 1] = e;
  // A negative external number marks a generated node; its row then shows G and the internal
  // number, as in the lines expected for nodes 2 and 3.
  ints("MNPEX")[1] = -1;
  ints("MNPEX")[2] = -1;
  printed();
  print_nodes_and_elements(context());
  const std::string out = printed();
  EXPECT_NE(out.find("\n G     2       1.000000"), std::string::npos) << out;
  EXPECT_NE(out.find("\n G     3       2.000000"), std::string::npos) << out;
  const std::string note = "    G  -  NODE GENERATED FOR DAMAGED ELEMENT ";
  ASSERT_NE(out.find(note), std::string::npos);
  // Searching again from just past the first hit shows that two generated nodes still share one
  // footnote.
  EXPECT_EQ(out.find(note, out.find(note) + 1), std::string::npos);
  // The elements follow with their labels.
  EXPECT_NE(out.find("      101     1    BEAM"), std::string::npos) << out;
}

// A coordinate that fills its column of the node table prints in the
// exponent form of the same width, so that it does not run into the node
// number before it; one that leaves a blank stays fixed.
TEST_F(ModelDataSections, NodeCoordinatesKeepTheirColumns) {
  // The column is 15 wide. 9999999.999999 takes 14 characters and leaves a blank; 1e7 would take
  // all 15 in fixed form and -2.1e8 would need 17, so both change to the exponent form.
  build({{15, 0, {1, 2}}}, {{9999999.999999, 0, 0}, {1e7, 0, -2.1e8}}, 1);
  for (int n = 1; n <= 2; ++n) ints("NPSO")[n - 1] = n;
  ints("MELSO")[0] = 1;
  printed();
  print_nodes_and_elements(context());
  const std::string out = printed();
  EXPECT_NE(out.find("\n       11     1 9999999.999999       0.000000       0.000000"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\n       12     2  1.0000000E+07       0.000000 -2.1000000E+08"),
            std::string::npos)
      << out;
}

TEST_F(ModelDataSections, EachCoupledDofIsOneConstraintEquation) {
  // One dependency with three coupled degrees of freedom gives three equations, and three entries
  // in each make nine.
  nldp_ = 1, nceq_ = 3, nmmceq_ = 9;
  // Node 3 belongs to no element; it is tied to the model only by the dependency on element 1.
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}, {0.5, 0.5, 0}}, 1, {{"NLDP", 1}});
  for (int n = 1; n <= 3; ++n) ints("NPSO")[n - 1] = n;
  const std::int32_t rec[8] = {3, 1, 1, 1, 1, 0, 0, 0};
  std::copy(rec, rec + 8, ints("MTCEQ"));
  // These are 1-based starts into MMCEQ. The fourth, 10, is one past the end and closes the third
  // equation, which covers positions 7 to 9.
  const std::int32_t mp[4] = {1, 4, 7, 10};
  std::copy(mp, mp + 4, ints("MPMCEQ"));
  // Consecutive values from 100 show where each equation starts and ends in the print.
  for (int k = 0; k < 9; ++k) ints("MMCEQ")[k] = 100 + k;
  printed();
  print_numbering_tables(context(5));
  const std::string out = printed();
  const std::size_t at = out.find("L I N E A R   D E P E N D E N C Y     -----");
  ASSERT_NE(at, std::string::npos) << out;
  const std::vector<std::string> l = text_lines(out.substr(at));
  ASSERT_GE(l.size(), 10u);
  // Node 3 and element 1 appear under their external numbers, 13 and 101, and are repeated on the
  // line of each equation.
  EXPECT_EQ(l[7], "        13         101      100   101   102");
  EXPECT_EQ(l[8], "        13         101      103   104   105");
  EXPECT_EQ(l[9], "        13         101      106   107   108");
}

}  // namespace
}  // namespace zanto
