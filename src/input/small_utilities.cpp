#include "input/small_utilities.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "data/views.h"
#include "driver/message_store.h"
#include "input/model/arbitrary_section.h"
#include "input/model/pointer_lists.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "solver/dense_primitives.h"

namespace zanto {

// ---------------------------------------------------------------- pointer lists

std::int32_t SEGVAL(int i, int j, const std::int32_t* mp, const std::int32_t* l) {
  if (i <= 0 || j <= 0) return 0;
  return v1(l)(v1(mp)(i) + j - 1);
}

void SEGADR(int i, const std::int32_t* mp, int j, int& iwpos, int& ipos) {
  ipos = v1(mp)(i) + j - 1;
  iwpos = 2 * ipos - 1;
}

int IPOSSG(int i, int v, const std::int32_t* l, const std::int32_t* mp) {
  if (i <= 0 || v <= 0) return 0;
  const int first = v1(mp)(i);
  const int n = NENTRY(i, mp);
  for (int k = 1; k <= n; ++k) {
    if (v1(l)(first + k - 1) == v) return k;
  }
  return 0;
}

int NOCCSG(int v, int n, const std::int32_t* l, const std::int32_t* mp) {
  if (n <= 0) return 0;
  const int total = v1(mp)(n + 1) - 1;
  int count = 0;
  for (int k = 1; k <= total; ++k) {
    if (v1(l)(k) == v) ++count;
  }
  return count;
}

void ELMOFN(int v, int n, const std::int32_t* l, const std::int32_t* mp, int& count,
            std::int32_t* list) {
  count = 0;
  for (int k = 1; k <= n; ++k) {
    for (int at = v1(mp)(k); at < v1(mp)(k + 1); ++at) {
      if (v1(l)(at) == v) v1(list)(++count) = k;
    }
  }
}

void ELMOFT(int v, int n, const std::int32_t* l, const std::int32_t* mp, int& count,
            std::int32_t* list, const std::int32_t* types, int type) {
  count = 0;
  for (int k = 1; k <= n; ++k) {
    if (v1(types)(k) != type) continue;
    for (int at = v1(mp)(k); at < v1(mp)(k + 1); ++at) {
      if (v1(l)(at) == v) v1(list)(++count) = k;
    }
  }
}

void NODVAL(int element, const std::int32_t* l, const std::int32_t* mp, const double* nodal,
            double* elem, int nv, int lpu, int& ierr) {
  if (element <= 0) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, " * ERROR   IN ROUTINE NODVAL *");
    ierr -= 1;
    return;
  }
  const int nodes = NENTRY(element, mp);
  for (int k = 1; k <= nodes; ++k) {
    const int p = v1(l)(v1(mp)(element) + k - 1);
    for (int c = 1; c <= nv; ++c) v1(elem)((k - 1) * nv + c) = v1(nodal)((p - 1) * nv + c);
  }
}

int IPOSIN(int value, const std::int32_t* list, int n) {
  for (int k = 1; k <= n; ++k) {
    if (v1(list)(k) == value) return k;
  }
  return 0;
}

// ---------------------------------------------------------------- ordering

void INISEQ(std::int32_t* a, int n) {
  for (int i = 1; i <= n; ++i) v1(a)(i) = i;
}

int IRANKP(const std::int32_t* ids, int n, int k) {
  // Ranks start at 1.
  if (k > n || k < 1) return 0;
  auto id = v1(ids);
  int positives = 0;
  for (int i = 1; i <= n; ++i) {
    if (id(i) > 0) ++positives;
  }
  for (int i = 1; i <= n; ++i) {
    const std::int32_t e = id(i);
    int rank = 0;
    if (k <= positives && e > 0) {
      rank = 1;
      for (int j = 1; j <= n; ++j) {
        if (id(j) > 0 && id(j) < e) ++rank;
      }
    } else if (k > positives && e < 0) {
      rank = positives + 1;
      for (int j = 1; j <= n; ++j) {
        if (id(j) < 0 && id(j) > e) ++rank;
      }
    }
    if (rank == k) return i;
  }
  return 0;
}

