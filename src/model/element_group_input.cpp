// The element groups of the model input: the groups of the element sets of
// a MERLA interface file, one group per GROUPDEF record, their node lists
// (with the nodes of GROUPNOD records) and the group names of the NAME
// records.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "input/model_option_input.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "model/element_groups.h"
#include "model/node_selections.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "model/group_and_part_names.h"

namespace zanto {

void Pro_Grup(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nmrlset,
              const std::int32_t* icfile, int lrufem, int& ngroups, int nwmegr, int nwmmgrup,
              int nwmmgnod, std::int32_t* mpmgrp, std::int32_t* mmgrup, std::int32_t* icgrup,
              std::int32_t* icegr, std::int32_t* mpgnod, std::int32_t* mmgnod,
              std::int32_t* mpmegr, std::int32_t* megr, int nnp, int nel, int nma,
              const std::int32_t* melmat, const std::int32_t* mexmat, const std::int32_t* mnpex,
              const std::int32_t* melex, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t*, const std::int32_t* mexgeo, const std::int32_t* melgeo, int nge,
              const double* tcoord, const double* ecc, const std::int32_t* melecc,
              std::int32_t* mscra, int mxicegpr, int& nelgrp, int nnset,
              const std::int32_t* mpmnset, const std::int32_t* mnset, const std::int32_t* mexnset,
              int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  auto head = [&] {
    say(lpu, "*** ERROR IN Pro_Grup ***");
    ierr = -1;
  };
  std::string keyword = "GROUPDEF";
  auto record_error = [&](const std::string& detail) {
    head();
    say(lpu, quote_read_line(keyword));
    say(lpu, detail);
  };
  auto star_error = [&](const std::string& detail) {
    head();
    say(lpu, star_read_line(keyword));
    say(lpu, detail);
  };
  const int g0 = nelgrp;
  ngroups = nelgrp;
  // Existing groups keep members and names; their defining records and node
  // lists are rebuilt below.
  for (int g = 1; g <= g0; ++g) {
    mpmgrp[g] = 1;
    mpgnod[g] = 1;
  }
  int e = 0;
  if (nmrlset > 0) {
    Pro_MrlSet(rwa, ifirst, ilast, nelgrp, mpmegr, megr, icegr, mxicegpr, mpmgrp, mmgrup, icfile,
               lrufem, lpu, e);
    ngroups = nelgrp;
    if (e != 0) return head();
  }
  auto too_few = [&](int n) {
    record_error(int_line("   Too few parameters specified          : ", n - 1));
  };
  auto too_few_expected = [&](int n, int need) {
    head();
    say(lpu, quote_read_line(keyword));
    say(lpu, int_line("   Too few parameters specified          : ", n - 1));
    say(lpu, int_line("   Expected number of param              : ", need - 1));
  };
  auto overflow = [&] { record_error("   Too many values for the group arrays"); };
  const int ncount_el = nel;
  for (InputRecord r : records_of(keyword_slot("GROUPDEF"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    keyword = "GROUPDEF";
    const int n = r.n();
    const int g = nelgrp + 1;
    if (n < 3) return too_few(n);
    const std::int32_t id = r.iv(1), kind = r.iv(2);
    if (GRPNUM(id, mpmgrp, mmgrup, g - 1) != 0)
      return record_error(int_line("   Doubly Defined Group ID               : ", id));
    // The group and record arrays must hold the new group.
    if (mpmgrp[g - 1] - 1 + n > nwmmgrup) return overflow();
    std::vector<std::int32_t> members;
    auto element = [&](std::int32_t ext) {
      const int k = ext >= 1 ? IPOSIN(ext, melex, ncount_el) : 0;
      if (k < 1) record_error(int_line("   Illegal external element number       : ", ext));
      return k;
    };
    // The internal number of material or geometry ID ext; 0 after the
    // record error.
    auto property = [&](std::int32_t ext, const std::int32_t* list, int count,
                        const char* illegal, const char* absent) {
      if (ext < 1) {
        record_error(int_line(illegal, ext));
        return 0;
      }
      const int k = IPOSIN(ext, list, count);
      if (k < 1) record_error(int_line(absent, ext));
      return k;
    };
    auto material = [&](std::int32_t ext) {
      return property(ext, mexmat, nma, "   Illegal external Material ID          : ",
                      "   Nonexsisting external Material ID     : ");
    };
    auto geometry = [&](std::int32_t ext) {
      return property(ext, mexgeo, nge, "   Illegal external Geometry ID          : ",
                      "   Nonexsisting external Geometry ID     : ");
    };
    auto node = [&](std::int32_t ext) {
      const int k = ext >= 1 ? IPOSIN(ext, mnpex, nnp) : 0;
      if (k < 1) record_error(int_line("   Illegal external node    number       : ", ext));
      return k;
    };
    auto from_scratch = [&](int c) { members.insert(members.end(), mscra, mscra + c); };
    const char* label = nullptr;
    switch (kind) {
      case 1:
        label = "Element Group no ";
        for (int k = 3; k <= n; ++k) {
          const int el = element(r.iv(k));
          if (el < 1) return;
          members.push_back(el);
        }
        break;
      case 2:
      case 3: {
        label = kind == 2 ? "Material Group no " : "Geometry Group no ";
        const std::int32_t* of = kind == 2 ? melmat : melgeo;
        for (int k = 3; k <= n; ++k) {
          const int m = kind == 2 ? material(r.iv(k)) : geometry(r.iv(k));
          if (m < 1) return;
          for (int el = 1; el <= nel; ++el)
            if (of[el - 1] == m) members.push_back(el);
        }
        break;
      }
      case 4:
        label = "Coordinate Group no ";
        unit_write_line(kUnitTerminalOut, "Coordinate Group not Implemented!");
        break;
      case 5:
        label = "Group of Groups no ";
        for (int k = 3; k <= n; ++k) {
          const std::int32_t gid = r.iv(k);
          if (gid < 1)
            return record_error(int_line("   Illegal external Group    ID          : ", gid));
          const int h = GRPNUM(gid, mpmgrp, mmgrup, g - 1);
          if (h < 1) return record_error(int_line("   Nonexsisting Group ID                 : ", gid));
          members.insert(members.end(), megr + mpmegr[h - 1] - 1, megr + mpmegr[h] - 1);
        }
        break;
      case 6:
        label = "Generated Element Group no ";
        if ((n - 2) % 3 != 0) return record_error("   Too few parameters in the From-to-inc list ");
        for (int k = 3; k + 2 <= n; k += 3) {
          const std::int32_t first = r.iv(k), last = r.iv(k + 1), inc = r.iv(k + 2);
          // An increment of 0 leaves the count undefined.
          if (inc == 0)
            return record_error(int_line("   Zero increment in the From-to-inc list : ", inc));
          const std::int64_t count =
              (static_cast<std::int64_t>(last) - first + inc) / static_cast<std::int64_t>(inc);
          if (count > static_cast<std::int64_t>(nwmegr)) return overflow();
          for (std::int64_t c = 0; c < count; ++c) {
            const int el = element(static_cast<std::int32_t>(first + c * inc));
            if (el < 1) return;
            members.push_back(el);
          }
        }
        break;
      case 7:
      case 8:
      case 9: {
        label = kind == 7 ? "Geo.And.Mat Group no "
                : kind == 8 ? "Geo.Not.Mat Group no "
                            : "Mat.Not.Geo Group no ";
        if ((n - 2) % 2 != 0) return too_few(n);
        for (int k = 3; k + 1 <= n; k += 2) {
          const std::int32_t gv = kind == 9 ? r.iv(k + 1) : r.iv(k);
          const std::int32_t mv = kind == 9 ? r.iv(k) : r.iv(k + 1);
          if (gv < 1) return void(geometry(gv));
          if (mv < 1) return void(material(mv));
          const int gi = geometry(gv);
          if (gi < 1) return;
          const int mi = material(mv);
          if (mi < 1) return;
          for (int el = 1; el <= nel; ++el) {
            const bool sg = melgeo[el - 1] == gi, sm = melmat[el - 1] == mi;
            if ((kind == 7 && sg && sm) || (kind == 8 && sg && !sm) || (kind == 9 && sm && !sg))
              members.push_back(el);
          }
        }
        break;
      }
      case 21:
      case 22:
      case 24: {
        const int least = kind == 21 ? 9 : kind == 22 ? 8 : 5;
        if (n < least) return too_few(n);
        const int k = kind == 21   ? static_cast<int>(std::lround((n - 3) / 6.0))
                      : kind == 22 ? static_cast<int>(std::lround((n - 2) / 6.0))
                                   : static_cast<int>(std::lround((n - 3) / 2.0));
        const int need = kind == 21 ? 6 * k + 3 : kind == 22 ? 6 * k + 2 : 2 * k + 3;
        if (n < need) return too_few_expected(n, need);
        if (k > 99) return overflow();
        std::vector<double> segs;
        if (kind == 24) {
          for (int s = 0; s < k; ++s) {
            const int a = node(r.iv(4 + 2 * s));
            if (a < 1) return;
            const int b = node(r.iv(5 + 2 * s));
            if (b < 1) return;
            segs.insert(segs.end(), tcoord + 3 * (a - 1), tcoord + 3 * a);
            segs.insert(segs.end(), tcoord + 3 * (b - 1), tcoord + 3 * b);
          }
        } else {
          segs.assign(r.at(kind == 22 ? 3 : 4), r.at(kind == 22 ? 3 : 4) + 6 * k);
        }
        int c = 0;
        if (kind == 22)
          MOD_0038(segs.data(), k, nel, tcoord, ecc, melecc, mnpc, mpmnpc, mscra, c, lpu, e);
        else
          MOD_0047(k, segs.data(), 1.0e-6, nel, tcoord, ecc, melecc, mnpc, mpmnpc, mscra, c, lpu,
                   e);
        if (e != 0) return head();
        from_scratch(c);
        break;
      }
      case 25: {
        if (n < 5) return too_few(n);
        const int e1 = element(r.iv(3));
        if (e1 < 1) return;
        const int e2 = element(r.iv(5));
        if (e2 < 1) return;
        std::vector<std::int32_t> via;
        for (int k = 6; k <= n; ++k) {
          const int el = element(r.iv(k));
          if (el < 1) return;
          via.push_back(el);
        }
        int c = 0;
        MOD_0141(e1, r.iv(4), e2, static_cast<int>(via.size()), via.data(), nel, mnpc, mpmnpc,
                 melgeo, melmat, mscra, c, lpu, e);
        if (e != 0) return head();
        from_scratch(c);
        break;
      }
      case 26: {
        std::vector<std::int32_t> nodes;
        for (int k = 3; k <= n; ++k) {
          const std::int32_t sid = r.iv(k);
          if (sid < 1) return star_error(int_line("   Illegal nSet  ID number : ", sid));
          const int s = nnset > 0 ? IPOSIN(sid, mexnset, nnset) : 0;
          if (s < 1) return star_error(int_line("   Nonexisiting  nSet ID number : ", sid));
          nodes.insert(nodes.end(), mnset + mpmnset[s - 1] - 1, mnset + mpmnset[s] - 1);
        }
        if (nodes.size() > 1000) return overflow();
        int c = 0;
        GRPCHK(static_cast<int>(nodes.size()), nodes.data(), 2, nel, mnpc, mpmnpc, mscra, c);
        from_scratch(c);
        break;
      }
      default:
        return record_error(int_line("   Illegal Input Format Type             : ", kind));
    }
    if (mpmegr[g - 1] - 1 + static_cast<std::int64_t>(members.size()) > nwmegr) return overflow();
    mpmgrp[g] = mpmgrp[g - 1] + n;
    for (int k = 1; k <= n; ++k) mmgrup[mpmgrp[g - 1] - 1 + k - 1] = r.iv(k);
    std::copy(members.begin(), members.end(), megr + mpmegr[g - 1] - 1);
    mpmegr[g] = mpmegr[g - 1] + static_cast<std::int32_t>(members.size());
    std::string name;
    if (label != nullptr) name = Edit(label).i(id, 8).str();
    name.resize(static_cast<std::size_t>(mxicegpr), ' ');
    CH2INT(&name, icegr + static_cast<std::size_t>(g - 1) * mxicegpr, mxicegpr, 1, lpu, e);
    if (e != 0) return head();
    CH2INT(&name, icgrup + static_cast<std::size_t>(g - 1) * mxicegpr, mxicegpr, 1, lpu, e);
    if (e != 0) return head();
    nelgrp = g;
    ngroups = nelgrp;
  }
  place.clear();
  // The node list of each group: the nodes of its elements, each once, in
  // order of first appearance; a group made here also takes the nodes of
  // the first GROUPNOD record of its ID.
  keyword = "GROUPNOD";
  const SlotRecords node_records = records_of(keyword_slot("GROUPNOD"), ifirst, ilast, rwa);
  for (int g = 1; g <= nelgrp; ++g) {
    const int first = mpmegr[g - 1], count = mpmegr[g] - first;
    // Members are elements of the model.
    if (std::any_of(megr + first - 1, megr + first - 1 + count,
                    [nel](std::int32_t m) { return m < 1 || m > nel; }))
      return head();
    std::size_t room = 0;
    for (int k = 0; k < count; ++k)
      room += static_cast<std::size_t>(mpmnpc[megr[first - 1 + k]] - mpmnpc[megr[first - 1 + k] - 1]);
    std::vector<std::int32_t> nodes(room + 1);
    int n = 0;
    GRPMEM(count, megr + first - 1, n, nodes.data(), mnpc, mpmnpc, lpu, e);
    if (e != 0) return head();
    nodes.resize(static_cast<std::size_t>(n));
    if (g > g0 && mpmgrp[g] > mpmgrp[g - 1]) {
      const std::int32_t id = mmgrup[mpmgrp[g - 1] - 1];
      for (InputRecord r : node_records) {
        place.at(r.pos);
        if (r.iv(1) != id) continue;
        if (r.n() < 2) return too_few(r.n());
        for (int k = 2; k <= r.n(); ++k) {
          const std::int32_t ext = r.iv(k);
          const int nd = ext >= 1 ? IPOSIN(ext, mnpex, nnp) : 0;
          if (nd < 1)
            return record_error(int_line("   Illegal external node    number       : ", ext));
          nodes.push_back(nd);
        }
        break;
      }
      place.clear();
    }
    if (mpgnod[g - 1] - 1 + static_cast<std::int64_t>(nodes.size()) > nwmmgnod) return overflow();
    std::copy(nodes.begin(), nodes.end(), mmgnod + mpgnod[g - 1] - 1);
    mpgnod[g] = mpgnod[g - 1] + static_cast<std::int32_t>(nodes.size());
  }
  Pro_Name_Grup(nelgrp, icegr, mxicegpr, mpmgrp, mmgrup, icfile, lrufem, lpu, e);
  if (e != 0) return head();
}

}  // namespace zanto
