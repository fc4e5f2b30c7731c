// Joint options and short-can warnings (see joint_options.h; Pro_JntOpt is
// declared in joint_input.h).
#include "joints/joint_options.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "data/model_array_access.h"
#include "input/file_prompts.h"
#include "input/keyword_records.h"
#include "input/record_processing.h"
#include "joints/joint_input.h"
#include "joints/joint_records.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kOptRowLen = 40;
// Words per connection in SCALEJNT. The first four are the capacity scales and start at 1, the
// others start at 0.
constexpr int kOptScaleWords = 10;
// The unit and name of the short-can label file.
constexpr int kOptLabelUnit = 88;
constexpr std::string_view kOptLabelFile = "short_can_info.usl";
// Brace-row columns.
constexpr int kOptGap = 19, kOptCanLen = 24, kOptCanDiam = 25, kOptCanThick = 26,
              kOptThickNom = 27, kOptStubDiam = 28, kOptStubThic = 29, kOptType = 31;
// Can lengths of the can detection with a message of their own.
constexpr double kOptChordsDiffer = -9876.0;
constexpr double kOptNoCan = -19876.0;
// Element types a brace of a list of type 2 may have.
constexpr int kOptBeam = 15, kOptBearing = 495;

// The index in TJPD of brace-row column c (v = 0) or joint value v of
// connection i; -1 when the connection has no row.
std::ptrdiff_t opt_index(int i, int c, int v, const std::int32_t* mjcd,
                         const std::int32_t* mpmjcd, const double* tjpd,
                         const std::int32_t* mptjpd) {
  // Finds the connection's joint record through the one-based pointer p. Word 2 of the record is
  // the brace count nb and word 3 the row length nv; then come nb element numbers, nb rows of nv
  // columns and the joint values. Neither c nor v is checked against an upper limit, so a column
  // beyond nv would land in the next row.
  if (i < 1) return -1;
  const int j = Jnt_CnJoint(i, mjcd, mpmjcd), k = Jnt_CnBrcIdx(i, mjcd, mpmjcd);
  if (j < 1 || k < 1) return -1;
  const int p = mptjpd[j - 1];
  const int nb = nint(tjpd[p]), nv = nint(tjpd[p + 1]);
  // Zero-based index of the first row. With p = 1, nb = 2 and nv = 40 it is 5, so column 24 of
  // brace 2 is at 5 + 40 + 23 = 68 and joint value 3 at 5 + 80 + 2 = 87.
  const std::ptrdiff_t rows = p - 1 + 3 + nb;
  if (v >= 1) return rows + static_cast<std::ptrdiff_t>(nb) * nv + v - 1;
  return rows + static_cast<std::ptrdiff_t>(k - 1) * nv + c - 1;
}


// The state of the label file: opened on first use.
struct OptLabelFile {
  // Stays false after a failed open, so the next begin tries again and close leaves the unit
  // alone.
  bool open = false;
  // Kept inside the struct: Pro_JntOpt does not look at it, so trouble with the label file does
  // not stop the input processing.
  int ierr = 0;
  void begin(std::string_view heading) {
    if (!open) {
      OPNNAM(kOptLabelFile, kOptLabelUnit, 0, ierr);
      open = ierr == 0;
    }
    JntUsrLbl("", heading, nullptr, 0, 1, kOptLabelUnit, ierr);
  }
  void label(int id, const std::string& text) {
    const std::int32_t ids[1] = {id};
    JntUsrLbl(text, "", ids, 1, 2, kOptLabelUnit, ierr);
  }
  void end() { JntUsrLbl("", "", nullptr, 0, 3, kOptLabelUnit, ierr); }
  // Does nothing when no block was begun, which lets Pro_JntOpt call it on each way out once the
  // label file object exists.
  void close() {
    if (open) unit_close(kOptLabelUnit);
  }
};

// Written once, ahead of the first short-can row; the last line is the heading of the table whose
// rows Pro_JntOpt adds.
void opt_warning_block(int lpu) {
  const std::string rule(51, '-');
  const std::string blank = "-----" + std::string(41, ' ') + "-----";
  write_line(lpu, "");
  write_line(lpu, "");
  for (const std::string& l :
       {rule, blank, std::string("-----  S h o r t   C a n   W a r n i n g      -----"), blank,
        std::string("-----  Following connections have parts of    -----"),
        std::string("-----  the weld located outside the can.      -----"), blank,
        std::string("-----  NOTE ! Short Can reduction is         -----"),
        std::string("-----         swithced OFF.                  -----"),
        "-----" + std::string(40, ' ') + "-----",
        std::string("-----  Use JNTOPTION  Can_Cl to define the   -----"),
        std::string("-----  parameter manually.                   -----"), blank, rule})
    write_line(lpu, "     " + l);
  write_line(lpu, std::string(10, ' ') + "    Node       Brace         Message    ");
}

}  // namespace

