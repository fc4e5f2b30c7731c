// Node merging, renumbering and the mesh driver of the super-element
// module's shell mesh.
#include "elements/superelement/superelement_merge.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "elements/superelement/superelement_mesh.h"
#include "input/keyword_records.h"
#include "linalg/node_renumbering.h"
#include "model/arbitrary_section.h"
#include "model/element_node_tables.h"
#include "model/node_merging.h"
#include "model/section_measures.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kMeshFileUnit = 88;
constexpr int kRenumberReserve = 16;  // words kept free per node while renumbering

// Node and polygon lines of the mesh file: fields of 8 characters, 10 a line.
void merge_write_numbers(int unit, std::span<const std::int32_t> values) {
  std::string line;
  int on_line = 0;
  for (std::int32_t v : values) {
    line += edit_i(v, 8);
    if (++on_line == 10) {
      write_line(unit, line);
      line.clear();
      on_line = 0;
    }
  }
  if (on_line > 0) write_line(unit, line);
}

// The default merge distance: a tenth of the smallest wall or plate
// thickness of the sections. Pipes, I-profiles, boxes and plate
// thicknesses give theirs as the smallest section value; an angle gives the
// thinner of its flange and web, an arbitrary plate section its thinnest
// plate, so that a model of such members alone is not merged into one
// node. The nodes meant to be one (the corners of faces meshed apart, the
// seams of split panels) coincide; a tenth of the thickness keeps a mesh
// finer across than the plate is thick from merging neighbouring nodes.
// Without any thickness only coincident nodes are merged (the distance
// below which two member ends count as one).
double merge_distance(const std::int32_t* mgetyp, const double* tcrgeo, int nge, int mxgepr) {
  constexpr double kCoincident = 0.0001;
  double d = GEOMIN(mgetyp, tcrgeo, nge, mxgepr);
  bool given = d < 1.0e19;
  std::vector<double> points(2 * kArbitraryMaxPoints), thick(kArbitraryMaxSegments);
  std::vector<std::int32_t> pairs(2 * kArbitraryMaxSegments);
  for (int g = 1; g <= nge; ++g) {
    const double* w = tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr;
    if (mgetyp[g - 1] == 5 && mxgepr >= 7) {
      for (int k : {6, 7}) {
        if (w[k - 1] > 1e-10) {
          d = std::min(d, w[k - 1]);
          given = true;
        }
      }
    } else if (mgetyp[g - 1] == 9) {
      int npt = 0, nseg = 0;
      ARBGEO(const_cast<double*>(w), points.data(), thick.data(), pairs.data(), npt, nseg, 2);
      for (int k = 0; k < nseg; ++k) {
        if (thick[k] > 1e-10) {
          d = std::min(d, thick[k]);
          given = true;
        }
      }
    }
  }
  return given ? d / 10.0 : kCoincident;
}

}  // namespace

int GTMXNP(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, int nnp,
           std::int32_t* count, int lpu) {
  const int unit = std::abs(lpu);
  std::fill(count, count + nnp, 0);
  for (int e = 1; e <= nel; ++e) {
    for (int p = mpmnpc[e - 1]; p < mpmnpc[e]; ++p) {
      const int n = mnpc[p - 1];
      if (n < 1 || n > nnp) {
        write_line(unit, "*** ERROR IN GTMXNP ***");
        write_line(unit, Edit("   Element ").i(e, 8).a(" connected to illegal node: $").i(n, 8).str());
        return 0;
      }
      ++count[n - 1];
    }
  }
  int most = 0;
  for (int n = 1; n <= nnp; ++n) {
    if (count[n - 1] == 0 && lpu >= 0) {
      write_line(unit, detail_i10("   No elements connected to node: ", n));
      return 0;
    }
    most = std::max<int>(most, count[n - 1]);
  }
  return most;
}

