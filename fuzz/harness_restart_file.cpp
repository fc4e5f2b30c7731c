// Fuzz target: a restart from a results file with words changed. The clean
// file is written once per process by a short run of a two-storey portal
// (restart data at every step); each input is a list of word changes applied
// to a copy of it, after which the run is restarted from step 20 and goes
// on to its end or is refused.
//
// One change is 12 bytes: a 16-bit array selector, an 8-bit copy selector,
// one unused byte, a 32-bit word number and the 32-bit value written. The
// copy selector picks the array's entry of the structure data (0), its entry
// of the restart step's data (1), its words in the restart step's full state
// (2), or (3) any word of the file, the word number then counted over the
// whole file. Array and word numbers wrap around what is there.
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/array_start_index.h"
#include "data/raf/results_file.h"
#include "driver/main_routine.h"
#include "harness_support.h"
#include "platform/units.h"
#include "support/results_file_reader.h"

using namespace zanto;

namespace {

namespace fs = std::filesystem;
using i32 = std::int32_t;

constexpr i32 kWords = 4000000;
constexpr int kRestartStep = 20;

constexpr const char* kControl =
    "HEAD    Two-storey portal pushover\n"
    "        arc length with iterations\n"
    "        restart fuzz deck\n"
    "CZANTO  1 24 0.5 0.02\n"
    "        1  0.5 20.0 24 0.001\n"
    "CITER   0.0 -2.0 20\n"
    "CSAVE   1  1\n"
    "CPRINT  1 2 1\n"
    "CMAXSTEP 80\n";

constexpr const char* kStructure =
    "NODE     1    0.0  0.0   0.0   1 1 1 1 1 1\n"
    "NODE     2    0.0  0.0   6.0\n"
    "NODE     3    0.0  0.0  12.0\n"
    "NODE     4   15.0  0.0  12.0\n"
    "NODE     5   15.0  0.0   6.0\n"
    "NODE     6   15.0  0.0   0.0   1 1 1 1 1 1\n"
    "BEAM     1    1    2    1    1\n"
    "BEAM     2    2    3    1    1\n"
    "BEAM     3    3    4    1    2\n"
    "BEAM     4    4    5    1    1\n"
    "BEAM     5    5    6    1    1\n"
    "BEAM     6    2    5    1    2\n"
    "MATERIAL 1    1    2.1E+11  0.3  3.55E+08  7850.0\n"
    "PIPE     1    1.2  0.040\n"
    "PIPE     2    0.8  0.025\n"
    "NODELOAD 1    2    0.5E+06  0.0  0.0\n"
    "NODELOAD 1    3    1.0E+06  0.0  0.0\n";

// The index arrays the selector picks from.
constexpr std::array<const char*, 20> kArrays = {"MSOL",   "MNPC",   "MPMNPC", "MELECC",  "MELMAT",
                                                 "MELGEO", "MELLOC", "MELSO",  "MEQN",    "MADOF",
                                                 "MNT",    "ICTEXT", "MNELNP", "MELNP",   "MNODBOU",
                                                 "MPEVEC", "MPESEL", "MPSTRA", "MPACCUP", "MCYCL"};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// One whole run in the work folder with the answers to the file prompts.
void run_program(const std::string& control_name) {
  fuzz::run_main_routine(control_name, kWords);
}

// The results file of the uninterrupted run, made once.
const std::string& clean_file() {
  static const std::string bytes = [] {
    const fs::path dir = fuzz::work_folder();
    std::ofstream(dir / "straight.fem") << kControl;
    std::ofstream(dir / "structure.fem") << kStructure;
    std::ofstream(dir / "restart.fem") << kControl << "CRESTART 1 " << kRestartStep << "\n";
    run_program("straight");
    return read_file(dir / "run.raf");
  }();
  return bytes;
}

// The byte offset of word `word` (wrapped) of a copy of an array; -1 when
// the file holds no such copy.
long offset_of(const std::string& path, const std::string& bytes, const char* array, int copy,
               std::uint32_t word) {
  using namespace zanto::results_reader;
  const ResultsFile f(path);
  if (!f.readable()) return -1;
  const Register reg(f);
  if (!reg.readable()) return -1;
  if (copy == 0 || copy == 1) {
    const ResultsFile::Entry e = f.entry(reg.slot(array, copy == 0 ? 0 : kRestartStep));
    if (e.first < 1 || e.written < 1) return -1;
    return (e.first - 1) * 512L +
           static_cast<long>(word % static_cast<std::uint32_t>(e.written)) * 4L;
  }
  const ResultsFile::Entry e = f.entry(reg.slot("RSTATE", kRestartStep));
  const std::size_t at = static_cast<std::size_t>(e.first - 1) * 512;
  if (e.first < 1 || e.allocated < 132 ||
      at + static_cast<std::size_t>(e.allocated) * 4 > bytes.size())
    return -1;
  std::vector<i32> w(static_cast<std::size_t>(e.allocated));
  std::memcpy(w.data(), bytes.data() + at, w.size() * 4);
  std::size_t k = 131 + static_cast<std::size_t>(w[130]);
  if (k >= w.size()) return -1;
  const i32 count = w[k++];
  std::string want = array;
  want.resize(8, ' ');
  for (i32 a = 0; a < count && k + 7 <= w.size(); ++a) {
    std::string name(8, ' ');
    std::memcpy(name.data(), &w[k], 8);
    const i32 kept = w[k + 6];
    if (kept < 0) return -1;
    if (name == want)
      return kept == 0
                 ? -1
                 : static_cast<long>(at + (k + 7 + word % static_cast<std::uint32_t>(kept)) * 4);
    k += 7 + static_cast<std::size_t>(kept);
  }
  return -1;
}

}  // namespace

int zanto_fuzz_restart_file(const std::uint8_t* data, std::size_t size) {
  const std::string& clean = clean_file();
  if (clean.size() < 1024) return 0;
  const fs::path dir = fuzz::work_folder();
  const std::string path = (dir / "run.raf").string();
  std::string bytes = clean;
  for (std::size_t at = 0; at + 12 <= size; at += 12) {
    std::uint16_t array = 0;
    std::uint32_t word = 0;
    i32 value = 0;
    std::memcpy(&array, data + at, 2);
    const int copy = data[at + 2] % 4;
    std::memcpy(&word, data + at + 4, 4);
    std::memcpy(&value, data + at + 8, 4);
    long offset = -1;
    if (copy == 3) {
      offset = static_cast<long>(word % static_cast<std::uint32_t>(bytes.size() / 4)) * 4;
    } else {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
      offset = offset_of(path, bytes, kArrays[array % kArrays.size()], copy, word);
    }
    if (offset >= 0 && static_cast<std::size_t>(offset) + 4 <= bytes.size())
      std::memcpy(bytes.data() + offset, &value, 4);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  run_program("restart");
  return 0;
}
