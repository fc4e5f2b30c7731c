#include "input/model/pointer_lists.h"

namespace zanto {

int NENTRY(int i, const std::int32_t* mp) { return mp[i] - mp[i - 1]; }

}  // namespace zanto
