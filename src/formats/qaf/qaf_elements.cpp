// Element records of a QAF structure file (see qaf_elements.h).
#include "formats/qaf/qaf_elements.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/record_reports.h"
#include "numerics/dense_primitives.h"

namespace zanto {

namespace {

struct ElementKind {
  std::string_view key;
  int nnod;     // 0: value 2 (SUPERELM)
  int least;    // least value count
  int type;     // MELTYP
  bool geo;     // a geometry follows the material
  int orient;   // value of the optional orientation (BEAM, BLADE) or transformation (SPRNG2GR)
  int ecc;      // first eccentricity value; 0 none (entries 0); -1 entries not written
  bool switchable;
};

constexpr ElementKind kKinds[] = {
    {"BEAM", 2, 5, 15, true, 6, 7, true},        {"SPRNG2GR", 1, 3, 18, false, 4, 5, false},
    {"MEMBRANE", 4, 7, 9, true, 0, 8, false},    {"QUADSHEL", 4, 7, 24, true, 0, 8, true},
    {"TRISHELL", 3, 6, 25, true, 0, 7, true},    {"TRISH6", 6, 9, 25, true, 0, 10, false},
    {"SOLID8", 8, 10, 21, false, 0, -1, false},  {"SUPERELM", 0, 5, 70, false, 0, -1, false},
    {"BUOYELEM", 1, 4, 101, true, 0, 0, false},  {"BUOYELM4", 4, 7, 104, true, 0, 0, false},
    {"LINESPRI", 4, 7, 241, true, 0, 0, false},  {"BLADE", 2, 5, 202, true, 6, 7, false},
    {"HYDBODY1", 1, 3, 111, false, 0, 0, false}, {"HYDBODY2", 2, 5, 112, true, 0, 0, false},
    {"HYDBODY3", 3, 5, 113, false, 0, 0, false}, {"VESSEL", 2, 5, 120, true, 0, 0, false},
    {"EQUIP_4N", 4, 7, 150, true, 0, 0, false},  {"EQUIP_1N", 1, 4, 151, true, 0, 0, false},
    {"EQUIP_2N", 2, 5, 152, true, 0, 0, false},
};

}  // namespace

void QAFELM(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& nel,
            std::int32_t* meltyp, std::int32_t* melmat, std::int32_t* melgeo,
            std::int32_t* melecc, std::int32_t* melloc, std::int32_t* mnpc, std::int32_t* mpmnpc,
            std::int32_t* melex, const std::int32_t* mnpex, int nnp, int lpu, int& ierr) {
  const int cap = nel;
  auto head = [&] { qaf_error_head(lpu, "QAFELM"); };
  // The record being read: a refused one ends with its line.
  int at = 0;
  auto where = [&] {
    if (const std::string line = record_place_line(at, 0); !line.empty()) write_line(lpu, line);
  };
  auto record_error = [&](std::string_view key, std::string_view text, std::int64_t v) {
    head();
    qaf_record_line(lpu, key);
    qaf_reason(lpu, text, v);
    where();
    ierr = -1;
  };
  // The element-duplicate switch.
  int dup_switch = 0;
  {
    const int slot = qaf_slot("SWITCHES");
    if (slot < 1) {
      head();
      ierr = -1;
      return;
    }
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.next()) {
      at = rec.pos();
      const int n = rec.n();
      if (n < 1) return record_error("SWITCHES", "   Too few parameters given      : ", n);
      if (rec.ir(1) == 300 && n >= 2 && rec.ir(2) == 303) {
        if (n < 3) return record_error("SWITCHES", "   Too few parameters given      : ", n);
        dup_switch = rec.ir(3);
      }
    }
  }
  if (cap > 0) {
    SETIVA(melex, cap, 1, 0);
    SETIVA(melgeo, cap, 1, 0);
    SETIVA(melmat, cap, 1, 0);
    SETIVA(melloc, cap, 1, 0);
    SETIVA(meltyp, cap, 1, 0);
  }
  SETIVA(mpmnpc, cap + 1, 1, 0);
  mpmnpc[0] = 1;
  int i = 0, skipped = 0;
  for (const ElementKind& kind : kKinds) {
    const std::string_view key = kind.key;
    const int slot = qaf_slot(key);
    if (slot < 1) {
      head();
      ierr = -1;
      return;
    }
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (i < cap && rec.count() < cap && rec.next()) {
      at = rec.pos();
      const int n = rec.n();
      constexpr std::string_view kTooFew = "   Too few parameters given      : ";
      if (n < kind.least) return record_error(key, kTooFew, n);
      const bool super = kind.nnod == 0;
      const int nnod = super ? rec.ir(2) : kind.nnod;
      // A super-element's node count must lie within its record.
      if (super && (nnod < 1 || nnod > n - 3)) return record_error(key, kTooFew, n);
      const std::int32_t id = rec.id(1);
      if (id < 1) return record_error(key, "   Illegal element ID number    : ", id);
      if (qaf_find(id, melex, cap) > 0) {
        if (kind.switchable && dup_switch != 0) {
          ++skipped;
          continue;
        }
        return record_error(key, "   Element is doubly defined    : ", id);
      }
      const int p0 = mpmnpc[i];
      ++i;
      mpmnpc[i] = p0 + nnod;
      const int first_node = super ? 3 : 2;
      auto node_error = [&](std::int32_t node) {
        head();
        qaf_record_line(lpu, key);
        write_line(lpu, "   Illegal element node number");
        qaf_reason(lpu, "   Element number              : ", id);
        qaf_reason(lpu, "   Node number                 : ", node);
        where();
        --ierr;
      };
      for (int k = 0; k < nnod; ++k) {
        const std::int32_t node = rec.ir(first_node + k);
        const int j = node >= 1 ? qaf_find(node, mnpex, nnp) : 0;
        if (j < 1) return node_error(node);
        mnpc[p0 - 1 + k] = j;
      }
      const int vmat = super ? nnod + 3 : nnod + 2;
      std::int32_t type = kind.type;
      std::int32_t loc = 0;
      if (kind.orient > 0 && n >= kind.orient) {
        loc = rec.ir(kind.orient);
        if (loc < 0) {
          const int j = qaf_find(-loc, mnpex, nnp);
          if (j < 1) return node_error(-loc);
          if (key == "BEAM") {
            type = 49;
            if (lpu >= 1) {
              write_line(lpu, "");
              write_line(lpu, "");
              write_line(lpu, "   Warning during read of *" + keyword8(key) + "*  input: ");
              qaf_reason(lpu, "   Special Local Coord reference: ", loc);
              qaf_reason(lpu, "   For Element                  : ", id);
              write_line(lpu, "   Consider the ELMTRANS  option. ");
            }
          } else if (key == "SPRNG2GR") {
            loc = -j;
          }
        }
      }
      melex[i - 1] = id;
      meltyp[i - 1] = type;
      melmat[i - 1] = rec.ir(vmat);
      melgeo[i - 1] = kind.geo ? rec.ir(vmat + 1) : 0;
      melloc[i - 1] = loc;
      if (kind.ecc >= 0) {
        for (int k = 0; k < nnod; ++k) melecc[p0 - 1 + k] = 0;
        if (kind.ecc > 0) {
          for (int k = 0; k < nnod && kind.ecc + k <= n; ++k) {
            const std::int32_t e = rec.ir(kind.ecc + k);
            if (e < 0) {
              head();
              qaf_record_line(lpu, key);
              write_line(lpu, "   Illegal element eccentricity reference ID !");
              qaf_reason(lpu, "   Element number              : ", id);
              qaf_reason(lpu, "   Eccentricity ID             : ", e);
              where();
              --ierr;
              return;
            }
            melecc[p0 - 1 + k] = e;
          }
        }
      }
    }
  }
  // Records skipped as duplicates: the model has that many elements fewer.
  // Slots the sizing pass reserved beyond the file's elements (joint
  // elements) stay counted.
  if (skipped > 0) nel = std::max(i, cap - skipped);
}

}  // namespace zanto
