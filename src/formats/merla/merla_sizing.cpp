// MERLA structure sizing: the load cases of the MERLA load records
// (MrlLoa_Siz) and the refusal of QAF structure records in a MERLA model
// (MRLMIX).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_parameters.h"
#include "formats/sizing_structure.h"
#include "formats/sizing_structure_internal.h"
#include "input/input_record_store.h"
#include "platform/edit.h"

namespace zanto {

using namespace sizing_structure;

// ============================================================== MrlLoa_Siz

void MrlLoa_Siz(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
                const std::int32_t* ifirst, const std::int32_t* ilast, int ipos,
                std::int32_t* ildcs, int nmax, int lpu, int& ierr) {
  static_cast<void>(nocc);
  static_cast<void>(ifirst);
  static_cast<void>(ilast);
  if (nmax < 0) nmax = 0;

  // The used part of the list ends at its first 0 entry; a list without a 0
  // entry is full. The largest number listed, at least 0.
  int used = nmax;
  for (int k = 0; k < nmax; ++k) {
    if (ildcs[k] == 0) {
      used = k;
      break;
    }
  }
  std::int32_t mx = 0;
  for (int k = 0; k < nmax; ++k) mx = std::max(mx, ildcs[k]);
  // Every number of the whole list, for the lookups.
  std::vector<std::int32_t> sorted(ildcs, ildcs + nmax);
  std::sort(sorted.begin(), sorted.end());

  // The load-case number of a record: the first value, the fourth for
  // AMDLOAD; 0 means the record carries none. A prescribed boundary motion
  // (BNDISPL) is a load case of its own, as the nodal loads are.
  std::array<std::uint8_t, kIdentifierSlots + 1> value_of{};
  for (std::string_view name : {"BEUSLO", "BEISTE", "BNWALO", "BEWALO1", "BGRAV", "BNLOAD",
                                "BELOAD1", "BNDISPL"}) {
    value_of[static_cast<std::size_t>(slot_of(name))] = 1;
  }
  value_of[static_cast<std::size_t>(slot_of("AMDLOAD"))] = 4;
  value_of[0] = 0;

  bool full = false;
  const int walked = walk_store(rwa, ipos, lpu, [&](const RecordCursor& r) {
    const int k = value_of[static_cast<std::size_t>(r.slot())];
    if (k == 0 || r.n() < k) return true;
    const std::int32_t lc = r.iv(k);
    if (!std::binary_search(sorted.begin(), sorted.end(), lc)) {
      if (used >= nmax) {
        full = true;
        return false;
      }
      // The entry taken over was a 0 of the unused part.
      const auto zero = std::lower_bound(sorted.begin(), sorted.end(), ildcs[used]);
      sorted.erase(zero);
      ildcs[used++] = lc;
      sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), lc), lc);
    }
    mx = std::max(mx, lc);
    return true;
  });
  if (full) {
    error_line(lpu, "MrlLoa_Siz");
    put(lpu, Edit("      Too many LoadCases. Max =").i(nmax, 10).str());
    ierr -= 1;
    return;
  }
  if (walked != 0) {
    error_line(lpu, "MrlLoa_Siz");
    ierr -= 1;
    return;
  }
  int st = 0;
  PTSTRU(mstru, "NLDCS", used, lpu, st);
  PTSTRU(mstru, "MXLDCX", mx, lpu, st);
  if (st != 0) {
    error_line(lpu, "MrlLoa_Siz");
    ierr -= 1;
  }
}

// ============================================================== MRLMIX

void MRLMIX(const std::int32_t* nocc, int lto, int lpu, int& ierr) {
  struct Pair {
    std::string_view qaf;
    std::string_view merla;  // empty: not available for MERLA input
  };
  static constexpr Pair kPairs[] = {
      {"NODE", "GNODE and GCOORD and BNBCD"},
      {"BEAM", "GELMNT1 and GELREF1"},
      {"MEMBRANE", "GELMNT1 and GELREF1"},
      {"ELPLCURV", "MISOPL"},
      {"HYPELAST", "MISOPL"},
      {"NODEMASS", "BNMASS"},
      {"SPRNG2GR", "GELMNT1 and GELREF1"},
      {"QUADSHEL", "GELMNT1 and GELREF1"},
      {"TRISHELL", "GELMNT1 and GELREF1"},
      {"REFINE", ""},
      {"BANANA", ""},
      {"PIPE", "GPIPE  ."},
      {"BOX", "GBOX"},
      {"IHPROFIL", "GIORH"},
      {"PLTHICK", "GELTH"},
      {"LSECTION", "GLSEC"},
      {"GENBEAM", "GBEAMG"},
      {"SPRIDIAG", "MGSPRNG"},
      {"SPRIFULL", "MGSPRNG"},
      {"ECCENT", "GECCEN"},
      {"NODTRANS", "BNTRCOS"},
      {"UNITVEC", "GUNIVEC"},
  };
  int st = 0;
  for (const Pair& p : kPairs) {
    if (GTNOCC(p.qaf, nocc, lpu, st) < 1) continue;
    error_line(lpu, "MRLMIX");
    for (int unit : {lpu, lto}) {
      put(unit, "");
      put(unit, "");
      put(unit, "   MERLA and QAF input are mixed !!            ");
      put(unit, "   Data given under QAF   identifier:  *" + trimmed(p.qaf) + "* ");
      if (p.merla.empty()) {
        put(unit, "   is not available for MERLA input.          ");
      } else {
        put(unit, "   must be given under                        ");
        put(unit, "   MERLA identifier(s)              :  *" + trimmed(p.merla) + "* ");
      }
    }
    ierr -= 1;
    return;
  }
  if (st != 0) {
    error_line(lpu, "MRLMIX");
    ierr -= 1;
  }
}

}  // namespace zanto
