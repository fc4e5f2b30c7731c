// Time-series file library: one sampled history per version of a series, on
// a direct-access file of 512-byte records (128 four-byte words) that an
// outside time-series tool reads. One file is current at a time.
//
// File layout (records numbered from 1; every block starts on a record and
// takes ceil(words / 128) records):
//   record 1      header, 25 words: 1 first record of the series directory
//                 (2), 2 "TSF ", 3 " 2.1", 4/5 creation date yymmdd and time
//                 hhmmss, 6/7 date and time of the last write, 21/22 first
//                 record and length of the file text, 25 next free record
//   records 2-5   series directory: word s the first record of the version
//                 table of series s (0 while not written)
//   record 6...   the file text, when there is one
//   version table four records, 102 entries of five words: first record of
//                 the version's data, then its block lengths 0, 2, N1, N2
//   version data  a two-word block (value word, 0), the N1 header words and
//                 the N2 samples, each from a new record
// Words are written in this computer's byte order.
//
// Status: 0 on success, negative on failure; the library's messages go to
// the print unit when it is positive.
#pragma once

#include <cstdint>
#include <string>

namespace zanto {

inline constexpr int kTsfMaxSeries = 512;
inline constexpr int kTsfMaxVersions = 102;

// Opens the file on the unit (status code 1 UNKNOWN, 2 OLD, 3 NEW, 4 SCRATCH)
// and forgets the current file. On success the file's full name replaces
// `name` when it has at most 80 characters.
void OPNTSF(int unit, std::string& name, int istat, int lpu, int& ierr);
// Writes a new header, an empty directory and the `ntext` text words; the
// unit becomes the current file.
void TSFINI(int unit, int ntext, const std::int32_t* text, int lpu, int& ierr);
// Writes version `version` of series `series`: the value word, the n1 header
// words and the n2 samples. Status -3 bad series, -4 bad version, -1 a file
// that is not a time-series file, ten times a block transfer's status after
// a failed transfer.
void WTS(int unit, int series, int version, int n1, int n2, std::int32_t value,
         const std::int32_t* header, const std::int32_t* samples, int lpu, int& ierr);
// Closes the unit: mode 1 keeps the file, 2 deletes it, anything else plainly.
void CLSTSF(int unit, int mode, int lpu, int& ierr);

// Makes the unit the current file (reading its header and directory when it
// was not) and loads the version table of the series. knew: 1 when the
// series has not been written yet.
void TSFKEY(int unit, int series, int& knew, int lpu, int& ierr);
// Checks the format words 2 and 3 of a header: -1 not a time-series file,
// -2 another format version.
void TSFVER(const std::int32_t* header, int lpu, int& ierr);

// Inquiry of a unit (1..127, when unit is in that range) or else of a file by
// name. Returns the file's full name, its access and form ("DIRECT" or
// "SEQUENTIAL", "FORMATTED" or "UNFORMATTED"), whether it exists and is
// connected, the next record (at least 1) and the record length (words for
// unformatted, characters for formatted files; at least 0). By name, `unit`
// becomes the unit the file is connected to (0 when none). ios: the system
// status of the inquiry. ierr: -1 neither a unit nor a name, -2 / -3 a failed
// inquiry by unit / by name. Errors print on abs(lpu) when lpu is not 0; a
// positive lpu also gets the list of results.
void GETFIF(int& unit, std::string& name, std::string& access, std::string& form, int& exists,
            int& opened, int& nextrec, int& recl, int lpu, int& ios, int& ierr);
// The same inquiry restricted to unit and name.
void GETFNM(int& unit, std::string& name, int lpu, int& ios, int& ierr);

// Prints an empty line and " *** Computer error flag =" with the code.
void TSF_IoErr(int code, int lpu);

// Block transfers of n words from record `rec` on, 128 words a record.
// Status -991 unit outside 1..99, -992 record below 1, otherwise minus the
// system code of the failing record.
void TSF_PutBlock(int unit, int rec, const std::int32_t* words, int n, int& ierr);
void TSF_GetBlock(int unit, int rec, std::int32_t* words, int n, int& ierr);
// The print of a failed block transfer.
void TSF_TransferError(int unit, int rec, int status, int lpu);

}  // namespace zanto
