/*
 * Writes the listing of the processed model on the print unit, section by section. PRIINP looks up
 * the entry arrays, builds one InputPrintContext and passes it to the helpers, which fetch arrays
 * by name from it and take sizes and switches from the shared records. The input print level
 * decides which sections appear: some come at every level, most of the model from 1, load tables
 * from 2, numbering and solution tables from 5. A failing status that a section hands back ends
 * the listing with a positive ierr, so the sections already written stay in the output.
 */
#include "print/input_print.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "base/step_state.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/pointer_lists.h"
#include "input/input_record_store.h"
#include "platform/edit.h"
#include "print/analysis_control_prints.h"
#include "print/environment_prints.h"
#include "print/buckling_info_print.h"
#include "print/group_prints.h"
#include "print/input_print_context.h"
#include "print/input_topic_prints.h"
#include "print/load_sums.h"
#include "print/material_data_prints.h"
#include "print/material_tables.h"
#include "print/model_data_prints.h"

namespace zanto {

namespace {

// The arrays the input print looks up before it prints anything.
constexpr std::array<std::string_view, 41> kEntryArrays = {
    "MELMOD",   "MELGROUT", "MJNTFORM", "MELTRANS", "MLOCNMAS", "MPTBLADE", "MPMBLADE",
    "MBLADE",   "TBLADE",   "WMILLDAT", "ELMCOEFF", "SPRFRC",   "SPRDMP",   "CTRLDATA",
    "WGHTDATA", "MPMAGDAT", "TMAGDAT",  "MEXMAG",   "MACCF_LC", "ACCFIELD", "OCCURS",
    "BUCKINFO", "PILEOPT",  "SOILCYC",  "SOILRATE", "MPILEOPT", "MSOILCYC", "MSOILRAT",
    "MJCD",     "MPMJCD",   "SCALEJNT", "MPTJPD",   "TJPD",     "MPKINCOR", "TKINCORR",
    "TCORRKIN", "MHINLIM",  "TWNDRG",   "TWNDMP",   "TWNMAS",   "MWNMAS"};

// Labels passed here are padded to 40 characters, so after the 15 blanks the six-column number
// ends in column 61. A new label needs the same length to keep the equal signs and numbers
// aligned.
void count_line(const PrintLines& out, std::string_view label, int value) {
  out(Edit().x(15).a(label).i(value, 6));
}

// The analysis-parameter block.
void analysis_parameters(const InputPrintContext& c, int nlines, int irscmb, int irsstp,
                         std::span<const std::string> title, const std::int32_t* ncnt) {
  // ncnt must already be filled by ELTCNT, with index 0 for the first class. The other numbers
  // come from the shared records or, through c.ip and c.rp, from the named parameters, where an
  // absent name prints as 0.
  const PrintLines& out = c.out;
  const ModelSizes& z = sizcom();
  const AnalysisSwitches& s = swtcom();
  const StepIterationState& it = step_iteration_state();
  out("1");
  out.blank(2);
  out.at(7, "======   A N A L Y S I S    P A R A M E T E R S   ======");
  out.blank();
  // Three heading lines are written whatever the size of title: a missing one becomes 72 blanks, a
  // longer one is cut at 72 characters, and lines beyond the third are not used.
  for (std::size_t l = 0; l < 3; ++l) {
    std::string line = l < title.size() ? title[l] : std::string();
    line.resize(72, ' ');
    out.at(9, line);
  }
  out.blank(2);
  count_line(out, "Number of input lines read             =", nlines);
  out.blank();
  count_line(out, "Number of nodal points                 =", z.NNP);
  // Beams and two-node springs share this line: with 120 beams and 5 springs it shows 125. Springs
  // to ground are kept apart because they have one node.
  count_line(out, "Number of elements, (2 node)           =", ncnt[0] + ncnt[1]);
  count_line(out, "Number of nonstructural elements       =", z.NPASS);
  count_line(out, "Number of springs to ground, (1 node)  =", ncnt[2]);
  count_line(out, "Number of membrane elements  (4 node)  =", ncnt[5]);
  count_line(out, "Number of Shell    elements  (3 node)  =", ncnt[3]);
  count_line(out, "Number of Shell    elements  (4 node)  =", ncnt[4]);
  count_line(out, "Number of Ice      elements  (1 node)  =", c.ip("nIceLoad"));
  count_line(out, "Number of shell property elements      =", z.NSHELL);
  count_line(out, "Number of overlaps                     =", z.NOLGRP);
  count_line(out, "Number of joints with capacity check   =", z.NJOINT);
  count_line(out, "Number of damaged elements             =", z.NDAMEL);
  count_line(out, "Number of ship impact scenarios        =", z.NSHIP);
  count_line(out, "Number of ship indentation curves      =", z.NSHPCH);
  count_line(out, "Number of materials, (incl spring cha) =", z.NMA);
  count_line(out, "Number of cross sections               =", z.NGE);
  count_line(out, "Number of linear dependencies          =", z.NLDP);
  count_line(out, "Number of element imperfection groups  =", z.NIMPG);
  count_line(out, "Number of local element coord. systems =", z.NLC1);
  count_line(out, "Number of local nodal coord. systems   =", z.NTRAN1);
  count_line(out, "Number of eccentricity vectors         =", z.NECC);
  count_line(out, "Number of load cases (after processing)=", z.NLDCS);
  count_line(out, "Number of temperature fields           =", z.NTEMP1);
  count_line(out, "Number of load combinations (\"CCOMBs\") =", c.ip("nCCOMB"));
  count_line(out, "Number of control nodes                =", z.NCNODS);
  count_line(out, "Number of steps in post-collapse       =", s.NPCSTP);
  out.blank();
  const auto real_line = [&](std::string_view label, double x) {
    out(Edit().x(15).a(label).e(x, 10, 2));
  };
  real_line("Numerical accuracy equation solver     =", s.EPSSOL);
  real_line("Numerical accuracy interaction surface =", s.EPSSUR);
  out.blank();
  // An ISHAPE other than 1, 2 or 3 writes no line about the shape function. Column 16 is the same
  // start as the 15 blanks used for the counts.
  if (s.ISHAPE == 1) out.at(16, "Sine/cosine shape function              ");
  if (s.ISHAPE == 2)
    out(Edit().x(15).a("Combined shape function,   load level  =").f(s.SHFLEV, 7, 3));
  if (s.ISHAPE == 3) out.at(16, "3.degree polynomial shape function      ");
  out(Edit().x(15).a("Max recalculations due to unloading    =").i(s.MXUNLR, 5));
  real_line("Elastic spring-back introduced at CSTF >", s.SPBCST);
  // Only the value 1 reports the transition as not performed; 0, 2 or another value gives the
  // second text.
  out.at(16, s.ISURF1 == 1 ? "Elasto-plastic transition not performed"
                           : "Elasto-plastic transition performed");
  out.at(16, s.DENTSW != 0 ? "Local dent formulation used             "
                           : "Local dent formulation suppressed       ");
  if (z.INCRST >= 1) out(Edit().x(15).a("Restart data stored at intervals       =").i(z.INCRST, 4));
  // The two restart values passed to PRIINP appear only for a restarted analysis, so for a first
  // run they have no effect on the listing.
  if (z.IRSTRT >= 1) {
    out(Edit().x(15).a("Analysis restart from load combination =").i(irscmb, 4));
    out(Edit().x(15).a("                   at step number      =").i(irsstp, 4));
  }
  // The iteration settings are left out when no iterations are allowed. They come from the
  // step-iteration record, except ITMAX, which is one of the analysis switches.
  if (s.ITMAX >= 1) {
    real_line("Iteration omitted for     0.0 < CSTF   <", it.CMIN);
    real_line("Iteration omitted for           CSTF   <", it.CNEG);
    out(Edit().x(15).a("Max number of iterations               =").i(s.ITMAX, 4));
    real_line("Convergence criterion for iterations   =", it.EPSIT);
    out(Edit().x(15).a("No of iterations betw. stiffness updat =").i(it.NITSTF, 4));
  }
  count_line(out, "Max Number of Steps (StoStp if dynamic)=", maxcom().MXSTEP);
  // Takes the terminal unit as well as the print unit, so a warning about the step limit can be
  // seen without opening the listing.
  print_step_limit_warning(maxcom().MXSTEP, unitcm().LTO, out.unit);
  count_line(out, "Max Number of Repeated Fractures       =", c.ip("MxFraRep"));
  out(Edit().x(15).a("Increment size for BoatImp unloading   =").f(c.rp("UnLoFact"), 8, 3));
  count_line(out, "Fracture Handling Switch               =", c.ip("iFracSW"));
}

// The sections about the analysis control (dynamic parameters, eigenvalue
// data, load control, load combinations, displacement control). False when
// a print failed (ierr set).
bool analysis_control(const InputPrintContext& c, int& ierr) {
  const ModelSizes& z = sizcom();
  const CapacityLimits& m = maxcom();
  const int lpu = c.out.unit;
  int st = 0;
  if (swtcom().IDYNSW >= 1) {
    const StepIterationState& it = step_iteration_state();
    print_dynamic_parameters(swtcom().IDYNSW, it.IMASSW, it.ALPHA, it.BETA, it.GAMMA, it.XLUMPM,
                             lpu, st);
    // A model without eigenvalue data skips only this section.
    std::int32_t found = 0;
    // The state is asked for first because c.ra prints a message when a lookup fails, and a model
    // without this array is a normal case.
    if (ArStat(c.iw, "EIGENPAR", 0, found) == 3) {
      const double* eigenpar = c.ra("EIGENPAR");
      if (eigenpar != nullptr) PRICUS(eigenpar, lpu, st);
    }
  }
  // With NEWLTY at 1 the four load history arrays are mandatory, and a missing one ends the whole
  // input print with ierr 1. Other values take the combination form instead.
  if (m.NEWLTY == 1) {
    const double* ctrloa = c.ra("CTRLOA");
    const std::int32_t* loahst = c.ia("LOAHST");
    const std::int32_t* mexhst = c.ia("MEXHST");
    const double* timhst = c.ra("TIMHST");
    if (ctrloa == nullptr || loahst == nullptr || mexhst == nullptr || timhst == nullptr) {
      ierr = 1;
      return false;
    }
    print_load_control_data(z.NLOADS, ctrloa, loahst, mexhst, m.NLOHST, lpu, st);
    PRITHI(m.NTHIST, m.MXTHST, mexhst, timhst, lpu, st);
    if (st != 0) {
      ierr = std::abs(st);
      return false;
    }
  } else {
    print_combination_load_control(c);
  }
  // Tests for exactly 0, while the branch above covers everything except 1. A NEWLTY of 2 would
  // therefore print the combination load control but not the list of combinations.
  if (m.NEWLTY == 0 && c.ip("nCCOMB") >= 1) print_load_combinations(c);
  if (z.NCNODS >= 1) print_displacement_control(c);
  return true;
}

// The load sums with the node marks in the scratch array MSCRA. False when
// the print failed (ierr set).
bool load_sums(const InputPrintContext& c, int& ierr) {
  const ModelSizes& z = sizcom();
  std::int32_t mscra = 0, st = 0;
  // Booked with at least one item, so a model with no nodes still asks for a valid size. From here
  // on the array has to be released on every way out, which is why there is no return before
  // ARFREE.
  ARBOOK(c.iw, "MSCRA", mscra, std::max(z.NNP, 1), "SKIP", "IN", c.lpu, st);
  if (st != 0) {
    ierr = std::abs(st);
    return false;
  }
  // The lookups follow the booking because MSCRA can be found by name only once it exists. MELMAT,
  // MATYP, TMAPA, MELGEO, MGETYP, TGEPA, MEXECC and GLOADI are handed on as found, null included;
  // a null among the others skips the print, and the function still returns true.
  const std::int32_t* meltyp = c.ia("MELTYP");
  const std::int32_t* melmat = c.ia("MELMAT");
  const std::int32_t* matyp = c.ia("MATYP");
  const double* tmapa = c.ra("TMAPA");
  const std::int32_t* melgeo = c.ia("MELGEO");
  const std::int32_t* mgetyp = c.ia("MGETYP");
  const double* tgepa = c.ra("TGEPA");
  const std::int32_t* melecc = c.ia("MELECC");
  const std::int32_t* mexecc = c.ia("MEXECC");
  const double* ecc = c.ra("ECC");
  const double* cloadi = c.ra("CLOADI");
  const double* dloadi = c.ra("DLOADI");
  const double* gloadi = c.ra("GLOADI");
  const std::int32_t* mnpc = c.ia("MNPC");
  const double* tcoord = c.ra("TCOORD");
  const std::int32_t* nboun = c.ia("NBOUN");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  const std::int32_t* mexloa = c.ia("MEXLOA");
  std::int32_t* marks = c.ia("MSCRA");
  // Kept apart from st, since ARFREE writes st afterwards and would otherwise replace the result
  // of the print.
  int status = 0;
  if (meltyp != nullptr && melecc != nullptr && ecc != nullptr && cloadi != nullptr &&
      dloadi != nullptr && mnpc != nullptr && tcoord != nullptr && nboun != nullptr &&
      mnpex != nullptr && mpmnpc != nullptr && mexloa != nullptr && marks != nullptr) {
    Pri_LoadSum(z.NEL, z.NNP, meltyp, melmat, matyp, tmapa, melgeo, mgetyp, tgepa, melecc,
                mexecc, ecc, maxcom().MXMAPR, cloadi, dloadi, gloadi, c.ip("NLDCSUse"),
                maxcom().MXGEPR, mnpc, z.NECC, tcoord, nboun, mnpex, marks, mpmnpc, mexloa,
                c.out.unit, status);
  }
  // Releases the scratch array before the status is examined, so a failed or skipped print does
  // not leave MSCRA behind for the next booking of that name.
  ARFREE(c.iw, "MSCRA", "CLEAN", c.lpu, st);
  if (status != 0) {
    ierr = std::abs(status);
    return false;
  }
  return true;
}

// The material block. False when a print failed (ierr set).
bool material_data(const InputPrintContext& c, int& ierr) {
  const ModelSizes& z = sizcom();
  const CapacityLimits& m = maxcom();
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const std::int32_t* matyp = c.ia("MATYP");
  const double* tmapa = c.ra("TMAPA");
  const double* thapa = c.ra("THAPA");
  const int lpu = c.out.unit;
  int st = 0;
  // Sets ierr and yields false in one step, so a failing print can be left with a single return. A
  // status of -3 reaches the caller as 3.
  const auto fail = [&](int status) {
    ierr = std::abs(status);
    return false;
  };
  print_material_parameters(c);
  if (mexmat != nullptr && matyp != nullptr && tmapa != nullptr && thapa != nullptr) {
    Pri_NLElast1(z.NMA, mexmat, tmapa, matyp, m.MXMAPR, lpu, st);
    Pri_NLElast2(z.NMA, mexmat, tmapa, matyp, m.MXMAPR, lpu, st);
  }
  print_hardening_parameters(c);
  if (mexmat != nullptr && matyp != nullptr && thapa != nullptr) {
    Pri_StrainMod(z.NMA, mexmat, thapa, m.MXHAPR, matyp, lpu, st);
    if (st != 0) return fail(st);
    PRITDP(z.NMA, matyp, nullptr, mexmat, 0, nullptr, nullptr, lpu, st);
  }
  print_material_curves(c);
  // NUSFRA selects between two forms when fracture is switched on: below 1 the general parameters
  // are printed, from 1 the user-defined table. With IFRASW at 0 neither appears.
  if (z.IFRASW != 0 && z.NUSFRA < 1) print_fracture_parameters(c);
  if (z.IFRASW != 0 && z.NUSFRA >= 1) {
    c.out.blank(2);
    c.out("     -----     U S E R   D E F I N E D    F R A C T U R E    -----");
    c.out.blank();
    c.out(std::string(42, ' '));
    const std::int32_t* melex = c.ia("MELEX");
    const double* tusfra = c.ra("TUSFRA");
    if (melex != nullptr && tusfra != nullptr) {
      Pri_UserFrac(z.NUSFRA, melex, tusfra, z.MXUFPR, lpu, st);
      if (st != 0) return fail(st);
    }
  }
  print_spring_characteristics(c);
  // This call and the next take c.lpu, the unit for lookup messages, because they fetch their
  // arrays themselves. The prints that receive arrays get the local lpu, which is the print unit;
  // the two must not be swapped.
  Pri_Spudcan(c.iw, c.rw, c.lpu, st);
  if (st != 0) return fail(st);
  Pri_GenMatrix(c.iw, c.rw, c.lpu, st);
  if (st != 0) return fail(st);
  print_ship_indentation(c);
  if (mexmat != nullptr && matyp != nullptr && tmapa != nullptr)
    Pri_GroutMod(z.NMA, mexmat, tmapa, m.MXMAPR, matyp, lpu, st);
  return true;
}


// The transformation-update rules of elements and nodal masses; each prints
// only when it has rows.
void model_transformations(const InputPrintContext& c) {
  // Called at every print level, including 0. The two prints are tested separately, so a missing
  // nodal mass table does not suppress the element part.
  const ModelSizes& z = sizcom();
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* meltrans = c.ia("MELTRANS");
  const std::int32_t* melso = c.ia("MELSO");
  const std::int32_t* mnpc = c.ia("MNPC");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  if (melex != nullptr && mnpex != nullptr && meltrans != nullptr && melso != nullptr &&
      mnpc != nullptr && mpmnpc != nullptr)
    print_element_transformations(z.NEL, meltrans, melex, melso, mnpex, mnpc, mpmnpc, c.out.unit);
  const std::int32_t* mlocnmas = c.ia("MLOCNMAS");
  const std::int32_t* npso = c.ia("NPSO");
  if (melex != nullptr && mnpex != nullptr && mlocnmas != nullptr && npso != nullptr)
    print_nodal_mass_transformations(z.NNP, mlocnmas, mnpex, npso, melex, c.out.unit);
}

// Lumped masses and structural damping of a dynamic analysis; the damping
// factors are the larger of the stored and the named ones.
void dynamic_mass_and_damping(const InputPrintContext& c) {
  // The mass print needs its four arrays, but the damping print below runs without them. The
  // number of masses is capped at the number of nodes: NMASNP 12 in a model of 10 nodes gives 10.
  const std::int32_t* mpmass = c.ia("MPMASS");
  const std::int32_t* npso = c.ia("NPSO");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const double* tnmass = c.ra("TNMASS");
  if (mpmass != nullptr && npso != nullptr && mnpex != nullptr && tnmass != nullptr)
    print_lumped_masses(sizcom().NNP, std::min(c.ip("NMASNP"), sizcom().NNP), mpmass, npso, mnpex,
                        tnmass, c.out.unit);
  const StepIterationState& s = step_iteration_state();
  // An absent named factor reads as 0, so a positive stored factor is then printed unchanged. With
  // 0.02 stored and 0.05 named, 0.05 is printed.
  print_structural_damping(std::max(s.C0ALFA1, c.rp("C0Alfa1")),
                           std::max(s.C0ALFA2, c.rp("C0Alfa2")), c.out.unit);
}

// The temperature-dependency curves: NDEPCY of them at level 1; at level 2
// or more also those of the next six stored entries that hold a curve.
// False when the print failed (ierr set).
bool temperature_dependencies(const InputPrintContext& c, int& ierr) {
  // Both arrays are optional: without them the section is skipped and counts as successful.
  const ModelSizes& z = sizcom();
  const std::int32_t* mexdep = c.ia("MEXDEP");
  const double* tmpdep = c.ra("TMPDEP");
  if (mexdep == nullptr || tmpdep == nullptr) return true;
  std::int32_t st = 0;
  // Number of curves that fit in both arrays. If MEXDEP has 40 items and TMPDEP 300 with MXDPPR
  // 10, the result is min(40, 30) = 30. An MXDPPR of 0 gives 0 here instead of a division by zero.
  const int stored = std::min<int>(ARSIZE(c.iw, "MEXDEP", 0, st),
                                   maxcom().MXDPPR > 0 ? ARSIZE(c.iw, "TMPDEP", 0, st) /
                                                             maxcom().MXDPPR
                                                       : 0);
  int count = std::min(z.NDEPCY, stored);
  // The extension stops at the first zero entry, so a curve behind a gap is not reached. With
  // NDEPCY 4 and 30 stored, the limit is 10; if entries 5 and 6 are set and entry 7 is zero, count
  // ends at 6. The bound is tested before mexdep is read.
  if (c.level >= 2) {
    while (count < std::min(z.NDEPCY + 6, stored) && mexdep[count] != 0) ++count;
  }
  int status = 0;
  PRIDEP(count, maxcom().MXDPPR, mexdep, tmpdep, c.out.unit, status);
  if (status != 0) {
    ierr = std::abs(status);
    return false;
  }
  return true;
}

}  // namespace

// ncnt must have room for six numbers, and all six are overwritten. Types 15, 15, 491 and 18 give
// 2, 1, 1, 0, 0, 0. An element type not listed here enters no class, so the sum can be smaller
// than nel. The last two parameters are not used.
void ELTCNT(int nel, const std::int32_t* meltyp, std::int32_t* ncnt, int, int&) {
  ncnt[0] = CNTVAL(15, meltyp, nel);
  ncnt[1] = CNTVAL(491, meltyp, nel) + CNTVAL(494, meltyp, nel);
  ncnt[2] = CNTVAL(18, meltyp, nel) + CNTVAL(48, meltyp, nel) +
            CNTVAL(49, meltyp, nel) + CNTVAL(181, meltyp, nel);
  ncnt[3] = CNTVAL(25, meltyp, nel);
  ncnt[4] = CNTVAL(24, meltyp, nel);
  ncnt[5] = CNTVAL(9, meltyp, nel);
}

// The order of the calls is the order of the listing, and two steps also prepare data for the
// analysis: the wind field types and the node values of WMILLDAT. Moving or skipping a section can
// therefore change more than the printed text.
void PRIINP(std::int32_t* iwa, double* rwa, int lpu, int nlines, int irscmb, int irsstp,
            std::span<const std::string> title, std::int32_t* idocc, int& ierr) {
  ierr = 0;
  std::int32_t lookup = 0;
  // The whole list is gone through before the status is tested, so nothing has been printed on the
  // print unit when a lookup ends the routine.
  for (std::string_view name : kEntryArrays) ARGTIP(iwa, name, lpu, lookup);
  if (lookup != 0) {
    ierr = std::abs(lookup);
    return;
  }
  InputPrintContext c;
  c.iw = iwa;
  c.rw = rwa;
  c.lpu = lpu;
  // Lines go to the unit in the unit record, while the lpu argument serves the messages of the
  // lookups. They may be different units.
  c.out = PrintLines{unitcm().LPU};
  c.level = sizcom().IPRIN1;
  const int level = c.level;
  const int nel = sizcom().NEL;

  std::array<std::int32_t, 6> ncnt{};
  int st = 0;
  // MELTYP is indispensable, because the element counts in the first block are made from it.
  // Without it the routine stops before the first heading.
  const std::int32_t* meltyp = c.ia("MELTYP");
  if (meltyp == nullptr) {
    ierr = 1;
    return;
  }
  ELTCNT(nel, meltyp, ncnt.data(), lpu, st);

  analysis_parameters(c, nlines, irscmb, irsstp, title, ncnt.data());
  if (!analysis_control(c, ierr)) return;

  // A topic print that fails ends the input print with its status.
  const auto failed = [&](void (*print)(std::int32_t*, double*, int, int&)) {
    // The parameter type picks the four-argument overload where a print has several. The result is
    // true on failure, so callers return at once, and ierr becomes positive: a status of -1 gives
    // 1.
    int status = 0;
    print(iwa, rwa, lpu, status);
    if (status == 0) return false;
    ierr = std::abs(status);
    return true;
  };

  print_imperfections(c);
  print_hinge_restrictions(c);
  // Each element has two ends, so the count is limited to 2 * nel: with 10 elements at most 20
  // rows are read from MHINLIM.
  if (c.ip("nHingLim") >= 1) {
    if (const std::int32_t* mhinlim = c.ia("MHINLIM"))
      print_hinge_limitations(std::min(c.ip("nHingLim"), 2 * nel), c.ip("iHingLim"), mhinlim,
                              c.ia("MELEX"), c.out.unit);
  }
  if (failed(Pri_Grup00)) return;
  // Node sets are printed only when all five of their arrays are found; otherwise the section is
  // left out and the listing goes on.
  if (c.ip("nNSet") >= 1) {
    const std::int32_t* mnpex = c.ia("MNPEX");
    const std::int32_t* mpmnset = c.ia("MPMNSET");
    const std::int32_t* mnset = c.ia("MNSET");
    const std::int32_t* icnset = c.ia("ICNSET");
    const std::int32_t* mexnset = c.ia("MEXNSET");
    if (mnpex != nullptr && mpmnset != nullptr && mnset != nullptr && icnset != nullptr &&
        mexnset != nullptr)
      print_node_sets(c.ip("nNSet"), mnpex, mpmnset, mnset, icnset, mexnset, c.out.unit, st);
  }

  if (level >= 1) {
    print_nodes_and_elements(c);
    const std::int32_t* melex = c.ia("MELEX");
    const std::int32_t* melso = c.ia("MELSO");
    if (const std::int32_t* melact = c.ia("MELACT"); melact && melex && melso)
      PRIACT(nel, melact, melex, melso, c.out.unit, st);
    if (const std::int32_t* melgrout = c.ia("MELGROUT"); melgrout && melex && melso)
      Pri_Grout(nel, melgrout, melex, melso, c.ia("MEXMAT"), c.out.unit, st);
  }
  // The joint prints run only when there are joints with a capacity check. If the first fails, the
  // second is not called, because of the short-circuit in the condition.
  if (level >= 1 && sizcom().NJOINT >= 1) {
    if (failed(Pri_JntOpt) || failed(Pri_JntScale)) return;
  }
  if (level >= 1) {
    print_linear_dependencies(c);
    print_local_systems(c);
  }
  model_transformations(c);
  if (level >= 1) {
    print_eccentricities(c);
    print_geometry_parameters(c);
    if (swtcom().IDYNSW >= 1) dynamic_mass_and_damping(c);
    if (!temperature_dependencies(c, ierr)) return;
  }
  // material_data runs only at level 1 or above; at level 0 the first operand ends the test and
  // the routine continues.
  if (level >= 1 && !material_data(c, ierr)) return;
  if (level >= 5) print_numbering_tables(c);
  if (level >= 2) print_load_tables(c);
  if (level >= 1) {
    if (failed(PRIEPR)) return;
    int gt = 0;
    // The number of DYNIMPCT records in the input decides this section, not a named parameter.
    // PRIDSH is called only when at least one was read.
    if (GTNOCC("DYNIMPCT", idocc, 0, gt) > 0 && failed(PRIDSH)) return;
    if (c.ip("NPDOF") >= 1 && failed(PRIPDI)) return;
    // Called without a count test, unlike its neighbours, so it is reached for every model at
    // level 1 and above.
    if (failed(Pri_WindMill)) return;
    if (c.ip("MxCoefPr") >= 1 && failed(Pri_ElmCoeff)) return;
    // Either kind of data is enough: the sum is at least 1 with one spring force record and no
    // control, or the reverse.
    if (c.ip("NSPRFORC") + c.ip("nControl") >= 1 && failed(Pri_EngCtrl)) return;
    if (c.ip("nSprDamp") >= 1 && failed(Pri_ElmDamp)) return;
    if (c.ip("nWghPack") >= 1 && failed(Pri_Weight)) return;
    if (c.ip("nMag") >= 1 && failed(Pri_Magnet)) return;
    if (c.ip("nAccFld") >= 1 && failed(Pri_AccField)) return;
    if (c.ip("nOccurs") >= 1 && failed(Pri_Occur)) return;
  }
  // Outside the level test, so it runs, and can end the input print, at level 0 too.
  if (failed(PRIWDA)) return;
  // The wind print stores the profile variants of the wind field types as
  // the height profile; without the print the same codes are stored here,
  // so that the wind loads do not depend on the print level.
  if (level < 1) normalise_wind_field_types(iwa, rwa);
  if (level >= 1) {
    const std::int32_t* melex = c.ia("MELEX");
    const std::int32_t* melso = c.ia("MELSO");
    const double* buckinfo = c.ra("BUCKINFO");
    const double* relpa = c.ra("RELPA");
    // Fewer than five values per element, or a missing name, which reads as 0, skips this print
    // without an error. RELPA is passed on without a test.
    if (melex != nullptr && melso != nullptr && buckinfo != nullptr && c.ip("MxBucInf") >= 5)
      Pri_BuckInfo(nel, melex, melso, meltyp, c.ip("MxBucInf"), buckinfo, maxcom().MXELRE, relpa,
                   c.rp("SizIndef"), c.rp("xIndfLim"), c.rp("xIndfMax"), c.out.unit, st);
    if (failed(Pri_Wind)) return;
    if (failed(Pri_IceLoad)) return;
    if (c.ip("NPILE") >= 1) {
      if (failed(PRIPIL) || failed(PRIPIL_API) || failed(Pri_PileCap)) return;
    }
    // Comes after the other load prints and is the last section that can set ierr.
    if (!load_sums(c, ierr)) return;
  }
  if (level >= 5) print_solution_data(c);
}

}  // namespace zanto
