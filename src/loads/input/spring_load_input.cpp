// Spring force, spring control and spring displacement input.
#include "loads/input/spring_load_input.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/views.h"
#include "control/spring_force_controllers.h"
#include "data/pointer_lists.h"
#include "input/auxiliary_file_names.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/input/load_reader_frames.h"
#include "loads/input/prescribed_motion_input.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kSprFrcControlWords = 3000;  // a control column of type 3 or 4
constexpr int kSprFrcMaxListed = 9;        // controlled elements of a type-3 record
constexpr int kSprFrcSlotValue = 1;        // SPRFRC word of slot k's value: k + 1
constexpr int kSprFrcSlotIndex = 13;       // SPRFRC word of slot k's index: k + 13
constexpr int kSprFrcNameUnit = 40;        // first unit tried for the file-name search

bool spring_load_force_type(int t) {
  return t == 15 || t == 18 || t == 48 || t == 49 || t == 181 || t == 491;
}
bool spring_load_force_material(int t) { return t == 3 || t == 5 || t == 8 || t == 9; }
bool spring_load_control_element(int t, int mt) {
  return ((t == 18 || t == 48 || t == 49 || t == 491) && (mt == 3 || mt == 5)) ||
         (t == 495 && mt == 18);
}

// The reader's state: arrays and the refusal frames.
struct SprFrcReader {
  const std::int32_t* melex;
  const std::int32_t* melmat;
  const std::int32_t* meltyp;
  const std::int32_t* matyp;
  int nelx;
  int lpu;
  int& ierr;

  int material_type(int e) const { return matyp[melmat[e - 1] - 1]; }
  bool refuse(std::string_view keyword, std::string_view text, int value) {
    load_quote_refusal(lpu, "Pro_SprFrc", keyword, text, value);
    ierr = -1;
    return false;
  }
  bool routine_only() {
    load_routine_line(lpu, "Pro_SprFrc");
    ierr = -1;
    return false;
  }
  // The internal number of external element `ext`, or 0 after a refusal.
  int element(std::string_view keyword, int ext) {
    if (ext < 1) return refuse(keyword, "   Illegal external element number       : ", ext), 0;
    const int e = IPOSIN(ext, melex, nelx);
    if (e == 0) refuse(keyword, "   Nonexsisting external element number  : ", ext);
    return e;
  }
};

// Slot k of SPRFRC column e: source, value and index.
void spring_load_set_slot(double* sprfrc, int mx, int e, int source, int k, double value,
                          double index) {
  double* col = sprfrc + static_cast<std::ptrdiff_t>(e - 1) * mx;
  col[0] = source;
  col[k + kSprFrcSlotValue - 1] = value;
  col[k + kSprFrcSlotIndex - 1] = index;
}

}  // namespace

