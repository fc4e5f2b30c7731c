// The wave and current loads of one load case at one instant, returned as
// increments against the totals returned the time before (kept in WALOTO),
// and the time ordering of the stored kinematics history.
#include "loads/environment/environment_step_loads.h"

#include "loads/environment/generated_load_files.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "data/work_array_lookups.h"
#include "linalg/element_assembly.h"
#include "loads/environment/generated_load_files.h"
#include "loads/hydro/added_mass.h"
#include "loads/hydro/beam_wave_loads.h"
#include "loads/hydro/buoyancy_element_loads.h"
#include "loads/hydro/element_load_steps.h"
#include "loads/hydro/floating_body_loads.h"
#include "loads/hydro/hydro_case_routines.h"
#include "loads/hydro/hydro_load_profile.h"
#include "loads/hydro/integration_points.h"
#include "loads/hydro/nodal_hydro_loads.h"
#include "loads/hydro/pontoon_loads.h"
#include "loads/hydro/rao_vessel_motion.h"
#include "loads/hydro/shell_wave_pressure.h"
#include "loads/hydro/wave_case_loads.h"
#include "loads/hydro/wave_pressure.h"
#include "loads/waves/current_velocity.h"
#include "loads/waves/sea_surface_elevation.h"
#include "model/element_geometry.h"
#include "model/passive_load_transfer.h"
#include "numerics/ring_buffers.h"
#include "numerics/weighted_points.h"
#include "platform/edit.h"
#include "platform/threads.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Integration points or element nodes of one element at most.
constexpr int kNewLoadMaxPoints = 99;
// Kinematics-correction frequencies at most.
constexpr int kNewLoadMaxFreq = 10000;
// Start (1-based) of the kinematics-correction factors in the parameter
// block handed to the element routines.
constexpr int kNewLoadCorrection = 1001;
constexpr double kNewLoadIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

void newload_line(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

// The failure exit: the routine's line, its detail lines, status lowered.
void newload_fail(int lpu, int& ierr, std::initializer_list<std::string> details = {}) {
  newload_line(lpu, "*** ERROR IN NewLoad00 ***");
  for (const std::string& d : details) newload_line(lpu, d);
  ierr -= 1;
}

std::string newload_count(std::string_view label, int v) {
  return std::string(label) + edit_i(v, 8);
}

// The element work set, kept between calls (one element at a time).
struct NewLoadWork {
  double points[3 * kNewLoadMaxPoints];
  double nodes[3 * kNewLoadMaxPoints];
  double vel[6 * kNewLoadMaxPoints];
  double acc[6 * kNewLoadMaxPoints];
  double disp[6 * kNewLoadMaxPoints];
  double force[3 * kNewLoadMaxPoints];
  double morison[6];
  double buoy[6];
  double set1[6 * kNewLoadMaxPoints];
  double set2[6 * kNewLoadMaxPoints];
  double block10[kNewLoadMaxPoints];
  double am[6 * kNewLoadMaxPoints];
};
NewLoadWork newload_work;

// The element kind whose wave load is the Morison force at its
// integration points (with buoyancy and added mass): the beam.
bool newload_plain_beam(int k) { return k == 15; }

// The Morison forces of the beams computed on the worker threads, one slot
// per beam: word 0 the state (0 not computed, 1 computed, -1 failed),
// 1-6 the end intensities, then the words of the parameter block the point
// forces write (9 to 18), the forces at the points and their surface words.
constexpr int kNewLoadSlotFirstWord = 9;
constexpr int kNewLoadSlotWords = 10;
constexpr std::size_t kNewLoadSlotHead = 7 + kNewLoadSlotWords;
struct NewLoadSlots {
  std::vector<std::ptrdiff_t> at;
  std::vector<double> values;
  OrderedLoop loop;
};
NewLoadSlots newload_slots;

}  // namespace

void StoHist_Order(std::int32_t* iwa, double* rwa, int nstohist, int nstornnp, double* histtime,
                   double* histwave, double* histvel, double* histacc, int lpu, int& ierr) {
  WorkArrayLookups a{iwa, rwa, lpu};
  const std::int32_t* order = a.ints("MSTOSWAP");
  const double* stortime = a.reals("STORTIME");
  const double* storwave = a.reals("STORWAVE");
  const double* storvel = nstornnp > 0 ? a.reals("STORVEL") : nullptr;
  const double* storacc = nstornnp > 0 ? a.reals("STORACC") : nullptr;
  if (!a.ok()) {
    ierr = -1;
    return;
  }
  // While the store fills, the instants stored so far lead and the rest
  // of each history is zero.
  int filled = 0;
  while (filled < nstohist && order[filled] > 0) ++filled;
  const int rest = std::max(nstohist - filled, 0);
  int st = 0;
  Hist_Gather(filled, 1, order, stortime, histtime, st);
  Hist_Gather(filled, 1, order, storwave, histwave, st);
  std::fill_n(histtime + filled, rest, 0.0);
  std::fill_n(histwave + filled, rest, 0.0);
  for (int k = 0; k < nstornnp && st == 0; ++k) {
    const std::ptrdiff_t at = 6 * static_cast<std::ptrdiff_t>(nstohist) * k;
    Hist_Gather(filled, 6, order, storvel + at, histvel + at, st);
    Hist_Gather(filled, 6, order, storacc + at, histacc + at, st);
    std::fill_n(histvel + at + 6 * filled, 6 * rest, 0.0);
    std::fill_n(histacc + at + 6 * filled, 6 * rest, 0.0);
  }
  if (st != 0) ierr = -1;
}

