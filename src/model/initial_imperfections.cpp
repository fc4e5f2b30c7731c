// Initial imperfections of beams (see initial_imperfections.h).
#include "model/initial_imperfections.h"

#include "model/bow_reference_deflection.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_array_copy.h"
#include "data/named_parameters.h"
#include "data/array_start_index.h"
#include "model/bow_reference_deflection.h"
#include "model/column_buckling_curves.h"
#include "model/member_groups.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kPi = 3.141592653589793;
using Index = std::ptrdiff_t;

void write_initial_imperfections(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

const double* row(const double* a, int width, int k) { return a + Index(k - 1) * width; }
double* row(double* a, int width, int k) { return a + Index(k - 1) * width; }

// Local components T v of a global vector (T column by column, rows the
// local axes).
void to_local(const double* t, const double* v, double* w) {
  for (int k = 0; k < 3; ++k) w[k] = t[k] * v[0] + t[k + 3] * v[1] + t[k + 6] * v[2];
}

// Adds load block `from` (0-based, of `len` values) into the first block.
void add_block(double* a, int len, int from) {
  for (int j = 0; j < len; ++j) a[j] += a[Index(from) * len + j];
}

void zero_first_blocks(int nnp, int nel, double* cloadi, double* dloadi) {
  for (Index j = 0; j < 6 * Index(nnp); ++j) cloadi[j] = 0.0;
  for (Index j = 0; j < 6 * Index(nel); ++j) dloadi[j] = 0.0;
}

// The section and material values of one element that the amplitude needs.
struct SectionValues {
  double a, i, z, e, fy, len;
};

SectionValues section_of(int iel, int mxelre, int mxgepr, const std::int32_t* melgeo,
                         const double* relpa, const double* tgepa) {
  const double* g = row(tgepa, mxgepr, melgeo[iel - 1]);
  const double* r = row(relpa, mxelre, iel);
  return {g[0], g[2], g[4], r[3], r[5], r[0]};
}

// The equivalent bow e0 of a member whose strength follows column curve
// `code`: the bow at which the design load Nb reaches the section's
// first-yield interaction. Writes Nb, Npl, Mpl.
bool curve_bow(int code, const SectionValues& s, double len, double fc, double b7, double& e0,
               double& nb, double& npl, double& mpl, double& ncr, int lpu) {
  int err = 0;
  const double chi = BUCCOD(code, len, fc, s.e, s.a, s.i, s.z, b7, lpu, err);
  if (err != 0) return false;
  npl = s.a * s.fy;
  mpl = s.z * s.fy;
  nb = chi * s.a * fc;
  ncr = 9.869604401089358 * s.e * s.i / (len * len);
  e0 = (1.0 - nb / ncr) * (npl / nb - 1.0) * mpl / npl;
  return true;
}

void refuse_half(int lpu, const char* routine, double sizindef, int& ierr) {
  write_initial_imperfections(lpu, std::string("*** ERROR IN ") + routine + " ***");
  write_initial_imperfections(lpu, Edit(" Illegal Size/ColumnCurve :").e(sizindef, 12, 4).str());
  --ierr;
}

}  // namespace

void INITDEF(int lpu, int ishape, double alpha, double a, double l, double pi, double* out,
             int& ierr) {
  ierr = 0;
  double x = 0.0, y = 0.0;
  switch (ishape) {
    case 0:
      x = a * pi / l;
      y = -a * pi / l;
      break;
    case 1: {
      const double c = a / (std::sin(2.0 * pi / 3.0) - 0.5 * std::sin(4.0 * pi / 3.0));
      y = -2.0 * c * pi / l;
      break;
    }
    case 2: {
      const double c = a / (std::sin(pi / 3.0) + 0.5 * std::sin(2.0 * pi / 3.0));
      x = 2.0 * c * pi / l;
      break;
    }
    default:
      write_initial_imperfections(lpu, "*** E R R O R ***  IN ROUTINE  \"INITDEF\"");
      write_initial_imperfections(lpu, "                   ILLEGAL \"IMPSHAPE\"!");
      ierr = 1;
      return;
  }
  out[4] = x * std::cos(alpha);
  out[5] = -x * std::sin(alpha);
  out[10] = y * std::cos(alpha);
  out[11] = -y * std::sin(alpha);
}

