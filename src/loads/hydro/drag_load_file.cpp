// The drag-load file of line segments: parameter lines, heading and the
// segment command read into the drag store.
#include "loads/hydro/drag_load_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "input/free_format_reader.h"
#include "input/record_readers.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Items of one record as the command readers return them.
struct DragRecord {
  // The three vectors run in parallel, one slot per item. Type 3 marks a text, held in cval;
  // numbers are taken from rval whether written as integer or real.
  std::vector<int> itype;
  std::vector<double> rval;
  std::vector<std::string> cval;
  explicit DragRecord(std::size_t n) : itype(n, 0), rval(n, 0.0), cval(n, std::string(32, ' ')) {}
  // Resets the contents but keeps the lengths, so the item room given at construction stays.
  // Cmd_Read80 relies on the zeros for values absent at the end of a record.
  void clear() {
    std::fill(itype.begin(), itype.end(), 0);
    std::fill(rval.begin(), rval.end(), 0.0);
    for (std::string& s : cval) std::fill(s.begin(), s.end(), ' ');
  }
};

// An all-blank text gives an empty one, as there is no first character to cut from.
std::string drag_trimmed(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string drag_upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}


void drag_say(int unit, const std::string& line) {
  if (unit > 0) unit_write_line(unit, line);
}

// Looks up the parameter store in the work area. On failure it returns null with ierr -1, so
// callers test the status before using the pointer; on success ierr is left as it was.
std::int32_t* drag_mstru(std::int32_t* iw, int lpu, int& ierr) {
  std::int32_t st = 0;
  std::int32_t* m = int_array_at(iw, "MSTRU", lpu, st);
  if (st != 0 || m == nullptr) {
    ierr = -1;
    return nullptr;
  }
  return m;
}

}  // namespace

// Option 1 reduces the value to 0 or 1, option 2 passes it unchanged, and other options do
// nothing.
void NUMSET(int value, int option) {
  if (option == 1) FIISET(value == 0 ? 0 : 1, 11);
  if (option == 2) FIISET(value, 22);
}

void LW_PtTstr(std::int32_t* iw, std::string_view name, int nch, double value, int lpu,
               int& ierr) {
  int st = 0;
  std::int32_t* mstru = drag_mstru(iw, lpu, st);
  // Keeps the name length within the text: nch 12 with a name of 8 characters takes 8, and a
  // negative nch takes none.
  const std::size_t n = static_cast<std::size_t>(std::clamp<int>(nch, 0, static_cast<int>(name.size())));
  if (st == 0) PTTSTR(mstru, name.substr(0, n), value, lpu, st);
  if (st != 0) {
    MSGSTB(lpu, -1, "*** ERROR IN LW_PtTstr    ***", "Store");
    ierr = -1;
  }
}

// Phases other than 1 read nothing and count as success, provided MSTRU is found.
void LOA_1231(std::int32_t* iw, int phase, int lunit, int lpu, int& ierr) {
  int st = 0;
  std::int32_t* mstru = drag_mstru(iw, lpu, st);
  if (st == 0 && phase == 1) {
    // The defaults go in before the file is read, so that a parameter line can replace them. With
    // nSegm left at 0, Cmd_Read80 has no room and refuses the first LINESEGM record.
    const std::pair<const char*, int> ints[] = {{"nSegm", 0},    {"MxStep", 0},   {"MxSegmPr", 8},
                                                {"MxDragPr", 8}, {"MxSuppPr", 3}, {"nSupport", 0}};
    for (const auto& [name, v] : ints) PTSTRU(mstru, name, v, lpu, st);
    PTTSTR(mstru, "DragDist", 0.01, lpu, st);
    PTTSTR(mstru, "xLSegMin", 0.0, lpu, st);
    INIFII(lunit, lpu, st);
    if (st == 0) FIISET(1024, 21);
    // One line of 1024 characters holds fewer items than this.
    DragRecord rec(1024);
    while (st == 0) {
      int npar = 0;
      RDMIX(npar, rec.itype, rec.rval, rec.cval, lunit, lpu, st);
      // A negative count ends the reading normally and leaves st at 0; an empty record gives a
      // count below 2 and is passed over instead.
      if (npar < 0 || st != 0) break;
      if (npar < 2 || rec.itype[0] != 3 || rec.itype[1] == 3) continue;
      const std::string name = drag_upper(drag_trimmed(rec.cval[0].substr(0, 8)));
      if (name.empty()) continue;
      // The name is already upper case here, so "nSegm 12" begins with N and is stored as the
      // integer 12, while "DragDist 0.05" begins with D and is stored as a real.
      if (name[0] >= 'I' && name[0] <= 'N') {
        PTSTRU(mstru, name, nint(rec.rval[1]), lpu, st);
      } else {
        PTTSTR(mstru, name, rec.rval[1], lpu, st);
      }
    }
  }
  if (st != 0) {
    drag_say(lpu, "*** ERROR IN  LOA_1231 ***");
    ierr -= 1;
  }
}

