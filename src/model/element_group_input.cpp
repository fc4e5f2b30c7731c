// The element groups of the model input as far as this build makes them:
// the groups of the element sets of a MERLA interface file, their node
// lists, and the group names of the NAME records.
#include <algorithm>
#include <vector>

#include "base/error_reporter.h"
#include "input/model_option_input.h"
#include "input/record_processing.h"
#include "model/element_groups.h"
#include "model/group_and_part_names.h"

namespace zanto {

void Pro_Grup(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nmrlset,
              const std::int32_t* icfile, int lrufem, int& ngroups, int, int, int nwmmgnod,
              std::int32_t* mpmgrp, std::int32_t* mmgrup, std::int32_t*, std::int32_t* icegr,
              std::int32_t* mpgnod, std::int32_t* mmgnod, std::int32_t* mpmegr, std::int32_t* megr,
              int, int nel, int, const std::int32_t*, const std::int32_t*, const std::int32_t*,
              const std::int32_t*, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t*, const std::int32_t*, const std::int32_t*, int, const double*,
              const double*, const std::int32_t*, std::int32_t*, int mxicegpr, int& nelgrp, int,
              const std::int32_t*, const std::int32_t*, const std::int32_t*, int lpu, int& ierr) {
  if (nelgrp > 0 || any_records({"GROUPDEF", "GROUPNOD"}, ifirst, ilast, rwa)) {
    report_unavailable("Pro_Grup", lpu);
    ierr = -1;
    return;
  }
  auto head = [&] {
    say(lpu, "*** ERROR IN Pro_Grup ***");
    ierr = -1;
  };
  nelgrp = 0;
  ngroups = 0;
  int e = 0;
  if (nmrlset > 0) {
    Pro_MrlSet(rwa, ifirst, ilast, nelgrp, mpmegr, megr, icegr, mxicegpr, mpmgrp, mmgrup, icfile,
               lrufem, lpu, e);
    ngroups = nelgrp;
    if (e != 0) return head();
  }
  // The node list of each group: the nodes of its elements, each once, in
  // order of first appearance.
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
    if (e != 0 || mpgnod[g - 1] - 1 + n > nwmmgnod) return head();
    std::copy(nodes.begin(), nodes.begin() + n, mmgnod + mpgnod[g - 1] - 1);
    mpgnod[g] = mpgnod[g - 1] + n;
  }
  Pro_Name_Grup(nelgrp, icegr, mxicegpr, mpmgrp, mmgrup, icfile, lrufem, lpu, e);
  if (e != 0) return head();
}

}  // namespace zanto
