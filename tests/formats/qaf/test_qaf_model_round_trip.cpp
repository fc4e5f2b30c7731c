// The model writer QAFWRI on models read and processed by INPPRO from QAF and
// MERLA structure files: the file it writes, read back through the same
// input processing, gives the same model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "formats/qaf/qaf_model_writer.h"
#include "platform/units.h"
#include "setup/model_input_processing.h"
#include "support/portal_input_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

constexpr int kQafUnit = 88;

// What a read-back must reproduce, every item keyed by its external number.
struct ModelImage {
  IV node_ids, codes, elem_ids, types, elem_nodes, elem_mats, elem_geos, elem_locs, mat_ids,
      mat_types, geo_ids, geo_kinds, load_cases;
  RV coords, masses, mat_values, geo_values, node_loads, elem_loads, gravity, unit_vectors,
      elem_eccs;
};

// Reals agree to rounding: a value the reader derives (an inner diameter
// from the outer one and the wall) may differ in its last bit from the same
// value given.
::testing::AssertionResult same_values(const RV& a, const RV& b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 1e-12 * std::max(std::abs(a[i]), std::abs(b[i])))
      return ::testing::AssertionFailure() << "value " << i << ": " << a[i] << " vs " << b[i];
  return ::testing::AssertionSuccess();
}
bool same_values(const IV& a, const IV& b) { return a == b; }

// Field by field, so that a difference names what differs.
void expect_same(const ModelImage& a, const ModelImage& b, const std::string& context = "") {
#define ZANTO_SAME(f) EXPECT_TRUE(same_values(a.f, b.f)) << #f << "\n" << context
  ZANTO_SAME(node_ids); ZANTO_SAME(codes); ZANTO_SAME(coords); ZANTO_SAME(masses);
  ZANTO_SAME(elem_ids); ZANTO_SAME(types); ZANTO_SAME(elem_nodes); ZANTO_SAME(elem_mats);
  ZANTO_SAME(elem_geos); ZANTO_SAME(elem_locs); ZANTO_SAME(unit_vectors); ZANTO_SAME(elem_eccs);
  ZANTO_SAME(mat_ids); ZANTO_SAME(mat_types); ZANTO_SAME(mat_values); ZANTO_SAME(geo_ids);
  ZANTO_SAME(geo_kinds); ZANTO_SAME(geo_values); ZANTO_SAME(load_cases); ZANTO_SAME(node_loads);
  ZANTO_SAME(elem_loads); ZANTO_SAME(gravity);
#undef ZANTO_SAME
}

class QafModelRoundTrip : public PortalInputDeck {
 protected:
  int process() {
    int flag = -99;
    INPPRO(iwa(), rwa(), first(), last(), nocc(), store_start(), flag);
    return flag;
  }
  IV ints(std::string_view name, int n) {
    const std::int32_t* p = int_array_at(iwa(), name, 0, err_);
    return p == nullptr ? IV{} : IV(p, p + n);
  }
  RV reals(std::string_view name, int from, int n) {
    const double* p = real_array_at(iwa(), rwa(), name, 0, err_);
    return p == nullptr ? RV{} : RV(p + from, p + from + n);
  }

