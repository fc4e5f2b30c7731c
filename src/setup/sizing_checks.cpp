// Sizing checks and load-case collection of the sizing pass.
#include "setup/sizing_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_store.h"
#include "input/input_record_walk.h"
#include "input/record_cursor.h"
#include "input/record_places.h"
#include "input/small_utilities.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

void check_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

void heading(int lpu, std::string_view routine) {
  check_say(lpu, Edit("  *** ERROR IN ").a(routine).a(" ***").str());
}

// "   <text>" followed by the value in 10 columns.
std::string value_line(std::string_view text, std::int64_t value) {
  return Edit("   ").a(text).i(value, 10).str();
}

// The record-error heading of a keyword: Error during read of "K" input.
std::string read_error(std::string_view keyword) {
  return Edit("   Error during read of \"").a(keyword).a("\" input").str();
}

// The slot of a keyword known to the vocabulary (0 when it is not).
int slot_of_sizing_checks(std::string_view keyword) {
  int slot = 0;
  int flag = 0;
  GTIDEN(keyword, slot, -1, flag);
  return slot;
}

}  // namespace

// ---------------------------------------------------------------- ZanLoa_Siz

namespace {

// How a load record names its load case.
enum class CaseRule { None, First, PressureHistory, Fourth, Temperature, SurfaceImpact, Drag };

CaseRule case_rule(const RecordCursor& w) {
  static constexpr std::array<std::string_view, 27> kFirstValue = {
      "WINDDATA", "SPRIDISP", "PIPEFLOW", "DYNIMPCT", "BIMPACT",  "BELPRESS", "ELEMTEMP",
      "ACCFIELD", "COMBLOAD", "WINDFIEL", "ICELOAD",  "LOAFIELD", "SOILDISP", "SOILACC",
      "KMB_LOAD", "NODEDISP", "NODEVELO", "NODEACC",  "GRAVITY",  "SHELLOAD", "SHELPRES",
      "BEAMLOAD", "PRESSURE", "FLUIDINT", "NODELOAD", "CURRENT",  "WAVEDATA"};
  for (std::string_view k : kFirstValue) {
    if (w.is(k)) return CaseRule::First;
  }
  if (w.is("PRESSHIS")) return CaseRule::PressureHistory;
  if (w.is("AMDLOAD")) return CaseRule::Fourth;
  if (w.is("BELTEMP")) return CaseRule::Temperature;
  if (w.is("SURFIMP")) return CaseRule::SurfaceImpact;
  if (w.is("DRAGLOAD")) return CaseRule::Drag;
  return CaseRule::None;
}

}  // namespace

void ZanLoa_Siz(std::int32_t* mstru, const std::int32_t*, const double* rwa, const std::int32_t*,
                const std::int32_t*, int ipos, std::int32_t* ildcs, int nmax, int lpu, int& ierr) {
  int err = 0;
  const int m0 = GTSTRU(mstru, "MXTPEL", lpu, err);
  int m = m0;
  const int len = std::max(nmax, 0);
  // Entries in use: up to the first 0; a list without a 0 entry is full.
  int c = len;
  for (int i = 0; i < len; ++i) {
    if (ildcs[i] == 0) {
      c = i;
      break;
    }
  }
  int mxldcx = 0;
  for (int i = 0; i < len; ++i) mxldcx = std::max(mxldcx, ildcs[i]);
  int nw_mp_phst = 1;
  int nw_ph_def = 0;
  int n_ph_assgn = 0;

  RecordPlaceOnError place(lpu, ierr);
  RecordCursor walk = RecordCursor::whole_store(rwa, ipos);
  int got = 0;
  while ((got = walk.next(lpu)) > 0) {
    place.at(walk.pos());
    int lcase = 0;
    switch (case_rule(walk)) {
      case CaseRule::None:
        continue;
      case CaseRule::First:
        lcase = walk.iv(1);
        break;
      case CaseRule::PressureHistory:
        lcase = walk.iv(1);
        if (walk.iv(2) == 1) {
          nw_mp_phst += 1;
          nw_ph_def += walk.n();
        } else if (walk.iv(2) == 2) {
          n_ph_assgn += 1;
        }
        break;
      case CaseRule::Fourth:
        lcase = walk.iv(4);
        break;
      case CaseRule::Temperature:
        lcase = walk.iv(1);
        if (walk.n() > 6) m = std::max(m, walk.n() - 3);
        break;
      case CaseRule::SurfaceImpact:
        if (walk.iv(1) != 1) continue;
        lcase = walk.iv(2);
        break;
      case CaseRule::Drag:
        lcase = walk.iv(1);
        if (lcase < -99900) continue;
        break;
    }
    if (IPOSIN(lcase, ildcs, len) == 0) {
      if (c >= len) {
        heading(lpu, "ZanLoa_Siz");
        check_say(lpu, read_error(trim_right(walk.key())));
        check_say(lpu, value_line("Too many load cases. Max      :", len));
        ierr -= 1;
        return;
      }
      ildcs[c] = lcase;
      c += 1;
    }
    mxldcx = std::max(mxldcx, lcase);
  }
  place.clear();
  if (got < 0) err -= 1;
  PTSTRU(mstru, "NLDCS", c, lpu, err);
  PTSTRU(mstru, "MXLDCX", mxldcx, lpu, err);
  PTSTRU(mstru, "NwMpPHst", nw_mp_phst, lpu, err);
  PTSTRU(mstru, "NwPHDef", nw_ph_def, lpu, err);
  PTSTRU(mstru, "nPHAssgn", n_ph_assgn, lpu, err);
  PTSTRU(mstru, "MXTPEL", std::max(m0, m), lpu, err);
  if (err != 0) {
    heading(lpu, "ZanLoa_Siz");
    ierr -= 1;
  }
}

