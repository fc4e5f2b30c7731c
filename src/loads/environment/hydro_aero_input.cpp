#include "loads/environment/hydro_aero_input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/memory_check.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/record_processing.h"
#include "loads/wind/coefficient_tables.h"
#include "loads/waves/grid_axis_location.h"
#include "loads/environment/hydro_aero_commands.h"
#include "loads/waves/later_wave_routines.h"
#include "loads/hydro/hydro_element_data.h"
#include "loads/waves/simulation/irregular_wave_table.h"
#include "model/element_geometry.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void hydro_aero_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

// The levels of the vertical load profile, kept for the interpolation of
// the load evaluation.
std::vector<double>& hydro_aero_levels() {
  static std::vector<double> levels;
  return levels;
}

// The named-array set of the irregular-wave load case: it begins at item
// j + 1 of the last type-7 record of WALOPR, j (IpIrrwIW) being that
// record's special-data item, where the type-7 initialisation opened it.
// nullptr when the model holds no such record.
std::int32_t* irregular_sea_set(std::int32_t* iwa, double* rwa, int nldcs, int ipirrwiw,
                                int lpu) {
  int st = 0;
  double* walopr = optional_real_array(iwa, rwa, "WALOPR");
  const std::int32_t* mpwalo = optional_int_array(iwa, "MPWALO");
  const std::int32_t* mpmpwl = optional_int_array(iwa, "MPMPWL");
  if (walopr == nullptr || mpwalo == nullptr || mpmpwl == nullptr || nldcs < 1 || ipirrwiw < 1) {
    return nullptr;
  }
  const std::int32_t nwalo = ARSIZE(iwa, "WALOPR", lpu, st);
  double* found = nullptr;
  // Entries 1 .. MPMPWL(NLDCS + 1) - 1 of MPWALO start the records.
  for (int r = 1; r < mpmpwl[nldcs]; ++r) {
    const std::int32_t k = mpwalo[r - 1];
    if (k < 1 || k + ipirrwiw > nwalo) continue;
    double* w = walopr + (k - 1);
    if (nint(w[0]) == 7 && LOASPW(w) == ipirrwiw) found = w;
  }
  return found != nullptr ? reinterpret_cast<std::int32_t*>(found + ipirrwiw) : nullptr;
}

}  // namespace

const std::vector<double>& load_profile_levels() { return hydro_aero_levels(); }

void KinCorr_Pts(int nel, int nnp, int nkinplot, double lo, double hi, const double* tcoord,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* meltyp, const double* twlhyd, int mxhydp,
                 std::int32_t* mel2kin, double* tel2kin, std::int32_t* mnp2kin, double* tnp2kin,
                 double* wavlofor) {
  auto tw = m1(twlhyd, mxhydp);
  for (int e = 1; e <= nel; ++e) mel2kin[e - 1] = 0, tel2kin[e - 1] = 0.0;
  for (int j = 0; j < 2 * nnp; ++j) mnp2kin[j] = 1, tnp2kin[j] = 0.0;
  std::vector<double>& z = hydro_aero_levels();
  z.assign(static_cast<std::size_t>(std::max(nkinplot, 0)), 0.0);
  for (int i = 1; i <= nkinplot; ++i) {
    z[i - 1] = nkinplot == 1 ? 0.5 * (lo + hi) : lo + (i - 1.0) / (nkinplot - 1.0) * (hi - lo);
    wavlofor[4 * (i - 1)] = z[i - 1];
  }
  for (int j = 1; j <= nnp; ++j) {
    const double zj = tcoord[3 * (j - 1) + 2];
    if (zj > hi || zj < lo || nkinplot < 1) continue;
    int i1 = 1, i2 = 1;
    double f = 0.0;
    GWF_Locate(zj, z.data(), nkinplot, i1, i2, f);
    if (i1 == nkinplot && i2 == nkinplot) f = 0.5;
    mnp2kin[2 * (j - 1)] = i1, mnp2kin[2 * (j - 1) + 1] = i2;
    tnp2kin[2 * (j - 1)] = 1.0 - f, tnp2kin[2 * (j - 1) + 1] = f;
  }
  for (int e = 1; e <= nel; ++e) {
    const int t = meltyp[e - 1];
    if (t == 24 || t == 25) {
      const int opt = nint(tw(38, e));
      if (opt == 1 || opt == 2) mel2kin[e - 1] = 2;
    } else if (t == 15 && tw(1, e) >= 1e-9) {
      const int p = mpmnpc[e - 1];
      const int n1 = mnpc[p - 1], n2 = mnpc[p];
      const double l = DIST2P(tcoord + 3 * (n1 - 1), tcoord + 3 * (n2 - 1));
      if (l > 1e-9) {
        const int code = nint(tw(15, e));
        mel2kin[e - 1] = (code >= 1 && code <= 4) || code == 6 ? 11 : 1;
        tel2kin[e - 1] = l;
      }
    }
  }
}

