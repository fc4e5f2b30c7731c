// Set-up and measurement of the wind-turbine controllers.
#include "control/turbine_measurement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "control/controllers.h"
#include "control/turbine_record.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "model/geometric_measures.h"
#include "model/member_groups.h"
#include "model/searches_and_tables.h"
#include "numerics/spring_curves.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// This is 3.14159 / 180. All three constants rest on the same short value of pi, so a pitch turned
// into radians here and back into degrees for the blade table returns to its starting value but
// for rounding.
constexpr double kMeasDegToRadPitch = 0.017453277777777776;
constexpr double kMeasRadToDeg = 180.0 / 3.14159;
constexpr double kMeasTwoPi = 6.28318;
// Section-1 entry that marks a nacelle whose side-acceleration equation does
// not follow the fore-aft one: the side acceleration is then not measured.
constexpr int kSideUnknown = 37;

void measure_say(int unit, const std::string& line) { unit_write_line(unit, line); }
void measure_store(int lpu, std::string_view line) { MSGSTB(lpu, -1, line, "Store"); }

// Both iel and k count from 1, and mpmnpc holds 1-based starts into mnpc. With mpmnpc[1] = 3, node
// 1 of element 2 is mnpc[2] and node 2 is mnpc[3]. No bounds are tested, so the caller must know
// that the element exists.
int measure_node(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int iel, int k) {
  return mnpc[mpmnpc[iel - 1] - 1 + k - 1];
}

// The length of a list is the start of the next list minus its own, so mpmnpc needs one entry more
// than there are elements.
int measure_node_count(const std::int32_t* mpmnpc, int iel) { return mpmnpc[iel] - mpmnpc[iel - 1]; }

// Turns an internal number back into the user's number for messages; 0, meaning "none", stays 0
// and does not index the table.
int measure_external(const std::int32_t* table, int internal) {
  return internal >= 1 && table != nullptr ? table[internal - 1] : 0;
}

// Filter of the measurement: weight w for the new value.
double measure_filtered(double w, double now, double previous) { return w * now + (1.0 - w) * previous; }

}  // namespace

void Ctr_ShaftAngles(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                     const double* tcoord, double& angle1, double& angle2, int& ierr) {
  angle1 = angle2 = 0.0;
  // An absent element (0) or one with a single node is no error: both angles stay 0 and ierr is
  // left as it was.
  if (iel < 1 || measure_node_count(mpmnpc, iel) < 2) return;
  const int n1 = measure_node(mnpc, mpmnpc, iel, 1), n2 = measure_node(mnpc, mpmnpc, iel, 2);
  double d[3];
  // For d = (1, 0, 1) the horizontal projection is (1, 0, 0), so angle1 is 45 degrees in radians;
  // the projection on the x-z plane is d itself, so angle2 is 0.
  for (int i = 0; i < 3; ++i) d[i] = tcoord[3 * (n2 - 1) + i] - tcoord[3 * (n1 - 1) + i];
  const double horizontal[3] = {d[0], d[1], 0.0}, vertical[3] = {d[0], 0.0, d[2]};
  int nerr = 0;
  angle1 = VECANG(d, horizontal, nerr);
  angle2 = VECANG(d, vertical, nerr);
  if (nerr != 0) ierr = -1;
}

void Ctr_FlapElems(int nblades, const int* pitch, const std::int32_t* mnpc,
                   const std::int32_t* mpmnpc, int nel, int* flap) {
  // All three entries are cleared whatever nblades is, because the set-up prints and stores three
  // of them; 0 means no flap element.
  for (int b = 0; b < 3; ++b) flap[b] = 0;
  for (int b = 0; b < std::min(nblades, 3); ++b) {
    const int e = pitch[b];
    if (e < 1 || e > nel) continue;
    flap[b] = MBREND(e, measure_node(mnpc, mpmnpc, e, 1), mnpc, mpmnpc, nel);
  }
}

// The hub is simply the first node of the flap element, so the walk heads outward only if that
// element is defined from the hub towards the tip. Without a valid flap element both nodes are 0,
// which Ctr_Azimuth accepts.
void Ctr_BladeEnds(int flap, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel,
                   int& hub, int& tip) {
  hub = tip = 0;
  if (flap < 1 || flap > nel) return;
  hub = measure_node(mnpc, mpmnpc, flap, 1);
  int e = flap;
  int node = OTHEND(e, hub, mnpc, mpmnpc);
  // Walk on while exactly two elements meet; a closed chain stops where it
  // began.
  for (int guard = 0; guard < nel; ++guard) {
    // With elements 5, 6 and 7 in a row and flap = 5, the walk steps to 6, then to 7, finds no
    // further neighbour and leaves the far node of 7 as the tip. The guard bounds the walk by the
    // number of elements even if the chain runs into a loop that does not contain the flap
    // element.
    const int next = MBREND(e, node, mnpc, mpmnpc, nel);
    if (next == 0 || next == flap) break;
    e = next;
    node = OTHEND(e, node, mnpc, mpmnpc);
  }
  tip = node;
}

double Ctr_Azimuth(const double* tcoord, int hub, int tip, int& ierr) {
  // A missing hub or tip gives azimuth 0 without an error, so a turbine whose blades could not be
  // traced can still be measured.
  if (hub < 1 || tip < 1) return 0.0;
  const double dy = tcoord[3 * (tip - 1) + 1] - tcoord[3 * (hub - 1) + 1];
  const double dz = tcoord[3 * (tip - 1) + 2] - tcoord[3 * (hub - 1) + 2];
  // The x component is dropped, so the angle is taken in the global y-z plane, however the blade
  // leans along x.
  const double d[3] = {0.0, dy, dz}, z[3] = {0.0, 0.0, 1.0};
  int nerr = 0;
  double angle = VECANG(d, z, nerr);
  if (nerr != 0) {
    ierr = -1;
    return 0.0;
  }
  // VECANG cannot tell the two sides of the z axis apart, so the sign of dy decides. A blade along
  // -y has azimuth 1.5708, one along +y has 6.28318 - 1.5708 = 4.7124.
  if (dy > 0.0) angle = kMeasTwoPi - angle;
  return angle;
}

