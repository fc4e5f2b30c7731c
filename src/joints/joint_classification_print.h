// Print of the joint classification of a step: step header, then per
// code-curve joint (ascending external node number) the joint line and per
// brace (ascending external element number) its classification entries, the
// combined line and the chord load factors.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

void jntMSLpri(int nconnect, const std::int32_t* mjcd, const double* tjpd,
               const std::int32_t* mpmjcd, const std::int32_t* mptjpd, const std::int32_t* mptjcr,
               const double* tjcr, const std::int32_t* mnpex, const std::int32_t* melex,
               const std::int32_t* melmat, const double* tmapa, int mxmapr, int ilcomb, int istep,
               double curlod, int step_word, std::string_view title, const double* scalejnt,
               int lpu, int& ierr);

// Values of joint j, of its brace k and of the partner brace kp: chord D, T,
// yield stress; the brace member element, angle, diameter, force and can
// values (Lc, Tn, factor) of k; the brace member element of kp. An index
// below 1 or a brace member element below 1 is an internal error: the lines
// go to unit 6 and the run stops.
struct JntBraceValues {
  double D = 0.0, T = 0.0, fy = 0.0, level = 0.0;
  int element = 0, partner_element = 0;
  double theta = 0.0, d = 0.0, force = 0.0, lc = 0.0, tn = 0.0, can = 0.0;
  int type = 0;
};
void JNT_EXTR11(int j, int k, int kp, const double* tjpd, const std::int32_t* mptjpd,
                JntBraceValues& out);

// Entry e of connection i's record: type, partner brace, fraction, gap and
// the start of the entry's capacity column (e = 0: the combined column).
// A partner below 1 is an internal error (unit 6, the run stops).
void Jnt_Extr2(int i, int e, const std::int32_t* mptjcr, const double* tjcr, int& type,
               int& partner, double& fraction, double& gap, const double*& column);

}  // namespace zanto
