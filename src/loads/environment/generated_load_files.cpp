// Generated load files: the governing loads of a maximum-load search with
// its table of instants, the buoyancy split off by the wave search, and the
// load history of the environmental evaluations, each written as load
// records of the structural file format of the run, with comment lines that
// the program's own reader skips.
#include "loads/environment/generated_load_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "input/file_prompts.h"
#include "loads/hydro/element_load_steps.h"
#include "loads/waves/wave_record_services.h"
#include "model/passive_load_transfer.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

// One shared table for the whole run: it is returned by reference, so writers entered by the
// driver stay set for later calls. An entry left null is caught in write_case_records before it is
// called.
LoadRecordWriters& load_record_writers() {
  static LoadRecordWriters writers;
  return writers;
}

namespace {

constexpr int kLoadFilePrefixWords = 256;
const std::string kLoadFileRule = "-----------------------------------------";

void load_file_line(int unit, std::string_view text) { unit_write_line(unit, text); }

// "#", ten blanks and a 41-character text.
void load_file_banner(int unit, std::string_view text) {
  load_file_line(unit, Edit("#").x(10).a(text, 41).str());
}

// "#", fourteen blanks and the column header of the instants.
void load_file_columns(int unit) {
  load_file_line(unit, Edit("#").x(14).a(" Time    Dir   BaseShear  Overturn_Mom").str());
}

// A row is four reals: time, base shear, overturning moment, direction. The direction is printed
// second, rounded to an integer, and the scale applies to the two loads alone: row {12.5, 3.0e6,
// 9.0e7, 45} with scale 0.001 prints 12.500, 45, 3000 and 90000, the last two in exponent form.
Edit& load_file_row_fields(Edit& e, const double* row, double scale) {
  return e.f(row[0], 10, 3).i(nint(row[3]), 6).e(scale * row[1], 12, 3).e(scale * row[2], 12, 3);
}

// The result prefix followed by the suffix, trimmed; empty when the prefix
// cannot be read.
std::string load_file_name(ModelArrays& m, std::string_view suffix) {
  const std::int32_t* icrpre = m.I("ICRPRE");
  if (icrpre == nullptr) return {};
  std::string prefix(kLoadFilePrefixWords, ' ');
  int st = 0;
  INT2CH(prefix, icrpre, kLoadFilePrefixWords, m.lpu(), st);
  if (st != 0) return {};
  // For a prefix of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // string is erased and the file name is just the suffix.
  prefix.erase(prefix.find_last_not_of(' ') + 1);
  return prefix + std::string(suffix);
}

// Returns the name as well, since callers show it on the terminal. False means that no name could
// be formed or that the open failed; callers then return without closing the unit.
bool open_load_file(ModelArrays& m, std::string_view suffix, int unit, std::string& name) {
  name = load_file_name(m, suffix);
  if (name.empty()) return false;
  int st = 0;
  OPNNAM(name, unit, 0, st);
  return st == 0;
}

// Writes the element (E, six per element) and nodal (R, six per node) loads
// of one load case with the external number lc: BEAMLOAD / NODELOAD records
// in format 1, BELOAD1 / BNLOAD in format 2; elements and nodes as asked,
// nodes first when nodes_first. The record writers come from the driver.
bool write_case_records(ModelArrays& m, int format, int lc, const double* R, const double* E,
                        bool elements, bool nodes, bool nodes_first, int unit) {
  const LoadRecordWriters& w = load_record_writers();
  const int nnp = sizcom().NNP, nel = sizcom().NEL;
  const int lpu = m.lpu();
  // Scratch for the record writers, looked up but not booked here. Load_Write books it just
  // before; the search and buoyancy files need it to exist already. In format 2 its contents are
  // overwritten with node numbers.
  std::int32_t* msort = m.I("MSORT");
  if (msort == nullptr) return false;
  const std::int32_t lcs[1] = {lc};
  int st = 0;
  const auto write_elements = [&] {
    if (format == 1) {
      // The comma expression reports, sets the status and ends in void(), which lets a lambda
      // without a result do all three in one return. The status is captured by reference and stops
      // the remaining block below.
      if (w.UWRBLO == nullptr) return report_unavailable("UWRBLO", lpu), st = -1, void();
      const std::int32_t* melex = m.I("MELEX");
      const std::int32_t* meltyp = m.I("MELTYP");
      if (melex == nullptr || meltyp == nullptr) return st = -1, void();
      w.UWRBLO(nel, 1, melex, lcs, meltyp, E, msort, unit, st);
    } else {
      if (w.MRLWBL == nullptr) return report_unavailable("MRLWBL", lpu), st = -1, void();
      // The format 2 writers hand back no status, so in that format a failure here comes from a
      // missing writer.
      w.MRLWBL(E, lcs, nel, 1, unit);
    }
  };
  const auto write_nodes = [&] {
    if (format == 1) {
      if (w.UWRNLO == nullptr) return report_unavailable("UWRNLO", lpu), st = -1, void();
      const std::int32_t* mnpex = m.I("MNPEX");
      if (mnpex == nullptr) return st = -1, void();
      w.UWRNLO(nnp, 1, mnpex, lcs, R, msort, unit, st);
    } else {
      if (w.MRLWNL == nullptr) return report_unavailable("MRLWNL", lpu), st = -1, void();
      // Nodes of the interface format carry their internal numbers.
      for (int i = 0; i < nnp; ++i) msort[i] = i + 1;
      w.MRLWNL(R, lcs, msort, nnp, 1, unit);
    }
  };
  // At most one of the two node calls runs, chosen by nodes_first. Each later block needs status
  // 0, so a failure in the first block keeps the second from being written.
  if (nodes_first && nodes) write_nodes();
  if (st == 0 && elements) write_elements();
  if (st == 0 && nodes && !nodes_first) write_nodes();
  return st == 0;
}

// Closes a written file and, when its records went out, says so on the
// terminal unit.
bool finish_load_file(int unit, int lto, bool ok) {
  // Closes before looking at ok, so the unit is free again after a failed write too. The result is
  // handed back so that callers can chain their own error report to it.
  unit_close(unit);
  if (!ok) return false;
  unit_write_line(lto, " Writing Completed ");
  unit_write_line(lto, "");
  unit_write_line(lto, "");
  return true;
}

}  // namespace

