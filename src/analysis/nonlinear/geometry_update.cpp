// Geometry and state update after an iteration: the increments of the
// solution (computed for a full load-control increment) are scaled by the
// step factor and accumulated into the totals, the coordinates move, the
// eccentricities and element y-axes turn with the nodes, and every element's
// totals (forces, loads, temperatures, pressures, material values, plastic
// surfaces) are brought up to date.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/classic_beam_hinge_update.h"
#include "analysis/nonlinear/impact_pressure_updates.h"
#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "elements/beam/classic/beam_end_forces.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/element_vector_services.h"
#include "elements/pressure_reduction.h"
#include "elements/shells/joint_flexibility.h"
#include "elements/springs/general_matrix_element.h"
#include "elements/springs/spring_curve_forces.h"
#include "model/temperature_reduction.h"
#include "numerics/dense_primitives.h"
#include "numerics/element_vector_sums.h"
#include "numerics/plastic_surface_update.h"
#include "platform/edit.h"
#include "loads/corotational_loads.h"
#include "platform/threads.h"
#include "platform/units.h"
#include "soil/spud_can.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Geometry codes of the sections.
constexpr int kGeometryUpdatePipe = 1;
constexpr int kIProfile = 2;
// Position of the extension position in the element record, and offsets of
// the records inside the extension.
constexpr int kExtensionSlot = 17;
constexpr int kGroutSection = 14;
// Words of an element record up to the end-release codes.
constexpr int kRecordWords = 19;
// The plastic tension failure mode of a beam with a mid-span point.
constexpr int kMidSpanTensionMode = 8;
// The spring kind of model 9 (its axes follow its chord unless they follow
// node rotations).
constexpr int kElemSpringKind498 = 498;
// Word of a two-node curve spring's history: its length switch.
constexpr int kLengthSwitch = 24;
// Shortest chord that gives a spring axes of its own (single precision).
constexpr double kShortestSpringChord = sp(1e-10);
// Words per chunk of the sums that the loop of the beams takes along.
constexpr Index kWordsPerChunk = 2048;
// Node rotation increments up to which no turned y-axis of some length
// loses it (see y_axis_fails).
constexpr double kSmallTurn = 1e9;

// The failure report of the lookups and of a y-axis without length.
void report_label_7000(int lpu) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("  *** ERROR IN GEONEW AT LABEL ").i(7000, 4).a(" ***"));
  unit_write_line(lpu, "   Error fetching array pointers ");
}

// v := (I + skew(theta)) v, the linearised rotation of v by theta.
void turn_linear(const double* theta, double* v) {
  const double x = v[0], y = v[1], z = v[2];
  v[0] = x - theta[2] * y + theta[1] * z;
  v[1] = theta[2] * x + y - theta[0] * z;
  v[2] = -theta[1] * x + theta[0] * y + z;
}

// The rotation matrix R (by columns) of the rotation vector theta:
// R = I + (sin a / a) K + ((1 - cos a) / a^2) K^2 with K = skew(theta),
// a = |theta|; the second factor as 2 sin^2(a/2) / a^2 keeps its accuracy
// for small angles.
void geonew_rotation(const double* theta, double* r) {
  const double a = std::sqrt(theta[0] * theta[0] + theta[1] * theta[1] + theta[2] * theta[2]);
  const double h = a > 0.0 ? std::sin(0.5 * a) / (0.5 * a) : 1.0;
  const double s = a > 0.0 ? std::sin(a) / a : 1.0;
  const double c = 0.5 * h * h;
  const double k[9] = {0.0, theta[2], -theta[1], -theta[2], 0.0, theta[0], theta[1], -theta[0], 0.0};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      double kk = 0.0;
      for (int m = 0; m < 3; ++m) kk += k[i + 3 * m] * k[m + 3 * j];
      r[i + 3 * j] = (i == j ? 1.0 : 0.0) + s * k[i + 3 * j] + c * kk;
    }
  }
}

// An eccentricity entry turned with its node by the rotation theta,
// exactly: the offset e becomes R e and keeps its length. The matrix form
// E (E theta = theta x e, by columns, e = (E23, E31, E12)) turns as
// R E R^T, which is the matrix form of R e; it is written again from R e,
// so that it stays skew. An entry in the offset form (values 4 to 9 zero)
// has its offset in values 1 to 3.
void turn_eccentricity(const double* theta, double* entry) {
  if (theta[0] == 0.0 && theta[1] == 0.0 && theta[2] == 0.0) return;
  double r[9];
  geonew_rotation(theta, r);
  double rest = 0.0;
  for (int k = 3; k < 9; ++k) rest += std::fabs(entry[k]);
  const bool offset_form = rest < 1.0e-10;
  const double e[3] = {offset_form ? entry[0] : entry[7], offset_form ? entry[1] : entry[2],
                       offset_form ? entry[2] : entry[3]};
  double t[3];
  for (int i = 0; i < 3; ++i) t[i] = r[i] * e[0] + r[i + 3] * e[1] + r[i + 6] * e[2];
  if (offset_form) {
    std::copy(t, t + 3, entry);
    return;
  }
  const double m[9] = {0.0, -t[2], t[1], t[2], 0.0, -t[0], -t[1], t[0], 0.0};
  std::copy(m, m + 9, entry);
}

// local = T global for the 3-vector v, T by columns.
void to_local(const double* t, double* v) {
  const double g[3] = {v[0], v[1], v[2]};
  for (int i = 0; i < 3; ++i) v[i] = t[i] * g[0] + t[i + 3] * g[1] + t[i + 6] * g[2];
}

bool is_one_of(int type, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), type) != codes.end();
}

class GeometryUpdate {
 public:
  GeometryUpdate(std::int32_t* iwa, double* rwa, int iter) : a_{iwa, rwa}, iter_(iter) {}

  // 0 on success, 1 on failure.
  int run();

 private:
  bool lookups();
  bool nodes_and_loads(bool later);
  bool only_beams() const;
  void words(int chunk);
  void finish_words();
  int element_loop();
  void element(int iel);
  void layer_element(int iel);
  // The end of an element's classic update.
  enum class Outcome { kDone, kAxisFailed, kSpringFailed };
  Outcome classic(int iel, bool& failed);
  int beam_run(int first, int& last);
  void beam_loads(int iel, double* uncarried);
  bool global_line_loads(int iel) const;
  bool local_line_load(int iel) const;
  void beam_material(int iel, const double* geo, bool& failed);
  bool y_axis(int iel);
  bool turned_y_axis(int iel, double* y) const;
  bool y_axis_fails(int iel) const;
  bool rotations_below(double bound) const;
  const double* beam_section(int iel) const;
  void beam_forces(int iel, const double* georec, const double* matrec, const double* tdfle);
  void half_forces(int iel, int mode, const double* georec, const double* matrec);
  void chord_stretch(int iel);

 public:
  int forces_in_new_axes();
  // The look-ups of the forces in new axes alone (nothing reported): false
  // when an array is missing; then the forces of one element at a time.
  bool prepare_new_axes();
  void new_axes_element(int iel);
  void loads_in_new_axes(int iel);