// ---------------------------------------------------------------- Chk_MixCmd

void Chk_MixCmd(const std::int32_t* nocc, int lto, int lpu, int& ierr) {
  struct Pair {
    std::string_view first, second;
  };
  static constexpr Pair kPairs[] = {
      {"CCOMB", "DYNAMIC"}, {"CCOMB", "STATIC"}, {"CCOMB", "COMBLOAD"}, {"BIMPACT", "SURFIMP"}};
  for (const Pair& p : kPairs) {
    int err = 0;
    const int n1 = GTNOCC(p.first, nocc, lpu, err);
    const int n2 = GTNOCC(p.second, nocc, lpu, err);
    if (err != 0) {
      heading(lpu, "Chk_MixCmd");
      ierr -= 1;
      return;
    }
    if (n1 > 0 && n2 > 0) {
      heading(lpu, "Chk_MixCmd");
      const std::string lines[] = {
          "   Illegal combination of commands!", Edit("   Command :  *").a(p.second).a("*").str(),
          "   cannot be used together with", Edit("   Command :  *").a(p.first).a("*").str()};
      for (const std::string& l : lines) check_say(lpu, l);
      if (lto > 0) {
        for (const std::string& l : lines) check_say(lto, l);
      }
      ierr -= 1;
      return;
    }
  }
}

// ---------------------------------------------------------------- Chk_WaLo

namespace {

// The load kind of a keyword; 0 for a keyword that is no load of this check.
int load_kind(const RecordCursor& w) {
  struct Kind {
    std::string_view key;
    int kind;
  };
  static constexpr Kind kKinds[] = {
      {"NODELOAD", 11},  {"BNLOAD", 11},   {"BEAMLOAD", 21},  {"BELOAD1", 21},   {"PRESSURE", 31},
      {"BEUSLO", 31},    {"SHELPRES", 32}, {"SHELLOAD", 33},  {"BELTEMP", 41},   {"GRAVITY", 51},
      {"BGRAV", 51},     {"BELPRESS", 61}, {"WAVEDATA", 101}, {"FLUIDINT", 110}, {"WINDFIEL", 120},
      {"WINDDATA", 121}, {"ICELOAD", 130}, {"PRESSHIS", 140}};
  for (const Kind& k : kKinds) {
    if (w.is(k.key)) return k.kind;
  }
  return 0;
}

}  // namespace

