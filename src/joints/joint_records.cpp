/*
 * Counts the braces of each joint from the beams at its node, lays out the connection and joint
 * records from those counts, and reads them back. JNT_Size must run first, because JNT_MkMPs
 * checks its layout against the lengths that JNT_Size returns. Both get the brace count from the
 * same two helpers, so their sums agree for unchanged model data. The accessors find a record
 * through its 1-based start position in MPMJCD or MPTJPD. JNT_MkMPs leaves the joint element and
 * brace position words at zero, so searches that depend on them find nothing until they are
 * filled.
 */
#include "joints/joint_records.h"

#include <algorithm>
#include <cmath>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kJointRecordBeamType = 15;
constexpr int kJointRecordWords = 10;
constexpr int kJointRecordRowLength = 40;
constexpr int kJointRecordJointValues = 30;
constexpr int kJointRecordHeader = 3;
constexpr int kJointRecordLineLength = 80;

// Braces of a joint whose node has n beam elements; 0 when n < 2 (an error).
int joint_record_braces(int n) {
  // Five beams give 3 braces and three give 1, but two beams count as 2 braces, the same as four
  // beams do.
  if (n < 2) return 0;
  return n == 2 ? 2 : n - 2;
}

int joint_record_node_beams(int j, int nnp, const std::int32_t* mnelnp,
                            const std::int32_t* mjntda, const std::int32_t* meltyp,
                            const std::int32_t* melnp, int mxelnp) {
  const int node = mjntda[j - 1];
  // An invalid node number counts as no beams, which the callers then report like a joint with too
  // few.
  if (node < 1 || node > nnp) return 0;
  return NTYPND(kJointRecordBeamType, node, mnelnp, melnp, mxelnp, meltyp);
}

const std::int32_t* joint_record_words(int i, const std::int32_t* mjcd,
                                       const std::int32_t* mpmjcd) {
  return mjcd + (mpmjcd[i - 1] - 1);
}

