// Control-parameter reader CTRPAR.
//
// The steps run in a fixed order and a later step may overwrite what an
// earlier one set. After the steps that put named parameters or call other
// readers the status is tested: once the store or the vocabulary has
// recorded an error, the reader writes its error message and returns the
// number of errors plus one.
#include "input/control_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "input/control_switches.h"
#include "input/identifier_vocabulary.h"
#include "input/record_cursor.h"
#include "input/record_places.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::int64_t kControlParametersIntMax = std::numeric_limits<std::int32_t>::max();

// Values kept between calls for commands given without their values.
struct KeptValues {
  int mxsirec = 0;      // MAXIMPAC
  int mxevrec = 0;      // MAXEVENT
  double t_ini = 0.0;   // INI_TIME
  double wyk_t1 = 0.0;  // WYKODRAP time window (hundredths), start
  double wyk_t2 = 0.0;  // WYKODRAP time window (hundredths), end
};

KeptValues& kept() {
  static KeptValues values;
  return values;
}

// The first record of a command and whether the command is present.
struct Command {
  bool present = false;
  RecordCursor r;
};

// MXFARR, the maximum number of arrays on the results database, for a step
// limit.
std::int32_t farr_for(std::int32_t mxstep) {
  return RecordCursor::clip(100 * static_cast<std::int64_t>(mxstep) + 50);
}

// Access to the control records and the parameter store for one call. The
// error count is that of the store and the vocabulary: 0, or minus the number
// of errors recorded.
class ControlInput {
 public:
  ControlInput(const std::int32_t* nocc, const std::int32_t* ifirst, const double* rwa,
               std::int32_t* mstru, int lpu)
      : nocc_(nocc), ifirst_(ifirst), rwa_(rwa), mstru_(mstru), lpu_(lpu) {}

  int slot(std::string_view ident) {
    int s = 0;
    int iflag = 0;
    GTIDEN(ident, s, lpu_, iflag);
    if (iflag != 0 || s <= 0) {
      errors -= 1;
      return 0;
    }
    return s;
  }
  int count(std::string_view ident) {
    const int s = slot(ident);
    return s > 0 ? std::max(0, nocc_[s - 1]) : 0;
  }
  bool present(std::string_view ident) { return count(ident) > 0; }
  Command first(std::string_view ident) {
    Command c;
    const int s = slot(ident);
    if (s <= 0 || nocc_[s - 1] <= 0) return c;
    c.present = true;
    c.r = RecordCursor::at(rwa_, ifirst_[s - 1]);
    c.r.checked_by(&refused, ident);
    return c;
  }
  void put(std::string_view name, int value) { PTSTRU(mstru_, name, value, lpu_, errors); }
  void put_real(std::string_view name, double value) {
    PTTSTR(mstru_, name, value, lpu_, errors);
  }
  int get(std::string_view name) { return GTSTRU(mstru_, name, lpu_, errors); }
  // Refuses value k of the command's record: the value, why, and where it
  // was read; counts an error.
  void refuse(const Command& c, std::string_view ident, int k, std::string_view reason) {
    refuse_input_value("CTRPAR", ident, c.r.pos(), k, c.r.v_or0(k), reason, lpu_);
    errors -= 1;
  }

  int errors = 0;
  ValueRefusal refused;  // a whole number beyond the 32-bit range

 private:
  const std::int32_t* nocc_;
  const std::int32_t* ifirst_;
  const double* rwa_;
  std::int32_t* mstru_;
  int lpu_;
};

// The reader's error message; the status becomes the number of errors
// recorded plus one.
void stop_with_message(int lpu, const ControlInput& in, int& ierr) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, " * ERROR   IN ROUTINE CTRPAR ** ");
  ierr = -in.errors + 1;
}

// The line and file of the command's record, when they are known.
void write_place(int lpu, const Command& c) {
  if (!c.present || lpu <= 0) return;
  if (const std::string where = record_place_line(c.r.pos(), 0); !where.empty())
    unit_write_line(lpu, where);
}

void one_surface_warning(int unit) {
  unit_write_line(unit, "");
  unit_write_line(unit, "** WARNING ** One-Surface Model Defined under CPROPAR !! ");
  unit_write_line(unit, "");
}

// An integer accepted only when it is one of the values lo..hi.
bool in_range(const RecordCursor& r, int k, int lo, int hi) {
  return r.given(k) && r.ix(k) >= lo && r.ix(k) <= hi;
}

