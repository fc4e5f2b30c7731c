// Sparse solver control structures: the message printer with every message
// text, the refusal of a routine after a failed one (code 30 and the status
// word naming the refusing routine), the size lines and DOFNOD.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "linalg/sparse_control.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// Checks the text SPRERR prints, the gate spr_status_cleared that stops a routine after a failed
// one, the line from spr_too_small and the lookup DOFNOD. The printing tests share the
// TerminalTest fixture: a call writes to the unit below, and printed() hands back the text to
// compare. Whole strings are compared, so a changed blank, field width or line end fails a test.
// The gate test also follows the status word mspar[0] from one call to the next, so its steps
// depend on their order.
constexpr std::int32_t kSparseControlOut = 6;

// Opens every SPRERR message expected here, warnings included.
const std::string kBlank3 = "\n\n\n";

// The flag comes in as finished text, right-justified in four characters ("  -3"), so the caller
// does the padding. The heading ends with an empty line, and the body of a message is appended
// directly.
std::string spr_header_sparse_control(const std::string& name, const std::string& flag) {
  return kBlank3 + " *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " + name +
         "\n     WITH ERROR FLAG : " + flag + "\n\n";
}

// What i1, i2 and i3 mean depends on the code: code 1 prints i2 as the DOF and i3 as the node,
// while code 24 prints i3 before i2. The text is the complete output, leading line ends included.
struct MessageCase {
  std::int32_t code;
  const char* name;
  std::int32_t i1, i2, i3, ierr;
  std::string text;
};

using SparseMessages = TerminalTest;

