// Joint-shell expansion (see joint_shell_expansion.h).
#include "elements/shells/joint_shell_expansion.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/shells/joint_shell_services.h"
#include "input/keyword_records.h"
#include "joints/joint_shell_geometry.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Element type of a joint-shell element.
constexpr int kJointShellType = 20;
// Most brace groups a joint takes.
constexpr int kMaxBraceGroups = 12;
// Braces one group holds (see shell_joint_input.h).
constexpr int kBracesInGroup = 9;
// Inclination limit of the braces passed to the axis set-up.
constexpr double kInclinationLimit = 0.4;
// Degrees of freedom of a joint element node.
constexpr int kNodeDofs = 6;

// The report of a failing service.
void service_failed(int lpu, std::string_view routine, std::string_view service) {
  write_line(lpu, "");
  write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  write_line(lpu, "      ERROR RETURN FROM " + std::string(service));
  write_line(lpu, "      LEAVING " + std::string(routine));
  write_line(lpu, "");
  write_line(lpu, "");
}

void trace_counts(int lpu, std::initializer_list<std::pair<std::string_view, int>> counts) {
  for (const auto& [name, value] : counts) {
    write_line(lpu, Edit("      ").a(name, -1).a(" = ").i(value, 10).str());
  }
}

}  // namespace

// ADDKEY has to run before CNENOD: it adds the one-brace groups to MSHEBR, and CNENOD counts the
// groups it finds there. Only a negative status counts as a failure of either.
void UPKEY2(std::int32_t* mshebr, std::int32_t* mnenod, std::int32_t* mchelm,
            std::int32_t* counter, std::int32_t* mnelnp, std::int32_t* melnp, int mxelnp,
            std::int32_t* meltyp, int nel, int nshell, int nnp, int nsurnp, int mxbrace,
            int nolbra, int trace, int lpu, int& ierr) {
  auto counts = [&] {
    if (trace >= 2)
      trace_counts(lpu, {{"MXELNP", mxelnp}, {"NEL", nel}, {"NSHELL", nshell}, {"NNP", nnp},
                         {"NSURNP", nsurnp}, {"NOLBRA", nolbra}});
  };
  if (trace >= 1) write_line(lpu, "**** ENTERING ROUTINE  -  U P K E Y 2    ");
  counts();
  int st = 0;
  ADDKEY(nel, nshell, nnp, nsurnp, mshebr, mchelm, counter, mnelnp, melnp, mxelnp, mxbrace, meltyp,
         trace, lpu, st);
  if (st < 0) {
    service_failed(lpu, "UPKEY2", "ADDKEY");
    ierr = -1;
    return;
  }
  CNENOD(mxbrace, nel, nshell, mshebr, mnenod, trace, lpu, st);
  if (st < 0) {
    service_failed(lpu, "UPKEY2", "CNENOD");
    ierr = -1;
    return;
  }
  // The joint elements take the last nshell element numbers: nel = 50 and nshell = 3 give elements
  // 48 to 50.
  for (int e = nel - nshell + 1; e <= nel; ++e) meltyp[e - 1] = kJointShellType;
  counts();
  if (trace >= 1) write_line(lpu, "**** LEAVING  ROUTINE  -   U P K E Y 2   ");
}

