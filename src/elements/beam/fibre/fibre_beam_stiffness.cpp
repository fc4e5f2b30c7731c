// Stiffness and update of the beam models 1, 3, 4 and 6: the element's
// history record handed to the section core, its results shaped to the
// model (the compression cut of the tension bar, the axial-only bar, the
// element-axes forces kept by model 6), and the correction vector of model 6
// carried to the node systems.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "elements/beam/beam_models.h"
#include "elements/beam/classic/section_interaction.h"
#include "elements/beam/fibre/fibre_beam_records.h"
#include "elements/beam/fibre/section_core.h"
#include "platform/units.h"

namespace zanto {
namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// The line is written only for a positive unit, but ierr becomes -1 either way, so silent callers
// still see the failure. Control comes back here, and each caller must return by itself.
void fibre_beam_stiffness_fail(std::string_view routine, int lpu, int& ierr) {
  if (lpu > 0) unit_write_line(lpu, error_in_line(routine));
  ierr = -1;
}

// Where the section core puts its four results.
struct FibreBeamOutputs {
  // ekt and sint are what models 1, 3 and 4 hand out as stiffness and end forces; model 6 keeps
  // only this sint, in its record.
  double* ekt;
  double* sint;
  // The second pair is what model 6 hands out as stiffness and forces. The other models give it
  // scratch space, since the core takes four destinations on each call.
  double* ekt2;
  double* sint2;
};

// The checks every routine makes first: a record that has been through a
// stiffness evaluation (word 1 positive) and that the initiation wrote.
bool fibre_beam_stiffness_record(std::string_view routine, int model, const double* hist,
                                 FibreBeamLayout& l, int lpu, int& ierr) {
  // The sign of word 1 is tested before the layout is read, so l is filled only for a record past
  // its initial state. On false the caller must use neither l nor the record.
  if (hist[0] < 0.0 || !fibre_beam_layout(hist, model, l)) {
    fibre_beam_stiffness_fail(routine, lpu, ierr);
    return false;
  }
  return true;
}

// The call of the section core common to the eight routines; returns its
// status. tempi is added to the temperatures when given (the first
// iteration of a stiffness evaluation).
int fibre_beam_stiffness_core(const FibreBeamLayout& l, int lstiff, int mattype,
                              const double* tmapa, const i32* mnpc, const i32* mpmnpc,
                              const double* u_real, const double* tnrot, double* hist,
                              const double* tempt, const double* tempi, int mxdppr,
                              const i32* matdep, const double* tmpdep, int transform, int iter,
                              const FibreBeamOutputs& out, int iel, int lpu) {
  // mpmnpc holds the 1-based position of the element's first node in mnpc, and the second node
  // follows directly. With iel = 3 and mpmnpc[2] = 5 the nodes are mnpc[4] and mnpc[5].
  const i32 first = mpmnpc[iel - 1];
  // Node numbers are widened to 64 bits because they are multiplied by 9 and 6 below, and the
  // offsets of a very large model would overflow 32 bits.
  const i64 n1 = mnpc[first - 1], n2 = mnpc[first];
  // The three element temperatures go to slots 0, 2 and 3, while slot 1 stays zero. The increments
  // below must follow the same mapping.
  std::array<double, 4> temdat = {tempt[0], 0.0, tempt[1], tempt[2]};
  if (tempi != nullptr) {
    temdat[0] += tempi[0];
    temdat[2] += tempi[1];
    temdat[3] += tempi[2];
  }
  const i32 mpmat[1] = {1};
  int st = 0;
  // The layout positions are 1-based, hence the -1 on each. The fixed offsets are record words 14
  // (length), 16 (torsion constant), 23 and 26 (eccentricities), 29 (frame), 17 and 20 (node
  // coordinates). Rotations take 9 words a node and displacements 6. The core gets both the
  // current state (ib) and the previous one (id).
  BEAM3D(0, lpu, 1, lstiff, 1, mattype, l.nip, l.ns, hist[13], hist[15], mpmat,
         hist + (l.is - 1), hist + (l.ip - 1), hist + 22, hist + 25, tmapa, temdat.data(),
         hist + 28, tnrot + 9 * (n1 - 1), tnrot + 9 * (n2 - 1), hist + 16, hist + 19,
         u_real + 6 * (n1 - 1), u_real + 6 * (n2 - 1), hist + (l.ib - 1), l.nrwmat, out.ekt,
         out.sint, out.ekt2, out.sint2, mxdppr, matdep, tmpdep, transform, iter,
         hist + (l.id - 1), st);
  // The status is not judged here: models 1, 3 and 4 pass it on in ierr, while model 6 turns any
  // nonzero value into -1 with an error line.
  return st;
}

// Components 2 to 6 and 8 to 12 := 0: only the axial end forces remain.
void fibre_beam_stiffness_axial_only(double* fe) {
  for (int i = 0; i < 12; ++i) {
    if (i != 0 && i != 6) fe[i] = 0.0;
  }
}

// The tension bar: unless its fibre law is of kind -4 or -5, compression
// (component 1 positive) is cut to one hundredth of the axial force and of
// the stiffness (sk may be null), otherwise only the axial forces remain.
void fibre_beam_stiffness_cut(const double* hist, double* fe, double* sk) {
  // Word 38 depends on the model: here it is the kind of fibre law, in models 1 and 6 the
  // transform switch, and in model 4 the elongation written by the update.
  const int kind = nint(hist[37]);
  // For these two kinds forces and stiffness stay as the core computed them, shear, torsion and
  // bending included.
  if (kind == -4 || kind == -5) return;
  // A force of exactly zero counts as tension, so an unloaded bar keeps its full stiffness.
  if (fe[0] <= 0.0) {
    fibre_beam_stiffness_axial_only(fe);
    return;
  }
  // The axial force must be saved before the fill clears it. For fe[0] = 500 the result is 5 at
  // the first end and -5 at the second, so the two ends balance.
  const double v = 0.01 * fe[0];
  std::fill_n(fe, 12, 0.0);
  fe[0] = v;
  fe[6] = -v;
  // The update passes null, as it has no stiffness to return; the forces are cut the same way in
  // both routines.
  if (sk != nullptr) {
    for (int i = 0; i < 144; ++i) sk[i] *= 0.01;
  }
}

// First iteration of a step: correction := forces of the last update minus
// the forces just computed.
void fibre_beam_stiffness_correction(const FibreBeamLayout& l, const double* hist,
                                     const double* fe, double* fcorr, int iter) {
  // In later iterations fcorr is left untouched, not zeroed.
  if (iter != 0) return;
  // A stored force of 100 against a new one of 98 gives a correction of 2. The stored vector is
  // written by the update routines alone, so repeated stiffness evaluations compare with the same
  // forces.
  for (int i = 0; i < 12; ++i) fcorr[i] = hist[l.iff - 1 + i] - fe[i];
}

void fibre_beam_stiffness_store(const FibreBeamLayout& l, double* hist, const double* fe) {
  // These forces are the reference for the next step's correction, so they must be stored after
  // any cut or axial-only shaping.
  std::copy_n(fe, 12, hist + (l.iff - 1));
}

// Stiffness of models 1, 3 and 4 (results in element axes).
void fibre_beam_stiffness_134(std::string_view routine, int model, int iel, double* sk,
                              double* fcorr, int mattype, double* tmapa, i32* mnpc, i32* mpmnpc,
                              double* u_real, double* tnrot, double* hist, double* tempi,
                              double* fe, double* tempt, int mxdppr, i32* matdep, double* tmpdep,
                              int iter, int transform, int lpu, int& ierr) {
  FibreBeamLayout l;
  // On a rejected record sk, fe and fcorr keep what the caller had in them.
  if (!fibre_beam_stiffness_record(routine, model, hist, l, lpu, ierr)) return;
  std::array<double, 144> work{};
  std::array<double, 12> wvec{};
  // The temperature increments count in iteration 0 only; later iterations and the updates use
  // tempt alone.
  ierr = fibre_beam_stiffness_core(l, 1, mattype, tmapa, mnpc, mpmnpc, u_real, tnrot, hist, tempt,
                                   iter == 0 ? tempi : nullptr, mxdppr, matdep, tmpdep, transform,
                                   iter, {sk, fe, work.data(), wvec.data()}, iel, lpu);
  // The shaping comes before the correction because the stored forces were shaped too; otherwise
  // the difference would contain the cut itself.
  if (model == 3) fibre_beam_stiffness_cut(hist, fe, sk);
  if (model == 4) fibre_beam_stiffness_axial_only(fe);
  fibre_beam_stiffness_correction(l, hist, fe, fcorr, iter);
}

// Update of models 1, 3 and 4.
void fibre_beam_stiffness_update(std::string_view routine, int model, int iel, int mattype,
                                 double* tmapa, i32* mnpc, i32* mpmnpc, double* u_real,
                                 double* fe, double* tnrot, double* hist, double* tempt,
                                 int mxdppr, i32* matdep, double* tmpdep, int iter,
                                 int transform, int lpu, int& ierr) {
  FibreBeamLayout l;
  if (!fibre_beam_stiffness_record(routine, model, hist, l, lpu, ierr)) return;
  std::array<double, 144> work{};
  std::array<double, 12> wvec{};
  // With lstiff 0 no stiffness is wanted, so both stiffness destinations share one scratch array.
  ierr = fibre_beam_stiffness_core(l, 0, mattype, tmapa, mnpc, mpmnpc, u_real, tnrot, hist, tempt,
                                   nullptr, mxdppr, matdep, tmpdep, transform, iter,
                                   {work.data(), fe, work.data(), wvec.data()}, iel, lpu);
  if (model == 3) fibre_beam_stiffness_cut(hist, fe, nullptr);
  if (model == 4) fibre_beam_stiffness_axial_only(fe);
  fibre_beam_stiffness_store(l, hist, fe);
  if (model == 4) {
    // The change of the node-to-node distance.
    const i32 first = mpmnpc[iel - 1];
    const double* u1 = u_real + 6 * i64{mnpc[first - 1] - 1};
    const double* u2 = u_real + 6 * i64{mnpc[first] - 1};
    double now = 0.0, before = 0.0;
    for (int c = 0; c < 3; ++c) {
      // Words 20 to 22 minus 17 to 19 give the initial vector between the nodes; the
      // eccentricities take no part in it.
      const double d0 = hist[19 + c] - hist[16 + c];
      const double d = d0 + u2[c] - u1[c];
      now += d * d;
      before += d0 * d0;
    }
    // Lengthening is positive. Nodes first 3 apart along x, with a relative displacement of 4
    // along y, give 5 - 3 = 2.
    hist[37] = std::sqrt(now) - std::sqrt(before);
  }
}

}  // namespace

