// The parts of the QAF structure sizing: refinement zones, generated blades,
// hinge-to-element conversion, quadrilateral re-meshing, the wood model, and
// the node routines the sizing pass uses directly (QAFNPX, QAFMEL, QAFMXX).
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/named_parameters.h"
#include "formats/sizing_structure.h"
#include "formats/sizing_structure_internal.h"
#include "input/input_record_store.h"
#include "input/input_record_walk.h"
#include "input/record_places.h"
#include "input/small_utilities.h"
#include "platform/edit.h"

namespace zanto {

using namespace sizing_structure;

namespace {

using Wide = long long;

// A count for a 32-bit output: values beyond its range are given as the
// largest integer, which no later allocation can satisfy.
int saturate(Wide v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Calls visit(const RecordCursor&) for every record of an identifier slot in
// store order (through the first/last tables).
template <class Visit>
void each_record(int slot, const double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, Visit&& visit) {
  RecordCursor r = RecordCursor::of_slot(slot, ifirst, ilast, rwa);
  while (r.next(0) > 0) visit(r);
}

// The node routines' own node-number table.
std::array<std::int32_t, kQafMaxNodes>& qafmel_nodes() {
  static std::array<std::int32_t, kQafMaxNodes> t{};
  return t;
}

}  // namespace

// ============================================================== ZONSIZ

void ZONSIZ(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nbeam,
            int& nelzon, int& nnpzon, int& ngezon, int lpu, int& ierr) {
  nelzon = nnpzon = ngezon = 0;
  const int slot = slot_of("REFINE");
  if (slot == 0) {
    error_line(lpu, "ZONSIZ");
    ierr = -1;
    return;
  }
  Wide extra = 0, factor = 1;
  each_record(slot, rwa, ifirst, ilast, [&](const RecordCursor& r) {
    if (r.n() >= 1 && r.iv(1) == -987) return;
    if (r.n() == 1) {
      const Wide d = r.iv(1);
      extra += (d - 1) * nbeam;
      factor = d;
    } else if (r.n() > 1) {
      const Wide d = r.iv(1);
      extra += (d - factor) * (r.n() - 1);
    }
    nelzon = saturate(extra);
    nnpzon = saturate(extra);
    ngezon = saturate(extra + nbeam);
  });
}

// ============================================================== BladSiz

void BladSiz(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nblade,
             int& nelblade, int& nnpblade, int lpu, int& ierr) {
  static_cast<void>(nblade);
  nelblade = nnpblade = 0;
  const int slot = slot_of("BLADEGEN");
  if (slot == 0) {
    error_line(lpu, "BladSiz");
    ierr = -1;
    return;
  }
  Wide elements = 0, per_record = 0;
  each_record(slot, rwa, ifirst, ilast, [&](const RecordCursor& r) {
    if (r.n() >= 2) per_record = r.iv(2);
    elements += per_record;
    nelblade = saturate(elements);
    nnpblade = nelblade;
  });
}

// ============================================================== qafkey_h2e

void qafkey_h2e(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* mstru, int ipos, int& nnp_add, int& nel_add, int& nma_add,
                int& iflag, int lpu, int& ierr) {
  static_cast<void>(ifirst);
  static_cast<void>(ilast);
  static_cast<void>(mstru);
  nnp_add = nel_add = nma_add = 0;
  struct Beam {
    std::int32_t element, node1, node2, code1, code2;
  };
  std::vector<Beam> beams;
  std::unordered_set<std::int32_t> excluded;
  int nexcluded = 0;
  const auto fail = [&] {
    error_line(lpu, "qafkey_h2e");
    iflag = 0;
    ierr -= 1;
  };
  const int sBEAM = slot_of("BEAM"), sCHJOINT = slot_of("CHJOINT"), sSHELL = slot_of("SHELL"),
            sFATIGUE = slot_of("FATIGUE"), sBEAMHING = slot_of("BEAMHING");

  // First scan: the beams and the excluded nodes.
  bool over = false;
  const auto exclude = [&](std::int32_t node) {
    if (nexcluded >= kH2eMaxExcludedNodes) return false;
    ++nexcluded;
    excluded.insert(node);
    return true;
  };
  int walked = walk_store(rwa, ipos, lpu, [&](const RecordCursor& r) {
    if (r.slot() == sBEAM) {
      if (static_cast<int>(beams.size()) >= kH2eMaxBeams) return !(over = true);
      beams.push_back(Beam{r.iv(1), r.iv(2), r.iv(3), 111111, 111111});
    } else if (r.slot() == sCHJOINT || r.slot() == sSHELL) {
      if (r.n() >= 1 && !exclude(r.iv(1))) return !(over = true);
    } else if (r.slot() == sFATIGUE) {
      for (int k = 3; k <= r.n(); ++k) {
        if (!exclude(r.iv(k))) return !(over = true);
      }
    }
    return true;
  });
  if (walked != 0 || over) return fail();

  // Second scan: the hinge codes of the BEAMHING records.
  std::unordered_map<std::int32_t, std::vector<std::size_t>> by_element;
  for (std::size_t i = 0; i < beams.size(); ++i) by_element[beams[i].element].push_back(i);
  walked = walk_store(rwa, ipos, lpu, [&](const RecordCursor& r) {
    if (r.slot() != sBEAMHING || r.n() < 12) return true;
    std::array<std::int32_t, 6> digits{};
    int code1 = 0, code2 = 0, nd = 6;
    for (int k = 0; k < 6; ++k) digits[static_cast<std::size_t>(k)] = r.iv(k + 1);
    IDIGIT(digits.data(), code1, 1, nd);
    for (int k = 0; k < 6; ++k) digits[static_cast<std::size_t>(k)] = r.iv(k + 7);
    IDIGIT(digits.data(), code2, 1, nd);
    if (r.n() == 12) {
      for (Beam& b : beams) {
        b.code1 = code1;
        b.code2 = code2;
      }
    } else {
      for (int k = 13; k <= r.n(); ++k) {
        const auto it = by_element.find(r.iv(k));
        if (it == by_element.end()) continue;
        Beam& b = beams[it->second.front()];
        b.code1 = code1;
        b.code2 = code2;
      }
    }
    return true;
  });
  if (walked != 0) return fail();

  // Each released end that is not an excluded node becomes an element.
  Wide added = 0;
  for (const Beam& b : beams) {
    if (Wide{b.code1} + b.code2 == 222222) continue;
    if (b.code1 < 111111 && excluded.count(b.node1) == 0) ++added;
    if (b.code2 < 111111 && excluded.count(b.node2) == 0) ++added;
  }
  nnp_add = nel_add = nma_add = saturate(added);
}

// ============================================================== MQ4SIZ

void MQ4SIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, int nquad,
            int& nquad_add, int& nnp_add, int lpu, int& ierr) {
  static_cast<void>(nocc);
  static_cast<void>(ifirst);
  static_cast<void>(ilast);
  nquad_add = nnp_add = 0;
  int st = 0;
  if (GTSTRU(mstru, "iMeshq4", lpu, st) == 0) return;
  const int sMESHQUAD = slot_of("MESHQUAD");
  Wide listed = 0, quads = 0, nodes = 0, ga = 0, gb = 0;
  bool global = false;
  const int walked = walk_store(rwa, ipos, lpu, [&](const RecordCursor& r) {
    if (r.slot() != sMESHQUAD) return true;
    const Wide a = r.iv(1), b = r.iv(2);
    if (r.n() == 2 && a * b > 1) {
      global = true;
      ga = a;
      gb = b;
    } else if (r.n() > 2) {
      listed += r.n() - 2;
      quads += (r.n() - 2) * a * b;
      nodes += (r.n() - 2) * (a + 1) * (b + 1);
    }
    return true;
  });
  if (walked != 0) {
    error_line(lpu, "MQ4SIZ");
    ierr -= 1;
    return;
  }
  const Wide q = nquad;
  if (global && listed == 0) {
    quads = q * ga * gb - q;
    nodes = q * (ga + 1) * (gb + 1);
  } else if (!global && listed > 0) {
    quads -= listed;
  } else if (global) {
    quads += (q - listed) * ga * gb - q;
    nodes += (q - listed) * (ga + 1) * (gb + 1);
  }
  nquad_add = saturate(quads);
  nnp_add = saturate(nodes);
}

// ============================================================== WoodSiz

void WoodSiz(int nnp, int nbeam, int nma, int nge, int& nnp_add, int& nbeam_add, int& nma_add,
             int iwodspri) {
  static_cast<void>(nnp);
  static_cast<void>(iwodspri);
  nnp_add = saturate(4 * Wide{nbeam});
  nbeam_add = saturate(4 * Wide{nbeam});
  // 7 materials per beam and cross section, in 128-bit-safe steps.
  const long double m = static_cast<long double>(nma) +
                        7.0L * static_cast<long double>(nma) * nbeam * static_cast<long double>(nge);
  nma_add = m >= static_cast<long double>(std::numeric_limits<int>::max())
                ? std::numeric_limits<int>::max()
                : saturate(static_cast<Wide>(m));
}

// ============================================================== QAFNPX

void QAFNPX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            std::span<std::int32_t> nodes, int idoubnod, int lpu, int& ierr) {
  const auto fail = [&](std::initializer_list<std::string> lines) {
    error_line(lpu, "QAFNPX");
    for (const std::string& l : lines) put(lpu, l);
    ierr = -1;
  };
  if (nnp < 0 || static_cast<std::size_t>(nnp) > nodes.size()) {
    return fail({Edit("      More than").i(static_cast<Wide>(nodes.size()), 6).a(" nodes defined").str()});
  }
  std::fill(nodes.begin(), nodes.begin() + nnp, 0);
  const int slot = slot_of("NODE");
  if (slot == 0) return fail({});
  const std::string heading = "   Error during read of \"NODE\" input ";
  std::unordered_set<std::int32_t> seen;
  seen.reserve(static_cast<std::size_t>(nnp));
  int place = 0;
  bool failed = false;
  RecordPlaceOnError where(lpu, ierr);
  each_record(slot, rwa, ifirst, ilast, [&](const RecordCursor& r) {
    if (failed || place >= nnp) return;
    where.at(r.pos());
    if (r.n() < 1) {
      failed = true;
      return fail({heading, "   Too few parameters specified    "});
    }
    const std::int32_t node = r.iv(1);
    if (node <= 0) {
      failed = true;
      return fail({heading, Edit("   Illegal external node number: ").i(node, 10).str()});
    }
    ++place;
    if (!seen.insert(node).second) {
      if (idoubnod == 0) {
        failed = true;
        return fail({Edit("   Doubly defined node                : ").i(node, 10).str()});
      }
      put(lpu, "");
      put(lpu, Edit("   *** WARNING **  Doubly defined node  : ").i(node, 10).str());
      nodes[static_cast<std::size_t>(place - 1)] = -place;
      return;
    }
    nodes[static_cast<std::size_t>(place - 1)] = node;
  });
}

