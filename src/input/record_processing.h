// Small helpers shared by the processors of model-input records: one record
// of the input-record store seen through its values, the walk over the
// records of one keyword, and the message lines the processors print.
//
//   for (InputRecord r : records_of(slot, ifirst, ilast, rwa)) { r.n(), r.v(1), r.iv(2) }
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/views.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_walk.h"
#include "input/keyword_records.h"
#include "input/record_cursor.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

// One record of the input-record store: pos is the position of its value
// count (rwa(pos + k) is value k).
struct InputRecord {
  const double* rwa = nullptr;
  int pos = 0;

  // The value count (0 for a damaged count).
  int n() const { return whole(rwa[pos]) < 0 ? 0 : whole(rwa[pos]); }
  // Value k (1-based); 0.0 beyond the count.
  double v(int k) const { return k >= 1 && k <= n() ? rwa[pos + k] : 0.0; }
  // Value k as the nearest integer, clipped to the 32-bit range; 0 beyond the
  // count.
  std::int32_t iv(int k) const { return whole(v(k)); }
  // Pointer to value k.
  const double* at(int k) const { return rwa + pos + k; }

  static std::int32_t whole(double x) { return RecordCursor::whole(x); }
};

// The records of one identifier slot in input order (GTNREC underneath).
class SlotRecords {
 public:
  SlotRecords(int slot, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa)
      : slot_(slot), ifirst_(ifirst), ilast_(ilast), rwa_(rwa) {}
  class It {
   public:
    It(const SlotRecords* s, int pos) : s_(s), pos_(pos) {}
    InputRecord operator*() const { return InputRecord{s_->rwa_, pos_}; }
    It& operator++() {
      GTNREC(s_->slot_, s_->ifirst_, s_->ilast_, s_->rwa_, pos_);
      return *this;
    }
    bool operator!=(const It& o) const { return pos_ != o.pos_; }

   private:
    const SlotRecords* s_;
    int pos_;
  };
  It begin() const {
    int pos = 0;
    GTNREC(slot_, ifirst_, ilast_, rwa_, pos);
    return It(this, pos);
  }
  It end() const { return It(this, 0); }
  // The first record (pos 0 when the slot has none).
  InputRecord first() const { return *begin(); }
  bool empty() const { return first().pos == 0; }
  // Number of records.
  int count() const {
    int c = 0;
    for (auto it = begin(); it != end(); ++it) ++c;
    return c;
  }

 private:
  int slot_;
  const std::int32_t* ifirst_;
  const std::int32_t* ilast_;
  const double* rwa_;
};

inline SlotRecords records_of(int slot, const std::int32_t* ifirst, const std::int32_t* ilast,
                              const double* rwa) {
  return SlotRecords(slot, ifirst, ilast, rwa);
}

// True when any of the keywords has a stored record.
inline bool any_records(std::initializer_list<std::string_view> keywords,
                        const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa) {
  for (std::string_view kw : keywords) {
    if (!records_of(keyword_slot(kw), ifirst, ilast, rwa).empty()) return true;
  }
  return false;
}

// A line on unit lpu (nothing for lpu <= 0).
inline void say(int lpu, std::string_view text) { write_line(lpu, text); }

// "   Error during read of *KEYWORD *  input: " (the keyword in 8 columns).
inline std::string star_read_line(std::string_view keyword) {
  return "   Error during read of *" + keyword8(keyword) + "*  input: ";
}

// "   Error during read of "KEYWORD" input " (the keyword as given).
inline std::string quote_read_line(std::string_view keyword) {
  return "   Error during read of \"" + std::string(keyword) + "\" input ";
}

// The text followed by an integer right-aligned in w columns.
inline std::string int_line(std::string_view text, std::int64_t value, int w = 10) {
  return Edit(text).i(value, w).str();
}

}  // namespace zanto
