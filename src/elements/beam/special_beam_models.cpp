// The special beam models that BEAM dispatches to besides the nonlinear
// beam models: model 2 (the beam replaced by a shell super-element, through
// the module's interface KMB100), model 10 (stiffness formed in global axes
// by the element kernels), and the mid-node force update of the whole
// structure.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/beam/beam_models.h"
#include "elements/beam/global_beam_kernels.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/superelement/superelement_interface.h"
#include "model/axis_transformations.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// A 256-character message line passed to the message store as an error.
void store_error(std::string_view text, int lpu) {
  std::string buffer(256, ' ');
  buffer.replace(0, text.size(), text);
  MSGSTO(lpu, -1, buffer, "Store");
}

// ---- Model 10 history record -------------------------------------------------------

constexpr int kHistoryLength = 65;
// Words 1 to 10: the record length, the start of the control block, the
// starts of the kernels' sub-records and the end mark.
constexpr std::array<double, 10> kHistoryHead = {65, 11, 41, 53, 65, 66, 66, 66, 66, 66};
constexpr int kControlWords = 10;

// Extra record of a mid-node beam (1-based positions).
constexpr int kSeg1Forces = 73, kSeg2Forces = 97;
constexpr int kSeg1Rotation = 535, kSeg2Rotation = 544;
constexpr int kSeg1Local = 121, kSeg2Local = 145;
constexpr int kExtraWordsUsed = 552;

}  // namespace

// ---- Model 2 ------------------------------------------------------------------------

void Beam21(int iel, i32* iw, double* rw, double* sk, double* fe, double* fcorr, double* kmblc,
            int& sprflag, int lpu, int& ierr) {
  const std::string instr = element_instruction(kInstrCalculateStiffness);
  std::array<double, 9> ctrl{};
  int st = 0;
  KMB100(iel, iw, rw, instr, sk, fe, fcorr, kmblc, ctrl.data(), lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN Beam21 ***");
    ierr += std::min(st, 0) - 1;
    return;
  }
  sprflag = nint(ctrl[2]) == 2 ? 1 : 0;
}

void Beam22(int iel, i32* iw, double* rw, int& nevent, double* fe, double* trot, double* fcorr,
            double* kmblc, double* upd, int lpu, int& ierr) {
  nevent = 0;
  if (upd[1] < 0.0) upd[1] = sp(1.0e-4);
  const std::string instr = element_instruction(kInstrUpdate);
  std::array<double, 9> rot{};
  std::array<double, 12> forces{};
  int st = 0;
  KMB100(iel, iw, rw, instr, rot.data(), forces.data(), fcorr, kmblc, upd, lpu, st);
  if (st != 0) {
    unit_write_line(lpu, "*** ERROR IN Beam22 ***");
    ierr += std::min(st, 0) - 1;
    return;
  }
  // The module may have moved TROT: its position is asked again.
  i32 pst = 0;
  if (double* moved = real_array_at(iw, rw, "TROT", lpu, pst); moved != nullptr) trot = moved;
  std::copy(rot.begin(), rot.end(), trot + i64{iel - 1} * 9);
  std::copy(forces.begin(), forces.end(), fe);
}

// ---- Model 10 -----------------------------------------------------------------------

void Beam_x10_0(int iel, double* hist, int lhist, i32* mnpc, i32* mpmnpc, double* tcoord,
                double* tmapa, int mxmapr, i32* melmat, double* tcrgeo, int mxgepr,
                i32* melgeo, i32* melecc, double* ecc, i32* mgetyp, double* trot, int lpu,
                int& ierr) {
  (void)tcrgeo;
  (void)mxgepr;
  // A material or geometry number below 1 names no record to read.
  if (lhist != kHistoryLength || melmat[iel - 1] < 1 || melgeo[iel - 1] < 1) {
    ierr = -1;
    store_error("*** ERROR IN Beam_x10_0 ***", lpu);
    return;
  }
  std::copy(kHistoryHead.begin(), kHistoryHead.end(), hist);

  const i32 first = mpmnpc[iel - 1];
  const i32 nodes[2] = {mnpc[first - 1], mnpc[first]};
  std::array<double, 6> x{};
  std::array<double, 6> ends{};
  std::array<double, 6> offsets{};
  for (int k = 0; k < 2; ++k) {
    const double* c = tcoord + i64{nodes[k] - 1} * 3;
    const i32 entry = melecc[first - 1 + k];
    double ex = 0.0, ey = 0.0, ez = 0.0;
    if (entry > 0) ECCXYZ(ecc + i64{entry - 1} * 9, 9, ex, ey, ez);
    const double off[3] = {ex, ey, ez};
    for (int c3 = 0; c3 < 3; ++c3) {
      x[3 * k + c3] = c[c3];
      offsets[3 * k + c3] = off[c3];
      ends[3 * k + c3] = c[c3] + off[c3];
    }
  }
  const double length = DIST2P(ends.data(), ends.data() + 3);

  std::array<double, 9> rot{};
  std::copy_n(trot + i64{iel - 1} * 9, 9, rot.begin());
  std::array<double, 5> mat{};
  std::copy_n(tmapa + i64{melmat[iel - 1] - 1} * mxmapr, 5, mat.begin());
  const i32 gtype = mgetyp[melgeo[iel - 1] - 1];

  std::array<i32, kControlWords> ctrl = {0, 1, 1, gtype, 6, 12, 0, 0, 0, 0};
  std::array<double, 1> work{};
  int st = 0;
  ELM_3001(iel, 1, 0, ctrl.data(), length, x.data(), rot.data(), offsets.data(),
           offsets.data() + 3, mat.data(), work.data(), lpu, st);
  for (int k = 0; k < kControlWords; ++k) hist[10 + k] = ctrl[static_cast<std::size_t>(k)];
  hist[20] = nodes[0];
  hist[21] = nodes[1];
  // The kernel has stored its own line; the initiation itself stands.
  if (st != 0) store_error("*** ERROR IN Beam_x10_0 ***", lpu);
}

