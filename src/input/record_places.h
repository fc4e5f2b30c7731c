// Where each record of the input-record store was read: the file and the
// line of its keyword, and the line of every continuation line that added
// values to it. A refusal of a value names its place with one line:
//
//   "      in line    12 of file frame.fem"
//
// The places are kept per run (cleared when a new run starts reading) and
// keyed by the record's position in the store (the position of its slot
// word, as InputRecord::pos and RecordCursor::pos give it).
#pragma once

#include <string>
#include <string_view>

namespace zanto {

// Notes that the record at `pos` opens with its keyword in `line` of `file`.
void note_record_open(int pos, std::string_view file, int line);
// Notes that the values of the open record at `pos` from value number
// `first_value` on come from a continuation line.
void note_record_line(int pos, int first_value, int line);
// Forgets every place (a new run).
void clear_record_places();

// The file and line of value k of the record at pos (k < 1: its keyword's
// line). False when the record's place is not known.
bool record_place(int pos, int k, std::string& file, int& line);

// "      in line <line> of file <file>" for value k of the record at pos;
// empty when its place is not known.
std::string record_place_line(int pos, int k);

// The refusal of an input value: "*** ERROR IN <routine> ***", the keyword
// line, the value with its number in the record, the reason (when given) and
// the place of the value (when known); on lpu when it is positive.
void refuse_input_value(std::string_view routine, std::string_view keyword, int pos, int k,
                        double value, std::string_view reason, int lpu);

// The place of the record a reader refused, written after the reader's own
// report: the reader names each record as it takes it up (at), and when its
// status has gone negative (or lower than it came in) by the time the reader
// returns, the line of the last record named ends the report on lpu. A
// reader names no record (clear) before a check that concerns no one record.
class RecordPlaceOnError {
 public:
  RecordPlaceOnError(int lpu, const int& ierr) : lpu_(lpu), ierr_(ierr), entry_(ierr) {}
  RecordPlaceOnError(const RecordPlaceOnError&) = delete;
  RecordPlaceOnError& operator=(const RecordPlaceOnError&) = delete;
  ~RecordPlaceOnError();
  // The record at store position pos (value k of it: its line when the
  // values run over continuation lines; 0 the keyword's line).
  void at(int pos, int k = 0) {
    pos_ = pos;
    k_ = k;
  }
  void clear() { pos_ = 0; }

 private:
  int lpu_;
  const int& ierr_;
  int entry_;
  int pos_ = 0;
  int k_ = 0;
};

}  // namespace zanto
