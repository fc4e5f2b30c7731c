// The CHGMODEL records: each record decoded, its identifiers checked, and
// the model change or replacement input it asks for carried out.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/model_array_access.h"
#include "data/pointer_lists.h"
#include "input/model_input_stages.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "input/small_utilities.h"
#include "model/model_change_input_text.h"
#include "model/model_change_members.h"
#include "model/model_change_operations.h"
#include "platform/process.h"

namespace zanto {

namespace {

constexpr int kChangeTextUnit = 59;
constexpr int kChangeDefaultBase = 44000000;

// The number of entries in use: the position of the first 0 less one, or n.
int model_change_input_used(const std::int32_t* list, int n) {
  return static_cast<int>(std::find(list, list + n, 0) - list);
}

}  // namespace

void Pro_ChgModel(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                  const std::int32_t* ilast, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  ModelArrays a(iwa, rwa, lpu);
  const int nnp = a.get("NNP"), nel = a.get("NEL"), nma = a.get("NMA"), nge = a.get("NGE");
  const int mxgepr = a.get("MXGEPR");
  std::int32_t* mnpex = a.I("MNPEX");
  double* tcoord = a.R("TCOORD");
  std::int32_t* melex = a.I("MELEX");
  std::int32_t* mnpc = a.I("MNPC");
  std::int32_t* mpmnpc = a.I("MPMNPC");
  std::int32_t* melecc = a.I("MELECC");
  std::int32_t* mexecc = a.I("MEXECC");
  double* ecc = a.R("ECC");
  std::int32_t* melmat = a.I("MELMAT");
  std::int32_t* mexmat = a.I("MEXMAT");
  std::int32_t* msoiln = a.I("MSOILN");
  std::int32_t* meltyp = a.I("MELTYP");
  std::int32_t* melgeo = a.I("MELGEO");
  std::int32_t* mexgeo = a.I("MEXGEO");
  double* tcrgeo = a.R("TCRGEO");
  std::int32_t* mgetyp = a.I("MGETYP");
  std::int32_t* melloc = a.I("MELLOC");
  std::int32_t* mexloc = a.I("MEXLOC");
  double* zloc = a.R("ZLOC");
  auto head = [&] {
    say(lpu, "*** ERROR IN Pro_ChgModel ***");
    unit_close(kChangeTextUnit);
    ierr = -1;
  };
  if (!a.ok()) return head();
  // The counts in use: eccentricities and unit vectors up to their first
  // free entry; the others as the model holds them.
  const int mxecc = std::min(a.get("NECC"), a.size("MEXECC"));
  int necc = model_change_input_used(mexecc, mxecc);
  const int mxlc = std::min(a.size("MEXLOC"), a.size("ZLOC") / 3);
  int nlc = model_change_input_used(mexloc, mxlc);
  int nelc = nel, nnpc = nnp, nmac = nma, nlcc = a.get("NLC");
  // Settings of the pontoon input.
  PontoonSettings set;
  std::vector<std::int32_t> boxes;

  auto record_error = [&](std::string_view detail, std::initializer_list<std::int64_t> values) {
    say(lpu, "*** ERROR IN Pro_ChgModel ***");
    say(lpu, quote_read_line("CHGMODEL"));
    Edit line(detail);
    for (std::int64_t v : values) line.i(v, 10);
    say(lpu, line.str());
    unit_close(kChangeTextUnit);
    ierr = -1;
  };
  // Internal numbers of the identifiers a record names; 0 after the record
  // error.
  auto element = [&](std::int32_t id) {
    const int e = IPOSIN(id, melex, nel);
    if (e < 1) record_error("   Nonexistent Elem ID                   : ", {id});
    return e;
  };
  auto node = [&](std::int32_t id) {
    const int j = IPOSIN(id, mnpex, nnp);
    if (j < 1) record_error("   Nonexistent Node ID                   : ", {id});
    return j;
  };
  auto material = [&](std::int32_t id) {
    const int m = IPOSIN(id, mexmat, nma);
    if (m < 1) record_error("   Nonexistent Mat  ID                   : ", {id});
    return m;
  };
  auto geometry = [&](std::int32_t id) {
    const int g = IPOSIN(id, mexgeo, nge);
    if (g < 1) record_error("   Nonexistent Geo  ID                   : ", {id});
    return g;
  };

  const int slot = keyword_slot("CHGMODEL");
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    auto too_few = [&] { record_error("   Too few parameters specified          : ", {n - 1}); };
    if (n < 3) return too_few();
    const int op = r.iv(1);
    int st = 0;
    switch (op) {
      case 1: {
        const int ea = n >= 4 ? r.iv(4) : 0, eb = n >= 5 ? r.iv(5) : 0;
        const int e1 = element(r.iv(2));
        if (e1 < 1) return;
        const int e2 = element(r.iv(3));
        if (e2 < 1) return;
        if (ea < 0 || ea > 2 || eb < 0 || eb > 2)
          return record_error("   Illegal End definition(s)             : ", {ea, eb});
        CHMDST(e1, e2, ea, eb, mnpc, mpmnpc, tcoord, lpu, st);
        break;
      }
      case 2: {
        const int e = element(r.iv(2));
        if (e < 1) return;
        const int j = node(r.iv(3));
        if (j < 1) return;
        const int flag = n >= 4 ? r.iv(4) : 1, end = n >= 5 ? r.iv(5) : 0;
        set.base = n >= 6 ? r.iv(6) : kChangeDefaultBase;
        // A new eccentricity needs a free entry.
        if (flag == 1 && necc >= mxecc) return head();
        MOD_0123(e, j, flag, mnpc, mpmnpc, tcoord, melecc, mexecc, ecc, 9, necc, set.base, end,
                 lpu, st);
        break;
      }
      case 3: {
        const int ma = material(r.iv(2));
        if (ma < 1) return;
        const int mb = material(r.iv(3));
        if (mb < 1) return;
        MOD_0124(ma, mb, n >= 4 ? r.iv(4) : 0, n >= 5 ? r.v(5) : 0.001, nel, mnpc, mpmnpc,
                 tcoord, melmat, lpu, st);
        break;
      }
      case 4: {
        const int m = material(r.iv(2));
        if (m < 1) return;
        const std::int32_t pile = r.iv(3);
        const bool known = pile != 0 && std::any_of(msoiln, msoiln + nnp, [pile](std::int32_t s) {
                             return s == pile || s == -pile;
                           });
        if (!known) return record_error("   Nonexistent Pile ID                   : ", {pile});
        MOD_0126(m, pile, n >= 4 ? r.iv(4) : 0, n >= 5 ? r.v(5) : 0.001, nel, mnpc, mpmnpc,
                 tcoord, melmat, nnp, msoiln, lpu, st);
        break;
      }
      case 5: {
        const int option = r.iv(2);
        if (option == 1) {
          set.base = r.iv(3);
        } else if (option == 2) {
          set.dpipe = r.v(3);
          set.tpipe = r.v(4);
          set.dsurf = r.v(5);
          if (n >= 6) set.hydro = r.iv(6);
        } else if (option == 3) {
          for (int k = 3; k <= n; ++k) {
            const int g = geometry(r.iv(k));
            if (g < 1) return;
            if (mgetyp[g - 1] != 3)
              return record_error("   Incorrect section for ID              : ", {r.iv(k)});
            boxes.push_back(g);
          }
        } else if (option == 4) {
          set.hydro = r.iv(3);
        }
        break;
      }
      case 6:
        MIRCOO(r.iv(2), r.v(3), tcoord, mnpc, mpmnpc, ecc, nel, nnp, necc, lpu, st);
        break;
      case 7:
        CHMTOL(r.v(2), r.v(3), n >= 4 ? r.v(4) : 0.0, n >= 5 ? r.v(5) : 0.001, nnp, tcoord, lpu,
               st);
        break;
      case 8: {
        const int sub = r.iv(2);
        if (sub != 81 && sub != 82)
          return record_error("   Illegal Type                          : ", {sub});
        if (n < 4) return too_few();
        const int e = element(r.iv(4));
        if (e < 1) return;
        set.base = n >= 5 ? r.iv(5) : kChangeDefaultBase;
        if (sub == 81)
          MOD_0162(e, nlc, mxlc, set.base, mnpc, mpmnpc, tcoord, melloc, mexloc, zloc, melecc, ecc,
                   r.v(3), lpu, st);
        else
          MOD_0163(e, nlc, mxlc, set.base, mnpc, mpmnpc, tcoord, melloc, mexloc, zloc, nel,
                   r.iv(3), lpu, st);
        break;
      }
      case 9:
        MOD_0048(n - 2, r.iv(2), r.at(3), nnp, tcoord, lpu, st);
        break;
      case 10: {
        const int sub = r.iv(2);
        if (sub == 1) {
          set.base = r.iv(3);
          break;
        }
        if (sub != 10 && sub != 11) break;
        if ((sub == 10 && n < 5) || (sub == 11 && (n < 4 || n == 6))) return too_few();
        const int j = node(r.iv(3));
        if (j < 1) return;
        std::int32_t digits[4] = {0, 0, 0, 0};
        int code = r.iv(sub == 10 ? 5 : 4), nd = 4;
        IDIGIT(digits, code, 2, nd);
        if (sub == 10) {
          const int b = node(r.iv(4));
          if (b < 1) return;
          MOD_0164(r.iv(3), b, digits, nelc, nmac, nlcc, set.base, mnpc, mpmnpc, tcoord, nel,
                   melgeo, mnpex, mexgeo, kChangeTextUnit, lpu, st);
          break;
        }
        int flag = 0, g = 0, m = 0;
        if (n >= 7) {
          flag = r.iv(5);
          if ((g = geometry(r.iv(6))) < 1 || (m = material(r.iv(7))) < 1) return;
        }
        CHMWRI(flag, j, digits, nelc, nnpc, nmac, nlcc, set.base, g, mnpc, mpmnpc, tcoord, nel,
               melgeo, mnpex, mexgeo, m, mexmat, kChangeTextUnit, lpu, st);
        break;
      }
      default:
        return record_error("   Illegal Type                          : ", {op});
    }
    if (st != 0) return head();
  }
  place.clear();
  if (!boxes.empty()) {
    int st = 0;
    MOD_0127(static_cast<int>(boxes.size()), boxes.data(), set, mnpex, tcoord, melex, meltyp, mnpc,
             mpmnpc, melgeo, melecc, ecc, mgetyp, tcrgeo, mxgepr, mexgeo, nel, nnp,
             kChangeTextUnit, lpu, st);
    if (st != 0) return head();
    unit_close(kChangeTextUnit);
    stop_run(0);
  }
  unit_close(kChangeTextUnit);
}

}  // namespace zanto