void INDLOD(int indefloa, int nldcs, int nlcomb, const std::int32_t* mcomb, int nnp, int nel,
            double* cloadi, double* dloadi, int lpu, int& ierr) {
  zero_first_blocks(nnp, nel, cloadi, dloadi);
  const auto refuse = [&](int k) {
    write_initial_imperfections(lpu, "*** ERROR IN INDLOD ***");
    write_initial_imperfections(lpu, Edit("*** Illegal Load Case : ").i(k, 10).str());
    ierr = -1;
  };
  const auto add_case = [&](int k) {
    if (k < 1 || k > nldcs) return refuse(k), false;
    add_block(cloadi, 6 * nnp, k);
    add_block(dloadi, 6 * nel, k);
    return true;
  };
  if (nlcomb <= 0 || indefloa > nlcomb) {
    add_case(indefloa);
    return;
  }
  if (indefloa < 1) return refuse(indefloa);
  for (int j = 0; j < 3; ++j) {
    const int c = mcomb[4 * Index(indefloa - 1) + j];
    if (c >= 1 && !add_case(c)) return;
  }
}

void InDef8(int indefloa, int& indefpat, int nldcs, int nlcomb, const std::int32_t* mcomb,
            int nnp, int nel, double* cloadi, double* dloadi, const std::int32_t* mpmpwl,
            const std::int32_t* mpwalo, const double* walopr, const std::int32_t* mpmpwilo,
            const std::int32_t* mpwilo, const double* wilopr, int lpu, int& ierr) {
  zero_first_blocks(nnp, nel, cloadi, dloadi);
  if (indefloa < 1) {
    write_initial_imperfections(lpu, "*** ERROR IN InDef8 ***");
    write_initial_imperfections(lpu, Edit("*** Illegal Load Case : ").i(indefloa, 10).str());
    --ierr;
    return;
  }
  const auto has_records = [&](const std::int32_t* mp) {
    return indefloa <= nldcs && mp != nullptr && mp[indefloa] > mp[indefloa - 1];
  };
  if (has_records(mpmpwl)) {
    const int r = mpwalo[mpmpwl[indefloa - 1] - 1];
    if (nint(walopr[r - 1]) < 10) {
      const double beta = walopr[r + 2] * 0.017453277777777776;
      cloadi[0] = 1000.0 * std::cos(beta);
      cloadi[1] = 1000.0 * std::sin(beta);
    }
    indefpat = 2;
    return;
  }
  if (has_records(mpmpwilo)) {
    const int r = mpwilo[mpmpwilo[indefloa - 1] - 1];
    cloadi[0] = 1000.0 * wilopr[r + 2];
    cloadi[1] = 1000.0 * wilopr[r + 3];
    indefpat = 2;
    return;
  }
  int err = 0;
  INDLOD(indefloa, nldcs, nlcomb, mcomb, nnp, nel, cloadi, dloadi, lpu, err);
  if (err != 0) {
    write_initial_imperfections(lpu, "*** ERROR IN InDef8 ***");
    --ierr;
  }
}

void INDDIR(int iel, int, int indefpat, const double* fn, const double* fd, const double* trot,
            const double* dloadi, int& ndir, double& c1, double& c2, int, int&) {
  const double* t = row(trot, 9, iel);
  const double* q = row(dloadi, 6, iel);
  double q1[3], q2[3];
  to_local(t, q, q1);
  to_local(t, q + 3, q2);
  const double e1 = std::hypot(q1[1], q1[2]);
  const double e2 = std::hypot(q2[1], q2[2]);
  if (e1 + e2 >= 1e-10 && (indefpat == 0 || indefpat == 1)) {
    if (e2 > e1) {
      ndir = 2, c1 = q2[1] / e2, c2 = q2[2] / e2;
    } else {
      ndir = 1, c1 = q1[1] / e1, c2 = q1[2] / e1;
    }
    return;
  }
  const double f[3] = {fn[0] + fd[0], fn[1] + fd[1], fn[2] + fd[2]};
  double w[3];
  to_local(t, f, w);
  const double e = std::hypot(w[1], w[2]);
  ndir = 1;
  if (e < 1e-10) {
    c1 = 0.0, c2 = 1.0;
  } else {
    c1 = w[1] / e, c2 = w[2] / e;
  }
}

