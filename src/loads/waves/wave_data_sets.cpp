// Wave data sets of load types 6, 7 and 12: the type-6 pressure data set
// (surface mesh, pressures and elevations per step), the type-7 stored
// irregular sea (kinematics per integration point and a square surface grid,
// recalled block by block), and the sliding window of type-12 grid steps
// that the wave record keeps.
#include "loads/waves/wave_data_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "input/small_utilities.h"
#include "loads/hydro/hydro_case_routines.h"
#include "loads/hydro/surface_geometry_files.h"
#include "loads/waves/binary_grid_wave_data.h"
#include "loads/waves/later_wave_routines.h"
#include "loads/waves/load_type_sizes.h"
#include "loads/waves/wave_data_routines.h"
#include "model/element_areas.h"
#include "model/member_axes.h"
#include "model/searches_and_tables.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;

// The data set's parameter store, or nullptr when the area holds no data
// set (no size, or no "MSTRU").
i32* data_set_store(i32* iwa, int lpu) {
  // The size is tested before the search, so an area without a data set gives nullptr without a
  // lookup of MSTRU. The status of the lookup stays local, and callers test the pointer alone.
  if (iwa == nullptr || DMSINF(iwa, 5) <= 0) return nullptr;
  i32 st = 0;
  return int_array_at(iwa, "MSTRU", lpu, st);
}

// The time interval of t in the ascending times tims(1..n): i1 < t <= i2
// and the fraction r; false at or outside the first and the last time.
bool data_set_interval(double t, const double* tims, int n, int& i1, double& r) {
  // Both ends are excluded: at exactly tims[0] or tims[n - 1] the result is false too, and the
  // type-6 routines then return zeros rather than the first or last step.
  if (n < 2 || t <= tims[0] || t >= tims[n - 1]) return false;
  int idx = 0;
  TABINT(t, tims, 1, n, 1, idx, r);
  // Callers read steps i1 and i1 + 1, so i1 has to stay within 1..n - 1 whatever index the table
  // search returns.
  i1 = std::clamp(idx, 1, n - 1);
  return true;
}

// ---- Type 6 ----

struct PressureSet {
  int nstep = 0, nsel = 0, nsnp = 0;
  const double *tims = nullptr, *press = nullptr, *elv = nullptr, *tcoord = nullptr;
  const i32 *menc = nullptr, *mpmenc = nullptr;
};

// Fills p with counts and with pointers into the record's data area, which p does not own. The
// statuses are collected and tested once at the end, so after false p may be partly filled and
// must not be used.
bool pressure_set(i32* iwa, double* rwa, PressureSet& p, int lpu) {
  i32* store = data_set_store(iwa, lpu);
  if (store == nullptr) return false;
  int st = 0;
  p.nstep = GTSTRU(store, "NSTEP", lpu, st);
  p.nsel = GTSTRU(store, "NSEL", lpu, st);
  p.nsnp = GTSTRU(store, "NSNP", lpu, st);
  i32 e = 0;
  p.tims = real_array_at(iwa, rwa, "TIMS", lpu, e);
  p.press = real_array_at(iwa, rwa, "PRESS", lpu, e);
  p.elv = real_array_at(iwa, rwa, "ELV", lpu, e);
  p.tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, e);
  p.menc = int_array_at(iwa, "MMENC", lpu, e);
  p.mpmenc = int_array_at(iwa, "MPMENC", lpu, e);
  return st == 0 && e == 0;
}

// Free-format reals from a text file: values separated by blanks or commas
// over as many lines as they take.
bool data_set_read_reals(int unit, double* out, long long n) {
  // Each call starts on a new line: values left over on the last line used are dropped, so two
  // lists read one after the other must not share a line.
  long long got = 0;
  std::string line;
  while (got < n) {
    if (unit_read_line(unit, line) < 0) return false;
    for (char& ch : line) {
      if (ch == ',') ch = ' ';
    }
    const char* q = line.c_str();
    while (got < n) {
      char* end = nullptr;
      const double v = std::strtod(q, &end);
      // Text that is no number ends the line, not the reading: "1.0,2.0 abc 3" yields 1 and 2, and
      // the search for further values goes on with the next line. Only the end of the file before
      // n values gives false.
      if (end == q) break;
      out[got++] = v;
      q = end;
    }
  }
  return true;
}

// ---- Type 7 ----

struct StoredSea {
  i32* store = nullptr;
  double dt = 0.0;
  int n = 0;      // INT(t / dT)
  double r = 0.0;  // fraction of the step
  int block = 0, first = 0;
};

// Steps 1 and 2 of the stored-sea routines: the step of t and the first
// stored block that holds steps n + 1 and n + 2.
bool stored_sea_block(i32* iwa, double t, StoredSea& s, int lpu) {
  s.store = data_set_store(iwa, lpu);
  if (s.store == nullptr) return false;
  int st = 0;
  s.dt = GTTSTR(s.store, "dT", lpu, st);
  const int nblocks = GTSTRU(s.store, "nWavSto", lpu, st);
  if (st != 0 || !(s.dt > 0.0)) return false;
  // The cast truncates: t = 2.6 with dT = 0.5 gives n = 5 and r = 0.2, so the value lies a fifth
  // of the way from stored step 6 to step 7.
  s.n = static_cast<int>(t / s.dt);
  s.r = (t - s.n * s.dt) / s.dt;
  i32 e = 0;
  const i32* steps = int_array_at(iwa, "MSTSTP", lpu, e);
  if (steps == nullptr) return false;
  for (int b = 1; b <= nblocks; ++b) {
    // MSTSTP holds a pair per block, first and last step. The test looks only at the last step, so
    // step n + 1 is in the block found only if neighbouring blocks share a step. With n = 5 and
    // blocks 1..6 and 6..11, block 2 is taken and holds both 6 and 7.
    if (steps[2 * b - 1] >= s.n + 2) {
      s.block = b;
      s.first = steps[2 * b - 2];
      return true;
    }
  }
  return false;
}

