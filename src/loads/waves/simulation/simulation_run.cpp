// Wave-simulation run of the irregular-wave table.
#include "loads/waves/simulation/simulation_run.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "input/record_readers.h"
#include "loads/waves/simulation/simulation_dispatcher.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The package's parameters as the last set-up read them.
struct WavkinParams {
  // The initial values repeat the defaults of WavKin_Input, but wavkin_setup overwrites nearly all
  // of them. Only parsur[1] and parsur[2] have no counterpart in the store and stay 0.
  int iamp = 0, iexcod = 6, itd = 0, its = 1, nd = 100, ninp = 0, np = 1024, nw = 500;
  int iopadd[3] = {0, 0, 0};
  int isow = 0, isurch = 0, iwacur = 0, nspcp = 0, ntsno = 1;
  float dep = 100, dt = 0.5f, expon = 2, fhigh = 0.5f, flow = 0.03f, pm = 0, theta = 0;
  float dia = 1, seacor = 1, surcur = 0, surlev = 0, zcut = 100;
  float parsur[3] = {0, 0, 0};
};

// One instance serves the whole process. A mode 2 or 3 request therefore works with the values of
// the latest mode 1 call, and a change in the store has no effect on them until set-up runs again.
WavkinParams& wavkin_params() {
  static WavkinParams p;
  return p;
}

// Turns the 1-based word position of a named array into a float pointer into the same memory. On
// failure it sets ierr to -1 and returns null; on success it leaves ierr alone, so a caller can
// make several lookups and test ierr once.
float* sp_array(std::int32_t* iwa, const char* name, int& ierr) {
  std::int32_t e = 0;
  const std::int32_t pos = ARGTIP(iwa, name, kUnitPrint, e);
  if (pos <= 0 || e != 0) {
    ierr = -1;
    return nullptr;
  }
  return reinterpret_cast<float*>(iwa + (pos - 1));
}

// Like sp_array, this touches ierr only on failure, so an earlier error survives a later
// successful lookup.
std::int32_t* store_of(std::int32_t* iwa, int& ierr) {
  std::int32_t e = 0;
  std::int32_t* s = int_array_at(iwa, "MSTRU", kUnitPrint, e);
  if (s == nullptr || e != 0) ierr = -1;
  return s;
}