 private:
  void after_loop();

  int param(std::string_view name) const {
    int err = 0;
    const int v = GTSTRU(mstru_, name, 0, err);
    return err == 0 ? v : 0;
  }
  Index evec(int iel) const { return mpevec_[iel - 1] - 1; }
  // An element that the update passes by.
  bool skipped(int iel) const {
    return XELCLS(meltyp_[iel - 1]) == 0 || (melpas_ != nullptr && melpas_[iel - 1] != 0) ||
           (mfract_ != nullptr && mfract_[iel - 1] != 0) ||
           (melact_ != nullptr && melact_[iel - 1] != 0);
  }
  int node(int iel, int k) const { return mnpc_[mpmnpc_[iel - 1] + k - 2]; }
  double* relpa(int iel) const { return relpa_ + Index(iel - 1) * mxelre_; }
  int extension(int iel) const {
    return mxelre_ >= kExtensionSlot ? nint(relpa(iel)[kExtensionSlot - 1]) : 0;
  }

  WorkArrays a_;
  int iter_;
  int lpu_ = 0;
  bool failed_ = false;
  // Every node rotation increment of the update is at most kSmallTurn.
  bool small_turns_ = false;
  // The sums of the node, solution and element words that no element update
  // reads (totals, loads, reactions), left for the loop of the beams on the
  // worker threads: chunks of kWordsPerChunk words, done_words_ of each.
  bool words_later_ = false, words_in_loop_ = false;
  int word_chunks_ = 0;
  std::vector<char> done_words_;
  std::int32_t* mstru_ = nullptr;

  // Sizes and parameters.
  int nnp_ = 0, nel_ = 0, neq_ = 0, necc_ = 0, nldcs_ = 0;
  int mxelre_ = 0, mxgepr_ = 0, mxmapr_ = 0, mxtpel_ = 0, mxthpr_ = 0, mxdppr_ = 0;
  int mxzyb_ = 0, mxelrx_ = 0;
  int ieqcor_ = 0, ini_time_ = 0, iccombsw_ = 0, mxdamgpr_ = 0, nsurfimp_ = 0, nfdinod_ = 0;
  int mxauxelm_ = 0, npdof_ = 0, iwykod_ = 0, itflag_ = 0;
  // Step words.
  double drmin_ = 0.0, later_ = 0.0, dlam_ = 0.0;
  Index block_ = 0;  // load-case column of the increments (0-based)

  // Arrays.
  double *du_ = nullptr, *u_ = nullptr, *ures_ = nullptr, *u_real_ = nullptr, *dr_ = nullptr;
  double *dui_ = nullptr, *tcoord_ = nullptr, *cloadt_ = nullptr, *cloadi_ = nullptr;
  double *cumdlo_ = nullptr, *dloadi_ = nullptr, *dloadt_ = nullptr, *dreac_ = nullptr;
  double *reac_ = nullptr, *ecc_ = nullptr, *tdfle_ = nullptr, *tfle_ = nullptr;
  double *dul_ = nullptr, *ul_ = nullptr, *dupl_ = nullptr, *upl_ = nullptr;
  double *tempi_ = nullptr, *tempt_ = nullptr, *pressi_ = nullptr, *presst_ = nullptr;
  double *relpa_ = nullptr, *tgepa_ = nullptr, *tmapa_ = nullptr, *tmpdep_ = nullptr;
  double *elmdamg_ = nullptr, *t_auxelm_ = nullptr, *trot_ = nullptr, *yloc_ = nullptr;
  double *lambac_ = nullptr, *tzyb_ = nullptr, *yso_ = nullptr, *bso_ = nullptr;
  double *dyso_ = nullptr, *dbso_ = nullptr, *rextra_ = nullptr, *rindef_ = nullptr;
  std::int32_t *iexnp_ = nullptr, *meltyp_ = nullptr, *melpas_ = nullptr, *mfract_ = nullptr;
  std::int32_t *melact_ = nullptr, *melmod_ = nullptr, *mpevec_ = nullptr, *mpmnpc_ = nullptr;
  std::int32_t *mnpc_ = nullptr, *melgeo_ = nullptr, *mgetyp_ = nullptr, *melmat_ = nullptr;
  std::int32_t *matdep_ = nullptr, *meldamg_ = nullptr, *m_auxelm_ = nullptr;
  std::int32_t *melgrout_ = nullptr, *mlotyp_ = nullptr, *mexloa_ = nullptr;
  std::int32_t* mcomb_ = nullptr;
  std::int32_t *mmfail_ = nullptr, *mmfc_ = nullptr, *mcycl_ = nullptr, *mpxtra_ = nullptr;
  std::int32_t *melimp_ = nullptr, *mpelhi_ = nullptr;
  double* elhist_ = nullptr;
  std::int32_t *meltrans_ = nullptr, *melecc_ = nullptr;
};