// The single-precision array `name` holding block b: recalled from the
// kinematics file when another block is held (which `held` names).
const float* stored_sea_array(i32* iwa, double* rwa, StoredSea& s, std::string_view name,
                              std::string_view held, int lpu) {
  int st = 0;
  // The parameter `held` acts as a cache mark: while the block stays the same, calls at nearby
  // times read the array in memory and leave the file alone.
  if (GTSTRU(s.store, held, lpu, st) != s.block) {
    const int lwave2 = GTSTRU(s.store, "LWAVE2", lpu, st);
    i32 ptr = 0, e = 0;
    ARREC1(iwa, rwa, name, ptr, s.block, lwave2, lpu, e);
    if (e != 0) return nullptr;
    // The recall may have moved the store.
    s.store = data_set_store(iwa, lpu);
    if (s.store == nullptr) return nullptr;
    // The mark is set only after the recall has succeeded, so a failed recall is tried again at
    // the next call. It has to go through the renewed store pointer, which the caller also uses
    // afterwards for its counts.
    PTSTRU(s.store, held, s.block, lpu, st);
  }
  i32 e = 0;
  const i32* at = int_array_at(iwa, name, lpu, e);
  if (at == nullptr || st != 0) return nullptr;
  // The array was booked through the integer area, but its words are single-precision reals, hence
  // the change of pointer type instead of a conversion of values.
  return reinterpret_cast<const float*>(at);
}

// ---- Type 12 ----

// The record's type-12 tables and counts.
struct GridWindow {
  double* w = nullptr;  // the record, 1-based through word()
  int o = 0;
  double& word(int i) const { return w[i - 1]; }
  // Word o + k is a directory entry giving the start of table k relative to o. With o = 20 and 40
  // in word 26, table(6) starts at word 60 of the record.
  double* table(int k) const { return &word(o + nint(word(o + k))); }
  // Entry 2 of the directory locates the header, whose words count from 1. With o = 20 and 15 in
  // word 22, header(22) is word 20 + 15 - 1 + 22 = 56.
  double& header(int n) const { return word(o + nint(word(o + 2)) - 1 + n); }
};

struct GridCounts {
  // nstep counts the steps on the file, nstepwl the steps held in the record's window. The flags
  // ielev, ivelo, iacc and ipress are 1 for a quantity that is present; GWF_Sizes also multiplies
  // by such flags, so they must be 0 or 1.
  int nstep = 0, nx = 0, ny = 0, nz = 0, ielev = 0, ivelo = 0, iacc = 0, ipress = 0, igrid = 0,
      nstepwl = 0, lunraf = 0;
};

bool grid_counts(i32* store, GridCounts& c, int lpu) {
  int st = 0;
  c.nstep = GTSTRU(store, "nStep", lpu, st);
  c.nx = GTSTRU(store, "nX", lpu, st);
  c.ny = GTSTRU(store, "nY", lpu, st);
  c.nz = GTSTRU(store, "nZ", lpu, st);
  c.ielev = GTSTRU(store, "iElev", lpu, st);
  c.ivelo = GTSTRU(store, "iVelo", lpu, st);
  c.iacc = GTSTRU(store, "iAcc", lpu, st);
  c.ipress = GTSTRU(store, "iPress", lpu, st);
  c.igrid = GTSTRU(store, "iGridTyp", lpu, st);
  c.nstepwl = GTSTRU(store, "nStepWL", lpu, st);
  c.lunraf = GTSTRU(store, "LUNRAF", lpu, st);
  return st == 0;
}

// Recalls the quantities present at file step `step` and copies them into
// window slot q of the record's tables.
bool grid_copy_step(i32* iwa, double* rwa, const GridCounts& c, int step, int q, double* elev,
                    double* velo, double* acc, double* press, int lpu) {
  // The elevation has one value per horizontal node, pressure one per grid node, velocity and
  // acceleration three. For a 10 x 5 x 4 grid that is 50, 200 and 600 values per step. The
  // products are formed in 64 bits.
  const long long nh = static_cast<long long>(c.nx) * c.ny;
  const long long nn = nh * c.nz;
  struct Quantity {
    int present;
    std::string_view name;
    double* table;
    long long per;
  };
  const Quantity qs[] = {{c.ielev, "ELEV", elev, nh},
                         {c.ivelo, "VELO", velo, 3 * nn},
                         {c.iacc, "ACC", acc, 3 * nn},
                         {c.ipress, "PRESS", press, nn}};
  for (const Quantity& x : qs) {
    // The table of an absent quantity is not touched, so it needs no room in the record.
    if (x.present != 1) continue;
    i32 ptr = 0, e = 0;
    ARREC1(iwa, rwa, x.name, ptr, step, c.lunraf, lpu, e);
    if (e != 0 || ptr <= 0) return false;
    // ptr and q count from 1. With 600 velocity values per step, slot 3 starts 1200 values into
    // the table. Slots follow each other without gaps, so the table must have room for q * per
    // values.
    std::copy_n(rwa + (ptr - 1), x.per, x.table + (q - 1) * x.per);
  }
  return true;
}

