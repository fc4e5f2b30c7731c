// The load readers inside the model input processing, on the portal frame:
// weights and acceleration fields reach their arrays through INPPRO.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "setup/model_input_processing.h"
#include "support/portal_input_deck.h"

namespace zanto {
namespace {

class LoadInputWiring : public PortalInputDeck {
 protected:
  int run() {
    int flag = -99;
    INPPRO(iwa(), rwa(), first(), last(), nocc(), store_start(), flag);
    return flag;
  }
  std::vector<std::int32_t> ints(std::string_view name, int n) {
    std::int32_t e = 0;
    const std::int32_t* p = int_array_at(iwa(), name, 0, e);
    return p == nullptr ? std::vector<std::int32_t>{} : std::vector<std::int32_t>(p, p + n);
  }
  std::vector<double> reals(std::string_view name, int from, int n) {
    std::int32_t e = 0;
    const double* p = real_array_at(iwa(), rwa(), name, 0, e);
    return p == nullptr ? std::vector<double>{} : std::vector<double>(p + from, p + from + n);
  }
};

TEST_F(LoadInputWiring, WeightsOfTheStructureFileBecomeActiveRows) {
  prepare(portal("structure") + "WEIGHT -1 4 70\nWEIGHT -1 4 13 500.0 -1 2 3\n");
  ASSERT_EQ(run(), 0) << print_file();
  // The sizing books an upper bound of rows; the rows not written stay zero.
  ASSERT_GE(param("nWghPack"), 3);
  const int mx = param("MxWghtPr");
  EXPECT_EQ(reals("WGHTDATA", 0, 8), (std::vector<double>{1, 2, 13, 500.0, 0, 4, 1.0, 1}));
  EXPECT_EQ(reals("WGHTDATA", mx, 8), (std::vector<double>{1, 3, 13, 500.0, 0, 4, 1.0, 1}));
  EXPECT_EQ(reals("WGHTDATA", 2 * mx, mx), std::vector<double>(static_cast<std::size_t>(mx), 0.0));
}

TEST_F(LoadInputWiring, AccelerationFieldOfANewLoadCase) {
  prepare(portal("structure") + "ACCFIELD 99 3 1 0.0 0.0 2.0 7.5 0.0 0.0\n");
  ASSERT_EQ(run(), 0) << print_file();
  const int nldcs = param("NLDCS");
  ASSERT_GE(nldcs, 2);
  const std::vector<std::int32_t> mexloa = ints("MEXLOA", nldcs);
  const std::vector<std::int32_t> maccf = ints("MACCF_LC", nldcs);
  int j = 0;
  for (int k = 0; k < nldcs; ++k)
    if (mexloa[k] == 99) j = k;
  ASSERT_EQ(mexloa[j], 99);
  EXPECT_EQ(maccf[j], 1);
  EXPECT_EQ(reals("ACCFIELD", 0, 8), (std::vector<double>{3, 1, 0.0, 0.0, 2.0, 7.5, 0.0, 0.0}));
}

}  // namespace
}  // namespace zanto