// Copies values that are already in the record, so it has to run after the state section has been
// refreshed. Angles are written in degrees, the other words unchanged; row[50] is word 51 because
// words count from 1.
void Ctr_BladeTable(const double* record, double* tblade, const std::int32_t* mptblade,
                    const std::int32_t* mblade, const std::int32_t* mpmblade, int nbladelm) {
  const CtrRecord r(record);
  for (int ib = 1; ib <= nbladelm; ++ib) {
    double* row = tblade + (mptblade[ib - 1] - 1);
    // The first entry of a blade element's list is its blade number. Outside 1 to 3 the record has
    // no pitch for it, and the two pitch words are set to 0 rather than read from neighbouring
    // state items.
    const int b = mblade[mpmblade[ib - 1] - 1];
    const bool blade = b >= 1 && b <= 3;
    row[50] = r.k(1) * kMeasRadToDeg;
    row[51] = blade ? r.k(16 + b) * kMeasRadToDeg : 0.0;
    row[52] = r.k(10);
    row[53] = r.k(11);
    row[54] = r.k(20);
    row[55] = r.k(12) * kMeasRadToDeg;
    row[56] = r.k(15) * kMeasRadToDeg;
    row[57] = r.k(14);
    row[94] = blade ? r.k(1 + b) * kMeasRadToDeg : 0.0;
  }
}

void Ctr_Powers(double genspeed, double gentorque, double omega, double tdelta, double dmhu,
                double windpower, double& elpower, double& cp, double& dragloss) {
  const double x = tdelta * omega;
  // x is the rotor rotation in one step. The factor on the power climbs from 0.95 at x <= 0.001 to
  // 1.00 at x >= 0.01; x = 0.0055 lies halfway and gives 0.95 + 0.025 = 0.975. A negative omega
  // stays at 0.95.
  const double s = std::clamp((x - 0.001) / (0.01 - 0.001), 0.0, 1.0) * 0.05;
  const double p = genspeed * gentorque;
  elpower = p * (0.95 + s);
  cp = 0.0;
  // The coefficient uses the shaft power p, not the reduced elpower. The two lower limits keep a
  // standstill or a calm from dividing by almost nothing, and a ratio above 1 is reported as 0
  // instead of being cut to 1: p = 2e6 with wind power 5e6 gives 0.4, p = 6e6 gives 0.
  if (p > 100.0 && windpower > 100.0) {
    cp = p / windpower;
    if (cp > 1.0 || cp < 0.0) cp = 0.0;
  }
  dragloss = dmhu * omega;
}

void Ctr_MaxLoad(const double* record, double& damping, int lpu, int& ierr) {
  const CtrRecord r(record);
  if (r.type() != 4) {
    measure_store(lpu, "*** ERROR IN Ctr_MaxLoad ***");
    measure_store(lpu, Edit("*** Illegel Control Type:").i(r.type(), 8).str());
    ierr = -1;
    return;
  }
  // A damper on the rotor side must give the torque m19 k20 at the speed k10 / m19, hence m19^2
  // k20 / k10. With m19 = 100, k20 = 10 and k10 = 50 that is 2000. A speed near zero or negative
  // gives 0 here, so that the floor m20 applies.
  const double c = r.k(10) > 1e-6 ? r.m(19) * r.m(19) * r.k(20) / r.k(10) : 0.0;
  damping = std::max(std::abs(c), r.m(20));
}

void Ctr_DampDep(int ndampdep, double* dampdep, const std::int32_t* mpdmpdep, double* ctrldata,
                 int mxctrlpr, int ncontrol, int lpu, int& ierr) {
  for (int i = 1; i <= ndampdep; ++i) {
    double* d = dampdep + (mpdmpdep[i - 1] - 1);
    // The first word of a record is its kind, the second the controller number and the fourth
    // receives the coefficient. Kinds other than 4 are left untouched.
    if (nint(d[0]) != 4) continue;
    const int c = nint(d[1]);
    if (c < 1 || c > ncontrol) {
      measure_store(lpu, "*** ERROR IN Ctr_DampDep ***");
      measure_store(lpu, Edit("*** Illegal Controller  :").i(c, 8).str());
      ierr = -1;
      return;
    }
    // The coefficient is written in place through the reference to d[3]. The first failure ends
    // the loop, and records handled before it keep their new values.
    Ctr_MaxLoad(ctrldata + static_cast<std::ptrdiff_t>(c - 1) * mxctrlpr, d[3], lpu, ierr);
    if (ierr != 0) return;
  }
}