// The type-12 window routines set the status to -1 outright, whereas the routines with a local
// `fail` lower it by 1 and so keep an earlier failure in the count.
void grid_fail(std::string_view name, int lpu, int& ierr) {
  MSGSTO(lpu, -1, std::string("*** ERROR IN ") + std::string(name) + " ***", "Store");
  ierr = -1;
}

}  // namespace

// ---- Type 6 ----------------------------------------------------------------

void LOAI06a(std::int32_t* iwa, double* rwa, int NSEL, int NSNP, int NSTEP, int NPART, int NWMENC,
             double* times, const std::int32_t* format, const std::int32_t* units, int lpu,
             int& ierr) {
  // Books the whole data set first, then reads the mesh and results for the format given, and
  // stores the counts and units last. A failure part way leaves the arrays already booked in the
  // area.
  auto fail = [&] {
    write_error_in(lpu, "LOAI06a");
    ierr -= 1;
  };
  i32 st = 0, ptr = 0;
  ARBOOK(iwa, "MSTRU", ptr, 85, "STRU", "IN", lpu, st);
  if (st != 0) return fail();
  int sst = 0;
  STROPN(iwa + (ptr - 1), 85, 1, 1, lpu, sst);
  if (sst != 0) return fail();
  struct Booking {
    std::string_view name, type;
    long long len;
  };
  // The counts are widened before they are multiplied. 10000 steps of 50000 nodes need
  // 3,000,000,000 words for PRESS, beyond a 32-bit integer; the length test in the loop refuses
  // this before it is narrowed for ARBOOK.
  const long long nstep = NSTEP, nsnp = NSNP, nsel = NSEL;
  const Booking books[] = {{"TIMS", "DP", nstep},         {"PRESS", "DP", 6 * nstep * nsnp},
                           {"ELV", "DP", nstep * nsnp},    {"MPMENC", "IN", nsel + 1},
                           {"MMENC", "IN", NWMENC},         {"TCOORD", "DP", 3 * nsnp},
                           {"ELMDCO", "DP", 3 * nsel},      {"MPART", "IN", 2LL * NPART},
                           {"MNPEX", "IN", nsnp},           {"MELEX", "IN", nsel}};
  for (const Booking& b : books) {
    if (b.len < 0 || b.len > 2000000000LL) return fail();
    ARBOOK(iwa, b.name, ptr, static_cast<i32>(b.len), "STRU", b.type, lpu, st);
    if (st != 0) return fail();
  }
  const int lwave1 = units[2], lwave2 = units[3];
  i32 e = 0;
  double* press = real_array_at(iwa, rwa, "PRESS", lpu, e);
  double* tims = real_array_at(iwa, rwa, "TIMS", lpu, e);
  if (e != 0) return fail();
  if (format[0] == 1) {
    int np = NSEL, nn = NSNP, ng = NPART, nc = NWMENC;
    RDMGEO(int_array_at(iwa, "MMENC", lpu, e), int_array_at(iwa, "MPMENC", lpu, e), np, nn,
           int_array_at(iwa, "MPART", lpu, e), ng, nc, 2, real_array_at(iwa, rwa, "TCOORD", lpu, e),
           lwave1, lpu, sst);
    if (sst != 0 || e != 0) return fail();
    std::string header;
    // The first line of the result file is read and dropped. The times follow, then one pressure
    // per node, node by node within each step, as LOAD06B indexes them after the expansion.
    if (unit_read_line(lwave2, header) < 0 || !data_set_read_reals(lwave2, tims, nstep) ||
        !data_set_read_reals(lwave2, press, nsnp * nstep)) {
      return fail();
    }
    // The file gives scalars, but the load routines expect three components per node, so the
    // values are spread out in place within PRESS.
    LOAD06u2(press, NSNP, NSTEP);
  } else if (format[0] == 2) {
    // The geometry into the mesh arrays, then the two vector results of
    // each step into PRESS; the file must still hold the counts booked.
    int nn = NSNP, np = NSEL, nc = NWMENC, ng = NPART;
    std::int32_t block = 0;
    i32* mnpex = int_array_at(iwa, "MNPEX", lpu, e);
    Vtf_rGeo(2, lwave1, mnpex, int_array_at(iwa, "MELEX", lpu, e), nn, real_array_at(iwa, rwa, "TCOORD", lpu, e),
             block, nullptr, np, int_array_at(iwa, "MMENC", lpu, e), int_array_at(iwa, "MPMENC", lpu, e), nc, ng,
             int_array_at(iwa, "MPART", lpu, e), "", "", "", "", lpu, sst);
    if (sst != 0 || e != 0 || nn != NSNP || np != NSEL || nc != NWMENC || ng != NPART) return fail();
    int nvec = 0, nscl = 0, nt = 0;
    std::vector<std::int32_t> vec_steps, scl_steps;
    std::vector<double> step_times;
    // The first pass, with null arrays, only finds the counts and step times; the second, further
    // down, fills the buffers sized from them.
    Vtf_rRes(nvec, nullptr, vec_steps, nscl, nullptr, scl_steps, nn, nt, step_times, 1000, mnpex, 1, lwave1, lpu,
             sst);
    // Buffer and PRESS have room for two vector results, and TIMS for NSTEP times, so a larger
    // nvec or another step count must stop here, before the copies below.
    if (sst != 0 || nt != NSTEP || nvec > 2) return fail();
    std::vector<double> scalars(static_cast<std::size_t>(nn) * nt * nscl);
    // PRESS holds two vector results per step and node.
    std::vector<double> vectors(static_cast<std::size_t>(3) * nn * nt * 2, 0.0);
    Vtf_rRes(nvec, vectors.data(), vec_steps, nscl, scalars.data(), scl_steps, nn, nt, step_times, 1000, mnpex, 2,
             lwave1, lpu, sst);
    if (sst != 0) return fail();
    // Both vectors keep the order result, step, node, component. LOAD06u3 relies on this when it
    // finds the second result behind all steps of the first.
    std::copy(vectors.begin(), vectors.end(), press);
    std::copy_n(step_times.begin(), nstep, tims);
    double* elv = real_array_at(iwa, rwa, "ELV", lpu, e);
    if (e != 0) return fail();
    LOAD06u3(press, elv, NSNP, NSTEP);
  } else {
    return fail();
  }
  // The caller may pass a null pointer when it does not want the times.
  if (times != nullptr) std::copy_n(tims, NSTEP, times);
  // The store is looked up again by name rather than kept from the first booking, since many
  // bookings and reads lie in between.
  i32* store = data_set_store(iwa, lpu);
  if (store == nullptr) return fail();
  const std::pair<std::string_view, int> params[] = {
      {"NSTEP", NSTEP},      {"NSEL", NSEL},         {"NSNP", NSNP},        {"NWMENC", NWMENC},
      {"LTI", units[0]},     {"LTO", units[1]},      {"LWAVE1", units[2]},  {"LWAVE2", units[3]},
      {"LWAVE3", units[4]}};
  for (const auto& [name, value] : params) PTSTRU(store, name, value, lpu, sst);
  if (sst != 0) fail();
}