void ADD_MASS(int nel, std::int32_t* mstru, double* adma, int mxadpr, const std::int32_t* melex,
              const double* twlhyd, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* tcoord, const double* ecc, int nwecc,
              int mxhydp, int lpu, int& ierr) {
  auto fail = [&]() {
    hydro_aero_say(lpu, "*** ERROR IN ADD_MASS ***");
    ierr = -1;
  };
  int st = 0;
  const double surlev = GTTSTR(mstru, "SurLev", lpu, st);
  const double rho = GTTSTR(mstru, "RhoWat", lpu, st);
  if (st != 0) return fail();
  auto tw = m1(twlhyd, mxhydp);
  auto ad = m1(adma, mxadpr);
  const double pi = 3.141590118408203;
  for (int e = 1; e <= nel; ++e) {
    const double d = tw(1, e);
    if (d <= 1e-9) continue;
    double x[27] = {};
    COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, nwecc, 9, lpu, st);
    if (st != 0) return fail();
    const bool two = mpmnpc[e] - mpmnpc[e - 1] >= 2;
    const double zm = ((x[2] - surlev) + ((two ? x[5] : x[2]) - surlev)) / 2.0;
    if (zm > 0.0) continue;
    double mass = tw(3, e) > 1.0 ? (tw(3, e) - 1.0) * rho * pi * d * d / 4.0 : 0.0;
    if (nint(tw(23, e)) >= 1) mass += tw(16, e) * pi * tw(6, e) * tw(6, e) / 4.0;
    if (mass < -1e-6) {
      const std::string id = std::to_string(melex[e - 1]);
      hydro_aero_say(6, Edit("* Negative Hydro Mass:").e(mass, 12, 4).a(" for element:").a(id).a(". Mass is Set to Zero.").str());
      hydro_aero_say(lpu, Edit("* Negative Hydro Mass:").e(mass, 12, 4).a(" for element:").a(id).a(".  Mass is set to Zero.").str());
      mass = 0.0;
    }
    ad(2, e) += mass;
    ad(3, e) += mass;
  }
}

