// Test support of the turbine controller tests: a scratch directory with a
// print file, command files written into it, and a laid-out record.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "control/turbine_command_file.h"
#include "control/turbine_record.h"
#include "platform/units.h"
#include "support/print_file.h"
#include "support/terminal_capture.h"

namespace zanto {

class TurbineTest : public TerminalTest {
 protected:
  static constexpr int kPrint = 32, kFile = 41;

  void SetUp() override {
    // A test that starts afresh by calling SetUp again leaves no folder
    // behind.
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_turbine_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir_);
    OpenSpec s;
    s.file = (dir_ / "print.out").string();
    ASSERT_EQ(unit_open(kPrint, s), 0);
  }
  void TearDown() override {
    units_close_all();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Writes a command file; its path.
  std::string command_file(const std::string& text, const std::string& name = "ctrl.dat") {
    const auto path = dir_ / name;
    std::ofstream(path) << text;
    return path.string();
  }
  // A fresh record of type 4 read from the command file text; the status.
  int read_record(const std::string& text) {
    lay_out();
    int ierr = 0;
    Cmd_Read60(record_.data(), command_file(text), kFile, kPrint, ierr);
    return ierr;
  }
  // record_ := an empty record of type 4.
  void lay_out() {
    record_.assign(kCtrRecordLength, 0.0);
    int ierr = 0;
    CTR_0010(record_.data(), kCtrRecordLength, 4, kPrint, ierr);
    EXPECT_EQ(ierr, 0);
  }
  std::string print_out() { return print_file_since(kPrint, dir_ / "print.out", seen_); }
  CtrRecord rec() { return CtrRecord(record_.data()); }

  std::filesystem::path dir_;
  std::size_t seen_ = 0;
  std::vector<double> record_;
};

}  // namespace zanto
