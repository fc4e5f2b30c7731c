// The avrSWAP exchange of the spring-force turbine controller: the SWAP
// parameter file, the exchange call with its dump files, and the list of log
// variables.
#include "control/spring_force_control_swap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_store.h"
#include "base/views.h"
#include "control/turbine_library.h"
#include "input/file_prompts.h"
#include "input/record_readers.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Carries values between the analysis and a controller library through one static float array,
// which keeps its contents from call to call. CTR_3011 reads start values into index and value
// lists, and CTR_3010 writes such lists into the array. Its initialising call (nout = 0) must come
// first, because it sets up dumping and clears the upper part of the array; later calls run the
// library and copy the wanted entries out. The dump state is shared in the same way, so all
// controllers of the process use one array and one dump file.
struct SwapDump {
  bool on = false;
  int calls = 0;
  std::vector<int> list;
};

SwapDump& swap_dump() {
  static SwapDump dump;
  return dump;
}

void swap_store(int lpu, std::string_view line) { MSGSTO(lpu, -1, line, "Store"); }

// The dump list: the count N, then N indexes (N < 1: 1 .. min(-N, 200)).
bool swap_read_dump_list(const std::string& name, std::vector<int>& list, int lpu) {
  int ierr = 0;
  OPNNAM(name, kSwapDumpUnit, 1, ierr);
  if (ierr != 0) return false;
  INIFII(kSwapDumpUnit, lpu, ierr);
  std::vector<double> numbers;
  int wanted = -1;
  // The numbers may spread over several records. Until the first one is known `wanted` is -1; then
  // reading goes on until the count and its N indexes are there. A count below 1 needs no further
  // number.
  while (ierr == 0 && (wanted < 0 || static_cast<int>(numbers.size()) < wanted + 1)) {
    int types[64] = {};
    double values[64] = {};
    std::string texts[64];
    int npar = 0;
    RDMIX(npar, types, values, texts, kSwapDumpUnit, lpu, ierr);
    if (npar < 0) break;
    for (int k = 0; k < npar; ++k) {
      // Types 1 and 2 are numbers; a text item fails the whole list.
      if (types[k] != 1 && types[k] != 2) {
        ierr = -1;
        break;
      }
      numbers.push_back(values[k]);
    }
    if (wanted < 0 && !numbers.empty()) wanted = nint(numbers[0]) < 1 ? 0 : nint(numbers[0]);
  }
  // The unit must be free again, since CTR_3010 opens "swap.dump" on the same one.
  unit_close(kSwapDumpUnit);
  if (ierr != 0 || numbers.empty()) return false;
  const int n = nint(numbers[0]);
  list.clear();
  if (n < 1) {
    // N = -50 lists entries 1 to 50, N = -500 stops at 200, and N = 0 gives an empty list, which
    // still counts as success.
    const int upto = std::min(-n, kDumpListLimit);
    for (int i = 1; i <= upto; ++i) list.push_back(i);
    unit_write_line(kUnitTerminalOut, Edit(" Dump all all param up to cell:").i(upto, 6).str());
    return true;
  }
  if (static_cast<int>(numbers.size()) < n + 1) return false;
  for (int i = 1; i <= n; ++i) list.push_back(nint(numbers[static_cast<std::size_t>(i)]));
  return true;
}

}  // namespace

bool swap_terminal_answer(std::string_view prompt, int width, std::string& answer) {
  unit_write_prompt(kUnitTerminalOut, prompt);
  std::string line;
  if (unit_read_line(kUnitTerminalIn, line) != 0) return false;
  // The cut comes before the blanks are stripped: at width 1 the line " y" is reduced to a blank
  // and gives an empty answer, not "y".
  line.resize(std::min<std::size_t>(line.size(), static_cast<std::size_t>(std::max(0, width))));
  const std::size_t first = line.find_first_not_of(' ');
  answer = first == std::string::npos ? std::string() : std::string(trim_right(line.substr(first)));
  return true;
}

float* avr_swap() {
  static float swap[kAvrSwapLength] = {};
  return swap;
}