// Checks MxBrace and finds the arrays before it changes the model, then carries each joint through
// all services before the next one starts. The services pass their results on through the shared
// work areas, so their order matters: coords holds brace footprints after COOSHE and key-node
// points after CHCKOL.
void EXPADA(std::int32_t* iwa, double* rwa, const std::int32_t*, const std::int32_t*, int lpu,
            int& ierr) {
  // The driver runs the expansion without trace output.
  constexpr int kTrace = 0;
  auto header = [&] {
    write_line(lpu, "");
    write_line(lpu, "*** ERROR IN EXPADA ***");
    ierr = -1;
  };
  std::int32_t st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return header();
  int pst = 0;
  const int mxbrace = GTSTRU(mstru, "MxBrace", lpu, pst);
  // The work areas below are sized for 12 groups, so a larger MxBrace must stop here.
  if (pst != 0 || mxbrace > kMaxBraceGroups) return header();

  ModelSizes& z = sizcom();
  const CapacityLimits& c = maxcom();
  auto I = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  auto R = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  std::int32_t *mnpc = I("MNPC"), *mpmnpc = I("MPMNPC"), *mshebr = I("MSHEBR");
  std::int32_t *mchelm = I("MCHELM"), *melmat = I("MELMAT"), *melgeo = I("MELGEO");
  std::int32_t *melecc = I("MELECC"), *mexecc = I("MEXECC"), *mshpar = I("MSHPAR");
  std::int32_t *mbrgrp = I("MBRGRP"), *mpbrda = I("MPBRDA"), *mnpex = I("MNPEX");
  std::int32_t* melex = I("MELEX");
  double *tcoord = R("TCOORD"), *ecc = R("ECC"), *shedat = R("SHEDAT"), *tmapa = R("TMAPA");
  double *tcrgeo = R("TCRGEO"), *brdata = R("BRDATA");
  // The lookups share one status, which is tested once, before the first of these arrays is used.
  if (st != 0) return header();

  // Work areas of one joint: its (brace, far node) pairs, the footprint of
  // each brace (then the key-node point of each group), the brace data, the
  // eccentricity vectors of overlapping braces and the joint frame.
  constexpr int kMaxBraces = kMaxBraceGroups * kBracesInGroup;
  // 12 groups of 9 braces make 108 braces, hence 216 integers here and 324 reals for the
  // coordinates. The areas are not cleared between joints.
  std::vector<std::int32_t> braces(2 * kMaxBraces, 0);
  std::vector<double> coords(3 * kMaxBraces, 0.0), brace_data(kJointBraceWords * kMaxBraces, 0.0);
  std::vector<double> eccv(3 * kMaxBraces, 0.0), frame(9, 0.0);

  // The counters start just below the reserved ends and carry on from joint to joint. With NNP =
  // 100 and NSURNP = 6 the first key node is 95 and the last 100.
  int node_counter = z.NNP - z.NSURNP;
  int elem_counter = z.NEL - z.NSHELL;
  int ecc_counter = z.NECC - z.NOLBRA;
  for (int s = 1; s <= z.NSHELL; ++s) {
    int nbrace = 0, ncurve = 0, err = 0;
    // Captures err by reference, so one call after each service tests the status that service has
    // just left.
    auto failed = [&](std::string_view service) {
      if (err >= 0) return false;
      service_failed(lpu, "EXPADA", service);
      ierr = -1;
      return true;
    };
    CSHTOP(s, z.NSHELL, nbrace, ncurve, mnpc, mpmnpc, mshebr, mchelm, braces.data(), kTrace,
           mxbrace, lpu, err);
    if (failed("CSHTOP")) return;
    const int side = kNodeDofs * ncurve + kNodeDofs;
    // Room for one square matrix per joint: two curves give a side of 18 and 324 reals. The
    // addition stands even when a later service of the joint fails.
    z.NSHSIZ += side * side;
    COOSHE(s, z.NSHELL, nbrace, mnpc, mpmnpc, mchelm, braces.data(), melecc, ecc, melgeo, tcrgeo,
           tcoord, z.NECC, c.MXNPEL, z.NEL, z.NNP, c.MXGEPR, z.NGE, coords.data(),
           brace_data.data(), shedat, mexecc, kInclinationLimit, kTrace, lpu, err);
    if (failed("COOSHE")) return;
    CHCKOL(s, z.NSHELL, nbrace, mnpc, mpmnpc, mchelm, mshebr, shedat, tcoord, mxbrace,
           coords.data(), brace_data.data(), eccv.data(), frame.data(), kTrace, lpu, err);
    if (failed("CHCKOL")) return;
    // Taken before ADDCOO receives the counter, so that UPMNPC numbers the key nodes from the same
    // start as their coordinates.
    int joint_nodes = node_counter;
    ADDCOO(node_counter, z.NNP, ncurve, coords.data(), tcoord, kTrace, lpu, err);
    if (failed("ADDCOO")) return;
    // Must come before UPMNPC. ADDECC finds a brace's end by looking for the joint node in MNPC,
    // and UPMNPC replaces that entry with the key node, after which the search would find nothing.
    ADDECC(s, z.NSHELL, nbrace, ecc_counter, z.NECC, mnpc, mpmnpc, mshebr, mchelm, eccv.data(),
           melecc, ecc, mexecc, kTrace, mxbrace, lpu, err);
    if (failed("ADDECC")) return;
    UPMNPC(s, z.NSHELL, ncurve, elem_counter, z.NEL, joint_nodes, z.NNP, mnpc, mpmnpc, mchelm,
           mshebr, mnpex, melex, kTrace, mxbrace, lpu, err);
    if (failed("UPMNPC")) return;
    // Comes last because it needs elem_counter as UPMNPC advanced it, now the number of this
    // joint's element, and the local brace positions that CHCKOL put into brace_data.
    TUBDAT(s, z.NSHELL, elem_counter, nbrace, ncurve, z.NTOTBR, c.MXGEPR, c.MXMAPR, melgeo,
           melmat, tcrgeo, tmapa, mshebr, mchelm, shedat, brace_data.data(), braces.data(),
           mshpar, brdata, mbrgrp, mpbrda, kTrace, mxbrace, lpu, err);
    if (failed("TUBDAT")) return;
  }
}

}  // namespace zanto