bool GeometryUpdate::lookups() {
  mstru_ = a_.ints("MSTRU");
  if (mstru_ == nullptr) return false;
  nnp_ = param("NNP"), nel_ = param("NEL"), nldcs_ = param("NLDCS");
  mxelre_ = param("MXELRE"), mxgepr_ = param("MXGEPR"), mxmapr_ = param("MXMAPR");
  mxtpel_ = param("MXTPEL"), mxthpr_ = param("MXTHPR"), mxdppr_ = param("MXDPPR");
  ieqcor_ = param("IEQCOR"), ini_time_ = param("INI_TIME"), iccombsw_ = param("iCCombSW");
  mxdamgpr_ = param("MxDamgPr"), nsurfimp_ = param("nSurfImp"), nfdinod_ = param("nFdiNod");
  mxauxelm_ = param("MxAuxElm"), npdof_ = param("NPDOF"), iwykod_ = param("IWYKOD");
  neq_ = sizcom().NEQ, necc_ = sizcom().NECC;
  mxzyb_ = maxcom().MXZYB, mxelrx_ = maxcom().MXELRX;
  itflag_ = ieqcor_ + swtcom().ITMAX;

  const StepIterationState& st = step_iteration_state();
  drmin_ = st.dRMin;
  later_ = st.DRMIN0 * st.ARCFAC;
  dlam_ = iter_ == 0 ? drmin_ : later_;
  // With the load-control table exhausted there is no block LDCONT: the
  // increment of the step is the one in the first block.
  block_ = std::max(st.LDCONT, 1) - 1;

  du_ = a_.reals("DU"), u_ = a_.reals("U"), ures_ = a_.reals("URES");
  u_real_ = a_.reals("U_REAL"), dr_ = a_.reals("DR"), dui_ = a_.reals("DUI");
  tcoord_ = a_.reals("TCOORD"), cloadt_ = a_.reals("CLOADT"), cloadi_ = a_.reals("CLOADI");
  cumdlo_ = a_.reals("CUMDLO"), dloadi_ = a_.reals("DLOADI"), dloadt_ = a_.reals("DLOADT");
  dreac_ = a_.reals("DREAC"), reac_ = a_.reals("REAC"), ecc_ = a_.reals("ECC");
  tdfle_ = a_.reals("TDFLE"), tfle_ = a_.reals("TFLE"), dul_ = a_.reals("DUL");
  ul_ = a_.reals("UL"), dupl_ = a_.reals("DUPL"), upl_ = a_.reals("UPL");
  tempi_ = a_.reals("TEMPI"), tempt_ = a_.reals("TEMPT"), pressi_ = a_.reals("PRESSI");
  presst_ = a_.reals("PRESST"), relpa_ = a_.reals("RELPA"), tgepa_ = a_.reals("TGEPA");
  tmapa_ = a_.reals("TMAPA"), tmpdep_ = a_.reals("TMPDEP"), elmdamg_ = a_.reals("ELMDAMG");
  t_auxelm_ = a_.reals("T_AUXELM"), trot_ = a_.reals("TROT"), yloc_ = a_.reals("YLOC");
  lambac_ = a_.reals("LAMBAC"), tzyb_ = a_.reals("TZYB"), yso_ = a_.reals("YSO");
  bso_ = a_.reals("BSO"), dyso_ = a_.reals("DYSO"), dbso_ = a_.reals("DBSO");
  rextra_ = a_.reals("REXTRA"), rindef_ = a_.reals("RINDEF");
  iexnp_ = a_.ints("IEXNP"), meltyp_ = a_.ints("MELTYP"), melpas_ = a_.ints("MELPAS");
  mfract_ = a_.ints("MFRACT"), melact_ = a_.ints("MELACT"), melmod_ = a_.ints("MELMOD");
  mpevec_ = a_.ints("MPEVEC"), mpmnpc_ = a_.ints("MPMNPC"), mnpc_ = a_.ints("MNPC");
  melgeo_ = a_.ints("MELGEO"), mgetyp_ = a_.ints("MGETYP"), melmat_ = a_.ints("MELMAT");
  matdep_ = a_.ints("MATDEP"), meldamg_ = a_.ints("MELDAMG"), m_auxelm_ = a_.ints("M_AUXELM");
  melgrout_ = a_.ints("MELGROUT"), mlotyp_ = a_.ints("MLOTYP"), mexloa_ = a_.ints("MEXLOA");
  mcomb_ = a_.ints("MCOMB");
  mmfail_ = a_.ints("MMFAIL"), mmfc_ = a_.ints("MMFC"), mcycl_ = a_.ints("MCYCL");
  mpxtra_ = a_.ints("MPXTRA"), melimp_ = a_.ints("MELIMP"), mpelhi_ = a_.ints("MPELHI");
  elhist_ = a_.reals("ELHIST");
  meltrans_ = a_.ints("MELTRANS"), melecc_ = a_.ints("MELECC");

  // The arrays every model has.
  for (const void* p : {static_cast<const void*>(du_), static_cast<const void*>(u_),
                        static_cast<const void*>(u_real_), static_cast<const void*>(dr_),
                        static_cast<const void*>(dui_), static_cast<const void*>(tcoord_),
                        static_cast<const void*>(cloadt_), static_cast<const void*>(cloadi_),
                        static_cast<const void*>(dreac_), static_cast<const void*>(reac_),
                        static_cast<const void*>(meltyp_), static_cast<const void*>(mpmnpc_),
                        static_cast<const void*>(mnpc_)}) {
    if (p == nullptr) return false;
  }
  // And those of the element updates.
  if (nel_ >= 1) {
    for (const void* p :
         {static_cast<const void*>(tdfle_), static_cast<const void*>(tfle_),
          static_cast<const void*>(dul_), static_cast<const void*>(ul_),
          static_cast<const void*>(dupl_), static_cast<const void*>(upl_),
          static_cast<const void*>(relpa_), static_cast<const void*>(tgepa_),
          static_cast<const void*>(tmapa_), static_cast<const void*>(trot_),
          static_cast<const void*>(yloc_), static_cast<const void*>(lambac_),
          static_cast<const void*>(yso_), static_cast<const void*>(bso_),
          static_cast<const void*>(dyso_), static_cast<const void*>(dbso_),
          static_cast<const void*>(dloadi_), static_cast<const void*>(dloadt_),
          static_cast<const void*>(tempi_), static_cast<const void*>(tempt_),
          static_cast<const void*>(pressi_), static_cast<const void*>(presst_),
          static_cast<const void*>(mpevec_), static_cast<const void*>(melmod_),
          static_cast<const void*>(melgeo_), static_cast<const void*>(mgetyp_),
          static_cast<const void*>(melmat_), static_cast<const void*>(mmfc_)}) {
      if (p == nullptr) return false;
    }
  }
  return true;
}

// later: the sums that no element update reads are left to words().
bool GeometryUpdate::nodes_and_loads(bool later) {
  const Index n6 = 6 * Index(nnp_);
  words_later_ = later;
  if (later) {
    // 2. The increments the elements read; the rest in chunks.
    for (Index i = 0; i < n6; ++i) du_[i] *= drmin_;
    const Index n = n6 + neq_;
    word_chunks_ = static_cast<int>((n + kWordsPerChunk - 1) / kWordsPerChunk);
    done_words_.assign(std::size_t(word_chunks_), 0);
  } else {
    // 2, 3. Node displacements (one pass over the words; each word's sums
    // as they stand).
    const bool moves = iwykod_ < 1;
    double* ures = moves && ini_time_ == 2 ? ures_ : nullptr;
    for (Index i = 0; i < n6; ++i) {
      const double d = du_[i] * drmin_;
      du_[i] = d;
      if (moves) u_[i] += d;
      if (ures != nullptr) ures[i] += d;
      u_real_[i] += d;
    }
  }
  small_turns_ = rotations_below(kSmallTurn);

  // 4. Prescribed displacements.
  if (npdof_ >= 1) {
    double* drpd = a_.reals("DRPD");
    double* rpdis = a_.reals("RPDIS");
    if (drpd == nullptr || rpdis == nullptr) return false;
    for (Index i = 0; i < npdof_; ++i) {
      drpd[i] *= drmin_;
      rpdis[i] += drpd[i];
    }
  }

  // 5. Accumulated solution.
  if (!later)
    for (Index i = 0; i < neq_; ++i) dui_[i] += drmin_ * dr_[i];

  // 6. Coordinates follow the translations.
  if (iwykod_ < 1) {
    for (Index k = 0; k < nnp_; ++k)
      for (int c = 0; c < 3; ++c) tcoord_[3 * k + c] += du_[6 * k + c];
  }

  // 7, 8. Loads of the increment and reactions (one pass over the node
  // words; the tables of elements and of fluid nodes after them).
  if (!later) {
    for (Index i = 0; i < n6; ++i) {
      cloadt_[i] += dlam_ * cloadi_[i];
      const double r = dreac_[i] * drmin_;
      dreac_[i] = r;
      reac_[i] += r;
    }
  }
  // The elements' line-load totals before the element loop in either case:
  // the beams read them (see beam_loads).
  if (cumdlo_ != nullptr && dloadi_ != nullptr)
    for (Index i = 0; i < 6 * Index(nel_); ++i) cumdlo_[i] += dlam_ * dloadi_[i];
  if (nfdinod_ >= 1) {
    std::int32_t* mfdinod = a_.ints("MFDINOD");
    double* fdi_loat = a_.reals("FDI_LOAT");
    if (mfdinod != nullptr && fdi_loat != nullptr)
      FDITOT(nfdinod_, mfdinod, fdi_loat, cloadi_, nnp_, dlam_);
  }

  // 9. Eccentricities turn with their nodes (exactly: a linearised
  // rotation would lengthen every offset by about theta^2 / 2 a step).
  if (ecc_ != nullptr && iexnp_ != nullptr) {
    for (int i = 1; i <= necc_; ++i) {
      const int n = iexnp_[i - 1];
      if (n <= 0) continue;
      turn_eccentricity(du_ + 6 * Index(n - 1) + 3, ecc_ + 9 * Index(i - 1));
    }
  }
  return true;
}

