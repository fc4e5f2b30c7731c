// The parameter-word store and the conversion of a parameter word into the
// number it stands for.
#include "input/parameter_words.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/identifier_table.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The packed pair of "IGNORE": a triple holding it ends a list early.
constexpr std::int32_t kEndMarker1 = 43414849;
constexpr std::int32_t kEndMarker2 = 52390000;

// CPar2N reports on the terminal output.
constexpr int kReportUnit = kUnitTerminalOut;

// Start word of a named array of the store (arrays of one word per element,
// so the start word is also the element position).
std::int32_t array_start(const std::int32_t* store, std::string_view name) {
  return DMSIFN(store, name, 3);
}

std::vector<std::int32_t> build_store() {
  std::vector<std::int32_t> block(kParameterWordStoreWords, 0);
  std::int32_t* iwa = block.data();
  std::int32_t ierr = 0;
  DMSOPN_32(iwa, kParameterWordStoreWords, -kParameterWordStoreSlots, 0, kParameterWordStoreUnit,
            ierr);
  DMSANN(iwa, 1, 0, 0);
  DMSDFN(iwa, "MPMP", 0, kLengthMPMP, 1, 0);
  DMSDFN(iwa, "MPMC2N", 0, kLengthMPMC2N, 1, 0);
  DMSDFN(iwa, "MC2N", 0, kLengthMC2N, 1, 0);
  const auto mpmp = v1(iwa + DMSPTN(iwa, "MPMP", 0) - 1);
  const auto mpmc2n = v1(iwa + DMSPTN(iwa, "MPMC2N", 0) - 1);
  const auto mc2n = v1(iwa + DMSPTN(iwa, "MC2N", 0) - 1);

  // Positions covered per slot, then the first entry of each slot.
  std::vector<std::int32_t> covered(kLengthMPMP, 0);
  for (const CoveredPositions& c : kCoveredPositions) covered[c.slot] = c.count;
  std::int32_t p = 1;
  for (std::int32_t slot = 1; slot < kLengthMPMP; ++slot) {
    mpmp(slot) = p;
    p += covered[slot];
  }
  mpmp(kLengthMPMP) = p;

  // Every covered position starts where the words so far end; a position
  // without words gets an empty list.
  std::int32_t q = 1;
  std::size_t w = 0;
  for (std::int32_t slot = 1; slot < kLengthMPMP; ++slot) {
    for (std::int32_t pos = 1; pos <= covered[slot]; ++pos) {
      mpmc2n(mpmp(slot) + pos - 1) = q;
      for (; w < kParameterWords.size() && kParameterWords[w].slot == slot &&
             kParameterWords[w].position == pos;
           ++w) {
        const ParameterWord& pw = kParameterWords[w];
        std::int32_t w1 = 0, w2 = 0;
        IDPACK(pw.word, static_cast<int>(pw.word.size()), w1, w2);
        mc2n(q) = w1;
        mc2n(q + 1) = w2;
        mc2n(q + 2) = pw.number;
        q += 3;
      }
    }
  }
  for (std::int32_t e = p; e <= kLengthMPMC2N; ++e) mpmc2n(e) = q;
  return block;
}

// The "not found" report: the key, the position and the whole list.
void report_not_found(std::string_view key, int ipos, const std::int32_t* list, int ntrip) {
  unit_write_line(kReportUnit, " Parameter not found : " + std::string(key));
  unit_write_line(kReportUnit,
                  Edit(" Available parameters for item number ").i(ipos, 3).a(" :").str());
  C2NLST(list, ntrip, kReportUnit);
}

std::int32_t refuse(int& ierr) {
  write_error_in(kReportUnit, "CPar2N", {.indent = 2, .gap = 2, .empty_line_before = true});
  ierr -= 1;
  return 0;
}

}  // namespace

const std::int32_t* parameter_word_store() {
  static const std::vector<std::int32_t> store = build_store();
  return store.data();
}

