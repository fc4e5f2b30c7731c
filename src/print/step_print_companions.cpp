// Companions of the step print: the event list rewritten for printing (joint
// and pile events), the hinge limitations of the step and the explanation of
// negative pivots.
#include <cstdint>
#include <string>

#include "analysis/nonlinear/solution_diagnostics.h"
#include "base/error_reporter.h"
#include "data/pointer_lists.h"
#include "joints/joint_records.h"
#include "model/element_geometry.h"
#include "model/section_measures.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "print/step_print.h"

namespace zanto {

namespace {

constexpr int kStepPrintBeamType = 15;
constexpr int kStepPrintPileTip = 8;
constexpr int kStepPrintFracture = 6;
constexpr int kStepPrintPileEvent = 13;
constexpr int kStepPrintSoilEvent = 14;
constexpr int kStepPrintPileFracture = 18;
constexpr int kStepPrintJointEnd1 = 5;
constexpr int kStepPrintJointEnd2 = 6;
constexpr int kStepPrintAxialEvent = 3;
constexpr int kStepPrintJointEvent = 7;

void step_print_companions_error_line(int lpu, const char* routine) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, std::string("  *** ERROR IN ") + routine + " ***");
}

// The 26-character text of a hinge restriction by its code.
std::string restriction_text(int code) {
  // A code without a text of its own, such as 0 or 3, gives blanks, so the element and its ratio
  // are still printed.
  switch (code) {
    case 1: return ".  Hinge in End-1 only.   ";
    case 2: return ".  Hinge in End-2 only.   ";
    case 4: return ".  Hinge at Mid Span only.";
    default: return std::string(26, ' ');
  }
}

}  // namespace

// Goes from the event's element to its joint connection, from there to the brace and the attached
// node, each lookup needing the result of the one before. The first event that cannot be resolved
// ends the call: events before it are already rewritten, while it and the later ones keep their
// old words.
void JNINFO(int nev, std::int32_t* mevent, int nel, const std::int32_t* melex,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nconnect,
            const std::int32_t* mjcd, const std::int32_t* mpmjcd, int lpu, int& ierr) {
  ierr = 0;
  auto fail = [&] {
    step_print_companions_error_line(lpu, "JNINFO");
    ierr = -1;
  };
  for (int k = 1; k <= nev; ++k) {
    std::int32_t* ev = mevent + 3 * (k - 1);
    // The sign is the only mark of a joint element, so a list whose entries have become positive
    // brace numbers passes through a second call unchanged.
    if (ev[0] >= 0) continue;
    // Joint elements made by the joint expansion carry negative external
    // numbers of their own; others are named by their number negated.
    int joint_element = IPOSIN(ev[0], melex, nel);
    // For an entry of -40 the list is searched for -40 first and for 40 only when that is not
    // found.
    if (joint_element == 0) joint_element = IPOSIN(-ev[0], melex, nel);
    int connection = 0;
    // Stops at the first connection that matches. With no element found or no connection table the
    // loop does not run, and the one test after it covers these cases as well as a search without
    // a match.
    for (int i = 1; i <= nconnect && joint_element != 0 && mjcd != nullptr && connection == 0;
         ++i) {
      if (Jnt_CnJntEl(i, mjcd, mpmjcd) == joint_element) connection = i;
    }
    if (connection == 0) return fail();
    const int brace = Jnt_CnNextEl(connection, mjcd, mpmjcd, nel, mnpc, mpmnpc);
    if (brace == 0) return fail();
    const int attached = Jnt_CnFarNode(connection, mjcd, mpmjcd, nel, mnpc, mpmnpc);
    // The pointers are 1-based and the next element's start closes the list: starts 9 and 11 give
    // nodes 9 and 10, read as mnpc[8] and mnpc[9].
    const int first = mpmnpc[brace - 1];
    const int last = mpmnpc[brace] - 1;
    int position = 0;
    if (mnpc[first - 1] == attached) {
      position = kStepPrintJointEnd1;
    } else if (mnpc[last - 1] == attached) {
      position = kStepPrintJointEnd2;
    } else {
      return fail();
    }
    // The triple is changed only after every lookup has succeeded, so a failing event is never
    // left half rewritten.
    ev[0] = melex[brace - 1];
    ev[1] = position;
    if (ev[2] == kStepPrintAxialEvent) ev[2] = kStepPrintJointEvent;
  }
}

