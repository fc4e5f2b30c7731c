// Classification of one joint connection: forces, brace classification,
// code capacities, spring materials and the connection's result record.
#include "joints/joint_connection_classification.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/views.h"
#include "input/keyword_records.h"
#include "joints/brace_classification.h"
#include "joints/capacity/joint_deformation_parameters.h"
#include "joints/capacity_drivers.h"
#include "joints/joint_records.h"
#include "joints/joint_spring_materials.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kConnCurveLen = 100;

using ConnDriver = decltype(&JntNR300);

// The capacity driver of a formulation code; nullptr for a code without one.
ConnDriver conn_driver(int code) {
  switch (code) {
    case -1: return jntAPI00;
    case -4: return JntMSL00;
    case -6: return JntNOR00;
    case -7: return JntWSD00;
    case -8: return JntISO00;
    case -9: return JntNR300;
    case -10: return JntIS200;
    case -11: return JntNR400;
    default: return nullptr;
  }
}

bool conn_code_curve(int code) { return code == -1 || code == -4 || (code <= -6 && code >= -11); }

void conn_label(std::string_view label, int value) {
  write_line(kUnitTerminalOut, std::string(label) + edit_i(value, 18));
}

// Chord forces at the joint node from the end forces of chord element c.
void conn_chord_forces(int flag, int c, int node, const std::int32_t* mpevec, const double* tfle,
                       const std::int32_t* mpmnpc, const std::int32_t* mnpc, double* out) {
  out[0] = out[1] = out[2] = 0.0;
  if (flag != 1 || c < 1) return;
  const int pos = Jnt_ElmLocNode(node, c, mpmnpc, mnpc);
  const double* f = tfle + (mpevec[c - 1] - 1);
  if (pos == 1) {
    out[0] = -f[0];
    out[1] = f[4];
    out[2] = -f[5];
  } else if (pos == 2) {
    out[0] = f[6];
    out[1] = -f[10];
    out[2] = f[11];
  }
}

}  // namespace

int Jnt_ElmLocNode(int node, int iel, const std::int32_t* mpmnpc, const std::int32_t* mnpc) {
  int found = -1;
  int count = 0;
  for (int k = mpmnpc[iel - 1]; k < mpmnpc[iel]; ++k) {
    if (mnpc[k - 1] == node) {
      count += 1;
      found = k - mpmnpc[iel - 1] + 1;
    }
  }
  return count == 1 ? found : -1;
}

