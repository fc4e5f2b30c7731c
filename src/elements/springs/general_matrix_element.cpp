// The general matrix element (see general_matrix_element.h).
#include "elements/springs/general_matrix_element.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "elements/element_instructions.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Serves an element whose stiffness and loads are given directly as 6 x 6 node blocks and 6-value
// load vectors. GEMAEL picks the routine from the instruction. GEMA01 builds the matrix from the
// material's entries and keeps it in ESKEL in the element's local axes; GEMA02 and GEMA05 multiply
// with that copy, so it has to be built first. GEMA02 leaves local increments in TDULE and TDFLE,
// GEMA05 scales them and adds them to the totals TULE and TFLE, and GEMA03 turns the total forces
// back to global axes. Failures lower ierr.
constexpr int kGeneralMatrixMaterial = 7;
constexpr int kStiffnessEntry = 1, kLoadEntry = 4;
// Words of a TAMD column: the two nodes (or node and load case) and the
// first value of the block or load vector.
constexpr int kEntryFirstNode = 3, kEntrySecond = 4, kEntryValues = 6;

void general_matrix_say(int lpu, std::string_view text) { unit_write_line(lpu, text); }

void general_matrix_int_line(int lpu, std::string_view label, int value) {
  unit_write_line(lpu, Edit(label).i(value, 10).str());
}

// The element's node count, material slot, type, passive flag and local
// system, and the 6 x 6 transformation of its local system.
struct GeneralMatrixElement {
  int nenod = 0, ndof = 0, first = 0, mat = 0, matyp = 0, loc = 0;
  bool passive = false;
  std::array<double, 36> t{};
};

// Collects what every phase needs from the model arrays. False means that a required array is
// missing; the optional ones fall back to defaults.
bool general_matrix_element_of(ModelArrays& m, int iel, GeneralMatrixElement& e) {
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* melmat = m.I("MELMAT");
  const std::int32_t* matyp = m.I("MATYP");
  if (!m.ok()) return false;
  e.first = mpmnpc[iel - 1];
  e.nenod = NENTRY(iel, mpmnpc);
  e.ndof = 6 * e.nenod;
  e.mat = melmat[iel - 1];
  // Without a material slot the type becomes 0, which GEMA11 and GEMA41 refuse as not being a
  // general matrix.
  e.matyp = e.mat >= 1 ? matyp[e.mat - 1] : 0;
  const std::int32_t* melpas = optional_int_array(m.iwa(), "MELPAS");
  e.passive = melpas != nullptr && melpas[iel - 1] != 0;
  const std::int32_t* melloc = optional_int_array(m.iwa(), "MELLOC");
  const double* rntran = optional_real_array(m.iwa(), m.rwa(), "RNTRAN");
  // Both arrays are needed for a local system. If either is absent, loc is 0 and GEMAT1 returns
  // the identity, so local and global axes coincide.
  e.loc = melloc != nullptr && rntran != nullptr ? melloc[iel - 1] : 0;
  GEMAT1(e.loc, rntran, e.t.data());
  return true;
}

// Word 1 of the element's material slot.
const double* general_matrix_material(ModelArrays& m, const GeneralMatrixElement& e) {
  const double* tmapa = m.R("TMAPA");
  if (tmapa == nullptr || e.mat < 1) return nullptr;
  return tmapa + Index(maxcom().MXMAPR) * (e.mat - 1);
}

// The element's node-count check against word 1 of its material.
bool general_matrix_nodes_match(const double* mat, const GeneralMatrixElement& e,
                                std::string_view header, int lpu, int& ierr) {
  // A null material, from a missing TMAPA or an element without a slot, is reported as a mismatch
  // too, so callers can use mat after a true result.
  if (mat != nullptr && nint(mat[0]) == e.nenod) return true;
  general_matrix_say(lpu, header);
  general_matrix_say(lpu, " MISMATCH IN NUMBER OF GENERAL MATRIX ELEMENT ");
  general_matrix_int_line(lpu, " NODE NUMBERS  -  NENOD = ", e.nenod);
  --ierr;
  return false;
}

