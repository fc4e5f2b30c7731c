// Test support for pile generation: a small model held in vectors and seen
// through a PileModel, with helpers that add input nodes, materials, curves
// and soil columns the way the model input leaves them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "soil/pile_model.h"

namespace zanto {

struct PileModelFixture {
  using IV = std::vector<std::int32_t>;
  using RV = std::vector<double>;
  static constexpr int kMxmapr = 120;
  static constexpr int kMxgepr = 10;
  static constexpr int kMxsoil = 6 + 5 * 102 + 1;
  static constexpr int kMxpilg = 40;
  static constexpr int kMxpldt = 42;
  static constexpr int kMxpilopt = 100;
  static constexpr int kMxsprdmp = 25;

  IV melex, meltyp, melmat, melgeo, melloc, melimp, meltrans, melmod, mnpc, mpmnpc, melecc;
  IV mnpex, nboun, msoiln, mexgeo, mgetyp, mexmat, matyp, mexecc, mextra, mexloc;
  IV mpmegr, megr, icegr, mpile, mel2pi, mpileopt;
  RV tcoord, tcrgeo, tmapa, ecc, rntran, zloc, pilgeo, pil_dt, soilsu, soilda, pileopt, sprdmp;
  PileModel m;

  explicit PileModelFixture(int nel = 200, int nnp = 200, int nma = 200, int nge = 20,
                            int npile = 4, int nsoil = 4) {
    const auto iv = [](int n) { return IV(static_cast<std::size_t>(n), 0); };
    const auto rv = [](int n) { return RV(static_cast<std::size_t>(n), 0.0); };
    melex = iv(nel + 1), meltyp = iv(nel + 1), melmat = iv(nel + 1), melgeo = iv(nel + 1);
    melloc = iv(nel + 1), melimp = iv(nel), meltrans = iv(nel), melmod = iv(nel + 1);
    mnpc = iv(2 * nel), melecc = iv(2 * nel), mpmnpc = iv(nel + 1);
    mpmnpc[0] = 1;
    mnpex = iv(nnp), nboun = iv(6 * nnp), msoiln = iv(nnp), tcoord = rv(3 * nnp);
    mexgeo = iv(nge), mgetyp = iv(nge), tcrgeo = rv(kMxgepr * nge);
    mexmat = iv(nma), matyp = iv(nma), tmapa = rv(kMxmapr * nma);
    const int ntr = std::max(20, 2 * npile);
    mexecc = iv(ntr), ecc = rv(9 * ntr), mextra = iv(ntr), rntran = rv(9 * ntr);
    mexloc = iv(10), zloc = rv(30);
    const int ngroups = std::max(40, 2 * npile + 2);
    mpmegr = iv(ngroups + 1), megr = iv(2 * nel), icegr = iv(40 * ngroups);
    mpmegr[0] = 1;
    mpile = iv(20 * npile), mel2pi = iv(2 * nel);
    pilgeo = rv(kMxpilg * 4), pil_dt = rv(kMxpldt * 2), soilsu = rv(kMxpldt * 2);
    soilda = RV(static_cast<std::size_t>(kMxsoil) * nsoil, 9.9e36);
    pileopt = rv(kMxpilopt * 4), mpileopt = iv(4), sprdmp = rv(kMxsprdmp * nel);
    m.melex = melex.data(), m.meltyp = meltyp.data(), m.melmat = melmat.data();
    m.melgeo = melgeo.data(), m.melloc = melloc.data(), m.melimp = melimp.data();
    m.meltrans = meltrans.data(), m.melmod = melmod.data(), m.mnpc = mnpc.data();
    m.mpmnpc = mpmnpc.data(), m.melecc = melecc.data();
    m.mnpex = mnpex.data(), m.tcoord = tcoord.data(), m.nboun = nboun.data();
    m.msoiln = msoiln.data();
    m.mexgeo = mexgeo.data(), m.mgetyp = mgetyp.data(), m.tcrgeo = tcrgeo.data();
    m.mxgepr = kMxgepr;
    m.mexmat = mexmat.data(), m.matyp = matyp.data(), m.tmapa = tmapa.data();
    m.mxmapr = kMxmapr;
    m.mexecc = mexecc.data(), m.ecc = ecc.data(), m.mextra = mextra.data();
    m.rntran = rntran.data(), m.mexloc = mexloc.data(), m.zloc = zloc.data();
    m.mpmegr = mpmegr.data(), m.megr = megr.data(), m.icegr = icegr.data();
    m.mxicegpr = 40, m.mxgrup = ngroups, m.nwmegr = 2 * nel;
    m.mpile = mpile.data(), m.mel2pi = mel2pi.data();
    m.pilgeo = pilgeo.data(), m.mxpilg = kMxpilg, m.ngpsiz = 4;
    m.pil_dt = pil_dt.data(), m.mxpldt = kMxpldt;
    m.soilsu = soilsu.data(), m.soilda = soilda.data(), m.mxsoil = kMxsoil;
    m.pileopt = pileopt.data(), m.mpileopt = mpileopt.data(), m.mxpilopt = kMxpilopt;
    m.npileopt = 4;
    m.sprdmp = sprdmp.data(), m.mxsprdmp = kMxsprdmp;
    m.nelsiz = nel, m.nnpsiz = nnp, m.ngesiz = nge, m.nmasiz = nma;
    m.ntrsiz = ntr, m.necsiz = ntr, m.nlcsiz = 10, m.nwmnpc_size = 2 * nel;
    m.iaddex = 1000000;
    m.size_pile_tables(npile);
  }