void Ctr_MagnetTorque(int nmag, double* tmagdat, const std::int32_t* mpmagdat,
                      const double* ctrldata, int mxctrlpr, int ncontrol, int lpu, int& ierr) {
  for (int i = 1; i <= nmag; ++i) {
    const double* rec = tmagdat + (mpmagdat[i - 1] - 1);
    // The third word of a magnet record is the 1-based position in tmagdat of a further block;
    // below 1 there is none. In that block word 1 is the kind, word 3 the controller and word 2
    // the value written here.
    const int at = nint(rec[2]);
    if (at < 1) continue;
    double* blk = tmagdat + (at - 1);
    if (nint(blk[0]) != 22) continue;
    const int c = nint(blk[2]);
    if (c < 1 || c > ncontrol) {
      measure_store(lpu, "*** ERROR IN Ctr_MagnetTorque ***");
      measure_store(lpu, Edit("*** Illegal Controller  :").i(c, 8).str());
      ierr = -1;
      return;
    }
    const CtrRecord r(ctrldata + static_cast<std::ptrdiff_t>(c - 1) * mxctrlpr);
    // Multiplying the generator-side torque by the gear ratio refers it to the rotor side, the
    // same torque that Ctr_MaxLoad turns into damping.
    blk[1] = r.k(20) * r.m(19);
  }
}

void Ctr_BladeVector(int ib, int end, int kind, const double* tblade, const std::int32_t* mptblade,
                     double* v, int& ierr) {
  // Words of the three components by end and kind.
  static constexpr int kWords[2][4] = {{16, 19, 47, 6}, {76, 79, 86, 6}};
  // Only the lower bound of ib is tested; the upper bound is up to the caller, as the number of
  // blade elements is not passed in. On a refused call v is not written.
  if (ib < 1 || end < 1 || end > 2 || kind < 1 || kind > 4) {
    ierr = -1;
    return;
  }
  const double* row = tblade + (mptblade[ib - 1] - 1);
  // The table counts words from 1: end 1 and kind 3 start at word 47, so v takes row[46] to
  // row[48]. Kind 4 starts at word 6 for both ends, so one induced velocity serves the whole blade
  // element.
  for (int i = 0; i < 3; ++i) v[i] = row[kWords[end - 1][kind - 1] - 1 + i];
}

double Ctr_BladeValue(int ib, std::string_view name, const double* tblade,
                      const std::int32_t* mptblade, int& ierr) {
  // Trailing blanks and case are ignored, so "R_Elem" finds word 2. An unknown name leaves word at
  // 0 and is refused.
  const std::string key = upper_ascii(trim_right(name));
  const int word = key == "R_ROTOR" ? 1 : key == "R_ELEM" ? 2 : key == "U_HUB" ? 62 : 0;
  if (word == 0 || ib < 1) {
    ierr = -1;
    return 0.0;
  }
  return tblade[mptblade[ib - 1] - 1 + word - 1];
}

int Ctr_BladeElem(int ib, const std::int32_t* mblade, const std::int32_t* mpmblade) {
  // The second entry of the blade element's list; the first is the blade number that
  // Ctr_BladeTable reads.
  return ib < 1 ? 0 : mblade[mpmblade[ib - 1] - 1 + 1];
}

void LOA_0205(const double* tblade, const std::int32_t* mptblade, const std::int32_t* mblade,
              const std::int32_t* mpmblade, int nbladelm, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, double& total, double& extracted,
              int lpu, int& ierr) {
  total = extracted = 0.0;
  for (int ib = 1; ib <= nbladelm; ++ib) {
    double v1[3], v2[3], w[3];
    // The four reads share one status, tested once below, so v1, v2, w and r must not be used
    // before that test.
    int st = 0;
    Ctr_BladeVector(ib, 1, 3, tblade, mptblade, v1, st);
    Ctr_BladeVector(ib, 2, 3, tblade, mptblade, v2, st);
    Ctr_BladeVector(ib, 1, 4, tblade, mptblade, w, st);
    const double r = Ctr_BladeValue(ib, "R_Elem", tblade, mptblade, st);
    const int e = Ctr_BladeElem(ib, mblade, mpmblade);
    if (st != 0 || e < 1) {
      measure_store(lpu, "*** ERROR IN LOA_0205 ***");
      ierr = -1;
      return;
    }
    const int n1 = measure_node(mnpc, mpmnpc, e, 1), n2 = measure_node(mnpc, mpmnpc, e, 2);
    double len2 = 0.0, u0 = 0.0, u1 = 0.0, u2 = 0.0;
    for (int i = 0; i < 3; ++i) {
      const double dx = tcoord[3 * (n2 - 1) + i] - tcoord[3 * (n1 - 1) + i];
      len2 += dx * dx;
      // The undisturbed wind is averaged over the two ends. Then u0 is its speed, u1 the speed
      // with the induced velocity added once, as at the rotor, and u2 with it added twice, as far
      // downstream in momentum theory.
      const double v = 0.5 * (v1[i] + v2[i]);
      u0 += v * v;
      u1 += (v + w[i]) * (v + w[i]);
      u2 += (v + 2.0 * w[i]) * (v + 2.0 * w[i]);
    }
    u0 = std::sqrt(u0);
    u1 = std::sqrt(u1);
    u2 = std::sqrt(u2);
    // The area is a third of the ring swept at radius r by the element's length, so equal elements
    // on three blades add up to the full ring. For r = 10 and length 2, c = 0.625 * 125.66 / 3 =
    // 26.18.
    const double c = 0.625 * (2.0 * 3.14159 * r * std::sqrt(len2)) / 3.0;
    total += c * u0 * u0 * u0;
    // With c = 26.18, a wind of 10 and an opposing induced velocity of 1, u1 = 9 and u2 = 8: the
    // total grows by 26180 and the extracted power by 26.18 * 36 * 9 = 8482. An element that would
    // speed the wind up counts as 0 and does not reduce the sum of the others.
    extracted += std::max(0.0, c * (u0 * u0 - u2 * u2) * u1);
  }
}