// The water density against the density of the members' steel: sea water
// is 0.13 times steel (1025 and 7850 kg/m3). A density in other units than
// the members' (1.025 t/m3 in a model of kg/m3) would load the members a
// thousand times too little: a density below a tenth of that share of the
// densest steel-like material (type 1) is refused with the record, the
// value and its range. (A larger one is left alone: a run may make its
// members all but massless on purpose.) A model without such a material,
// or whose materials are massless, is not judged.
static std::vector<std::string> water_density_out_of_range(std::int32_t* iwa, double* rwa,
                                                            std::int32_t* mstru, int lpu) {
  int st = 0;
  const double rho = GTTSTR(mstru, "RhoWat", lpu, st);
  const int nma = GTSTRU(mstru, "NMA", lpu, st), mxmapr = GTSTRU(mstru, "MXMAPR", lpu, st);
  const double* tmapa = optional_real_array(iwa, rwa, "TMAPA");
  const std::int32_t* matyp = optional_int_array(iwa, "MATYP");
  if (st != 0 || tmapa == nullptr || matyp == nullptr || mxmapr < 4) return {};
  double steel = 0.0;
  for (int k = 1; k <= nma; ++k)
    if (matyp[k - 1] == 1) steel = std::max(steel, tmapa[static_cast<std::size_t>(k - 1) * mxmapr + 3]);
  if (!(steel > 0.0)) return {};
  const double low = 0.1 * 0.13 * steel;
  if (rho >= low) return {};
  const auto shown = [](double v) { return std::string(trim(edit_e(v, 12, 4))); };
  return {"   Error during read of *HYDROPAR*  input: ",
          "   Water density " + shown(rho) + " is below " + shown(low) + ",",
          "   a tenth of 0.13 times the density " + shown(steel) +
              " of the members' steel (sea water",
          "   is 0.13 times steel): give the densities in one system of units"};
}

