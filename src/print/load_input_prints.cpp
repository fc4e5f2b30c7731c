/*
 * Prints prescribed nodes, weights and acceleration fields as tables by load case or by weight
 * row. PRIPDI cuts the node list into load cases and hands each slice to PRIPDI_2, which decodes
 * the packed records and returns a mismatch through iflag. Pri_Weight lists the rows and sums the
 * active ones by pack on the way, so its totals can only follow the full list. Pri_AccField looks
 * up the field of each load case. The three tables share no state and can be printed in any order.
 */
#include "print/load_input_prints.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "input/small_utilities.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

std::string_view ldpri_kind_label(int digit) {
  switch (digit) {
    case 1: return "Dis";
    case 2: return "Vel";
    case 3: return "Acc";
    case 4: return "RAO";
    default: return "   ";
  }
}

// A type counts only under its own kind: 10 to 13 for kind 1, 20 and 21 for kind 2. The empty
// result for any other pair tells Pri_Weight to leave the row out.
std::string_view ldpri_weight_label(int kind, int type) {
  if (kind == 1) {
    switch (type) {
      case 10: return "  Concentr.  XYZ mass    ";
      case 11: return "  Concentr.  X-mass only ";
      case 12: return "  Concentr.  Y-mass only ";
      case 13: return "  Concentr.  Z-mass only ";
      default: break;
    }
  } else if (kind == 2) {
    if (type == 20) return "  Distrib.   Global      ";
    if (type == 21) return "  Distrib.   Local       ";
  }
  return {};
}

// Pack identifiers with their running totals, in order of first appearance.
struct LoadInputWeightPacks {
  // The two vectors grow together, so total[k] belongs to id[k].
  std::vector<int> id;
  std::vector<double> total;
  // False when a new pack would pass the limit.
  bool add(int pack, double w) {
    for (std::size_t k = 0; k < id.size(); ++k) {
      if (id[k] == pack) {
        total[k] += w;
        return true;
      }
    }
    // The limit stops new packs only; a pack already known was added to above, even when the table
    // is full.
    if (static_cast<int>(id.size()) >= kWeightPackLimit) return false;
    id.push_back(pack);
    total.push_back(w);
    return true;
  }
};

void ldpri_totals(const PrintLines& out, std::string_view title, const LoadInputWeightPacks& packs) {
  if (packs.id.empty()) return;
  out.blank(2);
  out(Edit().x(5).a(title).a("  -----"));
  out.blank();
  out("   Pack_ID   Total Weight  ");
  for (std::size_t k = 0; k < packs.id.size(); ++k)
    out(Edit().i(packs.id[k], 9).e(packs.total[k], 14, 3));
}

}  // namespace

void PRIPDI(int nldcs, const std::int32_t* mpmppd, const std::int32_t* mpprdi,
            const double* predis, const std::int32_t* madof, const std::int32_t* mnpex, int lpu,
            int& ierr) {
  int ncase = 0;
  for (int c = 1; c <= nldcs; ++c) {
    // mpmppd holds 1-based start positions and needs nldcs + 1 entries. With 1, 3, 3, 4 case 1 has
    // two nodes, case 2 none and case 3 one, starting at position 3.
    const int first = mpmppd[c - 1];
    const int nnodes = mpmppd[c] - first;
    if (nnodes < 1) continue;
    // Counts only the cases that have nodes, so PRIPDI_2 prints the table heading once, even when
    // the first load cases are empty.
    ++ncase;
    int iflag = 0;
    PRIPDI_2(nnodes, mpprdi + (first - 1), predis, madof, c, mnpex, ncase, lpu, iflag);
    if (iflag != 0) {
      const PrintLines out{lpu};
      out.blank();
      out("  *** ERROR IN PRIPDI ***");
      // Lowers the code and does not set it, so a negative value from before stays negative.
      ierr -= 1;
      return;
    }
  }
}

void PRIPDI_2(int nnodes, const std::int32_t* mpprdi, const double* predis,
              const std::int32_t* madof, int lc, const std::int32_t* mnpex, int ncase, int lpu,
              int& iflag) {
  const PrintLines out{lpu};
  if (ncase == 1) {
    out.blank(3);
    out.at(6, "------    P R E S C R I B E D    N O D E S        ------");
    out.blank();
    out.at(11, "  Load    Node Prescr  Dof   Prescribed Values        ");
    out.at(11, "  Case     ID   Type   Code    Dof1    Dof2  .....    ");
    out.blank();
  }
  for (int k = 0; k < nnodes; ++k) {
    const int s = mpprdi[k];
    // A record holds the node number, the code and then the values, hence the 2 taken off. With s
    // = 1 and the next start at 5 there are two values, predis[2] and predis[3]. The pointer after
    // the last node must exist too.
    const int nvalues = mpprdi[k + 1] - s - 2;
    const int node = nint(predis[s - 1]);
    int code = nint(predis[s]);
    std::int32_t digits[9] = {};
    int nd = 9;
    IDIGIT(digits, code, 2, nd);
    // The difference of neighbouring madof entries is the number of freedoms of the node. It is
    // capped at 6 because digits[6] is no freedom flag but picks the kind label.
    const int ndof = std::min(madof[node] - madof[node - 1], 6);
    std::string flags;
    std::vector<double> values;
    int taken = 0;
    for (int d = 0; d < ndof; ++d) {
      flags += static_cast<char>('0' + digits[d]);
      if (digits[d] != 1) continue;
      // A digit of 1 takes the next value in order. The test keeps the read inside this record
      // while taken goes on counting, so that too few values still show up as a mismatch below:
      // two flags with one value give 2 against 1.
      if (taken < nvalues) values.push_back(predis[s + 1 + taken]);
      ++taken;
    }
    if (taken != nvalues) {
      out.blank();
      out("  *** ERROR IN PRIPDI_2 ***");
      out.blank();
      out("    Number of data in *PREDIS* missing ! ");
      out(Edit().x(2).a("  Number of data              :  ").i(nvalues, 6));
      std::string six;
      for (int d = 0; d < 6; ++d) six += static_cast<char>('0' + digits[d]);
      out(Edit().x(2).a("  6 Digit Code                :  ").a(six));
      iflag = -1;
      return;
    }
    if (taken == 0) continue;
    Edit row;
    row.x(10).i(lc, 5).i(mnpex[node - 1], 8).x(3).a(ldpri_kind_label(digits[6])).x(2).a(flags);
    for (double v : values) row.f(v, 8, 3);
    out(row);
  }
}

