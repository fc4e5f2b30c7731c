// The built-in shapes of the vessel and equipment surfaces. Every shape
// here was drawn for this program: simple lofted hulls and boxes, closed
// and with outward panels, sized in round metres.
#include "model/meshes/shape_templates.h"

#include <array>
#include <initializer_list>
#include <cstddef>
#include <vector>

namespace zanto {

namespace {

int shape_add_node(ShapeTemplate& s, double x, double y, double z) {
  s.tcoord.push_back(static_cast<float>(x));
  s.tcoord.push_back(static_cast<float>(y));
  s.tcoord.push_back(static_cast<float>(z));
  return ++s.nnp;
}

void shape_add_panel(ShapeTemplate& s, std::initializer_list<int> nodes) {
  if (s.mpmnpc.empty()) s.mpmnpc.push_back(1);
  for (const int n : nodes) s.mnpc.push_back(n);
  s.mpmnpc.push_back(s.mpmnpc.back() + static_cast<std::int32_t>(nodes.size()));
  ++s.nel;
}

using ShapeSection = std::vector<std::array<double, 2>>;  // (y, z), counter-clockwise

// A closed body lofted through sections at stations x (increasing), each
// a polygon of the same point count turning counter-clockwise from +y
// towards +z; side quadrilaterals between stations, each end closed by a
// fan of triangles about the section's centre.
void shape_loft(ShapeTemplate& s, const std::vector<double>& x,
                const std::vector<ShapeSection>& sections) {
  const int m = static_cast<int>(sections[0].size());
  const int first = s.nnp + 1;
  for (std::size_t k = 0; k < x.size(); ++k)
    for (const auto& p : sections[k]) shape_add_node(s, x[k], p[0], p[1]);
  auto node = [&](int k, int j) { return first + k * m + (j % m); };
  for (int k = 0; k + 1 < static_cast<int>(x.size()); ++k)
    for (int j = 0; j < m; ++j)
      shape_add_panel(s, {node(k, j), node(k, j + 1), node(k + 1, j + 1), node(k + 1, j)});
  for (const int k : {0, static_cast<int>(x.size()) - 1}) {
    double cy = 0.0, cz = 0.0;
    for (const auto& p : sections[k]) {
      cy += p[0] / m;
      cz += p[1] / m;
    }
    const int c = shape_add_node(s, x[k], cy, cz);
    for (int j = 0; j < m; ++j) {
      if (k == 0) shape_add_panel(s, {c, node(k, j + 1), node(k, j)});
      else shape_add_panel(s, {c, node(k, j), node(k, j + 1)});
    }
  }
}

ShapeSection shape_rectangle(double half_beam, double z0, double z1) {
  return {{half_beam, z0}, {half_beam, z1}, {-half_beam, z1}, {-half_beam, z0}};
}

// Barge, 90 x 30 x 8 m: a box hull whose ends rake up from the bottom to
// half depth over the last 5 m.
ShapeTemplate shape_barge() {
  ShapeTemplate s;
  s.length_mm = 90000;
  s.width_mm = 30000;
  s.height_mm = 8000;
  const std::vector<double> x = {-45, -40, -20, 0, 20, 40, 45};
  std::vector<ShapeSection> sec;
  for (const double xi : x) sec.push_back(shape_rectangle(15.0, (xi < -44 || xi > 44) ? 4.0 : 0.0, 8.0));
  shape_loft(s, x, sec);
  return s;
}

// Ship-shaped hull, 120 x 20 x 12 m: a U-section with a bilge, full in the
// midbody, fining to a narrow bow and a transom stern.
ShapeTemplate shape_ship() {
  ShapeTemplate s;
  s.length_mm = 120000;
  s.width_mm = 20000;
  s.height_mm = 12000;
  const std::vector<double> x = {-60, -50, -30, 0, 30, 45, 55, 60};
  const std::vector<double> fullness = {0.6, 0.9, 1.0, 1.0, 1.0, 0.7, 0.4, 0.15};
  std::vector<ShapeSection> sec;
  for (const double f : fullness) {
    const double b = 10.0 * f, d = 12.0;
    sec.push_back({{0.4 * b, 0.0}, {0.85 * b, 0.1 * d}, {b, 0.35 * d}, {b, d},
                   {-b, d}, {-b, 0.35 * d}, {-0.85 * b, 0.1 * d}, {-0.4 * b, 0.0}});
  }
  shape_loft(s, x, sec);
  return s;
}

// Semi-submersible outline, 80 x 62 x 34 m: two pontoons 80 x 12 x 8 m,
// four columns 12 x 12 m up to the deck and a deck box 6 m deep, each a
// closed box.
ShapeTemplate shape_semisub() {
  ShapeTemplate s;
  s.length_mm = 80000;
  s.width_mm = 62000;
  s.height_mm = 34000;
  for (const double y : {-25.0, 25.0}) {
    ShapeTemplateAddBox(s, -40, 40, y - 6, y + 6, 0, 8);
    for (const double x : {-30.0, 30.0}) ShapeTemplateAddBox(s, x - 6, x + 6, y - 6, y + 6, 8, 28);
  }
  ShapeTemplateAddBox(s, -40, 40, -31, 31, 28, 34);
  return s;
}

// An equipment box of the given nominal extent (centred in x and y, z from
// z0).
ShapeTemplate shape_equipment(int length_mm, int width_mm, int height_mm, double z0) {
  ShapeTemplate s;
  s.length_mm = length_mm;
  s.width_mm = width_mm;
  s.height_mm = height_mm;
  const double l = length_mm / 2000.0, w = width_mm / 2000.0;
  ShapeTemplateAddBox(s, -l, l, -w, w, z0, z0 + height_mm / 1000.0);
  return s;
}

// The four-node equipment body: 0.75 m long and 2.262 m square across
// at its nominal size of 1000 x 2262 x 2262 mm, about its centre.
ShapeTemplate shape_equipment_corners() {
  ShapeTemplate s;
  s.length_mm = 1000;
  s.width_mm = 2262;
  s.height_mm = 2262;
  ShapeTemplateAddBox(s, -0.375, 0.375, -1.131, 1.131, -1.131, 1.131);
  return s;
}

}  // namespace

void ShapeTemplateAddBox(ShapeTemplate& s, double x0, double x1, double y0, double y1,
                         double z0, double z1) {
  const int a = s.nnp + 1;
  for (const double z : {z0, z1})
    for (const auto& [x, y] : {std::array{x0, y0}, std::array{x1, y0}, std::array{x1, y1},
                               std::array{x0, y1}})
      shape_add_node(s, x, y, z);
  // Bottom (0-3), top (4-7), then the four sides, all facing out.
  shape_add_panel(s, {a, a + 3, a + 2, a + 1});
  shape_add_panel(s, {a + 4, a + 5, a + 6, a + 7});
  for (int k = 0; k < 4; ++k) {
    const int k1 = (k + 1) % 4;
    shape_add_panel(s, {a + k, a + k1, a + 4 + k1, a + 4 + k});
  }
}

const ShapeTemplate& BuiltinShapeTemplate(int which) {
  // Equipment: Equip_1 sized from its corner points (0.75 of its length
  // and 2.262 m across at the nominal size), Equip_2 upright 5 m from its
  // node, Equip_3 and Equip_4 unit boxes about their centre.
  static const std::vector<ShapeTemplate> images = {
      shape_barge(),
      shape_ship(),
      shape_semisub(),
      shape_equipment_corners(),
      shape_equipment(1000, 1000, 5000, 0.0),
      shape_equipment(1000, 1000, 1000, -0.5),
      shape_equipment(1000, 1000, 1000, -0.5),
  };
  return images[static_cast<std::size_t>(which - 1)];
}

}  // namespace zanto
