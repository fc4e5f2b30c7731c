// Insertion of load-control entries after the current one: the small steps
// that let the load control follow a temperature load, and the load step
// that releases the forces of fractured elements into the structure.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zanto {

// Inserts two load-control entries after the current one k: entry k ends
// after the icstep steps taken in it, entry k+1 is a temperature step of
// 200 small increments (0.001) up to 1.001 times the maximum level of entry
// itloco (which is raised to that level too), and entry k+2 repeats k.
//   mloadi, mloadr   the load-control table (2 integers, 5 reals per entry)
//   nloads           in/out: number of load-control entries
//   icstep           steps taken in the current entry
//   ildent           current entry index k
//   mxlds            capacity of the table
//   itloco           the entry carrying the temperature load (ITLOCO)
//   ierr             out: -1 when mxlds would be exceeded; nothing changes then
void TMPCON(std::int32_t* mloadi, double* mloadr, int& nloads, int icstep, int ildent, int mxlds,
            int itloco, int lpu, int& ierr);

// Inserts the fracture release step (load case 99999, the last extra load
// vector) after the current entry k. The first repetition (nfract 1) moves
// entries k.. up by two, so that k+2 continues entry k with the steps left;
// a later one (k is then the previous release entry) moves them up by one.
// Entry k ends after the icstep steps taken in it; entry k+1 becomes the
// release entry (0.2 per step up to 1.0, minimum step min(rminst, 0.1)),
// combination 99999 of 100 steps, or a new combination holding load case
// 99999 when the model has combinations.
//   ierr   out: -1 when mxlds or mxlcmb would be exceeded; nothing changes then
void FRACON(std::int32_t* mloadi, double* mloadr, double rminst, std::int32_t* mcomb, int nldcs,
            int& nloads, int& nlcomb, int icstep, int nfract, double curlod, int ildent,
            int mxlds, std::int32_t* mexloa, int mxlcmb, int lpu, int& ierr);

// ---- The insertions of a run ------------------------------------------------
//
// The entries a run inserts are part of its load control from then on. A
// restart reads the load control of its input anew, so it makes the run's
// insertions again, in their order and with their arguments, on the table
// of its input: the log below is kept with the full state of every restart
// row and replayed at the restart.

// One successful call of TMPCON (kind 1) or FRACON (kind 2): the values of
// its arguments that are not the tables themselves; nlcomb is the number of
// combinations before the call.
struct LoadControlInsertion {
  std::int32_t kind = 0;
  std::int32_t icstep = 0;
  std::int32_t ildent = 0;
  std::int32_t itloco = 0;
  std::int32_t nfract = 0;
  std::int32_t nlcomb = 0;
};
inline constexpr int kLoadControlInsertionWords = 6;

// The insertions of the running analysis, in order. One owner; a new run
// clears it.
std::vector<LoadControlInsertion>& load_control_insertions();

// The log as words (kLoadControlInsertionWords per insertion), and back.
// False when the words are not a whole number of insertions of known kinds.
std::vector<std::int32_t> load_control_insertion_words();
bool load_control_insertions_from_words(std::span<const std::int32_t> words,
                                        std::vector<LoadControlInsertion>& log);

// Makes the insertions of `log` on the tables of a restart's input, as the
// run made them, and leaves them as the log of the running analysis.
// nloads and nlcomb are those of the input; both come back as the run left
// them. ierr as the inserting routines give it (nothing more is inserted
// after a failure).
void replay_load_control_insertions(std::span<const LoadControlInsertion> log,
                                    std::int32_t* mloadi, double* mloadr, std::int32_t* mcomb,
                                    int nldcs, int& nloads, int& nlcomb, int mxlds,
                                    std::int32_t* mexloa, int mxlcmb, int lpu, int& ierr);

}  // namespace zanto
