// Combined load cases (COMBLOAD).
#include "loads/input/combined_load_cases.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kCombinedLoadCasesSmall = 1.0e-9;

void error_head(int lpu, std::string_view routine) {
  say(lpu, "");
  say(lpu, "  *** ERROR IN " + std::string(routine) + " ***");
}

double magnitudes(const double* v, int n) {
  double s = 0.0;
  for (int k = 0; k < n; ++k) s += std::fabs(v[k]);
  return s;
}

}  // namespace

void CMBLO2(int, const std::int32_t* MEXLOA, const std::int32_t* mrec, const double* line,
            const double* surface, const std::int32_t* MLOTYP, int NEL, int lpu, int& ierr) {
  ierr = 0;
  const std::ptrdiff_t nel = NEL;
  const int m = mrec[1];
  for (int e = 1; e <= NEL; ++e) {
    int first = 0;
    for (int j = 1; j <= m; ++j) {
      const int i = mrec[j + 1];
      if (i <= 0) continue;
      const std::ptrdiff_t at = (i - 1) * nel + (e - 1);
      if (magnitudes(line + 6 * at, 6) + magnitudes(surface + 6 * at, 4) <= kCombinedLoadCasesSmall)
        continue;
      if (first == 0) {
        first = i;
        continue;
      }
      if (MLOTYP[at] != MLOTYP[(first - 1) * nel + (e - 1)]) {
        error_head(lpu, "CMBLO2");
        say(lpu, "   Error during merging loads");
        say(lpu, int_line("   Different load types. Check Load Case : ", MEXLOA[i - 1]));
        say(lpu, int_line("                          and  Load Case : ", MEXLOA[first - 1]));
        ierr = -1;
        return;
      }
    }
  }
}

void CMBLO1(int, const std::int32_t*, const std::int32_t* mrec, const double* trec,
            const double* nodal, const double* line, const double* surface,
            const double* gravity, double* nodc, double* linec, double* surfc, double* gravc,
            std::int32_t* mexc, int ic, const std::int32_t* MLOTYP, std::int32_t* mlotyc, int NNP,
            int NEL, int lpu, int& ierr) {
  ierr = 0;
  const std::ptrdiff_t nnp = NNP, nel = NEL, c = ic - 1;
  double* cn = nodc + c * 6 * nnp;
  double* cl = linec + c * 6 * nel;
  double* cs = surfc + c * 6 * nel;
  double* cg = gravc + c * 3;
  std::fill_n(cn, 6 * nnp, 0.0);
  std::fill_n(cl, 6 * nel, 0.0);
  std::fill_n(cs, 6 * nel, 0.0);
  std::fill_n(cg, 3, 0.0);
  const int m = mrec[1];
  for (int j = 1; j <= m; ++j) {
    const int i = mrec[j + 1];
    const double f = trec[j + 1];
    if (i == 0) continue;
    if (i < 0) {
      error_head(lpu, "CMBLO1");
      ierr = -1;
      return;
    }
    const std::ptrdiff_t b = i - 1;
    const double* n = nodal + b * 6 * nnp;
    for (std::ptrdiff_t k = 0; k < 6 * nnp; ++k) cn[k] += f * n[k];
    for (std::ptrdiff_t e = 0; e < nel; ++e) {
      const double* l = line + (b * nel + e) * 6;
      const double* s = surface + (b * nel + e) * 6;
      double added = 0.0;
      for (int k = 0; k < 6; ++k) {
        cl[e * 6 + k] += f * l[k];
        added += std::fabs(f * l[k]);
      }
      for (int k = 0; k < 4; ++k) {
        cs[e * 6 + k] += f * s[k];
        added += std::fabs(f * s[k]);
      }
      if (added > kCombinedLoadCasesSmall) mlotyc[c * nel + e] = MLOTYP[b * nel + e];
    }
    for (int k = 0; k < 3; ++k) cg[k] += f * gravity[b * 3 + k];
  }
  mexc[c] = mrec[0];
}

