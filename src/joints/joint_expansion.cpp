// The joint expansion JNTEXP and its steps (see joint_expansion.h).
#include "joints/joint_expansion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "input/record_processing.h"
#include "input/shell_joint_input.h"
#include "joints/joint_element_springs.h"
#include "joints/joint_expansion_utilities.h"
#include "joints/joint_initialisation.h"
#include "joints/joint_input.h"
#include "joints/joint_properties.h"
#include "joints/joint_shell_geometry.h"
#include "model/section_measures.h"
#include "numerics/spring_curves.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Element type by which JNUPDA tells braces from other elements at a chord node. JNTEXP gives the
// joint elements the same type, but not before the per-joint loop has ended.
constexpr int kExpBeam = 15;
constexpr int kExpInert = 999;
// For a pipe chord the thickness is read from the section record; other types get an estimate from
// the chord size.
constexpr int kExpPipe = 1;
// Largest MxBrace that JNTEXP accepts; above it the expansion leaves before any array is looked
// up.
constexpr int kExpMaxBraces = 12;
// Fracture words per material.
constexpr int kExpFracture = 8;
// External numbers of the left-over reserved nodes and elements.
constexpr int kExpInertBase = 770000;
// Slopes below which a brace meets the chord at too flat an angle.
constexpr double kExpSlopeLimit = 0.268;
// Replaces the limit above when the joint's formulation code is -3, so flatter braces are accepted
// there.
constexpr double kExpUserSlopeLimit = 0.1;

// Writes the heading only. The caller adds its own detail lines and sets ierr itself.
void exp_error(int lpu, std::string_view routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

// The end (1 or 2) of element e at node n, 0 when neither.
int exp_end(const JointModel& d, int e, int n) {
  // An element without exactly two nodes gives 0 as well, which JNUPDA and JNMNPC treat as an
  // error.
  if (d.node_count(e) != 2) return 0;
  if (d.node_of(e, 1) == n) return 1;
  if (d.node_of(e, 2) == n) return 2;
  return 0;
}

}  // namespace

// Code -1 has no case of its own and falls to "API". JNTEXP compares the text with "ISO" and hands
// it to JNTGEO, so the spelling matters as much as the code.
std::string jnt_rule_of_code(int code) {
  switch (code) {
    case -2: return "DoE";
    case -3: return "USR";
    case -4: return "MSL";
    case -5: return "ULM";
    case -6: return "NOR";
    case -7: return "WSD";
    case -8: return "ISO";
    case -9: return "NR3";
    case -10: return "IS2";
    case -11: return "NR4";
    case -101: return "USP";
    default: return "API";
  }
}

