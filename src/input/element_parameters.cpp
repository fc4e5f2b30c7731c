#include "input/element_parameters.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "base/views.h"
#include "input/identifier_lists.h"
#include "input/record_places.h"
#include "input/record_processing.h"

namespace zanto {

namespace {

constexpr std::string_view kHead = "*** ERROR IN pro_elmpar    ***";
constexpr std::string_view kKeyword = "ELMPAR";

// The refusal of the record at pos, ended with the line it was read from.
void record_error(int lpu, bool star_form, std::string_view detail, int value, int& ierr,
                  int pos) {
  say(lpu, kHead);
  say(lpu, star_form ? star_read_line(kKeyword) : quote_read_line(kKeyword));
  say(lpu, int_line(detail, value));
  if (const std::string where = record_place_line(pos, 0); !where.empty()) say(lpu, where);
  ierr = -1;
}

}  // namespace

void ELPSTO(std::int32_t* mcol, double* tcol, int mxauxelm, int key, double value, int& ierr) {
  auto m = v1(mcol);
  auto t = v1(tcol);
  if (m(1) < 3) {
    if (mxauxelm < 3) {
      ierr = -1;
      return;
    }
    m(1) = 3;
    m(3) = key;
    t(3) = value;
    return;
  }
  for (int w = 3; w <= m(1); ++w) {
    if (m(w) == key) {
      t(w) = value;
      return;
    }
  }
  if (m(1) >= mxauxelm) {
    ierr = -1;
    return;
  }
  m(1) += 1;
  m(m(1)) = key;
  t(m(1)) = value;
}

void pro_elmpar(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* scratch, int nel, int nge, int nma, int nelgrp,
                const std::int32_t* melgeo, const std::int32_t* mexgeo,
                const std::int32_t* melmat, const std::int32_t* mexmat,
                const std::int32_t* melex, const std::int32_t* meltyp,
                const std::int32_t* mpmegr, const std::int32_t* megr,
                const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int mxauxelm,
                std::int32_t* m_auxelm, double* t_auxelm, int ibendent, int& icalibsw, int lpu,
                int& ierr) {
  auto aux = m1(m_auxelm, mxauxelm);
  auto taux = m1(t_auxelm, mxauxelm);
  for (int e = 1; e <= nel; ++e) {
    for (int w = 1; w <= mxauxelm; ++w) {
      aux(w, e) = 0;
      taux(w, e) = 0.0;
    }
    const int type = v1(meltyp)(e);
    if (type == 15 || type == 496) {
      aux(1, e) = 4;
      aux(2, e) = v1(melex)(e);
      aux(3, e) = type == 15 ? ibendent : 0;
      aux(4, e) = 0;
      if (type == 15) taux(4, e) = 1.0;
    }
  }

  const std::span<std::int32_t> list(scratch, static_cast<std::size_t>(std::max(nel, 0)));
  for (InputRecord r : records_of(keyword_slot(kKeyword), ifirst, ilast, rwa)) {
    const int n = r.n();
    if (n < 3) return record_error(lpu, true, "   Too few parameters given      : ", n, ierr, r.pos);
    const int k = r.iv(1);
    if (k < 3 || (k > mxauxelm && k != 100)) {
      return record_error(lpu, false, "   Illegal Paramater Type                : ", k, ierr, r.pos);
    }
    if (k == 100 && n < 4) {
      return record_error(lpu, true, "   Too few parameters given      : ", n, ierr, r.pos);
    }
    const int type_at = k == 100 ? 4 : 3;
    const int list_type = r.iv(type_at);
    if (list_type < 1 || list_type > 5) {
      return record_error(lpu, false, "   Illegal ID List Type                  : ", list_type,
                          ierr, r.pos);
    }
    int count = 0;
    int st = 0;
    Pro_IDs2Elm(rwa, list_type, r.pos + type_at + 2, n - type_at, kKeyword, nel, nge, nma,
                nelgrp, melgeo, mexgeo, melmat, mexmat, melex, mpmegr, megr, mpmgrp, mmgrup,
                list, count, lpu, st, r.pos);
    if (st != 0) {
      say(lpu, kHead);
      ierr = -1;
      return;
    }
    for (int j = 0; j < count; ++j) {
      const int e = list[static_cast<std::size_t>(j)];
      if (k == 3 || k == 4) {
        aux(k, e) = r.iv(2);
        aux(1, e) = std::max(aux(1, e), k);
      } else if (k == 100 && v1(meltyp)(e) == 498) {
        ELPSTO(&aux(1, e), &taux(1, e), mxauxelm, r.iv(2), r.v(3), st);
        if (st != 0) {
          return record_error(lpu, false, "   Too many keys for element             : ",
                              v1(melex)(e), ierr, r.pos);
        }
      }
    }
  }

  icalibsw = 0;
  for (int e = 1; e <= nel; ++e) {
    if (v1(meltyp)(e) == 15 && aux(4, e) == 19902) {
      icalibsw = 1;
      taux(4, e) = 0.95;
    }
  }
}

}  // namespace zanto
