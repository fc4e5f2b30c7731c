// The beam element handler BEAM on a small model of three two-node beams:
// the lookups of "**Pointers**", the fractured element, the error exit after
// a model routine that fails, unknown model codes and instructions,
// the transformation of the kept stiffness on recall (BeamU1), and the
// element-axes forces of Mk_FleLoc.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/beam/beam_interface.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "platform/edit.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using i32 = std::int32_t;
using Mat12 = std::array<double, 144>;
using Mat3 = std::array<double, 9>;

constexpr int kLpu = 6;
constexpr int kNel = 3;
constexpr int kNnp = 4;

struct ArraySpec {
  std::string_view name;
  std::string_view type;
  i32 length;
};

// Every array BEAM looks up, sized for three beams on four nodes
// (element e runs from node e to node e+1), plus those of Mk_FleLoc.
const ArraySpec kArrays[] = {
    {"MSTRU", "IN", 610},   {"MATYP", "IN", 1},     {"MGETYP", "IN", 1},
    {"MELECC", "IN", 6},    {"MELGEO", "IN", 4},    {"MELINT", "IN", 9},
    {"MELMAT", "IN", 4},    {"MELMOD", "IN", 4},    {"MELTYP", "IN", 4},
    {"MNPC", "IN", 6},      {"MNT", "IN", 4},       {"MPELHI", "IN", 4},
    {"MPESEL", "IN", 4},    {"MPEVEC", "IN", 4},    {"MPMNPC", "IN", 4},
    {"DQL", "RE", 36},      {"DUL", "RE", 36},      {"DUPL", "RE", 36},
    {"ECC", "RE", 18},      {"ELHIST", "RE", 60},   {"ESKEL", "RE", 432},
    {"TCOORD", "RE", 12},   {"TCRGEO", "DP", 2},    {"TGEPA", "RE", 2},
    {"TDFLE", "RE", 36},    {"TFLE", "RE", 36},     {"TMAPA", "RE", 4},
    {"THAPA", "RE", 3},     {"TNROT", "RE", 36},    {"TROT", "RE", 45},
    {"U", "RE", 24},        {"U_REAL", "RE", 24},   {"UL", "RE", 36},
    {"UPL", "RE", 36},      {"RELPA", "RE", 39},    {"MATDEP", "IN", 2},
    {"TMPDEP", "RE", 1},    {"TEMPT", "RE", 9},     {"TEMPI", "RE", 9},
    {"MELEX", "IN", 4},     {"ELSTRA", "RE", 27},   {"MPSTRA", "IN", 4},
    {"MELHIN", "IN", 9},    {"KMBLC", "RE", 3},     {"MFRACT", "IN", 3},
    {"TIMHST", "RE", 1},    {"MEXHST", "IN", 1},    {"MELACT", "IN", 3},
    {"MELPAS", "IN", 3},    {"TFLELOC", "RE", 36},
    // Further arrays of the spring handler, so that the refresh of all
    // handlers' positions after a super-element beam finds what it needs.
    {"TROT_INI", "RE", 45}, {"MNPEX", "IN", 4},     {"MJCD", "IN", 1},
    {"MPMJCD", "IN", 4},    {"MELNP", "IN", 1},     {"MNELNP", "IN", 4},
    {"RAORW", "RE", 1},     {"MPRAORW", "IN", 1},   {"MVESSNOD", "IN", 1},
    {"MVESSELM", "IN", 1},  {"VESSDIR", "RE", 1},   {"MELTRANS", "IN", 3},
    {"M_AUXELM", "IN", 1},  {"T_AUXELM", "RE", 1},
    // And of the shell handlers.
    {"TUSFRA", "RE", 1},
};

// The names BEAM itself must find.
const std::string_view kBeamArrayNames[] = {
    "MSTRU",  "MATYP",  "MGETYP", "MELECC", "MELGEO", "MELINT", "MELMAT", "MELMOD",
    "MELTYP", "MNPC",   "MNT",    "MPELHI", "MPESEL", "MPEVEC", "MPMNPC", "DQL",
    "DUL",    "DUPL",   "ECC",    "ELHIST", "ESKEL",  "TCOORD", "TCRGEO", "TGEPA",
    "TDFLE",  "TFLE",   "TMAPA",  "THAPA",  "TNROT",  "TROT",   "U",      "U_REAL",
    "UL",     "UPL",    "RELPA",  "MATDEP", "TMPDEP", "TEMPT",  "TEMPI",  "MELEX",
    "ELSTRA", "MPSTRA", "MELHIN", "KMBLC",  "MFRACT", "TIMHST", "MEXHST", "MELACT"};

