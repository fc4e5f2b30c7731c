// Test support: the input decks and results files of end-to-end runs, read
// by the tests from the file formats alone (not through the program's own
// readers): a deck's records by keyword, an expectation file's key-value
// lines, the results file's directory and arrays, the named-array register
// on it, and the rows of the global results record.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zanto::results_reader {

using i32 = std::int32_t;

// ---- The deck ------------------------------------------------------------------

// The records of an input deck by keyword, each a list of its numbers; a
// record's continuation lines (starting with blanks) belong to it.
using DeckRecords = std::map<std::string, std::vector<std::vector<double>>>;

inline DeckRecords read_deck(const std::string& path) {
  DeckRecords r;
  std::ifstream in(path);
  std::string line, key;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '\'') continue;
    std::istringstream s(line);
    if (line[0] != ' ') {
      s >> key;
      r[key].emplace_back();
    }
    if (key.empty() || r[key].empty()) continue;
    std::string word;
    while (s >> word) {
      char* end = nullptr;
      const double v = std::strtod(word.c_str(), &end);
      if (end != word.c_str()) r[key].back().push_back(v);
    }
  }
  return r;
}

// The key-value lines of an expectation file.
inline std::map<std::string, std::string> read_expectations(const std::string& path) {
  std::map<std::string, std::string> m;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '\'') continue;
    const std::size_t gap = line.find(' ');
    if (gap == std::string::npos) continue;
    const std::size_t value = line.find_first_not_of(' ', gap);
    m[line.substr(0, gap)] = value == std::string::npos ? "" : line.substr(value);
  }
  return m;
}

// Section measures of a pipe of outer diameter dd and wall t.
struct Pipe {
  double area, inertia, shear_area, plastic_modulus;
};
inline Pipe pipe(double dd, double t) {
  const double d = dd - 2.0 * t;
  const double pi = std::numbers::pi;
  Pipe p;
  p.area = pi / 4.0 * (dd * dd - d * d);
  p.inertia = pi / 64.0 * (std::pow(dd, 4) - std::pow(d, 4));
  // Shear area of a thin tube from its wall: 2 t I / ((D^3 - d^3) / 12).
  p.shear_area = 2.0 * t * p.inertia / ((std::pow(dd, 3) - std::pow(d, 3)) / 12.0);
  p.plastic_modulus = (std::pow(dd, 3) - std::pow(d, 3)) / 6.0;
  return p;
}

// ---- The results file, read from its format ---------------------------------------

// DeckRecords of 512 bytes; the 1024-character key in records 1 and 2; the
// directory of four-word entries (first record, type, allocated count,
// written count) from record MFPADR.
class ResultsFile {
 public:
  explicit ResultsFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    bytes_ = s.str();
  }
  bool readable() const { return bytes_.size() >= 1024; }
  std::string key() const { return bytes_.substr(0, 1024); }
  long field(int from, int width) const { return std::stol(bytes_.substr(from - 1, width)); }
  long mfpadr() const { return field(117, 8); }
  long mfpmax() const { return field(125, 8); }
  long mfpnxt() const { return field(141, 8); }
  long directory_records() const { return field(161, 8); }

  struct Entry {
    i32 first = 0, type = 0, allocated = 0, written = 0;
  };
  Entry entry(long k) const {
    Entry e;
    const std::size_t at = static_cast<std::size_t>((mfpadr() - 1) * 512 + (k - 1) * 16);
    if (k < 1 || k > mfpmax() || at + 16 > bytes_.size()) return e;
    std::memcpy(&e, bytes_.data() + at, 16);
    return e;
  }
  // DeckRecords an entry occupies.
  static long records(const Entry& e) {
    const long bytes = e.type == 3 ? 8 : e.type == 5 ? 1 : 4;
    return (e.allocated * bytes + 511) / 512;
  }
  std::vector<i32> ints(long k) const { return items<i32>(k); }
  // The written items of an entry as bytes (empty when not allocated).
  std::string bytes(long k) const {
    const Entry e = entry(k);
    const long size = e.type == 3 ? 8 : e.type == 5 ? 1 : 4;
    const std::size_t at = static_cast<std::size_t>(e.first - 1) * 512;
    const std::size_t n = static_cast<std::size_t>(std::max(e.written, 0) * size);
    if (e.first < 1 || at + n > bytes_.size()) return {};
    return bytes_.substr(at, n);
  }
  std::vector<float> reals(long k) const { return items<float>(k); }

 private:
  template <class T>
  std::vector<T> items(long k) const {
    const Entry e = entry(k);
    std::vector<T> v(static_cast<std::size_t>(std::max(e.written, 0)));
    const std::size_t at = static_cast<std::size_t>(e.first - 1) * 512;
    if (e.first < 1 || at + v.size() * sizeof(T) > bytes_.size()) return {};
    std::memcpy(v.data(), bytes_.data() + at, v.size() * sizeof(T));
    return v;
  }
  std::string bytes_;
};

