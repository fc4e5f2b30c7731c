// Test support for the classic beam element: a work array holding every
// named array that the classic beam driver reads, for a small model given as
// node points and element node lists, with one material, one geometry and a
// section-extension record in each element's parameter record. The fixture
// ClassicBeamTest sets the process-wide records the driver reads (print unit
// 6, captured by printed(); the step's load-case column 1 and load case 1)
// and restores them afterwards.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "support/terminal_capture.h"

namespace zanto {

using P3 = std::array<double, 3>;

// Section values of the model's one geometry (TGEPA slots 1-4, 7, 8).
struct BeamSection {
  double area = 1.0e-2;
  double torsion = 1.2e-4;
  double iy = 8.0e-5;
  double iz = 5.0e-5;
  double shear_z = 0.0;  // shear area paired with Iz (deflections along y)
  double shear_y = 0.0;  // shear area paired with Iy (deflections along z)
};

// Material values of the model's one material (TMAPA slots 1, 2, 3, 5).
struct BeamMaterial {
  double e = 2.1e11;
  double nu = 0.3;
  double fy = 3.55e8;
  double alpha = 1.2e-5;
  double g() const { return e / (2.0 * (1.0 + nu)); }
};

class ClassicBeamModel {
 public:
  static constexpr int kWords = 400000;
  // Record lengths of the model.
  static constexpr int kMxElRe = 70, kMxGePr = 20, kMxMaPr = 83, kMxHaPr = 31, kMxZyb = 6;
  static constexpr int kMxDnPr = 25, kMxRscp = 12, kMxTpEl = 3, kMxThPr = 5, kMxDpPr = 10;
  static constexpr int kMxElRx = 606, kMxAux = 10, kMxSrf = 10, kMxDamg = 2;
  // Position of the section extension in each element's parameter record.
  static constexpr int kExtension = 20;
  // Node transformation entries of TROT after the element frames.
  static constexpr int kNodeFrames = 2;

  // words: the size of the work array (a model of many elements needs more).
  ClassicBeamModel(const std::vector<P3>& points, const std::vector<std::vector<int>>& elements,
                   int nldcs = 1, int words = kWords)
      : points_(points), elements_(elements), mem_(std::size_t(words) / 2, 0.0), nldcs_(nldcs) {
    nel_ = static_cast<int>(elements.size());
    nnp_ = static_cast<int>(points.size());
    int nwmnpc = 0;
    for (const auto& e : elements) nwmnpc += static_cast<int>(e.size());
    const int nel = nel_, nnp = nnp_, cols = nldcs + 1;
    const struct {
      std::string_view name, type;
      int length;
    } arrays[] = {
        {"MSTRU", "IN", 610},          {"MPMNPC", "IN", nel + 1},     {"MNPC", "IN", nwmnpc},
        {"MELGEO", "IN", nel},         {"MGETYP", "IN", 1},           {"MELMAT", "IN", nel},
        {"MMFAIL", "IN", nel},         {"MELPAS", "IN", nel},         {"MFRACT", "IN", nel},
        {"MPXTRA", "IN", nel},         {"REXTRA", "RE", kMxElRx * nel},
        {"MPESEL", "IN", nel + 1},     {"ESKEL", "RE", 144 * nel},    {"MPEVEC", "IN", nel + 1},
        {"TFLE", "RE", 12 * nel},      {"DQL", "RE", 12 * nel},       {"MELECC", "IN", nwmnpc},
        {"ECC", "RE", 18},             {"MNT", "IN", nnp},
        {"TROT", "RE", 9 * (nel + kNodeFrames)},                      {"MELFIX", "IN", nwmnpc},
        {"RELPA", "RE", kMxElRe * nel}, {"TGEPA", "RE", kMxGePr},     {"TCRGEO", "DP", kMxGePr},
        {"TMAPA", "RE", kMxMaPr},      {"THAPA", "RE", kMxHaPr},      {"TZYB", "RE", kMxZyb},
        {"MCYCL", "IN", 6 * nel},      {"UL", "RE", 12 * nel},        {"UPL", "RE", 12 * nel},
        {"DLOADI", "RE", 6 * nel * cols}, {"TEMPI", "RE", kMxTpEl * nel * cols},
        {"TEMPT", "RE", kMxTpEl * nel}, {"PRESSI", "RE", nel * cols}, {"PRESST", "RE", nel},
        {"DLOADT", "RE", 6 * nel},     {"RINDEF", "RE", 12 * nel},    {"EKH", "RE", 12 * nel},
        {"BSO", "RE", 12 * nel},       {"YSO", "RE", 12 * nel},       {"DINIT", "RE", 3 * nel},
        {"DCUR", "RE", 3 * nel},       {"LAMBDA", "RE", 3 * nel},     {"TRLA", "RE", 54 * nel},
        {"TDENT", "RE", kMxDnPr * nel}, {"RSCPAR", "RE", kMxRscp * nel},
        {"MELDAMG", "IN", nel},        {"ELMDAMG", "RE", kMxDamg * nel},
        {"M_AUXELM", "IN", kMxAux * nel}, {"T_AUXELM", "RE", kMxAux * nel},
        {"MSURFIMP", "IN", kMxSrf * nel}, {"TSURFIMP", "RE", kMxSrf * nel},
        {"MIMPCT", "IN", 3 * cols},    {"TIMPCT", "RE", 7 * cols},    {"TIMPFO", "RE", 17},
        {"MLOTYP", "IN", nel * nldcs}, {"MEXLOA", "IN", nldcs + 1},   {"MELEX", "IN", nel + 1},
        {"MATDEP", "IN", kMxThPr},     {"TMPDEP", "RE", 2 * kMxDpPr}, {"MNPEX", "IN", nnp},
    };
    std::int32_t err = 0;
    DMSOPN_32(iw(), words, 140, 0, 0, err);
    ARINIT(iw(), std::span<const std::string_view>{}, 8, 130, 1, 0, err);
    EXPECT_EQ(err, 0);
    for (const auto& a : arrays) {
      std::int32_t pos = 0;
      ARBOOK(iw(), a.name, pos, a.length, "SKIP", a.type, 0, err);
      EXPECT_EQ(err, 0) << a.name;
    }
    STROPN(ia("MSTRU"), 610, 1, 1, 0, err);
    const std::pair<std::string_view, int> params[] = {
        {"NEL", nel},         {"NNP", nnp},         {"NLDCS", nldcs},     {"MXLDCS", nldcs},
        {"MXELRE", kMxElRe},  {"MXGEPR", kMxGePr},  {"MXMAPR", kMxMaPr},  {"MXHAPR", kMxHaPr},
        {"MXTPEL", kMxTpEl},  {"MXDNPR", kMxDnPr},  {"MXTHPR", kMxThPr},  {"MXDPPR", kMxDpPr},
        {"MxDamgPr", kMxDamg}, {"MxAuxElm", kMxAux}, {"MxSrfImp", kMxSrf}, {"iCCombSW", 0}};
    for (const auto& [name, value] : params) PTSTRU(ia("MSTRU"), name, value, 0, err);
    EXPECT_EQ(err, 0);
    fill();
  }