void CMBLOA(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast, int& NLDCS,
            std::int32_t* MEXLOA, std::int32_t* mrec, double* trec, int h, double* nodal,
            double* line, double* surface, double* gravity, double* nodc, double* linec,
            double* surfc, double* gravc, std::int32_t* mexc, std::int32_t* MLOTYP,
            std::int32_t* mlotyc, int NNP, int NEL, int lpu, int& ierr) {
  ierr = 0;
  RecordPlaceOnError place(lpu, ierr);
  const int slot = keyword_slot("COMBLOAD");
  if (slot == 0) {
    error_head(lpu, "CMBLOA");
    ierr = -1;
    return;
  }
  const SlotRecords records = records_of(slot, ifirst, ilast, rinp);
  if (records.empty()) return;
  const std::string read_line = star_read_line("COMBLOAD");
  const auto fail = [&](std::string_view frame, std::string_view text, int value) {
    error_head(lpu, "CMBLOA");
    say(lpu, frame);
    say(lpu, int_line(text, value));
    ierr = -1;
  };
  int count = 0;
  for (InputRecord r : records) {
    place.at(r.pos);
    std::fill_n(mrec, h, 0);
    std::fill_n(trec, h, 0.0);
    if (++count > NLDCS) {
      error_head(lpu, "CMBLOA");
      say(lpu, "   Error during read of *COMBLOAD*  input:    ");
      say(lpu, "   Number of Combinations Exceeds maximum  ");
      say(lpu, int_line("   Max Comb is Number of loadcases : ", NLDCS));
      ierr = -1;
      return;
    }
    const int n = r.n();
    if (n < 3) return fail(read_line, "   Too few parameters given      : ", n);
    const int ext = r.iv(1);
    if (ext <= 0) return fail(read_line, "   Illegal Loadcase ID number : ", ext);
    const int m = (n - 1) / 2;
    if (m + 2 > h) return fail(read_line, "   Too many parameters given      : ", n);
    mrec[0] = ext;
    mrec[1] = m;
    for (int j = 1; j <= m; ++j) {
      const int lc = r.iv(2 * j);
      const double f = r.v(2 * j + 1);
      if (lc <= 0) return fail(read_line, "   Illegal Loadcase ID number : ", lc);
      const int i = IPOSIN(lc, MEXLOA, NLDCS);
      if (i == 0) {
        say(kUnitTerminalOut, int_line("  Warning !  Loadcase", lc) + " does not exist");
        continue;
      }
      int earlier = 0;
      for (int k = 1; k < j && earlier == 0; ++k) {
        if (mrec[k + 1] == i) earlier = k;
      }
      if (earlier != 0) {
        say(kUnitTerminalOut, int_line("  Warning !  Loadcase", lc) + " specified more than once ");
        trec[earlier + 1] += f;
        continue;
      }
      mrec[j + 1] = i;
      trec[j + 1] = f;
    }
    CMBLO2(NLDCS, MEXLOA, mrec, line, surface, MLOTYP, NEL, lpu, ierr);
    if (ierr != 0) return;
    CMBLO1(NLDCS, MEXLOA, mrec, trec, nodal, line, surface, gravity, nodc, linec, surfc, gravc,
           mexc, count, MLOTYP, mlotyc, NNP, NEL, lpu, ierr);
    if (ierr != 0) return;
  }
  place.clear();
  const std::ptrdiff_t nnp = NNP, nel = NEL, old = NLDCS, now = count;
  std::fill_n(nodal, 6 * nnp * old, 0.0);
  std::fill_n(line, 6 * nel * old, 0.0);
  std::fill_n(surface, 6 * nel * old, 0.0);
  std::fill_n(gravity, 3 * old, 0.0);
  NLDCS = count;
  std::copy_n(mexc, now, MEXLOA);
  std::copy_n(mlotyc, nel * now, MLOTYP);
  // The places of the basic load cases past the combinations hold no load
  // case any more: their numbers would name load cases that are gone.
  std::fill(MEXLOA + now, MEXLOA + old, 0);
  std::fill(MLOTYP + nel * now, MLOTYP + nel * old, 0);
  std::copy_n(nodc, 6 * nnp * now, nodal);
  std::copy_n(linec, 6 * nel * now, line);
  std::copy_n(surfc, 6 * nel * now, surface);
  std::copy_n(gravc, 3 * now, gravity);
}