// ============================================================== QAFMEL

void QAFMEL(std::span<std::int32_t> counts, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, int capacity,
            int idoubnod, int lpu, int& ierr) {
  const auto failed_call = [&] {
    error_line(lpu, "QAFMEL");
    ierr -= 1;
  };
  if (capacity < 0 || static_cast<std::size_t>(capacity) > counts.size()) {
    error_line(lpu, "QAFMEL");
    ierr = -1;
    return;
  }
  std::fill(counts.begin(), counts.begin() + capacity, 0);
  int st = 0;
  const int nnode = GTNOCC("NODE", nocc, lpu, st);
  if (st != 0) return failed_call();
  if (nnode > capacity) {
    error_line(lpu, "QAFMEL");
    put(lpu, Edit("      More than").i(capacity, 6).a(" nodes defined").str());
    ierr = -1;
    return;
  }
  auto& nodes = qafmel_nodes();
  QAFNPX(rwa, ifirst, ilast, nnode, std::span<std::int32_t>(nodes), idoubnod, lpu, st);
  if (st != 0) return failed_call();

  std::vector<std::pair<std::int32_t, std::int32_t>> index;
  index.reserve(static_cast<std::size_t>(nnode));
  for (int i = 0; i < nnode; ++i) {
    if (nodes[static_cast<std::size_t>(i)] > 0) index.emplace_back(nodes[static_cast<std::size_t>(i)], i + 1);
  }
  std::sort(index.begin(), index.end());
  std::array<std::uint8_t, kIdentifierSlots + 1> last_node{};
  for (const auto& [name, last] : {std::pair<std::string_view, int>{"SPRNG2GR", 2},
                                   {"BEAM", 3}, {"MEMBRANE", 5}, {"QUADSHEL", 5},
                                   {"TRISHELL", 4}, {"SOLID8", 9}}) {
    last_node[static_cast<std::size_t>(slot_of(name))] = static_cast<std::uint8_t>(last);
  }
  const int walked = walk_store(rwa, ipos, lpu, [&](const RecordCursor& r) {
    const int last = last_node[static_cast<std::size_t>(r.slot())];
    for (int k = 2; k <= std::min(last, r.n()); ++k) {
      const std::int32_t node = r.iv(k);
      if (node <= 0) continue;
      const auto it = std::lower_bound(index.begin(), index.end(), std::make_pair(node, 0));
      if (it != index.end() && it->first == node) counts[static_cast<std::size_t>(it->second - 1)] += 1;
    }
    return true;
  });
  if (walked != 0) failed_call();
}

