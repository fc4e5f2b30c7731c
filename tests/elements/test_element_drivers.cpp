// The element-layer drivers: positions refresh and initiation on a model
// booked by the model-array allocation, the stiffness driver with its keep
// and load-correction follow-up, the fracture release, the scatter of an
// element vector to nodes, surface loads to nodal loads and the element-load
// driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/named_array_copy.h"
#include "elements/element_drivers.h"
#include "elements/element_instructions.h"
#include "elements/element_stiffness_followup.h"
#include "platform/edit.h"
#include "platform/process.h"
#include "platform/units.h"
#include "support/element_model.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// ------------------------------------------------- positions and initiation

class ElementDrivers : public ElementModel {
 protected:
  // Three nodes on a line and a unit square beside them.
  static std::vector<ModelPoint> points() {
    return {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}};
  }
  std::vector<int> model_codes() {
    std::vector<int> m;
    for (std::size_t i = 0; i < elements_.size(); ++i) m.push_back(ints("MELMOD")[i]);
    return m;
  }
};

TEST_F(ElementDrivers, PointersAndInitiateSucceedOnAModelOfClassicBeams) {
  build({{15, 0, {1, 2}}, {15, 0, {2, 3}}}, points());
  ASSERT_EQ(param("NXELEM"), 0);
  int ierr = 0;
  X_Pointers(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  X_Initiate(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(model_codes(), (std::vector<int>{0, 0}));
  // Nothing to initiate: the shell parameters are not put either.
  EXPECT_EQ(param("ISHELM"), 0);
  EXPECT_EQ(param("ISHMAT"), 0);
}

TEST_F(ElementDrivers, InitiateWithoutElementLayerElementsChangesNoModelCode) {
  // A membrane of model code 3 would be switched to the classic route, but
  // the model says it has no element of the element layer.
  build({{9, 3, {4, 5, 6}}, {15, 0, {1, 2}}}, points());
  put("NXELEM", 0);
  int ierr = 0;
  X_Initiate(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(model_codes(), (std::vector<int>{3, 0}));
  EXPECT_EQ(param("ISHELM"), 0);
}

TEST_F(ElementDrivers, InitiateSendsClassicRouteTypesBackAndLeavesPassiveElements) {
  build(
      {
          {9, 3, {4, 5, 6}},      // membrane: no handler
          {70, 2, {1, 2}},        // general matrix element: no handler
          {18, 1, {3}},           // spring to ground: no handler
          {20, 4, {1, 2}},        // joint flexibility: no handler
          {15, 7, {2, 3}},        // passive beam: not initiated, code kept
          {24, 1, {4, 5, 7, 6}},  // passive shell: not initiated, code kept
          {15, 0, {1, 3}},        // classic beam
      },
      points());
  ints("MELPAS")[4] = 1;
  ints("MELPAS")[5] = 1;
  int ierr = 0;
  X_Initiate(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(model_codes(), (std::vector<int>{0, 0, 0, 0, 7, 1, 0}));
  EXPECT_EQ(param("ISHELM"), 30);
  EXPECT_EQ(param("ISHMAT"), 6);
}

TEST_F(ElementDrivers, InitiateStopsAtTheFirstFailingElement) {
  // The shell has no history record (the model gives none): its initiation
  // fails, and the membrane after it is not reached.
  build({{24, 1, {4, 5, 7, 6}}, {9, 3, {4, 5, 6}}}, points());
  int ierr = 0;
  X_Initiate(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_TRUE(ends_with(out,
                        "*** ERROR IN QuadSh10 ***\n*** ERROR IN ROUTINE QuadSh ***\n"
                        "*** ERROR IN X_Initiate ***\n"))
      << out;
  EXPECT_EQ(model_codes(), (std::vector<int>{1, 3}));
}

TEST_F(ElementDrivers, AHandlerThatCannotFindItsArraysFailsPointersAndInitiate) {
  build({{15, 1, {1, 2}}}, points());
  int err = 0;
  ARFREE(iw(), "DQL", "NOCLEAN", 0, err);
  ASSERT_EQ(err, 0);

  int ierr = 0;
  X_Pointers(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN ROUTINE BEAM ***"), std::string::npos) << out;
  EXPECT_TRUE(ends_with(out, "*** ERROR IN X_Pointers ***\n")) << out;

  ierr = 0;
  X_Initiate(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  out = printed();
  EXPECT_TRUE(ends_with(out, "*** ERROR IN X_Pointers ***\n*** ERROR IN X_Initiate ***\n"))
      << out;
  EXPECT_EQ(model_codes(), (std::vector<int>{1}));
}

// ----------------------------------------------------------- X_Stiffness

TEST(StiffnessFollowUp, KeepAndCorrectByTypeAndModel) {
  struct Case {
    int type, model;
    bool keep, correct;
  };
  const Case cases[] = {
      {241, 3, true, true},  {241, 0, true, true},    {24, 1, true, true},
      {25, 2, true, true},   {15, 1, false, true},    {15, 2, false, true},
      {15, 5, false, true},  {15, 6, true, false},    {15, 10, true, false},
      {15, 0, false, false}, {15, 7, false, false},   {491, 2, false, true},
      {491, 1, false, false}, {496, 7, true, true},   {496, 1, false, false},
      {48, 1, false, true},  {49, 1, false, true},    {48, 2, false, false},
      {494, 4, false, true}, {484, 4, false, true},   {484, 5, false, false},
      {495, 5, true, true},  {495, 4, false, false},  {485, 8, false, true},
      {497, 8, false, true}, {486, 10, true, true},   {486, 9, false, false},
      {498, 9, false, true}, {120, 6, true, true},    {120, 5, false, false},
      {112, 102, false, false}, {9, 1, false, false}, {18, 1, false, false},
  };
  for (const Case& c : cases) {
    const StiffnessFollowUp f = stiffness_follow_up(c.type, c.model);
    EXPECT_EQ(f.keep, c.keep) << c.type << " " << c.model;
    EXPECT_EQ(f.correct, c.correct) << c.type << " " << c.model;
  }
}

TEST(StiffnessFollowUp, LoadCorrectionByIterationAndEquilibriumCorrection) {
  struct Case {
    const char* what;
    int iter, ieqcor, idynsw;
    double eqcorfac;
    int mfract;
    Vec dql_before;
    Vec tfle, dql;  // expected after the call
  };
  const Vec fe = {1, 2, 3};
  const Vec fcorr = {7, 8, 9};
  const Vec tfle = {10, 0, 0};
  const Vec old = {5, 5, 5};
  const Case cases[] = {
      {"equilibrium correction", 0, -1, 0, 0.0, 0, old, tfle, {9, -2, -3}},
      {"equilibrium correction, dynamic", 0, -1, 1, 0.0, 0, old, tfle, {9, -2, -3}},
      {"equilibrium correction, fractured, static", 0, -1, 0, 0.0, 1, old, tfle, {9, -2, -3}},
      {"fractured in a dynamic analysis", 0, -1, 1, 0.0, 1, {0, 0, 0}, tfle, {-1, 0, 0}},
      {"fractured, release going on", 0, -1, 1, 0.0, 1, {-1, 0, 0}, {9, 0, 0}, {-1, 0, 0}},
      {"correction factor switches it off", 0, -1, 0, -1.0, 0, old, tfle, fcorr},
      {"correction factor at the threshold", 0, -1, 0, -1.0e-10, 0, old, tfle, {9, -2, -3}},
      {"no equilibrium correction", 0, 0, 0, 0.0, 0, old, tfle, fcorr},
      {"later iteration", 1, -1, 0, 0.0, 0, old, tfle, {0, 0, 0}},
      {"later iteration, no correction", 3, 0, 0, -1.0, 0, old, tfle, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Vec t = tfle;
    Vec d = c.dql_before;
    element_load_correction(3, c.iter, c.ieqcor, c.idynsw, c.eqcorfac, c.mfract, fe.data(),
                            fcorr.data(), t.data(), d.data());
    EXPECT_EQ(t, c.tfle) << c.what;
    EXPECT_EQ(d, c.dql) << c.what;
  }
}

class StiffnessDriver : public ElementDrivers {
 protected:
  // Two fractured beams: model 1 (correction) and model 6 (kept matrix).
  void SetUp() override {
    ElementDrivers::SetUp();
    build({{15, 1, {1, 2}}, {15, 6, {2, 3}}}, points());
    ints("MFRACT")[0] = 1;
    ints("MFRACT")[1] = 1;
    put("IEQCOR", -1);
    int ierr = 0;
    X_Pointers(iw(), rw(), kLpu, ierr);
    ASSERT_EQ(ierr, 0);
  }

  int stiffness(int e, int iter, std::string_view literal = kInstrCalculateStiffness) {
    ek_.assign(48 * 48, 3.0);
    ndof_ = 0;
    int ierr = 0;
    const int type = ints("MELTYP")[e - 1];
    const int model = ints("MELMOD")[e - 1];
    X_Stiffness(iw(), rw(), e, type, ek_.data(), ndof_, 0, model, element_instruction(literal),
                iter, kLpu, ierr);
    return ierr;
  }
  Vec segment(std::string_view name, int e) {
    const double* p = element_vector(name, e);
    return Vec(p, p + 12);
  }
  void set_segment(std::string_view name, int e, const Vec& v) {
    std::copy(v.begin(), v.end(), element_vector(name, e));
  }

  Vec ek_;
  int ndof_ = 0;
};

Vec twelve(std::initializer_list<double> head) {
  Vec v(12, 0.0);
  std::copy(head.begin(), head.end(), v.begin());
  return v;
}

TEST_F(StiffnessDriver, FracturedBeamGetsItsLoadCorrectionFromTheSwitches) {
  struct Case {
    const char* what;
    int iter, idynsw;
    double eqcorfac;
    Vec tfle, dql;              // before the call
    Vec tfle_after, dql_after;  // after it
  };
  const Vec forces = twelve({1, -2, 3, 4, 5, 6, -1, 2, -3, -4, -5, -6});
  const Case cases[] = {
      // A fractured beam delivers no forces: the whole of TFLE is released.
      {"static, first iteration", 0, 0, 0.0, forces, Vec(12, 99.0), forces, forces},
      {"correction factor -1", 0, 0, -1.0, forces, Vec(12, 99.0), forces, Vec(12, 0.0)},
      {"second iteration", 1, 0, 0.0, forces, Vec(12, 99.0), forces, Vec(12, 0.0)},
      {"dynamic, release starts", 0, 1, 0.0, twelve({10}), Vec(12, 0.0), twelve({10}),
       twelve({-1})},
      {"dynamic, release goes on", 0, 1, 0.0, twelve({10}), twelve({-1}), twelve({9}),
       twelve({-1})},
  };
  for (const Case& c : cases) {
    put("IDYNSW", c.idynsw);
    put_real("EqCorFac", c.eqcorfac);
    set_segment("TFLE", 1, c.tfle);
    set_segment("DQL", 1, c.dql);
    EXPECT_EQ(stiffness(1, c.iter), 0) << c.what;
    EXPECT_EQ(ndof_, 12) << c.what;
    EXPECT_EQ(param("ITER"), c.iter) << c.what;
    EXPECT_EQ(Vec(ek_.begin(), ek_.begin() + 144), Vec(144, 0.0)) << c.what;
    EXPECT_EQ(segment("TFLE", 1), c.tfle_after) << c.what;
    EXPECT_EQ(segment("DQL", 1), c.dql_after) << c.what;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(StiffnessDriver, ModelSixKeepsItsMatrixAndLeavesItsLoadCorrection) {
  std::fill_n(kept_stiffness(2), 144, 7.0);
  set_segment("TFLE", 2, twelve({4, 4}));
  set_segment("DQL", 2, Vec(12, 99.0));
  for (std::string_view instr : {kInstrCalculateStiffness, kInstrRecallStiffness}) {
    EXPECT_EQ(stiffness(2, 0, instr), 0) << instr;
    EXPECT_EQ(ndof_, 12);
    EXPECT_EQ(Vec(kept_stiffness(2), kept_stiffness(2) + 144), Vec(144, 0.0)) << instr;
    EXPECT_EQ(segment("DQL", 2), Vec(12, 99.0)) << instr;
    EXPECT_EQ(segment("TFLE", 2), twelve({4, 4})) << instr;
  }
}

TEST_F(StiffnessDriver, IllegalElementTypeIsReported) {
  for (int type : {9, 18, 70, 0}) {
    ek_.assign(144, 3.0);
    int ndof = 0;
    int ierr = 0;
    X_Stiffness(iw(), rw(), 1, type, ek_.data(), ndof, 0, 1,
                element_instruction(kInstrCalculateStiffness), 0, kLpu, ierr);
    EXPECT_EQ(ierr, -1) << type;
    EXPECT_EQ(printed(), "*** ERROR IN X_Stiffness ***\n*** Illegal Element type:" +
                             edit_i(type, 6) + "\n");
    EXPECT_EQ(ek_, Vec(144, 3.0)) << type;
  }
}

TEST_F(StiffnessDriver, AFailingHandlerFailsTheDriver) {
  // Element 1 sent to the shell handler has no shell history record: the
  // stiffness worker refuses it rather than read outside the record.
  ek_.assign(48 * 48, 0.0);
  int ndof = 0;
  int ierr = 0;
  X_Stiffness(iw(), rw(), 1, 24, ek_.data(), ndof, 0, 1,
              element_instruction(kInstrCalculateStiffness), 0, kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(ndof, 24);
  const std::string out = printed();
  EXPECT_EQ(out,
            "*** ERROR IN QuadSh11 ***\n*** ERROR IN ROUTINE QuadSh ***\n"
            "*** ERROR IN X_Stiffness ***\n");
}

// ------------------------------------------------------ small vector routines

TEST(FractureRelease, ReleasesTheForcesStepByStep) {
  struct Case {
    const char* what;
    Vec tfle, dql, tfle_after, dql_after;
  };
  const Case cases[] = {
      {"start: a tenth of the forces", {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {-1, 0, 0}},
      {"going on: the forces shrink", {10, 0, 0}, {-1, 0, 0}, {9, 0, 0}, {-1, 0, 0}},
      {"going on, opposite signs", {-4, 6, 0}, {0.4, -0.6, 0}, {-3.6, 5.4, 0}, {0.4, -0.6, 0}},
      {"release too small: restart", {10, 0, 0}, {0.5, 0, 0}, {10, 0, 0}, {-1, 0, 0}},
      {"release just large enough", {10, 0, 0}, {-0.99, 0, 0}, {9.01, 0, 0}, {-0.99, 0, 0}},
      {"almost released: all gone", {0.01, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {"nothing left", {1e-7, 0, 0}, {5, 0, 0}, {1e-7, 0, 0}, {5, 0, 0}},
  };
  for (const Case& c : cases) {
    Vec t = c.tfle, d = c.dql;
    FRCREL(3, t.data(), d.data());
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(t[i], c.tfle_after[i]) << c.what;
      EXPECT_DOUBLE_EQ(d[i], c.dql_after[i]) << c.what;
    }
  }
}

TEST(ScatterToNodes, AddsEachNodeBlockToItsNode) {
  // Element 2 runs from node 3 to node 1.
  const std::int32_t mpmnpc[] = {1, 3, 5, 5};
  const std::int32_t mnpc[] = {1, 2, 3, 1};
  Vec v(12);
  for (int i = 0; i < 12; ++i) v[i] = i + 1;
  Vec nodal(18, 1.0);
  int ierr = 0;
  SCTND6(2, v.data(), nodal.data(), mnpc, mpmnpc, kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nodal, (Vec{8, 9, 10, 11, 12, 13, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7}));
  // Element 3 has no nodes.
  SCTND6(3, v.data(), nodal.data(), mnpc, mpmnpc, kUnitTerminalOut, ierr);
  EXPECT_EQ(nodal, (Vec{8, 9, 10, 11, 12, 13, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7}));
}

// -------------------------------------------------------------- Surlo2Nlo

class SurfaceLoads : public TerminalTest {};

TEST_F(SurfaceLoads, SurfaceLoadsBecomeNodalLoads) {
  // Nodes: a 1 x 2 rectangle in the x-y plane (1 2 3 4), and a unit square
  // in the y-z plane (5 6 7 8).
  const Vec tcoord = {0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 2, 0,
                      0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1};
  // Element 1: the rectangle; 2: triangle 1 2 3; 3: the square; 4: two
  // nodes; 5: the rectangle with an eccentric first node (shifted to
  // (0, -1, 0): a trapezium of area 2.5); 6: a six-node triangle on the
  // corners 1 2 3 (area 1), whose midside nodes (5 6 7 stand for them) carry
  // rotations only and take no force.
  const std::int32_t mpmnpc[] = {1, 5, 8, 12, 14, 18, 24};
  const std::int32_t mnpc[] = {1, 2, 3, 4, 1, 2, 3, 5, 6, 7, 8, 1, 2, 1, 2, 3, 4, 1, 2, 3, 5, 6, 7};
  std::vector<std::int32_t> melecc(23, 0);
  melecc[13] = 1;
  const Vec ecc = {0, -1, 0, 0, 0, 0, 0, 0, 0};
  const Vec presst(6, 0.0);

  struct Case {
    const char* what;
    int iel, kind;
    Vec element_load;  // the element's six load values
    double pressure;
    std::vector<int> nodes;  // nodes that receive the force
    Vec force;               // force per node
    Vec element_load_after;
    double pressure_after;
  };
  const Case cases[] = {
      {"global load on the rectangle", 1, 0, {0, 0, -8, 1, 1, 1}, 0.0, {1, 2, 3, 4},
       {0, 0, -4}, Vec(6, 0.0), 0.0},
      {"global load on the triangle", 2, 0, {3, 0, 6, 0, 0, 0}, 0.0, {1, 2, 3},
       {1, 0, 2}, Vec(6, 0.0), 0.0},
      {"global load on the eccentric trapezium", 5, 0, {0, 0, 4, 0, 0, 0}, 0.0, {1, 2, 3, 4},
       {0, 0, 2.5}, Vec(6, 0.0), 0.0},
      {"pressure on the rectangle", 1, 2, {5, 5, 5, 5, 5, 5}, -3.0, {1, 2, 3, 4},
       {0, 0, -1.5}, Vec(6, 5.0), 0.0},
      {"pressure on the triangle", 2, 2, Vec(6, 0.0), 6.0, {1, 2, 3}, {0, 0, 2}, Vec(6, 0.0),
       0.0},
      {"pressure on the square", 3, 2, Vec(6, 0.0), 4.0, {5, 6, 7, 8}, {1, 0, 0}, Vec(6, 0.0),
       0.0},
      {"global load on the six-node triangle", 6, 0, {3, 0, 6, 0, 0, 0}, 0.0, {1, 2, 3},
       {1, 0, 2}, Vec(6, 0.0), 0.0},
      {"pressure on the six-node triangle", 6, 2, Vec(6, 0.0), 6.0, {1, 2, 3}, {0, 0, 2},
       Vec(6, 0.0), 0.0},
      {"vanishing global load", 1, 0, {1e-11, 0, 0, 5, 5, 5}, 2.0, {}, {},
       {1e-11, 0, 0, 5, 5, 5}, 2.0},
      {"vanishing pressure", 1, 2, Vec(6, 1.0), 1e-11, {}, {}, Vec(6, 1.0), 1e-11},
      {"other kind", 1, 7, Vec(6, 1.0), 1.0, {}, {}, Vec(6, 1.0), 1.0},
  };
  for (const Case& c : cases) {
    Vec cload(48, 0.5);
    Vec dload(36, 0.0);
    std::copy(c.element_load.begin(), c.element_load.end(), dload.begin() + 6 * (c.iel - 1));
    Vec pressi(6, 0.0);
    pressi[c.iel - 1] = c.pressure;
    int ierr = 0;
    Surlo2Nlo(c.iel, c.kind, cload.data(), dload.data(), mnpc, mpmnpc, melecc.data(),
              tcoord.data(), ecc.data(), pressi.data(), presst.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(printed(), "") << c.what;
    Vec expected(48, 0.5);
    for (int node : c.nodes)
      for (int j = 0; j < 3; ++j) expected[6 * (node - 1) + j] += c.force[j];
    for (int i = 0; i < 48; ++i) EXPECT_NEAR(cload[i], expected[i], 1e-12) << c.what << " " << i;
    EXPECT_EQ(Vec(dload.begin() + 6 * (c.iel - 1), dload.begin() + 6 * c.iel),
              c.element_load_after)
        << c.what;
    EXPECT_EQ(pressi[c.iel - 1], c.pressure_after) << c.what;
  }
}

TEST_F(SurfaceLoads, ElementsThatCannotCarryASurfaceLoadAreErrors) {
  const Vec tcoord = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  // Element 1: a quadrilateral; 2: two nodes.
  const std::int32_t mpmnpc[] = {1, 5, 7};
  const std::int32_t mnpc[] = {1, 2, 3, 4, 1, 2};
  const std::vector<std::int32_t> melecc(6, 0);
  const Vec ecc(9, 0.0);
  struct Case {
    const char* what;
    int iel, kind;
  };
  const Case cases[] = {
      {"kind 1", 1, 1},
      {"two nodes", 2, 0},
      {"no element", 0, 0},
  };
  for (const Case& c : cases) {
    Vec cload(24, 0.0);
    Vec dload(12, 1.0);
    Vec pressi(2, 1.0);
    int ierr = -2;
    Surlo2Nlo(c.iel, c.kind, cload.data(), dload.data(), mnpc, mpmnpc, melecc.data(),
              tcoord.data(), ecc.data(), pressi.data(), pressi.data(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -3) << c.what;
    EXPECT_EQ(printed(), "*** ERROR IN Surlo2Nlo ***\n") << c.what;
    EXPECT_EQ(cload, Vec(24, 0.0)) << c.what;
    EXPECT_EQ(dload, Vec(12, 1.0)) << c.what;
  }
}

// ------------------------------------------------------------------ X_Load

class ElementLoads : public ElementDrivers {
 protected:
  // Element i's values of load case c (case 0 is the block before case 1).
  double* dload(int i, int c) { return reals("DLOADI") + 6 * (nel() * c + i - 1); }
  double& pressi(int i, int c) { return reals("PRESSI")[nel() * c + i - 1]; }
  double* cload(int node, int c) { return reals("CLOADI") + 6 * (nnp() * c + node - 1); }
  std::int32_t& mlotyp(int i, int c) { return ints("MLOTYP")[nel() * (c - 1) + i - 1]; }
  double& prelfo(int i) { return reals("PRELFO")[kMxPrElFo * (i - 1)]; }
  int nel() { return param("NEL"); }
  int nnp() { return param("NNP"); }

  int load(std::string_view mode) {
    int ierr = 0;
    X_Load(iw(), rw(), mode, kLpu, ierr);
    return ierr;
  }
};

TEST_F(ElementLoads, InitialModeTurnsShellLoadsIntoPressuresAndNodalLoads) {
  // Three unit-square shells sharing nodes: two pressures (load type 1) and
  // then a shell pressure (type 2); a fourth shell with a global load
  // (type 0) in case 2.
  build({{24, 1, {1, 2, 5, 4}}, {24, 1, {4, 5, 7, 6}}, {24, 1, {1, 2, 5, 4}},
         {24, 1, {4, 5, 7, 6}}},
        points(), 2);
  for (int i = 1; i <= 3; ++i) {
    mlotyp(i, 1) = i < 3 ? 1 : 2;
    std::fill_n(dload(i, 1), 6, 1.0);
    dload(i, 1)[0] = 10.0 * i;
  }
  mlotyp(4, 1) = 9;  // a load type that is left alone
  std::fill_n(dload(4, 1), 6, 3.0);
  mlotyp(4, 2) = 0;
  dload(4, 2)[2] = -8.0;
  put("NCONSLOA", 5);

  EXPECT_EQ(load("I"), 0);
  EXPECT_EQ(printed(), "");
  // The shell pressure after the two pressures leaves no follower loads.
  EXPECT_EQ(param("NCONSLOA"), 0);
  EXPECT_EQ(pressi(1, 1), 10.0);
  EXPECT_EQ(pressi(2, 1), 20.0);
  EXPECT_EQ(pressi(3, 1), 0.0);  // turned into nodal loads
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Vec(dload(i, 1), dload(i, 1) + 6), Vec(6, 0.0)) << i;
  EXPECT_EQ(Vec(dload(4, 1), dload(4, 1) + 6), Vec(6, 3.0));
  EXPECT_EQ(prelfo(1), 1.0);
  EXPECT_EQ(prelfo(2), 1.0);
  EXPECT_EQ(prelfo(3), 0.0);
  // Element 3's pressure 30 on its unit square (normal +z), a quarter to
  // each of its nodes 1 2 5 4, in case 1; element 4's load of -8 on its
  // square, -2 to each of nodes 4 5 7 6, in case 2.
  for (int node = 1; node <= 7; ++node) {
    const bool on3 = node == 1 || node == 2 || node == 5 || node == 4;
    const bool on4 = node == 4 || node == 5 || node == 7 || node == 6;
    EXPECT_DOUBLE_EQ(cload(node, 1)[2], on3 ? 7.5 : 0.0) << node;
    EXPECT_DOUBLE_EQ(cload(node, 2)[2], on4 ? -2.0 : 0.0) << node;
    EXPECT_EQ(cload(node, 0)[2], 0.0) << node;
  }
}

TEST_F(ElementLoads, InitialModeFlagsBeamPressuresWhenBeamPressureIsOn) {
  build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {15, 0, {1, 3}}}, points(), 2);
  put("iPrsSW", -22);
  put("NXELEM", 0);
  pressi(1, 1) = 2.0;
  pressi(2, 2) = -1.0;
  pressi(3, 2) = 1e-21;
  mlotyp(3, 2) = 1;
  prelfo(3) = 0.5;  // kept: already set

  EXPECT_EQ(load("I"), 0);
  EXPECT_EQ(param("NCONSLOA"), 2);
  EXPECT_EQ(mlotyp(1, 1), 1);
  EXPECT_EQ(mlotyp(2, 1), 0);
  EXPECT_EQ(mlotyp(1, 2), 0);
  EXPECT_EQ(mlotyp(2, 2), 1);
  EXPECT_EQ(mlotyp(3, 2), 0);
  // A record takes the flag of the first case that sets it and keeps it.
  EXPECT_EQ(prelfo(1), 1.0);
  EXPECT_EQ(prelfo(2), 1.0);
  EXPECT_EQ(prelfo(3), 0.5);
}

TEST_F(ElementLoads, NothingToDoWithoutElementLayerOrBeamPressure) {
  build({{24, 1, {1, 2, 5, 4}}}, points());
  put("NXELEM", 0);
  mlotyp(1, 1) = 1;
  dload(1, 1)[0] = 4.0;
  put("NCONSLOA", 5);
  for (std::string_view mode : {"I", "C", "N", "U"}) {
    EXPECT_EQ(load(mode), 0) << mode;
    EXPECT_EQ(param("NCONSLOA"), 5) << mode;
    EXPECT_EQ(dload(1, 1)[0], 4.0) << mode;
    EXPECT_EQ(pressi(1, 1), 0.0) << mode;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ElementLoads, FollowerPressureOnlyForRecordedElements) {
  build({{24, 1, {1, 2, 5, 4}}, {24, 1, {4, 5, 7, 6}}}, points());
  struct Case {
    const char* what;
    const char* mode;
    int nconsloa;
    double prelfo;
    double fz;  // force in z at each node of element 2 (block 0)
  };
  // Element 2, a unit square with normal +z, carries a step pressure of 4:
  // a new step puts 1 on each of its nodes; a correction before any update
  // and an update add nothing to the nodal block.
  const Case cases[] = {
      {"no follower loads", "N", 0, 1.0, 0.0},
      {"no element with a record", "C", 1, 0.0, 0.0},
      {"record rounds to 0", "N", 1, 0.4, 0.0},
      {"a recorded shell, new step", "N", 1, 1.0, 1.0},
      {"a recorded shell, correction", "C", 1, 0.6, 0.0},
      {"a recorded shell, update", "U", 1, 1.0, 0.0},
      {"an unknown mode", "X", 1, 1.0, 0.0},
  };
  pressi(2, 0) = 4.0;
  for (const Case& c : cases) {
    put("NCONSLOA", c.nconsloa);
    prelfo(2) = c.prelfo;
    for (int node = 1; node <= 7; ++node) std::fill_n(cload(node, 0), 6, 0.0);
    EXPECT_EQ(load(c.mode), 0) << c.what;
    EXPECT_EQ(printed(), "") << c.what;
    for (int node : {4, 5, 6, 7}) EXPECT_NEAR(cload(node, 0)[2], c.fz, 1e-12) << c.what;
    EXPECT_EQ(cload(1, 0)[2], 0.0) << c.what;
  }
}

// The run's stop, caught so that the test goes on.
struct ElementLoadsStop {
  int code;
};

void element_loads_throw_stop(int code) { throw ElementLoadsStop{code}; }

TEST_F(ElementLoads, APressureLoadFileEndsTheRunWhenWritten) {
  build({{24, 1, {1, 2, 5, 4}}}, points());
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zanto_pressure_loads_" +
                                                std::to_string(::getpid()) + ".txt");
  OpenSpec spec;
  spec.file = file.string();
  spec.status = OpenStatus::Unknown;
  ASSERT_EQ(unit_open(39, spec), 0);
  put("NCONSLOA", 1);
  put("iWriPrss", 1);
  set_stop_hook(element_loads_throw_stop);
  int code = -1;
  try {
    load("N");
  } catch (const ElementLoadsStop& stop) {
    code = stop.code;
  }
  set_stop_hook(nullptr);
  EXPECT_EQ(code, 0);
  // The load records are on the file, which the stop closed.
  std::ifstream in(file);
  const std::string text = zanto::test::stream_contents(in);
  EXPECT_NE(text.find("Load Case  Node ID"), std::string::npos) << text;
  std::filesystem::remove(file);
}

TEST_F(ElementLoads, AFailedPressureLoadFileIsAnErrorNotAStop) {
  build({{24, 1, {1, 2, 5, 4}}}, points());
  OpenSpec scratch;
  scratch.status = OpenStatus::Scratch;
  ASSERT_EQ(unit_open(39, scratch), 0);
  put("NCONSLOA", 1);
  put("iWriPrss", 1);
  // Two nodes with one external number: the records cannot be ordered.
  ints("MNPEX")[1] = ints("MNPEX")[0];
  set_stop_hook(element_loads_throw_stop);
  int ierr = 0;
  EXPECT_NO_THROW(ierr = load("N"));
  set_stop_hook(nullptr);
  EXPECT_EQ(ierr, -1);
  EXPECT_TRUE(ends_with(printed(), "*** ERROR IN X_Load  ***\n"));
  // The scratch array is released again.
  int err = 0;
  EXPECT_EQ(ArStat(iw(), "MSCRA", 0, err), 2);
  unit_close(39);
}

TEST_F(ElementLoads, LoadArraysBookedForFewerCasesAreRefused) {
  build({{24, 1, {1, 2, 5, 4}}}, points(), 1);
  put("MXLDCS", 3);
  EXPECT_EQ(load("I"), -1);
  EXPECT_TRUE(ends_with(printed(), "*** ERROR IN X_Load  ***\n"));
}

}  // namespace
}  // namespace zanto
