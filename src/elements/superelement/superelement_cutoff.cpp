// Cut-off of a region of the shell model (see superelement_cutoff.h).
#include "elements/superelement/superelement_cutoff.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/views.h"
#include "data/model_array_access.h"
#include "input/keyword_records.h"
#include "model/element_node_tables.h"
#include "model/passive_load_transfer.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Region code of the cut-off: a sector about the member axis (x) between two
// stations, elements in it removed.
constexpr double kCutOffRegion = -5.0;

// Reads `count` reals from the terminal in free format (blanks or commas
// between values, over as many lines as it takes). False at the end of the
// input or on a value that is not a number.
bool read_reals(int count, double* values) {
  int got = 0;
  std::string line;
  while (got < count) {
    if (unit_read_line(kUnitTerminalIn, line) < 0) return false;
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream in(line);
    std::string token;
    while (got < count && in >> token) {
      char* end = nullptr;
      const double v = std::strtod(token.c_str(), &end);
      if (end == token.c_str() || *end != '\0') return false;
      values[got++] = v;
    }
  }
  return true;
}

}  // namespace

void SKPCHG(int& nel, int& nnp, int mxelnp, const std::int32_t* mskpel, std::int32_t* melgeo,
            std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* mnpex, std::int32_t* melnp,
            std::int32_t* mnelnp, std::int32_t* melex, std::int32_t* meltyp,
            std::int32_t* melmat, std::int32_t* melloc, std::int32_t* melecc,
            std::int32_t* nboun, double* tcoord, int lpu, int& ierr) {
  const int nel_old = nel, nnp_old = nnp;
  const int nwords_old = nel_old >= 1 ? mpmnpc[nel_old] - 1 : 0;
  // 1. The kept elements move up; their nodes become outside numbers.
  std::vector<int> uses(static_cast<std::size_t>(nnp_old) + 1, 0);
  int kept = 0, word = 1;
  for (int e = 1; e <= nel_old; ++e) {
    if (mskpel[e - 1] == 1) continue;
    ++kept;
    const int from = mpmnpc[e - 1], to = mpmnpc[e];
    melex[kept - 1] = melex[e - 1];
    meltyp[kept - 1] = meltyp[e - 1];
    melmat[kept - 1] = melmat[e - 1];
    melloc[kept - 1] = melloc[e - 1];
    melgeo[kept - 1] = melgeo[e - 1];
    mpmnpc[kept - 1] = word;
    for (int at = from; at < to; ++at, ++word) {
      const int node = mnpc[at - 1];
      if (node >= 1 && node <= nnp_old) ++uses[static_cast<std::size_t>(node)];
      mnpc[word - 1] = node >= 1 && node <= nnp_old ? mnpex[node - 1] : 0;
      melecc[word - 1] = melecc[at - 1];
    }
  }
  mpmnpc[kept] = word;
  // 2. Nodes no kept element uses are dropped; the others move up.
  int nodes = 0;
  for (int i = 1; i <= nnp_old; ++i) {
    if (uses[static_cast<std::size_t>(i)] == 0) continue;
    ++nodes;
    mnpex[nodes - 1] = mnpex[i - 1];
    std::copy(nboun + 6 * std::ptrdiff_t(i - 1), nboun + 6 * std::ptrdiff_t(i),
              nboun + 6 * std::ptrdiff_t(nodes - 1));
    std::copy(tcoord + 3 * std::ptrdiff_t(i - 1), tcoord + 3 * std::ptrdiff_t(i),
              tcoord + 3 * std::ptrdiff_t(nodes - 1));
  }
  // 3. Node lists back to the new node numbers.
  std::unordered_map<int, int> node_of;
  for (int i = nodes; i >= 1; --i) node_of[mnpex[i - 1]] = i;
  for (int e = 1; e <= kept; ++e) {
    for (int at = mpmnpc[e - 1]; at < mpmnpc[e]; ++at) {
      const auto f = node_of.find(mnpc[at - 1]);
      if (f == node_of.end()) {
        write_line(kUnitTerminalOut, Edit("*zero node for elem:").i(melex[e - 1], 10).str());
        mnpc[at - 1] = 0;
      } else {
        mnpc[at - 1] = f->second;
      }
    }
  }
  // 4. The freed entries at the end are cleared; the elements at each node
  // are listed again.
  for (int e = kept + 1; e <= nel_old; ++e) {
    melex[e - 1] = meltyp[e - 1] = melmat[e - 1] = melloc[e - 1] = melgeo[e - 1] = 0;
    mpmnpc[e] = 0;
  }
  for (int w = word; w <= nwords_old; ++w) mnpc[w - 1] = melecc[w - 1] = 0;
  for (int i = nodes + 1; i <= nnp_old; ++i) {
    mnpex[i - 1] = 0;
    std::fill(nboun + 6 * std::ptrdiff_t(i - 1), nboun + 6 * std::ptrdiff_t(i), 0);
    std::fill(tcoord + 3 * std::ptrdiff_t(i - 1), tcoord + 3 * std::ptrdiff_t(i), 0.0);
  }
  nel = kept;
  nnp = nodes;
  int st = 0;
  MKELNP(mnpc, mpmnpc, nel, nnp, mxelnp, mnelnp, melnp, melex, mnpex, lpu, st);
  if (st != 0) {
    write_line(lpu, "*** ERROR IN SKPCHG ***");
    --ierr;
  }
}

