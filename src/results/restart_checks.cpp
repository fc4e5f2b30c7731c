#include "results/restart_checks.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/step_state.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "results/restart_state.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

constexpr i32 kBeamType = 15;
// Spring types whose local-system word names a node transformation, and
// those whose negative word names a node.
bool transformation_spring(i32 type) { return type == 11 || type == 18 || type == 48; }
bool node_referring_spring(i32 type) { return type == 18 || type == 48 || type == 49; }

// Words of an MCYCL position: the first selects the size ratios of the
// geometry's TZYB row (two of them are read, from the word on), the second
// the first of twelve hardening values of the material's THAPA row.
constexpr i64 kRatioWordsRead = 2;
constexpr i64 kHardeningValues = 12;

// The text store keeps its slot length and count in words 1 and 2 and the
// slot after which each text group begins in words 3 to 7.
constexpr i64 kTextGroupWords = 5;

// The counts the arrays index.
struct Bounds {
  i64 nnp = 0, nel = 0, neq = 0, ntk = 0, mxelnp = 0, nma = 0, nge = 0, nlc = 0, ntrans = 0;
  i64 mxzyb = 0, mxhapr = 0;
  i32 isolvr = 0;
};

std::string range(i64 low, i64 high) {
  return "from " + std::to_string(low) + " to " + std::to_string(high);
}

class Checker {
 public:
  Checker(const ArrayViews& views, DamagedWord& damage) : views_(views), damage_(damage) {
    const ModelSizes& z = sizcom();
    const CapacityLimits& c = maxcom();
    b_.nnp = z.NNP, b_.nel = z.NEL, b_.neq = z.NEQ, b_.ntk = z.NTK, b_.mxelnp = z.MXELNP;
    b_.nma = z.NMA, b_.nge = z.NGE, b_.nlc = z.NLC, b_.ntrans = z.NTRANS;
    b_.mxzyb = c.MXZYB, b_.mxhapr = c.MXHAPR;
    b_.isolvr = stpcom().ISOLVR;
  }

  bool structure() {
    return connectivity() && element_references() && sort_order() && degrees_of_freedom() &&
           node_transformations() && node_elements() && boundary_nodes() && element_pointers() &&
           texts() && solver_area();
  }
  bool step_data() { return stiffness_pointers() && cycle_words(); }

 private:
  // Each array is looked up once.
  ArrayView view(std::string_view name) const {
    if (const auto at = seen_.find(name); at != seen_.end()) return at->second;
    return seen_.emplace(std::string(name), views_(name)).first->second;
  }
  // Items of a table (its words over `per`), 0 when it is absent.
  i64 items(std::string_view name, i64 per) const {
    const ArrayView t = view(name);
    return t.present ? t.size / per : 0;
  }

  bool refuse(std::string_view array, i64 position, i64 value, std::string expected) {
    damage_.array = std::string(array);
    damage_.position = position;
    damage_.value = value;
    damage_.expected = std::move(expected);
    return false;
  }
  // Words first..last of the array within low..high.
  bool within(std::string_view name, const ArrayView& a, i64 first, i64 last, i64 low, i64 high,
              const std::string& what) {
    for (i64 k = first; k <= std::min(last, a.size); ++k) {
      const i64 v = a.words[k - 1];
      if (v < low || v > high) return refuse(name, k, v, what + " " + range(low, high));
    }
    return true;
  }
  // A pointer list of n + 1 words: word 1 is 1, the words do not fall, and
  // the last one is at most one past the `table` words it points into.
  bool pointer_list(std::string_view name, const ArrayView& p, i64 n, i64 table) {
    if (p.size < n + 1) return true;
    if (p.words[0] != 1) return refuse(name, 1, p.words[0], "a pointer list starts at 1");
    for (i64 k = 2; k <= n + 1; ++k) {
      const i64 v = p.words[k - 1];
      const i64 before = p.words[k - 2];
      if (v < before || v > table + 1)
        return refuse(name, k, v, "a pointer " + range(before, table + 1));
    }
    return true;
  }
  // A pointer list that the model gives word for word.
  template <class Step>
  bool derived_pointers(std::string_view name, i64 n, Step&& step, std::string_view table,
                        i64 per_item) {
    const ArrayView p = view(name);
    if (!p.present || p.size < n + 1) return true;
    i64 expected = 1;
    for (i64 k = 1; k <= n + 1; ++k) {
      if (p.words[k - 1] != expected)
        return refuse(name, k, p.words[k - 1],
                      "the model gives this pointer the value " + std::to_string(expected));
      if (k <= n) expected += step(k);
    }
    const ArrayView t = view(table);
    if (t.present && expected - 1 > t.size / per_item)
      return refuse(name, n + 1, expected,
                    "its table " + std::string(table) + " holds " +
                        std::to_string(t.size / per_item) + " items");
    return true;
  }
  i64 element_type(i64 e) const {
    const ArrayView t = view("MELTYP");
    return t.present && e <= t.size ? t.words[e - 1] : 0;
  }
  i64 element_nodes(i64 e) const {
    const ArrayView p = view("MPMNPC");
    return p.present && e + 1 <= p.size ? i64{p.words[e]} - p.words[e - 1] : 0;
  }

