// Replacement input of the CHGMODEL input: spring supports and pontoons.
#include "model/model_change_input_text.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/message_store.h"
#include "data/pointer_lists.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "model/meshes/plate_section_meshes.h"
#include "model/searches_and_tables.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Turns spring supports and pontoon panels into fixed-column text records on unit iout, reading
// the model arrays without altering them. CHMWRI writes a support node and, when asked, a second
// node and beam beneath it, then hands the support node's number to MOD_0164 for the spring beam,
// its unit vector and its materials. MOD_0127 stands apart: it goes box geometry by box geometry
// and meshes each fitting beam to find four panel corners. The support routines draw new numbers
// from running counts that the caller must carry from call to call.
void model_change_text_fail(const char* routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + routine + " ***", "Store");
  ierr = -1;
}

// Nodes count from 1 and own three successive values, so node 4 starts at offset 9.
const double* model_change_text_xyz(const double* tcoord, int node) {
  return tcoord + 3 * (node - 1);
}

// A record group's heading: an apostrophe alone, then the captions.
void model_change_text_head(int iout, std::string_view captions) {
  unit_write_line(iout, "'");
  unit_write_line(iout, "'" + std::string(captions));
}

// No separator is put between the values, so w must leave room for blanks: a number such as
// 44000001 takes eight of the nine columns used by the callers.
std::string model_change_text_ints(std::initializer_list<int> values, int w) {
  std::string s;
  for (int v : values) s += edit_i(v, w);
  return s;
}

constexpr std::string_view kBeamCaptions =
    "            Elem ID     np1      np2   material   geom    lcoor    ecc1    ecc2";
constexpr std::string_view kNodeCaptions =
    "            Node ID            X              Y              Z    Boundary code";

// The one code is repeated for all six degrees of freedom, so a node is written either wholly
// fixed (1) or wholly free (0).
void model_change_text_node(int iout, int id, const double* x, int code) {
  std::string s = " NODE     " + edit_i(id, 10);
  for (int c = 0; c < 3; ++c) s += edit_f(x[c], 15, 3);
  s += edit_x(2);
  for (int c = 0; c < 6; ++c) s += edit_i(code, 2);
  unit_write_line(iout, s);
}

// A comment block framed by dashes.
void model_change_text_block(int iout, const std::vector<std::string>& lines) {
  const std::string dashes = "' " + std::string(50, '-');
  unit_write_line(iout, "'");
  unit_write_line(iout, dashes);
  for (const std::string& l : lines) unit_write_line(iout, "'" + l);
  unit_write_line(iout, dashes);
}

}  // namespace

