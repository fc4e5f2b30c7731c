// Vessel motions and forces from response amplitude operators (see the
// header).
#include "loads/hydro/rao_vessel_motion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_lookups.h"
#include "loads/waves/airy_kinematics.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Reaches LOA_1015 as the fourth word of the point, where it turns a frequency into a wave number,
// so lengths are in metres and times in seconds.
constexpr double kVesselGravity = 9.81;
constexpr int kVesselMaterialType = 20;
constexpr std::size_t kVesselMessageLength = 256;

// A unit of 0 or below silences the text; the error status is still lowered by the callers.
void vessel_line(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

// The arrays and counts of a vessel store.
struct VesselStore {
  int nrao = 0, nper = 0, ndir = 0;
  // The pointers look into the caller's work store and own nothing, so what is written through
  // them stays for the next evaluation.
  double* data = nullptr;
  double* dir = nullptr;
  double* rmass = nullptr;
  double* damp = nullptr;
  double* stiff = nullptr;
  double* u_new = nullptr;
  double* u_pre = nullptr;
  double* velo = nullptr;
  double* velo_h = nullptr;
  double* force = nullptr;

  // False when a lookup failed or a count is out of range. The limit of 6 on nrao matters because
  // callers copy that many values into arrays of six.
  bool open(std::int32_t* iwa, double* rwa, int lpu) {
    WorkArrayLookups a{iwa, rwa, lpu};
    nrao = a.get("nRAO");
    nper = a.get("nRAO_Per");
    ndir = a.get("nRAO_Dir");
    data = a.reals("RAO_DATA");
    dir = a.reals("RAO_DIR");
    rmass = a.reals("RMASS");
    damp = a.reals("DAMP");
    stiff = a.reals("STIFF");
    u_new = a.reals("U_NEW");
    u_pre = a.reals("U_PRE");
    velo = a.reals("VELO");
    velo_h = a.reals("VELO_H");
    force = a.reals("FORCE");
    return a.ok() && nrao >= 1 && nrao <= 6 && nper >= 1 && ndir >= 1;
  }
  // Word 1 of entry (p, j, i).
  const double* entry(int p, int j, int i) const {
    // Four words per entry, the period running fastest, then the heading, then the dof. With nper
    // 10 and ndir 5, entry (2, 3, 1) starts at 4 * (1 + 10 * 2) = 84.
    return data + 4 * ((p - 1) + static_cast<std::ptrdiff_t>(nper) *
                                     ((j - 1) + static_cast<std::ptrdiff_t>(ndir) * (i - 1)));
  }
  // A dof has a table when the period of its first entry is not zero.
  bool has_table(int i) const { return i <= nrao && entry(1, 1, i)[0] >= 1e-6; }
};

}  // namespace

// 10 - 350 = -340 becomes 20. Differences of exactly -180 or 180 stay as they are.
double Ang_Wrap180(double a, double b) {
  double d = a - b;
  if (d < -180.0) {
    d += 360.0;
  } else if (d > 180.0) {
    d -= 360.0;
  }
  return d;
}

void Rao_DirRange(int ndir, const double* dir, int& nuse, std::int32_t* idx, double& dmin,
                  double& dmax) {
  dmin = 1000.0;
  dmax = -1000.0;
  int mirrors = 0;
  for (int j = 1; j <= ndir; ++j) {
    dmin = std::min(dmin, std::abs(dir[j - 1]));
    dmax = std::max(dmax, std::abs(dir[j - 1]));
    idx[j - 1] = j;
    // This must be the same test as in the second loop, or the mirrors would not exactly fill the
    // places ndir + 1 to nuse.
    if (std::lround(dir[j - 1]) != 0) ++mirrors;
  }
  nuse = ndir + mirrors;
  int at = nuse;
  for (int j = 1; j <= ndir; ++j) {
    const long h = std::lround(dir[j - 1]);
    if (h == 0) continue;
    // Headings -180, -90, 0 give nuse 5 and idx 1, 2, 3, -2, 1, which LOA_1025 reads as -180, -90,
    // 0, 90, 180. The heading -180 keeps a positive index because 180 is the same direction, so
    // its amplitude must not change sign.
    idx[at - 1] = h == -180 ? j : -j;
    --at;
  }
}

// Translations and rotations are turned alike about the vertical axis; the third value of each
// half stays. At vdir 90 the vector (1, 0, z) becomes (0, 1, z).
void LOA_1029(double vdir, double* v6, int, int&) {
  const double c = std::cos(vdir / 57.29578), s = std::sin(vdir / 57.29578);
  for (int part = 0; part < 2; ++part) {
    double* v = v6 + 3 * part;
    // Both old values are needed for both results, so they are copied before v[0] is overwritten.
    const double x = v[0], y = v[1];
    v[0] = c * x - s * y;
    v[1] = s * x + c * y;
  }
}