TEST_F(SparseMessages, EveryCodePrintsItsTextExactly) {
  // Holds the name SPRSEQ, so the row for code 7, reported by SPSPRP, spells out its own heading.
  const std::string zur = kBlank3 + " *** ERROR return from ZUR library routine SPRSEQ\n";
  // The flag in this heading has to match the ierr of -3 in every SPRTRS row.
  const std::string h = spr_header_sparse_control("SPRTRS", "  -3");
  // The sign of ierr picks the heading for code 1: -1 gives ERROR, 2 gives WARNING. Codes 12 and
  // 45 print a heading and no body. For code 40, i3 selects the reason: -10 and -40 share the
  // workspace text, -20 means factor space, -30 a small pivot, and -50 leaves just the equation
  // line with i2.
  const std::vector<MessageCase> cases = {
      // Equation numbering: the first line of code 1 shows no number.
      {1, "SPRSEQ", 99, 3, 12, -1,
       zur + "     Illegal status code encountered for\n     DOF number   3 of node      12\n"},
      {1, "SPRSEQ", 99, 3, 12, 2,
       kBlank3 + " *** WARNING from ZUR library routine SPRSEQ\n"
                 "     Illegal status code encountered for\n"
                 "     DOF number   3 of node      12\n"},
      {2, "SPRSEQ", 4, 120, 21, -1,
       zur + "     DOF number   4 of node     120\n"
             "     is coupled to too many (=  21) master DOFs\n"},
      {3, "SPRSEQ", 777, 0, 0, -1, zur + "     Illegal DOF (number     777) is constrained\n"},
      {4, "SPRSEQ", 1, 5, 0, -1,
       zur + "     DOF number   1 of node       5\n"
             "     is constrained but not specified (in MSC)\n"},
      {5, "SPRSEQ", 0, 0, 0, -1, zur + "     Control matrix MPMCEQ is in error (corrupt?)\n"},
      {6, "SPRSEQ", 2, 7, 0, -1,
       zur + "     DOF number   2 of node       7\n     is coupled to a specified DOF\n"},
      {7, "SPSPRP", 23, 0, 0, -1,
       kBlank3 + " *** ERROR return from ZUR library routine SPSPRP\n"
                 "     Illegal or inconsistent number of DOFs (=      23)\n"},
      {12, "SPRSEQ", 0, 0, 0, -1, zur},
      // Sparse solver errors.
      {21, "SPRTRS", 0, 0, 0, -3,
       h + "     INCONSISTENCY IN CONTROL DATA, CHECK MPAR AND MSPAR\n\n"},
      {22, "SPRTRS", 0, 0, 0, -3,
       h + "     INCONSISTENCY IN CONTROL DATA, CHECK ZUR CONTROL STRUCTURES\n\n"},
      {23, "SPRTRS", 0, 0, 0, -3,
       h + "     INCONSISTENCY IN CONTROL DATA, CHECK SPR CONTROL STRUCTURES\n\n"},
      {24, "SPRTRS", 0, 5, 4, -3,
       h + "     INCONSISTENCY IN CONTROL DATA\n"
           "     ORDER OF B, C IS GIVEN AS :            4\n"
           "     ORDER OF A IS GIVEN AS    :            5\n"
           " ORDER OF B,C MUST BE GREATER THAN OR EQUAL TO ORDER OF A\n"},
      {25, "SPRTRS", 9, 3, 0, -3,
       h + "     OPTION IFLAG IS SET TO AN ILLEGAL VALUE\n"
           "     THE VALUE IS :            9\n"
           "     NUMBER OF COLUMNS IN RECTANGULAR MATRIX :           3\n"},
      {26, "SPRTRS", 4, 0, 0, -3,
       h + "     OPTION KSA IS SET TO AN ILLEGAL VALUE\n     THE VALUE IS :            4\n"},
      {30, "SPRTRS", 0, 0, 0, -3,
       h + "     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n\n"},
      {31, "SPRTRS", 0, 0, 0, -3, h + "     MSICA, AND/OR IWORK: NOT GREAT ENOUGH\n\n"},
      {32, "SPRTRS", 0, 0, 0, -3,
       h + "     MSICA: NOT GREAT ENOUGH, PROBABLY CAUSED BY CORRUPTED ZUR CONTROL STRUCTURES\n\n"},
      {33, "SPRTRS", 0, 0, 0, -3, h + "     MTREES, AND/OR IWORK: NOT GREAT ENOUGH\n\n"},
      {34, "SPRTRS", 0, 0, 0, -3, h + "     IWORK: NOT GREAT ENOUGH\n\n"},
      {35, "SPRTRS", 0, 0, 0, -3,
       h + "     MSICA/MTREES/MSIFA, AND/OR IWORK: NOT GREAT ENOUGH\n\n"},
      {36, "SPRTRS", 0, 0, 0, -3,
       h + "     MTREES/MSIFA/SM, AND/OR IWORK/RWORK: NOT GREAT ENOUGH\n\n"},
      {37, "SPRTRS", 0, 0, 0, -3,
       h + "     MTREES/MSIFA/SM/B, AND/OR IWORK/RWORK: NOT GREAT ENOUGH\n\n"},
      {38, "SPRTRS", 0, 0, 0, -3, h + "     MTREES/MSIFA: NOT GREAT ENOUGH\n\n"},
      {40, "SPRTRS", 0, 17, -10, -3,
       h + "     INSUFFICIENT REAL WORKSPACE, CHECK SPR CONTROL STRUCTURES\n\n"
           "     OCCURED IN EQUATION:          17\n\n"},
      {40, "SPRTRS", 0, 17, -40, -3,
       h + "     INSUFFICIENT REAL WORKSPACE, CHECK SPR CONTROL STRUCTURES\n\n"
           "     OCCURED IN EQUATION:          17\n\n"},
      {40, "SPRTRS", 0, 17, -20, -3,
       h + "     INSUFFICIENT SPACE FOR FACTORS, CHECK SPR CONTROL STRUCTURES\n\n"
           "     OCCURED IN EQUATION:          17\n\n"},
      {40, "SPRTRS", 0, 17, -30, -3,
       h + "     ABSOLUTE PIVOT VALUE REDUCED TO SIZE LESS THAN OR EQUAL TO THE THRESHOLD"
           " VALUE GIVEN BY TOL(1)\n\n"
           "     OCCURED IN EQUATION:          17\n\n"},
      {40, "SPRTRS", 0, 17, -50, -3, h + "     OCCURED IN EQUATION:          17\n\n"},
      {57, "SPRTRS", 0, 8, 3, -3,
       h + "     INCORRECT VALUE OF ARGUMENT NSV (=     3)\n"
           "     FOR ELEMENT            8\n"},
      {45, "SPRTRS", 1, 2, 3, -3, h},
      // Warning.
      {60, "SPRFC1", 0, 0, 2, 1,
       kBlank3 + " ** WARNING FROM  H O B / SPR  LIBRARY ROUTINESPRFC1\n\n"
                 "     THE STIFFNESS MATRIX IS NOT POSITIVE DEFINITE\n"
                 "     THERE ARE :            2    NEGATIVE PIVOTS\n"},
  };
  for (const auto& c : cases) {
    // The unit goes before the status; both are plain integers, so swapping them would still
    // compile.
    SPRERR(c.code, c.name, c.i1, c.i2, c.i3, kSparseControlOut, c.ierr);
    // Each comparison expects the text of one call alone, so printed() must not return earlier
    // output again. The i3 in the failure note tells the code 40 rows apart.
    EXPECT_EQ(printed(), c.text) << "code " << c.code << " i3 " << c.i3;
  }
}

