// Tubular-joint records: the sizes and pointer arrays of the connection
// records (MJCD, one 10-word record per brace of a joint) and the joint
// property records (TJPD, one per joint), the small accessors every joint
// routine reads them with, and the two short-can reduction factors.
//
// Connection record words: 1 joint number, 2 joint node, 3 joint element,
// 4 brace position within the joint, 5 formulation code, 6 end of the first
// joint element at the joint node, 7 chord-1 element, 8 its end at the joint
// node, 9-10 zero. Joint record at p = MPTJPD(j): kind, nb, 40, nb brace
// elements, nb rows of 40 brace values, 30 joint values. All numbers 1-based.
#pragma once

#include <cstdint>
#include <string>

namespace zanto {

// Number of elements of type itype among the elements at node inode
// (MNELNP(inode) entries of column inode of MELNP(mxelnp, *)).
int NTYPND(int itype, int inode, const std::int32_t* mnelnp, const std::int32_t* melnp, int mxelnp,
           const std::int32_t* meltyp);

// Counts the connections of njoint joints (MJNTDA column 1 = joint node):
// nb = beams at the node - 2, or 2 when the node has just two beams.
//   nconnect, nwmjcd, nwtjpd  out: connections, MJCD and TJPD lengths
//   nwtjcr    out: TJCR length, max(25 + 28 mxbrace, 361) per connection
//   maxbrace  out: the most braces of one joint
//   ierr      out: 0, or -1 with "*** ERROR IN JNT_Size ***" on lpu when a
//             joint node has fewer than two beams
void JNT_Size(int njoint, int nnp, const std::int32_t* mnelnp, const std::int32_t* mjntda,
              const std::int32_t* meltyp, const std::int32_t* melnp, int mxelnp, int mxbrace,
              int& nconnect, int& nwmjcd, int& nwtjpd, int& nwtjcr, int& maxbrace, int lpu,
              int& ierr);

// Builds MPMJCD (nconnect + 1 entries), MPTJPD (njoint + 1), the connection
// records' words 1, 2 and 5 (others 0) and the three header words of every
// joint record, for arrays of the lengths JNT_Size returned. A joint node
// with fewer than two beams, or counts that do not match the lengths given,
// fail with "*** ERROR IN JNT_MkMPs ***" (status -1); nothing is written
// beyond the lengths given.
void JNT_MkMPs(int njoint, int nnp, const std::int32_t* mnelnp, const std::int32_t* mjntda,
               const std::int32_t* meltyp, const std::int32_t* melnp, int mxelnp, int nconnect,
               int nwmjcd, int nwtjpd, std::int32_t* mjcd, std::int32_t* mpmjcd,
               std::int32_t* mptjpd, double* tjpd, int lpu, int& ierr);

// Words of connection i.
int Jnt_CnJoint(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd);
int Jnt_CnNode(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd);
int Jnt_CnJntEl(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd);
int Jnt_CnBrcIdx(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd);
int Jnt_CnForm(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd);

// The connection of brace k of joint j: the record whose words 1 and 4 are j
// and k, or 0 when none of the nconnect records is.
int Jnt_CnOfBrace(int j, int k, int nconnect, const std::int32_t* mjcd,
                  const std::int32_t* mpmjcd);

// The node of connection i's joint element that is not the joint node (the
// node the brace was moved to by the joint expansion); 0 when there is none.
int Jnt_CnFarNode(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nel,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc);

// The brace member of connection i: of the elements (in element order) at
// the joint element's node that is not the joint node, the first one that
// is not the joint element. 0 when there is none.
int Jnt_CnNextEl(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nel,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc);

// Copies the 40 values of row k of joint j.
void Jnt_JpdRow(int j, int k, double* row, const double* tjpd, const std::int32_t* mptjpd);

// Value of column c of the brace row of connection i; value untouched when
// i < 1, c < 1 or the record's joint or brace position is below 1.
void Jnt_JpdVal(double& value, int i, int c, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                const double* tjpd, const std::int32_t* mptjpd);

// Copies the 30 joint values of joint j.
void Jnt_JpdJoint(int j, double* values, const double* tjpd, const std::int32_t* mptjpd);

// Writes n reals into line (80 characters), value i into columns
// s + (i-1)w .. s + iw - 1 as Fw.d; values with |v| <= 1e-10 leave their
// field blank, as do decimals other than 1, 2 or 3; w above 12 writes nothing.
void Pri_JntCapLin(std::string& line, int w, int n, int s, int d, const double* values);

// Short-can reduction factors of a chord can of diameter D and thickness Tc
// with a brace of diameter d, nominal chord thickness Tn and effective can
// length Lc; 1 when there is no can effect.
double Jnt_ShortCanFac(double D, double Tc, double d, double Tn, double Lc);
double Jnt_ShortCanMSL(double D, double Tc, double d, double Tn, double Lc);

}  // namespace zanto
