// The load-step set-up: the position in the load-control table and the
// load increment of each step (LDCOMB), with the small routines that go with
// it: the iteration limit of a fracture rerun, the iteration-skip defaults
// and the clearing of a range of reals.
#include "analysis/nonlinear/load_step_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/nonlinear/time_step_loads.h"
#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/element_drivers.h"
#include "loads/load_combination_services.h"
#include "loads/step_load_generators.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Routines without a print unit of their own report on the print file.
int print_unit_load_step_setup() { return unitcm().LPU > 0 ? unitcm().LPU : kUnitPrint; }

constexpr int kNoStepLimit = 999999999;
constexpr int kIntsPerEntry = 2;    // MLOADI
constexpr int kRealsPerEntry = 5;   // MLOADR
constexpr int kIntsPerComb = 4;     // MCOMB
constexpr int kRealsPerComb = 5;    // TLCOMB
constexpr int kImpactInts = 3;      // MIMPCT per case
constexpr int kImpactReals = 7;     // TIMPCT per case
constexpr int kCasesPerComb = 3;
constexpr int kImpactCombinedStatus = -115;

// The load-control table and the combination tables, 1-based.
struct Tables {
  std::int32_t* mloadi;
  double* mloadr;
  std::int32_t* mcomb;
  double* tlcomb;
  int mloadi_at(int k, int entry) const { return mloadi[(entry - 1) * kIntsPerEntry + k - 1]; }
  double mloadr_at(int k, int entry) const {
    return mloadr[(entry - 1) * kRealsPerEntry + k - 1];
  }
};

// An entry with no step limit, no maximum level and no maximum displacement.
bool empty_entry(const Tables& t, int entry) {
  return t.mloadi_at(2, entry) == 0 && std::fabs(t.mloadr_at(2, entry)) < sp(1e-20) &&
         std::fabs(t.mloadr_at(4, entry)) < sp(1e-20);
}

// The columns of the four increment arrays.
struct Columns {
  double* cloadi;
  double* dloadi;
  double* tempi;
  double* pressi;
  int nc, nd, nt, np;  // column lengths
  void clear_first() const {
    std::fill_n(cloadi, nc, 0.0);
    std::fill_n(dloadi, nd, 0.0);
    std::fill_n(tempi, nt, 0.0);
    std::fill_n(pressi, np, 0.0);
  }
  void scale_first(double f) const {
    const auto scale = [f](double* a, int n) { std::for_each(a, a + n, [f](double& x) { x *= f; }); };
    scale(cloadi, nc);
    scale(dloadi, nd);
    scale(tempi, nt);
    scale(pressi, np);
  }
  // Column 1 += d * column `col`; only the nodal loads when nodal_only.
  void add(int col, double d, bool nodal_only) const {
    const auto axpy = [&](double* a, int n) {
      const double* c = a + static_cast<std::ptrdiff_t>(col - 1) * n;
      for (int i = 0; i < n; ++i) a[i] += d * c[i];
    };
    axpy(cloadi, nc);
    if (nodal_only) return;
    axpy(dloadi, nd);
    axpy(tempi, nt);
    axpy(pressi, np);
  }
};

// The external load-case numbers of the entry's combination: the three cases
// of MCOMB, or the entry's number itself as a single load case when there
// are no combinations or the number lies beyond them.
std::vector<int> load_cases(const Tables& t, int ilcomb, bool& single) {
  const int nlcomb = sizcom().NLCOMB;
  single = nlcomb < 1 || ilcomb > nlcomb;
  if (single) return {ilcomb};
  std::vector<int> cases;
  for (int k = 1; k <= kCasesPerComb; ++k) cases.push_back(t.mcomb[(ilcomb - 1) * kIntsPerComb + k - 1]);
  return cases;
}

// Position of an external load case among the first n entries of MEXLOA, 0
// when it is not there.
int case_position(const std::int32_t* mexloa, int n, int number) {
  if (number == 0 || mexloa == nullptr) return 0;
  for (int k = 1; k <= n; ++k)
    if (mexloa[k - 1] == number) return k;
  return 0;
}