  // The model as processed, in ascending external numbers.
  ModelImage image() {
    ModelImage m;
    const int nnp = param("NNP"), nel = param("NEL"), nma = param("NMA"), nge = param("NGE");
    const int mxmapr = param("MXMAPR"), mxgepr = param("MXGEPR");
    const IV mnpex = ints("MNPEX", nnp), melex = ints("MELEX", nel);
    const IV mexmat = ints("MEXMAT", nma), mexgeo = ints("MEXGEO", nge);
    const IV mpmnpc = ints("MPMNPC", nel + 1), mnpc = ints("MNPC", mpmnpc.back() - 1);
    const IV melmat = ints("MELMAT", nel), melgeo = ints("MELGEO", nel);
    const IV meltyp = ints("MELTYP", nel), matyp = ints("MATYP", nma), mgetyp = ints("MGETYP", nge);
    const IV nboun = ints("NBOUN", 6 * nnp);
    const RV tcoord = reals("TCOORD", 0, 3 * nnp), tmapa = reals("TMAPA", 0, mxmapr * nma);
    const RV tcrgeo = reals("TCRGEO", 0, mxgepr * nge);
    const RV cloadi = reals("CLOADI", 6 * param("NNPLOA"), 6 * nnp);
    const RV dloadi = reals("DLOADI", 6 * param("NELLOA"), 6 * nel);
    const RV tnmass = reals("TNMASS", 0, 6 * nnp), zloc = reals("ZLOC", 0, 3 * param("NLC"));
    const RV ecc = reals("ECC", 0, 9 * param("NECC"));
    const IV melloc = ints("MELLOC", nel), melecc = ints("MELECC", mpmnpc.back() - 1);
    const IV mexloc = ints("MEXLOC", param("NLC"));
    auto sorted = [](const IV& ids) {
      IV order(ids.size());
      for (std::size_t i = 0; i < ids.size(); ++i) order[i] = static_cast<std::int32_t>(i);
      std::sort(order.begin(), order.end(), [&](int a, int b) { return ids[a] < ids[b]; });
      return order;
    };
    for (int i : sorted(mnpex)) {
      m.node_ids.push_back(mnpex[i]);
      for (int j = 0; j < 6; ++j) m.codes.push_back(nboun[6 * i + j]);
      for (int j = 0; j < 3; ++j) m.coords.push_back(tcoord[3 * i + j]);
      for (int j = 0; j < 6; ++j) m.node_loads.push_back(cloadi[6 * i + j]);
      for (int j = 0; j < 6; ++j) m.masses.push_back(tnmass[6 * i + j]);
    }
    for (int e : sorted(melex)) {
      m.elem_ids.push_back(melex[e]);
      m.types.push_back(meltyp[e]);
      for (int k = mpmnpc[e]; k < mpmnpc[e + 1]; ++k) m.elem_nodes.push_back(mnpex[mnpc[k - 1] - 1]);
      m.elem_mats.push_back(mexmat[melmat[e] - 1]);
      m.elem_geos.push_back(mexgeo[melgeo[e] - 1]);
      // The orientation as its vector, each end's eccentricity as its offset.
      const int loc = melloc[e];
      m.elem_locs.push_back(loc > 0 ? mexloc[loc - 1] : loc);
      for (int j = 0; j < 3; ++j) m.unit_vectors.push_back(loc > 0 ? zloc[3 * (loc - 1) + j] : 0.0);
      for (int k = mpmnpc[e]; k < mpmnpc[e + 1]; ++k)
        for (int j = 0; j < 3; ++j)
          m.elem_eccs.push_back(melecc[k - 1] > 0 ? ecc[9 * (melecc[k - 1] - 1) + j] : 0.0);
      for (int j = 0; j < 6; ++j) m.elem_loads.push_back(dloadi[6 * e + j]);
    }
    for (int k : sorted(mexmat)) {
      m.mat_ids.push_back(mexmat[k]);
      m.mat_types.push_back(matyp[k]);
      for (int j = 0; j < 5; ++j) m.mat_values.push_back(tmapa[mxmapr * k + j]);
    }
    for (int g : sorted(mexgeo)) {
      m.geo_ids.push_back(mexgeo[g]);
      m.geo_kinds.push_back(mgetyp[g]);
      for (int j = 0; j < 8; ++j) m.geo_values.push_back(tcrgeo[mxgepr * g + j]);
    }
    m.load_cases = ints("MEXLOA", param("NLDCS"));
    m.gravity = reals("GLOADI", 0, 3);
    return m;
  }

