// Model and coordinate dumps (see model_dumps.h): the current node
// coordinates as a node file, and the whole model as structural input after
// a short terminal dialogue.
#include "results/model_dumps.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "data/model_array_access.h"
#include "formats/qaf/qaf_model_writer.h"
#include "formats/qaf/qaf_node_writer.h"
#include "input/file_prompts.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "results/result_prefix_files.h"

namespace zanto {

namespace {

constexpr int kDumpDefaultQafUnit = 88;
constexpr int kDumpDefaultCoordUnit = 72;
constexpr std::size_t kDumpHeadingLength = 72;
constexpr int kDumpHeadingLines = 3;

// Reads one whole number from the terminal; false at the end of the input or
// when the answer is not a number.
bool model_dumps_read_int(int& value) {
  std::string line;
  if (unit_read_line(kUnitTerminalIn, line) != 0) return false;
  const std::string_view t = trim(line);
  const char* end = t.data() + t.size();
  const auto [p, ec] = std::from_chars(t.data() + (!t.empty() && t[0] == '+' ? 1 : 0), end, value);
  return ec == std::errc() && p == end;
}

void model_dumps_banner() {
  const std::string dashes(48, '-');
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, "");
  for (int k = 0; k < 3; ++k) unit_write_line(kUnitTerminalOut, dashes);
  unit_write_line(kUnitTerminalOut, "-----            D  U  M P                ------");
  unit_write_line(kUnitTerminalOut, "----- Writes Total Zanto FE-model to file ------");
  unit_write_line(kUnitTerminalOut, "-----                                     ------");
  for (int k = 0; k < 2; ++k) unit_write_line(kUnitTerminalOut, dashes);
}

// Gives the generated items (negative numbers) the numbers offset + position
// and prints the four counts.
bool model_dumps_offsets(ModelArrays& m, int nel, int nnp, int nma, int nge, int lpu) {
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, "      The model contains generated elements,    ");
  unit_write_line(kUnitTerminalOut, "      which is given negative IDs.              ");
  unit_write_line(kUnitTerminalOut, "");
  WRIPRM(kUnitTerminalOut, "     Number to be added to negativ IDs :  ");
  int offset = 0;
  if (!model_dumps_read_int(offset)) return false;
  struct List {
    const char* array;
    int n;
    const char* label;
  } const lists[] = {{"MELEX", nel, "      ... Number of Elements   with negative ID:"},
                     {"MNPEX", nnp, "      ... Number of Nodes      with negative ID:"},
                     {"MEXMAT", nma, "      ... Number of Materials  with negative ID:"},
                     {"MEXGEO", nge, "      ... Number of Geometries with negative ID:"}};
  int counts[4] = {};
  for (int k = 0; k < 4; ++k) {
    std::int32_t* list = m.I(lists[k].array);
    if (list == nullptr) return false;
    int st = 0;
    NEGOFF(list, lists[k].n, offset, counts[k], lpu, st);
  }
  unit_write_line(kUnitTerminalOut, "");
  for (int k = 0; k < 4; ++k)
    unit_write_line(kUnitTerminalOut, Edit(lists[k].label).i(counts[k], 6).str());
  unit_write_line(kUnitTerminalOut, "");
  return true;
}

// Books the load arrays of the dump for nldcs load cases (released first so
// that an earlier booking of other lengths does not stand in the way) and
// fills them with the current loads when there is one.
bool model_dumps_loads(ModelArrays& m, int nnp, int nel, int nldcs) {
  struct Load {
    const char* name;
    int len;
  } const loads[] = {{"CONLOA", 6 * nnp * nldcs},
                     {"DISLOA", 6 * nel * nldcs},
                     {"SURLOA", 6 * nel * nldcs},
                     {"VOLMLO", 3 * nldcs}};
  for (const Load& l : loads) {
    if (m.booked(l.name) && !m.release(l.name, "NOCLEAN")) return false;
    if (!m.book(l.name, l.len, "STRU", "RE")) return false;
    double* a = m.R(l.name);
    if (a == nullptr) return false;
    std::fill_n(a, l.len, 0.0);
  }
  if (nldcs == 1) {
    const double* cloadi = m.R("CLOADI");
    double* conloa = m.R("CONLOA");
    if (cloadi == nullptr || conloa == nullptr) return false;
    std::copy_n(cloadi, 6 * nnp, conloa);
    const double* dloadi = m.R("DLOADI");
    double* disloa = m.R("DISLOA");
    if (dloadi == nullptr || disloa == nullptr) return false;
    std::copy_n(dloadi, 6 * nel, disloa);
  }
  return true;
}

}  // namespace

