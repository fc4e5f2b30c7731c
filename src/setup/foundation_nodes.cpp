// The foundation-node manager (see foundation_nodes.h).
#include "setup/foundation_nodes.h"

#include <algorithm>
#include <cstddef>

#include "base/process_records.h"
#include "data/model_array_access.h"
#include "loads/input/forced_displacement_input.h"
#include "platform/units.h"
#include "setup/load_relayout.h"

namespace zanto {

void FDIMAN(double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, std::int32_t* iwa,
            int& nelin, int& nmain, int nldcs, int nel, int nnp, int nma, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const auto fail = [&]() {
    unit_write_line(lpu, " * ERROR   IN ROUTINE FDIMAN  -  ");
    ierr = -1;
  };
  const int mxmapr = maxcom().MXMAPR, mxldcs = sizcom().MXLDCS, mxtpel = sizcom().MXTPEL;
  const int nnploa = m.get("NNPLOA");
  const double zmud = m.getr("Z_Mud");
  int iaddex = m.get("IADDEX");
  if (!m.ok()) return fail();
  if (iaddex == 0) {
    iaddex = 1000000;
    m.put("IADDEX", iaddex);
  }
  if (!m.book("MSCRA", std::max(nnp, 1), "SKIP", "IN")) return fail();
  {
    std::int32_t* scra = m.I("MSCRA");
    if (!m.ok()) return fail();
    std::fill(scra, scra + std::max(nnp, 1), 0);
  }
  int nel_run = nelin, nma_run = nmain, nfdinod = 0;
  ForcedDisplacementModel f;
  f.nldcs = nldcs;
  f.nnploa = nnploa;
  f.nnp = nnp;
  f.mexloa = m.I("MEXLOA");
  double* cloadi = m.R("CLOADI");
  f.cloadi = cloadi != nullptr ? cloadi + 6 * static_cast<std::ptrdiff_t>(nnploa) : nullptr;
  f.nel = &nel_run;
  f.nelmax = m.size("MELTRANS");
  f.nnpcmax = m.size("MNPC");
  f.meltyp = m.I("MELTYP");
  f.mpmnpc = m.I("MPMNPC");
  f.mnpc = m.I("MNPC");
  f.melex = m.I("MELEX");
  f.melmat = m.I("MELMAT");
  f.nma = &nma_run;
  f.nmamax = m.size("MEXMAT");
  f.matyp = m.I("MATYP");
  f.tmapa = m.R("TMAPA");
  f.mxmapr = mxmapr;
  f.mexmat = m.I("MEXMAT");
  f.mnpex = m.I("MNPEX");
  f.nboun = m.I("NBOUN");
  f.tcoord = m.R("TCOORD");
  f.msoiln = m.I("MSOILN");
  f.z_mud = zmud;
  f.mpdtyp = m.I("MPDTYP");
  f.iaddex = iaddex;
  f.nodmat = m.I("MSCRA");
  f.mfdinod = m.I("MFDINOD");
  f.nfdinod = &nfdinod;
  if (!m.ok()) return fail();
  int st = 0;
  Pro_Fdi00(rwa, ifirst, ilast, f, lpu, st);
  if (st != 0) return fail();
  if (!m.release("MSCRA", "CLEAN")) return fail();
  const int add_el = nel_run - nelin, add_ma = nma_run - nmain;
  nelin = nel_run;
  nmain = nma_run;
  const int nel1 = nel + add_el, nma1 = nma + add_ma;
  m.put("NEL", nel1);
  m.put("NMA", nma1);
  m.put("nFdiNod", nfdinod);
  if (!m.ok()) return fail();
  relayout_load_arrays(m, nnp, nel1, mxldcs, mxtpel, lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
