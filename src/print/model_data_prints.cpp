/*
 * Formats the model tables of the input print: nodes, elements, dependencies, local systems,
 * eccentricities, cross sections, imperfections and hinge data. Some printers get raw arrays and a
 * print unit; the others take an InputPrintContext, fetch arrays by name and skip a table when an
 * array it needs is null. Counts and switches come from the shared records behind sizcom, maxcom
 * and swtcom. Arrays are indexed by 1-based internal numbers, hence the repeated "- 1", and
 * internal numbers are turned into the user's external ones just before printing.
 * print_nodes_and_elements hands some element types to print_element_class_codes, and
 * print_linear_dependencies ends by calling print_dependency_check.
 */
#include "print/model_data_prints.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "elements/element_types.h"
#include "model/element_geometry.h"
#include "model/geometric_measures.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"

namespace zanto {

namespace {

// Doubles from the start of one record in ECC to the next: record u (1-based) starts at 9 * (u -
// 1), so the third starts at index 18.
constexpr int kModelDataPrintsEccWords = 9;

// Boundary letters of the codes 0 to 5; other codes have none.
char boundary_letter(int code) {
  // Codes 0 and 4 hold a blank of their own, so in print they look the same as a code outside the
  // table: 1 gives X, 5 gives S, 4 and 7 give a blank.
  static constexpr std::array<char, 6> kLetters = {' ', 'X', 'P', 'L', ' ', 'S'};
  return code >= 0 && code <= 5 ? kLetters[static_cast<std::size_t>(code)] : ' ';
}

// Cross-section type names 1 to 17; the others are blank.
std::string_view section_name(int type) {
  // Each name is exactly four characters, padded on the left or right, because the type line of
  // print_geometry_parameters counts on that width to stay in step with its number columns.
  static constexpr std::array<std::string_view, 17> kNames = {
      "PIPE", " I/H", " BOX", " GEN", "LSEC", "WING", "TSEC", "USYI", "ARB ",
      "PLAT", "BUOY", "LSGE", "BAR ", "COMP", "ICE ", "VESL", "LOAD"};
  return type >= 1 && type <= 17 ? kNames[static_cast<std::size_t>(type - 1)] : "    ";
}

// External node and eccentricity numbers of node k (1-based) of element e.
int element_node(const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                 const std::int32_t* mnpex, int e, int k) {
  // mpmnpc holds the 1-based start of each element's stretch of mnpc. With a start of 11, k = 2
  // reads mnpc[11], the twelfth entry. A k beyond the element's node count must stop here, since
  // it would read past that stretch; the 0 is then printed as the node number.
  if (k > NENTRY(e, mpmnpc)) return 0;
  return external_number(mnpex, mnpc[mpmnpc[e - 1] + k - 2]);
}
// The eccentricity entries lie parallel to the node entries, so the same start pointer and the
// same node count apply. A model without an eccentricity array gets 0 for every node.
int element_ecc(const std::int32_t* mpmnpc, const std::int32_t* melecc,
                const std::int32_t* mexecc, int e, int k) {
  if (melecc == nullptr || k > NENTRY(e, mpmnpc)) return 0;
  return external_number(mexecc, melecc[mpmnpc[e - 1] + k - 2]);
}

}  // namespace

// Returns a label of seven characters, the field width the element tables use. The order of the
// tests decides the result: passive wins over the type, and the types named before the XELCLS test
// keep their label whatever class they have.
std::string_view element_table_label(int type, int model, bool passive) {
  if (passive) return "NONSTRU";
  switch (type) {
    case 48:
    case 491: return "NLSPRNG";
    case 9: return "  PLATE";
    default: break;
  }
  // Any type from 1001 upwards gets this label, so the switches below see smaller codes only.
  if (type >= 1001) return "  Super";
  if (type == 15) {
    static constexpr std::array<std::string_view, 6> kModels = {"  Riser", "ShlBeam", "  Cable",
                                                                "  Truss", " LenCon", "RisGlob"};
    // For type 15 the model number picks the label: model 3 gives "  Cable", while 0, 7 or a
    // negative model falls back to "   BEAM".
    return model >= 1 && model <= 6 ? kModels[static_cast<std::size_t>(model - 1)] : "   BEAM";
  }
  switch (type) {
    case 111: return " HBody1";
    case 49: return " ZLSpri";
    case 241: return "LineSpr";
    case 484:
    case 494: return "FricSpr";
    case 485: return "LmpSoil";
    case 486: return "MovSpri";
    case 495: return "   Bear";
    case 496: return " NlSpr2";
    case 497: return "ShearPL";
    case 498: return "PlstSpr";
    case 120: return " Vessel";
    case 132:
    case 133:
    case 134: return "LoadElm";
    case 150: return "Equip_4";
    case 151: return "Equip_1";
    case 152: return "Equip_2";
    case 301: return "   Ice ";
    default: break;
  }
  // Types 18, 20, 24, 25 and 112 reach their own label only when XELCLS gives them a nonzero
  // class; with class 0 they are printed as dummies.
  if (XELCLS(type) == 0) return " Dummy ";
  switch (type) {
    case 18: return " SPRING";
    case 20: return "  SHELL";
    case 24: return "SHELL_4";
    case 25: return "SHELL_3";
    // A spring kind whose code lies past the label table.
    case 112: return " SPRING";
    default: return " Dummy ";
  }
}

// Lists the elements with a nonzero entry in melact, in the order given by melso. The heading is
// held back until the first such element turns up, so a model without any prints nothing at all.
void PRIACT(int nel, const std::int32_t* melact, const std::int32_t* melex,
            const std::int32_t* melso, int lpu, int& /*ierr*/) {
  const PrintLines out{lpu};
  bool heading = false;
  for (int k = 0; k < nel; ++k) {
    const int e = melso[k];
    if (e < 1 || e > nel || melact[e - 1] == 0) continue;
    if (!heading) {
      out.blank(2);
      out.at(6, "-----     A C T I V A T E     E L E M E N T     D A T A          -----");
      out.blank(2);
      out.at(6, "    Element      Wake up ");
      out.at(6, "     ID          l-case  ");
      out.blank();
      heading = true;
    }
    // The sign of the entry is dropped: both 3 and -3 are printed as load case 3.
    out(Edit().x(5).i(melex[e - 1], 7).x(2).i(std::abs(melact[e - 1]), 11));
  }
}

// Works like PRIACT, but here a negative entry counts as no grout, and the entry is an internal
// material number that is looked up in mexmat before printing.
void Pri_Grout(int nel, const std::int32_t* melgrout, const std::int32_t* melex,
               const std::int32_t* melso, const std::int32_t* mexmat, int lpu, int& /*ierr*/) {
  const PrintLines out{lpu};
  bool heading = false;
  for (int k = 0; k < nel; ++k) {
    const int e = melso[k];
    if (e < 1 || e > nel || melgrout[e - 1] <= 0) continue;
    if (!heading) {
      out.blank(2);
      out.at(6, "-----     G R O U T E D       E L E M E N T S                    -----");
      out.blank(2);
      out.at(6, "    Element      Grout   ");
      out.at(6, "     ID           ID     ");
      out.blank();
      heading = true;
    }
    out(Edit().x(5).i(melex[e - 1], 9).x(2).i(external_number(mexmat, melgrout[e - 1]), 11));
  }
}

// The headings and the ratio limit are printed unconditionally, even when nhinglim is 0; a caller
// that wants no table then has to leave out the call.
void print_hinge_limitations(int nhinglim, int ihinglim, const std::int32_t* mhinlim,
                             const std::int32_t* melex, int lpu) {
  const PrintLines out{lpu};
  out.blank(3);
  out.at(16, "--------------------------------------------------------");
  out.at(16, "----     H i n g e     L i m i t a t i o n s        ----");
  out.at(16, "--------------------------------------------------------");
  out.blank(2);
  out.at(11, "  Beams with low L/D ratio will be checked during run. ");
  out.at(11, "  Only one hinge will be allowed.                      ");
  out.at(11, Edit("  L/D ratio limit for checking :").i(ihinglim, 6).str());
  out.blank();
  out.blank(2);
  out.at(11, "  Following beams will be checked :   ");
  out.blank();
  // Five beams to a line, the last line taking what is left: seven beams give one line of five and
  // one of two. mhinlim holds internal element numbers.
  for (int k = 0; k < nhinglim; k += 5) {
    Edit line;
    line.x(10);
    for (int j = k; j < std::min(k + 5, nhinglim); ++j) line.i(external_number(melex, mhinlim[j]), 12);
    out(line);
  }
}

// Prints one element of type 70 or 181 as a main row with nodes 1 and 2, then one row for each
// further pair of nodes. The field widths match those of the element table in
// print_nodes_and_elements, under whose heading these rows appear, so a width changed in one has
// to be changed in both.
void print_element_class_codes(int e, const std::int32_t* meltyp, const std::int32_t* melex,
                               const std::int32_t* melmat, const std::int32_t* mexmat,
                               const std::int32_t* melgeo, const std::int32_t* mexgeo,
                               const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                               const std::int32_t* melecc, const std::int32_t* mexecc,
                               const std::int32_t* mnpex, const std::int32_t* melloc,
                               const std::int32_t* melpas, int lpu) {
  const PrintLines out{lpu};
  const bool passive = melpas != nullptr && melpas[e - 1] >= 1;
  // print_nodes_and_elements sends only types 70 and 181 here, so whatever is not 70 takes the
  // last label.
  const std::string_view label = passive ? "NONSTRU" : meltyp[e - 1] == 70 ? "  SUPER" : "SPUDCAN";
  const int n = NENTRY(e, mpmnpc);
  // The class elements print their eccentricity entries as stored.
  const auto ecc = [&](int k) {
    // Zero and negative entries are printed unchanged; only a positive entry is an internal number
    // to be looked up in mexecc.
    if (melecc == nullptr || k > n) return 0;
    const int entry = melecc[mpmnpc[e - 1] + k - 2];
    return entry <= 0 ? entry : external_number(mexecc, entry);
  };
  out(Edit()
          .x(1)
          .i(melex[e - 1], 8)
          .i(e, 6)
          .x(1)
          .a(label, 7)
          .i(external_number(mexgeo, melgeo[e - 1]), 8)
          .i(external_number(mexmat, melmat[e - 1]), 8)
          .i(element_node(mpmnpc, mnpc, mnpex, e, 1), 8)
          .i(element_node(mpmnpc, mnpc, mnpex, e, 2), 8)
          .i(melloc != nullptr ? melloc[e - 1] : 0, 8)
          .i(ecc(1), 8)
          .i(ecc(2), 8));
  // Two nodes per row. With n = 5 the rows hold nodes 3 and 4, then node 5 alone; n = 2 gives no
  // extra row. The tabs 40 and 64 put the numbers under the first node and first eccentricity
  // columns of the main row.
  for (int k = 3; k <= n; k += 2) {
    Edit row;
    row.t(40).i(element_node(mpmnpc, mnpc, mnpex, e, k), 8);
    if (k + 1 <= n) {
      row.i(element_node(mpmnpc, mnpc, mnpex, e, k + 1), 8);
    } else {
      row.x(8);
    }
    row.t(64).i(ecc(k), 8);
    if (k + 1 <= n) row.i(ecc(k + 1), 8);
    out(row);
  }
}

// For each dependency, measures where the dependent node lies relative to the line through the
// first two nodes of its master element. Node and element numbers in the records are used directly
// as indices, so they must be valid internal numbers.
void print_dependency_check(const std::int32_t* mnpex, const std::int32_t* mtceq, int nldp,
                            const double* tcoord, const std::int32_t* melex,
                            const std::int32_t* mnpc, const std::int32_t* mpmnpc, int lpu) {
  const PrintLines out{lpu};
  out.blank(3);
  out.at(6, "-----     L I N E A R   D E P E N D E N C Y   D A T A - 2  ----");
  out.blank();
  out.at(6, " Dependent  Master      Master   Master     Dist to     Dist from");
  out.at(6, "   node     element     node-1   node-2     Elm-Axis    End-1 (dimless) ");
  for (int r = 0; r < nldp; ++r) {
    const std::int32_t* rec = mtceq + 8 * r;
    const int node = rec[0], e = rec[1];
    const int n1 = mnpc[mpmnpc[e - 1] - 1];
    // The second node follows directly after the first in mnpc. An element with a single node uses
    // it for both ends, so that the entry after its own stretch is not read.
    const int n2 = NENTRY(e, mpmnpc) >= 2 ? mnpc[mpmnpc[e - 1]] : n1;
    const double* p1 = tcoord + 3 * (n1 - 1);
    const double* p2 = tcoord + 3 * (n2 - 1);
    const double* p = tcoord + 3 * (node - 1);
    const double length = DIST2P(p1, p2);
    const double d = TRIHGT(p1, p2, p);
    const double s = GTXHIT(p1, p2, p);
    // The warning allows the node one element length beyond either end along the axis and one
    // length away from it. With length 2.0 and d 0.5, s = 1.5 passes and s = 2.3 is marked; d =
    // 2.5 is marked for any s. Values exactly on a limit pass.
    const bool far = s < -1.0 || s > 2.0 || d > length;
    out(Edit()
            .x(5)
            .i(external_number(mnpex, node), 8)
            .i(melex[e - 1], 10)
            .i(external_number(mnpex, n1), 10)
            .i(external_number(mnpex, n2), 9)
            .f(d, 12, 3)
            .f(s, 12, 3)
            .a(far ? " * Warning *" : "            "));
  }
}

// Lists elements with a nonzero entry in meltrans. The sign carries the meaning: a positive entry
// is an internal node number, a negative one names a local end of the element itself, and -999 is
// set aside for the average of the element's nodes.
void print_element_transformations(int nel, const std::int32_t* meltrans,
                                   const std::int32_t* melex, const std::int32_t* melso,
                                   const std::int32_t* mnpex, const std::int32_t* mnpc,
                                   const std::int32_t* mpmnpc, int lpu) {
  const PrintLines out{lpu};
  bool heading = false;
  for (int k = 0; k < nel; ++k) {
    const int e = melso[k];
    if (e < 1 || e > nel) continue;
    const int rule = meltrans[e - 1];
    if (rule == 0) continue;
    std::string text;
    // This has to be tested before the general negative case, which would otherwise print it as
    // local end 999.
    if (rule == -999) {
      text = " All Element Nodes Averaged ";
    } else if (rule < 0) {
      // An entry of -2 prints local end 2 and the external number of the element's second node; an
      // end beyond the element's node count shows node 0.
      text = Edit(" Local End :")
                 .i(-rule, 3)
                 .a(" ,  Global Node : ")
                 .i(element_node(mpmnpc, mnpc, mnpex, e, -rule), 10)
                 .str();
    } else {
      text = Edit("                   Global Node : ").i(external_number(mnpex, rule), 10).str();
    }
    if (!heading) {
      out.blank(2);
      out.at(6, "----      E L E M E N T     T R A N S F O R M A T I O N S        -----");
      out.blank(2);
      out.at(6, " Element_ID    -- Transformation Update Based on --");
      heading = true;
    }
    out(Edit().x(5).i(melex[e - 1], 9).x(2).a(trim_right(text)));
  }
}

// The counterpart for nodes: an entry in mlocnmas is an internal element number and 0 means none.
// Nodes follow the order of npso, and the heading again waits for the first hit.
void print_nodal_mass_transformations(int nnp, const std::int32_t* mlocnmas,
                                      const std::int32_t* mnpex, const std::int32_t* npso,
                                      const std::int32_t* melex, int lpu) {
  const PrintLines out{lpu};
  bool heading = false;
  for (int k = 0; k < nnp; ++k) {
    const int n = npso[k];
    if (n < 1 || n > nnp || mlocnmas[n - 1] == 0) continue;
    if (!heading) {
      out.blank(2);
      out.at(6, "----      L O C A L    T R A N S F.  F O R   N O D A L    M A S S E S  ----");
      out.blank(2);
      out.at(6, " Node_ID       -- Transformation Update Based on --");
      heading = true;
    }
    out(Edit()
            .x(5)
            .i(mnpex[n - 1], 9)
            .x(2)
            .a("        Element : ")
            .i(external_number(melex, mlocnmas[n - 1]), 10));
  }
}

// Prints the imperfection groups, then the group assigned to each element. The second table needs
// three more arrays; if one of them is missing, the first table still stands alone.
void print_imperfections(const InputPrintContext& c) {
  const int nimpg = sizcom().NIMPG;
  if (nimpg < 1) return;
  const PrintLines& out = c.out;
  const std::int32_t* meximp = c.ia("MEXIMP");
  const std::int32_t* mimpty = c.ia("MIMPTY");
  const double* timper = c.ra("TIMPER");
  const std::int32_t* melimp = c.ia("MELIMP");
  const std::int32_t* melso = c.ia("MELSO");
  const std::int32_t* melex = c.ia("MELEX");
  if (meximp == nullptr || mimpty == nullptr || timper == nullptr) return;
  out.blank(3);
  out.at(6, "------    I M P E R F E C T I O N    D A T A     ------");
  out.blank();
  out.at(7, "Imper.    Imper.   Imper.    Offset   Dent1     Dent2    Dentmid");
  out.at(7, "group     shape    angle    /length   /diam.    /diam.    /diam.");
  out.blank();
  for (int k = 1; k <= nimpg; ++k) {
    Edit row;
    row.x(2).i(meximp[k - 1], 8).x(4).i(mimpty[k - 1], 5).x(2);
    // timper holds five values per group, one group after the other, so group 3 starts at index
    // 10.
    for (int j = 0; j < 5; ++j) row.f(timper[5 * (k - 1) + j], 10, 6);
    out(row);
  }
  if (melimp == nullptr || melso == nullptr || melex == nullptr) return;
  out.blank(3);
  out.at(6, "-----  E L E M E N T   I M E R F E C T I O N S  ------");
  out.blank();
  out.at(26, "Element    Imper.");
  out.at(26, "number     group ");
  out.blank();
  const ModelSizes& z = sizcom();
  // Only this many leading positions of melso are visited, not the elements with numbers up to it.
  // With NEL 12 and a sum of 10, the last two positions are left out even if those elements have
  // an imperfection.
  const int last = std::min(z.NEL, z.NBEAM + z.NSPRNG + z.NQUAD + z.NEL70);
  for (int k = 0; k < last; ++k) {
    const int e = melso[k];
    if (e < 1 || e > z.NEL || melimp[e - 1] == 0) continue;
    out(Edit().x(23).i(melex[e - 1], 8).i(external_number(meximp, melimp[e - 1]), 8));
  }
}

// Prints two independent lists of exceptions, nodes first and then elements. Each checks its own
// arrays, so a missing array drops one list and not the other.
void print_hinge_restrictions(const InputPrintContext& c) {
  const ModelSizes& z = sizcom();
  const PrintLines& out = c.out;
  const std::int32_t* mxafnp = c.ia("MXAFNP");
  const std::int32_t* mnelnp = c.ia("MNELNP");
  const std::int32_t* nboun = c.ia("NBOUN");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* melmod = c.ia("MELMOD");
  const std::int32_t* melhin = c.ia("MELHIN");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* melso = c.ia("MELSO");
  bool heading = false;
  // Shared by both lists: whichever finds the first exception prints the common heading, and the
  // second call does nothing. Without any exception no heading appears.
  const auto head = [&] {
    if (heading) return;
    out.blank(3);
    out.at(6, "------    P L A S T I C   H I N G E   R E S T R I C T I O N S    ------");
    heading = true;
  };
  if (mxafnp != nullptr && mnelnp != nullptr && nboun != nullptr && mnpex != nullptr) {
    const bool one_less = swtcom().ISURF1 != 0;
    bool rows = false;
    for (int n = 1; n <= z.NNP; ++n) {
      const std::int32_t* b = nboun + 6 * (n - 1);
      const bool rotations_fixed = b[3] == 1 && b[4] == 1 && b[5] == 1;
      // The normal value is the count in mnelnp, one lower when ISURF1 is set and at least one of
      // the three rotations does not have code 1. For a count of 4 with the switch set and a free
      // rotation, 3 is normal and stays unprinted, while 4 is listed.
      const int expected = mnelnp[n - 1] - (one_less && !rotations_fixed ? 1 : 0);
      if (mxafnp[n - 1] == expected) continue;
      if (!rows) {
        head();
        out.blank();
        out(Edit().t(8).a("NP").t(15).a("NAF"));
        out.blank();
        rows = true;
      }
      out(Edit().i(mnpex[n - 1], 9).i(mxafnp[n - 1], 8));
    }
  }
  if (melmod != nullptr && melhin != nullptr && melex != nullptr && melso != nullptr) {
    bool rows = false;
    const int last = std::min(z.NEL, z.NBEAM + z.NSPRNG + z.NQUAD + z.NEL70);
    for (int k = 0; k < last; ++k) {
      const int e = melso[k];
      if (e < 1 || e > z.NEL) continue;
      const std::int32_t* h = melhin + 3 * (e - 1);
      // melhin holds three codes per element. An element is listed if its model is 0 and at least
      // one of the three codes is nonzero.
      if (melmod[e - 1] != 0 || (h[0] == 0 && h[1] == 0 && h[2] == 0)) continue;
      if (!rows) {
        head();
        out.blank();
        out(Edit().t(8).a("EL").x(3).a("IHIN1").x(3).a("IHIN2").x(3).a("IHINM"));
        out.blank();
        rows = true;
      }
      out(Edit().i(melex[e - 1], 9).i(h[0], 8).i(h[1], 8).i(h[2], 8));
    }
  }
}

// Prints three parts in turn: the nodes, the reference point of the overturning moment and the
// elements. A missing node array skips the first part only, and the middle part is printed in any
// case.
void print_nodes_and_elements(const InputPrintContext& c) {
  const ModelSizes& z = sizcom();
  const PrintLines& out = c.out;
  const std::int32_t* npso = c.ia("NPSO");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const double* tcoord = c.ra("TCOORD");
  const std::int32_t* nboun = c.ia("NBOUN");
  if (npso != nullptr && mnpex != nullptr && tcoord != nullptr && nboun != nullptr) {
    out.blank(3);
    out.at(6, "-----     N O D A L    P O I N T    D A T A     -----");
    out.blank();
    out(Edit()
            .x(5)
            .a("NPEX")
            .x(4)
            .a("NP")
            .x(8)
            .a("X")
            .x(14)
            .a("Y")
            .x(14)
            .a("Z")
            .a("         BOUN.COND."));
    out.blank();
    bool generated = false;
    for (int k = 0; k < z.NNP; ++k) {
      const int n = npso[k];
      if (n < 1 || n > z.NNP) continue;
      Edit row;
      // An external number of -1 marks a node with no number of the user's. It gets a G and its
      // internal number, and the flag makes the legend appear once below the table.
      if (mnpex[n - 1] == -1) {
        row.x(1).a("G").i(n, 6);
        generated = true;
      } else {
        row.i(mnpex[n - 1], 9).i(n, 6);
      }
      for (int d = 0; d < 3; ++d) row.fe(tcoord[3 * (n - 1) + d], 15, 6);
      row.x(2);
      for (int d = 0; d < 6; ++d) row.a(std::string{boundary_letter(nboun[6 * (n - 1) + d]), ' '});
      out(row);
    }
    if (generated) {
      out.blank();
      out("    G  -  NODE GENERATED FOR DAMAGED ELEMENT ");
      out.blank();
    }
  }

  // The point about which the overturning moment is taken.
  out.blank(3);
  out.at(6, "------    O V E R T U R N I N G    M O M E N T    ------");
  out.at(6, "");
  out.at(6, "    Reaction overturning moment is computed             ");
  out.at(6, "    based on reaction forces about following point:     ");
  out.at(6, "");
  out.at(6, "");
  // These are the values in force for this run, read by name from the context; the text below only
  // tells the user how they come about.
  out.at(6, Edit("    X - Coordinate  : ").f(c.rp("ReacXCoo"), 15, 3).str());
  out.at(6, Edit("    Y - Coordinate  : ").f(c.rp("ReacYCoo"), 15, 3).str());
  out.at(6, Edit("    Z - Coordinate  : ").f(c.rp("Z_OvtMom"), 15, 3).str());
  out.at(6, "");
  out.at(6, "  ( The coordinates are by default computed based on    ");
  out.at(6, "    the average coordinates of all nodes with           ");
  out.at(6, "    specified boundary conditions.                      ");
  out.at(6, "");
  out.at(6, "    The user may overrride this using the command       ");
  out.at(6, "    SWITCHES  Results OverTurnCoo  X   Y   Z.       )   ");
  out.at(6, "");
  out.blank();

  // The elements.
  const std::int32_t* melso = c.ia("MELSO");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* meltyp = c.ia("MELTYP");
  const std::int32_t* melmod = c.ia("MELMOD");
  const std::int32_t* melmat = c.ia("MELMAT");
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const std::int32_t* melgeo = c.ia("MELGEO");
  const std::int32_t* mexgeo = c.ia("MEXGEO");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  const std::int32_t* mnpc = c.ia("MNPC");
  const std::int32_t* melecc = c.ia("MELECC");
  const std::int32_t* mexecc = c.ia("MEXECC");
  const std::int32_t* melloc = c.ia("MELLOC");
  const std::int32_t* mexloc = c.ia("MEXLOC");
  const std::int32_t* mextra = c.ia("MEXTRA");
  const std::int32_t* melpas = c.ia("MELPAS");
  // Only the arrays needed for every row are required here; those for materials, geometry,
  // eccentricities, local systems and the passive flag are tested where the ordinary rows use
  // them.
  if (melso == nullptr || melex == nullptr || meltyp == nullptr || mpmnpc == nullptr ||
      mnpc == nullptr || mnpex == nullptr)
    return;
  out.blank(3);
  out.at(6, "-----     E L E M E N T     D A T A     -----");
  out.blank();
  out("     ELEX  ELNO   ELTYP    GEOM   MATER     NP1     NP2   LCOOR  ECCEN1  ECCEN2");
  out.blank();
  for (int k = 0; k < z.NEL; ++k) {
    const int e = melso[k];
    if (e < 1 || e > z.NEL) continue;
    const int type = meltyp[e - 1];
    // Type 45 elements are left out of the table without a trace, so the ELNO column can have
    // gaps.
    if (type == 45) continue;
    if (type == 70 || type == 181) {
      print_element_class_codes(e, meltyp, melex, melmat, mexmat, melgeo, mexgeo, mpmnpc, mnpc,
                                melecc, mexecc, mnpex, melloc, melpas, out.unit);
      continue;
    }
    const bool passive = melpas != nullptr && melpas[e - 1] >= 1;
    const int model = melmod != nullptr ? melmod[e - 1] : 0;
    // For these types the second node column is forced to 0, whatever the connectivity holds.
    const bool one_node = type == 18 || type == 48 || type == 111 || type == 151 || type == 301;
    const bool type20 = type == 20;
    const int np2 = one_node || type20 ? 0 : element_node(mpmnpc, mnpc, mnpex, e, 2);
    // The number in melloc refers to one of two lists of external numbers. Types 18, 48 and 49 use
    // MEXTRA and the rest MEXLOC; the wrong list would print the number of an unrelated system.
    const std::int32_t* systems = type == 18 || type == 48 || type == 49 ? mextra : mexloc;
    const int lcoor = melloc != nullptr ? external_number(systems, melloc[e - 1]) : 0;
    const int ecc1 = type20 ? 0 : element_ecc(mpmnpc, melecc, mexecc, e, 1);
    // Types 18 and 48 are forced to 0 here. The other one-node types go through element_ecc, which
    // gives 0 by itself when k exceeds the element's node count.
    const int ecc2 =
        type20 || type == 18 || type == 48 ? 0 : element_ecc(mpmnpc, melecc, mexecc, e, 2);
    out(Edit()
            .i(melex[e - 1], 9)
            .i(e, 6)
            .x(1)
            .a(element_table_label(type, model, passive), 7)
            .i(external_number(mexgeo, melgeo != nullptr ? melgeo[e - 1] : 0), 8)
            .i(external_number(mexmat, melmat != nullptr ? melmat[e - 1] : 0), 8)
            .i(element_node(mpmnpc, mnpc, mnpex, e, 1), 8)
            .i(np2, 8)
            .i(lcoor, 8)
            .i(ecc1, 8)
            .i(ecc2, 8));
    // Passive elements end with their main row, so their third and fourth nodes are not shown.
    if (passive) continue;
    const bool four = type == 9 || type == 24 || type == 134 || type == 150 || type == 241;
    const bool three = type == 25 || type == 133;
    if (four || three) {
      Edit row;
      // The main row uses 9 + 6 + 1 + 7 + 8 + 8 = 39 characters before NP1, and three more fields
      // of 8 before ECCEN1. Columns 40 and 64 therefore put these numbers right under those two
      // headings.
      row.t(40).i(element_node(mpmnpc, mnpc, mnpex, e, 3), 8);
      if (four) row.i(element_node(mpmnpc, mnpc, mnpex, e, 4), 8);
      row.t(64).i(element_ecc(mpmnpc, melecc, mexecc, e, 3), 8);
      if (four) row.i(element_ecc(mpmnpc, melecc, mexecc, e, 4), 8);
      out(row);
    }
  }
}

// Prints each dependency with the six coupling codes, then the geometric check of the same
// records. A count of 0 prints nothing, while a negative count gives the headings without rows and
// no check.
void print_linear_dependencies(const InputPrintContext& c) {
  const int nldp = sizcom().NLDP;
  const PrintLines& out = c.out;
  const std::int32_t* mtceq = c.ia("MTCEQ");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* meltyp = c.ia("MELTYP");
  const std::int32_t* mnpc = c.ia("MNPC");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  const double* tcoord = c.ra("TCOORD");
  if (nldp == 0 || mtceq == nullptr || mnpex == nullptr || melex == nullptr ||
      meltyp == nullptr || mnpc == nullptr || mpmnpc == nullptr || tcoord == nullptr)
    return;
  out.blank(3);
  out.at(6, "-----     L I N E A R   D E P E N D E N C Y   D A T A     -----");
  out.blank();
  out.at(6, "Dependent   Master    Indep.   Indep.          Coupled dofs");
  out.at(6, "node        element   node 1   node 2   IX    IY    IZ   IRX   IRY   IRZ");
  out.blank();
  for (int r = 0; r < std::max(nldp, 0); ++r) {
    // Eight integers per record: the dependent node, the master element and six codes, one for
    // each of the coupled dofs. The element number indexes the arrays directly and must be a valid
    // internal number.
    const std::int32_t* rec = mtceq + 8 * r;
    const int e = rec[1];
    const bool single = meltyp[e - 1] == 18 || meltyp[e - 1] == 48;
    Edit row;
    row.x(5)
        .i(external_number(mnpex, rec[0]), 7)
        .i(melex[e - 1], 10)
        .i(element_node(mpmnpc, mnpc, mnpex, e, 1), 10)
        .i(single ? 0 : element_node(mpmnpc, mnpc, mnpex, e, 2), 9);
    for (int d = 2; d < 8; ++d) row.i(rec[d], 6);
    out(row);
  }
  if (nldp >= 1) print_dependency_check(mnpex, mtceq, nldp, tcoord, melex, mnpc, mpmnpc, out.unit);
}

// Prints the three local axes for the element types listed in the loop; other types get no row.
void print_local_systems(const InputPrintContext& c) {
  const ModelSizes& z = sizcom();
  const PrintLines& out = c.out;
  const std::int32_t* melso = c.ia("MELSO");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* meltyp = c.ia("MELTYP");
  const std::int32_t* melloc = c.ia("MELLOC");
  const std::int32_t* mexloc = c.ia("MEXLOC");
  const std::int32_t* mextra = c.ia("MEXTRA");
  const double* trot = c.ra("TROT");
  if (melso == nullptr || melex == nullptr || meltyp == nullptr || trot == nullptr) return;
  out.blank(2);
  out.at(6, "-----     L O C A L    C O O R D I N A T E   S Y S T E M S     -----");
  out.blank();
  out.at(6, "ELEX  LCNO          LOCAL-X              LOCAL-Y              LOCAL-Z");
  out.blank();
  for (int k = 0; k < z.NEL; ++k) {
    const int e = melso[k];
    if (e < 1 || e > z.NEL) continue;
    const int type = meltyp[e - 1];
    // These types take their system number from MEXLOC and those in the next test from MEXTRA.
    // Type 49 belongs to neither group: its axes are printed with system number 0.
    const bool by_loc = type == 15 || type == 111 || type == 120 || type == 491 ||
                        (type >= 494 && type <= 498);
    const bool by_tra = type == 18 || type == 48 || type == 181 || type == 484;
    if (!by_loc && !by_tra && type != 49) continue;
    int lcno = 0;
    if (type != 49 && melloc != nullptr) lcno = external_number(by_loc ? mexloc : mextra, melloc[e - 1]);
    Edit row;
    row.i(melex[e - 1], 9).i(lcno, 8).x(1);
    // Stored column by column: local axis a is (t[a], t[a+3], t[a+6]).
    const double* t = trot + 9 * (e - 1);
    // For the second axis, a = 1, this prints t[1], t[4] and t[7]. Swapping the two loops would
    // print the transposed matrix.
    for (int a = 0; a < 3; ++a)
      for (int j = 0; j < 3; ++j) row.f(t[a + 3 * j], 7, 3);
    out(row);
  }
}

// One row per eccentricity in internal order, with the external number first. Nothing is printed,
// not even the heading, when there are none.
void print_eccentricities(const InputPrintContext& c) {
  const int necc = sizcom().NECC;
  const std::int32_t* mexecc = c.ia("MEXECC");
  const double* ecc = c.ra("ECC");
  if (necc < 1 || mexecc == nullptr || ecc == nullptr) return;
  const PrintLines& out = c.out;
  out.blank(2);
  out.at(6, "-----     E C C E N T R I C I T Y      D A T A     -----");
  out.blank();
  out.at(6, "EXECC   INTECC     EX         EY         EZ");
  out.blank();
  for (int u = 1; u <= necc; ++u) {
    const double* v = ecc + kModelDataPrintsEccWords * (u - 1);
    out(Edit().i(mexecc[u - 1], 9).i(u, 9).x(1).e(v[7], 11, 3).e(v[2], 11, 3).e(v[3], 11, 3));
  }
}

// Prints the cross sections side by side, up to four per block, with one line for each property.
// MXGEPR and MXZYB are the numbers of values stored per section and so the strides of the two
// tables.
void print_geometry_parameters(const InputPrintContext& c) {
  const int nge = sizcom().NGE;
  const int mxgepr = maxcom().MXGEPR;
  const int mxzyb = maxcom().MXZYB;
  const std::int32_t* mgesor = c.ia("MGESOR");
  const std::int32_t* mgetyp = c.ia("MGETYP");
  const std::int32_t* mexgeo = c.ia("MEXGEO");
  const double* tgepa = c.ra("TGEPA");
  const double* tzyb = c.ra("TZYB");
  if (nge < 1 || mgesor == nullptr || mgetyp == nullptr || mexgeo == nullptr || tgepa == nullptr)
    return;
  const PrintLines& out = c.out;
  out.blank(2);
  out.at(6, "-----     G E O M E T R Y    P A R A M E T E R S    -----");
  // One printed line: its label, whether the value comes from TZYB (surface) or from TGEPA, and
  // the 1-based position within the section's values.
  struct Row {
    std::string_view label;
    bool surface;
    int index;
  };
  // The lines follow the order of print, not of storage, which is why position 9 comes before 5.
  // TGEPA is read without a bound check, so MXGEPR must be at least 9.
  static constexpr Row kRows[] = {
      {"Cross-sectional area              :", false, 1},
      {"Torsional moment of inertia       :", false, 2},
      {"Moment of inertia about y-axis    :", false, 3},
      {"Moment of inertia about z-axis    :", false, 4},
      {"Plastic torsional section modulus :", false, 9},
      {"Plastic sect. modulus about y-axis:", false, 5},
      {"Plastic sect. modulus about z-axis:", false, 6},
      {"Shear area, y-axis                :", false, 7},
      {"Shear area, z-axis                :", false, 8},
      {"Initial yield surface extension   :", true, 2},
      {"Initial bounding surface exten.   :", true, 3},
      {"Cyclic yield surface extension    :", true, 5},
      {"Cyclic bounding surface exten.    :", true, 6},
  };
  // Sections of type 15 and those without a positive type are left out.
  const auto shown = [&](int g) { return mgetyp[g - 1] >= 1 && mgetyp[g - 1] != 15; };
  int k = 0;
  while (k < nge) {
    // The next block: up to four shown cross sections in sorted order.
    std::vector<int> block;
    // Hidden sections are consumed without taking a column. With six sections and the third
    // hidden, the first block holds the first, second, fourth and fifth, and the next block the
    // sixth.
    while (k < nge && block.size() < 4) {
      const int g = mgesor[k++];
      if (g >= 1 && g <= nge && shown(g)) block.push_back(g);
    }
    out.blank();
    Edit numbers;
    numbers.x(5).a("Geometry number                   :");
    for (int g : block) numbers.i(mexgeo[g - 1], 7).x(3);
    out(numbers);
    Edit types;
    types.x(5).a("Geometry type                     :");
    // Keeps a pitch of ten characters like the lines around it: 4 + 4 = 8 for the first name, then
    // 6 + 4 = 10 for each further one, so the names end at 8, 18, 28 and 38 after the label.
    for (std::size_t j = 0; j < block.size(); ++j)
      types.x(j == 0 ? 4 : 6).a(section_name(mgetyp[block[j] - 1]));
    out(types);
    for (const Row& r : kRows) {
      Edit line;
      line.x(5).a(r.label);
      for (int g : block) {
        // Surface values print as 0.0 when TZYB is absent or stores fewer values per section than
        // the position asks for; reading on would pick up the next section's numbers. With a
        // stride of 20, position 5 of section 3 in TGEPA is index 20 * 2 + 5 - 1 = 44.
        const double v = r.surface ? (tzyb != nullptr && r.index <= mxzyb
                                          ? tzyb[mxzyb * (g - 1) + r.index - 1]
                                          : 0.0)
                                   : tgepa[mxgepr * (g - 1) + r.index - 1];
        line.e(v, 10, 3);
      }
      out(line);
    }
  }
}

}  // namespace zanto
