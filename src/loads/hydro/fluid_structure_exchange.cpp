// The exchange with an outside fluid solver (load type 10): forces of the
// structural nodes in at every load evaluation, displacements out at every
// step end, through text files or through the message interface (whose
// receive delivers a harmonic test load from a small text file), and the
// surface displacements of the surface exchange.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "loads/hydro/fluid_structure_coupling.h"
#include "loads/hydro/hydro_case_routines.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kFsiHeader = 99;
constexpr int kFsiSignalUnit = 68;

void fsi_fail(std::string_view name, int lpu, int& ierr) {
  if (lpu > 0) write_error_in(lpu, name);
  ierr = -1;
}

// The file behind a unit (the unit layer's name for a unit that nothing
// opened yet).
std::string fsi_file_of(int unit) {
  UnitInquiry u;
  if (unit_inquire(unit, u)) return u.file;
  const std::string nn = std::to_string(unit / 10) + std::to_string(unit % 10);
  return file_prefix() + "_unit" + nn + ".txt";
}

// The line of a failed read or write on an exchange unit.
void fsi_unit_error(std::string_view name, std::string_view what, int unit, int lpu, int& ierr) {
  fsi_fail(name, lpu, ierr);
  if (lpu > 0)
    unit_write_line(lpu, Edit("   ").a(what).a(" error on unit ").i(unit, 4).a(", file: ").a(fsi_file_of(unit)).str());
}

// An exchange unit to read from its start: the fluid solver rewrites the
// file between exchanges, so the file is opened afresh (a unit that nothing
// opened reads the file the unit layer names after the result prefix).
// False when it cannot be opened.
bool fsi_read_unit(int unit) {
  OpenSpec s;
  s.file = fsi_file_of(unit);
  s.status = OpenStatus::Old;
  unit_close(unit);
  return unit_open(unit, s) == 0;
}

// Reads n reals list-directed (blanks or commas between the values, over
// as many lines as needed). 0, -1 at the end of the file, 1 on a bad value.
int fsi_read_reals(int unit, int n, double* values) {
  int got = 0;
  std::string line;
  while (got < n) {
    const int rc = unit_read_line(unit, line);
    if (rc != 0) return rc < 0 ? -1 : 1;
    for (char& ch : line) {
      if (ch == ',' || ch == '\t') ch = ' ';
      if (ch == 'd' || ch == 'D') ch = 'E';
    }
    const char* p = line.c_str();
    while (got < n) {
      while (*p == ' ') ++p;
      if (*p == '\0' || *p == '/') break;
      char* end = nullptr;
      errno = 0;
      const double v = std::strtod(p, &end);
      if (end == p || errno == ERANGE || (*end != ' ' && *end != '\0')) return 1;
      values[got++] = v;
      p = end;
    }
  }
  return 0;
}

// The time and stop flag that a received header gives.
void fsi_header_in(const double* header, double& time, int& stop) {
  time = 0.0;
  stop = 0;
  const int k = nint(header[0]);
  if (k >= 1) time = header[1];
  if (k >= 2) stop = nint(header[2]);
}

}  // namespace

void FSI_Send(int /*tag*/, int /*count*/, const double* /*values*/, int& /*status*/) {}

void FSI_SendTra(const double* values, int n, const double* header, int& status) {
  std::vector<double> buf(3 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) std::copy_n(values + 6 * i, 3, buf.data() + 3 * i);
  FSI_Send(30, 3 * n, buf.data(), status);
  FSI_Send(39, kFsiHeader, header, status);
}

void FSI_SendRot(const double* orient, int n, int& status) { FSI_Send(40, 9 * n, orient, status); }

void FSI_Recv(int tag, int count, double* buffer, int& status) {
  if (tag == 29) {
    std::fill_n(buffer, count, 0.0);
    return;
  }
  if (tag != 20) return;
  const double t = buffer[0];
  double s7[7] = {};
  if (!fsi_read_unit(kFsiSignalUnit) || fsi_read_reals(kFsiSignalUnit, 7, s7) != 0) {
    status = -1;
    return;
  }
  const double s = std::sin(6.28318 * t / s7[0]);
  for (int i = 0; i < count / 3; ++i) {
    for (int c = 0; c < 3; ++c) buffer[3 * i + c] = s7[1 + c] * s + s7[4 + c];
  }
}

