// Test support for the instruction-set paths of the dense solver kernels:
// the paths this processor runs, and a scope that takes one of them.
#pragma once

#include <vector>

#include "linalg/sparse_dense_kernels.h"

namespace zanto {

// Every path of the dense kernels that this build and processor run,
// the portable one first.
inline std::vector<DenseKernelPath> available_dense_kernel_paths() {
  std::vector<DenseKernelPath> paths;
  for (DenseKernelPath p :
       {DenseKernelPath::kPortable, DenseKernelPath::kAvx2, DenseKernelPath::kAvx512})
    if (dense_kernel_path_available(p)) paths.push_back(p);
  return paths;
}

// Takes PATH for the lifetime of the object, then the path taken before.
class DenseKernelPathScope {
 public:
  explicit DenseKernelPathScope(DenseKernelPath path) : before_(select_dense_kernel_path(path)) {}
  ~DenseKernelPathScope() { select_dense_kernel_path(before_); }
  DenseKernelPathScope(const DenseKernelPathScope&) = delete;
  DenseKernelPathScope& operator=(const DenseKernelPathScope&) = delete;

 private:
  DenseKernelPath before_;
};

}  // namespace zanto
