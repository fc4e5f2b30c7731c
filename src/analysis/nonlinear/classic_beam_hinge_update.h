// Plastic state of the classic beams after a solution: the yield and
// bounding functions at end 1, end 2 and midspan under the current forces,
// the moves from elastic to yielded to plastic hinge (events "Yield at" and
// "Plastic hinge at"), the insertion of a midspan node when the midspan
// yields, the limit of plastic beam ends per node, and the switch of a
// fully yielded beam to the plastic tension failure mode.
#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/nonlinear/work_array_lookup.h"
#include "platform/units.h"

namespace zanto {

// The named arrays the update reads and writes, found once for a pass over
// the elements (find again after any call that may book).
struct ClassicHingeArrays {
  std::int32_t *mpmnpc, *mnpc, *melgeo, *mgetyp, *melprs, *melhin, *mimpct, *msurfimp;
  std::int32_t *mpevec, *melex, *mcycl, *melimp, *mmfold, *m_auxelm, *melnp, *mnelnp;
  std::int32_t *mxafnp, *mnfnp, *mmfail, *mmfc, *mpxtra, *mevent;
  double *tgepa, *tzyb, *tfle, *timpct, *timpfo, *tsurfimp, *ul, *dloadt, *rindef, *rscpar;
  double *bso, *yso, *relpa, *tdent, *dinit, *dcur, *upl, *rextra;
  // The materials and temperatures of the beams (for the forces of the
  // halves of a mid-span point when it is inserted; null: not booked).
  std::int32_t* melmat = nullptr;
  double *tmapa = nullptr, *tempt = nullptr;
  std::int32_t* melgrout = nullptr;  // grout material per element (null: none)
  int mxsrfimp = 0;  // words per element of the surface-impact records
  int mxauxelm = 0;  // words per element of the auxiliary records
};

// The largest function value past its surface at which a position of a
// classic beam changed state (began to yield, or became a hinge) in the
// updates since it was last set to 0: its yield value for a position that
// begins to yield, its bounding value for one that becomes a hinge. The
// driver clears it before each update of a step.
double& hinge_event_overshoot();

// The largest bounding-function value of the classic beams' plastic
// positions as the last update left them: every position that has yielded
// or is a hinge, and all three of a beam in the plastic tension failure
// mode. A state whose section forces lie past their surface by more than
// the accuracy of the surface is not in equilibrium with a plastic
// material, whatever its unbalance. Infinite for a value that is not a
// number; 0 when no position is plastic.
double classic_beam_surface_excess(const WorkArrays& a);

// Finds the arrays; false (and ierr 1) when one that every model of classic
// beams has is missing. mxsrfimp and mxauxelm are the named parameters
// "MxSrfImp" and "MxAuxElm".
bool find_classic_hinge_arrays(const WorkArrays& a, int mxsrfimp, int mxauxelm,
                               ClassicHingeArrays& h, int& ierr);

// Updates the plastic state of classic beam iel (internal number) and
// appends its events. The one-surface model is the switch ISURF1, the
// midspan shape function ISHAPE with its level SHFLEV. ierr: 0; the failing
// routine's status made positive, or 1 when the extra records of midspan
// nodes are exhausted or an event cannot be appended (the message is on
// lpu).
void classic_beam_hinge_update(ClassicHingeArrays& h, const std::int32_t* iwa, int iel, int lpu,
                               int& ierr);

// The update in two parts: the section evaluations of the three positions
// under the current forces, which change no record of the model (their
// results, the beam's dent record as they leave it and the text they write
// go into a ClassicHingeEvaluation), and the update proper, which writes
// them, moves the hinge states and appends the events. The evaluations of
// different beams may run at the same time on different threads; the
// updates run one at a time in element order.
struct ClassicHingeEvaluation {
  static constexpr int kDentWords = 22;  // words of the dent record used
  enum Kind { kFixed, kNoRecord, kEvaluated };
  Kind kind = kFixed;      // all hinges fixed / no extra record / evaluated
  int evaluated = 0;       // positions evaluated; the next one failed when < 3
  bool failed = false;
  double prev[3] = {};     // yield function of each position before
  double values[3][2] = {};  // yield and bounding functions of each position
  double e[3] = {};        // dent value of each position
  double m[6] = {}, s[6] = {};  // midspan displacements and forces (no node)
  double dent[kDentWords] = {};
  double axial = 0.0, denominator = 0.0;  // capacity terms of the beam
  // The beam's plastic axial forces in tension and in compression
  // (positive): its axial capacity term times the yield stress, or the
  // composite section's capacities of a grouted tube.
  double plastic_tension = 0.0, plastic_compression = 0.0;
  int impcod = 0;                         // impact code and values
  double imp[3] = {};
  UnitTextCapture text[3];  // the text each position's evaluation wrote
  // What classic_beam_hinge_apply_own overwrote: the function values
  // (RELPA words 8 to 13), the dent words of the three positions and their
  // current distances.
  static constexpr int kOwnWords = 21;
  double overwritten[kOwnWords] = {};
  // The evaluations were passed over: every position is proved inside its
  // yield surface (see classic_beam_hinge_refresh), values and dent words
  // stay as the last evaluation left them.
  bool skipped = false;
  double forces[12] = {};  // the end forces the positions had (when skipped)
  // What the update of a passed-over beam replaced of its record of
  // pending values (for classic_beam_hinge_undo_own).
  bool had_pending = false;
  double had_forces[18] = {};
};
void classic_beam_hinge_evaluate(ClassicHingeArrays& h, int iel, int lpu,
                                 ClassicHingeEvaluation& ev);
void classic_beam_hinge_apply(ClassicHingeArrays& h, const std::int32_t* iwa, int iel, int lpu,
                              ClassicHingeEvaluation& ev, int& ierr);

// The update of a beam whose positions all stay elastic, which writes
// nothing but the beam's own records: a beam without plastic ends or midspan
// node (failure code 0), whose evaluation wrote no text and left each
// position elastic (the midspan not yielding axially, or its hinge fixed).
// Then the update writes what classic_beam_hinge_apply would (the function
// values, the dent words and the current distances of the positions) and
// returns true; the beam needs no classic_beam_hinge_apply, and nothing the
// updates of other beams read or write changes. An update of an earlier
// beam cannot make it otherwise: it only takes end bits out of the failure
// codes of beams that have them. Else false, and nothing is written. May run
// for different beams on different threads (not while updates run).
bool classic_beam_hinge_apply_own(ClassicHingeArrays& h, int iel, ClassicHingeEvaluation& ev);
// Puts back what classic_beam_hinge_apply_own wrote, for a loop that ends
// at a failing beam before this one.
void classic_beam_hinge_undo_own(ClassicHingeArrays& h, int iel, const ClassicHingeEvaluation& ev);

// The section evaluations of a classic beam far from yield are passed over:
// a beam whose three positions are elastic, whose sections take the plain
// tube interaction and whose forces have moved so little since the last
// evaluation of its positions, under the same surfaces and section data,
// that a bound of the interaction function's slopes along that move keeps
// every yield value below the yield tolerance. The update then leaves the
// beam elastic, as the evaluations would. The function values and the dent
// words that the evaluations write are pending for such a beam: the update
// keeps the forces its positions had, and classic_beam_hinge_refresh
// evaluates them, so that a step ends with the values its last update's
// forces give, to the bit. Called at the end of a step, before its results
// are formed; classic_beam_hinge_forget_pending drops what is pending (a
// step begun again from its starting state, or the first update of a step).
void classic_beam_hinge_refresh(const WorkArrays& a, int lpu, int& ierr);
void classic_beam_hinge_forget_pending();

// "     *** STRNEW : ERROR RETURN FROM  <routine> <tail>" and two blank lines.
void report_strnew_return(int lpu, std::string_view routine, std::string_view tail);

}  // namespace zanto
