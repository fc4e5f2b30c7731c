// The compact load list of the model: sizing and building.
#include "loads/compact_load_list.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/record_processing.h"
#include "loads/compact_load_store.h"

namespace zanto {

namespace {

constexpr int kCompactLoadListBeam = 15;
constexpr int kBufferWords = 10 + 256;
constexpr int kErrorLevel = -1;

// An array that is booked and holds storage.
bool exists(std::int32_t* iwa, std::string_view name) {
  std::int32_t err = 0, num = 0;
  ARNUMB(iwa, name, num, 0, err);
  if (err != 0 || num == 0) return false;
  return ArStat(iwa, name, 0, err) == 3 && err == 0;
}

// The counts and the sources of the list, found afresh after any booking.
struct ListSources {
  std::int32_t* mstru = nullptr;
  int NNP = 0, NEL = 0, NLDCS = 0, MXTPEL = 3, LpuErr = 0;
  bool input_form = false;
  std::int32_t kinds[6] = {1, 1, 1, 1, 0, 0};
  const double *nodal = nullptr, *beam = nullptr, *other = nullptr, *gravity = nullptr;
  const double *temperature = nullptr, *pressure = nullptr;
  const std::int32_t *MLOTYP = nullptr, *MELTYP = nullptr, *MADOF = nullptr;
};

void read_counts(std::int32_t* iwa, int lpu, ListSources& s, int& st) {
  s.mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return;
  s.NNP = GTSTRU(s.mstru, "NNP", lpu, st);
  s.NEL = GTSTRU(s.mstru, "NEL", lpu, st);
  s.NLDCS = GTSTRU(s.mstru, "NLDCS", lpu, st);
  s.LpuErr = GTSTRU(s.mstru, "LpuErr", lpu, st);
  s.MXTPEL = GTSTRU(s.mstru, "MXTPEL", lpu, st);
  if (s.MXTPEL < 1) s.MXTPEL = 3;
  s.input_form = exists(iwa, "CONLOA");
  if (!s.input_form) s.kinds[4] = s.kinds[5] = 1;
}

// The source pointers: the input form as stored, the working form from its
// load case 1 (behind the block of the current step; GLOADI has none).
void find_sources(std::int32_t* iwa, double* rwa, int lpu, ListSources& s, int& st) {
  const auto ra = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  const auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  s.MLOTYP = ia("MLOTYP");
  s.MELTYP = ia("MELTYP");
  s.MADOF = ia("MADOF");
  const std::ptrdiff_t nnp = s.NNP, nel = s.NEL;
  if (s.input_form) {
    s.nodal = ra("CONLOA");
    s.beam = ra("DISLOA");
    s.other = ra("SURLOA");
    s.gravity = ra("VOLMLO");
    s.temperature = s.pressure = s.gravity;
    return;
  }
  const double* c = ra("CLOADI");
  const double* d = ra("DLOADI");
  const double* t = ra("TEMPI");
  const double* p = ra("PRESSI");
  s.gravity = ra("GLOADI");
  if (st != 0) return;
  s.nodal = c + 6 * nnp;
  s.beam = s.other = d + 6 * nel;
  s.temperature = t + s.MXTPEL * nel;
  s.pressure = p + nel;
}

void count(const ListSources& s, int lpu, int& nloa, int& nwords) {
  int unused = 0;
  NLDCNT(s.NLDCS, s.NEL, s.NNP, s.MXTPEL, s.nodal, s.beam, s.other, s.gravity, s.temperature,
         s.pressure, s.kinds, s.MLOTYP, s.MADOF, nloa, nwords, s.MELTYP, lpu, unused);
}

// Books MADOF when absent and gives every node six degrees of freedom
// unless it already starts at 1.
void ensure_madof(std::int32_t* iwa, int nnp, int lpu, int& st) {
  std::int32_t pos = 0;
  if (!exists(iwa, "MADOF")) {
    ARBOOK(iwa, "MADOF", pos, nnp + 1, "STRU", "IN", lpu, st);
    if (st != 0) return;
  }
  std::int32_t* madof = int_array_at(iwa, "MADOF", lpu, st);
  if (st != 0 || madof[0] == 1) return;
  madof[0] = 1;
  for (int i = 1; i <= nnp; ++i) madof[i] = madof[i - 1] + 6;
}

// Writes the collected lines of a message buffer on lpu, one line each.
void write_buffer(const std::int32_t* buf, int lpu) {
  if (buf[2] == 0 || buf[4] <= buf[3]) return;
  std::string text(static_cast<std::size_t>(buf[4] - buf[3]), ' ');
  MSGSTO(const_cast<std::int32_t*>(buf), 0, text, "Flush");
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    std::string line = text.substr(from, to - from);
    if (!line.empty() && line.back() == '\0') line.pop_back();
    say(lpu, line);
    from = to + 1;
  }
}

}  // namespace