void LIMMOD(int& nel, int& nnp, int mxelnp, const double* cutoff, std::int32_t* mskpel,
            std::int32_t* melgeo, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* mnpex,
            std::int32_t* melnp, std::int32_t* mnelnp, std::int32_t* melex, std::int32_t* meltyp,
            std::int32_t* melmat, std::int32_t* melloc, std::int32_t* melecc, std::int32_t* nboun,
            double* tcoord, const double* ecc, const std::int32_t*, int, const double*, int lpu,
            int& ierr) {
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN LIMMOD ***");
    --ierr;
  };
  // Region codes of magnitude below 100 are the regions of MKSKP2.
  if (std::abs(nint(cutoff[0])) >= 100) return fail();
  int st = 0;
  MKSKP2(cutoff, nel, mnpc, mpmnpc, melecc, tcoord, ecc, mskpel, lpu, st);
  if (st != 0) return fail();
  if (std::none_of(mskpel, mskpel + nel, [](std::int32_t m) { return m == 1; })) return;
  SKPCHG(nel, nnp, mxelnp, mskpel, melgeo, mnpc, mpmnpc, mnpex, melnp, mnelnp, melex, meltyp,
         melmat, melloc, melecc, nboun, tcoord, lpu, st);
  if (st != 0) return fail();
}

void KMB_CutOff(std::int32_t* iwl, double* rwl, int& nel, int& nnp, int mxelnp, int ntied,
                int nsup, const double* xsup, int lpu, int& ierr) {
  ModelArrays m(iwl, rwl, lpu);
  auto fail = [&] { ierr = -1; };
  // 1. The region from the terminal.
  double region[5] = {kCutOffRegion, 0.0, 0.0, 0.0, 0.0};
  unit_write_prompt(kUnitTerminalOut, "Give CutOff Coord, x1,x2, phi1, phi2 :  ");
  if (!read_reals(4, region + 1)) {
    write_line(kUnitTerminalOut, "");
    write_line(lpu, " *** No cut-off region given at the terminal");
    return fail();
  }
  // 2. The end-beam slots and the super nodes set aside; the outside numbers
  // kept for the look-up of step 5.
  const int nnp_all = nnp;
  nel -= ntied;
  nnp -= nsup;
  const std::int32_t* mnpex0 = m.I("MNPEX");
  if (!m.ok()) return fail();
  const std::vector<std::int32_t> outside(mnpex0, mnpex0 + nnp_all);
  // 3-4. Marks and removal.
  if (!m.book("MSKPEL", std::max(nel, 1), "SCRA", "IN")) return fail();
  int st = 0;
  LIMMOD(nel, nnp, mxelnp, region, m.I("MSKPEL"), m.I("MELGEO"), m.I("MNPC"), m.I("MPMNPC"),
         m.I("MNPEX"), m.I("MELNP"), m.I("MNELNP"), m.I("MELEX"), m.I("MELTYP"), m.I("MELMAT"),
         m.I("MELLOC"), m.I("MELECC"), m.I("NBOUN"), m.R("TCOORD"),
         m.size("ECC") > 0 ? m.R("ECC") : nullptr, m.I("MGETYP"), m.get("MXGEPR"), m.R("TCRGEO"),
         lpu, st);
  if (st != 0 || !m.ok() || !m.release("MSKPEL", "NOCLEAN")) return fail();
  // 5. Every kept mesh node takes its TCOLOC row from its old place.
  std::unordered_map<int, int> old_place;
  for (int i = static_cast<int>(outside.size()); i >= 1; --i)
    old_place[outside[static_cast<std::size_t>(i - 1)]] = i;
  double* tcoloc = m.R("TCOLOC");
  std::int32_t* mnpex = m.I("MNPEX");
  std::int32_t* nboun = m.I("NBOUN");
  double* tcoord = m.R("TCOORD");
  if (!m.ok()) return fail();
  const std::vector<double> tcoloc0(tcoloc, tcoloc + 3 * std::ptrdiff_t(nnp_all));
  std::fill(tcoloc, tcoloc + 3 * std::ptrdiff_t(nnp_all), 0.0);
  for (int i = 1; i <= nnp; ++i) {
    const auto f = old_place.find(mnpex[i - 1]);
    if (f == old_place.end()) continue;
    std::copy(tcoloc0.begin() + 3 * std::ptrdiff_t(f->second - 1),
              tcoloc0.begin() + 3 * std::ptrdiff_t(f->second), tcoloc + 3 * std::ptrdiff_t(i - 1));
  }
  // 6. The end-beam slots again, and the super nodes behind the kept nodes
  // with their own outside numbers (unique: above every mesh node's).
  nel += ntied;
  for (int k = 1; k <= nsup; ++k) {
    const int j = nnp + k;
    std::copy(xsup + 3 * std::ptrdiff_t(k - 1), xsup + 3 * std::ptrdiff_t(k),
              tcoord + 3 * std::ptrdiff_t(j - 1));
    std::fill(nboun + 6 * std::ptrdiff_t(j - 1), nboun + 6 * std::ptrdiff_t(j), 4);
    mnpex[j - 1] = outside[static_cast<std::size_t>(nnp_all - nsup + k - 1)];
  }
  nnp += nsup;
  double* tcoor0 = m.R("TCOOR0");
  if (!m.ok()) return fail();
  std::copy(tcoord, tcoord + 3 * std::ptrdiff_t(nnp), tcoor0);
}

}  // namespace zanto
