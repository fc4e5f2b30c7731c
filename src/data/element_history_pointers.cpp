#include "data/element_history_pointers.h"

#include <cstdlib>
#include <string_view>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Points along a beam: |MELINT(1)|, 3 when it is 0.
int points_along(std::int32_t w1) { return w1 == 0 ? 3 : std::abs(w1); }

// MATYP(MELMAT(e)) or MGETYP(MELGEO(e)); 0 for an element without one.
int kind_of(const std::int32_t* kinds, std::int32_t number) {
  return number >= 1 ? v1(kinds)(number) : 0;
}

}  // namespace

int NHIS15(const std::int32_t* melint, int g, int k, int f) {
  if (f == 10) return 65;
  int c = 0;
  if (k == 1) {
    c = 20;
  } else if (k >= 10) {
    c = 2;
  } else {
    return -1;
  }
  const int np = points_along(melint[0]);
  int m = 1;
  if (f != 3 && f != 4 && f != 5) {
    auto given = [](std::int32_t s, int def) { return s == 0 ? def : int(s); };
    switch (g) {
      case 1: m = given(melint[1], 8); break;
      case 2: m = given(melint[1], 3) + 2 * given(melint[2], 3); break;
      case 3: m = 2 * (given(melint[1], 3) + given(melint[2], 3)); break;
      case 4: m = 5; break;
      case 5: m = given(melint[1], 3) + given(melint[2], 3); break;
      case 9: m = given(melint[1], 3) * given(melint[2], 30); break;
      default: return -1;
    }
  }
  int extra = 52;
  if (f == 6) {
    extra = 84;
  } else if (f == 1 || f == 3 || f == 4) {
    extra = 62;
  }
  return (2 * c * np + 3) * m + 34 * np + extra;
}

int NHIS24(int k, int f) {
  if (f == 1) {
    if (k == 1 || k == 10) return 880;
    if (k == 22) return 1080;
    return -1;
  }
  if (f == 2) {
    if (k == 1 || k == 10) return 930 + 10 * 5;
    if (k == 22) return 930 + 10 * 15;
  }
  return -1;
}

int NHIS25(int k, int f) {
  switch (f) {
    case 1: return (k == 1 || k == 10) ? 574 : -1;
    case 2: return 1367;
    case 3: return 191;
    default: return -1;
  }
}

void MKMPEH(int nel, std::int32_t* mpelhi, const std::int32_t* meltyp,
            const std::int32_t* melmat, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* melint,
            const std::int32_t* melmod, const std::int32_t* matyp, int lpu, int& ierr) {
  auto P = v1(mpelhi);
  P(1) = 1;
  for (int e = 1; e <= nel; ++e) {
    const int t = v1(meltyp)(e);
    const int f = v1(melmod)(e);
    auto k = [&] { return kind_of(matyp, v1(melmat)(e)); };
    // Springs of one family differ only in their default size.
    auto spring = [f](int other) { return f == 1 ? 37 : f == 2 ? 182 : other; };
    int h = 0;
    switch (t) {
      case 9: h = 5; break;
      case 16: h = 145; break;
      case 15:
        if (f == 0) {
          h = 7;
        } else if (f == 2) {
          h = 100;
        } else if (f > 0) {
          h = NHIS15(melint + std::ptrdiff_t(e - 1) * 3, kind_of(mgetyp, v1(melgeo)(e)), k(), f);
        }
        break;
      case 24:
        if (f == 0) {
          h = 48;
        } else if (f == 1 || f == 2) {
          h = NHIS24(k(), f);
        }
        break;
      case 25:
        if (f == 0) {
          h = 166;
        } else if (f > 0) {
          h = NHIS25(k(), f);
        }
        break;
      case 48:
      case 49: h = spring(24); break;
      case 491: h = spring(27); break;
      case 241: h = f == 3 ? 154 : 0; break;
      case 484:
      case 494: h = f == 4 ? 60 : 0; break;
      case 485:
      case 497: h = f == 8 ? 37 : 0; break;
      case 495: h = f == 5 ? 107 : 0; break;
      case 496: h = f == 7 ? 257 : 0; break;
      case 498: h = f == 9 ? 453 : 0; break;
      case 486: h = f == 10 ? 89 : 0; break;
      case 120: h = f == 6 ? 185 : 0; break;
      case 111: h = 2000001; break;
      case 112: h = 1001; break;
      case 113: h = 6000001; break;
      default: break;
    }
    // A negative count would make the pointers decrease: the element has no
    // history layout and the model cannot be run.
    if (h < 0) {
      unit_write_line(lpu, "*** ERROR IN MKMPEH ***");
      if (t == 15) {
        // A beam formulation without a layout for this material or section
        // (a fibre beam has no section points for a composite section).
        const auto detail = [lpu](std::string_view label, int v) {
          unit_write_line(lpu, Edit(label).i(v, 10).str());
        };
        detail("   No history layout for beam model : ", f);
        detail("   Material type                    : ", k());
        detail("   Section type                     : ", kind_of(mgetyp, v1(melgeo)(e)));
        detail("   Internal element number          : ", e);
      }
      ierr -= 1;
      return;
    }
    P(e + 1) = P(e) + h;
  }
}

void MkMpStra(int nel, std::int32_t* mpstra, const std::int32_t* meltyp) {
  auto P = v1(mpstra);
  P(1) = 1;
  for (int e = 1; e <= nel; ++e) P(e + 1) = P(e) + (v1(meltyp)(e) == 15 ? 67 : 1);
}

void MkMpIpPar(int nel, std::int32_t* mpmippar, const std::int32_t* meltyp,
               const std::int32_t* melmod, const std::int32_t* melint, std::int32_t* mptipres,
               std::int32_t* mippar, int pass) {
  auto P = v1(mpmippar);
  auto R = v1(mptipres);
  P(1) = 1;
  R(1) = 1;
  for (int e = 1; e <= nel; ++e) {
    const int t = v1(meltyp)(e);
    const int f = v1(melmod)(e);
    const std::int32_t* w = melint + std::ptrdiff_t(e - 1) * 3;
    const int p = P(e);
    int params = 0;
    int results = 0;
    if (t == 15 && (f == 1 || f == 3 || f == 4)) {
      const int b = points_along(w[0]);
      const int a = f == 1 ? std::abs(w[1]) : 1;
      params = b + 2;
      results = a * b;
      if (pass == 2) {
        auto M = v1(mippar);
        M(p) = a;
        M(p + 1) = b;
        // A single point has no spacing; it sits at the start.
        for (int j = 1; j <= b; ++j) M(p + 1 + j) = b > 1 ? ((j - 1) * 1000) / (b - 1) : 0;
      }
    } else if (t == 24 || t == 25) {
      params = 2;
      results = t == 24 ? 4 : 3;
      if (pass == 2) {
        v1(mippar)(p) = 0;
        v1(mippar)(p + 1) = 0;
      }
    }
    P(e + 1) = p + params;
    R(e + 1) = R(e) + results;
  }
}

}  // namespace zanto