namespace {

// The local transverse part (y, z) of the span load of element iel summed
// over its two ends, from the load blocks `first` .. `last` of DLOADI.
void span_load(int iel, int nel, int first, int last, const double* trot, const double* dloadi,
               double& y, double& z) {
  const double* t = row(trot, 9, iel);
  y = 0.0, z = 0.0;
  for (int b = first; b <= last; ++b) {
    const double* q = dloadi + Index(6) * nel * b + Index(6) * (iel - 1);
    double q1[3], q2[3];
    to_local(t, q, q1);
    to_local(t, q + 3, q2);
    y += q1[1] + q2[1];
    z += q1[2] + q2[2];
  }
}

}  // namespace

// The direction of the bow of element iel. With the pattern 0 or 1 a beam
// bows the way it deflects relative to its chord under the reference load
// (defl, two values per element from a linear solution of the frame, when
// given): a bow that way adds to the member's own bending, where a bow along
// the reference resultant may be set against it (a jacket leg bent by the
// sway, a compressed brace sagging under its weight) and raise the collapse
// load. A beam that does not deflect under the reference load (a truss
// member, a model the solution cannot take) bows along its span load in the
// reference load (INDDIR), else the way the span loads of the load cases make
// it sag, else along the reference resultant. The pattern 2 keeps the bows
// along the reference resultant.
void bow_direction(int iel, int nel, int nldcs, int indefpat, const double* fn, const double* fd,
                   const double* trot, const double* dloadi, const double* defl, double dscale,
                   int& ndir, double& c1, double& c2, int lpu, int& ierr) {
  INDDIR(iel, nel, indefpat, fn, fd, trot, dloadi, ndir, c1, c2, lpu, ierr);
  if (ierr != 0 || !(indefpat == 0 || indefpat == 1)) return;
  if (defl != nullptr) {
    const double y = defl[2 * Index(iel - 1)], z = defl[2 * Index(iel - 1) + 1];
    const double e = std::hypot(y, z);
    if (e > 0.0 && e >= dscale) {
      ndir = 1, c1 = y / e, c2 = z / e;
      return;
    }
  }
  if (nldcs < 1) return;
  double y = 0.0, z = 0.0;
  span_load(iel, nel, 0, 0, trot, dloadi, y, z);
  if (std::hypot(y, z) >= 1e-10) return;
  span_load(iel, nel, 1, nldcs, trot, dloadi, y, z);
  const double e = std::hypot(y, z);
  if (e < 1e-10) return;
  ndir = 1, c1 = y / e, c2 = z / e;
}

