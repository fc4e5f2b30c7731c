// The spring element handler: the named-array look-up of "**Pointers**",
// the error exit of a failing model routine with the element's external
// number, the refusal of an unknown model code, the report of an unknown
// instruction, the recall of the kept stiffness by model, and the stiffness
// of a joint spring marked fractured in the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

struct Booking {
  std::string_view name;
  std::string_view type;
  int length;
};

// Six springs on eight nodes:
//   element  external  model  nodes
//      1       101       1    1 2
//      2       102       5    3 4
//      3       103      10    5
//      4       104       3    1 2 3 4
//      5       105      77    6 7
//      6       106       4    7 8
constexpr int kMxElRe = 4;
constexpr int kMxElNp = 3;
const std::vector<Booking> kBookings = {
    {"MSTRU", "IN", 400},    {"MNPC", "IN", 13},      {"MPMNPC", "IN", 7},
    {"ELHIST", "RE", 260},   {"MPELHI", "IN", 7},     {"TMAPA", "RE", 10},
    {"TCRGEO", "DP", 10},    {"MELACT", "IN", 6},     {"MELMAT", "IN", 7},
    {"MELGEO", "IN", 7},     {"MELECC", "IN", 13},    {"MATYP", "IN", 1},
    {"MELTYP", "IN", 7},     {"MPEVEC", "IN", 7},     {"UL", "RE", 72},
    {"DUL", "RE", 72},       {"UPL", "RE", 72},       {"DUPL", "RE", 72},
    {"TFLE", "RE", 78},      {"TDFLE", "RE", 78},     {"TROT", "RE", 63},
    {"TNROT", "RE", 72},     {"TROT_INI", "RE", 63},  {"ECC", "RE", 9},
    {"MNT", "IN", 8},        {"ESKEL", "RE", 1188},   {"MPESEL", "IN", 7},
    {"MELMOD", "IN", 7},     {"RELPA", "RE", 6 * kMxElRe},
    {"MELEX", "IN", 7},      {"MNPEX", "IN", 8},      {"MJCD", "IN", 1},
    {"MPMJCD", "IN", 1},     {"MFRACT", "IN", 6},     {"MELNP", "IN", 8 * kMxElNp},
    {"MNELNP", "IN", 8},     {"TCOORD", "RE", 24},    {"U", "RE", 48},
    // A model without vessels or auxiliary element data: empty arrays.
    {"RAORW", "RE", 0},      {"MPRAORW", "IN", 1},    {"MVESSNOD", "IN", 0},
    {"MVESSELM", "IN", 0},   {"VESSDIR", "RE", 0},    {"MELTRANS", "IN", 6},
    {"M_AUXELM", "IN", 0},   {"T_AUXELM", "RE", 0},
};

class SpringInterface : public TerminalTest {
 protected:
  static constexpr int kWords = 40000;
  static constexpr int kLpu = kUnitTerminalOut;

  // A work array holding the arrays of kBookings (all but `missing`) with
  // the six springs.
  void open(std::string_view missing = "") {
    mem_.assign(kWords / 2, 0.0);
    std::int32_t err = 0;
    DMSOPN_32(iw(), kWords, 100, 0, 0, err);
    ARINIT(iw(), std::span<const std::string_view>{}, 8, 90, 1, 0, err);
    for (const Booking& b : kBookings) {
      if (b.name == missing) continue;
      std::int32_t pos = 0;
      ARBOOK(iw(), b.name, pos, b.length, "SKIP", b.type, 0, err);
    }
    ASSERT_EQ(err, 0);
    if (missing == "MSTRU") return;
    int serr = 0;
    STROPN(ints("MSTRU"), 400, 1, 1, 0, serr);
    PTSTRU(ints("MSTRU"), "MXELRE", kMxElRe, 0, serr);
    PTSTRU(ints("MSTRU"), "MXELNP", kMxElNp, 0, serr);
    ASSERT_EQ(serr, 0);
    if (!missing.empty()) return;

    fill("MPMNPC", {1, 3, 5, 6, 10, 12, 14});
    fill("MNPC", {1, 2, 3, 4, 5, 1, 2, 3, 4, 6, 7, 7, 8});
    fill("MELEX", {101, 102, 103, 104, 105, 106});
    fill("MELMOD", {1, 5, 10, 3, 77, 4});
    fill("MELMAT", {1, 1, 1, 1, 1, 1});
    fill("MPELHI", {1, 11, 21, 31, 41, 51, 61});
    fill("MPEVEC", {1, 13, 25, 31, 55, 67, 79});
    fill("MPESEL", {1, 145, 289, 325, 901, 1045, 1189});
    double* trot = reals("TROT");
    for (int e = 0; e < 7; ++e) trot[9 * e] = trot[9 * e + 4] = trot[9 * e + 8] = 1.0;
  }

  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rw() { return mem_.data(); }
  int position(std::string_view name) {
    std::int32_t err = 0;
    return ARGTIP(iw(), name, 0, err);
  }
  std::int32_t* ints(std::string_view name) { return iw() + position(name) - 1; }
  double* reals(std::string_view name) { return rw() + position(name) - 1; }
  void fill(std::string_view name, std::initializer_list<std::int32_t> values) {
    std::copy(values.begin(), values.end(), ints(name));
  }
  double* kept(int iel) { return reals("ESKEL") + ints("MPESEL")[iel - 1] - 1; }

