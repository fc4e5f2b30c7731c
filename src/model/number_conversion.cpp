// External and internal numbers (see number_conversion.h).
#include "model/number_conversion.h"

#include "input/keyword_records.h"
#include "model/record_reports.h"

namespace zanto {

void EXTINT(int n, int next, std::int32_t* list, const std::int32_t* extlst, int& ival, int& ipos,
            int lpu, int& ierr) {
  for (int i = 1; i <= n; ++i) {
    const std::int32_t v = list[i - 1];
    if (v <= 0) continue;
    ival = v;
    const int k = qaf_find(v, extlst, next);
    if (k > 0) {
      list[i - 1] = k;
      continue;
    }
    write_line(lpu, " ***     Error in EXTINT       ***");
    qaf_reason(lpu, " External number not found : ", v);
    ipos = i;
    --ierr;
    return;
  }
}

void TRAX2I(int n, int nlc, int ntrans, std::int32_t* melloc, const std::int32_t* mexloc,
            const std::int32_t* meltyp, const std::int32_t* mextra, int lpu, int& ierr) {
  for (int i = 1; i <= n; ++i) {
    const std::int32_t r = melloc[i - 1];
    if (r <= 0) continue;
    const std::int32_t type = meltyp[i - 1];
    const bool trans = type == 11 || type == 18 || type == 48;
    const int k = trans ? qaf_find(r, mextra, ntrans) : qaf_find(r, mexloc, nlc);
    if (k > 0) {
      melloc[i - 1] = k;
      continue;
    }
    write_line(lpu, " ***     Error in TRAX2I       ***");
    qaf_reason(lpu, trans ? " External Node_Trans not found : " : " External Local Coor not found : ",
               r);
    qaf_reason(lpu, " Element Type                  : ", type);
    --ierr;
    return;
  }
}

void LSTI2X(int n, std::int32_t* list, const std::int32_t* xlist) {
  for (int i = 0; i < n; ++i) list[i] = list[i] >= 1 ? xlist[list[i] - 1] : 0;
}

}  // namespace zanto