// Needs a record whose element and node numbers are already internal, and leaves it unchanged. The
// result is cleared first, so a quantity whose array or element is absent reads as 0 rather than
// as the value of the step before.
void CTR_3004(const double* record, const TurbineModel& md, TurbineMeasures& out, int lpu,
              int& ierr) {
  const CtrRecord r(record);
  out = TurbineMeasures{};
  // The result arrays hold three blades, so a larger count is cut to 3.
  const int nblades = std::min(nint(r.m(0)), 3);
  // Pitch: the first blade element of each blade.
  for (int b = 1; b <= nblades && md.tblade != nullptr; ++b) {
    for (int ib = 1; ib <= md.nbladelm; ++ib) {
      if (md.mblade[md.mpmblade[ib - 1] - 1] != b) continue;
      // Word 5 of the row is the pitch in degrees; the state section works in radians. The first
      // row found for the blade stands for the whole blade.
      out.pitch[b - 1] = md.tblade[md.mptblade[ib - 1] - 1 + 4] * kMeasDegToRadPitch;
      break;
    }
  }
  const auto end_forces = [&](int e) -> const double* {
    // Gives the 12 end forces of an element, six for each end, or null when there is no element or
    // no force array; callers test the pointer before reading.
    return e >= 1 && md.tfleloc != nullptr ? md.tfleloc + (md.mpevec[e - 1] - 1) : nullptr;
  };
  for (int b = 1; b <= nblades; ++b) {
    if (const double* f = end_forces(nint(r.m(9 + b)))) {
      // Items 11 and 12 are the moments about local y and z at the second end, taken with the sign
      // reversed.
      out.flap_z[b - 1] = -f[11];
      out.flap_y[b - 1] = -f[10];
    }
  }
  // Rotor speed: relative rotation rate of the generator element about its
  // local x axis.
  const int gen = nint(r.m(9));
  if (gen >= 1 && md.velnp != nullptr && md.trot != nullptr && measure_node_count(md.mpmnpc, gen) >= 2) {
    const double* t = md.trot + 9 * static_cast<std::ptrdiff_t>(gen - 1);
    const auto local_x = [&](int node) {
      const double* w = md.velnp + 6 * static_cast<std::ptrdiff_t>(node - 1) + 3;
      // trot is stored column by column, so items 0, 3 and 6 form the first row of the matrix;
      // their product with the node's global rotation rate is the part about the local x axis.
      return t[0] * w[0] + t[3] * w[1] + t[6] * w[2];
    };
    out.omega = local_x(measure_node(md.mnpc, md.mpmnpc, gen, 2)) -
                local_x(measure_node(md.mnpc, md.mpmnpc, gen, 1));
    // The sign is turned before the generator speed is derived, so that both keep the same sense.
    if (nint(r.m(62)) == 1) out.omega = -out.omega;
  }
  const double gear = r.m(19);
  out.genspeed = out.omega * gear;
  if (const double* f = end_forces(nint(r.m(15)))) {
    const int end = nint(r.m(28)) == 2 ? 2 : 1;
    // Item 3 is the moment about local x at end 1 and item 9 the one at end 2. Dividing by the
    // gear ratio refers it to the generator side; a ratio of 0 gives torque 0 instead of a
    // division by zero.
    out.gentorque = gear != 0.0 ? -f[6 * (end - 1) + 3] / gear : 0.0;
  }
  // With this setting the torque held in k20 replaces whatever was read from the element, so this
  // line must follow the block above.
  if (nint(r.m(22)) == 3) out.gentorque = r.k(20);
  const int eq = nint(r.m(16));
  if (eq >= 1 && md.dyna != nullptr) {
    out.foreaft = md.dyna[eq - 1];
    // Equation numbers count from 1, so dyna[eq - 1] is the fore-aft value and dyna[eq] that of
    // the next equation. That is the side direction only if the set-up found the two numbers
    // consecutive.
    if (nint(r.m(kSideUnknown)) == 0) out.side = md.dyna[eq];
  }
  // A first word below 1 marks the wind-turbine data as not in use, and the yaw and hub-wind
  // values stay 0.
  if (md.wmilldat != nullptr && md.wmilldat[0] >= 1.0) {
    out.yawerror = md.wmilldat[30];
    out.yawposit = md.wmilldat[31];
    out.hubwind = md.wmilldat[32];
    out.hubwdir = md.wmilldat[34];
  }
  if (md.tblade != nullptr && md.nbladelm > 0) {
    // Must come before Ctr_Powers, which divides by the wind power found here.
    LOA_0205(md.tblade, md.mptblade, md.mblade, md.mpmblade, md.nbladelm, md.mnpc, md.mpmnpc,
             md.tcoord, out.windpower, out.extracted, lpu, ierr);
    if (ierr != 0) return;
  }
  Ctr_Powers(out.genspeed, out.gentorque, out.omega, md.tdelta, md.dmhu, out.windpower,
             out.elpower, out.cp, out.dragloss);
}