// Turns each scalar pressure into the vector (0, 0, p) within the same array, which therefore
// needs room for 3 * NSNP * NSTEP values. With two values, the second moves to index 5 first and
// then the first to index 2; going forwards, the first would overwrite the second.
void LOAD06u2(double* PRESS, int NSNP, int NSTEP) {
  // From the end backwards: the vector of value q lands at or behind q.
  for (long long q = static_cast<long long>(NSNP) * NSTEP - 1; q >= 0; --q) {
    // The value is saved before the zeros are written, because for q = 0 the target includes the
    // source itself.
    const double p = PRESS[q];
    PRESS[3 * q] = 0.0;
    PRESS[3 * q + 1] = 0.0;
    PRESS[3 * q + 2] = p;
  }
}

// Splits the two vector results: the third component of the first becomes the elevation, and the
// second result moves to the front as the pressure. With 100 nodes and 10 steps, step 2 of node 5
// has its first vector at index 312, its second at 3312 and its elevation at 104.
void LOAD06u3(double* PRESS, double* ELV, int NSNP, int NSTEP) {
  const long long per_step = 3LL * NSNP, second = per_step * NSTEP;
  for (long long t = 0; t < NSTEP; ++t) {
    for (long long n = 0; n < NSNP; ++n) {
      double* first = PRESS + t * per_step + 3 * n;
      const double* other = PRESS + second + t * per_step + 3 * n;
      // The elevation must be taken out before the copy below overwrites this vector.
      ELV[n + NSNP * t] = first[2];
      for (int c = 0; c < 3; ++c) first[c] = other[c];
    }
  }
}

// Gives each of the n points the vector of the nearest mesh node, interpolated in time but not in
// space. A time outside the data set, or a point with no nearest node, gives zeros and no error.
void LOAD06B(const std::int32_t*, const std::int32_t*, const double* TCOORD, double t,
             const double* TIMS, const double* PRESS, const double*, int NSTEP, int NSNP,
             const double* coords, int n, double* result, int, int&) {
  int i1 = 0;
  double r = 0.0;
  const bool inside = data_set_interval(t, TIMS, NSTEP, i1, r);
  for (int j = 0; j < n; ++j) {
    for (int c = 0; c < 3; ++c) result[3 * j + c] = 0.0;
    if (!inside) continue;
    const int m = NEARPT(coords + 3 * j, TCOORD, NSNP);
    if (m < 1) continue;
    // With 100 nodes, m = 5 and i1 = 3, the vector of step 3 starts at index 3 * (4 + 200) = 612
    // and that of step 4 at 912.
    const double* p1 = PRESS + 3 * ((m - 1) + static_cast<long long>(NSNP) * (i1 - 1));
    const double* p2 = PRESS + 3 * ((m - 1) + static_cast<long long>(NSNP) * i1);
    for (int c = 0; c < 3; ++c) result[3 * j + c] = (1.0 - r) * p1[c] + r * p2[c];
  }
}

