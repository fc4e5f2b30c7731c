// The stiffened-panel shell of model code 2 (QuadSh20 to QuadSh23): the
// record its initiation lays out for each material type, the section and
// kernel codes, the refusals, and its mechanics against the four-node shell
// of model code 1, which must agree with it wherever the section is elastic.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/element_history_pointers.h"
#include "elements/shells/shell_workers.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {
namespace stiffened_panel_test {

using Vec = std::vector<double>;
using IVec = std::vector<std::int32_t>;

// One four-node shell with every array its workers read; model code 2
// unless told otherwise.
struct PanelElement {
  // These go to the workers as the lengths of tmapa and thapa, so tmapa must keep 11 words and
  // thapa 31 when a test replaces either.
  static constexpr int kMxMaPr = 11, kMxHaPr = 31;
  // Not a constant because the refusal test raises it. Whoever changes it must resize tcrgeo to
  // match, since the worker is told to expect this many geometry words.
  int mxgepr = 4;
  // The connectivity is one-based. The nodes of element 1 run from mpmnpc[0] to mpmnpc[1] - 1,
  // here entries 1 to 4 of mnpc.
  IVec mnpc = {1, 2, 3, 4}, mpmnpc = {1, 5}, melmat = {1}, melgeo = {1}, melecc = {0, 0, 0, 0};
  IVec matyp = {1}, mgetyp = {18}, matdep = {0, 0, 0, 0};
  Vec ecc = Vec(9, 0.0);
  // A flat 2 by 1 rectangle in the plane z = 0, three coordinates per node.
  Vec tcoord = {0, 0, 0, 2, 0, 0, 2, 1, 0, 0, 1, 0};
  Vec tmapa = {2.1e5, 0.3, 355.0, 0, 1.2e-5, 0.0, 0.0, 0.5, 0, 0, 0};
  Vec tcrgeo = {0.02, 0.3, 0.01, 0.6};
  Vec thapa = Vec(kMxHaPr, 0.0), tmpdep = Vec(4, 0.0), disp = Vec(24, 0.0);
  Vec tnrot, temps = {0.0, 0.0}, tempi = {0.0, 0.0}, relpa = Vec(10, 0.0);
  Vec hist;
  int ishelm = 30, ishmat = 6;