// The pitch elements in the record index melmat directly, so they must already be internal
// numbers. The routine may change the material table as well as the record.
void CTR_3005(double* record, const std::int32_t* melmat, const std::int32_t* matyp, double* tmapa,
              int mxmapr, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* mnpex, const std::int32_t* melex, int lpu, int& ierr) {
  const CtrRecord r(record);
  const int nblades = std::min(nint(r.m(0)), 3);
  // An empty line leaves out the second message; it is used where SPRSTF has returned a failing
  // status.
  const auto fail = [&](std::string_view line) {
    measure_store(lpu, "*** ERROR IN CTR_3005 ***");
    if (!line.empty()) measure_store(lpu, line);
    ierr = -1;
  };
  int mat = 0;
  for (int b = 1; b <= nblades; ++b) {
    const int e = nint(r.m(b));
    if (e < 1) return fail("*** Pitch element missing for blade:" + Edit().i(b, 4).str());
    // The material of blade 1 is the reference for the other blades. The first blade that differs
    // lists all pitch elements, so that the user sees every reference at once, and ends the check.
    if (b == 1) mat = melmat[e - 1];
    if (melmat[e - 1] == mat) continue;
    measure_store(lpu, "*** ERROR IN CTR_3005 ***");
    measure_store(lpu, "*** All Pitch Elem must refer to");
    measure_store(lpu, "*** Same Material (MREF)!");
    measure_store(lpu, "   Node1   Node2   Elem1   Elem2 ");
    for (int j = 1; j <= nblades; ++j) {
      const int ej = nint(r.m(j));
      if (ej < 1) continue;
      measure_store(lpu, Edit()
                     .i(measure_external(mnpex, measure_node(mnpc, mpmnpc, ej, 1)), 8)
                     .i(measure_external(mnpex, measure_node(mnpc, mpmnpc, ej, 2)), 8)
                     .i(measure_external(melex, ej), 8)
                     .i(melmat[ej - 1], 8)
                     .str());
    }
    ierr = -1;
    return;
  }
  if (mat >= 1) {
    const int type = matyp[mat - 1];
    if (type != 18 && type != 3) return fail("*** Illegal Material Type for PitchElm");
    if (type == 3) {
      double* slot = tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
      // The fourth item of the material is the number of the curve for degree of freedom 4, itself
      // a column of the same table. The width of at least 12 is needed because two points may be
      // written into items 9 to 12 below.
      const int c = nint(slot[3]);
      if (c < 1 || mxmapr < 12) return fail("*** No Torq Stiffness for PitchElm");
      double* curve = tmapa + static_cast<std::ptrdiff_t>(c - 1) * mxmapr;
      const double state[4] = {1.0, 0.0, 0.0, 0.0};
      double k = 0.0;
      int st = 0;
      // The stiffness is taken before the curve may be overwritten, so that both values can be
      // shown on the terminal.
      SPRSTF(nint(curve[7]), curve + 8, state, 0, 0.0, 0.0, k, lpu, st);
      if (st != 0) return fail("");
      measure_say(kUnitTerminalOut, Edit(" Stiffness from User:").e(r.m(17), 12, 4).str());
      measure_say(kUnitTerminalOut, Edit(" Stiffness from MAT :").e(k, 12, 4).str());
      if (r.m(17) > 0.0) {
        // Item 8 is the number of points, and the points follow from item 9. The curve is changed
        // in the model's own table, so another material that refers to curve c sees the new line
        // too.
        curve[7] = 2.0;
        const double line[4] = {-r.m(17), -1.0, r.m(17), 1.0};
        std::copy(line, line + 4, curve + 8);
        measure_say(kUnitTerminalOut,
            Edit().e(r.m(17), 12, 4).a(" is inserted for Pitch Torq Stiffness").str());
      } else {
        r.m(17) = k;
      }
    }
  }
  if (r.m(18) < 1e-12) {
    r.m(18) = 0.001;
    measure_say(kUnitTerminalOut, Edit(" Inserting Default dThet_dT =").e(r.m(18), 12, 4).str());
  }
}

namespace {

// The arrays and parameters of the model that the set-up and the measurement
// read, looked up once per call.
struct TurbineLookup {
  std::int32_t* iwa;
  double* rwa;
  int lpu;
  // One status for the required arrays: callers fetch a batch and test it before using the
  // pointers. The optional look-ups do not touch it, and their results are tested for null
  // instead.
  std::int32_t st = 0;

  const std::int32_t* ints(std::string_view name) {
    const std::int32_t* p = int_array_at(iwa, name, lpu, st);
    return p;
  }
  double* reals(std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); }
  const std::int32_t* opt_ints(std::string_view name) { return optional_int_array(iwa, name); }
  double* opt_reals(std::string_view name) { return optional_real_array(iwa, rwa, name); }
};

