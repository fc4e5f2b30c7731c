// Print of the joint classification of a step.
#include "joints/joint_classification_print.h"

#include <climits>
#include <cmath>
#include <string>

#include "base/views.h"
#include "input/keyword_records.h"
#include "joints/capacity/joint_curves.h"
#include "joints/joint_records.h"
#include "platform/edit.h"
#include "platform/process.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kPriTableRows = 24;

bool pri_code_curve(int code) { return code == -4 || (code <= -6 && code >= -11); }

// An internal index error ends the run; stop_run flushes the print file
// first.
[[noreturn]] void pri_internal_stop() { stop_run(1); }

void pri_label(std::string_view label, int value) {
  write_line(kUnitTerminalOut, std::string(label) + edit_i(value, 18));
}

std::string pri_rule(int code) {
  switch (code) {
    case -4: return "         MSL";
    case -7: return "API RP2A-WSD";
    case -8: case -10: return "   ISO 19902";
    default: return "      Norsok";
  }
}

std::string pri_second_label(int code, double level) {
  switch (code) {
    case -4:
      if (level > 0.0) return edit_f(level, 8, 3) + std::string(7, ' ');
      if (nint(level) == -2) return " characteristic";
      if (nint(level) == -3) return " first crack   ";
      return " mean          ";
    case -6: return " N-004 Rev2    ";
    case -7: return " 21st ES3      ";
    case -8: return " 2007-12-01    ";
    case -9: return " N-004 R3      ";
    case -10: return "  2020-11      ";
    default: return "  2021-01      ";
  }
}

// The printed force sign: -1 for a force below 1 in size, else its sign.
int pri_force_sign(double force) {
  const int whole = itrunc(force);
  if (whole == 0) return -1;
  return whole > 0 ? 1 : -1;
}

// Axial capacity of a column: compression Q; tension Q, or the load at the
// end deformation over Qf when Q Qf is reached only beyond it.
double pri_axial(const double* col, int sign, double D, double fy, int lpu) {
  if (sign != 1) return col[0];
  const double q = col[6];
  const double qf = col[9];
  const double du = col[11];
  int st = 0;
  const double delta = jntMSLdeltaP("axt", q * qf, D, fy, col, lpu, st);
  if (delta > du && qf != 0.0) return jntMSLPdelta("axt", du, D, fy, col, lpu, st) / qf;
  return q;
}

std::string pri_caps(const double* col, int sign, double D, double fy, const double* scale,
                     int lpu) {
  const double axial = pri_axial(col, sign, D, fy, lpu) * (sign == 1 ? scale[1] : scale[0]);
  return edit_e(axial, 12, 3) + edit_e(col[12] * scale[2], 12, 3) +
         edit_e(col[18] * scale[3], 12, 3);
}

std::string pri_left(std::string_view s, int w) {
  std::string r(s);
  r.resize(static_cast<size_t>(w), ' ');
  return r;
}

}  // namespace

void JNT_EXTR11(int j, int k, int kp, const double* tjpd, const std::int32_t* mptjpd,
                JntBraceValues& out) {
  if (j < 1 || k < 1 || kp < 1) {
    write_line(kUnitTerminalOut, " *** Error in JNT_EXTR11 *** ");
    pri_label(" Illegal Input  ", j);
    pri_label(" iBrace2        ", kp);
    pri_label(" iCuBrace       ", k);
    pri_internal_stop();
  }
  const double* p = tjpd + (mptjpd[j - 1] - 1);
  const int nb = nint(p[1]);
  const int nv = nint(p[2]);
  const double* rows = p + 3 + nb;
  const double* joint = rows + static_cast<std::ptrdiff_t>(nb) * nv;
  out.element = nint(p[3 + k - 1]);
  out.partner_element = nint(p[3 + kp - 1]);
  if (out.element < 1 || out.partner_element < 1) {
    write_line(kUnitTerminalOut, " *** Error in JNT_EXTR11 *** ");
    pri_label(" Illegal Element found:", out.element);
    pri_label(" iBrace2               ", out.partner_element);
    pri_internal_stop();
  }
  const double* r = rows + static_cast<std::ptrdiff_t>(k - 1) * nv;
  out.D = joint[0];
  out.T = joint[1];
  out.fy = joint[2];
  out.level = joint[12];
  out.d = r[0];
  out.theta = r[2];
  out.force = r[6];
  out.lc = r[23];
  out.tn = r[26];
  out.can = r[29];
  out.type = nint(r[30]);
}