std::int32_t CPar2N(int id, std::string_view pname, int ipos, int& ierr) {
  const int n = std::min(LENTRM(pname), 8);
  if (n == 0) return refuse(ierr);
  const std::string key = pad_to(upper_ascii(pname.substr(0, n)), 8);
  std::int32_t w1 = 0, w2 = 0;
  IDPACK(key, n, w1, w2);
  if (w1 < 0 || w2 < 0) return refuse(ierr);

  const std::int32_t* store = parameter_word_store();
  const auto mpmp = v1(store + array_start(store, "MPMP") - 1);
  const auto mpmc2n = v1(store + array_start(store, "MPMC2N") - 1);
  const std::int32_t* mc2n = store + array_start(store, "MC2N") - 1;  // MC2N(1)

  // An identifier without positions accepts no words at all. A slot outside
  // the vocabulary has none either.
  if (id < 1 || id >= kLengthMPMP || mpmp(id + 1) <= mpmp(id)) return refuse(ierr);

  // The position's list; a position outside those covered (also one below 1,
  // which belongs to no identifier) has an empty one.
  const std::string_view shown = std::string_view(key).substr(0, n);
  const std::int32_t* list = nullptr;
  int ntrip = 0;
  if (ipos >= 1 && ipos <= mpmp(id + 1) - mpmp(id)) {
    const std::int32_t p = mpmp(id) + ipos - 1;
    list = mc2n + (mpmc2n(p) - 1);
    ntrip = (mpmc2n(p + 1) - mpmc2n(p)) / 3;
  }
  if (ntrip > 0) {
    int iflag = 0;
    const std::int32_t number = C2NMAT(list, ntrip, key, kReportUnit, iflag);
    if (iflag == 0) return number;
    if (iflag > 0) return refuse(ierr);
  }
  report_not_found(shown, ipos, list, ntrip);
  return refuse(ierr);
}

std::int32_t C2NMAT(const std::int32_t* list, int ntrip, std::string_view key, int lunit,
                    int& iflag) {
  std::vector<std::string> candidates;
  std::int32_t number = 0;
  for (int t = 0; t < ntrip; ++t) {
    const std::int32_t* triple = list + 3 * t;
    if (triple[0] == kEndMarker1 && triple[1] == kEndMarker2) break;
    std::string name;
    int nch = 0;
    IDUNPK(triple[0], triple[1], name, nch);
    if (nch < 0 || !ABBMAT(key, name)) continue;
    candidates.emplace_back(name, 0, static_cast<std::size_t>(nch));
    number = triple[2];
  }
  if (candidates.size() == 1) {
    iflag = 0;
    return number;
  }
  if (candidates.empty()) {
    iflag = -1;
    return 0;
  }
  iflag = 1;
  unit_write_line(lunit, "");
  unit_write_line(lunit, "   Ambiguous Parameter : " + std::string(trim_right(key)) +
                             " . Add more characters.");
  unit_write_line(lunit, "   Select among the following parameters:");
  for (const std::string& name : candidates) unit_write_line(lunit, edit_x(20) + name);
  return 0;
}

void C2NLST(const std::int32_t* list, int ntrip, int lunit) {
  for (int t = 0; t < ntrip; ++t) {
    const std::int32_t* triple = list + 3 * t;
    if (triple[0] == kEndMarker1 && triple[1] == kEndMarker2) break;
    std::string name;
    int nch = 0;
    IDUNPK(triple[0], triple[1], name, nch);
    const std::string_view shown = std::string_view(name).substr(0, std::max(nch, 0));
    unit_write_line(lunit,
                    Edit("   ").a(shown).a(", with corresponding value: ").i(triple[2], 3).str());
  }
}

void IDUNPK(std::int32_t w1, std::int32_t w2, std::string& name, int& nch) {
  static constexpr std::int32_t kWeight[4] = {1000000, 10000, 100, 1};
  std::string text;
  for (const std::int32_t w : {w1, w2}) {
    for (int k = 0; k < 4; ++k) {
      // The first pair is the whole quotient, so a word of 100000000 or more
      // shows up as a pair above 96; a negative word is never valid.
      const std::int32_t d = k == 0 ? w / kWeight[0] : (w / kWeight[k]) % 100;
      if (w < 0 || (d != 0 && (d < 3 || d > 96))) {
        name.assign(8, ' ');
        nch = -1;
        return;
      }
      if (d == 0) {
        nch = static_cast<int>(text.size());
        name = pad_to(text, 8);
        return;
      }
      text.push_back(static_cast<char>(d + 30));
    }
  }
  nch = static_cast<int>(text.size());
  name = pad_to(text, 8);
}

bool ABBMAT(std::string_view key, std::string_view cand) {
  const std::string_view k = trim_right(key);
  const std::string_view c = trim_right(cand);
  return !k.empty() && k.size() <= c.size() && c.substr(0, k.size()) == k;
}

}  // namespace zanto