  // Sends an instruction; ek and fe are 24 x 24 and 24 values of -1.
  void send(std::string_view literal, int iel, int& ierr) {
    ek_.assign(576, -1.0);
    fe_.assign(24, -1.0);
    const std::string instr = element_instruction(literal);
    Spring00(iw(), rw(), instr, iel, istep_, ndof_, ek_.data(), fe_.data(), kLpu, ierr);
  }
  void pointers() {
    int ierr = 0;
    send(kInstrPointers, 0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(printed(), "");
  }

  static std::string exit_lines(int external) {
    return "*** ERROR IN ROUTINE Spring00 ***\nProcessing of element number :" +
           std::string(10 - std::to_string(external).size(), ' ') + std::to_string(external) +
           "\n";
  }

  std::vector<double> mem_;
  std::vector<double> ek_, fe_;
  int istep_ = 0;
  int ndof_ = 0;
};

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(SpringInterface, PointersFindsEveryArrayIncludingEmptyOnes) {
  open();
  pointers();
}

TEST_F(SpringInterface, PointersFailsWhenAnyArrayIsMissing) {
  for (const Booking& b : kBookings) {
    open(b.name);
    int ierr = -1;
    send(kInstrPointers, 0, ierr);
    const std::string out = printed();
    EXPECT_EQ(ierr, -2) << b.name;
    EXPECT_TRUE(ends_with(out, "\n*** ERROR IN ROUTINE Spring00 ***\n")) << b.name << ":\n" << out;
  }
  // The positions of a failed look-up are not used for an element.
  int ierr = 0;
  send(kInstrInitiate, 1, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(),
            "Spring00: no named-array positions (no **Pointers** received)\n"
            "*** ERROR IN ROUTINE Spring00 ***\n");
}

TEST_F(SpringInterface, FailingModelRoutineGoesToTheErrorExit) {
  struct Case {
    std::string_view instr;
    int iel;
    const char* routine;
    const char* text;
  };
  // Element 4 (model 3) has a history record of 10 words, never initiated.
  const Case cases[] = {
      {kInstrFinalUpdate, 4, "Spring33", "*** ERROR IN Spring33 ***"},
      {kInstrUpdate, 4, "Spring32", "**** ERROR IN ROUTINE - Spring32    "},
      {kInstrCalculateStiffness, 4, "Spring31", "**** ERROR IN ROUTINE - Spring31    "},
      {kInstrInitiate, 4, "Spring30", "*** Error in Spring30 ***"},
  };
  open();
  pointers();
  for (const Case& c : cases) {
    int ierr = -2;  // lowered by one, never reset
    istep_ = 7;
    ndof_ = 3;
    send(c.instr, c.iel, ierr);
    const std::string out = printed();
    EXPECT_EQ(ierr, -3) << c.routine;
    EXPECT_NE(out.find(c.text), std::string::npos) << c.routine << ":\n" << out;
    EXPECT_TRUE(ends_with(out, exit_lines(100 + c.iel))) << out;
    EXPECT_EQ(istep_, 7) << c.routine;
    EXPECT_EQ(ndof_, 3) << c.routine;
  }
}

TEST_F(SpringInterface, LinearNodeSpringRefusesAHistoryRecordNotOf89Words) {
  open();
  pointers();
  int ierr = 0;
  send(kInstrInitiate, 3, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN Spring_x10_0 ***"), std::string::npos) << out;
  EXPECT_TRUE(ends_with(out, exit_lines(103))) << out;
}

TEST_F(SpringInterface, UnknownModelCodeFailsOnEveryElementInstruction) {
  open();
  pointers();
  // Leave a matrix in the handler's local buffer first: it must not come back.
  int ierr = 0;
  send(kInstrRecallStiffness, 1, ierr);
  ASSERT_EQ(ierr, 0);
  for (std::string_view instr : {kInstrInitiate, kInstrCalculateStiffness, kInstrRecallStiffness,
                                 kInstrUpdate, kInstrFinalUpdate}) {
    ierr = 0;
    istep_ = 4;
    ndof_ = 5;
    send(instr, 5, ierr);
    EXPECT_EQ(ierr, -1) << instr;
    EXPECT_EQ(printed(), "Spring00: unknown spring model code        77 of element number :"
                         "       105\n" +
                             exit_lines(105))
        << instr;
    EXPECT_EQ(ek_, std::vector<double>(576, -1.0)) << instr;
    EXPECT_EQ(fe_, std::vector<double>(24, -1.0)) << instr;
    EXPECT_EQ(istep_, 4) << instr;
    EXPECT_EQ(ndof_, 5) << instr;
  }
}

TEST_F(SpringInterface, UnknownInstructionIsReportedAndNotAnError) {
  open();
  pointers();
  for (std::string_view literal :
       {kInstrUpdateTfleMidnode, kInstrUpdateMaterialStatus, kInstrSpecialOnly,
        std::string_view("**Pointer")}) {
    for (int iel : {0, 1}) {
      int ierr = -4;
      send(literal, iel, ierr);
      EXPECT_EQ(ierr, -4) << literal;
      EXPECT_EQ(printed(), "** Unknown instruction: **\n" + std::string(literal) + "\n");
    }
  }
}

TEST_F(SpringInterface, RecallReturnsTheKeptMatrixOfModelsThatFormItGlobally) {
  struct Case {
    int iel;
    int ndof;
  };
  open();
  pointers();
  for (const Case c : {Case{2, 12}, Case{3, 6}, Case{4, 24}}) {
    double* k = kept(c.iel);
    for (int q = 0; q < c.ndof * c.ndof; ++q) k[q] = 0.5 * q + c.iel;
    int ierr = 0;
    ndof_ = 0;
    send(kInstrRecallStiffness, c.iel, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(ndof_, c.ndof);
    for (int q = 0; q < 576; ++q) {
      EXPECT_EQ(ek_[q], q < c.ndof * c.ndof ? 0.5 * q + c.iel : -1.0) << c.iel << " " << q;
    }
    EXPECT_EQ(fe_, std::vector<double>(24, -1.0));
  }
}

TEST_F(SpringInterface, RecallOfALocalTangentModelTurnsTheKeptMatrixAgain) {
  open();
  pointers();
  // Kept [K -K; -K K] of a diagonal K; element 1 now along global y.
  const double kdiag[6] = {10, 20, 30, 40, 50, 60};
  double* k = kept(1);
  for (int i = 0; i < 6; ++i) {
    k[i + 12 * i] = k[i + 6 + 12 * (i + 6)] = kdiag[i];
    k[i + 6 + 12 * i] = k[i + 12 * (i + 6)] = -kdiag[i];
  }
  double* t = reals("TROT");
  const double frame[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};  // local x = global y
  std::copy(frame, frame + 9, t);

  int ierr = 0;
  send(kInstrRecallStiffness, 1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ndof_, 12);
  // Global x is local -y and global y is local x: the stiffnesses of local
  // axes 1 and 2 (and 4 and 5) trade places.
  const double gdiag[6] = {20, 10, 30, 50, 40, 60};
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) {
      double want = 0.0;
      if (i % 6 == j % 6) want = (i == j ? 1.0 : -1.0) * gdiag[i % 6];
      EXPECT_NEAR(ek_[i + 12 * j], want, 1e-12) << i + 1 << "," << j + 1;
    }
  }
  EXPECT_EQ(fe_, std::vector<double>(24, -1.0));  // the force vector is not formed again
  EXPECT_EQ(printed(), "");
}

TEST_F(SpringInterface, AJointSpringMarkedFracturedInTheStepHasNoStiffness) {
  // Element 1 as a capacity joint spring (model 2) with its history record
  // at word 61 of ELHIST, and as a curve spring (model 1); a kept local
  // tangent [K -K; -K K].
  const auto kept_tangent = [&] {
    double* k = kept(1);
    for (int i = 0; i < 6; ++i) {
      k[i + 12 * i] = k[i + 6 + 12 * (i + 6)] = 10.0 * (i + 1);
      k[i + 6 + 12 * i] = k[i + 12 * (i + 6)] = -10.0 * (i + 1);
    }
  };
  struct Case {
    int model, mfract;
    bool stiff;
  };
  // A spring whose update reported its fracture in this step (MFRACT -2
  // until the step's end releases it) keeps its forces as a load: its
  // stiffness goes. A curve spring keeps its own handling.
  for (const Case c : {Case{2, 0, true}, Case{2, -2, false}, Case{1, -2, true}}) {
    open();
    pointers();
    ints("MELMOD")[0] = c.model;
    ints("MPELHI")[0] = 61;
    const double head[16] = {182, 7, 22, 97, 172, 177, 25, 3, 1, 5, 6, 3, 2, 3, 4, 0};
    std::copy(head, head + 16, reals("ELHIST") + 60);
    ints("MFRACT")[0] = c.mfract;
    kept_tangent();
    int ierr = 0;
    send(kInstrRecallStiffness, 1, ierr);
    ASSERT_EQ(ierr, 0) << printed();
    EXPECT_EQ(ndof_, 12);
    double largest = 0.0;
    for (int q = 0; q < 144; ++q) largest = std::max(largest, std::abs(ek_[q]));
    EXPECT_EQ(largest, c.stiff ? 60.0 : 0.0) << c.model << " " << c.mfract;
  }
}

}  // namespace
}  // namespace zanto