void FSI_RecvFor(int n, double time, double* values, double* header, int& status) {
  std::vector<double> buf(3 * static_cast<std::size_t>(std::max(n, 1)), 0.0);
  buf[0] = time;
  FSI_Recv(20, 3 * n, buf.data(), status);
  if (status != 0) return;
  for (int i = 0; i < n; ++i) std::copy_n(buf.data() + 3 * i, 3, values + 6 * i);
  FSI_Recv(29, kFsiHeader, header, status);
}

void FSI_IniRot(int nnp, int mxelnp, const std::int32_t* melnp, const double* trot,
                double* tnrot) {
  std::fill_n(tnrot + 9 * static_cast<std::ptrdiff_t>(nnp), 9 * static_cast<std::ptrdiff_t>(nnp),
              0.0);
  for (int n = 1; n <= nnp; ++n) {
    const int e = melnp[static_cast<std::ptrdiff_t>(mxelnp) * (n - 1)];
    if (e < 1) continue;
    const auto T = m1(trot + 9 * static_cast<std::ptrdiff_t>(e - 1), 3);
    const auto R = m1(tnrot + 9 * static_cast<std::ptrdiff_t>(nnp + n - 1), 3);
    // P T: the rows of T moved up by one, row 1 to row 3.
    for (int j = 1; j <= 3; ++j) {
      R(1, j) = T(2, j);
      R(2, j) = T(3, j);
      R(3, j) = T(1, j);
    }
  }
}

void XWRI03(const double* values, int count, int unit, int& status) {
  if (count < 1) {
    fsi_fail("XWRI03", kUnitPrint, status);
    return;
  }
  for (int i = 0; i < count; i += 6) {
    Edit line;
    for (int k = i; k < std::min(count, i + 6); ++k) {
      const double v = std::fabs(values[k]) < 1e-20 ? 0.0 : values[k];
      line.e(v, 12, 5);
    }
    if (unit_write_line(unit, line.str()) != 0) {
      fsi_unit_error("XWRI03", "Write", unit, kUnitPrint, status);
      return;
    }
  }
}

void FSI1D01(const double* values, int n, int mode, const double* orient, const double* header,
             int unit, int lpu, int& ierr) {
  if (mode == 2) {
    int st = 0;
    FSI_SendTra(values, n, header, st);
    if (orient != nullptr) FSI_SendRot(orient, n, st);
    if (st != 0) fsi_fail("FSI1D01", lpu, ierr);
    return;
  }
  for (int i = 0; i < n; ++i) {
    Edit line;
    for (int k = 0; k < 6; ++k) line.f(values[6 * i + k], 13, 5);
    if (unit_write_line(unit, line.str()) != 0)
      return fsi_unit_error("FSI1D01", "Write", unit, lpu, ierr);
  }
  unit_write_line(kUnitTerminalOut, " Writing Displacement completed ");
}

void FSI1F01(double* load, double* previous, int n, int mode, int& stop, double& time, int unit,
             int lpu, int& ierr) {
  if (mode == 2) {
    double header[kFsiHeader] = {};
    header[0] = time;
    std::vector<double> values(load, load + 6 * static_cast<std::ptrdiff_t>(n));
    int st = 0;
    FSI_RecvFor(n, time, values.data(), header, st);
    if (st != 0) return fsi_unit_error("FSI1F01", "Read", kFsiSignalUnit, lpu, ierr);
    for (std::ptrdiff_t k = 0; k < 6 * static_cast<std::ptrdiff_t>(n); ++k) {
      load[k] = values[k] - previous[k];
      previous[k] = values[k];
    }
    fsi_header_in(header, time, stop);
    return;
  }
  if (!fsi_read_unit(unit)) return fsi_unit_error("FSI1F01", "Read", unit, lpu, ierr);
  for (int i = 0; i < n; ++i) {
    double v[6];
    if (fsi_read_reals(unit, 6, v) != 0) return fsi_unit_error("FSI1F01", "Read", unit, lpu, ierr);
    Edit echo("Forces:");
    for (int k = 0; k < 6; ++k) {
      load[6 * i + k] = v[k] - previous[6 * i + k];
      previous[6 * i + k] = v[k];
      echo.e(v[k], 12, 3);
    }
    unit_write_line(kUnitTerminalOut, echo.str());
  }
  unit_write_line(kUnitTerminalOut, " Reading Forces completed ");
}

