// Set-up of the history record of the one-node floating body (see the
// header): the pointer table of its arrays, its key data, its files and
// the wave components it feels.
#include "loads/hydro/floating_body.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/views.h"
#include "data/named_parameters.h"
#include "input/auxiliary_file_names.h"
#include "loads/hydro/floating_body_files.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kBodyKey = 101, kBodyDof = 6;

void body_say(const std::string& text) { unit_write_line(kUnitTerminalOut, text); }
void body_say_i(const char* label, long long v) { body_say(label + edit_i(v, 10)); }
void body_say_r(const char* label, double v) { body_say(label + edit_e(v, 13, 5)); }

void body_ini_fail(int lpu, int& ierr) {
  unit_write_line(lpu, "*** ERROR IN Hyd_Body_Ini01 ***");
  ierr -= 1;
}

// Pointer table H(3..) from the array lengths, each array following the
// previous one from word 201; the pointer after the last is the end.
// Returns the end.
long long body_pointers(double* hist, const long long* lengths, int n, int extra_ends) {
  auto h = v1(hist);
  long long at = 201;
  for (int k = 0; k < n; ++k) {
    h(3 + k) = static_cast<double>(at);
    at += lengths[k];
  }
  for (int k = 0; k <= extra_ends; ++k) h(3 + n + k) = static_cast<double>(at);
  return at;
}

// " Pointer for array: <name>: <start> , Size= <next start - start>" for
// the names in turn, their starts in H(2), H(3), ...
void body_pointer_lines(const double* hist, const char* const* names, int n) {
  auto h = v1(hist);
  for (int k = 0; k < n; ++k) {
    const long long start = std::llround(h(2 + k));
    const long long size = std::llround(h(3 + k)) - start;
    body_say(std::string(" Pointer for array: ") + names[k] + ": " + edit_i(start, 8) +
             " , Size= " + edit_i(size, 8));
  }
}

// The lengths of the arrays that follow the key data of a kind-11 record
// (rMass .. VelH) and of a kind-3 record (H33Usr .. VelH), in order.
std::array<long long, 15> kind11_lengths(int nirf, int nxtf, int nfreq, int nstohist) {
  const long long n36 = kBodyDof * kBodyDof;
  return {n36,   n36,   n36,         n36,   n36 * nirf, nxtf,  6LL * nxtf, 6LL * nxtf,
          nxtf,  nfreq, nfreq,       nfreq, nfreq,      nfreq, 6LL * nstohist};
}
std::array<long long, 10> kind3_lengths(int ntab, long long ntimtabl, int nstohist) {
  return {2LL * ntab,   2LL * ntab,   2 * ntimtabl, 2 * ntimtabl, 2 * ntimtabl,
          2 * ntimtabl, ntimtabl,     ntimtabl,     ntimtabl,     6LL * nstohist};
}
// The end of a pointer table of these lengths (the arrays start at word 201).
template <std::size_t N>
long long body_end(const std::array<long long, N>& lengths) {
  long long at = 201;
  for (long long n : lengths) at += n;
  return at;
}

// The file prefix of a kind-11 body ("Wamit" in the input files).
bool body_prefix(const std::int32_t* icfile, int lwave3, int lpu, std::string& prefix) {
  prefix.clear();
  if (icfile == nullptr) return true;
  std::int32_t msg = lpu;
  int st = 0;
  INP_0200(icfile, lwave3, std::string("Wamit").append(251, ' '), prefix, &msg, st);
  return st == 0;
}

bool body_space(long long end, int nwelhi, int lpu, int& ierr) {
  if (end - 1 <= nwelhi) return true;
  body_ini_fail(lpu, ierr);
  unit_write_line(lpu, "   Insuffucuent Space.");
  unit_write_line(lpu, "   Needed Space                  : " + edit_i(end, 10));
  unit_write_line(lpu, "   Available Space               : " + edit_i(nwelhi, 10));
  return false;
}

}  // namespace

