// The joint options at the end of the joint input processing: capacity
// scale factors and brace-row values per connection ("JNTOPTION" codes of
// 100 and above), the short-can warnings of the can detection, the can and
// stub completion of every brace row, and the label file of short-can
// information. Also the small row and connection accessors they use.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zanto {

// Brace-row column c of connection i := value; joint value v of the joint
// of connection i := value. No-ops for numbers below 1.
void Jnt_JpdSetVal(double value, int i, int c, const std::int32_t* mjcd,
                   const std::int32_t* mpmjcd, double* tjpd, const std::int32_t* mptjpd);
void Jnt_JpdSetJV(double value, int i, int v, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                  double* tjpd, const std::int32_t* mptjpd);

// The connections of joint node `node` (count, list).
void Jnt_CnOfNode(int node, int nconnect, int& count, std::int32_t* list,
                  const std::int32_t* mpmjcd, const std::int32_t* mjcd);
// The connection of the joint at `node` whose brace list holds `element`;
// 0 when none.
int Jnt_CnOfNodEl(int node, int element, int nconnect, const std::int32_t* mpmjcd,
                  const std::int32_t* mjcd, const std::int32_t* mptjpd, const double* tjpd);

// External node ids(1..n) to internal numbers (n = 0: all nodes). An id
// below 1 or not found: the report and ierr -1.
void Pro_Nod2NodNo(const double* ids, int n, std::string_view keyword, const std::int32_t* mnpex,
                   int nnp, int& count, std::span<std::int32_t> list, int lpu, int& ierr);

// Label file blocks: mode 1 begins a block with its heading ("xx" when
// empty), mode 2 adds the label text for each of the count element ids,
// mode 3 ends the block. Lines go to `unit`.
void JntUsrLbl(std::string_view label, std::string_view heading, const std::int32_t* ids,
               int count, int mode, int unit, int& ierr);

}  // namespace zanto