void LOAD10_1(int& iend, double& dt, double t, const double* record, double* rinc, double* rtot,
              int nnp, const double* /*tcoord*/, int lpu, int& ierr) {
  auto w = v1(record);
  if (nint(w(1)) != 10 || nint(w(4)) != 1) {
    fsi_fail("LOAD10_1", lpu, ierr);
    if (lpu > 0) {
      unit_write_line(lpu, Edit("   Load type       : ").i(nint(w(1)), 6).str());
      unit_write_line(lpu, Edit("   Coupling kind   : ").i(nint(w(4)), 6).str());
    }
    return;
  }
  dt = t;
  const int isp = LOASPW(record);
  int st = 0;
  FSI1F01(rinc, rtot, nnp, nint(w(5)), iend, dt, nint(w(isp + 1)), lpu, st);
  if (st != 0) fsi_fail("LOAD10_1", lpu, ierr);
}

void FSID01(std::int32_t* store, const double* u, int lpu, int& ierr) {
  auto* rw = reinterpret_cast<double*>(store);
  auto fail = [&]() { fsi_fail("FSID01", lpu, ierr); };
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(store, "MSTRU", 0, st);
  if (mstru == nullptr) return fail();
  int pst = 0;
  const int nsnp = GTSTRU(mstru, "NSNP", 0, pst);
  const int lwave3 = GTSTRU(mstru, "LWAVE3", 0, pst);
  if (optional_real_array(store, rw, "SURDIS") == nullptr) {
    std::int32_t pos = 0;
    ARBOOK(store, "SURDIS", pos, std::max(3 * nsnp, 1), "SCRA", "RE", lpu, st);
    if (st != 0) return fail();
  }
  double* surdis = real_array_at(store, rw, "SURDIS", 0, st);
  const std::int32_t* mp = int_array_at(store, "MPTWC2", 0, st);
  const std::int32_t* dof = int_array_at(store, "MMFDOF", 0, st);
  const double* w = real_array_at(store, rw, "TTWC2", 0, st);
  if (surdis == nullptr || mp == nullptr || dof == nullptr || w == nullptr) return fail();
  for (int i = 1; i <= 3 * nsnp; ++i) {
    const int a = mp[i - 1];
    surdis[i - 1] = FSI_WgtDot(dof + (a - 1), w + (a - 1), mp[i] - a, u);
  }
  int xst = 0;
  XWRI03(surdis, 3 * nsnp, lwave3, xst);
  if (xst != 0) return fail();
}

void FSID00(double* w, double* u, double* du, double* tnrot, std::int32_t* /*mstru*/, int lpu,
            int& ierr) {
  if (w == nullptr) return fsi_fail("FSID00", lpu, ierr);
  auto r = v1(w);
  const int isp = LOASPW(w);
  int st = 0;
  if (nint(r(4)) == 1) {
    const double header[kFsiHeader] = {};
    FSI1D01(du, nint(r(3)), nint(r(5)), tnrot, header, nint(r(isp + 2)), lpu, st);
  } else {
    FSID01(reinterpret_cast<std::int32_t*>(&r(isp + 1)), u, lpu, st);
  }
  if (st != 0) fsi_fail("FSID00", lpu, ierr);
}

void fsi_ini_fin(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  auto fail = [&]() { fsi_fail("fsi_ini_fin", lpu, ierr); };
  ModelArrays m(iwa, rwa, lpu);
  const double t_ini = m.getr("TIME");
  m.putr("T_INI", t_ini);
  const int nnp = m.get("NNP"), mxelnp = m.get("MXELNP"), lwave2 = m.get("LWAVE2");
  const int lunraf = m.get("LUNRAF"), lststo = m.get("LSTSTO");
  const std::int32_t* melnp = m.I("MELNP");
  const double* trot = m.R("TROT");
  double* tnrot = m.R("TNROT");
  const double* u = m.R("U");
  if (!m.ok()) return fail();
  FSI_IniRot(nnp, mxelnp, melnp, trot, tnrot);
  double header[kFsiHeader] = {4.0, 0.0, 0.0, 1.0, t_ini};
  int st = 0;
  FSI1D01(u, nnp, 2, tnrot + 9 * static_cast<std::ptrdiff_t>(nnp), header, lwave2, lpu, st);
  if (st != 0) return fail();
  std::int32_t ast = 0;
  ARSTO1(iwa, rwa, "TCOORD", 0, lunraf, lpu, ast);
  if (ast == 0) ARSTO1(iwa, rwa, "U", lststo, lunraf, lpu, ast);
  if (ast != 0) return fail();
  m.put("INI_TIME", 2);
}

}  // namespace zanto