// Averages the nodal pressure vectors of an element and shares the resulting force equally among
// its nodes. Loads are added to rinc and rtot, so the caller must clear them when a new sum
// starts.
void LOAD06A(const std::int32_t* iwa, const double* rwa, int iel, const double* coords, double t,
             double* rinc, double* rtot, const double*, double* mean, const std::int32_t* MNPC,
             const std::int32_t* MPMNPC, int lpu, int& ierr) {
  auto fail = [&] {
    write_error_in(lpu, "LOAD06A");
    ierr -= 1;
  };
  PressureSet p;
  if (!pressure_set(const_cast<i32*>(iwa), const_cast<double*>(rwa), p, lpu)) return fail();
  // MPMNPC holds 1-based starts into MNPC, and the entry after iel marks the end. It therefore
  // needs one entry more than there are elements.
  const int first = MPMNPC[iel - 1], n = MPMNPC[iel] - first;
  if (n != 3 && n != 4) return fail();
  double nodal[12];
  int st = 0;
  LOAD06B(p.menc, p.mpmenc, p.tcoord, t, p.tims, p.press, p.elv, p.nstep, p.nsnp, coords, n,
          nodal, lpu, st);
  if (st != 0) return fail();
  const double* x1 = coords;
  const double* x2 = coords + 3;
  const double* x3 = coords + 6;
  // For a triangle this points past the third corner; it is used only when n is 4.
  const double* x4 = coords + 9;
  double T[9];
  TRAN3P(x1, x2, n == 3 ? x3 : x4, T, lpu, st);
  if (st != 0) return fail();
  // The share of one node: a third of a triangle's area or a quarter of a quadrilateral's.
  const double a = n == 3 ? TRIAAR(x1, x2, x3) / 3.0 : QUADAR(x1, x2, x3, x4) * 0.25;
  double pm[3] = {0, 0, 0};
  for (int j = 0; j < n; ++j)
    for (int c = 0; c < 3; ++c) pm[c] += nodal[3 * j + c] / n;
  // The element's mean pressure from the previous call, kept by the caller between calls. The load
  // increment is measured against it, so the array must survive from step to step.
  double* old = mean + 3 * static_cast<long long>(iel - 1);
  for (int j = 0; j < n; ++j) {
    // Each node has six entries in the load vectors, of which the first three are loaded here.
    // Node 7 uses indices 36 to 38.
    const long long at = 6LL * (MNPC[first - 1 + j] - 1);
    for (int c = 0; c < 3; ++c) {
      // For a quadrilateral of area 8 the share is 2. If the mean rises from 10 to 12, each node
      // gets an increment of 4 and a total of 24.
      rinc[at + c] += (pm[c] - old[c]) * a;
      rtot[at + c] += pm[c] * a;
    }
  }
  // Stored only after all nodes are done, otherwise the increments of the later nodes would
  // vanish. A second call at the same time likewise adds no increment, but adds the total again.
  for (int c = 0; c < 3; ++c) old[c] = pm[c];
}

// The elevation counterpart of LOAD06B for a single point. With r = 0.25 and elevations 2.0 and
// 4.0 at the nearest node the result is 2.5; outside the times of the set it is 0.0, which is not
// reported as an error.
void Load06d(const double* TCOORD, double t, const double* TIMS, const double* ELV, int NSTEP,
             int NSNP, const double* point, double& eta) {
  eta = 0.0;
  int i1 = 0;
  double r = 0.0;
  if (!data_set_interval(t, TIMS, NSTEP, i1, r)) return;
  const int m = NEARPT(point, TCOORD, NSNP);
  if (m < 1) return;
  eta = (1.0 - r) * ELV[(m - 1) + static_cast<long long>(NSNP) * (i1 - 1)] +
        r * ELV[(m - 1) + static_cast<long long>(NSNP) * i1];
}

void Load06c(const std::int32_t* iwa, const double* rwa, double t, const double* point,
             double& eta, int lpu, int& ierr) {
  PressureSet p;
  if (!pressure_set(const_cast<i32*>(iwa), const_cast<double*>(rwa), p, lpu)) {
    write_error_in(lpu, "Load06c");
    ierr -= 1;
    return;
  }
  Load06d(p.tcoord, t, p.tims, p.elv, p.nstep, p.nsnp, point, eta);
}

// ---- Type 7 ----------------------------------------------------------------

void LOAI07a(std::int32_t* area, const double* values, double* record, const std::int32_t* ctx,
             int lpu, int& ierr) {
  // Books the type-7 store and its first arrays and records the parameters that the other
  // stored-sea routines look up by name.
  auto fail = [&] {
    write_error_in(lpu, "LOAI07a");
    ierr -= 1;
  };
  // The caller hands over the first six input values at most: word 1 is
  // their count, and words it does not give read as 0.
  const int nwavdat = nint(values[0]);
  auto W = [&](int i) { return i <= std::min(nwavdat, 6) ? values[i - 1] : 0.0; };
  auto r = v1(record);
  int nwkstep = nint(W(2));
  // The sizing pass has already warned of a step count raised to a power of
  // two; here it is raised silently.
  Loai07_Pow2(nwkstep, 0);
  const double dt = W(3);
  int nseasurf = nint(W(4));
  if (nseasurf <= 0) nseasurf = 33;
  const int iprompt = nwavdat > 4 ? nint(W(5)) : 0;
  // With 14 in word 3 of the record, wavper is about 10, and the default of asea is then about
  // 156. A sixth input value replaces that default.
  const double wavper = r(3) / sp(1.4);
  const double asea = nwavdat >= 6 ? W(6) : sp(1.56) * wavper * wavper;
  i32 st = 0, ptr = 0;
  ARBOOK(area, "MSTRU", ptr, 160, "STRU", "IN", lpu, st);
  if (st != 0) return fail();
  int sst = 0;
  STROPN(area + (ptr - 1), 160, 1, 1, lpu, sst);
  // The counts are used as array lengths next, so negative ones are refused before any booking
  // takes them.
  if (sst != 0 || nwkstep < 0 || nwavdat < 0) return fail();
  ARBOOK(area, "TIMS", ptr, nwkstep, "STRU", "SP", lpu, st);
  ARBOOK(area, "WAVDAT", ptr, nwavdat, "STRU", "SP", lpu, st);
  if (st == 0) {
    auto* wd = reinterpret_cast<float*>(area + (ptr - 1));
    // WAVDAT keeps the full length the input announced, but only six values were handed over; the
    // remaining entries are filled with zeros.
    for (int i = 1; i <= nwavdat; ++i) wd[i - 1] = i <= 6 ? static_cast<float>(W(i)) : 0.0f;
  }
  ARBOOK(area, "AUXDAT", ptr, 10, "STRU", "SP", lpu, st);
  if (st != 0) return fail();
  i32* store = data_set_store(area, lpu);
  if (store == nullptr) return fail();
  const std::pair<std::string_view, int> ints[] = {
      {"nWKstep", nwkstep}, {"nSeaSurf", nseasurf}, {"LTI", ctx[0]},    {"LTO", ctx[1]},
      {"LWAVE1", ctx[2]},   {"LWAVE2", ctx[3]},     {"LWAVE3", ctx[4]}, {"iPrompt", iprompt}};
  for (const auto& [name, v] : ints) PTSTRU(store, name, v, lpu, sst);
  const std::pair<std::string_view, double> reals[] = {
      {"dT", dt},         {"WavH", 2.0 * r(2)},  {"WavPer", wavper}, {"WavDir", r(4)},
      {"Phase", r(5)},    {"SurLev", r(6)},      {"Depth", r(7)},    {"aSeaSurf", asea},
      {"WKSimMax", nwkstep * dt}};
  // WKSimMax uses the step count after Loai07_Pow2, so the stored duration can be longer than the
  // steps in the input times dT.
  for (const auto& [name, v] : reals) PTTSTR(store, name, v, lpu, sst);
  if (sst != 0) fail();
}

