// Vessel data from the RAO file (see the header).
#include "loads/hydro/rao_vessel_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "input/auxiliary_file_names.h"
#include "input/file_prompts.h"
#include "input/free_format_reader.h"
#include "input/record_readers.h"
#include "loads/hydro/drag_load_file.h"
#include "loads/hydro/rao_vessel_motion.h"
#include "loads/waves/directional_spectrum.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Array slots of the store and arrays of its register.
constexpr int kRaoSlots = 103, kRaoArrays = 100;
constexpr int kRaoParameterWords = 310;
// Characters of a text item of a parameter line.
constexpr int kRaoTextLength = 80;
constexpr int kRaoNoInteger = -987654321;
constexpr std::size_t kRaoMessageLength = 256;
constexpr const char* kRaoDofCommands[6] = {"RAO_SURGE", "RAO_SWAY",  "RAO_HEAVE",
                                            "RAO_ROLL",  "RAO_PITCH", "RAO_YAW"};
constexpr const char* kRaoStateArrays[8] = {"RMASS", "DAMP",  "STIFF", "U_NEW",
                                            "U_PRE", "VELO", "VELO_H", "FORCE"};

void rao_line(int lpu, std::string_view text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

void rao_store(int lpu, std::string text) {
  text.resize(std::max(text.size(), kRaoMessageLength), ' ');
  MSGSTO(lpu, -1, text, "Store");
}

bool rao_integer_name(std::string_view name) {
  if (name.empty()) return false;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return c >= 'I' && c <= 'N';
}

// Rewinds the reader; the end of the file may be met once more.
void rao_rewind() {
  FIIREW();
  FIISET(0, 13);
}

// One record's items.
struct RaoRecord {
  std::vector<int> type;
  std::vector<double> value;
  std::vector<std::string> text;
  explicit RaoRecord(std::size_t n) : type(n, 0), value(n, 0.0), text(n, std::string()) {}
  void clear() {
    std::fill(type.begin(), type.end(), 0);
    std::fill(value.begin(), value.end(), 0.0);
  }
};

// The failure lines of Cmd_Read51 in the message store.
void rao_cmd_fail(int lpu, std::string_view reason, std::string_view command,
                  std::string_view sub, int& ierr) {
  rao_store(lpu, "*** ERROR in Cmd_Read51 ***");
  rao_store(lpu, std::string(reason));
  rao_store(lpu, "Occured during read of   : " + std::string(command));
  rao_store(lpu, "Sub command              : " + std::string(sub));
  ierr = -1;
}

// Positions the reader at the first record of the block of `command`;
// false when the file has none.
bool rao_find_block(std::string_view command) {
  rao_rewind();
  int nchar = static_cast<int>(command.size());
  int st = 0;
  FIIBEG(command, nchar, "Forward", -1, st);
  return st == 0 && nchar != 0;
}

// The next sub-record of the block: false at its end (or the end of the
// file, or a read failure, which lowers st).
bool rao_next(RaoRecord& r, std::string_view command, int& npar, int lpu, int& st) {
  r.clear();
  npar = -kRaoMaxData;
  CMD_RDMIX(npar, r.type, r.value, r.text, command.substr(0, 3), lpu, st);
  if (st != 0 || npar < 0) return false;
  if (npar == 0 && FIIEOF()) return false;
  return true;
}

}  // namespace

void RAO_Read(std::int32_t* iwa, double* rwa, int& size, int lu, int lpu, int& ierr) {
  int st = 0;
  const std::int32_t words = 2 * std::max(size, 0);
  DMSOPN_32(iwa, words, kRaoSlots, 0, lpu, st);
  if (st == 0) ARINIT(iwa, std::span<const std::string_view>(), 8, kRaoArrays, 1, lpu, st);
  std::int32_t ptr = 0;
  if (st == 0) ARBOOK(iwa, "MSTRU", ptr, kRaoParameterWords, "STRU", "IN", lpu, st);
  std::int32_t* mstru = st == 0 ? int_array_at(iwa, "MSTRU", lpu, st) : nullptr;
  if (mstru != nullptr) STROPN(mstru, kRaoParameterWords, 1, 1, lpu, st);
  if (st != 0 || mstru == nullptr) {
    ierr = -1;
    return;
  }
  LOA_1201(iwa, rwa, 1, lu, lpu, st);
  if (st != 0) {
    ierr += st;
    return;
  }
  int e = 0;
  mstru = int_array_at(iwa, "MSTRU", lpu, e);
  GTSTRU(mstru, "nRAO", lpu, e);
  GTSTRU(mstru, "nRAO_Per", lpu, e);
  GTSTRU(mstru, "nRAO_Dir", lpu, e);
  if (e != 0) {
    ierr = -1;
    return;
  }
  LOA_1210(iwa, rwa, 1, lpu, st);
  if (st == 0) LOA_1201(iwa, rwa, 2, lu, lpu, st);
  if (st != 0) {
    ierr += st;
    return;
  }
  if (optional_real_array(iwa, rwa, "RAO_DATA") == nullptr ||
      optional_real_array(iwa, rwa, "RAO_DIR") == nullptr) {
    ierr = -1;
    return;
  }
  // The store keeps its used extent and ten words more, in whole reals.
  const std::int32_t used = ARUSED(iwa) + 10;
  const std::int32_t kept = used + (used % 2);
  DMSUPD(iwa, kept);
  size = kept / 2;
}

