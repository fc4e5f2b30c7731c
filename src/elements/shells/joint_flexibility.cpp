// The joint-flexibility element (type 20): its stiffness for the assembly
// (EL03ST, declared with the classic shell routines), its nodal forces for
// the geometry update (SHEL02) and the re-orientation of its stored matrix
// to the current geometry (TRAFLX).
#include "elements/shells/joint_flexibility.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "elements/shells/classic_shells.h"
#include "elements/shells/joint/joint_shell_library.h"
#include "input/keyword_records.h"
#include "model/plane_axes.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Most curves (key nodes) of one joint the force recovery takes.
constexpr int kMaxJointCurves = 12;
// Six freedoms for the centre node and for each of at most 12 key nodes, 6 * 13 = 78. It sizes the
// stack arrays of SHEL02, whose matrix then holds 78 * 78 = 6084 reals.
constexpr int kMaxJointDofs = 6 * (kMaxJointCurves + 1);

// The joint of element iel and the nodes that orient it, after the checks
// shared by the stiffness and the force recovery.
struct JointOfElement {
  // row is the 1-based row in MSHPAR, 0 when the element was not found; nenod is ncurv + 1.
  int row = 0, nbrace = 0, ncurv = 0, nenod = 0;
  // 1-based node numbers. far is the other end of the chord element; key is the first key node, or
  // 0 without curves, which TRAFLX refuses.
  int centre = 0, far = 0, key = 0;
};

// Row of iel in MSHPAR (0 when it is no joint element's), then the node
// count and the chord check; the failure lines under `routine`'s heading.
bool find_joint(std::string_view routine, int iel, int nshell, const std::int32_t* mshpar,
                const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* mchelm, int lpu, JointOfElement& j) {
  const std::string head = "*** ERROR IN " + std::string(routine) + " ***";
  auto shpar = m1(mshpar, nshell);
  // The search runs over the first nshell entries, which are column 1 of MSHPAR, so the position
  // found is also the row in the other columns.
  j.row = IPOSIN(iel, mshpar, nshell);
  if (j.row == 0) {
    write_line(lpu, head);
    write_line(lpu, detail_i10("ELEMENT IS NOT A JOINT ELEMENT OF MSHPAR:", iel));
    return false;
  }
  j.nbrace = shpar(j.row, 2);
  j.ncurv = shpar(j.row, 3);
  j.nenod = j.ncurv + 1;
  const int first = mpmnpc[iel - 1];
  // MPMNPC holds 1-based starts, and the next element's start closes this one: starts 41 and 44
  // give 3 nodes, which fits a joint of two curves.
  const int itest = mpmnpc[iel] - first;
  if (itest != j.nenod) {
    write_line(lpu, head);
    write_line(lpu, "CALCULATED NENOD AND NENOD FROM MPMNPC NOT EQUAL:");
    write_line(lpu, detail_i10("ITEST  = ", itest));
    write_line(lpu, detail_i10("NENOD  = ", j.nenod));
    return false;
  }
  // Relies on the node order written by UPMNPC: the centre node first, then one key node per
  // curve.
  j.centre = mnpc[first - 1];
  j.key = j.nenod >= 2 ? mnpc[first] : 0;
  const int chord = m1(mchelm, nshell)(j.row, 2);
  const int a = mnpc[mpmnpc[chord - 1] - 1], b = mnpc[mpmnpc[chord - 1]];
  // The chord end that is not the centre node. When neither end is the centre node, far stays 0
  // and the check below fails.
  j.far = j.centre == a ? b : (j.centre == b ? a : 0);
  if (j.far == 0) {
    write_line(lpu, head);
    write_line(lpu, "CHORD CENTER NODE MIS-MATCH WITH NODES OF CHORD-ELEM:");
    write_line(lpu, detail_i10("CHORD CENTER NODE       = ", j.centre));
    write_line(lpu, detail_i10("NODE 1 OF CHORD ELEMENT = ", a));
    write_line(lpu, detail_i10("NODE 2 OF CHORD ELEMENT = ", b));
    return false;
  }
  return true;
}

}  // namespace

void TRAFLX(double* k, const double* tcoord, int ndof, int, int centre, int far, int key,
            int trace, int lpu, int& ierr) {
  auto point = [&](int node) { return tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1); };
  double t[9], s[3];
  int st = 0;
  // Node numbers are 1-based, so a key of 0 would address coordinates in front of the array.
  if (key < 1) {
    ierr = -1;
    return;
  }
  // ierr is written only on failure, so the caller must pass it in as 0. The steps share st, and a
  // step runs only while the ones before it succeeded.
  NODTRA(point(centre), point(far), point(key), t, trace, lpu, st);
  if (st == 0) MATTRA(t, k, s, ndof, 3, 1, lpu, st);
  if (st == 0) MATTRA(t, k, s, ndof, 3, 4, lpu, st);
  if (st != 0) ierr = -1;
}

