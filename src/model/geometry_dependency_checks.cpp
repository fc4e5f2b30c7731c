// Geometry, dependency and hinge-limit checks (see
// geometry_dependency_checks.h).
#include "model/geometry_dependency_checks.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "model/element_geometry.h"
#include "model/model_data_checks.h"
#include "model/section_checks.h"
#include "model/section_measures.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Tests cross sections, linear dependencies and short beams, and reports what it finds. The
// section check and its report fetch arrays by name from a register, while the others take theirs
// as arguments. During the section check a negative type code marks a section to be passed over;
// the codes must be positive again before a section is reported or the check ends. The dependency
// check goes in stages and stops after the first when that one finds a fault.
std::string_view section_type_name(int type) {
  switch (type) {
    case 1: return "   Pipe               ";
    case 2: return "   I_Profile          ";
    case 3: return "   Box                ";
    case 4: return "   General            ";
    case 5: return "   L_Section          ";
    case 10: return "   Plate thickness    ";
    default: return "   Unknown / illegal  ";
  }
}

}  // namespace

// The arrays and the section size are fetched before the box is printed, so a size parameter that
// cannot be read suppresses the report just as a missing array does. No status goes back to the
// caller.
void ERRGEO(std::string_view caller, std::string_view message, std::int32_t* iwa, double* rwa,
            int g, int option, int lpu, int iprint) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  const std::int32_t* mgetyp = int_array_at(iwa, "MGETYP", lpu, st);
  const std::int32_t* mexgeo = int_array_at(iwa, "MEXGEO", lpu, st);
  const double* tcrgeo = real_array_at(iwa, rwa, "TCRGEO", lpu, st);
  if (st != 0 || mstru == nullptr || mgetyp == nullptr || mexgeo == nullptr || tcrgeo == nullptr)
    return;
  int pe = 0;
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, pe);
  if (pe != 0) return;
  ERRBOX("ERRGEO", caller, message, lpu);
  if (option == 1000) return;
  if (g < 1) {
    unit_write_line(lpu, Edit(" Illegal internal Geom number: ").i(g, 10));
    return;
  }
  const int type = mgetyp[g - 1];
  unit_write_line(lpu, Edit(" Cross Section Type                :").a(section_type_name(type)));
  unit_write_line(lpu, Edit(" Cross Section Type number         :").i(type, 10));
  unit_write_line(lpu, Edit(" Internal Geometry number          :").i(g, 10));
  unit_write_line(lpu, Edit(" External Geometry number          :").i(mexgeo[g - 1], 10));
  if (option <= 0) return;
  unit_write_line(lpu, "------------------------ ");
  unit_write_line(lpu, "-- Cross Section Data -- ");
  unit_write_line(lpu, "------------------------ ");
  int gp = 0;
  // Sections lie mxgepr reals apart: with mxgepr 40, section 3 starts at offset 80. The print
  // status stays local.
  GeoPrint(tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr, type, iprint, lpu, gp);
}

