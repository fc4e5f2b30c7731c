// The joint-capacity input PROJNT and its check for almost parallel braces.
#include "joints/joint_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_store.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/pointer_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "model/searches_and_tables.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Extra values of one joint in XDATAJNT, and words of one USJOIN slot.
constexpr int kJntExtraValues = 100;
constexpr int kJntSlotWords = 10;
// HAPJNT: six pairs (a, b), then the same twelve values again.
constexpr int kJntPlasValues = 12;

// The arrays and counts of the joint input.
struct JointInputTables {
  const double* rwa;
  const std::int32_t* ifirst;
  const std::int32_t* ilast;
  int nnp, nel, nge, nma, njoint, mxhapr, isurf1, mxjntopt, iverdefs, mxbrace;
  const std::int32_t* mnpex;
  const std::int32_t* melex;
  const std::int32_t* mexgeo;
  const std::int32_t* mexmat;
  const std::int32_t* mnpc;
  const std::int32_t* mpmnpc;
  const double* tcoord;
  std::int32_t* mjntda;    // (NJOINT, 5)
  std::int32_t* mjntopt;   // (MXJNTOPT, NJOINT)
  std::int32_t* mjntform;  // NJOINT
  double* xdatajnt;        // (100, NJOINT)
  double* usjoin;          // (10 MxBrace, NJOINT)
  double* srsjnt;          // NJOINT pairs of single-precision reals
  double* hapjnt;          // (MXHAPR, NJOINT)
};

// The error report of PROJNT: the trace, then the keyword line and the
// detail lines of the message.
class JntInputError {
 public:
  JntInputError(int lpu, int& ierr) : lpu_(lpu), ierr_(ierr) {}
  // The trace alone.
  void trace() const {
    write_line(lpu_, "");
    write_line(lpu_, "  *** ERROR IN PROJNT ***");
    ierr_ = -1;
  }
  // The trace and one message: the keyword line and up to two label lines
  // with an integer in 10 columns (an empty label ends the message).
  void message(std::string_view keyword, std::string_view label1, std::int64_t v1,
               std::string_view label2 = {}, std::int64_t v2 = 0) const {
    trace();
    write_line(lpu_, "");
    write_line(lpu_, quote_read_line(keyword));
    write_line(lpu_, int_line("   " + std::string(label1), v1));
    if (!label2.empty()) write_line(lpu_, int_line("   " + std::string(label2), v2));
  }
  // The line and file where value k of record r was read (nothing when not
  // known).
  void place(const InputRecord& r, int k) const {
    const std::string where = record_place_line(r.pos, k);
    if (!where.empty()) write_line(lpu_, where);
  }
  // The trace and a message line of its own text.
  void line(std::string_view keyword, const std::string& text) const {
    trace();
    write_line(lpu_, "");
    write_line(lpu_, quote_read_line(keyword));
    write_line(lpu_, text);
  }

 private:
  int lpu_;
  int& ierr_;
};

// How often `node` occurs in the node list of element e; -1 when the element
// has no nodes.
int jnt_connection(int node, int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  const int first = mpmnpc[e - 1], last = mpmnpc[e] - 1;
  if (last < first) return -1;
  int count = 0;
  for (int k = first; k <= last; ++k) count += mnpc[k - 1] == node ? 1 : 0;
  return count;
}

// The joint whose node is the external node `ext`; 0 when none.
int jnt_of_external_node(const JointInputTables& t, int ext) {
  const int node = ext >= 1 ? IPOSIN(ext, t.mnpex, t.nnp) : 0;
  if (node == 0) return 0;
  for (int j = 1; j <= t.njoint; ++j) {
    if (m1(t.mjntda, t.njoint)(j, 1) == node) return j;
  }
  return 0;
}

