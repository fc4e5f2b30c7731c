// The element state the first load step starts from (DTGENI for a new
// analysis, DTGENR on a restart): element transformations, the element
// calculation parameters in RELPA, member lengths and Euler loads, initial
// imperfections and dent data, and the set-up of springs, bodies, element
// loads, controllers, blades, dynamics and the wave elevation series.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/dynamics/dynamic_analysis.h"
#include "base/process_records.h"
#include "base/views.h"
#include "control/controllers.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/element_drivers.h"
#include "elements/springs/spring_setup.h"
#include "loads/accidental/dent_parameters.h"
#include "loads/accidental/ship_impact.h"
#include "loads/wind/blade_angles.h"
#include "loads/hydro/body_and_wave_preparation.h"
#include "numerics/dependency_coefficients.h"
#include "model/element_geometry.h"
#include "model/element_transformations.h"
#include "model/node_rotation_data.h"
#include "model/initial_imperfections.h"
#include "model/member_buckling.h"
#include "model/temperature_reduction.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "setup/data_generation.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;
// pi held in single precision.
constexpr double kPiSp = 3.1415927410125732;

void write_initial_element_state(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

// Finds named arrays afresh on every call (bookings move them). A required
// array that cannot be found lowers err (ARGTIP reports it); an optional one
// gives nullptr quietly.
struct Arrays {
  std::int32_t* iwa;
  double* rwa;
  int lpu;
  std::int32_t err = 0;
  std::int32_t* in(std::string_view name) { return int_array_at(iwa, name, lpu, err); }
  double* re(std::string_view name) { return real_array_at(iwa, rwa, name, lpu, err); }
  std::int32_t* opt_in(std::string_view name) {
    std::int32_t e = 0;
    std::int32_t* p = int_array_at(iwa, name, 0, e);
    return e == 0 ? p : nullptr;
  }
  double* opt_re(std::string_view name) {
    std::int32_t e = 0;
    double* p = real_array_at(iwa, rwa, name, 0, e);
    return e == 0 ? p : nullptr;
  }
};

// The nodes of the model's eccentricities (IEXNP): the geometry update
// turns each offset with the rotation of its node, so that a node moves
// with the end it is offset from by the end's displacement plus the arm's
// turn.
void model_eccentricity_nodes(Arrays& a, int nel) {
  std::int32_t* iexnp = a.opt_in("IEXNP");
  const std::int32_t* melecc = a.opt_in("MELECC");
  if (iexnp == nullptr || melecc == nullptr || sizcom().NECC < 1) return;
  std::int32_t e = 0;
  const int necc = std::min(sizcom().NECC, ARSIZE(a.iwa, "IEXNP", 0, e));
  if (e == 0) eccentricity_nodes(nel, a.in("MPMNPC"), a.in("MNPC"), melecc, necc, iexnp);
}

bool is_treated_beam_material(int m) { return m == 1 || m == 10 || m == 12 || m == 13; }

bool takes_local_axes(int t) {
  switch (t) {
    case 18: case 48: case 49: case 181: case 484: case 485: case 486: case 494: case 495:
    case 497:
      return true;
    default:
      return false;
  }
}

void identity(double* m) {
  for (int k = 0; k < 9; ++k) m[k] = (k % 4 == 0) ? 1.0 : 0.0;
}

// TROT(i) = RNTRAN of the element's local-axis entry, or the identity.
void axes_from_entry(int i, const std::int32_t* melloc, const double* rntran, double* trot) {
  double* t = trot + 9 * Index(i - 1);
  const int loc = melloc[i - 1];
  if (loc >= 1) {
    for (int k = 0; k < 9; ++k) t[k] = rntran[9 * Index(loc - 1) + k];
  } else {
    identity(t);
  }
}

// The chord of beam i between its eccentric ends, its length into RELPA(1)
// and its axes into TROT(i): x along the chord, y the reference vector YLOC
// made orthogonal to it, z = x cross y. False for a zero chord or a
// reference vector along the chord (nothing written then).
struct BeamData {
  const std::int32_t* mnpc;
  const std::int32_t* mpmnpc;
  const std::int32_t* melecc;
  const double* tcoord;
  const double* ecc;
  const double* yloc;
};

bool beam_axes(int i, const BeamData& b, double* relpa_row, double* trot) {
  double len = 0.0, axes[9];
  if (!beam_chord_axes(i, b.mnpc, b.mpmnpc, b.melecc, b.ecc, b.tcoord, b.yloc + 3 * Index(i - 1),
                       len, axes))
    return false;
  relpa_row[0] = len;
  std::copy_n(axes, 9, trot + 9 * Index(i - 1));
  return true;
}

void report_axes(int lpu, std::string_view routine, int external) {
  write_initial_element_state(lpu, std::string("*** ERROR IN ") + std::string(routine) + " ***");
  write_initial_element_state(lpu, Edit(" No element axes for element :").i(external, 10).str());
}

// The explicit bow of imperfection group g of an element of length len into
// its twelve values `out`.
void explicit_bow(int lpu, int g, double len, const std::int32_t* mimpty, const double* timper,
                  double* out, int& err) {
  const double* p = timper + 5 * Index(g - 1);
  INITDEF(lpu, mimpty[g - 1], kPiSp * p[0] / 180.0, p[1] * len, len, kPiSp, out, err);
}

}  // namespace