  int nel() const { return nel_; }
  int nnp() const { return nnp_; }
  std::int32_t* iw() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rw() { return mem_.data(); }

  // The first item of a named array (positions asked afresh on every call).
  std::int32_t* ia(std::string_view name) {
    std::int32_t st = 0;
    const std::int32_t pos = ARGTIP(iw(), name, 0, st);
    EXPECT_EQ(st, 0) << name;
    return iw() + (pos - 1);
  }
  double* ra(std::string_view name) {
    std::int32_t st = 0;
    const std::int32_t pos = ARGTIP(iw(), name, 0, st);
    EXPECT_EQ(st, 0) << name;
    return rw() + (pos - 1);
  }
  std::int32_t& in(std::string_view name, int k) { return ia(name)[k - 1]; }
  double& re(std::string_view name, int k) { return ra(name)[k - 1]; }
  void put(std::string_view name, int value) {
    int err = 0;
    PTSTRU(ia("MSTRU"), name, value, 0, err);
    EXPECT_EQ(err, 0) << name;
  }

  // Element e's records.
  double* relpa(int e) { return ra("RELPA") + kMxElRe * (e - 1); }
  double* eskel(int e) { return ra("ESKEL") + (in("MPESEL", e) - 1); }
  double* vec(std::string_view name, int e) { return ra(name) + (in("MPEVEC", e) - 1); }
  double* per12(std::string_view name, int e) { return ra(name) + 12 * (e - 1); }
  double* trot(int entry) { return ra("TROT") + 9 * (entry - 1); }
  double* extra(int e) { return ra("REXTRA") + kMxElRx * (in("MPXTRA", e) - 1); }
  // Element e's distributed load in load-case column c (1 the current one).
  double* dloadi(int e, int c = 1) { return ra("DLOADI") + 6 * (nel_ * (c - 1) + e - 1); }
  double* tempi(int e, int c = 1) { return ra("TEMPI") + kMxTpEl * (nel_ * (c - 1) + e - 1); }
  double* tempt(int e) { return ra("TEMPT") + kMxTpEl * (e - 1); }

  double length(int e) const {
    const P3& a = points_[elements_[e - 1][0] - 1];
    const P3& b = points_[elements_[e - 1][1] - 1];
    return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                     (b[2] - a[2]) * (b[2] - a[2]));
  }

  const BeamSection& section() const { return section_; }
  const BeamMaterial& material() const { return material_; }

