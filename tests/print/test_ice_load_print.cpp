// The ice-load print: one block per ice load of every load case with ice
// loads, the thickness by shape, the parameters of the ice material model,
// and nothing for an ice load of another type or shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/process_records.h"
#include "platform/edit.h"
#include "print/environment_prints.h"
#include "print/input_topic_prints.h"
#include "support/element_model.h"

namespace zanto {
namespace {

// An ice load record: type, material 1, temperature -10, shape, centre
// (1, 2, 3), values 8-10 as given, drag and shear coefficients 0.7, 0.3.
std::vector<double> ice_record(int type, int shape, double v8, double v9, double v10) {
  std::vector<double> r(20, 0.0);
  r[0] = type, r[1] = 1, r[2] = -10, r[3] = shape;
  r[4] = 1, r[5] = 2, r[6] = 3;
  r[7] = v8, r[8] = v9, r[9] = v10;
  r[15] = 0.7, r[16] = 0.3;
  return r;
}

std::string ice_value_line(const char* label, double v) {
  return Edit().x(10).a(label).f(v, 12, 3).str() + "\n";
}

class IceLoadPrint : public ElementModel {
 protected:
  std::string data(const std::vector<double>& rec, const std::vector<double>& material) {
    const std::int32_t mexmat[] = {77};
    std::vector<double> tmapa(20, 0.0);
    for (std::size_t k = 0; k < material.size(); ++k) tmapa[k] = material[k];
    int ierr = 0;
    Pri_IceData(4, rec.data(), 20, mexmat, tmapa.data(), kLpu, ierr);
    EXPECT_EQ(ierr, 0);
    return printed();
  }
};

TEST_F(IceLoadPrint, CircularAndQuadrilateralIce) {
  struct Case {
    const char* name;
    int shape;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"circular: thickness from value 9",
       1,
       {ice_value_line(" Ice Thickness          :", 0.9),
        ice_value_line(" Ice Diameter           :", 8.0),
        ice_value_line(" Drag  Coeff.           :", 0.7),
        "           Ice Shape              : Circular Drift Ice           \n"}},
      {"quadrilateral: thickness from value 10",
       2,
       {ice_value_line(" Ice Thickness          :", 10.0),
        ice_value_line(" Ice Dim in X-dir       :", 8.0),
        ice_value_line(" Ice Dim in Y-dir       :", 0.9),
        "           Ice Shape              : Quadrilateral Drift Ice      \n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = data(ice_record(1, c.shape, 8.0, 0.9, 10.0), {1, 0.9, 2.5, 3.0, 4.0});
    for (const std::string& line : c.lines)
      EXPECT_NE(out.find(line), std::string::npos) << line << out;
    EXPECT_NE(out.find("           Load Case Number       :         4\n"), std::string::npos);
    EXPECT_NE(out.find("           Ice Load Type          : Quasistatic Ice "
                       "Pressure     \n"),
              std::string::npos);
    EXPECT_NE(out.find("           Ice Material ID        :        77\n"), std::string::npos);
    EXPECT_NE(out.find("           Ice Center(XYZ)        :       1.000       "
                       "2.000       3.000\n"),
              std::string::npos);
  }
}

TEST_F(IceLoadPrint, MaterialModels) {
  struct Case {
    double model;
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {1, " Regional Ice Data            ", ice_value_line(" m                      :", 4.0)},
      {2, " Measured Ice Data            ", ice_value_line(" P_LF0                  :", 2.0)},
      {3, " Zonal Ice Data               ", ice_value_line(" Initial Seed           :", 14.0)},
      {7, " ..... Undefined .....", ""},
  };
  for (const Case& c : cases) {
    std::vector<double> mat = {c.model};
    for (int k = 1; k < 15; ++k) mat.push_back(k);
    const std::string out = data(ice_record(2, 1, 8, 1, 0), mat);
    EXPECT_NE(out.find("           Ice Material           :" + c.text + "\n"), std::string::npos)
        << out;
    if (!c.line.empty()) {
      EXPECT_NE(out.find(c.line), std::string::npos) << out;
    }
  }
}

TEST_F(IceLoadPrint, AnotherTypeOrShapePrintsNothing) {
  EXPECT_EQ(data(ice_record(3, 1, 8, 1, 0), {1}), "");
  EXPECT_EQ(data(ice_record(1, 3, 8, 1, 0), {1}), "");
}

TEST_F(IceLoadPrint, HeadingOnceBeforeTheFirstLoadCaseWithIce) {
  // Three load cases: none for case 1, two ice loads for case 2 (the second
  // of shape 3, not printed), one for case 3.
  build({{15, 0, {1, 2}}}, {{0, 0, 0}, {1, 0, 0}}, 3, {{"nIceLoad", 3}, {"NwIceLoa", 60}});
  ints("MATYP")[0] = 10;
  ints("MEXMAT")[0] = 5;
  reals("TMAPA")[0] = 1;
  const std::int32_t mp[] = {1, 1, 3, 4};
  const std::int32_t starts[] = {1, 21, 41};
  for (int k = 0; k < 4; ++k) ints("MPMPICLO")[k] = mp[k];
  for (int k = 0; k < 3; ++k) ints("MPICELOA")[k] = starts[k];
  const std::vector<double> recs[] = {ice_record(1, 1, 8, 1, 0), ice_record(1, 3, 8, 1, 0),
                                      ice_record(2, 2, 8, 1, 2)};
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 20; ++j) reals("TICELOAD")[20 * k + j] = recs[k][j];
  printed();
  int ierr = 0;
  Pri_IceLoad(iw(), rw(), kLpu, ierr);
  EXPECT_EQ(ierr, 0);
  const std::string out = printed();
  const std::string heading = "\n\n     ----      I C E  -  L O A D    D A T A             -----\n";
  EXPECT_EQ(out.find(heading), 0u) << out;
  EXPECT_EQ(out.find("I C E", heading.size()), std::string::npos);
  EXPECT_NE(out.find("           Load Case Number       :         2\n"), std::string::npos);
  EXPECT_NE(out.find("           Load Case Number       :         3\n"), std::string::npos);
  EXPECT_EQ(out.find("Load Case Number       :         1\n"), std::string::npos);
  // Case 2's second load (shape 3) prints nothing: two blocks in all.
  std::size_t blocks = 0;
  for (std::size_t at = out.find("Load Case Number"); at != std::string::npos;
       at = out.find("Load Case Number", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 2u);
}

}  // namespace
}  // namespace zanto