void Beam_x10_1(int iel, double* hist, double* u_real, double* tnrot, double* sk10, double* fe,
                double* fcorr, int lpu, int& ierr) {
  (void)fcorr;
  // The control block and the node numbers must lie inside the record that
  // the initiation wrote.
  const i32 k = nint(hist[1]);
  const bool inside = k >= 1 && k + kControlWords + 1 <= kHistoryLength;
  const i32 n1 = inside ? nint(hist[k + kControlWords - 1]) : 0;
  const i32 n2 = inside ? nint(hist[k + kControlWords]) : 0;
  if (!inside || n1 < 1 || n2 < 1) {
    ierr = -1;
    store_error("*** ERROR IN Beam_x10_1 ***", lpu);
    return;
  }
  std::array<i32, kControlWords> ctrl{};
  for (int w = 0; w < kControlWords; ++w) ctrl[static_cast<std::size_t>(w)] = nint(hist[k - 1 + w]);
  std::array<double, 12> u{};
  std::array<double, 18> rot{};
  const i32 nodes[2] = {n1, n2};
  for (int n = 0; n < 2; ++n) {
    std::copy_n(u_real + i64{nodes[n] - 1} * 6, 6, u.begin() + 6 * n);
    std::copy_n(tnrot + i64{nodes[n] - 1} * 9, 9, rot.begin() + 9 * n);
  }
  std::array<double, 1> work{};
  int st = 0;
  ELM_3002(iel, 1, 1, ctrl.data(), 6, 12, u.data(), rot.data(), sk10, fe, work.data(), lpu, st);
  if (st != 0) {
    ierr = -1;
    store_error("*** ERROR IN Beam_x10_1 ***", lpu);
  }
}

// ---- Mid-node force update ----------------------------------------------------------

void UpdTfleMid(i32* iw, double* rw, int lpu, int& ierr) {
  ierr = 0;
  auto fail = [&](std::string_view detail) {
    unit_write_line(lpu, "*** ERROR IN UpdTfleMid ***");
    if (!detail.empty()) unit_write_line(lpu, detail);
    ierr = -1;
  };
  constexpr std::array<std::string_view, 12> names = {
      "MSTRU", "MELTYP", "MFRACT", "MMFAIL", "MPXTRA", "REXTRA",
      "TFLE",  "MPEVEC", "MPMNPC", "MELECC", "ECC",    "MELEX"};
  std::array<i32, names.size()> p{};
  for (std::size_t a = 0; a < names.size(); ++a) {
    i32 st = 0;
    p[a] = ARGTIP(iw, names[a], lpu, st);
    if (st != 0 || p[a] < 1) return fail("");
  }
  auto ints = [&](std::size_t a) { return iw + (p[a] - 1); };
  auto reals = [&](std::size_t a) { return rw + (p[a] - 1); };
  int st = 0;
  const int nel = GTSTRU(ints(0), "NEL", lpu, st);
  i32 ast = 0;
  const i64 rextra_length = ARSIZE(iw, "REXTRA", lpu, ast);
  if (st != 0 || ast != 0) return fail("");
  const i32* meltyp = ints(1);
  const i32* mfract = ints(2);
  const i32* mmfail = ints(3);
  const i32* mpxtra = ints(4);
  double* rextra = reals(5);
  double* tfle = reals(6);
  const i32* mpevec = ints(7);
  const i32* mpmnpc = ints(8);
  const i32* melecc = ints(9);
  const double* ecc = reals(10);
  const i32* melex = ints(11);
  const i64 mxelrx = maxcom().MXELRX;

  for (int e = 1; e <= nel; ++e) {
    const int code = std::abs(mmfail[e - 1]);
    if (meltyp[e - 1] != kElemBeam || mfract[e - 1] != 0 || code < 4 || code > 8) continue;
    const i32 record = mpxtra[e - 1];
    if (record < 1 || mxelrx < kExtraWordsUsed || record * mxelrx > rextra_length) {
      return fail(Edit("    NO EXTRA RECORD FOR THE MIDSPAN NODE OF ELEMENT")
                      .i(melex[e - 1], 8)
                      .str());
    }
    double* x = rextra + (record - 1) * mxelrx;
    const i32 first = mpmnpc[e - 1];
    const double* e1 = ecc + i64{std::max(melecc[first - 1], 1) - 1} * 9;
    const double* e2 = ecc + i64{std::max(melecc[first], 1) - 1} * 9;
    TRAFM6(0, 0, x + (kSeg1Rotation - 1), e1, e2, x + (kSeg1Forces - 1), x + (kSeg1Local - 1));
    TRAFM6(0, 0, x + (kSeg2Rotation - 1), e1, e2, x + (kSeg2Forces - 1), x + (kSeg2Local - 1));
    double* t = tfle + (mpevec[e - 1] - 1);
    std::copy_n(x + (kSeg1Local - 1), 6, t);
    std::copy_n(x + (kSeg2Local + 5), 6, t + 6);
  }
}

}  // namespace zanto