// The code-dependent data of joint j from its record r (user joints -3,
// user springs -101, extra values of codes -4 and -6 to -11); false after a
// reported failure.
bool jnt_code_data(const JointInputTables& t, int j, int node, int code, const InputRecord& r,
                   const JntInputError& err) {
  constexpr std::string_view kKey = "CHJOINT";
  const int n = r.n();
  const int usjoin_rows = kJntSlotWords * t.mxbrace;
  auto slot = [&](int s, int w) -> double& {
    return t.usjoin[static_cast<std::size_t>(j - 1) * usjoin_rows + kJntSlotWords * (s - 1) + w -
                    1];
  };
  auto missing = [&]() {
    err.message(kKey, "Data missing for USER-defined joint number: ", j);
    return false;
  };
  auto too_many_braces = [&](int nb) {
    err.message(kKey, "Too many braces                          : ", nb,
                "Max available                            : ", t.mxbrace);
    return false;
  };
  // The internal number of a brace of the record, connected to the node; 0
  // after a reported failure.
  auto brace = [&](int ext) {
    const int e = IPOSIN(ext, t.melex, t.nel);
    if (e == 0) {
      err.message(kKey, "Incorrect brace at USER-joint number     : ", j,
                  "Input brace element  (external no)       : ", ext);
      return 0;
    }
    if (jnt_connection(node, e, t.mnpc, t.mpmnpc) < 1) {
      err.message(kKey, "Element number                        : ", ext,
                  "is not connected to node number       : ", t.mnpex[node - 1]);
      return 0;
    }
    return e;
  };
  if (code == -4 || (code <= -6 && code >= -11)) {
    const int extra = n - 5;
    if (extra > kJntExtraValues) {
      err.message(kKey, "Too many values for joint specification : ", j,
                  "Values given (at most 100)              : ", extra);
      return false;
    }
    for (int k = 1; k <= extra; ++k)
      t.xdatajnt[static_cast<std::size_t>(j - 1) * kJntExtraValues + k - 1] = r.v(5 + k);
    return true;
  }
  if (code == -3) {
    if (n <= 5) return missing();
    const int nb = r.iv(11);
    if (nb > t.mxbrace) return too_many_braces(nb);
    if (n < 5 * nb + 11) return missing();
    for (int s = 1; s <= nb; ++s) {
      const int at = 11 + 5 * (s - 1);
      const int e = brace(r.iv(at + 1));
      if (e == 0) return false;
      slot(s, 1) = e;
      for (int k = 1; k <= 5; ++k) slot(s, 1 + k) = r.v(5 + k);
      for (int k = 1; k <= 4; ++k) slot(s, 6 + k) = r.v(at + 1 + k);
    }
    return true;
  }
  if (code == -101) {
    if (n <= 5) return missing();
    const int nb = r.iv(6);
    if (nb > t.mxbrace) return too_many_braces(nb);
    if (n - 6 < 2 * nb) return missing();
    for (int s = 1; s <= nb; ++s) {
      const int e = brace(r.iv(6 + 2 * s - 1));
      if (e == 0) return false;
      const int mat_ext = r.iv(6 + 2 * s);
      const int mat = mat_ext >= 1 ? IPOSIN(mat_ext, t.mexmat, t.nma) : 0;
      if (mat == 0) {
        err.message(kKey, "Incorrect Material for joint specification: ", j,
                    "Input material number (external no)       : ", mat_ext);
        return false;
      }
      slot(s, 1) = e;
      slot(s, 2) = 3.0;
      slot(s, 3) = mat;
    }
  }
  return true;
}

