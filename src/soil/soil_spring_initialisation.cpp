// Soil spring initialisation (see soil_spring_initialisation.h).
#include "soil/soil_spring_initialisation.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/keyword_records.h"
#include "numerics/spring_curves.h"
#include "platform/units.h"
#include "soil/soil_history.h"

namespace zanto {

namespace {

// Prepares the curves and elements of the pile-soil springs. Spring_ini first appends a soil
// record to each curve material, then goes through the spring elements, clears references to
// curves without force and fills element words from the material and its records. The second pass
// reads the records, so the first must be complete. SoilHist_03 works on the same material table
// and needs those records in place too, because it resets a word inside them.
double* springini_column(double* tmapa, int mxmapr, int mat) {
  return tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
}

void springini_where(int lpu, const std::int32_t* mel2pi, int e) {
  unit_write_line(lpu, detail_i10("*** Pile No. : ", mel2pi[2 * (e - 1)]));
  unit_write_line(lpu, detail_i10("*** Layer    : ", mel2pi[2 * (e - 1) + 1]));
}

// The pile number must be positive, so springs of these types outside a pile are left alone.
bool springini_soil_spring(const std::int32_t* meltyp, const std::int32_t* mel2pi, int e) {
  return (meltyp[e - 1] == 48 || meltyp[e - 1] == 49) && mel2pi[2 * (e - 1)] > 0;
}

}  // namespace

void Spring_ini(int nma, const std::int32_t* matyp, double* tmapa, int mxmapr, int nel,
                const std::int32_t* meltyp, double* relpa, int mxelre,
                const std::int32_t* melmat, std::int32_t* melmod, const std::int32_t* mel2pi,
                int isprmod, const std::int32_t* mexmat, int lpu, int& ierr) {
  ierr = 0;
  for (int m = 1; m <= nma; ++m) {
    if (matyp[m - 1] != 2) continue;
    double* col = springini_column(tmapa, mxmapr, m);
    const int n = nint(col[7]);
    // Eight leading words and n pairs come before the record. With n = 5 the points fill col[8] to
    // col[17], h is 19 and the record starts at col[18].
    const int h = 2 * n + 9;
    col[6] = h;
    int st = 0;
    if (h <= mxmapr) {
      Spr2Soil(n, col + 8, col + h - 1, mxmapr - h + 1, lpu, st);
    } else {
      st = -1;
    }
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN Spring_ini ***");
      unit_write_line(lpu, detail_i10("    Material ID      : ", mexmat[m - 1]));
      // The first element using the material is enough to tell the user where the curve belongs.
      for (int e = 1; e <= nel; ++e) {
        if (melmat[e - 1] == m) {
          springini_where(lpu, mel2pi, e);
          break;
        }
      }
      ierr = -1;
      return;
    }
  }
  for (int e = 1; e <= nel; ++e) {
    if (!springini_soil_spring(meltyp, mel2pi, e)) continue;
    const bool skin = mel2pi[2 * (e - 1) + 1] >= 1;
    // Springs with a layer number below 1 keep the model code they had.
    if (skin) melmod[e - 1] = isprmod;
    const int mat = melmat[e - 1];
    int st = 0;
    // Has to come before the capacity check, which skips cleared references and so judges only the
    // curves still in use.
    Spring_rm_ZeroCap(mat, matyp, tmapa, mxmapr, nma, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN Spring_ini ***");
      ierr = -1;
      return;
    }
    if (isprmod == 1 && skin && SoilHist_ZeroCap(mat, tmapa, mxmapr) == -1) {
      unit_write_line(lpu, "*** ERROR IN Spring_ini ***");
      unit_write_line(lpu, "*** Zero Soil Capacity  Detected !");
      springini_where(lpu, mel2pi, e);
      ierr = -1;
      return;
    }
    const double* s = springini_column(tmapa, mxmapr, mat);
    double* r = relpa + static_cast<std::ptrdiff_t>(e - 1) * mxelre;
    // Words 7 to 9 of the spring material go to element words 2 to 4, as far as mxelre allows.
    for (int w = 1; w <= 3 && w + 1 <= mxelre; ++w) r[w] = s[5 + w];
    for (int w = 1; w <= 3 && w + 4 <= mxelre; ++w) {
      const int c = nint(s[w - 1]);
      // A missing or cleared curve leaves its element word as it was.
      if (c < 1) continue;
      const double* cc = springini_column(tmapa, mxmapr, c);
      const int j = static_cast<int>(cc[6]);
      const int k = j >= 1 && j + 1 <= mxmapr ? static_cast<int>(cc[j]) : 0;
      double peak = 0.0;
      // The forces of the record lie at every second word from cc[j + 2]. The search starts from
      // zero, so a curve with only negative forces gives a peak of 0.
      for (int i = 1; i <= k && j + 2 * i + 1 <= mxmapr; ++i) peak = std::max(peak, cc[j + 2 * i]);
      r[w + 3] = peak;
    }
  }
}

void SoilHist_03(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ierr = 0;
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  const std::int32_t* melmat = int_array_at(iwa, "MELMAT", lpu, st);
  const std::int32_t* mel2pi = int_array_at(iwa, "MEL2PI", lpu, st);
  const std::int32_t* matyp = int_array_at(iwa, "MATYP", lpu, st);
  double* tmapa = real_array_at(iwa, rwa, "TMAPA", lpu, st);
  const std::int32_t* mpile = int_array_at(iwa, "MPILE", lpu, st);
  const double* yloc = real_array_at(iwa, rwa, "YLOC", lpu, st);
  const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, st);
  // The sizes are looked up only while the status is still 0, since mstru may not be usable
  // otherwise.
  const int nel = st == 0 ? GTSTRU(mstru, "NEL", lpu, st) : 0;
  const int npile = st == 0 ? GTSTRU(mstru, "nPile", lpu, st) : 0;
  const int mxmapr = st == 0 ? GTSTRU(mstru, "MXMAPR", lpu, st) : 0;
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN SoilHist_03 ***", "Store");
    ierr = -1;
    return;
  }
  constexpr int kTerm = 6;
  for (int e = 1; e <= nel; ++e) {
    const int pid = mel2pi[2 * (e - 1)];
    const int mat = melmat[e - 1];
    if (pid <= 0 || mat < 1 || matyp[mat - 1] != 3) continue;
    const int ip = SoilHist_Find(pid, mpile, npile);
    // Index 9 is word 10 of the pile, the cyclic option that SoilHist_02 reads. Piles with such an
    // option keep their work reference; a pile not found in mpile is treated as having none.
    if (ip >= 1 && mpile[20 * (ip - 1) + 9] >= 1) continue;
    const double* s = tmapa + static_cast<std::ptrdiff_t>(mat - 1) * mxmapr;
    for (int w = 0; w < 2; ++w) {
      const int c = nint(s[w]);
      if (c <= 0) continue;
      double* col = tmapa + static_cast<std::ptrdiff_t>(c - 1) * mxmapr;
      const char* kind = w == 0 ? "TZ" : "PY";
      // These position checks only print a message; the reset below still takes place.
      if (col < yloc) unit_write_line(kTerm, detail_i10(std::string(" Ip") + kind + " < YLOC   for elem:", e));
      if (col < tcoord) unit_write_line(kTerm, detail_i10(std::string(" Ip") + kind + " < TCOORD for elem:", e));
      // With a zero reference SoilHist_Cyc1 sets the cycle measure to 0. Springs sharing a curve
      // repeat the same store without effect.
      SoilHist_Set("WORKREF", 7, col, 0.0);
    }
  }
}

}  // namespace zanto