// A work array with the model booked in an implicitly numbered register.
class BeamModel {
 public:
  static constexpr i32 kWords = 40000;

  explicit BeamModel(std::string_view skip = "") : mem_(kWords / 2, 0.0) {
    i32 err = 0;
    DMSOPN_32(iw(), kWords, 90, 0, 0, err);
    ARINIT(iw(), std::span<const std::string_view>{}, 8, 80, 1, 0, err);
    EXPECT_EQ(err, 0);
    for (const ArraySpec& a : kArrays) {
      if (a.name == skip) continue;
      i32 pos = 0;
      ARBOOK(iw(), a.name, pos, a.length, "SKIP", a.type, 0, err);
      EXPECT_EQ(err, 0) << a.name;
    }
    if (skip == "MSTRU") return;
    STROPN(ia("MSTRU"), 610, 1, 1, 0, err);
    const std::pair<std::string_view, int> params[] = {
        {"MXMAPR", 4}, {"MXHAPR", 3}, {"MXGEPR", 2}, {"MXELRE", 13}, {"MXTHPR", 2},
        {"MXDPPR", 1}, {"MXTPEL", 3}, {"MXTHST", 1}, {"NTHIST", 1},  {"NEL", kNel},
        {"NKMM", 0}};
    for (const auto& [name, value] : params) PTSTRU(ia("MSTRU"), name, value, 0, err);
    EXPECT_EQ(err, 0);
    if (skip.empty()) fill_topology();
  }

  i32* iw() { return reinterpret_cast<i32*>(mem_.data()); }
  double* rw() { return mem_.data(); }

  i32* ia(std::string_view name) {
    i32 st = 0;
    return iw() + (ARGTIP(iw(), name, 0, st) - 1);
  }
  double* ra(std::string_view name) {
    i32 st = 0;
    return rw() + (ARGTIP(iw(), name, 0, st) - 1);
  }
  i32& in(std::string_view name, int k) { return ia(name)[k - 1]; }
  double& re(std::string_view name, int k) { return ra(name)[k - 1]; }

  // The element's slots as the pointer arrays give them.
  double* hist(int e) { return ra("ELHIST") + (in("MPELHI", e) - 1); }
  double* eskel(int e) { return ra("ESKEL") + (in("MPESEL", e) - 1); }
  double* trot(int entry) { return ra("TROT") + 9 * (entry - 1); }
  double* ecc(int entry) { return ra("ECC") + 9 * (entry - 1); }

  void set_model(int e, int model) { in("MELMOD", e) = model; }

 private:
  void fill_topology() {
    for (int e = 1; e <= kNel; ++e) {
      in("MELTYP", e) = 15;
      in("MELEX", e) = 100 + e;
      in("MELMAT", e) = 1;
      in("MELGEO", e) = 1;
      in("MELMOD", e) = 3;
      in("MPMNPC", e) = 2 * e - 1;
      in("MNPC", 2 * e - 1) = e;
      in("MNPC", 2 * e) = e + 1;
      in("MPELHI", e) = 20 * (e - 1) + 1;
      in("MPESEL", e) = 144 * (e - 1) + 1;
      in("MPEVEC", e) = 12 * (e - 1) + 1;
      in("MPSTRA", e) = 9 * (e - 1) + 1;
      // Element frames: identity.
      double* t = trot(e);
      t[0] = t[4] = t[8] = 1.0;
    }
    in("MPMNPC", kNel + 1) = 2 * kNel + 1;
    in("MPELHI", kNel + 1) = 20 * kNel + 1;
    in("MPESEL", kNel + 1) = 144 * kNel + 1;
    in("MPEVEC", kNel + 1) = 12 * kNel + 1;
    in("MPSTRA", kNel + 1) = 9 * kNel + 1;
    in("MATYP", 1) = 1;
    in("MGETYP", 1) = 1;
  }

  std::vector<double> mem_;
};

std::string element_line(int external) { return "    Element No : " + edit_i(external, 8); }

const std::string kBeamError = "*** ERROR IN ROUTINE BEAM ***\n";

