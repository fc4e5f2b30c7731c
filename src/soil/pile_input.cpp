// The pile and soil input (see pile_input.h).
#include "soil/pile_input.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/named_parameters.h"
#include "input/identifier_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/curves/soil_curve_generation.h"
#include "soil/inner_piles.h"
#include "soil/pile_discretisation.h"
#include "soil/pile_model.h"
#include "soil/pile_options.h"
#include "soil/soil_layers.h"

namespace zanto {

namespace {

constexpr double kPilinUnset = 9.9e36;
constexpr int kPilinMaxLayers = 100;

int pilin_find(const std::int32_t* ids, int n, int id) {
  for (int k = 1; k <= n; ++k) {
    if (ids[k - 1] == id) return k;
  }
  return 0;
}

// The column among n (stride words each) whose word 1 rounds to id; 0 none.
int pilin_column(const double* table, int stride, int n, int id) {
  for (int k = 1; k <= n; ++k) {
    if (nint(table[static_cast<std::ptrdiff_t>(k - 1) * stride]) == id) return k;
  }
  return 0;
}

// The error report of PROPIL: the head, the keyword line, the detail lines.
struct PilinError {
  int lpu;
  int& ierr;
  void head(std::string_view key) const {
    unit_write_line(lpu, "*** ERROR IN PROPIL ***");
    unit_write_line(lpu, "   Error during read of *" + keyword8(key) + "*  input: ");
    ierr = -1;
  }
  void operator()(std::string_view key, std::string_view detail, std::int64_t v) const {
    head(key);
    unit_write_line(lpu, detail_i10(detail, v));
  }
  void line(std::string_view text) const { unit_write_line(lpu, text); }
  void value(std::string_view text, std::int64_t v) const {
    unit_write_line(lpu, detail_i10(text, v));
  }
};

int pilin_stride_memory = 5;

// The values of an API soil record that its curves divide by or scale by,
// checked at the record (both curve versions keep these at the same
// places): every value finite and within kLargestSoilValue (a larger one
// made the curves infinite); a clay (soil types 1, 2) has an undrained
// shear strength (value 6) and a strain at half the maximum stress (value
// 7) above 0, which the lateral curve divides by; a sand (type 3) a
// friction angle (value 6) in (0, 90) degrees, whose tangent it takes.
bool api_soil_in_range(const KeywordRecords& rec, const PilinError& err, std::string_view key,
                       int id) {
  constexpr double kLargestSoilValue = 1.0e30;
  const auto refuse = [&](int at, std::string_view what) {
    err.head(key);
    err.value("   Material ID                   : ", id);
    err.line(Edit("   ").a(what).a(" (value").i(at, 3).a(") = ").e(rec.r(at), 12, 4).str());
    return false;
  };
  for (int k = 2; k <= rec.n(); ++k) {
    if (!(std::abs(rec.r(k)) <= kLargestSoilValue)) {
      return refuse(k, "Value is not a number or too large");
    }
  }
  const int soil = nint(rec.r(2));
  if (soil == 1 || soil == 2) {
    if (!(rec.r(6) > 0.0)) return refuse(6, "Undrained shear strength Su is not positive");
    if (!(rec.r(7) > 0.0)) return refuse(7, "Strain eps50 is not positive");
  } else if (soil == 3) {
    if (!(rec.r(6) > 0.0 && rec.r(6) < 90.0)) return refuse(6, "Friction angle is not in (0, 90)");
  }
  return true;
}

}  // namespace

void Chk_SoilChar(int mxsoil, const double* col, int lpu, int& ierr) {
  ierr = 0;
  const int id = nint(col[0]);
  const int format = nint(col[1]);
  const auto head = [&]() {
    unit_write_line(lpu, "*** ERROR IN Chk_SoilChar ***");
    unit_write_line(lpu, "   Error during read of SOILCHAR input: ");
    ierr = -1;
  };
  if (format != 1 && format != 2) {
    head();
    unit_write_line(lpu, detail_i10("   Illegal Data for ID       :", id));
    unit_write_line(lpu, detail_i10("   Illegal format (1 or 2)   :", format));
    return;
  }
  pilin_stride_memory = format == 1 ? 5 : 3;
  const int stride = pilin_stride_memory;
  const int n = Soil_NPts(col, mxsoil);
  if (n > kPilinMaxLayers) {
    head();
    unit_write_line(lpu, detail_i10("   Illegal Data for ID       :", id));
    unit_write_line(lpu, detail_i10("   Too many layers (max=100) :", n));
    return;
  }
  for (int k = 2; k <= n; ++k) {
    const double top = col[6 + stride * (k - 1)];
    const double prev = col[6 + stride * (k - 2) + 1];
    if (LRELEQ(top, prev, 1.0e-6) == 0) {
      head();
      unit_write_line(lpu, detail_i10("   Illegal Data for ID       :", id));
      unit_write_line(lpu, detail_i10("   Layer number              :", k));
      unit_write_line(lpu, "   Top of Layer              :" + edit_e(top, 12, 4));
      unit_write_line(lpu, "   Bottom of previous layer  :" + edit_e(prev, 12, 4));
      unit_write_line(lpu, "   The Profile should be  defined without ");
      unit_write_line(lpu, "   \"gaps\" between layers.");
      return;
    }
  }
}

void Pils35(double* col, int mxpilg, int lpu, int& ierr) {
  ierr = 0;
  constexpr int kTerm = 6;
  if (nint(col[1]) != 3) {
    unit_write_line(lpu, "*** ERROR IN Pils35 ***");
    ierr = -1;
    return;
  }
  if (col[4] < 1.0) col[4] = 8.0;
  int n = nint(col[4]);
  if (2 * n + 5 > mxpilg) {
    unit_write_line(lpu, "*** ERROR IN Pils35 ***");
    unit_write_line(lpu, detail_i10("   Too many pile lines       :", n));
    ierr = -1;
    return;
  }
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) sum += std::abs(col[2 * i + 3]) + std::abs(col[2 * i + 4]);
  const auto print = [&](int i) {
    unit_write_line(kTerm, " Pip,Y,Z:" + edit_i(i, 5) + edit_e(col[2 * i + 3], 12, 4) +
                               edit_e(col[2 * i + 4], 12, 4));
  };
  if (sum > 1.0e-6) {
    for (int i = 1; i <= n; ++i) print(i);
    unit_write_line(kTerm, " *** Nothing to do ****");
    return;
  }
  static const double xs[5] = {0.0, 8.0, 12.0, 32.0, 100.0};
  static const double fs[5] = {1.04, 1.04, 1.015, 1.0, 1.0};
  int seg = 0;
  while (seg < 3 && n > xs[seg + 1]) ++seg;
  const double fac = fs[seg] + (fs[seg + 1] - fs[seg]) * (n - xs[seg]) / (xs[seg + 1] - xs[seg]);
  const double r = col[2] / 2.0 * fac;
  unit_write_line(kTerm, detail_i10(" nPipe = ", n));
  unit_write_line(kTerm, " Fac   = " + edit_e(fac, 12, 4));
  for (int i = 1; i <= n; ++i) {
    const double a = (i - 1) * 6.28318 / n;
    col[2 * i + 3] = r * std::cos(a);
    col[2 * i + 4] = r * std::sin(a);
    print(i);
  }
  col[2] = col[2] / n;
}

