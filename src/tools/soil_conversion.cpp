// The "soil" side mode: converts the unformatted result file of the soil
// program TERVOL (layers with P-y, T-z and Q-z curves per pile diameter)
// into soil-characteristics input: dialogue, reading of the file and its
// optional echo listing. The output itself is written by G2ZANTO.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "input/file_prompts.h"
#include "platform/edit.h"
#include "platform/file_opener.h"
#include "platform/fixed_text.h"
#include "platform/units.h"
#include "tools/side_modes.h"
#include "tools/soil_curve_materials.h"
#include "tools/terminal_answers.h"

namespace zanto {

namespace {

// The input unit stays open from the file-name question to the end of the reading and conversion;
// the echo unit is open only while echo writes.
constexpr int kTervolUnit = 89;
constexpr int kSoilOutUnit = 91;
constexpr int kSoilEchoUnit = 92;
// The limit applies to the count in the file only. The displacement record itself has a fixed size
// of 25 rows, so a count up to 15 stays inside z and dsp.
constexpr int kSoilDisplacementPoints = 15;  // points accepted on input
constexpr int kSoilDisplacementRows = 25;    // rows of the displacement record
constexpr int kSoilNameLength = 64;

// Dialogue and error messages alike go to the terminal through here; the echo listing has its own
// unit.
void tell(std::string_view text) { unit_write_line(kUnitTerminalOut, text); }

// Everything read from one TERVOL file.
struct TervolData {
  std::string title;
  int nlay = 0, ndsp = 0, ndiam = 0;
  std::vector<double> depth = std::vector<double>(kSoilLayers, 0.0);
  // Value v (from 0) of layer l (from 1) lies at 10 * (l - 1) + v, so the second value of layer 3
  // is element 21.
  std::vector<double> layer = std::vector<double>(10 * kSoilLayers, 0.0);  // V(1..10) per layer
  // Curves (point, slot, layer), counts and origins (slot, layer) per kind,
  // triples (j, slot, layer) per kind.
  std::vector<double> p[3], dl[3], triple[3];
  std::vector<std::int32_t> np[3], no[3];
  double scour = 0.0, e0 = 0.0, egrad = 0.0, nu = 0.0;
  std::vector<double> d = std::vector<double>(kSoilDiameters, 0.0);
  std::vector<double> z = std::vector<double>(kSoilDisplacementRows, 0.0);
  std::vector<double> dsp = std::vector<double>(kSoilDisplacementRows * 15, 0.0);
  // Sizes every curve array for full capacity, not for the counts read. slot and point can then
  // use fixed strides, and entries the file does not fill stay zero.
  TervolData() {
    const std::size_t curves = static_cast<std::size_t>(kSoilCurvePoints) * kSoilDiameters * kSoilLayers;
    const std::size_t slots = static_cast<std::size_t>(kSoilDiameters) * kSoilLayers;
    for (int c = 0; c < 3; ++c) {
      p[c].assign(curves, 0.0);
      dl[c].assign(curves, 0.0);
      triple[c].assign(3 * slots, 0.0);
      np[c].assign(slots, 0);
      no[c].assign(slots, 0);
    }
  }
  // Both numbers count from 1 and the diameter runs fastest: slot(2, 3) is 1 + 2 * kSoilDiameters.
  // No range check is made, so the counts must have passed within first.
  std::size_t slot(int k, int l) const {
    return static_cast<std::size_t>(k - 1) + kSoilDiameters * static_cast<std::size_t>(l - 1);
  }
  // Points run fastest, then diameters, then layers; point(1, 1, 2) is kSoilCurvePoints *
  // kSoilDiameters. G2ZANTO is given these same two capacities along with the arrays.
  std::size_t point(int i, int k, int l) const {
    return static_cast<std::size_t>(i - 1) + kSoilCurvePoints * slot(k, l);
  }
};

// One record of the TERVOL file, read whole; its fields taken in order.
class TervolRecord {
 public:
  // Reads the next record; false (with the record reported) when it is
  // missing, damaged or shorter than `need` bytes. Longer records are
  // accepted and their surplus ignored.
  bool read(std::size_t need, std::string_view what) {
    // Each record is taken from its first byte, whatever was left unread of the one before.
    at_ = 0;
    const int rc = unit_read_record(kTervolUnit, bytes_);
    // This is the one length check. The field readers below do not test the end of the buffer, so
    // `need` must cover every field the caller takes afterwards.
    if (rc == 0 && bytes_.size() >= need) return true;
    tell("***Error: TERVOL record not readable! ");
    tell("          Record             : " + std::string(what));
    // The sizes are shown only when the read itself succeeded, that is, when the record was too
    // short.
    if (rc == 0)
      tell(Edit("          Bytes read/needed  :").i(static_cast<std::int64_t>(bytes_.size()), 8)
               .i(static_cast<std::int64_t>(need), 8).str());
    return false;
  }
  // Moves on by four bytes; also used to step over fields whose value is not kept.
  std::int32_t int32() { return take<std::int32_t>(); }
  double real() { return take<double>(); }
  // Takes n raw bytes, trailing blanks included; callers trim where they need to.
  std::string text(std::size_t n) {
    std::string s(reinterpret_cast<const char*>(bytes_.data()) + at_, n);
    at_ += n;
    return s;
  }