void Jnt_JpdSetVal(double value, int i, int c, const std::int32_t* mjcd,
                   const std::int32_t* mpmjcd, double* tjpd, const std::int32_t* mptjpd) {
  // Column 0 must stop here, because opt_index would turn it into the word before the row: for
  // brace 1 that is the last element number of the brace list.
  if (c < 1) return;
  const std::ptrdiff_t at = opt_index(i, c, 0, mjcd, mpmjcd, tjpd, mptjpd);
  if (at >= 0) tjpd[at] = value;
}

void Jnt_JpdSetJV(double value, int i, int v, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                  double* tjpd, const std::int32_t* mptjpd) {
  // With v below 1, opt_index would take its brace-row branch and the value would go to a wrong
  // place.
  if (v < 1) return;
  const std::ptrdiff_t at = opt_index(i, 0, v, mjcd, mpmjcd, tjpd, mptjpd);
  if (at >= 0) tjpd[at] = value;
}

void Jnt_CnOfNode(int node, int nconnect, int& count, std::int32_t* list,
                  const std::int32_t* mpmjcd, const std::int32_t* mjcd) {
  // The list is filled in rising connection order and needs room for up to nconnect entries, since
  // no bound is checked here.
  count = 0;
  for (int i = 1; i <= nconnect; ++i)
    if (Jnt_CnNode(i, mjcd, mpmjcd) == node) list[count++] = i;
}

int Jnt_CnOfNodEl(int node, int element, int nconnect, const std::int32_t* mpmjcd,
                  const std::int32_t* mjcd, const std::int32_t* mptjpd, const double* tjpd) {
  // Relies on the connections of a joint being numbered consecutively in the order of its brace
  // list. If the first connection at the node is 7 and the element is third in the list, the
  // answer is 9.
  for (int i = 1; i <= nconnect; ++i) {
    if (Jnt_CnNode(i, mjcd, mpmjcd) != node) continue;
    const int j = Jnt_CnJoint(i, mjcd, mpmjcd);
    if (j < 1) return 0;
    const int p = mptjpd[j - 1];
    const int nb = nint(tjpd[p]);
    for (int k = 1; k <= nb; ++k)
      if (nint(tjpd[p - 1 + 3 + k - 1]) == element) return i + k - 1;
    // The first connection at the node settles the joint, so an element absent from its list ends
    // the search.
    return 0;
  }
  return 0;
}

void Pro_Nod2NodNo(const double* ids, int n, std::string_view keyword, const std::int32_t* mnpex,
                   int nnp, int& count, std::span<std::int32_t> list, int lpu, int& ierr) {
  count = 0;
  // Both branches stop at the size of the list without a report, so the caller has to supply
  // enough room.
  if (n == 0) {
    for (int k = 1; k <= nnp && k <= static_cast<int>(list.size()); ++k) list[count++] = k;
    return;
  }
  for (int k = 0; k < n && count < static_cast<int>(list.size()); ++k) {
    const int id = nint(ids[k]);
    // Ids below 1 skip the lookup and share the report of ids not found. The count then still
    // covers the nodes converted before the bad one, and ierr is written only on failure, so the
    // caller must clear it first.
    const int node = id >= 1 ? IPOSIN(id, mnpex, nnp) : 0;
    if (node == 0) {
      write_line(lpu, "Error during read of *" + std::string(keyword) + "*  input: ");
      write_line(lpu, int_line("Nonexistent Node        ID    : ", id));
      write_line(lpu, "*** ERROR IN Pro_Nod2NodNo ***");
      ierr = -1;
      return;
    }
    list[count++] = node;
  }
}

void JntUsrLbl(std::string_view label, std::string_view heading, const std::int32_t* ids,
               int count, int mode, int unit, int&) {
  // Every line goes through the message store for the unit. The ids are read in mode 2 only, which
  // is why the other modes may pass a null pointer.
  auto put = [&](const std::string& text) { MSGSTB(unit, 0, text, "Store"); };
  if (mode == 1) {
    put(" BeginLabel");
    put(" Heading " + std::string(heading.empty() ? "xx" : heading));
  } else if (mode == 2) {
    for (int k = 0; k < count; ++k) {
      put(" ElementLabel");
      put(edit_i(ids[k], 10) + "  " + std::string(label.empty() ? "ElementValue" : label));
    }
  } else if (mode == 3) {
    put(" EndLabel");
  }
}

