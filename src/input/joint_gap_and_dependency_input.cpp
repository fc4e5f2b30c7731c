// Joint gaps (JOINTGAP), invisible materials (INVISIBL) and linear
// dependencies of slave nodes on master elements (BLINDP2).
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/model_input_stages.h"
#include "input/model_option_input.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

constexpr int kBeamType = 15;
// Words of one MTCEQ entry: slave node, master element, six codes.
constexpr int kDependencyWords = 8;

}  // namespace

void Pro_JntGap(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int ngapspec, int nel, const std::int32_t* melex, int nnp,
                const std::int32_t* mnpex, const std::int32_t* meltyp, int lpu,
                std::int32_t* mjngap, int& ierr) {
  int record_at = 0;  // the record being read, whose line ends the refusal
  auto fail = [&](std::string_view detail, int value) {
    say(lpu, "*** ERROR IN Pro_JntGap ***");
    if (!detail.empty()) {
      say(lpu, quote_read_line("JOINTGAP"));
      say(lpu, int_line(detail, value));
      if (const std::string where = record_place_line(record_at, 0); !where.empty())
        say(lpu, where);
    }
    ierr = -1;
  };
  const int slot = keyword_slot("JOINTGAP");
  if (slot < 1) return fail("", 0);
  int entries = 0;
  // Opens the next entry with the record's gap and node; false when the
  // sizing pass counted fewer.
  auto open_entry = [&](std::int32_t gap, std::int32_t node) {
    if (entries >= ngapspec) return false;
    ++entries;
    mjngap[3 * (entries - 1)] = gap;
    if (node != 0) mjngap[3 * (entries - 1) + 1] = node;
    return true;
  };
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    const int n = r.n();
    record_at = r.pos;
    if (n < 1) return fail("   Too few parameters specified          : ", n);
    const std::int32_t gap = nint(r.v(1) * 1000000.0);
    if (!open_entry(gap, 0)) return fail("", 0);
    if (n < 2) continue;
    const int node_id = r.iv(2);
    if (node_id < 1) return fail("   Illegal Node ID          : ", node_id);
    const int node = IPOSIN(node_id, mnpex, nnp);
    if (node == 0) return fail("   Nonexsisting Node ID     : ", node_id);
    mjngap[3 * (entries - 1) + 1] = node;
    if (n < 3) continue;
    const int first_id = r.iv(3);
    if (first_id < 0) return fail("   Illegal Element ID       : ", first_id);
    const int first = IPOSIN(first_id, melex, nel);
    if (first == 0) return fail("   Nonexsisting Element ID  : ", first_id);
    if (meltyp[first - 1] != kBeamType)
      return fail("   Illegal Element Type for Element: ", first_id);
    mjngap[3 * (entries - 1) + 2] = first;
    for (int k = 4; k <= n; ++k) {
      const int id = r.iv(k);
      const int e = id >= 1 ? IPOSIN(id, melex, nel) : 0;
      if (e < 1 || e > nel) return fail("   Illegal Element ID       : ", id);
      if (meltyp[e - 1] != kBeamType) return fail("   Illegal Element Type for Element: ", id);
      if (!open_entry(gap, node)) return fail("", 0);
      mjngap[3 * (entries - 1) + 2] = e;
    }
  }
}

void Pro_Invis(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nma,
               const std::int32_t* mexmat, int lpu, std::int32_t* matinv, int& nmainv,
               int& ierr) {
  int record_at = 0;  // the record being read, whose line ends the refusal
  auto fail = [&](std::string_view detail, int value) {
    say(lpu, "*** ERROR IN Pro_Invis ***");
    if (!detail.empty()) {
      say(lpu, star_read_line("INVISIBL"));
      say(lpu, int_line(detail, value));
      if (const std::string where = record_place_line(record_at, 0); !where.empty())
        say(lpu, where);
    }
    ierr = -1;
  };
  const int slot = keyword_slot("INVISIBL");
  if (slot < 1) return fail("", 0);
  // MATINV holds the entries the sizing pass counted.
  const int room = nmainv;
  int count = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    const int n = r.n();
    record_at = r.pos;
    if (n < 2) return fail("   Too few parameters given      : ", n);
    if (r.iv(1) != 1) return fail("", 0);
    for (int k = 2; k <= n; ++k) {
      const int id = r.iv(k);
      if (id < 1) return fail("   Illegal Material ID number : ", id);
      const int m = IPOSIN(id, mexmat, nma);
      if (m == 0) return fail("   Nonexisiting  Material ID number : ", id);
      if (count >= room) return fail("", 0);
      matinv[count++] = m;
    }
  }
  nmainv = count;
}