void PILS08(PileModel& m, int& nsc, int nchar, const PileInputArrays& a, int lpu, int& ierr) {
  ierr = 0;
  for (int i = 1; i <= nchar; ++i) {
    if (nint(m.soil_column(i)[1]) != 2) continue;
    ++nsc;
    if (nsc > a.nsoil) {
      unit_write_line(lpu, " * ERROR   IN ROUTINE PILS08 *");
      ierr = -1;
      return;
    }
    int st = 0;
    PILS09(nsc, i, m.nma, m.mpile, a.npile, m.tip_table.data(), m.mexmat, m.matyp, m.mxmapr,
           m.tmapa, m.mxsoil, m.soilda, a.pilgrdat, a.mxsoilxd, a.x_soilda, lpu, st);
    if (st != 0) {
      unit_write_line(lpu, " * ERROR   IN ROUTINE PILS08 *");
      ierr = -1;
      return;
    }
  }
}

void PROPIL(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* mstru, PileModel& m, PileInputArrays& a, int& ndamp, int lpu,
            int& ierr) {
  ierr = 0;
  ndamp = 0;
  const PilinError err{lpu, ierr};
  RecordPlaceOnError place(lpu, ierr);
  const int nel0 = m.nel, nnp0 = m.nnp, nge0 = m.nge, nma0 = m.nma, ntr0 = m.ntrans,
            nec0 = m.necc, nlc0 = m.nlc;
  m.size_pile_tables(a.npile + a.ninpil);
  for (int k = 0; k < m.mxsoil * a.nsoil; ++k) m.soilda[k] = kPilinUnset;
  if (a.pilgrdat != nullptr) {
    for (int k = 0; k < 20 * a.nsoil; ++k) a.pilgrdat[k] = 0.0;
  }
  if (a.x_soilda != nullptr) {
    for (int k = 0; k < a.mxsoilxd * a.nsoil; ++k) a.x_soilda[k] = 0.0;
  }
  const auto count_damping = [&]() {
    int n = 0;
    if (m.sprdmp == nullptr) return 0;
    for (int e = 1; e <= m.nel; ++e) {
      if (m.sprdmp[static_cast<std::ptrdiff_t>(e - 1) * m.mxsprdmp] > 1.0e-6) ++n;
    }
    return n;
  };
  const int damp0 = count_damping();
  const auto records = [&](std::string_view key) {
    return KeywordRecords(keyword_slot(key), ifirst, ilast, rwa);
  };
  {
    KeywordRecords d = records("SOILDISP"), acc = records("SOILACC");
    m.spring_type = d.next() || acc.next() ? 49 : 48;
  }
  // Pile geometries.
  m.ngeo_cols = 0;
  {
    KeywordRecords rec = records("PILEGEO");
    while (rec.next()) {
      place.at(rec.pos());
      const std::string_view key = "PILEGEO";
      const int n = rec.n();
      if (n < 4) return err(key, "   Too few parameters given      : ", n);
      if (nint(rec.r(1)) == -9876) continue;
      const int id = rec.ir(1);
      if (pilin_column(m.pilgeo, m.mxpilg, m.ngeo_cols, id) != 0) {
        return err(key, "   Identifier doubly defined    : ", id);
      }
      const int type = rec.ir(2);
      if (type < 1 || type > 3) {
        err(key, "   Illegal Pile_Geo type       : ", type);
        return err.value("   Pile_Geo   ID               : ", id);
      }
      if (type == 2 && (n < 5 || n < 2 * rec.ir(5) + 5)) {
        return err(key, "   Too few parameters given      : ", n);
      }
      if (m.ngeo_cols >= m.ngpsiz || n > m.mxpilg) {
        return err(key, "   Too many parameters given     : ", n);
      }
      double* col = m.pile_geometry(++m.ngeo_cols);
      for (int k = 0; k < m.mxpilg; ++k) col[k] = k < n ? rec.r(k + 1) : 0.0;
      if (type == 3) {
        int st = 0;
        Pils35(col, m.mxpilg, lpu, st);
        if (st != 0) {
          err.head(key);
          return err.line("*** ERROR IN Pils35 ***");
        }
      }
    }
  }
  // D-T profiles and soil diameters.
  for (int which = 0; which < 2; ++which) {
    const std::string_view key = which == 0 ? "PILE_D-T" : "SOILDIAM";
    double* table = which == 0 ? m.pil_dt : m.soilsu;
    const int booked = which == 0 ? a.npildt : a.nsoilsu;
    int ncol = 0;
    KeywordRecords rec = records(key);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < 5) return err(key, "   Too few parameters given      : ", n);
      const int id = rec.ir(1);
      if (pilin_column(table, m.mxpldt, ncol, id) != 0) {
        return err(key, "   Identifier doubly defined    : ", id);
      }
      if (pilin_column(m.pilgeo, m.mxpilg, m.ngeo_cols, id) == 0) {
        return err(key, "   Nonexistent ID                : ", id);
      }
      const int groups = (n - 2) / 4;
      for (int g = 0; g < groups; ++g) {
        const double d = rec.r(5 + 4 * g), t = rec.r(6 + 4 * g);
        const bool bad = which == 0 ? (d <= 1.0e-30 || t <= 1.0e-30 || d - 2.0 * t <= 0.0)
                                    : d <= 1.0e-30;
        if (bad) {
          err.head(key);
          err.line("   Illegal pipe Data          ");
          return err.value("   Pile_Geo   ID               : ", id);
        }
      }
      const double first_top = rec.r(3), last_bottom = rec.r(4 + 4 * (groups - 1));
      if (!(last_bottom < first_top)) {
        err.head(key);
        err.value(which == 0 ? "   Illegal Data for pilegeo  :" : "   Illegal Data for Pile     :",
                  id);
        err.line("   First Z_coordinate        :" + edit_e(first_top, 12, 4));
        err.line("   Last  Z_coordinate        :" + edit_e(last_bottom, 12, 4));
        err.line("   The Profile should be  defined from top->bottom.");
        return err.line("   (Simiar to SoilChar)");
      }
      if (ncol >= booked) return err.head(key);
      if (n > m.mxpldt) return err(key, "   Too many parameters given     : ", n);
      double* col = table + static_cast<std::ptrdiff_t>(ncol++) * m.mxpldt;
      for (int k = 0; k < m.mxpldt; ++k) col[k] = k < n ? rec.r(k + 1) : 0.0;
    }
    if (which == 0) m.npildt = ncol;
    else m.nsoilsu = ncol;
  }
  // Soil characteristics.
  int nchar = 0;
  {
    const std::string_view key = "SOILCHAR";
    KeywordRecords rec = records(key);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < 8) return err(key, "   Too few parameters given      : ", n);
      const int id = rec.ir(1);
      if (pilin_column(m.soilda, m.mxsoil, nchar, id) != 0) {
        return err(key, "   Soil Char is doubly defined   : ", id);
      }
      if (nchar >= a.nsoil || n > m.mxsoil) {
        return err(key, "   Too many parameters given     : ", n);
      }
      double* col = m.soil_column(++nchar);
      for (int k = 0; k < n; ++k) col[k] = rec.r(k + 1);
      int st = 0;
      Chk_SoilChar(m.mxsoil, col, lpu, st);
      if (st != 0) {
        // The soil check names its routines: the record, its soil and its
        // line follow.
        err(key, "   Illegal data for Soil Char    : ", id);
        return;
      }
    }
  }
  // API soil and soil-disc materials.
  for (int which = 0; which < 2; ++which) {
    const std::string_view key = which == 0 ? "API_SOIL" : "DISCSOIL";
    KeywordRecords rec = records(key);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < (which == 0 ? 9 : 5)) return err(key, "   Too few parameters given      : ", n);
      const int id = rec.ir(1);
      if (pilin_find(m.mexmat, m.nma, id) != 0) {
        return err(key, "   Material ID already in use    : ", id);
      }
      if (n - 1 > m.mxmapr) return err(key, "   Too many parameters given     : ", n);
      if (which == 0 && !api_soil_in_range(rec, err, key, id)) return;
      const int mat = m.add_material(which == 0 ? 4 : 5, "PROPIL", lpu);
      if (mat == 0) return err.head(key);
      m.mexmat[mat - 1] = id;
      for (int k = 2; k <= n; ++k) m.material(mat)[k - 2] = rec.r(k);
    }
  }
  // Pile-group rows and extra soil data.
  {
    const std::string_view key = "PILGROUP";
    KeywordRecords rec = records(key);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < 2) return err(key, "   Too few parameters given      : ", n);
      const int row = rec.ir(1);
      if (row < 1 || row > 20) return err(key, "   Illegal row (1-20)          : ", row);
      for (int k = 3; k <= n; ++k) {
        if (pilin_column(m.soilda, m.mxsoil, nchar, rec.ir(k)) == 0) {
          return err(key, "   Illegal Soil ID             : ", rec.ir(k));
        }
      }
      for (int s = 1; s <= nchar; ++s) {
        bool named = n == 2;
        for (int k = 3; k <= n && !named; ++k) named = nint(m.soil_column(s)[0]) == rec.ir(k);
        if (named) a.pilgrdat[20 * (s - 1) + row - 1] = rec.r(2);
      }
    }
  }
  {
    const std::string_view key = "X_SOILDA";
    KeywordRecords rec = records(key);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < 2) return err(key, "   Too few parameters given      : ", n);
      const int s = pilin_column(m.soilda, m.mxsoil, nchar, rec.ir(1));
      if (s == 0) return err(key, "   Illegal Soil ID             : ", rec.ir(1));
      if (n - 1 > a.mxsoilxd) return err(key, "   Too many parameters given     : ", n);
      for (int k = 2; k <= n; ++k) a.x_soilda[a.mxsoilxd * (s - 1) + k - 2] = rec.r(k);
    }
  }
  // Piles.
  int npile = 0;
  std::vector<std::int32_t> pile_ids(static_cast<std::size_t>(a.npile + a.ninpil) + 1, 0);
  const auto node_of = [&](int id) { return id >= 1 ? pilin_find(m.mnpex, m.nnp, id) : 0; };
  // The checks of a "PILE" or "INNERPIL" ID (values 1) and its two nodes
  // (values 2 and 3) against the elements and the known piles.
  const auto pile_id_and_nodes = [&](std::string_view key, const KeywordRecords& rec, int known,
                                     int* nodes) {
    const int id = rec.ir(1);
    if (id < 1) {
      err(key, "   Illegal Pile    ID number    : ", id);
      return false;
    }
    if (pilin_find(m.melex, m.nel, id) != 0) {
      err(key, "   Identifier doubly defined    : ", id);
      return false;
    }
    for (int k = 0; k < 2; ++k) {
      nodes[k] = node_of(rec.ir(2 + k));
      if (nodes[k] == 0) {
        err.head(key);
        err.line("   Illegal PILE node number");
        err.value("   Pile number                 : ", id);
        err.value("   Node number                 : ", rec.ir(2 + k));
        return false;
      }
    }
    if (pilin_find(pile_ids.data(), known, id) != 0) {
      err(key, "   Pile    is doubly defined    : ", id);
      return false;
    }
    return true;
  };
  {
    const std::string_view key = "PILE";
    KeywordRecords rec = records(key);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < 6) return err(key, "   Too few parameters given      : ", n);
      const int id = rec.ir(1);
      int imp = 0;
      if (n >= 8 && rec.ir(8) != 0) {
        imp = a.meximp != nullptr ? pilin_find(a.meximp, a.nimpg, rec.ir(8)) : 0;
        if (imp == 0) {
          err.head(key);
          err.line("   Illegal pile Imperfection  ");
          err.value("   Pile number                 : ", id);
          return err.value("   Imperfection Group ID       : ", rec.ir(8));
        }
      }
      int nodes[2] = {0, 0};
      if (!pile_id_and_nodes(key, rec, npile, nodes)) return;
      const int soil = pilin_column(m.soilda, m.mxsoil, nchar, rec.ir(4));
      if (soil == 0) {
        err.head(key);
        err.line("   Illegal Soil ID            ");
        err.value("   Pile number                 : ", id);
        return err.value("   Soil ID                     : ", rec.ir(4));
      }
      const int geo = pilin_column(m.pilgeo, m.mxpilg, m.ngeo_cols, rec.ir(6));
      if (geo == 0) {
        err.head(key);
        err.line("   Illegal Pile_Geo ID        ");
        err.value("   Pile number                 : ", id);
        return err.value("   Pile_Geo ID                 : ", rec.ir(6));
      }
      const int mat = pilin_find(m.mexmat, m.nma, rec.ir(5));
      if (mat == 0) {
        err.head(key);
        err.line("   Illegal pile material      ");
        err.value("   Pile number                 : ", id);
        return err.value("   Material ID                 : ", rec.ir(5));
      }
      int loc = 0;
      if (n >= 7 && rec.ir(7) != 0) {
        loc = pilin_find(m.mexloc, m.nlc, rec.ir(7));
        if (loc == 0) {
          err.head(key);
          err.line("   Illegal pile local Coord   ");
          err.value("   Pile number                 : ", id);
          return err.value("   Local Coord ID              : ", rec.ir(7));
        }
      }
      if (npile >= a.npile) return err.head(key);
      pile_ids[npile++] = id;
      std::int32_t* p = m.pile(npile);
      for (int k = 0; k < 20; ++k) p[k] = 0;
      p[0] = id;
      p[1] = nodes[0];
      p[2] = nodes[1];
      p[3] = soil;
      p[4] = mat;
      p[5] = geo;
      p[6] = loc;
      p[7] = imp;
      PILTIP(m, geo, m.tip_table.data() + 3 * (npile - 1), nodes[1]);
    }
  }
  // Inner piles (records checked here, generated after the piles).
  int ninner = 0;
  if (a.ninpil >= 1) {
    const std::string_view key = "INNERPIL";
    KeywordRecords rec = records(key);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < 7) return err(key, "   Too few parameters given      : ", n);
      if (ninner >= a.ninpil) return err.head(key);
      const int id = rec.ir(1);
      int nodes[2] = {0, 0};
      if (!pile_id_and_nodes(key, rec, npile + ninner, nodes)) return;
      const int geo = pilin_find(m.mexgeo, m.nge, rec.ir(6));
      const int mat = pilin_find(m.mexmat, m.nma, rec.ir(5));
      const int main = pilin_find(pile_ids.data(), npile, rec.ir(4));
      const int zl = pilin_find(m.mexmat, m.nma, rec.ir(7));
      const auto bad = [&](std::string_view what, std::string_view label, int v) {
        err.head(key);
        err.line(what);
        err.value(label, id);
        err.value("   Material ID                 : ", v);
      };
      if (geo == 0) {
        err.head(key);
        err.line("   Illegal Pile_Geo ID        ");
        err.value("   Pile number                 : ", id);
        return err.value("   Pile_Geo ID                 : ", rec.ir(6));
      }
      if (mat == 0) return bad("   Illegal pile material      ", "   Pile number                 : ", rec.ir(5));
      if (main == 0) {
        err.head(key);
        err.line("   Nonexisting main pile.     ");
        err.value("   Inner Pile                  : ", id);
        return err.value("   Main Pile                   : ", rec.ir(4));
      }
      if (zl == 0) return bad("   Illegal ZL spring material ", "   Pile number                 : ", rec.ir(7));
      pile_ids[npile + ninner++] = id;
      std::int32_t* q = a.minpile + 20 * (ninner - 1);
      for (int k = 0; k < 20; ++k) q[k] = 0;
      q[0] = id;
      q[1] = nodes[0];
      q[2] = nodes[1];
      q[3] = main;
      q[4] = mat;
      q[5] = geo;
      q[7] = zl;
    }
  }
  // API-material characteristics into curve columns.
  place.clear();
  int nsc = nchar;
  {
    int st = 0;
    PILS08(m, nsc, nchar, a, lpu, st);
    if (st != 0 || nsc != a.nsoil) {
      ierr = -1;
      return;
    }
    m.nsoil = nsc;
  }
  int geo_first = 0, geo_last = -1, st = 0;
  PILGSE(m, geo_first, geo_last, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  Pro_PileOpt(rwa, ifirst, ilast, m.npileopt, m.mxpilopt, m.pileopt, m.mpileopt, m.mpile, npile,
              a.msoilcyc, a.soilcyc, a.msoilrat, a.soilrate, lpu, st);
  if (st == 0) {
    Pro_PileMat(rwa, ifirst, ilast, pile_ids.data(), m.mexmat, m.nma, npile, 100,
                m.mat_override.data(), lpu, st);
  }
  if (st == 0) {
    Pro_PileGeo(rwa, ifirst, ilast, pile_ids.data(), m.mexgeo, m.nge, npile, 100,
                m.geo_override.data(), lpu, st);
  }
  if (st != 0) {
    ierr = -1;
    return;
  }
  for (int ip = 1; ip <= npile; ++ip) {
    generate_pile(m, ip, geo_first, geo_last, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
  }
  for (int k = 1; k <= ninner; ++k) {
    const std::int32_t* q = a.minpile + 20 * (k - 1);
    constexpr int kTerm = 6;
    unit_write_line(kTerm, detail_i10(" Inner Pile:", q[0]));
    unit_write_line(kTerm, detail_i10(" Head Node :", m.mnpex[q[1] - 1]));
    unit_write_line(kTerm, detail_i10(" Tip  Node :", m.mnpex[q[2] - 1]));
    unit_write_line(kTerm, detail_i10(" Main Pile :", m.pile(q[3])[0]));
    unit_write_line(kTerm, detail_i10(" Pile mat  :", m.mexmat[q[4] - 1]));
    unit_write_line(kTerm, detail_i10(" Pile geo  :", m.mexgeo[q[5] - 1]));
    unit_write_line(kTerm, detail_i10(" ZLmat     :", m.mexmat[q[7] - 1]));
    MOD_0118(m, k, a.minpile, npile, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
  }
  a.npile = npile;
  ndamp = count_damping() - damp0;
  int rate = 0;
  for (int ip = 1; ip <= npile; ++ip) {
    if (m.pile(ip)[11] >= 1) rate = 1;
  }
  const struct {
    const char* name;
    int value;
  } counts[] = {{"NEL", m.nel},
                {"NNP", m.nnp},
                {"NGE", m.nge},
                {"NMA", m.nma},
                {"NTRANS", m.ntrans},
                {"NECC", m.necc},
                {"NLC", m.nlc},
                {"NWMNPC", m.mpmnpc[m.nel] - 1},
                {"NELPIL", m.nel - nel0},
                {"NNPPIL", m.nnp - nnp0},
                {"NGEPIL", m.nge - nge0},
                {"NMAPIL", m.nma - nma0},
                {"NECPIL", m.necc - nec0},
                {"NTRPIL", m.ntrans - ntr0},
                {"NLCPIL", m.nlc - nlc0},
                {"NELGRP", m.nelgrp},
                {"iSRateSW", rate},
                {"NMAINV", m.nmainv},
                {"NPILE", npile}};
  for (const auto& c : counts) {
    PTSTRU(mstru, c.name, c.value, lpu, st);
    if (st != 0) {
      ierr = -1;
      return;
    }
  }
  struct IdList {
    std::int32_t* ids;
    int n;
    const char* name;
  };
  const IdList lists[] = {{m.mnpex, m.nnp, "Nodes   "},    {m.melex, m.nel, "Elements"},
                          {m.mexmat, m.nma, "Material"},   {m.mexgeo, m.nge, "Geometry"},
                          {m.mexecc, m.necc, "Eccentr."},  {m.mexloc, m.nlc, "Unitvec "},
                          {m.mextra, m.ntrans, "NodTrans"}};
  for (const IdList& l : lists) {
    if (l.ids == nullptr || l.n < 1) continue;
    int e = 0;
    NUMOCC(l.ids, l.n, -1, 6, e);
    if (e == 0 && l.ids == m.mnpex) NUMOCC(l.ids, l.n, 1, lpu, e);
    if (e != 0) {
      unit_write_line(lpu, "*** ERROR IN PROPIL ***");
      unit_write_line(lpu, std::string("   Conflict during genreration of IDs for: ") + l.name);
      unit_write_line(lpu, "   Change 5 first digits of Pile_ID or use ID_ADD ");
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
