// Banners (see banners.h).
#include "driver/banners.h"

#include <array>
#include <string>

#include "input/free_format_reader.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Start time of the run, rebuilt by every banner call.
std::string g_start_time(80, ' ');

// The program name in block letters made of X: 14 lines of 79 columns, each
// printed after one blank.
constexpr std::array<std::string_view, 14> kLogo = {
    "                                                                               ",
    "    XXXXXXXXXXX        XXX        XXXX    XXX    XXXXXXXXXXX      XXXXXXX      ",
    "    XXXXXXXXXXX       XXXXX       XXXX    XXX    XXXXXXXXXXX     XXXXXXXXX     ",
    "            XXX      XXX XXX      XXXXX   XXX        XXX        XXX     XXX    ",
    "           XXX      XXX   XXX     XXXXX   XXX        XXX        XXX     XXX    ",
    "          XXX      XXX     XXX    XXX XX  XXX        XXX        XXX     XXX    ",
    "         XXX       XXX     XXX    XXX XX  XXX        XXX        XXX     XXX    ",
    "        XXX        XXXXXXXXXXX    XXX  XX XXX        XXX        XXX     XXX    ",
    "       XXX         XXXXXXXXXXX    XXX  XX XXX        XXX        XXX     XXX    ",
    "      XXX          XXX     XXX    XXX   XXXXX        XXX        XXX     XXX    ",
    "     XXX           XXX     XXX    XXX   XXXXX        XXX        XXX     XXX    ",
    "    XXXXXXXXXXX    XXX     XXX    XXX    XXXX        XXX         XXXXXXXXX     ",
    "    XXXXXXXXXXX    XXX     XXX    XXX    XXXX        XXX          XXXXXXX      ",
    "                                                                               ",
};

// Letter-spaced credit line, a field of 44 characters.
constexpr std::string_view kCredit = "Z A N T O   d e v e l o p m e n t   t e a m ";

// Motto table, indexed by the last digit of the clock's seconds.
constexpr std::array<std::string_view, 10> kMottos = {
    "                                        ",
    "      D O N 'T      P A N I C           ",
    "   ... GOES FOR THE LIMIT ...           ",
    "   ... RUNNING  FOR  YOU  ...           ",
    " SORRY KID, THIS JUST ISN'T YOUR DAY    ",
    "      HAVE  A  NICE  DAY  ...           ",
    "      D O N 'T      P A N I C           ",
    "SORRY DARLING, I'M NOT IN THE MOOD TODAY",
    "   ... ONE  MORE  ITERATION ...         ",
    "       RUNNING  LIKE  H...              ",
};

void empty_lines(int lunit, int n) {
  for (int k = 0; k < n; ++k) unit_write_line(lunit, "");
}

void write_logo(int lunit) {
  for (std::string_view line : kLogo) unit_write_line(lunit, " " + std::string(line));
}

}  // namespace

void BANNER(int mode, int lunit, std::string_view release, std::string_view version) {
  DATTXT(g_start_time, 6);
  const std::string rel = pad_to(release, 8);
  const std::string ver = pad_to(version, 3);

  switch (mode) {
    case 0:
      empty_lines(lunit, 12);
      empty_lines(lunit, 3);
      unit_write_line(lunit, edit_x(20) + "           - Z A N T O -                 ");
      empty_lines(lunit, 1);
      unit_write_line(lunit, edit_x(20) + "        Progressive Collapse             ");
      unit_write_line(lunit, edit_x(20) + "    Analysis of Frame Structures         ");
      empty_lines(lunit, 1);
      unit_write_line(lunit, edit_x(20) + "  Version " + ver + "  /  Release " + rel);
      unit_write_line(lunit, edit_x(20) + std::string(kCredit));
      empty_lines(lunit, 3);
      break;
    case 1:
      empty_lines(lunit, 4);
      write_logo(lunit);
      empty_lines(lunit, 3);
      break;
    case 2:
      write_logo(lunit);
      empty_lines(lunit, 3);
      unit_write_line(lunit, edit_x(15) + "       Version " + ver + " / Release " + rel);
      unit_write_line(lunit, edit_x(15) + std::string(kCredit));
      empty_lines(lunit, 1);
      unit_write_line(lunit, edit_x(15) + "         - Analysis initiated at -         ");
      unit_write_line(lunit, edit_x(23) + g_start_time);
      empty_lines(lunit, 2);
      break;
    default:
      break;
  }
}

void MOTTO(int lunit, int& iflag) {
  iflag = 0;
  int year, month, day, hour, minute, second;
  DATIME(year, month, day, hour, minute, second);
  const std::string line = pad_to(edit_x(20) + std::string(kMottos[static_cast<std::size_t>(second % 10)]), 72);
  FIIWRL(lunit, line);
}

}  // namespace zanto
