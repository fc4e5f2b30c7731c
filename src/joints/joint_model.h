// The model and joint tables that the joint expansion and its steps read
// and write, gathered once by the expansion from the named arrays: counts,
// record lengths and the start of every table (all numbers 1-based as
// stored). The steps receive it in place of the long lists of tables.
#pragma once

#include <cstdint>

namespace zanto {

struct JointModel {
  // Counts and record lengths.
  int nel = 0, nnp = 0, nge = 0, nma = 0, nlc = 0, njoint = 0, njntnp = 0, nshell = 0,
      nsurnp = 0;
  int mxgepr = 0, mxmapr = 0, mxhapr = 0, mxelnp = 0, mxzyb = 0, mxjntopt = 0, mxbrace = 0;
  int nconnect = 0, ngapspec = 0, ishrtcan = 0, nmaprjnt = 0;
  // Nodes and elements.
  std::int32_t *mnpex = nullptr, *nboun = nullptr, *mnelnp = nullptr, *melnp = nullptr;
  std::int32_t *melex = nullptr, *meltyp = nullptr, *melmat = nullptr, *melgeo = nullptr;
  std::int32_t *melmod = nullptr, *melimp = nullptr, *melhin = nullptr, *melloc = nullptr;
  std::int32_t *melecc = nullptr, *mnpc = nullptr, *mpmnpc = nullptr;
  double *tcoord = nullptr, *ecc = nullptr, *zloc = nullptr;
  // Geometries and materials.
  std::int32_t *mexgeo = nullptr, *mgetyp = nullptr, *mexmat = nullptr, *matyp = nullptr;
  double *tcrgeo = nullptr, *tgepa = nullptr, *tzyb = nullptr, *tmapa = nullptr,
         *thapa = nullptr, *fracpa = nullptr;
  // Joint tables.
  std::int32_t *mjntda = nullptr, *mjntopt = nullptr, *mjntform = nullptr, *mjngap = nullptr;
  std::int32_t *mjcd = nullptr, *mpmjcd = nullptr, *mptjpd = nullptr, *mptjcr = nullptr;
  double *tjpd = nullptr, *tjcr = nullptr, *usjoin = nullptr, *srsjnt = nullptr,
         *hapjnt = nullptr, *xdatajnt = nullptr, *scalejnt = nullptr;

  // Record starts (1-based numbers).
  double* mat(int m) const { return tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr; }
  double* cross(int g) const { return tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr; }
  double* prop(int g) const { return tgepa + static_cast<std::ptrdiff_t>(g - 1) * mxgepr; }
  // Node k (1-based) of element e, and the number of its nodes.
  int node_of(int e, int k) const { return mnpc[mpmnpc[e - 1] + k - 2]; }
  int node_count(int e) const { return mpmnpc[e] - mpmnpc[e - 1]; }
  // MJNTDA(j, c) and MJNTOPT(w, j).
  std::int32_t& jntda(int j, int c) const { return mjntda[(j - 1) + (c - 1) * njoint]; }
  std::int32_t& jntopt(int w, int j) const { return mjntopt[(w - 1) + (j - 1) * mxjntopt]; }
};

// Extra values per joint in XDATAJNT, and words of one USJOIN slot.
inline constexpr int kJntExtraValueRoom = 100;
inline constexpr int kJntUserSlotWords = 10;

}  // namespace zanto