// A switch of 1 or 2 forces the format. With another value, such as the 0 passed by the buoyancy
// and history files, the input format parameters decide: format 1 if either is 1, else format 2.
int generated_file_format(std::int32_t* iwa, double* rwa, int sw, int lpu) {
  if (sw == 1 || sw == 2) return sw;
  ModelArrays m(iwa, rwa, lpu);
  return m.get("INPUFO") == 1 || m.get("INPQAF") == 1 ? 1 : 2;
}

// Writes the header with its table of instants first, then the load records of the governing
// instant. rows holds nrows groups of four reals, and governing is a 1-based row number that must
// lie in 1..nrows, as it is used unchecked.
bool write_search_load_file(std::int32_t* iwa, double* rwa, const SearchLoadFile& f,
                            const double* rows, int nrows, int governing, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const int unit = m.get("LPULOA");
  const int lto = m.get("LTO");
  // Lowers the status by one instead of setting it, so a status of 0 becomes -1. Returning false
  // lets it serve both as a return value and behind || at the end.
  const auto fail = [&] {
    write_error_in(lpu, f.routine, ErrorInLayout{.empty_line_before = true});
    ierr -= 1;
    return false;
  };
  std::string name;
  if (!open_load_file(m, f.suffix, unit, name)) return fail();
  // The wave table goes into the file ahead of a marker, is read back and
  // kept as comment lines of the header.
  std::vector<std::string> kept;
  if (f.positions != nullptr) {
    int st = 0;
    PriWDa_2(f.nrec, f.positions, f.walopr, f.lc, 1, unit, st);
    if (st != 0) {
      // This exit does not pass through finish_load_file, so the unit has to be closed here.
      unit_close(unit);
      return fail();
    }
    load_file_line(unit, "Zorbu");
    load_file_line(unit, "#    ");
    unit_rewind(unit);
    std::string line;
    // Ends at the marker or when the read returns a negative value. A line shorter than five
    // characters is no problem: compare from position 0 just finds it unequal.
    while (unit_read_line(unit, line, 80) >= 0 && line.compare(0, 5, "Zorbu") != 0) {
      kept.push_back(line);
    }
    // The second rewind puts the header at the top of the file, in place of the raw table that has
    // just been read into memory.
    unit_rewind(unit);
  }
  load_file_line(unit, "#");
  load_file_banner(unit, kLoadFileRule);
  load_file_banner(unit, " Loads are generated with following data:");
  load_file_banner(unit, kLoadFileRule);
  load_file_line(unit, "#");
  // The leading # takes one column, so 79 characters of the table line keep the result within 80.
  for (const std::string& line : kept) load_file_line(unit, "#" + line.substr(0, 79));
  load_file_banner(unit, " ");
  load_file_banner(unit, kLoadFileRule);
  load_file_line(unit,
                 Edit("#").x(10).a(" Results from the ").i(nrows, 3).a(" instants :").str());
  load_file_banner(unit, kLoadFileRule);
  load_file_banner(unit, " ");
  load_file_columns(unit);
  for (int i = 0; i < nrows; ++i) {
    Edit row("#");
    row.x(10);
    load_file_line(unit, load_file_row_fields(row, rows + 4 * i, f.scale).str());
  }
  load_file_banner(unit, " ");
  load_file_banner(unit, kLoadFileRule);
  load_file_banner(unit, f.criterion == 1 ? "    Selected Maximum Base Shear          "
                                          : " Selected Maximum Overturning Moment     ");
  load_file_banner(unit, "           Calculated by                 ");
  load_file_banner(unit, "             Z A N T O                   ");
  load_file_banner(unit, kLoadFileRule);
  load_file_banner(unit, " ");
  load_file_columns(unit);
  // The 8 characters of this label and 3 blanks make 11 columns, the same as # and 10 blanks in
  // the rows above, so the figures line up. With governing 3 the row starts at rows[8].
  Edit max("#  Max: ");
  max.x(3);
  load_file_line(unit, load_file_row_fields(max, rows + 4 * (governing - 1), f.scale).str());
  for (int i = 0; i < 4; ++i) load_file_banner(unit, " ");
  unit_write_line(lto, "");
  unit_write_line(lto, std::string(f.announce) + name);
  const bool ok = write_case_records(m, f.format, f.lc, f.R, f.E, true, true, false, unit);
  return finish_load_file(unit, lto, ok) || fail();
}

