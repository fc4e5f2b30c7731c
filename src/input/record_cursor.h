// Walking every record of the input-record store in its stored order, as
// the sizing routines do: from the first record to the end marker (a slot
// word 0), each record with its keyword text.
//
//   StoreWalk walk(rwa, ipos);
//   int got;
//   while ((got = walk.next(lpu)) > 0) { walk.is("BEAM"), walk.n(), walk.v(1) ... }
//   got == 0: end of the store; got < 0: a record whose keyword cannot be
//   named or a damaged record.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "input/identifier_vocabulary.h"

namespace zanto {

class StoreWalk {
 public:
  StoreWalk(const double* rwa, int ipos) : rwa_(rwa), next_(ipos) {}

  // Steps to the next record: 1 a record, 0 the end marker, -1 a record
  // whose keyword cannot be named (GTCHID has printed its lines on lpu) or a
  // damaged record. After 0 or -1 the walk stays ended.
  int next(int lpu) {
    if (rwa_ == nullptr || next_ < 1) return 0;
    const double s = rwa_[next_ - 1];
    if (s == 0.0) return 0;
    const double c = rwa_[next_];
    if (!(std::fabs(s) < 2147483647.5) || !(c >= 0.0 && c < 2147483647.5)) return fail();
    slot_ = nint(s);
    n_ = nint(c);
    int err = 0;
    GTCHID(slot_, key_, lpu, err);
    if (err != 0 || slot_ < 1) return fail();
    pos_ = next_;
    next_ += n_ + 2;
    return 1;
  }

  // The current record: its position, slot, keyword (8 characters), value
  // count and values (v(1) the first).
  int pos() const { return pos_; }
  int slot() const { return slot_; }
  const std::string& key() const { return key_; }
  bool is(std::string_view k) const { return key_.compare(0, 8, pad8(k)) == 0; }
  int n() const { return n_; }
  double v(int k) const { return rwa_[pos_ + k]; }
  // Value k as the nearest integer; 0 when the record has fewer values.
  std::int32_t iv(int k) const { return k <= n_ ? whole(v(k)) : 0; }
  // Pointer to the record's slot word.
  const double* record() const { return rwa_ + (pos_ - 1); }
  // Pointer to value k.
  const double* values_from(int k) const { return rwa_ + pos_ + k; }

  // A real as the nearest integer, clipped to the 32-bit range.
  static std::int32_t whole(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return nint(x);
  }
  static std::string pad8(std::string_view k) {
    std::string s(k.substr(0, 8));
    s.resize(8, ' ');
    return s;
  }

 private:
  int fail() {
    next_ = 0;
    return -1;
  }
  const double* rwa_;
  int next_;
  int pos_ = 0;
  int slot_ = 0;
  int n_ = 0;
  std::string key_;
};

}  // namespace zanto