void Chk_WaLo(const double* rwa, const std::int32_t*, const std::int32_t*, int ipos, int nldcs,
              int lpu, int& ierr) {
  constexpr int kEntries = 9000;
  struct Entry {
    std::int32_t lcase = 0, kind = 0, count = 0;
  };
  std::vector<Entry> table(kEntries);
  const int searched = std::clamp(nldcs, 0, kEntries);
  int used = 0;

  RecordPlaceOnError place(lpu, ierr);
  RecordCursor walk = RecordCursor::whole_store(rwa, ipos);
  int got = 0;
  while ((got = walk.next(lpu)) > 0) {
    const int kind = load_kind(walk);
    if (kind == 0) continue;
    place.at(walk.pos());
    const int lcase = walk.iv(1);
    int found = -1;
    for (int i = 0; i < searched; ++i) {
      if (table[static_cast<std::size_t>(i)].lcase == lcase) {
        found = i;
        break;
      }
    }
    const auto refuse = [&](std::initializer_list<std::string> lines) {
      heading(lpu, "Chk_WaLo");
      check_say(lpu, Edit("   Error during read of *").a(walk.key()).a("*  input:").str());
      for (const std::string& l : lines) check_say(lpu, l);
      ierr -= 1;
    };
    if (found < 0) {
      if (used >= kEntries) {
        refuse({value_line("Too many load cases. Max      :", kEntries)});
        return;
      }
      table[static_cast<std::size_t>(used)] = Entry{lcase, kind, 1};
      used += 1;
      continue;
    }
    Entry& e = table[static_cast<std::size_t>(found)];
    if (kind == 101 || kind == 120 || kind == 130 || kind == 140) {
      if (e.kind == kind) {
        e.count += 1;
      } else {
        refuse({value_line("Load Case Already Defined     :", lcase)});
        return;
      }
    } else if (kind == 110 || kind == 121) {
      refuse({value_line("Load Case Already Defined     :", lcase)});
      return;
    } else if (e.kind > 100) {
      refuse({"   Conflict with Hydro,Aero,Ice or Press    cases",
              value_line("Check Load Case               :", lcase)});
      return;
    }
  }
  place.clear();
  if (got < 0) {
    heading(lpu, "Chk_WaLo");
    ierr -= 1;
  }
}

// ---------------------------------------------------------------- DSHKEY

void DSHKEY(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& nnp,
            int& nel, int& nbeam, int& nma, const std::int32_t* nocc, int lpu, int& ierr) {
  int err = 0;
  const int nsurf = GTNOCC("SURFIMP", nocc, lpu, err);
  const int ndyn = GTNOCC("DYNIMPCT", nocc, lpu, err);
  if (err != 0) {
    heading(lpu, "DSHKEY");
    ierr = -1;
    return;
  }
  if (nsurf > 0) {
    int serr = 0;
    SurfImp_Key(rwa, ifirst, ilast, nnp, nel, nbeam, nma, lpu, serr);
    if (serr != 0) {
      heading(lpu, "DSHKEY");
      ierr = -1;
      return;
    }
    if (ndyn > 0) {
      heading(lpu, "DSHKEY");
      check_say(lpu, read_error("SURFIMP"));
      check_say(lpu, "   Cannot be combined with DYNIMPCT.");
      ierr = -1;
    }
    return;
  }
  const int slot = slot_of_sizing_checks("DYNIMPCT");
  int pos = 0;
  RecordPlaceOnError place(lpu, ierr);
  for (GTNREC(slot, ifirst, ilast, rwa, pos); pos != 0; GTNREC(slot, ifirst, ilast, rwa, pos)) {
    place.at(pos);
    const int n = RecordCursor::whole(rwa[pos]);
    const auto value = [&](int k) { return k <= n ? RecordCursor::whole(rwa[pos + k]) : 0; };
    const auto refuse = [&](const std::string& line) {
      heading(lpu, "DSHKEY");
      check_say(lpu, read_error("DYNIMPCT"));
      check_say(lpu, line);
      ierr = -1;
    };
    if (n < 8) {
      refuse("   Too few parameters specified");
      return;
    }
    if (value(2) < 1) {
      refuse(value_line("Illegal external elem number:", value(2)));
      return;
    }
    const int position = value(3);
    if (position == 3) {
      nnp += 2, nel += 2, nbeam += 2;
    } else if (position == 1 || position == 2) {
      nnp += 1, nel += 1, nbeam += 1;
    } else {
      refuse(value_line("Illegal elemnt position     :", position));
      return;
    }
    nma += 1;
    const int v9 = value(9);
    if (v9 == 0) {
      nma += 1;
    } else if (v9 < 0) {
      nnp -= 1, nel -= 1, nbeam -= 1, nma -= 1;
    }
  }
}

