// Grouted tubular joints (see grouted_joints.h and joint_input.h).
#include "joints/grouted_joints.h"

#include <cmath>
#include <string>

#include "base/message_store.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "input/record_processing.h"
#include "joints/joint_element_springs.h"
#include "joints/joint_input.h"
#include "joints/joint_records.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"

namespace zanto {

namespace {

constexpr int kGroutSpringType = 491;
constexpr int kGroutSetType = 3;
constexpr int kGroutCurveType = 2;
constexpr int kGroutCode = -1001;
constexpr int kGroutRowLen = 40;
// The chord utilisation the grouted-joint capacities are taken at.
constexpr double kGroutUtilisation = 0.5;

void grout_error(int lpu, std::string_view line) {
  write_line(lpu, "");
  write_line(lpu, "  *** ERROR IN JntGro ***");
  write_line(lpu, "      " + std::string(line));
}

}  // namespace

void JntGro(std::string_view rule, std::string_view type, double theta, double D, double T,
            double d, double t, double u, int lpu, double& mi, double& mo, double& p, double& ab,
            int& ierr) {
  const std::string_view r3 = rule.substr(0, 3);
  if (r3 != "MSL" && r3 != "ISO") {
    grout_error(lpu, "  Illegal Formulation :" + std::string(r3));
    ierr = -1;
    return;
  }
  const char kind = type.empty() ? ' ' : type[0];
  if (kind != 'Y' && kind != 'K' && kind != 'X') {
    grout_error(lpu, "  Illegal Joint Type  :" + std::string(1, kind));
    ierr = -1;
    return;
  }
  const double beta = d / D, gamma = D / (2.0 * T), tau = t / T, s = std::sin(theta);
  const double qbeta =
      beta < sp(0.6) ? 1.0 : sp(0.3) / (beta * (1.0 - sp(0.833) * beta));
  const double u2 = u * u;
  const double fa = 1.0 - sp(0.04914) * gamma * u2;
  const double fi = 1.0 - sp(0.07371) * gamma * u2;
  const double fo = 1.0 - sp(0.034398) * gamma * u2;
  const double ka = 2.5 * beta * gamma, ki = 1.5 * beta * gamma;
  double ko = std::sqrt(qbeta) * 1.5 * beta * gamma;
  if (kind == 'Y') ko = qbeta * 1.5 * beta * gamma;
  if (kind == 'X' && r3 == "ISO") ko = 1.5 * beta * tau / std::sqrt(qbeta);
  p = T * T * ((1.0 + 1.0 / s) / 2.0) * ka * fa / s;
  mi = T * T * d * ki * fi / s;
  mo = T * T * d * ko * fo / s;
  const double di = d - 2.0 * t;
  ab = sp(1.2) * (t > 0.0 ? (d * d - di * di) * sp(0.7853975) : 0.0);
}

void JntGro_Curves(int e, double fyb, int mxmapr, const std::int32_t* melmat, double* tmapa,
                   std::int32_t* matyp, double srsjnt, double& ab, double& p, double& mi,
                   double& mo, double dchord) {
  double pair = srsjnt, s1 = 0.0, s2 = 0.0;
  CPXPAR(pair, s1, s2, 2);
  const double r = s1 / s2;
  ab *= s2;
  p *= s2;
  mi *= s2;
  mo *= s2;
  const double fa = p * fyb, fc = ab * fyb, fi = mi * fyb, fo = mo * fyb;
  auto mat = [&](int m) { return tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr; };
  const double* set = mat(melmat[e - 1]);
  const int k1 = nint(set[0]), k2 = nint(set[1]), k5 = nint(set[4]), k6 = nint(set[5]);
  for (int k : {k1, k2, k5, k6}) matyp[k - 1] = kGroutCurveType;
  JntSprCrvAs(mat(k1), dchord, fa, fc, r, 0, 0, 0, 0);
  JntSprCrv(mat(k5), 1.0, fi, r, 0, 0, 0, 0);
  JntSprCrv(mat(k6), 1.0, fo, r, 0, 0, 0, 0);
  jnt_linear_record(mat(k2), 1000.0 * fc / dchord);
}

void Jnt_Grout00(std::int32_t* iwa, double* rwa, const std::int32_t*, const std::int32_t*,
                 int& nma, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const ModelSizes& z = sizcom();
  const int njoint = z.NJOINT, mxgepr = maxcom().MXGEPR, mxmapr = maxcom().MXMAPR;
  const int mxjntopt = m.get("MXJNTOPT"), nconnect = m.get("nConnect");
  const int nmaalloc = m.get("NmaAlloc");
  std::int32_t *mjntda = m.I("MJNTDA"), *mjntopt = m.I("MJNTOPT"), *melgrout = m.I("MELGROUT");
  std::int32_t *mjntform = m.I("MJNTFORM"), *mjcd = m.I("MJCD"), *mpmjcd = m.I("MPMJCD");
  std::int32_t *mptjpd = m.I("MPTJPD"), *melgeo = m.I("MELGEO"), *melmat = m.I("MELMAT");
  std::int32_t *matyp = m.I("MATYP"), *meltyp = m.I("MELTYP"), *mnpex = m.I("MNPEX");
  std::int32_t *melex = m.I("MELEX"), *mexmat = m.I("MEXMAT");
  double *tjpd = m.R("TJPD"), *srsjnt = m.R("SRSJNT"), *tgepa = m.R("TGEPA");
  double* tmapa = m.R("TMAPA");
  const int nma_entry = nma;
  auto stop = [&](const std::string& text) {
    MSGSTO(lpu, -1, text, "Store");
    nma = nma_entry;
    ierr = -1;
  };
  if (!m.ok()) return stop("*** ERROR IN Jnt_Grout00 ***");
  auto da = m1(mjntda, njoint);
  auto opt = m1(mjntopt, mxjntopt);
  for (int j = 1; j <= njoint; ++j) {
    const int w1 = opt(1, j), w2 = opt(2, j);
    const int c1 = da(j, 2), c2 = da(j, 3);
    const bool grouted =
        w2 == 1 || (w2 == 0 && w1 == 0 && melgrout[c1 - 1] * melgrout[c2 - 1] >= 1);
    if (!grouted) continue;
    const int m0 = mjntform[j - 1];
    const int p = mptjpd[j - 1];
    const int nb = nint(tjpd[p]), nv = nint(tjpd[p + 1]);
    const double* joint = tjpd + (p - 1 + 3 + nb + static_cast<std::ptrdiff_t>(nb) * nv);
    const double D = joint[0], T = joint[1];
    for (int k = 1; k <= nb; ++k) {
      const int i = Jnt_CnOfBrace(j, k, nconnect, mjcd, mpmjcd);
      const int e = i >= 1 ? Jnt_CnJntEl(i, mjcd, mpmjcd) : 0;
      if (e < 1) continue;
      double* prop = tgepa + static_cast<std::ptrdiff_t>(melgeo[e - 1] - 1) * mxgepr;
      const int c = nint(prop[15]);
      if (c == 0) continue;
      static constexpr const char* kTypes[] = {"Y ", "K ", "KT", "X "};
      const std::string type = c >= 1 && c <= 4 ? kTypes[c - 1] : "  ";
      double row[kGroutRowLen] = {};
      Jnt_JpdRow(j, k, row, tjpd, mptjpd);
      double mi = 0.0, mo = 0.0, pa = 0.0, ab = 0.0;
      int st = 0;
      JntGro("MSL", type, row[2], D, T, row[0], row[1], kGroutUtilisation, lpu, mi, mo, pa, ab,
             st);
      if (st != 0) {
        const int brace = nint(tjpd[p - 1 + 3 + k - 1]);
        return stop("*** ERROR IN Jnt_Grout00 ***\n    Joint ID       :" +
                    edit_i(mnpex[da(j, 1) - 1], 8) + " ,  Brace ID       :" +
                    edit_i(brace >= 1 ? melex[brace - 1] : 0, 8));
      }
      int mat = melmat[e - 1];
      if (m0 != 1) {
        const int M = nma + 1;
        if (M + 4 > nmaalloc) {
          return stop("*** ERROR IN Jnt_Grout00 ***\n    NMA Exceeded            \n"
                      "    NMA Allocated  =" +
                      edit_i(nmaalloc, 6));
        }
        matyp[M - 1] = kGroutSetType;
        melmat[e - 1] = M;
        meltyp[e - 1] = kGroutSpringType;
        double* set = tmapa + static_cast<std::ptrdiff_t>(M - 1) * mxmapr;
        const int words[6] = {M + 1, M + 4, M + 4, M + 4, M + 2, M + 3};
        for (int w = 0; w < 6; ++w) set[w] = words[w];
        for (int q = M; q <= M + 4; ++q) mexmat[q - 1] = -q;
        nma += 5;
        mat = M;
      }
      da(j, 5) = kGroutCode;
      mjntform[j - 1] = 1;
      JntGro_Curves(e, row[7], mxmapr, melmat, tmapa, matyp, srsjnt[j - 1], ab, pa, mi, mo, D);
      prop[0] = pa;
      prop[4] = mi;
      prop[5] = mo;
      tmapa[static_cast<std::ptrdiff_t>(mat - 1) * mxmapr + 9] = row[7];
    }
  }
}

}  // namespace zanto
