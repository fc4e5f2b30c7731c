// Sparse set-up around the ordering: equation numbering and counts, the
// vertices (free DOFs grouped by node, masters on their own) and element
// incidence in MSICA, the final maps and the diagonal positions, with the
// checks and messages of each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "linalg/sparse_control.h"
#include "linalg/sparse_setup.h"
#include "linalg/system_setup.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IVec = std::vector<std::int32_t>;
constexpr std::int32_t kSparseSetupOut = 6;

IVec slice(const IVec& a, std::int32_t first, std::int32_t count) {
  return IVec(a.begin() + (first - 1), a.begin() + (first - 1 + count));
}

// Four nodes of six DOFs (external numbers 10, 20, 30, 40):
//   node 1  DOFs 1..6 free, DOF 3 the master of constraint equation 1;
//   node 2  DOFs 7..9 free, 10..11 retained, 12 fixed;
//   node 3  DOF 13 dependent on DOF 3 (equation 1), DOF 14 prescribed
//           (equation 2), the rest fixed;
//   node 4  all fixed.
// Elements: (1,2), (2,3), (3,3) naming node 3 twice, (4) all fixed.
struct SparseSetupModel {
  IVec madof{1, 7, 13, 19, 25};
  IVec mnpex{10, 20, 30, 40};
  IVec msc{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  IVec mpmceq{1, 3, 4};
  IVec mmceq{13, 3, 14};
  IVec mpmnpc{1, 3, 5, 7, 8};
  IVec mnpc{1, 2, 2, 3, 3, 3, 4};
  IVec mpar = IVec(25, 0);
  IVec mspar = IVec(kMsparLength, -7);
  IVec meqn = IVec(24, 99);
  IVec iwork = IVec(3 * 24, -9);
  IVec msica = IVec(200, 0);

  SparseSetupModel() {
    mpar[0] = 4;
    mpar[1] = 4;
    mpar[2] = 24;
    mpar[6] = std::int32_t(mpmceq.size()) - 1;
    mpar[19] = 12;
  }
  void sprp(std::int32_t& ierr) {
    SPSPRP(madof.data(), mnpex.data(), mpmnpc.data(), mnpc.data(), mpmceq.data(), mmceq.data(),
           msc.data(), kSparseSetupOut, mpar.data(), mspar.data(), meqn.data(), iwork.data(), ierr);
  }
  void sas(std::int32_t& ierr) {
    SPRSAS(mpar.data(), mpmnpc.data(), mnpc.data(), madof.data(), msc.data(), mpmceq.data(),
           mmceq.data(), meqn.data(), mspar.data(), msica.data(), iwork.data(), kSparseSetupOut,
           ierr);
  }
  std::int32_t sp(std::int32_t slot) const { return mspar[slot - 1]; }
};

using SparseSetup = TerminalTest;

TEST_F(SparseSetup, NumbersEquationsAndFormsVerticesFromFreeAndMasterDofs) {
  SparseSetupModel m;
  std::int32_t ierr = 5;
  m.sprp(ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(m.meqn,
            (IVec{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, -1, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  struct Slot {
    std::int32_t index, value;
  };
  // MPAR: free, retained, specified, fixed, prescribed, dependent, NEQ,
  // length of MNPC, length of MMCEQ.
  for (Slot s :
       {Slot{4, 9}, {5, 2}, {6, 13}, {8, 11}, {9, 1}, {10, 1}, {11, 11}, {15, 7}, {16, 3}}) {
    EXPECT_EQ(m.mpar[s.index - 1], s.value) << "MPAR " << s.index;
  }
  // MSPAR cleared, then NEL, NV, NELV (counted one by one with masters),
  // NEQ and the reserved room of MSICA and MTREES.
  for (Slot s :
       {Slot{1, 0}, {2, 0}, {5, 4}, {6, 4}, {7, 8}, {8, 11}, {9, 0}, {35, 50}, {36, 34}, {50, 0}}) {
    EXPECT_EQ(m.sp(s.index), s.value) << "MSPAR " << s.index;
  }

  m.sas(ierr);
  ASSERT_EQ(ierr, 0);
  for (Slot s : {Slot{1, 1}, {2, 50}, {3, 0}, {4, 0}, {7, 8}, {24, 4}, {37, 60}, {38, 37}}) {
    EXPECT_EQ(m.sp(s.index), s.value) << "MSPAR " << s.index;
  }
  // Element pointers; element 4 (all fixed) has an empty list.
  EXPECT_EQ(slice(m.msica, 1, 5), (IVec{1, 5, 8, 9, 9}));
  // Vertices: DOF 3 (the master) alone, then the rest of node 1; node 2 its
  // free DOFs, then its retained DOFs; nodes 3 and 4 none.
  EXPECT_EQ(slice(m.msica, 11, 5), (IVec{1, 2, 7, 10, 12}));
  EXPECT_EQ(slice(m.msica, 16, 11), (IVec{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(slice(m.msica, 27, 4), (IVec{1, 2, 3, 4}));  // identity ordering
  // Element-vertex lists in order of first meeting; the dependent DOF 13
  // brings its master's vertex; node 3 named twice lists it once.
  EXPECT_EQ(slice(m.msica, 31, 8), (IVec{2, 1, 3, 4, 3, 4, 1, 1}));
  EXPECT_EQ(printed(), "");
}

TEST_F(SparseSetup, WithoutMastersTheIncidenceIsEstimatedFromTheNodes) {
  SparseSetupModel m;
  m.mpmceq = {1, 2};
  m.mmceq = {14};
  m.mpar[6] = 1;
  m.mnpc = {1, 2, 2, 3, 1, 1, 4};  // element 3 names node 1 twice
  std::int32_t ierr = 0;
  m.sprp(ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(m.meqn[12], 0);
  EXPECT_EQ(m.meqn[13], -1);
  EXPECT_EQ(m.mpar[7], 12);
  EXPECT_EQ(m.mpar[9], 0);
  EXPECT_EQ(m.sp(6), 3);
  EXPECT_EQ(m.sp(7), 7);  // upper bound: node 1 counted twice for element 3
  m.sas(ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(m.sp(7), 6);
  EXPECT_EQ(m.sp(24), 3);
  EXPECT_EQ(slice(m.msica, 1, 5), (IVec{1, 4, 6, 7, 7}));
  // Offsets with NEL 4, NV 3, NEQ 11: vertex pointers at 10, vertex list at
  // 14, element-vertex list at 4 + 11 + 9 + 4 = 28.
  EXPECT_EQ(slice(m.msica, 10, 4), (IVec{1, 7, 10, 12}));
  EXPECT_EQ(slice(m.msica, 28, 6), (IVec{1, 2, 3, 2, 3, 1}));
}

TEST_F(SparseSetup, EquationNumberingReportsEveryErrorAndStops) {
  SparseSetupModel m;
  m.msc[4] = 3;                // node 1, local DOF 5
  m.msc[18] = -1;              // node 4, local DOF 1
  m.mpmceq = {1, 3, 4, 5, 5};  // equation 4 has no entry at all
  m.mmceq = {13, 12, 7, 30};   // master 12 fixed; DOF 7 free; DOF 30 none
  m.mpar[6] = 4;
  std::int32_t ierr = 0;
  m.sprp(ierr);
  EXPECT_EQ(ierr, -6);
  const std::string head = "\n\n\n *** ERROR return from ZUR library routine SPRSEQ\n";
  EXPECT_EQ(printed(), head +
                           "     Illegal status code encountered for\n"
                           "     DOF number   5 of node      10\n" +
                           head +
                           "     Illegal status code encountered for\n"
                           "     DOF number   1 of node      40\n" +
                           head +
                           "     DOF number   1 of node      30\n"
                           "     is coupled to a specified DOF\n" +
                           head +
                           "     DOF number   1 of node      20\n"
                           "     is constrained but not specified (in MSC)\n" +
                           head + "     Illegal DOF (number      30) is constrained\n" + head +
                           "     Control matrix MPMCEQ is in error (corrupt?)\n");
  EXPECT_EQ(m.mspar[0], -7);  // not cleared: the set-up stopped before
}

TEST_F(SparseSetup, MasterLimitIsTwentyAndTheDofCountIsChecked) {
  for (std::int32_t masters : {20, 21}) {
    SparseSetupModel m;
    m.mpmceq = {1, 2 + masters};
    m.mmceq = {13};
    for (std::int32_t k = 0; k < masters; ++k) m.mmceq.push_back(1 + k % 11);
    m.mpar[6] = 1;
    std::int32_t ierr = 0;
    m.sprp(ierr);
    if (masters == 20) {
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(printed(), "");
    } else {
      EXPECT_EQ(ierr, -1);
      EXPECT_EQ(printed(),
                "\n\n\n *** ERROR return from ZUR library routine SPRSEQ\n"
                "     DOF number   1 of node      30\n"
                "     is coupled to too many (=  21) master DOFs\n");
    }
  }
  SparseSetupModel m;
  m.mpar[2] = 23;
  std::int32_t ierr = 0;
  m.sprp(ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(m.meqn[0], 99);  // nothing numbered
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR return from ZUR library routine SPSPRP\n"
            "     Illegal or inconsistent number of DOFs (=      24)\n");
}

TEST_F(SparseSetup, IncidenceStepChecksItsControlData) {
  struct Case {
    std::int32_t slot, value, ierr;
    const char* name;
    const char* line;
  };
  const Case cases[] = {
      {5, 3, -4, "SPRSAS", "     INCONSISTENCY IN CONTROL DATA, CHECK MPAR AND MSPAR\n"},
      {8, 12, -4, "SPRSAS", "     INCONSISTENCY IN CONTROL DATA, CHECK MPAR AND MSPAR\n"},
      {6, 3, -1, "SPRSA1", "     INCONSISTENCY IN CONTROL DATA, CHECK ZUR CONTROL STRUCTURES\n"},
      {6, 5, -1, "SPRSA1", "     INCONSISTENCY IN CONTROL DATA, CHECK ZUR CONTROL STRUCTURES\n"},
      {7, 7, -3, "SPRSA1",
       "     MSICA: NOT GREAT ENOUGH, PROBABLY CAUSED BY CORRUPTED ZUR CONTROL STRUCTURES\n"},
  };
  for (const auto& c : cases) {
    SparseSetupModel m;
    std::int32_t ierr = 0;
    m.sprp(ierr);
    ASSERT_EQ(ierr, 0);
    m.mspar[c.slot - 1] = c.value;
    m.sas(ierr);
    EXPECT_EQ(ierr, c.ierr) << c.slot;
    EXPECT_EQ(m.sp(1), -1) << c.slot;
    EXPECT_EQ(printed(), "\n\n\n *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " +
                             std::string(c.name) + "\n     WITH ERROR FLAG : " + "  " +
                             std::to_string(c.ierr) + "\n\n" + c.line + "\n")
        << c.slot;
  }
}

// Model after the incidence step, with a tree step's results filled in by
// hand: two supernodes, equations 1..4 (6 rows) and 5..11 (7 rows).
struct Built : SparseSetupModel {
  IVec mtrees = IVec(12, 0);
  IVec msifa = IVec(16, 0);
  IVec meqmap = IVec(22, 0);
  IVec msdiag = IVec(11, 0);
  Built() {
    std::int32_t ierr = 0;
    sprp(ierr);
    sas(ierr);
    mspar[2] = 17;   // MSIFA length: 13 row subscripts + 3 pointers + 1
    mspar[3] = 12;   // MTREES length
    mspar[10] = 2;   // NSUPER
    mspar[14] = 13;  // row subscripts
    mspar[24] = 9;   // largest element equation count
    mtrees[0] = 1, mtrees[1] = 5, mtrees[2] = 12;    // partition
    mtrees[9] = 1, mtrees[10] = 7, mtrees[11] = 14;  // row-subscript pointers
    // Factor storage: 4 columns of 6 rows hold 6+5+4+3 = 18 entries.
    msifa[13] = 1, msifa[14] = 19, msifa[15] = 47;
  }
  void dg1(std::int32_t& ierr) {
    SPRDG1(mspar.data(), mtrees.data(), msifa.data(), msdiag.data(), kSparseSetupOut, ierr);
  }
};

TEST_F(SparseSetup, FinalMapsAndDiagonalPositions) {
  Built b;
  SPRMAP(b.msica.data(), b.mtrees.data(), b.meqn.data(), b.mpar.data(), b.mspar.data(),
         b.meqmap.data());
  // Vertex of each equation, then supernode of each equation.
  EXPECT_EQ(b.meqmap, (IVec{2, 2, 1, 2, 2, 2, 3, 3, 3, 4, 4, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
  struct Slot {
    std::int32_t index, value;
  };
  // Offsets in MSICA, MTREES, MSIFA; assembly work max(12, 4) + 11 + 10 + 45.
  for (Slot s : {Slot{41, 1},
                 {42, 31},
                 {43, 11},
                 {44, 16},
                 {45, 1},
                 {46, 10},
                 {47, 1},
                 {48, 14},
                 {39, 78}}) {
    EXPECT_EQ(b.sp(s.index), s.value) << "MSPAR " << s.index;
  }
  std::int32_t ierr = 4;
  b.dg1(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(b.sp(1), 66);
  // NEQ + position: columns of 6, 5, 4 entries from 1; of 7, 6, ... from 19.
  EXPECT_EQ(b.msdiag, (IVec{12, 18, 23, 27, 30, 37, 43, 48, 52, 55, 57}));
  EXPECT_EQ(printed(), "");
}

TEST_F(SparseSetup, DiagonalStepRefusesShortArraysAndAFailedPredecessor) {
  Built b;
  b.mspar[3] = 11;
  b.mspar[2] = 16;
  std::int32_t ierr = 0;
  b.dg1(ierr);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(b.sp(1), -2);
  EXPECT_EQ(b.msdiag, IVec(11, 0));
  EXPECT_EQ(printed(),
            " *** ERROR from SPRDG1\n\nMTREES too small      11      12\n\n"
            "MSIFA too small      16      17\n"
            "\n\n\n *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : SPRDG1\n"
            "     WITH ERROR FLAG :   -2\n\n"
            "     MTREES/MSIFA/SM, AND/OR IWORK/RWORK: NOT GREAT ENOUGH\n\n");
  b.dg1(ierr);  // again, now after a failure
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(b.sp(1), -66);
  EXPECT_EQ(printed(),
            "\n\n\n *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : SPRDG1\n"
            "     WITH ERROR FLAG :   -1\n\n"
            "     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n\n");
}

// The whole set-up through MPRASS: the final maps agree with the final
// equation numbers whatever order the ordering step chose.
TEST_F(SparseSetup, FinalMapsFollowTheEliminationOrder) {
  SparseSetupModel m;
  IVec msol(2000, -5);
  std::int32_t length = std::int32_t(msol.size());
  std::int32_t ierr = 0;
  MPRASS(2, msol.data(), length, m.mnpex.data(), m.madof.data(), m.mpmnpc.data(), m.mnpc.data(),
         m.msc.data(), m.mpmceq.data(), m.mmceq.data(), m.mpar.data(), m.meqn.data(),
         kSparseSetupOut, ierr);
  ASSERT_EQ(ierr, 0) << printed();
  EXPECT_EQ(printed(), "");
  const std::int32_t neq = 11;
  EXPECT_EQ(slice(msol, 1, 3), (IVec{11, 61, 61 + 2 * neq}));
  const IVec mspar = slice(msol, 11, kMsparLength);
  EXPECT_EQ(mspar[0], 66);
  EXPECT_EQ(m.mpar[10], neq);
  EXPECT_EQ(m.mpar[11], neq + mspar[15]);
  // The free DOFs 1..11 carry the equations 1..11 in some order.
  IVec eqs(m.meqn.begin(), m.meqn.begin() + neq);
  std::sort(eqs.begin(), eqs.end());
  EXPECT_EQ(eqs, (IVec{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(m.meqn[12], -1);
  EXPECT_EQ(m.meqn[13], -2);
  // Vertex of each equation: DOF 3 alone, node 1's other DOFs, node 2's free
  // DOFs, node 2's retained DOFs; each vertex's equations consecutive.
  const IVec vertex_of_dof{2, 2, 1, 2, 2, 2, 3, 3, 3, 4, 4};
  const IVec meqmap = slice(msol, 61, 2 * neq);
  for (std::int32_t d = 1; d <= neq; ++d) {
    EXPECT_EQ(meqmap[m.meqn[d - 1] - 1], vertex_of_dof[d - 1]) << "DOF " << d;
  }
  const IVec size_of_vertex{1, 5, 3, 2};
  for (std::int32_t d = 1; d <= neq; ++d) {
    const std::int32_t v = vertex_of_dof[d - 1];
    std::int32_t lo = neq, hi = 1;
    for (std::int32_t e = 1; e <= neq; ++e) {
      if (vertex_of_dof[e - 1] == v) {
        lo = std::min(lo, m.meqn[e - 1]);
        hi = std::max(hi, m.meqn[e - 1]);
      }
    }
    EXPECT_EQ(hi - lo + 1, size_of_vertex[v - 1]) << "vertex " << v;
  }
  // Supernode of each equation: runs 1, 2, ... NSUPER in equation order.
  EXPECT_EQ(meqmap[neq], 1);
  EXPECT_EQ(meqmap[2 * neq - 1], mspar[10]);
  for (std::int32_t j = neq + 1; j < 2 * neq; ++j) {
    EXPECT_TRUE(meqmap[j] == meqmap[j - 1] || meqmap[j] == meqmap[j - 1] + 1) << j;
  }
  // Diagonals: the first factor entry and the last one.
  const IVec msdiag = slice(msol, msol[6], neq);
  EXPECT_EQ(msdiag.front(), neq + 1);
  EXPECT_EQ(msdiag.back(), neq + mspar[15]);
  EXPECT_TRUE(std::is_sorted(msdiag.begin(), msdiag.end()));
}

TEST_F(SparseSetup, NumberingStartsFromACleanStatusWord) {
  Built b;
  b.mspar[0] = -3;  // a failed tree step of an earlier set-up
  std::int32_t ierr = 0;
  b.sprp(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(b.sp(1), 0);
  EXPECT_EQ(b.sp(11), 0);
  b.sas(ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(b.sp(1), 1);
}

}  // namespace
}  // namespace zanto
