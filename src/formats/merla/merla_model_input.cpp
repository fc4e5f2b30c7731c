// The model of a MERLA interface file, masses and general matrix elements
// (see merla_model_input.h).
#include "formats/merla/merla_model_input.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "formats/merla/merla_loads.h"
#include "formats/merla/merla_readers.h"
#include "formats/qaf/qaf_loads.h"
#include "input/input_record_walk.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "input/small_utilities.h"
#include "loads/input/combined_load_cases.h"
#include "model/number_conversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/soil_services.h"

namespace zanto {

namespace {

// Fixed identifier slots of the mass and general-matrix records.
constexpr int kSlotBemass1 = 44;
constexpr int kSlotBnmass = 73;
constexpr int kSlotAmdstiff = 82;
constexpr int kSlotAmdload = 83;

// Occurrences of a keyword in the store.
int occurs(const std::int32_t* nocc, std::string_view key) {
  const int slot = keyword_slot(key);
  return slot >= 1 ? nocc[slot - 1] : 0;
}

}  // namespace

void REDMRL(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            const std::int32_t* nocc, int& nnp_add, int& nel_add, int& nma_add, int, int lpu,
            int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const ModelSizes& z = sizcom();
  const CapacityLimits& c = maxcom();
  int e = 0;
  auto failed = [&]() {
    if (e == 0 && m.ok()) return false;
    write_line(lpu, " * ERROR   IN ROUTINE REDMRL -  ");
    ierr = -1;
    return true;
  };
  // 1. The counts of the file.
  const int nnpf = z.NNP - z.NSURNP - z.NJNTNP - nnp_add;
  const int nelf = z.NEL - z.NSHELL - z.NJNTNP - nel_add;
  int ngef = z.NGE - z.NJNTNP;
  const int nmaf = z.NMA - m.get("nMaPrJnt") * z.NJOINT - nma_add;
  const int neccf = z.NECC - z.NOLBRA;
  // 2-4. Materials, cross sections, eccentricities.
  MRLMAT(nmaf, ifirst, ilast, rwa, c.MXMAPR, m.I("MEXMAT"), m.I("MATYP"), m.R("TMAPA"), lpu, e);
  if (failed()) return;
  PROGE1(ngef, ifirst, ilast, rwa, c.MXGEPR, m.I("MEXGEO"), m.I("MGETYP"), m.R("TCRGEO"), lpu, e);
  if (failed()) return;
  PROECC(neccf, ifirst, ilast, rwa, m.I("MEXECC"), m.R("ECC"), lpu, e);
  if (failed()) return;
  // 5. Masses.
  int nmass = 0;
  PROMAS(rwa, ifirst, ilast, m.I("MPMASS"), m.R("TNMASS"), c.MXADPR, m.R("ADMA"), m.R("TCOORD"),
         nmass, m.I("MELADD"), nelf, nnpf, m.I("MNPC"), m.I("MPMNPC"), lpu, e);
  if (failed()) return;
  // 6-8. Nodes, elements, masses of mass elements.
  PRONOD(rwa, ifirst, ilast, nnpf, m.I("MNPEX"), m.R("TCOORD"), lpu, e);
  if (failed()) return;
  PROELM(nelf, ifirst, ilast, rwa, m.I("MELTYP"), m.I("MELMAT"), m.I("MELGEO"), m.I("MELECC"),
         m.I("MELLOC"), m.I("MNPC"), m.I("MPMNPC"), m.I("MELEX"), m.I("NBOUN"), nnpf, lpu, e);
  if (failed()) return;
  MrlMas2Nod(nelf, m.I("MELTYP"), m.I("MNPC"), m.I("MPMNPC"), m.I("MELMAT"), m.I("MEXMAT"), nmaf,
             m.I("MATYP"), m.R("TMAPA"), c.MXMAPR, m.R("TNMASS"), lpu, e);
  if (failed()) return;
  // 9. Each node with mass once, in node order.
  nmass = 0;
  MASNOD(m.R("TNMASS"), nnpf, m.I("MPMASS"), nmass, lpu, e);
  if (failed()) return;
  // 10-11. Boundary codes; code 4 is kept for a substructure only.
  PROBOU(rwa, ifirst, ilast, nnpf, m.I("NBOUN"), lpu, e);
  if (failed()) return;
  if (occurs(nocc, "SUBSTRU") == 0) {
    std::int32_t* nboun = m.I("NBOUN");
    if (failed()) return;
    IREPLC(nboun, 6 * z.NNP, 4, 0);
  }
  // 12-15. The MERLA loads, with the element eccentricities as internal
  // numbers in a scratch copy.
  m.I("MLOTYP");
  const int nnploa = m.get("NNPLOA"), nelloa = m.get("NELLOA");
  if (failed()) return;
  if (!m.book("MSCRA", z.NWMNPC, "SKIP", "IN")) {
    e = -1;
    failed();
    return;
  }
  CPYIVA(m.I("MELECC"), m.I("MSCRA"), z.NWMNPC);
  int ival = 0, ipos = 0;
  EXTINT(z.NWMNPC, z.NECC, m.I("MSCRA"), m.I("MEXECC"), ival, ipos, lpu, e);
  if (failed()) return;
  const std::ptrdiff_t nodal = 6 * static_cast<std::ptrdiff_t>(nnploa);
  const std::ptrdiff_t line = 6 * static_cast<std::ptrdiff_t>(nelloa);
  const std::ptrdiff_t temp = static_cast<std::ptrdiff_t>(nelloa) * z.MXTPEL;
  MRLLOA(rwa, ifirst, ilast, z.NLDCS, m.I("MEXLOA"), m.I("MNPEX"), m.I("MELEX"), 0,
         m.R("CLOADI") + nodal, m.R("DLOADI") + line, m.R("DLOADI") + line, m.R("GLOADI"), nnploa,
         nelloa, m.I("MNPC"), m.I("MPMNPC"), m.R("TCOORD"), m.R("TEMPI") + temp, z.MXTPEL,
         m.I("MLOTYP"), m.I("MELTYP"), m.I("MSCRA"), m.R("ECC"), 9, lpu, e);
  if (failed()) return;
  if (!m.release("MSCRA", "CLEAN")) {
    e = -1;
    failed();
    return;
  }
  // 16. General matrix elements.
  PROAMD(z.NAMD, ifirst, ilast, rwa, z.NEL70, z.NMA, m.I("MEXMAT"), m.I("MATYP"), c.MXAMPR,
         c.MXMAPR, m.I("MPTAMD"), m.size("MPTAMD"), m.R("TMAPA"), z.NLDCS, m.I("MEXLOA"),
         m.R("TAMD"), lpu, e);
  if (failed()) return;
  // 17. QAF load records in the MERLA model.
  QAFLOA(rwa, ifirst, ilast, z.NLDCS, m.I("MEXLOA"), m.I("MNPEX"), m.I("MELEX"), m.I("MLOTYP"),
         m.R("CLOADI") + nodal, m.R("DLOADI") + line, m.R("DLOADI") + line, m.R("GLOADI"),
         m.I("MELMAT"), m.I("MELTYP"), m.I("MEXMAT"), z.NMA, m.I("MELGEO"), m.I("MEXGEO"), z.NGE, 2,
         m.I("MNPC"), m.I("MPMNPC"), m.R("TCOORD"), nnploa, nelloa, lpu, e);
  if (failed()) return;
  // 18. Load-case titles.
  if (occurs(nocc, "TDLOAD") > 0) {
    Pro_TDLOAD(z.NLDCS, m.I("MEXLOA"), m.I("ICLOTY"), m.get("LABLEN"), m.I("ICFILE"),
               m.get("LRUFEM"), lpu, e);
    if (failed()) return;
  }
  // 19. Combined load cases on the working load arrays.
  if (occurs(nocc, "COMBLOAD") > 0) {
    int nldcs = z.NLDCS;
    Pro_CombLoad(rwa, ifirst, ilast, iwa, rwa, nldcs, nelloa, nnploa, 2, lpu, e);
    if (failed()) return;
    std::int32_t x = 0;
    ARZERO(iwa, "ICLOTY", -1, x);
  }
  // 20-21. Transformations.
  PROTRA(rwa, ifirst, ilast, z.NLC, m.I("MEXLOC"), m.R("ZLOC"), m.R("RNTRAN"), z.NTRANS,
         m.I("MEXTRA"), lpu, e);
  if (failed()) return;
  TRAX2I(z.NEL, z.NLC, z.NTRANS, m.I("MELLOC"), m.I("MEXLOC"), m.I("MELTYP"), m.I("MEXTRA"), lpu,
         e);
  failed();
}

void PROMAS(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* mpmass, double* tnmass, int, double* adma, const double*, int& nmass,
            std::int32_t* meladd, int nelf, int nnpf, const std::int32_t*, const std::int32_t*,
            int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  KeywordRecords mass(kSlotBemass1, ifirst, ilast, rwa);
  while (mass.next()) {
    place.at(mass.pos());
    const int e = mass.ir(2), n = mass.ir(4);
    int px = 5;
    if (mass.r(5) > 0.001 && mass.r(5) - mass.r(6) > 1e-6) {
      px = 6;
      const std::string warn =
          Edit("*Warning! Assuming old BEMASS1 format for element:").i(e, 8).str();
      write_line(lpu, warn);
      write_line(kUnitTerminalOut, warn);
    }
    if (e < 1 || e > nelf) {
      write_line(lpu, Edit(" * ERROR   IN ROUTINE PROMAS - ERROR IN BEMASS1 INPUT")
                          .i(e, 8)
                          .a(" IS OUTSIDE LIMIT")
                          .i(nelf, 8)
                          .str());
      --ierr;
      return;
    }
    // A record that does not hold its n positions and 3n masses is read as
    // far as it goes: the missing values are 0.
    const int points = std::max(n, 0);
    std::vector<double> x(static_cast<std::size_t>(points)), w(3 * x.size());
    for (int k = 0; k < points; ++k) x[static_cast<std::size_t>(k)] = mass.r(px + k);
    for (int k = 0; k < 3 * points; ++k) w[static_cast<std::size_t>(k)] = mass.r(px + points + k);
    meladd[e - 1] = 1;
    int st = 0;
    MACONV(0.0, points, x.data(), w.data(), 0, adma, e, st);
    if (st != 0) {
      place.clear();  // the conversion reports on the terminal only
      ierr = -1;
      return;
    }
  }
  place.clear();
  KeywordRecords node(kSlotBnmass, ifirst, ilast, rwa);
  while (node.next()) {
    place.at(node.pos());
    if (node.n() != 8) {
      write_line(lpu, " * ERROR   IN ROUTINE PROMAS - INCORRECT \"BNMASS\" CARD");
      --ierr;
      return;
    }
    const int j = node.ir(1);
    if (j < 1 || j > nnpf) {
      write_line(lpu, " * ERROR   IN ROUTINE PROMAS - INCORRECT NP NO.");
      --ierr;
      return;
    }
    double* t = tnmass + 6 * static_cast<std::ptrdiff_t>(j - 1);
    for (int k = 0; k < 6; ++k) t[k] += node.r(3 + k);
    // A node is listed once: the list has one place per node.
    if (IPOSIN(j, mpmass, nmass) == 0) mpmass[nmass++] = j;
  }
}

void MASNOD(const double* tnmass, int n, std::int32_t* mpmass, int& count, int, int&) {
  for (int j = 1; j <= n; ++j) {
    const double* t = tnmass + 6 * static_cast<std::ptrdiff_t>(j - 1);
    double sum = 0.0;
    for (int k = 0; k < 6; ++k) sum += t[k];
    if (sum > 1e-10) mpmass[count++] = j;
  }
}

void PROAMD(int namd, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int nel70, int nma, const std::int32_t*, const std::int32_t* matyp, int mxampr,
            int mxmapr, std::int32_t* mptamd, int lmptamd, double* tmapa, int nldcs,
            const std::int32_t* mexloa, double* tamd, int lpu, int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  auto head = [&]() {
    write_line(lpu, " *** ERROR DETECTED IN ROUTINE PROAMD ***");
    ierr = -1;
  };
  auto line = [&](std::string_view text, std::int64_t v) { write_line(lpu, detail_i10(text, v)); };
  auto entry = [&](int k) { return tamd + static_cast<std::ptrdiff_t>(k - 1) * mxampr; };
  std::fill(tamd, tamd + static_cast<std::ptrdiff_t>(mxampr) * std::max(namd, 0), 0.0);
  std::fill(mptamd, mptamd + std::min(10 * std::max(nel70, 0), lmptamd), 0);
  int used = 0;
  auto wrong_count = [&]() {
    head();
    write_line(lpu, "   Incorrect number of AMDxxx cards");
  };
  KeywordRecords stiff(kSlotAmdstiff, ifirst, ilast, rwa);
  while (stiff.next()) {
    place.at(stiff.pos());
    const int n = stiff.n(), ref = stiff.ir(2), ni = stiff.ir(3), nj = stiff.ir(4),
              code = stiff.ir(5);
    // A record longer than an entry is refused like a bad one.
    if (code != 6006 || ref < 1 || ni < 1 || nj < 1 || n > mxampr) {
      head();
      write_line(lpu, "   Error during read of  AMDSTIFF - input: ");
      line("    - Reference number          : ", ref);
      line("    - Internal node no. I       : ", ni);
      line("    - Internal node no. J       : ", nj);
      line("    - Submatr. dimension        : ", code);
      return;
    }
    if (used >= namd) return wrong_count();
    double* d = entry(++used);
    d[0] = 1.0;
    for (int k = 2; k <= n; ++k) d[k - 1] = stiff.r(k);
  }
  place.clear();
  KeywordRecords load(kSlotAmdload, ifirst, ilast, rwa);
  while (load.next()) {
    place.at(load.pos());
    const int f = load.ir(1), ref = load.ir(2), ni = load.ir(3), lc = load.ir(4);
    const bool counted = load.r(5) <= 1.0 && load.r(5) < f - 5;
    const int c = counted ? load.ir(6) : load.ir(5);
    const int from = counted ? 7 : 6;
    const int l = lc >= 1 ? IPOSIN(lc, mexloa, nldcs) : 0;
    // A load case that is not known, or a record shorter than its load count
    // or longer than an entry, is refused like a bad reference.
    if (ref < 1 || ni < 1 || l == 0 || c < 0 || from + c - 1 > load.n() || 5 + c > mxampr) {
      head();
      write_line(lpu, "   Error during read of  AMDLOAD  - INPUT:  ");
      line("    - Reference number          : ", ref);
      line("    - Internal node no. I       : ", ni);
      line("    - Load case no    llc       : ", lc);
      return;
    }
    if (used >= namd) return wrong_count();
    double* d = entry(++used);
    d[0] = 4.0;
    d[1] = ref;
    d[2] = ni;
    d[3] = l;
    d[4] = c;
    for (int k = 0; k < c; ++k) d[5 + k] = load.r(from + k);
  }
  place.clear();
  if (used != namd) return wrong_count();
  auto amatrix = [&]() {
    head();
    write_line(lpu, "   Error during processing of AMATRIX  record");
  };
  int pos = 1;
  for (int mat = 1; mat <= nma; ++mat) {
    if (matyp[mat - 1] != 7) continue;
    double* p = tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
    const int nodes = nint(p[0]), r = nint(p[2]);
    // The references and their pointer list must fit the parameter row.
    if (r < 0 || 12 + 4 * (r - 1) > mxmapr || 4 + r > mxmapr) {
      amatrix();
      line("    - Material reference number :", mat);
      return;
    }
    for (int j = 1; j <= r; ++j) {
      const int type = nint(p[10 + 4 * (j - 1)]), ref = nint(p[11 + 4 * (j - 1)]);
      if (type != 1 && type != 4) {
        amatrix();
        line("   Illegal matrtyp : ", type);
        return;
      }
      p[2 + j] = pos;
      int k = 0;
      for (int q = 1; q <= namd; ++q) {
        const double* d = entry(q);
        if (nint(d[0]) != type || nint(d[1]) != ref) continue;
        if (pos > lmptamd) {
          amatrix();
          line("    - Material reference number :", mat);
          return;
        }
        mptamd[pos - 1] = q;
        ++pos;
        ++k;
      }
      if (k < 1) {
        amatrix();
        line("    - Material reference number :", mat);
        line("    - Not valid MATRTYP         :", type);
        line("      or        MATRREF         :", ref);
        return;
      }
      if (type == 1 && k > nint(nodes * (nodes + 1) / 2.0)) {
        head();
        write_line(lpu, "   Error during processing of AMDSTIFF data");
        line("    - Material reference number :", ref);
        line("    - No. super element nodes   :", nodes);
        line("      Too many AMDSTIFF cards   :", k);
        return;
      }
    }
    p[3 + r] = pos;
  }
}

}  // namespace zanto
