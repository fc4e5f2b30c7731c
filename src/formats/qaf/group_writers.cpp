// Group, node-set and part records of the structural file format (see
// group_writers.h).
#include "formats/qaf/group_writers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Elements that are not written as element records: they are never listed.
bool group_writers_unlisted(std::int32_t type) { return type == 11 || type == 9999; }

// The ids, `per_line` to a line after `lead` blanks.
void group_writers_list(int lpu, const std::int32_t* ids, int n, int per_line, int lead) {
  for (int k = 0; k < n; k += per_line) {
    Edit line;
    line.x(lead);
    for (int j = k; j < n && j < k + per_line; ++j) line.i(ids[j], 10);
    unit_write_line(lpu, line.str());
  }
}

std::string group_writers_trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

void group_writers_heading(int lpu, std::string_view titles) {
  unit_write_line(lpu, "'");
  unit_write_line(lpu, "'" + std::string(titles));
}

}  // namespace

void UWrGrup(int nelgrp, const std::int32_t* mpmgrp, const std::int32_t* mmgrup,
             const std::int32_t* mpmegr, const std::int32_t* megr, const std::int32_t* icegr,
             int mxicegpr, const std::int32_t* meltyp, int, const std::int32_t* melex,
             std::int32_t* ids, int lpuqaf, int& ierr) {
  ierr = 0;
  for (int g = 1; g <= nelgrp; ++g) {
    if (mpmgrp[g] <= mpmgrp[g - 1]) continue;
    const std::int32_t id = mmgrup[mpmgrp[g - 1] - 1];
    std::vector<std::int32_t> codes(icegr + std::size_t(std::max(mxicegpr, 0)) * (g - 1),
                                    icegr + std::size_t(std::max(mxicegpr, 0)) * g);
    if (!codes.empty()) GRPCMP(codes.data(), mxicegpr);
    std::string name(80, ' ');
    int st = 0;
    INT2CH(name, codes.data(), mxicegpr, lpuqaf, st);
    if (st != 0) {
      write_error_in(lpuqaf, "UWrGrup", {.indent = 2, .empty_line_before = true});
      ierr = -1;
      return;
    }
    name = group_writers_trimmed(name);
    int n = 0;
    for (int k = mpmegr[g - 1]; k < mpmegr[g]; ++k) {
      const int e = megr[k - 1];
      if (e < 1 || group_writers_unlisted(meltyp[e - 1]) || melex[e - 1] <= 0) continue;
      ids[n++] = melex[e - 1];
    }
    unit_write_line(lpuqaf, "");
    unit_write_line(lpuqaf, "");
    if (n == 0) {
      unit_write_line(lpuqaf, Edit("#Name  Group").i(id, 10).x(2).a(name).str());
      continue;
    }
    if (!name.empty()) unit_write_line(lpuqaf, Edit(" Name  Group").i(id, 10).x(2).a(name).str());
    unit_write_line(lpuqaf, Edit(" GroupDef   ").i(id, 10).a("  Elem ").str());
    group_writers_list(lpuqaf, ids, n, 6, 12);
  }
}

void UWrNSet(int nnset, const std::int32_t* mnpex, const std::int32_t* mpmnset,
             const std::int32_t* mnset, const std::int32_t* icnset, const std::int32_t* mexnset,
             int lpuqaf, int& ierr) {
  ierr = 0;
  for (int s = 1; s <= nnset; ++s) {
    const int n = mpmnset[s] - mpmnset[s - 1];
    if (n < 1) continue;
    const std::int32_t id = mexnset[s - 1];
    int st = 0;
    std::string name = Id2Nam_32(id, icnset, lpuqaf, st);
    name.resize(32, ' ');
    const bool blank = name.find_first_not_of(' ') == std::string::npos;
    unit_write_line(lpuqaf, "");
    unit_write_line(lpuqaf, "");
    unit_write_line(lpuqaf, Edit(blank ? "#Name  NodeSet" : " Name  NodeSet").i(id, 10).x(2)
                                .a(blank ? " *No_Name_Defined*" : name).str());
    unit_write_line(lpuqaf, Edit(" NodeSet   Define  ").i(id, 10).a("  Node ").str());
    std::vector<std::int32_t> nodes;
    for (int k = mpmnset[s - 1]; k < mpmnset[s]; ++k) nodes.push_back(mnpex[mnset[k - 1] - 1]);
    group_writers_list(lpuqaf, nodes.data(), n, 5, 19);
  }
}

void UWrPart(int nusrpart, const std::int32_t* melpart, const std::int32_t* icpartid,
             const std::int32_t* mpartinf, const std::int32_t* meltyp, int nel,
             const std::int32_t* melex, std::int32_t* ids, int lpuqaf, int& ierr) {
  ierr = 0;
  group_writers_heading(lpuqaf, "             PartID  Transp  Red  Green  Blue Fringe Smooth");
  for (int j = 1; j <= nusrpart; ++j) {
    const std::int32_t* info = mpartinf + 10 * std::size_t(j - 1);
    const int t = info[1];
    Edit line(" PartData ");
    line.i(info[9], 9).x(2).i(t >= 1 && t <= 254 ? 255 - t : 0, 6);
    for (int k = 2; k <= 6; ++k) line.i(info[k], 6);
    unit_write_line(lpuqaf, line.str());
  }
  group_writers_heading(lpuqaf, "                PartID      name  ");
  for (int j = 1; j <= nusrpart; ++j) {
    std::string name(40, ' ');
    int st = 0;
    INT2CH(name, icpartid + 40 * std::size_t(j - 1), 40, lpuqaf, st);
    unit_write_line(lpuqaf, Edit(" Name    Part").i(mpartinf[10 * (j - 1) + 9], 9).x(3).a(name)
                                .str());
  }
  for (int j = 1; j <= nusrpart; ++j) {
    int n = 0;
    for (int e = 0; e < nel; ++e)
      if (melpart[e] == j && !group_writers_unlisted(meltyp[e])) ids[n++] = melex[e];
    if (n == 0) continue;
    group_writers_heading(lpuqaf, "             PartID    ListType   ElemID ..... ");
    unit_write_line(lpuqaf, Edit(" PartElem ").i(mpartinf[10 * (j - 1) + 9], 9)
                                .a("      Elem  ").str());
    group_writers_list(lpuqaf, ids, n, 6, 10);
  }
}

void GRPCMP(std::int32_t* itext, int n) {
  n = std::min(n, 256);
  int out = 0;
  bool blank_before = false;
  for (int k = 0; k < n; ++k) {
    const bool blank = itext[k] == 32;
    if (blank && blank_before) continue;
    blank_before = blank;
    itext[out++] = itext[k];
  }
  for (int k = out; k < n; ++k) itext[k] = 32;
}

}  // namespace zanto