void LIB_MERGNP(std::int32_t* iw, double* rw, int iopt, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN LIB_MERGNP ***");
    ierr = -1;
  };
  ModelArrays a(iw, rw, lpu);
  const int nmovnp = a.get("NMOVNP"), neltmp = a.get("NELTMP"), nel = a.get("NEL");
  const int nge = a.get("NGE"), mxgepr = a.get("MXGEPR"), iprint = a.get("IPRINT");
  double tol = a.getr("TOLMRG");
  if (tol < 1e-20) {
    const std::int32_t* mgetyp = a.I("MGETYP");
    const double* tcrgeo = a.R("TCRGEO");
    if (!a.ok()) return fail();
    tol = merge_distance(mgetyp, tcrgeo, nge, mxgepr);
  }
  if (!a.ok() || !a.book("MNSKIP", nmovnp, "SKIP", "IN") || !a.book("MSCRA", nmovnp, "SKIP", "IN"))
    return fail();
  std::int32_t* mnskip = a.I("MNSKIP");
  const double* expcoo = a.R("EXPCOO");
  const std::int32_t* mastel = a.I("MASTEL");
  if (!a.ok()) return fail();
  std::fill(mnskip, mnskip + nmovnp, 0);
  const std::span<std::int32_t> map(mnskip, static_cast<std::size_t>(nmovnp));
  int st = 0;
  if (iopt != 1) {
    if (nmovnp >= 1) MKSKIP(expcoo, 1, nmovnp, tol, map, lpu, st);
  } else {
    for (int e = 1; e <= nel && st == 0; ++e) {
      int first = 0, run = 0, last = 0;
      LOCFST(mastel, first, run, last, nmovnp, e);
      if (first == 0) continue;
      if (run != last) return fail();
      MKSKIP(expcoo, first, last, tol, map, lpu, st);
    }
  }
  if (st != 0) return fail();
  const int kept = NZEROS(mnskip, nmovnp);
  if (iprint == 1) {
    write_line(lpu, " ------------------------------------");
    write_line(lpu, detail_i10(" Size before merge       : ", nmovnp));
    write_line(lpu, detail_i10(iopt == 1 ? " New size within elements: " : " New size whole model    : ",
                               kept));
    write_line(lpu, " ------------------------------------");
  }
  UPDNPC(a.I("MNPCEX"), a.I("MPNPCX"), neltmp, nmovnp, mnskip, a.I("MSCRA"), lpu, st);
  int nnew = 0;
  UPNORE(a.R("EXPCOO"), 3, nmovnp, mnskip, nnew, lpu, st);
  UPNORE(a.R("ETA"), 1, nmovnp, mnskip, nnew, lpu, st);
  UPNORE(a.R("YZLOC"), 2, nmovnp, mnskip, nnew, lpu, st);
  UPNOIN(a.I("MASTEL"), 1, nmovnp, mnskip, nnew, lpu, st);
  UPNOIN(a.I("MTBOUN"), 1, nmovnp, mnskip, nnew, lpu, st);
  if (!a.ok() || st != 0) return fail();
  a.put("NMOVNP", kept);
  if (!a.release("MSCRA", "CLEAN") || !a.release("MNSKIP", "CLEAN") || !a.ok()) return fail();
}

void KMB_WriMovie(int unit, int npart, const std::int32_t* mpart, int nmovnp,
                  const double* expcoo, int npoly, const std::int32_t* mnpcex,
                  const std::int32_t* mpnpcx) {
  write_line(unit, Edit()
                       .i(npart, 8)
                       .i(nmovnp, 8)
                       .i(npoly, 8)
                       .i(npoly >= 1 ? mpnpcx[npoly] - 1 : 0, 8)
                       .str());
  for (int p = 1; p <= npart; ++p)
    write_line(unit, Edit().i(mpart[2 * p - 2], 8).i(mpart[2 * p - 1], 8).str());
  for (int n = 0; n < nmovnp; ++n) {
    Edit line;
    for (int c = 0; c < 3; ++c)
      line.f(static_cast<double>(static_cast<float>(expcoo[3 * n + c])), 12, 5);
    write_line(unit, line.str());
  }
  for (int i = 1; i <= npoly; ++i) {
    std::vector<std::int32_t> nodes(mnpcex + mpnpcx[i - 1] - 1, mnpcex + mpnpcx[i] - 1);
    std::reverse(nodes.begin(), nodes.end());
    if (!nodes.empty()) nodes.back() = -nodes.back();
    merge_write_numbers(unit, nodes);
  }
}