// The order is fixed by dependencies: AUXS is filled from the store, the parameters are read, NP
// and NINP then size the scratch arrays, and W comes last because it takes what is left. The store
// must hold its final values before this call. nwork is an output.
int wavkin_setup(std::int32_t* iwa, int& nwork) {
  WavkinParams& p = wavkin_params();
  int ierr = 0;
  std::int32_t* st = store_of(iwa, ierr);
  if (st == nullptr) return -1;
  std::int32_t pos = 0, e = 0;
  ARBOOK(iwa, "AUXS", pos, 1000, "STRU", "SP", kUnitPrint, e);
  if (e != 0) return -1;
  // The store and AUXS are looked up after the booking, so no pointer is carried across it.
  st = store_of(iwa, ierr);
  float* auxs = sp_array(iwa, "AUXS", ierr);
  if (ierr != 0) return -1;
  int mk = 0;
  WavKin_Mk_Auxs(auxs, st, kUnitPrint, mk);
  if (mk != 0) return -1;
  // Both readers report into the same ierr, which is tested once after the whole block of reads.
  auto gi = [&](const char* n) { return GTSTRU(st, n, kUnitPrint, ierr); };
  auto gr = [&](const char* n) { return static_cast<float>(GTTSTR(st, n, kUnitPrint, ierr)); };
  p.iamp = gi("IAMP");
  p.iexcod = gi("IEXCOD");
  p.itd = gi("ITD");
  p.its = gi("ITS");
  p.nd = gi("ND");
  p.ninp = gi("NINP");
  p.np = gi("NP");
  p.nw = gi("NW");
  // SIMKIN takes these three switches as one array, so their order here is part of the call.
  p.iopadd[0] = gi("IOPADD");
  p.iopadd[1] = gi("IMCFCM");
  p.iopadd[2] = gi("ILOAD");
  p.isow = gi("ISOW");
  p.isurch = gi("ISURCH");
  p.iwacur = gi("IWACUR");
  p.nspcp = gi("NSPCP");
  p.ntsno = gi("NTSNO");
  p.dep = gr("DEP");
  p.dt = gr("DT");
  p.expon = gr("EXPON");
  p.fhigh = gr("FHIGH");
  p.flow = gr("FLOW");
  p.pm = gr("PM");
  p.theta = gr("THETA");
  p.dia = gr("DIA");
  p.parsur[0] = gr("PARSUR");
  p.seacor = gr("SEACOR");
  p.surcur = gr("SURCUR");
  p.surlev = gr("SURLEV");
  p.zcut = gr("ZCUT");
  // NP sizes the columns of SCRTCH and the time loop, so a value below 1 ends the set-up before
  // anything is booked with it.
  if (ierr != 0 || p.np < 1) return -1;
  ARBOOK(iwa, "COORD", pos, 3, "SCRA", "SP", kUnitPrint, e);
  ARBOOK(iwa, "SINP", pos, p.ninp, "SCRA", "SP", kUnitPrint, e);
  ARBOOK(iwa, "WINP", pos, p.ninp, "SCRA", "SP", kUnitPrint, e);
  // Eight columns of NP + 1 rows: time, elevation, three velocities, three accelerations. Column c
  // starts at offset (c - 1) * (NP + 1). With NP = 1024 that is 8200 words, and column 3 starts at
  // 2050.
  ARBOOK(iwa, "SCRTCH", pos, 8 * (p.np + 1), "SCRA", "SP", kUnitPrint, e);
  if (e != 0) return -1;
  ARZERO(iwa, "SCRTCH", kUnitPrint, e);
  // W is sized from the free words, so any array booked earlier makes it smaller, and 10 000 words
  // stay free for later bookings. With 50 000 words free W gets 40 000; with 10 000 or fewer the
  // set-up fails.
  nwork = ARFREW(iwa) - 10000;
  if (nwork < 1) return -1;
  ARBOOK(iwa, "W", pos, nwork, "SCRA", "SP", kUnitPrint, e);
  if (e != 0) return -1;
  float* scr = sp_array(iwa, "SCRTCH", ierr);
  if (ierr != 0) return -1;
  float t = 0.0f;
  // Column 1 receives the times 0, DT, 2 DT and so on by repeated addition. Only NP of the NP + 1
  // rows are filled; the last keeps the zero from ARZERO.
  for (int k = 0; k < p.np; ++k) {
    scr[k] = t;
    t += p.dt;
  }
  return 0;
}

// The requests of mode 2 (velocities, then accelerations) or mode 3 (the
// elevation) at the point of the store.
int wavkin_point(std::int32_t* iwa, int nwork, int mode) {
  // These are the values cached by the last set-up. Only the seed and the coordinates are read
  // afresh from the store, so the point can change between calls without a new set-up.
  WavkinParams& p = wavkin_params();
  int ierr = 0;
  std::int32_t* st = store_of(iwa, ierr);
  if (st == nullptr) return -1;
  std::int32_t iran = GTSTRU(st, "IRAN", kUnitPrint, ierr);
  // The simulation gets z relative to the surface level: with SURLEV = 2, a stored Z_Coord of -10
  // becomes -12, and a point stored at SURLEV itself becomes 0.
  float coord[3] = {static_cast<float>(GTTSTR(st, "X_Coord", kUnitPrint, ierr)),
                    static_cast<float>(GTTSTR(st, "Y_Coord", kUnitPrint, ierr)),
                    static_cast<float>(GTTSTR(st, "Z_Coord", kUnitPrint, ierr)) - p.surlev};
  float* c = sp_array(iwa, "COORD", ierr);
  float* w = sp_array(iwa, "W", ierr);
  float* auxs = sp_array(iwa, "AUXS", ierr);
  float* scr = sp_array(iwa, "SCRTCH", ierr);
  float* sinp = sp_array(iwa, "SINP", ierr);
  float* winp = sp_array(iwa, "WINP", ierr);
  if (ierr != 0) return -1;
  std::copy(coord, coord + 3, c);
  int status = 0;
  // Runs one SIMKIN request and files its series in a 1-based column of SCRTCH. ik selects the
  // quantity (1 elevation, 2 velocity, 3 acceleration) and ic the component.
  auto request = [&](int ik, int ic, int column) {
    int isurf = 0;
    // The store holds a single surface current value, which becomes the first component; the other
    // two are zero.
    const float surcur[3] = {p.surcur, 0.0f, 0.0f};
    SIMKIN(w, nwork, p.np, p.dt, p.iexcod, p.its, p.nw, p.flow, p.fhigh, auxs, p.itd, p.nd,
           p.expon, p.theta, c, p.dep, ic, ik, sinp, winp, p.ninp, iran, p.iamp, p.pm, isurf,
           kUnitPrint, status, p.iwacur, surcur, p.nspcp, p.ntsno, p.dia, p.iopadd, p.isurch,
           p.parsur, p.seacor, p.zcut, p.isow);
    // For the elevation the series begins at the 1-based position isurf inside W; for the other
    // quantities it begins at the start of W. It has to be copied out now, because the next
    // request uses W again.
    const float* from = ik == 1 ? w + (isurf - 1) : w;
    std::copy(from, from + p.np, scr + (column - 1) * (p.np + 1));
  };
  if (mode == 2) {
    // Components 1 to 3 land in columns 3 to 5 for velocity and 6 to 8 for acceleration, the order
    // in which LoaI07b1 reads them back.
    for (int ic = 1; ic <= 3; ++ic) request(2, ic, 2 + ic);
    for (int ic = 1; ic <= 3; ++ic) request(3, ic, 5 + ic);
  } else {
    request(1, 1, 2);
  }
  return status;
}

