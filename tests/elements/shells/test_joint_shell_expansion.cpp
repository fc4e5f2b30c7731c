// Joint-shell expansion: the failure report of its services, the refusal of
// too many brace groups, and a model without shell joints.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "elements/shells/joint_shell_expansion.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

class JointShellExpansion : public SizingDeck {
 protected:
  // Every array EXPADA finds by name, ten items each.
  void book_arrays() {
    std::int32_t e = 0, at = 0;
    for (const char* name : {"MNPC", "MPMNPC", "MSHEBR", "MCHELM", "MELMAT", "MELGEO", "MELECC",
                             "MEXECC", "MSHPAR", "MBRGRP", "MPBRDA", "MNPEX", "MELEX"})
      ARBOOK(iwa(), name, at, 10, "STRU", "IN", kPrint, e);
    for (const char* name : {"TCOORD", "ECC", "SHEDAT", "TMAPA", "TCRGEO", "RELPA", "BRDATA"})
      ARBOOK(iwa(), name, at, 10, "STRU", "RE", kPrint, e);
    ASSERT_EQ(e, 0);
  }
  int expand() {
    int ierr = 0;
    EXPADA(iwa(), rwa(), first(), last(), kPrint, ierr);
    return ierr;
  }
  static std::string tail(const std::string& text, const std::string& end) {
    return text.size() >= end.size() ? text.substr(text.size() - end.size()) : text;
  }
};

TEST_F(JointShellExpansion, KeyNodesFailWithTheServiceNamed) {
  I mshebr(40, 0), mnenod(2, 0), mchelm(3, 0), counter(1000, 0), mnelnp(20, 0), melnp(20, 0);
  I meltyp = {15, 15, 15, 15};
  for (int trace : {0, 1}) {
    int ierr = 0;
    UPKEY2(mshebr.data(), mnenod.data(), mchelm.data(), counter.data(), mnelnp.data(),
           melnp.data(), 4, meltyp.data(), 4, 1, 5, 1, 13, 0, trace, kPrint, ierr);
    EXPECT_EQ(ierr, -1);
    const std::string printed = print_file();
    EXPECT_NE(printed.find("ADDKEY is not available in this build"), std::string::npos);
    EXPECT_EQ(tail(printed, "\n*** ERROR IN UPKEY2 ***\n      ERROR RETURN FROM ADDKEY\n"
                            "      LEAVING UPKEY2\n\n\n"),
              "\n*** ERROR IN UPKEY2 ***\n      ERROR RETURN FROM ADDKEY\n"
              "      LEAVING UPKEY2\n\n\n");
    EXPECT_EQ(printed.find("**** ENTERING ROUTINE  -  U P K E Y 2    \n") == 0, trace == 1);
    EXPECT_EQ(meltyp, (I{15, 15, 15, 15}));
  }
}

TEST_F(JointShellExpansion, JointWithoutChordFailsAtTheAxesStep) {
  book_arrays();
  set_param("MxBrace", 12);
  ModelSizes& z = sizcom();
  z.NSHELL = 1;
  z.NEL = 4;
  z.NNP = 5;
  z.NSHSIZ = 0;
  EXPECT_EQ(expand(), -1);
  const std::string printed = print_file();
  // No brace groups: the topology step finds none and the joint's stiffness
  // block of one node is counted; the joint names no chord element.
  EXPECT_NE(printed.find("CHORD-ELEMENT NOT CONNECTED TO ACTUAL CHORD-NODE"), std::string::npos)
      << printed;
  EXPECT_EQ(tail(printed, "\n*** ERROR IN EXPADA ***\n      ERROR RETURN FROM COOSHE\n"
                          "      LEAVING EXPADA\n\n\n"),
            "\n*** ERROR IN EXPADA ***\n      ERROR RETURN FROM COOSHE\n"
            "      LEAVING EXPADA\n\n\n");
  EXPECT_EQ(z.NSHSIZ, 36);
}

TEST_F(JointShellExpansion, MoreThanTwelveBraceGroupsAreRefusedFirst) {
  book_arrays();
  set_param("MxBrace", 13);
  sizcom().NSHELL = 1;
  EXPECT_EQ(expand(), -1);
  EXPECT_EQ(print_file(), "\n*** ERROR IN EXPADA ***\n");
}

TEST_F(JointShellExpansion, NoJointsNothingToDo) {
  book_arrays();
  set_param("MxBrace", 4);
  sizcom().NSHELL = 0;
  EXPECT_EQ(expand(), 0);
  EXPECT_EQ(print_file(), "");
  EXPECT_EQ(sizcom().NSHSIZ, 0);
}

}  // namespace
}  // namespace zanto