  // MPMNPC, MNPC and MELECC: the nodes of element e are MNPC(MPMNPC(e)) to
  // MNPC(MPMNPC(e + 1) - 1), with their eccentricities in MELECC.
  bool connectivity() {
    const ArrayView p = view("MPMNPC"), c = view("MNPC"), ecc = view("MELECC");
    if (!p.present || !c.present) return true;
    if (!pointer_list("MPMNPC", p, b_.nel, c.size)) return false;
    const i64 used = p.size >= b_.nel + 1 ? p.words[b_.nel] - 1 : 0;
    if (!within("MNPC", c, 1, used, 1, b_.nnp, "a node number")) return false;
    return !ecc.present ||
           within("MELECC", ecc, 1, used, 0, items("ECC", 9), "an eccentricity number");
  }

  // MELMAT, MELGEO and MELLOC: the material, geometry and local system of
  // each element. A beam has a material and a geometry; other elements may
  // have none (a word below 1), which their routines do not look up.
  bool element_references() {
    const ArrayView mat = view("MELMAT"), geo = view("MELGEO"), loc = view("MELLOC");
    for (i64 e = 1; e <= b_.nel; ++e) {
      const i64 type = element_type(e);
      const i64 low = type == kBeamType ? 1 : INT32_MIN;
      if (mat.present && e <= mat.size && (mat.words[e - 1] < low || mat.words[e - 1] > b_.nma))
        return refuse("MELMAT", e, mat.words[e - 1],
                      "a material number " + range(type == kBeamType ? 1 : 0, b_.nma));
      if (geo.present && e <= geo.size && (geo.words[e - 1] < low || geo.words[e - 1] > b_.nge))
        return refuse("MELGEO", e, geo.words[e - 1],
                      "a geometry number " + range(type == kBeamType ? 1 : 0, b_.nge));
      if (!loc.present || e > loc.size) continue;
      const i64 v = loc.words[e - 1];
      const i64 high = transformation_spring(static_cast<i32>(type)) ? b_.ntrans : b_.nlc;
      const i64 lowest = node_referring_spring(static_cast<i32>(type)) ? -b_.nnp : 0;
      if (v < lowest || v > high)
        return refuse("MELLOC", e, v,
                      lowest < 0
                          ? "a local system " + range(0, high) + " or a node " + range(-b_.nnp, -1)
                          : "a local system number " + range(0, high));
    }
    return true;
  }

  // MELSO: the elements in their sorted order, each once.
  bool sort_order() {
    const ArrayView s = view("MELSO");
    if (!s.present) return true;
    std::vector<bool> seen(static_cast<std::size_t>(std::max<i64>(b_.nel, 0)), false);
    for (i64 k = 1; k <= std::min(b_.nel, s.size); ++k) {
      const i64 v = s.words[k - 1];
      if (v < 1 || v > b_.nel)
        return refuse("MELSO", k, v, "an element number " + range(1, b_.nel));
      if (seen[static_cast<std::size_t>(v - 1)])
        return refuse("MELSO", k, v, "each element once in the sorted order");
      seen[static_cast<std::size_t>(v - 1)] = true;
    }
    return true;
  }

