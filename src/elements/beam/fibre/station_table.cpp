// Station table of the fibre beam (see station_table.h).
#include "elements/beam/fibre/station_table.h"

#include <cstdlib>
#include <string>

#include "numerics/matrix_print.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// BINPOL turns a signed station count into a table of positions, weights and shape function
// derivatives. The sign selects one of two constant pointer arrays and the magnitude indexes it,
// giving a rule whose pairs are copied to the front of the table. For each station
// station_table_values then appends 20 derivatives evaluated at that position. The count is
// checked before anything is looked up or written, so the rule arrays are only read within their
// bounds.
struct StationRule {
  double xi;
  double w;
};

// Sizes both pointer arrays and bounds the count in BINPOL, so a longer rule needs this raised
// together with a new entry in each array.
constexpr int kMostStations = 8;

// Gauss rules of 1 to 8 stations on [0, 1], weights on [-1, 1].
const StationRule kGauss1[] = {{0.5, 2.0}};
// Positions are the usual Gauss abscissas x on -1 to 1 moved by (1 + x) / 2: x = -0.57735 gives
// 0.21132. The weights are not halved with them, so a sum over the stations needs a factor of half
// the element length.
const StationRule kGauss2[] = {{0.21132486540518713, 1.0}, {0.78867513459481287, 1.0}};
const StationRule kGauss3[] = {{0.1127016653792583, 5.0 / 9.0},
                               {0.5, 8.0 / 9.0},
                               {0.8872983346207417, 5.0 / 9.0}};
const StationRule kGauss4[] = {{0.069431844202973714, 0.34785484513745374},
                               {0.33000947820757187, 0.65214515486254609},
                               {0.66999052179242813, 0.65214515486254609},
                               {0.93056815579702623, 0.34785484513745374}};
const StationRule kGauss5[] = {{0.046910077030668018, 0.236926885056189},
                               {0.23076534494715845, 0.47862867049936647},
                               {0.5, 128.0 / 225.0},
                               {0.7692346550528415, 0.47862867049936647},
                               {0.95308992296933193, 0.236926885056189}};
const StationRule kGauss6[] = {{0.033765242898423975, 0.1713244923791705},
                               {0.1693953067668677, 0.36076157304813861},
                               {0.38069040695840151, 0.46791393457269104},
                               {0.61930959304159849, 0.46791393457269104},
                               {0.83060469323313235, 0.36076157304813861},
                               {0.96623475710157603, 0.1713244923791705}};
const StationRule kGauss7[] = {{0.025446043828620757, 0.12948496616886968},
                               {0.12923440720030277, 0.2797053914892767},
                               {0.29707742431130141, 0.38183005050511903},
                               {0.5, 0.4179591836734694},
                               {0.70292257568869854, 0.38183005050511903},
                               {0.87076559279969723, 0.2797053914892767},
                               {0.97455395617137919, 0.12948496616886968}};
const StationRule kGauss8[] = {{0.019855071751231856, 0.10122853629037618},
                               {0.10166676129318658, 0.22238103445337445},
                               {0.2372337950418355, 0.31370664587788738},
                               {0.40828267875217511, 0.36268378337836199},
                               {0.59171732124782495, 0.36268378337836199},
                               {0.7627662049581645, 0.31370664587788738},
                               {0.89833323870681348, 0.22238103445337445},
                               {0.9801449282487682, 0.10122853629037618}};

// End-point rules of 2 to 8 stations.
const StationRule kEnds2[] = {{0.0, 1.0}, {1.0, 1.0}};
// Simpson's rule: the weights 1/3, 4/3 and 1/3 add up to 2, as in the Gauss rules.
const StationRule kEnds3[] = {{0.0, 1.0 / 3.0}, {0.5, 4.0 / 3.0}, {1.0, 1.0 / 3.0}};
const StationRule kEnds4[] = {{0.0, 1.0 / 6.0},
                              {0.27639320225002106, 5.0 / 6.0},
                              {0.72360679774997894, 5.0 / 6.0},
                              {1.0, 1.0 / 6.0}};
const StationRule kEnds5[] = {{0.0, 0.1},
                              {0.1726731646460114, 49.0 / 90.0},
                              {0.5, 32.0 / 45.0},
                              {0.82732683535398865, 49.0 / 90.0},
                              {1.0, 0.1}};
const StationRule kEnds6[] = {{0.0, 1.0 / 15.0},
                              {0.11747233803526763, 0.37847495629784694},
                              {0.35738424175967742, 0.55485837703548646},
                              {0.64261575824032258, 0.55485837703548646},
                              {0.88252766196473242, 0.37847495629784694},
                              {1.0, 1.0 / 15.0}};
const StationRule kEnds7[] = {{0.0, 1.0 / 21.0},
                              {0.084888051860716518, 0.27682604736156574},
                              {0.26557560326464291, 0.43174538120986261},
                              {0.5, 256.0 / 525.0},
                              {0.73442439673535709, 0.43174538120986261},
                              {0.91511194813928354, 0.27682604736156574},
                              {1.0, 1.0 / 21.0}};
