// Material records written back in the structural file format: the exact
// layout of a group, the order by external number, the spring form chosen
// by the off-diagonal terms, the warning for materials that cannot be
// written, and the records read back by the material readers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/qaf/material_writer.h"
#include "formats/qaf/qaf_materials.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

constexpr int kMapr = 83;

class MaterialWriter : public SizingDeck {
 protected:
  // Materials by (external number, kind, parameters).
  struct Material {
    std::int32_t id;
    std::int32_t kind;
    RV p;
  };
  std::string write(const std::vector<Material>& ms, int& ierr) {
    const int nma = static_cast<int>(ms.size());
    mexmat.clear();
    matyp.clear();
    tmapa.assign(static_cast<std::size_t>(kMapr * nma), 0.0);
    for (std::size_t k = 0; k < ms.size(); ++k) {
      mexmat.push_back(ms[k].id);
      matyp.push_back(ms[k].kind);
      for (std::size_t c = 0; c < ms[k].p.size(); ++c) tmapa[k * kMapr + c] = ms[k].p[c];
    }
    IV ids(ms.size()), iorder(ms.size());
    print_file();
    UWRMAT(nma, kMapr, mexmat.data(), matyp.data(), tmapa.data(), ids.data(), iorder.data(),
           kPrint, ierr);
    return print_file();
  }
  IV mexmat, matyp;
  RV tmapa;
};

TEST_F(MaterialWriter, ElasticGroupLayout) {
  int ierr = 0;
  const std::string out = write({{7, 10, {2.1e11, 0.3, 0.0, 7850, 1.2e-5}}}, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(out,
            "'\n"
            "'            Mat  ID  MaTyp    E-mod       Poiss     Dummy      Density   ThermX  \n"
            " MATERIAL         7  Elastic  2.100E+11  3.000E-01  0.000E+00  7.850E+03  1.200E-05\n");
}

TEST_F(MaterialWriter, OrderSpringFormsAndMissingMaterials) {
  RV diag(36, 0.0), full(36, 0.0);
  diag[0] = 1e6;
  diag[1] = 1e-7;   // below the threshold: still diagonal
  diag[17] = 5.0;   // parameter 18 does not count
  full[0] = 1e6;
  full[1] = 1e-5;
  int ierr = 0;
  const std::string out = write({{30, 10, {1, 0, 0, 0, 0}},
                                 {10, 10, {2, 0, 0, 0, 0}},
                                 {20, 10, {3, 0, 0, 0, 0}},
                                 {4, 5, diag},
                                 {5, 5, full},
                                 {6, 7, {1}},          // AMATRIX: no record
                                 {8, 18, {2, 1, 1, 1}},  // a Bearing that is not linear
                                 {9, 29, {}}},
                                ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "# WARNING from UWRMAT: Materials missing ! \n");
  const auto p10 = out.find(" MATERIAL        10"), p20 = out.find(" MATERIAL        20"),
             p30 = out.find(" MATERIAL        30");
  EXPECT_LT(p10, p20);
  EXPECT_LT(p20, p30);
  EXPECT_NE(p30, std::string::npos);
  EXPECT_NE(out.find(" SPRIDIAG         4    1.00000E+06    0.00000E+00    0.00000E+00\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" SPRIFULL         5\n          1.00000E+06  1.00000E-05"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("Bearing"), std::string::npos);
  EXPECT_EQ(out.find("         6"), std::string::npos);
}

TEST_F(MaterialWriter, RecordsReadBack) {
  RV curve(83, 0.0);
  curve[0] = 4.0;  // ELPLCURV
  curve[7] = 3;
  const RV pts = {0, 0, 1e6, 0.01, 1.5e6, 0.05};
  for (std::size_t i = 0; i < pts.size(); ++i) curve[8 + i] = pts[i];
  RV strstrain(83, 0.0);
  strstrain[3] = 7850;
  strstrain[4] = 1.25e-5;
  strstrain[5] = -4.0;
  strstrain[6] = 2;
  strstrain[7] = 0.001;
  strstrain[8] = 210;
  strstrain[9] = 0.1;
  strstrain[10] = 355;
  const std::vector<Material> ms = {{1, 10, {2.1e11, 0.3, 0, 7850, 1.2e-5}},
                                    {2, 1, {2.1e11, 0.3, 355, 7850, 1.2e-5}},
                                    {3, 2, curve},
                                    {4, 12, {1, 2, 3, 4, 5, 6, 7}},
                                    {5, 24, {1500}},
                                    {6, 15, {2, 0.3, 1e5, 1, 2}},
                                    {7, 20, {3, 4, 1}},
                                    {8, 1, strstrain}};
  int ierr = 0;
  const std::string out = write(ms, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
  read(out);
  const int nma = static_cast<int>(ms.size());
  IV mex(ms.size()), typ(ms.size());
  RV par(static_cast<std::size_t>(kMapr * nma), 0.0);
  QAFMAT(rwa(), first(), last(), nma, kMapr, mex.data(), typ.data(), par.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file() << out;
  PROMAT(rwa(), first(), last(), nma, kMapr, mex.data(), typ.data(), par.data(), kPrint, ierr);
  ASSERT_EQ(ierr, 0) << print_file() << out;
  for (const Material& m : ms) {
    int k = 0;
    while (k < nma && mex[static_cast<std::size_t>(k)] != m.id) ++k;
    ASSERT_LT(k, nma) << m.id;
    EXPECT_EQ(typ[static_cast<std::size_t>(k)], m.kind) << m.id;
    const std::size_t count = m.kind == 1 && m.id == 8 ? 11 : m.p.size() < 12 ? m.p.size() : 14;
    for (std::size_t c = 0; c < count; ++c) {
      // Strain-stress curves read back with their own slope and yield.
      if (m.id == 8 && c < 3) continue;
      const double want = m.p[c], got = par[static_cast<std::size_t>(k) * kMapr + c];
      EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want))) << m.id << " p" << c + 1;
    }
  }
}

}  // namespace
}  // namespace zanto