  // MADOF and MEQN: the degrees of freedom of node n are MADOF(n) to
  // MADOF(n + 1) - 1; MEQN gives each its equation (1 to NEQ, each at most
  // once), 0 for a fixed one, or minus its constraint equation.
  bool degrees_of_freedom() {
    const ArrayView a = view("MADOF"), q = view("MEQN");
    if (!a.present || !q.present) return true;
    if (!pointer_list("MADOF", a, b_.nnp, q.size)) return false;
    const i64 dofs = a.size >= b_.nnp + 1 ? a.words[b_.nnp] - 1 : 0;
    const i64 nceq = std::max<i64>(items("MPMCEQ", 1) - 1, 0);
    std::vector<bool> seen(static_cast<std::size_t>(std::max<i64>(b_.neq, 0)), false);
    for (i64 k = 1; k <= std::min(dofs, q.size); ++k) {
      const i64 v = q.words[k - 1];
      if (v < -nceq || v > b_.neq)
        return refuse(
            "MEQN", k, v,
            "an equation " + range(1, b_.neq) + ", 0, or a constraint " + range(-nceq, -1));
      if (v <= 0) continue;
      if (seen[static_cast<std::size_t>(v - 1)])
        return refuse("MEQN", k, v, "each equation at one degree of freedom only");
      seen[static_cast<std::size_t>(v - 1)] = true;
    }
    return true;
  }

  // MNT: the transformation of a node (a matrix of TROT), 0 for none.
  bool node_transformations() {
    const ArrayView t = view("MNT");
    return !t.present ||
           within("MNT", t, 1, b_.nnp, 0, items("TROT", 9), "a transformation number");
  }

  // MNELNP and MELNP: the number of elements at node n and their numbers
  // in its MXELNP slots.
  bool node_elements() {
    const ArrayView n = view("MNELNP"), e = view("MELNP");
    if (!n.present) return true;
    if (!within("MNELNP", n, 1, b_.nnp, 0, b_.mxelnp, "a number of elements at a node"))
      return false;
    if (!e.present) return true;
    for (i64 node = 1; node <= std::min(b_.nnp, n.size); ++node) {
      const i64 count = n.words[node - 1];
      for (i64 s = 1; s <= b_.mxelnp; ++s) {
        const i64 k = (node - 1) * b_.mxelnp + s;
        if (k > e.size) return true;
        const i64 v = e.words[k - 1];
        const i64 low = s <= count ? 1 : 0;
        if (v < low || v > b_.nel)
          return refuse("MELNP", k, v, "an element number " + range(low, b_.nel));
      }
    }
    return true;
  }

  // MNODBOU: rows of seven words for the nodes with a fixed degree of
  // freedom, the internal node number first; "nNodwBou" rows are in use.
  bool boundary_nodes() {
    const ArrayView m = view("MNODBOU"), store = view("MSTRU");
    if (!m.present || !store.present) return true;
    int err = 0;
    const i64 rows = GTSTRU(store.words, "nNodwBou", 0, err);
    if (err != 0) return true;
    if (rows < 0 || rows > std::min(b_.nnp, m.size / 7))
      return refuse(
          "MNODBOU", 0, rows,
          "a count of nodes with fixed freedoms " + range(0, std::min(b_.nnp, m.size / 7)));
    for (i64 r = 1; r <= rows; ++r)
      if (!within("MNODBOU", m, 7 * (r - 1) + 1, 7 * (r - 1) + 1, 1, b_.nnp, "a node number"))
        return false;
    return true;
  }