void LOA_1201(std::int32_t* iwa, double* rwa, int pass, int lu, int lpu, int& ierr) {
  auto fail = [&]() {
    rao_line(lpu, "*** ERROR IN  LOA_1201 ***");
    ierr -= 1;
  };
  int st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  if (pass == 1) {
    PTSTRU(mstru, "nRAO", 6, lpu, st);
    PTSTRU(mstru, "LPUPRI01", 21, lpu, st);
    PTSTRU(mstru, "LRU_Aux1", 28, lpu, st);
    PTTSTR(mstru, "dT", 0.5, lpu, st);
    INIFII_2(1024, 8, lu, lpu, st);
    if (st != 0) return fail();
    // Mixed records of up to 80-character texts: "<name> <number>" sets a
    // parameter; records of other shapes are skipped.
    RaoRecord r(1024);
    for (std::string& t : r.text) t.assign(kRaoTextLength, ' ');
    for (;;) {
      int npar = 0;
      RDMIX(npar, r.type, r.value, r.text, lu, lpu, st);
      if (st != 0) return fail();
      if (npar < 0) break;
      if (npar < 2 || r.type[0] != 3 || (r.type[1] != 1 && r.type[1] != 2)) continue;
      const std::string name = upper_ascii(trim_right(r.text[0]).substr(0, 8));
      if (rao_integer_name(name)) {
        PTSTRU(mstru, name, static_cast<int>(std::lround(r.value[1])), lpu, st);
      } else {
        PTTSTR(mstru, name, r.value[1], lpu, st);
      }
      if (st != 0) return fail();
    }
  } else if (pass == 2) {
    INIFII_2(256, 8, lu, lpu, st);
    // The optional heading command first, with no print unit of its own.
    if (st == 0) Cmd_Read01(iwa, rwa, -1, st);
    if (st == 0) Cmd_Read51(iwa, rwa, lpu, st);
    if (st != 0) return fail();
  }
}

void LOA_1210(std::int32_t* iwa, double*, int pass, int lpu, int& ierr) {
  if (pass != 1) return;
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  const int nrao = mstru != nullptr ? GTSTRU(mstru, "nRAO", lpu, st) : 0;
  const int nper = mstru != nullptr ? GTSTRU(mstru, "nRAO_Per", lpu, st) : 0;
  const int ndir = mstru != nullptr ? GTSTRU(mstru, "nRAO_Dir", lpu, st) : 0;
  const long long table = 4LL * nper * nrao * ndir;
  if (st != 0 || nrao < 1 || nper < 1 || ndir < 1 || table > 0x3fffffffLL) st = -1;
  std::int32_t ptr = 0;
  if (st == 0) {
    ARBOOK(iwa, "RAO_DATA", ptr, static_cast<std::int32_t>(table), "STRU", "RE", lpu, st);
  }
  if (st == 0) ARBOOK(iwa, "RAO_DIR", ptr, ndir, "STRU", "RE", lpu, st);
  for (const char* name : kRaoStateArrays) {
    if (st == 0) ARBOOK(iwa, name, ptr, nrao, "STRU", "RE", lpu, st);
  }
  if (st != 0) {
    rao_line(lpu, "*** ERROR IN LOA_1210    ***");
    ierr = -1;
  }
}

