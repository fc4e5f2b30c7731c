// Pipe-flow input (see pipe_flow_input.h).
#include "loads/input/pipe_flow_input.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/hydro/pipe_flow_rows.h"
#include "loads/input/load_input_messages.h"

namespace zanto {

void Pro_PipeFlow(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int NLDCS, int NEL, int /*NNP*/, const std::int32_t* MEXLOA,
                  std::int32_t* MPFLOWLO, double* FLOWDATA, int MxFlowPr, std::int32_t* MELFLOW,
                  int mxelflow, const std::int32_t* MNPEX, const std::int32_t* MELEX,
                  const std::int32_t* MELTYP, const std::int32_t* MNPC,
                  const std::int32_t* MPMNPC, int NGE, int NMA, int NELGRP,
                  const std::int32_t* MELGEO, const std::int32_t* MEXGEO,
                  const std::int32_t* MELMAT, const std::int32_t* MEXMAT,
                  const std::int32_t* MPMEGR, const std::int32_t* MEGR,
                  const std::int32_t* MPMGRP, const std::int32_t* MMGRUP, std::int32_t* scratch,
                  const std::int32_t* MGETYP, const double* TCRGEO, int MXGEPR,
                  const std::int32_t* MEXHST, int NTHIST, double* X_ELMASS, int nWavData,
                  int nNSet, const std::int32_t* MEXNSET, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  if (NLDCS < 1) return;
  std::fill(MPFLOWLO, MPFLOWLO + NLDCS + 1, 1);
  const auto star = [&](std::string_view text, int value) {
    load_read_refusal(lpu, "Pro_PipeFlow", "PIPEFLOW", text, value);
    ierr = -1;
  };
  const auto routine_only = [&] {
    load_routine_line(lpu, "Pro_PipeFlow");
    ierr = -1;
  };
  const int slot = keyword_slot("PIPEFLOW");
  if (slot == 0) return routine_only();
  const std::span<std::int32_t> list(scratch, static_cast<std::size_t>(std::max(NEL, 0)));
  for (int i = 1; i <= NLDCS; ++i) {
    for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
      place.at(r.pos);
      if (r.iv(1) != MEXLOA[i - 1]) continue;
      const int n = r.n();
      if (n < 8) return star("   Too few parameters given      : ", n);
      int row = MPFLOWLO[i];
      if (r.iv(2) != 1) continue;
      const int hid = r.iv(3);
      if (hid < 1) return star("   Illegal History  ID number : ", hid);
      const int h = IPOSIN(hid, MEXHST, NTHIST);
      if (h == 0) return star("   Nonexisiting  History ID : ", hid);
      const double q0 = r.v(4), rho0 = r.v(5);
      int h2 = 0, set = 0;
      if (r.iv(6) > 0 && (h2 = IPOSIN(r.iv(6), MEXHST, NTHIST)) == 0)
        return star("   Nonexisiting  History ID : ", r.iv(6));
      if (r.iv(7) > 0 && (set = IPOSIN(r.iv(7), MEXNSET, nNSet)) == 0)
        return star("   Nonexisiting  Set     ID : ", r.iv(7));
      const int list_type = r.iv(8), nids = n - 8;
      int count = 0, st = 0;
      Pro_IDs2Elm(rinp, list_type, r.pos + 10, nids, "PIPEFLOW", NEL, NGE, NMA, NELGRP, MELGEO,
                  MEXGEO, MELMAT, MEXMAT, MELEX, MPMEGR, MEGR, MPMGRP, MMGRUP, list, count, lpu,
                  st, r.pos);
      if (st != 0) {
        place.clear();
        return routine_only();
      }
      const bool by_order =
          ((list_type == 1 || list_type == 5) && count != 1) ||
          (list_type != 1 && list_type != 5 && nids == 1);
      for (int k = 0; k < count; ++k) {
        const int e = scratch[k];
        if (MELTYP[e - 1] != 15) return star("   Illegal Element  Type      : ", MELEX[e - 1]);
        const int g = MELGEO[e - 1];
        if (MGETYP[g - 1] != 1) return star("   Illegal Cross Sect for elem: ", MELEX[e - 1]);
        if (row > mxelflow) return routine_only();
        const double D = TCRGEO[static_cast<std::ptrdiff_t>(g - 1) * MXGEPR];
        std::int32_t* irow = MELFLOW + static_cast<std::ptrdiff_t>(row - 1) * MxFlowPr;
        double* rrow = FLOWDATA + static_cast<std::ptrdiff_t>(row - 1) * MxFlowPr;
        if (by_order) {
          const int prev = k > 0 ? scratch[k - 1] : 0;
          const int next = k + 1 < count ? scratch[k + 1] : 0;
          PFlow_RecSet(e, prev, next, MNPC, MPMNPC, MNPEX, MELEX, q0, rho0, D, h, h2, set, irow,
                       rrow, MxFlowPr, NEL, lpu, st);
        } else {
          PFlow_RecFind(e, MNPC, MPMNPC, q0, rho0, D, h, h2, set, irow, rrow, MxFlowPr, NEL,
                        MELMAT, lpu, st);
        }
        if (st != 0) return routine_only();
        ++row;
        if (nWavData == 0 && set == 0) X_ELMASS[e - 1] += rrow[1] * rrow[2];
      }
      MPFLOWLO[i] = row;
    }
    place.clear();
    std::fill(MPFLOWLO + i + 1, MPFLOWLO + NLDCS + 1, MPFLOWLO[i]);
  }
}

}  // namespace zanto
