// Layout of the main work array after the start-up bookings: the store opened
// with 1000 array slots, the register over the array catalogue, and the
// control arrays booked in the start-up order. Every start index follows from
// the sizes of the book-keeping and of the arrays booked before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/work_array_store.h"

namespace zanto {
namespace {

// Hands out storage the way the store does: at the first free word, aligned
// so that the start word minus 1 is a multiple of the words per item.
struct HandLayout {
  std::int32_t first_free;
  // Element position of an array of `items` items of `width` words.
  std::int32_t take(std::int32_t width, std::int32_t items) {
    const std::int32_t start = (first_free - 1 + width - 1) / width * width + 1;
    first_free = start + width * items;
    return (start - 1) / width + 1;
  }
};

TEST(StartupLayout, ControlArraysStartWhereTheSizesBeforeThemPutThem) {
  constexpr std::int32_t kWords = 1000000;
  constexpr std::int32_t kSlots = 1000;            // array slots of the main store
  constexpr std::int32_t kNumbers = MXNAMS + 3;    // register records: catalogue + own 3
  constexpr std::int32_t kGlobalResults = 37;      // default number of global results
  constexpr int kUnit = 0;

  // Expected, by hand: three book-keeping tables of M words, then the name
  // block of 2M words, then the register's own arrays and the control arrays
  // in booking order.
  HandLayout hand{3 * kSlots + 1};
  hand.first_free += 2 * kSlots;
  const std::int32_t numraf = hand.take(1, 20);
  const std::int32_t keyraf = hand.take(1, 10 * kNumbers);
  const std::int32_t iarrnm = hand.take(1, 2 * kNumbers);
  const std::int32_t mstru = hand.take(1, 6010);
  const std::int32_t ictext = hand.take(1, 5120);
  const std::int32_t icrpre = hand.take(1, 256);
  const std::int32_t icfile = hand.take(1, 2560);
  const std::int32_t xwl = hand.take(2, 100000);
  const std::int32_t icgres = hand.take(1, 40 * kGlobalResults);
  // The same numbers written out once.
  EXPECT_EQ(numraf, 5001);
  EXPECT_EQ(keyraf, 5021);
  EXPECT_EQ(iarrnm, 10851);
  EXPECT_EQ(mstru, 12017);
  EXPECT_EQ(ictext, 18027);
  EXPECT_EQ(icrpre, 23147);
  EXPECT_EQ(icfile, 23403);
  EXPECT_EQ(xwl, 12982);  // real item 12982 = words 25963 and 25964
  EXPECT_EQ(icgres, 225963);

  // Start-up, in the main routine's order.
  std::vector<std::int32_t> iwa(kWords, 0);
  std::int32_t* w = iwa.data();
  ArrayStartIndexes& rec = arpnts();
  rec = ArrayStartIndexes{};
  std::int32_t ierr = 0;
  DMSOPN_32(w, kWords, -1000, 0, kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  ARINIT(w, kArrayCatalogue, 8, MXNAMS, 0, kUnit, ierr);
  ASSERT_EQ(ierr, 0);
  ARPOIN(w, "NUMRAF", rec.NUMRAF, kUnit, ierr);
  ARPOIN(w, "KEYRAF", rec.KEYRAF, kUnit, ierr);
  ARBOOK(w, "MSTRU", rec.MSTRU, 6010, "CTRL", "IN", kUnit, ierr);
  ARBOOK(w, "ICTEXT", rec.ICTEXT, 5120, "CTRL", "IN", kUnit, ierr);
  std::int32_t p_icrpre = 0, p_icfile = 0, p_xwl = 0, p_icgres = 0;
  ARBOOK(w, "ICRPRE", p_icrpre, 256, "STRU", "IN", kUnit, ierr);
  ARBOOK(w, "ICFILE", p_icfile, 2560, "STRU", "IN", kUnit, ierr);
  ARBOOK(w, "XWL", p_xwl, 100000, "STRU", "DP", kUnit, ierr);
  ARBOOK(w, "ICGRES", p_icgres, 40 * kGlobalResults, "STRU", "IN", kUnit, ierr);
  ASSERT_EQ(ierr, 0);

  EXPECT_EQ(iwa[2 * kSlots + 5 - 1], 3 * kSlots + 1);  // name block right after the tables
  EXPECT_EQ(DMSINF(w, 7), 0);                          // explicit numbering
  EXPECT_EQ(rec.NUMRAF, numraf);
  EXPECT_EQ(rec.KEYRAF, keyraf);
  EXPECT_EQ(DMSIFN(w, "IARRNM", 3), iarrnm);
  EXPECT_EQ(rec.MSTRU, mstru);
  EXPECT_EQ(rec.ICTEXT, ictext);
  EXPECT_EQ(p_icrpre, icrpre);
  EXPECT_EQ(p_icfile, icfile);
  EXPECT_EQ(p_xwl, xwl);
  EXPECT_EQ(DMSIFN(w, "XWL", 3), 2 * xwl - 1);  // start word of the real array
  EXPECT_EQ(p_icgres, icgres);
  EXPECT_EQ(DMSINF(w, 4), hand.first_free);

  // The register header and the records of the control arrays: numbered by
  // the catalogue, positions kept in units of 100.
  EXPECT_EQ(iwa[static_cast<std::size_t>(numraf - 1 + 6)], 10);
  EXPECT_EQ(iwa[static_cast<std::size_t>(numraf - 1 + 7)], kNumbers);
  EXPECT_EQ(iwa[static_cast<std::size_t>(numraf - 1 + 10)], 100);
  struct Booked {
    const char* name;
    std::int32_t number;
    std::int32_t position;
  };
  const Booked booked[] = {
      {"NUMRAF", 581, numraf}, {"KEYRAF", 582, keyraf}, {"IARRNM", 583, iarrnm},
      {"MSTRU", 240, mstru},   {"ICTEXT", 102, ictext}, {"ICRPRE", 296, icrpre},
      {"ICFILE", 369, icfile}, {"XWL", 559, xwl},       {"ICGRES", 90, icgres},
  };
  for (const Booked& b : booked) {
    std::int32_t num = 0;
    ARNUMB(w, b.name, num, kUnit, ierr);
    EXPECT_EQ(num, b.number) << b.name;
    EXPECT_EQ(iwa[static_cast<std::size_t>(keyraf - 1 + (num - 1) * 10 + 9)], b.position / 100)
        << b.name;
  }
  EXPECT_EQ(ierr, 0);
  rec = ArrayStartIndexes{};
}

}  // namespace
}  // namespace zanto