// Both phases only fill a list of bookings, which one loop then checks and books. Phase 1 must
// follow LOA_1231, which supplies the sizes. Once LOA_1230 has finished, phase 2 finds nSegm as
// the number of segments kept, not the number declared.
void LOA_1232(std::int32_t* iw, int phase, int nnp, int nel, int lpu, int& ierr) {
  int st = 0;
  std::int32_t* mstru = drag_mstru(iw, lpu, st);
  struct Booking {
    const char* name;
    const char* type;
    long long len;
  };
  std::vector<Booking> books;
  if (st == 0 && phase == 1) {
    // The sizes are held in 64 bits so that their products cannot wrap before the check below: 8
    // values, 1000 steps and 300000 segments make 2.4e9, which is beyond a 32-bit integer.
    const long long nsegm = GTSTRU(mstru, "nSegm", lpu, st), mxstep = GTSTRU(mstru, "MxStep", lpu, st),
                    mxsegmpr = GTSTRU(mstru, "MxSegmPr", lpu, st),
                    mxdragpr = GTSTRU(mstru, "MxDragPr", lpu, st),
                    mxsupppr = GTSTRU(mstru, "MxSuppPr", lpu, st),
                    nsupp = GTSTRU(mstru, "nSupport", lpu, st);
    // The segment is the slowest index of each segment array. With 50 segments of 200 steps and 8
    // drag values, DRAGDATA takes 80000 reals and ACCFIELD 30000.
    books = {{"MSEGMID", "IN", nsegm},
             {"SEGMDATA", "RE", mxsegmpr * nsegm},
             {"DRAGDATA", "RE", mxdragpr * mxstep * nsegm},
             {"ACCFIELD", "RE", 3 * mxstep * nsegm},
             {"SUPPDATA", "RE", mxsupppr * nsupp}};
  } else if (st == 0 && phase == 2) {
    PTSTRU(mstru, "NNP", nnp, lpu, st);
    PTSTRU(mstru, "NEL", nel, lpu, st);
    const long long nsegm = GTSTRU(mstru, "nSegm", lpu, st);
    const long long nwms25 = 10LL * nel;
    PTSTRU(mstru, "NNPSG", static_cast<int>(2 * nsegm), lpu, st);
    PTSTRU(mstru, "NELSG", static_cast<int>(nsegm), lpu, st);
    PTSTRU(mstru, "NwMS25", static_cast<int>(nwms25), lpu, st);
    books = {{"MNPCSG", "IN", 2 * nsegm},     {"MPMNPCSG", "IN", nsegm + 1},
             {"MNPEXSG", "IN", 2 * nsegm},    {"TCOORDSG", "RE", 6 * nsegm},
             {"MPMS25", "IN", nel + 1LL},     {"MS25", "IN", nwms25},
             {"TS25", "RE", nwms25},          {"MNSKIP", "IN", 2 * nsegm},
             {"MNPMRG", "IN", 2 * nsegm}};
  }
  for (const Booking& b : books) {
    if (st != 0) break;
    // The limit lies below the largest 32-bit integer, 2147483647, so the cast in the booking call
    // keeps the value. A length of zero passes.
    if (b.len < 0 || b.len > 2000000000LL) {
      st = -1;
      break;
    }
    std::int32_t ptr = 0, e = 0;
    ARBOOK(iw, b.name, ptr, static_cast<std::int32_t>(b.len), "STRU", b.type, lpu, e);
    if (e != 0) st = -1;
  }
  if (st == 0 && phase == 2) {
    std::int32_t e = 0;
    ARZERO(iw, "MNSKIP", lpu, e);
    ARZERO(iw, "MNPMRG", lpu, e);
    if (e != 0) st = -1;
  }
  // An unknown phase is a failure here, unlike in LOA_1231.
  if (st != 0 || (phase != 1 && phase != 2)) {
    drag_say(lpu, "*** ERROR IN LOA_1232    ***");
    ierr = -1;
  }
}