// The named-array register that the program keeps on the file: its header
// (20 words), its records (10 words an array number) and the packed names
// (two words an array number) stand in the first three slots after the
// slot offset 100.
class Register {
 public:
  explicit Register(const ResultsFile& f) {
    header_ = f.ints(101);
    if (header_.size() < 20) return;
    records_ = f.ints(102);
    names_ = f.ints(103);
  }
  bool readable() const { return header_.size() >= 20 && !records_.empty() && !names_.empty(); }
  // The first and the last slot of the result and restart arrays of store
  // set `set` (1, 2, ...).
  long first_of_set(int set) const {
    return header_[9] + header_[3] + static_cast<long>(set - 1) * (header_[4] + header_[5]) + 1;
  }
  long last_of_set(int set) const { return first_of_set(set + 1) - 1; }
  // The slot of the named array in store set `set` (0: the fixed part).
  long slot(const std::string& name, int set) const {
    const int num = number(name);
    if (num < 1) return 0;
    const i32 krec = header_[6];
    const i32* rec = records_.data() + static_cast<std::size_t>((num - 1) * krec);
    const long base = header_[9];
    const long fixed = header_[3], results = header_[4], restart = header_[5];
    switch (rec[3]) {
      case 1: case 4: case 5: case 11: case 13: case 50: case 51:
        if (set == 0 || (rec[3] != 4 && rec[3] != 5)) return base + rec[4];
        break;
      default:
        break;
    }
    if (set < 1) return 0;
    const long step = static_cast<long>(set - 1) * (results + restart);
    if (rec[3] == 3 || rec[3] == 5) return base + fixed + step + rec[5];
    if (rec[3] == 2 || rec[3] == 4) return base + fixed + results + step + rec[6];
    return 0;
  }

 private:
  // Names are packed four characters a word, each as its code - 30 in two
  // decimal digits.
  int number(const std::string& name) const {
    for (std::size_t j = 0; 2 * j + 1 < names_.size(); ++j) {
      std::string s;
      for (const i32 v : {names_[2 * j], names_[2 * j + 1]}) {
        for (const int w : {1000000, 10000, 100, 1}) {
          const int d = (v / w) % 100;
          if (d != 0) s.push_back(static_cast<char>(d + 30));
        }
      }
      if (s == name) return static_cast<int>(j + 1);
    }
    return 0;
  }
  std::vector<i32> header_, records_, names_;
};

// The rows of the global results record that a run filled: MSTRU on the
// file carries the last one as "LSTSTO".
struct StoredRows {
  std::vector<i32> mglres;
  std::vector<float> tglres;
  int width = 37;
  int rows = 0;
  i32 word(int r, int k) const { return mglres[static_cast<std::size_t>((r - 1) * width + k - 1)]; }
  float value(int r, int k) const {
    return tglres[static_cast<std::size_t>((r - 1) * width + k - 1)];
  }
};

inline StoredRows stored_rows(const ResultsFile& f, const Register& reg) {
  StoredRows s;
  s.mglres = f.ints(reg.slot("MGLRES", 0));
  s.tglres = f.reals(reg.slot("TGLRES", 0));
  // Rows are filled from the first on; a row of a step has its step number.
  const int n = static_cast<int>(s.mglres.size()) / s.width;
  while (s.rows < n && s.word(s.rows + 1, 3) > 0) ++s.rows;
  return s;
}

// The internal number of external node `node` from MNPEX on the file.
inline int internal_node(const ResultsFile& f, const Register& reg, int node) {
  const std::vector<i32> mnpex = f.ints(reg.slot("MNPEX", 0));
  for (std::size_t k = 0; k < mnpex.size(); ++k)
    if (mnpex[k] == node) return static_cast<int>(k + 1);
  return 0;
}

// The reals of a file slot, in double or single precision as stored.
inline std::vector<double> stored_reals(const ResultsFile& f, long slot) {
  if (f.entry(slot).type == 3) {
    const std::string b = f.bytes(slot);
    std::vector<double> v(b.size() / sizeof(double));
    std::memcpy(v.data(), b.data(), v.size() * sizeof(double));
    return v;
  }
  const std::vector<float> s = f.reals(slot);
  return {s.begin(), s.end()};
}

// The wave number k of linear wave theory: omega^2 = g k tanh(k d), solved
// by Newton's method from the deep-water value.
inline double linear_wave_number(double omega, double d, double g) {
  const double w2 = omega * omega;
  double kk = w2 / g;
  for (int i = 0; i < 100; ++i) {
    const double th = std::tanh(kk * d);
    const double step = (g * kk * th - w2) / (g * th + g * kk * d * (1.0 - th * th));
    kk -= step;
    if (std::abs(step) < 1e-15 * kk) break;
  }
  return kk;
}


// How the "Run ended:" line names the last stored row of a results file, as
// the step table and the status file name it: "last step" with the row's
// step (I6), and " of combination" (I4) when the rows hold more than one
// load combination; `rows` the number of rows.
inline std::string last_step_words(const std::filesystem::path& raf, int& rows) {
  const ResultsFile f(raf);
  const Register reg(f);
  rows = 0;
  if (!reg.readable()) return "";
  const StoredRows s = stored_rows(f, reg);
  rows = s.rows;
  if (s.rows < 1) return "";
  bool several = false;
  for (int r = 1; r <= s.rows; ++r) several = several || s.word(r, 2) != s.word(1, 2);
  const auto right = [](long v, std::size_t w) {
    const std::string t = std::to_string(v);
    return std::string(t.size() < w ? w - t.size() : 0, ' ') + t;
  };
  std::string text = "last step" + right(s.word(s.rows, 3), 6);
  if (several) text += " of combination" + right(s.word(s.rows, 2), 4);
  return text + ",";
}

}  // namespace zanto::results_reader
