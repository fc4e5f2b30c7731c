// Initiation of the beam models 1, 3, 4, 5 and 6: the element history record
// from the element's nodes, section, material and integration record.
#include "elements/beam/fibre/fibre_beam_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "elements/beam/beam_models.h"
#include "elements/beam/fibre/section_points.h"
#include "elements/beam/fibre/station_table.h"
#include "model/element_geometry.h"
#include "model/member_axes.h"
#include "model/section_properties.h"
#include "platform/units.h"

namespace zanto {
namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// Values of one eccentricity entry in ECC.
constexpr int kFibreRecordsEccWords = 9;

// IERR is written here on failure and nowhere on the success path of the initiation routines, so
// the caller has to pass it in as 0. An LPU of 0 or less suppresses the message but not the error
// code.
void fibre_beam_records_fail(std::string_view routine, int lpu, int& ierr) {
  if (lpu > 0) unit_write_line(lpu, error_in_line(routine));
  ierr = -1;
}

// The most points Beam3D_Int can write for integration record w and
// geometry type t (a part count of 0 takes its default).
int fibre_beam_records_point_bound(const i32* w, int t) {
  // A negative part count contributes no points. For type 2 with both counts 0 the bound is 3 + 2
  // * 3 = 9.
  auto count = [](i32 v, int dflt) { return v == 0 ? dflt : std::max<int>(v, 0); };
  switch (t) {
    case 1: return count(w[1], 8);
    case 2: return count(w[1], 3) + 2 * count(w[2], 3);
    case 3: return 2 * (count(w[1], 3) + count(w[2], 3));
    case 4: return std::max(5, count(w[1], 5));
    case 5: return count(w[1], 3) + count(w[2], 3);
    case 9: return std::max(1, count(w[1], 1)) * 200;
    default: return 0;
  }
}

// Positions of the record from the station count, the point count and the
// words per point, with the station table at iS.
FibreBeamLayout fibre_beam_records_positions(int is, int nis, int nip, int nrwmat) {
  // Positions are 1-based, so code using them subtracts 1. Each of the two states takes w words: 6
  // per station, then the point records. For is = 51, 3 stations, 8 points and 20 words, w is 18 +
  // 480 = 498, giving ip 117, ib 141, iff 639, id 651 and ie 1149.
  FibreBeamLayout l;
  l.is = is;
  l.nis = nis;
  l.ns = std::abs(nis);
  l.nip = nip;
  l.nrwmat = nrwmat;
  const int w = 6 * l.ns + l.ns * nip * nrwmat;
  l.ip = is + 22 * l.ns;
  l.ib = l.ip + 3 * nip;
  l.iff = l.ib + w;
  l.id = l.iff + 12;
  l.ie = l.id + w;
  return l;
}

// The length is stored negative, and fibre_beam_layout takes its absolute value. Word 2 holds the
// 11 that the same routine tests before it reads the positions. Words 9 and 10 both receive the
// first position after the record: ie, or ie + 12 for model 6.
void fibre_beam_records_head(double* hist, int lhist, const FibreBeamLayout& l, int w9) {
  hist[0] = -lhist;
  hist[1] = 11;
  hist[2] = l.is;
  hist[3] = l.ip;
  hist[4] = l.ib;
  hist[5] = l.iff;
  hist[6] = l.id;
  hist[7] = l.ie;
  hist[8] = w9;
  hist[9] = w9;
  hist[10] = l.nis;
  hist[11] = l.nip;
  hist[12] = l.nrwmat;
}

// The element's nodes, their coordinates and the two end points including
// the eccentricities; false when the ends cannot be formed.
struct FibreBeamEnds {
  std::array<double, 6> nodes{};
  std::array<double, 6> ends{};
  double length = 0.0;
};
// COOELM supplies the end points, while the node coordinates are picked from TCOORD through the
// element's entry in MPMNPC, which is a 1-based position in MNPC. The length is measured between
// the beam ends, not between the nodes.
bool fibre_beam_records_ends(int iel, const i32* mnpc, const i32* mpmnpc, const i32* melecc,
                             const double* ecc, const double* tcoord, int lpu, FibreBeamEnds& e) {
  int st = 0;
  COOELM(iel, e.ends.data(), mnpc, mpmnpc, melecc, tcoord, ecc, kFibreRecordsEccWords, 2, lpu, st);
  if (st != 0) return false;
  const i32 first = mpmnpc[iel - 1];
  for (int k = 0; k < 2; ++k) {
    const i32 node = mnpc[first - 1 + k];
    std::copy_n(tcoord + i64{node - 1} * 3, 3, e.nodes.begin() + 3 * k);
  }
  e.length = DIST2P(e.ends.data(), e.ends.data() + 3);
  return true;
}

// Words 14 and 17 to 28: the length, the stored points (the nodes, or the
// end points for model 5) and the eccentricities.
void fibre_beam_records_geometry(double* hist, const FibreBeamEnds& e, bool store_ends) {
  hist[13] = e.length;
  for (int k = 0; k < 6; ++k) {
    hist[16 + k] = store_ends ? e.ends[k] : e.nodes[k];
    // The eccentricity is the difference between end and node whichever of the two is stored in
    // words 17 to 22, so the other one can be recovered from the record.
    hist[22 + k] = e.ends[k] - e.nodes[k];
  }
}

// Words 42 to 44: the rate law of the material's THAPA record.
void fibre_beam_records_rate_law(double* hist, const double* thapa, int mxhapr, int m) {
  // The law is read from words 29 to 31 of a THAPA record, so shorter records cannot hold one and
  // the code is set to 0.
  if (mxhapr < 31) {
    hist[41] = hist[42] = hist[43] = 0.0;
    return;
  }
  // The index is widened to 64 bits before the multiplication, so that a large table does not
  // overflow int.
  const double* h = thapa + i64{m - 1} * mxhapr;
  hist[41] = nint(h[28]);
  hist[42] = h[29];
  hist[43] = h[30];
}

// Words per point of the fibre models: 20 for the fibre laws (type 1), 2
// for the linear law (type 10); 0 for any other type.
int fibre_beam_records_nrwmat(int mattype) {
  return mattype == 1 ? 20 : mattype == 10 ? 2 : 0;
}

// The station table at iS (NIS in, NS out) and the initial point records of
// both states.
bool fibre_beam_records_states(double* hist, const FibreBeamLayout& l, const double* tempt,
                               int lpu) {
  // BINPOL changes its station argument, so it gets a copy and the layout keeps the signed value.
  // It fills the table in place at iS.
  int nis = l.nis;
  int st = 0;
  BINPOL(0, lpu, nis, hist + (l.is - 1), st);
  if (st != 0) return false;
  // The offset of 6 * ns skips the station words at the head of a state. Both states get the same
  // starting point records, so the current and the committed one agree before the first step.
  Beam10a(l.ns, l.nip, l.nrwmat, hist + (l.ib - 1 + 6 * l.ns), tempt, lpu, st);
  Beam10a(l.ns, l.nip, l.nrwmat, hist + (l.id - 1 + 6 * l.ns), tempt, lpu, st);
  return st == 0;
}

// Models 1, 3, 4 and 6.
void fibre_beam_records_init(std::string_view routine, int model, int iel, const i32* mnpc,
                             const i32* mpmnpc, const i32* melmat, const i32* melgeo,
                             const i32* melecc, const double* ecc, const double* tcoord,
                             int mxmapr, const double* tmapa, int mxgepr, const double* tcrgeo,
                             const double* tgepa, const double* tempt, const i32* melact,
                             const i32* matyp, const i32* mgetyp, const i32* melint, double* trot,
                             const double* thapa, int mxhapr, double* hist, int lhist, int lpu,
                             int& ierr) {
  const int m = melmat[iel - 1];
  const int g = melgeo[iel - 1];
  // Material and geometry numbers are 1-based indices into the tables; a value below 1 must be
  // rejected before it is used as one.
  if (m < 1 || g < 1) return fibre_beam_records_fail(routine, lpu, ierr);
  const int mattype = matyp[m - 1];
  const double* geo = tcrgeo + i64{g - 1} * mxgepr;
  const double* prop = tgepa + i64{g - 1} * mxgepr;
  const int nrwmat = fibre_beam_records_nrwmat(mattype);
  if (nrwmat == 0) return fibre_beam_records_fail(routine, lpu, ierr);
  const i32* w = melint + i64{iel - 1} * 3;

  // The fibre beams take their points from the section; the bars have the
  // one point at the centroid. A station count of 0 means 3, as the record
  // was sized.
  const bool fibre = model == 1 || model == 6;
  // The count may be negative: its sign stays in nis and in the record, while sizes use the
  // absolute value.
  int nis = w[0] == 0 ? 3 : w[0];
  int nip = 1;
  std::vector<double> points(3, 0.0);
  points[2] = prop[0];
  if (fibre) {
    // The buffer is sized for the largest point count the section type allows plus one spare
    // triple, so it is not empty even when the bound is 0.
    points.assign(3 * static_cast<std::size_t>(fibre_beam_records_point_bound(w, mgetyp[g - 1])) + 3,
                  0.0);
    int st = 0;
    Beam3D_Int(w, geo, prop, mgetyp[g - 1], nis, nip, points.data(), lpu, st);
    if (st != 0) return fibre_beam_records_fail(routine, lpu, ierr);
  }
  double code = 0.0;
  // The bars keep code 0, as they have no extreme points to name.
  if (fibre) Beam3D_Ext(nip, points.data(), code);

  // Model 6 starts its station table ten words later than the others handled here and carries 12
  // more words at its end, so its length is ie + 11 instead of ie - 1.
  const FibreBeamLayout l = fibre_beam_records_positions(model == 6 ? 61 : 51, nis, nip, nrwmat);
  const int length = model == 6 ? l.ie + 11 : l.ie - 1;
  // The point table is written only into a record that holds it.
  if (length != lhist || nip < 0 || 3 * nip > static_cast<int>(points.size())) {
    // Nothing has been written to the record yet, so a wrong length leaves the caller's array as
    // it was. The positions worked out for ie = 1149 need lhist = 1148.
    return fibre_beam_records_fail(routine, lpu, ierr);
  }
  // From here on the record is being filled, and a later failure leaves it partly written; IERR
  // has to be tested before the record is used.
  fibre_beam_records_head(hist, lhist, l, model == 6 ? l.ie + 12 : l.ie);

  FibreBeamEnds e;
  if (!fibre_beam_records_ends(iel, mnpc, mpmnpc, melecc, ecc, tcoord, lpu, e)) {
    return fibre_beam_records_fail(routine, lpu, ierr);
  }
  fibre_beam_records_geometry(hist, e, false);
  hist[14] = prop[0];
  hist[15] = prop[1];

  double* t = trot + i64{iel - 1} * 9;
  // Only the fibre models build a missing frame; the bars copy whatever TROT holds. The test looks
  // at the first three words of the frame alone.
  if (fibre && std::fabs(t[0]) + std::fabs(t[1]) + std::fabs(t[2]) < 1e-10) {
    // No frame yet: the member axes from the end points with the default
    // reference.
    // Passed as element 1 of a one-entry list with no local-axis reference.
    const i32 no_reference = 0;
    const double zloc[3] = {0.0, 0.0, 0.0};
    std::array<double, 12> t12{};
    int st = 0;
    BTRAN1(1, &no_reference, zloc, e.ends.data(), t12.data(), lpu, st);
    if (st != 0) return fibre_beam_records_fail(routine, lpu, ierr);
    // The new frame goes into TROT as well as into the record, so a later call for this element
    // finds it there and does not build it again.
    std::copy_n(t12.begin(), 9, t);
  }
  std::copy_n(t, 9, hist + 28);
  switch (model) {
    case 1:
      hist[37] = 0.0;
      hist[38] = code;
      // MELACT is passed for model 1 only; the other entry points hand in a null pointer, so no
      // other case may read it.
      hist[39] = melact[iel - 1];
      break;
    case 6: {
      const i32 first = mpmnpc[iel - 1];
      hist[37] = 0.0;
      hist[38] = code;
      hist[39] = 0.0;
      // The flag is 1 when the eccentricity numbers of the two nodes sum to more than zero: 0 and
      // 4 give 1, 0 and 0 give 0.
      hist[40] = melecc[first - 1] + melecc[first] > 0 ? 1.0 : 0.0;
      break;
    }
    case 3:
      // Word 6 of the material record is read for material type 1 only; with type 10 the word
      // becomes 0.
      hist[37] = mattype == 1 ? nint(tmapa[i64{m - 1} * mxmapr + 5]) : 0;
      hist[38] = hist[39] = 0.0;
      break;
    default:
      hist[37] = hist[38] = hist[39] = 0.0;
      break;
  }
  fibre_beam_records_rate_law(hist, thapa, mxhapr, m);
  if (!fibre_beam_records_states(hist, l, tempt, lpu)) {
    return fibre_beam_records_fail(routine, lpu, ierr);
  }
  // Only the nip triples in use are copied, not the spare room of the buffer. They fill exactly
  // the gap between ip and ib.
  std::copy_n(points.begin(), 3 * nip, hist + (l.ip - 1));
}

}  // namespace