// The direction runs from node to the other end of the first element ELMOFN lists there, and the
// new beam borrows that element's geometry. Each check comes before the first record and the first
// raised count, so a failure leaves both the output and the numbering as they were.
void MOD_0164(int first, int node, const std::int32_t* d, int& nelc, int& nmac, int& nlcc,
              int base, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, int nel, const std::int32_t* melgeo,
              const std::int32_t* mnpex, const std::int32_t* mexgeo, int iout, int lpu,
              int& ierr) {
  const int nat = NOCCSG(node, nel, mnpc, mpmnpc);
  // The extra entry keeps the array from being empty when the node is in no element.
  std::vector<std::int32_t> at(static_cast<std::size_t>(nat) + 1);
  int count = 0;
  if (nat > 0) ELMOFN(node, nel, mnpc, mpmnpc, count, at.data());
  if (count < 1) return model_change_text_fail("MOD_0164", lpu, ierr);
  const int e1 = at[0];
  const int other = OTHEND(e1, node, mnpc, mpmnpc);
  double dir[3] = {0, 0, 0};
  if (other > 0)
    for (int c = 0; c < 3; ++c)
      dir[c] = model_change_text_xyz(tcoord, other)[c] - model_change_text_xyz(tcoord, node)[c];
  std::int32_t st = 0;
  // Scales dir to unit length. When no other end was found dir is still zero, so both cases are
  // refused together below.
  NORVEC(dir, 3, 1, st);
  if (other < 1 || st != 0) return model_change_text_fail("MOD_0164", lpu, ierr);
  // With base 5000, nelc 10, nlcc 2 and nmac 7 this gives beam 5011, vector 5003 and materials
  // 5008 to 5011. Here m must be taken before nmac moves on by four, or the next support would not
  // continue at 5012.
  const int e = base + ++nelc, u = base + ++nlcc, m = base + nmac + 1;
  nmac += 4;
  // An element without a geometry passes on 0, which also keeps mexgeo from being read in front of
  // its start.
  const int geo = melgeo[e1 - 1] > 0 ? mexgeo[melgeo[e1 - 1] - 1] : 0;
  model_change_text_head(iout, kBeamCaptions);
  unit_write_line(iout, " BEAM     " + model_change_text_ints({e, first, mnpex[node - 1], m, geo, u}, 9));
  model_change_text_head(iout, "            Vec  ID      dX     dY     dZ  ");
  std::string v = " UnitVec  " + edit_i(u, 9);
  for (double c : dir) v += edit_f(c, 10, 3);
  unit_write_line(iout, v);
  // The second digit counts only when the first is 1. Digits 1, 0, 1 with m = 1001 give axial 1003
  // (rest) and lateral 1002 (fixed), so the record reads 1001 1003 1002 1002 1004 1004 1004.
  const int axial = d[0] == 1 ? (d[1] == 1 ? m + 1 : m + 2) : m + 3;
  const int lateral = d[2] == 1 ? m + 1 : m + 3;
  model_change_text_head(iout, "            Mat  ID          S P R I N G    R E F S.");
  // The last three references point to the free curve whatever the digits are.
  unit_write_line(iout, " MREF     " + model_change_text_ints({m, axial, lateral, lateral, m + 3, m + 3, m + 3}, 9));
  model_change_text_head(iout, "            Mat  ID               P           Delta ");
  unit_write_line(iout, " HYPELAST " + edit_i(m + 1, 9) + " -1E8  -1    1E8   1 ! Fixed  ");
  // The force is zero at the positive end of this curve, so it resists displacement of one sign
  // only; the fixed curve above resists both alike.
  unit_write_line(iout, " HYPELAST " + edit_i(m + 2, 9) + " -1E8  -1    0     1 ! Rest   ");
  // Free is not zero: the curve keeps a small stiffness, 1E3 against the 1E8 of the fixed one.
  unit_write_line(iout, " HYPELAST " + edit_i(m + 3, 9) + " -1E3  -1    1E3   1 ! Free   ");
}

// A node at z = -10 with flag 1 gets a free support node at -10.5 and a fixed one at -12.0, joined
// by a beam 1.5 long. With flag 0 the node at -10.5 is itself the fixed point and no beam is
// written beneath it.
void CHMWRI(int flag, int node, const std::int32_t* d, int& nelc, int& nnpc, int& nmac,
            int& nlcc, int base, int geo, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, int nel,
            const std::int32_t* melgeo, const std::int32_t* mnpex, const std::int32_t* mexgeo,
            int mat, const std::int32_t* mexmat, int iout, int lpu, int& ierr) {
  const double* x = model_change_text_xyz(tcoord, node);
  const int p1 = base + ++nnpc;
  const double x1[3] = {x[0], x[1], x[2] - 0.5};
  model_change_text_head(iout, kNodeCaptions);
  model_change_text_node(iout, p1, x1, flag == 0 ? 1 : 0);
  if (flag == 1) {
    const int p2 = base + ++nnpc;
    const double x2[3] = {x[0], x[1], x[2] - 2.0};
    model_change_text_node(iout, p2, x2, 1);
    const int e = base + ++nelc;
    // Records carry external numbers, so the internal indexes are translated here; 0 stays 0 and
    // is not looked up.
    const int m = mat > 0 ? mexmat[mat - 1] : 0, g = geo > 0 ? mexgeo[geo - 1] : 0;
    model_change_text_head(iout, kBeamCaptions);
    unit_write_line(iout, " BEAM     " + model_change_text_ints({e, p2, p1, m, g}, 9));
  }
  // The status is kept apart so that ierr is touched only on failure. By then the nodes and the
  // lower beam are already written and their counts raised, and the message from MOD_0164 is
  // followed by one naming this routine.
  int st = 0;
  MOD_0164(p1, node, d, nelc, nmac, nlcc, base, mnpc, mpmnpc, tcoord, nel, melgeo, mnpex, mexgeo,
           iout, lpu, st);
  if (st != 0) model_change_text_fail("CHMWRI", lpu, ierr);
}