void Cmd_Read01(std::int32_t* iw, double* /*rw*/, int lpu, int& ierr) {
  std::string heading;
  FIIREW();
  // Upper-casing is switched off so the heading keeps its letters as typed. Nothing returns before
  // the NUMSET(1, 1) below, so the switch is set back on failure too.
  NUMSET(0, 1);
  int nchar = 7, st = 0;
  FIIBEG("HEADING", nchar, "Forward", lpu, st);
  // A count of zero means that the command was not found; the heading then stays blank and this is
  // no error.
  if (st == 0 && nchar > 0) {
    DragRecord rec(100);
    for (;;) {
      int npar = 0;
      rec.clear();
      CMD_RDMIX(npar, rec.itype, rec.rval, rec.cval, "HEADING", lpu, st);
      if (st != 0 || npar < 1) break;
      for (int k = 0; k < npar; ++k) {
        // Trimming before each item is added removes blanks left at the end by the item before;
        // the blanks inside the text are reduced after the loop.
        heading = drag_trimmed(heading);
        if (rec.itype[k] == 1) {
          heading += Edit().i(nint(rec.rval[k]), 8).str();
        } else if (rec.itype[k] == 2) {
          heading += Edit().f(rec.rval[k], 12, 3).str();
        } else {
          heading += " " + drag_trimmed(rec.cval[k]);
        }
      }
    }
  }
  // Runs of blanks become one blank; the heading keeps 80 characters.
  std::string one;
  for (const char c : heading) {
    if (c == ' ' && !one.empty() && one.back() == ' ') continue;
    one += c;
  }
  // Pads or cuts to exactly 80 characters, which both the message and the copy to ICHEAD01 count
  // on. The message prefix has 9 characters, so 71 of the heading fill a line of 80.
  one.resize(80, ' ');
  NUMSET(1, 1);
  if (st == 0) {
    MSGSTB(lpu, 1, "HEAD     " + one.substr(0, 71), "Store");
    MSGSTB(lpu, 1, "", "Store");
    MSGSTB(lpu, 1, "", "Store");
    std::int32_t ptr = 0, e = 0;
    ARBOOK(iw, "ICHEAD01", ptr, 80, "STRU", "IN", lpu, e);
    // The booked position counts from 1, hence the ptr - 1.
    if (e == 0) CH2INT(&one, iw + (ptr - 1), 80, 1, lpu, st);
    if (e != 0) st = -1;
  }
  if (st != 0) {
    MSGSTB(lpu, -1, "*** ERROR IN Cmd_Read01 ***", "Store");
    ierr = -1;
  }
}

namespace {

// The report of a failing segment command record.
void drag_command_error(int lpu, const std::string& reason, const std::string& sub, bool where) {
  MSGSTB(lpu, -1, "*** ERROR in Cmd_Read80 ***", "Store");
  MSGSTB(lpu, -1, reason, "Store");
  // The location lines are left out for messages that already name the segment id.
  if (where) {
    MSGSTB(lpu, -1, "Occured during read of   : DRAGDATA", "Store");
    MSGSTB(lpu, -1, "Sub command              : " + sub, "Store");
  }
}

std::string drag_with_id(const char* text, int id) { return Edit(text).i(id, 8).str(); }

}  // namespace

