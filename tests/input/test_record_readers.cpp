#include "input/record_readers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/identifier_table.h"
#include "input/free_format_reader.h"
#include "platform/units.h"

namespace zanto {
namespace {

std::string rtrim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// A mixed record of room for n items with texts of `len` characters.
struct Record {
  explicit Record(std::size_t n = 20, std::size_t len = 16)
      : itype(n, -7), rval(n, -7.0), cval(n, std::string(len, '#')) {}
  std::vector<int> itype;
  std::vector<double> rval;
  std::vector<std::string> cval;

  // The first npar items as "T:NAME I:12 R:3.5".
  std::string items(int npar) const {
    std::ostringstream s;
    for (int i = 0; i < npar; ++i) {
      if (i > 0) s << ' ';
      const std::size_t k = static_cast<std::size_t>(i);
      if (itype[k] == 3) {
        s << "T:" << rtrim(cval[k]);
      } else {
        s << (itype[k] == 1 ? "I:" : "R:") << rval[k];
      }
    }
    return s.str();
  }
};

class RecordReaders : public ::testing::Test {
 protected:
  void SetUp() override { set_terminal_streams(nullptr, &out_); }
  void TearDown() override {
    set_terminal_streams(nullptr, nullptr);
    units_close_all();
    fii_set_internal_text("");
  }

  // Prepares the reader on the internal text source holding `text`.
  void prepare(const std::string& text, int lpu = 6) {
    fii_set_internal_text(text);
    int ierr = 0;
    INIFII(kFiiInternalSource, lpu, ierr);
    ASSERT_EQ(ierr, 0);
  }

  std::string printed() {
    unit_flush(kUnitTerminalOut);
    std::string s = out_.str();
    out_.str("");
    return s;
  }

