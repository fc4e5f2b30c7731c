// Column counts of the optional element results and the member result count.
#include "results/result_columns.h"

#include <algorithm>
#include <string>

#include "input/record_cursor.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Answers "SIZE" with the routine's column count; refuses any other message.
void column_count(std::string_view routine, int columns, std::string_view message,
                  int message_length, int& count, int lpu, int& ierr) {
  const std::size_t len =
      std::min(message.size(), static_cast<std::size_t>(std::max(message_length, 0)));
  const std::string_view msg = message.substr(0, len);
  if (msg == "SIZE") {
    count = columns;
    return;
  }
  unit_write_line(lpu, Edit("  *** ERROR IN ").a(routine).a(" ***").str());
  unit_write_line(lpu, Edit("   Illegal Message        : ").a(msg).str());
  ierr = -1;
}

}  // namespace

int Cnt_Member(const double* rwa, int ipos, int lpu, int& ierr) {
  int columns = 0;
  RecordCursor walk = RecordCursor::whole_store(rwa, ipos);
  int got = 0;
  while ((got = walk.next(lpu)) > 0) {
    if (!walk.is("MEMBER")) continue;
    if (walk.n() >= 3 && walk.iv(1) == 1 && walk.iv(3) == 5) columns += walk.n() - 3;
  }
  if (got < 0) ierr = -1;
  return columns;
}

void DMP_2001(int, int, std::string_view message, int message_length, int& count, int lpu,
              int& ierr) {
  column_count("DMP_2001", 6, message, message_length, count, lpu, ierr);
}

void ICEres_Zan(int, int, std::string_view message, int message_length, int& count, int lpu,
                int& ierr) {
  column_count("ICEres_Zan", 1, message, message_length, count, lpu, ierr);
}

void LOA_2001(int, int, std::string_view message, int message_length, int& count, int lpu,
              int& ierr) {
  column_count("LOA_2001", 37, message, message_length, count, lpu, ierr);
}

void CTR_2001(int, int, std::string_view message, int message_length, int& count, int lpu,
              int& ierr) {
  column_count("CTR_2001", 6, message, message_length, count, lpu, ierr);
}

void LOA_3002(int, int, std::string_view message, int message_length, int& count, int lpu,
              int& ierr) {
  column_count("LOA_3002", 7, message, message_length, count, lpu, ierr);
}

}  // namespace zanto