void GeometryUpdate::layer_element(int iel) {
  // Shells, membranes and bearings of the element layer.
  if (melmod_[iel - 1] < 1) return;
  const Index t = Index(mxtpel_) * (block_ * nel_ + (iel - 1));
  const Index p = block_ * nel_ + (iel - 1);
  if (iter_ == 0) {
    ELSCAL(iel, mpmnpc_, tdfle_ + evec(iel), drmin_);
    ELMADD2(iel, mpmnpc_, tfle_ + evec(iel), tdfle_ + evec(iel));
    presst_[iel - 1] += drmin_ * pressi_[p];
    for (int k = 0; k < mxtpel_; ++k)
      tempt_[Index(mxtpel_) * (iel - 1) + k] += drmin_ * tempi_[t + k];
  } else {
    presst_[iel - 1] += later_ * pressi_[p];
  }
}

// Whether every line load the beam may carry is given in global directions:
// no load case gives it loads in element axes.
bool GeometryUpdate::global_line_loads(int iel) const {
  if (maxcom().NEWLTY != 0 || mlotyp_ == nullptr || mexloa_ == nullptr) return true;
  for (int k = 0; k < nldcs_; ++k)
    if (mlotyp_[Index(k) * nel_ + iel - 1] == 1) return false;
  return true;
}

// The element's loads of the combination are given in its own axes.
bool GeometryUpdate::local_line_load(int iel) const {
  return corotational_line_load(iel, step_iteration_state().ILCOMB, iccombsw_, maxcom().NEWLTY,
                                mlotyp_, mexloa_, mcomb_, dloadi_, nldcs_, nel_);
}

void GeometryUpdate::beam_loads(int iel, double* uncarried) {
  double load[6];
  const double* q = dloadi_ + 6 * (block_ * nel_ + (iel - 1));
  for (int i = 0; i < 6; ++i) load[i] = q[i];
  const bool local_load = local_line_load(iel);
  if (!local_load) {
    const double* t = trot_ + 9 * Index(iel - 1);
    to_local(t, load), to_local(t, load + 3);
  }
  double* dloadt = dloadt_ + 6 * Index(iel - 1);
  // The change of the load total that no force increment of the iteration
  // carries: all of it but, in the first solution, the step's increment
  // in the current axes (the load vector of the stiffness call held that).
  for (int i = 0; i < 6; ++i) uncarried[i] = -dloadt[i] - (iter_ == 0 ? drmin_ * load[i] : 0.0);
  const Index p = block_ * nel_ + (iel - 1);
  if (!local_load && cumdlo_ != nullptr && global_line_loads(iel)) {
    // A line load given in global directions keeps them while the beam
    // turns: its total in element axes is the global total (updated before
    // the element loop) turned into the element's current axes, not a sum
    // of increments each turned into the axes of its own time, which would
    // turn the load with the beam.
    const double* t = trot_ + 9 * Index(iel - 1);
    const double* total = cumdlo_ + 6 * Index(iel - 1);
    for (int i = 0; i < 6; ++i) dloadt[i] = total[i];
    to_local(t, dloadt), to_local(t, dloadt + 3);
    for (int i = 0; i < 6; ++i) load[i] = 0.0;
  }
  if (iter_ == 0) {
    for (int i = 0; i < 6; ++i) dloadt[i] += drmin_ * load[i];
    const double* ti = tempi_ + Index(mxtpel_) * p;
    double* tt = tempt_ + Index(mxtpel_) * (iel - 1);
    for (int k = 0; k < mxtpel_; ++k) tt[k] += drmin_ * ti[k];
    presst_[iel - 1] += drmin_ * pressi_[p];
  } else {
    for (int i = 0; i < 6; ++i) dloadt[i] += later_ * load[i];
    presst_[iel - 1] += later_ * pressi_[p];
  }
  // Current geometry of an I-profile whose section changes in the step.
  const int k = extension(iel);
  const int geo = melgeo_[iel - 1];
  if (mgetyp_[geo - 1] == kIProfile && k >= 1 && k + 1 + 2 * mxgepr_ <= mxelre_) {
    double* r = relpa(iel);
    if (r[k - 1] > 0.0) {
      for (int i = 0; i < mxgepr_; ++i) r[k + 1 + i] += drmin_ * r[k + 1 + mxgepr_ + i];
    }
  }
  for (int i = 0; i < 6; ++i) uncarried[i] += dloadt[i];
}

void GeometryUpdate::beam_material(int iel, const double* geo, bool& failed) {
  const int mat = melmat_[iel - 1];
  const double* m = tmapa_ + Index(mat - 1) * mxmapr_;
  const double t = tempt_[Index(mxtpel_) * (iel - 1)];
  int st = 0;
  double e = TMPRED("EMOD", t, mat, mxthpr_, mxdppr_, matdep_, tmpdep_, lpu_, st) * m[0];
  double fy = TMPRED("YIELD", t, mat, mxthpr_, mxdppr_, matdep_, tmpdep_, lpu_, st) * m[2];
  if (meldamg_ != nullptr && meldamg_[iel - 1] != 0) {
    e *= RESFAC(iel, 1, mxdamgpr_, elmdamg_, lpu_, st);
    fy *= RESFAC(iel, 2, mxdamgpr_, elmdamg_, lpu_, st);
  }
  if (st != 0) failed = true;
  if (m_auxelm_ != nullptr && mxauxelm_ >= 4 &&
      m_auxelm_[Index(iel - 1) * mxauxelm_ + 3] >= 1)
    fy *= t_auxelm_[Index(iel - 1) * mxauxelm_ + 3];
  double* r = relpa(iel);
  // A fully heat-reduced modulus has no ratio to scale by.
  if (r[3] != 0.0) {
    const double ratio = e / r[3];
    r[1] *= ratio;
    r[2] *= ratio;
  }
  r[3] = e;
  r[5] = fy;
  const int iprssw = swtcom().IPRSSW;
  if (iprssw == -22 || iprssw > 10) {
    PRESSY(iel, melgeo_, mgetyp_, 0, pressi_ + block_ * nel_, presst_, iprssw, geo, r, lpu_, st);
  }
}