// One "CHJOINT" record: joint j. False after a reported failure; `parallel`
// counts joints with almost parallel braces.
bool jnt_record(const JointInputTables& t, int j, const InputRecord& r, int& parallel, int lpu,
                const JntInputError& err) {
  constexpr std::string_view kKey = "CHJOINT";
  const int n = r.n();
  auto mjntda = m1(t.mjntda, t.njoint);
  auto mjntopt = m1(t.mjntopt, t.mxjntopt);
  int code = t.iverdefs >= 860 ? -11 : -1;
  if (n >= 5) {
    code = r.iv(5);
    mjntopt(1, j) = 1;
    // The joint rules are the codes -1 to -11 and -101; any other value
    // would leave the joint without a rule.
    if (!(r.v(5) == code && ((code <= -1 && code >= -11) || code == -101))) {
      err.message(kKey, "Illegal joint code (-1 to -11, -101)  : ", code,
                  "Input node number (external no)       : ", r.iv(1));
      err.place(r, 5);
      return false;
    }
    // The rule "ULM" is a name without a capacity formulation: its joints
    // would get neither capacities nor spring curves (a joint element of no
    // stiffness, singular equations at the first step), so it is refused here.
    if (code == -5) {
      err.message(kKey, "Joint code without capacity formula   : ", code,
                  "Input node number (external no)       : ", r.iv(1));
      write_line(lpu, "   The rule ULM has no joint capacities: give another code");
      err.place(r, 5);
      return false;
    }
  }
  const int node_ext = r.iv(1), c1_ext = r.iv(2), c2_ext = r.iv(3), geo_ext = r.iv(4);
  const int node = IPOSIN(node_ext, t.mnpex, t.nnp);
  const int c1 = IPOSIN(c1_ext, t.melex, t.nel);
  const int c2 = IPOSIN(c2_ext, t.melex, t.nel);
  const bool has_geo = code != -3 && n >= 4 && geo_ext != 0;
  const int geo = has_geo ? IPOSIN(geo_ext, t.mexgeo, t.nge) : -1;
  if (node == 0) {
    err.message(kKey, "Incorrect node for joint specification: ", j,
                "Input node number (external no)       : ", node_ext);
    return false;
  }
  if (c1 == 0) {
    err.message(kKey, "Incorrect chord-1 for joint specification: ", j,
                "Input element number (external no)       : ", c1_ext);
    return false;
  }
  if (c2 == 0) {
    err.message(kKey, "Incorrect chord-2 for joint specification: ", j,
                "Input element number (external no)       : ", c2_ext);
    return false;
  }
  if (geo == 0) {
    err.message(kKey, "Incorrect geometry for joint specification: ", j,
                "Input geometry number (external no)       : ", geo_ext);
    return false;
  }
  for (int i = 1; i < j; ++i) {
    if (mjntda(i, 1) == node) {
      err.message(kKey, "Doubly defined joint specification    : ", j,
                  "Input node number already used        : ", node_ext);
      return false;
    }
  }
  for (const auto& [e, ext] : {std::pair{c1, c1_ext}, std::pair{c2, c2_ext}}) {
    if (jnt_connection(node, e, t.mnpc, t.mpmnpc) < 1) {
      err.message(kKey, "Element number                        : ", ext,
                  "is not connected to node number       : ", node_ext);
      return false;
    }
  }
  if (NOCCSG(node, t.nel, t.mnpc, t.mpmnpc) < 3) {
    err.message(kKey, "Less than 3 elements connected to node    : ", node_ext);
    return false;
  }
  int flag = 0;
  MSC_0061(node, c1, c2, t.mnpc, t.mpmnpc, t.tcoord, t.nel, t.mnpex, t.melex, lpu, flag);
  if (flag != 0) {
    // Reported now, refused once all input is read.
    write_line(lpu, "");
    write_line(lpu, quote_read_line(kKey));
    write_line(lpu, int_line("   Problems with joint                       : ", node_ext));
    ++parallel;
  }
  mjntda(j, 1) = node;
  mjntda(j, 2) = c1;
  mjntda(j, 3) = c2;
  mjntda(j, 4) = geo;
  mjntda(j, 5) = code;
  return jnt_code_data(t, j, node, code, r, err);
}

// "JSURFSIZ": surface sizes of all joints or of the listed joint nodes.
bool jnt_surface_sizes(const JointInputTables& t, const JntInputError& err) {
  constexpr std::string_view kKey = "JSURFSIZ";
  for (InputRecord r : records_of(keyword_slot(kKey), t.ifirst, t.ilast, t.rwa)) {
    const int n = r.n();
    if (n < 2) {
      err.message(kKey, "Too few parameters given              : ", n);
      return false;
    }
    double s1 = r.v(1), s2 = r.v(2);
    if (s2 > 10.0) {
      err.line(kKey, Edit("   Illegal Bounding Surface Parameter    : ").f(s2, 12, 3).str());
      return false;
    }
    double pair = 0.0;
    CPXPAR(pair, s1, s2, 1);
    if (n == 2) {
      std::fill(t.srsjnt, t.srsjnt + t.njoint, pair);
      continue;
    }
    for (int k = 3; k <= n; ++k) {
      const int j = jnt_of_external_node(t, r.iv(k));
      if (j == 0) {
        err.message(kKey, "Incorrect node number                 : ", r.iv(k));
        return false;
      }
      t.srsjnt[j - 1] = pair;
    }
  }
  return true;
}

