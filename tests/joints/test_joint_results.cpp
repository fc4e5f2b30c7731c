// Joint connection results after a converged step: a model without joint
// connections has nothing to store; connections the arrays were not booked
// for are refused.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "joints/joint_results.h"
#include "support/element_model.h"
#include "support/named_work_array.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

class JointResults : public ElementModel {};

TEST_F(JointResults, WithoutConnectionsNothingIsStoredAndTheStatusStays) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  for (const int nconnect : {0, -1}) {
    put("nConnect", nconnect);
    int ierr = 3;
    Jnt_Res00(iw(), rw(), kLpu, ierr);
    EXPECT_EQ(ierr, 3) << nconnect;
  }
  EXPECT_EQ(printed(), "");
}

// Every array is looked up, also when there are no connections: a missing
// one fails with the line in the message store.
using JointResultsLookUp = TerminalTest;

TEST_F(JointResultsLookUp, AMissingArrayFailsAlsoWithoutConnections) {
  const char* const ints[] = {"MATYP", "MELMAT", "MJCD",  "MPMJCD", "MNPC",
                              "MPMNPC", "MPEVEC", "MELEX", "MNPEX"};
  const char* const reals[] = {"CONNRES", "TMAPA", "TFLE", "UL", "RELPA"};
  std::vector<std::string> names(std::begin(ints), std::end(ints));
  names.insert(names.end(), std::begin(reals), std::end(reals));
  for (const std::string& missing : names) {
    NamedWorkArray a(200000, kUnitTerminalOut);
    for (const char* name : {"NEL", "NNP", "MxConRes", "MxMaPr", "MxElRe"}) a.put(name, 1);
    a.put("nConnect", 0);
    for (const char* name : ints)
      if (name != missing) a.book(name, std::vector<std::int32_t>{0});
    for (const char* name : reals)
      if (name != missing) a.book(name, std::vector<double>{0.0});
    printed();
    int ierr = 3;
    Jnt_Res00(a.iw(), a.rw(), kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -1) << missing;
    const std::string out = printed();
    EXPECT_NE(out.find("*** ERROR IN Jnt_Res00 ***"), std::string::npos) << missing << out;
  }
  // All arrays there: nothing to do without connections.
  NamedWorkArray a(200000, kUnitTerminalOut);
  for (const char* name : {"NEL", "NNP", "MxConRes", "MxMaPr", "MxElRe"}) a.put(name, 1);
  a.put("nConnect", 0);
  for (const char* name : ints) a.book(name, std::vector<std::int32_t>{0});
  for (const char* name : reals) a.book(name, std::vector<double>{0.0});
  int ierr = 3;
  Jnt_Res00(a.iw(), a.rw(), kUnitTerminalOut, ierr);
  EXPECT_EQ(ierr, 3);
}

TEST_F(JointResults, ConnectionsBeyondTheBookedRecordsAreRefused) {
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}});
  put("nConnect", 1);  // the arrays were booked for none
  int ierr = 0;
  Jnt_Res00(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN Jnt_Res00 ***"), std::string::npos) << out;
}

}  // namespace
}  // namespace zanto