void SRTIDX(const double* a, std::int32_t* idx, int n, int m, int dir) {
  auto x = v1(a);
  auto out = v1(idx);
  for (int k = 1; k <= m; ++k) out(k) = 0;
  if (dir != -1 && dir != 1) return;
  for (int k = 1; k <= n && k <= m; ++k) {
    double best = dir == -1 ? 1.0e35 : -1.0e35;
    int pick = 0;
    for (int j = 1; j <= n; ++j) {
      bool listed = false;
      for (int q = 1; q < k; ++q) listed = listed || out(q) == j;
      if (listed) continue;
      if (dir == -1 ? x(j) < best : x(j) > best) {
        best = x(j);
        pick = j;
      }
    }
    out(k) = pick;
  }
}

void REVBLK(double* a, double* b, int m, int n) {
  if (m <= 0 || n <= 0) return;
  for (int k = 1; k <= n; ++k) {
    CPYRVS(a + static_cast<std::ptrdiff_t>(n - k) * m, b + static_cast<std::ptrdiff_t>(k - 1) * m,
           m, 1, 0);
  }
  CPYRVS(b, a, m, n, 0);
}

// ---------------------------------------------------------------- numbers

double XYINTP(double x, const double* table, int n) {
  if (n < 2) return -9.99e30;
  auto t = v1(table);
  auto xs = [&](int i) { return t(2 * i - 1); };
  auto ys = [&](int i) { return t(2 * i); };
  int i = 0;
  if (x >= xs(n)) {
    i = n;
  } else if (x <= xs(1)) {
    i = 2;
  } else {
    i = 2;
    while (x > xs(i)) ++i;
  }
  return ys(i - 1) + (x - xs(i - 1)) * (ys(i) - ys(i - 1)) / (xs(i) - xs(i - 1));
}

double POLVAL(const double* record, double x) {
  auto r = v1(record);
  const int n = nint(r(1));
  double sum = r(2);
  double power = 1.0;
  for (int k = 1; k <= n; ++k) {
    power *= x;
    sum += r(2 + k) * power;
  }
  return sum;
}

double BUCFUN(const double* record, double x1, double x2, double tol) {
  const int n = nint(record[0]);
  int m = nint(record[(n > 0 ? n : 0) + 2]);
  if (m == 0) m = 10;
  double h = (x2 - x1) / 10000.0;
  const double f1 = POLVAL(record, x1);
  const double f2 = POLVAL(record, x2);
  if (f1 == 0.0) return x1;
  if (f2 == 0.0) return x2;
  double x = x2;
  double s = -h;
  for (int it = 1; it <= m; ++it) {
    if (h < tol) break;
    x += s;
    const double g = POLVAL(record, x);
    if (g == 0.0) break;
    if (g * f2 < 0.0) {
      h /= 2.0;
      s = h;
    } else {
      s = -h;
    }
    if (std::fabs(g) < tol) break;
  }
  return x;
}

int RELEQU(double a, double b, double tol) {
  if (a == 0.0 && b == 0.0) return 1;
  if (std::fabs(a) < 1.0e-99) a = 0.0;
  if (std::fabs(b) < 1.0e-99) b = 0.0;
  double r = 0.0;
  if (a != 0.0) {
    r = b / a;
  } else {
    r = b == 0.0 ? 1.0 : 0.0;
  }
  return (1.0 - tol < r && r < 1.0 + tol) ? 1 : 0;
}

int LRELEQ(double a, double b, double tol) { return RELEQU(a, b, tol) == 1 ? -1 : 0; }

int BADNUM(double x) { return (x >= 1.0e100 || x <= -1.0e100 || std::isnan(x)) ? -1 : 0; }

void Rotten_DP_Arr(const double* a, int n, std::int32_t* lpu, int& ierr) {
  for (int i = 1; i <= n; ++i) {
    if (BADNUM(v1(a)(i)) != 0) {
      ierr -= 1;
      std::string text =
          "*** ERROR in Rotten_DP_Arr ***\nRotten number for index  : " + std::to_string(i);
      MSGSTO(lpu, -1, text, "Store");
      return;
    }
  }
}