void INDAMP(int iel, double sizindef, int mxelre, int mxgepr, std::int32_t* melimp,
            const std::int32_t* melgeo, const double* relpa, const double* tgepa, int,
            double c1, double c2, double* buckinfo, int mxbucinf, double xindflim,
            const double* tcrgeo, const std::int32_t* mgetyp, double xindfmax, double* rindef,
            int lpu, int& ierr) {
  if (sizindef == 0.5) return refuse_half(lpu, "INDAMP", sizindef, ierr);
  double* b = row(buckinfo, mxbucinf, iel);
  const SectionValues s = section_of(iel, mxelre, mxgepr, melgeo, relpa, tgepa);
  double rho = sizindef;
  double nb = 0.0, npl = 0.0, mpl = 0.0;
  if (sizindef > 0.5) {
    double fc = s.fy;
    const int geo = melgeo[iel - 1];
    if (mgetyp[geo - 1] == 1) {
      const double* g = row(tcrgeo, mxgepr, geo);
      const double fxe = sp(0.6) * s.e * g[2] / g[1];
      const double r = s.fy / fxe;
      if (r <= sp(0.17)) {
        fc = s.fy;
      } else if (r <= sp(1.911)) {
        fc = (sp(1.047) - sp(0.274) * r) * s.fy;
      } else {
        fc = fxe;
      }
    }
    double e0 = 0.0, ncr = 0.0;
    if (!curve_bow(nint(sizindef), s, s.len, fc, mxbucinf >= 7 ? b[6] : 0.0, e0, nb, npl, mpl,
                   ncr, lpu)) {
      --ierr;
      return;
    }
    const double lbar = std::sqrt(npl / ncr);
    if (lbar < 0.5) e0 *= sp(1.8) - sp(1.6) * lbar;
    rho = e0 / s.len;
    if (rho < xindflim) rho = xindflim;
    if (rho > xindfmax) rho = xindfmax;
  }
  // The bow's end rotations. A beam carries its initial deformation in the
  // cubic of its end values, whose mid-span offset is L/8 of the difference
  // of its end rotations: the end slopes of the half sine (pi rho) would give
  // a bow of pi/4 of the amplitude asked for. The end rotations 4 rho give
  // the cubic whose mid-span offset is the amplitude rho L.
  const double d = 4.0 * rho;
  double* r = row(rindef, 12, iel);
  for (int k = 0; k < 12; ++k) r[k] = 0.0;
  r[4] = -d * c2;
  r[5] = d * c1;
  r[10] = d * c2;
  r[11] = -d * c1;
  melimp[iel - 1] = -1;
  const bool curve = sizindef > 0.5;
  const double values[6] = {nb, rho, curve ? s.len : 0.0, curve ? s.e * s.i : 0.0, npl, mpl};
  for (int k = 0; k < 6 && k < mxbucinf; ++k) b[k] = values[k];
}

void INDMBR(int imid, double sizindef, double lm, int mxelre, int mxgepr, const std::int32_t*,
            const std::int32_t* melgeo, const double* relpa, const double* tgepa, int, double,
            double, double* buckinfo, int mxbucinf, double xindflim, double xindfmax,
            double& rho, int lpu, int& ierr) {
  if (sizindef == 0.5) return refuse_half(lpu, "INDMBR", sizindef, ierr);
  double* b = row(buckinfo, mxbucinf, imid);
  const SectionValues s = section_of(imid, mxelre, mxgepr, melgeo, relpa, tgepa);
  rho = sizindef;
  double nb = 0.0, npl = 0.0, mpl = 0.0;
  const bool curve = sizindef > 0.5;
  if (curve) {
    double e0 = 0.0, ncr = 0.0;
    if (!curve_bow(nint(sizindef), s, lm, s.fy, mxbucinf >= 7 ? b[6] : 0.0, e0, nb, npl, mpl,
                   ncr, lpu)) {
      --ierr;
      return;
    }
    rho = std::max(e0 / lm, xindflim);
    rho = std::min(rho, xindfmax);
  }
  const double values[6] = {nb, rho, curve ? lm : 0.0, curve ? s.e * s.i : 0.0, npl, mpl};
  for (int k = 0; k < 6 && k < mxbucinf; ++k) b[k] = values[k];
}

double INDANG(const double* r) {
  const double ty = r[4], tz = r[5];
  const double f = std::sqrt(ty * ty + tz * tz);
  if (f < 1e-12) return 0.0;
  if (tz >= 0.0) return std::acos(-ty / f) * 180.0 / kPi + 180.0;
  return std::acos(ty / f) * 180.0 / kPi;
}