void Beam11(int iel, double* sk, double* fcorr, int mattype, double* tmapa, i32* mnpc,
            i32* mpmnpc, double* u_real, double* tnrot, double* hist, double* tempi, double* fe,
            double* tempt, int mxdppr, i32* matdep, double* tmpdep, int iter, int& sprflag,
            int lpu, int& ierr) {
  FibreBeamLayout l;
  // The record is checked here as well as in the shared routine because word 38 is read in
  // between; on failure sprflag is not set.
  if (!fibre_beam_stiffness_record("Beam11", 1, hist, l, lpu, ierr)) return;
  // The same value goes back to the caller and into the core as its transform argument.
  sprflag = nint(hist[37]);
  fibre_beam_stiffness_134("Beam11", 1, iel, sk, fcorr, mattype, tmapa, mnpc, mpmnpc, u_real,
                           tnrot, hist, tempi, fe, tempt, mxdppr, matdep, tmpdep, iter, sprflag,
                           lpu, ierr);
}

void Beam31(int iel, double* sk, double* fcorr, int mattype, double* tmapa, i32* mnpc,
            i32* mpmnpc, double* u_real, double* tnrot, double* hist, double* tempi, double* fe,
            double* tempt, int mxdppr, i32* matdep, double* tmpdep, int iter, int lpu,
            int& ierr) {
  fibre_beam_stiffness_134("Beam31", 3, iel, sk, fcorr, mattype, tmapa, mnpc, mpmnpc, u_real,
                           tnrot, hist, tempi, fe, tempt, mxdppr, matdep, tmpdep, iter, 0, lpu,
                           ierr);
}

