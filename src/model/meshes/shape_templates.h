// The built-in shapes of the vessel and equipment surfaces: seven template
// images, each answering the lookups of the template routines (its
// parameters "NNP", "NEL", "iLength", "iWidth", "iHeight" and its arrays
// "TCOORD", "MNPC", "MPMNPC").
#pragma once

#include <cstdint>
#include <vector>

namespace zanto {

// One template image. Coordinates in metres at the nominal size, nominal
// sizes in millimetres, panels of 3 or 4 nodes numbered from 1. An empty
// array, or has_parameters false, stands for an array or a parameter store
// missing from the image.
struct ShapeTemplate {
  bool has_parameters = true;  // "MSTRU"
  int nnp = 0, nel = 0;
  int length_mm = 0, width_mm = 0, height_mm = 0;
  std::vector<float> tcoord;          // "TCOORD": x, y, z a node
  std::vector<std::int32_t> mnpc;     // "MNPC"
  std::vector<std::int32_t> mpmnpc;   // "MPMNPC": nel + 1 entries from 1
};

// The templates by number: 1..3 the vessels (Vessel_1 .. Vessel_3), 4..7
// the equipment bodies of Equip_1 .. Equip_4.
inline constexpr int kVesselTemplate1 = 1;
inline constexpr int kEquipTemplate1 = 4;
const ShapeTemplate& BuiltinShapeTemplate(int which);

// An axis-parallel box from (x0, y0, z0) to (x1, y1, z1) appended to an
// image: 8 nodes and 6 outward quadrilaterals.
void ShapeTemplateAddBox(ShapeTemplate& image, double x0, double x1, double y0, double y1,
                         double z0, double z1);

}  // namespace zanto