// The stored positions are not taken on trust: they are computed again from the counts and
// compared. When the result is false, l may be partly filled and must not be used.
bool fibre_beam_layout(const double* hist, int model, FibreBeamLayout& l) {
  l = FibreBeamLayout{};
  if (nint(hist[1]) != 11) return false;
  l.is = nint(hist[2]);
  l.ip = nint(hist[3]);
  l.ib = nint(hist[4]);
  l.iff = nint(hist[5]);
  l.id = nint(hist[6]);
  l.ie = nint(hist[7]);
  l.nis = nint(hist[10]);
  l.ns = std::abs(l.nis);
  l.nip = nint(hist[11]);
  l.nrwmat = nint(hist[12]);
  const int is = model == 5 ? 41 : model == 6 ? 61 : 51;
  // These limits keep the recomputed positions within a 32-bit int for the models with at most 8
  // stations: 8 * 100000 * 1000 is 8e8 words a state, or 1.6e9 for both, below 2147483647.
  if ((model != 5 && l.ns > 8) || l.nip < 1 || l.nip > 100000 || l.nrwmat < 1 ||
      l.nrwmat > 1000) {
    return false;
  }
  const FibreBeamLayout want = fibre_beam_records_positions(is, l.nis, l.nip, l.nrwmat);
  const int length = model == 6 ? want.ie + 11 : want.ie - 1;
  // A record longer than needed is accepted here, whereas the initiation routines demand the exact
  // length.
  return l.is == want.is && l.ip == want.ip && l.ib == want.ib && l.iff == want.iff &&
         l.id == want.id && l.ie == want.ie && length <= std::fabs(hist[0]);
}

