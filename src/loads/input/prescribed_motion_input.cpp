// Prescribed-motion input.
#include "loads/input/prescribed_motion_input.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_input_messages.h"

namespace zanto {

namespace {

constexpr int kMaxSoilNodes = 9999;
constexpr int kVesselElement = 120;
constexpr int kVesselMaterial = 20;

// The nine-digit stored code of six flags and a type of motion.
std::int32_t stored_code(const std::int32_t* flags, int type) {
  std::int32_t code = 0;
  for (int k = 0; k < 6; ++k) code = code * 10 + (flags[k] != 0 ? 1 : 0);
  return code * 1000 + type * 100;
}

}  // namespace

void PDI_DofCode(int code, const double* values_in, std::int32_t* flags, int& count,
                 double* values_out) {
  std::fill(flags, flags + 6, 0);
  count = 0;
  double by_dof[6] = {0, 0, 0, 0, 0, 0};
  // Six digits, most significant first; a code above 999999 leaves a first
  // "digit" of 10 or more.
  int digits[6];
  int rest = code < 0 ? -code : code;
  for (int k = 5; k >= 1; --k) {
    digits[k] = rest % 10;
    rest /= 10;
  }
  digits[0] = rest;
  if (code < 0) {
    count = -1;
    return;
  }
  int taken = 0;
  for (int d : digits) {
    if (d == 0) continue;
    if (d > 6 || flags[d - 1] != 0) {
      std::fill(flags, flags + 6, 0);
      count = -1;
      return;
    }
    flags[d - 1] = 1;
    by_dof[d - 1] = values_in[taken++];
  }
  for (int k = 0; k < 6; ++k) {
    if (flags[k] != 0) values_out[count++] = by_dof[k];
  }
}

void PDI_SoilNod(int NNP, const std::int32_t* MSOILN, const double* TCOORD, double Z_Mud,
                 int type, const double* fields, int& count, std::int32_t* nodes) {
  count = 0;
  for (int j = 1; j <= NNP; ++j) {
    const int s = MSOILN[j - 1];
    if (s <= 0) continue;
    const double level = TCOORD[3 * (j - 1) + 2] - Z_Mud;
    bool keep = false;
    if (type == 1) {
      keep = fields[1] <= level && level <= fields[0];
    } else if (type == 2) {
      keep = s == nint(fields[0]);
    } else if (type == 3) {
      keep = s == nint(fields[0]) && fields[2] <= level && level <= fields[1];
    }
    if (!keep) continue;
    if (count < kMaxSoilNodes) nodes[count] = j;
    ++count;
  }
}

void PDI_BouDof(const std::int32_t* nboun, const double* values_in, std::int32_t* flags,
                int& count, double* values_out) {
  count = 0;
  for (int j = 0; j < 6; ++j) {
    flags[j] = nboun[j] == 2 ? 1 : 0;
    if (flags[j] != 0) values_out[count++] = values_in[j];
  }
}

void PDI_SetBoun(const std::int32_t* MPMPPD, const std::int32_t* MPPRDI, const double* PREDIS,
                 int NLDCS, int NNP, std::int32_t* NBOUN, int lpu, int& ierr) {
  const int records = MPMPPD[NLDCS] - 1;
  for (int r = 1; r <= records; ++r) {
    const int p = MPPRDI[r - 1];
    const int node = nint(PREDIS[p - 1]);
    const std::int32_t code = nint(PREDIS[p]);
    if (node < 1 || node > NNP) {
      load_routine_line(lpu, "PDI_SetBoun");
      ierr = -1;
      return;
    }
    std::int32_t scale = 100000000;
    for (int k = 0; k < 6; ++k, scale /= 10) {
      if ((code / scale) % 10 == 1) NBOUN[6 * (node - 1) + k] = 2;
    }
  }
}

void PDI_DefCode(int NNP, const std::int32_t* MNELNP, std::int32_t* NBOUN) {
  for (int j = 1; j <= NNP; ++j) {
    if (MNELNP[j - 1] < 1) std::fill_n(NBOUN + 6 * (j - 1), 6, 1);
  }
}

void Mk_MpWalo(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
               int NLDCS, const std::int32_t* MEXLOA, std::int32_t* MPMPWL, std::int32_t* MPWALO,
               int key_mode, int lpu, int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  std::fill(MPMPWL, MPMPWL + NLDCS + 1, 1);
  MPWALO[0] = 1;
  const int slot = keyword_slot("WAVEDATA");
  if (slot == 0) {
    load_routine_line(lpu, "Mk_MpWalo");
    ierr = -1;
    return;
  }
  for (int i = 1; i <= NLDCS; ++i) {
    const int key = key_mode == 0 ? MEXLOA[i - 1] : i;
    for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
      place.at(r.pos);
      if (r.iv(1) != key) continue;
      if (r.n() < 8) {
        load_read_refusal(lpu, "Mk_MpWalo", "WAVEDATA", "   Too few parameters given      : ",
                          r.n());
        ierr = -1;
        return;
      }
      const int c = MPMPWL[i];
      MPWALO[c] = MPWALO[c - 1] + 3;
      MPMPWL[i] = c + 1;
    }
    place.clear();
    std::fill(MPMPWL + i + 1, MPMPWL + NLDCS + 1, MPMPWL[i]);
  }
}