void Beam41(int iel, double* sk, double* fcorr, int mattype, double* tmapa, i32* mnpc,
            i32* mpmnpc, double* u_real, double* tnrot, double* hist, double* tempi, double* fe,
            double* tempt, int mxdppr, i32* matdep, double* tmpdep, int iter, int lpu,
            int& ierr) {
  fibre_beam_stiffness_134("Beam41", 4, iel, sk, fcorr, mattype, tmapa, mnpc, mpmnpc, u_real,
                           tnrot, hist, tempi, fe, tempt, mxdppr, matdep, tmpdep, iter, 0, lpu,
                           ierr);
}

void Beam61(int iel, double* sk, double* fcorr, int mattype, double* tmapa, i32* mnpc,
            i32* mpmnpc, double* u_real, double* tnrot, double* hist, double* tempi, double* fe,
            double* tempt, int mxdppr, i32* matdep, double* tmpdep, int iter, int lpu,
            int& ierr) {
  FibreBeamLayout l;
  if (!fibre_beam_stiffness_record("Beam61", 6, hist, l, lpu, ierr)) return;
  std::array<double, 144> work{};
  std::array<double, 12> local{};
  // The result pairs are swapped against models 1, 3 and 4: sk and fe take the core's second pair,
  // and local takes the first.
  const int st = fibre_beam_stiffness_core(
      l, 1, mattype, tmapa, mnpc, mpmnpc, u_real, tnrot, hist, tempt, iter == 0 ? tempi : nullptr,
      mxdppr, matdep, tmpdep, nint(hist[37]), iter, {work.data(), local.data(), sk, fe}, iel, lpu);
  // Leaving here keeps the forces of a failed evaluation out of word iE onwards and leaves fcorr
  // unchanged.
  if (st != 0) return fibre_beam_stiffness_fail("Beam61", lpu, ierr);
  std::copy(local.begin(), local.end(), hist + (l.ie - 1));
  // fe is the core's second force vector, the same one Beam62 stores, so both terms of the
  // difference refer to the same axes.
  fibre_beam_stiffness_correction(l, hist, fe, fcorr, iter);
}