void DTGENI(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ierr = 0;
  int status = 0;  // set by the steps that let the routine go on
  const auto error_exit = [&] {
    ierr = 1;
    write_initial_element_state(lpu, "*** ERROR  in *DTGENI*                ***");
  };
  Arrays a{iwa, rwa, lpu};
  std::int32_t* mstru = a.in("MSTRU");
  if (mstru == nullptr) return error_exit();
  int perr = 0;
  const auto ip = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, perr); };
  const auto rp = [&](std::string_view name) { return GTTSTR(mstru, name, lpu, perr); };
  const int nel = ip("NEL"), nnp = ip("NNP"), nma = ip("NMA"), nldcs = ip("NLDCS");
  const int nimpg = ip("NIMPG");
  const CapacityLimits& cap = maxcom();
  const int mxelre = cap.MXELRE, mxgepr = cap.MXGEPR, mxdnpr = cap.MXDNPR, mxmapr = cap.MXMAPR;
  const int mxthpr = cap.MXTHPR, mxdppr = cap.MXDPPR;
  const int mxtpel = sizcom().MXTPEL, mxelnp = sizcom().MXELNP;
  if (perr != 0 || mxelre < 14 || mxdnpr < 13) return error_exit();

  // 1. Dent parameters, first pass.
  int st = 0;
  if (a.in("MELMOD") == nullptr) return error_exit();
  Dent_InitPar(nel, a.re("TDENT"), mxdnpr, a.in("MELGEO"), a.re("TCRGEO"), mxgepr, 1, lpu, st);
  if (st != 0 || a.err != 0) return error_exit();

  // 2. Spring curves and springs.
  const int idntyp = ip("IDNTYP");
  Spring_Check(nma, a.in("MATYP"), a.re("TMAPA"), mxmapr, a.in("MEXMAT"), lpu, st);
  if (st == 0) P_D_Peak(nma, a.in("MATYP"), a.re("TMAPA"), mxmapr, lpu, st);
  if (st == 0)
    SPRTY1(nel, a.in("MELTYP"), a.in("MELMAT"), a.in("MATYP"), a.re("ELHIST"), a.re("TMAPA"),
           a.in("MPELHI"), mxmapr, a.in("MEXMAT"), lpu, st);
  const int iupaxspr = ip("iUpAxSpr");
  if (st == 0)
    Spr491_Ini(nel, a.re("ELHIST"), a.in("MPELHI"), a.in("MNPC"), a.in("MPMNPC"), a.re("TCOORD"),
               a.in("MELTYP"), a.in("MELMOD"), iupaxspr, lpu, st);
  if (st != 0 || a.err != 0) return error_exit();

  // 3. Floating bodies.
  const int lwave3 = ip("LWAVE3");
  Hyd_Body_Ini(nel, a.in("MPELHI"), a.in("MELTYP"), a.opt_re("WALOPR"), a.opt_in("ICFILE"),
               a.re("ELHIST"), a.re("TMAPA"), a.in("MELMAT"), mxmapr, a.in("MATYP"), mstru,
               lwave3, lpu, st);
  if (st != 0 || a.err != 0) return error_exit();

  // 4. Node numbers of the wave-load records of type 2001.
  LOA_1310(a.in("MPMPWL"), a.opt_in("MPWALO"), a.opt_re("WALOPR"), nldcs, nnp, a.in("MNPEX"), lpu,
           st);
  if (st != 0 || a.err != 0) return error_exit();

  // 5. Bearings and springs from their masters; elements of types 112 and 120.
  Init_ElmTrans_2(nel, a.in("MNPC"), a.in("MPMNPC"), a.re("TROT"), a.in("MELTRANS"),
                  a.in("MELTYP"), a.in("MELEX"), a.in("MNPEX"), a.re("TCOORD"), lpu, st);
  if (st == 0)
    Init_ElmTrans_3(nel, a.in("MNPC"), a.in("MPMNPC"), a.re("TROT"), a.in("MELLOC"),
                    a.in("MELTYP"), a.in("MELEX"), a.in("MNPEX"), a.re("TCOORD"), a.re("ZLOC"),
                    lpu, st);
  if (st != 0 || a.err != 0) return error_exit();

  // 6. Element initiation and element loads.
  X_Initiate(iwa, rwa, lpu, st);
  if (st == 0) X_Load(iwa, rwa, "I", lpu, st);
  if (st != 0) return error_exit();

  // 7. Controllers.
  CTR_0100(iwa, rwa, "INI", 3, lpu, st);
  if (st != 0) return error_exit();

  // 8. Member lengths into RELPA(14).
  {
    std::int32_t mscra = 0, tscra = 0, berr = 0;
    ARBOOK(iwa, "MSCRA", mscra, 2 * nel, "SKIP", "IN", lpu, berr);
    if (berr == 0) ARBOOK(iwa, "TSCRA", tscra, nel, "SKIP", "RE", lpu, berr);
    int merr = 0;
    if (berr == 0) {
      Arrays b{iwa, rwa, lpu};
      std::int32_t* list = b.in("MSCRA");
      double* m = b.re("TSCRA");
      const std::int32_t* meltyp = b.in("MELTYP");
      const std::int32_t* mnpc = b.in("MNPC");
      const std::int32_t* mpmnpc = b.in("MPMNPC");
      const std::int32_t* melecc = b.in("MELECC");
      const double* tcoord = b.re("TCOORD");
      const double* ecc = b.re("ECC");
      const std::int32_t* mnelnp = b.in("MNELNP");
      const std::int32_t* melnp = b.in("MELNP");
      const std::int32_t* melgeo = b.in("MELGEO");
      const std::int32_t* mgetyp = b.in("MGETYP");
      const std::int32_t* mnt = b.in("MNT");
      double* relpa = b.re("RELPA");
      if (b.err == 0) {
        MEMLEN(nel, mxelnp, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, mnelnp, melnp, list,
               list + nel, m, melgeo, mgetyp, mnt, lpu, merr);
        for (int i = 1; i <= nel; ++i) relpa[Index(i - 1) * mxelre + 13] = m[i - 1];
      } else {
        merr = -1;
      }
    }
    std::int32_t ferr = 0;
    if (tscra > 0) ARFREE(iwa, "TSCRA", "CLEAN", lpu, ferr);
    if (mscra > 0) ARFREE(iwa, "MSCRA", "CLEAN", lpu, ferr);
    if (berr != 0 || merr != 0 || ferr != 0) status = 1;
  }

  // 9. The element loop.
  {
    Arrays b{iwa, rwa, lpu};
    const std::int32_t* meltyp = b.in("MELTYP");
    const std::int32_t* melmat = b.in("MELMAT");
    const std::int32_t* matyp = b.in("MATYP");
    const std::int32_t* melgeo = b.in("MELGEO");
    const std::int32_t* mgetyp = b.in("MGETYP");
    const std::int32_t* melloc = b.in("MELLOC");
    const std::int32_t* melimp = b.in("MELIMP");
    const std::int32_t* melex = b.in("MELEX");
    const std::int32_t* mnpc = b.in("MNPC");
    const std::int32_t* mpmnpc = b.in("MPMNPC");
    const double* tcoord = b.re("TCOORD");
    const double* tmapa = b.re("TMAPA");
    const double* tgepa = b.re("TGEPA");
    const double* tcrgeo = b.re("TCRGEO");
    const double* rntran = b.re("RNTRAN");
    const double* tempt = b.re("TEMPT");
    const std::int32_t* matdep = b.in("MATDEP");
    const double* tmpdep = b.re("TMPDEP");
    const BeamData beam{mnpc, mpmnpc, b.in("MELECC"), tcoord, b.re("ECC"), b.re("YLOC")};
    double* trot = b.re("TROT");
    double* relpa = b.re("RELPA");
    double* tdent = b.re("TDENT");
    double* ul = b.re("UL");
    double* rindef = b.re("RINDEF");
    const double* timper = nimpg >= 1 ? b.re("TIMPER") : nullptr;
    const std::int32_t* mimpty = nimpg >= 1 ? b.in("MIMPTY") : nullptr;
    if (b.err != 0) return error_exit();

    for (int i = 1; i <= nel; ++i) {
      const int t = meltyp[i - 1];
      if (t == 20) continue;
      const int mat = melmat[i - 1];
      const bool treated =
          t == 491 || (t == 15 && mat >= 1 && is_treated_beam_material(matyp[mat - 1]));
      if (treated) {
        double* r = relpa + Index(i - 1) * mxelre;
        double* dent = tdent + Index(i - 1) * mxdnpr;
        const int geo = melgeo[i - 1];
        if (t == 15) {
          // The element temperature before any load combination: its first
          // temperature value, no load case being active yet.
          const double temp = mxtpel >= 1 ? std::max(tempt[Index(i - 1) * mxtpel], 0.0) : 0.0;
          int terr = 0;
          const double fe =
              TMPRED("EMOD", temp, mat, mxthpr, mxdppr, matdep, tmpdep, lpu, terr);
          const double fy =
              TMPRED("YIELD", temp, mat, mxthpr, mxdppr, matdep, tmpdep, lpu, terr);
          if (terr != 0) status = 1;
          const double* mrow = tmapa + Index(mat - 1) * mxmapr;
          r[3] = mrow[0];
          r[4] = mrow[0] * (fe - 1.0);
          r[5] = mrow[2];
          r[6] = mrow[2] * (fy - 1.0);
        }
        if (!beam_axes(i, beam, r, trot)) {
          report_axes(lpu, "DTGENI", melex[i - 1]);
          status = 1;
          continue;
        }
        if (geo >= 1) {
          int berr = 0;
          EU_BUC(tcrgeo + Index(geo - 1) * mxgepr, tgepa + Index(geo - 1) * mxgepr, r,
                 mgetyp[geo - 1], lpu, berr);
          if (berr != 0) status = 1;
        }
        for (int k = 7; k < 13; ++k) r[k] = -1.0;
        const int g = melimp[i - 1];
        if (g >= 1 && g <= nimpg && timper != nullptr) {
          const double* p = timper + 5 * Index(g - 1);
          const double* s = geo >= 1 ? tgepa + Index(geo - 1) * mxgepr : nullptr;
          const double d = s != nullptr ? s[9] + s[10] : 0.0;
          for (int k = 0; k < 3; ++k) {
            dent[k] = p[2 + k] * d;
            dent[9 + k] = kPiSp * p[0] / 180.0;
          }
          double* u = ul + 12 * Index(i - 1);
          int derr = 0;
          explicit_bow(lpu, g, r[0], mimpty, timper, u, derr);
          if (derr != 0) status = 1;
          for (int k = 0; k < 12; ++k) rindef[12 * Index(i - 1) + k] = u[k];
        }
        for (int k = 6; k < 9; ++k) dent[k] = -1.0;
        dent[12] = idntyp;
      } else if (takes_local_axes(t)) {
        if (t == 494) {
          const int at = mpmnpc[i - 1];
          const double* p = tcoord + 3 * Index(mnpc[at - 1] - 1);
          const double* q = tcoord + 3 * Index(mnpc[at] - 1);
          if (std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]) > 1e-9) continue;
        }
        axes_from_entry(i, melloc, rntran, trot);
      }
    }
  }

  // 10. The start-of-analysis copies.
  std::int32_t cerr = 0;
  arcopy_2(iwa, "TROT", "TROT_INI", lpu, cerr);
  arcopy_2(iwa, "TCOORD", "TCOORD_0", lpu, cerr);
  if (cerr != 0) return error_exit();

  // 11. Springs from their masters once more, on TROT_INI, then back.
  Init_ElmTrans(nel, a.in("MNPC"), a.in("MPMNPC"), a.re("TROT_INI"), a.in("MELTRANS"),
                a.in("MELTYP"), a.in("MELEX"), a.in("MNPEX"), a.re("TCOORD"), lpu, st);
  if (st != 0 || a.err != 0) return error_exit();
  arcopy_2(iwa, "TROT_INI", "TROT", lpu, cerr);
  if (cerr != 0) return error_exit();

  // 12. Blades.
  {
    const int nbladelm = ip("nBladElm");
    const double ref[3] = {1000.0, 0.0, 0.0};
    LOA_2050(ref, a.opt_in("MBLADE"), a.opt_in("MPMBLADE"), nbladelm, a.opt_re("TBLADE"),
             a.opt_in("MPTBLADE"), a.re("TROT"), 0, 0, lpu, st);
    if (st != 0) return error_exit();
  }

  // 13. Generated imperfections.
  if (std::fabs(rp("SizIndef")) >= 1e-10) {
    int ierr0 = 0;
    INDEF0(iwa, rwa, ierr0);
    if (ierr0 != 0) status = 1;
  }

  // 14. Explicit member imperfection groups.
  const int nmembimp = ip("nMembImp");
  if (nmembimp >= 1) {
    Arrays b{iwa, rwa, lpu};
    const std::int32_t* megr = b.in("MEGR");
    const std::int32_t* mpmegr = b.in("MPMEGR");
    const std::int32_t* membimp = b.in("MEMBIMP");
    const std::int32_t* melimp = b.in("MELIMP");
    double* rindef = b.re("RINDEF");
    double* ul = b.re("UL");
    if (b.err == 0) {
      MBRIMP(megr, mpmegr, b.in("MNPC"), b.in("MPMNPC"), nel, melimp, rindef, ul, nmembimp,
             membimp);
    } else {
      status = 1;
    }
  }

  // 15. Corotated shell nodes.
  const int nshell = ip("NSHELL");
  if (nshell >= 1) {
    int ipri = 0;
    ADDROT(nshell, nel, sizcom().NROT, a.in("MNPC"), a.in("MPMNPC"), a.in("MNENOD"),
           a.in("MCHELM"), a.in("MNT"), a.re("TCOORD"), a.re("TROT"), ipri, lpu, st);
    if (st < 0 || a.err != 0) return error_exit();
  }

  // 16. Constraint equations from the current geometry.
  if (ip("NCEQ") >= 1) {
    int lerr = 0;
    LIDPFC(a.in("MPMCEQ"), a.in("MTCEQ"), a.in("NBOUN"), a.in("MELECC"), a.in("MNPC"),
           a.re("TCOORD"), a.re("ECC"), a.re("RELPA"), a.re("TROT"), a.re("TTCC"), a.in("MEXECC"),
           a.in("MPMNPC"), sizcom().NLDP, sizcom().NMMCEQ, lerr);
    if (lerr < 0) {
      write_initial_element_state(lpu, "*** DTGENI : ERROR RETURN FROM LIDPFC ***");
      status = -lerr;
    }
  }

  // 17. Local impact loads.
  IMPLOA(a.in("MELMAT"), a.in("MELTYP"), a.in("MELLOC"), a.in("MELGEO"), a.in("MELEX"),
         a.in("MNPC"), a.in("MPMNPC"), nnp, a.in("MELECC"), a.re("TROT"), a.re("ECC"),
         a.re("TMAPA"), a.re("TGEPA"), a.re("RELPA"), a.in("MIMPCT"), ip("MXLDCS") + 1, a.re("TIMPCT"), a.re("CLOADI"), lpu, st);
  if (st != 0 || a.err != 0) return error_exit();

  // 18. Dynamics.
  if (swtcom().IDYNSW != 0) {
    DYN000(iwa, rwa, "INITIALIZE DYNAMIC", 0, 0, lpu, st);
    DYN000(iwa, rwa, "ELEMENT MASS", 0, 0, lpu, st);
    if (st != 0) return error_exit();
  }

  // 19. The wave elevation series at the centre of gravity.
  int nts = ip("nTS_Wave");
  if (nts >= 1) {
    const double dt = rp("dT_WavTS"), end_time = rp("EndTime");
    const double* strumass = a.re("STRUMASS");
    double* wave_ts = a.re("WAVE_TS");
    const double* walopr = a.opt_re("WALOPR");
    if (a.err != 0 || walopr == nullptr) return error_exit();
    const double point[4] = {strumass[6], strumass[7], strumass[8], 0.0};
    WAVETS(0.0, end_time, dt, walopr, point, wave_ts, nts, lpu, st);
    PTSTRU(mstru, "nTS_Wave", nts, lpu, perr);
  }

  // 20. Dent parameters, second pass.
  if (st == 0)
    Dent_InitPar(nel, a.re("TDENT"), mxdnpr, a.in("MELGEO"), a.re("TCRGEO"), mxgepr, 2, lpu, st);
  if (st != 0 || a.err != 0 || perr != 0) return error_exit();

  // 21. The nodes of the eccentricities.
  model_eccentricity_nodes(a, nel);
  if (a.err != 0) return error_exit();
  ierr = status;
}

