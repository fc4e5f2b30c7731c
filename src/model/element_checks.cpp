// Measures of the element checks of the model input.
#include "model/element_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "model/member_groups.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kBeamType = 15;
constexpr int kFullyConnected = 111111;
constexpr double kDegreesPerRadian = 57.29578;

void store_error_element_checks(int lpu, std::string_view text) { MSGSTO(lpu, -1, text, "Store"); }

const double* node_point(int e, int k, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                         const double* tcoord) {
  return tcoord + 3 * (mnpc[mpmnpc[e - 1] - 1 + k - 1] - 1);
}

void store_line(std::int32_t* dest, std::string text) { MSGSTO(dest, 1, text, "Store"); }

std::string_view take(std::string_view s, int length) {
  if (length < 0) return {};
  return s.substr(0, std::min<std::size_t>(s.size(), static_cast<std::size_t>(length)));
}

}  // namespace

void HINECC(int nel, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
            const std::int32_t* melecc, std::int32_t* melfix, const std::int32_t* melex, int lpu) {
  bool removed = false;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != kBeamType) continue;
    const int p = mpmnpc[e - 1];
    for (int end = 0; end < 2; ++end) {
      const int at = p + end;
      if (melecc[at - 1] <= 0 || melfix[at - 1] == kFullyConnected) continue;
      unit_write_line(lpu, Edit(" Mix of Ecc and Hinge! Removing Hinge for elem:")
                               .i(melex[e - 1], 10)
                               .a(end == 0 ? "  ,  End-1. " : "  ,  End-2. "));
      melfix[at - 1] = kFullyConnected;
      removed = true;
    }
  }
  if (!removed) return;
  constexpr std::string_view box[] = {
      "------------------------------------------------",
      "--    * * *    W A R N I N G   * * *          --",
      "--      Mix of BeamHinge and Eccentricity     --",
      "--            Hinges are removed              --",
      "------------------------------------------------",
  };
  for (int k = 0; k < 2; ++k) unit_write_line(kUnitTerminalOut, "");
  for (std::string_view line : box) unit_write_line(kUnitTerminalOut, Edit().x(8).a(line));
  for (int k = 0; k < 2; ++k) unit_write_line(kUnitTerminalOut, "");
}

double MSC_0079(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int lpu, int& ierr) {
  if (mpmnpc[e] - mpmnpc[e - 1] != 2) {
    ierr = -1;
    store_error_element_checks(lpu, "*** ERROR IN MSC_0079 ***");
    return 0.0;
  }
  return DIST2P(node_point(e, 1, mnpc, mpmnpc, tcoord), node_point(e, 2, mnpc, mpmnpc, tcoord));
}

double ECCLEN(int e, const std::int32_t* mpmnpc, const double* ecc, const std::int32_t* melecc) {
  const int p = mpmnpc[e - 1];
  if (mpmnpc[e] - p != 2) return 0.0;
  double sum = 0.0;
  for (int end = 0; end < 2; ++end) {
    const int c = melecc[p - 1 + end];
    if (c <= 0) continue;
    double ex = 0.0, ey = 0.0, ez = 0.0;
    ECCXYZ(ecc + 9 * static_cast<std::ptrdiff_t>(c - 1), 9, ex, ey, ez);
    sum += std::sqrt(ex * ex + ey * ey + ez * ez);
  }
  return sum;
}

double SHELEV(int e, const std::int32_t*, const std::int32_t* mpmnpc, const double* ecc,
              const std::int32_t* melecc) {
  return ECCLEN(e, mpmnpc, ecc, melecc);
}

void MSC_0060(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              int lpu, int& ierr) {
  if (mpmnpc[e] - mpmnpc[e - 1] != 4) return;
  auto p = [&](int k) { return node_point(e, k, mnpc, mpmnpc, tcoord); };
  const int code = QUADOR(p(1), p(2), p(3), p(4));
  if (code >= 0) return;
  ierr = code;
  store_error_element_checks(lpu, "");
  store_error_element_checks(lpu, "*** ERROR IN MSC_0060         ***");
}

double MSC_0068(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int lpu, int& ierr) {
  const int n = mpmnpc[e] - mpmnpc[e - 1];
  if (n < 3 || n > 4) return 90.0;
  auto p = [&](int k) { return node_point(e, (k - 1 + n) % n + 1, mnpc, mpmnpc, tcoord); };
  int nerr = 0;
  double smallest = 0.0;
  // At corner k the edges to the next and to the previous corner.
  for (int k = 1; k <= n; ++k) {
    const double a = LINANG(p(k), p(k + 1), p(k), p(k - 1), nerr) * kDegreesPerRadian;
    if (k == 1 || a < smallest) smallest = a;
  }
  if (nerr != 0) {
    ierr = nerr;
    store_error_element_checks(lpu, "");
    store_error_element_checks(lpu, "*** ERROR IN MSC_0068         ***");
  }
  return smallest;
}

void WriElmLab(std::string_view title, const std::int32_t* ids, int n, std::string_view name,
               const double* values, std::int32_t* dest) {
  std::string_view head = trim(title);
  if (head.empty()) head = "xx";
  std::string_view label = trim(name);
  if (label.empty()) label = "ElementValue";
  store_line(dest, " BeginLabel");
  store_line(dest, Edit(" Heading ").a(head).str());
  for (int k = 0; k < n; ++k) {
    store_line(dest, Edit(" ElementLabel").i(ids[k], 10).x(2).a(label).x(2).a(": ")
                         .f(values[k], 10, 3).str());
  }
  store_line(dest, " EndLabel");
}

void Mk_EquipInp(std::string_view title, int title_length, const std::int32_t* ids, int n,
                 std::string_view name, int name_length, const double* values, int unit,
                 int& ierr) {
  std::int32_t dest = unit;
  WriElmLab(take(title, title_length), ids, n, take(name, name_length), values, &dest);
  ierr = 0;
}

}  // namespace zanto