// Steps 2 and 3: the solver accuracies, the shape function and the
// element-level switches.
void read_properties(ControlInput& in, AnalysisSwitches& s, int lto, int lpu) {
  const Command c = in.first("CPROPAR");
  if (c.present) {
    const RecordCursor& r = c.r;
    if (r.given(1) && std::fabs(r.v(1)) > 0.0) s.EPSSOL = r.v(1);
    s.EPSSUR = r.given(2) && std::fabs(r.v(2)) > sp(0.01) ? r.v(2) : sp(0.01);
    if (in_range(r, 3, 1, 3)) s.ISHAPE = r.ix(3);
    if (r.given(4)) s.SHFLEV = r.v(4);
    if (r.given(5) && r.ix(5) > 0) s.MXUNLR = r.ix(5);
    if (in_range(r, 6, 0, 1)) s.DENTSW = r.ix(6);
    if (r.given(7) && std::fabs(r.v(7)) > 0.0) s.SPBCST = r.v(7);
    if (in_range(r, 8, 0, 1)) s.ISURF1 = r.ix(8);
    if (in_range(r, 9, 0, 1)) s.IDETSW = r.ix(9);
  }
  if (s.ISURF1 == 1) {
    one_surface_warning(lto);
    one_surface_warning(lto);
    one_surface_warning(lpu);
  }
  if (in.present("DENT_OFF")) s.DENTSW = 0;
  if (in.present("SURF2OFF")) s.ISURF1 = 1;
  if (in.present("DETEROFF")) s.IDETSW = 0;
  if (in.present("DETER_ON")) s.IDETSW = 2;
}

// Step 5: the load-control record of one kind, k values a load group.
// Returns whether the command is present; g is its number of load groups.
bool read_load_control(ControlInput& in, std::string_view ident, int k, AnalysisSwitches& s,
                       ModelSizes& z, int& g) {
  const Command c = in.first(ident);
  if (!c.present) return false;
  const RecordCursor& r = c.r;
  g = (r.n() - 4) / k;
  z.NLOADS = r.given(1) ? std::max(g, r.ix(1)) : g;
  if (r.given(2) && r.ix(2) > s.NPCSTP) s.NPCSTP = r.ix(2);
  s.NPCSTP = std::min(s.NPCSTP, 10000);
  if (r.given(3) && std::fabs(r.v(3)) > sp(0.01)) s.PCOLP2 = r.v(3);
  if (r.given(4) && std::fabs(r.v(4)) > sp(0.01)) s.PCOLP3 = r.v(4);
  return true;
}

// Step 9: the eigenvalue request.
void read_eigenvalues(ControlInput& in, ProcessRecords& p, bool dynamic, bool statics) {
  CapacityLimits& m = p.MAXCOM;
  StepState& t = p.STPCOM;
  int eigen_sw = 0;
  const Command c = in.first("EIGENVAL");
  if (c.present) {
    const RecordCursor& r = c.r;
    if (r.given(1) && r.v(1) < sp(-0.1)) {
      eigen_sw = 1;
    } else {
      t.IEIGV1 = 0;
      t.IEIGV2 = 0;
      m.NEIG = 0;
      int cap = 20;
      if (!dynamic && !statics) {
        if (r.given(1)) t.IEIGV1 = r.ix(1);
        if (r.given(2)) t.IEIGV2 = r.ix(2);
        if (r.given(3)) m.NEIG = r.ix(3);
        p.SWTCOM.IBIFSW = -2;
      } else if (!dynamic) {
        if (r.n() == 1) t.IEIGV1 = RecordCursor::clip(std::int64_t{r.ix_scaled(1, 10000)} + 10);
        p.SWTCOM.IBIFSW = -2;
      } else {
        p.SWTCOM.IBIFSW = -1;
        if (r.given(1)) t.IEIGV1 = r.ix_scaled(1, 10000);
        if (r.given(2)) m.NEIG = r.ix(2);
        cap = m.NEIG > 0 ? RecordCursor::clip(2 * static_cast<std::int64_t>(m.NEIG)) : 20;
      }
      m.MXEIG = std::max(cap, m.NEIG);
    }
  }
  if (eigen_sw == 1 && m.MXEIG == 0) m.MXEIG = 20;
  in.put("MXEIG", m.MXEIG);
  in.put("IEIGENSW", eigen_sw);
}

