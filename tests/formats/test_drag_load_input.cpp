// The drag-load input: which elements take drag (selection and deselection
// by volumes, the box of a drag-load file), the constant drag of a load
// case, the patterns kept for the load steps, and the refused records.
#include "formats/drag_load_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "platform/units.h"
#include "support/sizing_deck.h"
#include "support/file_contents.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;
using R = std::vector<double>;

// Nodes 1 (0,0,0), 2 (2,0,0), 3 (10,0,0), 4 (12,0,0), 5 (0,0,2).
// Elements: 1 beam 1-2, 2 beam 3-4, 3 shell (type 25) 1-2-5 in the plane
// y = 0 with normal -y, 4 an element of type 18 (1-3) that never takes drag.
// Sections: 1 a pipe of diameter 1.
class DragLoadInput : public SizingDeck {
 protected:
  const std::int32_t mexloa[2] = {101, 102};
  const std::int32_t melex[4] = {11, 12, 13, 14};
  const I meltyp{15, 15, 25, 18};
  const I mnpc{1, 2, 3, 4, 1, 2, 5, 1, 3};
  const I mpmnpc{1, 3, 5, 8, 10};
  const R tcoord{0, 0, 0, 2, 0, 0, 10, 0, 0, 12, 0, 0, 0, 0, 2};
  const I melecc = I(9, 0);
  const I melgeo{1, 1, 1, 0};
  const I msutyp{1};
  const R tsugeo{0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::int32_t mexhst[2] = {5, 9};

  I mpm = I(3, -1), flags = I(4, -7), list = I(4, 0);
  R rwdrag, eload, nload;

  // Runs the processor on the deck with NwRwDrag words of RWDRAG.
  int run(const std::string& deck, int nwrwdrag = 0) {
    start_up();
    read(deck);
    rwdrag.assign(static_cast<std::size_t>(std::max(nwrwdrag, 1)), 0.0);
    eload.assign(2 * 6 * 4, 0.0);
    nload.assign(2 * 6 * 5, 0.0);
    int ierr = 0;
    Pro_DragLoad(rwa(), first(), last(), 2, 4, 5, mexloa, mpm.data(), rwdrag.data(), nwrwdrag,
                 mstru(), melex, meltyp.data(), mnpc.data(), mpmnpc.data(), tcoord.data(),
                 melecc.data(), nullptr, melgeo.data(), msutyp.data(), tsugeo.data(), 10,
                 flags.data(), list.data(), eload.data(), 4, nload.data(), 5, mexhst, 2, 0, kPrint,
                 ierr);
    return ierr;
  }
  // The y drag per unit length of element e at end 1 in case 1.
  double drag_y(int e) const { return eload[6 * (e - 1) + 1]; }
};

// Flow along +y with CdPipe 1.2: a pipe of D = 1 across it takes 1.2 a unit
// length; the shell (area 2, normal -y facing the flow) 2/3 on each node.
const char* const kConstantDrag = "DRAGLOAD 101 2 1.2 2.0 0.3 0 5 0\n";

TEST_F(DragLoadInput, WithoutSelectionEveryBeamAndShellTakesDrag) {
  ASSERT_EQ(run(kConstantDrag), 0) << print_file();
  EXPECT_EQ(flags, (I{1, 1, 1, 0}));
  EXPECT_NEAR(drag_y(1), 1.2, 1e-12);
  EXPECT_NEAR(eload[4], 1.2, 1e-12);  // both ends
  EXPECT_NEAR(drag_y(2), 1.2, 1e-12);
  for (int node : {1, 2, 5}) EXPECT_NEAR(nload[6 * (node - 1) + 1], 2.0 / 3.0, 1e-12) << node;
  EXPECT_EQ(eload[24 + 1], 0.0);  // case 102 untouched
  EXPECT_EQ(mpm, (I{1, 1, 1}));   // a constant drag adds no drag record
}

TEST_F(DragLoadInput, SelectionAndDeselectionByVolumes) {
  // Boxes: A around the centre of beam 1 (1,0,0), B around both beams.
  const std::string A = " 0.5 -1 -0.1 1.5 1 0.1", B = " -1 -1 -0.1 20 1 0.1",
                    C = " 10.5 -1 -0.1 11.5 1 0.1";
  struct Case {
    std::string records;
    I flags;
  };
  const Case cases[] = {
      {"DRAGLOAD -99901 22" + A + "\n", {1, 0, 0, 0}},
      // Deselecting after selecting removes; before it has no lasting effect.
      {"DRAGLOAD -99901 22" + B + "\nDRAGLOAD -99902 22" + C + "\n", {1, 0, 0, 0}},
      {"DRAGLOAD -99902 22" + C + "\nDRAGLOAD -99901 22" + B + "\n", {1, 1, 0, 0}},
      // Ten values: one volume, two values unused.
      {"DRAGLOAD -99901 22" + A + " 7 7\n", {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.records + kConstantDrag), 0) << c.records << print_file();
    EXPECT_EQ(flags, c.flags) << c.records;
    EXPECT_EQ(drag_y(2) != 0.0, c.flags[1] == 1) << c.records;
  }
}

TEST_F(DragLoadInput, RefusedRecords) {
  struct Case {
    std::string deck;
    int nwrwdrag;
    std::string detail;
  };
  const Case cases[] = {
      // Eleven values ask for two volumes.
      {"DRAGLOAD -99901 22 0 0 0 1 1 1 2 2 2\n", 0,
       "   Too few parameters given      :         11"},
      {"DRAGLOAD -99901 22 0 0 0 1\n", 0, "   Differnet load types are mixed "},
      {kConstantDrag, 200, "   Differnet load types are mixed "},
      {"DRAGLOAD 101 3 77 0 0 0 0 1 0 1.2 2 0.3 0 1 0\n", 200,
       "   Nonexistent History           :         77"},
      {"DRAGLOAD 101 7 1 1 1\n", 0, "   Illegal Load Type             :          7"},
      {"DRAGLOAD 101 1 1\n", 0, "   Too few parameters given      :          3"},
      // Each kind with fewer values than it reads.
      {"DRAGLOAD 101 2 1.2 2 0.3 0 1\n", 0, "   Too few parameters given      :          7"},
      {"DRAGLOAD 101 3 9 0 0 0 0 1 0 1.2 2 0.3 0 1\n", 200,
       "   Too few parameters given      :         14"},
      {"DRAGLOAD 101 12 1 0 2 0 1.2 2 0.3 0 1\n", 200,
       "   Too few parameters given      :         11"},
      {"DRAGLOAD 101 13 1 0 2 0 0 0 0 1 1 0 1.2 2 0.3 0 1 0\n", 200,
       "   Too few parameters given      :         18"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.deck, c.nwrwdrag), -1) << c.deck;
    const std::string out = print_file();
    EXPECT_NE(out.find("*** ERROR IN Pro_DragLoad ***\n   Error during read of *DRAGLOAD*  input: \n" +
                       c.detail + "\n"),
              std::string::npos)
        << c.deck << out;
  }
}

