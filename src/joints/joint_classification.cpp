// Joint classification of a load step: every classified connection is
// reclassified from the current element forces, its capacities and spring
// materials renewed, and the classification printed.
#include "joints/joint_classification.h"

#include <algorithm>
#include <string>

#include "data/model_array_access.h"
#include "input/keyword_records.h"
#include "joints/joint_classification_print.h"
#include "joints/joint_connection_classification.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Reals of TJCR booked per connection: the record of a connection with the
// most entries the capacity table holds.
constexpr int kClassRecordRoom = 361;

constexpr const char* kClassIntArrays[] = {"MELMAT", "MJCD",  "MPEVEC", "MPMJCD", "MPTJPD",
                                           "MNPEX",  "MELEX", "MPTJCR", "MNPC",   "MPMNPC",
                                           "MELNP",  "MNELNP", "MJNTFORM"};
constexpr const char* kClassRealArrays[] = {"TFLE", "TJPD", "TMAPA", "SCALEJNT"};

bool class_lookup_all(ModelArrays& m) {
  m.mstru();
  for (const char* name : kClassIntArrays) m.I(name);
  for (const char* name : kClassRealArrays) m.R(name);
  return m.ok();
}

}  // namespace

void Jnt_Class00(std::int32_t* iwa, double* rwa, int lpu, int& ierr, int ilcomb, int istep,
                 double curlod, int step_word, std::string_view title) {
  ModelArrays m(iwa, rwa, lpu);
  auto fail = [&] {
    write_line(lpu, "");
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN ROUTINE Jnt_Class00 ***");
    write_line(lpu, "");
    write_line(lpu, "");
    ierr -= 1;
  };
  if (!class_lookup_all(m)) return fail();
  const int nconnect = m.get("nConnect");
  const int jntclass = m.get("JntClass");
  const int mxmapr = m.get("MXMAPR");
  if (jntclass < 1) return;
  if (!m.book("TJCR", kClassRecordRoom * std::max(nconnect, 1), "SCRA", "RE")) return fail();
  // Bookings move arrays: look everything up afresh.
  if (!class_lookup_all(m) || !m.R("TJCR")) return fail();
  const std::int32_t* mjcd = m.I("MJCD");
  const std::int32_t* mpmjcd = m.I("MPMJCD");
  const std::int32_t* mjntform = m.I("MJNTFORM");
  std::int32_t* mptjcr = m.I("MPTJCR");
  double* tjcr = m.R("TJCR");
  for (int i = 1; i <= nconnect; ++i) {
    const bool has_record = mpmjcd[i] - mpmjcd[i - 1] > 0;
    const int j = has_record ? mjcd[mpmjcd[i - 1] - 1] : 1;
    if (j < 1) {
      write_line(kUnitTerminalOut, " *** Error in Jnt_Class00 ** ");
      write_line(kUnitTerminalOut, " Rotten iJoint :" + edit_i(j, 18));
      write_line(kUnitTerminalOut, " Connect no    =" + edit_i(i, 18));
      return fail();
    }
    if (has_record && mjntform[j - 1] > 2) {
      int st = 0;
      Jnt_Class(i, 1, mjcd, m.R("TJPD"), mpmjcd, m.I("MPTJPD"), m.I("MPEVEC"), m.R("TFLE"),
                m.I("MELMAT"), m.R("TMAPA"), mptjcr, tjcr, m.I("MPMNPC"), m.I("MNPC"),
                m.R("SCALEJNT"), mxmapr, lpu, st);
      if (st != 0) return fail();
    } else {
      if (i == 1) mptjcr[0] = 1;
      mptjcr[i] = mptjcr[i - 1];
    }
  }
  int st = 0;
  jntMSLpri(nconnect, mjcd, m.R("TJPD"), mpmjcd, m.I("MPTJPD"), mptjcr, tjcr, m.I("MNPEX"),
            m.I("MELEX"), m.I("MELMAT"), m.R("TMAPA"), mxmapr, ilcomb, istep, curlod, step_word,
            title, m.R("SCALEJNT"), lpu, st);
  if (!m.release("TJCR", "CLEAN")) return fail();
}

}  // namespace zanto