void NewLoad00(std::int32_t* iwa, double* rwa, double* walopr, const std::int32_t* list, int n,
               double* rinc, double* dinc, int nnp, int nel, double tprev, double time, int idynsw,
               int lpu, int& ierr) {
  NewLoadWork& w = newload_work;
  // 1. Cleared outputs and sums.
  std::fill_n(rinc, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
  std::fill_n(dinc, 6 * static_cast<std::ptrdiff_t>(nel), 0.0);
  double S[2] = {0.0, 0.0}, M[2] = {0.0, 0.0};
  double ud[3] = {0.0, 0.0, 0.0};

  // 2. WALOTO, booked on the first call, and the model arrays.
  WorkArrayLookups a{iwa, rwa, lpu};
  const std::int32_t waloto_len = 30 * nel + 6 * nnp;
  if (optional_real_array(iwa, rwa, "WALOTO") == nullptr) {
    std::int32_t pos = 0, st = 0;
    ARBOOK(iwa, "WALOTO", pos, waloto_len, "SCRA", "RE", lpu, st);
    if (st != 0) return newload_fail(lpu, ierr);
  }
  double* waloto = a.reals("WALOTO");
  const std::int32_t* mnpc = a.ints("MNPC");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const std::int32_t* meltyp = a.ints("MELTYP");
  const std::int32_t* melgeo = a.ints("MELGEO");
  const std::int32_t* melmat = a.ints("MELMAT");
  const std::int32_t* melex = a.ints("MELEX");
  double* twlhyd = a.reals("TWLHYD");
  const double* tcoord = a.reals("TCOORD");
  if (!a.ok() || waloto == nullptr) return newload_fail(lpu, ierr);
  auto oi = [&](std::string_view name) { return optional_int_array(iwa, name); };
  auto orl = [&](std::string_view name) { return optional_real_array(iwa, rwa, name); };
  const std::int32_t* melecc = oi("MELECC");
  const std::int32_t* mgetyp = oi("MGETYP");
  const std::int32_t* mdl2nl = oi("MDL2NL");
  const std::int32_t* mpirrw = oi("MPIRRW");
  std::int32_t* mhydma = oi("MHYDMA");
  const double* ecc = orl("ECC");
  const double* trot = orl("TROT");
  const double* tsugeo = orl("TSUGEO");
  const double* tmapa = orl("TMAPA");
  const double* timhst = orl("TIMHST");
  const double* hycotb = orl("HYCOTB");
  const double* elmcoeff = orl("ELMCOEFF");
  const double* tcorrkin = orl("TCORRKIN");
  double* thydma = orl("THYDMA");
  double* adma = orl("ADMA");
  const double* admusr = orl("ADMAUSR");
  double* elmbuoy = orl("ELMBUOY");
  std::int32_t sst = 0;
  const int ntrot = trot != nullptr ? ARSIZE(iwa, "TROT", 0, sst) / 9 : 0;
  if (elmbuoy != nullptr) std::fill_n(elmbuoy, 4 * static_cast<std::ptrdiff_t>(nel), 0.0);
  static const double kZeroMotion[6 * kNewLoadMaxPoints] = {};

  // 3. Integer parameters (a missing name reads 0).
  const int mxgepr = a.get("MXGEPR"), mxmapr = a.get("MXMAPR"), lc_wav = a.get("LC_WAV");
  const int iquasi = a.get("IQUASI"), jwlcou = a.get("JWLCOU"), ndl2nl = a.get("NDL2NL");
  const int mxhydp = a.get("MXHYDP"), mxadpr = a.get("MXADPR"), mxthst = a.get("MXTHST");
  const int iwavmax = a.get("IWAVMAX"), nskipnod = a.get("nSkipNod"), nmovavg = a.get("nMovAvg");
  const int inetdrag = a.get("iNetDrag"), isealupd = a.get("iSealUpd");
  const int istobsh = a.get("iStoBSH"), nwhydcof = a.get("NwHydCof"), ivqzdamp = a.get("iVqzDamp");
  const int ibuoysw = a.get("iBuoySW"), mxcoefpr = a.get("MxCoefPr"), idoppoff = a.get("iDoppOff");
  const int isyrpacc = a.get("iSyrpAcc"), nstohist = a.get("nStoHist");
  const int nstornnp = a.get("nStorNNP"), nwavfreq = a.get("nWavFreq");
  const int ibuoyshl = a.get("iBuoyShl"), nnpwnmas = a.get("nNpwnmas");
  const int mxtwnmas = a.get("MxTWNMAS"), nkinplot = a.get("nKinPlot");
  const int mxtwndrg = a.get("MxTWNDrg"), nnpwndrg = a.get("nNpwnDrg");
  const int mxtwndmp = a.get("MxTWNDmp"), nnpwndmp = a.get("nNpwnDmp");
  if (!a.ok() || mxhydp < 1) return newload_fail(lpu, ierr);

  // 4. The kinematics-correction table.
  if (nwavfreq > kNewLoadMaxFreq) {
    return newload_fail(
        lpu, ierr,
        {"Too many frequencies for wave correction. ",
         newload_count("Specified Number of frequenceis         : ", nwavfreq),
         newload_count("Maximum   Number                        : ", kNewLoadMaxFreq)});
  }

  // 5. Real parameters.
  const double rhowat = a.get_real("RhoWat"), g = a.get_real("G"), z_botm = a.get_real("Z_botm");
  const double vqzaodcf = a.get_real("VqzAoDcf"), vqzaodil = a.get_real("VqzAoDil");
  const double vqzcutfq = a.get_real("VqzCutFq"), vivdrag = a.get_real("VIVDrag");
  double tdelta = a.get_real("TDELTA");
  const double ampmax = a.get_real("AmpMax"), zcurdopp = a.get_real("ZCurDopp");
  const double gravacc = a.get_real("GravAcc"), dtwavcal = a.get_real("dTWavCal");
  const double t_wavcal = a.get_real("T_WavCal");
  const double dx_spool = a.get_real("dX_Spool"), dy_spool = a.get_real("dY_Spool");
  if (!a.ok()) return newload_fail(lpu, ierr);
  if (tdelta < 1e-9) tdelta = time - tprev;

  // 6. Evaluation interval: between evaluations the last totals stand.
  if (iwavmax == 0 && dtwavcal > 1e-9) {
    if (time <= t_wavcal + dtwavcal) return;
    a.put_real("T_WavCal", time);
  }

  // 7. The stored kinematics history in time order.
  if (nstohist >= 1) {
    int st = 0;
    double* histtime = a.reals("HISTTIME");
    double* histwave = a.reals("HISTWAVE");
    double* histvel = nstornnp > 0 ? a.reals("HISTVEL") : nullptr;
    double* histacc = nstornnp > 0 ? a.reals("HISTACC") : nullptr;
    if (!a.ok()) return newload_fail(lpu, ierr);
    StoHist_Order(iwa, rwa, nstohist, nstornnp, histtime, histwave, histvel, histacc, lpu, st);
    if (st < 0) return newload_fail(lpu, ierr);
  }

  // 8. The first evaluation of the run starts from zero totals.
  const int first = jwlcou == 0 ? 1 : 0;
  if (first == 1) std::fill_n(waloto, waloto_len, 0.0);
  double* intensity_store = waloto;
  double* nodal_store = waloto + 6 * static_cast<std::ptrdiff_t>(nel);
  double* node_load_store = nodal_store + 6 * static_cast<std::ptrdiff_t>(nnp);

  // 9. The hydrodynamic node masses are counted again.
  int nnphydma = a.get("nNpHydMa");
  if (thydma != nullptr) std::fill_n(thydma, 6 * static_cast<std::ptrdiff_t>(nnphydma), 0.0);
  nnphydma = 0;

  // 10. Roles of the records.
  if (n < 1 || list == nullptr || walopr == nullptr) return newload_fail(lpu, ierr);
  const WaveCaseRecords roles = wave_case_records(walopr, list, n);
  double* first_record = walopr + (list[0] - 1);
  const double* current = roles.current > 0 ? walopr + (roles.current - 1) : nullptr;

  // 11. Doppler current: the current at the reference height carries the
  // wave field.
  if (idoppoff == 0 && current != nullptr) {
    const double p[3] = {0.0, 0.0, zcurdopp};
    int st = 0;
    CURR01(current, p, time, ud, lpu, st);
    if (st != 0) return newload_fail(lpu, ierr);
  }

  // 12. Pressure-head points and the binary grid wave at this instant.
  {
    int st = 0;
    if (roles.reference > 0) {
      LOA_1300(time, first_record, walopr + (roles.reference - 1), tcoord, lpu, st);
    }
    if (st == 0 && roles.grid_binary > 0) LOA_0520(time, first_record, 1, lpu, st);
    if (st < 0) return newload_fail(lpu, ierr);
  }

  // 13. Base-shear statistics and the surface elevation at the spool point.
  const int kbsh = iwavmax + istobsh;
  if (kbsh + nstohist > 0) {
    const double xs = a.get_real("XCoSpool"), ys = a.get_real("YCoSpool");
    const double p[4] = {xs - ud[0] * time - dx_spool, ys - ud[1] * time - dy_spool, 0.0, g};
    a.put_real("WaveElev", SeaLev_Sum(time, p, walopr, list, n));
  }

  // 14. The governing load type.
  const int gov = roles.governing;

  // 15. and 16. The fluid-structure coupling.
  bool skip_elements = false;
  if (roles.coupling > 0) {
    const double* rec = walopr + (roles.coupling - 1);
    int st = 0;
    if (a.get("IPFSI") == 0) {
      if (nint(rec[4]) == 2) fsi_ini_fin(iwa, rwa, lpu, st);
      if (st != 0) return newload_fail(lpu, ierr);
      std::int32_t* mstru = a.store();
      if (mstru != nullptr) PTSTRU(mstru, "IPFSI", roles.coupling, lpu, st);
    }
    if (nint(rec[3]) == 1 && gov == 10) {
      int iend = 0;
      double dt = 0.0;
      LOAD10_1(iend, dt, time, rec, rinc, nodal_store, nnp, tcoord, lpu, st);
      if (st != 0) return newload_fail(lpu, ierr);
      a.put_real("dT_FSI", dt);
      if (iend == 1) {
        std::int32_t* mstru = a.store();
        if (mstru != nullptr) PTSTRU(mstru, "iStop", 1, lpu, st);
        return;
      }
      skip_elements = true;
    }
  }

  // 17. Structural motion: ignored in a quasi-static or static evaluation
  // and at the start of a dynamic run.
  int q = iquasi;
  if (q == 0) q = idynsw == 1 ? (tprev <= 1e-6 ? 1 : 0) : 1;
  double* velnp = orl("VELNP");
  double* accnp = orl("ACCNP");
  if (q == 0 && velnp != nullptr && accnp != nullptr) {
    const double* dynv = a.reals("DYNV");
    const double* dyna = a.reals(isyrpacc == 1 ? "DYNA_AVG" : "DYNA");
    const double* ttcc = orl("TTCC");
    const std::int32_t* mpmceq = oi("MPMCEQ");
    const std::int32_t* mmceq = oi("MMCEQ");
    const std::int32_t* meqn = a.ints("MEQN");
    if (!a.ok()) return newload_fail(lpu, ierr);
    std::fill_n(velnp, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
    std::fill_n(accnp, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);
    GETEVC(dynv, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, 6 * nnp, velnp);
    GETEVC(dyna, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, 6 * nnp, accnp);
  }
  const bool motion = q == 0 && velnp != nullptr && accnp != nullptr;

  // 18. The riser model needs a current; the pressure data set rebuilds its
  // nodal totals.
  if (!skip_elements && gov == 5) {
    if (current == nullptr) {
      return newload_fail(lpu, ierr, {"Current must be specified when Vuxel load is used."});
    }
    int st = 0;
    Load05c(iwa, rwa, walopr + (roles.riser - 1), current, lpu, st);
    if (st != 0) return newload_fail(lpu, ierr);
  }
  if (!skip_elements && gov == 6)
    std::fill_n(nodal_store, 6 * static_cast<std::ptrdiff_t>(nnp), 0.0);

  // The parameter block of the element routines: 1000 words, then the
  // kinematics-correction factors.
  std::vector<double> block(
      kNewLoadCorrection - 1 + 6 * static_cast<std::size_t>(std::max(nwavfreq, 1)), 0.0);
  auto b = v1(block.data());
  const double* reference = roles.reference > 0 ? walopr + (roles.reference - 1) : nullptr;

  // The words of the parameter block that an element's own data give
  // (w1 its diameter word, raised where the load type asks).
  const auto set_block = [&](int e, double w1, V1<double> bk) {
    const double* col = twlhyd + static_cast<std::ptrdiff_t>(mxhydp) * (e - 1);
    auto word = [&](int i) { return col[i - 1]; };
    bk(1) = w1, bk(2) = word(2), bk(3) = word(3), bk(4) = 0.0, bk(5) = word(4);
    bk(6) = rhowat, bk(7) = g, bk(8) = word(26);
    if (gov == 5) {
      bk(19) = nmovavg > 0 ? 0.0 : vqzcutfq;
      bk(20) = ivqzdamp, bk(21) = vqzaodcf, bk(22) = vqzaodil, bk(23) = tdelta, bk(24) = vivdrag;
    }
    bk(28) = ampmax;
    bk(29) = nint(word(15)), bk(30) = nint(word(24)), bk(31) = nint(word(28));
    bk(32) = nint(word(29)), bk(33) = word(21), bk(34) = nint(word(33));
    bk(35) = nint(word(36)), bk(36) = nint(word(37));
    bk(37) = dx_spool, bk(38) = dy_spool;
    bk(39) = static_cast<double>(nint(word(39))) * roles.reference;
    bk(42) = word(43), bk(43) = word(44), bk(44) = nint(word(46));
    if (nint(word(24)) == 1 && elmcoeff != nullptr && mxcoefpr > 0) {
      const int m = std::min(mxcoefpr, kNewLoadCorrection - 51);
      std::copy_n(elmcoeff + static_cast<std::ptrdiff_t>(mxcoefpr) * (e - 1), m, &bk(51));
    }
    const int set = nint(word(37));
    if (set > 0 && tcorrkin != nullptr && nwavfreq > 0) {
      std::copy_n(tcorrkin + 6 * static_cast<std::ptrdiff_t>(set - 1) * nwavfreq, 6 * nwavfreq,
                  &bk(kNewLoadCorrection));
    }
  };
  // The element's points and nodes and the structure's motion at them.
  const auto element_motion = [&](int e, int k, int nip, int nnod, double* points, double* nodes,
                                  double* vel, double* acc, double* centre, int& st) {
    COOELM(e, points, mnpc, mpmnpc, melecc, tcoord, ecc, 9, kNewLoadMaxPoints, lpu, st);
    if (st != 0) return;
    std::copy_n(points, 3 * nnod, nodes);
    std::fill_n(vel, 6 * std::max(nnod, nip), 0.0);
    std::fill_n(acc, 6 * std::max(nnod, nip), 0.0);
    if (motion) {
      NODVAL(e, mnpc, mpmnpc, velnp, vel, 6, lpu, st);
      NODVAL(e, mnpc, mpmnpc, accnp, acc, 6, lpu, st);
      if (st != 0) return;
    }
    if (k == 15) {
      IntPt_Fill(nip, points, 3);
      IntPt_Fill(nip, vel, 6);
      IntPt_Fill(nip, acc, 6);
      for (int c = 0; c < 3; ++c) centre[c] = 0.5 * (nodes[c] + nodes[3 + c]);
    }
  };

  // 19a. On more than one thread, the Morison forces at the integration
  // points of the beams in an analytic wave (each beam's forces from its
  // own points alone) are computed first on the worker threads, each
  // beam's into its own slot; the element loop below then takes them in
  // element order where it would compute them, with the text they wrote.
  // The results are those of one thread to the bit.
  NewLoadSlots& slots = newload_slots;
  const bool beams_in_parallel =
      !skip_elements && thread_count() > 1 && nel > 1 && reference == nullptr &&
      inetdrag <= 0 && (gov == 1 || gov == 2 || gov == 4 || gov == 8);
  if (beams_in_parallel) {
    slots.at.assign(static_cast<std::size_t>(nel), -1);
    std::size_t size = 0;
    for (int e = 1; e <= nel; ++e) {
      const int k = meltyp[e - 1];
      if (!newload_plain_beam(k)) continue;
      const double* col = twlhyd + static_cast<std::ptrdiff_t>(mxhydp) * (e - 1);
      const int nip = nint(col[6]);
      if (col[0] <= 1e-9 || nip <= 0 || nip > kNewLoadMaxPoints) continue;
      // Second-order spectral terms share one buffer: left to the loop.
      if (gov == 8 && nint(col[35]) == 1) continue;
      slots.at[static_cast<std::size_t>(e - 1)] = static_cast<std::ptrdiff_t>(size);
      size += kNewLoadSlotHead + 4 * static_cast<std::size_t>(nip);
    }
    slots.values.resize(size);
    slots.loop.run(nel, [&](int e) {
      const std::ptrdiff_t at = slots.at[static_cast<std::size_t>(e - 1)];
      if (at < 0) return true;
      thread_local NewLoadWork tw;
      thread_local std::vector<double> tblock;
      if (tblock.size() != block.size()) tblock.assign(block.size(), 0.0);
      const int k = meltyp[e - 1];
      const double* col = twlhyd + static_cast<std::ptrdiff_t>(mxhydp) * (e - 1);
      const double* T =
          e <= ntrot ? trot + 9 * static_cast<std::ptrdiff_t>(e - 1) : kNewLoadIdentity;
      const int nnod = std::min(mpmnpc[e] - mpmnpc[e - 1], kNewLoadMaxPoints);
      const int nip = nint(col[6]);
      double* slot = slots.values.data() + at;
      slot[0] = 0.0;
      int st = 0;
      double centre[3] = {0.0, 0.0, 0.0};
      set_block(e, col[0], v1(tblock.data()));
      element_motion(e, k, nip, nnod, tw.points, tw.nodes, tw.vel, tw.acc, centre, st);
      // A failure here is met again by the loop, which reports it itself.
      if (st != 0) return true;
      double cvec[6] = {0.0, 0.0, 0.0, ud[0], ud[1], ud[2]};
      wave_case_beam_intensities(gov, time, walopr, list, n, roles.current, col[13],
                                 nint(col[30]), e, nip, tw.points, tw.vel, tw.acc, tblock.data(),
                                 T, cvec, z_botm, mpirrw, isealupd != 0 ? 1 : 0, nullptr, nullptr,
                                 slot + kNewLoadSlotHead, slot + kNewLoadSlotHead + 3 * nip,
                                 slot + 1, lpu, st);
      std::copy_n(tblock.data() + kNewLoadSlotFirstWord - 1, kNewLoadSlotWords, slot + 7);
      slot[0] = st != 0 ? -1.0 : 1.0;
      return st == 0;
    });
  }

  // 19. The element loop.
  for (int e = 1; e <= nel && !skip_elements; ++e) {
    std::fill_n(w.morison, 6, 0.0);
    std::fill_n(w.buoy, 6, 0.0);
    std::fill_n(w.set1, 24, 0.0);
    std::fill_n(w.set2, 24, 0.0);
    int flag_m = 0, flag_1 = 0, flag_b = 0, flag_2 = 0;
    double buoyancy = 0.0;
    double centre[3] = {0.0, 0.0, 0.0};
    const int k = meltyp[e - 1];
    const bool shell = k == 24 || k == 25;
    const bool processed = k == 15 || k == 101 || k == 104 || (k >= 111 && k <= 113) || k == 120 ||
                           gov == 6 || (shell && ibuoyshl == 1);
    if (!processed) continue;
    const double* T = e <= ntrot ? trot + 9 * static_cast<std::ptrdiff_t>(e - 1) : kNewLoadIdentity;
    const double* col = twlhyd + static_cast<std::ptrdiff_t>(mxhydp) * (e - 1);
    auto word = [&](int i) { return col[i - 1]; };
    const int nnod = std::min(mpmnpc[e] - mpmnpc[e - 1], kNewLoadMaxPoints);
    int nip = 0;
    int st = 0;
    int nmassflag = 0;
    if (k == 120) {
      RAO_For00(iwa, rwa, e, tprev, time, first_record, w.set1, flag_1, lpu, st);
      if (st != 0) return newload_fail(lpu, ierr);
    } else {
      // 4. Geometry, material and the element's hydrodynamic words.
      const int gno = melgeo[e - 1];
      const double* geo = tsugeo != nullptr && gno >= 1
                              ? tsugeo + static_cast<std::ptrdiff_t>(mxgepr) * (gno - 1)
                              : nullptr;
      const int geokind = mgetyp != nullptr && gno >= 1 ? mgetyp[gno - 1] : 0;
      const int mat = melmat[e - 1];
      double w1 = word(1);
      if (gov != 20 && w1 <= 1e-9) continue;
      // 5. Integration points.
      nip = nint(word(7));
      if (gov == 6) {
        if (nip == 0) nip = 1;
        if (w1 < 1e-4) w1 = sp(1e-4);
      }
      if (nip <= 0) continue;
      if (nip > kNewLoadMaxPoints) {
        return newload_fail(
            lpu, ierr,
            {newload_count("Too many Integration Points for Element : ", melex[e - 1]),
             newload_count("Specified Number                        : ", nip),
             newload_count("Maximum   Number                        : ", kNewLoadMaxPoints)});
      }
      // 6. The parameter block.
      set_block(e, w1, b);
      // 7. Points, nodes and the structure's motion at them.
      element_motion(e, k, nip, nnod, w.points, w.nodes, w.vel, w.acc, centre, st);
      if (st != 0) return newload_fail(lpu, ierr);
      double cvec[6] = {0.0, 0.0, 0.0, ud[0], ud[1], ud[2]};
      // 8. The load by element kind.
      if (shell) {
        const int option = nint(word(38));
        if (option == 0 || option > 3) continue;
        WavPres_Elem(e, time, option, first_record, block.data(),
                     current != nullptr ? current : walopr, col, timhst, mxthst, mnpc, mpmnpc,
                     tcoord, motion ? velnp : kZeroMotion, motion ? accnp : kZeroMotion,
                     current != nullptr ? 1 : 0, w.set2, buoyancy, flag_2, thydma, mhydma, nnphydma,
                     centre, lpu, st);
        if (st != 0) return newload_fail(lpu, ierr);
      } else if (k == 101 || k == 104) {
        int flags[4] = {0, 0, 0, 0};
        Pontoon00(k, time, block.data(), timhst, mxthst, nint(word(8)), geo, geokind, col, tmapa,
                  mxmapr, mat, gov, walopr, list, n, w.nodes, w.vel, w.acc, cvec, hycotb, nwhydcof,
                  w.morison, w.buoy, w.set1, w.set2, flags, buoyancy, centre, nmassflag, w.am, lpu,
                  st);
        if (st != 0) return newload_fail(lpu, ierr);
        flag_m = flags[0], flag_1 = flags[1], flag_b = flags[2], flag_2 = flags[3];
      } else if (k >= 111 && k <= 113) {
        Hyd_Body00(iwa, rwa, e, k, tprev, time, first_record, w.set2, flag_2, idynsw, lpu, st);
        if (st != 0) return newload_fail(lpu, ierr);
      } else if (gov == 6) {
        // The pressure data set books the element's loads itself.
        if (word(9) >= 1.0) {
          LOAD06(time, first_record, rinc, nodal_store, e, w.points, mnpc, mpmnpc, dinc,
                 intensity_store, lpu, st);
          if (st != 0) return newload_fail(lpu, ierr);
        }
        continue;
      } else {
        // The integration points: Morison forces turned into end intensities.
        const std::ptrdiff_t at =
            beams_in_parallel ? slots.at[static_cast<std::size_t>(e - 1)] : -1;
        if (at >= 0 && slots.values[static_cast<std::size_t>(at)] != 0.0) {
          // Computed on the worker threads: the same values, the same text.
          const double* slot = slots.values.data() + at;
          if (!slots.loop.report(e)) st = -1;
          std::copy_n(slot + 1, 6, w.morison);
          std::copy_n(slot + kNewLoadSlotHead, 3 * nip, w.force);
          std::copy_n(slot + kNewLoadSlotHead + 3 * nip, nip, w.block10);
          // The words the point forces write, where a point was evaluated
          // (otherwise they stand as the beams before left them).
          bool evaluated = false;
          for (int p = 0; p < nip; ++p) evaluated = evaluated || !(w.points[3 * p + 2] < z_botm);
          if (evaluated) std::copy_n(slot + 7, kNewLoadSlotWords, &b(kNewLoadSlotFirstWord));
        } else {
          wave_case_beam_intensities(
              gov, time, walopr, list, n, roles.current, word(14), nint(word(31)), e, nip,
              w.points, w.vel, w.acc, block.data(), T, cvec, z_botm, mpirrw,
              isealupd != 0 ? 1 : 0, reference, inetdrag > 0 ? col : nullptr, w.force,
              w.block10, w.morison, lpu, st);
        }
        if (st != 0) {
          ierr -= 1;
          return;
        }
        flag_m = 1;
        Buoy_ElLoad(k, nip, time, first_record, w.block10, block.data(), col, T, timhst, mxthst,
                    geo, geokind, mxgepr, w.points, w.nodes, w.buoy, w.set2, buoyancy, flag_b,
                    flag_2, centre, cvec, tdelta, lpu, st);
        if (st != 0) return newload_fail(lpu, ierr);
      }
    }
    // 9. Added mass.
    AddMass00(e, k, time, gravacc, block.data(), twlhyd, mxhydp, w.nodes, thydma, mhydma, adma,
              mxadpr, admusr, nnphydma, mnpc, mpmnpc, w.buoy, w.set2, buoyancy, w.am, flag_b, flag_2,
              nmassflag, w.block10, nip, timhst, mxthst, T, tdelta, lpu, st);
    if (st != 0) return newload_fail(lpu, ierr);
    // 10. Buoyancy terms only, or no buoyancy terms.
    if (ibuoysw == 1) flag_m = flag_1 = 0;
    if (ibuoysw == -1) flag_b = flag_2 = 0;
    // 11. The element's increments against its stored totals.
    WavLoa_Inc(e, 0, mnpc, mpmnpc, w.morison, w.set1, w.buoy, w.set2, flag_m, flag_1, flag_b,
               flag_2, dinc, rinc, intensity_store, node_load_store, 4, first, lpu, st);
    if (st != 0) return newload_fail(lpu, ierr);
    // 12. Base shear and overturning moment.
    if (kbsh > 0 && nip >= 1) {
      if (flag_m != 0) BSh_EndLoad(w.morison, w.points, z_botm, S, M, nip);
      if (flag_b != 0) BSh_EndLoad(w.buoy, w.points, z_botm, S, M, nip);
      if (flag_2 != 0) BSh_NodLoad(w.set2, w.nodes, z_botm, S, M, std::min(nnod, 4));
    }
    // 13. The element's buoyancy and its point.
    if (elmbuoy != nullptr) {
      double* eb = elmbuoy + 4 * static_cast<std::ptrdiff_t>(e - 1);
      eb[0] = buoyancy;
      std::copy_n(centre, 3, eb + 1);
    }
  }

  if (!skip_elements) {
    // 21. Node masses counted, nodal hydrodynamic loads, the load profile.
    std::int32_t* mstru = a.store();
    int st = 0;
    if (mstru != nullptr) PTSTRU(mstru, "nNpHydMa", nnphydma, lpu, st);
    if (nnpwnmas > 0 || nnpwndrg > 0 || nnpwndmp > 0) {
      b(6) = rhowat, b(7) = g, b(8) = 1.0, b(42) = 1.0, b(43) = 1.0, b(28) = ampmax;
      double sums[2] = {0.0, 0.0};
      if (nnpwnmas > 0) {
        LOA_1110(rinc, time, block.data(), nnpwnmas, oi("MWNMAS"), orl("TWNMAS"), mxtwnmas, gov,
                 sums, walopr, list, n, tcoord, oi("MLOCNMAS"), trot, accnp, q, lpu, st);
      }
      if (st == 0 && nnpwndrg > 0) {
        LOA_1112(rinc, time, block.data(), nnpwndrg, oi("MWNDRG"), orl("TWNDRG"), mxtwndrg, gov,
                 sums, walopr, list, n, tcoord, trot, velnp, q, roles.current, lpu, st);
      }
      if (st == 0 && nnpwndmp > 0) {
        LOA_1113(rinc, time, block.data(), nnpwndmp, oi("MWNDMP"), orl("TWNDMP"), mxtwndmp, gov,
                 sums, walopr, list, n, tcoord, trot, velnp, q, roles.current, lpu, st);
      }
      if (st < 0) return newload_fail(lpu, ierr);
      S[0] += sums[0], S[1] += sums[1];
    }
    if (double* wavlofor = orl("WAVLOFOR"); wavlofor != nullptr) {
      LOA_1102(walopr, nel, oi("MEL2KIN"), orl("TEL2KIN"), nnp, oi("MNP2KIN"), orl("TNP2KIN"),
               meltyp, mnpc, mpmnpc, intensity_store, node_load_store, nnpwnmas, oi("MWNMAS"),
               orl("TWNMAS"), mxtwnmas, nkinplot, wavlofor, nnpwndrg, oi("MWNDRG"), orl("TWNDRG"),
               mxtwndrg, tcoord, lpu, st);
      if (st < 0) return newload_fail(lpu, ierr);
    }
  }

  // 22. Final steps.
  if (kbsh > 0) {
    BSh_LoadVec(nnp, tcoord, nodal_store, z_botm, S, M);
    a.put_real("BSHEAR", std::sqrt(S[0] * S[0] + S[1] * S[1]));
    a.put_real("OVTMOM", std::sqrt(M[0] * M[0] + M[1] * M[1]));
    a.put_real("DIRBSH", wave_case_shear_direction(S[0], S[1]));
    a.put_real("WaveXLoa", S[0]);
    a.put_real("WaveYLoa", S[1]);
  }
  {
    int st = 0;
    if (ndl2nl > 0 && mdl2nl != nullptr) {
      NSTLOA(nel, nnp, 1, ndl2nl, melecc, mdl2nl, meltyp, mnpc, mpmnpc, tcoord, ecc, dinc, rinc, 0,
             lpu, st);
      if (st != 0) return newload_fail(lpu, ierr);
    }
    if (nskipnod > 0) {
      int nmap = nskipnod;
      std::int32_t* map = oi("MSN2KN");
      const std::int32_t* keep = oi("MNKEEP");
      if (map == nullptr) return newload_fail(lpu, ierr);
      LdCon2(1, rinc, tcoord, nnp, keep, nmap, map, 1, lpu, st);
      if (st != 0) return newload_fail(lpu, ierr);
    }
    // The loads on fixed degrees of freedom stay in the nodal increment:
    // the equations leave them out, and the reactions must balance them.
  }
  if (elmbuoy != nullptr) {
    double total = 0.0;
    for (int e = 0; e < nel; ++e) total += elmbuoy[4 * e];
    double cob[3] = {0.0, 0.0, 0.0}, m6[6];
    int st = 0;
    Wght_Centre(nel, elmbuoy, cob, m6, 0, lpu, st);
    a.put_real("BUOYFORT", total);
    a.put_real("COBabsX", cob[0]);
    a.put_real("COBabsY", cob[1]);
    a.put_real("COBabsZ", cob[2]);
  }
  int write_flag = first;
  if (kbsh == 0 && dtwavcal > 1e-9 && a.get("kWavStor") == 0) {
    std::int32_t* mstru = a.store();
    int st = 0;
    if (mstru != nullptr) PTSTRU(mstru, "kWavStor", 1, lpu, st);
    write_flag = 1;
  }
  if (lc_wav != 0) {
    // The increments of this call go to the generated wave-load file.
    int st = 0;
    Load_Write(iwa, rwa, rinc, dinc, nnp, nel, time, write_flag, roles.coupling, gov, lpu, st);
    if (st != 0) return newload_fail(lpu, ierr);
  }
  if (!a.ok()) newload_fail(lpu, ierr);
}

}  // namespace zanto
