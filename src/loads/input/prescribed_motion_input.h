// Prescribed-motion input: NODEDISP, NODEVELO, NODEACC, SOILDISP, SOILACC
// and BNDISPL records into the prescribed-motion store, the type-120 vessel
// node rule, and the boundary codes of prescribed and unattached nodes.
//
// Store: the records of internal load case i are MPMPPD(i) .. MPMPPD(i+1)-1;
// record r is PREDIS(MPPRDI(r)) .. : node, nine-digit code (digits 1..6 the
// dof flags, digit 7 the type of motion), one value per flagged dof in dof
// order. MPDTYP(i): 0 none, 1 displacement, 2 velocity, 3 acceleration,
// 4 type-120 rule. NBOUN: six boundary codes a node.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the records of every load case (key MEXLOA(i), or i itself when
// key_mode is not 0). MPPRDI holds nwprdi words and PREDIS nwpredis: a
// record beyond either is refused with the reader's frame. Status 0 or -1.
void PROPDI(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast, int NLDCS,
            const std::int32_t* MEXLOA, const std::int32_t* MNPEX, int NNP, std::int32_t* NBOUN,
            std::int32_t* MPMPPD, std::int32_t* MPPRDI, double* PREDIS, int key_mode,
            const std::int32_t* MSOILN, const double* TCOORD, double Z_Mud,
            std::int32_t* MPMPWL, std::int32_t* MPWALO, int nVessel, int nRAOPack, int NEL,
            const std::int32_t* MELTYP, const std::int32_t* MPMNPC, const std::int32_t* MNPC,
            const std::int32_t* MELMAT, const std::int32_t* MATYP, const double* TMAPA,
            int MXMAPR, std::int32_t* MPDTYP, int nwprdi, int nwpredis, int lpu, int& ierr);

// MPMPWL / MPWALO: one entry per WAVEDATA record of each load case, three
// words apart. Status 0 or -1.
void Mk_MpWalo(const double* rinp, const std::int32_t* ifirst, const std::int32_t* ilast,
               int NLDCS, const std::int32_t* MEXLOA, std::int32_t* MPMPWL, std::int32_t* MPWALO,
               int key_mode, int lpu, int& ierr);

// Decodes an input dof code against its values: flags(1..6), count (-1 for
// an illegal code) and the values in dof order.
void PDI_DofCode(int code, const double* values_in, std::int32_t* flags, int& count,
                 double* values_out);

// The soil nodes of a selection (type 1 level band, 2 soil number, 3 both;
// fields points at record field 3). At most 9999 nodes are listed; count
// counts them all.
void PDI_SoilNod(int NNP, const std::int32_t* MSOILN, const double* TCOORD, double Z_Mud,
                 int type, const double* fields, int& count, std::int32_t* nodes);

// The dofs of boundary code 2 of a node with their input values.
void PDI_BouDof(const std::int32_t* nboun, const double* values_in, std::int32_t* flags,
                int& count, double* values_out);

// Boundary code 2 on every flagged dof of every stored record.
void PDI_SetBoun(const std::int32_t* MPMPPD, const std::int32_t* MPPRDI, const double* PREDIS,
                 int NLDCS, int NNP, std::int32_t* NBOUN, int lpu, int& ierr);

// Boundary code 1 on all six dofs of every node without elements.
void PDI_DefCode(int NNP, const std::int32_t* MNELNP, std::int32_t* NBOUN);

}  // namespace zanto