// Scratch arrays of the inner routines, booked for one call and released.
bool general_matrix_book(ModelArrays& m, std::string_view name, int len, std::string_view type,
                         std::string_view header, std::string_view what, int lpu, int& ierr) {
  // The length is raised to at least 1, so an empty element still books an array. Each successful
  // booking is paired with a general_matrix_release at the end of the caller.
  if (m.book(name, std::max(len, 1), "SKIP", type)) return true;
  general_matrix_say(lpu, header);
  general_matrix_say(lpu, what);
  --ierr;
  return false;
}

void general_matrix_release(ModelArrays& m, std::string_view name, std::string_view header,
                            std::string_view what, int lpu, int& ierr) {
  if (m.release(name, "CLEAN")) return;
  general_matrix_say(lpu, header);
  general_matrix_say(lpu, what);
  --ierr;
}

void general_matrix_returned_from(std::string_view header, std::string_view label,
                                  std::string_view callee, int lpu) {
  general_matrix_say(lpu, header);
  general_matrix_say(lpu, std::string(label) + std::string(callee));
}

// The entries m of reference i of a material slot: MPTAMD(p_i) up to
// MPTAMD(p_(i+1) - 1), p_i word 3 + i truncated.
template <class Visit>
void general_matrix_entries(const double* mat, int type, const std::int32_t* mptamd,
                            const double* tamd, int mxampr, Visit visit) {
  // Word 3 holds the number of references. The type of reference i stands in word 11 + 4 (i - 1),
  // that is 11, 15, 19 and so on.
  const int nref = nint(mat[2]);
  for (int i = 1; i <= nref; ++i) {
    if (nint(mat[10 + 4 * (i - 1)]) != type) continue;
    // Half-open range: pointers 5 and 8 visit MPTAMD(5), (6) and (7), and equal pointers visit
    // nothing. The last reference needs one more pointer word after its own to close its range.
    const int from = itrunc(mat[2 + i]), to = itrunc(mat[3 + i]);
    for (int p = from; p < to; ++p) {
      const int entry = mptamd[p - 1];
      // A false from the visitor ends the walk over all references, not just the current one.
      if (!visit(tamd + Index(mxampr) * (entry - 1))) return;
    }
  }
}

constexpr std::string_view kHead01 = "*** ERROR IN ROUTINE : GEMA01 ***";
constexpr std::string_view kHead03 = "*** ERROR IN ROUTINE : GEMA03 ***";
constexpr std::string_view kHead05 = "*** ERROR IN ROUTINE : GEMA05 ***";
constexpr std::string_view kHeadLoads = "*** ERROR IN ROUTINE : GELM01 ***";
constexpr std::string_view kBookScratch = " OCCURED WHEN ATTEMPTING TO ALLOCATE SCRATCH AREA ";
constexpr std::string_view kFreeScratch = " OCCURED WHEN ATTEMPTING TO RELEASE  SCRATCH AREA ";
constexpr std::string_view kBookTscratch = " OCCURED WHEN ATTEMPTING TO ALLOCATE TSCRACH AREA ";
constexpr std::string_view kFreeTscratch = " OCCURED WHEN ATTEMPTING TO RELEASE  TSCRACH AREA ";
constexpr std::string_view kReturnedFrom = " Returned from : ";

// The element's displacement increments gathered from DU into its segment
// of TDULE (global axes); the segment's start in the element vectors.
bool general_matrix_gather(ModelArrays& m, int iel, Index& at) {
  const double* du = m.R("DU");
  const std::int32_t* madof = m.I("MADOF");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* mnpc = m.I("MNPC");
  const std::int32_t* mpevec = m.I("MPEVEC");
  double* tdule = m.R("TDULE");
  if (!m.ok()) return false;
  // MPEVEC counts from 1; at is the zero-based offset that TDULE shares with TDFLE, TULE and TFLE.
  at = mpevec[iel - 1] - 1;
  std::int32_t n = 0;
  GATHCL(du, madof, mpmnpc, mnpc, iel, tdule + at, n);
  return true;
}