void Pro_Hydro_and_Aero(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                        const std::int32_t* ilast, int lpu, int& ierr) {
  auto fail = [&]() {
    say(lpu, "*** ERROR IN Pro_Hydro_and_Aero ***");
    ierr = -1;
  };
  int st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  auto ip = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, st); };
  HydroModelArrays m;
  m.nel = ip("NEL"), m.nnp = ip("NNP"), m.nge = ip("NGE"), m.nma = ip("NMA");
  m.nelgrp = ip("NELGRP"), m.mxgepr = ip("MXGEPR"), m.mxhydp = ip("MXHYDP");
  m.nwecc = ip("NWECC");
  if (m.nwecc <= 0) m.nwecc = 9;
  const int irrwsw = ip("IRRWSW"), mxadpr = ip("MXADPR"), mxcoefpr = ip("MxCoefPr");
  const int ncoeff = ip("nCoeff"), nhydcof = ip("nHydCof"), nwhydcof = ip("NwHydCof");
  const int nldcs = ip("NLDCS"), nkincorr = ip("nKinCorr"), mxflowpr = ip("MxFlowPr");
  const int npipflow = ip("nPipFlow"), nwavdata = ip("nWavData");
  int nkinplot = ip("nKinPlot");
  const double cookinlo = GTTSTR(mstru, "CooKinLo", lpu, st);
  const double cookinhi = GTTSTR(mstru, "CooKinHi", lpu, st);
  if (st != 0) return fail();
  if (nkinplot <= 0) nkinplot = 100;
  // The coefficient tables first: the element records also start from the
  // wind descriptions of the sections.
  if (ncoeff >= 1 || any_records({"ELMCOEFF", "W_COEFFS", "WINDPAR"}, ifirst, ilast, rwa)) {
    Pro_Coeffs(iwa, rwa, ifirst, ilast, lpu, st);
    if (st != 0) return fail();
  }
  auto I = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  auto R = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  m.melex = I("MELEX"), m.meltyp = I("MELTYP"), m.melgeo = I("MELGEO"), m.msutyp = I("MSUTYP");
  m.mexgeo = I("MEXGEO"), m.melmat = I("MELMAT"), m.mexmat = I("MEXMAT"), m.mnpc = I("MNPC");
  m.mpmnpc = I("MPMNPC"), m.melecc = I("MELECC");
  m.melloc = optional_int_array(iwa, "MELLOC"), m.zloc = optional_real_array(iwa, rwa, "ZLOC");
  m.tsugeo = R("TSUGEO"), m.tcoord = R("TCOORD"), m.ecc = R("ECC");
  m.mpmegr = optional_int_array(iwa, "MPMEGR"), m.megr = optional_int_array(iwa, "MEGR");
  m.mpmgrp = optional_int_array(iwa, "MPMGRP"), m.mmgrup = optional_int_array(iwa, "MMGRUP");
  double* twlhyd = R("TWLHYD");
  double* walopr = optional_real_array(iwa, rwa, "WALOPR");
  std::int32_t* mexhyc = optional_int_array(iwa, "MEXHYC");
  double* hycotb = optional_real_array(iwa, rwa, "HYCOTB");
  if (st != 0 || twlhyd == nullptr) return fail();
  std::vector<std::int32_t> scratch(static_cast<std::size_t>(std::max(m.nel, 1)), 0);
  Pro_HydroData(rwa, ifirst, ilast, walopr, m, mstru, twlhyd, mexhyc != nullptr ? nhydcof : 0,
                nwhydcof, mexhyc, hycotb, scratch.data(), lpu, st);
  if (st != 0) return fail();
  if (any_records({"WAVEDATA", "CURRENT"}, ifirst, ilast, rwa)) {
    const std::vector<std::string> why = water_density_out_of_range(iwa, rwa, mstru, lpu);
    if (!why.empty()) {
      fail();
      for (const std::string& line : why) say(lpu, line);
      return;
    }
  }
  Pro_SpoolWav(rwa, ifirst, ilast, mstru, lpu, st);
  if (st != 0) return fail();
  {
    const std::int32_t* mexloa = optional_int_array(iwa, "MEXLOA");
    std::int32_t* mxwa = optional_int_array(iwa, "MXWAMXLO");
    std::int32_t* mxwi = optional_int_array(iwa, "MXWIMXLO");
    std::vector<std::int32_t> none(static_cast<std::size_t>(std::max(nldcs, 1)), 0);
    int count = 0;
    Pro_MaxWave(rwa, ifirst, ilast, mxwa != nullptr ? nldcs : 0, count,
                mxwa != nullptr ? mxwa : none.data(), mstru, mexloa, lpu, st);
    if (st != 0) return fail();
    Pro_MaxWind(rwa, ifirst, ilast, mxwi != nullptr ? nldcs : 0, count,
                mxwi != nullptr ? mxwi : none.data(), mstru, mexloa, lpu, st);
    if (st != 0) return fail();
  }
  // The irregular-wave table, once the elements' hydrodynamic data (its
  // diameters and kinematics-point counts) are in TWLHYD.
  if (irrwsw == 1) {
    std::int32_t* set = irregular_sea_set(iwa, rwa, nldcs, ip("IPIRRWIW"), lpu);
    const std::int32_t* icrpre = int_array_at(iwa, "ICRPRE", lpu, st);
    std::int32_t* mpirrw = int_array_at(iwa, "MPIRRW", lpu, st);
    const double* tw = real_array_at(iwa, rwa, "TWLHYD", lpu, st);
    const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, st);
    const double* ecc = real_array_at(iwa, rwa, "ECC", lpu, st);
    const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, st);
    const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, st);
    const std::int32_t* melecc = int_array_at(iwa, "MELECC", lpu, st);
    const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, st);
    if (set == nullptr || st != 0) return fail();
    LoaI07_00(iwa, rwa, icrpre, set, m.nel, mpirrw, tw, m.mxhydp, tcoord, ecc, mnpc, mpmnpc,
              melecc, meltyp, m.nnp, lpu, st);
    if (st != 0) return fail();
    if (MEMCHK(iwa, lpu) != 0) return fail();
    ARFREE(iwa, "MSCRA", "CLEAN", lpu, st);
    if (st != 0) return fail();
  }
  Pro_vtfp(rwa, ifirst, ilast, m, twlhyd, scratch.data(), lpu, st);
  if (st != 0) return fail();
  Pro_NetDrag(rwa, ifirst, ilast, m, twlhyd, scratch.data(), lpu, st);
  if (st != 0) return fail();
  Pro_BuoyHist(rwa, ifirst, ilast, m, twlhyd, scratch.data(), optional_int_array(iwa, "MEXHST"),
               ip("NTHIST"), lpu, st);
  if (st != 0) return fail();
  int ipanbufo = 1, ibuoyshl = 0;
  Pro_BuoyForm(rwa, ifirst, ilast, m, twlhyd, scratch.data(), ipanbufo, ibuoyshl, lpu, st);
  if (st != 0) return fail();
  PTSTRU(mstru, "iPanBuFo", ipanbufo, lpu, st);
  PTSTRU(mstru, "iBuoyShl", ibuoyshl, lpu, st);
  if (st != 0) return fail();
  const double* elmcoeff = optional_real_array(iwa, rwa, "ELMCOEFF");
  Pro_HydroData_2(m.nel, m.mxhydp, twlhyd, m.meltyp, m.melgeo, m.msutyp, mxcoefpr, elmcoeff,
                  m.melex, mstru, lpu, st);
  if (st != 0) return fail();
  Pro_HydroData_3(m.nel, m.mxhydp, twlhyd, m.meltyp, m.melgeo, m.msutyp);
  if (double* adma = optional_real_array(iwa, rwa, "ADMA"); adma != nullptr && mxadpr >= 3) {
    // The mass per length the user gave the elements is kept apart before
    // the water's is added: the load evaluations write the water's part of
    // each row afresh and add this back. (A model without such masses needs
    // no copy.)
    const int words = mxadpr * m.nel;
    std::int32_t pos = 0;
    if (words > 0 && std::any_of(adma, adma + words, [](double v) { return v != 0.0; })) {
      ARBOOK(iwa, "ADMAUSR", pos, words, "SKIP", "RE", lpu, st);
      double* admusr = real_array_at(iwa, rwa, "ADMAUSR", lpu, st);
      adma = real_array_at(iwa, rwa, "ADMA", lpu, st);
      if (st != 0 || admusr == nullptr || adma == nullptr) return fail();
      std::copy_n(adma, words, admusr);
    }
    ADD_MASS(m.nel, mstru, adma, mxadpr, m.melex, twlhyd, m.mnpc, m.mpmnpc, m.melecc, m.tcoord,
             m.ecc, m.nwecc, m.mxhydp, lpu, st);
    if (st != 0) return fail();
  }
  if (nkincorr > 0) {
    std::int32_t* mpkincor = I("MPKINCOR");
    double* tkincorr = R("TKINCORR");
    double* tcorrkin = R("TCORRKIN");
    if (st != 0) return fail();
    Pro_WKinCorr(rwa, ifirst, ilast, m, twlhyd, scratch.data(), mpkincor, tkincorr, nkincorr,
                 tcorrkin, ip("nWavFreq"), walopr, lpu, st);
    if (st != 0) return fail();
  }
  if (npipflow > 0) {
    const std::int32_t* mpflowlo = I("MPFLOWLO");
    const std::int32_t* melflow = I("MELFLOW");
    const double* flowdata = R("FLOWDATA");
    if (st != 0) return fail();
    auto tw = m1(twlhyd, m.mxhydp);
    for (int l = 1; l <= nldcs; ++l) {
      for (int k = mpflowlo[l - 1]; k < mpflowlo[l]; ++k) {
        const int e = melflow[static_cast<std::size_t>(k - 1) * mxflowpr];
        if (e >= 1 && e <= m.nel) tw(16, e) = flowdata[static_cast<std::size_t>(k - 1) * mxflowpr + 1];
      }
    }
  }
  if (nwavdata < 1) return;
  std::int32_t* mel2kin = I("MEL2KIN");
  double* tel2kin = R("TEL2KIN");
  std::int32_t* mnp2kin = I("MNP2KIN");
  double* tnp2kin = R("TNP2KIN");
  double* wavlofor = R("WAVLOFOR");
  if (st != 0) return fail();
  KinCorr_Pts(m.nel, m.nnp, nkinplot, cookinlo, cookinhi, m.tcoord, m.mnpc, m.mpmnpc, m.meltyp,
              twlhyd, m.mxhydp, mel2kin, tel2kin, mnp2kin, tnp2kin, wavlofor);
  PTSTRU(mstru, "nKinPlot", nkinplot, lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