// Reads the command block up to three times, first for segments, then drag loads, then supports,
// so the records may stand in any order in the file: the segment ids are complete before another
// record refers to one.
void Cmd_Read80(std::int32_t* iw, double* /*rw*/, int& nsegm, int mxsegmpr, int mxstep,
                int mxdragpr, int& nsupp, int mxsupppr, std::int32_t* msegmid, double* segmdata,
                double* dragdata, double* suppdata, int lpu, int& ierr) {
  int st = 0;
  std::int32_t* mstru = drag_mstru(iw, lpu, st);
  const double lmin = st == 0 ? GTTSTR(mstru, "xLSegMin", lpu, st) : 0.0;
  if (st != 0) {
    ierr = -1;
    return;
  }
  const std::string shortest = Edit(" Skipping Segm shorter than:").f(lmin, 12, 5).str();
  for (const std::string& line : {shortest, std::string(), std::string()}) {
    drag_say(kUnitTerminalOut, line);
    if (lpu != kUnitTerminalOut) drag_say(lpu, line);
  }
  // The capacities are saved because nsegm and nsupp are overwritten with the counts at the end.
  const int segcap = nsegm, suppcap = nsupp;
  int nseg = 0, nsup = 0;
  std::vector<int> skipped;
  // Room for the longest DRAGLOAD record allowed and one step more, so that
  // a record of too many steps is reported as such.
  const long long room = std::max<long long>(100, 2 + static_cast<long long>(mxdragpr) * (mxstep + 1) + 8);
  DragRecord rec(static_cast<std::size_t>(room));
  // Searches only the segments kept so far and returns the index shared by MSEGMID, SEGMDATA and
  // DRAGDATA, or -1.
  const auto find_segment = [&](int id) {
    for (int k = 0; k < nseg; ++k)
      if (msegmid[k] == id) return k;
    return -1;
  };
  for (int pass = 1; pass <= 3 && st == 0; ++pass) {
    // Without room for supports the third pass is left out, so SUPPORT records are then ignored
    // without an error.
    if (pass == 3 && suppcap < 1) break;
    FIIREW();
    int nchar = 8;
    FIIBEG("DRAGDATA", nchar, "Forward", lpu, st);
    if (st != 0 || nchar == 0) break;
    for (;;) {
      // The item room goes in as a negative number and the item count comes back in the same
      // variable, so it must be set again before each record.
      int npar = -static_cast<int>(room);
      rec.clear();
      CMD_RDMIX(npar, rec.itype, rec.rval, rec.cval, "DRAGDATA", lpu, st);
      if (st != 0 || npar < 1) break;
      if (rec.itype[0] != 3) continue;
      const std::string sub = drag_upper(drag_trimmed(rec.cval[0]));
      const bool mine = (pass == 1 && sub == "LINESEGM") || (pass == 2 && sub == "DRAGLOAD") ||
                        (pass == 3 && sub == "SUPPORT");
      // Sub-commands of the other passes, and unknown ones, are passed over without a message.
      if (!mine) continue;
      const int nv = npar - 1;  // values after the sub-command
      bool numeric = true;
      for (int k = 1; k < npar; ++k) numeric = numeric && rec.itype[k] != 3;
      if (!numeric) {
        drag_command_error(lpu, "Illegal character in number input.", sub, true);
        st = -1;
        break;
      }
      const int id = nv >= 1 ? nint(rec.rval[1]) : 0;
      if (pass == 1) {
        // Eight items are the sub-command, the id and the three coordinates of each end.
        if (npar < 8) {
          drag_command_error(lpu, "Too few parameters specified.", sub, true);
          st = -1;
          break;
        }
        // The room is tested before the length, so once the table is full a further record fails
        // even if it is shorter than xLSegMin.
        if (nseg + 1 > segcap) {
          drag_command_error(lpu, "Too many segments found.", sub, true);
          st = -1;
          break;
        }
        if (find_segment(id) >= 0) {
          drag_command_error(lpu, drag_with_id("Doubley defined segment  :", id), sub, false);
          st = -1;
          break;
        }
        const double* p = &rec.rval[2];
        const double len = std::sqrt((p[3] - p[0]) * (p[3] - p[0]) + (p[4] - p[1]) * (p[4] - p[1]) +
                                     (p[5] - p[2]) * (p[5] - p[2]));
        // A segment exactly as long as the limit is kept. Ends at 0 0 0 and 3 4 0 give a length of
        // 5, which is skipped for a limit of 6.
        if (len < lmin) {
          const std::string line = Edit(" Skipping Segm:").i(id, 8).f(len, 12, 5).str();
          drag_say(kUnitTerminalOut, line);
          if (lpu != kUnitTerminalOut) drag_say(lpu, line);
          // The id is remembered so that the second pass can drop the segment's drag loads instead
          // of reporting an undefined segment.
          skipped.push_back(id);
          continue;
        }
        msegmid[nseg] = id;
        // The id is not copied, as it goes to MSEGMID. Values beyond MxSegmPr are dropped, and
        // places without a value are not written: a record of 8 items sets 6 of 8 places.
        const int m = std::min(nv - 1, mxsegmpr);
        double* dst = segmdata + static_cast<std::ptrdiff_t>(nseg) * mxsegmpr;
        for (int k = 0; k < m; ++k) dst[k] = rec.rval[2 + k];
        ++nseg;
      } else if (pass == 2) {
        if (std::find(skipped.begin(), skipped.end(), id) != skipped.end()) continue;
        const int s = find_segment(id);
        if (s < 0) {
          drag_command_error(lpu, drag_with_id("Undefined Segment        :", id), sub, false);
          st = -1;
          break;
        }
        // nv counts the id as well, so with 8 values per step 161 values give 20 steps, and 160
        // still give 20 with the last value read as zero, but 159 give 19.
        const int steps = mxdragpr > 0 ? nv / mxdragpr : 0;
        if (steps > mxstep) {
          drag_command_error(lpu, drag_with_id("To many steps for segm   :", id), sub, false);
          st = -1;
          break;
        }
        // Each segment has a fixed block of MxStep steps, the layout that Drag_AccField reads. A
        // second DRAGLOAD for the same segment writes over the first from step 1.
        double* dst = dragdata + static_cast<std::ptrdiff_t>(s) * mxdragpr * mxstep;
        // Values missing at the end of the record read as zero (the record
        // buffer is cleared before each read).
        for (int k = 0; k < mxdragpr * steps; ++k) dst[k] = rec.rval[2 + k];
      } else {
        if (nv < 2) {
          drag_command_error(lpu, "Too few parameters specified.", sub, true);
          st = -1;
          break;
        }
        if (nsup + 1 > suppcap) {
          drag_command_error(lpu, "Too many supports found.", sub, true);
          st = -1;
          break;
        }
        // Skipped segments are not excused here: a support on one of them is reported as
        // undefined.
        if (find_segment(id) < 0) {
          drag_command_error(lpu, drag_with_id("Undefined Segment        :", id), sub, false);
          st = -1;
          break;
        }
        // Unlike the segment record, the support record is stored with its segment id as the first
        // value.
        const int m = std::min(nv, mxsupppr);
        double* dst = suppdata + static_cast<std::ptrdiff_t>(nsup) * mxsupppr;
        for (int k = 0; k < m; ++k) dst[k] = rec.rval[1 + k];
        ++nsup;
      }
    }
  }
  nsegm = nseg;
  nsupp = nsup;
  if (st != 0) ierr = -1;
}