// Adds each node's six values of v to the node's entry of the 6-per-node
// vector f.
void general_matrix_scatter(const GeneralMatrixElement& e, const std::int32_t* mnpc,
                            const double* v, double* f) {
  for (int k = 0; k < e.nenod; ++k) {
    // Adds instead of assigning, since several elements can meet at a node. A node number n starts
    // at f[6 (n - 1)].
    double* d = f + 6 * Index(mnpc[e.first - 1 + k] - 1);
    for (int i = 0; i < 6; ++i) d[i] += v[6 * k + i];
  }
}

}  // namespace

// Puts the same 3 x 3 matrix into both diagonal blocks, for translations and rotations, and leaves
// the coupling blocks zero. System l starts at rntran[9 (l - 1)], so system 2 at 9; l <= 0 gives
// the identity and does not read rntran.
void GEMAT1(int l, const double* rntran, double* t) {
  std::fill(t, t + 36, 0.0);
  for (int b = 0; b < 2; ++b) {
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        const double value = l > 0 ? rntran[9 * Index(l - 1) + i + 3 * j] : (i == j ? 1.0 : 0.0);
        t[(3 * b + i) + 6 * (3 * b + j)] = value;
      }
    }
  }
}

// Builds the symmetric element matrix in local axes in two walks over the stiffness entries, then
// mirrors the upper triangle into the lower one. The first walk takes blocks on or above the
// diagonal, the second uses a block below it only where its mirror was not given.
void GEMA11(const double* mat, int matyp, bool passive, int nenod, const std::int32_t* mptamd,
            const double* tamd, int mxampr, double* k, int lpu, int& ierr) {
  if (matyp != kGeneralMatrixMaterial) {
    general_matrix_say(lpu, "*** ERROR IN GEMA11 ***");
    general_matrix_say(lpu, "   ILLEGAL ELEMENT TYPE         ");
    --ierr;
    return;
  }
  // Returns before k is cleared, so a passive element leaves the caller's matrix as it was.
  if (passive) return;
  const int ndof = 6 * nenod;
  std::fill(k, k + Index(ndof) * ndof, 0.0);
  // The node pairs given, so that a block below the diagonal can tell
  // whether its mirror above the diagonal was given too.
  std::vector<char> given(static_cast<std::size_t>(nenod) * static_cast<std::size_t>(nenod), 0);
  // Writes a block at node pair (a, b), transposed on request. It assigns, so among entries for
  // the same pair in one walk the last one counts. Pair (1, 2) starts at row 0, column 6.
  auto place = [&](const double* block, int a, int b, bool transposed) {
    for (int j = 0; j < 6; ++j) {
      for (int i = 0; i < 6; ++i) {
        const double v = transposed ? block[j + 6 * i] : block[i + 6 * j];
        k[(6 * (a - 1) + i) + Index(ndof) * (6 * (b - 1) + j)] = v;
      }
    }
  };
  bool bad = false;
  auto node_pair = [&](const double* col, int& a, int& b) {
    a = nint(col[kEntryFirstNode - 1]);
    b = nint(col[kEntrySecond - 1]);
    if (a >= 1 && a <= nenod && b >= 1 && b <= nenod) return true;
    // A block at a node the element does not have would be written outside
    // the element matrix.
    general_matrix_say(lpu, "*** ERROR IN GEMA11 ***");
    general_matrix_int_line(lpu, "   Illegal node in matrix data  ", a < 1 || a > nenod ? a : b);
    --ierr;
    // The walk itself returns nothing, so this flag tells the code after it to stop before an
    // incomplete matrix is mirrored.
    bad = true;
    return false;
  };
  general_matrix_entries(mat, kStiffnessEntry, mptamd, tamd, mxampr, [&](const double* col) {
    int a = 0, b = 0;
    if (!node_pair(col, a, b)) return false;
    if (a <= b) {
      place(col + kEntryValues - 1, a, b, false);
      given[static_cast<std::size_t>((a - 1) + nenod * (b - 1))] = 1;
    }
    return true;
  });
  if (bad) return;
  general_matrix_entries(mat, kStiffnessEntry, mptamd, tamd, mxampr, [&](const double* col) {
    int a = 0, b = 0;
    if (!node_pair(col, a, b)) return false;
    // For a two-node element given only as pair (2, 1), the block lands transposed at (1, 2), and
    // the mirroring below restores it at (2, 1). If (1, 2) was given too, the (2, 1) entry is
    // ignored.
    if (a > b && given[static_cast<std::size_t>((b - 1) + nenod * (a - 1))] == 0) {
      place(col + kEntryValues - 1, b, a, true);
    }
    return true;
  });
  if (bad) return;
  // Covers the diagonal blocks as well: their lower triangles are replaced by the upper ones, so
  // the result is symmetric whatever was given there.
  for (int c = 0; c < ndof; ++c)
    for (int r = 0; r < c; ++r) k[c + Index(ndof) * r] = k[r + Index(ndof) * c];
}