void Inp_2051(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ierr = 0;
  int st = 0;
  ListSources s;
  read_counts(iwa, lpu, s, st);
  if (st == 0) ensure_madof(iwa, s.NNP, lpu, st);
  if (st == 0) find_sources(iwa, rwa, lpu, s, st);
  if (st != 0) {
    say(lpu, "");
    say(lpu, "  *** ERROR IN Inp_2051       ***");
    ierr = -1;
    return;
  }
  int nloa = 0, nwords = 0;
  count(s, lpu, nloa, nwords);
  if (!s.input_form) {
    // Gravity is turned into element loads by data generation, one set a
    // non-zero component; the first set is already counted as gravity.
    int comps = 0;
    for (int lc = 1; lc <= s.NLDCS; ++lc) comps += NNZV3(lc, s.gravity);
    const int sets = std::max(comps - 1, 0);
    nloa += (s.NNP + s.NEL) * sets;
    nwords += 6 * (s.NNP + s.NEL) * sets;
    const std::int32_t* melmod = int_array_at(iwa, "MELMOD", lpu, st);
    bool modelled_beam = false;
    for (int e = 0; st == 0 && e < s.NEL && !modelled_beam; ++e)
      modelled_beam = melmod[e] >= 1 && s.MELTYP[e] == kCompactLoadListBeam;
    if (modelled_beam) {
      nloa += s.NNP * s.NLDCS;
      nwords += 6 * s.NNP * s.NLDCS;
    }
  }
  PTSTRU(s.mstru, "NwLoArr", nloa, lpu, st);
  PTSTRU(s.mstru, "NwTLoa", nwords, lpu, st);
  // These are fresh counts: the sizes that the array allocation put before
  // (NwLoPut, NwTLPut, from which it knows a size that already holds its
  // room) no longer stand, even where a count happens to equal one of them.
  PTSTRU(s.mstru, "NwLoPut", -1, lpu, st);
  PTSTRU(s.mstru, "NwTLPut", -1, lpu, st);
  if (st != 0) {
    say(lpu, "");
    say(lpu, "  *** ERROR IN Inp_2051       ***");
    ierr = -1;
  }
}

void Inp_2050(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ierr = 0;
  std::vector<std::int32_t> buf(kBufferWords, 0);
  buf[0] = kMessageBufferMarker;
  buf[1] = kBufferWords;
  buf[3] = buf[4] = 11;
  const auto fail = [&](std::string_view reason) {
    std::string text = "*** ERROR IN Inp_2050       ***";
    if (!reason.empty()) text += "\n" + std::string(reason);
    MSGSTO(buf.data(), kErrorLevel, text, "Store");
    int st = 0;
    const std::int32_t* names = int_array_at(iwa, "ICERRFIL", 0, st);
    std::int32_t* mstru = int_array_at(iwa, "MSTRU", 0, st);
    if (st == 0) {
      int copy = 0;
      MSG_1020(names, GTSTRU(mstru, "LpuErr", 0, st), buf.data(), copy);
    }
    write_buffer(buf.data(), lpu);
    ierr = -1;
  };
  constexpr std::string_view kAlloc = "*** Final Alloc/GtIp        ***";

  int st = 0;
  ListSources s;
  read_counts(iwa, lpu, s, st);
  if (st == 0) ensure_madof(iwa, s.NNP, lpu, st);
  if (st == 0) find_sources(iwa, rwa, lpu, s, st);
  if (st != 0) return fail(kAlloc);
  int nloa = 0, nwords = 0;
  count(s, lpu, nloa, nwords);

  int NwLoArr = nloa, NwTLoa = nwords;
  if (!exists(iwa, "MPLOADS")) {
    PTSTRU(s.mstru, "NwLoArr", nloa, lpu, st);
    PTSTRU(s.mstru, "NwTLoa", nwords, lpu, st);
    std::int32_t pos = 0;
    ARBOOK(iwa, "MPLOADS", pos, s.NLDCS + 1, "STRU", "IN", lpu, st);
    ARBOOK(iwa, "MLOANOS", pos, std::max(nloa, 1), "STRU", "IN", lpu, st);
    ARBOOK(iwa, "MLOADTYP", pos, std::max(nloa, 1), "STRU", "IN", lpu, st);
    ARBOOK(iwa, "MPTLOA", pos, nloa + 1, "STRU", "IN", lpu, st);
    ARBOOK(iwa, "TLOA", pos, std::max(nwords, 1), "STRU", "RE", lpu, st);
    if (st != 0) return fail(kAlloc);
    // The bookings may have moved the sources.
    read_counts(iwa, lpu, s, st);
    find_sources(iwa, rwa, lpu, s, st);
    if (st != 0) return fail(kAlloc);
  } else {
    NwLoArr = GTSTRU(s.mstru, "NwLoArr", lpu, st);
    NwTLoa = GTSTRU(s.mstru, "NwTLoa", lpu, st);
    if (st != 0) return fail(kAlloc);
    if (NwLoArr < nloa) return fail("*** iTest1 Lt NwLoArr       ***");
    if (NwTLoa < nwords) return fail("*** iTest2 Lt NwTLOAr       ***");
  }
  const auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  std::int32_t* mploads = ia("MPLOADS");
  std::int32_t* mloanos = ia("MLOANOS");
  std::int32_t* mloadtyp = ia("MLOADTYP");
  std::int32_t* mptloa = ia("MPTLOA");
  double* tloa = real_array_at(iwa, rwa, "TLOA", lpu, st);
  if (st != 0) return fail(kAlloc);
  int fill = 0;
  LOA_0102(s.NLDCS, s.NEL, s.NNP, s.MXTPEL, s.nodal, s.beam, s.other, s.gravity, s.temperature,
           s.pressure, s.kinds, s.MLOTYP, s.MADOF, NwLoArr, NwTLoa, mploads, mloanos, mloadtyp,
           mptloa, tloa, s.MELTYP, buf.data(), fill);
  if (fill != 0) fail("");
}

}  // namespace zanto