void Pro_SprFrc(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                int nelx, const std::int32_t* MELEX, const std::int32_t* MELMAT,
                const std::int32_t* MELTYP, int MXSPRFRC, const std::int32_t* MATYP,
                const std::int32_t* /*MEXMAT*/, double* SPRFRC, int NTHIST,
                const std::int32_t* MEXHST, int NNP, const std::int32_t* MNPEX, int nControl,
                int MxCtrlPr, double* CTRLDATA, int nSprForc, const std::int32_t* icfile,
                int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  SprFrcReader rd{MELEX, MELMAT, MELTYP, MATYP, nelx, lpu, ierr};

  // First the history-driven slots.
  if (nSprForc >= 1) {
    const int slot = keyword_slot("SPRIFORC");
    if (slot == 0) return (void)rd.routine_only();
    for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
      place.at(r.pos);
      const int n = r.n();
      if (n < 3) return (void)rd.refuse("SPRIFORC", "   Too few parameters given              : ", n);
      if (n > nelx + 3)
        return (void)rd.refuse("SPRIFORC", "   Too many elements specified           : ", n - 3);
      const int k = r.iv(1);
      if (k < 1 || k > 6)
        return (void)rd.refuse("SPRIFORC", "   Illegal Slot Number                   : ", k);
      const double value = r.v(2);
      const int hid = itrunc(r.v(3));
      const int h = IPOSIN(hid, MEXHST, NTHIST);
      if (h == 0) return (void)rd.refuse("SPRIFORC", "   Nonexsisting History ID               : ", hid);
      const bool all = n == 3;
      const int count = all ? nelx : n - 3;
      for (int j = 1; j <= count; ++j) {
        int e = j;
        if (!all) {
          e = rd.element("SPRIFORC", r.iv(3 + j));
          if (e == 0) return;
        }
        if (!spring_load_force_type(MELTYP[e - 1])) continue;
        if (!spring_load_force_material(rd.material_type(e))) {
          if (all) continue;
          return (void)rd.refuse("SPRIFORC", "   Illegal element/material type for element: ",
                                 MELEX[e - 1]);
        }
        spring_load_set_slot(SPRFRC, MXSPRFRC, e, 1, k, value, h);
      }
    }
    place.clear();
  }

  // Then the controlled slots.
  if (nControl < 1) return;
  const int slot = keyword_slot("CONTROL");
  if (slot == 0) return (void)rd.routine_only();
  const std::string kw = keyword8("CONTROL");
  int c = 0;
  // A column as long as a control column, at least as long as the longest
  // layout written into it.
  std::vector<double> column(static_cast<std::size_t>(std::max(MxCtrlPr, kSprFrcControlWords)));
  for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
    place.at(r.pos);
    std::fill(column.begin(), column.end(), 0.0);
    std::array<int, kSprFrcMaxListed> listed{};
    const int n = r.n();
    if (n < 1) return (void)rd.refuse(kw, "   Too few parameters given              : ", n);
    const int t = r.iv(1);
    const auto node_known = [&](int id) {
      if (id < 1) return rd.refuse(kw, "   Illegal Node ID                       : ", id);
      if (IPOSIN(id, MNPEX, NNP) == 0)
        return rd.refuse(kw, "   Nonexsisting Node ID                  : ", id);
      return true;
    };
    if (t == 2) {
      if (n < 6) return (void)rd.refuse(kw, "   Too few parameters given              : ", n);
      const int e = rd.element(kw, r.iv(2));
      if (e == 0) return;
      if (!spring_load_control_element(MELTYP[e - 1], rd.material_type(e)) ||
          MELTYP[e - 1] == 495)
        return (void)rd.refuse(kw, "   Illegal element/material type for element: ", r.iv(2));
      if (r.iv(3) != 1)
        return (void)rd.refuse(kw, "   Illegal Control Algorithm             : ", r.iv(3));
      if (r.iv(4) != 1 || r.iv(5) != 2) {
        load_quote_refusal(lpu, "Pro_SprFrc", kw);
        say(lpu, Edit("   Illegal combination of inp/outp contr : ")
                     .i(r.iv(4), 15)
                     .i(r.iv(5), 15)
                     .str());
        ierr = -1;
        return;
      }
      const int dtype = r.iv(6);
      if (dtype != 1 && dtype != 2)
        return (void)rd.refuse(kw, "   Illegal Displacement Type             : ", dtype);
      const int len = dtype == 1 ? 10 : 12;
      if (n < len) return (void)rd.refuse(kw, "   Too few parameters given              : ", n);
      if (n > len) return (void)rd.refuse(kw, "   Too many parameters given             : ", n);
      if (!node_known(r.iv(7))) return;
      if (dtype == 2 && !node_known(r.iv(9))) return;
      const int k = r.iv(len);
      if (k < 1 || k > 6) return (void)rd.refuse(kw, "   Illegal Slot Number                   : ", k);
      if (MxCtrlPr < len || c + 1 > nControl) return (void)rd.routine_only();
      column[0] = 2;
      for (int f = 3; f < len; ++f) column[f - 2] = r.v(f);
      column[len - 2] = e;
      column[len - 1] = k;
      ++c;
      spring_load_set_slot(SPRFRC, MXSPRFRC, e, 2, k, 0.0, c);
    } else if (t == 3 || t == 4) {
      if (MxCtrlPr != kSprFrcControlWords) return (void)rd.routine_only();
      int m = 0;
      if (t == 3) {
        m = r.iv(2);
        if (m < 1 || m > kSprFrcMaxListed)
          return (void)rd.refuse(kw, "   Too many elements specified           : ", m);
        if (n < m + 11) return (void)rd.refuse(kw, "   Too few parameters given              : ", n);
        if (n > m + 11) return (void)rd.refuse(kw, "   Too many parameters given             : ", n);
        // The record layout of every turbine controller; the words go to
        // their section-1 entries s1 + m.
        int st = 0;
        CTR_0010(column.data(), kSprFrcControlWords, 3, lpu, st);
        if (st != 0) return (void)rd.routine_only();
        double* s1 = column.data() + (nint(column[1]) - 1);
        s1[0] = m;
        for (int j = 1; j <= m; ++j) listed[j - 1] = r.iv(2 + j);
        for (int j = 1; j <= 3 && j <= m; ++j) s1[j] = listed[j - 1];
        s1[8] = r.v(m + 4);
        s1[9] = r.v(m + 5);
        s1[15] = r.v(m + 6);
        for (int j = 0; j < 5; ++j) s1[17 + j] = r.v(m + 7 + j);
      } else {
        if (n > 1) return (void)rd.refuse(kw, "   Too many parameters given             : ", n);
        int st = 0;
        std::string file;
        if (icfile != nullptr) {
          std::int32_t msg = lpu;
          INP_0200(icfile, unit_free(kSprFrcNameUnit), "Control", file, &msg, st);
          if (st != 0) return (void)rd.routine_only();
        }
        file = std::string(trim_right(file));
        if (file.empty()) {
          unit_write_prompt(kUnitTerminalOut, "Give Control Commands File        :  ");
          unit_read_line(kUnitTerminalIn, file);
          file = std::string(trim_right(file));
        }
        column[0] = 4;
        CTR_0010(column.data(), kSprFrcControlWords, 4, lpu, st);
        if (st == 0) Cmd_Read60(column.data(), file, unit_free(kSprFrcNameUnit), lpu, st);
        if (st != 0) return (void)rd.routine_only();
      }
      const int p = nint(column[1]);
      if (p < 1 || p + 15 > kSprFrcControlWords) return (void)rd.routine_only();
      const double* blk = column.data() + (p - 1);
      m = nint(blk[0]);
      if (t == 4) {
        if (m < 0 || m > kSprFrcMaxListed) return (void)rd.routine_only();
        for (int j = 1; j <= m; ++j) listed[j - 1] = nint(blk[j]);
      }
      std::array<int, kSprFrcMaxListed> internal{};
      for (int j = 1; j <= m; ++j) {
        const int e = rd.element(kw, listed[j - 1]);
        if (e == 0) return;
        if (!spring_load_control_element(MELTYP[e - 1], rd.material_type(e)))
          return (void)rd.refuse(kw, "   Illegal element/material type for element: ",
                                 listed[j - 1]);
        internal[j - 1] = e;
      }
      if (IPOSIN(nint(blk[8]), MNPEX, NNP) == 0)
        return (void)rd.refuse(kw, "   Nonexsisting Node ID                  : ", nint(blk[8]));
      if (rd.element(kw, nint(blk[9])) == 0 || rd.element(kw, nint(blk[15])) == 0) return;
      if (c + 1 > nControl) return (void)rd.routine_only();
      ++c;
      for (int j = 1; j <= m; ++j) spring_load_set_slot(SPRFRC, MXSPRFRC, internal[j - 1], t, 4, 0.0, c);
    } else {
      return (void)rd.refuse(kw, "   Illegal Control Type                  : ", t);
    }
    std::copy_n(column.begin(), MxCtrlPr, CTRLDATA + static_cast<std::ptrdiff_t>(c - 1) * MxCtrlPr);
  }
  place.clear();
  if (c != nControl) rd.routine_only();
}