// Handles all joints in one pass, so that the renumbering map is complete before JNTEXP uses it.
// It fills the element lists of the nodes, the joint elements' attributes and the plan, but leaves
// the node numbers in MNPC alone; JNMNPC changes those later. On an error it returns at once, with
// the earlier joints already changed.
void JNUPDA(const JointModel& d, double eyelift, double* tscra, JointExpansionPlan& plan, int lpu,
            int& ierr) {
  auto melnp = [&](int k, int n) -> std::int32_t& {
    return d.melnp[static_cast<std::ptrdiff_t>(n - 1) * d.mxelnp + k - 1];
  };
  // Joint elements sit just before the joint shells, and new nodes just before the surplus nodes.
  // With nel = 100, njntnp = 6 and nshell = 2 the joint elements are 93 to 98 and the shells 99
  // and 100.
  const int first_elem = d.nel - d.njntnp - d.nshell + 1;
  const int first_node = d.nnp - d.njntnp - d.nsurnp + 1;
  // Last geometry before the reserved ones; it is raised before each use, so the first copy goes
  // to the first reserved slot.
  int geo = d.nge - d.njntnp;
  plan.map.resize(static_cast<std::size_t>(d.nel));
  // Elements start as their own image; below, braces alone are redirected to their joint element.
  for (int e = 1; e <= d.nel; ++e) plan.map[e - 1] = e;
  plan.braces.assign(static_cast<std::size_t>(d.njoint), {});
  plan.first_element.assign(static_cast<std::size_t>(d.njoint), 0);
  plan.first_node.assign(static_cast<std::size_t>(d.njoint), 0);
  int made = 0;
  for (int j = 1; j <= d.njoint; ++j) {
    // Columns of the joint table: chord node, first chord element, second chord element. Column 4
    // holds the chord geometry and column 5 the formulation code.
    const int n = d.jntda(j, 1), c1 = d.jntda(j, 2), c2 = d.jntda(j, 3);
    std::vector<int> braces, apart;
    for (int k = 1; k <= d.mnelnp[n - 1]; ++k) {
      const int e = melnp(k, n);
      // The chords stay at the chord node. Type 15 elements are moved to new nodes, while elements
      // of other types remain attached to the chord node.
      if (e == c1 || e == c2) continue;
      (d.meltyp[e - 1] == kExpBeam ? braces : apart).push_back(e);
    }
    // Both limits are tested before this joint's node list is rewritten: the joint elements
    // reserved for the whole model, and the list width, which must hold two chords, the joint
    // elements and the elements kept apart.
    if (made + static_cast<int>(braces.size()) > d.njntnp ||
        2 + braces.size() + apart.size() > static_cast<std::size_t>(d.mxelnp)) {
      exp_error(lpu, "JNUPDA");
      write_line(lpu, int_line("      Braces beyond the reserved joint elements at joint ", j));
      ierr -= 1;
      return;
    }
    plan.first_element[j - 1] = first_elem + made;
    plan.first_node[j - 1] = first_node + made;
    // The list of the chord node is rebuilt in place. This is possible because its old entries
    // were already sorted into the two vectors; the chords come first and the joint elements take
    // the places of the braces.
    int k = 0;
    melnp(++k, n) = c1;
    melnp(++k, n) = c2;
    for (std::size_t b = 0; b < braces.size(); ++b) melnp(++k, n) = first_elem + made + static_cast<int>(b);
    for (int e : apart) melnp(++k, n) = e;
    d.mnelnp[n - 1] = k;
    for (int b : braces) {
      const int e = first_elem + made, nn = first_node + made;
      ++made;
      plan.map[b - 1] = e;
      // Two node slots for the joint element.
      d.mpmnpc[e] = d.mpmnpc[e - 1] + 2;
      d.mnelnp[nn - 1] = 2;
      melnp(1, nn) = b;
      melnp(2, nn) = e;
      // The node had no elements when the input fixed such nodes: it is
      // free now that it carries the brace and the joint element.
      for (int q = 0; q < 6; ++q) d.nboun[6 * (nn - 1) + q] = 0;
      // This works here because MNPC still names the chord node at the brace end. After JNMNPC the
      // search would no longer find it there.
      const int end = exp_end(d, b, n);
      if (end == 0) {
        write_line(lpu, "****        ERROR IN JNUPDA       *******");
        write_line(lpu, "*ELEM NOD. DO NOT CORR. WITH CHORD NODE *");
        write_line(lpu, int_line("*Chord number  ( intno ) : ", n));
        write_line(lpu, int_line("*Brace node 1  ( intno ) : ", d.node_of(b, 1)));
        write_line(lpu, int_line("*Brace node 2  ( intno ) : ", d.node_of(b, 2)));
        ierr -= 1;
        return;
      }
      // Zero-based place of the brace end in MELECC, which runs parallel to MNPC. A brace whose
      // nodes start at 301 and whose end 2 is at the chord gives 301 + 2 - 2 = 301, the 302nd
      // entry.
      const int from = d.mpmnpc[b - 1] + end - 2;
      d.melecc[d.mpmnpc[e - 1] - 1] = d.melecc[from];
      d.melecc[d.mpmnpc[e - 1]] = 0;
      // The brace keeps its eccentricity for now, since COOSHE still gets MELECC for the braces.
      // JNTEXP clears the remembered places once all joints are done.
      if (d.melecc[from] != 0) plan.moved_ecc.push_back(from);
      // The external number carries the brace and its end: brace 205 joined at end 2 gives -2052.
      d.melex[e - 1] = -(10 * d.melex[b - 1] + end);
      for (int h = 0; h < 3; ++h) d.melhin[3 * (e - 1) + h] = h == 2 ? 1 : 0;
      const int gb = d.melgeo[b - 1];
      // With a pipe brace the joint element uses row j of the last njoint local vectors, which
      // JNBVEC fills later. With nlc = 40 and three joints, joint 2 points at row 39. Other
      // sections keep the brace's own vector.
      d.melloc[e - 1] = d.mgetyp[gb - 1] == kExpPipe ? d.nlc - d.njoint + j : d.melloc[b - 1];
      ++geo;
      std::copy(d.cross(gb), d.cross(gb) + d.mxgepr, d.cross(geo));
      d.melgeo[e - 1] = geo;
    }
    plan.braces[j - 1] = braces;
    // A negative entry is replaced in the joint table itself by the geometry of the first chord,
    // so later steps read the resolved number.
    if (d.jntda(j, 4) < 0) d.jntda(j, 4) = d.melgeo[c1 - 1];
    const int g = d.jntda(j, 4);
    const int type = d.mgetyp[g - 1];
    const double D = GEODIA(d.cross(g), type);
    if (D < 0.0) {
      write_line(lpu, "****        ERROR IN JNUPDA       *******");
      write_line(lpu, int_line("*Illegal \"Chord\" geometry for JOINT ", j));
      ierr -= 1;
      return;
    }
    // First column of tscra: the chord size enlarged by eyelift. A chord that is no pipe gets a
    // twentieth of that as thickness, so size 1.0 with eyelift 1.2 gives 1.2 and 0.06.
    tscra[j - 1] = D * eyelift;
    tscra[d.njoint + j - 1] = type == kExpPipe ? d.cross(g)[2] : D * eyelift / 20.0;
  }
  // JNTEXP needs both counts to find the reserved slots that no brace used.
  plan.elements = made;
  plan.geometries = geo;
}

