// Data generation after input (see data_generation.h): the fixed sequence of
// steps that derives the analysis model from the model arrays.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/process_records.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/beam/sections/box_residual_capacity.h"
#include "elements/beam/sections/grouted_sections.h"
#include "elements/element_types.h"
#include "elements/springs/general_matrix_element.h"
#include "loads/acceleration_field_loads.h"
#include "model/edge_and_heated_sections.h"
#include "model/element_systems.h"
#include "model/passive_load_transfer.h"
#include "model/section_properties.h"
#include "model/structural_mass.h"
#include "model/tube_pressure.h"
#include "platform/units.h"
#include "setup/data_generation.h"
#include "setup/equation_numbering.h"
#include "setup/model_input_services.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr std::string_view kGeneralFailure = " * ERROR   IN ROUTINE DTGEND *";
// The named parameter that keeps the number of nodes listed in MPMASS.
constexpr std::string_view kMassNodeCount = "NMASNP";

// The work array as DTGEND reads it: arrays are looked up by name at each
// use, because equation numbering and the scratch bookings move them.
// A failed look-up is remembered in `st`.
struct Model {
  std::int32_t* iw;
  double* rw;
  int lpu;
  int st = 0;

  std::int32_t* ia(std::string_view name) { return int_array_at(iw, name, lpu, st); }
  double* ra(std::string_view name) { return real_array_at(iw, rw, name, lpu, st); }
  std::int32_t* mstru() { return ia("MSTRU"); }
  int param(std::string_view name) { return GTSTRU(mstru(), name, lpu, st); }
  double real_param(std::string_view name) { return GTTSTR(mstru(), name, lpu, st); }
  void put(std::string_view name, int value) { PTSTRU(mstru(), name, value, lpu, st); }
  // Rows of `len` values: the first value of row r.
  template <class T>
  static T* row(T* table, int r, int len) {
    return table + static_cast<Index>(r - 1) * len;
  }
};

// The element and geometry arrays that several steps pass on, looked up
// together.
struct GeometryArrays {
  std::int32_t* meltyp;
  std::int32_t* melmod;
  std::int32_t* mnpc;
  std::int32_t* mpmnpc;
  std::int32_t* melgeo;
  std::int32_t* mgetyp;
  std::int32_t* mexgeo;
  std::int32_t* msutyp;
  std::int32_t* melloc;
  double* tzyb;
  double* tcrgeo;
  double* tgepa;
  double* tsugeo;
  double* tcoord;
  double* zloc;
  explicit GeometryArrays(Model& m)
      : meltyp(m.ia("MELTYP")), melmod(m.ia("MELMOD")), mnpc(m.ia("MNPC")),
        mpmnpc(m.ia("MPMNPC")), melgeo(m.ia("MELGEO")), mgetyp(m.ia("MGETYP")),
        mexgeo(m.ia("MEXGEO")), msutyp(m.ia("MSUTYP")), melloc(m.ia("MELLOC")),
        tzyb(m.ra("TZYB")), tcrgeo(m.ra("TCRGEO")), tgepa(m.ra("TGEPA")), tsugeo(m.ra("TSUGEO")),
        tcoord(m.ra("TCOORD")), zloc(m.ra("ZLOC")) {}
};

// The number of geometry rows that every geometry array can hold.
int geometry_capacity(Model& m, int mxgepr, int mxzyb) {
  int cap = ARSIZE(m.iw, "MGETYP", m.lpu, m.st);
  cap = std::min(cap, ARSIZE(m.iw, "MEXGEO", m.lpu, m.st));
  cap = std::min(cap, ARSIZE(m.iw, "MSUTYP", m.lpu, m.st));
  for (std::string_view name : {"TCRGEO", "TSUGEO", "TGEPA"})
    cap = std::min(cap, ARSIZE(m.iw, name, m.lpu, m.st) / std::max(mxgepr, 1));
  if (mxzyb > 0) cap = std::min(cap, ARSIZE(m.iw, "TZYB", m.lpu, m.st) / mxzyb);
  return cap;
}

