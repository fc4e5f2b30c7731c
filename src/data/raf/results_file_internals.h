// Inner routines of the results-file library: the table of open files, the
// control key, the directory cache, allocation, block transfers, files of
// another computer type and old revisions.
//
// The library works on a "current slot" (the open file that the last
// RFFIOP, RFFINO or opening routine selected) and a "current entry" (the
// directory entry that RFMFPB looked up last). Units, array numbers and
// record numbers are 1-based as on the file.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zanto {

inline constexpr int kRafSlots = 10;
inline constexpr int kRafCachePages = 10;
inline constexpr std::int32_t kRafPageEntries = 64;
inline constexpr std::int32_t kRafPageWords = 256;
inline constexpr std::int32_t kRafRecordWords = 128;
inline constexpr std::int32_t kRafRecordBytes = 512;
inline constexpr std::size_t kRafKeyLength = 1024;
inline constexpr std::int32_t kRafOwnType = 14;
// Largest value an 8-character field of the key can hold.
inline constexpr std::int32_t kRafFieldMax = 99999999;

// Operations of RFFNFP.
inline constexpr std::int32_t kRafLookup = 0;
inline constexpr std::int32_t kRafPut = 1;
inline constexpr std::int32_t kRafGet = 2;

// Operations of FFILE.
inline constexpr std::int32_t kFfileAdvance = 0;
inline constexpr std::int32_t kFfileWrite = 1;
inline constexpr std::int32_t kFfileRead = 2;

// Access of an open file (from the key's locks).
inline constexpr std::int32_t kRafRead = 1;
inline constexpr std::int32_t kRafWrite = 2;

// Status code used for a key field that cannot be decoded (EINVAL).
inline constexpr std::int32_t kRafDecodeError = 22;

inline constexpr std::string_view kRafNoStamp = "  000000  000000";

struct RafCachePage {
  std::int32_t page = 0;  // directory page held; 0 = empty
  std::int32_t age = kRafCachePages;
  bool modified = false;
  std::array<std::int32_t, kRafPageWords> words{};
};

struct RafSlot {
  std::int32_t unit = 0;  // 0 free; negative while opened but the key not yet read or built
  std::string key = std::string(kRafKeyLength, ' ');
  std::int32_t mfpadr = 0;
  std::int32_t mfpmax = 0;
  std::int32_t mfpcur = 0;
  std::int32_t mfpnxt = 0;
  std::int32_t freed = 0;
  std::int32_t reserved = 0;
  std::int32_t dirlen = 0;
  std::int32_t access = 0;  // kRafRead + kRafWrite bits
  std::int32_t usage = 0;   // 0; 4 read, 5 written, 6 both; 1, 2, 3 after a key write
  std::string open_stamp = std::string(kRafNoStamp);
  std::int32_t ctype = 0;  // computer type that wrote the file
  std::array<RafCachePage, kRafCachePages> cache{};
  // Entries that name the records of another entry (an array stored again
  // unchanged names the records of its earlier copy): for each first record
  // so shared, how many entries beyond one name it. Not known for a file
  // opened as it was until its directory has been read through once.
  bool shares_known = true;
  std::map<std::int32_t, std::int32_t> shares;
};

struct RafEntry {
  std::int32_t iarr = 0;            // array number
  std::int32_t cpage = 0;           // cache page (1..10), 0 when none
  std::int32_t pos = 0;             // entry position in the page (1..64)
  std::array<std::int32_t, 4> w{};  // first record, type, allocated count, written count
};

struct RafLibrary {
  std::int32_t lpu = 6;  // unit of warnings and errors (RAFINI); 0 = none
  std::int32_t revision = 2;
  std::int32_t subrevision = 1;
  std::int32_t last_type = 0;  // computer type of the most recently opened existing file
  std::int64_t writes = 0;     // write operations since RAFINI
  std::array<RafSlot, kRafSlots> slots{};
  int cur = -1;  // current slot (index), -1 none
  RafEntry entry;
  // The cache exchange that RFMFPB asks of RFSMFP.
  int xcpage = 0;
  std::int32_t xpage = 0;
};

// The library's one record.
RafLibrary& raf_library();
// The current slot (the caller has selected one).
RafSlot& raf_slot();