 private:
  template <class T>
  T take() {
    T v{};
    // Copied bytewise because a real may start at an unaligned offset: in the layer record a
    // 4-byte integer comes first, so the reals begin at byte 4.
    std::memcpy(&v, bytes_.data() + at_, sizeof v);
    at_ += sizeof v;
    return v;
  }
  std::vector<unsigned char> bytes_;
  std::size_t at_ = 0;
};

// Names a record for the messages: where("R1", 2, 3) gives "R1 of layer 2, diameter 3". Slot 0
// means the record belongs to the whole layer and leaves the diameter out.
std::string where(std::string_view what, int layer, int slot = 0) {
  std::string s = std::string(what) + " of layer " + std::string(trim(edit_i(layer, 4)));
  if (slot > 0) s += ", diameter " + std::string(trim(edit_i(slot, 4)));
  return s;
}

// A count above its capacity: the lines in the layout of the layer check.
bool within(int count, int capacity, std::string_view what, std::string_view actual) {
  // Only the upper limit is tested, so zero and negative counts pass; read_tervol deals with those
  // itself.
  if (count <= capacity) return true;
  tell("***Error: Max " + std::string(what) + " exeeded! ");
  tell(Edit("          Max availabe       :").i(capacity, 3).str());
  tell(Edit("          Actual " + std::string(actual) + ":").i(count, 3).str());
  return false;
}

// Takes the records strictly in file order: title, counts, then for each layer its own record and
// R1, R2, R3 per diameter, then the global record and, if present, the displacements. Each failure
// has been reported on the terminal when false is returned, and t is then only partly filled.
bool read_tervol(bool old_layout, TervolData& t) {
  TervolRecord r;
  if (!r.read(80, "title")) return false;
  t.title = r.text(80);
  // The old layout holds two integers (8 bytes) and implies four diameters; the new one holds the
  // number of diameters as a third integer (12 bytes).
  if (!r.read(old_layout ? 8 : 12, "counts")) return false;
  t.nlay = r.int32();
  t.ndsp = r.int32();
  t.ndiam = old_layout ? 4 : r.int32();
  // The counts must be checked before the loops below, which index the fixed-size arrays with
  // them.
  if (!within(t.nlay, kSoilLayers, "Layers", "layers      ")) return false;
  if (!within(t.ndsp, kSoilDisplacementPoints, "NumDsp", "layers      ")) return false;
  if (!within(t.ndiam, kSoilDiameters, "Diameters", "diameters   ")) return false;
  // Negative counts become zero, so the loops and listings treat them as empty. A negative ndsp
  // needs no such step, since it is only used behind a test for at least 1.
  t.nlay = std::max(t.nlay, 0);
  t.ndiam = std::max(t.ndiam, 0);
  tell("");
  tell(" Analysis Label     : " + std::string(trim_right(t.title)));
  tell(Edit(" Number of layers   : ").i(t.nlay, 4).str());
  tell(Edit(" Number of DSP      : ").i(t.ndsp, 4).str());
  tell(Edit(" Number of diameters: ").i(t.ndiam, 4).str());
  tell("");
  for (int l = 1; l <= t.nlay; ++l) {
    // 92 bytes: one integer, the depth and the ten layer values.
    if (!r.read(4 + 11 * 8, where("layer record", l))) return false;
    // The leading integer is dropped; a layer's number is its position in the file.
    r.int32();
    t.depth[static_cast<std::size_t>(l - 1)] = r.real();
    for (int v = 0; v < 10; ++v) t.layer[static_cast<std::size_t>(10 * (l - 1) + v)] = r.real();
    for (int k = 1; k <= t.ndiam; ++k) {
      const std::size_t s = t.slot(k, l);
      // Eight integers: two that are skipped, three point counts and three origin point numbers,
      // each set in the order P-y, T-z, Q-z.
      if (!r.read(8 * 4, where("R1", l, k))) return false;
      r.int32();
      r.int32();
      for (int c = 0; c < 3; ++c) t.np[c][s] = r.int32();
      for (int c = 0; c < 3; ++c) t.no[c][s] = r.int32();
      if (!r.read(4 * kSoilCurvePoints * 8, where("R2", l, k))) return false;
      // R2 holds the complete P-y curve and then the complete T-z curve, as pairs of load and
      // displacement. All kSoilCurvePoints pairs are present whatever count np gives.
      for (int c = 0; c < 2; ++c)
        for (int i = 1; i <= kSoilCurvePoints; ++i) {
          t.p[c][t.point(i, k, l)] = r.real();
          t.dl[c][t.point(i, k, l)] = r.real();
        }
      // R3 holds the Q-z pairs followed by nine reals, the three triples.
      if (!r.read((2 * kSoilCurvePoints + 9) * 8, where("R3", l, k))) return false;
      for (int i = 1; i <= kSoilCurvePoints; ++i) {
        t.p[2][t.point(i, k, l)] = r.real();
        t.dl[2][t.point(i, k, l)] = r.real();
      }
      // The file runs over the curve kinds fastest, while the store keeps each kind's triple
      // together. The fourth real (j = 1, c = 0) therefore goes to triple[0][3 * s + 1]; swapping
      // the loops would mix the kinds.
      for (int j = 0; j < 3; ++j)
        for (int c = 0; c < 3; ++c) t.triple[c][3 * s + static_cast<std::size_t>(j)] = r.real();
    }
  }
  // The 19 reals are the scour level, the diameters and three soil constants, so kSoilDiameters
  // must not exceed 15 or the reads would run past the checked length.
  if (!r.read(19 * 8, "global record")) return false;
  t.scour = r.real();
  for (double& v : t.d) v = r.real();
  t.e0 = r.real();
  t.egrad = r.real();
  t.nu = r.real();
  // The record is expected only when the count is positive, and then always at full size: 25
  // levels and 25 rows of 15 values, 400 reals in all.
  if (t.ndsp >= 1) {
    if (!r.read((kSoilDisplacementRows + kSoilDisplacementRows * 15) * 8, "displacement record"))
      return false;
    for (double& v : t.z) v = r.real();
    for (double& v : t.dsp) v = r.real();
  }
  return true;
}

// The values the conversion writes into the deck (the curve points of the
// diameters in use, the layer depths) are all numbers: a damaged file whose
// curves hold a value that is not one is refused, naming the curve, the
// point and the value, before anything is written.
// The largest pile diameter whose material numbers fit a whole number.
constexpr double kSoilLargestDiameter = 1.0e6;

// Looks only at the first ndu diameters, the ones handed on for conversion; odd values in other
// slots do not stop the run. It ends at the first bad value.
bool tervol_values_finite(const TervolData& t, int ndu) {
  // Returns false itself so that a caller can report and leave in one statement. A depth has no
  // curve point and is reported as point 0.
  const auto refuse = [](const std::string& what, int point, double value) {
    tell("***Error: TERVOL value is not a number! ");
    tell("          Record             : " + what);
    tell(Edit("          Point, value       :").i(point, 8).e(value, 12, 4).str());
    return false;
  };
  static constexpr const char* kCurves[3] = {"P-y curve", "T-z curve", "Q-z curve"};
  // A diameter in use names the materials of its curves (a thousand times
  // its value, in whole numbers): beyond a million metres that number no
  // longer fits.
  for (int k = 1; k <= ndu; ++k) {
    const double d = t.d[static_cast<std::size_t>(k - 1)];
    // Written as a negated range so that a value that is not a number, for which both comparisons
    // are false, is refused too. The limit itself passes: 1.0E+06 times a thousand is 1.0E+09.
    if (!(d > 0.0 && d <= kSoilLargestDiameter)) {
      tell("***Error: TERVOL diameter out of range (0, 1.0E+06]! ");
      tell(Edit("          Diameter, value    :").i(k, 8).e(d, 12, 4).str());
      return false;
    }
  }
  for (int l = 1; l <= t.nlay; ++l) {
    const double depth = t.depth[static_cast<std::size_t>(l - 1)];
    if (!std::isfinite(depth)) return refuse(where("depth", l), 0, depth);
    for (int k = 1; k <= ndu; ++k) {
      for (int c = 0; c < 3; ++c) {
        // Covers all points rather than the np counts, because G2ZANTO receives the whole arrays
        // and no counts.
        for (int i = 1; i <= kSoilCurvePoints; ++i) {
          const std::size_t at = t.point(i, k, l);
          for (double v : {t.p[c][at], t.dl[c][at]}) {
            if (!std::isfinite(v)) return refuse(where(kCurves[c], l, k), i, v);
          }
        }
      }
    }
  }
  return true;
}

// Lists the values as read, before orientation, mudline and scaling factors come into play. The
// caller opens and closes the unit.
void echo(const TervolData& t) {
  const int u = kSoilEchoUnit;
  const auto line = [&](std::string_view s) { unit_write_line(u, s); };
  const auto e11 = [](Edit& e, double v) { e.e(v, 11, 3); };
  line(t.title);
  line("");
  line(Edit().i(t.nlay, 4).a(" soil layers defined").str());
  line("         Depth ");
  line(std::string(" Layer   below    Effective   Frict.") + "   Undrai.    Poiss    Shear");
  line(std::string(" number  mudline    unit      angle  ") + "  shear     ratio    modulus");
  line(std::string("        (bottom     weight    (deg.)  ") + "strength");
  line("         of layer)");
  for (int l = 1; l <= t.nlay; ++l) {
    const double* v = &t.layer[static_cast<std::size_t>(10 * (l - 1))];
    Edit e;
    e.i(l, 4);
    e11(e, t.depth[static_cast<std::size_t>(l - 1)]);
    e11(e, v[0]);
    e.f(v[1], 7, 1);
    e11(e, v[2]);
    e11(e, v[3]);
    e.f(v[4], 5, 2);
    for (int k = 5; k < 10; ++k) e11(e, v[k]);
    line(e.str());
  }
  Edit diam;
  diam.i(t.ndiam, 4).a(" pile diameters.  Diameters");
  // Four diameters are printed whatever ndiam says.
  for (int k = 0; k < 4; ++k) e11(diam, t.d[static_cast<std::size_t>(k)]);
  line(diam.str());
  line("");
  // Runs over the full capacity, not ndiam; curves of slots the file did not fill are listed as
  // zeros.
  for (int k = 1; k <= kSoilDiameters; ++k) {
    Edit head(" Data for diameter");
    e11(head, t.d[static_cast<std::size_t>(k - 1)]);
    line(head.str());
    line("");
    for (int l = 1; l <= t.nlay; ++l) {
      const std::size_t s = t.slot(k, l);
      line("  Layer    Number of points in P-delta curves :");
      line(" number     P-y       T-z       Q-z");
      line(Edit().i(l, 4).i(t.np[0][s], 10).i(t.np[1][s], 10).i(t.np[2][s], 10).str());
      line("  Layer    Point number defining origo in curves :");
      line(" number     P-y       T-z       Q-z");
      line(Edit().i(l, 4).i(t.no[0][s], 10).i(t.no[1][s], 10).i(t.no[2][s], 10).str());
      line(std::string("  __________P-y_______  __________T-z_______  ") + "__________Q-z_______");
      line(std::string("       P       delta         P       delta  ") + "        P       delta");
      for (int i = 1; i <= kSoilCurvePoints; ++i) {
        Edit e;
        for (int c = 0; c < 3; ++c) {
          e11(e, t.p[c][t.point(i, k, l)]);
          e11(e, t.dl[c][t.point(i, k, l)]);
        }
        line(e.str());
      }
      line(std::string("  P-y                 T-z       ") + "                    Q-z");
      line(std::string("Max      Init.      Max       ") + "Init      Max       Max       Init     Max    ");
      line(std::string("stress   stiff      compr.    ") + "stiff     tension   compr.    stiff    tension");
      line(std::string("(f/L^2)  (f/L^3)    stress    ") + "(f/L^3)   stress    force     (f/L^3)  force");
      line(std::string("                    (f/L^2)   ") + "          (f/L^2)   (f/L^2)            (f/L^2)");
      Edit e(" ");
      // Each pointer addresses the three values of this slot. Only the first two of the P-y triple
      // are listed, which gives the eight columns of the heading.
      const double* py = &t.triple[0][3 * s];
      const double* tz = &t.triple[1][3 * s];
      const double* qz = &t.triple[2][3 * s];
      for (double v : {py[0], py[1], tz[0], tz[1], tz[2], qz[0], qz[1], qz[2]}) e11(e, v);
      line(e.str());
    }
  }
  line(Edit("  General scour line z-level :").e(t.scour, 11, 2).str());
  line("  Soil modulus for pile soil interaction : ");
  line(Edit("E(z) =").e(t.e0, 10, 3).a("  +  z *").e(t.egrad, 10, 3).str());
  line(Edit("Nu   =").f(t.nu, 5, 2).str());
  if (t.ndsp >= 1) {
    line(std::string("  Soil displacement values :      ") + "Open hole");
    line(std::string("z-level    x-disp    y-disp     ") + "z-disp     diameter");
    for (int k = 1; k <= t.ndsp; ++k) {
      Edit e(" ");
      e11(e, t.z[static_cast<std::size_t>(k - 1)]);
      // Only the first four of the 15 values in a displacement row are listed.
      for (int c = 0; c < 4; ++c) e11(e, t.dsp[static_cast<std::size_t>(15 * (k - 1) + c)]);
      line(e.str());
    }
  }
}

void soil_banner(bool old_layout) {
  const std::string dashes(45, '-');
  // 7 + 30 + 8 characters make a line as wide as the 45 dashes.
  const auto framed = [](std::string_view text) { return "-------" + pad_to(text, 30) + "--------"; };
  for (int i = 0; i < 4; ++i) tell("");
  if (old_layout) {
    for (const std::string& s :
         {dashes, std::string("-------  T E R V O L --> Z A N T O   --------"),
          std::string("-------       Version 1.0b           --------"), framed(""),
          std::string("-------   To be used together with   --------"),
          std::string("-------     1999 version or older    --------"),
          std::string("-------               of             --------"),
          std::string("-------             TERVOL           --------"), framed(""),
          framed("   ZANTO development  1999"), dashes, dashes})
      tell(s);
  } else {
    for (const std::string& s :
         {dashes, dashes, std::string("-------  T E R V O L --> Z A N T O   --------"),
          std::string("-------         Version 1.3          --------"),
          framed("   ZANTO development  2015"), dashes, dashes})
      tell(s);
  }
}

// The first non-blank character of an answer in upper case (blank when none).
char answer_letter(const std::string& answer) {
  // Only the first letter counts: " yes" gives 'Y'. A blank result lets each question apply its
  // own default.
  const std::size_t at = answer.find_first_not_of(' ');
  if (at == std::string::npos) return ' ';
  const char c = answer[at];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// Runs the dialogue, reads the whole file into memory, offers the echo, checks the values and only
// then calls G2ZANTO. The output file is already open while the input is read, so the failure
// paths after reading close both units.
int SoilConv00() {
  std::string answer;
  if (!ask_text("New or Old TERVOL data  /New/ ? ", 1, answer)) return -1;
  // Any answer not starting with O, a blank one included, selects the new layout.
  const bool old_layout = answer_letter(answer) == 'O';
  soil_banner(old_layout);

  std::string input;
  if (!ask_text("Give TERVOL data file         : ", kSoilNameLength, input)) return -1;
  const std::string in_name(trim(input));
  // No file name is taken as leaving the mode, not as an error.
  if (in_name.empty()) return 0;
  OpenSpec spec;
  spec.file = in_name;
  spec.status = OpenStatus::Old;
  spec.form = OpenForm::Unformatted;
  if (unit_open(kTervolUnit, spec) != 0) {
    tell("*** ERROR Opening file: " + in_name);
    return -1;
  }

  double dir = 1.0;
  for (;;) {
    if (!ask_text("Orientation of soil (POS/NEG) : ", 3, answer)) return -1;
    const char c = answer_letter(answer);
    // A blank answer means positive; any other letter repeats the question.
    if (c == 'N' || c == 'P' || c == ' ') {
      dir = c == 'N' ? -1.0 : 1.0;
      break;
    }
  }
  double zmud = 0.0, ffac = 0.0, lfac = 0.0;
  int idoff = 0, iformat = 0;
  // The questions are joined by ||, so the first one that fails skips the rest.
  if (!ask_number("Origo of soil axis system     : ", zmud) ||
      !ask_number("Scaling Factor, Force  Unit   : ", ffac) ||
      !ask_number("Scaling Factor, Length Unit   : ", lfac) ||
      !ask_integer("Number to be added to ID      : ", idoff) ||
      !ask_integer("Output format, 1:MERLA, 2:QAF : ", iformat) ||
      !ask_text("Give ZANTO soil file (output) : ", kSoilNameLength, answer))
    return -1;
  std::string out_name(trim(answer));
  if (out_name.empty()) {
    // Without an answer the name is derived from the input name with ADDEXT and ".fem". It is
    // widened to 256 characters for that call and trimmed again before opening.
    out_name = pad_to(in_name, 256);
    ADDEXT(out_name, ".fem");
    out_name = std::string(trim(out_name));
  }
  std::int32_t status = 0;
  SAMOPN(out_name, kSoilOutUnit, 1, 0, 1, 0, 0, 0, 0, status);
  // Prints the closing message and passes the status through; zero alone counts as completed.
  const auto finish = [&](int st) {
    tell("");
    tell(st == 0 ? "  Conversion Completed " : "  Conversion Feiled!   ");
    tell("");
    return st;
  };
  if (status != 0) return finish(status);

  tell(" Processing file               : " + in_name);
  tell("");
  tell(" Reading  Label ..... ");
  tell(Edit(" From Unit    :").i(kTervolUnit, 3).str());

  static TervolData t;
  // The object is static and outlives the call, so it is reset here; otherwise entries of an
  // earlier conversion could remain where this file has none.
  t = TervolData();
  if (!read_tervol(old_layout, t)) {
    unit_close(kSoilOutUnit);
    unit_close(kTervolUnit);
    return -1;
  }

  if (!ask_text("Echo of TERVOL data   /No/    ? ", 1, answer)) return -1;
  if (answer_letter(answer) == 'Y') {
    OpenSpec e;
    // The suffix is added to the full name: "a.dat" gives "a.dat.echo".
    e.file = in_name + ".echo";
    if (unit_open(kSoilEchoUnit, e) == 0) {
      echo(t);
      unit_close(kSoilEchoUnit);
    } else {
      // The echo is optional, so failing to open it is reported and the conversion goes on.
      tell("*** ERROR Opening file: " + e.file);
    }
  }

  tell("");
  tell(" Starts generating Zanto input.....");
  tell("");
  tell("");
  tell(Edit("  .. Number of P_d curve points").i(kSoilCurvePoints, 4).str());
  tell(Edit("  .. Number of Soil Layers     ").i(t.nlay, 4).str());
  tell(Edit("  .. Maximum Piles             ").i(kSoilDiameters, 4).str());
  tell(Edit("  .. Z_Coord for Mudline       ").f(zmud, 9, 1).str());
  tell(Edit("  .. Coordinate  Factor        ").f(dir, 9, 1).str());
  tell("");

  // Counts the leading diameters in use, at most four, stopping at the first one below 1e-10: 0.5,
  // 0.8, 0, 1.2 gives 2, and the last is ignored.
  int ndu = 0;
  while (ndu < 4 && t.d[static_cast<std::size_t>(ndu)] >= 1e-10) ++ndu;
  // Must come before G2ZANTO, so that a refused file leaves no partial deck.
  if (!tervol_values_finite(t, ndu)) {
    unit_close(kSoilOutUnit);
    unit_close(kTervolUnit);
    return finish(-1);
  }
  int ierr = 0;
  // The capacities are passed as array dimensions, while ndu and nlay say how much is in use.
  // Changing the index order in TervolData would have to be matched there.
  G2ZANTO(ndu, kSoilCurvePoints, kSoilDiameters, t.nlay, t.p[0].data(), t.dl[0].data(), t.p[1].data(),
          t.dl[1].data(), t.p[2].data(), t.dl[2].data(), t.d.data(), t.depth.data(), dir, zmud, ffac,
          lfac, iformat, idoff, kSoilOutUnit, ierr);
  unit_close(kSoilOutUnit);
  unit_close(kTervolUnit);
  return finish(ierr);
}

}  // namespace zanto