  std::ostringstream out_;
};

// ------------------------------------------------------------------ preparation

TEST_F(RecordReaders, InifiiPreparesTheReaderAndRefusesIllegalUnits) {
  prepare("A 1\n");
  EXPECT_EQ(FIIGET(2), 132);
  EXPECT_EQ(FIIGET(3), 8);
  EXPECT_EQ(FIIGET(5), kFiiInternalSource);
  EXPECT_EQ(FIIGET(6), 6);
  EXPECT_LT(FIIGET(7), 0);  // no echo
  EXPECT_EQ(FIIGET(8), 1);  // one quiet end of file
  EXPECT_EQ(FIIBLK.CCOM, '\'');

  for (const int unit : {0, -1, -4320}) {
    int ierr = -2;
    INIFII(unit, 6, ierr);
    EXPECT_EQ(ierr, -3) << unit;
    EXPECT_EQ(printed(), "\n  *** ERROR IN INIFII ***\n") << unit;
  }
  // No message when the message unit is negative, but the count still drops.
  int ierr = 0;
  INIFII(0, -1, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

// ------------------------------------------------------------------ one-line records

TEST_F(RecordReaders, RdmixRecognisesItemsInTheReadersOrder) {
  struct Case {
    const char* line;
    int npar;
    const char* items;
  };
  const Case cases[] = {
      {"NODE 12 3.5 a.dat", 4, "T:NODE I:12 R:3.5 T:A.DAT"},
      {"PI", 1, "T:PI"},  // a name before a real
      {"E5 2*PI 12.0 -4", 4, "T:E5 R:6.28319 R:12 I:-4"},
      {"GEN_RDMIX 4", 2, "T:GEN_RDMIX I:4"},
      {"*star line 1 2", 0, ""},           // not a comment line, but no item either
      {"A 1 #rest 2 3", 2, "T:A I:1"},     // a refused item ends the record
      {"A 1 ! comment 2", 2, "T:A I:1"},
      {"a,1 , 2", 3, "T:A I:1 I:2"},
      {"X 2147483648", 2, "T:X T:2147483648"},  // too big for an integer: a text
  };
  for (const Case& c : cases) {
    prepare(std::string(c.line) + "\n");
    Record r;
    int npar = 99;
    int ierr = 0;
    RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
    EXPECT_EQ(ierr, 0) << c.line;
    EXPECT_EQ(npar, c.npar) << c.line;
    EXPECT_EQ(r.items(npar), c.items) << c.line;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(RecordReaders, RdmixFillsAllThreeArraysAndFitsTexts) {
  prepare("NODE 12 3.5 a.dat averyveryverylongname1234\n");
  Record r(10, 4);
  int npar = 0;
  int ierr = 0;
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  ASSERT_EQ(npar, 5);
  EXPECT_EQ(r.itype, (std::vector<int>{3, 1, 2, 3, 3, -7, -7, -7, -7, -7}));
  EXPECT_EQ(r.rval[0], 0.0);
  EXPECT_EQ(r.rval[1], 12.0);
  EXPECT_EQ(r.rval[2], 3.5);
  EXPECT_EQ(r.rval[3], 0.0);
  EXPECT_EQ(r.cval[0], "NODE");
  EXPECT_EQ(r.cval[1], "    ");
  EXPECT_EQ(r.cval[2], "    ");
  EXPECT_EQ(r.cval[3], "A.DA");  // cut to the element length
  EXPECT_EQ(r.cval[4], "AVER");

  // Texts are taken 16 characters long before they are fitted.
  prepare("averyveryverylongname1234\n");
  Record wide(2, 24);
  RDMIX(npar, wide.itype, wide.rval, wide.cval, 1, 6, ierr);
  EXPECT_EQ(wide.cval[0], "AVERYVERYVERYLON        ");
}

TEST_F(RecordReaders, RdmixEndOfInputAndSwitchedOff) {
  prepare("A 1\n");
  Record r;
  int npar = 55;
  int ierr = 0;
  RDMIX(npar, r.itype, r.rval, r.cval, 0, 6, ierr);  // a switch only: nothing is read
  EXPECT_EQ(npar, 55);
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  EXPECT_EQ(npar, 2);
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  EXPECT_EQ(npar, -1);
  EXPECT_EQ(ierr, 0);
}

TEST_F(RecordReaders, RecordsLongerThanTheCallersArraysAreRefused) {
  prepare("A 1 2 3 4 5 6\n");
  Record r(3);
  int npar = 0;
  int ierr = 0;
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  EXPECT_EQ(npar, 3);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(r.items(3), "T:A I:1 I:2");
  EXPECT_EQ(printed(), "\n  *** ERROR IN RDMIX\n  *** Max Par Exceeded. Current Max is:     3\n");

  prepare("K 1 2\n3 4\n5 6\n");
  std::string cnext(8, '#');
  npar = 2;
  GEN_RDMIX(npar, r.itype, r.rval, r.cval, cnext, 6, ierr);
  EXPECT_EQ(npar, 3);
  EXPECT_EQ(ierr, -2);
  EXPECT_EQ(printed(), "\n  *** ERROR IN GEN_RDMIX\n  *** Max Par Exceeded. Current Max is:     3\n");
}

// ------------------------------------------------------------------ multi-line records

TEST_F(RecordReaders, GenRdmixContinuesUntilTheNextKeyword) {
  struct Case {
    int expected;
    const char* items;
    int npar;
    const char* cnext;
  };
  const Case cases[] = {
      {3, "T:K I:1 I:2 I:3 I:4", 5, "L"},
      {6, "T:K I:1 I:2 I:3 I:4 T:L I:5", 7, "M"},  // fewer than N items absorb L
      {0, "T:K I:1 I:2 I:3 I:4", 5, "L"},
      {20, "T:K I:1 I:2 I:3 I:4 T:L I:5 T:M I:6", 9, ""},  // the end of the input
  };
  for (const Case& c : cases) {
    prepare("K 1 2\n3 4\nL 5\nM 6\n");
    Record r;
    std::string cnext(8, '#');
    int npar = c.expected;
    int ierr = 0;
    GEN_RDMIX(npar, r.itype, r.rval, r.cval, cnext, 6, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(npar, c.npar) << c.expected;
    EXPECT_EQ(r.items(npar), c.items) << c.expected;
    EXPECT_EQ(rtrim(cnext), c.cnext) << c.expected;
  }
  // The keyword's line is consumed: the next record starts after it.
  prepare("K 1 2\n3 4\nL 5\nM 6\n");
  Record r;
  std::string cnext(8, ' ');
  int npar = 3;
  int ierr = 0;
  GEN_RDMIX(npar, r.itype, r.rval, r.cval, cnext, 6, ierr);
  npar = 0;
  GEN_RDMIX(npar, r.itype, r.rval, r.cval, cnext, 6, ierr);
  EXPECT_EQ(r.items(npar), "T:M I:6");
}

TEST_F(RecordReaders, GenRdmixEndsAtAnItemNoScannerAccepts) {
  prepare("K 1\n* star line\n2 3\n");
  Record r;
  std::string cnext(4, '#');
  int npar = 5;
  int ierr = 0;
  GEN_RDMIX(npar, r.itype, r.rval, r.cval, cnext, 6, ierr);
  EXPECT_EQ(npar, 2);
  EXPECT_EQ(cnext, "    ");
  npar = 0;
  GEN_RDMIX(npar, r.itype, r.rval, r.cval, cnext, 6, ierr);
  EXPECT_EQ(r.items(npar), "I:2 I:3");
}

TEST_F(RecordReaders, GenRdmix32KeepsLongerTexts) {
  const std::string line = "SET averyveryverylongname1234 next\nNEXT 1\n";
  for (const bool wide : {false, true}) {
    prepare(line);
    Record r(10, 40);
    std::string cnext(40, ' ');
    int npar = 1;
    int ierr = 0;
    if (wide) {
      GEN_RDMIX_32(npar, r.itype, r.rval, r.cval, cnext, 6, ierr);
    } else {
      GEN_RDMIX(npar, r.itype, r.rval, r.cval, cnext, 6, ierr);
    }
    ASSERT_EQ(npar, 3);
    EXPECT_EQ(rtrim(r.cval[1]), wide ? "AVERYVERYVERYLONGNAME1234" : "AVERYVERYVERYLON");
    EXPECT_EQ(rtrim(cnext), "NEXT");
  }
}

// ------------------------------------------------------------------ command records

TEST_F(RecordReaders, CmdRdmixReadsOneCommandAtATimeUntilTheEndWord) {
  prepare("CMD1 1 2\nCMD2 3\n  4\nendctr\n");
  Record r(10, 32);
  int ierr = 0;
  std::vector<std::string> got;
  for (int call = 0; call < 4; ++call) {
    int npar = 0;
    CMD_RDMIX(npar, r.itype, r.rval, r.cval, "CTR", 6, ierr);
    got.push_back(npar < 0 ? "END" : r.items(npar));
    if (npar < 0) break;
  }
  EXPECT_EQ(got, (std::vector<std::string>{"T:CMD1 I:1 I:2", "T:CMD2 I:3 I:4", "END"}));
  EXPECT_EQ(ierr, 0);

  // An end word of another block is an ordinary command.
  prepare("ENDSEG 1\n");
  int npar = 0;
  CMD_RDMIX(npar, r.itype, r.rval, r.cval, "CTR", 6, ierr);
  EXPECT_EQ(r.items(npar), "T:ENDSEG I:1");
  // The end of the input ends the record.
  prepare("");
  CMD_RDMIX(npar, r.itype, r.rval, r.cval, "CTR", 6, ierr);
  EXPECT_EQ(npar, 0);
}

TEST_F(RecordReaders, CmdRdmixRefusesMoreItemsThanItsMaximum) {
  struct Case {
    int npar_in;
    std::size_t room;
    const char* text;
    int npar_out;
    int ierr;
    const char* message;
  };
  const Case cases[] = {
      {-5, 10, "C 1 2 3 4 5\n", -5, -1, "\n  *** ERROR IN CMD_RDMIX\n  *** Max Par Exceeded. Current Max is:     5\n"},
      // A record of exactly the maximum before the next command is whole.
      {-3, 10, "C 1 2\nD\n", 3, 0, ""},
      {-1, 200, "C 1 2\n", 3, 0, ""},  // -1 and above: 100 items
      {0, 4, "C 1 2 3 4\n", 0, -1, "\n  *** ERROR IN CMD_RDMIX\n  *** Max Par Exceeded. Current Max is:     4\n"},
  };
  for (const Case& c : cases) {
    prepare(c.text);
    Record r(c.room, 32);
    int npar = c.npar_in;
    int ierr = 0;
    CMD_RDMIX(npar, r.itype, r.rval, r.cval, "CTR", 6, ierr);
    EXPECT_EQ(npar, c.npar_out) << c.text;
    EXPECT_EQ(ierr, c.ierr) << c.text;
    EXPECT_EQ(printed(), c.message) << c.text;
  }
  // No message without a positive unit.
  prepare("C 1 2 3 4 5\n");
  Record r(10, 32);
  int npar = -2;
  int ierr = 0;
  CMD_RDMIX(npar, r.itype, r.rval, r.cval, "CTR", 0, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), "");
}

// ------------------------------------------------------------------ picking values

TEST_F(RecordReaders, FiisubFindsTheValueAfterAName) {
  struct Case {
    const char* record;
    const char* name;
    int nchar;
    int ktype;
    double rvalue;
    const char* cvalue;
  };
  const double none = sp(-9.99E30);
  const Case cases[] = {
      {"CMD DAMPING 0.05", "damp", 8, 2, 0.05, ""},
      {"CMD DAMPING", "damp", 8, 0, none, ""},             // the last item
      {"CMD DAMPING 0.05", "stiff", 8, 0, none, ""},       // absent
      {"CMD N 3 MODE fast", "MODE", 8, 3, none, "FAST"},
      {"CMD DAMPX 1 DAMPING 2", "DAMP", 8, 1, 1.0, ""},    // the first match wins
      {"CMD DAMPX 1 DAMPING 2", "DAMPING", 8, 1, 2.0, ""},
      {"CMD DAMPX 1 DAMPING 2", "DAMPING", 4, 1, 1.0, ""},  // compared over NCHAR
      {"CMD DAMPING 0.05", "", 8, 3, none, "DAMPING"},     // blank: the first text
      {"CMD 5 DAMP 7", "5", 8, 0, none, ""},               // numbers are not names
  };
  EXPECT_EQ(none, -9.990000218326265E30);
  for (const Case& c : cases) {
    prepare(std::string(c.record) + "\n");
    Record r(10, 32);
    int npar = 0;
    int ierr = 0;
    CMD_RDMIX(npar, r.itype, r.rval, r.cval, "CTR", 6, ierr);
    int ktype = -1;
    double rvalue = 0.0;
    std::string cvalue(12, '#');
    FIISUB(c.name, c.nchar, npar, r.itype, r.rval, r.cval, ktype, rvalue, cvalue);
    EXPECT_EQ(ktype, c.ktype) << c.record << " / " << c.name;
    EXPECT_EQ(rvalue, c.rvalue) << c.record << " / " << c.name;
    EXPECT_EQ(rtrim(cvalue), c.cvalue) << c.record << " / " << c.name;
    EXPECT_EQ(cvalue.size(), 12u);
  }
}

// ------------------------------------------------------------------ keyword search

TEST_F(RecordReaders, FiifndFindsTheNextLineOfAKeyword) {
  prepare("'comment\nNODE 1\n* star\nBEAM 1 2\nNODE 2\nbeamx 9\n");
  Record r;
  int ierr = 0;
  int npar = 0;
  int nchar = 4;
  FIIFND("BEAM", nchar, "Forw", 6, ierr);
  EXPECT_EQ(nchar, 4);
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  EXPECT_EQ(r.items(npar), "T:BEAM I:1 I:2");
  // The search starts with the line read last and matches over NCHAR.
  FIIFND("BEAM", nchar, "Forw", 6, ierr);
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  EXPECT_EQ(r.items(npar), "T:BEAM I:1 I:2");
  FIIFND("NODE", nchar, "Forw", 6, ierr);
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  EXPECT_EQ(r.items(npar), "T:NODE I:2");
  FIIFND("BEAM", nchar, "Forw", 6, ierr);
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  EXPECT_EQ(r.items(npar), "T:BEAMX I:9");
  // Not found: NCHAR 0, quietly; a new search may follow.
  nchar = 4;
  FIIFND("SHEL", nchar, "Forw", 6, ierr);
  EXPECT_EQ(nchar, 0);
  FIIREW();
  nchar = 4;
  FIIFND("NODE", nchar, "Forw", 6, ierr);
  EXPECT_EQ(nchar, 4);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(RecordReaders, FiifndBackwardsLooksAtMostFiveLinesBack) {
  struct Case {
    int before;  // lines between the keyword and the current line
    bool found;
  };
  for (const Case c : {Case{2, true}, Case{5, true}, Case{9, false}}) {
    std::string text = "KEY 7\n";
    for (int i = 0; i < c.before + 1; ++i) text += "X " + std::to_string(i) + "\n";
    prepare(text);
    // Read up to the current line, (before + 1) lines after the keyword.
    Record r;
    int npar = 0;
    int ierr = 0;
    for (int i = 0; i < c.before + 2; ++i) RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
    int nchar = 3;
    FIIFND("KEY", nchar, "Back", 6, ierr);
    EXPECT_EQ(nchar, c.found ? 3 : 0) << c.before;
    if (c.found) {
      RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
      EXPECT_EQ(r.items(npar), "T:KEY I:7");
    }
  }
}

TEST_F(RecordReaders, FiibegFindsABlockAndLeavesTheInputAfterIt) {
  prepare("BEGIN\nBEGINSEG\nA 1\nbeginCtr x\nCMD1 5\nENDCTR\n");
  Record r(10, 32);
  int ierr = 0;
  int nchar = 3;
  FIIBEG("CTR", nchar, "Forw", 6, ierr);
  EXPECT_EQ(nchar, 3);
  int npar = 0;
  CMD_RDMIX(npar, r.itype, r.rval, r.cval, "CTR", 6, ierr);
  EXPECT_EQ(r.items(npar), "T:CMD1 I:5");
  CMD_RDMIX(npar, r.itype, r.rval, r.cval, "CTR", 6, ierr);
  EXPECT_EQ(npar, -1);
  // BEGIN alone is no block.
  FIIREW();
  nchar = 0;
  FIIBEG("", nchar, "Forw", 6, ierr);
  RDMIX(npar, r.itype, r.rval, r.cval, 1, 6, ierr);
  EXPECT_EQ(r.items(npar), "T:A I:1");
  FIIREW();
  nchar = 3;
  FIIBEG("XYZ", nchar, "Forw", 6, ierr);
  EXPECT_EQ(nchar, 0);
  EXPECT_EQ(ierr, 0);
}

// ------------------------------------------------------------------ small routines

TEST(RecordReaderTexts, TxcontAcceptsTheTextIdentifiersAndBlank) {
  struct Case {
    const char* word;
    bool want;
  };
  for (const Case c : {Case{"TDSETNAM", true}, Case{"TDLOAD", true}, Case{"TDLOAD  ", true},
                       Case{"", true}, Case{"        ", true}, Case{"TDLOADX", false},
                       Case{"tdload", false}, Case{"NODE", false}}) {
    EXPECT_EQ(TXCONT(c.word), c.want) << c.word;
  }
}

TEST(RecordReaderTexts, FiicpyCollapsesRunsOfBlanks) {
  struct Case {
    std::string text;
    int n;
    std::string want;
  };
  const Case cases[] = {
      {"  AB   XY", 9, " AB XY   "},
      {"A  B  C  ", 9, "A B C    "},
      {"A  B  C", 4, "A B   C"},  // only text(1:n) is touched
      {"ABC", 3, "ABC"},
      {"   ", 3, "   "},
      {"A  B", 0, "A  B"},
      {"A  B", 99, "A B "},  // never beyond the text
  };
  for (Case c : cases) {
    FIICPY(c.text, c.n);
    EXPECT_EQ(c.text, c.want);
  }
}

TEST(RecordReaderTexts, IdlistPrintsTheListAndStopsAtABadPair) {
  std::ostringstream out;
  set_terminal_streams(nullptr, &out);
  std::array<std::int32_t, 11> list{};
  list[0] = 3;   // capacity
  list[1] = 0;   // print unit: 6
  list[2] = 3;   // count
  IDPACK("ALPHA", 5, list[5], list[6]);
  IDPACK("BETA2", 5, list[7], list[8]);
  list[9] = -5;  // not a packed name
  IDLIST(list.data());
  unit_flush(kUnitTerminalOut);
  EXPECT_EQ(out.str(),
            "\n  *** Content of the current ID_LIST ***\n"
            "    ID no :    1 : ALPHA\n"
            "    ID no :    2 : BETA2\n"
            "  *** ERROR IN IDLIST ***\n");
  set_terminal_streams(nullptr, nullptr);
}

}  // namespace
}  // namespace zanto
