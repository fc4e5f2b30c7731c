#include "data/identifier_table.h"

#include <algorithm>
#include <cmath>

#include "base/error_reporter.h"
#include "data/name_hints.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::array<std::string_view, 132> kFilledNames = {
    "NNP   ", "NEL   ", "NBEAM ", "NSPRNG", "NSHELL", "NDAMEL", "NDEL  ", "NIMPG ",  // 1-8
    "NMA   ", "DENTSW", "NGE   ", "NLDCS ", "NLC   ", "NTRANS", "NROT  ", "NECC  ",  // 9-16
    "NLDP  ", "NCEQ  ", "NMMCEQ", "NTOTBR", "NOLGRP", "NOLBRA", "NSURNP", "NLOADS",  // 17-24
    "NCNODS", "NLCOMB", "NEQ   ", "NTK   ", "NBW   ", "NSHSIZ", "MXELNP", "MXLDCS",  // 25-32
    "MX2DEL", "MXNPEL", "MXELIE", "MXMAPR", "MXGEPR", "MXELRE", "MXELRX", "MXSTEP",  // 33-40
    "MXLSPC", "MXGLPR", "MXLDPR", "MXHIPR", "MXFARR", "MXLDS ", "MXCNDS", "MXLCMB",  // 41-48
    "MXLDCX", "LSTSTO", "NTRAN1", "NLDCS1", "NTEMP1", "MXHAPR", "NLC1  ", "MXWLPR",  // 49-56
    "NEWFRA", "NFRACT", "NEWSTR", "NJOINT", "NJNTNP", "MXELHI", "NWMNPC", "NQUAD ",  // 57-64
    "NSHIP ", "MXRSCP", "NSHPCH", "MXARPR", "MXNAMS", "MXZYB ", "MXEIG ", "MXTPEL",  // 65-72
    "NEIG  ", "MXTHPR", "MXDPPR", "MXSTA1", "MXSTA2", "MXSTA3", "IWYKOD", "ISOLVR",  // 73-80
    "NWSOL ", "NSTDIM", "LCSTAT", "LCDYNA", "NWEVEC", "NWESEL", "INCRST", "INCRES",  // 81-88
    "INCPRI", "MXUTIL", "ITMAX ", "ITER  ", "IEPSIT", "NSHL3 ", "NSHL4 ", "MXTHST",  // 89-96
    "NEWLTY", "NLOHST", "NTHIST", "NMOVNP", "NPOLY ", "NPART ", "MXVXPR", "IUNFC ",  // 97-104
    "IWINDW", "      ", "      ", "      ", "      ", "MXSTRU", "NELRES", "NNPRES",  // 105-112
    "      ", "      ", "      ", "INPUFO", "NELZON", "NNPZON", "IADDEX", "NSOLI8",  // 113-120
    "NSCHAR", "NQUAD8", "NTRI6 ", "NDAMP ", "NNPMAS", "NTHERM", "NELLOA", "NNPLOA",  // 121-128
    "NEL70 ", "NNOD70", "LENS70", "NAMD  ",  // 129-132
};

constexpr std::array<std::string_view, 200> make_strnam() {
  std::array<std::string_view, 200> t{};
  for (std::size_t k = 0; k < t.size(); ++k) t[k] = k < kFilledNames.size() ? kFilledNames[k] : "      ";
  return t;
}

// Header words of a table (1-based word numbers).
constexpr int kCapacity = 1;
constexpr int kUnit = 2;
constexpr int kCount = 3;
constexpr int kCaseFlag = 4;
constexpr int kFirstEntry = 6;

std::int32_t word(const std::int32_t* table, int k) { return table[k - 1]; }

int print_unit(const std::int32_t* table) {
  const int unit = word(table, kUnit);
  return unit > 0 ? unit : kUnitTerminalOut;
}

// Code of character i (1-based) of a fixed-length field; past its end a blank.
int code_at(std::string_view text, int i) {
  return i <= static_cast<int>(text.size()) ? static_cast<unsigned char>(text[i - 1]) : ' ';
}