void Pro_CombLoad(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* iwa, double* rwa, int& NLDCS, int NEL, int NNP, int mode, int lpu,
                  int& ierr) {
  ierr = 0;
  int st = 0;
  const auto fail = [&] {
    error_head(lpu, "Pro_CombLoad");
    ierr = -1;
  };
  if (mode != 1 && mode != 2) return fail();
  const std::int64_t nldcs = NLDCS, nel = NEL, nnp = NNP;
  const std::int64_t h = std::max<std::int64_t>(100 * nldcs, 1000);
  // In mode 2 the surface loads have no array of their own: a zeroed block
  // per load case stands in for them.
  const std::int64_t stand_in = mode == 2 ? 6 * nel * nldcs : 0;
  const std::int64_t iwords = h + nldcs + nel * nldcs;
  const std::int64_t rwords = (12 * nel + 6 * nnp + 3) * nldcs + h + stand_in;
  if (iwords > INT32_MAX || rwords > INT32_MAX) return fail();
  std::int32_t pos = 0;
  ARBOOK(iwa, "MSCRA", pos, static_cast<std::int32_t>(iwords), "SKIP", "IN", lpu, st);
  ARBOOK(iwa, "TSCRA", pos, static_cast<std::int32_t>(rwords), "SKIP", "RE", lpu, st);
  if (st != 0) return fail();
  ARZERO(iwa, "MSCRA", lpu, st);
  ARZERO(iwa, "TSCRA", lpu, st);
  std::int32_t* mscra = int_array_at(iwa, "MSCRA", lpu, st);
  double* tscra = real_array_at(iwa, rwa, "TSCRA", lpu, st);
  double *nodal = nullptr, *line = nullptr, *surface = nullptr, *gravity = nullptr;
  if (mode == 1) {
    nodal = real_array_at(iwa, rwa, "CONLOA", lpu, st);
    line = real_array_at(iwa, rwa, "DISLOA", lpu, st);
    surface = real_array_at(iwa, rwa, "SURLOA", lpu, st);
    gravity = real_array_at(iwa, rwa, "VOLMLO", lpu, st);
  } else {
    double* c = real_array_at(iwa, rwa, "CLOADI", lpu, st);
    double* d = real_array_at(iwa, rwa, "DLOADI", lpu, st);
    gravity = real_array_at(iwa, rwa, "GLOADI", lpu, st);
    if (st == 0) {
      nodal = c + 6 * nnp;
      line = d + 6 * nel;
      surface = tscra + (rwords - stand_in);
    }
  }
  std::int32_t* mexloa = int_array_at(iwa, "MEXLOA", lpu, st);
  std::int32_t* mlotyp = int_array_at(iwa, "MLOTYP", lpu, st);
  if (st == 0) {
    double* nodc = tscra;
    double* linec = nodc + 6 * nnp * nldcs;
    double* surfc = linec + 6 * nel * nldcs;
    double* gravc = surfc + 6 * nel * nldcs;
    double* trec = gravc + 3 * nldcs;
    std::int32_t* mexc = mscra + h;
    std::int32_t* mlotyc = mexc + nldcs;
    CMBLOA(rinp, ifirst, ilast, NLDCS, mexloa, mscra, trec, static_cast<int>(h), nodal, line,
           surface, gravity, nodc, linec, surfc, gravc, mexc, mlotyp, mlotyc, NNP, NEL, lpu,
           ierr);
  }
  int freed = 0;
  ARFREE(iwa, "MSCRA", "CLEAN", lpu, freed);
  ARFREE(iwa, "TSCRA", "CLEAN", lpu, freed);
  if (st != 0 || ierr != 0 || freed != 0) fail();
}

}  // namespace zanto
