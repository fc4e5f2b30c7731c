// The compact load store: counting, filling, and the copy of the load-input
// error file into the message store.
#include "loads/compact_load_store.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "input/file_prompts.h"
#include "numerics/value_checks.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kSmall = 1.0e-9;
constexpr int kBeam = 15;
constexpr int kCompactLoadStoreErrorLevel = -1;

// One loaded item: its node or element number (0 for gravity), its code, its
// values and their number.
struct Item {
  int number;
  int code;
  const double* values;
  int words;
};

struct Sources {
  int NLDCS, NEL, NNP, MXTPEL;
  const double *nodal, *beam, *other, *gravity, *temperature, *pressure;
  const std::int32_t *kinds, *MLOTYP, *MADOF, *MELTYP;
};

int beam_code(int lotyp) { return lotyp == 1 ? 22 : 21; }

int other_code(int lotyp) {
  if (lotyp == 1) return 32;
  if (lotyp == 2) return 31;
  return 33;
}

// Visits the loaded items of load case lc in store order; both the counter
// and the filler walk through here, so the counts are exactly the needs.
template <class F>
void visit_case(const Sources& s, int lc, F&& take) {
  const std::ptrdiff_t nnp = s.NNP, nel = s.NEL, k = lc - 1;
  const auto on = [&](int kind) { return s.kinds[kind - 1] != 0; };
  const std::int32_t* lotyp = s.MLOTYP + k * nel;
  if (on(1)) {
    const double* block = s.nodal + k * 6 * nnp;
    for (int n = 1; n <= s.NNP; ++n) {
      const double* v = block + (n - 1) * 6;
      if (Chk_AllSmall(v, 6, kSmall)) continue;
      int words = s.MADOF[n] - s.MADOF[n - 1];
      if (words < 0) words = 0;
      if (words > 6) words = 6;
      take(Item{n, 11, v, words});
    }
  }
  if (on(2)) {
    const double* block = s.beam + k * 6 * nel;
    for (int e = 1; e <= s.NEL; ++e) {
      if (s.MELTYP[e - 1] != kBeam) continue;
      const double* v = block + (e - 1) * 6;
      if (Chk_AllSmall(v, 6, kSmall)) continue;
      take(Item{e, beam_code(lotyp[e - 1]), v, 6});
    }
  }
  if (on(3)) {
    const double* block = s.other + k * 6 * nel;
    for (int e = 1; e <= s.NEL; ++e) {
      if (s.MELTYP[e - 1] == kBeam) continue;
      const double* v = block + (e - 1) * 6;
      if (Chk_AllSmall(v, 4, kSmall)) continue;
      take(Item{e, other_code(lotyp[e - 1]), v, 4});
    }
  }
  if (on(4)) {
    const double* v = s.gravity + k * 3;
    if (!Chk_AllSmall(v, 3, kSmall)) take(Item{0, 51, v, 3});
  }
  if (on(5)) {
    const std::ptrdiff_t per = s.MXTPEL;
    const int words = s.MXTPEL < 3 ? s.MXTPEL : 3;
    const double* block = s.temperature + k * per * nel;
    for (int e = 1; e <= s.NEL; ++e) {
      const double* v = block + (e - 1) * per;
      if (Chk_AllSmall(v, words, kSmall)) continue;
      take(Item{e, 41, v, words});
    }
  }
  if (on(6)) {
    const double* block = s.pressure + k * nel;
    for (int e = 1; e <= s.NEL; ++e) {
      const double* v = block + (e - 1);
      if (Chk_AllSmall(v, 1, kSmall)) continue;
      take(Item{e, 61, v, 1});
    }
  }
}

void store_error(std::int32_t* msg, std::string text) {
  MSGSTO(msg, kCompactLoadStoreErrorLevel, text, "Store");
}

}  // namespace