// The default plasticity pairs (a, b) of a joint: (0.002, 125) each with the
// two-surface switch 0, all 0 with the one-surface switch 1.
void jnt_plasticity_defaults(const JointInputTables& t, double* block) {
  for (int c = 0; c < 6; ++c) {
    block[2 * c] = t.isurf1 == 0 ? sp(0.002) : 0.0;
    block[2 * c + 1] = t.isurf1 == 0 ? sp(125.0) : 0.0;
  }
}

// The pairs as the joint material keeps them: with the two-surface switch 0
// b becomes the ratio b / a.
void jnt_plasticity_store(const JointInputTables& t, int j, double* block) {
  if (t.isurf1 == 0) {
    for (int c = 0; c < 6; ++c) block[2 * c + 1] /= block[2 * c];
  }
  double* col = t.hapjnt + static_cast<std::size_t>(j - 1) * t.mxhapr;
  std::copy(block, block + kJntPlasValues, col);
  std::copy(block, block + kJntPlasValues, col + kJntPlasValues);
}

// "JNTPLAS ": plasticity parameters of the named joints. Every joint starts
// from the defaults: a joint without a record keeps them, so that under the
// two-surface model its beam-joint element hardens from the yield surface to
// the bounding surface (with all pairs 0 the force would stay on the yield
// surface, a fraction of the joint capacity). Every record starts from the
// defaults too, so that a short record never takes values (or, with the
// two-surface switch 0, b/a ratios) of the record before it.
bool jnt_plasticity(const JointInputTables& t, const JntInputError& err) {
  constexpr std::string_view kKey = "JNTPLAS ";
  for (int j = 1; j <= t.njoint; ++j) {
    double block[kJntPlasValues];
    jnt_plasticity_defaults(t, block);
    jnt_plasticity_store(t, j, block);
  }
  int count = 0;
  for (InputRecord r : records_of(keyword_slot(kKey), t.ifirst, t.ilast, t.rwa)) {
    if (++count > t.njoint) break;
    double block[kJntPlasValues];
    jnt_plasticity_defaults(t, block);
    const int n = r.n();
    const int node_ext = r.iv(1);
    if (n == 2 || n == 3) {
      for (int c = 0; c < 6; ++c) {
        block[2 * c] = r.v(2);
        if (n == 3) block[2 * c + 1] = r.v(3);
      }
    } else if (n == 13) {
      for (int k = 0; k < kJntPlasValues; ++k) block[k] = r.v(2 + k);
    } else {
      err.trace();
      return false;
    }
    for (int c = 0; c < 6; ++c) {
      double& a = block[2 * c];
      double& b = block[2 * c + 1];
      if (t.isurf1 == 0) {
        if (!(a > sp(1e-5)) || !(b > 0.0)) {
          err.trace();
          return false;
        }
      } else if (!(a >= 0.0) || !(std::abs(b) <= sp(1e-20))) {
        err.message(kKey, "Joint node number                     : ", node_ext);
        return false;
      }
    }
    const int j = jnt_of_external_node(t, node_ext);
    if (j == 0) {
      err.message(kKey, "Joint node number                     : ", node_ext);
      return false;
    }
    jnt_plasticity_store(t, j, block);
  }
  return true;
}

