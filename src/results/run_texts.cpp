// The run's identification texts packed into ICTEXT, and the names of the
// global result quantities in ICGRES, both prepared before the first load
// step and stored on the results file with the structure and control data.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/named_parameters.h"
#include "base/error_reporter.h"
#include "platform/units.h"
#include "results/structure_storage.h"

namespace zanto {

namespace {

// Every text goes through a buffer of this many characters before it is
// converted into its slot.
constexpr std::size_t kTextBufferLength = 256;

// Number of global result quantities with a name slot, and the length of a name.
constexpr int kGlobalResultCount = 37;
constexpr int kGlobalResultNameLength = 40;

void stotxt_error(int lpu) {
  write_error_in(lpu, "STOTXT", {.indent = 2, .empty_line_before = true});
}

void stgres_error(int lpu) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, " * ERROR   IN ROUTINE STGRES *");
}

// The text blank-padded (or cut) to the buffer length.
std::string buffered(std::string_view text) {
  std::string buffer(text.substr(0, kTextBufferLength));
  buffer.resize(kTextBufferLength, ' ');
  return buffer;
}

}  // namespace

void STOTXT(std::int32_t* ictext, int nhead, int nfile, std::span<const std::string> heading_lines,
            std::span<const std::string> file_names, std::string_view version,
            std::string_view release, int lpu, int& ierr) {
  ierr = 0;
  const int slot_length = ictext[0];
  const int slot_count = ictext[1];

  // Header: the slot after which each text group begins, and the last slot.
  ictext[2] = 1;
  ictext[3] = nhead + 1;
  ictext[4] = nhead + nfile + 1;
  ictext[5] = nhead + nfile + 2;
  ictext[6] = nhead + nfile + 3;

  // Stores text number `running` (1-based) of the group whose base is
  // header word `base_word`; false when it does not fit.
  const auto store = [&](int base_word, int running, std::string_view text) {
    const int slot = ictext[base_word - 1] + running;
    if (slot_length < 1 || slot < 1 || slot > slot_count) return false;
    const std::string buffer = buffered(text);
    int status = 0;
    CH2INT(&buffer, ictext + static_cast<std::ptrdiff_t>(slot - 1) * slot_length, slot_length, 1,
           lpu, status);
    return status == 0;
  };
  // A group whose count exceeds the texts given cannot be stored.
  const auto store_group = [&](int base_word, int count, std::span<const std::string> texts) {
    for (int i = 1; i <= count; ++i) {
      if (static_cast<std::size_t>(i) > texts.size()) return false;
      if (!store(base_word, i, texts[static_cast<std::size_t>(i) - 1])) return false;
    }
    return true;
  };

  if (!store_group(3, nhead, heading_lines) || !store_group(4, nfile, file_names) ||
      !store(5, 1, version) || !store(6, 1, release)) {
    stotxt_error(lpu);
    ierr = -1;
  }
}

void STGRES(std::int32_t* icgres, int mxglpr, int icobflag, int iiceflag, int ibimflag, int lpu,
            int& ierr) {
  if (mxglpr > kGlobalResultCount) {
    stgres_error(lpu);
    ierr -= 1;
    return;
  }

  std::array<std::string, kGlobalResultCount> names;
  const std::array<std::string_view, 20> kAlways = {
      "Current Load Level",
      "Current Stiffness",
      "RDITOT",
      "Energy Absorbed",
      "TOL",
      "Determinant of Tangential Matrix",
      "ENRGY1",
      "CDISP1",
      "DINRM1",
      "LONRM1",
      "DITEST",
      "LOTEST",
      "Time",
      "X-Reaction",
      "Y-Reaction",
      "Z-Reaction",
      "Base Shear Load",
      "Overturning Moment",
      "Load Direction",
      "Impact Energy",
  };
  const std::array<std::string_view, 10> kBuoyancy = {
      "Total Buoyancy Force",          "Center of Buoyancy, X-coord:",
      "Center of Buoyancy, Y-coord:",  "Center of Buoyancy, Z-coord:",
      "COB relative to GOG, X-coord:", "COB relative to GOG, Y-coord:",
      "COB relative to GOG, Z-coord:", "Center of Gravity , X-coord:",
      "Center of Gravity , Y-coord:",  "Center of Gravity , Z-coord:",
  };
  const std::array<std::string_view, 3> kIce = {
      "Total Ice Force, X-Comp.",
      "Total Ice Force, Y-Comp.",
      "Total Ice Force, Z-Comp.",
  };
  const std::array<std::string_view, 3> kDent = {
      "Dent Deformation Energy (absolute)",
      "Dent Deformation Energy (relative)",
      "Ship Deformation Energy (absolute)",
  };

  // Names are placed from slot `next` on; the buoyancy group moves the
  // ice or dent group behind it.
  std::size_t next = 0;
  const auto place = [&](std::span<const std::string_view> group) {
    for (std::string_view name : group) names[next++] = std::string(name);
  };
  place(kAlways);
  if (icobflag == 1) place(kBuoyancy);
  if (iiceflag == 1) {
    place(kIce);
  } else if (ibimflag == 1) {
    place(kDent);
  }

  if (mxglpr <= 0) return;
  int status = 0;
  CH2INT(names.data(), icgres, kGlobalResultNameLength, mxglpr, lpu, status);
  if (status != 0) {
    stgres_error(lpu);
    ierr -= 1;
  }
}

}  // namespace zanto