void LIB_FATOPT(std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN LIB_FATOPT ***");
    ierr = -1;
  };
  ModelArrays a(iw, rw, lpu);
  const int nmovnp = a.get("NMOVNP"), neltmp = a.get("NELTMP"), iprint = a.get("IPRINT");
  const int imovpr = a.get("IMOVPR");
  const int lwork = ARFREW(iw) - kRenumberReserve * nmovnp;
  if (!a.ok() || lwork < 1 || !a.book("MSCRA", lwork, "SKIP", "IN") ||
      !a.book("TSCRA", 3 * nmovnp, "SKIP", "RE") || !a.book("NODOPT", nmovnp, "SKIP", "IN"))
    return fail();
  std::int32_t ipct = 100, ipctref = 100, st = 0;
  if (nmovnp >= 1)
    OPTMAN(a.I("NODOPT"), ipct, ipctref, 0, a.I("MNPCEX"), a.I("MPNPCX"), a.I("MSCRA"), neltmp,
           nmovnp, lwork, 2, 6, lpu, st);
  if (!a.ok() || st != 0) return fail();
  if (iprint == 1) {
    write_line(lpu, Edit("  Bandwith before opt. : ").i(ipctref, 8).str());
    write_line(lpu, Edit("  Bandwith after  opt. : ").i(ipct, 8).str());
  }
  if (ipct < ipctref) {
    const std::int32_t* nodopt = a.I("NODOPT");
    std::int32_t* iwork = a.I("MSCRA");
    double* rwork = a.R("TSCRA");
    PRMNIA(1, nmovnp, nodopt, a.I("MTBOUN"), iwork, lpu, st);
    PRMNIA(1, nmovnp, nodopt, a.I("MASTEL"), iwork, lpu, st);
    PRMNRA(3, nmovnp, nodopt, a.R("EXPCOO"), rwork, lpu, st);
    PRMNRA(1, nmovnp, nodopt, a.R("ETA"), rwork, lpu, st);
    PRMNRA(2, nmovnp, nodopt, a.R("YZLOC"), rwork, lpu, st);
    if (!a.ok() || st != 0) return fail();
  }
  if (!a.release("NODOPT", "NOCLEAN") || !a.release("TSCRA", "NOCLEAN") ||
      !a.release("MSCRA", "NOCLEAN"))
    return fail();
  if (imovpr < 1) return;
  // The mesh file: the result prefix with ".mg".
  std::string prefix(256, ' ');
  int cst = 0;
  INT2CH(prefix, a.I("ICRPRE"), 256, lpu, cst);
  if (!a.ok() || cst != 0) return fail();
  prefix.erase(prefix.find_last_not_of(' ') + 1);
  OpenSpec spec;
  spec.file = prefix + ".mg";
  if (unit_open(kMeshFileUnit, spec) != 0) return fail();
  KMB_WriMovie(kMeshFileUnit, a.get("NPART"), a.I("MPART"), nmovnp, a.R("EXPCOO"),
               a.get("NPOLY"), a.I("MNPCEX"), a.I("MPNPCX"));
  unit_close(kMeshFileUnit);
  if (!a.ok()) return fail();
}

void MKSHLL(std::int32_t* iw, double* rw, int lpu, int& ierr) {
  auto fail = [&](std::string_view step) {
    write_line(lpu, "***        ERROR IN MKSHLL       ***");
    if (!step.empty()) write_line(lpu, step);
    ierr = -1;
  };
  int st = 0;
  MKSHL1(iw, rw, lpu, st);
  if (st != 0) return fail("*** ERROR RETURN FROM  *MKSHL1*  ***");
  LIB_MERGNP(iw, rw, 0, lpu, st);
  if (st != 0) return fail("*** ERROR RETURN FROM  *LIB_MERGNP*  ***");
  ModelArrays a(iw, rw, lpu);
  if (a.get("NELTMP") > a.get("MXELM")) return fail("");
  const int npoly = a.get("NPOLY");
  a.put("NELTMP", npoly);
  if (!a.ok()) return fail("");
  LIB_FATOPT(iw, rw, lpu, st);
  if (st != 0) return fail("*** ERROR RETURN FROM  *LIB_FATOPT*  ***");
  const int nmovnp = a.get("NMOVNP");
  if (!a.book("MNPONP", nmovnp, "STRU", "IN")) return fail("");
  const int mxponp = GTMXNP(a.I("MNPCEX"), a.I("MPNPCX"), npoly, nmovnp, a.I("MNPONP"), lpu);
  if (!a.ok() || mxponp == 0) return fail("");
  a.put("MXPONP", mxponp);
  const int nids = std::max(nmovnp, npoly);
  if (!a.book("MPONP", nmovnp * mxponp, "STRU", "IN") || !a.book("MSCRA", nids, "SKIP", "IN"))
    return fail("");
  std::int32_t* ids = a.I("MSCRA");
  if (!a.ok()) return fail("");
  for (int k = 0; k < nids; ++k) ids[k] = k + 1;
  MKELNP(a.I("MNPCEX"), a.I("MPNPCX"), npoly, nmovnp, mxponp, a.I("MNPONP"), a.I("MPONP"), ids,
         ids, lpu, st);
  if (!a.ok() || st != 0) return fail("*** ERROR RETURN FROM  *MKELNP*  ***");
  if (!a.release("MSCRA", "CLEAN")) return fail("");
}

}  // namespace zanto
