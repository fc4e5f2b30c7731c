/*
 * Splits the current load-control entry during a run and puts a special entry behind it, either a
 * temperature step (TMPCON) or a fracture release (FRACON). Both check the capacity first, then
 * shift the later entries, fill the gap and add their arguments to one shared log. The log can be
 * turned into words and back, and a restart replays it against its own input table. Replay calls
 * the same two routines, so it must keep their order, as each insertion renumbers the entries
 * behind it.
 */
#include "loads/accidental/load_control_insertion.h"

#include <algorithm>
#include <cstddef>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;
constexpr int kEntryInts = 2, kEntryReals = 5;
constexpr int kReleaseCase = 99999;
constexpr std::int32_t kTemperatureInsertion = 1, kReleaseInsertion = 2;

std::int32_t* entry_ints(std::int32_t* mloadi, int k) { return mloadi + Index(kEntryInts) * (k - 1); }
double* entry_reals(double* mloadr, int k) { return mloadr + Index(kEntryReals) * (k - 1); }

// Entries k .. nloads move up by `by` places in both arrays.
void move_entries_up(std::int32_t* mloadi, double* mloadr, int k, int nloads, int by) {
  // Goes from the last entry down so that no entry is overwritten before it is copied. With k = 3,
  // nloads = 5 and by = 2 the moves are 5 to 7, 4 to 6, 3 to 5; entry 3 also stays in place.
  for (int j = nloads; j >= k; --j) {
    std::copy_n(entry_ints(mloadi, j), kEntryInts, entry_ints(mloadi, j + by));
    std::copy_n(entry_reals(mloadr, j), kEntryReals, entry_reals(mloadr, j + by));
  }
}

void too_many_entries(int lpu, const char* routine, int nloads, int mxlds, bool detail) {
  unit_write_line(lpu, std::string("*** ERROR IN ") + routine + " ***");
  unit_write_line(lpu, " NLOADS IS GREATER THAN MXLDS  ");
  if (!detail) return;
  unit_write_line(lpu, " NLOADS : " + edit_i(nloads, 8));
  unit_write_line(lpu, " MXLDS  : " + edit_i(mxlds, 8));
  unit_write_line(lpu, " Specify larger CZANTO  MXLDS ");
}

}  // namespace

void TMPCON(std::int32_t* mloadi, double* mloadr, int& nloads, int icstep, int ildent, int mxlds,
            int itloco, int lpu, int& ierr) {
  ierr = 0;
  // The check precedes the first write, so a refused call leaves the table, nloads and the log as
  // they were.
  if (nloads + 2 > mxlds) {
    too_many_entries(lpu, "TMPCON", nloads + 2, mxlds, false);
    ierr = -1;
    return;
  }
  const int k = ildent;
  move_entries_up(mloadi, mloadr, k, nloads, 2);
  nloads += 2;
  entry_ints(mloadi, k)[1] = icstep;
  double* t = entry_reals(mloadr, itloco);
  const double level = sp(1.001) * t[1];
  // A level of 0.5 becomes about 0.5005. The shifted copy of entry k was made before this, so when
  // itloco is k that copy keeps the old level.
  t[1] = level;
  std::int32_t* ni = entry_ints(mloadi, k + 1);
  ni[0] = entry_ints(mloadi, itloco)[0];
  ni[1] = 200;
  double* nr = entry_reals(mloadr, k + 1);
  nr[0] = sp(0.001);
  nr[1] = level;
  nr[2] = sp(0.001);
  nr[3] = t[3];
  nr[4] = 0.0;
  load_control_insertions().push_back({kTemperatureInsertion, icstep, ildent, itloco, 0, 0});
}

