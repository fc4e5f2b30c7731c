// Final update of a converged step: the final-update instruction to the
// element-layer elements, the element, node and integration-point result
// tables, the increments of the step, the plastic work of the classic beams,
// the previous-step copies from which the next step starts, and the
// end-of-step updates in their fixed order.
#include "results/final_update.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/result_tables.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/shells/shell_result_record.h"
#include "model/weld_line_stresses.h"
#include "numerics/dense_primitives.h"
#include "platform/threads.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Pieces of the step's increments for the worker threads: elements of the
// plastic work, and words of an increment.
constexpr Index kElementsPerPiece = 1024;
constexpr Index kWordsPerPiece = 16384;

// The spring types that receive the final update.
constexpr int kFinalUpdateSprings[] = {48,  49,  120, 241, 484, 485, 486,
                                       491, 494, 495, 496, 497, 498};

bool is_final_update_spring(int type) {
  return std::find(std::begin(kFinalUpdateSprings), std::end(kFinalUpdateSprings), type) !=
         std::end(kFinalUpdateSprings);
}

// Room of the element vectors handed to the handlers: 6 dofs for each of at
// most eight nodes.
constexpr int kVectorRoom = 48;

struct HandlerBuffers {
  std::array<double, kVectorRoom * kVectorRoom> matrix{};
  std::array<double, kVectorRoom> force{};
  std::array<double, kVectorRoom> correction{};
  std::array<double, 10> update_pair{};
};

HandlerBuffers& handler_buffers() {
  static HandlerBuffers b;
  return b;
}

// Final_Update in steps; every step returns false on failure.
class FinalUpdate {
 public:
  FinalUpdate(std::int32_t* iwa, double* rwa, int lpu, const FinalUpdateCalls& calls)
      : iwa_(iwa), rwa_(rwa), lpu_(lpu), c_(calls) {}
  bool run();

 private:
  std::int32_t* ints(std::string_view name) { return int_array_at(iwa_, name, lpu_, st_); }
  double* reals(std::string_view name) { return real_array_at(iwa_, rwa_, name, lpu_, st_); }
  int param(std::string_view name) { return GTSTRU(mstru_, name, lpu_, st_); }

  bool parameters();
  bool elements();
  bool result_tables();
  bool result_groups();
  bool increments();
  bool dynamic_copies();
  bool weld_lines();
  bool end_of_step();

  std::int32_t* iwa_;
  double* rwa_;
  int lpu_;
  const FinalUpdateCalls& c_;
  int st_ = 0;
  std::int32_t* mstru_ = nullptr;
  int nel_ = 0, nnp_ = 0, nxelem_ = 0, itmax_ = 0, nwevec_ = 0, mxelre_ = 0, nwmnpc_ = 0;
  int neresshl_ = 0, nereswin_ = 0, neresdmp_ = 0, neresctr_ = 0, neresice_ = 0;
  int nereszan_ = 0, mxsprdmp_ = 0, mxsprfrc_ = 0, mxelice_ = 0, mxelnp_ = 0, mxdnpr_ = 0;
  int nwtipres_ = 0, nipres_ = 0, nnpres_ = 0, idynsw_ = 0, if2s_sw_ = 0, nweldlin_ = 0;
  int if2smeth_ = 0, if2sang_ = 0, nsleepdf_ = 0, nsurfimp_ = 0, dentsw_ = 0;
  int ihinglim_ = 0, icalibsw_ = 0;
  double f2sstscl_ = 0.0;
};

bool FinalUpdate::run() {
  if (!parameters()) return false;
  if (nxelem_ != 0 && !elements()) return false;
  if (!result_tables()) return false;
  if (!result_groups()) return false;
  if (itmax_ >= 1) {
    if (!increments()) return false;
    if (idynsw_ > 0 && !dynamic_copies()) return false;
  }
  if (if2s_sw_ + nweldlin_ >= 1 && !weld_lines()) return false;
  return end_of_step();
}

