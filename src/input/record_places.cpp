// Where the records of the input-record store were read (see record_places.h).
#include "input/record_places.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The lines of one record: the keyword's line (first 0), then for each
// continuation line the number of its first value (in input order, so
// `first` rises).
struct LineStart {
  int first = 0;
  int line = 0;
};
struct RecordLines {
  int file = 0;  // index into Places::files
  std::vector<LineStart> lines;
};
struct Places {
  std::vector<std::string> files;
  std::unordered_map<int, RecordLines> records;
};
Places& places() {
  static Places p;
  return p;
}

int file_index(std::string_view file) {
  Places& p = places();
  for (std::size_t i = 0; i < p.files.size(); ++i) {
    if (p.files[i] == file) return static_cast<int>(i);
  }
  p.files.emplace_back(file);
  return static_cast<int>(p.files.size() - 1);
}

}  // namespace

void note_record_open(int pos, std::string_view file, int line) {
  RecordLines& r = places().records[pos];
  r.file = file_index(file);
  r.lines.assign(1, LineStart{0, line});
}

void note_record_line(int pos, int first_value, int line) {
  const auto it = places().records.find(pos);
  if (it == places().records.end()) return;
  std::vector<LineStart>& lines = it->second.lines;
  if (lines.back().line == line) return;  // the keyword's own line
  if (lines.size() > 1 && lines.back().first == first_value) {
    // The line before added no value: the values from here come from this one.
    lines.back().line = line;
    return;
  }
  lines.push_back({first_value, line});
}

void clear_record_places() { places() = Places{}; }

bool record_place(int pos, int k, std::string& file, int& line) {
  const Places& p = places();
  const auto it = p.records.find(pos);
  if (it == p.records.end() || it->second.lines.empty()) return false;
  const RecordLines& r = it->second;
  line = r.lines.front().line;
  if (k >= 1) {
    for (const LineStart& s : r.lines) {
      if (s.first > k) break;
      line = s.line;
    }
  }
  file = p.files[static_cast<std::size_t>(r.file)];
  return true;
}

std::string record_place_line(int pos, int k) {
  std::string file;
  int line = 0;
  if (!record_place(pos, k, file, line)) return std::string();
  return Edit("      in line").i(line, 8).a(" of file ").a(file).str();
}

void refuse_input_value(std::string_view routine, std::string_view keyword, int pos, int k,
                        double value, std::string_view reason, int lpu) {
  if (lpu <= 0) return;
  std::string key(keyword.substr(0, 8));
  key.resize(8, ' ');
  unit_write_line(lpu, "*** ERROR IN " + std::string(routine) + " ***");
  unit_write_line(lpu, "Error during read of *" + key + "*  input:");
  if (k >= 1) {
    unit_write_line(lpu, Edit("Illegal Value no").i(k, 3).a("             :").e(value, 14, 6).str());
  } else {
    unit_write_line(lpu, Edit("Illegal Value                   :").e(value, 14, 6).str());
  }
  if (!reason.empty()) unit_write_line(lpu, "   " + std::string(reason));
  const std::string where = record_place_line(pos, k);
  if (!where.empty()) unit_write_line(lpu, where);
}

RecordPlaceOnError::~RecordPlaceOnError() {
  if (pos_ <= 0 || lpu_ <= 0 || ierr_ >= 0 || (entry_ < 0 && ierr_ >= entry_)) return;
  if (const std::string where = record_place_line(pos_, k_); !where.empty())
    unit_write_line(lpu_, where);
}

}  // namespace zanto