// The section a classic beam's forces are formed with: its grouted
// section where it has one.
const double* GeometryUpdate::beam_section(int iel) const {
  const int k = extension(iel);
  if (melgrout_ != nullptr && melgrout_[iel - 1] >= 1 && k >= 1 &&
      k - 1 + kGroutSection + mxgepr_ <= mxelre_)
    return relpa(iel) + (k - 1) + kGroutSection;
  return tgepa_ + Index(melgeo_[iel - 1] - 1) * mxgepr_;
}

// The end forces of a classic beam from its total elastic deformation,
// the axial forces taking the increments `tdfle`.
void GeometryUpdate::beam_forces(int iel, const double* georec, const double* matrec,
                                 const double* tdfle) {
  // A record without room for the release words has no release.
  std::array<double, kRecordWords> short_record{};
  const double* record = relpa(iel);
  if (mxelre_ < kRecordWords) {
    std::copy(record, record + std::max(mxelre_, 0), short_record.begin());
    record = short_record.data();
  }
  const Index i12 = 12 * Index(iel - 1);
  double* tfle = tfle_ + evec(iel);
  BCFORC(lpu_, melimp_ != nullptr ? melimp_[iel - 1] : 0, record, georec, matrec,
         dloadt_ + 6 * Index(iel - 1), tempt_ + Index(mxtpel_) * (iel - 1), dul_ + i12,
         ul_ + i12, rindef_ + i12, dupl_ + i12, upl_ + i12, tdfle, tfle, tfle);
}

// In a run that iterates to equilibrium, a two-node spring whose axes
// follow its chord takes the chord's true change of length as its axial
// deformation: the linear increments of a turning chord lengthen it by
// about L phi^2 / 2 with no deformation to show for it. The end-2 axial
// total gets the difference, the chord measured from the moved nodes (and
// turned offsets) in the axes before the iteration, where the chord before
// it lies on the x axis.
void GeometryUpdate::chord_stretch(int iel) {
  if (itflag_ < 1 || iwykod_ >= 1 || mpmnpc_[iel] - mpmnpc_[iel - 1] < 2) return;
  if (meltrans_ != nullptr && meltrans_[iel - 1] != 0) return;
  const auto offset = [&](int k) -> std::array<double, 3> {
    const int entry = melecc_ != nullptr && ecc_ != nullptr ? melecc_[mpmnpc_[iel - 1] + k - 2] : 0;
    if (entry <= 0) return {0.0, 0.0, 0.0};
    const double* e = ecc_ + 9 * Index(entry - 1);
    return {e[7], e[2], e[3]};
  };
  const double* xa = tcoord_ + 3 * Index(node(iel, 1) - 1);
  const double* xb = tcoord_ + 3 * Index(node(iel, 2) - 1);
  const std::array<double, 3> ea = offset(1), eb = offset(2);
  double c[3];
  for (int k = 0; k < 3; ++k) c[k] = (xb[k] + eb[k]) - (xa[k] + ea[k]);
  to_local(trot_ + 9 * Index(iel - 1), c);
  double* ul = ul_ + 12 * Index(iel - 1);
  const double* dul = dul_ + 12 * Index(iel - 1);
  double before[3];
  for (int k = 0; k < 3; ++k) before[k] = c[k] - (dul[6 + k] - dul[k]);
  const double length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  const double old = std::sqrt(before[0] * before[0] + before[1] * before[1] + before[2] * before[2]);
  // A spring between coincident nodes keeps its axes.
  if (length < kShortestSpringChord || old < kShortestSpringChord) return;
  ul[6] += length - old - (dul[6] - dul[0]);
}

// The end forces of the two half elements of a classic beam with a
// mid-span point from their total elastic deformation, their axial forces
// kept: each half as a beam of half the element's length with the mid-span
// end rigid.
void GeometryUpdate::half_forces(int iel, int mode, const double* georec, const double* matrec) {
  const int record = mpxtra_ != nullptr ? mpxtra_[iel - 1] : 0;
  if (record < 1 || rextra_ == nullptr) return;
  auto x = v1(rextra_ + Index(record - 1) * mxelrx_);
  const double* r = relpa(iel);
  // (The half record of the calling thread, kept from call to call.)
  thread_local std::vector<double> half;
  half.assign(r, r + std::max(mxelre_, 0));
  if (half.size() < kRecordWords) half.resize(kRecordWords, 0.0);
  half[1] *= 4.0;
  half[2] *= 4.0;
  const std::array<double, 12> no_increment{};
  const double* upl = upl_ + 12 * Index(iel - 1);
  const double* dloadt = dloadt_ + 6 * Index(iel - 1);
  const double* tempt = tempt_ + Index(mxtpel_) * (iel - 1);
  const int impflg = melimp_ != nullptr ? melimp_[iel - 1] : 0;
  double plastic[12];
  HALFFX(mode, "Left", 4, r, half.data());
  for (int i = 0; i < 6; ++i) plastic[i] = upl[i], plastic[6 + i] = x(529 + i);
  BCFORC(lpu_, impflg, half.data(), georec, matrec, dloadt, tempt, nullptr, &x(25), &x(553),
         nullptr, plastic, no_increment.data(), &x(73), nullptr);
  HALFFX(mode, "Right", 5, r, half.data());
  for (int i = 0; i < 6; ++i) plastic[i] = 0.0, plastic[6 + i] = upl[6 + i];
  BCFORC(lpu_, impflg, half.data(), georec, matrec, dloadt, tempt, nullptr, &x(49), &x(565),
         nullptr, plastic, no_increment.data(), &x(97), nullptr);
}

// After the corotated update: the end forces of the classic beams (model 0)
// formed again from their deformation in the new axes, those of a beam
// with an elastic mid-span point in its two halves, so that the unbalance
// of the iteration is that of the geometry reached. The axial forces stay.
// (A beam whose mid-span point or ends are plastic keeps the half forces
// its update formed, turned into the new axes: its plastic state follows
// the increments of the iteration, and halves formed again from their
// turned totals leave the mid-span point out of balance with the flow, so
// that the iterations stall.)
int GeometryUpdate::forces_in_new_axes() {
  lpu_ = unitcm().LPU;
  if (!lookups()) {
    report_label_7000(lpu_);
    return 1;
  }
  if (itflag_ < 1) return 0;
  // Each beam writes only its own records: on the worker threads, the text
  // they write reported in element order.
  if (thread_count() > 1 && nel_ > 1) {
    static OrderedLoop loop;
    loop.run(
        nel_,
        [&](int iel) {
          new_axes_element(iel);
          return true;
        },
        [&](int iel) { return loop.report(iel); });
  } else {
    for (int iel = 1; iel <= nel_; ++iel) new_axes_element(iel);
  }
  return 0;
}

bool GeometryUpdate::prepare_new_axes() {
  lpu_ = unitcm().LPU;
  return lookups();
}