bool FinalUpdate::parameters() {
  mstru_ = int_array_at(iwa_, "MSTRU", lpu_, st_);
  if (st_ != 0) return false;
  nel_ = param("NEL"), nnp_ = param("NNP"), nxelem_ = param("NXELEM");
  itmax_ = param("ITMAX"), nwevec_ = param("NWEVEC"), mxelre_ = param("MXELRE");
  nwmnpc_ = param("NWMNPC"), neresshl_ = param("nEResShl"), nereswin_ = param("nEResWin");
  neresdmp_ = param("nEResDmp"), neresctr_ = param("nEResCtr"), neresice_ = param("nEResIce");
  nereszan_ = param("nEResZan"), mxsprdmp_ = param("MxSprDmp"), mxsprfrc_ = param("MxSprFrc");
  mxelice_ = param("MxElIce"), mxelnp_ = param("MXELNP"), mxdnpr_ = param("MXDNPR");
  nwtipres_ = param("NwTipRes"), nipres_ = param("NIPRES"), nnpres_ = param("NNPRES");
  idynsw_ = param("IDYNSW"), if2s_sw_ = param("iF2S_SW"), nweldlin_ = param("nWeldLin");
  if2smeth_ = param("iF2SMeth"), if2sang_ = param("iF2SAng");
  f2sstscl_ = GTTSTR(mstru_, "F2SStScl", lpu_, st_);
  nsleepdf_ = param("nSleepDf"), nsurfimp_ = param("nSurfImp"), dentsw_ = param("DentSW");
  ihinglim_ = param("iHingLim"), icalibsw_ = param("iCalibSW");
  return st_ == 0;
}

// The final-update instruction to every active element of the element
// layer; a shell hands its results over to the result tables.
bool FinalUpdate::elements() {
  const std::string instr = element_instruction(kInstrFinalUpdate);
  HandlerBuffers& b = handler_buffers();
  for (int iel = 1; iel <= nel_; ++iel) {
    // Positions are taken afresh for every element: a handler may book.
    const std::int32_t* melmod = ints("MELMOD");
    const std::int32_t* melpas = ints("MELPAS");
    const std::int32_t* melact = ints("MELACT");
    const std::int32_t* meltyp = ints("MELTYP");
    if (st_ != 0) return false;
    const Index e = iel - 1;
    if (melmod[e] == 0 || melpas[e] == 1 || melact[e] != 0) continue;
    const int type = meltyp[e];
    int count = 0, ndof = 0;
    if (type == kElemBeam) {
      c_.BEAM(iwa_, rwa_, instr, iel, count, ndof, b.matrix.data(), b.force.data(),
              b.correction.data(), b.update_pair.data(), lpu_, st_);
    } else if (is_final_update_spring(type)) {
      c_.Spring00(iwa_, rwa_, instr, iel, count, ndof, b.matrix.data(), b.force.data(), lpu_, st_);
    } else if (type == kElemShell4 || type == kElemShell3) {
      std::vector<double>& record = ELRES_BUF();
      record.clear();
      if (type == kElemShell4) {
        c_.QuadSh(iwa_, rwa_, instr, iel, b.matrix.data(), b.force.data(), b.correction.data(),
                  lpu_, st_);
      } else {
        c_.TRISH(iwa_, rwa_, instr, iel, b.matrix.data(), b.force.data(), b.correction.data(), lpu_,
                 st_);
      }
      if (st_ != 0) return false;
      // A record that holds fewer words than its blocks claim is refused
      // rather than read beyond its end.
      if (record.size() < 2) continue;
      const long nb = std::lround(record[0]), len = std::lround(record[1]);
      if (nb < 0 || len < 0 || static_cast<long>(record.size()) < 2 + nb * len) return false;
      const std::int32_t* mpmnpc = ints("MPMNPC");
      const std::int32_t* melres = ints("MELRES");
      double* relpa = reals("RELPA");
      double* telres = reals("TELRES");
      if (st_ != 0) return false;
      Sto_ElRes(iel, record.data(), meltyp, mpmnpc, relpa, mxelre_, telres, melres, nwmnpc_,
                neresshl_, lpu_, st_);
    }
    if (st_ != 0) return false;
  }
  return true;
}

