// Weld-line stress output (see weld_line_output.h): one labelled block per
// surface and stored step on the label file "<prefix>_sigWLN.usl".
#include "results/weld_line_output.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "data/model_array_access.h"
#include "data/result_tables.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "results/result_prefix_files.h"

namespace zanto {

namespace {

constexpr int kWeldDefaultUnit = 73;
constexpr int kWeldSurfaces = 3;
// The weld-line stress of surface s is column 20 + s of TELRES.
constexpr int kWeldFirstColumn = 20;
// Three names of exactly 10 characters, cut out by position; a changed name must keep its width or
// the names after it shift.
constexpr std::string_view kWeldSurfaceNames = " OverSide  UnderSide MidPlane ";
constexpr int kQuadShell = 24;
constexpr int kTriShell = 25;

// Sets the status and prints the message together, so each failing exit can return through one
// call.
void weld_line_output_fail(int lpu, int& ierr) {
  ierr = -1;
  MSGSTO(lpu, -1, "*** ERROR IN WldLin00 ***", "Store");
}

}  // namespace

void WldLin00(std::int32_t* iwa, double* rwa, int ilcomb, double curlod, int lpu, int& ierr) {
  ierr = 0;
  ModelArrays m(iwa, rwa, lpu);
  const int nel = m.get("NEL");
  const int nwmnpc = m.get("NWMNPC");
  int nsurf = m.get("nF2S_Att");
  // A count outside 1 to 3 means all three surfaces: 0 and 5 both become 3, while 2 stays 2.
  if (nsurf <= 0 || nsurf > kWeldSurfaces) nsurf = kWeldSurfaces;
  int unit = m.get("LPUWeld");
  if (unit < 1) unit = kWeldDefaultUnit;
  // Counts the calls that got as far as writing; 0 means the label file has not been opened yet.
  const int ipri = m.get("iWeldPri");
  const std::int32_t* melex = m.I("MELEX");
  const std::int32_t* meltyp = m.I("MELTYP");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* melweld = m.I("MELWELD");
  const double* telres = m.R("TELRES");
  // One check after all the lookups, before any of the pointers is used.
  if (!m.ok()) return weld_line_output_fail(lpu, ierr);
  // Values per row of TELRES, whose rows number NWMNPC; the test avoids a division by zero.
  const int maxcol = nwmnpc > 0 ? m.size("TELRES") / nwmnpc : 0;

  // Without a weld element the routine leaves with ierr 0 before opening the file, so no empty
  // file is made and the counter stays as it was.
  if (std::none_of(melweld, melweld + std::max(nel, 0), [](std::int32_t w) { return w > 0; }))
    return;
  if (ipri == 0) {
    std::string name;
    if (!open_result_prefix_file(iwa, rwa, "_sigWLN.usl", unit, lpu, name))
      return weld_line_output_fail(lpu, ierr);
  }
  // Raised only after a successful opening, so a failed one is tried again at the next call. Later
  // calls write on to the same unit.
  m.put("iWeldPri", ipri + 1);

  for (int s = 1; s <= nsurf; ++s) {
    // Surface 2 takes characters 10 to 19, "UnderSide" with its leading blank.
    const std::string_view surface = kWeldSurfaceNames.substr(10 * (s - 1), 10);
    unit_write_line(unit, "");
    unit_write_line(unit, " BeginLabel");
    unit_write_line(unit, Edit(" Heading  SigWLN")
                              .a(" Load Case : ")
                              .i(ilcomb, 3)
                              .a(" Load Level: ")
                              .f(curlod, 8, 3)
                              .a(" HotSpot:")
                              .a(surface)
                              .str());
    for (int e = 1; e <= nel; ++e) {
      const int type = meltyp[e - 1];
      // Only shells of the two types with a positive MELWELD entry get a line.
      if ((type != kQuadShell && type != kTriShell) || melweld[e - 1] <= 0) continue;
      // Set anew for each element, so every value is asked for at position 1; the surfaces 1 to 3
      // read columns 21 to 23.
      int inode = 1;
      const double sig = GTERES(melex[e - 1], inode, kWeldFirstColumn + s, melex, mpmnpc, telres,
                                maxcol, nel, nwmnpc, lpu, ierr);
      // The status of GTERES goes to the caller unchanged, and the remaining elements and surfaces
      // are not written.
      if (ierr != 0) return;
      unit_write_line(unit, Edit("   ElementLabel")
                                .i(melex[e - 1], 10)
                                .x(5)
                                .e(sig, 12, 5)
                                .a(surface)
                                .str());
    }
    unit_write_line(unit, " EndLabel  ");
  }
}

}  // namespace zanto