  // An input node (external ID id).
  int node(int id, double x, double y, double z) {
    const double p[3] = {x, y, z};
    const int n = m.add_node(p, "TEST", 0);
    mnpex[n - 1] = id;
    return n;
  }
  // A material of type 1 (E, nu, yield, density) with external ID id.
  int steel(int id) {
    const int k = m.add_material(1, "TEST", 0);
    mexmat[k - 1] = id;
    const double v[4] = {2.1e11, 0.3, 3.55e8, 7850.0};
    for (int i = 0; i < 4; ++i) m.material(k)[i] = v[i];
    return k;
  }
  // A curve material (type 2) of (force, displacement) pairs.
  int curve(int id, std::initializer_list<double> pairs) {
    const int k = m.add_material(2, "TEST", 0);
    mexmat[k - 1] = id;
    double* c = m.material(k);
    c[7] = static_cast<double>(pairs.size() / 2);
    int i = 8;
    for (double v : pairs) c[i++] = v;
    return k;
  }
  // Soil column col: ID, format 1, mudline, D_ref, F, lambda, then the
  // layers (top, bottom, P-Y, T-Z, Q-Z IDs).
  double* soil(int col, int id, double mud, double dref, double f, double lambda,
               std::initializer_list<double> layers) {
    double* c = soilda.data() + static_cast<std::size_t>(col - 1) * kMxsoil;
    const double head[6] = {double(id), 1.0, mud, dref, f, lambda};
    for (int i = 0; i < 6; ++i) c[i] = head[i];
    int i = 6;
    for (double v : layers) c[i++] = v;
    if (col > m.nsoil) m.nsoil = col;
    return c;
  }
  // Pile-geometry column col of type 1: ID, D, T.
  double* pipe_geometry(int col, int id, double d, double t) {
    double* g = m.pile_geometry(col);
    g[0] = id, g[1] = 1.0, g[2] = d, g[3] = t;
    if (col > m.ngeo_cols) m.ngeo_cols = col;
    return g;
  }
  // Pile ip: ID, head, tip (internal nodes), soil column, material, pile-geometry column.
  std::int32_t* pile(int ip, int id, int head, int tip, int soil, int mat, int geo) {
    std::int32_t* p = m.pile(ip);
    p[0] = id, p[1] = head, p[2] = tip, p[3] = soil, p[4] = mat, p[5] = geo;
    return p;
  }
};

// Three layers below a mudline at 0 as a soil column (ID 5, format 1):
// 0 to -10 and -10 to -20 with P-Y curve 11 and T-Z curve 12, -20 to -40
// with Q-Z curve 13 besides.
inline std::vector<double> three_layers() {
  std::vector<double> col(PileModelFixture::kMxsoil, 9.9e36);
  const double v[] = {5,   1,  0.0, 1,  1,  1,   0,   -10, 11, 12, 0,
                      -10, -20, 11, 12, 0, -20, -40, 11,  12, 13};
  for (std::size_t i = 0; i < sizeof v / sizeof v[0]; ++i) col[i] = v[i];
  return col;
}

// Steel material 1, curves 11 (P-Y), 12 (T-Z), 13 (Q-Z), the three layers
// as soil column 1, pile geometry 7 (D 1.2, T 0.04) and its pipe section;
// the steel's material number.
inline int prepare_three_layers(PileModelFixture& f) {
  const int steel = f.steel(1);
  f.curve(11, {-2.0e5, -0.1, 0.0, 0.0, 1.0e5, 0.01, 2.0e5, 0.1});
  f.curve(12, {-1.0e4, -0.01, 0.0, 0.0, 1.0e4, 0.01});
  f.curve(13, {-1.0, -1.0, 0.0, 0.0, 5.0e5, 0.05});
  const std::vector<double> col = three_layers();
  std::copy(col.begin(), col.end(), f.soilda.begin());
  f.m.nsoil = 1;
  f.pipe_geometry(1, 7, 1.2, 0.04);
  f.m.add_pipe(1.2, 0.04, "TEST", 0);
  return steel;
}

}  // namespace zanto