// ============================================================== QAFMXX

int QAFMXX(std::string_view ident, const double* rwa, const std::int32_t* ifirst,
           const std::int32_t* ilast, int lpu, int& ierr) {
  int slot = 0, iflag = 0;
  GTIDEN(ident, slot, lpu > 0 ? -lpu : lpu, iflag);
  if (iflag != 0 || slot == 0) {
    error_line(lpu, "QAFMXX");
    ierr = -1;
    return 0;
  }
  const std::string heading = "   Error during read of " + trimmed(ident) + " input ";
  std::int32_t largest = 0;
  bool failed = false;
  RecordPlaceOnError where(lpu, ierr);
  each_record(slot, rwa, ifirst, ilast, [&](const RecordCursor& r) {
    if (failed) return;
    where.at(r.pos());
    const auto fail = [&](const std::string& detail) {
      error_line(lpu, "QAFMXX");
      put(lpu, heading);
      put(lpu, detail);
      ierr = -1;
      failed = true;
    };
    if (r.n() < 1) return fail("   Too few parameters specified    ");
    const std::int32_t v = r.iv(1);
    if (v <= 0) return fail(Edit("   Illegal external node number: ").i(v, 10).str());
    largest = std::max(largest, v);
  });
  return largest;
}

}  // namespace zanto