void Pro_BLINDP2(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
                 int nel, int nldp, int nceq, const std::int32_t* mnpex,
                 const std::int32_t* melex, int lpu, std::int32_t* mtceq, std::int32_t* nboun,
                 int& ierr) {
  if (nceq == 0) return;
  bool head_written = false;
  auto head = [&] {
    if (!head_written) say(lpu, "*** ERROR IN Pro_BLINDP2   ***");
    head_written = true;
  };
  int record_at = 0;  // the record being read, whose line ends each report
  auto place = [&](int k) {
    if (const std::string where = record_place_line(record_at, k); !where.empty())
      say(lpu, where);
  };
  auto pair_lines = [&](std::string_view first, int first_value, std::string_view second,
                        int second_value) {
    say(lpu, int_line(first, first_value));
    say(lpu, int_line(second, second_value));
    place(0);
  };
  // Value k of the record is no code of a degree of freedom.
  auto wrong_code = [&](const InputRecord& r, int k) {
    head();
    say(lpu, "   Incorrect constraint equation code");
    say(lpu, Edit("   Value no").i(k, 3).a(" given               :").i(r.iv(k), 12).str());
    place(k);
    ierr = -1;
  };
  const int slot = keyword_slot("BLINDP2");
  if (slot < 1) {
    head();
    ierr = -1;
    return;
  }
  int missing = 0;
  int stored = 0;
  int read = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    if (read++ >= nldp) break;
    record_at = r.pos;
    const int node_id = r.iv(1), elem_id = r.iv(2);
    const int node = IPOSIN(node_id, mnpex, nnp);
    const int elem = IPOSIN(elem_id, melex, nel);
    if (node == 0 || elem == 0) {
      head();
      say(lpu, node == 0 ? "   INCORRECT NP NO." : "   INCORRECT EL. NO.");
      pair_lines("   Master Element : ", elem_id, "   Slave  Node    : ", node_id);
      ++missing;
      continue;
    }
    for (int d = 0; d < stored; ++d) {
      if (mtceq[kDependencyWords * d] != node) continue;
      head();
      say(lpu, "   Slave-Node dependency already defined. ");
      pair_lines("   Slave  Node    : ", node_id, "   Master Element : ", elem_id);
      ierr = -1;
      return;
    }
    // Six codes at most, one per degree of freedom; missing codes are 0.
    if (r.n() > 8) return wrong_code(r, 9);
    std::int32_t* entry = mtceq + static_cast<std::ptrdiff_t>(kDependencyWords) * stored;
    ++stored;
    entry[0] = node;
    entry[1] = elem;
    for (int i = 1; i <= 6; ++i) entry[1 + i] = 0;
    for (int i = 1; i <= 6; ++i) {
      const int code = r.iv(2 + i);
      if (code >= 2 || code < 0) return wrong_code(r, 2 + i);
      entry[1 + i] = code;
      std::int32_t& boun = nboun[6 * (node - 1) + i - 1];
      if (code != 0) {
        if (boun != 0) {
          say(lpu, " * WARNING IN ROUTINE INPPRO - NODES INCLUDING SLAVE ");
          say(lpu, "   DOFS ARE REFERRED TO SPECIAL COORDINATE SYSTEM");
          say(lpu, Edit("   - STATUS CODE FOR LOCAL DOF NO").i(i, 3).a(" FOR SLAVE NODE").str());
          say(lpu, Edit("   ").i(node_id, 8).a(" IS CHANGED TO LINEARLY DEPENDENT").str());
        }
        boun = 3;
      } else if (boun == 1) {
        say(lpu, " * WARNING IN ROUTINE INPPRO - NODES INCLUDING SLAVE ");
        say(lpu, "   DOFS ARE REFERRED TO SPECIAL COORDINATE SYSTEM");
        say(lpu, Edit("   - LOCAL DOF NO")
                     .i(i, 3)
                     .a(" FOR SLAVE NODE")
                     .i(node_id, 8)
                     .a(" IS ")
                     .a("RELEASED")
                     .str());
        boun = 0;
      }
    }
  }
  if (missing > 0) ierr = -1;
}

}  // namespace zanto