void INDEF3(double sizindef, int indefpat, int nel, int nnp, int mxelre, int mxgepr,
            const std::int32_t* meltyp, std::int32_t* melimp, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* melpas, const std::int32_t* mfract,
            const double* relpa, const double* tgepa, const std::int32_t* melex,
            const double* trot, const double* cloadi, const double* dloadi, int nmembimp,
            const std::int32_t* membimp, std::int32_t* marks, int nelgrp, const std::int32_t* megr,
            const std::int32_t* mpmegr, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            double* tcoord, std::int32_t* nodmarks, const std::int32_t* melloc, const double* zloc,
            const double* ecc, const std::int32_t* melecc, int nwecc, double* buckinfo,
            int mxbucinf, double xindflim, double xindfmax, double* tdent, int mxdnpr,
            const double* tcrgeo, const std::int32_t* mmgrup, const std::int32_t* mpmgrp,
            double* rindef, int nldcs, const double* defl, int lpu, int& ierr) {
  for (int i = 0; i < nel; ++i) marks[i] = 0;
  // A deflection counts when it is at least a millionth of the largest one
  // relative to the beam's length: below that it is the rounding of a beam
  // the reference load does not bend.
  double dmax = 0.0;
  if (defl != nullptr)
    for (int i = 1; i <= nel; ++i) {
      const double len = row(relpa, mxelre, i)[0];
      if (len > 0.0)
        dmax = std::max(dmax, std::hypot(defl[2 * Index(i - 1)], defl[2 * Index(i - 1) + 1]) / len);
    }
  const auto dscale = [&](int e) { return 1e-6 * dmax * row(relpa, mxelre, e)[0]; };
  double fn[3] = {0, 0, 0}, fd[3] = {0, 0, 0};
  for (int n = 1; n <= nnp; ++n)
    for (int c = 0; c < 3; ++c) fn[c] += row(cloadi, 6, n)[c];
  for (int i = 1; i <= nel; ++i) {
    const double* q = row(dloadi, 6, i);
    const double len = row(relpa, mxelre, i)[0];
    for (int c = 0; c < 3; ++c) fd[c] += len * (q[c] + q[c + 3]) / 2.0;
  }
  const auto element_error = [&] {
    write_initial_imperfections(lpu, "*** ERROR IN INDEF3                      ***");
    --ierr;
  };
  const auto group_error = [&](int g) {
    element_error();
    write_initial_imperfections(
        lpu, Edit("    Problems with Group No:").i(mmgrup[mpmgrp[g - 1] - 1], 10).str());
  };
  // Direction and bow of one element.
  const auto own_bow = [&](int e) {
    int ndir = 0, err = 0;
    double c1 = 0.0, c2 = 0.0;
    bow_direction(e, nel, nldcs, indefpat, fn, fd, trot, dloadi, defl, dscale(e), ndir, c1, c2,
                  lpu, err);
    if (err == 0)
      INDAMP(e, sizindef, mxelre, mxgepr, melimp, melgeo, relpa, tgepa, ndir, c1, c2, buckinfo,
             mxbucinf, xindflim, tcrgeo, mgetyp, xindfmax, rindef, lpu, err);
    return err == 0;
  };
  std::vector<std::int32_t> list;

  for (int i = 1; i <= nel; ++i) {
    if (meltyp[i - 1] != 15 || melpas[i - 1] != 0 || mfract[i - 1] != 0 || melex[i - 1] <= 0 ||
        melimp[i - 1] > 0 || marks[i - 1] != 0)
      continue;
    const int g = nmembimp >= 1
                      ? MIMGRP(i, nmembimp, membimp, nelgrp, mnpc, mpmnpc, megr, mpmegr)
                      : 0;
    if (g == 0) {
      if (!own_bow(i)) return element_error();
    } else {
      const int first = mpmegr[g - 1], n0 = mpmegr[g] - first;
      list.assign(static_cast<std::size_t>(nel), 0);
      for (int k = 0; k < n0 && k < nel; ++k) list[k] = megr[first - 1 + k];
      int count = std::min(n0, nel), err = 0;
      MBRADD(list.data(), count, nel, mnpc, mpmnpc, tcoord, meltyp, melex, lpu, err);
      if (err != 0) return element_error();
      for (int k = n0; k < count; ++k) marks[list[k] - 1] = 1;
      for (int k = 0; k < count; ++k) {
        const int e = list[k];
        if (marks[e - 1] != 0) continue;
        if (!own_bow(e)) return group_error(g);
        marks[e - 1] = 1;
      }
      int mid = 0;
      MSC_0050(list.data(), count, nel, mnpc, mpmnpc, tcoord, mid, lpu, err);
      if (err != 0) return group_error(g);
      if (count > n0 && mid >= 1 && melex[mid - 1] < 0) {
        write_initial_imperfections(kUnitTerminalOut, " Search for new Middle elem...");
        const int ends[2] = {mnpc[mpmnpc[mid - 1] - 1], mnpc[mpmnpc[mid - 1]]};
        for (int node : ends) {
          const int other = MBREND(mid, node, mnpc, mpmnpc, nel);
          if (other >= 1 && meltyp[other - 1] == 15 && melex[other - 1] > 0) {
            mid = other;
            break;
          }
        }
      }
      double lm = 0.0;
      MBRLEN(list.data(), count, nel, mnpc, mpmnpc, tcoord, lm, lpu, err);
      if (err != 0) return group_error(g);
      if (mid == 0 || melex[mid - 1] == 0) {
        const int out = kUnitTerminalOut;
        write_initial_imperfections(out, " Zero Middle Element");
        write_initial_imperfections(out, Edit(" IelMid            :").i(mid, 10).str());
        write_initial_imperfections(
            out, Edit(" ID                :").i(mid >= 1 ? melex[mid - 1] : 0, 10).str());
        write_initial_imperfections(
            out, Edit(" Group             :").i(mmgrup[mpmgrp[g - 1] - 1], 10).str());
        write_initial_imperfections(out, Edit(" NelMemb           :").i(count, 10).str());
        write_initial_imperfections(out, Edit(" nMemOrig          :").i(n0, 10).str());
        write_initial_imperfections(out, Edit(" nAddMemb          :").i(count - n0, 10).str());
        Edit ids(" Group             :");
        for (int k = 0; k < count; ++k) ids.i(melex[list[k] - 1], 10);
        write_initial_imperfections(out, ids.str());
        return group_error(g);
      }
      int ndir = 0;
      double c1 = 0.0, c2 = 0.0, rho = 0.0;
      bow_direction(mid, nel, nldcs, indefpat, fn, fd, trot, dloadi, defl, dscale(mid), ndir, c1,
                    c2, lpu, err);
      if (err == 0)
        INDMBR(mid, sizindef, lm, mxelre, mxgepr, melimp, melgeo, relpa, tgepa, ndir, c1, c2,
               buckinfo, mxbucinf, xindflim, xindfmax, rho, lpu, err);
      if (err != 0) return group_error(g);
      const double bow[5] = {std::atan2(c2, c1) * 180.0 / kPi + 90.0, rho, 0.0, 0.0, 0.0};
      MSC_0048(list.data(), count, nel, mnpc, mpmnpc, tcoord, nodmarks, melloc, zloc, ecc, melecc,
               nwecc, bow, 0, mid, lpu, err);
      if (err != 0) return group_error(g);
      const double nb = row(buckinfo, mxbucinf, mid)[0];
      for (int k = 0; k < count; ++k) {
        const int e = list[k];
        double* b = row(buckinfo, mxbucinf, e);
        b[0] = nb;
        if (mxbucinf >= 3) b[1] = rho, b[2] = lm;
        double* r = row(rindef, 12, e);
        for (int j = 0; j < 12; ++j) r[j] *= 1.0 / n0;
      }
    }
    const double angle = INDANG(row(rindef, 12, i)) * kPi / 180.0;
    double* t = row(tdent, mxdnpr, i);
    for (int k = 9; k < 12 && k < mxdnpr; ++k) t[k] = angle;
  }
  for (int i = 1; i <= nel; ++i) {
    if (meltyp[i - 1] != 491) continue;
    for (int k = 0; k < 12; ++k) row(rindef, 12, i)[k] = 0.0;
    for (int k = 0; k < mxdnpr; ++k) row(tdent, mxdnpr, i)[k] = 0.0;
    for (int k = 0; k < mxbucinf; ++k) row(buckinfo, mxbucinf, i)[k] = 0.0;
  }
}