// Replaces the user's numbers in m1 to m3, m8, m9 and m15 by internal ones in the same words. It
// must therefore run once for each record: a second pass would look up internal numbers as if they
// were the user's.
void measure_initiate(TurbineLookup& a, const CtrRecord& r, const std::int32_t* mstru, int lpu,
              int& ierr) {
  int pe = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pe), nnp = GTSTRU(mstru, "NNP", lpu, pe);
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, pe);
  const std::int32_t* mnpex = a.ints("MNPEX");
  const std::int32_t* melex = a.ints("MELEX");
  const std::int32_t* mnpc = a.ints("MNPC");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const double* tcoord = a.reals("TCOORD");
  const std::int32_t* madof = a.ints("MADOF");
  const std::int32_t* meqn = a.ints("MEQN");
  const std::int32_t* melmat = a.ints("MELMAT");
  const std::int32_t* matyp = a.ints("MATYP");
  double* tmapa = a.reals("TMAPA");
  const double* wmilldat = a.opt_reals("WMILLDAT");
  if (a.st != 0 || pe != 0) {
    ierr = -1;
    return;
  }
  const auto element = [&](double ext) { return ext >= 1 ? IPOSIN(nint(ext), melex, nel) : 0; };
  const int nacelle = r.m(8) >= 1 ? IPOSIN(nint(r.m(8)), mnpex, nnp) : 0;
  int pitch[3];
  for (int b = 1; b <= 3; ++b) pitch[b - 1] = element(r.m(b));
  const int gen = element(r.m(9)), torque = element(r.m(15));
  for (int b = 1; b <= 3; ++b) r.m(b) = pitch[b - 1];
  r.m(8) = nacelle;
  r.m(9) = gen;
  r.m(15) = torque;
  // Equation numbers of the nacelle's first and second degrees of freedom; a missing nacelle gives
  // 0 for both.
  const int ieq = nacelle >= 1 ? SEGVAL(nacelle, 1, madof, meqn) : 0;
  const int ieq_side = nacelle >= 1 ? SEGVAL(nacelle, 2, madof, meqn) : 0;
  measure_say(kUnitTerminalOut, Edit("  IeqNacel :").i(ieq, 8).str());
  measure_say(kUnitTerminalOut, Edit("  IeqSide  :").i(ieq_side, 8).str());
  r.m(16) = ieq;
  r.m(kSideUnknown) = 0.0;
  // The measurement reads the side value from the equation right after the fore-aft one. Equations
  // 120 and 121 pass; 120 and 0 set the mark, and the side acceleration then stays 0.
  if (ieq_side != ieq + 1) {
    // The side acceleration cannot be measured; the set-up goes on without it.
    measure_say(kUnitTerminalOut, Edit("  Deep Shit !. SideAcc Equation unknown").i(ieq, 8).i(ieq_side, 8).str());
    r.m(kSideUnknown) = 1.0;
  }
  double a1 = 0.0, a2 = 0.0;
  int st = 0;
  Ctr_ShaftAngles(torque, mnpc, mpmnpc, tcoord, a1, a2, st);
  const int nblades = std::min(nint(r.m(0)), 3);
  int flap[3] = {0, 0, 0}, hub[3] = {0, 0, 0}, tip = 0;
  if (nblades >= 1) {
    Ctr_FlapElems(nblades, pitch, mnpc, mpmnpc, nel, flap);
    for (int b = 1; b <= 3; ++b) {
      measure_say(kUnitTerminalOut,
          Edit(" Flap Mom Elem" + std::to_string(b) + ":").i(measure_external(melex, flap[b - 1]), 8).str());
    }
    for (int b = nblades; b >= 1; --b) {
      int t = 0;
      Ctr_BladeEnds(flap[b - 1], mnpc, mpmnpc, nel, hub[b - 1], t);
      // The tip of blade 1 alone is kept, so the azimuth of the record is that of blade 1.
      if (b == 1) tip = t;
    }
    if (nblades >= 2 && hub[0] != hub[1]) {
      measure_say(lpu, "*** Warning from CTR_3000 ***");
      measure_say(lpu, "Cannot find a common HUB node.");
      for (int b = 1; b <= 3; ++b) {
        measure_say(lpu, Edit("Blade " + std::to_string(b) + " HUB node : ").i(measure_external(mnpex, hub[b - 1]), 8).str());
      }
      // The fallback hub is the user's node number in word 13 of the wind-turbine data. Without
      // the data or the number the hub becomes 0, and the azimuth then reads 0.
      const int ext = wmilldat != nullptr ? nint(wmilldat[12]) : 0;
      hub[0] = ext >= 1 ? IPOSIN(ext, mnpex, nnp) : 0;
      measure_say(lpu, Edit("Using TowerPar   : ").i(ext, 8).str());
    }
  }
  // The defaults replace missing input. They also keep later steps sound: the gear ratio can no
  // longer be 0 where the torque is divided by it, and the damping floor m20 is positive.
  if (r.m(19) < 0.1) r.m(19) = 86.39;
  if (r.m(20) < 0.1) r.m(20) = 0.1;
  if (r.m(21) < 0.0) r.m(21) = 0.0;
  if (nblades >= 1) {
    // Comes after m1 to m3 have been made internal, which it relies on. If the pitch drive is
    // refused, the set-up ends before flap elements, hub and tip are stored.
    CTR_3005(r.d, melmat, matyp, tmapa, mxmapr, mnpc, mpmnpc, mnpex, melex, lpu, ierr);
    if (ierr != 0) return;
  }
  for (int b = 1; b <= 3; ++b) r.m(9 + b) = flap[b - 1];
  r.m(13) = hub[0];
  r.m(14) = tip;
  // Marks a record that has been set up but not yet measured; the first measurement sets it to 0.
  r.k(16) = -1.0;
  r.k(38) = a1;
  r.k(39) = a2;
  measure_say(kUnitTerminalOut, Edit(" InpRoot: ").i(measure_external(mnpex, hub[0]), 8).str());
  measure_say(kUnitTerminalOut, Edit(" InpTip : ").i(measure_external(mnpex, tip), 8).str());
}