// The code packs four 1-based point numbers: lowest y, highest y, lowest z, highest z. Points at
// (-1, 0), (1, 0), (0, -2) and (0, 2) give 1020304, and a single point at the origin gives
// 1010101.
void Beam3D_Ext(int nip, const double* points, double& code) {
  if (nip < 1) {
    code = 0.0;
    return;
  }
  double ymin = 1e6, ymax = -1e6, zmin = 1e6, zmax = -1e6;
  int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
  for (int i = 1; i <= nip; ++i) {
    const double y = points[3 * (i - 1)], z = points[3 * (i - 1) + 1];
    // The comparisons are strict, so among points with equal coordinates the first one is kept.
    // The comma moves the index together with the value.
    if (y < ymin) ymin = y, i1 = i;
    if (y > ymax) ymax = y, i2 = i;
    if (z < zmin) zmin = z, i3 = i;
    if (z > zmax) zmax = z, i4 = i;
  }
  code = 1000000.0 * i1 + 10000.0 * i2 + 100.0 * i3 + i4;
}

// Word 5 of every point receives the first entry of TEMPT. Records under 20 words are left
// untouched, as are the station words, since the caller passes the address behind them.
void Beam10a(int ns, int nip, int nrwmat, double* state, const double* tempt, int lpu,
             int& ierr) {
  if (nrwmat < 20) return;
  const i64 n = i64{ns} * nip;
  for (i64 p = 0; p < n; ++p) state[p * nrwmat + 4] = tempt[0];
  Beam10a_Aux(ns, nip, nrwmat, state, lpu, ierr);
}