// The order is: book scratch, mark, free scratch, check numbers, check contents. Faults that end
// the check set ierr to -1, whereas failing contents are counted: two bad sections take ierr from
// 0 to -2.
void CHKGEO(std::int32_t* iwa, double* rwa, int nge, int iprint, int lpu, int& ierr) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0 || mstru == nullptr) {
    ierr = -1;
    return;
  }
  int pe = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pe);
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, pe);
  std::int32_t scratch = 0;
  // The scratch array holds the section number of each element in its first nel places and one
  // flag per section in the nge places behind them.
  ARBOOK(iwa, "MSCRA", scratch, nel + nge, "SKIP", "IN", lpu, st);
  // The booking moves arrays: find them afterwards.
  std::int32_t* mexgeo = int_array_at(iwa, "MEXGEO", lpu, st);
  std::int32_t* mgetyp = int_array_at(iwa, "MGETYP", lpu, st);
  const std::int32_t* melgeo = int_array_at(iwa, "MELGEO", lpu, st);
  const std::int32_t* melpas = int_array_at(iwa, "MELPAS", lpu, st);
  const double* tcrgeo = real_array_at(iwa, rwa, "TCRGEO", lpu, st);
  std::int32_t* work = int_array_at(iwa, "MSCRA", lpu, st);
  if (st != 0 || pe != 0 || mexgeo == nullptr || mgetyp == nullptr || melgeo == nullptr ||
      melpas == nullptr || tcrgeo == nullptr || work == nullptr) {
    ierr = -1;
    return;
  }
  // Geometries no structural element uses are marked by a negated type for
  // the duration of the check.
  for (int e = 0; e < nel; ++e) work[e] = melpas[e] == 1 ? 0 : melgeo[e];
  for (int g = 0; g < nge; ++g) work[nel + g] = 0;
  int nused = 0;
  GEOUSE(work, nel, nge, work + nel, nused);
  // A flag of 1 selects the section for negation: a box, code 3, carries -3 until it is restored.
  for (int g = 0; g < nge; ++g)
    if (work[nel + g] == 1) mgetyp[g] = -mgetyp[g];
  std::int32_t freed = 0;
  ARFREE(iwa, "MSCRA", "CLEAN", lpu, freed);
  // The pointers are taken anew after the free as well. The restore step below captures them by
  // reference and so writes through the new ones.
  mexgeo = int_array_at(iwa, "MEXGEO", lpu, st);
  mgetyp = int_array_at(iwa, "MGETYP", lpu, st);
  tcrgeo = real_array_at(iwa, rwa, "TCRGEO", lpu, st);
  auto restore = [&] {
    // The absolute value suits any mix of marked and unmarked sections, so this can run at
    // whatever point the check stops.
    for (int g = 0; g < nge; ++g) mgetyp[g] = std::abs(mgetyp[g]);
  };
  if (freed != 0) {
    restore();
    ierr = -1;
    return;
  }
  for (int g = 1; g <= nge; ++g) {
    if (mexgeo[g - 1] != 0) continue;
    // The codes must be restored before the report, which prints the type: a box still marked -3
    // would be named unknown.
    restore();
    ERRGEO("CHKGEO", "*Illegal external geometry number*", iwa, rwa, g, 0, lpu, iprint);
    ierr = -1;
    return;
  }
  int count = 0, value = 0, ipos = 0, occ = 0;
  CHKOCC(mexgeo, nge, 1, count, value, ipos, -lpu, occ);
  // The duplicate test covers all nge sections, used or not, and a duplicate ends the check before
  // any contents are looked at.
  if (occ != 0) {
    restore();
    ERRGEO("CHKGEO", " Multiple occurence of geometry ID      ", iwa, rwa, ipos, 100, lpu, iprint);
    ierr = -1;
    return;
  }
  for (int g = 1; g <= nge; ++g) {
    if (mgetyp[g - 1] <= 0) {
      // An unused section gets its code back and is passed over, so this loop also completes the
      // restoration. Later sections may still be negative while section g is reported, but the
      // code of g itself is positive by then.
      mgetyp[g - 1] = -mgetyp[g - 1];
      continue;
    }
    // A negative external number exempts the section from the contents check only; zero has
    // already ended the check above.
    if (mexgeo[g - 1] < 0) continue;
    std::string message;
    int gc = 0;
    GeoCheck(tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr, mgetyp[g - 1], message, iprint,
             lpu, gc);
    if (gc == 0) continue;
    ierr -= 1;
    ERRGEO("CHKGEO", message, iwa, rwa, g, 100, lpu, iprint);
  }
}

