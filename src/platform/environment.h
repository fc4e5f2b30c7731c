// The process environment and the location of the running program.
#pragma once

#include <string>
#include <string_view>

namespace zanto {

// Value of an environment variable; false (and value empty) when it is not set.
bool env_lookup(std::string_view name, std::string& value);
// Full path of the running executable; empty when the system does not tell.
std::string executable_path();

}  // namespace zanto
