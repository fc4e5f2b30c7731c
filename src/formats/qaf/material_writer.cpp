// Material records of the structural file format (see material_writer.h).
#include "formats/qaf/material_writer.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "data/pointer_lists.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Marker in parameter 6 of an elastic-plastic material that carries a
// stress-strain curve (-4) or a force-plastic description (-5).
constexpr double kStressStrainCurve = -4.0;
constexpr double kForcePlastic = -5.0;

// The groups in the order they are written: the material kind, the column
// titles after the apostrophe. Kind 19 stands for the elastic-plastic
// materials with a stress-strain curve (kind 1 in the model).
struct Group {
  int kind;
  std::string_view titles;
};
constexpr Group kGroups[] = {
    {10, "            Mat  ID  MaTyp    E-mod       Poiss     Dummy      Density   ThermX  "},
    {1, "            Mat  ID     E-mod       Poiss     Yield      Density     ThermX  "},
    {19, "            Mat  ID  MaTyp       Density     ThermX    { Strain  Stress ... }"},
    {5, "            Mat  ID          S P R I N G    C H A R."},
    {2, "            Mat  ID               P           Delta "},
    {3, "            Mat  ID          S P R I N G    R E F S."},
    {12, "            Mat  ID  MaTyp    { Data ............ }"},
    {18, "            Mat  ID  MaTyp  Opt     S11/S44    S22/S55    S33/S66"},
    {21, "            Mat  ID  MaTyp                     "},
    {24, "            Mat  ID  MaTyp       Mass "},
    {15, "            Mat  ID  MaTyp Type     Fric    Stif      FricDof  ForcDof"},
    {20, "            Mat  ID  MaTyp      nRAO_Per  nRAO_Dir   RAOTyp"},
    {26, "            Mat  ID  MaTyp      nNLDof   StfLin "},
};

// The group a material is written in; 0 when it is not written.
int group_of(int type, const double* p) {
  if (type == 1) {
    if (p[5] == kForcePlastic) return 0;
    return p[5] == kStressStrainCurve ? 19 : 1;
  }
  if (type == 18) return std::lround(p[0]) == 1 ? 18 : 0;
  for (const Group& g : kGroups)
    if (g.kind == type && type != 19) return type;
  return 0;
}

void heading(int lpu, std::string_view titles) {
  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'" + std::string(titles));
}

