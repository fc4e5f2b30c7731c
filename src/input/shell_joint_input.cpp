// Shell joint input and element type remapping (see shell_joint_input.h).
#include "input/shell_joint_input.h"

#include <string>
#include <string_view>

#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

std::int64_t at3(int s, int g, int w, int nshell, int mxbrace) {
  return s - 1 + static_cast<std::int64_t>(g - 1) * nshell +
         static_cast<std::int64_t>(w - 1) * nshell * mxbrace;
}

}  // namespace

void STOOLG(int node, int nb, int nshell, const std::int32_t* braces, std::int32_t* counter,
            const std::int32_t* mchelm, std::int32_t* mshebr, int mxbrace, int, int&) {
  const int s = IPOSIN(node, mchelm, nshell);
  if (s == 0) return;
  const int g = ++counter[s - 1];
  mshebr[at3(s, g, 1, nshell, mxbrace)] = nb;
  for (int b = 1; b <= nb; ++b) mshebr[at3(s, g, 1 + b, nshell, mxbrace)] = braces[b - 1];
}

void PROSHE(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            const std::int32_t* mnpex, int nel, const std::int32_t* melex, int nshell,
            std::int32_t* mchelm, double* shedat, std::int32_t* mshebr, int nolgrp, int mxbrace,
            std::int32_t* counter, std::int32_t* braces, int lpu, int& ierr) {
  auto head = [&] {
    say(lpu, "");
    say(lpu, "*** ERROR IN PROSHE ***");
    ierr = -1;
  };
  int record_at = 0;  // the record being read, whose line ends the refusal
  auto fail = [&](std::string_view key, const std::string& line1, const std::string& line2) {
    head();
    say(lpu, "");
    say(lpu, "");
    say(lpu, quote_read_line(key));
    say(lpu, line1);
    say(lpu, line2);
    if (const std::string where = record_place_line(record_at, 0); !where.empty()) say(lpu, where);
  };
  auto missing = [&](std::string_view key) {
    head();
    say(lpu, "");
    say(lpu, "");
    say(lpu, "   Line(s) \"" + keyword8(key) + "\"  missing");
  };
  const int sslot = keyword_slot("SHELL");
  if (sslot < 1) return head();
  // The group counters are the driver's table of one entry per joint.
  if (nshell > kShellJointTable)
    return fail("SHELL  ", int_line("   Too many shell joints                    : ", nshell),
                int_line("   Largest number of shell joints           : ", kShellJointTable));
  SlotRecords shells = records_of(sslot, ifirst, ilast, rwa);
  auto it = shells.begin();
  for (int k = 1; k <= nshell; ++k, ++it) {
    if (!(it != shells.end())) return missing("SHELL");
    const InputRecord r = *it;
    record_at = r.pos;
    const int node = IPOSIN(r.iv(1), mnpex, nnp);
    if (node == 0)
      return fail("SHELL  ", int_line("   Incorrect node for shell specification: ", k),
                  int_line("   Input node number (external no)       : ", r.iv(1)));
    const int chord1 = IPOSIN(r.iv(2), melex, nel);
    if (chord1 == 0)
      return fail("SHELL  ", int_line("   Incorrect chord-1 for shell specification: ", k),
                  int_line("   Input element number (external no)       : ", r.iv(2)));
    const int chord2 = IPOSIN(r.iv(3), melex, nel);
    if (chord2 == 0)
      return fail("SHELL  ", int_line("   Incorrect chord-2 for shell specification: ", k),
                  int_line("   Input element number (external no)       : ", r.iv(3)));
    mchelm[k - 1] = node;
    mchelm[nshell + k - 1] = chord1;
    mchelm[2 * nshell + k - 1] = chord2;
    shedat[k - 1] = r.n() >= 4 ? r.v(4) : -1.0;
    shedat[nshell + k - 1] = r.n() >= 5 ? r.v(5) : -1.0;
  }
  if (nolgrp == 0) return;

  const int oslot = keyword_slot("OVERLAP");
  if (oslot < 1) return head();
  SlotRecords groups = records_of(oslot, ifirst, ilast, rwa);
  auto at = groups.begin();
  for (int k = 1; k <= nolgrp; ++k, ++at) {
    if (!(at != groups.end())) return missing("OVERLAP");
    const InputRecord r = *at;
    record_at = r.pos;
    const int ext = r.iv(1);
    const int node = IPOSIN(ext, mnpex, nnp);
    if (node == 0)
      return fail("OVERLAP", int_line("   Incorrect node for overlap specification: ", k),
                  int_line("   Input node number (external no)         : ", ext));
    const int s = IPOSIN(node, mchelm, nshell);
    if (s == 0)
      return fail("OVERLAP",
                  Edit("   Incorrect node").i(ext, 8).a(" for overlap spec.: ").i(k, 10).str(),
                  "   SHELL specification missing at the node.");
    const int nb = r.n() - 1;
    if (nb > kBracesPerGroup)
      return fail("OVERLAP", int_line("   Too many braces for overlap specification: ", k),
                  int_line("   Largest number of braces in one group    : ", kBracesPerGroup));
    if (counter[s - 1] >= mxbrace)
      return fail("OVERLAP", int_line("   Too many overlap groups at the node      : ", k),
                  int_line("   Largest number of groups at one node     : ", mxbrace));
    for (int b = 1; b <= nb; ++b) {
      const int brace_ext = r.iv(1 + b);
      const int brace = IPOSIN(brace_ext, melex, nel);
      if (brace == 0)
        return fail("OVERLAP", int_line("   Incorrect brace for overlap specification: ", k),
                    int_line("   Input brace number (external no)         : ", brace_ext));
      if (brace == mchelm[nshell + s - 1] || brace == mchelm[2 * nshell + s - 1])
        return fail("OVERLAP",
                    Edit("   Incorrect brace").i(brace_ext, 8).a(" for overlap spec.: ").i(k, 10).str(),
                    "   The element is specified as chord for the same node");
      braces[b - 1] = brace;
    }
    STOOLG(node, nb, nshell, braces, counter, mchelm, mshebr, mxbrace, lpu, ierr);
  }
}

void TYP15M(int, int, std::int32_t* meltyp, const std::int32_t* melmat, const std::int32_t* matyp,
            std::int32_t* melmod, int nel, int, int&) {
  struct Rule {
    int type, matyp, new_type, new_model;  // new_model -1: unchanged
  } static constexpr kRules[] = {
      {15, 3, 491, -1}, {15, 15, 494, 4}, {15, 18, 495, 5}, {15, 23, 496, 7},
      {49, 23, 496, 7}, {15, 26, 498, 9}, {18, 3, 48, -1},  {18, 8, 181, -1},
      {18, 9, 181, -1}, {18, 15, 484, 4}, {18, 28, 486, 10}, {120, 20, 120, 6},
      {112, 17, 112, 102},
  };
  for (int e = 0; e < nel; ++e) {
    const int m = melmat[e];
    if (m < 1) continue;
    const int k = matyp[m - 1];
    for (const Rule& r : kRules) {
      if (r.type != meltyp[e] || r.matyp != k) continue;
      meltyp[e] = r.new_type;
      if (r.new_model >= 0) melmod[e] = r.new_model;
      break;
    }
  }
}

}  // namespace zanto