void Cmd_Read51(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  int e = 0;
  const int nrao = mstru != nullptr ? GTSTRU(mstru, "nRAO", lpu, e) : 0;
  const int nper = mstru != nullptr ? GTSTRU(mstru, "nRAO_Per", lpu, e) : 0;
  const int ndir = mstru != nullptr ? GTSTRU(mstru, "nRAO_Dir", lpu, e) : 0;
  if (st != 0 || e != 0 || real_array_at(iwa, rwa, "RAO_DATA", lpu, st) == nullptr) {
    ierr = -1;
    return;
  }
  auto array = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  std::fill_n(array("RMASS"), nrao, 0.0);
  std::fill_n(array("DAMP"), nrao, 0.0);
  std::fill_n(array("STIFF"), nrao, 0.0);
  const long long n = (2LL * ndir + 1) * nper;
  if (n > kRaoMaxData) {
    rao_store(lpu, "*** ERROR IN Cmd_Read51 ***");
    rao_store(lpu, "*** Max Data Exceeds  :" + edit_i(kRaoMaxData, 10));
    rao_store(lpu, "*** Data block size   :" + edit_i(n, 10));
    ierr = -1;
    return;
  }
  // The motion routine interpolates in tables of at most 100 periods and
  // 100 headings with their mirrors.
  auto too_many = [&](std::string_view what, int count) {
    rao_store(lpu, "*** ERROR IN Cmd_Read51 ***");
    rao_store(lpu, std::string(what) + edit_i(count, 10));
    rao_store(lpu, "*** Max number allowed  :" + edit_i(kRaoMaxTable, 10));
    ierr = -1;
  };
  if (nper > kRaoMaxTable) return too_many("*** Too many periods    :", nper);
  if (ndir > kRaoMaxTable) return too_many("*** Too many headings   :", ndir);

  RaoRecord r(kRaoMaxData);
  for (std::string& t : r.text) t.assign(32, ' ');
  int npar = 0;
  // Headings.
  if (rao_find_block("DIRECTIONS")) {
    while (rao_next(r, "DIRECTIONS", npar, lpu, st)) {
      if (npar < ndir) {
        return rao_cmd_fail(lpu, "Too few parameters specified.", "DIRECTIONS", "", ierr);
      }
      double* dir = array("RAO_DIR");
      std::copy_n(r.value.begin(), ndir, dir);
    }
    if (st != 0) {
      ierr = -1;
      return;
    }
    std::vector<std::int32_t> idx(2 * static_cast<std::size_t>(ndir));
    int nuse = 0;
    double dmin = 0.0, dmax = 0.0;
    Rao_DirRange(ndir, array("RAO_DIR"), nuse, idx.data(), dmin, dmax);
    if (nuse > kRaoMaxTable) return too_many("*** Too many headings with mirrors:", nuse);
  }
  // The tables, dof by dof.
  for (int i = 1; i <= 6; ++i) {
    const char* command = kRaoDofCommands[i - 1];
    if (!rao_find_block(command)) continue;
    while (rao_next(r, command, npar, lpu, st)) {
      if (npar == 0) continue;
      if (npar < n) return rao_cmd_fail(lpu, "Too few parameters specified.", command, "", ierr);
      int ts = 0;
      RAO_TabStore(i, r.value.data(), array("RAO_DATA"), nrao, ndir, nper,
                   static_cast<int>(2 * ndir + 1), nper, lpu, ts);
      if (ts != 0) {
        ierr = -1;
        return;
      }
    }
    if (st != 0) {
      ierr = -1;
      return;
    }
  }
  // Diagonal mass, damping and stiffness.
  if (rao_find_block("PROPERTIES")) {
    while (rao_next(r, "PROPERTIES", npar, lpu, st)) {
      if (npar < 1 || r.type[0] != 3) continue;
      const std::string sub = upper_ascii(trim_right(r.text[0]));
      int numbers = 0;
      while (numbers + 1 < npar && r.type[numbers + 1] != 3) ++numbers;
      if (numbers < 6) {
        return rao_cmd_fail(lpu, "Too few parameters specified.", "PROPERTIES", sub, ierr);
      }
      const char* target = sub == "DIAGMASS"   ? "RMASS"
                           : sub == "DIAGDAMP" ? "DAMP"
                           : sub == "DIAGSTIF" ? "STIFF"
                                               : nullptr;
      if (target == nullptr) {
        return rao_cmd_fail(lpu, "Illegal sub command.", "PROPERTIES", sub, ierr);
      }
      std::copy_n(r.value.begin() + 1, std::min(6, nrao), array(target));
    }
  }
  if (st != 0) ierr = -1;
}

