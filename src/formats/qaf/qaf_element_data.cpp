// Masses, eccentricities, unit vectors and node transformations of a QAF
// structure file (see qaf_element_data.h).
#include "formats/qaf/qaf_element_data.h"

#include <cmath>
#include <string_view>

#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/record_reports.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

// The error block of one reader.
// The largest mass (in magnitude) a NODEMASS record may give.
constexpr double kQafMostNodeMass = 1.0e15;

struct Block {
  std::string_view name;
  int lpu;
  int& ierr;
  void head() const {
    qaf_error_head(lpu, name);
    ierr = -1;
  }
  void operator()(std::string_view key, std::string_view text) const {
    head();
    qaf_record_line(lpu, key);
    qaf_reason(lpu, text);
  }
  void operator()(std::string_view key, std::string_view text, std::int64_t v) const {
    head();
    qaf_record_line(lpu, key);
    qaf_reason(lpu, text, v);
  }
};

// Reads count records of one keyword as (identifier, values) entries.
// Returns false after an error.
template <class Store>
bool entries(const Block& err, const double* rwa, const std::int32_t* ifirst,
             const std::int32_t* ilast, std::string_view key, int count, int least,
             std::int32_t* mex, std::string_view illegal, std::string_view doubly, Store store) {
  const int slot = qaf_slot(key);
  if (slot < 1) {
    err.head();
    return false;
  }
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  RecordPlaceOnError place(err.lpu, err.ierr);
  for (int e = 1; e <= count; ++e) {
    if (!rec.next()) {
      place.clear();
      err(key, "   Record(s) missing !   ");
      return false;
    }
    place.at(rec.pos());
    if (rec.n() < least) {
      err(key, "   Too few parameters given      : ", rec.n());
      return false;
    }
    const std::int32_t id = rec.id(1);
    if (id < 1) {
      err(key, illegal, id);
      return false;
    }
    if (qaf_find(id, mex, count) > 0) {
      err(key, doubly, id);
      return false;
    }
    mex[e - 1] = id;
    store(e, rec);
  }
  return true;
}

}  // namespace

void QAFMAS(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            const std::int32_t* mnpex, double* tnmass, int nel, double* adma,
            const std::int32_t* melex, double* x_elmass, int lpu, int& ierr) {
  const Block err{"QAFMAS", lpu, ierr};
  auto element = [&](std::string_view key, std::int32_t id) {
    if (id < 1) {
      err(key, "   Illegal external elem number: ", id);
      return 0;
    }
    const int i = qaf_find(id, melex, nel);
    if (i < 1) err(key, "   Nonexsisting  elem number: ", id);
    return i;
  };
  if (nnp > 0) SETRVA(tnmass, 6 * nnp, 1, 0.0);
  const int snod = qaf_slot("NODEMASS"), sadd = qaf_slot("ADDMBEAM"), sxel = qaf_slot("X_ELMASS");
  if (snod < 1 || sadd < 1 || sxel < 1) return err.head();
  KeywordRecords nm(snod, ifirst, ilast, rwa);
  while (nm.next()) {
    const int n = nm.n();
    if (n < 1) return err("NODEMASS", "   Too few parameters specified    ");
    const std::int32_t id = nm.id(1);
    if (id < 1) return err("NODEMASS", "   Illegal external node number: ", id);
    const int j = qaf_find(id, mnpex, nnp);
    if (j < 1) return err("NODEMASS", "   Nonexsisting  node number: ", id);
    // A mass beyond any structure's (in kilograms, or in grams) makes the
    // mass matrix overflow in the eigenvalue and time-step arithmetic.
    for (int k = 2; k <= n && k <= 7; ++k) {
      if (!(std::fabs(nm.r(k)) <= kQafMostNodeMass)) {
        refuse_input_value("QAFMAS", "NODEMASS", nm.pos(), k, nm.r(k),
                           "A mass lies within -1.0E+15 to 1.0E+15", lpu);
        ierr = -1;
        return;
      }
    }
    const double m1 = nm.r(2);
    const double m4 = nm.r(5);
    const double m[6] = {m1, n >= 3 ? nm.r(3) : m1, n >= 4 ? nm.r(4) : m1,
                         m4, n >= 6 ? nm.r(6) : m4, n >= 7 ? nm.r(7) : m4};
    for (int d = 0; d < 6; ++d) tnmass[6 * (j - 1) + d] += m[d];
  }
  if (nel > 0) SETRVA(adma, 3 * nel, 1, 0.0);
  KeywordRecords ad(sadd, ifirst, ilast, rwa);
  while (ad.next()) {
    const int n = ad.n();
    if (n < 3) return err("ADDMBEAM", "   Too few parameters specified    ");
    auto put = [&](int i) {
      for (int c = 0; c < 3; ++c) adma[3 * (i - 1) + c] = ad.r(1 + c);
    };
    if (n == 3) {
      for (int i = 1; i <= nel; ++i) put(i);
    } else {
      for (int f = 4; f <= n; ++f) {
        const int i = element("ADDMBEAM", ad.ir(f));
        if (i < 1) return;
        put(i);
      }
    }
  }
  if (nel > 0) SETRVA(x_elmass, nel, 1, 0.0);
  KeywordRecords xm(sxel, ifirst, ilast, rwa);
  while (xm.next()) {
    const int n = xm.n();
    if (n < 2) return err("X_ELMASS", "   Too few parameters specified    ");
    if (xm.ir(2) != 1) return err("X_ELMASS", "   Illegal list type           : ", xm.ir(2));
    const double mass = xm.r(1);
    if (n == 2) {
      for (int i = 0; i < nel; ++i) x_elmass[i] += mass;
    } else {
      for (int f = 3; f <= n; ++f) {
        const int i = element("X_ELMASS", xm.ir(f));
        if (i < 1) return;
        x_elmass[i - 1] += mass;
      }
    }
  }
}