// "JNT_FORM" (joint model) and "JNTOPTIO" options 1 and 2: a value for all
// joints or for the listed joint nodes; false after a reported failure.
bool jnt_per_joint_records(const JointInputTables& t, std::string_view ident,
                           std::string_view keyword, const JntInputError& err) {
  const bool options = ident == "JNTOPTIO";
  for (InputRecord r : records_of(keyword_slot(ident), t.ifirst, t.ilast, t.rwa)) {
    const int n = r.n();
    if (n < 1) continue;
    int value = r.iv(1);
    if (!options && !(r.v(1) >= 0.0 && r.v(1) <= 3.0 && r.v(1) == value)) {
      // The joint models are 0 (from the joint's code) to 3; another value
      // would address element models that do not exist.
      err.message(keyword, "Illegal joint model (0 to 3)          : ", value);
      err.place(r, 1);
      return false;
    }
    if (options) {
      if (value != 1 && value != 2) continue;
      value = value == 1 ? 1 : -1;
    }
    auto put = [&](int j) {
      if (options) {
        m1(t.mjntopt, t.mxjntopt)(2, j) = value;
      } else {
        t.mjntform[j - 1] = value;
      }
    };
    if (n == 1) {
      for (int j = 1; j <= t.njoint; ++j) put(j);
      continue;
    }
    for (int k = 2; k <= n; ++k) {
      const int j = jnt_of_external_node(t, r.iv(k));
      if (j == 0) {
        err.message(keyword, "Incorrect node number                 : ", r.iv(k));
        return false;
      }
      put(j);
    }
  }
  return true;
}

void jnt_read_input(const JointInputTables& t, int lpu, int& ierr) {
  const JntInputError err(lpu, ierr);
  auto mjntda = m1(t.mjntda, t.njoint);
  auto mjntopt = m1(t.mjntopt, t.mxjntopt);
  std::fill(t.mjntda, t.mjntda + 5 * static_cast<std::size_t>(t.njoint), 0);
  std::fill(t.mjntopt, t.mjntopt + static_cast<std::size_t>(t.mxjntopt) * t.njoint, 0);
  std::fill(t.usjoin,
            t.usjoin + static_cast<std::size_t>(kJntSlotWords) * t.mxbrace * t.njoint, 0.0);
  const SlotRecords chjoint = records_of(keyword_slot("CHJOINT"), t.ifirst, t.ilast, t.rwa);
  auto it = chjoint.begin();
  int parallel = 0;
  for (int j = 1; j <= t.njoint; ++j, ++it) {
    if (!(it != chjoint.end())) {
      err.trace();
      write_line(lpu, "   Line(s) \"CHJOINT \"  missing");
      return;
    }
    if (!jnt_record(t, j, *it, parallel, lpu, err)) return;
  }
  double pair = 0.0;
  double s1 = 0.5, s2 = 1.0;
  CPXPAR(pair, s1, s2, 1);
  std::fill(t.srsjnt, t.srsjnt + t.njoint, pair);
  if (!jnt_surface_sizes(t, err)) return;
  if (!jnt_plasticity(t, err)) return;
  for (int j = 1; j <= t.njoint; ++j) {
    const int code = mjntda(j, 5);
    if (code <= -1 && code >= -3) {
      t.mjntform[j - 1] = 0;
    } else if (code <= -4 && code >= -11) {
      t.mjntform[j - 1] = 3;
    } else if (code == -101) {
      t.mjntform[j - 1] = 1;
    }
  }
  if (!jnt_per_joint_records(t, "JNT_FORM", "JNT_FORM", err)) return;
  if (!jnt_per_joint_records(t, "JNTOPTIO", "JNTOPTION", err)) return;
  for (int j = 1; j <= t.njoint; ++j) {
    if (mjntopt(2, j) == 1) {
      t.mjntform[j - 1] = 1;
      mjntda(j, 5) = -1;
    }
    mjntopt(3, j) = mjntda(j, 4);
  }
  if (parallel > 0) err.trace();
}

}  // namespace