  // MPEVEC, MPSTRA and MPACCUP: pointers into the element vectors (six
  // words an element node), the strain records (67 words a beam, 1 any
  // other element) and the accumulated plastic values (9 words a beam).
  bool element_pointers() {
    if (!derived_pointers(
            "MPEVEC", b_.nel, [&](i64 e) { return 6 * element_nodes(e); }, "TFLE", 1))
      return false;
    if (!derived_pointers(
            "MPSTRA", b_.nel, [&](i64 e) { return element_type(e) == kBeamType ? 67 : 1; },
            "ELSTRA", 1))
      return false;
    const i64 nacc = std::max<i64>(items("MPACCUP", 1) - 1, 0);
    return derived_pointers(
        "MPACCUP", std::min(nacc, b_.nel),
        [&](i64 e) { return element_type(e) == kBeamType ? 9 : 0; }, "TACCUP", 1);
  }

  // MPESEL: pointers into the element stiffness store, (6 x nodes)^2 words
  // an element.
  bool stiffness_pointers() {
    return derived_pointers(
        "MPESEL", b_.nel,
        [&](i64 e) {
          const i64 side = 6 * element_nodes(e);
          return side * side;
        },
        "ESKEL", 1);
  }

  // MCYCL: two words at each of the three positions of an element.
  bool cycle_words() {
    const ArrayView c = view("MCYCL");
    if (!c.present) return true;
    const i64 ratio_high = std::max<i64>(b_.mxzyb - kRatioWordsRead, 1);
    const i64 hardening_high = std::max<i64>(b_.mxhapr - kHardeningValues + 1, 1);
    for (i64 k = 1; k <= std::min(6 * b_.nel, c.size); ++k) {
      const bool ratio = k % 2 == 1;
      const i64 high = ratio ? ratio_high : hardening_high;
      if (!within("MCYCL", c, k, k, 1, high, ratio ? "a size-ratio word" : "a hardening-set word"))
        return false;
    }
    return true;
  }

  // ICTEXT: the slot length and count within the store, and the group
  // words within the slots.
  bool texts() {
    const ArrayView t = view("ICTEXT");
    if (!t.present || t.size < 2 + kTextGroupWords) return true;
    const i64 length = t.words[0], count = t.words[1];
    if (length < 1 || length > t.size)
      return refuse("ICTEXT", 1, length, "a slot length " + range(1, t.size));
    if (count < 1 || count > t.size / length)
      return refuse("ICTEXT", 2, count, "a slot count " + range(1, t.size / length));
    i64 before = 0;
    for (i64 k = 3; k < 3 + kTextGroupWords; ++k) {
      const i64 v = t.words[k - 1];
      if (v < before || v > count)
        return refuse("ICTEXT", k, v, "a slot number " + range(before, count));
      before = v;
    }
    return true;
  }

  // MSOL: the solver area. The skyline solver keeps the diagonal positions
  // of its NEQ columns; the sparse solver its sections one after the other.
  bool solver_area() {
    const ArrayView s = view("MSOL");
    if (!s.present || b_.neq < 1) return true;
    if (b_.isolvr == 1) return skyline(s);
    if (b_.isolvr == 2) return sparse(s);
    return true;
  }

  bool skyline(const ArrayView& s) {
    if (s.size < b_.neq)
      return refuse("MSOL", s.size, s.size,
                    "room for " + std::to_string(b_.neq) + " diagonal positions");
    if (s.words[0] != 1) return refuse("MSOL", 1, s.words[0], "the diagonal of column 1 at 1");
    for (i64 j = 2; j <= b_.neq; ++j) {
      const i64 before = s.words[j - 2];
      if (!within("MSOL", s, j, j, before + 1, before + j, "a diagonal position")) return false;
    }
    if (s.words[b_.neq - 1] != b_.ntk)
      return refuse("MSOL", b_.neq, s.words[b_.neq - 1],
                    "the last diagonal at the matrix length " + std::to_string(b_.ntk));
    return true;
  }