void PROPDI(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast, int NLDCS,
            const std::int32_t* MEXLOA, const std::int32_t* MNPEX, int NNP, std::int32_t* NBOUN,
            std::int32_t* MPMPPD, std::int32_t* MPPRDI, double* PREDIS, int key_mode,
            const std::int32_t* MSOILN, const double* TCOORD, double Z_Mud,
            std::int32_t* MPMPWL, std::int32_t* MPWALO, int nVessel, int nRAOPack, int NEL,
            const std::int32_t* MELTYP, const std::int32_t* MPMNPC, const std::int32_t* MNPC,
            const std::int32_t* MELMAT, const std::int32_t* MATYP, const double* TMAPA,
            int MXMAPR, std::int32_t* MPDTYP, int nwprdi, int nwpredis, int lpu, int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  if (NLDCS < 1) return;
  std::fill(MPMPPD, MPMPPD + NLDCS + 1, 1);
  MPPRDI[0] = 1;
  std::fill(MPDTYP, MPDTYP + NLDCS, 0);

  const auto fail = [&] {
    load_routine_line(lpu, "PROPDI");
    ierr = -1;
  };
  const bool vessels = nVessel * nRAOPack >= 1;
  if (vessels) {
    Mk_MpWalo(rinp, ifirst, ilast, NLDCS, MEXLOA, MPMPWL, MPWALO, key_mode, lpu, ierr);
    if (ierr != 0) return fail();
  }
  enum { kNodeDisp, kNodeVelo, kNodeAcc, kSoilDisp, kSoilAcc, kBoundary, kWave, kSlots };
  static constexpr std::string_view kKeywords[kSlots] = {
      "NODEDISP", "NODEVELO", "NODEACC", "SOILDISP", "SOILACC", "BNDISPL", "WAVEDATA"};
  int slots[kSlots];
  for (int s = 0; s < kSlots; ++s) {
    slots[s] = keyword_slot(kKeywords[s]);
    if (slots[s] == 0) return fail();
  }

  for (int i = 1; i <= NLDCS; ++i) {
    const int key = key_mode == 0 ? MEXLOA[i - 1] : i;
    bool displacement = false, velocity = false, acceleration = false;
    std::string_view keyword;
    const auto refuse = [&](std::initializer_list<std::string> lines) {
      load_read_refusal(lpu, "PROPDI", keyword);
      ierr = -1;
      for (const std::string& line : lines) say(lpu, line);
    };
    const auto lc_line = [&] { return int_line("   Load Case Number                : ", key); };
    const auto node_line = [&](int id) {
      return int_line("   Node      Number                : ", id);
    };
    const auto mixed = [&] {
      refuse({"   Prescribed displacement, velocity or acceleration",
              "   can NOT be specified with same Load Case Number  ",
              int_line("   Occured for Load Case Number              : ", key)});
    };
    // Appends one record; false (refused) when the store has no room.
    const auto store = [&](int node, const std::int32_t* flags, int type, const double* values,
                           int m) {
      const int r = MPMPPD[i];
      const std::int64_t p = MPPRDI[r - 1];
      if (r + 1 > nwprdi || p + m + 1 > nwpredis) {
        load_read_refusal(lpu, "PROPDI", keyword);
        ierr = -1;
        return false;
      }
      PREDIS[p - 1] = node;
      PREDIS[p] = stored_code(flags, type);
      for (int k = 0; k < m; ++k) PREDIS[p + 1 + k] = values[k];
      MPMPPD[i] = r + 1;
      MPPRDI[r] = static_cast<std::int32_t>(p + m + 2);
      return true;
    };
    // Decodes the dof code of record field `field` against the values
    // behind it; false (refused) for an illegal code or a count mismatch.
    const auto decode = [&](InputRecord rec, int field, int node_id, std::int32_t* flags,
                            int& count, double* values) {
      double in[6];
      for (int k = 0; k < 6; ++k) in[k] = rec.v(field + 1 + k);
      PDI_DofCode(rec.iv(field), in, flags, count, values);
      if (count < 1) {
        refuse({int_line("   Illegal Constraint Dof Code     : ", rec.iv(field)), lc_line(),
                node_line(node_id)});
        return false;
      }
      if (count != rec.n() - field) {
        refuse({"   Inconsitency betwwen Dof code and data specified ", lc_line(),
                node_line(node_id)});
        return false;
      }
      return true;
    };

    const int node_kinds[3] = {kNodeDisp, kNodeVelo, kNodeAcc};
    for (int kind : node_kinds) {
      keyword = kKeywords[kind];
      for (InputRecord rec : records_of(slots[kind], ifirst, ilast, rinp)) {
        place.at(rec.pos);
        if (rec.iv(1) != key) continue;
        if ((kind == kNodeVelo && displacement) ||
            (kind == kNodeAcc && (displacement || velocity)))
          return mixed();
        const int type = kind - kNodeDisp + 1;
        (type == 1 ? displacement : type == 2 ? velocity : acceleration) = true;
        MPDTYP[i - 1] = type;
        if (rec.n() < 4) return refuse({int_line("   Too few parameters given      : ", rec.n())});
        const int id = rec.iv(2);
        if (id < 1) return refuse({int_line("   Illegal Node  ID number : ", id)});
        const int node = IPOSIN(id, MNPEX, NNP);
        if (node == 0) return refuse({int_line("   Nonexisiting  Node ID number : ", id)});
        std::int32_t flags[6];
        double values[6];
        int count = 0;
        if (!decode(rec, 3, id, flags, count, values)) return;
        if (!store(node, flags, type, values, count)) return;
      }
      place.clear();
    }

    const int soil_kinds[2] = {kSoilDisp, kSoilAcc};
    for (int kind : soil_kinds) {
      keyword = kKeywords[kind];
      for (InputRecord rec : records_of(slots[kind], ifirst, ilast, rinp)) {
        place.at(rec.pos);
        if (rec.iv(1) != key) continue;
        const int type = kind == kSoilDisp ? 1 : 3;
        if ((type == 1 && (velocity || acceleration)) ||
            (type == 3 && (displacement || velocity)))
          return mixed();
        (type == 1 ? displacement : acceleration) = true;
        MPDTYP[i - 1] = type;
        const int selection = rec.iv(2);
        if (selection < 1 || selection > 3)
          return refuse({lc_line(), int_line("   Illegal Type                    : ", selection)});
        static constexpr int kMinimum[3] = {6, 5, 7};
        static constexpr int kCodeField[3] = {5, 4, 6};
        if (rec.n() < kMinimum[selection - 1])
          return refuse({int_line("   Too few parameters given      : ", rec.n())});
        std::int32_t flags[6];
        double values[6];
        int count = 0;
        // A soil record names no node: its node line shows 0.
        if (!decode(rec, kCodeField[selection - 1], 0, flags, count, values)) return;
        std::vector<std::int32_t> nodes(kMaxSoilNodes);
        int selected = 0;
        PDI_SoilNod(NNP, MSOILN, TCOORD, Z_Mud, selection, rec.at(3), selected, nodes.data());
        if (selected > kMaxSoilNodes) return fail();
        for (int k = 0; k < selected; ++k) {
          if (!store(nodes[static_cast<std::size_t>(k)], flags, type, values, count)) return;
        }
      }
      place.clear();
    }

    keyword = kKeywords[kBoundary];
    for (InputRecord rec : records_of(slots[kBoundary], ifirst, ilast, rinp)) {
      place.at(rec.pos);
      if (rec.iv(1) != key) continue;
      if (displacement || velocity || acceleration)
        return refuse({"   Prescribed displacement, velocity or acceleration",
                       "   defined through NODEDISP, NODEVELO, NODEACC        ",
                       "   can NOT be specified through *BNDISPL*             ",
                       "   using same Load Case Number                        ",
                       int_line("   Occured for Load Case Number              : ", key)});
      if (rec.n() < 12) return refuse({int_line("   Too few parameters given      : ", rec.n())});
      const int type = rec.iv(2);
      MPDTYP[i - 1] = type;
      const int node = rec.iv(5);
      if (node < 1 || node > NNP)
        return refuse({int_line("   Nonexisiting  Node ID number : ", node)});
      double in[6];
      for (int k = 0; k < 6; ++k) in[k] = rec.v(7 + k);
      std::int32_t flags[6];
      double values[6];
      int count = 0;
      PDI_BouDof(NBOUN + 6 * (node - 1), in, flags, count, values);
      if (count < 1)
        return refuse({"   Illegal Constraint Dof Code  !!   ", lc_line(),
                       int_line("   Node      Number  (internal)    : ", node)});
      if (!store(node, flags, type, values, count)) return;
    }
    place.clear();

    if (vessels && NEL >= 1) {
      bool waves = false;
      for (InputRecord rec : records_of(slots[kWave], ifirst, ilast, rinp)) {
        place.at(rec.pos);
        if (rec.iv(1) == key) waves = true;
      }
      place.clear();
      keyword = kKeywords[kWave];
      for (int e = 1; waves && e <= NEL; ++e) {
        if (MELTYP[e - 1] != kVesselElement) continue;
        const int node = MNPC[MPMNPC[e - 1] - 1];
        const int mat = MELMAT[e - 1];
        const int flag =
            MATYP[mat - 1] == kVesselMaterial
                ? nint(TMAPA[static_cast<std::ptrdiff_t>(mat - 1) * MXMAPR + 2])
                : 0;
        if (flag == 0) {
          MPDTYP[i - 1] = 4;
          const std::int32_t all[6] = {1, 1, 1, 1, 1, 1};
          const double ones[6] = {1, 1, 1, 1, 1, 1};
          if (!store(node, all, 4, ones, 6)) return;
        } else {
          std::int32_t* codes = NBOUN + 6 * (node - 1);
          for (int k = 0; k < 6; ++k) {
            if (codes[k] == 0) codes[k] = 5;
          }
        }
      }
    }
    std::fill(MPMPPD + i + 1, MPMPPD + NLDCS + 1, MPMPPD[i]);
  }

  PDI_SetBoun(MPMPPD, MPPRDI, PREDIS, NLDCS, NNP, NBOUN, lpu, ierr);
  if (ierr != 0) fail();
}

}  // namespace zanto