void CTR_3011(int& n, std::vector<int>& index, std::vector<double>& value, int unit, int lpu,
              int& ierr) {
  n = 0;
  index.clear();
  value.clear();
  int st = 0;
  INIFII(unit, lpu, st);
  if (st != 0) {
    swap_store(lpu, "*** ERROR IN CTR_3011 ***");
    ierr = -1;
    return;
  }
  for (;;) {
    int types[16] = {};
    double values[16] = {};
    std::string texts[16];
    for (std::string& t : texts) t.assign(80, ' ');
    int npar = 0;
    RDMIX(npar, types, values, texts, unit, lpu, st);
    if (st != 0) {
      swap_store(lpu, "*** ERROR IN CTR_3011 ***");
      ierr = -1;
      return;
    }
    if (npar < 0) break;
    // Checked after the end mark, a negative count, so that blank or one-item records are passed
    // over without ending the read.
    if (npar < 2) continue;
    const auto word = [&](int k) {
      if (types[k] == 3) return std::string(trim_right(texts[k]));
      const std::string number =
          types[k] == 1 ? edit_i(nint(values[k]), 12) : edit_fe(values[k], 14, 6);
      // Strips the leading blanks of the number; the min keeps substr in range if the text is all
      // blank.
      return number.substr(std::min(number.size(), number.find_first_not_of(' ')));
    };
    // Just the first two items matter; further ones in the record are ignored. Pairs read before a
    // bad record stay in the lists, so the caller has to go by the status.
    if (types[0] == 3 || types[1] == 3) {
      swap_store(lpu, "*** ERROR IN CTR_3011 ***");
      swap_store(lpu, "*** Illegal Parameter 1 :" + word(0));
      swap_store(lpu, "*** Illegal Parameter 2 :" + word(1));
      ierr = -1;
      return;
    }
    index.push_back(nint(values[0]));
    value.push_back(values[1]);
    ++n;
  }
}

void CTR_3012(int mode, const float* swap, std::string_view title, int n, const int* list,
              int unit, int& ierr) {
  if (mode == 1) {
    std::string heading = "#";
    // Each heading piece is 13 characters wide, like the numbers of mode 2, and "#" stands over
    // the row's leading blank, so the columns line up. At that width 384 entries fit in 5000
    // characters (4993) and 385 do not.
    for (int i = 0; i < n; ++i) heading += "    Swap(" + edit_i(list[i], 3) + ")";
    if (heading.size() > 5000) {
      swap_store(kUnitPrint, "*** ERROR IN CTR_3012 ***");
      ierr = -1;
      return;
    }
    unit_write_line(unit, title);
    unit_write_line(unit, heading);
    unit_write_line(unit, edit_i(n, 8));
    std::string line;
    for (int i = 0; i < n; ++i) {
      line += edit_i(list[i], 8);
      // Ten indexes a line: 23 entries give lines of 10, 10 and 3.
      if ((i + 1) % 10 == 0 || i + 1 == n) {
        unit_write_line(unit, line);
        line.clear();
      }
    }
  } else if (mode == 2) {
    std::string row = " ";
    for (int i = 0; i < n; ++i) row += edit_e(swap[list[i] - 1], 13, 5);
    unit_write_line(unit, row);
  } else {
    ierr = -1;
  }
}

void Ctr_LogVarList(std::string_view outname, int first, int unit) {
  unit_write_line(unit, " Index         Log Variable  ");
  int index = first;
  std::size_t from = 0;
  // Each ';' closes a name, so "Speed;Torque;" with first = 100 lists 100 Speed and 101 Torque.
  // Text after the last ';' is not listed, but it counts in the length printed below.
  for (std::size_t at = outname.find(';'); at != std::string_view::npos;
       at = outname.find(';', from)) {
    std::string_view piece = outname.substr(from, std::min<std::size_t>(at - from, 100));
    unit_write_line(unit, edit_i(index, 6) + "         " + std::string(piece));
    ++index;
    from = at + 1;
  }
  unit_write_line(unit, Edit(" Length of ChOutName ").i(static_cast<int>(outname.size()), 8).str());
  unit_write_line(unit, " ---------------- e o f --------------------");
}