// Step 12: the storing and print intervals.
void read_intervals_control_parameters(ControlInput& in, ModelSizes& z, bool newlty) {
  int print = 1;
  if (newlty) {
    z.INCRST = 0;
    z.INCRES = 1;
  }
  const Command c = in.first("CSAVE");
  if (c.present) {
    if (c.r.given(1)) z.INCRST = c.r.ix(1);
    if (c.r.given(2)) z.INCRES = c.r.ix(2);
    if (z.INCRES == 0) z.INCRES = -1000;
    if (c.r.given(3)) print = c.r.ix(3);
  }
  if (newlty) {
    z.INCRST = z.INCRST != 0 ? 1 : 0;
    z.INCRES = z.INCRES != 0 ? 1 : 0;
    print = print != 0 ? 1 : 0;
  }
  in.put("INCRST", z.INCRST);
  in.put("INCRES", z.INCRES);
  in.put("INCPRI", print);
}

// Step 13: the restart values; returns the restart switch.
int read_restart(ControlInput& in, bool newlty, int& irest2, int& irest1) {
  irest1 = 0;
  irest2 = 0;
  const Command c = in.first("CRESTART");
  if (!c.present) return 0;
  if (newlty) {
    // The restart time names the last step stored before it; the times are
    // kept in milliseconds, and no step is stored before the first one.
    if (c.r.given(1) && !(c.r.v(1) >= 0.001)) {
      in.refuse(c, "CRESTART", 1,
                "The restart time lies after the first stored step (at least 0.001)");
      return 0;
    }
    if (c.r.given(1)) irest1 = RecordCursor::clip(-std::int64_t{c.r.ix_scaled(1, 1000)});
    return 1;
  }
  // A load combination and a step are whole numbers; a negative one asks for
  // no restart, and step 0 holds no stored state to continue from.
  for (int k = 1; k <= 2 && c.r.given(k); ++k) {
    if (c.r.v(k) != std::round(c.r.v(k))) {
      in.refuse(c, "CRESTART", k, "The load combination and the step are whole numbers");
      return 0;
    }
  }
  if (c.r.given(1)) irest1 = c.r.ix(1);
  if (c.r.given(2)) irest2 = c.r.ix(2);
  if (irest1 >= 0 && irest2 == 0 && c.r.given(2)) {
    in.refuse(c, "CRESTART", 2,
              "Step 0 holds no restart data: continue from a stored step (1 or later)");
    return 0;
  }
  return irest1 >= 0 && irest2 >= 0 ? 1 : 0;
}

// Step 17: three lines of 18 text words of 4 characters.
void read_heading(ControlInput& in, std::span<std::string> heading_lines) {
  const Command c = in.first("HEAD");
  if (!c.present) return;
  constexpr int kWordsPerLine = kHeadingLineLength / 4;
  const std::size_t lines = std::min<std::size_t>(heading_lines.size(), 3);
  for (std::size_t l = 0; l < lines; ++l) {
    std::string line(kHeadingLineLength, ' ');
    for (int w = 0; w < kWordsPerLine; ++w) {
      const int k = static_cast<int>(l) * kWordsPerLine + w + 1;
      if (!c.r.given(k)) break;
      const double word = c.r.v(k);
      std::memcpy(line.data() + 4 * w, &word, 4);
    }
    heading_lines[l] = line;
  }
}


// Values of the simple options that the last step uses again.
struct OptionValues {
  int ISPRMOD = 0;
  int JntClass = 0;
  int IBUCMODE = 0;
  bool spri_mod_x1 = false;  // SPRI_MOD gave its first value
  bool jntclass = false;     // JNTCLASS is present
};

// WYKODRAP: when to suspend the geometry update. Returns false when the time
// window of a dynamic or time-domain run is out of range.
bool read_geometry_freeze(ControlInput& in, bool newlty) {
  const Command c = in.first("WYKODRAP");
  int iwykod = 0;
  if (c.present) {
    if (newlty) {
      KeptValues& keep = kept();
      if (c.r.given(1)) keep.wyk_t1 = c.r.v(1) * 100;
      if (c.r.given(2)) keep.wyk_t2 = c.r.v(2) * 100;
      const std::int64_t t1 = RecordCursor::truncated(keep.wyk_t1);
      const std::int64_t t2 = RecordCursor::truncated(keep.wyk_t2);
      if (t1 > 9999 || t2 > 99999) {
        const int k = t1 > 9999 ? 1 : 2;
        in.refuse(c, "WYKODRAP", c.r.given(k) ? k : 0,
                  "The first time is at most 99.99, the second at most 999.99");
        return false;
      }
      iwykod = RecordCursor::clip(-(t2 * 10000 + t1));
    } else {
      iwykod = c.r.given(1) ? RecordCursor::clip(-std::int64_t{c.r.ix(1)}) : 99999999;
    }
  }
  in.put("IWYKOD", iwykod);
  return true;
}