// Rotates the whole matrix in place, one node at a time, by passing MATTRA the node's first row
// counted from 1: 1, 7, 13 and so on. A failure part way leaves k partly rotated.
void GEMAT2(int ndof, int nenod, const double* t, double* k, int lpu, int& ierr) {
  if (ndof < 1 || nenod < 1) {
    general_matrix_say(lpu, "*** ERROR IN ROUTINE GEMAT1 (elem. type 70)***");
    general_matrix_say(lpu, " Number of element NODES or DOFS < 0 ");
    --ierr;
    return;
  }
  std::array<double, 6> s{};
  for (int n = 0; n < nenod; ++n) {
    std::int32_t st = 0;
    MATTRA(t, k, s.data(), ndof, 6, 6 * n + 1, lpu, st);
    if (st != 0) {
      general_matrix_say(lpu, "*** ERROR IN ROUTINE GEMAT1 (elem. type 70)***");
      --ierr;
      return;
    }
  }
}

void GEMATV(int nenod, int n, const double* t, const double* vin, double* vout, int itrans, int lpu,
            int& ierr) {
  if (nenod < 1 || n < 1) {
    general_matrix_say(lpu, "*** ERROR IN ROUTINE GEMATV (elem. type 70)***");
    general_matrix_say(lpu, " Number of element NODES or DOFS < 0 ");
    --ierr;
    return;
  }
  const int len = nenod * n;
  // The rotation works in place on vout, which keeps vin unchanged. The two must not be the same
  // array, because std::copy does not allow its output to start inside its input.
  std::copy(vin, vin + len, vout);
  std::vector<double> w(static_cast<std::size_t>(n));
  for (int k = 0; k < nenod; ++k) {
    std::int32_t st = 0;
    VECTRA(t, vout, w.data(), len, n, n * k + 1, itrans, lpu, st);
    if (st != 0) {
      general_matrix_say(lpu, "*** ERROR IN ROUTINE GEMATV (elem. type 70)***");
      --ierr;
      return;
    }
  }
}