void Jnt_Class(int i, int flag, const std::int32_t* mjcd, double* tjpd, const std::int32_t* mpmjcd,
               const std::int32_t* mptjpd, const std::int32_t* mpevec, const double* tfle,
               const std::int32_t* melmat, double* tmapa, std::int32_t* mptjcr, double* tjcr,
               const std::int32_t* mpmnpc, const std::int32_t* mnpc, const double* scalejnt,
               int mxmapr, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "  *** ERROR IN Jnt_Class ***");
    ierr = -1;
  };
  const std::int32_t* rec = mjcd + (mpmjcd[i - 1] - 1);
  const int j = rec[0], node = rec[1], iel = rec[2], jb = rec[3], code = rec[4];
  if (j < 1 || node < 1 || iel < 1 || jb < 1) {
    write_line(kUnitTerminalOut, " *** Error in Jnt_Class ** ");
    conn_label(" Connection no =", i);
    conn_label(" iJPD          =", j);
    conn_label(" INP           =", node);
    conn_label(" IEL           =", iel);
    conn_label(" jBrace        =", jb);
    return fail();
  }
  double* p = tjpd + (mptjpd[j - 1] - 1);
  const int nb = nint(p[1]);
  const int nv = nint(p[2]);
  double* elements = p + 3;
  double* braces = elements + nb;
  double* joint = braces + static_cast<std::ptrdiff_t>(nb) * nv;
  for (int k = 1; k <= nb; ++k) {
    const int e = nint(elements[k - 1]);
    if (e < 1) {
      write_line(kUnitTerminalOut, " *** Error in Jnt_Class ** ");
      conn_label(" Connection no =", i);
      conn_label(" iBr           =", e);
      conn_label(" iBrace        =", k);
      return fail();
    }
    braces[(k - 1) * nv + 6] = flag == 1 ? -tfle[mpevec[e - 1] - 1] : 0.0;
  }
  conn_chord_forces(flag, nint(joint[8]), node, mpevec, tfle, mpmnpc, mnpc, joint + 3);
  conn_chord_forces(flag, nint(joint[10]), node, mpevec, tfle, mpmnpc, mnpc, joint + 14);

  // Work areas sized for every entry the brace can produce.
  const int room = jnt_max_entries(nb);
  std::vector<std::int32_t> codes(2 * static_cast<size_t>(room), 0);
  std::vector<double> values(2 * static_cast<size_t>(room), 0.0);
  std::vector<double> table(static_cast<size_t>(kJntTableRows) * kJntCapacityColumns, 0.0);
  std::vector<double> curves(4 * kConnCurveLen, 0.0);
  int sign = 0, n = 0;
  int status = 0;
  JNTTYP(joint, nb, jb, braces, sign, n, codes.data(), values.data(), nv, lpu, status);
  if (status != 0) return fail();
  const ConnDriver driver = conn_driver(code);
  if (driver != nullptr && n > kJntMaxTableEntries) {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN Jnt_Class ***");
    write_line(lpu, "      Brace" + edit_i(jb, 4) + " of the joint at node" + edit_i(node, 8) +
                        " has" + edit_i(n, 4) + " classification entries; at most" +
                        edit_i(kJntMaxTableEntries, 4) + " fit the capacity table");
    ierr = -1;
    return;
  }
  if (driver != nullptr) {
    int drv = 0;
    driver(joint, braces, jb, sign, n, codes.data(), values.data(), table.data(), curves.data(),
           kConnCurveLen, nv, lpu, drv);
    if (drv != 0) {
      write_line(lpu, "");
      write_line(lpu, "  *** ERROR IN Jnt_Class ***");
      write_line(lpu, "      iConnect = " + edit_i(i, 8));
      write_line(lpu, "      jBrace   = " + edit_i(nint(elements[jb - 1]), 8));
      ierr = -1;
      return;
    }
  }
  if (conn_code_curve(code)) {
    for (int c = 0; c < 4; ++c)
      Jnt_CurveScale(curves.data() + c * kConnCurveLen, scalejnt[(i - 1) * 10 + c]);
    int st = 0;
    jnt_stifscale(jb, curves.data(), braces, nv, kConnCurveLen, lpu, st);
    if (st != 0) return fail();
    const int m = melmat[iel - 1];
    double* mat = tmapa + static_cast<std::ptrdiff_t>(m - 1) * mxmapr;
    auto material = [&](int word) {
      return tmapa + static_cast<std::ptrdiff_t>(nint(mat[word - 1]) - 1) * mxmapr;
    };
    double* k1 = material(1);
    double* k2 = material(2);
    double* k4 = material(4);
    double* k5 = material(5);
    double* k6 = material(6);
    const double* axial = curves.data() + (sign == 1 ? kConnCurveLen : 0);
    Jnt_CurveMat(axial, k1, 1.0, mxmapr, lpu, st);
    Jnt_CurveMat(curves.data() + 2 * kConnCurveLen, k5, 1.0, mxmapr, lpu, st);
    Jnt_CurveMat(curves.data() + 3 * kConnCurveLen, k6, 1.0, mxmapr, lpu, st);
    if (st != 0) return fail();
    double kt = 0.0, ks = 0.0, km = 0.0;
    Jnt_StubStiff(joint, braces, jb, nv, kt, ks, km, lpu, st);
    Jnt_LinMat(km, k2, 1.0);
    Jnt_LinMat(kt, k4, 1.0);
  }
  if (code == -1 || driver == nullptr) n = 0;

  if (i == 1) mptjcr[0] = 1;
  double* out = tjcr + (mptjcr[i - 1] - 1);
  out[0] = n;
  for (int e = 0; e < 2 * n; ++e) out[1 + e] = codes[e];
  for (int e = 0; e < 2 * n; ++e) out[1 + 2 * n + e] = values[e];
  std::copy(table.begin(), table.begin() + kJntTableRows * (n + 1), out + 1 + 4 * n);
  mptjcr[i] = mptjcr[i - 1] + jnt_result_record_size(n);
}

}  // namespace zanto
