#include "print/group_prints.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "print/input_print_context.h"

namespace zanto {

namespace {

void list(const PrintLines& out, const std::vector<std::int32_t>& v) {
  print_number_rows(out, v.data(), static_cast<int>(v.size()), 5, 29, 10);
}

std::string_view type_name(int t) {
  switch (t) {
    case 1: return "Element(s)";
    case 2: return "Material(s)";
    case 3: return "Geometries";
    case 4: return "Coord";
    case 5: return "Groups";
    default: return "Parameters";
  }
}

}  // namespace

void Pri_Grup(const std::int32_t* mpmgrp, const std::int32_t* mmgrup, const std::int32_t* icegr,
              const std::int32_t* mpgnod, const std::int32_t* mmgnod,
              const std::int32_t* mpmegr, const std::int32_t* megr, const std::int32_t* mnpex,
              const std::int32_t* melex, const std::int32_t* mnkeep, int nelgrp, int mxicegpr,
              int lpu, int& ierr) {
  if (nelgrp < 1) return;
  const PrintLines out{lpu};
  out.blank(3);
  out("    -----     G R O U P   D E F I N I T I O N S     -----");
  for (int k = 1; k <= nelgrp; ++k) {
    const int start = mpmgrp[k - 1];
    const int len = mpmgrp[k] - start;
    const int type = len >= 3 ? mmgrup[start - 1] : 1;
    if (type < 1 || type > 9) continue;
    std::string label(40, ' ');
    int st = 0;
    INT2CH(label, icegr + static_cast<std::ptrdiff_t>(mxicegpr) * (k - 1), std::min(mxicegpr, 40),
           lpu, st);
    if (st != 0) {
      out.blank();
      out.at(3, "*** ERROR IN Pri_Grup ***");
      ierr = -1;
      return;
    }
    label.erase(label.find_last_not_of(' ') + 1);
    out.blank(2);
    out.at(6, "G R O U P   label             : \"" + label + "\"");
    if (type == 4) continue;
    const bool members = len - 2 >= 3;
    if (members) {
      out.at(6, "Contains following " + std::string(type_name(type)) + ": ");
      list(out, std::vector<std::int32_t>(mmgrup + start, mmgrup + start + len - 2));
    }
    if (!(type == 1 && len >= 5)) {
      std::vector<std::int32_t> ids;
      std::unordered_set<int> seen;
      bool too_many = false;
      for (int p = mpmegr[k - 1]; p < mpmegr[k]; ++p) {
        const int e = megr[p - 1];
        if (!seen.insert(e).second) continue;
        if (static_cast<int>(ids.size()) == kGroupElementLimit) {
          too_many = true;
          break;
        }
        ids.push_back(melex[e - 1]);
      }
      if (too_many) {
        out.blank(2);
        out.at(6, "Too many Group elements. Skips print of elements.");
        out(Edit().x(5).a("Max elements:  ").i(kGroupElementLimit, 10));
      } else {
        out.blank();
        out.at(6, "......elements  ............. : ");
        list(out, ids);
      }
    }
    std::vector<std::int32_t> nodes, structural;
    for (int p = mpgnod[k - 1]; p < mpgnod[k]; ++p) {
      const int n = mmgnod[p - 1];
      nodes.push_back(mnpex[n - 1]);
      if (mnkeep[n - 1] == 1) structural.push_back(mnpex[n - 1]);
    }
    out.blank();
    out.at(6, "......and nodes ............. : ");
    list(out, nodes);
    if (static_cast<int>(structural.size()) > kGroupStructuralNodeLimit) {
      out.blank(2);
      out.at(6, "Too many Group nodes. Skips print of Stru-Nodes.");
      out(Edit().x(5).a("Max nodes :  ").i(kGroupStructuralNodeLimit, 10));
      out.blank(2);
    } else if (structural.size() == nodes.size()) {
      out.blank();
      out.at(6, "      (all are structural nodes.)  ");
    } else if (structural.empty()) {
      out.blank();
      out.at(6, "......of which none structural nodes! ");
    } else {
      out.blank();
      out.at(6, "......of which are structural nodes : ");
      list(out, structural);
    }
  }
}

void Pri_Grup00(std::int32_t* iwa, double*, int lpu, int& ierr) {
  std::int32_t st = 0;
  const auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  const std::int32_t* mstru = ia("MSTRU");
  const std::int32_t* mpmgrp = ia("MPMGRP");
  const std::int32_t* mmgrup = ia("MMGRUP");
  ia("ICGRUP");
  const std::int32_t* icegr = ia("ICEGR");
  const std::int32_t* mpgnod = ia("MPGNOD");
  const std::int32_t* mmgnod = ia("MMGNOD");
  const std::int32_t* mpmegr = ia("MPMEGR");
  const std::int32_t* megr = ia("MEGR");
  const std::int32_t* mnpex = ia("MNPEX");
  const std::int32_t* melex = ia("MELEX");
  ia("MEXGEO");
  ia("MEXMAT");
  const std::int32_t* mnkeep = ia("MNKEEP");
  int pst = 0;
  const int nelgrp = mstru != nullptr ? GTSTRU(mstru, "NELGRP", lpu, pst) : 0;
  const int mxicegpr = mstru != nullptr ? GTSTRU(mstru, "MXICEGPR", lpu, pst) : 0;
  const PrintLines out{lpu};
  if (st != 0 || pst != 0) {
    out.blank(2);
    out(" * ERROR   IN ROUTINE Pri_Grup00 *");
    ierr -= 1;
    return;
  }
  Pri_Grup(mpmgrp, mmgrup, icegr, mpgnod, mmgnod, mpmegr, megr, mnpex, melex, mnkeep, nelgrp,
           mxicegpr, lpu, ierr);
}

void print_node_sets(int nnset, const std::int32_t* mnpex, const std::int32_t* mpmnset,
                     const std::int32_t* mnset, const std::int32_t* icnset,
                     const std::int32_t* mexnset, int lpu, int&) {
  if (nnset < 1) return;
  const PrintLines out{lpu};
  out.blank(3);
  out("    -----     N o d e     S e t s                   -----");
  for (int k = 1; k <= nnset; ++k) {
    int st = 0;
    const std::string name = Id2Nam_32(mexnset[k - 1], icnset, -1, st);
    const int n = mpmnset[k] - mpmnset[k - 1];
    out.blank(2);
    out(Edit().x(5).a("Node Set          : ").i(mexnset[k - 1], 10).x(3).a(name));
    out(Edit().x(5).a("Number of nodes   : ").i(n, 10));
    out.at(6, "Nodes             : ");
    std::vector<std::int32_t> ids;
    for (int p = mpmnset[k - 1]; p < mpmnset[k]; ++p) ids.push_back(mnpex[mnset[p - 1] - 1]);
    list(out, ids);
  }
}

}  // namespace zanto