// Wave, ice and hydrodynamic options.
void read_load_options(ControlInput& in) {
  int lc_wav = 0;
  {
    const Command c = in.first("WAVCASE1");
    int total = 0;
    if (c.present) {
      lc_wav = c.r.given(1) ? RecordCursor::clip(-std::int64_t{c.r.ix(1)}) : -1;
      total = c.r.ix_or(2, 0);
    }
    in.put("LC_WAV", lc_wav);
    in.put("IWLTOT", total);
  }
  {
    const Command c = in.first("MAXWAVE");
    int wavmax = 0, write = 0, form = 0;
    double dt = 0.0, et = 0.0;
    if (c.present) {
      const bool values = c.r.given(1) && c.r.ix(1) > 0;
      const RecordCursor none;
      const RecordCursor& r = values ? c.r : none;
      wavmax = r.ix_or(1, 1);
      dt = r.x_or(2, 0.5);
      et = r.x_or(3, 40.0);
      write = r.ix_or(4, 0);
      lc_wav = r.ix_or(5, 0);
      form = r.ix_or(6, 0);
    }
    in.put("IWAVMAX", wavmax);
    in.put_real("WAVMXDT", dt);
    in.put_real("WAVMXET", et);
    in.put("IWRWLOA", write);
    in.put("LC_WAV", lc_wav);
    in.put("IWLFORM", form);
  }
  {
    const Command c = in.first("WAVMXSCL");
    in.put_real("WAVSCAL", c.present ? c.r.x_or(1, 1.0) : 1.0);
  }
  {
    const Command c = in.first("MAXICE");
    int icemax = 0, write = 0, lc_ice = 0, form = 0;
    double dt = 0.0, et = 0.0;
    if (c.present) {
      icemax = c.r.ix_or(1, 1);
      dt = c.r.x_or(2, 0.5);
      et = c.r.x_or(3, 100.0);
      write = c.r.ix_or(4, 0);
      lc_ice = c.r.ix_or(5, 0);
      form = c.r.ix_or(6, 0);
    }
    in.put("ICEMAX", icemax);
    in.put_real("dTIceMax", dt);
    in.put_real("ETIceMax", et);
    in.put("IceWrite", write);
    in.put("LC_ICE", lc_ice);
    in.put("ICELFORM", form);
    in.put("iICEflag", !c.present && in.present("ICELOAD") ? 1 : 0);
    in.put_real("rIceScal", 1.0);
  }
  {
    const Command c = in.first("REL_VELO");
    in.put("IQUASI", c.present ? 0 : 1);
    in.put("NMOVAVG", c.present ? c.r.ix_or(1, 0) : 0);
  }
  in.put("IMPDYN", in.present("DYNIMPCT") ? 1 : 0);
  {
    const Command c = in.first("MULT_IMP");
    in.put("IMULTIMP", c.present ? c.r.ix_or(1, 2) : 0);
  }
  {
    const Command c = in.first("EQ_CORR");
    int ieqcor = 0;
    double eqc_max = 1.0, eqc_min = sp(-0.01);
    if (c.present) {
      ieqcor = c.r.ix_or(1, 1);
      eqc_max = c.r.x_or(2, 1.0);
      eqc_min = c.r.x_or(3, sp(-0.01));
    }
    if (in.present("CITER")) ieqcor = 0;
    in.put("IEQCOR", ieqcor);
    in.put_real("EqcMax", eqc_max);
    in.put_real("EqcMin", eqc_min);
  }
  in.put("IDPROG", 0);
}

// An integer option: absent 0 (or `absent`), bare `bare`, else x1.
void put_integer_option(ControlInput& in, std::string_view command, std::string_view name,
                        int absent = 0, int bare = 0) {
  const Command c = in.first(command);
  in.put(name, c.present ? c.r.ix_or(1, bare) : absent);
}

// A real option: absent and bare `dflt`, else x1.
void put_real_option(ControlInput& in, std::string_view command, std::string_view name,
                     double dflt) {
  const Command c = in.first(command);
  in.put_real(name, c.present ? c.r.x_or(1, dflt) : dflt);
}

