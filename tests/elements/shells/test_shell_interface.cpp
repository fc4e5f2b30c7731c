// The shell element interface QuadSh / TRISH on a model booked as the model
// input leaves it: instruction recognition, dispatch by model code, the
// error and unknown-instruction reports, the check temperature, the
// displacements taken from U_REAL, the user fracture value, and the result
// list handed over after "**Final Update**".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/views.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/shells/shell_interface.h"
#include "elements/shells/shell_result_record.h"
#include "elements/shells/shell_workers.h"
#include "support/element_model.h"

namespace zanto {
namespace {

using Vec = std::vector<double>;

class ShellInterface : public ElementModel {
 protected:
  void adjust_sizes(ModelSizes&) override { maxcom().MXELHI = 4000; }

  // A unit square as one quadrilateral (element 1) and two triangles
  // (elements 2 and 3), with the model codes given; element 1 gets the
  // quadrilateral record, the triangles theirs.
  void build_patch(int quad_code, int tri_code, int tri2_code = 1,
                   const std::vector<std::pair<const char*, int>>& extra = {}) {
    build({{24, quad_code, {1, 2, 3, 4}}, {25, tri_code, {1, 2, 3}}, {25, tri2_code, {1, 3, 4}}},
          {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, extra);
    const int starts[] = {1, 1 + kQuadSh1HistoryLength, 1 + kQuadSh1HistoryLength + kTriSh1HistoryLength,
                          1 + kQuadSh1HistoryLength + 2 * kTriSh1HistoryLength};
    for (int i = 0; i < 4; ++i) ints("MPELHI")[i] = starts[i];
    double* mat = reals("TMAPA");
    mat[0] = 2.0e5, mat[1] = 0.3, mat[2] = 300.0;
    ints("MATYP")[0] = 1;
    reals("TCRGEO")[0] = 0.01;
    put("ISHELM", 30);
    put("ISHMAT", 6);
    for (int k = 0; k < 4; ++k) {
      double* r = reals("TNROT") + 9 * k;
      r[0] = r[4] = r[8] = 1.0;
    }
  }

  struct Call {
    Vec ek = Vec(36 * 36, 5.0), fe = Vec(48, 5.0), fc = Vec(48, 5.0);
    int ierr = 0;
  };
  Call send(bool quad, std::string_view text, int iel, int ierr = 0) {
    Call c;
    c.ierr = ierr;
    const std::string instr = element_instruction(text);
    if (quad)
      QuadSh(iw(), rw(), instr, iel, c.ek.data(), c.fe.data(), c.fc.data(), kLpu, c.ierr);
    else
      TRISH(iw(), rw(), instr, iel, c.ek.data(), c.fe.data(), c.fc.data(), kLpu, c.ierr);
    return c;
  }
  void pointers() {
    for (bool quad : {true, false}) {
      const Call c = send(quad, kInstrPointers, 0);
      ASSERT_EQ(c.ierr, 0) << printed();
    }
  }
  double* hist(int e) { return reals("ELHIST") + (ints("MPELHI")[e - 1] - 1); }
};

TEST_F(ShellInterface, InstructionsByLeadingCharactersAndModelCode) {
  build_patch(1, 0, 2);
  pointers();
  ELRES_BUF().assign(3, 9.0);
  struct Case {
    const char* what;
    bool quad;
    std::string text;
    int iel, ierr_in, ierr_out;
    std::string printed;
    bool fe_untouched;
  };
  const Case cases[] = {
      {"pointers with a tail", true, "**Pointers**xyz", 0, 0, 0, "", true},
      {"pointers with a tail, triangle", false, "**Pointers**xyz", 0, 0, 0, "", true},
      {"initiate with a tail", true, "**Initiate**and more", 1, 0, 0, "", true},
      {"final update, triangle of code 0", false, "**Final Update**", 2, 0, 0, "", true},
      {"final update, triangle of code 2", false, "**Final Update**", 3, -2, -2, "", true},
      {"unknown text", true, "**Bogus**", 1, -2, -2,
       "** Unknown instruction: **\n**Bogus**\n", true},
      {"unknown text, triangle", false, "**Initiate", 2, 0, 0,
       "** Unknown instruction: **\n**Initiate\n", true},
      // A never-stiffened element fails its update: the worker's line, then
      // the interface's, and the caller's status goes down by one.
      {"failing worker", true, "**Update**xyz", 1, 0, -1,
       "*** ERROR IN QuadSh12 ***\n*** ERROR IN ROUTINE QuadSh ***\n", true},
      {"failing worker, status kept", true, "**Update**", 1, -3, -4,
       "*** ERROR IN QuadSh12 ***\n*** ERROR IN ROUTINE QuadSh ***\n", true},
      // The six-node triangle of model code 2, never stiffened.
      {"six-node triangle update first", false, "**Update**", 3, 0, -1,
       "*** ERROR IN TriSh22 ***\n*** ERROR IN ROUTINE TRISH ***\n", true},
  };
  for (const Case& c : cases) {
    const Call r = send(c.quad, c.text, c.iel, c.ierr_in);
    EXPECT_EQ(r.ierr, c.ierr_out) << c.what;
    const std::string out = printed();
    if (c.printed.find("not available") != std::string::npos)
      EXPECT_NE(out.find(c.printed), std::string::npos) << c.what << "\n" << out;
    else
      EXPECT_EQ(out, c.printed) << c.what;
    if (c.fe_untouched) {
      EXPECT_EQ(r.fe, Vec(48, 5.0)) << c.what;
    }
  }
  EXPECT_EQ(ELRES_BUF(), Vec(3, 9.0)) << "no list handed over";
  EXPECT_EQ(hist(1)[0], -880.0) << "the initiate with a tail was taken";

  // Model code 3 (and 0 for the quadrilateral): nothing written, status kept.
  for (int code : {3, 0}) {
    ints("MELMOD")[0] = code;
    for (const char* text : {"**Initiate**", "**Update**", "**Final Update**"}) {
      hist(1)[0] = 1.0;
      const Call r = send(true, text, 1, -1);
      EXPECT_EQ(r.ierr, -1) << code << text;
      EXPECT_EQ(printed(), "");
      EXPECT_EQ(hist(1)[0], 1.0);
    }
  }
}

TEST_F(ShellInterface, CheckTemperatureOnlyWithTheArrayAndPushDown) {
  struct Case {
    const char* what;
    int booked_pushdown, pushdown_after;
    double want_a;  // strain a of the material curve: stretched at 800 degrees
  };
  const Case cases[] = {
      {"no CHKTMP array", 0, 1, sp(0.1)},
      {"array, push-down on", 1, 1, 1.5 * sp(0.1)},
      {"array, push-down off", 1, 0, sp(0.1)},
  };
  for (const Case& c : cases) {
    build_patch(1, 1, 1, {{"iPushDwn", c.booked_pushdown}});
    put("iPushDwn", c.pushdown_after);
    if (c.booked_pushdown != 0) {
      for (int e = 0; e < 3; ++e) reals("CHKTMP")[e * kMxTpEl] = 800.0;
    }
    pointers();
    for (int e = 1; e <= 3; ++e) {
      const Call r = send(e == 1, kInstrInitiate, e);
      ASSERT_EQ(r.ierr, 0) << c.what << printed();
    }
    EXPECT_DOUBLE_EQ(hist(1)[50], c.want_a) << c.what;  // word 51
    EXPECT_DOUBLE_EQ(hist(2)[43], c.want_a) << c.what;  // word 44
  }
}

TEST_F(ShellInterface, WykodTakesDisplacementsFromUReal) {
  for (int wykod : {0, 1}) {
    build_patch(1, 1, 1);
    put("iWykod", wykod);
    for (int k = 0; k < 4; ++k) {
      reals("U")[6 * k + 2] = 0.1 * (k + 1);
      reals("U_REAL")[6 * k + 2] = -0.2 * (k + 1);
    }
    pointers();
    for (int e = 1; e <= 3; ++e) ASSERT_EQ(send(e == 1, kInstrInitiate, e).ierr, 0) << printed();
    const double u3 = wykod ? -0.6 : 0.3;
    EXPECT_DOUBLE_EQ(hist(1)[55 + 8], u3) << wykod;  // word 64: node 3, z
    EXPECT_DOUBLE_EQ(hist(2)[55 + 8], u3) << wykod;
    // The stiffness and update workers see the same displacements: zero
    // strain from the initiation state.
    const Call k = send(true, kInstrCalculateStiffness, 1);
    ASSERT_EQ(k.ierr, 0);
    for (int i = 0; i < 24; ++i) EXPECT_NEAR(k.fe[static_cast<std::size_t>(i)], 0.0, 1e-9) << wykod;
  }
}

TEST_F(ShellInterface, FinalUpdateHandsTheResultListOver) {
  build_patch(1, 1, 1);
  pointers();
  // Stretch along x by 1e-4 after initiation.
  for (int e = 1; e <= 3; ++e) ASSERT_EQ(send(e == 1, kInstrInitiate, e).ierr, 0);
  for (int k : {1, 2}) reals("U")[6 * k] = 1e-4;
  for (int e = 1; e <= 3; ++e) {
    ASSERT_EQ(send(e == 1, kInstrCalculateStiffness, e).ierr, 0);
    ASSERT_EQ(send(e == 1, kInstrUpdate, e).ierr, 0);
  }
  for (int e = 1; e <= 3; ++e) {
    ELRES_BUF().clear();
    const Call r = send(e == 1, kInstrFinalUpdate, e);
    ASSERT_EQ(r.ierr, 0) << printed();
    EXPECT_EQ(r.fe, Vec(48, 5.0)) << "the caller's vector is not the list's home";
    const Vec& list = ELRES_BUF();
    ASSERT_EQ(list.size(), 62u);
    EXPECT_EQ(list[0], 30.0);
    EXPECT_EQ(list[1], 2.0);
    EXPECT_EQ(list[60], 30.0);
    EXPECT_EQ(list[61], 0.01) << "code 30: the thickness";
    // Strain 1e-4 along x with y held: sx = E e / (1 - nu^2), sy = nu sx,
    // the principal membrane stresses (codes 18, 19) whatever the local axes
    // (to within the geometric terms of the corotated formulation).
    const double sx = 2.0e5 * 1e-4 / (1 - 0.09);
    EXPECT_NEAR(list[37] / sx, 1.0, 1e-4) << e;
    EXPECT_NEAR(list[39] / (0.3 * sx), 1.0, 1e-4) << e;
    // The result parameters: E times the stiffness factor, yield times the
    // strength factor (stored divided by 1.12).
    const double* relpa = reals("RELPA") + (e - 1) * kMxElRe;
    EXPECT_EQ(relpa[3], 2.0e5);
    EXPECT_DOUBLE_EQ(relpa[5], 300.0 / 1.12);
  }
}

TEST(ShellUserFracture, RecordsOfKindTenNameElements) {
  // Records of 6 words: (n, kind, value, elements ...).
  const Vec tusfra = {-2, 10, 0.5, 7, 9, 0,   // elements 7 and 9
                      7, 3, 0.8, 0, 0, 0,     // kind 3: not counted
                      4, 10, 0.1, 0, 0, 0,    // element 4
                      -1, 10, 0.3, 4, 0, 0};  // element 4 again: later wins
  struct Case {
    int iel, nrec;
    double want;
  };
  const Case cases[] = {{7, 1, 0.5}, {9, 1, 0.5}, {8, 1, -1.0}, {7, 2, 0.5},
                        {4, 3, 0.1}, {4, 4, 0.3}, {7, 0, -1.0}};
  for (const Case& c : cases)
    EXPECT_EQ(Sh_UsrFrac(c.iel, tusfra.data(), 6, c.nrec), c.want) << c.iel << " " << c.nrec;
  const Vec kind3 = {7, 3, 0.5};
  EXPECT_EQ(Sh_UsrFrac(7, kind3.data(), 3, 1), -1.0);
  EXPECT_EQ(Sh_UsrFrac(7, kind3.data(), 0, 1), -1.0);
}

}  // namespace
}  // namespace zanto