// ---------------------------------------------------------------- JNTKEY

void JNTKEY(int& nnp, int& nbeam, int& nel, int& nge, int& nrot, int& nlc, int njoint, int& njntnp,
            std::span<const std::int32_t> nodcon, const std::int32_t* jntnod, int& nma, int igrosw,
            int mxbrace, int& ifailnode, int jntform, int& nmaprjnt, int lpu, int& ierr) {
  njntnp = 0;
  ifailnode = 0;
  for (int k = 1; k <= njoint; ++k) {
    const int node = jntnod[k - 1];
    const auto refuse = [&](std::initializer_list<std::string> lines) {
      heading(lpu, "JNTKEY");
      check_say(lpu, read_error("CHJOINT"));
      for (const std::string& l : lines) check_say(lpu, l);
      ifailnode = node;
      ierr = -1;
    };
    if (node < 1 || static_cast<std::size_t>(node) > nodcon.size()) {
      refuse({value_line("Nonexistent joint node for CHJOINT spec. : ", k)});
      return;
    }
    const int braces = nodcon[static_cast<std::size_t>(node - 1)] - 2;
    if (braces > mxbrace) {
      refuse({value_line("Too many braces connected to CHJOINT spec. : ", k),
              value_line("Limit                                      : ", mxbrace)});
      return;
    }
    if (braces <= 0) {
      refuse({value_line("No brace(s) connected to CHJOINT spec. : ", k)});
      return;
    }
    njntnp += braces;
  }
  nmaprjnt = (jntform > 0 && njoint > 0) ? 7 * ((njntnp - 1) / njoint + 1) : 1;
  if (igrosw > 0) nmaprjnt *= 2;
  nnp += njntnp;
  nbeam += njntnp;
  nel += njntnp;
  nge += njntnp;
  nrot += njntnp;
  nma += nmaprjnt * njoint;
  nlc += njoint;
}

// ---------------------------------------------------------------- UPKEY1

void UPKEY1(int& nnp, int nel, int& necc, int& nceq, int& nmmceq, int& nrot, int nshell, int nolbra,
            int nolgrp, int& ntotbr, int& nsurnp, std::span<const std::int32_t> nodcon,
            const std::int32_t* shlnod, int itrace, int mxbrace, int lpu, int& ierr) {
  const auto debug = [&](std::string_view title) {
    check_say(lpu, Edit(" **** DEBUG INFO ").a(title).a("  U P K E Y 1").str());
    check_say(lpu, Edit("     NNP    = ").i(nnp, 10).str());
    check_say(lpu, Edit("     NEL    = ").i(nel, 10).str());
    check_say(lpu, Edit("     NCEQ   = ").i(nceq, 10).str());
    check_say(lpu, Edit("     NMMCEQ = ").i(nmmceq, 10).str());
    check_say(lpu, Edit("     NROT   = ").i(nrot, 10).str());
    check_say(lpu, Edit("     NECC   = ").i(necc, 10).str());
  };
  if (itrace > 0) check_say(lpu, " **** ENTERING ROUTINE  -  U P K E Y 1");
  if (itrace > 1) debug("AFTER ENTERING");
  ntotbr = 0;
  for (int k = 1; k <= nshell; ++k) {
    const int node = shlnod[k - 1];
    const bool known = node >= 1 && static_cast<std::size_t>(node) <= nodcon.size();
    const int braces = known ? nodcon[static_cast<std::size_t>(node - 1)] - 2 : 0;
    if (!known || braces > mxbrace) {
      heading(lpu, "UPKEY1");
      check_say(lpu, read_error("SHELL  "));
      check_say(lpu, known ? value_line("Too many braces connected to SHELL specif. : ", k)
                     : value_line("Nonexistent node for SHELL specif.         : ", k));
      ierr = -1;
      return;
    }
    ntotbr += braces;
  }
  nsurnp = ntotbr + nolgrp - nolbra;
  nnp += nsurnp;
  nceq += 3 * nsurnp;
  nmmceq += 21 * nsurnp;
  nrot += nsurnp;
  necc += nolbra;
  if (itrace > 1) debug("BEFORE LEAVING");
  if (itrace > 0) check_say(lpu, " **** LEAVING  ROUTINE  -   U P K E Y 1");
}