  PanelElement() {
    // One 3 x 3 identity per node, 36 values in all: the nodes start unrotated.
    for (int k = 0; k < 4; ++k) tnrot.insert(tnrot.end(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
  }

  // Starts from a zeroed record of exactly nhist words, so a word that is still zero after a
  // refusal shows that nothing nonzero was written there. The code given here must also be given
  // to the later phases.
  int initiate(int code, int nhist) {
    hist.assign(static_cast<std::size_t>(nhist), 0.0);
    int ierr = 0;
    // A plain branch rather than a choice of function as in the phases below: QuadSh10 takes two
    // more arguments ahead of the record, so the two calls differ in shape.
    if (code == 2)
      QuadSh20(1, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), melecc.data(),
               ecc.data(), tcoord.data(), kMxMaPr, tmapa.data(), mxgepr, tcrgeo.data(),
               disp.data(), temps.data(), 0, -1.0, thapa.data(), kMxHaPr, 0, 0, matyp.data(),
               mgetyp.data(), ishelm, ishmat, hist.data(), nhist, kUnitTerminalOut, ierr);
    else
      QuadSh10(1, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), melecc.data(),
               ecc.data(), tcoord.data(), kMxMaPr, tmapa.data(), mxgepr, tcrgeo.data(),
               disp.data(), temps.data(), 0, -1.0, thapa.data(), kMxHaPr, 0, 0, matyp.data(),
               mgetyp.data(), ishelm, ishmat, 0.0, 0, hist.data(), nhist, kUnitTerminalOut,
               ierr);
    return ierr;
  }
  // Must follow initiate and come before update or final_update. The outputs are prefilled with
  // -7, so an entry the worker leaves alone stands out from a computed zero.
  int stiffness(int code, Vec& ek, Vec& fe, Vec& fcorr) {
    ek.assign(576, -7.0);
    fe.assign(24, -7.0);
    fcorr.assign(24, -7.0);
    int ierr = 0;
    (code == 2 ? QuadSh21 : QuadSh11)(1, ek.data(), fcorr.data(), mnpc.data(), mpmnpc.data(),
                                      disp.data(), fe.data(), tnrot.data(), hist.data(),
                                      tempi.data(), 0, temps.data(), 1, matdep.data(),
                                      tmpdep.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
  // Takes the displacements as disp holds them at the call, so a test moves the element by
  // changing disp between stiffness and update.
  int update(int code, Vec& fe) {
    fe.assign(24, -7.0);
    int ierr = 0;
    (code == 2 ? QuadSh22 : QuadSh12)(1, mnpc.data(), mpmnpc.data(), disp.data(), fe.data(),
                                      tnrot.data(), hist.data(), temps.data(), 1, matdep.data(),
                                      tmpdep.data(), kUnitTerminalOut, ierr);
    return ierr;
  }
  // Unlike the other phases it is not handed disp: what it reports comes from the record the
  // earlier calls left in hist, relpa and the scalar argument.
  int final_update(int code, Vec& list) {
    list.assign(62, -7.0);
    int ierr = 0;
    (code == 2 ? QuadSh23 : QuadSh13)(hist.data(), list.data(), relpa.data(), 0.0,
                                      kUnitTerminalOut, ierr);
    return ierr;
  }
  // Record words are counted from 1, so word(1) is hist[0]. There is no range check: k must lie
  // between 1 and the length given to initiate.
  double word(int k) const { return hist[static_cast<std::size_t>(k - 1)]; }
};

TEST(StiffenedPanelShell, RecordLayoutByMaterialType) {
  struct Case { int matyp, length, r; int blocks[4]; };
  // The blocks follow one another up to the end of the record. With r state words per point, the
  // first and last take 5 (14 + r) words, and between them lie 576 (24 x 24) and 24. For r = 5:
  // 191 + 95 = 286, + 576 = 862, + 24 = 886, + 95 = 981, one past the length 980. For r = 15 the
  // outer blocks take 145 each, which ends at 1080.
  const Case cases[] = {{22, 1080, 15, {191, 336, 912, 936}},
                        {1, 980, 5, {191, 286, 862, 886}},
                        {10, 980, 5, {191, 286, 862, 886}}};
  for (const Case& c : cases) {
    PanelElement el;
    el.matyp[0] = c.matyp;
    // The sizing of the model gives the same length.
    EXPECT_EQ(NHIS24(c.matyp, 2), c.length);
    ASSERT_EQ(el.initiate(2, c.length), 0) << "type " << c.matyp;
    EXPECT_EQ(el.word(1), -c.length);
    EXPECT_EQ(el.word(2), 11);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(el.word(3 + b), c.blocks[b]) << "type " << c.matyp;
    // These four pointers stand one past the last word of the record.
    for (int k = 7; k <= 10; ++k) EXPECT_EQ(el.word(k), c.length + 1);
    EXPECT_EQ(el.word(11), 5);
    EXPECT_EQ(el.word(13), c.r);
    EXPECT_EQ(el.word(14), 0.02);
    EXPECT_EQ(el.word(17 + 6), 2.0);  // x of node 3
    EXPECT_EQ(el.word(91), 2.1e5);
    EXPECT_EQ(el.word(92), 0.3);
    EXPECT_DOUBLE_EQ(el.word(93), 355.0 / 1.12);
    EXPECT_EQ(el.word(104), 0.5);  // material word 8
    // Word 110 holds the number of geometry words, and the words themselves follow from 111.
    EXPECT_EQ(el.word(110), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(el.word(111 + k), el.tcrgeo[k]);
  }
}

TEST(StiffenedPanelShell, SectionAndKernelCodes) {
  struct Case { int matyp, ishmat; int ierr; double section, kernel; };
  // Where the section depends on ishmat it is ishmat + 10, so 6 gives 16 and 1 would give 11.
  // Material type 10 takes section 1 whatever ishmat is here.
  const Case cases[] = {
      {1, 6, 0, 16, 40}, {22, 6, 0, 16, 40}, {10, 6, 0, 1, 40}, {10, 1, 0, 1, 40},
      // Code 11 (and any other than 1 and 16) is refused by the panel's
      // section material: refused here, before anything is written.
      {1, 1, -1, 0, 0}, {22, 2, -1, 0, 0}};
  for (const Case& c : cases) {
    TerminalCapture capture;
    PanelElement el;
    el.matyp[0] = c.matyp;
    el.ishmat = c.ishmat;
    // The length comes from the model's own sizing, so a refusal here can only be due to the
    // section code.
    EXPECT_EQ(el.initiate(2, NHIS24(c.matyp, 2)), c.ierr);
    EXPECT_EQ(el.word(16), c.section) << c.matyp << "/" << c.ishmat;
    EXPECT_EQ(el.word(15), c.kernel) << c.matyp << "/" << c.ishmat;
    if (c.ierr != 0) {
      EXPECT_NE(capture.take().find("*** ERROR IN QuadSh20 ***"), std::string::npos);
    }
  }
}

TEST(StiffenedPanelShell, TinyMaterialWord8GivesOne) {
  // The value -1.0 shows that the test is on the signed value, not on its magnitude. An ordinary
  // value such as 0.5 is kept, as the layout test checks.
  for (double w8 : {0.0, 9e-21, -1.0}) {
    PanelElement el;
    el.tmapa[7] = w8;
    ASSERT_EQ(el.initiate(2, 980), 0);
    EXPECT_EQ(el.word(104), 1.0) << w8;
  }
}

TEST(StiffenedPanelShell, RefusalsAndWhatTheyLeaveWritten) {
  struct Case { const char* what; int matyp, nhist, mgetyp, mxgepr; bool header_written; };
  // Material type and record length are checked before anything is written, geometry type and
  // MXGEPR only after the header and the material words. Words 111 to 190 leave room for 80
  // geometry words ahead of the first block at 191, so 81 is one too many.
  const Case cases[] = {{"material type 5", 5, 980, 18, 4, false},
                        {"length of model code 1", 1, 880, 18, 4, false},
                        {"type 22 with 980", 22, 980, 18, 4, false},
                        {"geometry type 1", 1, 980, 1, 4, true},
                        {"MXGEPR 81", 1, 980, 18, 81, true}};
  for (const Case& c : cases) {
    TerminalCapture capture;
    PanelElement el;
    el.matyp[0] = c.matyp;
    el.mgetyp[0] = c.mgetyp;
    el.mxgepr = c.mxgepr;
    // Keeps the array as long as the worker is told it is. The filler is nonzero so that a
    // geometry word copied before the refusal would show in the loop over words 110 to 120.
    el.tcrgeo.resize(static_cast<std::size_t>(c.mxgepr), 0.5);
    EXPECT_EQ(el.initiate(2, c.nhist), -1) << c.what;
    EXPECT_NE(capture.take().find("*** ERROR IN QuadSh20 ***"), std::string::npos) << c.what;
    EXPECT_EQ(el.word(1), c.header_written ? -980.0 : 0.0) << c.what;
    EXPECT_EQ(el.word(91), c.header_written ? 2.1e5 : 0.0) << c.what;
    for (int k = 110; k <= 120; ++k) EXPECT_EQ(el.word(k), 0.0) << c.what << " word " << k;
  }
}

TEST(StiffenedPanelShell, ElasticSectionAgreesWithTheShellOfModelCode1) {
  // Material type 10 gives both elements the linear-elastic section (code
  // 1); type 22 (15 state words per point, code 16) against type 1 (code
  // 6) stays far below yield. Same geometry and displacements, same
  // tangent and forces.
  struct Case { int panel_type, plain_type; };
  for (const Case c : {Case{10, 10}, Case{22, 1}}) {
    SCOPED_TRACE(c.panel_type);
    PanelElement panel, plain;
    panel.matyp[0] = c.panel_type;
    plain.matyp[0] = c.plain_type;
    ASSERT_EQ(panel.initiate(2, NHIS24(c.panel_type, 2)), 0);
    ASSERT_EQ(plain.initiate(1, 880), 0);
    const double u[24] = {0, 0, 0, 0, 0, 0, 1e-4, 2e-5, 3e-3, 1e-3, -2e-3, 0,
                          1.2e-4, -1e-5, 4e-3, 0, 0, 1e-4, 0, 0, 1e-3, 0, 0, 0};
    // Both elements are displaced before their first stiffness, so the forces compared are not
    // trivially zero.
    for (PanelElement* el : {&panel, &plain}) std::copy_n(u, 24, el->disp.begin());
    Vec k2, f2, c2, k1, f1, c1;
    ASSERT_EQ(panel.stiffness(2, k2, f2, c2), 0);
    ASSERT_EQ(plain.stiffness(1, k1, f1, c1), 0);
    // The tolerances are taken relative to the largest tangent entry, because many entries are
    // zero or small and have no useful relative error of their own.
    double scale = 0;
    for (double v : k1) scale = std::fmax(scale, std::fabs(v));
    for (int i = 0; i < 576; ++i) ASSERT_NEAR(k2[i], k1[i], 1e-12 * scale) << i;
    for (int i = 0; i < 24; ++i) {
      EXPECT_NEAR(f2[i], f1[i], 1e-12 * scale) << i;
      EXPECT_NEAR(c2[i], c1[i], 1e-12 * scale) << i;
    }
    // Moves both elements on from the state their stiffness was formed at, so that the update has
    // a real increment to work on.
    for (double& v : panel.disp) v *= 2;
    for (double& v : plain.disp) v *= 2;
    ASSERT_EQ(panel.update(2, f2), 0);
    ASSERT_EQ(plain.update(1, f1), 0);
    for (int i = 0; i < 24; ++i) EXPECT_NEAR(f2[i], f1[i], 1e-12 * scale) << i;
    // The final update reports the same result list; the panel has no
    // thinning, so its thickness words stay.
    Vec l2, l1;
    ASSERT_EQ(panel.final_update(2, l2), 0);
    ASSERT_EQ(plain.final_update(1, l1), 0);
    // The tolerance is absolute for results near zero and relative for large ones, as the list
    // mixes both.
    for (int i = 0; i < 62; ++i) EXPECT_NEAR(l2[i], l1[i], 1e-9 * (1 + std::fabs(l1[i]))) << i;
    EXPECT_EQ(panel.word(81), 1.0);
    EXPECT_EQ(panel.word(82), 0.02);
  }
}

TEST(StiffenedPanelShell, UpdatesOfAnElementNeverStiffenedFail) {
  for (const bool final_phase : {false, true}) {
    TerminalCapture capture;
    PanelElement el;
    // Initiation succeeds, so the missing stiffness call is all that can make the next phase fail.
    ASSERT_EQ(el.initiate(2, 980), 0);
    Vec fe;
    EXPECT_EQ(final_phase ? el.final_update(2, fe) : el.update(2, fe), -1);
    EXPECT_NE(capture.take().find(final_phase ? "*** ERROR IN QuadSh23 ***"
                                              : "*** ERROR IN QuadSh22 ***"),
              std::string::npos);
  }
}

TEST(StiffenedPanelShell, FractureReleaseReachesThePanel) {
  PanelElement el;
  // The length comes to 980, that of the default material type 1.
  ASSERT_EQ(el.initiate(2, 1080 - 100), 0);
  Vec k, f, c;
  ASSERT_EQ(el.stiffness(2, k, f, c), 0);
  int ierr = 0;
  // The release is given only the record, with no model code, so it has to find its flag at the
  // same word, 68, in a panel's record.
  QuadSh14(el.hist.data(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(el.word(68), 1.0);
}

}  // namespace stiffened_panel_test
}  // namespace
}  // namespace zanto