// z is the level before SURLEV is taken off; wavkin_point does that subtraction, so callers must
// not do it themselves.
void put_coord(std::int32_t* store, double x, double y, double z, int& ierr) {
  PTTSTR(store, "X_Coord", x, kUnitPrint, ierr);
  PTTSTR(store, "Y_Coord", y, kUnitPrint, ierr);
  PTTSTR(store, "Z_Coord", z, kUnitPrint, ierr);
}

// Sets status outright, whereas the helpers of the run count it down by one.
void run_failed(int lpu, int& status) {
  write_error_in(lpu, "LoaI07b");
  status = -1;
}

}  // namespace

// Defaults go in first and file records after them, so a record replaces a default and the last of
// several records with one name wins. HS, TP and IRAN have no default here, so values stored
// beforehand survive unless the file names them.
void WavKin_Input(std::int32_t* store, int lunit, int lpu, int& status) {
  int ierr = 0;
  const std::array<std::pair<const char*, int>, 21> ints = {{{"IAMP", 0},   {"IDIR", 1},
                                                             {"IKIN", 1},   {"IOU", 0},
                                                             {"IEXCOD", 6}, {"ITD", 0},
                                                             {"ITS", 1},    {"ND", 100},
                                                             {"NINP", 0},   {"NP", 1024},
                                                             {"NW", 500},   {"NWORK", 1234567},
                                                             {"ILOAD", 0},  {"IMCFCM", 0},
                                                             {"IOPADD", 0}, {"ISOW", 0},
                                                             {"ISURCH", 0}, {"ISURF", 0},
                                                             {"IWACUR", 0}, {"NSPCP", 0},
                                                             {"NTSNO", 1}}};
  for (const auto& [name, v] : ints) PTSTRU(store, name, v, lpu, ierr);
  const std::array<std::pair<const char*, double>, 16> reals = {
      {{"DEP", 100.0},   {"DT", 0.5},      {"EXPON", 2.0},   {"FHIGH", 0.5},  {"FLOW", 0.03},
       {"PM", 0.0},      {"THETA", 0.0},   {"X_Coord", 0.0}, {"Y_Coord", 0.0}, {"Z_Coord", 0.0},
       {"DIA", 1.0},     {"PARSUR", 0.0},  {"SEACOR", 1.0},  {"SURCUR", 0.0},  {"SURLEV", 0.0},
       {"ZCUT", 100.0}}};
  for (const auto& [name, v] : reals) PTTSTR(store, name, v, lpu, ierr);
  // Without a unit, or after a failed default, the file is not read at all.
  if (ierr == 0 && lunit >= 1) {
    INIFII(lunit, lpu, ierr);
    std::vector<int> itype(20);
    std::vector<double> rval(20);
    std::vector<std::string> cval(20, std::string(16, ' '));
    while (ierr == 0) {
      int npar = 0;
      RDMIX(npar, itype, rval, cval, lunit, lpu, ierr);
      // A negative item count ends the reading without counting as an error; a nonzero ierr ends
      // it and is reported below.
      if (npar < 0 || ierr != 0) break;
      // A usable record has an item of type 3, whose text is the name, followed by one of type 1
      // or 2, whose number is the value. Other records are skipped without a message.
      if (npar < 2 || itype[0] != 3 || (itype[1] != 1 && itype[1] != 2)) continue;
      std::string name = cval[0].substr(0, 8);
      while (!name.empty() && name.back() == ' ') name.pop_back();
      for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (name.empty()) continue;
      // The first letter decides how the value is stored. An integer name gets the nearest whole
      // number, so "NW 499.6" stores 500, while "DT 0.25" is stored as a real.
      if (name[0] >= 'I' && name[0] <= 'N') {
        PTSTRU(store, name, static_cast<int>(std::lround(rval[1])), lpu, ierr);
      } else {
        PTTSTR(store, name, rval[1], lpu, ierr);
      }
    }
  }
  if (ierr != 0) {
    write_error_in(lpu, " WavKin_Input");
    status -= 1;
  }
}