void MSC_0030(double* a, const double* b, double x, int n, std::int32_t* lpu, int& ierr) {
  // A factor that is not a number is no more a valid blend than one outside 0..1.
  if (!(x >= 0.0 && x <= 1.0)) {
    ierr = -1;
    std::string text = "*** ERROR IN MSC_0030         ***\n*** Illegal Syrup Value       ***";
    MSGSTO(lpu, -1, text, "Store");
    return;
  }
  for (int i = 1; i <= n; ++i) v1(a)(i) = (1.0 - x) * v1(b)(i) + x * v1(a)(i);
}

int LOASPW(const double* w) { return 2 * nint(v1(w)(8)) + 9; }

int NINTDP(const double* record) { return nint(v1(record)(6)); }

void CPXPAR(double& c, double& re, double& im, int mode) {
  static_assert(sizeof(float) * 2 == sizeof(double));
  if (mode == 1) {
    const float pair[2] = {static_cast<float>(re), static_cast<float>(im)};
    std::memcpy(&c, pair, sizeof pair);
  } else if (mode == 2) {
    float pair[2];
    std::memcpy(pair, &c, sizeof pair);
    re = pair[0];
    im = pair[1];
  }
}

double ANNARE(double outer, double inner) {
  if (outer <= inner) return 0.0;
  return (outer * outer - inner * inner) * 0.7853975;
}

// ---------------------------------------------------------------- messages

void ERRVAL(std::string_view routine, std::string_view text, int value, int lpu) {
  std::string name(routine.substr(0, 6));
  name.resize(6, ' ');
  unit_write_line(lpu, " *ERROR* in routine " + name);
  unit_write_line(lpu, " " + std::string(text));
  unit_write_line(lpu, Edit(" Illegal value     =").i(value, 10));
}

// ---------------------------------------------------------------- digit codes

void IDIGIT(std::int32_t* digits, int& value, int mode, int& nd) {
  if (nd <= 0) nd = 6;
  if (nd > 10) nd = 10;
  auto d = v1(digits);
  if (mode == 1) {
    // Accumulated wide: ten digits need not fit the integer they end in.
    std::int64_t sum = 0;
    for (int k = 1; k <= nd; ++k) sum = sum * 10 + d(k);
    value = static_cast<int>(static_cast<std::int32_t>(sum));
  } else if (mode == 2) {
    std::int64_t r = value;
    std::int64_t c = 1;
    for (int k = 1; k < nd; ++k) c *= 10;
    for (int k = 1; k <= nd; ++k, c /= 10) {
      if (r < c) {
        d(k) = 0;
      } else {
        d(k) = static_cast<std::int32_t>(r / c);
        r %= c;
      }
    }
  }
}

void DOFLST(int code, int& count, std::int32_t* list, int /*lpu*/, int& /*ierr*/) {
  std::int32_t digits[6];
  int value = code;
  int nd = 6;
  IDIGIT(digits, value, 2, nd);
  count = 0;
  for (int k = 1; k <= 6; ++k) v1(list)(k) = 0;
  for (int k = 1; k <= 6; ++k) {
    if (digits[k - 1] != 0) v1(list)(++count) = digits[k - 1];
  }
}

void STPHIT(int interval, int& hit, int step, int a, int mode, int force, int b) {
  hit = 0;
  if (interval > 0) {
    hit = step % interval == 0 ? 1 : 0;
  } else if (interval < 0) {
    if (mode == 7 || a == b) {
      hit = 1;
    } else {
      hit = step % -static_cast<std::int64_t>(interval) == 0 ? 1 : 0;
    }
  }
  if (force == 1) hit = 1;
}

// ---------------------------------------------------------------- cross sections

