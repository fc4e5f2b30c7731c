// The result tables of a step: element-node values TELRES (column-major,
// NWMNPC rows, row MPMNPC(e) + i - 1 for local node i of element e), node
// values TNPRES (leading dimension NNP) and integration-point values TIPRES
// (rows MPTIPRES(e) .. MPTIPRES(e + 1) - 1 of element e). A column that does
// not apply to an element holds kUndefinedResult.
#pragma once

#include <cstdint>

namespace zanto {

// The largest 4-byte real, 3.402823466e38.
inline constexpr double kUndefinedResult = 3.4028234663852886e38;

// The shell columns of shell element iel (types 24, 25) from its result
// record [NB, L, NB blocks of (code, L - 1 values)]; the plastic utilisation
// (code 1) also goes to RELPA words 8 onward (unchanged when the record has
// no such block). A block whose code is not among the first neresshl
// entries of melres (the shell columns the model keeps) is skipped: the
// shell result list carries 30 codes and a model keeps as many columns as
// it asks for.
void Sto_ElRes(int iel, const double* elres_buf, const std::int32_t* meltyp,
               const std::int32_t* mpmnpc, double* relpa, int mxelre, double* telres,
               const std::int32_t* melres, int nwmnpc, int neresshl, int lpu, int& ierr);

// TNPRES(n, c) := the node average of TELRES column c, c = 1..neresshl.
void Sto_NpRes(int nnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const double* telres, const std::int32_t* melnp, const std::int32_t* mnelnp,
               int mxelnp, int nwmnpc, double* tnpres, int neresshl, int lpu, int& ierr);

// Mean of the non-negligible (|v| >= 1e-20) values of `column` at `node`
// over the node's elements of three or more nodes; 0 when there is none.
// node <= 0, or a listed element without the node:
// " *** ERROR   IN ROUTINE AVRGN2 ***" and ierr lowered by 1.
double AVRGN2(int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* column, const std::int32_t* elements, int count, int lpu, int& ierr);

// TIPRES column j, rows of element e := RELPA word 7 + j of e.
void Sto_IpRes(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
               const double* relpa, int mxelre, double* tipres, const std::int32_t* mptipres,
               int nwtipres, int nipres, int lpu, int& ierr);

// Group fillers of the special kinds 2 to 6.
void Sto_BeamRes1(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
                  const std::int32_t* mel2blad, const std::int32_t* mptblade,
                  const double* tblade, double* telres, const std::int32_t* mperes, int nwmnpc,
                  int lpu, int& ierr);
void Sto_ResColA(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
                 const double* sprdmp, int mxsprdmp, double* telres, const std::int32_t* mperes,
                 int nwmnpc, int lpu, int& ierr);
void Sto_ResColB(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
                 const double* sprfrc, int mxsprfrc, double* telres, const std::int32_t* mperes,
                 int nwmnpc, int lpu, int& ierr);
void Sto_ResFill(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
                 const double* elicehit, int mxelice, double* telres,
                 const std::int32_t* mperes, int nwmnpc, int lpu, int& ierr);
void Sto_BeamRes2(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
                  const double* tdent, int mxdnpr, double* telres, const std::int32_t* mperes,
                  int nwmnpc, int lpu, int& ierr);

// ELSTRA(MPSTRA(e)) := TELRES(MPMNPC(e), 2) for every shell element.
void Sto_ShellRes(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc, int neresshl,
                  int nwmnpc, const std::int32_t* mpstra, const double* telres, double* elstra,
                  int lpu, int& ierr);

// TELRES(MPMNPC(e) + inode - 1, icol) of the element with external number
// iext (inode <= 0 is set to 1). Failures print "*** ERROR IN GTERES ***"
// and a detail line and set ierr = -1; the value returned is then 0.
double GTERES(int iext, int& inode, int icol, const std::int32_t* melex,
              const std::int32_t* mpmnpc, const double* telres, int maxcol, int nel, int nwmnpc,
              int lpu, int& ierr);

}  // namespace zanto