// nwork is written in mode 1 and read in the others, where it must be the size of the booked W.
// Any mode other than 1 goes to wavkin_point, which treats everything except 2 as an elevation
// request.
int WAVKIN(std::int32_t* iwa, double* /*rwa*/, int& nwork, int mode) {
  if (mode == 1) {
    if (wavkin_setup(iwa, nwork) != 0) {
      ErrorInLayout layout;
      layout.width = 8;
      write_error_in(kUnitPrint, "WAVKIN", layout);
      return -1;
    }
    return 0;
  }
  return wavkin_point(iwa, nwork, mode);
}

void LoaI07b1(int j, int p, std::int32_t* store, int nwkstep, const float* cooirr,
              std::int32_t* iwa, double* rwa, float /*surlev*/, int lpu, int& status) {
  int ierr = 0;
  // Coordinates lie in triples, so point 3 starts at cooirr[6].
  const float* c = cooirr + 3 * (p - 1);
  put_coord(store, c[0], c[1], c[2], ierr);
  std::int32_t e = 0;
  // The size of W is asked from the array set, so this routine does not depend on the nwork that
  // set-up returned.
  int nwork = ARSIZE(iwa, "W", kUnitPrint, e);
  const int st = ierr == 0 ? WAVKIN(iwa, rwa, nwork, 2) : -1;
  float* scr = sp_array(iwa, "SCRTCH", ierr);
  float* scra = sp_array(iwa, "SCRA", ierr);
  if (st != 0 || ierr != 0) {
    write_error_in(lpu, " LoaI07b1");
    status -= 1;
    return;
  }
  const int rows = wavkin_params().np + 1;
  // SCRA runs fastest over the six quantities, then over time steps, then over points: with
  // nwkstep = 100, the first value of point 2 is at index 600. In SCRTCH, i = 1 reads offset 2 *
  // rows, which is column 3. nwkstep must not exceed NP; LoaI07b sets the two equal.
  for (int k = 1; k <= nwkstep; ++k) {
    for (int i = 1; i <= 6; ++i) {
      scra[(i - 1) + 6 * (k - 1) + 6 * nwkstep * (j - 1)] = scr[(i + 1) * rows + (k - 1)];
    }
  }
}

void LoaI07b2(int j, std::int32_t* store, int nwkstep, std::int32_t* iwa, double* rwa,
              float surlev, float x, float y, int lpu, int& status) {
  int ierr = 0;
  // Storing the surface level as z makes the depth coordinate 0 once wavkin_point has subtracted
  // SURLEV.
  put_coord(store, x, y, surlev, ierr);
  std::int32_t e = 0;
  int nwork = ARSIZE(iwa, "W", kUnitPrint, e);
  const int st = ierr == 0 ? WAVKIN(iwa, rwa, nwork, 3) : -1;
  float* scr = sp_array(iwa, "SCRTCH", ierr);
  float* elv = sp_array(iwa, "ELVSCR", ierr);
  if (st != 0 || ierr != 0) {
    write_error_in(lpu, " LoaI07b2");
    status -= 1;
    return;
  }
  const int rows = wavkin_params().np + 1;
  // Offset rows is the start of column 2, the elevation. Each node fills its own block of nwkstep
  // values in ELVSCR.
  for (int k = 1; k <= nwkstep; ++k) elv[(k - 1) + nwkstep * (j - 1)] = scr[rows + (k - 1)];
}