// Joint, spring, soil and element options.
void read_model_options(ControlInput& in, OptionValues& o) {
  put_integer_option(in, "TEMPCAP", "ITPCAP");
  int jntform = 0;
  {
    const Command c = in.first("JNT_FORM");
    jntform = c.present ? c.r.ix_or(1, 0) : 0;
    if (c.r.given(1) && !(c.r.v(1) >= 0.0 && c.r.v(1) <= 3.0 && c.r.v(1) == jntform)) {
      // The joint models are 0 (from the joint's code) to 3; any other value
      // would address element models that do not exist.
      in.refuse(c, "JNT_FORM", 1, "The joint model is 0, 1, 2 or 3");
      jntform = 0;
    }
    in.put("JNTFORM", jntform);
  }
  {
    const int jim = in.count("JIM");
    in.put("JIM", jim);
    if (jim > 0) {
      jntform = 1;
      in.put("JNTFORM", jntform);
    }
  }
  {
    const Command c = in.first("SPRI_MOD");
    o.spri_mod_x1 = c.present && c.r.given(1);
    o.ISPRMOD = c.present ? c.r.ix_or(1, 0) : 0;
    in.put("ISPRMOD", o.ISPRMOD);
    in.put("IPILMOD", c.present ? c.r.ix_or(2, 0) : 0);
  }
  {
    const Command c = in.first("SOILUNLO");
    int s = c.present ? c.r.ix_or(1, 0) : 0;
    if (o.ISPRMOD > 0) {
      if (s == 0 && in.present("PILE")) s = -1;
    } else {
      if (s == 0) s = 1;
    }
    in.put("ISOILUNL", s);
  }
  in.put("JNTFRA", in.present("JNTFRACT") && jntform == 1 ? 1 : 0);
  put_integer_option(in, "WRUPDCOO", "IWRUPC");
  put_real_option(in, "INITEMP", "TMPINI", 0.0);
  {
    const Command c = in.first("INVISIBL");
    in.put("NMAINV", c.present ? c.r.n() - 1 : 0);
  }
  {
    const Command c = in.first("JNTCLASS");
    o.jntclass = c.present;
    o.JntClass = c.present ? c.r.ix_or(1, 1) : 0;
    in.put("JntClass", o.JntClass);
    if (o.JntClass > 0) in.put("MXITUNLO", 1);
  }
}

// Record capacities of the impact and event histories and the initial time.
void read_history_options(ControlInput& in) {
  KeptValues& keep = kept();
  {
    const Command c = in.first("MAXIMPAC");
    if (c.present) {
      if (c.r.given(1)) keep.mxsirec = c.r.ix(1);
      in.put("MXSIREC", keep.mxsirec);
    }
    in.put("NSIREC", 0);
  }
  {
    const Command c = in.first("MAXEVENT");
    if (c.present) {
      if (c.r.given(1)) keep.mxevrec = c.r.ix(1);
      in.put("MXEVREC", keep.mxevrec);
    }
    in.put("NEVREC", 0);
  }
  {
    const Command c = in.first("INI_TIME");
    if (c.present) {
      if (c.r.given(1)) keep.t_ini = c.r.v(1);
      in.put("INI_TIME", 1);
      in.put_real("T_INI", keep.t_ini);
    }
  }
}

// The coupling values of the springs at tubular joints: the values of every
// JIM record, in record order, as one unformatted record on a scratch unit
// 43, rewound for the model input to read. JIM records without values leave
// the unit closed (the model input then couples no spring with another). A
// unit that cannot be written is an error of the reader.
void write_joint_couplings(ControlInput& in, const double* rwa, const std::int32_t* ifirst,
                           const std::int32_t* ilast, int lpu) {
  unit_close(kUnitJointCoupling);
  if (!in.present("JIM")) return;
  std::vector<double> values;
  RecordCursor r = RecordCursor::of_slot(in.slot("JIM"), ifirst, ilast, rwa);
  while (r.next(lpu) > 0) {
    for (int k = 1; k <= r.n(); ++k) values.push_back(r.v(k));
  }
  if (values.empty()) return;
  OpenSpec spec;
  spec.status = OpenStatus::Scratch;
  spec.form = OpenForm::Unformatted;
  int rc = unit_open(kUnitJointCoupling, spec);
  if (rc == 0) rc = unit_write_record(kUnitJointCoupling, values.data(), values.size() * sizeof(double));
  if (rc == 0) rc = unit_rewind(kUnitJointCoupling);
  if (rc != 0) {
    unit_write_line(lpu, "*** ERROR IN CTRPAR ***");
    unit_write_line(lpu, "   The JIM coupling values could not be kept");
    in.errors -= 1;
  }
}