// The forces in new axes of element iel (nothing for an element they leave
// as it is). Writes only the element's own records.
void GeometryUpdate::new_axes_element(int iel) {
  if (meltyp_[iel - 1] != kElemBeam || melmod_[iel - 1] != 0) return;
  if ((melpas_ != nullptr && melpas_[iel - 1] != 0) ||
      (mfract_ != nullptr && mfract_[iel - 1] != 0) ||
      (melact_ != nullptr && melact_[iel - 1] != 0))
    return;
  const int mode = mmfail_ != nullptr ? std::abs(mmfail_[iel - 1]) : 0;
  const std::int32_t* points = mmfc_ + 3 * Index(iel - 1);
  const bool elastic = points[0] == 0 && points[1] == 0 && points[2] == 0;
  if (mode > 3 && (mode == kMidSpanTensionMode || !elastic)) return;
  const double* matrec = tmapa_ + Index(melmat_[iel - 1] - 1) * mxmapr_;
  if (mode > 3) {
    half_forces(iel, mode, beam_section(iel), matrec);
  } else {
    static const std::array<double, 12> no_increment{};
    beam_forces(iel, beam_section(iel), matrec, no_increment.data());
  }
}

// A classic beam's line load given in global directions, its total in the
// element's axes of the moment (after the corotated update has turned
// them): the global total turned into those axes, as the next update forms
// it. (A load given in element axes turns with the beam and stays.)
void GeometryUpdate::loads_in_new_axes(int iel) {
  if (meltyp_[iel - 1] != kElemBeam || melmod_[iel - 1] != 0 || cumdlo_ == nullptr) return;
  if (local_line_load(iel) || !global_line_loads(iel)) return;
  const double* t = trot_ + 9 * Index(iel - 1);
  double* dloadt = dloadt_ + 6 * Index(iel - 1);
  const double* total = cumdlo_ + 6 * Index(iel - 1);
  for (int i = 0; i < 6; ++i) dloadt[i] = total[i];
  to_local(t, dloadt), to_local(t, dloadt + 3);
}

// The y-axis of the element turned with its nodes (into y, 3 values) and
// made a unit vector: false when it has no length.
bool GeometryUpdate::turned_y_axis(int iel, double* y) const {
  const double* da = du_ + 6 * Index(node(iel, 1) - 1) + 3;
  const double* db = du_ + 6 * Index(node(iel, 2) - 1) + 3;
  const double theta[3] = {0.5 * (da[0] + db[0]), 0.5 * (da[1] + db[1]), 0.5 * (da[2] + db[2])};
  turn_linear(theta, y);
  if (meltyp_[iel - 1] == 49) return true;
  std::int32_t err = 0;
  NRMVEC(y, 3, 1, err);
  return err == 0;
}

bool GeometryUpdate::y_axis(int iel) { return turned_y_axis(iel, yloc_ + 3 * Index(iel - 1)); }

// The sums left by nodes_and_loads(true) of chunk `chunk` of the words:
// node words (totals, loads, reactions), then the accumulated solution, then
// the elements' line loads; each word's sums as nodes_and_loads(false) forms
// them.
void GeometryUpdate::words(int chunk) {
  const Index n6 = 6 * Index(nnp_);
  const Index from = Index(chunk) * kWordsPerChunk;
  const Index to = from + kWordsPerChunk;
  const bool moves = iwykod_ < 1;
  double* ures = moves && ini_time_ == 2 ? ures_ : nullptr;
  for (Index i = from; i < std::min(to, n6); ++i) {
    const double d = du_[i];
    if (moves) u_[i] += d;
    if (ures != nullptr) ures[i] += d;
    u_real_[i] += d;
    cloadt_[i] += dlam_ * cloadi_[i];
    const double r = dreac_[i] * drmin_;
    dreac_[i] = r;
    reac_[i] += r;
  }
  for (Index i = std::max(from, n6); i < std::min(to, n6 + neq_); ++i)
    dui_[i - n6] += drmin_ * dr_[i - n6];
}

// The chunks of words that no loop has summed yet.
void GeometryUpdate::finish_words() {
  if (!words_later_) return;
  for (int c = 0; c < word_chunks_; ++c)
    if (done_words_[std::size_t(c)] == 0) words(c);
  words_later_ = false;
}

// True when every element that the update reaches is a beam (the loop
// then runs runs of beams on the worker threads and nothing else).
bool GeometryUpdate::only_beams() const {
  for (int iel = 1; iel <= nel_; ++iel)
    if (!skipped(iel) && meltyp_[iel - 1] != kElemBeam) return false;
  return true;
}

// True when every node rotation increment (DU words 4-6) is at most
// `bound` in size (none not a number).
bool GeometryUpdate::rotations_below(double bound) const {
  for (Index k = 0; k < nnp_; ++k) {
    const double* r = du_ + 6 * k + 3;
    if (!(std::fabs(r[0]) <= bound && std::fabs(r[1]) <= bound && std::fabs(r[2]) <= bound))
      return false;
  }
  return true;
}

// True when the element's y-axis would have no length after the update
// (nothing else of the element's update changes its y-axis).
bool GeometryUpdate::y_axis_fails(int iel) const {
  const double* y = yloc_ + 3 * Index(iel - 1);
  // The axis turned by theta is y + theta x y, whose length is at least that
  // of y; with theta at most kSmallTurn the rounding of its three terms is
  // below a millionth of the length of y, so that an axis whose squared
  // length is at least 1e-100 keeps a length that no square underflows.
  if (small_turns_ && y[0] * y[0] + y[1] * y[1] + y[2] * y[2] >= 1e-100) return false;
  double copy[3] = {y[0], y[1], y[2]};
  return !turned_y_axis(iel, copy);
}

