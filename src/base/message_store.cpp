#include "base/message_store.h"

#include <algorithm>

#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Buffer words (1-based).
constexpr int kMarker = 1;
constexpr int kCapacity = 2;
constexpr int kStatus = 3;
constexpr int kStart = 4;
constexpr int kEnd = 5;
constexpr int kTextStart = 11;
constexpr std::int32_t kOverflow = -103;
constexpr std::int32_t kNewline = 10;

void write_trimmed(int unit, std::string_view text) {
  unit_write_line(unit, text.substr(0, LENTRM(text)));
}

void store(std::int32_t* buf, int level, std::string_view text) {
  auto w = [buf](int k) -> std::int32_t& { return buf[k - 1]; };
  const std::int32_t cap = w(kCapacity);
  // A level of 0 is neither an error nor a message to keep: it would only
  // advance the end position and leave unwritten words inside the text.
  if (level == 0) return;
  if (level > 0 && w(kStatus) < 0) return;  // an error or an overflow is held

  int n = LENTRM(text);
  if (cap - w(kEnd) < n) {
    n = cap - w(kEnd);
    w(kStatus) = kOverflow;
  }
  const std::int32_t status = w(kStatus);
  if ((level < 0 && status >= 0) || (level > 0 && status == 0)) {
    // Replace the content (an error over non-error content, or the first message).
    IBLANK(&w(kTextStart), cap - kTextStart);
    CH2WRD(text, &w(kTextStart), n);
    w(kTextStart + n) = 0;
    w(kStatus) = level;
    w(kStart) = kTextStart;
    w(kEnd) = kTextStart + 1 + n;
  } else if ((level > 0 && status > 0) || (level < 0 && status < 0)) {
    // Append as a new line behind the content.
    const int end = w(kEnd);
    w(end - 1) = kNewline;
    CH2WRD(text, &w(end), n);
    w(end + n) = 0;
    w(kEnd) = end + n + 1;
  } else {
    // A non-error message that overflowed: nothing is written, and the end
    // moves to the capacity so that later non-error messages are dropped.
    w(kEnd) += n;
  }
}

void flush(const std::int32_t* buf, std::string& text) {
  const std::int32_t cap = buf[kCapacity - 1];
  const std::int32_t start = buf[kStart - 1];
  int n = buf[kEnd - 1] - start;
  if (start < 1 || start > cap) return;
  // Never past the receiving text, nor past the buffer.
  n = std::min({n, static_cast<int>(text.size()), cap - start + 1});
  WRD2CH(text, buf + (start - 1), n);
}

void message(std::int32_t* unit_or_buffer, int level, std::string& text, std::string_view mode) {
  const std::int32_t first = unit_or_buffer[0];
  if (first > 0) {
    write_trimmed(first, text);
    return;
  }
  if (first != kMessageBufferMarker) return;
  if (unit_or_buffer[kCapacity - 1] <= 100) return;
  const char m = mode.empty() ? ' ' : mode[0];
  if (m == 'F' || m == 'f') {
    flush(unit_or_buffer, text);
  } else if (m == 'S' || m == 's') {
    store(unit_or_buffer, level, text);
  }
}

}  // namespace

void MSGSTO(std::int32_t* unit_or_buffer, int level, std::string& text, std::string_view mode) {
  message(unit_or_buffer, level, text, mode);
}

void MSGSTO(int unit, int /*level*/, std::string_view text, std::string_view /*mode*/) {
  if (unit > 0) write_trimmed(unit, text);
}

void MSGSTB(std::int32_t* unit_or_buffer, int level, std::string& text, std::string_view mode) {
  message(unit_or_buffer, level, text, mode);
}

void MSGSTB(int unit, int /*level*/, std::string_view text, std::string_view /*mode*/) {
  if (unit > 0) write_trimmed(unit, text);
}

void IBLANK(std::int32_t* array, int n) {
  for (int k = 0; k < n; ++k) array[k] = ' ';
}

void CH2WRD(std::string_view text, std::int32_t* array, int n) {
  n = std::min(n, static_cast<int>(text.size()));
  for (int k = 0; k < n; ++k)
    if (text[k] != '\0') array[k] = static_cast<unsigned char>(text[k]);
}

void WRD2CH(std::string& text, const std::int32_t* array, int n) {
  n = std::min(n, static_cast<int>(text.size()));
  for (int k = 0; k < n; ++k) text[k] = static_cast<char>(array[k] & 0xFF);
}

}  // namespace zanto
