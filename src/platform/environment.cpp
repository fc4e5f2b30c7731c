// The process environment and the location of the running program.
#include "platform/environment.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zanto {

bool env_lookup(std::string_view name, std::string& value) {
  value.clear();
  if (name.empty() || name.find('=') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return false;
  }
  const char* v = std::getenv(std::string(name).c_str());
  if (v == nullptr) return false;
  value = v;
  return true;
}

std::string executable_path() {
  // The link's length is not known beforehand: grow the buffer until the
  // whole target fits.
  std::vector<char> buf(256);
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<std::size_t>(n));
    if (buf.size() >= 65536) return {};
    buf.resize(buf.size() * 2);
  }
}

}  // namespace zanto