void NEGOFF(std::int32_t* list, int n, int offset, int& count, int /*lpu*/, int& /*ierr*/) {
  count = 0;
  for (int k = 1; k <= n; ++k) {
    if (list[k - 1] < 0) {
      list[k - 1] = offset + k;
      ++count;
    }
  }
}

void WriUpdCoo(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const int nnp = m.get("NNP");
  const int inpqaf = m.get("INPQAF");
  int unit = m.get("LPUUPD");
  if (unit < 1) unit = kDumpDefaultCoordUnit;
  const int lto = m.get("LTO");
  m.I("MNPEX");
  m.I("NBOUN");
  m.R("TCOORD");
  if (!m.ok() || !m.book("TSCRA", std::max(3 * nnp, 1), "SKIP", "RE") ||
      !m.book("MSCRA", std::max(nnp, 1), "SKIP", "IN")) {
    --ierr;
    return;
  }
  bool ok = true;
  std::string name;
  if (!open_result_prefix_file(iwa, rwa, "_Updated_Coords.fem", unit, lpu, name)) {
    ok = false;
  } else {
    const double* tcoord = m.R("TCOORD");
    double* coords = m.R("TSCRA");
    std::copy_n(tcoord, 3 * nnp, coords);
    unit_write_line(lto, "");
    unit_write_line(lto, " Writing Updated Coords to File :   " + name);
    if (inpqaf == 1) {
      int st = 0;
      UWRNOD(nnp, m.I("MNPEX"), m.R("TSCRA"), m.I("NBOUN"), m.I("MSCRA"), unit, st);
      if (st != 0) ok = false;
    }
    unit_close(unit);
  }
  if (!m.release("MSCRA", "NOCLEAN") || !m.release("TSCRA", "NOCLEAN")) ok = false;
  if (!ok) --ierr;
}

void Wri_Stru00(std::int32_t* iwa, double* rwa, std::span<const std::string> heading_lines,
                int lpu, int& ierr) {
  model_dumps_banner();
  ModelArrays m(iwa, rwa, lpu);
  bool ok = true;
  int lpuqaf = 0;
  do {
    for (const char* a : {"MELEX", "MNPEX", "MEXMAT", "MEXGEO", "MEXLOA"}) m.I(a);
    for (const char* a : {"CLOADI", "DLOADI"}) m.R(a);
    lpuqaf = m.get("LPUQAF");
    if (lpuqaf < 1) {
      lpuqaf = kDumpDefaultQafUnit;
      m.put("LPUQAF", lpuqaf);
    }
    const int njoint = m.get("NJOINT"), nshell = m.get("NSHELL");
    const int nel = m.get("NEL"), nnp = m.get("NNP"), nma = m.get("NMA"), nge = m.get("NGE");
    if (!m.ok()) {
      ok = false;
      break;
    }
    if (njoint + nshell > 0 && !model_dumps_offsets(m, nel, nnp, nma, nge, lpu)) {
      ok = false;
      break;
    }
    if (m.booked("MSCRA") && !m.release("MSCRA", "NOCLEAN")) {
      ok = false;
      break;
    }
    WRIPRM(kUnitTerminalOut, "     Include current load case  /no/   ?  ");
    std::string answer;
    if (unit_read_line(kUnitTerminalIn, answer, 2) != 0) answer = "  ";
    const bool yes = upper_ascii(answer).front() == 'Y';
    if (yes) {
      WRIPRM(kUnitTerminalOut, "     Load Case ID to use on print      :  ");
      int id = 0;
      if (!model_dumps_read_int(id)) {
        ok = false;
        break;
      }
      m.I("MEXLOA")[0] = id;
    }
    const int nldcs = yes ? 1 : 0;
    m.put("NLDCS", nldcs);
    if (!model_dumps_loads(m, nnp, nel, nldcs)) {
      ok = false;
      break;
    }
    std::string title;
    for (int k = 0; k < kDumpHeadingLines; ++k) {
      const std::string line =
          k < static_cast<int>(heading_lines.size()) ? heading_lines[static_cast<std::size_t>(k)]
                                                     : std::string();
      title += pad_to(line, kDumpHeadingLength);
    }
    int st = 0;
    QAFWRI(iwa, rwa, title, lpu, st);
    unit_close(lpuqaf);
    if (st != 0) ok = false;
  } while (false);

  for (int k = 0; k < 3; ++k) unit_write_line(kUnitTerminalOut, "");
  if (ok) {
    unit_write_line(kUnitTerminalOut, "  ======    D U M P           C O M P L E T E D    ======");
  } else {
    ierr = -1;
    MSGSTO(lpu, -1, "*** ERROR IN Wri_Stru00 ***", "Store");
    unit_write_line(kUnitTerminalOut, "  ======    D U M P           F A I L E D    ======");
  }
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, "");
}

}  // namespace zanto