void Pro_SpriDisp(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int NLDCS, const std::int32_t* MEXLOA, std::int32_t* MPMPSPDI,
                  std::int32_t* MPSPRDIS, double* SPRDIS, int NEL, const std::int32_t* MELEX,
                  int nwmpspdi, int nwsprdis, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  std::fill(MPMPSPDI, MPMPSPDI + NLDCS + 1, 1);
  MPSPRDIS[0] = 1;
  const int slot = keyword_slot("SPRIDISP");
  const auto refuse = [&](std::string_view text, int value) {
    load_read_refusal(lpu, "Pro_SpriDisp", "SPRIDISP", text, value);
    ierr = -1;
  };
  if (slot == 0) {
    load_routine_line(lpu, "Pro_SpriDisp");
    ierr = -1;
    return;
  }
  for (int i = 1; i <= NLDCS; ++i) {
    const int key = MEXLOA[i - 1];
    for (InputRecord r : records_of(slot, ifirst, ilast, rinp)) {
      place.at(r.pos);
      if (r.iv(1) != key) continue;
      const int n = r.n();
      if (n < 4) return refuse("   Too few parameters given      : ", n);
      const int ext = r.iv(2);
      if (ext < 1) return refuse("   Illegal Elem  ID number : ", ext);
      const int e = IPOSIN(ext, MELEX, NEL);
      if (e == 0) return refuse("   Nonexisiting  Elem ID number : ", ext);
      std::int32_t flags[6];
      double values[6];
      int count = 0;
      const int code = r.iv(3);
      // At most six values take part in the decoding; more never match a
      // legal code.
      double given[6] = {0, 0, 0, 0, 0, 0};
      for (int f = 4; f <= n && f <= 9; ++f) given[f - 4] = r.v(f);
      PDI_DofCode(code, given, flags, count, values);
      const auto refuse_lines = [&](const std::string& first) {
        load_read_refusal(lpu, "Pro_SpriDisp", "SPRIDISP");
        say(lpu, first);
        say(lpu, int_line("   Load Case Number                : ", key));
        say(lpu, int_line("   Elem      Number                : ", ext));
        ierr = -1;
      };
      if (count < 1) return refuse_lines(int_line("   Illegal Constraint Dof Code     : ", code));
      if (count != n - 3)
        return refuse_lines("   Inconsitency betwwen Dof code and data specified ");
      const int rec = MPMPSPDI[i];
      const int p = MPSPRDIS[rec - 1];
      if (rec > nwmpspdi || p + count + 1 > nwsprdis) {
        load_routine_line(lpu, "Pro_SpriDisp");
        ierr = -1;
        return;
      }
      std::int32_t stored = 0;
      for (int k = 0; k < 6; ++k) stored = stored * 10 + flags[k];
      SPRDIS[p - 1] = e;
      SPRDIS[p] = stored * 1000.0;
      std::copy_n(values, count, SPRDIS + p + 1);
      MPMPSPDI[i] = rec + 1;
      MPSPRDIS[rec] = p + count + 2;
    }
    place.clear();
    std::fill(MPMPSPDI + i + 1, MPMPSPDI + NLDCS + 1, MPMPSPDI[i]);
  }
}

}  // namespace zanto