// ---------------------------------------------------------------- GEKEY1

void GEKEY1(const double* nodes, int n, std::span<std::int32_t> nodcon, int& nnod70, int& lens70,
            int lpu, int& ierr) {
  const int q = n - 4;
  if (q <= 0) {
    heading(lpu, "GEKEY1");
    check_say(lpu, "   Too few parameters given for substructure element");
    ierr = -1;
    return;
  }
  const std::int64_t words = static_cast<std::int64_t>(lens70) + 36LL * q * q;
  lens70 = static_cast<int>(std::min<std::int64_t>(words, 2147483647));
  nnod70 += q;
  for (int k = 0; k < q; ++k) {
    const int node = RecordCursor::whole(nodes[k]);
    if (node < 1 || static_cast<std::size_t>(node) > nodcon.size()) {
      heading(lpu, "GEKEY1");
      check_say(lpu, "   Illegal node number for substructure element");
      ierr = -1;
      return;
    }
    nodcon[static_cast<std::size_t>(node - 1)] += 1;
  }
}

// ---------------------------------------------------------------- DynRes_Mult01

void DynRes_Mult01(const double* record, int& nwords, int& ncols, int lpu, int& ierr) {
  nwords = 0;
  ncols = 0;
  const int n = RecordCursor::whole(record[1]);
  const auto value = [&](int k) { return k <= n ? RecordCursor::whole(record[1 + k]) : 0; };
  if (value(1) != 12) {
    check_say(lpu, "  *** ERROR IN DynRes_Mult01    ***");
    ierr = -1;
    return;
  }
  int d = 0;
  std::int32_t dofs[6] = {};
  int serr = 0;
  DOFLST(value(3), d, dofs, lpu, serr);
  if (serr != 0) {
    check_say(lpu, "  *** ERROR IN DynRes_Mult01    ***");
    ierr = -1;
    return;
  }
  ncols = (n - 3) * d - 1;
  nwords = 6 * ncols;
}

// ---------------------------------------------------------------- SurfImp_Key

void SurfImp_Key(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& nnp,
                 int& nel, int& nbeam, int& nma, int lpu, int& ierr) {
  const int slot = slot_of_sizing_checks("SURFIMP");
  int pos = 0;
  RecordPlaceOnError place(lpu, ierr);
  for (GTNREC(slot, ifirst, ilast, rwa, pos); pos != 0; GTNREC(slot, ifirst, ilast, rwa, pos)) {
    place.at(pos);
    const int n = RecordCursor::whole(rwa[pos]);
    const auto value = [&](int k) { return k <= n ? RecordCursor::whole(rwa[pos + k]) : 0; };
    const auto refuse = [&](const std::string& line) {
      heading(lpu, "SurfImp_Key");
      check_say(lpu, "   Error during read of \"SURFIMP\" input ");
      check_say(lpu, line);
      ierr = -1;
    };
    if (n < 4) {
      refuse("   Too few parameters specified    ");
      return;
    }
    nel += 1, nbeam += 1, nma += 2;
    const int kind = value(1);
    if (kind == 1) {
      const int option = value(3);
      if (option == 1) {
        if (value(4) < 1) {
          refuse(value_line("Illegal Node    ID          : ", value(4)));
          return;
        }
        nnp += 1, nel += 1, nbeam += 1, nma += 1;
      } else if (option == 2) {
        if (value(4) < 1) {
          refuse(value_line("Illegal Element ID          : ", value(4)));
          return;
        }
        const int position = value(5);
        if (position == 3) {
          nnp += 2, nel += 2, nbeam += 2, nma += 1;
        } else if (position == 1 || position == 2) {
          nnp += 1, nel += 1, nbeam += 1, nma += 1;
        } else {
          refuse(value_line("Illegal elemnt position     : ", position));
          return;
        }
      }
    } else if (kind == 2) {
      if (value(2) < 1) {
        refuse(value_line("Illegal Element ID          : ", value(2)));
        return;
      }
      if (value(3) > 2) {
        refuse(value_line("Only end-1 and 2 possible   : ", value(3)));
        return;
      }
      nnp += 1, nel += 1, nbeam += 1, nma += 1;
    } else {
      refuse(value_line("Illegal Option              : ", kind));
      return;
    }
  }
}

}  // namespace zanto