  bool sparse(const ArrayView& s) {
    const i64 neq = b_.neq;
    auto w = [&](i64 k) { return i64{s.words[k - 1]}; };
    auto par = [&](i64 k) { return w(kMsparStart - 1 + k); };
    auto must = [&](i64 k, i64 expected, const std::string& what) {
      return w(k) == expected || refuse("MSOL", k, w(k), what + " " + std::to_string(expected));
    };
    if (s.size < kMeqmapStart - 1 + 2 * neq)
      return refuse("MSOL", s.size, s.size,
                    "an area of at least " + std::to_string(kMeqmapStart - 1 + 2 * neq) + " words");
    if (!must(kMsolMspar, kMsparStart, "the start of the parameter block") ||
        !must(kMsolMeqmap, kMeqmapStart, "the start of the equation map") ||
        !must(kMsparStart - 1 + kSpNeq, neq, "the number of equations") ||
        !must(kMsparStart - 1 + kSpNel, b_.nel, "the number of elements"))
      return false;
    for (const i64 k : {kSpMsicaLength, kSpMsifaLength, kSpMtreesLength, kSpNv, kSpNsuper,
                        kSpMaxColumns, kSpMaxFront, kSpFactorEntries, kSpAssemblyWork})
      if (!within("MSOL", s, kMsparStart - 1 + k, kMsparStart - 1 + k, 0, s.size, "a section size"))
        return false;
    // Each section starts where the one before it ends.
    const i64 work = std::max({par(kSpMaxFront) + 1, par(kSpAssemblyWork), par(kSpMaxColumns)});
    if (!must(kMsolMsica, kMeqmapStart + 2 * neq, "the start of the element-vertex section") ||
        !must(kMsolMtrees, w(kMsolMsica) + par(kSpMsicaLength), "the start of the tree section") ||
        !must(kMsolMsifa, w(kMsolMtrees) + par(kSpMtreesLength),
              "the start of the factor-index section") ||
        !must(kMsolIwork, w(kMsolMsifa) + par(kSpMsifaLength), "the start of the work section") ||
        !must(kMsolMsdiag, w(kMsolIwork) + work, "the start of the diagonal map") ||
        !must(kMsolEnd, w(kMsolMsdiag) + neq, "the end of the diagonal map"))
      return false;
    if (w(kMsolEnd) != s.size)
      return refuse("MSOL", kMsolEnd, w(kMsolEnd),
                    "the length of the area " + std::to_string(s.size));
    if (b_.ntk != neq + par(kSpFactorEntries))
      return refuse("MSOL", kMsparStart - 1 + kSpFactorEntries, par(kSpFactorEntries),
                    "the stored factor entries " + std::to_string(b_.ntk - neq));
    // Offsets within their sections.
    struct Offset {
      i64 slot, length;
    } const offsets[] = {
        {kSpOffElementPointers, par(kSpMsicaLength)}, {kSpOffElementVertices, par(kSpMsicaLength)},
        {kSpOffVertexPointers, par(kSpMsicaLength)},  {kSpOffVertexList, par(kSpMsicaLength)},
        {kSpOffPartition, par(kSpMtreesLength)},      {kSpOffRowPointers, par(kSpMtreesLength)},
        {kSpOffRowSubscripts, par(kSpMsifaLength)},   {kSpOffFactorPointers, par(kSpMsifaLength)},
        {kSpElementBlocks, par(kSpMsifaLength)},      {kSpElementPositions, par(kSpMsifaLength)},
    };
    for (const Offset& o : offsets) {
      const i64 k = kMsparStart - 1 + o.slot;
      const i64 low = o.slot == kSpElementBlocks || o.slot == kSpElementPositions ? 0 : 1;
      if (!within("MSOL", s, k, k, low, o.length + 1, "a place in its section")) return false;
    }
    // The equation map: the vertex and the supernode of each equation.
    if (!within("MSOL", s, kMeqmapStart, kMeqmapStart + neq - 1, 1, par(kSpNv), "a vertex"))
      return false;
    if (!within("MSOL", s, kMeqmapStart + neq, kMeqmapStart + 2 * neq - 1, 1, par(kSpNsuper),
                "a supernode"))
      return false;
    // The diagonal map: places in the factor.
    if (!within("MSOL", s, w(kMsolMsdiag), w(kMsolEnd) - 1, 1, b_.ntk, "a place in the factor"))
      return false;
    return sparse_lists(s);
  }

