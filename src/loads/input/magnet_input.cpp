// Magnet input.
#include "loads/input/magnet_input.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_input_messages.h"
#include "loads/input/load_option_input.h"
#include "loads/input/load_reader_frames.h"

namespace zanto {

namespace {

constexpr std::string_view kMagnetKeyword = "MAGNET";
// The routine line carries two blanks after the name.
constexpr std::string_view kMagnetRoutine = "Pro_Magnet ";
constexpr int kDualWheel = 11;
constexpr int kFixedTorque = 21;
constexpr int kControlled = 22;

// The record layout: offsets from h.
constexpr int kGeometryAt = 10, kDependencyAt = 50, kNodesAt = 100;

}  // namespace

void Mag_NodeRing(const std::int32_t* elements, int k, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, std::int32_t* nodes, int, int& ierr) {
  if (k < 1) {
    ierr = -1;
    return;
  }
  const auto end_node = [&](int e, int j) { return mnpc[mpmnpc[e - 1] - 1 + j]; };
  nodes[0] = end_node(elements[0], 0);
  if (k >= 2) nodes[1] = end_node(elements[0], 1);
  int current = 0, open = end_node(elements[0], 1), c = 2;
  bool closed = false;
  for (int pass = 0; pass < k; ++pass) {
    int found = -1;
    for (int i = 0; i < k && found < 0; ++i) {
      if (i == current) continue;
      if (end_node(elements[i], 0) == open || end_node(elements[i], 1) == open) found = i;
    }
    if (found < 0) continue;
    const int a = end_node(elements[found], 0), b = end_node(elements[found], 1);
    const int other = a == open ? b : a;
    ++c;
    if (c > k) {
      closed = other == nodes[0];
      break;
    }
    nodes[c - 1] = other;
    open = other;
    current = found;
  }
  if (!closed) ierr = -1;
}

void Pro_Magnet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* scratch, const std::int32_t* mnpex, const std::int32_t* mexhst,
                int nnp, int nel, int nelgrp, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* mpmegr, const std::int32_t* megr,
                const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int nmag, double* tmagdat,
                std::int32_t* mpmagdat, std::int32_t* mexmag, int nthist, int ncontrol, int lpu,
                int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const auto fail = [&] {
    load_routine_line(lpu, kMagnetRoutine);
    ierr = -1;
  };
  const auto refuse = [&](std::string_view label, int value) {
    load_quote_refusal(lpu, kMagnetRoutine, kMagnetKeyword, label, value);
    ierr = -1;
  };
  const auto too_few = [&](int n) {
    load_read_refusal(lpu, kMagnetRoutine, kMagnetKeyword, "   Too few parameters given      : ",
                      n);
    ierr = -1;
  };
  const int slot = keyword_slot(kMagnetKeyword);
  if (slot == 0) return fail();
  auto t = [&](int w) -> double& { return tmagdat[w - 1]; };

  // The wheel of group `group` into ring nodes at word `at`; its node count.
  const auto wheel = [&](double group, int at, int& count) {
    std::int32_t* elements = scratch;
    std::int32_t* ring = scratch + nel;
    int k = 0, st = 0;
    Pro_Grup2ElmNo(&group, 1, kMagnetKeyword, mmgrup, mpmgrp, mpmegr, megr, nelgrp, k,
                   std::span<std::int32_t>(elements, static_cast<std::size_t>(nel)), lpu, st);
    // A closed ring has as many distinct nodes as elements.
    if (st == 0 && (k < 1 || k > nnp)) st = -1;
    if (st == 0) Mag_NodeRing(elements, k, mnpc, mpmnpc, ring, lpu, st);
    if (st != 0) return false;
    for (int j = 0; j < k; ++j) t(at + j) = ring[j];
    count = k;
    return true;
  };