void error_header(int lpu) { unit_write_line(lpu, "*** ERROR IN LDCOMB  ***"); }

}  // namespace

void LDCOMB(std::int32_t* iwa, double* rwa, double* ctrloa, double* cloadi, double* dloadi,
            double* tempi, double* pressi, std::int32_t* mimpct, double* timpct, double* tdent,
            double* timpfo, std::int32_t* mcomb, double* tlcomb, std::int32_t* mloadi,
            double* mloadr, std::int32_t* /*mcnodi*/, double* /*mcnodr*/, double& enrgy1,
            int& itmpst, int& ifrcst, int& ierr, double* walopr, double* timelc,
            std::int32_t* loahst, double* timhst) {
  const int lpu = print_unit_load_step_setup();
  StepIterationState& s = step_iteration_state();
  AnalysisSwitches& sw = swtcom();
  ModelSizes& z = sizcom();
  std::int32_t* mstru = iwa + (arpnts().MSTRU - 1);
  int err = 0;
  const auto get = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, err); };
  const auto put = [&](std::string_view name, int v) { PTSTRU(mstru, name, v, lpu, err); };
  const auto fail = [&](int status) {
    ierr = status;
  };

  // 1. Parameters of the step.
  const int npdof = get("NPDOF");
  const int imultimp = get("iMultImp");
  const int ifracsw = get("iFracSW");
  const int nsurfimp = get("nSurfImp");
  const int imaxdisp = get("iMaxDisp");
  put("NewLoInc", 0);
  if (err != 0) return fail(-1);

  const Tables t{mloadi, mloadr, mcomb, tlcomb};
  const int nel = z.NEL, nnp = z.NNP, nldcs = z.NLDCS, mxtpel = z.MXTPEL;
  const Columns cols{cloadi, dloadi, tempi, pressi, 6 * nnp, 6 * nel, mxtpel * nel, nel};
  // The combination tables hold MXLCMB combinations; a single load case
  // numbered beyond them has no saved state.
  const auto kept = [&](int ilcomb) { return ilcomb >= 1 && ilcomb <= maxcom().MXLCMB; };

  bool to_temperature_test = false;
  // 2. Save the state of the current combination; continue the entry while
  // its step limit allows.
  if (s.ILDENT > 0) {
    if (kept(s.ILCOMB)) {
      mcomb[(s.ILCOMB - 1) * kIntsPerComb + 3] = s.ICSTEP;
      double* saved = tlcomb + (s.ILCOMB - 1) * kRealsPerComb;
      saved[0] = s.CURLOD;
      saved[1] = enrgy1;
      saved[2] = s.CDISP1;
      saved[3] = s.DINRM1;
      saved[4] = s.LONRM1;
    }
    s.NSTLIM = t.mloadi_at(2, s.ILDENT);
    if (s.NSTLIM == 0) s.NSTLIM = kNoStepLimit;
    if (s.IESTEP < s.NSTLIM) {
      ++s.ICSTEP;
      ++s.IESTEP;
      int status = 0;
      X_Load(iwa, rwa, "C", lpu, status);
      if (status != 0) return fail(-1);
      to_temperature_test = true;
    }
  }

  // 3. Time-controlled run: the load-combination routine builds the step.
  if (!to_temperature_test && maxcom().NEWLTY == 1) {
    s.IARCBC = get("IARCBC");
    int status = 0;
    WLCOMB(iwa, rwa, ctrloa, sw.IDYNSW, nnp, nel, nldcs, s.NSTLIM, get("MXWLPR"), mxtpel,
           z.NLOADS, s.ICSTEP, s.IESTEP, s.ILCOMB, s.ILDENT, s.CURLOD, enrgy1, s.LDCONT, s.TIME,
           s.DRMLIM, s.CDISP1, s.DINRM1, s.LONRM1, cloadi, dloadi, tempi, pressi, mimpct, timpct,
           timpfo, mcomb, tlcomb, mloadi, walopr, timelc, maxcom().NLOHST, loahst,
           maxcom().MXTHST, timhst, mloadr, lpu, status);
    if (status != 0) return fail(-1);
    if (s.LDCONT > 0) z.NEWSTR = 1;
    put("IARCBC", s.IARCBC);
    s.IARCBC = 0;
    to_temperature_test = true;
  }

  if (!to_temperature_test) {
    // 4. The next entry that is not empty.
    const int previous = s.ILDENT;
    const int previous_comb = s.ILCOMB;
    const double d_previous = previous > 0 ? t.mloadr_at(1, previous) : 0.0;
    int entry = s.ILDENT + 1;
    while (entry <= z.NLOADS && empty_entry(t, entry)) ++entry;
    if (entry > z.NLOADS) {
      s.LDCONT = 0;
      return;
    }
    s.ILDENT = entry;

    // 5. Start the entry.
    s.IESTEP = 0;
    s.ILCOMB = t.mloadi_at(1, entry);
    s.LDCONT = 1;
    const double d = t.mloadr_at(1, entry);
    // Smallest step factor of the entry, at least 0.001 of the increment; an
    // increment of 0 takes 0.001 itself.
    if (d == 0.0) {
      s.DRMLIM = sp(0.001);
    } else {
      s.DRMLIM = t.mloadr_at(3, entry) / d;
      if (s.DRMLIM < sp(0.001)) s.DRMLIM = sp(0.001) / d;
    }

    // 6. Fracture state of the step.
    if (z.NFRACT == 1 && z.NEWFRA >= 1) {
      ifrcst = 1;
      z.NEWFRA = 0;
    } else if (z.NFRACT >= 2 && z.NEWFRA >= 1) {
      ifrcst = 2;
      z.NEWFRA = 0;
    } else if (z.NEWFRA == 0 && z.NFRACT > 0) {
      ifrcst = 3;
      z.NFRACT = 0;
      if (ifracsw < 2) {
        std::int32_t aerr = 0;
        std::int32_t* mfract = int_array_at(iwa, "MFRACT", lpu, aerr);
        std::int32_t* mfract2 = int_array_at(iwa, "MFRACT2", lpu, aerr);
        double* tfle = real_array_at(iwa, rwa, "TFLE", lpu, aerr);
        std::int32_t* mpevec = int_array_at(iwa, "MPEVEC", lpu, aerr);
        if (aerr != 0) return fail(-1);
        int status = 0;
        LDC_ElmAct(nel, mfract, mfract2, tfle, mpevec, lpu, status);
        if (status != 0) return fail(-1);
      }
    }

    std::int32_t aerr = 0;
    const std::int32_t* mexloa = int_array_at(iwa, "MEXLOA", lpu, aerr);
    if (aerr != 0) return fail(-1);
    bool single = false;
    const std::vector<int> cases = load_cases(t, s.ILCOMB, single);

    if (z.NFRACT > 0) {
      // 7. A fracture step: only the nodal loads of the combination, from load
      // level 0.
      cols.clear_first();
      int last = 0;
      for (int number : cases) {
        const int k = case_position(mexloa, nldcs + 1, number);
        if (k == 0) continue;
        if (k <= nldcs) {
          int sst = 0;
          SprDis_Column(iwa, rwa, k, number, cols.cloadi + static_cast<std::ptrdiff_t>(k) * cols.nc,
                        lpu, sst);
          if (sst != 0) return fail(-1);
        }
        cols.add(k + 1, d, true);
        last = k;
      }
      s.CURLOD = 0.0;
      enrgy1 = 0.0;
      s.ICSTEP = (kept(s.ILCOMB) ? mcomb[(s.ILCOMB - 1) * kIntsPerComb + 3] : 0) + 1;
      ++s.IESTEP;
      put("iLoadVec", last);
      if (err != 0) return fail(-1);
      to_temperature_test = true;
    }

    if (!to_temperature_test) {
      // 8. The impact switch after an impact.
      if (std::abs(sw.IMPCSW) == 2) {
        std::fill_n(timpct, 4, 0.0);
        std::fill_n(mimpct, kImpactInts, 0);
        timpfo[5] = timpfo[6] = 0.0;
        sw.IMPCSW = 3;
        s.impact_energy = 0.0;
        put("IMPCSW", sw.IMPCSW);
      } else if (sw.IMPCSW == 3) {
        sw.IMPCSW = 0;
        put("IMPCSW", 0);
        const int ielimpfr = get("IelImpFr");
        if (imultimp > 0 && ielimpfr >= 1 && ielimpfr <= nel) {
          const int pos = std::abs(static_cast<int>(
              std::lround(GTTSTR(mstru, "ImpPosFr", lpu, err))));
          std::int32_t* mfract = int_array_at(iwa, "MFRACT", lpu, aerr);
          std::int32_t* mfract2 = int_array_at(iwa, "MFRACT2", lpu, aerr);
          if (aerr != 0) return fail(-1);
          mfract[ielimpfr - 1] = pos;
          mfract2[ielimpfr - 1] = pos;
          put("IelImpFr", 0);
          PTTSTR(mstru, "ImpPosFr", 0.0, lpu, err);
        }
      }
      if (err != 0) return fail(-1);

      const bool new_comb = previous < 1 || s.ILCOMB != previous_comb;
      int last = 0;
      if (new_comb || d_previous == 0.0) {
        // 9. Build column 1 from the load cases of the entry.
        cols.clear_first();
        std::fill_n(mimpct, kImpactInts, 0);
        std::fill_n(timpct, kImpactReals, 0.0);
        ARZERO(iwa, "KMBLC", lpu, aerr);
        double* kmblc = real_array_at(iwa, rwa, "KMBLC", lpu, aerr);
        const int kmblc_room = ARSIZE(iwa, "KMBLC", lpu, aerr);
        if (aerr != 0 || kmblc == nullptr) return fail(-1);
        put("NewLoInc", 1);
        kmblc[0] = single ? 1.0 : 3.0;
        int words = 1;
        bool found = false;
        for (int number : cases) {
          const int k = case_position(mexloa, nldcs, number);
          if (k == 0) continue;
          found = true;
          // Spring deformations of the case: their forces K d go into the
          // case's stored column (a time-period run builds them at each
          // step), where the load level and the equilibrium test find them.
          int sst = 0;
          SprDis_Column(iwa, rwa, k, number, cols.cloadi + static_cast<std::ptrdiff_t>(k) * cols.nc,
                        lpu, sst);
          if (sst != 0) return fail(-1);
          cols.add(k + 1, d, false);
          const std::int32_t* imp = mimpct + kImpactInts * k;
          if (imp[0] != 0) {
            if (mimpct[0] != 0) {
              ZANERR("LDCOMB", -115, s.ILCOMB, 0, 0.0, 0.0,
                     " Attempt to combine impact load cases : ILCOMB = ", 0, lpu);
              return fail(kImpactCombinedStatus);
            }
            std::copy_n(imp, kImpactInts, mimpct);
            std::copy_n(timpct + kImpactReals * k, 4, timpct);
            timpct[0] *= d;
          }
          last = k;
          if (words + 2 <= kmblc_room) {
            kmblc[words] = number;
            kmblc[words + 1] = d;
            words += 2;
          }
        }
        if (!found) {
          error_header(lpu);
          unit_write_line(lpu, "   Nonexistent Load Case                 : " +
                                   edit_i(cases.empty() ? 0 : cases.front(), 8));
          return fail(-1);
        }
        if (new_comb) {
          // Continue the combination where it was left.
          if (kept(s.ILCOMB)) {
            const double* saved = tlcomb + (s.ILCOMB - 1) * kRealsPerComb;
            s.CURLOD = saved[0];
            enrgy1 = saved[1];
            s.CDISP1 = saved[2];
            s.DINRM1 = saved[3];
            s.LONRM1 = saved[4];
            s.ICSTEP = mcomb[(s.ILCOMB - 1) * kIntsPerComb + 3] + 1;
          } else {
            s.CURLOD = 0.0;
            enrgy1 = s.CDISP1 = s.DINRM1 = s.LONRM1 = 0.0;
            s.ICSTEP = 1;
          }
        } else {
          ++s.ICSTEP;
        }
        ++s.IESTEP;
      } else {
        // 10. The same combination with another increment.
        const double f = d / d_previous;
        cols.scale_first(f);
        timpct[0] *= f;
        last = get("iLoadVec");
        ++s.ICSTEP;
        ++s.IESTEP;
      }

      // 11. Element loads and prescribed displacements of the increment.
      put("iLoadVec", last);
      if (err != 0) return fail(-1);
      int status = 0;
      X_Load(iwa, rwa, "N", lpu, status);
      if (status != 0) return fail(-1);
      if (npdof > 0) {
        double* drpdis = real_array_at(iwa, rwa, "DRPDIS", lpu, aerr);
        if (aerr != 0 || drpdis == nullptr) {
          error_header(lpu);
          unit_write_line(lpu, "   Error allocating scratch array");
          return fail(-1);
        }
        if (new_comb || d_previous == 0.0) {
          std::int32_t im = 0, it = 0;
          ARBOOK(iwa, "MSCRA", im, npdof, "SCRA", "IN", lpu, aerr);
          ARBOOK(iwa, "TSCRA", it, npdof, "SCRA", "RE", lpu, aerr);
          drpdis = real_array_at(iwa, rwa, "DRPDIS", lpu, aerr);
          if (aerr != 0) {
            error_header(lpu);
            unit_write_line(lpu, "   Error allocating scratch array");
            return fail(-1);
          }
          std::fill_n(drpdis, npdof, 0.0);
          for (int number : cases) {
            const int k = case_position(mexloa, nldcs, number);
            if (k == 0) continue;
            PDi000(iwa, rwa, k, d, drpdis, iwa + im - 1, rwa + it - 1, lpu, status);
            if (status != 0) return fail(-1);
          }
          ARFREE(iwa, "TSCRA", "CLEAN", lpu, aerr);
          ARFREE(iwa, "MSCRA", "CLEAN", lpu, aerr);
          if (aerr != 0) return fail(-1);
        } else {
          const double f = d / d_previous;
          std::for_each(drpdis, drpdis + npdof, [f](double& x) { x *= f; });
        }
      }
    }
  }

  // 12. A step with element temperatures runs without arc-length correction.
  if (itmpst == 1) s.IARCBC = get("IARCBC");
  itmpst = 0;
  for (int e = 1; e <= nel && itmpst == 0; ++e) {
    for (int k = 1; k <= std::min(3, mxtpel); ++k) {
      if (std::fabs(tempi[(e - 1) * mxtpel + k - 1]) > sp(1e-10)) itmpst = 1;
    }
  }
  if (itmpst == 1) {
    put("IARCBC", s.IARCBC);
    s.IARCBC = 0;
  }
  if (err != 0) return fail(-1);

  // 13. The impact case of the step.
  if (mimpct[0] != 0) {
    sw.IMPCSW = 1;
    put("IMPCSW", 1);
    if (s.ICSTEP == 1) {
      std::fill_n(timpfo, 7, 0.0);
      s.impact_energy = 0.0;
    }
    if (imultimp > 0) {
      timpct[3] += GTTSTR(mstru, "Eng_Rest", lpu, err);
      PTTSTR(mstru, "Eng_Rest", 0.0, lpu, err);
    }
    if (err != 0) return fail(-1);
    sw.DENTSW = 1;
    const int ie = mimpct[0];
    std::int32_t aerr = 0;
    const std::int32_t* melgeo = int_array_at(iwa, "MELGEO", lpu, aerr);
    const std::int32_t* mgetyp = int_array_at(iwa, "MGETYP", lpu, aerr);
    const double* tcrgeo = real_array_at(iwa, rwa, "TCRGEO", lpu, aerr);
    // The dent words of the struck place must lie inside the element's record.
    const int place = mimpct[1];
    if (aerr != 0 || ie < 1 || ie > nel || place < 1 || place + 22 > maxcom().MXDNPR) {
      error_header(lpu);
      return fail(-1);
    }
    const int geo = melgeo[ie - 1];
    double* dent = tdent + static_cast<std::ptrdiff_t>(ie - 1) * maxcom().MXDNPR + place - 1;
    dent[0] = tcrgeo[static_cast<std::ptrdiff_t>(geo - 1) * maxcom().MXGEPR] * 0.0001;
    dent[9] = timpct[2];
    dent[22] = 1.0;
    if (mgetyp[geo - 1] != 1) sw.DENTSW = 0;
  }

  // 14. Combination, prescribed displacements, surface impacts, end of the
  // loading at the maximum displacement of a temperature step.
  put("ILCOMB", s.ILCOMB);
  if (err != 0) return fail(-1);
  if (npdof > 0) {
    std::int32_t aerr = 0;
    double* drpdis = real_array_at(iwa, rwa, "DRPDIS", lpu, aerr);
    double* ttcc = real_array_at(iwa, rwa, "TTCC", lpu, aerr);
    const std::int32_t* mpmceq = int_array_at(iwa, "MPMCEQ", lpu, aerr);
    const std::int32_t* mmceq = int_array_at(iwa, "MMCEQ", lpu, aerr);
    const std::int32_t* mpdofs = int_array_at(iwa, "MPDOFS", lpu, aerr);
    int status = 0;
    if (aerr == 0)
      PDICEQ(drpdis, ttcc, z.NCEQ, npdof, mpmceq, mmceq, mpdofs, 1, lpu, status);
    if (aerr != 0 || status != 0) {
      error_header(lpu);
      unit_write_line(lpu, "   Error return from PDICEQ");
      return fail(-1);
    }
  }
  if (nsurfimp > 0) {
    int status = 0;
    SurfImp_Loa1(iwa, rwa, lpu, status);
    if (status != 0) {
      error_header(lpu);
      unit_write_line(lpu, "   Error return from SurfImp_Loa1");
      return fail(-1);
    }
  }
  if (imaxdisp == 1 && itmpst == 1 && s.ILDENT > 1 &&
      LRELEQ(t.mloadr_at(4, s.ILDENT), t.mloadr_at(4, s.ILDENT - 1), 1.0e-6) != 0) {
    s.LDCONT = 0;
  }
}

