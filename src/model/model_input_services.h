// Model-input routines that the QAF structure reader calls while it reads:
// spring-node boundary codes, beam end hinges, imperfection groups and the
// conversion of element references to internal numbers.
#pragma once

#include <cstdint>

namespace zanto {

// Boundary code 5 on the free degrees of freedom of the first node of every
// element of type 18 or 112.
void FIXJNT(int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* nboun, int lpu, int& ierr);

// The BEAMHING records into the end fixation codes MELFIX.
void QAFFIX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nwmnpc,
            int nel, const std::int32_t* melex, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, std::int32_t* melfix, int lpu, int& ierr);

// The GIMPER and GELIMP records into MEXIMP, MIMPTY, TIMPER and MELIMP.
void QAFIMP(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nimpg,
            std::int32_t* meximp, std::int32_t* mimpty, double* timper,
            const std::int32_t* melex, std::int32_t* melimp, int nel, int lpu, int& ierr);

// MELMAT, MELGEO and MELECC from external to internal numbers.
void ELMX2I(std::int32_t* melmat, const std::int32_t* mexmat, std::int32_t* melgeo,
            const std::int32_t* mexgeo, std::int32_t* melecc, const std::int32_t* mexecc,
            const std::int32_t* melex, int nwmnpc, int nma, int nge, int necc, int nel, int lpu,
            int& ierr);

// The BELFIX and GELREF1 fixation records into MEXFIX and MELFIX; nothing
// when nblfix is 0. scratch holds nblfix integers.
void MRLFIX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nblfix,
            int nel, const std::int32_t* melex, const std::int32_t* mpmnpc, std::int32_t* mexfix,
            std::int32_t* melfix, std::int32_t* scratch, int lpu, int& ierr);

// The dynamic ship impacts (DYNIMPCT) and surface impacts (SURFIMP) into the
// model; nel, nnp and nma grow by what they add. Nothing without such
// records.
void PRODSH(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            const std::int32_t* nocc, int& nel, int& nnp, int& nma, int lpu, int& ierr);

// The node check over n nodes and the element check over n elements.
void CHKNOD(std::int32_t* iwa, double* rwa, int n, int lpu, int& ierr);
void CHKELM(std::int32_t* iwa, double* rwa, int n, int ntrans, int lpu, int& ierr);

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

// Shell joints (SHELJOINT input and the shell tables of the driver, two
// lists of 1000 integers) and the element type remapping of springs and
// beams; TYP15M fails with a negative status.
void PROSHE(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* table1, std::int32_t* table2, int lpu, int& ierr);
void TYP15M(int nbeam, int nsprng, std::int32_t* meltyp, const std::int32_t* melmat,
            const std::int32_t* matyp, std::int32_t* melmod, int lpu, int& ierr);

// Initial velocities of a dynamic run into VELINI (scratch holds NNP
// integers).
void QAFIVE(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* scratch, int lpu, int& ierr);

// The check of the surface impacts against shells and joints.
void SurfImp_Chk01(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