  // First pass: geometry records.
  mpmagdat[0] = 1;
  int m = 0;
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 3) return too_few(n);
    if (r.iv(2) != 1) continue;
    if (n < 7) return too_few(n);
    const int id = r.iv(1);
    if (r.iv(3) != kDualWheel) return refuse("   Illegal Magnet Type                   : ", r.iv(3));
    const double gap = n >= 8 ? r.v(8) : 0.0;
    const int centre1 = IPOSIN(r.iv(4), mnpex, nnp);
    if (centre1 == 0) return refuse("   Illegal Node ID                       : ", r.iv(4));
    const int centre2 = IPOSIN(r.iv(6), mnpex, nnp);
    if (centre2 == 0) return refuse("   Illegal Node ID                       : ", r.iv(6));
    if (IPOSIN(id, mexmag, m) != 0)
      return refuse("   Magnet is doubly defined              : ", id);
    if (m >= nmag) return fail();
    ++m;
    mexmag[m - 1] = id;
    const int h = mpmagdat[m - 1];
    t(h) = kDualWheel;
    int n1 = 0, n2 = 0;
    if (!wheel(r.v(5), h + kNodesAt, n1)) return fail();
    if (!wheel(r.v(7), h + kNodesAt + n1, n2)) return fail();
    const int g = h + kGeometryAt, d = h + kDependencyAt, next = h + kNodesAt + 4 * n1 + 4 * n2;
    t(h + 1) = g;
    t(h + 2) = d;
    t(h + 3) = h + kNodesAt;
    t(h + 4) = h + kNodesAt + n1;
    t(h + 5) = h + kNodesAt + n1 + n2;
    t(h + 6) = h + kNodesAt + 4 * n1 + n2;
    t(h + 7) = next;
    t(g) = centre1;
    t(g + 1) = centre2;
    t(g + 2) = n1;
    t(g + 3) = n2;
    t(g + 4) = gap;
    // No dependency yet; the force stores start from nothing.
    std::fill(&t(d), &t(d) + 5, 0.0);
    std::fill(&t(h + kNodesAt + n1 + n2), &t(next - 1) + 1, 0.0);
    mpmagdat[m] = next;
  }
  place.clear();

  // Second pass: dependency records.
  for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) {
    place.at(r.pos);
    const int n = r.n();
    if (n < 4) return too_few(n);
    if (r.iv(2) != 2) continue;
    const int id = r.iv(1);
    const int mag = IPOSIN(id, mexmag, m);
    if (mag == 0) return refuse("   Nonexistent Magnet ID                 : ", id);
    const int d = nint(t(mpmagdat[mag - 1] + 2));
    const int type = r.iv(3);
    if (type == kFixedTorque) {
      int history = 0;
      if (n >= 5) {
        history = IPOSIN(r.iv(5), mexhst, nthist);
        if (history == 0) return refuse("   Nonexistent History ID                : ", r.iv(5));
      }
      t(d) = kFixedTorque;
      t(d + 1) = r.v(4);
      t(d + 2) = history;
    } else if (type == kControlled) {
      const int controller = r.iv(4);
      if (controller < 1 || controller > ncontrol)
        return refuse("   Illegal Control Definition            : ", controller);
      t(d) = kControlled;
      t(d + 1) = 0.0;
      t(d + 2) = controller;
    } else {
      return refuse("   Illegal Magnet Dependency Type        : ", type);
    }
  }
  place.clear();

  // A magnet without a torque would fail at its first step: refuse it here.
  for (int mag = 1; mag <= m; ++mag) {
    const int type = nint(t(nint(t(mpmagdat[mag - 1] + 2))));
    if (type != kFixedTorque && type != kControlled) return fail();
  }
}

void Pro_Magnet(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, int lpu, int& ierr) {
  ModelArrays a(iwa, rwa, lpu);
  const int nnp = a.get("NNP"), nel = a.get("NEL"), nelgrp = a.get("NELGRP");
  const int nmag = a.get("nMag"), ncontrol = a.get("nControl");
  std::int32_t* scratch = a.I("MSCRA");
  const std::int32_t* mnpex = a.I("MNPEX");
  // Histories and groups are looked up only when the model has them.
  const int nthist = maxcom().NTHIST;
  const std::int32_t* mexhst = nthist >= 1 ? a.I("MEXHST") : nullptr;
  const std::int32_t* mnpc = a.I("MNPC");
  const std::int32_t* mpmnpc = a.I("MPMNPC");
  const bool groups = nelgrp >= 1;
  const std::int32_t* mpmegr = groups ? a.I("MPMEGR") : nullptr;
  const std::int32_t* megr = groups ? a.I("MEGR") : nullptr;
  const std::int32_t* mpmgrp = groups ? a.I("MPMGRP") : nullptr;
  const std::int32_t* mmgrup = groups ? a.I("MMGRUP") : nullptr;
  double* tmagdat = a.R("TMAGDAT");
  std::int32_t* mpmagdat = a.I("MPMAGDAT");
  std::int32_t* mexmag = a.I("MEXMAG");
  if (!a.ok()) {
    load_routine_line(lpu, kMagnetRoutine);
    ierr = -1;
    return;
  }
  Pro_Magnet(rwa, ifirst, ilast, scratch, mnpex, mexhst, nnp, nel, nelgrp, mnpc, mpmnpc, mpmegr,
             megr, mpmgrp, mmgrup, nmag, tmagdat, mpmagdat, mexmag, nthist, ncontrol,
             lpu, ierr);
}

}  // namespace zanto