const StationRule kEnds8[] = {{0.0, 1.0 / 28.0},
                              {0.064129925745196659, 0.21070422714350601},
                              {0.20414990928342885, 0.34112269248350441},
                              {0.39535039104876057, 0.41245879465870372},
                              {0.60464960895123943, 0.41245879465870372},
                              {0.79585009071657109, 0.34112269248350441},
                              {0.9358700742548034, 0.21070422714350601},
                              {1.0, 1.0 / 28.0}};

// Indexed directly by station count, hence the unused slot 0. A count of 0 picks that null
// pointer, but the station loop in BINPOL then never runs and does not read it.
const StationRule* const kGaussRules[kMostStations + 1] = {
    nullptr, kGauss1, kGauss2, kGauss3, kGauss4, kGauss5, kGauss6, kGauss7, kGauss8};
// Slot 1 is null as well, because a rule holding both ends needs at least two stations; BINPOL
// rejects that count before the lookup.
const StationRule* const kEndRules[kMostStations + 1] = {
    nullptr, nullptr, kEnds2, kEnds3, kEnds4, kEnds5, kEnds6, kEnds7, kEnds8};

void station_table_line(int lpu, const std::string& line) {
  if (lpu > 0) unit_write_line(lpu, line);
}

// The 20 derivative values at position xi.
void station_table_values(double xi, double* k) {
  const double q = xi * xi;
  // This is H1'. Since H1 + H3 = 1 at every position, H3' is its negative, and the one value
  // serves four entries of the list.
  const double d1 = 6.0 * (q - xi);
  // Derivatives are taken with respect to the fraction xi, so no element length enters here. At xi
  // = 0.5, q is 0.25 and d1 is -1.5: the first plane gets slopes -1.5, -0.25, 1.5, -0.25 and
  // curvatures 0, -1, 0, 1. The second plane repeats them with the second and fourth of each group
  // negated.
  const double values[20] = {-1.0, 1.0, -1.0, 1.0,
                             d1, 3.0 * q - 4.0 * xi + 1.0, -d1, 3.0 * q - 2.0 * xi,
                             12.0 * xi - 6.0, 6.0 * xi - 4.0, 6.0 - 12.0 * xi, 6.0 * xi - 2.0,
                             d1, 4.0 * xi - 3.0 * q - 1.0, -d1, 2.0 * xi - 3.0 * q,
                             12.0 * xi - 6.0, 4.0 - 6.0 * xi, 6.0 - 12.0 * xi, 2.0 - 6.0 * xi};
  for (int i = 0; i < 20; ++i) k[i] = values[i];
}

}  // namespace

void BINPOL(int ipri, int lpu, int& nis, double* table, int& ierr) {
  if (ipri >= 3) station_table_line(lpu, " ENTERING SUBROUTINE BINPOL");
  if (ipri >= 4) {
    station_table_line(lpu, "     WITH INPUT PARAMETERS:");
    station_table_line(lpu, Edit("     NIS = ").i(nis, 5).str());
  }
  ierr = 0;
  const int n = std::abs(nis);
  // The sign has to be kept here, because NIS is overwritten by its magnitude further down.
  const bool ends = nis < 0;
  // Both lookups below rely on this test: it keeps n within the pointer arrays and keeps the
  // end-point rule away from its null slot 1. NIS = 0 passes, counted as a Gauss rule without
  // stations.
  if (n > kMostStations || (ends && n == 1)) {
    // The table is not written and may be shorter than any earlier one:
    // the dump of the error report shows no table.
    ierr = -1;
    // These lines do not depend on IPRI, but a print unit below 1 still suppresses them.
    station_table_line(lpu, " *** ERROR RETURN FROM BINPOL ");
    station_table_line(lpu, Edit("     ERROR FLAG = ").i(ierr, 5).str());
    station_table_line(lpu, "     WITH INPUT PARAMETERS:");
    station_table_line(lpu, Edit("     NIS = ").i(nis, 5).str());
    station_table_line(lpu, "     WITH OUTPUT PARAMETERS:");
    station_table_line(lpu, Edit("     IERR   = ").i(ierr, 5).str());
    return;
  }
  // The caller's sign is lost from here on. Passing the returned NIS to a second call would select
  // the Gauss rule even if the first call used the end-point rule.
  nis = n;
  const StationRule* rule = ends ? kEndRules[n] : kGaussRules[n];
  for (int s = 0; s < n; ++s) {
    table[2 * s] = rule[s].xi;
    table[2 * s + 1] = rule[s].w;
    // The derivative blocks start after all n pairs, not after each pair. With n = 3 the pairs
    // fill offsets 0 to 5 and the blocks begin at 6, 26 and 46, ending at 65, which makes 22 n =
    // 66 reals.
    station_table_values(rule[s].xi, table + 2 * n + 20 * s);
  }
  if (ipri >= 4) station_table_line(lpu, " LEAVING SUBROUTINE BINPOL");
  if (ipri >= 5) {
    station_table_line(lpu, "     WITH OUTPUT PARAMETERS:");
    // The length uses n, so an empty table is passed with a count of 0.
    PRMAT9(table, 1, 22 * n, "POLINT", lpu);
    station_table_line(lpu, Edit("     IERR   = ").i(ierr, 5).str());
  }
}

}  // namespace zanto
