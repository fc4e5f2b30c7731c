// Hints beside a few owners of names (work-array blocks, identifier
// tables), each owner known by its address: a map from a packed name to the
// number it was last found under. A hint counts only when its owner still
// holds the name under that number; the caller checks that and searches
// when it does not. A new owner takes the map of the owner that took one
// longest ago, cleared.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace zanto {

class NameHints {
 public:
  using Map = std::unordered_map<std::uint64_t, std::int32_t>;

  // The hints of `owner` (empty for an owner new to them).
  Map& of(const void* owner) {
    if (owner_[last_] == owner) return map_[last_];
    for (std::size_t k = 0; k < kOwners; ++k) {
      if (owner_[k] == owner) {
        last_ = k;
        return map_[k];
      }
    }
    last_ = next_;
    next_ = (next_ + 1) % kOwners;
    owner_[last_] = owner;
    map_[last_].clear();
    return map_[last_];
  }
  // Forgets the hints of `owner` (its names changed wholesale).
  void drop(const void* owner) {
    for (std::size_t k = 0; k < kOwners; ++k) {
      if (owner_[k] == owner) {
        owner_[k] = nullptr;
        map_[k].clear();
      }
    }
  }

 private:
  static constexpr std::size_t kOwners = 8;
  std::array<const void*, kOwners> owner_{};
  std::array<Map, kOwners> map_;
  std::size_t last_ = 0;  // the owner found last
  std::size_t next_ = 0;  // the next map to give to a new owner
};

}  // namespace zanto
