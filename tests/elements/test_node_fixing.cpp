// Automatic fixing of degrees of freedom by the kinds of connected elements.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "elements/node_fixing.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

TEST(NodeFixing, CodesFollowTheConnectedElements) {
  struct Element {
    int type;
    int model;
    int passive;
  };
  struct Case {
    const char* what;
    std::vector<Element> elements;  // the elements at one node
    I codes;                        // its boundary codes afterwards (all 0 before, code 6 = 2)
  };
  const I free = {0, 0, 0, 0, 0, 2};
  const Case cases[] = {
      {"beam of model 3", {{15, 3, 0}}, {0, 0, 0, 1, 1, 1}},
      {"beams of models 4 and 5", {{15, 4, 0}, {15, 5, 0}}, {0, 0, 0, 1, 1, 1}},
      {"plastic beam", {{15, 0, 0}}, free},
      {"beam of model 3 and plastic beam", {{15, 3, 0}, {15, 0, 0}}, free},
      {"element of type 120", {{120, 0, 0}}, {1, 1, 1, 1, 1, 1}},
      {"types 132 and 134 only", {{132, 0, 0}, {134, 0, 0}}, {1, 1, 1, 1, 1, 1}},
      {"type 133 and a passive beam", {{133, 0, 0}, {15, 3, 1}}, free},
      {"passive beams only", {{15, 3, 1}}, free},
      {"passive beam and active type 120", {{15, 3, 1}, {120, 0, 0}}, {1, 1, 1, 1, 1, 1}},
      {"no element", {}, free},
  };
  const int mxelnp = 3;
  const int nnp = static_cast<int>(std::size(cases));
  I mnelnp, melnp(static_cast<std::size_t>(nnp * mxelnp), 0), meltyp, melmod, melpas;
  I nboun;
  for (int n = 0; n < nnp; ++n) {
    mnelnp.push_back(static_cast<int>(cases[n].elements.size()));
    for (std::size_t j = 0; j < cases[n].elements.size(); ++j) {
      const Element& e = cases[n].elements[j];
      meltyp.push_back(e.type);
      melmod.push_back(e.model);
      melpas.push_back(e.passive);
      melnp[static_cast<std::size_t>(n * mxelnp) + j] = static_cast<int>(meltyp.size());
    }
    nboun.insert(nboun.end(), free.begin(), free.end());
  }
  FIXDOF(nnp, mnelnp.data(), nboun.data(), meltyp.data(), mxelnp, melnp.data(), melmod.data(),
         melpas.data());
  for (int n = 0; n < nnp; ++n) {
    EXPECT_EQ(I(nboun.begin() + 6 * n, nboun.begin() + 6 * n + 6), cases[n].codes)
        << cases[n].what;
  }
}

}  // namespace
}  // namespace zanto