// Replaces the element number by a pile number, so it must run once per list: a second call would
// search for the pile number as an element. Joint events have to go through JNINFO before this,
// since a negated number that is not in melex fails here.
void PileInfo(int npile, int nev, std::int32_t* mevent, int nel, const std::int32_t* melex,
              const std::int32_t* meltyp, const std::int32_t* mel2pi, int lpu, int& ierr) {
  ierr = 0;
  if (npile < 1 || nev < 1) return;
  for (int k = 1; k <= nev; ++k) {
    std::int32_t* ev = mevent + 3 * (k - 1);
    const int e = IPOSIN(ev[0], melex, nel);
    // Every event must be found, also those that turn out not to lie on a pile.
    if (e == 0 || mel2pi == nullptr) {
      step_print_companions_error_line(lpu, "PileInfo");
      ierr = -1;
      return;
    }
    const int pile = mel2pi[2 * (e - 1)];
    if (pile <= 0) continue;
    const int place = mel2pi[2 * (e - 1) + 1];
    const bool beam = meltyp[e - 1] == kStepPrintBeamType;
    ev[0] = pile;
    // A layer is stored negated, so layer 3 becomes position -3, while a negative place becomes
    // the positive tip position 8. The sign keeps the two apart.
    ev[1] = place < 0 ? kStepPrintPileTip : -place;
    // An element that is not a beam gives a soil event whatever its old type was. For a beam the
    // old type still counts: 6 becomes 18, anything else 13. It must therefore be read before it
    // is overwritten.
    ev[2] = !beam ? kStepPrintSoilEvent
                  : (ev[2] == kStepPrintFracture ? kStepPrintPileFracture : kStepPrintPileEvent);
  }
}

void PRIHLM(int nhinglim, std::int32_t* mhinlim, const std::int32_t* melex,
            const std::int32_t* mmfail, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melgeo, const std::int32_t* mgetyp, const double* tcrgeo,
            int mxgepr, const double* tcoord, int lpu) {
  bool boxed = false;
  for (int k = 1; k <= nhinglim; ++k) {
    const int e = -mhinlim[k - 1];
    if (e <= 0) continue;
    // The heading waits for the first restricted element, so a step without any prints nothing at
    // all.
    if (!boxed) {
      for (int n = 0; n < 3; ++n) unit_write_line(lpu, "");
      const std::string indent(15, ' ');
      unit_write_line(lpu, indent + "--------------------------------------------------------");
      unit_write_line(lpu, indent + "----     H i n g e     L i m i t a t i o n s        ----");
      unit_write_line(lpu, indent + "--------------------------------------------------------");
      boxed = true;
    }
    const int first = mnpc[mpmnpc[e - 1] - 1];
    const int last = mnpc[mpmnpc[e] - 2];
    // The length is the straight distance between the first and last node of the element; nodes
    // between them and eccentricities do not enter.
    const double length = DIST2P(tcoord + 3 * (first - 1), tcoord + 3 * (last - 1));
    const int g = melgeo[e - 1];
    // The offset is widened before the multiplication so that a large geometry table cannot
    // overflow int. A geometry number below 1 reads no record and gives size 0.
    const double d = g >= 1 ? GEODIA(tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr,
                                     mgetyp[g - 1])
                            : 0.0;
    // A section without a size has no ratio: 0 is shown.
    const double ratio = d > 0.0 ? length / d : 0.0;
    const int code = mmfail[e - 1] < 0 ? -mmfail[e - 1] : mmfail[e - 1];
    unit_write_line(lpu, Edit().x(3)
                             .a(" Element: ")
                             .i(melex[e - 1], 10)
                             .a(", with L/D ratio:")
                             .f(ratio, 8, 2)
                             .a(restriction_text(code)));
    mhinlim[k - 1] = 0;
  }
}

// Goes on after a failure, so every equation is tried. The status is lowered but never reset here:
// starting from 0, two failures out of five leave -2, and the caller must set it beforehand.
void WRINND(const std::int32_t* list, int count, int nnp, std::int32_t* meqn,
            std::int32_t* madof, std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mnelnp,
            std::int32_t* melnp, int mxelnp, int lpu, int& ierr) {
  for (int k = 0; k < count; ++k) {
    int err = 0;
    ERRSOL(-list[k], nnp, 6 * nnp, meqn, madof, mnpex, melex, mnelnp, melnp, mxelnp, lpu, err);
    if (err < 0) {
      step_print_companions_error_line(lpu, "WRINND");
      ierr -= 1;
    }
  }
}

}  // namespace zanto
