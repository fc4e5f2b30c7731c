// Event record of the run and the user termination criteria, after each
// converged step.
#pragma once

#include <cstdint>

namespace zanto {

// Appends the step's element events to the event history of the run; the
// events a full history cannot take are counted in a warning in the print.
//   nev      number of events of the step
//   istepr   the pass counter of the step loop
//   time     analysis time
//   ierr     out: nonzero on failure
void Event_Record00(std::int32_t* iwa, double* rwa, int nev, int istepr, double time, int lpu,
                    int& ierr);

// Appends the events of the step's event list to the event history: every
// entry whose event code is not 9 ("Still sleeping"), while nevrec is below
// mxevrec (a full history drops the later events). A record holds the three
// words of the entry in MEVREC and, in TEVREC word 1, the time of the step
// (newlty 1) or the step counter istepr. Returns the number of events
// that the full history could not take.
int EVRCPY(std::int32_t* mevrec, double* tevrec, int& nevrec, int mxevrec, int nev,
           const std::int32_t* mevent, int istepr, double time, int newlty, int mxevtpr);

// Fills the five blocks of the element status tables STATUS from the step's
// event list (buckling, utilisation above "MXUTIL"/1000, first yield, plastic
// hinge, fracture).
//   ierr   lowered by one on failure ("*** ERROR IN MKSTAT ***")
void MKSTAT(std::int32_t* iwa, double* rwa, int nev, int lpu, int& ierr);

// User termination criteria.
//   newlty, ilcomb   time-schedule switch and current load combination
//   ildent           current load-control entry index
//   iestep           entry counter of the current entry
//   time             analysis time
//   nloads           in/out: number of load-control entries (an action-2
//                    criterion ends the loading after the current entry)
//   msg_unit         unit word of the message store (the main routine passes 0)
//   ierr             out: nonzero (-1) on failure
// Every kind of criterion present has its maximum computed; a kind-4
// (equivalent strain) criterion compares with 0.
void TermCtr_00(std::int32_t* iwa, double* rwa, int newlty, int ilcomb, int ildent, int iestep,
                double time, int& nloads, int msg_unit, int& ierr);

// Whether a criterion of TermCtr_00 has ended the run's loading (action 2,
// or a criterion reached in the last load-control entry): the run then ends
// for that reason when its load history runs out.
bool termination_criterion_ended_loading();

// The largest utilisation over the monitored elements (mchkterm non-zero):
// beams the largest of RELPA values 11-13 plus 1, four-node shells and
// membranes of values 8-11, three-node shells of values 8-10, other types 0.
// The first element with the largest value wins; 0 and element 0 when none
// exceeds 0.
void TRMXUT(int nel, const std::int32_t* meltyp, const double* relpa, int mxelre, double& vmax,
            int& iel, const std::int32_t* mchkterm);

// The largest shell strain (kind 2: |ELSTRA(p + N)| and |ELSTRA(p + 2N)| of
// the monitored shells, p = MPSTRA, N = nwmnpc, only with nelres > 0) and
// the largest beam strain (kind 3: the strain triple of the monitored
// beams, option 3 of their ELSTRA segments); each with its element. out = {max2, elem2, max3, elem3}.
void GtMxStrain(bool kind2, bool kind3, bool kind4, int nel, const std::int32_t* meltyp,
                const std::int32_t* mchkterm, const std::int32_t* mpstra, const double* elstra,
                int nwmnpc, const std::int32_t* mpmnpc, const std::int32_t* mpres,
                const double* telres, int nelres, double* out, int msg_unit, int& ierr);

// A fired criterion ends the current load-control entry after this step
// (MLOADI(2, ildent) := iestep; in a time-controlled run CTRLOA real 1 of the
// entry := time); action 2 also clears the entries after it up to mxlds and
// sets nloads := ildent.
void MKNPRS(int iestep, int ildent, std::int32_t* mloadi, double time, double* ctrloa,
            int newlty, int mxlds, int& nloads, int action);

}  // namespace zanto