// Geometry numbers are derived from the box's external number k: k + base for the pontoon and k +
// 2 * base for the riser, its material included. With base 44000000 and k = 120 these are 44000120
// and 88000120.
void MOD_0127(int nbox, const std::int32_t* list, const PontoonSettings& set,
              const std::int32_t* mnpex, const double* tcoord, const std::int32_t* melex,
              const std::int32_t* meltyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melgeo, const std::int32_t* melecc, const double* ecc,
              const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr,
              const std::int32_t* mexgeo, int nel, int nnp, int iout, int lpu, int& ierr) {
  const int base = set.base;
  // Written before the list is looked at, so an empty list still yields this block and the closing
  // line.
  model_change_text_block(iout, {"    Common Data:", "    dPipe = " + edit_f(set.dpipe, 12, 3),
                                 "    tPipe = " + edit_f(set.tpipe, 12, 3),
                                 "    dSurf = " + edit_f(set.dsurf, 12, 3),
                                 "    IdAdd = " + edit_i(base, 12)});
  // These local counts run on across the boxes, which keeps the new numbers distinct within one
  // call. The caller's nnp and nel are not raised, so a second call with the same base starts from
  // the same numbers again.
  int nodes = nnp, elems = nel;
  for (int b = 0; b < nbox; ++b) {
    const int g = list[b];
    // Checked box by box, so the records of earlier boxes are already out when a later entry is
    // refused.
    if (g < 1 || mgetyp[g - 1] != 3) return model_change_text_fail("MOD_0127", lpu, ierr);
    const int k = mexgeo[g - 1];
    // Each geometry owns mxgepr successive values; the first is the height and the fifth the
    // width.
    const double* sec = tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr;
    const double h = sec[0], w = sec[4];
    const int riser = k + 2 * base;
    model_change_text_block(iout, {"    Box Section" + edit_i(k, 10),
                                   "    Height  = " + edit_f(h, 12, 3),
                                   "    Width   = " + edit_f(w, 12, 3)});
    model_change_text_head(iout, "            Geom ID     Type          Depth      Model     Weight");
    unit_write_line(iout, " BUOYGEO  " + edit_i(k + base, 9) + "     Pontoon  " + edit_f(h, 10, 3) +
                              edit_i(1, 10) + edit_i(1, 10));
    unit_write_line(iout, "'");
    if (set.hydro == 1) {
      unit_write_line(iout, "'");
      unit_write_line(iout, "'             ID   Typ   nFreq   Per-1");
      unit_write_line(iout, " HydroCoeff  1001   2D     1      1.0");
      unit_write_line(iout, "'");
      unit_write_line(iout, "'               Longitudinal  Transverse  Vertical");
      unit_write_line(iout, "            0.01*0.72  0.58  2.0    ! Added Mass");
      unit_write_line(iout, "            0.01*1.0   1.0   1.0    ! Damping   ");
      unit_write_line(iout, "            0.01*1.2   1.2   1.2    ! Drag      ");
      unit_write_line(iout, "'");
    }
    unit_write_line(iout, "'");
    model_change_text_head(iout, "            Geom ID       Do         Thick    Shear_y   Shear_z ");
    unit_write_line(iout, " PIPE     " + edit_i(riser, 9) + edit_f(set.dpipe, 12, 3) +
                              edit_f(set.tpipe, 12, 3));
    // The surface pipe's thickness is a tenth of its diameter: 5.0 gives 0.500.
    unit_write_line(iout, " SurfPipe " + edit_i(riser, 9) + edit_f(set.dsurf, 12, 3) +
                              edit_f(set.dsurf / 10, 12, 3));
    model_change_text_head(iout,
                           "            Mat  ID  MaTyp    E-mod       Poiss     Dummy      Density   ThermX  ");
    // The density, the last of the four values, is zero, so the riser material adds stiffness but
    // no mass.
    std::string mat = " MATERIAL " + edit_i(riser, 9) + "  Elastic";
    for (double v : {2.1e12, 0.3, 0.0, 0.0}) mat += edit_e(v, 11, 3);
    unit_write_line(iout, mat);
    unit_write_line(iout, "'");
    unit_write_line(iout, " BeamType  Riser  Mat  " + edit_i(riser, 10));
    unit_write_line(iout, "'");
    unit_write_line(iout, "'");
    // Both the riser and the original box geometry are named, leaving the pontoon geometry out of
    // the skip.
    unit_write_line(iout, " NonHydro  Geo   " + edit_i(riser, 10) + edit_i(k, 10) +
                              "  !  Skip HydroCalc");
    unit_write_line(iout, "'");
    for (int e = 1; e <= nel; ++e) {
      if (meltyp[e - 1] != 15 || melgeo[e - 1] != g) continue;
      double x[6];
      int st = 0;
      // Puts end 1 in x[0..2] and end 2 in x[3..5], with the member's eccentricities handed in.
      COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
      if (st != 0) return model_change_text_fail("MOD_0127", lpu, ierr);
      // A member without length has no axis to build a system from. It is passed over before any
      // number is drawn, so it leaves no gap in the numbering.
      if (DIST2P(x, x + 3) < 1e-6) continue;
      // The member's local system from its ends alone.
      const std::int32_t no_vector = 0;
      // The beam's own reference vector is left out on purpose: a one-entry list holding vector
      // number 0 takes the place of the model's, which is why element 1 is named in the call.
      double t[12];
      BTRAN1(1, &no_vector, nullptr, x, t, lpu, st);
      if (st != 0) return model_change_text_fail("MOD_0127", lpu, ierr);
      const double section[7] = {3.0, w, w, h, w, w, h};
      std::int32_t mesh[5] = {2, 1, 1, 1, 0};
      // The arrays have room for 24 nodes and 24 four-node panels, so a finer division in mesh
      // needs larger ones.
      std::vector<double> expcoo(3 * 24), eta(24), yzloc(2 * 24), vrtxpr(24);
      std::vector<std::int32_t> mastel(24), mnpcex(4 * 24), mpnpcx(25, 1);
      int nnode = 1, npanel = 1;
      B_O_X(melex[e - 1], nnode, npanel, x, section, t, mnpcex.data(), mpnpcx.data(),
            expcoo.data(), mastel.data(), eta.data(), yzloc.data(), vrtxpr.data(), 1, mesh, lpu,
            st);
      // Corner 19 is the highest mesh node read below, so a mesh that leaves nnode at 19 or lower
      // cannot be used.
      if (st != 0 || nnode <= 19) return model_change_text_fail("MOD_0127", lpu, ierr);
      model_change_text_block(iout, {"    Pontoon for beam Element: " + edit_i(melex[e - 1], 10)});
      model_change_text_head(iout, kNodeCaptions);
      int ids[4];
      // The order runs round the panel: the first and last corners are tied to end 1 of the beam,
      // the middle two to end 2. The riser beams and the BUOYELM4 record both rely on it.
      const int corners[4] = {3, 19, 18, 2};
      for (int c = 0; c < 4; ++c) {
        ids[c] = base + ++nodes;
        std::string s = " NODE     " + edit_i(ids[c], 10);
        for (int j = 0; j < 3; ++j) s += edit_f(expcoo[3 * (corners[c] - 1) + j], 15, 5);
        unit_write_line(iout, s);
      }
      // The pointer p is 1-based, so the two ends sit at p - 1 and p; mnpex turns them into
      // external numbers.
      const int p = mpmnpc[e - 1];
      const int end1 = mnpex[mnpc[p - 1] - 1], end2 = mnpex[mnpc[p] - 1];
      model_change_text_head(iout, kBeamCaptions);
      // The braced list evaluates from left to right, and each pass raises elems once, so the four
      // risers take successive numbers and the panel the one after them.
      for (const auto& [from, to] : {std::pair{end1, ids[0]}, std::pair{end1, ids[3]},
                                     std::pair{end2, ids[1]}, std::pair{end2, ids[2]}})
        unit_write_line(iout, " BEAM     " +
                                  model_change_text_ints({base + ++elems, from, to, riser, riser}, 9));
      model_change_text_head(iout, "            Elem ID     np1      np2      np3      np4      mater   geom ");
      unit_write_line(iout, " BUOYELM4 " + model_change_text_ints({base + ++elems, ids[0], ids[1], ids[2],
                                                                    ids[3], 0, k + base},
                                                                   9));
    }
  }
  unit_write_line(iout, "'");
  unit_write_line(iout, "' ------------ e o f ----------- ");
}

}  // namespace zanto