TEST_F(DragLoadInput, PatternsSwitchedOnInTimeAreKeptForTheLoadSteps) {
  // Kind 3 with history 9 (the second of the model): words 2-8 hold its
  // internal number and v4..v9, words 101.. the element pattern, then the
  // node pattern; the case's own loads are left as they were.
  const int need = 6 * (4 + 5) + 100;
  ASSERT_EQ(run("DRAGLOAD 102 3 9 4 5 6 7 1 0 1.2 2 0.3 0 1 0\n", need), 0) << print_file();
  EXPECT_EQ(rwdrag[0], 3.0);
  EXPECT_EQ(rwdrag[1], 2.0);
  EXPECT_EQ(rwdrag[2], 4.0);
  EXPECT_EQ(rwdrag[7], 0.0);
  EXPECT_NEAR(rwdrag[100 + 1], 1.2, 1e-12);
  EXPECT_NEAR(rwdrag[100 + 24 + 1], 2.0 / 3.0, 1e-12);  // node 1
  for (double v : eload) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(mpm, (I{1, 1, 2}));

  // Kind 13: the pulse values v3..v13 with v7 replaced by 1 (the pulse is
  // the front's only history), the coefficients from v14.
  ASSERT_EQ(run("DRAGLOAD 101 13 6 0 2 0.5 3 0 0 0 1 1 0 1.2 2 0.3 0 1 0\n", need), 0)
      << print_file();
  EXPECT_EQ(rwdrag[0], 13.0);
  EXPECT_EQ(rwdrag[1], 6.0);
  EXPECT_EQ(rwdrag[5], 1.0);
  EXPECT_EQ(rwdrag[9], 1.0);
  EXPECT_NEAR(rwdrag[100 + 1], 1.2, 1e-12);
  EXPECT_EQ(mpm, (I{1, 2, 2}));
  EXPECT_NE(terminal().find("  LoadType  :        13\n  CdPipe   :      1.200\n"), std::string::npos);

  // Too little room for the pattern.
  EXPECT_EQ(run("DRAGLOAD 101 12 6 0 2 0.5 1.2 2 0.3 0 1 0\n", need - 1), -1);
  EXPECT_NE(print_file().find("*** ERROR IN Pro_DragLoad ***"), std::string::npos);
}