// Step 25: the simple options in their order. Returns false when the reader
// has stopped with its message (ierr set).
bool read_simple_options(ControlInput& in, ProcessRecords& p, OptionValues& o, int lpu,
                         int& ierr) {
  if (!read_geometry_freeze(in, p.MAXCOM.NEWLTY == 1)) {
    stop_with_message(lpu, in, ierr);
    return false;
  }
  read_load_options(in);
  read_model_options(in, o);
  read_history_options(in);
  put_integer_option(in, "CODCHECK", "ICODCHCK");
  put_integer_option(in, "HYDMASS", "IHYDMASS");
  put_integer_option(in, "BEAMBUOY", "IBEABUOY");
  {
    const Command c = in.first("ITERSKIP");
    in.put("ITERSKIP", c.present ? c.r.ix_or(1, 0) : 0);
    in.put("MxSkpDly", c.present ? c.r.ix_or(2, 0) : 0);
    in.put("iPrItSkp", c.present ? c.r.ix_or(3, 0) : 0);
  }
  {
    const Command c = in.first("BUCKMODE");
    o.IBUCMODE = c.present ? c.r.ix_or(1, 0) : 0;
    in.put("IBUCMODE", o.IBUCMODE);
    in.put_real("BUCFAC", c.present ? c.r.x_or(2, 1.0) : 1.0);
    if (c.present) p.MAXCOM.MXEIG = std::max(p.MAXCOM.NEIG, 20);
  }
  int firechk = 0;
  {
    const Command c = in.first("FIRECHK");
    firechk = c.present ? c.r.ix_or(1, 0) : 0;
    in.put("IFIRECHK", firechk);
    in.put_real("FIRECHKY", c.present ? c.r.x_or(2, 0.0) : 0.0);
    in.put_real("FIRECHKE", c.present ? c.r.x_or(3, 0.0) : 0.0);
    in.put_real("FIRECHKT", c.present ? c.r.x_or(4, 0.0) : 0.0);
  }
  {
    const Command pd = in.first("PUSHDOWN");
    const bool pushdown = pd.present;
    if (pushdown && firechk != 0) {
      stop_with_message(lpu, in, ierr);
      unit_write_line(lpu, "");
      unit_write_line(lpu, "");
      unit_write_line(lpu, " Select Either FIRECHK or PUSHDOWN !           ");
      write_place(lpu, pd);
      return false;
    }
    in.put("iPushDwn", pushdown ? 1 : 0);
  }
  put_real_option(in, "EIGFORCE", "EigFoFac", 0.0);
  {
    const int wavedata = in.present("WAVEDATA") ? 1 : 0;
    in.put("iCOBflag", wavedata);
    in.put("iCOGflag", wavedata);
  }
  in.put("iBIMflag", in.present("BIMPACT") ? 1 : 0);
  {
    const Command c = in.first("DISPMODE");
    int mode = 1;
    if (c.present && c.r.given(1)) {
      mode = c.r.ix(1);
      if (mode == 0) {
        mode = 1;
      } else if (mode == -99) {
        mode = 0;
      }
    }
    in.put("iDispMod", mode);
    in.put("iLineViz", c.present ? c.r.ix_or(2, 1) : 1);
  }
  put_integer_option(in, "SYSDAMP", "iSysDamp", 0, 1);
  put_integer_option(in, "ID_ADD", "IADDEX");
  put_real_option(in, "TOLMERGE", "TOLMRG", 0.0);
  put_integer_option(in, "CHGCHILD", "iChgChld", 1, 1);
  return true;
}

}  // namespace

void ctrpar_new_run() { kept() = KeptValues{}; }

