// Element parts: PARTDATA and PARTELEM records into the part arrays, the
// internal parts of the secondary data set appended behind the user parts,
// and the part names of the model files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "model/element_parts.h"
#include "support/sizing_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;

// The 40-character name in column p of ICPARTID.
std::string name_of(const IV& icpartid, int p) {
  std::string s;
  for (int k = 0; k < 40; ++k)
    s += static_cast<char>(icpartid[static_cast<std::size_t>(40 * (p - 1) + k)]);
  return s;
}

class ElementParts : public SizingDeck {
 protected:
  // Four elements (external 101..104) of materials 7, 8, 7, 8 and
  // geometries 1, 1, 2, 2.
  struct Result {
    int ierr = 0;
    IV melpart = IV(5, 0), mpartinf, icpartid;
  };
  Result parts(const std::string& deck, int nusrpart) {
    start_up();
    read(deck);
    Result r;
    r.mpartinf.assign(static_cast<std::size_t>(10 * nusrpart), -1);
    r.icpartid.assign(static_cast<std::size_t>(40 * nusrpart), 0);
    const IV melex = {101, 102, 103, 104}, mexmat = {7, 8}, melmat = {1, 2, 1, 2};
    const IV mexgeo = {1, 2}, melgeo = {1, 1, 2, 2};
    IV scratch(4, 0);
    Pro_Part(rwa(), first(), last(), 4, melex.data(), nusrpart, 2, mexgeo.data(), melgeo.data(), 2,
             mexmat.data(), melmat.data(), r.melpart.data(), r.icpartid.data(), r.mpartinf.data(),
             nullptr, 0, scratch.data(), kPrint, r.ierr);
    return r;
  }
};

TEST_F(ElementParts, PartDataFillsTheTenWordsAndTheName) {
  const Result r = parts(
      "PARTDATA 10 255 1\nPARTDATA 11 254 2\nPARTDATA 12 100 3 4 5 0 0\n"
      "PARTDATA 13 0 3\nPARTDATA 14 300 3\n",
      5);
  ASSERT_EQ(r.ierr, 0) << print_file();
  const IV expected = {1, 1, 1,  215, 0,   1,  1, 0,   0, 10,  1, 1, 2,  215, 0, 1, 1,
                       0, 0, 11, 1,   155, 3,  4, 5,   0, 0,   0, 0, 12, 1,   0, 3, 215,
                       0, 1, 1,  0,   0,   13, 1, 300, 3, 215, 0, 1, 1,  0,   0, 14};
  EXPECT_EQ(r.mpartinf, expected);
  EXPECT_EQ(name_of(r.icpartid, 3), " Part ID :        12" + std::string(20, ' '));
}