// Calls BEAM for element iel with fresh buffers.
struct Call {
  int istep = 0;
  int ndof = 0;
  Mat12 ek{};
  std::array<double, 12> fe{};
  std::array<double, 12> fcorr{};
  std::array<double, 10> upd{};
  int ierr = 0;

  Call() {
    ek.fill(7.0);
    fe.fill(7.0);
  }
  void run(BeamModel& m, std::string_view literal, int iel) {
    BEAM(m.iw(), m.rw(), element_instruction(literal), iel, istep, ndof, ek.data(), fe.data(),
         fcorr.data(), upd.data(), kLpu, ierr);
  }
};

void send_pointers(BeamModel& m) {
  Call c;
  c.run(m, kInstrPointers, 0);
  ASSERT_EQ(c.ierr, 0);
}

class BeamHandler : public TerminalTest {};

// --------------------------------------------------------------- Pointers

TEST_F(BeamHandler, PointersFindsEveryArraySilently) {
  BeamModel m;
  Call c;
  c.run(m, kInstrPointers, 0);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(BeamHandler, PointersFailsForEachMissingArray) {
  for (std::string_view name : kBeamArrayNames) {
    BeamModel m(name);
    printed();
    Call c;
    c.run(m, kInstrPointers, 0);
    EXPECT_LT(c.ierr, 0) << name;
    const std::string out = printed();
    const std::string tail = kBeamError + element_line(0) + "\n";
    ASSERT_GE(out.size(), tail.size()) << name;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << name;
  }
}

TEST_F(BeamHandler, ElementInstructionAfterFailedPointersIsAnError) {
  BeamModel m;
  send_pointers(m);
  BeamModel broken("TFLE");
  Call p;
  p.run(broken, kInstrPointers, 0);
  ASSERT_LT(p.ierr, 0);
  printed();
  // The positions of the failed lookup are not used.
  Call c;
  c.run(m, kInstrRecallStiffness, 1);
  EXPECT_EQ(c.ierr, -1);
  EXPECT_EQ(printed(), kBeamError + element_line(1) + "\n");
  EXPECT_EQ(c.ek[0], 7.0);
}

TEST_F(BeamHandler, ElementNumberOutsideTheModelIsAnError) {
  BeamModel m;
  send_pointers(m);
  for (int iel : {0, -2, kNel + 1}) {
    Call c;
    c.run(m, kInstrCalculateStiffness, iel);
    EXPECT_EQ(c.ierr, -1) << iel;
    EXPECT_EQ(printed(), kBeamError + element_line(iel) + "\n") << iel;
  }
}

// --------------------------------------------------------------- Fracture

TEST_F(BeamHandler, FracturedBeamHasZeroStiffnessAndForces) {
  struct Case {
    std::string_view instr;
    bool zero_matrix, zero_kept, zero_forces;
    int ndof;
  };
  const Case cases[] = {
      {kInstrCalculateStiffness, true, true, false, 12},
      {kInstrRecallStiffness, true, false, false, 12},
      {kInstrUpdate, false, false, true, 5},
      {kInstrFinalUpdate, false, false, false, 5},
      {kInstrInitiate, false, false, false, 5},
  };
  for (const Case& k : cases) {
    BeamModel m;
    m.set_model(2, 1);
    m.in("MFRACT", 2) = 1;
    std::fill_n(m.ra("ESKEL"), 432, 3.0);
    m.hist(2)[0] = -1.0;
    send_pointers(m);
    Call c;
    c.ndof = 5;
    c.istep = 4;
    c.run(m, k.instr, 2);
    EXPECT_EQ(c.ierr, 0) << k.instr;
    EXPECT_EQ(printed(), "") << k.instr;  // no model routine ran
    EXPECT_EQ(c.ndof, k.ndof) << k.instr;
    EXPECT_EQ(c.istep, 4) << k.instr;
    EXPECT_EQ(m.hist(2)[0], -1.0) << k.instr;
    for (double v : c.ek) ASSERT_EQ(v, k.zero_matrix ? 0.0 : 7.0) << k.instr;
    for (double v : c.fe) ASSERT_EQ(v, k.zero_forces ? 0.0 : 7.0) << k.instr;
    for (int i = 0; i < 144; ++i) {
      ASSERT_EQ(m.eskel(2)[i], k.zero_kept ? 0.0 : 3.0) << k.instr;
      ASSERT_EQ(m.eskel(1)[i], 3.0);
      ASSERT_EQ(m.eskel(3)[i], 3.0);
    }
  }
}

// ------------------------------------------- Model routines that fail

// The fixture's 20-word history records are not records of these models:
// each routine refuses them with its own line, through the error exit.
TEST_F(BeamHandler, ModelRoutineFailsThroughTheErrorExit) {
  struct Case {
    int model;
    std::string_view instr;
    std::string_view routine;
  };
  const Case cases[] = {
      {1, kInstrInitiate, "Beam10"},         {1, kInstrCalculateStiffness, "Beam11"},
      {1, kInstrUpdate, "Beam12"},           {1, kInstrFinalUpdate, "Beam13"},
      {3, kInstrInitiate, "Beam30"},         {3, kInstrCalculateStiffness, "Beam31"},
      {3, kInstrUpdate, "Beam32"},           {3, kInstrFinalUpdate, "Beam33"},
      {4, kInstrInitiate, "Beam40"},         {4, kInstrCalculateStiffness, "Beam41"},
      {4, kInstrUpdate, "Beam42"},           {4, kInstrFinalUpdate, "Beam43"},
      {5, kInstrInitiate, "Beam50"},         {5, kInstrCalculateStiffness, "Beam51"},
      {5, kInstrUpdate, "Beam52"},           {5, kInstrFinalUpdate, "Beam53"},
      {6, kInstrInitiate, "Beam60"},         {6, kInstrCalculateStiffness, "Beam61"},
      {6, kInstrUpdate, "Beam62"},           {6, kInstrFinalUpdate, "Beam63"},
  };
  for (const Case& k : cases) {
    BeamModel m;
    m.set_model(3, k.model);
    send_pointers(m);
    Call c;
    c.run(m, k.instr, 3);
    const std::string what = std::string(k.routine) + " " + std::string(k.instr);
    EXPECT_EQ(c.ierr, -2) << what;  // the routine's -1, then the handler's
    const std::string out = printed();
    EXPECT_NE(out.find("*** ERROR IN " + std::string(k.routine) + " ***"), std::string::npos)
        << what;
    const std::string tail = kBeamError + element_line(103) + "\n";
    ASSERT_GE(out.size(), tail.size()) << what;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << what;
  }
}

// Model 2 fails in the super-element module, which is not part of this
// build; model 10 fails in its stiffness kernel, and its initiation refuses
// a history record that is not 65 words long (the fixture's are 20).
TEST_F(BeamHandler, SpecialModelsFailThroughTheErrorExit) {
  struct Case {
    int model;
    std::string_view instr;
    std::string lines;  // printed before the handler's error exit
    int ierr;
  };
  const Case cases[] = {
      {2, kInstrCalculateStiffness, "*** ERROR IN Beam21 ***\n", -3},
      {2, kInstrUpdate, "*** ERROR IN Beam22 ***\n", -3},
      {10, kInstrInitiate, "*** ERROR IN Beam_x10_0 ***\n", -2},
      {10, kInstrCalculateStiffness, "*** ERROR IN Beam_x10_1 ***\n", -2},
  };
  for (const Case& k : cases) {
    BeamModel m;
    m.set_model(3, k.model);
    send_pointers(m);
    Call c;
    c.upd[0] = 0.25;
    c.upd[1] = -3.0;
    c.run(m, k.instr, 3);
    const std::string what = std::to_string(k.model) + " " + std::string(k.instr);
    EXPECT_EQ(c.ierr, k.ierr) << what;
    const std::string out = printed();
    if (k.model == 2) {
      // The model has no super elements: the module refuses the beam.
      EXPECT_NE(out.find("*** ERROR IN KMB100 ***\n"), std::string::npos) << what;
    }
    const std::string tail = k.lines + kBeamError + element_line(103) + "\n";
    ASSERT_GE(out.size(), tail.size()) << what;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << what;
    // The update replaces a negative second control value before the module
    // runs; the first stays.
    const bool update = k.instr == kInstrUpdate;
    EXPECT_EQ(c.upd[1], update ? 9.999999747378752e-05 : -3.0) << what;
    EXPECT_EQ(c.upd[0], 0.25) << what;
  }
}

TEST_F(BeamHandler, StiffnessMakesTheFirstHistoryWordPositive) {
  struct Case {
    int model;
    double after;
  };
  // Model 2 keeps no history record of this kind.
  const Case cases[] = {{1, 4.0}, {3, 4.0}, {5, 4.0}, {6, 4.0}, {10, 4.0}, {2, -4.0}};
  for (const Case& k : cases) {
    BeamModel m;
    m.set_model(1, k.model);
    m.hist(1)[0] = -4.0;
    send_pointers(m);
    Call c;
    c.run(m, kInstrCalculateStiffness, 1);
    printed();
    EXPECT_EQ(m.hist(1)[0], k.after) << k.model;
    EXPECT_EQ(c.ndof, 12) << k.model;
  }
}

TEST_F(BeamHandler, ModelsWithNothingToDoForAPhaseSucceed) {
  struct Case {
    int model;
    std::string_view instr;
  };
  const Case cases[] = {
      {10, kInstrUpdate}, {10, kInstrFinalUpdate}, {2, kInstrFinalUpdate}};
  for (const Case& k : cases) {
    BeamModel m;
    m.set_model(2, k.model);
    send_pointers(m);
    Call c;
    c.istep = 9;
    c.run(m, k.instr, 2);
    EXPECT_EQ(c.ierr, 0) << k.model << " " << k.instr;
    EXPECT_EQ(printed(), "") << k.model << " " << k.instr;
    for (double v : c.ek) ASSERT_EQ(v, 7.0);
    for (double v : c.fe) ASSERT_EQ(v, 7.0);
  }
  // An update without events reports none.
  BeamModel m;
  m.set_model(1, 10);
  send_pointers(m);
  Call c;
  c.istep = 9;
  c.ndof = 3;
  c.run(m, kInstrUpdate, 1);
  EXPECT_EQ(c.istep, 0);
  EXPECT_EQ(c.ndof, 3);
}

// ------------------------------------------------------- Unknown model codes

TEST_F(BeamHandler, UnknownModelCodeFailsForEveryElementInstruction) {
  const std::string_view instrs[] = {kInstrInitiate, kInstrCalculateStiffness,
                                     kInstrRecallStiffness, kInstrUpdate, kInstrFinalUpdate};
  for (int model : {7, 0, -1}) {
    for (std::string_view instr : instrs) {
      BeamModel m;
      m.set_model(2, model);
      std::fill_n(m.eskel(2), 144, 3.0);
      send_pointers(m);
      Call c;
      c.ndof = 5;
      c.run(m, instr, 2);
      EXPECT_EQ(c.ierr, -1) << model << " " << instr;
      EXPECT_EQ(printed(), "BEAM: unknown beam model code" + edit_i(model, 10) +
                               " of element number :" + edit_i(102, 10) + "\n" + kBeamError +
                               element_line(102) + "\n")
          << model << " " << instr;
      // Neither a zero nor a stale matrix comes back.
      for (double v : c.ek) ASSERT_EQ(v, 7.0);
      for (double v : c.fe) ASSERT_EQ(v, 7.0);
      EXPECT_EQ(c.ndof, 5);
    }
  }
}

// ------------------------------------------------------- Unknown instruction

TEST_F(BeamHandler, UnknownInstructionIsReportedAndNotAnError) {
  const std::string_view texts[] = {"**Bogus**", "**Update TFLE**", "**Pointer**",
                                    "**calculate stiffness**"};
  for (std::string_view text : texts) {
    for (int iel : {0, 1}) {
      BeamModel m;
      send_pointers(m);
      Call c;
      c.ierr = -3;
      c.run(m, text, iel);
      EXPECT_EQ(c.ierr, -3) << text;
      EXPECT_EQ(printed(), "** Unknown instruction: **\n" + std::string(text) + "\n") << text;
      for (double v : c.ek) ASSERT_EQ(v, 7.0);
    }
  }
}

// ---------------------------------------------- Model-2 refresh of positions

TEST_F(BeamHandler, SuperelementBeamRefreshesPositionsExceptOnFinalUpdate) {
  BeamModel m;
  m.set_model(1, 2);
  send_pointers(m);
  // Model 2 has nothing to initiate; the refresh of every handler's
  // positions succeeds on the complete model.
  Call first;
  first.run(m, kInstrInitiate, 1);
  EXPECT_EQ(first.ierr, 0);
  EXPECT_EQ(printed(), "");

  // After an array is released, only a call that refreshes the positions
  // notices. (MELACT lies above every other array BEAM reads, so the
  // positions kept for those stay right.)
  i32 st = 0;
  ARFREE(m.iw(), "MELACT", "NOCLEAN", kLpu, st);
  ASSERT_EQ(st, 0) << printed();

  Call fin;
  fin.run(m, kInstrFinalUpdate, 1);
  EXPECT_EQ(fin.ierr, 0);
  EXPECT_EQ(printed(), "");

  Call ini;
  ini.run(m, kInstrInitiate, 1);
  EXPECT_LT(ini.ierr, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN X_Pointers ***"), std::string::npos) << out;
  const std::string tail = kBeamError + element_line(101) + "\n";
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
}

// ------------------------------------------------------------- Recall

// A symmetric matrix with distinct entries.
Mat12 sample_matrix() {
  Mat12 k{};
  for (int j = 0; j < 12; ++j) {
    for (int i = 0; i <= j; ++i) {
      const double v = std::cos(0.9 * i + 0.4 * j) + (i == j ? 15.0 : 0.0);
      k[i + 12 * j] = v;
      k[j + 12 * i] = v;
    }
  }
  return k;
}

// Rotation by angle a about the axis (2, 3, 6)/7, stored column by column.
Mat3 rotation(double a) {
  const double u[3] = {2.0 / 7.0, 3.0 / 7.0, 6.0 / 7.0};
  const double c = std::cos(a), s = std::sin(a);
  const double x[3][3] = {{0, -u[2], u[1]}, {u[2], 0, -u[0]}, {-u[1], u[0], 0}};
  Mat3 r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i + 3 * j] = (1 - c) * u[i] * u[j] + (i == j ? c : 0) + s * x[i][j];
    }
  }
  return r;
}

