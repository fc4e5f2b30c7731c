// Test support for the sizing routines: a work array laid out as start-up
// leaves it (store, register, MSTRU and the control arrays, start-up
// defaults), input decks read into a real input-record store with RDINPF,
// and the print file (unit LPU) read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "base/process_records.h"
#include "data/array_catalogue.h"
#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "driver/startup_defaults.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_store.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/store_parameters.h"

namespace zanto {

class SizingDeck : public ::testing::Test {
 protected:
  static constexpr int kWords = 2000000;  // integer words of the work array
  static constexpr int kPrint = kUnitPrint;  // LPU of the start-up defaults
  static constexpr int kDeckUnit = 31;

  void SetUp() override {
    // A test that starts afresh by calling SetUp again leaves no folder
    // behind.
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
    dir_ = std::filesystem::temp_directory_path() / ("zanto_sizing_" + std::to_string(::getpid()) +
                                                     "_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    set_terminal_streams(nullptr, &terminal_);
    set_unopened_prefix((dir_ / "stray").string());
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPrint, s), 0);
    start_up();
  }

  void TearDown() override {
    unit_close(kPrint);
    unit_flush(kUnitTerminalOut);
    set_terminal_streams(nullptr, nullptr);
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    arpnts() = ArrayStartIndexes{};
    process_records() = ProcessRecords{};
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The work array after the start-up bookings and the defaults; an empty
  // input-record store right after the bookings.
  void start_up() {
    process_records() = ProcessRecords{};
    mem_.assign(kWords / 2, 0.0);
    tables_ = std::make_unique<InputPhaseTables>();
    std::int32_t* w = iwa();
    ArrayStartIndexes& rec = arpnts();
    rec = ArrayStartIndexes{};
    std::int32_t err = 0;
    DMSOPN_32(w, kWords, -1000, 0, 0, err);
    ARINIT(w, kArrayCatalogue, 8, MXNAMS, 0, 0, err);
    ARPOIN(w, "NUMRAF", rec.NUMRAF, 0, err);
    ARPOIN(w, "KEYRAF", rec.KEYRAF, 0, err);
    ARBOOK(w, "MSTRU", rec.MSTRU, 6010, "CTRL", "IN", 0, err);
    ARBOOK(w, "ICTEXT", rec.ICTEXT, 5120, "CTRL", "IN", 0, err);
    std::int32_t icrpre = 0, icfile = 0, xwl = 0;
    ARBOOK(w, "ICRPRE", icrpre, 256, "STRU", "IN", 0, err);
    ARBOOK(w, "ICFILE", icfile, 2560, "STRU", "IN", 0, err);
    ARBOOK(w, "XWL", xwl, 100000, "STRU", "DP", 0, err);
    ASSERT_EQ(err, 0);
    int serr = 0;
    STROPN(mstru(), 6010, 1, 1, 0, serr);
    ASSERT_EQ(serr, 0);
    InputPhaseTables& t = *tables_;
    SETDEF(w, mem_.data(), NUMIDS(), kFileTableSize, kHeadingLinesCleared, kLongTextCount,
           t.occurrences, t.first_positions, t.last_positions, t.file_units, t.wide_text, t.UNIEXT,
           t.long_texts, t.heading_lines, t.file_names, t.short_text);
    start_ = DMSINF(w, 4) / 2 + 2;
    next_ = start_;
    rdinpf_new_run();
    mem_[static_cast<std::size_t>(start_ - 1)] = 0.0;
    mem_[static_cast<std::size_t>(start_)] = 0.0;
  }

  // Reads the deck text into the store behind what is there.
  void read(const std::string& text) {
    const std::filesystem::path file = dir_ / "deck.fem";
    std::ofstream(file, std::ios::binary) << text;
    OpenSpec s;
    s.file = file.string();
    s.status = OpenStatus::Old;
    ASSERT_EQ(unit_open(kDeckUnit, s), 0);
    int nlines = 0, err = 0;
    InputPhaseTables& t = *tables_;
    RDINPF("deck.fem", t.occurrences.data(), t.first_positions.data(), t.last_positions.data(),
           next_, std::span<double>(mem_.data(), mem_.size()), 1, nlines, 0, kPrint, kDeckUnit,
           err);
    unit_close(kDeckUnit);
    ASSERT_EQ(err, 0) << print_file();
    print_file();
  }

  std::int32_t* iwa() { return reinterpret_cast<std::int32_t*>(mem_.data()); }
  double* rwa() { return mem_.data(); }
  std::int32_t* mstru() { return iwa() + arpnts().MSTRU - 1; }
  std::int32_t* nocc() { return tables_->occurrences.data(); }
  std::int32_t* first() { return tables_->first_positions.data(); }
  std::int32_t* last() { return tables_->last_positions.data(); }
  int store_start() const { return start_; }

  // A named parameter of MSTRU (0 when never put).
  int param(std::string_view name) { return param_int(mstru(), name, 0); }
  void set_param(std::string_view name, int value) { param_put(mstru(), name, value, 0); }
  int occurrences(std::string_view ident) {
    int slot = 0, flag = 0;
    GTIDEN(ident, slot, -1, flag);
    return slot > 0 ? tables_->occurrences[static_cast<std::size_t>(slot - 1)] : -1;
  }

  // What the print file received since the last call.
  std::string print_file() { return print_file_since(kPrint, dir_ / "print.out", print_seen_); }
  // What the terminal received since the last call.
  std::string terminal() {
    unit_flush(kUnitTerminalOut);
    std::string s = terminal_.str();
    terminal_.str("");
    return s;
  }

  std::filesystem::path dir_;
  std::ostringstream terminal_;
  std::vector<double> mem_;
  std::unique_ptr<InputPhaseTables> tables_;
  int start_ = 0;
  int next_ = 0;
  std::size_t print_seen_ = 0;
};

}  // namespace zanto