// The buoyancy total and its centre are read from named parameters, which must be set before the
// call. Errors are reported under the name NewBuoy00.
bool write_buoyancy_load_file(std::int32_t* iwa, double* rwa, const double* R, const double* E,
                              int lc, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const int unit = m.get("LPULOA");
  const int lto = m.get("LTO");
  const auto fail = [&] {
    write_error_in(lpu, "NewBuoy00", ErrorInLayout{.empty_line_before = true});
    ierr -= 1;
    return false;
  };
  std::string name;
  if (!open_load_file(m, "_buoy_load.fem", unit, name)) return fail();
  unit_write_line(lto, "");
  unit_write_line(lto, " Writing Buoyancy Load to File :   " + name);
  static constexpr std::string_view kBox[] = {
      " ",
      "***********************************",
      "*        Total Buoyancy Load      *",
      "*            calculated           *",
      "*                by               *",
      "*            Z A N T O            *",
      "*                                 *",
      "*      Includes:                  *",
      "*                                 *",
      "*  Buoyancy                 (pos) *",
      "*  Weight of entrapped water(neg) *",
      "*  Weight of marine growth  (neg) *",
      "*                                 *",
      "*  NOTE                           *",
      "*  Flooded elements and/or        *",
      "*  elements with marine growth    *",
      "*  in air get negative \"buoyancy\" *",
      "*                                 *",
      "***********************************",
      " "};
  for (std::string_view text : kBox) load_file_line(unit, Edit("#").x(21).a(text).str());
  load_file_line(unit, "#");
  load_file_line(unit,
                 Edit("#").x(20).a("  Total Buoyancy Force:").e(m.getr("BUOYFORT"), 12, 3).str());
  load_file_line(unit,
                 Edit("#").x(20).a("  COB X-Coordinate    :").f(m.getr("COBabsX"), 12, 3).str());
  load_file_line(unit,
                 Edit("#").x(20).a("  COB Y-Coordinate    :").f(m.getr("COBabsY"), 12, 3).str());
  load_file_line(unit,
                 Edit("#").x(20).a("  COB Z-Coordinate    :").f(m.getr("COBabsZ"), 12, 3).str());
  load_file_line(unit, "#");
  const int format = generated_file_format(iwa, rwa, 0, lpu);
  // Nodal records go out in format 1 alone, ahead of the element records; format 2 gets element
  // records only.
  const bool ok = write_case_records(m, format, lc, R, E, true, format == 1, true, unit);
  return finish_load_file(unit, lto, ok) || fail();
}

