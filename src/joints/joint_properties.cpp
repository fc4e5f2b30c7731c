// Joint element geometries and the model-3 spring set-up per rule (see
// joint_properties.h).
#include "joints/joint_properties.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/views.h"
#include "input/record_processing.h"
#include "joints/joint_connection_classification.h"
#include "joints/joint_element_springs.h"
#include "joints/joint_older_rules.h"
#include "joints/joint_records.h"
#include "joints/joint_shell_geometry.h"
#include "model/section_properties.h"
#include "numerics/number_utilities.h"
#include "numerics/spring_curves.h"

namespace zanto {

namespace {

constexpr int kPropPipe = 1;
constexpr int kPropJointSection = 4;
// The torsion term of the older rules: pi / 12.
constexpr double kPropTorsion = 0.2617991765340169;

// Only prints; setting ierr is left to the caller.
void prop_error(int lpu, std::string_view routine) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

// Joint type code of a type text.
int prop_type_code(const std::string& type) {
  // The texts are two characters wide, so the blank in "Y " and "X " is part of the match.
  // Anything else, the blank type included, gives 0.
  if (type == "Y ") return 1;
  if (type == "K1") return 2;
  if (type == "K2") return 3;
  if (type == "X ") return 4;
  return 0;
}

// The largest forces of the axial, in-plane and out-of-plane materials of
// material m.
void prop_maxima(const JointModel& d, int m, double& p, double& mi, double& mo) {
  // Material m is a set whose words 0, 4 and 5 hold the numbers of the curve materials, so the
  // springs must be set up before this is called.
  const double* set = d.mat(m);
  p = Crv_MaxFrc(d.mat(nint(set[0])));
  mi = Crv_MaxFrc(d.mat(nint(set[4])));
  mo = Crv_MaxFrc(d.mat(nint(set[5])));
}

// The joint element of brace k of joint j and its connection; false after
// a report.
bool prop_connection(const JointModel& d, int j, int k, int& i, int& e, int lpu,
                     std::string_view routine) {
  i = Jnt_CnOfBrace(j, k, d.nconnect, d.mjcd, d.mpmjcd);
  // Without a connection the element is 0 and the lookup by connection number is skipped.
  e = i >= 1 ? Jnt_CnJntEl(i, d.mjcd, d.mpmjcd) : 0;
  if (e >= 1) return true;
  prop_error(lpu, routine);
  return false;
}

}  // namespace

int jnt_rule_code(std::string_view rule) {
  if (rule == "API") return -1;
  if (rule == "DoE") return -2;
  if (rule == "USR") return -3;
  // Rules without a code of their own share 0.
  return 0;
}

void JNTUSR(const JointModel& d, int j, int k, const double* slot, double dchord, double srsjnt,
            double& p, double& mi, double& mo, int lpu, int& ierr) {
  int i = 0, e = 0;
  if (!prop_connection(d, j, k, i, e, lpu, "JNTUSR")) {
    ierr = -1;
    return;
  }
  const int m = d.melmat[e - 1];
  double sum = 0.0;
  for (int w = 1; w <= 5; ++w) sum += slot[w];
  // With all five slot words at zero the material keeps the values it has in words 40 to 44;
  // otherwise all five are replaced, zeros included.
  if (sum > 1e-6)
    for (int w = 1; w <= 5; ++w) d.mat(m)[39 + w] = slot[w];
  double pair = srsjnt, s1 = 0.0, s2 = 0.0;
  CPXPAR(pair, s1, s2, 2);
  int st = 0;
  // The slot words go in the order in-plane, out-of-plane, axial, which is not the order of p, mi
  // and mo.
  Jnt_UsrSpri_2(i, slot[8], slot[9], slot[6], dchord, s1, s2, d.mjcd, d.mpmjcd, d.melmat, d.tmapa,
                d.mxmapr, lpu, st);
  if (st != 0) {
    prop_error(lpu, "JNTUSR");
    write_line(lpu, int_line("      Joint node    : ", d.mnpex[d.jntda(j, 1) - 1]));
    ierr = -1;
    return;
  }
  d.mat(m)[10] = 1.0;
  // Read back from the finished curves, so this has to follow the spring set-up.
  prop_maxima(d, m, p, mi, mo);
}

void JNTUSP(const JointModel& d, int j, int k, const double* slot, double& p, double& mi,
            double& mo, int lpu, int& ierr) {
  int i = 0, e = 0;
  if (!prop_connection(d, j, k, i, e, lpu, "JNTUSP")) {
    ierr = -1;
    return;
  }
  // Stored in the connection's record before the set-up call, which is given that same table.
  d.mjcd[d.mpmjcd[i - 1] + 4] = nint(slot[2]);
  int st = 0;
  Jnt_UsrSpri_USP(i, d.mjcd, d.mpmjcd, d.melmat, d.tmapa, d.mxmapr, lpu, st);
  if (st != 0) {
    prop_error(lpu, "JNTUSP");
    write_line(lpu, int_line("      Joint node    : ", d.mnpex[d.jntda(j, 1) - 1]));
    ierr = -1;
    return;
  }
  const int m = d.melmat[e - 1];
  d.mat(m)[10] = 1.0;
  prop_maxima(d, m, p, mi, mo);
}

void JntIso(const JointModel& d, std::string& type, int j, int k, double& p, double& mi,
            double& mo, int lpu, int& ierr) {
  int i = 0, e = 0;
  if (!prop_connection(d, j, k, i, e, lpu, "JntIso")) {
    ierr = -1;
    return;
  }
  // The set-up classifies one connection at a time into the first record
  // of the scratch result table.
  if (i > 1) d.mptjcr[i - 1] = 1;
  int st = 0;
  Jnt_Class(i, 0, d.mjcd, d.tjpd, d.mpmjcd, d.mptjpd, nullptr, nullptr, d.melmat, d.tmapa,
            d.mptjcr, d.tjcr, d.mpmnpc, d.mnpc, d.scalejnt, d.mxmapr, lpu, st);
  if (st != 0) {
    prop_error(lpu, "JntIso");
    ierr = -1;
    return;
  }
  const int m = d.melmat[e - 1];
  d.mat(m)[10] = 1.0;
  prop_maxima(d, m, p, mi, mo);
  // JNTGEO runs JNTKYX after this call, which sets the type anew from the brace layout.
  type = "Y ";
}

// Treats the braces one by one, giving each joint element its section type, spring values and
// property record. Any failure reports, sets ierr and returns at once, so the braces before it
// stay changed.
void JNTGEO(const JointModel& d, const JointGeoInput& in, std::string* types, int lpu,
            int& ierr) {
  auto fail = [&](std::string_view text) {
    prop_error(lpu, "JNTGEO");
    if (!text.empty()) write_line(lpu, "      " + std::string(text));
    write_line(lpu, "      LEAVING JNTGEO");
    ierr = -1;
  };
  const std::string_view rule = in.rule;
  const bool usr = rule == "USR";
  // Each joint owns mxbrace slots, one after the other, whatever number of braces it really has.
  const double* usjoin = d.usjoin + static_cast<std::ptrdiff_t>(in.j - 1) * kJntUserSlotWords *
                                        d.mxbrace;
  double pair = d.srsjnt[in.j - 1], s1 = 0.0, s2 = 0.0;
  CPXPAR(pair, s1, s2, 2);
  const int node = d.jntda(in.j, 1);
  std::vector<double> theta(static_cast<std::size_t>(in.nb)), xbr(3 * static_cast<std::size_t>(in.nb));
  for (int k = 1; k <= in.nb; ++k) {
    const double* bd = in.braces.data + kShellGeoBraceWords * (k - 1);
    // Repacks the brace data, angle first and then three coordinates, into the separate arrays
    // JNTKYX expects.
    theta[k - 1] = bd[0];
    for (int c = 0; c < 3; ++c) xbr[3 * (k - 1) + c] = bd[1 + c];
  }
  std::vector<double> record(static_cast<std::size_t>(std::max(d.mxgepr, 64)), 0.0);
  int found = 0;
  for (int k = 1; k <= in.nb; ++k) {
    // The joint elements of one joint are numbered consecutively from e1 in brace order.
    const int e = in.e1 + k - 1;
    const int b = in.braces.braces[2 * (k - 1)];
    const int g = d.melgeo[e - 1], gb = d.melgeo[b - 1];
    const int tb = d.mgetyp[gb - 1];
    double* prop = d.prop(g);
    types[k - 1] = "  ";
    // The capacity rules take pipe braces only; a brace of another section
    // keeps its own section under the user-spring rules.
    const bool capacity_rule = rule == "API" || rule == "DoE" || rule == "NR3" ||
                               rule == "NR4" || rule == "IS2" || rule == "ISO" ||
                               rule == "NOR" || rule == "MSL" || rule == "WSD";
    if (tb != kPropPipe && capacity_rule) return fail("ALL BRACES HAVE TO BE GPIPE");
    // The element becomes a copy of the brace section and skips the rest of the loop, so its type
    // text stays blank and its type code is 0.
    if (tb != kPropPipe && !usr) {
      std::copy(d.cross(gb), d.cross(gb) + d.mxgepr, d.cross(g));
      std::copy(d.prop(gb), d.prop(gb) + d.mxgepr, prop);
      for (int w = 0; w < d.mxzyb; ++w)
        d.tzyb[static_cast<std::ptrdiff_t>(g - 1) * d.mxzyb + w] =
            d.tzyb[static_cast<std::ptrdiff_t>(gb - 1) * d.mxzyb + w];
      d.mgetyp[g - 1] = tb;
      prop[15] = 0.0;
      continue;
    }
    d.mgetyp[g - 1] = kPropJointSection;
    const double zyb[6] = {s1 / s2, s1, s2, s1 / s2, s1, s2};
    for (int w = 0; w < std::min(6, d.mxzyb); ++w)
      d.tzyb[static_cast<std::ptrdiff_t>(g - 1) * d.mxzyb + w] = zyb[w];
    // The element's own type is now the joint section, so the brace's type is kept in the last
    // word of its cross-section record.
    d.cross(g)[d.mxgepr - 1] = tb;
    if (tb == kPropJointSection) {
      std::copy(d.prop(gb), d.prop(gb) + d.mxgepr, prop);
    } else {
      // Cleared for each brace so that no word of the previous one is carried over.
      std::fill(record.begin(), record.end(), 0.0);
      int st = 0;
      GEO2CR(d.cross(gb), record.data(), tb, lpu, st);
      if (st != 0) return fail("");
      std::copy(record.begin(), record.begin() + d.mxgepr, prop);
    }
    // Clears word 10 and up of what was just copied. It must precede the user values, type, gap,
    // angle and rule code, which are stored in that range.
    for (int w = 10; w <= d.mxgepr; ++w) prop[w - 1] = 0.0;
    const double bd = d.cross(gb)[1], bt = d.cross(gb)[2];
    double p = 0.0, mi = 0.0, mo = 0.0, torsion = 0.0, gap = 0.0;
    std::string type = "  ";
    int st = 0;
    if (usr) {
      int slot = 0;
      for (int s = 1; s <= in.nb; ++s) {
        // A slot belongs to a brace by element number, not by position, so the user may give the
        // braces in any order. A brace found twice is an error.
        if (nint(usjoin[kJntUserSlotWords * (s - 1)]) != b) continue;
        if (slot != 0) return fail("USER-JOINT braces doubly defined");
        slot = s;
      }
      if (slot == 0) return fail("USER-JOINT data missing");
      ++found;
      const double* w = usjoin + kJntUserSlotWords * (slot - 1);
      // User capacities are divided by the yield stress to match the per-unit-yield form of the
      // other rules: 5.0e6 with a yield stress of 2.5e8 becomes 0.02.
      p = w[6] / in.fy;
      torsion = w[7] / in.fy;
      mi = w[8] / in.fy;
      mo = w[9] / in.fy;
      for (int x = 0; x < 5; ++x) prop[15 + x] = w[1 + x];
      if (in.model == 3) {
        double rp = 0.0, rmi = 0.0, rmo = 0.0;
        // Called for the springs alone: the maxima it returns are dropped and the slot's own
        // capacities stay.
        JNTUSR(d, in.j, k, w, in.dchord, d.srsjnt[in.j - 1], rp, rmi, rmo, lpu, st);
        if (st != 0) return fail("");
      }
    } else {
      // Here the peak forces of the spring curves serve as capacities. For these rules in another
      // model they remain 0.
      if (rule != "API" && rule != "DoE" && rule != "USP" && in.model == 3) {
        JntIso(d, type, in.j, k, p, mi, mo, lpu, st);
        if (st != 0) return fail("");
      }
      if (rule == "USP" && in.model == 3) {
        int slot = 0;
        // Takes the first slot that names the brace, looking through all slots of the joint.
        for (int s = 1; s <= d.mxbrace && slot == 0; ++s)
          if (nint(usjoin[kJntUserSlotWords * (s - 1)]) == b) slot = s;
        if (slot == 0) return fail("USER-JOINT data missing");
        JNTUSP(d, in.j, k, usjoin + kJntUserSlotWords * (slot - 1), p, mi, mo, lpu, st);
        if (st != 0) return fail("");
      }
      // Must come before the capacity call, which needs the type and gap.
      JNTKYX(type, gap, in.nb, k, d.mxgepr, d.melgeo, d.tcrgeo, in.braces.braces, theta.data(),
             xbr.data(), d.mjngap, d.ngapspec, node, in.dchord);
      if (rule == "API" || rule == "DoE") {
        if (rule == "API") {
          JNTAPI(type, gap, theta[k - 1], in.dchord, in.tchord, bd, bt, mi, mo, p, lpu, st);
        } else {
          JNTDOE(type, gap, theta[k - 1], in.dchord, in.tchord, bd, mi, mo, p, lpu, st);
        }
        const double di = bd - 2.0 * bt;
        // For a pipe of diameter 0.5 and wall 0.02 the inner diameter is 0.46, and the term is
        // 0.2618 * (0.125 - 0.097336), about 0.00724.
        torsion = kPropTorsion * (bd * bd * bd - di * di * di);
      }
      prop[15] = prop_type_code(type);
      prop[16] = gap;
      // The sign of theta is kept, unlike in the classification: 0.5236 gives 60 degrees and
      // -0.5236 gives 120.
      prop[17] = 90.0 - theta[k - 1] * 180.0 / sp(3.14159);
    }
    types[k - 1] = type;
    // Axial, in-plane and out-of-plane values take words 0, 4 and 5, the same places the material
    // sets use.
    prop[0] = p;
    prop[4] = mi;
    prop[5] = mo;
    prop[8] = torsion;
    prop[14] = jnt_rule_code(rule);
  }
  if (usr && found != in.nb) return fail("USER-JOINT data missing");
}

}  // namespace zanto