// The second and third passes run only when the first finds nothing. Both then run to the end, so
// fixed nodes and coinciding nodes are reported together before the single closing message.
void MOD_0021(int nldp, const std::int32_t* mtceq, const std::int32_t* mnpex,
              const std::int32_t* melex, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* nboun, const std::int32_t* melpas, int nel, int lpu,
              int& ierr) {
  auto mp = v1(mpmnpc);
  auto nodes = v1(mnpc);
  auto line = [&](std::string_view label, int value) {
    unit_write_line(lpu, Edit(label).i(value, 10));
  };
  auto heading = [&](int slave, int master) {
    unit_write_line(lpu, "  *** ERROR. Illegal Linear Dependency Definition");
    line("  Slave  Node         :", mnpex[slave - 1]);
    line("  Master Element      :", melex[master - 1]);
  };
  auto give_up = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN MOD_0021 ***", "Store");
    ierr = -1;
  };
  // Pass 1: no passive element on either side of a dependency.
  bool passive = false;
  for (int d = 0; d < nldp; ++d) {
    const int slave = mtceq[8 * d], master = mtceq[8 * d + 1];
    if (melpas[master - 1] != 0) {
      heading(slave, master);
      unit_write_line(lpu, " is NonStru");
      passive = true;
    }
    // All elements are searched for each dependency, and the loop goes on after a hit so that
    // several passive elements at one slave node are all named.
    for (int e = 1; e <= nel; ++e) {
      if (melpas[e - 1] == 0) continue;
      bool attached = false;
      // The node list of element e ends where that of e + 1 begins, so MPMNPC must hold nel + 1
      // entries.
      for (int p = mp(e); p < mp(e + 1); ++p) attached = attached || nodes(p) == slave;
      if (!attached) continue;
      heading(slave, master);
      line("  Attached element    :", melex[e - 1]);
      unit_write_line(lpu, " is NonStru");
      passive = true;
    }
  }
  if (passive) return give_up();
  // Passes 2 and 3: the master element's first two nodes.
  int faults = 0;
  for (int d = 0; d < nldp; ++d) {
    const int slave = mtceq[8 * d], master = mtceq[8 * d + 1];
    // A one-node master is tested at its only node; nodes after the second are not looked at.
    const int n = std::min(mp(master + 1) - mp(master), 2);
    for (int k = 0; k < n; ++k) {
      const int node = nodes(mp(master) + k);
      bool fixed = false;
      // One code of 1 among the six is enough. Other nonzero codes do not count as fixed.
      for (int c = 0; c < 6; ++c) fixed = fixed || nboun[6 * (node - 1) + c] == 1;
      if (!fixed) continue;
      heading(slave, master);
      line("  Master Element Node :", mnpex[node - 1]);
      unit_write_line(lpu, " is fixed.");
      ++faults;
    }
  }
  for (int d = 0; d < nldp; ++d) {
    const int slave = mtceq[8 * d], master = mtceq[8 * d + 1];
    const int n = mp(master + 1) - mp(master);
    // An absent end becomes 0, which matches no 1-based slave node and is printed as 0 in the
    // report.
    const int node1 = n >= 1 ? nodes(mp(master)) : 0;
    const int node2 = n >= 2 ? nodes(mp(master) + 1) : 0;
    const int same = slave == node1 ? 1 : (slave == node2 ? 2 : 0);
    if (same == 0) continue;
    heading(slave, master);
    line("  Master Element Node1:", node1 >= 1 ? mnpex[node1 - 1] : 0);
    line("  Master Element Node2:", node2 >= 1 ? mnpex[node2 - 1] : 0);
    unit_write_line(lpu, Edit("  Slave Node and Master Elm Node").i(same, 2).a(" are same! "));
    ++faults;
  }
  if (faults > 0) give_up();
}

void CHKHIN(int nel, int limit, const std::int32_t* meltyp, const std::int32_t* melgeo,
            const std::int32_t* melhin, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const double* tcoord, const double* tcrgeo, int mxgepr, const std::int32_t* mgetyp,
            const std::int32_t* melex, int& count, std::int32_t* list, int, int&) {
  unit_write_line(kUnitTerminalOut, Edit(" Hinge Check limit:").i(limit, 10));
  count = 0;
  // The list must have room for nel numbers. Results fill it from the front, so the places from
  // count onwards stay 0.
  for (int e = 1; e <= nel; ++e) list[e - 1] = 0;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != 15) continue;
    const int g = melgeo[e - 1];
    if (g < 1) continue;
    const double d = GEODIA(tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr, mgetyp[g - 1]);
    // A section without a size gives no ratio.
    if (!(d > 0.0)) continue;
    const int first = mpmnpc[e - 1];
    const double len = DIST2P(tcoord + 3 * (mnpc[first - 1] - 1), tcoord + 3 * (mnpc[first] - 1));
    const double ratio = len / d;
    // Equality counts as short: a length of 2.0 and a size of 0.5 give 4, which is listed for a
    // limit of 4.
    if (ratio > limit) continue;
    int set = 0;
    // Flags are counted by being nonzero, whatever their value; two of them exempt the beam.
    for (int k = 0; k < 3; ++k) set += melhin[3 * (e - 1) + k] != 0 ? 1 : 0;
    if (set >= 2) continue;
    list[count++] = e;
    unit_write_line(kUnitTerminalOut, Edit(" Hinge LimChk for elem:")
                                          .i(melex[e - 1], 10)
                                          .a(",   L/D = ")
                                          .f(ratio, 10, 3));
  }
}

// The tests go in order, so a negative first value gives -1 whatever the others hold. The last
// case reads the 23rd value, hence m must be at least 23; 0.6 there gives 1.
int GEOSGN(int g, const double* table, int m) {
  if (g < 1) return 0;
  const double* v = table + static_cast<std::ptrdiff_t>(g - 1) * m;
  if (v[0] < 0.0) return -1;
  if (v[4] < 1.0e-9) return 1;
  return static_cast<int>(std::lround(v[22]));
}

}  // namespace zanto