double LOA_1015(double time, const double* w, const double* amptab, const double* phasetab,
                int nper, const double* p, int lpu, int& ierr) {
  const int lt = nint(w[0]);
  if (lt != 1 && lt != 8) {
    vessel_line(lpu, "*** ERROR IN LOA_1015 ***");
    vessel_line(lpu, "Illegal Load Type      : " + edit_i(lt, 10));
    ierr -= 1;
    return 0.0;
  }
  const double beta = w[3] * 0.01745329277777778;
  // Distance of the point along the wave direction; it delays the signal by k * xp.
  const double xp = std::cos(beta) * p[0] + std::sin(beta) * p[1];
  const double g = p[3];
  auto term = [&](double A, double omega, double eps, double period) {
    const double a = XYINTP(period, amptab, nper);
    const double ph = XYINTP(period, phasetab, nper);
    // The deep-water relation, so the water depth does not enter. A period of 10 gives omega 0.628
    // and k = 0.395 / 9.81 = 0.040.
    const double k = omega * omega / g;
    // The table phase is in degrees and is converted here; eps is used directly as radians.
    return a * A * std::sin(omega * time - eps - k * xp + ph * 2.0 * 3.1415927 / 360.0);
  };
  double value = 0.0;
  if (lt == 1) {
    const double T = w[2];
    value = term(w[1], 6.2831854 / T, w[4], T);
  } else {
    const int k = LOASPW(w);
    const int n = nint(w[k]);
    for (int c = 1; c <= n; ++c) {
      // Each component takes four words, of which the first three are read: amplitude, frequency
      // and phase.
      const double* comp = w + k + 9 + 4 * (c - 1);
      // Skipping negligible components also comes before the division by their frequency in the
      // next statement.
      if (comp[0] < 1e-10) continue;
      value += term(comp[0], comp[1], comp[2], 6.2831854 / comp[1]);
    }
  }
  return value * WavAmp_Fac(time, w[2], xp, w + 7);
}

double LOA_1025(double time, const double* w, const double* p, int nrao_dir, int nrao_per,
                int, const double* rao_data, const double* rao_dir, int idof, double vdir,
                int lpu, int& ierr) {
  // Wave direction relative to the vessel, since the tables are given by relative heading.
  const double h = Ang_Wrap180(w[3], vdir);
  std::vector<std::int32_t> idx(2 * static_cast<std::size_t>(std::max(nrao_dir, 1)));
  int nuse = 0;
  double dmin = 0.0, dmax = 0.0;
  Rao_DirRange(nrao_dir, rao_dir, nuse, idx.data(), dmin, dmax);
  // Absolute values suffice because the mirrored entries serve the other side. A table from 0 to
  // 90 refuses both 120 and -120.
  if (std::abs(h) < dmin || std::abs(h) > dmax) {
    vessel_line(lpu, "*** ERROR IN LOA_1025 ***");
    vessel_line(lpu, "    Heading is outside RAO table");
    vessel_line(lpu, "    Min RAO direction         : " + edit_e(dmin, 13, 5));
    vessel_line(lpu, "    Max RAO direction         : " + edit_e(dmax, 13, 5));
    vessel_line(lpu, "    Heading direction         : " + edit_e(h, 13, 5));
    ierr -= 1;
    return 0.0;
  }
  auto entry = [&](int per, int j) {
    return rao_data + 4 * ((per - 1) + static_cast<std::ptrdiff_t>(nrao_per) *
                                           ((j - 1) + static_cast<std::ptrdiff_t>(nrao_dir) *
                                                          (idof - 1)));
  };
  // Sway, roll and yaw reverse when the sea comes from the opposite side; surge, heave and pitch
  // do not.
  const bool odd = idof == 2 || idof == 4 || idof == 6;
  std::vector<double> amp(2 * nuse), phase(2 * nuse);
  std::vector<double> amptab(2 * nrao_per), phasetab(2 * nrao_per);
  for (int per = 1; per <= nrao_per; ++per) {
    for (int s = 1; s <= nuse; ++s) {
      const int j = std::abs(idx[s - 1]);
      const double* e = entry(per, j);
      // Slot and heading number agree just for the first ndir slots; a later slot is a mirror and
      // takes the negated heading.
      const double x = s == j ? rao_dir[j - 1] : -rao_dir[j - 1];
      double a = e[1];
      // The reversal is carried by the amplitude alone, 0.8 becoming -0.8, while the phase is
      // kept.
      if (idx[s - 1] < 0 && odd) a = -a;
      amp[2 * (s - 1)] = x, amp[2 * (s - 1) + 1] = a;
      phase[2 * (s - 1)] = x, phase[2 * (s - 1) + 1] = e[3];
    }
    // The heading is interpolated out first, period by period, leaving two tables over the period
    // for LOA_1015. The period is taken from the first heading's entry.
    const double t_p = entry(per, 1)[0];
    amptab[2 * (per - 1)] = t_p;
    amptab[2 * (per - 1) + 1] = XYINTP(h, amp.data(), nuse);
    phasetab[2 * (per - 1)] = t_p;
    phasetab[2 * (per - 1) + 1] = XYINTP(h, phase.data(), nuse);
  }
  int st = 0;
  double x = LOA_1015(time, w, amptab.data(), phasetab.data(), nrao_per, p, lpu, st);
  if (st != 0) {
    vessel_line(lpu, "*** ERROR IN LOA_1025 ***");
    ierr -= 1;
    return 0.0;
  }
  // Rotations come out of the tables in degrees: 5.73 becomes 0.1 radian.
  if (idof > 3) x /= 57.3;
  return x;
}