void MSC_0061(int inode, int ichord1, int ichord2, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, int nel,
              const std::int32_t* mnpex, const std::int32_t* melex, int lpu, int& flag) {
  auto store = [&](const std::string& text) { MSGSTO(lpu, -1, text, "Store"); };
  auto point = [&](int node) { return tcoord + 3 * static_cast<std::size_t>(node - 1); };
  bool found = false, faulty = false;
  const int far = OTHEND(ichord1, inode, mnpc, mpmnpc);
  std::vector<std::int32_t> at_node(static_cast<std::size_t>(std::max(nel, 1)));
  int count = 0;
  ELMOFN(inode, nel, mnpc, mpmnpc, count, at_node.data());
  for (int k = 0; k < count; ++k) {
    const int e = at_node[static_cast<std::size_t>(k)];
    if (e == ichord1 || e == ichord2 || (k > 0 && at_node[static_cast<std::size_t>(k - 1)] == e))
      continue;
    if (mpmnpc[e] - mpmnpc[e - 1] != 2 || far == 0) {
      faulty = true;
      continue;
    }
    const double* p1 = point(mnpc[mpmnpc[e - 1] - 1]);
    const double* p2 = point(mnpc[mpmnpc[e - 1]]);
    const double* r0 = point(inode);
    const double* r1 = point(far);
    double a[3], b[3];
    for (int i = 0; i < 3; ++i) {
      a[i] = r1[i] - r0[i];
      b[i] = p2[i] - p1[i];
    }
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    if (lb < sp(0.001) || la <= 0.0) continue;
    const double cosine = std::clamp((a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb), -1.0, 1.0);
    const double degrees = 180.0 / sp(3.14159);
    const double angle = std::acos(cosine) * degrees;
    // The angle to the chord line either way round: a brace within 10
    // degrees of it, whichever way it points, is almost parallel.
    const double acute = std::acos(std::abs(cosine)) * degrees;
    if (!(acute < 10.0)) continue;
    if (!found) {
      store("*** Almost parallel Brace(s) ***    (Pile-In-Leg?)");
      store(int_line(" Joint   : ", mnpex[inode - 1]));
    }
    found = true;
    store(Edit(" Element : ").i(melex[e - 1], 10).a("     Angle : ").f(angle, 10, 3).str());
  }
  if (found || faulty) {
    store("*** ERROR IN MSC_0061 ***");
    flag = -1;
  }
}

void PROJNT(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int nnpin, int nelin, int ngein, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const ModelSizes& z = sizcom();
  JointInputTables t{};
  t.rwa = rwa;
  t.ifirst = ifirst;
  t.ilast = ilast;
  t.nnp = nnpin;
  t.nel = nelin;
  t.nge = ngein;
  t.nma = z.NMA;
  t.njoint = z.NJOINT;
  t.mxhapr = maxcom().MXHAPR;
  t.isurf1 = swtcom().ISURF1;
  t.mxjntopt = m.get("MXJNTOPT");
  t.iverdefs = m.get("iVerDefs");
  t.mxbrace = m.get("MxBrace");
  t.mnpex = m.I("MNPEX");
  t.melex = m.I("MELEX");
  t.mexgeo = m.I("MEXGEO");
  t.mexmat = m.I("MEXMAT");
  t.mnpc = m.I("MNPC");
  t.mpmnpc = m.I("MPMNPC");
  t.tcoord = m.R("TCOORD");
  t.mjntda = m.I("MJNTDA");
  t.mjntopt = m.I("MJNTOPT");
  t.mjntform = m.I("MJNTFORM");
  t.xdatajnt = m.R("XDATAJNT");
  t.usjoin = m.R("USJOIN");
  t.srsjnt = m.R("SRSJNT");
  t.hapjnt = m.R("HAPJNT");
  // Every table must hold what the input writes into it.
  const int nj = t.njoint;
  const bool room = m.ok() && t.mxjntopt >= 3 && t.mxhapr >= 2 * kJntPlasValues &&
                    t.mxbrace >= 0 && m.size("MJNTDA") >= 5 * nj &&
                    m.size("MJNTOPT") >= t.mxjntopt * nj && m.size("MJNTFORM") >= nj &&
                    m.size("XDATAJNT") >= kJntExtraValues * nj &&
                    m.size("USJOIN") >= kJntSlotWords * t.mxbrace * nj &&
                    m.size("SRSJNT") >= nj && m.size("HAPJNT") >= t.mxhapr * nj;
  if (!room) {
    JntInputError(lpu, ierr).trace();
    return;
  }
  if (nj < 1) return;
  jnt_read_input(t, lpu, ierr);
}

}  // namespace zanto