  // New section and material values; the Euler loads of every two-node
  // element follow (pi^2 EI / L^2 over the element length).
  void set_section(const BeamSection& s) {
    section_ = s;
    double* g = ra("TGEPA");
    g[0] = s.area, g[1] = s.torsion, g[2] = s.iy, g[3] = s.iz, g[6] = s.shear_z,
    g[7] = s.shear_y;
    refresh_records();
  }
  void set_material(const BeamMaterial& m) {
    material_ = m;
    double* t = ra("TMAPA");
    t[0] = m.e, t[1] = m.nu, t[2] = m.fy, t[4] = m.alpha;
    refresh_records();
  }
  void set_geometry_type(int type) { in("MGETYP", 1) = type; }

  // The element frame of the two-node element e: x along the element, y
  // square to x and to global z (global y for a vertical element).
  std::array<P3, 3> frame(int e) const {
    const P3& a = points_[elements_[e - 1][0] - 1];
    const P3& b = points_[elements_[e - 1][1] - 1];
    const double l = length(e);
    const P3 ex = {(b[0] - a[0]) / l, (b[1] - a[1]) / l, (b[2] - a[2]) / l};
    const bool vertical = std::abs(ex[0]) < 1e-12 && std::abs(ex[1]) < 1e-12;
    const P3 ref = vertical ? P3{0.0, 1.0, 0.0} : P3{0.0, 0.0, 1.0};
    P3 ey = cross(ref, ex);
    const double n = std::sqrt(ey[0] * ey[0] + ey[1] * ey[1] + ey[2] * ey[2]);
    for (double& c : ey) c /= n;
    return {ex, ey, cross(ex, ey)};
  }

  static P3 cross(const P3& a, const P3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  }

 private:
  void fill() {
    int at = 1;
    for (int e = 1; e <= nel_; ++e) {
      in("MELEX", e) = 100 + e;
      in("MELMAT", e) = 1;
      in("MELGEO", e) = 1;
      in("MPMNPC", e) = at;
      in("MPESEL", e) = 144 * (e - 1) + 1;
      in("MPEVEC", e) = 12 * (e - 1) + 1;
      for (int node : elements_[e - 1]) {
        in("MNPC", at) = node;
        in("MELFIX", at) = 111111;
        ++at;
      }
      for (int k = 1; k <= 6; ++k) in("MCYCL", 6 * (e - 1) + k) = 1;
      if (elements_[e - 1].size() == 2) {
        const auto axes = frame(e);
        double* t = trot(e);
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) t[i + 3 * j] = axes[i][j];
      }
    }
    in("MPMNPC", nel_ + 1) = at;
    in("MPESEL", nel_ + 1) = 144 * nel_ + 1;
    in("MPEVEC", nel_ + 1) = 12 * nel_ + 1;
    for (int n = 1; n <= nnp_; ++n) in("MNPEX", n) = 10 + n;
    for (int c = 1; c <= nldcs_; ++c) in("MEXLOA", c) = c;
    in("MGETYP", 1) = 4;
    set_section(section_);
    set_material(material_);
  }

  void refresh_records() {
    const double pi2 = std::numbers::pi * std::numbers::pi;
    for (int e = 1; e <= nel_; ++e) {
      if (elements_[e - 1].size() != 2) continue;
      double* r = relpa(e);
      const double l = length(e);
      r[0] = l;
      r[1] = pi2 * material_.e * section_.iy / (l * l);
      r[2] = pi2 * material_.e * section_.iz / (l * l);
      r[3] = material_.e;
      r[5] = material_.fy;
      r[16] = kExtension;
    }
  }

  std::vector<P3> points_;
  std::vector<std::vector<int>> elements_;
  std::vector<double> mem_;
  int nldcs_ = 1;
  int nel_ = 0, nnp_ = 0;
  BeamSection section_;
  BeamMaterial material_;
};

// Fixture: the process-wide records the driver reads, restored afterwards.
class ClassicBeamTest : public TerminalTest {
 protected:
  void SetUp() override {
    saved_records_ = process_records();
    saved_step_ = step_iteration_state();
    unitcm().LPU = kUnitTerminalOut;
    CapacityLimits& m = maxcom();
    m.MXZYB = ClassicBeamModel::kMxZyb;
    m.MXRSCP = ClassicBeamModel::kMxRscp;
    m.MXELRX = ClassicBeamModel::kMxElRx;
    m.NEWLTY = 0;
    AnalysisSwitches& s = swtcom();
    s.ISHAPE = 2;
    s.SHFLEV = sp(0.05);
    s.EPSSOL = sp(1.0e-20);
    s.DENTSW = 1;
    s.IPRSSW = 0;
    step_iteration_state().LDCONT = 1;
    step_iteration_state().ILCOMB = 1;
  }
  void TearDown() override {
    process_records() = saved_records_;
    step_iteration_state() = saved_step_;
  }

 private:
  ProcessRecords saved_records_;
  StepIterationState saved_step_;
};

}  // namespace zanto
