// The CHG_BOUN records: the six boundary codes of a selection of nodes
// overwritten, or a ring of nodes freed and joined to a hub node (written
// as replacement input).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/model_array_access.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "model/hub_connections.h"
#include "model/node_selections.h"
#include "model/weld_line_and_node_set_input.h"

namespace zanto {

namespace {

constexpr int kBoundaryChangeBase = 1000000;

}  // namespace

void Pro_ChgBou(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* iwa, double* rw, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  ModelArrays a(iwa, rw, lpu);
  auto head = [&] {
    say(lpu, "*** ERROR IN Pro_ChgBou ***");
    ierr = -1;
  };
  auto record_error = [&](const std::string& detail) {
    say(lpu, "*** ERROR IN Pro_ChgBou ***");
    say(lpu, star_read_line("CHG_BOUN"));
    say(lpu, detail);
    ierr = -1;
  };
  const int nnp = a.get("NNP"), nnset = a.get("nNSet");
  std::int32_t* nboun = a.I("NBOUN");
  std::int32_t* mnpex = a.I("MNPEX");
  double* tcoord = a.R("TCOORD");
  if (!a.ok()) return head();
  auto apply = [&](int node, const std::int32_t* code) {
    std::copy(code, code + 6, nboun + 6 * (node - 1));
  };
  // The nodes of node set `id`; false after the record error.
  auto set_nodes = [&](std::int32_t id, std::vector<std::int32_t>& nodes) {
    if (id < 1) {
      record_error(int_line("   Illegal nSet  ID number : ", id));
      return false;
    }
    const std::int32_t* mexnset = nnset > 0 ? a.I("MEXNSET") : nullptr;
    const int k = mexnset != nullptr ? IPOSIN(id, mexnset, nnset) : 0;
    if (k < 1) {
      a.clear_failure();
      record_error(int_line("   Nonexisiting  nSet ID number : ", id));
      return false;
    }
    const std::int32_t* mp = a.I("MPMNSET");
    const std::int32_t* list = a.I("MNSET");
    if (!a.ok()) {
      head();
      return false;
    }
    nodes.insert(nodes.end(), list + mp[k - 1] - 1, list + mp[k] - 1);
    return true;
  };

  for (InputRecord r : records_of(keyword_slot("CHG_BOUN"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    auto too_few = [&] { record_error(int_line("   Too few parameters given      : ", n)); };
    if (n < 7) return too_few();
    std::int32_t code[6];
    bool legal = true;
    for (int k = 0; k < 6; ++k) {
      const double v = std::trunc(r.v(k + 1));
      code[k] = std::fabs(v) < 2147483647.0 ? static_cast<std::int32_t>(v) : 2;
      legal = legal && (code[k] == 0 || code[k] == 1);
    }
    if (!legal) {
      Edit line("   Illegal Boundary Code(s)    : ");
      for (std::int32_t c : code) line.i(c, 8);
      return record_error(line.str());
    }
    const int type = n >= 8 ? r.iv(7) : 0;
    int st = 0;
    switch (type) {
      case 0:
        for (int j = 1; j <= nnp; ++j) apply(j, code);
        break;
      case 1: {
        if (n < 8) return too_few();
        for (int k = 8; k <= n; ++k) {
          const std::int32_t id = r.iv(k);
          if (id < 1) return record_error(int_line("   Illegal Node  ID number : ", id));
          const int j = IPOSIN(id, mnpex, nnp);
          if (j < 1) return record_error(int_line("   Nonexisiting  Node ID number : ", id));
          apply(j, code);
        }
        break;
      }
      case 11:
      case 12:
      case 13:
        if (n < 8) return too_few();
        MOD_0035(type - 10, r.v(8), n >= 9 ? r.v(9) : 1.0e-6, nnp, tcoord, nboun, code, lpu, st);
        break;
      case 21:
        if (n < 14) return too_few();
        CHGBLN(r.at(9), r.v(8), nnp, tcoord, nboun, code);
        break;
      case 22:
        if (n < 13) return too_few();
        CHGBBX(r.at(8), nnp, tcoord, nboun, code);
        break;
      case 24: {
        if (n < 10) return too_few();
        double ends[6];
        for (int e = 0; e < 2; ++e) {
          const std::int32_t id = r.iv(9 + e);
          const int j = IPOSIN(id, mnpex, nnp);
          if (j < 1) return record_error(int_line("   Illegal Node  ID number : ", id));
          std::copy(tcoord + 3 * (j - 1), tcoord + 3 * j, ends + 3 * e);
        }
        CHGBLN(ends, r.v(8), nnp, tcoord, nboun, code);
        break;
      }
      case 41: {
        if (n < 8) return too_few();
        std::vector<std::int32_t> nodes;
        for (int k = 8; k <= n; ++k)
          if (!set_nodes(r.iv(k), nodes)) return;
        for (std::int32_t j : nodes)
          if (j >= 1 && j <= nnp) apply(j, code);
        break;
      }
      case 31: {
        if (n < 9) return too_few();
        const int sub = r.iv(8);
        if (sub >= 1 && sub <= 3) {
          double dout = n >= 12 ? r.v(12) : 0.0, thick = n >= 13 ? r.v(13) : 0.0;
          MOD_0040(sub, r.v(9), n >= 10 ? r.v(10) : 1.0e-6, nnp, tcoord, nboun, code,
                   n >= 11 ? r.iv(11) : kBoundaryChangeBase, mnpex, dout, thick,
                   n >= 14 ? r.iv(14) : 0, lpu, st);
        } else if (sub == -41) {
          std::vector<std::int32_t> nodes;
          if (!set_nodes(r.iv(9), nodes)) return;
          double dout = n >= 11 ? r.v(11) : 0.0, thick = n >= 12 ? r.v(12) : 0.0;
          MOD_0044(static_cast<int>(nodes.size()), nodes.data(), nnp, tcoord, nboun, code,
                   n >= 10 ? r.iv(10) : kBoundaryChangeBase, mnpex, dout, thick,
                   n >= 13 ? r.iv(13) : 0, lpu, st);
        }
        break;
      }
      default:
        return record_error(int_line("   Illegal List Type            : ", type));
    }
    if (st != 0) return head();
  }
}

}  // namespace zanto