// Adds the material's load vectors, turned from local to global axes, to the load case columns of
// cloadi. Because it adds, running it twice for an element doubles its loads. An illegal entry
// ends the walk, but the loads added before it stay.
void GEMA41(const double* mat, int matyp, bool passive, const double* t, const std::int32_t* nodes,
            int nenod, int nnp, int nldcs, const std::int32_t* mptamd, const double* tamd,
            int mxampr, double* cloadi, int lpu, int& ierr) {
  if (matyp != kGeneralMatrixMaterial) {
    general_matrix_say(lpu, "*** ERROR IN GEMA41 ***");
    --ierr;
    return;
  }
  if (passive) return;
  general_matrix_entries(mat, kLoadEntry, mptamd, tamd, mxampr, [&](const double* col) {
    const int a = nint(col[kEntryFirstNode - 1]), c = nint(col[kEntrySecond - 1]);
    // A node the element does not have is refused with the same report.
    if (a < 1 || a > nenod || c < 1 || c > nldcs) {
      general_matrix_say(lpu, "*** ERROR IN GEMA41 ***");
      general_matrix_int_line(lpu, "   Illegal load data , General element node:", a);
      general_matrix_int_line(lpu, "Load case number    :", c);
      general_matrix_int_line(lpu, "Nodal dofs          :", 6);
      --ierr;
      return false;
    }
    // The load vector stands where the entry's values start, after the
    // entry's type, reference, node, load case and value count.
    std::array<double, 6> v{}, w{};
    std::copy(col + kEntryValues - 1, col + kEntryValues + 5, v.begin());
    std::int32_t st = 0;
    VECTRA(t, v.data(), w.data(), 6, 6, 1, 2, lpu, st);
    if (st != 0) {
      general_matrix_say(lpu, "*** ERROR IN GEMA41 ***");
      general_matrix_say(lpu, "   Error return from VECTRA     ");
      --ierr;
      return false;
    }
    // c counts from 1 and is not reduced, so one full column of 6 nnp values stands before load
    // case 1. With nnp = 10, case 1 and model node 3 the offset is 60 + 12 = 72.
    double* f = cloadi + 6 * Index(nnp) * c + 6 * Index(nodes[a - 1] - 1);
    for (int i = 0; i < 6; ++i) f[i] += v[i];
    return true;
  });
}

void GEMA01(std::int32_t* iwa, double* rwa, int iel, int& ndof, double* ek, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  GeneralMatrixElement e;
  if (!general_matrix_element_of(m, iel, e)) {
    --ierr;
    return;
  }
  ndof = e.ndof;
  if (!general_matrix_book(m, "MSCRA", e.ndof, "IN", kHead01, kBookScratch, lpu, ierr)) return;
  // The work runs in a lambda called on the spot, so that each early return inside it still
  // reaches the release of the scratch array below. GEMA02 uses the same form.
  [&] {
    const double* mat = general_matrix_material(m, e);
    if (!general_matrix_nodes_match(mat, e, kHead01, lpu, ierr)) return;
    const std::int32_t* mptamd = m.I("MPTAMD");
    const double* tamd = m.R("TAMD");
    const std::int32_t* mpesel = m.I("MPESEL");
    double* eskel = m.R("ESKEL");
    if (!m.ok()) {
      --ierr;
      return;
    }
    double* kept = eskel + (mpesel[iel - 1] - 1);
    int st = 0;
    GEMA11(mat, e.matyp, e.passive, e.nenod, mptamd, tamd, maxcom().MXAMPR, kept, lpu, st);
    if (st != 0) {
      general_matrix_returned_from(kHead01, kReturnedFrom, "GELM11", lpu);
      ierr += st;
      return;
    }
    // Only the copy in ek is rotated to global axes. Rotating kept instead would break GEMA02 and
    // GEMA05, which multiply ESKEL with local displacements.
    std::copy(kept, kept + Index(e.ndof) * e.ndof, ek);
    GEMAT2(e.ndof, e.nenod, e.t.data(), ek, lpu, st);
    if (st != 0) {
      general_matrix_returned_from(kHead01, kReturnedFrom, "GEMAT2", lpu);
      ierr += st;
    }
  }();
  general_matrix_release(m, "MSCRA", kHead01, kFreeScratch, lpu, ierr);
}

