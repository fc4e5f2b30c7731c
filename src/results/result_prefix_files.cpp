// Files named after the result prefix (see result_prefix_files.h).
#include "results/result_prefix_files.h"

#include "data/model_array_access.h"
#include "input/file_prompts.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"

namespace zanto {

namespace {

constexpr int kResultPrefixLength = 256;

}  // namespace

bool open_result_prefix_file(std::int32_t* iwa, double* rwa, std::string_view ending, int unit,
                             int lpu, std::string& name) {
  ModelArrays m(iwa, rwa, lpu);
  const std::int32_t* icrpre = m.I("ICRPRE");
  if (icrpre == nullptr) return false;
  std::string prefix(kResultPrefixLength, ' ');
  int st = 0;
  INT2CH(prefix, icrpre, kResultPrefixLength, lpu, st);
  if (st != 0) return false;
  name = std::string(trim_right(prefix));
  name.resize(kResultPrefixLength, ' ');
  ADDEXT(name, ending);
  name = std::string(trim_right(name));
  OPNNAM(name, unit, 0, st);
  return st == 0;
}

}  // namespace zanto