void CTR_3010(int n, const int* index, const double* value, int nout, const int* outidx,
              double* out, std::string_view parfile, std::string& msg, std::string_view outname,
              int lpu, int& ierr) {
  float* swap = avr_swap();
  const auto fail = [&] {
    swap_store(lpu, "*** ERROR IN CTR_3010 ***");
    ierr = -1;
  };
  const auto in_bounds = [&](int i) {
    if (i >= 1 && i <= kAvrSwapLength) return true;
    swap_store(lpu, "*** Param. out of bounds:" + edit_i(i, 8));
    return false;
  };
  const std::string par(trim_right(parfile));
  const std::string name(trim_right(outname));
  // The lengths exclude the closing character of code 0 that is added for the library. They are
  // written before the pairs, so a pair for entry 50, 51 or 64 replaces the value set here.
  swap[49] = static_cast<float>(par.size());
  swap[50] = static_cast<float>(name.size());
  swap[63] = 1024.0f;
  for (int k = 0; k < n; ++k) {
    if (!in_bounds(index[k])) return fail();
    swap[index[k] - 1] = static_cast<float>(value[k]);
  }
  SwapDump& dump = swap_dump();
  if (nout > 0) {
    // All output indexes are checked before the exchange, so a bad one fails without the library
    // being run.
    for (int k = 0; k < nout; ++k)
      if (!in_bounds(outidx[k])) return fail();
    int failure = 0;
    // The library reads the names up to a character of code 0.
    std::string file = par + '\0';
    std::string output = name + '\0';
    CtrlSysExchange(swap, failure, file, output, msg);
    if (failure != 0) {
      unit_write_line(kUnitTerminalOut, trim_right(msg));
      return fail();
    }
    if (dump.on) {
      ++dump.calls;
      // The names are listed once, at the first exchange after dumping was switched on, because
      // the library has to have run before its output text is used. Entry 63 supplies the number
      // of the first log variable.
      if (dump.calls == 1) {
        OpenSpec spec;
        spec.file = "swap.contents";
        if (unit_open(kSwapContentsUnit, spec) == 0) {
          Ctr_LogVarList(output.substr(0, output.find('\0')), nint(swap[62]), kSwapContentsUnit);
          unit_close(kSwapContentsUnit);
        }
      }
      int st = 0;
      // The row is written before the outputs are checked, so the values that stop a run are in
      // the dump as well.
      CTR_3012(2, swap, "", static_cast<int>(dump.list.size()), dump.list.data(), kSwapDumpUnit,
               st);
    }
    for (int k = 0; k < nout; ++k) {
      const double v = swap[outidx[k] - 1];
      // An output of magnitude 1e20 or more ends the run instead of reaching the spring as a
      // demand.
      if (std::abs(v) >= 1e20) {
        unit_write_line(kUnitTerminalOut,
                        Edit(" Rotten Param:").i(outidx[k], 6).e(v, 14, 5).str());
        stop_run(1);
      }
      out[k] = v;
    }
    return;
  }
  // Initialisation.
  out[0] = swap[2];
  std::string answer;
  if (!swap_terminal_answer("Dump SWAP Data?              /n/    :  ", 1, answer)) return fail();
  // Dumping stays off until the list is read, its indexes are checked and the file is open, so a
  // failure on the way leaves no half-prepared dump.
  dump.on = false;
  if (answer == "y") {
    std::string list_file;
    if (!swap_terminal_answer("Give File containing dump param.    :  ", 256, list_file)) return fail();
    if (!swap_read_dump_list(list_file, dump.list, lpu)) return fail();
    for (int i : dump.list)
      if (!in_bounds(i)) return fail();
    OpenSpec spec;
    spec.file = "swap.dump";
    if (unit_open(kSwapDumpUnit, spec) != 0) return fail();
    dump.on = true;
    dump.calls = 0;
  }
  // With entry 63 at 200, entries 1 to 199 keep the values just loaded and 200 to 1000 become 0.
  // If entry 63 is 0 the whole array is cleared, including the pairs from the parameter file.
  for (int i = std::max(1, nint(swap[62])); i <= kAvrSwapLength; ++i) swap[i - 1] = 0.0f;
  if (dump.on) {
    int st = 0;
    CTR_3012(1, swap, "Contents of avrSWAP After  Call to DISCON",
             static_cast<int>(dump.list.size()), dump.list.data(), kSwapDumpUnit, st);
    if (st != 0) return fail();
  }
}

}  // namespace zanto