// Builds the matrix with THSHEL once and keeps it in ESKEL in the joint frame; later calls copy it
// from there. Each successful call then orients its own copy in ek to the current coordinates.
// Failures give a positive ierr here, while SHEL02 lowers its ierr.
void EL03ST(int iel, int nshell, int nnp, int, std::int32_t* mshpar, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* tcoord, double* brdata, std::int32_t* mpbrda,
            std::int32_t* mbrgrp, double* shedat, std::int32_t* mchelm, double* eskel,
            std::int32_t* mpesel, int, std::int32_t* scratch_i, double* scratch_r, double*,
            int scratch_len, int lststo, int irstrt, int& work, int, double* ek, int& ndof,
            int lpu, int& ierr) {
  if (lststo < 1) {
    write_line(lpu, " *** STEP NUMBER = 0 **");
    ierr = 1;
    return;
  }
  JointOfElement j;
  if (!find_joint("EL03ST", iel, nshell, mshpar, mnpc, mpmnpc, mchelm, lpu, j)) {
    ierr = 1;
    return;
  }
  ndof = 6 * j.nenod;
  const std::size_t size = static_cast<std::size_t>(ndof) * ndof;
  double* stored = eskel + (mpesel[iel - 1] - 1);
  // On a restart even step 1 takes the matrix from ESKEL, so ESKEL must already have been filled
  // by then.
  if (lststo == 1 && irstrt == 0) {
    auto dat = m1(shedat, nshell);
    // 1-based number of the joint's first brace record. With first = 4 the records start 15 reals
    // into BRDATA and the curve numbers 3 entries into MBRGRP; both arrays run in the same brace
    // order.
    const int first = mpbrda[j.row - 1];
    int st = 0;
    // SHEDAT holds the chord diameter in column 1, halved here to the radius, the wall in column
    // 2, and in columns 3 and 4 the two material values set by TUBDAT.
    THSHEL(dat(j.row, 3), dat(j.row, 4), dat(j.row, 1) / 2.0, dat(j.row, 2),
           brdata + 5 * static_cast<std::ptrdiff_t>(first - 1), mbrgrp + (first - 1), j.nbrace,
           j.ncurv, scratch_i, scratch_r, scratch_len, ek, ndof, lpu, st);
    if (st != 0) {
      ierr = st < 0 ? -st : st;
      return;
    }
    // Saved before TRAFLX turns ek. Storing the turned matrix would make later steps apply the
    // orientation a second time.
    std::copy(ek, ek + size, stored);
  } else {
    std::copy(stored, stored + size, ek);
  }
  int st = 0;
  TRAFLX(ek, tcoord, ndof, nnp, j.centre, j.far, j.key, work, lpu, st);
  if (st != 0) {
    write_line(lpu, " **** ERROR IN TRAFLX*******");
    ierr = 1;
  }
}

void SHEL02(int nnp, int, int iel, int nshell, const std::int32_t* mpesel,
            const std::int32_t* mpmnpc, const std::int32_t* mnpc, const std::int32_t* mshpar,
            const double* tcoord, const double* eskel, double* vec, const std::int32_t* mchelm,
            const std::int32_t* mnt, const double* trot, const double* u, int lpu, int& ierr) {
  const int row = IPOSIN(iel, mshpar, nshell);
  // Tested before the matrix is copied, because the local arrays have room for 12 curves only. A
  // missing row passes through here and is reported by find_joint.
  if (row >= 1 && m1(mshpar, nshell)(row, 3) > kMaxJointCurves) {
    write_line(lpu, "*** ERROR IN SHEL02 ***");
    write_line(lpu, "Max braces exceeded:");
    write_line(lpu, detail_i10("Actual = ", m1(mshpar, nshell)(row, 3)));
    write_line(lpu, detail_i10("Limit  = ", kMaxJointCurves));
    ierr -= 1;
    return;
  }
  JointOfElement j;
  if (!find_joint("SHEL02", iel, nshell, mshpar, mnpc, mpmnpc, mchelm, lpu, j)) {
    ierr -= 1;
    return;
  }
  const int ndof = 6 * j.nenod;
  double k[kMaxJointDofs * kMaxJointDofs], ue[kMaxJointDofs], w[3];
  const double* stored = eskel + (mpesel[iel - 1] - 1);
  // TRAFLX works on this copy, so the stored matrix stays in the joint frame for the next call.
  std::copy(stored, stored + ndof * ndof, k);
  int st = 0;
  TRAFLX(k, tcoord, ndof, nnp, j.centre, j.far, j.key, 0, lpu, st);
  if (st != 0) {
    write_line(lpu, "*** ERROR IN TRAFLX   ***");
    write_line(lpu, "*** ERROR IN SHEL02 ***");
    ierr -= 1;
    return;
  }
  const int first = mpmnpc[iel - 1];
  // The nodal rotation of node n applied to its two triples of v.
  auto turn = [&](double* v, int n, int mode) {
    const int r = mnt[n - 1];
    // A rotation number of 0 or less means that the node has no rotation of its own; its values
    // stay as they are.
    if (r <= 0) return true;
    const double* t = trot + 9 * static_cast<std::ptrdiff_t>(r - 1);
    int vst = 0;
    VECTRA(t, v, w, 6, 3, 1, mode, lpu, vst);
    VECTRA(t, v, w, 6, 3, 4, mode, lpu, vst);
    return vst == 0;
  };
  for (int a = 0; a < j.nenod; ++a) {
    const int n = mnpc[first - 1 + a];
    // U holds six values per node by 1-based node number: node 5 is read from u[24] to u[29],
    // whatever its place in the element.
    std::copy(u + 6 * static_cast<std::ptrdiff_t>(n - 1), u + 6 * static_cast<std::ptrdiff_t>(n),
              ue + 6 * a);
    // Mode 1 brings the displacements into the axes of the matrix; mode 2 takes the forces back
    // after the product. The two loops must use opposite modes, or the forces come out in the
    // wrong axes.
    if (!turn(ue + 6 * a, n, 1)) {
      write_line(lpu, "*** ERROR IN SHEL02 ***");
      ierr -= 1;
      return;
    }
  }
  // vec must have room for ndof values, six for each element node.
  MPRDAB(k, ue, vec, ndof, ndof, 1, 0);
  for (int a = 0; a < j.nenod; ++a) {
    if (!turn(vec + 6 * a, mnpc[first - 1 + a], 2)) {
      write_line(lpu, "*** ERROR IN SHEL02 ***");
      ierr -= 1;
      return;
    }
  }
}

}  // namespace zanto