void RAO_Motion(std::int32_t* iwa, double* rwa, const double* w, int idof, double, double time,
                const double* p, double vdir, double& du, double* uprev, double* duall, int lpu,
                int& ierr) {
  // A caller must ask for dof 1 first at each new time; dofs 2 to 6 only pick their value from
  // duall.
  if (idof == 1) {
    VesselStore v;
    if (!v.open(iwa, rwa, lpu)) {
      vessel_line(lpu, "*** ERROR IN RAO_Motion ***");
      ierr -= 1;
      return;
    }
    for (int i = 1; i <= 6; ++i) {
      // A dof without a table reports no motion, and its uprev is left alone.
      duall[i - 1] = 0.0;
      if (!v.has_table(i)) continue;
      int st = 0;
      const double x =
          LOA_1025(time, w, p, v.ndir, v.nper, v.nrao, v.data, v.dir, i, vdir, lpu, st);
      if (st != 0) {
        ierr += st;
        return;
      }
      duall[i - 1] = x - uprev[i - 1];
      // uprev stays in vessel axes, as the turn to global axes below touches only duall.
      uprev[i - 1] = x;
    }
    LOA_1029(vdir, duall, lpu, ierr);
  }
  if (idof >= 1 && idof <= 6) du = duall[idof - 1];
}

void Vessel_Force(std::int32_t* iwa, double* rwa, const double* w, int idof, double tprev,
                  double time, const double* p, double vdir, double& fout, double* fall, int mode,
                  int lpu, int& ierr) {
  if (idof == 1) {
    VesselStore v;
    if (!v.open(iwa, rwa, lpu) || (mode != 1 && mode != 2)) {
      vessel_line(lpu, "*** ERROR IN Vessel_Force ***");
      ierr -= 1;
      return;
    }
    double fold[6] = {0, 0, 0, 0, 0, 0};
    // Saved before the update overwrites it, since mode 2 returns the difference from this force.
    std::copy_n(v.force, v.nrao, fold);
    const double dt = time - tprev;
    // Two evaluations at one time leave the vessel state and its force as
    // they are: there is no step to difference over.
    if (dt != 0.0) {
      for (int i = 1; i <= 6; ++i) {
        if (!v.has_table(i)) continue;
        int st = 0;
        const double x =
            LOA_1025(time, w, p, v.ndir, v.nper, v.nrao, v.data, v.dir, i, vdir, lpu, st);
        if (st != 0) {
          ierr += st;
          return;
        }
        // A dof without a table keeps the u_new already in the store.
        v.u_new[i - 1] = x;
      }
      for (int i = 0; i < v.nrao; ++i) {
        const double v_new = (v.u_new[i] - v.u_pre[i]) / dt;
        // Acceleration from two successive difference velocities. With u_pre 1.0, u_new 1.2, dt
        // 0.1 and velo_h 1.5, v_new is 2 and acc is 5.
        const double acc = (v_new - v.velo_h[i]) / dt;
        v.force[i] = v.rmass[i] * acc - v.damp[i] * v.velo[i] + v.stiff[i] * v.u_new[i];
        v.u_pre[i] = v.u_new[i];
        // Mean of the last two difference velocities, 1.75 for 1.5 and 2, so it must come before
        // velo_h takes v_new.
        v.velo[i] = 0.5 * (v.velo_h[i] + v_new);
        v.velo_h[i] = v_new;
      }
    }
    std::fill_n(fall, 6, 0.0);
    // In mode 2 a repeated evaluation at the same time gives zeros, because the stored force has
    // not moved.
    for (int i = 0; i < v.nrao; ++i) fall[i] = mode == 1 ? v.force[i] : v.force[i] - fold[i];
    // Only the returned copy is turned; the stored force remains in vessel axes for the next
    // difference.
    LOA_1029(vdir, fall, lpu, ierr);
  }
  if (idof >= 1 && idof <= 6) fout = fall[idof - 1];
}