// Puts the joint element between chord node and new node and moves the brace end to the new node.
// JNUPDA must have set the joint elements' start positions in MNPC first, and JNTEXP calls this
// after COOSHE, which works from the brace still ending at the chord node.
void JNMNPC(const JointModel& d, const JointExpansionPlan& plan, int j, int lpu, int& ierr) {
  const int n = d.jntda(j, 1);
  const std::vector<int>& braces = plan.braces[j - 1];
  for (std::size_t k = 0; k < braces.size(); ++k) {
    const int b = braces[k];
    const int e = plan.first_element[j - 1] + static_cast<int>(k);
    const int nn = plan.first_node[j - 1] + static_cast<int>(k);
    // The end has to be found before it is overwritten below. Running the step twice for a joint
    // would end in this error, as the brace no longer reaches the chord node.
    const int end = exp_end(d, b, n);
    if (end == 0) {
      exp_error(lpu, "JNMNPC");
      write_line(lpu, "      BRACE IS NOT CONNECTED TO ACTUAL CHORD-NODE");
      write_line(lpu, int_line("      Chord node  : ", n));
      write_line(lpu, int_line("      Brace end 1 : ", d.node_of(b, 1)));
      write_line(lpu, int_line("      Brace end 2 : ", d.node_of(b, 2)));
      ierr = -1;
      return;
    }
    // Node 1 of the joint element is the chord node and node 2 the new node; JNT_Ini_00 later
    // looks up the chord node's position and uses it for all joint elements of the joint.
    d.mnpc[d.mpmnpc[e - 1] - 1] = n;
    d.mnpc[d.mpmnpc[e - 1]] = nn;
    d.mnpc[d.mpmnpc[b - 1] + end - 2] = nn;
    d.mnpex[nn - 1] = -nn;
  }
}