// Bytes per item of a data type code (1 "IN", 2 "RE", 3 "DP", 4 "CO",
// 5 characters); 0 for an unknown code.
std::int32_t raf_item_bytes(std::int32_t type);
// Records occupied by `count` items of a type: ceil(count * bytes / 512).
std::int64_t raf_records(std::int64_t count, std::int32_t type);
// The 40-character name of a computer type (trailing blanks trimmed).
std::string raf_type_name(std::int32_t type);
// Byte-order group of a computer type: 1 least significant byte first,
// 2 most significant byte first, 0 not readable.
int raf_type_group(std::int32_t type);

// Key fields: characters `from`..`from`+`width`-1 (1-based) as an integer
// right-justified with leading blanks.
void raf_key_put(std::string& key, int from, int width, std::int64_t value);
// Reads such a field; blanks are ignored, an all-blank field is 0. False
// when it is not an integer.
bool raf_key_get(const std::string& key, int from, int width, std::int32_t& value);
// Builds the key of a new file in the slot from its numeric fields.
void raf_build_key(RafSlot& s);

// Usage-state transitions after a read and after a write.
std::int32_t raf_usage_after_read(std::int32_t usage);
std::int32_t raf_usage_after_write(std::int32_t usage);

// Makes the shares of the current slot known, reading its directory through
// once when they are not (the current entry is then another one).
void raf_know_shares(std::int32_t unit, std::int32_t& ierr);
// An entry whose `records` records begin at `first` gives them up: true when
// another entry still names them (one share fewer), false when they are
// free now. The shares must be known.
bool raf_drop_share(RafSlot& s, std::int32_t first, std::int64_t records);

// Writes the current entry's words into its cache page and marks it modified.
void raf_store_entry();
// Checks that the current (allocated) entry is sound: a known type, counts
// not negative and its records inside the data area of the file. Reports
// 1030 to 1033 for `routine` otherwise.
void raf_check_entry(std::string_view routine, std::int32_t unit, std::int32_t& ierr);
// Reports a failed FFILE transfer for `routine`: -991..-995 as 1041..1045,
// other failures as 1035 (write) or 1036 (read) with the system's code.
std::int32_t raf_transfer_failure(std::string_view routine, std::int32_t op, std::int32_t unit,
                                  std::int32_t ierr);
// True when a file of the slot has directory pages or array writes that
// have not reached the file.
bool raf_unsaved(const RafSlot& s);
// The computer type that refuses writing to the current slot (0 when
// writing is allowed).
std::int32_t raf_write_refusal();

// ---- The library's inner routines ------------------------------------------

void RFFIOP(std::string_view fname, std::int32_t unit, std::string_view status, std::int32_t& ierr);
void RFINEW(std::int32_t unit, std::int32_t maxarr, std::int32_t& ierr);
void RFIOLD(std::int32_t unit, std::int32_t& ierr);
void RFGKEY(std::int32_t& ierr);
void RFPKEY(std::int32_t& ierr);
void RFFINO(std::int32_t unit, std::int32_t& ierr);
void RFFNFP(std::int32_t unit, std::int32_t iarr, std::int32_t type, std::int32_t n,
            std::int32_t op, std::int32_t& ierr);
void RFMFPB(std::int32_t iarr, std::int32_t& ierr);
void RFSMFP(std::int32_t& ierr);
void RFPMFP(std::int32_t& ierr);
void RFALL(std::int32_t unit, std::int32_t iarr, std::int32_t type, std::int32_t nalloc,
           std::int32_t nwritten, std::int32_t& ierr);
void RFCHKW(std::int32_t& ierr);
void RFCNVD(std::string_view tname, void* data, std::int64_t n, std::int32_t& ierr);
void RFCVER(std::int32_t revision, std::int32_t subrevision, std::int32_t& ierr);
void RFCOBL(std::int32_t from, std::int32_t to, std::int32_t& ierr);
// Block transfer of nwords 4-byte words from or to `data`, 128 a record from
// record irec on (advanced past the records touched).
void FFILE(std::int32_t unit, std::int32_t op, std::int32_t& irec, void* data, std::int64_t nwords,
           std::int32_t& ierr);

}  // namespace zanto
