// The tubular-joint sections of the input print: the joint capacities with
// the connection data used by the capacity check, the ductility and
// stiffness factors, and the user-given capacity scaling factors.
#pragma once

#include <cstdint>

namespace zanto {

// The joint capacity tables of nconnect connections. ierr = -1 (and
// "*** ERROR IN Pri_JntOpt  ***" through the message store) when a
// connection names no joint or no brace row; tables not yet written stay
// unwritten.
void Pri_JntOpt(int nconnect, const std::int32_t* mnpex, const std::int32_t* melex,
                const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel,
                const std::int32_t* mjcd, const std::int32_t* mpmjcd, const double* tjpd,
                const std::int32_t* mptjpd, int lpu, int& ierr);

// The connections whose four capacity scale factors (SCALEJNT, 10 reals a
// connection) are not all 1 and not the 9876 marker. Never fails.
void Pri_JntScale(int nconnect, const double* scalejnt, const std::int32_t* mnpex,
                  const std::int32_t* melex, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, int nel, const std::int32_t* mjcd,
                  const std::int32_t* mpmjcd, int lpu, int& ierr);

}  // namespace zanto