// Copies two neighbouring steps of one point out of the block. s is the position within the block,
// not the step number of the sea, and s + 1 must also lie inside; this catches a step that the
// chosen block does not hold.
void Load07b(const float* K, int NipTot, int nWKstepL, int ip, int s, double* k1, double* k2,
             int lpu, int& ierr) {
  if (s < 1 || s + 1 > nWKstepL || ip < 1 || ip > NipTot) {
    write_error_in(lpu, "Load07b");
    ierr = -1;
    return;
  }
  // Six values per point, velocity before acceleration, with points running fastest and steps
  // slowest. For NipTot = 50, ip = 3 and s = 2 the values start at index 6 * (2 + 50) = 312.
  const float* a = K + 6 * ((ip - 1) + static_cast<long long>(NipTot) * (s - 1));
  const float* b = K + 6 * ((ip - 1) + static_cast<long long>(NipTot) * s);
  for (int c = 0; c < 6; ++c) k1[c] = a[c], k2[c] = b[c];
}

// The order matters: the block is found first, then its array recalled, and the counts are read
// through s.store only after that, because the recall can renew the pointer.
void LOAD07A(const std::int32_t* iwa, const double* rwa, int ip, double t, double* vel,
             double* acc, int lpu, int& ierr) {
  auto fail = [&] {
    write_error_in(lpu, "LOAD07A");
    ierr -= 1;
  };
  i32* iw = const_cast<i32*>(iwa);
  double* rw = const_cast<double*>(rwa);
  StoredSea s;
  if (!stored_sea_block(iw, t, s, lpu)) return fail();
  const float* K = stored_sea_array(iw, rw, s, "WAVKIN", "iWavSto", lpu);
  if (K == nullptr) return fail();
  int st = 0;
  const int nip = GTSTRU(s.store, "NipTot", lpu, st);
  const int nl = GTSTRU(s.store, "nWKstepL", lpu, st);
  double k1[6], k2[6];
  // Converts the sea's step number to a place in the block. With n = 5 and a block that starts at
  // step 4, step 6 is the third one held: 5 - 4 + 2 = 3.
  Load07b(K, nip, nl, ip, s.n - s.first + 2, k1, k2, lpu, st);
  if (st != 0) return fail();
  for (int c = 0; c < 3; ++c) {
    vel[c] = s.r * k2[c] + (1.0 - s.r) * k1[c];
    acc[c] = s.r * k2[c + 3] + (1.0 - s.r) * k1[c + 3];
  }
}

// Interpolates in time at four 1-based grid nodes and keeps their order, on which the weights in
// Load07c depend.
void Load07d(const float* S, int nGridTot, int nWKstepL, const int* nodes, int s, double r,
             double* eta4, int lpu, int& ierr) {
  if (s < 1 || s + 1 > nWKstepL) {
    write_error_in(lpu, "Load07d");
    ierr = -1;
    return;
  }
  for (int q = 0; q < 4; ++q) {
    const long long node = nodes[q] - 1;
    eta4[q] = (1.0 - r) * S[node + static_cast<long long>(nGridTot) * (s - 1)] +
              r * S[node + static_cast<long long>(nGridTot) * s];
  }
}