// Steps 6 and 7: a geometry pass on a zeroed scratch list of one word per
// element; the grown NGE is stored back.
template <class Pass>
bool geometry_pass(Model& m, int nel, Pass pass) {
  std::int32_t pos = 0;
  ARBOOK(m.iw, "MSCRA", pos, nel, "SKIP", "IN", m.lpu, m.st);
  if (m.st != 0) return false;
  int nge = m.param("NGE");
  if (m.st != 0) return false;
  int perr = 0;
  pass(m.ia("MSCRA"), nge, perr);
  if (perr != 0 || m.st != 0) return false;
  m.put("NGE", nge);
  sizcom().NGE = nge;
  ARFREE(m.iw, "MSCRA", "CLEAN", m.lpu, m.st);
  return m.st == 0;
}

}  // namespace

void DTGEND(std::int32_t* iwa, double* rwa, int& ierr) {
  ierr = 0;
  Model m{iwa, rwa, unitcm().LPU};
  const int lpu = m.lpu;
  auto general_failure = [&] {
    unit_write_line(lpu, kGeneralFailure);
    ierr = 1;
  };
  auto failed_with = [&](int status) { ierr = std::max(1, std::abs(status)); };

  // 1. Counts and record lengths; every equation a degree of freedom until
  // the numbering says otherwise.
  const int nnp = m.param("NNP");
  const int nel = m.param("NEL");
  const int nldcs = m.param("NLDCS");
  const int necc = m.param("NECC");
  int nge = m.param("NGE");
  for (std::string_view name : {"MELMOD", "MSUTYP", "TSUGEO", "WGHTDATA", "USERMASS"})
    ARGTIP(iwa, name, lpu, m.st);
  if (m.st != 0) return general_failure();
  const CapacityLimits& cap = maxcom();
  const int mxgepr = cap.MXGEPR, mxmapr = cap.MXMAPR, mxhapr = cap.MXHAPR, mxzyb = cap.MXZYB;
  const int mxelre = cap.MXELRE, mxrscp = cap.MXRSCP, mxelnp = sizcom().MXELNP;
  m.put("NEQ", 6 * nnp);
  sizcom().NEQ = 6 * nnp;
  // Six reals a node or element in each load block; block 0 leads.
  auto cload = [&](int block) -> double* {
    double* c = m.ra("CLOADI");
    return c ? c + static_cast<Index>(block) * 6 * nnp : nullptr;
  };
  auto dload = [&](int block) -> double* {
    double* d = m.ra("DLOADI");
    return d ? d + static_cast<Index>(block) * 6 * nel : nullptr;
  };

  // 2. Equation numbering.
  {
    int st = 0;
    std::int32_t* mpmnpc = m.ia("MPMNPC");
    std::int32_t* mtceq = m.ia("MTCEQ");
    std::int32_t* nboun = m.ia("NBOUN");
    std::int32_t* mnpc = m.ia("MNPC");
    std::int32_t* meqn = m.ia("MEQN");
    std::int32_t* madof = m.ia("MADOF");
    std::int32_t* mmceq = m.ia("MMCEQ");
    std::int32_t* mnt = m.ia("MNT");
    std::int32_t* mpar = m.ia("MPAR");
    std::int32_t* mpmceq = m.ia("MPMCEQ");
    std::int32_t* mshpar = m.ia("MSHPAR");
    double* ttcc = m.ra("TTCC");
    double* tcoord = m.ra("TCOORD");
    std::int32_t* mchelm = m.ia("MCHELM");
    std::int32_t* msc = m.ia("MSC");
    std::int32_t* mnpex = m.ia("MNPEX");
    if (m.st != 0) return general_failure();
    PRESTF(mpmnpc, mtceq, nboun, mnpc, meqn, madof, mmceq, mnt, mpar, mpmceq, st, mshpar, ttcc,
           tcoord, mchelm, iwa, rwa, msc, mnpex);
    if (st != 0) {
      unit_write_line(lpu, "*** DTGEND: ERROR RETURN FROM PRESTF ***");
      return failed_with(st);
    }
    // The system-matrix structure is addressed through the start-index
    // record from here on.
    arpnts().MSOL = ARGTIP(iwa, "MSOL", lpu, m.st);
    if (m.st != 0) return general_failure();
  }

  // 3. Limits on the elements at a node.
  {
    std::int32_t* mxafnp = m.ia("MXAFNP");
    const std::int32_t* mnelnp = m.ia("MNELNP");
    const std::int32_t* melnp = m.ia("MELNP");
    const std::int32_t* nboun = m.ia("NBOUN");
    const std::int32_t* melmat = m.ia("MELMAT");
    const double* thapa = m.ra("THAPA");
    if (m.st != 0) return general_failure();
    for (int n = 1; n <= nnp; ++n) {
      if (mxafnp[n - 1] != -1) continue;
      const std::int32_t* b = nboun + 6 * static_cast<Index>(n - 1);
      mxafnp[n - 1] = (b[3] == 1 && b[4] == 1 && b[5] == 1) ? mnelnp[n - 1] : mnelnp[n - 1] - 1;
    }
    const int isurf1 = swtcom().ISURF1;
    for (int n = 1; n <= nnp; ++n) {
      if (isurf1 == 0) {
        mxafnp[n - 1] = mnelnp[n - 1];
      } else if (isurf1 == 1) {
        double hardening = 0.0;
        const int count = std::min<int>(mnelnp[n - 1], mxelnp);
        for (int j = 1; j <= count; ++j) {
          const int e = Model::row(melnp, n, mxelnp)[j - 1];
          const int mat = (e >= 1 && e <= nel) ? melmat[e - 1] : 0;
          if (mat < 1) continue;
          const double* h = Model::row(thapa, mat, mxhapr);
          for (int p = 1; p <= std::min(11, mxhapr); p += 2) hardening += h[p - 1];
        }
        if (hardening > 1.0e-20) mxafnp[n - 1] = mnelnp[n - 1];
      }
    }
  }

  // 4. Section properties; cone members need the end records too.
  {
    const int ncones = m.param("nCones");
    const std::int32_t* mgetyp = m.ia("MGETYP");
    double* tcrgeo = m.ra("TCRGEO");
    double* tgepa = m.ra("TGEPA");
    // The geometry count must fit the rows booked for it.
    const int rows = geometry_capacity(m, mxgepr, mxzyb);
    if (m.st != 0 || nge > rows) return general_failure();
    for (int g = 1; g <= nge; ++g) {
      const int type = mgetyp[g - 1];
      if (type == 0 || type == 10) continue;
      double* input = Model::row(tcrgeo, g, mxgepr);
      const bool cone = mxgepr >= 60 && ncones >= 1 && (type == 1 || type == 2 || type == 3);
      if (cone) input[19] = kConeMarker;
      int st = 0;
      GEO2CR(input, Model::row(tgepa, g, mxgepr), type, lpu, st);
      if (st != 0) return general_failure();
      if (cone && type == 1) input[19] = 0.0;
    }
  }

  // 5. Pipes in pipes go on as general sections with their own interaction.
  {
    std::int32_t* mgetyp = m.ia("MGETYP");
    double* tzyb = m.ra("TZYB");
    if (m.st != 0) return general_failure();
    const double zyb[6] = {sp(0.48), sp(0.48), 1.0, sp(0.36), sp(0.36), 1.0};
    for (int g = 1; g <= nge; ++g) {
      if (mgetyp[g - 1] != 21) continue;
      mgetyp[g - 1] = 4;
      std::copy_n(zyb, std::min(6, mxzyb), Model::row(tzyb, g, mxzyb));
    }
  }

  // The geometry arrays of the two geometry passes.
  auto pass_arrays = [&](auto&& run) {
    const int mxnge = geometry_capacity(m, mxgepr, mxzyb);
    return geometry_pass(m, nel, [&](std::int32_t* mscra, int& n, int& perr) {
      run(mscra, n, mxnge, perr);
    });
  };
  // 6. Beams along plate edges.
  if (m.param("iPlatEdg") >= 1) {
    const double platedge = m.real_param("PlatEdge");
    const bool ok = pass_arrays([&](std::int32_t* mscra, int& n, int mxnge, int& perr) {
      const GeometryArrays a(m);
      if (m.st != 0) return;
      MOD_0300(nel, n, a.meltyp, a.melmod, a.tzyb, mxzyb, a.mnpc, a.mpmnpc, mscra, a.melgeo,
               a.mgetyp, a.mexgeo, a.tcrgeo, a.tgepa, mxgepr, a.tsugeo, a.msutyp, a.tcoord,
               a.melloc, a.zloc, platedge, mxnge, lpu, perr);
    });
    if (!ok) return general_failure();
    nge = sizcom().NGE;
  }
  // 7. Unevenly heated beams.
  if (m.param("iPushDwn") >= 1) {
    const bool ok = pass_arrays([&](std::int32_t* mscra, int& n, int mxnge, int& perr) {
      const GeometryArrays a(m);
      const double* chktmp = m.ra("CHKTMP");
      const std::int32_t* matdep = m.ia("MATDEP");
      const double* tmpdep = m.ra("TMPDEP");
      const std::int32_t* melmat = m.ia("MELMAT");
      if (m.st != 0) return;
      YLDGEO(nel, n, a.meltyp, a.melmod, a.tzyb, mxzyb, a.mnpc, a.mpmnpc, mscra, a.melgeo,
             a.mgetyp, a.mexgeo, a.tcrgeo, a.tgepa, mxgepr, a.tsugeo, a.msutyp, a.tcoord,
             a.melloc, a.zloc, chktmp, cap.MXDPPR, matdep, tmpdep, cap.MXTHPR, melmat,
             sizcom().MXTPEL, mxnge, lpu, perr);
    });
    if (!ok) return general_failure();
    nge = sizcom().NGE;
  }
  if (m.st != 0) return general_failure();

  // 8. Grouted members.
  {
    const int nxrelp = m.param("NXRELP");
    const int itpcap = m.param("ITPCAP");
    std::int32_t* melgrout = m.ia("MELGROUT");
    const double* boimpdat = m.ra("BOIMPDAT");
    const std::int32_t* melgeo = m.ia("MELGEO");
    double* relpa = m.ra("RELPA");
    const double* tgepa = m.ra("TGEPA");
    const double* tmapa = m.ra("TMAPA");
    const std::int32_t* melmat = m.ia("MELMAT");
    const std::int32_t* mgetyp = m.ia("MGETYP");
    if (m.st != 0) return general_failure();
    GRTINI(itpcap, nxrelp, mxelre, mxgepr, nel, melgeo, relpa, tgepa, melgrout, mxmapr, tmapa,
           melmat, swtcom().IPRSSW, mgetyp, boimpdat);
  }

  // 9. Cycle counters.
  {
    std::int32_t* mcycl = m.ia("MCYCL");
    if (m.st != 0) return general_failure();
    std::fill_n(mcycl, 6 * static_cast<Index>(nel), 1);
  }

  // 10. Residual capacities of dented boxes.
  if (swtcom().DENTSW != 0) {
    const std::int32_t* meltyp = m.ia("MELTYP");
    const std::int32_t* melgeo = m.ia("MELGEO");
    const std::int32_t* melmat = m.ia("MELMAT");
    const std::int32_t* mgetyp = m.ia("MGETYP");
    const double* tgepa = m.ra("TGEPA");
    const double* tmapa = m.ra("TMAPA");
    double* rscpar = m.ra("RSCPAR");
    if (m.st != 0) return general_failure();
    for (int k = 1; k <= nel; ++k) {
      const int g = melgeo[k - 1];
      if (meltyp[k - 1] != 15 || g < 1 || g > nge || mgetyp[g - 1] != 3) continue;
      if (melmat[k - 1] < 1) continue;
      int st = 0;
      RSCINI(lpu, Model::row(tgepa, g, mxgepr), Model::row(tmapa, melmat[k - 1], mxmapr),
             Model::row(rscpar, k, mxrscp), st);
      if (st != 0) {
        unit_write_line(lpu, "*** DTGEND: ERROR RETURN FROM RSINIT ***");
        return failed_with(st);
      }
    }
  }

  // 11. Eccentricities into the matrix form (ex, ey, ez stay readable as
  // values 8, 3 and 4).
  if (necc != 0) {
    double* ecc = m.ra("ECC");
    if (m.st != 0) return general_failure();
    for (int e = 1; e <= necc; ++e) {
      double* v = Model::row(ecc, e, 9);
      const double ex = v[0], ey = v[1], ez = v[2];
      const double mat[9] = {0.0, -ez, ey, ez, 0.0, -ex, -ey, ex, 0.0};
      std::copy_n(mat, 9, v);
    }
  }

  // 12. Element local systems.
  {
    int st = 0;
    Mk_ElmSys(iwa, rwa, lpu, st);
    if (st != 0) return failed_with(st);
  }

  // 13. Nodal rotations start as the identity.
  {
    double* tnrot = m.ra("TNROT");
    double* tnrotmnt = m.ra("TNROTMNT");
    const std::int32_t* mnt = m.ia("MNT");
    if (m.st != 0) return general_failure();
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int dependent = 0;
    for (int n = 1; n <= nnp; ++n) {
      std::copy_n(identity, 9, Model::row(tnrot, n, 9));
      std::copy_n(identity, 9, Model::row(tnrotmnt, n, 9));
      if (mnt[n - 1] != 0) ++dependent;
    }
    m.put("nMntNod", dependent);
  }

  // 14. Gravity on the beams' own mass.
  {
    const std::int32_t* melso = m.ia("MELSO");
    const std::int32_t* meltyp = m.ia("MELTYP");
    const std::int32_t* melgeo = m.ia("MELGEO");
    const std::int32_t* melmat = m.ia("MELMAT");
    const double* tgepa = m.ra("TGEPA");
    const double* tmapa = m.ra("TMAPA");
    const double* gloadi = m.ra("GLOADI");
    if (m.st != 0) return general_failure();
    for (int c = 1; c <= nldcs; ++c) {
      const double* g = gloadi + 3 * static_cast<Index>(c - 1);
      double* block = dload(c);
      for (int j = 1; j <= nel; ++j) {
        const int k = melso[j - 1];
        if (k < 1 || k > nel || meltyp[k - 1] != 15) continue;
        const int geo = melgeo[k - 1], mat = melmat[k - 1];
        if (geo < 1 || mat < 1) continue;
        const double mass = Model::row(tgepa, geo, mxgepr)[0] * Model::row(tmapa, mat, mxmapr)[3];
        double* q = Model::row(block, k, 6);
        for (int d = 0; d < 3; ++d) {
          q[d] += mass * g[d];
          q[3 + d] += mass * g[d];
        }
      }
    }
  }

  // 15. Loads of the general matrix elements.
  {
    const std::int32_t* melso = m.ia("MELSO");
    const std::int32_t* meltyp = m.ia("MELTYP");
    if (m.st != 0) return general_failure();
    for (int j = 1; j <= nel; ++j) {
      const int k = melso[j - 1];
      if (k < 1 || k > nel || meltyp[k - 1] != 70) continue;
      int ndof = 0, st = 0;
      GEMAEL(iwa, rwa, "**Transfer nodal loads**                ", k, 0, ndof, nullptr, nullptr,
             lpu, st);
      if (st != 0) return failed_with(st);
    }
  }

  // 16. Weight packages; USERMASS keeps the user's masses for the
  // acceleration fields, with or without packages.
  {
    const int npack = m.param("nWghPack");
    if (m.st != 0) return general_failure();
    if (npack >= 1 && maxcom().NEWLTY == 0) {
      const double* wghtdata = m.ra("WGHTDATA");
      const int mxwghtpr = m.param("MxWghtPr");
      double* tnmass = m.ra("TNMASS");
      double* x_elmass = m.ra("X_ELMASS");
      if (m.st != 0) return general_failure();
      int st = 0;
      GEOPAS(wghtdata, mxwghtpr, npack, tnmass, x_elmass, lpu, st);
      if (st != 0) return failed_with(st);
    }
    const double* tnmass = m.ra("TNMASS");
    double* usermass = m.ra("USERMASS");
    if (m.st != 0) return general_failure();
    std::copy_n(tnmass, 6 * static_cast<Index>(nnp), usermass);
  }

  // 17. Gravity on the extra beam masses.
  {
    const std::int32_t* meltyp = m.ia("MELTYP");
    double* dloadi = dload(1);
    const double* gloadi = m.ra("GLOADI");
    const double* x_elmass = m.ra("X_ELMASS");
    if (m.st != 0) return general_failure();
    int st = 0;
    BEMACC(nldcs, nel, meltyp, dloadi, gloadi, x_elmass, lpu, st);
    if (st != 0) return general_failure();
  }

  // 18. Distributed loads that go to the nodes: passive elements, and beams
  // of the element formulations that take nodal loads only. A beam replaced
  // by a shell super element is one of them: its local model carries only
  // its own load records, so its self-weight and other distributed loads
  // reach the structure as the end loads of a beam of its section. NKMM
  // counts the beam formulations only.
  {
    std::int32_t* mdl2nl = m.ia("MDL2NL");
    const std::int32_t* melpas = m.ia("MELPAS");
    const std::int32_t* meltyp = m.ia("MELTYP");
    const std::int32_t* melmod = m.ia("MELMOD");
    const int nxelem = m.param("NXELEM");
    if (m.st != 0) return general_failure();
    for (int k = 1; k <= nel; ++k)
      if (melpas[k - 1] == 1) mdl2nl[k - 1] = 1;
    if (nxelem >= 1) {
      int nkmm = 0;
      for (int k = 1; k <= nel; ++k) {
        const int model = melmod[k - 1];
        if (meltyp[k - 1] != 15) continue;
        if (model == 1 || model == 3 || model == 4 || model == 5 || model == 6) {
          mdl2nl[k - 1] = 1;
          ++nkmm;
        } else if (model == kBeamModelSuperelement) {
          mdl2nl[k - 1] = 1;
        }
      }
      m.put("NKMM", nkmm);
    }
    const int ndl2nl = static_cast<int>(std::count(mdl2nl, mdl2nl + nel, 1));
    m.put("NDL2NL", ndl2nl);
    if (m.st != 0) return general_failure();
    if (ndl2nl >= 1) {
      const std::int32_t* melecc = m.ia("MELECC");
      const std::int32_t* mnpc = m.ia("MNPC");
      const std::int32_t* mpmnpc = m.ia("MPMNPC");
      const double* tcoord = m.ra("TCOORD");
      const double* ecc = m.ra("ECC");
      double* dloadi = m.ra("DLOADI");
      double* cloadi = m.ra("CLOADI");
      if (m.st != 0) return general_failure();
      int st = 0;
      NSTLOA(nel, nnp, nldcs, ndl2nl, melecc, mdl2nl, meltyp, mnpc, mpmnpc, tcoord, ecc, dloadi,
             cloadi, 1, lpu, st);
      if (st != 0) return general_failure();
    }
  }

  // 19. The surface level of the control input stands in for sea data that
  // the model did not give.
  {
    double* tseada = m.ra("TSEADA");
    const double surlev = m.real_param("SurLev");
    const double rhowat = m.real_param("RhoWat");
    if (m.st != 0) return general_failure();
    if (surlev > -9.0e19 && tseada[0] < -9.0e19) {
      tseada[0] = surlev;
      tseada[2] = rhowat;
    }
  }

  // 20. External pressure asked for (-1) applies to submerged, pressure-
  // carrying members.
  {
    std::int32_t* melprs = m.ia("MELPRS");
    const double* twlhyd = m.ra("TWLHYD");
    const int mxhydp = m.param("MXHYDP");
    if (m.st != 0) return general_failure();
    if (mxhydp >= 23) {
      for (int k = 1; k <= nel; ++k) {
        if (melprs[k - 1] != -1) continue;
        const double* h = Model::row(twlhyd, k, mxhydp);
        if (h[0] >= 0.0 && h[4] >= 1.0e-9 && nint(h[22]) == 0) melprs[k - 1] = 1;
      }
    }
  }

  // 21. External pressure on tubes.
  {
    const GeometryArrays a(m);
    const std::int32_t* melecc = m.ia("MELECC");
    const std::int32_t* melmat = m.ia("MELMAT");
    std::int32_t* melprs = m.ia("MELPRS");
    const double* ecc = m.ra("ECC");
    double* relpa = m.ra("RELPA");
    const double* tmapa = m.ra("TMAPA");
    const double* tseada = m.ra("TSEADA");
    if (m.st != 0) return general_failure();
    int st = 0;
    EXTPR1(a.meltyp, a.melgeo, a.mgetyp, melecc, melmat, melprs, a.mpmnpc, a.mnpc, mxelre, mxmapr,
           mxgepr, ecc, a.tcoord, relpa, tmapa, a.tgepa, tseada, nel, lpu, st);
    if (st != 0) return failed_with(st);
  }

  // 22. End releases of two-node elements: kept only when an end is
  // released in some degree of freedom.
  if (mxelre >= 19) {
    double* relpa = m.ra("RELPA");
    const std::int32_t* melfix = m.ia("MELFIX");
    const std::int32_t* mpmnpc = m.ia("MPMNPC");
    if (m.st != 0) return general_failure();
    for (int k = 1; k <= nel; ++k) {
      if (mpmnpc[k] - mpmnpc[k - 1] != 2) continue;
      const int c1 = melfix[mpmnpc[k - 1] - 1], c2 = melfix[mpmnpc[k - 1]];
      const bool hinge = (c1 >= 1 && c1 <= 111110) || (c2 >= 1 && c2 <= 111110);
      double* r = Model::row(relpa, k, mxelre);
      r[17] = hinge ? c1 : 0.0;
      r[18] = hinge ? c2 : 0.0;
    }
  }

  // 23. Plate and shell masses to the nodes; the nodes that carry mass.
  {
    int st = 0;
    X_Mass(iwa, rwa, lpu, st);
    if (st != 0) return failed_with(st);
    const double* tnmass = m.ra("TNMASS");
    std::int32_t* mpmass = m.ia("MPMASS");
    if (m.st != 0) return general_failure();
    int count = 0;
    MASNOD(tnmass, nnp, mpmass, count, lpu, st);
    if (st != 0) return failed_with(st);
    m.put(kMassNodeCount, count);
    if (m.st != 0) return general_failure();
  }

  // 24. Gravity on the nodal masses.
  {
    const double* gloadi = m.ra("GLOADI");
    const double* tnmass = m.ra("TNMASS");
    if (m.st != 0) return general_failure();
    for (int c = 1; c <= nldcs; ++c) {
      const double* g = gloadi + 3 * static_cast<Index>(c - 1);
      if (std::abs(g[0]) + std::abs(g[1]) + std::abs(g[2]) < 1.0e-10) continue;
      double* block = cload(c);
      for (int n = 1; n <= nnp; ++n) {
        const double* mass = Model::row(tnmass, n, 6);
        if (mass[0] + mass[1] + mass[2] < 1.0e-10) continue;
        double* f = Model::row(block, n, 6);
        for (int d = 0; d < 3; ++d) f[d] += g[d] * mass[d];
      }
    }
  }

  // 25. Acceleration fields.
  {
    double* cloadi = cload(1);
    if (m.st != 0) return general_failure();
    int st = 0;
    LOA_0117(iwa, rwa, cloadi, nnp, lpu, st);
    if (st != 0) return failed_with(st);
  }

  // 26. Loads of skipped nodes to the nodes that stay.
  {
    int nmap = m.param("NSKIPNOD");
    if (m.st != 0) return general_failure();
    if (nmap >= 1) {
      double* cloadi = cload(1);
      const double* tcoord = m.ra("TCOORD");
      const std::int32_t* mnkeep = m.ia("MNKEEP");
      std::int32_t* msn2kn = m.ia("MSN2KN");
      if (m.st != 0) return general_failure();
      int st = 0;
      LdCon2(nldcs, cloadi, tcoord, nnp, mnkeep, nmap, msn2kn, 1, lpu, st);
      if (st != 0) return failed_with(st);
    }
  }

  // 27. The structure's masses and centre of gravity.
  {
    std::int32_t pos = 0;
    int st = 0;
    ARBOOK(iwa, "TSCRA", pos, 4 * nnp, "SKIP", "RE", lpu, st);
    if (st != 0) return failed_with(st);
    double centre[3] = {0.0, 0.0, 0.0}, masses[6] = {0, 0, 0, 0, 0, 0};
    const GeometryArrays a(m);
    double* tscra = m.ra("TSCRA");
    const std::int32_t* melecc = m.ia("MELECC");
    const std::int32_t* melmat = m.ia("MELMAT");
    const double* tmapa = m.ra("TMAPA");
    const std::int32_t* matyp = m.ia("MATYP");
    const double* ecc = m.ra("ECC");
    const double* tnmass = m.ra("TNMASS");
    const double* x_elmass = m.ra("X_ELMASS");
    if (m.st != 0) return general_failure();
    Get_COG_Main(0, tscra, centre, masses, nnp, nel, a.mnpc, a.mpmnpc, a.meltyp, melecc, melmat,
                 tmapa, matyp, mxmapr, a.melgeo, a.tcrgeo, a.mgetyp, mxgepr, a.tcoord, ecc,
                 tnmass, x_elmass, lpu, st);
    if (st != 0) return failed_with(st);
    double* strumass = m.ra("STRUMASS");
    if (m.st != 0) return general_failure();
    std::copy_n(masses, 6, strumass);
    std::copy_n(centre, 3, strumass + 6);
    ARFREE(iwa, "TSCRA", "CLEAN", lpu, st);
    if (st != 0) return failed_with(st);
  }
}

}  // namespace zanto