void Hyd_Body_Ini01(double* hist, const double* walopr, const std::int32_t* icfile,
                    const double* tmapa_row, std::int32_t* mstru, int lwave3, int lpu,
                    int& ierr) {
  auto h = v1(hist);
  auto M = v1(tmapa_row);
  const int nwelhi = nint(h(1)), nusrinp = nint(M(1)), itype = nint(M(2));
  body_say_i(" NwElHi   =", nwelhi);
  body_say_i(" nUsrInp  =", nusrinp);
  body_say_i(" iType    =", itype);
  h(2) = kBodyKey;
  if (itype != 3 && itype != 11) return;

  int st = 0;
  const int nstohist = mstru != nullptr ? GTSTRU(mstru, "nStoHist", lpu, st) : 0;
  const int nstornnp = mstru != nullptr ? GTSTRU(mstru, "nStorNNP", lpu, st) : 0;
  const double dtstohst = mstru != nullptr ? GTTSTR(mstru, "dTStoHst", lpu, st) : 0.0;
  if (st != 0) return body_ini_fail(lpu, ierr);

  if (itype == 11) {
    // The wave components of the sea come from the case's first record.
    if (walopr == nullptr) return body_ini_fail(lpu, ierr);
    const int nfreq = LOA_0119(walopr, lpu, st);
    if (st != 0) return body_ini_fail(lpu, ierr);
    const int iradflag = nint(M(3)), idiffflg = nint(M(4));
    body_say_i(" iRadFlag =", iradflag);
    body_say_i(" iDiffFlg =", idiffflg);
    body_say_i(" nStoHist =", nstohist);
    body_say_i(" nFreq    =", nfreq);
    std::string prefix;
    if (!body_prefix(icfile, lwave3, lpu, prefix)) return body_ini_fail(lpu, ierr);
    int nirf = 0, nxtf = 0;
    if (iradflag != 0) IRF_Read(1, kBodyDof, prefix, nullptr, nirf, lwave3, st);
    if (st == 0 && idiffflg != 0) {
      XTF_Read(1, nxtf, kBodyDof, prefix, nullptr, nullptr, nullptr, nullptr, lwave3, st);
    }
    if (st != 0) return body_ini_fail(lpu, ierr);
    const auto lengths = kind11_lengths(nirf, nxtf, nfreq, nstohist);
    const long long end = body_pointers(hist, lengths.data(), 15, 2);
    if (!body_space(end, nwelhi, lpu, ierr)) return;
    h(101) = 0.0, h(102) = kBodyDof, h(103) = iradflag, h(104) = idiffflg, h(105) = nirf;
    h(106) = nxtf, h(107) = nfreq, h(108) = nstohist, h(109) = dtstohst, h(110) = 0.0;
    static const char* const names[17] = {
        " KeyData  ", " rMass    ", " Damp     ", " Stiff    ", " AMassInf ", " rIRF     ",
        " FrqVec   ", " XTFAmp   ", " XTFPhs   ", " Theta    ", " Frqs     ", " Amps     ",
        " WaveNums ", " WPhases  ", " Beta     ", " VelH     ", ".. Vac .. "};
    body_pointer_lines(hist, names, 17);
    auto at = [&](int k) { return hist + nint(h(k)) - 1; };
    if (iradflag != 0) IRF_Read(0, kBodyDof, prefix, at(7), nirf, lwave3, st);
    if (st == 0 && idiffflg != 0) {
      XTF_Read(0, nxtf, kBodyDof, prefix, at(8), at(9), at(10), at(11), lwave3, st);
    }
    if (st != 0) return body_ini_fail(lpu, ierr);
    int n = nfreq;
    LOA_1019(walopr, n, at(13), at(12), at(15), at(16), at(14), lpu, st);
    if (st != 0) return body_ini_fail(lpu, ierr);
    return;
  }

  // Kind 3: user memory functions for heave and pitch.
  const int ntab = (nusrinp - 14) / 3;
  if (nusrinp < 14 || 3 * ntab + 14 != nusrinp) return body_ini_fail(lpu, ierr);
  const double timespan = M(15);
  const long long m = std::llround(timespan), ntimtabl = 1000 * m;
  const double stohstl = nstohist * dtstohst;
  const auto lengths = kind3_lengths(ntab, ntimtabl, nstohist);
  const long long end = body_pointers(hist, lengths.data(), 10, 0);
  if (!body_space(end, nwelhi, lpu, ierr)) return;
  static const char* const names[11] = {" KeyData  ", " H33Usr   ", " H55Usr   ", " ETA3DT   ",
                                        " ETA5DT   ", " H33Tab   ", " H55Tab   ", " Scra33   ",
                                        " Scra55   ", " Times    ", " VelH     "};
  body_pointer_lines(hist, names, 11);
  double tlast = 0.0;
  UsrTab_Split(ntab, &M(16), hist + nint(h(3)) - 1, hist + nint(h(4)) - 1, tlast);
  if (timespan > tlast) {
    body_ini_fail(lpu, ierr);
    unit_write_line(lpu, "   Insufficient Length of H table");
    unit_write_line(lpu, "   Specified TimeSpan            : " + edit_e(timespan, 13, 5));
    unit_write_line(lpu, "   Last point in User Table      : " + edit_e(tlast, 13, 5));
    return;
  }
  body_say_i(" nPts     =", ntab);
  body_say_i(" nChk     =", 3 * ntab + 14);
  body_say_r(" TimeSpan =", timespan);
  body_say_i(" nTimTabl =", ntimtabl);
  body_say_i(" MaxPar   =", ntimtabl);
  body_say_i(" nStoHist =", nstohist);
  body_say_r(" dTStoHst =", dtstohst);
  body_say_i(" nStorNNP =", nstornnp);
  body_say_r(" TLstUsrT =", tlast);
  body_say_r(" StoHstL  =", stohstl);
  h(101) = 0.0, h(102) = timespan, h(103) = ntab, h(104) = static_cast<double>(ntimtabl);
  h(105) = nstohist, h(106) = dtstohst, h(107) = tlast, h(108) = stohstl;
}