void Load07c(const std::int32_t* iwa, const double* rwa, double t, const double* point,
             double& eta, int lpu, int& ierr) {
  auto fail = [&] {
    write_error_in(lpu, "Load07c");
    ierr -= 1;
  };
  // The const is cast away because a recall rewrites the array and its block mark in the record's
  // data, so the caller's memory must really be writable.
  i32* iw = const_cast<i32*>(iwa);
  double* rw = const_cast<double*>(rwa);
  StoredSea s;
  if (!stored_sea_block(iw, t, s, lpu)) return fail();
  const float* S = stored_sea_array(iw, rw, s, "SEAELV", "iWavStoS", lpu);
  if (S == nullptr) return fail();
  int st = 0;
  const int ns = GTSTRU(s.store, "nSeaSurf", lpu, st);
  const int ngrid = GTSTRU(s.store, "nGridTot", lpu, st);
  const int nl = GTSTRU(s.store, "nWKstepL", lpu, st);
  const double dx = GTTSTR(s.store, "dXSurf", lpu, st);
  const double x1 = GTTSTR(s.store, "X1Surf", lpu, st);
  const double y1 = GTTSTR(s.store, "Y1Surf", lpu, st);
  if (st != 0 || ns < 1 || !(dx > 0.0)) return fail();
  // A point beyond the grid takes the border nodes.
  const int i = std::max(static_cast<int>((point[0] - x1) / dx) + 1, 1);
  const int j = std::max(static_cast<int>((point[1] - y1) / dx) + 1, 1);
  // At or beyond the upper border both indices become ns, so the cell shrinks to the border nodes
  // and no index runs past the grid.
  const int i1 = std::min(i, ns), i2 = std::min(i + 1, ns);
  const int j1 = std::min(j, ns), j2 = std::min(j + 1, ns);
  // The nodes go round the cell, matching the four weights below. For ns = 33, i = 2 and j = 3
  // they are 68, 69, 102 and 101.
  const int nodes[4] = {(j1 - 1) * ns + i1, (j1 - 1) * ns + i2, (j2 - 1) * ns + i2,
                        (j2 - 1) * ns + i1};
  double e4[4];
  Load07d(S, ngrid, nl, nodes, s.n - s.first + 2, s.r, e4, lpu, st);
  if (st != 0) return fail();
  // The clamp stops extrapolation: a point left of the grid gets 0 and so the value at the first
  // nodes, not a continued slope.
  const double xi = std::clamp(((point[0] - x1) - (i1 - 1) * dx) / dx, 0.0, 1.0);
  const double et = std::clamp(((point[1] - y1) - (j1 - 1) * dx) / dx, 0.0, 1.0);
  const double a = 2.0 * xi - 1.0, b = 2.0 * et - 1.0;
  // Bilinear weights on -1..1 that add up to 1. In the middle of a cell a and b are 0, and the
  // result is the mean of the four nodes.
  eta = 0.25 * ((1 - a) * (1 - b) * e4[0] + (1 + a) * (1 - b) * e4[1] + (1 + a) * (1 + b) * e4[2] +
                (1 - a) * (1 + b) * e4[3]);
}

// ---- Type 12 ---------------------------------------------------------------

void MINMAX(const double* a, int m, int n, double& vmin, double& vmax) {
  // Values at or above this limit are left out of the range. If none is left, both results are 0.0
  // instead of the starting values.
  const double skip = 3.3994206425340002e38;
  vmin = sp(1e20);
  vmax = -sp(1e20);
  bool any = false;
  for (long long q = 0; q < static_cast<long long>(m) * n; ++q) {
    if (a[q] >= skip) continue;
    any = true;
    vmin = std::min(vmin, a[q]);
    vmax = std::max(vmax, a[q]);
  }
  if (!any) vmin = vmax = 0.0;
}

// Decides how many file steps the window may hold and writes the number to the store, where
// LOA_0523 and LOA_0521 read it.
void GWF_Sizes(std::int32_t* iwa, double*, int nStep, int nX, int nY, int nZ, int iElev,
               int iVelo, int iAcc, int iPress, int, int& nStepWL, int lpu, int& ierr) {
  // A 10 x 5 x 4 grid with elevation and velocity needs 50 * (1 + 4 * 3) = 650 values per step,
  // the same sizes that grid_copy_step uses.
  const long long per_step =
      static_cast<long long>(nX) * nY * (iElev + static_cast<long long>(nZ) * (iPress + 3LL * (iVelo + iAcc)));
  const long long left = 999800LL - DMSINF(iwa, 5);
  nStepWL = 0;
  // A file of no quantity, or a data set that leaves no room for one step,
  // has no window: refused instead of dividing by zero or keeping none.
  if (per_step <= 0 || left < per_step) {
    write_error_in(lpu, "GWF_Sizes");
    if (lpu > 0) {
      unit_write_line(lpu, Edit(" Values per time step :").i(per_step, 12).str());
      unit_write_line(lpu, Edit(" Words left for steps :").i(left, 12).str());
    }
    ierr -= 1;
    return;
  }
  // The smallest of 100 steps, the steps that fit and the steps on the file. With 30000 words
  // left, 650 per step and 200 steps on the file, the window holds 46.
  nStepWL = static_cast<int>(std::min<long long>({100LL, left / per_step, nStep}));
  i32* store = data_set_store(iwa, lpu);
  int st = store == nullptr ? -1 : 0;
  if (store != nullptr) PTSTRU(store, "nStepWL", nStepWL, lpu, st);
  if (st != 0) {
    write_error_in(lpu, "GWF_Sizes");
    ierr -= 1;
  }
}

// Fills the record from the data set at the start: axes, the times and quantities of file steps 1
// to nstepwl, and the highest elevation. LOA_0521 moves the window later.
void LOA_0523(std::int32_t* iwa, double* rwa, double* elev, double* velo, double* acc,
              double* press, double* times, double* x, double* y, double* z, double& emax,
              int lpu, int& ierr) {
  auto fail = [&] {
    write_error_in(lpu, "LOA_0523");
    ierr -= 1;
  };
  emax = 0.0;
  i32* store = data_set_store(iwa, lpu);
  GridCounts c;
  if (store == nullptr || !grid_counts(store, c, lpu)) return fail();
  std::int32_t digits[3] = {0, 0, 0};
  int code = c.igrid, nd = 3;
  IDIGIT(digits, code, 2, nd);
  const std::string_view names[3] = {"XCOO", "YCOO", "ZCOO"};
  double* axes[3] = {x, y, z};
  const int counts[3] = {c.nx, c.ny, c.nz};
  i32 e = 0;
  for (int a = 0; a < 3; ++a) {
    const double* coo = real_array_at(iwa, rwa, names[a], lpu, e);
    if (coo == nullptr) return fail();
    if (digits[a] == 1) {
      // An equally spaced axis keeps its two ends; a single node its first
      // coordinate as both.
      axes[a][0] = coo[0];
      // The larger of count and 1 keeps the index at 0 or above when the axis has no counted
      // nodes.
      axes[a][1] = coo[std::max(counts[a], 1) - 1];
    } else {
      std::copy_n(coo, counts[a], axes[a]);
    }
  }
  const double* tims = real_array_at(iwa, rwa, "TIMS", lpu, e);
  if (tims == nullptr) return fail();
  std::copy_n(tims, c.nstepwl, times);
  for (int s = 1; s <= c.nstepwl; ++s) {
    if (!grid_copy_step(iwa, rwa, c, s, s, elev, velo, acc, press, lpu)) return fail();
  }
  if (c.ielev != 1) return;
  // The maximum covers every step on the file, not just the window. Since emax starts at 0.0, a
  // file whose elevations are all negative gives 0.0.
  for (int s = 1; s <= c.nstep; ++s) {
    i32 ptr = 0;
    ARREC1(iwa, rwa, "ELEV", ptr, s, c.lunraf, lpu, e);
    if (e != 0 || ptr <= 0) return fail();
    double lo = 0.0, hi = 0.0;
    MINMAX(rwa + (ptr - 1), c.nx, c.ny, lo, hi);
    emax = std::max(emax, hi);
  }
  unit_write_line(kUnitTerminalOut, Edit(" Max elevation : ").e(emax, 12, 4).str());
}