// The node and integration-point results; the node table must have as many
// columns as the shell results fill.
bool FinalUpdate::result_tables() {
  if (nnpres_ != neresshl_) return false;
  const std::int32_t* mnpc = ints("MNPC");
  const std::int32_t* mpmnpc = ints("MPMNPC");
  const double* telres = reals("TELRES");
  const std::int32_t* melnp = ints("MELNP");
  const std::int32_t* mnelnp = ints("MNELNP");
  double* tnpres = reals("TNPRES");
  if (st_ != 0) return false;
  Sto_NpRes(nnp_, mnpc, mpmnpc, telres, melnp, mnelnp, mxelnp_, nwmnpc_, tnpres, neresshl_, lpu_,
            st_);
  if (st_ != 0) return false;
  const std::int32_t* meltyp = ints("MELTYP");
  const double* relpa = reals("RELPA");
  double* tipres = reals("TIPRES");
  const std::int32_t* mptipres = ints("MPTIPRES");
  if (st_ != 0) return false;
  Sto_IpRes(nel_, meltyp, mpmnpc, relpa, mxelre_, tipres, mptipres, nwtipres_, nipres_, lpu_, st_);
  return st_ == 0;
}

// The optional result groups, each when it has columns.
bool FinalUpdate::result_groups() {
  using Filler = void (*)(int, const std::int32_t*, const std::int32_t*, const double*, int,
                          double*, const std::int32_t*, int, int, int&);
  const auto group = [&](Filler fill, std::string_view source, int width) {
    const std::int32_t* meltyp = ints("MELTYP");
    const std::int32_t* mpmnpc = ints("MPMNPC");
    const double* src = reals(source);
    double* telres = reals("TELRES");
    const std::int32_t* mperes = ints("MPERES");
    if (st_ != 0) return false;
    fill(nel_, meltyp, mpmnpc, src, width, telres, mperes, nwmnpc_, lpu_, st_);
    return st_ == 0;
  };
  if (nereswin_ >= 1) {
    const std::int32_t* meltyp = ints("MELTYP");
    const std::int32_t* mpmnpc = ints("MPMNPC");
    const std::int32_t* mel2blad = ints("MEL2BLAD");
    const std::int32_t* mptblade = ints("MPTBLADE");
    const double* tblade = reals("TBLADE");
    double* telres = reals("TELRES");
    const std::int32_t* mperes = ints("MPERES");
    if (st_ != 0) return false;
    Sto_BeamRes1(nel_, meltyp, mpmnpc, mel2blad, mptblade, tblade, telres, mperes, nwmnpc_, lpu_,
                 st_);
    if (st_ != 0) return false;
  }
  if (neresdmp_ >= 1 && !group(&Sto_ResColA, "SPRDMP", mxsprdmp_)) return false;
  if (neresctr_ >= 1 && !group(&Sto_ResColB, "SPRFRC", mxsprfrc_)) return false;
  if (neresice_ >= 1 && !group(&Sto_ResFill, "ELICEHIT", mxelice_)) return false;
  if (nereszan_ >= 1 && !group(&Sto_BeamRes2, "TDENT", mxdnpr_)) return false;
  if (neresshl_ >= 1) {
    const std::int32_t* meltyp = ints("MELTYP");
    const std::int32_t* mpmnpc = ints("MPMNPC");
    const std::int32_t* mpstra = ints("MPSTRA");
    const double* telres = reals("TELRES");
    double* elstra = reals("ELSTRA");
    if (st_ != 0) return false;
    Sto_ShellRes(nel_, meltyp, mpmnpc, neresshl_, nwmnpc_, mpstra, telres, elstra, lpu_, st_);
    if (st_ != 0) return false;
  }
  return true;
}