  // The dump as the end of a run makes it: one load case in CONLOA, DISLOA,
  // SURLOA and VOLMLO, the result prefix in ICRPRE; returns the file text.
  std::string dump() {
    const int nnp = param("NNP"), nel = param("NEL");
    std::int32_t ptr = 0, e = 0;
    for (std::string_view name : {"CONLOA", "DISLOA", "SURLOA", "VOLMLO"}) ARFREE(iwa(), name, "NOCLEAN", 0, e);
    e = 0;
    ARBOOK(iwa(), "CONLOA", ptr, 6 * nnp, "STRU", "RE", kPrint, e);
    ARBOOK(iwa(), "DISLOA", ptr, 6 * nel, "STRU", "RE", kPrint, e);
    ARBOOK(iwa(), "SURLOA", ptr, 6 * nel, "STRU", "RE", kPrint, e);
    ARBOOK(iwa(), "VOLMLO", ptr, 3, "STRU", "RE", kPrint, e);
    EXPECT_EQ(e, 0) << print_file();
    const RV node_loads = reals("CLOADI", 6 * param("NNPLOA"), 6 * nnp);
    const RV elem_loads = reals("DLOADI", 6 * param("NELLOA"), 6 * nel);
    const RV gravity = reals("GLOADI", 0, 3);
    std::copy(node_loads.begin(), node_loads.end(), real_array_at(iwa(), rwa(), "CONLOA", 0, e));
    std::copy(elem_loads.begin(), elem_loads.end(), real_array_at(iwa(), rwa(), "DISLOA", 0, e));
    std::copy(gravity.begin(), gravity.end(), real_array_at(iwa(), rwa(), "VOLMLO", 0, e));
    set_param("NLDCS", 1);
    set_param("LPUQAF", kQafUnit);
    const std::string prefix = (dir_ / "dump").string();
    std::int32_t* icrpre = int_array_at(iwa(), "ICRPRE", 0, e);
    for (int k = 0; k < 256; ++k)
      icrpre[k] = k < static_cast<int>(prefix.size()) ? prefix[static_cast<std::size_t>(k)] : ' ';
    std::string title(216, ' ');
    title.replace(0, 22, "Portal frame, dumped  ");
    status_ = 0;
    QAFWRI(iwa(), rwa(), title, kPrint, status_);
    unit_close(kQafUnit);
    return text(prefix + "_qaf.fem");
  }
  static std::string fixture(const std::string& name) {
    return text(std::string(ZANTO_FIXTURES) + "/input_processing/" + name + ".fem");
  }
  static std::string text(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string load_file() const { return text((dir_ / "dump_qaf_load.fem").string()); }
  std::int32_t err_ = 0;
  int status_ = 0;
};

TEST_F(QafModelRoundTrip, PortalFrameReadsBackAsTheSameModel) {
  prepare(portal("structure"));
  ASSERT_EQ(process(), 0) << print_file();
  const ModelImage before = image();
  const std::string written = dump();
  ASSERT_EQ(status_, 0) << print_file();
  ASSERT_NE(written.find(" HEAD     Portal frame, dumped"), std::string::npos) << written;
  prepare(written);
  ASSERT_EQ(process(), 0) << print_file() << written;
  expect_same(image(), before, written);
}

TEST_F(QafModelRoundTrip, EveryRecordKindReadsBack) {
  prepare(fixture("qaf_record_kinds"));
  ASSERT_EQ(process(), 0) << print_file();
  const ModelImage before = image();
  const std::string written = dump();
  ASSERT_EQ(status_, 0) << print_file();
  prepare(written);
  ASSERT_EQ(process(), 0) << print_file() << written;
  expect_same(image(), before, written);
}

TEST_F(QafModelRoundTrip, MerlaPortalIsTheQafPortalAndWritesBackAsIt) {
  prepare(portal("structure"));
  ASSERT_EQ(process(), 0) << print_file();
  const ModelImage qaf = image();
  // The same frame as a MERLA interface file, its structure file named in
  // ICFILE so that the load-case title is found there.
  prepare(fixture("portal_structure_merla"));
  const std::string deck = (dir_ / "deck.fem").string();
  std::int32_t* icfile = int_array_at(iwa(), "ICFILE", 0, err_);
  for (std::size_t k = 0; k < 256; ++k) icfile[256 + k] = k < deck.size() ? deck[k] : ' ';
  ASSERT_EQ(param("INPQAF"), 0);
  ASSERT_EQ(process(), 0) << print_file();
  expect_same(image(), qaf);
  const int lablen = param("LABLEN");
  const IV label = ints("ICLOTY", lablen);
  EXPECT_EQ(std::string(label.begin(), label.end()).substr(0, 25), "LATERAL PUSH AT THE KNEE ");
  // Written as QAF records, it reads back as the QAF portal.
  const std::string written = dump();
  ASSERT_EQ(status_, 0) << print_file();
  prepare(written);
  ASSERT_EQ(process(), 0) << print_file() << written;
  expect_same(image(), qaf, written);
}

TEST_F(QafModelRoundTrip, LoadsInAFileOfTheirOwnReadBackWithTheModel) {
  prepare(fixture("qaf_record_kinds"));
  ASSERT_EQ(process(), 0) << print_file();
  const ModelImage before = image();
  set_param("ILOFIL", 1);
  const std::string model = dump();
  ASSERT_EQ(status_, 0) << print_file();
  const std::string loads = load_file();
  // The model file ends with the element transformations; the loads file
  // starts with the node loads and has no HEAD record.
  EXPECT_EQ(model.find("LOAD"), std::string::npos) << model;
  EXPECT_EQ(loads.find(" HEAD"), std::string::npos) << loads;
  EXPECT_EQ(loads.rfind("'\n'            Load Case  Node ID", 0), 0u) << loads;
  EXPECT_NE(loads.find(" BEAMLOAD          1         5"), std::string::npos) << loads;
  prepare(model + loads);
  ASSERT_EQ(process(), 0) << print_file();
  expect_same(image(), before);
}

TEST_F(QafModelRoundTrip, SwitchesEndTheFileEarlyOrLeaveOutItsHead) {
  struct Case {
    const char* name;
    int value;
    const char* last_line;  // the file's last line starts so
    bool head;              // the file has its HEAD record
  };
  // The longer file first: the file is written from its start each time.
  for (const Case& c : {Case{"iSkipLOA", 1, " NODEMASS          6", true},
                        Case{"IDPROG", 11, " MISOIEP          2", true},
                        Case{"iOpenQAF", -1, " GRAVITY", false}}) {
    prepare(fixture("qaf_record_kinds"));
    ASSERT_EQ(process(), 0) << print_file();
    set_param(c.name, c.value);
    std::string written;
    if (c.value == -1) {
      // The caller has opened the unit itself.
      OpenSpec s;
      s.file = (dir_ / "own.fem").string();
      ASSERT_EQ(unit_open(kQafUnit, s), 0);
      dump();
      written = text(s.file);
    } else {
      written = dump();
    }
    ASSERT_EQ(status_, 0) << c.name << print_file();
    EXPECT_EQ(written.find(" HEAD") != std::string::npos, c.head) << written;
    std::string last = written.substr(0, written.size() - 1);
    last = last.substr(last.rfind('\n') + 1);
    if (std::string(c.name) == "iSkipLOA") {
      // The six-value mass record ends on its continuation line.
      EXPECT_NE(written.find(" NODEMASS          6"), std::string::npos);
      EXPECT_EQ(written.find("LOAD"), std::string::npos) << written;
    } else {
      EXPECT_EQ(last.rfind(c.last_line, 0), 0u) << c.name << "\n" << written;
    }
  }
}

TEST_F(QafModelRoundTrip, PartsFromStructureVersion503On) {
  for (int version : {502, 503}) {
    prepare(fixture("qaf_record_kinds"));
    ASSERT_EQ(process(), 0) << print_file();
    set_param("iStruVer", version);
    const std::string written = dump();
    ASSERT_EQ(status_, 0) << print_file();
    const std::size_t at = written.find(" PartData ");
    if (version < 503) {
      EXPECT_EQ(at, std::string::npos) << written;
      continue;
    }
    // The stored transparency (255 - 55) goes back as it was given.
    EXPECT_EQ(written.substr(at),
              " PartData         1      55    10    20    30     1     1\n"
              "'\n'                PartID      name  \n"
              " Name    Part        1    Part ID :         1                    \n"
              "'\n'             PartID    ListType   ElemID ..... \n"
              " PartElem         1      Elem  \n"
              "                   1         2         8\n");
  }
}

TEST_F(QafModelRoundTrip, ANumberDefinedTwiceStopsTheWriterBeforeTheFile) {
  prepare(fixture("qaf_record_kinds"));
  ASSERT_EQ(process(), 0) << print_file();
  int_array_at(iwa(), "MNPEX", 0, err_)[1] = 1;
  const std::string written = dump();
  EXPECT_EQ(status_, -1);
  EXPECT_EQ(written, "");
  const std::string printed = print_file();
  EXPECT_NE(printed.find("   Conflict during genreration of IDs for: Nodes   \n"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("* ERROR   IN ROUTINE QAFWRI *"), std::string::npos) << printed;
}

TEST_F(QafModelRoundTrip, ABeamWhoseEndsCoincideIsWrittenAsAComment) {
  prepare(portal("structure"));
  ASSERT_EQ(process(), 0) << print_file();
  // Node 3 moved onto node 2: beam 2 has no length.
  double* xyz = real_array_at(iwa(), rwa(), "TCOORD", 0, err_);
  for (int c = 0; c < 3; ++c) xyz[6 + c] = xyz[3 + c];
  const std::string written = dump();
  ASSERT_EQ(status_, 0) << print_file();
  EXPECT_NE(written.find("'\n' *** Warning ! Beams with Zero Length ****\n'            Elem ID"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("#BEAM             2        2        3        1        2\n"),
            std::string::npos)
      << written;
  EXPECT_EQ(ints("MELTYP", 3), (IV{15, -15, 15}));
}

}  // namespace
}  // namespace zanto