// Appends one load case to the history file per call. The call with first equal to 1 opens the
// file and writes its title box; the unit is not closed here, so later calls continue on it and
// depend on that first call.
void Load_Write(std::int32_t* iwa, double* rwa, const double* rinc, const double* dinc, int nnp,
                int nel, double time, int first, int coupling, int governing, int lpu,
                int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const auto fail = [&] {
    write_error_in(lpu, "Load_Write", ErrorInLayout{.empty_line_before = true});
    ierr -= 1;
  };
  // Room for six words per element or node, whichever are more; the 1 keeps the size above zero
  // for an empty model.
  const int words = 6 * std::max({nel, nnp, 1});
  if (!m.book("MSORT", words, "SCRA", "IN")) return fail();
  const int lc_wav = m.get("LC_WAV");
  const int total = m.get("IWLTOT");
  const int unit = m.get("LPULOA");
  const int format = generated_file_format(iwa, rwa, 0, lpu);
  const int ndl2nl = m.get("NDL2NL");
  const int panel_buoyancy = m.get("iPanBuFo");
  // The sign of LC_WAV is dropped for the external number: -5 is written as load case 5, and 6 is
  // stored for the next call.
  const int lc = std::abs(lc_wav);
  const auto release = [&] { m.release("MSORT", "NOCLEAN"); };
  if (first == 1) {
    std::string name;
    // Once MSORT is booked, each way out releases it, here before the error is reported.
    if (!open_load_file(m, "_wave_load.fem", unit, name)) return release(), fail();
    const std::string_view kind =
        total == 0 ? "**  Incremental Wave Load  **" : "**     Total    Wave Load  **";
    for (std::string_view text :
         {std::string_view(" "), std::string_view("*****************************"), kind,
          std::string_view("**       calculated        **"),
          std::string_view("**           by            **"),
          std::string_view("**       Z A N T O         **"),
          std::string_view("*****************************"), std::string_view(" ")}) {
      load_file_line(unit, Edit("#").x(23).a(text).str());
    }
  }
  load_file_line(unit, "'");
  load_file_line(unit, "'");
  load_file_line(unit, "'              load case   time");
  // This record ties the load case number to its time, ahead of the loads of that case.
  load_file_line(unit, Edit(" LCASETIM   ").i(lc, 8).f(time, 12, 3).str());
  load_file_line(unit, "'");
  bool ok = true;
  if (total == 0) {
    // Nodal increments are written if at least one of these four settings calls for them and the
    // format is 1; otherwise the case consists of element records.
    const bool nodes = format == 1 && (panel_buoyancy > 0 || ndl2nl > 0 || governing == 6 ||
                                       coupling != 0);
    ok = write_case_records(m, format, lc, rinc, dinc, true, nodes, false, unit);
  } else {
    // The totals of the evaluation, with the loads of passive members moved
    // to their nodes.
    if (!m.book("TSCRA2", 6 * nel + 6 * nnp, "SCRA", "RE")) return release(), fail();
    double* scratch = m.R("TSCRA2");
    const double* waloto = m.R("WALOTO");
    ok = scratch != nullptr && waloto != nullptr;
    if (ok) {
      // Clears both parts because the copy below fills just the element part; without this the
      // nodal part would start from old scratch contents. Working on a copy leaves WALOTO
      // unchanged.
      std::fill_n(scratch, 6 * nel + 6 * nnp, 0.0);
      // WALOTO holds the element intensities first, then the nodal totals.
      std::copy_n(waloto, 6 * nel, scratch);
      // Same layout as WALOTO: with 10 elements and 8 nodes the area has 108 reals, and the nodal
      // part starts at index 60.
      double* nodal = scratch + 6 * nel;
      if (ndl2nl > 0) {
        const std::int32_t* melecc = m.I("MELECC");
        const std::int32_t* mdl2nl = m.I("MDL2NL");
        const std::int32_t* meltyp = m.I("MELTYP");
        const std::int32_t* mnpc = m.I("MNPC");
        const std::int32_t* mpmnpc = m.I("MPMNPC");
        const double* tcoord = m.R("TCOORD");
        const double* ecc = m.R("ECC");
        int st = 0;
        // One check covers the seven lookups above, so NSTLOA is not called with an array that was
        // not found; the case then counts as failed.
        if (m.ok()) {
          NSTLOA(nel, nnp, 1, ndl2nl, melecc, mdl2nl, meltyp, mnpc, mpmnpc, tcoord, ecc, scratch,
                 nodal, 0, lpu, st);
        }
        ok = st == 0 && m.ok();
      }
      const bool nodes = format == 1 && (ndl2nl > 0 || governing == 6 || panel_buoyancy > 0 ||
                                         coupling != 0);
      if (ok && nodes) {
        if (governing == 6) std::copy_n(waloto + 6 * nel, 6 * nnp, nodal);
        // NBOUN is optional: ok is already settled, so without it the nodal loads are written as
        // they stand.
        if (const std::int32_t* nboun = m.I("NBOUN")) Loa_ZeroFix(nnp, nodal, nboun);
      }
      ok = ok && write_case_records(m, format, lc, nodal, scratch, true, nodes, false, unit);
    }
    // Reached after a failed transfer or write as well, so the scratch area is given back either
    // way.
    m.release("TSCRA2", "NOCLEAN");
  }
  // The number advances even if writing this case failed, but not on the early returns above.
  m.put("LC_WAV", lc + 1);
  release();
  if (!ok) fail();
}

}  // namespace zanto
