// The pile-soil part of the input print: the pile table, the soil table of
// every soil with its layers, the pile options with their depth-scaling,
// damping, degradation and rate-effect curves, the API soil materials and
// the upper-bound pile capacities.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "print/environment_prints.h"
#include "print/input_print_context.h"
#include "print/input_topic_prints.h"
#include "soil/soil_layers.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Stride of MPILE: pile k, counted from 1, starts at word 20 * (k - 1), so pile 3 starts at word
// 40. All functions here that step through MPILE use this constant.
constexpr int kPileSoilPileWords = 20;
constexpr int kPileSoilMaxLayers = 100;
// Marker in the first value of an option column that says the option scales nothing. It is
// compared for exact equality, so it must be stored as precisely this value.
constexpr double kPileSoilNoScaling = -9876.0;
// Pairs of a curve on one line.
constexpr int kPileSoilPairsPerLine = 40;

// The record length of a soil format: 5 values for format 1, 3 for format
// 2, else the length of the previous soil.
int pile_soil_stride = 5;

// Only writes the message. The caller sets its own error code and returns.
void pile_soil_error(const PrintLines& out, std::string_view routine) {
  out.blank();
  out("  *** ERROR IN " + std::string(routine) + " ***");
}

std::string pile_soil_rule(std::string_view head) {
  return " " + std::string(head) + "------------------";
}

// One curve line: the label, the point count and its pairs, 40 pairs a
// line; reversed prints the last stored pair first.
void pile_soil_curve(const PrintLines& out, std::string_view label, const double* block,
                     bool reversed, bool fixed_values) {
  // A block holds the point count first and then the pairs, x at 1 + 2 * pair and y after it. With
  // 3 points the x values are at 1, 3 and 5; reversed printing starts with the pair at 5 and 6. A
  // count of 0 prints just the label and the 0.
  const int np = nint(block[0]);
  Edit line;
  line.a(label, 6).i(np, 4);
  for (int k = 0; k < np; ++k) {
    // The line is flushed before pair 41, 81 and so on, not after pair 40, so a curve of exactly
    // 40 pairs leaves no empty continuation line. The indent of 10 equals the label (6) plus the
    // count (4), which keeps the pairs in their columns.
    if (k > 0 && k % kPileSoilPairsPerLine == 0) {
      out(line);
      line = Edit();
      line.x(10);
    }
    const int pair = reversed ? np - 1 - k : k;
    const double x = block[1 + 2 * pair], y = block[2 + 2 * pair];
    line.f(x, 11, 2);
    if (fixed_values) {
      line.f(y, 7, 2);
    } else {
      line.e(y, 12, 3);
    }
  }
  out(line);
}