void GEMA02(std::int32_t* iwa, double* rwa, int iel, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  GeneralMatrixElement e;
  if (!general_matrix_element_of(m, iel, e)) {
    --ierr;
    return;
  }
  if (!general_matrix_book(m, "TSCRA", e.ndof, "RE", kHead03, kBookTscratch, lpu, ierr)) return;
  [&] {
    Index at = 0;
    if (!general_matrix_gather(m, iel, at)) {
      --ierr;
      return;
    }
    double* tdule = m.R("TDULE") + at;
    double* tdfle = m.R("TDFLE");
    const std::int32_t* mpesel = m.I("MPESEL");
    const double* eskel = m.R("ESKEL");
    const std::int32_t* mnpc = m.I("MNPC");
    double* dreac = m.R("DREAC");
    double* scratch = m.R("TSCRA");
    if (!m.ok()) {
      --ierr;
      return;
    }
    tdfle += at;
    int st = 0;
    // TDULE holds the gathered global increments at this point and also receives the local ones,
    // so the input is copied out first.
    std::vector<double> global(tdule, tdule + e.ndof);
    GEMATV(e.nenod, 6, e.t.data(), global.data(), tdule, 1, lpu, st);
    if (st != 0) {
      general_matrix_returned_from(kHead03, kReturnedFrom, "GEMATV", lpu);
      ierr += st;
      return;
    }
    // Local force increments from the kept matrix times the local displacement increments. They
    // stay in TDFLE for GEMA05, while the global version goes through the scratch array into
    // DREAC.
    MPRDAB(eskel + (mpesel[iel - 1] - 1), tdule, tdfle, e.ndof, e.ndof, 1, 0);
    GEMATV(e.nenod, 6, e.t.data(), tdfle, scratch, 2, lpu, st);
    if (st != 0) {
      general_matrix_returned_from(kHead03, kReturnedFrom, "GEMATV", lpu);
      ierr += st;
      return;
    }
    general_matrix_scatter(e, mnpc, scratch, dreac);
  }();
  general_matrix_release(m, "TSCRA", kHead03, kFreeTscratch, lpu, ierr);
}

void GELM01(std::int32_t* iwa, double* rwa, int iel, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  GeneralMatrixElement e;
  if (!general_matrix_element_of(m, iel, e)) {
    --ierr;
    return;
  }
  const double* mat = general_matrix_material(m, e);
  if (!general_matrix_nodes_match(mat, e, kHeadLoads, lpu, ierr)) return;
  const std::int32_t* mptamd = m.I("MPTAMD");
  const double* tamd = m.R("TAMD");
  const std::int32_t* mnpc = m.I("MNPC");
  double* cloadi = m.R("CLOADI");
  if (!m.ok()) {
    --ierr;
    return;
  }
  int st = 0;
  // The node pointer is moved to the element's first entry in MNPC, so that GEMA41 can turn its
  // element node a into a model node with nodes[a - 1].
  GEMA41(mat, e.matyp, e.passive, e.t.data(), mnpc + (e.first - 1), e.nenod, sizcom().NNP,
         sizcom().NLDCS, mptamd, tamd, maxcom().MXAMPR, cloadi, lpu, st);
  if (st != 0) {
    general_matrix_returned_from(kHeadLoads, " Error return from: ", "GELM41", lpu);
    ierr += st;
  }
}

void GEMA03(std::int32_t* iwa, double* rwa, int iel, double* force, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  GeneralMatrixElement e;
  if (!general_matrix_element_of(m, iel, e)) {
    --ierr;
    return;
  }
  Index at = 0;
  const double* tfle = m.R("TFLE");
  const std::int32_t* mnpc = m.I("MNPC");
  // The gather supplies the segment offset, but it also refills the element's TDULE segment with
  // global increments from DU. GEMA05 expects local ones there, as GEMA02 leaves them.
  if (!m.ok() || !general_matrix_gather(m, iel, at)) {
    --ierr;
    return;
  }
  std::vector<double> global(static_cast<std::size_t>(e.ndof));
  int st = 0;
  GEMATV(e.nenod, 6, e.t.data(), tfle + at, global.data(), 2, lpu, st);
  if (st != 0) {
    general_matrix_returned_from(kHead03, kReturnedFrom, "GEMATV", lpu);
    ierr += st;
    return;
  }
  // The total forces are added to the caller's 6-per-node vector, which is not cleared here. With
  // a null vector they are rotated and then dropped.
  if (force != nullptr) general_matrix_scatter(e, mnpc, global.data(), force);
}

