// Processors of the model input that later stages of input processing call
// only when the model asks for them (super-element shells, joint-shell
// keys, wind parameters, joint gaps, invisible materials, member
// imperfections, passive parts, pile nodes, buckling data, the fire check,
// model changes). Not available in this build: each reports
// "<NAME> is not available in this build" and fails with status -1.
// Routines whose arrays are not listed take the work-array views and the
// record tables and find their arrays by name.
#pragma once

#include <cstdint>

namespace zanto {

void PROKMB(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
            const std::int32_t* meltyp, std::int32_t* melsub, const std::int32_t* melex, int nelsub,
            int nkmbloa, int mxkmbloa, double* kmbloa, double tolmrg, int mxesub, double* telsub,
            int lpu, int& ierr);
void UPKEY2(std::int32_t* mshebr, std::int32_t* mnenod, std::int32_t* mchelm, int& ngroup,
            std::int32_t* mnelnp, std::int32_t* melnp, int mxelnp, std::int32_t* meltyp, int nel,
            int nshell, int nnp, int nsurnp, int mxbrace, int nolbra, int trace, int lpu,
            int& ierr);
void EXPADA(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr);
void PROWIP(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr);
void Pro_JntGap(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int ngapspec, int nel, const std::int32_t* melex, int nnp,
                const std::int32_t* mnpex, const std::int32_t* meltyp, int lpu,
                std::int32_t* mjngap, int& ierr);
void Pro_Invis(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nma,
               const std::int32_t* mexmat, int lpu, std::int32_t* matinv, int& nmainv, int& ierr);
void Wri_LDep(int nldp, const std::int32_t* mtceq, const std::int32_t* mnpex, const double* tcoord,
              const std::int32_t* melex, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              int base, int lpu, int& ierr);
void Pro_MembImp(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                 const std::int32_t* ilast, int lpu, int& ierr);
void MembImp00(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
               const std::int32_t* ilast, int lpu, int& ierr);
void MKPASS(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int lpu, int& ierr);
void Prodl2nl(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
              const std::int32_t* melact, const std::int32_t* meltyp, const std::int32_t* melex,
              int lpu, std::int32_t* mdl2nl, int& ndl2nl, int& ierr);
void Pass00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void BuckInfo_Ini(int nel, int& ipancake, int mxauxelm, std::int32_t* m_auxelm, double* t_auxelm,
                  const std::int32_t* meltyp, const std::int32_t* mgetyp,
                  const std::int32_t* melgeo, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                  const double* tcoord, const double* tcrgeo, int mxgepr, const std::int32_t* melex,
                  int lpu, int& ierr);
void FireChk(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             int lpu, int& ierr);
void Pile_Nodes(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel, std::int32_t* mel2pi,
                int nnp, std::int32_t* mnp2pi, std::int32_t* mpilex, int npile, std::int32_t* nboun,
                int lpu, int& ierr);
void Pro_ChgModel(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                  const std::int32_t* ilast, int lpu, int& ierr);
void KMB000(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
