// The surface-mesh dispatcher.
#include "model/meshes/surface_mesh_dispatcher.h"

#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "model/meshes/element_and_foundation_meshes.h"
#include "model/meshes/line_and_glyph_meshes.h"
#include "model/meshes/plate_section_meshes.h"
#include "model/meshes/template_and_wing_meshes.h"
#include "model/meshes/tube_meshes.h"
#include "model/template_placement.h"
#include "platform/units.h"

namespace zanto {

namespace {

using SurfaceGenerator = void (*)(int, int&, int&, const double*, const double*, const double*,
                                  std::int32_t*, std::int32_t*, double*, std::int32_t*, double*,
                                  double*, double*, int, std::int32_t*, int, int&);

// Marks a mesh entry without a default. Zero could not serve, since the L-section row has 0 as a
// real default.
constexpr int kNoDefault = -1000;

// The soil disc takes its orientation from section entry 5 on, the spudcan
// from entry 4 on, in place of the member's local system.
void soil_disc_from_record(int member, int& nnode, int& npanel, const double* x,
                           const double* section, const double*, std::int32_t* mnpcex,
                           std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel, double* eta,
                           double* yzloc, double* vrtxpr, int ld, std::int32_t* mesh, int lpu,
                           int& ierr) {
  // The wrapper keeps the common generator signature so that the table can hold SoilDisc, while
  // the system passed by the dispatcher is dropped.
  SoilDisc(member, nnode, npanel, x, section, section + 4, mnpcex, mpnpcx, expcoo, mastel, eta,
           yzloc, vrtxpr, ld, mesh, lpu, ierr);
}

void spudcan_from_record(int member, int& nnode, int& npanel, const double* x,
                         const double* section, const double*, std::int32_t* mnpcex,
                         std::int32_t* mpnpcx, double* expcoo, std::int32_t* mastel, double* eta,
                         double* yzloc, double* vrtxpr, int ld, std::int32_t* mesh, int lpu,
                         int& ierr) {
  SpudCan(member, nnode, npanel, x, section, section + 3, mnpcex, mpnpcx, expcoo, mastel, eta,
          yzloc, vrtxpr, ld, mesh, lpu, ierr);
}

// One row of the dispatch table. A nonzero equip_variant is tested before the generator, so the
// equipment rows leave the generator null and are still drawn through Equip.
struct SurfaceKind {
  int code;
  SurfaceGenerator generator;  // nullptr: nothing is generated
  int equip_variant;           // 0, or the variant of the equipment templates
  int defaults[4];             // kNoDefault where the kind has none
};

constexpr int kSurfNd = kNoDefault;

// Row order is free, but codes must stay unique: the search runs to the end, so a repeated code
// would select its last row. A null generator with variant 0 makes a code known without giving it
// a surface. The equipment variant is not derived from the code: 150 maps to 4, 151 to 1 and 152
// to 2.
const SurfaceKind kSurfaceKinds[] = {
    {1, CONE, 0, {2, 8, kSurfNd, kSurfNd}},          {2, IPROF, 0, {2, 1, 2, 2}},
    {3, B_O_X, 0, {2, 1, 1, 1}},         {4, ARBOPN, 0, {2, kSurfNd, kSurfNd, kSurfNd}},
    {5, nullptr, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},       {6, LSECT, 0, {2, 1, 1, 0}},
    {7, nullptr, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},       {8, Line, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},
    {9, Wing_Surf, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},     {10, Spring_Surf, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},
    {11, SPHERE, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},       {12, Pontoon, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},
    {13, Bar_Surf, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},     {14, Composite_Surf, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},
    {15, Ice_Surf, 0, {2, 16, kSurfNd, kSurfNd}},    {16, Vessel, 0, {2, 16, kSurfNd, kSurfNd}},
    {150, nullptr, 4, {2, 16, kSurfNd, kSurfNd}},    {151, nullptr, 1, {2, 16, kSurfNd, kSurfNd}},
    {152, nullptr, 2, {2, 16, kSurfNd, kSurfNd}},    {20, SUPMEM, 0, {1, 1, kSurfNd, kSurfNd}},
    {21, StiffPan1, 0, {kSurfNd, kSurfNd, kSurfNd, kSurfNd}},    {25, Shell3_Surf, 0, {1, 1, kSurfNd, kSurfNd}},
    {28, SHELL8, 0, {1, 1, kSurfNd, kSurfNd}},       {100, Solid8_Surf, 0, {1, 1, kSurfNd, kSurfNd}},
    {480, soil_disc_from_record, 0, {2, 8, kSurfNd, kSurfNd}},    {181, spudcan_from_record, 0, {3, 8, kSurfNd, kSurfNd}},
};

void movkmb_fail(int lpu, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN MOVKMB  ***");
  --ierr;
}

}  // namespace

// Draws a member from the arrays stored under their names in its own block, in three stages: find
// the arrays, read the counts from MSTRU, then let PLACEM append the result. Each stage is checked
// before the next because it supplies the pointers or counts that the next one uses. The node
// coordinates passed in are ignored; TRANS0 is handed on for the placement.
void MOVKMB(int member, std::int32_t* iws, double* rws, int& nnode, int& npanel,
            const double*, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld, int lpu,
            int& ierr) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iws, "MSTRU", lpu, st);
  const std::int32_t* mnpc = int_array_at(iws, "MNPC", lpu, st);
  const std::int32_t* mpmnpc = int_array_at(iws, "MPMNPC", lpu, st);
  const double* tcoord = real_array_at(iws, rws, "TCOORD", lpu, st);
  const double* tcoloc = real_array_at(iws, rws, "TCOLOC", lpu, st);
  const double* trans0 = real_array_at(iws, rws, "TRANS0", lpu, st);
  // The six lookups share one status, and mstru is not read until it has been tested.
  if (st != 0) {
    movkmb_fail(lpu, ierr);
    return;
  }
  int pst = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int nnpsup = GTSTRU(mstru, "NNPSUP", lpu, pst);
  const int nelsup = GTSTRU(mstru, "NELSUP", lpu, pst);
  if (pst != 0) {
    movkmb_fail(lpu, ierr);
    return;
  }
  pst = 0;
  // The counts handed on leave out NELSUP panels and NNPSUP nodes: NEL = 120 with NELSUP = 20
  // passes 100.
  PLACEM(member, nnode, npanel, trans0, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc, vrtxpr, ld,
         nel - nelsup, nnp - nnpsup, mnpc, mpmnpc, tcoord, tcoloc, lpu, pst);
  if (pst != 0) movkmb_fail(lpu, ierr);
}

