// Test support for the "soil" converter: a TERVOL result file written record
// by record (each framed by 4-byte length fields before and after it, as the
// soil program's unformatted sequential files are), from a small description
// of layers, diameters and curves.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zanto::tervol_fixture {

struct Tervol {
  bool old_layout = false;
  std::string title = "Test soil profile";
  int nlay = 1, ndsp = 0, ndiam = 1;
  std::vector<double> depth = {10.0};  // bottom of each layer below the mudline
  std::vector<double> d = {0.9144};    // diameters (up to 15)
  // Point i (1..23) of curve kind c (0 P-y, 1 T-z, 2 Q-z), slot k, layer l.
  std::function<double(int c, int i, int k, int l)> p = [](int c, int i, int, int) {
    return (c + 1) * 100.0 * i;
  };
  std::function<double(int c, int i, int k, int l)> delta = [](int, int i, int, int) {
    return 0.01 * i;
  };
  double scour = -2.5, e0 = 1.0e4, egrad = 50.0, nu = 0.3;
  // Bytes cut off the end of the record of this number (1-based; 0: none).
  int cut_record = 0;
  // Layers written (-1: all nlay), for a file shorter than its counts.
  int layers_written = -1;
  // Zero bytes appended to every record (a writer with longer records).
  int pad_bytes = 0;
};

class RecordWriter {
 public:
  RecordWriter(const std::string& path, int pad) : out_(path, std::ios::binary), pad_(pad) {}
  void i(std::int32_t v) { put(&v, 4); }
  void r(double v) { put(&v, 8); }
  void text(std::string s, std::size_t n) {
    s.resize(n, ' ');
    put(s.data(), n);
  }
  void end(int cut = 0) {
    ++count_;
    if (count_ == cut && rec_.size() >= 8) rec_.resize(rec_.size() - 8);
    rec_.resize(rec_.size() + static_cast<std::size_t>(pad_), '\0');
    const std::int32_t n = static_cast<std::int32_t>(rec_.size());
    out_.write(reinterpret_cast<const char*>(&n), 4);
    out_.write(rec_.data(), n);
    out_.write(reinterpret_cast<const char*>(&n), 4);
    rec_.clear();
  }

 private:
  void put(const void* p, std::size_t n) {
    const char* c = static_cast<const char*>(p);
    rec_.insert(rec_.end(), c, c + n);
  }
  std::ofstream out_;
  std::vector<char> rec_;
  int pad_ = 0;
  int count_ = 0;
};

inline void write_tervol(const std::string& path, const Tervol& t) {
  RecordWriter w(path, t.pad_bytes);
  const int cut = t.cut_record;
  w.text(t.title, 80);
  w.end(cut);
  w.i(t.nlay);
  w.i(t.ndsp);
  if (!t.old_layout) w.i(t.ndiam);
  w.end(cut);
  const int ndiam = t.old_layout ? 4 : t.ndiam;
  const int layers = t.layers_written >= 0 ? t.layers_written : t.nlay;
  for (int l = 1; l <= layers; ++l) {
    w.i(l);
    w.r(l <= static_cast<int>(t.depth.size()) ? t.depth[static_cast<std::size_t>(l - 1)] : 10.0 * l);
    for (int v = 1; v <= 10; ++v) w.r(v * 1.5);
    w.end(cut);
    for (int k = 1; k <= ndiam; ++k) {
      w.i(0);
      w.i(0);
      for (int c = 0; c < 3; ++c) w.i(23);
      for (int c = 0; c < 3; ++c) w.i(1);
      w.end(cut);
      for (int c = 0; c < 2; ++c)
        for (int i = 1; i <= 23; ++i) {
          w.r(t.p(c, i, k, l));
          w.r(t.delta(c, i, k, l));
        }
      w.end(cut);
      for (int i = 1; i <= 23; ++i) {
        w.r(t.p(2, i, k, l));
        w.r(t.delta(2, i, k, l));
      }
      for (int j = 1; j <= 9; ++j) w.r(j * 0.5);
      w.end(cut);
    }
  }
  if (layers < t.nlay) return;  // the file ends early
  w.r(t.scour);
  for (int k = 0; k < 15; ++k) w.r(k < static_cast<int>(t.d.size()) ? t.d[static_cast<std::size_t>(k)] : 0.0);
  w.r(t.e0);
  w.r(t.egrad);
  w.r(t.nu);
  w.end(cut);
  if (t.ndsp >= 1) {
    for (int k = 1; k <= 25; ++k) w.r(-1.0 * k);
    for (int k = 1; k <= 25 * 15; ++k) w.r(0.001 * k);
    w.end(cut);
  }
}

}  // namespace zanto::tervol_fixture