void RAO_TabStore(int idof, const double* values, double* rao_data, int, int nrao_dir,
                  int nrao_per, int ld, int nper, int, int&) {
  auto value = [&](int row, int p) { return values[static_cast<std::ptrdiff_t>(p - 1) * ld + row - 1]; };
  for (int j = 1; j <= nrao_dir; ++j) {
    for (int p = 1; p <= std::min(nper, nrao_per); ++p) {
      double* entry = rao_data + 4 * ((p - 1) + static_cast<std::ptrdiff_t>(nrao_per) *
                                                    ((j - 1) + static_cast<std::ptrdiff_t>(nrao_dir) * (idof - 1)));
      const double t = value(1, p);
      double phase = value(2 * j + 1, p);
      if (phase > 0.0) phase -= 360.0;
      entry[0] = t;
      entry[1] = value(2 * j, p);
      entry[2] = t;
      entry[3] = phase;
    }
  }
}

int GtStru_IN(std::int32_t* iwa, std::string_view name) {
  if (!rao_integer_name(name)) return kRaoNoInteger;
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", -1, st);
  if (mstru == nullptr) return kRaoNoInteger;
  int e = 0;
  return GTSTRU(mstru, upper_ascii(name), -1, e);
}

void INP_0206(const std::int32_t* icfile, int lu, std::string_view keyword, int id,
              std::string& filename, int lpu, int& ierr) {
  filename.assign(kAuxFileNameLength, ' ');
  const std::string key4 = upper_ascii(pad_to(keyword, 4).substr(0, 4));
  if (LENTRM(key4) == 0) return;
  std::vector<int> classes(kLineTokenCapacity);
  std::vector<double> numbers(kLineTokenCapacity);
  std::vector<std::string> texts(kLineTokenCapacity);
  bool found = false;
  for (int f = 0; f < 3 && !found; ++f) {
    std::string name(kAuxFileNameLength, ' ');
    int st = 0;
    INT2CH(name, icfile + static_cast<std::ptrdiff_t>(f) * kAuxFileNameLength, kAuxFileNameLength,
           0, st);
    const std::string_view used = trim_right(name);
    if (used.find("fem") == std::string_view::npos) continue;
    OPNNAM(used, lu, 1, st);
    if (st == 0) INIFII(lu, 0, st);
    if (st != 0) {
      rao_store(lpu, "*** ERROR IN INP_0206 ***");
      ierr = -1;
      break;
    }
    int nchar = 8;
    FIIFND("FILENAME", nchar, "Forward", 0, st);
    if (st != 0 || nchar == 0) continue;
    std::string line, word;
    while (!found && unit_read_line(lu, line, kAuxFileNameLength) == 0) {
      if (!line.empty() && std::string_view("!#%*'").find(line.front()) != std::string_view::npos) {
        continue;
      }
      int length = 0;
      line.resize(std::max<std::size_t>(line.size(), kAuxFileNameLength), ' ');
      TAB2BL(line, kAuxFileNameLength, length);
      WRDLIN(word, 80, line, kAuxFileNameLength);
      if (upper_ascii(trim_right(word)) != "FILENAME") continue;
      int count = 0, e = 0;
      NUMLIN(count, classes.data(), numbers.data(), texts.data(), kAuxFileNameLength, line,
             kAuxFileNameLength, e);
      if (count >= 4 && classes[1] == kTokenText &&
          upper_ascii(texts[1].substr(0, 4)) == key4 && classes[2] != kTokenText &&
          std::lround(numbers[2]) == id && classes[3] == kTokenText) {
        filename = pad_to(texts[3], kAuxFileNameLength);
        found = true;
      }
    }
  }
  unit_close(lu);
}

double MSC_0067(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int lpu, int& ierr) {
  const int first = mpmnpc[iel - 1];
  if (mpmnpc[iel] - first != 2) {
    rao_store(lpu, "*** ERROR IN MSC_0067 ***");
    ierr = -1;
    return 0.0;
  }
  const double* a = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[first - 1] - 1);
  const double* b = tcoord + 3 * static_cast<std::ptrdiff_t>(mnpc[first] - 1);
  return std::atan2(b[1] - a[1], b[0] - a[0]) * 180.0 / 3.14159;
}

}  // namespace zanto