// The increments of the step, the plastic work and the previous-step copies.
bool FinalUpdate::increments() {
  double* u = reals("U");
  double* upre = reals("UPRE");
  double* du = reals("DU");
  double* tfle = reals("TFLE");
  double* tflpre = reals("TFLPRE");
  double* tdfle = reals("TDFLE");
  double* ul = reals("UL");
  double* ulpre = reals("ULPRE");
  double* dul = reals("DUL");
  double* upl = reals("UPL");
  double* uplpre = reals("UPLPRE");
  double* dupl = reals("DUPL");
  double* lambac = reals("LAMBAC");
  double* lambpre = reals("LAMBPRE");
  const std::int32_t* mpevec = ints("MPEVEC");
  const std::int32_t* meltyp = ints("MELTYP");
  const std::int32_t* melmod = ints("MELMOD");
  if (st_ != 0) return false;
  // The plastic work reads the previous-step values before they are
  // replaced; then each increment and its previous-step copy in one pass.
  // Both are a word's or an element's own arithmetic: they run in pieces on
  // the worker threads, the plastic work first.
  const Index nel = std::max(nel_, 0);
  const int element_pieces = static_cast<int>((nel + kElementsPerPiece - 1) / kElementsPerPiece);
  parallel_tasks(element_pieces, [&](int t) {
    const Index from = Index(t) * kElementsPerPiece;
    const Index count = std::min(kElementsPerPiece, nel - from);
    int own = 0;
    PlasWork_Upd(static_cast<int>(count), lambac + 3 * from, lambpre + 3 * from, mpevec + from,
                 tfle, tflpre, upl + 12 * from, uplpre + 12 * from, meltyp + from, melmod + from,
                 lpu_, own);
  });
  const auto step = [](const double* now, double* before, double* increment, Index n) {
    for (Index k = 0; k < n; ++k) {
      increment[k] = now[k] - before[k];
      before[k] = now[k];
    }
  };
  struct Words {
    const double* now;
    double *before, *increment;
    Index n;
  };
  const Words words[] = {{u, upre, du, 6 * Index(std::max(nnp_, 0))},
                         {tfle, tflpre, tdfle, Index(std::max(nwevec_, 0))},
                         {ul, ulpre, dul, 12 * nel},
                         {upl, uplpre, dupl, 12 * nel}};
  std::array<int, 5> first_piece{};
  for (std::size_t w = 0; w < 4; ++w) {
    first_piece[w + 1] =
        first_piece[w] + static_cast<int>((words[w].n + kWordsPerPiece - 1) / kWordsPerPiece);
  }
  parallel_tasks(first_piece[4], [&](int t) {
    std::size_t w = 0;
    while (t >= first_piece[w + 1]) ++w;
    const Words& x = words[w];
    const Index from = Index(t - first_piece[w]) * kWordsPerPiece;
    const Index count = std::min(kWordsPerPiece, x.n - from);
    step(x.now + from, x.before + from, x.increment + from, count);
  });
  CPYRVS(lambac, lambpre, 3, nel_, 0);
  return st_ == 0;
}

bool FinalUpdate::dynamic_copies() {
  arcopy_2(iwa_, "TKBCK", "TKPRE", lpu_, st_);
  if (st_ == 0) arcopy_2(iwa_, "C0DAMP", "C0DMPPRE", lpu_, st_);
  if (st_ == 0) arcopy_2(iwa_, "DYNV", "DYNVPRE", lpu_, st_);
  return st_ == 0;
}

// The shell results of an element are one row per element node, so the
// first result row of each element is its MPMNPC pointer.
bool FinalUpdate::weld_lines() {
  const std::int32_t* mpmnpc = ints("MPMNPC");
  const std::int32_t* mwlelm = optional_int_array(iwa_, "MWLELM");
  const std::int32_t* mpmwlelm = ints("MPMWLELM");
  const std::int32_t* melweld = ints("MELWELD");
  if (st_ != 0) return false;
  double* telres = optional_real_array(iwa_, rwa_, "TELRES");
  const std::size_t values =
      telres != nullptr ? static_cast<std::size_t>(ARSIZE(iwa_, "TELRES", lpu_, st_)) : 0;
  MOD_4033(nel_, mpmnpc, std::span<double>(telres, values), nwmnpc_, mwlelm, mpmwlelm, melweld,
           if2smeth_, f2sstscl_, if2sang_, lpu_, st_);
  return st_ == 0;
}