// Counts are kept as reals in TJPD, so they are rounded: plain truncation would turn 2.9999 into
// 2.
int joint_record_nearest(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int NTYPND(int itype, int inode, const std::int32_t* mnelnp, const std::int32_t* melnp, int mxelnp,
           const std::int32_t* meltyp) {
  // The cap at the column length keeps an oversized count from reading on into the next node's
  // column.
  const int count = std::min<int>(mnelnp[inode - 1], mxelnp);
  const std::int32_t* column = melnp + static_cast<std::ptrdiff_t>(inode - 1) * mxelnp;
  int n = 0;
  for (int k = 0; k < count; ++k) {
    const int e = column[k];
    if (e >= 1 && meltyp[e - 1] == itype) ++n;
  }
  return n;
}

void JNT_Size(int njoint, int nnp, const std::int32_t* mnelnp, const std::int32_t* mjntda,
              const std::int32_t* meltyp, const std::int32_t* melnp, int mxelnp, int mxbrace,
              int& nconnect, int& nwmjcd, int& nwtjpd, int& nwtjcr, int& maxbrace, int lpu,
              int& ierr) {
  ierr = 0;
  // On an error return these hold the sums of the joints before the failing one, not totals.
  nconnect = nwmjcd = nwtjpd = nwtjcr = maxbrace = 0;
  for (int j = 1; j <= njoint; ++j) {
    const int nb = joint_record_braces(
        joint_record_node_beams(j, nnp, mnelnp, mjntda, meltyp, melnp, mxelnp));
    if (nb == 0) {
      unit_write_line(lpu, " *** ERROR IN JNT_Size ***");
      ierr = -1;
      return;
    }
    nconnect += nb;
    nwmjcd += kJointRecordWords * nb;
    // The extra 1 per brace is its element number; three braces take 41 * 3 + 30 + 3 = 156 words.
    nwtjpd += (kJointRecordRowLength + 1) * nb + kJointRecordJointValues + kJointRecordHeader;
    maxbrace = std::max(maxbrace, nb);
  }
  // The sizing uses the limit mxbrace, not the maxbrace just found. Both terms are 361 at mxbrace
  // = 12, so the length per connection grows only above that.
  nwtjcr = std::max(25 + 28 * mxbrace, 361) * nconnect;
}

void JNT_MkMPs(int njoint, int nnp, const std::int32_t* mnelnp, const std::int32_t* mjntda,
               const std::int32_t* meltyp, const std::int32_t* melnp, int mxelnp, int nconnect,
               int nwmjcd, int nwtjpd, std::int32_t* mjcd, std::int32_t* mpmjcd,
               std::int32_t* mptjpd, double* tjpd, int lpu, int& ierr) {
  ierr = 0;
  auto fail = [&] {
    unit_write_line(lpu, " *** ERROR IN JNT_MkMPs ***");
    ierr = -1;
  };
  std::fill(mpmjcd, mpmjcd + nconnect + 1, 0);
  std::fill(mptjpd, mptjpd + njoint + 1, 0);
  // Each pointer array has one entry more than it has records, so record i ends just before the
  // start held in entry i + 1.
  mpmjcd[0] = 1;
  mptjpd[0] = 1;
  int written = 0;
  for (int j = 1; j <= njoint; ++j) {
    const int n = joint_record_node_beams(j, nnp, mnelnp, mjntda, meltyp, melnp, mxelnp);
    const int nb = joint_record_braces(n);
    const int p = mptjpd[j - 1];
    const int next = p + (kJointRecordRowLength + 1) * nb + kJointRecordJointValues +
                     kJointRecordHeader;
    // These tests come before this joint's records are touched; next - 1 is the last word its
    // property record would use.
    if (nb == 0 || written + nb > nconnect || next - 1 > nwtjpd) return fail();
    for (int k = 1; k <= nb; ++k) {
      ++written;
      std::int32_t* rec = mjcd + (mpmjcd[written - 1] - 1);
      if (mpmjcd[written - 1] + kJointRecordWords - 1 > nwmjcd) return fail();
      std::fill(rec, rec + kJointRecordWords, 0);
      rec[0] = j;
      rec[1] = mjntda[j - 1];
      // MJNTDA is stored by columns of njoint entries, so this is column 5 of row j.
      rec[4] = mjntda[4 * njoint + j - 1];
      mpmjcd[written] = mpmjcd[written - 1] + kJointRecordWords;
    }
    // The kind is what tells a two-beam joint from a four-beam one, since both have nb = 2.
    tjpd[p - 1] = n == 2 ? 2.0 : 1.0;
    tjpd[p] = nb;
    tjpd[p + 1] = kJointRecordRowLength;
    mptjpd[j] = next;
  }
  // The loop stops on lengths that are too short; this test also catches lengths that are too
  // long.
  if (written != nconnect || mpmjcd[nconnect] != nwmjcd + 1 || mptjpd[njoint] != nwtjpd + 1) {
    fail();
  }
}

int Jnt_CnJoint(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd) {
  return joint_record_words(i, mjcd, mpmjcd)[0];
}

int Jnt_CnNode(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd) {
  return joint_record_words(i, mjcd, mpmjcd)[1];
}

int Jnt_CnJntEl(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd) {
  return joint_record_words(i, mjcd, mpmjcd)[2];
}

int Jnt_CnBrcIdx(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd) {
  return joint_record_words(i, mjcd, mpmjcd)[3];
}

int Jnt_CnForm(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd) {
  return joint_record_words(i, mjcd, mpmjcd)[4];
}

int Jnt_CnOfBrace(int j, int k, int nconnect, const std::int32_t* mjcd,
                  const std::int32_t* mpmjcd) {
  for (int i = 1; i <= nconnect; ++i) {
    if (Jnt_CnJoint(i, mjcd, mpmjcd) == j && Jnt_CnBrcIdx(i, mjcd, mpmjcd) == k) return i;
  }
  return 0;
}

int Jnt_CnFarNode(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nel,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  const int joint_node = Jnt_CnNode(i, mjcd, mpmjcd);
  const int je = Jnt_CnJntEl(i, mjcd, mpmjcd);
  // A joint element word still at zero ends here, before it is used as an index.
  if (je < 1 || je > nel) return 0;
  for (int q = mpmnpc[je - 1]; q < mpmnpc[je]; ++q) {
    if (mnpc[q - 1] != joint_node) return mnpc[q - 1];
  }
  return 0;
}

int Jnt_CnNextEl(int i, const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nel,
                 const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  const int far = Jnt_CnFarNode(i, mjcd, mpmjcd, nel, mnpc, mpmnpc);
  if (far == 0) return 0;
  const int je = Jnt_CnJntEl(i, mjcd, mpmjcd);
  // The search runs over the whole model for each call, and the lowest element number at the far
  // node wins.
  for (int e = 1; e <= nel; ++e) {
    if (e == je) continue;
    for (int q = mpmnpc[e - 1]; q < mpmnpc[e]; ++q) {
      if (mnpc[q - 1] == far) return e;
    }
  }
  return 0;
}

void Jnt_JpdRow(int j, int k, double* row, const double* tjpd, const std::int32_t* mptjpd) {
  const double* rec = tjpd + (mptjpd[j - 1] - 1);
  const int nb = joint_record_nearest(rec[1]);
  const int nv = joint_record_nearest(rec[2]);
  // The offset skips the header, the nb brace elements and the rows before k: with nb = 3 and k =
  // 2 it is 3 + 3 + 40 = 46.
  std::copy_n(rec + kJointRecordHeader + nb + (k - 1) * nv, nv, row);
}

void Jnt_JpdVal(double& value, int i, int c, const std::int32_t* mjcd, const std::int32_t* mpmjcd,
                const double* tjpd, const std::int32_t* mptjpd) {
  if (i < 1 || c < 1) return;
  const int j = Jnt_CnJoint(i, mjcd, mpmjcd);
  const int k = Jnt_CnBrcIdx(i, mjcd, mpmjcd);
  if (j < 1 || k < 1) return;
  const double* rec = tjpd + (mptjpd[j - 1] - 1);
  const int nb = joint_record_nearest(rec[1]);
  const int nv = joint_record_nearest(rec[2]);
  value = rec[kJointRecordHeader + nb + (k - 1) * nv + c - 1];
}

void Jnt_JpdJoint(int j, double* values, const double* tjpd, const std::int32_t* mptjpd) {
  const double* rec = tjpd + (mptjpd[j - 1] - 1);
  const int nb = joint_record_nearest(rec[1]);
  const int nv = joint_record_nearest(rec[2]);
  std::copy_n(rec + kJointRecordHeader + nb + nb * nv, kJointRecordJointValues, values);
}

void Pri_JntCapLin(std::string& line, int w, int n, int s, int d, const double* values) {
  if (w > 12 || w < 1 || d < 1 || d > 3) return;
  if (line.size() < kJointRecordLineLength) line.resize(kJointRecordLineLength, ' ');
  for (int i = 1; i <= n; ++i) {
    const double v = values[i - 1];
    if (std::fabs(v) <= 1e-10) continue;
    // The number is edited at least 5 wide and then cut to its first w characters, so a narrow
    // field loses digits on the right.
    const std::string text = edit_f(v, std::max(w, 5), d).substr(0, w);
    const std::size_t at = static_cast<std::size_t>(s + (i - 1) * w - 1);
    // Later fields lie further right, so the first one starting beyond the line ends the loop; one
    // that straddles the end is clipped below.
    if (at >= line.size()) break;
    line.replace(at, std::min(text.size(), line.size() - at), text, 0,
                 std::min(text.size(), line.size() - at));
  }
}

namespace {

double joint_record_short_can(double D, double Tc, double d, double Tn, double Lc, bool msl) {
  if (Lc < 1e-30 || D <= 0.0 || Tc <= 0.0) return 1.0;
  const double beta = d / D;
  if (beta > 1.01 || Tn / Tc >= 1.0) return 1.0;
  double r = 0.0;
  if (msl) {
    // The two branches meet at beta = 0.9, where both give 0.5 Lc / D; the pair below meets at 0.4
    // Lc / D.
    r = beta <= 0.9 ? Lc / (2.0 * D) : (5.0 * beta / 3.0 - 1.0) * Lc / D;
  } else {
    r = beta <= 0.9 ? Lc / (2.5 * D) : (4.0 * beta - 3.0) * Lc / (1.5 * D);
  }
  const double ratio = Tn / Tc;
  // A long can makes r exceed 1, and the cap then returns 1.
  return std::min(1.0, r + (1.0 - r) * ratio * ratio);
}

}  // namespace

double Jnt_ShortCanFac(double D, double Tc, double d, double Tn, double Lc) {
  return joint_record_short_can(D, Tc, d, Tn, Lc, false);
}

double Jnt_ShortCanMSL(double D, double Tc, double d, double Tn, double Lc) {
  return joint_record_short_can(D, Tc, d, Tn, Lc, true);
}

}  // namespace zanto