void RAO_For00(int iel, double tprev, double time, const double* w, const double* tcoord,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melmat,
               const std::int32_t* matyp, const double* tmapa, int mxmapr, double* raorw,
               const std::int32_t* mpraorw, const std::int32_t* mvessnod, int nvessel,
               const double* vessdir, int& flag, double* f, int lpu, int& ierr) {
  // Cleared first, so an element that takes no vessel load returns zeros and flag 0 without an
  // error.
  std::fill_n(f, 6, 0.0);
  flag = 0;
  const int mat = melmat[iel - 1];
  if (mat < 1 || matyp[mat - 1] != kVesselMaterialType) return;
  // Materials lie in columns of mxmapr words: material 2 with mxmapr 50 has its word 4 at index
  // 53.
  if (nint(tmapa[static_cast<std::ptrdiff_t>(mat - 1) * mxmapr + 3]) != 1) return;
  const int node = mnpc[mpmnpc[iel - 1] - 1];
  int v = 0;
  for (int k = 1; k <= nvessel && v == 0; ++k) {
    if (mvessnod[k - 1] == node) v = k;
  }
  // Reached only by elements that do ask for the option, so a model without vessel arrays passes
  // as long as no element needs them.
  if (v == 0 || raorw == nullptr || mpraorw == nullptr) {
    std::string text = "*** ERROR IN RAO_For00 ***";
    text.resize(kVesselMessageLength, ' ');
    MSGSTO(lpu, -1, text, "Store");
    ierr = -1;
    return;
  }
  const double* x = tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1);
  const double p[4] = {x[0], x[1], x[2], kVesselGravity};
  // The pointers count from 1 in reals; the integer view below covers the same memory.
  double* store = raorw + (mpraorw[v - 1] - 1);
  std::int32_t* istore = reinterpret_cast<std::int32_t*>(store);
  double fall[6] = {0, 0, 0, 0, 0, 0};
  // The order matters: the pass for dof 1 advances the vessel state and fills fall, and the other
  // five read from it.
  for (int i = 1; i <= 6; ++i) {
    int st = 0;
    Vessel_Force(istore, store, w, i, tprev, time, p, vessdir[v - 1], f[i - 1], fall, 1, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
  }
  flag = 1;
}

void RAO_For00(std::int32_t* iwa, double* rwa, int iel, double tprev, double time,
               const double* w, double* f, int& nodal, int lpu, int& ierr) {
  WorkArrayLookups a{iwa, rwa, lpu};
  const double* tcoord = a.reals("TCOORD");
  const std::int32_t* mnpc = a.ints("MNPC");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const std::int32_t* melmat = a.ints("MELMAT");
  const std::int32_t* matyp = a.ints("MATYP");
  const double* tmapa = a.reals("TMAPA");
  const int mxmapr = a.get("MXMAPR"), nvessel = a.get("nVessel");
  if (!a.ok()) {
    vessel_line(lpu, "*** ERROR IN RAO_For00 ***");
    ierr = -1;
    return;
  }
  // These may be absent, so they are not part of the check above; the other overload refuses a
  // missing store when an element needs it.
  double* raorw = optional_real_array(iwa, rwa, "RAORW");
  const std::int32_t* mpraorw = optional_int_array(iwa, "MPRAORW");
  const std::int32_t* mvessnod = optional_int_array(iwa, "MVESSNOD");
  const double* vessdir = optional_real_array(iwa, rwa, "VESSDIR");
  static const std::int32_t kNone[1] = {0};
  static const double kNoHeading[1] = {0.0};
  // Without a vessel node list the count is passed as 0, so the placeholder is not searched.
  RAO_For00(iel, tprev, time, w, tcoord, mnpc, mpmnpc, melmat, matyp, tmapa, mxmapr, raorw,
            mpraorw, mvessnod != nullptr ? mvessnod : kNone, mvessnod != nullptr ? nvessel : 0,
            vessdir != nullptr ? vessdir : kNoHeading, nodal, f, lpu, ierr);
}

}  // namespace zanto