  // The lists of the element-vertex, tree and factor-index sections: each
  // must lie in its section, a pointer list must start at 1, not fall and
  // end one past what it points into, and the other words must be within
  // their counts.
  bool sparse_lists(const ArrayView& s) {
    auto w = [&](i64 k) { return i64{s.words[k - 1]}; };
    auto par = [&](i64 k) { return w(kMsparStart - 1 + k); };
    const i64 nel = b_.nel, neq = b_.neq, nv = par(kSpNv), nelv = par(kSpNelv);
    const i64 ns = par(kSpNsuper);
    const i64 counts[] = {kSpNv, kSpNelv, kSpNsuper, kSpRowSubscripts};
    const i64 highs[] = {neq, s.size, neq, s.size};
    for (int k = 0; k < 4; ++k)
      if (!within("MSOL", s, kMsparStart - 1 + counts[k], kMsparStart - 1 + counts[k], 0, highs[k],
                  "a count"))
        return false;
    struct List {
      i64 section;  // MSOL word with the section's start
      i64 slot;     // MSPAR slot with the list's place in the section
      i64 skip;     // words before the list from that place
      i64 length;
      i64 low, high;  // bounds of the words; low 0: a pointer list ending at high
      const char* what;
    };
    const i64 dofs = items("MEQN", 1);
    const List lists[] = {
        {kMsolMsica, kSpOffElementPointers, 0, nel + 1, 0, nelv + 1, "an element pointer"},
        {kMsolMsica, kSpOffElementPointers, nel + 1, nv + 1, 0, nelv + 1,
         "a vertex-element pointer"},
        {kMsolMsica, kSpOffVertexPointers, 0, nv + 1, 0, neq + 1, "a vertex-equation pointer"},
        {kMsolMsica, kSpOffVertexList, 0, neq, 1, dofs, "a degree of freedom"},
        {kMsolMsica, kSpOffVertexList, neq, nv, 1, nv, "a vertex"},
        {kMsolMsica, kSpOffElementVertices, 0, nelv, 1, nv, "a vertex"},
        {kMsolMsica, kSpOffElementVertices, nelv, nelv, 1, nel, "an element"},
        {kMsolMtrees, kSpOffPartition, 0, ns + 1, 0, neq + 1, "a supernode start"},
        {kMsolMtrees, kSpOffRowPointers, 0, ns + 1, 0, par(kSpRowSubscripts) + 1,
         "a row-subscript pointer"},
        {kMsolMsifa, kSpOffRowSubscripts, 0, par(kSpRowSubscripts), 1, neq, "an equation"},
        {kMsolMsifa, kSpOffFactorPointers, 0, ns + 1, 0, par(kSpFactorEntries) + 1,
         "a factor pointer"},
    };
    for (const List& l : lists) {
      const i64 first = w(l.section) + par(l.slot) - 1 + l.skip;
      const i64 last = first + l.length - 1;
      if (last >= w(l.section + 1))
        return refuse("MSOL", kMsparStart - 1 + l.slot, par(l.slot),
                      "a place that leaves room for its list in its section");
      if (l.low > 0) {
        if (!within("MSOL", s, first, last, l.low, l.high, l.what)) return false;
        continue;
      }
      if (w(first) != 1) return refuse("MSOL", first, w(first), std::string(l.what) + " 1");
      for (i64 k = first + 1; k <= last; ++k)
        if (!within("MSOL", s, k, k, w(k - 1), l.high, l.what)) return false;
      if (w(last) != l.high)
        return refuse("MSOL", last, w(last), std::string(l.what) + " " + std::to_string(l.high));
    }
    // The tables of the assembly behind the factor indexes (element block
    // records, element position lists), where the set-up kept them: a
    // pointer per element from the table's start, the first one past the
    // pointers, the last one past the table's end within the section.
    for (const i64 slot : {kSpElementBlocks, kSpElementPositions}) {
      if (par(slot) == 0) continue;
      const i64 first = w(kMsolMsifa) + par(slot) - 1;
      const i64 room = w(kMsolIwork) - first;
      if (room < nel + 1)
        return refuse("MSOL", kMsparStart - 1 + slot, par(slot),
                      "a place that leaves room for its table in its section");
      if (w(first) != nel + 2)
        return refuse("MSOL", first, w(first), "a table pointer " + std::to_string(nel + 2));
      for (i64 k = first + 1; k <= first + nel; ++k)
        if (!within("MSOL", s, k, k, w(k - 1), room + 1, "a table pointer")) return false;
    }
    return element_block_records(s) && element_position_lists(s);
  }