// Packs characters first..first+count-1 (count at most 4) into one word;
// -1 at the first illegal character.
std::int32_t pack_group(std::string_view text, int first, int count) {
  std::int32_t w = 0;
  std::int32_t factor = 1000000;
  for (int i = 0; i < count; ++i) {
    const int c = code_at(text, first + i);
    if (c < 33 || c > 126) return -1;
    w += (c - 30) * factor;
    factor /= 100;
  }
  return w;
}

// Each message line of the table follows an empty line and stands two blanks in.
void report(const std::int32_t* table, std::string_view heading, std::string_view detail) {
  const int unit = print_unit(table);
  unit_write_line(unit, "");
  unit_write_line(unit, Edit("  ").a(heading).str());
  if (!detail.empty()) {
    unit_write_line(unit, "");
    unit_write_line(unit, Edit("  ").a(detail).str());
  }
}

// The refused name as the caller passed it, without trailing blanks.
std::string refused(std::string_view label, std::string_view name) {
  return Edit(label).a(" ").a(name.substr(0, LENTRM(name))).str();
}

std::string capacity_line(const std::int32_t* table) {
  return Edit("  Number of IDS exceeds maximum of : ").i(word(table, kCapacity), 6).str();
}

// Prepares and packs a name for a table of names of up to `width` characters
// (2 or 8 words). False when the name is refused: blank, too long counting
// from column 1, or holding an illegal character.
bool prepare(const std::int32_t* table, std::string_view name, int width, std::int32_t* words) {
  const std::size_t tail = name.find_last_not_of(' ');
  if (tail == std::string_view::npos) return false;
  const int last = static_cast<int>(tail) + 1;
  if (last > width) return false;
  const int first = static_cast<int>(name.find_first_not_of(' ')) + 1;
  const bool upper = word(table, kCaseFlag) == 1;
  if (width == 8) {
    // The name from its first non-blank character, upper-cased where the
    // table says so, four characters a word; an illegal character refuses it.
    const int m = last - first + 1;
    words[0] = words[1] = 0;
    for (int g = 0; g < 2 && 4 * g < m; ++g) {
      std::int32_t w = 0, factor = 1000000;
      for (int i = 4 * g; i < std::min(m, 4 * g + 4); ++i) {
        int c = static_cast<unsigned char>(name[first - 1 + i]);
        if (upper && c >= 97 && c <= 122) c -= 32;
        if (c < 33 || c > 126) {
          words[g] = -1;
          return false;
        }
        w += (c - 30) * factor;
        factor /= 100;
      }
      words[g] = w;
    }
    return true;
  }
  std::string field = pad_to(name.substr(first - 1, last - first + 1), width);
  if (upper) UPCASE(field);
  const int m = LENTRM(field);
  IDPACK_32(std::string_view(field).substr(0, m), words, 8);
  return std::all_of(words, words + 8, [](std::int32_t w) { return w >= 0; });
}

// Beside each table (a few at a time) an index from the packed name to its
// identifier number, so that a lookup does not search the entries. An entry
// is a hint: it counts only while the table still holds the name under that
// number; otherwise the entries are searched and the hint made anew (so a
// table emptied and filled again needs no care).
NameHints::Map& index_of_table(const std::int32_t* table) {
  static NameHints hints;
  return hints.of(table);
}

// The key of packed words: the two words themselves for an 8-character
// name, a hash of the eight for a 32-character one (a collision only costs
// a search).
std::uint64_t packed_key(const std::int32_t* words, int nwords) {
  if (nwords == 2) {
    return (std::uint64_t{static_cast<std::uint32_t>(words[0])} << 32) |
           static_cast<std::uint32_t>(words[1]);
  }
  std::uint64_t h = 1469598103934665603ull;
  for (int k = 0; k < nwords; ++k) {
    h ^= static_cast<std::uint32_t>(words[k]);
    h *= 1099511628211ull;
  }
  return h;
}

const std::int32_t* entry_of(const std::int32_t* table, int i, int nwords) {
  return table + (kFirstEntry - 1) + (i - 1) * nwords;
}

