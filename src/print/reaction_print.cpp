// The reaction print at the end of a full step print: the support reactions
// node by node with their total, the pile head and tip forces with their
// totals and soil utilisation, the base shear and overturning moment, and the
// ratio of the horizontal reaction to the applied base shear.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/nonlinear/reactions.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "print/step_print.h"

namespace zanto {

namespace {

// A unit below this makes Reac_Pri return at once, with nothing printed and ierr as it was.
constexpr int kReacPriLowestUnit = 6;
constexpr int kReacPriType45 = 45;
// Words per support entry in MNODBOU: the node number, then one code for each of the six
// directions.
constexpr int kReacPriNodBouWords = 7;
// At or below this magnitude of the base shear the ratio line is left out, so the division by the
// base shear never meets zero.
constexpr double kReacPriNoShear = 1.0e-9;

void reac_pri_empty_lines(int lpu, int n) {
  for (int k = 0; k < n; ++k) unit_write_line(lpu, "");
}

void reac_pri_heading(int lpu, std::string_view first, std::string_view columns) {
  reac_pri_empty_lines(lpu, 3);
  unit_write_line(lpu, std::string(first) + "     F O R C E S         --------");
  unit_write_line(lpu, "");
  unit_write_line(lpu, columns);
  unit_write_line(lpu, "");
}

// Reads three values from f, so f may point at the head half or the tip half of a pile record. It
// returns the line it was given, which lets callers chain further fields.
Edit& reac_pri_forces(Edit& line, const double* f) {
  return line.e(f[0], 11, 3).e(f[1], 11, 3).e(f[2], 11, 3);
}

// The vector sum joins the x and y parts alone: forces of 3 and 4 give 5, whatever the z part is.
void reac_pri_total(int lpu, const double* f, bool vector_sum) {
  Edit line(" ");
  reac_pri_forces(line.a("  TOTAL:").x(4), f);
  if (vector_sum) line.x(3).a(" , Vector_Sum XY :").e(std::hypot(f[0], f[1]), 11, 3);
  unit_write_line(lpu, line);
}

// True when one of the node's elements is of type 45.
bool reac_pri_on_type45(int node, const std::int32_t* mnelnp, const std::int32_t* melnp,
               const std::int32_t* meltyp, int mxelnp) {
  // Node numbers count from 1 and each node owns mxelnp slots in MELNP: node 3 with mxelnp 20
  // starts at offset 40.
  const std::int32_t* list = melnp + static_cast<std::ptrdiff_t>(mxelnp) * (node - 1);
  for (int k = 0; k < mnelnp[node - 1]; ++k) {
    // The test for a positive element number must come first, since the number is then used as an
    // index into MELTYP.
    if (list[k] > 0 && meltyp[list[k] - 1] == kReacPriType45) return true;
  }
  return false;
}

// Soil utilisation of a pile in per cent: a pulled head (Z < 0) against the
// first capacity, a pushed one against the second; 0 without a capacity.
int reac_pri_pile_util(double fz, const double* cap) {
  const double c = fz < 0.0 ? cap[0] : cap[1];
  // Written as a negated comparison so that a NaN capacity also gives 0, as zero and negative ones
  // do.
  if (!(c > 0.0)) return 0;
  const double u = 100.0 * std::fabs(fz) / c;
  // The bound is tested before the conversion, because the result must fit an int; a NaN fails the
  // comparison and takes the ceiling too. With fz = -500 and capacities 2000 and 4000 the pull
  // capacity applies: 100 * 500 / 2000 = 25.
  return u < 2.0e9 ? static_cast<int>(std::lround(u)) : 2000000000;
}

}  // namespace

void Reac_Pri(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  if (lpu < kReacPriLowestUnit) return;
  // Sets ierr and writes the message, but lines already printed stay on the unit. ierr is not
  // touched on success, so the caller has to clear it beforehand.
  const auto fail = [&] {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  *** ERROR IN Reac_Pri ***");
    ierr = -1;
  };
  const WorkArrays a{iwa, rwa};
  std::int32_t* mstru = a.ints("MSTRU");
  if (mstru == nullptr) return fail();
  // One status runs through all the lookups and is tested once after the last, which works only as
  // long as a lookup leaves an earlier error standing.
  int st = 0;
  const double bshear = GTTSTR(mstru, "BShearGL", lpu, st);
  const double z_ovtmom = GTTSTR(mstru, "Z_OvtMom", lpu, st);
  const double ovtmom = GTTSTR(mstru, "OvtMomGL", lpu, st);
  const double sum[3] = {GTTSTR(mstru, "ReacXdir", lpu, st), GTTSTR(mstru, "ReacYdir", lpu, st),
                         GTTSTR(mstru, "ReacZdir", lpu, st)};
  // The applied sums are looked up for their status alone: the values are dropped, but an error
  // still ends the print.
  for (std::string_view name : {"AppXdir", "AppYdir", "AppZdir"}) GTTSTR(mstru, name, lpu, st);
  const int idir = GTSTRU(mstru, "iDirBSGL", lpu, st);
  const int nbou = GTSTRU(mstru, "nNodwBou", lpu, st);
  const int npile = GTSTRU(mstru, "NPILE", lpu, st);
  const int mxelnp = GTSTRU(mstru, "MXELNP", lpu, st);
  const int necc = GTSTRU(mstru, "NECC", lpu, st);
  const int nfdinod = GTSTRU(mstru, "nFdiNod", lpu, st);
  if (st != 0) return fail();

  const std::int32_t* mnodbou = a.ints("MNODBOU");
  const std::int32_t* mnelnp = a.ints("MNELNP");
  const std::int32_t* melnp = a.ints("MELNP");
  const std::int32_t* meltyp = a.ints("MELTYP");
  const std::int32_t* melecc = a.ints("MELECC");
  const std::int32_t* mpevec = a.ints("MPEVEC");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const std::int32_t* nboun = a.ints("NBOUN");
  const std::int32_t* mnpex = a.ints("MNPEX");
  const double* tfle = a.reals("TFLE");
  const double* cload = a.reals("CLOADT");
  const double* ecc = a.reals("ECC");
  const double* trot = a.reals("TROT");
  const double* reacv = a.reals("REAC");
  if (!mnodbou || !mnelnp || !melnp || !meltyp || !melecc || !mpevec || !mpmnpc || !nboun ||
      !mnpex || !tfle || !cload || !ecc || !trot || !reacv) {
    return fail();
  }
  // The pile arrays are required only in a model with piles. Without piles they may be null, and
  // each later use is guarded by npile.
  const std::int32_t* mnp2pi = a.ints("MNP2PI");
  const std::int32_t* mpilex = a.ints("MPILEX");
  const double* pilrea = a.reals("PILREA");
  const double* pilecap = a.reals("PILECAP");
  if (npile > 0 && (!mnp2pi || !mpilex || !pilrea || !pilecap)) return fail();
  const std::int32_t* mfdinod = a.ints("MFDINOD");
  const double* fdi_loat = a.reals("FDI_LOAT");
  if (nfdinod > 0 && (!mfdinod || !fdi_loat)) return fail();

  // The support nodes.
  reac_pri_heading(lpu, "  --------     G L O B A L     R E A C T I O N",
          "     NODE        X-for      Y-for      Z-for      X-mom      Y-mom      Z-mom");
  for (int k = 1; k <= nbou; ++k) {
    const std::int32_t* entry = mnodbou + kReacPriNodBouWords * (k - 1);
    const int node = entry[0];
    if (node < 1) continue;
    const std::int32_t* codes = entry + 1;
    bool fixed = false, support = false;
    for (int j = 0; j < 6; ++j) {
      // Code 1 makes the node both fixed and a support, while 2 and 5 make it a support only. The
      // type 45 test below thus drops nodes with a code 1 and keeps those held by codes 2 or 5
      // alone.
      fixed = fixed || codes[j] == 1;
      support = support || codes[j] == 1 || codes[j] == 2 || codes[j] == 5;
    }
    if (!support) continue;
    if (fixed && reac_pri_on_type45(node, mnelnp, melnp, meltyp, mxelnp)) continue;
    double r[6] = {};
    int nerr = 0;
    // Called before the pile test, so an error at a pile node ends the print even though that node
    // gets no row here.
    Reac_NodFrc(node, mnelnp, melnp, meltyp, melecc, tfle, mpevec, nboun, cload, ecc, trot, reacv,
                r, necc, mxelnp, nfdinod, mfdinod, fdi_loat, mpmnpc, lpu, nerr);
    if (nerr != 0) return fail();
    // A node of a pile is printed with its pile.
    if (npile > 0 && mnp2pi[node - 1] != 0) continue;
    Edit row;
    row.i(mnpex[node - 1], 9).x(4);
    for (double v : r) row.e(v, 11, 3);
    unit_write_line(lpu, row);
  }
  // The total comes from the stored sums, not from the rows above, so nodes skipped in the loop do
  // not change it.
  reac_pri_total(lpu, sum, true);
  // Horizontal reaction for the ratio at the end; with piles it is replaced by the resultant of
  // the pile head forces.
  double s = std::hypot(sum[0], sum[1]);

  if (npile > 0) {
    double head[3] = {}, tip[3] = {};
    reac_pri_heading(lpu, "  --------     P I L E         R E A C T I O N",
            "     Pile        X-for      Y-for      Z-for     Utiliz (Soil Axial)");
    for (int p = 1; p <= npile; ++p) {
      // Six values per pile: the head force in x, y, z, then the tip force. Pile 2 starts at
      // offset 6 and its tip at offset 9.
      const double* f = pilrea + 6 * (p - 1);
      Edit row;
      reac_pri_forces(row.i(mpilex[p - 1], 9).x(4), f)
          .i(reac_pri_pile_util(f[2], pilecap + 2 * (p - 1)), 12);
      unit_write_line(lpu, row.a(" %"));
      // Head and tip are both summed here, so the tip table further down only has to print its
      // rows and the finished total.
      for (int c = 0; c < 3; ++c) {
        head[c] += f[c];
        tip[c] += f[3 + c];
      }
    }
    reac_pri_total(lpu, head, false);
    s = std::hypot(head[0], head[1]);
    reac_pri_heading(lpu, "  --------     P I L E  - T I P               ",
            "     Pile        X-for      Y-for      Z-for");
    for (int p = 1; p <= npile; ++p) {
      Edit row;
      reac_pri_forces(row.i(mpilex[p - 1], 9).x(4), pilrea + 6 * (p - 1) + 3);
      unit_write_line(lpu, row);
    }
    reac_pri_total(lpu, tip, false);
  }

  unit_write_line(lpu, "");
  unit_write_line(lpu, "   ForceDir   ShearForce M_Center    Overturn_Mom");
  unit_write_line(lpu,
                  Edit().x(5).i(idir, 6).e(bshear, 12, 3).e(z_ovtmom, 12, 3).e(ovtmom, 12, 3));
  if (std::fabs(bshear) > kReacPriNoShear) {
    unit_write_line(lpu, "");
    // The ratio is given as a magnitude: a reaction of 950 against a base shear of -1000 prints
    // 95.0%.
    unit_write_line(lpu, Edit("   Ratio between Reaction and Force :")
                             .f(std::fabs(100.0 * s / bshear), 10, 1)
                             .a("%"));
    unit_write_line(lpu, "");
  }
}

}  // namespace zanto
