// Property edits of the model input: new materials and geometries for
// selected elements (CHG_MAT, CHG_GEO), non-structural and structural
// elements (NONSTRU, STRUCTEL) and grouted members (GROUTED). Elements are
// selected by element, material or geometry IDs, all elements, or group IDs.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/pointer_lists.h"
#include "input/keyword_records.h"
#include "input/model_option_input.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "model/element_groups.h"
#include "model/element_id_selection.h"

namespace zanto {

namespace {

// The groups an option record may name by ID.
struct PropertyChangeGroups {
  int nelgrp = 0;
  const std::int32_t* mpmegr = nullptr;
  const std::int32_t* megr = nullptr;
  const std::int32_t* mpmgrp = nullptr;
  const std::int32_t* mmgrup = nullptr;
};

// The record-error lines of one processor: its head, the keyword line
// ("Error during read of" with the keyword in double quotes) and a detail
// line with the value in 10 columns; each sets the status to -1.
struct PropertyChangeReport {
  std::string_view head;
  int lpu;
  int& ierr;
  std::string_view key;
  void operator()(std::string_view detail, std::int64_t value) const {
    say(lpu, head);
    say(lpu, quote_read_line(key));
    say(lpu, int_line(detail, value));
    ierr = -1;
  }
};

// Values from..n of a record.
std::vector<int> property_change_ids(const KeywordRecords& rec, int from) {
  std::vector<int> ids;
  for (int k = from; k <= rec.n(); ++k) ids.push_back(rec.ir(k));
  return ids;
}

// Calls visit(e) for the elements the IDs of list type `type` select: 1-4
// as the element selection, 5 the members of the groups with these IDs.
template <class Visit>
bool property_change_select(int type, std::span<const int> ids, const ElementTables& t,
                            const PropertyChangeGroups& g, Visit visit,
                            const PropertyChangeReport& fail) {
  if (type != 5)
    return select_elements(type, ids, t, visit,
                           [&](std::string_view d, std::int64_t v) { fail(d, v); });
  for (int id : ids) {
    if (id < 1) return fail("   Illegal external Group    ID          : ", id), false;
    const int k = GRPNUM(id, g.mpmgrp, g.mmgrup, g.nelgrp);
    if (k == 0) return fail("   Nonexsisting Group ID                 : ", id), false;
    for (int p = g.mpmegr[k - 1]; p < g.mpmegr[k]; ++p) visit(g.megr[p - 1]);
  }
  return true;
}

// The internal number of an external material (geometry) ID that must be
// >= 1 and exist; 0 after reporting the fault.
int property_change_target(int id, const std::int32_t* mex, int count, std::string_view illegal,
                           std::string_view missing, const PropertyChangeReport& fail) {
  if (id < 1) return fail(illegal, id), 0;
  const int j = IPOSIN(id, mex, count);
  if (j == 0) fail(missing, id);
  return j;
}

constexpr std::string_view kPropertyChangeIllegalMat = "   Illegal external Material ID          : ";
constexpr std::string_view kPropertyChangeMissingMat = "   Nonexsisting external Material ID     : ";
constexpr std::string_view kPropertyChangeIllegalGeo = "   Illegal external Geometry ID          : ";
constexpr std::string_view kPropertyChangeMissingGeo = "   Nonexsisting external Geometry ID     : ";
constexpr std::string_view kPropertyChangeTooFew = "   Too few parameters specified          : ";
constexpr std::string_view kPropertyChangeIllegalType = "   Illegal Input Format Type             : ";

}  // namespace

void Pro_ChgProp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* melex, std::int32_t* melgeo, const std::int32_t* mexgeo,
                 int nge, std::int32_t* melmat, const std::int32_t* mexmat, int nma, int nelgrp,
                 const std::int32_t* mpmegr, const std::int32_t* megr,
                 const std::int32_t* mpmgrp, const std::int32_t* mmgrup, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const ElementTables t{nel, nma, nge, melex, mexmat, melmat, mexgeo, melgeo};
  const PropertyChangeGroups g{nelgrp, mpmegr, megr, mpmgrp, mmgrup};
  // One pass per keyword: the property it sets, the list type it does not
  // offer, and the list type whose count is bounded by the property count.
  struct Change {
    std::string_view key;
    std::int32_t* mel;
    const std::int32_t* mex;
    int count;
    std::string_view illegal, missing;
    int refused, by_other;
  };
  const Change changes[] = {
      {"CHG_MAT", melmat, mexmat, nma, kPropertyChangeIllegalMat, kPropertyChangeMissingMat, 2, 3},
      {"CHG_GEO", melgeo, mexgeo, nge, kPropertyChangeIllegalGeo, kPropertyChangeMissingGeo, 3, 2},
  };
  for (const Change& c : changes) {
    const PropertyChangeReport fail{"*** ERROR IN Pro_ChgProp ***", lpu, ierr, c.key};
    KeywordRecords rec(keyword_slot(c.key), ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n(), type = rec.ir(2);
      const int j = property_change_target(rec.ir(1), c.mex, c.count, c.illegal, c.missing, fail);
      if (j == 0) return;
      if (type == c.refused || type < 1 || type > 5)
        return fail(kPropertyChangeIllegalType, type);
      if ((type == 1 || type == c.by_other) && n < 3) return fail(kPropertyChangeTooFew, n - 1);
      const std::vector<int> ids = property_change_ids(rec, 3);
      if (!property_change_select(type, ids, t, g, [&](int e) { c.mel[e - 1] = j; }, fail))
        return;
    }
  }
}