// Copies the first chord's material so that the joint elements get a record of their own and the
// chord's stays as it was. On an error matcount is unchanged.
void JNTMAT(const JointModel& d, const JointExpansionPlan& plan, int j, int& matcount, int lpu,
            int& ierr) {
  const int c1 = d.jntda(j, 2);
  const int m0 = d.melmat[c1 - 1];
  if (d.matyp[m0 - 1] != 1) {
    exp_error(lpu, "JNTMAT");
    write_line(lpu, int_line("      Illegal Material Type: ", d.matyp[m0 - 1]));
    ierr = -1;
    return;
  }
  const int m = matcount + 1;
  if (m > d.nma) {
    exp_error(lpu, "JNTMAT");
    write_line(lpu, int_line("      Joint materials exceed NMA : ", m));
    ierr = -1;
    return;
  }
  std::copy(d.mat(m0), d.mat(m0) + d.mxmapr, d.mat(m));
  d.matyp[m - 1] = 1;
  // The hardening record comes from the joint's own table and not from the chord material. Of the
  // fracture words, the first four follow the chord and the fifth is cleared.
  const double* hap = d.hapjnt + static_cast<std::ptrdiff_t>(j - 1) * d.mxhapr;
  std::copy(hap, hap + d.mxhapr, d.thapa + static_cast<std::ptrdiff_t>(m - 1) * d.mxhapr);
  for (int w = 0; w < 4; ++w)
    d.fracpa[kExpFracture * (m - 1) + w] = d.fracpa[kExpFracture * (m0 - 1) + w];
  d.fracpa[kExpFracture * (m - 1) + 4] = 0.0;
  const int nb = static_cast<int>(plan.braces[j - 1].size());
  for (int k = 0; k < nb; ++k) d.melmat[plan.first_element[j - 1] + k - 1] = m;
  matcount = m;
}

void Spr2Soil00(const JointModel& d, int first, int last, int lpu, int& ierr) {
  for (int m = first; m <= last; ++m) {
    if (d.matyp[m - 1] != 2) continue;
    double* rec = d.mat(m);
    // Word 8 holds the number n of curve points, whose 2n values start at word 9. The history
    // follows at word 2n + 9, which is stored in word 7: five points fill words 9 to 18 and the
    // history starts at 19. The last size passed is the room left in the record.
    const int n = nint(rec[7]);
    const int h = 2 * n + 9;
    rec[6] = h;
    int st = 0;
    Spr2Soil(n, rec + 8, rec + h - 1, d.mxmapr - h + 1, lpu, st);
    if (st != 0) {
      exp_error(lpu, "Spr2Soil00");
      ierr = -1;
      return;
    }
  }
}