void eccentricity_nodes(int nel, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                        const std::int32_t* melecc, int necc, std::int32_t* iexnp) {
  constexpr std::int32_t kShared = -1;
  std::fill(iexnp, iexnp + std::max(necc, 0), 0);
  for (int iel = 1; iel <= nel; ++iel) {
    for (int p = mpmnpc[iel - 1]; p < mpmnpc[iel]; ++p) {
      const int entry = melecc[p - 1];
      if (entry < 1 || entry > necc) continue;
      std::int32_t& n = iexnp[entry - 1];
      if (n == 0) {
        n = mnpc[p - 1];
      } else if (n != mnpc[p - 1]) {
        n = kShared;
      }
    }
  }
  for (int i = 0; i < necc; ++i) iexnp[i] = std::max(iexnp[i], 0);
}

void DTGENR(std::int32_t* iwa, double* rwa, int& ierr) {
  const int lpu = kUnitPrint;
  ierr = 0;
  int status = 0;
  const auto fail_from = [&](std::string_view routine, int st) {
    write_initial_element_state(lpu,
                                "*** DTGENR : ERROR RETURN FROM " + std::string(routine) + " ***");
    ierr = st != 0 ? -st : 1;
  };
  Arrays a{iwa, rwa, lpu};
  std::int32_t* mstru = a.in("MSTRU");
  if (mstru == nullptr || a.in("MELMOD") == nullptr) return fail_from("ARGTIP", a.err);
  int st = 0;
  X_Pointers(iwa, rwa, lpu, st);
  if (st != 0) return fail_from("X_Pointers", st);

  int perr = 0;
  const auto ip = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, perr); };
  const int nel = ip("NEL"), nimpg = ip("NIMPG");
  const CapacityLimits& cap = maxcom();
  const int mxelre = cap.MXELRE, mxelrx = cap.MXELRX;

  {
    Arrays b{iwa, rwa, lpu};
    const std::int32_t* meltyp = b.in("MELTYP");
    const std::int32_t* melmat = b.in("MELMAT");
    const std::int32_t* matyp = b.in("MATYP");
    const std::int32_t* melloc = b.in("MELLOC");
    const std::int32_t* melimp = b.in("MELIMP");
    const std::int32_t* melex = b.in("MELEX");
    const std::int32_t* mnpc = b.in("MNPC");
    const std::int32_t* mpmnpc = b.in("MPMNPC");
    const std::int32_t* mmfail = b.in("MMFAIL");
    std::int32_t* mnfnp = b.in("MNFNP");
    const double* rntran = b.re("RNTRAN");
    const BeamData beam{mnpc, mpmnpc, b.in("MELECC"), b.re("TCOORD"), b.re("ECC"), b.re("YLOC")};
    double* trot = b.re("TROT");
    double* relpa = b.re("RELPA");
    const double* ul = b.re("UL");
    double* rindef = b.re("RINDEF");
    const double* timper = nimpg >= 1 ? b.re("TIMPER") : nullptr;
    const std::int32_t* mimpty = nimpg >= 1 ? b.in("MIMPTY") : nullptr;
    const std::int32_t* mpxtra = b.opt_in("MPXTRA");
    double* rextra = b.opt_re("REXTRA");
    std::int32_t rerr = 0;
    const std::int32_t nrextra = rextra != nullptr ? ARSIZE(iwa, "REXTRA", 0, rerr) : 0;
    if (b.err != 0 || perr != 0) return fail_from("ARGTIP", -1);

    for (int i = 1; i <= nel; ++i) {
      const int t = meltyp[i - 1];
      const int mat = melmat[i - 1];
      const bool treated = t == 491 || (t == 15 && mat >= 1 && matyp[mat - 1] == 1);
      if (treated) {
        double* r = relpa + Index(i - 1) * mxelre;
        if (!beam_axes(i, beam, r, trot)) {
          report_axes(lpu, "DTGENR", melex[i - 1]);
          status = 1;
          continue;
        }
        const int n1 = mnpc[mpmnpc[i - 1] - 1], n2 = mnpc[mpmnpc[i - 1]];
        const int f = std::abs(mmfail[i - 1]);
        if (f == 1 || f == 3 || f == 5 || f == 7 || f == 8) ++mnfnp[n1 - 1];
        if (f == 2 || f == 3 || f == 6 || f == 7 || f == 8) ++mnfnp[n2 - 1];
        const int g = melimp[i - 1];
        if (g >= 1 && g <= nimpg && timper != nullptr) {
          int derr = 0;
          explicit_bow(lpu, g, r[0], mimpty, timper, rindef + 12 * Index(i - 1), derr);
          if (derr != 0) status = 1;
        }
        if (f >= 4 && f <= 8) {
          // A split element: the axes of its two halves from the extra
          // record's mid-node position and the element's displacements.
          constexpr int kFirstHalf = 535, kSecondHalf = 544;
          const int k = mpxtra != nullptr ? mpxtra[i - 1] : 0;
          if (k < 1 || mxelrx < kSecondHalf + 8 || Index(k) * mxelrx > nrextra) {
            report_axes(lpu, "DTGENR", melex[i - 1]);
            status = 1;
            continue;
          }
          double* x = rextra + Index(k - 1) * mxelrx;
          const double* u = ul + 12 * Index(i - 1);
          const double len = r[0];
          const auto half = [&](double ha, double hb, double hc, int place) {
            const double h = std::sqrt(ha * ha + hb * hb);
            const double rr = std::sqrt(ha * ha + hb * hb + hc * hc);
            const double m[9] = {ha / rr,         -hb / h,         -ha * hc / (rr * h),
                                 hb / rr,         ha / h,          -hb * hc / (rr * h),
                                 hc / rr,         0.0,             h / rr};
            for (int q = 0; q < 9; ++q) x[place - 1 + q] = m[q];
            return rr;
          };
          const double ha = (x[6] - u[0] - u[6] + len) / 2.0;
          const double r1 = half(ha, x[7] - u[1], x[8] - u[2], kFirstHalf);
          const double r2 = half(len - ha, u[7] - x[7], u[8] - x[8], kSecondHalf);
          r[0] = (r1 + r2) / 2.0;
        }
      } else if (t == 18 || t == 48 || t == 49) {
        axes_from_entry(i, melloc, rntran, trot);
      }
    }
  }

  if (std::fabs(GTTSTR(mstru, "SizIndef", lpu, perr)) >= 1e-10) {
    int ierr0 = 0;
    INDEF0(iwa, rwa, ierr0);
    if (ierr0 != 0) status = 1;
  }
  const int nshell = ip("NSHELL");
  if (nshell >= 1) {
    st = 0;
    int ipri = 0;
    ADDROT(nshell, nel, sizcom().NROT, a.in("MNPC"), a.in("MPMNPC"), a.in("MNENOD"),
           a.in("MCHELM"), a.in("MNT"), a.re("TCOORD"), a.re("TROT"), ipri, lpu, st);
    if (st < 0) return fail_from("ADDROT", st);
  }
  if (ip("NCEQ") >= 1) {
    st = 0;
    LIDPFC(a.in("MPMCEQ"), a.in("MTCEQ"), a.in("NBOUN"), a.in("MELECC"), a.in("MNPC"),
           a.re("TCOORD"), a.re("ECC"), a.re("RELPA"), a.re("TROT"), a.re("TTCC"), a.in("MEXECC"),
           a.in("MPMNPC"), sizcom().NLDP, sizcom().NMMCEQ, st);
    if (st < 0) return fail_from("LIDPFC", st);
  }
  // The nodes of the eccentricities, also for a results file written
  // before they were kept.
  model_eccentricity_nodes(a, nel);
  if (a.err != 0) return fail_from("ARGTIP", a.err);
  ierr = status;
}

}  // namespace zanto