long long Hyd_Body_Words(const double* tmapa_row, const double* walopr,
                         const std::int32_t* icfile, std::int32_t* mstru, int lwave3) {
  auto M = v1(tmapa_row);
  const int nusrinp = nint(M(1)), itype = nint(M(2));
  // Every kind keeps its key data up to the call counter.
  if (itype != 3 && itype != 11) return kBodyKey;
  int st = 0;
  const int nstohist = mstru != nullptr ? GTSTRU(mstru, "nStoHist", -1, st) : 0;
  if (st != 0 || nstohist < 0) return 0;
  if (itype == 3) {
    const int ntab = (nusrinp - 14) / 3;
    if (nusrinp < 14 || 3 * ntab + 14 != nusrinp) return 0;
    const long long ntimtabl = 1000 * std::llround(M(15));
    if (ntimtabl < 0) return 0;
    return body_end(kind3_lengths(ntab, ntimtabl, nstohist));
  }
  // Kind 11: the wave components and the records of its two files. A file
  // that is missing is left to the set-up to report.
  if (walopr == nullptr) return 0;
  const int t = nint(walopr[0]);
  if (t != 1 && t != 2 && t != 4 && t != 8) return 0;
  const int nfreq = LOA_0119(walopr, -1, st);
  std::string prefix;
  if (st != 0 || nfreq < 0 || !body_prefix(icfile, lwave3, -1, prefix)) return 0;
  const std::size_t first = prefix.find_first_not_of(' ');
  const std::string stem =
      first == std::string::npos ? std::string() : prefix.substr(first, prefix.find_last_not_of(' ') + 1 - first);
  int nirf = 0, nxtf = 0;
  if (nint(M(3)) != 0) {
    if (!file_exists(stem + ".irf")) return 0;
    IRF_Read(1, kBodyDof, prefix, nullptr, nirf, lwave3, st);
  }
  if (st == 0 && nint(M(4)) != 0) {
    if (!file_exists(stem + ".3")) return 0;
    XTF_Read(1, nxtf, kBodyDof, prefix, nullptr, nullptr, nullptr, nullptr, lwave3, st);
  }
  if (st != 0) return 0;
  return body_end(kind11_lengths(nirf, nxtf, nfreq, nstohist));
}

}  // namespace zanto
