// The special beam models: the model-10 initiation record and the failures
// of its kernels, the model-2 routines in front of the super-element module
// (not part of this build), and the mid-node force update on a model booked
// by the model-array allocation.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "elements/beam/beam_interface.h"
#include "elements/beam/beam_models.h"
#include "elements/beam/global_beam_kernels.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "support/element_model.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using i32 = std::int32_t;
constexpr int kSpecialBeamModelsLpu = 6;

// ------------------------------------------------------------ Model 10

// Two elements on three nodes; element 2 runs from node 2 to node 3 with an
// eccentricity entry at each end.
struct Model10 {
  // Nodes of element e start at mpmnpc[e-1], counted from 1, so element 2 starts at entry 3 and
  // has nodes 2 and 3. Both elements share node 2, which makes a mix-up of the two elements
  // visible in the second node number of the record.
  std::vector<i32> mnpc = {1, 2, 2, 3};
  std::vector<i32> mpmnpc = {1, 3, 5};
  std::vector<double> tcoord = {0, 0, 0, 1, 2, 3, 4, 6, 3};
  // Two materials of 6 words each, the stride that initiate() passes. The nines belong to material
  // 1, which element 2 does not use; its melmat entry is 2.
  std::vector<double> tmapa = {9, 9, 9, 9, 9, 9, 2.1e11, 0.3, 3.55e8, 7850, 1.2e-5, 77};
  std::vector<i32> melmat = {1, 2};
  std::vector<double> tcrgeo = {0};
  std::vector<i32> melgeo = {1, 2};
  // Follows the layout of mnpc: end 1 of element 2 takes entry 2 and end 2 takes entry 1. The
  // entries in ecc are 9 words long, so entry 2 starts at index 9.
  std::vector<i32> melecc = {0, 0, 2, 1};
  // Entry 1: offset (0, 0, 0.5); entry 2: offset (-1, 0, 0).
  std::vector<double> ecc = {0, 0, 0.5, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<i32> mgetyp = {1, 4};
  std::vector<double> trot = std::vector<double>(18, 0.0);
  // 65 words is the shortest record the routine accepts here. The fill of -8 matches no expected
  // value, so a word that still holds it was not written.
  std::vector<double> hist = std::vector<double>(65, -8.0);

  // Only the second block of 9 words, that of element 2, gets nonzero values; the block of element
  // 1 stays zero.
  Model10() {
    for (int k = 0; k < 9; ++k) trot[9 + k] = 0.1 * (k + 1);
  }
  // lhist is the length the routine is told, independent of the real size of hist. A test can thus
  // claim 64 words while the buffer still has 65.
  void initiate(int lhist, int& ierr) {
    Beam_x10_0(2, hist.data(), lhist, mnpc.data(), mpmnpc.data(), tcoord.data(), tmapa.data(), 6,
               melmat.data(), tcrgeo.data(), 1, melgeo.data(), melecc.data(), ecc.data(),
               mgetyp.data(), trot.data(), kSpecialBeamModelsLpu, ierr);
  }
};

using SpecialBeamModels = TerminalTest;

TEST_F(SpecialBeamModels, Model10InitiationRecord) {
  // 64 words: refused through the message store, record untouched.
  Model10 bad;
  int ierr = 0;
  bad.initiate(64, ierr);
  EXPECT_EQ(ierr, -1);
  // The checks on printed() rely on each call returning just the text since the call before: the
  // successful initiation below expects an empty string although this error came first.
  EXPECT_EQ(printed(), "*** ERROR IN Beam_x10_0 ***\n");
  EXPECT_EQ(bad.hist, std::vector<double>(65, -8.0));

  Model10 m;
  ierr = 0;
  m.initiate(65, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  const std::vector<double> head = {65, 11, 41, 53, 65, 66, 66, 66, 66, 66,
                                    // control block: geometry type of geometry 2
                                    0, 1, 1, 4, 6, 12, 0, 0, 0, 0,
                                    // the element's nodes
                                    2, 3};
  // Words 1 to 10 are the head, 11 to 20 the control block and 21 to 22 the nodes. Word 2 holds
  // 11, the start of the control block, and word 14 holds 4, from melgeo[1] = 2 and mgetyp[1] = 4.
  EXPECT_EQ(std::vector<double>(m.hist.begin(), m.hist.begin() + 22), head);
  // The remaining 65 - 22 = 43 words must keep their fill: initiation writes nothing behind the
  // node numbers.
  EXPECT_EQ(std::vector<double>(m.hist.begin() + 22, m.hist.end()),
            std::vector<double>(43, -8.0));

  // A material number below 1 names no material record.
  Model10 nomat;
  nomat.melmat[1] = 0;
  ierr = 0;
  nomat.initiate(65, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "*** ERROR IN Beam_x10_0 ***\n");
}

TEST_F(SpecialBeamModels, Model10StiffnessKernelIsNotAvailable) {
  Model10 m;
  int ierr = 0;
  m.initiate(65, ierr);
  ASSERT_EQ(ierr, 0);
  // Three nodes give 3 x 6 displacements and 3 x 9 rotation words; the element matrix is 12 x 12.
  // The constant fills of sk and fe show below that a failing call leaves both alone.
  std::vector<double> u(18, 0.5), tnrot(27, 1.0), sk(144, 3.0), fe(12, 4.0), fcorr(12, 0.0);
  Beam_x10_1(2, m.hist.data(), u.data(), tnrot.data(), sk.data(), fe.data(), fcorr.data(),
             kSpecialBeamModelsLpu, ierr);
  EXPECT_EQ(ierr, -1);
  // Two messages in this order: the kernel reports first, then its caller adds its own line and
  // passes the failure on.
  EXPECT_EQ(printed(), "ELM_3002 is not available in this build\n*** ERROR IN Beam_x10_1 ***\n");
  EXPECT_EQ(sk, std::vector<double>(144, 3.0));
  EXPECT_EQ(fe, std::vector<double>(12, 4.0));

  // A record whose control-block start or node numbers lie outside it is
  // refused before anything is read through them.
  struct Case {
    int word;  // 1-based
    double value;
  };
  // Word 2 is the control-block start, words 21 and 22 the nodes. A start of 55 is just too large:
  // 10 control words and 2 nodes would end at word 66 of a 65-word record.
  for (const Case c : {Case{2, 0.0}, Case{2, 55.0}, Case{21, 0.0}, Case{22, -1.0}}) {
    std::vector<double> hist = m.hist;
    hist[c.word - 1] = c.value;
    ierr = 0;
    Beam_x10_1(2, hist.data(), u.data(), tnrot.data(), sk.data(), fe.data(), fcorr.data(),
               kSpecialBeamModelsLpu, ierr);
    EXPECT_EQ(ierr, -1) << c.word;
    // The missing ELM_3002 line shows that the refusal comes before the kernel is reached.
    EXPECT_EQ(printed(), "*** ERROR IN Beam_x10_1 ***\n") << c.word;
  }
}

TEST_F(SpecialBeamModels, Model10KernelFailureRules) {
  std::array<i32, 10> ctrl{};
  std::array<double, 12> buf{};
  std::array<double, 144> sk{};
  struct Case {
    const char* what;
    // flag is the third argument of both kernels: the check result for 3001, the instruction code
    // for 3002.
    int kernel, flag;
    int ierr;
    const char* out;
  };
  const Case cases[] = {
      {"3001 check 0", 3001, 0, 0, ""},
      {"3001 check 1", 3001, 1, -1, "*** ERROR IN ELM_3001 ***\n"},
      {"3002 code 2", 3002, 2, -1, "*** ERROR IN ELM_3002 ***\n"},
      {"3002 code 3", 3002, 3, -1, "ELM_3002 is not available in this build\n"},
  };
  for (const Case& c : cases) {
    int ierr = 0;
    if (c.kernel == 3001) {
      // One buffer serves for several array arguments, so this test can judge the return code and
      // the message but not the array contents.
      ELM_3001(1, 1, c.flag, ctrl.data(), 1.0, buf.data(), buf.data(), buf.data(), buf.data(),
               buf.data(), buf.data(), kSpecialBeamModelsLpu, ierr);
    } else {
      ELM_3002(1, 1, c.flag, ctrl.data(), 6, 12, buf.data(), buf.data(), sk.data(), buf.data(),
               buf.data(), kSpecialBeamModelsLpu, ierr);
    }
    EXPECT_EQ(ierr, c.ierr) << c.what;
    EXPECT_EQ(printed(), c.out) << c.what;
  }
}

// ------------------------------------------------------------ Model 2

TEST_F(SpecialBeamModels, Model2RoutinesReportTheModuleFailure) {
  std::vector<double> mem(100, 0.0);
  // The integer and double views share one storage, as in the work array of the handlers.
  // Allocating it as doubles keeps both views aligned.
  auto* iw = reinterpret_cast<i32*>(mem.data());
  std::array<double, 144> sk{};
  std::array<double, 12> fe{}, fcorr{};
  std::array<double, 3> kmblc{};
  // 7 is a marker: the check below expects the flag to survive the failure.
  int sprflag = 7, ierr = 0;
  Beam21(1, iw, mem.data(), sk.data(), fe.data(), fcorr.data(), kmblc.data(), sprflag,
         kSpecialBeamModelsLpu, ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(sprflag, 7);
  std::string out = printed();
  // An empty work array has no super elements: the module refuses the beam.
  EXPECT_NE(out.find("*** ERROR IN KMB100 ***\n"), std::string::npos);
  EXPECT_TRUE(out.ends_with("*** ERROR IN Beam21 ***\n"));

  struct Case {
    double second, after;
  };
  // A negative second value is replaced by 1e-4 in single precision, which as a double is
  // 9.999999747378752e-05; the comparison is exact, so the double 1e-4 would not match. There is
  // no tolerance around zero: -1e-9 is replaced, while 0.0 and 0.5 stay.
  for (const Case c : {Case{-3.0, 9.999999747378752e-05}, Case{-1e-9, 9.999999747378752e-05},
                       Case{0.0, 0.0}, Case{0.5, 0.5}}) {
    std::vector<double> trot(18, 2.0);
    fe.fill(6.0);
    std::array<double, 2> upd = {1.5, c.second};
    int nevent = 4;
    ierr = 0;
    Beam22(2, iw, mem.data(), nevent, fe.data(), trot.data(), fcorr.data(), kmblc.data(),
           upd.data(), kSpecialBeamModelsLpu, ierr);
    EXPECT_EQ(upd[1], c.after) << c.second;
    EXPECT_EQ(upd[0], 1.5);
    // The event count is cleared and upd[1] adjusted even though the call fails; the forces and
    // rotations keep their values.
    EXPECT_EQ(nevent, 0);
    EXPECT_EQ(ierr, -2);
    EXPECT_EQ(trot, std::vector<double>(18, 2.0));  // nothing written on failure
    EXPECT_EQ(fe[0], 6.0);
    out = printed();
    EXPECT_TRUE(out.ends_with("*** ERROR IN Beam22 ***\n"));
  }
}

// ------------------------------------------------------------ Mid-node forces

class MidNodeUpdate : public ElementModel {
 protected:
  // Must be at least 552, the last word of the second segment rotation that fill_record() writes.
  static constexpr int kMxElRx = 606;

  // Three classic beams on four nodes, extra records of 606 words.
  void build_beams() {
    mxelrx_ = kMxElRx;
    build({{15, 0, {1, 2}}, {15, 0, {2, 3}}, {15, 0, {3, 4}}},
          {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    for (int e = 1; e <= 3; ++e) {
      double* t = element_vector("TFLE", e);
      // Each element gets its own range, 2000 to 2011 for element 2, so forces written to the
      // wrong element show up.
      for (int k = 0; k < 12; ++k) t[k] = 1000.0 * e + k;
    }
  }
  // Records count from 1: record 2 starts 606 words into REXTRA.
  double* extra(int record) { return reals("REXTRA") + kMxElRx * (record - 1); }

  // Record r: segment forces and rotations from a seed; the rotations are
  // proper rotations about a tilted axis.
  void fill_record(int r, double seed) {
    double* x = extra(r);
    for (int k = 0; k < 12; ++k) {
      // Indices are written as 1-based word minus 1. Segment 1 has its forces in words 73 to 84
      // and its rotation in 535 to 543; segment 2 has them in 97 to 108 and 544 to 552.
      x[73 - 1 + k] = seed + 1.5 * k;
      x[97 - 1 + k] = -seed + 0.25 * k * k;
    }
    const double a = 0.3 * seed, b = -0.7 * seed;
    // Stored by columns, r1 turns by a about z and r2 by b about x. The two differ for the seeds
    // used, so applying the rotation of the wrong segment changes the result.
    const double r1[9] = {std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, 0, 0, 1};
    const double r2[9] = {1, 0, 0, 0, std::cos(b), std::sin(b), 0, -std::sin(b), std::cos(b)};
    for (int k = 0; k < 9; ++k) {
      x[535 - 1 + k] = r1[k];
      x[544 - 1 + k] = r2[k];
    }
  }

  // R^T v for R stored column by column.
  static std::array<double, 3> turned(const double* r, const double* v) {
    std::array<double, 3> w{};
    // Column i of R is r[3 * i] onwards, so w[i] is that column times v. For r1 and v = (1, 0, 0)
    // this gives (cos a, -sin a, 0).
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) w[i] += r[j + 3 * i] * v[j];
    return w;
  }

  // The pointer instruction has to come before the update. Element number 0 goes with both calls,
  // and the one update covers the beams of the model. A failing ASSERT leaves this helper but not
  // the test, so callers check ierr themselves.
  void run(int& ierr) {
    int istep = 0, ndof = 0;
    std::array<double, 144> ek{};
    std::array<double, 12> fe{}, fcorr{};
    std::array<double, 2> upd{};
    BEAM(iw(), rw(), element_instruction(kInstrPointers), 0, istep, ndof, ek.data(), fe.data(),
         fcorr.data(), upd.data(), kSpecialBeamModelsLpu, ierr);
    ASSERT_EQ(ierr, 0);
    BEAM(iw(), rw(), element_instruction(kInstrUpdateTfleMidnode), 0, istep, ndof, ek.data(),
         fe.data(), fcorr.data(), upd.data(), kSpecialBeamModelsLpu, ierr);
  }
};

TEST_F(MidNodeUpdate, ClassicModelWithoutMidNodesIsLeftAsItWas) {
  build_beams();
  const std::vector<double> tfle(reals("TFLE"), reals("TFLE") + 36);
  int ierr = 0;
  run(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(std::vector<double>(reals("TFLE"), reals("TFLE") + 36), tfle);
}

TEST_F(MidNodeUpdate, ForcesFromTheSegments) {
  build_beams();
  // Element 1: mid-node code -5 with record 2; element 2: code 9 with
  // record 1 (no mid-node); element 3: code 4 with record 3, fractured.
  const int codes[] = {-5, 9, 4};
  // Record numbers differ from element numbers for elements 1 and 2, so an update that picked the
  // record by element number would be caught.
  const int records[] = {2, 1, 3};
  for (int e = 1; e <= 3; ++e) {
    ints("MMFAIL")[e - 1] = codes[e - 1];
    ints("MPXTRA")[e - 1] = records[e - 1];
    fill_record(records[e - 1], 1.0 + e);
  }
  ints("MFRACT")[2] = 1;
  const std::vector<double> tfle(reals("TFLE"), reals("TFLE") + 36);
  int ierr = 0;
  run(ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");

  const double* x = extra(2);
  std::array<double, 24> local{};  // segment 1 then segment 2, in element axes
  for (int g = 0; g < 4; ++g) {
    // Offsets 534 and 72 are words 535 and 73. The 12 forces of a segment are four vectors of
    // three, force and moment at each end, and each vector is turned separately.
    const auto a = turned(x + 534, x + 72 + 3 * g);
    const auto b = turned(x + 543, x + 96 + 3 * g);
    for (int c = 0; c < 3; ++c) {
      local[3 * g + c] = a[c];
      local[12 + 3 * g + c] = b[c];
    }
  }
  for (int k = 0; k < 12; ++k) {
    // The turned forces go back into the same record, segment 1 to words 121 to 132 and segment 2
    // to 145 to 156.
    EXPECT_NEAR(x[120 + k], local[k], 1e-12) << k;
    EXPECT_NEAR(x[144 + k], local[12 + k], 1e-12) << k;
  }
  const double* t = element_vector("TFLE", 1);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(t[k], local[k], 1e-12) << k;                // end 1 of segment 1
    // local[18] to local[23] are the second end of segment 2. The two segment ends at the mid-node
    // do not enter TFLE.
    EXPECT_NEAR(t[6 + k], local[12 + 6 + k], 1e-12) << k;  // end 2 of segment 2
  }
  // Code 9 and the fractured beam keep theirs.
  EXPECT_EQ(std::vector<double>(reals("TFLE") + 12, reals("TFLE") + 36),
            std::vector<double>(tfle.begin() + 12, tfle.end()));
}

TEST_F(MidNodeUpdate, RecordOutsideTheExtraArrayIsRefused) {
  build_beams();
  // Code 6 asks for a mid-node, so element 2 needs a valid record; the other two beams raise no
  // error.
  ints("MMFAIL")[1] = 6;
  i32 st = 0;
  const i32 records = ARSIZE(iw(), "REXTRA", 0, st) / kMxElRx;
  ASSERT_GT(records, 0);
  struct Case {
    i32 record;
    int mxelrx;
  };
  // Record 0 lies before the array and records + 1 just behind it. With 551 words a record is one
  // short of word 552, where the second rotation ends, so even record 1 is refused.
  for (const Case c : {Case{0, kMxElRx}, Case{records + 1, kMxElRx}, Case{1, 551}}) {
    ints("MPXTRA")[1] = c.record;
    // Each case sets both the record number and the record length, so none depends on what the
    // case before left.
    maxcom().MXELRX = c.mxelrx;
    const std::vector<double> tfle(reals("TFLE"), reals("TFLE") + 36);
    int ierr = 0;
    run(ierr);
    EXPECT_LT(ierr, 0) << c.record;
    EXPECT_EQ(printed(),
              "*** ERROR IN UpdTfleMid ***\n"
              "    NO EXTRA RECORD FOR THE MIDSPAN NODE OF ELEMENT     102\n"
              "*** ERROR IN ROUTINE BEAM ***\n"
              "    Element No :        0\n")
        << c.record;
    // The refusal must leave the forces of all three beams as they were, not just those of element
    // 2.
    EXPECT_EQ(std::vector<double>(reals("TFLE"), reals("TFLE") + 36), tfle);
  }
}

}  // namespace
}  // namespace zanto
