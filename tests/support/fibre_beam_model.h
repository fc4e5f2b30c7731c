// Test support for the beam models 1, 3, 4, 5 and 6: one element from node
// 1 at the origin to node 2 at (4, 0, 0) with the arrays that its
// initiation, stiffness, update and final update read, and the calls of the
// initiation routines on it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "elements/beam/beam_models.h"

namespace zanto {

inline constexpr int kFibreBeamLpu = 6;

// One pipe element (D 0.5, wall 0.02) from the origin to (4, 0, 0); material
// 1 of type `mattype`; element temperature 20.
struct FibreBeamModel {
  using i32 = std::int32_t;
  std::vector<i32> mnpc = {1, 2};
  std::vector<i32> mpmnpc = {1, 3};
  std::vector<double> tcoord = {0, 0, 0, 4, 0, 0};
  std::vector<i32> melmat = {1}, melgeo = {1}, melecc = {0, 0}, melact = {1};
  std::vector<double> ecc = std::vector<double>(9, 0.0);
  // Gap-link words by default; elastic() gives the fibre law record.
  std::vector<double> tmapa = {3, 2.0e5, 0.5, 0, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<double> tcrgeo = {0, 0.5, 0.02, 0, 0};
  std::vector<double> tgepa = {0.03, 0.002, 0, 0, 0};
  std::vector<double> tempt = {20, 0, 0};
  std::vector<i32> matyp = {1}, mgetyp = {1}, melint = {0, 0, 0};
  std::vector<double> trot = std::vector<double>(9, 0.0);
  std::vector<double> thapa = std::vector<double>(31, 0.0);
  std::vector<double> timhst = {0};
  std::vector<i32> mexhst = {7};
  std::vector<double> hist;
  // Node motions and the stiffness and update buffers.
  std::vector<double> u_real = std::vector<double>(12, 0.0);
  std::vector<double> tnrot = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> tempi = std::vector<double>(3, 0.0);
  std::vector<i32> matdep = std::vector<i32>(4, 0);
  std::vector<double> tmpdep = std::vector<double>(4, 0.0);
  std::vector<double> sk = std::vector<double>(144, 0.0);
  std::vector<double> fe = std::vector<double>(12, 0.0);
  std::vector<double> fcorr = std::vector<double>(12, 0.0);

  int init(int model, int lhist) {
    hist.assign(static_cast<std::size_t>(lhist) + 20, 0.0);
    int ierr = 0;
    switch (model) {
      case 1:
        Beam10(1, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), melecc.data(),
               ecc.data(), tcoord.data(), 10, tmapa.data(), 5, tcrgeo.data(), tgepa.data(),
               tempt.data(), 0, melact.data(), matyp.data(), mgetyp.data(), melint.data(),
               trot.data(), thapa.data(), 31, hist.data(), lhist, kFibreBeamLpu, ierr);
        break;
      case 3:
      case 4:
      case 6: {
        auto* f = model == 3 ? &Beam30 : model == 4 ? &Beam40 : &Beam60;
        f(1, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), melecc.data(), ecc.data(),
          tcoord.data(), 10, tmapa.data(), 5, tcrgeo.data(), tgepa.data(), tempt.data(),
          matyp.data(), mgetyp.data(), melint.data(), trot.data(), thapa.data(), 31, hist.data(),
          lhist, kFibreBeamLpu, ierr);
        break;
      }
      default:
        Beam50(1, mnpc.data(), mpmnpc.data(), melmat.data(), melgeo.data(), melecc.data(),
               ecc.data(), tcoord.data(), 10, tmapa.data(), 5, tcrgeo.data(), tgepa.data(),
               tempt.data(), timhst.data(), 1, mexhst.data(), 1, matyp.data(), mgetyp.data(),
               melint.data(), trot.data(), hist.data(), lhist, kFibreBeamLpu, ierr);
        break;
    }
    return ierr;
  }
  double w(int k) const { return hist[static_cast<std::size_t>(k - 1)]; }

  // The fibre law of kind `kind` with modulus e, Poisson's ratio 0.3 and a
  // yield stress that is never reached.
  void elastic(double e, int kind = -1) {
    std::fill(tmapa.begin(), tmapa.end(), 0.0);
    tmapa[0] = e;
    tmapa[1] = 0.3;
    tmapa[2] = 1e30;
    tmapa[5] = kind;
    tmapa[6] = e;  // kind -5: the final modulus
  }
  // Stiffness ("**Calculate stiffness**") of model 1, 3, 4 or 6 as the beam
  // handler calls it: the first history word made positive first.
  int stiffness(int model, int iter) {
    hist[0] = std::abs(hist[0]);
    int ierr = 0, sprflag = 5;
    const int mt = matyp[0];
    switch (model) {
      case 1:
        Beam11(1, sk.data(), fcorr.data(), mt, tmapa.data(), mnpc.data(), mpmnpc.data(),
               u_real.data(), tnrot.data(), hist.data(), tempi.data(), fe.data(), tempt.data(),
               1, matdep.data(), tmpdep.data(), iter, sprflag, kFibreBeamLpu, ierr);
        break;
      default: {
        auto* f = model == 3 ? &Beam31 : model == 4 ? &Beam41 : &Beam61;
        f(1, sk.data(), fcorr.data(), mt, tmapa.data(), mnpc.data(), mpmnpc.data(),
          u_real.data(), tnrot.data(), hist.data(), tempi.data(), fe.data(), tempt.data(), 1,
          matdep.data(), tmpdep.data(), iter, kFibreBeamLpu, ierr);
        break;
      }
    }
    return ierr;
  }
  // Update ("**Update**") of model 1, 3, 4 or 6.
  int update(int model, int iter = 1) {
    int ierr = 0, flag = 5;
    const int mt = matyp[0];
    std::vector<double> tfle(12, 0.0);
    switch (model) {
      case 1:
      case 3:
      case 4: {
        auto* f = model == 1 ? &Beam12 : model == 3 ? &Beam32 : &Beam42;
        f(1, mt, tmapa.data(), mnpc.data(), mpmnpc.data(), u_real.data(), fe.data(), tfle.data(),
          tnrot.data(), hist.data(), tempt.data(), 1, matdep.data(), tmpdep.data(), flag, iter,
          kFibreBeamLpu, ierr);
        break;
      }
      default:
        Beam62(1, mt, tmapa.data(), mnpc.data(), mpmnpc.data(), u_real.data(), fe.data(),
               tfle.data(), tnrot.data(), hist.data(), tempt.data(), 1, matdep.data(),
               tmpdep.data(), iter, kFibreBeamLpu, ierr);
        break;
    }
    return ierr;
  }
  // The record length of the fixture's pipe (8 points, 3 stations) or bar.
  static int pipe_length(int model) { return model == 1 ? 1148 : model == 6 ? 1170 : 287; }
};

}  // namespace zanto