// The order of the steps matters. Scales are reset before records change them, negative can
// lengths are reported and cleared before records may set new ones, and the completion checks the
// values that result from both. The can list comes last because completion can still stop the run
// or zero the lengths.
void Pro_JntOpt(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpu, int& ierr) {
  auto trace = [&] {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN Pro_JntOpt ***");
    ierr = -1;
  };
  // Reports and sets ierr through trace but does not leave the routine: the caller must close the
  // label file and return.
  auto fail = [&](std::initializer_list<std::pair<std::string_view, std::int64_t>> lines) {
    trace();
    write_line(lpu, "");
    write_line(lpu, "   Error during read of \"JNTOPTIO\" input ");
    for (const auto& [text, v] : lines) write_line(lpu, int_line("   " + std::string(text), v));
  };
  ModelArrays m(iwa, rwa, lpu);
  const ModelSizes& z = sizcom();
  const int nconnect = m.get("nConnect"), ishrtcan = m.get("iShrtCan");
  const int mxgepr = maxcom().MXGEPR;
  std::int32_t *mjcd = m.I("MJCD"), *mpmjcd = m.I("MPMJCD"), *mptjpd = m.I("MPTJPD");
  std::int32_t *melex = m.I("MELEX"), *mnpex = m.I("MNPEX"), *meltyp = m.I("MELTYP");
  std::int32_t *mpmnpc = m.I("MPMNPC"), *mnpc = m.I("MNPC"), *melgeo = m.I("MELGEO");
  double *tjpd = m.R("TJPD"), *scalejnt = m.R("SCALEJNT"), *tgepa = m.R("TGEPA");
  // Checked before the first access through the array pointers fetched above.
  if (!m.ok()) return trace();
  auto val = [&](int i, int c) {
    double v = 0.0;
    Jnt_JpdVal(v, i, c, mjcd, mpmjcd, tjpd, mptjpd);
    return v;
  };
  auto set = [&](int i, int c, double v) { Jnt_JpdSetVal(v, i, c, mjcd, mpmjcd, tjpd, mptjpd); };
  auto brace_of = [&](int i) { return Jnt_CnNextEl(i, mjcd, mpmjcd, z.NEL, mnpc, mpmnpc); };
  auto ext_node = [&](int i) { return mnpex[Jnt_CnNode(i, mjcd, mpmjcd) - 1]; };
  // A connection without a brace element is shown as 0 in reports and labels.
  auto ext_elem = [&](int e) { return e >= 1 ? melex[e - 1] : 0; };

  // 1. Scale factors.
  for (int i = 1; i <= nconnect; ++i)
    for (int w = 0; w < kOptScaleWords; ++w)
      scalejnt[kOptScaleWords * (i - 1) + w] = w < 4 ? 1.0 : 0.0;

  // 2. Short-can warnings.
  OptLabelFile file;
  bool warned = false;
  for (int i = 1; i <= nconnect; ++i) {
    const double canlen = val(i, kOptCanLen);
    // A negative length is a message from the can detection, not a length. It is set to 0 once
    // reported, so the later steps see a connection without a can.
    if (canlen >= 0.0) continue;
    if (!warned) {
      opt_warning_block(lpu);
      file.begin("Message from auto detect of can geo");
      warned = true;
    }
    std::string message;
    if (RELEQU(canlen, kOptChordsDiffer, 1e-6) == 1) {
      message = " Illegal Can Geo. Check Chord 1 & 2";
    } else if (RELEQU(canlen, kOptNoCan, 1e-6) == 1) {
      message = " No Can Found";
    } else {
      // Any other negative value is the weld part outside the can with its sign turned: -0.125 is
      // reported as 0.125.
      message = Edit(" Weld is").f(-canlen, 10, 3).a(" outside can").str();
    }
    const int brace = brace_of(i);
    write_line(lpu, std::string(10, ' ') + edit_i(ext_node(i), 10) + edit_i(ext_elem(brace), 10) +
                        std::string(5, ' ') + message);
    file.label(ext_elem(brace), "Joint" + edit_i(ext_node(i), 10) + ", Brace" +
                                    edit_i(ext_elem(brace), 10) + ": " + message);
    set(i, kOptCanLen, 0.0);
  }
  // Ends this block before step 5 may begin another one in the same file.
  if (warned) file.end();

  // 3. The "JNTOPTION" records of codes 100 and above.
  std::vector<std::int32_t> selected;
  // Room for every connection, as Jnt_CnOfNode needs.
  std::vector<std::int32_t> scratch(static_cast<std::size_t>(std::max(nconnect, 1)));
  for (InputRecord r : records_of(keyword_slot("JNTOPTIO"), ifirst, ilast, rwa)) {
    const int n = r.n();
    if (n < 1) continue;
    const int code = r.iv(1);
    // Lower codes are passed over here without a report, and so are unknown codes from 100 up.
    if (code < 100) continue;
    const bool known = code == 100 || (code >= 101 && code <= 104) ||
                       (code >= 201 && code <= 218) || code == 300 || code == 301;
    if (!known) continue;
    if (n < 3) {
      fail({{"Too few parameters specified          : ", n}});
      file.close();
      return;
    }
    const double value = r.v(2);
    // The usual record is code, value, list type, list from word 4. Code 300 carries no value, so
    // its list type is word 2 and its list starts at word 3.
    int type = r.iv(3), at = 4;
    if (code == 300) {
      type = r.iv(2);
      at = 3;
      if (type != 2) {
        fail({{"Illegal List Type                     : ", type}});
        file.close();
        return;
      }
    }
    selected.clear();
    // Turns an external node id into the internal number; false means the report is already
    // written.
    auto node_of = [&](int id, int& node) {
      if (id < 1) {
        fail({{"Illegal Node ID          : ", id}});
        return false;
      }
      node = IPOSIN(id, mnpex, z.NNP);
      if (node == 0) {
        fail({{"Nonexsisting Node ID     : ", id}});
        return false;
      }
      return true;
    };
    bool ok = true;
    // List type 4 takes every connection, type 1 all braces at each listed node, and type 2 one
    // node followed by the braces meant there.
    if (type == 4) {
      for (int i = 1; i <= nconnect; ++i) selected.push_back(i);
    } else if (type == 1) {
      if (n < at) {
        fail({{"Too few parameters specified          : ", n}});
        ok = false;
      }
      for (int k = at; ok && k <= n; ++k) {
        int node = 0, count = 0;
        if (!(ok = node_of(r.iv(k), node))) break;
        Jnt_CnOfNode(node, nconnect, count, scratch.data(), mpmjcd, mjcd);
        if (count == 0) {
          fail({{"No Brace(s) attached to node : ", r.iv(k)}});
          ok = false;
          break;
        }
        // A node listed twice adds its connections twice, which does no more than repeat the same
        // assignments below.
        selected.insert(selected.end(), scratch.begin(), scratch.begin() + count);
      }
    } else if (type == 2) {
      int node = 0;
      // Needs the node and at least one brace, so five words for the usual record and four for
      // code 300.
      if (n < at + 1) {
        fail({{"Too few parameters specified          : ", n}});
        ok = false;
      }
      if (ok) ok = node_of(r.iv(at), node);
      for (int k = at + 1; ok && k <= n; ++k) {
        const int id = r.iv(k);
        // An unknown element gives e = 0, passes the type test and ends in the report of a
        // nonexistent connection.
        const int e = id >= 1 ? IPOSIN(id, melex, z.NEL) : 0;
        if (e >= 1 && meltyp[e - 1] != kOptBeam && meltyp[e - 1] != kOptBearing) {
          fail({{"Illegal Element Type for Element: ", id}});
          ok = false;
          break;
        }
        const int i = e >= 1 ? Jnt_CnOfNodEl(node, e, nconnect, mpmjcd, mjcd, mptjpd, tjpd) : 0;
        if (i == 0) {
          fail({{"Nonexistent Connection", 0}});
          write_line(lpu, int_line("   Node                                  : ", r.iv(at)));
          write_line(lpu, int_line("   Brace                                 : ", id));
          ok = false;
          break;
        }
        selected.push_back(i);
      }
    } else {
      fail({{"Illegal List Type                     : ", type}});
      ok = false;
    }
    // A record is applied only when its whole list was resolved. Records before it have already
    // taken effect by then.
    if (!ok) {
      file.close();
      return;
    }
    // Codes 201 to 206 fill columns 24 to 29, from can length to stub thickness, so 203 sets the
    // can thickness. Codes 211 to 214 go to columns 20 to 23 and 215 to 218 to columns 33 to 36.
    for (int i : selected) {
      double* scale = scalejnt + kOptScaleWords * (i - 1);
      if (code == 100) {
        for (int w = 0; w < 4; ++w) scale[w] = value;
      } else if (code <= 104) {
        // One scale only: code 103 sets the third.
        scale[code - 101] = value;
      } else if (code <= 206) {
        set(i, kOptCanLen + code - 201, value);
      } else if (code >= 211 && code <= 214) {
        set(i, 20 + code - 211, value);
      } else if (code >= 215 && code <= 218) {
        set(i, 33 + code - 215, value);
      } else if (code == 300) {
        set(i, kOptType, -99.0);
        // Goes with the type of -99 just stored, which step 4 keeps in place of the type from the
        // property record. A later record can still change these scales.
        for (int w = 0; w < 4; ++w) scale[w] = 9876.0;
      } else if (code == 301) {
        // Joint values are shared by all braces of the joint, so naming one brace sets it for the
        // whole joint.
        Jnt_JpdSetJV(value, i, 3, mjcd, mpmjcd, tjpd, mptjpd);
      }
    }
  }

  // 4. Completion of the brace rows.
  for (int i = 1; i <= nconnect; ++i) {
    const int e = Jnt_CnJntEl(i, mjcd, mpmjcd);
    // A connection the expansion gave no joint element has nothing to do.
    if (e < 1) continue;
    const double* prop = tgepa + static_cast<std::ptrdiff_t>(melgeo[e - 1] - 1) * mxgepr;
    const double type = nint(val(i, kOptType)) == -99 ? -99.0 : prop[15];
    const int code = Jnt_CnForm(i, mjcd, mpmjcd);
    double gap = val(i, kOptGap);
    // For form codes -4 to -11 the gap of the row stands even when it is zero. For the others a
    // gap below 1e-6, negative ones included, gives way to that of the property record.
    if (!(code <= -4 && code >= -11) && gap < 1e-6) gap = prop[16];
    const double canlen = val(i, kOptCanLen), canthick = val(i, kOptCanThick);
    const double thicknom = val(i, kOptThickNom);
    const int brace = brace_of(i);
    // A can thicker than the nominal chord wall needs a length: 0.040 against 0.025 with length 0
    // is an error, equal thicknesses are not.
    if (canlen <= 1e-6 && thicknom + 1e-6 < canthick) {
      fail({{"Missing Can Length           : ", 0}});
      write_line(lpu, int_line("   Node                                  : ", ext_node(i)));
      write_line(lpu, int_line("   Brace                                 : ", ext_elem(brace)));
      file.close();
      return;
    }
    // The reverse case: a can length is of no use without the nominal thickness to compare the can
    // with.
    if (canlen > 1e-6 && thicknom < 1e-6) {
      trace();
      write_line(lpu, "");
      write_line(lpu, "   Error during read of \"JNTOPTIO\" input ");
      write_line(lpu, "   Missing Nominal Thickness for:");
      write_line(lpu, int_line("   Node                                  : ", ext_node(i)));
      write_line(lpu, int_line("   Brace                                 : ", ext_elem(brace)));
      file.close();
      return;
    }
    // Can diameter and thickness become values of the whole joint, so the last of its connections
    // in this loop decides them. The stub sizes go to columns 1 and 2 of the brace's own row.
    Jnt_JpdSetJV(val(i, kOptCanDiam), i, 1, mjcd, mpmjcd, tjpd, mptjpd);
    Jnt_JpdSetJV(canthick, i, 2, mjcd, mpmjcd, tjpd, mptjpd);
    set(i, 1, val(i, kOptStubDiam));
    set(i, 2, val(i, kOptStubThic));
    set(i, kOptGap, gap);
    set(i, kOptType, type);
    // Done after the checks above, so they apply even when short cans are switched off; step 5
    // then lists none of these connections.
    if (ishrtcan == -1) set(i, kOptCanLen, 0.0);
  }

  // 5. The can lengths used.
  bool listed = false;
  for (int i = 1; i <= nconnect; ++i) {
    const double canlen = val(i, kOptCanLen);
    if (canlen <= 1e-6) continue;
    // If step 2 already opened the file, this only starts a new block in it.
    if (!listed) file.begin("Short Can Parameters");
    listed = true;
    const int brace = ext_elem(brace_of(i));
    file.label(brace, "Joint" + edit_i(ext_node(i), 10) + ", Brace" + edit_i(brace, 10) +
                          ":   Lc = " + edit_f(canlen, 9, 3));
  }
  if (listed) file.end();
  file.close();
}

}  // namespace zanto