void measure_update(TurbineLookup& a, const CtrRecord& r, const std::int32_t* mstru, int lpu, int& ierr) {
  int pe = 0;
  TurbineModel md;
  md.mnpc = a.ints("MNPC");
  md.mpmnpc = a.ints("MPMNPC");
  md.tcoord = a.reals("TCOORD");
  if (a.st != 0) {
    ierr = -1;
    return;
  }
  md.velnp = a.opt_reals("VELNP");
  md.dyna = a.opt_reals("DYNA");
  md.trot = a.opt_reals("TROT");
  md.tfleloc = a.opt_reals("TFLELOC");
  md.mpevec = a.opt_ints("MPEVEC");
  // The end forces cannot be found without their start positions, so the array counts as absent
  // when the positions are. The measurement then has just one pointer to test.
  if (md.mpevec == nullptr) md.tfleloc = nullptr;
  md.nbladelm = GTSTRU(mstru, "nBladElm", lpu, pe);
  double* tblade = a.opt_reals("TBLADE");
  md.mptblade = a.opt_ints("MPTBLADE");
  md.mblade = a.opt_ints("MBLADE");
  md.mpmblade = a.opt_ints("MPMBLADE");
  // The blade table is usable only with all three of its index arrays; otherwise it is dropped and
  // the element count set to 0, so that no loop over blade elements runs.
  if (md.mptblade == nullptr || md.mblade == nullptr || md.mpmblade == nullptr) tblade = nullptr;
  if (tblade == nullptr) md.nbladelm = 0;
  md.tblade = tblade;
  md.wmilldat = a.opt_reals("WMILLDAT");
  md.tdelta = GTTSTR(mstru, "TDELTA", lpu, pe);
  md.dmhu = GTTSTR(mstru, "Bl1_DMHU", lpu, pe) + GTTSTR(mstru, "Bl2_DMHU", lpu, pe) +
            GTTSTR(mstru, "Bl3_DMHU", lpu, pe);
  const int occ_begun = GTSTRU(mstru, "iOccBegn", lpu, pe);
  if (pe != 0) {
    ierr = -1;
    return;
  }
  int st = 0;
  // A record without blades keeps its previous azimuth.
  if (nint(r.m(0)) >= 1) r.k(1) = Ctr_Azimuth(md.tcoord, nint(r.m(13)), nint(r.m(14)), st);
  double a1 = 0.0, a2 = 0.0;
  Ctr_ShaftAngles(nint(r.m(15)), md.mnpc, md.mpmnpc, md.tcoord, a1, a2, st);
  TurbineMeasures m;
  CTR_3004(r.d, md, m, lpu, ierr);
  if (ierr != 0) return;
  for (int b = 1; b <= 3; ++b) {
    // Pitch and flap moments go in as measured; many of the values below are smoothed.
    r.k(1 + b) = m.pitch[b - 1];
    r.k(4 + b) = m.flap_z[b - 1];
    r.k(21 + b) = m.flap_y[b - 1];
  }
  r.k(8) = 0.0;
  // A weight of 0.1 moves the stored value a tenth of the way: from 100 with a new reading of 110
  // it becomes 101. The weight applies to each call, not to a time span, so a shorter step smooths
  // over less time. The previous value is read from the same item that is written.
  r.k(10) = measure_filtered(0.1, m.genspeed, r.k(10));
  // Once iOccBegn is no longer 0 the torque is taken over at once, without the lag of the filter.
  r.k(11) = occ_begun == 0 ? measure_filtered(0.1, m.gentorque, r.k(11)) : m.gentorque;
  r.k(12) = measure_filtered(0.1, m.yawerror, r.k(12));
  r.k(13) = 0.0;
  r.k(14) = measure_filtered(0.1, m.foreaft, r.k(14));
  r.k(15) = measure_filtered(0.1, m.yawposit, r.k(15));
  r.k(16) = 0.0;
  r.k(21) = m.hubwind;
  r.k(25) = measure_filtered(0.1, m.omega, r.k(25));
  r.k(26) = measure_filtered(0.1, m.elpower, r.k(26));
  r.k(32) = measure_filtered(0.1, m.side, r.k(32));
  // The weight 0.01 gives the rotor powers and the coefficient a much slower average: from 100
  // with a reading of 110 the result is 100.1.
  r.k(33) = measure_filtered(0.01, m.cp, r.k(33));
  r.k(34) = measure_filtered(0.01, m.windpower, r.k(34));
  r.k(35) = measure_filtered(0.01, m.extracted, r.k(35));
  r.k(36) = measure_filtered(0.01, m.dragloss, r.k(36));
  r.k(37) = m.hubwdir;
  r.k(38) = a1;
  r.k(39) = a2;
  if (tblade != nullptr) {
    // Stands last because it copies the state items filled above into the rotor's table.
    Ctr_BladeTable(r.d, tblade, md.mptblade, md.mblade, md.mpmblade, md.nbladelm);
  }
}

}  // namespace

void CTR_3000(std::int32_t* iwa, double* rwa, std::string_view instr, double* record, int lpu,
              int& ierr) {
  // The first letter decides and must be a capital. Other instructions return before the type is
  // looked at, with ierr unchanged.
  const char first = instr.empty() ? ' ' : instr[0];
  if (first != 'I' && first != 'U') return;
  const CtrRecord r(record);
  const int type = r.type();
  int st = 0;
  if (type != 3 && type != 4) {
    measure_store(lpu, "*** ERROR IN CTR_3000 ***");
    measure_store(lpu, Edit("*** Illegel Control Type:").i(type, 8).str());
    ierr = -1;
    return;
  }
  TurbineLookup a{iwa, rwa, lpu};
  const std::int32_t* mstru = a.ints("MSTRU");
  if (a.st != 0) st = -1;
  if (st == 0 && first == 'I') {
    measure_say(kUnitTerminalOut, Edit(" *** Initiate control for Typ:").i(type, 8).str());
    measure_initiate(a, r, mstru, lpu, st);
  } else if (st == 0) {
    measure_update(a, r, mstru, lpu, st);
  }
  // A failing step may have written part of the record already; the message here is added to the
  // more detailed one, if there was any.
  if (st != 0) {
    measure_store(lpu, "*** ERROR IN CTR_3000 ***");
    ierr = -1;
  }
}