void Beam10a_Aux(int ns, int nip, int nrwmat, double* state, int, int&) {
  if (nrwmat < 20) return;
  const i64 n = i64{ns} * nip;
  for (i64 p = 0; p < n; ++p) {
    // Zero plastic strain and zero rate make the first final update measure its rate from the
    // start, and the factor 1 leaves the strength unscaled until then.
    state[p * nrwmat + 10] = 0.0;
    state[p * nrwmat + 11] = 0.0;
    state[p * nrwmat + 12] = 1.0;
  }
}

// This entry is the only one that passes MELACT on; its value for the element ends up in word 40.
void Beam10(int iel, i32* mnpc, i32* mpmnpc, i32* melmat, i32* melgeo, i32* melecc, double* ecc,
            double* tcoord, int mxmapr, double* tmapa, int mxgepr, double* tcrgeo, double* tgepa,
            double* tempt, int, i32* melact, i32* matyp, i32* mgetyp, i32* melint, double* trot,
            double* thapa, int mxhapr, double* hist, int lhist, int lpu, int& ierr) {
  fibre_beam_records_init("Beam10", 1, iel, mnpc, mpmnpc, melmat, melgeo, melecc, ecc, tcoord,
                          mxmapr, tmapa, mxgepr, tcrgeo, tgepa, tempt, melact, matyp, mgetyp,
                          melint, trot, thapa, mxhapr, hist, lhist, lpu, ierr);
}