TEST_F(DragLoadInput, UnitDirectionCasesAreWrittenAndTheRunEnds) {
  // iWriDrag 500: cases 501..506 for +x, +y, +z, -x, -y, -z as beam loads
  // on unit 39, then the run stops as the user asked (status 0).
  const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("zanto_dlw_" + std::to_string(::getpid()) + ".txt");
  EXPECT_EXIT(
      {
        start_up();
        set_param("iWriDrag", 500);
        OpenSpec s;
        s.file = out.string();
        unit_open(39, s);
        read(kConstantDrag);
        eload.assign(48, 0.0);
        nload.assign(60, 0.0);
        int ierr = 0;
        Pro_DragLoad(rwa(), first(), last(), 2, 4, 5, mexloa, mpm.data(), rwdrag.data(), 0,
                     mstru(), melex, meltyp.data(), mnpc.data(), mpmnpc.data(), tcoord.data(),
                     melecc.data(), nullptr, melgeo.data(), msutyp.data(), tsugeo.data(), 10,
                     flags.data(), list.data(), eload.data(), 4, nload.data(), 5, mexhst, 2, 0,
                     kPrint, ierr);
        std::exit(3);  // not reached
      },
      ::testing::ExitedWithCode(0), "");
  std::ifstream in(out);
  const std::string text = zanto::test::stream_contents(in);
  std::filesystem::remove(out);
  // +x along beam 11: only the axial part, Ct D = 0.3; +y across: CdPipe D.
  EXPECT_NE(text.find(" BEAMLOAD        501        11    3.00000E-01    0.00000E+00    0.00000E+00"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" BEAMLOAD        502        11    0.00000E+00    1.20000E+00    0.00000E+00"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" BEAMLOAD        506        12"), std::string::npos) << text;
}

TEST_F(DragLoadInput, ADragLoadFileWithABoxNarrowsTheElements) {
  // The drag-load file open on LWAVE1: one segment along beam 2.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("zanto_dli_" + std::to_string(::getpid()) + ".dat");
  std::ofstream(file) << "nSegm 1\nMxStep 1\nBEGINDRAGDATA\nLINESEGM 1 9 0 0 13 0 0\n"
                         "DRAGLOAD 1 0 0 50 0 0 0 0 1025\nENDDRAGDATA\n";
  struct Case {
    std::string box;
    I flags;
  };
  const Case cases[] = {
      {"", {1, 1, 1, 0}},
      {" 20 20 20", {1, 1, 1, 0}},  // eleven values: no box
      {" 9 -1 -1 13 1 1", {0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    start_up();
    OpenSpec s;
    s.file = file.string();
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(44, s), 0);
    set_param("LWAVE1", 44);
    read("DRAGLOAD 101 1 1e-3 0 100 0" + c.box + "\n");
    rwdrag.assign(60000, 0.0);
    int ierr = 0;
    Pro_DragLoad(rwa(), first(), last(), 2, 4, 5, mexloa, mpm.data(), rwdrag.data(), 60000,
                 mstru(), melex, meltyp.data(), mnpc.data(), mpmnpc.data(), tcoord.data(),
                 melecc.data(), nullptr, melgeo.data(), msutyp.data(), tsugeo.data(), 10,
                 flags.data(), list.data(), eload.data(), 4, nload.data(), 5, mexhst, 2, 0, kPrint,
                 ierr);
    ASSERT_EQ(ierr, 0) << c.box << print_file();
    EXPECT_EQ(flags, c.flags) << c.box;
    EXPECT_EQ(mpm, (I{1, 2, 2}));
    // The window of the series is kept in the drag store.
    auto* diw = reinterpret_cast<std::int32_t*>(rwdrag.data());
    std::int32_t st = 0;
    const std::int32_t* dstru = int_array_at(diw, "MSTRU", kPrint, st);
    int e = 0;
    EXPECT_EQ(GTTSTR(dstru, "TimeLst", kPrint, e), 100.0);
    // Beam 2 is tied to the segment.
    const std::int32_t* mpms25 = int_array_at(diw, "MPMS25", kPrint, st);
    EXPECT_EQ(mpms25[2] - mpms25[1], 1);
    unit_close(44);
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace zanto