void CTRPAR(const std::int32_t* nocc, const std::int32_t* ifirst, const double* rwa,
            double* surfplot, std::int32_t* mstru, const std::int32_t* ilast, int& irest2,
            int& irest1, std::span<std::string> heading_lines, std::string_view text48,
            int& ierr) {
  (void)text48;
  ierr = 0;
  ProcessRecords& p = process_records();
  AnalysisSwitches& s = p.SWTCOM;
  ModelSizes& z = p.SIZCOM;
  CapacityLimits& m = p.MAXCOM;
  StepState& t = p.STPCOM;
  const int lpu = p.UNITCM.LPU;
  const int lto = p.UNITCM.LTO;
  ControlInput in(nocc, ifirst, rwa, mstru, lpu);
  const auto failed = [&]() {
    if (in.refused.any) {
      // A whole number beyond the integer range: the command and the value
      // are named, and the run does not go on with a wrong integer.
      refuse_record_value("CTRPAR", in.refused, lpu);
      in.refused.any = false;
      in.errors -= 1;
    }
    if (in.errors == 0) return false;
    stop_with_message(lpu, in, ierr);
    return true;
  };

  // POST70 would clear the whole parameter store, which no later phase could
  // work with; the command is refused and the store is left as it is.
  if (const Command c = in.first("POST70"); c.present) {
    stop_with_message(lpu, in, ierr);
    unit_write_line(lpu, " Refused control record *POST70  *");
    write_place(lpu, c);
    return;
  }

  read_properties(in, s, lto, lpu);
  if (failed()) return;

  {
    const Command c = in.first("DENT_TYP");
    in.put("IDNTYP", c.present ? c.r.ix_or(1, 0) : 0);
  }
  if (failed()) return;

  int groups = 0;
  read_load_control(in, "CZANTO", 5, s, z, groups);
  read_load_control(in, "CICYQOR", 6, s, z, groups);
  // The classic dynamic control counts its load groups as the cyclic one
  // does, and makes the run a dynamic one as DYNAMIC periods do.
  const bool classic_dynamic = read_load_control(in, "CDYNAMIC", 6, s, z, groups);

  const bool dynamic = in.present("DYNAMIC");
  const bool statics = in.present("STATIC");
  m.NEWLTY = dynamic || statics ? 1 : 0;
  in.put("NEWLTY", m.NEWLTY);
  s.IDYNSW = dynamic || classic_dynamic ? 1 : 0;
  if (m.NEWLTY == 1) {
    s.NPCSTP = 100000;
    s.PCOLP2 = 1.0;
    s.PCOLP3 = sp(0.01);
  }
  {
    const Command c = in.first("POSTCOLL");
    if (c.r.given(1)) s.NPCSTP = c.r.ix(1);
    if (c.r.given(2)) s.PCOLP2 = c.r.v(2);
    if (c.r.given(3)) s.PCOLP3 = c.r.v(3);
  }

  m.MXEIG = 0;
  m.NEIG = 0;
  in.put("iXQorFul", in.present("XQORFULL") ? 1 : 0);
  if (failed()) return;

  read_eigenvalues(in, p, dynamic, statics);

  {
    const Command c = in.first("SUBSTRU");
    s.ISUBSW = c.present ? 1 : 0;
    if (c.present) s.ISUBOP = c.r.ix_or(1, 1);
  }
  {
    // A control node is a triplet (node, degree of freedom, weight); a
    // record whose values do not make whole triplets is refused.
    const Command c = in.first("CNODES");
    if (c.present) z.NCNODS = c.r.n() / 3;
    if (c.present && c.r.n() % 3 != 0) {
      if (lpu > 0) {
        unit_write_line(lpu, "*** ERROR IN CTRPAR ***");
        unit_write_line(lpu, "Error during read of *CNODES  *  input:");
        unit_write_line(lpu, Edit("Values not in triplets of node, dof, weight :").i(c.r.n(), 6).str());
        write_place(lpu, c);
      }
      in.errors -= 1;
    }
  }
  if (failed()) return;

  read_intervals_control_parameters(in, z, m.NEWLTY == 1);
  const int restart = read_restart(in, m.NEWLTY == 1, irest2, irest1);
  z.IRSTRT = restart;

  if (in.present("CFRACT")) z.IFRASW = 1;
  if (in.present("CTFRACT")) z.ITFRSW = 1;
  z.NUSFRA = in.count("USERFRAC");
  if (z.NUSFRA > 0) z.IFRASW = 1;
  if (failed()) return;

  t.ISOLVR = 2;
  if (in.present("SPARSE")) t.ISOLVR = 2;
  if (in.present("SKYSOL")) t.ISOLVR = 1;
  if (failed()) return;

  {
    const Command c = in.first("SURFPLOT");
    if (c.r.n() > kSurfacePlotValues) {
      stop_with_message(lpu, in, ierr);
      unit_write_line(lpu, "");
      unit_write_line(lpu, "");
      unit_write_line(
          lpu, Edit(" Too many parameters specified at *SURFPLOT* : ").i(c.r.n() - 1, 5).str());
      write_place(lpu, c);
      return;
    }
    if (c.r.n() > 0) CPYRVS(c.r.values_from(1), surfplot, c.r.n(), 1, 0);
  }

  read_heading(in, heading_lines);

  {
    const Command c = in.first("CPRINT");
    if (c.r.given(1) && c.r.ix(1) >= 0) z.IPRIN1 = c.r.ix(1);
    if (c.r.given(2) && c.r.ix(2) >= 0) z.IPRIN2 = c.r.ix(2);
    if (c.r.given(3) && c.r.ix(3) >= 0) z.IPRIN3 = c.r.ix(3);
  }
  z.NLCOMB = in.count("CCOMB");
  {
    const Command c = in.first("CUNFAL");
    if (c.r.given(1) && c.r.ix(1) >= 0) s.IUNFAL = c.r.ix(1);
    if (c.r.given(2) && c.r.ix(2) > 0) s.MXUNLR = c.r.ix(2);
  }
  {
    const Command c = in.first("DUMPWORK");
    if (c.r.given(1)) z.IDUMPW = c.r.ix(1);
  }

  if (restart == 0) {
    const Command c = in.first("CMAXSTEP");
    if (c.r.given(1)) m.MXSTEP = c.r.ix(1);
    m.MXSTEP = std::min(std::max(m.MXSTEP, 512), 100000);
    m.MXFARR = farr_for(m.MXSTEP);
  }
  {
    int status = 0;
    Pro_MaxStep(rwa, ifirst, ilast, m.MXSTEP, nocc, s.IDYNSW, lpu, status);
    in.errors += status;
  }
  if (failed()) return;
  m.MXFARR = farr_for(m.MXSTEP);

  int itloco = 0;
  {
    const Command c = in.first("TMPLOCON");
    if (c.present) {
      itloco = c.r.ix_or(1, 1);
      m.MXLDS = std::max(m.MXLDS, 5000);
    }
  }
  in.put("ITLOCO", itloco);
  if (failed()) return;

  {
    const Command c = in.first("CBIFURC");
    if (c.present) {
      s.IBIFSW = 1;
      m.MXEIG = 20;
      t.IEIGV2 = 1;
      t.IEIGV1 = 1;
      if (c.r.given(1)) t.IEIGV1 = c.r.ix(1);
      if (c.r.given(2)) t.IEIGV2 = c.r.ix(2);
      if (c.r.given(3)) s.IBIFSW = c.r.ix(3) == 1 ? 2 : 1;
    }
  }

  {
    const Command c = in.first("UTILFLAG");
    in.put("MXUTIL", c.r.given(1) ? RecordCursor::truncated(c.r.v(1) * 1000) : 1100);
  }
  if (failed()) return;

  s.ICORSP = in.present("COROSPRI") ? 1 : 0;
  s.IPRSSW = in.present("BELPRESS") ? 1 : 0;
  {
    const Command c = in.first("PRESSDAT");
    if (c.r.given(1)) s.IPRSSW = c.r.ix(1);
  }
  in.put("IPRSSW", s.IPRSSW);

  OptionValues o;
  if (!read_simple_options(in, p, o, lpu, ierr)) return;
  write_joint_couplings(in, rwa, ifirst, ilast, lpu);
  if (failed()) return;

  {
    int status = 0;
    Pro_Switches(rwa, ifirst, ilast, mstru, nocc, lpu, status);
    in.errors += status;
  }
  m.MXSTA2 = in.get("MXSTA2");
  const int version = in.get("iVerDefs");
  if (failed()) return;

  if (version >= 860) {
    const Command c = in.first("SPRITYPE");
    const int spring8 = c.r.given(1) && c.r.ix(1) == 8 ? 1 : 0;
    if (in.count("CHJOINT") + in.count("PILE") + spring8 > 0) s.ITMAX = 1;
    if (!o.spri_mod_x1) o.ISPRMOD = 1;
    if (!o.jntclass) o.JntClass = 1;
    in.put("ISPRMOD", o.ISPRMOD);
    in.put("JntClass", o.JntClass);
    if (o.JntClass > 0) in.put("MXITUNLO", 1);
  }
  in.put("iCCombSW", in.present("CCOMB") ? 1 : 0);

  m.MXLCMB = std::max(m.MXLCMB, z.NLCOMB);
  m.MXLDS = std::max(m.MXLDS, z.NLOADS);
  m.MXCNDS = std::max(m.MXCNDS, z.NCNODS);
  z.NLOADS = groups;
  in.put("NLOADS", z.NLOADS);

  if (s.IBIFSW != 0 || s.ISUBSW != 0 || z.ITFRSW != 0 || o.IBUCMODE > 0) t.ISOLVR = 1;

  in.put_real("EPSSOL", s.EPSSOL);
  if (failed()) return;
  ierr = 0;
}

}  // namespace zanto