  // The element block records: each the record its vertices and the factor
  // structure give, word for word, where the assembly writes through its
  // factor positions without a further check. (The lists they are computed
  // from have been checked above.)
  bool element_block_records(const ArrayView& s) {
    auto w = [&](i64 k) { return i64{s.words[k - 1]}; };
    const i64 start = w(kMsparStart - 1 + kSpElementBlocks);
    const ArrayView q = view("MEQN");
    if (start == 0 || !q.present) return true;
    const std::int32_t* mspar = s.words + (kMsparStart - 1);
    const std::int32_t* meqmap = s.words + (kMeqmapStart - 1);
    const std::int32_t* msica = s.words + (w(kMsolMsica) - 1);
    const std::int32_t* mtrees = s.words + (w(kMsolMtrees) - 1);
    const std::int32_t* msifa = s.words + (w(kMsolMsifa) - 1);
    const i64 first = w(kMsolMsifa) + start - 1;
    std::vector<std::int32_t> rec;
    for (i64 e = 1; e <= b_.nel; ++e) {
      const i64 at = first + w(first + e - 1) - 1;
      const i64 length = w(first + e) - w(first + e - 1);
      if (!spr_element_block_record(mspar, msica, mtrees, msifa, q.words, meqmap,
                                    static_cast<std::int32_t>(e), rec))
        return refuse("MSOL", at, w(at),
                      "a block record of element " + std::to_string(e) +
                          " that its vertices and the factor structure give");
      if (length != static_cast<i64>(rec.size()))
        return refuse("MSOL", first + e, w(first + e),
                      "the model gives this pointer the value " +
                          std::to_string(w(first + e - 1) + static_cast<i64>(rec.size())));
      for (std::size_t k = 0; k < rec.size(); ++k)
        if (w(at + static_cast<i64>(k)) != rec[k])
          return refuse("MSOL", at + static_cast<i64>(k), w(at + static_cast<i64>(k)),
                        "the model gives this word of the block record of element " +
                            std::to_string(e) + " the value " + std::to_string(rec[k]));
    }
    return true;
  }

  // The element position lists: each a count that fills its table entry,
  // then that many places in the factor, where the assembly adds the
  // element's entries without a further check.
  bool element_position_lists(const ArrayView& s) {
    auto w = [&](i64 k) { return i64{s.words[k - 1]}; };
    const i64 start = w(kMsparStart - 1 + kSpElementPositions);
    if (start == 0) return true;
    const i64 first = w(kMsolMsifa) + start - 1;
    const i64 entries = w(kMsparStart - 1 + kSpFactorEntries);
    for (i64 e = 1; e <= b_.nel; ++e) {
      const i64 list = first + w(first + e - 1) - 1;
      const i64 count = w(first + e) - w(first + e - 1) - 1;
      if (count < 0) continue;
      if (w(list) != count)
        return refuse("MSOL", list, w(list), "a position count " + std::to_string(count));
      if (!within("MSOL", s, list + 1, list + count, 1, entries, "a place in the factor"))
        return false;
    }
    return true;
  }

  const ArrayViews& views_;
  mutable std::map<std::string, ArrayView, std::less<>> seen_;
  DamagedWord& damage_;
  Bounds b_;
};

// The arrays of the restart step, recalled with its restart data.
bool is_step_array(std::string_view name) { return name == "MCYCL" || name == "MPESEL"; }

ArrayView work_array_view(std::int32_t* iwa, std::string_view name) {
  const i32 len = DMSIFN(iwa, name, 1);
  const i32 w = DMSIFN(iwa, name, 2);
  const i32 start = DMSIFN(iwa, name, 3);
  if (start <= 0 || len < 0 || w <= 0) return {};
  return {iwa + (start - 1), i64{len} * w, true};
}

}  // namespace