// The order is fixed by what each step needs: the area and MSTRU must exist before parameters can
// be stored, the parameters give the array sizes, and the arrays must be booked before the segment
// command fills them.
void LOA_1230(std::int32_t* iw, double* rw, int nreals, int lunit, int lpu, int& ierr) {
  int st = 0;
  // A work area of its own with room for 100 named arrays.
  std::int32_t ptr = 0, e = 0;
  // The area is measured in 32-bit words, two for each real.
  DMSOPN_32(iw, 2 * nreals, -103, 0, lpu, e);
  if (e == 0) ARINIT(iw, std::span<const std::string_view>(), 8, 100, 1, lpu, e);
  if (e != 0) st = -1;
  if (st == 0) ARBOOK(iw, "MSTRU", ptr, 310, "STRU", "IN", lpu, e);
  if (st == 0 && e == 0) STROPN(iw + (ptr - 1), 310, 1, 1, lpu, st);
  if (e != 0) st = -1;
  if (st == 0) LOA_1231(iw, 1, lunit, lpu, st);
  if (st == 0) LOA_1232(iw, 1, 0, 0, lpu, st);
  if (st == 0) Cmd_Read01(iw, rw, lpu, st);
  if (st == 0) {
    std::int32_t* mstru = drag_mstru(iw, lpu, st);
    int nsegm = GTSTRU(mstru, "nSegm", lpu, st), nsupp = GTSTRU(mstru, "nSupport", lpu, st);
    const int mxsegmpr = GTSTRU(mstru, "MxSegmPr", lpu, st), mxstep = GTSTRU(mstru, "MxStep", lpu, st),
              mxdragpr = GTSTRU(mstru, "MxDragPr", lpu, st),
              mxsupppr = GTSTRU(mstru, "MxSuppPr", lpu, st);
    std::int32_t* msegmid = int_array_at(iw, "MSEGMID", lpu, e);
    double* segmdata = real_array_at(iw, rw, "SEGMDATA", lpu, e);
    double* dragdata = real_array_at(iw, rw, "DRAGDATA", lpu, e);
    double* suppdata = real_array_at(iw, rw, "SUPPDATA", lpu, e);
    double* accfield = real_array_at(iw, rw, "ACCFIELD", lpu, e);
    if (e != 0) st = -1;
    if (st == 0) {
      Cmd_Read80(iw, rw, nsegm, mxsegmpr, mxstep, mxdragpr, nsupp, mxsupppr, msegmid, segmdata,
                 dragdata, suppdata, lpu, st);
    }
    if (st == 0) {
      // Lowering nSegm after the booking does not move any data, because the offsets into the
      // arrays depend on the values and steps per segment and not on the number of segments.
      PTSTRU(mstru, "nSupport", nsupp, lpu, st);
      PTSTRU(mstru, "nSegm", nsegm, lpu, st);
    }
    if (st == 0) Drag_AccField(mxdragpr, mxstep, nsegm, dragdata, accfield, lpu, st);
  }
  if (st != 0) {
    drag_say(lpu, "*** ERROR IN LOA_1230    ***");
    ierr = -1;
  }
}

void Drag_AccField(int mxdragpr, int mxstep, int nsegm, const double* dragdata, double* accfield,
                   int /*lpu*/, int& /*ierr*/) {
  for (int s = 0; s < nsegm; ++s) {
    const double* d = dragdata + static_cast<std::ptrdiff_t>(s) * mxdragpr * mxstep;
    double* a = accfield + static_cast<std::ptrdiff_t>(s) * 3 * mxstep;
    for (int c = 0; c < 3; ++c) a[c] = 0.0;
    // Backward differences: each step is compared with the one before, so the first has no partner
    // and is set to zero above.
    for (int k = 1; k < mxstep; ++k) {
      const double* now = d + static_cast<std::ptrdiff_t>(k) * mxdragpr;
      const double* before = now - mxdragpr;
      const double dt = now[0] - before[0];
      for (int c = 0; c < 3; ++c) {
        // A velocity rising from 1.0 to 1.5 while the time goes from 2.0 to 2.5 gives 1.0. The
        // test also covers a time that falls back, such as from 10 to 0, which gives zero.
        a[3 * k + c] = dt > 1e-10 ? (now[4 + c] - before[4 + c]) / dt : 0.0;
      }
    }
  }
}

}  // namespace zanto