TEST_F(SparseMessages, NothingIsPrintedWithoutAUnitOrWithoutAStatus) {
  // Code 30 does have a text, so silence must come from the unit (0, then -6) or from the zero
  // status in the third call.
  SPRERR(30, "SPRTRS", 0, 0, 0, 0, -1);
  SPRERR(30, "SPRTRS", 0, 0, 0, -6, -1);
  SPRERR(30, "SPRTRS", 0, 0, 0, kSparseControlOut, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(SparseMessages, ARoutineRefusesAfterAFailedOneAndNamesItselfInTheStatusWord) {
  std::vector<std::int32_t> mspar(kMsparLength, 0);
  std::int32_t ierr = 0;
  mspar[0] = 3;  // the last routine ran well
  EXPECT_TRUE(spr_status_cleared(mspar.data(), kSprNumberSMB, "SPRSMB", kSparseControlOut, ierr));
  EXPECT_EQ(mspar[0], 3);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");

  mspar[0] = -2;  // the ordering failed
  // The old -2 is overwritten by the negated number of the refusing routine, here -4, so the word
  // no longer tells which routine failed first.
  EXPECT_FALSE(spr_status_cleared(mspar.data(), kSprNumberSMB, "SPRSMB", kSparseControlOut, ierr));
  EXPECT_EQ(mspar[0], -4);
  EXPECT_EQ(ierr, -1);
  // The flag printed is ierr, -1, and not the status word -4.
  EXPECT_EQ(printed(), spr_header_sparse_control("SPRSMB", "  -1") +
                           "     ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED\n\n");
  // The chain goes on: the next routine names itself in turn.
  EXPECT_FALSE(spr_status_cleared(mspar.data(), kSprNumberDG1, "SPRDG1", 0, ierr));
  // Starts from the -4 left by the refusal above. Unit 0 silences the message, but the status word
  // is still updated.
  EXPECT_EQ(mspar[0], -66);
}

TEST_F(SparseMessages, SizeLineShowsGivenAndNeededLengths) {
  // Both lengths are printed eight characters wide.
  spr_too_small("MSICA", 10, 120, kSparseControlOut);
  // Unit 0 suppresses the line even though 1 is less than 2.
  spr_too_small("SM", 1, 2, 0);
  EXPECT_EQ(printed(), "\nMSICA too small      10     120\n");
}

TEST(SparseControl, DofnodFindsTheNodeAndLocalDof) {
  // Node i owns equations madof[i-1] up to madof[i] - 1: node 1 has 1 to 6, node 3 has 7 to 9, and
  // the final 10 is one past the end.
  const std::vector<std::int32_t> madof{1, 7, 7, 10};  // node 2 has no dofs
  // DOFNOD returns these external numbers, not the node's position.
  const std::vector<std::int32_t> mnpex{101, 102, 103};
  struct Case {
    std::int32_t nnod, dof, ldof, node;
  };
  // Equation 7 is the delicate one: nodes 2 and 3 both start there, and the empty node 2 must be
  // passed over, giving node 103 and local DOF 7 - 7 + 1 = 1. Equations 0 and 10 lie outside the
  // range, and a model without nodes finds nothing; these give zero for both results.
  const Case cases[] = {{3, 1, 1, 101}, {3, 6, 6, 101}, {3, 7, 1, 103}, {3, 9, 3, 103},
                        {3, 10, 0, 0},  {3, 0, 0, 0},   {0, 1, 0, 0}};
  for (const auto& c : cases) {
    // Starting from -5 shows that DOFNOD really writes the zeros when nothing is found.
    std::int32_t ldof = -5, node = -5;
    DOFNOD(madof.data(), mnpex.data(), c.nnod, c.dof, ldof, node);
    EXPECT_EQ(ldof, c.ldof) << c.dof;
    EXPECT_EQ(node, c.node) << c.dof;
  }
}

}  // namespace
}  // namespace zanto