// G^T K G of 12 x 12 matrices.
Mat12 congruence(const Mat12& k, const Mat12& g) {
  Mat12 kg{}, out{};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      for (int l = 0; l < 12; ++l) kg[i + 12 * j] += k[i + 12 * l] * g[l + 12 * j];
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      for (int l = 0; l < 12; ++l) out[i + 12 * j] += g[l + 12 * i] * kg[l + 12 * j];
  return out;
}

void put_block(Mat12& g, int r0, int c0, const Mat3& b, bool transposed) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      g[(r0 + i) + 12 * (c0 + j)] = transposed ? b[j + 3 * i] : b[i + 3 * j];
    }
  }
}

Mat12 identity12() {
  Mat12 g{};
  for (int i = 0; i < 12; ++i) g[i + 12 * i] = 1.0;
  return g;
}

// Element 2 (nodes 2 and 3) with frame t, an eccentricity e on end 1 and
// node 3 in its own axes r; the expected global matrix of kept matrix kl.
struct RecallSetup {
  Mat3 t = rotation(0.7);
  Mat3 e = {0.0, 0.3, -0.2, -0.3, 0.0, 0.5, 0.2, -0.5, 0.0};
  Mat3 r = rotation(-1.2);
  Mat12 kl = sample_matrix();

  void apply(BeamModel& m) {
    std::copy(t.begin(), t.end(), m.trot(2));
    m.in("MELECC", 3) = 2;  // end 1 of element 2 -> eccentricity entry 2
    std::copy(e.begin(), e.end(), m.ecc(2));
    m.in("MNT", 3) = 5;  // node 3 -> transformation entry 5 of TROT
    std::copy(r.begin(), r.end(), m.trot(5));
  }
  Mat12 expected() const {
    Mat12 a{};
    for (int b = 0; b < 4; ++b) put_block(a, 3 * b, 3 * b, t, false);
    Mat12 c = identity12();
    put_block(c, 0, 3, e, false);
    Mat12 g = identity12();
    put_block(g, 6, 6, r, true);
    put_block(g, 9, 9, r, true);
    return congruence(congruence(congruence(kl, a), c), g);
  }
};

