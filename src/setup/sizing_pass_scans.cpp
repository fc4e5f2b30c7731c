// The MERLA structure scan and the record scan of the sizing pass.
#include "setup/sizing_pass_scans.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/pointer_lists.h"
#include "input/record_cursor.h"
#include "input/small_utilities.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "setup/sizing_checks.h"

namespace zanto {

SizingTables& sizing_tables() {
  static SizingTables tables;
  return tables;
}

void propar_refuse(int lpu, std::initializer_list<std::string_view> lines) {
  if (lpu <= 0) return;
  unit_write_line(lpu, "  *** ERROR IN PROPAR ***");
  for (std::string_view l : lines) unit_write_line(lpu, l);
}

namespace {

constexpr std::string_view kLeaving = "   LEAVING PROPAR";

std::string value_line_sizing_pass_scans(std::string_view text, std::int64_t value) {
  return Edit("   ").a(text).i(value, 10).str();
}

// "   More than N <what>".
std::string more_than(int limit, std::string_view what) {
  return "   More than " + std::to_string(limit) + std::string(what);
}

bool is_geometry_record(const RecordCursor& w) {
  static constexpr std::array<std::string_view, 9> kKeys = {
      "GPIPE", "GIORH", "GBOX", "GBEAMG", "GELTH", "GLSEC", "GCHAN", "GBARM", "GUSYI"};
  for (std::string_view k : kKeys) {
    if (w.is(k)) return true;
  }
  return false;
}

// Adds one element to the connection count of a node given in the input.
bool connect(SizingTables& t, int node, int lpu) {
  if (node > kSizingNodeEntries) {
    propar_refuse(
        lpu, {value_line_sizing_pass_scans("Node number above table size  :", node), kLeaving});
    return false;
  }
  t.node_connections[static_cast<std::size_t>(node - 1)] += 1;
  return true;
}

}  // namespace

int merla_structure_scan(const double* rwa, int ipos, SizingTables& t, MerlaCounts& c, int& nnod70,
                         int& lens70, int lpu) {
  RecordCursor w = RecordCursor::whole_store(rwa, ipos);
  int got = 0;
  while ((got = w.next(lpu)) > 0) {
    if (w.is("GNODE")) {
      const int inner = w.iv(2);
      if (inner > kSizingNodeEntries) {
        propar_refuse(lpu, {more_than(kSizingNodeEntries, " nodes defined"), kLeaving});
        return -1;
      }
      if (inner < 1) {
        propar_refuse(lpu, {value_line_sizing_pass_scans("Illegal internal node number  :", inner),
                            kLeaving});
        return -1;
      }
      t.external_nodes[static_cast<std::size_t>(inner - 1)] = w.iv(1);
    } else if (w.is("GELMNT1")) {
      const int type = w.n() < 3 ? 0 : w.iv(3);
      if (type == 70) {
        int err = 0;
        GEKEY1(w.values_from(5), w.n(), t.node_connections, nnod70, lens70, lpu, err);
        if (err != 0) {
          propar_refuse(lpu, {});
          return -1;
        }
      } else {
        for (int k = 5; k <= std::min(8, w.n()); ++k) {
          const int node = w.iv(k);
          if (node > 0 && !connect(t, node, lpu)) return -1;
        }
      }
      switch (type) {
        case 15:
        case 49:
          c.NBEAM += 1;
          break;
        case 18:
        case 48:
          c.NSPRNG += 1;
          break;
        case 9:
          c.NQUAD += 1;
          break;
        case 70:
          c.NEL70 += 1;
          break;
        case 24:
          c.NSHL4 += 1;
          break;
        case 25:
          c.NSHL3 += 1;
          break;
        case 11:
          c.type11 += 1;
          break;
        default:
          ERRVAL("PROPAR", "Illegal ELEM.-type value ", type, lpu);
          break;
      }
    } else if (is_geometry_record(w)) {
      const int number = w.iv(1);
      // The table is searched over all its entries: unused entries hold 0.
      const bool known = IPOSIN(number, t.geometry_numbers.data(), c.NGE) > 0 ||
                         (number == 0 && c.NGE < kSizingGeometryEntries);
      if (!known) {
        if (c.NGE >= kSizingGeometryEntries) {
          propar_refuse(lpu, {more_than(kSizingGeometryEntries, " geometries defined"), kLeaving});
          return -1;
        }
        t.geometry_numbers[static_cast<std::size_t>(c.NGE)] = number;
        c.NGE += 1;
      }
    } else if (w.is("MISOPL")) {
      c.MXMADA = std::max(c.MXMADA, w.n());
    }
  }
  if (got < 0) {
    propar_refuse(lpu, {});
    return -1;
  }
  return 0;
}

int record_scan(const double* rwa, int ipos, SizingTables& t, int default_class, RecordScan& s,
                int lpu, int& ierr) {
  RecordCursor w = RecordCursor::whole_store(rwa, ipos);
  int got = 0;
  while ((got = w.next(lpu)) > 0) {
    const int n = w.n();
    if (w.is("SHELL")) {
      if (t.shells >= kSizingShellEntries) {
        propar_refuse(lpu, {more_than(kSizingShellEntries, " shell definitions"), kLeaving});
        return -1;
      }
      t.shell_nodes[static_cast<std::size_t>(t.shells++)] = w.iv(1);
    } else if (w.is("OVERLAP")) {
      s.NOLBRA += n - 1;
    } else if (w.is("CHJOINT")) {
      if (t.joints >= kSizingJointEntries) {
        propar_refuse(lpu, {"   More than 1000 joint definitions", kLeaving});
        return -1;
      }
      // A record without a formulation code (fewer than five values) takes
      // the default class.
      int joint_class = default_class;
      if (n >= 5) {
        const int code = w.iv(5);
        if (code == -101) {
          joint_class = 1;
        } else if (code >= -11 && code <= -4) {
          joint_class = 3;
        }
      }
      const auto k = static_cast<std::size_t>(t.joints++);
      t.joint_nodes[k] = w.iv(1);
      t.joint_classes[k] = joint_class;
      s.max_class = std::max(s.max_class, joint_class);
    } else if (w.is("BLINDP2")) {
      for (int k = 3; k <= std::min(8, n); ++k) {
        if (w.v(k) != 0.0) s.constraints += 1;
      }
    } else if (w.is("WAVEDATA")) {
      const int type = w.iv(2);
      if (type == 7) {
        s.IRRWSW = 1;
      } else if (type == 12) {
        s.iGWFBIN = 1;
      } else if (type == 1) {
        if (s.nWavFreq == 0) s.nWavFreq = 1;
      } else if (type == 8) {
        // The special-data word of the load-type record W (W(1) = V2); a
        // word outside the record counts as 0.
        const int words = n - 1;
        const std::int64_t q = w.iv(9);
        const bool inside = words >= 8 && q >= 0 && 2 * q + 9 <= words;
        s.nWavFreq = inside ? w.iv(LOASPW(w.values_from(2)) + 1) : 0;
      }
    } else if (w.is("KMB_LOAD")) {
      s.MxKMBLoa = std::max(s.MxKMBLoa, n + 2);
    } else if (w.is("WINDPAR")) {
      s.MXWIPR = std::max(s.MXWIPR, n - 1);
    } else if (w.is("W_COEFFS")) {
      if (w.iv(2) <= 6) {
        s.coef_a = std::max(s.coef_a, n + 1);
      } else {
        s.coef_b = std::max(s.coef_b, n + 5);
      }
    } else if (w.is("TIMEHIST")) {
      s.MXTHST = std::max(s.MXTHST, n + 4);
    } else if (w.is("DYNRES_N") || w.is("DYNRES_X")) {
      s.dyn_words += n + 3;
    } else if (w.is("DYNRES_E")) {
      s.dyn_words += n + 3;
      if (w.iv(1) == 12) {
        int words = 0;
        int columns = 0;
        DynRes_Mult01(w.record(), words, columns, lpu, ierr);
        s.dyn_words += words;
        s.dyn_columns += columns;
        s.nDynrMlt += 1;
      }
    } else if (w.is("DYNRES_G")) {
      s.dyn_words += n + 3;
      const int kind = w.iv(1);
      if (kind == 7 || kind == 8 || kind == 11) s.iStoBsh = 1;
    } else if (w.is("GROUPDEF")) {
      s.group_words += n;
    } else if (w.is("FATIGUE")) {
      // The node values follow the code and the format; a record with
      // neither nodes nor format adds nothing rather than cancelling
      // another record's nodes.
      s.NFATNP += std::max(n - 2, 0);
    } else if (w.is("HYDROCOE")) {
      if (w.iv(2) == 2 || w.iv(2) == 3) s.NwHydCof = n + 1;
    } else if (w.is("JOINTGAP")) {
      s.nGapSpec += n > 2 ? n - 2 : 1;
    } else if (w.is("BIMPDATA")) {
      s.NwBoImpD += n + 1;
    } else if (w.is("BLADELEM")) {
      s.nBlade = std::max(s.nBlade, w.iv(2));
    } else if (w.is("EIGENVAL")) {
      if (w.iv(1) == -2) {
        s.MXEIG = static_cast<int>(std::clamp<std::int64_t>(2LL * w.iv(2), INT32_MIN, INT32_MAX));
        s.eigen_count = w.iv(2);
      } else if (w.iv(1) == -1) {
        s.eigen_armed = w.v(2) > 0.0;
      }
    } else if (w.is("F2S")) {
      s.NwF2Sdat += n + 1;
    } else if (w.is("WEIGHT")) {
      if (n >= 3 && w.v(3) < 30.0) s.nWghPack += n - 3;
      if (w.iv(4) >= 2) s.weight_flag = true;
    } else if (w.is("MAGNET")) {
      if (w.iv(2) == 1) s.nMag += 1;
    } else if (w.is("WKINCORR")) {
      if (w.iv(1) == 1 || w.iv(1) == 2) {
        s.nKinCorr += 1;
        s.NwKinCor += n;
      }
    }
  }
  if (got < 0) {
    propar_refuse(lpu, {});
    return -1;
  }
  return 0;
}

}  // namespace zanto