TEST_F(ElementParts, ElementListsPutElementsIntoParts) {
  const std::string data = "PARTDATA 10 0 1\nPARTDATA 20 0 1\nPARTDATA 30 0 1\n";
  struct Case {
    std::string elem;
    IV melpart;
  };
  const Case cases[] = {
      {"PARTELEM 20 4\n", {2, 2, 2, 2, 0}},
      {"PARTELEM 20 4\nPARTELEM 30 1 103\n", {2, 2, 3, 2, 0}},
      {"PARTELEM 10 2 8\n", {0, 1, 0, 1, 0}},
      {"PARTELEM 30 3 2 1\n", {3, 3, 3, 3, 0}},
      {"PARTELEM 10 1 104 101\nPARTELEM 20 2 7\n", {2, 0, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    const Result r = parts(data + c.elem, 3);
    EXPECT_EQ(r.ierr, 0) << c.elem << print_file();
    EXPECT_EQ(r.melpart, c.melpart) << c.elem;
  }
}

TEST_F(ElementParts, BadRecordsAreRefused) {
  const std::string head = "*** ERROR IN Pro_Part ***\n";
  std::string many;
  for (int k = 1; k <= 1001; ++k) many += "PARTDATA " + std::to_string(k) + " 0 1\n";
  struct Case {
    std::string deck;
    int nusrpart;
    std::string print;
  };
  const Case cases[] = {
      {"PARTDATA 10 1\n", 1,
       head + "   Error during read of \"PARTDATA\" input \n"
              "   Too few parameters specified          :          1\n"},
      {"PARTDATA 10 0 1\n", 2, head},
      {"PARTELEM 10 4\n", 0,
       head + "   Error during read of \"PARTELEM\" input \n"
              "   Nonexsisting Part ID                  :         10\n"},
      {"PARTDATA 10 0 1\nPARTELEM 10\n", 1,
       head + "   Error during read of \"PARTELEM\" input \n"
              "   Too few parameters specified          :          0\n"},
      {"PARTDATA 10 0 1\nPARTELEM 10 6 1\n", 1,
       head + "   Error during read of \"PARTELEM\" input \n"
              "   Illegal ID List Type                  :          6\n"},
      {many, 1001,
       head + "   Error during read of \"PARTDATA\" input \n"
              "   Too many Part IDs specified           :       1001\n"},
  };
  for (const Case& c : cases) {
    const Result r = parts(c.deck, c.nusrpart);
    EXPECT_EQ(r.ierr, -1) << c.deck.substr(0, 40);
    // A refused record ends the report with its line; a count that does not
    // match (the header alone) names none.
    EXPECT_EQ(print_file(), c.print + (c.print == head ? "" : deck_last_line(c.deck)))
        << c.deck.substr(0, 40);
  }
}

TEST(ElementPartsInternal, InternalPartsFollowTheUserParts) {
  std::vector<double> xwl(20000, 0.0);
  std::int32_t* ixwl = reinterpret_cast<std::int32_t*>(xwl.data());
  int ierr = 0;
  INIXWL(ixwl, xwl.data(), 20000, 0, ierr);
  ASSERT_EQ(ierr, 0);
  PART_000(ixwl, xwl.data(), 2, 4, 0, ierr);
  ASSERT_EQ(ierr, 0);
  std::int32_t e = 0;
  std::int32_t* store = int_array_at(ixwl, "MSTRU", 0, e);
  EXPECT_EQ(GTSTRU(store, "nIntPart", 0, ierr), 2);
  EXPECT_EQ(ARSIZE(ixwl, "MELPART", 0, e), 5);
  EXPECT_EQ(ARSIZE(ixwl, "MPARTINF", 0, e), 20);
  EXPECT_EQ(ARSIZE(ixwl, "ICPARTID", 0, e), 80);
  // The pile module made two internal parts; element 2 is in the second.
  PTSTRU(store, "nPart", 2, 0, ierr);
  int_array_at(ixwl, "MELPART", 0, e)[1] = 2;
  int_array_at(ixwl, "MELPART", 0, e)[3] = 1;
  std::int32_t* inf = int_array_at(ixwl, "MPARTINF", 0, e);
  for (int k = 0; k < 20; ++k) inf[k] = 100 + k;
  std::int32_t* id = int_array_at(ixwl, "ICPARTID", 0, e);
  for (int k = 0; k < 80; ++k) id[k] = 'A' + k % 26;

  int nusrpart = 3;
  IV melpart = {1, 3, 0, 2, 0}, mpartinf(50, 0), icpartid(200, 0);
  Part_100(ixwl, xwl.data(), nusrpart, 4, melpart.data(), mpartinf.data(), icpartid.data(), 0,
           ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(nusrpart, 5);
  EXPECT_EQ(melpart, (IV{1, 5, 0, 4, 0}));
  EXPECT_EQ(IV(mpartinf.begin() + 30, mpartinf.end()), IV(inf, inf + 20));
  EXPECT_EQ(IV(mpartinf.begin(), mpartinf.begin() + 30), IV(30, 0));
  EXPECT_EQ(IV(icpartid.begin() + 120, icpartid.end()), IV(id, id + 80));
}

TEST(ElementPartsInternal, BookingOutsideADataSetFails) {
  std::vector<double> xwl(100, 0.0);
  int ierr = 0;
  PART_000(reinterpret_cast<std::int32_t*>(xwl.data()), xwl.data(), 1, 4, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

TEST(PartNames, ModelFilesWithoutPartNamesNeedNoReader) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zanto_part_names_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    const char* text;
    int ierr;
  };
  const Case cases[] = {{"NAME GROUP 1 Legs\nNODE 1 0 0 0\n", 0}, {"NAME  part 10 Jacket\n", -1}};
  for (const Case& c : cases) {
    const std::string file = (dir / "model.fem").string();
    std::ofstream(file) << c.text;
    IV icfile(5 * 256, 0);
    for (std::size_t k = 0; k < file.size(); ++k) icfile[k] = static_cast<unsigned char>(file[k]);
    int ierr = 0;
    Pro_Name_Part(1, nullptr, {}, icfile.data(), 41, -1, ierr);
    EXPECT_EQ(ierr, c.ierr) << c.text;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zanto