// The end-of-step updates in their order, each with a status word of its
// own: a positive status of COG000 or Strain_Update is a notice and does not
// stop the sequence; any other non-zero status is a failure.
bool FinalUpdate::end_of_step() {
  const auto notice = [](auto call) {
    int own = 0;
    call(own);
    return own >= 0;
  };
  const auto strict = [](auto call) {
    int own = 0;
    call(own);
    return own == 0;
  };
  if (!notice([&](int& w) { c_.COG000(iwa_, rwa_, lpu_, w); })) return false;
  if (!strict([&](int& w) { c_.Acc_Up00(iwa_, rwa_, lpu_, w); })) return false;
  if (!notice([&](int& w) { c_.Strain_Update(iwa_, rwa_, lpu_, w); })) return false;
  if (!strict([&](int& w) { c_.Jnt_Res00(iwa_, rwa_, lpu_, w); })) return false;
  if (!strict([&](int& w) { c_.Reac_Sto00(iwa_, rwa_, lpu_, w); })) return false;
  if (!strict([&](int& w) { c_.SoilHist_00(iwa_, rwa_, lpu_, w); })) return false;
  if (nsleepdf_ >= 1) {
    const std::int32_t* melact = ints("MELACT");
    const std::int32_t* melmod = ints("MELMOD");
    const std::int32_t* mpelhi = ints("MPELHI");
    double* elhist = reals("ELHIST");
    const std::int32_t* meltyp = ints("MELTYP");
    const double* u = reals("U");
    const std::int32_t* mnpc = ints("MNPC");
    const std::int32_t* mpmnpc = ints("MPMNPC");
    const double* trot = reals("TROT");
    if (st_ != 0) return false;
    if (!strict([&](int& w) {
          c_.SleepUpd(melact, nel_, melmod, mpelhi, elhist, meltyp, u, mnpc, mpmnpc, trot, lpu_, w);
        }))
      return false;
  }
  if (!strict([&](int& w) { c_.DamCtr_Update(iwa_, rwa_, lpu_, w); })) return false;
  if (nsurfimp_ >= 1 && !strict([&](int& w) { c_.SurfImp_Upd(iwa_, rwa_, lpu_, w); })) return false;
  if (!strict([&](int& w) { c_.X_Load(iwa_, rwa_, "U", lpu_, w); })) return false;
  if (!strict([&](int& w) { c_.Update_UL_00(iwa_, rwa_, lpu_, w); })) return false;
  if (dentsw_ != 0 && !strict([&](int& w) { c_.RsCol_Upd(iwa_, rwa_, w); })) return false;
  if (ihinglim_ >= 1 && !strict([&](int& w) { c_.Hing_Lim00(iwa_, rwa_, lpu_, w); })) return false;
  if (icalibsw_ >= 1 && !strict([&](int& w) { c_.CodCalb00(iwa_, rwa_, lpu_, w); })) return false;
  return true;
}

}  // namespace

void PlasWork_Upd(int nel, double* lambac, const double* lambpre, const std::int32_t* mpevec,
                  const double* tfle, const double* tflpre, const double* upl, const double* uplpre,
                  const std::int32_t* meltyp, const std::int32_t* melmod, int, int&) {
  for (int i = 1; i <= nel; ++i) {
    const Index e = i - 1;
    if (meltyp[e] != kElemBeam || melmod[e] != 0) continue;
    const double* f = tfle + (mpevec[e] - 1);
    const double* p = tflpre + (mpevec[e] - 1);
    const double* u = upl + 12 * e;
    const double* u0 = uplpre + 12 * e;
    double sum[2] = {0.0, 0.0};
    for (int k = 0; k < 12; ++k) {
      const double d = u[k] - u0[k];
      sum[k / 6] += std::abs(d * (f[k] + 0.5 * (f[k] - p[k])));
    }
    lambac[3 * e] = lambpre[3 * e] + sum[0];
    lambac[3 * e + 1] = lambpre[3 * e + 1] + sum[1];
  }
}

void Final_Update(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  Final_Update(iwa, rwa, lpu, ierr, FinalUpdateCalls{});
}

void Final_Update(std::int32_t* iwa, double* rwa, int lpu, int& ierr,
                  const FinalUpdateCalls& calls) {
  FinalUpdate update(iwa, rwa, lpu, calls);
  if (update.run()) return;
  write_error_in(lpu, "Final_Update");
  ierr = -1;
}

}  // namespace zanto