// Appends the surface of one member, taking it from the stored blocks when the member is listed
// there and otherwise from the kind code in its section record. On failure ierr becomes -1; on
// success it is left untouched, so the caller must set it beforehand. Nodes and panels appended
// before a failure are not taken back here.
void MOVEX1(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, double* se_store, const std::int32_t* se_ids, int nse,
            const std::int32_t* se_ptr, int lpu, int& ierr) {
  int st = 0;
  if (nse > 0) {
    const int k = IPOSIN(member, se_ids, nse);
    // A position outside 1 to nse means the member has no stored block, and control falls through
    // to the section record.
    if (k >= 1 && k <= nse) {
      int iwpos = 0, ipos = 0;
      SEGADR(k, se_ptr, 1, iwpos, ipos);
      // ipos counts reals from 1. The block mixes integer and real arrays, so the same address is
      // passed both as iws and as rws.
      double* rws = se_store + (ipos - 1);
      MOVKMB(member, reinterpret_cast<std::int32_t*>(rws), rws, nnode, npanel, x, mnpcex, mpnpcx,
             expcoo, mastel, eta, yzloc, vrtxpr, ld, lpu, st);
      if (st != 0) {
        unit_write_line(lpu, "*** ERROR IN MOVEX1 ***");
        ierr = -1;
      }
      // A stored member ends here even after a failure, so it never also gets a surface from its
      // section record.
      return;
    }
  }
  const int code = nint(section[0]);
  const SurfaceKind* kind = nullptr;
  for (const SurfaceKind& k : kSurfaceKinds)
    if (k.code == code) kind = &k;
  // An unknown code is no error: the member simply adds nothing, as with the zero records USTOMO
  // leaves.
  if (kind == nullptr) return;
  // Defaults are written into the caller's mesh array, and entries of 1 or more are kept. Four
  // zeros become 2, 8, 0, 0 for code 1; passed on unchanged to code 2 they give 2, 8, 2, 2 instead
  // of 2, 1, 2, 2, so the array must be reset between members that want their own defaults.
  for (int j = 0; j < 4; ++j)
    if (mesh[j] < 1 && kind->defaults[j] != kNoDefault) mesh[j] = kind->defaults[j];
  if (kind->equip_variant != 0) {
    Equip(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta, yzloc,
          vrtxpr, ld, mesh, kind->equip_variant, lpu, st);
  } else if (kind->generator != nullptr) {
    kind->generator(member, nnode, npanel, x, section, t, mnpcex, mpnpcx, expcoo, mastel, eta,
                    yzloc, vrtxpr, ld, mesh, lpu, st);
  }
  // Whatever nonzero status the generator returned is reduced to -1 for the caller.
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN MOVEX1 ***");
    ierr = -1;
  }
}

}  // namespace zanto
