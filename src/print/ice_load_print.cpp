// The ice-load part of the input print: per load case with ice loads, one
// block per ice load with its type, material, temperature, position,
// thickness, shape and the parameters of its ice material model.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "platform/edit.h"
#include "print/environment_prints.h"
#include "print/input_print_context.h"
#include "print/input_topic_prints.h"

namespace zanto {

namespace {

// Ice material parameters read from a material slot.
constexpr int kIceMaterialValues = 500;

std::string_view ice_load_type_text(int type) {
  return type == 1 ? " Quasistatic Ice Pressure     " : " Dynamic Ice-Struct Interact. ";
}

std::string_view ice_shape_text(int shape) {
  return shape == 1 ? " Circular Drift Ice           " : " Quadrilateral Drift Ice      ";
}

std::string_view ice_model_text(int model) {
  switch (model) {
    case 1:
      return " Regional Ice Data            ";
    case 2:
      return " Measured Ice Data            ";
    case 3:
      return " Zonal Ice Data               ";
    default:
      return " ..... Undefined .....";
  }
}

struct IceLoadLine {
  std::string_view label;
  int value;  // 1-based value of the record or of the material
};

}  // namespace

void Pri_IceData(int lc, const double* rec, int mxmapr, const std::int32_t* mexmat,
                 const double* tmapa, int lpu, int&) {
  const int type = nint(rec[0]), shape = nint(rec[3]);
  const int mat = nint(rec[1]);
  std::array<double, kIceMaterialValues> m{};
  if (mat >= 1 && tmapa != nullptr) {
    const double* slot = tmapa + static_cast<std::ptrdiff_t>(mxmapr) * (mat - 1);
    std::copy(slot, slot + std::min(mxmapr, kIceMaterialValues), m.begin());
  }
  if ((shape != 1 && shape != 2) || (type != 1 && type != 2)) return;
  const PrintLines out{lpu};
  const auto line = [&](std::string_view label) { return Edit().x(10).a(label); };
  const auto value = [&](std::string_view label, double v) { out(line(label).f(v, 12, 3)); };
  out.blank();
  out(line(" Load Case Number       :").i(lc, 10));
  out.blank();
  out(line(" Ice Load Type          :").a(ice_load_type_text(type)));
  out(line(" Ice Material ID        :").i(external_number(mexmat, mat), 10));
  value(" Ice Temperature        :", rec[2]);
  out(line(" Ice Center(XYZ)        :").f(rec[4], 12, 3).f(rec[5], 12, 3).f(rec[6], 12, 3));
  // A circular ice sheet keeps its thickness in value 9, a quadrilateral one
  // in value 10.
  value(" Ice Thickness          :", shape == 1 ? rec[8] : rec[9]);
  out.blank();
  out(line(" Ice Shape              :").a(ice_shape_text(shape)));
  if (shape == 1) {
    value(" Ice Diameter           :", rec[7]);
    value(" Drag  Coeff.           :", rec[15]);
    value(" Shear Coeff.           :", rec[16]);
  } else {
    value(" Ice Dim in X-dir       :", rec[7]);
    value(" Ice Dim in Y-dir       :", rec[8]);
  }
  const int model = nint(m[0]);
  out.blank();
  out(line(" Ice Material           :").a(ice_model_text(model)));
  static constexpr IceLoadLine kIceLoadRegional[] = {{" Gamma SG               :", 2},
                                          {" Cr                     :", 3},
                                          {" n                      :", 4},
                                          {" m                      :", 5}};
  static constexpr IceLoadLine kIceLoadMeasured[] = {{" Gamma SG               :", 2},
                                          {" P_LF0                  :", 3},
                                          {" h0                     :", 4},
                                          {" n                      :", 5}};
  static constexpr IceLoadLine kIceLoadZonal[] = {
      {" Ice breadth/thick ratio:", 2},  {" Transit. ice strength  :", 3},
      {" Brittle ice strength   :", 4},  {" Ductile-transition rate:", 5},
      {" Transition-brittle rate:", 6},  {" Brittle rate           :", 7},
      {" Standard dev coeff.    :", 8},  {" Distribution Code      :", 9},
      {" Low speed fric. coeff  :", 10}, {" High speed fricn coeff :", 11},
      {" Ise pressure coeff     :", 12}, {" Crushing length coeff1 :", 13},
      {" Crushing length coeff2 :", 14}, {" Initial Seed           :", 15}};
  const auto lines = [&](const auto& table) {
    for (const IceLoadLine& l : table) value(l.label, m[static_cast<std::size_t>(l.value - 1)]);
  };
  if (model == 1) lines(kIceLoadRegional);
  if (model == 2) lines(kIceLoadMeasured);
  if (model == 3) lines(kIceLoadZonal);
}

void Pri_IceLoad(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const int nldcs = sizcom().NLDCS;
  if (nldcs < 1) return;
  const std::int32_t* mpmpiclo = optional_int_array(iwa, "MPMPICLO");
  const std::int32_t* mpiceloa = optional_int_array(iwa, "MPICELOA");
  const double* ticeload = optional_real_array(iwa, rwa, "TICELOAD");
  if (mpmpiclo == nullptr || mpiceloa == nullptr || ticeload == nullptr) return;
  const std::int32_t* mexmat = optional_int_array(iwa, "MEXMAT");
  const double* tmapa = optional_real_array(iwa, rwa, "TMAPA");
  const PrintLines out{lpu};
  bool heading = false;
  for (int i = 1; i <= nldcs; ++i) {
    const int n = NENTRY(i, mpmpiclo);
    if (n < 1) continue;
    if (!heading) {
      heading = true;
      out.blank(2);
      out(Edit().x(5).a("----      I C E  -  L O A D    D A T A    ").a("         -----"));
    }
    for (int j = 0; j < n; ++j) {
      const int start = mpiceloa[mpmpiclo[i - 1] - 1 + j];
      int st = 0;
      Pri_IceData(i, ticeload + (start - 1), maxcom().MXMAPR, mexmat, tmapa, lpu, st);
      if (st < 0) {
        ierr = -1;
        MSGSTO(lpu, -1, "*** ERROR IN Pri_IceLoad ***", "Store");
        return;
      }
    }
  }
}

}  // namespace zanto
