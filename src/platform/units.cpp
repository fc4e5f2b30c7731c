// I/O units: one table of unit numbers, each open unit holding one stdio
// stream opened for reading and writing as far as the file allows.
//
// Sequential units behave as record files: a write after anything else
// (open, rewind, read, backspace) makes the written line or record the last
// one of the file, as in any record-oriented run-time library. Each unit
// keeps its logical position so that reads and writes may alternate freely;
// the stream is repositioned only when the direction or the position changes.
#include "platform/units.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <new>

namespace zanto {

namespace {

enum class LastOp { None, Read, Write };

struct Unit {
  std::FILE* fp = nullptr;
  std::string file;
  OpenStatus status = OpenStatus::Unknown;
  OpenAccess access = OpenAccess::Sequential;
  OpenForm form = OpenForm::Formatted;
  int recl = 0;
  bool blank_zero = false;
  bool writable = true;
  std::int64_t pos = 0;         // logical position in the file
  std::int64_t size = 0;        // direct access: size of the file as known
  LastOp last = LastOp::None;   // direction of the last transfer on fp
  std::int64_t line_start = -1; // start of the line last read while pos is at its end
  bool echo_to_stderr = false;  // the print unit opened on its stray file: lines go to stderr too
  std::unique_ptr<char[]> buffer;  // the stream's buffer; outlives fp (freed after fclose)
};

struct UnitTable {
  std::array<Unit, kUnitMax + 1> units{};
  std::istream* in = nullptr;
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  std::string prefix;
  bool prefix_set = false;
  char* line_buf = nullptr;  // getline buffer shared by all units
  std::size_t line_cap = 0;