void Beam12(int iel, int mattype, double* tmapa, i32* mnpc, i32* mpmnpc, double* u_real,
            double* fe, double*, double* tnrot, double* hist, double* tempt, int mxdppr,
            i32* matdep, double* tmpdep, int& sprflag, int iter, int lpu, int& ierr) {
  FibreBeamLayout l;
  if (!fibre_beam_stiffness_record("Beam12", 1, hist, l, lpu, ierr)) return;
  sprflag = nint(hist[37]);
  fibre_beam_stiffness_update("Beam12", 1, iel, mattype, tmapa, mnpc, mpmnpc, u_real, fe, tnrot,
                              hist, tempt, mxdppr, matdep, tmpdep, iter, sprflag, lpu, ierr);
}

void Beam32(int iel, int mattype, double* tmapa, i32* mnpc, i32* mpmnpc, double* u_real,
            double* fe, double*, double* tnrot, double* hist, double* tempt, int mxdppr,
            i32* matdep, double* tmpdep, int& nevent, int iter, int lpu, int& ierr) {
  // Set before the record check, so the caller gets zero even when the update fails.
  nevent = 0;
  fibre_beam_stiffness_update("Beam32", 3, iel, mattype, tmapa, mnpc, mpmnpc, u_real, fe, tnrot,
                              hist, tempt, mxdppr, matdep, tmpdep, iter, 0, lpu, ierr);
}

void Beam42(int iel, int mattype, double* tmapa, i32* mnpc, i32* mpmnpc, double* u_real,
            double* fe, double*, double* tnrot, double* hist, double* tempt, int mxdppr,
            i32* matdep, double* tmpdep, int& nevent, int iter, int lpu, int& ierr) {
  nevent = 0;
  fibre_beam_stiffness_update("Beam42", 4, iel, mattype, tmapa, mnpc, mpmnpc, u_real, fe, tnrot,
                              hist, tempt, mxdppr, matdep, tmpdep, iter, 0, lpu, ierr);
}

void Beam62(int iel, int mattype, double* tmapa, i32* mnpc, i32* mpmnpc, double* u_real,
            double* fe, double*, double* tnrot, double* hist, double* tempt, int mxdppr,
            i32* matdep, double* tmpdep, int iter, int lpu, int& ierr) {
  FibreBeamLayout l;
  if (!fibre_beam_stiffness_record("Beam62", 6, hist, l, lpu, ierr)) return;
  std::array<double, 144> work{};
  std::array<double, 12> local{};
  // The first force vector is dropped here, so the element-axes forces in the record stay those of
  // the last stiffness evaluation.
  const int st = fibre_beam_stiffness_core(
      l, 0, mattype, tmapa, mnpc, mpmnpc, u_real, tnrot, hist, tempt, nullptr, mxdppr, matdep,
      tmpdep, 0, iter, {work.data(), local.data(), work.data(), fe}, iel, lpu);
  if (st != 0) return fibre_beam_stiffness_fail("Beam62", lpu, ierr);
  fibre_beam_stiffness_store(l, hist, fe);
}

void BeamU6(int iel, double* fcorr, i32* mnpc, i32* mpmnpc, double* trot, i32* mnt, int lpu,
            int& ierr) {
  const i32 first = mpmnpc[iel - 1];
  // mnt gives each node the 1-based number of its 9-word matrix in trot.
  const int isw1 = mnt[mnpc[first - 1] - 1];
  const int isw2 = mnt[mnpc[first] - 1];
  // A number below 1 is raised to 1 for the address only, so the pointer never falls before trot;
  // RCTTRA still gets the original number.
  const double* t1 = trot + 9 * i64{std::max(isw1, 1) - 1};
  const double* t2 = trot + 9 * i64{std::max(isw2, 1) - 1};
  int st = 0;
  RCTTRA(isw1, isw2, fcorr, t1, t2, st);
  // On success ierr is not written, so the caller must have cleared it beforehand.
  if (st != 0) fibre_beam_stiffness_fail("BeamU6", lpu, ierr);
}

}  // namespace zanto
