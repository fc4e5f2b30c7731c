// Dynamic-result series: the series input, the series of the fatigue joints,
// the headings, and the set-up of the series work area and of the ".dyn"
// file with its fixed part (see result_series_input.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "data/work_array_store.h"
#include "input/keyword_records.h"
#include "input/record_cursor.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "input/small_utilities.h"
#include "joints/fatigue_joints.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"
#include "results/dynamic_series_quantities.h"
#include "results/result_series_input.h"

namespace zanto {

namespace {

using i32 = std::int32_t;

// Appends one definition record when MPDYNR (mxdr + 1 entries) and MDYNR
// (nwmdynr words) have room for it; false (nothing appended) when not.
bool dynamic_series_append(int& ndr, i32* mpdynr, i32* mdynr, int mxdr, int nwmdynr,
                           std::initializer_list<i32> record) {
  const int length = static_cast<int>(record.size());
  if (ndr + 1 > mxdr || mpdynr[ndr] - 1 + length > nwmdynr) return false;
  std::copy(record.begin(), record.end(), mdynr + (mpdynr[ndr] - 1));
  mpdynr[ndr + 1] = mpdynr[ndr] + length;
  ++ndr;
  return true;
}

// The number of ends an element offers a series: 4 for four-node shells,
// 3 for three-node shells, 2 otherwise.
int dynamic_series_end_count(int meltyp) {
  if (meltyp == 24) return 4;
  if (meltyp == 25) return 3;
  return 2;
}

// Distinct joint nodes that the joint series can handle.
constexpr int kDynamicSeriesJointNodes = 5000;

constexpr std::string_view kDynamicSeriesNodeNames[] = {
    "LocalAcc     ", "LocalVelo    ", "LocalDisp    ", "",      "Displacement ",
    "Velocity     ", "Acceleration ", "",              "Force        "};

}  // namespace

// ---------------------------------------------------------------- DynRes_Size

std::int64_t DynRes_Size(int mxdrst, int nwrwdynr, int ndr) {
  const std::int64_t a = mxdrst;
  std::int64_t p = 2;
  while (p <= a) p *= 2;
  return (std::int64_t{ndr} + 3) * a + nwrwdynr + 29 * p / 2 + 1000000;
}

int dynamic_series_pack_length(int p) {
  if (p > 1000) return p / 1000 * 1000;
  if (p > 100) return p / 100 * 100;
  if (p > 10) return p / 10 * 10;
  return p;
}

// ---------------------------------------------------------------- DynRes_IdMap

void DynRes_IdMap(int& ndr, int nconnect, const i32* mpmjcd, const i32* mjcd, const i32* melex,
                  const i32* mnpc, const i32* mpmnpc, i32* mpdynr, i32* mdynr, int mxdr,
                  int nwmdynr, int lpu, int& ierr) {
  std::vector<i32> handled;
  const auto three = [&](int element, int node) {
    // An element that does not reach the joint node has no end there.
    const int end = IPOSSG(element, node, mnpc, mpmnpc);
    if (end == 0) return false;
    const i32 id = melex[element - 1];
    for (const i32 dof : {1, 5, 6})
      if (!dynamic_series_append(ndr, mpdynr, mdynr, mxdr, nwmdynr, {2, 2, id, element, end, dof}))
        return false;
    return true;
  };
  for (int j = 1; j <= nconnect; ++j) {
    const i32* record = mjcd + (mpmjcd[j - 1] - 1);
    const int node = record[1], brace = record[2], chord = record[6];
    bool ok = three(brace, node);
    if (ok && std::find(handled.begin(), handled.end(), node) == handled.end()) {
      ok = static_cast<int>(handled.size()) < kDynamicSeriesJointNodes;
      if (ok) handled.push_back(node);
      ok = ok && three(chord, node);
    }
    if (!ok) {
      write_line(lpu, error_in_line("DynRes_IdMap"));
      ierr = -1;
      return;
    }
  }
}

// ---------------------------------------------------------------- DynRes_Mult02

void DynRes_Mult02(const double* record, i32* mdynr, i32* mpdynr, int& ndr, const i32* melex,
                   int nel, const i32* meltyp, int mxdr, int nwmdynr, int lpu, int& ierr) {
  const auto head = [&] {
    write_line(lpu, "*** ERROR IN DynRes_Mult02    ***");
    ierr = -1;
  };
  const auto fail = [&](std::initializer_list<std::string> details) {
    head();
    write_line(lpu, "   Error during read of *Dynres_Element MultForce*  input: ");
    for (const std::string& d : details) write_line(lpu, d);
  };
  const RecordCursor r = RecordCursor::at(record, 1);
  const int n = r.n();
  const int end = r.iv(2);
  int count = 0;
  std::array<i32, 6> dofs{};
  int derr = 0;
  DOFLST(r.iv(3), count, dofs.data(), lpu, derr);
  if (derr != 0) return head();
  // A code of more than six digits leaves dofs above 6, which the writer
  // would read from the next end's forces; a code of 0 names none.
  if (count == 0) return fail({int_line("   Illegal Degree of Freedom   : ", r.iv(3))});
  for (int d = 0; d < count; ++d) {
    if (dofs[d] < 1 || dofs[d] > 6)
      return fail({int_line("   Illegal Degree of Freedom   : ", dofs[d])});
  }
  for (int k = 4; k <= n; ++k) {
    const int id = r.iv(k);
    if (id < 1) return fail({int_line("   Illegal       ID number : ", id)});
    const int e = IPOSIN(id, melex, nel);
    if (e == 0) return fail({int_line("   Nonexisiting       ID number : ", id)});
    if (end < 1 || end > dynamic_series_end_count(meltyp[e - 1])) {
      return fail({int_line("   Illegal element End         : ", end),
                   int_line("   Occurs for element          : ", id)});
    }
    for (int d = 0; d < count; ++d)
      if (!dynamic_series_append(ndr, mpdynr, mdynr, mxdr, nwmdynr, {2, 2, id, e, end, dofs[d]}))
        return head();
  }
}

// ---------------------------------------------------------------- DynRes_Text

void DynRes_Text(int ndr, const i32* mpdynr, const i32* mdynr, i32* icdynr, int lpu, int& ierr) {
  std::vector<std::string> headings(static_cast<std::size_t>(std::max(ndr, 0)));
  for (int k = 1; k <= ndr; ++k) {
    const i32* w = mdynr + (mpdynr[k - 1] - 1);
    const int kind = w[0], type = w[1];
    Edit h("");
    if (kind == 1 && type == 4) {
      h.a("Relative Disp").a(" between").a(" Node ").i(w[2], 8).a(" Dof ").i(w[4], 2);
      h.a(" and").a(" Node ").i(w[5], 10).a(" Dof ").i(w[7], 2);
    } else if (kind == 1 && type == 6) {
      h.a("Distance     ").a(" between").a(" Node ").i(w[2], 8).a(" and").a(" Node ").i(w[4], 10);
    } else if (kind == 1 && type >= -3 && type <= 5 && type != 0 && type != 4) {
      h.a("Nodal   ").a(kDynamicSeriesNodeNames[type + 3]).a(" Node ").i(w[2], 10);
      h.a(" Dof ").i(w[4], 2);
    } else if (kind == 2 && (type == 1 || type == 2)) {
      h.a("Element ").a(type == 1 ? "Displacement " : "Force        ").a(" Elem ").i(w[2], 10);
      h.a(" End ").i(w[4], 2).a(" Dof ").i(w[5], 2);
    } else if (kind == 3 && type >= 1 && type <= kDynamicSeriesQuantities) {
      h.a(dynamic_series_quantity(type).heading);
    } else if (kind == 4) {
      h.a("Time History ").a(" ID ").i(w[2], 10);
    } else {
      write_line(lpu, error_in_line("DynRes_Text"));
      write_line(lpu, int_line("   Illegal Dynamic Result Type       : ",
                                            kind == 3 ? type : kind));
      ierr = -1;
      return;
    }
    headings[static_cast<std::size_t>(k - 1)] = h.str();
  }
  CH2INT(headings.data(), icdynr, 80, ndr, lpu, ierr);
}

// ---------------------------------------------------------------- ProDynRes2

void ProDynRes2(const double* rwa, const i32* ifirst, const i32* ilast, const i32* icrpre,
                int nnp, int nel, const i32* mnpex, const i32* melex, i32* mpdynr, i32* mdynr,
                i32* icdynr, int& ndr, int lpudyn, i32* dynstore, i32* iwd, double* rwd,
                const i32* meltyp, int nthist, const i32* mexhst, int& nodynviz, int lpu,
                int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  std::string key;
  const auto head = [&] {
    write_line(lpu, "*** ERROR IN ProDynRes2 ***");
    ierr = -1;
  };
  const auto fail = [&](std::initializer_list<std::string> details) {
    head();
    write_line(lpu, "   Error during read of *" + key + "*  input: ");
    for (const std::string& d : details) write_line(lpu, d);
  };
  const auto detail = [](std::string_view text, std::int64_t value) {
    return int_line(text, value);
  };
  int serr = 0;
  const int mxdr = GTSTRU(dynstore, "nDynRes", lpu, serr);
  const int nwmdynr = ARSIZE(iwd, "MDYNR", lpu, serr);
  if (serr != 0) return head();
  const auto append = [&](std::initializer_list<i32> record) {
    if (dynamic_series_append(ndr, mpdynr, mdynr, mxdr, nwmdynr, record)) return true;
    head();
    return false;
  };

  const auto records = [&](std::string_view keyword) {
    key = keyword8(keyword);
    const int slot = keyword_slot(keyword);
    return slot >= 1 ? RecordCursor::of_slot(slot, ifirst, ilast, rwa) : RecordCursor();
  };
  // A node ID: its internal number, 0 after a refusal.
  const auto node_of = [&](int id) {
    if (id < 1) return fail({detail("   Illegal       ID number : ", id)}), 0;
    const int n = IPOSIN(id, mnpex, nnp);
    if (n == 0) fail({detail("   Nonexisiting       ID number : ", id)});
    return n;
  };
  const auto element_of = [&](int id) {
    if (id < 1) return fail({detail("   Illegal       ID number : ", id)}), 0;
    const int e = IPOSIN(id, melex, nel);
    if (e == 0) fail({detail("   Nonexisiting       ID number : ", id)});
    return e;
  };
  const auto dof_ok = [&](int dof, int highest) {
    if (dof >= 1 && dof <= highest) return true;
    fail({detail("   Illegal Degree of Freedom   : ", dof)});
    return false;
  };

  // Node series.
  for (RecordCursor r = records("DYNRES_N"); r.next(0) > 0;) {
    place.at(r.pos());
    if (r.n() < 3) return fail({detail("   Too few parameters given      : ", r.n())});
    const int type = r.iv(1), id = r.iv(2), dof = r.iv(3);
    const int node = node_of(id);
    if (node == 0) return;
    // Node types: 1-6 and the local forms -1 to -3.
    if (type == 0 || type > 6 || type < -3) return fail({detail("   Illegal Type                : ", type)});
    if (type != 6 && !dof_ok(dof, 6)) return;
    if (type == 4) {
      if (r.n() < 5) return fail({detail("   Too few parameters given      : ", r.n())});
      const int id2 = r.iv(4), dof2 = r.iv(5);
      const int node2 = node_of(id2);
      if (node2 == 0 || !dof_ok(dof2, 6)) return;
      if (!append({1, 4, id, node, dof, id2, node2, dof2})) return;
    } else if (type == 6) {
      const int node2 = node_of(dof);
      if (node2 == 0) return;
      if (!append({1, 6, id, node, dof, node2})) return;
    } else if (!append({1, type, id, node, dof})) {
      return;
    }
  }

  // Element series.
  for (RecordCursor r = records("DYNRES_E"); r.next(0) > 0;) {
    place.at(r.pos());
    if (r.n() < 4) return fail({detail("   Too few parameters given      : ", r.n())});
    const int type = r.iv(1);
    if (type == 12) {
      int merr = 0;
      DynRes_Mult02(rwa + (r.pos() - 1), mdynr, mpdynr, ndr, melex, nel, meltyp, mxdr, nwmdynr,
                    lpu, merr);
      if (merr != 0) return head();
      continue;
    }
    const int id = r.iv(2), end = r.iv(3), dof = r.iv(4);
    const int e = element_of(id);
    if (e == 0) return;
    // Types 1 (displacement) and 2 (force); no other has a writer.
    if (type != 1 && type != 2) return fail({detail("   Illegal Type                : ", type)});
    // Displacements are kept for the two beam ends only.
    const int ends = type == 1 ? 2 : dynamic_series_end_count(meltyp[e - 1]);
    if (end < 1 || end > std::min(ends, dynamic_series_end_count(meltyp[e - 1]))) {
      return fail({detail("   Illegal element End         : ", end),
                   detail("   Occurs for element          : ", id)});
    }
    if (!dof_ok(dof, 6)) return;
    const int ref_id = r.n() >= 5 ? r.iv(5) : 0;
    if (ref_id == 0) {
      if (!append({2, type, id, e, end, dof})) return;
      continue;
    }
    const int ref = IPOSIN(ref_id, melex, nel);
    if (ref == 0) return fail({detail("   Nonexisiting       ID number : ", ref_id)});
    if (meltyp[ref - 1] != 15) return fail({detail("   Reference element is not a beam : ", ref_id)});
    const int own = meltyp[e - 1];
    if (type == 2 && own != 24 && own != 25) {
      return fail({"   Reference vector available for shell elem only!",
                   detail("   Occurs for element              : ", id)});
    }
    // A displacement seen from a reference beam has translations only.
    if (type == 1 && !dof_ok(dof, 3)) return;
    if (!append({2, type, id, e, end, dof, ref})) return;
  }

  // Global series.
  for (RecordCursor r = records("DYNRES_G"); r.next(0) > 0;) {
    place.at(r.pos());
    if (r.n() < 1) return fail({detail("   Too few parameters given      : ", r.n())});
    const int q = r.iv(1);
    if (q == -1) {
      nodynviz = 1;
      continue;
    }
    if (q < 1 || q > kDynamicSeriesQuantities)
      return fail({detail("   Illegal Type                : ", q)});
    if (!append({3, q})) return;
  }

  // Time-history series.
  for (RecordCursor r = records("DYNRES_X"); r.next(0) > 0;) {
    place.at(r.pos());
    if (r.n() < 2) return fail({detail("   Too few parameters given      : ", r.n())});
    const int type = r.iv(1), id = r.iv(2);
    if (id < 1) return fail({detail("   Illegal       ID number : ", id)});
    const int h = mexhst != nullptr ? IPOSIN(id, mexhst, nthist) : 0;
    if (h == 0) return fail({detail("   Nonexisiting       ID number : ", id)});
    if (type != 1) return fail({detail("   Illegal Type                : ", type)});
    if (!append({4, 1, id, h})) return;
  }

  // The file.
  place.clear();
  std::string prefix(256, ' ');
  int terr = 0;
  INT2CH(prefix, icrpre, 256, lpu, terr);
  prefix.erase(prefix.find_last_not_of(' ') + 1);
  PTSTRU(dynstore, "nDynRes", ndr, lpu, serr);
  PTSTRU(dynstore, "NNP", nnp, lpu, serr);
  PTSTRU(dynstore, "NEL", nel, lpu, serr);
  const int mxdrst = GTSTRU(dynstore, "MXDRST", lpu, serr);
  const int ndrpack = GTSTRU(dynstore, "nDRpack", lpu, serr);
  const int nwiwdr = GTSTRU(dynstore, "NWIWDR", lpu, serr);
  if (terr != 0 || serr != 0 || ndrpack < 1) return head();
  std::int32_t ferr = 0;
  INIRAF("NEW", prefix + ".dyn", mxdrst / ndrpack + 222, lpudyn, lpu, lpu, ferr);
  if (ferr != 0) return head();

  // A file too large for the post-processor is written all the same.
  const std::int64_t millions = DynRes_Size(mxdrst, nwiwdr / 2, ndr) / 1000000;
  if (millions > 100) {
    const std::string dashes(50, '-');
    const auto row = [](std::string_view text) {
      return Edit("--").x(2).a(text).t(49).a("--").str();
    };
    const std::string lines[] = {
        dashes,
        row("* * *    W A R N I N G   * * *"),
        row(""),
        row("Number of stored dynres variables"),
        row("combined with number of analysis"),
        row("steps exceeds the limit in Yvor."),
        row(""),
        row(Edit("Number of dynres variables:").i(ndr, 10).str()),
        row(Edit("Number of analysis steps  :").i(mxdrst, 10).str()),
        row(Edit("Required space  (mill)    :").i(millions, 10).str()),
        row(""),
        row("Keep nDynres x nStep <  100 mill."),
        row(""),
        row("The analysis continues, but YVOR may"),
        row("not open the RAF file."),
        row("To check this before the completion of"),
        row("the analysis, just abort the analysis"),
        row("and open the RAF file."),
        dashes,
    };
    for (const std::string& line : lines) {
      unit_write_line(kUnitTerminalOut, line);
      if (lpu != kUnitTerminalOut) write_line(lpu, line);
    }
  }

  int herr = 0;
  DynRes_Text(ndr, mpdynr, mdynr, icdynr, lpu, herr);
  if (herr != 0) return head();
  std::int32_t cerr = 0;
  ARSTOR(iwd, rwd, "**Overwrite control data*", 0, lpudyn, lpu, cerr);
  if (cerr == 0) ARSTOR(iwd, rwd, "**Store structure data **", 0, lpudyn, lpu, cerr);
  if (cerr != 0) return head();
}

// ---------------------------------------------------------------- ProDynRes3

void ProDynRes3(i32* iwa, double* rwa, const i32* ifirst, const i32* ilast, int lpudyn, int nwrw,
                int nwmdynr, int& ndynres, int& nodynviz, int lpu, int& ierr) {
  const auto fail = [&] {
    write_line(lpu, "*** ERROR IN ProDynRes3 ***");
    ierr = -1;
  };
  ModelArrays m(iwa, rwa, lpu);
  const int ndynrmlt = m.get("nDynrMlt"), nge = m.get("NGE"), mxgepr = m.get("MXGEPR");
  const int nfatnp = m.get("NFATNP"), mxdrst = m.get("MXDRST");
  const int nnp = m.get("NNP"), nel = m.get("NEL"), nthist = m.get("NTHIST");
  double* rwd = m.R("RWDYNR");
  if (!m.ok() || ndynres < 1) return fail();
  i32* iwd = reinterpret_cast<i32*>(rwd);

  // The work area, its register and arrays 1 to 5.
  i32 e = 0;
  DMSOPN_32(iwd, nwrw, -33, 0, lpu, e);
  if (e != 0) return fail();
  ARINIT(iwd, std::span<const std::string_view>{}, 8, 30, 1, lpu, e);
  i32 pos = 0;
  ARBOOK(iwd, "MSTRU", pos, 310, "CTRL", "IN", lpu, e);
  ARBOOK(iwd, "MPDYNR", pos, ndynres + 1, "STRU", "IN", lpu, e);
  ARBOOK(iwd, "MDYNR", pos, nwmdynr, "STRU", "IN", lpu, e);
  ARBOOK(iwd, "ICDYNR", pos, 80 * ndynres, "STRU", "IN", lpu, e);
  if (e != 0) return fail();
  const std::int64_t free_words = ARFREW(iwd);
  // A pack needs no more rows than the run has steps: every pack goes to
  // the file whole, so a pack that the free room alone would size holds
  // mostly rows of zeros (28 000 rows for a run of 1 220 steps). At least
  // 1000 rows are kept, so that cut time steps beyond the planned count
  // find the packs they need within the file's directory.
  const std::int64_t room =
      ((free_words - 8LL * nge * mxgepr) * 8 / 10) / (std::int64_t{ndynres} + 1);
  const std::int64_t p = std::min<std::int64_t>(room, std::max(mxdrst, 1000));
  const int ndrpack = dynamic_series_pack_length(static_cast<int>(std::clamp<std::int64_t>(p, 0, 2147483647)));
  if (ndrpack < 1) return fail();
  ARBOOK(iwd, "DYNRES", pos, (ndynres + 1) * ndrpack, "POST", "SP", lpu, e);
  for (const std::string_view name : {"MSTRU", "MPDYNR", "MDYNR", "ICDYNR", "DYNRES"})
    ARZERO(iwd, name, lpu, e);
  if (e != 0) return fail();
  i32* first = int_array_at(iwd, "MPDYNR", lpu, e);
  if (first == nullptr) return fail();
  first[0] = 1;

  i32* store = int_array_at(iwd, "MSTRU", lpu, e);
  int serr = 0;
  STROPN(store, 310, 1, 1, lpu, serr);
  PTSTRU(store, "MXDRST", mxdrst, lpu, serr);
  PTSTRU(store, "nDynRes", ndynres, lpu, serr);
  PTSTRU(store, "nDRpack", ndrpack, lpu, serr);
  PTSTRU(store, "nCol", 80, lpu, serr);
  PTSTRU(store, "NWIWDR", nwrw, lpu, serr);
  if (serr != 0) return fail();

  // Model data for the reader. The records of the fatigue joints are those
  // of the fatigue joint input's own data set in the scratch array (the
  // model's joint arrays belong to the capacity joints); nothing was built
  // when the input names no joint node, and the file then has no joints.
  int ndr = 0;
  if (ndynrmlt + nfatnp > 0) {
    const double surlev = m.getr("SURLEV"), crestmax = m.getr("CRESTMAX");
    const double wavpermx = m.getr("WAVPERMX");
    std::int32_t* fatigue = nullptr;
    int nconnect = 0;
    if (nfatnp > 0) {
      int ferr = 0;
      fatigue = fatigue_data_set(iwa, rwa, ifirst, ilast, lpu, ferr);
      if (ferr != 0) return fail();
    }
    if (fatigue != nullptr) {
      ModelArrays ds(fatigue, reinterpret_cast<double*>(fatigue), lpu);
      nconnect = ds.get("nConnect");
      if (!ds.ok()) return fail();
      for (const std::string_view name : {"MJCD", "MPMJCD", "MPTJPD", "TJPD"}) {
        ARTRAN(fatigue, iwd, name, lpu, e);
        if (e != 0) return fail();
      }
    }
    std::vector<std::string_view> names = {"MELEX",  "MNPEX", "ICTEXT", "MELGEO",
                                           "MGETYP", "TCRGEO", "TGEPA", "TCOORD"};
    if (fatigue == nullptr) names.insert(names.end(), {"MELLOC", "ZLOC"});
    for (const std::string_view name : names) {
      ARTRAN(iwa, iwd, name, lpu, e);
      if (e != 0) return fail();
    }
    store = int_array_at(iwd, "MSTRU", lpu, e);
    PTSTRU(store, "nConnect", nconnect, lpu, serr);
    PTSTRU(store, "NGE", nge, lpu, serr);
    PTSTRU(store, "MXGEPR", mxgepr, lpu, serr);
    PTTSTR(store, "SURLEV", surlev, lpu, serr);
    PTTSTR(store, "CRESTMAX", crestmax, lpu, serr);
    PTTSTR(store, "WAVPERMX", wavpermx, lpu, serr);
    if (serr != 0 || !m.ok()) return fail();
    if (fatigue != nullptr) {
      // The joint records name the elements at each joint node in the
      // topology the fatigue joint input worked on: the one saved before
      // the joint and shell expansion when the model has joints or shells
      // (an expanded capacity joint at the same node no longer reaches it).
      const bool saved = sizcom().NSHELL + sizcom().NJOINT >= 1;
      int jerr = 0;
      DynRes_IdMap(ndr, nconnect, int_array_at(iwd, "MPMJCD", lpu, e),
                   int_array_at(iwd, "MJCD", lpu, e), m.I("MELEX"),
                   m.I(saved ? "MNPC_0" : "MNPC"), m.I(saved ? "MPMNPC_0" : "MPMNPC"),
                   int_array_at(iwd, "MPDYNR", lpu, e), int_array_at(iwd, "MDYNR", lpu, e),
                   ndynres, nwmdynr, lpu, jerr);
      if (jerr != 0 || e != 0 || !m.ok()) return fail();
    }
  }
  for (const std::string_view name : {"MNPC", "MPMNPC"}) {
    ARTRAN(iwa, iwd, name, lpu, e);
    if (e != 0) return fail();
  }

  const i32* icrpre = m.I("ICRPRE");
  const i32* mnpex = m.I("MNPEX");
  const i32* melex = m.I("MELEX");
  const i32* meltyp = m.I("MELTYP");
  const i32* mexhst = optional_int_array(iwa, "MEXHST");
  store = int_array_at(iwd, "MSTRU", lpu, e);
  i32* mpdynr = int_array_at(iwd, "MPDYNR", lpu, e);
  i32* mdynr = int_array_at(iwd, "MDYNR", lpu, e);
  i32* icdynr = int_array_at(iwd, "ICDYNR", lpu, e);
  if (!m.ok() || e != 0) return fail();
  int perr = 0;
  ProDynRes2(rwa, ifirst, ilast, icrpre, nnp, nel, mnpex, melex, mpdynr, mdynr, icdynr, ndr,
             lpudyn, store, iwd, rwd, meltyp, nthist, mexhst, nodynviz, lpu, perr);
  if (perr != 0) return fail();
  ndynres = GTSTRU(store, "nDynRes", lpu, serr);
}

}  // namespace zanto