void FRACON(std::int32_t* mloadi, double* mloadr, double rminst, std::int32_t* mcomb, int nldcs,
            int& nloads, int& nlcomb, int icstep, int nfract, double, int ildent, int mxlds,
            std::int32_t* mexloa, int mxlcmb, int lpu, int& ierr) {
  ierr = 0;
  // The first release cuts a normal entry in two and needs room for its remainder as well; a later
  // one follows a release entry, which has no remainder to keep.
  const int by = nfract <= 1 ? 2 : 1;
  if (nloads + by > mxlds) {
    too_many_entries(lpu, "FRACON", nloads + by, mxlds, true);
    ierr = -1;
    return;
  }
  if (nlcomb != 0 && nlcomb + 1 > mxlcmb) {
    unit_write_line(lpu, "*** ERROR IN FRACON ***");
    unit_write_line(lpu, " NLCOMB IS GREATER THAN MXLCMB ");
    ierr = -1;
    return;
  }
  // Index nldcs is the place after the first nldcs load cases, so mexloa needs nldcs + 1 entries.
  mexloa[nldcs] = kReleaseCase;
  // Logged after both capacity checks and before nlcomb is raised, so that the log holds the count
  // a replay has to start from.
  load_control_insertions().push_back({kReleaseInsertion, icstep, ildent, 0, nfract, nlcomb});
  const int k = ildent;
  move_entries_up(mloadi, mloadr, k, nloads, by);
  nloads += by;
  std::int32_t* current = entry_ints(mloadi, k);
  if (by == 2) {
    std::int32_t* rest = entry_ints(mloadi, k + 2);
    // An entry of 50 steps stopped after 20 becomes 20 steps here and 30 in the remainder; a count
    // of 0 or less is not reduced.
    if (rest[1] > 0) rest[1] -= icstep;
  }
  current[1] = icstep;
  double* r = entry_reals(mloadr, k + 1);
  r[0] = sp(0.2);
  r[1] = 1.0;
  r[2] = std::min(rminst, sp(0.1));
  r[3] = 0.0;
  std::int32_t* i = entry_ints(mloadi, k + 1);
  i[1] = 100;
  if (nlcomb == 0) {
    i[0] = kReleaseCase;
    return;
  }
  // With 3 combinations the release becomes number 4 and its four integers start at mcomb[12].
  ++nlcomb;
  i[0] = nlcomb;
  std::int32_t* c = mcomb + Index(4) * (nlcomb - 1);
  std::fill_n(c, 4, 0);
  c[0] = kReleaseCase;
}

std::vector<LoadControlInsertion>& load_control_insertions() {
  static std::vector<LoadControlInsertion> log;
  return log;
}

std::vector<std::int32_t> load_control_insertion_words() {
  std::vector<std::int32_t> out;
  for (const LoadControlInsertion& e : load_control_insertions())
    out.insert(out.end(), {e.kind, e.icstep, e.ildent, e.itloco, e.nfract, e.nlcomb});
  return out;
}

bool load_control_insertions_from_words(std::span<const std::int32_t> words,
                                        std::vector<LoadControlInsertion>& log) {
  log.clear();
  // 12 words make two insertions; 13 are refused and leave the log empty.
  if (words.size() % kLoadControlInsertionWords != 0) return false;
  for (std::size_t at = 0; at < words.size(); at += kLoadControlInsertionWords) {
    const LoadControlInsertion e{words[at],     words[at + 1], words[at + 2],
                                 words[at + 3], words[at + 4], words[at + 5]};
    if (e.kind != kTemperatureInsertion && e.kind != kReleaseInsertion) return false;
    log.push_back(e);
  }
  return true;
}

void replay_load_control_insertions(std::span<const LoadControlInsertion> log,
                                    std::int32_t* mloadi, double* mloadr, std::int32_t* mcomb,
                                    int nldcs, int& nloads, int& nlcomb, int mxlds,
                                    std::int32_t* mexloa, int mxlcmb, int lpu, int& ierr) {
  ierr = 0;
  // The calls below log themselves again.
  const std::vector<LoadControlInsertion> calls(log.begin(), log.end());
  // The copy above must come first, because the span passed in may view this very log.
  load_control_insertions().clear();
  // The range test uses nloads as the earlier insertions left it, since the logged indices refer
  // to the table at that moment.
  for (const LoadControlInsertion& e : calls) {
    // An entry outside the table of the input cannot be split as the run
    // split it.
    if (e.ildent < 1 || e.ildent > nloads || (e.kind == kTemperatureInsertion &&
                                              (e.itloco < 1 || e.itloco > nloads))) {
      unit_write_line(lpu, "");
      unit_write_line(lpu, " *** ERROR: the run inserted load-control entries after its entry" +
                               edit_i(e.ildent, 6) + ";");
      unit_write_line(lpu, "     the load control of the restart input has no such entry");
      ierr = -1;
      return;
    }
    if (e.kind == kTemperatureInsertion) {
      TMPCON(mloadi, mloadr, nloads, e.icstep, e.ildent, mxlds, e.itloco, lpu, ierr);
    } else {
      // FRACON chooses its branch and its combination row from this count, so it is set back to
      // the logged value before the call.
      nlcomb = e.nlcomb;
      // The minimum step is not part of the log and is read from the third real of the entry being
      // split.
      const double rminst = entry_reals(mloadr, e.ildent)[2];
      FRACON(mloadi, mloadr, rminst, mcomb, nldcs, nloads, nlcomb, e.icstep, e.nfract, 0.0,
             e.ildent, mxlds, mexloa, mxlcmb, lpu, ierr);
    }
    if (ierr != 0) return;
  }
}

}  // namespace zanto