// Adds a non-zero ID to a list once.
void pile_soil_add(std::vector<int>& list, int id) {
  // ID 0 stands for "no option" and never enters a list, so the lookup below can reject it without
  // searching.
  if (id != 0 && std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

bool pile_soil_listed(const std::vector<int>& list, int id) {
  return id != 0 && std::find(list.begin(), list.end(), id) != list.end();
}

// Layout of one curve section. The curves field says how many of the labels P-Y, T-Z and Q-Z are
// used, in that order, and the two flags are handed on to pile_soil_curve.
struct PileSoilSection {
  std::string_view heading, header;
  int curves;
  bool reversed, fixed_values;
};

}  // namespace

// Prints one soil: its header row from values 0 to 5, then a row per layer from value 6 on. The
// error code is written only on failure, so the caller has to clear it first. The section heading
// belongs to soil 1 alone, which is why s is passed.
void PRIPIL_1(int mxsoil, const double* soil, int s, int lpu, int& ierr) {
  const PrintLines out{lpu};
  if (s == 1) {
    out.blank(3);
    out(pile_soil_rule("-------------------------  S O I L    D A T A ------------"));
    out.blank();
  }
  const int format = nint(soil[1]);
  if (format == 1) pile_soil_stride = 5;
  if (format == 2) pile_soil_stride = 3;
  const int stride = pile_soil_stride;
  const int n = Soil_NPts(soil, mxsoil);
  // The check comes after the section heading, so a bad first soil still leaves that heading in
  // the print ahead of the error message.
  if (n < 1 || n > kPileSoilMaxLayers) {
    pile_soil_error(out, "PRIPIL_1");
    ierr = -1;
    return;
  }
  // Layers count from 1 and follow the 6 header values. Layer 2 starts at value 11 in format 1
  // (stride 5) and at value 9 in format 2 (stride 3).
  const auto layer = [&](int j) { return soil + 6 + Index(stride) * (j - 1); };
  out.blank();
  out("     Soil_ID  Type  Z_mud      D_ref     F_Fac     L_Fac ");
  Edit row;
  row.x(2).i(nint(soil[0]), 7).i(format, 7);
  // Both factors must reach 0.001 for fixed notation, because three decimals would show a smaller
  // one as zero or nearly so. One small factor switches all four values of the row to exponent
  // form.
  const bool fixed = soil[4] >= 0.001 && soil[5] >= 0.001;
  for (int k = 2; k <= 5; ++k) {
    if (fixed) {
      row.f(soil[k], 10, 3);
    } else {
      row.e(soil[k], 12, 3);
    }
  }
  out(row);
  if (format == 1) {
    out.blank();
    out("                    Z_top      Z_bott    P-Y       T-Z       Q-Z ");
  } else if (format == 2) {
    out.blank();
    out("                    Z_top      Z_bott API_SOIL ");
  } else {
    // Any other format ends with its header row; the layer columns are known for formats 1 and 2
    // only.
    return;
  }
  for (int j = 1; j <= n; ++j) {
    const double* r = layer(j);
    // A layer ends where the next one begins, so the stored bottom is used for the last layer
    // alone. With tops at 0 and -5, layer 1 prints a bottom of -5 whatever its own second value
    // says.
    const double bottom = j < n ? layer(j + 1)[0] : r[1];
    Edit e;
    e.x(12).f(r[0], 12, 2).f(bottom, 12, 2);
    if (format == 1) {
      e.i(nint(r[2]), 8).i(nint(r[3]), 10).i(nint(r[4]), 10);
    } else {
      e.i(nint(r[2]), 8);
    }
    out(e);
  }
}

// Works in two stages: a table with the option IDs of each pile, which also collects the IDs in
// use, then the curve sections for just those IDs. Words 8 to 11 of a pile hold option positions
// counted from 1, for scaling, degradation, damping and rate in that order.
void PriPil_2(int npileopt, int mxpilopt, const double* pileopt, const std::int32_t* mpileopt,
              const std::int32_t* mpile, int npile, const std::int32_t* msoilcyc,
              const double* soilcyc, const std::int32_t* msoilrat, const double* soilrate, int lpu,
              int&) {
  const auto column = [&](int o) { return pileopt + Index(mxpilopt) * (o - 1); };
  const auto pile = [&](int k) { return mpile + Index(kPileSoilPileWords) * (k - 1); };
  // False for a position outside 1 to npileopt as well, so a pile with scaling position 0 is not
  // taken for one with the marker. The range test must come first, as it guards the column access.
  const auto no_scaling = [&](int o) {
    return o >= 1 && o <= npileopt && column(o)[0] == kPileSoilNoScaling;
  };
  // Turns a position into the external ID, giving 0 for a position out of range or an absent
  // table. The limit npileopt applies to all three ID tables.
  const auto id_of = [&](const std::int32_t* ids, int o) {
    return o >= 1 && o <= npileopt && ids != nullptr ? ids[o - 1] : 0;
  };
  // Only scaled is a true count. The other three add up positions and serve just as zero tests:
  // two piles with damping positions 2 and 3 give 5.
  int scaled = 0, degr = 0, damp = 0, rate = 0;
  for (int k = 1; k <= npile; ++k) {
    const int o = pile(k)[8];
    if (o >= 1 && o <= npileopt && !no_scaling(o)) ++scaled;
    degr += pile(k)[9];
    damp += pile(k)[10];
    rate += pile(k)[11];
  }
  // Leaves before the heading is written, so a model without pile options prints nothing here.
  if (scaled == 0 && degr == 0 && damp == 0 && rate == 0) return;
  const PrintLines out{lpu};
  out.blank(3);
  out(pile_soil_rule("-------------------------  P I L E    O P T I O N S ------"));
  out.blank();
  out("      Pile       Soil      Soil      Soil      Soil     ");
  out("       ID        Scale     Damp      Degr      Rate      ");
  std::vector<int> lists[4];
  for (int k = 1; k <= npile; ++k) {
    const std::int32_t* p = pile(k);
    if (no_scaling(p[8])) continue;
    // The order is that of the table columns: scale, damp, degr, rate. It differs from the word
    // order in the pile, hence 8, 10, 9, 11. The lists, kPileSoilSections and counts share this
    // index and must be reordered together. Scaling and damping both take their IDs from mpileopt,
    // since their curves lie in the same kind of option column.
    const int ids[4] = {id_of(mpileopt, p[8]), id_of(mpileopt, p[10]), id_of(msoilcyc, p[9]),
                        id_of(msoilrat, p[11])};
    out(Edit().i(p[0], 10).i(ids[0], 10).i(ids[1], 10).i(ids[2], 10).i(ids[3], 10));
    for (int l = 0; l < 4; ++l) pile_soil_add(lists[l], ids[l]);
  }
  // Without options id_of gave 0 throughout, so there are no curves to list.
  if (npileopt < 1) return;
  static constexpr PileSoilSection kPileSoilSections[4] = {
      {"--------------  S O I L   D E P T H   S C A L I N G  -----",
       "  Typ    Np      Z1     Fac1       Z2     Fac2    .....", 3, true, true},
      {"--------------  S O I L   D A M P I N G   C O E F F. -----",
       "  Typ    Np      Z1         c1          Z2         c2 ...", 3, true, false},
      {"--------------  S O I L   D E G R A D A T I O N      -----",
       "  Typ    Np      Cyc      Cap           Cyc       Cap ...", 2, false, false},
      {"--------------  S O I L   R A T E   E F F E C T      -----",
       "  Typ    Np      Rate     Fac           Rate      Fac ...", 2, false, false}};
  static constexpr std::string_view kPileSoilLabels[3] = {"  P-Y ", "  T-Z ", "  Q-Z "};
  const int counts[4] = {scaled, damp, degr, rate};
  for (int sec = 0; sec < 4; ++sec) {
    if (counts[sec] == 0) continue;
    const PileSoilSection& section = kPileSoilSections[sec];
    out.blank(3);
    out(pile_soil_rule(section.heading));
    const std::int32_t* ids = sec < 2 ? mpileopt : sec == 2 ? msoilcyc : msoilrat;
    // Read for degradation and rate only; the first two sections find their blocks through the
    // option column.
    const double* sets = sec == 2 ? soilcyc : soilrate;
    for (int o = 1; o <= npileopt; ++o) {
      const int id = id_of(ids, o);
      // The match is by ID, not by position, so options that share an ID in use are all printed.
      // Options that no listed pile refers to are left out.
      if (!pile_soil_listed(lists[sec], id)) continue;
      out.blank();
      out(" --------------------");
      out(Edit(" PileOpt :  ").i(id, 9));
      out(" --------------------");
      out(section.header);
      for (int c = 0; c < section.curves; ++c) {
        const double* block = nullptr;
        if (sec < 2) {
          // The blocks of an option column start at the positions in its
          // values 2 to 4; a first position of 0 means no curves.
          const double* col = column(o);
          // Leaves the curve loop for this option, whereas an unusable single position below skips
          // just that curve. Positions count from 1 within the column, so position 5 means the
          // block starts at col + 4.
          if (nint(col[1]) < 1) break;
          const int at = nint(col[1 + c]);
          if (at < 1 || at > mxpilopt) continue;
          block = col + (at - 1);
        } else {
          if (sets == nullptr) break;
          // Each option owns three curve slots of mxpilopt values, though just two are printed
          // here. With mxpilopt 50, the T-Z curve (c = 1) of option 2 starts at 150 + 50 = 200.
          block = sets + Index(3) * mxpilopt * (o - 1) + Index(mxpilopt) * c;
        }
        pile_soil_curve(out, kPileSoilLabels[c], block, section.reversed, section.fixed_values);
      }
    }
  }
}

// Prints the pile table, then each soil through PRIPIL_1, then the options through PriPil_2. A
// model without piles returns at once with the error code untouched.
void PRIPIL(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  InputPrintContext c;
  c.iw = iwa;
  c.rw = rwa;
  c.lpu = lpu;
  const PrintLines out{lpu};
  const int npile = c.ip("NPILE");
  if (npile < 1) return;
  const int nsoil = c.ip("NSOIL"), mxsoil = c.ip("MXSOIL"), mxpilg = c.ip("MXPILG");
  const int nel = sizcom().NEL;
  const std::int32_t* mpile = c.ia("MPILE");
  const double* pilgeo = c.ra("PILGEO");
  const double* soilda = c.ra("SOILDA");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* mnpc = c.ia("MNPC");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const std::int32_t* mexloc = optional_int_array(iwa, "MEXLOC");
  const std::int32_t* meximp = optional_int_array(iwa, "MEXIMP");
  // These arrays are indexed for each pile without further tests. Missing geometry or soil data is
  // tolerated instead: the geometry and soil columns then show 0.
  if (mpile == nullptr || melex == nullptr || mnpc == nullptr || mpmnpc == nullptr ||
      mnpex == nullptr) {
    pile_soil_error(out, "PRIPIL");
    ierr = -1;
    return;
  }
  out.blank(3);
  out(" -------------------------  P I L E    D A T A "
      "------------------------------");
  out.blank();
  out("     Pile   Pile Top Pile Tip   Soil   Pile    Pile     Loc   Pile    "
      "Number ");
  out("      ID      Node     Node      ID    Matr    Geom     Coo  Imperf  of "
      "pipes");
  int pipes = 0;
  for (int k = 1; k <= npile; ++k) {
    const std::int32_t* p = mpile + Index(kPileSoilPileWords) * (k - 1);
    // The pile's element has the pile ID as its external number: its first
    // node is the pile top, its second the tip.
    const int e = IPOSIN(p[0], melex, nel);
    int top = 0, tip = 0;
    // The node numbers stay 0 when no element carries the pile's ID or the element has fewer than
    // two nodes. MPMNPC holds a start counted from 1: a start of 7 makes mnpc[6] the top and
    // mnpc[7] the tip, and mnpex turns both into external numbers.
    if (e >= 1 && NENTRY(e, mpmnpc) >= 2) {
      top = mnpex[mnpc[mpmnpc[e - 1] - 1] - 1];
      tip = mnpex[mnpc[mpmnpc[e - 1]] - 1];
    }
    const double* geo =
        p[5] >= 1 && pilgeo != nullptr ? pilgeo + Index(mxpilg) * (p[5] - 1) : nullptr;
    // The pile holds the soil's position, counted from 1; the ID printed is the first value of
    // that soil's column.
    const int soil_id =
        p[3] >= 1 && soilda != nullptr ? nint(soilda[Index(mxsoil) * (p[3] - 1)]) : 0;
    if (geo != nullptr) {
      // Geometry type in value 2, the number of pile lines of types 2 and 3
      // in value 5; another type keeps the count of the previous pile.
      const int type = nint(geo[1]);
      if (type == 1) pipes = 1;
      if (type == 2 || type == 3) pipes = nint(geo[4]);
    }
    out(Edit()
            .i(p[0], 9)
            .i(top, 9)
            .i(tip, 9)
            .i(soil_id, 8)
            .i(external_number(mexmat, p[4]), 8)
            .i(geo != nullptr ? nint(geo[0]) : 0, 8)
            .i(external_number(mexloc, p[6]), 8)
            .i(external_number(meximp, p[7]), 8)
            .i(pipes, 8));
  }
  for (int s = 1; s <= nsoil && soilda != nullptr; ++s) {
    // Cleared for each soil because PRIPIL_1 writes it only on failure. A failing soil ends the
    // whole print, so later soils and the pile options do not appear.
    int st = 0;
    PRIPIL_1(mxsoil, soilda + Index(mxsoil) * (s - 1), s, lpu, st);
    if (st != 0) {
      pile_soil_error(out, "PRIPIL");
      ierr = -1;
      return;
    }
  }
  const int npileopt = c.ip("nPileOpt");
  int st = 0;
  // The status is not tested afterwards because PriPil_2 never writes its last argument.
  PriPil_2(npileopt, c.ip("MxPilOpt"), optional_real_array(iwa, rwa, "PILEOPT"),
           optional_int_array(iwa, "MPILEOPT"), mpile, npile, optional_int_array(iwa, "MSOILCYC"),
           optional_real_array(iwa, rwa, "SOILCYC"), optional_int_array(iwa, "MSOILRAT"),
           optional_real_array(iwa, rwa, "SOILRATE"), lpu, st);
}

// Lists the materials of type 4 in MASORT order, split over two passes because sand has other
// columns than the rest. If one of the four arrays is absent, nothing is printed and no error is
// set.
void PRIPIL_API(std::int32_t* iwa, double* rwa, int lpu, int&) {
  const int nma = sizcom().NMA, mxmapr = maxcom().MXMAPR;
  const std::int32_t* matyp = optional_int_array(iwa, "MATYP");
  const std::int32_t* mexmat = optional_int_array(iwa, "MEXMAT");
  const std::int32_t* masort = optional_int_array(iwa, "MASORT");
  const double* tmapa = optional_real_array(iwa, rwa, "TMAPA");
  if (matyp == nullptr || mexmat == nullptr || masort == nullptr || tmapa == nullptr) return;
  const PrintLines out{lpu};
  const auto soil_text = [](int code) -> std::string_view {
    switch (code) {
      case 1:
        return "SoftClay";
      case 2:
        return "StifClay";
      case 3:
        return "  Sand  ";
      default:
        return "        ";
    }
  };
  const auto load_text = [](int code) -> std::string_view {
    return code == 1 ? "Static  " : code == 2 ? "Cyclic  " : "        ";
  };
  bool heading = false;
  for (int pass = 1; pass <= 2; ++pass) {
    bool header = false;
    for (int k = 0; k < nma; ++k) {
      const int m = masort[k];
      if (m < 1 || m > nma || matyp[m - 1] != 4) continue;
      const double* v = tmapa + Index(mxmapr) * (m - 1);
      const int soil = nint(v[0]);
      // Pass 1 takes everything but code 3, including unknown codes, and pass 2 takes code 3
      // alone. For code 1 in pass 2 both sides are false, hence equal, and the material is
      // skipped.
      if ((pass == 1) == (soil == 3)) continue;
      // Written on the first matching material, so a model without any prints no heading. The
      // column header below is likewise held back, but once per pass.
      if (!heading) {
        heading = true;
        out.blank(3);
        out(pile_soil_rule("-------------------------  A P I  _  S O I L  ------------"));
        out.blank();
      }
      if (!header) {
        header = true;
        out.blank();
        out(pass == 1 ? " API_Soil_ID    Soil   LoadType    Gam   Plug    Su   "
                        " Eps50   J  TresF   QpLim "
                      : " API_Soil_ID    Soil   LoadType    Gam   Plug    Phi  "
                        " Delta   Nq         QpLim ");
      }
      Edit row;
      row.i(mexmat[m - 1], 9).x(5).a(soil_text(soil)).x(2).a(load_text(nint(v[1])));
      row.i(nint(v[2]), 7).i(nint(v[3]), 5);
      // The two layouts part after the fourth value. QpLim is value 8 in pass 1 but value 7 for
      // sand, which has one parameter fewer and prints its first three as integers.
      if (pass == 1) {
        row.f(v[4], 10, 0).f(v[5], 6, 3).f(v[6], 5, 2).f(v[7], 5, 2).e(v[8], 10, 2);
      } else {
        row.i(nint(v[4]), 8).x(2).i(nint(v[5]), 6).i(nint(v[6]), 5).x(5).e(v[7], 10, 2);
      }
      out(row);
    }
  }
}

// Prints one row per pile and the totals. The capacities, and the masses when present, are read
// from PILECAP and PILEINFO as stored; only the length is worked out here.
void Pri_PileCap(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  const std::int32_t* mpile = int_array_at(iwa, "MPILE", lpu, st);
  const std::int32_t* melex = int_array_at(iwa, "MELEX", lpu, st);
  const double* tcoord = real_array_at(iwa, rwa, "TCOORD", lpu, st);
  const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, st);
  const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, st);
  const double* pilecap = real_array_at(iwa, rwa, "PILECAP", lpu, st);
  const double* pileinfo = real_array_at(iwa, rwa, "PILEINFO", lpu, st);
  int pst = 0;
  const int npile = mstru != nullptr ? GTSTRU(mstru, "NPILE", lpu, pst) : 0;
  const int nel = mstru != nullptr ? GTSTRU(mstru, "NEL", lpu, pst) : 0;
  const int mxpilinf = mstru != nullptr ? GTSTRU(mstru, "MxPilInf", lpu, pst) : 0;
  // The lookups are tested together before any of the arrays is read. On failure the error code is
  // set and no heading is written.
  if (st != 0 || pst != 0 || mstru == nullptr) {
    ierr = -1;
    return;
  }
  const PrintLines out{lpu};
  out.blank(3);
  out(" ----------  U P P E R    B O U N D   P I L E   C A P A C I T Y  "
      "------------");
  out("              ( Based on sum of soil-peaks for all layers )" + std::string(18, ' '));
  out.blank();
  out("     Pile      Max Tension   Max Compression      Pile         Pile ");
  out("      ID        Capacity        Capacity         Length        Mass ");
  double tension = 0.0, compression = 0.0, mass = 0.0;
  for (int k = 1; k <= npile; ++k) {
    const int id = mpile[Index(kPileSoilPileWords) * (k - 1)];
    const int e = IPOSIN(id, melex, nel);
    double length = 0.0;
    // The length is the straight distance between the element's first two nodes, and stays 0.0
    // when the element is not found or has fewer than two.
    if (e >= 1 && NENTRY(e, mpmnpc) >= 2) {
      const int n1 = mnpc[mpmnpc[e - 1] - 1], n2 = mnpc[mpmnpc[e - 1]];
      length = DIST2P(tcoord + 3 * Index(n1 - 1), tcoord + 3 * Index(n2 - 1));
    }
    // Two values per pile, tension then compression: pile 3 uses entries 4 and 5.
    const double t = pilecap[2 * (k - 1)], c = pilecap[2 * (k - 1) + 1];
    // The mass is the second value of the pile's column, so columns shorter than two values give
    // 0.0 rather than a value of the next pile.
    const double m = mxpilinf >= 2 ? pileinfo[Index(mxpilinf) * (k - 1) + 1] : 0.0;
    out(Edit().i(id, 10).e(t, 13, 3).x(3).e(c, 13, 3).f(length, 15, 1).f(m, 15, 1));
    tension += t;
    compression += c;
    mass += m;
  }
  const std::string rule = "  " + std::string(68, '-');
  out(rule);
  // The label is 10 characters wide like the ID column, and the gap of 15 stands in for the
  // length, which is not summed. This keeps each total under its own column.
  out(Edit("  Total : ").e(tension, 13, 3).x(3).e(compression, 13, 3).x(15).f(mass, 15, 1));
  out(rule);
}

}  // namespace zanto
