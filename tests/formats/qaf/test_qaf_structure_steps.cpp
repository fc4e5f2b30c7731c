// Steps between the record readers: load-carrying-only element types,
// equipment masses on their nodes, and the beam ends that keep their hinges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/qaf_structure_steps.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

TEST(QafStructureSteps, LoadCarryingOnlyTypes) {
  IV meltyp = {15, 25, 24, 15, 18};
  const IV melmat = {7, 7, 7, 8, 9};
  const IV mexmat = {8, 7}, matyp = {10, 21};
  SETLDE(5, meltyp.data(), melmat.data(), matyp.data(), mexmat.data(), 2, 1);
  EXPECT_EQ(meltyp, (IV{132, 133, 134, 15, 18}));
  // Internal numbers: material 2 is the load-carrying one.
  IV internal = {15, 25};
  const IV refs = {2, 1};
  SETLDE(2, internal.data(), refs.data(), matyp.data(), mexmat.data(), 2, 0);
  EXPECT_EQ(internal, (IV{132, 25}));
}

TEST(QafStructureSteps, EquipmentMasses) {
  const IV meltyp = {150, 151, 15}, melmat = {3, 3, 3}, mexmat = {3};
  const IV mnpc = {1, 2, 3, 4, 1, 1, 2}, mpmnpc = {1, 5, 6, 8};
  const RV tmapa = {100.0, 0, 0};
  RV tnmass(24, 0.0);
  int ierr = 0;
  LOA_0121(4, 3, meltyp.data(), melmat.data(), tmapa.data(), 3, mexmat.data(), 1, 1, mnpc.data(),
           mpmnpc.data(), tnmass.data(), -1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ((RV{tnmass[0], tnmass[1], tnmass[2], tnmass[3]}), (RV{125, 125, 125, 0}));
  EXPECT_EQ((RV{tnmass[6], tnmass[20], tnmass[21]}), (RV{25, 25, 0}));
  const IV missing = {4, 3, 3};
  LOA_0121(4, 3, meltyp.data(), missing.data(), tmapa.data(), 3, mexmat.data(), 1, 1, mnpc.data(),
           mpmnpc.data(), tnmass.data(), -1, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
