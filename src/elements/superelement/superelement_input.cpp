// Mesh-parameter records of the shell super-element module.
#include "elements/superelement/superelement_input.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/model_array_access.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/meshes/plate_section_meshes.h"

namespace zanto {

namespace {

constexpr int kMeshWords = 5;  // mesh words per element
constexpr int kMeshBeamType = 15;
constexpr int kMostPlates = 99;

// What a mesh keyword applies to: a section type of beams, or the plate and
// shell element types.
struct MeshInputKeyword {
  std::string_view key;
  int section;       // geometry type of the beams it meshes; 0: plate elements
  int mesh_values;   // values before the element numbers (MESHARBO: 2 + k)
  int fewest;
  bool bounded;      // at most NEL element numbers
  std::array<int, 4> least;  // smallest accepted value of each mesh value
  bool word4_zero;   // word 4 is set to 0
};

constexpr MeshInputKeyword kMeshKeywords[] = {
    {"MESHPIPE", 1, 2, 2, true, {2, 8, 0, 0}, false},
    {"MESHBOX", 3, 4, 4, true, {2, 1, 1, 1}, false},
    {"MESHIPRO", 2, 4, 4, true, {2, 1, 2, 2}, false},
    {"MESHQUAD", 0, 2, 2, true, {1, -2147483647, 0, 0}, false},
    {"MESHARBO", 9, 2, 2, false, {1, 1, 0, 0}, false},
    {"MESHLSEC", 5, 3, 3, false, {1, 1, 1, 0}, false},
    {"MESHBAR", 13, 3, 3, false, {1, 1, 1, 0}, true},
    {"MESHCOMP", 14, 3, 3, false, {1, 1, 1, 0}, true},
};

bool mesh_input_plate_type(int t) { return t == 9 || t == 24 || t == 28; }

// The defaults of one element; `own` adds the module's extra kinds.
void mesh_input_default_row(int type, int geotype, int npipe, int nbeam, int nplate1, int nplate2, bool own,
                 std::int32_t* row) {
  std::fill(row, row + kMeshWords, 0);
  auto set = [row](std::initializer_list<int> v) { std::copy(v.begin(), v.end(), row); };
  const int b = nbeam - 1;
  if (mesh_input_plate_type(type) || (own && type == 134)) {
    set({nplate1, nplate2});
    return;
  }
  if (type != kMeshBeamType) return;
  switch (geotype) {
    case 1:
    case 4: set({b, npipe}); break;
    case 2: set({b, 1, 2, 2}); break;
    case 3: set({b, 1, 1, 1}); break;
    case 5: set({b, 1, 1}); break;
    case 6:
      if (own) set({b, 1});
      break;
    case 9: set({b}); break;
    case 13: set({b, 2, 2, 0}); break;
    case 14: set({b, 2, 2, 2}); break;
    default: break;
  }
}

void mesh_input_default_rows(int nel, const std::int32_t* meltyp, const std::int32_t* melgeo,
                  const std::int32_t* mgetyp, int npipe, int nbeam, int nplate1, int nplate2,
                  bool own, std::int32_t* meshpr) {
  for (int e = 0; e < nel; ++e) {
    const int g = melgeo[e];
    const int geotype = (meltyp[e] == kMeshBeamType && g >= 1) ? mgetyp[g - 1] : 0;
    mesh_input_default_row(meltyp[e], geotype, npipe, nbeam, nplate1, nplate2, own,
                meshpr + static_cast<std::ptrdiff_t>(kMeshWords) * e);
  }
}

}  // namespace

void ROWPRM(int n, const std::int32_t* iparnt, std::int32_t* itab, int ncol) {
  for (int i = n; i >= 1; --i) {
    const int p = iparnt[i - 1];
    if (p == 0) continue;
    std::copy(itab + static_cast<std::ptrdiff_t>(ncol) * (p - 1),
              itab + static_cast<std::ptrdiff_t>(ncol) * p,
              itab + static_cast<std::ptrdiff_t>(ncol) * (i - 1));
  }
}

void KMB_MeshDef(int nel, const std::int32_t* meltyp, const std::int32_t* melgeo,
                 const std::int32_t* mgetyp, std::int32_t* meshpr) {
  mesh_input_default_rows(nel, meltyp, melgeo, mgetyp, 8, 3, 2, 2, true, meshpr);
}

void PRMESH(const double* recs, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* meshpr, int nel, const std::int32_t* melex, const std::int32_t* meltyp,
            const std::int32_t* melgeo, int npipe, int nbeam, int nplate1, int nplate2,
            const std::int32_t* mgetyp, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  mesh_input_default_rows(nel, meltyp, melgeo, mgetyp, npipe, nbeam, nplate1, nplate2, false, meshpr);
  for (const MeshInputKeyword& k : kMeshKeywords) {
    bool failed = false;
    auto refuse = [&](std::string_view detail, bool with_value, long long value) {
      write_line(lpu, "*** ERROR IN PRMESH ***");
      write_line(lpu, "   Error during read of \"" + std::string(k.key) + "\" input");
      write_line(lpu, with_value ? detail_i10(detail, value) : std::string(detail));
      ierr = -1;
      failed = true;
    };
    auto of_kind = [&](int e) {
      if (k.section == 0) return mesh_input_plate_type(meltyp[e - 1]);
      const int g = melgeo[e - 1];
      return meltyp[e - 1] == kMeshBeamType && g >= 1 && mgetyp[g - 1] == k.section;
    };
    KeywordRecords rec(keyword_slot(k.key), ifirst, ilast, recs);
    while (!failed && rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < k.fewest) {
        refuse("   Too few parameters given              : ", true, n);
        break;
      }
      // The words the record sets, and the number of its mesh values.
      std::int32_t words[kMeshWords] = {0, 0, 0, 0, 0};
      int nvalues = k.mesh_values;
      bool legal = true;
      if (k.key == "MESHARBO") {
        const int first = rec.ir(1), count = rec.ir(2);
        nvalues = 2 + count;
        if (count >= 0 && n < nvalues) {
          refuse("   Too few parameters given              : ", true, n);
          break;
        }
        legal = first >= 1 && count >= 1 && count <= kMostPlates;
        std::int32_t plates[kArbopnMaxSegments] = {};
        for (int j = 1; legal && j <= count; ++j) {
          plates[j - 1] = rec.ir(2 + j);
          legal = plates[j - 1] >= 0 && plates[j - 1] < 100;
        }
        if (legal) {
          int nseg = count, m1 = 0, st = 0;
          words[0] = first;
          ARBOPN_STO(1, first, m1, nseg, plates, words + 1, lpu, st);
          legal = st == 0;
        }
      } else {
        for (int j = 1; j <= k.mesh_values; ++j) {
          words[j - 1] = rec.ir(j);
          if (words[j - 1] < k.least[static_cast<std::size_t>(j - 1)]) legal = false;
        }
        if (k.word4_zero) words[3] = 0;
      }
      if (!legal) {
        refuse("   Illegal mesh parameters specified !!!", false, 0);
        break;
      }
      const int nelem = n - nvalues;
      if (k.bounded && nelem > nel) {
        refuse("   Too many elements specified           : ", true, nelem);
        break;
      }
      const int last_word = k.key == "MESHARBO" ? kMeshWords : (k.word4_zero ? 4 : k.mesh_values);
      auto apply = [&](int e) {
        std::copy(words, words + last_word, meshpr + static_cast<std::ptrdiff_t>(kMeshWords) * (e - 1));
      };
      if (nelem == 0) {
        for (int e = 1; e <= nel; ++e)
          if (of_kind(e)) apply(e);
        continue;
      }
      for (int j = nvalues + 1; j <= n; ++j) {
        const int ext = rec.id(j);
        if (ext < 1) {
          refuse("   Illegal external element number       : ", true, rec.ir(j));
          break;
        }
        const int e = IPOSIN(ext, melex, nel);
        if (e < 1) {
          refuse("   Nonexsisting extenral element number  : ", true, ext);
          break;
        }
        if (!of_kind(e)) {
          refuse(k.section == 0 ? "   Illegal element    type for element   : "
                                : "   Illegal cross_sect type for element   : ",
                 true, ext);
          break;
        }
        apply(e);
      }
    }
    if (failed) return;
  }
}

void KMBPAR(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* mstru, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, " * ERROR   IN ROUTINE KMBPAR *");
    --ierr;
  };
  int pst = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  const int nelzon = GTSTRU(mstru, "NELZON", lpu, pst);
  if (pst != 0) return fail();
  ModelArrays m(iwa, rwa, lpu);
  std::int32_t* meshpr = m.I("MESHPR");
  const std::int32_t* melex = m.I("MELEX");
  const std::int32_t* meltyp = m.I("MELTYP");
  const std::int32_t* melgeo = m.I("MELGEO");
  const std::int32_t* mgetyp = m.I("MGETYP");
  if (!m.ok()) return fail();
  int st = 0;
  PRMESH(rwa, ifirst, ilast, meshpr, nel, melex, meltyp, melgeo, 8, 3, 2, 2, mgetyp, lpu, st);
  if (st != 0) return fail();
  if (nelzon >= 1) {
    const std::int32_t* mparnt = m.I("MPARNT");
    if (!m.ok()) return fail();
    ROWPRM(nel, mparnt, meshpr, kMeshWords);
  }
}

}  // namespace zanto