// The classic update of element iel. Writes only the element's own records;
// failed: a step failed that lets the update go on (the pass then fails).
GeometryUpdate::Outcome GeometryUpdate::classic(int iel, bool& failed) {
  const auto axis = [&] { return y_axis(iel) ? Outcome::kDone : Outcome::kAxisFailed; };
  const int type = meltyp_[iel - 1];
  const int geo = melgeo_[iel - 1];
  const int gtyp = mgetyp_[geo - 1];
  const double* georec = tgepa_ + Index(geo - 1) * mxgepr_;
  double uncarried[6] = {};
  if (type == kElemBeam) {
    beam_loads(iel, uncarried);
    georec = beam_section(iel);
  } else if (type == kElemMembrane && iter_ == 0) {
    const Index p = block_ * nel_ + (iel - 1);
    for (int c = 0; c < mxtpel_; ++c)
      tempt_[Index(mxtpel_) * (iel - 1) + c] += drmin_ * tempi_[Index(mxtpel_) * p + c];
  }
  if (type == kElemBeam) beam_material(iel, georec, failed);

  // Local increments of the element.
  double* tdfle = tdfle_ + evec(iel);
  double* tfle = tfle_ + evec(iel);
  ELSCAL(iel, mpmnpc_, tdfle, drmin_);
  const Index i12 = 12 * Index(iel - 1);
  for (Index i = 0; i < 12; ++i) {
    dul_[i12 + i] *= drmin_;
    ul_[i12 + i] += dul_[i12 + i];
    dupl_[i12 + i] *= drmin_;
    upl_[i12 + i] += dupl_[i12 + i];
  }

  // Elements of the element layer.
  if (melmod_[iel - 1] >= 1) {
    if (type != kElemMembrane && type != kElemSpringToGround) ELMADD2(iel, mpmnpc_, tfle, tdfle);
    if (type == kElemNlSpring2b || type == kElemSpringKind498) chord_stretch(iel);
    if (type == kElemBeam || type == kElemNlSpring2b) return axis();
    return Outcome::kDone;
  }

  // Plastic work of the two ends, then the forces.
  const int mode = mmfail_ != nullptr ? std::abs(mmfail_[iel - 1]) : 0;
  double* lambac = lambac_ + 3 * Index(iel - 1);
  lambac[0] += ELWORK(tfle, tdfle, dupl_ + i12);
  // (A one-node element has no second end in its force vectors.)
  if (mpmnpc_[iel] - mpmnpc_[iel - 1] >= 2)
    lambac[1] += ELWORK(tfle + 6, tdfle + 6, dupl_ + i12 + 6);
  const int mat = melmat_[iel - 1];
  const double* matrec = tmapa_ + Index(mat - 1) * mxmapr_;
  if (itflag_ < 1 || mode > 3 || type != kElemBeam) {
    ELMADD2(iel, mpmnpc_, tfle, tdfle);
  } else {
    beam_forces(iel, georec, matrec, tdfle);
  }

  // Springs from their curves.
  if (type == kElemNlSpringToGround || type == kElemNlSpring2 || type == kElemNlSpring2b) {
    int st = 0;
    // A spring that measures its length takes it from the moved nodes at
    // the first solution of a step and, in a run that iterates to
    // equilibrium, at every iteration: its force then follows the length
    // reached, not the linear increments of a turning spring.
    if (iter_ == 0 || itflag_ >= 1)
      SPRLEN(iel, elhist_, mpelhi_, mnpc_, mpmnpc_, tcoord_, dul_, ul_, meltyp_, lpu_, st);
    if (st != 0) failed = true;
    st = 0;
    // (Without its length switch a two-node spring's axial deformation
    // follows its chord all the same in a run that iterates.)
    if (type == kElemNlSpring2b && nint(elhist_[mpelhi_[iel - 1] - 1 + kLengthSwitch]) != 1)
      chord_stretch(iel);
    SPRFOR(iel, tfle, melmat_, tmapa_, mxmapr_, elhist_, mpelhi_, ul_, meldamg_, elmdamg_,
           mxdamgpr_, type, itflag_, lpu_, st);
    if (st != 0) return Outcome::kSpringFailed;
    if (type == kElemNlSpringToGround) return Outcome::kDone;
    return axis();
  }
  if (type == kElemSpringToGround || type == kElemMembrane) return Outcome::kDone;

  // Plastic surfaces of the beam's points.
  int st = 0;
  const int level_words[3] = {1, 3, 5};
  double ratios[3];
  for (int p = 0; p < 3; ++p) {
    // A cycle level outside the geometry's ratios takes the nearest one.
    int level = mcycl_ != nullptr ? mcycl_[6 * Index(iel - 1) + level_words[p] - 1] : 1;
    level = std::clamp(level, 1, std::max(mxzyb_, 1));
    ratios[p] = tzyb_ != nullptr && mxzyb_ >= 1 ? tzyb_[Index(geo - 1) * mxzyb_ + level - 1] : 1.0;
  }
  const std::int32_t* mmfc = mmfc_ + 3 * Index(iel - 1);
  if (mode < 4) {
    SUROF(tfle, drmin_, ratios[0], mode, mmfc[0], dbso_ + i12, dyso_ + i12, gtyp, bso_ + i12,
          yso_ + i12, st);
    if (st == 0)
      SUROF(tfle + 6, drmin_, ratios[1], mode, mmfc[1], dbso_ + i12 + 6, dyso_ + i12 + 6, gtyp,
            bso_ + i12 + 6, yso_ + i12 + 6, st);
  } else {
    MidSpanBeam b;
    b.mode = mode;
    b.impflg = melimp_ != nullptr ? melimp_[iel - 1] : 0;
    b.itflag = itflag_;
    b.drmin = drmin_;
    b.gtyp = gtyp;
    b.mxelre = mxelre_;
    b.relpa = relpa(iel);
    b.geo = georec;
    b.mat = matrec;
    b.dloadt = dloadt_ + 6 * Index(iel - 1);
    b.tempt = tempt_ + Index(mxtpel_) * (iel - 1);
    b.upl = upl_ + i12;
    b.load_change = uncarried;
    const int record = mpxtra_ != nullptr ? mpxtra_[iel - 1] : 0;
    if (record < 1 || rextra_ == nullptr) {
      st = -1;
    } else {
      b.rextra = rextra_ + Index(record - 1) * mxelrx_;
      b.lambac = lambac;
      b.mmfc = mmfc;
      b.ratios = ratios;
      b.yso = yso_ + i12, b.bso = bso_ + i12, b.dyso = dyso_ + i12, b.dbso = dbso_ + i12;
      midspan_beam_update(b, lpu_, st);
    }
  }
  if (st != 0) {
    unit_write_line(lpu_, "*** GEONEW : ERROR RETURN FROM  SUROF ***");
    failed = true;
    return Outcome::kDone;
  }
  return axis();
}

// The run of beams from `first` on (elements that the update skips may
// stand between them) updated on the worker threads, then their text and
// failures reported in element order. A beam whose y-axis would have no
// length ends the run before it and is updated on this thread (where its
// update ends the loop), so that no beam after it is updated, as on one
// thread. last: the run's last element. 0, or 1 when the update ends.
int GeometryUpdate::beam_run(int first, int& last) {
  struct Run {
    std::vector<int> iel;
    std::vector<Outcome> outcome;
    std::vector<char> failed;
    OrderedLoop loop;
  };
  static Run run;
  collect_run(
      first, nel_, std::size_t(nel_),
      [&](int e) { return meltyp_[e - 1] == kElemBeam && !y_axis_fails(e); },
      [&](int e) { return skipped(e); }, run.iel, last);
  if (run.iel.empty()) {
    // The first beam's y-axis would have no length: on this thread.
    const Outcome o = classic(first, failed_);
    if (o == Outcome::kAxisFailed) report_label_7000(lpu_);
    return o == Outcome::kDone ? 0 : 1;
  }
  const int n = static_cast<int>(run.iel.size());
  run.outcome.assign(std::size_t(n), Outcome::kDone);
  run.failed.assign(std::size_t(n), 0);
  // The chunks of words left for the loop, after the beams (first run only).
  const int chunks = words_later_ && !words_in_loop_ ? word_chunks_ : 0;
  words_in_loop_ = true;
  const bool ok = run.loop.run(
      n + chunks,
      [&](int k) {
        if (k > n) {
          words(k - n - 1);
          done_words_[std::size_t(k - n - 1)] = 1;
          return true;
        }
        const std::size_t j = std::size_t(k - 1);
        bool failed = false;
        run.outcome[j] = classic(run.iel[j], failed);
        run.failed[j] = failed ? 1 : 0;
        return true;
      },
      [&](int k) {
        if (k > n) return run.loop.report(k);
        const std::size_t j = std::size_t(k - 1);
        run.loop.report(k);
        if (run.failed[j] != 0) failed_ = true;
        if (run.outcome[j] == Outcome::kAxisFailed) report_label_7000(lpu_);
        return run.outcome[j] == Outcome::kDone;
      });
  return ok ? 0 : 1;
}

