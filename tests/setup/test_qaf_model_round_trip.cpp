// The model writer QAFWRI on models read and processed by INPPRO: the file it
// writes, read back through the same input processing, gives the same model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "model/files/qaf_model_writer.h"
#include "platform/units.h"
#include "setup/model_input_processing.h"
#include "support/portal_input_deck.h"

namespace zanto {
namespace {

using IV = std::vector<std::int32_t>;
using RV = std::vector<double>;

// dump() hands this unit number to the writer through LPUQAF and closes it before the file is
// opened by name.
constexpr int kQafUnit = 88;

// What a read-back must reproduce, every item keyed by its external number.
struct ModelImage {
  IV node_ids, codes, elem_ids, types, elem_nodes, elem_mats, elem_geos, mat_ids, mat_types,
      geo_ids, geo_kinds, load_cases;
  RV coords, mat_values, geo_values, node_loads, gravity;
  // The comparison is exact, also for the doubles, so a value that loses digits on its way through
  // the text makes the images differ.
  bool operator==(const ModelImage&) const = default;
};

class QafModelRoundTrip : public PortalInputDeck {
 protected:
  // The flag starts at -99 so that a run which never sets it cannot pass for the success code 0.
  int process() {
    int flag = -99;
    INPPRO(iwa(), rwa(), first(), last(), nocc(), store_start(), flag);
    return flag;
  }
  // Returns a copy, or an empty vector when the array is not found. image() indexes the result
  // unchecked, so it needs a successful process() first.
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
    // MPMNPC holds one-based starts plus one closing entry, so its last value less 1 is the length
    // of MNPC. Three two-node elements give 1, 3, 5, 7 and thus 6 entries.
    const IV mpmnpc = ints("MPMNPC", nel + 1), mnpc = ints("MNPC", mpmnpc.back() - 1);
    const IV melmat = ints("MELMAT", nel), melgeo = ints("MELGEO", nel);
    const IV meltyp = ints("MELTYP", nel), matyp = ints("MATYP", nma), mgetyp = ints("MGETYP", nge);
    const IV nboun = ints("NBOUN", 6 * nnp);
    const RV tcoord = reals("TCOORD", 0, 3 * nnp), tmapa = reals("TMAPA", 0, mxmapr * nma);
    const RV tcrgeo = reals("TCRGEO", 0, mxgepr * nge);
    // Load case 1 starts one slab in, after the 6 * NNPLOA values of slab 0.
    const RV cloadi = reals("CLOADI", 6 * param("NNPLOA"), 6 * nnp);
    // Returns positions, not ids: {30, 10, 20} gives {1, 2, 0}. The tables can then be walked by
    // external number even if the two runs number the model differently inside.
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
    }
    for (int e : sorted(melex)) {
      m.elem_ids.push_back(melex[e]);
      m.types.push_back(meltyp[e]);
      // Both the pointer k and the node number found there are one-based, hence the two
      // subtractions. Starts 3 and 5 read mnpc[2] and mnpc[3], and MNPEX turns these internal
      // nodes into external ones.
      for (int k = mpmnpc[e]; k < mpmnpc[e + 1]; ++k) m.elem_nodes.push_back(mnpex[mnpc[k - 1] - 1]);
      m.elem_mats.push_back(mexmat[melmat[e] - 1]);
      m.elem_geos.push_back(mexgeo[melgeo[e] - 1]);
    }
    for (int k : sorted(mexmat)) {
      m.mat_ids.push_back(mexmat[k]);
      m.mat_types.push_back(matyp[k]);
      // Rows are MXMAPR values apart, but only the first five of each enter the image; geometries
      // likewise give their first three.
      for (int j = 0; j < 5; ++j) m.mat_values.push_back(tmapa[mxmapr * k + j]);
    }
    for (int g : sorted(mexgeo)) {
      m.geo_ids.push_back(mexgeo[g]);
      m.geo_kinds.push_back(mgetyp[g]);
      for (int j = 0; j < 3; ++j) m.geo_values.push_back(tcrgeo[mxgepr * g + j]);
    }
    m.load_cases = ints("MEXLOA", param("NLDCS"));
    m.gravity = reals("GLOADI", 0, 3);
    return m;
  }

  // The dump as the end of a run makes it: one load case in CONLOA, DISLOA,
  // SURLOA and VOLMLO, the result prefix in ICRPRE; returns the file text.
  std::string dump(int ilofil = 0) {
    const int nnp = param("NNP"), nel = param("NEL");
    std::int32_t ptr = 0, e = 0;
    for (std::string_view name : {"CONLOA", "DISLOA", "SURLOA", "VOLMLO"}) ARFREE(iwa(), name, "NOCLEAN", 0, e);
    // Clears whatever status the freeing left, so that the check below judges the bookings alone.
    e = 0;
    ARBOOK(iwa(), "CONLOA", ptr, 6 * nnp, "STRU", "RE", kPrint, e);
    ARBOOK(iwa(), "DISLOA", ptr, 6 * nel, "STRU", "RE", kPrint, e);
    ARBOOK(iwa(), "SURLOA", ptr, 6 * nel, "STRU", "RE", kPrint, e);
    ARBOOK(iwa(), "VOLMLO", ptr, 3, "STRU", "RE", kPrint, e);
    EXPECT_EQ(e, 0) << print_file();
    const RV node_loads = reals("CLOADI", 6 * param("NNPLOA"), 6 * nnp);
    const RV gravity = reals("GLOADI", 0, 3);
    std::copy(node_loads.begin(), node_loads.end(), real_array_at(iwa(), rwa(), "CONLOA", 0, e));
    std::copy(gravity.begin(), gravity.end(), real_array_at(iwa(), rwa(), "VOLMLO", 0, e));
    // This overwrites the number of load cases that image() reads, so the reference image has to
    // be taken before dump().
    set_param("NLDCS", 1);
    set_param("LPUQAF", kQafUnit);
    set_param("ILOFIL", ilofil);
    const std::string prefix = (dir_ / "dump").string();
    std::int32_t* icrpre = int_array_at(iwa(), "ICRPRE", 0, e);
    // One character code goes into each integer word. Blanks fill the rest of the 256 words, so
    // nothing of a longer earlier prefix remains.
    for (int k = 0; k < 256; ++k)
      icrpre[k] = k < static_cast<int>(prefix.size()) ? prefix[static_cast<std::size_t>(k)] : ' ';
    std::string title(216, ' ');
    // The text is exactly 22 characters long, trailing blanks included, so the title stays at 216.
    title.replace(0, 22, "Portal frame, dumped  ");
    int ierr = 0;
    QAFWRI(iwa(), rwa(), title, kPrint, ierr);
    unit_close(kQafUnit);
    EXPECT_EQ(ierr, 0) << print_file();
    return text(prefix + "_qaf.fem");
  }
  // A file that cannot be opened gives an empty string, which then fails the title check in the
  // test.
  static std::string text(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::int32_t err_ = 0;
};

TEST_F(QafModelRoundTrip, PortalFrameReadsBackAsTheSameModel) {
  prepare(portal("structure"));
  ASSERT_EQ(process(), 0) << print_file();
  const ModelImage before = image();
  const std::string written = dump();
  ASSERT_NE(written.find(" HEAD     Portal frame, dumped"), std::string::npos) << written;
  // The written text alone is now the input deck, so whatever the second image holds has passed
  // through the file.
  prepare(written);
  ASSERT_EQ(process(), 0) << print_file() << written;
  EXPECT_EQ(image(), before) << written;
}

}  // namespace
}  // namespace zanto