// Model 3 has a single point at the centroid, and TMAPA matters to it because word 38 comes from
// there.
void Beam30(int iel, i32* mnpc, i32* mpmnpc, i32* melmat, i32* melgeo, i32* melecc, double* ecc,
            double* tcoord, int mxmapr, double* tmapa, int mxgepr, double* tcrgeo, double* tgepa,
            double* tempt, i32* matyp, i32* mgetyp, i32* melint, double* trot, double* thapa,
            int mxhapr, double* hist, int lhist, int lpu, int& ierr) {
  fibre_beam_records_init("Beam30", 3, iel, mnpc, mpmnpc, melmat, melgeo, melecc, ecc, tcoord,
                          mxmapr, tmapa, mxgepr, tcrgeo, tgepa, tempt, nullptr, matyp, mgetyp,
                          melint, trot, thapa, mxhapr, hist, lhist, lpu, ierr);
}

// Model 4 is built like model 3, but its words 38 to 40 are all zero.
void Beam40(int iel, i32* mnpc, i32* mpmnpc, i32* melmat, i32* melgeo, i32* melecc, double* ecc,
            double* tcoord, int mxmapr, double* tmapa, int mxgepr, double* tcrgeo, double* tgepa,
            double* tempt, i32* matyp, i32* mgetyp, i32* melint, double* trot, double* thapa,
            int mxhapr, double* hist, int lhist, int lpu, int& ierr) {
  fibre_beam_records_init("Beam40", 4, iel, mnpc, mpmnpc, melmat, melgeo, melecc, ecc, tcoord,
                          mxmapr, tmapa, mxgepr, tcrgeo, tgepa, tempt, nullptr, matyp, mgetyp,
                          melint, trot, thapa, mxhapr, hist, lhist, lpu, ierr);
}