void expect_near(const Mat12& got, const Mat12& want, const std::string& what) {
  for (int i = 0; i < 144; ++i) {
    EXPECT_NEAR(got[i], want[i], 1e-11 * (1.0 + std::fabs(want[i]))) << what << " word " << i;
  }
}

TEST_F(BeamHandler, RecallTransformsTheKeptElementAxesMatrix) {
  for (int model : {1, 3, 4, 5}) {
    BeamModel m;
    m.set_model(2, model);
    RecallSetup s;
    s.apply(m);
    std::copy(s.kl.begin(), s.kl.end(), m.eskel(2));
    send_pointers(m);
    for (int pass = 1; pass <= 2; ++pass) {
      Call c;
      c.run(m, kInstrRecallStiffness, 2);
      EXPECT_EQ(c.ierr, 0);
      EXPECT_EQ(c.ndof, 12);
      expect_near(c.ek, s.expected(), "model " + std::to_string(model));
      // The kept matrix stays in element axes.
      EXPECT_TRUE(std::equal(s.kl.begin(), s.kl.end(), m.eskel(2)));
    }
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(BeamHandler, RecallOfGlobalAxesModelsReturnsTheKeptMatrix) {
  for (int model : {6, 10}) {
    BeamModel m;
    m.set_model(1, model);
    RecallSetup s;
    std::copy(s.kl.begin(), s.kl.end(), m.eskel(1));
    m.in("MNT", 1) = 5;  // a node system is not applied again on recall
    std::copy(s.r.begin(), s.r.end(), m.trot(5));
    send_pointers(m);
    Call c;
    c.run(m, kInstrRecallStiffness, 1);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.ndof, 12);
    EXPECT_EQ(c.ek, s.kl);
  }
}

// ------------------------------------------------------------------ BeamU1

TEST_F(BeamHandler, BeamU1CalculateKeepsTheSourceAndTransformsIt) {
  BeamModel m;
  RecallSetup s;
  s.apply(m);
  Mat12 kept{}, result{};
  kept.fill(-5.0);
  int ierr = 0;
  BeamU1(element_instruction(kInstrCalculateStiffness), 40, 2, s.kl.data(), kept.data(),
         result.data(), m.ia("MNPC"), m.ia("MPMNPC"), m.ia("MELECC"), m.ra("ECC"), m.ra("TROT"),
         m.ia("MNT"), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(kept, s.kl);
  expect_near(result, s.expected(), "calculate");
}

TEST_F(BeamHandler, BeamU1SpecialOnlyAppliesOnlyTheNodeSystems) {
  BeamModel m;
  RecallSetup s;
  s.apply(m);
  Mat12 kept{};
  kept.fill(-5.0);
  Mat12 r = s.kl;
  int ierr = 0;
  BeamU1(element_instruction(kInstrSpecialOnly), 40, 2, nullptr, kept.data(), r.data(),
         m.ia("MNPC"), m.ia("MPMNPC"), m.ia("MELECC"), m.ra("ECC"), m.ra("TROT"), m.ia("MNT"),
         kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  for (double v : kept) ASSERT_EQ(v, -5.0);
  Mat12 g = identity12();
  put_block(g, 6, 6, s.r, true);
  put_block(g, 9, 9, s.r, true);
  expect_near(r, congruence(s.kl, g), "special only");
}

TEST_F(BeamHandler, BeamU1RefusesAnElementThatIsNotTwoNoded) {
  BeamModel m;
  m.in("MPMNPC", 3) = 5;
  m.in("MPMNPC", 4) = 6;  // element 3 with one node
  Mat12 a = sample_matrix(), kept{}, result{};
  result.fill(2.0);
  int ierr = 0;
  BeamU1(element_instruction(kInstrRecallStiffness), 40, 3, a.data(), kept.data(),
         result.data(), m.ia("MNPC"), m.ia("MPMNPC"), m.ia("MELECC"), m.ra("ECC"), m.ra("TROT"),
         m.ia("MNT"), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN BeamU1 ***\n");
  for (double v : result) ASSERT_EQ(v, 2.0);
}

TEST_F(BeamHandler, KeptMatrixFromGlobalGivesTheGlobalMatrixBackOnRecall) {
  // A model that delivers its matrix in global axes keeps the matrix from
  // which a recall gives the same matrix back: frame, both ends eccentric,
  // both nodes in their own axes.
  BeamModel m;
  RecallSetup s;
  s.apply(m);
  m.in("MELECC", 4) = 1;
  const Mat3 e2 = {0.1, 0.0, -0.4, 0.2, 0.6, 0.0, -0.3, 0.1, 0.2};
  std::copy(e2.begin(), e2.end(), m.ecc(1));
  m.in("MNT", 2) = 4;
  const Mat3 r1 = rotation(2.5);
  std::copy(r1.begin(), r1.end(), m.trot(4));
  const Mat12 kg = sample_matrix();
  Mat12 kept{};
  ASSERT_TRUE(beam_kept_from_global(2, kg.data(), kept.data(), m.ia("MNPC"), m.ia("MPMNPC"),
                                    m.ia("MELECC"), m.ra("ECC"), m.ra("TROT"), m.ia("MNT")));
  Mat12 back{};
  int ierr = 0;
  BeamU1(element_instruction(kInstrRecallStiffness), 40, 2, nullptr, kept.data(), back.data(),
         m.ia("MNPC"), m.ia("MPMNPC"), m.ia("MELECC"), m.ra("ECC"), m.ra("TROT"), m.ia("MNT"),
         kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  expect_near(back, kg, "recall of the kept matrix");
  // The kept matrix is in element axes, not the global one.
  EXPECT_GT(std::fabs(kept[13] - kg[13]), 1e-3);
}

// --------------------------------------------------------------- Mk_FleLoc

TEST_F(BeamHandler, MkFleLocCopiesTfleWhenThereAreNoFibreBeams) {
  BeamModel m;
  for (int k = 1; k <= 36; ++k) m.re("TFLE", k) = 0.5 * k;
  m.set_model(1, 6);
  m.hist(1)[0] = -1.0;  // would fail if the history records were read
  int ierr = 0;
  Mk_FleLoc(m.iw(), m.rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  for (int k = 1; k <= 36; ++k) EXPECT_EQ(m.re("TFLELOC", k), 0.5 * k);
}

TEST_F(BeamHandler, MkFleLocTakesElementAxesForcesFromHistoryRecords) {
  BeamModel m;
  i32 st = 0;
  PTSTRU(m.ia("MSTRU"), "NKMM", 1, 0, st);
  for (int k = 1; k <= 36; ++k) m.re("TFLE", k) = -k;
  // Element 1: model-6 beam, forces from word 8's position (9).
  m.set_model(1, 6);
  m.hist(1)[7] = 9.0;
  for (int k = 0; k < 12; ++k) m.hist(1)[8 + k] = 100.0 + k;
  // Element 2: bearing, forces from word 7's position (8).
  m.in("MELTYP", 2) = 495;
  m.set_model(2, 5);
  m.hist(2)[6] = 8.0;
  for (int k = 0; k < 12; ++k) m.hist(2)[7 + k] = 200.0 + k;
  // Element 3: an inactive model-6 beam keeps the plain copy.
  m.set_model(3, 6);
  m.in("MELACT", 3) = 1;
  m.hist(3)[7] = 2.0;
  int ierr = 0;
  Mk_FleLoc(m.iw(), m.rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(m.re("TFLELOC", k), 99.0 + k);
    EXPECT_EQ(m.re("TFLELOC", 12 + k), 199.0 + k);
    EXPECT_EQ(m.re("TFLELOC", 24 + k), -(24.0 + k));
  }
}

TEST_F(BeamHandler, MkFleLocFailsForAModelSixBeamNeverComputed) {
  BeamModel m;
  i32 st = 0;
  PTSTRU(m.ia("MSTRU"), "NKMM", 2, 0, st);
  m.set_model(2, 6);
  m.hist(2)[0] = -1.0;
  m.hist(2)[7] = 1.0;
  int ierr = 0;
  Mk_FleLoc(m.iw(), m.rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Beam63D ***\n*** ERROR IN Mk_FleLoc ***\n");
}

TEST_F(BeamHandler, MkFleLocFailsWithoutItsArrays) {
  for (std::string_view name : {"MELPAS", "TFLELOC", "MELACT", "TFLE"}) {
    BeamModel m(name);
    printed();
    int ierr = 0;
    Mk_FleLoc(m.iw(), m.rw(), kLpu, ierr);
    EXPECT_EQ(ierr, -1) << name;
    const std::string out = printed();
    const std::string tail = "*** ERROR IN Mk_FleLoc ***\n";
    ASSERT_GE(out.size(), tail.size()) << name;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << name;
  }
}

}  // namespace
}  // namespace zanto