double GEODIA(const double* g, int type) {
  auto G = v1(g);
  switch (type) {
    case 1:
      return G(6) > 1.0e-6 ? (G(2) + G(6)) / 2.0 : G(2);
    case 2:
      return std::max({G(1), G(3), G(5)});
    case 3:
      return std::max(G(1), G(5));
    case 4:
      return 5.0 * std::sqrt(G(1) / sp(3.14));
    case 5:
      return std::max(G(5), G(1) + G(2));
    case 9: {
      double width = 0.0;
      double height = 0.0;
      SECBOX(g, width, height);
      return std::max(width, height);
    }
    case 21:
      return G(2);
    default:
      return -9.9999e23;
  }
}

double GEOMIN(const std::int32_t* types, const double* records, int n, int length) {
  double smallest = 1.0e20;
  for (int k = 1; k <= n; ++k) {
    int word = 0;
    switch (v1(types)(k)) {
      case 1:
        word = 3;
        break;
      case 2:
      case 3:
        word = 4;
        break;
      case 10:
        word = 1;
        break;
      default:
        continue;
    }
    smallest = std::min(smallest, v1(records)((k - 1) * length + word));
  }
  return std::max(smallest, 1.0e-10);
}

void SECBOX(const double* g, double& width, double& height) {
  // Buffers for the largest outline a section record holds, so that every
  // point of the record takes part.
  double points[2 * kArbitraryMaxPoints];
  double thick[kArbitraryMaxSegments];
  std::int32_t pairs[2 * kArbitraryMaxSegments];
  int npt = 0;
  int nseg = 0;
  // The record is only read: unpacking never writes into it.
  ARBGEO(const_cast<double*>(g), points, thick, pairs, npt, nseg, 2);
  double ymin = 1.0e20, ymax = -1.0e20, zmin = 1.0e20, zmax = -1.0e20;
  for (int i = 0; i < npt; ++i) {
    ymin = std::min(ymin, points[2 * i]);
    ymax = std::max(ymax, points[2 * i]);
    zmin = std::min(zmin, points[2 * i + 1]);
    zmax = std::max(zmax, points[2 * i + 1]);
  }
  width = ymax - ymin;
  height = zmax - zmin;
}

int NINBOX(const double* box, const double* points, int n) {
  auto b = v1(box);
  const int code = nint(b(1));
  if (code != 1 && code != -1) return 0;
  auto p = m1(points, 3);
  int inside = 0;
  for (int k = 1; k <= n; ++k) {
    bool in = true;
    for (int c = 1; c <= 3; ++c) {
      const double lo = b(1 + c);
      const double hi = b(4 + c);
      in = in && std::fabs(p(c, k) - (lo + hi) / 2.0) <= std::fabs(hi - lo) / 2.0;
    }
    if (in) ++inside;
  }
  return inside;
}

int MEMGAP(int e1, int e2, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
           const std::int32_t* meltyp, const std::int32_t* melecc, const double* tcoord,
           const double* ecc, int nwecc, double tol, int lpu, int& ierr) {
  constexpr int kBeam = 15;
  if (e1 < 1 || e2 < 1) return 0;
  if (v1(meltyp)(e1) != kBeam || v1(meltyp)(e2) != kBeam) return 0;
  double len1 = 0.0;
  double len2 = 0.0;
  int status = 0;
  BEAMLN(e1, len1, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, nwecc, lpu, status);
  if (status == 0) BEAMLN(e2, len2, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, nwecc, lpu, status);
  if (status != 0) {
    ierr += status;
    return 0;
  }
  auto far_node = [&](int e, int other) {
    const std::int32_t first = SEGVAL(e, 1, mpmnpc, mnpc);
    return IPOSSG(other, first, mnpc, mpmnpc) == 0 ? first : SEGVAL(e, 2, mpmnpc, mnpc);
  };
  const std::int32_t far1 = far_node(e1, e2);
  const std::int32_t far2 = far_node(e2, e1);
  if (far1 == far2) return 0;
  // Two beams of no length have no direction to compare.
  const double lengths = len1 + len2;
  if (!(lengths > 0.0)) return 0;
  const double gap = DIST2P(tcoord + 3 * static_cast<std::ptrdiff_t>(far1 - 1),
                            tcoord + 3 * static_cast<std::ptrdiff_t>(far2 - 1));
  return gap / lengths > tol ? -1 : 0;
}

}  // namespace zanto