  ~UnitTable() {
    // A normal end of the process still removes scratch files.
    for (Unit& u : units) {
      if (u.fp == nullptr) continue;
      std::fclose(u.fp);
      if (u.status == OpenStatus::Scratch) std::remove(u.file.c_str());
    }
    std::free(line_buf);
  }
};

UnitTable& table() {
  static UnitTable t;
  return t;
}

std::istream& term_in() {
  UnitTable& t = table();
  return t.in != nullptr ? *t.in : std::cin;
}

std::ostream& term_out() {
  UnitTable& t = table();
  return t.out != nullptr ? *t.out : std::cout;
}

std::ostream& term_err() {
  UnitTable& t = table();
  return t.err != nullptr ? *t.err : std::cerr;
}

bool is_terminal(int unit) {
  return unit == kUnitStdErr || unit == kUnitTerminalIn || unit == kUnitTerminalOut;
}

bool in_table(int unit) { return unit >= kUnitMin && unit <= kUnitMax; }

int os_error() { return errno > 0 ? errno : EIO; }

std::string trim_blanks(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::int64_t stream_size(std::FILE* fp) {
  struct stat st {};
  if (::fstat(::fileno(fp), &st) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size);
}

// Positions the stream for a transfer in direction `op` at `off`. A seek is
// needed when the direction changes (the C library requires one between
// input and output) or the position is not where the stream stands.
int position(Unit& u, std::int64_t off, LastOp op) {
  if (u.last != op || u.pos != off) {
    if (::fseeko(u.fp, static_cast<off_t>(off), SEEK_SET) != 0) return os_error();
  }
  u.pos = off;
  u.last = op;
  return 0;
}

// Prepares a sequential write: the first write after anything else cuts the
// file at the current position, so the new record becomes the last one.
int begin_sequential_write(Unit& u) {
  if (!u.writable) return EBADF;
  if (u.last != LastOp::Write) {
    if (::fseeko(u.fp, static_cast<off_t>(u.pos), SEEK_SET) != 0) return os_error();
    if (stream_size(u.fp) > u.pos &&
        ::ftruncate(::fileno(u.fp), static_cast<off_t>(u.pos)) != 0) {
      return os_error();
    }
    u.last = LastOp::Write;
  }
  u.line_start = -1;
  return 0;
}

int write_bytes(Unit& u, const void* data, std::size_t n) {
  if (n == 0) return 0;
  if (std::fwrite(data, 1, n, u.fp) != n) {
    int err = os_error();
    std::clearerr(u.fp);
    u.last = LastOp::None;
    return err;
  }
  u.pos += static_cast<std::int64_t>(n);
  return 0;
}

int write_zeros(Unit& u, std::size_t n) {
  static const unsigned char zeros[512] = {};
  while (n > 0) {
    std::size_t k = n < sizeof zeros ? n : sizeof zeros;
    if (int rc = write_bytes(u, zeros, k)) return rc;
    n -= k;
  }
  return 0;
}

// Reads exactly n bytes at the current position; kUnitErrBadRecord when the
// file ends first.
int read_exact(Unit& u, void* data, std::size_t n) {
  if (n == 0) return 0;
  std::size_t got = std::fread(data, 1, n, u.fp);
  if (got != n) {
    int err = std::ferror(u.fp) ? os_error() : static_cast<int>(kUnitErrBadRecord);
    std::clearerr(u.fp);
    u.last = LastOp::None;
    return err;
  }
  u.pos += static_cast<std::int64_t>(n);
  return 0;
}

// Reads n bytes at `off` for a backward scan, leaving the logical position
// to be re-established by the next transfer.
int read_at(Unit& u, std::int64_t off, void* data, std::size_t n) {
  u.last = LastOp::None;
  if (::fseeko(u.fp, static_cast<off_t>(off), SEEK_SET) != 0) return os_error();
  std::size_t got = std::fread(data, 1, n, u.fp);
  std::clearerr(u.fp);
  return got == n ? 0 : static_cast<int>(kUnitErrBadRecord);
}

std::uint32_t get_marker(const unsigned char* b) {
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void put_marker(unsigned char* b, std::uint32_t v) {
  b[0] = static_cast<unsigned char>(v & 0xFFu);
  b[1] = static_cast<unsigned char>((v >> 8) & 0xFFu);
  b[2] = static_cast<unsigned char>((v >> 16) & 0xFFu);
  b[3] = static_cast<unsigned char>((v >> 24) & 0xFFu);
}

constexpr std::uint32_t kMaxRecord = 0x7FFFFFFFu;

// Stream buffer of every file unit: big enough that writing a results file
// costs few system calls, small enough that a read after a seek (which
// refills the whole buffer) stays cheap.
constexpr std::size_t kStreamBufferBytes = 64 * 1024;

std::string unopened_prefix() {
  UnitTable& t = table();
  if (!t.prefix_set) {
    t.prefix = "zanto" + std::to_string(static_cast<long>(::getpid()));
    t.prefix_set = true;
  }
  return t.prefix;
}

// A unit of the table, opening it on the prefix file when it is written
// before anything opened it. Sets rc and returns nullptr on failure.
Unit* unit_for_write(int unit, OpenForm form, int& rc) {
  if (!in_table(unit)) {
    rc = kUnitErrBadNumber;
    return nullptr;
  }
  Unit& u = table().units[static_cast<std::size_t>(unit)];
  if (u.fp == nullptr) {
    OpenSpec spec;
    char nn[3] = {static_cast<char>('0' + unit / 10), static_cast<char>('0' + unit % 10), '\0'};
    spec.file = unopened_prefix() + "_unit" + nn + ".txt";
    spec.form = form;
    rc = unit_open(unit, spec);
    if (rc != 0) return nullptr;
    // Until the print file is opened, the terminal says where to look for
    // the messages: they must reach the terminal as well as the stray file.
    u.echo_to_stderr = unit == kUnitPrint;
  }
  rc = 0;
  return &u;
}

// An open unit of the table for reading or positioning.
Unit* unit_for_read(int unit, int& rc) {
  if (!in_table(unit)) {
    rc = kUnitErrBadNumber;
    return nullptr;
  }
  Unit& u = table().units[static_cast<std::size_t>(unit)];
  if (u.fp == nullptr) {
    rc = kUnitErrNotOpen;
    return nullptr;
  }
  rc = 0;
  return &u;
}

bool sequential(const Unit& u, OpenForm form) {
  return u.access == OpenAccess::Sequential && u.form == form;
}

// Opens an existing file for reading and writing, or for reading only when
// the file may not be written.
std::FILE* open_existing(const std::string& name, bool& writable) {
  writable = true;
  std::FILE* fp = std::fopen(name.c_str(), "r+b");
  if (fp == nullptr && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fp = std::fopen(name.c_str(), "rb");
    writable = false;
  }
  return fp;
}

int flush_terminal(int unit) {
  std::ostream& os = unit == kUnitStdErr ? term_err() : term_out();
  os.flush();
  return os ? 0 : EIO;
}

// Start of the line that ends just before `end` (its line end included), by
// scanning backwards; 0 when there is no earlier line end.
int line_start_before(Unit& u, std::int64_t end, std::int64_t& start) {
  char buf[4096];
  std::int64_t hi = end;
  while (hi > 0) {
    std::int64_t lo = hi > static_cast<std::int64_t>(sizeof buf) ? hi - static_cast<std::int64_t>(sizeof buf) : 0;
    std::size_t n = static_cast<std::size_t>(hi - lo);
    if (int rc = read_at(u, lo, buf, n)) return rc;
    for (std::size_t i = n; i-- > 0;) {
      std::int64_t at = lo + static_cast<std::int64_t>(i);
      if (buf[i] == '\n' && at != end - 1) {
        start = at + 1;
        return 0;
      }
    }
    hi = lo;
  }
  start = 0;
  return 0;
}

}  // namespace

int unit_open(int unit, const OpenSpec& spec) {
  if (!in_table(unit) || unit == kUnitTerminalIn || unit == kUnitTerminalOut) {
    return kUnitErrBadNumber;
  }
  if (spec.access == OpenAccess::Direct && spec.recl < 1) return kUnitErrRecordLength;
  unit_close(unit);

  std::string name = trim_blanks(spec.file);
  std::FILE* fp = nullptr;
  bool writable = true;
  std::error_code ec;
  if (spec.status == OpenStatus::Scratch) {
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    std::string templ = (dir / "zanto_scratch_XXXXXX").string();
    int fd = ::mkstemp(templ.data());
    if (fd < 0) return os_error();
    fp = ::fdopen(fd, "w+b");
    if (fp == nullptr) {
      int err = os_error();
      ::close(fd);
      std::remove(templ.c_str());
      return err;
    }
    name = templ;
  } else {
    bool exists = !name.empty() && std::filesystem::exists(name, ec);
    if (exists && std::filesystem::is_directory(name, ec)) return EISDIR;
    switch (spec.status) {
      case OpenStatus::Old:
        if (!exists) return kUnitErrNotFound;
        fp = open_existing(name, writable);
        break;
      case OpenStatus::New:
        if (exists) return kUnitErrExists;
        fp = std::fopen(name.c_str(), "w+bx");
        break;
      default:
        fp = exists ? open_existing(name, writable) : std::fopen(name.c_str(), "w+b");
        break;
    }
    if (fp == nullptr) return os_error();
  }

  // A larger stream buffer than stdio's default (one page): the results
  // file and the print file are written in long runs of records, and one
  // system call per page was a measurable share of a run. (The C library
  // sizes a buffer it allocates itself by the file system's block, so the
  // unit brings its own.)
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[kStreamBufferBytes]);
  if (buffer != nullptr && std::setvbuf(fp, buffer.get(), _IOFBF, kStreamBufferBytes) != 0) {
    buffer.reset();
  }

  Unit& u = table().units[static_cast<std::size_t>(unit)];
  u = Unit{};
  u.fp = fp;
  u.buffer = std::move(buffer);
  u.file = name;
  u.status = spec.status;
  u.access = spec.access;
  u.form = spec.form;
  u.recl = spec.access == OpenAccess::Direct ? spec.recl : 0;
  u.blank_zero = spec.blank_zero;
  u.writable = writable;
  u.size = stream_size(fp);
  return 0;
}

void unit_close(int unit, bool delete_file) {
  if (is_terminal(unit)) {
    flush_terminal(unit);
    return;
  }
  if (!in_table(unit)) return;
  Unit& u = table().units[static_cast<std::size_t>(unit)];
  if (u.fp == nullptr) return;
  std::fclose(u.fp);
  if (u.status == OpenStatus::Scratch || delete_file) std::remove(u.file.c_str());
  u = Unit{};
}

void units_close_all() {
  for (int unit = kUnitMin; unit <= kUnitMax; ++unit) {
    if (!is_terminal(unit)) unit_close(unit);
  }
  flush_terminal(kUnitTerminalOut);
  flush_terminal(kUnitStdErr);
}

bool unit_is_open(int unit) {
  if (is_terminal(unit)) return true;
  return in_table(unit) && table().units[static_cast<std::size_t>(unit)].fp != nullptr;
}

bool unit_inquire(int unit, UnitInquiry& info) {
  info = UnitInquiry{};
  if (is_terminal(unit)) {
    info.opened = true;
    return true;
  }
  if (!in_table(unit)) return false;
  Unit& u = table().units[static_cast<std::size_t>(unit)];
  if (u.fp == nullptr) return false;
  if (u.last == LastOp::Write) std::fflush(u.fp);
  info.opened = true;
  info.file = u.file;
  info.status = u.status;
  info.access = u.access;
  info.form = u.form;
  info.recl = u.recl;
  info.blank_zero = u.blank_zero;
  info.size_bytes = stream_size(u.fp);
  return true;
}

int unit_free(int from) {
  for (int unit = from < kUnitMin ? kUnitMin : from; unit <= kUnitMax; ++unit) {
    if (!unit_is_open(unit)) return unit;
  }
  return 0;
}

bool terminal_input_is_interactive() {
  return table().in == nullptr && ::isatty(STDIN_FILENO) == 1;
}

int unit_read_line(int unit, std::string& line, int width) {
  int rc = 0;
  if (unit == kUnitTerminalIn) {
    std::istream& is = term_in();
    std::string text;
    if (!std::getline(is, text)) return is.bad() ? EIO : -1;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    line = std::move(text);
  } else if (is_terminal(unit)) {
    return kUnitErrWrongAccess;
  } else {
    Unit* u = unit_for_read(unit, rc);
    if (u == nullptr) return rc;
    if (!sequential(*u, OpenForm::Formatted)) return kUnitErrWrongAccess;
    if ((rc = position(*u, u->pos, LastOp::Read)) != 0) return rc;
    UnitTable& t = table();
    errno = 0;
    ssize_t n = ::getline(&t.line_buf, &t.line_cap, u->fp);
    if (n < 0) {
      int err = std::ferror(u->fp) ? os_error() : -1;
      std::clearerr(u->fp);
      if (err != -1) u->last = LastOp::None;
      return err;
    }
    u->line_start = u->pos;
    u->pos += n;
    std::size_t len = static_cast<std::size_t>(n);
    if (len > 0 && t.line_buf[len - 1] == '\n') --len;
    if (len > 0 && t.line_buf[len - 1] == '\r') --len;
    line.assign(t.line_buf, len);
  }
  if (width >= 0) line.resize(static_cast<std::size_t>(width), ' ');
  return 0;
}

namespace {

thread_local UnitTextCapture* text_capture = nullptr;

int write_text(int unit, std::string_view text, bool newline) {
  if (text_capture != nullptr) {
    text_capture->texts.push_back({unit, std::string(text), newline});
    return 0;
  }
  if (unit == kUnitStdErr || unit == kUnitTerminalOut) {
    std::ostream& os = unit == kUnitStdErr ? term_err() : term_out();
    os << text;
    if (newline) {
      os << '\n';
    } else {
      os.flush();
    }
    return os ? 0 : EIO;
  }
  if (unit == kUnitTerminalIn) return kUnitErrWrongAccess;
  int rc = 0;
  Unit* u = unit_for_write(unit, OpenForm::Formatted, rc);
  if (u == nullptr) return rc;
  if (!sequential(*u, OpenForm::Formatted)) return kUnitErrWrongAccess;
  if ((rc = begin_sequential_write(*u)) != 0) return rc;
  if (u->echo_to_stderr) {
    std::ostream& os = term_err();
    os << text;
    if (newline) os << '\n';
    os.flush();
  }
  if ((rc = write_bytes(*u, text.data(), text.size())) != 0) return rc;
  if (newline) return write_bytes(*u, "\n", 1);
  return std::fflush(u->fp) == 0 ? 0 : os_error();
}

}  // namespace

int unit_write_line(int unit, std::string_view text) { return write_text(unit, text, true); }

int unit_write_prompt(int unit, std::string_view text) { return write_text(unit, text, false); }

UnitTextCapture* unit_capture_text(UnitTextCapture* capture) {
  UnitTextCapture* had = text_capture;
  text_capture = capture;
  return had;
}

void unit_replay_text(UnitTextCapture& capture) {
  for (const UnitTextCapture::Text& t : capture.texts) write_text(t.unit, t.text, t.newline);
  capture.texts.clear();
}

int unit_rewind(int unit) {
  if (is_terminal(unit)) return kUnitErrWrongAccess;
  int rc = 0;
  Unit* u = unit_for_read(unit, rc);
  if (u == nullptr) return rc;
  if (u->access != OpenAccess::Sequential) return kUnitErrWrongAccess;
  if (u->last == LastOp::Write) std::fflush(u->fp);
  u->pos = 0;
  u->last = LastOp::None;
  u->line_start = -1;
  return 0;
}

int unit_backspace(int unit) {
  if (is_terminal(unit)) return kUnitErrWrongAccess;
  int rc = 0;
  Unit* u = unit_for_read(unit, rc);
  if (u == nullptr) return rc;
  if (u->access != OpenAccess::Sequential) return kUnitErrWrongAccess;
  if (u->pos == 0) return 0;
  if (u->last == LastOp::Write) std::fflush(u->fp);
  std::int64_t start = 0;
  if (u->form == OpenForm::Formatted) {
    if (u->line_start >= 0) {
      start = u->line_start;
    } else if ((rc = line_start_before(*u, u->pos, start)) != 0) {
      return rc;
    }
  } else {
    unsigned char m[4];
    if (u->pos < 8 || (rc = read_at(*u, u->pos - 4, m, 4)) != 0) return kUnitErrBadRecord;
    std::uint32_t len = get_marker(m);
    start = u->pos - 8 - static_cast<std::int64_t>(len);
    if (len > kMaxRecord || start < 0 || read_at(*u, start, m, 4) != 0 || get_marker(m) != len) {
      return kUnitErrBadRecord;
    }
  }
  u->pos = start;
  u->last = LastOp::None;
  u->line_start = -1;
  return 0;
}

int unit_flush(int unit) {
  if (is_terminal(unit)) return unit == kUnitTerminalIn ? 0 : flush_terminal(unit);
  if (!in_table(unit)) return kUnitErrBadNumber;
  Unit& u = table().units[static_cast<std::size_t>(unit)];
  if (u.fp == nullptr || u.last != LastOp::Write) return 0;
  return std::fflush(u.fp) == 0 ? 0 : os_error();
}

int unit_write_record(int unit, const void* data, std::size_t nbytes) {
  if (is_terminal(unit)) return kUnitErrWrongAccess;
  int rc = 0;
  Unit* u = unit_for_write(unit, OpenForm::Unformatted, rc);
  if (u == nullptr) return rc;
  if (!sequential(*u, OpenForm::Unformatted)) return kUnitErrWrongAccess;
  if (nbytes > kMaxRecord) return kUnitErrRecordLength;
  if ((rc = begin_sequential_write(*u)) != 0) return rc;
  unsigned char m[4];
  put_marker(m, static_cast<std::uint32_t>(nbytes));
  if ((rc = write_bytes(*u, m, 4)) != 0) return rc;
  if ((rc = write_bytes(*u, data, nbytes)) != 0) return rc;
  return write_bytes(*u, m, 4);
}

int unit_read_record(int unit, std::vector<unsigned char>& rec) {
  if (is_terminal(unit)) return kUnitErrWrongAccess;
  int rc = 0;
  Unit* u = unit_for_read(unit, rc);
  if (u == nullptr) return rc;
  if (!sequential(*u, OpenForm::Unformatted)) return kUnitErrWrongAccess;
  const std::int64_t start = u->pos;
  if ((rc = position(*u, start, LastOp::Read)) != 0) return rc;
  unsigned char m[4];
  std::size_t got = std::fread(m, 1, 4, u->fp);
  if (got == 0 && std::feof(u->fp)) {
    std::clearerr(u->fp);
    return -1;
  }
  // Any failure below leaves the unit before the record it could not read.
  auto fail = [&](int err) {
    std::clearerr(u->fp);
    u->pos = start;
    u->last = LastOp::None;
    return err;
  };
  if (got != 4) return fail(std::ferror(u->fp) ? os_error() : static_cast<int>(kUnitErrBadRecord));
  u->pos += 4;
  std::uint32_t len = get_marker(m);
  // A damaged marker must not make us allocate gigabytes: a long record is
  // checked against what is left of the file before it is read.
  if (len > kMaxRecord ||
      (len > 65536 && static_cast<std::int64_t>(len) + 4 > stream_size(u->fp) - u->pos)) {
    return fail(kUnitErrBadRecord);
  }
  rec.resize(len);
  if ((rc = read_exact(*u, rec.data(), len)) != 0) return fail(rc);
  if ((rc = read_exact(*u, m, 4)) != 0) return fail(rc);
  if (get_marker(m) != len) return fail(kUnitErrBadRecord);
  return 0;
}

namespace {

// The open direct-access unit and the byte offset of record rec.
Unit* direct_unit(int unit, std::int64_t rec, std::size_t nbytes, std::int64_t& off, int& rc) {
  Unit* u = is_terminal(unit) ? nullptr : unit_for_read(unit, rc);
  if (is_terminal(unit)) rc = kUnitErrWrongAccess;
  if (u == nullptr) return nullptr;
  if (u->access != OpenAccess::Direct) {
    rc = kUnitErrWrongAccess;
    return nullptr;
  }
  if (rec < 1 || rec > std::numeric_limits<std::int64_t>::max() / u->recl) {
    rc = kUnitErrBadRecord;
    return nullptr;
  }
  if (nbytes > static_cast<std::size_t>(u->recl)) {
    rc = kUnitErrRecordLength;
    return nullptr;
  }
  off = (rec - 1) * u->recl;
  return u;
}

}  // namespace

int unit_write_direct(int unit, std::int64_t rec, const void* data, std::size_t nbytes) {
  std::int64_t off = 0;
  int rc = 0;
  Unit* u = direct_unit(unit, rec, nbytes, off, rc);
  if (u == nullptr) return rc;
  if (!u->writable) return EBADF;
  if ((rc = position(*u, off, LastOp::Write)) != 0) return rc;
  if ((rc = write_bytes(*u, data, nbytes)) != 0) return rc;
  if ((rc = write_zeros(*u, static_cast<std::size_t>(u->recl) - nbytes)) != 0) return rc;
  if (u->pos > u->size) u->size = u->pos;
  return 0;
}

int unit_read_direct(int unit, std::int64_t rec, void* data, std::size_t nbytes) {
  std::int64_t off = 0;
  int rc = 0;
  Unit* u = direct_unit(unit, rec, nbytes, off, rc);
  if (u == nullptr) return rc;
  if (off >= u->size) {
    // The file may have grown through another unit or process.
    if (u->last == LastOp::Write) std::fflush(u->fp);
    u->size = stream_size(u->fp);
    if (off >= u->size) return -1;
  }
  if ((rc = position(*u, off, LastOp::Read)) != 0) return rc;
  // A record cut short by the end of the file reads as zeros past its end.
  std::size_t avail = nbytes;
  if (static_cast<std::int64_t>(avail) > u->size - off) avail = static_cast<std::size_t>(u->size - off);
  if ((rc = read_exact(*u, data, avail)) != 0) return rc;
  if (avail < nbytes) std::memset(static_cast<unsigned char*>(data) + avail, 0, nbytes - avail);
  return 0;
}

bool file_exists(std::string_view name) {
  std::string n = trim_blanks(name);
  std::error_code ec;
  return !n.empty() && std::filesystem::exists(n, ec);
}

int file_delete(std::string_view name) {
  std::string n = trim_blanks(name);
  if (std::remove(n.c_str()) != 0) return os_error();
  return 0;
}

std::string file_prefix() { return unopened_prefix(); }

void set_unopened_prefix(std::string_view prefix) {
  UnitTable& t = table();
  t.prefix = std::string(prefix);
  t.prefix_set = true;
}

void set_terminal_streams(std::istream* in, std::ostream* out, std::ostream* err) {
  UnitTable& t = table();
  t.in = in;
  t.out = out;
  t.err = err;
}

}  // namespace zanto
