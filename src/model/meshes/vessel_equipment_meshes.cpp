// Vessel and equipment surfaces from the built-in shape templates.
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "model/meshes/shape_templates.h"
#include "model/meshes/surface_mesh.h"
#include "model/meshes/template_and_wing_meshes.h"
#include "model/template_placement.h"

namespace zanto {

namespace {

// Scales a template shape to the member's size, places it in space and appends it to the caller's
// mesh. Vessel and Equip go through PlaceSelectedTemplate, which turns the section record into a
// template number, and PlaceShapeTemplate does the work for that number; the numbered Vessel and
// Equip routines enter the same work directly. The number also indexes the header table and
// selects the built-in image and the sizing rule, so these must keep the same order. The image is
// checked before anything is appended, and a failure stores a message and lowers ierr.
constexpr int kVesselNodeLimit = 10000;
constexpr int kEquipNodeLimit = 1000;

// Indexed by template number less one: Equip_2 is template 5 and so entry 4.
const char* const kTemplateHeaders[7] = {
    "*** ERROR IN Vessel_1          ***", "*** ERROR IN Vessel_2          ***",
    "*** ERROR IN Vessel_3          ***", "*** ERROR IN Equip_1           ***",
    "*** ERROR IN Equip_2           ***", "*** ERROR IN Equip_3           ***",
    "*** ERROR IN Equip_4           ***"};

double template_distance(const double* a, const double* b) {
  const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void template_fail(int lpu, std::string_view header, int& ierr) {
  --ierr;
  surface_mesh_store_max_nodes(lpu, header);
}

}  // namespace

// Widening is exact, since a double can hold any float value. An n of 0 copies nothing.
void R4TOR8(const float* a, double* b, int n) {
  for (int i = 0; i < n; ++i) b[i] = a[i];
}

// Checks the image, copies and scales its points, places them and, for a vessel, shifts the
// result. The number must lie in 1 to 7, as it indexes the header table without a test.
void PlaceShapeTemplate(int which, const ShapeTemplate& image, int member, int& nnode,
                        int& npanel, const double* x, const double* section, const double* t,
                        std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
                        std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
                        int lpu, int& ierr) {
  const std::string_view header = kTemplateHeaders[which - 1];
  const bool vessel = which < kEquipTemplate1;
  const int nnp = image.nnp;
  // Coordinates come three to a node, and mpmnpc must hold one entry more than there are elements.
  // A short or empty array ends in the same stored message as too many nodes, with the mesh
  // untouched.
  if (!image.has_parameters || image.tcoord.empty() || image.mnpc.empty() ||
      image.mpmnpc.empty() || nnp > (vessel ? kVesselNodeLimit : kEquipNodeLimit) ||
      static_cast<int>(image.tcoord.size()) < 3 * nnp ||
      static_cast<int>(image.mpmnpc.size()) < image.nel + 1)
    return template_fail(lpu, header, ierr);
  // A private copy, because the points are scaled in place and the image is const and may be used
  // for other members.
  std::vector<double> pts(3 * static_cast<std::size_t>(nnp));
  R4TOR8(image.tcoord.data(), pts.data(), 3 * nnp);

  // The local system and origin, as the template sets them (the caller's
  // record is read, not rewritten).
  double t12[12];
  for (int k = 0; k < 12; ++k) t12[k] = t[k];
  const double* p = section;  // p[k - 1] is P(k)
  const double len_m = image.length_mm / 1000.0, wid_m = image.width_mm / 1000.0,
               hgt_m = image.height_mm / 1000.0;
  double sx = 1.0, sy = 1.0, sz = 1.0;
  const double* x1 = x;
  const double* x2 = x + 3;
  const double* x4 = x + 9;
  // Replaces the origin in t12 by the mean of the first n nodes, so x must hold 3n values.
  auto centroid = [&](int n) {
    for (int c = 0; c < 3; ++c) {
      double sum = 0.0;
      for (int k = 0; k < n; ++k) sum += x[3 * k + c];
      t12[9 + c] = sum / n;
    }
  };
  switch (which) {
    case 1:
    case 2:
    case 3:
      // Sizes are divided by the nominal ones: a 50000 mm template is 50 m long, so P(3) = 100
      // gives a factor of 2. A zero or negative size keeps the nominal one.
      sx = p[2] > 1e-20 ? p[2] / len_m : 1.0;
      sy = p[3] > 1e-20 ? p[3] / wid_m : 1.0;
      sz = p[4] > 1e-20 ? p[4] / hgt_m : 1.0;
      break;
    case 4:  // Equip_1: sized from the corner points
      // Nodes 1 and 2 stand three quarters of the nominal length apart at factor 1: for a 4 m
      // template, a distance of 3 m leaves the length unchanged.
      sx = template_distance(x1, x2) / (0.75 * len_m);
      sy = sz = template_distance(x1, x4) / 2.262;
      centroid(4);
      break;
    case 7:  // Equip_4: sized from the record, else from the corner points
      // The sizes are themselves the factors here, not divided by the nominal dimensions as for a
      // vessel.
      sx = p[2] >= 1e-20 ? p[2] : template_distance(x1, x2);
      sy = p[3] >= 1e-20 ? p[3] : template_distance(x1, x4);
      sz = p[4] >= 1e-20 ? p[4] : template_distance(x1, x4);
      centroid(4);
      break;
    case 5:  // Equip_2: upright at its node
      sx = sy = p[3] >= 1e-20 ? p[3] : 1.0;
      sz = p[2] >= 1e-20 ? p[2] / 5.0 : 2.5 / 5.0;
      // Indices 0, 4 and 8 are the diagonal, so this sets the identity and drops the member's own
      // axes.
      for (int k = 0; k < 9; ++k) t12[k] = (k % 4 == 0) ? 1.0 : 0.0;
      for (int c = 0; c < 3; ++c) t12[9 + c] = x1[c];
      break;
    case 6:  // Equip_3: along its two nodes
      sx = template_distance(x1, x2) / len_m;
      sy = sz = p[2] >= 1e-20 ? p[2] : 1.0;
      centroid(2);
      // Has to follow the centroid, which overwrites this entry. P(4) is added as it stands, so a
      // negative value lowers the shape.
      t12[11] += p[3];
      break;
    default:
      break;
  }
  for (int k = 0; k < nnp; ++k) {
    pts[3 * k] *= sx;
    pts[3 * k + 1] *= sy;
    pts[3 * k + 2] *= sz;
  }
  const int first = nnode;
  int st = 0;
  // The scaled points go in twice: as the shape to place and as the local coordinates kept with
  // the nodes. The separate status st starts at 0, so an error already in ierr is not taken for a
  // failure here.
  PLACEM(member, nnode, npanel, t12, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld,
         image.nel, nnp, image.mnpc.data(), image.mpmnpc.data(), pts.data(), pts.data(), lpu, st);
  if (st != 0) return template_fail(lpu, header, ierr);
  if (vessel) {
    // The vessel's shift (P(6), P(7), P(8)) in its local axes.
    double shift[3];
    // Column c of T starts at 3c, so this sum is entry c of T^T P. If local x points along global
    // y, t12[3] is 1 and P(6) = 2 moves the vessel 2 along global y.
    for (int c = 0; c < 3; ++c)
      shift[c] = t12[3 * c] * p[5] + t12[3 * c + 1] * p[6] + t12[3 * c + 2] * p[7];
    // Moves the nodes appended by this call, numbered from 1. Their eta and yzloc keep the
    // unshifted values.
    for (int n = first; n < nnode; ++n)
      for (int c = 0; c < 3; ++c) expcoo[3 * static_cast<std::ptrdiff_t>(n - 1) + c] += shift[c];
  }
}

// The mesh parameters are ignored, since the image brings its own panels. Called directly, a
// failure lowers ierr once, not twice as through Vessel.
void Vessel_1(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t*,
              int lpu, int& ierr) {
  PlaceShapeTemplate(1, BuiltinShapeTemplate(1), member, nnode, npanel, x, section, t, mnpcex,
                     mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

void Vessel_2(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t*,
              int lpu, int& ierr) {
  PlaceShapeTemplate(2, BuiltinShapeTemplate(2), member, nnode, npanel, x, section, t, mnpcex,
                     mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

void Vessel_3(int member, int& nnode, int& npanel, const double* x, const double* section,
              const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
              std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t*,
              int lpu, int& ierr) {
  PlaceShapeTemplate(3, BuiltinShapeTemplate(3), member, nnode, npanel, x, section, t, mnpcex,
                     mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

// Needs four nodes in x: 1, 2 and 4 give the size, and all four the centroid.
void Equip_1(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t*,
             int lpu, int& ierr) {
  PlaceShapeTemplate(4, BuiltinShapeTemplate(4), member, nnode, npanel, x, section, t, mnpcex,
                     mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

// Needs one node in x, and takes neither axes nor origin from t.
void Equip_2(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t*,
             int lpu, int& ierr) {
  PlaceShapeTemplate(5, BuiltinShapeTemplate(5), member, nnode, npanel, x, section, t, mnpcex,
                     mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

// Needs two nodes in x; the axes still come from t.
void Equip_3(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t*,
             int lpu, int& ierr) {
  PlaceShapeTemplate(6, BuiltinShapeTemplate(6), member, nnode, npanel, x, section, t, mnpcex,
                     mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

// Needs four nodes in x even when the record gives all three sizes, because the origin is their
// centroid.
void Equip_4(int member, int& nnode, int& npanel, const double* x, const double* section,
             const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
             std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, std::int32_t*,
             int lpu, int& ierr) {
  PlaceShapeTemplate(7, BuiltinShapeTemplate(7), member, nnode, npanel, x, section, t, mnpcex,
                     mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

// Rounds P(2) to the nearest integer, so 1.9999 counts as 2. Variants 1 and 2 ignore it, while
// variant 4 accepts 1 and 4 and otherwise yields 0.
int ShapeTemplateChoice(bool vessel, int variant, const double* section) {
  const int k = nint(section[1]);
  if (vessel) return (k >= 1 && k <= 3) ? k : 0;
  switch (variant) {
    case 4:
      return k == 1 ? 4 : (k == 4 ? 7 : 0);
    case 1:
      return 5;
    case 2:
      return 6;
    default:
      return 0;
  }
}

void PlaceSelectedTemplate(const ShapeTemplate* const* images, bool vessel, int variant,
                           int member, int& nnode, int& npanel, const double* x,
                           const double* section, const double* t, std::int32_t* mnpcex,
                           std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel, double* eta,
                           double* yzloc, double* vrtxpr, int ld, int lpu, int& ierr) {
  const int which = ShapeTemplateChoice(vessel, variant, section);
  // No matching template counts as success: the mesh and ierr stay as they were.
  if (which == 0) return;
  // A caller's table is indexed by template number less one, and the entry chosen must not be
  // null.
  const ShapeTemplate& image = images != nullptr ? *images[which - 1] : BuiltinShapeTemplate(which);
  // The template lowers the status, and the selector lowers it again.
  const int before = ierr;
  PlaceShapeTemplate(which, image, member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo,
                     mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
  // Compared with the incoming value because ierr may already be negative. Starting from 0, a
  // failure gives -1 from the template and -2 after this step.
  if (ierr < before)
    template_fail(lpu, vessel ? "*** ERROR IN Vessel         ***" : "*** ERROR IN Equip          ***",
                  ierr);
}

// The variant passed as 0 has no effect, since a vessel is chosen by P(2) alone.
void Vessel(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t*, int lpu, int& ierr) {
  PlaceSelectedTemplate(nullptr, true, 0, member, nnode, npanel, x, section, t, mnpcex, mpnpcx,
                        expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

// A variant other than 1, 2 or 4 appends nothing and leaves ierr alone.
void Equip(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t*, int variant, int lpu, int& ierr) {
  PlaceSelectedTemplate(nullptr, false, variant, member, nnode, npanel, x, section, t, mnpcex,
                        mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, ierr);
}

}  // namespace zanto