void GEMA05(std::int32_t* iwa, double* rwa, int iel, int iw, double scale, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  GeneralMatrixElement e;
  if (!general_matrix_element_of(m, iel, e)) {
    --ierr;
    return;
  }
  if (!general_matrix_book(m, "TSCRA", e.ndof, "RE", kHead05, kBookTscratch, lpu, ierr)) return;
  const std::int32_t* mpevec = m.I("MPEVEC");
  const std::int32_t* mpesel = m.I("MPESEL");
  double* tdule = m.R("TDULE");
  double* tdfle = m.R("TDFLE");
  double* tule = m.R("TULE");
  double* tfle = m.R("TFLE");
  const double* eskel = m.R("ESKEL");
  if (m.ok()) {
    const Index at = mpevec[iel - 1] - 1;
    for (int i = 0; i < e.ndof; ++i) {
      // The increments are scaled in place before they enter the totals: with scale 0.5 an
      // increment of 2 becomes 1 and a total of 3 becomes 4. A second call without a new GEMA02
      // would scale and add them again.
      tdule[at + i] *= scale;
      tdfle[at + i] *= scale;
      tule[at + i] += tdule[at + i];
    }
    // With iw 0 the total forces grow by the scaled increment. Otherwise they are computed from
    // the total displacements, which is why TULE has to be updated first.
    if (iw == 0) {
      for (int i = 0; i < e.ndof; ++i) tfle[at + i] += tdfle[at + i];
    } else {
      MPRDAB(eskel + (mpesel[iel - 1] - 1), tule + at, tfle + at, e.ndof, e.ndof, 1, 0);
    }
  } else {
    --ierr;
  }
  general_matrix_release(m, "TSCRA", kHead05, kFreeTscratch, lpu, ierr);
}

// Two arguments change meaning with the instruction. buffer is the scale factor for the update of
// the totals (1.0 when null) but the receiving force vector for the internal forces, and iter is
// passed to GEMA05 as its switch iw. ndof and ek are set by the two stiffness instructions only,
// and both of these rebuild the matrix.
void GEMAEL(std::int32_t* iwa, double* rwa, std::string_view instruction, int iel, int iter,
            int& ndof, double* ek, double* buffer, int lpu, int& ierr) {
  int st = 0;
  if (instruction_is(instruction, kInstrCalculateStiffness) ||
      instruction_is(instruction, kInstrRecallStiffness)) {
    GEMA01(iwa, rwa, iel, ndof, ek, lpu, st);
  } else if (instruction_is(instruction, kInstrFullIncrement)) {
    GEMA02(iwa, rwa, iel, lpu, st);
  } else if (instruction_is(instruction, "**Transfer nodal loads**")) {
    GELM01(iwa, rwa, iel, lpu, st);
  } else if (instruction_is(instruction, kInstrUpdateTotals)) {
    GEMA05(iwa, rwa, iel, iter, buffer != nullptr ? buffer[0] : 1.0, lpu, st);
  } else if (instruction_is(instruction, kInstrInternalForces)) {
    GEMA03(iwa, rwa, iel, buffer, lpu, st);
  } else {
    general_matrix_say(lpu, "** UNKNOWN INSTRUCTION: **");
    general_matrix_say(lpu, instruction.substr(0, kInstructionLength));
    // An unknown instruction is reported on lpu and leaves ierr unchanged.
    return;
  }
  if (st == 0) return;
  general_matrix_say(lpu, "*** ERROR IN ROUTINE GEMAEL (Eltyp 70)   ***");
  general_matrix_say(lpu, " Occured during execution of instruction :" +
                              std::string(instruction.substr(0, kInstructionLength)));
  // Takes off one more than the inner routine counted: with st = -1, ierr drops by 2.
  ierr += st - 1;
}

}  // namespace zanto