// The record(s) of material number id with parameters p.
void write_material(int lpu, int kind, std::int32_t id, const double* p, int nma,
                    const std::int32_t* mexmat) {
  auto pv = [&](int k) { return p[k - 1]; };
  const std::string material = Edit(" MATERIAL ").i(id, 9).str();
  switch (kind) {
    case 10: {
      Edit e(material + "  Elastic");
      for (int k = 1; k <= 5; ++k) e.e(pv(k), 11, 3);
      unit_write_line(lpu, e.str());
      break;
    }
    case 1: {
      Edit e(Edit(" MISOIEP  ").i(id, 9).str());
      for (int k = 1; k <= 5; ++k) e.e(pv(k), 12, 3);
      unit_write_line(lpu, e.str());
      break;
    }
    case 19: {
      unit_write_line(lpu, Edit(material + "  StrStrai").e(pv(4), 11, 3).e(pv(5), 11, 3).str());
      const long points = std::lround(pv(7));
      for (long i = 0; i < points; ++i)
        unit_write_line(lpu, Edit().x(25).e(pv(8 + 2 * static_cast<int>(i)), 15, 5)
                                 .e(pv(9 + 2 * static_cast<int>(i)), 15, 5)
                                 .str());
      break;
    }
    case 5: {
      double off = 0.0;
      for (int k : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17}) off += std::fabs(pv(k));
      if (off < static_cast<double>(1.0e-6f)) {
        unit_write_line(lpu, Edit(" SPRIDIAG ").i(id, 9).e(pv(1), 15, 5).e(pv(8), 15, 5)
                                 .e(pv(15), 15, 5).str());
        unit_write_line(lpu, Edit().x(19).e(pv(22), 15, 5).e(pv(29), 15, 5).e(pv(36), 15, 5)
                                 .str());
      } else {
        unit_write_line(lpu, Edit(" SPRIFULL ").i(id, 9).str());
        for (int row = 0; row < 6; ++row) {
          Edit e;
          e.x(8);
          for (int c = 1; c <= 6; ++c) e.e(pv(6 * row + c), 13, 5);
          unit_write_line(lpu, e.str());
        }
      }
      break;
    }
    case 2: {
      const bool elpl = static_cast<long>(pv(1)) == 4;
      unit_write_line(lpu, Edit(elpl ? " ELPLCURV " : " HYPELAST ").i(id, 9).str());
      const long points = static_cast<long>(pv(8));
      for (long i = 0; i < points; ++i)
        unit_write_line(lpu, Edit().x(25).e(pv(9 + 2 * static_cast<int>(i)), 15, 5)
                                 .e(pv(10 + 2 * static_cast<int>(i)), 15, 5)
                                 .str());
      break;
    }
    case 3: {
      Edit e(Edit(" MREF     ").i(id, 9).str());
      for (int k = 1; k <= 6; ++k) {
        const long in = std::lround(pv(k));
        e.i(in >= 1 && in <= nma ? mexmat[in - 1] : 0, 9);
      }
      unit_write_line(lpu, e.str());
      break;
    }
    case 12: {
      Edit e(material + "  CompS  ");
      for (int k = 1; k <= 7; ++k) e.e(pv(k), 11, 3);
      unit_write_line(lpu, e.str());
      break;
    }
    case 18:
      unit_write_line(lpu, Edit(material + "  Bearing" + " Lin  ").e(pv(2), 11, 3)
                               .e(pv(3), 11, 3).e(pv(4), 11, 3).str());
      unit_write_line(lpu, Edit().x(34).e(pv(5), 11, 3).e(pv(6), 11, 3).e(pv(7), 11, 3).str());
      break;
    case 21:
      unit_write_line(lpu, material + "  LoadElem ");
      break;
    case 24:
      unit_write_line(lpu, Edit(material + "  Equipment").e(pv(1), 12, 3).str());
      break;
    case 15: {
      const long t = std::lround(pv(1));
      const std::string_view word = t == 1 ? " Tens " : t == 2 ? " Comp " : t == 3 ? " Symm "
                                                                                   : " ???? ";
      unit_write_line(lpu, Edit(material + "   Fric ").a(word).f(pv(2), 8, 3).e(pv(3), 11, 3)
                               .i(std::lround(pv(4)), 8).i(std::lround(pv(5)), 8).str());
      break;
    }
    case 20:
      unit_write_line(lpu, Edit(material + "   RAO  ").i(std::lround(pv(1)), 10)
                               .i(std::lround(pv(2)), 10).i(std::lround(pv(3)), 10).str());
      break;
    case 26: {
      const long dofs = std::lround(pv(1));
      unit_write_line(lpu, Edit(material + "   PlSpri").i(dofs, 8).x(2).e(pv(2), 11, 3).str());
      heading(lpu, "    NLDof   dy(ty)     Py(My)       du         Pu          df");
      for (long d = 0; d < dofs; ++d) {
        const int b = 3 + 6 * static_cast<int>(d);
        Edit e;
        e.i(std::lround(pv(b)), 8);
        for (int k = 1; k <= 5; ++k) e.e(pv(b + k), 12, 3);
        unit_write_line(lpu, e.str());
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

void UWRMAT(int nma, int mxmapr, const std::int32_t* mexmat, const std::int32_t* matyp,
            const double* tmapa, std::int32_t* ids, std::int32_t* iorder, int lpu, int& ierr) {
  ierr = 0;
  auto params = [&](int k) { return tmapa + static_cast<std::ptrdiff_t>(mxmapr) * (k - 1); };
  int written = 0;
  for (int k = 1; k <= nma; ++k)
    if (group_of(matyp[k - 1], params(k)) != 0) ++written;
  if (written < nma) unit_write_line(lpu, "# WARNING from UWRMAT: Materials missing ! ");
  for (const Group& g : kGroups) {
    int m = 0;
    for (int k = 1; k <= nma; ++k)
      if (group_of(matyp[k - 1], params(k)) == g.kind) ids[m++] = mexmat[k - 1];
    if (m == 0) continue;
    if (g.kind != 26) heading(lpu, g.titles);
    for (int r = 1; r <= m; ++r) {
      const int at = IRANKP(ids, m, r);
      const int k = at >= 1 ? IPOSIN(ids[at - 1], mexmat, nma) : 0;
      if (k < 1) {
        unit_write_line(lpu, "*** ERROR IN UWRMAT ***");
        ierr = -1;
        return;
      }
      iorder[r - 1] = k;
      if (g.kind == 26) heading(lpu, g.titles);
      write_material(lpu, g.kind, mexmat[k - 1], params(k), nma, mexmat);
    }
  }
}

}  // namespace zanto