void QAFECC(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int necc,
            std::int32_t* mexecc, double* ecc, int nwecc, int lpu, int& ierr) {
  const Block err{"QAFECC", lpu, ierr};
  if (necc > 0) {
    SETIVA(mexecc, necc, 1, 0);
    SETRVA(ecc, nwecc * necc, 1, 0.0);
  }
  entries(err, rwa, ifirst, ilast, "ECCENT", necc, 1, mexecc,
          "   Illegal eccentricity ID number : ", "   Eccentricity is doubly defined    : ",
          [&](int e, const KeywordRecords& rec) {
            for (int c = 0; c < 3; ++c) ecc[nwecc * (e - 1) + c] = rec.r(2 + c);
          });
}

void QAFTRA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nlc,
            std::int32_t* mexloc, double* zloc, int ntrans, double* rntran, std::int32_t* mextra,
            int lpu, int& ierr) {
  const Block err{"QAFTRA", lpu, ierr};
  if (nlc > 0) {
    SETIVA(mexloc, nlc, 1, 0);
    SETRVA(zloc, 3 * nlc, 1, 0.0);
  }
  if (ntrans > 0) {
    SETIVA(mextra, ntrans, 1, 0);
    SETRVA(rntran, 9 * ntrans, 1, 0.0);
  }
  if (!entries(err, rwa, ifirst, ilast, "UNITVEC", nlc, 1, mexloc,
               "   Illegal Unit-Vector ID number : ", "   Unit-Vector is doubly defined    : ",
               [&](int l, const KeywordRecords& rec) {
                 for (int c = 0; c < 3; ++c) zloc[3 * (l - 1) + c] = rec.r(2 + c);
               }))
    return;
  entries(err, rwa, ifirst, ilast, "NODTRANS", ntrans, 10, mextra,
          "   Illegal Node_Trans  ID number : ", "   Node_Trans  is doubly defined    : ",
          [&](int t, const KeywordRecords& rec) {
            for (int r = 1; r <= 3; ++r)
              for (int c = 1; c <= 3; ++c)
                rntran[9 * (t - 1) + (r - 1) + 3 * (c - 1)] = rec.r(3 * r - 2 + c);
          });
}

}  // namespace zanto