void LoaI07b(std::int32_t* iwa, double* rwa, const std::int32_t* icrpre, int iprompt,
             int mxwavsto, int niptot, int niploc, int nwkstep, float wavh, float wavper,
             float phase, float dt, float wavdir, float surlev, float depth, int& nrec,
             const float* wavdat, const float* cooirr, int ngrid, int& ngridloc,
             const float* centre, int lwave1, int lpu, int& status) {
  status = 0;
  nrec = 0;
  // Points in records of NipLoc: without room for one point a record the
  // pass could not advance.
  if (niptot > 0 && niploc < 1) {
    run_failed(lpu, status);
    return;
  }
  std::int32_t pos = 0, e = 0;
  ARBOOK(iwa, "MSTRU", pos, 310, "STRU", "IN", lpu, e);
  // With no points niploc may be zero or negative; the maximum keeps the requested length from
  // going below zero.
  ARBOOK(iwa, "SCRA", pos, 6 * nwkstep * std::max(niploc, 0), "POST", "SP", lpu, e);
  // The grid records follow from the number of point records. A results-
  // file array cannot be released and booked again larger, so ELVSCR gets
  // its grid-pass length now.
  const int nrec_planned = (niptot > 0 && niploc > 0) ? (niptot + niploc - 1) / niploc : 1;
  // The extra node makes the planned number of records sufficient whatever the remainder. With 25
  // points at 10 a record there are 3 records; 100 nodes then give 100 / 3 + 1 = 34 a record, and
  // 3 * 34 = 102 covers them.
  ngridloc = ngrid / nrec_planned + 1;
  ARBOOK(iwa, "ELVSCR", pos, nwkstep * ngridloc, "POST", "SP", lpu, e);
  int ierr = e;
  std::int32_t* st = store_of(iwa, ierr);
  if (ierr != 0) {
    run_failed(lpu, status);
    return;
  }
  STROPN(st, 310, 1, 1, lpu, ierr);
  PTTSTR(st, "HS", wavh, lpu, ierr);
  PTTSTR(st, "TP", wavper, lpu, ierr);
  // The phase serves as the random seed, cut to whole thousandths: 1.2345 gives 1234. Equal phases
  // therefore give equal seeds.
  PTSTRU(st, "IRAN", static_cast<int>(1000.0f * phase), lpu, ierr);
  int lunit = 0;
  if (iprompt == 1) {
    unit_write_prompt(kUnitTerminalOut, "Give IrrWave Input File Name      :  ");
    std::string answer;
    unit_read_line(kUnitTerminalIn, answer, 256);
    while (!answer.empty() && answer.back() == ' ') answer.pop_back();
    const std::size_t first = answer.find_first_not_of(' ');
    // A blank answer leaves lunit at 0, so the run goes on with the defaults alone.
    if (first != std::string::npos) {
      OpenSpec spec;
      spec.file = answer.substr(first);
      spec.status = OpenStatus::Unknown;
      if (unit_open(lwave1, spec) != 0) {
        run_failed(lpu, status);
        return;
      }
      lunit = lwave1;
    }
  }
  int in_status = 0;
  WavKin_Input(st, lunit, lpu, in_status);
  // The parameter file borrows unit lwave1, which must be free again before the temporary file is
  // opened on it.
  if (lunit > 0) unit_close(lwave1);
  if (in_status != 0 || ierr != 0) {
    run_failed(lpu, status);
    return;
  }
  // Written after WavKin_Input on purpose: the arguments of the run replace both the defaults and
  // whatever the parameter file gave for these five names. NP must equal nwkstep for the copies
  // out of SCRTCH.
  PTSTRU(st, "NP", nwkstep, lpu, ierr);
  PTTSTR(st, "DEP", depth, lpu, ierr);
  PTTSTR(st, "DT", dt, lpu, ierr);
  PTTSTR(st, "THETA", wavdir, lpu, ierr);
  PTTSTR(st, "SURLEV", surlev, lpu, ierr);
  int nwork = 0;
  if (ierr != 0 || WAVKIN(iwa, rwa, nwork, 1) != 0) {
    run_failed(lpu, status);
    return;
  }

  std::string prefix(255, ' ');
  INT2CH(prefix, icrpre, 255, lpu, ierr);
  while (!prefix.empty() && prefix.back() == ' ') prefix.pop_back();
  const std::string fname = prefix + ".irrwav1";
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, "Opening temporary file                : " + fname);
  std::int32_t ferr = 0;
  INIRAF("NEW", fname, 2 * mxwavsto + 110, lwave1, kUnitTerminalOut, kUnitTerminalOut, ferr);
  // Each step runs only while ferr is still 0, so the single test below covers the opening and
  // both stores.
  if (ferr == 0) ARSTOR(iwa, rwa, "**Overwrite control data*", 0, lwave1, lpu, ferr);
  if (ferr == 0) ARSTOR(iwa, rwa, "**Store structure data **", 0, lwave1, lpu, ferr);
  if (ferr != 0) {
    run_failed(lpu, status);
    return;
  }

  // Point pass: records of NipLoc points with their full histories.
  int p = 0;
  int point_status = 0;
  // p counts on across records while j restarts at 1. With 25 points and 10 a record, record 3
  // fills columns 1 to 5 and the loop leaves columns 6 to 10 as they were, so a reader has to go
  // by niptot. With niptot = 0 and niploc at least 0, one record is still written and nrec is 1.
  for (int r = 1;; ++r) {
    for (int j = 1; j <= niploc; ++j) {
      ++p;
      if (p > niptot) break;
      st = store_of(iwa, ierr);
      LoaI07b1(j, p, st, nwkstep, cooirr, iwa, rwa, surlev, lpu, point_status);
    }
    ARSTO1(iwa, rwa, "SCRA", r, lwave1, lpu, ferr);
    nrec = r;
    if (ferr != 0 || point_status != 0) {
      run_failed(lpu, status);
      return;
    }
    if (r * niploc >= niptot) break;
  }
  // The next set-up books W again from the free words, so the old W has to be released first.
  ARFREE(iwa, "W", "NOCLEAN", lpu, e);

  // Grid pass.
  const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(ngrid))));
  const float a = wavdat[3];
  const float x0 = centre[0] - a / 2.0f, y0 = centre[1] - a / 2.0f;
  const float h = n > 1 ? a / static_cast<float>(n - 1) : 0.0f;
  if (e != 0 || WAVKIN(iwa, rwa, nwork, 1) != 0) {
    run_failed(lpu, status);
    return;
  }
  int g = 0;
  int grid_status = 0;
  // Without nodes the loop is skipped, which also keeps n = 0 out of the remainder and division
  // below.
  for (int r = 1; ngrid > 0; ++r) {
    for (int j = 1; j <= ngridloc; ++j) {
      ++g;
      if (g > ngrid) break;
      // Nodes run along x first, then y: with n = 11, node 13 has remainder 1 and quotient 1, so
      // it lies one step from the corner in both directions.
      const float x = x0 + static_cast<float>((g - 1) % n) * h;
      const float y = y0 + static_cast<float>((g - 1) / n) * h;
      st = store_of(iwa, ierr);
      LoaI07b2(j, st, nwkstep, iwa, rwa, surlev, x, y, lpu, grid_status);
    }
    ARSTO1(iwa, rwa, "ELVSCR", r, lwave1, lpu, ferr);
    if (ferr != 0 || grid_status != 0) {
      run_failed(lpu, status);
      return;
    }
    if (r * ngridloc >= ngrid) break;
  }
  ARFREE(iwa, "W", "NOCLEAN", lpu, e);
  unit_write_line(kUnitTerminalOut, "Creating Temporary Wave Kinematics completed ");
  unit_flush(kUnitTerminalOut);
}

}  // namespace zanto
