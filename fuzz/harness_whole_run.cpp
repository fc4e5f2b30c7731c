// Fuzz target: a whole run of the main routine (ZANTO) on a structure deck
// with a short control deck: input processing, the element, wave, joint,
// pile, dynamic and impact set-ups the deck asks for, and a few steps.
//
// The first line of the input picks the control deck (its first byte less
// "0", modulo the number of decks below); the rest of the input is the
// structure deck.
// Each control deck takes at most a handful of steps, so that one input
// runs in a fraction of a second.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness_support.h"
#include "platform/units.h"

using namespace zanto;

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kWords = 4000000;

constexpr std::array<const char*, 5> kControls = {
    // 0: four load steps in load control, without iterations.
    "HEAD    Fuzz run\n        load control\n        four steps\n"
    "CZANTO  1 4 0.5 0.02\n        1  0.25 1.0 4 0.01\n"
    "CSAVE   0  1\nCPRINT  1 2 1\n",
    // 1: four steps with equilibrium iterations, arc length off, soil
    // springs sized by the sizing pass.
    "HEAD    Fuzz run\n        iterated load control\n        four steps\n"
    "CZANTO  1 4 0.5 0.02\n        1  0.25 1.0 4 0.0001\n"
    "CITER   0.0 -2.0 10\nARC_OFF\nCPRINT  1 2 1\n"
    "CPROPAR 1.0E-20 0.05 2 0.05 0 0 0 1\n",
    // 2: one static step in time with load case 1 held by a time history
    // (wave and current loads).
    "HEAD    Fuzz run\n        static step in time\n        one step\n"
    "STATIC  1.0  1.0  1.0\nTIMEHIST 1   1   0.0 0.0   0.01 1.0   100.0 1.0\n"
    "LOADHIST 1   1\nCSAVE   1  1\nCPRINT  1 2 1\n",
    // 3: five dynamic time steps with iterations, two global quantities on
    // the dynamic-results file.
    "HEAD    Fuzz run\n        dynamic\n        five time steps\n"
    "DYNAMIC 0.05  0.01  0.01\nTIMEHIST 1   1   0.0 0.0   0.01 1.0   100.0 1.0\n"
    "LOADHIST 1   1\nCITER   0.0 -2.0 10\nCSAVE   1  1\nCPRINT  1 2 1\n"
    "DYNRES_G 51\nDYNRES_G 52\n",
    // 4: four load steps with load case 1 combined (accidental loads).
    "HEAD    Fuzz run\n        combined load case\n        four steps\n"
    "CZANTO  1 4 0.5 0.02\n        1  0.25 1.0 4 0.01\n"
    "CCOMB   1  1\nCSAVE   0  1\nCPRINT  1 2 1\n",
};

}  // namespace

int zanto_fuzz_whole_run(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t eol = 0;
  while (eol < size && data[eol] != '\n') ++eol;
  const std::size_t body = eol < size ? eol + 1 : size;
  const fs::path dir = fuzz::work_folder();
  const std::size_t pick = static_cast<std::uint8_t>(data[0] - '0') % kControls.size();
  std::ofstream(dir / "control.fem", std::ios::trunc) << kControls[pick];
  fuzz::write_input(data + body, size - body, "structure.fem");

  fuzz::run_main_routine("control", kWords);
  return 0;
}