// Model 6 takes its points from the section as model 1 does, but uses the longer layout and the
// eccentricity flag in word 41.
void Beam60(int iel, i32* mnpc, i32* mpmnpc, i32* melmat, i32* melgeo, i32* melecc, double* ecc,
            double* tcoord, int mxmapr, double* tmapa, int mxgepr, double* tcrgeo, double* tgepa,
            double* tempt, i32* matyp, i32* mgetyp, i32* melint, double* trot, double* thapa,
            int mxhapr, double* hist, int lhist, int lpu, int& ierr) {
  fibre_beam_records_init("Beam60", 6, iel, mnpc, mpmnpc, melmat, melgeo, melecc, ecc, tcoord,
                          mxmapr, tmapa, mxgepr, tcrgeo, tgepa, tempt, nullptr, matyp, mgetyp,
                          melint, trot, thapa, mxhapr, hist, lhist, lpu, ierr);
}

// Model 5 has its own path. Its station table starts at word 41, so there is no room for the rate
// law in words 42 to 44. The routine writes neither that table nor the two states, which keep what
// the caller's array held.
void Beam50(int iel, i32* mnpc, i32* mpmnpc, i32* melmat, i32* melgeo, i32* melecc, double* ecc,
            double* tcoord, int mxmapr, double* tmapa, int mxgepr, double*, double* tgepa,
            double*, double*, int, i32* mexhst, int nthist, i32* matyp, i32*, i32* melint,
            double* trot, double* hist, int lhist, int lpu, int& ierr) {
  const int m = melmat[iel - 1];
  const int g = melgeo[iel - 1];
  if (m < 1 || g < 1) return fibre_beam_records_fail("Beam50", lpu, ierr);
  const int mattype = matyp[m - 1];
  const double* mat = tmapa + i64{m - 1} * mxmapr;
  const double area = tgepa[i64{g - 1} * mxgepr];
  int nrwmat = 0;
  if (mattype == 1) nrwmat = 20;
  // Every type from 10 upwards is accepted here, unlike in the other models, where 10 is the only
  // linear type.
  if (mattype >= 10) nrwmat = 2;
  if (nrwmat == 0) return fibre_beam_records_fail("Beam50", lpu, ierr);

  const int h = nint(mat[4]);
  int internal = 0;
  // A history number below 1 means no history, and word 39 becomes 0. Otherwise the number must be
  // found in MEXHST, and its position there is stored instead of the number itself.
  if (h >= 1) {
    internal = IPOSIN(h, mexhst, nthist);
    if (internal == 0) {
      fibre_beam_records_fail("Beam50", lpu, ierr);
      if (lpu > 0) unit_write_line(lpu, "*** Nonexistent History : " + std::to_string(h));
      return;
    }
  }
  const i32 w1 = melint[i64{iel - 1} * 3];
  // With a station count of 0 and 20 words a point, 3 stations give ip 107, ib 110, iff 188, id
  // 200 and ie 278, so lhist must be 277.
  const FibreBeamLayout l = fibre_beam_records_positions(41, w1 == 0 ? 3 : w1, 1, nrwmat);
  if (l.ie - 1 != lhist) return fibre_beam_records_fail("Beam50", lpu, ierr);
  fibre_beam_records_head(hist, lhist, l, l.ie);

  FibreBeamEnds e;
  if (!fibre_beam_records_ends(iel, mnpc, mpmnpc, melecc, ecc, tcoord, lpu, e)) {
    return fibre_beam_records_fail("Beam50", lpu, ierr);
  }
  fibre_beam_records_geometry(hist, e, true);
  // Words 15 and 16 are filled only when the first material word rounds to 3; they then hold the
  // second material word and the initial length, otherwise zeros.
  const bool control = nint(mat[0]) == 3;
  hist[14] = control ? mat[1] : 0.0;
  hist[15] = control ? e.length : 0.0;
  // The frame is copied as it stands in TROT; no default frame is built for this model.
  std::copy_n(trot + i64{iel - 1} * 9, 9, hist + 28);
  hist[37] = mattype;
  hist[38] = internal;
  hist[39] = e.length;
  // The one point sits at y = z = 0 and carries the whole section area, in the same triple form as
  // the bars of models 3 and 4.
  const double point[3] = {0.0, 0.0, area};
  std::copy_n(point, 3, hist + (l.ip - 1));
}

}  // namespace zanto