void NLDCNT(int NLDCS, int NEL, int NNP, int MXTPEL, const double* nodal, const double* beam,
            const double* other, const double* gravity, const double* temperature,
            const double* pressure, const std::int32_t* kinds, const std::int32_t* MLOTYP,
            const std::int32_t* MADOF, int& nloa, int& nwords, const std::int32_t* MELTYP, int,
            int&) {
  const Sources s{NLDCS,   NEL,         NNP,      MXTPEL, nodal,  beam,  other,
                  gravity, temperature, pressure, kinds,  MLOTYP, MADOF, MELTYP};
  nloa = 0;
  nwords = 0;
  for (int lc = 1; lc <= NLDCS; ++lc) {
    visit_case(s, lc, [&](const Item& it) {
      ++nloa;
      nwords += it.words;
    });
  }
}

void LOA_0102(int NLDCS, int NEL, int NNP, int MXTPEL, const double* nodal, const double* beam,
              const double* other, const double* gravity, const double* temperature,
              const double* pressure, const std::int32_t* kinds, const std::int32_t* MLOTYP,
              const std::int32_t* MADOF, int NwLoArr, int NwTLOA, std::int32_t* MPLOADS,
              std::int32_t* MLOANOS, std::int32_t* MLOADTYP, std::int32_t* MPTLOA, double* TLOA,
              const std::int32_t* MELTYP, std::int32_t* msg, int& ierr) {
  ierr = 0;
  const Sources s{NLDCS,   NEL,         NNP,      MXTPEL, nodal,  beam,  other,
                  gravity, temperature, pressure, kinds,  MLOTYP, MADOF, MELTYP};
  int nloa = 0;
  MPLOADS[0] = 1;
  MPTLOA[0] = 1;
  for (int lc = 1; lc <= NLDCS && ierr == 0; ++lc) {
    visit_case(s, lc, [&](const Item& it) {
      if (ierr != 0) return;
      if (nloa + 1 > NwLoArr) {
        ierr = -1;
        store_error(msg, "*** ERROR IN LOA_0102 ***\n" +
                             Edit(" nLoa    : ").i(nloa + 1, 10).str() + "\n" +
                             Edit(" nWLoArr : ").i(NwLoArr, 10).str());
        return;
      }
      const int first = MPTLOA[nloa];
      const std::int64_t next = std::int64_t{first} + it.words;
      if (next > std::int64_t{NwTLOA} + 1) {
        ierr = -1;
        store_error(msg, "*** ERROR IN LOA_0102 ***\n" +
                             Edit(" MPTloa(nLoa+1): ").i(next, 10).str() + "\n" +
                             Edit(" NwTLOA+1      : ").i(std::int64_t{NwTLOA} + 1, 10).str());
        return;
      }
      MLOANOS[nloa] = it.number;
      MLOADTYP[nloa] = it.code;
      for (int w = 0; w < it.words; ++w) TLOA[first - 1 + w] = it.values[w];
      MPTLOA[nloa + 1] = static_cast<std::int32_t>(next);
      ++nloa;
    });
    if (ierr == 0) MPLOADS[lc] = nloa + 1;
  }
}

int NNZV3(int k, const double* V) {
  int n = 0;
  for (int c = 0; c < 3; ++c) {
    if (std::fabs(V[3 * (k - 1) + c]) > kSmall) ++n;
  }
  return n;
}

void MSG_1020(const std::int32_t* names, int lpuerr, std::int32_t* msg, int& ierr) {
  ierr = 0;
  if (lpuerr < 1) return;
  std::string name(256, ' ');
  for (int k = 0; k < 256; ++k) {
    if (names[k] > 32 && names[k] < 256) name[k] = static_cast<char>(names[k]);
  }
  unit_close(lpuerr);
  int open = 0;
  if (name.find_first_not_of(' ') == std::string::npos) {
    open = -1;
  } else {
    OPNNAM(name, lpuerr, 0, open);
  }
  if (open != 0) {
    ierr = -1;
    store_error(msg, "*** ERROR IN MSG_1020  ***");
    return;
  }
  std::string line;
  while (unit_read_line(lpuerr, line) >= 0) {
    if (line.size() > 256) line.resize(256);
    store_error(msg, line);
  }
  unit_close(lpuerr);
}

}  // namespace zanto