void FRITER(int& itmax, int& nfract, int& newfra, int nfracdef, int itmax0, int& iterskip) {
  itmax = itmax0;
  // The step after a fracture iterates up to 20 times, with the skip code of
  // the iteration stops switched on unless the user chose one. The fracture
  // counters stay as they are: a static run releases the fractured elements'
  // forces in a load-control entry of its own, and LDCOMB starts that entry
  // as a fracture step from them (its release load case lies beyond the
  // model's load cases).
  if (nfracdef > 0 && nfract > 0 && newfra != 0 && itmax0 != 0) {
    itmax = 20;
    if (iterskip == 0) iterskip = 9;
  }
}

void ITSKDF(std::int32_t* mstru, int lpu, int& ierr) {
  int err = 0;
  const auto get = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, err); };
  if (get("ITERSKIP") == 0) {
    // Models whose iterations tend to stall (shells, pile springs, line
    // springs, type 498, pancake checks) skip stalled iterations by default.
    const bool stalling = get("NSHL3") + get("NSHL4") > 0 ||
                          (get("ISPRMOD") > 0 && get("NPILE") > 0) || get("NLINSP") > 0 ||
                          get("NELTY498") > 0 || get("iPanCake") > 0;
    if (stalling) {
      const int delay = std::max(get("MxSkpDly"), 0);
      PTSTRU(mstru, "ITERSKIP", 9, lpu, err);
      PTSTRU(mstru, "MxSkpDly", delay, lpu, err);
    }
  }
  if (err != 0) {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN ITSKDF ***");
    --ierr;
  }
}

void ZERORA(std::int32_t*, double* buf, int first, int last) {
  for (int i = first; i <= last; ++i) buf[i - 1] = 0.0;
}

}  // namespace zanto