void Jnt_Extr2(int i, int e, const std::int32_t* mptjcr, const double* tjcr, int& type,
               int& partner, double& fraction, double& gap, const double*& column) {
  const double* rec = tjcr + (mptjcr[i - 1] - 1);
  const int n = nint(rec[0]);
  column = rec + 1 + 4 * n + static_cast<std::ptrdiff_t>(e) * kPriTableRows;
  if (e < 1) return;
  type = nint(rec[1 + 2 * (e - 1)]);
  partner = nint(rec[2 + 2 * (e - 1)]);
  fraction = rec[1 + 2 * n + 2 * (e - 1)];
  gap = rec[2 + 2 * n + 2 * (e - 1)];
  if (partner < 1) {
    write_line(kUnitTerminalOut, " *** Error in Jnt_Extr2 *** ");
    pri_label(" Rotten Brace2 :", partner);
    pri_label(" iMatch        =", e);
    pri_label(" Connection no =", i);
    pri_internal_stop();
  }
}

void jntMSLpri(int nconnect, const std::int32_t* mjcd, const double* tjpd,
               const std::int32_t* mpmjcd, const std::int32_t* mptjpd, const std::int32_t* mptjcr,
               const double* tjcr, const std::int32_t* mnpex, const std::int32_t* melex,
               const std::int32_t*, const double*, int, int ilcomb, int istep, double curlod, int,
               std::string_view, const double* scalejnt, int lpu, int& ierr) {
  ierr = 0;
  write_line(lpu, "");
  write_line(lpu, "");
  write_line(lpu, "     -----     J O I N T   C L A S S I F I C A T I O N      -----");
  write_line(lpu, "");
  const std::string indent(15, ' ');
  write_line(lpu, indent + "ZANTO load combination no              = " + edit_i(ilcomb, 8));
  write_line(lpu, indent + "Load step no                           = " + edit_i(istep, 8));
  write_line(lpu, indent + "Load level                             = " + edit_f(curlod, 8, 3));
  const std::string blank42(42, ' ');

  int prev_node = INT_MIN;
  for (;;) {
    int best = INT_MAX, joint = 0, code = 0;
    for (int i = 1; i <= nconnect; ++i) {
      if (mpmjcd[i] - mpmjcd[i - 1] <= 0) continue;
      const std::int32_t* rec = mjcd + (mpmjcd[i - 1] - 1);
      const int ext = mnpex[rec[1] - 1];
      if (ext > prev_node && ext < best) {
        best = ext;
        joint = rec[0];
        code = rec[4];
      }
    }
    if (best == INT_MAX) break;
    prev_node = best;
    if (!pri_code_curve(code)) continue;

    JntBraceValues jv;
    JNT_EXTR11(joint, 1, 1, tjpd, mptjpd, jv);
    for (int k = 0; k < 4; ++k) write_line(lpu, "");
    write_line(lpu, "     NODE          Capacity                     Chord       Chord       Chord");
    write_line(lpu, "      ID             rule                     diameter   thickness   yield str.");
    write_line(lpu, " " + edit_i(best, 8) + " " + pri_rule(code) + pri_second_label(code, jv.level) +
                        std::string(6, ' ') + edit_e(jv.D, 12, 3) + edit_e(jv.T, 12, 3) +
                        edit_e(jv.fy, 12, 3));
    write_line(lpu, "");
    write_line(lpu, "");
    write_line(lpu, "   Brace   Angle   Conn    Facing   Gap         Axial       MipB        MopB    "
                    "ShortCanRd  Lc   ThickNom");
    write_line(lpu, "      ID   (deg)   Type     brace              Cap/Qf      Cap/Qf      Cap/Qf");
    write_line(lpu, "");

    const double* p = tjpd + (mptjpd[joint - 1] - 1);
    const int nb = nint(p[1]);
    int prev_el = INT_MIN;
    for (;;) {
      int kbest = 0, ebest = INT_MAX;
      for (int k = 1; k <= nb; ++k) {
        const int e = nint(p[3 + k - 1]);
        const int ext = e >= 1 ? melex[e - 1] : INT_MIN;
        if (ext > prev_el && ext < ebest) {
          ebest = ext;
          kbest = k;
        }
      }
      if (kbest == 0) break;
      prev_el = ebest;
      const int i = Jnt_CnOfBrace(joint, kbest, nconnect, mjcd, mpmjcd);
      if (i < 1 || mptjcr[i] - mptjcr[i - 1] <= 0) continue;  // not classified
      JntBraceValues b;
      JNT_EXTR11(joint, kbest, kbest, tjpd, mptjpd, b);
      if (b.type == 0 || b.type == -99) continue;
      const int n = nint(tjcr[mptjcr[i - 1] - 1]);
      const int sign = pri_force_sign(b.force);
      const double* scale = scalejnt + static_cast<std::ptrdiff_t>(i - 1) * 10;
      int angle = nint(b.theta * 180.0 / 3.1415927410125732);
      if (angle > 90) angle = 180 - angle;
      for (int e = 1; e <= n; ++e) {
        int type = 0, partner = 0;
        double fraction = 0.0, gap = 0.0;
        const double* col = nullptr;
        Jnt_Extr2(i, e, mptjcr, tjcr, type, partner, fraction, gap, col);
        JntBraceValues pv;
        JNT_EXTR11(joint, kbest, partner, tjpd, mptjpd, pv);
        std::string line = " ";
        line += e == 1 ? edit_i(melex[b.element - 1], 8) + edit_i(angle, 6) : std::string(14, ' ');
        line += n == 1 ? std::string(6, ' ') : edit_i(nint(100.0 * fraction), 5) + "%";
        line += type == 1 ? " K  " : type == 2 ? " X  " : angle == 90 ? " T  " : " Y  ";
        line += type == 3 ? std::string(8, ' ') : edit_i(melex[pv.partner_element - 1], 8);
        line += type == 1 ? "  " + edit_f(gap, 8, 3) : std::string(10, ' ');
        line += pri_caps(col, sign, b.D, b.fy, scale, lpu);
        if (b.lc <= 1e-6) {
          line += " " + pri_left(" N/A", 6) + " " + pri_left("  N/A", 8) + " " + pri_left("  N/A", 8);
        } else if (type != 1) {
          const double f = (type == 3 && code == -4) ? Jnt_ShortCanMSL(b.D, b.T, b.d, b.tn, b.lc)
                                                     : b.can;
          line += " " + edit_f(f, 6, 3) + " " + edit_f(b.lc, 8, 3) + " " + edit_f(b.tn, 8, 3);
        }
        write_line(lpu, line);
      }
      const double* combined = tjcr + (mptjcr[i - 1] - 1) + 1 + 4 * n;
      if (n > 1) {
        write_line(lpu, " " + std::string(14, ' ') + "  100%" + " => " + std::string(18, ' ') +
                            pri_caps(combined, sign, b.D, b.fy, scale, lpu));
      }
      const double qf_axial = sign == 1 ? combined[9] : combined[3];
      write_line(lpu, " " + blank42 + edit_f(qf_axial, 12, 2) + edit_f(combined[15], 12, 2) +
                          edit_f(combined[21], 12, 2));
    }
  }
}

}  // namespace zanto