void MBRIMP(const std::int32_t* megr, const std::int32_t* mpmegr, const std::int32_t*,
            const std::int32_t*, int, const std::int32_t* melimp, double* rindef, double* ul,
            int nmembimp, const std::int32_t* membimp) {
  for (int k = 0; k < nmembimp; ++k) {
    const int g = membimp[k];
    const int first = mpmegr[g - 1], n = mpmegr[g] - first;
    if (n < 1 || melimp[megr[first - 1] - 1] <= 0) continue;
    for (int j = 0; j < n; ++j) {
      const int e = megr[first - 1 + j];
      for (int v = 0; v < 12; ++v) {
        row(rindef, 12, e)[v] *= 1.0 / n;
        row(ul, 12, e)[v] *= 1.0 / n;
      }
    }
  }
}

void INDEF0(std::int32_t* iwa, double* rwa, int& ierr) {
  const int lpu = kUnitPrint;
  ierr = 0;
  std::int32_t aerr = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, aerr);
  const auto fail = [&] {
    ierr = -200;
    ZANERR("INDEF0", -200, 0, 0, 0.0, 0.0, "INDEF3", 0, lpu);
  };
  if (mstru == nullptr) return fail();
  int perr = 0;
  const auto ip = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, perr); };
  const auto rp = [&](std::string_view name) { return GTTSTR(mstru, name, lpu, perr); };
  int indefpat = ip("IndefPat");
  const int indefloa = ip("IndefLoa"), nmembimp = ip("nMembImp"), nelgrp = ip("NELGRP");
  const int mxbucinf = ip("MxBucInf"), nel = ip("NEL"), nnp = ip("NNP"), nldcs = ip("NLDCS");
  const int nlcomb = ip("NLCOMB"), newlty = ip("NEWLTY");
  const double sizindef = rp("SizIndef"), xindflim = rp("xIndfLim"), xindfmax = rp("xIndfMax");
  if (perr != 0) return fail();
  const int mxelre = maxcom().MXELRE, mxgepr = maxcom().MXGEPR, mxdnpr = maxcom().MXDNPR;

  const auto in = [&](std::string_view name) { return int_array_at(iwa, name, lpu, aerr); };
  const auto re = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, aerr); };
  const auto opt_in = [&](std::string_view name) {
    std::int32_t e = 0;
    return ARGTIP(iwa, name, 0, e) > 0 && e == 0 ? int_array_at(iwa, name, 0, e) : nullptr;
  };
  const auto opt_re = [&](std::string_view name) {
    std::int32_t e = 0;
    return ARGTIP(iwa, name, 0, e) > 0 && e == 0 ? real_array_at(iwa, rwa, name, 0, e) : nullptr;
  };

  // 2. The reference load.
  int st = 0;
  {
    double* cloadi = re("CLOADI");
    double* dloadi = re("DLOADI");
    std::int32_t* mcomb = in("MCOMB");
    if (aerr != 0) return fail();
    if (newlty == 1) {
      InDef8(indefloa, indefpat, nldcs, nlcomb, mcomb, nnp, nel, cloadi, dloadi, opt_in("MPMPWL"),
             opt_in("MPWALO"), opt_re("WALOPR"), opt_in("MPMPWILO"), opt_in("MPWILO"),
             opt_re("WILOPR"), lpu, st);
    } else {
      INDLOD(indefloa, nldcs, nlcomb, mcomb, nnp, nel, cloadi, dloadi, lpu, st);
    }
  }
  // 3. The scratch marks: NEL element marks, then NNP node marks.
  std::int32_t pos = 0, berr = 0;
  ARBOOK(iwa, "MSCRA", pos, nel + nnp, "SKIP", "IN", lpu, berr);
  if (berr != 0) return fail();
  for (int k = 0; k < nel + nnp; ++k) iwa[pos - 1 + k] = 0;
  const auto release = [&] {
    std::int32_t e = 0;
    ARFREE(iwa, "MSCRA", "NOCLEAN", lpu, e);
  };
  if (st != 0) return release(), fail();

  // 4. The generated imperfections (every array found after the booking).
  std::int32_t* mscra = in("MSCRA");
  std::int32_t* melimp = in("MELIMP");
  double* tcoord = re("TCOORD");
  double* buckinfo = re("BUCKINFO");
  double* tdent = re("TDENT");
  double* rindef = re("RINDEF");
  const std::int32_t* meltyp = in("MELTYP");
  const std::int32_t* melgeo = in("MELGEO");
  const std::int32_t* mgetyp = in("MGETYP");
  const std::int32_t* melpas = in("MELPAS");
  const std::int32_t* mfract = in("MFRACT");
  const double* relpa = re("RELPA");
  const double* tgepa = re("TGEPA");
  const std::int32_t* melex = in("MELEX");
  const double* trot = re("TROT");
  const double* cloadi = re("CLOADI");
  const double* dloadi = re("DLOADI");
  const std::int32_t* mnpc = in("MNPC");
  const std::int32_t* mpmnpc = in("MPMNPC");
  const std::int32_t* melloc = in("MELLOC");
  const double* zloc = re("ZLOC");
  const double* ecc = re("ECC");
  const std::int32_t* melecc = in("MELECC");
  const double* tcrgeo = re("TCRGEO");
  const std::int32_t* membimp = opt_in("MEMBIMP");
  const std::int32_t* megr = opt_in("MEGR");
  const std::int32_t* mpmegr = opt_in("MPMEGR");
  const std::int32_t* mmgrup = opt_in("MMGRUP");
  const std::int32_t* mpmgrp = opt_in("MPMGRP");
  if (aerr != 0 || (nmembimp >= 1 && (membimp == nullptr || megr == nullptr ||
                                      mpmegr == nullptr || mmgrup == nullptr ||
                                      mpmgrp == nullptr)))
    return release(), fail();
  // The beams' deflections under the reference load (patterns 0 and 1).
  std::vector<double> defl;
  bool have_defl = false;
  if (indefpat == 0 || indefpat == 1) {
    const std::int32_t* nboun = in("NBOUN");
    if (aerr != 0) return release(), fail();
    BowFrameModel fm;
    fm.nel = nel, fm.nnp = nnp, fm.mxgepr = mxgepr, fm.mxelre = mxelre;
    fm.meltyp = meltyp, fm.melpas = melpas, fm.mfract = mfract, fm.melgeo = melgeo;
    fm.mnpc = mnpc, fm.mpmnpc = mpmnpc, fm.nboun = nboun, fm.tcoord = tcoord, fm.trot = trot;
    fm.tgepa = tgepa, fm.relpa = relpa, fm.cloadi = cloadi, fm.dloadi = dloadi;
    have_defl = bow_reference_deflections(fm, defl);
  }
  INDEF3(sizindef, indefpat, nel, nnp, mxelre, mxgepr, meltyp, melimp, melgeo, mgetyp, melpas,
         mfract, relpa, tgepa, melex, trot, cloadi, dloadi, nmembimp, membimp, mscra, nelgrp, megr,
         mpmegr, mnpc, mpmnpc, tcoord, mscra + nel, melloc, zloc, ecc, melecc, 9, buckinfo,
         mxbucinf, xindflim, xindfmax, tdent, mxdnpr, tcrgeo, mmgrup, mpmgrp, rindef, nldcs,
         have_defl ? defl.data() : nullptr, lpu, st);
  if (st != 0) return release(), fail();

  // 5. UL from RINDEF; the reference load is cleared.
  double* ul = re("UL");
  if (aerr != 0) return release(), fail();
  for (Index k = 0; k < 12 * Index(nel); ++k) ul[k] = rindef[k];
  release();
  zero_first_blocks(nnp, nel, re("CLOADI"), re("DLOADI"));
}

}  // namespace zanto
