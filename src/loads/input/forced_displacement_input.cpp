// Forced-displacement input.
#include "loads/input/forced_displacement_input.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_input_messages.h"
#include "loads/input/prescribed_motion_input.h"
#include "model/pile_and_vessel_springs.h"

namespace zanto {

namespace {

constexpr double kPenaltyStiffness = 1.0e10;
constexpr int kForcedSpringElement = 18;
constexpr int kForcedMaxSoilNodes = 9999;

// The dof code into flags(1..6) and the values by dof; false with the lines
// of the refusal printed after the routine line of `routine`.
bool forced_displacement_decode(std::string_view routine, int code, const double* values,
                                int nvalues, std::int32_t* flags, double* by_dof, int lpu) {
  std::fill(flags, flags + 6, 0);
  std::fill(by_dof, by_dof + 6, 0.0);
  const auto refuse = [&](const std::string& line) {
    load_routine_line(lpu, routine);
    say(lpu, "");
    say(lpu, "");
    say(lpu, line);
    return false;
  };
  if (code < 0) return refuse(int_line("   Illegal Dof Code           : ", code));
  // Six digits, most significant first; a code above 999999 leaves a first
  // "digit" of 10 or more.
  int digits[6];
  int rest = code;
  for (int k = 5; k >= 1; --k) {
    digits[k] = rest % 10;
    rest /= 10;
  }
  digits[0] = rest;
  int taken = 0;
  for (int d : digits) {
    if (d == 0) continue;
    if (d > 6 || flags[d - 1] != 0)
      return refuse(int_line("   Illegal Dof Code           : ", d));
    if (taken >= nvalues) return refuse("   Inconsitency betwwen Dof code and data specified ");
    flags[d - 1] = 1;
    by_dof[d - 1] = values[taken++];
  }
  return true;
}

// Steps 2 to 4 of a node record: the node's spring material (and element
// when new), boundary code 5 and the loads. False when the model has no
// room for a new spring; nothing is written then.
bool forced_displacement_apply(ForcedDisplacementModel& m, int node, int lcase,
                               const std::int32_t* flags, const double* by_dof) {
  if (m.nodmat[node - 1] == 0) {
    const int e = *m.nel + 1;
    if (*m.nma + 1 > m.nmamax || e > m.nelmax || m.mpmnpc[e - 1] > m.nnpcmax) return false;
  }
  int imat = 0, inew = 0;
  FDIDOF(imat, *m.nma, node, m.matyp, m.nodmat, m.tmapa, m.mxmapr, m.mexmat, m.nboun, m.iaddex,
         flags, kPenaltyStiffness, inew);
  if (inew == 1) {
    const int e = ++*m.nel;
    m.melex[e - 1] = m.iaddex + e;
    m.meltyp[e - 1] = kForcedSpringElement;
    m.melmat[e - 1] = imat;
    const std::int32_t start = m.mpmnpc[e - 1];
    m.mnpc[start - 1] = node;
    m.mpmnpc[e] = start + 1;
  }
  double* c = m.cloadi + 6 * (static_cast<std::ptrdiff_t>(lcase - 1) * m.nnploa + (node - 1));
  for (int j = 0; j < 6; ++j) {
    if (flags[j] != 0) c[j] = kPenaltyStiffness * by_dof[j];
  }
  return true;
}

}  // namespace

void Pro_Fdi01(ForcedDisplacementModel& m, int node, int lcase, int code, const double* values,
               int nvalues, int lpu, int& ierr) {
  std::int32_t flags[6];
  double by_dof[6];
  if (!forced_displacement_decode("Pro_Fdi01", code, values, nvalues, flags, by_dof, lpu)) {
    ierr = -1;
    return;
  }
  if (!forced_displacement_apply(m, node, lcase, flags, by_dof)) {
    load_routine_line(lpu, "Pro_Fdi01");
    ierr = -1;
  }
}

void Pro_Fdi02(ForcedDisplacementModel& m, int type, const double* fields, int lcase, int code,
               const double* values, int nvalues, int lpu, int& ierr) {
  std::int32_t flags[6];
  double by_dof[6];
  if (!forced_displacement_decode("Pro_Fdi02", code, values, nvalues, flags, by_dof, lpu)) {
    ierr = -1;
    return;
  }
  std::vector<std::int32_t> nodes(kForcedMaxSoilNodes);
  int count = 0;
  PDI_SoilNod(m.nnp, m.msoiln, m.tcoord, m.z_mud, type, fields, count, nodes.data());
  if (count > kForcedMaxSoilNodes) {
    load_routine_line(lpu, "Pro_Fdi02");
    ierr = -1;
    return;
  }
  for (int k = 0; k < count; ++k) {
    if (!forced_displacement_apply(m, nodes[static_cast<std::size_t>(k)], lcase, flags, by_dof)) {
      load_routine_line(lpu, "Pro_Fdi02");
      ierr = -1;
      return;
    }
  }
}

void Pro_Fdi00(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
               ForcedDisplacementModel& m, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  constexpr std::string_view kRoutine = "Pro_Fdi00";
  if (m.nldcs < 1) return;
  std::fill(m.mpdtyp, m.mpdtyp + m.nldcs, 0);
  enum { kNodeDisp, kNodeVelo, kNodeAcc, kSoilDisp, kSoilAcc, kSlots };
  static constexpr std::string_view kKeywords[kSlots] = {"NODEDISP", "NODEVELO", "NODEACC",
                                                         "SOILDISP", "SOILACC"};
  const auto fail = [&] {
    load_routine_line(lpu, kRoutine);
    ierr = -1;
  };
  int slots[kSlots];
  for (int s = 0; s < kSlots; ++s) {
    slots[s] = keyword_slot(kKeywords[s]);
    if (slots[s] == 0) return fail();
  }
  for (int i = 1; i <= m.nldcs; ++i) {
    const int key = m.mexloa[i - 1];
    bool displacement = false, velocity = false, acceleration = false;
    for (int kind = kNodeDisp; kind < kSlots; ++kind) {
      const std::string_view keyword = kKeywords[kind];
      const auto refuse = [&](std::initializer_list<std::string> lines) {
        load_read_refusal(lpu, kRoutine, keyword);
        ierr = -1;
        for (const std::string& line : lines) say(lpu, line);
      };
      const bool soil = kind >= kSoilDisp;
      const int type = kind == kNodeDisp || kind == kSoilDisp ? 1 : kind == kNodeVelo ? 2 : 3;
      for (InputRecord r : records_of(slots[kind], ifirst, ilast, rwa)) {
        place.at(r.pos);
        if (r.iv(1) != key) continue;
        const bool mixed = (type == 1 && (velocity || acceleration)) ||
                           (type == 2 && (displacement || acceleration)) ||
                           (type == 3 && (displacement || velocity));
        if (mixed)
          return refuse({"   Prescribed displacement, velocity or acceleration",
                         "   can NOT be specified with same Load Case Number  ",
                         int_line("   Occured for Load Case Number              : ", key)});
        (type == 1 ? displacement : type == 2 ? velocity : acceleration) = true;
        m.mpdtyp[i - 1] = type;
        const int n = r.n();
        int st = 0;
        if (!soil) {
          if (n < 4) return refuse({int_line("   Too few parameters given      : ", n)});
          const int id = r.iv(2);
          if (id < 1) return refuse({int_line("   Illegal Node  ID number : ", id)});
          const int node = IPOSIN(id, m.mnpex, m.nnploa);
          if (node == 0) return refuse({int_line("   Nonexisiting  Node ID number : ", id)});
          Pro_Fdi01(m, node, i, r.iv(3), r.at(4), n - 3, lpu, st);
        } else {
          const int selection = r.iv(2);
          if (selection < 1 || selection > 3)
            return refuse({int_line("   Load Case Number                : ", key),
                           int_line("   Illegal Type                    : ", selection)});
          static constexpr int kMinimum[3] = {6, 5, 7};
          static constexpr int kCodeField[3] = {5, 4, 6};
          if (n < kMinimum[selection - 1])
            return refuse({int_line("   Too few parameters given      : ", n)});
          const int at = kCodeField[selection - 1];
          Pro_Fdi02(m, selection, r.at(3), i, r.iv(at), r.at(at + 1), n - at, lpu, st);
        }
        if (st != 0) return fail();
      }
      place.clear();
    }
  }
  *m.nfdinod = 0;
  for (int node = 1; node <= m.nnploa; ++node) {
    if (m.nodmat[node - 1] > 0) m.mfdinod[(*m.nfdinod)++] = node;
  }
}

}  // namespace zanto
