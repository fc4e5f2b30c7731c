// Weld lines, node sets and boundary changes of the model input.
#pragma once

#include <cstdint>

namespace zanto {

// Weld lines: the WELDLINE records, the elements on each weld line and the
// weld-line element and edge tables.
void Pro_WeldLine(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  std::int32_t* iwa, double* rw, int lpu, int& ierr);
void MOD_4010(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void MOD_4030(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Node sets from the NODESET records (nwmnset: the words used in MNSET;
// scratch holds NNP integers), their names from the NAME records, and the
// boundary changes of the CHG_BOUN records.
void Pro_NodeSet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 std::int32_t* iwa, double* rw, int& nwmnset, std::int32_t* scratch, int lpu,
                 int& ierr);
void Pro_Name_nSet(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void Pro_ChgBou(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                std::int32_t* iwa, double* rw, int lpu, int& ierr);

}  // namespace zanto