bool check_restart_arrays(const ArrayViews& views, RestartCheckScope scope, DamagedWord& damage) {
  Checker c(views, damage);
  if (!c.structure()) return false;
  return scope == RestartCheckScope::kStructure || c.step_data();
}

bool check_work_array_indexes(std::int32_t* iwa, RestartCheckScope scope, DamagedWord& damage) {
  return check_restart_arrays(
      [&](std::string_view name) {
        if (scope == RestartCheckScope::kStructure && is_step_array(name)) return ArrayView{};
        return work_array_view(iwa, name);
      },
      scope, damage);
}

bool check_stored_state_indexes(std::int32_t* iwa, std::span<const std::int32_t> state_words,
                                DamagedWord& damage) {
  RestartState state;
  if (!parse_restart_state(state_words, state)) return true;
  // The arrays the restart puts back, zeros after their kept words, as the
  // restart will have them (copied when a check asks for them); the others
  // as the work array holds them.
  std::map<std::string, std::vector<i32>, std::less<>> copies;
  const auto stored = [&](std::string_view name) -> const std::vector<i32>* {
    if (const auto at = copies.find(name); at != copies.end()) return &at->second;
    for (const RestartStateArray& a : state.arrays) {
      if (a.name != name) continue;
      if (a.cls == "CTRL" || a.name == "ICTEXT" || a.name == "MELHIN") return nullptr;
      const ArrayView now = work_array_view(iwa, a.name);
      if (!now.present || DMSIFN(iwa, a.name, 1) != a.len || DMSIFN(iwa, a.name, 2) != a.nwpi)
        return nullptr;
      std::vector<i32> words(a.words.begin(), a.words.end());
      words.resize(static_cast<std::size_t>(now.size), 0);
      return &copies.emplace(a.name, std::move(words)).first->second;
    }
    return nullptr;
  };
  return check_restart_arrays(
      [&](std::string_view name) {
        if (const std::vector<i32>* copy = stored(name))
          return ArrayView{copy->data(), static_cast<i64>(copy->size()), true};
        // The arrays of the step that the state does not hold are checked
        // when the step is recalled.
        if (is_step_array(name)) return ArrayView{};
        return work_array_view(iwa, name);
      },
      RestartCheckScope::kAll, damage);
}

bool check_parameter_store_header(const std::int32_t* words, std::int64_t size,
                                  std::string_view name, DamagedWord& damage) {
  const std::int64_t m = (size - 10) / 3;
  const auto bad = [&](std::int64_t word, std::string expected) {
    damage.array = std::string(name);
    damage.position = word;
    damage.value = words[word - 1];
    damage.expected = std::move(expected);
    return false;
  };
  if (m < 2) return bad(1, "a parameter store of at least 16 words");
  if (words[0] != -1) return bad(1, "-1, the type word of a store of named parameters,");
  if (words[1] != m) return bad(2, "the capacity " + std::to_string(m) + " of the store");
  if (words[m] != m) return bad(m + 1, "the capacity " + std::to_string(m) + " of the store");
  const std::int32_t count = words[m + 2];
  if (count < 2 || count > m)
    return bad(m + 3, "a count of names from 2 to " + std::to_string(m));
  for (const std::int64_t flag : {m + 4, m + 5})
    if (words[flag - 1] != 0 && words[flag - 1] != 1) return bad(flag, "a switch of 0 or 1");
  return true;
}

std::vector<std::string> damaged_file_lines(std::string_view file, const DamagedWord& d) {
  const std::string where =
      d.position > 0 ? "word " + std::to_string(d.position) : "the count of its rows in use";
  return {
      " *** ERROR: the results file " + std::string(file),
      "     holds a damaged " + d.array + ": " + where + " is " +
          (d.value_text.empty() ? std::to_string(d.value) : d.value_text) + ",",
      "     where " + d.expected + " belongs;",
      "     the restart is refused and the results file is left as it was",
  };
}

DamagedWord& restart_damage() {
  static DamagedWord last;
  return last;
}

}  // namespace zanto