void Pri_Weight(int nwghpack, int mxwghtpr, const double* wghtdata, const std::int32_t* mnpex,
                const std::int32_t* melex, const std::int32_t* mexhst,
                const std::int32_t* meltyp, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
                const double* ecc, int lpu, int& ierr) {
  const PrintLines out{lpu};
  LoadInputWeightPacks concentrated, distributed;
  out.blank(2);
  out(Edit().x(5).a("----      W E I G H T       D A T A       ").a("         -----"));
  out.blank();
  out(Edit().a("   Pack_ID  Nod/Elm     Weight Type         ").a("  Weight    Option      Hist  Scale"));
  for (int r = 0; r < nwghpack; ++r) {
    const double* w = wghtdata + static_cast<std::size_t>(r) * mxwghtpr;
    const int kind = nint(w[0]);
    const std::string_view label = ldpri_weight_label(kind, nint(w[2]));
    // Leaves only kinds 1 and 2, which is why the code below can treat everything that is not kind
    // 1 as a distributed weight on an element.
    if (label.empty()) continue;
    const int item = nint(w[1]);
    const int hist = nint(w[4]);
    const int pack = nint(w[5]);
    const bool active = w[7] != 0.0;
    out(Edit().i(pack, 9).i(external_number(kind == 1 ? mnpex : melex, item), 9).a(label)
            .e(w[3], 11, 3).a(active ? "  ACTIVE " : "  passive")
            .i(external_number(mexhst, hist), 8).f(w[6], 8, 3));
    // Passive rows are listed but add nothing to the totals.
    if (!active) continue;
    bool room = true;
    if (kind == 1) {
      room = concentrated.add(pack, w[3] * w[6]);
    } else {
      double len = 0.0;
      int st = 0;
      // A distributed weight is given per length, so its total needs the element length: 200 with
      // scale 1.5 on a length of 4 adds 1200. A failure here ends the print before any totals.
      BEAMLN(item, len, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, 9, lpu, st);
      if (st != 0) {
        ierr = -1;
        MSGSTO(lpu, -1, "*** ERROR IN Pri_Weight ***", "Store");
        return;
      }
      room = distributed.add(pack, w[3] * w[6] * len);
    }
    // Concentrated and distributed packs are counted apart, each against the full limit. The row
    // that goes over it has already been printed.
    if (!room) {
      ierr = -1;
      MSGSTO(lpu, -1, "*** ERROR IN Pri_Weight ***", "Store");
      MSGSTO(lpu, -1, Edit("   Number of active weight packs exceeds :").i(kWeightPackLimit, 10).str(),
             "Store");
      return;
    }
  }
  ldpri_totals(out, "----      A c t i v e    C o n c e n t r a t e d ", concentrated);
  ldpri_totals(out, "----      A c t i v e    D i s t r i b u t e d   ", distributed);
}

void Pri_AccField(int naccfld, const std::int32_t* maccf_lc, const double* accfield,
                  int mxaccfld, int nldcs, int lpu, int&) {
  const PrintLines out{lpu};
  bool rotational = false, centrifugal = false;
  for (int c = 1; c <= nldcs; ++c) {
    const int k = maccf_lc[c - 1];
    // A field number outside 1 to naccfld, zero included, means that there is no field to print
    // for this load case.
    if (k < 1 || k > naccfld) continue;
    const double* a = accfield + static_cast<std::size_t>(k - 1) * mxaccfld;
    const int kind = nint(a[0]);
    // Each heading appears once, at the first field of its kind, while rows follow the load case
    // order; the text in the row tells the kinds apart when they alternate.
    if (kind == 2 && !rotational) {
      rotational = true;
      out.blank(2);
      out(Edit().x(5).a("----      A C C       F I E L D           ").a("         -----"));
      out.blank();
      out(Edit().a(" Load Case  AccType  Load     arX   ").a(" arY    arZ       Xc        Yc        Zc "));
    } else if (kind == 3 && !centrifugal) {
      centrifugal = true;
      out.blank(2);
      out(Edit().x(5).a("----   C e n t r f u g a l    A c c       ").a("         -----"));
      out.blank();
      out(Edit().a(" Load Case  AccType    Load     OmX   ").a(" OmY    OmZ       Xc        Yc        Zc "));
    }
    if (kind != 2 && kind != 3) continue;
    Edit row;
    row.i(c, 6).a(kind == 2 ? "      RotAcc  Static " : "      Centrifug Static ");
    // Values 2 to 4 are the three rotation components and 5 to 7 the point Xc, Yc, Zc, in the
    // order of the heading.
    for (int v = 2; v < 5; ++v) row.f(a[v], 7, 3);
    for (int v = 5; v < 8; ++v) row.f(a[v], 10, 3);
    out(row);
  }
}

}  // namespace zanto