void DynRes_CTR(double* record, int /*mxctrlpr*/, std::int32_t* mstru, int lpu, int& ierr) {
  int pe = 0;
  // While the parameter is 1 nothing is published, and the named results keep what they held.
  if (GTSTRU(mstru, "INI_TIME", lpu, pe) == 1) return;
  const CtrRecord r(record);
  if (r.type() != 3 && r.type() != 4) return;
  constexpr double kDeg = 57.29578;
  // One published value: the name in the results, the signal asked of CTR_3020 and the factor to
  // the published unit. Angles become degrees, and the rotor speed goes from rad/s to turns per
  // minute, 1 rad/s giving 9.549.
  struct Put {
    std::string_view name, signal;
    double factor;
  };
  static constexpr Put kPuts[] = {
      {"YawError", "YAWERROR", kDeg}, {"YawPosit", "YAWPOSIT", kDeg},
      {"Azimuth ", "AZIMUTH", kDeg},  {"RotSpeed", "ROTSPEED", 60.0 / 6.28318},
      {"ElPower ", "ELPOWER", 1.0},   {"HUB_Wind", "HUB_WIND", 1.0},
      {"HUB_WDir", "HUB_WDIR", 1.0},  {"WinPowCp", "WINPOWCP", 1.0},
      {"WiPowTot", "WIPOWTOT", 1.0},  {"WiPowInd", "WIPOWIND", 1.0},
      {"DragLoss", "DRAGLOSS", 1.0},  {"DemGTorq", "DEMGTORQ", 1.0},
      {"Pitch_1M", "PITCH_1M", kDeg}, {"Pitch_2M", "PITCH_2M", kDeg},
      {"Pitch_3M", "PITCH_3M", kDeg}, {"DemPtch1", "DEMPTCH1", kDeg},
      {"DemPtch2", "DEMPTCH2", kDeg}, {"DemPtch3", "DEMPTCH3", kDeg}};
  int st = 0;
  // Failures are gathered over the whole table and tested after the loops, so one failing signal
  // does not hold back the others. The names carry no controller number, so several records write
  // to the same parameters in turn.
  for (const Put& p : kPuts) PTTSTR(mstru, p.name, CTR_3020(p.signal, record, lpu, st) * p.factor, lpu, pe);
  for (int b = 1; b <= 3; ++b) {
    // Demanded minus measured pitch in degrees: 0.10 against 0.08 rad gives 1.146.
    const double dif = (r.k(16 + b) - r.k(1 + b)) * kDeg;
    PTTSTR(mstru, "DifPtch" + std::to_string(b), dif, lpu, pe);
  }
  if (st != 0 || pe != 0) {
    measure_store(lpu, "*** ERROR IN DynRes_CTR       ***");
    ierr = -1;
  }
}

}  // namespace zanto

namespace zanto {

// Handles the controllers first and then what depends on them: damping and magnet values are
// formed from the speed and torque items of the records, so they must follow the loop. A failure
// skips the remaining stages and is reported once at the end.
void CTR_0100(std::int32_t* iwa, double* rwa, std::string_view mode, int /*len*/, int lpu,
              int& ierr) {
  std::int32_t ast = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, ast);
  if (mstru == nullptr) {
    ierr = -1;
    return;
  }
  int pe = 0;
  const int ncontrol = GTSTRU(mstru, "nControl", lpu, pe);
  // A model without controllers returns here with ierr unchanged, before the controller data are
  // looked up.
  if (pe != 0 || ncontrol < 1) return;
  const int mxctrlpr = GTSTRU(mstru, "MxCtrlPr", lpu, pe);
  const int ndampdep = GTSTRU(mstru, "nDampDep", lpu, pe);
  const int nmag = GTSTRU(mstru, "nMag", lpu, pe);
  double* ctrldata = real_array_at(iwa, rwa, "CTRLDATA", lpu, ast);
  const char first = mode.empty() ? ' ' : mode[0];
  int st = (ast != 0 || pe != 0) ? -1 : 0;
  for (int c = 1; c <= ncontrol && st == 0; ++c) {
    double* rec = ctrldata + static_cast<std::ptrdiff_t>(c - 1) * mxctrlpr;
    const int type = nint(rec[0]);
    // Types 1 and 2 need no set-up or measurement here and are passed over; a type outside 1 to 4
    // stops the loop as an error.
    if (type == 1 || type == 2) continue;
    if (type != 3 && type != 4) {
      st = -1;
      break;
    }
    CTR_3000(iwa, rwa, mode, rec, lpu, st);
    // Publishing follows the measurement of the same record, so the results show the state of this
    // step.
    if (st == 0 && first == 'U') DynRes_CTR(rec, mxctrlpr, mstru, lpu, st);
  }
  if (st == 0 && ndampdep > 0) {
    double* dampdep = real_array_at(iwa, rwa, "DAMPDEP", lpu, ast);
    const std::int32_t* mpdmpdep = int_array_at(iwa, "MPDMPDEP", lpu, ast);
    if (ast != 0) st = -1;
    // Runs for set-up and measurement alike; just after the set-up the coefficient comes from
    // whatever speed and torque the record holds then.
    if (st == 0) Ctr_DampDep(ndampdep, dampdep, mpdmpdep, ctrldata, mxctrlpr, ncontrol, lpu, st);
  }
  if (st == 0 && nmag > 0) {
    double* tmagdat = real_array_at(iwa, rwa, "TMAGDAT", lpu, ast);
    const std::int32_t* mpmagdat = int_array_at(iwa, "MPMAGDAT", lpu, ast);
    if (ast != 0) st = -1;
    if (st == 0) Ctr_MagnetTorque(nmag, tmagdat, mpmagdat, ctrldata, mxctrlpr, ncontrol, lpu, st);
  }
  if (st == 0 && first == 'I') {
    const double* ctrloa = real_array_at(iwa, rwa, "CTRLOA", lpu, ast);
    if (ctrloa == nullptr) st = -1;
    // The load side is initialised last, when the records hold internal numbers. The array is
    // tested first because its second item is passed on.
    if (st == 0) CTR_0200(iwa, rwa, "INI", 0.0, ctrloa[1], lpu, st);
  }
  if (st != 0) {
    measure_store(lpu, "*** ERROR IN CTR_0100 ***");
    ierr = -1;
  }
}

}  // namespace zanto
