// The ship-impact contribution of a time step with stand-in impact
// routines: contact states and their terminal lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/step_load_generators.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

double g_ship_impact_penetration = 0.0;

void ship_impact_steps_impact(std::int32_t*, double*, double, double, double& p, int& nhitfo,
                              int&, int, int&) {
  p = g_ship_impact_penetration;
  nhitfo = 1;
}
void ship_impact_steps_update(std::int32_t*, double*, double* cload, int, int, int, int&) {
  cload[0] += 1.0;
}
void ship_impact_steps_velo(std::int32_t*, double*, double, int, int&) {}

class ShipImpactSteps : public SizingDeck {
 protected:
  void SetUp() override {
    SizingDeck::SetUp();
    std::int32_t ip = 0, err = 0;
    ARBOOK(iwa(), "HITFOR", ip, 2 * 12, "SKIP", "RE", kPrint, err);
    ARBOOK(iwa(), "MHITFO", ip, 4, "SKIP", "IN", kPrint, err);
    ASSERT_EQ(err, 0);
    set_param("NSI", 1);
    set_param("NNP", 2);
    set_param("ISIFLG", 0);
    set_param("IPENTR", 0);
    int pst = 0;
    PTTSTR(mstru(), "PentrMax", 0.0, kPrint, pst);
    PTTSTR(mstru(), "Time", 0.0, kPrint, pst);
    terminal();
  }
  int step(double p) {
    g_ship_impact_penetration = p;
    ShipImpactRoutines r;
    r.SI_Impact = ship_impact_steps_impact;
    r.SI_LoadUpd = ship_impact_steps_update;
    r.SI_Velo = ship_impact_steps_velo;
    std::vector<double> cload(12, 0.0);
    int ierr = 0;
    Load_SI(iwa(), rwa(), cload.data(), 0.1, r, kPrint, ierr);
    EXPECT_EQ(cload[0], 1.0);
    return ierr;
  }
};

TEST_F(ShipImpactSteps, ContactStatesAndTheirTerminalLines) {
  struct Step {
    double p;
    int state;
    std::string terminal;
  };
  const std::string pad(68, ' ');
  const std::vector<Step> steps{{0.0, 0, ""},
                                {0.2, 1, pad + "New Contact\n"},
                                {0.3, 1, ""},
                                {0.1, -1, ""},
                                {0.2, 1, ""},
                                {0.1, -1, ""},
                                {0.0, 0, pad + "No  Contact\n"}};
  for (const Step& s : steps) {
    ASSERT_EQ(step(s.p), 0);
    EXPECT_EQ(param("IPENTR"), s.state) << s.p;
    EXPECT_EQ(terminal(), s.terminal) << s.p;
  }
  EXPECT_EQ(param("ISIFLG"), 1);
  EXPECT_EQ(param("NHITFO"), 1);
}

}  // namespace
}  // namespace zanto