// The first entry equal to the packed words, 0 when none.
int search(const std::int32_t* table, const std::int32_t* words, int nwords) {
  const int count = word(table, kCount);
  NameHints::Map& x = index_of_table(table);
  const std::uint64_t key = packed_key(words, nwords);
  if (const auto it = x.find(key); it != x.end()) {
    const int i = it->second;
    if (i >= 1 && i <= count && std::equal(words, words + nwords, entry_of(table, i, nwords))) return i;
    x.erase(it);
  }
  for (int i = 1; i <= count; ++i) {
    if (std::equal(words, words + nwords, entry_of(table, i, nwords))) {
      x[key] = i;
      return i;
    }
  }
  return 0;
}

void add(std::int32_t* table, std::string_view name, int& number, int width, std::string_view routine) {
  number = 0;
  const int nwords = width / 4;
  std::int32_t words[8] = {};
  if (!prepare(table, name, width, words)) {
    report(table, error_in_line(routine, {.gap = 2}), refused("  Illegal Identifier :", name));
    return;
  }
  const int found = search(table, words, nwords);
  if (found > 0) {
    number = found;
    return;
  }
  const int next = word(table, kCount) + 1;
  if (next > word(table, kCapacity)) {
    report(table, error_in_line(routine, {.gap = 2}), capacity_line(table));
    return;
  }
  std::copy(words, words + nwords, table + (kFirstEntry - 1) + (next - 1) * nwords);
  table[kCount - 1] = next;
  number = next;
  index_of_table(table)[packed_key(words, nwords)] = next;
}

// The error heading is made only when a name is refused.
int exists(const std::int32_t* table, std::string_view name, int width, std::string_view routine,
           std::string_view label) {
  std::int32_t words[8] = {};
  if (!prepare(table, name, width, words)) {
    report(table, error_in_line(routine, {.gap = 2}), refused(label, name));
    return 0;
  }
  return search(table, words, width / 4);
}

}  // namespace

const std::array<std::string_view, 200> STRNAM = make_strnam();

void IDADD(std::int32_t* table, std::string_view name, int& number) {
  add(table, name, number, 8, "IDADD");
}

int IDXIST(const std::int32_t* table, std::string_view name) {
  return exists(table, name, 8, "IDXIST", "  Identifier length = 0 or > 8:");
}

void IDADD_32(std::int32_t* table, std::string_view name, int& number) {
  add(table, name, number, 32, "IDADD_32");
}

int IDXIST_32(const std::int32_t* table, std::string_view name) {
  return exists(table, name, 32, "IDXIST_32", "  Illegal Identifier :");
}

std::string IDGTCH_32(const std::int32_t* table, int number) {
  std::string name;
  if (number >= 1 && number <= word(table, kCount)) {
    const std::int32_t* entry = table + (kFirstEntry - 1) + (number - 1) * 8;
    for (int k = 0; k < 8; ++k) {
      const std::int32_t w = entry[k];
      const int digits[4] = {w / 1000000, (w % 1000000) / 10000, (w % 10000) / 100, w % 100};
      std::size_t before = name.size();
      for (int d : digits) {
        if (d == 0) break;
        name += static_cast<char>(d + 30);
      }
      if (name.size() == before) break;  // a word without a character ends the name
    }
  }
  if (name.empty()) report(table, error_in_line("IDGTCH_32"), "");
  return pad_to(name, 32);
}

void IDPACK(std::string_view text, int length, std::int32_t& word1, std::int32_t& word2) {
  if (length > 8) return;
  word1 = 0;
  word2 = 0;
  if (length <= 0) return;
  word1 = pack_group(text, 1, std::min(length, 4));
  if (word1 < 0 || length <= 4) return;
  word2 = pack_group(text, 5, length - 4);
}

void IDPACK_32(std::string_view text, std::int32_t* words, int n) {
  std::fill(words, words + std::max(n, 0), 0);
  const int t = static_cast<int>(text.size());
  for (int k = 1; k <= n && 4 * k - 3 <= t; ++k) {
    const std::string_view chunk = text.substr(4 * k - 4, 4);
    words[k - 1] = pack_group(chunk, 1, LENTRM(chunk));
  }
}

int STRPOS(std::string_view name) {
  const std::string field = pad_to(name, 6);
  for (std::size_t k = 0; k < STRNAM.size(); ++k)
    if (STRNAM[k] == field) return static_cast<int>(k) + 1;
  return 0;
}

}  // namespace zanto