void GeometryUpdate::after_loop() {
  const StepIterationState& st = step_iteration_state();
  // 1. Energy of a ship impact.
  if (swtcom().IMPCSW == 1 && iter_ == 0) {
    std::int32_t* mimpct = a_.ints("MIMPCT");
    double* timpct = a_.reals("TIMPCT");
    double* timpfo = a_.reals("TIMPFO");
    double* tdent = a_.reals("TDENT");
    const double* tshpch = a_.reals("TSHPCH");
    const double* mloadr = a_.reals("MLOADR");
    int status = -1;
    if (mimpct != nullptr && timpct != nullptr && timpfo != nullptr) {
      const std::int32_t* c = mimpct + 3 * block_;
      const int e = c[0], p = c[1];
      if (e >= 1 && e <= nel_) {
        const int geo = melgeo_[e - 1];
        const int state = p >= 1 && p <= 3 ? mmfc_[3 * Index(e - 1) + p - 1] : 0;
        const double* surf = (state == 0 ? yso_ : bso_) + 12 * Index(e - 1);
        const int which = state == 0 ? 2 : 3;
        const double ratio = tzyb_ != nullptr && mxzyb_ >= which
                                 ? tzyb_[Index(geo - 1) * mxzyb_ + which - 1]
                                 : 1.0;
        const double dload =
            mloadr != nullptr && st.ILDENT >= 1 ? mloadr[5 * Index(st.ILDENT - 1)]
                                                : st.load_increment;
        const int mxdnpr = maxcom().MXDNPR;
        status = 0;
        IMNRGY(tfle_ + evec(e), relpa(e), tgepa_ + Index(geo - 1) * mxgepr_,
               tdent != nullptr ? tdent + Index(e - 1) * mxdnpr : nullptr, surf, ratio, dload,
               mgetyp_[geo - 1], c, timpct + 7 * block_, tshpch, timpfo, status);
      }
    }
    if (status != 0) {
      unit_write_line(lpu_, "*** GEONEW : ERROR RETURN FROM  IMNRGY ***");
      failed_ = true;
    }
  }
  // 2. Pressure extension of pipe beams.
  if (swtcom().IPRSSW > 0) {
    int status = 0;
    PRSEXT(swtcom().IPRSSW, pressi_, presst_, nel_, relpa_, mxelre_, meltyp_, melgeo_, mgetyp_,
           melmat_, mxthpr_, mxdppr_, matdep_, tmpdep_, tempt_, lpu_, status);
    if (status != 0) failed_ = true;
  }
}

int GeometryUpdate::run() {
  lpu_ = unitcm().LPU;
  if (!lookups()) {
    report_label_7000(lpu_);
    return 1;
  }
  // With worker threads and nothing but beams, the sums of the words that
  // no beam update reads are formed by the workers with the beams.
  const bool later = thread_count() > 1 && npdof_ < 1 && nel_ > 1 && only_beams();
  if (!nodes_and_loads(later)) {
    report_label_7000(lpu_);
    return 1;
  }
  const int rc = element_loop();
  finish_words();
  if (rc != 0) return rc;

  after_loop();
  // 3. Loads of surface impacts.
  if (nsurfimp_ >= 1) {
    int st = 0;
    SurfImp_Loa2(a_.iwa, a_.rwa, lpu_, st);
    if (st != 0) {
      report_label_7000(lpu_);
      return 1;
    }
  }
  return failed_ ? 1 : 0;
}

// 10. Element loop: 0, or 1 when it ends at a failing element. Runs of
// beams are updated on the worker threads (each writes only its own
// records), their text and failures reported in element order.
int GeometryUpdate::element_loop() {
  const bool threads = thread_count() > 1;
  for (int iel = 1; iel <= nel_; ++iel) {
    const int type = meltyp_[iel - 1];
    if (skipped(iel)) continue;
    if (threads && type == kElemBeam) {
      if (beam_run(iel, iel) != 0) return 1;
      continue;
    }
    int st = 0;
    switch (type) {
      case kElemJointFlex: {
        SHELL(a_.iwa, a_.rwa, element_instruction("**Return Transformed Data**"), iel, 0, 0,
              tfle_ + evec(iel), nullptr, lpu_, st);
        if (st != 0) failed_ = true;
        break;
      }
      case kElemGeneralMatrix: {
        int ndof = 0;
        double buf[1] = {drmin_};
        GEMAEL(a_.iwa, a_.rwa, element_instruction(kInstrUpdateTotals), iel, swtcom().ITMAX, ndof,
               nullptr, buf, lpu_, st);
        if (st != 0) failed_ = true;
        break;
      }
      case kElemSpudCan: {
        int w1 = iter_, w2 = 0;
        double w3 = drmin_;
        SPUCEL(a_.iwa, a_.rwa, element_instruction(kInstrUpdateTotals), iel, w1, w2, w3, nullptr,
               lpu_, st);
        if (st != 0) failed_ = true;
        break;
      }
      default:
        if (is_one_of(type, {24, 25, 112, 120, 241, 495})) {
          layer_element(iel);
        } else if (is_one_of(type, {9, 15, 18, 48, 49, 491, 484, 485, 486, 494, 496, 497, 498})) {
          // A y-axis without length ends the update; a failing spring curve
          // has printed its own report.
          const Outcome o = classic(iel, failed_);
          if (o == Outcome::kAxisFailed) report_label_7000(lpu_);
          if (o != Outcome::kDone) return 1;
        }
        break;
    }
  }
  return 0;
}

}  // namespace

void GEONEW(std::int32_t* iwa, double* rwa, int& ierr, int iter) {
  // The first update of a step: no value of the classic beams' sections is
  // pending from an earlier one (see classic_beam_hinge_refresh).
  if (iter == 0) classic_beam_hinge_forget_pending();
  ierr = GeometryUpdate(iwa, rwa, iter).run();
}

void beam_forces_in_new_axes(std::int32_t* iwa, double* rwa, int& ierr) {
  ierr = GeometryUpdate(iwa, rwa, 0).forces_in_new_axes();
}

BeamForcesInNewAxes::BeamForcesInNewAxes(std::int32_t* iwa, double* rwa) {
  auto* update = new GeometryUpdate(iwa, rwa, 0);
  state_ = update;
  ready_ = update->prepare_new_axes();
}

BeamForcesInNewAxes::~BeamForcesInNewAxes() { delete static_cast<GeometryUpdate*>(state_); }

void BeamForcesInNewAxes::element(int iel) {
  static_cast<GeometryUpdate*>(state_)->new_axes_element(iel);
}

void BeamForcesInNewAxes::loads(int iel) {
  static_cast<GeometryUpdate*>(state_)->loads_in_new_axes(iel);
}

}  // namespace zanto