// Runs JNUPDA for all joints, then shell references and local vectors, then a loop that places the
// new nodes and sets up connectivity, material and springs joint by joint. What needs all joints
// finished comes last: element types, eccentricities, soil history and unused slots. The steps
// write straight into the model arrays, so an error return leaves the work done so far in place.
void JNTEXP(std::int32_t* iwa, double* rwa, const std::int32_t*, const std::int32_t*,
            double eyelift, int lpu, int& ierr) {
  // With an empty step name only the heading is written; a named step is reported as the source of
  // the error. Both set ierr to -1.
  auto leave = [&](std::string_view step) {
    exp_error(lpu, "JNTEXP");
    if (!step.empty()) {
      write_line(lpu, "      ERROR RETURN FROM " + std::string(step));
      write_line(lpu, "      LEAVING JNTEXP");
    }
    ierr = -1;
  };
  ModelArrays m(iwa, rwa, lpu);
  ModelSizes& z = sizcom();
  const CapacityLimits& c = maxcom();
  JointModel d;
  d.nel = z.NEL;
  d.nnp = z.NNP;
  d.nge = z.NGE;
  d.nma = z.NMA;
  d.nlc = z.NLC;
  d.njoint = z.NJOINT;
  d.njntnp = z.NJNTNP;
  d.nshell = z.NSHELL;
  d.nsurnp = z.NSURNP;
  d.mxelnp = z.MXELNP;
  d.mxgepr = c.MXGEPR;
  d.mxmapr = c.MXMAPR;
  d.mxhapr = c.MXHAPR;
  d.mxzyb = c.MXZYB;
  d.mxjntopt = m.get("MXJNTOPT");
  d.mxbrace = m.get("MxBrace");
  d.nconnect = m.get("nConnect");
  d.ngapspec = m.get("nGapSpec");
  d.ishrtcan = m.get("iShrtCan");
  d.nmaprjnt = m.get("NmaPrJnt");
  if (d.mxbrace > kExpMaxBraces) return leave("");
  d.mnpex = m.I("MNPEX");
  d.nboun = m.I("NBOUN");
  d.mnelnp = m.I("MNELNP");
  d.melnp = m.I("MELNP");
  d.melex = m.I("MELEX");
  d.meltyp = m.I("MELTYP");
  d.melmat = m.I("MELMAT");
  d.melgeo = m.I("MELGEO");
  d.melmod = m.I("MELMOD");
  d.melimp = m.I("MELIMP");
  d.melhin = m.I("MELHIN");
  d.melloc = m.I("MELLOC");
  d.melecc = m.I("MELECC");
  d.mnpc = m.I("MNPC");
  d.mpmnpc = m.I("MPMNPC");
  d.tcoord = m.R("TCOORD");
  d.ecc = m.R("ECC");
  d.zloc = m.R("ZLOC");
  d.mexgeo = m.I("MEXGEO");
  d.mgetyp = m.I("MGETYP");
  d.mexmat = m.I("MEXMAT");
  d.matyp = m.I("MATYP");
  d.tcrgeo = m.R("TCRGEO");
  d.tgepa = m.R("TGEPA");
  d.tzyb = m.R("TZYB");
  d.tmapa = m.R("TMAPA");
  d.thapa = m.R("THAPA");
  d.fracpa = m.R("FRACPA");
  d.mjntda = m.I("MJNTDA");
  d.mjntopt = m.I("MJNTOPT");
  d.mjntform = m.I("MJNTFORM");
  d.mjcd = m.I("MJCD");
  d.mpmjcd = m.I("MPMJCD");
  d.mptjpd = m.I("MPTJPD");
  d.mptjcr = m.I("MPTJCR");
  d.tjpd = m.R("TJPD");
  d.tjcr = m.R("TJCR");
  d.usjoin = m.R("USJOIN");
  d.srsjnt = m.R("SRSJNT");
  d.hapjnt = m.R("HAPJNT");
  d.xdatajnt = m.R("XDATAJNT");
  d.scalejnt = m.R("SCALEJNT");
  double* tscra = m.R("TSCRA");
  if (d.ngapspec >= 1) d.mjngap = m.I("MJNGAP");
  // One test covers the array lookups above. TSCRA needs two values per joint, chord size and
  // thickness.
  if (!m.ok() || m.size("TSCRA") < 2 * d.njoint) return leave("");
  // Zero, negative and tiny factors become 1.2, which also keeps the later division by eyelift
  // defined.
  if (eyelift < 1e-10) eyelift = 1.2;

  JointExpansionPlan plan;
  int st = 0;
  JNUPDA(d, eyelift, tscra, plan, lpu, st);
  if (st != 0) return leave("JNUPDA");
  if (d.nshell > 0) {
    std::vector<std::int32_t> found(static_cast<std::size_t>(d.njoint), 0);
    std::int32_t* mchelm = m.I("MCHELM");
    std::int32_t* mshebr = m.I("MSHEBR");
    if (!m.ok()) return leave("");
    // The shell joints list braces by element number. They are redirected to the joint elements
    // here, with the chord node as the key that links a shell joint to a row of the joint table.
    JNRNUM(d.nshell, d.njoint, d.mjntda, plan.map.data(), mchelm, mshebr, found.data(),
           d.mxbrace);
  }
  // Uses the first two columns of the joint table, chord node and first chord, while the node
  // lists are still those before the expansion.
  JNBVEC(d.njoint, d.nlc, d.mnpc, d.mpmnpc, d.tcoord, d.zloc, d.mjntda);

  // The joint materials are the last nmaprjnt * njoint ones: with nma = 50, four per joint and
  // three joints, they are 39 to 50.
  const int first_mat = d.nma - d.nmaprjnt * d.njoint + 1;
  for (int mm = first_mat; mm <= d.nma; ++mm) d.mexmat[mm - 1] = -mm;
  for (int g = d.nge - d.njntnp + 1; g <= d.nge; ++g) d.mexgeo[g - 1] = -g;

  int matcount = first_mat - 1, iconn = 0;
  // One below the first new node in the plan, so the coordinates and the plan start from the same
  // node.
  int node_counter = d.nnp - d.njntnp - d.nsurnp;
  std::vector<int> mat_first(static_cast<std::size_t>(d.njoint)), mat_last(mat_first);
  std::vector<double> coords, brace_data;
  std::vector<std::string> types;
  for (int j = 1; j <= d.njoint; ++j) {
    const std::vector<int>& list = plan.braces[j - 1];
    const int nb0 = static_cast<int>(list.size());
    // The joint's braces, one per group, in the layout of the shell-joint
    // brace table (one joint, nb0 groups).
    std::vector<std::int32_t> table(10 * static_cast<std::size_t>(std::max(nb0, 1)), 0);
    // Each group has length 1 in the first nb0 entries and its brace in the next nb0 entries.
    for (int k = 1; k <= nb0; ++k) {
      table[k - 1] = 1;
      table[nb0 + k - 1] = list[k - 1];
    }
    const std::int32_t chelm[3] = {d.jntda(j, 1), d.jntda(j, 2), d.jntda(j, 3)};
    std::vector<std::int32_t> braces(2 * static_cast<std::size_t>(std::max(nb0, 1)), 0);
    int nb = 0, ncurve = 0;
    CSHTOP(1, 1, nb, ncurve, d.mnpc, d.mpmnpc, table.data(), chelm, braces.data(), 0,
           std::max(nb0, 1), lpu, st);
    if (st != 0) return leave("CSHTOP");
    coords.assign(3 * static_cast<std::size_t>(std::max(nb, 1)), 0.0);
    brace_data.assign(kShellGeoBraceWords * static_cast<std::size_t>(std::max(nb, 1)), 0.0);
    const int code = d.jntda(j, 5);
    const double limit = code == -3 ? kExpUserSlopeLimit : kExpSlopeLimit;
    double shedat[2] = {tscra[j - 1], tscra[d.njoint + j - 1]};
    // Called twice per joint with a different chord size in shedat. The first result places the
    // new nodes; the second supplies the brace data for JNT_Ini_00.
    auto coordinates = [&] {
      COOSHE(1, 1, nb, d.mnpc, d.mpmnpc, chelm, braces.data(), d.melecc, d.ecc, d.melgeo,
             d.tcrgeo, d.tcoord, z.NECC, c.MXNPEL, d.nel, d.nnp, d.mxgepr, d.nge, coords.data(),
             brace_data.data(), shedat, nullptr, limit, 0, lpu, st);
    };
    coordinates();
    if (st != 0) return leave("COOSHE");
    ADDCOO(node_counter, d.nnp, nb, coords.data(), d.tcoord, 0, lpu, st);
    if (st != 0) return leave("ADDCOO");
    // Takes the enlargement out again, for instance 1.2 / 1.2 = 1.0, and stores the true chord
    // size in tscra for the steps below. The thickness entry is not touched.
    shedat[0] /= eyelift;
    tscra[j - 1] = shedat[0];
    coordinates();
    if (st != 0) return leave("COOSHE");
    JNMNPC(d, plan, j, lpu, st);
    if (st != 0) return leave("JNMNPC");
    mat_first[j - 1] = matcount + 1;
    JNTMAT(d, plan, j, matcount, lpu, st);
    if (st != 0) return leave("JNTMAT");
    const std::string rule = jnt_rule_of_code(code);
    const int model = d.mjntform[j - 1];
    // matcount is now the copy JNTMAT has just made, so this is the chord's yield stress.
    const double fy = d.mat(matcount)[2];
    // Codes -4 and -6 to -11 are accepted with model 3 only, and -5 needs model 1 or higher. The
    // other codes pass with any model.
    const bool needs3 = code == -4 || (code <= -6 && code >= -11);
    if ((needs3 && model != 3) || (code == -5 && model < 1)) {
      exp_error(lpu, "JNTEXP");
      write_line(lpu, "      Illegal Jnt_Form = " + edit_i(model, 3) +
                          " for Joint Rule: " + rule);
      ierr = -1;
      return;
    }
    const int e1 = plan.first_element[j - 1];
    JointBraceData bdata{braces.data(), brace_data.data()};
    JNT_Ini_00(d, j, nb, iconn, e1, bdata, matcount, model, lpu, st);
    if (st != 0) return leave("JNT_Ini_00");
    JointGeoInput in;
    in.j = j;
    in.e1 = e1;
    in.nb = nb;
    in.model = model;
    in.braces = bdata;
    in.rule = rule;
    in.fy = fy;
    in.dchord = tscra[j - 1];
    in.tchord = tscra[d.njoint + j - 1];
    types.assign(static_cast<std::size_t>(std::max(nb, 1)), "  ");
    JNTGEO(d, in, types.data(), lpu, st);
    if (st != 0) return leave("JNTGEO");
    // User-given springs are read just for code -101 with a model other than 3. In the other cases
    // the joint element's model number becomes one less than the joint's, so model 3 gives 2.
    if (model == 3 || code != -101) {
      if (rule != "ISO" && model == 1) {
        JntSprMdl1(d, e1, matcount, nb, d.srsjnt[j - 1], tscra[j - 1], lpu, st);
        if (st != 0) return leave("JntSprMdl1");
      }
      for (int k = 0; k < nb; ++k) d.melmod[e1 + k - 1] = model - 1;
    } else {
      const double* usjoin =
          d.usjoin + static_cast<std::ptrdiff_t>(j - 1) * kJntUserSlotWords * d.mxbrace;
      JNTSPR(d, e1, nb, usjoin, braces.data(), fy, lpu, st);
      if (st != 0) return leave("JNTSPR");
    }
    // matcount may have moved on since mat_first was set, because JNT_Ini_00 gets it by reference.
    // The soil-history step therefore needs the whole range.
    mat_last[j - 1] = matcount;
  }

  const int first_elem = d.nel - d.njntnp - d.nshell + 1;
  for (int e = first_elem; e < first_elem + plan.elements; ++e) {
    d.meltyp[e - 1] = kExpBeam;
    d.melimp[e - 1] = 0;
  }
  for (int pos : plan.moved_ecc) d.melecc[pos] = 0;
  if (plan.elements > 0) {
    // The arrays are shifted so that TYP15M sees the joint elements as elements 1 to
    // plan.elements.
    const int o = first_elem - 1;
    TYP15M(0, 0, d.meltyp + o, d.melmat + o, d.matyp, d.melmod + o, plan.elements, lpu, st);
  }
  // The soil history of the point-wise curves of every joint of model 2,
  // over that joint's own materials.
  for (int j = 1; j <= d.njoint; ++j) {
    if (d.mjntform[j - 1] != 2) continue;
    Spr2Soil00(d, mat_first[j - 1], mat_last[j - 1], lpu, st);
    if (st != 0) return leave("Spr2Soil00");
  }
  // Left-over reserved slots become inert one-node elements on fixed nodes.
  int geo = plan.geometries;
  const int first_node = d.nnp - d.njntnp - d.nsurnp + 1;
  // With six slots reserved and four braces found, slots 5 and 6 are treated here. Each takes one
  // material and one geometry beyond those already used, which is tested before the slot is
  // written.
  for (int k = plan.elements + 1; k <= d.njntnp; ++k) {
    const int n = first_node + k - 1, e = first_elem + k - 1;
    if (matcount + 1 > d.nma || geo + 1 > d.nge) return leave("");
    d.mnpex[n - 1] = -(kExpInertBase + n);
    for (int q = 0; q < 6; ++q) d.nboun[6 * (n - 1) + q] = 1;
    d.mnelnp[n - 1] = 1;
    d.melnp[static_cast<std::ptrdiff_t>(n - 1) * d.mxelnp] = e;
    // One node place instead of the two of a joint element, so the start positions go on without a
    // gap.
    d.mpmnpc[e] = d.mpmnpc[e - 1] + 1;
    d.mnpc[d.mpmnpc[e - 1] - 1] = n;
    d.melex[e - 1] = -(kExpInertBase + e);
    d.meltyp[e - 1] = kExpInert;
    d.melmat[e - 1] = ++matcount;
    d.melgeo[e - 1] = ++geo;
  }
  // The elements after the joint elements (joint shells) start where the
  // joint elements end.
  for (int e = first_elem + d.njntnp; e <= d.nel; ++e)
    d.mpmnpc[e] = std::max(d.mpmnpc[e], d.mpmnpc[e - 1]);
  // The model keeps the materials up to the last one used; the unused rest of the reservation
  // drops out. An error return above leaves NMA as it was.
  z.NMA = matcount;
}

}  // namespace zanto