// Moves the window when t is not covered by it. The new window begins at the last file step before
// t and reaches forwards, so a run that advances in time can use it for several calls before the
// next recall.
void LOA_0521(std::int32_t* iwa, double* rwa, double* record, double t, int mode, int lpu,
              int& ierr) {
  GridWindow g{record, LOASPW(record)};
  double* wt = g.table(10);
  const int nt = nint(g.header(22));
  // Both ends count as covered, so within the window the call costs two comparisons and no access
  // to the data set.
  if (nt >= 1 && wt[0] <= t && t <= wt[nt - 1]) return;
  i32* store = data_set_store(iwa, lpu);
  GridCounts c;
  if (store == nullptr || !grid_counts(store, c, lpu)) return grid_fail("LOA_0521", lpu, ierr);
  int st = 0;
  if (mode == 2) {
    // Mode 2 cuts the window to three steps. The store and the record's header both carry the
    // length and have to be changed together.
    c.nstepwl = 3;
    PTSTRU(store, "nStepWL", 3, lpu, st);
    g.header(22) = 3.0;
  }
  i32 e = 0;
  const double* tims = real_array_at(iwa, rwa, "TIMS", lpu, e);
  if (tims == nullptr || st != 0) return grid_fail("LOA_0521", lpu, ierr);
  // Before the first or after the last time of the file the window stays.
  if (c.nstep < 2 || t <= tims[0] || t >= tims[c.nstep - 1]) return;
  // Finds the step i with time(i) < t <= time(i + 1), counted from 1. For times 0, 10, 20, 30, 40
  // and t = 25, i is 3, and a window of three steps then holds 20, 30 and 40.
  int i = 1;
  while (i < c.nstep - 1 && !(tims[i - 1] < t && t <= tims[i])) ++i;
  // Near the end of the file fewer steps remain. For i = 4 of 5 steps and a window of three, only
  // steps 4 and 5 are loaded and len is 2.
  const int last = std::min(i + c.nstepwl - 1, c.nstep);
  const int len = last - i + 1;
  if (len != c.nstepwl) {
    PTSTRU(store, "nStepWL", len, lpu, st);
    if (st != 0) return grid_fail("LOA_0521", lpu, ierr);
  }
  g.header(22) = len;
  std::copy_n(tims + (i - 1), len, wt);
  for (int s = i; s <= last; ++s) {
    // File step s goes to slot s - i + 1, so step i fills slot 1 and matches the first of the
    // window times copied above.
    if (!grid_copy_step(iwa, rwa, c, s, s - i + 1, g.table(6), g.table(7), g.table(8), g.table(9),
                        lpu)) {
      return grid_fail("LOA_0521", lpu, ierr);
    }
  }
}

void LOA_0520(double t, double* record, int mode, int lpu, int& ierr) {
  GridWindow g{record, LOASPW(record)};
  // The data set lies inside the record itself, as table 14. The same memory is therefore passed
  // below both as integers and as reals.
  double* set = g.table(14);
  int st = 0;
  LOA_0521(reinterpret_cast<i32*>(set), set, record, t, mode, lpu, st);
  if (st != 0) grid_fail("LOA_0520", lpu, ierr);
}

// Mode 1 saves the 256 codes in the data set and mode 2 brings them back, so codes must have room
// for 256 words in either mode. Both modes then print the text.
void LOA_0525(std::int32_t* iwa, double*, std::int32_t* codes, int mode, int lpu, int& ierr) {
  if (mode != 1 && mode != 2) return grid_fail("LOA_0525", lpu, ierr);
  i32 st = 0, ptr = 0;
  if (mode == 1) {
    ARBOOK(iwa, "ICGWFBIN", ptr, 256, "STRU", "IN", lpu, st);
    if (st != 0) return grid_fail("LOA_0525", lpu, ierr);
    std::copy_n(codes, 256, iwa + (ptr - 1));
  } else {
    const i32* words = int_array_at(iwa, "ICGWFBIN", lpu, st);
    if (words == nullptr) return grid_fail("LOA_0525", lpu, ierr);
    std::copy_n(words, 256, codes);
  }
  std::string text;
  // Each word holds one character code. The text ends at the first 0, or after 256 characters when
  // there is none.
  for (int q = 0; q < 256 && codes[q] != 0; ++q) text.push_back(static_cast<char>(codes[q]));
  unit_write_line(kUnitTerminalOut, text);
}

}  // namespace zanto