void Pro_NonStru(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* melex, std::int32_t* melpas, const std::int32_t* melgeo,
                 const std::int32_t* mexgeo, int nge, const std::int32_t* melmat,
                 const std::int32_t* mexmat, int nma, int nelgrp, const std::int32_t* mpmegr,
                 const std::int32_t* megr, const std::int32_t* mpmgrp,
                 const std::int32_t* mmgrup, int& iskppslo, int& ivizpass, int& npass, int lpu,
                 int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  ivizpass = 0;
  iskppslo = 0;
  const ElementTables t{nel, nma, nge, melex, mexmat, melmat, mexgeo, melgeo};
  const PropertyChangeGroups g{nelgrp, mpmegr, megr, mpmgrp, mmgrup};
  // NONSTRU marks elements passive (and takes groups), STRUCTEL makes them
  // structural again.
  for (const std::string_view key : {std::string_view("NONSTRU"), std::string_view("STRUCTEL")}) {
    const bool passive = key == "NONSTRU";
    const PropertyChangeReport fail{"*** ERROR IN Pro_NonStru ***", lpu, ierr, key};
    KeywordRecords rec(keyword_slot(key), ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n(), type = rec.ir(1);
      if (passive && (type == -1 || type == 0)) continue;
      if (passive && type == 4) {
        ivizpass = 1;
        continue;
      }
      if (passive && type == 10) {
        iskppslo = 1;
        continue;
      }
      const bool listed = type >= 1 && type <= 3;
      if (!listed && !(passive && type == 5)) return fail(kPropertyChangeIllegalType, type);
      if (listed && n < 2) return fail(kPropertyChangeTooFew, n - 1);
      const std::vector<int> ids = property_change_ids(rec, 2);
      if (!property_change_select(
              type, ids, t, g, [&](int e) { melpas[e - 1] = passive ? 1 : 0; }, fail))
        return;
    }
    place.clear();
  }
  npass = 0;
  for (int e = 1; e <= nel; ++e)
    if (melpas[e - 1] == 1) ++npass;
}

void Pro_Grout(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
               const std::int32_t* melex, std::int32_t* melgrout, const std::int32_t* melgeo,
               const std::int32_t* mexgeo, int nge, const std::int32_t* melmat,
               const std::int32_t* mexmat, int nma, int nelgrp, const std::int32_t* mpmegr,
               const std::int32_t* megr, const std::int32_t* mpmgrp,
               const std::int32_t* mmgrup, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const ElementTables t{nel, nma, nge, melex, mexmat, melmat, mexgeo, melgeo};
  const PropertyChangeGroups g{nelgrp, mpmegr, megr, mpmgrp, mmgrup};
  const PropertyChangeReport fail{"*** ERROR IN Pro_Grout  ***", lpu, ierr, "GROUTED"};
  KeywordRecords rec(keyword_slot("GROUTED"), ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const int n = rec.n(), type = rec.ir(2);
    const int grout =
        property_change_target(rec.ir(1), mexmat, nma, "   Illegal Grout ID                      : ",
                               "   Nonexisting Grout ID                  : ", fail);
    if (grout == 0) return;
    const bool listed = type >= 1 && type <= 3;
    if (!listed && type != 5) return fail(kPropertyChangeIllegalType, type);
    if (listed && n < 2) return fail(kPropertyChangeTooFew, n - 1);
    const std::vector<int> ids = property_change_ids(rec, 3);
    if (!property_change_select(type, ids, t, g, [&](int e) { melgrout[e - 1] = grout; }, fail))
      return;
  }
}

}  // namespace zanto
