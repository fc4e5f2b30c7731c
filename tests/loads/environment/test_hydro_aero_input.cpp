// The hydrodynamic and aerodynamic input: input of the parts this build
// does not carry is refused, naming the routine, before anything is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/identifier_vocabulary.h"
#include "loads/environment/hydro_aero_input.h"
#include "support/named_work_array.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

class HydroAeroInput : public SizingDeck {};

// A model flagged for the irregular-wave table (IRRWSW 1) whose wave
// records hold no type-7 record has no load-case set to build it in: the
// driver fails before anything is written, instead of building the table
// in words that are not the set.
TEST_F(HydroAeroInput, IrregularWaveTableWithoutItsRecordFails) {
  start_up();
  read("");
  set_param("IRRWSW", 1);
  set_param("IpIrrwIW", 9);
  int ierr = 0;
  Pro_Hydro_and_Aero(iwa(), rwa(), first(), last(), kPrint, ierr);
  EXPECT_EQ(ierr, -1);
  const std::string out = print_file();
  EXPECT_NE(out.find("*** ERROR IN Pro_Hydro_and_Aero ***"), std::string::npos) << out;
  EXPECT_EQ(out.find("is not available in this build"), std::string::npos) << out;
}

// One submerged pipe (D 1.0) from -20 to -10 with an internal flow in each
// of two load cases, 900 and then 1100 kg/m3; no "WAVEDATA" record.
TEST(HydroAeroDriver, PipeFlowDensityOfTheLastLoadCaseAndNoWaveProfile) {
  NamedWorkArray wa;
  for (auto [name, v] : {std::pair<const char*, int>{"NEL", 1}, {"NNP", 2}, {"NGE", 1}, {"NMA", 1},
                         {"MXGEPR", 12}, {"MXHYDP", 46}, {"NLDCS", 2}, {"MxFlowPr", 2},
                         {"nPipFlow", 2}, {"nWavData", 0}}) {
    wa.put(name, v);
  }
  wa.put_real("SurLev", 0.0);
  wa.put_real("CrestMax", 5.0);
  wa.put_real("Z_MUD", -100.0);
  const std::vector<std::int32_t> one = {1};
  for (const char* name : {"MELEX", "MELGEO", "MSUTYP", "MEXGEO", "MELMAT", "MEXMAT"}) {
    wa.book(name, one);
  }
  wa.book("MELTYP", std::vector<std::int32_t>{15});
  wa.book("MNPC", std::vector<std::int32_t>{1, 2});
  wa.book("MPMNPC", std::vector<std::int32_t>{1, 3});
  wa.book("MELECC", std::vector<std::int32_t>{0, 0});
  std::vector<double> tsugeo(12, 0.0);
  tsugeo[1] = 1.0, tsugeo[2] = 0.02;
  wa.book("TSUGEO", tsugeo);
  wa.book("TCOORD", std::vector<double>{0, 0, -20, 0, 0, -10});
  wa.book("ECC", std::vector<double>(9, 0.0));
  wa.book("TWLHYD", std::vector<double>(46, 0.0));
  wa.book("MPFLOWLO", std::vector<std::int32_t>{1, 2, 3});
  wa.book("MELFLOW", std::vector<std::int32_t>{1, 0, 1, 0});
  wa.book("FLOWDATA", std::vector<double>{0.0, 900.0, 0.0, 1100.0});
  wa.book("MEL2KIN", std::vector<std::int32_t>{7});
  wa.book("WAVLOFOR", std::vector<double>(4, -5.0));
  std::vector<std::int32_t> first(static_cast<std::size_t>(NUMIDS()), 0), last = first;
  int ierr = 0;
  Pro_Hydro_and_Aero(wa.iw(), wa.rw(), first.data(), last.data(), 0, ierr);
  ASSERT_EQ(ierr, 0);
  const std::vector<double> tw = wa.reals("TWLHYD", 46);
  EXPECT_EQ(tw[0], 1.0);
  EXPECT_EQ(tw[15], 1100.0);
  // The load-profile tables keep what the allocation gave them.
  EXPECT_EQ(wa.ints("MEL2KIN", 1)[0], 7);
  EXPECT_EQ(wa.reals("WAVLOFOR", 1)[0], -5.0);
}

}  // namespace
}  // namespace zanto
