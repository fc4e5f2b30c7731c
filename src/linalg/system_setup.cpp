// System set-up: element size check, equation numbering, skyline profile and
// bandwidth statistics, the sparse solver's set-up sequence and the list of
// prescribed dofs.
#include "linalg/system_setup.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/error_reporter.h"
#include "linalg/equation_system.h"
#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_setup.h"
#include "platform/units.h"

namespace zanto {

namespace {

// A unit number of zero or less silences the text, so callers report without testing LPU
// themselves.
void say(std::int32_t lpu, const std::string& text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

// IERR is lowered by one, not set. Neither this routine nor MPRASS clears it, so the caller must
// pass in a known value to tell a failure from an earlier one.
void mprass_error(std::int32_t lpu, std::int32_t& ierr) {
  say(lpu, error_in_line("MPRASS"));
  --ierr;
}

void scratch_exceeded(std::int32_t isolvr, std::int32_t available, std::int32_t lpu,
                      std::int32_t& ierr) {
  mprass_error(lpu, ierr);
  say(lpu, "*** Scratch space exceeded  ****");
  say(lpu, "    Solver                    : " + std::to_string(isolvr));
  say(lpu, "    Available space           : " + std::to_string(available));
}

// Sparse set-up: the seven steps with their sections placed one after the
// other in MSOL, each placement checked against the available length.
// Returns false after reporting a failure (IERR already lowered).
bool sparse_setup(std::int32_t* msol, std::int32_t& length, const std::int32_t* mnpex,
                  const std::int32_t* madof, const std::int32_t* mpmnpc,
                  const std::int32_t* mnpc, const std::int32_t* msc,
                  const std::int32_t* mpmceq, const std::int32_t* mmceq, std::int32_t* mpar,
                  std::int32_t* meqn, std::int32_t lpu, std::int32_t& ierr) {
  // Held in 64 bits so that needs such as 3 * NDOF are formed and compared without 32-bit
  // overflow. LENGTH itself keeps its incoming value through every space check and is rewritten
  // only at the end, which lets the message quote the space really offered.
  const std::int64_t avail = length;
  const std::int64_t ndof = mpar[2];
  // Room behind word w of MSOL (w itself included).
  auto fits = [&](std::int64_t w, std::int64_t need) { return need <= avail - w + 1; };
  // MSOL holds 1-based start positions within itself, so a section's address is read afresh at
  // each call and follows any move of its start. With MSOL(3) = 261, at(3) is msol + 260.
  auto at = [&](std::int32_t word) { return msol + (msol[word - 1] - 1); };
  auto too_small = [&]() {
    scratch_exceeded(2, length, lpu, ierr);
    return false;
  };
  // The status of the failed step goes no further; the caller sees only the lowered IERR. Positive
  // statuses do not count as failures here.
  auto step_failed = [&]() {
    mprass_error(lpu, ierr);
    return false;
  };
  std::int32_t st = 0;

  // Words 1 to 10 of MSOL are the section pointers and words 11 to 60 hold MSPAR, so the first
  // free word is 61. With 100 words available, fits(61, need) accepts up to 40.
  if (!fits(61, 3 * ndof)) return too_small();
  msol[0] = 11;
  msol[1] = 61;
  std::int32_t* mspar = msol + 10;
  SPSPRP(madof, mnpex, mpmnpc, mnpc, mpmceq, mmceq, msc, lpu, mpar, mspar, meqn, msol + 60, st);
  if (st < 0) return step_failed();

  // Section 2 starts at word 61 and keeps 2 * NEQ words, NEQ being MSPAR(8) as left by SPSPRP;
  // with 100 equations section 3 starts at 261. The start of section 4 is provisional, as the
  // space reserved for section 3 is replaced by another length after the next step.
  msol[2] = 61 + 2 * mspar[7];
  msol[3] = msol[2] + mspar[34];
  if (!fits(msol[3], 3 * ndof)) return too_small();
  SPRSAS(mpar, mpmnpc, mnpc, madof, msc, mpmceq, mmceq, meqn, mspar, at(3), at(4), lpu, st);
  if (st < 0) return step_failed();

  // Section 4 is placed again from MSPAR(2), now that SPRSAS has run. The lengths in MSPAR are
  // read after the step before them, so these placements cannot be gathered at the top.
  msol[3] = msol[2] + mspar[1];
  if (!fits(msol[3], std::max(mspar[36], mspar[37]))) return too_small();
  SPRRNM(mspar, at(3), at(4), lpu, st);
  if (st < 0) return step_failed();

  // Another provisional place: section 5 is only needed by SPRTRS here, and it is moved once that
  // step is done.
  msol[4] = msol[3] + mspar[35];
  if (!fits(msol[4], mspar[37])) return too_small();
  std::array<double, 4> rstat{};
  SPRTRS(mspar, at(3), at(4), meqn, mpar[2], at(5), rstat.data(), lpu, st);
  if (st < 0) return step_failed();

  // Sections 4 and 5 are laid out again for SPRSMB, with section 6 behind them as its work area.
  // The products are formed in 64 bits before the comparison.
  msol[4] = msol[3] + mspar[3];
  msol[5] = msol[4] + mspar[2];
  if (!fits(msol[5], 2 * std::int64_t{mspar[7]} + 3 * std::int64_t{mspar[5]} + 1)) {
    return too_small();
  }
  SPRSMB(mspar, at(3), at(4), at(5), meqn, at(6), lpu, st);
  if (st < 0) return step_failed();

  // MSPAR(3) is read again after SPRSMB, so that section 6 starts right behind section 5 as it now
  // stands.
  msol[5] = msol[4] + mspar[2];
  SPRMAP(at(3), at(4), meqn, mpar, mspar, at(2));

  // The work area must serve the largest of three separate demands, hence the maximum and not a
  // sum.
  const std::int32_t p = std::max({mspar[13] + 1, mspar[38], mspar[12]});
  const std::int32_t neq = mspar[7];
  // The element block records of the assembly go behind MSIFA. They only
  // save time (without them the assembly places each element's blocks
  // itself), so they are kept only where the area leaves room, behind them,
  // for the work area and the diagonal map and for what the analysis books
  // after the set-up: up to six real arrays of the factor's size (the
  // stiffness and, in a dynamic analysis, the mass, damping and back-up
  // matrices), vectors of NEQ reals and the solver's frontal scratch.
  const std::int64_t ntk = std::int64_t{neq} + mspar[15];
  // All terms count 32-bit words, two to a real: six arrays of NTK reals give 12 * NTK, and 64 *
  // NEQ is room for 32 vectors. With NEQ = 1000 and MSPAR(16) = 50000, NTK is 51000 and the first
  // term alone is 612000 words, hence the 64-bit arithmetic.
  const std::int64_t later = 12 * ntk + 64 * std::int64_t{neq} +
                             2 * std::int64_t{std::max(mspar[kSpMaxFront - 1],
                                                       mspar[kSpFrontalPeak - 1])};
  // The element position lists, several times larger, go behind the block
  // records only where as much room again remains behind them.
  auto left = [&] { return avail - (msol[5] - 1) - (std::int64_t{p} + neq) - later; };
  // The lambda reads MSOL(6) when called, so that start must be updated between the two calls;
  // otherwise the position lists would be granted room the block records already occupy.
  if (spr_element_blocks(mspar, at(3), at(4), at(5), meqn, at(2), left())) {
    msol[5] = msol[4] + mspar[2];
    spr_element_positions(mspar, at(3), at(5), meqn, madof, mpmnpc, mnpc, left() / 2);
  }
  msol[5] = msol[4] + mspar[2];
  // The work area and the diagonal map behind it must both fit.
  if (!fits(msol[5], std::int64_t{p} + neq)) return too_small();
  // Section 6 gets P words and the diagonal map NEQ words behind it. MSOL(8) is the first word
  // after the map, while the last two pointers are cleared.
  msol[6] = msol[5] + p;
  msol[7] = msol[6] + neq;
  msol[8] = 0;
  msol[9] = 0;
  // The same two MPAR words are filled on the skyline path, with the number of equations and the
  // length of the matrix, so both solvers report their size in one place.
  mpar[10] = neq;
  mpar[11] = neq + mspar[15];
  length = msol[6];
  SPRDG1(mspar, at(4), at(5), at(7), lpu, st);
  if (st < 0) return step_failed();
  length = msol[6] + neq;
  return true;
}

}  // namespace

// MADOF(n) is the first dof of node n, so the difference of neighbouring entries is the node's dof
// count; this needs an entry behind the last node. Four nodes with six dofs each give 24. MPAR(20)
// takes the largest sum over the elements, or 0 without elements.
void MXELDF(const std::int32_t* madof, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
            std::int32_t* mpar) {
  std::int32_t most = 0;
  for (std::int32_t e = 1; e <= mpar[1]; ++e) {
    std::int32_t n = 0;
    for (std::int32_t k = mpmnpc[e - 1]; k < mpmnpc[e]; ++k) {
      const std::int32_t node = mnpc[k - 1];
      n += madof[node] - madof[node - 1];
    }
    most = std::max(most, n);
  }
  mpar[19] = most;
}

// Works in three passes: count and check the status codes, check the constraint equations, then
// number. Afterwards MEQN is positive for an equation, -c for a dof governed by constraint c and 0
// for a dof that is simply fixed. An error in either of the first two passes ends the routine
// before the numbering, but only after that pass has reported all its errors.
void PRASEQ(const std::int32_t* msc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
            std::int32_t lpu, std::int32_t* mpar, std::int32_t* meqn, std::int32_t& ierr) {
  const std::int32_t ndof = mpar[2];
  const std::int32_t nceq = mpar[6];
  std::int32_t nerr = 0;
  std::int32_t nfree = 0;
  std::int32_t nret = 0;
  std::int32_t nspec = 0;
  for (std::int32_t dof = 1; dof <= ndof; ++dof) {
    switch (msc[dof - 1]) {
      case 0:
        meqn[dof - 1] = 0;
        ++nspec;
        break;
      case 1:
        ++nfree;
        break;
      case 2:
        ++nret;
        break;
      default:
        ASMERR(1, dof, 0, lpu, ierr);
        ++nerr;
    }
  }
  if (nerr > 0) return;
  mpar[3] = nfree;
  mpar[4] = nret;
  mpar[5] = nspec;
  // Dofs with status 0 that no constraint equation governs, which takes each equation to have its
  // own dependent dof.
  mpar[7] = nspec - nceq;
  mpar[10] = nfree + nret;
  mpar[15] = 0;

  std::int32_t npre = 0;
  std::int32_t ndep = 0;
  for (std::int32_t c = 1; c <= nceq; ++c) {
    // A constraint record is the dependent dof followed by its masters. With starts 1 and 4, word
    // 1 is the dependent dof and words 2 and 3 are its two masters, so M = 2. M = 0 prescribes the
    // dof, and M = -1 means an empty record.
    const std::int32_t p = mpmceq[c - 1];
    const std::int32_t m = mpmceq[c] - p - 1;
    const std::int32_t s = mmceq[p - 1];
    // PRASKY collects masters in an array of kMaxMasters entries, so longer records must be
    // stopped here.
    if (m > kMaxMasters) {
      ASMERR(2, s, m, lpu, ierr);
      ++nerr;
    } else if (s < 1 || s > ndof) {
      ASMERR(3, s, 0, lpu, ierr);
      ++nerr;
    } else if (msc[s - 1] != 0) {
      ASMERR(4, s, 0, lpu, ierr);
      ++nerr;
    } else {
      meqn[s - 1] = -c;
      if (m == 0) {
        ++npre;
      } else if (m > 0) {
        ++ndep;
        for (std::int32_t k = 1; k <= m; ++k) {
          // A master must carry an equation; one outside the dofs cannot.
          const std::int32_t md = mmceq[p + k - 1];
          if (md < 1 || md > ndof || msc[md - 1] <= 0) {
            ASMERR(6, s, 0, lpu, ierr);
            ++nerr;
          }
        }
      } else {
        ASMERR(5, c, 0, lpu, ierr);
        ++nerr;
      }
    }
  }
  if (nerr > 0) return;
  mpar[15] = nceq > 0 ? mpmceq[nceq] - 1 : 0;
  mpar[8] = npre;
  mpar[9] = ndep;

  // Free dofs take the numbers 1 to NFREE and retained dofs follow, whatever their order in the
  // model: statuses 1, 2, 0, 1 give 1, 3, 0, 2. PRABND relies on this when it looks at the first
  // NFREE columns only.
  std::int32_t next_free = 0;
  std::int32_t next_retained = nfree;
  for (std::int32_t dof = 1; dof <= ndof; ++dof) {
    if (msc[dof - 1] == 1) {
      meqn[dof - 1] = ++next_free;
    } else if (msc[dof - 1] == 2) {
      meqn[dof - 1] = ++next_retained;
    }
  }
}

// Each element couples all its equations, so every column it touches must reach up to the
// element's smallest equation number. The top rows are gathered over all elements and then turned
// in place into diagonal positions. MEQN and MPAR(11) must come from PRASEQ first.
void PRASKY(const std::int32_t* madof, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
            const std::int32_t* mpmceq, const std::int32_t* mmceq, std::int32_t* mpar,
            std::int32_t* iwork, const std::int32_t* meqn, std::int32_t* msky) {
  const std::int32_t neq = mpar[10];
  // MSKY first holds the top row of each column.
  for (std::int32_t j = 1; j <= neq; ++j) msky[j - 1] = j;
  std::array<std::int32_t, kMaxMasters> masters{};
  for (std::int32_t e = 1; e <= mpar[1]; ++e) {
    std::int32_t nedof = 0;
    std::int32_t ndep = 0;
    std::int32_t npre = 0;
    ELMEQN(madof, mnpc + (mpmnpc[e - 1] - 1), mpmceq, meqn, mpmnpc[e] - mpmnpc[e - 1], iwork,
           nedof, ndep, npre);
    std::int32_t m = neq;
    for (std::int32_t i = 0; i < nedof; ++i) {
      if (iwork[i] > 0) m = std::min(m, iwork[i]);
    }
    for (std::int32_t i = 0; i < nedof; ++i) {
      if (iwork[i] > 0) msky[iwork[i] - 1] = std::min(msky[iwork[i] - 1], m);
    }
    // Dependent dofs pass their coupling on to their masters, so the smallest number is sought
    // again with the masters included and then applied to the masters' columns as well. The search
    // must finish before any column is lowered, since a later master may still reduce M.
    if (ndep == 0) continue;
    for (std::int32_t i = 0; i < nedof; ++i) {
      if (iwork[i] >= 0) continue;
      std::int32_t nm = 0;
      CEQMST(mpmceq, mmceq, meqn, -iwork[i], masters.data(), nm);
      for (std::int32_t k = 0; k < nm; ++k) {
        if (masters[k] > 0) m = std::min(m, masters[k]);
      }
    }
    for (std::int32_t i = 0; i < nedof; ++i) {
      if (iwork[i] > 0) {
        msky[iwork[i] - 1] = std::min(msky[iwork[i] - 1], m);
      } else if (iwork[i] < 0) {
        std::int32_t nm = 0;
        CEQMST(mpmceq, mmceq, meqn, -iwork[i], masters.data(), nm);
        for (std::int32_t k = 0; k < nm; ++k) {
          if (masters[k] > 0) msky[masters[k] - 1] = std::min(msky[masters[k] - 1], m);
        }
      }
    }
  }
  if (neq < 1) {
    mpar[11] = 0;
    return;
  }
  msky[0] = 1;
  // The loop must run upwards: column j still holds its top row while column j - 1 already holds
  // its diagonal position. Top rows 1, 1, 3, 2 mean heights 1, 2, 1, 3 and give positions 1, 3, 4,
  // 7; the last one is the length of the matrix.
  for (std::int32_t j = 2; j <= neq; ++j) msky[j - 1] = msky[j - 2] + j - msky[j - 1] + 1;
  mpar[11] = msky[neq - 1];
}

// The distance between successive diagonals is the column height. The largest one among the free
// equations goes to MPAR(13), and the node owning that equation to MPAR(14); on equal heights the
// first column wins.
void PRABND(const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* msky,
            std::int32_t* mpar) {
  const std::int32_t nfree = mpar[3];
  if (nfree < 1) {
    mpar[12] = 0;
    mpar[13] = 0;
    return;
  }
  std::int32_t hmax = 1;
  std::int32_t jmax = 1;
  for (std::int32_t j = 2; j <= nfree; ++j) {
    const std::int32_t h = msky[j - 1] - msky[j - 2];
    if (h > hmax) {
      hmax = h;
      jmax = j;
    }
  }
  const std::int32_t nnod = mpar[0];
  const std::int32_t ndof = mpar[2];
  std::int32_t dof = ndof;
  for (std::int32_t d = 1; d <= ndof; ++d) {
    if (meqn[d - 1] == jmax) {
      dof = d;
      break;
    }
  }
  std::int32_t node = nnod;
  for (std::int32_t n = 1; n <= nnod; ++n) {
    // The half-open range passes over nodes without dofs, whose two entries in MADOF are equal.
    if (madof[n - 1] <= dof && dof < madof[n]) {
      node = n;
      break;
    }
  }
  mpar[12] = hmax;
  mpar[13] = node;
}

void PRASS(const std::int32_t* madof, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
           const std::int32_t* msc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
           std::int32_t lpu, std::int32_t* mpar, std::int32_t* iwork, std::int32_t* meqn,
           std::int32_t* msky, std::int32_t& ierr) {
  ierr = 0;
  const std::int32_t nnod = mpar[0];
  const std::int32_t ndof = mpar[2];
  // MADOF must end one past the last dof, because the later loops take node sizes from it.
  if (madof[nnod] != ndof + 1) {
    ASMERR(7, madof[nnod] - 1, 0, lpu, ierr);
    return;
  }
  mpar[14] = mpmnpc[mpar[1]] - 1;
  // The order is fixed: the profile needs the equation numbers, and the bandwidth needs the
  // finished diagonal positions and NFREE.
  PRASEQ(msc, mpmceq, mmceq, lpu, mpar, meqn, ierr);
  if (ierr < 0) return;
  PRASKY(madof, mpmnpc, mnpc, mpmceq, mmceq, mpar, iwork, meqn, msky);
  PRABND(madof, meqn, msky, mpar);
}

void MPRASS(std::int32_t isolvr, std::int32_t* msol, std::int32_t& length,
            const std::int32_t* mnpex, const std::int32_t* madof, const std::int32_t* mpmnpc,
            const std::int32_t* mnpc, const std::int32_t* msc, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, std::int32_t* mpar, std::int32_t* meqn, std::int32_t lpu,
            std::int32_t& ierr) {
  MXELDF(madof, mpmnpc, mnpc, mpar);
  // Tested for either solver. On the skyline path it also protects the work array below, which
  // holds one element's equation numbers.
  if (mpar[19] > kMaxElementDofs) {
    mprass_error(lpu, ierr);
    say(lpu, "*** Scratch space exceeded  ****");
    say(lpu, "    Solver                    : " + std::to_string(isolvr));
    say(lpu, "    Required scratch space    : " + std::to_string(mpar[19]));
    say(lpu, "    Available space           : " + std::to_string(kMaxElementDofs));
    return;
  }
  if (isolvr == 1) {
    // The number of equations is not known yet, so the test uses NDOF, which it cannot exceed. On
    // success LENGTH returns the words MSKY really uses.
    if (mpar[2] > length) {
      scratch_exceeded(isolvr, length, lpu, ierr);
      return;
    }
    std::array<std::int32_t, kMaxElementDofs> work{};
    std::int32_t st = 0;
    PRASS(madof, mpmnpc, mnpc, msc, mpmceq, mmceq, lpu, mpar, work.data(), meqn, msol, st);
    if (st < 0) {
      mprass_error(lpu, ierr);
      return;
    }
    length = mpar[10];
  } else if (isolvr == 2) {
    // The returned flag can be dropped because a failure has already lowered IERR.
    sparse_setup(msol, length, mnpex, madof, mpmnpc, mnpc, msc, mpmceq, mmceq, mpar, meqn, lpu,
                 ierr);
  } else {
    mprass_error(lpu, ierr);
    say(lpu, "*** ILLEGAL SOLVER  : " + std::to_string(isolvr));
  }
}

// Lists the prescribed dofs in ascending order. It needs MEQN, with its negative constraint
// numbers, and the count in MPAR(9) from the equation numbering.
void MKPDOF(const std::int32_t* meqn, const std::int32_t* mpmceq, const std::int32_t* mpar,
            std::int32_t* mpdofs, std::int32_t lpu, std::int32_t& ierr) {
  ierr = 0;
  const std::int32_t npre = mpar[8];
  std::int32_t n = 0;
  for (std::int32_t dof = 1; dof <= mpar[2]; ++dof) {
    const std::int32_t e = meqn[dof - 1];
    // For constraint c = -MEQN the record length is the difference of its two pointers. Length 1
    // is the dof alone, hence prescribed; longer records have masters and are passed over.
    if (e >= 0 || mpmceq[-e] - mpmceq[-e - 1] != 1) continue;
    ++n;
    // Never beyond the length the caller sized from MPAR(9).
    if (n <= npre) mpdofs[n - 1] = dof;
  }
  // Counting goes on past the end of the list, so the message shows the true number. After a
  // mismatch MPDOFS holds at most the first NPRE dofs found.
  if (n != npre) {
    say(lpu, "  Number of prescribed dofs out of order ! ");
    say(lpu, "  No of Prescribed dofs counted             :  " + std::to_string(n));
    say(lpu, "  No of Prescribed dofs according to *MPAR* :  " + std::to_string(npre));
    ierr = -1;
  }
}

}  // namespace zanto
