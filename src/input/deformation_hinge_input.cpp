// Initial deformation and plastic-hinge restriction input.
#include "input/record_places.h"
#include "input/deformation_hinge_input.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/record_processing.h"
#include "input/small_utilities.h"

namespace zanto {

namespace {

constexpr int kSlotCNOHINX = 8;
constexpr int kSlotCELHINX = 9;
constexpr int kSlotPLASTHIN = 10;
constexpr int kSlotNO_MNODE = 29;
constexpr int kBeam = 15;

bool is_column_curve(int code) {
  const int tens = code / 10, unit = code % 10;
  if (code < 10 || tens > 7) return false;
  const int last = (tens == 1 || tens == 4) ? 6 : 5;
  return unit <= last;
}

}  // namespace

void PROIND(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, double& E,
            int& pattern, int& load_index, int NLDCS, const std::int32_t* MEXLOA, int lpu,
            int& ierr) {
  ierr = 0;
  E = 0.0;
  pattern = 0;
  load_index = 0;
  const InputRecord r = records_of(keyword_slot("CINIDEF"), ifirst, ilast, rwa).first();
  if (r.pos == 0) return;
  if (r.n() >= 1) E = r.v(1);
  if (r.n() >= 2) pattern = r.iv(2);
  const int id = r.n() >= 3 ? r.iv(3) : 0;
  // (Each refusal ends with the line of the record.)
  const auto place = [&](int k) {
    const std::string where = record_place_line(r.pos, k);
    if (!where.empty()) say(lpu, where);
  };
  if (E < 0.0) {
    ERRVLR("PROIND", "Illegal intial deformation magnintude in CINIDEF record : ", E, lpu);
    place(1);
    ++ierr;
    return;
  }
  if (E > sp(0.1) && E < sp(0.9999)) {
    ERRVLR("PROIND", "Unreasonable intitial def. magnitude in CINIDEF : e/L =", E, lpu);
    place(1);
    ++ierr;
    return;
  }
  if (E > sp(0.999) && !is_column_curve(InputRecord::whole(E))) {
    ERRVAL("PROIND", "Illegal column curve specified in CINIDEF record : Code =",
           InputRecord::whole(E), lpu);
    place(1);
    ++ierr;
    return;
  }
  if (pattern < 0 || pattern > 2) {
    ERRVAL("PROIND", "Illegal imperfection pattern in CINIDEF record : Code =", pattern, lpu);
    place(2);
    ++ierr;
    return;
  }
  load_index = id >= 0 ? IPOSIN(id, MEXLOA, NLDCS) : 0;
  if (load_index == 0) {
    ERRVAL("PROIND", "Illegal load specified in CINIDEF record : Load =", id, lpu);
    place(3);
    ++ierr;
  }
}

void PROHIN(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int NEL,
            int nnp, const std::int32_t* MELEX, const std::int32_t* MNPEX,
            const std::int32_t* MELTYP, std::int32_t* MELHIN, std::int32_t* MXAFNP, int MXELNP,
            int restart, int lpu, int& ierr) {
  ierr = 0;
  auto hin = m1(MELHIN, 3);
  auto naf = v1(MXAFNP);
  auto type = v1(MELTYP);
  if (restart == 0) {
    for (int i = 1; i <= nnp; ++i) naf(i) = -1;
    for (int e = 1; e <= NEL; ++e) hin(1, e) = hin(2, e) = hin(3, e) = 0;
  }
  int last = 0;  // the external number read last
  // The record being read and the number of the value refused (0: the
  // record as a whole), whose line ends the refusal.
  int at = 0, value_no = 0;
  const auto fail = [&](std::string_view keyword, std::string_view text) {
    say(lpu, "*** ERROR IN PROHIN ***");
    say(lpu, "   Error during read of " + keyword8(keyword) + " input ");
    say(lpu, int_line(text, last));
    const std::string where = record_place_line(at, value_no);
    if (!where.empty()) say(lpu, where);
    ierr = -1;
  };
  const std::string_view few = "   Too few parameters given for ID       : ";
  const std::string_view many = "   Too many elements specified for ID    : ";
  const std::string_view illegal = "   Illegal external number               : ";
  const std::string_view absent = "   Nonexsisting external number          : ";
  const std::string_view params = "   Illegal parameters for ID             : ";
  const auto flag = [](int f) { return f == 0 || f == 1; };
  const auto set_flags = [&](int e, int f1, int f2, int fm) {
    hin(1, e) = f1;
    hin(2, e) = f2;
    hin(3, e) = fm;
  };

  for (InputRecord r : records_of(kSlotCNOHINX, ifirst, ilast, rwa)) {
    at = r.pos, value_no = 1;
    if (r.n() < 2) return fail("CNOHINX", few);
    if (r.n() > 2) return fail("CNOHINX", many);
    last = r.iv(1);
    if (last < 1) return fail("CNOHINX", illegal);
    const int node = IPOSIN(last, MNPEX, nnp);
    if (node == 0) return fail("CNOHINX", absent);
    const int limit = r.iv(2);
    value_no = 2;
    if (limit < 1 || limit > MXELNP) return fail("CNOHINX", params);
    naf(node) = limit;
  }

  if (const InputRecord r = records_of(kSlotNO_MNODE, ifirst, ilast, rwa).first(); r.pos != 0) {
    at = r.pos, value_no = 0;
    if (r.n() != 0) return fail("NO_MNODE", many);
    for (int e = 1; e <= NEL; ++e) {
      if (type(e) == kBeam) hin(3, e) = 1;
    }
  }

  for (InputRecord r : records_of(kSlotPLASTHIN, ifirst, ilast, rwa)) {
    at = r.pos, value_no = 1;
    if (r.n() < 3) return fail("PLASTHIN", few);
    if (r.n() > NEL + 3) return fail("PLASTHIN", many);
    const int f1 = r.iv(1), f2 = r.iv(2), fm = r.iv(3);
    if (!flag(f1) || !flag(f2) || !flag(fm)) return fail("PLASTHIN", params);
    if (r.n() == 3) {
      for (int e = 1; e <= NEL; ++e) {
        if (type(e) == kBeam) set_flags(e, f1, f2, fm);
      }
      continue;
    }
    for (int j = 4; j <= r.n(); ++j) {
      last = r.iv(j);
      value_no = j;
      if (last < 1) return fail("PLASTHIN", illegal);
      const int e = IPOSIN(last, MELEX, NEL);
      if (e == 0) return fail("PLASTHIN", absent);
      if (type(e) != kBeam) return fail("PLASTHIN", "   Illegal element    type for element   : ");
      set_flags(e, f1, f2, fm);
    }
  }

  for (InputRecord r : records_of(kSlotCELHINX, ifirst, ilast, rwa)) {
    at = r.pos, value_no = 1;
    if (r.n() < 4) return fail("CELHINX", few);
    if (r.n() > 4) return fail("CELHINX", many);
    last = r.iv(1);
    if (last < 1) return fail("CELHINX", illegal);
    const int e = IPOSIN(last, MELEX, NEL);
    if (e == 0) return fail("CELHINX", absent);
    const int f1 = r.iv(2), f2 = r.iv(3), fm = r.iv(4);
    if (!flag(f1) || !flag(f2) || !flag(fm)) return fail("CELHINX", params);
    set_flags(e, f1, f2, fm);
  }
}

}  // namespace zanto
